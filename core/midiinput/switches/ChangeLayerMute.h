/*
 * Declares the mute switch with its help id and the static name and type-info functions; its
 * constructors are inherited from ChangeBooleanTranslation.
 */
#pragma once

#include "midiinput/model/TranslationTypeInfo.h"
#include "midiinput/switches/ChangeBooleanTranslation.h"

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{
namespace Translations
{

// Change layer's mute setting.
class ChangeLayerMute final : public ChangeBooleanTranslation<ChangeLayerMute>
{
  public:
    static constexpr int HELP_ID = 5392;

    using ChangeBooleanTranslation::ChangeBooleanTranslation;

    // Returns the same string object on every call, so callers may keep the reference.
    static const std::string& typeName();
    static TranslationTypeInfo getTypeInfo();

    void translate(const MidiEngine::PelMidiMessage& input) override;
};

}  // namespace Translations
}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
