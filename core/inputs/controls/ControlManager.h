#pragma once

#include "base/Cell.h"
#include "base/PresetFolder.h"
#include "inputs/controls/ControlGuiMessages.h"
#include "inputs/controls/ControlMap.h"
#include "inputs/controls/ControlMessageManager.h"

#include <iosfwd>
#include <string>
#include <vector>

class RelativeFixedValue;
class SelectControlType;
class XmlElement;

namespace Backend
{
class PelIF;

namespace MidiEngine
{
class PelMidiMessage;
}

namespace Controls
{
// The controls component: the backend's user controls, the only place where their values change; keeps
// bank selects and program changes in order, moves the data-selected group together, follows played MIDI,
// keeps the control presets and the "Controls" section. Runs on the backend thread.
class ControlManager
{
  public:
    static const char* const PRESET_FOLDER_NAME;

    // Asks the core for its MessageManagerMaster; the core registers the message manager.
    explicit ControlManager(PelIF& pelIF);

    ControlManager(const ControlManager&) = delete;
    ControlManager& operator=(const ControlManager&) = delete;

    // A preset that is missing, cannot be read as a "Controls" element or has no file name changes nothing.
    // COM must be initialised on the calling thread.
    void loadPreset(const std::string& name);
    // "merge" true keeps the controls the section does not name; then every autoSend control sends and the
    // GUI gets the whole map.
    void readXml(const XmlElement& section);
    void writeXml(std::ostream& out, int indent, const std::vector<Cell>& selection) const;
    // Writes the preset file and lists it; a file that cannot be written is not listed.
    void savePreset(const std::string& name, const std::vector<Cell>& selection);
    // A refusal is answered to the screen, which changed its list when it asked.
    void renamePreset(const std::string& oldName, const std::string& newName);
    void deletePreset(const std::string& name);
    // A program without a "Controls" section: no controls, the GUI told, nothing sent.
    void clear();

    // Controls edited in the screen: a control of type none removes its cell. Nothing is sent.
    void setControls(const std::vector<Control>& controls, bool applyInGui, bool refreshSettings);
    // The one path by which a value changes; keeps bank MSB, bank LSB and program change in that order.
    void setControlValue(Control& control, int value, bool notifyGui, bool send);
    void moveDataSelectedControls(const Control& changed, int delta, int value);
    void sendControls(bool autoSendOnly);
    void updateFromMidi(const MidiEngine::PelMidiMessage& message);

    void setDataSelection(const std::vector<Cell>& selection);
    void selectControl(const SelectControlType& which);
    void changeControl(const SelectControlType& which, const RelativeFixedValue& number);
    void sendControlData(const SelectControlType& which);

    void sendProgramControls(char zone, char output, char channel);
    void sendBankMsbControls(char zone, char output, char channel);
    void sendBankLsbControls(char zone, char output, char channel);

    std::string getPresetFolderPath() const { return presets.getFolderPath(); }
    PresetFolder& getPresetFolder() { return presets; }
    ControlMap& getControlMap() { return map; }
    const ControlMap& getControlMap() const { return map; }
    ControlMessageManager& getMessageManager() { return messageManager; }
    int getGroupRemainder() const { return groupRemainder; }

  private:
    // The first data-selected control in reading order, or null.
    Control* firstDataSelected();
    // The control a "selected" or one-cell operation addresses.
    Control* addressed(const SelectControlType& which);
    // Every control whose first function is this message type (and controller) on this routing sends that
    // function alone with its value.
    void sendPartners(bool (*matches)(const MidiMessage&), char zone, char output, char channel);

    PelIF& pel;
    ControlMap map;
    PresetFolder presets;
    ControlMessageManager messageManager;
    // Negative: the group is held at 0; positive: held at 127; how far the moved control went beyond.
    int groupRemainder = 0;
};
}  // namespace Controls
}  // namespace Backend
