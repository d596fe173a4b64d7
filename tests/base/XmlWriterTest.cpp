/*
 * Tests the string builders that write XML: the declaration, tags and typed attributes. Each
 * attribute is a leading space, a name, an equals sign and a quoted value, so pieces concatenate
 * directly after a tag start. String values are escaped, lose disallowed control characters and
 * are converted from ANSI to UTF-8. Item values are converted but not escaped. The TextCodec
 * conversions between ANSI, UTF-8 and UTF-16 are tested too, skipping non-ASCII cases unless the
 * code page is 1252.
 */
#include "base/XmlWriter.h"

#include "base/TextCodec.h"
#include "base/Win32.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace XmlWriterTest
{
namespace
{
// An XmlItem whose toXmlString returns its text verbatim, so the tests can see what
// xmlItemAttribute adds or changes.
class WriterTextItem final : public XmlItem
{
  public:
    explicit WriterTextItem(std::string itemText)
        : text(std::move(itemText))
    {
    }
    std::string toXmlString() const override { return text; }

  private:
    std::string text;
};

// Non-ASCII expectations are written for the Western code page, the one Wine runs with here.
bool ansiIsWestern()
{
    return GetACP() == 1252;
}

TEST(XmlWriterTest, TextPieces)
{
    struct Case
    {
        const char* name;
        std::string actual;
        std::string expected;
    };
    // A char is written as a signed number: 200 and 0xFF come out as -56 and -1 (200 - 256 and 255
    // - 256).
    const Case cases[] = {
        {"declaration", xmlDeclaration(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
        {"tag start", xmlTagStart("Program"), "<Program"},
        {"start tag", xmlStartTag("Programs"), "<Programs>"},
        {"tag close", xmlTagClose(), ">"},
        {"empty tag end", xmlEmptyTagEnd(), "/>"},
        {"end tag", xmlEndTag("Programs"), "</Programs>"},
        {"bool true", xmlBoolAttribute("merge", true), " merge=\"true\""},
        {"bool false", xmlBoolAttribute("merge", false), " merge=\"false\""},
        {"char 200", xmlCharAttribute("d1", static_cast<char>(200)), " d1=\"-56\""},
        {"char 0xFF", xmlCharAttribute("d1", static_cast<char>(0xFF)), " d1=\"-1\""},
        {"char 127", xmlCharAttribute("d1", 127), " d1=\"127\""},
        {"char 0", xmlCharAttribute("d1", 0), " d1=\"0\""},
        {"short min", xmlShortAttribute("v", SHRT_MIN), " v=\"-32768\""},
        {"short 8192", xmlShortAttribute("v", 8192), " v=\"8192\""},
        {"int -1", xmlIntAttribute("tempoSource", -1), " tempoSource=\"-1\""},
        {"int min", xmlIntAttribute("v", INT_MIN), " v=\"-2147483648\""},
        {"int max", xmlIntAttribute("v", INT_MAX), " v=\"2147483647\""},
        {"string plain", xmlStringAttribute("name", "Piano 1"), " name=\"Piano 1\""},
        {"string empty", xmlStringAttribute("name", ""), " name=\"\""},
        {"string escaped", xmlStringAttribute("name", "A \"B\" & <C>"),
         " name=\"A &quot;B&quot; &amp; &lt;C&gt;\""},
        {"string apostrophe", xmlStringAttribute("name", "it's"), " name=\"it&apos;s\""},
        // An entity already in the text is text too: its ampersand is escaped again.
        {"string entity text", xmlStringAttribute("name", "&amp;"), " name=\"&amp;amp;\""},
        {"item unescaped", xmlItemAttribute("key", WriterTextItem("'")), " key=\"'\""},
        {"item text", xmlItemAttribute("cell", WriterTextItem("3,5")), " cell=\"3,5\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
    // 38 is the declaration's exact length, with no line end after it.
    EXPECT_EQ(xmlDeclaration().size(), 38u);
}

TEST(XmlWriterTest, EscapeReplacesOnlyTheFiveReservedCharacters)
{
    EXPECT_EQ(xmlEscape("\"&'<>"), "&quot;&amp;&apos;&lt;&gt;");
    // Every other byte, blanks, tabs and bytes beyond ASCII included, is copied unchanged.
    const std::string others = "a b\tc\xE9\x01;=/";
    // Unlike xmlStringAttribute, xmlEscape keeps control bytes such as 0x01.
    EXPECT_EQ(xmlEscape(others), others);
    EXPECT_EQ(xmlEscape(""), "");
}

// A control character cannot stand in an XML file, and a raw line end inside a value would split a
// line of the file; such values still give a well-formed attribute.
TEST(XmlWriterTest, StringAttributeKeepsFilesWellFormedWithControlCharacters)
{
    // Tab, line feed and carriage return become the numeric references 9, 10 and 13 instead of
    // being dropped.
    EXPECT_EQ(xmlStringAttribute("name", "a\tb\nc\r\nd"), " name=\"a&#9;b&#10;c&#13;&#10;d\"");
    // The other control bytes below 0x20, NUL included, are removed, while 0x7F is kept. The
    // expected string is split into two literals so the hex escape does not absorb the b that
    // follows.
    EXPECT_EQ(xmlStringAttribute("name", std::string("a\x01\x1F\x7F", 4) + '\0' + "b"),
              std::string(" name=\"a\x7F"
                          "b\""));
}

TEST(XmlWriterTest, StringAndItemValuesAreWrittenAsUtf8)
{
    if (!ansiIsWestern())
        GTEST_SKIP() << "ANSI code page " << GetACP();
    // Each byte above 0x7F is read as a code-page character and written as its UTF-8 sequence,
    // with escaping still applied around it.
    EXPECT_EQ(xmlStringAttribute("name", "Caf\xE9 <\xFC>"), " name=\"Caf\xC3\xA9 &lt;\xC3\xBC&gt;\"");
    // 0x80 is the euro sign in the Western code page.
    EXPECT_EQ(xmlStringAttribute("name", "\x80"), " name=\"\xE2\x82\xAC\"");
    // An item's text is converted to UTF-8 as well, though it is not escaped.
    EXPECT_EQ(xmlItemAttribute("key", WriterTextItem("\xC4")), " key=\"\xC3\x84\"");
}

TEST(TextCodecTest, ConvertsBetweenAnsiUtf8AndUtf16)
{
    if (!ansiIsWestern())
        GTEST_SKIP() << "ANSI code page " << GetACP();
    EXPECT_EQ(narrowToWide("a\xE9"), L"a\u00e9");
    EXPECT_EQ(wideToNarrow(L"a\u00e9\u00ff"), "a\xE9\xFF");
    EXPECT_EQ(ansiToUtf8("plain"), "plain");
    EXPECT_EQ(ansiToUtf8("\xE9"), "\xC3\xA9");
    EXPECT_EQ(narrowToWide(""), L"");
    EXPECT_EQ(wideToNarrow(L""), "");

    std::wstring wide;
    // utf8ToWide returns whether the input was valid UTF-8 and fills the output on success.
    ASSERT_TRUE(utf8ToWide("\xC3\xA9"
                           "x",
                           wide));
    EXPECT_EQ(wide, L"\u00e9x");
    struct Case
    {
        const char* name;
        const char* text;
    };
    const Case invalid[] = {
        {"lone Latin-1 byte", "caf\xE9"},
        {"truncated sequence", "\xE2\x82"},
        {"overlong slash", "\xC0\xAF"},
        {"stray continuation", "\x80"},
    };
    for (const Case& c : invalid)
    {
        SCOPED_TRACE(c.name);
        // The output is reset before each call to prove a failed conversion leaves it untouched.
        wide = L"kept";
        EXPECT_FALSE(utf8ToWide(c.text, wide));
        EXPECT_EQ(wide, L"kept");
    }
}

TEST(TextCodecTest, WideToNarrowEndsAtNulAndMarksMissingCharacters)
{
    // Conversion stops at the first NUL even when the wstring's length counts more characters.
    EXPECT_EQ(wideToNarrow(std::wstring(L"ab\0cd", 5)), "ab");
    EXPECT_EQ(wideToNarrow(std::wstring(L"\0x", 2)), "");
    if (!ansiIsWestern())
        GTEST_SKIP() << "ANSI code page " << GetACP();
    // No best-fit look-alikes: a fullwidth solidus must not become a path separator.
    EXPECT_EQ(wideToNarrow(L"\u4e2d\uff0f"), "??");
}
}  // namespace
}  // namespace XmlWriterTest
