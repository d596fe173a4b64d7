#include "SingleInstance.h"
#include "base/UniqueHandle.h"
#include "base/Win32.h"
#include "hook/HookTestMessages.h"
#include "support/MachineLock.h"
#include "support/WaitUntil.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <shellapi.h>
#include <string>
#include <vector>

namespace HostProgramTest
{
// Starts the built program as a process of its own and drives its frame window the way the shell and the
// user would: by posting the tray callback, menu commands and session messages to it.

namespace
{
const char* const PROGRAM_KEY = "Software\\Quenby Software\\Pelkora 3\\3.2";
const char* const FRAME_CLASS = "Pelkora2008";
const UINT MSG_TRAY_NOTIFY = WM_APP + 116;
const UINT MSG_MIDI_THRU_CHANGED = WM_APP + 117;
const UINT MSG_SIZE_CHANGED = WM_APP + 105;
const UINT MSG_MOVE_WINDOW = WM_APP + 120;
// The core's notifications to the GUI window, which the GUI passes on to the frame.
const UINT GUI_USE_SKIN_BORDER_CHANGED = WM_APP + 494;
const UINT ID_ALWAYS_ON_TOP = 103;
const WORD ID_MIDI_THRU = 40016;
const WORD ID_RESTORE = 40017;
const WORD ID_EXIT = 40001;
const DWORD START_TIMEOUT_MS = 60000;
const DWORD EXIT_TIMEOUT_MS = 60000;

std::string programFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path);
    return folder.substr(0, folder.find_last_of('\\'));
}

// The program's settings key as it was, put back at the end; the program writes it when it ends.
class SettingsSnapshot
{
  public:
    SettingsSnapshot()
    {
        HKEY key = nullptr;
        existed = RegOpenKeyExA(HKEY_CURRENT_USER, PROGRAM_KEY, 0, KEY_READ, &key) == ERROR_SUCCESS;
        if (!existed)
            return;
        for (DWORD index = 0;; ++index)
        {
            char name[256];
            DWORD nameSize = sizeof name;
            DWORD type = 0;
            BYTE data[4096];
            DWORD dataSize = sizeof data;
            if (RegEnumValueA(key, index, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS)
                break;
            values.push_back({std::string(name, nameSize), type, std::vector<BYTE>(data, data + dataSize)});
        }
        RegCloseKey(key);
    }
    ~SettingsSnapshot()
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, PROGRAM_KEY);
        if (!existed)
            return;
        HKEY key = nullptr;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, PROGRAM_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                            nullptr) != ERROR_SUCCESS)
            return;
        for (const Value& value : values)
            RegSetValueExA(key, value.name.c_str(), 0, value.type, value.data.data(),
                           static_cast<DWORD>(value.data.size()));
        RegCloseKey(key);
    }
    SettingsSnapshot(const SettingsSnapshot&) = delete;
    SettingsSnapshot& operator=(const SettingsSnapshot&) = delete;

  private:
    struct Value
    {
        std::string name;
        DWORD type;
        std::vector<BYTE> data;
    };
    bool existed = false;
    std::vector<Value> values;
};

void writeString(const char* name, const std::string& text)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, PROGRAM_KEY, 0, nullptr, 0, KEY_ALL_ACCESS,
                                             nullptr, &key, nullptr));
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
}

void writeDword(const char* name, DWORD value)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, PROGRAM_KEY, 0, nullptr, 0, KEY_ALL_ACCESS,
                                             nullptr, &key, nullptr));
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

