#pragma once

#include "backend/display/DisplayLog.h"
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

    Backend::Display::DisplayLog displayLog{this};

  private:
    bool started = false;
};
