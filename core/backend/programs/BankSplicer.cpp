#include "backend/programs/BankSplicer.h"

#include "base/CppLib.h"
#include "base/WindowsLibFiles.h"
#include "base/XmlWriter.h"

#include <cstddef>
#include <fstream>
#include <ostream>
#include <utility>

namespace Backend
{
namespace
{
const char* const PROGRAM_START = "<Program ";
const char* const PROGRAM_END = "</Program>";
const char* const BANK_END = "</Bank>";

bool contains(const std::string& line, const char* marker)
{
    return line.find(marker) != std::string::npos;
}

bool readLines(const std::string& path, std::vector<std::string>& lines)
{
    std::ifstream in(path);
    if (!in)
    {
        return false;
    }
    std::string line;
    while (std::getline(in, line))
    {
        lines.push_back(line);
    }
    return true;
}

// The last line holding the root's end tag, or the number of lines when there is none.
size_t findRootEnd(const std::vector<std::string>& lines)
{
    for (size_t i = lines.size(); i > 0; --i)
    {
        if (contains(lines[i - 1], BANK_END))
        {
            return i - 1;
        }
    }
    return lines.size();
}

// The line where the program at index starts, or the root's end when the bank has fewer programs.
size_t findProgramStart(const std::vector<std::string>& lines, int index, int& position)
{
    const size_t rootEnd = findRootEnd(lines);
    int starts = 0;
    for (size_t i = 0; i < rootEnd; ++i)
    {
        if (contains(lines[i], PROGRAM_START))
        {
            if (starts == index)
            {
                position = index;
                return i;
            }
            ++starts;
        }
    }
    position = starts;
    return rootEnd;
}

void writeLines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
    {
        out << line << std::endl;
    }
}

bool beginsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}
}  // namespace

BankSplicer::BankSplicer(std::string scratchFile)
    : scratch(std::move(scratchFile))
{
}

std::vector<std::string> BankSplicer::copyBankHead(const std::vector<std::string>& lines, int index,
                                                   int& position)
{
    const size_t start = findProgramStart(lines, index, position);
    return std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(start));
}

std::vector<std::string> BankSplicer::copyBankTail(const std::vector<std::string>& lines, int index)
{
    int position = 0;
    size_t from = findProgramStart(lines, index, position);
    const size_t rootEnd = findRootEnd(lines);
    if (from < rootEnd)
    {
        // The program's end line, which may be its start line too.
        size_t end = from;
        while (end < rootEnd && !contains(lines[end], PROGRAM_END))
        {
            ++end;
        }
        from = end < rootEnd ? end + 1 : rootEnd;
    }
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end());
}

int BankSplicer::saveIntoBank(const std::string& bankPath, const std::string& target, int index,
                              const ProgramWriter& writeProgram) const
{
    std::vector<std::string> lines;
    if (index < 0 || bankPath.empty() || !readLines(bankPath, lines))
    {
        return -1;
    }
    // Without its root's end the file is no bank to splice into; writing would lose its programs.
    if (findRootEnd(lines) == lines.size())
    {
        return -1;
    }
    int position = -1;
    const std::vector<std::string> head = copyBankHead(lines, index, position);
    const std::vector<std::string> tail = copyBankTail(lines, index);
    const bool written = replaceThroughScratch(target, [&](std::ostream& out) {
        writeLines(out, head);
        writeProgram(out);
        writeLines(out, tail);
    });
    return written ? position : -1;
}

bool BankSplicer::changeBankSize(const std::string& bankPath, int count, int programCount) const
{
    if (count < 1 || count == programCount)
    {
        return false;
    }
    std::ifstream bank(bankPath);
    if (!bank)
    {
        return false;
    }
    return replaceThroughScratch(bankPath, [&](std::ostream& out) {
        int programs = 0;
        std::string line;
        while (std::getline(bank, line))
        {
            std::string trimmed = line;
            CppLib::trim(trimmed);
            if (beginsWith(trimmed, "<Program"))
            {
                if (++programs > count)
                {
                    break;
                }
            }
            else if (trimmed == BANK_END)
            {
                break;
            }
            out << line << std::endl;
        }
        bank.close();
        for (int i = programCount; i < count; ++i)
        {
            out << xmlTagStart("Program") << xmlStringAttribute("name", "Empty") << xmlTagClose() << std::endl
                << xmlEndTag("Program") << std::endl;
        }
        out << BANK_END << std::endl;
    });
}

bool BankSplicer::saveToProgram(const std::string& file, const ProgramWriter& writeProgram)
{
    std::string path = file;
    if (CppLib::trim(path).empty())
    {
        return false;
    }
    std::ofstream out(path, std::ios::out | std::ios::trunc);
    if (!out)
    {
        return false;
    }
    out << xmlDeclaration() << std::endl << std::endl << xmlStartTag("ProgramFile") << std::endl;
    writeProgram(out);
    out << xmlEndTag("ProgramFile") << std::endl;
    out.close();
    return !out.fail();
}

bool BankSplicer::replaceThroughScratch(const std::string& target,
                                        const std::function<void(std::ostream&)>& write) const
{
    return WindowsLib::replaceFileThroughScratch(scratch, target, write);
}
}  // namespace Backend
