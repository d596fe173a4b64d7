/*
 * Opens the winmm MIDI ports named in the port-list files and keeps them as entries that the core
 * enables or disables by index. A high-priority clock thread plays the core's time slices. It
 * wakes on tickEvent, which the internal MidiTimer, pulse, or each MIDI clock byte of the
 * tempo-source input sets, and it asks TickClock which ticks the slice covers. Input arrives on
 * winmm's callback thread. That thread finds the port in callbackInputs, a copy of inputs guarded
 * by inputLock and refreshed after each change to inputs. close stops the timer and the thread
 * before it closes any port.
 */
#include "Sequencer.h"

#include "PortListFile.h"
#include "backend/engine/MidiEngine.h"
#include "base/PelIF.h"
#include "base/PelMidiMessage.h"
#include "base/PelUtils.h"
#include "pel/PelMessageManager.h"

#include <mutex>

using Backend::MidiEngine::MidiInputPort;
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::MidiOutputPort;
using Backend::MidiEngine::PelMidiMessage;

namespace
{
const unsigned char MIDI_CLOCK = 0xF8;
const unsigned char ACTIVE_SENSING = 0xFE;
// Outputs whose input of the same name plays back what is sent to them.
const char* const LOOPBACK_NAMES[] = {"MIDI Yoke", "Internal MIDI"};

// TickClock raises a frequency of 0 to 1.
int64_t counterFrequency()
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

int64_t counterNow()
{
    LARGE_INTEGER count{};
    QueryPerformanceCounter(&count);
    return count.QuadPart;
}

// Ports past the end of the list count as enabled: with two flags, port 5 is enabled, and an empty
// list enables every port.
bool isEnabled(const std::vector<bool>& enabled, size_t port)
{
    return port >= enabled.size() || enabled[port];
}
}  // namespace

Sequencer::Sequencer()
    : Sequencer(winmmDevices)
{
}

// Both events are auto-reset, so each wait consumes the signal. clock can use countsPerSecond
// because countsPerSecond is declared, and so initialised, before it.
Sequencer::Sequencer(MidiDevices& midiDevices)
    : tickEvent(CreateEventA(nullptr, FALSE, FALSE, nullptr))
    , stopEvent(CreateEventA(nullptr, FALSE, FALSE, nullptr))
    , timer(tickEvent.get())
    , countsPerSecond(counterFrequency())
    , clock(countsPerSecond, Backend::MidiEngine::MidiEngine::milliseconds2Ppq(0.0, 120))
    , devices(midiDevices)
{
}

Sequencer::~Sequencer()
{
    close();
}

// The order matters: both lists load, loopback inputs are disabled before anything opens, enabled
// entries whose device exists are opened, and only then is the callback's copy taken.
void Sequencer::open(Backend::PelIF& pelCore, const std::vector<bool>& enabledInputs,
                     const std::vector<bool>& enabledOutputs, int bpm, signed char source)
{
    core = &pelCore;
    tempo = bpm;
    // Before the inputs open: a clock byte from the source input counts from the first one, not only once
    // the core has announced the source again.
    tempoSource = source;
    loadPortList(PortKind::INPUTS, enabledInputs);
    loadPortList(PortKind::OUTPUTS, enabledOutputs);
    disableLoopbackInputs();
    for (MidiInputPortEntry& entry : inputs)
    {
        if (entry.enabled && entry.exists)
            openInput(entry);
    }
    for (MidiOutputPortEntry& entry : outputs)
    {
        if (entry.enabled && entry.exists)
            openOutput(entry);
    }
    // Until this copy is taken, messages from the newly opened inputs match no entry and are
    // dropped.
    copyCallbackInputs();

    DWORD id = 0;
    // The thread starts suspended so that clockThreadId and the priority are set before it plays
    // its first slice; playMidi compares against that id.
    clockThreadHandle.reset(CreateThread(nullptr, 0, &Sequencer::clockThread, this, CREATE_SUSPENDED, &id));
    if (clockThreadHandle)
    {
        clockThreadId = id;
        SetThreadPriority(clockThreadHandle.get(), THREAD_PRIORITY_HIGHEST);
        ResumeThread(clockThreadHandle.get());
    }
    // With a tempo source of 0 or above, the timer stays off and only clock bytes or pulse wake
    // the thread.
    if (source < 0)
        timer.start();
}

void Sequencer::close()
{
    // The timer stops first, and the thread is joined before any port closes, so no slice sends to
    // a closed output.
    timer.stop();
    if (clockThreadHandle)
    {
        SetEvent(stopEvent.get());
        WaitForSingleObject(clockThreadHandle.get(), INFINITE);
        clockThreadHandle.reset();
        // The id may be given to another thread now, whose messages must not wait for a slice's end.
        clockThreadId = 0;
    }
    for (MidiInputPortEntry& entry : inputs)
        entry.close(devices);
    // The callback's copy is taken from the closed entries.
    copyCallbackInputs();
    for (MidiOutputPortEntry& entry : outputs)
        entry.close(devices);
}

