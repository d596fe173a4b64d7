/*
 * Builds the core object on the heap, where Pel's own operator new zeroes every byte before
 * construction.
 */
#include "pel/PelFactory.h"

#include "pel/Pel.h"

namespace Backend
{
PelIF* PelFactory::createPel(const std::string& productName, MidiEngine::MidiPlayer& player,
                             bool keepRecorderFiles)
{
    return new Pel(productName, player, keepRecorderFiles);
}
}  // namespace Backend
