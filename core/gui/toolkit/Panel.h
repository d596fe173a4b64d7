#pragma once

#include "base/WindowBase.h"

namespace Gui
{
// A rectangular child window of a screen, a plain container ("QuenbyPanel2008") or a modeless dialog from a
// template, stacked vertically in its parent panel with a 5-pixel gap above every visible panel but the
// first. Showing and hiding a panel moves its later siblings and grows or shrinks every visible ancestor. A
// panel never owns its children.
class Panel : public WindowsLib::WindowBase
{
  public:
    static constexpr int MAX_CHILDREN = 200;
    static constexpr int GAP = 5;
    static constexpr char WINDOW_PROPERTY[] = "PanelPtr";
    static const char* const WINDOW_CLASS;

    Panel(bool withoutGap, int dialogTemplateId, bool withBorder);
    ~Panel() override = default;

    // Shows or hides the panel and lays its relatives out again; the previous visibility.
    virtual bool show(bool visible);
    virtual void createWnd(HINSTANCE instance, HWND parentWindow);

    // Refused at MAX_CHILDREN children and on a dialog panel; creates the child's window (hidden).
    bool add(Panel& child);
    // The content's height changed: the panel takes it and passes the difference up.
    void modifyHeight(int newHeight);
    // Grows the panel until its client area holds every visible child window with margin pixels to spare on
    // the right and below: a template's dialog units follow its font, pixel-sized children do not.
    void growToFitChildren(int margin);
    bool hasVisibleChild() const;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getPanelCount() const { return m_panelCount; }
    int getIndex() const { return indexInParent; }
    Panel* getParent() const { return m_parent; }
    int getTemplateId() const { return templateId; }

  protected:
    void adjustParent(int index, int dy);
    void childHeightChanged(int index, int dy);
    void changeSize(int dy);
    void moveWnd(int dx, int dy);
    void currentFirstToNormal();
    void nextVisibleToFirst(int index);
    int nextVisible(int index) const;
    bool hasVisibleBefore() const;

    HINSTANCE m_instanceHandle = nullptr;
    const bool noGap;
    Panel* m_parent = nullptr;
    Panel* children[MAX_CHILDREN] = {};
    int m_panelCount = 0;

  private:
    static bool isShown(HWND window);
    void updateGaps(bool visible, bool propagate);
    int widestChild() const;
    // What a border adds to the window around the client area (0 x 0 without one).
    SIZE frameSize() const;

    int templateId;
    int indexInParent = -1;
    int width = 0;
    int height = 0;
    bool border;
    bool labelsFitted = false;
};
}  // namespace Gui
