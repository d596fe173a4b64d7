/*
 * Runs the main MIDI input panel, a dialog with a grid of non-note events, a music keyboard for
 * notes, input and channel lists, and preset, function and enabled buttons. The grid and keyboard
 * report clicks to dialogProc as custom window messages; dialogProc decodes them into MIDI
 * messages for selectByClick. The resulting selection decides whether the screen's settings panel
 * is shown and refreshed. updateEventMarks and updateEventMark mark each event whose stored
 * configuration for the current input and channel is not default; a key counts if either its
 * note-on or note-off configuration does.
 */
#include "gui/screens/midiinput/MainPanel.h"

#include "backend/protocol/MidiInputPort.h"
#include "base/PelGuiIF.h"
#include "gui/framework/preset/PresetDialog.h"
#include "gui/framework/preset/PresetMenu.h"
#include "gui/screens/midiinput/MidiInputPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "midiinput/manager/MidiInputMessageManager.h"
#include "resources/MidiInputResources.h"

#include <algorithm>
#include <string>

namespace Gui::MidiInput
{
using Backend::MidiInput::MidiEvent;

namespace
{
// Items per column, passed to attach. The channel list's 17 items (All plus 16 channels) fill two
// columns of 9.
const int INPUTS_PER_COLUMN = 30;
const int CHANNELS_PER_COLUMN = 9;
// Pixels between the grid and the keyboard, and below the keyboard.
const int KEYBOARD_GAP = 3;
// A note number no key has: every key is "another" one.
const unsigned char NO_KEY = 255;
// The keyboard's note number that inverts every key.
const unsigned char INVERT_KEYS = 254;

// The order of this aggregate must match MusicKeyboardCtl::Brushes. The unselected/selected pair
// appears twice, the unused brush twice, the background three times and the frame brush last.
MusicKeyboardCtl::Brushes keyBrushes(const GdiManager& gdi)
{
    const WindowsLib::Brush& background = gdi.getBackroundBrush();
    return MusicKeyboardCtl::Brushes{&gdi.getUnselectedButtonBrush(),
                                     &gdi.getSelectedButtonBrush(),
                                     &gdi.getUnselectedButtonBrush(),
                                     &gdi.getSelectedButtonBrush(),
                                     &gdi.getUnusedButtonBrush(),
                                     &gdi.getUnusedButtonBrush(),
                                     &background,
                                     &background,
                                     &background,
                                     &gdi.getFrameBrush()};
}

// Note messages belong to the keyboard; everything else belongs to the grid.
bool isKey(const Backend::MidiEngine::MidiMessage& message)
{
    return message.isNote();
}

// Any type but EMPTY counts. Anchors and the results of getFirstSelectedEvent are tested with
// this.
bool isValid(const Backend::MidiEngine::MidiMessage& message)
{
    return message.getMessageType() != Backend::MidiEngine::MidiMessage::EMPTY;
}

// Velocity and the last byte are zero, so a key is identified by its note number alone. Lookups
// and selection tests then agree whatever message was clicked.
Backend::MidiEngine::MidiMessage noteOn(int note)
{
    return Backend::MidiEngine::MidiMessage(Backend::MidiEngine::MidiMessage::NOTE_ON,
                                            static_cast<char>(note), 0, 0);
}

// A null window is skipped, so a control that failed to create is left without help.
void setWindowHelp(HWND window, int helpId)
{
    if (window != nullptr)
        WindowProperties::setInt(window, "HELP", helpId);
}

// GetWindowRect gives screen coordinates; ScreenToClient turns the corner into the dialog's client
// coordinates for placing a control at the marker.
POINT topLeftOf(HWND dialog, int itemId)
{
    RECT rect = {};
    GetWindowRect(GetDlgItem(dialog, itemId), &rect);
    POINT corner = {rect.left, rect.top};
    ScreenToClient(dialog, &corner);
    return corner;
}
}  // namespace

// The grid receives the unused brush for two of its slots. The three buttons take this panel as
// their listener.
MainPanel::MainPanel(MidiInputPanel& owner)
    : SkinPanel(owner.getGui(), false, IDD_MIDI_INPUT_MAIN, true)
    , screen(owner)
    , keyboard(owner.getGui(), keyBrushes(owner.getGui().getGdiManager()))
    , grid(owner.getGui(), owner.getGui().getGdiManager().getUnselectedButtonBrush(),
           owner.getGui().getGdiManager().getSelectedButtonBrush(),
           owner.getGui().getGdiManager().getUnusedButtonBrush(),
           owner.getGui().getGdiManager().getUnusedButtonBrush(),
           owner.getGui().getGdiManager().getBackroundBrush(), owner.getGui().getGdiManager().getFrameBrush())
    , inputList(owner.getGui().getGdiManager())
    , channelList(owner.getGui().getGdiManager())
    , functionMenu(owner.getGui().getGdiManager(), IDR_MIDI_INPUT_FUNCTION_MENU)
    , presetButton(this, &owner.getGui(), false, false)
    , functionButton(this, &owner.getGui(), false, false)
    , enabledButton(this, &owner.getGui(), false, false)
{
}

// The value -1 stands for "All"; channels 0 to 15 are shown as 1 to 16.
void MainPanel::initialize()
{
    channelList.clear();
    channelList.addItem(-1, "All");
    for (int channel = 0; channel < 16; ++channel)
        channelList.addItem(channel, std::to_string(channel + 1));
    updateMidiInputList();
}

// The placeholders are replaced before placeWidgets, because placeWidgets moves the enabled
// button's window. refresh runs last, since it reads the windows made here.
void MainPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::MidiInput::MainPanel");
    presetButton.createFromPlaceholder(GetDlgItem(dialog, IDC_MI_PRESET));
    functionButton.createFromPlaceholder(GetDlgItem(dialog, IDC_MI_FUNCTION));
    enabledButton.createFromPlaceholder(GetDlgItem(dialog, IDC_MI_ENABLED));
    // The brush stays alive in the GUI's palette for as long as the buttons.
    const WindowsLib::Brush& colour = gui->getGdiManager().getUnselectedButtonBrush();
    SetPropA(presetButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(&colour));
    SetPropA(functionButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(&colour));
    placeWidgets(instance);
    channelList.attach(GetDlgItem(dialog, IDC_MI_CHANNEL), CHANNELS_PER_COLUMN);
    inputList.attach(GetDlgItem(dialog, IDC_MI_INPUT), INPUTS_PER_COLUMN);
    // Both lists start on "All".
    channelList.setSelectedInt(-1);
    inputList.setSelectedInt(-1);
    setWindowHelp(grid.getWindow(), IDS_MI_GRID_HELP);
    setWindowHelp(keyboard.getWindow(), IDS_MI_KEYBOARD_HELP);
    setWindowHelp(enabledButton.getWindow(), IDS_MI_ENABLED_HELP);
    setWindowHelp(presetButton.getWindow(), IDS_MI_PRESETS_HELP);
    setWindowHelp(functionButton.getWindow(), IDS_MI_FUNCTIONS_HELP);
    setWindowHelp(GetDlgItem(dialog, IDC_MI_INPUT), IDS_MI_INPUT_LIST_HELP);
    setWindowHelp(GetDlgItem(dialog, IDC_MI_CHANNEL), IDS_MI_CHANNEL_LIST_HELP);
    refresh();
}

