/*
 * Keeps the joystick screen's UI-thread copies of the backend's button and axis configurations,
 * disabled joysticks and preset list, and turns the user's edits into posts to the backend's
 * message manager. Every incoming entry or map is filtered to the two joysticks and the element
 * counts the picture draws before it reaches a copy. Outgoing configuration lists first register
 * each element id with an echo guard; when the backend's list comes back, an entry replaces the
 * copy only if its guard's takeEcho returns true, while the main panel's assigned mark is re-read
 * either way. Selection helpers read the picture's selection and stamp the shown joystick into
 * each id.
 */
#include "gui/screens/joystick/JoystickPanel.h"

#include "base/MessageManagerMaster.h"
#include "base/PelGuiIF.h"
#include "base/PresetFolder.h"
#include "inputs/joystick/JoystickManager.h"
#include "inputs/joystick/JoystickMessageManager.h"

#include <algorithm>
#include <memory>

namespace Gui::Joystick
{
using Backend::Joystick::JoyElementId;
using Backend::Joystick::JoystickMessageManager;

namespace
{
// The messages name joysticks and elements by bytes: only what the picture holds may enter the copies.
bool isShownRange(int joystick)
{
    // Joysticks 0 and 1 are the two keys the main panel's joystick list offers.
    return joystick == 0 || joystick == 1;
}

bool isKnown(const Backend::Joystick::JoyButtonElementId& id)
{
    // Example: with button == JoystickCtl::BUTTONS the id is rejected, so no picture index past
    // the last button is ever used.
    return isShownRange(id.joystick) && id.button >= 0 && id.button < JoystickCtl::BUTTONS;
}

bool isKnown(const Backend::Joystick::JoyAxisElementId& id)
{
    return isShownRange(id.joystick) && id.axis >= 0 && id.axis < JoystickCtl::AXES;
}
}  // namespace

JoystickPanel::JoystickPanel(JoystickMessageManager& backendManager, PelGuiIF& pelGui,
                             const std::set<int>& disabledInputs,
                             const JoystickButtonConfigurationMap& buttonMap,
                             const AxisConfigurationMap& axisMap, const std::vector<PresetInfo>& presetList)
    : SkinPanel(pelGui, false, 0, true)
    , backend(&backendManager)
    , mainPanel(*this)
    , settingsPanel(*this)
    , disabled(disabledInputs)
    , buttons(buttonMap)
    , axes(axisMap)
    , guiMessages(pelGui.getGuiMessageManagerMaster(), *this)
{
    // The local list starts as the backend's list at construction; later changes arrive through
    // presetSaved and presetNotChanged.
    presets.assign(presetList.begin(), presetList.end());
}

void JoystickPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    // The title is set only when the base class actually made a window.
    if (getWindow() != nullptr)
        SetWindowTextA(getWindow(), "Gui::Joystick::JoystickPanel");
}

void JoystickPanel::setupPanels()
{
    // Both children join, but only the main panel is shown; the settings panel stays hidden until
    // a click selects something.
    add(mainPanel);
    add(settingsPanel);
    mainPanel.show(true);
}

