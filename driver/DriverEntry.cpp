// The driver's exported entry points, called by the multimedia system.
#include "MidiInPort.h"

namespace
{
PelMidiPort::MidiInPort port;
}

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    // The loader ignores the answer on detach.
    return reason != DLL_PROCESS_DETACH;
}

extern "C" LRESULT CALLBACK DriverProc(DWORD_PTR driverId, HDRVR driver, UINT message, LPARAM param1,
                                       LPARAM param2)
{
    if ((message >= DRV_LOAD && message <= DRV_REMOVE) || message == DRV_POWER)
        return 1;
    return DefDriverProc(driverId, driver, message, param1, param2);
}

extern "C" DWORD APIENTRY midMessage(UINT, UINT message, DWORD_PTR user, DWORD_PTR param1, DWORD_PTR param2)
{
    switch (message)
    {
    case MIDM_GETNUMDEVS:
        return 1;
    case MIDM_GETDEVCAPS:
        return port.getDevCaps(reinterpret_cast<MIDIINCAPSW*>(param1), param2);
    case MIDM_OPEN:
        return port.open(reinterpret_cast<DWORD_PTR*>(user), reinterpret_cast<const MIDIOPENDESC*>(param1),
                         static_cast<DWORD>(param2));
    case MIDM_CLOSE:
        return port.close();
    case MIDM_ADDBUFFER:
        return port.addBuffer(reinterpret_cast<MIDIHDR*>(param1));
    case MIDM_START:
        return port.start();
    case MIDM_STOP:
        return port.stop();
    case MIDM_RESET:
        return port.reset();
    default:
        // MIDM_PREPARE and MIDM_UNPREPARE among them: the multimedia system then does the work itself.
        return MMSYSERR_NOTSUPPORTED;
    }
}
