/*
 * Tests LayerManager through the messages that its LayerMessageManager posts and through direct
 * calls run with onBackend. Each change to how layers play is expected to send exactly one copy of
 * the list to the engine, counted by counter and checked with expectOneEngineCopy or
 * expectNoEngineCopy, while selection and preset saving send none. Once showGui has run, the
 * manager also posts layer GUI messages, which takeGuiMessages drains for comparison; without a
 * window nothing is posted or queued. Helpers reduce layers to ids, channels, selected ids or a
 * state line.
 */
#include "backend/layers/LayerManager.h"

#include "LayerManagerHarness.h"
#include "backend/layers/LayerMessageManager.h"
#include "base/NoteToggle.h"
#include "base/OnOffToggle.h"
#include "base/SelectType.h"
#include "base/XmlDocument.h"

#include <gtest/gtest.h>

namespace LayerManagerTest
{
using namespace LayerTest;
using Backend::Layers::LayerMessageManager;
namespace Posts = Backend::Layers::LayerGuiMessages;

namespace
{
// Ids of the layers whose selected flag is set, in list order.
std::vector<int> selectedIds(const LayerManager& manager)
{
    std::vector<int> ids;
    for (const Layer& layer : manager.getLayerList().getLayers())
    {
        if (layer.selected)
        {
            ids.push_back(layer.id);
        }
    }
    return ids;
}

std::vector<int> channels(const std::vector<Layer>& layers)
{
    std::vector<int> result;
    for (const Layer& layer : layers)
    {
        result.push_back(layer.channel);
    }
    return result;
}

std::vector<int> ids(const std::vector<Layer>& layers)
{
    std::vector<int> result;
    for (const Layer& layer : layers)
    {
        result.push_back(layer.id);
    }
    return result;
}

std::string valueText(const RelativeFixedValue& value)
{
    return (value.isRelative() ? "rel " : "fix ") + std::to_string(value.getValue());
}

// The fields the layer operations change.
std::string state(const Layer& layer)
{
    // Holds only the fields that the change methods touch, so layers that differ elsewhere can
    // still match.
    return "T " + valueText(layer.transpose) + " V " + valueText(layer.velocity) + " mute" +
           std::to_string(layer.mute) + " mono" + std::to_string(layer.mono) + " solo" +
           std::to_string(layer.solo) + " tog" + std::to_string(layer.toggle.getMode());
}

using LayerManagerTest = LayerManagerFixture;
}  // namespace

TEST_F(LayerManagerTest, AnswersItsBlockOnly)
{
    LayerMessageManager& messages = manager.getMessageManager();
    // The manager answers WM_APP + 1950 through WM_APP + 1958, and nothing on either side.
    EXPECT_FALSE(messages.wantMessage(WM_APP + 1949));
    EXPECT_TRUE(messages.wantMessage(WM_APP + 1950));
    EXPECT_TRUE(messages.wantMessage(WM_APP + 1958));
    EXPECT_FALSE(messages.wantMessage(WM_APP + 1959));

    // The numbers that carry no message, and messages without their payloads, change nothing.
    for (UINT message = LayerMessageManager::MSG_FIRST; message <= LayerMessageManager::MSG_LAST; ++message)
    {
        // Each number in the block is posted with zero wParam and lParam, so any payload a handler
        // expects is absent.
        ASSERT_TRUE(core.master.postMessage(message, 0, 0));
    }
    onBackend();
    EXPECT_TRUE(manager.getLayerList().empty());
    expectNoEngineCopy();
}

TEST_F(LayerManagerTest, ScreenChangesReachTheListAndTheEngineOnce)
{
    showGui();
    LayerMessageManager& messages = manager.getMessageManager();

    // An update past the end grows the list with default layers; the screen made it, so no echo.
    Layer third;
    // Id 2 in an empty list makes the list grow to three, and the two layers filled in keep id -1.
    third.id = 2;
    third.mute = true;
    messages.postUpdateLayer(third);
    onBackend();
    EXPECT_EQ((std::vector<int>{-1, -1, 2}), ids(manager.getLayerList().getLayers()));
    EXPECT_TRUE(manager.getLayerList().getLayers()[2].mute);
    expectOneEngineCopy();
    EXPECT_TRUE(takeGuiMessages().empty());

    // With the echo flag the screen gets the whole list back.
    Layer first;
    first.id = 0;
    first.channel = 5;
    // With the echo flag set, the screen gets MSG_SET_LAYER_LIST with the whole list, the two
    // other layers at channel 0.
    messages.postUpdateLayers({first}, true);
    onBackend();
    expectOneEngineCopy();
    std::vector<GuiMessage> gui = takeGuiMessages();
    ASSERT_EQ(1u, gui.size());
    EXPECT_EQ(Posts::MSG_SET_LAYER_LIST, gui[0].message);
    EXPECT_EQ((std::vector<int>{5, 0, 0}), channels(gui[0].list.getLayers()));

    messages.postSetLayers(layersWithChannels({1, 2, 3}));
    onBackend();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), channels(manager.getLayerList().getLayers()));
    expectOneEngineCopy();
    EXPECT_TRUE(takeGuiMessages().empty());

    // Selection is the screen's business and the backend's; the engine plays the same.
    messages.postSetSelectedLayers({0, 7});
    // Index 7 is past the end and is dropped, so only layer 0 ends up selected.
    onBackend();
    EXPECT_EQ(std::vector<int>{0}, selectedIds(manager));
    expectNoEngineCopy();
    EXPECT_TRUE(takeGuiMessages().empty());
}

