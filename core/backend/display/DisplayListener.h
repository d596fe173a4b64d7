#pragma once

namespace Backend::Display
{
// What the MIDI display log feeds: the GUI's display panel. Both calls come on the display-log thread, and
// the text pointer is valid only during the call.
class DisplayListener
{
  public:
    virtual void appendText(const char* text) = 0;
    virtual void setText(const char* text) = 0;

  protected:
    // Never deleted through this interface: the panel owns itself.
    ~DisplayListener() = default;
};
}  // namespace Backend::Display
