/*
 * Lays out the translation settings under the event grid: an event window or a note window, the
 * entry number with previous and next arrows, and the selected event's name. refresh picks the
 * window by whether the first selected event is a note and refreshes that window's panels.
 * adjustHeight then sizes the shown window to its visible panels and this panel to the window.
 * translationIndex is the state the arrows move, and hasUsedEntry limits how far they go: the user
 * can step at most one entry past the last used translation.
 */
#include "gui/screens/midiinput/SettingsPanel.h"

#include "base/PelGuiIF.h"
#include "gui/screens/midiinput/MidiInputPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "midiinput/model/Translation.h"
#include "resources/MidiInputResources.h"

#include <algorithm>
#include <string>

namespace Gui::MidiInput
{
namespace
{
// Both settings windows are created at this y in the client area, and adjustHeight counts it in
// the panel's height.
const int WINDOWS_Y = 28;

// An entry at the index that holds a translation other than the default one.
bool hasUsedTranslation(const Backend::MidiInput::MidiEventConfiguration& configuration, int index)
{
    // An index of -1, which arrives from translationIndex - 1 at entry 0, and any index past the
    // list both count as unused.
    if (index < 0 || static_cast<size_t>(index) >= configuration.getTranslationCount())
        return false;
    const auto* translation = configuration.getTranslation(static_cast<size_t>(index));
    // A null slot and a default translation both count as unused.
    return translation != nullptr && !translation->isDefault();
}

bool isVisible(HWND window)
{
    // Only the window's own WS_VISIBLE style is checked, not its parents'.
    return window != nullptr && (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

int heightOf(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}

// Sizes a settings window to the translation panels it shows (the panels' own bookkeeping of the window's
// size can lag a gap behind); the window's height.
int fitWindowToPanels(HWND window, HWND panel)
{
    if (window == nullptr || panel == nullptr)
        return 0;
    RECT outer = {};
    GetWindowRect(window, &outer);
    LONG bottom = outer.top;
    LONG right = outer.left;
    // The size starts at zero, and each visible direct child of the panel extends it to that
    // child's bottom and right edges in screen coordinates. For example, a window top of 100 with
    // children ending at 180 and 240 gives a height of 140.
    for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
    {
        if (!isVisible(child))
            continue;
        RECT rect = {};
        GetWindowRect(child, &rect);
        bottom = std::max(bottom, rect.bottom);
        right = std::max(right, rect.right);
    }
    const int width = right - outer.left;
    const int height = bottom - outer.top;
    // The window is resized only when its size differs, and the height is returned either way.
    if (width != outer.right - outer.left || height != outer.bottom - outer.top)
        SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return height;
}
}  // namespace

SettingsPanel::SettingsPanel(MidiInputPanel& owner)
    : SkinPanel(owner.getGui(), false, IDD_MIDI_INPUT_SETTINGS, true)
    , screen(owner)
    , noteWindow(owner)
    , eventWindow(owner)
    , previousButton(this, &owner.getGui(), false, false)
    , nextButton(this, &owner.getGui(), false, false)
{
}

void SettingsPanel::initialize()
{
    getEventPanel().initialize();
    getNoteOnPanel().initialize();
    getNoteOffPanel().initialize();
}

void SettingsPanel::updateMidiOutputList()
{
    getEventPanel().updateMidiOutputList();
    getNoteOnPanel().updateMidiOutputList();
    getNoteOffPanel().updateMidiOutputList();
}

void SettingsPanel::clearBatches()
{
    getEventPanel().clearBatch();
    getNoteOnPanel().clearBatch();
    getNoteOffPanel().clearBatch();
}

void SettingsPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::MidiInput::SettingsPanel");
    // The height loaded from the dialog template is recorded before any window is added, and
    // adjustHeight never goes below it.
    templateHeight = heightOf(dialog);
    previousButton.createFromPlaceholder(GetDlgItem(dialog, IDC_MI_PREVIOUS));
    nextButton.createFromPlaceholder(GetDlgItem(dialog, IDC_MI_NEXT));
    // Both windows sit at the same spot, and refresh shows only one of them at a time.
    noteWindow.create(instance, dialog, gui->getSkinner(), 0, WINDOWS_Y);
    eventWindow.create(instance, dialog, gui->getSkinner(), 0, WINDOWS_Y);
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_MI_ENTRY_NUMBER), "TEXT", true);
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_MI_EVENT_NAME), "TEXT", true);
    const WindowsLib::Font& big = gui->getGdiManager().getBigFont();
    SendMessageA(nextButton.getWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(big.getHandle()), TRUE);
    SendMessageA(previousButton.getWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(big.getHandle()), TRUE);
    WindowProperties::setInt(previousButton.getWindow(), "HELP", IDS_MI_PREVIOUS_HELP);
    WindowProperties::setInt(nextButton.getWindow(), "HELP", IDS_MI_NEXT_HELP);
    // This runs after the arrow buttons exist, so the arrows and the entry number "1" can be set.
    setTranslationIndex(0);
}

void SettingsPanel::setTranslationIndex(int index)
{
    translationIndex = index;
    updateArrowButtons();
    // Entries are shown from 1: index 0 displays as "1".
    if (getWindow() != nullptr)
        SetDlgItemTextA(getWindow(), IDC_MI_ENTRY_NUMBER, std::to_string(index + 1).c_str());
}

