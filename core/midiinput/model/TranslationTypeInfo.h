#pragma once

#include <string>

namespace Backend
{
namespace MidiInput
{
namespace TranslationManagement
{

// One entry of the editor's list of translation kinds.
struct TranslationTypeInfo
{
    std::string displayName;
    std::string typeName;
};

}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
