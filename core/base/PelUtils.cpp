/*
 * Gathers the core's Windows-facing helpers: paths under the current user's registry key and the
 * local application data folder, and opening the manual. It also installs or removes a virtual
 * MIDI port driver by writing numbered "midi" values under the Drivers32 and
 * userinstallable.drivers keys and a drivers.desc entry in HKEY_LOCAL_MACHINE. Message boxes,
 * shell execution, MIDI input listing and file dialogs go through file-level function pointers;
 * the set*Function methods replace them, and null restores the system function. commitPort and
 * uninstall at the end expose the install and uninstall steps as plain functions.
 */
#include "base/PelUtils.h"

#include "base/CppLib.h"
#include "base/UniqueHandle.h"
#include "base/WindowsLibFiles.h"

#include <cstdlib>
#include <cstring>
#include <shellapi.h>

namespace Backend
{
const std::string PelUtils::PEL_PORT_FILE_NAME = "pelmidiport.dll";
const std::string PelUtils::PEL_PORT_NAME = "Pelkora";

namespace
{
const char* const COMPANY_KEY = "Software\\Quenby Software";
const char* const PRODUCT_NAME = "Pelkora 3";
const char* const VERSION = "3.2";
const char* const COMPANY_FOLDER = "Quenby Software";

const char* const DRIVERS32_KEY = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32";
const char* const USER_INSTALLABLE_KEY =
    "Software\\Microsoft\\Windows NT\\CurrentVersion\\userinstallable.drivers";
const char* const DRIVERS_DESC_KEY = "Software\\Microsoft\\Windows NT\\CurrentVersion\\drivers.desc";

const DWORD PATH_BUFFER_SIZE = 1000;
const DWORD VALUE_BUFFER_SIZE = 500;

// Null until setDllInstance runs; until then getDllInstance falls back to the module holding this
// code.
HINSTANCE dllInstance = nullptr;
// Empty means the system's local application data path is used; setLocalAppDataPath sets it.
std::string localAppDataOverride;

std::vector<std::string> readMidiInputNames()
{
    std::vector<std::string> names;
    const UINT count = midiInGetNumDevs();
    for (UINT id = 0; id < count; ++id)
    {
        MIDIINCAPSA caps = {};
        // Devices whose capabilities cannot be read are skipped, so a name's position need not
        // match its device id.
        if (midiInGetDevCapsA(id, &caps, sizeof(caps)) == MMSYSERR_NOERROR)
            names.emplace_back(caps.szPname);
    }
    return names;
}

PelUtils::MessageBoxFunction messageBox = MessageBoxA;
PelUtils::ShellExecuteFunction shellExecute = ShellExecuteA;
PelUtils::MidiInputNamesFunction midiInputNames = readMidiInputNames;
PelUtils::FileDialogFunction openFileName = GetOpenFileNameA;
PelUtils::FileDialogFunction saveFileName = GetSaveFileNameA;

// "ProgDir" of an open key, with one trailing backslash removed; false when it cannot be read.
bool queryProgDir(HKEY key, std::string& progDir)
{
    char buffer[PATH_BUFFER_SIZE] = {};
    DWORD size = sizeof(buffer);
    if (RegQueryValueExA(key, "ProgDir", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) !=
        ERROR_SUCCESS)
        return false;
    // The buffer starts zeroed and strnlen caps the length, so a value stored without a terminator
    // still ends at the buffer's size; "C:\App\" becomes "C:\App", while a doubled trailing
    // backslash keeps one.
    progDir.assign(buffer, strnlen(buffer, sizeof(buffer)));
    if (CppLib::endsWith(progDir, "\\"))
        progDir.pop_back();
    return true;
}

WindowsLib::UniqueRegKey createKey(HKEY root, const char* path)
{
    HKEY key = nullptr;
    // Opens the key, creating it when missing; on failure the returned holder is empty and tests
    // false, which callers check with !key.
    if (RegCreateKeyExA(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return WindowsLib::UniqueRegKey();
    return WindowsLib::UniqueRegKey(key);
}

// The value names of a key, in enumeration order.
std::vector<std::string> getValueNames(HKEY key)
{
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index)
    {
        char name[VALUE_BUFFER_SIZE] = {};
        DWORD nameSize = sizeof(name);
        const LONG result = RegEnumValueA(key, index, name, &nameSize, nullptr, nullptr, nullptr, nullptr);
        // A name too long for the buffer is none of ours: skip it rather than end the listing there.
        if (result == ERROR_MORE_DATA)
            continue;
        // Any other result, ERROR_NO_MORE_ITEMS included, ends the listing.
        if (result != ERROR_SUCCESS)
            break;
        // On success nameSize holds the name's length without its terminator.
        names.emplace_back(name, nameSize);
    }
    return names;
}

// The number of a driver value named "midi" + digits; 0 for "midimapper" and the like, -1 for other names.
long long getDriverNumber(const std::string& name)
{
    if (name.size() <= 4 || name.compare(0, 4, "midi") != 0)
        return -1;
    // strtoll reads the digits after the prefix: "midi3" gives 3, "midimapper" gives 0 since no
    // digits follow, "midi12x" gives 12; the size check rejects a bare "midi".
    return std::strtoll(name.c_str() + 4, nullptr, 10);
}

bool holdsPortFile(HKEY key, const std::string& name)
{
    char data[VALUE_BUFFER_SIZE] = {};
    DWORD size = sizeof(data);
    DWORD type = 0;
    if (RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size) !=
        ERROR_SUCCESS)
        return false;
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return false;
    return std::string(data, strnlen(data, sizeof(data))) == PelUtils::PEL_PORT_FILE_NAME;
}

// The numbered driver values of the key that register our port.
std::vector<std::string> findPortValues(HKEY key)
{
    std::vector<std::string> found;
    for (const std::string& name : getValueNames(key))
    {
        // A number of at least 1 leaves out "midimapper" and other names without digits.
        if (getDriverNumber(name) >= 1 && holdsPortFile(key, name))
            found.push_back(name);
    }
    return found;
}

// Starts from the given highest, so two keys can be chained: each call raises the bound only where
// its key has a larger number.
long long getHighestDriverNumber(HKEY key, long long highest)
{
    for (const std::string& name : getValueNames(key))
    {
        const long long number = getDriverNumber(name);
        if (number > highest)
            highest = number;
    }
    return highest;
}

LONG setString(HKEY key, const std::string& name, const std::string& data)
{
    return RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                          static_cast<DWORD>(data.size() + 1));
}

void reportSetFailure(int keyNumber, LONG error)
{
    const std::string text = "Couldn't set registry value (" + CppLib::intToString(keyNumber) +
                             "). Return value = " + CppLib::intToString(static_cast<int>(error));
    messageBox(GetForegroundWindow(), text.c_str(), "ERROR", MB_OK);
}
}  // namespace

