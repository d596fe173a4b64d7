/*
 * Builds the upper part of the joystick screen on its dialog template and keeps the picture's
 * marks in step with the screen's copies. The joystick list decides which joystick everything
 * refers to: changing it re-reads the marks, the INPUT button and the settings panel, while the
 * picture's selection stays because its ids carry no joystick of their own. Mouse play on the
 * picture becomes posts to the backend with the joystick and values packed into wParam and lParam.
 * A right click goes through the selection rule, which keeps an anchor for Shift ranges and shows
 * or hides the settings panel by whether anything stays selected.
 */
#include "gui/screens/joystick/MainPanel.h"

#include "base/MessageManagerMaster.h"
#include "base/PelGuiIF.h"
#include "gui/framework/preset/PresetDialog.h"
#include "gui/framework/preset/PresetMenu.h"
#include "gui/screens/joystick/JoystickPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "inputs/joystick/JoystickMessageManager.h"
#include "resources/JoystickResources.h"

#include <memory>
#include <string>

namespace Gui::Joystick
{
using Backend::Joystick::JoyElementId;
using Backend::Joystick::JoystickMessageManager;

namespace
{
// Passed to the list control's attach along with its window.
const int JOYSTICKS_PER_COLUMN = 30;
// Room left around the children when the panel grows to fit them.
const int PICTURE_MARGIN = 4;

// Stores the help string id as the window's "HELP" property.
void setHelp(HWND window, int helpId)
{
    WindowProperties::setInt(window, "HELP", helpId);
}
}  // namespace

// The picture gets its six brushes from the GUI's palette and this panel as its listener.
MainPanel::MainPanel(JoystickPanel& owner)
    : SkinPanel(owner.getGui(), false, IDD_JOYSTICK_MAIN, true)
    , screen(owner)
    , picture(owner.getGui().getGdiManager().getUnselectedButtonBrush(),
              owner.getGui().getGdiManager().getSelectedButtonBrush(),
              owner.getGui().getGdiManager().getUnusedButtonBrush(),
              owner.getGui().getGdiManager().getUnusedSelectedButtonBrush(),
              owner.getGui().getGdiManager().getBackroundBrush(),
              owner.getGui().getGdiManager().getFrameBrush(), this, owner.getGui())
    , joystickList(owner.getGui().getGdiManager())
    , functionMenu(owner.getGui().getGdiManager(), IDR_JOYSTICK_FUNCTION_MENU)
    , presetButton(this, &owner.getGui(), false, false)
    , functionButton(this, &owner.getGui(), false, false)
    , inputButton(this, &owner.getGui(), true, false)
{
}

void MainPanel::initialize()
{
    // Keys 0 and 1 are labelled "1" and "2"; the key is what getJoystickShown and every post use.
    joystickList.clear();
    joystickList.addItem(0, "1");
    joystickList.addItem(1, "2");
}

void MainPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    // Without a window none of the controls below exist, so setup stops here.
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::Joystick::MainPanel");
    // Each button takes the place of a placeholder control in the template.
    presetButton.createFromPlaceholder(GetDlgItem(dialog, IDC_JOY_PRESET));
    functionButton.createFromPlaceholder(GetDlgItem(dialog, IDC_JOY_FUNCTION));
    inputButton.createFromPlaceholder(GetDlgItem(dialog, IDC_JOY_INPUT));
    // The brush stays alive in the GUI's palette for as long as the buttons.
    const WindowsLib::Brush& colour = gui->getGdiManager().getUnselectedButtonBrush();
    // SetPropA takes a plain handle, so the brush's address is stored with its const cast away.
    SetPropA(presetButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(&colour));
    SetPropA(functionButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(&colour));
    RECT marker = {};
    GetWindowRect(GetDlgItem(dialog, IDC_JOY_MARKER), &marker);
    // The marker's two corners go from screen to dialog client coordinates; the picture's top-left
    // is put at the marker's.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&marker), 2);
    picture.create(dialog, marker.left, marker.top);
    // Run after the picture exists, so the panel grows to hold it plus the margin.
    growToFitChildren(PICTURE_MARGIN);
    joystickList.attach(GetDlgItem(dialog, IDC_JOY_LIST), JOYSTICKS_PER_COLUMN);
    // The screen starts on joystick 0.
    joystickList.setSelectedInt(0);
    setHelp(GetDlgItem(dialog, IDC_JOY_LIST), IDS_JOY_LIST_HELP);
    setHelp(presetButton.getWindow(), IDS_JOY_PRESETS_HELP);
    setHelp(functionButton.getWindow(), IDS_JOY_FUNCTIONS_HELP);
    setHelp(inputButton.getWindow(), IDS_JOY_INPUT_HELP);
    refresh();
}

