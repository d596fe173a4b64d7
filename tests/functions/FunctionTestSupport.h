/*
 * Test helpers for the function model. An X-macro lists every function kind with its settings
 * type, and that one list produces both the recorder's visit overrides and the round-trip test's
 * list of type names. The helpers cover a configuration that writes its entries inside a Button
 * element, a function that counts its runs in a counter it shares with its clones, and XML helpers
 * that parse text into a function and write one back as a trimmed string. A recorder copies out
 * the messages posted to a message-only window, reading the move-window values before the sink
 * frees their payloads.
 */
#pragma once

#include "backend/protocol/PelGuiMessages.h"
#include "base/RelativeFixedValue.h"
#include "base/Win32.h"
#include "base/XmlDocument.h"
#include "base/XmlElement.h"
#include "fakes/GuiWindowSink.h"
#include "functions/factory/FunctionEnumerator.h"
#include "functions/factory/FunctionFactory.h"
#include "functions/midi/MidiFunctions.h"
#include "functions/model/FunctionSettingsTypeVisitor.h"
#include "functions/model/FunctionVisitor.h"
#include "functions/model/NoFunction.h"
#include "functions/panels/ActionFunctions.h"
#include "functions/panels/MoveWindowFunction.h"
#include "functions/panels/OnOffToggleFunctions.h"
#include "functions/selection/SelectControlFunctions.h"
#include "functions/selection/SelectFunctions.h"
#include "functions/switches/ChangeBooleanFunctions.h"
#include "functions/switches/ChangeLayerNoteToggle.h"
#include "functions/switches/LoadPresetFunctions.h"
#include "gui/framework/GuiMessageBlocks.h"
#include "inputs/buttons/ButtonConfiguration.h"
#include "inputs/controls/ControlGuiMessages.h"

#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

// Every kind with its settings type, in the order of the kinds table (MidiEndOfSysEx last).
#define PEL_FUNCTION_KINDS(X)                                                                                \
    X(NoFunction, NoFunctionSettingsType)                                                                    \
    X(MidiNoteOn, MidiSettingsType)                                                                          \
    X(MidiNoteOff, MidiSettingsType)                                                                         \
    X(MidiKeyPressure, MidiSettingsType)                                                                     \
    X(MidiControllerChange, MidiSettingsType)                                                                \
    X(MidiProgramChange, MidiSettingsType)                                                                   \
    X(MidiChannelPressure, MidiSettingsType)                                                                 \
    X(MidiPitchBend, MidiSettingsType)                                                                       \
    X(MidiSongPosition, MidiSettingsType)                                                                    \
    X(MidiSongSelect, MidiSettingsType)                                                                      \
    X(MidiBusSelect, MidiSettingsType)                                                                       \
    X(MidiTuneRequest, MidiSettingsType)                                                                     \
    X(MidiTimingTick, MidiSettingsType)                                                                      \
    X(MidiStartSong, MidiSettingsType)                                                                       \
    X(MidiContinueSong, MidiSettingsType)                                                                    \
    X(MidiStopSong, MidiSettingsType)                                                                        \
    X(MidiActiveSensing, MidiSettingsType)                                                                   \
    X(MidiSystemReset, MidiSettingsType)                                                                     \
    X(ShowSystem, OnOffToggleSettingsType)                                                                   \
    X(ShowHelp, OnOffToggleSettingsType)                                                                     \
    X(ShowDisplay, OnOffToggleSettingsType)                                                                  \
    X(ShowOscillator, OnOffToggleSettingsType)                                                               \
    X(ShowJoystick, OnOffToggleSettingsType)                                                                 \
    X(ShowMidiInput, OnOffToggleSettingsType)                                                                \
    X(ShowComputerInput, OnOffToggleSettingsType)                                                            \
    X(ShowControl, OnOffToggleSettingsType)                                                                  \
    X(ShowOutput, OnOffToggleSettingsType)                                                                   \
    X(ShowCc, OnOffToggleSettingsType)                                                                       \
    X(ShowZone, OnOffToggleSettingsType)                                                                     \
    X(ShowLayer, OnOffToggleSettingsType)                                                                    \
    X(ShowSaveDialog, ActionSettingsType)                                                                    \
    X(MoveWindowFunction, MoveWindowSettingsType)                                                            \
    X(LoadOscillatorPreset, LoadPresetSettingsType)                                                          \
    X(LoadJoystickInputPreset, LoadPresetSettingsType)                                                       \
    X(LoadMidiInputPreset, LoadPresetSettingsType)                                                           \
    X(LoadComputerInputPreset, LoadPresetSettingsType)                                                       \
    X(LoadControlPreset, LoadPresetSettingsType)                                                             \
    X(LoadLayerPreset, LoadPresetSettingsType)                                                               \
    X(ChangeProgram, SelectSettingsType)                                                                     \
    X(ShowProgramMenu, ActionSettingsType)                                                                   \
    X(ChangeDefaultMidiOutput, SelectSettingsType)                                                           \
    X(ShowDefaultMidiOutputMenu, ActionSettingsType)                                                         \
    X(ChangeMidiThru, OnOffToggleSettingsType)                                                               \
    X(ChangeGlobalKeyboard, OnOffToggleSettingsType)                                                         \
    X(ChangeTempo, SelectSettingsType)                                                                       \
    X(ResetPel, ActionSettingsType)                                                                          \
    X(DataSelectOsc, SelectSettingsType)                                                                     \
    X(ChangeOscPlaying, ChangeBooleanSettingsType)                                                           \
    X(ChangeOscSpeed, SelectSettingsType)                                                                    \
    X(SelectControl, SelectControlSettingsType)                                                              \
    X(SetWidgetFocus, SelectControlSettingsType)                                                             \
    X(ChangeControl, SelectControlSettingsType)                                                              \
    X(SendControlData, SelectControlSettingsType)                                                            \
    X(SelectZone, SelectSettingsType)                                                                        \
    X(ChangeZoneTranspose, SelectSettingsType)                                                               \
    X(DataSelectLayer, SelectSettingsType)                                                                   \
    X(EditSelectLayer, SelectSettingsType)                                                                   \
    X(ChangeLayerTranspose, SelectSettingsType)                                                              \
    X(ChangeLayerVelocity, SelectSettingsType)                                                               \
    X(ChangeLayerMute, ChangeBooleanSettingsType)                                                            \
    X(ChangeLayerMono, ChangeBooleanSettingsType)                                                            \
    X(ChangeLayerSolo, ChangeBooleanSettingsType)                                                            \
    X(ChangeLayerNoteToggle, ChangeNoteToggleSettingsType)                                                   \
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
    // Name of the last kind or settings type visited, taken from the macro argument as written; it
    // stays empty until the first visit, and each later visit overwrites it.
    std::string visited;
    // Address of the object the last visit received, so a test can check that dispatch reached the
    // very object it started from, not just the right type.
    const void* visitedObject = nullptr;

