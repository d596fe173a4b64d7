/*
 * Edits a batch of MIDI translations: the zone, the output port, the channel and the two data
 * bytes, where each byte is a mode with an optional number held in a ValueRow. create attaches the
 * controls to the template, and initializeLists fills the channel, output and mode lists.
 * showBatch shows the first setting and marks each field that differs across the batch. applyList
 * and applyEdit write a changed field back to the batch. The zone is shown 1-based and stored
 * 0-based, and a stored value with the high bit set means no zone.
 */
#include "gui/screens/translationsettings/MidiTranslationDialog.h"

#include "backend/protocol/MidiOutputPort.h"
#include "gui/screens/translationsettings/TranslationSettingsOwner.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WindowText.h"
#include "resources/MidiInputResources.h"

#include <algorithm>
#include <string>

namespace Gui::MidiInput::TranslationSettingsWindow
{
using namespace FunctionSettingsWindow::SettingsDialogFields;
using Backend::MidiInput::ChannelTranslation;
using Backend::MidiInput::TranslationManagement::MidiSettingsType;

namespace
{
// The highest zone the user can type; after the shift from 1-based to 0-based it is stored as 126.
const int MAX_ZONE = 127;
// Stored when the field is empty or out of range; its high bit makes showZone leave the field
// empty.
const unsigned char NO_ZONE = 255;
}  // namespace

MidiTranslationDialog::MidiTranslationDialog(TranslationSettingsOwner& owner,
                                             FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(&owner.getGui(), settingsListener, {true, false, false})
    , screen(&owner)
    , channelList(owner.getGui().getGdiManager())
    , outputList(owner.getGui().getGdiManager())
    , d1Row(owner.getGui().getGdiManager())
    , d2Row(owner.getGui().getGdiManager())
{
}

void MidiTranslationDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_MIDI_TRANSLATION))
        return;
    const HWND dialog = getWindow();
    channelList.attach(GetDlgItem(dialog, IDC_TS_CHANNEL), 9);
    outputList.attach(GetDlgItem(dialog, IDC_TS_OUT), 30);
    d1Row.attach(dialog, IDC_TS_D1_MODE, IDC_TS_D1, 30);
    d2Row.attach(dialog, IDC_TS_D2_MODE, IDC_TS_D2, 30);
    Skinner::showZeroAsBlank(dialog, IDC_TS_ZONE, true);
    // The field's bounds are set to 1 and MAX_ZONE, the same range that applyEdit accepts.
    Skinner::setMin(dialog, IDC_TS_ZONE, 1);
    Skinner::setMax(dialog, IDC_TS_ZONE, MAX_ZONE);
    setHelp(dialog, IDC_TS_ZONE, IDS_MI_ZONE_FIRST_HELP);
    setHelp(dialog, IDC_TS_OUT, IDS_MI_OUT_FIRST_HELP);
    setHelp(dialog, IDC_TS_CHANNEL, IDS_MI_CHANNEL_FIRST_HELP);
    setHelp(dialog, IDC_TS_D1, IDS_MI_D1_FIRST_HELP);
    setHelp(dialog, IDC_TS_D2, IDS_MI_D2_FIRST_HELP);
}

void MidiTranslationDialog::initializeLists()
{
    channelList.clear();
    // Default and Unchanged come first under their own keys, then channels 0 to 15, shown as 1 to
    // 16.
    channelList.addItem(ChannelTranslation::DEFAULT, "Default");
    channelList.addItem(ChannelTranslation::UNCHANGED, "Unchanged");
    for (int channel = 0; channel < 16; ++channel)
        channelList.addItem(channel, std::to_string(channel + 1));
    updateMidiOutputList();
    d1Row.fillModes();
    d2Row.fillModes();
}

void MidiTranslationDialog::updateMidiOutputList()
{
    // -2 matches no entry added below, since those keys are -1 and 0 upward; otherwise the old
    // key, which is a port index, is selected again after the refill.
    const int chosen = outputList.getSelectedIndex() >= 0 ? outputList.getSelectedInt() : -2;
    outputList.clear();
    // -1 is Default; stored as an unsigned byte it becomes 255, which showBatch casts back to -1.
    outputList.addItem(-1, "Default");
    const auto& ports = gui->getMidiOutputPorts();
    for (size_t i = 0; i < ports.size(); ++i)
        outputList.addItem(static_cast<int>(i), ports[i].getDisplayName());
    outputList.setSelectedInt(chosen);
}

void MidiTranslationDialog::showZone(unsigned char zone)
{
    // Any value with the high bit set, such as NO_ZONE (255), shows as empty; zone 0 shows as 1.
    if ((zone & 0x80) != 0)
        setTextByCode(getWindow(), IDC_TS_ZONE, "");
    else
        setIntByCode(getWindow(), IDC_TS_ZONE, zone + 1);
}

