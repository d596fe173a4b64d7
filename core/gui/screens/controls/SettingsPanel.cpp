/*
 * Edits the settings of the controls selected for editing on the controls screen, and sends each
 * change to the backend. initialize fills the lists, createWnd builds the dialog, and refresh
 * copies the first selected control and its current function into the fields, then sets which
 * fields are enabled, the value limits and the marks for values that differ. User edits come in
 * through dialogProc. They are written into the ControlPanel's configuration, and copies go out
 * through postSetControls. functionIndex picks which function of a control the event, output,
 * channel and zone fields show. The previous and next buttons step it.
 */
#include "gui/screens/controls/SettingsPanel.h"

#include "backend/protocol/MidiOutputPort.h"
#include "base/CppLib.h"
#include "base/Font.h"
#include "base/MidiNames.h"
#include "base/PelGuiIF.h"
#include "gui/screens/controls/ControlPanel.h"
#include "gui/screens/controls/grid/Widget.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/TextFit.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "inputs/controls/Control.h"
#include "resources/ControlsResources.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace Gui::Controls
{
using Backend::Controls::Control;
using Backend::Controls::ControlFunction;
using Backend::Controls::ControlType;
using Backend::MidiEngine::MidiMessage;

namespace
{
// Top of the value range for ordinary events. Pitch bend uses PITCH_BEND_RANGE instead, for the
// min, max and release limits and for the default range in applyEvent.
const int FULL_RANGE = 127;
const int PITCH_BEND_RANGE = 16383;

// One field and its label, enabled together.
struct Field
{
    // Dialog id of the input field.
    int id;
    // Dialog id of the label that is greyed together with the field.
    int label;
};

const Field NAME_FIELD = {IDC_CONTROL_NAME, IDC_CONTROL_NAME_LABEL};
const Field SIZE_FIELD = {IDC_CONTROL_SIZE, IDC_CONTROL_SIZE_LABEL};
const Field RELEASE_FIELD = {IDC_CONTROL_RELEASE, IDC_CONTROL_RELEASE_LABEL};
// Fields that are enabled only when the type sends MIDI (see midiEnabled).
const Field MIDI_FIELDS[] = {
    {IDC_CONTROL_EVENT, IDC_CONTROL_EVENT_LABEL},     {IDC_CONTROL_OUT, IDC_CONTROL_OUT_LABEL},
    {IDC_CONTROL_CHANNEL, IDC_CONTROL_CHANNEL_LABEL}, {IDC_CONTROL_MIN, IDC_CONTROL_MIN_LABEL},
    {IDC_CONTROL_MAX, IDC_CONTROL_MAX_LABEL},         {IDC_CONTROL_ZONE, IDC_CONTROL_ZONE_LABEL}};
// Fields that describe where an event goes. enableFunctionFields turns these off unless there is a
// valid event or several cells are selected.
const Field FUNCTION_FIELDS[] = {{IDC_CONTROL_OUT, IDC_CONTROL_OUT_LABEL},
                                 {IDC_CONTROL_ZONE, IDC_CONTROL_ZONE_LABEL},
                                 {IDC_CONTROL_CHANNEL, IDC_CONTROL_CHANNEL_LABEL}};

// Pairs each dialog item with a help string id. createWnd stores the string id on the item as the
// "HELP" window property.
const struct
{
    int id;
    int help;
} HELP_IDS[] = {
    {IDC_CONTROL_AUTO_SEND, IDS_CONTROL_AUTO_SEND_HELP},
    {IDC_CONTROL_PREVIOUS_FUNCTION, IDS_CONTROL_PREVIOUS_FUNCTION_HELP},
    {IDC_CONTROL_NEXT_FUNCTION, IDS_CONTROL_NEXT_FUNCTION_HELP},
    {IDC_CONTROL_TYPE, IDS_CONTROL_TYPE_HELP},
    {IDC_CONTROL_NAME, IDS_CONTROL_NAME_HELP},
    {IDC_CONTROL_MIN, IDS_CONTROL_MIN_HELP},
    {IDC_CONTROL_MAX, IDS_CONTROL_MAX_HELP},
    {IDC_CONTROL_RELEASE, IDS_CONTROL_RELEASE_HELP},
    {IDC_CONTROL_SIZE, IDS_CONTROL_SIZE_HELP},
    {IDC_CONTROL_EVENT, IDS_CONTROL_EVENT_HELP},
    {IDC_CONTROL_ZONE, IDS_CONTROL_ZONE_HELP},
    {IDC_CONTROL_OUT, IDS_CONTROL_OUT_HELP},
    {IDC_CONTROL_CHANNEL, IDS_CONTROL_CHANNEL_HELP},
};

bool isFader(int type)
{
    return type == ControlType::VFADER || type == ControlType::HFADER;
}

// Bounds-checked access to a control's functions. An index below 0 or past the end gives null, so
// callers treat "no such function" the same as "not set".
const ControlFunction* functionAt(const Control& control, int index)
{
    if (index < 0 || index >= static_cast<int>(control.functions.size()))
        return nullptr;
    return &control.functions[static_cast<size_t>(index)];
}

ControlFunction* functionAt(Control& control, int index)
{
    if (index < 0 || index >= static_cast<int>(control.functions.size()))
        return nullptr;
    return &control.functions[static_cast<size_t>(index)];
}

// Returns 0 when the text is not a number, so an empty or garbled min or max field is stored as 0.
int readNumber(const std::string& text)
{
    int number = 0;
    if (!CppLib::stringToInt(text, number))
        return 0;
    return number;
}
}  // namespace

SettingsPanel::SettingsPanel(PelGuiIF& pelGui, ControlPanel& screen)
    : SkinPanel(pelGui, false, IDD_CONTROL_SETTINGS_PANEL, false)
    , gui(&pelGui)
    , panel(&screen)
    , typeList(pelGui.getGdiManager())
    , sizeList(pelGui.getGdiManager())
    , eventList(pelGui.getGdiManager())
    , outList(pelGui.getGdiManager())
    , channelList(pelGui.getGdiManager())
    , previousButton(this, &pelGui, false, false)
    , nextButton(this, &pelGui, false, false)
    , autoSendButton(this, &pelGui, true, false)
{
}

// Packs an event into one int: message type in the low byte, then D1, D2 and channel in the
// following bytes. The bytes pass through unsigned char so a negative char does not sign-extend
// into the higher bytes. A controller change for controller 7 with D2 and channel 0 gives 7 * 256
// + CONTROLLER_CHANGE, which is the key that initialize gives that list entry.
int SettingsPanel::eventKey(const MidiMessage& event)
{
    const auto byte = [](char value) { return static_cast<uint32_t>(static_cast<unsigned char>(value)); };
    return static_cast<int>(static_cast<uint32_t>(event.getMessageType()) | byte(event.getD1()) << 8 |
                            byte(event.getD2()) << 16 | byte(event.getChannel()) << 24);
}

// Reverses eventKey for the keys in the event list, which is how a list selection becomes a
// MidiMessage.
MidiMessage SettingsPanel::eventFromKey(int key)
{
    const auto word = static_cast<uint32_t>(key);
    const uint32_t low = word & 0xFF;
    MidiMessage event;
    // Types from 0xF0 up are system messages and are kept whole. Below that, the low nibble is
    // cleared, so a low byte of 0xB3 gives type 0xB0.
    event.setMessageType(static_cast<MidiMessage::MessageType>(low >= 0xF0 ? low : low & 0xF0));
    event.setD1(static_cast<char>((word >> 8) & 0xFF));
    event.setD2(static_cast<char>((word >> 16) & 0xFF));
    event.setChannel(static_cast<char>((word >> 24) & 0xFF));
    return event;
}

// Turns the 1-based zone typed by the user into the stored 0-based value, or -1 for none. For
// example, "3" gives 2, while "0", "" and "abc" give -1, and "500" is clamped to 127 and gives
// 126. refresh adds the 1 back when it shows the zone.
char SettingsPanel::zoneFromText(const std::string& text)
{
    std::string trimmed = text;
    CppLib::trim(trimmed);
    const int number = readNumber(trimmed);
    if (number < 1)
        return -1;
    // The zone is a byte: a number past 127 would wrap onto another zone.
    return static_cast<char>(std::min(number, 127) - 1);
}

// Rebuilds the type, size, channel and event lists from scratch, then the output list. The key of
// each list item is what the getSelectedInt calls in the rest of the file read back.
void SettingsPanel::initialize()
{
    typeList.clear();
    const char* const typeNames[] = {"None", "Edit", "V Fader", "H Fader", "Knob", "Label"};
    // The list key is the index into typeNames, so the names must stay in the order of the
    // ControlType values.
    for (int type = 0; type < 6; ++type)
        typeList.addItem(type, typeNames[type]);
    sizeList.clear();
    for (int size = 1; size <= 16; ++size)
        sizeList.addItem(size, size);
    channelList.clear();
    channelList.addItem(-1, "-default-");
    // Channels are stored 0 to 15 and shown as 1 to 16. Key -1 means the control uses the default
    // channel.
    for (int channel = 0; channel < 16; ++channel)
        channelList.addItem(channel, channel + 1);
    eventList.clear();
    eventList.addItem(0, "None");
    const MidiMessage::MessageType others[] = {MidiMessage::PROGRAM_CHANGE, MidiMessage::CHANNEL_PRESSURE,
                                               MidiMessage::PITCH_BEND, MidiMessage::SONG_POSITION,
                                               MidiMessage::SONG_SELECT};
    for (const MidiMessage::MessageType type : others)
        eventList.addItem(static_cast<int>(type), MidiMessage::getEventNameStatic(type));
    // One entry per controller number 0 to 127. Its key is the eventKey of a controller change
    // with that number in D1.
    for (int controller = 0; controller < 128; ++controller)
        eventList.addItem(controller * 256 + MidiMessage::CONTROLLER_CHANGE,
                          std::to_string(controller) + " - " +
                              getControllerName(static_cast<unsigned char>(controller)));
    updateMidiOutputList();
}

// Rebuilds the list of output ports and keeps the current choice by its key. Port keys are indexes
// into getMidiOutputPorts, and -1 is the default output.
void SettingsPanel::updateMidiOutputList()
{
    const std::string selected = outList.getSelectedKey();
    outList.clear();
    outList.addItem(-1, "Default");
    const std::vector<Backend::MidiEngine::MidiOutputPort>& ports = gui->getMidiOutputPorts();
    for (size_t index = 0; index < ports.size(); ++index)
        outList.addItem(static_cast<int>(index), ports[index].getDisplayName());
    outList.setSelectedKey(selected);
}

// Creates the dialog, then turns its placeholders into skinned buttons and combo boxes, sets fonts
// and field behaviour, and attaches help ids.
void SettingsPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::Controls::SettingsPanel");
    // Widens each field to fit the longest text it must show, such as "16383" for pitch bend in
    // min and max.
    TextFit::fitFields(dialog, {{IDC_CONTROL_CHANNEL, "-default-"},
                                {IDC_CONTROL_MIN, "16383"},
                                {IDC_CONTROL_MAX, "16383"},
                                {IDC_CONTROL_TYPE, "H Fader"},
                                {IDC_CONTROL_TYPE, "V Fader"}});
    previousButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CONTROL_PREVIOUS_FUNCTION));
    nextButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CONTROL_NEXT_FUNCTION));
    autoSendButton.createFromPlaceholder(GetDlgItem(dialog, IDC_CONTROL_AUTO_SEND));
    typeList.attach(GetDlgItem(dialog, IDC_CONTROL_TYPE), 8);
    sizeList.attach(GetDlgItem(dialog, IDC_CONTROL_SIZE), 8);
    eventList.attach(GetDlgItem(dialog, IDC_CONTROL_EVENT), 30);
    outList.attach(GetDlgItem(dialog, IDC_CONTROL_OUT), 30);
    channelList.attach(GetDlgItem(dialog, IDC_CONTROL_CHANNEL), 9);
    const GdiManager& gdi = gui->getGdiManager();
    for (Button* arrow : {&previousButton, &nextButton})
        SendMessageA(arrow->getWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(gdi.getBigFont().getHandle()),
                     TRUE);
    SendMessageA(autoSendButton.getWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(gdi.getFont3().getHandle()),
                 TRUE);
    Skinner::setText(dialog, IDC_CONTROL_CELL, true);
    Skinner::setText(dialog, IDC_CONTROL_FUNCTION_NUMBER, true);
    Skinner::setNoWheel(dialog, IDC_CONTROL_NAME, true);
    Skinner::showZeroAsBlank(dialog, IDC_CONTROL_ZONE, true);
    // The zone field accepts 0 to 127, and 0 is shown as blank.
    Skinner::setMinMax(dialog, IDC_CONTROL_ZONE, 0, 127);
    for (const auto& entry : HELP_IDS)
        WindowProperties::setInt(GetDlgItem(dialog, entry.id), "HELP", entry.help);
    // Called last because setFunctionIndex updates the buttons and the number field only once the
    // window exists.
    setFunctionIndex(0);
}

