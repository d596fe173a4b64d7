#pragma once

#include "base/Win32.h"

#include <commdlg.h>
#include <string>
#include <vector>

// Installer entry points of the core library: register the virtual port's driver, and remove the
// installed data files and the driver's registration. Both always return 0.
extern "C" int commitPort();
extern "C" int uninstall();

namespace Backend
{
// Where the program and the user's data live, the manual, and the virtual MIDI port's registration.
// Static operations only; no state besides the module handle and the replaceable system calls below.
class PelUtils
{
  public:
    static const std::string PEL_PORT_FILE_NAME;
    static const std::string PEL_PORT_NAME;

    PelUtils() = delete;

    static HINSTANCE getDllInstance();
    // Called by the library's entry point when it is attached to a process.
    static void setDllInstance(HINSTANCE instance);

    static std::string getPelPortName();
    static std::string getPelProgDir();
    static std::string getCompanyAppDataDir();
    static std::string getPelAppDataDir();
    static bool virtualMidiPortExists();
    static void showManual(const std::string& page);
    // A message box through the replaceable function below.
    static int showMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT type);
    // The common open and save dialogs through the replaceable functions below; false when cancelled.
    static bool showOpenFileDialog(OPENFILENAMEA& dialog);
    static bool showSaveFileDialog(OPENFILENAMEA& dialog);
    static void uninstall();

    // Replaceable system calls, so tests run without a desktop, MIDI devices or the user's own folders.
    // A null argument (an empty path) restores the system's own.
    using MessageBoxFunction = int(WINAPI*)(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
    using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                                                    LPCSTR folder, INT show);
    using MidiInputNamesFunction = std::vector<std::string> (*)();
    using FileDialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEA dialog);
    static void setMessageBoxFunction(MessageBoxFunction function);
    static void setShellExecuteFunction(ShellExecuteFunction function);
    static void setMidiInputNamesFunction(MidiInputNamesFunction function);
    static void setOpenFileNameFunction(FileDialogFunction function);
    static void setSaveFileNameFunction(FileDialogFunction function);
    static void setLocalAppDataPath(const std::string& path);

  private:
    friend int ::commitPort();

    static std::string getMainRegistryKey();
    static std::string getMainRegistryKeyTamsel();
    static bool registryKeyExists(const std::string& key);
    static void installMidiPort();
    static void uninstallMidiPort();
    static void removeFiles(const char* dataFolder, const char* folderName);
};
}  // namespace Backend
