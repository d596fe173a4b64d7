#pragma once

#include "base/OnOffToggle.h"
#include "base/PelIF.h"

namespace Backend
{

// What a panel setting does, for keys and MIDI input alike: on and off show or hide the panel, toggle flips
// it.
inline void showOrToggle(PelIF& pel, const OnOffToggle& type, void (PelIF::*show)(bool),
                         void (PelIF::*toggle)())
{
    if (type.getMode() == OnOffToggle::TOGGLE)
        (pel.*toggle)();
    else
        (pel.*show)(type.getMode() == OnOffToggle::ON);
}

}  // namespace Backend