TEST_F(LayerManagerTest, PresetsAreSavedLoadedRenamedAndDeleted)
{
    showGui();
    LayerMessageManager& messages = manager.getMessageManager();
    const std::string folder = manager.getPresetFolderPath();
    messages.postSetLayers(layersWithChannels({1, 2, 3, 4}));
    onBackend();
    // Drains the engine copy made by postSetLayers so the save checks start from zero.
    counter->take();

    // A selection of layers 1 and 3 saves as a merging preset, and an empty selection as a
    // whole-list one.
    messages.postSavePreset("picked", {1, 3});
    messages.postSavePreset("whole", {});
    onBackend();
    expectNoEngineCopy();
    // presets is a reference, so the later checks see the renames, deletes and updates made after
    // this point.
    const PresetList& presets = manager.getPresetList();
    ASSERT_EQ(2u, presets.size());
    EXPECT_EQ("picked", presets[0].name);
    EXPECT_TRUE(presets[0].merge);
    EXPECT_EQ("whole", presets[1].name);
    EXPECT_FALSE(presets[1].merge);

    // A preset of a selection is appended, its layers numbered after the present ones.
    messages.postSetLayers(layersWithChannels({9, 10}));
    onBackend();
    counter->take();
    messages.postLoadPreset("picked");
    onBackend();
    // Layers 1 and 3 of the saved four had channels 2 and 4; they follow 9 and 10, and all ids are
    // renumbered from 0.
    EXPECT_EQ((std::vector<int>{9, 10, 2, 4}), channels(manager.getLayerList().getLayers()));
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), ids(manager.getLayerList().getLayers()));
    expectOneEngineCopy();
    std::vector<GuiMessage> gui = takeGuiMessages();
    ASSERT_EQ(1u, gui.size());
    EXPECT_EQ(4, gui[0].list.size());

    // A preset of the whole list replaces it.
    messages.postLoadPreset("whole");
    onBackend();
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), channels(manager.getLayerList().getLayers()));
    expectOneEngineCopy();
    EXPECT_EQ(1u, takeGuiMessages().size());

    // Missing, unparsable and unnamable presets leave the list as it is and tell no one.
    ScratchFolder::writeFile(folder + "\\broken.pst", "<Layers merge=\"false\"><Layer");
    messages.postLoadPreset("missing");
    messages.postLoadPreset("broken");
    // "..\\whole" is refused as well, even though whole.pst exists in the folder.
    messages.postLoadPreset("..\\whole");
    onBackend();
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), channels(manager.getLayerList().getLayers()));
    expectNoEngineCopy();
    EXPECT_TRUE(takeGuiMessages().empty());

    messages.postRenamePreset("picked", "chosen");
    messages.postDeletePreset("whole");
    onBackend();
    EXPECT_FALSE(ScratchFolder::isFile(folder + "\\picked.pst"));
    EXPECT_TRUE(ScratchFolder::isFile(folder + "\\chosen.pst"));
    EXPECT_FALSE(ScratchFolder::isFile(folder + "\\whole.pst"));
    ASSERT_EQ(1u, presets.size());
    EXPECT_EQ("chosen", presets[0].name);
    // Renaming keeps the entry's merge flag.
    EXPECT_TRUE(presets[0].merge);

    // Saving the whole list under the same name updates the entry instead of adding one.
    messages.postSavePreset("chosen", {});
    onBackend();
    ASSERT_EQ(1u, presets.size());
    // Saving the whole list under the same name updates the entry, which now records merge false.
    EXPECT_FALSE(presets[0].merge);
    expectNoEngineCopy();
}

