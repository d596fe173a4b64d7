#pragma once

#include "PelAppMessageManager.h"
#include "Sequencer.h"
#include "base/Win32.h"

#include <atomic>
#include <memory>

namespace Backend
{
class PelIF;
}

// The application object: the core, the host's message manager on the backend thread and the MIDI player.
class PelApp
{
  public:
    static const char* const PRODUCT_NAME;

    // Creates the core with the sequencer as its player and starts the backend thread.
    PelApp();
    // Stops and deletes the core when shutDownCore has not done so.
    ~PelApp();

    PelApp(const PelApp&) = delete;
    PelApp& operator=(const PelApp&) = delete;

    // The core loads its settings and bank, the ports open, the core learns the port lists.
    void initialize();
    // The host's half of the end: sequencer closed, core ended, backend thread stopped, core deleted.
    void shutDownCore();

    Backend::PelIF& getCore() { return *core; }
    // Set on the UI thread, cleared on the backend thread.
    HWND getFrameWindow() const { return frameWindow.load(); }
    void setFrameWindow(HWND window) { frameWindow.store(window); }
    Sequencer& getSequencer() { return sequencer; }

  private:
    // Before the core that keeps a reference to it, so it is built first and goes last.
    Sequencer sequencer;
    std::unique_ptr<Backend::PelIF> core;
    std::atomic<HWND> frameWindow{nullptr};
    PelAppMessageManager messageManager;
};
