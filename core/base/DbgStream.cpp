#include "base/DbgStream.h"

#include "base/Win32.h"

namespace WindowsLib
{
DbgStream dbgStream;

void DbgStream::toDebugger(const std::string& text)
{
    OutputDebugStringA(text.c_str());
}

DbgStream::DbgBuf::DbgBuf(Output sink)
    : output(sink)
{
}

DbgStream::DbgBuf::~DbgBuf()
{
    DbgBuf::sync();
}

int DbgStream::DbgBuf::sync()
{
    if (enabled && output != nullptr)
    {
        const std::string text = str();
        if (!text.empty())
            output(text);
    }
    str(std::string());
    return 0;
}

// The stream is built before its buffer member, so the buffer is attached afterwards.
DbgStream::DbgStream(Output sink)
    : std::ostream(nullptr)
    , buffer(sink)
{
    rdbuf(&buffer);
}
}  // namespace WindowsLib
