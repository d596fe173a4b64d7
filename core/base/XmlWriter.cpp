#include "base/XmlWriter.h"

#include "base/TextCodec.h"

namespace
{
std::string attribute(const std::string& name, const std::string& value)
{
    return " " + name + "=\"" + value + "\"";
}

// XML 1.0 cannot hold the C0 controls at all, and a parser turns tab and line ends inside an attribute
// into blanks. Tab and line ends go as character references, so a value keeps them and never breaks
// a line of the file; the other controls are dropped, since one of them would make the whole file
// unreadable.
std::string encodeControls(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text)
    {
        switch (c)
        {
        case '\t':
            result += "&#9;";
            break;
        case '\n':
            result += "&#10;";
            break;
        case '\r':
            result += "&#13;";
            break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20)
                result += c;
            break;
        }
    }
    return result;
}
}  // namespace

std::string xmlDeclaration()
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
}

std::string xmlIndent(int indent)
{
    return std::string(static_cast<size_t>(indent > 0 ? indent : 0), '\t');
}

std::string xmlTagStart(const std::string& name)
{
    return "<" + name;
}

std::string xmlStartTag(const std::string& name)
{
    return "<" + name + ">";
}

std::string xmlTagClose()
{
    return ">";
}

std::string xmlEmptyTagEnd()
{
    return "/>";
}

std::string xmlEndTag(const std::string& name)
{
    return "</" + name + ">";
}

std::string xmlBoolAttribute(const std::string& name, bool value)
{
    return attribute(name, value ? "true" : "false");
}

std::string xmlCharAttribute(const std::string& name, char value)
{
    // Through signed char, so the byte 0xFF writes -1 whatever the signedness of char.
    return attribute(name, std::to_string(static_cast<int>(static_cast<signed char>(value))));
}

std::string xmlShortAttribute(const std::string& name, short value)
{
    return attribute(name, std::to_string(value));
}

std::string xmlIntAttribute(const std::string& name, int value)
{
    return attribute(name, std::to_string(value));
}

std::string xmlStringAttribute(const std::string& name, const std::string& value)
{
    return attribute(name, encodeControls(xmlEscape(ansiToUtf8(value))));
}

std::string xmlItemAttribute(const std::string& name, const XmlItem& item)
{
    return attribute(name, ansiToUtf8(item.toXmlString()));
}

std::string xmlEscape(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text)
    {
        switch (c)
        {
        case '"':
            result += "&quot;";
            break;
        case '&':
            result += "&amp;";
            break;
        case '\'':
            result += "&apos;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        default:
            result += c;
            break;
        }
    }
    return result;
}
