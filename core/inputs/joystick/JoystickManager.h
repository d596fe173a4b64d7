#pragma once

#include "backend/zones/Zone.h"
#include "base/PresetFolder.h"
#include "base/Win32.h"
#include "inputs/buttons/HeldButtons.h"
#include "inputs/joystick/AxisConfiguration.h"
#include "inputs/joystick/AxisConfigurationMap.h"
#include "inputs/joystick/JoyElementId.h"
#include "inputs/joystick/JoystickButtonConfiguration.h"
#include "inputs/joystick/JoystickButtonConfigurationMap.h"
#include "inputs/joystick/JoystickEngine.h"
#include "inputs/joystick/JoystickMessageManager.h"
#include "inputs/joystick/JoystickReader.h"

#include <iosfwd>
#include <set>
#include <string>
#include <vector>

class XmlElement;

namespace Backend
{
class PelIF;

namespace Joystick
{
// The joystick component of the core object: the polling engine, the button and axis configurations and
// the joysticks whose device input is off. Device events and the screen's requests arrive as thread messages
// and run here, on the backend thread; only the polling runs elsewhere.
class JoystickManager
{
  public:
    static const char* const PRESET_FOLDER_NAME;

    // Starts polling the reader (the system's unless a test installed its own).
    explicit JoystickManager(PelIF* core, JoystickReader& reader = JoystickReader::getSystemReader());
    // Stops the polling thread.
    ~JoystickManager() = default;

    JoystickManager(const JoystickManager&) = delete;
    JoystickManager& operator=(const JoystickManager&) = delete;

    // An empty configuration for every one of the 72 buttons (12 axes), in place of what they held.
    void addDefaultButtons();
    void addDefaultAxes();

    // For a program without a joystick section.
    void clear();
    // A "Joystick" section of a program or preset; any other element changes nothing.
    void readXml(const XmlElement& joystick);
    // The section of a program, at indent 1; the disabled joysticks are never written.
    void writeXml(std::ostream& out) const;
    // The section of a preset, at indent 0; a selection limits it to the selected elements and marks it
    // merge.
    void writePresetXml(std::ostream& out, const std::vector<JoyElementId>& selection) const;
    // A missing or unreadable preset changes nothing; the screen is told to refresh in every case.
    void loadPreset(const std::string& name);
    void savePreset(const std::string& name, const std::vector<JoyElementId>& selection);
    // A refusal is answered to the screen, which changed its list when it asked.
    void renamePreset(const std::string& oldName, const std::string& newName);
    void deletePreset(const std::string& name);

    void setButtonConfigurations(const std::vector<JoystickButtonConfiguration>& list, bool echoToGui);
    void setAxisConfigurations(const std::vector<AxisConfiguration>& list, bool echoToGui);
    void setJoystickDisabled(int joystick, bool inputOn);

    // scale: JoystickMessageManager::SCALE_*. Device values of a disabled joystick are dropped.
    void handleAxisValue(const JoyAxisElementId& id, int value, int scale, bool fromDevice);
    void handleButtonDown(const JoyButtonElementId& id, bool repeat, bool fromDevice);
    void handleButtonUp(const JoyButtonElementId& id, bool fromDevice);
    // A press also keeps the up functions of the button as it is now: its release runs those, once.
    void executeButtonFunctions(const JoyButtonElementId& id, bool down, bool repeat);

    std::vector<Zones::Zone> getZones() const { return buttons.getZones(); }

    // The value sent for an axis value by a function's range and offset.
    static int mapAxisValue(const AxisFunction& function, int value, int scale);

    JoystickMessageManager& getMessageManager() { return messages; }
    PresetFolder& getPresetFolder() { return presets; }
    const std::set<int>& getDisabled() const { return disabled; }
    const JoystickButtonConfigurationMap& getButtons() const { return buttons; }
    const AxisConfigurationMap& getAxes() const { return axes; }

    // Posts the engine's events to the backend thread. A post waits while the backend thread has not
    // started yet, and gives up once the engine stops or the backend thread has stopped.
    class JoystickEngineListener final : public JoystickEngine::Listener
    {
      public:
        explicit JoystickEngineListener(JoystickManager& manager)
            : owner(manager)
        {
        }

        void axisChanged(const JoyAxisElementId& id, unsigned value) override;
        void buttonDown(const JoyButtonElementId& id, bool repeat) override;
        void buttonUp(const JoyButtonElementId& id) override;

      private:
        void post(UINT message, uint64_t wParam, int64_t lParam);

        JoystickManager& owner;
    };

  private:
    static int heldNumber(const JoyButtonElementId& id);
    void postAllToGui() const;
    // The zones are rebuilt only when the zones this component plays into changed: rebuilding drops every
    // zone no input plays into, and a program's zones must not go because the joystick plays into none.
    void refreshZonesIfChanged(const std::vector<Zones::Zone>& before);
    HWND guiWindow() const;

    PelIF* pel;
    std::set<int> disabled;
    JoystickButtonConfigurationMap buttons;
    AxisConfigurationMap axes;
    JoystickMessageManager messages;
    JoystickEngineListener listener;
    PresetFolder presets;
    HeldButtons held;
    // Last, so that polling stops before anything it reports to goes.
    JoystickEngine engine;
};
}  // namespace Joystick
}  // namespace Backend
