#pragma once

#include "base/Win32.h"

#include <map>
#include <string>

// Points HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE of this process at empty keys of its own, so tests
// that write the program's keys neither see nor touch the machine's, nor those of tests running in
// parallel. Everything written is deleted at the end.
class RegistryRedirect
{
  public:
    RegistryRedirect()
    {
        // A key of this process's own, not under a parent shared with other test processes: one of them
        // deleting that parent while this one creates its keys under it would leave this one without keys.
        base = "Software\\PelkoraTests-" + std::to_string(GetCurrentProcessId());
        RegDeleteTreeA(HKEY_CURRENT_USER, base.c_str());
        RegCreateKeyExA(HKEY_CURRENT_USER, (base + "\\cu").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &currentUser, nullptr);
        RegCreateKeyExA(HKEY_CURRENT_USER, (base + "\\lm").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &localMachine, nullptr);
        if (currentUser != nullptr && localMachine != nullptr)
            overridden = RegOverridePredefKey(HKEY_CURRENT_USER, currentUser) == ERROR_SUCCESS &&
                         RegOverridePredefKey(HKEY_LOCAL_MACHINE, localMachine) == ERROR_SUCCESS;
    }

    ~RegistryRedirect()
    {
        RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
        RegCloseKey(currentUser);
        RegCloseKey(localMachine);
        RegDeleteTreeA(HKEY_CURRENT_USER, base.c_str());
        RegDeleteKeyA(HKEY_CURRENT_USER, base.c_str());
    }

    RegistryRedirect(const RegistryRedirect&) = delete;
    RegistryRedirect& operator=(const RegistryRedirect&) = delete;

    // Tests must not write the program's keys unless this holds.
    bool isActive() const { return overridden; }

    static void setString(HKEY root, const std::string& key, const std::string& name, const std::string& data)
    {
        HKEY opened = nullptr;
        if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr) !=
            ERROR_SUCCESS)
            return;
        RegSetValueExA(opened, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>(data.size() + 1));
        RegCloseKey(opened);
    }

    static bool keyExists(HKEY root, const std::string& key)
    {
        HKEY opened = nullptr;
        if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
            return false;
        RegCloseKey(opened);
        return true;
    }

    // Every string value of the key by name; empty when the key is missing.
    static std::map<std::string, std::string> readStrings(HKEY root, const std::string& key)
    {
        std::map<std::string, std::string> values;
        HKEY opened = nullptr;
        if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
            return values;
        for (DWORD index = 0;; ++index)
        {
            char name[500] = {};
            char data[500] = {};
            DWORD nameSize = sizeof(name);
            DWORD dataSize = sizeof(data) - 1;
            if (RegEnumValueA(opened, index, name, &nameSize, nullptr, nullptr, reinterpret_cast<BYTE*>(data),
                              &dataSize) != ERROR_SUCCESS)
                break;
            values[name] = data;
        }
        RegCloseKey(opened);
        return values;
    }

  private:
    std::string base;
    HKEY currentUser = nullptr;
    HKEY localMachine = nullptr;
    bool overridden = false;
};
