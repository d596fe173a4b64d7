#pragma once

#include "PipeReader.h"

#include <array>
#include <atomic>
#include <mmddk.h>

namespace PelMidiPort
{
// The driver's one MIDI input device: the state of the client that has it open in this process and the
// operations of midMessage. Only the client's threads call the operations; the reader thread shares the
// started flag and the time base with them.
class MidiInPort final : private PipeReader::Listener
{
  public:
    static const wchar_t* const PIPE_NAME;
    static const wchar_t* const DEVICE_NAME;
    static const DWORD QUEUE_CAPACITY = 100;

    MidiInPort();

    DWORD getDevCaps(MIDIINCAPSW* caps, DWORD_PTR size) const;
    DWORD open(DWORD_PTR* instanceWord, const MIDIOPENDESC* description, DWORD flags);
    DWORD close();
    DWORD addBuffer(MIDIHDR* header);
    DWORD start();
    DWORD stop();
    DWORD reset();

  private:
    void receive(DWORD message) override;
    void notify(UINT message, DWORD_PTR param1, DWORD_PTR param2) const;

    PipeReader reader;
    DWORD_PTR callback = 0;
    DWORD callbackType = 0;
    HDRVR device = nullptr;
    DWORD_PTR instance = 0;
    std::array<MIDIHDR*, QUEUE_CAPACITY> queue{};
    DWORD queued = 0;
    std::atomic<bool> started{false};
    std::atomic<DWORD> startTime{0};
};
}  // namespace PelMidiPort
