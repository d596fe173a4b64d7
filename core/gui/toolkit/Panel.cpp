/*
 * Lays out a tree of child windows as vertical stacks that grow and shrink as members are shown or
 * hidden. createWnd makes either a modeless dialog from a template or a plain container, and add
 * links a child panel to this one and creates its window hidden. show() is where changes start:
 * updateGaps settles the 5-pixel gaps between visible siblings, then adjustParent hands the height
 * change to the parent. The parent's childHeightChanged moves later siblings and resizes the
 * parent itself, and so on up to the top panel, which resizes the root window. width, height,
 * indexInParent and m_parent are the state every step reads and updates.
 */
#include "gui/toolkit/Panel.h"

#include "base/Cursor.h"
#include "base/Trace.h"
#include "gui/toolkit/TextFit.h"

#include <algorithm>

// Layout faults are only traced (the trace is off by default); the operation goes on.
#define PANEL_ASSERT(condition) traceAssert(__FILE__, __LINE__, __func__, (condition), #condition)

namespace Gui
{
const char* const Panel::WINDOW_CLASS = "QuenbyPanel2008";

Panel::Panel(bool withoutGap, int dialogTemplateId, bool withBorder)
    : noGap(withoutGap)
    , templateId(dialogTemplateId)
    , border(withBorder)
{
}

bool Panel::isShown(HWND window)
{
    return window != nullptr && (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Panel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    // The child count starts again from zero; the old pointers in children are no longer counted.
    m_panelCount = 0;
    m_instanceHandle = instance;
    PANEL_ASSERT(m_instanceHandle != nullptr);
    HWND parent = parentWindow;
    // When no parent window is given, the parent panel's window is used, if there is one.
    if (parent == nullptr)
    {
        PANEL_ASSERT(m_parent != nullptr);
        if (m_parent != nullptr)
            parent = m_parent->getWindow();
    }
    if (templateId != 0)
    {
        PANEL_ASSERT(IsWindow(parent));
        const HWND dialog = createDialog<WINDOW_PROPERTY>(instance, templateId, parent);
        if (dialog == nullptr)
            return;
        ShowWindow(dialog, SW_HIDE);
        // WS_BORDER is set or cleared to match the border flag, whatever the template says.
        // SWP_FRAMECHANGED makes Windows apply the changed style before the window rectangle is
        // read for width and height.
        const LONG_PTR style = GetWindowLongPtrA(dialog, GWL_STYLE);
        SetWindowLongPtrA(dialog, GWL_STYLE,
                          border ? (style | WS_BORDER) : (style & ~static_cast<LONG_PTR>(WS_BORDER)));
        // A template's position is its client area's: a bordered template would start a pixel outside the
        // parent.
        SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        RECT bounds = {};
        GetWindowRect(dialog, &bounds);
        width = bounds.right - bounds.left;
        height = bounds.bottom - bounds.top;
    }
    else
    {
        registerWindowClass<WINDOW_PROPERTY>(instance, WINDOW_CLASS,
                                             WindowsLib::Cursor::getSharedArrow().getHandle(),
                                             reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        // The window is created with no size and without WS_VISIBLE, so the panel starts hidden
        // and empty.
        createWindow(0, WINDOW_CLASS, "", WS_CHILD | (border ? WS_BORDER : 0), 0, 0, 0, 0, parent, nullptr,
                     instance);
        // A bordered container is its frame around its children: the frame is part of its size.
        const SIZE frame = frameSize();
        width = frame.cx;
        height = frame.cy;
        // Without a border the frame is 0 x 0, and the panel keeps its zero size without a
        // SetWindowPos call.
        if (frame.cx > 0 || frame.cy > 0)
            SetWindowPos(getWindow(), nullptr, 0, 0, frame.cx, frame.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PANEL_ASSERT(IsWindow(getWindow()));
}

bool Panel::add(Panel& child)
{
    traceCall(__FILE__, __LINE__, __func__, "IN");
    // A refused child is neither linked nor created. A dialog panel takes no child panels at all.
    if (m_panelCount >= MAX_CHILDREN)
    {
        traceCall(__FILE__, __LINE__, __func__, "OUT1");
        return false;
    }
    if (templateId != 0)
    {
        traceCall(__FILE__, __LINE__, __func__, "OUT2");
        return false;
    }
    PANEL_ASSERT(m_instanceHandle != nullptr);
    PANEL_ASSERT(IsWindow(getWindow()));
    // The child's index is its slot in children. childHeightChanged and the gap code use it to
    // find the siblings after the child.
    children[m_panelCount] = &child;
    child.indexInParent = m_panelCount;
    child.m_parent = this;
    ++m_panelCount;
    child.createWnd(m_instanceHandle, getWindow());
    traceCall(__FILE__, __LINE__, __func__, "OUT");
    return true;
}

bool Panel::show(bool visible)
{
    const HWND window = getWindow();
    // A panel without a window reports false and changes nothing. Asking for the state it already
    // has only returns that state.
    const bool wasVisible = isShown(window);
    if (window == nullptr || wasVisible == visible)
        return wasVisible;
    // Labels are fitted to their texts once the panel's own set-up (placeholders, captions) is done.
    if (visible && templateId != 0 && !labelsFitted)
    {
        TextFit::fitLabels(window);
        labelsFitted = true;
    }
    // previousHeight is taken before updateGaps adds or removes the gap. For example, a 40-pixel
    // dialog panel shown below a visible sibling becomes 45, and its parent grows by 45. Hidden
    // again, previousHeight is 45, so the parent shrinks by 45 while height drops back to 40.
    const int previousHeight = height;
    updateGaps(visible, false);
    ShowWindow(window, visible ? SW_SHOWNORMAL : SW_HIDE);
    adjustParent(indexInParent, visible ? height : -previousHeight);
    return wasVisible;
}

int Panel::widestChild() const
{
    int widest = 0;
    // Hidden children count too, so a panel stays as wide as its widest child whether or not that
    // child is shown.
    for (int i = 0; i < m_panelCount; ++i)
        widest = std::max(widest, children[i]->width);
    return widest;
}

SIZE Panel::frameSize() const
{
    if (!border)
        return SIZE{0, 0};
    // The frame is measured around an empty rectangle with the window's current styles; a
    // one-pixel border comes to 2 x 2.
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrA(getWindow(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(getWindow(), GWL_EXSTYLE)));
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

void Panel::growToFitChildren(int margin)
{
    const HWND window = getWindow();
    if (window == nullptr)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    int right = 0;
    int bottom = 0;
    // Every child window counts here, plain controls as well as panels, but hidden ones are
    // skipped.
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        if ((GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) == 0)
            continue;
        RECT bounds = {};
        GetWindowRect(child, &bounds);
        // The screen rectangle is mapped into this window's client coordinates so it can be
        // compared with the client rectangle.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
        // A window without height (strips before their first row, a settings window with nothing to show)
        // holds no rows yet; its width it keeps.
        if (bounds.right > bounds.left)
            right = std::max(right, static_cast<int>(bounds.right) + margin);
        if (bounds.bottom > bounds.top)
            bottom = std::max(bottom, static_cast<int>(bounds.bottom) + margin);
    }
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    if (right > client.right)
    {
        // The outer width grows by the shortfall: with client right at 200 and a child reaching
        // 210 with margin 4, right is 214 and the width grows by 14.
        width = bounds.right - bounds.left + right - client.right;
        SetWindowPos(window, nullptr, 0, 0, width, bounds.bottom - bounds.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        // The containers above take the new width the next time their height changes.
        if (m_parent != nullptr && isShown(window))
            m_parent->childHeightChanged(indexInParent, 0);
    }
    // The height goes through modifyHeight as a new outer height, so the difference reaches the
    // ancestors the same way a content change does.
    if (bottom > client.bottom)
        modifyHeight(bounds.bottom - bounds.top + bottom - client.bottom);
}

void Panel::adjustParent(int index, int dy)
{
    // A nested panel hands the change to its parent, which moves the siblings after index by dy.
    if (m_parent != nullptr)
    {
        m_parent->childHeightChanged(index, dy);
        return;
    }
    const HWND window = getWindow();
    if (!isShown(window))
        return;
    // The top panel resizes the GUI root window around it.
    const HWND rootWindow = GetParent(window);
    RECT bounds = {};
    GetWindowRect(rootWindow, &bounds);
    // The root window is set to the widest child plus 4 pixels wide, and its height changes by dy.
    const BOOL rval =
        SetWindowPos(rootWindow, nullptr, 0, 0, widestChild() + 4, bounds.bottom - bounds.top + dy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOSENDCHANGING | SWP_DEFERERASE);
    PANEL_ASSERT(rval != FALSE);
}

void Panel::childHeightChanged(int index, int dy)
{
    // Later siblings move whether shown or hidden, so a hidden panel is already in place when it
    // is shown. The change goes on upward only while this panel is visible, and then this panel
    // resizes itself.
    for (int i = index + 1; i < m_panelCount; ++i)
        children[i]->moveWnd(0, dy);
    if (isShown(getWindow()))
        adjustParent(indexInParent, dy);
    changeSize(dy);
}

void Panel::changeSize(int dy)
{
    // The width is recomputed from the widest child instead of being changed by a delta; the
    // tracked height changes by dy, as the window's height does.
    width = widestChild() + frameSize().cx;
    RECT bounds = {};
    GetWindowRect(getWindow(), &bounds);
    const BOOL rval = SetWindowPos(getWindow(), nullptr, 0, 0, width, bounds.bottom - bounds.top + dy,
                                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PANEL_ASSERT(rval != FALSE);
    height += dy;
}

void Panel::modifyHeight(int newHeight)
{
    RECT bounds = {};
    GetWindowRect(getWindow(), &bounds);
    // dy is measured against the window's real height: a 100-pixel window set to 120 gives dy 20.
    // That dy is added to height and passed up only while the panel is shown.
    const int dy = newHeight - (bounds.bottom - bounds.top);
    height += dy;
    const BOOL rval = SetWindowPos(getWindow(), nullptr, 0, 0, bounds.right - bounds.left, newHeight,
                                   SWP_NOMOVE | SWP_NOZORDER);
    PANEL_ASSERT(rval != FALSE);
    if (isShown(getWindow()))
        adjustParent(indexInParent, dy);
}

void Panel::moveWnd(int, int dy)
{
    // Children keep the x they were created at; only the vertical move is applied.
    const HWND window = getWindow();
    RECT bounds = {};
    GetWindowRect(window, &bounds);
    // SetWindowPos places a child in its parent's client coordinates, so the screen rectangle is
    // mapped there first. SWP_NOCOPYBITS makes the moved window repaint instead of reusing its old
    // pixels.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&bounds), 2);
    const BOOL rval = SetWindowPos(window, nullptr, bounds.left, bounds.top + dy, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    PANEL_ASSERT(rval != FALSE);
}

int Panel::nextVisible(int index) const
{
    for (int i = index + 1; i < m_panelCount; ++i)
        if (isShown(children[i]->getWindow()) && children[i]->height > 0)
            return i;
    return -1;
}

bool Panel::hasVisibleBefore() const
{
    if (m_parent == nullptr)
        return false;
    // Only siblings before this one in children are checked; a top panel has no siblings and
    // reports false.
    for (int i = 0; i < m_parent->m_panelCount; ++i)
    {
        const Panel* sibling = m_parent->children[i];
        if (sibling == this)
            return false;
        if (isShown(sibling->getWindow()) && sibling->height > 0)
            return true;
    }
    return false;
}

bool Panel::hasVisibleChild() const
{
    for (int i = 0; i < m_panelCount; ++i)
        if (isShown(children[i]->getWindow()))
            return true;
    return false;
}

void Panel::currentFirstToNormal()
{
    // This runs when a child appears before the current first visible one. That former first
    // child, unless it is noGap, now needs a gap above it: its height grows by GAP, it and every
    // later child move down 5, and this panel and its shown ancestors grow by 5.
    const int first = nextVisible(-1);
    if (first < 0)
        return;
    PANEL_ASSERT(first < m_panelCount);
    if (children[first]->noGap)
        return;
    children[first]->height += GAP;
    for (int i = first; i < m_panelCount; ++i)
        children[i]->moveWnd(0, GAP);
    changeSize(GAP);
    if (isShown(getWindow()))
        adjustParent(indexInParent, GAP);
}

void Panel::nextVisibleToFirst(int index)
{
    // The reverse case: the first visible child at index is being hidden, so the next visible one
    // loses its gap. That child and the later ones move up 5, and this panel and its shown
    // ancestors shrink by 5.
    const int next = nextVisible(index);
    if (next < 0)
        return;
    PANEL_ASSERT(next < m_panelCount);
    if (children[next]->noGap)
        return;
    children[next]->height -= GAP;
    for (int i = next; i < m_panelCount; ++i)
        children[i]->moveWnd(0, -GAP);
    changeSize(-GAP);
    if (isShown(getWindow()))
        adjustParent(indexInParent, -GAP);
}

void Panel::updateGaps(bool visible, bool propagate)
{
    const int step = visible ? GAP : -GAP;
    Panel* p = this;
    // The walk goes up the tree from this panel and stops at the first noGap panel it meets.
    while (!p->noGap)
    {
        // A panel takes part only if it has visible child panels, is a dialog, or was reached from
        // a child below it.
        const bool hasContent = p->nextVisible(-1) >= 0 || p->templateId != 0 || propagate;
        if (hasContent)
        {
            // With a visible sibling before it, the panel carries its own gap, so its height and
            // position change by step. Otherwise it becomes, or stops being, the first visible
            // child, and the parent moves the gap onto or off the former or next first child.
            if (p->hasVisibleBefore())
            {
                p->height += step;
                p->moveWnd(0, step);
                // Levels reached by climbing report their own step upward here, because show()
                // calls adjustParent only for the panel it was called on.
                if (propagate)
                    p->adjustParent(p->indexInParent, step);
            }
            else if (p->m_parent != nullptr)
            {
                if (visible)
                    p->m_parent->currentFirstToNormal();
                else
                    p->m_parent->nextVisibleToFirst(p->indexInParent);
            }
        }
        Panel* parent = p->m_parent;
        if (parent == nullptr || !isShown(parent->getWindow()))
            return;
        // p's own window is not checked: show() calls this before ShowWindow changes p's
        // visibility.
        for (int i = 0; i < parent->m_panelCount; ++i)
            if (i != p->indexInParent && isShown(parent->children[i]->getWindow()))
                return;
        // p was its parent's only visible content: the parent gains or loses its content too.
        p = parent;
        propagate = true;
    }
}
}  // namespace Gui
