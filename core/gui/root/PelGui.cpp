/*
 * Builds the GUI window inside a host window, puts every screen panel under one root panel, and
 * relays between the core and the screens. User actions go to the core as posts, while the core's
 * handle calls update the screens, the registry settings and the host frame. Which screens are
 * visible is kept as a ScreenState: it is applied on create and posted back when the osc screen
 * changes and on destroy. When no screen is visible, the window shrinks to a strip that shows the
 * R, T and K mini buttons. Keys are turned into Key values, remembered while held, and posted as
 * down and up events.
 */
#include "gui/root/PelGui.h"

#include "backend/display/DisplayMessageManager.h"
#include "backend/oscillators/OscManager.h"
#include "backend/programs/Version2Importer.h"
#include "base/ComUtil.h"
#include "base/FrameMessages.h"
#include "base/KeyMapping.h"
#include "base/OnOffToggle.h"
#include "base/PelIF.h"
#include "base/PelMidiMessage.h"
#include "base/PelPostIF.h"
#include "base/PelUtils.h"
#include "base/PresetChangeFailure.h"
#include "base/Rect.h"
#include "base/RelativeFixedValue.h"
#include "base/SaveResult.h"
#include "base/Trace.h"
#include "base/WindowPost.h"
#include "gui/framework/ChangeFailure.h"
#include "gui/framework/GuiMessageBlocks.h"
#include "gui/framework/SaveFailure.h"
#include "gui/framework/preset/PresetListDialog.h"
#include "gui/framework/preset/PresetNameDialog.h"
#include "gui/root/busy/ImportVersion2BankDialog.h"
#include "gui/root/busy/ImportVersion2PresetDialog.h"
#include "gui/root/busy/ImportVersion2ProgramDialog.h"
#include "gui/root/save/SaveDialog.h"
#include "gui/toolkit/EditBoxDialog.h"
#include "gui/toolkit/FileDialog.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WidgetMessages.h"
#include "inputs/controls/ControlManager.h"
#include "inputs/joystick/JoystickManager.h"
#include "inputs/keyboard/ComputerInputManager.h"
#include "midiinput/manager/MidiInputManager.h"
#include "resources/CoreResources.h"

#include <algorithm>

