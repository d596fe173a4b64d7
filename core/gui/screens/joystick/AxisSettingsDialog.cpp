/*
 * Edits one MIDI function of the selected joystick axes: the entry at the settings panel's
 * function index, with its event, output, channel, zone, min, max and offset. refresh fills the
 * fields from the first selected axis, then sets value limits, enables fields and marks the fields
 * where the selected axes differ. User changes arrive through dialogProc, as combo box change
 * messages or as EN_CHANGE from the four edit fields. They are written into that entry on every
 * selected axis, and the changed axes are then posted to the joystick screen. Changes made by code
 * carry the MYSET flag, which the handlers check and clear so those changes are not written back.
 */
#include "gui/screens/joystick/AxisSettingsDialog.h"

#include "backend/protocol/MidiOutputPort.h"
#include "base/CppLib.h"
#include "base/MidiMessage.h"
#include "base/MidiNames.h"
#include "base/PelGuiIF.h"
#include "gui/screens/controls/SettingsPanel.h"
#include "gui/screens/joystick/JoystickPanel.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/TextFit.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "resources/JoystickResources.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace Gui::Joystick
{
using Backend::Joystick::AxisConfiguration;
using Backend::Joystick::AxisFunction;
using Backend::MidiEngine::MidiMessage;

namespace
{
// Highest 7-bit MIDI data value, and the default top of min, max and offset.
const int FULL_RANGE = 127;
// Highest 14-bit pitch bend value, the limit once the first function is a pitch bend.
const int PITCH_BEND_RANGE = 16383;
const int EVENTS_PER_COLUMN = 30;
const int OUTPUTS_PER_COLUMN = 30;
const int CHANNELS_PER_COLUMN = 9;

// The event list's keys are those of the controls screen's, which packs and unpacks them.
int eventKey(const MidiMessage& message)
{
    return Controls::SettingsPanel::eventKey(message);
}

MidiMessage eventFromKey(int key)
{
    return Controls::SettingsPanel::eventFromKey(key);
}

// A control that can be enabled, paired with its label so the two are switched together.
struct Field
{
    int id;
    int label;
};

const Field ENABLED_FIELDS[] = {
    {IDC_JOY_OUT, IDC_JOY_OUT_LABEL},         {IDC_JOY_ZONE, IDC_JOY_ZONE_LABEL},
    {IDC_JOY_CHANNEL, IDC_JOY_CHANNEL_LABEL}, {IDC_JOY_MIN, IDC_JOY_MIN_LABEL},
    {IDC_JOY_MAX, IDC_JOY_MAX_LABEL},         {IDC_JOY_OFFSET, IDC_JOY_OFFSET_LABEL}};

const struct
{
    int id;
    int help;
} HELP_IDS[] = {{IDC_JOY_MIN, IDS_JOY_MIN_HELP},        {IDC_JOY_MAX, IDS_JOY_MAX_HELP},
                {IDC_JOY_OFFSET, IDS_JOY_OFFSET_HELP},  {IDC_JOY_EVENT, IDS_JOY_EVENT_HELP},
                {IDC_JOY_ZONE, IDS_JOY_ZONE_HELP},      {IDC_JOY_OUT, IDS_JOY_OUT_HELP},
                {IDC_JOY_CHANNEL, IDS_JOY_CHANNEL_HELP}};

// Returns null for an index outside the axis's functions, including the index one past the end
// that the event list uses to add an entry.
const AxisFunction* entryAt(const AxisConfiguration& axis, int index)
{
    if (index < 0 || index >= static_cast<int>(axis.functions.size()))
        return nullptr;
    return &axis.functions[static_cast<size_t>(index)];
}

AxisFunction* entryAt(AxisConfiguration& axis, int index)
{
    if (index < 0 || index >= static_cast<int>(axis.functions.size()))
        return nullptr;
    return &axis.functions[static_cast<size_t>(index)];
}

// The values of one entry that the dialog compares among the selected axes.
struct EntryValues
{
    // These -1s and event 0 are what an axis lacking the entry compares as, so it counts as
    // differing from an axis that has one with, for example, min 0.
    int min = -1;
    int max = -1;
    int offset = -1;
    int event = 0;
    int output = -1;
    int channel = -1;
    int zone = -1;
};

EntryValues valuesOf(const AxisFunction* entry)
{
    EntryValues values;
    if (entry != nullptr)
    {
        values.min = entry->min;
        values.max = entry->max;
        values.offset = entry->offset;
        values.event = eventKey(entry->midiEvent);
        values.output = entry->output;
        values.channel = entry->channel;
        values.zone = entry->zone;
    }
    return values;
}
}  // namespace

AxisSettingsDialog::AxisSettingsDialog(JoystickPanel& owner)
    : SkinDialog(IDD_JOYSTICK_AXIS)
    , screen(&owner)
    , channelList(owner.getGui().getGdiManager())
    , outList(owner.getGui().getGdiManager())
    , eventList(owner.getGui().getGdiManager())
{
}

void AxisSettingsDialog::initialize()
{
    channelList.clear();
    // Key -1 is the default channel; keys 0 to 15 show as channels 1 to 16.
    channelList.addItem(-1, "-default-");
    for (int channel = 0; channel < 16; ++channel)
        channelList.addItem(channel, channel + 1);
    fillEventList();
    updateMidiOutputList();
}

void AxisSettingsDialog::fillEventList()
{
    eventList.clear();
    eventList.addItem(0, "None");
    const MidiMessage::MessageType others[] = {MidiMessage::PROGRAM_CHANGE, MidiMessage::CHANNEL_PRESSURE,
                                               MidiMessage::PITCH_BEND, MidiMessage::SONG_POSITION,
                                               MidiMessage::SONG_SELECT};
    for (const MidiMessage::MessageType type : others)
        eventList.addItem(static_cast<int>(type), MidiMessage::getEventNameStatic(type));
    // Controllers are keyed number * 256 + CONTROLLER_CHANGE, so controller 7 gets 1792 +
    // CONTROLLER_CHANGE. These keys have to equal what eventKey gives for the same message for
    // refresh's lookup to land on them.
    for (int controller = 0; controller < 128; ++controller)
        eventList.addItem(controller * 256 + MidiMessage::CONTROLLER_CHANGE,
                          std::to_string(controller) + " - " +
                              getControllerName(static_cast<unsigned char>(controller)));
}

void AxisSettingsDialog::updateMidiOutputList()
{
    // The selection is kept by key across the rebuild. Ports are keyed by their index in the gui's
    // list, and -1 is Default.
    const std::string selected = outList.getSelectedKey();
    outList.clear();
    outList.addItem(-1, "Default");
    const std::vector<Backend::MidiEngine::MidiOutputPort>& ports = screen->getGui().getMidiOutputPorts();
    for (size_t index = 0; index < ports.size(); ++index)
        outList.addItem(static_cast<int>(index), ports[index].getDisplayName());
    outList.setSelectedKey(selected);
}

void AxisSettingsDialog::create(HWND parent, Skinner& skinner, int x, int y)
{
    SkinDialog::create(parent, skinner, x, y);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::Joystick::AxisSettingsDialog");
    // Sized for their widest texts: the default channel label and a 14-bit value.
    TextFit::fitFields(dialog,
                       {{IDC_JOY_CHANNEL, "-default-"}, {IDC_JOY_MIN, "16383"}, {IDC_JOY_MAX, "16383"}});
    eventList.attach(GetDlgItem(dialog, IDC_JOY_EVENT), EVENTS_PER_COLUMN);
    channelList.attach(GetDlgItem(dialog, IDC_JOY_CHANNEL), CHANNELS_PER_COLUMN);
    outList.attach(GetDlgItem(dialog, IDC_JOY_OUT), OUTPUTS_PER_COLUMN);
    // A zone field reading 0 shows blank, as refresh leaves it for an entry without a zone.
    Skinner::showZeroAsBlank(dialog, IDC_JOY_ZONE, true);
    Skinner::setMinMax(dialog, IDC_JOY_ZONE, 0, 127);
    for (const auto& help : HELP_IDS)
        WindowProperties::setInt(GetDlgItem(dialog, help.id), "HELP", help.help);
}

INT_PTR AxisSettingsDialog::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The combo box change message carries the control's id in lParam. The event list has its own
    // handler because a new event also resets the range and may add an entry.
    if (message == WidgetMessages::UD_COMBOBOXCHANGE)
    {
        if (static_cast<int>(lParam) == IDC_JOY_EVENT)
            handleEventChange();
        else
            handleFieldChange(static_cast<int>(lParam));
        return TRUE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
    {
        const int id = LOWORD(wParam);
        // Only these four edits are handled here; other EN_CHANGE messages go to SkinDialog.
        if (id == IDC_JOY_MIN || id == IDC_JOY_MAX || id == IDC_JOY_ZONE || id == IDC_JOY_OFFSET)
        {
            handleFieldChange(id);
            return TRUE;
        }
    }
    return SkinDialog::dialogProc(hwnd, message, wParam, lParam);
}

void AxisSettingsDialog::refresh()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    const Backend::Joystick::JoyElementId first = screen->getFirstSelected();
    // Only the first selected element fills the fields. When it is not an axis, or not a known
    // one, the defaults are shown.
    const AxisConfiguration* axis = first.selectsAxis() ? screen->getAxes().find(first.axis) : nullptr;
    if (axis == nullptr)
    {
        clear();
        return;
    }
    const int index = screen->getSettingsPanel().getFunctionIndex();
    const AxisFunction* entry = entryAt(*axis, index);
    // With no entry at the index, these zeros are overwritten at once by clear() below.
    WindowText::setWindowTextInt(GetDlgItem(dialog, IDC_JOY_MIN), entry != nullptr ? entry->min : 0);
    WindowText::setWindowTextInt(GetDlgItem(dialog, IDC_JOY_MAX), entry != nullptr ? entry->max : 0);
    WindowText::setWindowTextInt(GetDlgItem(dialog, IDC_JOY_OFFSET), entry != nullptr ? entry->offset : 0);
    if (entry != nullptr)
    {
        outList.setSelectedInt(entry->output);
        channelList.setSelectedInt(entry->channel);
        // Zones are shown 1-based. A negative zone shows blank, with MYSET set first so the
        // resulting EN_CHANGE is skipped rather than written back.
        if (entry->zone >= 0)
        {
            WindowText::setWindowTextInt(GetDlgItem(dialog, IDC_JOY_ZONE), entry->zone + 1);
        }
        else
        {
            WindowProperties::setFlag(GetDlgItem(dialog, IDC_JOY_ZONE), "MYSET", true);
            SetDlgItemTextA(dialog, IDC_JOY_ZONE, "");
        }
        eventList.setSelectedInt(eventKey(entry->midiEvent));
    }
    else
    {
        clear();
    }
    // These run after the fields are filled: limits and enabling depend on the axis and event, and
    // the mixed marks go over the shown values.
    setLimits();
    enableFields();
    markMixedValues();
}

