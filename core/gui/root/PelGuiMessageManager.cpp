/*
 * Turns the core's window messages into calls on the GUI interface. wantMessage claims every id
 * from the start of the core block to the last GUI post. handleMessage tries three groups in turn:
 * the show and toggle messages for the panels, then the messages that carry a single value, and
 * last the messages whose parameters hold heap payloads taken with takeWindowPayload. When a
 * payload cannot be taken, the call is skipped without any report. Settings that have no handler
 * of their own are written into the GUI's registry settings copy by storeSetting.
 */
#include "gui/root/PelGuiMessageManager.h"

#include "backend/protocol/Bank.h"
#include "backend/protocol/PelGuiMessages.h"
#include "backend/protocol/Program.h"
#include "base/PelGuiIF.h"
#include "base/PelMidiMessage.h"
#include "base/RegistrySettings.h"
#include "base/RelativeFixedValue.h"
#include "base/WindowPost.h"

#include <memory>
#include <string>
#include <vector>

namespace Gui
{
namespace Posts = Backend::PelGuiMessages;
using WindowsLib::takeWindowPayload;

namespace
{
// The low 32 bits of wParam, signed.
int intOf(WPARAM wParam)
{
    // Masking to 32 bits before the cast gives the same result on 32- and 64-bit builds; for
    // example, a wParam of 0xFFFFFFFF becomes -1.
    return static_cast<int>(static_cast<uint32_t>(wParam & 0xFFFFFFFFu));
}
}  // namespace

// Holds only a pointer to the GUI, which every handler calls through, so the GUI must outlive this
// manager.
PelGuiMessageManager::PelGuiMessageManager(GuiMessageManagerMaster& owner, PelGuiIF& pelGui)
    : GuiMessageManager(owner)
    , gui(&pelGui)
{
}

bool PelGuiMessageManager::wantMessage(UINT id) const
{
    // This is only a range check: ids inside the block that no case handles still reach
    // handleMessage and end in its default.
    return id >= MessageBlocks::CORE && id <= Posts::MSG_LAST;
}

void PelGuiMessageManager::handleMessage(UINT id, WPARAM wParam, LPARAM lParam)
{
    // Whichever group handles the id ends the dispatch, so an id listed in more than one group is
    // handled by the first. Panel messages use only the wParam flag.
    if (handlePanelMessage(id, wParam != 0) || handleValueMessage(id, wParam, lParam))
        return;
    switch (id)
    {
    case Posts::MSG_DEFAULT_BANK_CHANGED:
        // The unique_ptr returned by takeWindowPayload frees the posted object when the handler
        // returns; an empty pointer means the handler is not called.
        if (const std::unique_ptr<std::string> bankFile = takeWindowPayload<std::string>(lParam))
            gui->handleDefaultBankChanged(*bankFile);
        break;
    case Posts::MSG_BANK_CHANGED:
        if (const std::unique_ptr<Backend::Bank> bank = takeWindowPayload<Backend::Bank>(lParam))
            gui->handleBankChanged(*bank);
        break;
    case Posts::MSG_PROGRAM_CHANGED:
        if (const std::unique_ptr<Backend::Program> program = takeWindowPayload<Backend::Program>(lParam))
            gui->handleProgramChanged(*program);
        break;
    case Posts::MSG_PROGRAM_NAME_CHANGED:
        if (const std::unique_ptr<Backend::Program> program = takeWindowPayload<Backend::Program>(lParam))
            gui->handleProgramNameChanged(*program);
        break;
    case Posts::MSG_MOVE_WINDOW: {
        // Both payloads are taken before the check, x from wParam and y from lParam, so when one
        // is missing the other is still freed at the end of the block.
        const std::unique_ptr<RelativeFixedValue> x = takeWindowPayload<RelativeFixedValue>(wParam);
        const std::unique_ptr<RelativeFixedValue> y = takeWindowPayload<RelativeFixedValue>(lParam);
        if (x && y)
            gui->moveWindow(*x, *y);
        break;
    }
    case Posts::MSG_SHOW_SAVE_DIALOG:
        gui->showSaveDialog();
        break;
    case Posts::MSG_DISPLAY_MIDI_OUTPUT_EVENT:
        // The MIDI event arrives by value in the two parameters rather than as a payload, so
        // nothing needs freeing here.
        gui->displayMidiOutputEvent(
            Backend::MidiEngine::PelMidiMessage(static_cast<uint64_t>(wParam), static_cast<int64_t>(lParam)));
        break;
    case Posts::MSG_MIDI_INPUT_PORTS_CHANGED:
        if (const auto ports = takeWindowPayload<std::vector<Backend::MidiEngine::MidiInputPort>>(lParam))
            gui->handleMidiInputPortsChanged(*ports);
        break;
    case Posts::MSG_MIDI_OUTPUT_PORTS_CHANGED:
        if (const auto ports = takeWindowPayload<std::vector<Backend::MidiEngine::MidiOutputPort>>(lParam))
            gui->handleMidiOutputPortsChanged(*ports);
        break;
    case Posts::MSG_RESET_PEL:
        gui->handleResetPel();
        break;
    case Posts::MSG_SHOW_PROGRAM_MENU:
        gui->showProgramMenu();
        break;
    case Posts::MSG_SHOW_DEFAULT_MIDI_OUTPUT_MENU:
        gui->showDefaultMidiOutputMenu();
        break;
    case Posts::MSG_SEQUENCE_PRESET_SAVED:
        if (const std::unique_ptr<std::string> name = takeWindowPayload<std::string>(lParam))
            gui->handleSequencePresetSaved(intOf(wParam), *name);
        break;
    default:
        // The block's first and last numbers carry nothing.
        break;
    }
}

// Each screen has a show message, where a nonzero wParam means show, and a toggle message that
// ignores wParam and flips the current state.
bool PelGuiMessageManager::handlePanelMessage(UINT id, bool flag)
{
    switch (id)
    {
    case Posts::MSG_SHOW_SYSTEM_PANEL:
        gui->showSystemPanel(flag);
        return true;
    case Posts::MSG_TOGGLE_SYSTEM_PANEL:
        gui->toggleSystemPanel();
        return true;
    case Posts::MSG_SHOW_HELP:
        gui->showHelp(flag);
        return true;
    case Posts::MSG_TOGGLE_HELP:
        gui->toggleHelp();
        return true;
    case Posts::MSG_SHOW_DISPLAY:
        gui->showDisplay(flag);
        return true;
    case Posts::MSG_TOGGLE_DISPLAY:
        gui->toggleDisplay();
        return true;
    case Posts::MSG_SHOW_OSC:
        gui->showOsc(flag);
        return true;
    case Posts::MSG_TOGGLE_OSC:
        gui->toggleOsc();
        return true;
    case Posts::MSG_SHOW_JOYSTICK:
        gui->showJoystick(flag);
        return true;
    case Posts::MSG_TOGGLE_JOYSTICK:
        gui->toggleJoystick();
        return true;
    case Posts::MSG_SHOW_COMPUTER_INPUT:
        gui->showComputerInput(flag);
        return true;
    case Posts::MSG_TOGGLE_COMPUTER_INPUT:
        gui->toggleComputerInput();
        return true;
    case Posts::MSG_SHOW_MIDI_INPUT:
        gui->showMidiInput(flag);
        return true;
    case Posts::MSG_TOGGLE_MIDI_INPUT:
        gui->toggleMidiInput();
        return true;
    case Posts::MSG_SHOW_CONTROL:
        gui->showControl(flag);
        return true;
    case Posts::MSG_TOGGLE_CONTROL:
        gui->toggleControl();
        return true;
    case Posts::MSG_SHOW_OUTPUT:
        gui->showOutput(flag);
        return true;
    case Posts::MSG_TOGGLE_OUTPUT:
        gui->toggleOutput();
        return true;
    case Posts::MSG_SHOW_CC:
        gui->showCc(flag);
        return true;
    case Posts::MSG_TOGGLE_CC:
        gui->toggleCc();
        return true;
    case Posts::MSG_SHOW_LAYER:
        gui->showLayer(flag);
        return true;
    case Posts::MSG_TOGGLE_LAYER:
        gui->toggleLayer();
        return true;
    case Posts::MSG_SHOW_ZONE:
        gui->showZone(flag);
        return true;
    case Posts::MSG_TOGGLE_ZONE:
        gui->toggleZone();
        return true;
    default:
        return false;
    }
}

bool PelGuiMessageManager::handleValueMessage(UINT id, WPARAM wParam, LPARAM lParam)
{
    // Boolean settings read this flag. Numeric ones, such as the default output port or the mouse
    // sensitivity, read wParam through intOf instead.
    const bool flag = wParam != 0;
    switch (id)
    {
    case Posts::MSG_DOCK_TO_BOTTOM_EDGE_CHANGED:
        gui->handleDockToBottomEdgeChanged(flag);
        return true;
    case Posts::MSG_LARGE_DISPLAY_FONT_CHANGED:
        gui->handleLargeDisplayFontChanged(flag);
        return true;
    case Posts::MSG_DEFAULT_MIDI_OUTPUT_CHANGED:
        gui->handleDefaultMidiOutputChanged(intOf(wParam));
        return true;
    case Posts::MSG_ALWAYS_ON_TOP_CHANGED:
        gui->handleAlwaysOnTopChanged(flag);
        return true;
    case Posts::MSG_USE_SKIN_BORDER_CHANGED:
        gui->handleUseSkinBorderChanged(flag);
        return true;
    case Posts::MSG_RETRO_RECORD_BUFFER_SIZE_CHANGED:
        gui->handleRetroRecordBufferSizeChanged(intOf(wParam));
        return true;
    case Posts::MSG_RETRO_RECORD_ENABLED_CHANGED:
        gui->handleRetroRecordEnabledChanged(flag);
        return true;
    case Posts::MSG_MIDI_THRU_CHANGED:
        gui->handleMidiThruChanged(flag);
        return true;
    case Posts::MSG_GLOBAL_KEYBOARD_CHANGED:
        gui->handleGlobalKeyboardChanged(flag);
        return true;
    case Posts::MSG_MOUSE_SENSITIVITY_CHANGED:
        gui->handleMouseSensitivityChanged(intOf(wParam));
        return true;
    case Posts::MSG_CLICK_ZONE_CHANNEL_TRANSPOSE_CHANGED:
        gui->handleClickZoneChannelTransposeChanged(flag);
        return true;
    case Posts::MSG_SETTING_CHANGED:
        // The GUI's copy follows the core's; what uses the setting reads the copy.
        if (Backend::isSetting(intOf(wParam)))
            storeSetting(static_cast<Backend::Setting>(intOf(wParam)), static_cast<int>(lParam));
        return true;
    default: {
        // The display's flags have numbers of their own but no operation: the copy only.
        Backend::Setting setting = Backend::Setting::COUNT;
        // The id is looked up with settingOfMessage; when that fails, returning false lets
        // handleMessage's own switch try it.
        if (!Posts::settingOfMessage(id, setting))
            return false;
        // Here the value sits in wParam, unlike MSG_SETTING_CHANGED, where wParam names the
        // setting and lParam holds the value.
        storeSetting(setting, intOf(wParam));
        return true;
    }
    }
}

void PelGuiMessageManager::storeSetting(Backend::Setting setting, int value)
{
    // Only flag and number rows are written; a setting of any other kind keeps its old value in
    // the copy.
    const Backend::SettingRow& row = Backend::rowOf(setting);
    if (row.kind == Backend::SettingRow::FLAG || row.kind == Backend::SettingRow::NUMBER)
        gui->getRegistrySettings().setValue(setting, value);
}
}  // namespace Gui
