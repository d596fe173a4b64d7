#pragma once

#include "base/TextCodec.h"
#include "base/Win32.h"

#include <msxml2.h>
#include <string>
#include <wrl/client.h>

// A cursor over the nodes of a loaded XML document. A root cursor stands on the document element;
// a child cursor walks the child nodes of an element, elements and other nodes alike:
//
//     for (XmlElement child = parent.begin(); child != parent.end(); child.next())
//
// On a node that is no element, past the end or in an empty document the cursor reads as an element
// without name, attributes or children. Reads never fail; they give empty texts or the defaults.
class XmlElement
{
  public:
    // The empty cursor.
    XmlElement() = default;

    std::string getTagName() const;
    // Empty when the attribute is absent or empty.
    std::string getAttribute(const std::string& name) const;
    // "true", "TRUE", "yes", "YES" and "false", "FALSE", "no", "NO"; anything else gives defaultValue.
    bool getBoolAttribute(const std::string& name, bool defaultValue) const;
    // A decimal int as a stream reads it ("12abc" gives 12); defaultValue when none fits an int.
    int getIntAttribute(const std::string& name, int defaultValue) const;
    // The text content of the element and its descendants.
    std::wstring getTextW() const;
    std::string getText() const;
    // The element and its content as XML text, the way the parser writes it back: in UTF-8 (as the
    // writers write text), with LF line ends, without the white space between elements.
    std::string getXml() const;
    // A child cursor on a text node of blanks only, as indentation between elements gives under some
    // parsers.
    bool isBlankText() const { return blankText; }

    XmlElement begin() const;
    XmlElement end() const;
    // Moves a child cursor to the next child node; a root or empty cursor stays.
    XmlElement next();

    // A child cursor against its parent's end mark: true while it stands on a child node.
    bool operator!=(const XmlElement& endMark) const;

  private:
    friend class XmlDocument;

    explicit XmlElement(Microsoft::WRL::ComPtr<IXMLDOMElement> root);
    void select();

    Microsoft::WRL::ComPtr<IXMLDOMElement> element;
    Microsoft::WRL::ComPtr<IXMLDOMNodeList> siblings;
    int index = -1;
    int childCount = 0;
    bool blankText = false;
};