void MidiTranslationDialog::showBatch()
{
    MidiSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    const HWND dialog = getWindow();
    showZone(settings->getZone());
    // The signed-char cast turns a stored 255 back into -1, so Default is selected; ports 0 to 127
    // pass through unchanged.
    outputList.setSelectedInt(static_cast<signed char>(settings->getOutput()));
    channelList.setSelectedInt(settings->getChannel().getChannel());
    d1Row.show(settings->getD1());
    d2Row.show(settings->getD2());
    markMixedValues();
    show(true);
    // Once a batch is shown, these help texts replace the first-help ids set in create.
    setHelp(dialog, IDC_TS_D1_MODE, IDS_MI_D1_MODE_HELP);
    setHelp(dialog, IDC_TS_D2_MODE, IDS_MI_D2_MODE_HELP);
    setHelp(dialog, IDC_TS_D1, IDS_MI_D1_HELP);
    setHelp(dialog, IDC_TS_D2, IDS_MI_D2_HELP);
    setHelp(dialog, IDC_TS_ZONE, IDS_MI_ZONE_HELP);
    setHelp(dialog, IDC_TS_OUT, IDS_MI_OUT_HELP);
    setHelp(dialog, IDC_TS_CHANNEL, IDS_MI_CHANNEL_HELP);
}

void MidiTranslationDialog::markMixedValues()
{
    const HWND dialog = getWindow();
    markMixed(dialog, IDC_TS_ZONE, isMixed([](const MidiSettingsType& s) { return s.getZone(); }));
    markMixed(dialog, IDC_TS_OUT, isMixed([](const MidiSettingsType& s) { return s.getOutput(); }));
    markMixed(dialog, IDC_TS_CHANNEL,
              isMixed([](const MidiSettingsType& s) { return s.getChannel().getChannel(); }));
    d1Row.markMixed(isMixed([](const MidiSettingsType& s) { return s.getD1().getMode(); }),
                    isMixed([](const MidiSettingsType& s) { return s.getD1().getNumber(); }));
    d2Row.markMixed(isMixed([](const MidiSettingsType& s) { return s.getD2().getMode(); }),
                    isMixed([](const MidiSettingsType& s) { return s.getD2().getNumber(); }));
}

void MidiTranslationDialog::applyList(int id)
{
    if (id == IDC_TS_OUT)
    {
        const auto output = static_cast<unsigned char>(outputList.getSelectedInt());
        applyToBatch([output](MidiSettingsType& s) { s.setOutput(output); });
    }
    else if (id == IDC_TS_CHANNEL)
    {
        const ChannelTranslation channel(channelList.getSelectedInt());
        applyToBatch([&channel](MidiSettingsType& s) { s.setChannel(channel); });
    }
    else if (id == IDC_TS_D1_MODE || id == IDC_TS_D2_MODE)
    {
        // Both mode lists take this path; the row chosen here is the one that changed.
        ValueRow& row = id == IDC_TS_D1_MODE ? d1Row : d2Row;
        row.updateNumberVisibility();
        const int mode = row.getMode();
        // A new mode keeps the field's number as a fixed one; the echo shows what was stored.
        const int number =
            ValueRow::usesNumber(mode) ? WindowText::getDlgItemTextAsInt(getWindow(), row.getNumberId()) : 0;
        const Backend::MidiInput::TranslationManagement::MidiTranslationValue value(
            mode, RelativeFixedValue(false, number));
        // Unlike the other fields, this writes to the batch directly and then posts the selected
        // configurations itself; null entries are skipped.
        for (MidiSettingsType* settings : batch)
            if (settings != nullptr)
                id == IDC_TS_D1_MODE ? settings->setD1(value) : settings->setD2(value);
        screen->postSelectedConfigurations(true);
    }
}

void MidiTranslationDialog::applyEdit(int id)
{
    const HWND dialog = getWindow();
    if (id == IDC_TS_ZONE)
    {
        clearMark(dialog, id);
        // 1 to 127, or no zone for an empty field and anything outside.
        const int number = WindowText::getDlgItemTextAsInt(dialog, id);
        // Example: typing 5 stores 4, while typing 0, typing 200 or leaving the field empty stores
        // NO_ZONE.
        const unsigned char zone =
            number >= 1 && number <= MAX_ZONE ? static_cast<unsigned char>(number - 1) : NO_ZONE;
        applyToBatch([zone](MidiSettingsType& s) { s.setZone(zone); });
    }
    else if (id == IDC_TS_D1 || id == IDC_TS_D2)
    {
        const Backend::MidiInput::TranslationManagement::MidiTranslationValue value =
            (id == IDC_TS_D1 ? d1Row : d2Row).read();
        applyToBatch(
            [id, &value](MidiSettingsType& s) { id == IDC_TS_D1 ? s.setD1(value) : s.setD2(value); });
        // The marks are computed again because the row's mode and number may now agree, or differ,
        // across the batch.
        markMixedValues();
    }
}
}  // namespace Gui::MidiInput::TranslationSettingsWindow
