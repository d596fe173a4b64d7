/*
 * Parses a bank's bytes into the positions of its Program elements and the root's end tag, so that
 * programs can be spliced in without rebuilding the file. parse resets the state, rejects UTF-16
 * or NUL bytes and skips a UTF-8 byte order mark. It then walks the text once with a Scanner
 * cursor, keeping a stack of open element names that checks nesting and tells when an element is a
 * direct child of the root. wholeLineBefore and wholeLineAfter later widen a range to whole lines
 * when only blanks stand around it.
 */
#include "backend/programs/BankText.h"

#include <cstring>
#include <utility>

namespace Backend
{
namespace
{
// Matched only against elements whose parent is the root, that is when the stack holds just the
// root's name.
const char* const PROGRAM = "Program";

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Characters that stop a name, so "<Program/>" and "<Program name=" both give "Program".
bool isNameEnd(char c)
{
    return isSpace(c) || c == '>' || c == '/' || c == '=' || c == '<' || c == '"' || c == '\'';
}

bool isBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// A cursor over the bytes with the few moves the walk needs; it never passes the end.
class Scanner
{
  public:
    explicit Scanner(const std::string& bytes)
        : text(bytes)
    {
    }

    size_t position() const { return pos; }
    bool atEnd() const { return pos >= text.size(); }
    // Near the end the compared part is shorter than the token, so a token cut off by the end of
    // the text does not match.
    bool at(const char* token) const { return text.compare(pos, std::strlen(token), token) == 0; }
    void skip(size_t count) { pos += count; }

    // Moves just past the next occurrence of token; false when there is none.
    bool skipPast(const char* token)
    {
        const size_t found = text.find(token, pos);
        if (found == std::string::npos)
        {
            return false;
        }
        pos = found + std::strlen(token);
        return true;
    }

    // True when there was at least one white-space character.
    bool skipSpaces()
    {
        const size_t from = pos;
        while (!atEnd() && isSpace(text[pos]))
        {
            ++pos;
        }
        return pos > from;
    }

    std::string name()
    {
        const size_t from = pos;
        while (!atEnd() && !isNameEnd(text[pos]))
        {
            ++pos;
        }
        return text.substr(from, pos - from);
    }

    // A quoted attribute value; false when it is not quoted, not closed or holds a "<".
    bool skipValue()
    {
        // Either quote may open a value and the same character closes it; a "<" between them, as
        // in a="x<y", fails the element.
        if (atEnd() || (text[pos] != '"' && text[pos] != '\''))
        {
            return false;
        }
        const size_t close = text.find(text[pos], pos + 1);
        if (close == std::string::npos || std::memchr(text.data() + pos, '<', close - pos) != nullptr)
        {
            return false;
        }
        pos = close + 1;
        return true;
    }

    // Outside the root only white space may stand between markup.
    bool onlySpacesUpTo(size_t end) const
    {
        // Counts from the cursor, so text before it is not checked again.
        for (size_t i = pos; i < end; ++i)
        {
            if (!isSpace(text[i]))
            {
                return false;
            }
        }
        return true;
    }

    void moveTo(size_t to) { pos = to; }

