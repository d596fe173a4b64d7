#pragma once

namespace Backend::FunctionManagement
{
struct FunctionTypeInfo;

// Lists the kinds the function menus offer, in menu order; the function panels implement addFunctionType.
class FunctionEnumerator
{
  public:
    virtual void addFunctionType(const FunctionTypeInfo& info) = 0;

    // Once per menu entry, from "None" to "Change Layer Note Toggle": every kind but MidiEndOfSysEx.
    void enumerate();

  protected:
    FunctionEnumerator() = default;
    FunctionEnumerator(const FunctionEnumerator&) = default;
    FunctionEnumerator& operator=(const FunctionEnumerator&) = default;
    ~FunctionEnumerator() = default;
};

}  // namespace Backend::FunctionManagement
