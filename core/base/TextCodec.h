#pragma once

#include <string>

// Conversions between the program's 8-bit strings (the ANSI code page) and the encodings of the XML
// files (UTF-8) and of the DOM (UTF-16).

// 8-bit text to UTF-16 by the ANSI code page.
std::wstring narrowToWide(const std::string& text);

// UTF-16 to 8-bit text by the ANSI code page; the result ends at the first NUL, and a character
// that the code page lacks becomes '?'.
std::string wideToNarrow(const std::wstring& text);

// 8-bit text to UTF-8; ASCII text comes back unchanged.
std::string ansiToUtf8(const std::string& text);

// UTF-8 to UTF-16; false (out unchanged) when the text is not valid UTF-8.
bool utf8ToWide(const std::string& text, std::wstring& out);

// UTF-16 to UTF-8, embedded NULs included.
std::string wideToUtf8(const std::wstring& text);
