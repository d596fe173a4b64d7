/*
 * Creates the core's GUI as a PelGui and returns it through its PelGuiIF interface, passing every
 * argument on unchanged; the factory's header only forward-declares the argument types, so code
 * that includes it does not pull in PelGui.h and its panel headers.
 */
#include "gui/root/PelGuiFactory.h"

#include "gui/root/PelGui.h"

namespace Gui
{
PelGuiIF* PelGuiFactory::createPelGui(Backend::PelIF& pel, Backend::PelPostIF& posts,
                                      const Backend::RegistrySettings& settings,
                                      const std::vector<Backend::MidiEngine::MidiInputPort>& inputs,
                                      const std::vector<Backend::MidiEngine::MidiOutputPort>& outputs,
                                      const Backend::SequenceManagement::SequencePresetManager& sequences,
                                      bool vstPlugin)
{
    return new PelGui(pel, posts, settings, inputs, outputs, sequences, vstPlugin);
}
}  // namespace Gui
