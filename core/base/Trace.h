#pragma once

#include <string>

// Where trace records go besides the file; the debugger unless a test listens instead.
using TraceOutput = void (*)(const std::string& record);
void traceToDebugger(const std::string& record);

struct TraceSettings
{
    std::string prefix = "PEL_TRACE";
    bool toFile = false;   // also append each record to the trace file
    bool enabled = false;  // write records at all
    std::string file = "c:\\dbg.txt";
    TraceOutput debugger = &traceToDebugger;
};

// This program file's settings: both switches off, so the trace calls cost a test and write nothing.
const TraceSettings& traceSettings();

// One record: "prefix: file:line -- function -- text" and a line feed; no ": " without a prefix and no
// second " -- " without a text.
std::string traceRecord(const std::string& prefix, const char* file, int line, const char* function,
                        const char* text);

// Callers pass "IN" when a function starts and "OUT" before it returns.
void traceCall(const char* file, int line, const char* function, const char* text);
void traceCall(const TraceSettings& settings, const char* file, int line, const char* function,
               const char* text);

// Writes "TRACE ASSERT FAILED: " and the condition's text when the condition is false; nothing otherwise.
void traceAssert(const char* file, int line, const char* function, bool condition, const char* conditionText);
void traceAssert(const TraceSettings& settings, const char* file, int line, const char* function,
                 bool condition, const char* conditionText);
