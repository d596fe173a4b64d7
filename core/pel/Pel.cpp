/*
 * Runs the backend core. It builds the engine, recorder, display log and the oscillator, joystick,
 * input, control, layer and zone managers, and joins each component's message manager, program
 * section and preset folder through join. Host calls arrive as methods that mostly post messages
 * to the engine, display log, recorder or GUI window rather than acting at once. Banks and
 * programs are read from XML into currentBank and currentProgram; each program load resets first
 * and announces after, and saves go through a bank splicer that works through a scratch file.
 * Settings come from the registry in initialize and go back in end.
 */
#include "pel/Pel.h"

#include "backend/layers/LayersVersion2Block.h"
#include "backend/programs/BankSplicer.h"
#include "backend/protocol/LayerGuiMessages.h"
#include "backend/protocol/PelGuiMessages.h"
#include "base/CppLib.h"
#include "base/OnOffToggle.h"
#include "base/PelMidiMessage.h"
#include "base/PelUtils.h"
#include "base/PresetFolder.h"
#include "base/RelativeFixedValue.h"
#include "base/SaveResult.h"
#include "base/SelectType.h"
#include "base/Trace.h"
#include "base/WindowPost.h"
#include "base/WindowsLibFiles.h"
#include "base/XmlDocument.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "gui/root/PelGuiFactory.h"
#include "inputs/controls/ControlsVersion2Block.h"
#include "inputs/keyboard/ComputerInputVersion2Block.h"
#include "midiinput/manager/MidiInputVersion2Block.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <ostream>
#include <sstream>

