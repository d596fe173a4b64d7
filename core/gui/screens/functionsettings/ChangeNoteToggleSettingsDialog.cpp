#include "gui/screens/functionsettings/ChangeNoteToggleSettingsDialog.h"

namespace Gui
{
namespace FunctionSettingsWindow
{
using Backend::FunctionManagement::ChangeNoteToggleSettingsType;
namespace Functions = Backend::FunctionManagement::Functions;

const char CHANGE_NOTE_TOGGLE_SETTINGS_DIALOG_PROPERTY[] = "ChangeNoteToggleSettingsDialog";

class ChangeNoteToggleSettingsDialog::SetHelpVisitor final : public ChangeNoteToggleSettingsType::Visitor
{
  public:
    explicit SetHelpVisitor(HWND dialogWindow)
        : dialog(dialogWindow)
    {
    }
    void visit(Functions::ChangeLayerNoteToggle&) override
    {
        SettingsDialogFields::setHelp(dialog, IDC_FS_TYPE, 5435);
        SettingsDialogFields::setHelp(dialog, IDC_FS_NUMBER, 5435);
        SettingsDialogFields::setHelp(dialog, IDC_FS_OFF, 5447);
        SettingsDialogFields::setHelp(dialog, IDC_FS_TOGGLE_1, 5448);
        SettingsDialogFields::setHelp(dialog, IDC_FS_TOGGLE_2, 5449);
    }

  private:
    HWND dialog;
};

ChangeNoteToggleSettingsDialog::ChangeNoteToggleSettingsDialog(PelGuiIF* pelGui,
                                                               FunctionSettingsListener* settingsListener)
    : SelectToggleSettingsDialog(pelGui, settingsListener,
                                 {IDD_CHANGE_NOTE_TOGGLE_SETTINGS, {IDC_FS_OFF, IDC_FS_TOGGLE_1, IDC_FS_TOGGLE_2}, 0})
{
}

void ChangeNoteToggleSettingsDialog::setHelpIds(ChangeNoteToggleSettingsType& first)
{
    SetHelpVisitor help(getWindow());
    first.accept(help);
}

}  // namespace FunctionSettingsWindow
}  // namespace Gui
