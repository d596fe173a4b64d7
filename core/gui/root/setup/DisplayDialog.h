#pragma once

#include "gui/root/setup/SetupPage.h"

namespace Backend
{
class PelPostIF;
class RegistrySettings;
}  // namespace Backend

namespace Gui
{
// The Display page (210): what the MIDI display shows and its font.
class DisplayDialog final : public SetupPage
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "DisplayDialog";

    DisplayDialog(const Backend::RegistrySettings& guiSettings, Backend::PelPostIF& backend)
        : settings(guiSettings)
        , posts(backend)
    {
    }

  protected:
    void initialize(HWND hwnd) override;
    bool accept(HWND hwnd) override;
    void post() override;

  private:
    const Backend::RegistrySettings& settings;
    Backend::PelPostIF& posts;
    bool inputEvents = false;
    bool outputEvents = false;
    bool numbers = false;
    bool largeFont = false;
};
}  // namespace Gui
