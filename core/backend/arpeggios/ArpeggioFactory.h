#pragma once

#include "backend/arpeggios/Arpeggio.h"

#include <memory>
#include <string>

class XmlElement;

namespace Backend::ArpeggioManagement
{

// The kind named by the element's tag, with "beat" and "length" (480 each when absent); none for any
// other tag. A beat of 0 or less, or a length that makes beat plus length 0 or less, is read as 480.
std::unique_ptr<Arpeggio> createArpeggio(const XmlElement& element);
// A new arpeggio of the named kind with beat and length 480, or none.
std::unique_ptr<Arpeggio> createArpeggioByType(const std::string& typeName);
// Version-2 values, in units of 20 ticks; kind 0 chord, 1 up, 2 down, 3 up and down. None when the beat
// is 0 or less or the kind is another.
std::unique_ptr<Arpeggio> createArpeggioFromV2(int beat, int length, int kind);

}  // namespace Backend::ArpeggioManagement
