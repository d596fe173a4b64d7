#pragma once

#include "backend/programs/ScreenState.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/Program.h"
#include "base/PelMidiMessage.h"
#include "base/Rect.h"
#include "base/SettingRows.h"
#include "base/Win32.h"
#include "base/XmlItem.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Fakes
{
// Text forms of the arguments a fake records, so that tests compare whole calls as one string.
inline std::string argText(bool value)
{
    return value ? "true" : "false";
}
inline std::string argText(int value)
{
    return std::to_string(value);
}
inline std::string argText(char value)
{
    return std::to_string(static_cast<int>(value));
}
inline std::string argText(const std::string& value)
{
    return "\"" + value + "\"";
}
inline std::string argText(HWND window)
{
    std::ostringstream text;
    text << "hwnd:" << std::hex << reinterpret_cast<uintptr_t>(window);
    return text.str();
}
// Key, SelectType, RelativeFixedValue, OnOffToggle, NoteToggle, SelectControlType.
inline std::string argText(const XmlItem& value)
{
    return value.toXmlString();
}
inline std::string argText(const Backend::MidiEngine::PelMidiMessage& message)
{
    return message.getEventName() + " " + argText(message.getD1()) + " " + argText(message.getD2()) + " ch " +
           argText(message.getChannel()) + " out " + argText(message.getOutput());
}
// A setting by its registry name; a number of no setting as the number.
inline std::string argText(Backend::Setting setting)
{
    const int number = static_cast<int>(setting);
    return Backend::isSetting(number) ? Backend::rowOf(setting).name : "setting " + std::to_string(number);
}
inline std::string argText(const WindowsLib::Rect& rect)
{
    return argText(rect.left) + "," + argText(rect.top) + "," + argText(rect.right) + "," +
           argText(rect.bottom);
}
inline std::string argText(const Backend::Bank& bank)
{
    return argText(bank.path);
}
inline std::string argText(const Backend::Program& program)
{
    return argText(program.name);
}
inline std::string argText(const Backend::ScreenState& state)
{
    const bool flags[] = {state.system,    state.help,          state.display, state.osc,    state.joystick,
                          state.midiInput, state.computerInput, state.control, state.output, state.layer,
                          state.cc,        state.zone};
    std::string text;
    for (bool flag : flags)
        text += flag ? '1' : '0';
    return text;
}
inline std::string argText(const Backend::MidiEngine::MidiInputPort& port)
{
    return argText(port.index) + ":" + port.name + (port.enabled ? ":on" : ":off");
}
inline std::string argText(const Backend::MidiEngine::MidiOutputPort& port)
{
    return argText(port.index) + ":" + port.name + (port.enabled ? ":on" : ":off");
}
template <typename T> std::string argText(const std::vector<T>& list)
{
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i)
        text += (i == 0 ? "" : ", ") + argText(list[i]);
    return text + "]";
}

// Calls in arrival order, each as "name(arg, arg)". Safe to record from several threads at once.
class CallLog
{
  public:
    template <typename... Args> void record(const std::string& name, const Args&... args)
    {
        std::string text = name + "(";
        const std::string parts[] = {std::string(), argText(args)...};
        for (size_t i = 1; i < sizeof...(Args) + 1; ++i)
            text += (i == 1 ? "" : ", ") + parts[i];
        text += ")";
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(std::move(text));
    }

    std::vector<std::string> getCalls() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }

    // The latest call, or an empty text before the first.
    std::string last() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls.empty() ? std::string() : calls.back();
    }

    // How often the operation of that name was called, whatever its arguments.
    size_t count(const std::string& name) const
    {
        const std::string prefix = name + "(";
        std::lock_guard<std::mutex> lock(mutex);
        size_t found = 0;
        for (const std::string& call : calls)
            found += call.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
        return found;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.clear();
    }

  private:
    mutable std::mutex mutex;
    std::vector<std::string> calls;
};

// Getters of parts that a fake cannot provide end the test run at once: a test reaching them is wrong.
[[noreturn]] inline void unavailable(const char* what)
{
    ADD_FAILURE() << what << " is not available from this fake";
    std::abort();
}
}  // namespace Fakes