HINSTANCE PelUtils::getDllInstance()
{
    if (dllInstance != nullptr)
        return dllInstance;
    // Linked into a program instead of the library: the module that holds this code.
    HMODULE module = nullptr;
    // The address of a variable in this file picks this module; the unchanged-refcount flag means
    // nothing has to release it, and on failure module stays null.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&dllInstance), &module);
    return module;
}

void PelUtils::setDllInstance(HINSTANCE instance)
{
    dllInstance = instance;
}

std::string PelUtils::getPelPortName()
{
    return PEL_PORT_NAME;
}

std::string PelUtils::getMainRegistryKey()
{
    // COMPANY_KEY, PRODUCT_NAME and VERSION joined by backslashes; the Tamsel key below inserts "
    // ZK" after the product name.
    return std::string(COMPANY_KEY) + "\\" + PRODUCT_NAME + "\\" + VERSION;
}

std::string PelUtils::getMainRegistryKeyTamsel()
{
    return std::string(COMPANY_KEY) + "\\" + PRODUCT_NAME + " ZK\\" + VERSION;
}

std::string PelUtils::getPelProgDir()
{
    // createKey creates the main key when missing, so even this read leaves the key behind; a
    // missing ProgDir gives an empty string, on which the path joins below then build.
    WindowsLib::UniqueRegKey key = createKey(HKEY_CURRENT_USER, getMainRegistryKey().c_str());
    std::string progDir;
    if (!key || !queryProgDir(key.get(), progDir))
        return std::string();
    return progDir;
}

