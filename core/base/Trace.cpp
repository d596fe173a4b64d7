/*
 * Formats trace records and sends each one to the debugger output and, when asked, to a file. The
 * overloads without settings use one function-local static holding the defaults, while tests pass
 * their own settings instead. traceAssert routes a failed condition through traceCall, so it obeys
 * the same switches and outputs.
 */
#include "base/Trace.h"

#include "base/Win32.h"

#include <fstream>

namespace
{
// Callers may pass null for any text, and it becomes empty rather than reaching the string
// constructor.
std::string orEmpty(const char* text)
{
    return text != nullptr ? std::string(text) : std::string();
}
}  // namespace

void traceToDebugger(const std::string& record)
{
    OutputDebugStringA(record.c_str());
}

const TraceSettings& traceSettings()
{
    static const TraceSettings settings;
    return settings;
}

std::string traceRecord(const std::string& prefix, const char* file, int line, const char* function,
                        const char* text)
{
    std::string record;
    if (!prefix.empty())
        record += prefix + ": ";
    record += orEmpty(file) + ":" + std::to_string(line) + " -- " + orEmpty(function);
    const std::string tail = orEmpty(text);
    if (!tail.empty())
        record += " -- " + tail;
    record += '\n';
    return record;
}

void traceCall(const char* file, int line, const char* function, const char* text)
{
    traceCall(traceSettings(), file, line, function, text);
}

void traceCall(const TraceSettings& settings, const char* file, int line, const char* function,
               const char* text)
{
    if (!settings.enabled)
        return;
    const std::string record = traceRecord(settings.prefix, file, line, function, text);
    // A null output skips the debugger, while the file may still get the record.
    if (settings.debugger != nullptr)
        settings.debugger(record);
    if (settings.toFile)
    {
        // Opened and closed for every record, so the file is complete whenever the program stops.
        std::ofstream out(settings.file, std::ios::out | std::ios::app | std::ios::binary);
        out << record;
    }
}

void traceAssert(const char* file, int line, const char* function, bool condition, const char* conditionText)
{
    traceAssert(traceSettings(), file, line, function, condition, conditionText);
}

void traceAssert(const TraceSettings& settings, const char* file, int line, const char* function,
                 bool condition, const char* conditionText)
{
    // The condition is checked before any text is built, so a passing assertion costs only this
    // test.
    if (condition || !settings.enabled)
        return;
    const std::string text = "TRACE ASSERT FAILED: " + orEmpty(conditionText);
    traceCall(settings, file, line, function, text.c_str());
}
