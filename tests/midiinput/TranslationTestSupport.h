#pragma once

#include "base/MidiMessage.h"
#include "base/PelMidiMessage.h"
#include "functions/FunctionTestSupport.h"
#include "midiinput/factory/TranslationFactory.h"
#include "midiinput/model/Translation.h"
#include "midiinput/model/TranslationVisitor.h"

#include <memory>
#include <sstream>
#include <string>

namespace TranslationTest
{
using Backend::MidiInput::TranslationManagement::Translation;
namespace TranslationFactory = Backend::MidiInput::TranslationManagement::TranslationFactory;

// A translation read from its kind element inside a "Translation" entry, acting through the core given.
inline std::unique_ptr<Translation> fromElement(const std::string& element, Backend::PelIF* core)
{
    const FunctionTest::XmlText xml("<Translation>" + element + "</Translation>");
    return TranslationFactory::createFromXml(core, xml.root());
}

// The kind element a translation writes at indent 0, without its line end.
inline std::string elementOf(const Translation& translation)
{
    std::ostringstream out;
    translation.writeXml(out, 0);
    std::string text = out.str();
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// A controller change from input 1 on channel 3, packed (no cell, no tick).
inline Backend::MidiEngine::PelMidiMessage incoming(int d1, int d2)
{
    using Backend::MidiEngine::MidiMessage;
    using Backend::MidiEngine::PelMidiMessage;
    return PelMidiMessage(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(d1), static_cast<char>(d2), 3,
                          PelMidiMessage::DEFAULT_OUTPUT, PelMidiMessage::DEFAULT_ZONE, 1, -1);
}
}  // namespace TranslationTest
