#pragma once

#include "GuiOnCoreFixture.h"
#include "GuiTestSupport.h"
#include "backend/protocol/MidiInputPort.h"
#include "base/PelMidiMessage.h"
#include "gui/root/PelGui.h"
#include "gui/screens/midiinput/MidiInputPanel.h"
#include "gui/toolkit/WidgetMessages.h"
#include "midiinput/events/MidiEventConfigurationMap.h"
#include "midiinput/manager/MidiInputManager.h"
#include "midiinput/model/Translation.h"
#include "pel/Pel.h"
#include "resources/MidiInputResources.h"
#include "support/WaitUntil.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The started core on a fake player with one input and one output, and its real GUI in a visible host window
// with the MIDI-input screen showing; the test thread is the UI thread and plays the clock when it wants
// MIDI. Everything reaches the screen as window messages.
class MidiInputScreenFixture : public GuiOnCoreFixture
{
  protected:
    using MidiMessage = Backend::MidiEngine::MidiMessage;
    using PelMidiMessage = Backend::MidiEngine::PelMidiMessage;
    using MidiEvent = Backend::MidiInput::MidiEvent;
    using Configuration = Backend::MidiInput::MidiEventConfiguration;
    using TranslationPanel = Gui::MidiInput::TranslationPanel;

    static constexpr char MARKER = 119;

    void SetUp() override
    {
        GuiOnCoreFixture::SetUp();
        start();
        Backend::MidiEngine::MidiOutputPort output;
        output.index = 0;
        output.name = "Synth";
        output.enabled = true;
        output.exists = true;
        messages().sendSetMidiOutputPorts({output});
        Backend::MidiEngine::MidiInputPort input;
        input.index = 0;
        input.name = "Keys";
        input.enabled = true;
        input.exists = true;
        messages().sendSetMidiInputPorts({input});
        barrier();
        createGui(1000);
        ASSERT_NE(gui, nullptr);
        gui->showMidiInput(true);
        TestSupport::pumpMessages();
    }

    Gui::MidiInput::MidiInputPanel& screen() { return static_cast<Gui::PelGui&>(*gui).getMidiInputPanel(); }
    Gui::MidiInput::MainPanel& mainPanel() { return screen().getMainPanel(); }
    Gui::MidiInput::SettingsPanel& settings() { return screen().getSettingsPanel(); }
    TranslationPanel& eventPanel() { return settings().getEventPanel(); }
    TranslationPanel& noteOnPanel() { return settings().getNoteOnPanel(); }
    TranslationPanel& noteOffPanel() { return settings().getNoteOffPanel(); }
    Gui::MidiInput::TranslationSettingsWindow::MidiTranslationDialog& midiDialog(TranslationPanel& panel)
    {
        return panel.getSettingsWindow().getMidiDialog();
    }

    static MidiMessage controller(int number)
    {
        return MidiMessage(MidiMessage::CONTROLLER_CHANGE, static_cast<char>(number), 0, 0);
    }
    static MidiMessage noteOn(int note)
    {
        return MidiMessage(MidiMessage::NOTE_ON, static_cast<char>(note), 0, 0);
    }
    static MidiMessage noteOff(int note)
    {
        return MidiMessage(MidiMessage::NOTE_OFF, static_cast<char>(note), 0, 0);
    }
    // The rule key of the lists' "All" input and channel.
    static MidiEvent anyEvent(const MidiMessage& message) { return MidiEvent(-1, -1, message); }

    // Runs the action with the keys down as GetKeyState reports them on this thread.
    template <class Action> static void withKeysDown(const std::vector<int>& keys, Action&& action)
    {
        BYTE state[256] = {};
        GetKeyboardState(state);
        BYTE changed[256];
        std::copy(std::begin(state), std::end(state), std::begin(changed));
        for (const int key : keys)
            changed[key] = 0x80;
        SetKeyboardState(changed);
        action();
        SetKeyboardState(state);
    }

