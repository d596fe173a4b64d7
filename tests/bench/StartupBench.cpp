// Starts the program as a user does and measures the time to a frame whose message loop answers, and the
// time from its Close to the end of its process: with the shipped default bank, and with a bank whose program
// holds many oscillators, layers or zones. The floor is a bare program that only makes a window and runs its
// message loop, started and closed the same way in the same run. Prints goal, figure and floor on one line
// per measurement; exits with 1 when a goal is missed. Not part of the tests: scripts/bench-startup.sh.
//
// Arguments: the folder of the program to start ("" or none: this program's folder), then optionally one part
// ("default", "oscillators", "layers" or "zones") beside the default bank's rows; "window" runs the floor.

#include "base/ScratchFolder.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
const char* const MAIN_KEY = "Software\\Quenby Software\\Pelkora 3\\3.2";
const char* const FRAME_CLASS = "Pelkora2008";
const char* const FLOOR_CLASS = "PelStartupFloor";
const double START_GOAL = 1.0;
const double CLOSE_GOAL = 1.5;
const double MANY_GOAL = 2.0;
// The cost per thousand at the largest size over that at the middle size, beyond which the cost is taken to
// grow faster than the count; and the noise of one start allowed on top.
const double LINEAR_GOAL = 1.5;
const double NOISE_SECONDS = 0.25;
const int RUNS = 3;

double now()
{
    LARGE_INTEGER frequency;
    LARGE_INTEGER count;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&count);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double timeoutSeconds()
{
    const char* text = std::getenv("PEL_STARTUP_TIMEOUT");
    const double seconds = text != nullptr ? std::atof(text) : 0.0;
    return seconds > 0.0 ? seconds : 60.0;
}

std::string folderOf(const std::string& path)
{
    return path.substr(0, path.find_last_of('\\'));
}

std::string thisProgram()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

void setSetting(const char* name, const std::string& value)
{
    HKEY opened = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, MAIN_KEY, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS)
        return;
    const WindowsLib::UniqueRegKey key(opened);
    RegSetValueExA(key.get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
}

// The floor: a window and its message loop, nothing else.
LRESULT CALLBACK floorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
    {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int runFloorWindow()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = &floorProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = FLOOR_CLASS;
    RegisterClassA(&windowClass);
    const HWND window =
        CreateWindowExA(0, FLOOR_CLASS, "floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 300, 100,
                        nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr)
        return 1;
    ShowWindow(window, SW_SHOW);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

struct Run
{
    bool started = false;
    bool closed = false;
    double start = 0.0;
    double close = 0.0;
    // The program's own CPU time (all its threads) when its frame answered: start-up much longer than this
    // waited for something, or for a busy machine.
    double startCpu = 0.0;
    // The strips control's height once the frame answered, 0 when not looked for or not found.
    int stripsHeight = 0;
    std::string problem;
};

double cpuSeconds(HANDLE process)
{
    FILETIME created = {}, exited = {}, kernel = {}, user = {};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0.0;
    const auto seconds = [](const FILETIME& time) {
        return static_cast<double>((static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime) /
               1e7;
    };
    return seconds(kernel) + seconds(user);
}

struct ControlSearch
{
    const char* windowClass;
    HWND found;
};

BOOL CALLBACK findControl(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<ControlSearch*>(lParam);
    char name[128] = {};
    GetClassNameA(window, name, sizeof(name));
    if (std::string(name) != search->windowClass)
        return TRUE;
    search->found = window;
    return FALSE;
}

int heightOf(HWND frame, const char* controlClass)
{
    ControlSearch search{controlClass, nullptr};
    EnumChildWindows(frame, &findControl, reinterpret_cast<LPARAM>(&search));
    RECT bounds = {};
    if (search.found == nullptr || !GetWindowRect(search.found, &bounds))
        return 0;
    return bounds.bottom - bounds.top;
}

// Starts the command, waits for a window of the class that answers a sent message, then closes it and waits
// for the process to end. A program that shows no frame in time is ended by force.
Run startAndClose(const std::string& command, const std::string& folder, const char* windowClass,
                  const char* stripsClass)
{
    Run run;
    if (FindWindowA(windowClass, nullptr) != nullptr)
    {
        run.problem = "another one runs already";
        return run;
    }
    // What the program prints (the sound system's complaints under Wine) goes nowhere.
    SECURITY_ATTRIBUTES inherited = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const WindowsLib::UniqueFileHandle nothing(CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE,
                                                           FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                                           OPEN_EXISTING, 0, nullptr));
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nothing.get();
    startup.hStdOutput = nothing.get();
    startup.hStdError = nothing.get();
    PROCESS_INFORMATION process = {};
    std::string line = command;
    const double started = now();
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, folder.c_str(), &startup,
                        &process))
    {
        run.problem = "could not be started";
        return run;
    }
    const WindowsLib::UniqueKernelHandle processHandle(process.hProcess);
    const WindowsLib::UniqueKernelHandle threadHandle(process.hThread);
    HWND frame = nullptr;
    const double timeout = timeoutSeconds();
    while (!run.started)
    {
        frame = FindWindowA(windowClass, nullptr);
        DWORD_PTR answer = 0;
        if (frame != nullptr && SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 50, &answer) != 0)
        {
            run.start = now() - started;
            run.started = true;
            run.startCpu = cpuSeconds(processHandle.get());
            break;
        }
        if (WaitForSingleObject(processHandle.get(), 0) == WAIT_OBJECT_0)
        {
            run.problem = "ended before its frame answered";
            return run;
        }
        if (now() - started > timeout)
        {
            run.problem = "no frame answered within " + std::to_string(static_cast<int>(timeout)) + " s";
            TerminateProcess(processHandle.get(), 1);
            WaitForSingleObject(processHandle.get(), 10000);
            return run;
        }
        Sleep(5);
    }
    if (stripsClass != nullptr)
        run.stripsHeight = heightOf(frame, stripsClass);
    // Closed as the user closes it, once it shows.
    for (const double shown = now(); !IsWindowVisible(frame) && now() - shown < 5.0;)
        Sleep(5);
    const double closing = now();
    PostMessageA(frame, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(processHandle.get(), static_cast<DWORD>(timeout * 1000)) != WAIT_OBJECT_0)
    {
        run.problem = "did not end within " + std::to_string(static_cast<int>(timeout)) + " s of its Close";
        TerminateProcess(processHandle.get(), 1);
        WaitForSingleObject(processHandle.get(), 10000);
        return run;
    }
    run.close = now() - closing;
    run.closed = true;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

