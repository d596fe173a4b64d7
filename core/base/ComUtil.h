#pragma once

#include "base/Win32.h"

#include <ole2.h>
#include <string>

namespace WindowsLib
{
// Owner of one BSTR.
class Bstr
{
  public:
    Bstr() = default;
    // An allocation failure leaves the owner empty.
    explicit Bstr(const std::wstring& text);
    ~Bstr();

    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    Bstr(Bstr&& other) noexcept;
    Bstr& operator=(Bstr&& other) noexcept;

    BSTR get() const { return value; }
    explicit operator bool() const { return value != nullptr; }
    // Frees the string and hands out the slot for an out parameter.
    BSTR* put();
    // The whole string, embedded NULs included.
    std::wstring toWString() const;

  private:
    BSTR value = nullptr;
};

// Owner of one VARIANT; cleared on destruction.
class Variant
{
  public:
    Variant();
    explicit Variant(bool flag);
    // A string that cannot be allocated leaves the variant empty (VT_EMPTY).
    explicit Variant(const std::wstring& text);
    // Holds a reference of its own on the object (VT_UNKNOWN); a null object leaves the variant empty.
    explicit Variant(IUnknown* object);
    ~Variant();

    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;

    const VARIANT& get() const { return value; }
    // Clears the value and hands out the slot for an out parameter.
    VARIANT* put();
    // Holds a copy of the bytes as a one-dimensional byte array (VT_ARRAY | VT_UI1); false, and the variant
    // empty, when the array cannot be allocated.
    bool setBytes(const char* bytes, size_t size);
    bool isString() const { return value.vt == VT_BSTR; }
    // The string held, or empty when the value is not a string.
    std::wstring toWString() const;

  private:
    VARIANT value;
};
}  // namespace WindowsLib
