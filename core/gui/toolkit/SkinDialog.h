#pragma once

#include "base/WindowBase.h"

namespace Gui
{
class Skinner;

// A skinned modeless child dialog from a template of the core library.
class SkinDialog : public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "SkinDialog";

    explicit SkinDialog(int dialogTemplateId);
    ~SkinDialog() override = default;

    // Nothing for a template id of 0 or less; otherwise the dialog, shown at (x, y) and skinned.
    virtual void create(HWND parent, Skinner& skinner, int x, int y);

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    int templateId;
};
}  // namespace Gui
