/*
 * Parses a step-sequence text into steps of SequenceNote objects, writes it back as text or as one
 * XML element, and plays the current step for an incoming note. Text goes from the constructors to
 * addSteps, which splits it at ",", then to addStep, which splits each step at "|" and lets each
 * SequenceNote read its own blanks. The position is the shared state: advance moves and wraps it,
 * while playStep only reads it.
 */
#include "backend/sequences/Sequence.h"

#include "backend/protocol/MidiEngineIF.h"
#include "base/CppLib.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <ostream>

namespace Backend::SequenceManagement
{
Sequence::Sequence(const std::string& text)
{
    std::string trimmed = text;
    if (!CppLib::trim(trimmed).empty())
        addSteps(trimmed);
}

Sequence::Sequence(const XmlElement& element)
{
    std::string text = element.getText();
    addSteps(CppLib::trim(text));
}

// At least one step, even from an empty text; a trailing comma adds none.
void Sequence::addSteps(const std::string& text)
{
    size_t at = 0;
    do
    {
        addStep(CppLib::popToken(text, at, ','));
    } while (at < text.size());
}

// Each "|"-separated piece becomes one note even when empty, and an empty piece reads as a rest,
// so "0||7" gives three notes with a rest between.
void Sequence::addStep(const std::string& text)
{
    Step step;
    size_t at = 0;
    do
    {
        step.emplace_back(CppLib::popToken(text, at, '|'));
    } while (at < text.size());
    steps.push_back(std::move(step));
}

void Sequence::advance()
{
    ++position;
    if (position >= getStepCount())
        position = 0;
}

std::string Sequence::toString() const
{
    std::string text;
    for (size_t s = 0; s < steps.size(); ++s)
    {
        if (s > 0)
            text += ',';
        for (size_t n = 0; n < steps[s].size(); ++n)
        {
            if (n > 0)
                text += '|';
            text += steps[s][n].toString();
        }
    }
    return text;
}

void Sequence::writeXml(std::ostream& out, int indent) const
{
    // The text holds digits, blanks, signs and the letters V and L only: nothing to escape.
    out << xmlIndent(indent) << xmlStartTag("Sequence") << toString() << xmlEndTag("Sequence") << std::endl;
}

// Examples: -1 gives 11 and -13 gives 11 again; 128 gives 116, 139 gives 127 and 140 gives 116
// again.
int Sequence::foldNote(int64_t note)
{
    if (note < 0)
        return static_cast<int>(11 - ((-note - 1) % 12));
    if (note > 127)
        return static_cast<int>((note - 128) % 12 + 116);
    return static_cast<int>(note);
}

void Sequence::playStep(Backend::MidiEngine::MidiEngineIF& engine,
                        const Backend::MidiEngine::PelMidiMessage& message, bool useNote,
                        bool useVelocity) const
{
    if (!message.isNote())
        return;
    // A position set outside the steps, or any position when there are no steps, plays nothing.
    if (position < 0 || position >= getStepCount())
        return;

    for (const SequenceNote& note : steps[static_cast<size_t>(position)])
    {
        if (note.isRest())
            continue;
        Backend::MidiEngine::PelMidiMessage copy(message);
        // While the position stays put, a note off gets the same pitch offsets as its note on, so
        // it reaches the same notes.
        if (useNote)
            copy.setD1(static_cast<char>(foldNote(int64_t{message.getD1()} + note.getNote())));
        if (useVelocity)
        {
            // The sum is taken in 64 bits before clamping: a velocity of 100 plus V40 gives 140
            // and plays at 127.
            const int64_t velocity = int64_t{message.getD2()} + note.getVelocity();
            copy.setD2(static_cast<char>(velocity < 0 ? 0 : velocity > 127 ? 127 : velocity));
        }
        engine.playMidiInternal(copy, false);
    }
}
}  // namespace Backend::SequenceManagement
