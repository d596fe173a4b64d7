/*
 * Stores velocities in an open-addressed hash table with linear probing and no deletion. Its size
 * starts at 1024 and only doubles, so it stays a power of two and the index can be taken with a
 * mask.
 */
#include "backend/engine/NoteVelocityMap.h"

namespace Backend::MidiEngine
{
namespace
{
constexpr size_t INITIAL_SLOTS = 1024;

// The product wraps modulo 2^32, and the shift drops the low 8 bits before findSlot masks the rest
// down to the table size.
size_t hashKey(uint32_t key)
{
    // Fibonacci hashing spreads the packed bytes over the table.
    return static_cast<size_t>((key * 2654435769u) >> 8);
}
}  // namespace

NoteVelocityMap::NoteVelocityMap()
    : slots(INITIAL_SLOTS, Slot{0, 0, false})
{
}

uint32_t NoteVelocityMap::makeKey(char input, char channel, char zone, char note)
{
    // Each char goes through unsigned char so a negative byte cannot spread sign bits into the
    // other bytes; input 1, channel 2, zone 3, note 60 gives 0x3C030201.
    return static_cast<uint32_t>(static_cast<unsigned char>(input)) |
           static_cast<uint32_t>(static_cast<unsigned char>(channel)) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(zone)) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(note)) << 24;
}

size_t NoteVelocityMap::findSlot(uint32_t key) const
{
    const size_t mask = slots.size() - 1;
    size_t index = hashKey(key) & mask;
    // Stops at the slot holding the key or at the first free one; entries are never removed, so no
    // chain is ever broken by a gap.
    while (slots[index].used && slots[index].key != key)
    {
        index = (index + 1) & mask;
    }
    return index;
}

void NoteVelocityMap::set(uint32_t key, unsigned char velocity)
{
    size_t index = findSlot(key);
    if (!slots[index].used)
    {
        // Kept at most half full, so probing stays short and always ends at a free slot.
        if ((count + 1) * 2 > slots.size())
        {
            grow();
            // The slot found before growing indexes the old size, so it is looked up again.
            index = findSlot(key);
        }
        slots[index].used = true;
        slots[index].key = key;
        ++count;
    }
    slots[index].velocity = velocity;
}

bool NoteVelocityMap::get(uint32_t key, unsigned char& velocity) const
{
    const Slot& slot = slots[findSlot(key)];
    if (!slot.used)
    {
        return false;
    }
    velocity = slot.velocity;
    return true;
}

void NoteVelocityMap::clear()
{
    if (count == 0)
    {
        return;
    }
    for (Slot& slot : slots)
    {
        // Only the flags are reset; stale keys and velocities stay but are ignored.
        slot.used = false;
    }
    count = 0;
}

void NoteVelocityMap::grow()
{
    // Doubling keeps the size a power of two; count is rebuilt while the used slots are
    // reinserted.
    std::vector<Slot> old(slots.size() * 2, Slot{0, 0, false});
    old.swap(slots);
    count = 0;
    for (const Slot& slot : old)
    {
        if (slot.used)
        {
            Slot& target = slots[findSlot(slot.key)];
            target = slot;
            ++count;
        }
    }
}

}  // namespace Backend::MidiEngine
