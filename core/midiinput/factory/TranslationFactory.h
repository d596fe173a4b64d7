#pragma once

#include <string>

class XmlElement;

namespace Backend
{
class PelIF;

namespace MidiInput
{
namespace TranslationManagement
{
class Translation;

// Makes translations from file entries, type names and version-2 data. Every result is owned by the caller;
// a null result means the kind is unknown.
class TranslationFactory
{
  public:
    // A "Translation" entry: its condition and its first element past blank text, read with the core given.
    static Translation* createFromXml(PelIF* core, const XmlElement& entry);
    // The kind's defaults, condition off, no core.
    static Translation* createByTypeName(const std::string& typeName);
    // kind 1 note on, 2 note off, -1 unchanged; a data byte is the fixed amount when its flag is set, else
    // the incoming byte plus the amount (relative).
    static Translation* createNoteTranslation(int kind, int d1Amount, int d2Amount, int d1Fixed, int d2Fixed,
                                              char zone, char output, int channel);
};

}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
