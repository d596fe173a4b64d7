/*
 * Keeps the MIDI display's text and formats MIDI events into tab-separated lines, running on the
 * display-log thread driven by the message manager. appendText grows the text and halves it from
 * the front when it would reach TEXT_SIZE. showAllText and showNewText hand the listener the whole
 * text or only the unseen tail. shownCount marks how much of the text the listener already has.
 * Each event line starts with an optional running line number and the port name, followed by
 * channel, event name and data.
 */
#include "backend/display/DisplayLog.h"

#include "backend/display/DisplayListener.h"
#include "base/CppLib.h"
#include "base/MidiNames.h"
#include "base/PelMidiMessage.h"

namespace Backend::Display
{
using MidiEngine::MidiMessage;
using MidiEngine::PelMidiMessage;

const char* const DisplayLog::BANNER = "Pelkora 3.2\r\n";

namespace
{
const char TAB = '\t';
const char* const LINE_END = "\r\n";
const char* const UNKNOWN_PORT = "???";

// Song position and pitch bend: the two 7-bit halves as one unsigned number.
std::string fourteenBitText(char d1, char d2)
{
    // Example: d1 0 and d2 64 give 64 * 128 = 8192, the pitch-bend centre.
    return std::to_string(static_cast<uint32_t>(d2 * 128 + d1));
}
}  // namespace

DisplayLog::DisplayLog(PelIF* pel)
    : owner(pel)
    , messageManager(*this)
{
    // The text stays below TEXT_SIZE, so with this capacity appending never reallocates.
    text.reserve(TEXT_SIZE);
}

DisplayLog::~DisplayLog()
{
    // Ends the thread before the members its handler uses are destroyed.
    stop();
}

void DisplayLog::start()
{
    messageManager.start();
}

void DisplayLog::stop()
{
    messageManager.stop();
}

void DisplayLog::appendText(const std::string& piece)
{
    const int64_t pieceLength = static_cast<int64_t>(piece.size());
    // Example: text 20000 and piece 12000 make 32000, so 10000 are erased and 22000 remain
    // afterwards; a piece of 15000 or more could still overflow after halving.
    if (pieceLength >= MAX_APPEND)
    {
        return;
    }
    const int64_t length = static_cast<int64_t>(text.size());
    if (length + pieceLength >= TEXT_SIZE)
    {
        // Keep the newer half; what the listener has not seen of it is given up, not sent later.
        text.erase(0, static_cast<size_t>(length / 2));
        // The listener's view now differs from the kept text until the next showAllText; the next
        // showNewText sends only what is appended below.
        shownCount = static_cast<int32_t>(text.size());
    }
    text += piece;
}

void DisplayLog::appendMidiEvent(const PelMidiMessage& message, bool output)
{
    const std::string line = makeEventLine(message, output);
    // Lines are kept even with no listener set and appear at the next showAllText or showNewText.
    if (!line.empty())
    {
        appendText(line);
    }
}

void DisplayLog::showAllText()
{
    if (listener == nullptr)
    {
        return;
    }
    // setText replaces what the listener shows, which brings it back in line after a halving.
    listener->setText(text.c_str());
    shownCount = static_cast<int32_t>(text.size());
}

void DisplayLog::showNewText()
{
    if (listener == nullptr || shownCount >= static_cast<int32_t>(text.size()))
    {
        return;
    }
    // The listener gets a pointer into the text from shownCount on, so only the unseen tail, valid
    // only during the call.
    listener->appendText(text.c_str() + shownCount);
    shownCount = static_cast<int32_t>(text.size());
}

std::string DisplayLog::makeEventLine(const PelMidiMessage& message, bool output)
{
    std::string prefix;
    if (lineNumbers)
    {
        // Counted even when the line turns out to be "-".
        prefix = CppLib::intToString(lineCounter) + "  ";
        ++lineCounter;
    }
    // Output lines begin with the port name, input lines with "> " and the port name.
    prefix += output ? outputPortName(message.getOutput()) : "> " + inputPortName(message.getInput());

    const char d1 = message.getD1();
    const char d2 = message.getD2();
    const std::string head =
        prefix + TAB + CppLib::intToString(message.getChannel() + 1) + TAB + message.getEventName() + TAB;
    // System messages have no channel: the empty column keeps the event name aligned with the
    // channel lines' event name.
    const std::string systemHead = prefix + TAB + TAB + message.getEventName();
    const std::string data1 = CppLib::intToString(d1);
    const std::string data2 = CppLib::intToString(d2);

    switch (message.getStatus())
    {
    case MidiMessage::NOTE_OFF:
    case MidiMessage::NOTE_ON:
        return head + data1 + " (" + noteToString(static_cast<unsigned char>(d1), true) + ")" + TAB + data2 +
               LINE_END;
    case MidiMessage::KEY_PRESSURE:
        return head + data1 + TAB + data2 + LINE_END;
    case MidiMessage::CONTROLLER_CHANGE:
        return head + data1 + " (" + getControllerName(static_cast<unsigned char>(d1)) + ")" + TAB + data2 +
               LINE_END;
    case MidiMessage::PROGRAM_CHANGE:
        return head + data1 + " (" + getGmProgramName(static_cast<unsigned char>(d1)) + ")" + LINE_END;
    case MidiMessage::CHANNEL_PRESSURE:
        return head + data1 + LINE_END;
    case MidiMessage::PITCH_BEND:
        return head + fourteenBitText(d1, d2) + LINE_END;
    case MidiMessage::SYSTEM_EXCLUSIVE:
        // System exclusive shows the channel and event name but no data.
        return prefix + TAB + CppLib::intToString(message.getChannel() + 1) + TAB + message.getEventName() +
               LINE_END;
    case MidiMessage::SONG_POSITION:
        return systemHead + TAB + fourteenBitText(d1, d2) + LINE_END;
    case MidiMessage::SONG_SELECT:
    case MidiMessage::UNOFFICIAL_BUS_SELECT:
        return systemHead + TAB + data1 + LINE_END;
    case MidiMessage::TUNE_REQUEST:
    case MidiMessage::END_OF_SYSEX:
    case MidiMessage::TIMING_TICK:
    case MidiMessage::START_SONG:
    case MidiMessage::CONTINUE_SONG:
    case MidiMessage::STOP_SONG:
    case MidiMessage::ACTIVE_SENSING:
    case MidiMessage::SYSTEM_RESET:
        return systemHead + LINE_END;
    default:
        // Unlisted statuses give a bare dash line without the port prefix.
        return std::string("-") + LINE_END;
    }
}

std::string DisplayLog::inputPortName(char port) const
{
    if (port < 0 || static_cast<size_t>(port) >= inputPorts.size())
    {
        return UNKNOWN_PORT;
    }
    return inputPorts[static_cast<size_t>(port)].getName();
}

std::string DisplayLog::outputPortName(char port) const
{
    if (port < 0 || static_cast<size_t>(port) >= outputPorts.size())
    {
        return UNKNOWN_PORT;
    }
    return outputPorts[static_cast<size_t>(port)].getName();
}

}  // namespace Backend::Display
