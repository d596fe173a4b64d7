/*
 * Tests RegistrySettings against the real registry under HKEY_CURRENT_USER, each fixture test in a
 * key of its own. Helpers write raw values there and read back every value's exact type and bytes
 * as a RawValue. Save tests can then compare byte for byte what saveToRegistry wrote, and load
 * tests can control exactly what loadFromRegistry finds. changeEverything and everythingInRegistry
 * describe the same changes from the object side and the registry side, so they must be edited
 * together. The tests outside the fixture call neither load nor save; they check list conversion,
 * port ranges and copying.
 */
#include "base/RegistrySettings.h"

#include "base/Win32.h"

#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace RegistrySettingsTest
{
using Backend::RegistrySettings;

namespace
{
using Bytes = std::vector<unsigned char>;

// A registry value as stored, type code and bytes together, so a value with the right bytes but
// the wrong type still fails a comparison.
struct RawValue
{
    DWORD type;
    Bytes data;

    // Needed for EXPECT_EQ on RawValue and on maps of them.
    bool operator==(const RawValue& other) const { return type == other.type && data == other.data; }
};

// Lets gtest print a failing RawValue readably; for example dword(1) prints as "type 4, bytes 1 0
// 0 0", since REG_DWORD is 4.
std::ostream& operator<<(std::ostream& out, const RawValue& value)
{
    out << "type " << value.type << ", bytes";
    for (unsigned char b : value.data)
        out << ' ' << static_cast<int>(b);
    return out;
}

// Appends the terminating zero that REG_SZ data carries, so "ab" becomes three bytes 'a', 'b', 0,
// and an empty text is one zero byte.
Bytes textBytes(const std::string& text)
{
    Bytes bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

RawValue sz(const std::string& text)
{
    return {REG_SZ, textBytes(text)};
}

// Little-endian, lowest byte first, as REG_DWORD is stored; 250000 is 0x0003D090 and gives 0x90,
// 0xD0, 0x03, 0x00.
RawValue dword(uint32_t value)
{
    return {REG_DWORD,
            {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
             static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)}};
}

// Each test works under a key of its own, since tests run in parallel processes; the key goes at the end.
class RegistrySettingsTest : public ::testing::Test
{
  protected:
    // The key name joins the test name, the process id and the tick count, so neither parallel
    // processes nor reruns share a key. TearDown runs first to clear anything left under that
    // name.
    void SetUp() override
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        subKey = "Software\\PelkoraTest\\" + std::string(info->name()) + "_" +
                 std::to_string(GetCurrentProcessId()) + "_" + std::to_string(GetTickCount());
        otherKey = subKey + "_other";
        TearDown();
    }

    // Also called between the cases of one test so that each case starts from an empty key.
    // Deleting a key that is missing just fails, and the result is ignored.
    void TearDown() override
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, subKey.c_str());
        RegDeleteTreeA(HKEY_CURRENT_USER, otherKey.c_str());
    }

    // Opens for reading only, so unlike write it never creates the key it looks for.
    bool keyExists() const
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    // The ASSERTs return from this helper only, not from the calling test. The key is created if
    // missing.
    void write(const std::string& name, const RawValue& value) const
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                  &key, nullptr),
                  ERROR_SUCCESS);
        const LONG result = RegSetValueExA(key, name.c_str(), 0, value.type, value.data.data(),
                                           static_cast<DWORD>(value.data.size()));
        // Closed before the result is checked, so a failed set does not leave the handle open.
        RegCloseKey(key);
        ASSERT_EQ(result, ERROR_SUCCESS);
    }

    // Errors are ignored; tests use this to make a value vanish as if it had never been written.
    void remove(const std::string& name) const
    {
        RegDeleteKeyValueA(HKEY_CURRENT_USER, subKey.c_str(), name.c_str());
    }

    // Every value under the key, read back with RegQueryValueExA, by name.
    std::map<std::string, RawValue> readAll() const { return readAll(subKey); }
    // Returns an empty map for a missing key as well as for an empty one, which is why the
    // first-load test also checks keyExists.
    static std::map<std::string, RawValue> readAll(const std::string& keyName)
    {
        std::map<std::string, RawValue> values;
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, keyName.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return values;
        for (DWORD index = 0;; ++index)
        {
            char name[256] = {};
            DWORD nameSize = sizeof name;
            // Data pointers are null here: this call only learns the name of the value at this
            // index.
            if (RegEnumValueA(key, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr) !=
                ERROR_SUCCESS)
                break;
            DWORD type = 0;
            DWORD size = 0;
            // The first query with a null buffer reports the type and the size in bytes; the
            // second fills a buffer of that size.
            RegQueryValueExA(key, name, nullptr, &type, nullptr, &size);
            Bytes data(size);
            RegQueryValueExA(key, name, nullptr, &type, data.data(), &size);
            // Trims to the size the second query reports.
            data.resize(size);
            values[name] = RawValue{type, data};
        }
        RegCloseKey(key);
        return values;
    }

    // Sorted, since the names come from the keys of a std::map.
    static std::vector<std::string> names(const std::string& keyName)
    {
        std::vector<std::string> result;
        for (const auto& entry : readAll(keyName))
            result.push_back(entry.first);
        return result;
    }

    std::string subKey;
    // A second key for tests that move settings from one key to another.
    std::string otherKey;
};

