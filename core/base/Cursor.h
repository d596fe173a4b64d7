#pragma once

#include "base/Win32.h"

namespace WindowsLib
{
// Owns a cursor handle; a cursor loaded as shared belongs to the system and is never destroyed.
class Cursor
{
  public:
    Cursor() = default;
    Cursor(HCURSOR cursor, bool isShared)
        : handle(cursor)
        , shared(isShared)
    {
    }
    ~Cursor();

    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;
    Cursor(Cursor&& other) noexcept;
    Cursor& operator=(Cursor&& other) noexcept;

    HCURSOR getHandle() const { return handle; }
    bool isShared() const { return shared; }

    // The system's standard arrow, loaded once as a shared image.
    static const Cursor& getSharedArrow();

  private:
    void destroy();

    HCURSOR handle = nullptr;
    bool shared = false;
};
}  // namespace WindowsLib
