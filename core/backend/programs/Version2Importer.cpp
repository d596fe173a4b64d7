#include "backend/programs/Version2Importer.h"

#include "backend/layers/LayerList.h"
#include "backend/zones/Zone.h"
#include "backend/zones/ZoneMap.h"
#include "base/CppLib.h"
#include "base/Note.h"
#include "base/PresetFolder.h"
#include "base/WindowsLibFiles.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

namespace Backend
{
namespace
{
const char* const BANK_SCRATCH = "_tmpbank.tmp";
const char* const PROGRAM_SCRATCH = "_tmpprogram.tmp";
const char* const DEFAULT_KEYS_PRESET = "000 - Default";
const size_t ZONE_COUNT = 10;

// What a version-2 program gives the components that can take it.
struct Converted
{
    Layers::LayerList layers;
    int tempo = 120;
    int tempoSource = -1;
};

std::string tabs(int indent)
{
    return std::string(static_cast<size_t>(std::max(indent, 0)), '\t');
}

// The next line that is not blank, or empty at the end of the input.
std::string nextNonBlank(std::istream& in)
{
    std::string line;
    while (std::getline(in, line))
    {
        if (!CppLib::isBlank(line))
        {
            return line;
        }
    }
    return std::string();
}

// Passes over the lines of a block whose lines begin with one of letters; answers the line after it.
std::string skipBlock(std::istream& in, const std::string& letters)
{
    std::string line;
    while (std::getline(in, line))
    {
        if (!CppLib::isBlank(line) && letters.find(line[0]) == std::string::npos)
        {
            return line;
        }
    }
    return std::string();
}

bool isBlockStart(const std::string& line)
{
    return !line.empty() && std::string("IKCL").find(line[0]) != std::string::npos;
}

// Reads the block that line begins; answers the line after it. The readers of MIDI-input rules, computer
// keys and controls belong to components the core does not hold yet, so those blocks are passed over.
std::string readBlock(std::istream& in, const std::string& line, Converted& program)
{
    switch (line[0])
    {
    case 'L':
        return program.layers.importV2(in, line, program.tempo, program.tempoSource);
    case 'I':
        return skipBlock(in, "IEe");
    case 'K':
        return skipBlock(in, "Kk");
    case 'C':
        return skipBlock(in, "Cc");
    default:
        return line;
    }
}

void writeSection(std::ostream& out, int indent, const char* name, const std::string& extra = std::string())
{
    out << tabs(indent) << xmlTagStart(name) << xmlBoolAttribute("merge", false) << extra << xmlTagClose()
        << std::endl
        << tabs(indent) << xmlEndTag(name) << std::endl;
}

void writeHead(std::ostream& out)
{
    out << xmlDeclaration() << std::endl << std::endl;
}
}  // namespace

Version2Importer::Version2Importer(std::string folder, const PresetFolders& presetFolders)
    : dataFolder(std::move(folder))
    , folders(presetFolders)
{
}

bool Version2Importer::importV2Bank(const std::string& oldFile, const std::string& newFile) const
{
    return convert(oldFile, newFile, BANK_SCRATCH, [](std::istream& in, std::ostream& out) {
        writeHead(out);
        out << xmlStartTag("Bank") << std::endl;
        std::string line;
        for (;;)
        {
            if (CppLib::isBlank(line))
            {
                line = nextNonBlank(in);
            }
            if (line.empty() || line[0] != 'P')
            {
                break;
            }
            line = importV2Program(in, out, line);
        }
        out << xmlEndTag("Bank") << std::endl;
    });
}

bool Version2Importer::importV2ProgramFile(const std::string& oldFile, const std::string& newFile) const
{
    return convert(oldFile, newFile, PROGRAM_SCRATCH, [](std::istream& in, std::ostream& out) {
        writeHead(out);
        out << xmlStartTag("ProgramFile") << std::endl;
        const std::string line = nextNonBlank(in);
        if (!line.empty() && line[0] == 'P')
        {
            importV2Program(in, out, line);
        }
        out << xmlEndTag("ProgramFile") << std::endl;
    });
}

bool Version2Importer::importV2Preset(const std::string& oldFile, const std::string& presetName) const
{
    const std::string kind = presetKind(oldFile);
    const PresetFolder* folder = nullptr;
    if (kind == "key")
        folder = folders.computerInput;
    else if (kind == "midiin")
        folder = folders.midiInput;
    else if (kind == "control")
        folder = folders.controls;
    else if (kind == "layer")
        folder = folders.layers;
    // An invalid preset name gives no path, so no file outside the folder is written.
    const std::string target = folder != nullptr ? folder->getPresetPath(presetName) : std::string();
    if (target.empty())
    {
        return false;
    }
    // A folder whose defaults never came with the program is made here rather than losing the preset.
    WindowsLib::createFolders(folder->getFolderPath());
    return convert(oldFile, target, PROGRAM_SCRATCH, [&kind](std::istream& in, std::ostream& out) {
        std::string line;
        std::getline(in, line);  // the version-2 preset's own header
        line = nextNonBlank(in);
        Converted preset;
        if (isBlockStart(line))
        {
            readBlock(in, line, preset);
        }
        writeHead(out);
        if (kind == "key")
            writeComputerInputSection(out, 0);
        else if (kind == "midiin")
            writeMidiInputSection(out, 0);
        else if (kind == "control")
            writeControlsSection(out, 0);
        else
            writeLayersSection(out, 0, preset.layers);
    });
}

std::string Version2Importer::importV2Program(std::istream& in, std::ostream& out,
                                              const std::string& programLine)
{
    std::istringstream fields(programLine);
    std::vector<std::string> words;
    for (std::string word; fields >> word;)
    {
        words.push_back(word);
    }
    std::string name = words.size() > 2 ? words[2] : std::string();
    std::replace(name.begin(), name.end(), '_', ' ');
    // Ten zone transpositions, each followed by a field that is passed over; missing numbers are 0.
    std::vector<int> transpositions;
    for (size_t zone = 0; zone < ZONE_COUNT; ++zone)
    {
        int value = 0;
        const size_t field = 3 + 2 * zone;
        if (field < words.size())
        {
            CppLib::stringToInt(words[field], value);
        }
        // A zone keeps its transposition in a signed byte; wrapping would turn the direction round.
        transpositions.push_back(std::min(127, std::max(-127, value)));
    }
    while (!transpositions.empty() && transpositions.back() == 0)
    {
        transpositions.pop_back();
    }

    Converted program;
    std::string line;
    for (;;)
    {
        if (CppLib::isBlank(line))
        {
            line = nextNonBlank(in);
        }
        if (!isBlockStart(line))
        {
            break;
        }
        line = readBlock(in, line, program);
    }

    out << xmlTagStart("Program") << xmlStringAttribute("name", name)
        << xmlIntAttribute("tempo", program.tempo) << xmlIntAttribute("tempoSource", program.tempoSource)
        << xmlTagClose() << std::endl;
    writeComputerInputSection(out, 1);
    writeMidiInputSection(out, 1);
    writeControlsSection(out, 1);
    writeLayersSection(out, 1, program.layers);
    Zones::ZoneMap zones;
    for (size_t j = 0; j < transpositions.size(); ++j)
    {
        Zones::Zone& zone = zones[static_cast<Zones::ZoneId>(j)];
        zone.transpose = static_cast<char>(transpositions[j]);
        zone.lowestNote = Note(0);
        zone.highestNote = Note(127);
    }
    writeZonesSection(out, zones);
    out << xmlEndTag("Program") << std::endl;
    return line;
}

void Version2Importer::writeComputerInputSection(std::ostream& out, int indent)
{
    writeSection(out, indent, "ComputerInput", xmlStringAttribute("preset", DEFAULT_KEYS_PRESET));
}

void Version2Importer::writeMidiInputSection(std::ostream& out, int indent)
{
    writeSection(out, indent, "MidiInput");
}

void Version2Importer::writeControlsSection(std::ostream& out, int indent)
{
    writeSection(out, indent, "Controls");
}

void Version2Importer::writeLayersSection(std::ostream& out, int indent, const Layers::LayerList& layers)
{
    out << tabs(indent) << xmlTagStart("Layers") << xmlBoolAttribute("merge", false) << xmlTagClose()
        << std::endl;
    layers.writeXml(out, indent, {});
    out << tabs(indent) << xmlEndTag("Layers") << std::endl;
}

void Version2Importer::writeZonesSection(std::ostream& out, const Zones::ZoneMap& zones)
{
    zones.writeXml(out, 1);
}

std::string Version2Importer::presetKind(const std::string& oldFile)
{
    const size_t folderEnd = oldFile.find_last_of("\\/");
    std::string name = folderEnd == std::string::npos ? oldFile : oldFile.substr(folderEnd + 1);
    const size_t blank = name.find(' ');
    if (blank != std::string::npos)
    {
        name.erase(blank);
    }
    return CppLib::trim(name);
}

bool Version2Importer::convert(const std::string& oldFile, const std::string& target,
                               const std::string& scratchName,
                               const std::function<void(std::istream&, std::ostream&)>& body) const
{
    // A device opened as the old file could block the import for ever.
    if (oldFile.empty() || target.empty() || CppLib::isDeviceName(oldFile))
    {
        return false;
    }
    std::ifstream in(oldFile);
    if (!in)
    {
        return false;
    }
    return WindowsLib::replaceFileThroughScratch(WindowsLib::joinPath(dataFolder, scratchName), target,
                                                 [&](std::ostream& out) {
                                                     body(in, out);
                                                     in.close();
                                                 });
}
}  // namespace Backend