// Writes a field from code. While the text is set, the MYSET flag tells applyField and the
// validators that the change did not come from the user, so refresh does not write its own values
// back to the controls.
void SettingsPanel::setFieldText(int id, const std::string& text)
{
    const HWND item = GetDlgItem(getWindow(), id);
    if (item == nullptr)
        return;
    WindowProperties::setFlag(item, "MYSET", true);
    SetWindowTextA(item, text.c_str());
    // The edit's change notice has come and gone by now; a field that sent none must not swallow the next
    // key.
    WindowProperties::setFlag(item, "MYSET", false);
}

void SettingsPanel::setFieldInt(int id, int value)
{
    setFieldText(id, std::to_string(value));
}

// The index is stored even before the window exists, and the display then catches up in createWnd.
void SettingsPanel::setFunctionIndex(int index)
{
    functionIndex = index;
    if (getWindow() == nullptr)
        return;
    updateFunctionButtons();
    setFieldInt(IDC_CONTROL_FUNCTION_NUMBER, index + 1);
}

void SettingsPanel::enableButton(Button& button, bool enable)
{
    if (button.getWindow() == nullptr)
        return;
    EnableWindow(button.getWindow(), enable ? TRUE : FALSE);
    InvalidateRect(button.getWindow(), nullptr, TRUE);
}

