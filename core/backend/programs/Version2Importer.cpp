/*
 * Converts version-2 bank, program and preset files to XML. Each conversion goes through convert,
 * which opens the old file and has WindowsLib::replaceFileThroughScratch write the result by way
 * of a scratch file in the data folder. A program's header line gives its name and zone
 * transpositions; the lines after it are handed by their first character to a Conversion holding
 * clones of the empty blocks made in the constructor. Each program is written as its blocks'
 * sections followed by a Zones section.
 */
#include "backend/programs/Version2Importer.h"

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
#include <memory>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

namespace Backend
{
namespace
{
// Joined with the data folder in convert.
const char* const BANK_SCRATCH = "_tmpbank.tmp";
const char* const PROGRAM_SCRATCH = "_tmpprogram.tmp";
// The number of transposition fields read from a program line.
const size_t ZONE_COUNT = 10;

// The temporary components of one conversion: a clone of the import's empty block of every registered kind.
class Conversion
{
  public:
    // Clones come out in the order of emptyBlocks, which the constructor fills in kind order, so
    // index i of blocks belongs to kinds[i].
    Conversion(const Version2Blocks& blockKinds,
               const std::vector<std::unique_ptr<Version2Block>>& emptyBlocks)
        : kinds(blockKinds.getKinds())
    {
        for (const std::unique_ptr<Version2Block>& block : emptyBlocks)
            blocks.push_back(block->clone());
    }

    bool isBlockStart(const std::string& line) const { return find(line) != nullptr; }

    // Reads the block that line begins; answers the line after it.
    std::string readBlock(std::istream& in, const std::string& line)
    {
        Version2Block* block = find(line);
        // A line of no kind comes back unchanged.
        return block != nullptr ? block->read(in, line, values) : line;
    }

    // Every kind's section, in the order of the kinds.
    void writeSections(std::ostream& out, int indent) const
    {
        for (const std::unique_ptr<Version2Block>& block : blocks)
            block->writeSection(out, indent);
    }

    void writeSection(const Version2Blocks::Kind& kind, std::ostream& out, int indent) const
    {
        // kind must be an element of this same vector; findByPresetKind answers such a pointer, so
        // the subtraction gives its index.
        blocks[static_cast<size_t>(&kind - kinds.data())]->writeSection(out, indent);
    }

    Version2Block::ProgramValues values;

  private:
    Version2Block* find(const std::string& line) const
    {
        for (size_t i = 0; i < kinds.size(); ++i)
        {
            if (!line.empty() && kinds[i].letter == line[0])
                return blocks[i].get();
        }
        return nullptr;
    }

