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
constexpr DWORD RECT_SIZE = 16;

WindowsLib::UniqueRegKey openKey(const std::string& subKey)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return WindowsLib::UniqueRegKey();
    return WindowsLib::UniqueRegKey(key);
}

// The type is not checked: whatever bytes fit the buffer are taken. Shorter data leave the rest zero.
bool queryBytes(HKEY key, const std::string& name, unsigned char* buffer, DWORD size, DWORD& read)
{
    std::memset(buffer, 0, size);
    read = size;
    return RegQueryValueExA(key, name.c_str(), nullptr, nullptr, buffer, &read) == ERROR_SUCCESS;
}

int32_t fromLittleEndian(const unsigned char* bytes)
{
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

void loadValue(HKEY key, RegistryValue<bool>& setting)
{
    unsigned char bytes[4];
    DWORD read = 0;
    if (queryBytes(key, setting.getName(), bytes, sizeof bytes, read))
        setting.load(fromLittleEndian(bytes) != 0);
}

void loadValue(HKEY key, RegistryValue<int32_t>& setting)
{
    unsigned char bytes[4];
    DWORD read = 0;
    if (queryBytes(key, setting.getName(), bytes, sizeof bytes, read))
        setting.load(fromLittleEndian(bytes));
}

void loadValue(HKEY key, RegistryValue<std::string>& setting)
{
    unsigned char bytes[TEXT_BUFFER_SIZE];
    DWORD read = 0;
    if (!queryBytes(key, setting.getName(), bytes, sizeof bytes, read))
        return;
    const char* text = reinterpret_cast<const char*>(bytes);
    setting.load(std::string(text, strnlen(text, read)));
}

void loadValue(HKEY key, RegistryValue<WindowsLib::Rect>& setting)
{
    unsigned char bytes[RECT_SIZE];
    DWORD read = 0;
    if (queryBytes(key, setting.getName(), bytes, sizeof bytes, read))
        setting.load(WindowsLib::Rect(fromLittleEndian(bytes), fromLittleEndian(bytes + 4),
                                      fromLittleEndian(bytes + 8), fromLittleEndian(bytes + 12)));
}

void writeBytes(HKEY key, const std::string& name, DWORD type, const void* data, DWORD size)
{
    RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
}

void writeDword(HKEY key, const std::string& name, int32_t value)
{
    unsigned char bytes[4];
    toLittleEndian(value, bytes);
    writeBytes(key, name, REG_DWORD, bytes, sizeof bytes);
}

void writeValue(HKEY key, const RegistryValue<bool>& setting)
{
    writeDword(key, setting.getName(), setting.get() ? 1 : 0);
}

void writeValue(HKEY key, const RegistryValue<int32_t>& setting)
{
    writeDword(key, setting.getName(), setting.get());
}

void writeValue(HKEY key, const RegistryValue<std::string>& setting)
{
    const std::string& text = setting.get();
    writeBytes(key, setting.getName(), REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

void writeValue(HKEY key, const RegistryValue<WindowsLib::Rect>& setting)
{
    const WindowsLib::Rect& rect = setting.get();
    unsigned char bytes[RECT_SIZE];
    toLittleEndian(rect.left, bytes);
    toLittleEndian(rect.top, bytes + 4);
    toLittleEndian(rect.right, bytes + 8);
    toLittleEndian(rect.bottom, bytes + 12);
    writeBytes(key, setting.getName(), REG_BINARY, bytes, sizeof bytes);
}
}  // namespace

RegistrySettings::RegistrySettings()
    : progDir("ProgDir", "")
    , defaultBank("DefaultBank", "")
    , globalKeyboard("GlobalKeyboard", false)
    , midiThru("MidiThru", true)
    , retroRecordEnabled("RetroRecordEnabled", true)
    , retroRecordBufferSize("MaxMidiBufferFileSize", 100000)
    , midiBufferDir("MidiBufferDir", "")
    , largeDisplayFont("LargeDisplayFont", false)
    , mouseSensitivity("MouseSensitivity", 1)
    , dockToBottomEdge("DockToBottomEdge", false)
    , displayMidiInputEvents("DisplayMidiInputEvents", false)
    , displayMidiOutputEvents("DisplayMidiOutputEvents", true)
    , displayNumbers("DisplayNumbers", false)
    , displayHeight("DisplayHeight", 200)
    , lastWindowPosition("LastWindowPosition", WindowsLib::Rect(-1, -1, -1, -1))
    , enabledMidiInputsText("EnabledMidiInputs", "")
    , enabledMidiOutputsText("EnabledMidiOutputs", "")
    , alwaysOnTop("AlwaysOnTop", false)
    , useSkinBorder("UseSkinBorder", true)
    , defaultMidiOutput("DefaultMidiOutput", -1)
    , tamselVelocity("TamselVelocity", 100)
    , tamselChannel("TamselChannel", 0)
    , tamselStackNotes("TamselStackNotes", true)
    , clickZoneChannelTranspose("ClickZoneChannelTranspose", false)
{
}

template <typename F> void RegistrySettings::forEachWritableValue(F&& f)
{
    f(defaultBank);
    f(globalKeyboard);
    f(midiThru);
    f(retroRecordEnabled);
    f(retroRecordBufferSize);
    f(midiBufferDir);
    f(largeDisplayFont);
    f(mouseSensitivity);
    f(dockToBottomEdge);
    f(displayMidiInputEvents);
    f(displayMidiOutputEvents);
    f(displayNumbers);
    f(displayHeight);
    f(lastWindowPosition);
    f(enabledMidiInputsText);
    f(enabledMidiOutputsText);
    f(alwaysOnTop);
    f(useSkinBorder);
    f(defaultMidiOutput);
    f(tamselVelocity);
    f(tamselChannel);
    f(tamselStackNotes);
    f(clickZoneChannelTranspose);
}

void RegistrySettings::loadFromRegistry(const std::string& subKey)
{
    const WindowsLib::UniqueRegKey key = openKey(subKey);
    if (!key)
        return;
    loadValue(key.get(), progDir);
    forEachWritableValue([&key](auto& setting) { loadValue(key.get(), setting); });
    enabledMidiInputs = getBoolVectorFromString(enabledMidiInputsText.get());
    enabledMidiOutputs = getBoolVectorFromString(enabledMidiOutputsText.get());
}

void RegistrySettings::saveToRegistry(const std::string& subKey)
{
    const WindowsLib::UniqueRegKey key = openKey(subKey);
    if (!key)
        return;
    // The lists are kept in memory and written at every save.
    enabledMidiInputsText.set(getStringFromBoolVector(enabledMidiInputs));
    enabledMidiOutputsText.set(getStringFromBoolVector(enabledMidiOutputs));
    forEachWritableValue([&key](auto& setting) {
        if (!setting.isChanged())
            return;
        // A failed write is not retried: the next run simply loads the old value.
        writeValue(key.get(), setting);
        setting.clearChanged();
    });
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
    for (bool enabled : list)
        text += enabled ? 'Y' : 'N';
    return text;
}
}  // namespace Backend
