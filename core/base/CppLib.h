#pragma once

#include <cstddef>
#include <string>

// String and number routines shared by every reader and writer.
namespace CppLib
{
std::string& trim(std::string& text);
bool isBlank(const std::string& text);
std::string popToken(std::string& text, char separator);
// The token from position up to the next separator (or the end), trimmed; position moves past that separator,
// or to the end. A loop over a long text costs its length once, where the form above copies the rest each
// time.
std::string popToken(const std::string& text, size_t& position, char separator);
bool endsWith(const std::string& text, const std::string& suffix);
// Equal with the letters A to Z taken for a to z, as file names on Windows are.
bool equalsIgnoringCase(const std::string& a, const std::string& b);
std::string getFileName(const std::string& path);
std::string removeExtension(const std::string& name);
std::string getExtension(const std::string& name);
std::string getBaseName(const std::string& path);
std::string intToZeroPaddedString(int value, int width);
// Not blank, none of \ / : * ? " < > |, and no device name.
bool isValidFileName(const std::string& name);
// True when the file name part of path (after its last backslash or slash) names a Windows device: CON, PRN,
// AUX, NUL, COM1..COM9, LPT1..LPT9 (also with the superscript digits), CONIN$ and CONOUT$, in any case, with
// any extension and blanks before it. Such a name opens the device, whatever the folder; reading it can
// block.
bool isDeviceName(const std::string& path);

// Reads a decimal int as a classic-locale stream would; out is left unchanged on failure.
bool stringToInt(const std::string& text, int& out);
std::string intToString(int value);
}  // namespace CppLib
