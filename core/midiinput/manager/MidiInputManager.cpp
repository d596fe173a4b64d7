#include "midiinput/manager/MidiInputManager.h"

#include "base/PelIF.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "midiinput/model/Translation.h"

#include <ostream>

namespace Backend
{
namespace MidiInput
{

MidiInputManager::MidiInputManager(PelIF& core)
    : pel(&core)
{
}

void MidiInputManager::processMidiInputEvent(const MidiEngine::PelMidiMessage& message)
{
    MidiEngine::PelMidiMessage event(message);
    if (event.isNoteOn() && event.getD2() == 0)
    {
        event.setToNoteOff();
        event.setD2(100);
    }
    MidiEventConfiguration* rule = map.findForMessage(event);
    if (rule == nullptr || rule->getTranslationCount() == 0)
    {
        event.setDefaultChannel(true);
        pel->playMidi(event);
        return;
    }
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
    if (processing > 0)
        map.extractAll(retired);
    else
        map.clear();
}

void MidiInputManager::storeRule(MidiEventConfiguration configuration)
{
    if (processing > 0)
    {
        auto node = map.extract(configuration.getEvent());
        if (!node.empty())
            retired.push_back(std::move(node));
    }
    map.store(std::move(configuration));
}

void MidiInputManager::readXml(const XmlElement& section)
{
    if (!section.getBoolAttribute("merge", false))
        clearRules();
    for (XmlElement child = section.begin(); child != section.end(); child.next())
    {
        if (child.getTagName() == "MidiEvent")
            storeRule(MidiEventConfiguration(child, pel));
    }
}

void MidiInputManager::writeXml(std::ostream& out, int indent, const std::vector<MidiEvent>& selection) const
{
    const std::string tabs(static_cast<size_t>(indent > 0 ? indent : 0), '\t');
    out << tabs << xmlTagStart("MidiInput") << xmlBoolAttribute("merge", !selection.empty()) << xmlTagClose()
        << std::endl;
    map.writeXml(out, indent, selection);
    out << tabs << xmlEndTag("MidiInput") << std::endl;
}

void MidiInputManager::setConfigurations(const std::vector<MidiEventConfiguration>& configurations)
{
    for (const MidiEventConfiguration& configuration : configurations)
    {
        MidiEventConfiguration copy(configuration);
        copy.setPelIF(pel);
        storeRule(std::move(copy));
    }
}

}  // namespace MidiInput
}  // namespace Backend
