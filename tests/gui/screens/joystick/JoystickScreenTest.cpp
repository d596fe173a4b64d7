// The joystick screen on a running core, driven by window messages only: axes and buttons configured in the
// settings panel reach the backend and play when the picture is dragged, wheeled and clicked; INPUT, the
// joystick list and the backend's messages (in range or not) show as they should.

#include "JoystickScreenFixture.h"
#include "base/PresetFolder.h"
#include "base/ScratchFolder.h"
#include "dialogs/DialogSeams.h"
#include "functions/model/Function.h"
#include "functions/model/MidiSettingsType.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WidgetMessages.h"

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace JoystickScreenTest
{
namespace
{
using Backend::MidiEngine::MidiMessage;

// An empty subclass of the joystick screen fixture that gives these tests their own suite name.
class JoystickScreenTest : public JoystickScreenFixture
{
};

TEST_F(JoystickScreenTest, AnAxisGivenAControllerIsStoredByTheBackendAndPlaysWhenItsBoxIsDragged)
{
    // The settings panel stays hidden until an element is right-clicked; the click selects X and
    // fills the dialog for it.
    EXPECT_FALSE(IsWindowVisible(joystickSettings().getWindow()));
    rightClickAxis(0);
    ASSERT_TRUE(IsWindowVisible(joystickSettings().getWindow()));
    EXPECT_TRUE(IsWindowVisible(axisDialog().getWindow()));
    EXPECT_EQ("X Axis",
              Gui::WindowText::getDlgItemTextAsString(joystickSettings().getWindow(), IDC_JOY_ELEMENT_NAME));
    EXPECT_TRUE(picture().getAxis(0).unassigned);

    // controllerIndex(1) is list entry 7, the controller 1 event; the picture shows X as assigned
    // only once the backend's reply is handled.
    ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(1)));
    ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(0).unassigned; }));
    // On the first MIDI channel: the default one would need a layer to pass through.
    ASSERT_TRUE(choose(axisDialog().getChannelList(), 1));
    // backendAxis reads the backend's store while its thread waits, so the channel just chosen has
    // already reached it.
    const AxisConfiguration* stored = backendAxis(0, 0);
    ASSERT_NE(nullptr, stored);
    ASSERT_EQ(1u, stored->functions.size());
    EXPECT_EQ(MidiMessage::CONTROLLER_CHANGE, stored->functions[0].midiEvent.getMessageType());
    EXPECT_EQ(1, stored->functions[0].midiEvent.getD1());
    // The new function keeps the default range 0..127.
    EXPECT_EQ(0, stored->functions[0].min);
    EXPECT_EQ(127, stored->functions[0].max);
    // Configuring X leaves Y without a function.
    EXPECT_TRUE(picture().getAxis(1).unassigned);

    // Dragged to the top right corner of the grid: X sends 127 on controller 1; Y has nothing to send.
    pictureMessage(WM_LBUTTONDOWN, centre(picture().getMovableBox(Gui::Joystick::JoystickCtl::DRAG_XY)));
    ASSERT_EQ(Gui::Joystick::JoystickCtl::DRAG_XY, picture().getDragMode());
    // (153,18) is the grid's top right corner, where X and Y both come to 127, but only X has a
    // function, so a single message plays.
    pictureMessage(WM_MOUSEMOVE, POINT{153, 18});
    pictureMessage(WM_LBUTTONUP, POINT{153, 18});
    const std::vector<FakeMidiPlayer::Played> played = playUntil(1);
    ASSERT_EQ(1u, played.size());
    EXPECT_TRUE(played[0].message.isControllerChange());
    EXPECT_EQ(1, played[0].message.getD1());
    EXPECT_EQ(127, played[0].message.getD2());
    // The backend's report of the value moves the box; Y never moved.
    ASSERT_TRUE(afterEcho([&] { return picture().getAxis(0).value == 127; }));
    EXPECT_EQ(0, picture().getAxis(1).value);
    // At 127 the X/Y box's left edge has moved from 18 to 145, 127 pixels, one per value step.
    EXPECT_EQ(145, picture().getMovableBox(Gui::Joystick::JoystickCtl::DRAG_XY).left);
}

