#include "gui/screens/functionsettings/LoadPresetSettingsDialog.h"

#include "resources/FunctionSettingsResources.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "gui/framework/preset/PresetGuiOwner.h"

namespace Gui
{
namespace FunctionSettingsWindow
{
using namespace SettingsDialogFields;
using Backend::FunctionManagement::LoadPresetSettingsType;
namespace Functions = Backend::FunctionManagement::Functions;

class LoadPresetSettingsDialog::SetHelpVisitor final : public LoadPresetSettingsType::Visitor
{
  public:
    explicit SetHelpVisitor(HWND dialogWindow)
        : dialog(dialogWindow)
    {
    }
    void visit(Functions::LoadOscillatorPreset&) override { set(); }
    void visit(Functions::LoadMidiInputPreset&) override { set(); }
    void visit(Functions::LoadLayerPreset&) override { set(); }
    void visit(Functions::LoadJoystickInputPreset&) override { set(); }
    void visit(Functions::LoadControlPreset&) override { set(); }
    void visit(Functions::LoadComputerInputPreset&) override { set(); }

  private:
    void set() { setHelp(dialog, IDC_FS_PRESET, IDS_HELP_PRESET); }
    HWND dialog;
};

LoadPresetSettingsDialog::LoadPresetSettingsDialog(PelGuiIF* pelGui, FunctionSettingsListener* settingsListener)
    : BatchSettingsDialog(pelGui, settingsListener, {true, false, false})
    , presetList(pelGui->getGdiManager())
{
}

void LoadPresetSettingsDialog::create(HINSTANCE instance, HWND parent)
{
    if (!createFromTemplate<WINDOW_PROPERTY>(instance, parent, IDD_LOAD_PRESET_SETTINGS))
        return;
    presetList.attach(GetDlgItem(getWindow(), IDC_FS_PRESET), 30);
}

void LoadPresetSettingsDialog::setPresetGuiOwner(Preset::PresetGuiOwner* owner)
{
    presetOwner = owner;
    presetList.clear();
    if (owner == nullptr)
        return;
    for (const PresetInfo& preset : owner->getPresetList())
        presetList.addItem(preset.name, preset.name);
}

void LoadPresetSettingsDialog::showBatch()
{
    LoadPresetSettingsType* settings = first();
    if (settings == nullptr || getWindow() == nullptr)
        return;
    // Read again every time: the screen may have saved or deleted presets since.
    setPresetGuiOwner(presetOwner);
    presetList.setSelectedKey(settings->getPresetName());
    markMixed(getWindow(), IDC_FS_PRESET,
              isMixed([](const LoadPresetSettingsType& s) { return s.getPresetName(); }));
    show(true);
    SetHelpVisitor help(getWindow());
    settings->accept(help);
}

void LoadPresetSettingsDialog::applyList(int id)
{
    if (id != IDC_FS_PRESET)
        return;
    clearMark(getWindow(), IDC_FS_PRESET);
    const std::string name = presetList.getSelectedKey();
    applyToBatch([&name](LoadPresetSettingsType& s) { s.setPresetName(name); });
}

}  // namespace FunctionSettingsWindow
}  // namespace Gui