namespace Backend
{
using MidiEngine::MidiInputPort;
using MidiEngine::MidiOutputPort;
using MidiEngine::PelMidiMessage;

namespace
{
// Registry path prefix that getRegistryKey extends with the product name and VERSION.
const char* const COMPANY_KEY = "Software\\Quenby Software";
// Output names that chooseDefaultMidiOutput tries when no default is stored; either name matches.
const char* const GS_SYNTH = "Microsoft GS Wavetable Synth";
const char* const GS_SW_SYNTH = "Microsoft GS Wavetable SW Synth";
// Inclusive tempo limits, enforced by changeTempo and by readProgram; readProgram puts
// DEFAULT_TEMPO in place of an out-of-range value from a file.
const int MIN_TEMPO = 20;
const int MAX_TEMPO = 250;
const int DEFAULT_TEMPO = 120;
// Tempo source meaning the engine's own clock rather than a MIDI input; getClockSource also falls
// back to it.
const int INTERNAL_CLOCK = -1;
// Highest tempo source a program file may name, which is also the largest value the signed byte
// posted to the engine can hold.
const int LAST_PORT = 127;
// Scratch file name, placed in the app data folder, that each BankSplicer here works through.
const char* const BANK_SCRATCH = "_tmpbank.tmp";

// A port counts for default-output selection only when it is both enabled and present on this
// machine.
bool isUsable(const MidiOutputPort& port)
{
    return port.enabled && port.exists;
}

// The low byte as a signed number, as the engine and the host keep a tempo source.
int lowByte(int value)
{
    // Example: 0x1FF and 255 both give -1, the internal clock, and 0x102 gives 2, so any input
    // lands in -128..127.
    return static_cast<signed char>(value & 0xFF);
}
}  // namespace

// Part of the registry key, so settings are kept apart per version.
const char* const Pel::VERSION = "3.2";

Pel::Pel(const std::string& name, MidiEngine::MidiPlayer& player, bool keepFiles)
    : productName(name)
    , pelMessageManager(*this, master)
    , engine(*this, player)
    , displayLog(this)
    , recorder(*this, keepFiles)
    , oscManager(*this)
    , joystickManager(this)
    , computerInputManager(this)
    , midiInputManager(*this)
    , controlManager(*this)
    , layerManager(*this)
    , zoneManager(*this)
    , zoneMessageManager(getMessageManagerMaster(), zoneManager)
{
    // The core's own message manager joins the master ahead of every component's.
    master.addMessageManager(&pelMessageManager);
    // In the order of a program file; a program that lacks sections resets their components in this order
    // too.
    join({&oscManager.getMessageManager(), "Oscillators",
          [this](const XmlElement& section) { oscManager.readXml(section); },
          [this](std::ostream& out) { oscManager.writeXml(out, 1, {}); },
          [this] { oscManager.handleSetOscillators(Oscillators::OscList(), true); },
          &oscManager.getPresetFolder(), 0, nullptr, nullptr});
    // A zero letter with null kind and factory, as here, means join adds no version-2 import block
    // for this component.
    join({&joystickManager.getMessageManager(), "Joystick",
          [this](const XmlElement& section) { joystickManager.readXml(section); },
          [this](std::ostream& out) { joystickManager.writeXml(out); }, [this] { joystickManager.clear(); },
          &joystickManager.getPresetFolder(), 0, nullptr, nullptr});
    // Computer input, MIDI input, controls and layers each register a version-2 letter, a preset
    // kind and a factory that builds their import block.
    join({&computerInputManager.getMessageManager(), "ComputerInput",
          [this](const XmlElement& section) { computerInputManager.readXml(section); },
          [this](std::ostream& out) { computerInputManager.writeXml(out, 1, {}, false); },
          [this] { computerInputManager.clear(); }, &computerInputManager.getPresetFolder(), 'K',
          Version2Importer::COMPUTER_INPUT_PRESET,
          [this] {
              return std::make_unique<ComputerInput::ComputerInputVersion2Block>(this, computerInputManager);
          }});
    join({&midiInputManager.getMessageManager(), "MidiInput",
          [this](const XmlElement& section) { midiInputManager.readXml(section); },
          [this](std::ostream& out) { midiInputManager.writeXml(out, 1, {}); },
          [this] { midiInputManager.clear(); }, &midiInputManager.getPresetFolder(), 'I',
          Version2Importer::MIDI_INPUT_PRESET,
          [] { return std::make_unique<MidiInput::MidiInputVersion2Block>(); }});
    join({&controlManager.getMessageManager(), "Controls",
          [this](const XmlElement& section) { controlManager.readXml(section); },
          [this](std::ostream& out) { controlManager.writeXml(out, 1, {}); },
          [this] { controlManager.clear(); }, &controlManager.getPresetFolder(), 'C',
          Version2Importer::CONTROL_PRESET,
          [] { return std::make_unique<Controls::ControlsVersion2Block>(); }});
    join({&layerManager.getMessageManager(), "Layers",
          [this](const XmlElement& section) { layerManager.readXml(section); },
          [this](std::ostream& out) { layerManager.writeXml(out, 1, {}); },
          [this] { layerManager.setLayers(Layers::LayerList(), true); }, &layerManager.getPresetFolder(), 'L',
          Version2Importer::LAYER_PRESET, [] { return std::make_unique<Layers::LayersVersion2Block>(); }});
    // Zones pass a null preset folder, so join pushes no folder for them and initialize refreshes
    // none.
    join({&zoneMessageManager, "Zones", [this](const XmlElement& section) { zoneManager.readXml(section); },
          [this](std::ostream& out) { zoneManager.writeXml(out); }, [this] { zoneManager.clear(); }, nullptr,
          0, nullptr, nullptr});
    // The recorder is built after the engine, so the engine learns of it only now; its thread drops what
    // arrives before it runs.
    engine.setRetroRecorder(&recorder.getMessageManager());
    // The engine reports control values to the control manager's messages; the destructor clears
    // this pointer again, along with the recorder's.
    engine.setControlFollower(&controlManager.getMessageManager());
}

// Registers one component in up to four places: the master message thread, the program sections
// that readProgram and writeProgram go through, the preset folders that initialize refreshes (when
// non-null), and the version-2 blocks the importer uses (when the letter is non-zero).
void Pel::join(const Component& component)
{
    master.addMessageManager(component.messages);
    programSections.add(component.section, component.read, component.write, component.reset);
    if (component.presets != nullptr)
        presetFolders.push_back(component.presets);
    if (component.version2Letter != 0)
        version2Blocks.add(component.version2Letter, component.version2PresetKind, component.presets,
                           component.makeVersion2Block);
}

Pel::~Pel()
{
    // The recorder and the controls go before the engine.
    engine.setRetroRecorder(nullptr);
    // Once both pointers are cleared, the engine holds nothing that points into the recorder or
    // the control manager.
    engine.setControlFollower(nullptr);
}

// Zero-fills the whole object's storage before any constructor runs, so a field the constructors
// never set reads as zero; operator delete frees the same global allocation.
void* Pel::operator new(std::size_t size)
{
    void* memory = ::operator new(size);
    std::memset(memory, 0, size);
    return memory;
}

void Pel::operator delete(void* memory) noexcept
{
    ::operator delete(memory);
}

std::string Pel::getRegistryKey() const
{
    // Joins the company key, the product name and VERSION with backslashes; product P gives the
    // company key followed by \P\3.2.
    return std::string(COMPANY_KEY) + "\\" + productName + "\\" + VERSION;
}

// Must run after construction and before endInitialize: the settings loaded here feed the display
// log, recorder, engine and default bank.
void Pel::initialize()
{
    settings.loadFromRegistry(getRegistryKey());

    // The display log's thread does not exist yet, so its flags are set directly.
    displayLog.setLineNumbers(settings.getDisplayNumbers());
    displayLog.setInputEvents(settings.getDisplayMidiInputEvents());
    displayLog.setOutputEvents(settings.getDisplayMidiOutputEvents());
    displayLog.start();
    // The recorder takes its enable flag and buffer size straight from the loaded settings.
    recorder.start(settings.isRetroRecordEnabled(), settings.getRetroRecordBufferSize());

    // Sequence presets and every joined preset folder are rescanned before the engine starts and
    // the default bank loads.
    sequencePresets.refresh();
    for (PresetFolder* folder : presetFolders)
        folder->refresh();

    // The engine opens with the stored default output and the MIDI thru flag.
    engine.initialize(settings.getDefaultMidiOutput(), settings.getMidiThru());

    // Bank folder under the per-user app data directory; when it is missing, the default banks in
    // the program directory are copied there, and the copy's result is ignored.
    const std::string banks = WindowsLib::joinPath(PelUtils::getPelAppDataDir(), "Banks");
    if (!WindowsLib::folderExists(banks))
    {
        // Without the default bank the start goes on with an empty one, as with any bank that is missing.
        (void)WindowsLib::copyFolder(WindowsLib::joinPath(PelUtils::getPelProgDir(), "Default\\Banks"),
                                     banks);
    }
    // A device name would be opened as the device: a serial port keeps the start from ever ending.
    if (CppLib::isBlank(settings.getDefaultBank()) || CppLib::isDeviceName(settings.getDefaultBank()))
    {
        // A blank or device default is replaced by Default Bank.bnk in that folder, and the
        // setting now points there.
        settings.setDefaultBank(WindowsLib::joinPath(banks, "Default Bank.bnk"));
    }
    // Loading the bank also loads the program at the current index and announces it to the engine
    // and GUI.
    loadBank(settings.getDefaultBank());
}

void Pel::endInitialize()
{
    // The ports are open now, so the controls marked for sending at start send again.
    controlManager.sendControls(true);
}

// Stops the engine first, then the recorder and display log threads, and writes the settings back
// under the same key initialize read.
void Pel::end()
{
    engine.end();
    recorder.stop();
    displayLog.stop();
    settings.saveToRegistry(getRegistryKey());
}

void Pel::startMessageThread()
{
    // Starts the thread that serves every message manager added to the master in the constructor.
    master.start();
}

void Pel::stopMessageThread()
{
    master.stop();
}

// Posts to whatever window getGuiWindowHandle returns now. The show and toggle methods below all
// go through here, with a show flag sent as 1 or 0 and a toggle sending 0.
void Pel::postToGui(UINT message, int value)
{
    PelGuiMessages::postValue(getGuiWindowHandle(), message, value);
}

void Pel::setLastWindowPosition(const WindowsLib::Rect& position)
{
    // Only stored in settings; nothing is posted to the window.
    settings.setLastWindowPosition(position);
}

void Pel::setDockToBottomEdge(bool dock)
{
    changeSetting(Setting::DOCK_TO_BOTTOM_EDGE, dock);
}

void Pel::setScreenState(const ScreenState& state)
{
    // The whole state is kept, but only its oscillator flag goes to the engine.
    screenState = state;
    engine.getMessageManager().postSetOscValuesShown(state.osc);
}

// A device name is dropped with no message to the GUI. An empty name is stored and announced, but
// loadBank ignores it, so the current bank stays.
void Pel::setDefaultBank(const std::string& bankFile)
{
    if (CppLib::isDeviceName(bankFile))
    {
        return;
    }
    settings.setDefaultBank(bankFile);
    PelGuiMessages::postDefaultBankChanged(getGuiWindowHandle(), bankFile);
    loadBank(bankFile);
}

void Pel::setMouseSensitivity(int sensitivity)
{
    changeSetting(Setting::MOUSE_SENSITIVITY, sensitivity);
}

// Marks the inputs known, which switches getClockSource from trusting the program's source to
// checking the port. The engine gets the list before followClockSource may post a source change
// that refers to it; the display log and GUI follow.
void Pel::setMidiInputPorts(const std::vector<MidiInputPort>& ports)
{
    midiInputPorts = ports;
    inputPortsKnown = true;
    engine.getMessageManager().postSetMidiInputPorts(midiInputPorts);
    followClockSource();
    displayLog.getMessageManager().postSetMidiInputPorts(midiInputPorts);
    PelGuiMessages::postMidiInputPortsChanged(getGuiWindowHandle(), midiInputPorts);
}

// The default output is settled first, so the engine may get a new default before it gets the new
// list; the recorder is then told to start recording over these outputs.
void Pel::setMidiOutputPorts(const std::vector<MidiOutputPort>& ports)
{
    midiOutputPorts = ports;
    chooseDefaultMidiOutput();
    engine.getMessageManager().postSetMidiOutputPorts(midiOutputPorts);
    displayLog.getMessageManager().postSetMidiOutputPorts(midiOutputPorts);
    recorder.getMessageManager().postStartRecording(midiOutputPorts);
    PelGuiMessages::postMidiOutputPortsChanged(getGuiWindowHandle(), midiOutputPorts);
}

// Out-of-range port numbers are ignored. The clock is checked again because disabling the
// program's tempo source input drops the clock back to the internal one.
void Pel::enableMidiInput(int port, bool enabled)
{
    if (port < 0 || port >= static_cast<int>(midiInputPorts.size()))
    {
        return;
    }
    midiInputPorts[static_cast<size_t>(port)].enabled = enabled;
    settings.setMidiInputEnabled(port, enabled);
    engine.getMessageManager().postEnableMidiInput(port, enabled);
    followClockSource();
    PelGuiMessages::postMidiInputPortsChanged(getGuiWindowHandle(), midiInputPorts);
}

void Pel::enableMidiOutput(int port, bool enabled)
{
    // The enable list is a fixed table indexed by port: numbers outside the known outputs are refused.
    if (port < 0 || port >= static_cast<int>(midiOutputPorts.size()))
    {
        return;
    }
    settings.setMidiOutputEnabled(port, enabled);
    engine.getMessageManager().postEnableMidiOutput(port, enabled);
}

// Events from ports outside the list, or from disabled ports, are dropped before the display log
// or the MIDI input rules see them.
void Pel::processMidiInputEvent(const PelMidiMessage& event)
{
    const int input = event.getInput();
    if (input < 0 || input >= static_cast<int>(midiInputPorts.size()) ||
        !midiInputPorts[static_cast<size_t>(input)].enabled)
    {
        return;
    }
    displayLog.getMessageManager().postMidiInputEvent(event);
    midiInputManager.processMidiInputEvent(event);
}

// Keeps the stored default unless that output is disabled; with no stored default it first looks
// for a GS wavetable synth by name. A missing or disabled choice then falls back to the first
// enabled output, else -1. Example: stored -1 with outputs [A enabled, GS synth disabled] finds
// the synth at 1, rejects it as disabled, and makes A at 0 the default. Only a changed value is
// written back.
void Pel::chooseDefaultMidiOutput()
{
    const int stored = settings.getDefaultMidiOutput();
    const int count = static_cast<int>(midiOutputPorts.size());
    int port = stored;
    if (port < 0)
    {
        for (int i = 0; i < count; ++i)
        {
            const std::string& name = midiOutputPorts[static_cast<size_t>(i)].name;
            if (name == GS_SYNTH || name == GS_SW_SYNTH)
            {
                port = i;
                break;
            }
        }
    }
    if (port >= 0 && port < count && !midiOutputPorts[static_cast<size_t>(port)].enabled)
    {
        port = -1;
    }
    if (port < 0)
    {
        for (int i = 0; i < count; ++i)
        {
            if (midiOutputPorts[static_cast<size_t>(i)].enabled)
            {
                port = i;
                break;
            }
        }
    }
    if (port != stored)
    {
        setDefaultMidiOutput(port);
    }
}

// UP and DOWN search from the current default for the nearest usable output, with no wrap; any
// other kind takes the given index if that output is usable. Nothing changes when no output
// qualifies. Example: with current 2 of 5 outputs, 3 absent and 4 usable, UP picks 4, while DOWN
// tries 1 and then 0.
void Pel::changeDefaultMidiOutput(const SelectType& which)
{
    const int current = settings.getDefaultMidiOutput();
    const int count = static_cast<int>(midiOutputPorts.size());
    int found = -1;
    switch (which.getKind())
    {
    case SelectType::UP:
        // With no default (negative), UP starts at the first output.
        for (int i = (current < 0 ? 0 : current + 1); i < count && found < 0; ++i)
        {
            // A miss stores -1, which keeps the loop going; a hit ends it through the found < 0
            // condition.
            found = isUsable(midiOutputPorts[static_cast<size_t>(i)]) ? i : -1;
        }
        break;
    case SelectType::DOWN:
        // A default beyond the list steps down from the last output rather than reading past the list.
        for (int i = std::min(current, count) - 1; i >= 0 && found < 0; --i)
        {
            found = isUsable(midiOutputPorts[static_cast<size_t>(i)]) ? i : -1;
        }
        break;
    default: {
        const int index = which.getIndex();
        if (index >= 0 && index < count && isUsable(midiOutputPorts[static_cast<size_t>(index)]))
        {
            found = index;
        }
        break;
    }
    }
    if (found >= 0)
    {
        setDefaultMidiOutput(found);
    }
}

// Stores the port, hands it to the engine through useSetting, then tells the GUI.
void Pel::setDefaultMidiOutput(int port)
{
    settings.setDefaultMidiOutput(port);
    useSetting(Setting::DEFAULT_MIDI_OUTPUT, port);
    PelGuiMessages::postSettingChanged(getGuiWindowHandle(), Setting::DEFAULT_MIDI_OUTPUT, port);
}

Version2Importer Pel::makeImporter()
{
    // Builds a fresh importer on each call, over the blocks registered by join.
    return Version2Importer(PelUtils::getPelAppDataDir(), version2Blocks);
}

namespace
{
// Why a conversion of oldFile into target wrote nothing.
int importFailure(const std::string& oldFile, const std::string& target)
{
    if (CppLib::isBlank(target) || CppLib::isDeviceName(target))
    {
        return SaveResult::INVALID_NAME;
    }
    if (CppLib::isBlank(oldFile) || CppLib::isDeviceName(oldFile) || !std::ifstream(oldFile))
    {
        return SaveResult::SOURCE_NOT_READ;
    }
    return SaveResult::NOT_WRITTEN;
}
}  // namespace

// A failed conversion loads nothing, so the current bank and program stay as they were. A converted bank is
// taken as loading its file would take it, from the names and the program the conversion wrote: each program
// of a converted bank carries the keys of the default preset, so the file is many times the old one, and
// reading it back took most of the import's time.
void Pel::importVersion2Bank(const std::string& oldFile, const std::string& newFile, HWND caller)
{
    int result = SaveResult::SAVED;
    Version2Importer::ConvertedBank converted;
    // The conversion is handed the current index. takeBank then runs with onlyProgram set, so the
    // first Program in the returned text becomes the current program at that same index.
    converted.index = currentProgram.index;
    if (makeImporter().importV2Bank(oldFile, newFile, &converted))
    {
        // Both documents are parsed from the text the conversion returned, not read from disk.
        const XmlDocument names(converted.names, false);
        const XmlDocument program(converted.program, false);
        takeBank(newFile, names.getRootElement(), program.getRootElement(), true);
    }
    else
    {
        // The importer reports only success or failure, so the reason is worked out afresh from
        // the file names.
        result = importFailure(oldFile, newFile);
    }
    // The caller window gets a SaveResult code on success and on failure alike.
    WindowsLib::postWindowMessage(caller, Version2Importer::MSG_BANK_IMPORTED, static_cast<WPARAM>(result),
                                  0);
}

void Pel::importVersion2Program(const std::string& oldFile, const std::string& newFile, HWND caller)
{
    int result = SaveResult::SAVED;
    if (makeImporter().importV2ProgramFile(oldFile, newFile))
    {
        loadProgram(newFile);
    }
    else
    {
        result = importFailure(oldFile, newFile);
    }
    WindowsLib::postWindowMessage(caller, Version2Importer::MSG_PROGRAM_IMPORTED, static_cast<WPARAM>(result),
                                  0);
}

void Pel::importVersion2Preset(const std::string& oldFile, const std::string& presetName, HWND caller)
{
    int result = SaveResult::SAVED;
    if (!makeImporter().importV2Preset(oldFile, presetName))
    {
        // The kind is looked up only to explain a failure: an unknown kind is reported first, then
        // an invalid preset name, then the file checks.
        const Version2Blocks::Kind* kind =
            version2Blocks.findByPresetKind(Version2Importer::presetKind(oldFile));
        result = kind == nullptr                                ? SaveResult::UNKNOWN_PRESET_KIND
                 : !PresetFolder::isValidPresetName(presetName) ? SaveResult::INVALID_NAME
                                                                : importFailure(oldFile, presetName);
    }
    WindowsLib::postWindowMessage(caller, Version2Importer::MSG_PRESET_IMPORTED, static_cast<WPARAM>(result),
                                  0);
}

void Pel::saveToCurrentBank(int index, HWND caller)
{
    // A copy, because saveIntoBank ends in loadBank, which replaces currentBank; a reference to
    // its path would change under the call.
    const std::string bankPath = currentBank.path;
    saveIntoBank(bankPath, index, caller);
}

void Pel::saveToBank(const std::string& bankFile, HWND caller)
{
    // Writes the current program into another bank file at the current index, and that bank then
    // becomes current.
    saveIntoBank(bankFile, currentProgram.index, caller);
}

// Splices the current program, as written by writeProgram, into a copy of the current bank saved
// as target at index, then loads target as the current bank. A negative index, or a failed splice
// from a readable bank file in the usual encoding, reports NOT_WRITTEN.
void Pel::saveIntoBank(const std::string& target, int index, HWND window)
{
    int result = SaveResult::NOT_WRITTEN;
    // Reading or writing a device as a bank could block the backend thread for ever.
    if (CppLib::isBlank(target) || CppLib::isDeviceName(target))
    {
        result = SaveResult::INVALID_NAME;
    }
    else if (currentBank.path.empty() || CppLib::isDeviceName(currentBank.path))
    {
        result = SaveResult::SOURCE_NOT_READ;
    }
    else if (index >= 0)
    {
        const BankSplicer splicer(WindowsLib::joinPath(PelUtils::getPelAppDataDir(), BANK_SCRATCH));
        // position is where the program landed, or a negative code; OTHER_ENCODING is the only
        // code told apart here.
        const int position = splicer.saveIntoBank(currentBank.path, target, index,
                                                  [this](std::ostream& out) { writeProgram(out); });
        if (position >= 0)
        {
            // The current program saved past the end of the bank is found where it landed.
            if (index == currentProgram.index)
            {
                currentProgram.index = position;
            }
            // Loading the new bank reloads the program at currentProgram.index, which is now the
            // spliced position when the saved program was the current one.
            loadBank(target);
            result = SaveResult::SAVED;
        }
        else if (position == BankSplicer::OTHER_ENCODING)
        {
            result = SaveResult::OTHER_ENCODING;
        }
        else if (!Bank::isBankFile(currentBank.path))
        {
            // When the splice fails and the current file is not a bank, the source is blamed
            // rather than the target.
            result = SaveResult::SOURCE_NOT_READ;
        }
    }
    WindowsLib::postWindowMessage(window, BankSplicer::MSG_BANK_SAVED, static_cast<WPARAM>(result), 0);
}

// Writes the current program alone to file through the splicer; a blank or device name reports
// INVALID_NAME without touching the disk.
void Pel::saveToProgram(const std::string& file, HWND caller)
{
    int result = SaveResult::INVALID_NAME;
    if (!CppLib::isBlank(file) && !CppLib::isDeviceName(file))
    {
        const BankSplicer splicer(WindowsLib::joinPath(PelUtils::getPelAppDataDir(), BANK_SCRATCH));
        result = splicer.saveToProgram(file, [this](std::ostream& out) { writeProgram(out); })
                     ? SaveResult::SAVED
                     : SaveResult::NOT_WRITTEN;
    }
    WindowsLib::postWindowMessage(caller, BankSplicer::MSG_PROGRAM_SAVED, static_cast<WPARAM>(result), 0);
}

// A device path reports SOURCE_NOT_READ with no change. A count below 1, or equal to the present
// size, reports SAVED without writing.
void Pel::changeBankSize(int programCount, HWND caller)
{
    const int present = static_cast<int>(currentBank.names.size());
    bool written = !CppLib::isDeviceName(currentBank.path);
    int result = written ? SaveResult::SAVED : SaveResult::SOURCE_NOT_READ;
    if (written && programCount >= 1 && programCount != present)
    {
        // Shrinking below the current program first moves to the new last one. Example: with 10
        // programs, current 8 and a new size of 5, index 4 is loaded before the bank is cut.
        if (currentProgram.index >= programCount)
        {
            loadProgramByIndex(programCount - 1);
        }
        const BankSplicer splicer(WindowsLib::joinPath(PelUtils::getPelAppDataDir(), BANK_SCRATCH));
        // A copy, since loadProgramByIndex and loadBank both touch currentBank.
        const std::string bankPath = currentBank.path;
        written = splicer.changeBankSize(bankPath, programCount);
        if (!written)
        {
            result = Bank::isBankFile(bankPath) ? SaveResult::NOT_WRITTEN : SaveResult::SOURCE_NOT_READ;
        }
        // The bank is reloaded even after a failed write, so the names and program shown match the
        // file on disk.
        loadBank(bankPath);
    }
    WindowsLib::postWindowMessage(caller, BankSplicer::MSG_BANK_SIZE_CHANGED, static_cast<WPARAM>(result), 0);
}

void Pel::setAlwaysOnTop(bool onTop)
{
    // Like the other setters here that call changeSetting, this only routes the value through it,
    // which stores it, reads it back, tells the GUI and applies it.
    changeSetting(Setting::ALWAYS_ON_TOP, onTop);
}

void Pel::setUseSkinBorder(bool useBorder)
{
    changeSetting(Setting::USE_SKIN_BORDER, useBorder);
}

void Pel::setDisplayHeight(int height)
{
    changeSetting(Setting::DISPLAY_HEIGHT, height);
}

void Pel::setDisplayNumbers(bool on)
{
    changeSetting(Setting::DISPLAY_NUMBERS, on);
}

void Pel::setLargeDisplayFont(bool on)
{
    changeSetting(Setting::LARGE_DISPLAY_FONT, on);
}

void Pel::setDisplayMidiInputEvents(bool on)
{
    changeSetting(Setting::DISPLAY_MIDI_INPUT_EVENTS, on);
}

void Pel::setDisplayMidiOutputEvents(bool on)
{
    changeSetting(Setting::DISPLAY_MIDI_OUTPUT_EVENTS, on);
}

void Pel::setRetroRecordBufferSize(int bytes)
{
    changeSetting(Setting::RETRO_RECORD_BUFFER_SIZE, bytes);
}

void Pel::enableRetroRecord(bool enabled)
{
    changeSetting(Setting::RETRO_RECORD_ENABLED, enabled);
}

void Pel::setTamselVelocity(int velocity)
{
    changeSetting(Setting::TAMSEL_VELOCITY, velocity);
}

void Pel::setTamselChannel(int channel)
{
    changeSetting(Setting::TAMSEL_CHANNEL, channel);
}

void Pel::setTamselStackNotes(bool stackNotes)
{
    changeSetting(Setting::TAMSEL_STACK_NOTES, stackNotes);
}

void Pel::setClickZoneChannelTranspose(bool on)
{
    changeSetting(Setting::CLICK_ZONE_CHANNEL_TRANSPOSE, on);
}

// Only known settings of the FLAG or NUMBER kind are changed; any other index or kind is ignored.
// The GUI and useSetting get the value read back from settings, not the value passed in.
void Pel::changeSetting(Setting setting, int value)
{
    if (!isSetting(static_cast<int>(setting)))
        return;
    const SettingRow::Kind kind = rowOf(setting).kind;
    if (kind != SettingRow::FLAG && kind != SettingRow::NUMBER)
        return;
    settings.setValue(setting, value);
    // A flag goes on as 0 or 1.
    const int stored = settings.getValue(setting);
    PelGuiMessages::postSettingChanged(getGuiWindowHandle(), setting, stored);
    useSetting(setting, stored);
}

// Settings listed here are pushed to the thread that uses them; every other setting, such as the
// window and Tamsel ones, is only stored and shown.
void Pel::useSetting(Setting setting, int value)
{
    Display::DisplayMessageManager& display = displayLog.getMessageManager();
    switch (setting)
    {
    case Setting::DISPLAY_NUMBERS:
        display.postMessage(Display::DisplayMessageManager::MSG_SET_DISPLAY_NUMBERS, value, 0);
        break;
    case Setting::DISPLAY_MIDI_INPUT_EVENTS:
        display.postMessage(Display::DisplayMessageManager::MSG_SET_DISPLAY_MIDI_INPUT_EVENTS, value, 0);
        break;
    case Setting::DISPLAY_MIDI_OUTPUT_EVENTS:
        display.postMessage(Display::DisplayMessageManager::MSG_SET_DISPLAY_MIDI_OUTPUT_EVENTS, value, 0);
        break;
    case Setting::RETRO_RECORD_BUFFER_SIZE:
        recorder.getMessageManager().postSetBufferSize(value);
        break;
    case Setting::RETRO_RECORD_ENABLED:
        // Values arrive as ints, so any non-zero value means on.
        recorder.getMessageManager().postEnable(value != 0);
        break;
    case Setting::MIDI_THRU:
        engine.getMessageManager().postSetMidiThru(value != 0);
        break;
    case Setting::DEFAULT_MIDI_OUTPUT:
        engine.getMessageManager().postSetDefaultMidiOutput(value);
        break;
    default:
        break;
    }
}

void Pel::postPlayMidi(const PelMidiMessage& message)
{
    // The backend thread posts to its own queue: waiting there for room would wait for itself. A message the
    // queue refuses (counted as a dropped try-post) goes to the engine at once instead.
    if (!master.tryPostMidiMessage(message, PelMessageManager::MSG_PLAY_MIDI_VIA_PARAM,
                                   PelMessageManager::MSG_PLAY_MIDI_VIA_ALLOC))
        playMidi(message);
}

void Pel::showSystemPanel(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_SYSTEM_PANEL, show);
}

