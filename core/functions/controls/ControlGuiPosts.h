#pragma once

#include "base/Cell.h"
#include "base/Win32.h"

#include <vector>

class SelectControlType;

namespace Backend
{
class PelIF;

namespace Controls
{
class Control;
class ControlMap;

// The window messages that tell the controls screen (Gui::Controls::ControlGuiMessageManager) what changed
// on the backend. Each is posted once, and only while the core holds the GUI's window; without a window no
// payload is made. The screen deletes the heap payloads (deletePayload does it for a window that is gone).
class ControlGuiPosts
{
  public:
    // wParam: refreshSettings << 16 | applyInGui; lParam: a heap std::vector<Control>.
    static constexpr UINT MSG_UPDATE_CONTROLS = WM_APP + 1201;
    // lParam: a heap ControlMap.
    static constexpr UINT MSG_SET_CONTROL_MAP = WM_APP + 1202;
    // wParam: the cell's key; lParam: the value.
    static constexpr UINT MSG_SET_CONTROL_VALUE = WM_APP + 1203;
    // wParam: the cell's key; lParam: 1 selected, 0 not.
    static constexpr UINT MSG_DATA_SELECT_CONTROL = WM_APP + 1204;
    // wParam: the SelectControlType kind; lParam: the cell's key (sign-extended). Posted by the SetWidgetFocus
    // function, not by the component.
    static constexpr UINT MSG_SELECT_CONTROL = WM_APP + 1205;
    // The answer to a preset save (PresetFolder::savePreset): wParam the SaveResult; lParam a heap
    // PresetInfo.
    static constexpr UINT MSG_PRESET_SAVED = WM_APP + 1206;

    explicit ControlGuiPosts(PelIF& pelIF)
        : pel(pelIF)
    {
    }

    void postUpdateControls(const std::vector<Control>& controls, bool applyInGui, bool refreshSettings) const;
    void postControlMap(const ControlMap& map) const;
    void postControlValue(const Cell& cell, int value) const;
    void postDataSelectControl(const Cell& cell, bool selected) const;

    // Only to a window: with a null window nothing is posted.
    static void postSelectControl(HWND window, const SelectControlType& which);

    // Frees the heap payload of a message posted here; other messages carry none.
    static void deletePayload(const MSG& msg);

  private:
    PelIF& pel;
};
}  // namespace Controls
}  // namespace Backend
