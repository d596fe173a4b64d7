#pragma once

#include "gui/framework/GuiMessageManager.h"

namespace Backend
{
enum class Setting : int;
}

namespace Gui
{
class PelGuiIF;

// The core's own block of window messages to the GUI root: each number calls its PelGuiIF operation, then
// the heap payload is freed. The numbers and payloads are those of Backend::PelGuiMessages, which the core
// posts with.
class PelGuiMessageManager final : public GuiMessageManager
{
  public:
    PelGuiMessageManager(GuiMessageManagerMaster& owner, PelGuiIF& pelGui);

    bool wantMessage(UINT id) const override;
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;

  private:
    // The panels' show and toggle numbers; false for any other.
    bool handlePanelMessage(UINT id, bool flag);
    // The settings' echoes; false for any other number.
    bool handleValueMessage(UINT id, WPARAM wParam, LPARAM lParam);
    // Into the GUI's copy of the settings, a flag or a number only.
    void storeSetting(Backend::Setting setting, int value);

    PelGuiIF* gui;
};
}  // namespace Gui