// Shows the cell as 1-based "row,column", so x 2 and y 0 reads "1,3". Several cells show dashes,
// and an empty selection leaves the text as it was.
void SettingsPanel::updateCellText(const std::vector<Cell>& cells)
{
    if (cells.size() > 1)
        setFieldText(IDC_CONTROL_CELL, "-----");
    else if (cells.size() == 1)
        setFieldText(IDC_CONTROL_CELL, std::to_string(cells[0].y + 1) + "," + std::to_string(cells[0].x + 1));
}

// Sets whether previous and next are enabled, and marks them selected when a function exists in
// that direction. It only narrows the enabled state left by enableFields, so enableFields must run
// first for the type to take effect.
void SettingsPanel::updateFunctionButtons()
{
    const std::vector<Cell> cells = panel->editSelectedCells();
    if (cells.empty() || getWindow() == nullptr)
        return;
    const HWND dialog = getWindow();
    const Control* control = panel->getSelectedControl();
    // A button that the type switched off stays off.
    const bool previousOn = IsWindowEnabled(previousButton.getWindow()) != FALSE;
    const bool nextOn = IsWindowEnabled(nextButton.getWindow()) != FALSE;
    if (cells.size() > 1 || control == nullptr)
    {
        Skinner::setSelected(dialog, IDC_CONTROL_PREVIOUS_FUNCTION, false);
        Skinner::setSelected(dialog, IDC_CONTROL_NEXT_FUNCTION, false);
        enableButton(previousButton, previousOn);
        enableButton(nextButton, nextOn);
        return;
    }
    // Next needs isFunctionValid at the current index, and previous needs an index above 0.
    enableButton(nextButton, nextOn && control->isFunctionValid(functionIndex));
    enableButton(previousButton, previousOn && functionIndex > 0);
    Skinner::setSelected(dialog, IDC_CONTROL_PREVIOUS_FUNCTION, control->isFunctionValid(functionIndex - 1));
    Skinner::setSelected(dialog, IDC_CONTROL_NEXT_FUNCTION, control->isFunctionValid(functionIndex + 1));
}

