// The system panel on a fake GUI root: each button's request, the program and output fields and lists, the
// in-place rename and the function menu.

#include "gui/root/system/SystemPanel.h"

#include "GuiTestSupport.h"
#include "base/OnOffToggle.h"
#include "base/PelUtils.h"
#include "base/SelectType.h"
#include "fakes/FakePelPosts.h"
#include "gui/toolkit/WindowText.h"
#include "resources/GuiRootResources.h"

#include <memory>
#include <string>
#include <vector>

namespace SystemPanelTest
{
namespace
{
using Gui::System::SystemPanel;

// Sets the four fields the panel reads. Which of enabled and exists is false decides whether the
// port is listed.
Backend::MidiEngine::MidiOutputPort outputPort(char index, const std::string& name, bool enabled, bool exists)
{
    Backend::MidiEngine::MidiOutputPort port;
    port.index = index;
    port.name = name;
    port.enabled = enabled;
    port.exists = exists;
    return port;
}

// The text the fake posts log writes for a SelectType of this kind and index, so expected post
// strings match exactly what the panel posts.
std::string selectText(int kind, int index = 0)
{
    return Fakes::argText(SelectType(kind, index));
}

// A press and release at a point inside the control, sent directly to its window so no real mouse
// is needed.
void click(HWND window)
{
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
}

// Holds the Control key down in this thread's key state while it lives.
class ControlHeld
{
  public:
    // 0x80 is the high bit, which key-state checks read as down. The destructor clears it, also
    // when an assertion leaves the scope early.
    ControlHeld() { setControl(0x80); }
    ~ControlHeld() { setControl(0); }
    ControlHeld(const ControlHeld&) = delete;
    ControlHeld& operator=(const ControlHeld&) = delete;

  private:
    // Reads the thread's whole key state first, so only the two Control entries change. Both the
    // generic and the left Control key are set, so a check of either sees the key held.
    static void setControl(BYTE state)
    {
        BYTE keys[256] = {};
        GetKeyboardState(keys);
        keys[VK_CONTROL] = state;
        keys[VK_LCONTROL] = state;
        SetKeyboardState(keys);
    }
};

// SetUp only fills the fake GUI's bank, program, ports and registry settings. Each test then calls
// createPanel itself, so it could change that data first.
class SystemPanelTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiTest::GuiFixture::SetUp();
        if (IsSkipped())
            return;
        // Three programs with B current at index 1; the fields show them numbered from one, as "2
        // - B".
        gui.currentBank.names = {"A", "B", "C"};
        gui.currentProgram.name = "B";
        gui.currentProgram.index = 1;
        // Two ports are enabled and present, one is disabled, and one is enabled but absent. Only
        // the first two reach the output list. The default output 1 is Synth.
        gui.midiOutputPorts = {outputPort(0, "Pelkora", true, true), outputPort(1, "Synth", true, true),
                               outputPort(2, "Off", false, true), outputPort(3, "Gone", true, false)};
        gui.registrySettings.setDefaultMidiOutput(1);
        gui.registrySettings.setMidiThru(false);
        gui.registrySettings.setGlobalKeyboard(true);
    }

    void TearDown() override
    {
        panel.reset();
        GuiTest::GuiFixture::TearDown();
    }

    // Fills the output list from the GUI's ports before the window is created. It then shows the
    // panel without activating it and pumps messages so creation finishes.
    void createPanel()
    {
        panel = std::make_unique<SystemPanel>(gui, posts);
        panel->fillOutputList();
        panel->createWnd(Backend::PelUtils::getDllInstance(), host->get());
        ShowWindow(panel->getWindow(), SW_SHOWNA);
        TestSupport::pumpMessages();
    }

    HWND item(int id) const { return GetDlgItem(panel->getWindow(), id); }
    std::string fieldText(int id) const { return Gui::WindowText::getWindowTextAsString(item(id)); }
    // The texts of a combo's items in list order.
    std::vector<std::string> itemTexts(const Gui::ComboBox& list) const
    {
        std::vector<std::string> texts;
        for (const Gui::ComboBox::Item& entry : list.getItems())
            texts.push_back(entry.text);
        return texts;
    }

    // Records every request the panel posts to the core; log.last() is compared with "" when
    // nothing was posted.
    FakePelPosts posts;
    std::unique_ptr<SystemPanel> panel;
};