// The value's bytes, empty when it is missing.
std::vector<BYTE> readValue(const char* name)
{
    std::vector<BYTE> data(4096);
    DWORD size = static_cast<DWORD>(data.size());
    if (RegGetValueA(HKEY_CURRENT_USER, PROGRAM_KEY, name, RRF_RT_ANY, nullptr, data.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    data.resize(size);
    return data;
}

DWORD readDword(const char* name, DWORD fallback)
{
    const std::vector<BYTE> data = readValue(name);
    if (data.size() != sizeof(DWORD))
        return fallback;
    DWORD value = 0;
    memcpy(&value, data.data(), sizeof value);
    return value;
}

// True when the frame has a tray icon: modifying an icon that does not exist fails.
bool hasTrayIcon(HWND frame)
{
    NOTIFYICONDATAA data = {};
    data.cbSize = sizeof data;
    data.hWnd = frame;
    data.uID = 0;
    data.uFlags = NIF_TIP;
    lstrcpynA(data.szTip, "Pelkora 3", sizeof data.szTip);
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

struct FrameSearch
{
    DWORD processId;
    HWND found;
};

BOOL CALLBACK findFrame(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<FrameSearch*>(parameter);
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId && std::string(className) == FRAME_CLASS)
    {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int countFrames()
{
    int count = 0;
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, FRAME_CLASS, nullptr)) != nullptr)
        ++count;
    return count;
}

// One run of the program; a run a failed test leaves behind is ended by force.
class ProgramProcess
{
  public:
    explicit ProgramProcess(const std::string& arguments = "")
    {
        const std::string folder = programFolder();
        const std::string exe = folder + "\\Pelkora3.exe";
        std::string commandLine = "\"" + exe + "\"";
        if (!arguments.empty())
            commandLine += " " + arguments;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        started = CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                                 folder.c_str(), &startup, &info) != FALSE;
    }
    ~ProgramProcess()
    {
        if (!started)
            return;
        if (!hasEnded())
            kill();
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool isStarted() const { return started; }

    // The frame window once it exists; null when the process ended first or the time ran out.
    HWND waitForFrame()
    {
        FrameSearch search = {info.dwProcessId, nullptr};
        TestSupport::waitUntil(
            [&] {
                EnumWindows(&findFrame, reinterpret_cast<LPARAM>(&search));
                return search.found != nullptr || hasEnded();
            },
            START_TIMEOUT_MS);
        return search.found;
    }

    // The frame's message loop runs: the tray icon exists, and a message sent afterwards is answered from the
    // loop, so everything the start-up posted to the frame is queued ahead of what the test posts next.
    bool waitForMessageLoop(HWND frame)
    {
        if (!waitFor([&] { return hasTrayIcon(frame); }))
            return false;
        DWORD_PTR result = 0;
        return SendMessageTimeoutA(frame, WM_NULL, 0, 0, SMTO_NORMAL, START_TIMEOUT_MS, &result) != 0;
    }

    // Polls the condition until it holds, the process ends or the time runs out.
    template <class Condition> bool waitFor(Condition condition)
    {
        TestSupport::waitUntil([&] { return condition() || hasEnded(); }, START_TIMEOUT_MS);
        return condition();
    }

    // The exit code, or -1 when the process still runs at the end of the time.
    long long waitForExit(DWORD timeout = EXIT_TIMEOUT_MS)
    {
        if (WaitForSingleObject(info.hProcess, timeout) != WAIT_OBJECT_0)
            return -1;
        DWORD code = 0;
        GetExitCodeProcess(info.hProcess, &code);
        return code;
    }

    // Ends the run by force, as a crash would: nothing of the program's own shut-down runs.
    void kill()
    {
        TerminateProcess(info.hProcess, 99);
        WaitForSingleObject(info.hProcess, EXIT_TIMEOUT_MS);
    }

    bool hasEnded() const { return WaitForSingleObject(info.hProcess, 0) == WAIT_OBJECT_0; }

  private:
    PROCESS_INFORMATION info = {};
    bool started = false;
};

void postCommand(HWND frame, WORD command)
{
    PostMessageA(frame, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

class HostProgramTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Without a display Wine makes no top-level window: say so at once instead of waiting for a frame.
        HWND probe =
            CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(probe, nullptr) << "these tests start the program's windows and need a display (Xvfb)";
        DestroyWindow(probe);
        ASSERT_TRUE(lock.isOwned());
        // The program folder, so that the core finds its default data.
        writeString("ProgDir", "" + programFolder() + "\\");
        writeDword("MidiThru", 0);
        // Output 0 off: the program then makes no virtual-port pipe that the driver tests might connect to.
        writeString("EnabledMidiOutputs", "N");
    }

    // Only one test at a time may run the program: it is a single instance and shares the user's settings.
    MachineLock lock{"PelkoraHostProgramTest"};
    SettingsSnapshot settings;
};

TEST_F(HostProgramTest, StartsWithFrameAndTrayIconAndExitWritesTheChangedSettings)
{
    ProgramProcess program;
    ASSERT_TRUE(program.isStarted());
    const HWND frame = program.waitForFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(program.waitForMessageLoop(frame));
    EXPECT_TRUE(program.waitFor([&] { return IsWindowVisible(frame) != FALSE; }));
    char text[64] = {};
    GetWindowTextA(frame, text, sizeof text);
    EXPECT_STREQ("Pelkora 3", text);
    EXPECT_TRUE(hasTrayIcon(frame));

    // The frame sizes itself around the GUI's window.
    const HWND gui = GetWindow(frame, GW_CHILD);
    ASSERT_NE(nullptr, gui);
    EXPECT_TRUE(program.waitFor([&] {
        RECT frameClient = {};
        RECT guiClient = {};
        GetClientRect(frame, &frameClient);
        GetClientRect(gui, &guiClient);
        return guiClient.right > 0 && frameClient.right == guiClient.right &&
               frameClient.bottom == guiClient.bottom;
    }));

    // The tray icon's right button opens the tray menu; Escape closes it, and its first item is Midi Thru.
    const auto openTrayMenu = [&] {
        PostMessageA(frame, MSG_TRAY_NOTIFY, 0, WM_RBUTTONDOWN);
        HWND menu = nullptr;
        program.waitFor([&] {
            menu = FindWindowA("#32768", nullptr);
            return menu != nullptr && IsWindowVisible(menu);
        });
        return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
    };
    HWND menu = openTrayMenu();
    ASSERT_NE(nullptr, menu);
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(program.waitFor([&] { return !IsWindowVisible(menu); }));
    menu = openTrayMenu();
    ASSERT_NE(nullptr, menu);
    PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(program.waitFor([&] { return !IsWindowVisible(menu); }));
    // The chosen command is posted before the menu returns, so ahead of the Exit posted next.
    ASSERT_TRUE(program.waitForMessageLoop(frame));

    RECT position = {};
    GetWindowRect(frame, &position);
    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, program.waitForExit());
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_FALSE(hasTrayIcon(frame));

    EXPECT_EQ(1u, readDword("MidiThru", 99));
    const std::vector<BYTE> last = readValue("LastWindowPosition");
    ASSERT_EQ(sizeof(RECT), last.size());
    RECT stored = {};
    memcpy(&stored, last.data(), sizeof stored);
    EXPECT_EQ(position.left, stored.left);
    EXPECT_EQ(position.top, stored.top);
    EXPECT_EQ(position.right, stored.right);
    EXPECT_EQ(position.bottom, stored.bottom);
}

