/*
 * Edits the MIDI fields of a batch of functions that each send one message. create builds the
 * controls with key-screen help, and initialize fills the channel and output lists. showBatch
 * takes the first function's message type, lays out the fields for it through showFieldsForType,
 * shows that function's values and marks the fields that differ across the batch. applyList and
 * applyEdit write one changed field to every function. messageType, set only by showBatch, decides
 * how both handle note names and the wide range.
 */
#include "gui/screens/functionsettings/MidiSettingsDialog.h"

#include "backend/protocol/MidiOutputPort.h"
#include "base/MidiNames.h"
#include "base/Note.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "gui/toolkit/TextFit.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/FunctionSettingsResources.h"

#include <algorithm>
#include <string>

namespace Gui::FunctionSettingsWindow
{
using namespace SettingsDialogFields;
using Backend::FunctionManagement::MidiSettingsType;

namespace
{
// Pixel widths that showFieldsForType gives the first data field.
const int NARROW_D1 = 35;
const int WIDE_D1 = 70;
// Upper limits for clamping entered values: MAX_WIDE_DATA for the two wide types' first data,
// MAX_DATA for everything else, including zone and second data.
const int MAX_DATA = 127;
const int MAX_WIDE_DATA = 16383;

// For one message type: the two data labels, whether first data, second data and channel are
// shown, and the first data field's width.
struct TypeFields
{
    int type;
    const char* d1Label;
    const char* d2Label;
    bool d1;
    bool d2;
    bool channel;
    int d1Width;
};

const TypeFields TYPE_FIELDS[] = {
    {0x80, "Note:", "Velocity:", true, true, true, NARROW_D1},
    {0x90, "Note:", "Velocity:", true, true, true, NARROW_D1},
    {0xA0, "Key:", "Pressure:", true, true, true, NARROW_D1},
    {0xB0, "CC:", "Value:", true, true, true, NARROW_D1},
    {0xC0, "Program:", "X:", true, false, true, NARROW_D1},
    {0xD0, "Pressure:", "X:", true, false, true, NARROW_D1},
    {0xE0, "Value:", "X:", true, false, true, WIDE_D1},
    {0xF2, "Value:", "X:", true, false, false, WIDE_D1},
    {0xF3, "Song:", "X:", true, false, false, NARROW_D1},
    {0xF5, "Bus:", "X:", true, false, false, NARROW_D1},
};

// Clamps into [low, high]; for example, clampInt(200, 0, 127) gives 127 and clampInt(-5, 0, 127)
// gives 0.
int clampInt(int value, int low, int high)
{
    return std::max(low, std::min(high, value));
}
}  // namespace

MidiSettingsDialog::MidiSettingsDialog(PelGuiIF* pelGui, FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(pelGui, settingsListener, {true, false, false})
    , channelList(pelGui->getGdiManager())
    , outputList(pelGui->getGdiManager())
{
}

void MidiSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_MIDI_SETTINGS))
        return;
    const HWND dialog = getWindow();
    // The channel field is fitted to the text "Default".
    TextFit::fitFields(dialog, {{IDC_FS_CHAN, "Default"}});
    channelList.attach(GetDlgItem(dialog, IDC_FS_CHAN), 9);
    outputList.attach(GetDlgItem(dialog, IDC_FS_OUT), 30);
    Skinner::showZeroAsBlank(dialog, IDC_FS_ZONE, true);
    // The first data field starts at 0 to MAX_DATA; applyEdit clamps the wide types higher.
    Skinner::setMin(dialog, IDC_FS_D1, 0);
    Skinner::setMax(dialog, IDC_FS_D1, MAX_DATA);
    // Key-screen help applies until showBatch sets the MIDI help.
    setHelp(dialog, IDC_FS_ZONE, IDS_HELP_KEY_ZONE);
    setHelp(dialog, IDC_FS_OUT, IDS_HELP_KEY_OUTPUT);
    setHelp(dialog, IDC_FS_CHAN, IDS_HELP_KEY_CHANNEL);
    setHelp(dialog, IDC_FS_D1, IDS_HELP_KEY_D1);
    setHelp(dialog, IDC_FS_D2, IDS_HELP_KEY_D2);
}

