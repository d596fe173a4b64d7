#pragma once

#include "backend/zones/Zone.h"
#include "midiinput/model/MidiEvent.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class XmlElement;

namespace Backend
{
class PelIF;

namespace MidiInput
{
namespace TranslationManagement
{
class Translation;
}

// One MIDI-input rule: its event and the translations applied in order. It owns its translations; an entry
// may be empty (a kind that was not known), which keeps the others at their positions.
class MidiEventConfiguration
{
  public:
    using TranslationPtr = std::unique_ptr<TranslationManagement::Translation>;

    MidiEventConfiguration();
    explicit MidiEventConfiguration(const MidiEvent& midiEvent);
    // A "MidiEvent" element; its translations get the core given.
    MidiEventConfiguration(const XmlElement& element, PelIF* core);
    MidiEventConfiguration(const MidiEventConfiguration& other);
    MidiEventConfiguration& operator=(const MidiEventConfiguration& other);
    MidiEventConfiguration(MidiEventConfiguration&&) noexcept;
    MidiEventConfiguration& operator=(MidiEventConfiguration&&) noexcept;
    ~MidiEventConfiguration();

    // Input -1, channel -1, the empty message and no translations: what the screen shows for an event
    // without a rule.
    static const MidiEventConfiguration& emptyConfiguration();

    const MidiEvent& getEvent() const { return event; }
    const std::vector<TranslationPtr>& getTranslations() const { return translations; }
    size_t getTranslationCount() const { return translations.size(); }
    TranslationManagement::Translation* getTranslation(size_t index) const;

    void writeXml(std::ostream& out, int indent) const;
    // Equivalent to having no rule: nothing, one default translation, or a default one then DoNothing.
    bool isDefault() const;
    std::string getTranslationTypeName(int index) const;
    // Appends at the end, replaces inside the list, and otherwise drops the translation.
    void setTranslation(TranslationPtr translation, int index);
    void setPelIF(PelIF* core);
    void addZones(std::vector<Zones::Zone>& zones) const;
    // One version-2 event line with its translation line, if any; nextLine gets the first line past them.
    void importV2(std::istream& in, const std::string& eLine, std::string& nextLine, int input, int channel);

  private:
    void copyTranslations(const MidiEventConfiguration& other);

    MidiEvent event;
    std::vector<TranslationPtr> translations;
};

}  // namespace MidiInput
}  // namespace Backend
