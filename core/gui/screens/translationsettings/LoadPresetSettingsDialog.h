#pragma once

#include "gui/screens/translationsettings/TranslationSettingsDialog.h"
#include "gui/toolkit/ComboBox.h"
#include "midiinput/model/LoadPresetSettingsType.h"

namespace Gui
{
namespace Preset
{
class PresetGuiOwner;
}

namespace MidiInput::TranslationSettingsWindow
{
// The preset a load-preset translation loads, chosen from the presets of the screen whose preset it loads.
class LoadPresetSettingsDialog final
    : public TranslationDialog<Backend::MidiInput::TranslationManagement::LoadPresetSettingsType>
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "LoadPresetSettingsDialog";

    LoadPresetSettingsDialog(TranslationSettingsOwner& screen, FunctionSettingsListener* listener);
    void create(HINSTANCE instance, HWND parent);
    // Remembers the owner and lists its presets; without an owner the list is empty.
    void setPresetGuiOwner(Preset::PresetGuiOwner* owner);
    void showBatch() override;

    ComboBox& getPresetList() { return presetList; }

  private:
    void applyList(int id) override;

    ComboBox presetList;
    Preset::PresetGuiOwner* presetOwner = nullptr;
};
}  // namespace MidiInput::TranslationSettingsWindow
}  // namespace Gui
