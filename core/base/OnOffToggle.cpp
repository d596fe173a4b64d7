/*
 * Converts an OnOffToggle mode to and from its XML keyword. Text is matched exactly, without
 * trimming, and unknown text or unknown modes become toggle.
 */
#include "base/OnOffToggle.h"

OnOffToggle::OnOffToggle(const std::string& text)
{
    if (text == "on")
        mode = ON;
    else if (text == "off")
        mode = OFF;
    else
        mode = TOGGLE;
}

std::string OnOffToggle::toXmlString() const
{
    switch (mode)
    {
    case ON:
        return "on";
    case OFF:
        return "off";
    default:
        return "toggle";
    }
}