TEST_F(LayerManagerTest, ReadingASectionMergesOrReplaces)
{
    showGui();
    onBackend([&] { manager.setLayers(LayerList(layersWithChannels({1, 2})), false); });
    counter->take();

    onBackend([&] {
        // The Zone element between the layers is skipped, and merge="true" appends both layers
        // after the two present ones.
        const XmlDocument section(
            "<Program merge=\"true\"><Layer channel=\"5\"/><Zone/><Layer channel=\"6\"/>"
            "</Program>",
            false);
        manager.readXml(section.getRootElement());
    });
    EXPECT_EQ((std::vector<int>{1, 2, 5, 6}), channels(manager.getLayerList().getLayers()));
    // The appended layers are renumbered to follow the existing ids.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), ids(manager.getLayerList().getLayers()));
    expectOneEngineCopy();
    EXPECT_EQ(1u, takeGuiMessages().size());

    // Without "merge", and with an empty section too, the list is replaced.
    onBackend([&] {
        const XmlDocument section("<Layers><Layer channel=\"7\"/></Layers>", false);
        manager.readXml(section.getRootElement());
    });
    EXPECT_EQ(std::vector<int>{7}, channels(manager.getLayerList().getLayers()));
    EXPECT_EQ(std::vector<int>{0}, ids(manager.getLayerList().getLayers()));
    expectOneEngineCopy();
    onBackend([&] {
        // An empty section with merge="false" empties the list and still sends one engine copy and
        // one GUI list.
        const XmlDocument section("<Layers merge=\"false\"/>", false);
        manager.readXml(section.getRootElement());
    });
    EXPECT_TRUE(manager.getLayerList().empty());
    expectOneEngineCopy();
    const std::vector<GuiMessage> gui = takeGuiMessages();
    ASSERT_EQ(2u, gui.size());
    EXPECT_EQ(0, gui[1].list.size());
}

TEST_F(LayerManagerTest, DataSelectMovesTheSelectionWithinTheList)
{
    struct Case
    {
        const char* name;
        std::vector<int> before;
        SelectType which;
        std::vector<int> after;
        std::vector<GuiMessage> gui;
    };
    const UINT select = Posts::MSG_DATA_SELECT_LAYER;
    // UP moves the selection to the next higher index and DOWN to the next lower. With several
    // layers selected only the first one moves, and each move posts a deselect of the old index
    // ("0") before a select of the new one ("1").
    const Case cases[] = {
        {"up with none selected takes the first",
         {},
         SelectType(SelectType::UP),
         {0},
         {guiMessage(select, 0, "1")}},
        {"down with none selected does nothing", {}, SelectType(SelectType::DOWN), {}, {}},
        {"up from the last does nothing", {2}, SelectType(SelectType::UP), {2}, {}},
        {"down moves",
         {1},
         SelectType(SelectType::DOWN),
         {0},
         {guiMessage(select, 1, "0"), guiMessage(select, 0, "1")}},
        {"up starts from the first selected",
         {0, 2},
         SelectType(SelectType::UP),
         {1, 2},
         {guiMessage(select, 0, "0"), guiMessage(select, 1, "1")}},
        {"by index",
         {0},
         SelectType(SelectType::BY_INDEX, 2),
         {2},
         {guiMessage(select, 0, "0"), guiMessage(select, 2, "1")}},
        {"negative index", {0}, SelectType(SelectType::BY_INDEX, -1), {0}, {}},
        {"index past the end", {0}, SelectType(SelectType::BY_INDEX, 3), {0}, {}},
        {"selected again", {1}, SelectType(SelectType::SELECTED), {1}, {guiMessage(select, 1, "1")}},
        {"all with none selected", {}, SelectType(SelectType::ALL), {}, {}},
    };
    showGui();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        onBackend([&] {
            // Every case starts from three layers and its own selection, then drains the engine
            // counter and GUI posts so that only dataSelect's effects remain.
            manager.setLayers(LayerList(layersWithChannels({0, 0, 0})), false);
            manager.setSelectedLayers(c.before);
        });
        counter->take();
        takeGuiMessages();

        onBackend([&] { manager.dataSelect(c.which); });
        EXPECT_EQ(c.after, selectedIds(manager));
        EXPECT_EQ(c.gui, takeGuiMessages());
        // Data selection never copies the list to the engine.
        expectNoEngineCopy();
    }
}

