#include "gui/screens/functionsettings/ChangeBooleanSettingsDialog.h"

namespace Gui
{
namespace FunctionSettingsWindow
{
using Backend::FunctionManagement::ChangeBooleanSettingsType;
namespace Functions = Backend::FunctionManagement::Functions;

const char CHANGE_BOOLEAN_SETTINGS_DIALOG_PROPERTY[] = "ChangeBooleanSettingsDialog";

class ChangeBooleanSettingsDialog::SetHelpVisitor final : public ChangeBooleanSettingsType::Visitor
{
  public:
    explicit SetHelpVisitor(HWND dialogWindow)
        : dialog(dialogWindow)
    {
    }
    void visit(Functions::ChangeOscPlaying&) override { set(5410, 5411, 5412); }
    void visit(Functions::ChangeLayerSolo&) override { set(5434, 5434, 5444); }
    void visit(Functions::ChangeLayerMute&) override { set(5432, 5432, 5438); }
    void visit(Functions::ChangeLayerMono&) override { set(5433, 5433, 5441); }

  private:
    // The three buttons' texts follow one another.
    void set(int type, int number, int on)
    {
        SettingsDialogFields::setHelp(dialog, IDC_FS_TYPE, type);
        SettingsDialogFields::setHelp(dialog, IDC_FS_NUMBER, number);
        SettingsDialogFields::setHelp(dialog, IDC_FS_ON, on);
        SettingsDialogFields::setHelp(dialog, IDC_FS_OFF, on + 1);
        SettingsDialogFields::setHelp(dialog, IDC_FS_TOGGLE, on + 2);
    }
    HWND dialog;
};

ChangeBooleanSettingsDialog::ChangeBooleanSettingsDialog(PelGuiIF* pelGui,
                                                         FunctionSettingsListener* settingsListener)
    : SelectToggleSettingsDialog(pelGui, settingsListener,
                                 {IDD_CHANGE_BOOLEAN_SETTINGS, {IDC_FS_ON, IDC_FS_OFF, IDC_FS_TOGGLE}, 2})
{
}

void ChangeBooleanSettingsDialog::setHelpIds(ChangeBooleanSettingsType& first)
{
    SetHelpVisitor help(getWindow());
    first.accept(help);
}

}  // namespace FunctionSettingsWindow
}  // namespace Gui
