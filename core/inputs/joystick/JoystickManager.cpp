/*
 * Holds the joystick setup: the set of joysticks whose device input is off, plus the button and
 * axis configuration maps. It turns joystick events into axis sends and button runs. The engine's
 * listener posts each event to the backend message master. The handle methods then drop events
 * from disabled joysticks, look up the configuration and tell the screen window. Clearing, loading
 * and setting all compare sorted zones before and after, refresh them only on a change, and post
 * the new state to the screen. Presets go through the preset folder, which calls readXml and
 * writePresetXml.
 */
#include "inputs/joystick/JoystickManager.h"

#include "base/CppLib.h"
#include "base/MessageManagerMaster.h"
#include "base/NoteLengths.h"
#include "base/PelIF.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "inputs/joystick/JoystickGuiMessages.h"

#include <algorithm>
#include <ostream>

namespace Backend::Joystick
{
namespace
{
// Engine axis values run from 0 to DEVICE_MAX. Any other scaled value is taken over 0 to
// SCREEN_MAX.
const int DEVICE_MAX = 65535;
const int SCREEN_MAX = 127;
// Matches JoystickEngine::JOYSTICKS.
const int DISABLED_INPUTS_READ = 2;
const char* const JOYSTICK_SECTION = "Joystick";

// The zones a configuration plays into, in an order that does not depend on the hash maps.
std::vector<Zones::Zone> sorted(std::vector<Zones::Zone> zones)
{
    // Comparing before with after needs a fixed order, because the zones come out of unordered
    // maps.
    std::sort(zones.begin(), zones.end(),
              [](const Zones::Zone& a, const Zones::Zone& b) { return a.id < b.id; });
    return zones;
}

// scaleValue over [low, high]; a range without width gives the far end from its end on, the near end below.
int scaleOver(int low, int high, int value, int outMin, int outMax)
{
    // For example, with low = high = 50, a value of 50 or more gives outMax and 49 gives outMin.
    // This way scaleValue never sees an empty range.
    if (low == high)
        return value >= high ? outMax : outMin;
    return scaleValue(low, high, value, outMin, outMax);
}
}  // namespace

const char* const JoystickManager::PRESET_FOLDER_NAME = "Joystick Presets";

JoystickManager::JoystickManager(PelIF* core, JoystickReader& reader)
    : pel(core)
    , messages(core->getMessageManagerMaster(), *this)
    , listener(*this)
    , presets(this, PRESET_FOLDER_NAME)
    , engine(reader)
{
    engine.start(&listener);
    addDefaultButtons();
    addDefaultAxes();
}

void JoystickManager::addDefaultButtons()
{
    for (int joystick = 0; joystick < JoystickEngine::JOYSTICKS; ++joystick)
    {
        for (int button = 0; button < JoystickEngine::BUTTONS + JoystickEngine::DIRECTIONS; ++button)
        {
            const JoyButtonElementId id{static_cast<char>(joystick), button};
            // Each of the 36 buttons and directions of both joysticks gets an empty configuration,
            // replacing any that was there.
            buttons[id] = JoystickButtonConfiguration(id);
        }
    }
}

void JoystickManager::addDefaultAxes()
{
    for (int joystick = 0; joystick < JoystickEngine::JOYSTICKS; ++joystick)
    {
        for (int axis = 0; axis < JoystickEngine::AXES; ++axis)
        {
            // operator[] inserts a default for a missing id. The id is set and the functions are
            // cleared by hand so that an existing entry is reset as well.
            AxisConfiguration& configuration = axes[JoyAxisElementId{static_cast<char>(joystick), axis}];
            configuration.id = JoyAxisElementId{static_cast<char>(joystick), axis};
            configuration.functions.clear();
        }
    }
}

HWND JoystickManager::guiWindow() const
{
    return pel->getGuiWindowHandle();
}

void JoystickManager::postAllToGui() const
{
    const HWND window = guiWindow();
    JoystickGuiMessages::postDisabledInputs(window, disabled);
    JoystickGuiMessages::postButtonConfigurationMap(window, buttons);
    JoystickGuiMessages::postAxisConfigurationMap(window, axes);
}

void JoystickManager::refreshZonesIfChanged(const std::vector<Zones::Zone>& before)
{
    // The caller must pass before sorted the same way, as every caller here does.
    if (sorted(getZones()) != before)
        pel->refreshZones();
}

void JoystickManager::clear()
{
    // The zones are taken before the reset, so pel->refreshZones runs only when the reset changed
    // them.
    const std::vector<Zones::Zone> before = sorted(getZones());
    disabled.clear();
    buttons.clear();
    axes.clear();
    addDefaultButtons();
    addDefaultAxes();
    refreshZonesIfChanged(before);
    postAllToGui();
}

void JoystickManager::readXml(const XmlElement& joystick)
{
    if (joystick.getTagName() != JOYSTICK_SECTION)
        return;
    const std::vector<Zones::Zone> before = sorted(getZones());
    // Without a true "merge" attribute, the maps start again from the defaults. With it, the child
    // elements overwrite only the ids they name.
    if (!joystick.getBoolAttribute("merge", false))
    {
        disabled.clear();
        buttons.clear();
        axes.clear();
        addDefaultButtons();
        addDefaultAxes();
    }
    for (XmlElement child = joystick.begin(); child != joystick.end(); child.next())
    {
        const std::string tag = child.getTagName();
        if (tag == "DisabledInputs")
        {
            // At most two items, up to the first empty one.
            std::string rest = child.getText();
            // For example, "1, 0, 1" reads 1 and then 0, and stops. " ,1" stops at once on the
            // empty first item. A non-number is skipped but still uses up a read.
            for (int read = 0; read < DISABLED_INPUTS_READ; ++read)
            {
                const std::string::size_type comma = rest.find(',');
                std::string item = rest.substr(0, comma);
                CppLib::trim(item);
                if (item.empty())
                    break;
                int number = 0;
                if (CppLib::stringToInt(item, number))
                    disabled.insert(number);
                if (comma == std::string::npos)
                    break;
                rest = rest.substr(comma + 1);
            }
        }
        else if (tag == "Button")
        {
            // The element's own attributes give the id, so a button can land on an id outside the
            // defaults.
            JoystickButtonConfiguration button(child, pel);
            // The whole configuration at that id is replaced, default or not.
            buttons[button.id] = std::move(button);
        }
        else if (tag == "Axis")
        {
            AxisConfiguration axis(child);
            axes[axis.id] = std::move(axis);
        }
    }
    refreshZonesIfChanged(before);
    postAllToGui();
}

void JoystickManager::writeXml(std::ostream& out) const
{
    // The file section is always written as a replacement, holding only the configurations worth
    // writing.
    out << "\t" << xmlTagStart("Joystick") << xmlBoolAttribute("merge", false) << xmlTagClose() << std::endl;
    buttons.writeXml(out, 1, {});
    axes.writeXml(out, 1, {});
    out << "\t" << xmlEndTag("Joystick") << std::endl;
}

void JoystickManager::writePresetXml(std::ostream& out, const std::vector<JoyElementId>& selection) const
{
    // A preset of a selection merges into whatever is loaded; a preset of everything replaces it.
    out << xmlTagStart("Joystick") << xmlBoolAttribute("merge", !selection.empty()) << xmlTagClose()
        << std::endl;
    buttons.writeXml(out, 0, selection);
    axes.writeXml(out, 0, selection);
    out << xmlEndTag("Joystick") << std::endl;
}

void JoystickManager::loadPreset(const std::string& name)
{
    // A root other than "Joystick" changes nothing.
    const PresetFolder::Refusal refused =
        presets.loadSection(name, JOYSTICK_SECTION, [this](const XmlElement& root) { readXml(root); });
    // Said where it never stops play: a button or a rule may have asked while playing.
    if (refused != PresetFolder::Refusal::NONE)
        pel->appendDisplayText(presets.refusalText(name, refused, JOYSTICK_SECTION));
    // The refresh is posted whether or not the load was refused.
    JoystickGuiMessages::postRefresh(guiWindow());
}

void JoystickManager::savePreset(const std::string& name, const std::vector<JoyElementId>& selection)
{
    const auto write = [this, &selection](std::ostream& out) { writePresetXml(out, selection); };
    presets.savePreset(name, write, guiWindow(), JoystickGuiMessages::MSG_PRESET_SAVED);
}

void JoystickManager::renamePreset(const std::string& oldName, const std::string& newName)
{
    presets.renamePreset(oldName, newName, guiWindow(), JoystickGuiMessages::MSG_PRESET_NOT_CHANGED);
}

void JoystickManager::deletePreset(const std::string& name)
{
    presets.deletePreset(name, guiWindow(), JoystickGuiMessages::MSG_PRESET_NOT_CHANGED);
}

void JoystickManager::setButtonConfigurations(const std::vector<JoystickButtonConfiguration>& list,
                                              bool echoToGui)
{
    // Zones are compared around the button change; the axis setter below does no such comparison.
    const std::vector<Zones::Zone> before = sorted(getZones());
    for (const JoystickButtonConfiguration& button : list)
        buttons[button.id] = button;
    refreshZonesIfChanged(before);
    if (echoToGui)
        JoystickGuiMessages::postButtonConfigurations(guiWindow(), list);
}

void JoystickManager::setAxisConfigurations(const std::vector<AxisConfiguration>& list, bool echoToGui)
{
    for (const AxisConfiguration& axis : list)
        axes[axis.id] = axis;
    if (echoToGui)
        JoystickGuiMessages::postAxisConfigurations(guiWindow(), list);
}

void JoystickManager::setJoystickDisabled(int joystick, bool inputOn)
{
    // disabled is a set, so setting the same state twice changes nothing. The screen still gets
    // the set each time.
    if (inputOn)
        disabled.erase(joystick);
    else
        disabled.insert(joystick);
    JoystickGuiMessages::postDisabledInputs(guiWindow(), disabled);
}

// Places value in the function's range. SCALE_UNCHANGED only clamps: 150 with min 0 and max 100
// gives 100. Other scales map from 0 to SCREEN_MAX. Device values map from a window of 0 to
// DEVICE_MAX moved by the offset. A reversed range is scaled over [max, min] and mirrored: with
// min 100, max 0 and value 127 over 0 to 127, the result is 100 + 0 - 100 = 0.
int JoystickManager::mapAxisValue(const AxisFunction& function, int value, int scale)
{
    const int min = function.min;
    const int max = function.max;
    int v = value;
    if (scale != JoystickMessageManager::SCALE_UNCHANGED)
    {
        int low = 0;
        int high = SCREEN_MAX;
        if (scale == JoystickMessageManager::SCALE_DEVICE)
        {
            // A positive offset gives the far end over the last g units of the travel already, a negative one
            // the near end over the first -g units.
            const int g = scaleValue(0, SCREEN_MAX, function.offset, 0, DEVICE_MAX);
            // The bounds cross only when g lies beyond DEVICE_MAX in either direction.
            low = std::max(-g, 0);
            high = std::min(DEVICE_MAX - g, DEVICE_MAX);
        }
        // With crossed bounds, high + low - value mirrors the value across the window, so
        // scaleOver gets an ordered range and reads the travel backwards.
        if (low > high)
            v = scaleOver(high, low, high + low - value, min, max);
        else if (min > max)
            v = min + max - scaleOver(low, high, value, max, min);
        else
            v = scaleOver(low, high, value, min, max);
    }
    // The final clamp keeps v in the function's range whichever way round that range is, including
    // for unscaled values.
    return min > max ? std::clamp(v, max, min) : std::clamp(v, min, max);
}

void JoystickManager::handleAxisValue(const JoyAxisElementId& id, int value, int scale, bool fromDevice)
{
    // Device events from a disabled joystick are dropped. Calls with fromDevice false go through
    // regardless.
    if (fromDevice && disabled.count(id.joystick) != 0)
        return;
    const AxisConfiguration* axis = axes.find(id);
    if (axis == nullptr)
        return;
    // A copy: sending reaches nothing that changes the map, but the loop must not depend on that.
    const std::vector<AxisFunction> functions = axis->functions;
    for (size_t i = 0; i < functions.size(); ++i)
    {
        const AxisFunction& function = functions[i];
        // The first function without a valid event ends the list; the functions after it are not
        // sent.
        if (!function.midiEvent.isValid())
            break;
        const int v = mapAxisValue(function, value, scale);
        function.send(*pel, v);
        // Only the first function's value and range go to the screen.
        if (i == 0)
            JoystickGuiMessages::postAxisValue(guiWindow(), id.joystick, id.axis, v, function.min,
                                               function.max);
    }
}

void JoystickManager::handleButtonDown(const JoyButtonElementId& id, bool repeat, bool fromDevice)
{
    if (fromDevice && disabled.count(id.joystick) != 0)
        return;
    executeButtonFunctions(id, true, repeat);
    // Repeats run the functions but are not shown on the screen.
    if (!repeat)
        JoystickGuiMessages::postButton(guiWindow(), true, id.joystick, id.button);
}

void JoystickManager::handleButtonUp(const JoyButtonElementId& id, bool fromDevice)
{
    // A press made while the joystick's input was on still ends once it is off.
    if (fromDevice && disabled.count(id.joystick) != 0 && !held.isHeld(heldNumber(id)))
        return;
    executeButtonFunctions(id, false, false);
    JoystickGuiMessages::postButton(guiWindow(), false, id.joystick, id.button);
}

int JoystickManager::heldNumber(const JoyButtonElementId& id)
{
    // The joystick goes in the high byte and the button in the low one: joystick 1, button 33
    // gives 256 + 33 = 289. The unsigned char cast stops a negative char from sign-extending into
    // the upper bits.
    return static_cast<unsigned char>(id.joystick) << 8 | (id.button & 0xFF);
}

void JoystickManager::executeButtonFunctions(const JoyButtonElementId& id, bool down, bool repeat)
{
    // A release runs the up functions its press found, whatever a preset load has put in force since.
    if (!down)
    {
        held.release(heldNumber(id));
        return;
    }
    if (!repeat)
    {
        // A press whose release never came ends first.
        held.release(heldNumber(id));
        // Remembers the configuration in force at the press, or null when the id has none.
        held.remember(heldNumber(id), buttons.find(id));
    }
    // A repeat runs REPEAT and a fresh press runs PRESS, both from the configuration as it stands
    // now.
    if (const JoystickButtonConfiguration* button = buttons.find(id))
        button->run(repeat ? ButtonConfiguration::Run::REPEAT : ButtonConfiguration::Run::PRESS);
}

void JoystickManager::JoystickEngineListener::axisChanged(const JoyAxisElementId& id, unsigned value)
{
    // wParam packs the joystick, the axis and SCALE_DEVICE into its low three bytes, so the
    // handler scales from the device range. lParam carries the raw value.
    post(JoystickMessageManager::MSG_AXIS_CHANGED,
         static_cast<uint64_t>(static_cast<unsigned char>(id.joystick)) |
             static_cast<uint64_t>(id.axis & 0xFF) << 8 |
             static_cast<uint64_t>(JoystickMessageManager::SCALE_DEVICE) << 16,
         static_cast<int64_t>(value));
}

void JoystickManager::JoystickEngineListener::buttonDown(const JoyButtonElementId& id, bool repeat)
{
    // lParam 1 marks a repeat; a fresh press sends 0.
    post(JoystickMessageManager::MSG_BUTTON_DOWN,
         static_cast<uint64_t>(static_cast<unsigned char>(id.joystick)) |
             static_cast<uint64_t>(id.button & 0xFF) << 8,
         repeat ? 1 : 0);
}

void JoystickManager::JoystickEngineListener::buttonUp(const JoyButtonElementId& id)
{
    post(JoystickMessageManager::MSG_BUTTON_UP,
         static_cast<uint64_t>(static_cast<unsigned char>(id.joystick)) |
             static_cast<uint64_t>(id.button & 0xFF) << 8,
         0);
}

void JoystickManager::JoystickEngineListener::post(UINT message, uint64_t wParam, int64_t lParam)
{
    MessageManagerMaster& master = owner.messages.getMaster();
    // Before the backend thread runs the event waits here (so it is handled once it runs); a stopped
    // backend thread reads as not started too, and the engine's stop ends the wait.
    while (!owner.engine.isStopping())
    {
        if (master.getThreadId() != 0)
        {
            master.postMessage(message, wParam, lParam);
            return;
        }
        // This wait happens on the polling thread, so polling is held up until the backend thread
        // runs or the engine stops.
        Sleep(JoystickEngine::POLL_MILLISECONDS);
    }
}
}  // namespace Backend::Joystick
