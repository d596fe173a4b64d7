/*
 * Reads each translation kind from an XML element, with FakePel as its core, and checks which core
 * operations it calls; the fake logs each call by name and arguments. The kinds table also checks
 * that a clone acts through the same core. It further checks that a translation made by type name
 * stays idle until setPelIF gives it one. Two further tests cover how MoveWindowTranslation scales
 * data bytes onto the virtual screen and how SetWidgetFocus posts to the GUI window instead of
 * calling the core. Each test brackets its work with CoInitialize and CoUninitialize.
 */
#include "TranslationTestSupport.h"
#include "base/ComUtil.h"
#include "base/NoteLengths.h"
#include "base/RelativeFixedValue.h"
#include "base/Win32.h"
#include "fakes/FakePel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TranslateKindsTest
{
using namespace TranslationTest;

namespace
{
struct KindTranslateCase
{
    // The element the translation is read from.
    const char* element;
    // The incoming controller change's data bytes.
    int d1;
    int d2;
    // The core operation the translation calls, as the fake logs it; empty: none.
    const char* call;
};

// Type words are case-sensitive: "On" and an unknown word both give the toggle form. Selection
// kinds drop the relative flag, so "+12" selects program 12. Value settings such as ChangeTempo
// keep the flag and pass "+5" on. Offsets are worked out on the event: D1 +1 on 5 gives 6, D2 -20
// on 120 gives 100, and D2 -64 on 70 gives 6. Entity references in a preset name are decoded
// before the call.
const KindTranslateCase KIND_TRANSLATE_CASES[] = {
    {"<ShowSystem type=\"on\"/>", 1, 2, "showSystemPanel(true)"},
    {"<ShowSystem type=\"off\"/>", 1, 2, "showSystemPanel(false)"},
    {"<ShowSystem type=\"toggle\"/>", 1, 2, "toggleSystemPanel()"},
    {"<ShowHelp type=\"on\"/>", 1, 2, "showHelp(true)"},
    {"<ShowHelp/>", 1, 2, "toggleHelp()"},
    {"<ShowDisplay type=\"off\"/>", 1, 2, "showDisplay(false)"},
    {"<ShowDisplay/>", 1, 2, "toggleDisplay()"},
    {"<ShowOscillator type=\"on\"/>", 1, 2, "showOsc(true)"},
    {"<ShowOscillator/>", 1, 2, "toggleOsc()"},
    {"<ShowJoystickInput type=\"on\"/>", 1, 2, "showJoystick(true)"},
    {"<ShowJoystickInput/>", 1, 2, "toggleJoystick()"},
    {"<ShowMidiInput type=\"off\"/>", 1, 2, "showMidiInput(false)"},
    {"<ShowMidiInput/>", 1, 2, "toggleMidiInput()"},
    {"<ShowComputerInput type=\"on\"/>", 1, 2, "showComputerInput(true)"},
    {"<ShowComputerInput/>", 1, 2, "toggleComputerInput()"},
    {"<ShowControl type=\"on\"/>", 1, 2, "showControl(true)"},
    {"<ShowControl/>", 1, 2, "toggleControl()"},
    {"<ShowOutput type=\"off\"/>", 1, 2, "showOutput(false)"},
    {"<ShowOutput/>", 1, 2, "toggleOutput()"},
    {"<ShowCc type=\"off\"/>", 1, 2, "showCc(false)"},
    {"<ShowCc/>", 1, 2, "toggleCc()"},
    {"<ShowZone type=\"on\"/>", 1, 2, "showZone(true)"},
    {"<ShowZone type=\"On\"/>", 1, 2, "toggleZone()"},
    {"<ShowLayer type=\"off\"/>", 1, 2, "showLayer(false)"},
    {"<ShowLayer/>", 1, 2, "toggleLayer()"},
    {"<ChangeMidiThru type=\"toggle\"/>", 1, 2, "changeMidiThru(toggle, true)"},
    {"<ChangeMidiThru type=\"off\"/>", 1, 2, "changeMidiThru(off, true)"},
    {"<ChangeGlobalKeyboard type=\"on\"/>", 1, 2, "changeGlobalKeyboard(on, true)"},
    {"<ChangeGlobalKeyboard type=\"x\"/>", 1, 2, "changeGlobalKeyboard(toggle, true)"},
    {"<ShowSaveDialog/>", 1, 2, "showSaveDialog()"},
    {"<ShowProgramMenu/>", 1, 2, "showProgramMenu()"},
    {"<ShowDefaultMidiOutMenu/>", 1, 2, "showDefaultMidiOutputMenu()"},
    {"<ResetPel/>", 1, 2, "resetPel()"},
    {"<MoveWindowTranslation x=\"+10\" y=\"-5\"/>", 1, 2, "moveWindow(+10, -5)"},
    {"<MoveWindowTranslation x=\"=-1920\" y=\"-5\"/>", 1, 2, "moveWindow(=-1920, -5)"},
    // "all" gives the stored number, fixed 0 when read from text.
    {"<MoveWindowTranslation x=\"100\" y=\"all\"/>", 1, 2, "moveWindow(100, 0)"},
    // The selection kinds take the item and the value from the event.
    {"<ChangeProgram type=\"D1\"/>", 5, 0, "changeProgram(5)"},
    {"<ChangeProgram type=\"D2\"/>", 5, 9, "changeProgram(9)"},
    {"<ChangeProgram type=\"up\"/>", 5, 9, "changeProgram(up)"},
    {"<ChangeProgram type=\"down\"/>", 5, 9, "changeProgram(down)"},
    {"<ChangeProgram type=\"D1 +1\"/>", 5, 9, "changeProgram(6)"},
    {"<ChangeProgram type=\"12\"/>", 5, 9, "changeProgram(12)"},
    {"<ChangeProgram type=\"+12\"/>", 5, 9, "changeProgram(12)"},
    {"<ChangeProgram/>", 5, 9, "changeProgram(0)"},
    {"<ChangeDefaultMidiOutput type=\"D1\"/>", 2, 9, "changeDefaultMidiOutput(2)"},
    {"<ChangeTempo value=\"D2\"/>", 1, 120, "changeTempo(120, true)"},
    {"<ChangeTempo value=\"+5\"/>", 1, 120, "changeTempo(+5, true)"},
    {"<ChangeTempo type=\"D1\" value=\"D2 -20\"/>", 1, 120, "changeTempo(100, true)"},
    {"<SelectZone type=\"D2\"/>", 1, 7, "selectZone(7)"},
    {"<ChangeZoneTranspose type=\"all\" value=\"D2 -64\"/>", 1, 64, "changeZoneTranspose(all, 0)"},
    {"<DataSelectLayer type=\"D1 +1\"/>", 2, 9, "dataSelectLayer(3)"},
    {"<EditSelectLayer type=\"selected\"/>", 2, 9, "editSelectLayer(selected)"},
    {"<ChangeLayerTranspose type=\"selected\" value=\"D2 -64\"/>", 1, 70,
     "changeLayerTranspose(selected, 6)"},
    {"<ChangeLayerTranspose type=\"selected\" value=\"+1\"/>", 1, 70, "changeLayerTranspose(selected, +1)"},
    {"<ChangeLayerVelocity type=\"3\" value=\"D1\"/>", 90, 70, "changeLayerVelocity(3, 90)"},
    {"<SelectControl type=\"left\"/>", 1, 2, "selectControl(left)"},
    {"<ChangeControl type=\"2,5\" value=\"D2\"/>", 1, 99, "changeControl(2,5, 99)"},
    {"<ChangeControl type=\"selected\" value=\"+1\"/>", 1, 99, "changeControl(selected, +1)"},
    {"<SendControlData type=\"all\"/>", 1, 2, "sendControlData(all)"},
    // The switch, note-toggle and preset kinds do not read the event.
    {"<ChangeLayerMute type=\"2\" value=\"on\"/>", 7, 8, "changeLayerMute(2, on)"},
    {"<ChangeLayerMono type=\"selected\" value=\"off\"/>", 7, 8, "changeLayerMono(selected, off)"},
    {"<ChangeLayerSolo type=\"all\" value=\"toggle\"/>", 7, 8, "changeLayerSolo(all, toggle)"},
    {"<ChangeLayerNoteToggle type=\"all\" value=\"type2\"/>", 7, 8, "changeLayerNoteToggle(all, type2)"},
    {"<ChangeLayerNoteToggle type=\"1\" value=\"x\"/>", 7, 8, "changeLayerNoteToggle(1, off)"},
    {"<LoadComputerInputPreset preset=\"A &amp; B\"/>", 7, 8, "loadComputerInputPreset(\"A & B\")"},
    {"<LoadMidiInputPreset preset=\"A &amp; B\"/>", 7, 8, "loadMidiInputPreset(\"A & B\")"},
    {"<LoadControlPreset preset=\"Faders\"/>", 7, 8, "loadControlPreset(\"Faders\")"},
    {"<LoadJoystickInputPreset preset=\"Pad\"/>", 7, 8, "loadJoystickInputPreset(\"Pad\")"},
};

TEST(TranslateKindsTest, EachKindCallsItsCoreOperationWithTheEventsValues)
{
    CoInitialize(nullptr);
    FakePel pel;
    for (const KindTranslateCase& c : KIND_TRANSLATE_CASES)
    {
        SCOPED_TRACE(c.element);
        const std::unique_ptr<Translation> translation = fromElement(c.element, &pel);
        ASSERT_TRUE(translation);
        // Cleared after building, so only what translate calls is counted.
        pel.log.clear();
        translation->translate(incoming(c.d1, c.d2));
        // A clone acts through the same core.
        const std::unique_ptr<Translation> copy(translation->clone());
        copy->translate(incoming(c.d1, c.d2));
        // The original and the clone each translate once, so the call is expected twice.
        const std::vector<std::string> calls = pel.log.getCalls();
        if (std::string(c.call).empty())
            EXPECT_TRUE(calls.empty()) << calls.front();
        else
            EXPECT_EQ((std::vector<std::string>{c.call, c.call}), calls);

        // Made by type name, a translation has no core until it is given one.
        const std::unique_ptr<Translation> idle(
            TranslationFactory::createByTypeName(translation->getTypeName()));
        ASSERT_TRUE(idle);
        // Translating before setPelIF must not fail. The log is cleared afterwards, so only the
        // call made once the core is set is counted.
        idle->translate(incoming(c.d1, c.d2));
        idle->setPelIF(&pel);
        pel.log.clear();
        idle->translate(incoming(c.d1, c.d2));
        // Once the core is set, one translate gives exactly one logged call.
        EXPECT_EQ(std::string(c.call).empty() ? 0u : 1u, pel.log.getCalls().size());
    }
    CoUninitialize();
}

struct MoveCase
{
    const char* element;
    int d1;
    int d2;
    // The expected coordinates in 127ths of the virtual screen's width and height.
    int xOf127;
    int yOf127;
};

TEST(TranslateKindsTest, MoveWindowScalesDataBytesOntoTheVirtualScreen)
{
    CoInitialize(nullptr);
    // The expected positions scale against the machine's real virtual screen size. Only the width
    // is required to be positive.
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    ASSERT_GT(width, 0);
    // D2 of 127 maps to the full width and D1 of 0 to the top edge. The last case shows that only
    // the upper end is clamped: 5 - 10 stays -5 and scales to a negative y.
    const MoveCase cases[] = {
        {"<MoveWindowTranslation x=\"D2\" y=\"D1\"/>", 0, 127, 127, 0},
        {"<MoveWindowTranslation x=\"D1\" y=\"D2\"/>", 64, 32, 64, 32},
        // 60 + 100 is clamped to 127: the far edge.
        {"<MoveWindowTranslation x=\"D1 +100\" y=\"D2 -10\"/>", 60, 5, 127, -5},
    };
    FakePel pel;
    for (const MoveCase& c : cases)
    {
        SCOPED_TRACE(c.element);
        pel.log.clear();
        fromElement(c.element, &pel)->translate(incoming(c.d1, c.d2));
        // Positions, fixed: a negative one is marked as such.
        const std::string x = RelativeFixedValue(false, scaleValue(0, 127, c.xOf127, 0, width)).toString();
        const std::string y = RelativeFixedValue(false, scaleValue(0, 127, c.yOf127, 0, height)).toString();
        EXPECT_EQ(std::vector<std::string>{"moveWindow(" + x + ", " + y + ")"}, pel.log.getCalls());
    }
    CoUninitialize();
}

TEST(TranslateKindsTest, SetWidgetFocusPostsTheCellToTheGuiOnlyWhileThereIsOne)
{
    CoInitialize(nullptr);
    FakePel pel;
    FunctionTest::GuiPostRecorder gui;
    const std::unique_ptr<Translation> focus = fromElement("<SetWidgetFocus type=\"3,5\"/>", &pel);
    // No GUI window handle is set yet, so nothing is posted.
    focus->translate(incoming(1, 2));
    EXPECT_TRUE(gui.take().empty());

    // Giving the core the recorder's window makes the next translate post to it.
    pel.guiWindowHandle = gui.get();
    focus->translate(incoming(1, 2));
    const std::vector<FunctionTest::GuiPostRecorder::Post> posts = gui.take();
    ASSERT_EQ(1u, posts.size());
    // For "3,5" the message carries the second number as wParam. It packs the first number into
    // the high 16 bits of lParam and the second into the low bits.
    EXPECT_EQ(WM_APP + 1205u, posts[0].message);
    EXPECT_EQ(5u, posts[0].wParam);
    EXPECT_EQ(3 * 65536 + 5, posts[0].lParam);
    // Focus goes only through the post; no core operation is logged.
    EXPECT_TRUE(pel.log.getCalls().empty());
    CoUninitialize();
}
}  // namespace
}  // namespace TranslateKindsTest
