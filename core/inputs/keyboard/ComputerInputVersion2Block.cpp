/*
 * Turns a version-2 program's key block into a ComputerInput XML section. The default preset is
 * read once in the constructor and shared by every clone. read gathers the program's own keys, and
 * writeSection writes either a reference to the default preset or every key, with the program's
 * own replacing the default's of the same key.
 */
#include "inputs/keyboard/ComputerInputVersion2Block.h"

#include "base/XmlWriter.h"
#include "inputs/keyboard/ComputerInputManager.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

namespace Backend::ComputerInput
{
namespace
{
// Pointers into the map, sorted by key so the output does not follow hash order; they stay valid
// only while the map is unchanged.
std::vector<const KeyConfiguration*> sortedByKey(const KeyConfigurationMap& keys)
{
    std::vector<const KeyConfiguration*> sorted;
    sorted.reserve(keys.size());
    for (auto it = keys.getConstIterator(); const KeyConfiguration* configuration = it.next();)
        sorted.push_back(configuration);
    std::sort(sorted.begin(), sorted.end(),
              [](const KeyConfiguration* a, const KeyConfiguration* b) { return a->key < b->key; });
    return sorted;
}
}  // namespace

ComputerInputVersion2Block::ComputerInputVersion2Block(PelIF* core, const ComputerInputManager& computerInput)
    : pel(core)
    , defaults(std::make_shared<DefaultKeys>())
{
    bool unused = false;
    // A default preset that cannot be read leaves defaults empty, and the flag it reports is not
    // used here.
    computerInput.readPresetFile(ComputerInputManager::DEFAULT_PRESET, defaults->keys, unused);
    defaults->sorted = sortedByKey(defaults->keys);
}

std::unique_ptr<Version2Block> ComputerInputVersion2Block::clone() const
{
    // The copy shares defaults through the shared_ptr and copies the program's own keys.
    return std::make_unique<ComputerInputVersion2Block>(*this);
}

std::string ComputerInputVersion2Block::read(std::istream& in, const std::string& firstLine, ProgramValues&)
{
    sawKeys = true;
    return keys.importV2(pel, in, firstLine);
}

void ComputerInputVersion2Block::writeSection(std::ostream& out, int indent) const
{
    const std::string tabs = xmlIndent(indent);
    // Keys are written only after read was called and when the program or the default preset has
    // any; otherwise the section just names the default preset.
    const bool holdsKeys = sawKeys && !(keys.empty() && defaults->keys.empty());
    out << tabs << xmlTagStart("ComputerInput") << xmlBoolAttribute("merge", false);
    if (!holdsKeys)
        out << xmlStringAttribute("preset", ComputerInputManager::DEFAULT_PRESET);
    out << xmlTagClose() << std::endl;
    if (holdsKeys)
        writeKeys(out, indent);
    out << tabs << xmlEndTag("ComputerInput") << std::endl;
}

// Every key by id, as the key map writes them: the program's own where it has one, else the default preset's,
// whose lines are written once for all programs.
void ComputerInputVersion2Block::writeKeys(std::ostream& out, int indent) const
{
    DefaultKeys& shared = *defaults;
    // writtenIndent starts at -1, so the first call builds the cached lines; later calls at the
    // same indent reuse them, even from other clones.
    if (shared.writtenIndent != indent)
    {
        shared.written.clear();
        for (const KeyConfiguration* configuration : shared.sorted)
        {
            std::ostringstream lines;
            configuration->writeXml(lines, indent + 1);
            shared.written.push_back(lines.str());
        }
        shared.writtenIndent = indent;
    }
    const std::vector<const KeyConfiguration*> own = sortedByKey(keys);
    size_t next = 0;
    // A merge of two key-sorted lists: with default keys A, C, E and own keys B, C, the output is
    // A, B, own C, E.
    for (size_t i = 0; i < shared.sorted.size(); ++i)
    {
        const Key& key = shared.sorted[i]->key;
        while (next < own.size() && own[next]->key < key)
            own[next++]->writeXml(out, indent + 1);
        if (next < own.size() && !(key < own[next]->key))
            own[next++]->writeXml(out, indent + 1);
        else
            out << shared.written[i];
    }
    while (next < own.size())
        own[next++]->writeXml(out, indent + 1);
}
}  // namespace Backend::ComputerInput
