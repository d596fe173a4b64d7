// Writes one picture per widget and state into the folder named by PEL_GALLERY_DIR, for people to look at
// (scripts/screenshots.sh). The pictures are not assertions; but every window pictured must pass the fit
// check (each child inside its parent, each text inside its control), and a picture that cannot be taken
// fails the run.
#include "FitCheck.h"
#include "GuiTestResources.h"
#include "GuiTestSupport.h"
#include "LayersResources.h"
#include "OscZonesResources.h"
#include "backend/recorder/RetroSaveReport.h"
#include "backend/sequences/SequencePresetManager.h"
#include "base/PelMidiMessage.h"
#include "base/PelUtils.h"
#include "base/PresetChangeFailure.h"
#include "base/PresetList.h"
#include "base/SaveResult.h"
#include "base/SelectedObject.h"
#include "base/UniqueHandle.h"
#include "base/WindowDc.h"
#include "base/WindowPost.h"
#include "fakes/FakePelPosts.h"
#include "fakes/GuiFakePel.h"
#include "functions/factory/FunctionFactory.h"
#include "functions/model/Function.h"
#include "functions/model/LoadPresetSettingsType.h"
#include "functions/model/MidiSettingsType.h"
#include "functions/model/OnOffToggleSettingsType.h"
#include "functions/model/SelectControlSettingsType.h"
#include "functions/model/SelectSettingsType.h"
#include "gui/framework/SaveFailure.h"
#include "gui/framework/preset/PresetDialog.h"
#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/framework/preset/PresetMenu.h"
#include "gui/framework/preset/SequencePresetDialog.h"
#include "gui/root/PelGui.h"
#include "gui/root/save/SaveMidiDialog.h"
#include "gui/root/save/SaveToBankDialog.h"
#include "gui/screens/controls/grid/SyntheticMouse.h"
#include "gui/screens/controls/grid/Widget.h"
#include "gui/screens/functionsettings/FunctionSettingsWindow.h"
#include "gui/screens/layers/LayerPanel.h"
#include "gui/screens/oscillators/OscPanel.h"
#include "gui/screens/zones/ZonePanel.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ComboButton.h"
#include "gui/toolkit/EditBoxDialog.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/toolkit/TimeIntervalCtl.h"
#include "gui/toolkit/WindowProperties.h"
#include "midiinput/factory/TranslationFactory.h"
#include "midiinput/model/MidiSettingsType.h"
#include "midiinput/model/MidiTranslationCondition.h"
#include "midiinput/model/Translation.h"
#include "resources/ComputerInputResources.h"
#include "resources/ControlsResources.h"
#include "resources/DialogsResources.h"
#include "resources/DisplayResources.h"
#include "resources/GuiRootResources.h"
#include "resources/JoystickResources.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

