/*
 * Runs incoming MIDI events through the rules in a MidiEventConfigurationMap and keeps those rules
 * in step with XML sections, presets and edits sent from the screen. Each change of rules first
 * takes a sorted snapshot of the zones, so the zones are rebuilt only when they differ, and the
 * screen is then told. Rules replaced or cleared while an event is being translated go to the
 * retired list instead of being destroyed.
 */
#include "midiinput/manager/MidiInputManager.h"

#include "base/PelIF.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "midiinput/manager/MidiInputGuiMessages.h"
#include "midiinput/model/Translation.h"

#include <algorithm>
#include <ostream>

namespace Backend::MidiInput
{

namespace
{
// The section name used both to load a preset and to word the text for a refused load.
const char* const MIDI_INPUT_SECTION = "MidiInput";

// The zones the rules play into, in an order that does not depend on the hash map.
std::vector<Zones::Zone> sorted(std::vector<Zones::Zone> zones)
{
    // Sorting by id makes the comparison ignore hash order: zones {3, 1} before and {1, 3} after
    // compare equal, so no rebuild follows.
    std::sort(zones.begin(), zones.end(),
              [](const Zones::Zone& a, const Zones::Zone& b) { return a.id < b.id; });
    return zones;
}
}  // namespace

const char* const MidiInputManager::PRESET_FOLDER_NAME = "Midi Input Presets";

MidiInputManager::MidiInputManager(PelIF& core)
    : pel(&core)
    , presets(this, PRESET_FOLDER_NAME)
    , messageManager(core.getMessageManagerMaster(), *this)
{
}

void MidiInputManager::processMidiInputEvent(const MidiEngine::PelMidiMessage& message)
{
    MidiEngine::PelMidiMessage event(message);
    // A note-on with velocity 0 becomes a note-off with velocity 100 before the lookup, so a
    // note-off rule also matches it.
    if (event.isNoteOn() && event.getD2() == 0)
    {
        event.setToNoteOff();
        event.setD2(100);
    }
    MidiEventConfiguration* rule = map.findForMessage(event);
    if (rule == nullptr || rule->getTranslationCount() == 0)
    {
        // Events without a rule, or whose rule has no translations, are played unchanged except
        // for this flag.
        event.setDefaultChannel(true);
        // Through the backend's queue like the translated ones, so that events keep their order.
        pel->postPlayMidi(event);
        return;
    }
    // A counter, not a flag: nested calls keep the retired rules until the outermost call ends and
    // the count is back at 0.
    ++processing;
    // The list is asked for its length at every step: a translation may change it.
    for (size_t i = 0; i < rule->getTranslationCount(); ++i)
    {
        TranslationManagement::Translation* translation = rule->getTranslation(i);
        if (translation != nullptr && translation->condition.holds(event.getMidiMessage()))
            translation->translate(event);
    }
    if (--processing == 0)
        retired.clear();
}

void MidiInputManager::clearRules()
{
    // The running loop holds a rule pointer, so while processing the nodes are moved into retired
    // rather than destroyed.
    if (processing > 0)
        map.extractAll(retired);
    else
        map.clear();
}

void MidiInputManager::storeRule(MidiEventConfiguration configuration)
{
    if (processing > 0)
    {
        // The rule already stored for this event is kept alive before store replaces it; an empty
        // node means there was none.
        auto node = map.extract(configuration.getEvent());
        if (!node.empty())
            retired.push_back(std::move(node));
    }
    map.store(std::move(configuration));
}

void MidiInputManager::readXml(const XmlElement& section)
{
    const std::vector<Zones::Zone> before = sorted(getZones());
    // merge defaults to false, so a section without it replaces every rule; with merge only the
    // events it names are replaced.
    if (!section.getBoolAttribute("merge", false))
        clearRules();
    for (XmlElement child = section.begin(); child != section.end(); child.next())
    {
        // Children with any other tag are skipped.
        if (child.getTagName() == "MidiEvent")
            storeRule(MidiEventConfiguration(child, pel));
    }
    rulesRead(before);
}

void MidiInputManager::clear()
{
    const std::vector<Zones::Zone> before = sorted(getZones());
    clearRules();
    rulesRead(before);
}

void MidiInputManager::refreshZonesIfChanged(const std::vector<Zones::Zone>& before)
{
    if (sorted(getZones()) != before)
        pel->refreshZones();
}

void MidiInputManager::rulesRead(const std::vector<Zones::Zone>& before)
{
    refreshZonesIfChanged(before);
    MidiInputGuiMessages::postMidiEventConfigurationMap(pel->getGuiWindowHandle(), map);
}

void MidiInputManager::loadPreset(const std::string& name)
{
    const PresetFolder::Refusal refused =
        presets.loadSection(name, MIDI_INPUT_SECTION, [this](const XmlElement& root) { readXml(root); });
    // Said where it never stops play: a key or a rule may have asked while playing.
    if (refused != PresetFolder::Refusal::NONE)
        pel->appendDisplayText(presets.refusalText(name, refused, MIDI_INPUT_SECTION));
    MidiInputGuiMessages::postRefresh(pel->getGuiWindowHandle());
}

void MidiInputManager::savePreset(const std::string& name, const std::vector<MidiEvent>& selection)
{
    const auto write = [this, &selection](std::ostream& out) { writeXml(out, 0, selection); };
    presets.savePreset(name, write, pel->getGuiWindowHandle(), MidiInputGuiMessages::MSG_PRESET_SAVED);
}

void MidiInputManager::renamePreset(const std::string& oldName, const std::string& newName)
{
    presets.renamePreset(oldName, newName, pel->getGuiWindowHandle(),
                         MidiInputGuiMessages::MSG_PRESET_NOT_CHANGED);
}

void MidiInputManager::deletePreset(const std::string& name)
{
    presets.deletePreset(name, pel->getGuiWindowHandle(), MidiInputGuiMessages::MSG_PRESET_NOT_CHANGED);
}

void MidiInputManager::writeXml(std::ostream& out, int indent, const std::vector<MidiEvent>& selection) const
{
    const std::string tabs = xmlIndent(indent);
    // merge is true only for a selection: saving two selected events writes merge true, so loading
    // that preset keeps every other rule.
    out << tabs << xmlTagStart("MidiInput") << xmlBoolAttribute("merge", !selection.empty()) << xmlTagClose()
        << std::endl;
    map.writeXml(out, indent, selection);
    out << tabs << xmlEndTag("MidiInput") << std::endl;
}

void MidiInputManager::setConfigurations(const std::vector<MidiEventConfiguration>& configurations, bool echo)
{
    const std::vector<Zones::Zone> before = sorted(getZones());
    for (const MidiEventConfiguration& configuration : configurations)
    {
        MidiEventConfiguration copy(configuration);
        // Each copy is bound to this core before it is stored; the incoming list is left as it was
        // and is what the echo sends back.
        copy.setPelIF(pel);
        storeRule(std::move(copy));
    }
    refreshZonesIfChanged(before);
    if (echo)
        MidiInputGuiMessages::postUpdateEventConfigurations(pel->getGuiWindowHandle(), configurations);
}

}  // namespace Backend::MidiInput
