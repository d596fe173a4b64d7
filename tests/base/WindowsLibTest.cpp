/*
 * Tests the small Win32 wrappers and file helpers of WindowsLib. Rect and Point are checked as
 * values, including the byte layout the settings rely on. Brush, Pen, Font, Bitmap and Cursor are
 * checked as owners whose handles go with their last owner, and a move leaves the source empty.
 * The file helpers run in a ScratchFolder: path joining, folder copy and delete, and the two
 * functions that write through a caller's callback into a temporary file, then rename it into
 * place, also when the target lies on another drive. The last test skips itself when no folder on
 * another device is at hand.
 */
#include "base/Bitmap.h"
#include "base/Brush.h"
#include "base/Cursor.h"
#include "base/Font.h"
#include "base/Pen.h"
#include "base/Point.h"
#include "base/Rect.h"
#include "base/ScratchFolder.h"
#include "base/UniqueHandle.h"
#include "base/WindowsLibFiles.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace WindowsLibTest
{
namespace
{
using WindowsLib::Rect;

bool isGdiObject(HGDIOBJ handle)
{
    // GetObjectType answers 0 for a handle that names no GDI object, which is how the tests see
    // that an owner deleted its object.
    return GetObjectType(handle) != 0;
}

bool isCursorAlive(HCURSOR cursor)
{
    // GetIconInfo fails for a destroyed cursor; when it succeeds it creates the mask and colour
    // bitmaps for the caller, so both are deleted here to keep the check from leaking GDI objects.
    ICONINFO info = {};
    if (!GetIconInfo(cursor, &info))
        return false;
    DeleteObject(info.hbmMask);
    DeleteObject(info.hbmColor);
    return true;
}

TEST(WindowsLibTest, RectKeepsItsEdgesAndConvertsToRECT)
{
    const Rect rect(-5, 10, 300, 200);
    const RECT raw = rect.toRECT();
    EXPECT_EQ(raw.left, -5);
    EXPECT_EQ(raw.top, 10);
    EXPECT_EQ(raw.right, 300);
    EXPECT_EQ(raw.bottom, 200);
    EXPECT_EQ(Rect(raw), rect);
    // Width is right minus left and height is bottom minus top: 300 - (-5) = 305 and 200 - 10 =
    // 190.
    EXPECT_EQ(rect.getWidth(), 305);
    EXPECT_EQ(rect.getHeight(), 190);

    // The settings store it byte for byte: left, top, right, bottom as 32-bit values.
    int32_t stored[4] = {};
    // Reading the first and the last 32-bit word pins the layout: left at offset 0 and bottom at
    // offset 12.
    std::memcpy(stored, &rect, sizeof(stored));
    EXPECT_EQ(stored[0], -5);
    EXPECT_EQ(stored[3], 200);

    EXPECT_EQ(WindowsLib::Point(3, -4).x, 3);
    EXPECT_EQ(WindowsLib::Point(3, -4), WindowsLib::Point(3, -4));
}

TEST(WindowsLibTest, ScreenToClientMovesTheRectangleButKeepsItsSize)
{
    HWND window =
        CreateWindowExA(0, "STATIC", "", WS_POPUP, 100, 50, 400, 300, nullptr, nullptr, nullptr, nullptr);
    if (window == nullptr)
        GTEST_SKIP() << "no display for a window";
    POINT origin{0, 0};
    // The client origin in screen coordinates takes the popup's frame into account, so the
    // rectangle is built from it rather than from the window position 100, 50.
    ClientToScreen(window, &origin);

    Rect rect(origin.x + 20, origin.y + 30, origin.x + 120, origin.y + 80);
    rect.screenToClient(window);
    EXPECT_EQ(rect, Rect(20, 30, 120, 80));
    DestroyWindow(window);

    // A window that is gone converts nothing.
    Rect unchanged(1, 2, 3, 4);
    // window now names a destroyed window; the conversion fails and the rectangle must keep its
    // values.
    unchanged.screenToClient(window);
    EXPECT_EQ(unchanged, Rect(1, 2, 3, 4));
}

TEST(WindowsLibTest, BrushAndPenOwnTheirObjectsAndKeepTheirColours)
{
    HBRUSH brushHandle = nullptr;
    HPEN penHandle = nullptr;
    {
        WindowsLib::Brush brush(RGB(188, 188, 60));
        WindowsLib::Pen pen(PS_SOLID, 2, RGB(0, 50, 0));
        brushHandle = brush.getHandle();
        penHandle = pen.getHandle();
        EXPECT_EQ(brush.getColor(), RGB(188, 188, 60));
        EXPECT_EQ(pen.getColor(), RGB(0, 50, 0));

        LOGBRUSH logBrush = {};
        ASSERT_EQ(GetObjectA(brushHandle, sizeof(logBrush), &logBrush), static_cast<int>(sizeof(logBrush)));
        EXPECT_EQ(logBrush.lbStyle, static_cast<UINT>(BS_SOLID));
        EXPECT_EQ(logBrush.lbColor, RGB(188, 188, 60));
        LOGPEN logPen = {};
        ASSERT_EQ(GetObjectA(penHandle, sizeof(logPen), &logPen), static_cast<int>(sizeof(logPen)));
        EXPECT_EQ(logPen.lopnWidth.x, 2);
        EXPECT_EQ(logPen.lopnColor, RGB(0, 50, 0));

        // A move hands the object over: the source is left empty and deletes nothing.
        WindowsLib::Brush moved(std::move(brush));
        EXPECT_EQ(brush.getHandle(), nullptr);
        EXPECT_EQ(moved.getHandle(), brushHandle);
        EXPECT_TRUE(isGdiObject(brushHandle));
    }
    // Leaving the scope destroyed both owners; only moved still held the brush, and the emptied
    // source had nothing to delete.
    EXPECT_FALSE(isGdiObject(brushHandle));
    EXPECT_FALSE(isGdiObject(penHandle));
}

TEST(WindowsLibTest, FontGoesWithItsLastSharedOwner)
{
    HFONT handle = nullptr;
    {
        // In a LOGFONT a negative height asks for a character height, here 11, and weight 700 is
        // bold.
        auto font = std::make_shared<WindowsLib::Font>("Tahoma", -11, 700);
        handle = font->getHandle();
        LOGFONTA logFont = {};
        ASSERT_EQ(GetObjectA(handle, sizeof(logFont), &logFont), static_cast<int>(sizeof(logFont)));
        EXPECT_EQ(logFont.lfHeight, -11);
        EXPECT_EQ(logFont.lfWidth, 0);
        EXPECT_EQ(logFont.lfWeight, 700);
        EXPECT_EQ(logFont.lfCharSet, DEFAULT_CHARSET);
        EXPECT_STREQ(logFont.lfFaceName, "Tahoma");

        std::shared_ptr<WindowsLib::Font> second = font;
        // The handle outlives the first owner's reset because second still shares the Font.
        font.reset();
        EXPECT_TRUE(isGdiObject(handle));
    }
    EXPECT_FALSE(isGdiObject(handle));
}

TEST(WindowsLibTest, BitmapIsDeletedWithItsOwner)
{
    // 4 by 4 pixels, one plane, 32 bits per pixel, no initial bits.
    HBITMAP handle = CreateBitmap(4, 4, 1, 32, nullptr);
    ASSERT_NE(handle, nullptr);
    {
        WindowsLib::Bitmap bitmap(handle);
        EXPECT_EQ(bitmap.getHandle(), handle);
    }
    EXPECT_FALSE(isGdiObject(handle));
}

TEST(WindowsLibTest, CursorIsDestroyedUnlessShared)
{
    // A 32 by 32 monochrome cursor needs 32 * 32 / 8 = 128 bytes for each mask.
    const BYTE andMask[128] = {};
    const BYTE xorMask[128] = {};
    HCURSOR own = CreateCursor(GetModuleHandleA(nullptr), 0, 0, 32, 32, andMask, xorMask);
    ASSERT_NE(own, nullptr);
    {
        // false marks the cursor as owned, so its last owner destroys it.
        WindowsLib::Cursor cursor(own, false);
        WindowsLib::Cursor moved(std::move(cursor));
        EXPECT_EQ(cursor.getHandle(), nullptr);
        EXPECT_TRUE(isCursorAlive(own));
    }
    EXPECT_FALSE(isCursorAlive(own));

    const WindowsLib::Cursor& arrow = WindowsLib::Cursor::getSharedArrow();
    ASSERT_NE(arrow.getHandle(), nullptr);
    EXPECT_TRUE(arrow.isShared());
    // getSharedArrow hands out the same object every time.
    EXPECT_EQ(&arrow, &WindowsLib::Cursor::getSharedArrow());
    {
        // Another owner of the same shared cursor must not take it from the system.
        WindowsLib::Cursor alias(arrow.getHandle(), true);
    }
    EXPECT_TRUE(isCursorAlive(arrow.getHandle()));
}

TEST(WindowsLibTest, JoinPathUsesOneBackslash)
{
    struct Case
    {
        const char* name;
        const char* folder;
        const char* child;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", "C:\\a", "b", "C:\\a\\b"},
        {"folder ends with a backslash", "C:\\", "b", "C:\\b"},
        {"empty folder keeps the backslash", "", "b", "\\b"},
        {"child with its own subfolder", "C:\\a", "Default\\b", "C:\\a\\Default\\b"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowsLib::joinPath(c.folder, c.child), c.expected);
    }
}

TEST(WindowsLibTest, LocalAppDataPathIsAnExistingFolder)
{
    const std::string path = WindowsLib::getLocalAppDataPath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(ScratchFolder::isFolder(path));
    // No trailing backslash, so a joinPath onto it adds exactly one.
    EXPECT_NE(path.back(), '\\');
}

TEST(WindowsLibTest, CopyFolderCreatesTheDestinationAndCopiesEveryFile)
{
    ScratchFolder scratch;
    const std::string from = scratch / "from";
    CreateDirectoryA(from.c_str(), nullptr);
    // Subfolders between the files must not end the copy.
    for (const char* name : {"a.pst", "m", "n.pst", "s", "z.pst"})
    {
        // Names starting with m or s become folders; in name order they fall between the files, so
        // a copy that stopped at the first folder would miss n.pst and z.pst.
        if (name[0] == 'm' || name[0] == 's')
            CreateDirectoryA((from + "\\" + name).c_str(), nullptr);
        else
            ScratchFolder::writeFile(from + "\\" + name, std::string("content of ") + name);
    }
    // A file inside a subfolder; the checks below show the copy does not create the subfolders.
    ScratchFolder::writeFile(from + "\\m\\inner.pst", "inner");

    const std::string to = scratch / "x\\y\\to";
    // Only x exists, so copyFolder must create both y and to.
    CreateDirectoryA((scratch / "x").c_str(), nullptr);
    EXPECT_TRUE(WindowsLib::copyFolder(from, to));
    for (const char* name : {"a.pst", "n.pst", "z.pst"})
        EXPECT_EQ(ScratchFolder::readFile(to + "\\" + name), std::string("content of ") + name) << name;
    EXPECT_FALSE(ScratchFolder::isFolder(to + "\\m"));
    EXPECT_FALSE(ScratchFolder::isFolder(to + "\\s"));

    // A second copy overwrites what is there and leaves other files alone.
    ScratchFolder::writeFile(to + "\\a.pst", "changed");
    ScratchFolder::writeFile(to + "\\own.pst", "own");
    EXPECT_TRUE(WindowsLib::copyFolder(from, to));
    EXPECT_EQ(ScratchFolder::readFile(to + "\\a.pst"), "content of a.pst");
    EXPECT_EQ(ScratchFolder::readFile(to + "\\own.pst"), "own");

    // A missing source still leaves the destination created.
    EXPECT_FALSE(WindowsLib::copyFolder(scratch / "missing", scratch / "p\\q"));
    EXPECT_TRUE(ScratchFolder::isFolder(scratch / "p\\q"));
}

TEST(WindowsLibTest, DeleteFolderRemovesFilesButNotSubfolders)
{
    ScratchFolder scratch;
    const std::string withSubfolder = scratch / "with";
    CreateDirectoryA(withSubfolder.c_str(), nullptr);
    CreateDirectoryA((withSubfolder + "\\sub").c_str(), nullptr);
    ScratchFolder::writeFile(withSubfolder + "\\a.buf", "a");
    ScratchFolder::writeFile(withSubfolder + "\\sub\\b.buf", "b");

    // With a subfolder present the top-level files go, the folder and the subfolder stay, and the
    // call answers false.
    EXPECT_FALSE(WindowsLib::deleteFolder(withSubfolder));
    EXPECT_TRUE(ScratchFolder::isFolder(withSubfolder));
    EXPECT_FALSE(ScratchFolder::isFile(withSubfolder + "\\a.buf"));
    EXPECT_TRUE(ScratchFolder::isFile(withSubfolder + "\\sub\\b.buf"));

    const std::string filesOnly = scratch / "files";
    CreateDirectoryA(filesOnly.c_str(), nullptr);
    ScratchFolder::writeFile(filesOnly + "\\1.buf", "1");
    ScratchFolder::writeFile(filesOnly + "\\2.buf", "2");
    // With files only, every file and then the folder itself go, and the call answers true.
    EXPECT_TRUE(WindowsLib::deleteFolder(filesOnly));
    EXPECT_FALSE(ScratchFolder::isFolder(filesOnly));

    EXPECT_FALSE(WindowsLib::deleteFolder(scratch / "missing"));
}
// Used by the writer lambdas below, each of which gets the stream the scratch functions hand it.
void writeText(std::ostream& out, const char* text)
{
    out << text;
}

TEST(WindowsLibTest, ReplaceThroughScratchRenamesTheCheckedFileIntoPlace)
{
    ScratchFolder scratch;
    const std::string target = scratch / "bank.bnk";
    const std::string temporary = scratch / "_tmpbank.tmp";
    ScratchFolder::writeFile(target, "old bank");
    std::string checked;
    // The check reads the temporary file, so checked holding "new bank" shows the check runs after
    // the writer and before the rename.
    EXPECT_TRUE(WindowsLib::replaceFileThroughScratch(
        temporary, target, [](std::ostream& out) { writeText(out, "new bank"); },
        [&] { return !(checked = ScratchFolder::readFile(temporary)).empty(); }));
    EXPECT_EQ(checked, "new bank");
    EXPECT_EQ(ScratchFolder::readFile(target), "new bank");
    // After a success no temporary file remains.
    EXPECT_FALSE(ScratchFolder::isFile(temporary));

    // A missing target is created.
    EXPECT_TRUE(WindowsLib::replaceFileThroughScratch(temporary, scratch / "new.bnk",
                                                      [](std::ostream& out) { writeText(out, "first"); }));
    EXPECT_EQ(ScratchFolder::readFile(scratch / "new.bnk"), "first");

    // Refused by the check, or the rename refused (a target that is open, a folder): the target stays.
    EXPECT_FALSE(WindowsLib::replaceFileThroughScratch(
        temporary, target, [](std::ostream& out) { writeText(out, "refused"); }, [] { return false; }));
    {
        // Shares read and write but not delete, so a rename over the target is refused while this
        // handle is open.
        const WindowsLib::UniqueFileHandle reader(CreateFileA(target.c_str(), GENERIC_READ,
                                                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                              OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(reader);
        EXPECT_FALSE(WindowsLib::replaceFileThroughScratch(
            temporary, target, [](std::ostream& out) { writeText(out, "open"); }));
    }
    EXPECT_EQ(ScratchFolder::readFile(target), "new bank");
    // A read-only target is the user's protection, also where the file system would let a rename replace it.
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(WindowsLib::replaceFileThroughScratch(
        temporary, target, [](std::ostream& out) { writeText(out, "read-only"); }));
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ScratchFolder::readFile(target), "new bank");
    CreateDirectoryA((scratch / "folder.bnk").c_str(), nullptr);
    EXPECT_FALSE(WindowsLib::replaceFileThroughScratch(temporary, scratch / "folder.bnk",
                                                       [](std::ostream& out) { writeText(out, "folder"); }));
    EXPECT_TRUE(ScratchFolder::isFolder(scratch / "folder.bnk"));
    // A refused write also removes its temporary file.
    EXPECT_FALSE(ScratchFolder::isFile(temporary));
}

TEST(WindowsLibTest, WriteNewThroughScratchNeverReplacesAFile)
{
    ScratchFolder scratch;
    const std::string temporary = scratch / "_tmppreset.tmp";
    const std::string target = scratch / "a.seq";
    EXPECT_TRUE(WindowsLib::writeNewFileThroughScratch(temporary, target,
                                                       [](std::ostream& out) { writeText(out, "first"); }));
    EXPECT_EQ(ScratchFolder::readFile(target), "first");

    // There before, or made by another program while the scratch file was written: the file stays as it was.
    EXPECT_FALSE(WindowsLib::writeNewFileThroughScratch(temporary, target,
                                                        [](std::ostream& out) { writeText(out, "second"); }));
    const std::string late = scratch / "b.seq";
    // The writer creates the target itself, so the call must refuse when the rename would
    // overwrite, not only when the target was there at the start.
    EXPECT_FALSE(WindowsLib::writeNewFileThroughScratch(temporary, late, [&](std::ostream& out) {
        ScratchFolder::writeFile(late, "meanwhile");
        writeText(out, "late");
    }));
    EXPECT_EQ(ScratchFolder::readFile(target), "first");
    EXPECT_EQ(ScratchFolder::readFile(late), "meanwhile");
    EXPECT_FALSE(ScratchFolder::isFile(temporary));
}

// Writers end each line with std::endl: the scratch file still gets whole blocks, not a write for each line,
// and the lines arrive with the platform's line ends.
TEST(WindowsLibTest, ReplaceThroughScratchWritesInBlocks)
{
    ScratchFolder scratch;
    const std::string temporary = scratch / "_tmpbank.tmp";
    // A sentinel other than "", so the check below fails if the writer never ran.
    std::string onDiskAfterTwoLines = "not looked at";
    EXPECT_TRUE(
        WindowsLib::replaceFileThroughScratch(temporary, scratch / "bank.bnk", [&](std::ostream& out) {
            out << "<Bank>" << std::endl << "<Program/>" << std::endl;
            // std::endl has flushed the stream twice by now, yet nothing is on disk: the file gets
            // whole blocks.
            onDiskAfterTwoLines = ScratchFolder::readFile(temporary);
            for (int i = 0; i < 20000; ++i)
                out << "<Program name=\"" << i << "\"/>" << std::endl;
            out << "</Bank>" << std::endl;
        }));
    EXPECT_EQ(onDiskAfterTwoLines, "");
    // Each std::endl arrives as "\r\n", the line end of a text-mode file on Windows.
    std::string expected = "<Bank>\r\n<Program/>\r\n";
    for (int i = 0; i < 20000; ++i)
        expected += "<Program name=\"" + std::to_string(i) + "\"/>\r\n";
    expected += "</Bank>\r\n";
    const std::string written = ScratchFolder::readFile(scratch / "bank.bnk");
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);

    // The bytes are those of a file written in text mode, whatever the text holds.
    const std::string text = std::string("a\r\nb\rc\n\n\x1A\0d", 11) + std::string(70000, 'x') + "\n";
    {
        // std::ofstream opens in text mode, so this file is the reference for how text mode stores
        // the same bytes.
        std::ofstream textMode(scratch / "text-mode.bnk");
        textMode << text;
    }
    EXPECT_TRUE(
        WindowsLib::replaceFileThroughScratch(temporary, scratch / "bank.bnk", [&](std::ostream& out) {
            out << text;
            out.put('\n');
        }));
    // The extra "\r\n" is the put('\n') after the text.
    EXPECT_TRUE(ScratchFolder::readFile(scratch / "bank.bnk") ==
                ScratchFolder::readFile(scratch / "text-mode.bnk") + "\r\n");
}

// The data folder and a bank chosen by the user can lie on different drives, where no rename reaches.
TEST(WindowsLibTest, ReplaceThroughScratchFromAnotherDriveRenamesBesideTheTarget)
{
    ScratchFolder scratch;
    // The memory file system of the machine running Wine is another device than the temp folder.
    const std::string otherDrive = "Z:\\dev\\shm\\pel-test-" + std::to_string(GetCurrentProcessId());
    if (!CreateDirectoryA(otherDrive.c_str(), nullptr))
        GTEST_SKIP() << "no folder on another device";
    const std::string probe = scratch / "probe";
    ScratchFolder::writeFile(probe, "p");
    // Only a failed move with ERROR_NOT_SAME_DEVICE counts as another device; after a move that
    // succeeds, the probe is deleted and the test skips.
    const bool otherDevice = !MoveFileExA(probe.c_str(), (otherDrive + "\\probe").c_str(), 0) &&
                             GetLastError() == ERROR_NOT_SAME_DEVICE;
    DeleteFileA((otherDrive + "\\probe").c_str());
    if (!otherDevice)
    {
        RemoveDirectoryA(otherDrive.c_str());
        GTEST_SKIP() << otherDrive << " is on the temp folder's device";
    }

    const std::string temporary = scratch / "_tmpbank.tmp";
    const std::string target = otherDrive + "\\bank.bnk";
    ScratchFolder::writeFile(target, "old bank");
    EXPECT_TRUE(WindowsLib::replaceFileThroughScratch(temporary, target,
                                                      [](std::ostream& out) { writeText(out, "new bank"); }));
    EXPECT_EQ(ScratchFolder::readFile(target), "new bank");
    EXPECT_FALSE(ScratchFolder::isFile(temporary));
    // Neither the scratch file nor the file moved beside the target under the same name remains.
    EXPECT_FALSE(ScratchFolder::isFile(otherDrive + "\\_tmpbank.tmp"));

    // A new file is never put over one there, also not from the file moved beside it, which goes.
    EXPECT_FALSE(WindowsLib::writeNewFileThroughScratch(temporary, target,
                                                        [](std::ostream& out) { writeText(out, "other"); }));
    EXPECT_EQ(ScratchFolder::readFile(target), "new bank");
    EXPECT_FALSE(ScratchFolder::isFile(otherDrive + "\\_tmpbank.tmp"));

    // The last rename refused: the file moved beside the target goes too.
    const std::string folder = otherDrive + "\\folder.bnk";
    CreateDirectoryA(folder.c_str(), nullptr);
    EXPECT_FALSE(WindowsLib::replaceFileThroughScratch(temporary, folder,
                                                       [](std::ostream& out) { writeText(out, "folder"); }));
    EXPECT_TRUE(ScratchFolder::isFolder(folder));
    EXPECT_FALSE(ScratchFolder::isFile(temporary));
    EXPECT_FALSE(ScratchFolder::isFile(otherDrive + "\\_tmpbank.tmp"));

    // Removes what this test made on the other device, which the ScratchFolder does not cover.
    RemoveDirectoryA(folder.c_str());
    DeleteFileA(target.c_str());
    RemoveDirectoryA(otherDrive.c_str());
}
}  // namespace
}  // namespace WindowsLibTest
