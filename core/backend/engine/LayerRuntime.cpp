/*
 * Plays one layer's notes. Incoming notes are filtered by the layer's note, velocity and zone
 * ranges, and toggle and mono handling is applied to them. Each message is then routed to an
 * output and channel, transposed and given its velocity, and handed to the layer's arpeggio or
 * straight to the engine. noteOutputs remembers the output each note started on, so its note-off
 * follows it even when the output changes meanwhile. ServedOutputs lets a non-note message reach
 * each output and channel pair once per list passed in.
 */
#include "backend/engine/LayerRuntime.h"

#include "backend/arpeggios/Arpeggio.h"
#include "backend/engine/MidiEngine.h"
#include "base/PelMidiMessage.h"

#include <algorithm>

namespace Backend::MidiEngine
{
namespace
{
// Degree in the major scale of every semitone above the key; a note outside the scale takes the degree of
// the scale note a semitone above it.
constexpr int DEGREE_OF_SEMITONE[12] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
// Semitone offsets above the key of the seven major-scale degrees.
constexpr int SEMITONE_OF_DEGREE[7] = {0, 2, 4, 5, 7, 9, 11};

int64_t floorDiv(int64_t value, int64_t divisor)
{
    const int64_t quotient = value / divisor;
    // Rounds toward minus infinity: floorDiv(-1, 7) is -1 where plain division gives 0.
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Semitones of scale degree j above the key, for any j.
int64_t scaleSemitones(int64_t degree)
{
    const int64_t octave = floorDiv(degree, 7);
    // Example: degree 9 is octave 1 and index 2, so 12 + 4 = 16; degree -1 is octave -1 and index
    // 6, so -12 + 11 = -1.
    return 12 * octave + SEMITONE_OF_DEGREE[degree - 7 * octave];
}

int foldWide(int64_t note)
{
    if (note < 0)
    {
        // Notes below 0 fold into 0..11 by pitch class: -1 becomes 11.
        return static_cast<int>(((note % 12) + 12) % 12);
    }
    if (note > 127)
    {
        // Notes above 127 fold into 116..127 keeping the pitch class: 128 and 140 both become 116.
        return static_cast<int>(116 + (note - 128) % 12);
    }
    return static_cast<int>(note);
}

PelMidiMessage withNote(const PelMidiMessage& message, MidiMessage::MessageType type, unsigned char note,
                        unsigned char velocity)
{
    // Starts from a copy so every other field of the message stays as it was.
    PelMidiMessage result = message;
    result.setStatus(type);
    result.setD1(static_cast<char>(note));
    result.setD2(static_cast<char>(velocity));
    return result;
}
}  // namespace

int transposeDiatonic(int note, int key, int steps)
{
    if (steps == 0)
    {
        return note;
    }
    // Example in key 0: note 64 is semitone 4, degree 2; two steps up gives degree 4, 7 - 4 = 3
    // semitones, so 67.
    const int semitone = ((note - key) % 12 + 12) % 12;
    const int degree = DEGREE_OF_SEMITONE[semitone];
    return static_cast<int>(note + scaleSemitones(degree + static_cast<int64_t>(steps)) -
                            scaleSemitones(degree));
}

ServedOutputs::ServedOutputs()
{
    pairs.reserve(64);
}

bool ServedOutputs::add(char output, char channel)
{
    // Output in the high byte, channel in the low byte: output 1, channel 2 becomes 0x0102.
    const uint16_t pair =
        static_cast<uint16_t>(static_cast<unsigned char>(output) << 8 | static_cast<unsigned char>(channel));
    if (std::find(pairs.begin(), pairs.end(), pair) != pairs.end())
    {
        // False for a pair already served, which makes playOther skip it.
        return false;
    }
    pairs.push_back(pair);
    return true;
}

LayerRuntime::LayerRuntime(const Layers::Layer& source)
    : layer(source)
{
    noteOutputs.fill(NO_OUTPUT);
}

bool LayerRuntime::zoneMatches(const PelMidiMessage& message) const
{
    // A negative zone on either side matches any zone.
    return layer.zone < 0 || message.getZone() < 0 || layer.zone == message.getZone();
}

bool LayerRuntime::accepts(const PelMidiMessage& message) const
{
    const int note = message.getD1();
    const int velocity = message.getD2();
    // Applied to note-offs too, so an off whose velocity is outside the range is ignored.
    return note >= layer.minNote.getNumber() && note <= layer.maxNote.getNumber() &&
           velocity >= layer.minVelocity && velocity <= layer.maxVelocity && zoneMatches(message);
}

char LayerRuntime::currentOutput(const MidiEngine& engine) const
{
    // -1 means the engine's default output, read on each call, so a changed default applies to the
    // next message.
    return layer.output == -1 ? engine.getDefaultMidiOutput() : layer.output;
}

char LayerRuntime::noteOutput(const MidiEngine& engine, const PelMidiMessage& message)
{
    const char output = currentOutput(engine);
    char& remembered = noteOutputs[static_cast<unsigned char>(message.getD1())];
    if (message.isNoteOn())
    {
        remembered = output;
        return output;
    }
    // A note-off with nothing remembered, such as a second off for the same note, goes to the
    // current output.
    if (message.isNoteOff() && remembered != NO_OUTPUT)
    {
        const char sounding = remembered;
        remembered = NO_OUTPUT;
        return sounding;
    }
    return output;
}

bool LayerRuntime::route(const MidiEngine& engine, char output, PelMidiMessage& message) const
{
    if (!engine.isOutputEnabled(output))
    {
        return false;
    }
    message.setOutput(output);
    if (layer.channel < 0)
    {
        // A negative layer channel keeps the default channel; one above 15 falls back to 0.
        message.setChannel(PelMidiMessage::DEFAULT_CHANNEL);
    }
    else
    {
        message.setChannel(layer.channel <= 15 ? layer.channel : 0);
    }
    return true;
}

void LayerRuntime::noteOn(MidiEngine& engine, const PelMidiMessage& message)
{
    if (!accepts(message))
    {
        return;
    }
    const unsigned char note = static_cast<unsigned char>(message.getD1());
    const unsigned char velocity = static_cast<unsigned char>(message.getD2());
    const int mode = layer.toggle.getMode();
    bool heldBack = false;
    PelMidiMessage previousOff;

    if (mode != NoteToggle::OFF)
    {
        // In TYPE1 a second press of a toggled note only ends it.
        if (noteToggles.test(note) && mode == NoteToggle::TYPE1)
        {
            noteToggles.reset(note);
            send(engine, withNote(message, MidiMessage::NOTE_OFF, note, velocity));
            noteStack.remove(note);
            return;
        }
        // In toggle mode the mono layer drops the previous top note from the stack, unlike the
        // non-toggle branch below.
        if (layer.mono && !noteStack.empty())
        {
            const NoteStack::Entry top = noteStack.top();
            if (top.note <= 127)
            {
                noteToggles.reset(top.note);
                previousOff = withNote(message, MidiMessage::NOTE_OFF, top.note, top.velocity);
                // With an arpeggio the old note's off goes first; without one it is held back
                // until after the new note-on.
                if (hasArpeggio())
                {
                    send(engine, previousOff);
                }
                else
                {
                    heldBack = true;
                }
                noteStack.remove(top.note);
            }
        }
        // Other toggle modes re-strike a toggled note: off here, on again below.
        if (noteToggles.test(note))
        {
            noteToggles.reset(note);
            send(engine, withNote(message, MidiMessage::NOTE_OFF, note, velocity));
        }
        noteToggles.set(note);
    }
    else if (layer.mono && !noteStack.empty())
    {
        // The previous note stays on the stack: it sounds again when this one is released.
        const NoteStack::Entry top = noteStack.top();
        if (top.note <= 127)
        {
            previousOff = withNote(message, MidiMessage::NOTE_OFF, top.note, top.velocity);
            if (hasArpeggio())
            {
                send(engine, previousOff);
            }
            else
            {
                heldBack = true;
            }
        }
    }
    noteStack.push(note, velocity);
    send(engine, message);
    // Without an arpeggio the new note starts before the old one ends, so the output never falls silent.
    if (heldBack)
    {
        send(engine, previousOff);
    }
}

void LayerRuntime::noteOff(MidiEngine& engine, const PelMidiMessage& message)
{
    // A toggled note ends by the next press, the next note of a mono layer or a reset.
    if (layer.toggle.getMode() != NoteToggle::OFF || !accepts(message))
    {
        return;
    }
    const unsigned char note = static_cast<unsigned char>(message.getD1());
    const bool wasTop = noteStack.remove(note);
    if (!layer.mono)
    {
        send(engine, message);
        return;
    }
    if (!wasTop)
    {
        return;  // its note-off went out when the next note came
    }
    // Without an arpeggio the next held note starts before the released one ends, as in noteOn;
    // with one the off goes first.
    const bool holdBack = !hasArpeggio();
    if (!holdBack)
    {
        send(engine, message);
    }
    if (!noteStack.empty() && noteStack.top().note <= 127)
    {
        // The revived note gets the note-off's velocity byte as its note-on velocity.
        send(engine, withNote(message, MidiMessage::NOTE_ON, noteStack.top().note,
                              static_cast<unsigned char>(message.getD2())));
    }
    if (holdBack)
    {
        send(engine, message);
    }
}

void LayerRuntime::playOther(MidiEngine& engine, const PelMidiMessage& message, ServedOutputs& served)
{
    if (!zoneMatches(message))
    {
        return;
    }
    PelMidiMessage routed = message;
    // Dropped when its output is disabled or another layer already served that output and channel,
    // so one controller message reaches each pair once.
    if (!route(engine, currentOutput(engine), routed) || !served.add(routed.getOutput(), routed.getChannel()))
    {
        return;
    }
    // The control update gets the message as received, the output the routed copy.
    engine.postUpdateControl(message);
    engine.playMidiInternal(routed, false);
}

void LayerRuntime::send(MidiEngine& engine, const PelMidiMessage& message)
{
    PelMidiMessage routed = message;
    // noteOutput has already updated the remembered output even when a disabled output stops the
    // message here.
    if (!route(engine, noteOutput(engine, message), routed))
    {
        return;
    }

    const int64_t note = static_cast<unsigned char>(routed.getD1());
    const unsigned char key = layer.key.getNumber();
    const int64_t amount = layer.transpose.getValue();
    int64_t transposed;
    // A key within 0..127 selects diatonic transposition, reading the amount's low byte as signed
    // steps: 254 gives -2.
    if (key <= 127)
    {
        const int steps = static_cast<signed char>(static_cast<unsigned char>(amount & 0xFF));
        transposed = transposeDiatonic(static_cast<int>(note), key, steps);
    }
    else
    {
        // Otherwise the amount is added to the note when relative, or replaces it when absolute.
        transposed = layer.transpose.isRelative() ? note + amount : amount;
    }
    routed.setD1(static_cast<char>(foldWide(transposed)));

    int64_t velocity = layer.velocity.getValue();
    if (layer.velocity.isRelative())
    {
        // Relative velocity adds compress times the incoming velocity to the base: base 10 and
        // compress 1 turn 100 into 110. Absolute velocity ignores the incoming one.
        velocity += static_cast<int64_t>(layer.compress.getValue() * routed.getD2());
    }
    // Clamped to 0..127 after the arithmetic, so large sums give 127.
    routed.setD2(static_cast<char>(std::min<int64_t>(127, std::max<int64_t>(0, velocity))));

    if (ArpeggioManagement::Arpeggio* arpeggio = layer.getArpeggio())
    {
        // The arpeggio takes the routed, transposed note together with the layer's sequence
        // setting.
        arpeggio->processNote(routed, layer.sequenceSetting);
    }
    else
    {
        engine.playMidiInternal(routed, layer.useNoteStack);
    }
}

void LayerRuntime::reset()
{
    if (ArpeggioManagement::Arpeggio* arpeggio = layer.getArpeggio())
    {
        // Only the arpeggio stop may produce output; the toggles, stack and remembered outputs are
        // cleared without sending any note-off from here.
        arpeggio->stop(layer.sequenceSetting);
    }
    noteToggles.reset();
    noteStack.clear();
    noteOutputs.fill(NO_OUTPUT);
}

}  // namespace Backend::MidiEngine