TEST_F(JoystickScreenTest, APitchBendAxisTakesTheFullRangeAndWheelsAbove127)
{
    // Axis 2 is Z, as the name field confirms.
    rightClickAxis(2);
    EXPECT_EQ("Z Axis",
              Gui::WindowText::getDlgItemTextAsString(joystickSettings().getWindow(), IDC_JOY_ELEMENT_NAME));
    // PITCH_BEND_INDEX is the pitch bend entry of the event list; choosing it rewrites the maximum
    // field.
    ASSERT_TRUE(choose(axisDialog().getEventList(), PITCH_BEND_INDEX));
    // The untouched range 0..127 widens to the kind's.
    EXPECT_EQ("16383", axisText(IDC_JOY_MAX));
    // The axis shows as assigned only after this channel choice, and the stored function carries
    // the widened maximum.
    ASSERT_TRUE(choose(axisDialog().getChannelList(), 1));
    ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(2).unassigned; }));
    const AxisConfiguration* stored = backendAxis(0, 2);
    ASSERT_TRUE(stored != nullptr && stored->functions.size() == 1);
    EXPECT_EQ(16383, stored->functions[0].max);

    // The slider's middle is the centre of the range; the wheel then steps the value itself.
    pictureMessage(WM_LBUTTONDOWN, centre(picture().getMovableBox(Gui::Joystick::JoystickCtl::DRAG_Z)));
    // y 82 is halfway down the Z slider; on 0..16383 that is a value far above 127, which the
    // picture learns only from the backend's reply.
    pictureMessage(WM_MOUSEMOVE, POINT{170, 82});
    pictureMessage(WM_LBUTTONUP, POINT{170, 82});
    ASSERT_EQ(1u, playUntil(1).size());
    ASSERT_TRUE(afterEcho([&] { return picture().getAxis(2).value > 127; }));
    // The centre is read back, not computed, so the wheel's effect can be measured from it.
    const int centreValue = picture().getAxis(2).value;
    EXPECT_EQ(16383, picture().getAxis(2).maximum);
    POINT point = centre(picture().getAxis(2).box);
    ClientToScreen(picture().getWindow(), &point);
    // Two notches up on the Z box step the raw value by one each, so the echoed value ends 2 above
    // the centre, not 2/127 of the range above it.
    SendMessageA(picture().getWindow(), Gui::GuiMessages::MSG_MOUSE_WHEEL, MAKEWPARAM(0, 240),
                 MAKELPARAM(point.x, point.y));
    const std::vector<FakeMidiPlayer::Played> played = playUntil(1);
    ASSERT_EQ(1u, played.size());
    EXPECT_TRUE(played[0].message.isPitchBend());
    ASSERT_TRUE(afterEcho([&] { return picture().getAxis(2).value == centreValue + 2; }));
}

TEST_F(JoystickScreenTest, AButtonWithANoteOnDownAndANoteOffUpPlaysBothWhenClicked)
{
    // A right click on a button shows the button window with its down and up panels and hides the
    // axis dialog.
    rightClickButton(0);
    ASSERT_TRUE(IsWindowVisible(joystickSettings().getButtonWindow().getWindow()));
    EXPECT_FALSE(IsWindowVisible(axisDialog().getWindow()));
    EXPECT_EQ("Button 1",
              Gui::WindowText::getDlgItemTextAsString(joystickSettings().getWindow(), IDC_JOY_ELEMENT_NAME));
    // An unconfigured button starts with NoFunction on its down side.
    EXPECT_EQ("NoFunction", downPanel().getFunctionList().getSelectedKey());
    ASSERT_TRUE(chooseKey(downPanel().getFunctionList(), "MidiNoteOn"));
    ASSERT_TRUE(afterEcho([&] { return !picture().getButton(0).unassigned; }));
    // The picture's assigned flag has already flipped with the down side, so the wait checks the
    // screen's copy of the up function instead.
    ASSERT_TRUE(chooseKey(upPanel().getFunctionList(), "MidiNoteOff"));
    ASSERT_TRUE(afterEcho([&] {
        const auto* button = screen().getButtons().find(Backend::Joystick::JoyButtonElementId{0, 0});
        return button != nullptr && button->getUpFunctionName(0) == "MidiNoteOff";
    }));
    // Both on the first MIDI channel, chosen in their MIDI settings dialogs.
    for (Gui::Joystick::FunctionPanel* panel : {&downPanel(), &upPanel()})
    {
        Gui::ComboBox* channel = settingsList(*panel, IDC_FS_CHAN);
        ASSERT_NE(nullptr, channel);
        ASSERT_TRUE(choose(*channel, 1));
    }
    const JoystickButtonConfiguration* stored = backendButton(0, 0);
    ASSERT_NE(nullptr, stored);
    // One entry carries both the down and the up function.
    ASSERT_EQ(1u, stored->getEntries().size());
    EXPECT_EQ("MidiNoteOn", stored->getDownFunctionName(0));
    EXPECT_EQ("MidiNoteOff", stored->getUpFunctionName(0));

    // The pressed flag is checked after the backend's reply to each of the press and the release.
    pictureMessage(WM_LBUTTONDOWN, centre(picture().getButton(0).box));
    ASSERT_TRUE(afterEcho([&] { return picture().getButton(0).pressed; }));
    pictureMessage(WM_LBUTTONUP, centre(picture().getButton(0).box));
    ASSERT_TRUE(afterEcho([&] { return !picture().getButton(0).pressed; }));
    // The press plays the note on, the release the note off, in that order.
    const std::vector<FakeMidiPlayer::Played> played = playUntil(2);
    ASSERT_EQ(2u, played.size());
    EXPECT_TRUE(played[0].message.isNoteOn());
    EXPECT_TRUE(played[1].message.isNoteOff());
}