void AxisSettingsDialog::clear()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    WindowText::setWindowTextInt(GetDlgItem(dialog, IDC_JOY_MIN), 0);
    WindowText::setWindowTextInt(GetDlgItem(dialog, IDC_JOY_MAX), FULL_RANGE);
    WindowText::setWindowTextInt(GetDlgItem(dialog, IDC_JOY_OFFSET), 0);
    // Key -1 selects the default output and channel; key 0 selects None in the event list.
    outList.setSelectedInt(-1);
    channelList.setSelectedInt(-1);
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_JOY_ZONE), "MYSET", true);
    SetDlgItemTextA(dialog, IDC_JOY_ZONE, "");
    eventList.setSelectedInt(0);
}

void AxisSettingsDialog::setLimits()
{
    const Backend::Joystick::JoyElementId first = screen->getFirstSelected();
    const AxisConfiguration* axis = first.selectsAxis() ? screen->getAxes().find(first.axis) : nullptr;
    if (axis == nullptr || getWindow() == nullptr)
        return;
    // Taken from the axis's first function, whatever the function index. Example: a first function
    // on pitch bend gives min, max and offset a range of 0 to 16383; any other event gives 0 to
    // 127.
    const int limit = !axis->functions.empty() && axis->functions.front().midiEvent.isPitchBend()
                          ? PITCH_BEND_RANGE
                          : FULL_RANGE;
    for (const int id : {IDC_JOY_MIN, IDC_JOY_MAX, IDC_JOY_OFFSET})
        Skinner::setMinMax(getWindow(), id, 0, limit);
}