// Default values shown when no cell is selected: a range of 0 to 127, release -1, size 1.
void SettingsPanel::clearControlFields()
{
    setFieldText(IDC_CONTROL_NAME, "");
    setFieldInt(IDC_CONTROL_MIN, 0);
    setFieldInt(IDC_CONTROL_MAX, 127);
    setFieldInt(IDC_CONTROL_RELEASE, -1);
    autoSendButton.setCheckedState(false);
    sizeList.setSelectedInt(1);
}

void SettingsPanel::clearFunctionFields()
{
    outList.setSelectedInt(-1);
    channelList.setSelectedInt(-1);
    setFieldText(IDC_CONTROL_ZONE, "");
    eventList.setSelectedInt(0);
}

// Rebuilds every field from the selection. When the selection has no control, for example an empty
// cell, a default Control at the first cell supplies the values. The enable, limit and difference
// steps come last because they read the values just put into the lists.
void SettingsPanel::refresh()
{
    if (getWindow() == nullptr)
        return;
    const std::vector<Cell> cells = panel->editSelectedCells();
    updateCellText(cells);
    updateFunctionButtons();
    if (cells.empty())
    {
        clearControlFields();
        clearFunctionFields();
        return;
    }
    Control control;
    control.cell = cells.front();
    if (const Control* selected = panel->getSelectedControl())
        control = *selected;
    typeList.setSelectedInt(control.type.getType());
    setFieldText(IDC_CONTROL_NAME, control.name);
    setFieldInt(IDC_CONTROL_MIN, control.min);
    setFieldInt(IDC_CONTROL_MAX, control.max);
    // A release below 0 means none and is shown as an empty field. applyField turns an empty field
    // back into -1.
    setFieldText(IDC_CONTROL_RELEASE, control.release < 0 ? std::string() : std::to_string(control.release));
    autoSendButton.setCheckedState(control.autoSend);
    sizeList.setSelectedInt(control.size);
    if (const ControlFunction* function = functionAt(control, functionIndex))
    {
        outList.setSelectedInt(function->output);
        channelList.setSelectedInt(function->channel);
        setFieldText(IDC_CONTROL_ZONE,
                     function->zone < 0 ? std::string() : std::to_string(function->zone + 1));
        eventList.setSelectedInt(eventKey(function->midiEvent));
    }
    else
    {
        clearFunctionFields();
    }
    enableFields();
    enableFunctionFields();
    setValueLimits();
    markDifferences();
}