TEST_F(SystemPanelTest, TheFieldsShowTheCurrentProgramAndTheEnabledPresentOutputs)
{
    createPanel();
    // The program number is the index plus one: index 1 shows as "2".
    EXPECT_EQ("2 - B", fieldText(IDC_SYSTEM_PROGRAM_FIELD));
    EXPECT_EQ((std::vector<std::string>{"1 - A", "2 - B", "3 - C"}), itemTexts(panel->getProgramList()));
    EXPECT_EQ(1, panel->getProgramList().getSelectedIndex());
    EXPECT_EQ("Synth", fieldText(IDC_SYSTEM_OUTPUT_FIELD));
    // "Off" (disabled) and "Gone" (absent) are left out of the list.
    EXPECT_EQ((std::vector<std::string>{"Pelkora", "Synth"}), itemTexts(panel->getOutputList()));
    EXPECT_FALSE(panel->isButtonChecked(SystemPanel::THRU_BUTTON));
    EXPECT_TRUE(panel->isButtonChecked(SystemPanel::KEYBOARD_BUTTON));

    // A default output that is not enabled is not in the list: the field stays empty.
    panel->getOutputList().setSelectedInt(2);
    EXPECT_EQ("", fieldText(IDC_SYSTEM_OUTPUT_FIELD));

    // A renamed program changes the field's text, not the list.
    gui.currentProgram.name = "Bee";
    // showProgramName rewrites only the field from gui.currentProgram; the list keeps the names it
    // was filled with.
    panel->showProgramName();
    EXPECT_EQ("2 - Bee", fieldText(IDC_SYSTEM_PROGRAM_FIELD));
    EXPECT_EQ("2 - B", panel->getProgramList().getItems()[1].text);

    // Without a bank the list is empty.
    gui.currentBank.names.clear();
    // Refilling from an empty bank leaves no items.
    panel->fillProgramList();
    EXPECT_TRUE(panel->getProgramList().getItems().empty());
}

TEST_F(SystemPanelTest, EachButtonAsksTheGuiOrTheCore)
{
    // An empty guiCall or post means no GUI call or no post is expected for that button.
    struct Case
    {
        const char* name;
        int id;
        const char* guiCall;
        std::string post;
    };
    // Thru is off in the registry, so its button asks for ON.
    const std::string on = Fakes::argText(OnOffToggle(OnOffToggle::ON));
    // The view buttons only ask the GUI to show their part. Reset, thru and the four step buttons
    // only post to the core, with DOWN for previous and UP for next.
    const Case cases[] = {
        {"help", IDC_SYSTEM_HELP, "showHelp(true)", ""},
        {"display", IDC_SYSTEM_DISP, "showDisplay(true)", ""},
        {"oscillators", IDC_SYSTEM_OSC, "showOsc(true)", ""},
        {"output", IDC_SYSTEM_OUT, "showOutput(true)", ""},
        {"controls", IDC_SYSTEM_CTRL, "showControl(true)", ""},
        {"computer input", IDC_SYSTEM_C_IN, "showComputerInput(true)", ""},
        {"midi input", IDC_SYSTEM_M_IN, "showMidiInput(true)", ""},
        {"joystick", IDC_SYSTEM_J_IN, "showJoystick(true)", ""},
        {"reset", IDC_SYSTEM_R, "", "postResetPel()"},
        {"thru", IDC_SYSTEM_T, "", "postChangeMidiThru(" + on + ", true)"},
        {"previous program", IDC_SYSTEM_PROGRAM_PREVIOUS, "",
         "postChangeProgram(" + selectText(SelectType::DOWN) + ")"},
        {"next program", IDC_SYSTEM_PROGRAM_NEXT, "",
         "postChangeProgram(" + selectText(SelectType::UP) + ")"},
        {"previous output", IDC_SYSTEM_OUTPUT_PREVIOUS, "",
         "postChangeDefaultMidiOutput(" + selectText(SelectType::DOWN) + ")"},
        {"next output", IDC_SYSTEM_OUTPUT_NEXT, "",
         "postChangeDefaultMidiOutput(" + selectText(SelectType::UP) + ")"},
    };
    createPanel();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        gui.log.clear();
        posts.log.clear();
        // ASSERT stops the test at a missing control instead of clicking a null window.
        ASSERT_NE(nullptr, item(c.id));
        click(item(c.id));
        std::vector<std::string> guiCalls;
        // setFocus() is dropped, because every click also hands the focus back to the GUI, as the
        // function menu test shows.
        for (const std::string& call : gui.log.getCalls())
            if (call != "setFocus()")
                guiCalls.push_back(call);
        // An empty guiCall literal expects no GUI call at all; otherwise exactly that one call is
        // expected.
        EXPECT_EQ(*c.guiCall != '\0' ? std::vector<std::string>{c.guiCall} : std::vector<std::string>{},
                  guiCalls);
        // For GUI-only buttons the expected post is "", so nothing may have been posted.
        EXPECT_EQ(c.post, posts.log.last());
    }

    // K is on: pressing it asks for off. The button does not wait for the core, but the core's answer wins.
    posts.log.clear();
    click(item(IDC_SYSTEM_K));
    EXPECT_EQ("postChangeGlobalKeyboard(" + Fakes::argText(OnOffToggle(OnOffToggle::OFF)) + ", true)",
              posts.log.last());
    // The core's answer can set the button back to on after the click asked for off.
    panel->setButton(SystemPanel::KEYBOARD_BUTTON, true);
    EXPECT_TRUE(panel->isButtonChecked(SystemPanel::KEYBOARD_BUTTON));
}

