#pragma once

namespace Gui
{
class PelGuiIF;

namespace MidiInput::TranslationSettingsWindow
{
// What the translation editor asks of the screen that shows it: the GUI, and the post of the selected events'
// configurations after an edit. The MIDI-input screen implements it; the editor sits below that screen.
class TranslationSettingsOwner
{
  public:
    virtual PelGuiIF& getGui() = 0;
    virtual void postSelectedConfigurations(bool echo) = 0;

  protected:
    TranslationSettingsOwner() = default;
    TranslationSettingsOwner(const TranslationSettingsOwner&) = default;
    TranslationSettingsOwner& operator=(const TranslationSettingsOwner&) = default;
    ~TranslationSettingsOwner() = default;
};
}  // namespace MidiInput::TranslationSettingsWindow
}  // namespace Gui