int MainPanel::getJoystickShown() const
{
    // Anything but key 1, including no choice at all, counts as joystick 0.
    return joystickList.getSelectedInt() == 1 ? 1 : 0;
}

Button* MainPanel::getButton(int id)
{
    for (Button* button : {&presetButton, &functionButton, &inputButton})
    {
        if (button->getId() == id)
            return button;
    }
    return nullptr;
}

void MainPanel::refresh()
{
    // Checked while the shown joystick is absent from the disabled set.
    inputButton.setCheckedState(screen.getDisabledInputs().count(getJoystickShown()) == 0);
    markAssignedElements();
}

bool MainPanel::isAssigned(const Backend::Joystick::JoystickButtonConfiguration& configuration)
{
    const auto& entries = configuration.getEntries();
    // Two or more entries count as assigned; a single entry only if it is itself assigned.
    // Example: one unassigned entry, or none, leaves the button unmarked.
    return entries.size() >= 2 || (entries.size() == 1 && entries.front().isAssigned());
}

bool MainPanel::isAssigned(const Backend::Joystick::AxisConfiguration& configuration)
{
    const auto& functions = configuration.functions;
    // Same rule for axes, with a valid MIDI event standing for an assigned function.
    return functions.size() >= 2 || (functions.size() == 1 && functions.front().midiEvent.isValid());
}

void MainPanel::markAssignedElements()
{
    // Everything is cleared first, so elements whose entries vanished lose their marks.
    picture.setAllUnassigned();
    const int shown = getJoystickShown();
    for (const auto& entry : screen.getButtons().getMap())
    {
        const Backend::Joystick::JoyButtonElementId& id = entry.first;
        // The range check keeps the picture index within its buttons whatever the map holds.
        if (id.joystick == shown && id.button >= 0 && id.button < JoystickCtl::BUTTONS &&
            isAssigned(entry.second))
        {
            picture.getButton(id.button).unassigned = false;
            picture.redrawButton(id.button);
        }
    }
    for (const auto& entry : screen.getAxes().getMap())
    {
        const Backend::Joystick::JoyAxisElementId& id = entry.first;
        if (id.joystick == shown && id.axis >= 0 && id.axis < JoystickCtl::AXES && isAssigned(entry.second))
        {
            picture.getAxis(id.axis).unassigned = false;
            picture.redrawAxis(id.axis);
        }
    }
}

void MainPanel::updateButtonAssigned(const Backend::Joystick::JoyButtonElementId& id)
{
    if (id.joystick != getJoystickShown() || id.button < 0 || id.button >= JoystickCtl::BUTTONS)
        return;
    const auto* configuration = screen.getButtons().find(id);
    // A missing entry counts as unassigned.
    picture.getButton(id.button).unassigned = configuration == nullptr || !isAssigned(*configuration);
    picture.redrawButton(id.button);
}

void MainPanel::updateAxisAssigned(const Backend::Joystick::JoyAxisElementId& id)
{
    if (id.joystick != getJoystickShown() || id.axis < 0 || id.axis >= JoystickCtl::AXES)
        return;
    const auto* configuration = screen.getAxes().find(id);
    picture.getAxis(id.axis).unassigned = configuration == nullptr || !isAssigned(*configuration);
    picture.redrawAxis(id.axis);
}

void MainPanel::showButtonState(const Backend::Joystick::JoyButtonElementId& id, bool down)
{
    if (id.joystick != getJoystickShown() || id.button < 0 || id.button >= JoystickCtl::BUTTONS)
        return;
    picture.getButton(id.button).pressed = down;
    picture.redrawButton(id.button);
}

