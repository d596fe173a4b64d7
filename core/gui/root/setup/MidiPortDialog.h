#pragma once

#include "gui/root/setup/SetupPage.h"

#include <string>
#include <vector>

namespace Backend
{
class PelPostIF;
}

namespace Gui
{
class SetupPages;

// A port page: which MIDI inputs (211) or outputs (212) are enabled, ticked in a list. It works on the
// setup pages' copies of the port lists; a loopback port of the drivers that have them may not be enabled
// as input and as output at once.
class MidiPortDialog : public SetupPage
{
  public:
    // Whether a port of this name is one end of a loopback driver.
    static bool isLoopbackName(const std::string& name);

  protected:
    MidiPortDialog(Backend::PelPostIF& backend, SetupPages& owner, bool inputPage)
        : posts(backend)
        , pages(owner)
        , inputs(inputPage)
    {
    }
    ~MidiPortDialog() override = default;

    void initialize(HWND hwnd) override;
    bool canLeave(HWND hwnd) override;
    bool accept(HWND hwnd) override;
    void post() override;

  private:
    HWND list(HWND hwnd) const;
    std::vector<bool> tickedItems(HWND hwnd) const;
    bool loopbackConflict(const std::vector<bool>& ticked) const;

    Backend::PelPostIF& posts;
    SetupPages& pages;
    bool inputs;
    std::vector<bool> accepted;
};

class MidiInputDialog final : public MidiPortDialog
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "MidiInputDialog";

    MidiInputDialog(Backend::PelPostIF& backend, SetupPages& owner)
        : MidiPortDialog(backend, owner, true)
    {
    }
};

class MidiOutputDialog final : public MidiPortDialog
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "MidiOutputDialog";

    MidiOutputDialog(Backend::PelPostIF& backend, SetupPages& owner)
        : MidiPortDialog(backend, owner, false)
    {
    }
};
}  // namespace Gui
