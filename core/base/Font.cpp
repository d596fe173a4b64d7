/*
 * Creates the font with CreateFontA: width 0, no italic, underline or strike-out, default charset.
 */
#include "base/Font.h"

namespace WindowsLib
{
Font::Font(const std::string& face, int height, int weight, DWORD quality)
    : handle(CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, quality, DEFAULT_PITCH | FF_DONTCARE, face.c_str()))
{
}
}  // namespace WindowsLib
