#pragma once

namespace Backend::MidiInput::TranslationManagement
{
// The settings type of the kind that does nothing: no settings and no visitor of its own.
class DoNothingSettingsType
{
  protected:
    DoNothingSettingsType() = default;
    DoNothingSettingsType(const DoNothingSettingsType&) = default;
    DoNothingSettingsType& operator=(const DoNothingSettingsType&) = default;
    ~DoNothingSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
