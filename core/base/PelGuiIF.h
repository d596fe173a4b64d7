#pragma once

#include "base/Win32.h"

#include <string>
#include <vector>

class RelativeFixedValue;

namespace WindowsLib
{
class Rect;
}

namespace Backend
{
struct Bank;
class PelIF;
class PelMessageManager;
struct Program;
class RegistrySettings;

namespace MidiEngine
{
struct MidiInputPort;
struct MidiOutputPort;
class PelMidiMessage;
}  // namespace MidiEngine
namespace SequenceManagement
{
class SequencePresetList;
class SequencePresetManager;
}  // namespace SequenceManagement
}  // namespace Backend

namespace Gui
{
class BraskProxy;
class GdiManager;
class GuiMessageManagerMaster;
class MusicKeyboardCtl;
class PopupMenu;
class Skinner;

namespace Output
{
class OutputPanel;
}
namespace Preset
{
class PresetGuiOwner;
}

// The GUI object as the host, the GUI's window-message handlers and the screens see it. Everything runs on
// the host's UI thread. The host is built against the same declaration, so the order of the operations
// must not change.
class PelGuiIF
{
  public:
    PelGuiIF() = default;
    PelGuiIF(const PelGuiIF&) = default;
    PelGuiIF& operator=(const PelGuiIF&) = default;
    virtual ~PelGuiIF() = default;

