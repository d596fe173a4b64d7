/*
 * Checks the tracing functions. traceRecord builds one line from a prefix, file, line number,
 * function and text. traceCall and traceAssert send that line to a debugger callback and append it
 * to a file, depending on the settings' switches. Each test gets a fresh temporary file path and a
 * callback that collects what would reach the debugger, so both outputs can be compared exactly.
 * The last test checks that DbgStream passes buffered text to the same callback only on a flush
 * and only while enabled.
 */
#include "base/Trace.h"

#include "base/DbgStream.h"
#include "base/Win32.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace TraceTest
{
namespace
{
// Shared by capture and every test; SetUp clears it so that records from one test never show up in
// the next.
std::vector<std::string> captured;

void capture(const std::string& text)
{
    captured.push_back(text);
}

// Reads in binary so line feeds are compared exactly, without text-mode translation; a file that
// cannot be opened gives an empty string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Also true for a folder, since it only checks that attributes can be read.
bool fileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class TraceTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        captured.clear();
        char folder[MAX_PATH];
        char name[MAX_PATH];
        ASSERT_NE(0u, GetTempPathA(MAX_PATH, folder));
        ASSERT_NE(0u, GetTempFileNameA(folder, "trc", 0, name));
        path = name;
        // GetTempFileNameA with 0 creates an empty file to reserve the name; deleting it lets
        // fileExists show whether a trace wrote anything.
        DeleteFileA(path.c_str());
        settings.file = path;
        // Records meant for the debugger land in captured instead.
        settings.debugger = &capture;
    }
    void TearDown() override { DeleteFileA(path.c_str()); }

    std::string path;
    TraceSettings settings;
};

// Prefix, colon, file, colon and line come first, then function and text joined by " -- ". An
// empty or null text drops the last separator, and an empty prefix drops its colon and space too.
TEST_F(TraceTest, RecordFormat)
{
    struct Case
    {
        const char* name;
        const char* prefix;
        const char* file;
        int line;
        const char* function;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"entry", "PEL_TRACE", "src\\Pelkora", 42, "WinMain", "IN",
         "PEL_TRACE: src\\Pelkora:42 -- WinMain -- IN\n"},
        {"exit", "PEL_TRACE", "src\\PelAppGui", 7, "PelAppGui::create", "OUT",
         "PEL_TRACE: src\\PelAppGui:7 -- PelAppGui::create -- OUT\n"},
        {"empty text has no second separator", "PEL_TRACE", "f", 1, "fn", "", "PEL_TRACE: f:1 -- fn\n"},
        {"null text", "PEL_TRACE", "f", 1, "fn", nullptr, "PEL_TRACE: f:1 -- fn\n"},
        {"empty prefix starts with the file", "", "gui\\Panel", 300, "Panel::add", "OUT1",
         "gui\\Panel:300 -- Panel::add -- OUT1\n"},
        {"negative line and empty names", "P", "", -5, "", "x", "P: :-5 --  -- x\n"},
    };
    for (const Case& c : cases)
    {
        // Names the failing case in the test output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, traceRecord(c.prefix, c.file, c.line, c.function, c.text));
    }
}

// The file switch counts only while tracing is enabled; with tracing on, each record reaches the
// debugger.
TEST_F(TraceTest, SwitchesDecideWhereRecordsGo)
{
    struct Case
    {
        const char* name;
        bool enabled;
        bool toFile;
        bool toDebugger;
        bool written;
    };
    const Case cases[] = {
        {"both off", false, false, false, false},
        {"file switch alone does nothing", false, true, false, false},
        {"trace on, debugger only", true, false, true, false},
        {"both on", true, true, true, true},
    };
    const std::string record = "PEL_TRACE: src\\Pelkora:10 -- f -- IN\n";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        captured.clear();
        // Each case starts without the file, so fileExists reflects that case alone.
        DeleteFileA(path.c_str());
        settings.enabled = c.enabled;
        settings.toFile = c.toFile;
        // Two identical calls show that the file is appended to rather than rewritten: the
        // expected content is the record twice.
        traceCall(settings, "src\\Pelkora", 10, "f", "IN");
        traceCall(settings, "src\\Pelkora", 10, "f", "IN");
        const std::vector<std::string> expected =
            c.toDebugger ? std::vector<std::string>{record, record} : std::vector<std::string>{};
        EXPECT_EQ(expected, captured);
        EXPECT_EQ(c.written, fileExists(path));
        if (c.written)
        {
            EXPECT_EQ(record + record, readFile(path));  // appended, exact line feeds
        }
    }
}