bool AxisSettingsDialog::hasValidEvent() const
{
    // False when nothing is selected or when the selected key does not decode to a valid message.
    return eventList.getSelectedIndex() >= 0 && eventFromKey(eventList.getSelectedInt()).isValid();
}

void AxisSettingsDialog::enableFields()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    // With several elements selected the fields stay enabled; a single one needs a valid event.
    const bool enable = screen->getPicture().isMultipleSelected() || hasValidEvent();
    for (const Field& field : ENABLED_FIELDS)
        Skinner::enableControl(dialog, field.id, field.label, enable);
}

void AxisSettingsDialog::markMixedValues()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    const int index = screen->getSettingsPanel().getFunctionIndex();
    bool min = false;
    bool max = false;
    bool offset = false;
    bool event = false;
    bool zone = false;
    bool out = false;
    bool channel = false;
    bool seen = false;
    EntryValues before;
    // Each axis is compared with the one before it, so a field is mixed as soon as any two
    // neighbours differ; a single axis marks nothing.
    for (const AxisConfiguration* axis : screen->getSelectedAxes())
    {
        const EntryValues values = valuesOf(entryAt(*axis, index));
        if (seen)
        {
            min |= values.min != before.min;
            max |= values.max != before.max;
            offset |= values.offset != before.offset;
            event |= values.event != before.event;
            zone |= values.zone != before.zone;
            out |= values.output != before.output;
            channel |= values.channel != before.channel;
        }
        before = values;
        seen = true;
    }
    const struct
    {
        int id;
        bool mixed;
    } marks[] = {{IDC_JOY_MIN, min},   {IDC_JOY_MAX, max}, {IDC_JOY_OFFSET, offset},  {IDC_JOY_EVENT, event},
                 {IDC_JOY_ZONE, zone}, {IDC_JOY_OUT, out}, {IDC_JOY_CHANNEL, channel}};
    for (const auto& mark : marks)
        Skinner::indicateInvalidValue(dialog, mark.id, mark.mixed);
}