TEST_F(HostProgramTest, ASecondStartBringsTheFirstForwardAndEnds)
{
    ProgramProcess first;
    const HWND frame = first.waitForFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(first.waitForMessageLoop(frame));

    // Another window in front, so that bringing the frame forward shows.
    const HWND other = CreateWindowExA(0, "STATIC", "In front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 400,
                                       200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, other);
    // The frame's own activation may still be under way; ask until the window is in front.
    ASSERT_TRUE(TestSupport::bringToFront(other));

    ProgramProcess second;
    ASSERT_TRUE(second.isStarted());
    EXPECT_EQ(0, second.waitForExit());
    EXPECT_EQ(1, countFrames());
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_TRUE(first.waitFor([&] { return GetForegroundWindow() == frame; }));
    DestroyWindow(other);

    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, first.waitForExit());
}

TEST_F(HostProgramTest, TwoStartsBackToBackRunOneInstance)
{
    // The second start comes while the first is still setting up, long before its frame exists.
    ProgramProcess first;
    ProgramProcess second;
    ASSERT_TRUE(first.isStarted());
    ASSERT_TRUE(second.isStarted());
    // Either may win: each either gets a frame or ends without one.
    const HWND firstFrame = first.waitForFrame();
    const HWND secondFrame = second.waitForFrame();
    ASSERT_NE(firstFrame == nullptr, secondFrame == nullptr) << "exactly one start makes a frame";
    ProgramProcess& running = firstFrame != nullptr ? first : second;
    ProgramProcess& ended = firstFrame != nullptr ? second : first;
    const HWND frame = firstFrame != nullptr ? firstFrame : secondFrame;

    EXPECT_EQ(0, ended.waitForExit());
    ASSERT_TRUE(running.waitForMessageLoop(frame));
    EXPECT_FALSE(running.hasEnded());
    EXPECT_EQ(1, countFrames());
    EXPECT_TRUE(hasTrayIcon(frame));

    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, running.waitForExit());
}

