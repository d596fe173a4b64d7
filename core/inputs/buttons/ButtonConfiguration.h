#pragma once

#include "backend/zones/Zone.h"
#include "functions/model/Function.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class XmlElement;

namespace Backend
{
class PelIF;

// The ordered function entries of a computer key or a joystick button: what runs when it goes down, is
// held (auto-repeat) and comes up. A configuration owns every function in it; copies clone them, so no two
// configurations, GUI copies or message payloads ever share a function.
class ButtonConfiguration
{
  public:
    // One entry; a null function and a NoFunction both mean that side has none.
    class ButtonFunction
    {
      public:
        ButtonFunction() = default;
        ButtonFunction(bool keep, std::unique_ptr<FunctionManagement::Function> downFunction,
                       std::unique_ptr<FunctionManagement::Function> upFunction);
        // From a "Function" element: the first "Down" and the first "Up" that yield a function count.
        ButtonFunction(const XmlElement& function, PelIF* pel);
        // From a version-2 entry line: a word, then down code, value 1, value 2, channel, output,
        // keep-sending, and the same five for up.
        ButtonFunction(PelIF* pel, const std::string& line, int zone);

        ButtonFunction(const ButtonFunction& other);
        ButtonFunction& operator=(const ButtonFunction& other);
        ButtonFunction(ButtonFunction&&) = default;
        ButtonFunction& operator=(ButtonFunction&&) = default;
        ~ButtonFunction() = default;

        void writeXml(std::ostream& out, int indent) const;
        // A side holding a function other than NoFunction.
        bool isAssigned() const;

        // The down function also runs on every auto-repeat.
        bool keepSending = false;
        std::unique_ptr<FunctionManagement::Function> down;
        std::unique_ptr<FunctionManagement::Function> up;
    };

    enum class Run
    {
        // First down: every down function.
        PRESS,
        // Down again while held: the down functions of the keep-sending entries.
        REPEAT,
        // Up: every up function.
        RELEASE,
    };

    virtual ~ButtonConfiguration() = default;

    // The derived element with its entries.
    virtual void writeXml(std::ostream& out, int indent) const = 0;

    // Appends an entry for each "Function" child of parent, in document order.
    void readXml(const XmlElement& parent, PelIF* pel);

    // Index equal to the entry count appends an entry; below it replaces that entry's function. With any
    // other index the function is deleted and nothing changes.
    void setDownFunction(std::unique_ptr<FunctionManagement::Function> function, int index);
    void setUpFunction(std::unique_ptr<FunctionManagement::Function> function, int index);
    // "NoFunction" for an index outside the list or an entry without that function.
    std::string getDownFunctionName(int index) const;
    std::string getUpFunctionName(int index) const;

    // Unassigned entries count only when some entry is assigned.
    bool operator==(const ButtonConfiguration& other) const;
    bool operator!=(const ButtonConfiguration& other) const { return !(*this == other); }

    // Merges the zones and note ranges the functions play into.
    void addZones(std::vector<Zones::Zone>& zones) const;

    // Runs the entries on a copy of them, so that a function that replaces or deletes this configuration
    // (a preset load) does not disturb the run.
    void run(Run what) const;

    // The entries in order; the screens set keep-sending on them.
    std::vector<ButtonFunction>& getEntries() { return entries; }
    const std::vector<ButtonFunction>& getEntries() const { return entries; }

  protected:
    ButtonConfiguration() = default;
    ButtonConfiguration(const ButtonConfiguration&) = default;
    ButtonConfiguration& operator=(const ButtonConfiguration&) = default;

    // The entries at indent, for the derived writeXml.
    void writeEntries(std::ostream& out, int indent) const;

  private:
    std::vector<ButtonFunction> entries;
};

}  // namespace Backend
