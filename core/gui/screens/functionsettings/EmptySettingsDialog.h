#pragma once

#include "gui/screens/functionsettings/FunctionSettingsDialog.h"

namespace Gui::FunctionSettingsWindow
{
// The dialog of a settings type without settings: it has no window and no height, but choosing it still hides
// the dialog shown before.
class EmptySettingsDialog : public FunctionSettingsDialog
{
  public:
    void clearBatch() override {}
    void show(bool) override {}
    void showBatch() override {}
    int getHeight() const override { return 0; }

  protected:
    EmptySettingsDialog() = default;
    ~EmptySettingsDialog() = default;
};

// For NoFunction.
class NoFunctionSettingsDialog final : public EmptySettingsDialog
{
};

// For the kinds that only act (reset, menus, the save dialog).
class ActionSettingsDialog final : public EmptySettingsDialog
{
};

}  // namespace Gui::FunctionSettingsWindow
