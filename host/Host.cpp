#include "Host.h"

#include "PelApp.h"
#include "PelAppGui.h"
#include "ProgramDirectory.h"
#include "SingleInstance.h"
#include "base/PelGuiIF.h"
#include "base/Trace.h"

#include <memory>

namespace Host
{
namespace
{
std::unique_ptr<PelApp> application;
std::unique_ptr<PelAppGui> frame;
bool shutDownDone = false;
}  // namespace

int showCommandFor(const std::string& commandLine, int showCommand)
{
    return commandLine == "hide" ? SW_HIDE : showCommand;
}

int winMain(HINSTANCE instance, const char* commandLine, int showCommand)
{
    traceCall("src\\Pelkora", __LINE__, "WinMain", "IN");
    // Claimed before anything is read or created: the frame that the check below looks for comes only after
    // seconds of setting up, and a second start in that time would run as a second instance.
    SingleInstance only;
    if (!only.isOwned() && !only.waitForRunning(PelAppGui::WINDOW_CLASS))
        return 0;
    ProgramDirectory::addProgramDirectoryToPath();

    // A running copy that does not take the mutex (an older build) still has its frame.
    const HWND running = FindWindowA(PelAppGui::WINDOW_CLASS, nullptr);
    if (running != nullptr)
    {
        SetForegroundWindow(running);
        return 0;
    }

    application = std::make_unique<PelApp>();
    application->initialize();
    frame = std::make_unique<PelAppGui>(*application);
    frame->getGui().initialize();
    // The frame may be deleted while it runs (the session ends), so the pointer is not used after run.
    frame.get()->run(instance, showCommandFor(commandLine != nullptr ? commandLine : "", showCommand));
    shutDown();

    traceCall("src\\Pelkora", __LINE__, "WinMain", "OUT");
    return 0;
}

void shutDown()
{
    if (shutDownDone)
        return;
    shutDownDone = true;
    if (frame)
    {
        frame->getGui().end();
        frame.reset();
    }
    if (application)
    {
        application->shutDownCore();
        application.reset();
    }
}
}  // namespace Host
