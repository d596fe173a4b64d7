#pragma once

#include <string>

// String and number routines shared by every reader and writer.
namespace CppLib
{
std::string& trim(std::string& text);
bool isBlank(const std::string& text);
std::string popToken(std::string& text, char separator);
bool endsWith(const std::string& text, const std::string& suffix);
std::string getFileName(const std::string& path);
std::string removeExtension(const std::string& name);
std::string getExtension(const std::string& name);
std::string getBaseName(const std::string& path);
std::string intToZeroPaddedString(int value, int width);
bool isValidFileName(const std::string& name);

// Reads a decimal int as a classic-locale stream would; out is left unchanged on failure.
bool stringToInt(const std::string& text, int& out);
std::string intToString(int value);
}  // namespace CppLib
