/*
 * Connects the generic preset list dialog to the sequence presets. Names come from the GUI's
 * sequence preset manager, and add, remove and rename are handed to the GUI. The window handle is
 * given to the GUI on initialize and cleared on finish, so the GUI refills or owns messages for
 * the open dialog only while it exists.
 */
#include "gui/framework/preset/SequencePresetDialog.h"

#include "backend/sequences/SequencePresetManager.h"
#include "base/PelGuiIF.h"
#include "gui/framework/preset/PresetNameDialog.h"

namespace Gui::Preset
{
std::vector<std::string> SequencePresetDialog::names() const
{
    return gui.getSequencePresetManager().getNames();
}

void SequencePresetDialog::initialize(HWND hwnd)
{
    SetWindowTextA(hwnd, "Sequence Preset Dialog");
    gui.setSequencePresetDialog(hwnd);
}

void SequencePresetDialog::finish()
{
    gui.setSequencePresetDialog(nullptr);
}

bool SequencePresetDialog::add(HWND hwnd)
{
    const std::vector<std::string> existing = names();
    PresetNameDialog dialog(PresetNameDialog::Kind::ADD_SEQUENCE, existing, std::string(),
                            &Backend::SequenceManagement::SequencePresetManager::getPath);
    if (!dialog.run(hwnd))
        return false;
    // Only posted here; the name joins the list when the core reports the preset saved and the GUI
    // refills this dialog.
    gui.addSequencePreset(dialog.getName(), sequence);
    return true;
}

void SequencePresetDialog::remove(const std::string& name)
{
    gui.deleteSequencePreset(name);
}

void SequencePresetDialog::rename(const std::string& oldName, const std::string& newName)
{
    gui.editSequencePreset(oldName, newName);
}
}  // namespace Gui::Preset
