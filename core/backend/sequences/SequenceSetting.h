#pragma once

#include "backend/sequences/Sequence.h"

#include <iosfwd>
#include <string>

class XmlElement;

namespace Backend::SequenceManagement
{
class SequencePresetSteps;

// The step sequence of a layer: the preset it came from (empty for a layer's own sequence), the loaded
// steps and which parts of a step apply. A preset is loaded when the setting is read or built from a
// name, never later.
class SequenceSetting
{
  public:
    // No preset, no steps, note and velocity offsets on, length off.
    SequenceSetting() = default;
    // The "SequenceSetting" element.
    explicit SequenceSetting(const XmlElement& element);
    // A preset chosen by name; "Off" or an empty name gives no sequence. All three flags are on.
    explicit SequenceSetting(const std::string& presetName);

    // Built-in sequence numbers 0..111 of version 2, mapped to presets by name. mode 1 applies
    // velocities only, 2 notes and velocities, any other notes only. drum is set for the drum
    // sequences, doubleTiming for the one that ran at half speed. The preset's steps come from presets.
    static SequenceSetting fromV2PresetIndex(int number, int mode, bool& drum, bool& doubleTiming,
                                             SequencePresetSteps& presets);
    // The preset name of a version-2 number, empty when it has none.
    static std::string v2PresetName(int number);

    const std::string& getPreset() const { return preset; }
    // Names the preset without loading it (the steps came from elsewhere, or an empty name for own steps).
    void setPreset(const std::string& name) { preset = name; }
    Sequence& getSequence() { return sequence; }
    const Sequence& getSequence() const { return sequence; }
    void setSequence(const Sequence& steps) { sequence = steps; }
    bool getUseNote() const { return useNote; }
    void setUseNote(bool on) { useNote = on; }
    bool getUseVelocity() const { return useVelocity; }
    void setUseVelocity(bool on) { useVelocity = on; }
    bool getUseLength() const { return useLength; }
    void setUseLength(bool on) { useLength = on; }

    // No steps.
    bool isEmpty() const { return !sequence.hasSteps(); }

    void writeXml(std::ostream& out, int indent) const;

  private:
    // The preset's steps as presets hold them, without reading its file again.
    SequenceSetting(const std::string& presetName, SequencePresetSteps& presets);

    void loadPreset();

    std::string preset;
    Sequence sequence;
    bool useNote = true;
    bool useVelocity = true;
    bool useLength = false;
};
}  // namespace Backend::SequenceManagement
