// Writes one picture per widget and state into the folder named by PEL_GALLERY_DIR, for people to look at
// (scripts/screenshots.sh). Nothing here is an assertion about the widgets; a picture that cannot be taken
// fails the run.
#include "GuiTestResources.h"
#include "GuiTestSupport.h"
#include "backend/sequences/SequencePresetManager.h"
#include "base/PelUtils.h"
#include "base/SelectedObject.h"
#include "base/UniqueHandle.h"
#include "base/WindowDc.h"
#include "fakes/FakeGuiPel.h"
#include "fakes/FakePelPosts.h"
#include "gui/shell/Button.h"
#include "gui/shell/ComboBox.h"
#include "gui/shell/ComboButton.h"
#include "gui/shell/PopupMenu.h"
#include "gui/shell/SkinPanel.h"
#include "gui/shell/root/PelGui.h"
#include "gui/screens/layers/LayerPanel.h"
#include "LayersResources.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
std::string outputFolder()
{
    const char* folder = std::getenv("PEL_GALLERY_DIR");
    return folder != nullptr ? folder : ".";
}

// The screen rectangle of a window (or part of it) copied from its top-level window's own surface.
// An open menu is taken as it is: it paints itself and takes its own messages.
void shoot(const std::string& name, HWND window, int margin = 4, bool openMenu = false)
{
    if (!openMenu)
    {
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        TestSupport::pumpMessages();
    }
    // A menu is copied from the screen; a window from its top-level window's own surface.
    const HWND topLevel = openMenu ? nullptr : GetAncestor(window, GA_ROOT);
    RECT bounds = {};
    RECT topBounds = {};
    GetWindowRect(window, &bounds);
    if (topLevel != nullptr)
        GetWindowRect(topLevel, &topBounds);
    else
        topBounds = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const int left = std::max(0L, bounds.left - topBounds.left - margin);
    const int top = std::max(0L, bounds.top - topBounds.top - margin);
    const int width = std::min(bounds.right - topBounds.left + margin, topBounds.right - topBounds.left) - left;
    const int height = std::min(bounds.bottom - topBounds.top + margin, topBounds.bottom - topBounds.top) - top;

    if (width <= 0 || height <= 0)
    {
        // A window outside its top-level window's surface has nothing to copy.
        ADD_FAILURE() << name << ": not shot, the window lies outside its top-level window";
        return;
    }

    const WindowsLib::WindowDc source = WindowsLib::WindowDc::whole(topLevel);
    const WindowsLib::UniqueMemoryDc memory(CreateCompatibleDC(source.get()));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    const WindowsLib::UniqueGdiObject bitmap(
        CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!source || !memory || !bitmap || bits == nullptr)
    {
        ADD_FAILURE() << name << ": not shot, no bitmap";
        return;
    }
    {
        const WindowsLib::SelectedObject selected(memory.get(), bitmap.get());
        BitBlt(memory.get(), 0, 0, width, height, source.get(), left, top, SRCCOPY);
        GdiFlush();
    }
    const int stride = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(stride * height);
    const std::string path = outputFolder() + "\\" + name + ".bmp";
    if (FILE* out = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
        std::fwrite(bits, static_cast<size_t>(stride), static_cast<size_t>(height), out);
        std::fclose(out);
    }
}

class GuiGallery : public GuiTest::GuiFixture
{
};

