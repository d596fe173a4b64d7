/*
 * Tests XmlDocument and XmlElement. A document is built from a file path when the second argument
 * is true, or from the text itself when it is false, and getRootElement gives a cursor whose
 * begin, next and end walk its child nodes in order. Each fixture test holds a single-threaded COM
 * apartment while it runs, and the last test expects an empty document on a thread without COM.
 * Every unreadable source tried here must read as an empty root. Temporary files carry the process
 * id in their names and are deleted by the objects that own them.
 */
#include "base/ComUtil.h"
#include "base/Win32.h"
#include "base/XmlDocument.h"
#include "base/XmlWriter.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace XmlTest
{
namespace
{
// Puts the current thread in a single-threaded apartment and takes it out again on destruction.
// CoUninitialize runs only when CoInitializeEx succeeded. S_FALSE, returned when the thread was
// already initialized the same way, counts as success, so it is balanced as well.
class ComApartment
{
  public:
    ComApartment()
        : initialized(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
    {
    }
    ~ComApartment()
    {
        if (initialized)
            CoUninitialize();
    }
    // Copying is deleted because a copy would call CoUninitialize a second time for one
    // initialization.
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

  private:
    bool initialized;
};

// A file in the temp folder, unique to this process, removed when the test ends.
class TempFile
{
  public:
    // Only builds the path and creates no file, which the missing-file test relies on.
    // GetTempPathA returns a folder ending in a backslash, so the name is appended directly.
    explicit TempFile(const std::string& name)
    {
        char folder[MAX_PATH + 1] = {};
        GetTempPathA(MAX_PATH, folder);
        path = std::string(folder) + "pel_xml_" + std::to_string(GetCurrentProcessId()) + "_" + name;
    }
    // Writes in binary mode so "\r\n" and other bytes reach the file unchanged. The temporary
    // stream closes at the end of the statement, before any reader opens the path.
    TempFile(const std::string& name, const std::string& bytes)
        : TempFile(name)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Deleting a path that was never created just fails, and that result is ignored.
    ~TempFile() { DeleteFileA(path.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    std::string path;
};

// Records one tag per child node in walk order. Nodes that are not elements, such as text,
// comments and processing instructions, add an empty string, so the size counts nodes, not
// elements.
std::vector<std::string> childTags(const XmlElement& parent)
{
    std::vector<std::string> tags;
    for (XmlElement child = parent.begin(); child != parent.end(); child.next())
        tags.push_back(child.getTagName());
    return tags;
}

// Code page 1252 is the Western one. Tests whose expected bytes depend on the ANSI code page skip
// unless it is active.
bool westernCodePage()
{
    return GetACP() == 1252;
}

// Checks that define an empty document: a blank tag, no children, absent attributes and empty
// text. The typed getters must also return the defaults passed in (120 and true), which shows
// nothing was parsed.
void expectEmptyRoot(const XmlElement& root)
{
    EXPECT_EQ(root.getTagName(), "");
    EXPECT_FALSE(root.begin() != root.end());
    EXPECT_EQ(root.getAttribute("a"), "");
    EXPECT_EQ(root.getIntAttribute("tempo", 120), 120);
    EXPECT_TRUE(root.getBoolAttribute("merge", true));
    EXPECT_EQ(root.getText(), "");
}

// Each TEST_F gets a fresh ComApartment member, built before the test body and destroyed after it.
class XmlTest : public ::testing::Test
{
  private:
    ComApartment apartment;
};

TEST_F(XmlTest, MissingFileReadsAsEmptyDocument)
{
    // The file is never written, so the path names nothing on disk.
    const TempFile missing("missing.xml");
    const XmlElement root = XmlDocument(missing.path, true).getRootElement();
    EXPECT_EQ(root.getTagName(), "");
    EXPECT_FALSE(root.begin() != root.end());
    EXPECT_EQ(root.getIntAttribute("tempo", 120), 120);
}

TEST_F(XmlTest, UnreadableSourcesGiveAnEmptyDocument)
{
    // The entity files hold a marker that must never reach the program.
    const TempFile secret("secret.txt", "SECRET");
    // The external DTD declares an entity y, which the "external DTD" case then references.
    const TempFile dtd("external.dtd", "<!ENTITY y \"SECRET\">");
    // Nested entities: l0 is "lol" and each of l1 to l9 holds ten references to the one before. So
    // &l9; would expand to 10^9 copies of "lol", which is 3,000,000,000 characters.
    std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY l0 \"lol\">";
    for (int i = 1; i < 10; ++i)
    {
        const std::string previous = "&l" + std::to_string(i - 1) + ";";
        std::string expansion;
        for (int j = 0; j < 10; ++j)
            expansion += previous;
        laughs += "<!ENTITY l" + std::to_string(i) + " \"" + expansion + "\">";
    }
    laughs += "]><r a=\"1\">&l9;</r>";

    struct Case
    {
        const char* name;
        std::string bytes;
    };
    // Besides broken syntax and two roots, every document with a DOCTYPE is expected to be empty,
    // including a plain DOCTYPE and one whose only entity is "1". DTDs are refused outright, not
    // limited.
    const Case cases[] = {
        {"empty", ""},
        {"blank", "  \r\n"},
        {"declaration only", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"},
        {"truncated", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<r a=\"1\">\r\n\t<c"},
        {"unclosed root", "<r a=\"1\"><c/>"},
        {"mismatched end tag", "<r a=\"1\"></x>"},
        {"two roots", "<r a=\"1\"/><r a=\"2\"/>"},
        {"unquoted attribute", "<r a=1/>"},
        {"bare ampersand", "<r a=\"A & B\"/>"},
        {"not XML", "Program=Piano tempo=120"},
        {"internal entity", "<!DOCTYPE r [<!ENTITY x \"1\">]><r a=\"&x;\">&x;</r>"},
        {"external entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + secret.path + "\">]><r a=\"1\">&x;</r>"},
        {"external DTD", "<!DOCTYPE r SYSTEM \"" + dtd.path + "\"><r a=\"1\">&y;</r>"},
        {"plain DOCTYPE", "<!DOCTYPE r><r a=\"1\"/>"},
        {"entity expansion bomb", laughs},
    };
    for (const Case& c : cases)
    {
        {
            SCOPED_TRACE(std::string(c.name) + " as file");
            // Each case is read twice, first from a file and then as in-memory text, and both must
            // give the same empty root.
            const TempFile file("unreadable.xml", c.bytes);
            expectEmptyRoot(XmlDocument(file.path, true).getRootElement());
        }
        {
            SCOPED_TRACE(std::string(c.name) + " as text");
            expectEmptyRoot(XmlDocument(c.bytes, false).getRootElement());
        }
    }
}

// Only the exact lowercase or all-capitals forms of true, yes, false and no are read. Anything
// else keeps the default, including mixed case, blanks, digits and the empty string. For example,
// "True" with default false gives false.
TEST_F(XmlTest, BoolAttributeReadsOnlyTheEightWords)
{
    struct Case
    {
        const char* value;  // null: the attribute is absent
        bool defaultValue;
        bool expected;
    };
    const Case cases[] = {
        {"true", false, true},   {"TRUE", false, true},   {"yes", false, true},    {"YES", false, true},
        {"false", true, false},  {"FALSE", true, false},  {"no", true, false},     {"NO", true, false},
        {"True", true, true},    {"True", false, false},  {"Yes", false, false},   {"nO", true, true},
        {" true", false, false}, {"true ", false, false}, {"1", false, false},     {"0", true, true},
        {"", true, true},        {"", false, false},      {nullptr, true, true},   {nullptr, false, false},
        {"yes", true, true},     {"no", false, false},    {"truex", false, false}, {"t", false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.value ? c.value : "(absent)") + (c.defaultValue ? ", default true" : ""));
        // xmlStringAttribute writes the value escaped and quoted, as the writer would store it. An
        // absent case gives just "<r/>".
        const std::string text = "<r" + (c.value ? xmlStringAttribute("v", c.value) : std::string()) + "/>";
        const XmlDocument document(text, false);
        ASSERT_EQ(document.getRootElement().getTagName(), "r");
        EXPECT_EQ(document.getRootElement().getBoolAttribute("v", c.defaultValue), c.expected);
    }
}

// Parsing follows int stream extraction. Leading white space and a sign are accepted, and reading
// stops at the first non-digit: "12abc" gives 12, "7.5" gives 7 and "0x10" gives 0. No digits, or
// a value outside the int range such as 2147483648 (one past INT_MAX), gives the default 5.
TEST_F(XmlTest, IntAttributeReadsLikeAStream)
{
    struct Case
    {
        const char* value;  // null: the attribute is absent
        int expected;
    };
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const Case cases[] = {
        {"-1", -1},
        {" 12", 12},
        {"12abc", 12},
        {"7.5", 7},
        {"0x10", 0},
        {"+8", 8},
        {"007", 7},
        {"-2147483648", -2147483647 - 1},
        {"2147483647", 2147483647},
        {"2147483648", 5},
        {"-2147483649", 5},
        {"99999999999", 5},
        {"", 5},
        {"abc", 5},
        {"-", 5},
        {"- 3", 5},
        {"\t9", 9},
        {nullptr, 5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        const std::string text = "<r" + (c.value ? xmlStringAttribute("v", c.value) : std::string()) + "/>";
        const XmlElement root = XmlDocument(text, false).getRootElement();
        ASSERT_EQ(root.getTagName(), "r");
        EXPECT_EQ(root.getIntAttribute("v", 5), c.expected);
    }
}

TEST_F(XmlTest, WalkVisitsEveryChildNodeInDocumentOrder)
{
    const XmlDocument document("<r><a n=\"1\"/><!-- note --><?pi data?><b n=\"2\"><c/></b>text<![CDATA[<x>]]>"
                               "<a n=\"3\"/></r>",
                               false);
    const XmlElement root = document.getRootElement();
    ASSERT_EQ(root.getTagName(), "r");
    // The seven children are a, a comment, a processing instruction, b, text, CDATA and a. Only
    // the elements have tags.
    const std::vector<std::string> expected = {"a", "", "", "b", "", "", "a"};
    EXPECT_EQ(childTags(root), expected);

    std::vector<int> numbers;
    for (XmlElement child = root.begin(); child != root.end(); child.next())
    {
        // A node that is no element reads every attribute as absent and has no children.
        numbers.push_back(child.getIntAttribute("n", 0));
        if (child.getTagName() == "b")
        {
            EXPECT_EQ(childTags(child), std::vector<std::string>{"c"});
        }
        if (child.getTagName().empty())
        {
            EXPECT_FALSE(child.begin() != child.end());
        }
    }
    // Nameless nodes give the default 0, so only the three elements show their n values.
    EXPECT_EQ(numbers, (std::vector<int>{1, 0, 0, 2, 0, 0, 3}));
}

// Reached by index, a child costs the walk from the first one (Wine's node list counts them): a bank of many
// programs took minutes. Walked from sibling to sibling the cost is the number of children.
TEST_F(XmlTest, WalkingChildrenCostsTheirNumber)
{
    // Every odd child is a comment, so the walk also steps over non-elements. The last element has
    // index count - 2, which is also its n.
    const int count = 200000;
    std::string text = "<r>";
    for (int i = 0; i < count; ++i)
        text += i % 2 == 0 ? "<c n=\"" + std::to_string(i) + "\"/>" : std::string("<!---->");
    text += "</r>";
    const XmlDocument document(text, false);
    const XmlElement root = document.getRootElement();

    // Only the walk is timed; parsing happens before the clock starts.
    const ULONGLONG start = GetTickCount64();
    int children = 0;
    int lastNumber = -1;
    for (XmlElement child = root.begin(); child != root.end(); child.next())
    {
        ++children;
        if (!child.getTagName().empty())
            lastNumber = child.getIntAttribute("n", -1);
    }
    const ULONGLONG elapsed = GetTickCount64() - start;
    EXPECT_EQ(children, count);
    EXPECT_EQ(lastNumber, count - 2);
    // A second or so at most on a busy machine; walking by index took minutes.
    EXPECT_LT(elapsed, 10000u);
}

// Wine's parser copies a stream in small steps, reallocating at each: the cost grew with the square of the
// file's size (an 8 MB bank took many seconds). A UTF-8 file reaches it whole.
TEST_F(XmlTest, LoadingAFileCostsItsSize)
{
    // Each child line is about 221 bytes with its 200-byte padding, so the loop writes roughly
    // 76,000 children to pass 16 MB.
    const size_t size = 16 * 1024 * 1024;
    const std::string padding(200, 'x');
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<r>\r\n";
    int count = 0;
    while (text.size() < size)
        text += "<c n=\"" + std::to_string(count++) + "\" p=\"" + padding + "\"/>\r\n";
    text += "</r>\r\n";
    const TempFile file("large.xml", text);

    // Timing covers only the load. Building and writing the file happen before the clock starts.
    const ULONGLONG start = GetTickCount64();
    const XmlDocument document(file.path, true);
    const ULONGLONG elapsed = GetTickCount64() - start;
    const XmlElement root = document.getRootElement();
    int children = 0;
    int lastNumber = -1;
    for (XmlElement child = root.begin(); child != root.end(); child.next())
    {
        if (!child.getTagName().empty())
        {
            ++children;
            lastNumber = child.getIntAttribute("n", -1);
        }
    }
    EXPECT_EQ(children, count);
    // count is post-incremented, so the last n written is count - 1.
    EXPECT_EQ(lastNumber, count - 1);
    // About two seconds on a busy machine; through the stream this size took close to a minute.
    EXPECT_LT(elapsed, 15000u);
}

// The line ends and tabs between elements appear as nameless text nodes, which this test filters
// out.
TEST_F(XmlTest, WhiteSpaceBetweenElementsIsNoElement)
{
    const XmlDocument document(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<r>\r\n\t<a/>\r\n\t<b/>\r\n</r>\r\n", false);
    std::vector<std::string> elements;
    for (const std::string& tag : childTags(document.getRootElement()))
    {
        if (!tag.empty())
            elements.push_back(tag);
    }
    EXPECT_EQ(elements, (std::vector<std::string>{"a", "b"}));
}

// next moves the cursor itself and also returns its new position. kept and moved are copies and do
// not follow later moves.
TEST_F(XmlTest, CursorsAreIndependentCopies)
{
    const XmlDocument document("<r><a/><b/><c/></r>", false);
    const XmlElement root = document.getRootElement();
    XmlElement cursor = root.begin();
    const XmlElement kept = cursor;
    const XmlElement moved = cursor.next();
    EXPECT_EQ(kept.getTagName(), "a");
    EXPECT_EQ(moved.getTagName(), "b");
    EXPECT_EQ(cursor.getTagName(), "b");
    cursor.next();
    EXPECT_EQ(moved.getTagName(), "b");
    // From c, next reaches the end mark.
    EXPECT_FALSE(cursor.next() != root.end());
    // Past the end the cursor reads as no element and does not come back.
    EXPECT_EQ(cursor.getTagName(), "");
    cursor.next();
    EXPECT_EQ(cursor.getTagName(), "");

    // A cursor outlives the document object that produced it.
    XmlElement survivor;
    {
        const XmlDocument temporary("<s k=\"v\"><t/></s>", false);
        survivor = temporary.getRootElement().begin();
    }
    EXPECT_EQ(survivor.getTagName(), "t");
}

TEST_F(XmlTest, RootAndEmptyCursorsDoNotMove)
{
    const XmlDocument document("<r><a/></r>", false);
    XmlElement root = document.getRootElement();
    // next on the root cursor leaves it on r.
    EXPECT_EQ(root.next().getTagName(), "r");
    EXPECT_EQ(root.getTagName(), "r");
    // A root cursor is no child: it is never unequal to an end mark.
    EXPECT_FALSE(root != root.end());

    // A default-constructed cursor behaves like an empty root: next stays empty, there are no
    // children, and attributes and text are blank.
    XmlElement empty;
    EXPECT_EQ(empty.next().getTagName(), "");
    EXPECT_FALSE(empty.begin() != empty.end());
    EXPECT_EQ(empty.getAttribute("x"), "");
    EXPECT_EQ(empty.getTextW(), L"");
}

TEST_F(XmlTest, AttributesAndTextAreDecoded)
{
    // Predefined entities and decimal or hex character references are decoded in attribute values.
    // Single-quoted values are accepted as well.
    const XmlDocument document("<r empty=\"\" q=\"&quot;&amp;&apos;&lt;&gt;\" n=\"&#65;&#x42;\" s='single'>"
                               "<d>t&amp;x<e>y</e><!--skip--><![CDATA[<z>]]></d><k/></r>",
                               false);
    const XmlElement root = document.getRootElement();
    EXPECT_EQ(root.getAttribute("empty"), "");
    EXPECT_EQ(root.getAttribute("absent"), "");
    EXPECT_EQ(root.getAttribute("q"), "\"&'<>");
    EXPECT_EQ(root.getAttribute("n"), "AB");
    EXPECT_EQ(root.getAttribute("s"), "single");
    // Names are case-sensitive.
    EXPECT_EQ(root.getAttribute("Q"), "");

    const XmlElement d = root.begin();
    ASSERT_EQ(d.getTagName(), "d");
    // getTextW of d joins its own text, the text of the nested e and the CDATA, skipping the
    // comment.
    EXPECT_EQ(d.getTextW(), L"t&xy<z>");
    EXPECT_EQ(d.getText(), "t&xy<z>");
    // The result of next on a temporary cursor is a copy and stays valid after the temporary is
    // gone.
    const XmlElement k = root.begin().next();
    EXPECT_EQ(k.getTagName(), "k");
    EXPECT_EQ(k.getText(), "");
}

TEST_F(XmlTest, UnicodeTextBecomesAnsi)
{
    if (!westernCodePage())
        GTEST_SKIP() << "ANSI code page " << GetACP();
    // UTF-8 input is returned in the ANSI code page. A character the code page lacks becomes "?",
    // while getTextW keeps the wide form.
    const XmlDocument document("<r a=\"caf\xC3\xA9 \xE4\xB8\xAD\" b=\"&#233;&#x20AC;\">\xC3\xBC</r>", false);
    const XmlElement root = document.getRootElement();
    EXPECT_EQ(root.getAttribute("a"), "caf\xE9 ?");
    EXPECT_EQ(root.getAttribute("b"), "\xE9\x80");
    EXPECT_EQ(root.getText(), "\xFC");
    EXPECT_EQ(root.getTextW(), L"\u00fc");
}

// Files are decoded by the parser, which rejects bytes that are no UTF-8 under a utf-8 declaration;
// a text is the program's own string, taken in the ANSI code page when it is no UTF-8.
TEST_F(XmlTest, Latin1BytesUnderUtf8DeclarationReadOnlyFromText)
{
    if (!westernCodePage())
        GTEST_SKIP() << "ANSI code page " << GetACP();
    const std::string bytes = "<?xml version=\"1.0\" encoding=\"utf-8\"?><r a=\"caf\xE9\"/>";
    const TempFile file("latin1.xml", bytes);
    // From a file, the declared encoding is enforced and the whole document is refused.
    expectEmptyRoot(XmlDocument(file.path, true).getRootElement());
    EXPECT_EQ(XmlDocument(bytes, false).getRootElement().getAttribute("a"), "caf\xE9");
}

// The parser's URL loader decoded "%" and two hex digits, cut at "#" and cached long paths in the profile.
TEST_F(XmlTest, FilesAreReadFromTheirPathAsFiles)
{
    char temp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, temp);
    // The folder name contains a blank, a percent escape and a hash, so every file below it is
    // read through such a path.
    const std::string folder =
        std::string(temp) + "pel_xml_" + std::to_string(GetCurrentProcessId()) + " 50%25 #1";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string deep = folder;
    // Six nested long folder names push the deep path past 200 characters.
    for (int i = 0; i < 6; ++i)
    {
        deep += "\\a rather long folder name " + std::to_string(i);
        CreateDirectoryA(deep.c_str(), nullptr);
    }
    struct Case
    {
        const char* name;
        std::string path;
        std::string bytes;
    };
    const std::string bank = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<r a=\"1\"><c/></r>\r\n";
    // The UTF-16 texts state their length, 36 bytes (a two-byte mark plus 17 two-byte characters),
    // because their embedded NULs would otherwise end the string.
    const Case cases[] = {
        {"escaped blank", folder + "\\c%20d.bnk", bank},
        {"escaped letter", folder + "\\x%41.xml", bank},
        {"lone percent", folder + "\\100%.xml", bank},
        {"hash and semicolon", folder + "\\a#b;c.xml", bank},
        {"a path of over 200 characters", deep + "\\bank.bnk", bank},
        // The parser still decodes the bytes: a declared encoding and a byte-order mark count.
        {"declared Latin-1", folder + "\\latin.xml",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"1\" e=\"\xE9\"><c/></r>"},
        {"UTF-16 with its mark", folder + "\\wide.xml",
         std::string("\xFF\xFE<\0r\0 \0a\0=\0\"\0"
                     "1\0\"\0>\0<\0c\0/\0>\0<\0/\0r\0>\0",
                     36)},
        {"UTF-16 big-endian with its mark", folder + "\\wide.xml",
         std::string("\xFE\xFF\0<\0r\0 \0a\0=\0\"\0"
                     "1\0\"\0>\0<\0c\0/\0>\0<\0/\0r\0>",
                     36)},
        {"UTF-8 with its mark", folder + "\\marked.xml", "\xEF\xBB\xBF" + bank},
        {"declared UTF-8 in single quotes and capitals", folder + "\\quotes.xml",
         "<?xml version='1.0' encoding='UTF-8' ?>\n<r a=\"1\"><c/></r>"},
        {"a declaration without encoding", folder + "\\plain.xml",
         "<?xml version=\"1.0\"?>\n<r a=\"1\"><c/></r>"},
        {"declared windows-1252", folder + "\\western.xml",
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?><r a=\"1\" e=\"\x80\"><c/></r>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.path.size(), 0u);
        // Each case writes, reads and deletes its own file. The two UTF-16 cases use one name in
        // turn.
        std::ofstream(c.path, std::ios::binary) << c.bytes;
        const XmlDocument document(c.path, true);
        const XmlElement root = document.getRootElement();
        EXPECT_EQ(root.getTagName(), "r");
        EXPECT_EQ(root.getAttribute("a"), "1");
        EXPECT_EQ(childTags(root), std::vector<std::string>{"c"});
        DeleteFileA(c.path.c_str());
    }
    // The decoded content is compared only under code page 1252, where the expected bytes hold.
    if (westernCodePage())
    {
        std::ofstream(folder + "\\latin.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r e=\"\xE9\"/>";
        EXPECT_EQ(XmlDocument(folder + "\\latin.xml", true).getRootElement().getAttribute("e"), "\xE9");
        DeleteFileA((folder + "\\latin.xml").c_str());
        for (const char* mark : {"", "\xEF\xBB\xBF"})
        {
            std::ofstream(folder + "\\utf8.xml", std::ios::binary)
                << mark << "<?xml version=\"1.0\" encoding=\"utf-8\"?><r e=\"caf\xC3\xA9\">\xE2\x82\xAC</r>";
            const XmlElement root = XmlDocument(folder + "\\utf8.xml", true).getRootElement();
            EXPECT_EQ(root.getAttribute("e"), "caf\xE9");
            EXPECT_EQ(root.getTextW(), L"\u20ac");
            DeleteFileA((folder + "\\utf8.xml").c_str());
        }
    }

    // A folder is no file; a device name is never opened, even where a file of that name exists.
    expectEmptyRoot(XmlDocument(folder, true).getRootElement());
    const std::string device = folder + "\\NUL.xml";
    // The "\\?\" prefix skips Win32 name parsing, so this creates a real file named NUL.xml, which
    // an ordinary path would take as the NUL device.
    HANDLE literal =
        CreateFileA(("\\\\?\\" + device).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(literal, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(literal, bank.data(), static_cast<DWORD>(bank.size()), &written, nullptr);
    CloseHandle(literal);
    // Although a file of that name exists, reading through the ordinary path must still give an
    // empty root.
    expectEmptyRoot(XmlDocument(device, true).getRootElement());
    expectEmptyRoot(XmlDocument("NUL", true).getRootElement());
    // Deleting needs the same prefix to reach the file rather than the device.
    DeleteFileA(("\\\\?\\" + device).c_str());

    // Removes the nested folders from the innermost outward, cutting one component per step until
    // only the top folder is left.
    for (; deep != folder; deep.erase(deep.rfind('\\')))
        RemoveDirectoryA(deep.c_str());
    RemoveDirectoryA(folder.c_str());
}

// Runs outside the fixture, on a new thread that never initializes COM itself.
TEST(XmlWithoutComTest, DocumentIsEmptyOnAThreadWithoutCom)
{
    bool comAvailable = false;
    std::string tag = "not run";
    std::thread([&] {
        APTTYPE type;
        APTTYPEQUALIFIER qualifier;
        // A process-wide multithreaded apartment would serve this thread implicitly.
        comAvailable = CoGetApartmentType(&type, &qualifier) != CO_E_NOTINITIALIZED;
        // Parsing happens on that same thread, so the tag reflects that thread's COM state.
        tag = XmlDocument("<r a=\"1\"/>", false).getRootElement().getTagName();
    }).join();
    // The empty tag shows something only when the thread truly had no COM; otherwise the test
    // skips.
    if (comAvailable)
        GTEST_SKIP() << "COM is available to new threads in this process";
    EXPECT_EQ(tag, "");
}
}  // namespace
}  // namespace XmlTest
