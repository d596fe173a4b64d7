#pragma once

#include "backend/programs/ScreenState.h"
#include "base/Key.h"
#include "base/OnOffToggle.h"
#include "base/PelPostIF.h"
#include "base/Rect.h"
#include "base/SelectType.h"
#include "base/RelativeFixedValue.h"
#include "fakes/CallLog.h"

#include <string>

// The posts the GUI makes to the core's backend thread, recorded in call order instead of posted.
class FakePelPosts final : public Backend::PelPostIF
{
  public:
    FakePelPosts() = default;
    FakePelPosts(const FakePelPosts&) = delete;
    FakePelPosts& operator=(const FakePelPosts&) = delete;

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
    void postSetScreenState(const ScreenState& state) override { log.record("postSetScreenState", state); }
    void postChangeTempo(const RelativeFixedValue& tempo, bool notifyGui) override
    {
        log.record("postChangeTempo", tempo.getValue(), tempo.isRelative(), notifyGui);
    }
    void postSetTempoSource(int source, bool notifyGui) override
    {
        log.record("postSetTempoSource", source, notifyGui);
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
};
