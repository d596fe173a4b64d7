#pragma once

#include "gui/screens/translationsettings/TranslationSettingsDialog.h"
#include "gui/screens/translationsettings/ValueRow.h"
#include "gui/toolkit/ComboBox.h"
#include "midiinput/model/SelectSettingsType.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
// Which item a selecting translation chooses (a direction, the selected one, a given one, all, or one taken
// from the incoming event) and, for the kinds that set one, the value. Without a Type row the value row
// moves to the left edge.
class SelectSettingsDialog final
    : public TranslationDialog<Backend::MidiInput::TranslationManagement::SelectSettingsType>
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "SelectSettingsDialog";

    SelectSettingsDialog(TranslationSettingsOwner& screen, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    void initializeLists() { valueRow.fillModes(); }
    void showBatch() override;

    ComboBox& getTypeList() { return typeList; }
    ValueRow& getValueRow() { return valueRow; }

  private:
    void applyList(int id) override;
    void applyEdit(int id) override;
    void applyType();
    void applyValue();
    void layOutTypeRow(bool shown);
    void updateVisibility();
    void markMixedValues();
    // The Type number: 1-based for "Specific", the amount as typed for the relative modes.
    static bool typeUsesNumber(int mode);

    ComboBox typeList;
    ValueRow valueRow;
    RECT typeLabelRect = {};
    RECT valueLabelRect = {};
    RECT valueListRect = {};
    RECT valueNumberRect = {};
    RECT typeNumberRect = {};
    bool typeRowShown = true;
    bool valueRowShown = true;
};
}  // namespace Gui::MidiInput::TranslationSettingsWindow
