/*
 * Counts the process's GDI objects around repeated openings of the GUI's dialogs. Each opener runs
 * a modal dialog that DuringDialog timers click through and close. expectFlatOverOpenings compares
 * the count after many rounds with the count after one warm-up opening. DialogSeams answers any
 * message box, and NoPresets gives the preset dialog a fixed one-entry list.
 */
#include "DialogSeams.h"
#include "gui/framework/preset/PresetDialog.h"
#include "gui/root/save/SaveToProgramDialog.h"
#include "resources/DialogsResources.h"
#include "root/PelGuiFixture.h"
#include "support/GdiObjectCount.h"

#include <gtest/gtest.h>

namespace DialogGdiCountTest
{
namespace
{
// A preset owner whose save, rename and delete calls change nothing, so the preset dialogs can be
// clicked through repeatedly.
class NoPresets final : public Gui::Preset::PresetGuiOwner
{
  public:
    void savePreset(const std::string&, bool) override {}
    void renamePreset(const std::string&, const std::string&) override {}
    void deletePreset(const std::string&) override {}
    std::vector<PresetInfo>& getPresetList() override { return presets; }
    std::string getPresetFolderName() const override { return "No Presets"; }
    std::vector<PresetInfo> presets{PresetInfo("One", false)};
};

// Opening and closing every dialog many times leaves no GDI object behind.
class DialogGdiCountTest : public PelGuiFixture
{
  protected:
    void SetUp() override
    {
        PelGuiFixture::SetUp();
        // Set before createGui, so the two names are present when the GUI is made.
        core.currentBank.names = {"A", "B"};
        createGui();
    }

  public:
    void openSaveAndBankSize()
    {
        // Both timers exist before showSaveDialog blocks in the Save dialog's loop. The bank-size
        // click opens Change Bank Size inside that synchronous send, size cancels it, and only
        // then is Save cancelled.
        GuiTest::DuringDialog size("Change Bank Size",
                                   [](HWND d) { GuiTest::clickDialogButton(d, IDCANCEL); });
        GuiTest::DuringDialog save("Save", [](HWND d) {
            GuiTest::clickDialogButton(d, IDC_SAVE_BANK_SIZE);
            GuiTest::clickDialogButton(d, IDCANCEL);
        });
        gui->showSaveDialog();
    }

    void openPresetDialogs()
    {
        GuiTest::DuringDialog add("Add Preset", [](HWND d) { GuiTest::clickDialogButton(d, IDCANCEL); });
        GuiTest::DuringDialog edit("Edit Preset Name",
                                   [](HWND d) { GuiTest::clickDialogButton(d, IDCANCEL); });
        GuiTest::DuringDialog presets("Presets", [](HWND d) {
            GuiTest::clickDialogButton(d, IDC_PRESET_ADD);
            GuiTest::clickDialogButton(d, IDOK);
            GuiTest::clickDialogButton(d, IDCANCEL);
        });
        Gui::Preset::PresetDialog(owner).run(window());
    }

    // No DuringDialog is armed: nothing clicks in this dialog.
    void openBusyDialog() { Gui::Save::SaveToProgramDialog(posts, "C:\\x.prg").runDialog(window()); }

    void openSetupPages()
    {
        GuiTest::DuringDialog setup("Pelkora Setup", [](HWND sheet) {
            // Pages are selected from the fifth down to the first, so each is shown at least once,
            // because a property sheet creates a page when it is first selected. The sheet is then
            // cancelled.
            for (int page = 4; page >= 0; --page)
                PropSheet_SetCurSel(sheet, nullptr, page);
            PropSheet_PressButton(sheet, PSBTN_CANCEL);
        });
        gui->showSetupDialog();
    }

  protected:
    // The first opening creates what the system keeps for the process; the rounds after it add nothing.
    void expectFlatOverOpenings(void (DialogGdiCountTest::*open)(), int rounds = 50)
    {
        (this->*open)();
        // The warm-up opening is not counted. Pumping lets windows destroyed during it finish
        // before the baseline is taken.
        TestSupport::pumpMessages();
        const int before = Support::countGdiObjects();
        // A count of zero would make the comparison meaningless, so the test stops there.
        ASSERT_GT(before, 0);
        // Example: the busy dialog runs 50 more rounds and must end on the same count it had after
        // the warm-up.
        for (int i = 0; i < rounds; ++i)
            (this->*open)();
        TestSupport::pumpMessages();
        EXPECT_EQ(Support::countGdiObjects(), before);
    }

    DialogSeams seams;
    NoPresets owner;
};

TEST_F(DialogGdiCountTest, TheSaveAndBankSizeDialogs)
{
    // Two dialogs a round.
    expectFlatOverOpenings(&DialogGdiCountTest::openSaveAndBankSize, 30);
}

TEST_F(DialogGdiCountTest, ThePresetDialogs)
{
    // Three dialogs a round: fewer rounds keep it within the test's time on a loaded machine.
    expectFlatOverOpenings(&DialogGdiCountTest::openPresetDialogs, 20);
}

TEST_F(DialogGdiCountTest, TheBusyDialog)
{
    expectFlatOverOpenings(&DialogGdiCountTest::openBusyDialog);
}

TEST_F(DialogGdiCountTest, TheSetupSheetWithEveryPage)
{
    expectFlatOverOpenings(&DialogGdiCountTest::openSetupPages);
}
}  // namespace
}  // namespace DialogGdiCountTest