TEST_F(JoystickScreenTest, InputOffThenOnGoesThroughTheBackendsDisabledSet)
{
    // The INPUT check box on the main panel starts checked, with no joystick disabled.
    Gui::Button* input = mainPanel().getButton(IDC_JOY_INPUT);
    ASSERT_NE(nullptr, input);
    EXPECT_TRUE(input->isChecked());
    clickButton(input->getWindow());
    // Clearing it disables joystick 0, the one on show, in the screen's set and in the backend
    // manager's.
    ASSERT_TRUE(afterEcho([&] { return screen().getDisabledInputs() == std::set<int>{0}; }));
    EXPECT_EQ(std::set<int>{0}, pel->getJoystickManager().getDisabled());
    EXPECT_FALSE(input->isChecked());
    // The second joystick's input is still taken.
    showJoystick(1);
    EXPECT_TRUE(input->isChecked());
    showJoystick(0);
    EXPECT_FALSE(input->isChecked());
    clickButton(input->getWindow());
    ASSERT_TRUE(afterEcho([&] { return screen().getDisabledInputs().empty(); }));
    // The backend's set is read directly, so barrier first lets its thread finish the change.
    barrier();
    EXPECT_TRUE(pel->getJoystickManager().getDisabled().empty());
    EXPECT_TRUE(input->isChecked());
}

TEST_F(JoystickScreenTest, EditsWhileTheSecondJoystickShowsLeaveTheFirstUnchanged)
{
    // Joystick 1 is shown before its X axis gets controller 7 and a minimum of 10.
    showJoystick(1);
    rightClickAxis(0);
    ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(7)));
    ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(0).unassigned; }));
    typeInto(axisField(IDC_JOY_MIN), "10");
    const AxisConfiguration* second = backendAxis(1, 0);
    ASSERT_TRUE(second != nullptr && second->functions.size() == 1);
    EXPECT_EQ(10, second->functions[0].min);
    EXPECT_EQ(7, second->functions[0].midiEvent.getD1());
    // Joystick 0's X axis has either no entry in the backend or one without functions.
    const AxisConfiguration* first = backendAxis(0, 0);
    EXPECT_TRUE(first == nullptr || first->functions.empty());
    // Back on the first joystick its X axis shows as it is: without a function.
    showJoystick(0);
    // The picture and the event list are refilled from joystick 0's configuration, which has no
    // function.
    EXPECT_TRUE(picture().getAxis(0).unassigned);
    EXPECT_EQ("None", Gui::WindowText::getWindowTextAsString(axisDialog().getEventList().getWindow()));
}

