/*
 * Shows the settings of the first edit-selected oscillator, marks each field that differs among
 * the edit selection, and writes every edit into all selected oscillators before posting their
 * copies to the backend. initialize fills the fixed combo lists; refresh then loads the values,
 * limits Min, Max and Stop Value to the event's range (0 to 16383 for pitch bend, 0 to 127
 * otherwise), enables Output, Zone and Channel and marks mixed fields. Edits arrive in dialogProc
 * as combo changes or EN_CHANGE notifications and go to applyEvent for the event list and to
 * applyField for everything else. Event list items are keyed by the packed message, so an
 * oscillator's message selects its item directly.
 */
#include "gui/screens/oscillators/SettingsPanel.h"

#include "backend/oscillators/OscMessageManager.h"
#include "base/MidiNames.h"
#include "base/PelGuiIF.h"
#include "base/Trace.h"
#include "gui/screens/oscillators/OscPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/TextFit.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "resources/OscZonesResources.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace Gui::Oscillators
{
using Backend::MidiEngine::MidiMessage;
using Backend::Oscillators::Oscillator;

namespace
{
const char* const SETTINGS_PANEL_TRACE_SOURCE = "src\\Gui\\Oscillators\\SettingsPanel";
// The largest 14-bit pitch bend value, 2^14 - 1.
constexpr int PITCH_BEND_MAX = 16383;
// The largest 7-bit MIDI data byte.
constexpr int DATA_MAX = 127;
constexpr int ZONE_MAX = 127;

// Pairs a control id with the id of its help string.
struct Help
{
    int id;
    int help;
};

const Help HELP_TEXTS[] = {{IDC_OSC_TYPE, IDS_OSC_TYPE_HELP},      {IDC_OSC_MIN, IDS_OSC_MIN_HELP},
                           {IDC_OSC_MAX, IDS_OSC_MAX_HELP},        {IDC_OSC_STOP_VALUE, IDS_OSC_STOP_HELP},
                           {IDC_OSC_DETAIL, IDS_OSC_DETAIL_HELP},  {IDC_OSC_EVENT, IDS_OSC_EVENT_HELP},
                           {IDC_OSC_ZONE, IDS_OSC_ZONE_HELP},      {IDC_OSC_OUTPUT, IDS_OSC_OUTPUT_HELP},
                           {IDC_OSC_CHANNEL, IDS_OSC_CHANNEL_HELP}};

// A typed number: its leading digits (with a sign), 0 when it does not start with one.
int fieldNumber(const std::string& text)
{
    // Parses base 10 with strtol: "12abc" gives 12, "-5" gives -5, and "abc" or "" give 0.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// Whether the text starts with a number (its digits, with a sign), as fieldNumber reads it.
bool holdsNumber(const std::string& text)
{
    char* end = nullptr;
    std::strtol(text.c_str(), &end, 10);
    // strtol leaves end at the start when it parsed no digits, so "-" and "" give false while " 7"
    // gives true because leading spaces are skipped.
    return end != text.c_str();
}

// An event key is a packed message: type, data 1, data 2 and channel in bytes 0 to 3.
int eventKey(const MidiMessage& message)
{
    // Only the low 32 bits of the message's wparam are kept, so the key fits the int ids of the
    // combo list.
    return static_cast<int>(message.getWparam() & 0xFFFFFFFF);
}

MidiMessage eventOf(int key)
{
    // Going through uint32_t first keeps a negative key from sign-extending: -1 becomes
    // 0xFFFFFFFF, not all 64 bits set.
    return MidiMessage(static_cast<uint64_t>(static_cast<uint32_t>(key)));
}

int rangeOf(const MidiMessage& message)
{
    return message.isPitchBend() ? PITCH_BEND_MAX : DATA_MAX;
}
}  // namespace

SettingsPanel::SettingsPanel(PelGuiIF& pelGui, OscPanel& oscPanel)
    : StripSettingsPanel(pelGui, oscPanel, IDD_OSC_SETTINGS_PANEL, true)
    , owner(&oscPanel)
    , typeList(pelGui.getGdiManager())
    , eventList(pelGui.getGdiManager())
    , channelList(pelGui.getGdiManager())
    , detailList(pelGui.getGdiManager())
{
}

void SettingsPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    traceCall(SETTINGS_PANEL_TRACE_SOURCE, __LINE__, __func__, "IN");
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::Oscillators::SettingsPanel");
    // Each field is sized to the widest text it will show: the channel list's "-default-" and the
    // five digits of the pitch bend maximum.
    TextFit::fitFields(dialog,
                       {{IDC_OSC_CHANNEL, "-default-"}, {IDC_OSC_MIN, "16383"}, {IDC_OSC_MAX, "16383"}});
    typeList.attach(GetDlgItem(dialog, IDC_OSC_TYPE), 8);
    channelList.attach(GetDlgItem(dialog, IDC_OSC_CHANNEL), 9);
    detailList.attach(GetDlgItem(dialog, IDC_OSC_DETAIL), 15);
    eventList.attach(GetDlgItem(dialog, IDC_OSC_EVENT), 30);
    outputList.attach(GetDlgItem(dialog, IDC_OSC_OUTPUT), 30);
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_OSC_NUMBER), "TEXT", true);
    // Together with the clamp in applyField, a stored zone of -1 appears as a blank field and
    // typed zones stay within 0 to 127.
    Skinner::showZeroAsBlank(dialog, IDC_OSC_ZONE, true);
    Skinner::setMinMax(dialog, IDC_OSC_ZONE, 0, ZONE_MAX);
    // Controls missing from the dialog are skipped rather than given a help id.
    for (const Help& entry : HELP_TEXTS)
    {
        const HWND item = GetDlgItem(dialog, entry.id);
        if (item != nullptr)
            WindowProperties::setInt(item, "HELP", entry.help);
    }
    traceCall(SETTINGS_PANEL_TRACE_SOURCE, __LINE__, __func__, "OUT");
}