TEST_F(HostProgramTest, AStartAfterTheRunningOneWasKilledRunsNormally)
{
    ProgramProcess first;
    ASSERT_NE(nullptr, first.waitForFrame());
    // A handle of our own keeps the instance mutex alive past the kill, so the next start finds it abandoned
    // rather than gone.
    const WindowsLib::UniqueKernelHandle mutex(OpenMutexA(SYNCHRONIZE, FALSE, SingleInstance::MUTEX_NAME));
    ASSERT_TRUE(mutex);
    first.kill();

    ProgramProcess next;
    const HWND frame = next.waitForFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(next.waitForMessageLoop(frame));
    EXPECT_EQ(1, countFrames());
    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, next.waitForExit());
}

TEST_F(HostProgramTest, HideStartsHiddenWithTheTrayIconAndTheTrayMenuRestores)
{
    ProgramProcess program("hide");
    const HWND frame = program.waitForFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(program.waitForMessageLoop(frame));
    EXPECT_FALSE(IsWindowVisible(frame));

    postCommand(frame, ID_RESTORE);
    EXPECT_TRUE(program.waitFor([&] { return IsWindowVisible(frame) != FALSE; }));
    postCommand(frame, ID_RESTORE);
    EXPECT_TRUE(program.waitFor([&] { return IsWindowVisible(frame) == FALSE; }));
    // A double click on the tray icon restores it too.
    PostMessageA(frame, MSG_TRAY_NOTIFY, 0, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(program.waitFor([&] { return IsWindowVisible(frame) != FALSE; }));

    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, program.waitForExit());
}

TEST_F(HostProgramTest, EndOfSessionShutsDownOnceAndWritesTheSettings)
{
    ProgramProcess program;
    const HWND frame = program.waitForFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(program.waitForMessageLoop(frame));

    // A session that does not end changes nothing.
    DWORD_PTR result = 0;
    ASSERT_NE(0, SendMessageTimeoutA(frame, WM_ENDSESSION, FALSE, 0, SMTO_NORMAL, START_TIMEOUT_MS, &result));
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_TRUE(hasTrayIcon(frame));

    postCommand(frame, ID_MIDI_THRU);
    PostMessageA(frame, WM_ENDSESSION, TRUE, 0);
    // Everything that still arrives after the end must leave the freed objects alone.
    PostMessageA(frame, WM_ENDSESSION, TRUE, 0);
    postCommand(frame, ID_MIDI_THRU);
    PostMessageA(frame, MSG_MIDI_THRU_CHANGED, 0, 0);
    PostMessageA(frame, MSG_SIZE_CHANGED, 100, 100);
    PostMessageA(frame, MSG_TRAY_NOTIFY, 0, WM_LBUTTONDBLCLK);
    PostMessageA(frame, WM_TIMER, 1, 0);
    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, program.waitForExit());

    EXPECT_EQ(1u, readDword("MidiThru", 99));
}
TEST_F(HostProgramTest, TheFrameMovesAndResizesAroundTheGuiAndKeepsOnTopThroughTheCore)
{
    writeDword("AlwaysOnTop", 0);
    ProgramProcess program;
    const HWND frame = program.waitForFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(program.waitForMessageLoop(frame));
    const HWND gui = GetWindow(frame, GW_CHILD);
    ASSERT_NE(nullptr, gui);
    RECT guiClient = {};
    GetClientRect(gui, &guiClient);
    const auto frameRect = [&] {
        RECT r = {};
        GetWindowRect(frame, &r);
        return r;
    };
    ASSERT_TRUE(program.waitFor([&] {
        const RECT r = frameRect();
        return r.right - r.left == guiClient.right + 20 && r.bottom - r.top == guiClient.bottom + 34;
    }));

    // Packed as the GUI packs them: magnitude << 16, negative byte, relative byte.
    PostMessageA(frame, MSG_MOVE_WINDOW, 120u << 16, 80u << 16);
    EXPECT_TRUE(program.waitFor([&] { return frameRect().left == 120 && frameRect().top == 80; }));
    PostMessageA(frame, MSG_MOVE_WINDOW, 50u << 16 | 1u << 8 | 1u, 1u);
    EXPECT_TRUE(program.waitFor([&] { return frameRect().left == 70 && frameRect().top == 80; }));

    // Without the skinned border the standard frame goes round the same GUI size, and back again.
    PostMessageA(gui, GUI_USE_SKIN_BORDER_CHANGED, 0, 0);
    EXPECT_TRUE(program.waitFor([&] {
        RECT client = {};
        GetClientRect(frame, &client);
        const RECT r = frameRect();
        return r.right - r.left == guiClient.right + 15 &&
               r.bottom - r.top == guiClient.bottom + GetSystemMetrics(SM_CYCAPTION) + 15;
    }));
    PostMessageA(gui, GUI_USE_SKIN_BORDER_CHANGED, 1, 0);
    EXPECT_TRUE(program.waitFor([&] {
        RECT client = {};
        GetClientRect(frame, &client);
        const RECT r = frameRect();
        return r.right - r.left == guiClient.right + 20 && r.bottom - r.top == guiClient.bottom + 34 &&
               client.right == guiClient.right && client.bottom == guiClient.bottom;
    }));
    RECT after = {};
    GetClientRect(gui, &after);
    EXPECT_EQ(guiClient.right, after.right);
    EXPECT_EQ(guiClient.bottom, after.bottom);

    // The window menu's Always On Top goes to the core, which tells the GUI, which tells the frame.
    PostMessageA(frame, WM_SYSCOMMAND, ID_ALWAYS_ON_TOP, 0);
    EXPECT_TRUE(program.waitFor([&] { return (GetWindowLongA(frame, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }));

    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, program.waitForExit());
    EXPECT_EQ(1u, readDword("AlwaysOnTop", 99));
}
}  // namespace

