/*
 * Hosts the on-screen music keyboard and its three toggle buttons for the output screen. The
 * buttons switch the owner's layer, zone and controller views on and off through buttonChanged.
 * The keyboard reports left and right note on and off with the note in the low byte of wParam;
 * normally only left-button notes are played, posted with the keyboard's fixed velocity and the
 * default output, zone, input and channel, and their keys are highlighted. While the layers screen
 * is in note-range mode no note is played; a note-on sets that screen's range end instead, and
 * note-offs are ignored. Every keyboard message is reported as handled.
 */
#include "gui/screens/output/MusicKeyboardPanel.h"

#include "base/PelGuiIF.h"
#include "base/PelMidiMessage.h"
#include "base/PelPostIF.h"
#include "gui/screens/output/OutputPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "resources/DisplayResources.h"

namespace Gui::Output
{
using Backend::MidiEngine::MidiMessage;
using Backend::MidiEngine::PelMidiMessage;

MusicKeyboardPanel::MusicKeyboardPanel(Backend::PelPostIF& corePosts, PelGuiIF& pelGui,
                                       OutputPanel& outputPanel)
    : SkinPanel(pelGui, false, IDD_MUSIC_KEYBOARD_PANEL, false)
    , posts(&corePosts)
    , owner(&outputPanel)
    , keyboard(pelGui, brushesOf(pelGui.getGdiManager()))
    , ccButton(this, &pelGui, true, false)
    , zoneButton(this, &pelGui, true, false)
    , layerButton(this, &pelGui, true, false)
{
}

// Fills the ten brush slots in the struct's order: the selected button brush takes two slots, the
// background brush six, and the unselected button and frame brushes one each.
MusicKeyboardCtl::Brushes MusicKeyboardPanel::brushesOf(const GdiManager& gdi)
{
    const WindowsLib::Brush& background = gdi.getBackroundBrush();
    return MusicKeyboardCtl::Brushes{&gdi.getUnselectedButtonBrush(),
                                     &gdi.getSelectedButtonBrush(),
                                     &background,
                                     &gdi.getSelectedButtonBrush(),
                                     &background,
                                     &background,
                                     &background,
                                     &background,
                                     &background,
                                     &gdi.getFrameBrush()};
}

void MusicKeyboardPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND window = getWindow();
    SetWindowTextA(window, "MusicKeyboardPanel");
    // Each button is built in place of a placeholder control from the dialog template.
    ccButton.createFromPlaceholder(GetDlgItem(window, IDC_KEYBOARD_CC_BUTTON));
    zoneButton.createFromPlaceholder(GetDlgItem(window, IDC_KEYBOARD_Z_BUTTON));
    layerButton.createFromPlaceholder(GetDlgItem(window, IDC_KEYBOARD_L_BUTTON));
    RECT marker = {};
    GetWindowRect(GetDlgItem(window, IDC_KEYBOARD_MARKER), &marker);
    // The marker's screen rectangle is mapped into this panel's client coordinates, and the
    // keyboard is created at its top-left corner.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&marker), 2);
    keyboard.create(instance, window, marker.left, marker.top, IDC_MUSIC_KEYBOARD);
    WindowProperties::setInt(keyboard.getWindow(), "HELP", IDS_MUSIC_KEYBOARD_HELP);
    WindowProperties::setInt(layerButton.getWindow(), "HELP", IDS_LAYERS_BUTTON_HELP);
    WindowProperties::setInt(zoneButton.getWindow(), "HELP", IDS_ZONES_BUTTON_HELP);
    WindowProperties::setInt(ccButton.getWindow(), "HELP", IDS_CC_BUTTON_HELP);
}

void MusicKeyboardPanel::buttonChanged(int id, bool checked)
{
    // Each toggle shows or hides one of the owner's views; other ids are ignored.
    switch (id)
    {
    case IDC_KEYBOARD_L_BUTTON:
        owner->showLayer(checked);
        break;
    case IDC_KEYBOARD_Z_BUTTON:
        owner->showZone(checked);
        break;
    case IDC_KEYBOARD_CC_BUTTON:
        owner->showCc(checked);
        break;
    default:
        break;
    }
}

void MusicKeyboardPanel::playNote(int note, bool on)
{
    PelMidiMessage message(on ? MidiMessage::NOTE_ON : MidiMessage::NOTE_OFF, static_cast<char>(note),
                           static_cast<char>(MusicKeyboardCtl::VELOCITY), 0, PelMidiMessage::DEFAULT_OUTPUT,
                           PelMidiMessage::DEFAULT_ZONE, PelMidiMessage::DEFAULT_INPUT, -1);
    message.setDefaultChannel(true);
    posts->postPlayMidiViaParam(message);
    // The message is posted for any note, but only notes inside the keyboard's key range are
    // highlighted.
    if (note >= 0 && note < MusicKeyboardCtl::KEY_COUNT)
        keyboard.hilightNote(Note(static_cast<unsigned char>(note)), on);
}

INT_PTR MusicKeyboardPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // left covers both left-button messages, so keyboardMessage stands for any of the four note
    // messages.
    const bool noteOn = message == WidgetMessages::UD_MKLNOTEON || message == WidgetMessages::UD_MKRNOTEON;
    const bool left = message == WidgetMessages::UD_MKLNOTEON || message == WidgetMessages::UD_MKLNOTEOFF;
    const bool keyboardMessage =
        left || message == WidgetMessages::UD_MKRNOTEON || message == WidgetMessages::UD_MKRNOTEOFF;
    if (!keyboardMessage)
        return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
    // Casting through signed char turns bytes from 128 to 255 into negative notes, such as 0x80
    // into -128, which the range checks below then reject.
    const int note = static_cast<signed char>(LOWORD(wParam) & 0xFF);
    // In the layers screen's note-range mode, clicks choose a layer's note range instead of playing.
    if (!owner->getLayerPanel().isNoteRangeMode())
    {
        // Right-button notes neither play nor light a key outside note-range mode.
        if (left)
            playNote(note, noteOn);
    }
    else if (noteOn && note >= 0 && note < MusicKeyboardCtl::KEY_COUNT)
    {
        // The layers screen takes the note as its range's lower (left) or upper (right) end.
        Layers::SettingsPanel& settings = owner->getLayerPanel().getSettingsPanel();
        if (left)
            settings.setMinNote(Note(static_cast<unsigned char>(note)));
        else
            settings.setMaxNote(Note(static_cast<unsigned char>(note)));
    }
    // Note messages stop here and are not passed on to the base procedure.
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
    return TRUE;
}
}  // namespace Gui::Output
