#pragma once

#include "base/Win32.h"

#include <functional>
#include <iosfwd>
#include <string>

class PresetFolder;

namespace Backend
{
namespace Layers
{
class LayerList;
}
namespace Zones
{
class ZoneMap;
}

// Converts the line-oriented banks, programs and presets of version 2 into the current XML files. Each
// file is written into a scratch file of the data folder first and copied to its place when done.
// The blocks of components that the core does not hold yet (MIDI input "I", computer keys "K", controls
// "C") are passed over, so their sections are written empty.
class Version2Importer
{
  public:
    // The completion messages of the waiting dialogs.
    static const UINT MSG_BANK_IMPORTED = WM_APP + 123;
    static const UINT MSG_PROGRAM_IMPORTED = WM_APP + 124;
    static const UINT MSG_PRESET_IMPORTED = WM_APP + 125;

    // The preset folders an imported preset goes to, by its kind; a null folder takes no presets.
    struct PresetFolders
    {
        const PresetFolder* computerInput = nullptr;
        const PresetFolder* midiInput = nullptr;
        const PresetFolder* controls = nullptr;
        const PresetFolder* layers = nullptr;
    };

    Version2Importer(std::string dataFolder, const PresetFolders& presetFolders);

    // Each answers true when the converted file was written.
    bool importV2Bank(const std::string& oldFile, const std::string& newFile) const;
    bool importV2ProgramFile(const std::string& oldFile, const std::string& newFile) const;
    bool importV2Preset(const std::string& oldFile, const std::string& presetName) const;

    // Converts the program that programLine starts and the blocks after it into one Program element;
    // answers the line that ended the program, empty at the end of the input.
    static std::string importV2Program(std::istream& in, std::ostream& out, const std::string& programLine);

    // The sections of the converted data, each with "merge" "false". The computer-input section holds no
    // keys and so names the default preset.
    static void writeComputerInputSection(std::ostream& out, int indent);
    static void writeMidiInputSection(std::ostream& out, int indent);
    static void writeControlsSection(std::ostream& out, int indent);
    static void writeLayersSection(std::ostream& out, int indent, const Layers::LayerList& layers);
    static void writeZonesSection(std::ostream& out, const Zones::ZoneMap& zones);

    // The preset kind a version-2 file name gives: its first word ("key", "midiin", "control", "layer").
    static std::string presetKind(const std::string& oldFile);

  private:
    // Writes through the scratch file and copies it over target; the scratch file is gone afterwards.
    bool convert(const std::string& oldFile, const std::string& target, const std::string& scratchName,
                 const std::function<void(std::istream&, std::ostream&)>& body) const;

    std::string dataFolder;
    PresetFolders folders;
};
}  // namespace Backend