void SettingsPanel::initialize()
{
    typeList.clear();
    const char* const types[] = {"Sin", "Tri", "Saw", "Pulse", "Random"};
    // The item ids 0 to 4 are the type values, in the order of these names.
    for (int type = 0; type < 5; ++type)
        typeList.addItem(type, types[type]);
    channelList.clear();
    // Channel -1 is the default; channels 0 to 15 are listed as 1 to 16.
    channelList.addItem(-1, "-default-");
    for (int channel = 0; channel < 16; ++channel)
        channelList.addItem(channel, channel + 1);
    detailList.clear();
    // Details run from 1 to 30, each listed under its own number.
    for (int detail = 1; detail <= 30; ++detail)
        detailList.addItem(detail, detail);
    fillEventList();
    updateMidiOutputList();
}

void SettingsPanel::fillEventList()
{
    eventList.clear();
    // Key 0 stands for no event; the five kinds below are keyed by their status type alone, with
    // zero data and channel.
    eventList.addItem(0, "None");
    for (const MidiMessage::MessageType type :
         {MidiMessage::PROGRAM_CHANGE, MidiMessage::CHANNEL_PRESSURE, MidiMessage::PITCH_BEND,
          MidiMessage::SONG_POSITION, MidiMessage::SONG_SELECT})
        eventList.addItem(static_cast<int>(type), MidiMessage::getEventNameStatic(type));
    // A controller's key puts the controller number into byte 1 above the controller-change type,
    // the same packing eventKey reads: controller 7 gives CONTROLLER_CHANGE + 1792.
    for (int controller = 0; controller < 128; ++controller)
        eventList.addItem(MidiMessage::CONTROLLER_CHANGE + 256 * controller,
                          std::to_string(controller) + " - " +
                              getControllerName(static_cast<unsigned char>(controller)));
}

ComboBox& SettingsPanel::getList(int id)
{
    // Any id not listed, including IDC_OSC_DETAIL, gets the detail list.
    switch (id)
    {
    case IDC_OSC_TYPE:
        return typeList;
    case IDC_OSC_EVENT:
        return eventList;
    case IDC_OSC_OUTPUT:
        return outputList;
    case IDC_OSC_CHANNEL:
        return channelList;
    default:
        return detailList;
    }
}

