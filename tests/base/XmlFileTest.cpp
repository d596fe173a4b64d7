/*
 * Writes a small bank with the XML writer helpers, checks its bytes against a fixed file and reads
 * it back through XmlDocument, once from a file and once from a string. writeBank uses the text
 * and tab layout of the program's writers, EXPECTED_FILE holds the bytes a text-mode stream must
 * produce, and expectBankValues checks the parsed values. The fixture initialises COM for each
 * test and skips on any code page but 1252.
 */
#include "base/ComUtil.h"
#include "base/Win32.h"
#include "base/XmlDocument.h"
#include "base/XmlWriter.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>

namespace XmlFileTest
{
namespace
{
// An XmlItem whose string form is its text as given, for testing xmlItemAttribute.
class TextItem final : public XmlItem
{
  public:
    explicit TextItem(std::string itemText)
        : text(std::move(itemText))
    {
    }
    std::string toXmlString() const override { return text; }

  private:
    std::string text;
};

// Holds each character that needs escaping in an attribute, plus a tab and a non-ASCII byte.
const char* const NAME = "Caf\xE9 \"A\" & <B>\tend";

// Laid out the way every writer of the program writes: declaration, empty line, tab indentation.
void writeBank(std::ostream& out)
{
    out << xmlDeclaration() << std::endl;
    out << std::endl;
    out << xmlStartTag("PelBankFile") << std::endl;
    out << "\t" << xmlTagStart("Program") << xmlStringAttribute("name", NAME) << xmlIntAttribute("tempo", 96)
        << xmlIntAttribute("tempoSource", -1) << xmlTagClose() << std::endl;
    out << "\t\t" << xmlTagStart("Key") << xmlItemAttribute("key", TextItem("'"))
        << xmlBoolAttribute("merge", true) << xmlCharAttribute("d1", static_cast<char>(200))
        << xmlShortAttribute("value", -32768) << xmlEmptyTagEnd() << std::endl;
    out << "\t\t" << xmlTagStart("Empty") << xmlEmptyTagEnd() << std::endl;
    out << "\t\t" << xmlStartTag("Sequence") << "1,2|3" << xmlEndTag("Sequence") << std::endl;
    out << "\t" << xmlEndTag("Program") << std::endl;
    out << xmlEndTag("PelBankFile") << std::endl;
}

// Double quotes, the ampersand and angle brackets become entities and the tab becomes &#9;, while
// the single quote stays as is; the non-ASCII byte becomes two bytes in the utf-8 file, and each
// line ends with "\r\n" from std::endl on a text-mode stream.
const char* const EXPECTED_FILE =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "\r\n"
    "<PelBankFile>\r\n"
    "\t<Program name=\"Caf\xC3\xA9 &quot;A&quot; &amp; &lt;B&gt;&#9;end\" tempo=\"96\""
    " tempoSource=\"-1\">\r\n"
    "\t\t<Key key=\"'\" merge=\"true\" d1=\"-56\" value=\"-32768\"/>\r\n"
    "\t\t<Empty/>\r\n"
    "\t\t<Sequence>1,2|3</Sequence>\r\n"
    "\t</Program>\r\n"
    "</PelBankFile>\r\n";

std::string readBytes(const std::string& path)
{
    // Binary mode, so the "\r\n" line ends are read as written.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

XmlElement child(const XmlElement& parent, const std::string& tag)
{
    for (XmlElement c = parent.begin(); c != parent.end(); c.next())
    {
        if (c.getTagName() == tag)
            return c;
    }
    // A default XmlElement when no child has the tag, so a missing element shows up as failed
    // checks in the caller.
    return XmlElement();
}

void expectBankValues(const XmlDocument& document)
{
    const XmlElement root = document.getRootElement();
    ASSERT_EQ(root.getTagName(), "PelBankFile");
    const XmlElement program = child(root, "Program");
    EXPECT_EQ(program.getAttribute("name"), NAME);
    EXPECT_EQ(program.getIntAttribute("tempo", 120), 96);
    EXPECT_EQ(program.getIntAttribute("tempoSource", 0), -1);

    const XmlElement key = child(program, "Key");
    EXPECT_EQ(key.getAttribute("key"), "'");
    EXPECT_TRUE(key.getBoolAttribute("merge", false));
    // Read back and cast, -56 gives the same char as 200.
    EXPECT_EQ(static_cast<char>(key.getIntAttribute("d1", 0)), static_cast<char>(200));
    EXPECT_EQ(key.getIntAttribute("value", 0), -32768);

    // An element written without attributes reads back with every default.
    const XmlElement empty = child(program, "Empty");
    EXPECT_EQ(empty.getTagName(), "Empty");
    EXPECT_EQ(empty.getAttribute("name"), "");
    EXPECT_EQ(empty.getIntAttribute("tempo", 120), 120);
    EXPECT_FALSE(empty.getBoolAttribute("merge", false));
    EXPECT_FALSE(empty.begin() != empty.end());

    EXPECT_EQ(child(program, "Sequence").getText(), "1,2|3");
}

// Set by the build's xmllint check: the folder where the written file stays for that check.
std::string checkFolder()
{
    const char* folder = std::getenv("PEL_XML_CHECK_DIR");
    return folder ? folder : "";
}

class XmlFileTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Only a successful initialisation is undone; TearDown also runs after a skip in SetUp.
        comInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        if (GetACP() != 1252)
            GTEST_SKIP() << "the expected bytes are for the Western code page, not " << GetACP();
    }
    void TearDown() override
    {
        if (comInitialized)
            CoUninitialize();
    }

  private:
    bool comInitialized = false;
};

TEST_F(XmlFileTest, WrittenFileIsByteExactAndReadsBack)
{
    const std::string folder = checkFolder();
    std::string path;
    if (folder.empty())
    {
        char temp[MAX_PATH + 1] = {};
        // GetTempPathA ends the folder with a backslash, so the name is appended directly; the
        // process id keeps concurrent runs apart.
        GetTempPathA(MAX_PATH, temp);
        path = std::string(temp) + "pel_xml_" + std::to_string(GetCurrentProcessId()) + "_bank.xml";
    }
    else
    {
        path = folder + "\\bank.xml";
        // The XPath whose value xmllint must read, then that value as UTF-8.
        std::ofstream(path + ".expect", std::ios::binary) << "string(/PelBankFile/Program/@name)\n"
                                                          << "Caf\xC3\xA9 \"A\" & <B>\tend";
    }

    {
        std::ofstream out(path);
        ASSERT_TRUE(out.good());
        writeBank(out);
    }
    EXPECT_EQ(readBytes(path), EXPECTED_FILE);

    // The file test passes a path with true, the next test the text itself with false.
    expectBankValues(XmlDocument(path, true));

    // A file in the check folder stays there for the xmllint check.
    if (folder.empty())
        DeleteFileA(path.c_str());
}

TEST_F(XmlFileTest, ProgramTextReadsBack)
{
    std::ostringstream text;
    writeBank(text);
    expectBankValues(XmlDocument(text.str(), false));
}
}  // namespace
}  // namespace XmlFileTest
