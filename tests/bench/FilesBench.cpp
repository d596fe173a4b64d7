// Measures how the file readers scale: banks, version-2 banks and step-sequence files of 1, 2, 4 and 8 MB,
// each loaded by the running core object as the program would load it. A reader whose cost grows linearly
// shows the same time per MB at every size. The version-2 import is judged against its goal and its floor,
// the load of the bank it converted to; the program exits with 1 when a goal is missed or a file was not read
// whole.
//
// Two more uses, to compare what two builds convert: "inputs FOLDER" writes the benchmark's version-2 banks
// into the folder; "convert OLD NEW" converts one version-2 file (a program file when NEW ends with ".prg").

#include "backend/layers/LayerManager.h"
#include "backend/protocol/Bank.h"
#include "backend/protocol/Program.h"
#include "base/ComUtil.h"
#include "base/PelIF.h"
#include "base/PelUtils.h"
#include "base/RegistryRedirect.h"
#include "base/ScratchFolder.h"
#include "base/SelectType.h"
#include "base/Win32.h"
#include "base/WindowsLibFiles.h"
#include "fakes/CountingMidiPlayer.h"
#include "pel/PelFactory.h"
#include "pel/PelMessageManager.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const MAIN_KEY = "Software\\Quenby Software\\Pelkora 3\\3.2";
const size_t MB = 1024 * 1024;
const size_t SIZES_MB[] = {1, 2, 4, 8};
// The version-2 import and load, seconds per MB of the old file, at every size.
const double VERSION2_GOAL = 0.3;
// Seconds per MB at the largest size over those at the smallest: linear within the machine's noise.
const double LINEAR_GOAL = 1.5;

double seconds(const std::function<void()>& work)
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER start;
    LARGE_INTEGER end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string folderOfThisProgram()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.rfind('\\'));
}

// The programs of the shipped default bank, each from its start tag to its end tag with the line ends.
std::vector<std::string> shippedPrograms(const std::string& programFolder)
{
    const std::string bank = ScratchFolder::readFile(programFolder + "\\Default\\Banks\\Default Bank.bnk");
    std::vector<std::string> programs;
    for (size_t start = bank.find("<Program "); start != std::string::npos;
         start = bank.find("<Program ", start))
    {
        const size_t end = bank.find("</Program>", start);
        if (end == std::string::npos)
            break;
        const size_t lineEnd = bank.find('\n', end);
        programs.push_back(
            bank.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd + 1 - start));
        start = end;
    }
    return programs;
}

const char* const HEAD = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n";

// The shipped programs over and over, under names of their own, up to the size.
std::string bankOfPrograms(const std::vector<std::string>& programs, size_t size, int& count)
{
    std::string text = std::string(HEAD) + "<Bank>\r\n";
    count = 0;
    while (text.size() < size)
    {
        std::string program = programs[static_cast<size_t>(count) % programs.size()];
        const size_t name = program.find("name=\"") + 6;
        program.insert(name, std::to_string(count) + " ");
        text += program;
        ++count;
    }
    return text + "</Bank>\r\n";
}

// One program whose zone section holds element after element (ids repeat).
std::string bankOfZones(size_t size)
{
    std::string text = std::string(HEAD) +
                       "<Bank>\r\n<Program name=\"Zones\" tempo=\"120\" tempoSource=\"-1\">\r\n"
                       "\t<Zones merge=\"false\">\r\n";
    for (int i = 0; text.size() < size; ++i)
        text += "\t\t<Zone id=\"" + std::to_string(i % 128) + "\" transpose=\"" +
                std::to_string(i % 25 - 12) + "\" lowestNote=\"C-1\" highestNote=\"G9\"/>\r\n";
    return text + "\t</Zones>\r\n</Program>\r\n</Bank>\r\n";
}

// A sequence preset of steps of one to three notes.
std::string sequenceFile(size_t size)
{
    std::string text = std::string(HEAD) + "\t<Sequence>";
    for (int i = 0; text.size() < size; ++i)
    {
        if (i > 0)
            text += ',';
        text += std::to_string(i % 24 - 12);
        if (i % 3 == 0)
            text += "|7 V-10";
        if (i % 5 == 0)
            text += "|12 L240";
    }
    return text + "</Sequence>\r\n";
}

std::string programNamingSequence(const std::string& preset)
{
    return std::string(HEAD) +
           "<ProgramFile>\r\n<Program name=\"Sequence\" tempo=\"120\" tempoSource=\"-1\">\r\n"
           "\t<Layers merge=\"false\">\r\n\t\t<Layer>\r\n\t\t\t<SequenceSetting preset=\"" +
           preset +
           "\" useNote=\"true\" useVelocity=\"true\" useLength=\"true\">\r\n"
           "\t\t\t</SequenceSetting>\r\n\t\t</Layer>\r\n\t</Layers>\r\n</Program>\r\n</ProgramFile>\r\n";
}

