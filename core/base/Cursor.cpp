#include "base/Cursor.h"

#include <utility>

namespace WindowsLib
{
Cursor::~Cursor()
{
    destroy();
}

Cursor::Cursor(Cursor&& other) noexcept
    : handle(std::exchange(other.handle, nullptr))
    , shared(other.shared)
{
}

Cursor& Cursor::operator=(Cursor&& other) noexcept
{
    if (this != &other)
    {
        destroy();
        handle = std::exchange(other.handle, nullptr);
        shared = other.shared;
    }
    return *this;
}

void Cursor::destroy()
{
    if (handle != nullptr && !shared)
        DestroyCursor(handle);
    handle = nullptr;
}

const Cursor& Cursor::getSharedArrow()
{
    // Loaded on first use, so no other object's static initialisation can see it unloaded.
    static const Cursor arrow(
        static_cast<HCURSOR>(LoadImageA(nullptr, IDC_ARROW, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED)),
        true);
    return arrow;
}
}  // namespace WindowsLib
