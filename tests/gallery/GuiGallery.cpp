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
#include "fakes/FakePelWithComponents.h"
#include "fakes/FakePelPosts.h"
#include "gui/shell/Button.h"
#include "gui/shell/ComboBox.h"
#include "gui/shell/ComboButton.h"
#include "gui/shell/PopupMenu.h"
#include "gui/shell/SkinPanel.h"
#include "base/WindowPost.h"
#include "gui/shell/root/PelGui.h"
#include "resources/ControlsResources.h"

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
    FakePelWithComponents core;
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

// The controls screen on a fake core: every widget type with edit and data marks, the grid lines, 16 rows,
// the settings panel for one control, for mixed values, for an empty cell and for a pitch bend, and the
// function menu.
TEST(ControlsGallery, TheGridItsSettingsAndItsMenu)
{
    using Backend::Controls::Control;
    using Backend::Controls::ControlType;
    FakePelWithComponents core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 900);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.initialize();
    gui.create(host.get());
    gui.showSystemPanel(false);
    gui.showControl(true);
    Gui::Controls::ControlPanel& screen = gui.getControlPanel();
    Gui::Controls::ControlCtl::ControlCtl& grid = screen.getGrid();
    const auto make = [](int row, int column, int type, const std::string& name, int value, int size = 1) {
        Control control;
        control.cell = Cell(column, row);
        control.type = ControlType(type);
        control.name = name;
        control.value = value;
        control.size = size;
        control.functions.emplace_back(Backend::MidiEngine::MidiMessage(
                                           Backend::MidiEngine::MidiMessage::CONTROLLER_CHANGE, 7, 0, 0),
                                       -1, static_cast<char>(column), -1);
        return control;
    };
    Control bend = make(0, 6, ControlType::KNOB, "Bend", 8192);
    bend.max = 16383;
    bend.functions[0].midiEvent.setMessageType(Backend::MidiEngine::MidiMessage::PITCH_BEND);
    bend.functions[0].midiEvent.setD1(0);
    auto map = std::make_unique<Backend::Controls::ControlMap>();
    for (const Control& control :
         {make(0, 0, ControlType::KNOB, "Vol", 100), make(0, 1, ControlType::KNOB, "Pan", 64),
          make(0, 2, ControlType::EDIT, "Prog", 12), make(0, 3, ControlType::LABEL, "Drums", 0),
          make(1, 0, ControlType::HFADER, "Mod", 40, 3), make(0, 4, ControlType::VFADER, "Exp", 90, 3), bend})
        map->setControl(control);
    WindowsLib::postWindowPayload(gui.getWindowHandle(), Gui::Controls::ControlGuiMessageManager::MSG_SET_CONTROL_MAP,
                                  0, std::move(map));
    TestSupport::pumpMessages();
    grid.setSelected(Cell(1, 0), true, Gui::Controls::ControlCtl::ControlCtl::DATA);
    grid.setSelected(Cell(0, 1), true, Gui::Controls::ControlCtl::ControlCtl::DATA);
    grid.setSelected(Cell(8, 1), true, Gui::Controls::ControlCtl::ControlCtl::EDIT);
    shoot("controls-grid-widgets", screen.getMainPanel().getWindow());
    grid.setShowGrid(true);
    shoot("controls-grid-lines", screen.getMainPanel().getWindow());

    const auto rightClick = [&](int row, int column) {
        SendMessageA(grid.getWindow(), WM_RBUTTONDOWN, MK_RBUTTON,
                     MAKELPARAM(column * Gui::Controls::ControlCtl::ControlCtl::CELL + 17,
                                row * Gui::Controls::ControlCtl::ControlCtl::CELL + 4));
        TestSupport::pumpMessages();
    };
    rightClick(8, 1);
    rightClick(0, 0);
    shoot("controls-settings-one-knob", screen.getWindow());
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE control[256];
    std::copy(std::begin(keys), std::end(keys), std::begin(control));
    control[VK_CONTROL] = 0x80;
    SetKeyboardState(control);
    rightClick(0, 1);
    SetKeyboardState(keys);
    shoot("controls-settings-mixed", screen.getWindow());
    rightClick(0, 1);
    rightClick(0, 0);
    rightClick(1, 9);
    shoot("controls-settings-empty-cell", screen.getWindow());
    rightClick(1, 9);
    rightClick(0, 6);
    shoot("controls-settings-pitch-bend", screen.getWindow());
    rightClick(0, 6);

    {
        GuiTest::DuringModalLoop open([] {
            shoot("controls-function-menu", GuiTest::findMenuWindow(), 0, true);
            GuiTest::closeOpenMenu();
        });
        screen.getMainPanel().showFunctionMenu(40, 40);
    }
    for (int row = 0; row < 16; ++row)
        grid.addRow();
    screen.getMainPanel().updateHeight();
    shoot("controls-grid-16-rows", screen.getMainPanel().getWindow());
}
}  // namespace
