/*
 * Tests the layout of Panel and SkinPanel: shown children stack vertically in their container,
 * with GAP pixels above each but the first and any gapless one. The container and the window
 * holding it take the height of the stack. Further tests cover nested containers, height changes
 * on hidden panels, the child limit and dialog panels, focus and key forwarding to the host,
 * bordered panels fitting inside their frame, growth to hold oversized children and the border
 * colour. Most tests build the top panel inside a 10 by 10 root window whose height must follow
 * the stack.
 */
#include "FitCheck.h"
#include "GuiTestResources.h"
#include "GuiTestSupport.h"
#include "base/PelUtils.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/SkinPanel.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace PanelTest
{
namespace
{
using TestSupport::pumpMessages;

class PanelTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        if (IsSkipped())
            return;
        instance = Backend::PelUtils::getDllInstance();
        // The root starts 10 pixels high; the layout tests expect its height to be 10 plus the
        // stack, so it grows with the top panel.
        root = CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, host->get(), nullptr,
                               instance, nullptr);
        ASSERT_NE(root, nullptr);
    }

    std::unique_ptr<Gui::SkinPanel> makePanel(int templateId, bool noGap = false)
    {
        // The last argument is false here; the bordered-panel tests pass true.
        return std::make_unique<Gui::SkinPanel>(gui, noGap, templateId, false);
    }

    // The window's top and height relative to the container's window.
    static int yOf(const Gui::Panel& panel)
    {
        RECT child = {};
        RECT parent = {};
        GetWindowRect(panel.getWindow(), &child);
        GetWindowRect(GetParent(panel.getWindow()), &parent);
        return child.top - parent.top;
    }
    static int windowHeight(const Gui::Panel& panel)
    {
        RECT bounds = {};
        GetWindowRect(panel.getWindow(), &bounds);
        return bounds.bottom - bounds.top;
    }

    HINSTANCE instance = nullptr;
    HWND root = nullptr;
};

TEST_F(PanelTest, ShownPanelsStackWithAGapAboveAllButTheFirst)
{
    Gui::SkinPanel top(gui, false, 0, false);
    top.createWnd(instance, root);
    std::vector<std::unique_ptr<Gui::SkinPanel>> panels;
    panels.push_back(makePanel(IDD_TEST_PANEL_A));
    panels.push_back(makePanel(IDD_TEST_PANEL_B));
    panels.push_back(makePanel(IDD_TEST_PANEL_C));
    panels.push_back(makePanel(IDD_TEST_PANEL_A, true));
    for (auto& panel : panels)
        ASSERT_TRUE(top.add(*panel));
    top.show(true);

    struct Step
    {
        const char* name;
        int panel;
        bool show;
    };
    // The fourth panel has no gap of its own and is stacked flush.
    const Step steps[] = {
        {"show A", 0, true},  {"show B", 1, true},          {"show C", 2, true},
        {"hide A", 0, false}, {"show A again", 0, true},    {"hide B", 1, false},
        {"hide A", 0, false}, {"show A before C", 0, true}, {"show the gapless one", 3, true},
        {"hide C", 2, false}, {"hide A", 0, false},         {"show B", 1, true},
    };
    bool visible[4] = {};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        // show returns whether the panel was visible before the call.
        EXPECT_EQ(panels[static_cast<size_t>(step.panel)]->show(step.show), visible[step.panel]);
        visible[step.panel] = step.show;
        // The model: each visible panel below the previous one, 5 pixels lower unless first or gapless.
        int y = 0;
        bool first = true;
        for (size_t i = 0; i < panels.size(); ++i)
        {
            if (!visible[i])
                continue;
            // Panel 3 was made with noGap, so it is stacked flush even when panels lie above it.
            if (!first && i != 3)
                y += Gui::Panel::GAP;
            EXPECT_EQ(yOf(*panels[i]), y) << "panel " << i;
            y += windowHeight(*panels[i]);
            first = false;
        }
        // Both the window and the reported height of the top panel must equal the whole stack.
        EXPECT_EQ(windowHeight(top), y);
        EXPECT_EQ(top.getHeight(), y);
        RECT rootBounds = {};
        GetWindowRect(root, &rootBounds);
        // The root grows by the same amount: 10 plus the stack.
        EXPECT_EQ(rootBounds.bottom - rootBounds.top, 10 + y);
    }
    // Showing a shown panel changes nothing.
    const int before = top.getHeight();
    // Showing an already shown panel returns true and leaves the height as it was.
    EXPECT_TRUE(panels[1]->show(true));
    EXPECT_EQ(top.getHeight(), before);
}