TEST_F(SystemPanelTest, AListChoicePostsItsIndexAndTheFieldWaitsForTheCore)
{
    createPanel();
    {
        // The lambda picks menu item 2 while the menu the click opens is running. The block ends
        // before the checks.
        GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(2); });
        click(item(IDC_SYSTEM_PROGRAM_FIELD));
        TestSupport::pumpMessages();
    }
    // Menu position 2 is posted as a BY_INDEX select, but the field keeps "2 - B" until the core
    // reports a new program.
    EXPECT_EQ("postChangeProgram(" + selectText(SelectType::BY_INDEX, 2) + ")", posts.log.last());
    EXPECT_EQ("2 - B", fieldText(IDC_SYSTEM_PROGRAM_FIELD));

    {
        GuiTest::DuringModalLoop choose([] { GuiTest::chooseOpenMenuItem(0); });
        click(item(IDC_SYSTEM_OUTPUT_FIELD));
        TestSupport::pumpMessages();
    }
    EXPECT_EQ("postChangeDefaultMidiOutput(" + selectText(SelectType::BY_INDEX, 0) + ")", posts.log.last());
    // Choosing item 0 (Pelkora) posts the choice; the field still shows the current default,
    // Synth.
    EXPECT_EQ("Synth", fieldText(IDC_SYSTEM_OUTPUT_FIELD));
}

TEST_F(SystemPanelTest, AControlClickRenamesInPlaceEnterAndClickElsewhereSendEscapeDoesNot)
{
    createPanel();
    const HWND field = item(IDC_SYSTEM_PROGRAM_FIELD);
    // Control is held only for the click. ControlHeld's destructor releases it before the editor
    // is returned, so the keys that follow are sent without Control.
    const auto startRenaming = [&] {
        ControlHeld control;
        click(field);
        return panel->getProgramList().getEditorWindow();
    };
    struct Case
    {
        const char* name;
        std::function<void(HWND)> end;
        std::string expected;
    };
    const std::string renamed = "postChangeProgramName(" + Fakes::argText(std::string("New")) + ")";
    // Enter and loss of focus post the new name, and so does an empty name. Escape posts nothing.
    const Case cases[] = {
        {"enter", [](HWND editor) { SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 0); }, renamed},
        {"escape", [](HWND editor) { SendMessageA(editor, WM_KEYDOWN, VK_ESCAPE, 0); }, ""},
        {"click elsewhere", [&](HWND) { SetFocus(host->get()); }, renamed},
        {"empty name",
         [](HWND editor) {
             SetWindowTextA(editor, "");
             SendMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
         },
         "postChangeProgramName(" + Fakes::argText(std::string()) + ")"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        posts.log.clear();
        gui.log.clear();
        const HWND editor = startRenaming();
        ASSERT_NE(nullptr, editor);
        EXPECT_EQ(field, GetParent(editor));
        EXPECT_EQ(editor, GetFocus());
        EXPECT_EQ("B", Gui::WindowText::getWindowTextAsString(editor));
        // Starting a rename clears the computer keyboard's highlight exactly once.
        EXPECT_EQ(1u, gui.log.count("clearComputerKeyboardHilight"));
        SetWindowTextA(editor, "New");
        c.end(editor);
        // Pumping lets the focus change and the editor's destruction finish before the checks.
        TestSupport::pumpMessages();
        EXPECT_FALSE(IsWindow(editor));
        EXPECT_EQ(nullptr, panel->getProgramList().getEditorWindow());
        EXPECT_EQ(c.expected, posts.log.last());
        // No way of ending a rename posts more than once.
        EXPECT_LE(posts.log.getCalls().size(), 1u);
        // The field itself changes only when the core reports the renamed program.
        EXPECT_EQ("2 - B", fieldText(IDC_SYSTEM_PROGRAM_FIELD));
    }
}