// Version-2 programs: the program line, computer keys, MIDI-input rules and layers with sequences and
// arpeggios.
std::string version2Bank(size_t size)
{
    std::string text;
    for (int i = 0; text.size() < size; ++i)
    {
        text += "P " + std::to_string(i + 1) + " Program_" + std::to_string(i) +
                " 0 x 0 x 2 x 0 x -5 x 0 x 0 x 0 x 0 x 0 x\r\n"
                "K 65 0 1\r\nk 1 2 3\r\nI 1 1\r\nE 144 0\r\ne 1 2 3 4 0 5 0\r\nL 120\r\n";
        for (int layer = 0; layer < 4; ++layer)
            text += "l 0 127 -1 -1 " + std::to_string(layer) + " 12 0 0 0 0 -1 " + std::to_string(layer % 3) +
                    " x " + std::to_string((i + layer) % 112) + " x 4 4 x " + std::to_string(layer % 4) +
                    " 0 0\r\n";
        text += "\r\n";
    }
    return text;
}

// The core object as the host starts it, on a data folder of its own and the shipped default data.
class RunningCore
{
  public:
    RunningCore(const std::string& programFolder, const std::string& dataRoot)
    {
        RegistryRedirect::setString(HKEY_CURRENT_USER, MAIN_KEY, "ProgDir", programFolder);
        Backend::PelUtils::setLocalAppDataPath(dataRoot);
        core.reset(Backend::PelFactory::createPel("Pelkora 3", player, true));
        core->startMessageThread();
        messages().sendInitialize();
    }
    ~RunningCore()
    {
        messages().sendEnd();
        core->stopMessageThread();
        core.reset();
        Backend::PelUtils::setLocalAppDataPath("");
    }
    RunningCore(const RunningCore&) = delete;
    RunningCore& operator=(const RunningCore&) = delete;

    Backend::PelMessageManager& messages() { return core->getPelMessageManager(); }
    // Every earlier post has been handled when this returns.
    void barrier() { messages().sendEndInitialize(); }
    Backend::PelIF& get() { return *core; }

  private:
    CountingMidiPlayer player;
    std::unique_ptr<Backend::PelIF> core;
};

void report(const char* what, size_t size, double time, const std::string& detail)
{
    const double mb = static_cast<double>(size) / static_cast<double>(MB);
    std::printf("%-34s %5.1f MB %8.3f s %8.3f s/MB  %s\n", what, mb, time, time / mb, detail.c_str());
    std::fflush(stdout);
}

// The benchmark's version-2 banks, as "v2 N.bnk" in the folder.
int writeVersion2Inputs(const std::string& folder)
{
    for (size_t mb : SIZES_MB)
        ScratchFolder::writeFile(folder + "\\v2 " + std::to_string(mb) + ".bnk", version2Bank(mb * MB));
    return 0;
}

// One version-2 file converted by the running core on the shipped default data.
int convertOne(const std::string& oldFile, const std::string& newFile)
{
    RegistryRedirect registry;
    if (!registry.isActive() || FAILED(CoInitialize(nullptr)))
        return 1;
    bool written = false;
    {
        ScratchFolder scratch;
        RunningCore core(folderOfThisProgram(), scratch / "local");
        DeleteFileA(newFile.c_str());
        if (newFile.size() > 4 && newFile.compare(newFile.size() - 4, 4, ".prg") == 0)
            core.messages().postImportVersion2Program(oldFile, newFile, nullptr);
        else
            core.messages().postImportVersion2Bank(oldFile, newFile, nullptr);
        core.barrier();
        written = ScratchFolder::isFile(newFile);
    }
    CoUninitialize();
    return written ? 0 : 1;
}

// Which parts run: every part at every size, or one part ("bank", "zones", "sequence", "version2") and
// optionally one size in MB (for a profiler).
struct Selection
{
    std::string part;
    size_t onlySize = 0;