void SettingsPanel::refreshName()
{
    OscCtl& strips = owner->getMainPanel().getStrips();
    // With several oscillators selected for edit, the number field shows dashes instead of one
    // number.
    if (strips.isMultipleSelected(OscCtl::EDIT))
    {
        SetDlgItemTextA(getWindow(), IDC_OSC_NUMBER, "-----");
        return;
    }
    const Oscillator* oscillator = owner->getOscillator(strips.getFirstSelected(OscCtl::EDIT));
    if (oscillator != nullptr)
        SetDlgItemTextA(getWindow(), IDC_OSC_NUMBER, std::to_string(oscillator->id + 1).c_str());
}

void SettingsPanel::refresh()
{
    if (getWindow() == nullptr)
        return;
    refreshName();
    const Oscillator* oscillator =
        owner->getOscillator(owner->getMainPanel().getStrips().getFirstSelected(OscCtl::EDIT));
    if (oscillator == nullptr)
        return;
    typeList.setSelectedInt(oscillator->type.getType());
    setFieldText(IDC_OSC_MIN, std::to_string(oscillator->min));
    setFieldText(IDC_OSC_MAX, std::to_string(oscillator->max));
    // A negative stop value means none and shows blank; the zone is stored from 0 with -1 for
    // none, so a stored 4 shows "5".
    setFieldText(IDC_OSC_STOP_VALUE, oscillator->stopValue < 0 ? "" : std::to_string(oscillator->stopValue));
    outputList.setSelectedInt(oscillator->output);
    channelList.setSelectedInt(oscillator->channel);
    detailList.setSelectedInt(oscillator->detail);
    setFieldText(IDC_OSC_ZONE, oscillator->zone < 0 ? "" : std::to_string(oscillator->zone + 1));
    eventList.setSelectedInt(eventKey(oscillator->midiMessage));
    // Ranges come before enabling and mixed marks, and all of them follow the first edit-selected
    // oscillator's event.
    updateValueRanges();
    updateEnabledFields();
    markMixedValues();
}

void SettingsPanel::markMixedValues()
{
    const HWND dialog = getWindow();
    // With one oscillator the loop below does not run and no field is marked.
    const std::vector<Oscillator*> selected = selectedElements();
    if (dialog == nullptr || selected.empty())
        return;
    bool type = false, min = false, max = false, stop = false, event = false, zone = false, output = false;
    bool channel = false, detail = false;
    // Comparing neighbours is enough: if any two selected oscillators differ in a field, some
    // adjacent pair differs in it too.
    for (size_t i = 1; i < selected.size(); ++i)
    {
        const Oscillator& a = *selected[i - 1];
        const Oscillator& b = *selected[i];
        type |= a.type.getType() != b.type.getType();
        min |= a.min != b.min;
        max |= a.max != b.max;
        stop |= a.stopValue != b.stopValue;
        event |= a.midiMessage != b.midiMessage;
        zone |= a.zone != b.zone;
        output |= a.output != b.output;
        channel |= a.channel != b.channel;
        detail |= a.detail != b.detail;
    }
    Skinner::indicateInvalidValue(dialog, IDC_OSC_TYPE, type);
    Skinner::indicateInvalidValue(dialog, IDC_OSC_MIN, min);
    Skinner::indicateInvalidValue(dialog, IDC_OSC_MAX, max);
    Skinner::indicateInvalidValue(dialog, IDC_OSC_STOP_VALUE, stop);
    Skinner::indicateInvalidValue(dialog, IDC_OSC_EVENT, event);
    Skinner::indicateInvalidValue(dialog, IDC_OSC_ZONE, zone);
    Skinner::indicateInvalidValue(dialog, IDC_OSC_OUTPUT, output);
    Skinner::indicateInvalidValue(dialog, IDC_OSC_CHANNEL, channel);
    Skinner::indicateInvalidValue(dialog, IDC_OSC_DETAIL, detail);
}