void Pel::toggleSystemPanel()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_SYSTEM_PANEL, 0);
}

void Pel::showDisplay(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_DISPLAY, show);
}

void Pel::toggleDisplay()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_DISPLAY, 0);
}

void Pel::showHelp(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_HELP, show);
}

void Pel::toggleHelp()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_HELP, 0);
}

void Pel::showOutput(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_OUTPUT, show);
}

void Pel::toggleOutput()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_OUTPUT, 0);
}

void Pel::showCc(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_CC, show);
}

void Pel::toggleCc()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_CC, 0);
}

void Pel::showLayer(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_LAYER, show);
}

void Pel::toggleLayer()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_LAYER, 0);
}

void Pel::showZone(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_ZONE, show);
}

void Pel::toggleZone()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_ZONE, 0);
}

void Pel::showOsc(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_OSC, show);
}

void Pel::toggleOsc()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_OSC, 0);
}

void Pel::showJoystick(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_JOYSTICK, show);
}

void Pel::toggleJoystick()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_JOYSTICK, 0);
}

void Pel::showComputerInput(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_COMPUTER_INPUT, show);
}

void Pel::toggleComputerInput()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_COMPUTER_INPUT, 0);
}

void Pel::showMidiInput(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_MIDI_INPUT, show);
}

void Pel::toggleMidiInput()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_MIDI_INPUT, 0);
}