TEST_F(PanelTest, TheOnlyChildOfAContainerBringsTheContainersGap)
{
    Gui::SkinPanel top(gui, false, 0, false);
    top.createWnd(instance, root);
    auto above = makePanel(IDD_TEST_PANEL_A);
    Gui::SkinPanel container(gui, false, 0, false);
    auto below = makePanel(IDD_TEST_PANEL_C);
    auto inner = makePanel(IDD_TEST_PANEL_B);
    ASSERT_TRUE(top.add(*above));
    ASSERT_TRUE(top.add(container));
    ASSERT_TRUE(top.add(*below));
    ASSERT_TRUE(container.add(*inner));
    top.show(true);
    above->show(true);
    container.show(true);
    below->show(true);
    const int hA = windowHeight(*above);
    ASSERT_GT(hA, 0);
    // A shown container without a visible child takes no room, so the panel below follows A after
    // a single gap.
    EXPECT_EQ(yOf(*below), hA + Gui::Panel::GAP);

    inner->show(true);
    const int hB = windowHeight(*inner);
    // Once the container has a visible child, it takes the gap above itself, and the child lies
    // flush at its top.
    EXPECT_EQ(yOf(container), hA + Gui::Panel::GAP);
    EXPECT_EQ(yOf(*inner), 0);
    EXPECT_EQ(yOf(*below), hA + Gui::Panel::GAP + hB + Gui::Panel::GAP);
    // The total is the three panel heights and two gaps, the container adding no height of its
    // own.
    EXPECT_EQ(top.getHeight(), hA + hB + windowHeight(*below) + 2 * Gui::Panel::GAP);
    EXPECT_TRUE(container.hasVisibleChild());

    inner->show(false);
    // Hiding the only child collapses the container again, gap and all.
    EXPECT_EQ(yOf(*below), hA + Gui::Panel::GAP);
}

TEST_F(PanelTest, ModifyHeightOfAHiddenPanelLeavesItsRelativesAlone)
{
    Gui::SkinPanel top(gui, false, 0, false);
    top.createWnd(instance, root);
    auto a = makePanel(IDD_TEST_PANEL_A);
    auto b = makePanel(IDD_TEST_PANEL_B);
    ASSERT_TRUE(top.add(*a));
    ASSERT_TRUE(top.add(*b));
    top.show(true);
    b->show(true);
    const int heightBefore = top.getHeight();
    // A is hidden, so its window takes the new height while the stack stays the same and B stays
    // first at 0.
    a->modifyHeight(77);
    EXPECT_EQ(windowHeight(*a), 77);
    EXPECT_EQ(top.getHeight(), heightBefore);
    EXPECT_EQ(yOf(*b), 0);

    b->modifyHeight(40);
    // B is the only shown panel, so the top height follows B's new height.
    EXPECT_EQ(top.getHeight(), 40);
}

TEST_F(PanelTest, AddIsRefusedWhenFullAndOnADialogPanel)
{
    Gui::SkinPanel top(gui, false, 0, false);
    top.createWnd(instance, root);
    std::vector<std::unique_ptr<Gui::Panel>> children;
    for (int i = 0; i < Gui::Panel::MAX_CHILDREN; ++i)
    {
        children.push_back(std::make_unique<Gui::Panel>(false, 0, false));
        ASSERT_TRUE(top.add(*children.back()));
    }
    Gui::Panel extra(false, 0, false);
    // A refused add leaves the panel without a window and with index -1, and the count stays at
    // the limit.
    EXPECT_FALSE(top.add(extra));
    EXPECT_EQ(extra.getWindow(), nullptr);
    EXPECT_EQ(extra.getIndex(), -1);
    EXPECT_EQ(top.getPanelCount(), Gui::Panel::MAX_CHILDREN);

    // A panel with a template is a dialog panel and refuses any child.
    auto dialogPanel = makePanel(IDD_TEST_PANEL_A);
    ASSERT_TRUE(children.front()->add(*dialogPanel));
    Gui::Panel inner(false, 0, false);
    EXPECT_FALSE(dialogPanel->add(inner));
    EXPECT_EQ(inner.getWindow(), nullptr);
}

TEST_F(PanelTest, HidingASkinPanelHandsTheFocusBackAndKeysClimbTheTree)
{
    Gui::SkinPanel top(gui, false, 0, true);
    // Created in the host itself, so focus and forwarded messages reach the host directly.
    top.createWnd(instance, host->get());
    auto a = makePanel(IDD_TEST_PANEL_A);
    ASSERT_TRUE(top.add(*a));
    top.show(true);
    pumpMessages();
    host->received.clear();

    a->show(true);
    pumpMessages();
    // Showing a child sends no focus message to the host; hiding the top panel sends exactly one.
    EXPECT_EQ(host->count(Gui::GuiMessages::MSG_SET_FOCUS), 0u);
    top.show(false);
    pumpMessages();
    EXPECT_EQ(host->count(Gui::GuiMessages::MSG_SET_FOCUS), 1u);

    // From the dialog panel up through the container to the host.
    SendMessageA(a->getWindow(), WM_KEYDOWN, 'Q', 0);
    EXPECT_EQ(host->count(WM_KEYDOWN), 1u);
    // A posted focus message climbs to the host, which then holds two.
    PostMessageA(a->getWindow(), Gui::GuiMessages::MSG_SET_FOCUS, 0, 0);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return host->count(Gui::GuiMessages::MSG_SET_FOCUS) == 2; }));
    PostMessageA(a->getWindow(), Gui::GuiMessages::MSG_DISPLAY_HELP, 0, 1234);
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return host->count(Gui::GuiMessages::MSG_DISPLAY_HELP) == 1; }));
    // The help message reaches the host with its lParam unchanged.
    EXPECT_EQ(host->last(Gui::GuiMessages::MSG_DISPLAY_HELP)->lParam, 1234);
}

