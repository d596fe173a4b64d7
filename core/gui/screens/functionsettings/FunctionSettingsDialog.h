#pragma once

#include "functions/model/KindCatalogue.h"

namespace Gui::FunctionSettingsWindow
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

    // The kind of the batch, set when the dialog is chosen; its row gives the controls' help.
    void setKind(const Backend::FunctionManagement::KindRow* kind) { batchKind = kind; }
    const Backend::FunctionManagement::KindRow* getKind() const { return batchKind; }

  protected:
    FunctionSettingsDialog() = default;
    FunctionSettingsDialog(const FunctionSettingsDialog&) = default;
    FunctionSettingsDialog& operator=(const FunctionSettingsDialog&) = default;
    ~FunctionSettingsDialog() = default;

  private:
    const Backend::FunctionManagement::KindRow* batchKind = nullptr;
};

}  // namespace Gui::FunctionSettingsWindow