namespace GuiGallery
{
namespace
{
// Totals over the whole run, added to by checkFit and printed once by FitTally at the end.
int windowsChecked = 0;
int picturesChecked = 0;

// Prints how much the fit check walked over the whole run.
class FitTally : public ::testing::Environment
{
  public:
    // Runs once after every test has finished.
    void TearDown() override
    {
        std::printf("Fit check: %d windows walked in %d pictures\n", windowsChecked, picturesChecked);
    }
};
// Registering at static initialisation puts the environment in place before any test runs; gtest
// takes ownership of it, and the pointer is kept only so that the call is made.
const ::testing::Environment* const fitTally = ::testing::AddGlobalTestEnvironment(new FitTally);

// Every child inside its parent's client area, every text inside its control.
void checkFit(const std::string& name, HWND window)
{
    // 16 characters hold "#32768"; a longer class name is cut short and so can never match it.
    char kind[16] = {};
    GetClassNameA(window, kind, sizeof kind);
    // "#32768" is the class of a system popup menu window. Menus are neither walked nor counted as
    // pictures.
    if (std::string(kind) == "#32768")
        return;
    // The faults of one walk become test failures, each prefixed by the picture's name.
    const GuiTest::FitReport report = GuiTest::checkFit(window);
    windowsChecked += report.windowsWalked;
    ++picturesChecked;
    for (const std::string& fault : report.faults)
        ADD_FAILURE() << name << ": " << fault;
}

std::string outputFolder()
{
    const char* folder = std::getenv("PEL_GALLERY_DIR");
    // Without PEL_GALLERY_DIR the pictures go into the current folder.
    return folder != nullptr ? folder : ".";
}

void writePicture(const std::string& name, const BITMAPINFO& info, const void* bits)
{
    // Each 24-bit row is padded to a multiple of 4 bytes: a width of 10 gives 30 bytes, rounded up
    // to 32.
    const int stride = (info.bmiHeader.biWidth * 3 + 3) & ~3;
    // Uses the absolute height so that a top-down bitmap, whose height is negative, still gives
    // its row count.
    const int height = std::abs(info.bmiHeader.biHeight);
    BITMAPFILEHEADER file = {};
    // The bitmap file type marker.
    file.bfType = 0x4D42;
    // The pixels follow the two headers directly, because a 24-bit bitmap has no colour table.
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(stride * height);
    const std::string path = outputFolder() + "\\" + name + ".bmp";
    // If the file cannot be opened, nothing is written and no failure is reported.
    if (FILE* out = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
        // height rows of stride bytes each, in the order the bitmap holds them.
        std::fwrite(bits, static_cast<size_t>(stride), static_cast<size_t>(height), out);
        std::fclose(out);
    }
}

// Copies a rectangle of a top-level window's own surface (window coordinates), or of the screen for a null
// window, into a picture file. A window that reaches below the screen is moved up a screenful at a time while
// its lower part is copied, so that a tall window is pictured whole.
void copyToFile(const std::string& name, HWND topLevel, const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    // An empty or inverted area fails the test instead of making a bitmap of no size.
    if (width <= 0 || height <= 0)
    {
        ADD_FAILURE() << name << ": not shot, nothing to copy";
        return;
    }
    const WindowsLib::WindowDc source = WindowsLib::WindowDc::whole(topLevel);
    const WindowsLib::UniqueMemoryDc memory(CreateCompatibleDC(source.get()));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A positive height makes the bitmap bottom-up, which is the row order writePicture copies
    // into the file unchanged.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    // 24 bits per pixel, matching the stride that writePicture computes.
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    const WindowsLib::UniqueGdiObject bitmap(
        CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!source || !memory || !bitmap || bits == nullptr)
    {
        ADD_FAILURE() << name << ": not shot, no bitmap";
        return;
    }
    // placed stays all zero for a null window; it is used only when there is a window to move.
    RECT placed = {};
    if (topLevel != nullptr)
        GetWindowRect(topLevel, &placed);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    {
        const WindowsLib::SelectedObject selected(memory.get(), bitmap.get());
        // Copies the area in slices of at most one screen height. For example, a height of 1500 on
        // a 1080-pixel screen gives one slice of 1080 rows at 0 and one of 420 rows at 1080.
        for (int slice = 0; slice < height; slice += screenHeight)
        {
            const int sliceHeight = std::min(screenHeight, height - slice);
            const int windowTop = area.top + slice;
            // The slice would end below the screen, where nothing is drawn: the window is moved so
            // that the slice's top lands at screen row 0, i.e. to y = -windowTop.
            if (topLevel != nullptr && placed.top + windowTop + sliceHeight > screenHeight)
            {
                // This part lies below the screen: the window moves up until it is on the screen.
                SetWindowPos(topLevel, nullptr, placed.left, -windowTop, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
                RedrawWindow(topLevel, nullptr, nullptr,
                             RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
                // Lets the move and the repaint be handled before the slice is copied.
                TestSupport::pumpMessages();
            }
            // The source coordinates stay in window coordinates, because the DC covers the
            // window's whole surface and moving the window does not change them.
            BitBlt(memory.get(), 0, slice, width, sliceHeight, source.get(), area.left, windowTop, SRCCOPY);
        }
        // Makes sure all GDI drawing into the bitmap is done before the bits are read; the end of
        // the block deselects the bitmap from the memory DC.
        GdiFlush();
    }
    // The last slice ends at area.bottom, so this holds whenever any slice moved the window; it is
    // then put back where it was.
    if (topLevel != nullptr && placed.top + area.bottom > screenHeight)
    {
        SetWindowPos(topLevel, nullptr, placed.left, placed.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        TestSupport::pumpMessages();
    }
    writePicture(name, info, bits);
}

// The bounding rectangle of windows (with a margin) in their top-level window's own coordinates, checked with
// the fit check and copied from that window's surface.
void shootAll(const std::string& name, std::initializer_list<HWND> windows, int margin = 4)
{
    // The whole area is taken from the top-level window of the first handle, so windows must hold
    // at least one handle and all of them are expected to share that top-level window.
    const HWND topLevel = GetAncestor(*windows.begin(), GA_ROOT);
    RECT topBounds = {};
    GetWindowRect(topLevel, &topBounds);
    RECT area = {};
    for (const HWND window : windows)
    {
        // Each window is repainted and its messages are handled before it is walked and measured,
        // so the fit check and the copy see a current state.
        RedrawWindow(window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        TestSupport::pumpMessages();
        checkFit(name, window);
        RECT bounds = {};
        GetWindowRect(window, &bounds);
        // Screen rectangles become top-level window coordinates, which copyToFile expects.
        OffsetRect(&bounds, -topBounds.left, -topBounds.top);
        InflateRect(&bounds, margin, margin);
        // UnionRect ignores an empty rectangle, so the first window's bounds start the area.
        UnionRect(&area, &area, &bounds);
    }
    // Clamped to the top-level window: the margin must not reach beyond the window's own surface.
    area.left = std::max(0L, area.left);
    area.top = std::max(0L, area.top);
    area.right = std::min(area.right, topBounds.right - topBounds.left);
    area.bottom = std::min(area.bottom, topBounds.bottom - topBounds.top);
    copyToFile(name, topLevel, area);
}

// A window (or part of it) copied from its top-level window's own surface.
void shoot(const std::string& name, HWND window, int margin = 4)
{
    // A single window shot through shootAll.
    shootAll(name, {window}, margin);
}

// True when the screen rectangle shows more than a frame and a background: some text is drawn in it.
bool showsText(const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const WindowsLib::WindowDc screen = WindowsLib::WindowDc::whole(nullptr);
    const WindowsLib::UniqueMemoryDc memory(CreateCompatibleDC(screen.get()));
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so row y starts at pixels[y * width].
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    // 32 bits per pixel makes each pixel one DWORD and each row exactly width pixels, with no
    // padding.
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const WindowsLib::UniqueGdiObject bitmap(
        CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // An area of 2 pixels or less in either direction has no inside to look at and counts as
    // showing no text.
    if (!screen || !memory || !bitmap || bits == nullptr || width <= 2 || height <= 2)
        return false;
    {
        const WindowsLib::SelectedObject selected(memory.get(), bitmap.get());
        BitBlt(memory.get(), 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
        GdiFlush();
    }
    const auto* pixels = static_cast<const DWORD*>(bits);
    // The pixel at row 2, column 1 (index 2 * width + 1) is taken as the background; the high byte
    // is masked off in every comparison.
    const DWORD background = pixels[width + 1 + width] & 0xFFFFFF;
    // Only the inside is scanned, skipping 2 pixels at each edge so that the frame does not count
    // as text.
    for (int y = 2; y < height - 2; ++y)
        for (int x = 2; x < width - 2; ++x)
            if ((pixels[y * width + x] & 0xFFFFFF) != background)
                return true;
    return false;
}

// The open popup menu, painted whole first (a menu just opened may not have painted yet) and copied from the
// screen with its frame.
void shootOpenMenu(const std::string& name)
{
    // Fails and returns if no popup menu window exists.
    const HWND menu = GuiTest::findMenuWindow();
    if (menu == nullptr)
    {
        ADD_FAILURE() << name << ": no menu open";
        return;
    }
    // Paints the menu now instead of waiting for its first paint.
    RedrawWindow(menu, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    RECT bounds = {};
    GetWindowRect(menu, &bounds);
    // The screen may show a new menu's window a moment after it painted: waits until its items show.
    if (!TestSupport::pumpUntil([&] { return showsText(bounds); }, 3000))
        ADD_FAILURE() << name << ": the menu's items never showed on the screen";
    // The copy is still taken after a failed wait, so the picture shows what the screen did show.
    copyToFile(name, nullptr, bounds);
}

// A left click as a button hears it.
void click(HWND window)
{
    // The point (2, 2) is in client coordinates, just inside the corner. The messages are sent, so
    // the handlers have run when SendMessageA returns.
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    TestSupport::pumpMessages();
}

// Pictures the menu that the action opens, then closes it.
void shootMenuOf(const std::string& name, const std::function<void()>& open)
{
    // The capture must exist before open() runs: a menu's modal loop keeps open() from returning
    // until the menu closes, so the shot and the close run from inside that loop.
    GuiTest::DuringModalLoop capture([name] {
        shootOpenMenu(name);
        GuiTest::closeOpenMenu();
    });
    open();
}

// A field's value menu, opened as a right click opens it.
void shootValueMenu(const std::string& name, HWND field)
{
    RECT bounds = {};
    GetWindowRect(field, &bounds);
    // bounds is taken by reference; this is safe only because the action runs before
    // shootValueMenu returns.
    shootMenuOf(name, [&] {
        // WM_CONTEXTMENU takes screen coordinates, here the field's lower-left corner.
        SendMessageA(field, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(field),
                     MAKELPARAM(bounds.left, bounds.bottom));
    });
}

// An empty subclass; the fixture provides createControls, gdi, gui, host and skinner.
class GuiGallery : public GuiTest::GuiFixture
{
};

// Sets the test dialog's controls and the toolkit widgets into each state and takes one picture
// per state.
TEST_F(GuiGallery, EveryWidgetAndState)
{
    const HWND dialog = createControls();
    ASSERT_NE(dialog, nullptr);
    const auto item = [&](int id) { return GetDlgItem(dialog, id); };
    SetWindowTextA(item(IDC_TEST_EDIT), "+12");
    SetWindowTextA(item(IDC_TEST_NOTE), "C4");
    SetWindowTextA(item(IDC_TEST_NUMBER), "64");
    // Range 0 to 127, with the thumb at 90.
    SendMessageA(item(IDC_TEST_TRACKBAR), TBM_SETRANGE, TRUE, MAKELPARAM(0, 127));
    SendMessageA(item(IDC_TEST_TRACKBAR), TBM_SETPOS, TRUE, 90);
    Gui::ComboBox combo(*gdi);
    combo.attach(item(IDC_TEST_COMBO), 0);
    for (const char* name : {"Piano", "Organ", "Strings", "Brass"})
        combo.addItem(name, name);
    combo.setSelectedIndex(2, false);
    Gui::Button button(nullptr, &gui, true, false);
    button.createFromPlaceholder(item(IDC_TEST_BUTTON));
    Gui::Button toggle(nullptr, &gui, true, false);
    toggle.createFromPlaceholder(item(IDC_TEST_TOGGLE));
    toggle.setCheckedState(true);
    Gui::ComboButton comboButton(&gui);
    // A combo button in the host at x 420, y 20, 50 wide and 20 high, showing its second label
    // "On".
    comboButton.create(Backend::PelUtils::getDllInstance(), host->get(), 420, 20, 50, 20);
    comboButton.labels = {"Off", "On"};
    comboButton.index = 1;

    // A margin of 0 pictures the dialog exactly as it stands.
    shoot("dialog-controls", dialog, 0);
    const HWND push = item(IDC_TEST_PUSH);
    shoot("button-rest", push);
    // Each state is set on the push button, pictured, then undone, so that each picture shows one
    // state only.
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
    // The COLOR property holds a pointer to a brush owned by gdi; the const_cast is needed only
    // because SetPropA takes a non-const HANDLE. It is removed two calls later.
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
    shootAll("radio-group", {item(IDC_TEST_RADIO1), item(IDC_TEST_RADIO2)});
    // The number field gets its range 0 to 127 before its value menu is pictured.
    Gui::Skinner::setMinMax(dialog, IDC_TEST_NUMBER, 0, 127);
    shootValueMenu("value-menu-number", item(IDC_TEST_NUMBER));
    // The note field gets its note-name flag before its value menu is pictured.
    Gui::WindowProperties::setFlag(item(IDC_TEST_NOTE), "SHOW_NOTE_STRING", true);
    shootValueMenu("value-menu-note", item(IDC_TEST_NOTE));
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
        // The block ends this capture before the popup menu below installs one of its own with the
        // same name.
        GuiTest::DuringModalLoop open([] {
            shootOpenMenu("combobox-open-list");
            GuiTest::closeOpenMenu();
        });
        combo.showPopupBelow();
    }
    Gui::PopupMenu menu(*gdi);
    // 31 items with ids 1 to 31 and the 18th (index 17) selected, enough items to appear in the
    // picture named for columns.
    for (int i = 0; i < 31; ++i)
        menu.addItem("Program " + std::to_string(i + 1), static_cast<unsigned>(i + 1));
    menu.setSelectedIndex(17);
    GuiTest::DuringModalLoop open([] {
        shootOpenMenu("popup-menu-columns");
        GuiTest::closeOpenMenu();
    });
    menu.show(host->get(), 30, 200);

    // The top panel fits the window it stands in to its own width, as it does the GUI root: it gets a root
    // of its own, so that it does not shrink the host away from under the panel.
    GuiTest::HostWindow root(600, 400);
    skinner->skinWindow(root.get());
    // An empty top panel holding a bordered panel made from IDD_TEST_PANEL_B; both have to be
    // shown before the picture is taken.
    Gui::SkinPanel top(gui, false, 0, false);
    top.createWnd(Backend::PelUtils::getDllInstance(), root.get());
    Gui::SkinPanel bordered(gui, false, IDD_TEST_PANEL_B, true);
    top.add(bordered);
    top.show(true);
    bordered.show(true);
    shoot("panel-bordered", bordered.getWindow());
}

// The GUI root on a fake core: its screens as they stack, every screen shown, and the strip.
TEST(GuiRootGallery, TheRootsScreensAndTheStrip)
{
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 700);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.create(host.get());
    TestSupport::pumpMessages();
    // The root as it first appears, before any screen is shown.
    shoot("gui-root-start", gui.getWindowHandle());
    // Shows every screen so that the next picture has them all stacked.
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
    // Taller than the screen: the host grows to the GUI, which is copied a screenful at a time.
    RECT all = {};
    GetWindowRect(gui.getWindowHandle(), &all);
    // The host is resized to the GUI's own size while staying where it is; copyToFile then moves
    // it up a screenful at a time for the part below the screen.
    SetWindowPos(host.get(), nullptr, 0, 0, all.right - all.left, all.bottom - all.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    TestSupport::pumpMessages();
    shoot("gui-root-all-screens", gui.getWindowHandle());
    // Hides panels one by one; what is left is what the picture calls the strip.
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
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 700);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    // Here initialize runs before create.
    gui.initialize();
    gui.create(host.get());
    gui.showLayer(true);
    TestSupport::pumpMessages();
    // The layer panel lives inside the output panel.
    Gui::Layers::LayerPanel& screen = gui.getOutputPanel().getLayerPanel();
    shoot("layers-empty", screen.getWindow());

    std::vector<Backend::Layers::Layer> layers(4);
    // Note ranges for the four layers: the full 0 to 127, then three overlapping ranges.
    const int ranges[4][2] = {{0, 127}, {36, 59}, {60, 84}, {48, 72}};
    for (int i = 0; i < 4; ++i)
    {
        layers[static_cast<size_t>(i)].id = i;
        layers[static_cast<size_t>(i)].minNote = Note(static_cast<unsigned char>(ranges[i][0]));
        layers[static_cast<size_t>(i)].maxNote = Note(static_cast<unsigned char>(ranges[i][1]));
        // Each layer gets its index as its channel, so the strips differ.
        layers[static_cast<size_t>(i)].channel = static_cast<char>(i);
    }
    // Layer 1 is muted, layer 2 is selected, and layer 3 is transposed by a relative +12.
    layers[1].mute = true;
    layers[2].selected = true;
    layers[3].transpose = RelativeFixedValue(true, 12);
    screen.setLayerList(Backend::Layers::LayerList(layers));
    Gui::Layers::LayerCtl& strips = screen.getMainPanel().getStrips();
    // Strip 1 is selected for editing, and the settings panel is updated to show it.
    strips.setSelected(1, true, Gui::Layers::LayerCtl::EDIT);
    screen.getMainPanel().updateSettingsPanel();
    TestSupport::pumpMessages();
    shoot("layers-four-selected", screen.getWindow());

    strips.setShowInfo(true);
    shoot("layers-info", screen.getWindow());
    strips.setShowInfo(false);

    // Adding strip 3 to the selection puts two layers with different values into the settings
    // panel.
    strips.setSelected(3, true, Gui::Layers::LayerCtl::EDIT);
    screen.getMainPanel().updateSettingsPanel();
    shoot("layers-mixed-values", screen.getWindow());

    // Solo on layer 0.
    screen.setSolo(0, true);
    shoot("layers-solo-mode", screen.getWindow());

    // The edit selection is cleared before strip 2 is selected on its own.
    strips.setOthersSelected(-1, false, Gui::Layers::LayerCtl::EDIT);
    strips.setSelected(2, true, Gui::Layers::LayerCtl::EDIT);
    screen.getMainPanel().updateSettingsPanel();
    // Arpeggio list index 2, with notification on so the panel reacts as it would to a user.
    screen.getSettingsPanel().getList(IDC_LAYER_ARPEGGIO).setSelectedIndex(2, true);
    TestSupport::pumpMessages();
    // A sequence text is entered before the edit button is pressed, so the editor shows it.
    SetDlgItemTextA(screen.getSettingsPanel().getWindow(), IDC_LAYER_SEQUENCE_EDITOR, "0,4,7,V-20|12");
    Gui::Button& edit = screen.getSettingsPanel().getButton(IDC_LAYER_EDIT);
    SendMessageA(edit.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(edit.getWindow(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    TestSupport::pumpMessages();
    shoot("layers-sequence-editor", screen.getWindow());

    // The note toggle steps through T, T1 and T2.
    Gui::ComboButton& toggle = screen.getSettingsPanel().getToggleButton();
    // Each click moves the toggle one step; the third click brings it back to where it began.
    click(toggle.getWindow());
    shoot("layers-toggle-t1", screen.getSettingsPanel().getWindow());
    click(toggle.getWindow());
    shoot("layers-toggle-t2", screen.getSettingsPanel().getWindow());
    click(toggle.getWindow());

    // A middle click on a strip: the keys of its range marked on the keyboard, whose clicks now set it.
    screen.getMainPanel().selectForRange(3);
    TestSupport::pumpMessages();
    shoot("layers-note-range", gui.getOutputPanel().getWindow());

    const struct
    {
        const char* name;
        int menu;
    } menus[] = {{"layers-menu-122", IDR_LAYER_FUNCTION_MENU},
                 {"layers-menu-125", IDR_LAYER_FUNCTION_INFO_MENU},
                 {"layers-menu-128", IDR_SEQUENCE_FUNCTION_MENU}};
    // Each pass builds its menu and sets up its capture before show(), which returns once the
    // capture has closed the menu.
    for (const auto& entry : menus)
    {
        Gui::PopupMenu menu(gui.getGdiManager(), entry.menu);
        const std::string name = entry.name;
        const GuiTest::DuringModalLoop capture([&name] {
            shootOpenMenu(name);
            GuiTest::closeOpenMenu();
        });
        menu.show(screen.getMainPanel().getWindow(), 100, 100);
    }
}

// The oscillator and zones screens on a fake core: no oscillators, three strips (playing, data- and
// edit-selected), mixed settings, a pitch-bend range, the function menu; three zones, one selected, one an
// octave down.
TEST(OscZonesGallery, TheOscillatorAndZonesScreensInTheirStates)
{
    using Backend::MidiEngine::MidiMessage;
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 900);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.initialize();
    gui.create(host.get());
    gui.showOsc(true);
    TestSupport::pumpMessages();
    Gui::Oscillators::OscPanel& screen = gui.getOscPanel();
    shoot("oscillators-empty", screen.getWindow());

    // Three oscillators sending controllers 74, 75 and 76, with speeds 240, 480 and 720.
    std::vector<Backend::Oscillators::Oscillator> oscillators(3);
    for (int i = 0; i < 3; ++i)
    {
        Backend::Oscillators::Oscillator& oscillator = oscillators[static_cast<size_t>(i)];
        oscillator.id = i;
        oscillator.midiMessage = MidiMessage(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(74 + i), 0, 0);
        oscillator.speed = 240 * (i + 1);
    }
    oscillators[0].playing = true;
    oscillators[1].selected = true;
    // The third oscillator is a pulse with a minimum of 10, so its settings differ from the
    // others.
    oscillators[2].type = OscillatorType(OscillatorType::PULSE);
    oscillators[2].min = 10;
    screen.setOscList(Backend::Oscillators::OscList(oscillators));
    // The value is 96 for the first oscillator and 127 for the second.
    screen.setOscValue(0, 96);
    screen.setOscValue(1, 127);
    Gui::Oscillators::OscCtl& strips = screen.getMainPanel().getStrips();
    // Strip 2 is selected for editing, and the settings panel is updated to show it.
    strips.setSelected(2, true, Gui::Oscillators::OscCtl::EDIT);
    screen.getMainPanel().updateSettingsPanel();
    // Waits until the strips' value timer has stopped, so the picture shows settled values.
    TestSupport::pumpUntil([&] { return !strips.isValueTimerRunning(); });
    shoot("oscillators-three-strips", screen.getWindow());

    // Adding strip 1 gives the settings panel two oscillators with different values.
    strips.setSelected(1, true, Gui::Oscillators::OscCtl::EDIT);
    screen.getMainPanel().updateSettingsPanel();
    shoot("oscillators-mixed-settings", screen.getWindow());

    // Strip 2 is deselected, leaving strip 1.
    strips.setSelected(2, false, Gui::Oscillators::OscCtl::EDIT);
    screen.getMainPanel().updateSettingsPanel();
    Gui::ComboBox& events = screen.getSettingsPanel().getList(IDC_OSC_EVENT);
    events.setSelectedIndex(3, true);  // Pitch Bend
    TestSupport::pumpMessages();
    // 8192 is the centre of the 14-bit pitch-bend range.
    screen.setOscValue(1, 8192);
    TestSupport::pumpUntil([&] { return !strips.isValueTimerRunning(); });
    shoot("oscillators-pitch-bend", screen.getWindow());

    {
        // The block ends the menu and its capture before the zones screen is shown.
        Gui::PopupMenu menu(gui.getGdiManager(), IDR_OSC_FUNCTION_MENU);
        const GuiTest::DuringModalLoop capture([] {
            shootOpenMenu("oscillators-menu-103");
            GuiTest::closeOpenMenu();
        });
        menu.show(screen.getMainPanel().getWindow(), 100, 100);
    }

    gui.showOsc(false);
    gui.showZone(true);
    TestSupport::pumpMessages();
    Backend::Zones::ZoneMap zones;
    const int ranges[3][2] = {{36, 47}, {60, 71}, {72, 95}};
    for (int id = 0; id < 3; ++id)
    {
        // The map's operator[] makes each zone; ranges run 36 to 47, 60 to 71 and 72 to 95.
        Backend::Zones::Zone& zone = zones[static_cast<Backend::Zones::ZoneId>(id)];
        zone.lowestNote = Note(static_cast<unsigned char>(ranges[id][0]));
        zone.highestNote = Note(static_cast<unsigned char>(ranges[id][1]));
    }
    zones[1].selected = true;
    // Zone 2 is an octave down.
    zones[2].transpose = -12;
    Gui::Zones::ZonePanel& zonePanel = gui.getOutputPanel().getZonePanel();
    zonePanel.setZoneMap(zones);
    TestSupport::pumpMessages();
    shoot("zones-three", gui.getOutputPanel().getWindow());
}

// The controls screen on a fake core: every widget type with edit and data marks, the grid lines, 16 rows,
// the settings panel for one control, for mixed values, for an empty cell and for a pitch bend, and the
// function menu.
TEST(ControlsGallery, TheGridItsSettingsAndItsMenu)
{
    using Backend::Controls::Control;
    using Backend::Controls::ControlType;
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 900);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.initialize();
    gui.create(host.get());
    // The system panel is hidden before the controls screen is shown.
    gui.showSystemPanel(false);
    gui.showControl(true);
    Gui::Controls::ControlPanel& screen = gui.getControlPanel();
    Gui::Controls::ControlCtl::ControlCtl& grid = screen.getGrid();
    // Note the order: the arguments are row, column, but Cell takes column first. Each control
    // gets one function that sends controller 7; size defaults to one cell.
    const auto make = [](int row, int column, int type, const std::string& name, int value, int size = 1) {
        Control control;
        control.cell = Cell(column, row);
        control.type = ControlType(type);
        control.name = name;
        control.value = value;
        control.size = size;
        control.functions.emplace_back(
            Backend::MidiEngine::MidiMessage(Backend::MidiEngine::MidiMessage::CONTROLLER_CHANGE, 7, 0, 0),
            -1, static_cast<char>(column), -1);
        return control;
    };
    // A pitch-bend knob centred at 8192 within 0 to 16383, with D1 set to 0.
    Control bend = make(0, 6, ControlType::KNOB, "Bend", 8192);
    bend.max = 16383;
    bend.functions[0].midiEvent.setMessageType(Backend::MidiEngine::MidiMessage::PITCH_BEND);
    bend.functions[0].midiEvent.setD1(0);
    // The map is handed to the GUI the way the backend does it, as a posted payload whose
    // ownership moves into the post; the pump lets it be handled.
    auto map = std::make_unique<Backend::Controls::ControlMap>();
    for (const Control& control :
         {make(0, 0, ControlType::KNOB, "Vol", 100), make(0, 1, ControlType::KNOB, "Pan", 64),
          make(0, 2, ControlType::EDIT, "Prog", 12), make(0, 3, ControlType::LABEL, "Drums", 0),
          make(1, 0, ControlType::HFADER, "Mod", 40, 3), make(0, 4, ControlType::VFADER, "Exp", 90, 3), bend})
        map->setControl(control);
    WindowsLib::postWindowPayload(gui.getWindowHandle(),
                                  Gui::Controls::ControlGuiMessageManager::MSG_SET_CONTROL_MAP, 0,
                                  std::move(map));
    TestSupport::pumpMessages();
    // Cell takes column, row: (1,0) is "Pan" and (0,1) is the "Mod" fader, both data-selected;
    // (8,1) is an empty cell selected for editing.
    grid.setSelected(Cell(1, 0), true, Gui::Controls::ControlCtl::ControlCtl::DATA);
    grid.setSelected(Cell(0, 1), true, Gui::Controls::ControlCtl::ControlCtl::DATA);
    grid.setSelected(Cell(8, 1), true, Gui::Controls::ControlCtl::ControlCtl::EDIT);
    shoot("controls-grid-widgets", screen.getMainPanel().getWindow());
    // A click on the grid button turns the grid lines on for the next picture.
    click(screen.getMainPanel().getButton(IDC_CONTROLS_GRID).getWindow());
    shoot("controls-grid-lines", screen.getMainPanel().getWindow());

    // Turns a row and column into grid client pixels: row 0, column 1 gives (CELL + 17, 4).
    const auto rightClick = [&](int row, int column) {
        SendMessageA(grid.getWindow(), WM_RBUTTONDOWN, MK_RBUTTON,
                     MAKELPARAM(column * Gui::Controls::ControlCtl::ControlCtl::CELL + 17,
                                row * Gui::Controls::ControlCtl::ControlCtl::CELL + 4));
        TestSupport::pumpMessages();
    };
    // The pictures below pair right clicks on the same cell, one before a shot and one after, so
    // that each picture's selection does not carry into the next.
    rightClick(8, 1);
    rightClick(0, 0);
    shoot("controls-settings-one-knob", screen.getWindow());
    // The keyboard state is saved, Ctrl is marked down (high bit set) for a single right click so
    // that it adds to the selection, and the state is then restored.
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
    const struct
    {
        const char* name;
        int row;
        int column;
    } types[] = {{"controls-settings-edit", 0, 2},
                 {"controls-settings-label", 0, 3},
                 {"controls-settings-horizontal-fader", 1, 0},
                 {"controls-settings-vertical-fader", 0, 4}};
    // Each kind gets its own settings picture.
    for (const auto& type : types)
    {
        rightClick(type.row, type.column);
        shoot(type.name, screen.getWindow());
        rightClick(type.row, type.column);
    }

    {
        GuiTest::DuringModalLoop open([] {
            shootOpenMenu("controls-function-menu");
            GuiTest::closeOpenMenu();
        });
        screen.getMainPanel().showFunctionMenu(40, 40);
    }
    // Sixteen more rows, then the height is recomputed so the picture shows all of them.
    for (int row = 0; row < 16; ++row)
        grid.addRow();
    screen.getMainPanel().updateHeight();
    shoot("controls-grid-16-rows", screen.getMainPanel().getWindow());
}
// Satisfies the settings window's listener with a change notice that does nothing.
struct IgnoringSettingsListener final : Gui::FunctionSettingsWindow::FunctionSettingsWindow::Listener
{
    void functionSettingsChanged() override {}
};

// A preset owner with two names that ignores saves, renames and deletes. getPresetList returns its
// own member by reference, so the list lives as long as the object.
struct GalleryPresets final : Gui::Preset::PresetGuiOwner
{
    void savePreset(const std::string&, bool) override {}
    void renamePreset(const std::string&, const std::string&) override {}
    void deletePreset(const std::string&) override {}
    std::vector<PresetInfo>& getPresetList() override { return presets; }
    std::string getPresetFolderName() const override { return "Gallery Presets"; }
    std::vector<PresetInfo> presets{{"Mono Bass", false}, {"Split at C4", false}};
};

// The function settings editor: every dialog, with the layouts that follow the first function's kind and
// the marks of mixed values.
TEST_F(GuiGallery, FunctionSettingsDialogs)
{
    using namespace Backend::FunctionManagement;
    // The skinner and the layer preset owner are set before the window is created. Both refer to
    // objects on this stack frame, which outlive the window.
    gui.skinner = skinner.get();
    GalleryPresets presets;
    gui.presetOwners[FakePelGui::LAYER_PRESETS] = &presets;
    IgnoringSettingsListener listener;
    Gui::FunctionSettingsWindow::FunctionSettingsWindow window(&gui, &listener);
    // The two dialogs are initialised before create.
    window.midiSettingsDialog.initialize();
    window.selectControlSettingsDialog.initialize();
    window.create(GetModuleHandleA(nullptr), host->get(), 560);
    std::vector<std::unique_ptr<Function>> made;
    // made owns every function, so the raw pointers handed to the batches stay valid to the end of
    // the test; no core is passed.
    const auto make = [&](const char* kind) {
        made.emplace_back(FunctionFactory::createByTypeName(kind, nullptr));
        return made.back().get();
    };
    // Edits the batch, handles the resulting messages, then pictures the whole window.
    const auto shootBatch = [&](const char* name, const std::vector<Function*>& batch) {
        window.editFunctions(batch);
        TestSupport::pumpMessages();
        shoot(name, window.getWindow());
    };

    Function* note = make("MidiNoteOn");
    // The dynamic_cast assumes the kind carries these settings; a kind that did not would give a
    // null pointer.
    dynamic_cast<MidiSettingsType*>(note)->setZone(0);
    dynamic_cast<MidiSettingsType*>(note)->setD2(100);
    shootBatch("settings-midi-note", {note});
    Function* other = make("MidiNoteOn");
    dynamic_cast<MidiSettingsType*>(other)->setD2(40);
    // The two note-ons differ in D2 (100 and 40) and in zone, so the dialog shows mixed marks.
    shootBatch("settings-midi-mixed", {note, other});
    shootBatch("settings-midi-pitch-bend", {make("MidiPitchBend")});
    shootBatch("settings-midi-timing-tick", {make("MidiTimingTick")});
    Function* program = make("ChangeProgram");
    dynamic_cast<SelectSettingsType*>(program)->setType(SelectType(SelectType::BY_INDEX, 4));
    shootBatch("settings-select-program", {program});
    shootBatch("settings-select-tempo", {make("ChangeTempo")});
    shootBatch("settings-select-transpose", {make("ChangeLayerTranspose")});
    Function* cell = make("SelectControl");
    dynamic_cast<SelectControlSettingsType*>(cell)->setType(
        SelectControlType(SelectControlType::ONE_CELL, Cell(10, 3)));
    shootBatch("settings-select-control", {cell});
    shootBatch("settings-change-control", {make("ChangeControl")});
    Function* on = make("ShowLayer");
    dynamic_cast<OnOffToggleSettingsType*>(on)->setType(OnOffToggle(OnOffToggle::ON));
    shootBatch("settings-on-off-toggle", {on});
    // One ShowLayer set to on and one left as made give a mixed on/off/toggle.
    shootBatch("settings-on-off-toggle-mixed", {on, make("ShowLayer")});
    shootBatch("settings-change-boolean", {make("ChangeLayerMute")});
    shootBatch("settings-change-note-toggle", {make("ChangeLayerNoteToggle")});
    shootBatch("settings-move-window", {make("MoveWindow")});
    Function* preset = make("LoadLayerPreset");
    // "Split at C4" is one of the owner's presets, so the dialog can show it as chosen.
    dynamic_cast<LoadPresetSettingsType*>(preset)->setPresetName("Split at C4");
    shootBatch("settings-load-preset", {preset});
    // The window is destroyed while the listener and the preset owner still exist.
    DestroyWindow(window.getWindow());
}

// The computer-keyboard screen: nothing selected, one key with its function panels, three keys with mixed
// values (velocity "?", grey GLOBAL KEY and REPEAT), keys of different kinds, SHIFT on, and its function
// menu.
TEST(ComputerInputGallery, TheKeyboardScreenAndItsStates)
{
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 700);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.create(host.get());
    gui.initialize();
    gui.showComputerInput(true);
    TestSupport::pumpMessages();
    Gui::ComputerInput::ComputerInputPanel& screen = gui.getComputerInputPanel();
    Gui::ComputerInput::MainPanel& mainPanel = screen.getMainPanel();
    shoot("computer-input-nothing-selected", screen.getWindow());

    std::vector<Backend::ComputerInput::KeyConfiguration> keys;
    // Four keys, each with a note-on down and a note-off up. S differs in the constructor flag and
    // has velocity 64 instead of 100; only A keeps sending. Together these give the three-key
    // picture its mixed values.
    for (int code : {'A', 'S', 'J', 'K'})
    {
        keys.emplace_back(Key(KeyCode(code)), code != 'S');
        keys.back().setDownFunction(
            Backend::FunctionManagement::FunctionFactory::createByTypeName("MidiNoteOn", &core), 0);
        keys.back().setUpFunction(
            Backend::FunctionManagement::FunctionFactory::createByTypeName("MidiNoteOff", &core), 0);
        dynamic_cast<Backend::FunctionManagement::MidiSettingsType&>(*keys.back().getEntries()[0].down)
            .setD2(static_cast<char>(code == 'S' ? 64 : 100));
        keys.back().getEntries()[0].keepSending = code == 'A';
    }
    // The configurations pass through the backend thread and come back to the GUI, so the test
    // waits for that thread and then handles the GUI's messages.
    screen.postKeyConfigurations(keys, true);
    core.waitForBackendThread();
    TestSupport::pumpMessages();
    const auto settle = [] {
        TestSupport::pumpMessages();
        // The panels fit their settings windows on a posted notice.
        TestSupport::pumpMessages();
    };
    // A right click with its second argument false selects A alone; the later calls pass true to
    // add to the selection.
    mainPanel.selectByRightClick(Key(KeyCode('A')), false, false);
    settle();
    shoot("computer-input-one-key", screen.getWindow());
    mainPanel.selectByRightClick(Key(KeyCode('S')), true, false);
    mainPanel.selectByRightClick(Key(KeyCode('J')), true, false);
    settle();
    shoot("computer-input-three-keys-mixed", screen.getWindow());
    // D has no configuration, so adding it mixes kinds.
    mainPanel.selectByRightClick(Key(KeyCode('D')), true, false);
    settle();
    shoot("computer-input-mixed-kinds", screen.getWindow());
    // Keys typed on the computer's keyboard light on the screen's; Shift held lights with them.
    const HWND root = gui.getWindowHandle();
    // The low word is a repeat count of 1 and the high word the scan code from MapVirtualKeyA, as
    // a real keystroke would give.
    const auto type = [&](UINT message, WPARAM key) {
        SendMessageA(root, message, key,
                     MAKELPARAM(1, MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC)));
    };
    type(WM_KEYDOWN, 'K');
    type(WM_KEYDOWN, 'L');
    settle();
    shoot("computer-input-keys-pressed", screen.getWindow());
    BYTE keyboardState[256] = {};
    GetKeyboardState(keyboardState);
    BYTE shifted[256];
    std::copy(std::begin(keyboardState), std::end(keyboardState), std::begin(shifted));
    // Shift is marked down in the keyboard state while its keystrokes are sent, then the saved
    // state is restored.
    shifted[VK_SHIFT] = 0x80;
    SetKeyboardState(shifted);
    type(WM_KEYDOWN, VK_SHIFT);
    type(WM_KEYDOWN, 'G');
    settle();
    shoot("computer-input-keys-pressed-with-shift", screen.getWindow());
    type(WM_KEYUP, 'G');
    type(WM_KEYUP, VK_SHIFT);
    SetKeyboardState(keyboardState);
    type(WM_KEYUP, 'K');
    type(WM_KEYUP, 'L');
    settle();
    // The SHIFT button is pressed for the next picture.
    mainPanel.getButton(IDC_CI_SHIFT)->buttonDown();
    settle();
    shoot("computer-input-shift-on", screen.getWindow());

    GuiTest::DuringModalLoop open([] {
        shootOpenMenu("computer-input-function-menu");
        GuiTest::closeOpenMenu();
    });
    RECT bounds = {};
    GetWindowRect(mainPanel.getButton(IDC_CI_FUNCTION)->getWindow(), &bounds);
    // The menu opens at the top-right corner of the function button.
    mainPanel.showFunctionMenu(bounds.right, bounds.top);
}

// The joystick screen: the picture with assigned, selected and pressed elements and boxes at several
// positions for each joystick, the axis dialog (one axis, mixed values, a pitch-bend range), the button
// function panels (a MIDI dialog, mixed kinds, grey REPEAT) and the function menu.
TEST(JoystickGallery, TheJoystickScreenAndItsStates)
{
    using Backend::Joystick::AxisConfiguration;
    using Backend::Joystick::AxisFunction;
    using Backend::Joystick::JoyElementId;
    using Backend::Joystick::JoystickButtonConfiguration;
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 900);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.initialize();
    gui.create(host.get());
    gui.showJoystick(true);
    TestSupport::pumpMessages();
    Gui::Joystick::JoystickPanel& screen = gui.getJoystickPanel();
    Gui::Joystick::MainPanel& mainPanel = screen.getMainPanel();
    shoot("joystick-nothing-assigned", screen.getWindow());

    // A negative controller makes a pitch-bend axis with D1 0; any other value makes a controller
    // change on that number. max is the top of the axis's output range.
    const auto axis = [](int joystick, int index, int controller, int max) {
        AxisConfiguration configuration;
        configuration.id = Backend::Joystick::JoyAxisElementId{static_cast<char>(joystick), index};
        AxisFunction function;
        function.midiEvent.setMessageType(controller < 0
                                              ? Backend::MidiEngine::MidiMessage::PITCH_BEND
                                              : Backend::MidiEngine::MidiMessage::CONTROLLER_CHANGE);
        function.midiEvent.setD1(static_cast<char>(controller < 0 ? 0 : controller));
        function.max = max;
        configuration.functions.push_back(function);
        return configuration;
    };
    // Axes 0 to 3 of joystick 0, and axes 0 and 5 of joystick 1.
    screen.postAxisConfigurations({axis(0, 0, 1, 127), axis(0, 1, 2, 100), axis(0, 2, -1, 16383),
                                   axis(0, 3, 10, 127), axis(1, 0, 3, 127), axis(1, 5, 4, 127)},
                                  true);
    std::vector<JoystickButtonConfiguration> buttons;
    // Buttons 0, 1, 4 and 32 of joystick 0 and button 7 of joystick 1, each with a note-on as its
    // down function.
    for (const auto& made : {std::pair<int, int>{0, 0}, {0, 1}, {0, 4}, {0, 32}, {1, 7}})
    {
        buttons.emplace_back(
            Backend::Joystick::JoyButtonElementId{static_cast<char>(made.first), made.second});
        buttons.back().setDownFunction(
            Backend::FunctionManagement::FunctionFactory::createByTypeName("MidiNoteOn", &core), 0);
    }
    // buttons[2] is button 4 of joystick 0, the only one that keeps sending.
    buttons[2].getEntries()[0].keepSending = true;
    screen.postButtonConfigurations(buttons, true);
    core.waitForBackendThread();
    TestSupport::pumpMessages();
    // Each value lies inside the range passed with it.
    screen.showAxisValue(Backend::Joystick::JoyAxisElementId{0, 0}, 100, 0, 127);
    screen.showAxisValue(Backend::Joystick::JoyAxisElementId{0, 1}, 30, 0, 100);
    screen.showAxisValue(Backend::Joystick::JoyAxisElementId{0, 2}, 8192, 0, 16383);
    screen.showAxisValue(Backend::Joystick::JoyAxisElementId{0, 3}, 127, 0, 127);
    screen.showButtonState(Backend::Joystick::JoyButtonElementId{0, 1}, true);
    // Buttons 9 and 33 have no configuration but are still shown pressed.
    screen.showButtonState(Backend::Joystick::JoyButtonElementId{0, 9}, true);
    screen.showButtonState(Backend::Joystick::JoyButtonElementId{0, 33}, true);

    mainPanel.selectByRightClick(JoyElementId::ofAxis(0, 0), false, false);
    shoot("joystick-one-axis", screen.getWindow());
    mainPanel.selectByRightClick(JoyElementId::ofAxis(0, 1), true, false);
    shoot("joystick-axes-mixed", screen.getWindow());
    mainPanel.selectByRightClick(JoyElementId::ofAxis(0, 2), false, false);
    shoot("joystick-pitch-bend-axis", screen.getWindow());
    mainPanel.selectByRightClick(JoyElementId::ofButton(0, 0), false, false);
    shoot("joystick-button-midi", screen.getWindow());
    // Button 2 has no configuration, so adding it mixes kinds.
    mainPanel.selectByRightClick(JoyElementId::ofButton(0, 2), true, false);
    shoot("joystick-buttons-mixed-kinds", screen.getWindow());
    // Button 1 (not repeating) with button 4 (repeating) gives REPEAT its grey mixed state.
    mainPanel.selectByRightClick(JoyElementId::ofButton(0, 1), false, false);
    mainPanel.selectByRightClick(JoyElementId::ofButton(0, 4), true, false);
    shoot("joystick-buttons-grey-repeat", screen.getWindow());

    // Selects the second joystick, with notification on, before its axes are shown.
    mainPanel.getJoystickList().setSelectedIndex(1, true);
    TestSupport::pumpMessages();
    screen.showAxisValue(Backend::Joystick::JoyAxisElementId{1, 0}, 64, 0, 127);
    screen.showAxisValue(Backend::Joystick::JoyAxisElementId{1, 5}, 90, 0, 127);
    mainPanel.selectByRightClick(JoyElementId::ofAxis(0, 5), false, false);
    shoot("joystick-second-joystick", screen.getWindow());

    // The first click switches input off for the picture; the second turns it back on.
    click(mainPanel.getButton(IDC_JOY_INPUT)->getWindow());
    shoot("joystick-input-off", screen.getWindow());
    click(mainPanel.getButton(IDC_JOY_INPUT)->getWindow());

    GuiTest::DuringModalLoop open([] {
        shootOpenMenu("joystick-function-menu");
        GuiTest::closeOpenMenu();
    });
    RECT bounds = {};
    GetWindowRect(mainPanel.getButton(IDC_JOY_FUNCTION)->getWindow(), &bounds);
    mainPanel.showFunctionMenu(bounds.right, bounds.top);
}

// The MIDI-input screen: a cell, a key (its two panels), three cells with mixed values, each translation
// dialog (the select dialog with and without its Type row) and the function menu.
TEST(MidiInputGallery, TheEventScreenItsDialogsAndItsMenu)
{
    using Backend::MidiEngine::MidiMessage;
    using Backend::MidiInput::MidiEvent;
    using Configuration = Backend::MidiInput::MidiEventConfiguration;
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    // Two input ports: the first enabled, the second present but not enabled.
    core.midiInputPorts.resize(2);
    core.midiInputPorts[0].name = "USB Keyboard";
    core.midiInputPorts[0].enabled = true;
    core.midiInputPorts[0].exists = true;
    core.midiInputPorts[1].name = "Old Synth";
    core.midiInputPorts[1].exists = true;
    GuiTest::HostWindow host(900, 900);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.initialize();
    gui.create(host.get());
    gui.showMidiInput(true);
    TestSupport::pumpMessages();
    Gui::MidiInput::MidiInputPanel& screen = gui.getMidiInputPanel();
    Gui::MidiInput::MainPanel& mainPanel = screen.getMainPanel();
    namespace Translations = Backend::MidiInput::TranslationManagement;
    const auto controller = [](int number) {
        return MidiMessage(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(number), 0, 0);
    };
    // A rule for the message on any input and channel (-1, -1). The zone is set only when the
    // translation kind has MIDI settings.
    const auto rule = [&](const MidiMessage& message, const char* kind, int zone) {
        Configuration configuration(MidiEvent(-1, -1, message));
        auto translation = Translations::TranslationFactory::createByTypeName(kind);
        if (auto* midi = dynamic_cast<Translations::MidiSettingsType*>(translation.get()))
            midi->setZone(static_cast<unsigned char>(zone));
        configuration.setTranslation(std::move(translation), 0);
        return configuration;
    };
    // Controllers 1, 2 and 3 with zones 2, 5 and 2, so selecting the three gives mixed values; a
    // note-on and a note-off rule for key 60.
    screen.postConfigurations({rule(controller(1), "MidiControllerChange", 2),
                               rule(controller(2), "MidiControllerChange", 5),
                               rule(controller(3), "MidiControllerChange", 2),
                               rule(MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0), "MidiNoteOn", 255),
                               rule(MidiMessage(MidiMessage::NOTE_OFF, 60, 0, 0), "DoNothing", 255)},
                              true);
    core.waitForBackendThread();
    TestSupport::pumpMessages();
    shoot("midi-input-nothing-selected", screen.getWindow());
    // Controller 7 has no rule: an empty cell is selected.
    mainPanel.selectByClick(controller(7), false, false);
    shoot("midi-input-cell-selected", screen.getWindow());
    mainPanel.selectByClick(MidiMessage(MidiMessage::NOTE_ON, 60, 0, 0), false, false);
    shoot("midi-input-key-selected", screen.getWindow());
    mainPanel.selectByClick(controller(1), false, false);
    mainPanel.selectByClick(controller(2), true, false);
    mainPanel.selectByClick(controller(3), true, false);
    shoot("midi-input-mixed-marks", screen.getWindow());

    const std::pair<const char*, const char*> kinds[] = {
        {"midi-input-dialog-midi", "MidiPitchBend"},
        {"midi-input-dialog-on-off-toggle", "ShowLayer"},
        {"midi-input-dialog-select", "ChangeProgram"},
        {"midi-input-dialog-select-no-type", "ChangeTempo"},
        {"midi-input-dialog-load-preset", "LoadLayerPreset"},
        {"midi-input-dialog-change-boolean", "ChangeLayerMute"},
        {"midi-input-dialog-change-note-toggle", "ChangeLayerNoteToggle"},
        {"midi-input-dialog-select-control", "ChangeControl"},
        {"midi-input-dialog-move-window", "MoveWindowTranslation"},
    };
    for (const auto& kind : kinds)
    {
        // Each pass replaces all configurations with one rule on controller 20 of the given kind.
        screen.postConfigurations({rule(controller(20), kind.second, 255)}, true);
        core.waitForBackendThread();
        TestSupport::pumpMessages();
        // A plain click on the only selected cell deselects it: another cell is chosen first.
        mainPanel.selectByClick(controller(21), false, false);
        mainPanel.selectByClick(controller(20), false, false);
        TestSupport::pumpMessages();
        shoot(kind.first, screen.getSettingsPanel().getWindow());
    }

    // A translation that runs only when the second data byte is at least 64.
    {
        Configuration configuration(MidiEvent(-1, -1, controller(20)));
        auto translation = Translations::TranslationFactory::createByTypeName("MidiControllerChange");
        translation->condition = Backend::MidiInput::TranslationManagement::MidiTranslationCondition(
            Backend::MidiInput::TranslationManagement::MidiTranslationCondition::D2,
            Backend::MidiInput::TranslationManagement::MidiTranslationCondition::GE, 64);
        configuration.setTranslation(std::move(translation), 0);
        screen.postConfigurations({configuration}, true);
    }
    core.waitForBackendThread();
    TestSupport::pumpMessages();
    mainPanel.selectByClick(controller(21), false, false);
    mainPanel.selectByClick(controller(20), false, false);
    TestSupport::pumpMessages();
    shoot("midi-input-condition", screen.getSettingsPanel().getWindow());

    // The chosen input is switched off: its indicator turns red.
    mainPanel.getInputList().setSelectedIndex(2, true);
    TestSupport::pumpMessages();
    shoot("midi-input-input-off", mainPanel.getWindow());
    mainPanel.getInputList().setSelectedIndex(0, true);
    TestSupport::pumpMessages();

    GuiTest::DuringModalLoop open([] {
        shootOpenMenu("midi-input-function-menu");
        GuiTest::closeOpenMenu();
    });
    RECT bounds = {};
    GetWindowRect(mainPanel.getFunctionButton().getWindow(), &bounds);
    mainPanel.showFunctionMenu(bounds.right, bounds.top);
}

// A preset owner holding three presets, the second flagged true, whose edits are ignored.
class DialogGalleryPresets final : public Gui::Preset::PresetGuiOwner
{
  public:
    void savePreset(const std::string&, bool) override {}
    void renamePreset(const std::string&, const std::string&) override {}
    void deletePreset(const std::string&) override {}
    std::vector<PresetInfo>& getPresetList() override { return presets; }
    std::string getPresetFolderName() const override { return "Gallery Presets"; }
    // The core refused a rename: the screen's answer, its box included.
    void refuse(const PresetChangeFailure& failure, HWND window)
    {
        // Passes a refused change to the screen's own handling, which shows its message box.
        takeChangeFailure(presets, failure, window);
    }
    PresetList presets{
        {PresetInfo("Strings", false), PresetInfo("Bass Split", true), PresetInfo("Drums", false)}};
};

void command(HWND dialog, int id)
{
    // A control command with notification code 0 and no control handle, sent so that it is handled
    // before the call returns.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// Shoots the dialog of that caption when it opens, then closes it with the command.
GuiTest::DuringDialog shootDialog(const std::string& title, const std::string& name, int closeCommand)
{
    // Returned by value: the caller keeps the watcher alive while the dialog runs. The callback
    // pictures the whole dialog with no margin, then closes it with the given command.
    return GuiTest::DuringDialog(title, [name, closeCommand](HWND dialog) {
        shoot(name, dialog, 0);
        command(dialog, closeCommand);
    });
}

// The save, busy, preset and setup dialogs on a fake core.
TEST(DialogGallery, EveryDialog)
{
    GuiFakePel core;
    core.currentBank.path = "C:\\users\\me\\Banks\\Live Set.bnk";
    core.currentBank.names = {"Grand Piano", "Warm Pad", "Bass Split", "Drum Kit"};
    core.currentProgram.index = 1;
    core.currentProgram.name = "Warm Pad";
    core.registrySettings.setDefaultBank("C:\\users\\me\\Banks\\Live Set.bnk");
    // Retrospective recording is turned on for the setup picture that shows it.
    core.registrySettings.setRetroRecordEnabled(true);
    core.midiInputPorts.resize(2);
    core.midiInputPorts[0].name = "USB Keyboard";
    core.midiInputPorts[0].enabled = true;
    core.midiInputPorts[0].exists = true;
    core.midiInputPorts[1].name = "MIDI Yoke 1";
    core.midiOutputPorts.resize(2);
    core.midiOutputPorts[0].name = "Pelkora";
    core.midiOutputPorts[0].enabled = true;
    core.midiOutputPorts[0].exists = true;
    core.midiOutputPorts[1].name = "Synth Module";
    core.midiOutputPorts[1].exists = true;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 700);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.create(host.get());
    TestSupport::pumpMessages();

    {
        // The bank-size watcher must exist before the save dialog opens: the save callback presses
        // the bank-size button, whose nested dialog this watcher pictures and cancels before the
        // save dialog is cancelled.
        auto bankSize = shootDialog("Change Bank Size", "dialog-bank-size", IDCANCEL);
        GuiTest::DuringDialog save("Save", [](HWND dialog) {
            shoot("dialog-save", dialog, 0);
            command(dialog, IDC_SAVE_BANK_SIZE);
            command(dialog, IDCANCEL);
        });
        gui.showSaveDialog();
    }
    {
        // With busy dialogs left unanswered, the busy dialog stays open until its picture is
        // taken; the callback then posts COMPLETION to end it. Answers are turned back on
        // afterwards.
        posts.answerBusyDialogs = false;
        GuiTest::DuringDialog busy("", [](HWND dialog) {
            shoot("dialog-busy", dialog, 0);
            PostMessageA(dialog, Gui::Save::SaveToBankDialog::COMPLETION, 0, 0);
        });
        Gui::Save::SaveToBankDialog(posts, "C:\\x.bnk").runDialog(gui.getWindowHandle());
        posts.answerBusyDialogs = true;
    }
    DialogGalleryPresets presets;
    {
        // The add and edit watchers are set up before the preset list opens, so the dialogs that
        // the list's commands open are pictured and cancelled.
        auto add = shootDialog("Add Preset", "dialog-add-preset", IDCANCEL);
        auto edit = shootDialog("Edit Preset Name", "dialog-edit-preset-name", IDCANCEL);
        GuiTest::DuringDialog list("Presets", [](HWND dialog) {
            shoot("dialog-presets", dialog, 0);
            command(dialog, IDC_PRESET_ADD);
            command(dialog, IDOK);
            command(dialog, IDCANCEL);
        });
        Gui::Preset::PresetDialog(presets).run(gui.getWindowHandle());
    }
    {
        auto sequence = shootDialog("Sequence Preset Dialog", "dialog-sequence-presets", IDCANCEL);
        // Opened with "0 4 7" as its text.
        Gui::Preset::SequencePresetDialog(gui, "0 4 7").run(gui.getWindowHandle());
    }
    {
        GuiTest::DuringModalLoop open([] {
            shootOpenMenu("popup-preset-menu");
            GuiTest::closeOpenMenu();
        });
        Gui::Preset::showPresetMenu(gui.getGdiManager(), presets.presets, gui.getWindowHandle(), 40, 40);
    }
    {
        auto entry = shootDialog("Enter Preset Name", "dialog-enter-preset-name", IDCANCEL);
        Gui::EditBoxDialog dialog;
        dialog.caption = "Enter Preset Name";
        dialog.prompt = "Preset Name:";
        dialog.text = "default preset name";
        dialog.run(gui.getWindowHandle());
    }
    {
        // The yes/no box is closed with No.
        auto confirm = shootDialog("Delete Preset", "message-box-question", IDNO);
        Backend::PelUtils::showMessageBox(gui.getWindowHandle(), "Are you sure you want to delete?",
                                          "Delete Preset", MB_YESNO);
    }
    {
        auto error = shootDialog("Error", "message-box-error", IDOK);
        Backend::PelUtils::showMessageBox(gui.getWindowHandle(), "Name cannot be blank", "Error", MB_OK);
    }
    {
        auto notSaved = shootDialog("Not Saved", "message-box-not-saved", IDOK);
        // A NOT_WRITTEN result with no further detail.
        Gui::SaveFailure::report(gui.getWindowHandle(), "The preset \"Strings\" was not saved.",
                                 SaveResult::NOT_WRITTEN, std::string());
    }
    {
        // A save of the recording that reached some ports' files and not the others.
        auto notAll = shootDialog("Not Saved", "message-box-midi-saved-in-part", IDOK);
        Backend::Recorder::RetroSaveReport report;
        // Three ports: one saved, one not written, and one written but with events lost in the
        // buffer.
        report.ports = {{"Pelkora", "C:\\Takes\\take_Pelkora.mid", SaveResult::SAVED},
                        {"Synth", "", SaveResult::NOT_WRITTEN, 0, true},
                        {"Drums", "C:\\Takes\\take_Drums.mid", SaveResult::EVENTS_LOST,
                         Backend::Recorder::RetroSaveReport::LOST_IN_BUFFER}};
        Backend::PelUtils::showMessageBox(
            gui.getWindowHandle(), Gui::Save::SaveMidiDialog::failureText("C:\\Takes\\take.mid", report),
            "Not Saved", MB_OK | MB_ICONERROR);
    }
    {
        // Every file written, one of them lacking what the recorder could not keep up with.
        auto lacking = shootDialog("Not Saved", "message-box-midi-events-lost", IDOK);
        Backend::Recorder::RetroSaveReport report;
        // Every file written, with one port's events lost in the queue.
        report.ports = {{"Pelkora", "C:\\Takes\\take_Pelkora.mid", SaveResult::SAVED},
                        {"Drums", "C:\\Takes\\take_Drums.mid", SaveResult::EVENTS_LOST,
                         Backend::Recorder::RetroSaveReport::LOST_IN_QUEUE}};
        Backend::PelUtils::showMessageBox(
            gui.getWindowHandle(), Gui::Save::SaveMidiDialog::failureText("C:\\Takes\\take.mid", report),
            "Not Saved", MB_OK | MB_ICONERROR);
    }
    {
        auto notRenamed = shootDialog("Not Renamed", "message-box-not-renamed", IDOK);
        // A rename refused because the new name, "Bass Split", is already one of the presets.
        PresetChangeFailure failure;
        failure.rename = true;
        failure.name = "Drums";
        failure.newName = "Bass Split";
        failure.reason = PresetChangeFailure::Reason::NAME_TAKEN;
        presets.refuse(failure, gui.getWindowHandle());
    }
    {
        // The setup sheet's five pages are selected by index and pictured in order, then the sheet
        // is cancelled.
        GuiTest::DuringDialog setup("Pelkora Setup", [](HWND sheet) {
            const char* const names[] = {"setup-general", "setup-retrospective-record", "setup-display",
                                         "setup-midi-inputs", "setup-midi-outputs"};
            for (int page = 0; page < 5; ++page)
            {
                PropSheet_SetCurSel(sheet, nullptr, page);
                shoot(names[page], sheet, 0);
            }
            PropSheet_PressButton(sheet, PSBTN_CANCEL);
        });
        gui.showSetupDialog();
    }
}
// The time-interval control in note and tick units, invalid and disabled.
TEST_F(GuiGallery, TheTimeIntervalControl)
{
    // A listener that ignores every change.
    struct Silent final : Gui::TimeIntervalCtl::Listener
    {
        void intervalChanged(int) override {}
        void intervalTypeChanged(const TimeIntervalType&) override {}
    } listener;
    const Gui::TimeIntervalCtl::Colours colours = {
        &gdi->getBackroundBrush(), &gdi->getUnselectedButtonBrush(), &gdi->getControlBorderBrush(),
        &gdi->getTextBrush(),      &gdi->getUnselectedButtonBrush(), &gdi->getControlBorderBrush(),
        &gdi->getTextBrush()};
    // The two controls differ only in the last flag; the true one is the one the picture names
    // knob-right.
    Gui::TimeIntervalCtl left(gui, *skinner, listener, 40, 30720, colours, false);
    Gui::TimeIntervalCtl right(gui, *skinner, listener, 40, 30720, colours, true);
    left.create(GetModuleHandleA(nullptr), host->get(), 20, 20, 300);
    right.create(GetModuleHandleA(nullptr), host->get(), 20, 60, 301);
    // The left control shows 720 in note units, the right one 100 in ticks.
    left.setInterval(720);
    right.setIntervalType(TimeIntervalType(TimeIntervalType::TICKS));
    right.setInterval(100);
    shoot("time-interval-note", left.getWindow());
    shoot("time-interval-ticks-knob-right", right.getWindow());
    // A click on the value box: the note lengths' menu in note units, an in-place edit in ticks.
    const LPARAM leftValueBox = MAKELPARAM(Gui::TimeIntervalCtl::KNOB_SIZE + 20, 10);
    shootMenuOf("time-interval-menu", [&] {
        SendMessageA(left.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, leftValueBox);
        SendMessageA(left.getWindow(), WM_LBUTTONUP, 0, leftValueBox);
    });
    TestSupport::pumpMessages();
    // On the right control the knob is on the right, so x 20 falls on the value box and starts the
    // in-place edit.
    SendMessageA(right.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    TestSupport::pumpMessages();
    shoot("time-interval-editing", right.getWindow());
    // Escape to the edit child ends the edit before the next state.
    if (const HWND editor = GetWindow(right.getWindow(), GW_CHILD))
        SendMessageA(editor, WM_KEYDOWN, VK_ESCAPE, 0);
    TestSupport::pumpMessages();
    left.setInvalid(true);
    shoot("time-interval-invalid", left.getWindow());
    left.setInvalid(false);
    // The left control is disabled through the skinner.
    Gui::Skinner::enableControl(left, host->get(), 0, false);
    shoot("time-interval-disabled", left.getWindow());
}

// The output screen with sounding keys, a flashing cell and selected keys, and the display with its log.
TEST(GuiScreensGallery, TheOutputScreenAndTheDisplay)
{
    using Backend::MidiEngine::MidiMessage;
    using Backend::MidiEngine::PelMidiMessage;
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 700);
    // The display and the controller screen are on in the screen state before the GUI is created.
    core.screenState.display = true;
    core.screenState.cc = true;
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.create(host.get());
    // Five sounding notes, a controller 7 and a pitch bend are shown on the output screen.
    for (int note : {48, 52, 55, 61, 70})
        gui.displayMidiOutputEvent(
            PelMidiMessage(MidiMessage::NOTE_ON, static_cast<char>(note), 100, 0, -1, -1, -1, -1));
    gui.displayMidiOutputEvent(PelMidiMessage(MidiMessage::CONTROLLER_CHANGE, 7, 100, 0, -1, -1, -1, -1));
    gui.displayMidiOutputEvent(PelMidiMessage(MidiMessage::PITCH_BEND, 0, 64, 0, -1, -1, -1, -1));
    core.displayLog.getMessageManager().postAppendText("Status line of the display\r\n");
    // Waits, for at most 3000 ms, until the display has shown more than 40 entries, handling all
    // messages meanwhile.
    TestSupport::waitUntil([&] { return gui.getDisplayPanel().getShownCount() > 40; }, 3000,
                           TestSupport::Handled::ALL);
    shoot("output-screen-playing", gui.getOutputPanel().getWindow());
    shoot("display-panel", gui.getDisplayPanel().getWindow());
    gui.handleLargeDisplayFontChanged(true);
    shoot("display-panel-large-font", gui.getDisplayPanel().getWindow());
    const HWND displayWindow = gui.getDisplayPanel().getWindow();
    const HWND view = GetDlgItem(displayWindow, IDC_DISPLAY_TEXT);
    // The display's context menu opens at 40, 20 inside the text view.
    shootMenuOf("display-panel-menu", [&] {
        RECT bounds = {};
        GetWindowRect(view, &bounds);
        SendMessageA(view, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(view),
                     MAKELPARAM(bounds.left + 40, bounds.top + 20));
    });
    // The view's bottom edge dragged 60 pixels down.
    RECT viewClient = {};
    GetClientRect(view, &viewClient);
    SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, viewClient.bottom - 5));
    SendMessageA(displayWindow, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, viewClient.bottom + 30));
    SendMessageA(displayWindow, WM_LBUTTONUP, 0, MAKELPARAM(20, viewClient.bottom + 55));
    TestSupport::pumpMessages();
    shoot("display-panel-resized", displayWindow);
    // The highlights of the sounding keys are cleared, keys 60 to 72 are selected, and the
    // controller screen is hidden.
    gui.getMainMusicKeyboardCtl().clearHilight();
    gui.getMainMusicKeyboardCtl().setRangeSelected(60, 72, true);
    gui.showCc(false);
    shoot("output-screen-keyboard-selected-range", gui.getOutputPanel().getWindow());
}

// The system panel with a bank, an output and its switches, and the help panel's hover help and about text.
TEST(GuiRootGallery, TheSystemAndHelpPanels)
{
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    core.currentBank.names = {"Piano Split", "Bass And Pad", "Drums"};
    core.currentProgram.name = "Bass And Pad";
    core.currentProgram.index = 1;
    Backend::MidiEngine::MidiOutputPort port;
    port.index = 1;
    port.name = "Microsoft GS Wavetable Synth";
    port.enabled = true;
    port.exists = true;
    // Two output ports; the second is made the default.
    core.midiOutputPorts = {Backend::MidiEngine::MidiOutputPort(), port};
    core.registrySettings.setDefaultMidiOutput(1);
    core.registrySettings.setMidiThru(true);
    // The global keyboard starts off here and is turned on through the handler below, so the two
    // system pictures differ.
    core.registrySettings.setGlobalKeyboard(false);
    core.screenState.help = true;
    GuiTest::HostWindow host(900, 700);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.initialize();
    gui.create(host.get());
    TestSupport::pumpMessages();
    shoot("system-panel", gui.getSystemPanel().getWindow());
    gui.showDisplay(true);
    gui.handleGlobalKeyboardChanged(true);
    gui.handleMidiThruChanged(false);
    TestSupport::pumpMessages();
    shoot("system-panel-screens-and-keyboard-on", gui.getSystemPanel().getWindow());

    Gui::Help::HelpPanel& help = gui.getHelpPanel();
    shoot("help-panel-empty", help.getWindow());
    // A hit-test message sent to one system item is how this test brings up the help panel's hover
    // help.
    SendMessageA(GetDlgItem(gui.getSystemPanel().getWindow(), IDC_SYSTEM_T), WM_NCHITTEST, 0, 0);
    shoot("help-panel-hover", help.getWindow());
    SendMessageA(help.getAboutButton().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    shoot("help-panel-about", help.getWindow());

    // The program renamed in place.
    const HWND field = GetDlgItem(gui.getSystemPanel().getWindow(), IDC_SYSTEM_PROGRAM_FIELD);
    // Ctrl is held only during the click on the program field, which starts the rename; the state
    // is cleared straight after.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageA(field, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    shoot("system-panel-renaming", gui.getSystemPanel().getWindow());
    // Focus goes back to the GUI before the menus are pictured.
    gui.setFocus();
    TestSupport::pumpMessages();

    auto& system = gui.getSystemPanel();
    shootMenuOf("system-function-menu", [&] { system.showFunctionMenu(40, 40); });
    shootMenuOf("system-program-list", [&] { system.getProgramList().showPopupBelow(); });
    shootMenuOf("system-output-list", [&] { system.getOutputList().showPopupBelow(); });
    shootMenuOf("gm-program-menu", [&] { gui.getGmProgramMenu().show(gui.getWindowHandle(), 10, 10); });
    shootMenuOf("data-value-menu", [&] { gui.getDataMenu().show(gui.getWindowHandle(), 10, 10); });
}

// Faders in data-selected cells (the selected-cell colour around the track), a vertical fader locked to the
// mouse by the middle button and dragged, and the same fader after a left press ended the lock.
TEST(ControlsGallery, FadersDataSelectedLockedAndLetGo)
{
    using Backend::Controls::Control;
    using Backend::Controls::ControlType;
    using Grid = Gui::Controls::ControlCtl::ControlCtl;
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 900);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.initialize();
    gui.create(host.get());
    gui.showSystemPanel(false);
    gui.showControl(true);
    // The lock's synthesized button goes nowhere: the desktop gets no real input.
    const auto previousSender = Gui::Controls::ControlCtl::SyntheticMouse::replaceSender([](DWORD) {});
    Gui::Controls::ControlPanel& screen = gui.getControlPanel();
    Grid& grid = screen.getGrid();
    auto map = std::make_unique<Backend::Controls::ControlMap>();
    // Two vertical faders and one horizontal fader in row 0, each three cells in size.
    for (const auto& [column, type, name, value] : {std::make_tuple(0, ControlType::VFADER, "Exp", 30),
                                                    std::make_tuple(1, ControlType::VFADER, "Vol", 100),
                                                    std::make_tuple(2, ControlType::HFADER, "Mod", 64)})
    {
        Control control;
        control.cell = Cell(column, 0);
        control.type = ControlType(type);
        control.name = name;
        control.value = value;
        control.size = 3;
        control.functions.emplace_back(
            Backend::MidiEngine::MidiMessage(Backend::MidiEngine::MidiMessage::CONTROLLER_CHANGE, 7, 0, 0),
            -1, static_cast<char>(column), -1);
        map->setControl(control);
    }
    WindowsLib::postWindowPayload(gui.getWindowHandle(),
                                  Gui::Controls::ControlGuiMessageManager::MSG_SET_CONTROL_MAP, 0,
                                  std::move(map));
    TestSupport::pumpMessages();
    // Columns 1 and 2 are data-selected, leaving the fader in column 0 unselected.
    grid.setSelected(Cell(1, 0), true, Grid::DATA);
    grid.setSelected(Cell(2, 0), true, Grid::DATA);
    shoot("controls-faders-data-selected", screen.getMainPanel().getWindow());

    const HWND fader = grid.findWidget(Cell(0, 0))->getWindow();
    // A middle press at (10, 60) locks the fader to the mouse; a move to y 30 with no button down
    // then drags it.
    SendMessageA(fader, WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(10, 60));
    SendMessageA(fader, WM_MOUSEMOVE, 0, MAKELPARAM(10, 30));
    shoot("controls-fader-locked-and-dragged", screen.getMainPanel().getWindow());
    // A left press and release end the lock.
    SendMessageA(fader, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 15));
    SendMessageA(fader, WM_LBUTTONUP, 0, MAKELPARAM(10, 15));
    shoot("controls-fader-lock-ended-by-a-left-press", screen.getMainPanel().getWindow());
    Gui::Controls::ControlCtl::SyntheticMouse::replaceSender(previousSender);
}

