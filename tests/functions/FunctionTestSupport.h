#pragma once

#include "backend/protocol/PelGuiMessages.h"
#include "base/RelativeFixedValue.h"
#include "base/Win32.h"
#include "base/XmlDocument.h"
#include "base/XmlElement.h"
#include "inputs/buttons/ButtonConfiguration.h"
#include "inputs/controls/ControlGuiMessages.h"
#include "functions/factory/FunctionEnumerator.h"
#include "functions/factory/FunctionFactory.h"
#include "functions/model/FunctionSettingsTypeVisitor.h"
#include "functions/model/FunctionVisitor.h"
#include "functions/midi/MidiActiveSensing.h"
#include "functions/midi/MidiBusSelect.h"
#include "functions/midi/MidiChannelPressure.h"
#include "functions/midi/MidiContinueSong.h"
#include "functions/midi/MidiControllerChange.h"
#include "functions/midi/MidiEndOfSysEx.h"
#include "functions/midi/MidiKeyPressure.h"
#include "functions/midi/MidiNoteOff.h"
#include "functions/midi/MidiNoteOn.h"
#include "functions/midi/MidiPitchBend.h"
#include "functions/midi/MidiProgramChange.h"
#include "functions/midi/MidiSongPosition.h"
#include "functions/midi/MidiSongSelect.h"
#include "functions/midi/MidiStartSong.h"
#include "functions/midi/MidiStopSong.h"
#include "functions/midi/MidiSystemReset.h"
#include "functions/midi/MidiTimingTick.h"
#include "functions/midi/MidiTuneRequest.h"
#include "functions/model/NoFunction.h"
#include "functions/panels/ChangeGlobalKeyboard.h"
#include "functions/panels/ChangeMidiThru.h"
#include "functions/panels/MoveWindowFunction.h"
#include "functions/panels/ResetPel.h"
#include "functions/panels/ShowCc.h"
#include "functions/panels/ShowComputerInput.h"
#include "functions/panels/ShowControl.h"
#include "functions/panels/ShowDefaultMidiOutputMenu.h"
#include "functions/panels/ShowDisplay.h"
#include "functions/panels/ShowHelp.h"
#include "functions/panels/ShowJoystick.h"
#include "functions/panels/ShowLayer.h"
#include "functions/panels/ShowMidiInput.h"
#include "functions/panels/ShowOscillator.h"
#include "functions/panels/ShowOutput.h"
#include "functions/panels/ShowProgramMenu.h"
#include "functions/panels/ShowSaveDialog.h"
#include "functions/panels/ShowSystem.h"
#include "functions/panels/ShowZone.h"
#include "functions/selection/ChangeControl.h"
#include "functions/selection/ChangeDefaultMidiOutput.h"
#include "functions/selection/ChangeLayerTranspose.h"
#include "functions/selection/ChangeLayerVelocity.h"
#include "functions/selection/ChangeOscSpeed.h"
#include "functions/selection/ChangeProgram.h"
#include "functions/selection/ChangeTempo.h"
#include "functions/selection/ChangeZoneTranspose.h"
#include "functions/selection/DataSelectLayer.h"
#include "functions/selection/DataSelectOsc.h"
#include "functions/selection/EditSelectLayer.h"
#include "functions/selection/SelectControl.h"
#include "functions/selection/SelectZone.h"
#include "functions/selection/SendControlData.h"
#include "functions/selection/SetWidgetFocus.h"
#include "functions/switches/ChangeLayerMono.h"
#include "functions/switches/ChangeLayerMute.h"
#include "functions/switches/ChangeLayerNoteToggle.h"
#include "functions/switches/ChangeLayerSolo.h"
#include "functions/switches/ChangeOscPlaying.h"
#include "functions/switches/LoadComputerInputPreset.h"
#include "functions/switches/LoadControlPreset.h"
#include "functions/switches/LoadJoystickInputPreset.h"
#include "functions/switches/LoadLayerPreset.h"
#include "functions/switches/LoadMidiInputPreset.h"
#include "functions/switches/LoadOscillatorPreset.h"
#include "fakes/GuiWindowSink.h"
#include "gui/framework/GuiMessageBlocks.h"

