#pragma once

#include "base/Win32.h"

#include <fstream>
#include <string>

// A folder of its own under the temp folder for one test, removed with everything in it at the end.
// Tests run in parallel processes, so the name carries the process id and a counter.
class ScratchFolder
{
  public:
    ScratchFolder()
    {
        static int counter = 0;
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        path = std::string(temp) + "pel-test-" + std::to_string(GetCurrentProcessId()) + "-" +
               std::to_string(++counter);
        removeTree(path);
        CreateDirectoryA(path.c_str(), nullptr);
    }
    ~ScratchFolder() { removeTree(path); }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& getPath() const { return path; }
    std::string operator/(const std::string& name) const { return path + "\\" + name; }

    static void writeFile(const std::string& file, const std::string& content)
    {
        std::ofstream out(file, std::ios::binary);
        out << content;
    }

    // Writes a file whatever its name, a device name included ("NUL.pst" as a file, not the device), as other
    // programs can; the path must be absolute.
    static void writeFileLiterally(const std::string& file, const std::string& content)
    {
        HANDLE handle = CreateFileA(("\\\\?\\" + file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return;
        DWORD written = 0;
        WriteFile(handle, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
        CloseHandle(handle);
    }

    // A file of size bytes that begins with start, made without writing the rest (the end is a hole).
    static bool writeFileOfSize(const std::string& file, const std::string& start, unsigned long long size)
    {
        writeFile(file, start);
        HANDLE handle = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return false;
        LARGE_INTEGER end;
        end.QuadPart = static_cast<LONGLONG>(size);
        const bool sized = SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
        CloseHandle(handle);
        return sized;
    }

    static std::string readFile(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static bool isFile(const std::string& file)
    {
        const DWORD attributes = GetFileAttributesA(file.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }

    static bool isFolder(const std::string& folder)
    {
        const DWORD attributes = GetFileAttributesA(folder.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }

    static void removeTree(const std::string& folder)
    {
        WIN32_FIND_DATAA entry;
        HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &entry);
        if (find != INVALID_HANDLE_VALUE)
        {
            do
            {
                const std::string name = entry.cFileName;
                if (name == "." || name == "..")
                    continue;
                const std::string child = folder + "\\" + name;
                if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    removeTree(child);
                else
                {
                    // Through the literal form too, so that files named after devices go as well.
                    SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                    if (!DeleteFileA(child.c_str()))
                        DeleteFileA(("\\\\?\\" + child).c_str());
                }
            } while (FindNextFileA(find, &entry));
            FindClose(find);
        }
        RemoveDirectoryA(folder.c_str());
    }

  private:
    std::string path;
};