// The computer keyboard (SHIFT view) while Shift and A are held, after Shift was let go first, and after A
// was let go too: nothing held, nothing lit.
TEST(ComputerInputGallery, KeysHeldAndReleasedAfterShift)
{
    GuiFakePel core;
    FakePelPosts posts;
    const Backend::SequenceManagement::SequencePresetManager sequences;
    GuiTest::HostWindow host(900, 700);
    Gui::PelGui gui(core, posts, core.registrySettings, core.midiInputPorts, core.midiOutputPorts, sequences,
                    false);
    gui.create(host.get());
    gui.initialize();
    gui.showComputerInput(true);
    TestSupport::pumpMessages();
    Gui::ComputerInput::ComputerInputPanel& screen = gui.getComputerInputPanel();
    // The SHIFT view is turned on before any key is sent.
    screen.getMainPanel().getButton(IDC_CI_SHIFT)->buttonDown();
    // The host is brought forward and the GUI focused before the keys are sent, so that the
    // keystrokes reach this GUI.
    TestSupport::bringToFront(host.get());
    gui.setFocus();
    TestSupport::pumpMessages();
    GuiTest::sendKey(VK_SHIFT, false);
    GuiTest::sendKey('A', false);
    shoot("computer-input-shift-and-a-held", screen.getWindow());
    // Shift is released while A is still held, then A itself.
    GuiTest::sendKey(VK_SHIFT, true);
    shoot("computer-input-a-held-after-shift-let-go", screen.getWindow());
    GuiTest::sendKey('A', true);
    shoot("computer-input-keys-after-shift", screen.getWindow());
}
}  // namespace
}  // namespace GuiGallery