TEST_F(LayerManagerTest, ChangesReachTheAddressedLayersAndTheEngineOnce)
{
    struct Case
    {
        const char* name;
        std::function<void(LayerManager&)> change;
        std::vector<std::string> after;
        std::vector<GuiMessage> gui;
    };
    using S = SelectType;
    // Trace: relative +2 adds to the selected layers, so -1 becomes 1 and 0 becomes 2. Fixed 60
    // replaces the value but keeps each layer's mode, so relative layers read rel 60. Relative +2
    // on fix 48 gives fix 50, and -10 on fixed velocity 100 gives 90.
    const UINT transpose = Posts::MSG_SET_LAYER_TRANSPOSE;
    const UINT velocity = Posts::MSG_SET_LAYER_VELOCITY;
    const UINT mute = Posts::MSG_SET_LAYER_MUTE;
    const UINT mono = Posts::MSG_SET_LAYER_MONO;
    // Layers 0 and 2 are data-selected.
    const std::string l0 = "T rel -1 V rel 0 mute0 mono0 solo0 tog0";
    const std::string l1 = "T fix 48 V fix 100 mute1 mono1 solo0 tog0";
    const std::string l2 = "T rel 0 V rel 0 mute0 mono0 solo0 tog0";
    // Mono off is still posted for layers 0 and 2, although both were already off; UP, DOWN and an
    // index past the end address no layer and post nothing.
    const Case cases[] = {
        {"relative transposition adds, on the selected layers",
         [](LayerManager& m) { m.changeTranspose(S(S::SELECTED), RelativeFixedValue(true, 2)); },
         {"T rel 1 V rel 0 mute0 mono0 solo0 tog0", l1, "T rel 2 V rel 0 mute0 mono0 solo0 tog0"},
         {guiMessage(transpose, 0, "rel 1"), guiMessage(transpose, 2, "rel 2")}},
        {"fixed transposition replaces the value, each layer keeps its mode",
         [](LayerManager& m) { m.changeTranspose(S(S::ALL), RelativeFixedValue(false, 60)); },
         {"T rel 60 V rel 0 mute0 mono0 solo0 tog0", "T fix 60 V fix 100 mute1 mono1 solo0 tog0",
          "T rel 60 V rel 0 mute0 mono0 solo0 tog0"},
         {guiMessage(transpose, 0, "rel 60"), guiMessage(transpose, 1, "fix 60"),
          guiMessage(transpose, 2, "rel 60")}},
        {"relative step on a fixed transposition",
         [](LayerManager& m) { m.changeTranspose(S(S::BY_INDEX, 1), RelativeFixedValue(true, 2)); },
         {l0, "T fix 50 V fix 100 mute1 mono1 solo0 tog0", l2},
         {guiMessage(transpose, 1, "fix 50")}},
        {"velocity by index",
         [](LayerManager& m) { m.changeVelocity(S(S::BY_INDEX, 1), RelativeFixedValue(true, -10)); },
         {l0, "T fix 48 V fix 90 mute1 mono1 solo0 tog0", l2},
         {guiMessage(velocity, 1, "fix 90")}},
        {"mute toggle flips each layer's own flag",
         [](LayerManager& m) { m.changeMute(S(S::ALL), OnOffToggle(OnOffToggle::TOGGLE)); },
         {"T rel -1 V rel 0 mute1 mono0 solo0 tog0", "T fix 48 V fix 100 mute0 mono1 solo0 tog0",
          "T rel 0 V rel 0 mute1 mono0 solo0 tog0"},
         {guiMessage(mute, 0, "1"), guiMessage(mute, 1, "0"), guiMessage(mute, 2, "1")}},
        {"mono off on the selected layers",
         [](LayerManager& m) { m.changeMono(S(S::SELECTED), OnOffToggle(OnOffToggle::OFF)); },
         {l0, l1, l2},
         {guiMessage(mono, 0, "0"), guiMessage(mono, 2, "0")}},
        {"solo on by index",
         [](LayerManager& m) { m.changeSolo(S(S::BY_INDEX, 2), OnOffToggle(OnOffToggle::ON)); },
         {l0, l1, "T rel 0 V rel 0 mute0 mono0 solo1 tog0"},
         {guiMessage(Posts::MSG_SET_LAYER_SOLO, 2, "1")}},
        {"solo up addresses no layer",
         [](LayerManager& m) { m.changeSolo(S(S::UP), OnOffToggle(OnOffToggle::ON)); },
         {l0, l1, l2},
         {}},
        {"mute down addresses no layer",
         [](LayerManager& m) { m.changeMute(S(S::DOWN), OnOffToggle(OnOffToggle::TOGGLE)); },
         {l0, l1, l2},
         {}},
        {"an index past the end addresses no layer",
         [](LayerManager& m) { m.changeMute(S(S::BY_INDEX, 3), OnOffToggle(OnOffToggle::ON)); },
         {l0, l1, l2},
         {}},
        {"note toggle",
         [](LayerManager& m) { m.changeNoteToggle(S(S::SELECTED), NoteToggle(NoteToggle::TYPE2)); },
         {"T rel -1 V rel 0 mute0 mono0 solo0 tog2", l1, "T rel 0 V rel 0 mute0 mono0 solo0 tog2"},
         {guiMessage(Posts::MSG_SET_LAYER_NOTE_TOGGLE, 0, "2"),
          guiMessage(Posts::MSG_SET_LAYER_NOTE_TOGGLE, 2, "2")}},
    };
    showGui();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<Layer> layers = layersWithChannels({0, 0, 0});
        layers[0].transpose = RelativeFixedValue(true, -1);
        layers[0].selected = true;
        layers[1].transpose = RelativeFixedValue(false, 48);
        layers[1].velocity = RelativeFixedValue(false, 100);
        layers[1].mute = true;
        layers[1].mono = true;
        layers[2].selected = true;
        onBackend([&] { manager.setLayers(LayerList(layers), false); });
        counter->take();

        onBackend([&] { c.change(manager); });
        std::vector<std::string> after;
        for (const Layer& layer : manager.getLayerList().getLayers())
        {
            after.push_back(state(layer));
        }
        EXPECT_EQ(c.after, after);
        EXPECT_EQ(c.gui, takeGuiMessages());
        // Each case copies once to the engine, including those that address no layer.
        expectOneEngineCopy();
    }
}

TEST_F(LayerManagerTest, WithoutAGuiWindowOnlyTheEngineHears)
{
    onBackend([&] {
        const XmlDocument section("<Layers><Layer mute=\"true\"/><Layer/></Layers>", false);
        manager.readXml(section.getRootElement());
    });
    // readXml without a window still sends one copy to the engine.
    expectOneEngineCopy();
    onBackend([&] {
        manager.changeMute(SelectType(SelectType::ALL), OnOffToggle(OnOffToggle::TOGGLE));
        manager.dataSelect(SelectType(SelectType::UP));
        manager.updateLayers(layersWithChannels({3}), true);
    });
    // Two copies, one from changeMute and one from updateLayers; dataSelect sends none.
    EXPECT_EQ(2, counter->take());
    EXPECT_EQ(managerLayers(), engineLayers());
    // After the update the first layer has channel 3 and the second keeps channel 0.
    EXPECT_EQ((std::vector<int>{3, 0}), channels(manager.getLayerList().getLayers()));

    // The GUI window appears only now: nothing was waiting for it.
    showGui();
    EXPECT_TRUE(takeGuiMessages().empty());
}
}  // namespace LayerManagerTest
