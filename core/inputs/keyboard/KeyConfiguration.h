#pragma once

#include "base/Key.h"
#include "inputs/buttons/ButtonConfiguration.h"

#include <iosfwd>
#include <string>

class XmlElement;

namespace Backend
{
class PelIF;

namespace ComputerInput
{
// The function entries of one computer key, with the modifiers it is held with. Copies clone every function.
class KeyConfiguration : public ButtonConfiguration
{
  public:
    // No key (code -1), global, no entries.
    KeyConfiguration() = default;
    KeyConfiguration(const Key& configuredKey, bool isGlobal)
        : key(configuredKey)
        , global(isGlobal)
    {
    }
    // From a "Key" element: "id" in the key's text form, "global" (true when absent or unreadable), entries.
    KeyConfiguration(const XmlElement& element, PelIF* pel);
    // From a version-2 "K" line and the "k" lines after it; nextLine is the first line that does not belong,
    // empty at the end of the input.
    KeyConfiguration(PelIF* pel, std::istream& in, const std::string& keyLine, std::string& nextLine);
    KeyConfiguration(const KeyConfiguration&) = default;
    KeyConfiguration& operator=(const KeyConfiguration&) = default;
    KeyConfiguration(KeyConfiguration&&) = default;
    KeyConfiguration& operator=(KeyConfiguration&&) = default;
    ~KeyConfiguration() override = default;

    // The shown configuration of a key that has none: no key, global, no entries. Lives until the end.
    static const KeyConfiguration& empty();

    // The "Key" element at indent, its entries at indent + 2.
    void writeXml(std::ostream& out, int indent) const override;

    bool operator==(const KeyConfiguration& other) const;
    bool operator!=(const KeyConfiguration& other) const { return !(*this == other); }

    Key key{KeyCode(KeyCode::NONE)};
    // Whether the key also acts while the global keyboard is on; the GUI hands it to the keyboard hook.
    bool global = true;
};
}  // namespace ComputerInput
}  // namespace Backend
