#pragma once

#include "base/UniqueHandle.h"

#include <string>

namespace WindowsLib
{
// A font made with CreateFontA; deletes its GDI object. Widgets that share a font hold it
// through a std::shared_ptr, so the last owner deletes it.
class Font
{
  public:
    Font() = default;
    // height < 0 is a character height, > 0 a cell height; weight 0 is normal, 700 bold; quality as
    // CreateFontA.
    Font(const std::string& face, int height, int weight, DWORD quality = DEFAULT_QUALITY);
    explicit Font(HFONT font)
        : handle(font)
    {
    }

    Font(Font&&) noexcept = default;
    Font& operator=(Font&&) noexcept = default;

    HFONT getHandle() const { return static_cast<HFONT>(handle.get()); }

  private:
    UniqueGdiObject handle;
};
}  // namespace WindowsLib