    // A reference to the registry's vector rather than a copy, which keeps Kind pointers from the
    // registry usable as indices.
    const std::vector<Version2Blocks::Kind>& kinds;
    std::vector<std::unique_ptr<Version2Block>> blocks;
};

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

void writeHead(std::ostream& out)
{
    // The declaration is followed by a blank line.
    out << xmlDeclaration() << std::endl << std::endl;
}
}  // namespace

Version2Importer::Version2Importer(std::string folder, const Version2Blocks& blockKinds)
    : dataFolder(std::move(folder))
    , blocks(&blockKinds)
{
    // One empty block per kind, made once per importer in kind order and cloned for each program.
    for (const Version2Blocks::Kind& kind : blocks->getKinds())
        emptyBlocks.push_back(kind.make());
}

bool Version2Importer::importV2Bank(const std::string& oldFile, const std::string& newFile,
                                    ConvertedBank* converted) const
{
    std::string names;
    std::string program;
    const bool written = convert(oldFile, newFile, BANK_SCRATCH, [&](std::istream& in, std::ostream& out) {
        writeHead(out);
        out << xmlStartTag("Bank") << std::endl;
        std::string line;
        std::string name;
        // count is the zero-based position of the program, compared with converted->index.
        for (int count = 0;; ++count)
        {
            // line carries what the previous program returned; on the first round it is empty, so
            // the first non-blank line is read.
            if (CppLib::isBlank(line))
            {
                line = nextNonBlank(in);
            }
            // Conversion stops at the end of the input or at the first line not starting with "P";
            // anything after it is not converted.
            if (line.empty() || line[0] != 'P')
            {
                break;
            }
            if (converted == nullptr)
            {
                line = importV2Program(in, out, line);
                continue;
            }
            // The chosen program is converted into a string first, so its XML is both written to
            // the bank and kept.
            if (count == converted->index)
            {
                std::ostringstream text;
                line = importV2Program(in, text, line, name);
                program = text.str();
                out << program;
            }
            else
            {
                line = importV2Program(in, out, line, name);
            }
            // One empty Program element per program, carrying only its name.
            names += xmlTagStart("Program") + xmlStringAttribute("name", name) + xmlEmptyTagEnd() + "\n";
        }
        out << xmlEndTag("Bank") << std::endl;
    });
    // An index past the last program leaves program empty, so converted->program is then a Bank
    // without a Program.
    if (written && converted != nullptr)
    {
        const std::string head = xmlDeclaration() + "\n\n" + xmlStartTag("Bank") + "\n";
        converted->names = head + names + xmlEndTag("Bank") + "\n";
        converted->program = head + program + xmlEndTag("Bank") + "\n";
    }
    return written;
}

bool Version2Importer::importV2ProgramFile(const std::string& oldFile, const std::string& newFile) const
{
    return convert(oldFile, newFile, PROGRAM_SCRATCH, [this](std::istream& in, std::ostream& out) {
        writeHead(out);
        out << xmlStartTag("ProgramFile") << std::endl;
        // A program file holds at most one program; when the first non-blank line does not start
        // with "P", the ProgramFile element is written empty.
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
    const Version2Blocks::Kind* kind = blocks->findByPresetKind(presetKind(oldFile));
    // A file whose first word names no kind, or a kind without a folder, gives no target.
    const PresetFolder* folder = kind != nullptr ? kind->presets : nullptr;
    // An invalid preset name gives no path, so no file outside the folder is written.
    const std::string target = folder != nullptr ? folder->getPresetPath(presetName) : std::string();
    if (target.empty())
    {
        return false;
    }
    // A folder whose defaults never came with the program is made here rather than losing the preset.
    WindowsLib::createFolders(folder->getFolderPath());
    return convert(oldFile, target, PROGRAM_SCRATCH, [this, kind](std::istream& in, std::ostream& out) {
        std::string line;
        std::getline(in, line);  // the version-2 preset's own header
        line = nextNonBlank(in);
        // The block is read by its own first character; the file's name chose the root that is written.
        Conversion preset(*blocks, emptyBlocks);
        if (preset.isBlockStart(line))
        {
            preset.readBlock(in, line);
        }
        writeHead(out);
        // At indent 0 the section is the file's root, and only the chosen kind's section is
        // written.
        preset.writeSection(*kind, out, 0);
    });
}

std::string Version2Importer::importV2Program(std::istream& in, std::ostream& out,
                                              const std::string& programLine) const
{
    std::string name;
    return importV2Program(in, out, programLine, name);
}

std::string Version2Importer::importV2Program(std::istream& in, std::ostream& out,
                                              const std::string& programLine, std::string& name) const
{
    // The line is split on white space. For "P 5 My_Prog 12 x -3 y" the name is "My Prog", fields
    // 3 and 5 give 12 and -3, and the eight missing fields give 0.
    std::istringstream fields(programLine);
    std::vector<std::string> words;
    for (std::string word; fields >> word;)
    {
        words.push_back(word);
    }
    name = words.size() > 2 ? words[2] : std::string();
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
    // Trailing zeros are dropped, so only zones up to the last non-zero transposition are set; the
    // example keeps 12 and -3.
    while (!transpositions.empty() && transpositions.back() == 0)
    {
        transpositions.pop_back();
    }

    Conversion program(*blocks, emptyBlocks);
    std::string line;
    for (;;)
    {
        if (CppLib::isBlank(line))
        {
            line = nextNonBlank(in);
        }
        // The first line that starts no block, such as the next "P" line, ends the program and
        // goes back to the caller.
        if (!program.isBlockStart(line))
        {
            break;
        }
        line = program.readBlock(in, line);
    }

    // Tempo values are the defaults 120 and -1 unless a block set them.
    out << xmlTagStart("Program") << xmlStringAttribute("name", name)
        << xmlIntAttribute("tempo", program.values.tempo)
        << xmlIntAttribute("tempoSource", program.values.tempoSource) << xmlTagClose() << std::endl;
    program.writeSections(out, 1);
    Zones::ZoneMap zones;
    for (size_t j = 0; j < transpositions.size(); ++j)
    {
        // Each set zone spans notes 0 to 127; the other zones keep what a new ZoneMap holds.
        Zones::Zone& zone = zones[static_cast<Zones::ZoneId>(j)];
        zone.transpose = static_cast<char>(transpositions[j]);
        zone.lowestNote = Note(0);
        zone.highestNote = Note(127);
    }
    writeZonesSection(out, zones);
    out << xmlEndTag("Program") << std::endl;
    return line;
}

void Version2Importer::writeZonesSection(std::ostream& out, const Zones::ZoneMap& zones)
{
    zones.writeXml(out, 1);
}

std::string Version2Importer::presetKind(const std::string& oldFile)
{
    // The file name after the last slash or backslash, cut at its first blank and trimmed:
    // "C:\v2\Osc Warm.pre" gives "Osc".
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
    // The body writes to the stream the scratch replacement hands over, and the old file is closed
    // as soon as the body has run, still inside that writer.
    return WindowsLib::replaceFileThroughScratch(WindowsLib::joinPath(dataFolder, scratchName), target,
                                                 [&](std::ostream& out) {
                                                     body(in, out);
                                                     in.close();
                                                 });
}
}  // namespace Backend