namespace Gui
{
namespace
{
// Window properties of the focus control: the first is set to 1 on it, and the second keeps its
// original procedure so that the subclass can chain to it and later restore it.
const char* const FOCUS_PROPERTY_NOWHEEL = "NOWHEEL";
const char* const FOCUS_PROPERTY_ORIG_PROC = "ORIG_PROC";
// Offset of the root panel inside the gui window, in pixels; 5 above plus the same gap below gives
// EMPTY_HEIGHT.
const int ROOT_PANEL_X = 4;
const int ROOT_PANEL_Y = 5;
// The gui window's height before any screen shows: the gaps above and below the root panel.
const int EMPTY_HEIGHT = 10;
// Left edges of the R, T and K mini buttons on the strip, passed to their create calls.
const int R_BUTTON_X = 5;
const int T_BUTTON_X = 37;
const int K_BUTTON_X = 69;

// Reads the panel's own WS_VISIBLE bit, so a panel counts as shown even when an ancestor is
// hidden; a panel with no window is never shown.
bool isShown(const Panel& panel)
{
    return panel.getWindow() != nullptr &&
           (GetWindowLongPtrA(panel.getWindow(), GWL_STYLE) & WS_VISIBLE) != 0;
}

OnOffToggle onOff(bool on)
{
    return OnOffToggle(on ? OnOffToggle::ON : OnOffToggle::OFF);
}

// Does nothing before the button's window exists; SW_SHOWNA shows it without activating it.
void showMiniButton(Button& button, bool show)
{
    if (button.getWindow() != nullptr)
        ShowWindow(button.getWindow(), show ? SW_SHOWNA : SW_HIDE);
}
}  // namespace

const char* const PelGui::WINDOW_CLASS = "PelGuiWindow2008";
const UINT PelGui::MSG_SET_FOCUS = GuiMessages::MSG_SET_FOCUS;
const UINT PelGui::MSG_DISPLAY_HELP = GuiMessages::MSG_DISPLAY_HELP;
const UINT PelGui::MSG_MOUSE_WHEEL = GuiMessages::MSG_MOUSE_WHEEL;

PelGui::PelGui(Backend::PelIF& pelCore, Backend::PelPostIF& corePosts,
               const Backend::RegistrySettings& settings,
               const std::vector<Backend::MidiEngine::MidiInputPort>& inputs,
               const std::vector<Backend::MidiEngine::MidiOutputPort>& outputs,
               const Backend::SequenceManagement::SequencePresetManager& sequences, bool vst)
    : gdiManager(0x000000, 0x00A000, 0x00FF00, 0x00EB00, 0x00D200, 0x00A000, 0x006400, 0x000080, 0x646464,
                 0x00A000, 0x646464, 0x0505FF, 0x3CBCBC, 0xC0C0C0, 0x003200, 0x464646, 0x00D200)
    , skinner(*this)
    , pel(&pelCore)
    , posts(&corePosts)
    , rootPanel(*this, false, 0, false)
    , systemPanel(*this, corePosts)
    , registrySettings(settings)
    , currentBank(pelCore.getCurrentBank())
    , currentProgram(pelCore.getCurrentProgram())
    , midiInputPorts(inputs)
    , midiOutputPorts(outputs)
    , braskProxy(Backend::PelUtils::getPelProgDir())
    , tButton(this, this, true, false)
    , rButton(this, this, false, false)
    , kButton(this, this, true, false)
    , gmProgramMenu(gdiManager, IDR_GM_PROGRAM_MENU)
    , dataMenu(gdiManager, IDR_DATA_MENU)
    , sequencePresets(sequences)
    , setupPages(corePosts, *this, !vst, !vst, !vst)
    , pelGuiMessages(master, *this)
    , helpPanel(*this)
    , displayPanel(*this, corePosts, pelCore.getDisplayMessageManager())
    , oscPanel(pelCore.getOscMessageManager(), *this, pelCore.getOscManager().getOscList(),
               pelCore.getOscManager().getPresetFolder().getList())
    , joystickPanel(pelCore.getJoystickMessageManager(), *this, pelCore.getJoystickManager().getDisabled(),
                    pelCore.getJoystickManager().getButtons(), pelCore.getJoystickManager().getAxes(),
                    pelCore.getJoystickManager().getPresetFolder().getList())
    , computerInputPanel(pelCore.getComputerInputMessageManager(), *this,
                         pelCore.getComputerInputManager().getKeys(),
                         pelCore.getComputerInputManager().getUseKeyUpMod(),
                         pelCore.getComputerInputManager().getPresetFolder().getList())
    , midiInputPanel(pelCore.getMidiInputMessageManager(), *this, pelCore.getMidiInputManager().getMap(),
                     pelCore.getMidiInputManager().getPresetFolder().getList())
    , controlPanel(&pelCore.getControlMessageManager(), *this, pelCore.getControlManager().getControlMap(),
                   pelCore.getControlManager().getPresetFolder().getList())
    , outputPanel(corePosts, *this)
    , screenState(pelCore.getScreenState())
    , vstPlugin(vst)
{
    // Each panel's message manager joins master, so windowProc gives them the messages they want
    // before any of its own cases.
    master.addMessageManager(&pelGuiMessages);
    master.addMessageManager(&oscPanel.getMessageManager());
    master.addMessageManager(&joystickPanel.getGuiMessageManager());
    master.addMessageManager(&computerInputPanel.getGuiMessageManager());
    master.addMessageManager(&midiInputPanel.getGuiMessageManager());
    master.addMessageManager(&controlPanel.getMessageManager());
}

// Tears down what create left running. CoUninitialize here balances a create whose CoInitialize
// succeeded but whose window failed, because destroy then never ran.
PelGui::~PelGui()
{
    if (guiWindow != nullptr)
        destroy();
    Skinner::endHook();
    if (comInitialized)
        CoUninitialize();
}

// Fills the panels' lists and settings from the core state that the constructor handed them.
void PelGui::initialize()
{
    systemPanel.fillOutputList();
    controlPanel.getSettingsPanel().initialize();
    computerInputPanel.updateHookExcludedKeys();
    computerInputPanel.getSettingsPanel().initializeLists();
    outputPanel.getLayerPanel().initialize();
    joystickPanel.getMainPanel().initialize();
    joystickPanel.getSettingsPanel().getAxisDialog().initialize();
    joystickPanel.getSettingsPanel().getButtonWindow().initialize();
    oscPanel.initialize();
    midiInputPanel.initialize();
}

// The order matters: COM and the thread id come before any window, the window before its children
// and the Brask proxy, the panels before applyScreenState shows them, and the hook last. If the
// window cannot be made, nothing after it runs and the core never gets a handle.
void PelGui::create(HWND host)
{
    traceCall(__FILE__, __LINE__, "Gui::PelGui::create", "IN");
    // SUCCEEDED also covers S_FALSE, when COM was already set up on this thread; both need a
    // matching CoUninitialize, which the flag records.
    comInitialized = SUCCEEDED(CoInitialize(nullptr));
    master.setThreadId(GetCurrentThreadId());
    hostWindow = host;
    const HINSTANCE instance = Backend::PelUtils::getDllInstance();
    registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS, LoadCursor(nullptr, IDC_ARROW));
    displayPanel.setLargeFont(registrySettings.getLargeDisplayFont());
    // Starts 0 wide and EMPTY_HEIGHT tall; showPanel resizes it as the first screen appears or the
    // last disappears.
    guiWindow = createWindow(0, WINDOW_CLASS, "PelGui", WS_CHILD | WS_VISIBLE, 0, 0, 0, EMPTY_HEIGHT, host,
                             nullptr, instance);
    if (guiWindow == nullptr)
    {
        traceCall(__FILE__, __LINE__, "Gui::PelGui::create", "OUT1");
        return;
    }
    createFocusControl(instance);
    rButton.create("R", R_BUTTON_X, guiWindow, R_BUTTON_ID, instance);
    tButton.create("T", T_BUTTON_X, guiWindow, T_BUTTON_ID, instance);
    kButton.create("K", K_BUTTON_X, guiWindow, K_BUTTON_ID, instance);
    skinner.skinWindow(guiWindow);
    // Either Brask entry point may be absent, so each one is checked before it is called; the
    // library gets the window and the saved global keyboard setting.
    if (braskProxy.setWindowHandle != nullptr)
        braskProxy.setWindowHandle(guiWindow);
    if (braskProxy.setEnabled != nullptr)
        braskProxy.setEnabled(registrySettings.getGlobalKeyboard());
    setupPanels(guiWindow);
    applyScreenState(screenState);
    // Only the standalone host is moved to the saved position; a plugin's host window is left
    // where it is.
    if (!vstPlugin)
    {
        const WindowsLib::Point position = getInitialWindowPosition();
        // getInitialWindowPosition gives (-1, -1) when the saved spot is on no monitor, and then
        // the host keeps its place.
        if (position.x >= 0 && position.y >= 0)
            moveWindow(RelativeFixedValue(false, position.x), RelativeFixedValue(false, position.y));
    }
    // The hook only frames popup menus, and none opens while the windows are made: installed after them, the
    // hundreds of messages sent while making them do not pass through it (under Wine, three server calls
    // each).
    Skinner::startHook();
    pel->setGuiWindowHandle(guiWindow);
    traceCall(__FILE__, __LINE__, "Gui::PelGui::create", "OUT");
}

