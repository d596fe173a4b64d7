/*
 * Wraps one DOM element as a read cursor over its tag, attributes, text and markup, and also steps
 * through an element's children. begin gives a cursor that holds the child list at index 0. next
 * moves it on and reselects. The loop ends when the index reaches the child count that end carried
 * over. A cursor without an element reads every value as empty or as the given default. A child
 * that is text or any other non-element node yields a cursor without an element, and for text
 * nodes blankText tells whether the text was only blanks.
 */
#include "base/XmlElement.h"

#include "base/ComUtil.h"
#include "base/CppLib.h"

#include <utility>

using Microsoft::WRL::ComPtr;
using WindowsLib::Bstr;
using WindowsLib::Variant;

namespace
{
ComPtr<IXMLDOMNodeList> childNodes(IXMLDOMNode* node)
{
    ComPtr<IXMLDOMNodeList> list;
    if (FAILED(node->get_childNodes(&list)))
        list.Reset();
    return list;
}

// A failed list, a failed length or a negative length counts as no children, so a loop over such a
// node ends at once.
int countChildren(IXMLDOMNode* node)
{
    const ComPtr<IXMLDOMNodeList> list = childNodes(node);
    long length = 0;
    if (!list || FAILED(list->get_length(&length)) || length < 0)
        return 0;
    return static_cast<int>(length);
}
}  // namespace

XmlElement::XmlElement(ComPtr<IXMLDOMElement> root)
    : element(std::move(root))
    , childCount(element ? countChildren(element.Get()) : 0)
{
}

std::string XmlElement::getTagName() const
{
    Bstr name;
    if (!element || FAILED(element->get_tagName(name.put())))
        return std::string();
    return wideToNarrow(name.toWString());
}

std::string XmlElement::getAttribute(const std::string& name) const
{
    if (!element)
        return std::string();
    const Bstr wideName(narrowToWide(name));
    Variant value;
    // An absent attribute answers S_FALSE with a null value.
    if (!wideName || FAILED(element->getAttribute(wideName.get(), value.put())))
        return std::string();
    return wideToNarrow(value.toWString());
}

bool XmlElement::getBoolAttribute(const std::string& name, bool defaultValue) const
{
    const std::string value = getAttribute(name);
    // Only these eight spellings are read; any other text, including the empty string of an absent
    // attribute, gives the default.
    if (value == "true" || value == "TRUE" || value == "yes" || value == "YES")
        return true;
    if (value == "false" || value == "FALSE" || value == "no" || value == "NO")
        return false;
    return defaultValue;
}

int XmlElement::getIntAttribute(const std::string& name, int defaultValue) const
{
    int value = defaultValue;
    CppLib::stringToInt(getAttribute(name), value);
    return value;
}

std::wstring XmlElement::getTextW() const
{
    Variant value;
    if (!element || FAILED(element->get_nodeTypedValue(value.put())))
        return std::wstring();
    return value.toWString();
}

std::string XmlElement::getText() const
{
    return wideToNarrow(getTextW());
}

std::string XmlElement::getXml() const
{
    Bstr xml;
    if (!element || FAILED(element->get_xml(xml.put())))
        return std::string();
    // The parser writes CR LF; a stream of this program adds its own CR where it writes to a file.
    std::string text = wideToUtf8(xml.toWString());
    std::string lines;
    lines.reserve(text.size());
    // Each CR directly followed by LF is dropped, so "a\r\nb" becomes "a\nb"; a lone CR, also one
    // at the very end, is kept.
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n')
            lines.push_back(text[i]);
    }
    return lines;
}

XmlElement XmlElement::begin() const
{
    XmlElement first;
    if (!element)
        return first;
    // The returned cursor owns the list and an index; select picks its element, so a first child
    // that is no element leaves it without one while iteration goes on.
    first.siblings = childNodes(element.Get());
    if (!first.siblings)
        return first;
    first.index = 0;
    first.select();
    return first;
}

XmlElement XmlElement::end() const
{
    XmlElement endMark;
    // Only childCount matters to the end mark: with three children, operator!= turns false once
    // next lifts the index to 3.
    endMark.childCount = childCount;
    return endMark;
}

XmlElement XmlElement::next()
{
    // A cursor with index -1 is not moved.
    if (index != -1)
    {
        ++index;
        select();
    }
    return *this;
}

bool XmlElement::operator!=(const XmlElement& endMark) const
{
    // A cursor without a child list always compares as ended, so a loop over a failed begin runs
    // not at all.
    return siblings && index != endMark.childCount;
}

void XmlElement::select()
{
    // Everything from the previous position is cleared first, so any early return leaves an empty
    // cursor at this index.
    element.Reset();
    childCount = 0;
    blankText = false;
    ComPtr<IXMLDOMNode> node;
    // Past the last child the list answers S_FALSE without a node.
    if (!siblings || FAILED(siblings->get_item(index, &node)) || !node)
        return;
    DOMNodeType type = NODE_INVALID;
    if (FAILED(node->get_nodeType(&type)))
        return;
    if (type == NODE_TEXT)
    {
        Bstr text;
        blankText = SUCCEEDED(node->get_text(text.put())) && CppLib::isBlank(wideToNarrow(text.toWString()));
        return;
    }
    if (type != NODE_ELEMENT)
        return;
    if (FAILED(node->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(element.GetAddressOf()))))
    {
        element.Reset();
        return;
    }
    childCount = countChildren(element.Get());
}
