#pragma once

#include <string>

namespace Backend
{
class PelIF;

namespace MidiEngine
{
class MidiPlayer;
}

// How the host makes the core object.
class PelFactory
{
  public:
    PelFactory() = delete;

    // The caller owns the result and deletes it through PelIF; the player must outlive it.
    static PelIF* createPel(const std::string& productName, MidiEngine::MidiPlayer& player,
                            bool keepRecorderFiles);
};
}  // namespace Backend