// A hidden, read-only edit that takes the focus in the plugin (see setFocus). It is subclassed so
// that its keys reach the gui window, and its old procedure is stored in a property so that
// focusControlProc can chain to it and restore it.
void PelGui::createFocusControl(HINSTANCE instance)
{
    focusControl =
        CreateWindowExA(0, "EDIT", "FocusControl", WS_CHILD | ES_READONLY, 0, 0, 10, 10, guiWindow,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(FOCUS_CONTROL_ID)), instance, nullptr);
    if (focusControl == nullptr)
        return;
    SetPropA(focusControl, FOCUS_PROPERTY_NOWHEEL, reinterpret_cast<HANDLE>(1));
    const LONG_PTR previous =
        SetWindowLongPtrA(focusControl, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PelGui::focusControlProc));
    SetPropA(focusControl, FOCUS_PROPERTY_ORIG_PROC, reinterpret_cast<HANDLE>(previous));
}

// Keys and wheel messages go straight to the parent's windowProc and are not chained, so the edit
// never handles them. On losing focus, the PelGui found through the parent's WINDOW_PROPERTY
// releases its held keys, because their ups will go to another window.
LRESULT CALLBACK PelGui::focusControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previous = reinterpret_cast<WNDPROC>(GetPropA(hwnd, FOCUS_PROPERTY_ORIG_PROC));
    switch (message)
    {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_MOUSEWHEEL:
        return SendMessageA(GetParent(hwnd), message, wParam, lParam);
    case WM_KILLFOCUS:
        if (auto* self =
                static_cast<PelGui*>(static_cast<WindowBase*>(GetPropA(GetParent(hwnd), WINDOW_PROPERTY))))
            self->releaseHeldKeys();
        break;
    // Restores the edit's own procedure and drops the property before chaining, so the messages
    // that follow reach it unwrapped.
    case WM_DESTROY:
        if (previous != nullptr)
        {
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
            RemovePropA(hwnd, FOCUS_PROPERTY_ORIG_PROC);
        }
        break;
    default:
        break;
    }
    // With no stored procedure, the default window procedure handles the message.
    return previous != nullptr ? CallWindowProcA(previous, hwnd, message, wParam, lParam)
                               : DefWindowProcA(hwnd, message, wParam, lParam);
}

