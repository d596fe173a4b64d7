/*
 * Moves the window from a MIDI event. Each coordinate setting is evaluated against the event's
 * message, and data-byte modes are rescaled onto the virtual screen's width or height. The result
 * goes to the core's moveWindow. The x and y settings round-trip through XML under the attribute
 * names x and y.
 */
#include "midiinput/panels/MoveWindowTranslation.h"

#include "base/NoteLengths.h"
#include "base/PelIF.h"
#include "base/Win32.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

namespace Backend::MidiInput::TranslationManagement::Translations
{

namespace
{
// A coordinate taken from a data byte spans the screen: 0 the left or top edge, 127 the far edge. Other
// values are pixels, a position or a move.
RelativeFixedValue coordinate(const MidiTranslationValue& setting, const MidiEngine::MidiMessage& message,
                              int extent)
{
    RelativeFixedValue result = setting.evaluate(message);
    // The direct and the relative data-byte modes are scaled the same way, from the evaluated
    // value onto 0..extent. Every other mode returns the evaluated value unchanged.
    switch (setting.getMode())
    {
    case MidiTranslationValue::USE_D1:
    case MidiTranslationValue::USE_D2:
    case MidiTranslationValue::D1_RELATIVE:
    case MidiTranslationValue::D2_RELATIVE:
        return RelativeFixedValue(false, scaleValue(0, 127, result.getValue(), 0, extent));
    default:
        return result;
    }
}
}  // namespace

// No core is attached until setPelIF is called, so until then translate does nothing.
MoveWindowTranslation::MoveWindowTranslation()
    : TranslationKind(nullptr)
{
}

MoveWindowTranslation::MoveWindowTranslation(PelIF* core, const XmlElement& element)
    : TranslationKind(core)
    , x(element.getAttribute("x"))
    , y(element.getAttribute("y"))
{
}

void MoveWindowTranslation::writeXml(std::ostream& out, int indent) const
{
    // The attribute names match the ones the element constructor reads, so written output loads
    // back.
    writeKindElement(out, indent, xmlItemAttribute("x", x) + xmlItemAttribute("y", y));
}

void MoveWindowTranslation::translate(const MidiEngine::PelMidiMessage& input)
{
    if (pel == nullptr)
        return;
    const MidiEngine::MidiMessage message = input.getMidiMessage();
    // Width scales x and height scales y. The virtual screen metrics span all monitors, not only
    // the primary one.
    pel->moveWindow(coordinate(x, message, GetSystemMetrics(SM_CXVIRTUALSCREEN)),
                    coordinate(y, message, GetSystemMetrics(SM_CYVIRTUALSCREEN)));
}

}  // namespace Backend::MidiInput::TranslationManagement::Translations