std::vector<MidiInputPort> Sequencer::getMidiInputPorts() const
{
    return std::vector<MidiInputPort>(inputs.begin(), inputs.end());
}

std::vector<MidiOutputPort> Sequencer::getMidiOutputPorts() const
{
    return std::vector<MidiOutputPort>(outputs.begin(), outputs.end());
}

// Inputs are numbered 0 upward in list order. Outputs put the virtual port at 0 and the file's
// items at 1 upward, so the file gets at most MAX_PORTS - 1. With three items, outputs hold
// indexes 0 to 3. An entry exists when load found a device id of 0 or more.
void Sequencer::loadPortList(PortKind which, const std::vector<bool>& enabled)
{
    const bool forInputs = which == PortKind::INPUTS;
    const std::string path = Backend::PelUtils::getPelAppDataDir() + "\\" +
                             (forInputs ? PortListFile::INPUTS_FILE_NAME : PortListFile::OUTPUTS_FILE_NAME);
    // The program's own virtual port is never one of its inputs; output 0 is the virtual port.
    const std::vector<PortListFile::Item> items =
        forInputs ? PortListFile::load(path, devices.getInputNames(), Backend::PelUtils::getPelPortName(),
                                       MAX_PORTS)
                  : PortListFile::load(path, devices.getOutputNames(), std::string(), MAX_PORTS - 1);
    if (forInputs)
    {
        inputs.clear();
        for (size_t i = 0; i < items.size(); ++i)
        {
            MidiInputPortEntry entry;
            entry.index = static_cast<char>(i);
            entry.name = items[i].name;
            entry.enabled = isEnabled(enabled, i);
            entry.exists = items[i].deviceId >= 0;
            entry.deviceId = items[i].deviceId;
            inputs.push_back(entry);
        }
        return;
    }
    outputs.clear();
    MidiOutputPortEntry virtualPort;
    virtualPort.index = 0;
    virtualPort.name = Backend::PelUtils::getPelPortName();
    virtualPort.enabled = isEnabled(enabled, 0);
    virtualPort.exists = devices.virtualPortExists();
    virtualPort.isVirtual = true;
    outputs.push_back(virtualPort);
    for (size_t i = 0; i < items.size(); ++i)
    {
        MidiOutputPortEntry entry;
        entry.index = static_cast<char>(i + 1);
        entry.name = items[i].name;
        entry.enabled = isEnabled(enabled, i + 1);
        entry.exists = items[i].deviceId >= 0;
        entry.deviceId = items[i].deviceId;
        outputs.push_back(entry);
    }
}

// An enabled output whose name contains one of LOOPBACK_NAMES disables the first input of exactly
// the same name, so what is sent there is not read back as input.
void Sequencer::disableLoopbackInputs()
{
    for (const MidiOutputPortEntry& output : outputs)
    {
        bool loopback = false;
        for (const char* name : LOOPBACK_NAMES)
            loopback = loopback || output.name.find(name) != std::string::npos;
        if (!output.enabled || !loopback)
            continue;
        for (MidiInputPortEntry& input : inputs)
        {
            if (input.name == output.name)
            {
                input.close(devices);
                input.enabled = false;
                break;
            }
        }
    }
}

void Sequencer::openInput(MidiInputPortEntry& entry)
{
    // this travels as the callback's instance; handleMidiIn casts it back.
    entry.open(devices, reinterpret_cast<DWORD_PTR>(&Sequencer::handleMidiIn),
               reinterpret_cast<DWORD_PTR>(this));
    // A failed open is reported only once a core is set.
    if (entry.openFailed != 0 && core != nullptr)
        core->appendDisplayText("Couldn't open input " + entry.name + ".\r\n");
}

void Sequencer::openOutput(MidiOutputPortEntry& entry)
{
    entry.open(devices, virtualPipe);
    if (entry.openFailed != 0 && core != nullptr)
        core->appendDisplayText("Couldn't open output " + entry.name + ".\r\n");
}

// The callback thread reads callbackInputs under inputLock and never reads inputs, so changes to
// inputs made elsewhere don't race with its lookup.
void Sequencer::copyCallbackInputs()
{
    std::lock_guard<CriticalSection> guard(inputLock);
    callbackInputs = inputs;
}

// An out-of-range port is ignored. A port already in the asked state is left alone, but the port
// list is still posted and the copy refreshed.
void Sequencer::enableMidiInput(int port, bool enabled)
{
    if (port < 0 || static_cast<size_t>(port) >= inputs.size())
        return;
    MidiInputPortEntry& entry = inputs[port];
    if (entry.enabled != enabled)
    {
        entry.enabled = enabled;
        if (enabled)
            openInput(entry);
        else
            entry.close(devices);
    }
    if (core != nullptr)
        core->getPelMessageManager().postSetMidiInputPorts(getMidiInputPorts());
    copyCallbackInputs();
}