TEST_F(SystemPanelTest, TheFunctionMenuRunsTheChosenCommandAndNothingWhenDismissed)
{
    createPanel();
    {
        // The menu is closed without a choice.
        GuiTest::DuringModalLoop dismiss([] { GuiTest::closeOpenMenu(); });
        click(item(IDC_SYSTEM_F));
    }
    // Only the focus going back to the GUI, as with every button.
    EXPECT_EQ((std::vector<std::string>{"setFocus()"}), gui.log.getCalls());
    // The commands in the order of their menu positions, 0 to 3.
    const char* const commands[] = {"showSaveDialog()", "showLoadDialog()", "showSetupDialog()",
                                    "importVersion2File()"};
    for (int position = 0; position < 4; ++position)
    {
        SCOPED_TRACE(commands[position]);
        gui.log.clear();
        GuiTest::DuringModalLoop choose([position] { GuiTest::chooseOpenMenuItem(position); });
        click(item(IDC_SYSTEM_F));
        // The chosen command is the last call the GUI logs for the click.
        EXPECT_EQ(commands[position], gui.log.last());
    }
    // None of the menu's commands post anything to the core.
    EXPECT_TRUE(posts.log.getCalls().empty());
}

TEST_F(SystemPanelTest, EveryControlCarriesItsHelpAndAsksForItOnHitTest)
{
    createPanel();
    // Each control id paired with the string number of its help text.
    const std::pair<int, int> helps[] = {
        {IDC_SYSTEM_HELP, IDS_HELP_HELP},
        {IDC_SYSTEM_F, IDS_HELP_F},
        {IDC_SYSTEM_T, IDS_HELP_T},
        {IDC_SYSTEM_R, IDS_HELP_R},
        {IDC_SYSTEM_K, IDS_HELP_K},
        {IDC_SYSTEM_OUT, IDS_HELP_OUT},
        {IDC_SYSTEM_CTRL, IDS_HELP_CTRL},
        {IDC_SYSTEM_C_IN, IDS_HELP_C_IN},
        {IDC_SYSTEM_M_IN, IDS_HELP_M_IN},
        {IDC_SYSTEM_DISP, IDS_HELP_DISP},
        {IDC_SYSTEM_PROGRAM_PREVIOUS, IDS_HELP_PROGRAM_PREVIOUS},
        {IDC_SYSTEM_PROGRAM_NEXT, IDS_HELP_PROGRAM_NEXT},
        {IDC_SYSTEM_OUTPUT_PREVIOUS, IDS_HELP_OUTPUT_PREVIOUS},
        {IDC_SYSTEM_OUTPUT_NEXT, IDS_HELP_OUTPUT_NEXT},
        {IDC_SYSTEM_PROGRAM_FIELD, IDS_HELP_PROGRAM_FIELD},
        {IDC_SYSTEM_OUTPUT_FIELD, IDS_HELP_OUTPUT_FIELD},
        {IDC_SYSTEM_OSC, IDS_HELP_OSC},
        {IDC_SYSTEM_J_IN, IDS_HELP_J_IN},
    };
    for (const auto& help : helps)
    {
        SCOPED_TRACE(help.first);
        const HWND control = item(help.first);
        ASSERT_NE(nullptr, control);
        // The "HELP" property holds the string number itself as the handle's value.
        EXPECT_EQ(help.second, static_cast<int>(reinterpret_cast<INT_PTR>(GetPropA(control, "HELP"))));
        // A 16-character buffer is enough, because only a count above zero is checked, which
        // proves the resource exists.
        char text[16] = {};
        EXPECT_GT(LoadStringA(Backend::PelUtils::getDllInstance(), static_cast<UINT>(help.second), text,
                              sizeof text),
                  0);
        gui.log.clear();
        // A hit test makes the panel ask the GUI to show help for that control's own window.
        SendMessageA(control, WM_NCHITTEST, 0, 0);
        EXPECT_EQ("displayHelp(" + Fakes::argText(control) + ")", gui.log.last());
    }
}
}  // namespace
}  // namespace SystemPanelTest
