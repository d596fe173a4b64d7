#pragma once

#include "backend/display/DisplayLog.h"
#include "base/UniqueHandle.h"
#include "fakes/FakePel.h"

// The fake core with a real display log, for the GUI, whose display panel is the log's listener. The log's
// thread starts on the first request for its queue.
class DisplayLogFakePel : public FakePel
{
  public:
    Backend::Display::DisplayMessageManager& getDisplayMessageManager() override
    {
        if (!started)
        {
            displayLog.start();
            started = true;
        }
        return displayLog.getMessageManager();
    }

    // Returns once the log's thread has handled every earlier post (it then has no listener).
    void waitUntilLogHandledPosts()
    {
        const WindowsLib::UniqueKernelHandle handled(CreateEventA(nullptr, TRUE, FALSE, nullptr));
        if (getDisplayMessageManager().postMessage(Backend::Display::DisplayMessageManager::MSG_SET_LISTENER,
                                                   reinterpret_cast<WPARAM>(handled.get()), 0))
            WaitForSingleObject(handled.get(), 10000);
    }

    Backend::Display::DisplayLog displayLog{this};

  private:
    bool started = false;
};
