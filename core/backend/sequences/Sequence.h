#pragma once

#include "backend/sequences/SequenceNote.h"
#include "base/PelMidiMessage.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class XmlElement;

namespace Backend::MidiEngine
{
class MidiEngineIF;
}  // namespace Backend::MidiEngine

namespace Backend::SequenceManagement
{
// A step sequence: steps separated by "," in its text, the notes of a step by "|". The arpeggios move
// the position; playing a step leaves it alone.
class Sequence
{
  public:
    using Step = std::vector<SequenceNote>;

    Sequence() = default;
    // An empty or all-blank text gives no steps.
    explicit Sequence(const std::string& text);
    // The element's text; unlike the text constructor an empty element gives one step with one rest.
    explicit Sequence(const XmlElement& element);

    void addStep(const std::string& text);

    const std::vector<Step>& getSteps() const { return steps; }
    int getStepCount() const { return static_cast<int>(steps.size()); }
    bool hasSteps() const { return !steps.empty(); }
    int getPosition() const { return position; }
    void setPosition(int step) { position = step; }
    // On by one, back to 0 after the last step; stays 0 without steps.
    void advance();

    std::string toString() const;
    // One line: the "Sequence" element with the text as its content.
    void writeXml(std::ostream& out, int indent) const;

    // Plays the notes of the current step relative to a note on or note off; anything else plays nothing.
    void playStep(Backend::MidiEngine::MidiEngineIF& engine,
                  const Backend::MidiEngine::PelMidiMessage& message, bool useNote, bool useVelocity) const;

    // Offset results outside 0..127 keep their pitch class: below 0 into 0..11, above 127 into 116..127.
    static int foldNote(int64_t note);

  private:
    void addSteps(const std::string& text);

    std::vector<Step> steps;
    int position = 0;
};
}  // namespace Backend::SequenceManagement
