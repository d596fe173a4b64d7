/*
 * Keeps each port's number stable across runs: load reads the list file, parses its lines, binds
 * the current devices to listed names and appends the names not listed yet. parseLines, merge and
 * appendText work on strings only, and load is the only function that touches the file.
 */
#include "PortListFile.h"

#include <fstream>
#include <iterator>

namespace PortListFile
{
namespace
{
const char* const LINE_END = "\r\n";

// Binary mode keeps CR bytes for parseLines to strip; a file that cannot be opened yields an empty
// string.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

std::vector<std::string> parseLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // A final LF ends the loop without an extra empty line: "a\r\nb\n" gives a and b, while
    // "a\n\nb" gives a, an empty line and b.
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
        {
            end = text.size();
        }
        size_t length = end - start;
        // A file cut off between CR and LF still ends its last line.
        if (length > 0 && text[end - 1] == '\r')
        {
            --length;
        }
        lines.push_back(text.substr(start, length));
        start = end + 1;
    }
    return lines;
}

std::vector<Item> merge(const std::vector<std::string>& listed, const std::vector<std::string>& devices,
                        const std::string& skippedName, size_t maxItems, std::vector<std::string>& added)
{
    std::vector<Item> items;
    // Listed names past maxItems are left out of this run's list but stay in the file.
    for (size_t i = 0; i < listed.size() && i < maxItems; ++i)
    {
        items.push_back(Item{listed[i], -1});
    }
    for (size_t id = 0; id < devices.size(); ++id)
    {
        const std::string& name = devices[id];
        if (!skippedName.empty() && name == skippedName)
        {
            continue;
        }
        bool found = false;
        // No break: every listed copy of a duplicated name is bound to the device.
        for (Item& item : items)
        {
            // A later device of the same name wins.
            if (item.name == name)
            {
                item.deviceId = static_cast<int32_t>(id);
                found = true;
            }
        }
        // A name past the last port number is neither listed nor stored.
        if (!found && items.size() < maxItems && listed.size() + added.size() < maxItems)
        {
            items.push_back(Item{name, static_cast<int32_t>(id)});
            added.push_back(name);
        }
    }
    return items;
}

std::string appendText(const std::string& existing, const std::vector<std::string>& added)
{
    std::string text;
    if (added.empty())
    {
        return text;
    }
    // Text ending in a lone CR needs only LF to complete its CR LF.
    if (!existing.empty() && existing.back() == '\r')
    {
        text += "\n";
    }
    else if (!existing.empty() && existing.back() != '\n')
    {
        text += LINE_END;
    }
    for (const std::string& name : added)
    {
        text += name + LINE_END;
    }
    return text;
}

std::vector<Item> load(const std::string& path, const std::vector<std::string>& devices,
                       const std::string& skippedName, size_t maxItems)
{
    const std::string existing = readFile(path);
    std::vector<std::string> added;
    std::vector<Item> items = merge(parseLines(existing), devices, skippedName, maxItems, added);
    const std::string text = appendText(existing, added);
    if (!text.empty())
    {
        // Opened for appending, so the old lines are never rewritten.
        std::ofstream out(path, std::ios::binary | std::ios::app);
        out << text;
    }
    return items;
}
}  // namespace PortListFile
