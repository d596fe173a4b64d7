#include "DialogSeams.h"
#include "gui/shell/busy/SaveToProgramDialog.h"
#include "gui/shell/preset/PresetDialog.h"
#include "resources/DialogsResources.h"
#include "root/PelGuiFixture.h"
#include "support/GdiObjectCount.h"

#include <gtest/gtest.h>

namespace
{
class NoPresets final : public Gui::Preset::PresetGuiOwner
{
  public:
    void savePreset(const std::string&, bool) override {}
    void renamePreset(const std::string&, const std::string&) override {}
    void deletePreset(const std::string&) override {}
    std::vector<PresetInfo>& getPresetList() override { return presets; }
    std::vector<PresetInfo> presets{PresetInfo("One", false)};
};

void click(HWND dialog, int id)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// Opening and closing every dialog many times leaves no GDI object behind.
class DialogGdiCountTest : public PelGuiFixture
{
  protected:
    void SetUp() override
    {
        PelGuiFixture::SetUp();
        core.currentBank.names = {"A", "B"};
        createGui();
    }

    void openEveryDialog()
    {
        {
            GuiTest::DuringDialog size("Change Bank Size", [](HWND d) { click(d, IDCANCEL); });
            GuiTest::DuringDialog save("Save", [](HWND d) {
                click(d, IDC_SAVE_BANK_SIZE);
                click(d, IDCANCEL);
            });
            gui->showSaveDialog();
        }
        {
            GuiTest::DuringDialog add("Add Preset", [](HWND d) { click(d, IDCANCEL); });
            GuiTest::DuringDialog edit("Edit Preset Name", [](HWND d) { click(d, IDCANCEL); });
            GuiTest::DuringDialog presets("Presets", [](HWND d) {
                click(d, IDC_PRESET_ADD);
                click(d, IDOK);
                click(d, IDCANCEL);
            });
            Gui::Preset::PresetDialog(owner).run(window());
        }
        Gui::Save::SaveToProgramDialog(posts, "C:\\x.prg").runDialog(window());
        {
            GuiTest::DuringDialog setup("Pelkora Setup", [](HWND sheet) {
                for (int page = 4; page >= 0; --page)
                    PropSheet_SetCurSel(sheet, nullptr, page);
                PropSheet_PressButton(sheet, PSBTN_CANCEL);
            });
            gui->showSetupDialog();
        }
        TestSupport::pumpMessages();
    }

    DialogSeams seams;
    NoPresets owner;
};

TEST_F(DialogGdiCountTest, FiftyOpeningsOfEveryDialogKeepTheCountFlat)
{
    openEveryDialog();
    const int before = Support::countGdiObjects();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 50; ++i)
        openEveryDialog();
    EXPECT_EQ(Support::countGdiObjects(), before);
}
}  // namespace