int AxisSettingsDialog::readField(int id) const
{
    // Surrounding blanks are trimmed; text that atoi cannot read gives 0.
    std::string text = WindowText::getDlgItemTextAsString(getWindow(), id);
    CppLib::trim(text);
    return std::atoi(text.c_str());
}

void AxisSettingsDialog::handleFieldChange(int id)
{
    const HWND dialog = getWindow();
    // A change made by code is skipped and its flag cleared.
    if (dialog == nullptr || WindowText::checkAndClearMySet(dialog, id))
        return;
    int value = 0;
    if (id == IDC_JOY_OUT)
        value = outList.getSelectedInt();
    else if (id == IDC_JOY_CHANNEL)
        value = channelList.getSelectedInt();
    else
        value = readField(id);
    // The user has set this field, so it loses the mixed look.
    Skinner::setGrayText(dialog, id, false, true);
    const int index = screen->getSettingsPanel().getFunctionIndex();
    std::vector<AxisConfiguration> changed;
    for (AxisConfiguration* axis : screen->getSelectedAxes())
    {
        // Axes lacking the entry are left as they are but are still posted with the rest.
        if (AxisFunction* entry = entryAt(*axis, index))
        {
            switch (id)
            {
            case IDC_JOY_OUT:
                entry->output = static_cast<char>(value);
                break;
            case IDC_JOY_CHANNEL:
                entry->channel = static_cast<char>(value);
                break;
            case IDC_JOY_MIN:
                entry->min = value;
                break;
            case IDC_JOY_MAX:
                entry->max = value;
                break;
            case IDC_JOY_ZONE:
                // Kept within the zones that exist: the low byte alone would turn 300 into zone 44.
                entry->zone =
                    Controls::SettingsPanel::zoneFromText(WindowText::getDlgItemTextAsString(dialog, id));
                break;
            case IDC_JOY_OFFSET:
                entry->offset = value;
                break;
            default:
                break;
            }
        }
        changed.push_back(*axis);
    }
    screen->postAxisConfigurations(changed, false);
}