TEST_F(JoystickScreenTest, ValuesTypedBeforeTheEchoOfAnEarlierEditAreKept)
{
    // An axis's event chosen and its minimum typed at once: the echo of the event is still to come.
    rightClickAxis(0);
    // The event is chosen and its change message sent by hand, with no messages pumped before the
    // typing below, so the minimum is typed before the backend's echo of the event arrives.
    Gui::ComboBox& events = axisDialog().getEventList();
    events.setSelectedIndex(controllerIndex(1), false);
    SendMessageA(axisDialog().getWindow(), Gui::WidgetMessages::UD_COMBOBOXCHANGE,
                 reinterpret_cast<WPARAM>(events.getWindow()), IDC_JOY_EVENT);
    const HWND min = axisField(IDC_JOY_MIN);
    SendMessageA(min, EM_SETSEL, 0, -1);
    // Characters are sent without pumping, unlike typeInto, so the race with the echo stays open.
    for (const char c : std::string("77"))
        SendMessageA(min, WM_CHAR, static_cast<WPARAM>(c), 0);
    // When the echo arrives the screen's copy still holds the typed 77, not the echo's older
    // minimum.
    ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(0).unassigned; }));
    const AxisConfiguration* shown = screen().getAxes().find(Backend::Joystick::JoyAxisElementId{0, 0});
    ASSERT_TRUE(shown != nullptr && shown->functions.size() == 1);
    EXPECT_EQ(77, shown->functions[0].min);
    // The next edit posts the screen's copy: the backend keeps the typed minimum.
    typeInto(axisField(IDC_JOY_MAX), "100");
    const AxisConfiguration* stored = backendAxis(0, 0);
    ASSERT_TRUE(stored != nullptr && stored->functions.size() == 1);
    EXPECT_EQ(77, stored->functions[0].min);
    EXPECT_EQ(100, stored->functions[0].max);
    EXPECT_EQ(1, stored->functions[0].midiEvent.getD1());

    // A button's kind chosen and its velocity typed at once.
    rightClickButton(3);
    // The same race for a button: NoteOn is chosen and announced by hand, then velocity 77 is
    // typed in its settings dialog before the echo.
    Gui::ComboBox& kinds = downPanel().getFunctionList();
    for (size_t i = 0; i < kinds.getItems().size(); ++i)
        if (kinds.getItems()[i].key == "MidiNoteOn")
            kinds.setSelectedIndex(static_cast<int>(i), false);
    SendMessageA(downPanel().getWindow(), Gui::WidgetMessages::UD_COMBOBOXCHANGE,
                 reinterpret_cast<WPARAM>(kinds.getWindow()), IDC_FS_FUNCTION_LIST);
    HWND velocity = nullptr;
    // The velocity field (IDC_FS_D2) is taken from whichever settings dialog is visible in the
    // down panel.
    for (HWND dialog = GetWindow(downPanel().getSettingsWindow().getWindow(), GW_CHILD); dialog != nullptr;
         dialog = GetWindow(dialog, GW_HWNDNEXT))
        if (IsWindowVisible(dialog) && GetDlgItem(dialog, IDC_FS_D2) != nullptr)
            velocity = GetDlgItem(dialog, IDC_FS_D2);
    ASSERT_NE(nullptr, velocity);
    SendMessageA(velocity, EM_SETSEL, 0, -1);
    for (const char c : std::string("77"))
        SendMessageA(velocity, WM_CHAR, static_cast<WPARAM>(c), 0);
    ASSERT_TRUE(afterEcho([&] { return !picture().getButton(3).unassigned; }));
    // Reads the velocity (D2) of the first entry's down function, or -1 when the button, its
    // entries or a MIDI settings function is missing.
    const auto velocityOf = [](const JoystickButtonConfiguration* button) {
        const auto* note = button == nullptr || button->getEntries().empty()
                               ? nullptr
                               : dynamic_cast<const Backend::FunctionManagement::MidiSettingsType*>(
                                     button->getEntries()[0].down.get());
        return note != nullptr ? static_cast<int>(note->getD2()) : -1;
    };
    // The typed velocity survives in the screen's copy and in the backend's.
    EXPECT_EQ(77, velocityOf(screen().getButtons().find(Backend::Joystick::JoyButtonElementId{0, 3})));
    EXPECT_EQ(77, velocityOf(backendButton(0, 3)));
}

