#pragma once

#include "FrameSkin.h"
#include "TrayIcon.h"
#include "base/FrameMessages.h"
#include "base/MessageBlocks.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <memory>
#include <string>

class PelApp;

namespace Gui
{
class PelGuiIF;
}

// The frame: the host's top-level window around the core's GUI, with its skinned border, window-menu
// entries and tray icon. Runs the message loop of the UI thread.
class PelAppGui
{
  public:
    static const char* const WINDOW_CLASS;
    static const char* const WINDOW_PROPERTY;
    static const char* const PRODUCT_TITLE;

    // Window messages between the GUI and the frame.
    static const UINT MSG_SIZE_CHANGED = FrameMessages::MSG_SIZE_CHANGED;
    static const UINT MSG_DOCK_TO_BOTTOM_EDGE_CHANGED = FrameMessages::MSG_DOCK_TO_BOTTOM_EDGE_CHANGED;
    static const UINT MSG_ALWAYS_ON_TOP_CHANGED = FrameMessages::MSG_ALWAYS_ON_TOP_CHANGED;
    static const UINT MSG_USE_SKIN_BORDER_CHANGED = FrameMessages::MSG_USE_SKIN_BORDER_CHANGED;
    static const UINT MSG_REPAINT_FRAME = FrameMessages::MSG_REPAINT_FRAME;
    static const UINT MSG_UPDATE_TITLE = FrameMessages::MSG_UPDATE_TITLE;
    static const UINT MSG_TRAY_NOTIFY = MessageBlocks::LOCAL + 16;
    static const UINT MSG_MIDI_THRU_CHANGED = FrameMessages::MSG_MIDI_THRU_CHANGED;
    static const UINT MSG_GLOBAL_KEYBOARD_CHANGED = FrameMessages::MSG_GLOBAL_KEYBOARD_CHANGED;
    static const UINT MSG_MOVE_WINDOW = FrameMessages::MSG_MOVE_WINDOW;
    static const UINT MSG_SHOW_WINDOW = MessageBlocks::LOCAL + 22;

    // Window-menu items added to the frame.
    static const UINT ID_DOCK_TO_BOTTOM_EDGE = 101;
    static const UINT ID_SHOW_HIDE_MAIN_SCREEN = 102;
    static const UINT ID_ALWAYS_ON_TOP = 103;

    static const UINT_PTR TIMER_ID = 1;
    static const UINT TIMER_MILLISECONDS = 100;

    // Has the backend build the GUI (a stand-in when the core makes none) and loads the frame's resources.
    explicit PelAppGui(PelApp& application);
    // Deletes the GUI object; the window, when it still exists, no longer reaches this object.
    ~PelAppGui();

    PelAppGui(const PelAppGui&) = delete;
    PelAppGui& operator=(const PelAppGui&) = delete;

    Gui::PelGuiIF& getGui() { return *gui; }
    HWND getWindow() const { return window; }

    // Creates the frame and the GUI's windows, adds the tray icon and runs the message loop until WM_QUIT.
    // The object may be gone when it returns (the session ended).
    void run(HINSTANCE instance, int showCommand);

    // One packed coordinate of MSG_MOVE_WINDOW, and where it puts an edge that now lies at current.
    static int decodeCoordinate(uint32_t packed, int current);
    // The frame's window size around a GUI client area of the given size.
    static SIZE frameSizeFor(int width, int height, bool skinned);

  private:
    struct ButtonZone;

    static LRESULT CALLBACK windowProcStatic(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static void runMessageLoop();
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Messages that only the skinned border handles; false leaves them to the default handling.
    bool handleSkinMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    void createWindow(HINSTANCE instance);
    void addWindowMenuItems();
    void applyAlwaysOnTop(bool onTop);
    bool useSkinBorder();
    bool midiThru();
    bool globalKeyboard();

    void handleSizeChanged(int width, int height);
    void handleUseSkinBorderChanged(bool on);
    void handleUpdateTitle();
    void handleTrayNotify(LPARAM mouseMessage);
    void handleMoveWindow(WPARAM packedX, LPARAM packedY);
    bool handleCommand(WPARAM wParam);
    bool handleSysCommand(WPARAM wParam, LPARAM lParam, LRESULT& result);
    void handleDestroy();
    LRESULT handleEndSession(WPARAM wParam);

    LRESULT handleNcCalcSize(WPARAM wParam, LPARAM lParam);
    void handleSkinSize();
    void updateButtonRegions();
    LRESULT handleNcHitTest(WPARAM wParam, LPARAM lParam);
    void handleNcLeftButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT handleNcRightButtonDown(WPARAM wParam, LPARAM lParam);
    void handleTimer();
    // The timer runs only while a caption button is hot: an idle frame has nothing to check.
    void watchHotButtons();
    // The cursor of a non-client message in client coordinates.
    POINT clientPoint(LPARAM lParam) const;
    void setHot(bool& hot, bool nowHot, const WindowsLib::UniqueGdiObject& region, int helpId);
    void paintFrame(HRGN region);
    void repaintWholeFrame();

    PelApp& app;
    std::unique_ptr<Gui::PelGuiIF> gui;
    HWND window = nullptr;
    std::string title;
    FrameSkin skin;
    WindowsLib::UniqueGdiObject closeRegion;
    WindowsLib::UniqueGdiObject minimizeRegion;
    WindowsLib::UniqueGdiObject systemPanelRegion;
    WindowsLib::UniqueGdiObject dockRegion;
    WindowsLib::UniqueGdiObject menuRegion;
    bool minimizeHot = false;
    bool menuHot = false;
    bool systemPanelHot = false;
    bool dockHot = false;
    bool closeHot = false;
    bool timerRunning = false;
    TrayIcon tray;
    bool firstRightClick = true;
};
