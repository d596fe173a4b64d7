#pragma once

#include "backend/display/DisplayListener.h"
#include "base/UniqueHandle.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"

#include <atomic>
#include <string>

namespace Backend
{
class PelPostIF;
namespace Display
{
class DisplayMessageManager;
}
}  // namespace Backend

namespace Gui::Display
{
// The MIDI display: a read-only text view of the display log. The panel is the log thread's listener while
// its window exists and asks it for new text every 100 ms while visible. The bottom edge of the view drags
// the panel's height; a popup menu clears or copies the text.
class DisplayPanel final : public SkinPanel, public Backend::Display::DisplayListener
{
  public:
    static const UINT MSG_START;
    // The view never holds more characters than this.
    static constexpr int TEXT_LIMIT = 30000;
    static constexpr int MIN_HEIGHT = 25;
    // The strip at the bottom of the view that starts a resize drag.
    static constexpr int DRAG_ZONE = 20;
    static constexpr int DRAG_LINE_HEIGHT = 5;
    static constexpr UINT_PTR POLL_TIMER = 0;
    static constexpr UINT POLL_MS = 100;

    DisplayPanel(PelGuiIF& pelGui, Backend::PelPostIF& corePosts,
                 Backend::Display::DisplayMessageManager& logMessages);

    bool show(bool visible) override;
    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void setLargeFont(bool large);
    bool isShowing() const;

    // On the display-log thread.
    void appendText(const char* text) override;
    void setText(const char* text) override;

    // The menu's commands.
    void clearText();
    void copyText();

    HWND getTextView() const { return textView.load(); }
    int getShownCount() const { return shownCount.load(); }
    bool isLargeFont() const { return largeFont; }
    bool isDragging() const { return dragging; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    static LRESULT CALLBACK textViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleTextViewMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    bool inDragZone(HWND view, POINT clientPoint) const;
    void showMenu(LPARAM screenPoint);
    void moveDragLine(int screenY);
    void endDrag(int screenY);
    void cancelDrag();
    void handleSize(int clientHeight);
    void handleDestroy(HWND hwnd);
    // The poll timer runs while the panel's own visible style is set.
    void updatePolling(HWND hwnd);
    // Stops being the log's listener and waits until its thread has taken that in, serving what the
    // thread sends meanwhile; no wait when the thread no longer runs.
    void detachFromLog();
    void postToLog(UINT message, WPARAM wParam, LPARAM lParam);
    // The view's text, at most limit characters.
    static std::string viewText(HWND view, int limit);

    Backend::PelPostIF* posts;
    Backend::Display::DisplayMessageManager* displayMessageManager;
    std::atomic<HWND> textView{nullptr};
    std::atomic<int> shownCount{0};
    PopupMenu menu;
    bool dragging = false;
    int dragLineY = -1;
    bool largeFont = false;
    bool polling = false;
    // Owns the window getWindow() answers. Last, so that it goes first: its destruction detaches the panel
    // from the log while every other member is still there, also when the window outlived the GUI's own
    // destroy.
    WindowsLib::UniqueWindow ownedWindow;
};
}  // namespace Gui::Display
