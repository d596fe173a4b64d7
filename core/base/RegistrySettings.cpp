/*
 * Keeps every setting row in memory as a RegistryValue of one record holding a number, a text and
 * a rectangle, which the constructor fills from each row's defaults. loadFromRegistry opens or
 * creates the caller's key under HKEY_CURRENT_USER. It reads each row's bytes by kind and loads
 * them without marking them changed, then rebuilds the two port-enable lists from their texts.
 * saveToRegistry first turns those lists back into texts through setText, which marks them
 * changed. It then writes each changed row in its kind's form and clears the mark. Numbers travel
 * as four little-endian bytes, rectangles as sixteen.
 */
#include "base/RegistrySettings.h"

#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <cstring>

namespace Backend
{
namespace
{
// Texts longer than this, terminator included, are not loaded.
constexpr DWORD TEXT_BUFFER_SIZE = 1000;
// Four 32-bit edges, the same size the Rect header asserts; a rectangle row's query asks for
// exactly this many bytes.
constexpr DWORD RECT_SIZE = 16;

WindowsLib::UniqueRegKey openKey(const std::string& subKey)
{
    HKEY key = nullptr;
    // Creating opens the key when it already exists, so a first run gets an empty key and loading
    // keeps every default.
    if (RegCreateKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return WindowsLib::UniqueRegKey();
    return WindowsLib::UniqueRegKey(key);
}

// The type is not checked: whatever bytes fit the buffer are taken. Shorter data leave the rest zero.
bool queryBytes(HKEY key, const std::string& name, unsigned char* buffer, DWORD size, DWORD& read)
{
    std::memset(buffer, 0, size);
    // read goes in as the buffer's size and comes back as the bytes stored; a value larger than
    // the buffer fails the query, so its row is skipped.
    read = size;
    return RegQueryValueExA(key, name.c_str(), nullptr, nullptr, buffer, &read) == ERROR_SUCCESS;
}

int32_t fromLittleEndian(const unsigned char* bytes)
{
    // Assembles the bytes lowest first, whatever the host's byte order: FF FF FF FF gives
    // 0xFFFFFFFF, which casts to -1.
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                           static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return static_cast<int32_t>(value);
}

void toLittleEndian(int32_t value, unsigned char* bytes)
{
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
}

void writeBytes(HKEY key, const std::string& name, DWORD type, const void* data, DWORD size)
{
    RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
}
}  // namespace

RegistrySettings::RegistrySettings()
{
    values.reserve(SETTING_COUNT);
    for (const SettingRow& row : SETTING_ROWS)
    {
        // Only the rectangle row spreads its default over all four edges, giving (-1,-1,-1,-1) for
        // the window position; every other row gets a zero rectangle.
        const int32_t side = row.kind == SettingRow::RECTANGLE ? row.defaultValue : 0;
        values.emplace_back(row.name, Stored{row.defaultValue, row.defaultText, {side, side, side, side}});
    }
}

void RegistrySettings::setValue(Setting setting, int value)
{
    // Copies the whole record and sets it back with one field changed; a flag row given 5 stores
    // 1.
    Stored stored = values[index(setting)].get();
    stored.number = rowOf(setting).kind == SettingRow::FLAG ? (value != 0 ? 1 : 0) : value;
    values[index(setting)].set(std::move(stored));
}

void RegistrySettings::setText(Setting setting, std::string text)
{
    Stored stored = values[index(setting)].get();
    stored.text = std::move(text);
    values[index(setting)].set(std::move(stored));
}

void RegistrySettings::setLastWindowPosition(const WindowsLib::Rect& position)
{
    Stored stored = values[index(Setting::LAST_WINDOW_POSITION)].get();
    stored.rectangle = position;
    values[index(Setting::LAST_WINDOW_POSITION)].set(std::move(stored));
}

void RegistrySettings::loadFromRegistry(const std::string& subKey)
{
    const WindowsLib::UniqueRegKey key = openKey(subKey);
    if (!key)
        return;
    for (const SettingRow& row : SETTING_ROWS)
    {
        RegistryValue<Stored>& setting = values[index(row.setting)];
        Stored loaded = setting.get();
        // One buffer sized for text serves every kind; size limits how much of it a query may
        // fill.
        unsigned char bytes[TEXT_BUFFER_SIZE];
        DWORD read = 0;
        // A flag or number asks for four bytes, so a longer stored value fails the query and keeps
        // its current value.
        const DWORD size = row.kind == SettingRow::TEXT        ? TEXT_BUFFER_SIZE
                           : row.kind == SettingRow::RECTANGLE ? RECT_SIZE
                                                               : 4;
        if (!queryBytes(key.get(), row.name, bytes, size, read))
            continue;
        switch (row.kind)
        {
        case SettingRow::FLAG:
            loaded.number = fromLittleEndian(bytes) != 0 ? 1 : 0;
            break;
        case SettingRow::NUMBER:
            loaded.number = fromLittleEndian(bytes);
            break;
        case SettingRow::TEXT: {
            const char* text = reinterpret_cast<const char*>(bytes);
            // strnlen stops at the first terminator within the bytes read, so a stored string
            // without one still ends at read.
            loaded.text = std::string(text, strnlen(text, read));
            break;
        }
        case SettingRow::RECTANGLE:
            loaded.rectangle = WindowsLib::Rect(fromLittleEndian(bytes), fromLittleEndian(bytes + 4),
                                                fromLittleEndian(bytes + 8), fromLittleEndian(bytes + 12));
            break;
        }
        // load rather than set, so a value just read is not written back at the next save unless
        // something sets it again.
        setting.load(std::move(loaded));
    }
    // These texts are the ones just loaded, or the empty defaults when the values were missing.
    enabledMidiInputs = getBoolVectorFromString(getText(Setting::ENABLED_MIDI_INPUTS));
    enabledMidiOutputs = getBoolVectorFromString(getText(Setting::ENABLED_MIDI_OUTPUTS));
}

void RegistrySettings::saveToRegistry(const std::string& subKey)
{
    const WindowsLib::UniqueRegKey key = openKey(subKey);
    if (!key)
        return;
    // The lists are kept in memory and written at every save.
    setText(Setting::ENABLED_MIDI_INPUTS, getStringFromBoolVector(enabledMidiInputs));
    setText(Setting::ENABLED_MIDI_OUTPUTS, getStringFromBoolVector(enabledMidiOutputs));
    for (const SettingRow& row : SETTING_ROWS)
    {
        RegistryValue<Stored>& setting = values[index(row.setting)];
        // "ProgDir" belongs to the installer.
        if (!setting.isChanged() || row.setting == Setting::PROG_DIR)
            continue;
        const Stored& value = setting.get();
        // Sixteen bytes hold a rectangle; a flag or number uses the first four.
        unsigned char bytes[RECT_SIZE];
        switch (row.kind)
        {
        case SettingRow::FLAG:
        case SettingRow::NUMBER:
            toLittleEndian(value.number, bytes);
            writeBytes(key.get(), row.name, REG_DWORD, bytes, 4);
            break;
        case SettingRow::TEXT:
            // The length counts the terminator, so "abc" is written as four bytes.
            writeBytes(key.get(), row.name, REG_SZ, value.text.c_str(),
                       static_cast<DWORD>(value.text.size() + 1));
            break;
        case SettingRow::RECTANGLE:
            toLittleEndian(value.rectangle.left, bytes);
            toLittleEndian(value.rectangle.top, bytes + 4);
            toLittleEndian(value.rectangle.right, bytes + 8);
            toLittleEndian(value.rectangle.bottom, bytes + 12);
            writeBytes(key.get(), row.name, REG_BINARY, bytes, RECT_SIZE);
            break;
        }
        // A failed write is not retried: the next run simply loads the old value.
        setting.clearChanged();
    }
}

void RegistrySettings::setMidiInputEnabled(int port, bool enabled)
{
    setEnabled(enabledMidiInputs, port, enabled);
}

void RegistrySettings::setMidiOutputEnabled(int port, bool enabled)
{
    setEnabled(enabledMidiOutputs, port, enabled);
}

void RegistrySettings::setEnabled(std::vector<bool>& list, int port, bool enabled)
{
    if (port < 0 || port >= MAX_PORTS)
        return;
    // Entries added between the old end and port start off: enabling port 3 on an empty list gives
    // off, off, off, on.
    list.resize(static_cast<size_t>(port) + 1, false);
    list[static_cast<size_t>(port)] = enabled;
}

std::vector<bool> RegistrySettings::getBoolVectorFromString(const std::string& text)
{
    std::vector<bool> list;
    list.reserve(text.size());
    for (char c : text)
        list.push_back(c == 'Y' || c == 'y');
    return list;
}

std::string RegistrySettings::getStringFromBoolVector(const std::vector<bool>& list)
{
    std::string text;
    text.reserve(list.size());
    // Writes capitals only, so a loaded lowercase y comes back as Y at the next save.
    for (bool enabled : list)
        text += enabled ? 'Y' : 'N';
    return text;
}
}  // namespace Backend
