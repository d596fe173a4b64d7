#pragma once

namespace Backend
{
namespace Layers
{
class LayerList;
}
namespace Oscillators
{
class OscList;
}
namespace Zones
{
struct Zone;
class ZoneMap;
}  // namespace Zones

namespace MidiEngine
{
class PelMidiMessage;

// The changes that the components and the function kinds hand to the engine's message thread, which applies
// them between time slices. The engine's message manager implements them (it lives above the components,
// whose types it copies); each post returns at once and is never answered.
class MidiEnginePostIF
{
  public:
    virtual void postPlayMidiViaParam(const PelMidiMessage& message) = 0;
    virtual void postSetLayerList(const Layers::LayerList& list) = 0;
    virtual void postSetZoneMap(const Zones::ZoneMap& zoneMap) = 0;
    virtual void postSetZone(const Zones::Zone& zone) = 0;
    virtual void postSetOscList(const Oscillators::OscList& list) = 0;
    virtual void postSetOscPlaying(int id, bool playing) = 0;
    virtual void postSetOscSpeed(int id, int ticks) = 0;

  protected:
    MidiEnginePostIF() = default;
    MidiEnginePostIF(const MidiEnginePostIF&) = default;
    MidiEnginePostIF& operator=(const MidiEnginePostIF&) = default;
    ~MidiEnginePostIF() = default;
};

}  // namespace MidiEngine
}  // namespace Backend
