#pragma once

#include "backend/display/DisplayMessageManager.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/MidiOutputPort.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Backend
{
class PelIF;

namespace MidiEngine
{
class PelMidiMessage;
}

namespace Display
{
class DisplayListener;

// The text of the MIDI display, kept on a thread of its own so that no other thread waits for formatting.
// Everything below start/stop runs on that thread (or, before start, on the one thread that owns the log).
class DisplayLog
{
  public:
    // The text never reaches this many characters.
    static const int32_t TEXT_SIZE = 30000;
    // Pieces of this length or more are dropped: with the halving this keeps the text below TEXT_SIZE.
    static const int32_t MAX_APPEND = 15000;
    static const char* const BANNER;

    explicit DisplayLog(PelIF* pel);
    // Stops a thread that still runs, so it never outlives the log.
    ~DisplayLog();

    DisplayLog(const DisplayLog&) = delete;
    DisplayLog& operator=(const DisplayLog&) = delete;

    // Returns once the thread's queue exists. A log runs once.
    void start();
    // Handles every earlier post, then ends the thread and waits for it.
    void stop();
    DisplayMessageManager& getMessageManager() { return messageManager; }

    // Before start only; afterwards the flags change through messages.
    void setLineNumbers(bool on) { lineNumbers = on; }
    void setInputEvents(bool on) { inputEvents = on; }
    void setOutputEvents(bool on) { outputEvents = on; }
    bool getLineNumbers() const { return lineNumbers; }
    bool getInputEvents() const { return inputEvents; }
    bool getOutputEvents() const { return outputEvents; }

    void appendText(const std::string& piece);
    void appendMidiEvent(const MidiEngine::PelMidiMessage& message, bool output);
    void showAllText();
    void showNewText();
    void setListener(DisplayListener* displayListener) { listener = displayListener; }
    void setMidiInputPorts(const std::vector<MidiEngine::MidiInputPort>& ports) { inputPorts = ports; }
    void setMidiOutputPorts(const std::vector<MidiEngine::MidiOutputPort>& ports) { outputPorts = ports; }

  private:
    std::string makeEventLine(const MidiEngine::PelMidiMessage& message, bool output);
    std::string inputPortName(char port) const;
    std::string outputPortName(char port) const;

    PelIF* owner;
    DisplayListener* listener = nullptr;
    std::string text;
    // Leading characters of the text the listener already has.
    int32_t shownCount = 0;
    int32_t lineCounter = 1;
    bool lineNumbers = false;
    bool inputEvents = false;
    bool outputEvents = true;
    DisplayMessageManager messageManager;
    std::vector<MidiEngine::MidiInputPort> inputPorts;
    std::vector<MidiEngine::MidiOutputPort> outputPorts;
};

}  // namespace Display
}  // namespace Backend
