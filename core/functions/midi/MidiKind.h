#pragma once

#include <string>

class XmlElement;

namespace Backend
{
class PelIF;

namespace FunctionManagement::Functions
{

// What tells the 18 MIDI message kinds apart: their status, which data values they carry, the names of
// those in the XML files, and the way their message takes to the engine. Data values stay MIDI values:
// whatever a file or a setter gives is limited to 0..127 (0..16383 for the 14-bit values).
struct MidiKind
{
    enum Data
    {
        NO_DATA,
        BYTE,
        // A note number, or Note::NONE for no note.
        NOTE,
        // 14 bits, sent as the low 7 bits in d1 and the high 7 bits in d2.
        WIDE,
    };

    int status;
    Data d1;
    const char* d1Name;
    int d1XmlDefault;
    bool hasD2;
    const char* d2Name;
    int d2XmlDefault;
    bool hasChannel;
    // System messages that belong to no zone go straight to the engine's message manager.
    bool viaEngine;
    // A new function's data values.
    int d1Default;
    int d2Default;

    int limitD1(int value) const;
    static char limitByte(int value);
    int readD1(const XmlElement& element) const;
    char readD2(const XmlElement& element) const;
    // zone, output and channel unless at -1, then the data values.
    std::string xmlAttributes(char zone, char output, char channel, int d1Value, char d2Value) const;
    // A note kind without a note plays nothing.
    void play(PelIF* pel, int d1Value, char d2Value, char channel, char output, char zone) const;
};

}  // namespace FunctionManagement::Functions
}  // namespace Backend
