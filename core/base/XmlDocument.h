#pragma once

#include "base/XmlElement.h"

#include <string>

// A parsed XML file or text. A source that cannot be read or parsed, a document that carries a
// document type declaration, and a thread without COM all give an empty document, whose root cursor
// reads every value as its default.
class XmlDocument
{
  public:
    // isFile: source is a file path (8-bit, ANSI code page) whose bytes are read and decoded by the parser
    // (encoding declaration, byte-order mark); a device name or anything but a disk file is never read.
    // Otherwise source is XML text, taken as UTF-8 as the writers produce it (text that is not valid UTF-8 is
    // taken in the ANSI code page).
    XmlDocument(const std::string& source, bool isFile);

    XmlElement getRootElement() const;

    // True when the bytes of an XML file are UTF-8 as they stand: no UTF-16 (with or without its mark) and no
    // other encoding declared.
    static bool isUtf8(const std::string& bytes);

  private:
    Microsoft::WRL::ComPtr<IXMLDOMDocument> document;
};