const char* const HEAD = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n\r\n<Bank>\r\n"
                         "<Program name=\"Many\" tempo=\"120\" tempoSource=\"-1\">\r\n";
const char* const TAIL = "</Program>\r\n</Bank>\r\n";

std::string bankOfOscillators(int count)
{
    std::string text = std::string(HEAD) + "\t<Oscillators merge=\"false\">\r\n";
    for (int i = 0; i < count; ++i)
        text +=
            "\t\t<Oscillator type=\"sin\" speed=\"1920\" min=\"0\" max=\"127\" speedMode=\"noteInterval\" "
            "stopValue=\"0\" detail=\"2\" midiMessage=\"Controller Change," +
            std::to_string(i % 120 + 1) + "\" output=\"-1\" channel=\"-1\" zone=\"-1\"/>\r\n";
    return text + "\t</Oscillators>\r\n" + TAIL;
}

std::string bankOfLayers(int count)
{
    std::string text = std::string(HEAD) + "\t<Layers merge=\"false\">\r\n";
    for (int i = 0; i < count; ++i)
        text +=
            "\t\t<Layer mute=\"false\" mono=\"false\" toggle=\"off\" useNoteStack=\"true\" minNote=\"C-1\" "
            "maxNote=\"G9\" minVelocity=\"0\" maxVelocity=\"127\" zone=\"-1\" output=\"-1\" channel=\"" +
            std::to_string(i % 16) +
            "\" transpose=\"\" key=\"\" velocity=\"\" compress=\"1_1\">\r\n"
            "\t\t</Layer>\r\n";
    return text + "\t</Layers>\r\n" + TAIL;
}

// Zone ids are bytes: a later zone of an id takes the place of the earlier one.
std::string bankOfZones(int count)
{
    std::string text = std::string(HEAD) + "\t<Zones merge=\"false\">\r\n";
    for (int i = 0; i < count; ++i)
        text += "\t\t<Zone id=\"" + std::to_string(i % 128) + "\" transpose=\"" +
                std::to_string(i % 25 - 12) + "\" lowestNote=\"C-1\" highestNote=\"G9\"/>\r\n";
    return text + "\t</Zones>\r\n" + TAIL;
}

struct Kind
{
    const char* name;
    std::string (*bank)(int count);
    std::vector<int> counts;
    const char* stripsClass;
    // The strips control's height for a count: what the screen lays out.
    int (*height)(int count);
};

// Window sizes stop at this under Wine.
const int MAX_WINDOW_SIZE = 32767;

int oscillatorStrips(int count)
{
    return std::min(31 * count - 1, MAX_WINDOW_SIZE);
}

int layerStrips(int count)
{
    return std::min(16 * count - 1, MAX_WINDOW_SIZE);
}

