#pragma once

#include "backend/display/DisplayListener.h"
#include "backend/display/DisplayMessageManager.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"
#include "support/WaitUntil.h"

#include <mutex>
#include <string>

// Reads the text of a running core's MIDI display as the display panel does: as the log's listener, asking
// for the whole text. Takes the listener's place for its lifetime.
class DisplayTextReader final : public Backend::Display::DisplayListener
{
  public:
    explicit DisplayTextReader(Backend::Display::DisplayMessageManager& displayLog)
        : display(displayLog)
    {
        display.postMessage(Backend::Display::DisplayMessageManager::MSG_SET_LISTENER, 0,
                            reinterpret_cast<LPARAM>(static_cast<DisplayListener*>(this)));
    }

    // Returns once the log's thread no longer calls this reader.
    ~DisplayTextReader()
    {
        const WindowsLib::UniqueKernelHandle taken(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        if (display.postMessage(Backend::Display::DisplayMessageManager::MSG_SET_LISTENER,
                                reinterpret_cast<WPARAM>(taken.get()), 0))
            WaitForSingleObject(taken.get(), TestSupport::WAIT_TIMEOUT_MS);
    }

    DisplayTextReader(const DisplayTextReader&) = delete;
    DisplayTextReader& operator=(const DisplayTextReader&) = delete;

    // The whole text once the log has handled everything posted to it before; empty when it never answers.
    std::string read()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            answered = false;
        }
        display.postMessage(Backend::Display::DisplayMessageManager::MSG_SHOW_ALL_TEXT, 0, 0);
        TestSupport::waitUntil([this] {
            std::lock_guard<std::mutex> lock(mutex);
            return answered;
        });
        std::lock_guard<std::mutex> lock(mutex);
        return answered ? text : std::string();
    }

    void appendText(const char* added) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        text += added;
    }
    void setText(const char* whole) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        text = whole;
        answered = true;
    }

  private:
    Backend::Display::DisplayMessageManager& display;
    std::mutex mutex;
    std::string text;
    bool answered = false;
};
