#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Backend::MidiEngine
{

// The velocity of the last Note On per (input, channel, zone, note). Open addressing in a table that only
// grows, so looking up and storing known keys never allocates on the clock thread.
class NoteVelocityMap
{
  public:
    NoteVelocityMap();

    static uint32_t makeKey(char input, char channel, char zone, char note);

    void set(uint32_t key, unsigned char velocity);
    // False when the key has no entry.
    bool get(uint32_t key, unsigned char& velocity) const;
    // Keeps the table's memory.
    void clear();
    size_t size() const { return count; }

  private:
    struct Slot
    {
        uint32_t key;
        unsigned char velocity;
        bool used;
    };

    size_t findSlot(uint32_t key) const;
    void grow();

    std::vector<Slot> slots;
    size_t count = 0;
};

}  // namespace Backend::MidiEngine
