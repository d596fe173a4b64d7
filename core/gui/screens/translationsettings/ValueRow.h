#pragma once

#include "base/Win32.h"
#include "gui/toolkit/ComboBox.h"
#include "midiinput/model/MidiTranslationValue.h"

namespace Gui
{
class GdiManager;
}

namespace Gui::MidiInput::TranslationSettingsWindow
{
// A value-mode list ("Specific", "Use D1", "Use D2", "D1 Relative", "D2 Relative") and its number field,
// which shows only for the modes that use a number.
class ValueRow
{
  public:
    explicit ValueRow(GdiManager& gdiManager);
    void attach(HWND dialogWindow, int listId, int numberId, int itemsPerColumn);
    // The five modes; once, before the window exists.
    void fillModes();
    // The mode selected (none for a mode the list does not offer) and the number written by code.
    void show(const Backend::MidiInput::TranslationManagement::MidiTranslationValue& value);
    // The list's mode (0 when none is selected) with the number field's text.
    Backend::MidiInput::TranslationManagement::MidiTranslationValue read() const;
    int getMode() const;
    static bool usesNumber(int mode);
    void updateNumberVisibility();
    void setVisible(bool visible);
    void markMixed(bool modeMixed, bool numberMixed);
    ComboBox& getList() { return list; }
    int getNumberId() const { return numberId; }

  private:
    ComboBox list;
    HWND dialog = nullptr;
    int numberId = 0;
    bool visible = true;
};
}  // namespace Gui::MidiInput::TranslationSettingsWindow