TEST_F(GuiGallery, EveryWidgetAndState)
{
    const HWND dialog = createControls();
    ASSERT_NE(dialog, nullptr);
    const auto item = [&](int id) { return GetDlgItem(dialog, id); };
    SetWindowTextA(item(IDC_TEST_EDIT), "+12");
    SetWindowTextA(item(IDC_TEST_NOTE), "C4");
    SetWindowTextA(item(IDC_TEST_NUMBER), "64");
    SendMessageA(item(IDC_TEST_TRACKBAR), TBM_SETRANGE, TRUE, MAKELPARAM(0, 127));
    SendMessageA(item(IDC_TEST_TRACKBAR), TBM_SETPOS, TRUE, 90);
    ComboBox combo(*gdi);
    combo.attach(item(IDC_TEST_COMBO), 0);
    for (const char* name : {"Piano", "Organ", "Strings", "Brass"})
        combo.addItem(name, name);
    combo.setSelectedIndex(2, false);
    Button button(nullptr, &gui, true, false);
    button.createFromPlaceholder(item(IDC_TEST_BUTTON));
    Button toggle(nullptr, &gui, true, false);
    toggle.createFromPlaceholder(item(IDC_TEST_TOGGLE));
    toggle.setCheckedState(true);
    ComboButton comboButton(&gui);
    comboButton.create(Backend::PelUtils::getDllInstance(), host->get(), 420, 20, 50, 20);
    comboButton.labels = {"Off", "On"};
    comboButton.index = 1;

    shoot("dialog-controls", dialog, 0);
    const HWND push = item(IDC_TEST_PUSH);
    shoot("button-rest", push);
    SetPropA(push, "CHECKED", reinterpret_cast<HANDLE>(1));
    shoot("button-checked", push);
    RemovePropA(push, "CHECKED");
    SendMessageA(push, BM_SETSTATE, TRUE, 0);
    shoot("button-pressed", push);
    SendMessageA(push, BM_SETSTATE, FALSE, 0);
    SetPropA(push, "SELECTED", reinterpret_cast<HANDLE>(1));
    shoot("button-selected", push);
    RemovePropA(push, "SELECTED");
    SetPropA(push, "GRAYTEXT", reinterpret_cast<HANDLE>(1));
    shoot("button-graytext", push);
    RemovePropA(push, "GRAYTEXT");
    SetPropA(push, "COLOR", const_cast<WindowsLib::Brush*>(&gdi->getFrameBrush()));
    shoot("button-color", push);
    RemovePropA(push, "COLOR");
    EnableWindow(push, FALSE);
    shoot("button-disabled", push);
    EnableWindow(push, TRUE);
    shoot("button-small-plus", item(IDC_TEST_PLUS));
    SendMessageA(item(IDC_TEST_CHECK), BM_SETCHECK, BST_CHECKED, 0);
    shoot("checkbox-checked", item(IDC_TEST_CHECK));
    SendMessageA(item(IDC_TEST_RADIO2), BM_SETCHECK, BST_CHECKED, 0);
    shoot("radio-group", item(IDC_TEST_RADIO1), 30);
    shoot("edit-signed", item(IDC_TEST_EDIT));
    shoot("edit-note", item(IDC_TEST_NOTE));
    EnableWindow(item(IDC_TEST_NUMBER), FALSE);
    shoot("edit-disabled", item(IDC_TEST_NUMBER));
    shoot("label", item(IDC_TEST_LABEL));
    SetPropA(item(IDC_TEST_LABEL), "TEXT", reinterpret_cast<HANDLE>(1));
    shoot("label-text", item(IDC_TEST_LABEL));
    SetPropA(item(IDC_TEST_LABEL), "DISABLED", reinterpret_cast<HANDLE>(1));
    shoot("label-disabled", item(IDC_TEST_LABEL));
    shoot("trackbar", item(IDC_TEST_TRACKBAR));
    shoot("combobox", item(IDC_TEST_COMBO));
    shoot("widget-button", button.getWindow());
    shoot("widget-toggle-checked", toggle.getWindow());
    SetPropA(button.getWindow(), "GRAYTEXT", reinterpret_cast<HANDLE>(1));
    shoot("widget-button-graytext", button.getWindow());
    shoot("widget-combobutton", comboButton.getWindow());

    {
        GuiTest::DuringModalLoop open([] {
            const HWND menu = GuiTest::findMenuWindow();
            shoot("combobox-open-list", menu, 0, false);
            GuiTest::closeOpenMenu();
        });
        combo.showPopupBelow();
    }
    PopupMenu menu(*gdi);
    for (int i = 0; i < 31; ++i)
        menu.addItem("Program " + std::to_string(i + 1), static_cast<unsigned>(i + 1));
    menu.setSelectedIndex(17);
    GuiTest::DuringModalLoop open([] {
        const HWND window = GuiTest::findMenuWindow();
        shoot("popup-menu-columns", window, 0, false);
        GuiTest::closeOpenMenu();
    });
    menu.show(host->get(), 30, 200);

    // The top panel fits the window it stands in to its own width, as it does the GUI root: it gets a root
    // of its own, so that it does not shrink the host away from under the panel.
    GuiTest::HostWindow root(600, 400);
    skinner->skinWindow(root.get());
    SkinPanel top(gui, false, 0, false);
    top.createWnd(Backend::PelUtils::getDllInstance(), root.get());
    SkinPanel bordered(gui, false, IDD_TEST_PANEL_B, true);
    top.add(bordered);
    top.show(true);
    bordered.show(true);
    shoot("panel-bordered", bordered.getWindow());
}