TEST_F(JoystickScreenTest, MessagesNamingElementsOutsideThePictureChangeNothing)
{
    // Axis 0 is given a function first, so the final check can see that the bad configurations did
    // not replace it.
    rightClickAxis(0);
    ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(1)));
    ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(0).unassigned; }));
    // The sizes of the screen's configuration sets before the bad messages arrive.
    const size_t axes = screen().getAxes().size();
    const size_t buttons = screen().getButtons().size();
    const HWND window = gui->getWindowHandle();
    using Posts = Gui::Joystick::JoystickGuiMessageManager;

    struct Case
    {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    // wParam packs the joystick in its low byte, the element shifted by 8 and an axis value
    // shifted by 16. Button 36 is one past the last POV arrow, axis 9 is past the last axis,
    // joystick 5 is out of range, and joystick 1 is not the one on show.
    const Case cases[] = {
        {"button 200 down", Posts::MSG_BUTTON_DOWN, 0 | 200 << 8, 0},
        {"button 36 down", Posts::MSG_BUTTON_DOWN, 0 | 36 << 8, 0},
        {"joystick 5 button 1 down", Posts::MSG_BUTTON_DOWN, 5 | 1 << 8, 0},
        {"axis 9 value", Posts::MSG_AXIS_VALUE, 0 | 9 << 8 | 100 << 16, 127 << 16},
        {"joystick 5 axis 0 value", Posts::MSG_AXIS_VALUE, 5 | 0 << 8 | 100 << 16, 127 << 16},
        {"joystick 1 axis 0 value while 0 shows", Posts::MSG_AXIS_VALUE, 1 | 0 << 8 | 100 << 16, 127 << 16},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PostMessageA(window, c.message, c.wParam, c.lParam);
    }
    // Each vector is released into lParam, so the pointer travels with the posted message; the
    // entries name an axis or button outside the picture or joysticks 5 and 7.
    auto badAxis = std::make_unique<std::vector<AxisConfiguration>>(2);
    (*badAxis)[0].id = Backend::Joystick::JoyAxisElementId{0, 9};
    (*badAxis)[1].id = Backend::Joystick::JoyAxisElementId{5, 0};
    PostMessageA(window, Posts::MSG_UPDATE_AXIS_CONFIGURATIONS, 0,
                 reinterpret_cast<LPARAM>(badAxis.release()));
    auto badButtons = std::make_unique<std::vector<JoystickButtonConfiguration>>();
    badButtons->emplace_back(Backend::Joystick::JoyButtonElementId{0, 200});
    badButtons->emplace_back(Backend::Joystick::JoyButtonElementId{7, 1});
    PostMessageA(window, Posts::MSG_UPDATE_BUTTON_CONFIGURATIONS, 0,
                 reinterpret_cast<LPARAM>(badButtons.release()));
    // A message in range after them shows they were all handled.
    PostMessageA(window, Posts::MSG_BUTTON_DOWN, 0 | 35 << 8, 0);
    // Posted messages are handled in order, so once button 35 shows pressed every earlier message
    // has been handled.
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return picture().getButton(35).pressed; }));

    // Nothing was added, no axis value moved, buttons 0..34 stayed up, and X kept its function.
    EXPECT_EQ(axes, screen().getAxes().size());
    EXPECT_EQ(buttons, screen().getButtons().size());
    for (int axis = 0; axis < Gui::Joystick::JoystickCtl::AXES; ++axis)
        EXPECT_EQ(0, picture().getAxis(axis).value) << axis;
    for (int button = 0; button < 35; ++button)
        EXPECT_FALSE(picture().getButton(button).pressed) << button;
    EXPECT_FALSE(picture().getAxis(0).unassigned);
}

