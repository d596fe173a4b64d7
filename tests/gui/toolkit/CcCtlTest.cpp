// The controller grid in a real window: cells of each message kind, clicks reported to the parent, the
// selection operations and the flash counted down by the grid's own timer.

#include "gui/toolkit/CcCtl.h"

#include "GuiTestSupport.h"
#include "base/PelMidiMessage.h"
#include "gui/toolkit/WidgetMessages.h"

namespace CcCtlTest
{
namespace
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

// Puts a CcCtl in the fixture's host window, drawn with six brushes from the default palette.
class CcCtlTest : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override
    {
        GuiFixture::SetUp();
        // A skipped fixture has no window to put the grid in, so the grid stays null.
        if (IsSkipped())
            return;
        grid =
            std::make_unique<Gui::CcCtl>(gui, gdi->getUnselectedButtonBrush(), gdi->getSelectedButtonBrush(),
                                         gdi->getSelectedButton1Brush(), gdi->getSelectedButton2Brush(),
                                         gdi->getBackroundBrush(), gdi->getFrameBrush());
        // 114 is the value later reported in lParam of the grid's click messages to its parent.
        grid->create(GetModuleHandleA(nullptr), host->get(), 4, 4, 114);
        TestSupport::pumpMessages();
    }
    void TearDown() override
    {
        // The grid is destroyed before the base fixture tears down, while its host still exists.
        grid.reset();
        GuiFixture::TearDown();
    }
    static LPARAM centreOf(const Gui::CcCtl::Cell& cell)
    {
        return MAKELPARAM((cell.rect.left + cell.rect.right) / 2, (cell.rect.top + cell.rect.bottom) / 2);
    }
    static PelMidiMessage played(MidiMessage::MessageType type, int d1, int channel = 0)
    {
        // Builds a message with the given type, first data byte and channel, and second data byte
        // 0.
        return PelMidiMessage(type, static_cast<char>(d1), 0, static_cast<char>(channel), -1, -1, -1, -1);
    }

    std::unique_ptr<Gui::CcCtl> grid;
};

TEST_F(CcCtlTest, EveryKindOfMessageFindsItsCellAndNotesFindNone)
{
    // Controllers take cells 0..127 by number, and the other kinds follow from 128. Pitch bend on
    // channel 9 still finds cell 131, so the channel does not choose the cell. Notes and EMPTY
    // have no cell (-1).
    struct Case
    {
        const char* name;
        PelMidiMessage message;
        int cell;
    } cases[] = {
        {"controller 64", played(MidiMessage::CONTROLLER_CHANGE, 64), 64},
        {"controller 0", played(MidiMessage::CONTROLLER_CHANGE, 0), 0},
        {"pitch bend on channel 9", played(MidiMessage::PITCH_BEND, 5, 9), 131},
        {"key pressure", played(MidiMessage::KEY_PRESSURE, 60), 128},
        {"program change", played(MidiMessage::PROGRAM_CHANGE, 3), 129},
        {"system exclusive", played(MidiMessage::SYSTEM_EXCLUSIVE, 0), 142},
        {"end of sysex", played(MidiMessage::END_OF_SYSEX, 0), 143},
        {"note on", played(MidiMessage::NOTE_ON, 60), -1},
        {"note off", played(MidiMessage::NOTE_OFF, 60), -1},
        {"empty", played(MidiMessage::EMPTY, 0), -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.cell, Gui::CcCtl::cellIndexOf(c.message));
    }
    EXPECT_EQ("PITCH    BEND", grid->getCell(131).label);
    // messageTypeOrder takes a status byte; the note-on status 0x90 is at position 17.
    EXPECT_EQ(17, Gui::CcCtl::messageTypeOrder(0x90));
}

