/*
 * Converts text between the ANSI code page, UTF-8 and UTF-16 through two helpers that wrap the
 * Windows conversion calls. Every conversion between the two 8-bit encodings passes through
 * UTF-16, and the public functions differ only in code page, flags and how a failure shows.
 */
#include "base/TextCodec.h"

#include "base/Win32.h"

#include <limits>

namespace
{
// ASCII bytes are the same in the ANSI code page and in UTF-8, so text made only of them needs no
// conversion.
bool isAscii(const std::string& text)
{
    for (const char c : text)
    {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// False for an invalid sequence when flags has MB_ERR_INVALID_CHARS, or a text beyond int lengths.
bool multiByteToWide(UINT codePage, DWORD flags, const std::string& text, std::wstring& out)
{
    if (text.empty())
    {
        out.clear();
        return true;
    }
    // The Windows conversion calls take int lengths.
    if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    const int length = static_cast<int>(text.size());
    // The first call, with no buffer, returns the length needed, and the second fills a buffer of
    // exactly that size. Because the length is given, no terminating NUL is expected or written,
    // and embedded NULs are converted too.
    const int needed = MultiByteToWideChar(codePage, flags, text.data(), length, nullptr, 0);
    if (needed <= 0)
        return false;
    std::wstring wide(static_cast<size_t>(needed), L'\0');
    if (MultiByteToWideChar(codePage, flags, text.data(), length, &wide[0], needed) != needed)
        return false;
    // out is changed only on success.
    out.swap(wide);
    return true;
}

std::string wideToMultiByte(UINT codePage, DWORD flags, const std::wstring& text)
{
    // Empty input and every failure both come back as an empty string.
    if (text.empty() || text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return std::string();
    const int length = static_cast<int>(text.size());
    const int needed =
        WideCharToMultiByte(codePage, flags, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return std::string();
    std::string narrow(static_cast<size_t>(needed), '\0');
    if (WideCharToMultiByte(codePage, flags, text.data(), length, &narrow[0], needed, nullptr, nullptr) !=
        needed)
        return std::string();
    return narrow;
}
}  // namespace

std::wstring narrowToWide(const std::string& text)
{
    std::wstring wide;
    // If the conversion fails, wide stays as constructed, so the result is an empty string.
    multiByteToWide(CP_ACP, 0, text, wide);
    return wide;
}

std::string wideToNarrow(const std::wstring& text)
{
    // No best fit: a look-alike must not turn into a path separator or a quote.
    return wideToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.substr(0, text.find(L'\0')));
}

std::string ansiToUtf8(const std::string& text)
{
    if (isAscii(text))
        return text;
    return wideToMultiByte(CP_UTF8, 0, narrowToWide(text));
}

bool utf8ToWide(const std::string& text, std::wstring& out)
{
    return multiByteToWide(CP_UTF8, MB_ERR_INVALID_CHARS, text, out);
}

std::string wideToUtf8(const std::wstring& text)
{
    return wideToMultiByte(CP_UTF8, 0, text);
}