void Sequencer::enableMidiOutput(int port, bool enabled)
{
    if (port < 0 || static_cast<size_t>(port) >= outputs.size())
        return;
    MidiOutputPortEntry& entry = outputs[port];
    if (entry.enabled != enabled)
    {
        entry.enabled = enabled;
        if (enabled)
            openOutput(entry);
        else
            entry.close(devices);
    }
    if (core != nullptr)
        core->getPelMessageManager().postSetMidiOutputPorts(getMidiOutputPorts());
}

void Sequencer::playMidi(const PelMidiMessage& message)
{
    // The output byte is read as signed, so 0x80 to 0xFF become negative and are dropped: 0xFF
    // gives -1. A port past the list is dropped too.
    const int port = static_cast<signed char>(message.getOutput());
    if (port < 0 || static_cast<size_t>(port) >= outputs.size())
        return;
    // Inside a slice the engine ends with endTimeSlice; anywhere else (a reset on another thread) nothing
    // would, so the message goes at once.
    const bool inSlice = GetCurrentThreadId() == clockThreadId.load();
    outputs[port].send(devices, message.getMidiOutShortMsg(), inSlice);
}

// Wakes the clock thread for one slice outside the timer.
void Sequencer::pulse()
{
    SetEvent(tickEvent.get());
}

// A negative source selects the internal clock and starts the timer. A port number stops the
// timer, so that input's clock bytes drive the position.
void Sequencer::setTempoSource(char source)
{
    tempoSource = static_cast<signed char>(source);
    if (source < 0)
        timer.start();
    else
        timer.stop();
}

void CALLBACK Sequencer::handleMidiIn(HMIDIIN handle, UINT message, DWORD_PTR instance, DWORD_PTR param1,
                                      DWORD_PTR /*param2*/)
{
    // Only short messages (MIM_DATA) are handled; an instance of 0 carries no Sequencer.
    if (instance == 0 || message != MIM_DATA)
        return;
    reinterpret_cast<Sequencer*>(instance)->receive(handle, param1);
}

// Maps the winmm handle to the port index; a handle found in no entry drops the message.
void Sequencer::receive(HMIDIIN handle, DWORD_PTR data)
{
    int port = -1;
    {
        std::lock_guard<CriticalSection> guard(inputLock);
        for (const MidiInputPortEntry& entry : callbackInputs)
        {
            if (entry.handle == handle)
            {
                port = static_cast<signed char>(entry.index);
                break;
            }
        }
    }
    if (port < 0)
        return;
    // The low byte is the status and the next two are data: 0x00403C90 gives status 0x90, data
    // 0x3C and 0x40, and channel 0.
    const auto status = static_cast<unsigned char>(data & 0xFF);
    // Clock bytes from any other input are not counted; they go on to be posted like other events.
    if (status == MIDI_CLOCK && port == tempoSource.load())
    {
        // The count rises before the event is set, so the woken thread's exchange sees it. Several
        // bytes that come before the thread runs add up.
        ++midiClocks;
        SetEvent(tickEvent.get());
        return;
    }
    if (status == ACTIVE_SENSING || core == nullptr)
        return;
    const PelMidiMessage event(static_cast<MidiMessage::MessageType>(status),
                               static_cast<char>((data >> 8) & 0xFF), static_cast<char>((data >> 16) & 0xFF),
                               static_cast<char>(status & 0x0F), PelMidiMessage::DEFAULT_OUTPUT,
                               PelMidiMessage::DEFAULT_ZONE, static_cast<char>(port), -1);
    // winmm's callback must not wait: an event that finds the backend's queue full is dropped.
    core->getPelMessageManager().tryPostProcessMidiInputEvent(event);
}

// Thread entry; parameter is the Sequencer that open passed.
DWORD WINAPI Sequencer::clockThread(LPVOID parameter)
{
    static_cast<Sequencer*>(parameter)->runClock();
    return 0;
}

void Sequencer::runClock()
{
    // The first internal slice measures its time from this reading.
    clock.start(counterNow());
    const HANDLE events[] = {stopEvent.get(), tickEvent.get()};
    // The stop event comes first, so it wins when both are set.
    while (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1)
        playSlice();
}

void Sequencer::playSlice()
{
    const int64_t now = counterNow();
    // A pulse or a timer tick while MIDI clock drives the position plays what is due without moving it.
    const TickClock::Slice slice = tempoSource.load() < 0 ? clock.internalTick(now, tempo.load())
                                                          : clock.midiClockTick(now, midiClocks.exchange(0));
    if (core != nullptr)
        core->playTimeSlice(slice.from, slice.to);
    // Published for getPosition on other threads.
    position = slice.to;
}
