/*
 * Changes bank and program files by splicing text instead of writing the whole bank out again. A
 * bank's raw text is parsed into program ranges, and the chosen range, or the line before the
 * root's end tag, is replaced with whole new lines. The result is written to a scratch file, which
 * is read back as a bank and whose program names are compared with the expected list. saveIntoBank
 * replaces or appends one program, changeBankSize cuts programs or pads with "Empty" ones, and
 * saveToProgram writes a lone program file through the same scratch file.
 */
#include "backend/programs/BankSplicer.h"

#include "backend/programs/BankText.h"
#include "backend/protocol/Bank.h"
#include "base/CppLib.h"
#include "base/WindowsLibFiles.h"
#include "base/XmlDocument.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <utility>

namespace Backend
{
namespace
{
bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The bank's text and the names of its programs as the program reads them; false when the file cannot be
// read, is not well-formed, or its structure and the reader disagree on its programs.
bool readBank(const std::string& path, BankText& bank, std::vector<std::string>& names)
{
    // Read in binary, so CR bytes reach BankText unchanged and writeNormalised handles them.
    std::ifstream in(path, std::ios::binary);
    if (!in || !bank.parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())))
    {
        return false;
    }
    Bank reader;
    reader.path = path;
    reader.loadProgramNames();
    names = reader.names;
    // A count mismatch would let an index pick a different program in the text than in names, so
    // the bank is refused.
    return names.size() == bank.getPrograms().size();
}

// Every line end (CR LF, CR alone, LF alone) as the stream's newline; XML reads each of them as one line
// end, so the document stays the same.
void writeNormalised(std::ostream& out, const std::string& text, size_t from, size_t to)
{
    // Example: "a\r\nb\rc" is written as "a\nb\nc".
    size_t start = from;
    for (size_t i = from; i < to; ++i)
    {
        if (text[i] == '\r')
        {
            out.write(text.data() + start, static_cast<std::streamsize>(i - start));
            out.put('\n');
            // A CR followed by an LF is one line end, so the LF is skipped.
            if (i + 1 < to && text[i + 1] == '\n')
            {
                ++i;
            }
            start = i + 1;
        }
    }
    out.write(text.data() + start, static_cast<std::streamsize>(to - start));
}

// The text with [from, to) replaced by insert (whole lines); every line, the last one too, ends.
void writeSpliced(std::ostream& out, const std::string& text, size_t from, size_t to,
                  const std::string& insert)
{
    writeNormalised(out, text, 0, from);
    // Tracks whether the last character written ended a line, so the insert always starts on a
    // line of its own.
    bool atLineStart = from == 0 || isLineEnd(text[from - 1]);
    if (!insert.empty())
    {
        if (!atLineStart)
        {
            out.put('\n');
        }
        out << insert;
        atLineStart = isLineEnd(insert.back());
    }
    if (to < text.size())
    {
        // The tail starts a line of its own, but the insert ended mid-line, so a line end is put
        // between them.
        if (!atLineStart && (to == 0 || isLineEnd(text[to - 1])))
        {
            out.put('\n');
        }
        writeNormalised(out, text, to, text.size());
        atLineStart = isLineEnd(text.back());
    }
    // Whatever was spliced, the file ends with a line end.
    if (!atLineStart)
    {
        out.put('\n');
    }
}

std::string programName(const std::string& programText)
{
    return XmlDocument(programText, false).getRootElement().getAttribute("name");
}
}  // namespace

BankSplicer::BankSplicer(std::string scratchFile)
    : scratch(std::move(scratchFile))
{
}