void SettingsPanel::updateValueRanges()
{
    const HWND dialog = getWindow();
    const Oscillator* oscillator =
        owner->getOscillator(owner->getMainPanel().getStrips().getFirstSelected(OscCtl::EDIT));
    if (dialog == nullptr || oscillator == nullptr)
        return;
    // The range comes from the first selected oscillator's event only, even when the selection
    // mixes events.
    const int max = rangeOf(oscillator->midiMessage);
    for (const int id : {IDC_OSC_MIN, IDC_OSC_MAX, IDC_OSC_STOP_VALUE})
        Skinner::setMinMax(dialog, id, 0, max);
}

void SettingsPanel::updateEnabledFields()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    // With a single oscillator, Output, Zone and Channel follow whether the event list's current
    // key decodes to a valid message; a multiple selection keeps them enabled.
    const bool enabled = owner->getMainPanel().getStrips().isMultipleSelected(OscCtl::EDIT) ||
                         eventOf(eventList.getSelectedInt()).isValid();
    Skinner::enableControl(dialog, IDC_OSC_OUTPUT, IDC_OSC_OUTPUT_LABEL, enabled);
    Skinner::enableControl(dialog, IDC_OSC_ZONE, IDC_OSC_ZONE_LABEL, enabled);
    Skinner::enableControl(dialog, IDC_OSC_CHANNEL, IDC_OSC_CHANNEL_LABEL, enabled);
}

INT_PTR SettingsPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // For combo changes, lParam carries the control's id.
    if (message == WidgetMessages::UD_COMBOBOXCHANGE)
    {
        if (lParam == IDC_OSC_EVENT)
            applyEvent();
        else
            applyField(static_cast<int>(lParam));
        return 0;
    }
    if (message == WM_COMMAND)
    {
        const int id = LOWORD(wParam);
        // These edits return TRUE for every notification, not only EN_CHANGE, so the base
        // procedure never sees them.
        if (id == IDC_OSC_MIN || id == IDC_OSC_MAX || id == IDC_OSC_ZONE || id == IDC_OSC_STOP_VALUE)
        {
            if (HIWORD(wParam) == EN_CHANGE)
                applyField(id);
            return TRUE;
        }
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}

void SettingsPanel::applyField(int id)
{
    const HWND dialog = getWindow();
    // A change that WindowText marked as set by this panel is consumed here and not applied, so
    // the field texts written by refresh and by the corrections below do not post back.
    if (dialog == nullptr || WindowText::checkAndClearMySet(dialog, id))
        return;
    const bool isList =
        id == IDC_OSC_OUTPUT || id == IDC_OSC_TYPE || id == IDC_OSC_CHANNEL || id == IDC_OSC_DETAIL;
    // List controls are read by their selected item, not by text.
    const std::string text = isList ? std::string() : fieldText(dialog, id);
    // A text that holds no number ("-" on the way to a negative one, a letter) keeps the value; an empty
    // Stop Value or Zone means none.
    const bool emptyIsNone = id == IDC_OSC_STOP_VALUE || id == IDC_OSC_ZONE;
    // For example "-" stops here, an empty Min stops here, and an empty Zone continues with the
    // value 0.
    if (!isList && !holdsNumber(text) && !(emptyIsNone && text.empty()))
        return;
    const int value = isList ? getList(id).getSelectedInt() : fieldNumber(text);
    // Clears the gray text of the edited field, since the new value now holds for every selected
    // oscillator.
    Skinner::setGrayText(dialog, id, false, true);

    std::vector<Oscillator> changed;
    for (Oscillator* oscillator : selectedElements())
    {
        // Values outside the event's range would be shown and saved, but never played.
        const int limit = oscillator->getValueLimit();
        switch (id)
        {
        case IDC_OSC_OUTPUT:
            oscillator->output = static_cast<char>(value);
            break;
        case IDC_OSC_TYPE:
            oscillator->type = OscillatorType(value);
            break;
        case IDC_OSC_MIN:
            // A typed 200 with a limit of 127 stores 127; a negative number stores 0.
            oscillator->min = std::clamp(value, 0, limit);
            break;
        case IDC_OSC_MAX:
            oscillator->max = std::clamp(value, 0, limit);
            break;
        case IDC_OSC_ZONE:
            // Zones are 1 to 127 as typed; blank or 0 is none.
            oscillator->zone = static_cast<char>(std::clamp(value, 0, ZONE_MAX) - 1);
            break;
        case IDC_OSC_CHANNEL:
            oscillator->channel = static_cast<char>(value);
            break;
        case IDC_OSC_STOP_VALUE:
            // Blank or negative stores -1 for none; anything else is capped at the limit but has
            // no other lower bound.
            oscillator->stopValue = text.empty() || value < 0 ? -1 : std::min(value, limit);
            break;
        case IDC_OSC_DETAIL:
            oscillator->detail = value;
            break;
        default:
            // An id outside this switch posts nothing.
            return;
        }
        changed.push_back(*oscillator);
    }
    if (changed.empty())
        return;
    // A typed value beyond the range shows what was stored.
    const Oscillator& first = changed.front();
    // The correction uses the first oscillator: typed 200 stored as 127 rewrites the field to
    // "127", and a zone above 127 shows 127.
    if (id == IDC_OSC_MIN && first.min != value)
        setFieldText(id, std::to_string(first.min));
    else if (id == IDC_OSC_MAX && first.max != value)
        setFieldText(id, std::to_string(first.max));
    else if (id == IDC_OSC_STOP_VALUE && first.stopValue >= 0 && first.stopValue != value)
        setFieldText(id, std::to_string(first.stopValue));
    else if (id == IDC_OSC_ZONE && value > ZONE_MAX)
        setFieldText(id, std::to_string(ZONE_MAX));
    owner->getBackendManager().postUpdateOscillators(changed, false);
}