int zoneRows(int count)
{
    return 18 * std::min(count, 128) - 5;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "window")
        return runFloorWindow();
    const std::string programFolder = argc > 1 && argv[1][0] != '\0' ? argv[1] : folderOf(thisProgram());
    const std::string part = argc > 2 ? argv[2] : "";
    const std::string program = "\"" + programFolder + "\\Pelkora3.exe\"";
    const std::string floorCommand = "\"" + thisProgram() + "\" window";
    setSetting("ProgDir", programFolder);
    ScratchFolder scratch;
    bool met = true;

    // The floor and the default bank, in turn.
    std::vector<double> floorStarts;
    std::vector<double> floorCloses;
    std::vector<double> starts;
    std::vector<double> closes;
    const std::string defaultBank = programFolder + "\\Default\\Banks\\Default Bank.bnk";
    setSetting("DefaultBank", defaultBank);
    // The first start makes the data folder and warms the file cache: not counted.
    startAndClose(program, programFolder, FRAME_CLASS, nullptr);
    for (int i = 0; i < RUNS; ++i)
    {
        const Run floorRun = startAndClose(floorCommand, programFolder, FLOOR_CLASS, nullptr);
        if (floorRun.started && floorRun.closed)
        {
            floorStarts.push_back(floorRun.start);
            floorCloses.push_back(floorRun.close);
        }
        const Run run = startAndClose(program, programFolder, FRAME_CLASS, nullptr);
        std::printf(
            "default bank, run %d: start-up %.3f s (its CPU %.3f s), shut-down %.3f s %s; bare window "
            "%.3f s, %.3f s\n",
            i + 1, run.start, run.startCpu, run.close, run.problem.c_str(), floorRun.start, floorRun.close);
        if (run.started)
            starts.push_back(run.start);
        if (run.closed)
            closes.push_back(run.close);
    }
    const double floorStart = median(floorStarts);
    const double floorClose = median(floorCloses);
    const double start = median(starts);
    const double close = median(closes);
    const bool startMet = static_cast<int>(starts.size()) == RUNS && start <= START_GOAL;
    const bool closeMet = static_cast<int>(closes.size()) == RUNS && close <= CLOSE_GOAL;
    std::printf("start-up, default bank: goal <= %.2f s to a frame whose message loop answers, figure %.3f s "
                "(median of %d), floor %.3f s (a bare window program): %s\n",
                START_GOAL, start, RUNS, floorStart, startMet ? "PASS" : "FAIL");
    std::printf("shut-down, default bank: goal <= %.2f s from Close to the process's end, figure %.3f s "
                "(median of %d), floor %.3f s (a bare window program): %s\n",
                CLOSE_GOAL, close, RUNS, floorClose, closeMet ? "PASS" : "FAIL");
    std::fflush(stdout);
    met = startMet && closeMet;

    const Kind kinds[] = {
        {"oscillators",
         &bankOfOscillators,
         {1000, 4000, 20000},
         "PELOscCtlClass_Quenby2008",
         &oscillatorStrips},
        {"layers", &bankOfLayers, {1000, 4000, 20000}, "PELLayerCtlClass_Quenby2008", &layerStrips},
        {"zones", &bankOfZones, {1000, 4000, 70000}, "PELZoneCtlClass_Quenby2008", &zoneRows},
    };
    for (const Kind& kind : kinds)
    {
        if (!part.empty() && part != kind.name)
            continue;
        std::vector<double> costs;
        for (const int count : kind.counts)
        {
            const std::string bank =
                scratch / (std::string(kind.name) + " " + std::to_string(count) + ".bnk");
            ScratchFolder::writeFile(bank, kind.bank(count));
            setSetting("DefaultBank", bank);
            const Run run = startAndClose(program, programFolder, FRAME_CLASS, kind.stripsClass);
            const bool laidOut = run.stripsHeight == kind.height(count);
            const bool rowMet = run.started && run.closed && run.start <= MANY_GOAL && laidOut;
            met = met && rowMet;
            std::printf("%s %d: goal <= %.2f s to a frame that answers, strips laid out, figure %s",
                        kind.name, count, MANY_GOAL, run.started ? "" : run.problem.c_str());
            if (run.started)
                std::printf(
                    "%.3f s (%.1f ms per 1000 beyond the floor), strips %d px high%s, Close to end %.3f s",
                    run.start, 1000.0 * (run.start - start) * 1000.0 / count, run.stripsHeight,
                    laidOut ? "" : " (NOT LAID OUT)", run.closed ? run.close : -1.0);
            std::printf(", floor %.3f s (the default bank): %s\n", start, rowMet ? "PASS" : "FAIL");
            std::fflush(stdout);
            costs.push_back(run.started ? std::max(0.0, run.start - start) / count : -1.0);
        }
        // Linear: the cost per item at the largest size against that at the middle one, with one start's
        // noise allowed.
        const size_t last = kind.counts.size() - 1;
        const double middle = costs[last - 1];
        const double largest = costs[last];
        const bool linear =
            middle >= 0.0 && largest >= 0.0 &&
            largest * kind.counts[last] <= LINEAR_GOAL * middle * kind.counts[last] + NOISE_SECONDS;
        met = met && linear;
        char figure[64] = "no frame";
        if (middle > 0.0 && largest >= 0.0)
            std::snprintf(figure, sizeof(figure), "%.2f x", largest / middle);
        else if (middle >= 0.0 && largest >= 0.0)
            std::snprintf(figure, sizeof(figure), "no cost beyond the floor");
        std::printf(
            "%s, linear from %d to %d: goal cost per item at %d <= %.1f x that at %d (+%.2f s), figure %s, "
            "floor 1.0 x: %s\n",
            kind.name, kind.counts.front(), kind.counts[last], kind.counts[last], LINEAR_GOAL,
            kind.counts[last - 1], NOISE_SECONDS, figure, linear ? "PASS" : "FAIL");
        std::fflush(stdout);
    }
    setSetting("DefaultBank", defaultBank);
    return met ? 0 : 1;
}