INT_PTR MainPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The joystick list changed: marks, the INPUT button and the settings panel are read again for
    // the newly shown joystick.
    if (message == WidgetMessages::UD_COMBOBOXCHANGE)
    {
        refresh();
        screen.getSettingsPanel().refresh();
        return 0;
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}

void MainPanel::buttonChanged(int id, bool checked)
{
    RECT bounds = {};
    switch (id)
    {
    case IDC_JOY_PRESET: {
        GetWindowRect(presetButton.getWindow(), &bounds);
        // The menu opens at the button's top-right corner and returns the chosen name, empty when
        // nothing was chosen.
        const std::string name = Preset::showPresetMenu(gui->getGdiManager(), screen.getPresetList(),
                                                        getWindow(), bounds.right, bounds.top);
        // The load is only posted; the screen changes when the backend answers.
        if (!name.empty())
            screen.getBackendManager().getMaster().postLParamPayload(JoystickMessageManager::MSG_LOAD_PRESET,
                                                                     std::make_unique<std::string>(name));
        break;
    }
    case IDC_JOY_FUNCTION:
        GetWindowRect(functionButton.getWindow(), &bounds);
        showFunctionMenu(bounds.right, bounds.top);
        break;
    case IDC_JOY_INPUT:
        // checked is the INPUT button's new state, so on means input taken.
        screen.setJoystickInput(checked);
        break;
    default:
        break;
    }
}

void MainPanel::showFunctionMenu(int x, int y)
{
    // TPM_RETURNCMD returns the chosen command id instead of posting it, 0 when the menu is
    // dismissed; TPM_NONOTIFY keeps the menu's notifications away from the window.
    const int command =
        TrackPopupMenu(functionMenu.getMenu(), TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, getWindow(), nullptr);
    handleFunctionCommand(command);
}

void MainPanel::handleFunctionCommand(int command)
{
    // Of the function menu's commands, only editing presets does anything here.
    if (command == ID_JOY_EDIT_PRESETS)
        Preset::PresetDialog(screen).run(getWindow());
}

void MainPanel::postPair(UINT message, int first, int second)
{
    // wParam is the joystick; lParam holds first in its low 16 bits and second in the high 16.
    // Example: x 100, y 200 gives 200 << 16 | 100 = 0x00C80064.
    screen.postToBackend(message, static_cast<WPARAM>(getJoystickShown()),
                         static_cast<LPARAM>((first & 0xFFFF) | (second & 0xFFFF) << 16));
}

void MainPanel::pad1Moved(int x, int y)
{
    postPair(JoystickMessageManager::MSG_XY_VALUES, x, y);
}

void MainPanel::pad2Moved(int u, int v)
{
    postPair(JoystickMessageManager::MSG_UV_VALUES, u, v);
}

void MainPanel::slider1Moved(int z)
{
    // The slider value goes unpacked as lParam.
    screen.postToBackend(JoystickMessageManager::MSG_AXIS_Z_VALUE, static_cast<WPARAM>(getJoystickShown()),
                         z);
}

void MainPanel::slider2Moved(int r)
{
    screen.postToBackend(JoystickMessageManager::MSG_AXIS_R_VALUE, static_cast<WPARAM>(getJoystickShown()),
                         r);
}

void MainPanel::axisWheel(const Backend::Joystick::JoyAxisElementId& axis, int value, int steps)
{
    const int joystick = getJoystickShown();
    // Example: value 64 with steps -2 posts 62.
    const int next = value + steps;
    // Joystick in the low 16 bits, SCALE_UNCHANGED in the high 16; Z and R pass the same scale
    // through the manager's own post functions.
    const WPARAM unchanged =
        static_cast<WPARAM>(joystick) | static_cast<WPARAM>(JoystickMessageManager::SCALE_UNCHANGED) << 16;
    switch (axis.axis)
    {
    case 0:
        screen.postToBackend(JoystickMessageManager::MSG_AXIS_X_VALUE, unchanged, next);
        break;
    case 1:
        screen.postToBackend(JoystickMessageManager::MSG_AXIS_Y_VALUE, unchanged, next);
        break;
    case 2:
        screen.getBackendManager().postAxisZValue(joystick, next, JoystickMessageManager::SCALE_UNCHANGED);
        break;
    case 3:
        screen.postToBackend(JoystickMessageManager::MSG_AXIS_U_VALUE, unchanged, next);
        break;
    case 4:
        screen.postToBackend(JoystickMessageManager::MSG_AXIS_V_VALUE, unchanged, next);
        break;
    case 5:
        screen.getBackendManager().postAxisRValue(joystick, next, JoystickMessageManager::SCALE_UNCHANGED);
        break;
    default:
        break;
    }
}