// No selection in the type list counts as NONE. NONE and LABEL send no MIDI.
bool SettingsPanel::midiEnabled() const
{
    const int type = typeList.getSelectedIndex() < 0 ? ControlType::NONE : typeList.getSelectedInt();
    return type != ControlType::NONE && type != ControlType::LABEL;
}

// Enables each field for the chosen type. Size and release are also off when the selected controls
// have different types, since one value cannot fit all of them. The function-number field has no
// enable state of its own, so it is greyed through the DISABLED property and repainted.
void SettingsPanel::enableFields()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    const int type = typeList.getSelectedIndex() < 0 ? ControlType::NONE : typeList.getSelectedInt();
    const bool mixed = panel->hasDifferentTypes();
    const bool name = type != ControlType::NONE;
    const bool size = isFader(type) && !mixed;
    const bool release = (isFader(type) || type == ControlType::KNOB) && !mixed;
    const bool midi = midiEnabled();
    Skinner::enableControl(dialog, NAME_FIELD.id, NAME_FIELD.label, name);
    Skinner::enableControl(dialog, SIZE_FIELD.id, SIZE_FIELD.label, size);
    Skinner::enableControl(dialog, RELEASE_FIELD.id, RELEASE_FIELD.label, release);
    for (const Field& field : MIDI_FIELDS)
        Skinner::enableControl(dialog, field.id, field.label, midi);
    const HWND number = GetDlgItem(dialog, IDC_CONTROL_FUNCTION_NUMBER);
    WindowProperties::setFlag(number, "DISABLED", !midi);
    InvalidateRect(number, nullptr, TRUE);
    enableButton(autoSendButton, midi);
    enableButton(previousButton, midi);
    enableButton(nextButton, midi);
    updateFunctionButtons();
}

void SettingsPanel::enableFunctionFields()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    // Output, channel and zone belong to an event; a type that sends nothing keeps them off.
    const bool on = midiEnabled() && (panel->editSelectedCells().size() > 1 ||
                                      eventFromKey(eventList.getSelectedInt()).isValid());
    for (const Field& field : FUNCTION_FIELDS)
        Skinner::enableControl(dialog, field.id, field.label, on);
}

// The min, max and release limits follow the first function's event: 0 to 16383 for pitch bend,
// otherwise 0 to 127. Without a selected control the limits stay as they were.
void SettingsPanel::setValueLimits()
{
    const Control* control = panel->getSelectedControl();
    if (control == nullptr)
        return;
    const ControlFunction* first = control->firstFunction();
    const int limit = first != nullptr && first->midiEvent.isPitchBend() ? PITCH_BEND_RANGE : FULL_RANGE;
    for (const int id : {IDC_CONTROL_MIN, IDC_CONTROL_MAX, IDC_CONTROL_RELEASE})
        Skinner::setMinMax(getWindow(), id, 0, limit);
}

