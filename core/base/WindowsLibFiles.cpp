#include "base/WindowsLibFiles.h"

#include "base/CppLib.h"
#include "base/UniqueHandle.h"

#include <cstring>
#include <ostream>
#include <shlobj.h>
#include <streambuf>
#include <string>
#include <vector>

namespace WindowsLib
{
namespace
{
bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Writes the text as a file opened in text mode holds it, every "\n" as "\r\n", a block at a time. The
// writers end their lines with std::endl: a system call for each line made writing a large bank take minutes,
// and the C runtime's text mode, which looks at every byte, took a quarter of the time of a large import.
class TextFileBuffer final : public std::streambuf
{
  public:
    explicit TextFileBuffer(const std::string& path)
        : file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        block.reserve(BLOCK_SIZE + 2);
    }

    bool isOpen() const { return static_cast<bool>(file); }

    // Writes the last block and closes the file; false when any write failed.
    bool close()
    {
        writeBlock();
        file.reset();
        return !failed;
    }

  protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        xsputn(&byte, 1);
        return failed ? traits_type::eof() : c;
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        const char* end = text + count;
        while (text < end && !failed)
        {
            const char* lineEnd =
                static_cast<const char*>(std::memchr(text, '\n', static_cast<size_t>(end - text)));
            const char* stop = lineEnd != nullptr ? lineEnd : end;
            block.append(text, static_cast<size_t>(stop - text));
            text = stop;
            if (lineEnd != nullptr)
            {
                block += "\r\n";
                ++text;
            }
            if (block.size() >= BLOCK_SIZE)
                writeBlock();
        }
        return failed ? 0 : count;
    }

    int sync() override { return 0; }

  private:
    static constexpr size_t BLOCK_SIZE = 64 * 1024;

    void writeBlock()
    {
        DWORD written = 0;
        if (!failed && !block.empty() &&
            (WriteFile(file.get(), block.data(), static_cast<DWORD>(block.size()), &written, nullptr) ==
                 FALSE ||
             written != block.size()))
            failed = true;
        block.clear();
    }

    UniqueFileHandle file;
    std::string block;
    bool failed = false;
};

bool isDotEntry(const char* name)
{
    return std::string(name) == "." || std::string(name) == "..";
}

bool renameFile(const std::string& from, const std::string& to, DWORD flags)
{
    return MoveFileExA(from.c_str(), to.c_str(), flags | MOVEFILE_WRITE_THROUGH) != 0;
}

// Puts the scratch file in target's place through a rename, which leaves either the old or the new file,
// never a part of one; an existing target is replaced only when replace is set. A scratch file on another
// drive is first moved beside the target under its own name: a copy that fails there damages only that file.
bool moveIntoPlace(const std::string& scratch, const std::string& target, bool replace)
{
    // A read-only file is the user's own protection; Windows refuses to rename over it, and so must every
    // file system the program runs on.
    const DWORD attributes = GetFileAttributesA(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return false;
    const DWORD last = replace ? MOVEFILE_REPLACE_EXISTING : 0;
    if (renameFile(scratch, target, last))
        return true;
    if (GetLastError() != ERROR_NOT_SAME_DEVICE)
        return false;
    const size_t folderEnd = target.find_last_of("\\/");
    const std::string name = scratch.substr(scratch.find_last_of("\\/") + 1);
    const std::string beside = folderEnd == std::string::npos ? name : target.substr(0, folderEnd + 1) + name;
    if (CppLib::isDeviceName(beside))
        return false;
    if (!renameFile(scratch, beside, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED))
    {
        // A copy that ran out of room leaves its part behind.
        DeleteFileA(beside.c_str());
        return false;
    }
    if (renameFile(beside, target, last))
        return true;
    DeleteFileA(beside.c_str());
    return false;
}

bool writeThroughScratch(const std::string& scratch, const std::string& target,
                         const std::function<void(std::ostream&)>& write, const std::function<bool()>& check,
                         bool replace)
{
    // A device opened as a file could block the writer for ever.
    if (CppLib::isDeviceName(scratch) || CppLib::isDeviceName(target))
    {
        return false;
    }
    {
        TextFileBuffer file(scratch);
        if (!file.isOpen())
        {
            return false;
        }
        std::ostream out(&file);
        write(out);
        // Closing writes the last block: it fails when that write does.
        const bool closed = file.close();
        if (!closed || out.fail())
        {
            DeleteFileA(scratch.c_str());
            return false;
        }
    }
    const bool moved = (!check || check()) && moveIntoPlace(scratch, target, replace);
    DeleteFileA(scratch.c_str());
    return moved;
}
}  // namespace

std::string getLocalAppDataPath()
{
    char path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                                path)))
        return std::string();
    return path;
}

std::string joinPath(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && isSeparator(folder.back()))
        return folder + name;
    return folder + "\\" + name;
}

bool folderExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool createFolders(const std::string& path)
{
    // Each folder above the target in turn; the drive ("C:") and folders that exist fail harmlessly.
    for (size_t i = 1; i < path.size(); ++i)
    {
        if (isSeparator(path[i]) && !isSeparator(path[i - 1]))
            CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
    }
    CreateDirectoryA(path.c_str(), nullptr);
    return folderExists(path);
}

bool copyFolder(const std::string& from, const std::string& to)
{
    createFolders(to);

    WIN32_FIND_DATAA entry;
    UniqueFindHandle find(FindFirstFileA(joinPath(from, "*").c_str(), &entry));
    if (!find)
        return false;

    bool allCopied = true;
    do
    {
        if (isDotEntry(entry.cFileName) || (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            continue;
        // One file that cannot be copied must not keep the others from arriving.
        if (!CopyFileA(joinPath(from, entry.cFileName).c_str(), joinPath(to, entry.cFileName).c_str(), FALSE))
            allCopied = false;
    } while (FindNextFileA(find.get(), &entry));
    return allCopied;
}

bool deleteFolder(const std::string& folder)
{
    WIN32_FIND_DATAA entry;
    UniqueFindHandle find(FindFirstFileA(joinPath(folder, "*").c_str(), &entry));
    if (find)
    {
        do
        {
            if (!isDotEntry(entry.cFileName) && (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
                DeleteFileA(joinPath(folder, entry.cFileName).c_str());
        } while (FindNextFileA(find.get(), &entry));
    }
    return RemoveDirectoryA(folder.c_str()) != 0;
}

bool replaceFileThroughScratch(const std::string& scratch, const std::string& target,
                               const std::function<void(std::ostream&)>& write,
                               const std::function<bool()>& check)
{
    return writeThroughScratch(scratch, target, write, check, true);
}

bool writeNewFileThroughScratch(const std::string& scratch, const std::string& target,
                                const std::function<void(std::ostream&)>& write)
{
    return writeThroughScratch(scratch, target, write, {}, false);
}
}  // namespace WindowsLib