namespace
{
const char* const GUI_CLASS = "PelGuiWindow2008";
const UINT GUI_SHOW_OUTPUT = WM_APP + 477;
const int STRIP_WIDTH = 104;
const int STRIP_HEIGHT = 33;
const int T_BUTTON_ID = 118;

SIZE windowSize(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// A left press on the frame's caption button that switches the system panel (through the core).
void clickSystemPanelCaptionButton(HWND frame)
{
    const int width = windowSize(frame).cx;
    POINT point = {width - 55, -5};
    ClientToScreen(frame, &point);
    PostMessageA(frame, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

TEST_F(HostProgramTest, TheCoresGuiFillsTheFrameShrinksToTheStripAndItsTButtonReachesTheRegistry)
{
    ProgramProcess program;
    const HWND frame = program.waitForFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(program.waitForMessageLoop(frame));
    const HWND gui = FindWindowExA(frame, nullptr, GUI_CLASS, nullptr);
    ASSERT_NE(nullptr, gui);
    const auto frameFitsGui = [&] {
        const SIZE g = windowSize(gui);
        const SIZE f = windowSize(frame);
        return f.cx == g.cx + 20 && f.cy == g.cy + 34;
    };
    ASSERT_TRUE(program.waitFor(frameFitsGui));
    EXPECT_GT(windowSize(gui).cy, STRIP_HEIGHT);

    // The system panel goes through the core's toggle, the output screen through the core's show message.
    clickSystemPanelCaptionButton(frame);
    PostMessageA(gui, GUI_SHOW_OUTPUT, 0, 0);
    const HWND tButton = GetDlgItem(gui, T_BUTTON_ID);
    ASSERT_NE(nullptr, tButton);
    EXPECT_TRUE(program.waitFor([&] {
        const SIZE g = windowSize(gui);
        return g.cx == STRIP_WIDTH && g.cy == STRIP_HEIGHT && frameFitsGui() && IsWindowVisible(tButton);
    }));

    // T asks the core, which switches MIDI thru, tells the GUI and so the frame; exit saves it.
    SendMessageA(tButton, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(tButton, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    PostMessageA(frame, WM_TIMER, 1, 0);
    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, program.waitForExit());
    EXPECT_EQ(1u, readDword("MidiThru", 99));
}

TEST_F(HostProgramTest, TheNextStartRestoresTheSavedPosition)
{
    {
        ProgramProcess program;
        const HWND frame = program.waitForFrame();
        ASSERT_NE(nullptr, frame);
        ASSERT_TRUE(program.waitForMessageLoop(frame));
        PostMessageA(frame, MSG_MOVE_WINDOW, 130u << 16, 90u << 16);
        ASSERT_TRUE(program.waitFor([&] {
            RECT r = {};
            GetWindowRect(frame, &r);
            return r.left == 130 && r.top == 90;
        }));
        postCommand(frame, ID_EXIT);
        ASSERT_EQ(0, program.waitForExit());
    }
    {
        ProgramProcess program;
        const HWND frame = program.waitForFrame();
        ASSERT_NE(nullptr, frame);
        ASSERT_TRUE(program.waitForMessageLoop(frame));
        EXPECT_TRUE(program.waitFor([&] {
            RECT r = {};
            GetWindowRect(frame, &r);
            return r.left == 130 && r.top == 90;
        }));
        postCommand(frame, ID_EXIT);
        ASSERT_EQ(0, program.waitForExit());
    }
}
}  // namespace

namespace
{
const char* const SYSTEM_PANEL_TITLE = "Gui::System::SystemPanel";
const char* const HELP_PANEL_TITLE = "Gui::Help::HelpPanel";
const int PROGRAM_FIELD_ID = 1026;
const int NEXT_PROGRAM_ID = 1028;
const int PREVIOUS_PROGRAM_ID = 1027;
const int K_BUTTON_ID = 1022;

struct TitleSearch
{
    const char* title;
    HWND found;
};

BOOL CALLBACK findTitle(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<TitleSearch*>(parameter);
    char text[64] = {};
    GetWindowTextA(window, text, sizeof text);
    if (std::string(text) != search->title)
        return TRUE;
    search->found = window;
    return FALSE;
}

// A descendant window of the program's frame by its title.
HWND findPanel(HWND frame, const char* title)
{
    TitleSearch search = {title, nullptr};
    EnumChildWindows(frame, &findTitle, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The text of a control of the program: asked of its own thread, since GetWindowText reads only the caption
// of another process's window.
std::string windowText(HWND window)
{
    char text[256] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                        START_TIMEOUT_MS, &copied);
    return text;
}

// A bank of three programs A, B and C whose F1 toggles the help panel (a global key), written beside the
// tests and made the default bank; the extra keys go into each program's keyboard.
std::string writeTestBank(const std::string& extraKeys = "")
{
    std::string programs;
    for (const char* name : {"A", "B", "C"})
        programs +=
            std::string("<Program name=\"") + name +
            "\" tempo=\"120\" tempoSource=\"-1\">\n<ComputerInput merge=\"false\" useKeyUpMod=\"false\">\n"
            "<Key id=\"F1\" global=\"true\"><Function keepSending=\"false\"><Down><ShowHelp "
            "type=\"toggle\"/></Down></Function></Key>\n" +
            extraKeys + "</ComputerInput>\n</Program>\n";
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n<Bank>\n" + programs + "</Bank>\n";
    const std::string path = programFolder() + "\\System Panel Test.bnk";
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return "";
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
    writeString("DefaultBank", path);
    return path;
}

void clickButton(HWND button)
{
    SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

TEST_F(HostProgramTest, TheSystemPanelShowsTheCoresProgramAndItsArrowsChangeIt)
{
    ASSERT_FALSE(writeTestBank().empty());
    ProgramProcess program;
    const HWND frame = program.waitForFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(program.waitForMessageLoop(frame));
    const HWND system = findPanel(frame, SYSTEM_PANEL_TITLE);
    ASSERT_NE(nullptr, system);
    const HWND field = GetDlgItem(system, PROGRAM_FIELD_ID);
    ASSERT_NE(nullptr, field);
    // The bank's first program, numbered from 1; the arrows go through the core and back.
    EXPECT_TRUE(program.waitFor([&] { return windowText(field) == "1 - A"; })) << windowText(field);
    clickButton(GetDlgItem(system, NEXT_PROGRAM_ID));
    EXPECT_TRUE(program.waitFor([&] { return windowText(field) == "2 - B"; })) << windowText(field);
    clickButton(GetDlgItem(system, NEXT_PROGRAM_ID));
    EXPECT_TRUE(program.waitFor([&] { return windowText(field) == "3 - C"; })) << windowText(field);
    clickButton(GetDlgItem(system, PREVIOUS_PROGRAM_ID));
    EXPECT_TRUE(program.waitFor([&] { return windowText(field) == "2 - B"; })) << windowText(field);

    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, program.waitForExit());
}

// The key-log helper of the hook tests: a program of its own whose window takes the foreground and reports
// the keys it gets to a window of this thread.
class KeyLogHelper
{
  public:
    KeyLogHelper()
        : reports(CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr))
    {
        std::string commandLine = "hook_key_helper.exe " + std::to_string(reinterpret_cast<INT_PTR>(reports));
        const std::string path = programFolder() + "\\hook_key_helper.exe";
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        if (reports == nullptr || !CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0,
                                                  nullptr, nullptr, &startup, &info))
            return;
        pumpUntil([&] { return window != nullptr; });
    }
    ~KeyLogHelper()
    {
        if (window != nullptr)
            PostMessageA(window, WM_CLOSE, 0, 0);
        if (info.hProcess != nullptr)
        {
            if (WaitForSingleObject(info.hProcess, EXIT_TIMEOUT_MS) != WAIT_OBJECT_0)
                TerminateProcess(info.hProcess, 99);
            CloseHandle(info.hThread);
            CloseHandle(info.hProcess);
        }
        if (reports != nullptr)
            DestroyWindow(reports);
    }
    KeyLogHelper(const KeyLogHelper&) = delete;
    KeyLogHelper& operator=(const KeyLogHelper&) = delete;

    HWND get() const { return window; }

    template <class Condition> bool pumpUntil(Condition condition, DWORD timeout = START_TIMEOUT_MS)
    {
        return TestSupport::waitUntil(
            [&] {
                MSG msg;
                while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
                {
                    if (msg.hwnd == reports && msg.message == HookTest::MSG_HELPER_READY)
                        window = reinterpret_cast<HWND>(msg.wParam);
                    else if (msg.hwnd == reports && msg.message == HookTest::MSG_HELPER_KEY_UP)
                        keysUp.push_back(static_cast<int>(msg.wParam));
                    else
                        DispatchMessageA(&msg);
                }
                return condition();
            },
            timeout);
    }

    bool bringToFront() { return pumpUntil(TestSupport::ForegroundRequest(window)); }

    // Types the key with the helper in front; true when the helper got it.
    bool typeReachesHelper(WORD key)
    {
        return typeUntil(key, [] { return false; });
    }

    // Types the key with the helper in front and waits until the helper got it or the other outcome came;
    // true when the helper got it. A loaded machine can be slow with either, so neither is read from a
    // timeout.
    template <class Condition>
    bool typeUntil(WORD key, Condition otherOutcome, DWORD timeout = START_TIMEOUT_MS)
    {
        keysUp.clear();
        if (!bringToFront())
            return true;
        INPUT inputs[2] = {};
        for (int i = 0; i < 2; ++i)
        {
            inputs[i].type = INPUT_KEYBOARD;
            inputs[i].ki.wVk = key;
            inputs[i].ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
            inputs[i].ki.dwFlags = i == 0 ? 0 : KEYEVENTF_KEYUP;
        }
        SendInput(2, inputs, sizeof(INPUT));
        return pumpUntil([&] { return !keysUp.empty() || otherOutcome(); }, timeout) && !keysUp.empty();
    }

  private:
    HWND reports;
    HWND window = nullptr;
    PROCESS_INFORMATION info = {};
    std::vector<int> keysUp;
};

TEST_F(HostProgramTest, TheKButtonTurnsTheGlobalKeyboardOnThroughTheCoreAndTheHookLibrary)
{
    writeDword("GlobalKeyboard", 0);
    ASSERT_FALSE(writeTestBank().empty());
    ProgramProcess program;
    const HWND frame = program.waitForFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(program.waitForMessageLoop(frame));
    const HWND system = findPanel(frame, SYSTEM_PANEL_TITLE);
    const HWND help = findPanel(frame, HELP_PANEL_TITLE);
    ASSERT_NE(nullptr, system);
    ASSERT_NE(nullptr, help);
    const bool helpShown = IsWindowVisible(help) != FALSE;

    KeyLogHelper helper;
    ASSERT_NE(nullptr, helper.get());
    // Off: the program in the background gets nothing.
    EXPECT_TRUE(helper.typeReachesHelper(VK_F1));
    EXPECT_EQ(helpShown, IsWindowVisible(help) != FALSE);

    // K asks the core, whose answer switches the library on; from then on F1 typed into the helper runs the
    // program's key function instead.
    clickButton(GetDlgItem(system, K_BUTTON_ID));
    // The switch moves the desktop's focus a moment later, which can take a key typed meanwhile away from
    // the helper: such an attempt is typed again.
    const auto helpToggled = [&] { return (IsWindowVisible(help) != FALSE) != helpShown; };
    for (int attempt = 0; attempt < 10 && !helpToggled(); ++attempt)
        helper.typeUntil(VK_F1, helpToggled, 5000);
    EXPECT_TRUE(helpToggled());

    // Keys the program has no use for as global keys still reach the helper: the modifier alone.
    EXPECT_TRUE(helper.typeReachesHelper(VK_SHIFT));

    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, program.waitForExit());
    EXPECT_EQ(1u, readDword("GlobalKeyboard", 99));
    // The program gone, its hook went with it.
    EXPECT_TRUE(helper.typeReachesHelper(VK_F1));
}

TEST_F(HostProgramTest, ControlKeysTypedInAnotherProgramSwitchTheGlobalKeyboard)
{
    writeDword("GlobalKeyboard", 0);
    // F2 switches the global keyboard on when pressed, F3 toggles it when released.
    ASSERT_FALSE(writeTestBank("<Key id=\"F2\"><Function keepSending=\"false\"><Down><ChangeGlobalKeyboard "
                               "type=\"on\"/></Down></Function></Key>\n"
                               "<Key id=\"F3\"><Function keepSending=\"false\"><Up><ChangeGlobalKeyboard "
                               "type=\"toggle\"/></Up></Function></Key>\n")
                     .empty());
    ProgramProcess program;
    const HWND frame = program.waitForFrame();
    ASSERT_NE(nullptr, frame);
    ASSERT_TRUE(program.waitForMessageLoop(frame));
    const HWND help = findPanel(frame, HELP_PANEL_TITLE);
    ASSERT_NE(nullptr, help);
    const bool helpShown = IsWindowVisible(help) != FALSE;
    const auto helpToggled = [&] { return (IsWindowVisible(help) != FALSE) != helpShown; };

    KeyLogHelper helper;
    ASSERT_NE(nullptr, helper.get());
    // Off, F1 stays with the helper.
    EXPECT_TRUE(helper.typeReachesHelper(VK_F1));
    EXPECT_FALSE(helpToggled());

    // A control key is left to the program in front, and switches the library; F1 then runs the program's
    // key. The switch moves the desktop's focus a moment later, which can take a key typed meanwhile: typed
    // again.
    EXPECT_TRUE(helper.typeReachesHelper(VK_F2));
    for (int attempt = 0; attempt < 10 && !helpToggled(); ++attempt)
        helper.typeUntil(VK_F1, helpToggled, 5000);
    EXPECT_TRUE(helpToggled());

    // F3 on its release switches it off again: F1 reaches the helper and the panel stays as it is.
    EXPECT_TRUE(helper.typeReachesHelper(VK_F3));
    bool reached = false;
    for (int attempt = 0; attempt < 10 && !reached; ++attempt)
        reached = helper.typeUntil(
            VK_F1, [] { return false; }, 5000);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(helpToggled());

    // Once more on: the GUI heard of each switch, and the core saves the last one at exit.
    EXPECT_TRUE(helper.typeReachesHelper(VK_F3));
    postCommand(frame, ID_EXIT);
    EXPECT_EQ(0, program.waitForExit());
    EXPECT_EQ(1u, readDword("GlobalKeyboard", 99));
}
}  // namespace
}  // namespace HostProgramTest
