/*
 * Edits whether the retrospective recorder runs and its buffer size, shown in kilobytes but stored
 * in bytes. initialize loads both from the settings, command greys the size while the box is
 * unticked, accept validates and asks before a size change, and post sends only what differs from
 * the stored state.
 */
#include "gui/root/setup/RetrospectiveRecordDialog.h"

#include "base/CppLib.h"
#include "base/PelPostIF.h"
#include "base/PelUtils.h"
#include "base/RegistrySettings.h"
#include "gui/root/setup/SetupChecks.h"
#include "gui/toolkit/WindowText.h"
#include "resources/DialogsResources.h"

namespace Gui
{
namespace
{
const int SIZE_TEXT_LENGTH = 999;
}  // namespace

// Stops at the first non-digit. Once value passes MAX_KILOBYTES, further digits are read but not
// added, so the result is at most MAX_KILOBYTES * 10 + 9 and cannot overflow; e.g. "64KB" gives
// 64, "KB" gives 0.
long long RetrospectiveRecordDialog::leadingNumber(const char* text)
{
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value <= MAX_KILOBYTES)
            value = value * 10 + (*text - '0');
    return value;
}

void RetrospectiveRecordDialog::enableSize(HWND hwnd)
{
    const bool on = SetupChecks::isChecked(hwnd, IDC_SETUP_RETRO_ENABLE);
    for (int id : {IDC_SETUP_BUFFER_LABEL, IDC_SETUP_BUFFER_SIZE, IDC_SETUP_BUFFER_UNIT})
        EnableWindow(GetDlgItem(hwnd, id), on);
}

void RetrospectiveRecordDialog::initialize(HWND hwnd)
{
    enabled = settings.isRetroRecordEnabled();
    bufferSize = settings.getRetroRecordBufferSize();
    SetupChecks::check(hwnd, IDC_SETUP_RETRO_ENABLE, enabled);
    // Whole kilobytes only: a stored 64500 bytes shows as 64.
    WindowText::setWindowTextInt(GetDlgItem(hwnd, IDC_SETUP_BUFFER_SIZE), bufferSize / BYTES_PER_KILOBYTE);
    enableSize(hwnd);
}

void RetrospectiveRecordDialog::command(HWND hwnd, WORD id, WORD code)
{
    if (id == IDC_SETUP_RETRO_ENABLE && code == BN_CLICKED)
        enableSize(hwnd);
}

bool RetrospectiveRecordDialog::accept(HWND hwnd)
{
    // Reset on every call so a size from an earlier accept is not posted again.
    newSize = 0;
    enabledNow = SetupChecks::isChecked(hwnd, IDC_SETUP_RETRO_ENABLE);
    // Greyed while the recorder is off: then nobody could correct it.
    if (!enabledNow)
        return true;
    char text[SIZE_TEXT_LENGTH + 1] = {};
    GetDlgItemTextA(hwnd, IDC_SETUP_BUFFER_SIZE, text, sizeof text);
    // Anything after the leading digits, such as a unit, is ignored; a field with no leading
    // digits reads as 0.
    const long long kilobytes = leadingNumber(text);
    if (kilobytes < MIN_KILOBYTES || kilobytes > MAX_KILOBYTES)
    {
        Backend::PelUtils::showMessageBox(hwnd,
                                          "Buffer size must be between " +
                                              CppLib::intToString(MIN_KILOBYTES) + "KB and " +
                                              CppLib::intToString(MAX_KILOBYTES) + "KB",
                                          "Invalid Entry", MB_OK);
        return false;
    }
    // The number shown is the stored size in whole kilobytes: only another number is a change.
    if (kilobytes != bufferSize / BYTES_PER_KILOBYTE)
    {
        if (Backend::PelUtils::showMessageBox(
                hwnd, "Changing the retrospective record buffer size will clear all existing data. Continue?",
                "Warning", MB_YESNO) != IDYES)
            return false;
        // Back to bytes: 64 gives 64000.
        newSize = static_cast<int>(kilobytes) * BYTES_PER_KILOBYTE;
    }
    return true;
}

void RetrospectiveRecordDialog::post()
{
    if (newSize != 0)
        posts.postSetRetroRecordBufferSize(newSize);
    if (enabledNow != enabled)
        posts.postEnableRetroRecord(enabledNow);
}
}  // namespace Gui