// What a freshly constructed RegistrySettings reports, and what loading an empty key must leave
// untouched.
void expectDefaults(const RegistrySettings& s)
{
    EXPECT_EQ(s.getDefaultBank(), "");
    EXPECT_FALSE(s.getGlobalKeyboard());
    EXPECT_TRUE(s.getMidiThru());
    EXPECT_TRUE(s.isRetroRecordEnabled());
    EXPECT_EQ(s.getRetroRecordBufferSize(), 100000);
    EXPECT_EQ(s.getMidiBufferDir(), "");
    EXPECT_FALSE(s.getLargeDisplayFont());
    EXPECT_EQ(s.getMouseSensitivity(), 1);
    EXPECT_FALSE(s.getDockToBottomEdge());
    EXPECT_FALSE(s.getDisplayMidiInputEvents());
    EXPECT_TRUE(s.getDisplayMidiOutputEvents());
    EXPECT_FALSE(s.getDisplayNumbers());
    EXPECT_EQ(s.getDisplayHeight(), 200);
    EXPECT_EQ(s.getLastWindowPosition(), WindowsLib::Rect(-1, -1, -1, -1));
    EXPECT_TRUE(s.getEnabledMidiInputs().empty());
    EXPECT_TRUE(s.getEnabledMidiOutputs().empty());
    EXPECT_FALSE(s.getAlwaysOnTop());
    EXPECT_TRUE(s.getUseSkinBorder());
    EXPECT_EQ(s.getDefaultMidiOutput(), -1);
    EXPECT_EQ(s.getTamselVelocity(), 100);
    EXPECT_EQ(s.getTamselChannel(), 0);
    EXPECT_TRUE(s.getTamselStackNotes());
    EXPECT_FALSE(s.getClickZoneChannelTranspose());
}

// Every value away from its default; the same changes as the registry table below.
void changeEverything(RegistrySettings& s)
{
    // Every setter marks its value for saving. Enabling input 2 and output 1 gives the lists "NNY"
    // and "NY".
    s.setDefaultBank("C:\\Banks\\Live.bnk");
    s.setGlobalKeyboard(true);
    s.setMidiThru(false);
    s.setRetroRecordEnabled(false);
    s.setRetroRecordBufferSize(250000);
    s.setMidiBufferDir("D:\\Buffers");
    s.setLargeDisplayFont(true);
    s.setMouseSensitivity(4);
    s.setDockToBottomEdge(true);
    s.setDisplayMidiInputEvents(true);
    s.setDisplayMidiOutputEvents(false);
    s.setDisplayNumbers(true);
    // A negative value is written as its two's complement; -7 is 0xFFFFFFF9, stored as F9 FF FF
    // FF.
    s.setDisplayHeight(-7);
    s.setLastWindowPosition(WindowsLib::Rect(-10, 20, 300, 0x01020304));
    s.setAlwaysOnTop(true);
    s.setUseSkinBorder(false);
    s.setDefaultMidiOutput(3);
    s.setTamselVelocity(90);
    s.setTamselChannel(15);
    s.setTamselStackNotes(false);
    s.setClickZoneChannelTranspose(true);
    s.setMidiInputEnabled(2, true);
    s.setMidiOutputEnabled(1, true);
}

