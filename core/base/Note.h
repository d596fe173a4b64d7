/*
 * Wraps a MIDI note byte as an XmlItem. It is built from a number or from text and compared by raw
 * byte. It is written to XML as its name with octave, or as an empty string when the byte is 128
 * or more.
 */
#pragma once

#include "base/XmlItem.h"

#include <string>

// A MIDI note number 0..127; 128..255 mean no note (255 is the usual "none").
class Note final : public XmlItem
{
  public:
    static constexpr unsigned char NONE = 255;

    explicit Note(unsigned char noteNumber)
        : number(noteNumber)
    {
    }
    explicit Note(const std::string& text);

    unsigned char getNumber() const { return number; }
    bool isNote() const { return number < 128; }

    std::string toString() const;
    std::string toXmlString() const override { return toString(); }

    bool operator==(const Note& other) const { return number == other.number; }
    bool operator!=(const Note& other) const { return number != other.number; }

  private:
    unsigned char number;
};
