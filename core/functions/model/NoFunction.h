#pragma once

#include "functions/model/Function.h"
#include "functions/model/FunctionTypeInfo.h"
#include "functions/model/NoFunctionSettingsType.h"

#include <memory>
#include <string>

namespace Backend::FunctionManagement::Functions
{

// The kind that does nothing. An entry without a function holds a null pointer; the screens show this kind
// in its place, through the shared INSTANCE.
class NoFunction final : public Function, public NoFunctionSettingsType
{
  public:
    // Constant-initialised: it exists before any code runs and nothing changes or deletes it.
    static NoFunction INSTANCE;

    constexpr NoFunction() = default;

    static const std::string& typeName();
    static FunctionTypeInfo getTypeInfo();

    bool equals(const Function& other) const override;
    std::unique_ptr<Function> clone() const override { return std::make_unique<NoFunction>(); }
    void execute() const override {}
    const std::string& getTypeName() const override { return typeName(); }
    void accept(FunctionVisitor& visitor) override;
    void accept(FunctionSettingsTypeVisitor& visitor) override;
    void writeXml(std::ostream& out, int indent) const override;
    int getHelpId() const override;
};

}  // namespace Backend::FunctionManagement::Functions
