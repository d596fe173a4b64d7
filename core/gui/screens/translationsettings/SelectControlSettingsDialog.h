/*
 * Declares the dialog that edits a batch of SelectControlSettingsType settings through
 * TranslationDialog, holding a type list, row and column lists and a value row as members that the
 * getters hand out by reference. The overridden applyList and applyEdit receive the id of the
 * edited control, with applyType, applyValue and updateVisibility as private helpers.
 * valueRowShown starts true.
 */
#pragma once

#include "gui/screens/translationsettings/TranslationSettingsDialog.h"
#include "gui/screens/translationsettings/ValueRow.h"
#include "gui/toolkit/ComboBox.h"
#include "midiinput/model/SelectControlSettingsType.h"

namespace Gui::MidiInput::TranslationSettingsWindow
{
// Which user control a control translation addresses (a direction, the selected one, a given cell, all)
// and, for "Change Control", the value.
class SelectControlSettingsDialog final
    : public TranslationDialog<Backend::MidiInput::TranslationManagement::SelectControlSettingsType>
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "SelectControlSettingsDialog";

    SelectControlSettingsDialog(TranslationSettingsOwner& screen, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    void initializeLists();
    void showBatch() override;

    ComboBox& getTypeList() { return typeList; }
    ComboBox& getRowList() { return rowList; }
    ComboBox& getColumnList() { return columnList; }
    ValueRow& getValueRow() { return valueRow; }

  private:
    void applyList(int id) override;
    void applyEdit(int id) override;
    void applyType();
    void applyValue();
    void updateVisibility();

    ComboBox typeList;
    ComboBox rowList;
    ComboBox columnList;
    ValueRow valueRow;
    // Whether the value row is visible, kept apart from the widgets so that updateVisibility can
    // reapply it.
    bool valueRowShown = true;
};
}  // namespace Gui::MidiInput::TranslationSettingsWindow
