#pragma once

#include "backend/protocol/PelGuiMessages.h"
#include "base/Win32.h"
#include "base/WindowPost.h"

#include <algorithm>
#include <functional>
#include <vector>

// A message-only window of the test thread standing in for the GUI's window, or for a dialog that waits for a
// completion message. It takes what was posted to it, shows each message to the test while its payload
// lives, and then frees the payload with the function it was given (the GUI's table of blocks, or the
// freePayload of the one component a test posts for), as the GUI does with a message it does not handle.
class GuiWindowSink
{
  public:
    // The payload pointers in wParam and lParam are valid only inside a Look.
    struct Post
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    using Look = std::function<void(const Post&)>;

    explicit GuiWindowSink(WindowsLib::PayloadFreer freer)
        : freePayload(freer)
        , window(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
    {
    }
    ~GuiWindowSink()
    {
        take();
        DestroyWindow(window);
    }
    GuiWindowSink(const GuiWindowSink&) = delete;
    GuiWindowSink& operator=(const GuiWindowSink&) = delete;

    HWND get() const { return window; }

    // Every message posted so far with a number in first..last, oldest first.
    std::vector<Post> take(UINT first = WM_APP, UINT last = 0xBFFF, const Look& look = nullptr)
    {
        std::vector<Post> posts;
        MSG msg;
        while (PeekMessageA(&msg, window, first, last, PM_REMOVE))
        {
            const Post post{msg.message, msg.wParam, msg.lParam};
            if (look)
                look(post);
            freePayload(msg.message, msg.wParam, msg.lParam);
            posts.push_back(post);
        }
        return posts;
    }

    // The numbers of everything posted so far, in order, without the engine's reports of played messages.
    std::vector<UINT> takeNumbers()
    {
        std::vector<UINT> numbers;
        for (const Post& post : take())
        {
            if (post.message != Backend::PelGuiMessages::MSG_DISPLAY_MIDI_OUTPUT_EVENT)
                numbers.push_back(post.message);
        }
        return numbers;
    }

    // How often one number was posted.
    size_t count(UINT message)
    {
        const std::vector<UINT> numbers = takeNumbers();
        return static_cast<size_t>(std::count(numbers.begin(), numbers.end(), message));
    }

  private:
    WindowsLib::PayloadFreer freePayload;
    HWND window;
};