const std::map<std::string, RawValue>& everythingInRegistry()
{
    // Built once on first use and shared by every test that compares against it.
    static const std::map<std::string, RawValue> values = {
        {"DefaultBank", sz("C:\\Banks\\Live.bnk")},
        {"GlobalKeyboard", dword(1)},
        {"MidiThru", dword(0)},
        {"RetroRecordEnabled", dword(0)},
        {"MaxMidiBufferFileSize", dword(250000)},
        {"MidiBufferDir", sz("D:\\Buffers")},
        {"LargeDisplayFont", dword(1)},
        {"MouseSensitivity", dword(4)},
        {"DockToBottomEdge", dword(1)},
        {"DisplayMidiInputEvents", dword(1)},
        {"DisplayMidiOutputEvents", dword(0)},
        {"DisplayNumbers", dword(1)},
        {"DisplayHeight", {REG_DWORD, {0xF9, 0xFF, 0xFF, 0xFF}}},
        // left -10, top 20, right 300, bottom 0x01020304, each little-endian.
        {"LastWindowPosition",
         {REG_BINARY, {0xF6, 0xFF, 0xFF, 0xFF, 20, 0, 0, 0, 0x2C, 0x01, 0, 0, 0x04, 0x03, 0x02, 0x01}}},
        {"EnabledMidiInputs", sz("NNY")},
        {"EnabledMidiOutputs", sz("NY")},
        {"AlwaysOnTop", dword(1)},
        {"UseSkinBorder", dword(0)},
        {"DefaultMidiOutput", dword(3)},
        {"TamselVelocity", dword(90)},
        {"TamselChannel", dword(15)},
        {"TamselStackNotes", dword(0)},
        {"ClickZoneChannelTranspose", dword(1)},
    };
    return values;
}

// Loading a missing key creates it but writes no value into it.
TEST_F(RegistrySettingsTest, FirstLoadCreatesTheKeyAndKeepsTheDefaults)
{
    RegistrySettings settings;
    expectDefaults(settings);

    settings.loadFromRegistry(subKey);

    EXPECT_TRUE(keyExists());
    EXPECT_TRUE(readAll().empty());
    expectDefaults(settings);
}

// Only the three set values are written besides the two lists, which are written even when empty.
// DisplayHeight -1 becomes FF FF FF FF.
TEST_F(RegistrySettingsTest, FirstSaveWritesTheListsAndOnlyTheChangedValues)
{
    RegistrySettings settings;
    settings.loadFromRegistry(subKey);
    settings.setMidiThru(false);
    settings.setDisplayHeight(-1);
    settings.setLastWindowPosition(WindowsLib::Rect(1, 2, 3, 4));

    settings.saveToRegistry(subKey);

    const std::map<std::string, RawValue> expected = {
        {"EnabledMidiInputs", sz("")},
        {"EnabledMidiOutputs", sz("")},
        {"MidiThru", dword(0)},
        {"DisplayHeight", {REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}}},
        {"LastWindowPosition", {REG_BINARY, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}}},
    };
    EXPECT_EQ(readAll(), expected);
}

// The size check makes sure nothing beyond the table, such as ProgDir, was written.
TEST_F(RegistrySettingsTest, EveryValueIsWrittenInItsRegistryForm)
{
    RegistrySettings settings;
    changeEverything(settings);

    settings.saveToRegistry(subKey);

    const std::map<std::string, RawValue> written = readAll();
    for (const auto& entry : everythingInRegistry())
    {
        SCOPED_TRACE(entry.first);
        const auto found = written.find(entry.first);
        ASSERT_NE(found, written.end());
        EXPECT_EQ(found->second, entry.second);
    }
    // The twenty-three writable values, and "ProgDir" is not among them.
    EXPECT_EQ(written.size(), everythingInRegistry().size());
}