void MidiSettingsDialog::initialize()
{
    // Key -1 is the default channel; channels 0 to 15 are listed as 1 to 16.
    channelList.addItem(-1, "Default");
    for (int channel = 0; channel < 16; ++channel)
        channelList.addItem(channel, std::to_string(channel + 1));
    updateMidiOutputList();
}

void MidiSettingsDialog::updateMidiOutputList()
{
    // The selection is saved before clearing and restored by key, so an output keeps its place by
    // port index.
    const int chosen = outputList.getSelectedInt();
    outputList.clear();
    // Key -1 means the default output; every other key is an index into getMidiOutputPorts.
    outputList.addItem(-1, "Default");
    const auto& ports = gui->getMidiOutputPorts();
    for (size_t i = 0; i < ports.size(); ++i)
        outputList.addItem(static_cast<int>(i), ports[i].getDisplayName());
    outputList.setSelectedInt(chosen);
}

void MidiSettingsDialog::showZone(char zone)
{
    // Bit 7 set, as in a stored -1, means no zone; a stored 0 is shown as 1.
    if ((zone & 0x80) != 0)
        setTextByCode(getWindow(), IDC_FS_ZONE, "");
    else
        setIntByCode(getWindow(), IDC_FS_ZONE, zone + 1);
}

void MidiSettingsDialog::showFieldsForType(int type)
{
    const HWND dialog = getWindow();
    // Note display is switched off first and on again further down, only for the two note types.
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_FS_D1), "SHOW_NOTE_STRING", false);
    for (int id : {IDC_FS_ZONE, IDC_FS_D2})
    {
        // The zone and second data limits are reset for every type; the first data field's limits
        // stay as they were.
        Skinner::setMin(dialog, id, 0);
        Skinner::setMax(dialog, id, MAX_DATA);
    }
    const TypeFields* fields = nullptr;
    // A linear search with no break; the rows have distinct types, so at most one matches.
    for (const TypeFields& row : TYPE_FIELDS)
        if (row.type == type)
            fields = &row;
    // Types in this set have no data fields and hide all three.
    const bool noData = type == 0xF6 || type == 0xF7 || type == 0xF8 || type == 0xFA || type == 0xFB ||
                        type == 0xFC || type == 0xFE || type == 0xFF;
    bool d1 = true;
    bool d2 = true;
    bool channel = true;
    int width = NARROW_D1;
    // A type that is neither listed nor in the no-data set shows every field at the narrow width.
    if (fields != nullptr)
    {
        SetDlgItemTextA(dialog, IDC_FS_D1_LABEL, fields->d1Label);
        SetDlgItemTextA(dialog, IDC_FS_D2_LABEL, fields->d2Label);
        d1 = fields->d1;
        d2 = fields->d2;
        channel = fields->channel;
        width = fields->d1Width;
    }
    else if (noData)
    {
        SetDlgItemTextA(dialog, IDC_FS_D1_LABEL, "X:");
        SetDlgItemTextA(dialog, IDC_FS_D2_LABEL, "X:");
        d1 = d2 = channel = false;
    }
    if (type == 0x80 || type == 0x90)
        WindowProperties::setFlag(GetDlgItem(dialog, IDC_FS_D1), "SHOW_NOTE_STRING", true);
    for (int id : {IDC_FS_D1_LABEL, IDC_FS_D1})
        showItem(dialog, id, d1);
    for (int id : {IDC_FS_D2_LABEL, IDC_FS_D2})
        showItem(dialog, id, d2);
    for (int id : {IDC_FS_CHAN_LABEL, IDC_FS_CHAN})
        showItem(dialog, id, channel);
    // Only the width changes; the height is read back from the field itself.
    const RECT d1Rect = itemRect(dialog, IDC_FS_D1);
    SetWindowPos(GetDlgItem(dialog, IDC_FS_D1), nullptr, 0, 0, width, d1Rect.bottom - d1Rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MidiSettingsDialog::showBatch()
{
    MidiSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    const HWND dialog = getWindow();
    // The first function's type is stored so that applyEdit parses edits for the same layout.
    messageType = settings->getMessageType();
    showFieldsForType(messageType);
    showZone(settings->getZone());
    outputList.setSelectedInt(settings->getOutput());
    channelList.setSelectedInt(settings->getChannel());
    // Note types show the first data value as a note name; all other types show it as a number.
    if (hasNoteData())
        setTextByCode(dialog, IDC_FS_D1, Note(static_cast<unsigned char>(settings->getD1())).toString());
    else
        setIntByCode(dialog, IDC_FS_D1, settings->getD1());
    setIntByCode(dialog, IDC_FS_D2, settings->getD2());
    markMixedValues();
    show(true);
    // Only the first data value's text differs by kind.
    setHelp(dialog, IDC_FS_ZONE, IDS_HELP_MIDI_ZONE);
    setHelp(dialog, IDC_FS_OUT, IDS_HELP_MIDI_OUTPUT);
    setHelp(dialog, IDC_FS_CHAN, IDS_HELP_MIDI_CHANNEL);
    setHelpOf(dialog, IDC_FS_D1, 0);
    setHelp(dialog, IDC_FS_D2, IDS_HELP_MIDI_D2);
}

void MidiSettingsDialog::markMixedValues()
{
    const HWND dialog = getWindow();
    markMixed(dialog, IDC_FS_ZONE, isMixed([](const MidiSettingsType& s) { return s.getZone(); }));
    markMixed(dialog, IDC_FS_OUT, isMixed([](const MidiSettingsType& s) { return s.getOutput(); }));
    markMixed(dialog, IDC_FS_CHAN, isMixed([](const MidiSettingsType& s) { return s.getChannel(); }));
    markMixed(dialog, IDC_FS_D1, isMixed([](const MidiSettingsType& s) { return s.getD1(); }));
    markMixed(dialog, IDC_FS_D2, isMixed([](const MidiSettingsType& s) { return s.getD2(); }));
}

void MidiSettingsDialog::applyList(int id)
{
    const HWND dialog = getWindow();
    if (id == IDC_FS_CHAN)
    {
        clearMark(dialog, id);
        // The selected key goes straight into the byte: -1 for default, else 0 to 15.
        const char channel = static_cast<char>(channelList.getSelectedInt());
        applyToBatch([channel](MidiSettingsType& s) { s.setChannel(channel); });
    }
    else if (id == IDC_FS_OUT)
    {
        clearMark(dialog, id);
        const char output = static_cast<char>(outputList.getSelectedInt());
        applyToBatch([output](MidiSettingsType& s) { s.setOutput(output); });
    }
}

void MidiSettingsDialog::applyEdit(int id)
{
    const HWND dialog = getWindow();
    // Both the text and the number are read for every field; only the note-name branch uses the
    // text.
    const std::string text = WindowText::getDlgItemTextAsString(dialog, id);
    const int number = WindowText::getDlgItemTextAsInt(dialog, id);
    if (id == IDC_FS_ZONE)
    {
        clearMark(dialog, id);
        // Stored in a byte: 1 to 127, anything below 1 meaning no zone.
        const char zone = static_cast<char>(number < 1 ? -1 : std::min(number, MAX_DATA) - 1);
        applyToBatch([zone](MidiSettingsType& s) { s.setZone(zone); });
    }
    else if (id == IDC_FS_D1)
    {
        clearMark(dialog, id);
        // For example, 20000 becomes 16383 for the wide types and 127 for the others.
        int value = clampInt(number, 0, hasWideData() ? MAX_WIDE_DATA : MAX_DATA);
        // A note-type entry that starts with a digit is taken as a number; anything else,
        // including empty text, is parsed as a note name.
        if (hasNoteData() && !(!text.empty() && text[0] >= '0' && text[0] <= '9'))
        {
            const unsigned char note = noteFromString(text);
            // A name still being typed is no note yet: the functions keep theirs.
            if (note > MAX_DATA)
                return;
            value = note;
        }
        applyToBatch([value](MidiSettingsType& s) { s.setD1(value); });
    }
    else if (id == IDC_FS_D2)
    {
        clearMark(dialog, id);
        // Clamped before the narrowing cast, so the byte always holds 0 to 127.
        const char value = static_cast<char>(clampInt(number, 0, MAX_DATA));
        applyToBatch([value](MidiSettingsType& s) { s.setD2(value); });
    }
}

}  // namespace Gui::FunctionSettingsWindow
