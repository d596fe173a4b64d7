/*
 * Implements a GUI object used while the core builds no GUI of its own, as one child window of the
 * frame. create registers the window class once, sizes the window, restores the saved frame
 * position and reports the window handle to the core. Messages from the core arrive in windowProc,
 * which tries handleCoreMessage first, then discards screen messages while freeing their payloads,
 * then handles the few ordinary window messages. Setting changes update the local settings copy
 * and are posted on to the frame, and any notification before create is dropped because
 * parentWindow is still null. On WM_DESTROY the screen state and frame position go back to the
 * core before the window handle is withdrawn.
 */
#include "PlaceholderGui.h"

#include "PelAppGui.h"
#include "backend/core/PelMessageManager.h"
#include "backend/programs/PelGuiMessages.h"
#include "base/GuiMessageBlock.h"
#include "base/Brush.h"
#include "base/PaintDc.h"
#include "base/PelIF.h"
#include "base/Rect.h"
#include "base/RelativeFixedValue.h"
#include "base/WindowPost.h"

#include <cstdlib>
#include <memory>

namespace
{
// Fill colour for every paint of the window; the window draws nothing else.
const COLORREF BACKGROUND = RGB(58, 66, 84);
// The blocks of the screens' window messages, from the computer input's to the oscillators'.
const UINT SCREEN_BLOCKS_START = WM_APP + 700;
// Exclusive end: dropScreenMessage takes message numbers from the start up to, but not including,
// this one.
const UINT SCREEN_BLOCKS_END = WM_APP + 2950;

// Ends the program for any getter whose object a real GUI would own; being noreturn lets those
// getters omit returning a reference.
[[noreturn]] void notAvailable()
{
    // Only the screens of a real GUI ask for these; nothing in the host does.
    std::abort();
}
}  // namespace

// Name of the window class that create registers when it is not registered yet.
const char* const PlaceholderGui::WINDOW_CLASS = "PelkoraPlaceholderGui";

// Keeps core as a pointer that create, destroy and the handlers use later, so the core must
// outlive this object.
PlaceholderGui::PlaceholderGui(Backend::PelIF& pelCore)
    : core(&pelCore)
    , settings(pelCore.getRegistrySettings())
    , bank(pelCore.getCurrentBank())
    , program(pelCore.getCurrentProgram())
    , inputs(pelCore.getMidiInputPorts())
    , outputs(pelCore.getMidiOutputPorts())
    , screenState(pelCore.getScreenState())
{
}

// The window may outlive this object (at the end of the session): the base unbinds it.
PlaceholderGui::~PlaceholderGui() = default;

