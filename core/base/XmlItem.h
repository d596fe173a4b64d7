#pragma once

#include <string>

// Base of the small value types that have one text form in the XML files.
// Values are copied, never deleted through this base: the destructor is protected.
class XmlItem
{
  public:
    virtual std::string toXmlString() const = 0;

  protected:
    XmlItem() = default;
    XmlItem(const XmlItem&) = default;
    XmlItem& operator=(const XmlItem&) = default;
    ~XmlItem() = default;
};
