// "Edit Presets..." of each screen with presets opens the presets dialog on that screen's own list.

#include "root/PelGuiFixture.h"
#include "resources/ComputerInputResources.h"
#include "resources/ControlsResources.h"
#include "resources/DialogsResources.h"
#include "resources/LayersResources.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace ScreenPresetsDialogTest
{
namespace
{
std::vector<std::string> listedPresets(HWND dialog)
{
    const HWND list = GetDlgItem(dialog, IDC_PRESET_LIST);
    std::vector<std::string> names;
    const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        std::string text(static_cast<size_t>(SendMessageA(list, LB_GETTEXTLEN, i, 0)) + 1, '\0');
        SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
        text.resize(text.size() - 1);
        names.push_back(text);
    }
    return names;
}

std::vector<std::string> namesOf(const std::vector<PresetInfo>& presets)
{
    std::vector<std::string> names;
    for (const PresetInfo& preset : presets)
        names.push_back(preset.name);
    return names;
}
}  // namespace

class ScreenPresetsDialogTest : public PelGuiFixture
{
  protected:
    // Runs the screen's command and returns the names the presets dialog listed (it is closed at once).
    std::vector<std::string> openedList(const std::function<void()>& runCommand)
    {
        std::vector<std::string> names;
        bool opened = false;
        GuiTest::DuringDialog presets("Presets", [&](HWND dialog) {
            opened = true;
            names = listedPresets(dialog);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
        });
        runCommand();
        EXPECT_TRUE(opened) << "no presets dialog";
        return names;
    }
};

TEST_F(ScreenPresetsDialogTest, EachScreensEditPresetsListsItsOwnPresets)
{
    createGui();
    Gui::Preset::PresetGuiOwner* const keys = gui->getComputerInputPanelAsPresetGuiOwner();
    Gui::Preset::PresetGuiOwner* const controls = gui->getControlPanelAsPresetGuiOwner();
    Gui::Preset::PresetGuiOwner* const layers = gui->getLayerPanelAsPresetGuiOwner();
    ASSERT_TRUE(keys && controls && layers);
    keys->getPresetList() = {PresetInfo("Keys One", false), PresetInfo("Keys Two", false)};
    controls->getPresetList() = {PresetInfo("Grid", false)};
    layers->getPresetList() = {PresetInfo("Split", false), PresetInfo("Stack", false), PresetInfo("Pad", false)};

    std::vector<std::string> expected = namesOf(keys->getPresetList());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, openedList([&] {
                  gui->getComputerInputPanel().getMainPanel().handleFunctionCommand(ID_CI_EDIT_PRESETS);
              }));
    expected = namesOf(controls->getPresetList());
    EXPECT_EQ(expected, openedList([&] {
                  gui->getControlPanel().getMainPanel().handleMenuCommand(ID_CONTROLS_EDIT_PRESETS);
              }));
    expected = namesOf(layers->getPresetList());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, openedList([&] {
                  gui->getOutputPanel().getLayerPanel().getMainPanel().runFunction(IDM_LAYER_EDIT_PRESETS);
              }));
}
}  // namespace ScreenPresetsDialogTest