int BankSplicer::saveIntoBank(const std::string& bankPath, const std::string& target, int index,
                              const ProgramWriter& writeProgram) const
{
    BankText bank;
    std::vector<std::string> names;
    // A negative index, no bank path or an unreadable bank gives -1, and nothing is written.
    if (index < 0 || bankPath.empty() || !readBank(bankPath, bank, names))
    {
        return -1;
    }
    std::ostringstream program;
    writeProgram(program);
    const std::string programText = program.str();
    // A bank that is not UTF-8 takes only program text with no byte of 0x80 or more; pure ASCII
    // text splices into either encoding.
    if (!XmlDocument::isUtf8(bank.getText()) &&
        std::any_of(programText.begin(), programText.end(), [](char c) { return (c & 0x80) != 0; }))
    {
        return OTHER_ENCODING;
    }
    const std::vector<BankText::Range>& programs = bank.getPrograms();
    size_t from = 0;
    size_t to = 0;
    int position = index;
    // Example: with 3 programs, index 1 replaces the second program's lines, while index 7 appends
    // before the root's end tag and returns 3.
    if (static_cast<size_t>(index) < programs.size())
    {
        from = bank.wholeLineBefore(programs[static_cast<size_t>(index)].begin);
        to = bank.wholeLineAfter(programs[static_cast<size_t>(index)].end);
        // The expected names are updated as well, so the read-back check looks for the new
        // program's name.
        names[static_cast<size_t>(index)] = programName(programText);
    }
    else
    {
        from = to = bank.wholeLineBefore(bank.getRootEnd());
        position = static_cast<int>(programs.size());
        names.push_back(programName(programText));
    }
    return replaceThroughScratch(target, bank, from, to, programText, names) ? position : -1;
}

bool BankSplicer::changeBankSize(const std::string& bankPath, int count) const
{
    BankText bank;
    std::vector<std::string> names;
    // A count below 1, an unreadable bank or an unchanged size gives false without writing.
    if (count < 1 || !readBank(bankPath, bank, names) || static_cast<size_t>(count) == names.size())
    {
        return false;
    }
    const size_t rootEnd = bank.wholeLineBefore(bank.getRootEnd());
    if (static_cast<size_t>(count) < names.size())
    {
        names.resize(static_cast<size_t>(count));
        // Example: cutting 5 programs to 3 removes the text from the line of the fourth program
        // (index 3, the new size) up to the root's end line.
        return replaceThroughScratch(
            bankPath, bank, bank.wholeLineBefore(bank.getPrograms()[names.size()].begin), rootEnd, "", names);
    }
    std::ostringstream empty;
    // Growing from 2 to 4 appends two empty "Program" elements named "Empty", and their names are
    // expected too.
    while (names.size() < static_cast<size_t>(count))
    {
        empty << xmlTagStart("Program") << xmlStringAttribute("name", "Empty") << xmlTagClose() << std::endl
              << xmlEndTag("Program") << std::endl;
        names.push_back("Empty");
    }
    return replaceThroughScratch(bankPath, bank, rootEnd, rootEnd, empty.str(), names);
}

bool BankSplicer::saveToProgram(const std::string& file, const ProgramWriter& writeProgram) const
{
    std::string path = file;
    if (CppLib::trim(path).empty())
    {
        return false;
    }
    // Through the scratch file: a write that fails partway (a full disk, a lost drive) keeps the old program.
    return WindowsLib::replaceFileThroughScratch(scratch, path, [&](std::ostream& out) {
        // The program's text is wrapped in a declaration, a blank line and a "ProgramFile" root.
        out << xmlDeclaration() << std::endl << std::endl << xmlStartTag("ProgramFile") << std::endl;
        writeProgram(out);
        out << xmlEndTag("ProgramFile") << std::endl;
    });
}

bool BankSplicer::replaceThroughScratch(const std::string& target, const BankText& bank, size_t from,
                                        size_t to, const std::string& insert,
                                        const std::vector<std::string>& expected) const
{
    return WindowsLib::replaceFileThroughScratch(
        scratch, target, [&](std::ostream& out) { writeSpliced(out, bank.getText(), from, to, insert); },
        [&] {
            // The check reads the scratch file back as a bank and accepts it only when its names
            // equal the expected list.
            Bank written;
            written.path = scratch;
            written.loadProgramNames();
            return written.names == expected;
        });
}
}  // namespace Backend
