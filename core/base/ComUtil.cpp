/*
 * Owning wrappers for COM values: Bstr holds one BSTR and Variant one VARIANT, and each releases
 * its value on destruction, on move assignment and when put() hands out the slot for an out
 * parameter. fromBstr copies by the stored length, so embedded NULs survive and a null BSTR gives
 * an empty string.
 */
#include "base/ComUtil.h"

#include <cstring>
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
    // Without this check a self-assignment would free the string and then take back the freed
    // pointer.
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
        // This AddRef is balanced by VariantClear in the destructor, which releases a VT_UNKNOWN
        // value.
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

bool Variant::setBytes(const char* bytes, size_t size)
{
    VariantClear(&value);
    // SafeArrayCreateVector takes a ULONG count, so a size that would be truncated is refused; the
    // variant is already cleared and stays empty.
    if (size != static_cast<ULONG>(size))
        return false;
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(size));
    if (!array)
        return false;
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(array, &data)))
    {
        SafeArrayDestroy(array);
        return false;
    }
    // A zero-length array is allowed, and skipping memcpy lets bytes be null then.
    if (size > 0)
        std::memcpy(data, bytes, size);
    SafeArrayUnaccessData(array);
    value.vt = VT_ARRAY | VT_UI1;
    value.parray = array;
    return true;
}

std::wstring Variant::toWString() const
{
    return isString() ? fromBstr(value.bstrVal) : std::wstring();
}
}  // namespace WindowsLib
