#pragma once

#include "gui/screens/translationsettings/TranslationSettingsDialog.h"
#include "gui/screens/translationsettings/ValueRow.h"
#include "gui/toolkit/ComboBox.h"
#include "midiinput/model/MidiSettingsType.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
// Zone, output, channel and the two data bytes of the MIDI message a translation plays; each data byte a
// number or taken from the incoming event.
class MidiTranslationDialog final
    : public TranslationDialog<Backend::MidiInput::TranslationManagement::MidiSettingsType>
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "MidiTranslationDialog";

    MidiTranslationDialog(TranslationSettingsOwner& screen, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    // The channel, output and mode lists; once, before the window exists.
    void initializeLists();
    // The output list again from the GUI's ports, keeping the chosen output.
    void updateMidiOutputList();
    void showBatch() override;

    ComboBox& getOutputList() { return outputList; }
    ComboBox& getChannelList() { return channelList; }
    ValueRow& getD1Row() { return d1Row; }
    ValueRow& getD2Row() { return d2Row; }

  private:
    void applyList(int id) override;
    void applyEdit(int id) override;
    void showZone(unsigned char zone);
    void markMixedValues();

    TranslationSettingsOwner* screen;
    ComboBox channelList;
    ComboBox outputList;
    ValueRow d1Row;
    ValueRow d2Row;
};
}  // namespace Gui::MidiInput::TranslationSettingsWindow
