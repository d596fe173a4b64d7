#pragma once

#include "functions/model/FunctionSettingsType.h"

namespace Backend::FunctionManagement
{
// The accessors of the settings types whose kinds address their targets by a type and set a value. Base is
// the settings types' common root: the functions' by default, the translations' for the translations.
template <class Type, class Value, class Base = FunctionSettingsType> class TypedSettingsType : public Base
{
  public:
    virtual Type getType() const = 0;
    virtual void setType(const Type& type) = 0;
    virtual Value getValue() const = 0;
    virtual void setValue(const Value& value) = 0;

  protected:
    TypedSettingsType() = default;
    TypedSettingsType(const TypedSettingsType&) = default;
    TypedSettingsType& operator=(const TypedSettingsType&) = default;
    ~TypedSettingsType() = default;
};

}  // namespace Backend::FunctionManagement
