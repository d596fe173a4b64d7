#pragma once

#include "gui/root/setup/SetupPage.h"

#include <string>

namespace Backend
{
class PelPostIF;
class RegistrySettings;
}  // namespace Backend

namespace Gui
{
// The General page (192): default bank, window behaviour, mouse sensitivity, zone clicks. A new default bank
// must be a file that reads as a bank: the core loads it at once, in place of the bank in use.
class GeneralDialog final : public SetupPage
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "GeneralDialog";

    GeneralDialog(const Backend::RegistrySettings& guiSettings, Backend::PelPostIF& backend,
                  bool alwaysOnTopShown, bool metallicBorderShown)
        : settings(guiSettings)
        , posts(backend)
        , showAlwaysOnTop(alwaysOnTopShown)
        , showMetallicBorder(metallicBorderShown)
    {
    }

  protected:
    void initialize(HWND hwnd) override;
    void command(HWND hwnd, WORD id, WORD code) override;
    bool accept(HWND hwnd) override;
    void post() override;

  private:
    const Backend::RegistrySettings& settings;
    Backend::PelPostIF& posts;
    std::string defaultBank;
    bool showAlwaysOnTop;
    bool showMetallicBorder;

    // What OK accepted.
    std::string bank;
    int sensitivity = 1;
    bool dockToBottomEdge = false;
    bool alwaysOnTop = false;
    bool useSkinBorder = false;
    bool clickZoneTranspose = false;
};
}  // namespace Gui