// Round trip of every value; the stored lists "NNY" and "NY" come back as vectors of booleans.
TEST_F(RegistrySettingsTest, LoadAfterSaveGivesTheSavedValues)
{
    RegistrySettings saved;
    changeEverything(saved);
    saved.saveToRegistry(subKey);

    RegistrySettings loaded;
    loaded.loadFromRegistry(subKey);

    EXPECT_EQ(loaded.getDefaultBank(), "C:\\Banks\\Live.bnk");
    EXPECT_TRUE(loaded.getGlobalKeyboard());
    EXPECT_FALSE(loaded.getMidiThru());
    EXPECT_FALSE(loaded.isRetroRecordEnabled());
    EXPECT_EQ(loaded.getRetroRecordBufferSize(), 250000);
    EXPECT_EQ(loaded.getMidiBufferDir(), "D:\\Buffers");
    EXPECT_TRUE(loaded.getLargeDisplayFont());
    EXPECT_EQ(loaded.getMouseSensitivity(), 4);
    EXPECT_TRUE(loaded.getDockToBottomEdge());
    EXPECT_TRUE(loaded.getDisplayMidiInputEvents());
    EXPECT_FALSE(loaded.getDisplayMidiOutputEvents());
    EXPECT_TRUE(loaded.getDisplayNumbers());
    EXPECT_EQ(loaded.getDisplayHeight(), -7);
    EXPECT_EQ(loaded.getLastWindowPosition(), WindowsLib::Rect(-10, 20, 300, 0x01020304));
    EXPECT_EQ(loaded.getEnabledMidiInputs(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(loaded.getEnabledMidiOutputs(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(loaded.getAlwaysOnTop());
    EXPECT_FALSE(loaded.getUseSkinBorder());
    EXPECT_EQ(loaded.getDefaultMidiOutput(), 3);
    EXPECT_EQ(loaded.getTamselVelocity(), 90);
    EXPECT_EQ(loaded.getTamselChannel(), 15);
    EXPECT_FALSE(loaded.getTamselStackNotes());
    EXPECT_TRUE(loaded.getClickZoneChannelTranspose());

    // Loading marks nothing: saving the loaded settings elsewhere writes the lists alone.
    loaded.saveToRegistry(otherKey);
    // The lists are written on every save even though nothing is marked.
    const std::map<std::string, RawValue> lists = {{"EnabledMidiInputs", sz("NNY")},
                                                   {"EnabledMidiOutputs", sz("NY")}};
    EXPECT_EQ(readAll(otherKey), lists);
}

// The first save writes DockToBottomEdge and both lists; those are then removed by hand. The
// second save writes the lists alone, which shows the first save cleared DockToBottomEdge's mark.
// Setting port 0 to false still sizes the input list to one entry, "N".
TEST_F(RegistrySettingsTest, SavingClearsTheChangedFlagsButAlwaysWritesTheLists)
{
    RegistrySettings settings;
    settings.setDockToBottomEdge(true);
    settings.setMidiInputEnabled(0, false);
    settings.saveToRegistry(subKey);
    remove("DockToBottomEdge");
    remove("EnabledMidiInputs");
    remove("EnabledMidiOutputs");

    settings.setMidiOutputEnabled(1, true);
    settings.saveToRegistry(subKey);

    const std::map<std::string, RawValue> expected = {
        {"EnabledMidiInputs", sz("N")},
        {"EnabledMidiOutputs", sz("NY")},
    };
    EXPECT_EQ(readAll(), expected);
}

// Setting a value to its default still marks it. The map puts the names in alphabetical order, and
// DefaultMidiOutput -1 is written as 0xFFFFFFFF.
TEST_F(RegistrySettingsTest, SettingAValueMarksItEvenWhenItIsUnchanged)
{
    RegistrySettings settings;
    settings.setMidiThru(true);
    settings.setDefaultMidiOutput(-1);
    // A copy carries the marks along.
    RegistrySettings copy(settings);

    copy.saveToRegistry(subKey);

    EXPECT_EQ(names(subKey), (std::vector<std::string>{"DefaultMidiOutput", "EnabledMidiInputs",
                                                       "EnabledMidiOutputs", "MidiThru"}));
    EXPECT_EQ(readAll().at("MidiThru"), dword(1));
    EXPECT_EQ(readAll().at("DefaultMidiOutput"), dword(0xFFFFFFFF));
}

// ProgDir is written here by the test itself, standing for the installer's value.
TEST_F(RegistrySettingsTest, ProgDirIsNeverWritten)
{
    write("ProgDir", sz("C:\\Program Files\\Pelkora 3"));
    RegistrySettings settings;
    settings.loadFromRegistry(subKey);
    changeEverything(settings);

    // The installer's value stays exactly as it was...
    settings.saveToRegistry(subKey);
    EXPECT_EQ(readAll().at("ProgDir"), sz("C:\\Program Files\\Pelkora 3"));

    // ...and settings that loaded it do not bring it back once it is gone, nor carry it to another key.
    remove("ProgDir");
    changeEverything(settings);
    RegistrySettings copy(settings);
    settings.saveToRegistry(subKey);
    copy.saveToRegistry(otherKey);
    // Exact equality with the table proves ProgDir was neither rewritten nor copied to the other
    // key.
    EXPECT_EQ(readAll(), everythingInRegistry());
    EXPECT_EQ(readAll(otherKey), everythingInRegistry());
}

// Each case leaves a single value in an empty key, optionally sets something first, loads, and
// checks. Any non-zero first bytes make a flag on, so the text "0", whose byte is 0x30, is on,
// while an empty text, a lone zero byte, is off. An eight-byte value does not fit a four-byte
// number, so the default 200 stays.
TEST_F(RegistrySettingsTest, LoadingTakesTheBytesThatFitWhateverTheirType)
{
    // 999 characters plus the terminating zero make 1000 bytes, which loads; one more character
    // does not fit, and the earlier value is kept.
    const std::string longest(999, 'a');
    struct Case
    {
        const char* name;
        const char* valueName;
        RawValue stored;
        std::function<void(RegistrySettings&)> before;
        std::function<void(const RegistrySettings&)> check;
    };
    const std::vector<Case> cases = {
        {"flag of 2 is on", "GlobalKeyboard", dword(2), nullptr,
         [](const RegistrySettings& s) { EXPECT_TRUE(s.getGlobalKeyboard()); }},
        {"flag of 0 is off", "MidiThru", dword(0), nullptr,
         [](const RegistrySettings& s) { EXPECT_FALSE(s.getMidiThru()); }},
        {"flag stored as the text 0 is on", "AlwaysOnTop", sz("0"), nullptr,
         [](const RegistrySettings& s) { EXPECT_TRUE(s.getAlwaysOnTop()); }},
        {"flag stored as an empty text is off", "UseSkinBorder", sz(""), nullptr,
         [](const RegistrySettings& s) { EXPECT_FALSE(s.getUseSkinBorder()); }},
        {"number as two's complement", "DefaultMidiOutput", dword(0xFFFFFFFE), nullptr,
         [](const RegistrySettings& s) { EXPECT_EQ(s.getDefaultMidiOutput(), -2); }},
        {"number out of any consumer's range", "MouseSensitivity", dword(0x7FFFFFFF), nullptr,
         [](const RegistrySettings& s) { EXPECT_EQ(s.getMouseSensitivity(), INT_MAX); }},
        {"eight-byte number does not fit",
         "DisplayHeight",
         {REG_QWORD, {1, 0, 0, 0, 0, 0, 0, 0}},
         nullptr,
         [](const RegistrySettings& s) { EXPECT_EQ(s.getDisplayHeight(), 200); }},
        {"text of 999 characters", "DefaultBank", sz(longest), nullptr,
         [&longest](const RegistrySettings& s) { EXPECT_EQ(s.getDefaultBank(), longest); }},
        {"text of 1000 characters does not fit", "DefaultBank", sz(longest + "b"),
         [](RegistrySettings& s) { s.setDefaultBank("kept"); },
         [](const RegistrySettings& s) { EXPECT_EQ(s.getDefaultBank(), "kept"); }},
        {"empty text replaces the old one", "MidiBufferDir", sz(""),
         [](RegistrySettings& s) { s.setMidiBufferDir("old"); },
         [](const RegistrySettings& s) { EXPECT_EQ(s.getMidiBufferDir(), ""); }},
        {"text ends at its first zero byte",
         "MidiBufferDir",
         {REG_BINARY, {'a', 'b', 0, 'c', 'd'}},
         nullptr,
         [](const RegistrySettings& s) { EXPECT_EQ(s.getMidiBufferDir(), "ab"); }},
        {"text without any zero byte",
         "MidiBufferDir",
         {REG_BINARY, {'x', 'y'}},
         nullptr,
         [](const RegistrySettings& s) { EXPECT_EQ(s.getMidiBufferDir(), "xy"); }},
        {"rectangle of 16 bytes",
         "LastWindowPosition",
         {REG_BINARY, {5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
         nullptr,
         [](const RegistrySettings& s) {
             EXPECT_EQ(s.getLastWindowPosition(), WindowsLib::Rect(5, 6, 7, -1));
         }},
        {"rectangle of 20 bytes does not fit",
         "LastWindowPosition",
         {REG_BINARY, Bytes(20, 1)},
         nullptr,
         [](const RegistrySettings& s) {
             EXPECT_EQ(s.getLastWindowPosition(), WindowsLib::Rect(-1, -1, -1, -1));
         }},
        {"missing value keeps what was set", "TamselChannel", dword(9),
         [](RegistrySettings& s) { s.setTamselVelocity(7); },
         [](const RegistrySettings& s) {
             EXPECT_EQ(s.getTamselVelocity(), 7);
             EXPECT_EQ(s.getTamselChannel(), 9);
         }},
        {"port lists in any case", "EnabledMidiInputs", sz("yNx"), nullptr,
         [](const RegistrySettings& s) {
             EXPECT_EQ(s.getEnabledMidiInputs(), (std::vector<bool>{true, false, false}));
             EXPECT_TRUE(s.getEnabledMidiOutputs().empty());
         }},
    };
    // The cases share the fixture's key, so their order does not matter as long as each begins by
    // clearing it.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        write(c.valueName, c.stored);
        RegistrySettings settings;
        // Runs before loading, so the check can tell a value kept by the load from one it
        // overwrote.
        if (c.before)
            c.before(settings);
        settings.loadFromRegistry(subKey);
        c.check(settings);
    }
}

// Both load and save fail on this key, so the in-memory value stays as set.
TEST_F(RegistrySettingsTest, AKeyThatCannotBeOpenedChangesNothing)
{
    // A key name component may not exceed 255 characters.
    const std::string badKey = "Software\\PelkoraTest\\" + std::string(300, 'k');
    RegistrySettings settings;
    settings.setMidiThru(false);

    settings.loadFromRegistry(badKey);
    settings.saveToRegistry(badKey);
    EXPECT_FALSE(settings.getMidiThru());

    // The failed save kept the mark, so the next save still writes the value.
    settings.saveToRegistry(subKey);
    // The failed save left MidiThru marked, so this save to a valid key writes it.
    EXPECT_EQ(readAll().at("MidiThru"), dword(0));
}

// In reading, only 'Y' or 'y' counts as enabled, and any other character, "1" and the space
// included, counts as disabled. Writing uses uppercase Y and N only, so "yNx" comes back as "YNN".
TEST(RegistrySettingsListTest, ConvertsBetweenListsAndTheirText)
{
    struct Case
    {
        const char* text;
        std::vector<bool> list;
        const char* written;
    };
    const Case cases[] = {
        {"", {}, ""},
        {"Y", {true}, "Y"},
        {"yNx", {true, false, false}, "YNN"},
        {"NNNY", {false, false, false, true}, "NNNY"},
        {" Y", {false, true}, "NY"},
        {"1", {false}, "N"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        EXPECT_EQ(RegistrySettings::getBoolVectorFromString(c.text), c.list);
        EXPECT_EQ(RegistrySettings::getStringFromBoolVector(c.list), c.written);
    }
}

// Member pointers let the same checks run against both the input and the output list.
TEST(RegistrySettingsListTest, EnablingAPortSizesTheListToEndAtThatPort)
{
    using Setter = void (RegistrySettings::*)(int, bool);
    using Getter = std::vector<bool> (RegistrySettings::*)() const;
    struct Side
    {
        const char* name;
        Setter set;
        Getter get;
    };
    const Side sides[] = {
        {"inputs", &RegistrySettings::setMidiInputEnabled, &RegistrySettings::getEnabledMidiInputs},
        {"outputs", &RegistrySettings::setMidiOutputEnabled, &RegistrySettings::getEnabledMidiOutputs},
    };
    for (const Side& side : sides)
    {
        SCOPED_TRACE(side.name);
        RegistrySettings settings;
        (settings.*side.set)(3, true);
        // Enabling port 3 on an empty list fills ports 0 to 2 with false.
        EXPECT_EQ((settings.*side.get)(), (std::vector<bool>{false, false, false, true}));

        for (int port = 0; port < 4; ++port)
            (settings.*side.set)(port, true);
        (settings.*side.set)(1, false);
        // Setting any port resizes the list to end at that port, so disabling port 1 after
        // enabling 0 to 3 drops ports 2 and 3.
        EXPECT_EQ((settings.*side.get)(), (std::vector<bool>{true, false}));

        (settings.*side.set)(RegistrySettings::MAX_PORTS - 1, true);
        EXPECT_EQ((settings.*side.get)().size(), static_cast<size_t>(RegistrySettings::MAX_PORTS));
    }
}

// Port numbers are 8-bit in the port records; anything outside 0..127 is refused and leaves the list alone
// rather than writing before the list or growing it without bound.
TEST(RegistrySettingsListTest, PortsOutsideTheRangeAreRefused)
{
    // MAX_PORTS itself is the first port number out of range.
    const int refused[] = {-1, -2, INT_MIN, RegistrySettings::MAX_PORTS, INT_MAX};
    for (int port : refused)
    {
        SCOPED_TRACE(port);
        RegistrySettings settings;
        settings.setMidiInputEnabled(1, true);
        settings.setMidiOutputEnabled(0, false);

        settings.setMidiInputEnabled(port, false);
        settings.setMidiOutputEnabled(port, true);

        // The lists are just as they were set before the refused calls.
        EXPECT_EQ(settings.getEnabledMidiInputs(), (std::vector<bool>{false, true}));
        EXPECT_EQ(settings.getEnabledMidiOutputs(), (std::vector<bool>{false}));
    }
}

// Covers copy construction, copy assignment and move construction. Only the assigned and the moved
// objects are checked.
TEST(RegistrySettingsCopyTest, CopiesAndMovesCarryValuesAndLists)
{
    RegistrySettings original;
    original.setDisplayHeight(321);
    original.setMidiOutputEnabled(2, true);

    RegistrySettings copy(original);
    RegistrySettings assigned;
    assigned = original;
    RegistrySettings moved(std::move(copy));

    for (const RegistrySettings* s : {&assigned, &moved})
    {
        EXPECT_EQ(s->getDisplayHeight(), 321);
        EXPECT_EQ(s->getEnabledMidiOutputs(), (std::vector<bool>{false, false, true}));
    }
    // The copy is independent of the original.
    assigned.setDisplayHeight(5);
    // Changing the assigned object leaves the original as it was.
    EXPECT_EQ(original.getDisplayHeight(), 321);
}
}  // namespace
}  // namespace RegistrySettingsTest
