#include "base/XmlDocument.h"

#include "base/ComUtil.h"
#include "base/CppLib.h"
#include "base/UniqueHandle.h"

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

// Owner of a movable global memory block until a stream takes it over.
struct GlobalMemoryTraits
{
    using Handle = HGLOBAL;
    static Handle invalid() { return nullptr; }
    static void close(Handle h) { GlobalFree(h); }
};
using UniqueGlobalMemory = WindowsLib::UniqueHandle<GlobalMemoryTraits>;

bool readAll(HANDLE file, void* buffer, SIZE_T size)
{
    char* at = static_cast<char*>(buffer);
    while (size > 0)
    {
        const DWORD chunk = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
        DWORD read = 0;
        if (!ReadFile(file, at, chunk, &read, nullptr) || read == 0)
            return false;
        at += read;
        size -= read;
    }
    return true;
}

// The bytes of the file at path in a memory stream, read here so that the parser sees a file's bytes and
// never takes its path as a URL ("%20" in a name, cache files for long paths). Null for a device name
// (opening it can block for ever), for anything that is no disk file, and for a file that cannot be read.
ComPtr<IStream> readFileStream(const std::string& path)
{
    if (CppLib::isDeviceName(path))
        return nullptr;
    const WindowsLib::UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                        OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size = {};
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size) ||
        size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > static_cast<SIZE_T>(-1) / 2)
        return nullptr;
    const SIZE_T length = static_cast<SIZE_T>(size.QuadPart);
    // An empty block cannot be allocated; one byte that the stream's size leaves out stands in for it.
    UniqueGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, length > 0 ? length : 1));
    if (!memory)
        return nullptr;
    void* bytes = GlobalLock(memory.get());
    const bool complete = bytes != nullptr && readAll(file.get(), bytes, length);
    if (bytes != nullptr)
        GlobalUnlock(memory.get());
    ComPtr<IStream> stream;
    if (!complete || FAILED(CreateStreamOnHGlobal(memory.get(), TRUE, stream.GetAddressOf())) || !stream)
        return nullptr;
    memory.release();
    ULARGE_INTEGER streamSize;
    streamSize.QuadPart = length;
    if (FAILED(stream->SetSize(streamSize)))
        return nullptr;
    return stream;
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
        const ComPtr<IStream> bytes = readFileStream(source);
        if (bytes)
            result = loading->load(Variant(bytes.Get()).get(), &loaded);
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