// Each screen is added to the root panel before its own setupPanels runs. Only the system panel
// and the root start visible here; applyScreenState then sets every screen.
void PelGui::setupPanels(HWND parent)
{
    traceCall(__FILE__, __LINE__, "Gui::PelGui::setupPanels", "IN");
    rootPanel.createWnd(Backend::PelUtils::getDllInstance(), parent);
    SetWindowPos(rootPanel.getWindow(), nullptr, ROOT_PANEL_X, ROOT_PANEL_Y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    rootPanel.add(systemPanel);
    rootPanel.add(helpPanel);
    rootPanel.add(displayPanel);
    rootPanel.add(oscPanel);
    oscPanel.setupPanels();
    rootPanel.add(joystickPanel);
    joystickPanel.setupPanels();
    rootPanel.add(midiInputPanel);
    midiInputPanel.setupPanels();
    rootPanel.add(computerInputPanel);
    computerInputPanel.setupPanels();
    rootPanel.add(controlPanel);
    controlPanel.setupPanels();
    rootPanel.add(outputPanel);
    outputPanel.setupPanels();
    systemPanel.show(true);
    rootPanel.show(true);
    traceCall(__FILE__, __LINE__, "Gui::PelGui::setupPanels", "OUT");
}

// showPanel skips panels that are already in the wanted state, so applying the same state again
// resizes nothing.
void PelGui::applyScreenState(const Backend::ScreenState& state)
{
    showSystemPanel(state.system);
    showHelp(state.help);
    showDisplay(state.display);
    showOsc(state.osc);
    showJoystick(state.joystick);
    showMidiInput(state.midiInput);
    showComputerInput(state.computerInput);
    showControl(state.control);
    showOutput(state.output);
    showLayer(state.layer);
    showCc(state.cc);
    showZone(state.zone);
}

// Built from what is on screen now rather than from screenState, so it reflects every show and
// hide since.
Backend::ScreenState PelGui::readScreenState() const
{
    Backend::ScreenState state;
    state.system = isSystemPanelShowing();
    state.help = isHelpPanelShowing();
    state.display = isDisplayPanelShowing();
    state.osc = isOscPanelShowing();
    state.joystick = isJoystickPanelShowing();
    state.midiInput = isMidiInputPanelShowing();
    state.computerInput = isComputerInputPanelShowing();
    state.control = isControlPanelShowing();
    state.output = isOutputPanelShowing();
    state.layer = isLayerPanelShowing();
    state.cc = isCcPanelShowing();
    state.zone = isZonePanelShowing();
    return state;
}

// showPanel uses this to tell the first screen shown from the last one hidden.
bool PelGui::anyScreenShowing() const
{
    return rootPanel.hasVisibleChild();
}

// Switches between the two window shapes. Before the first screen appears, the mini buttons hide
// and the window becomes 0 by EMPTY_HEIGHT. After the last one is hidden, it becomes the
// STRIP_WIDTH by STRIP_HEIGHT strip with the buttons shown. For example, hiding osc while joystick
// still shows leaves the size alone.
void PelGui::showPanel(Panel& panel, bool show)
{
    // Returns early when nothing changes, so callers can repeat a show or hide without resizing.
    if (show == isShown(panel))
        return;
    if (show && !anyScreenShowing())
    {
        showMiniButton(rButton, false);
        showMiniButton(tButton, false);
        showMiniButton(kButton, false);
        SetWindowPos(guiWindow, nullptr, 0, 0, 0, EMPTY_HEIGHT, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    panel.show(show);
    if (!show && !anyScreenShowing())
    {
        SetWindowPos(guiWindow, nullptr, 0, 0, STRIP_WIDTH, STRIP_HEIGHT,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        showMiniButton(rButton, true);
        showMiniButton(tButton, true);
        showMiniButton(kButton, true);
        // The checks come from the registry settings at the moment the strip reappears.
        tButton.setCheckedState(registrySettings.getMidiThru());
        kButton.setCheckedState(registrySettings.getGlobalKeyboard());
    }
}

// Compares the osc panel before and after, so the state is posted only on a real change and a
// repeated show posts nothing.
void PelGui::showOsc(bool show)
{
    const bool shown = isOscPanelShowing();
    showScreen(oscPanel, System::SystemPanel::OSC_BUTTON, show);
    if (isOscPanelShowing() != shown)
        posts->postSetScreenState(readScreenState());
}

// The system panel's button is set to the requested state even when the panel was already in it.
void PelGui::showScreen(Panel& panel, System::SystemPanel::ButtonId button, bool show)
{
    showPanel(panel, show);
    systemPanel.setButton(button, show);
}

void PelGui::showSystemPanel(bool show)
{
    showPanel(systemPanel, show);
    // Posted on every call, including when the panel did not change.
    postToHost(FrameMessages::MSG_REPAINT_FRAME, 0);
}

void PelGui::showOutput(bool show)
{
    showPanel(outputPanel, show);
    setOutputButton(show);
}

bool PelGui::isSystemPanelShowing() const
{
    return isShown(systemPanel);
}

bool PelGui::isHelpPanelShowing() const
{
    return isShown(helpPanel);
}

bool PelGui::isOutputPanelShowing() const
{
    return isShown(outputPanel);
}

void PelGui::setOutputButton(bool checked)
{
    systemPanel.setButton(System::SystemPanel::OUTPUT_BUTTON, checked);
}

// Any id other than R or T yields the K button.
Button& PelGui::getMiniButton(int id)
{
    switch (id)
    {
    case R_BUTTON_ID:
        return rButton;
    case T_BUTTON_ID:
        return tButton;
    default:
        return kButton;
    }
}

// Resets guiWindow and comInitialized so that the destructor does not repeat this work; the core
// is told that the window is gone even when it was already null.
void PelGui::destroy()
{
    // Removed first for the same reason it is installed last.
    Skinner::endHook();
    if (guiWindow != nullptr)
        DestroyWindow(guiWindow);
    guiWindow = nullptr;
    pel->setGuiWindowHandle(nullptr);
    if (comInitialized)
        CoUninitialize();
    comInitialized = false;
}

// master's managers are asked first, then the Brask message, then the fixed Windows messages, and
// the GUI's own messages are checked after the switch.
LRESULT PelGui::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (master.wantMessage(message))
        return master.handleMessage(hwnd, message, wParam, lParam);
    if (message == WidgetMessages::UD_BRASK_GLOBAL_KEY_CHANGED)
    {
        handleBraskGlobalKeyChanged(wParam != 0);
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    switch (message)
    {
    // At WM_DESTROY the child windows still exist, so handleDestroy can read which screens are
    // shown.
    case WM_DESTROY:
        handleDestroy();
        return 0;
    case WM_NCDESTROY:
        // Whatever the core posted that the window will never take.
        WindowsLib::freeQueued(hwnd, &GuiMessageBlocks::freePayload);
        // Cleared here as well, so a window that the host destroys leaves no stale handle for
        // destroy or setFocus.
        guiWindow = nullptr;
        focusControl = nullptr;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_SIZE:
        handleSize(wParam, lParam);
        return 0;
    // Fills the whole client area with the background brush and returns 1, so the system does not
    // erase it again.
    case WM_ERASEBKGND: {
        RECT client = {};
        GetClientRect(hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, gdiManager.getBackroundBrush().getHandle());
        return 1;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        handleKeyDown(wParam, lParam);
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        handleKeyUp(wParam, lParam);
        return 0;
    // Swallowed so that Alt with a key never reaches DefWindowProc, which would treat it as a menu
    // key.
    case WM_SYSCHAR:
        return 0;
    case WM_KILLFOCUS:
        releaseHeldKeys();
        return 0;
    case WM_LBUTTONDOWN:
        setFocus();
        return 0;
    case WM_MOUSEWHEEL: {
        // Wheel positions are screen coordinates that can be negative on multiple monitors, so
        // each word is cast to short first.
        const POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        const HWND target = WindowFromPoint(point);
        // Never into another program's window.
        if (target != nullptr && GetWindowThreadProcessId(target, nullptr) == GetCurrentThreadId())
            SendMessageA(target, MSG_MOUSE_WHEEL, wParam, lParam);
        return 0;
    }
    default:
        break;
    }
    if (message == MSG_SET_FOCUS)
    {
        setFocus();
        return 0;
    }
    if (message == MSG_DISPLAY_HELP)
    {
        displayHelp(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The host is told every size, minimized ones included, with the width and height as the message
// parameters.
void PelGui::handleSize(WPARAM type, LPARAM size)
{
    if (hostWindow != nullptr)
        SendMessageA(hostWindow, FrameMessages::MSG_SIZE_CHANGED, LOWORD(size), HIWORD(size));
    if (type == SIZE_MINIMIZED || guiWindow == nullptr)
        return;
    RECT bounds = {};
    GetWindowRect(guiWindow, &bounds);
    const int height = bounds.bottom - bounds.top;
    // Docked to the bottom edge, the frame grows upwards; the first size has nothing to keep in place.
    if (registrySettings.getDockToBottomEdge() && previousHeight != 0 && height != previousHeight)
        moveWindow(RelativeFixedValue(true, 0), RelativeFixedValue(true, previousHeight - height));
    previousHeight = height;
}

// The state is kept in screenState as well as posted. With no host, the frame rectangle stays all
// zero, and it is saved both to the registry and to the core.
void PelGui::handleDestroy()
{
    screenState = readScreenState();
    posts->postSetScreenState(screenState);
    RECT frame = {};
    if (hostWindow != nullptr)
        GetWindowRect(hostWindow, &frame);
    registrySettings.setLastWindowPosition(WindowsLib::Rect(frame));
    posts->postSetLastWindowPosition(WindowsLib::Rect(frame));
    posts->postRemoveGuiWindowHandle();
}

void PelGui::setSwitchButtons(System::SystemPanel::ButtonId button, Button& miniButton, bool checked)
{
    systemPanel.setButton(button, checked);
    miniButton.setCheckedState(checked);
}

// Runs when the library itself switched the global keyboard. The settings, buttons and host
// follow, but unlike handleGlobalKeyboardChanged the library is not told again.
void PelGui::handleBraskGlobalKeyChanged(bool on)
{
    registrySettings.setGlobalKeyboard(on);
    setSwitchButtons(System::SystemPanel::KEYBOARD_BUTTON, kButton, on);
    postToHost(FrameMessages::MSG_GLOBAL_KEYBOARD_CHANGED, on ? 1 : 0);
    // The core's setting follows the library, so that it is saved and "toggle" starts from it.
    posts->postChangeGlobalKeyboard(onOff(on), false);
}

// The mini buttons only post here; the core's answer, through handleMidiThruChanged or
// handleGlobalKeyboardChanged, updates the settings and both sets of buttons.
void PelGui::buttonChanged(int id, bool checked)
{
    switch (id)
    {
    case R_BUTTON_ID:
        posts->postResetPel();
        break;
    case T_BUTTON_ID:
        posts->postChangeMidiThru(onOff(checked), true);
        break;
    case K_BUTTON_ID:
        posts->postChangeGlobalKeyboard(onOff(checked), true);
        break;
    default:
        break;
    }
}

void PelGui::postToHost(UINT message, WPARAM wParam) const
{
    if (hostWindow != nullptr)
        PostMessageA(hostWindow, message, wParam, 0);
}

// Packs a coordinate into one message parameter: the magnitude in bits 16 to 31 (masked to 16
// bits), a negative flag in bit 8 and a relative flag in bit 0. For example, relative -100 packs
// as 0x00640101.
uint32_t PelGui::packCoordinate(const RelativeFixedValue& value)
{
    const int amount = value.getValue();
    const uint32_t magnitude = static_cast<uint32_t>(amount < 0 ? -amount : amount) & 0xFFFFu;
    return magnitude << 16 | (amount < 0 ? 1u : 0u) << 8 | (value.isRelative() ? 1u : 0u);
}

void PelGui::moveWindow(const RelativeFixedValue& x, const RelativeFixedValue& y)
{
    if (hostWindow != nullptr)
        PostMessageA(hostWindow, FrameMessages::MSG_MOVE_WINDOW, packCoordinate(x), packCoordinate(y));
}

// Uses the saved top-left corner. When docked, y is chosen so that the saved bottom edge holds at
// the host's current height: a saved bottom of 900 and a height of 300 give y 600. A point on no
// monitor yields (-1, -1).
WindowsLib::Point PelGui::getInitialWindowPosition() const
{
    const WindowsLib::Rect last = registrySettings.getLastWindowPosition();
    RECT frame = {};
    if (hostWindow != nullptr)
        GetWindowRect(hostWindow, &frame);
    POINT position = {last.left, last.top};
    if (registrySettings.getDockToBottomEdge())
        position.y = last.bottom - (frame.bottom - frame.top);
    if (MonitorFromPoint(position, MONITOR_DEFAULTTONULL) == nullptr)
        return WindowsLib::Point(-1, -1);
    return WindowsLib::Point(position.x, position.y);
}

WindowsLib::Rect PelGui::getMainWindowPosition() const
{
    RECT frame = {};
    if (hostWindow != nullptr)
        GetWindowRect(hostWindow, &frame);
    return WindowsLib::Rect(frame);
}

void PelGui::showSaveDialog()
{
    Save::SaveDialog(*this, *posts).run(guiWindow);
}

// An empty path means the dialog was cancelled. A .prg file loads as a program, and any other file
// loads as a bank.
bool PelGui::showLoadDialog()
{
    FileDialog dialog;
    dialog.owner = guiWindow;
    dialog.title = "Load";
    dialog.filter = "Bank Files|*.bnk|Program Files|*.prg";
    const std::string path = dialog.open();
    if (path.empty())
        return false;
    // Compared in any case: a program saved as ".PRG" is still a program.
    if (FileDialog::hasExtension(path, "prg"))
        posts->postLoadProgram(path);
    else
        posts->postLoadBank(path);
    return true;
}

// A file with none of the three extensions is ignored.
void PelGui::importVersion2File()
{
    FileDialog dialog;
    dialog.owner = guiWindow;
    dialog.title = "Select Version 2 File To Import";
    dialog.filter = "Bank Files|*.bnk|Program Files|*.prg|Preset Files|*.pst";
    const std::string path = dialog.open();
    if (path.empty())
        return;
    if (FileDialog::hasExtension(path, "bnk"))
        importVersion2Bank(path);
    else if (FileDialog::hasExtension(path, "prg"))
        importVersion2Program(path);
    else if (FileDialog::hasExtension(path, "pst"))
        importVersion2Preset(path);
}

namespace
{
// Callers treat an empty result as a cancel.
std::string chooseNewFile(HWND owner, const char* filter, const char* extension)
{
    FileDialog dialog;
    dialog.owner = owner;
    dialog.title = "Select Name Of New File";
    dialog.filter = filter;
    dialog.defaultExtension = extension;
    return dialog.save();
}
}  // namespace

void PelGui::importVersion2Bank(const std::string& file)
{
    const std::string newFile = chooseNewFile(guiWindow, "Bank Files|*.bnk", "bnk");
    if (!newFile.empty())
        ImportVersion2BankDialog(*posts, file, newFile).runDialog(guiWindow);
}

void PelGui::importVersion2Program(const std::string& file)
{
    const std::string newFile = chooseNewFile(guiWindow, "Program Files|*.prg", "prg");
    if (!newFile.empty())
        ImportVersion2ProgramDialog(*posts, file, newFile).runDialog(guiWindow);
}

// Maps the importer's kind string to the screen that lists such presets. Kinds with no entry here
// give null, and the import then has no names or paths to compare against.
Preset::PresetGuiOwner* PelGui::presetOwnerOfKind(const std::string& kind)
{
    using Backend::Version2Importer;
    const std::pair<const char*, Preset::PresetGuiOwner*> owners[] = {
        {Version2Importer::COMPUTER_INPUT_PRESET, &computerInputPanel},
        {Version2Importer::MIDI_INPUT_PRESET, &midiInputPanel},
        {Version2Importer::CONTROL_PRESET, &controlPanel},
        {Version2Importer::LAYER_PRESET, &outputPanel.getLayerPanel()}};
    for (const auto& [name, owner] : owners)
        if (kind == name)
            return owner;
    return nullptr;
}

void PelGui::importVersion2Preset(const std::string& file)
{
    // A preset that its screen lists, or whose file its folder holds, in any letter case, is replaced only on
    // Yes: the import writes the file without listing it, so importing twice would replace the first unasked.
    std::vector<std::string> taken;
    Preset::PresetNameDialog::PathOf pathOf;
    if (Preset::PresetGuiOwner* owner = presetOwnerOfKind(Backend::Version2Importer::presetKind(file)))
    {
        for (const PresetInfo& preset : owner->getPresetList())
            taken.push_back(preset.name);
        pathOf = [owner](const std::string& name) { return owner->getPresetPath(name); };
    }
    EditBoxDialog dialog;
    dialog.caption = "Enter Preset Name";
    dialog.prompt = "Preset Name:";
    dialog.text = "default preset name";
    // Runs on OK. checkedName trims and validates, reporting problems in the box's window. An
    // empty name or a No answer makes the check fail, and on Yes the name may take the existing
    // spelling.
    dialog.check = [&taken, &pathOf](HWND box, std::string& name) {
        name = Preset::PresetNameDialog::checkedName(box, name);
        return !name.empty() && Preset::PresetNameDialog::confirmOverwrite(box, taken, pathOf, name);
    };
    if (dialog.run(guiWindow))
        ImportVersion2PresetDialog(*posts, file, dialog.getText()).runDialog(guiWindow);
}

Backend::PelMessageManager& PelGui::getPelMessageManager()
{
    return pel->getPelMessageManager();
}

// Saves the setting and tells the host; setDockToBottomEdge instead saves it and posts it to the
// core.
void PelGui::handleDockToBottomEdgeChanged(bool dock)
{
    registrySettings.setDockToBottomEdge(dock);
    postToHost(FrameMessages::MSG_DOCK_TO_BOTTOM_EDGE_CHANGED, dock ? 1 : 0);
}

void PelGui::setDockToBottomEdge(bool dock)
{
    registrySettings.setDockToBottomEdge(dock);
    posts->postSetDockToBottomEdge(dock);
}

void PelGui::handleDefaultBankChanged(const std::string& bankFile)
{
    registrySettings.setDefaultBank(bankFile);
}

void PelGui::handleBankChanged(const Backend::Bank& bank)
{
    postToHost(FrameMessages::MSG_UPDATE_TITLE, 0);
    currentBank = bank;
    systemPanel.fillProgramList();
}

void PelGui::handleProgramChanged(const Backend::Program& program)
{
    currentProgram = program;
    systemPanel.showCurrentProgram();
    computerInputPanel.handleProgramChanged();
    joystickPanel.refreshAll(true);
    midiInputPanel.handleProgramChanged();
    outputPanel.getLayerPanel().getMainPanel().refreshTempo();
}

void PelGui::handleProgramNameChanged(const Backend::Program& program)
{
    currentProgram = program;
    systemPanel.showProgramName();
}

void PelGui::handleMidiInputPortsChanged(const std::vector<Backend::MidiEngine::MidiInputPort>& ports)
{
    // The screens' port lists follow only a real change.
    const bool changed = ports != midiInputPorts;
    // Stored either way, so the next comparison is made against the latest list.
    midiInputPorts = ports;
    if (changed)
    {
        outputPanel.getLayerPanel().getMainPanel().updateTempoSourceList();
        midiInputPanel.handleMidiInputPortsChanged();
    }
}

// Most lists refill on every call; the layer settings and osc lists refill only on a real change.
// After the refill, the default output is selected again.
void PelGui::handleMidiOutputPortsChanged(const std::vector<Backend::MidiEngine::MidiOutputPort>& ports)
{
    const bool changed = ports != midiOutputPorts;
    midiOutputPorts = ports;
    systemPanel.fillOutputList();
    systemPanel.getOutputList().setSelectedInt(getDefaultMidiOutput());
    controlPanel.getSettingsPanel().updateMidiOutputList();
    computerInputPanel.updateMidiOutputList();
    joystickPanel.updateMidiOutputList();
    midiInputPanel.updateMidiOutputList();
    if (changed)
    {
        outputPanel.getLayerPanel().getSettingsPanel().updateMidiOutputList();
        oscPanel.getSettingsPanel().updateMidiOutputList();
    }
}

void PelGui::handleDefaultMidiOutputChanged(int port)
{
    registrySettings.setDefaultMidiOutput(port);
    systemPanel.getOutputList().setSelectedInt(port);
}

void PelGui::showProgramMenu()
{
    systemPanel.getProgramList().showPopupBelow();
}

void PelGui::showDefaultMidiOutputMenu()
{
    systemPanel.getOutputList().showPopupBelow();
}

void PelGui::handleAlwaysOnTopChanged(bool onTop)
{
    registrySettings.setAlwaysOnTop(onTop);
    postToHost(FrameMessages::MSG_ALWAYS_ON_TOP_CHANGED, onTop ? 1 : 0);
}

void PelGui::handleUseSkinBorderChanged(bool useBorder)
{
    registrySettings.setUseSkinBorder(useBorder);
    postToHost(FrameMessages::MSG_USE_SKIN_BORDER_CHANGED, useBorder ? 1 : 0);
}

MusicKeyboardCtl& PelGui::getMainMusicKeyboardCtl()
{
    return outputPanel.getMusicKeyboardPanel().getKeyboard();
}

void PelGui::displayMidiOutputEvent(const Backend::MidiEngine::PelMidiMessage& message)
{
    pel->getDisplayMessageManager().postMidiOutputEvent(message);
    if (message.isNoteOn() || message.isNoteOff())
    {
        // A note-on with velocity 0 ends the note as a note-off does.
        const bool on = message.isNoteOn() && message.getD2() != 0;
        // The first data byte is the note number, which is lit or cleared on the output keyboard.
        getMainMusicKeyboardCtl().hilightNote(Note(static_cast<unsigned char>(message.getD1())), on);
    }
    // Every event, notes included, flashes on the CC panel.
    outputPanel.getCcPanel().flashEvent(message);
}

std::string PelGui::getMidiOutputName(char port)
{
    if (port == -1)
        return "Default";
    if (port >= 0 && static_cast<size_t>(port) < midiOutputPorts.size())
        return midiOutputPorts[static_cast<size_t>(port)].getName();
    return "???";
}

void PelGui::clearComputerKeyboardHilight()
{
    computerInputPanel.getKeyboard().clearPressed();
}

// Sets the key's pressed state, then repaints only its rectangle, and only when getKeyRect knows
// one for its code.
void PelGui::lightComputerKey(const Key& key, bool pressed)
{
    ComputerInput::ComputerKeyboardCtl& keyboard = computerInputPanel.getKeyboard();
    ComputerInput::ComputerKeyboardCtl::KeyState& state = keyboard.getKeyState(key);
    state.pressed = pressed;
    RECT rect = {};
    if (ComputerInput::ComputerKeyboardCtl::getKeyRect(key.code.getValue(), rect))
        keyboard.invalidateKeyRect(rect);
}

void PelGui::handleResetPel()
{
    clearMusicKeyboardHilight();
    clearComputerKeyboardHilight();
}

void PelGui::addSequencePreset(const std::string& name, const std::string& sequenceText)
{
    posts->postAddSequencePreset(name, sequenceText);
}

// A failure is reported over the open sequence dialog if there is one, else over the gui window.
// On success the name joins the GUI's list unless it is already there, then both lists refresh.
void PelGui::handleSequencePresetSaved(int result, const std::string& name)
{
    if (result != SaveResult::SAVED)
    {
        SaveFailure::report(sequenceMessageOwner(), "The preset \"" + name + "\" was not saved.", result,
                            std::string());
        return;
    }
    if (!sequencePresets.contains(name))
        sequencePresets.add(name);
    showSequencePresets();
}

// The list is refreshed before any report, so it shows the outcome of the rename whatever
// happened.
void PelGui::editSequencePreset(const std::string& oldName, const std::string& newName)
{
    PresetChangeFailure failure;
    failure.reason = sequencePresets.renamePreset(oldName, newName);
    showSequencePresets();
    if (failure.reason == PresetChangeFailure::Reason::NONE)
        return;
    failure.rename = true;
    failure.name = oldName;
    failure.newName = newName;
    ChangeFailure::report(sequenceMessageOwner(), failure);
}

void PelGui::deleteSequencePreset(const std::string& name)
{
    PresetChangeFailure failure;
    failure.reason = sequencePresets.deletePreset(name);
    showSequencePresets();
    // Nothing to tell for a name the copy does not list: nothing lists it.
    if (failure.reason == PresetChangeFailure::Reason::NONE ||
        failure.reason == PresetChangeFailure::Reason::NO_PRESET)
        return;
    failure.name = name;
    ChangeFailure::report(sequenceMessageOwner(), failure);
}

// Updates the layer settings list, and sends an open sequence dialog MSG_REFILL, which it handles
// before this returns.
void PelGui::showSequencePresets()
{
    outputPanel.getLayerPanel().getSettingsPanel().updateSequencePresetList();
    if (sequencePresetDialog != nullptr)
        SendMessageA(sequencePresetDialog, Preset::PresetListDialog::MSG_REFILL, 0, 0);
}

HWND PelGui::sequenceMessageOwner() const
{
    return sequencePresetDialog != nullptr ? sequencePresetDialog : guiWindow;
}

// In the plugin the hidden edit takes the focus, so keys still reach windowProc through
// focusControlProc; standalone, the gui window takes it.
void PelGui::setFocus()
{
    const HWND target = vstPlugin ? focusControl : guiWindow;
    if (target != nullptr)
        SetFocus(target);
}

void PelGui::handleRetroRecordBufferSizeChanged(int bytes)
{
    registrySettings.setRetroRecordBufferSize(bytes);
}

void PelGui::handleRetroRecordEnabledChanged(bool enabled)
{
    registrySettings.setRetroRecordEnabled(enabled);
}

void PelGui::handleMidiThruChanged(bool on)
{
    registrySettings.setMidiThru(on);
    setSwitchButtons(System::SystemPanel::THRU_BUTTON, tButton, on);
    postToHost(FrameMessages::MSG_MIDI_THRU_CHANGED, on ? 1 : 0);
}

// Unlike the handler for the library's own change, this gives the library the window again and
// tells it the new state.
void PelGui::handleGlobalKeyboardChanged(bool on)
{
    registrySettings.setGlobalKeyboard(on);
    if (braskProxy.setWindowHandle != nullptr)
        braskProxy.setWindowHandle(guiWindow);
    if (braskProxy.setEnabled != nullptr)
        braskProxy.setEnabled(on);
    setSwitchButtons(System::SystemPanel::KEYBOARD_BUTTON, kButton, on);
    postToHost(FrameMessages::MSG_GLOBAL_KEYBOARD_CHANGED, on ? 1 : 0);
}

void PelGui::handleMouseSensitivityChanged(int sensitivity)
{
    registrySettings.setMouseSensitivity(sensitivity);
}

void PelGui::handleLargeDisplayFontChanged(bool on)
{
    registrySettings.setLargeDisplayFont(on);
    displayPanel.setLargeFont(on);
}

void PelGui::handleClickZoneChannelTransposeChanged(bool on)
{
    registrySettings.setClickZoneChannelTranspose(on);
}

// Scans all 256 key states for one that is down (high bit set) other than shift or control in any
// form; VK_LSHIFT to VK_RCONTROL covers their left and right keys. If the state cannot be read,
// nothing counts as down.
bool PelGui::isOtherThanShiftOrControlDown()
{
    BYTE keys[256] = {};
    if (!GetKeyboardState(keys))
        return false;
    for (int code = 0; code < 256; ++code)
    {
        const bool shiftOrControl =
            code == VK_SHIFT || code == VK_CONTROL || (code >= VK_LSHIFT && code <= VK_RCONTROL);
        if (!shiftOrControl && (keys[code] & 0x80) != 0)
            return true;
    }
    return false;
}

// Modifiers are read live at handling time, and bit 24 of the key data marks an extended key. With
// ownModifierCounts the key takes the live modifiers, otherwise the ones KeyMapping returns.
Key PelGui::keyOf(WPARAM virtualKey, LPARAM keyData, bool ownModifierCounts)
{
    const bool shift = GetAsyncKeyState(VK_SHIFT) < 0;
    const bool control = GetAsyncKeyState(VK_CONTROL) < 0;
    const bool alt = GetAsyncKeyState(VK_MENU) < 0;
    const bool win = GetAsyncKeyState(VK_LWIN) < 0 || GetAsyncKeyState(VK_RWIN) < 0;
    const bool extended = (keyData & (1 << 24)) != 0;
    const KeyMapping::MappedKey mapped =
        KeyMapping::map(static_cast<int>(virtualKey), extended, shift, control, alt, win);
    if (ownModifierCounts)
        return Key(KeyCode(mapped.code), shift, control, alt, win);
    return Key(KeyCode(mapped.code), mapped.shift, mapped.control, mapped.alt, mapped.win);
}

void PelGui::handleKeyDown(WPARAM virtualKey, LPARAM keyData)
{
    // Shift pressed while another key is held is part of that key's chord, not a key of its own.
    if (virtualKey == VK_SHIFT && isOtherThanShiftOrControlDown())
        return;
    const Key key = keyOf(virtualKey, keyData, false);
    // Bit 30 is set when the key was already down, so an autorepeat is posted as a repeat.
    const bool repeat = (keyData & (1 << 30)) != 0;
    // Each key is kept only once in heldKeys, however many repeats arrive.
    if (std::find(heldKeys.begin(), heldKeys.end(), key) == heldKeys.end())
        heldKeys.push_back(key);
    lightComputerKey(key, true);
    posts->postKeyDown(key, repeat);
}

void PelGui::handleKeyUp(WPARAM virtualKey, LPARAM keyData)
{
    if (virtualKey == VK_LWIN)
        return;
    const Key key = keyOf(virtualKey, keyData, true);
    // The key went down with the modifiers held then, which may have been let go since: whatever it lit, it
    // is no longer held, so the picture shows it released.
    const auto released = std::stable_partition(heldKeys.begin(), heldKeys.end(), [&](const Key& held) {
        return held.code.getValue() != key.code.getValue();
    });
    // Every held entry with the same code is unlit and dropped, so A held plain and A held with
    // Shift both end on one up; stable_partition keeps the order of the other keys.
    for (auto held = released; held != heldKeys.end(); ++held)
        lightComputerKey(*held, false);
    heldKeys.erase(released, heldKeys.end());
    lightComputerKey(key, false);
    posts->postKeyUp(key);
}

void PelGui::releaseHeldKeys()
{
    // Whatever was still held when the keyboard went elsewhere: its up would never come here.
    std::vector<Key> released;
    // Swapped out so that heldKeys is empty from here on and each key is released exactly once.
    released.swap(heldKeys);
    for (const Key& key : released)
    {
        lightComputerKey(key, false);
        posts->postKeyUp(key);
    }
}
}  // namespace Gui