// Marks each field whose value is not the same in all selected controls. Empty cells are left out.
// Comparing each control with the one before it is enough, because if every neighbouring pair is
// equal then all of them are. With zero or one control, nothing is marked.
void SettingsPanel::markDifferences()
{
    const HWND dialog = getWindow();
    std::vector<const Control*> controls;
    for (const Cell& cell : panel->editSelectedCells())
    {
        if (const Control* control = panel->getConfiguration().find(cell))
            controls.push_back(control);
    }
    bool name = false, autoSend = false, min = false, max = false, release = false, size = false;
    bool event = false, zone = false, out = false, channel = false;
    const auto functionOf = [this](const Control& control) {
        const ControlFunction* function = functionAt(control, functionIndex);
        // A control without a function at this index compares as an empty event with output,
        // channel and zone all -1.
        return function != nullptr ? *function : ControlFunction(MidiMessage(), -1, -1, -1);
    };
    for (size_t index = 1; index < controls.size(); ++index)
    {
        const Control& a = *controls[index - 1];
        const Control& b = *controls[index];
        name |= a.name != b.name;
        autoSend |= a.autoSend != b.autoSend;
        min |= a.min != b.min;
        max |= a.max != b.max;
        release |= a.release != b.release;
        size |= a.size != b.size;
        const ControlFunction fa = functionOf(a);
        const ControlFunction fb = functionOf(b);
        event |= eventKey(fa.midiEvent) != eventKey(fb.midiEvent);
        zone |= fa.zone != fb.zone;
        out |= fa.output != fb.output;
        channel |= fa.channel != fb.channel;
    }
    // Auto-send is a button, so it shows a difference by grey text instead of the invalid-value
    // mark.
    Skinner::setGrayText(dialog, IDC_CONTROL_AUTO_SEND, autoSend, true);
    const struct
    {
        int id;
        bool differs;
    } marks[] = {{IDC_CONTROL_TYPE, panel->hasDifferentTypes()},
                 {IDC_CONTROL_NAME, name},
                 {IDC_CONTROL_MIN, min},
                 {IDC_CONTROL_MAX, max},
                 {IDC_CONTROL_RELEASE, release},
                 {IDC_CONTROL_SIZE, size},
                 {IDC_CONTROL_EVENT, event},
                 {IDC_CONTROL_ZONE, zone},
                 {IDC_CONTROL_OUT, out},
                 {IDC_CONTROL_CHANNEL, channel}};
    for (const auto& mark : marks)
        Skinner::indicateInvalidValue(dialog, mark.id, mark.differs);
}

std::string SettingsPanel::trimmedText(int id) const
{
    std::string text = WindowText::getDlgItemTextAsString(getWindow(), id);
    CppLib::trim(text);
    return text;
}

// Writes one field's value into every selected control that exists, then posts copies of them.
// Edit fields whose text was set by setFieldText are skipped. The combo and button fields carry no
// text, so for them number is 0 and only key or autoSend matters. Every control found is posted,
// even if its value did not change.
void SettingsPanel::applyField(int id)
{
    const HWND dialog = getWindow();
    const bool edit = id == IDC_CONTROL_MIN || id == IDC_CONTROL_MAX || id == IDC_CONTROL_ZONE ||
                      id == IDC_CONTROL_RELEASE || id == IDC_CONTROL_NAME;
    if (edit && WindowText::checkAndClearMySet(dialog, id))
        return;
    const std::string text = edit ? trimmedText(id) : std::string();
    const int number = readNumber(text);
    // Only the output and channel cases use this. For any other id the channel list value is read
    // but not used.
    const int key = id == IDC_CONTROL_OUT ? outList.getSelectedInt() : channelList.getSelectedInt();
    const bool autoSend = autoSendButton.isChecked();
    Skinner::setGrayText(dialog, id, false, true);
    std::vector<Control> changed;
    for (const Cell& cell : panel->editSelectedCells())
    {
        Control* control = panel->getConfiguration().find(cell);
        if (control == nullptr)
            continue;
        // A control without a function at functionIndex keeps its output, channel and zone as they
        // are.
        ControlFunction* function = functionAt(*control, functionIndex);
        switch (id)
        {
        case IDC_CONTROL_MIN:
            control->min = number;
            break;
        case IDC_CONTROL_MAX:
            control->max = number;
            break;
        case IDC_CONTROL_RELEASE:
            control->release = text.empty() ? -1 : number;
            break;
        case IDC_CONTROL_NAME:
            control->name = text;
            break;
        case IDC_CONTROL_AUTO_SEND:
            control->autoSend = autoSend;
            break;
        case IDC_CONTROL_OUT:
            if (function != nullptr)
                function->output = static_cast<char>(key);
            break;
        case IDC_CONTROL_CHANNEL:
            if (function != nullptr)
                function->channel = static_cast<char>(key);
            break;
        case IDC_CONTROL_ZONE:
            if (function != nullptr)
                function->zone = zoneFromText(text);
            break;
        default:
            break;
        }
        changed.push_back(*control);
    }
    panel->postSetControls(changed, false);
}

