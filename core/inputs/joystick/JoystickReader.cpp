/*
 * Holds the reader that new joystick managers poll: the one installed through setSystemReader, or
 * else a winmm reader.
 */
#include "inputs/joystick/JoystickReader.h"

#include "inputs/joystick/WinmmJoystickReader.h"

#include <atomic>

namespace Backend::Joystick
{
namespace
{
// Atomic, so an install and a read on different threads do not race; null means no reader is
// installed.
std::atomic<JoystickReader*> installedReader{nullptr};
}  // namespace

void JoystickReader::setSystemReader(JoystickReader* reader)
{
    installedReader.store(reader);
}

JoystickReader& JoystickReader::getSystemReader()
{
    // Built on the first call and kept until the program exits.
    static WinmmJoystickReader winmm;
    JoystickReader* reader = installedReader.load();
    return reader != nullptr ? *reader : winmm;
}
}  // namespace Backend::Joystick