#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// Every kind with its settings type, in the order of the kinds table (MidiEndOfSysEx last).
#define PEL_FUNCTION_KINDS(X) \
    X(NoFunction, NoFunctionSettingsType) \
    X(MidiNoteOn, MidiSettingsType) \
    X(MidiNoteOff, MidiSettingsType) \
    X(MidiKeyPressure, MidiSettingsType) \
    X(MidiControllerChange, MidiSettingsType) \
    X(MidiProgramChange, MidiSettingsType) \
    X(MidiChannelPressure, MidiSettingsType) \
    X(MidiPitchBend, MidiSettingsType) \
    X(MidiSongPosition, MidiSettingsType) \
    X(MidiSongSelect, MidiSettingsType) \
    X(MidiBusSelect, MidiSettingsType) \
    X(MidiTuneRequest, MidiSettingsType) \
    X(MidiTimingTick, MidiSettingsType) \
    X(MidiStartSong, MidiSettingsType) \
    X(MidiContinueSong, MidiSettingsType) \
    X(MidiStopSong, MidiSettingsType) \
    X(MidiActiveSensing, MidiSettingsType) \
    X(MidiSystemReset, MidiSettingsType) \
    X(ShowSystem, OnOffToggleSettingsType) \
    X(ShowHelp, OnOffToggleSettingsType) \
    X(ShowDisplay, OnOffToggleSettingsType) \
    X(ShowOscillator, OnOffToggleSettingsType) \
    X(ShowJoystick, OnOffToggleSettingsType) \
    X(ShowMidiInput, OnOffToggleSettingsType) \
    X(ShowComputerInput, OnOffToggleSettingsType) \
    X(ShowControl, OnOffToggleSettingsType) \
    X(ShowOutput, OnOffToggleSettingsType) \
    X(ShowCc, OnOffToggleSettingsType) \
    X(ShowZone, OnOffToggleSettingsType) \
    X(ShowLayer, OnOffToggleSettingsType) \
    X(ShowSaveDialog, ActionSettingsType) \
    X(MoveWindowFunction, MoveWindowSettingsType) \
    X(LoadOscillatorPreset, LoadPresetSettingsType) \
    X(LoadJoystickInputPreset, LoadPresetSettingsType) \
    X(LoadMidiInputPreset, LoadPresetSettingsType) \
    X(LoadComputerInputPreset, LoadPresetSettingsType) \
    X(LoadControlPreset, LoadPresetSettingsType) \
    X(LoadLayerPreset, LoadPresetSettingsType) \
    X(ChangeProgram, SelectSettingsType) \
    X(ShowProgramMenu, ActionSettingsType) \
    X(ChangeDefaultMidiOutput, SelectSettingsType) \
    X(ShowDefaultMidiOutputMenu, ActionSettingsType) \
    X(ChangeMidiThru, OnOffToggleSettingsType) \
    X(ChangeGlobalKeyboard, OnOffToggleSettingsType) \
    X(ChangeTempo, SelectSettingsType) \
    X(ResetPel, ActionSettingsType) \
    X(DataSelectOsc, SelectSettingsType) \
    X(ChangeOscPlaying, ChangeBooleanSettingsType) \
    X(ChangeOscSpeed, SelectSettingsType) \
    X(SelectControl, SelectControlSettingsType) \
    X(SetWidgetFocus, SelectControlSettingsType) \
    X(ChangeControl, SelectControlSettingsType) \
    X(SendControlData, SelectControlSettingsType) \
    X(SelectZone, SelectSettingsType) \
    X(ChangeZoneTranspose, SelectSettingsType) \
    X(DataSelectLayer, SelectSettingsType) \
    X(EditSelectLayer, SelectSettingsType) \
    X(ChangeLayerTranspose, SelectSettingsType) \
    X(ChangeLayerVelocity, SelectSettingsType) \
    X(ChangeLayerMute, ChangeBooleanSettingsType) \
    X(ChangeLayerMono, ChangeBooleanSettingsType) \
    X(ChangeLayerSolo, ChangeBooleanSettingsType) \
    X(ChangeLayerNoteToggle, ChangeNoteToggleSettingsType) \
    X(MidiEndOfSysEx, MidiSettingsType)

