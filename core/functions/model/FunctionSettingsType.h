#pragma once

namespace Backend::FunctionManagement
{
class FunctionSettingsTypeVisitor;

// The part of a function that the settings editor reads and changes; each kind derives from one of the ten
// settings types.
class FunctionSettingsType
{
  public:
    virtual void accept(FunctionSettingsTypeVisitor& visitor) = 0;

  protected:
    FunctionSettingsType() = default;
    FunctionSettingsType(const FunctionSettingsType&) = default;
    FunctionSettingsType& operator=(const FunctionSettingsType&) = default;
    ~FunctionSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
