#pragma once

#include "fakes/FakeJoystickReader.h"
#include "gui/screens/joystick/JoystickPanel.h"
#include "gui/toolkit/WindowText.h"
#include "inputs/joystick/JoystickManager.h"
#include "inputs/joystick/JoystickMessageManager.h"
#include "inputs/joystick/JoystickReader.h"
#include "resources/FunctionSettingsResources.h"
#include "resources/JoystickResources.h"
#include "screens/controls/ControlsScreenFixture.h"

#include <string>

// The started core on a fake player with one output and two joysticks nobody moves, and its real GUI with
// the joystick screen showing in place of the controls screen; the test thread is the UI thread. The
// running core, the list choices, typing, keys held and MIDI played are those of the controls screen's
// fixture.
class JoystickScreenFixture : public ControlsScreenFixture
{
  protected:
    using AxisConfiguration = Backend::Joystick::AxisConfiguration;
    using JoystickButtonConfiguration = Backend::Joystick::JoystickButtonConfiguration;
    using JoyElementId = Backend::Joystick::JoyElementId;
    using JoystickMessageManager = Backend::Joystick::JoystickMessageManager;

    void SetUp() override
    {
        Backend::Joystick::JoystickReader::setSystemReader(&reader);
        ControlsScreenFixture::SetUp();
        gui->showControl(false);
        gui->showJoystick(true);
        TestSupport::pumpMessages();
    }

    void TearDown() override
    {
        ControlsScreenFixture::TearDown();
        Backend::Joystick::JoystickReader::setSystemReader(nullptr);
    }

    Gui::Joystick::JoystickPanel& screen() { return gui->getJoystickPanel(); }
    Gui::Joystick::JoystickCtl& picture() { return screen().getPicture(); }
    Gui::Joystick::MainPanel& mainPanel() { return screen().getMainPanel(); }
    Gui::Joystick::SettingsPanel& joystickSettings() { return screen().getSettingsPanel(); }
    Gui::Joystick::AxisSettingsDialog& axisDialog() { return joystickSettings().getAxisDialog(); }
    Gui::Joystick::FunctionPanel& downPanel() { return joystickSettings().getButtonWindow().getDownPanel(); }
    Gui::Joystick::FunctionPanel& upPanel() { return joystickSettings().getButtonWindow().getUpPanel(); }
    HWND axisField(int id) { return GetDlgItem(axisDialog().getWindow(), id); }
    std::string axisText(int id) { return Gui::WindowText::getWindowTextAsString(axisField(id)); }

    static POINT centre(const RECT& box)
    {
        return POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    }
    void pictureMessage(UINT message, POINT point)
    {
        SendMessageA(picture().getWindow(), message, 0, MAKELPARAM(point.x, point.y));
        TestSupport::pumpMessages();
    }
    void rightClickAxis(int axis) { pictureMessage(WM_RBUTTONDOWN, centre(picture().getAxis(axis).box)); }
    void rightClickButton(int button)
    {
        pictureMessage(WM_RBUTTONDOWN, centre(picture().getButton(button).box));
    }
    void typeInto(HWND field, const std::string& text)
    {
        SendMessageA(field, EM_SETSEL, 0, -1);
        SendMessageA(field, WM_CLEAR, 0, 0);
        for (const char c : text)
            SendMessageA(field, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 0);
        TestSupport::pumpMessages();
    }
    // Chooses the item with that key as the user would; false when the list has none.
    bool chooseKey(Gui::ComboBox& list, const std::string& key)
    {
        const auto& items = list.getItems();
        for (size_t index = 0; index < items.size(); ++index)
        {
            if (items[index].key == key)
                return choose(list, static_cast<int>(index));
        }
        return false;
    }
    // The list of the settings dialog on show in a function panel's settings window; null when none shows.
    static Gui::ComboBox* settingsList(Gui::Joystick::FunctionPanel& panel, int id)
    {
        for (HWND dialog = GetWindow(panel.getSettingsWindow().getWindow(), GW_CHILD); dialog != nullptr;
             dialog = GetWindow(dialog, GW_HWNDNEXT))
        {
            const HWND field = GetDlgItem(dialog, id);
            if (IsWindowVisible(dialog) && field != nullptr)
                return static_cast<Gui::ComboBox*>(GetPropA(field, Gui::ComboBox::WINDOW_PROPERTY));
        }
        return nullptr;
    }
    static int controllerIndex(int controller) { return 6 + controller; }
    static constexpr int PITCH_BEND_INDEX = 3;

    // The backend's own configurations, read while its thread waits.
    const AxisConfiguration* backendAxis(int joystick, int axis)
    {
        barrier();
        return pel->getJoystickManager().getAxes().find(
            Backend::Joystick::JoyAxisElementId{static_cast<char>(joystick), axis});
    }
    const JoystickButtonConfiguration* backendButton(int joystick, int button)
    {
        barrier();
        return pel->getJoystickManager().getButtons().find(
            Backend::Joystick::JoyButtonElementId{static_cast<char>(joystick), button});
    }
    // The joystick list's choice as the user makes it.
    void showJoystick(int index) { ASSERT_TRUE(choose(mainPanel().getJoystickList(), index)); }

    FakeJoystickReader reader;
};