TEST_F(JoystickScreenTest, RightClicksFollowTheSelectionRules)
{
    struct Click
    {
        bool axis;
        int index;
        bool control;
        bool shift;
    };
    struct Case
    {
        const char* name;
        std::vector<Click> clicks;
        const char* selection;
        bool settingsShown;
    };
    // Joins the names of the screen's selection, in its order.
    const auto names = [&] {
        std::string text;
        for (const JoyElementId& id : screen().getSelection())
            text += (text.empty() ? "" : ",") + Gui::Joystick::getElementName(id);
        return text;
    };
    // Shift extends from the anchor, the last element clicked without shift: in the shift case the
    // anchor is index 2, so shift on index 6 selects 2..6 and keeps index 0. The settings window
    // hides only when the selection becomes empty.
    const Case cases[] = {
        {"a plain click selects one", {{true, 1, false, false}}, "Y Axis", true},
        {"a plain click on another kind replaces it",
         {{false, 2, false, false}, {true, 0, false, false}},
         "X Axis",
         true},
        {"the only selected element is deselected",
         {{true, 0, false, false}, {true, 0, false, false}},
         "",
         false},
        {"control adds", {{false, 2, false, false}, {false, 4, true, false}}, "Button 3,Button 5", true},
        {"control on the other kind is ignored",
         {{true, 0, false, false}, {false, 4, true, false}},
         "X Axis",
         true},
        {"control removes a selected one",
         {{false, 2, false, false}, {false, 4, true, false}, {false, 2, true, false}},
         "Button 5",
         true},
        {"shift selects a range from the anchor and keeps the rest",
         {{false, 0, false, false}, {false, 2, true, false}, {false, 6, false, true}},
         "Button 1,Button 3,Button 4,Button 5,Button 6,Button 7",
         true},
        {"shift from an anchor of the other kind is a plain click",
         {{true, 0, false, false}, {false, 6, false, true}},
         "Button 7",
         true},
        {"a plain click on one of several keeps only it",
         {{false, 0, false, false}, {false, 3, true, false}, {false, 3, false, false}},
         "Button 4",
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts with nothing selected (a default id keeps no element) and the settings
        // window hidden.
        picture().setOthersUnselected(JoyElementId());
        joystickSettings().show(false);
        for (const Click& click : c.clicks)
        {
            const auto rightClick = [&] {
                if (click.axis)
                    rightClickAxis(click.index);
                else
                    rightClickButton(click.index);
            };
            // The modifier is held down only around its own click.
            if (click.control)
                withKeysDown({VK_CONTROL}, rightClick);
            else if (click.shift)
                withKeysDown({VK_SHIFT}, rightClick);
            else
                rightClick();
        }
        EXPECT_EQ(c.selection, names());
        EXPECT_EQ(c.settingsShown, IsWindowVisible(joystickSettings().getWindow()) != FALSE);
    }
    // Element names and the mark of several.
    rightClickButton(2);
    withKeysDown({VK_CONTROL}, [&] { rightClickButton(4); });
    EXPECT_EQ("-----",
              Gui::WindowText::getDlgItemTextAsString(joystickSettings().getWindow(), IDC_JOY_ELEMENT_NAME));
    rightClickButton(34);
    EXPECT_EQ("POV Left",
              Gui::WindowText::getDlgItemTextAsString(joystickSettings().getWindow(), IDC_JOY_ELEMENT_NAME));
}
TEST_F(JoystickScreenTest, TheSettingsDialogEditsTheFunctionsOfAMapThatReplacedTheShownOnes)
{
    // Button 5 gets a NoteOn down function, then a copy of the screen's whole button map is posted
    // back, replacing every function object the MIDI settings dialog was editing.
    rightClickButton(5);
    ASSERT_TRUE(chooseKey(downPanel().getFunctionList(), "MidiNoteOn"));
    ASSERT_TRUE(afterEcho([&] { return !picture().getButton(5).unassigned; }));
    // The backend's whole map replaces every function the MIDI dialog shows.
    auto map = std::make_unique<Backend::Joystick::JoystickButtonConfigurationMap>(screen().getButtons());
    PostMessageA(gui->getWindowHandle(),
                 Gui::Joystick::JoystickGuiMessageManager::MSG_SET_BUTTON_CONFIGURATION_MAP, 0,
                 reinterpret_cast<LPARAM>(map.release()));
    TestSupport::pumpMessages();
    Gui::ComboBox* channel = settingsList(downPanel(), IDC_FS_CHAN);
    ASSERT_NE(nullptr, channel);
    // A channel chosen after the replacement still lands on the new map's function: list index 4
    // is stored as channel 3, in the screen's copy and in the backend's.
    ASSERT_TRUE(choose(*channel, 4));
    const auto* shown = dynamic_cast<const Backend::FunctionManagement::MidiSettingsType*>(
        screen().getButtons().find(Backend::Joystick::JoyButtonElementId{0, 5})->getEntries()[0].down.get());
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(3, shown->getChannel());
    const auto* stored = dynamic_cast<const Backend::FunctionManagement::MidiSettingsType*>(
        backendButton(0, 5)->getEntries()[0].down.get());
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ(3, stored->getChannel());
}

std::string joystickScreenCheckFolder()
{
    // When this variable names a folder, the saved preset and an XPath expectation are copied
    // there; when it is unset the copy is skipped.
    const char* folder = std::getenv("PEL_JOYSTICK_SCREEN_XML_CHECK_DIR");
    return folder ? folder : "";
}

TEST_F(JoystickScreenTest, ASelectedOnlyPresetHoldsTheSelectedButtonsAndMergesWhenLoaded)
{
    // Button 0 and axis 0 both get functions, but only buttons 0 and 2 are selected when the
    // preset is saved with true.
    rightClickButton(0);
    ASSERT_TRUE(chooseKey(downPanel().getFunctionList(), "MidiNoteOn"));
    ASSERT_TRUE(afterEcho([&] { return !picture().getButton(0).unassigned; }));
    rightClickAxis(0);
    ASSERT_TRUE(choose(axisDialog().getEventList(), controllerIndex(1)));
    ASSERT_TRUE(afterEcho([&] { return !picture().getAxis(0).unassigned; }));
    rightClickButton(0);
    withKeysDown({VK_CONTROL}, [&] { rightClickButton(2); });
    screen().savePreset("Two Buttons", true);
    barrier();
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return screen().getPresetList().size() == 1u; }));
    // A preset saved this way is listed with its merge flag set.
    EXPECT_TRUE(screen().getPresetList()[0].merge);
    const std::string file = dataFolder() + "\\Joystick Presets\\Two Buttons.pst";
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str()));
    if (!joystickScreenCheckFolder().empty())
    {
        CopyFileA(file.c_str(), (joystickScreenCheckFolder() + "\\selected-preset.xml").c_str(), FALSE);
        // The expectation: one entry for button 0, one for button 2, two buttons in all, no axis,
        // and merge true; button 2 is saved although it never got a function.
        ScratchFolder::writeFile(
            joystickScreenCheckFolder() + "\\selected-preset.xml.expect",
            "concat(count(//Button[@button='0']), ' ', count(//Button[@button='2']), ' ', "
            "count(//Button), ' ', count(//Axis), ' ', /*/@merge)\n1 1 2 0 true");
    }

    // Loaded over a changed X axis and button 1: the merge takes button 1 back and keeps X as it is.
    rightClickButton(0);
    // Button 0 is changed to ShowHelp, and the backend holds it, before the preset is loaded
    // through the backend's message manager.
    ASSERT_TRUE(chooseKey(downPanel().getFunctionList(), "ShowHelp"));
    ASSERT_TRUE(afterEcho([&] { return backendButton(0, 0)->getDownFunctionName(0) == "ShowHelp"; }));
    pel->getJoystickMessageManager().getMaster().postLParamPayload(
        JoystickMessageManager::MSG_LOAD_PRESET, std::make_unique<std::string>("Two Buttons"));
    // The merge restores button 0's NoteOn, and X keeps its controller because the preset holds no
    // axes.
    ASSERT_TRUE(afterEcho([&] {
        return screen()
                   .getButtons()
                   .find(Backend::Joystick::JoyButtonElementId{0, 0})
                   ->getDownFunctionName(0) == "MidiNoteOn";
    }));
    EXPECT_EQ("MidiNoteOn", downPanel().getFunctionList().getSelectedKey());
    EXPECT_FALSE(picture().getAxis(0).unassigned);

    // A renamed preset takes its place in the sorted list; a deleted one leaves it.
    screen().savePreset("M", false);
    barrier();
    ASSERT_TRUE(TestSupport::pumpUntil([&] { return screen().getPresetList().size() == 2u; }));
    DialogSeams seams;
    // The first rename succeeds; renaming M onto the name now taken is refused with a message box,
    // and the list stays sorted with A Pair before M.
    screen().renamePreset("Two Buttons", "A Pair");
    screen().renamePreset("M", "A Pair");
    barrier();
    EXPECT_EQ(DialogSeams::boxes(),
              std::vector<std::string>{"Not Renamed: The preset \"M\" was not renamed.\nThe preset folder "
                                       "already holds a preset or file named \"A Pair\"."});
    ASSERT_EQ(2u, screen().getPresetList().size());
    EXPECT_EQ("A Pair", screen().getPresetList()[0].name);
    EXPECT_TRUE(screen().getPresetList()[0].merge);
    EXPECT_EQ("M", screen().getPresetList()[1].name);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesA((dataFolder() + "\\Joystick Presets\\A Pair.pst").c_str()));
    // Deleting M removes both its list entry and its file.
    screen().deletePreset("M");
    barrier();
    ASSERT_EQ(1u, screen().getPresetList().size());
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES,
              GetFileAttributesA((dataFolder() + "\\Joystick Presets\\M.pst").c_str()));
    // The screen is the GUI's owner of joystick presets.
    EXPECT_EQ(&screen(), gui->getJoystickInputPanelAsPresetGuiOwner());
}
}  // namespace
}  // namespace JoystickScreenTest