void Pel::showControl(bool show)
{
    postToGui(PelGuiMessages::MSG_SHOW_CONTROL, show);
}

void Pel::toggleControl()
{
    postToGui(PelGuiMessages::MSG_TOGGLE_CONTROL, 0);
}

void Pel::showSaveDialog()
{
    postToGui(PelGuiMessages::MSG_SHOW_SAVE_DIALOG, 0);
}

void Pel::showProgramMenu()
{
    postToGui(PelGuiMessages::MSG_SHOW_PROGRAM_MENU, 0);
}

void Pel::showDefaultMidiOutputMenu()
{
    postToGui(PelGuiMessages::MSG_SHOW_DEFAULT_MIDI_OUTPUT_MENU, 0);
}

void Pel::moveWindow(const RelativeFixedValue& x, const RelativeFixedValue& y)
{
    PelGuiMessages::postMoveWindow(getGuiWindowHandle(), x, y);
}

void Pel::editSelectLayer(const SelectType& which)
{
    Layers::LayerGuiMessages::postEditSelectLayer(getGuiWindowHandle(), which);
}

void Pel::playMidi(const PelMidiMessage& message)
{
    // Posts straight to the engine's queue, unlike postPlayMidi, which goes through the backend's
    // own queue first.
    getMidiEngineMessageManager().postPlayMidi(message);
}

