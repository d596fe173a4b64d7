/*
 * Holds the oscillators in a vector whose places double as ids: find, setSelected and
 * updateOscillators index by id directly, and addOscillator and updateOscillators keep each id
 * equal to its place.
 */
#include "backend/oscillators/OscList.h"

#include <algorithm>
#include <utility>

namespace Backend::Oscillators
{

OscList::OscList(std::vector<Oscillator> initialOscillators)
    : oscillators(std::move(initialOscillators))
{
}

IteratorIF<Oscillator>* OscList::createIterator()
{
    return new VectorIterator<Oscillator>(&oscillators);
}

Oscillator* OscList::find(const OscId& id)
{
    // An id equal to size() is one past the end, so it is refused along with negatives.
    if (id < 0 || id >= size())
    {
        return nullptr;
    }
    return &oscillators[static_cast<size_t>(id)];
}

void OscList::writeXml(std::ostream& out, int indent, const std::vector<int>& ids) const
{
    for (size_t place = 0; place < oscillators.size(); ++place)
    {
        // Looping over places rather than over ids writes each oscillator at most once and in list
        // order, even when ids repeat.
        if (ids.empty() || std::find(ids.begin(), ids.end(), static_cast<int>(place)) != ids.end())
        {
            oscillators[place].writeXml(out, indent + 1);
        }
    }
}

void OscList::updateOscillators(const std::vector<Oscillator>& updates)
{
    for (const Oscillator& oscillator : updates)
    {
        if (oscillator.id < 0)
        {
            continue;
        }
        const size_t place = static_cast<size_t>(oscillator.id);
        // Example: with two oscillators and an update of id 4, fillers with ids 2, 3 and 4 are
        // appended, then place 4 is overwritten by the update.
        while (oscillators.size() <= place)
        {
            // Ids stay equal to places, also for the records that only fill the gap.
            Oscillator filler;
            filler.id = size();
            oscillators.push_back(filler);
        }
        oscillators[place] = oscillator;
    }
}

void OscList::setSelected(const std::vector<int>& ids)
{
    for (Oscillator& oscillator : oscillators)
    {
        oscillator.selected = false;
    }
    for (int id : ids)
    {
        if (Oscillator* oscillator = find(id))
        {
            oscillator->selected = true;
        }
    }
}

void OscList::step(MidiEngine::MidiEngineIF& engine, int64_t tick)
{
    for (Oscillator& oscillator : oscillators)
    {
        oscillator.step(engine, tick);
    }
}

void OscList::addOscillator(const Oscillator& oscillator)
{
    oscillators.push_back(oscillator);
    oscillators.back().id = size() - 1;
}

}  // namespace Backend::Oscillators
