#pragma once

#include "backend/oscillators/OscList.h"
#include "backend/protocol/OscGuiMessages.h"
#include "gui/framework/GuiMessageManager.h"

namespace Gui::Oscillators
{
class OscPanel;

// Applies the window messages of the oscillators' block (Backend::Oscillators::OscGuiMessages) to the
// oscillator screen; a list is taken on arrival, so it is freed once whatever happens to it.
class OscGuiMessageManager final : public GuiMessageManager
{
  public:
    // The numbers taken; those without a message are ignored.
    static constexpr UINT FIRST = MessageBlocks::OSCILLATORS;
    static constexpr UINT LAST = FIRST + 9;

    OscGuiMessageManager(GuiMessageManagerMaster& owner, OscPanel& oscPanel);

    bool wantMessage(UINT id) const override { return id >= FIRST && id <= LAST; }
    void handleMessage(UINT id, WPARAM wParam, LPARAM lParam) override;
    void dataSelectOsc(int index, bool selected);

    // Backend thread: a copy of the list for the GUI window (nothing for a null window).
    static void postOscList(HWND gui, const Backend::Oscillators::OscList& list);

  private:
    OscPanel* panel;
};
}  // namespace Gui::Oscillators
