/*
 * Integration tests that run translations parsed from XML against a started core and check the
 * state they change: oscillator play, select and speed, layer and oscillator presets, tempo and
 * MIDI thru. The fixture parses each element through the factory with the core and fails the test
 * if parsing gives nothing. It then feeds the translation one controller change, whose d1 and d2
 * the element may read as D1 and D2. Oscillator state is set and read directly through the
 * oscillator manager.
 */
#include "TranslationTestSupport.h"
#include "backend/layers/Layer.h"
#include "backend/layers/LayerManager.h"
#include "backend/layers/LayerMessageManager.h"
#include "backend/oscillators/OscList.h"
#include "backend/oscillators/OscManager.h"
#include "backend/oscillators/OscMessageManager.h"
#include "backend/oscillators/Oscillator.h"
#include "backend/protocol/PelGuiMessages.h"
#include "base/TimeIntervalType.h"
#include "pel/PelFilesFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace TranslationsOnCoreTest
{
using namespace TranslationTest;

namespace
{
// The started core; translations run on the test thread as the backend thread runs them.
class TranslationsOnCoreTest : public PelFilesFixture
{
  protected:
    void run(const std::string& element, int d1, int d2)
    {
        const std::unique_ptr<Translation> translation = fromElement(element, core.get());
        ASSERT_TRUE(translation) << element;
        translation->translate(incoming(d1, d2));
    }

    void setOscillators(int count)
    {
        Backend::Oscillators::OscList list;
        for (int i = 0; i < count; ++i)
            list.addOscillator(Backend::Oscillators::Oscillator());
        // Replaces the whole list with count default oscillators.
        pel->getOscManager().handleSetOscillators(list, false);
    }

    const std::vector<Backend::Oscillators::Oscillator>& oscillators()
    {
        return pel->getOscManager().getOscList().getOscillators();
    }
};

TEST_F(TranslationsOnCoreTest, OscillatorKindsTakeTheOscillatorAndSpeedFromTheEvent)
{
    setOscillators(3);

    // The type attribute names the oscillator index: "1" starts the second oscillator, and D1 with
    // d1 = 2 selects the third.
    run("<ChangeOscPlaying type=\"1\" value=\"on\"/>", 0, 0);
    run("<DataSelectOscillator type=\"D1\"/>", 2, 0);
    ASSERT_EQ(3u, oscillators().size());
    EXPECT_FALSE(oscillators()[0].playing);
    EXPECT_TRUE(oscillators()[1].playing);
    EXPECT_TRUE(oscillators()[2].selected);
    EXPECT_FALSE(oscillators()[1].selected);

    // Specific: a speed in ticks. Any other mode: a controller value spanning the speed range.
    run("<ChangeOscSpeed type=\"2\" value=\"480\"/>", 0, 0);
    EXPECT_EQ(480, oscillators()[2].speed);
    // A fresh list of two oscillators in tick mode, so D2 is scaled over the speed range instead
    // of being taken as ticks.
    Backend::Oscillators::OscList ticks;
    for (int i = 0; i < 2; ++i)
    {
        Backend::Oscillators::Oscillator oscillator;
        oscillator.speedMode = TimeIntervalType(TimeIntervalType::TICKS);
        ticks.addOscillator(oscillator);
    }
    pel->getOscManager().handleSetOscillators(ticks, false);
    // Here d2 = 127 gives MIN_SPEED and d2 = 0 gives MAX_SPEED, so the controller value runs
    // against the speed.
    run("<ChangeOscSpeed type=\"D1\" value=\"D2\"/>", 0, 127);
    run("<ChangeOscSpeed type=\"D1\" value=\"D2\"/>", 1, 0);
    EXPECT_EQ(Backend::Oscillators::Oscillator::MIN_SPEED, oscillators()[0].speed);
    EXPECT_EQ(Backend::Oscillators::Oscillator::MAX_SPEED, oscillators()[1].speed);
}

TEST_F(TranslationsOnCoreTest, PresetKindsLoadTheNamedPreset)
{
    Backend::Layers::Layer layer;
    core->getLayerMessageManager().postSetLayers({layer, layer});
    // The name holds an ampersand, which the element below must escape as &amp; to read back as
    // the same name.
    core->getLayerMessageManager().postSavePreset("Two & more", {});
    core->getLayerMessageManager().postSetLayers({layer});
    setOscillators(1);
    // The oscillator preset folder is created before a preset is saved into it.
    WindowsLib::createFolders(dataFolder() + "\\Oscillator Presets");
    core->getOscMessageManager().postSavePreset("One", {});
    // barrier() comes after the posted saves and before the direct clearing below. The size check
    // then confirms the one-layer state that the loads start from.
    barrier();
    pel->getOscManager().handleSetOscillators(Backend::Oscillators::OscList(), false);
    ASSERT_EQ(1u, pel->getLayerManager().getLayerList().getLayers().size());

    run("<LoadLayerPreset preset=\"Two &amp; more\"/>", 0, 0);
    run("<LoadOscillatorPreset preset=\"One\"/>", 0, 0);
    EXPECT_EQ(2u, pel->getLayerManager().getLayerList().getLayers().size());
    EXPECT_EQ(1, pel->getOscManager().getOscList().size());
    // A preset that does not exist changes nothing.
    run("<LoadLayerPreset preset=\"none such\"/>", 0, 0);
    EXPECT_EQ(2u, pel->getLayerManager().getLayerList().getLayers().size());
}

TEST_F(TranslationsOnCoreTest, ChangeTempoTakesTheTempoFromTheEventWithinItsRange)
{
    run("<ChangeTempo value=\"D2\"/>", 0, 90);
    EXPECT_EQ(90, core->getTempo());
    // Below 20: ignored.
    run("<ChangeTempo value=\"D2\"/>", 0, 10);
    EXPECT_EQ(90, core->getTempo());
    // A signed value is relative: +5 adds to the current 90 whatever d2 is, giving 95.
    run("<ChangeTempo value=\"+5\"/>", 0, 10);
    EXPECT_EQ(95, core->getTempo());
}
TEST_F(TranslationsOnCoreTest, ChangeMidiThruTogglesTheStoredStateAndTellsTheGui)
{
    const bool before = core->getRegistrySettings().getMidiThru();
    // Drains earlier GUI posts so that only those from the three runs below are counted.
    gui.take();
    run("<ChangeMidiThru type=\"toggle\"/>", 0, 0);
    EXPECT_EQ(!before, core->getRegistrySettings().getMidiThru());
    run("<ChangeMidiThru type=\"toggle\"/>", 0, 0);
    EXPECT_EQ(before, core->getRegistrySettings().getMidiThru());
    run("<ChangeMidiThru type=\"on\"/>", 0, 0);
    EXPECT_TRUE(core->getRegistrySettings().getMidiThru());

    std::vector<WPARAM> told;
    for (const GuiWindowSink::Post& post : gui.take())
    {
        if (post.message == Backend::PelGuiMessages::MSG_MIDI_THRU_CHANGED)
            told.push_back(post.wParam);
    }
    // Each run posts the new state, even "on" when the two toggles have already left it on. So the
    // expected list is !before, before, then 1.
    EXPECT_EQ((std::vector<WPARAM>{!before, before, 1}), told);
}
}  // namespace
}  // namespace TranslationsOnCoreTest