void Pel::keyDown(const Key& key, bool repeat)
{
    // Key events are handed to the computer input manager's thread rather than handled on the
    // caller's.
    computerInputManager.getMessageManager().postKeyDown(key, repeat);
}

void Pel::keyUp(const Key& key)
{
    computerInputManager.getMessageManager().postKeyUp(key);
}

void Pel::loadComputerInputPreset(const std::string& name)
{
    // These load calls are what the preset translations reach through the core; each forwards to
    // one manager's loadPreset.
    computerInputManager.loadPreset(name);
}

void Pel::loadMidiInputPreset(const std::string& name)
{
    midiInputManager.loadPreset(name);
}

void Pel::loadControlPreset(const std::string& name)
{
    controlManager.loadPreset(name);
}

void Pel::loadJoystickInputPreset(const std::string& name)
{
    joystickManager.loadPreset(name);
}

void Pel::selectControl(const SelectControlType& which)
{
    controlManager.selectControl(which);
}

void Pel::changeControl(const SelectControlType& which, const RelativeFixedValue& value)
{
    controlManager.changeControl(which, value);
}

void Pel::sendControlData(const SelectControlType& which)
{
    controlManager.sendControlData(which);
}

Gui::PelGuiIF* Pel::createPelGui(bool vstPlugin)
{
    // The GUI gets the port lists as they stand now; later changes reach it through the posted
    // port messages.
    return Gui::PelGuiFactory::createPelGui(*this, pelMessageManager, settings, getMidiInputPorts(),
                                            getMidiOutputPorts(), sequencePresets, vstPlugin);
}

