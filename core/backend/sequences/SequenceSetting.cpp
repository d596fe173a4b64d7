/*
 * Builds a layer's sequence setting from a program element, a preset name or a version-2 sequence
 * number, and writes it back as a SequenceSetting element. Preset steps come either straight from
 * the preset file or from a shared SequencePresetSteps cache. Version-2 numbers are first turned
 * into preset names through a fixed name table and block offsets. A setting with a preset writes
 * only the name, so its steps are read from the folder again when the program is next loaded.
 */
#include "backend/sequences/SequenceSetting.h"

#include "backend/sequences/SequencePresetSteps.h"
#include "base/CppLib.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <ostream>

namespace Backend::SequenceManagement
{
namespace
{
// The built-in sequences of version 2 as the presets of the sequence folder name them: numbers 1 to 44,
// 50 to 72 and 73 to 94 (the last ones play at half speed).
const char* const V2_PRESET_NAMES[] = {
    "001 - Oct 1 Up",
    "002 - Oct 2 Up",
    "003 - Oct 3 Up",
    "004 - Oct 1 Down",
    "005 - Oct 2 Down",
    "006 - Oct 3 Down",
    "007 - Oct 2 Up-Down",
    "008 - Oct 3 Up-Down",
    "009 - Oct 2 Down-Up",
    "010 - Oct 3 Down-Up",
    "011 - 5th Up",
    "012 - 5th Down",
    "013 - 5th Oct Up",
    "014 - 5th Oct Down",
    "015 - 5th Oct 5th Up",
    "016 - 5th Oct 5th Down",
    "017 - 5th Oct Up-Down",
    "018 - 5th Oct Down-Up",
    "019 - 5th Oct 5th Up-Down",
    "020 - 5th Oct 5th Down-Up",
    "021 - m2 Up",
    "022 - m2 Down",
    "023 - Seq 0",
    "024 - Seq 1",
    "025 - Seq 2",
    "026 - Seq 3",
    "027 - Seq 4",
    "028 - Seq 5",
    "029 - Seq 6",
    "030 - Seq 7",
    "031 - Seq 8",
    "032 - Seq 9",
    "033 - Seq 10",
    "034 - Drums 1",
    "035 - Drums 2",
    "036 - Drums 3",
    "037 - Drums 4",
    "038 - Drums 5",
    "039 - Drums 6",
    "040 - Drums 7",
    "041 - Drums 8",
    "042 - Drums 9",
    "043 - Drums 10",
    "044 - Drums 11",
    "050 - Note 1 of 2",
    "051 - Note 2 of 2",
    "052 - Note 1 of 3",
    "053 - Note 2 of 3",
    "054 - Note 3 of 3",
    "055 - Note 1 of 4",
    "056 - Note 2 of 4",
    "057 - Note 3 of 4",
    "058 - Note 4 of 4",
    "059 - Note 1 of 6",
    "060 - Note 2 of 6",
    "061 - Note 3 of 6",
    "062 - Note 4 of 6",
    "063 - Note 5 of 6",
    "064 - Note 6 of 6",
    "065 - Note 1 of 8",
    "066 - Note 2 of 8",
    "067 - Note 3 of 8",
    "068 - Note 4 of 8",
    "069 - Note 5 of 8",
    "070 - Note 6 of 8",
    "071 - Note 7 of 8",
    "072 - Note 8 of 8",
    "073 - Oct 1 Up (2)",
    "074 - Oct 2 Up (2)",
    "075 - Oct 3 Up (2)",
    "076 - Oct 1 Down (2)",
    "077 - Oct 2 Down (2)",
    "078 - Oct 3 Down (2)",
    "079 - Oct 2 Up-Down (2)",
    "080 - Oct 3 Up-Down (2)",
    "081 - Oct 2 Down-Up (2)",
    "082 - Oct 3 Down-Up (2)",
    "083 - 5th Up (2)",
    "084 - 5th Down (2)",
    "085 - 5th Oct Up (2)",
    "086 - 5th Oct Down (2)",
    "087 - 5th Oct 5th Up (2)",
    "088 - 5th Oct 5th Down (2)",
    "089 - 5th Oct Up-Down (2)",
    "090 - 5th Oct Down-Up (2)",
    "091 - 5th Oct 5th Up-Down (2)",
    "092 - 5th Oct 5th Down-Up (2)",
    "093 - m2 Up (2)",
    "094 - m2 Down (2)",
};

// Version-2 numbers: 0..43 the first block, 44 a drum sequence at half speed, 49..71 the notes, 90..111
// the half-speed copies.
constexpr int V2_DRUMS_HALF_SPEED = 44;
constexpr int V2_FIRST_NOTE = 49;
constexpr int V2_LAST_NOTE = 71;
constexpr int V2_FIRST_HALF_SPEED = 90;
constexpr int V2_LAST_HALF_SPEED = 111;
constexpr int V2_FIRST_DRUMS = 33;
constexpr int V2_DRUMS_9 = 41;
constexpr int V2_NOTE_NAMES_START = 44;
constexpr int V2_HALF_SPEED_NAMES_START = 67;

}  // namespace

SequenceSetting::SequenceSetting(const XmlElement& element)
    : useNote(element.getBoolAttribute("useNote", true))
    , useVelocity(element.getBoolAttribute("useVelocity", true))
    , useLength(element.getBoolAttribute("useLength", true))
{
    // A preset name wins over any steps stored inside the element; the child Sequence is read only
    // when the trimmed name is empty.
    preset = element.getAttribute("preset");
    CppLib::trim(preset);
    if (!preset.empty())
    {
        loadPreset();
        return;
    }
    // Only the first child is looked at; a first child with another tag leaves the sequence
    // without steps.
    const XmlElement first = element.begin();
    if (first != element.end() && first.getTagName() == "Sequence")
        sequence = Sequence(first);
}

SequenceSetting::SequenceSetting(const std::string& presetName)
    : useLength(true)
{
    // Trimmed before the test, so "  Off " also gives no preset and no steps.
    std::string name = presetName;
    CppLib::trim(name);
    if (name.empty() || name == "Off")
        return;
    preset = name;
    loadPreset();
}

// Takes the name untrimmed and the steps from the cache, which reads the file only on the first
// request for that name.
SequenceSetting::SequenceSetting(const std::string& presetName, SequencePresetSteps& presets)
    : preset(presetName)
    , sequence(presets.get(presetName))
    , useLength(true)
{
}

// A preset that is missing, unreadable or names no plain file leaves the sequence without steps.
void SequenceSetting::loadPreset()
{
    sequence = SequencePresetSteps::read(preset);
}

std::string SequenceSetting::v2PresetName(int number)
{
    int index = -1;
    // Example: number 50 is in the note block, index 44 + 50 - 49 = 45, "051 - Note 2 of 2";
    // number 90 gives 67, "073 - Oct 1 Up (2)"; number 44 reuses index 41, "042 - Drums 9".
    if (number >= 0 && number < V2_DRUMS_HALF_SPEED)
        index = number;
    else if (number == V2_DRUMS_HALF_SPEED)
        index = V2_DRUMS_9;
    else if (number >= V2_FIRST_NOTE && number <= V2_LAST_NOTE)
        index = V2_NOTE_NAMES_START + number - V2_FIRST_NOTE;
    else if (number >= V2_FIRST_HALF_SPEED && number <= V2_LAST_HALF_SPEED)
        index = V2_HALF_SPEED_NAMES_START + number - V2_FIRST_HALF_SPEED;
    // Numbers 45..48, 72..89, above 111 and negative keep index -1 and give an empty name.
    return index < 0 ? std::string() : std::string(V2_PRESET_NAMES[index]);
}

SequenceSetting SequenceSetting::fromV2PresetIndex(int number, int mode, bool& drum, bool& doubleTiming,
                                                   SequencePresetSteps& presets)
{
    const std::string name = v2PresetName(number);
    // A number without a name gets the default setting, whose length flag stays off; a named one
    // comes from the cache with length on.
    SequenceSetting setting = name.empty() ? SequenceSetting() : SequenceSetting(name, presets);
    // Drum covers 33..44: the eleven drum presets and number 44, which plays drum preset 9 with
    // doubleTiming set.
    drum = number >= V2_FIRST_DRUMS && number <= V2_DRUMS_HALF_SPEED;
    doubleTiming = number == V2_DRUMS_HALF_SPEED;
    // Trace: mode 1 gives velocity only, mode 2 note and velocity, mode 0 or 3 note only; these
    // overwrite what the constructor set.
    setting.useNote = mode != 1;
    setting.useVelocity = mode == 1 || mode == 2;
    return setting;
}

void SequenceSetting::writeXml(std::ostream& out, int indent) const
{
    out << xmlIndent(indent) << xmlTagStart("SequenceSetting") << xmlStringAttribute("preset", preset)
        << xmlBoolAttribute("useNote", useNote) << xmlBoolAttribute("useVelocity", useVelocity)
        << xmlBoolAttribute("useLength", useLength) << xmlTagClose() << std::endl;
    // A preset setting is stored by name alone; own steps are nested only when there are any.
    if (preset.empty() && sequence.hasSteps())
        sequence.writeXml(out, indent + 1);
    out << xmlIndent(indent) << xmlEndTag("SequenceSetting") << std::endl;
}
}  // namespace Backend::SequenceManagement
