/*
 * Declares the window-move function, holding one relative-or-fixed value per axis. Its getters and
 * setters serve the settings type's interface, sameSettings compares both axes, and execute and
 * xmlAttributes hand the pair to the core or to XML.
 */
#pragma once

#include "base/RelativeFixedValue.h"
#include "functions/model/FunctionKind.h"
#include "functions/model/MoveWindowSettingsType.h"

#include <string>

class XmlElement;

namespace Backend::FunctionManagement::Functions
{

// Moves the main window by relative amounts or to a fixed position, one coordinate each.
class MoveWindowFunction final : public FunctionKind<MoveWindowFunction, MoveWindowSettingsType>
{
  public:
    // Relative 0 for both: the window stays.
    explicit MoveWindowFunction(PelIF* core, const RelativeFixedValue& xValue = RelativeFixedValue(true, 0),
                                const RelativeFixedValue& yValue = RelativeFixedValue(true, 0));
    // Takes the core first and the element second, the reverse of the XML constructor in
    // OnOffToggleFunction.h.
    MoveWindowFunction(PelIF* core, const XmlElement& element);

    RelativeFixedValue getX() const override { return x; }
    void setX(const RelativeFixedValue& value) override { x = value; }
    RelativeFixedValue getY() const override { return y; }
    void setY(const RelativeFixedValue& value) override { y = value; }

    void execute() const override;
    // Two functions match only when both axes compare equal; matching on one axis is not enough.
    bool sameSettings(const MoveWindowFunction& other) const { return x == other.x && y == other.y; }
    // Returns attributes for x and y only, built in the source file.
    std::string xmlAttributes() const;

  private:
    // Read from the x attribute by the XML constructor and written back under that name.
    RelativeFixedValue x;
    RelativeFixedValue y;
};

}  // namespace Backend::FunctionManagement::Functions