// Number of cells the control covers. A fader covers at least two, so size 1 gives 2. Other types
// always cover one cell.
int SettingsPanel::spanOf(int type, int size)
{
    return isFader(type) ? std::max(size, 2) : 1;
}

// Returns {0, 0} when no widget sits at the cell.
SettingsPanel::Spans SettingsPanel::currentSpans(const Cell& cell) const
{
    // What the grid shows the control covering, which for a fader is at least two cells.
    if (const ControlCtl::Widget* widget = panel->getGrid().findWidget(cell))
        return Spans{widget->getColumnSpan(), widget->getRowSpan()};
    return Spans{0, 0};
}

// True when every selected cell can hold the new shape. A horizontal fader grows across columns
// and a vertical one down rows. canPlace also gets the control's current spans.
bool SettingsPanel::checkPlacement(int type, int size)
{
    const int span = spanOf(type, size);
    const int columns = type == ControlType::HFADER ? span : 1;
    const int rows = type == ControlType::VFADER ? span : 1;
    for (const Cell& cell : panel->editSelectedCells())
    {
        const Spans current = currentSpans(cell);
        if (!panel->getGrid().canPlace(cell, columns, rows, current.columns, current.rows))
            return false;
    }
    return true;
}

// Answers a combo box's request to accept a new type. A change made from code is accepted without
// checks. An out-of-range index is refused, and so is a type whose shape does not fit. Item keys
// are stored as text, so the type number is read back with atoi.
bool SettingsPanel::validateType(int index)
{
    if (WindowText::checkAndClearMySet(getWindow(), IDC_CONTROL_TYPE))
        return true;
    const std::vector<ComboBox::Item>& items = typeList.getItems();
    if (index < 0 || index >= static_cast<int>(items.size()))
        return false;
    if (!checkPlacement(std::atoi(items[static_cast<size_t>(index)].key.c_str()), sizeList.getSelectedInt()))
        return false;
    Skinner::setGrayText(getWindow(), IDC_CONTROL_TYPE, false, true);
    return true;
}

bool SettingsPanel::validateSize(int index)
{
    if (WindowText::checkAndClearMySet(getWindow(), IDC_CONTROL_SIZE))
        return true;
    const std::vector<ComboBox::Item>& items = sizeList.getItems();
    if (index < 0 || index >= static_cast<int>(items.size()))
        return false;
    if (!checkPlacement(typeList.getSelectedInt(), std::atoi(items[static_cast<size_t>(index)].key.c_str())))
        return false;
    Skinner::setGrayText(getWindow(), IDC_CONTROL_SIZE, false, true);
    return true;
}

// Sets the type on each selected cell. Cells that already have this type are left out, and cells
// without a control are skipped when the type is NONE. The size list is then moved to the real
// span, so picking V Fader while size is 1 makes it show 2.
void SettingsPanel::applyType()
{
    const int type = typeList.getSelectedInt();
    const int span = spanOf(type, sizeList.getSelectedInt());
    std::vector<Control> changed;
    for (const Cell& cell : panel->editSelectedCells())
    {
        Control* control = panel->getConfiguration().find(cell);
        if (control == nullptr)
        {
            if (type == ControlType::NONE)
                continue;
            // Joins the map only when the backend's update comes back.
            Control created;
            created.cell = cell;
            created.type = ControlType(type);
            created.size = span;
            changed.push_back(created);
        }
        else if (control->type.getType() != type)
        {
            control->type = ControlType(type);
            control->size = span;
            changed.push_back(*control);
        }
    }
    if (sizeList.getSelectedInt() != span)
        sizeList.setSelectedInt(span);
    panel->postSetControls(changed, true);
    enableFields();
}

// Posts only the controls whose size actually changes.
void SettingsPanel::applySize()
{
    const int span = spanOf(typeList.getSelectedInt(), sizeList.getSelectedInt());
    std::vector<Control> changed;
    for (const Cell& cell : panel->editSelectedCells())
    {
        Control* control = panel->getConfiguration().find(cell);
        if (control == nullptr || control->size == span)
            continue;
        control->size = span;
        changed.push_back(*control);
    }
    if (sizeList.getSelectedInt() != span)
        sizeList.setSelectedInt(span);
    panel->postSetControls(changed, true);
}

