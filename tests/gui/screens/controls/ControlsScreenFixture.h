#pragma once

#include "GuiTestSupport.h"
#include "gui/root/PelGui.h"
#include "gui/screens/controls/ControlPanel.h"
#include "gui/screens/controls/grid/SyntheticMouse.h"
#include "gui/screens/controls/grid/Widget.h"
#include "gui/toolkit/WidgetMessages.h"
#include "inputs/controls/ControlManager.h"
#include "pel/Pel.h"
#include "resources/ControlsResources.h"
#include "support/RunningCoreFixture.h"
#include "support/WaitUntil.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

// The started core on a fake player with one output, and its real GUI in a visible host window with the
// controls screen showing; the test thread is the UI thread and plays the clock when it wants MIDI. The
// buttons the widgets synthesize reach the window that holds the capture, as the system would deliver them.
class ControlsScreenFixture : public RunningCoreFixture
{
  protected:
    using Control = Backend::Controls::Control;
    using Grid = Gui::Controls::ControlCtl::ControlCtl;

    void SetUp() override
    {
        RunningCoreFixture::SetUp();
        start();
        Backend::MidiEngine::MidiOutputPort port;
        port.index = 0;
        port.name = "Synth";
        port.enabled = true;
        port.exists = true;
        messages().sendSetMidiOutputPorts({port});
        barrier();
        previousSender = Gui::Controls::ControlCtl::SyntheticMouse::replaceSender(&deliverToCapture);
        host = std::make_unique<GuiTest::HostWindow>(900, 900);
        gui.reset(static_cast<Gui::PelGui*>(core->createPelGui(false)));
        gui->initialize();
        gui->create(host->get());
        gui->showControl(true);
        TestSupport::pumpMessages();
    }

    void TearDown() override
    {
        gui.reset();
        host.reset();
        TestSupport::pumpMessages();
        Gui::Controls::ControlCtl::SyntheticMouse::replaceSender(previousSender);
        RunningCoreFixture::TearDown();
    }

    static void deliverToCapture(DWORD flag)
    {
        synthesized.push_back(flag);
        const HWND target = GetCapture();
        if (target == nullptr)
            return;
        switch (flag)
        {
        case MOUSEEVENTF_LEFTDOWN:
            SendMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            break;
        case MOUSEEVENTF_RIGHTDOWN:
            SendMessageA(target, WM_RBUTTONDOWN, MK_RBUTTON, 0);
            break;
        default:
            break;
        }
    }

    Gui::Controls::ControlPanel& screen() { return gui->getControlPanel(); }
    Grid& grid() { return screen().getGrid(); }
    Gui::Controls::SettingsPanel& settings() { return screen().getSettingsPanel(); }
    HWND settingsItem(int id) { return GetDlgItem(settings().getWindow(), id); }

    static LPARAM point(int x, int y) { return MAKELPARAM(x, y); }
    // A click on the cell's name strip, which no widget window covers.
    static LPARAM cellPoint(int row, int column)
    {
        return point(column * Grid::CELL + 17, row * Grid::CELL + 4);
    }

    void rightClick(int row, int column)
    {
        SendMessageA(grid().getWindow(), WM_RBUTTONDOWN, MK_RBUTTON, cellPoint(row, column));
        TestSupport::pumpMessages();
    }
    void leftClick(int row, int column)
    {
        SendMessageA(grid().getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, cellPoint(row, column));
        TestSupport::pumpMessages();
    }
    void clickButton(HWND button)
    {
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, point(2, 2));
        SendMessageA(button, WM_LBUTTONUP, 0, point(2, 2));
        TestSupport::pumpMessages();
    }
    void clickMainButton(int id) { clickButton(screen().getMainPanel().getButton(id).getWindow()); }
    // Runs the action with the keys down as GetKeyState reports them on this thread.
    template <class Action> static void withKeysDown(std::initializer_list<int> keys, Action&& action)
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
    // What the list does when the user picks the item: asks the panel, then takes it and tells it.
    bool choose(Gui::ComboBox& list, int index)
    {
        const HWND field = list.getWindow();
        if (SendMessageA(GetParent(field), Gui::WidgetMessages::UD_COMBOBOXVALIDATE, GetDlgCtrlID(field),
                         index) != 0)
            return false;
        list.setSelectedIndex(index, true);
        TestSupport::pumpMessages();
        return true;
    }
    void type(int fieldId, const std::string& text)
    {
        const HWND field = settingsItem(fieldId);
        SendMessageA(field, EM_SETSEL, 0, -1);
        SendMessageA(field, WM_CLEAR, 0, 0);
        for (const char c : text)
            SendMessageA(field, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 0);
        TestSupport::pumpMessages();
    }

    // The backend's own control, read while its thread waits.
    const Control* backendControl(int column, int row)
    {
        barrier();
        return pel->getControlManager().getControlMap().find(Cell(column, row));
    }
    // Pumps the GUI until the condition holds for what the backend echoed.
    template <class Condition> bool afterEcho(Condition&& condition)
    {
        barrier();
        return TestSupport::pumpUntil(std::forward<Condition>(condition));
    }

    // Clock slices until the player got count messages; what it got.
    std::vector<FakeMidiPlayer::Played> playUntil(size_t count)
    {
        std::vector<FakeMidiPlayer::Played> played;
        const ULONGLONG deadline = GetTickCount64() + 10000;
        while (played.size() < count && GetTickCount64() < deadline)
        {
            barrier();
            core->playTimeSlice(tick, tick + 1);
            ++tick;
            for (const FakeMidiPlayer::Played& one : player.takePlayed())
                played.push_back(one);
            TestSupport::pumpMessages();
        }
        return played;
    }

    // A knob at the cell with controller n on the channel, made through the settings panel.
    void makeKnob(int row, int column, int controller, int channelIndex)
    {
        while (grid().getRowCount() <= row)
            clickMainButton(IDC_CONTROLS_ADD_ROW);
        if (grid().getFirstSelected(Grid::EDIT) != Cell(column, row) || grid().countSelected(Grid::EDIT) != 1)
            rightClick(row, column);
        ASSERT_TRUE(choose(settings().getTypeList(), 4));
        ASSERT_TRUE(afterEcho([&] { return grid().findWidget(Cell(column, row)) != nullptr; }));
        ASSERT_TRUE(choose(settings().getEventList(), 6 + controller));
        ASSERT_TRUE(choose(settings().getChannelList(), channelIndex));
        ASSERT_TRUE(afterEcho([&] {
            const Control* stored = screen().getConfiguration().find(Cell(column, row));
            return stored != nullptr && stored->functions.size() == 1 &&
                   stored->functions[0].channel == channelIndex - 1;
        }));
    }

    static inline std::vector<DWORD> synthesized;
    Gui::Controls::ControlCtl::SyntheticMouse::Sender previousSender = nullptr;
    std::unique_ptr<GuiTest::HostWindow> host;
    std::unique_ptr<Gui::PelGui> gui;
    int32_t tick = 1000;
};