void SettingsPanel::applyEvent()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr || WindowText::checkAndClearMySet(dialog, IDC_OSC_EVENT))
        return;
    Skinner::setGrayText(dialog, IDC_OSC_EVENT, false, true);
    // The selected key is unpacked into the message that every selected oscillator receives.
    const int key = eventList.getSelectedInt();
    const MidiMessage message = eventOf(key);
    const int max = rangeOf(message);
    const int typedMin = fieldNumber(fieldText(dialog, IDC_OSC_MIN));
    const int typedMax = fieldNumber(fieldText(dialog, IDC_OSC_MAX));
    // A full range follows the event's range.
    const bool reset = typedMin == 0 && (typedMax == DATA_MAX || typedMax == PITCH_BEND_MAX);
    if (reset)
    {
        setFieldText(IDC_OSC_MIN, "0");
        setFieldText(IDC_OSC_MAX, std::to_string(max));
    }
    std::vector<Oscillator> changed;
    OscCtl& strips = owner->getMainPanel().getStrips();
    for (Oscillator* oscillator : selectedElements())
    {
        oscillator->midiMessage = message;
        // The strip is addressed by the oscillator's id, not by its position in the list.
        strips.setMessage(oscillator->id, message);
        if (reset)
        {
            oscillator->min = 0;
            oscillator->max = max;
        }
        oscillator->limitValues();
        changed.push_back(*oscillator);
    }
    // Ranges and enabled fields are updated after the new event has been stored.
    updateValueRanges();
    updateEnabledFields();
    if (!changed.empty())
    {
        // A range kept from pitch bend may have shrunk to the new event's.
        const Oscillator& first = changed.front();
        const auto show = [&](int id, int value) {
            // Fields flagged GRAYTEXT keep their text, so a mixed field is not overwritten with
            // the first oscillator's value.
            if (!WindowProperties::hasFlag(GetDlgItem(dialog, id), "GRAYTEXT"))
                setFieldText(id, std::to_string(value));
        };
        show(IDC_OSC_MIN, first.min);
        show(IDC_OSC_MAX, first.max);
        if (first.stopValue >= 0)
            show(IDC_OSC_STOP_VALUE, first.stopValue);
    }
    owner->getBackendManager().postUpdateOscillators(changed, false);
}
}  // namespace Gui::Oscillators
