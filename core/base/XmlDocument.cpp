#include "base/XmlDocument.h"

#include "base/ComUtil.h"
#include "base/CppLib.h"
#include "base/UniqueHandle.h"

#include <algorithm>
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

bool readAll(HANDLE file, char* at, size_t size)
{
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

// The bytes of the file at path, read here so that the parser sees a file's bytes and never takes its path as
// a URL ("%20" in a name, cache files for long paths). False for a device name (opening it can block for
// ever), for anything that is no disk file, and for a file that cannot be read.
bool readFileBytes(const std::string& path, std::string& bytes)
{
    if (CppLib::isDeviceName(path))
        return false;
    const WindowsLib::UniqueFileHandle file(CreateFileA(path.c_str(), GENERIC_READ,
                                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                        OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    LARGE_INTEGER size = {};
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileSizeEx(file.get(), &size) ||
        size.QuadPart < 0 || static_cast<unsigned long long>(size.QuadPart) > bytes.max_size())
        return false;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    return readAll(file.get(), &bytes[0], bytes.size());
}

const char UTF8_MARK[] = "\xEF\xBB\xBF";

bool isXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// True when the parser may take the bytes as UTF-8 as they stand: they hold no UTF-16 (with or without its
// mark) and declare no other encoding. The parser reads UTF-8 from a byte array in one piece; a stream it
// copies in small steps, reallocating at each, which costs the square of the file's size.
bool isUtf8Xml(const std::string& bytes)
{
    size_t at = bytes.compare(0, 3, UTF8_MARK) == 0 ? 3 : 0;
    if (at == 0 && bytes.size() >= 2 &&
        (bytes[0] == '\0' || bytes[1] == '\0' || bytes.compare(0, 2, "\xFE\xFF") == 0 ||
         bytes.compare(0, 2, "\xFF\xFE") == 0))
        return false;
    if (bytes.compare(at, 5, "<?xml") != 0 || at + 5 >= bytes.size() || !isXmlBlank(bytes[at + 5]))
        return true;
    const size_t end = bytes.find("?>", at);
    if (end == std::string::npos)
        return false;
    at = bytes.find("encoding", at);
    if (at == std::string::npos || at > end)
        return true;
    at += 8;
    while (at < end && (isXmlBlank(bytes[at]) || bytes[at] == '='))
        ++at;
    if (at >= end || (bytes[at] != '"' && bytes[at] != '\''))
        return false;
    const size_t valueEnd = bytes.find(bytes[at], at + 1);
    if (valueEnd == std::string::npos || valueEnd > end)
        return false;
    std::string name = bytes.substr(at + 1, valueEnd - at - 1);
    for (char& c : name)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return name == "utf-8";
}

// The bytes in a memory stream, from which the parser decodes any encoding it knows.
ComPtr<IStream> makeStream(const std::string& bytes)
{
    // An empty block cannot be allocated; one byte that the stream's size leaves out stands in for it.
    UniqueGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size()));
    if (!memory)
        return nullptr;
    void* copy = GlobalLock(memory.get());
    if (copy == nullptr)
        return nullptr;
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(copy));
    GlobalUnlock(memory.get());
    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(memory.get(), TRUE, stream.GetAddressOf())) || !stream)
        return nullptr;
    memory.release();
    ULARGE_INTEGER streamSize;
    streamSize.QuadPart = bytes.size();
    if (FAILED(stream->SetSize(streamSize)))
        return nullptr;
    return stream;
}

// Loads the bytes of a file: UTF-8 as a byte array (without its mark, which the parser would take as text),
// anything else through a stream.
HRESULT loadBytes(IXMLDOMDocument* document, const std::string& bytes, VARIANT_BOOL& loaded)
{
    Variant source;
    if (isUtf8Xml(bytes))
    {
        const size_t mark = bytes.compare(0, 3, UTF8_MARK) == 0 ? 3 : 0;
        if (!source.setBytes(bytes.data() + mark, bytes.size() - mark))
            return E_OUTOFMEMORY;
        return document->load(source.get(), &loaded);
    }
    const ComPtr<IStream> stream = makeStream(bytes);
    if (!stream)
        return E_OUTOFMEMORY;
    return document->load(Variant(stream.Get()).get(), &loaded);
}

std::wstring xmlTextToWide(const std::string& text)
{
    std::wstring wide;
    if (!utf8ToWide(text, wide))
        wide = narrowToWide(text);
    return wide;
}
}  // namespace

bool XmlDocument::isUtf8(const std::string& bytes)
{
    return isUtf8Xml(bytes);
}

XmlDocument::XmlDocument(const std::string& source, bool isFile)
{
    ComPtr<IXMLDOMDocument> loading = createDocument();
    if (!loading)
        return;
    VARIANT_BOOL loaded = VARIANT_FALSE;
    HRESULT result = E_FAIL;
    if (isFile)
    {
        std::string bytes;
        if (readFileBytes(source, bytes))
            result = loadBytes(loading.Get(), bytes, loaded);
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
