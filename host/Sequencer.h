#pragma once

#include "MidiInputPortEntry.h"
#include "MidiOutputPortEntry.h"
#include "MidiTimer.h"
#include "TickClock.h"
#include "VirtualPortPipe.h"
#include "WinmmMidiDevices.h"
#include "backend/protocol/MidiPlayer.h"
#include "base/CriticalSection.h"
#include "base/UniqueHandle.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace Backend
{
class PelIF;
}

// The host's MIDI player: the winmm ports, the virtual port's pipe and the tempo clock. Its clock thread
// plays a time slice on every tick of the internal timer or every MIDI clock byte of the tempo-source
// input; the winmm input callback posts the other input events to the backend thread.
class Sequencer final : public Backend::MidiEngine::MidiPlayer
{
  public:
    // Ports are numbered 0 to 127.
    static const size_t MAX_PORTS = 128;

    Sequencer();
    // With the devices a test supplies.
    explicit Sequencer(MidiDevices& midiDevices);
    ~Sequencer();
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    void playMidi(const Backend::MidiEngine::PelMidiMessage& message) override;
    void enableMidiInput(int port, bool enabled) override;
    void enableMidiOutput(int port, bool enabled) override;
    uint32_t getThreadId() override { return clockThreadId.load(); }
    void pulse() override;
    void setTempo(int bpm) override { tempo = bpm; }
    void setTempoSource(char source) override;
    char getTempoSource() override { return tempoSource.load(); }
    // The virtual port's messages of the slice leave in one write.
    void endTimeSlice() override { virtualPipe.flush(); }

    // The tempo source is not taken from here: the core sets it through setTempoSource.
    void open(Backend::PelIF& pelCore, const std::vector<bool>& enabledInputs,
              const std::vector<bool>& enabledOutputs, int bpm, signed char source);
    // Stops the timer and the clock thread and closes every port; a second call does nothing.
    void close();
    std::vector<Backend::MidiEngine::MidiInputPort> getMidiInputPorts() const;
    std::vector<Backend::MidiEngine::MidiOutputPort> getMidiOutputPorts() const;

    bool isTimerRunning() { return timer.isRunning(); }
    int32_t getPosition() const { return position.load(); }

    static void CALLBACK handleMidiIn(HMIDIIN handle, UINT message, DWORD_PTR instance, DWORD_PTR param1,
                                      DWORD_PTR param2);

  private:
    enum class PortKind
    {
        INPUTS,
        OUTPUTS
    };

    void loadPortList(PortKind which, const std::vector<bool>& enabled);
    void disableLoopbackInputs();
    void openInput(MidiInputPortEntry& entry);
    void openOutput(MidiOutputPortEntry& entry);
    void copyCallbackInputs();
    void receive(HMIDIIN handle, DWORD_PTR data);
    static DWORD WINAPI clockThread(LPVOID parameter);
    void runClock();
    void playSlice();

    Backend::PelIF* core = nullptr;
    WindowsLib::UniqueKernelHandle clockThreadHandle;
    std::atomic<uint32_t> clockThreadId{0};
    WindowsLib::UniqueKernelHandle tickEvent;
    WindowsLib::UniqueKernelHandle stopEvent;
    MidiTimer timer;
    int64_t countsPerSecond = 1;
    // Clock thread only.
    TickClock clock;
    std::atomic<int32_t> position{0};
    std::atomic<int> tempo{120};
    std::atomic<signed char> tempoSource{-1};
    // MIDI clock bytes of the tempo-source input not played yet: several may come between two wake-ups.
    std::atomic<uint32_t> midiClocks{0};
    std::vector<MidiInputPortEntry> inputs;
    CriticalSection inputLock;
    std::vector<MidiInputPortEntry> callbackInputs;
    std::vector<MidiOutputPortEntry> outputs;
    WinmmMidiDevices winmmDevices;
    MidiDevices& devices;
    VirtualPortPipe virtualPipe;
};