// Example: a grid at y 8 with CcCtl::HEIGHT 200 gives below = 211. With the keyboard marker at y
// 150 the floor is 151, so keyboardY is 211 and the enabled button moves down 60.
void MainPanel::placeWidgets(HINSTANCE instance)
{
    const HWND dialog = getWindow();
    const POINT gridCorner = topLeftOf(dialog, IDC_MI_GRID_MARKER);
    grid.create(instance, dialog, gridCorner.x, gridCorner.y, IDC_MI_GRID);
    const POINT keyboardCorner = topLeftOf(dialog, IDC_MI_KEYBOARD_MARKER);
    // Dialog units follow the font, the grid's pixels do not: the keyboard goes below the grid's last row,
    // and the E indicator beside it goes down with it.
    const int below = gridCorner.y + CcCtl::HEIGHT + KEYBOARD_GAP;
    const int keyboardY = std::max(static_cast<int>(keyboardCorner.y) + 1, below);
    keyboard.create(instance, dialog, keyboardCorner.x, keyboardY, IDC_MI_KEYBOARD);
    const HWND enabled = enabledButton.getWindow();
    RECT bounds = {};
    GetWindowRect(enabled, &bounds);
    // A null source maps from screen coordinates; the RECT is treated as its two corner POINTs.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&bounds), 2);
    SetWindowPos(enabled, nullptr, bounds.left, bounds.top + keyboardY - (keyboardCorner.y + 1), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The panel then grows to hold the moved keyboard and button, leaving the same gap below.
    growToFitChildren(KEYBOARD_GAP);
}

// The chosen port index survives the rebuild. An unselected list counts as "All".
void MainPanel::updateMidiInputList()
{
    const int chosen = inputList.getSelectedIndex() >= 0 ? inputList.getSelectedInt() : -1;
    inputList.clear();
    inputList.addItem(-1, "All");
    const auto& ports = gui->getMidiInputPorts();
    for (size_t i = 0; i < ports.size(); ++i)
    {
        // Suffixes stack; a port that is disabled and missing reads "name (Not Enabled) (Not
        // Found)".
        std::string text = ports[i].name;
        if (!ports[i].enabled)
            text += " (Not Enabled)";
        if (!ports[i].exists)
            text += " (Not Found)";
        if (ports[i].openFailed != 0)
            text += " (Couldn't Open)";
        // Item values are port indices, so a selection maps straight back into getMidiInputPorts.
        inputList.addItem(static_cast<int>(i), text);
    }
    // A port that went away leaves "All" chosen: an empty field would read as input 0.
    if (chosen >= 0 && static_cast<size_t>(chosen) < ports.size())
        inputList.setSelectedInt(chosen);
    else
        inputList.setSelectedInt(-1);
}

// "All" (-1) counts as enabled. An index past the port list does not, and a real port needs to be
// enabled, present and opened without failure.
bool MainPanel::isEnabledInput(int input) const
{
    if (input < 0)
        return true;
    const auto& ports = gui->getMidiInputPorts();
    if (static_cast<size_t>(input) >= ports.size())
        return false;
    const Backend::MidiEngine::MidiInputPort& port = ports[static_cast<size_t>(input)];
    return port.enabled && port.exists && port.openFailed == 0;
}

// The indicator takes the unused brush for a usable input and the frame brush otherwise.
// Invalidating and updating the window repaints it at once with the new property.
void MainPanel::refresh()
{
    if (const HWND indicator = enabledButton.getWindow())
    {
        const GdiManager& gdi = gui->getGdiManager();
        const WindowsLib::Brush& colour =
            isEnabledInput(getInput()) ? gdi.getUnusedButtonBrush() : gdi.getFrameBrush();
        SetPropA(indicator, "COLOR", const_cast<WindowsLib::Brush*>(&colour));
        InvalidateRect(indicator, nullptr, TRUE);
        UpdateWindow(indicator);
    }
    updateEventMarks();
    screen.getSettingsPanel().refresh();
}

// Rebuilds every mark from scratch, with keys and cells cleared first so stale marks cannot
// remain.
void MainPanel::updateEventMarks()
{
    const int input = getInput();
    const int channel = getChannel();
    auto& map = screen.getConfigurations();
    keyboard.setAllUnused();
    for (int note = 0; note < MusicKeyboardCtl::KEY_COUNT; ++note)
    {
        const MidiEvent on(static_cast<char>(input), static_cast<char>(channel), noteOn(note));
        MidiEvent off = on;
        off = MidiEvent(on.getInput(), on.getChannel(),
                        MidiMessage(MidiMessage::NOTE_OFF, static_cast<char>(note), 0, 0));
        // find gives null when the event has no stored configuration; such an event counts as
        // unused.
        const auto* onConfiguration = map.find(on);
        const auto* offConfiguration = map.find(off);
        const bool used = (onConfiguration != nullptr && !onConfiguration->isDefault()) ||
                          (offConfiguration != nullptr && !offConfiguration->isDefault());
        if (used)
            keyboard.setUnused(Note(static_cast<unsigned char>(note)), false);
    }
    grid.setAllUnused();
    // Notes are skipped here because the keyboard already covers them. Only entries for the
    // current input and channel mark cells.
    for (const auto& entry : map.getConfigurations())
    {
        const MidiEvent& event = entry.first;
        if (event.getMessage().isNote() || event.getInput() != input || event.getChannel() != channel)
            continue;
        if (!entry.second.isDefault())
            grid.setUnused(event.getMessage(), false);
    }
}

// Updates the mark of a single event after its configuration changes. Events on another input or
// channel have no visible mark, so they are ignored.
void MainPanel::updateEventMark(const MidiEvent& event)
{
    if (event.getInput() != getInput() || event.getChannel() != getChannel())
        return;
    auto& map = screen.getConfigurations();
    const auto usedIn = [&map](const MidiEvent& key) {
        const auto* configuration = map.find(key);
        return configuration != nullptr && !configuration->isDefault();
    };
    const MidiMessage& message = event.getMessage();
    if (!message.isNote())
    {
        grid.setUnused(message, !usedIn(event));
        return;
    }
    // A key is cleared only when both its note-on and its note-off configuration are default.
    const MidiEvent on(event.getInput(), event.getChannel(),
                       noteOn(static_cast<unsigned char>(message.getD1())));
    const MidiEvent off(event.getInput(), event.getChannel(),
                        MidiMessage(MidiMessage::NOTE_OFF, message.getD1(), 0, 0));
    keyboard.setUnused(Note(static_cast<unsigned char>(message.getD1())), !usedIn(on) && !usedIn(off));
}

// Cells come first in cell order, then keys from the lowest note up; a key is returned as its
// note-on. With nothing selected the result is an empty message.
MainPanel::MidiMessage MainPanel::getFirstSelectedEvent()
{
    for (int i = 0; i < CcCtl::CELL_COUNT; ++i)
        if (grid.getCell(i).selected)
            return grid.getCell(i).message;
    for (int note = 0; note < MusicKeyboardCtl::KEY_COUNT; ++note)
        if (keyboard.getKey(note).selected)
            return noteOn(note);
    return MidiMessage();
}

// Walks one control only, and the grid wins when both have selections. The end of the walk gives
// an event with an empty message; no selection at all gives a default MidiEvent.
MidiEvent MainPanel::getNextSelectedEvent(bool restart)
{
    const char input = static_cast<char>(getInput());
    const char channel = static_cast<char>(getChannel());
    if (grid.isAnySelected())
    {
        MidiMessage cell;
        if (grid.getNextSelected(cell, restart))
            return MidiEvent(input, channel, cell);
        return MidiEvent(input, channel, MidiMessage());
    }
    if (keyboard.isAnySelected())
    {
        Note note(Note::NONE);
        if (keyboard.getNextSelected(note, restart))
            return MidiEvent(input, channel, noteOn(note.getNumber()));
        return MidiEvent(input, channel, MidiMessage());
    }
    return MidiEvent();
}

// True for two or more items in one control, or one item in each.
bool MainPanel::isSeveralSelected()
{
    return grid.isMultipleSelected() || keyboard.isMultipleSelected() ||
           (grid.isAnySelected() && keyboard.isAnySelected());
}

// A note is looked up by its note number in D1, whatever its velocity.
bool MainPanel::isSelected(const MidiMessage& event) const
{
    if (isKey(event))
        return keyboard.getKey(static_cast<unsigned char>(event.getD1())).selected;
    return grid.isSelected(event);
}

// Empty message and NO_KEY match no cell or key, so every cell and every key is set to unselected.
void MainPanel::deselectAll()
{
    grid.setOthersSelected(MidiMessage(), false);
    keyboard.setOthersSelected(Note(NO_KEY), false);
}

// The caller passes the anchor of the clicked kind, so the range never spans the grid and the
// keyboard.
void MainPanel::selectRange(const MidiMessage& anchor, const MidiMessage& event)
{
    if (isKey(event))
        keyboard.selectRange(static_cast<unsigned char>(anchor.getD1()),
                             static_cast<unsigned char>(event.getD1()));
    else
        grid.selectRange(anchor, event);
}

void MainPanel::handleEventClicked(const MidiMessage& clicked)
{
    // A negative GetKeyState result means the key is held down.
    selectByClick(clicked, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0);
}

// For an already selected item: Control, or being the only selection, deselects it; Shift selects
// the range from the anchor; a plain click makes it the sole selection and the new anchor. For an
// unselected item: Shift without Control extends from a valid anchor. Otherwise a plain click
// clears the rest and Control adds, and either way the item becomes the anchor.
void MainPanel::selectByClick(const MidiMessage& clicked, bool control, bool shift)
{
    const bool key = isKey(clicked);
    // A clicked note-off or velocity-bearing note becomes a bare note-on, so it compares equal to
    // the keyboard's keys.
    const MidiMessage event = key ? noteOn(static_cast<unsigned char>(clicked.getD1())) : clicked;
    const MidiMessage before = getFirstSelectedEvent();
    const bool several = isSeveralSelected();
    const bool cellsSelected = grid.isAnySelected();
    const bool keysSelected = keyboard.isAnySelected();
    // A Control or Shift click never mixes cells and keys.
    if (((cellsSelected && key) || (!cellsSelected && keysSelected && !key)) && (control || shift))
        return;
    screen.getSettingsPanel().setTranslationIndex(0);
    // Keys and cells keep separate anchors, so each kind extends ranges from its own last plain or
    // Control click.
    MidiMessage& anchor = key ? keyAnchor : cellAnchor;
    if (isSelected(event))
    {
        if (control || !several)
        {
            if (key)
                keyboard.setSelected(Note(static_cast<unsigned char>(event.getD1())), false);
            else
                grid.setSelected(event, false);
        }
        else if (shift)
            selectRange(anchor, event);
        else
        {
            deselectAll();
            if (key)
                keyboard.setSelected(Note(static_cast<unsigned char>(event.getD1())), true);
            else
                grid.setSelected(event, true);
            anchor = event;
        }
    }
    else if (!control && shift && isValid(anchor))
        selectRange(anchor, event);
    else
    {
        if (!control)
            deselectAll();
        if (key)
            keyboard.setSelected(Note(static_cast<unsigned char>(event.getD1())), true);
        else
            grid.setSelected(event, true);
        anchor = event;
    }
    // The panel hides when the selection became empty. It is shown only when the selection went
    // from empty to non-empty, and refreshed in every other case.
    const MidiMessage after = getFirstSelectedEvent();
    if (!isValid(after))
    {
        screen.getSettingsPanel().show(false);
        return;
    }
    if (!isValid(before))
        screen.getSettingsPanel().show(true);
    screen.getSettingsPanel().refresh();
}

// Both menus open at the button's top-right corner in screen coordinates. An empty preset name
// loads nothing.
void MainPanel::buttonChanged(int id, bool)
{
    RECT bounds = {};
    switch (id)
    {
    case IDC_MI_FUNCTION:
        GetWindowRect(functionButton.getWindow(), &bounds);
        showFunctionMenu(bounds.right, bounds.top);
        break;
    case IDC_MI_PRESET: {
        GetWindowRect(presetButton.getWindow(), &bounds);
        const std::string name = Preset::showPresetMenu(gui->getGdiManager(), screen.getPresetList(),
                                                        getWindow(), bounds.right, bounds.top);
        if (!name.empty())
            screen.getBackendManager().postLoadPreset(name);
        break;
    }
    default:
        break;
    }
}

void MainPanel::showFunctionMenu(int x, int y)
{
    // TPM_RETURNCMD returns the chosen id, or 0 if dismissed, which falls to the default case.
    // TPM_NONOTIFY keeps the menu from sending WM_COMMAND as well.
    const int command =
        TrackPopupMenu(functionMenu.getMenu(), TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, getWindow(), nullptr);
    handleFunctionCommand(command);
}

void MainPanel::handleFunctionCommand(int command)
{
    switch (command)
    {
    case ID_MI_EDIT_PRESETS:
        Preset::PresetDialog(screen).run(getWindow());
        break;
    // Selecting all of one kind first clears the other kind, so a selection never mixes them. Each
    // selection command ends by syncing the settings panel.
    case ID_MI_SELECT_ALL_NOTES:
        grid.setOthersSelected(MidiMessage(), false);
        keyboard.setOthersSelected(Note(NO_KEY), true);
        updateSettingsPanel();
        break;
    case ID_MI_SELECT_ALL_NON_NOTES:
        keyboard.setOthersSelected(Note(NO_KEY), false);
        grid.setOthersSelected(MidiMessage(), true);
        updateSettingsPanel();
        break;
    case ID_MI_INVERT_NOTES:
        grid.setOthersSelected(MidiMessage(), false);
        // INVERT_KEYS flips every key, while the grid is cleared.
        keyboard.setOthersSelected(Note(INVERT_KEYS), false);
        updateSettingsPanel();
        break;
    case ID_MI_INVERT_NON_NOTES:
        keyboard.setOthersSelected(Note(NO_KEY), false);
        grid.invertSelectionExcept(MidiMessage());
        updateSettingsPanel();
        break;
    case ID_MI_COPY_SETTINGS:
        screen.copySettings();
        break;
    case ID_MI_PASTE_SETTINGS:
        screen.pasteSettings();
        break;
    default:
        break;
    }
}

// Shows the panel for any selection and hides it when none is left.
void MainPanel::updateSettingsPanel()
{
    if (grid.isAnySelected() || keyboard.isAnySelected())
    {
        screen.getSettingsPanel().show(true);
        screen.getSettingsPanel().refresh();
    }
    else
        screen.getSettingsPanel().show(false);
}

INT_PTR MainPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WidgetMessages::CCLBUTTONDOWN || message == WidgetMessages::CCRBUTTONDOWN)
    {
        // wParam packs the status in byte 0 and the data bytes in bytes 1 to 3. For example,
        // status 0xB3 gives type 0xB0, while 0xF8 is kept whole since system messages carry no
        // channel nibble.
        const int status = static_cast<int>(wParam & 0xFF);
        const auto type = static_cast<MidiMessage::MessageType>(status < 0xF0 ? (status & 0xF0) : status);
        handleEventClicked(MidiMessage(type, static_cast<char>((wParam >> 8) & 0xFF),
                                       static_cast<char>((wParam >> 16) & 0xFF),
                                       static_cast<char>((wParam >> 24) & 0xFF)));
        return 0;
    }
    if (message == WidgetMessages::UD_MKLNOTEON || message == WidgetMessages::UD_MKRNOTEON)
    {
        // Only note numbers below 128 are taken; a value with bit 7 set is ignored.
        if ((wParam & 0x80) == 0)
            handleEventClicked(noteOn(static_cast<int>(wParam & 0xFF)));
        return 0;
    }
    // A change of input or channel resets the translation index and re-marks the events for the
    // new pair.
    if (message == WidgetMessages::UD_COMBOBOXCHANGE)
    {
        screen.getSettingsPanel().setTranslationIndex(0);
        refresh();
        return 0;
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::MidiInput
