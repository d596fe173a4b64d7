/*
 * Stands in for the MIDI system in tests: the public lists and flags set what devices exist and
 * which fail to open, while every open, close and sent message is recorded under one mutex. A
 * handle is the device id plus a fixed offset (inputs 0x1000, outputs 0x2000), so close and send
 * recover the id by subtracting it. deliver plays a device's input back through the callback kept
 * from the last successful openInput, so it needs such an opening first.
 */
#pragma once

#include "MidiDevices.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// MIDI devices that tests list by name. Handles are made-up values that tell the device id; opening the ids
// in failingInputs or failingOutputs fails. Everything asked of the devices is recorded.
class FakeMidiDevices final : public MidiDevices
{
  public:
    std::vector<std::string> inputNames;
    std::vector<std::string> outputNames;
    bool virtualPort = true;
    // An id in either set makes the matching open return null and record nothing.
    std::set<int32_t> failingInputs;
    std::set<int32_t> failingOutputs;

    struct Sent
    {
        int32_t deviceId;
        uint32_t message;
        bool operator==(const Sent& other) const
        {
            return deviceId == other.deviceId && message == other.message;
        }
    };

    // For example id 3 gives 0x1003; closeInput subtracts 0x1000 to get 3 back.
    static HMIDIIN inputHandle(int32_t id)
    {
        return reinterpret_cast<HMIDIIN>(static_cast<uintptr_t>(0x1000 + id));
    }
    static HMIDIOUT outputHandle(int32_t id)
    {
        return reinterpret_cast<HMIDIOUT>(static_cast<uintptr_t>(0x2000 + id));
    }

    std::vector<std::string> getInputNames() override { return inputNames; }
    std::vector<std::string> getOutputNames() override { return outputNames; }
    bool virtualPortExists() override { return virtualPort; }

    HMIDIIN openInput(int32_t deviceId, DWORD_PTR callbackFunction, DWORD_PTR instanceData) override
    {
        std::lock_guard<std::mutex> guard(mutex);
        if (failingInputs.count(deviceId) != 0)
            return nullptr;
        openInputs.push_back(deviceId);
        // Only the latest opening's callback and instance are kept, and deliver uses them for any
        // device id.
        callback = callbackFunction;
        instance = instanceData;
        return inputHandle(deviceId);
    }
    void closeInput(HMIDIIN handle) override
    {
        std::lock_guard<std::mutex> guard(mutex);
        // Removes every entry with this id, so one close undoes repeated openings of the same
        // device.
        erase(openInputs, static_cast<int32_t>(reinterpret_cast<uintptr_t>(handle) - 0x1000));
    }
    HMIDIOUT openOutput(int32_t deviceId) override
    {
        std::lock_guard<std::mutex> guard(mutex);
        if (failingOutputs.count(deviceId) != 0)
            return nullptr;
        openOutputs.push_back(deviceId);
        return outputHandle(deviceId);
    }
    void sendShortMessage(HMIDIOUT handle, uint32_t message) override
    {
        std::lock_guard<std::mutex> guard(mutex);
        // The id comes from the handle, for example 0x2005 gives 5.
        sent.push_back(Sent{static_cast<int32_t>(reinterpret_cast<uintptr_t>(handle) - 0x2000), message});
    }
    void closeOutput(HMIDIOUT handle) override
    {
        std::lock_guard<std::mutex> guard(mutex);
        erase(openOutputs, static_cast<int32_t>(reinterpret_cast<uintptr_t>(handle) - 0x2000));
    }

    // What the device with that id delivers, as winmm calls the callback given at opening.
    void deliver(int32_t deviceId, DWORD data, UINT message = MIM_DATA)
    {
        using Callback = void(CALLBACK*)(HMIDIIN, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR);
        // The stored integer goes through a plain function pointer before the callback type; the
        // call runs on the caller's thread without taking the mutex.
        const auto function = reinterpret_cast<Callback>(reinterpret_cast<void (*)()>(callback));
        function(inputHandle(deviceId), message, instance, data, 0);
    }

    // Copies taken under the lock, so a test can read them while other threads still record.
    std::vector<int32_t> getOpenInputs()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return openInputs;
    }
    std::vector<int32_t> getOpenOutputs()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return openOutputs;
    }
    std::vector<Sent> getSent()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return sent;
    }

  private:
    static void erase(std::vector<int32_t>& ids, int32_t id)
    {
        ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    }

    std::mutex mutex;
    std::vector<int32_t> openInputs;
    std::vector<int32_t> openOutputs;
    std::vector<Sent> sent;
    DWORD_PTR callback = 0;
    DWORD_PTR instance = 0;
};
