/*
 * Posts the core's change notices to the GUI window. Each object payload is copied onto the heap,
 * and the copy's pointer goes into wParam or lParam. A copy is released to the receiver only when
 * PostMessageA reports success. On a failed post, the unique_ptr frees the copy on return, so it
 * is not lost. A null window is checked before any copy is made.
 */
#include "backend/core/PelGuiPosts.h"

#include "backend/programs/Bank.h"
#include "backend/programs/Program.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"

#include <memory>

namespace Backend
{
namespace PelGuiPosts
{
namespace
{
// The payload belongs to the window once the post succeeded; otherwise it is freed here.
template <class T> void postInLParam(HWND window, UINT message, std::unique_ptr<T> payload)
{
    if (window != nullptr && PostMessageA(window, message, 0, reinterpret_cast<LPARAM>(payload.get())))
    {
        // release, not reset: from here the receiving window deletes the object.
        payload.release();
    }
}
}  // namespace

void postValue(HWND window, UINT message, int value)
{
    if (window != nullptr)
    {
        // Going through INT_PTR sign-extends into the pointer-sized wParam, so -1 arrives with all
        // bits set and the receiver can cast it back to the same int.
        PostMessageA(window, message, static_cast<WPARAM>(static_cast<INT_PTR>(value)), 0);
    }
}

void postDefaultBankChanged(HWND window, const std::string& bankFile)
{
    if (window != nullptr)
    {
        // Checked before make_unique so a null window costs no copy.
        postInLParam(window, MSG_DEFAULT_BANK_CHANGED, std::make_unique<std::string>(bankFile));
    }
}

void postBankChanged(HWND window, const Bank& bank)
{
    if (window != nullptr)
    {
        postInLParam(window, MSG_BANK_CHANGED, std::make_unique<Bank>(bank));
    }
}

void postProgramChanged(HWND window, const Program& program)
{
    if (window != nullptr)
    {
        postInLParam(window, MSG_PROGRAM_CHANGED, std::make_unique<Program>(program));
    }
}

void postProgramNameChanged(HWND window, const Program& program)
{
    if (window != nullptr)
    {
        postInLParam(window, MSG_PROGRAM_NAME_CHANGED, std::make_unique<Program>(program));
    }
}

void postMidiInputPortsChanged(HWND window, const std::vector<MidiEngine::MidiInputPort>& ports)
{
    if (window != nullptr)
    {
        postInLParam(window, MSG_MIDI_INPUT_PORTS_CHANGED,
                     std::make_unique<std::vector<MidiEngine::MidiInputPort>>(ports));
    }
}

void postMidiOutputPortsChanged(HWND window, const std::vector<MidiEngine::MidiOutputPort>& ports)
{
    if (window != nullptr)
    {
        postInLParam(window, MSG_MIDI_OUTPUT_PORTS_CHANGED,
                     std::make_unique<std::vector<MidiEngine::MidiOutputPort>>(ports));
    }
}

void postMoveWindow(HWND window, const RelativeFixedValue& x, const RelativeFixedValue& y)
{
    if (window == nullptr)
    {
        return;
    }
    auto xCopy = std::make_unique<RelativeFixedValue>(x);
    auto yCopy = std::make_unique<RelativeFixedValue>(y);
    // Both copies travel in one message; if the post fails both are freed together, so the
    // receiver never gets one without the other.
    if (PostMessageA(window, MSG_MOVE_WINDOW, reinterpret_cast<WPARAM>(xCopy.get()),
                     reinterpret_cast<LPARAM>(yCopy.get())))
    {
        xCopy.release();
        yCopy.release();
    }
}

void postEditSelectLayer(HWND window, const SelectType& which)
{
    if (window == nullptr)
    {
        return;
    }
    auto copy = std::make_unique<SelectType>(which);
    // The selection travels in wParam here, not lParam as in the other posts.
    if (PostMessageA(window, MSG_EDIT_SELECT_LAYER, reinterpret_cast<WPARAM>(copy.get()), 0))
    {
        copy.release();
    }
}
}  // namespace PelGuiPosts
}  // namespace Backend
