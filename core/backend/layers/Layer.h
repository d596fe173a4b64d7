#pragma once

#include "backend/layers/Fraction.h"
#include "backend/sequences/SequenceSetting.h"
#include "base/Note.h"
#include "base/NoteToggle.h"
#include "base/RelativeFixedValue.h"

#include <iosfwd>
#include <memory>
#include <string>

class XmlElement;

namespace Gui
{
class PelGuiIF;
}

namespace Backend
{
namespace ArpeggioManagement
{
class Arpeggio;
}

namespace Layers
{

// One rule of the output stage: which notes it takes and how it plays them again. A copy owns a clone of
// the arpeggio, so copies handed to other threads share nothing.
class Layer
{
  public:
    Layer();
    // A "Layer" element; absent attributes take the defaults, except that absent notes read as no note.
    Layer(const XmlElement& element, int layerId);
    ~Layer();
    Layer(const Layer& other);
    Layer& operator=(const Layer& other);
    Layer(Layer&& other) noexcept;
    Layer& operator=(Layer&& other) noexcept;

    ArpeggioManagement::Arpeggio* getArpeggio() const { return arpeggio.get(); }
    // The layer takes ownership; null removes the arpeggio.
    void setArpeggio(std::unique_ptr<ArpeggioManagement::Arpeggio> newArpeggio);

    // The "Layer" element; id, selection and solo are not written.
    void writeXml(std::ostream& out, int indent) const;
    // The one-line text of the layers screen; the GUI names the output.
    std::string getSummary(Gui::PelGuiIF& gui) const;

    // A layer line of a version-2 file: whitespace-separated tokens, each clamped into its range; reading
    // stops at the first token that is no number, and what follows keeps its start value. The steps of a
    // sequence preset come from presets.
    static Layer importV2(const std::string& line, int layerId,
                          SequenceManagement::SequencePresetSteps& presets);

    // Any velocity range other than 0..127.
    bool hasVelocityRange() const { return minVelocity != 0 || maxVelocity != 127; }

    // The place in its list (0 = first).
    int id = -1;
    bool selected = false;
    bool mute = false;
    bool mono = false;
    bool solo = false;
    // A note-off is held back while another note-on of the same note still sounds on the layer's output.
    bool useNoteStack = true;
    Note minNote{0};
    Note maxNote{127};
    char minVelocity = 0;
    char maxVelocity = 127;
    // -1: every zone.
    char zone = -1;
    // -1: the engine's default output.
    char output = -1;
    // Below 0 marks the played message as using the default channel.
    char channel = 0;
    // With a key: steps of the key's major scale; without: semitones (relative) or the note (fixed).
    RelativeFixedValue transpose{true, 0};
    // Bit 7 set (255): chromatic transposition.
    Note key{Note::NONE};
    RelativeFixedValue velocity{true, 0};
    Fraction compress;
    NoteToggle toggle;
    SequenceManagement::SequenceSetting sequenceSetting;

  private:
    std::unique_ptr<ArpeggioManagement::Arpeggio> arpeggio;
};

}  // namespace Layers
}  // namespace Backend
