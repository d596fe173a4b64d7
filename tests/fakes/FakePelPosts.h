/*
 * Stands in for the interface the GUI posts its requests through: nothing reaches a backend
 * thread, and each request is recorded in log with its arguments. Tempo changes are logged as
 * their value and relative flag, and MIDI played via param is kept whole in played as well as
 * logged as status, first and second data bytes cast to int. Requests that carry a caller window
 * can post a completion message straight back to it, so GUI code waiting for that message carries
 * on. isBackendRunning answers the public flag backendRunning.
 */
#pragma once

#include "backend/programs/ScreenState.h"
#include "base/Key.h"
#include "base/OnOffToggle.h"
#include "base/PelMidiMessage.h"
#include "base/PelPostIF.h"
#include "base/Rect.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "fakes/CallLog.h"

#include <string>
#include <vector>

// The posts the GUI makes to the core's backend thread, recorded in call order instead of posted.
class FakePelPosts final : public Backend::PelPostIF
{
  public:
    FakePelPosts() = default;
    // Copying is refused, so the object the code under test posts to is the same one whose log and
    // played a test reads.
    FakePelPosts(const FakePelPosts&) = delete;
    FakePelPosts& operator=(const FakePelPosts&) = delete;

    // Receives one record call per post, with the post's name and arguments, for tests to inspect.
    Fakes::CallLog log;

    void postSetLastWindowPosition(const WindowsLib::Rect& position) override
    {
        log.record("postSetLastWindowPosition", position);
    }
    void postRemoveGuiWindowHandle() override { log.record("postRemoveGuiWindowHandle"); }
    void postSetDockToBottomEdge(bool dock) override { log.record("postSetDockToBottomEdge", dock); }
    void postLoadProgram(const std::string& file) override { log.record("postLoadProgram", file); }
    void postLoadBank(const std::string& file) override { log.record("postLoadBank", file); }
    void postResetPel() override { log.record("postResetPel"); }
    void postChangeProgramName(const std::string& name) override
    {
        log.record("postChangeProgramName", name);
    }
    void postAddSequencePreset(const std::string& name, const std::string& sequenceText) override
    {
        log.record("postAddSequencePreset", name, sequenceText);
    }
    void postChangeProgram(const SelectType& which) override { log.record("postChangeProgram", which); }
    void postChangeDefaultMidiOutput(const SelectType& which) override
    {
        log.record("postChangeDefaultMidiOutput", which);
    }
    void postSetScreenState(const Backend::ScreenState& state) override
    {
        log.record("postSetScreenState", state);
    }
    void postChangeTempo(const RelativeFixedValue& tempo, bool notifyGui) override
    {
        // The tempo is split into its value and relative flag so the log compares plain values
        // rather than the object.
        log.record("postChangeTempo", tempo.getValue(), tempo.isRelative(), notifyGui);
    }
    void postSetTempoSource(int source, bool notifyGui) override
    {
        log.record("postSetTempoSource", source, notifyGui);
    }
    void postSetting(Backend::Setting setting, int value) override
    {
        log.record("postSetting", setting, value);
    }
    void postChangeMidiThru(const OnOffToggle& value, bool notifyGui) override
    {
        log.record("postChangeMidiThru", value, notifyGui);
    }
    void postChangeGlobalKeyboard(const OnOffToggle& value, bool notifyGui) override
    {
        log.record("postChangeGlobalKeyboard", value, notifyGui);
    }
    void postKeyDown(const Key& key, bool repeat) override { log.record("postKeyDown", key, repeat); }
    void postKeyUp(const Key& key) override { log.record("postKeyUp", key); }
    // The message is stored whole before being logged, so a test can read played or the log; the
    // three bytes are cast to int in the log entry.
    void postPlayMidiViaParam(const Backend::MidiEngine::PelMidiMessage& message) override
    {
        played.push_back(message);
        log.record("postPlayMidiViaParam", static_cast<int>(message.getStatusWithChannel()),
                   static_cast<int>(message.getD1()), static_cast<int>(message.getD2()));
    }
    void postSetDisplayHeight(int height) override { log.record("postSetDisplayHeight", height); }

