#pragma once

#include "base/XmlItem.h"

#include <string>

namespace Backend::MidiInput
{

// The channel of a translated message: the incoming one's, the default channel, or a fixed 0..15.
class ChannelTranslation final : public XmlItem
{
  public:
    static constexpr int UNCHANGED = -2;
    static constexpr int DEFAULT = -1;

    ChannelTranslation() = default;
    explicit ChannelTranslation(int channelNumber)
        : channel(channelNumber)
    {
    }
    // "unchanged", "default" or a decimal number; the empty text and text without a number are default.
    explicit ChannelTranslation(const std::string& text);

    std::string toXmlString() const override;

    int getChannel() const { return channel; }
    void setChannel(int channelNumber) { channel = channelNumber; }

    bool operator==(const ChannelTranslation& other) const { return channel == other.channel; }
    bool operator!=(const ChannelTranslation& other) const { return !(*this == other); }

  private:
    int channel = DEFAULT;
};

}  // namespace Backend::MidiInput