    // Host, before its frame window exists.
    virtual void initialize() = 0;
    virtual void end() = 0;
    // Creates every GUI window as children of the host's frame, then hands the core the GUI window handle.
    virtual void create(HWND parent) = 0;
    virtual void destroy() = 0;
    virtual GdiManager& getGdiManager() = 0;
    virtual std::vector<Backend::MidiEngine::MidiOutputPort>& getMidiOutputPorts() = 0;
    virtual std::vector<Backend::MidiEngine::MidiInputPort>& getMidiInputPorts() = 0;
    virtual Skinner& getSkinner() = 0;
    virtual Preset::PresetGuiOwner* getComputerInputPanelAsPresetGuiOwner() = 0;
    virtual Preset::PresetGuiOwner* getControlPanelAsPresetGuiOwner() = 0;
    virtual Preset::PresetGuiOwner* getLayerPanelAsPresetGuiOwner() = 0;
    virtual Output::OutputPanel& getOutputPanel() = 0;
    // Null before create.
    virtual HWND getWindowHandle() = 0;
    // The GUI's own copy, kept current from the core's messages and never saved.
    virtual Backend::RegistrySettings& getRegistrySettings() = 0;
    virtual PopupMenu& getGmProgramMenu() = 0;
    virtual PopupMenu& getDataMenu() = 0;
    virtual void setOutputButton(bool checked) = 0;
    virtual int getDefaultMidiOutput() const = 0;
    virtual const Backend::Bank& getCurrentBank() const = 0;
    // Both forms return the same object.
    virtual Backend::Program& getCurrentProgram() = 0;
    virtual const Backend::Program& getCurrentProgram() const = 0;
    virtual void showSaveDialog() = 0;
    virtual bool showLoadDialog() = 0;
    virtual void showSetupDialog() = 0;
    virtual void importVersion2File() = 0;
    virtual Backend::PelMessageManager& getPelMessageManager() = 0;
    virtual void handleDockToBottomEdgeChanged(bool dock) = 0;
    virtual void handleDefaultBankChanged(const std::string& bankFile) = 0;
    virtual void handleBankChanged(const Backend::Bank& bank) = 0;
    virtual void handleProgramChanged(const Backend::Program& program) = 0;
    virtual void handleProgramNameChanged(const Backend::Program& program) = 0;
    virtual void handleMidiInputPortsChanged(
        const std::vector<Backend::MidiEngine::MidiInputPort>& ports) = 0;
    virtual void handleMidiOutputPortsChanged(
        const std::vector<Backend::MidiEngine::MidiOutputPort>& ports) = 0;
    virtual void handleDefaultMidiOutputChanged(int port) = 0;
    virtual void handleAlwaysOnTopChanged(bool onTop) = 0;
    virtual void handleUseSkinBorderChanged(bool useBorder) = 0;
    virtual void showSystemPanel(bool show) = 0;
    virtual void toggleSystemPanel() = 0;
    virtual bool isSystemPanelShowing() const = 0;
    virtual void showHelp(bool show) = 0;
    virtual void toggleHelp() = 0;
    virtual bool isHelpPanelShowing() const = 0;
    virtual void showDisplay(bool show) = 0;
    virtual void toggleDisplay() = 0;
    virtual bool isDisplayPanelShowing() const = 0;
    virtual Preset::PresetGuiOwner* getOscillatorPanelAsPresetGuiOwner() = 0;
    virtual void showOsc(bool show) = 0;
    virtual void toggleOsc() = 0;
    virtual bool isOscPanelShowing() const = 0;
    virtual Preset::PresetGuiOwner* getJoystickInputPanelAsPresetGuiOwner() = 0;
    virtual void showJoystick(bool show) = 0;
    virtual void toggleJoystick() = 0;
    virtual bool isJoystickPanelShowing() const = 0;
    virtual void showComputerInput(bool show) = 0;
    virtual void toggleComputerInput() = 0;
    virtual bool isComputerInputPanelShowing() const = 0;
    virtual Preset::PresetGuiOwner* getMidiInputPanelAsPresetGuiOwner() = 0;
    virtual void showMidiInput(bool show) = 0;
    virtual void toggleMidiInput() = 0;
    virtual bool isMidiInputPanelShowing() const = 0;
    virtual void showOutput(bool show) = 0;
    virtual void toggleOutput() = 0;
    virtual bool isOutputPanelShowing() const = 0;
    virtual void showCc(bool show) = 0;
    virtual void toggleCc() = 0;
    virtual bool isCcPanelShowing() const = 0;
    virtual void showLayer(bool show) = 0;
    virtual void toggleLayer() = 0;
    virtual bool isLayerPanelShowing() const = 0;
    virtual void showControl(bool show) = 0;
    virtual void toggleControl() = 0;
    virtual bool isControlPanelShowing() const = 0;
    virtual void showZone(bool show) = 0;
    virtual void toggleZone() = 0;
    virtual bool isZonePanelShowing() const = 0;
    virtual void moveWindow(const RelativeFixedValue& x, const RelativeFixedValue& y) = 0;
    virtual void displayMidiOutputEvent(const Backend::MidiEngine::PelMidiMessage& message) = 0;
    virtual bool getDockToBottomEdge() = 0;
    virtual void setDockToBottomEdge(bool dock) = 0;
    virtual GuiMessageManagerMaster& getGuiMessageManagerMaster() = 0;
    virtual MusicKeyboardCtl& getMainMusicKeyboardCtl() = 0;
    virtual void clearMusicKeyboardHilight() = 0;
    virtual void clearComputerKeyboardHilight() = 0;
    // "Default" for -1, the port's name for a known output, "???" otherwise.
    virtual std::string getMidiOutputName(char port) = 0;
    virtual void handleResetPel() = 0;
    virtual int getNumberOfPrograms() const = 0;
    // The same object as getSequencePresetManager.
    virtual Backend::SequenceManagement::SequencePresetList& getSequencePresetList() = 0;
    // Asks the core to save the preset; its answer comes to handleSequencePresetSaved.
    virtual void addSequencePreset(const std::string& name, const std::string& sequenceText) = 0;
    // On the copy, at once: a refusal is told the user and the copy lists the names as the folder holds them.
    virtual void editSequencePreset(const std::string& oldName, const std::string& newName) = 0;
    virtual void deleteSequencePreset(const std::string& name) = 0;
    virtual Backend::SequenceManagement::SequencePresetManager& getSequencePresetManager() = 0;
    virtual void setFocus() = 0;
    virtual void showProgramMenu() = 0;
    virtual void showDefaultMidiOutputMenu() = 0;
    virtual void handleRetroRecordBufferSizeChanged(int bytes) = 0;
    virtual void handleRetroRecordEnabledChanged(bool enabled) = 0;
    virtual void handleMidiThruChanged(bool on) = 0;
    virtual void handleGlobalKeyboardChanged(bool on) = 0;
    virtual void handleMouseSensitivityChanged(int sensitivity) = 0;
    virtual void handleLargeDisplayFontChanged(bool on) = 0;
    virtual void handleClickZoneChannelTransposeChanged(bool on) = 0;
    // The keyboard-hook library's proxy.
    virtual BraskProxy& getBraskProxy() = 0;
    virtual Backend::PelIF& getPelIF() = 0;
    // The current bank's file name without folder and extension.
    virtual std::string getCurrentBankName() const = 0;
    virtual void displayHelp(const std::string& text) = 0;
    virtual void displayHelp(HWND control) = 0;
    // A text of the string table; 0 or less shows nothing.
    virtual void displayHelp(int stringId) = 0;
    virtual WindowsLib::Rect getMainWindowPosition() const = 0;
    virtual bool isVstPlugin() const = 0;
    // The core's answer to addSequencePreset (a SaveResult): the copy lists the preset only when it was
    // saved; otherwise the user is told why not.
    virtual void handleSequencePresetSaved(int result, const std::string& name) = 0;
    // The Sequence Preset Dialog open on the copy (null when none): it is filled again when an answer
    // changes the copy, and owns the messages that tell of a refusal.
    virtual void setSequencePresetDialog(HWND dialog) = 0;
};
}  // namespace Gui