namespace FunctionTest
{
using namespace Backend::FunctionManagement;
using namespace Backend::FunctionManagement::Functions;

// Every visitor of the family at once; each visit records the slot it reached.
class VisitRecorder final : public FunctionVisitor,
                            public FunctionSettingsTypeVisitor,
                            public OnOffToggleSettingsType::Visitor,
                            public MidiSettingsType::Visitor,
                            public SelectSettingsType::Visitor,
                            public SelectControlSettingsType::Visitor,
                            public ChangeBooleanSettingsType::Visitor,
                            public ChangeNoteToggleSettingsType::Visitor,
                            public LoadPresetSettingsType::Visitor,
                            public MoveWindowSettingsType::Visitor,
                            public ActionSettingsType::Visitor
{
  public:
    std::string visited;
    const void* visitedObject = nullptr;

#define PEL_RECORD_KIND(Kind, Settings)                                                                        \
    void visit(Kind& function) override { record(#Kind, &function); }
    PEL_FUNCTION_KINDS(PEL_RECORD_KIND)
#undef PEL_RECORD_KIND

#define PEL_RECORD_SETTINGS(Settings)                                                                          \
    void visit(Settings& settings) override { record(#Settings, &settings); }
    PEL_RECORD_SETTINGS(ChangeNoteToggleSettingsType)
    PEL_RECORD_SETTINGS(ChangeBooleanSettingsType)
    PEL_RECORD_SETTINGS(ActionSettingsType)
    PEL_RECORD_SETTINGS(SelectSettingsType)
    PEL_RECORD_SETTINGS(SelectControlSettingsType)
    PEL_RECORD_SETTINGS(LoadPresetSettingsType)
    PEL_RECORD_SETTINGS(MoveWindowSettingsType)
    PEL_RECORD_SETTINGS(OnOffToggleSettingsType)
    PEL_RECORD_SETTINGS(MidiSettingsType)
    PEL_RECORD_SETTINGS(NoFunctionSettingsType)
#undef PEL_RECORD_SETTINGS

  private:
    void record(const char* name, const void* object)
    {
        visited = name;
        visitedObject = object;
    }
};

// A configuration as the key and button configurations write it: one element around the entries.
class TestConfiguration final : public Backend::ButtonConfiguration
{
  public:
    TestConfiguration() = default;
    TestConfiguration(const TestConfiguration&) = default;
    TestConfiguration& operator=(const TestConfiguration&) = default;

    void writeXml(std::ostream& out, int indent) const override
    {
        const std::string tabs(static_cast<size_t>(indent), '\t');
        out << tabs << "<Button>" << std::endl;
        writeEntries(out, indent + 1);
        out << tabs << "</Button>" << std::endl;
    }
};

// Counts its runs in a shared counter and then does what the test says (replace its configuration, say).
class CountingFunction final : public Function
{
  public:
    CountingFunction(std::shared_ptr<int> runCounter, std::function<void()> onRun = {})
        : counter(std::move(runCounter))
        , action(std::move(onRun))
    {
    }

    bool equals(const Function& other) const override { return &other == this; }
    Function* clone() const override { return new CountingFunction(*this); }
    void execute() const override
    {
        ++*counter;
        if (action)
        {
            action();
        }
    }
    const std::string& getTypeName() const override
    {
        static const std::string name("Counting");
        return name;
    }
    void accept(FunctionVisitor&) override {}
    void writeXml(std::ostream&, int) const override {}

  private:
    std::shared_ptr<int> counter;
    std::function<void()> action;
};

// One parsed XML text whose root element a test reads.
class XmlText
{
  public:
    explicit XmlText(const std::string& text)
        : document(text, false)
    {
    }
    XmlElement root() const { return document.getRootElement(); }

  private:
    XmlDocument document;
};

inline std::unique_ptr<Function> fromXml(const std::string& text, Backend::PelIF* pel)
{
    const XmlText xml(text);
    return std::unique_ptr<Function>(FunctionFactory::createFromXml(xml.root(), pel));
}

inline std::unique_ptr<Function> byName(const std::string& typeName, Backend::PelIF* pel)
{
    return std::unique_ptr<Function>(FunctionFactory::createByTypeName(typeName, pel));
}

// The element a function writes at indent 0, without its line end.
inline std::string xmlOf(const Function& function)
{
    std::ostringstream out;
    function.writeXml(out, 0);
    std::string text = out.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
    {
        text.pop_back();
    }
    return text;
}

// A message-only window of the test thread that stands in for the GUI: it keeps what was posted to it and
// frees the payloads of the window-moving message.
// The shared GUI-window sink, keeping the moved window's values read while their payloads lived.
class GuiPostRecorder
{
  public:
    struct Post
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        RelativeFixedValue x;
        RelativeFixedValue y;
    };

    HWND get() const { return sink.get(); }

    // Everything posted so far, in order.
    std::vector<Post> take()
    {
        std::vector<Post> posts;
        sink.take(WM_APP, 0xBFFF, [&posts](const ::GuiWindowSink::Post& posted) {
            Post post{posted.message, posted.wParam, posted.lParam, {}, {}};
            if (posted.message == Backend::PelGuiMessages::MSG_MOVE_WINDOW)
            {
                post.x = *reinterpret_cast<const RelativeFixedValue*>(posted.wParam);
                post.y = *reinterpret_cast<const RelativeFixedValue*>(posted.lParam);
            }
            posts.push_back(post);
        });
        return posts;
    }

  private:
    ::GuiWindowSink sink{&Gui::GuiMessageBlocks::freePayload};
};
}  // namespace FunctionTest
