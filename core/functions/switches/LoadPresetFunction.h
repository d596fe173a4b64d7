#pragma once

#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "functions/model/FunctionKind.h"
#include "functions/model/LoadPresetSettingsType.h"

#include <string>

namespace Backend
{
namespace FunctionManagement
{
namespace Functions
{

// The kinds that load a named preset of one component; the name has no folder and no extension.
template <class Kind> class LoadPresetFunction : public FunctionKind<Kind, LoadPresetSettingsType>
{
    using Base = FunctionKind<Kind, LoadPresetSettingsType>;

  public:
    explicit LoadPresetFunction(PelIF* core, const std::string& presetName = std::string())
        : Base(core)
        , preset(presetName)
    {
    }
    LoadPresetFunction(const XmlElement& element, PelIF* core)
        : Base(core)
        , preset(element.getAttribute("preset"))
    {
    }

    const std::string& getPresetName() const override { return preset; }
    void setPresetName(const std::string& name) override { preset = name; }

    bool sameSettings(const Kind& other) const { return preset == other.preset; }
    std::string xmlAttributes() const { return xmlStringAttribute("preset", preset); }

  protected:
    std::string preset;
};

}  // namespace Functions
}  // namespace FunctionManagement
}  // namespace Backend