void Pel::appendDisplayText(const std::string& text)
{
    displayLog.getMessageManager().postAppendText(text);
}

void Pel::addSequencePreset(const std::string& name, const std::string& sequenceText)
{
    const int result = sequencePresets.savePreset(name, sequenceText);
    // The GUI lists the preset only from this answer.
    PelGuiMessages::postSequencePresetSaved(getGuiWindowHandle(), result, name);
}

void Pel::selectZone(const SelectType& which)
{
    zoneManager.selectZone(which);
}

void Pel::changeZoneTranspose(const SelectType& which, const RelativeFixedValue& value)
{
    zoneManager.changeZoneTranspose(which, value);
}

void Pel::dataSelectLayer(const SelectType& which)
{
    // Layer and zone changes pass straight through to their managers.
    layerManager.dataSelect(which);
}

void Pel::changeLayerTranspose(const SelectType& which, const RelativeFixedValue& value)
{
    layerManager.changeTranspose(which, value);
}

void Pel::changeLayerVelocity(const SelectType& which, const RelativeFixedValue& value)
{
    layerManager.changeVelocity(which, value);
}

void Pel::changeLayerMute(const SelectType& which, const OnOffToggle& value)
{
    layerManager.changeMute(which, value);
}

void Pel::changeLayerMono(const SelectType& which, const OnOffToggle& value)
{
    layerManager.changeMono(which, value);
}

