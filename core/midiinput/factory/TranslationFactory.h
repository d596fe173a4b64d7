#pragma once

#include <memory>
#include <string>

class XmlElement;

namespace Backend
{
class PelIF;

namespace MidiInput::TranslationManagement
{
class Translation;

// Makes translations from file entries, type names and version-2 data, as the kinds' catalogue says; a null
// result means the kind is unknown.
namespace TranslationFactory
{
// A "Translation" entry: its condition and its first element past blank text, read with the core given.
std::unique_ptr<Translation> createFromXml(PelIF* core, const XmlElement& entry);
// The kind's defaults, condition off, no core.
std::unique_ptr<Translation> createByTypeName(const std::string& typeName);
// kind 1 note on, 2 note off, -1 unchanged; a data byte is the fixed amount when its flag is set, else the
// incoming byte plus the amount (relative).
std::unique_ptr<Translation> createNoteTranslation(int kind, int d1Amount, int d2Amount, int d1Fixed,
                                                   int d2Fixed, char zone, char output, int channel);
}  // namespace TranslationFactory

}  // namespace MidiInput::TranslationManagement
}  // namespace Backend
