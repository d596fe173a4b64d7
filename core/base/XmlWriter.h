#pragma once

#include "base/XmlItem.h"

#include <string>

// Text pieces of the XML files. A writer streams lines to a std::ostream (a std::ofstream opened in
// text mode, or a string stream): the declaration, an empty line, then one element per line, indented
// by one tab per level, each line ended with std::endl.
//
// Attribute texts are a blank, the name, '=' and the value in double quotes. Names are written as
// given; string and item values enter the file as UTF-8, since the declaration names utf-8.

std::string xmlDeclaration();
// The tabs that indent a line `indent` levels deep (none for a level below one).
std::string xmlIndent(int indent);
std::string xmlTagStart(const std::string& name);
std::string xmlStartTag(const std::string& name);
std::string xmlTagClose();
std::string xmlEmptyTagEnd();
std::string xmlEndTag(const std::string& name);

std::string xmlBoolAttribute(const std::string& name, bool value);
std::string xmlCharAttribute(const std::string& name, char value);
std::string xmlShortAttribute(const std::string& name, short value);
std::string xmlIntAttribute(const std::string& name, int value);
std::string xmlStringAttribute(const std::string& name, const std::string& value);
std::string xmlItemAttribute(const std::string& name, const XmlItem& item);

// Replaces the five characters that XML reserves by their entities; other bytes stay as they are.
std::string xmlEscape(const std::string& text);