TEST_F(CcCtlTest, ClicksOnCellsReportTheirPackedMessageAndClicksBetweenCellsNothing)
{
    SendMessageA(grid->getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, centreOf(grid->getCell(7)));
    const GuiTest::Received* left = host->last(Gui::WidgetMessages::CCLBUTTONDOWN);
    ASSERT_NE(nullptr, left);
    // The packed message has status in the low byte and controller number above it: controller 7
    // gives (7 << 8) | 0xB0 = 0x7B0.
    EXPECT_EQ(0x7B0u, left->wParam);
    EXPECT_EQ(114, left->lParam);

    SendMessageA(grid->getWindow(), WM_RBUTTONDOWN, MK_RBUTTON, centreOf(grid->getCell(131)));
    const GuiTest::Received* right = host->last(Gui::WidgetMessages::CCRBUTTONDOWN);
    ASSERT_NE(nullptr, right);
    // Cell 131 is pitch bend on channel 0 with first data byte 0, so only the status byte 0xE0 =
    // 224 remains.
    EXPECT_EQ(224u, right->wParam);

    // The column between cells 0 and 1.
    SendMessageA(grid->getWindow(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(18, 5));
    EXPECT_EQ(1u, host->count(Gui::WidgetMessages::CCLBUTTONDOWN));
}

TEST_F(CcCtlTest, ARangeRunsAcrossKindsInTheirOrderAndSelectionFindsItsCells)
{
    // The range runs through the kinds in grid order, so from controller 126 to program change it
    // covers controllers 126 and 127, key pressure (128) and program change (129).
    grid->selectRange(MidiMessage(MidiMessage::PROGRAM_CHANGE, 0, 0, 0),
                      MidiMessage(MidiMessage::CONTROLLER_CHANGE, 126, 0, 0));
    std::vector<int> selected;
    MidiMessage message;
    // Passing true starts the walk and false continues it. Once the walk is done it returns false
    // and leaves the message EMPTY.
    for (bool more = grid->getNextSelected(message, true); more; more = grid->getNextSelected(message, false))
        selected.push_back(Gui::CcCtl::cellIndexOf(PelMidiMessage(message.getWparam())));
    EXPECT_EQ((std::vector<int>{126, 127, 128, 129}), selected);
    EXPECT_EQ(MidiMessage::EMPTY, message.getMessageType());
    EXPECT_TRUE(grid->isMultipleSelected());

    // Every cell but controller 126 flips: 127 was in the range and is cleared, while 5 was not
    // and becomes selected.
    grid->invertSelectionExcept(MidiMessage(MidiMessage::CONTROLLER_CHANGE, 126, 0, 0));
    EXPECT_TRUE(grid->isSelected(MidiMessage(MidiMessage::CONTROLLER_CHANGE, 126, 0, 0)));
    EXPECT_FALSE(grid->isSelected(MidiMessage(MidiMessage::CONTROLLER_CHANGE, 127, 0, 0)));
    EXPECT_TRUE(grid->isSelected(MidiMessage(MidiMessage::CONTROLLER_CHANGE, 5, 0, 0)));
    // Clearing every cell except controller 5 leaves exactly one selected, so the grid is no
    // longer multiple but still has a selection.
    grid->setOthersSelected(MidiMessage(MidiMessage::CONTROLLER_CHANGE, 5, 0, 0), false);
    EXPECT_FALSE(grid->isMultipleSelected());
    EXPECT_TRUE(grid->isAnySelected());
}

TEST_F(CcCtlTest, AFlashedCellShowsTheFlashColourForSevenTicksAndThenItsOwnAgain)
{
    const Gui::CcCtl::Cell& cell = grid->getCell(7);
    const int x = cell.rect.left + 1;
    // Samples a point just inside the cell's bottom-left corner.
    const int y = cell.rect.bottom - 2;
    const COLORREF normal = gdi->getUnselectedButtonBrush().getColor();
    const COLORREF flash = gdi->getSelectedButtonBrush().getColor();
    ASSERT_EQ(normal, GuiTest::pixel(grid->getWindow(), x, y, normal));
    // An idle grid has no timer running.
    EXPECT_FALSE(grid->isFlashTimerRunning());

    // flashCell sets the cell's counter, starts the grid's timer and redraws the cell in the flash
    // colour at once.
    grid->flashCell(7, 7);
    EXPECT_TRUE(grid->isFlashTimerRunning());
    EXPECT_EQ(7, cell.flashCounter);
    EXPECT_EQ(flash, GuiTest::pixel(grid->getWindow(), x, y, flash));
    const ULONGLONG start = GetTickCount64();
    ASSERT_TRUE(
        TestSupport::waitUntil([&] { return cell.flashCounter == 0; }, 2000, TestSupport::Handled::ALL));
    // Seven ticks of the timer together take at least 100 ms.
    EXPECT_GE(GetTickCount64() - start, 100u);
    EXPECT_EQ(normal, GuiTest::pixel(grid->getWindow(), x, y, normal));
    // The last flash over, the timer stops (it was the window's only timer: killing it again fails).
    EXPECT_FALSE(grid->isFlashTimerRunning());
    EXPECT_FALSE(KillTimer(grid->getWindow(), Gui::CcCtl::FLASH_TIMER));

    // A second cell flashed while the first still flashes keeps the timer until both are over.
    grid->flashCell(7, 2);
    grid->flashCell(8, 6);
    ASSERT_TRUE(
        TestSupport::waitUntil([&] { return cell.flashCounter == 0; }, 2000, TestSupport::Handled::ALL));
    EXPECT_TRUE(grid->isFlashTimerRunning());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return grid->getCell(8).flashCounter == 0; }, 2000,
                                       TestSupport::Handled::ALL));
    EXPECT_FALSE(grid->isFlashTimerRunning());
}
}  // namespace
}  // namespace CcCtlTest