void SettingsPanel::refresh()
{
    // With nothing selected, nothing is updated and the previous contents stay on screen.
    if (screen.getMainPanel().getFirstSelectedEvent().getMessageType() ==
        Backend::MidiEngine::MidiMessage::EMPTY)
        return;
    updateEventName();
    updateArrowButtons();
    if (!screen.getMainPanel().getFirstSelectedEvent().isNote())
    {
        if (noteWindow.getWindow() != nullptr)
            ShowWindow(noteWindow.getWindow(), SW_HIDE);
        // SW_SHOWNA shows the window without activating it.
        if (eventWindow.getWindow() != nullptr)
            ShowWindow(eventWindow.getWindow(), SW_SHOWNA);
        getEventPanel().refresh();
    }
    else
    {
        if (eventWindow.getWindow() != nullptr)
            ShowWindow(eventWindow.getWindow(), SW_HIDE);
        if (noteWindow.getWindow() != nullptr)
            ShowWindow(noteWindow.getWindow(), SW_SHOWNA);
        getNoteOnPanel().refresh();
        getNoteOffPanel().refresh();
    }
    // Height is adjusted after the show calls, because adjustHeight measures which window is
    // visible.
    adjustHeight();
}

void SettingsPanel::updateEventName()
{
    if (getWindow() == nullptr)
        return;
    MainPanel& main = screen.getMainPanel();
    // A multiple selection in either the grid or the keyboard shows dashes instead of one event's
    // name.
    const std::string name = main.getGrid().isMultipleSelected() || main.getKeyboard().isMultipleSelected()
                                 ? "-----"
                                 : main.getFirstSelectedEvent().getEventNameWithCcAndNoteDetail();
    SetDlgItemTextA(getWindow(), IDC_MI_EVENT_NAME, name.c_str());
}

void SettingsPanel::updateArrowButtons()
{
    MainPanel& main = screen.getMainPanel();
    if (main.getFirstSelectedEvent().getMessageType() == Backend::MidiEngine::MidiMessage::EMPTY)
        return;
    bool previousEnabled = true;
    bool nextEnabled = true;
    bool previousSelected = false;
    bool nextSelected = false;
    // With several events selected, both arrows stay enabled and neither is marked. With one event
    // selected, previous needs an index above 0 and next needs the current entry to be used. For
    // example, with entries 0 and 1 used at index 1, both arrows are enabled, previous is marked,
    // and next is not.
    if (!main.getGrid().isMultipleSelected() && !main.getKeyboard().isMultipleSelected())
    {
        previousEnabled = translationIndex > 0;
        nextEnabled = hasUsedEntry(translationIndex);
        previousSelected = hasUsedEntry(translationIndex - 1);
        nextSelected = hasUsedEntry(translationIndex + 1);
    }
    const std::pair<Button*, std::pair<bool, bool>> states[] = {
        {&previousButton, {previousEnabled, previousSelected}}, {&nextButton, {nextEnabled, nextSelected}}};
    for (const auto& state : states)
    {
        const HWND window = state.first->getWindow();
        if (window == nullptr)
            continue;
        WindowProperties::setFlag(window, "SELECTED", state.second.second);
        EnableWindow(window, state.second.first ? TRUE : FALSE);
        // Each button is invalidated and updated so the new SELECTED flag and enabled state are
        // painted at once.
        InvalidateRect(window, nullptr, TRUE);
        UpdateWindow(window);
    }
}

bool SettingsPanel::hasUsedEntry(int index)
{
    // A key's two panels show the same entry: its note-off list counts as much as its note-on list.
    return hasUsedTranslation(screen.findCurrentConfiguration(), index) ||
           hasUsedTranslation(screen.findCurrentNoteOffConfiguration(), index);
}

void SettingsPanel::adjustHeight()
{
    if (getWindow() == nullptr)
        return;
    int shown = 0;
    // The note window is checked first; when neither window is visible, shown stays 0.
    if (isVisible(noteWindow.getWindow()))
        shown = fitWindowToPanels(noteWindow.getWindow(), noteWindow.getPanelWindow());
    else if (isVisible(eventWindow.getWindow()))
        shown = fitWindowToPanels(eventWindow.getWindow(), eventWindow.getPanelWindow());
    // The window stands at WINDOWS_Y of the client area: the panel ends with it, borders included.
    RECT outer = {};
    RECT client = {};
    GetWindowRect(getWindow(), &outer);
    GetClientRect(getWindow(), &client);
    // The frame is the outer height minus the client height. For example, with outer 300, client
    // 280, and a shown window of 200, the panel becomes max(templateHeight, 28 + 200 + 20), which
    // is 248 when the template is smaller.
    const int frame = (outer.bottom - outer.top) - client.bottom;
    modifyHeight(shown > 0 ? std::max(templateHeight, WINDOWS_Y + shown + frame) : templateHeight);
    // A settings window as wide as the bordered template around it would reach past its frame.
    growToFitChildren(0);
}

void SettingsPanel::buttonChanged(int id, bool)
{
    switch (id)
    {
    case IDC_MI_PREVIOUS:
        // This creates an empty entry in the screen's map for the selected event when it has none;
        // the returned reference is discarded.
        screen.getCurrentConfiguration();
        if (translationIndex > 0)
        {
            setTranslationIndex(translationIndex - 1);
            refresh();
        }
        break;
    case IDC_MI_NEXT:
        screen.getCurrentConfiguration();
        // The next entry opens only from a used entry, the same rule that enables the arrow.
        if (hasUsedEntry(translationIndex))
        {
            setTranslationIndex(translationIndex + 1);
            refresh();
        }
        break;
    default:
        break;
    }
}

INT_PTR SettingsPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The size-change message is answered here by refitting the height and is not passed on to the
    // base class.
    if (message == GuiMessages::MSG_SIZE_CHANGED)
    {
        adjustHeight();
        return 0;
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::MidiInput
