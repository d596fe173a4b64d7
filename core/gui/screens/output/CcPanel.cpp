/*
 * Runs the output screen's 4 by 4 grid of message cells. A click arrives in dialogProc as
 * CCLBUTTONDOWN carrying the cell's packed message in wParam; cellClicked unpacks it into a
 * PelMidiMessage with default output, zone and input and the default channel, and for a kind with
 * data bytes asks chooseValue for the value before posting it to be played. chooseValue reads Ctrl
 * and Shift first and opens a popup menu beside the cell only when neither is held. flashEvent
 * lights the cell of any played message except note on and note off for FLASH_TICKS.
 */
#include "gui/screens/output/CcPanel.h"

#include "base/Cell.h"
#include "base/PelGuiIF.h"
#include "base/PelMidiMessage.h"
#include "base/PelPostIF.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/DisplayResources.h"

namespace Gui::Output
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

namespace
{
constexpr int GRID_X = 4;
constexpr int GRID_Y = 4;

bool isDown(int virtualKey)
{
    // GetAsyncKeyState sets the high bit of its SHORT result while the key is down, which makes
    // the value negative.
    return GetAsyncKeyState(virtualKey) < 0;
}

// The kinds whose one value byte is the first data byte.
bool valueInFirstByte(int status)
{
    return status == MidiMessage::PROGRAM_CHANGE || status == MidiMessage::CHANNEL_PRESSURE ||
           status == MidiMessage::SONG_SELECT || status == MidiMessage::UNOFFICIAL_BUS_SELECT;
}
}  // namespace

CcPanel::CcPanel(Backend::PelPostIF& corePosts, PelGuiIF& pelGui)
    : SkinPanel(pelGui, true, IDD_CC_PANEL, false)
    , posts(&corePosts)
    , ccCtl(pelGui, pelGui.getGdiManager().getUnselectedButtonBrush(),
            pelGui.getGdiManager().getSelectedButtonBrush(), pelGui.getGdiManager().getSelectedButton1Brush(),
            pelGui.getGdiManager().getSelectedButton2Brush(), pelGui.getGdiManager().getBackroundBrush(),
            pelGui.getGdiManager().getFrameBrush())
{
}

void CcPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    SetWindowTextA(getWindow(), "CcPanel");
    ccCtl.create(instance, getWindow(), GRID_X, GRID_Y, IDC_CC_GRID);
    WindowProperties::setInt(ccCtl.getWindow(), "HELP", IDS_CC_GRID_HELP);
    growToFitChildren(GRID_Y);
}

bool CcPanel::isShowing() const
{
    // Only this panel's own WS_VISIBLE style is checked, not whether its parents are visible.
    return getWindow() != nullptr && (GetWindowLongPtrA(getWindow(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void CcPanel::flashEvent(const PelMidiMessage& message)
{
    const int status = message.getMessageType();
    // Notes have no cell in the grid, so they never flash.
    if (status == MidiMessage::NOTE_OFF || status == MidiMessage::NOTE_ON)
        return;
    ccCtl.flashCell(CcCtl::cellIndexOf(message), FLASH_TICKS);
}

INT_PTR CcPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WidgetMessages::CCLBUTTONDOWN)
    {
        cellClicked(wParam);
        // A dialog procedure that handles a message returns TRUE and leaves its result in
        // DWLP_MSGRESULT.
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
        return TRUE;
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}

void CcPanel::cellClicked(WPARAM packedMessage)
{
    int status = static_cast<int>(packedMessage & 0xFF);
    // Channel messages lose their channel nibble, so 0xB3 becomes 0xB0, while system messages from
    // 0xF0 up, such as song select, keep the whole byte.
    if (status < 0xF0)
        status &= 0xF0;
    PelMidiMessage message(static_cast<MidiMessage::MessageType>(status),
                           static_cast<char>((packedMessage >> 8) & 0xFF),
                           static_cast<char>((packedMessage >> 16) & 0xFF), 0, PelMidiMessage::DEFAULT_OUTPUT,
                           PelMidiMessage::DEFAULT_ZONE, PelMidiMessage::DEFAULT_INPUT, -1);
    // The channel is taken from byte 3 of the packed value, and the message is marked to use the
    // default channel.
    message.setChannel(static_cast<char>((packedMessage >> 24) & 0xFF));
    message.setDefaultChannel(true);
    if (message.hasParameters())
    {
        const int value = chooseValue(message);
        // A cancelled menu posts nothing.
        if (value < 0)
            return;
        // Program change, channel pressure, song select and bus select take the value in data byte
        // 1; every other kind, such as a controller, takes it in data byte 2.
        if (valueInFirstByte(status))
            message.setD1(static_cast<char>(value));
        else
            message.setD2(static_cast<char>(value));
    }
    posts->postPlayMidiViaParam(message);
}

int CcPanel::chooseValue(const PelMidiMessage& message)
{
    // Ctrl with Shift picks 64, Ctrl alone 0 and Shift alone 127; without either, the menu
    // decides.
    if (isDown(VK_CONTROL))
        return isDown(VK_SHIFT) ? 64 : 0;
    if (isDown(VK_SHIFT))
        return 127;
    const int index = CcCtl::cellIndexOf(message);
    if (index < 0)
        return -1;
    RECT cell = ccCtl.getCell(index).rect;
    // The cell's RECT is treated as two POINTs and mapped to screen coordinates so the menu opens
    // at its right edge.
    MapWindowPoints(ccCtl.getWindow(), nullptr, reinterpret_cast<POINT*>(&cell), 2);
    PopupMenu& menu = message.getMessageType() == MidiMessage::PROGRAM_CHANGE ? gui->getGmProgramMenu()
                                                                              : gui->getDataMenu();
    const int chosen = menu.show(getWindow(), cell.right, cell.top);
    // Menu ids start at 1, so id 1 gives value 0 and a dismissed menu, returning 0, gives -1.
    return chosen > 0 ? chosen - 1 : -1;
}
}  // namespace Gui::Output
