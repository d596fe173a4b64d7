#include "base/ComUtil.h"

#include <utility>

namespace WindowsLib
{
namespace
{
std::wstring fromBstr(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}
}  // namespace

Bstr::Bstr(const std::wstring& text)
    : value(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
{
}

Bstr::~Bstr()
{
    SysFreeString(value);
}

Bstr::Bstr(Bstr&& other) noexcept
    : value(std::exchange(other.value, nullptr))
{
}

Bstr& Bstr::operator=(Bstr&& other) noexcept
{
    if (this != &other)
    {
        SysFreeString(value);
        value = std::exchange(other.value, nullptr);
    }
    return *this;
}

BSTR* Bstr::put()
{
    SysFreeString(value);
    value = nullptr;
    return &value;
}

std::wstring Bstr::toWString() const
{
    return fromBstr(value);
}

Variant::Variant()
{
    VariantInit(&value);
}

Variant::Variant(bool flag)
    : Variant()
{
    value.vt = VT_BOOL;
    value.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(const std::wstring& text)
    : Variant()
{
    BSTR copy = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (copy)
    {
        value.vt = VT_BSTR;
        value.bstrVal = copy;
    }
}

Variant::Variant(IUnknown* object)
    : Variant()
{
    if (object)
    {
        object->AddRef();
        value.vt = VT_UNKNOWN;
        value.punkVal = object;
    }
}

Variant::~Variant()
{
    VariantClear(&value);
}

VARIANT* Variant::put()
{
    VariantClear(&value);
    return &value;
}

std::wstring Variant::toWString() const
{
    return isString() ? fromBstr(value.bstrVal) : std::wstring();
}
}  // namespace WindowsLib