// Must run before any frame notification can be delivered, because every post to the frame is
// skipped while parentWindow is null.
void PlaceholderGui::create(HWND parent)
{
    parentWindow = parent;
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA windowClass = {};
    // Registers only when the class is not registered yet, so a second create in the same process
    // reuses it instead of failing in RegisterClassA.
    if (!GetClassInfoA(instance, WINDOW_CLASS, &windowClass))
    {
        windowClass.lpfnWndProc = &WindowBase::windowProcStatic<WINDOW_PROPERTY>;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = WINDOW_CLASS;
        RegisterClassA(&windowClass);
    }
    // Created at a size of 0 by 10 and resized below; on failure the core is never given a window
    // handle.
    const HWND created =
        createWindow(0, WINDOW_CLASS, "PelGui", WS_CHILD | WS_VISIBLE, 0, 0, 0, 10, parent, nullptr, instance);
    if (created == nullptr)
        return;
    // Resizing sends WM_SIZE with the final WIDTH by HEIGHT, which handleSize passes on to the
    // frame; position and Z order stay as they are.
    SetWindowPos(created, nullptr, 0, 0, WIDTH, HEIGHT, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The saved position, when it still lies on a monitor.
    const WindowsLib::Rect last = settings.getLastWindowPosition();
    RECT frame = {};
    GetWindowRect(parent, &frame);
    POINT position = {last.left, last.top};
    // Docked, the saved bottom edge is kept instead of the top: with last.bottom 1040 and a frame
    // 200 high, y becomes 840.
    if (settings.getDockToBottomEdge())
        position.y = last.bottom - (frame.bottom - frame.top);
    // Negative coordinates, and a point on no monitor (MonitorFromPoint returns null with
    // MONITOR_DEFAULTTONULL), leave the frame where it is.
    if (position.x >= 0 && position.y >= 0 && MonitorFromPoint(position, MONITOR_DEFAULTTONULL) != nullptr)
        moveWindow(RelativeFixedValue(false, position.x), RelativeFixedValue(false, position.y));

    // Only a window that was actually created is reported to the core.
    core->setGuiWindowHandle(created);
}

// DestroyWindow runs WM_DESTROY and so handleDestroy before the core's handle is cleared; the
// handle is cleared even when no window exists.
void PlaceholderGui::destroy()
{
    if (getWindow() != nullptr)
        DestroyWindow(getWindow());
    core->setGuiWindowHandle(nullptr);
}

// This getter and the others down to getSequencePresetManager never return: notAvailable aborts
// the program.
GdiManager& PlaceholderGui::getGdiManager()
{
    notAvailable();
}

Skinner& PlaceholderGui::getSkinner()
{
    notAvailable();
}

Gui::Output::OutputPanel& PlaceholderGui::getOutputPanel()
{
    notAvailable();
}

PopupMenu& PlaceholderGui::getGmProgramMenu()
{
    notAvailable();
}

PopupMenu& PlaceholderGui::getDataMenu()
{
    notAvailable();
}

GuiMessageManagerMaster& PlaceholderGui::getGuiMessageManagerMaster()
{
    notAvailable();
}

MusicKeyboardCtl& PlaceholderGui::getMainMusicKeyboardCtl()
{
    notAvailable();
}

BraskProxy& PlaceholderGui::getBraskProxy()
{
    notAvailable();
}

Backend::SequenceManagement::SequencePresetList& PlaceholderGui::getSequencePresetList()
{
    notAvailable();
}

Backend::SequenceManagement::SequencePresetManager& PlaceholderGui::getSequencePresetManager()
{
    notAvailable();
}

// The only service getter here that works; it forwards to the core's message manager.
Backend::PelMessageManager& PlaceholderGui::getPelMessageManager()
{
    return core->getPelMessageManager();
}

// Like the other setting handlers below, updates the local settings copy first and then tells the
// frame, with the flag as 1 or 0 in wParam.
void PlaceholderGui::handleDockToBottomEdgeChanged(bool dock)
{
    settings.setDockToBottomEdge(dock);
    postToFrame(PelAppGui::MSG_DOCK_TO_BOTTOM_EDGE_CHANGED, dock ? 1 : 0);
}

// The title update is posted, not sent, so it is queued rather than handled within this call.
void PlaceholderGui::handleBankChanged(const Backend::Bank& newBank)
{
    postToFrame(PelAppGui::MSG_UPDATE_TITLE, 0);
    bank = newBank;
}

void PlaceholderGui::handleAlwaysOnTopChanged(bool onTop)
{
    settings.setAlwaysOnTop(onTop);
    postToFrame(PelAppGui::MSG_ALWAYS_ON_TOP_CHANGED, onTop ? 1 : 0);
}

void PlaceholderGui::handleUseSkinBorderChanged(bool useBorder)
{
    settings.setUseSkinBorder(useBorder);
    postToFrame(PelAppGui::MSG_USE_SKIN_BORDER_CHANGED, useBorder ? 1 : 0);
}

// Panel visibility lives only in screenState; the frame is just asked to repaint.
void PlaceholderGui::showSystemPanel(bool show)
{
    screenState.system = show;
    postToFrame(PelAppGui::MSG_REPAINT_FRAME, 0);
}

void PlaceholderGui::handleMidiThruChanged(bool on)
{
    settings.setMidiThru(on);
    postToFrame(PelAppGui::MSG_MIDI_THRU_CHANGED, on ? 1 : 0);
}

void PlaceholderGui::handleGlobalKeyboardChanged(bool on)
{
    settings.setGlobalKeyboard(on);
    postToFrame(PelAppGui::MSG_GLOBAL_KEYBOARD_CHANGED, on ? 1 : 0);
}

// Example: relative -140 packs as 140 << 16 | 1 << 8 | 1, which is 0x008C0101; a magnitude above
// 65535 keeps only its low 16 bits.
uint32_t PlaceholderGui::packCoordinate(const RelativeFixedValue& value)
{
    const int amount = value.getValue();
    const uint32_t magnitude = static_cast<uint32_t>(amount < 0 ? -amount : amount) & 0xFFFFu;
    return magnitude << 16 | (amount < 0 ? 1u : 0u) << 8 | (value.isRelative() ? 1u : 0u);
}

void PlaceholderGui::moveWindow(const RelativeFixedValue& x, const RelativeFixedValue& y)
{
    // Without a frame the move is dropped; the frame receives x in wParam and y in lParam.
    if (parentWindow != nullptr)
        PostMessageA(parentWindow, PelAppGui::MSG_MOVE_WINDOW, packCoordinate(x), packCoordinate(y));
}

std::string PlaceholderGui::getMidiOutputName(char port)
{
    if (port == -1)
        return "Default";
    if (port >= 0 && static_cast<size_t>(port) < outputs.size())
        return outputs[static_cast<size_t>(port)].getName();
    return "???";
}

// Posted to the backend; this object holds no preset list of its own.
void PlaceholderGui::addSequencePreset(const std::string& name, const std::string& sequenceText)
{
    core->getPelMessageManager().postAddSequencePreset(name, sequenceText);
}

void PlaceholderGui::setFocus()
{
    if (getWindow() != nullptr)
        SetFocus(getWindow());
}

// The frame's screen rectangle, or a rectangle of zeros before create has set parentWindow.
WindowsLib::Rect PlaceholderGui::getMainWindowPosition() const
{
    RECT frame = {};
    if (parentWindow != nullptr)
        GetWindowRect(parentWindow, &frame);
    return WindowsLib::Rect(frame);
}

// Every frame notification passes through here and is dropped silently until create has set
// parentWindow; lParam is always 0.
void PlaceholderGui::postToFrame(UINT message, WPARAM wParam)
{
    if (parentWindow != nullptr)
        PostMessageA(parentWindow, message, wParam, 0);
}

// Order matters: core messages first, then screen messages, then ordinary window messages;
// whatever either handler consumes returns 0.
LRESULT PlaceholderGui::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (handleCoreMessage(message, wParam, lParam) || dropScreenMessage(message, wParam, lParam))
        return 0;
    switch (message)
    {
    case WM_SIZE:
        handleSize(lParam);
        return 0;
    case WM_PAINT:
        paint();
        return 0;
    // Reporting the background as erased leaves all filling to paint, so the window is not filled
    // twice per repaint.
    case WM_ERASEBKGND:
        return 1;
    // A click gives this window the keyboard focus.
    case WM_LBUTTONDOWN:
        setFocus();
        return 0;
    case WM_DESTROY:
        handleDestroy();
        return 0;
    default:
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
}

// flag and value are two readings of the same wParam; which one applies depends on the message.
bool PlaceholderGui::handleCoreMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    namespace Posts = Backend::PelGuiMessages;
    using WindowsLib::takeWindowPayload;
    const bool flag = wParam != 0;
    const int value = static_cast<int>(wParam);
    switch (message)
    {
    case Posts::MSG_DOCK_TO_BOTTOM_EDGE_CHANGED:
        handleDockToBottomEdgeChanged(flag);
        return true;
    case Posts::MSG_DEFAULT_BANK_CHANGED:
        // takeWindowPayload returns ownership of the heap object in lParam as a unique_ptr; the
        // temporary is destroyed at the end of the statement, after the handler returns.
        handleDefaultBankChanged(*takeWindowPayload<std::string>(lParam));
        return true;
    case Posts::MSG_BANK_CHANGED:
        handleBankChanged(*takeWindowPayload<Backend::Bank>(lParam));
        return true;
    case Posts::MSG_PROGRAM_CHANGED:
    // Both messages replace the whole program copy, just as handleProgramNameChanged would.
    case Posts::MSG_PROGRAM_NAME_CHANGED:
        handleProgramChanged(*takeWindowPayload<Backend::Program>(lParam));
        return true;
    // This setting and the two event-display settings below have no handler of their own and go
    // straight to the copy.
    case Posts::MSG_DISPLAY_NUMBERS_CHANGED:
        settings.setDisplayNumbers(flag);
        return true;
    case Posts::MSG_LARGE_DISPLAY_FONT_CHANGED:
        handleLargeDisplayFontChanged(flag);
        return true;
    case Posts::MSG_DISPLAY_MIDI_INPUT_EVENTS_CHANGED:
        settings.setDisplayMidiInputEvents(flag);
        return true;
    case Posts::MSG_DISPLAY_MIDI_OUTPUT_EVENTS_CHANGED:
        settings.setDisplayMidiOutputEvents(flag);
        return true;
    case Posts::MSG_MOVE_WINDOW: {
        // Both parameters carry payloads here; each is freed when its unique_ptr leaves this
        // block, after moveWindow has repacked the values for the frame.
        const std::unique_ptr<RelativeFixedValue> x = takeWindowPayload<RelativeFixedValue>(wParam);
        const std::unique_ptr<RelativeFixedValue> y = takeWindowPayload<RelativeFixedValue>(lParam);
        moveWindow(*x, *y);
        return true;
    }
    case Posts::MSG_SHOW_SYSTEM_PANEL:
        showSystemPanel(flag);
        return true;
    case Posts::MSG_TOGGLE_SYSTEM_PANEL:
        toggleSystemPanel();
        return true;
    case Posts::MSG_MIDI_INPUT_PORTS_CHANGED:
        handleMidiInputPortsChanged(
            *takeWindowPayload<std::vector<Backend::MidiEngine::MidiInputPort>>(lParam));
        return true;
    case Posts::MSG_MIDI_OUTPUT_PORTS_CHANGED:
        handleMidiOutputPortsChanged(
            *takeWindowPayload<std::vector<Backend::MidiEngine::MidiOutputPort>>(lParam));
        return true;
    case Posts::MSG_DEFAULT_MIDI_OUTPUT_CHANGED:
        handleDefaultMidiOutputChanged(value);
        return true;
    case Posts::MSG_ALWAYS_ON_TOP_CHANGED:
        handleAlwaysOnTopChanged(flag);
        return true;
    case Posts::MSG_USE_SKIN_BORDER_CHANGED:
        handleUseSkinBorderChanged(flag);
        return true;
    case Posts::MSG_RETRO_RECORD_BUFFER_SIZE_CHANGED:
        handleRetroRecordBufferSizeChanged(value);
        return true;
    case Posts::MSG_RETRO_RECORD_ENABLED_CHANGED:
        handleRetroRecordEnabledChanged(flag);
        return true;
    case Posts::MSG_MIDI_THRU_CHANGED:
        handleMidiThruChanged(flag);
        return true;
    case Posts::MSG_GLOBAL_KEYBOARD_CHANGED:
        handleGlobalKeyboardChanged(flag);
        return true;
    case Posts::MSG_MOUSE_SENSITIVITY_CHANGED:
        handleMouseSensitivityChanged(value);
        return true;
    case Posts::MSG_CLICK_ZONE_CHANNEL_TRANSPOSE_CHANGED:
        handleClickZoneChannelTransposeChanged(flag);
        return true;
    // Numbers inside the core's span that no case names are consumed; anything outside returns
    // false and goes on to dropScreenMessage.
    default:
        // The panels' show and toggle messages carry no payload; nothing is shown for them here.
        return message > Posts::MSG_DOCK_TO_BOTTOM_EDGE_CHANGED &&
               message <= Posts::MSG_CLICK_ZONE_CHANNEL_TRANSPOSE_CHANGED;
    }
}