// Sets the chosen event on the current function of every selected control. When the range shown is
// still a full default, meaning min 0 and max 127 or 16383, it is reset to the new event's full
// range. For example, switching 0 to 127 to pitch bend gives 0 to 16383, while a custom range of
// 10 to 100 is kept.
void SettingsPanel::applyEvent()
{
    const HWND dialog = getWindow();
    Skinner::setGrayText(dialog, IDC_CONTROL_EVENT, false, true);
    const MidiMessage event = eventFromKey(eventList.getSelectedInt());
    const int full = event.isPitchBend() ? PITCH_BEND_RANGE : FULL_RANGE;
    const int min = WindowText::getDlgItemTextAsInt(dialog, IDC_CONTROL_MIN);
    const int max = WindowText::getDlgItemTextAsInt(dialog, IDC_CONTROL_MAX);
    const bool resetRange = min == 0 && (max == FULL_RANGE || max == PITCH_BEND_RANGE);
    if (resetRange)
    {
        // setFieldInt sets MYSET, so these writes do not go back through applyField.
        setFieldInt(IDC_CONTROL_MIN, 0);
        setFieldInt(IDC_CONTROL_MAX, full);
    }
    std::vector<Control> changed;
    for (const Cell& cell : panel->editSelectedCells())
    {
        Control* control = panel->getConfiguration().find(cell);
        if (control == nullptr)
            continue;
        control->setFunctionEvent(functionIndex, event);
        if (resetRange)
        {
            control->min = 0;
            control->max = full;
        }
        changed.push_back(*control);
    }
    setValueLimits();
    enableFunctionFields();
    panel->postSetControls(changed, true);
}

// Previous and next move one function and redraw every field. Next needs isFunctionValid at the
// current index, and previous stops at index 0.
void SettingsPanel::buttonChanged(int id, bool)
{
    const Control* control = panel->getSelectedControl();
    switch (id)
    {
    case IDC_CONTROL_PREVIOUS_FUNCTION:
        if (control != nullptr && functionIndex > 0)
        {
            setFunctionIndex(functionIndex - 1);
            refresh();
        }
        break;
    case IDC_CONTROL_NEXT_FUNCTION:
        if (control != nullptr && control->isFunctionValid(functionIndex))
        {
            setFunctionIndex(functionIndex + 1);
            refresh();
        }
        break;
    case IDC_CONTROL_AUTO_SEND:
        applyField(IDC_CONTROL_AUTO_SEND);
        break;
    default:
        break;
    }
}

// Sends combo box validation, combo box changes and edit-field changes to the methods above. Every
// other message goes to SkinPanel.
INT_PTR SettingsPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WidgetMessages::UD_COMBOBOXVALIDATE)
    {
        bool accepted = true;
        if (wParam == IDC_CONTROL_TYPE)
            accepted = validateType(static_cast<int>(lParam));
        else if (wParam == IDC_CONTROL_SIZE)
            accepted = validateSize(static_cast<int>(lParam));
        // In the message result, 0 accepts the combo box choice and 1 refuses it. TRUE marks the
        // message as handled.
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, accepted ? 0 : 1);
        return TRUE;
    }
    if (message == WidgetMessages::UD_COMBOBOXCHANGE)
    {
        switch (static_cast<int>(lParam))
        {
        case IDC_CONTROL_TYPE:
            applyType();
            break;
        case IDC_CONTROL_EVENT:
            applyEvent();
            break;
        case IDC_CONTROL_SIZE:
            applySize();
            break;
        case IDC_CONTROL_OUT:
        case IDC_CONTROL_CHANNEL:
            applyField(static_cast<int>(lParam));
            break;
        default:
            break;
        }
        return FALSE;
    }
    if (message == WM_COMMAND)
    {
        const int id = LOWORD(wParam);
        if (id == IDC_CONTROL_MIN || id == IDC_CONTROL_MAX || id == IDC_CONTROL_ZONE ||
            id == IDC_CONTROL_RELEASE || id == IDC_CONTROL_NAME)
        {
            // Only EN_CHANGE applies the field. Other notifications from these five edits are
            // swallowed by returning TRUE.
            if (HIWORD(wParam) == EN_CHANGE)
                applyField(id);
            return TRUE;
        }
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::Controls
