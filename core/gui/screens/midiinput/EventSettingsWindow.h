#pragma once

#include "gui/screens/midiinput/TranslationPanel.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/toolkit/SkinWindow.h"

namespace Gui::MidiInput
{
class MidiInputPanel;

// The translation panel of a selected event that is not a note, in a window sized to it.
class EventSettingsWindow final : public SkinWindow
{
  public:
    explicit EventSettingsWindow(MidiInputPanel& owner);
    void create(HINSTANCE instance, HWND parent, Skinner& skinner, int x, int y) override;
    // The panel that holds the translation panels.
    HWND getPanelWindow() const { return innerPanel.getWindow(); }

    TranslationPanel& getEventPanel() { return eventPanel; }

  private:
    SkinPanel innerPanel;
    TranslationPanel eventPanel;
};
}  // namespace Gui::MidiInput
