#include "base/XmlDocument.h"

#include "base/ComUtil.h"

#include <utility>

using Microsoft::WRL::ComPtr;
using WindowsLib::Bstr;
using WindowsLib::Variant;

namespace
{
// mingw's uuid library lacks IID_IXMLDOMDocument2, the document interface with setProperty.
const IID documentWithPropertiesId = {
    0x2933bf95, 0x7b36, 0x11d2, {0xb2, 0x0e, 0x00, 0xc0, 0x4f, 0x98, 0x3e, 0x60}};

// A document that loads synchronously, fetches nothing from outside and refuses document type
// declarations where the parser supports that.
ComPtr<IXMLDOMDocument> createDocument()
{
    ComPtr<IXMLDOMDocument> document;
    CLSID classId;
    // mingw has no import library for CLSID_DOMDocument; the version-independent name gives it.
    if (FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument", &classId)) ||
        FAILED(CoCreateInstance(classId, nullptr, CLSCTX_SERVER, IID_IXMLDOMDocument,
                                reinterpret_cast<void**>(document.GetAddressOf()))) ||
        !document)
        return nullptr;
    if (FAILED(document->put_async(VARIANT_FALSE)) || FAILED(document->put_resolveExternals(VARIANT_FALSE)) ||
        FAILED(document->put_validateOnParse(VARIANT_FALSE)))
        return nullptr;

    ComPtr<IXMLDOMDocument2> withProperties;
    if (SUCCEEDED(document->QueryInterface(documentWithPropertiesId,
                                           reinterpret_cast<void**>(withProperties.GetAddressOf()))))
    {
        const Bstr property(L"ProhibitDTD");
        // Not every parser knows the property; the loaded document is checked for a DTD anyway.
        if (property)
            withProperties->setProperty(property.get(), Variant(true).get());
    }
    return document;
}

bool hasDocumentType(IXMLDOMDocument* document)
{
    ComPtr<IXMLDOMDocumentType> documentType;
    // S_FALSE with no node when there is none; a failed query counts as one.
    return FAILED(document->get_doctype(&documentType)) || documentType;
}

std::wstring xmlTextToWide(const std::string& text)
{
    std::wstring wide;
    if (!utf8ToWide(text, wide))
        wide = narrowToWide(text);
    return wide;
}
}  // namespace

XmlDocument::XmlDocument(const std::string& source, bool isFile)
{
    ComPtr<IXMLDOMDocument> loading = createDocument();
    if (!loading)
        return;
    VARIANT_BOOL loaded = VARIANT_FALSE;
    HRESULT result = E_FAIL;
    if (isFile)
    {
        const Variant path(narrowToWide(source));
        if (path.isString())
            result = loading->load(path.get(), &loaded);
    }
    else
    {
        const Bstr text(xmlTextToWide(source));
        if (text)
            result = loading->loadXML(text.get(), &loaded);
    }
    // A DTD may declare entities; such a document is not one of ours.
    if (FAILED(result) || loaded != VARIANT_TRUE || hasDocumentType(loading.Get()))
        return;
    document = std::move(loading);
}

XmlElement XmlDocument::getRootElement() const
{
    ComPtr<IXMLDOMElement> root;
    if (document && FAILED(document->get_documentElement(&root)))
        root.Reset();
    return XmlElement(std::move(root));
}
