#pragma once

#include <vector>

namespace Backend
{
class PelIF;
class PelPostIF;
class RegistrySettings;
namespace MidiEngine
{
struct MidiInputPort;
struct MidiOutputPort;
}  // namespace MidiEngine
namespace SequenceManagement
{
class SequencePresetManager;
}
}  // namespace Backend

namespace Gui
{
class PelGuiIF;

// Builds the core's GUI, on the backend thread; the caller owns the result and deletes it on the UI thread.
// The core passes its own message manager as the posts the GUI makes to the backend thread.
class PelGuiFactory
{
  public:
    static PelGuiIF* createPelGui(Backend::PelIF& pel, Backend::PelPostIF& posts,
                                  const Backend::RegistrySettings& settings,
                                  const std::vector<Backend::MidiEngine::MidiInputPort>& inputs,
                                  const std::vector<Backend::MidiEngine::MidiOutputPort>& outputs,
                                  const Backend::SequenceManagement::SequencePresetManager& sequences,
                                  bool vstPlugin);
};
}  // namespace Gui
