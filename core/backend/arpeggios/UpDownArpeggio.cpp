/*
 * Steps the up-and-down arpeggio. Each advance moves the current note index by one place and turns
 * at either end, so the turning note sounds once. Without a step sequence it walks the notes
 * alone. With one, it walks (step, note) pairs and moves the sequence position when the note index
 * runs past an end. goingDown carries the direction between calls, and resetWalk clears it.
 */
#include "backend/arpeggios/UpDownArpeggio.h"

#include "backend/sequences/SequenceSetting.h"

namespace Backend::ArpeggioManagement::Arpeggios
{

UpDownArpeggio::UpDownArpeggio()
    : OrderedArpeggio(false)
{
}

UpDownArpeggio::UpDownArpeggio(int beatTicks, int lengthTicks)
    : OrderedArpeggio(false)
{
    beat = beatTicks;
    length = lengthTicks;
}

std::unique_ptr<Arpeggio> UpDownArpeggio::clone() const
{
    return std::unique_ptr<Arpeggio>(new UpDownArpeggio(*this));
}

void UpDownArpeggio::advance(SequenceManagement::SequenceSetting& sequence)
{
    SequenceManagement::Sequence& steps = sequence.getSequence();
    // The walk is chosen on every call, so adding or removing steps during play switches walks at
    // the next advance.
    if (steps.hasSteps())
        advanceWithSteps(steps);
    else
        advanceWithoutSteps();
}

// The notes are in ascending order: one entry up is the next higher note.
void UpDownArpeggio::advanceWithoutSteps()
{
    // Expects at least one held note; with one note (highest 0) current stays 0 and only the
    // direction flips.
    const size_t highest = notes.size() - 1;
    if (!goingDown)
    {
        // Example with three notes: 0, 1, 2, turn, 1, 0, turn, 1, so each end plays once.
        if (current == highest)
        {
            if (current > 0)
                --current;
            goingDown = true;
        }
        else
        {
            ++current;
        }
    }
    else
    {
        if (current == 0)
        {
            if (highest > 0)
                ++current;
            goingDown = false;
        }
        else
        {
            --current;
        }
    }
}

// Walks the pairs (step 0, lowest) ... (step 0, highest), (step 1, lowest) ... (last step, highest) forward
// and back, playing each end once.
void UpDownArpeggio::advanceWithSteps(SequenceManagement::Sequence& steps)
{
    const size_t highest = notes.size() - 1;
    const int count = steps.getStepCount();
    const int position = steps.getPosition();
    if (!goingDown)
    {
        if (current != highest)
        {
            ++current;
        }
        else if (position < count - 1)
        {
            // Moves to the next step's lowest note.
            steps.setPosition(position + 1 >= count ? 0 : position + 1);
            current = 0;
        }
        else
        {
            // With one note per step there is no note to turn back to, so the walk steps the
            // sequence back instead.
            if (highest == 0)
                steps.setPosition(position - 1 < 0 ? count - 1 : position - 1);
            else
                --current;
            goingDown = true;
        }
    }
    else
    {
        if (current != 0)
        {
            --current;
        }
        else if (position != 0)
        {
            // Going down past the lowest note continues at the previous step's highest note.
            steps.setPosition(position - 1);
            current = highest;
        }
        else
        {
            if (highest > 0)
            {
                ++current;
            }
            else
            {
                // With one note, turning at the bottom moves the sequence forward instead of the
                // note index.
                steps.setPosition(position + 1 >= count ? 0 : position + 1);
                current = 0;
            }
            goingDown = false;
        }
    }
}

}  // namespace Backend::ArpeggioManagement::Arpeggios