void AxisSettingsDialog::handleEventChange()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr || WindowText::checkAndClearMySet(dialog, IDC_JOY_EVENT))
        return;
    Skinner::setGrayText(dialog, IDC_JOY_EVENT, false, true);
    const MidiMessage message = eventFromKey(eventList.getSelectedInt());
    const int full = message.isPitchBend() ? PITCH_BEND_RANGE : FULL_RANGE;
    const int min = WindowText::getDlgItemTextAsInt(dialog, IDC_JOY_MIN);
    const int max = WindowText::getDlgItemTextAsInt(dialog, IDC_JOY_MAX);
    // An untouched full range follows the kind; a range the user narrowed stays.
    const bool reset = min == 0 && (max == FULL_RANGE || max == PITCH_BEND_RANGE);
    // Example: 0 to 127 becomes 0 to 16383 when pitch bend is chosen, and 0 to 16383 becomes 0 to
    // 127 when a controller is chosen; 0 to 100 stays.
    if (reset)
    {
        WindowText::setWindowTextInt(GetDlgItem(dialog, IDC_JOY_MIN), 0);
        WindowText::setWindowTextInt(GetDlgItem(dialog, IDC_JOY_MAX), full);
    }
    const int index = screen->getSettingsPanel().getFunctionIndex();
    std::vector<AxisConfiguration> changed;
    for (AxisConfiguration* axis : screen->getSelectedAxes())
    {
        // An index one past the end adds a new entry holding the event, with its other fields as
        // AxisFunction's default construction leaves them.
        if (index == static_cast<int>(axis->functions.size()))
        {
            AxisFunction added;
            added.midiEvent = message;
            axis->functions.push_back(added);
        }
        else if (AxisFunction* entry = entryAt(*axis, index))
        {
            // An existing entry keeps its other settings; only the event's type, D1, D2 and
            // channel change.
            entry->midiEvent.setMessageType(message.getMessageType());
            entry->midiEvent.setD1(message.getD1());
            entry->midiEvent.setD2(message.getD2());
            entry->midiEvent.setChannel(message.getChannel());
        }
        // Looked up again so that a just-added entry also gets the reset range. An axis whose
        // function list is shorter than the index gets neither.
        if (AxisFunction* entry = entryAt(*axis, index); reset && entry != nullptr)
        {
            entry->min = 0;
            entry->max = full;
        }
        changed.push_back(*axis);
    }
    // The new event may change the limits and whether the fields are enabled.
    setLimits();
    enableFields();
    screen->postAxisConfigurations(changed, true);
}
}  // namespace Gui::Joystick
