#pragma once

#include "gui/toolkit/CcCtl.h"
#include "gui/toolkit/SkinPanel.h"

namespace Backend
{
class PelPostIF;
namespace MidiEngine
{
class PelMidiMessage;
}
}  // namespace Backend

namespace Gui::Output
{
// The output screen's controller grid: a click plays the cell's message, every played message that is not
// a note flashes its cell.
class CcPanel final : public SkinPanel
{
  public:
    // Ticks of the grid's 20 ms timer that a played message's cell flashes.
    static constexpr int FLASH_TICKS = 7;

    CcPanel(Backend::PelPostIF& corePosts, PelGuiIF& pelGui);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void flashEvent(const Backend::MidiEngine::PelMidiMessage& message);
    bool isShowing() const;

    CcCtl& getCcCtl() { return ccCtl; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void cellClicked(WPARAM packedMessage);
    // The value the user picks for a kind with data bytes: from the modifier keys or a menu; -1 for none.
    int chooseValue(const Backend::MidiEngine::PelMidiMessage& message);

    Backend::PelPostIF* posts;
    CcCtl ccCtl;
};
}  // namespace Gui::Output
