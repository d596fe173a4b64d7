#pragma once

#include "backend/oscillators/Oscillator.h"
#include "base/ElementCollection.h"
#include "base/VectorIterator.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace Backend
{
namespace MidiEngine
{
class MidiEngineIF;
}

namespace Oscillators
{

using OscId = int;

// The oscillators of a program, in order; the oscillator at place i has the id i. Copied by value across
// threads.
class OscList final : public Component::ElementCollection<OscId, Oscillator>
{
  public:
    OscList() = default;
    explicit OscList(std::vector<Oscillator> initialOscillators);

    IteratorIF<Oscillator>* createIterator() override;
    Oscillator* find(const OscId& id) override;

    // Every oscillator when ids is empty, else the listed ones (each once), in list order, each at indent
    // + 1.
    void writeXml(std::ostream& out, int indent, const std::vector<int>& ids) const;

    // Each oscillator takes the place of its id with every field; the list grows with default oscillators
    // (numbered by their places) where needed. Oscillators with a negative id are skipped.
    void updateOscillators(const std::vector<Oscillator>& updates);
    // Exactly the listed places become selected; ids outside the list are skipped.
    void setSelected(const std::vector<int>& ids);

    // Engine, clock thread: one tick of every oscillator, in list order.
    void step(MidiEngine::MidiEngineIF& engine, int64_t tick);

    // Takes the next id.
    void addOscillator(const Oscillator& oscillator);
    void clear() { oscillators.clear(); }
    int size() const { return static_cast<int>(oscillators.size()); }
    bool empty() const { return oscillators.empty(); }
    const std::vector<Oscillator>& getOscillators() const { return oscillators; }
    std::vector<Oscillator>& getOscillators() { return oscillators; }

  private:
    std::vector<Oscillator> oscillators;
};

}  // namespace Oscillators
}  // namespace Backend