bool PelUtils::registryKeyExists(const std::string& key)
{
    HKEY opened = nullptr;
    // Opened read-only, so unlike getPelProgDir this never creates the key; it counts as present
    // only with a non-blank ProgDir.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return false;
    WindowsLib::UniqueRegKey owner(opened);
    std::string progDir;
    return queryProgDir(owner.get(), progDir) && !CppLib::isBlank(progDir);
}

std::string PelUtils::getCompanyAppDataDir()
{
    const std::string root =
        localAppDataOverride.empty() ? WindowsLib::getLocalAppDataPath() : localAppDataOverride;
    return WindowsLib::joinPath(root, COMPANY_FOLDER);
}

std::string PelUtils::getPelAppDataDir()
{
    return WindowsLib::joinPath(getCompanyAppDataDir(), PRODUCT_NAME);
}

bool PelUtils::virtualMidiPortExists()
{
    for (const std::string& name : midiInputNames())
    {
        if (name == PEL_PORT_NAME)
            return true;
    }
    return false;
}

void PelUtils::showManual(const std::string& page)
{
    const std::string manual = WindowsLib::joinPath(getPelProgDir(), "Manual");
    // A blank page opens index.htm in the Manual folder beside ProgDir.
    const std::string file = WindowsLib::joinPath(manual, CppLib::isBlank(page) ? "index.htm" : page);
    shellExecute(nullptr, "open", file.c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
}

void PelUtils::installMidiPort()
{
    // Nothing is written when a MIDI input already has the port's name.
    if (virtualMidiPortExists())
        return;

    const char* const keyPaths[] = {DRIVERS32_KEY, USER_INSTALLABLE_KEY, DRIVERS_DESC_KEY};
    WindowsLib::UniqueRegKey keys[3];
    // All three keys are opened first so that a failure, reported by its number 1 to 3, stops the
    // install before any value is written.
    for (int i = 0; i < 3; ++i)
    {
        keys[i] = createKey(HKEY_LOCAL_MACHINE, keyPaths[i]);
        if (!keys[i])
        {
            const std::string text = "Couldn't open/create registry key (" + CppLib::intToString(i + 1) + ")";
            messageBox(nullptr, text.c_str(), "ERROR", MB_OK);
            return;
        }
    }

    // One free number across both driver keys, seeded with 0: midi1 and midi3 in the first and
    // midi5 in the second give midi6 for both.
    const long long highest = getHighestDriverNumber(keys[1].get(), getHighestDriverNumber(keys[0].get(), 0));
    const std::string name = "midi" + std::to_string(highest + 1);

    // A key that registers the port already (the machine has not restarted since) gets no second entry.
    for (int i = 0; i < 2; ++i)
    {
        // A key that already holds a matching value is passed over, so its entry may carry a
        // different number than the one written to the other key.
        if (!findPortValues(keys[i].get()).empty())
            continue;
        const LONG result = setString(keys[i].get(), name, PEL_PORT_FILE_NAME);
        if (result != ERROR_SUCCESS)
            reportSetFailure(i + 1, result);
    }
    // The description entry is written every time, keyed by the driver file name.
    const LONG result = setString(keys[2].get(), PEL_PORT_FILE_NAME, PEL_PORT_NAME);
    if (result != ERROR_SUCCESS)
        reportSetFailure(3, result);

    // The keys are closed before the final message box, which waits for the user.
    for (WindowsLib::UniqueRegKey& key : keys)
        key.reset();
    messageBox(GetForegroundWindow(), "You must restart Windows before using the virtual midi port",
               "Pelkora 3 Install", MB_OK);
}

void PelUtils::uninstallMidiPort()
{
    // The sibling edition uses the same driver while it is installed.
    if (registryKeyExists(getMainRegistryKeyTamsel()))
        return;

    // Only values that name our driver go; another driver's value of the same name stays.
    for (const char* path : {DRIVERS32_KEY, USER_INSTALLABLE_KEY})
    {
        WindowsLib::UniqueRegKey key = createKey(HKEY_LOCAL_MACHINE, path);
        if (!key)
            continue;
        // The names are collected in full before any is deleted, so deleting does not shift the
        // enumeration indices.
        for (const std::string& name : findPortValues(key.get()))
            RegDeleteValueA(key.get(), name.c_str());
    }
    WindowsLib::UniqueRegKey desc = createKey(HKEY_LOCAL_MACHINE, DRIVERS_DESC_KEY);
    if (desc)
        RegDeleteValueA(desc.get(), PEL_PORT_FILE_NAME.c_str());
}

void PelUtils::removeFiles(const char* dataFolder, const char* folderName)
{
    const std::string defaults =
        WindowsLib::joinPath(WindowsLib::joinPath(getPelProgDir(), "Default"), folderName);
    const std::string target = WindowsLib::joinPath(dataFolder, folderName);

    // Only the files the installation brought; the user's own files keep the folder.
    WIN32_FIND_DATAA entry;
    // Lists the installation's Default copy of the folder; each plain file found there is deleted
    // by name from the user's folder, and subfolders are passed over.
    WindowsLib::UniqueFindHandle find(FindFirstFileA(WindowsLib::joinPath(defaults, "*").c_str(), &entry));
    if (find)
    {
        do
        {
            const std::string name = entry.cFileName;
            if (name != "." && name != ".." && (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                DeleteFileA(WindowsLib::joinPath(target, name).c_str());
        } while (FindNextFileA(find.get(), &entry));
    }
    RemoveDirectoryA(target.c_str());
}

void PelUtils::uninstall()
{
    const std::string dataFolder = getPelAppDataDir();
    // Order matters: the subfolders and files go first so that the data folder, then the company
    // folder, can be removed when they end up empty; the port is unregistered in between.
    for (const char* folderName :
         {"Computer Input Presets", "Control Presets", "Joystick Presets", "Layer Presets",
          "Midi Input Presets", "Oscillator Presets", "Sequences", "Banks"})
        removeFiles(dataFolder.c_str(), folderName);
    WindowsLib::deleteFolder(WindowsLib::joinPath(dataFolder, "Retrospective Record"));
    DeleteFileA(WindowsLib::joinPath(dataFolder, "Midi Inputs.txt").c_str());
    DeleteFileA(WindowsLib::joinPath(dataFolder, "Midi Outputs.txt").c_str());
    uninstallMidiPort();
    RemoveDirectoryA(dataFolder.c_str());
    RemoveDirectoryA(getCompanyAppDataDir().c_str());
}

int PelUtils::showMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type)
{
    return messageBox(owner, text.c_str(), caption.c_str(), type);
}

bool PelUtils::showOpenFileDialog(OPENFILENAMEA& dialog)
{
    // False when the user cancels or the dialog fails, as GetOpenFileNameA returns FALSE for both.
    return openFileName(&dialog) != FALSE;
}

bool PelUtils::showSaveFileDialog(OPENFILENAMEA& dialog)
{
    return saveFileName(&dialog) != FALSE;
}

void PelUtils::setMessageBoxFunction(MessageBoxFunction function)
{
    // A null function restores the system default rather than leaving the pointer null; the other
    // setters below do the same.
    messageBox = function != nullptr ? function : MessageBoxA;
}

void PelUtils::setShellExecuteFunction(ShellExecuteFunction function)
{
    shellExecute = function != nullptr ? function : ShellExecuteA;
}

void PelUtils::setMidiInputNamesFunction(MidiInputNamesFunction function)
{
    midiInputNames = function != nullptr ? function : readMidiInputNames;
}

void PelUtils::setOpenFileNameFunction(FileDialogFunction function)
{
    openFileName = function != nullptr ? function : GetOpenFileNameA;
}

void PelUtils::setSaveFileNameFunction(FileDialogFunction function)
{
    saveFileName = function != nullptr ? function : GetSaveFileNameA;
}

void PelUtils::setLocalAppDataPath(const std::string& path)
{
    localAppDataOverride = path;
}
}  // namespace Backend

// Plain functions outside the namespace; each runs its step and returns 0 whatever the step met,
// since failures are shown in message boxes or ignored.
int commitPort()
{
    Backend::PelUtils::installMidiPort();
    return 0;
}

int uninstall()
{
    Backend::PelUtils::uninstall();
    return 0;
}
