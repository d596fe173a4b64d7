#pragma once

#include <cstddef>
#include <vector>

namespace Backend::MidiEngine
{

// The notes a layer holds, in the order they were pressed; the same note may stand in it more than once.
class NoteStack
{
  public:
    struct Entry
    {
        unsigned char note;
        unsigned char velocity;
    };

    NoteStack();

    void push(unsigned char note, unsigned char velocity) { entries.push_back(Entry{note, velocity}); }
    // Takes out the entry nearest the top with this note. True when that was the top entry, and on an empty
    // stack; false when the note is absent.
    bool remove(unsigned char note);
    bool empty() const { return entries.empty(); }
    size_t size() const { return entries.size(); }
    // Only on a stack that is not empty.
    const Entry& top() const { return entries.back(); }
    // Keeps the memory, so the clock thread does not allocate when notes come again.
    void clear() { entries.clear(); }

  private:
    std::vector<Entry> entries;
};

}  // namespace Backend::MidiEngine
