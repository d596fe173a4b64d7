/*
 * Defines the template behind the change boolean and change note toggle dialogs. A SelectTypeRow
 * sets what the functions address and a RadioRow of three buttons sets the value, both written to
 * every function in the batch. A derived class supplies the template id, the three button ids and
 * the fallback through Layout, and create, showBatch and the change handlers work from it. The
 * list and the number field rewrite the whole select type, while a button click rewrites only the
 * value.
 */
#pragma once

#include "gui/screens/functionsettings/BatchSettingsDialog.h"
#include "gui/screens/functionsettings/RadioRow.h"
#include "gui/screens/functionsettings/SelectTypeRow.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "gui/toolkit/Button.h"
#include "resources/FunctionSettingsResources.h"

namespace Gui::FunctionSettingsWindow
{
// The select-type row and a row of three value buttons: the change boolean and change note toggle dialogs.
// Value is the buttons' value type (OnOffToggle or NoteToggle, built from and read as 0, 1 or 2).
template <class Settings, class Value, const char* Property>
class SelectToggleSettingsDialog : public BatchSettingsDialog<Settings>, public Button::Listener
{
  public:
    struct Layout
    {
        int templateId;
        int buttonIds[3];
        // The button of a value outside 0 to 2, and the value read when no button is checked.
        int fallback;
    };

    void create(HINSTANCE instance, HWND parent)
    {
        // The template keyword is needed because createFromTemplate belongs to a dependent base
        // class.
        if (!this->template createFromTemplate<Property>(instance, parent, layout.templateId))
            return;
        typeRow.attach(this->getWindow());
        buttons.create(this->getWindow(), layout.buttonIds[0], layout.buttonIds[1], layout.buttonIds[2]);
    }

    void showBatch() override
    {
        Settings* settings = this->first();
        if (settings == nullptr || this->getWindow() == nullptr)
            return;
        const HWND dialog = this->getWindow();
        typeRow.fillTypeList({settings->allowsUpDown(), settings->allowsSelected(),
                              settings->allowsSpecific(), settings->allowsAll()});
        // These dialogs always show their Type row.
        typeRow.setInUse(true);
        SettingsDialogFields::showItem(dialog, IDC_FS_VALUE_LABEL, settings->hasValue());
        buttons.setVisible(settings->hasValue());
        // Comes after setInUse, so the number field ends up hidden unless the kind is Specific.
        typeRow.showSelectType(settings->getType());
        buttons.showValue(settings->getValue().getMode());
        typeRow.markMixed(this->isMixed([](const Settings& s) { return s.getType().getKind(); }),
                          this->isMixed([](const Settings& s) { return s.getType().getIndex(); }));
        buttons.markMixed(this->isMixed([](const Settings& s) { return s.getValue(); }));
        this->show(true);
        this->setHelpOf(dialog, IDC_FS_TYPE, 0);
        this->setHelpOf(dialog, IDC_FS_NUMBER, 1);
        // The three buttons get help 2, 3 and 4, after Type at 0 and the number at 1.
        for (size_t i = 0; i < 3; ++i)
            this->setHelpOf(dialog, layout.buttonIds[i], 2 + i);
        // markMixed already repainted the buttons before show(true); they are repainted again once
        // the dialog is shown.
        buttons.repaint();
    }

    void buttonChanged(int id, bool) override
    {
        if (!buttons.hasId(id))
            return;
        buttons.markMixed(false);
        const Value value(buttons.readValue());
        this->applyToBatch([&value](Settings& s) { s.setValue(value); });
    }

  protected:
    // Protected: only a derived dialog constructs one, with its own Layout.
    SelectToggleSettingsDialog(PelGuiIF* pelGui, FunctionSettingsListener* settingsListener,
                               Layout dialogLayout)
        : BatchSettingsDialog<Settings>(pelGui, settingsListener, {true, true, true})
        , layout(dialogLayout)
        , typeRow(pelGui->getGdiManager())
        , buttons(this, pelGui, dialogLayout.fallback)
    {
    }

  private:
    void applyList(int) override { applySelectType(); }
    void applyEdit(int id) override
    {
        // Only the number field is an edit here; the value comes from the buttons.
        if (id == IDC_FS_NUMBER)
            applySelectType();
    }
    void applySelectType()
    {
        typeRow.clearMarks();
        const SelectType type = typeRow.read();
        this->applyToBatch([&type](Settings& s) { s.setType(type); });
        typeRow.updateNumberVisibility();
    }

    Layout layout;
    SelectTypeRow typeRow;
    RadioRow buttons;
};

}  // namespace Gui::FunctionSettingsWindow
