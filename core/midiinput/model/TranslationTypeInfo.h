#pragma once

#include <string>

namespace Backend::MidiInput::TranslationManagement
{

// One entry of the editor's list of translation kinds.
struct TranslationTypeInfo
{
    std::string displayName;
    std::string typeName;
};

}  // namespace Backend::MidiInput::TranslationManagement
