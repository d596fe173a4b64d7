#pragma once

#include "base/SettingRows.h"
#include "gui/root/setup/SetupPage.h"

namespace Backend
{
class PelPostIF;
class RegistrySettings;
}  // namespace Backend

namespace Gui
{
// The Retrospective Record page (209): recorder on or off and its buffer size in kilobytes. The size is
// checked only while the recorder is to be on, and changes (clearing the recording) only when the user
// changed the number shown.
class RetrospectiveRecordDialog final : public SetupPage
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "RetrospectiveRecordDialog";
    // The setting's row keeps bytes.
    static constexpr int BYTES_PER_KILOBYTE = 1000;
    static constexpr int MIN_KILOBYTES =
        Backend::rowOf(Backend::Setting::RETRO_RECORD_BUFFER_SIZE).min / BYTES_PER_KILOBYTE;
    static constexpr int MAX_KILOBYTES =
        Backend::rowOf(Backend::Setting::RETRO_RECORD_BUFFER_SIZE).max / BYTES_PER_KILOBYTE;

    RetrospectiveRecordDialog(const Backend::RegistrySettings& guiSettings, Backend::PelPostIF& backend)
        : settings(guiSettings)
        , posts(backend)
    {
    }

    // The decimal number at the start of text, 0 when there is none; large numbers stop above the maximum.
    static long long leadingNumber(const char* text);

  protected:
    void initialize(HWND hwnd) override;
    void command(HWND hwnd, WORD id, WORD code) override;
    bool accept(HWND hwnd) override;
    void post() override;

  private:
    static void enableSize(HWND hwnd);

    const Backend::RegistrySettings& settings;
    Backend::PelPostIF& posts;
    int bufferSize = 0;
    bool enabled = false;

    // What OK accepted: the new size in bytes, 0 when it stays; the recorder's state.
    int newSize = 0;
    bool enabledNow = false;
};
}  // namespace Gui
