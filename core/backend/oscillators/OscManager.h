#pragma once

#include "backend/oscillators/OscList.h"
#include "backend/oscillators/OscMessageManager.h"
#include "base/PresetFolder.h"
#include "base/Win32.h"

#include <iosfwd>
#include <string>
#include <vector>

class OnOffToggle;
class RelativeFixedValue;
class SelectType;
class TimeIntervalType;
class XmlElement;

namespace Backend
{
class PelIF;

namespace Oscillators
{

// The oscillators component: the backend's copy of the oscillator list, its presets, the "Oscillators"
// section of programs and presets, and what functions, translations and the oscillators screen ask of the
// oscillators. Runs on the backend thread; the engine gets every change, the screen a report of it.
class OscManager
{
  public:
    static const char* const PRESET_FOLDER_NAME;

    // Asks the core for its MessageManagerMaster; the core registers the message manager.
    explicit OscManager(PelIF& pelIF);

    OscManager(const OscManager&) = delete;
    OscManager& operator=(const OscManager&) = delete;

    // The "Oscillators" element: "merge" true appends, otherwise the list is replaced; then the engine and
    // the GUI get the list.
    void readXml(const XmlElement& element);
    // The "Oscillators" element at indent with the oscillators one level deeper: every oscillator and merge
    // false when ids is empty, else the listed ones and merge true.
    void writeXml(std::ostream& out, int indent, const std::vector<int>& ids) const;
    // The preset file's root element, whatever its name, read as the section; a file that is missing or not
    // well-formed leaves the list as it is. COM must be initialised on the calling thread.
    void loadPreset(const std::string& name);
    // Writes the preset file (its folder created when missing) and lists it; a file that cannot be written is
    // not listed and an old file of that name stays as it was.
    void savePreset(const std::string& name, const std::vector<int>& ids);

    void dataSelect(const SelectType& which);
    void changeSpeed(const SelectType& which, const RelativeFixedValue& value);
    void setSpeedFromMidiValue(const SelectType& which, int value);
    void changePlaying(const SelectType& which, const OnOffToggle& value);
    void setSpeedMode(const SelectType& which, const TimeIntervalType& mode);

    // The screen's edits: each oscillator takes the place of its id (the list grows as needed), or the whole
    // list is replaced (and numbered by places); then the engine gets the list, the GUI too on echo.
    void handleUpdateOscillators(const std::vector<Oscillator>& updates, bool echo);
    void handleSetOscillators(const OscList& list, bool echo);
    // Exactly the listed oscillators become selected; nothing is posted.
    void handleSetSelectedOscillators(const std::vector<int>& ids);
    // A refusal is answered to the screen, which changed its list when it asked.
    void renamePreset(const std::string& oldName, const std::string& newName);
    void deletePreset(const std::string& name);

    OscList& getOscList() { return oscList; }
    const OscList& getOscList() const { return oscList; }
    PresetFolder& getPresetFolder() { return presetFolder; }
    OscMessageManager& getMessageManager() { return messageManager; }

    // The note lengths that the note-interval mode steps through, index 1 (30720 ticks) to 21 (40 ticks);
    // any other index gives 1920.
    static int noteLengthIndexToTicks(int index);
    // The index of the shortest of those lengths that is at least ticks; 1 above the longest.
    static int ticksToNoteLengthIndex(int ticks);
    // The speed of a position 0..127 on the log scale of the tick mode, 127 the fastest; positions beyond
    // the ends give the end speeds.
    static int positionToSpeed(int position);
    // The nearest position of a speed on that scale.
    static int speedToPosition(int speed);

  private:
    // The oscillators an operation addresses. "up" and "down" address all of them or none.
    std::vector<Oscillator*> addressed(const SelectType& which, bool upAndDownAddressAll);
    // Limits the speed, stores it and tells the engine and the GUI.
    void applySpeed(Oscillator& oscillator, int ticks);
    // The whole list to the engine, and to the GUI when asked.
    void postOscList(bool toGui);
    void postToGui(UINT message, int id, int value);

    PelIF& pel;
    OscList oscList;
    PresetFolder presetFolder;
    OscMessageManager messageManager;
};

}  // namespace Oscillators
}  // namespace Backend