void Pel::changeLayerSolo(const SelectType& which, const OnOffToggle& value)
{
    layerManager.changeSolo(which, value);
}

void Pel::changeLayerNoteToggle(const SelectType& which, const NoteToggle& value)
{
    layerManager.changeNoteToggle(which, value);
}

// UP and DOWN step from the current index without wrapping, and any other kind takes its index; a
// target outside the bank is ignored. Example: UP at index 3 of a 4-program bank gives 4, so
// nothing loads.
void Pel::changeProgram(const SelectType& which)
{
    int target = which.getIndex();
    if (which.getKind() == SelectType::UP)
    {
        target = currentProgram.index + 1;
    }
    else if (which.getKind() == SelectType::DOWN)
    {
        target = currentProgram.index - 1;
    }
    if (target >= 0 && target < static_cast<int>(currentBank.names.size()))
    {
        loadProgramByIndex(target);
    }
}

// Only the in-memory program and the GUI change; the name reaches a file when the program is next
// saved through writeProgram.
void Pel::changeProgramName(const std::string& name)
{
    currentProgram.name = name;
    PelGuiMessages::postProgramNameChanged(getGuiWindowHandle(), currentProgram);
}

void Pel::changeTempo(const RelativeFixedValue& tempo, bool notifyGui)
{
    // In 64 bits: a relative value near the int limits must not wrap into the range.
    const int64_t value =
        tempo.isRelative() ? int64_t{currentProgram.tempo} + tempo.getValue() : tempo.getValue();
    // Example: at 120, relative +10 gives 130, which is applied, while relative +200 gives 320 and
    // leaves the tempo as it was.
    if (value < MIN_TEMPO || value > MAX_TEMPO)
    {
        return;
    }
    currentProgram.tempo = static_cast<int>(value);
    // The engine always hears the new tempo, and the GUI only when notifyGui is set.
    engine.getMessageManager().postSetTempo(currentProgram.tempo);
    if (notifyGui)
    {
        PelGuiMessages::postProgramChanged(getGuiWindowHandle(), currentProgram);
    }
}

// The value is first reduced to a signed byte, and must then be -1 or a listed input; with an
// empty input list only -1 passes. Unlike followClockSource, this posts the effective source even
// when it is unchanged.
void Pel::setTempoSource(int source, bool notifyGui)
{
    const int value = lowByte(source);
    if (value < INTERNAL_CLOCK || value >= static_cast<int>(midiInputPorts.size()))
    {
        return;
    }
    currentProgram.tempoSource = value;
    clockSource = getClockSource();
    engine.getMessageManager().postSetTempoSource(static_cast<char>(clockSource));
    if (notifyGui)
    {
        PelGuiMessages::postProgramChanged(getGuiWindowHandle(), currentProgram);
    }
}

// Example once the inputs are known: source 1 with input 1 present, enabled and opened gives 1. If
// that input is disabled, absent or failed to open, the result is -1, as it is for source 5 with
// two inputs.
int Pel::getClockSource() const
{
    const int source = currentProgram.tempoSource;
    // Until the host has told its inputs, the program's own source: the host opens its clock with that, and a
    // fallback told now would reach the clock after it opened, dropping the input's first clock bytes.
    if (!inputPortsKnown)
    {
        return source;
    }
    if (source < 0 || source >= static_cast<int>(midiInputPorts.size()))
    {
        return INTERNAL_CLOCK;
    }
    // Only an open input delivers clock bytes; without them the clock would stand still.
    const MidiInputPort& port = midiInputPorts[static_cast<size_t>(source)];
    return port.exists && port.enabled && port.openFailed == 0 ? source : INTERNAL_CLOCK;
}

// Posts only when the effective source changed, so port updates that leave it alone send nothing
// to the engine.
void Pel::followClockSource()
{
    const int source = getClockSource();
    if (source != clockSource)
    {
        clockSource = source;
        engine.getMessageManager().postSetTempoSource(static_cast<char>(clockSource));
    }
}

// ON sets the flag and TOGGLE flips the stored one; any other mode clears it. Example: stored on
// with TOGGLE gives off, which is stored, sent to the engine and shown.
void Pel::changeMidiThru(const OnOffToggle& value, bool notifyGui)
{
    const bool on = value.getMode() == OnOffToggle::ON ||
                    (value.getMode() == OnOffToggle::TOGGLE && !settings.getMidiThru());
    settings.setMidiThru(on);
    useSetting(Setting::MIDI_THRU, on);
    if (notifyGui)
        PelGuiMessages::postSettingChanged(getGuiWindowHandle(), Setting::MIDI_THRU, on);
}

// Stored and shown only; unlike MIDI thru, no thread is told.
void Pel::changeGlobalKeyboard(const OnOffToggle& value, bool notifyGui)
{
    const bool on = value.getMode() == OnOffToggle::ON ||
                    (value.getMode() == OnOffToggle::TOGGLE && !settings.getGlobalKeyboard());
    settings.setGlobalKeyboard(on);
    if (notifyGui)
        PelGuiMessages::postSettingChanged(getGuiWindowHandle(), Setting::GLOBAL_KEYBOARD, on);
}