bool PlaceholderGui::dropScreenMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // There are no screens to take these; their heap payloads are freed all the same.
    if (message < SCREEN_BLOCKS_START || message >= SCREEN_BLOCKS_END)
        return false;
    // The payload type depends on the message, so freeing is left to GuiMessageBlock, which is
    // given all three values.
    GuiMessageBlock::freePayload(message, wParam, lParam);
    return true;
}

// Runs on every WM_SIZE: reports the new client width and height to the frame, then keeps a docked
// frame's bottom edge in place.
void PlaceholderGui::handleSize(LPARAM lParam)
{
    if (parentWindow != nullptr)
        SendMessageA(parentWindow, PelAppGui::MSG_SIZE_CHANGED, LOWORD(lParam), HIWORD(lParam));
    RECT bounds = {};
    GetWindowRect(getWindow(), &bounds);
    const int height = bounds.bottom - bounds.top;
    // Docked to the bottom edge, the frame grows upwards.
    if (settings.getDockToBottomEdge() && previousHeight != 0 && height != previousHeight)
        moveWindow(RelativeFixedValue(true, 0), RelativeFixedValue(true, previousHeight - height));
    previousHeight = height;
}

void PlaceholderGui::handleDestroy()
{
    // Screen state and frame position reach the core before the handle removal, which is the last
    // message posted for this window.
    Backend::PelMessageManager& messages = core->getPelMessageManager();
    messages.postSetScreenState(screenState);
    RECT frame = {};
    GetWindowRect(parentWindow, &frame);
    // The frame position is stored in the local copy and also posted to the backend.
    settings.setLastWindowPosition(WindowsLib::Rect(frame));
    messages.postSetLastWindowPosition(WindowsLib::Rect(frame));
    messages.postRemoveGuiWindowHandle();
}

// Fills the area the paint DC reports with the background colour; since WM_ERASEBKGND returns 1,
// this is the only fill.
void PlaceholderGui::paint()
{
    const WindowsLib::PaintDc dc(getWindow());
    const WindowsLib::Brush brush(BACKGROUND);
    FillRect(dc.get(), &dc.getPaintRect(), brush.getHandle());
}
