/*
 * Lists and opens the machine's winmm MIDI devices for the MidiDevices interface. Each name list
 * is indexed by device id, so the id given to openInput or openOutput is a position in that list.
 * Opened handles go to the caller as raw handles. closeInput and closeOutput take them back into
 * the owning wrappers, whose reset closes them.
 */
#include "WinmmMidiDevices.h"

#include "base/PelUtils.h"
#include "base/UniqueHandle.h"

std::vector<std::string> WinmmMidiDevices::getInputNames()
{
    std::vector<std::string> names;
    const UINT count = midiInGetNumDevs();
    for (UINT id = 0; id < count; ++id)
    {
        MIDIINCAPSA caps{};
        // A device that does not answer keeps an empty name and its place.
        midiInGetDevCapsA(id, &caps, sizeof caps);
        names.emplace_back(caps.szPname);
    }
    return names;
}

std::vector<std::string> WinmmMidiDevices::getOutputNames()
{
    std::vector<std::string> names;
    const UINT count = midiOutGetNumDevs();
    for (UINT id = 0; id < count; ++id)
    {
        MIDIOUTCAPSA caps{};
        // The zeroed caps give a device that fails to answer an empty name, so this list also
        // keeps one entry per device id.
        midiOutGetDevCapsA(id, &caps, sizeof caps);
        names.emplace_back(caps.szPname);
    }
    return names;
}

bool WinmmMidiDevices::virtualPortExists()
{
    return Backend::PelUtils::virtualMidiPortExists();
}

HMIDIIN WinmmMidiDevices::openInput(int32_t deviceId, DWORD_PTR callback, DWORD_PTR instance)
{
    HMIDIIN opened = nullptr;
    // The cast turns a negative deviceId into a large UINT.
    if (midiInOpen(&opened, static_cast<UINT>(deviceId), callback, instance, CALLBACK_FUNCTION) !=
        MMSYSERR_NOERROR)
    {
        return nullptr;
    }
    // An input that does not start delivers nothing: it is closed again and counts as failed.
    WindowsLib::UniqueMidiIn handle(opened);
    if (midiInStart(handle.get()) != MMSYSERR_NOERROR)
        return nullptr;
    // release hands the started handle to the caller, who owns it until it is passed to
    // closeInput.
    return handle.release();
}

void WinmmMidiDevices::closeInput(HMIDIIN handle)
{
    WindowsLib::UniqueMidiIn(handle).reset();
}

HMIDIOUT WinmmMidiDevices::openOutput(int32_t deviceId)
{
    HMIDIOUT handle = nullptr;
    // The output is opened with CALLBACK_NULL, so winmm reports nothing back for it.
    if (midiOutOpen(&handle, static_cast<UINT>(deviceId), 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
    {
        return nullptr;
    }
    return handle;
}

void WinmmMidiDevices::sendShortMessage(HMIDIOUT handle, uint32_t message)
{
    midiOutShortMsg(handle, message);
}

void WinmmMidiDevices::closeOutput(HMIDIOUT handle)
{
    WindowsLib::UniqueMidiOut(handle).reset();
}