    // A left click on the grid cell at the index (0..127 controllers, then the other kinds).
    void clickCell(int index)
    {
        const RECT& rect = mainPanel().getGrid().getCell(index).rect;
        const LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        SendMessageA(mainPanel().getGrid().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, point);
        TestSupport::pumpMessages();
    }
    // A left press and release on the key, low on a white key where no black key covers it.
    void clickKey(int note)
    {
        Gui::MusicKeyboardCtl& keyboard = mainPanel().getKeyboard();
        const RECT bounds = keyboard.keyBounds(note);
        const int y =
            Gui::MusicKeyboardCtl::isBlack(note) ? (bounds.top + bounds.bottom) / 2 : bounds.bottom - 3;
        const LPARAM point = MAKELPARAM((bounds.left + bounds.right) / 2, y);
        SendMessageA(keyboard.getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, point);
        SendMessageA(keyboard.getWindow(), WM_LBUTTONUP, 0, point);
        TestSupport::pumpMessages();
    }
    // What the list does when the user picks the item: asks its parent, then takes it and tells it.
    static bool choose(Gui::ComboBox& list, int index)
    {
        const HWND field = list.getWindow();
        if (SendMessageA(GetParent(field), Gui::WidgetMessages::UD_COMBOBOXVALIDATE, GetDlgCtrlID(field),
                         index) != 0)
            return false;
        list.setSelectedIndex(index, true);
        TestSupport::pumpMessages();
        return true;
    }
    static bool chooseKey(Gui::ComboBox& list, const std::string& key)
    {
        const auto& items = list.getItems();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].key == key)
                return choose(list, static_cast<int>(i));
        return false;
    }
    static bool chooseInt(Gui::ComboBox& list, int key) { return chooseKey(list, std::to_string(key)); }
    // Text as typed or as the value menu sets it: the edit reports a change that the program did not make.
    static void setText(HWND dialog, int itemId, const std::string& text)
    {
        SetDlgItemTextA(dialog, itemId, text.c_str());
        TestSupport::pumpMessages();
    }
    void clickButton(HWND button)
    {
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        TestSupport::pumpMessages();
    }
    // The change the list posts to its parent, handled alone: what it posts on is left in the queues.
    static void chooseWithoutPumping(Gui::ComboBox& list, const std::string& key)
    {
        const auto& items = list.getItems();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].key == key)
                list.setSelectedIndex(static_cast<int>(i), true);
        MSG msg = {};
        while (PeekMessageA(&msg, nullptr, Gui::WidgetMessages::UD_COMBOBOXCHANGE,
                            Gui::WidgetMessages::UD_COMBOBOXCHANGE, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    // The backend's echoes waiting for the GUI, each as the number of configurations it carries; then
    // handled.
    std::vector<size_t> takeEchoes()
    {
        barrier();
        std::vector<size_t> sizes;
        MSG msg = {};
        const UINT echo = Gui::MidiInput::MidiInputGuiMessageManager::MSG_UPDATE_EVENT_CONFIGURATIONS;
        while (PeekMessageA(&msg, gui->getWindowHandle(), echo, echo, PM_REMOVE))
        {
            sizes.push_back(reinterpret_cast<const std::vector<Configuration>*>(msg.lParam)->size());
            DispatchMessageA(&msg);
        }
        TestSupport::pumpMessages();
        return sizes;
    }
    static bool isMarked(HWND dialog, int itemId)
    {
        return GetPropA(GetDlgItem(dialog, itemId), "GRAYTEXT") != nullptr;
    }
    static bool isShown(HWND window) { return window != nullptr && IsWindowVisible(window) != FALSE; }
    static int heightOf(HWND window)
    {
        RECT rect = {};
        GetWindowRect(window, &rect);
        return rect.bottom - rect.top;
    }

    // The backend's own rule of the event, copied while its thread waits; null when it has none.
    std::unique_ptr<Configuration> backendRule(const MidiEvent& event)
    {
        barrier();
        const auto& rules = pel->getMidiInputManager().getMap().getConfigurations();
        const auto found = rules.find(event);
        return found != rules.end() ? std::make_unique<Configuration>(found->second) : nullptr;
    }
    // The screen's rule of the event; null when it has none.
    const Configuration* screenRule(const MidiEvent& event)
    {
        return screen().getConfigurations().find(event);
    }
    // Pumps the GUI until the condition holds for what the backend echoed.
    template <class Condition> bool afterEcho(Condition&& condition)
    {
        barrier();
        return TestSupport::pumpUntil(std::forward<Condition>(condition));
    }

    // Feeds the events to the core's MIDI-input path, then a marker played through the core, and runs slices
    // until the marker played: every message played before it, in order.
    std::vector<MidiMessage> play(const std::vector<PelMidiMessage>& events)
    {
        for (const PelMidiMessage& event : events)
            messages().postProcessMidiInputEvent(event);
        messages().postPlayMidi(PelMidiMessage(MidiMessage::CONTROLLER_CHANGE, MARKER, 0, 15, 0,
                                               PelMidiMessage::DEFAULT_ZONE, -1, -1));
        std::vector<MidiMessage> played;
        bool marked = false;
        const bool done = TestSupport::waitUntil(
            [&] {
                core->playTimeSlice(tick, tick + 1);
                ++tick;
                for (const FakeMidiPlayer::Played& each : player.takePlayed())
                {
                    const MidiMessage& message = each.message.getMidiMessage();
                    if (message.isControllerChange() && message.getD1() == MARKER)
                        marked = true;
                    else if (!marked)
                        played.push_back(message);
                }
                TestSupport::pumpMessages();
                return marked;
            },
            10000);
        EXPECT_TRUE(done) << "the marker never played";
        return played;
    }
    static PelMidiMessage incoming(const MidiMessage& message, char input = 0)
    {
        return PelMidiMessage(message.getMessageType(), message.getD1(), message.getD2(),
                              message.getChannel(), -1, PelMidiMessage::DEFAULT_ZONE, input, 0);
    }

    int32_t tick = 1000;
};