  private:
    // A reference to the string being walked, so that string must outlive the Scanner; parse hands
    // it the member text.
    const std::string& text;
    size_t pos = 0;
};

bool startsWith(const std::string& bytes, const char* prefix)
{
    return bytes.compare(0, std::strlen(prefix), prefix) == 0;
}
}  // namespace

bool BankText::parse(std::string bytes)
{
    // All results are cleared first, so a false answer leaves no ranges from an earlier parse.
    text = std::move(bytes);
    programs.clear();
    rootEnd = 0;
    // The program reads and writes 8-bit text; UTF-16 would need a walk of its own.
    if (startsWith(text, "\xFF\xFE") || startsWith(text, "\xFE\xFF") || text.find('\0') != std::string::npos)
    {
        return false;
    }
    Scanner in(text);
    // Skipped so that the mark does not count as text before the root.
    if (startsWith(text, "\xEF\xBB\xBF"))
    {
        in.skip(3);
    }
    // Names of the elements open at the cursor; size 1 means only the root is open.
    std::vector<std::string> open;
    bool rootSeen = false;
    std::string rootName;
    size_t emptyRootEnd = std::string::npos;
    for (;;)
    {
        // Each round starts at the next "<"; while no element is open (before the root or after
        // it), the text up to it, or to the end of the input, may only be white space.
        const size_t markup = text.find('<', in.position());
        if (open.empty() && !in.onlySpacesUpTo(markup == std::string::npos ? text.size() : markup))
        {
            return false;
        }
        if (markup == std::string::npos)
        {
            break;
        }
        in.moveTo(markup);
        // Covers the XML declaration as well, wherever it stands.
        if (in.at("<?"))
        {
            if (!in.skipPast("?>"))
            {
                return false;
            }
        }
        else if (in.at("<!--"))
        {
            // After "<!--" the first "--" must be followed by ">", so "<!-- a -- b -->" is
            // rejected.
            in.skip(4);
            // "--" may only stand in a comment as the start of its end.
            if (!in.skipPast("--") || !in.at(">"))
            {
                return false;
            }
            in.skip(1);
        }
        else if (in.at("<![CDATA["))
        {
            // CDATA is accepted only inside an element.
            if (open.empty() || !in.skipPast("]]>"))
            {
                return false;
            }
        }
        else if (in.at("<!"))
        {
            // Any other declaration, such as a document type, makes the bank unspliceable.
            return false;
        }
        else if (in.at("</"))
        {
            // An end tag must name the innermost open element, with only white space before its
            // ">".
            in.skip(2);
            const std::string name = in.name();
            in.skipSpaces();
            if (!in.at(">") || open.empty() || open.back() != name)
            {
                return false;
            }
            in.skip(1);
            open.pop_back();
            // After the pop, size 1 means the closed element was a child of the root; its range is
            // the last one pushed, because deeper Program elements are never recorded.
            if (open.size() == 1 && name == PROGRAM)
            {
                programs.back().end = in.position();
            }
            else if (open.empty())
            {
                // The "<" of the root's end tag, where appended programs go.
                rootEnd = markup;
            }
        }
        else
        {
            // A second top-level element is rejected.
            if (open.empty() && rootSeen)
            {
                return false;
            }
            in.skip(1);
            const std::string name = in.name();
            if (name.empty())
            {
                return false;
            }
            bool empty = false;
            // Each attribute needs white space before it, then a name, "=" and a quoted value; the
            // loop ends at ">" or "/>".
            for (;;)
            {
                const bool spaced = in.skipSpaces();
                if (in.at(">"))
                {
                    in.skip(1);
                    break;
                }
                if (in.at("/>"))
                {
                    in.skip(2);
                    empty = true;
                    break;
                }
                // Rejects text such as a="1"b="2", where no space separates the attributes.
                if (!spaced || in.name().empty())
                {
                    return false;
                }
                in.skipSpaces();
                if (!in.at("="))
                {
                    return false;
                }
                in.skip(1);
                in.skipSpaces();
                if (!in.skipValue())
                {
                    return false;
                }
            }
            if (open.size() == 1 && name == PROGRAM)
            {
                // A non-empty element keeps npos as its end until its end tag is seen.
                programs.push_back(Range{markup, empty ? in.position() : std::string::npos});
            }
            if (open.empty())
            {
                rootSeen = true;
                rootName = name;
                if (empty)
                {
                    // Points at the "/" of "/>".
                    emptyRootEnd = in.position() - 2;
                }
            }
            if (!empty)
            {
                open.push_back(name);
            }
        }
    }
    // Fails when there is no root or some element is still open at the end.
    if (!rootSeen || !open.empty())
    {
        return false;
    }
    if (emptyRootEnd != std::string::npos)
    {
        // For "<Bank/>" the "/" is at 5; replacing "/>" gives "<Bank></Bank>", and rootEnd is 6,
        // the "<" of "</Bank>".
        text.replace(emptyRootEnd, 2, "></" + rootName + ">");
        rootEnd = emptyRootEnd + 1;
    }
    return true;
}

// For "\t<Program" at the start of a line, the start of the line comes back; any other character
// before pos on that line gives pos.
size_t BankText::wholeLineBefore(size_t pos) const
{
    size_t start = pos;
    while (start > 0 && isBlankOrTab(text[start - 1]))
    {
        --start;
    }
    // Position 0 counts as the start of a line.
    return start == 0 || text[start - 1] == '\n' || text[start - 1] == '\r' ? start : pos;
}

// A CR LF pair, a lone CR or a LF ends the line; for "> \r\n" with pos just past ">", the result
// is just past "\n".
size_t BankText::wholeLineAfter(size_t pos) const
{
    size_t end = pos;
    while (end < text.size() && isBlankOrTab(text[end]))
    {
        ++end;
    }
    if (end < text.size() && text[end] == '\r')
    {
        ++end;
        return end < text.size() && text[end] == '\n' ? end + 1 : end;
    }
    return end < text.size() && text[end] == '\n' ? end + 1 : pos;
}
}  // namespace Backend