    // Every message passed to postPlayMidiViaParam, appended in call order.
    std::vector<Backend::MidiEngine::PelMidiMessage> played;
    void postSetDefaultBank(const std::string& bankFile) override
    {
        log.record("postSetDefaultBank", bankFile);
    }
    void postSetDisplayNumbers(bool on) override { log.record("postSetDisplayNumbers", on); }
    void postSetLargeDisplayFont(bool on) override { log.record("postSetLargeDisplayFont", on); }
    void postSetDisplayMidiInputEvents(bool on) override { log.record("postSetDisplayMidiInputEvents", on); }
    void postSetDisplayMidiOutputEvents(bool on) override
    {
        log.record("postSetDisplayMidiOutputEvents", on);
    }
    void postSetAlwaysOnTop(bool onTop) override { log.record("postSetAlwaysOnTop", onTop); }
    void postSetUseSkinBorder(bool useBorder) override { log.record("postSetUseSkinBorder", useBorder); }
    void postSetMouseSensitivity(int sensitivity) override
    {
        log.record("postSetMouseSensitivity", sensitivity);
    }
    void postSetClickZoneChannelTranspose(bool on) override
    {
        log.record("postSetClickZoneChannelTranspose", on);
    }
    void postSetRetroRecordBufferSize(int bytes) override
    {
        log.record("postSetRetroRecordBufferSize", bytes);
    }
    void postEnableRetroRecord(bool enabled) override { log.record("postEnableRetroRecord", enabled); }
    void postEnableMidiInput(int port, bool enabled) override
    {
        log.record("postEnableMidiInput", port, enabled);
    }
    void postEnableMidiOutput(int port, bool enabled) override
    {
        log.record("postEnableMidiOutput", port, enabled);
    }
    // The busy dialogs' requests: recorded, and answered at once when answerBusyDialogs is set.
    void postSaveToCurrentBank(int index, HWND caller) override
    {
        log.record("postSaveToCurrentBank", index);
        answer(caller, WM_APP + 114);
    }
    void postSaveToBank(const std::string& bankFile, HWND caller) override
    {
        log.record("postSaveToBank", bankFile);
        answer(caller, WM_APP + 114);
    }
    void postSaveToProgram(const std::string& file, HWND caller) override
    {
        log.record("postSaveToProgram", file);
        // Answers with WM_APP + 113, unlike the two bank saves.
        answer(caller, WM_APP + 113);
    }
    void postChangeBankSize(int programCount, HWND caller) override
    {
        log.record("postChangeBankSize", programCount);
        // Logs the requested count only; the bank size anywhere else is left as it was.
        answer(caller, WM_APP + 115);
    }
    void postImportVersion2Bank(const std::string& oldFile, const std::string& newFile, HWND caller) override
    {
        log.record("postImportVersion2Bank", oldFile, newFile);
        answer(caller, WM_APP + 123);
    }
    void postImportVersion2Program(const std::string& oldFile, const std::string& newFile,
                                   HWND caller) override
    {
        log.record("postImportVersion2Program", oldFile, newFile);
        answer(caller, WM_APP + 124);
    }
    void postImportVersion2Preset(const std::string& oldFile, const std::string& presetName,
                                  HWND caller) override
    {
        log.record("postImportVersion2Preset", oldFile, presetName);
        answer(caller, WM_APP + 125);
    }
    // Returns the public flag, so a test can make the GUI see a stopped backend.
    bool isBackendRunning() const override { return backendRunning; }

    // Cleared, no completion is posted and the caller is left without an answer.
    bool answerBusyDialogs = true;
    bool backendRunning = true;

  private:
    // PostMessageA queues the message rather than sending it, so the caller sees it only when its
    // thread next reads its queue; wParam and lParam are both 0, and a null caller is skipped.
    void answer(HWND caller, UINT completion) const
    {
        if (answerBusyDialogs && caller != nullptr)
            PostMessageA(caller, completion, 0, 0);
    }
};
