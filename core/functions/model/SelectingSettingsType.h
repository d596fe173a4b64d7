#pragma once

#include "base/SelectType.h"
#include "functions/model/TypedSettingsType.h"

namespace Backend::FunctionManagement
{
// A TypedSettingsType addressing by a SelectType (or, for the translations, a value that may stand for one),
// and what the settings editor offers of it for the kind.
template <class Value, class Type = SelectType, class Base = FunctionSettingsType>
class SelectingSettingsType : public TypedSettingsType<Type, Value, Base>
{
  public:
    virtual bool hasType() const = 0;
    virtual bool hasValue() const = 0;
    virtual bool allowsUpDown() const = 0;
    virtual bool allowsSelected() const = 0;
    virtual bool allowsSpecific() const = 0;
    virtual bool allowsAll() const = 0;

  protected:
    SelectingSettingsType() = default;
    SelectingSettingsType(const SelectingSettingsType&) = default;
    SelectingSettingsType& operator=(const SelectingSettingsType&) = default;
    ~SelectingSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
