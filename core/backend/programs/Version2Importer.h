#pragma once

#include "backend/programs/Version2Blocks.h"
#include "base/MessageBlocks.h"
#include "base/Win32.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Backend
{
namespace Zones
{
class ZoneMap;
}

// Converts the line-oriented banks, programs and presets of version 2 into the current XML files. Each
// file is written into a scratch file of the data folder first and copied to its place when done. The
// components' blocks are read and written by the kinds registered with the core.
class Version2Importer
{
  public:
    // The completion messages of the waiting dialogs; wParam is a SaveResult.
    static const UINT MSG_BANK_IMPORTED = MessageBlocks::LOCAL + 23;
    static const UINT MSG_PROGRAM_IMPORTED = MessageBlocks::LOCAL + 24;
    static const UINT MSG_PRESET_IMPORTED = MessageBlocks::LOCAL + 25;

    // The kinds outlive the importer. One importer is one import: it makes an empty block of every kind here
    // and clones them for each program it converts.
    Version2Importer(std::string dataFolder, const Version2Blocks& blockKinds);

    // What a bank's conversion wrote, so that the bank can be taken without reading its file back: the
    // programs' names as a bank of empty programs, and the program at index as a bank of that program alone
    // (of none when the bank has fewer programs). Both are XML text as the file holds it.
    struct ConvertedBank
    {
        int index = 0;
        std::string names;
        std::string program;
    };

    // Each answers true when the converted file was written.
    [[nodiscard]] bool importV2Bank(const std::string& oldFile, const std::string& newFile,
                                    ConvertedBank* converted = nullptr) const;
    [[nodiscard]] bool importV2ProgramFile(const std::string& oldFile, const std::string& newFile) const;
    [[nodiscard]] bool importV2Preset(const std::string& oldFile, const std::string& presetName) const;

    // Converts the program that programLine starts and the blocks after it into one Program element;
    // answers the line that ended the program, empty at the end of the input.
    std::string importV2Program(std::istream& in, std::ostream& out, const std::string& programLine) const;
    // The same, also answering the program's name.
    std::string importV2Program(std::istream& in, std::ostream& out, const std::string& programLine,
                                std::string& name) const;

    // The zones of a program line, always at indent 1, with "merge" "false".
    static void writeZonesSection(std::ostream& out, const Zones::ZoneMap& zones);

    // The preset kind a version-2 file name gives: its first word, one of these for the components that take
    // version-2 presets (the GUI asks the same component's screen whether a name is taken).
    static std::string presetKind(const std::string& oldFile);
    static constexpr const char* COMPUTER_INPUT_PRESET = "key";
    static constexpr const char* MIDI_INPUT_PRESET = "midiin";
    static constexpr const char* CONTROL_PRESET = "control";
    static constexpr const char* LAYER_PRESET = "layer";

  private:
    // Writes through the scratch file and copies it over target; the scratch file is gone afterwards.
    [[nodiscard]] bool convert(const std::string& oldFile, const std::string& target,
                               const std::string& scratchName,
                               const std::function<void(std::istream&, std::ostream&)>& body) const;

    std::string dataFolder;
    const Version2Blocks* blocks;
    // One of each kind, in the order of the kinds.
    std::vector<std::unique_ptr<Version2Block>> emptyBlocks;
};
}  // namespace Backend
