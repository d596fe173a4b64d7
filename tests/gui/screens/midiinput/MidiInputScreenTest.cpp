// The MIDI-input screen on a running core: selection, translation lists, the MIDI translation dialog, batches
// over several events, copy and paste, and the backend's messages.

#include "MidiInputScreenFixture.h"

#include "midiinput/midi/MidiTranslation.h"
#include "midiinput/model/MidiSettingsType.h"

#include <cstdlib>

namespace
{
using Backend::MidiInput::TranslationManagement::MidiSettingsType;
using Backend::MidiInput::TranslationManagement::Translation;

class MidiInputScreenTest : public MidiInputScreenFixture
{
  protected:
    // The MIDI settings of the entry of a rule; null when it has none of that kind.
    static const MidiSettingsType* midiSettings(const Configuration* rule, size_t index = 0)
    {
        if (rule == nullptr || index >= rule->getTranslationCount())
            return nullptr;
        return dynamic_cast<const MidiSettingsType*>(rule->getTranslation(index));
    }
    static std::string kindOf(const Configuration* rule, size_t index = 0)
    {
        if (rule == nullptr || index >= rule->getTranslationCount() || rule->getTranslation(index) == nullptr)
            return "";
        return rule->getTranslation(index)->getTypeName();
    }
    std::string eventName() { return WindowText::getDlgItemTextAsString(settings().getWindow(), IDC_MI_EVENT_NAME); }
    HWND panelItem(TranslationPanel& panel, int id) { return GetDlgItem(panel.getWindow(), id); }
};

TEST_F(MidiInputScreenTest, AControllerRuleMadeOnTheScreenTranslatesTheControllerWhileItsConditionHolds)
{
    ASSERT_FALSE(isShown(settings().getWindow()));
    clickCell(7);
    ASSERT_TRUE(isShown(settings().getWindow()));
    EXPECT_NE(std::string::npos, eventName().find("7")) << eventName();
    ASSERT_TRUE(isShown(settings().getEventWindow().getWindow()));
    EXPECT_FALSE(isShown(settings().getNoteWindow().getWindow()));
    EXPECT_EQ("Unchanged", eventPanel().getKindList().getSelectedKey());
    EXPECT_TRUE(mainPanel().getGrid().getCell(7).unused);

    ASSERT_TRUE(chooseKey(eventPanel().getKindList(), "MidiControllerChange"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(controller(7)))) == "MidiControllerChange"; }));
    auto& dialog = midiDialog(eventPanel());
    ASSERT_TRUE(isShown(dialog.getWindow()));
    ASSERT_TRUE(chooseInt(dialog.getD1Row().getList(), MidiTranslationValue::SPECIFIC));
    ASSERT_TRUE(afterEcho([&] {
        const MidiSettingsType* shown = midiSettings(screenRule(anyEvent(controller(7))));
        return shown != nullptr && shown->getD1().getMode() == MidiTranslationValue::SPECIFIC;
    }));
    ASSERT_TRUE(isShown(GetDlgItem(dialog.getWindow(), IDC_TS_D1)));
    setText(dialog.getWindow(), IDC_TS_D1, "10");
    // Straight to the synth: the program has no layer that would take the default output.
    ASSERT_TRUE(chooseInt(dialog.getOutputList(), 0));
    ASSERT_TRUE(chooseInt(eventPanel().getSourceList(), MidiTranslationCondition::D2));
    ASSERT_TRUE(afterEcho([&] { return isShown(panelItem(eventPanel(), IDC_MI_CONDITION_VALUE)); }));
    ASSERT_TRUE(chooseInt(eventPanel().getOperatorList(), MidiTranslationCondition::GE));
    setText(eventPanel().getWindow(), IDC_MI_CONDITION_VALUE, "64");

    const auto stored = backendRule(anyEvent(controller(7)));
    ASSERT_EQ("MidiControllerChange", kindOf(stored.get()));
    const Translation& rule = *stored->getTranslation(0);
    EXPECT_EQ(MidiTranslationCondition(MidiTranslationCondition::D2, MidiTranslationCondition::GE, 64),
              rule.condition);
    EXPECT_EQ(MidiTranslationValue(MidiTranslationValue::SPECIFIC, RelativeFixedValue(false, 10)),
              midiSettings(stored.get())->getD1());
    EXPECT_FALSE(mainPanel().getGrid().getCell(7).unused);

    MidiMessage loud = controller(7);
    loud.setD2(100);
    MidiMessage soft = controller(7);
    soft.setD2(20);
    const std::vector<MidiMessage> played = play({incoming(loud), incoming(soft)});
    ASSERT_EQ(1u, played.size());
    EXPECT_TRUE(played[0].isControllerChange());
    EXPECT_EQ(10, played[0].getD1());
    EXPECT_EQ(100, played[0].getD2());
}

TEST_F(MidiInputScreenTest, AKeyShowsItsNoteOnAndNoteOffPanelsWhichEditSeparateConfigurations)
{
    clickKey(60);
    ASSERT_TRUE(isShown(settings().getNoteWindow().getWindow()));
    EXPECT_FALSE(isShown(settings().getEventWindow().getWindow()));
    EXPECT_EQ("Note On Translation:", WindowText::getDlgItemTextAsString(noteOnPanel().getWindow(), IDC_MI_CAPTION));
    EXPECT_EQ("Note Off Translation:",
              WindowText::getDlgItemTextAsString(noteOffPanel().getWindow(), IDC_MI_CAPTION));
    RECT onRect = {};
    RECT offRect = {};
    GetWindowRect(noteOnPanel().getWindow(), &onRect);
    GetWindowRect(noteOffPanel().getWindow(), &offRect);
    EXPECT_LT(onRect.top, offRect.top);

    ASSERT_TRUE(chooseKey(noteOffPanel().getKindList(), "DoNothing"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOff(60)))) == "DoNothing"; }));
    ASSERT_TRUE(chooseKey(noteOnPanel().getKindList(), "MidiNoteOn"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOn(60)))) == "MidiNoteOn"; }));
    EXPECT_EQ("MidiNoteOn", kindOf(backendRule(anyEvent(noteOn(60))).get()));
    EXPECT_EQ("DoNothing", kindOf(backendRule(anyEvent(noteOff(60))).get()));
    EXPECT_EQ("DoNothing", noteOffPanel().getKindList().getSelectedKey());
    EXPECT_FALSE(mainPanel().getKeyboard().getKey(60).unused);

    // The note-off panel's zone goes to the note-off rule only.
    clickKey(62);
    clickKey(60);
    ASSERT_TRUE(chooseKey(noteOffPanel().getKindList(), "MidiNoteOff"));
    ASSERT_TRUE(afterEcho([&] { return kindOf(screenRule(anyEvent(noteOff(60)))) == "MidiNoteOff"; }));
    setText(midiDialog(noteOffPanel()).getWindow(), IDC_TS_ZONE, "3");
    EXPECT_EQ(2, midiSettings(backendRule(anyEvent(noteOff(60))).get())->getZone());
    EXPECT_EQ(255, midiSettings(backendRule(anyEvent(noteOn(60))).get())->getZone());
}
}  // namespace
