#pragma once

namespace Gui
{
namespace FunctionSettingsWindow
{
// A settings dialog as its window sees it. Dialogs are members of their window, never deleted through this.
class FunctionSettingsDialog
{
  public:
    // Empties the batch; the window and its controls stay as they are.
    virtual void clearBatch() = 0;
    virtual void show(bool visible) = 0;
    // Shows the first function's values and marks the mixed ones; nothing for an empty batch.
    virtual void showBatch() = 0;
    // Pixels; 0 for a dialog without window.
    virtual int getHeight() const = 0;

  protected:
    FunctionSettingsDialog() = default;
    FunctionSettingsDialog(const FunctionSettingsDialog&) = default;
    FunctionSettingsDialog& operator=(const FunctionSettingsDialog&) = default;
    ~FunctionSettingsDialog() = default;
};

}  // namespace FunctionSettingsWindow
}  // namespace Gui
