/*
 * Builds one of each toolkit widget in the host and checks that the process's GDI object count
 * comes back to where it started. The widgets are a button, a combo button, a combo box with ten
 * items, a bordered panel holding a dialog panel, and an edit with a range. SetUp paints
 * everything, opens and closes every kind of menu and makes one palette before taking the count.
 * Each test then repeats palettes, paints or menus and expects exactly the same count after
 * pumping messages.
 */
#include "GuiTestResources.h"
#include "GuiTestSupport.h"
#include "base/PelUtils.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ComboButton.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "support/GdiObjectCount.h"

#include <gtest/gtest.h>

namespace GdiCountTest
{
namespace
{
// Every GDI object the toolkit makes is deleted again, and every DC goes back with its objects.
class GdiCountTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        if (IsSkipped())
            return;
        build();
        // The first round creates what the system keeps for the process (cached DCs, stock objects).
        paintEverything();
        openAndCloseMenus();
        {
            // The palette is created and destroyed inside this block, so the count taken next
            // already includes whatever its first creation leaves behind.
            const auto warmUp = Gui::GdiManager::createDefault();
        }
        TestSupport::pumpMessages();
        before = Support::countGdiObjects();
        ASSERT_GT(before, 0);
    }

    void build();
    void paintEverything()
    {
        RedrawWindow(host->get(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    void openAndCloseMenus();

    HWND dialog = nullptr;
    std::unique_ptr<Gui::Button> button;
    std::unique_ptr<Gui::ComboButton> comboButton;
    std::unique_ptr<Gui::ComboBox> combo;
    std::unique_ptr<Gui::SkinPanel> top;
    std::unique_ptr<Gui::SkinPanel> panel;
    int before = 0;
};

void GdiCountTest::build()
{
    dialog = createControls();
    button = std::make_unique<Gui::Button>(nullptr, &gui, true, false);
    button->createFromPlaceholder(GetDlgItem(dialog, IDC_TEST_BUTTON));
    SetPropA(button->getWindow(), "GRAYTEXT", reinterpret_cast<HANDLE>(1));
    comboButton = std::make_unique<Gui::ComboButton>(&gui);
    comboButton->create(Backend::PelUtils::getDllInstance(), host->get(), 300, 200, 40, 20);
    comboButton->labels = {"Off", "On"};
    combo = std::make_unique<Gui::ComboBox>(*gdi);
    combo->attach(GetDlgItem(dialog, IDC_TEST_COMBO), 4);
    for (int i = 0; i < 10; ++i)
        combo->addItem(i, "Item " + std::to_string(i));
    top = std::make_unique<Gui::SkinPanel>(gui, false, 0, true);
    top->createWnd(Backend::PelUtils::getDllInstance(), host->get());
    panel = std::make_unique<Gui::SkinPanel>(gui, false, IDD_TEST_PANEL_B, true);
    top->add(*panel);
    top->show(true);
    panel->show(true);
    // Gives the edit a 0 to 127 range; its context menu is one of the menus opened below.
    Gui::Skinner::setMinMax(dialog, IDC_TEST_EDIT, 0, 127);
}

// Opens three menus per round: the combo's list, the edit's context menu and a 20-entry popup
// answered with entry 4.
void GdiCountTest::openAndCloseMenus()
{
    {
        GuiTest::DuringModalLoop close([] { GuiTest::closeOpenMenu(); });
        combo->showPopupBelow();
    }
    // Waits for the combo to clear its open flag, as the combo box tests do, so the next round can
    // open it again.
    TestSupport::pumpUntil([&] { return !combo->isPopupOpen(); });
    {
        GuiTest::DuringModalLoop close([] { GuiTest::closeOpenMenu(); });
        SendMessageA(GetDlgItem(dialog, IDC_TEST_EDIT), WM_CONTEXTMENU, 0, MAKELPARAM(40, 40));
    }
    Gui::PopupMenu menu(*gdi);
    for (int i = 0; i < 20; ++i)
        menu.addItem("Entry", static_cast<unsigned>(i + 1));
    GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(4); });
    menu.show(host->get(), 50, 50);
}

TEST_F(GdiCountTest, PalettesAndAThousandPaintsOfEveryWidget)
{
    for (int i = 0; i < 20; ++i)
    {
        // Each palette is destroyed at the end of its iteration, so every knob bitmap it made must
        // go with it.
        const auto palette = Gui::GdiManager::createDefault();
        palette->getKnob(Gui::GdiManager::GREEN, Gui::GdiManager::BLACK, true, 21);
        palette->getKnob(Gui::GdiManager::GREEN, Gui::GdiManager::BLACK, false, 40);
    }
    for (int i = 0; i < 1000; ++i)
    {
        // Toggling the push button's state and the combo button's index each round makes both
        // paint paths run, alternately.
        SetPropA(GetDlgItem(dialog, IDC_TEST_PUSH), "CHECKED",
                 reinterpret_cast<HANDLE>(static_cast<INT_PTR>(i % 2)));
        comboButton->index = i % 2;
        paintEverything();
    }
    TestSupport::pumpMessages();
    EXPECT_EQ(Support::countGdiObjects(), before);
}

TEST_F(GdiCountTest, AHundredMenusAndLists)
{
    // Thirty-four rounds of three menus make a hundred and two menus and lists.
    for (int i = 0; i < 34; ++i)
        openAndCloseMenus();
    TestSupport::pumpMessages();
    EXPECT_EQ(Support::countGdiObjects(), before);
}
}  // namespace
}  // namespace GdiCountTest