    bool runs(const char* name) const { return part.empty() || part == name; }
    bool runs(size_t mb) const { return onlySize == 0 || onlySize == mb; }
};
}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "inputs")
        return writeVersion2Inputs(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "convert")
        return convertOne(argv[2], argv[3]);
    Selection selection;
    if (argc > 1)
        selection.part = argv[1];
    if (argc > 2)
        selection.onlySize = static_cast<size_t>(std::strtoul(argv[2], nullptr, 10));
    RegistryRedirect registry;
    if (!registry.isActive() || FAILED(CoInitialize(nullptr)))
    {
        std::printf("cannot redirect the registry or start COM\n");
        return 1;
    }
    const std::string programFolder = folderOfThisProgram();
    const std::vector<std::string> programs = shippedPrograms(programFolder);
    if (programs.empty())
    {
        std::printf("no default bank in %s\\Default\\Banks\n", programFolder.c_str());
        return 1;
    }
    int failures = 0;
    {
        ScratchFolder scratch;
        RunningCore core(programFolder, scratch / "local");
        const std::string data = scratch / "local\\Quenby Software\\Pelkora 3";

        for (size_t mb : SIZES_MB)
        {
            if (!selection.runs("bank") || !selection.runs(mb))
                continue;
            int count = 0;
            const std::string file = data + "\\Banks\\bench " + std::to_string(mb) + ".bnk";
            const std::string text = bankOfPrograms(programs, mb * MB, count);
            ScratchFolder::writeFile(file, text);
            const double load = seconds([&] {
                core.messages().postLoadBank(file);
                core.barrier();
            });
            const bool loaded = core.get().getCurrentBank().names.size() == static_cast<size_t>(count);
            failures += loaded ? 0 : 1;
            report("bank: load, first program", text.size(), load,
                   std::to_string(count) + " programs" + (loaded ? "" : " NOT ALL READ"));
            const double last = seconds([&] {
                core.messages().postChangeProgram(SelectType(SelectType::BY_INDEX, count - 1));
                core.barrier();
            });
            report("bank: last program", text.size(), last, core.get().getCurrentProgram().name);
        }

        for (size_t mb : SIZES_MB)
        {
            if (!selection.runs("zones") || !selection.runs(mb))
                continue;
            const std::string file = data + "\\Banks\\zones " + std::to_string(mb) + ".bnk";
            const std::string text = bankOfZones(mb * MB);
            ScratchFolder::writeFile(file, text);
            const double load = seconds([&] {
                core.messages().postLoadBank(file);
                core.barrier();
            });
            report("bank: one program, many zones", text.size(), load, "");
        }

        for (size_t mb : SIZES_MB)
        {
            if (!selection.runs("sequence") || !selection.runs(mb))
                continue;
            const std::string preset = "bench " + std::to_string(mb);
            const std::string text = sequenceFile(mb * MB);
            ScratchFolder::writeFile(data + "\\Sequences\\" + preset + ".seq", text);
            const std::string program = data + "\\Banks\\" + preset + ".prg";
            ScratchFolder::writeFile(program, programNamingSequence(preset));
            const double load = seconds([&] {
                core.messages().postLoadProgram(program);
                core.barrier();
            });
            const bool loaded =
                core.get().getLayerManager().getLayerList().size() == 1 && core.get()
                                                                               .getLayerManager()
                                                                               .getLayerList()
                                                                               .getLayers()[0]
                                                                               .sequenceSetting.getSequence()
                                                                               .hasSteps();
            failures += loaded ? 0 : 1;
            report("sequence file: program naming it", text.size(), load, loaded ? "" : "NO STEPS");
        }

        double smallest = 0.0;
        double largest = 0.0;
        for (size_t mb : SIZES_MB)
        {
            if (!selection.runs("version2") || !selection.runs(mb))
                continue;
            const std::string oldFile = scratch / ("v2 " + std::to_string(mb) + ".bnk");
            const std::string newFile = data + "\\Banks\\imported " + std::to_string(mb) + ".bnk";
            const std::string text = version2Bank(mb * MB);
            ScratchFolder::writeFile(oldFile, text);
            const double import = seconds([&] {
                core.messages().postImportVersion2Bank(oldFile, newFile, nullptr);
                core.barrier();
            });
            const size_t programCount = core.get().getCurrentBank().names.size();
            failures += programCount > 0 ? 0 : 1;
            report("version-2 bank: import and load", text.size(), import,
                   std::to_string(programCount) + " programs");
            // The floor: the same programs as a bank that needs no conversion.
            const double load = seconds([&] {
                core.messages().postLoadBank(newFile);
                core.barrier();
            });
            const double megabytes = static_cast<double>(text.size()) / static_cast<double>(MB);
            const double figure = import / megabytes;
            const bool met = figure <= VERSION2_GOAL;
            failures += met ? 0 : 1;
            std::printf(
                "version-2 bank import and load, %zu MB: goal <= %.2f s/MB, figure %.3f s/MB, floor %.3f "
                "s/MB (the converted bank loaded): %s\n",
                mb, VERSION2_GOAL, figure, load / megabytes, met ? "PASS" : "FAIL");
            std::fflush(stdout);
            smallest = smallest > 0.0 ? smallest : figure;
            largest = figure;
        }
        if (smallest > 0.0 && largest > 0.0 && selection.onlySize == 0)
        {
            const double ratio = largest / smallest;
            const bool met = ratio <= LINEAR_GOAL;
            failures += met ? 0 : 1;
            std::printf(
                "version-2 bank import, linear: goal s/MB at %zu MB <= %.1f x s/MB at %zu MB, figure %.2f x, "
                "floor 1.00 x: %s\n",
                SIZES_MB[std::size(SIZES_MB) - 1], LINEAR_GOAL, SIZES_MB[0], ratio, met ? "PASS" : "FAIL");
        }
    }
    CoUninitialize();
    return failures == 0 ? 0 : 1;
}
