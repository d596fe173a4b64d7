#pragma once

namespace Backend::MidiInput::TranslationManagement
{
// The root of the translations' settings types that share their accessors with the functions' ones; it adds
// nothing, as each kind's visitors come from the kind itself.
class TranslationSettingsType
{
  protected:
    TranslationSettingsType() = default;
    TranslationSettingsType(const TranslationSettingsType&) = default;
    TranslationSettingsType& operator=(const TranslationSettingsType&) = default;
    ~TranslationSettingsType() = default;
};

}  // namespace Backend::MidiInput::TranslationManagement