void MainPanel::axisSelected(int axis)
{
    // The picture's ids use joystick 0; getSelection and getFirstSelected put in the shown one.
    handleElementClicked(JoyElementId::ofAxis(0, axis));
}

void MainPanel::buttonSelected(int button)
{
    handleElementClicked(JoyElementId::ofButton(0, button));
}

void MainPanel::postButton(UINT message, int button)
{
    // Joystick in bits 0 to 7, button in bits 8 to 15. Example: joystick 1, button 5 gives 0x0501.
    screen.postToBackend(message, static_cast<WPARAM>(getJoystickShown() | (button & 0xFF) << 8), 0);
}

void MainPanel::buttonPressed(int button)
{
    postButton(JoystickMessageManager::MSG_GUI_BUTTON_DOWN, button);
}

void MainPanel::buttonReleased(int button)
{
    postButton(JoystickMessageManager::MSG_GUI_BUTTON_UP, button);
}

void MainPanel::handleElementClicked(const JoyElementId& clicked)
{
    // GetKeyState is negative while the key is down.
    selectByRightClick(clicked, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0);
}

void MainPanel::selectByRightClick(const JoyElementId& clicked, bool controlHeld, bool shiftHeld)
{
    // Clicks that name neither an axis nor a button change nothing.
    if (!clicked.selectsAxis() && !clicked.selectsButton())
        return;
    // Any click on an element goes back to the first entry, even one rejected by the Control check
    // below.
    screen.getSettingsPanel().setFunctionIndex(0);
    if (controlHeld)
    {
        const JoyElementId first = picture.getNextSelected(true);
        const bool somethingSelected = first.selectsAxis() || first.selectsButton();
        // Control cannot mix kinds: when the selection starts with the other kind, the click is
        // ignored.
        if (somethingSelected && first.selectsAxis() != clicked.selectsAxis())
            return;
    }
    const bool multiple = picture.isMultipleSelected();
    // On a selected element: Control drops it; with several selected, Shift selects the range from
    // the anchor and a plain click keeps only this one and makes it the anchor; when it is the
    // only one, the click unselects it.
    if (picture.isSelected(clicked))
    {
        if (controlHeld)
        {
            picture.setSelected(clicked, false);
        }
        else if (multiple)
        {
            if (shiftHeld)
            {
                picture.selectRange(anchor, clicked);
            }
            else
            {
                picture.setOthersUnselected(clicked);
                anchor = clicked;
            }
        }
        else
        {
            picture.setSelected(clicked, false);
        }
    }
    else if (controlHeld)
    {
        picture.setSelected(clicked, true);
        anchor = clicked;
    }
    else if (shiftHeld && ((anchor.selectsAxis() && clicked.selectsAxis()) ||
                           (anchor.selectsButton() && clicked.selectsButton())))
    {
        picture.selectRange(anchor, clicked);
        anchor = clicked;
    }
    else
    {
        picture.setOthersUnselected(clicked);
        picture.setSelected(clicked, true);
        anchor = clicked;
    }
    // The settings panel stays on show only while something is selected, and is refreshed for the
    // new first element.
    const JoyElementId first = picture.getNextSelected(true);
    if (first.selectsAxis() || first.selectsButton())
    {
        screen.getSettingsPanel().show(true);
        screen.getSettingsPanel().refresh();
    }
    else
    {
        screen.getSettingsPanel().show(false);
    }
}
}  // namespace Gui::Joystick
