#include "gui/screens/functionsettings/OnOffToggleSettingsDialog.h"

#include "resources/FunctionSettingsResources.h"
#include "base/OnOffToggle.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"

namespace Gui
{
namespace FunctionSettingsWindow
{
using Backend::FunctionManagement::OnOffToggleSettingsType;
namespace Functions = Backend::FunctionManagement::Functions;

class OnOffToggleSettingsDialog::SetHelpVisitor final : public OnOffToggleSettingsType::Visitor
{
  public:
    explicit SetHelpVisitor(HWND dialogWindow)
        : dialog(dialogWindow)
    {
    }
    void visit(Functions::ChangeGlobalKeyboard&) override { set(5342); }
    void visit(Functions::ChangeMidiThru&) override { set(5338); }
    void visit(Functions::ShowZone&) override { set(5330); }
    void visit(Functions::ShowSystem&) override { set(5298); }
    void visit(Functions::ShowOutput&) override { set(5322); }
    void visit(Functions::ShowOscillator&) override { set(5314); }
    void visit(Functions::ShowMidiInput&) override { set(5279); }
    void visit(Functions::ShowLayer&) override { set(5326); }
    void visit(Functions::ShowJoystick&) override { set(5318); }
    void visit(Functions::ShowHelp&) override { set(5302); }
    void visit(Functions::ShowDisplay&) override { set(5310); }
    void visit(Functions::ShowControl&) override { set(5306); }
    void visit(Functions::ShowComputerInput&) override { set(5275); }
    void visit(Functions::ShowCc&) override { set(5334); }

  private:
    // Each kind's three texts follow one another: on, off, toggle.
    void set(int on)
    {
        SettingsDialogFields::setHelp(dialog, IDC_FS_ON, on);
        SettingsDialogFields::setHelp(dialog, IDC_FS_OFF, on + 1);
        SettingsDialogFields::setHelp(dialog, IDC_FS_TOGGLE, on + 2);
    }
    HWND dialog;
};

OnOffToggleSettingsDialog::OnOffToggleSettingsDialog(PelGuiIF* pelGui, FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(pelGui, settingsListener, {false, false, true})
    , buttons(this, pelGui, OnOffToggle::TOGGLE)
{
}

void OnOffToggleSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_ON_OFF_TOGGLE_SETTINGS))
        return;
    buttons.create(getWindow(), IDC_FS_ON, IDC_FS_OFF, IDC_FS_TOGGLE);
}

void OnOffToggleSettingsDialog::showBatch()
{
    OnOffToggleSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    buttons.markMixed(isMixed([](const OnOffToggleSettingsType& s) { return s.getType(); }));
    buttons.showValue(settings->getType().getMode());
    show(true);
    SetHelpVisitor help(getWindow());
    settings->accept(help);
}

void OnOffToggleSettingsDialog::buttonChanged(int id, bool)
{
    if (!buttons.hasId(id))
        return;
    buttons.markMixed(false);
    const OnOffToggle value(buttons.readValue());
    applyToBatch([&value](OnOffToggleSettingsType& s) { s.setType(value); });
}

}  // namespace FunctionSettingsWindow
}  // namespace Gui
