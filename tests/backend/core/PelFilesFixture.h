#pragma once

#include "backend/programs/Bank.h"
#include "backend/layers/LayerList.h"
#include "backend/engine/MidiInputPort.h"
#include "backend/engine/MidiOutputPort.h"
#include "backend/oscillators/OscList.h"
#include "backend/core/PelGuiPosts.h"
#include "backend/programs/Program.h"
#include "backend/zones/Zone.h"
#include "backend/zones/ZoneMap.h"
#include "base/ScratchFolder.h"
#include "base/WindowsLibFiles.h"
#include "functions/joystick/JoystickGuiPosts.h"
#include "support/RunningCoreFixture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// A message-only window of the test thread standing in for the GUI and for the dialogs that wait for a
// completion message; it records the numbers of what the core posts and frees the payloads.
class PostedWindow
{
  public:
    PostedWindow()
        : window(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
    {
    }
    ~PostedWindow()
    {
        take();
        DestroyWindow(window);
    }
    PostedWindow(const PostedWindow&) = delete;
    PostedWindow& operator=(const PostedWindow&) = delete;

    HWND get() const { return window; }

    // The numbers of everything posted so far, in order, without the engine's played-message reports.
    std::vector<UINT> take()
    {
        std::vector<UINT> posts;
        for (const MSG& msg : takeAll())
            posts.push_back(msg.message);
        return posts;
    }

    // The same with their parameters; the payloads are freed.
    std::vector<MSG> takeAll()
    {
        std::vector<MSG> posts;
        MSG msg;
        while (PeekMessageA(&msg, window, WM_APP, 0xBFFF, PM_REMOVE))
        {
            release(msg);
            if (msg.message != WM_APP + 486)
                posts.push_back(msg);
        }
        return posts;
    }

    // How often one number was posted.
    size_t count(UINT message)
    {
        const std::vector<UINT> posts = take();
        return static_cast<size_t>(std::count(posts.begin(), posts.end(), message));
    }

  private:
    static void release(const MSG& msg)
    {
        switch (msg.message)
        {
        case Backend::PelGuiPosts::MSG_BANK_CHANGED:
            delete reinterpret_cast<Backend::Bank*>(msg.lParam);
            break;
        case Backend::PelGuiPosts::MSG_PROGRAM_CHANGED:
            delete reinterpret_cast<Backend::Program*>(msg.lParam);
            break;
        case Backend::PelGuiPosts::MSG_MIDI_INPUT_PORTS_CHANGED:
            delete reinterpret_cast<std::vector<Backend::MidiEngine::MidiInputPort>*>(msg.lParam);
            break;
        case Backend::PelGuiPosts::MSG_MIDI_OUTPUT_PORTS_CHANGED:
            delete reinterpret_cast<std::vector<Backend::MidiEngine::MidiOutputPort>*>(msg.lParam);
            break;
        case WM_APP + 1952:  // the layers screen's list
            delete reinterpret_cast<Backend::Layers::LayerList*>(msg.lParam);
            break;
        case WM_APP + 2201:  // the zones screen's zone and map
            delete reinterpret_cast<Backend::Zones::Zone*>(msg.lParam);
            break;
        case WM_APP + 2202:
            delete reinterpret_cast<Backend::Zones::ZoneMap*>(msg.lParam);
            break;
        case WM_APP + 2701:  // the oscillators screen's list
            delete reinterpret_cast<Backend::Oscillators::OscList*>(msg.lParam);
            break;
        default:
            Backend::Joystick::JoystickGuiPosts::freePayload(msg);
            break;
        }
    }

    HWND window;
};

// A started core object whose GUI window is a PostedWindow; the program folder holds no default bank, so the
// test loads its own.
class PelFilesFixture : public RunningCoreFixture
{
  protected:
    void SetUp() override
    {
        RunningCoreFixture::SetUp();
        WindowsLib::createFolders(dataFolder());
        start();
        core->setGuiWindowHandle(gui.get());
    }

    void loadBank(const std::string& file)
    {
        messages().postLoadBank(file);
        barrier();
    }

    // Hands a copy of a file written by the core to the xmllint check, when the check asked for files.
    static void offerToXmllint(const std::string& file, const std::string& name)
    {
        if (const char* folder = std::getenv("PEL_BANK_XML_CHECK_DIR"))
            ScratchFolder::writeFile(std::string(folder) + "\\" + name, ScratchFolder::readFile(file));
    }

    PostedWindow gui;
};