// A failed assert uses "TRACE ASSERT FAILED: " plus the condition text as the record's text. As
// with traceCall, it sends nothing once tracing is disabled.
TEST_F(TraceTest, AssertWritesOnlyWhenTheConditionIsFalse)
{
    settings.enabled = true;
    settings.toFile = true;
    traceAssert(settings, "gui\\Panel", 12, "Panel::createWnd", true, "m_parent != NULL");
    EXPECT_TRUE(captured.empty());
    EXPECT_FALSE(fileExists(path));

    traceAssert(settings, "gui\\Panel", 12, "Panel::createWnd", false, "m_parent != NULL");
    const std::string record =
        "PEL_TRACE: gui\\Panel:12 -- Panel::createWnd -- TRACE ASSERT FAILED: m_parent != NULL\n";
    EXPECT_EQ(std::vector<std::string>{record}, captured);
    EXPECT_EQ(record, readFile(path));

    captured.clear();
    settings.enabled = false;
    traceAssert(settings, "gui\\Panel", 12, "Panel::createWnd", false, "m_parent != NULL");
    EXPECT_TRUE(captured.empty());
}

// The overloads without settings use the shipped traceSettings(). Existence and contents of its
// file are compared before and after, so the test passes whether or not that file is present.
TEST_F(TraceTest, ShippedSettingsAreOffAndWriteNothing)
{
    const TraceSettings& shipped = traceSettings();
    EXPECT_EQ("PEL_TRACE", shipped.prefix);
    EXPECT_FALSE(shipped.toFile);
    EXPECT_FALSE(shipped.enabled);
    EXPECT_EQ("c:\\dbg.txt", shipped.file);
    EXPECT_EQ(&traceToDebugger, shipped.debugger);

    const std::string before = readFile(shipped.file);
    const bool existed = fileExists(shipped.file);
    traceCall("src\\Pelkora", 1, "WinMain", "IN");
    traceAssert("src\\Pelkora", 2, "WinMain", false, "never");
    EXPECT_EQ(existed, fileExists(shipped.file));
    EXPECT_EQ(before, readFile(shipped.file));
}

// std::endl flushes after the line feed, so each flush yields one captured string holding
// everything buffered since the last one.
TEST_F(TraceTest, DbgStreamSendsOnFlushOnlyWhileEnabled)
{
    {
        WindowsLib::DbgStream stream(&capture);
        EXPECT_TRUE(stream.getBuffer().isEnabled());
        stream << "value " << 42 << std::endl;
        stream << "a" << 'b' << std::flush;
        EXPECT_EQ((std::vector<std::string>{"value 42\n", "ab"}), captured);

        // Flushing while disabled still empties the buffer, so "dropped" is not sent even by the
        // flush after re-enabling.
        stream.getBuffer().setEnabled(false);
        stream << "dropped" << std::flush;
        stream.getBuffer().setEnabled(true);
        stream << std::flush;  // the buffer was emptied although nothing was sent
        EXPECT_EQ(2u, captured.size());
        EXPECT_EQ(0, stream.getBuffer().pubsync());

        // Unflushed text stays buffered until the stream goes out of scope.
        stream << "tail";
        EXPECT_EQ(2u, captured.size());
    }
    // The buffer's destructor flushes what is left.
    EXPECT_EQ((std::vector<std::string>{"value 42\n", "ab", "tail"}), captured);
}
}  // namespace
}  // namespace TraceTest