// Makes one override per kind; #Kind turns the class name into the recorded text, so X(MidiNoteOn,
// MidiSettingsType) gives visit(MidiNoteOn&) recording "MidiNoteOn". The settings argument is
// ignored here, and because of override the build fails if a listed kind has no visit in one of
// the bases.
#define PEL_RECORD_KIND(Kind, Settings)                                                                      \
    void visit(Kind& function) override                                                                      \
    {                                                                                                        \
        record(#Kind, &function);                                                                            \
    }
    // Expands to all 64 entries of the kinds list, so adding a kind to the list adds its override
    // here.
    PEL_FUNCTION_KINDS(PEL_RECORD_KIND)
#undef PEL_RECORD_KIND

#define PEL_RECORD_SETTINGS(Settings)                                                                        \
    void visit(Settings& settings) override                                                                  \
    {                                                                                                        \
        record(#Settings, &settings);                                                                        \
    }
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
    // Shared by every overload, so the name and the address always change together.
    void record(const char* name, const void* object)
    {
        // Copies the stringized name into the string, so the text stays valid after the visit
        // returns.
        visited = name;
        // Stored as const void*, so one field can hold the address of either a function or a
        // settings object.
        visitedObject = object;
    }
};

// A configuration as the key and button configurations write it: one element around the entries.
class TestConfiguration final : public Backend::ButtonConfiguration
{
  public:
    // Copying is declared defaulted alongside the writeXml override, so a test can copy a
    // configuration member by member.
    TestConfiguration() = default;
    TestConfiguration(const TestConfiguration&) = default;
    TestConfiguration& operator=(const TestConfiguration&) = default;

    // Writes the opening tag at the given indent and the entries one level deeper: indent 0 gives
    // "<Button>", then the entries at one tab, then "</Button>". The file test counts
    // /Button/Function elements, and that count depends on this root name.
    void writeXml(std::ostream& out, int indent) const override
    {
        // A run of indent tab characters; indent 0 gives an empty prefix.
        const std::string tabs(static_cast<size_t>(indent), '\t');
        // std::endl also flushes, so each line has reached the stream before the entries are
        // written.
        out << tabs << "<Button>" << std::endl;
        writeEntries(out, indent + 1);
        out << tabs << "</Button>" << std::endl;
    }
};

// Counts its runs in a shared counter and then does what the test says (replace its configuration, say).
class CountingFunction final : public Function
{
  public:
    // The counter is shared, so the test keeps its own handle after the function is moved into a
    // configuration; clones copy the shared_ptr and count into the same int. onRun defaults to
    // empty, which means only count.
    CountingFunction(std::shared_ptr<int> runCounter, std::function<void()> onRun = {})
        : counter(std::move(runCounter))
        , action(std::move(onRun))
    {
    }

    // Equality is identity, so a clone is never equal to its source even though both share one
    // counter and action.
    bool equals(const Function& other) const override { return &other == this; }
    // The copy constructor copies the counter pointer and the action, so runs of the clone show up
    // in the test's counter.
    std::unique_ptr<Function> clone() const override { return std::make_unique<CountingFunction>(*this); }
    // The count rises before the action runs, so an action that reads the counter already sees
    // this run.
    void execute() const override
    {
        ++*counter;
        // An empty std::function throws bad_function_call when called, so a function made without
        // an action only counts.
        if (action)
        {
            action();
        }
    }
    const std::string& getTypeName() const override
    {
        // A function-local static, so the returned reference stays valid after the call.
        static const std::string name("Counting");
        return name;
    }
    // Does nothing, so a visitor passed here keeps whatever it recorded before.
    void accept(FunctionVisitor&) override {}
    // Writes nothing, so a configuration holding this function writes no text for it.
    void writeXml(std::ostream&, int) const override {}

  private:
    std::shared_ptr<int> counter;
    std::function<void()> action;
};

// One parsed XML text whose root element a test reads.
class XmlText
{
  public:
    // The text itself is passed with false; the file round-trip test passes a file path with true
    // instead.
    explicit XmlText(const std::string& text)
        : document(text, false)
    {
    }
    // Returned by value; the document it belongs to lives as long as this object.
    XmlElement root() const { return document.getRootElement(); }

  private:
    // Held as a member so the parsed document outlives each call to root().
    XmlDocument document;
};

// The XmlText is local, so its root element is only used while createFromXml runs. The result is
// null when the element gives no function, as the cases table shows for "<Unknown/>" or
// "<midinoteon/>".
inline std::unique_ptr<Function> fromXml(const std::string& text, Backend::PelIF* pel)
{
    const XmlText xml(text);
    return FunctionFactory::createFromXml(xml.root(), pel);
}

// Creates by type name with no element to read, so the result holds the factory's defaults for
// that name.
inline std::unique_ptr<Function> byName(const std::string& typeName, Backend::PelIF* pel)
{
    return FunctionFactory::createByTypeName(typeName, pel);
}

// The element a function writes at indent 0, without its line end.
inline std::string xmlOf(const Function& function)
{
    // The function writes into a string stream at indent 0, so the text has no leading tabs.
    std::ostringstream out;
    function.writeXml(out, 0);
    std::string text = out.str();
    // Strips every trailing CR and LF, so "<ResetPel/>\r\n" becomes "<ResetPel/>" and compares
    // directly with the expected strings; an empty text stays empty.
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
    // One posted message, with the move-window values copied out alongside the raw parameters.
    struct Post
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        // Filled only for MSG_MOVE_WINDOW; for every other message x and y keep their default
        // values.
        RelativeFixedValue x;
        RelativeFixedValue y;
    };

    // The window handle a test gives the core as its GUI window.
    HWND get() const { return sink.get(); }

    // Everything posted so far, in order.
    std::vector<Post> take()
    {
        // Collects the posts in the order the sink hands them over, converting each one as it
        // comes.
        std::vector<Post> posts;
        // Takes messages from WM_APP through 0xBFFF, the whole application message range of
        // Windows.
        sink.take(WM_APP, 0xBFFF, [&posts](const ::GuiWindowSink::Post& posted) {
            Post post{posted.message, posted.wParam, posted.lParam, {}, {}};
            // Only the move-window message carries pointers in its parameters; other messages are
            // kept as raw values.
            if (posted.message == Backend::PelGuiMessages::MSG_MOVE_WINDOW)
            {
                // wParam and lParam point at RelativeFixedValue payloads. The values are copied
                // here because the sink frees those payloads with GuiMessageBlocks::freePayload,
                // after which the pointers in post.wParam and post.lParam must not be read.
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