bool JoystickPanel::isShowing() const
{
    // Reads the panel's own WS_VISIBLE style bit, not whether its parents are on screen.
    return getWindow() != nullptr && (GetWindowLongPtrA(getWindow(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void JoystickPanel::savePreset(const std::string& name, bool selectedOnly)
{
    // The backend would not write a file of that name: the list does not show one either.
    if (!PresetFolder::isValidPresetName(name))
        return;
    // Left empty unless selectedOnly, so the backend gets an empty selection for a whole save.
    std::vector<JoyElementId> selection;
    if (selectedOnly)
        selection = getSelection();
    backend->postSavePreset(name, selection);
}

void JoystickPanel::renamePreset(const std::string& oldName, const std::string& newName)
{
    // The backend hears of the rename only when renameListed accepts it for the local list.
    if (renameListed(presets, oldName, newName, getWindow()))
        backend->postRenamePreset(oldName, newName);
}

std::string JoystickPanel::getPresetFolderName() const
{
    return Backend::Joystick::JoystickManager::PRESET_FOLDER_NAME;
}

void JoystickPanel::deletePreset(const std::string& name)
{
    // The name leaves the local list at once; a refusal from the backend comes back through
    // presetNotChanged.
    backend->postDeletePreset(name);
    presets.remove(name);
}

void JoystickPanel::presetSaved(int result, const PresetInfo& preset)
{
    takeSaveAnswer(presets, result, preset, getWindow());
}

void JoystickPanel::presetNotChanged(const PresetChangeFailure& failure)
{
    takeChangeFailure(presets, failure, getWindow());
}

void JoystickPanel::updateButtonConfigurations(const std::vector<JoystickButtonConfiguration>& list)
{
    settingsPanel.getButtonWindow().clearBatches();
    for (const JoystickButtonConfiguration& configuration : list)
    {
        // Unknown ids are neither copied nor marked.
        if (!isKnown(configuration.id))
            continue;
        // The mark update below runs whether or not the entry was copied, so it reflects whatever
        // the map holds now.
        if (buttonEchoes.takeEcho(configuration.id))
            buttons[configuration.id] = configuration;
        mainPanel.updateButtonAssigned(configuration.id);
    }
    // The settings side is refreshed once for the whole list, not per entry.
    refreshSettings();
}

void JoystickPanel::updateAxisConfigurations(const std::vector<AxisConfiguration>& list)
{
    for (const AxisConfiguration& configuration : list)
    {
        if (!isKnown(configuration.id))
            continue;
        if (axisEchoes.takeEcho(configuration.id))
            axes[configuration.id] = configuration;
        mainPanel.updateAxisAssigned(configuration.id);
    }
    refreshSettings();
}

void JoystickPanel::setButtonConfigurationMap(const JoystickButtonConfigurationMap& map)
{
    // When called with this panel's own map, clearing first would empty the source as well, so the
    // copy is skipped and only the refresh runs.
    if (&map != &buttons)
    {
        settingsPanel.getButtonWindow().clearBatches();
        // Cleared before copying so entries missing from the new map, and unknown ids in it, leave
        // no trace.
        buttons.clear();
        for (const auto& entry : map.getMap())
        {
            if (isKnown(entry.first))
                buttons[entry.first] = entry.second;
        }
    }
    // false keeps the settings panel on its current entry.
    refreshAll(false);
}

void JoystickPanel::setAxisConfigurationMap(const AxisConfigurationMap& map)
{
    if (&map != &axes)
    {
        axes.clear();
        for (const auto& entry : map.getMap())
        {
            if (isKnown(entry.first))
                axes[entry.first] = entry.second;
        }
    }
    refreshAll(false);
}

void JoystickPanel::setDisabledInputs(const std::set<int>& inputs)
{
    // Same own-object check as the configuration maps.
    if (&inputs != &disabled)
        disabled = inputs;
    mainPanel.refresh();
}

void JoystickPanel::showButtonState(const Backend::Joystick::JoyButtonElementId& id, bool down)
{
    if (isKnown(id))
        mainPanel.showButtonState(id, down);
}

void JoystickPanel::showAxisValue(const Backend::Joystick::JoyAxisElementId& id, int value, int minimum,
                                  int maximum)
{
    // Axis values are drawn only for the joystick on show; button states reach the main panel,
    // which applies the same check itself.
    if (isKnown(id) && id.joystick == getJoystickShown())
        getPicture().setAxisValue(id, value, minimum, maximum);
}

void JoystickPanel::refreshAll(bool resetEntry)
{
    // The entry goes back to 0 before the refreshes so they already read the first entry.
    if (resetEntry)
        settingsPanel.setFunctionIndex(0);
    mainPanel.refresh();
    refreshSettings();
}

void JoystickPanel::refreshSettings()
{
    settingsPanel.refresh();
    settingsPanel.getAxisDialog().refresh();
    settingsPanel.getButtonWindow().refresh();
}

void JoystickPanel::updateMidiOutputList()
{
    settingsPanel.getAxisDialog().updateMidiOutputList();
    settingsPanel.getButtonWindow().updateMidiOutputList();
}

void JoystickPanel::setJoystickInput(bool on)
{
    // wParam names the shown joystick; lParam is 1 for on and 0 for off.
    postToBackend(JoystickMessageManager::MSG_SET_JOYSTICK_DISABLED, static_cast<WPARAM>(getJoystickShown()),
                  on ? 1 : 0);
}

void JoystickPanel::postAxisConfigurations(const std::vector<AxisConfiguration>& list, bool echo)
{
    // Each id is registered with its echo flag before the post, so the guard already knows it when
    // the backend's answer arrives.
    for (const AxisConfiguration& configuration : list)
        axisEchoes.posted(configuration.id, echo);
    // The list is copied into a heap vector that the message carries as its payload.
    backend->getMaster().postLParamPayload(JoystickMessageManager::MSG_SET_AXIS_CONFIGURATIONS,
                                           std::make_unique<std::vector<AxisConfiguration>>(list),
                                           echo ? 1 : 0);
}

void JoystickPanel::postButtonConfigurations(const std::vector<JoystickButtonConfiguration>& list, bool echo)
{
    for (const JoystickButtonConfiguration& configuration : list)
        buttonEchoes.posted(configuration.id, echo);
    backend->getMaster().postLParamPayload(JoystickMessageManager::MSG_SET_BUTTON_CONFIGURATIONS,
                                           std::make_unique<std::vector<JoystickButtonConfiguration>>(list),
                                           echo ? 1 : 0);
}

void JoystickPanel::postToBackend(UINT message, WPARAM wParam, LPARAM lParam)
{
    backend->getMaster().postMessage(message, wParam, lParam);
}

std::vector<JoyElementId> JoystickPanel::getSelection()
{
    std::vector<JoyElementId> selection;
    // Narrowed to char to fit the joystick field of the ids.
    const char shown = static_cast<char>(getJoystickShown());
    JoystickCtl& picture = getPicture();
    // getNextSelected(true) starts the walk and false continues it; it ends at the first id that
    // selects neither an axis nor a button.
    for (JoyElementId id = picture.getNextSelected(true); id.selectsAxis() || id.selectsButton();
         id = picture.getNextSelected(false))
    {
        // The picture's ids carry joystick 0, so each gets the shown joystick before it leaves.
        if (id.selectsAxis())
            id.axis.joystick = shown;
        else
            id.button.joystick = shown;
        selection.push_back(id);
    }
    return selection;
}

JoyElementId JoystickPanel::getFirstSelected()
{
    // With nothing selected the id is returned as the picture gave it, naming neither kind.
    JoyElementId first = getPicture().getNextSelected(true);
    if (first.selectsAxis())
        first.axis.joystick = static_cast<char>(getJoystickShown());
    else if (first.selectsButton())
        first.button.joystick = static_cast<char>(getJoystickShown());
    return first;
}

std::vector<JoystickPanel::AxisConfiguration*> JoystickPanel::getSelectedAxes()
{
    std::vector<AxisConfiguration*> selected;
    for (const JoyElementId& id : getSelection())
    {
        if (!id.selectsAxis())
            continue;
        // Selected elements without a map entry are skipped, so the result can be shorter than the
        // selection.
        if (AxisConfiguration* configuration = axes.find(id.axis))
            selected.push_back(configuration);
    }
    return selected;
}

std::vector<JoystickPanel::JoystickButtonConfiguration*> JoystickPanel::getSelectedButtons()
{
    std::vector<JoystickButtonConfiguration*> selected;
    for (const JoyElementId& id : getSelection())
    {
        if (!id.selectsButton())
            continue;
        if (JoystickButtonConfiguration* configuration = buttons.find(id.button))
            selected.push_back(configuration);
    }
    return selected;
}
}  // namespace Gui::Joystick