// The GUI root on a fake core: its screens as they stack, every screen shown, and the strip.
TEST(GuiRootGallery, TheRootsScreensAndTheStrip)
{
    FakeGuiPel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 700);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.create(host.get());
    TestSupport::pumpMessages();
    shoot("gui-root-start", gui.getWindowHandle());
    gui.showHelp(true);
    gui.showDisplay(true);
    gui.showOsc(true);
    gui.showJoystick(true);
    gui.showMidiInput(true);
    gui.showComputerInput(true);
    gui.showControl(true);
    gui.showLayer(true);
    gui.showCc(true);
    gui.showZone(true);
    TestSupport::pumpMessages();
    shoot("gui-root-all-screens", gui.getWindowHandle());
    gui.showSystemPanel(false);
    gui.showHelp(false);
    gui.showDisplay(false);
    gui.showOsc(false);
    gui.showJoystick(false);
    gui.showMidiInput(false);
    gui.showComputerInput(false);
    gui.showControl(false);
    gui.showOutput(false);
    TestSupport::pumpMessages();
    shoot("gui-root-strip", gui.getWindowHandle());
}

// The layers screen on a fake core: empty, with four layers and both selections, in its modes, and its menus.
TEST(LayersGallery, TheLayersScreenInItsStates)
{
    FakeGuiPel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 700);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.initialize();
    gui.create(host.get());
    gui.showLayer(true);
    TestSupport::pumpMessages();
    Gui::Layers::LayerPanel& screen = gui.getOutputPanel().getLayerPanel();
    shoot("layers-empty", screen.getWindow());

    std::vector<Backend::Layers::Layer> layers(4);
    const int ranges[4][2] = {{0, 127}, {36, 59}, {60, 84}, {48, 72}};
    for (int i = 0; i < 4; ++i)
    {
        layers[static_cast<size_t>(i)].id = i;
        layers[static_cast<size_t>(i)].minNote = Note(static_cast<unsigned char>(ranges[i][0]));
        layers[static_cast<size_t>(i)].maxNote = Note(static_cast<unsigned char>(ranges[i][1]));
        layers[static_cast<size_t>(i)].channel = static_cast<char>(i);
    }
    layers[1].mute = true;
    layers[2].selected = true;
    layers[3].transpose = RelativeFixedValue(true, 12);
    screen.setLayerList(Backend::Layers::LayerList(layers));
    Gui::Layers::LayerCtl& strips = screen.getMainPanel().getStrips();
    strips.setSelected(1, true, Gui::Layers::LayerCtl::EDIT);
    screen.getMainPanel().updateSettingsPanel();
    TestSupport::pumpMessages();
    shoot("layers-four-selected", screen.getWindow());

    strips.setShowInfo(true);
    shoot("layers-info", screen.getWindow());
    strips.setShowInfo(false);

    strips.setSelected(3, true, Gui::Layers::LayerCtl::EDIT);
    screen.getMainPanel().updateSettingsPanel();
    shoot("layers-mixed-values", screen.getWindow());

    screen.setSolo(0, true);
    shoot("layers-solo-mode", screen.getWindow());

    strips.setOthersSelected(-1, false, Gui::Layers::LayerCtl::EDIT);
    strips.setSelected(2, true, Gui::Layers::LayerCtl::EDIT);
    screen.getMainPanel().updateSettingsPanel();
    screen.getSettingsPanel().getList(IDC_LAYER_ARPEGGIO).setSelectedIndex(2, true);
    TestSupport::pumpMessages();
    SetDlgItemTextA(screen.getSettingsPanel().getWindow(), IDC_LAYER_SEQUENCE_EDITOR, "0,4,7,V-20|12");
    Button& edit = screen.getSettingsPanel().getButton(IDC_LAYER_EDIT);
    SendMessageA(edit.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(edit.getWindow(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    TestSupport::pumpMessages();
    shoot("layers-sequence-editor", screen.getWindow());

    const struct
    {
        const char* name;
        int menu;
    } menus[] = {{"layers-menu-122", IDR_LAYER_FUNCTION_MENU},
                 {"layers-menu-125", IDR_LAYER_FUNCTION_INFO_MENU},
                 {"layers-menu-128", IDR_SEQUENCE_FUNCTION_MENU}};
    for (const auto& entry : menus)
    {
        PopupMenu menu(gui.getGdiManager(), entry.menu);
        const std::string name = entry.name;
        const GuiTest::DuringModalLoop capture([&name] {
            const HWND open = GuiTest::findMenuWindow();
            if (open == nullptr)
                return;
            shoot(name, open, 0, true);
            GuiTest::closeOpenMenu();
        });
        menu.show(screen.getMainPanel().getWindow(), 100, 100);
    }
}
}  // namespace
