#pragma once

#include "backend/zones/Zone.h"
#include "base/PelMidiMessage.h"
#include "midiinput/model/MidiTranslationCondition.h"

#include <iosfwd>
#include <memory>
#include <string>

namespace Backend
{
class PelIF;

namespace MidiInput
{
class MidiEvent;

namespace TranslationManagement
{
class TranslationVisitor;

// One rule of a MIDI-input event: a condition on the incoming message and what to do with it. Translations
// run on the backend thread and reach the core only through the interface they were given; each is owned by
// one configuration (copies are clones).
class Translation
{
  public:
    virtual ~Translation() = default;

    virtual std::unique_ptr<Translation> clone() const = 0;
    // The kind's XML element name; the string lives as long as the process.
    virtual const std::string& getTypeName() const = 0;
    // The kind element alone, on lines of its own.
    virtual void writeXml(std::ostream& out, int indent) const = 0;
    virtual void accept(TranslationVisitor& visitor) = 0;
    virtual bool isDefault() const { return false; }
    // Does nothing while no core interface is set.
    virtual void translate(const MidiEngine::PelMidiMessage& input) = 0;
    virtual void setPelIF(PelIF* core) = 0;
    // The zone and notes this translation plays into for the event; the base answers no zone.
    virtual Zones::Zone getTargetZone(const MidiEvent& event) const;
    // The string-table id of the kind's help text.
    virtual int getHelpId() const { return 0; }

    // The "Translation" element with its condition around the kind element.
    void writeEntryXml(std::ostream& out, int indent) const;

    static const std::string& entryName();

    MidiTranslationCondition condition;

  protected:
    Translation() = default;
    Translation(const Translation&) = default;
    Translation& operator=(const Translation&) = default;
};

}  // namespace TranslationManagement
}  // namespace MidiInput
}  // namespace Backend