// Every window of the tree inside its parent's client area: the fit check's faults, one a line.
std::string faultsIn(HWND window)
{
    std::string lines;
    for (const std::string& fault : GuiTest::checkFit(window).faults)
        lines += fault + "\n";
    return lines;
}

TEST_F(PanelTest, BorderedPanelsInABorderedContainerLieInsideItsFrame)
{
    Gui::SkinPanel top(gui, false, 0, false);
    top.createWnd(instance, root);
    // The container itself is bordered; its two children are one bordered and one plain panel.
    Gui::SkinPanel container(gui, false, 0, true);
    ASSERT_TRUE(top.add(container));
    Gui::SkinPanel first(gui, false, IDD_TEST_PANEL_B, true);
    Gui::SkinPanel second(gui, false, IDD_TEST_PANEL_A, false);
    ASSERT_TRUE(container.add(first));
    ASSERT_TRUE(container.add(second));
    top.show(true);
    container.show(true);
    first.show(true);
    second.show(true);
    EXPECT_EQ(faultsIn(top.getWindow()), "");
    RECT client = {};
    GetClientRect(container.getWindow(), &client);
    // The container's client area is exactly the first panel's width and the two panels' heights
    // summed.
    EXPECT_EQ(client.right, first.getWidth());
    EXPECT_EQ(client.bottom, first.getHeight() + second.getHeight());
    second.show(false);
    EXPECT_EQ(faultsIn(top.getWindow()), "");
}

TEST_F(PanelTest, APanelGrowsToHoldAChildLargerThanItsTemplate)
{
    Gui::SkinPanel top(gui, false, 0, false);
    top.createWnd(instance, root);
    Gui::SkinPanel below(gui, false, IDD_TEST_PANEL_A, false);
    Gui::SkinPanel panel(gui, false, IDD_TEST_PANEL_B, true);
    ASSERT_TRUE(top.add(panel));
    ASSERT_TRUE(top.add(below));
    RECT client = {};
    GetClientRect(panel.getWindow(), &client);
    // A pixel-sized widget that reaches past the template on the right and below, as under a smaller font.
    CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 6, 30, client.right + 10, client.bottom,
                    panel.getWindow(), nullptr, instance, nullptr);
    // Called before the panels are shown, with a margin of 4 added past the farthest child edge.
    panel.growToFitChildren(4);
    top.show(true);
    panel.show(true);
    below.show(true);
    EXPECT_EQ(faultsIn(top.getWindow()), "");
    RECT grown = {};
    GetClientRect(panel.getWindow(), &grown);
    // For example, a client 100 wide grows to 6 + 110 + 4 = 120.
    EXPECT_EQ(grown.right, client.right + 10 + 6 + 4);
    EXPECT_EQ(grown.bottom, 30 + client.bottom + 4);
    // The panel below is re-stacked under the grown height.
    EXPECT_EQ(yOf(below), windowHeight(panel) + Gui::Panel::GAP);
    // Only growing: a panel already large enough keeps its size.
    panel.growToFitChildren(0);
    GetClientRect(panel.getWindow(), &client);
    EXPECT_EQ(client.bottom, grown.bottom);
}

TEST_F(PanelTest, ABorderedPanelIsFramedInThePanelBorderColour)
{
    Gui::SkinPanel top(gui, false, 0, false);
    // Created in the host rather than the root, because the check reads real pixels from the
    // screen.
    top.createWnd(instance, host->get());
    Gui::SkinPanel bordered(gui, false, IDD_TEST_PANEL_B, true);
    ASSERT_TRUE(top.add(bordered));
    top.show(true);
    bordered.show(true);
    RECT bounds = {};
    GetWindowRect(bordered.getWindow(), &bounds);
    RedrawWindow(bordered.getWindow(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
    // The window's left edge carries the dark green border, and three pixels in lies the black
    // background.
    EXPECT_EQ(GuiTest::settledScreenPixel(bounds.left, bounds.top + 10, Gui::GdiManager::DARK_GREEN),
              Gui::GdiManager::DARK_GREEN);
    EXPECT_EQ(GuiTest::settledScreenPixel(bounds.left + 3, bounds.top + 10, Gui::GdiManager::BLACK),
              Gui::GdiManager::BLACK);
}
}  // namespace
}  // namespace PanelTest