void Pel::resetPel()
{
    // A hard reset, where program loads use the plain reset in resetForProgram; the GUI gets the
    // same reset message in both cases.
    engine.sendHardReset();
    postToGui(PelGuiMessages::MSG_RESET_PEL, 0);
}

void Pel::loadBank(const std::string& file)
{
    // An empty path leaves the current bank and program as they are.
    if (file.empty())
    {
        return;
    }
    // Read once for the names and the program: a large bank took twice as long.
    const XmlDocument document(file, true);
    const XmlElement root = document.getRootElement();
    takeBank(file, root, root, false);
}

// names and programs are the same element when called from loadBank, or separate documents for an
// import. The bank is replaced and announced before its program loads at the unchanged current
// index; onlyProgram takes the first Program found instead of counting up to that index.
void Pel::takeBank(const std::string& file, const XmlElement& names, const XmlElement& programs,
                   bool onlyProgram)
{
    Bank bank;
    bank.path = file;
    bank.readProgramNames(names);
    currentBank = bank;
    PelGuiMessages::postBankChanged(getGuiWindowHandle(), currentBank);
    loadProgramFromRoot(programs, onlyProgram, currentProgram.index);
}

void Pel::loadProgram(const std::string& file)
{
    loadProgramFile(file, currentProgram.index);
}

void Pel::loadProgramByIndex(int index)
{
    loadProgramFile(currentBank.path, index);
}

// Resets the engine and the GUI and starts from a default Program that carries the index, so a
// load that finds no program still ends with defaults.
void Pel::resetForProgram(int index)
{
    engine.sendReset();
    postToGui(PelGuiMessages::MSG_RESET_PEL, 0);
    currentProgram = Program();
    currentProgram.index = index;
}

void Pel::announceProgram()
{
    // Every load path ends here, so the engine and the GUI always receive the tempo, the effective
    // source and the program that were just set.
    engine.getMessageManager().postSetTempo(currentProgram.tempo);
    clockSource = getClockSource();
    engine.getMessageManager().postSetTempoSource(static_cast<char>(clockSource));
    PelGuiMessages::postProgramChanged(getGuiWindowHandle(), currentProgram);
}

void Pel::loadProgramFile(const std::string& path, int index)
{
    // An empty path, as for a current bank that has none, gives a default program at index.
    if (path.empty())
    {
        resetForProgram(index);
        announceProgram();
        return;
    }
    // The suffix is compared exactly: a.prg is read as a program file, while a.PRG is read as a
    // bank.
    const bool programFile = path.size() >= 4 && path.compare(path.size() - 4, 4, ".prg") == 0;
    const XmlDocument document(path, true);
    loadProgramFromRoot(document.getRootElement(), programFile, index);
}

// Only Program children are counted; other tags are skipped. Example: with children [Info,
// Program, Program] and index 1, the second Program is read. With index 5 nothing matches and the
// default program stays.
void Pel::loadProgramFromRoot(const XmlElement& root, bool programFile, int index)
{
    resetForProgram(index);
    int count = 0;
    for (XmlElement child = root.begin(); child != root.end(); child.next())
    {
        if (child.getTagName() != "Program")
        {
            continue;
        }
        // A program file takes its first Program, whatever the index.
        if (programFile || count == index)
        {
            currentProgram = readProgram(child, index);
            break;
        }
        ++count;
    }
    announceProgram();
}

// Takes text shaped like the output of getProgramAsString: the root's first child must be a
// Program, else the default program stays.
void Pel::loadProgramFromString(const std::string& xmlText, int index)
{
    resetForProgram(index);
    if (!CppLib::isBlank(xmlText))
    {
        const XmlDocument document(xmlText, false);
        const XmlElement root = document.getRootElement();
        const XmlElement first = root.begin();
        if (first != root.end() && first.getTagName() == "Program")
        {
            currentProgram = readProgram(first, index);
        }
    }
    announceProgram();
}

// Missing attributes give the default tempo and the internal clock. Example: tempo 300 becomes
// 120, a tempoSource of 200 becomes -1, and a source of 5 on a machine with two inputs is kept.
Program Pel::readProgram(const XmlElement& element, int index)
{
    Program program;
    program.index = index;
    program.name = element.getAttribute("name");
    program.tempo = element.getIntAttribute("tempo", DEFAULT_TEMPO);
    program.tempoSource = element.getIntAttribute("tempoSource", INTERNAL_CLOCK);
    // The same tempo limits as changeTempo, so that no file gives the clock a value it refuses. A tempo
    // source is kept while it is a port number, even one this machine lacks: the file keeps what the user
    // chose, and the clock follows that input once it exists.
    if (program.tempo < MIN_TEMPO || program.tempo > MAX_TEMPO)
    {
        program.tempo = DEFAULT_TEMPO;
    }
    if (program.tempoSource < INTERNAL_CLOCK || program.tempoSource > LAST_PORT)
    {
        program.tempoSource = INTERNAL_CLOCK;
    }
    // Each joined component reads its own section from this Program element.
    programSections.read(element);
    return program;
}

// Writes the three attributes readProgram reads, then each joined section in join order, between
// Program tags.
void Pel::writeProgram(std::ostream& out)
{
    out << xmlTagStart("Program") << xmlStringAttribute("name", currentProgram.name)
        << xmlIntAttribute("tempo", currentProgram.tempo)
        << xmlIntAttribute("tempoSource", currentProgram.tempoSource) << xmlTagClose() << std::endl;
    programSections.write(out);
    out << xmlEndTag("Program") << std::endl;
}

// Wraps the program in a PelProgramFile root, which gives loadProgramFromString the Program as
// first child that it expects.
std::string Pel::getProgramAsString()
{
    std::ostringstream out;
    out << xmlDeclaration() << std::endl << std::endl << "<PelProgramFile>" << std::endl;
    writeProgram(out);
    out << "</PelProgramFile>" << std::endl;
    return out.str();
}
}  // namespace Backend
