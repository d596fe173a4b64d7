#pragma once

#include "base/UniqueHandle.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mmddk.h>
#include <mutex>
#include <string>
#include <vector>

// One callback the driver made, as the client saw it.
struct DriverEvent
{
    UINT message;
    DWORD_PTR param1;
    DWORD_PTR param2;
    HMIDIIN device;
    DWORD threadId;
    DWORD time;
};

// The client's MIDI-input callback: records every call and wakes waiters. onEvent runs inside the
// callback, for clients that call the driver from there.
class CallbackLog
{
  public:
    static void CALLBACK midiInProc(HMIDIIN device, UINT message, DWORD_PTR instance, DWORD_PTR param1,
                                    DWORD_PTR param2)
    {
        const DriverEvent event{message, param1, param2, device, GetCurrentThreadId(), timeGetTime()};
        auto* log = reinterpret_cast<CallbackLog*>(instance);
        if (log->onEvent)
            log->onEvent(event);
        std::lock_guard<std::mutex> lock(log->mutex);
        log->events.push_back(event);
        log->changed.notify_all();
    }

    std::function<void(const DriverEvent&)> onEvent;

    std::vector<DriverEvent> all()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }

    std::vector<DriverEvent> of(UINT message)
    {
        std::vector<DriverEvent> result;
        for (const DriverEvent& e : all())
            if (e.message == message)
                result.push_back(e);
        return result;
    }

    // True when the predicate holds for the callbacks so far within the time-out.
    bool waitUntil(const std::function<bool(const std::vector<DriverEvent>&)>& predicate,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return predicate(events); });
    }

    bool waitFor(UINT message, size_t count)
    {
        return waitUntil([&](const std::vector<DriverEvent>& sofar) {
            return static_cast<size_t>(std::count_if(sofar.begin(), sofar.end(), [&](const DriverEvent& e) {
                       return e.message == message;
                   })) >= count;
        });
    }

  private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<DriverEvent> events;
};

// The driver DLL from the test's own folder, called as the multimedia system calls it. Whatever a test
// leaves open is reset and closed before the library goes.
class LoadedDriver
{
  public:
    using DriverProcFn = LRESULT(CALLBACK*)(DWORD_PTR, HDRVR, UINT, LPARAM, LPARAM);
    using MidMessageFn = DWORD(APIENTRY*)(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR);

    static HMIDIIN fakeDevice() { return reinterpret_cast<HMIDIIN>(static_cast<uintptr_t>(0x5150)); }

    LoadedDriver()
        : module(LoadLibraryA(path().c_str()))
    {
        if (!module)
            return;
        driverProc = entryPoint<DriverProcFn>("DriverProc");
        midMessage = entryPoint<MidMessageFn>("midMessage");
    }

    ~LoadedDriver()
    {
        if (midMessage)
        {
            message(MIDM_RESET);
            message(MIDM_CLOSE);
        }
    }

    LoadedDriver(const LoadedDriver&) = delete;
    LoadedDriver& operator=(const LoadedDriver&) = delete;

    bool loaded() const { return module && driverProc && midMessage && entryPoint<FARPROC>("DllMain"); }

    DWORD message(UINT number, DWORD_PTR param1 = 0, DWORD_PTR param2 = 0)
    {
        return midMessage(0, number, 0, param1, param2);
    }

    DWORD open(CallbackLog& log, DWORD_PTR* instanceWord = nullptr)
    {
        MIDIOPENDESC description{};
        description.hMidi = reinterpret_cast<HMIDI>(fakeDevice());
        description.dwCallback = reinterpret_cast<DWORD_PTR>(&CallbackLog::midiInProc);
        description.dwInstance = reinterpret_cast<DWORD_PTR>(&log);
        return midMessage(0, MIDM_OPEN, reinterpret_cast<DWORD_PTR>(instanceWord),
                          reinterpret_cast<DWORD_PTR>(&description), CALLBACK_FUNCTION);
    }

    DWORD addBuffer(MIDIHDR& header)
    {
        return message(MIDM_ADDBUFFER, reinterpret_cast<DWORD_PTR>(&header), sizeof header);
    }

    DriverProcFn driverProc = nullptr;
    MidMessageFn midMessage = nullptr;

  private:
    // void (*)() is the one function type that any other may be cast through without a warning.
    template <typename Fn> Fn entryPoint(const char* name) const
    {
        return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module.get(), name)));
    }

    static std::string path()
    {
        char exe[MAX_PATH] = {};
        GetModuleFileNameA(nullptr, exe, MAX_PATH);
        std::string folder(exe);
        folder.erase(folder.find_last_of("\\/") + 1);
        return folder + "pelmidiport.dll";
    }

    WindowsLib::UniqueModule module;
};
