/*
 * Shows the settings of the edit-selected layers and writes the user's edits into LayerPanel's
 * copy of each of them. refresh fills every field from one edit-selected layer, and
 * markMixedValues then flags the fields whose values differ across the selection. dialogProc and
 * buttonChanged send edits to applyField, noteRangeChanged, arpeggioChanged or sequenceChanged,
 * and the interval controls send them to setBeat and setLength. Most of these end in finishEdit,
 * which refreshes the strip texts, clears the keyboard highlight and posts the changed copies.
 * Text set by code with the MYSET flag is skipped by checkAndClearMySet, so only typed changes are
 * applied.
 */
#include "gui/screens/layers/SettingsPanel.h"

#include "backend/arpeggios/Arpeggio.h"
#include "backend/arpeggios/ArpeggioFactory.h"
#include "backend/sequences/SequencePresetList.h"
#include "base/CppLib.h"
#include "base/MidiNames.h"
#include "base/PelGuiIF.h"
#include "base/Trace.h"
#include "gui/framework/preset/SequencePresetDialog.h"
#include "gui/screens/layers/LayerPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/TextFit.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "resources/LayersResources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Gui::Layers
{
using Backend::Layers::Layer;

namespace
{
const char* const SETTINGS_PANEL_TRACE_SOURCE = "src\\Gui\\Layers\\SettingsPanel";
// Serves as both the key and the text of the "no arpeggio" and "no sequence" list items.
// arpeggioKind returns it too, so a layer's kind can be compared directly with the arpeggio list's
// key.
const char* const OFF = "Off";
// Shown in the sequence field when a layer has its own steps but no preset.
const char* const LOCAL_SEQUENCE = "--local--";

// Pairs a control id with its help number. createWnd stores the number as the control's "HELP"
// property.
struct Help
{
    int id;
    int help;
};

const Help HELP_TEXTS[] = {
    {IDC_LAYER_ZONE, 198},          {IDC_LAYER_MIN_NOTE, 5263},       {IDC_LAYER_MAX_NOTE, 5263},
    {IDC_LAYER_MIN_VELOCITY, 5264}, {IDC_LAYER_MAX_VELOCITY, 5264},   {IDC_LAYER_TOGGLE, 112},
    {IDC_LAYER_MONO, 113},          {IDC_LAYER_NOTE_STACK, 115},      {IDC_LAYER_OUTPUT, 193},
    {IDC_LAYER_CHANNEL, 194},       {IDC_LAYER_TRANSPOSE, 196},       {IDC_LAYER_KEY, 195},
    {IDC_LAYER_VELOCITY, 197},      {IDC_LAYER_COMPRESSION, 5265},    {IDC_LAYER_ARPEGGIO, 202},
    {IDC_LAYER_BEAT, 5289},         {IDC_LAYER_LENGTH, 5290},         {IDC_LAYER_SEQUENCE, 5291},
    {IDC_LAYER_EDIT, 5292},         {IDC_LAYER_SEQUENCE_F, 5293},     {IDC_LAYER_USE_NOTE, 5294},
    {IDC_LAYER_USE_VELOCITY, 5295}, {IDC_LAYER_SEQUENCE_EDITOR, 5296}};

// A typed note: a number is a note number (above 127 none), otherwise a note name; empty is none.
int typedNote(const std::string& text)
{
    // For example, "60" gives 60, while "200", an empty text or a number that fails to parse gives
    // Note::NONE. Text that does not start with a digit is read as a note name.
    if (text.empty())
        return Note::NONE;
    if (text[0] >= '0' && text[0] <= '9')
    {
        int number = Note::NONE;
        if (!CppLib::stringToInt(text, number) || number > 127)
            return Note::NONE;
        return number;
    }
    return noteFromString(text);
}

// Clamps to 0 to 127: 200 gives 127 and -5 gives 0.
char velocityOf(int number)
{
    return static_cast<char>(std::min(127, std::max(0, number)));
}

// Keeps a tick count inside the interval controls' range of MIN_TICKS to MAX_TICKS.
int ticksOf(int ticks)
{
    return std::min(SettingsPanel::MAX_TICKS, std::max(SettingsPanel::MIN_TICKS, ticks));
}

// A layer without an arpeggio counts as DEFAULT_TICKS. The controls then show the default, and
// markMixedValues treats such layers as having the default.
int beatOf(const Layer& layer)
{
    return layer.getArpeggio() != nullptr ? layer.getArpeggio()->getBeat() : SettingsPanel::DEFAULT_TICKS;
}

int lengthOf(const Layer& layer)
{
    return layer.getArpeggio() != nullptr ? layer.getArpeggio()->getLength() : SettingsPanel::DEFAULT_TICKS;
}

std::string arpeggioKind(const Layer& layer)
{
    return layer.getArpeggio() != nullptr ? layer.getArpeggio()->getTypeName() : OFF;
}

// Two sequences count as equal when their text forms match.
bool sameSteps(const Backend::SequenceManagement::Sequence& a, const Backend::SequenceManagement::Sequence& b)
{
    return a.toString() == b.toString();
}
}  // namespace

SettingsPanel::SettingsPanel(PelGuiIF& pelGui, LayerPanel& layerPanel)
    : StripSettingsPanel(pelGui, layerPanel, IDD_LAYER_SETTINGS_PANEL, false)
    , owner(&layerPanel)
    , beatListener(*this)
    , lengthListener(*this)
    , channelList(pelGui.getGdiManager())
    , sequenceMenu(pelGui.getGdiManager(), IDR_SEQUENCE_FUNCTION_MENU)
    , toggleButton(&pelGui)
    , keyList(pelGui.getGdiManager())
    , arpeggioList(pelGui.getGdiManager())
    , sequenceList(pelGui.getGdiManager())
    , beatControl(pelGui, pelGui.getSkinner(), beatListener, MIN_TICKS, MAX_TICKS,
                  intervalColours(pelGui.getGdiManager()), true)
    , lengthControl(pelGui, pelGui.getSkinner(), lengthListener, MIN_TICKS, MAX_TICKS,
                    intervalColours(pelGui.getGdiManager()), true)
    , monoButton(this, &pelGui, true, false)
    , noteStackButton(this, &pelGui, true, false)
    , editButton(this, &pelGui, true, false)
    , sequenceFunctionButton(this, &pelGui, false, false)
    , useNoteButton(this, &pelGui, true, false)
    , useVelocityButton(this, &pelGui, true, false)
{
}

// The colours point at the GdiManager's own brushes. Background is used both as the control's
// background and as the value box fill.
TimeIntervalCtl::Colours SettingsPanel::intervalColours(const GdiManager& gdi)
{
    const WindowsLib::Brush* background = &gdi.getBackroundBrush();
    const WindowsLib::Brush* border = &gdi.getControlBorderBrush();
    const WindowsLib::Brush* unselected = &gdi.getUnselectedButtonBrush();
    // In the control's order: background, value box fill, frame and text, unit box fill, frame and text.
    return TimeIntervalCtl::Colours{background, background, border,    &gdi.getTextBrush(),
                                    unselected, border,     background};
}

// GetWindowRect gives screen coordinates, and MapWindowPoints turns the marker's two corners into
// dialog client coordinates. The control is placed at the marker's top-left corner.
void SettingsPanel::createIntervalControl(TimeIntervalCtl& control, int markerId, int id)
{
    const HWND dialog = getWindow();
    RECT marker = {};
    GetWindowRect(GetDlgItem(dialog, markerId), &marker);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&marker), 2);
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
    control.create(instance, dialog, marker.left, marker.top, id);
}

// The buttons replace their placeholder controls, and the toggle button and the interval controls
// take the position of their marker controls. baseRect is read last, after fitFields and the other
// sizing. showEditor only resizes once baseRect has been set here. If the dialog fails to be
// created, nothing else is built.
void SettingsPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    traceCall(SETTINGS_PANEL_TRACE_SOURCE, __LINE__, __func__, "IN");
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::Layers::SettingsPanel");
    TextFit::fitFields(dialog, {{IDC_LAYER_NUMBER, "-----"},
                                {IDC_LAYER_MIN_VELOCITY, "127"},
                                {IDC_LAYER_MAX_VELOCITY, "127"},
                                {IDC_LAYER_TRANSPOSE, "-127"},
                                {IDC_LAYER_KEY, "Off"}});
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_LAYER_NUMBER), "TEXT", true);
    monoButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_MONO));
    noteStackButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_NOTE_STACK));
    editButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_EDIT));
    sequenceFunctionButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_SEQUENCE_F));
    useNoteButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_USE_NOTE));
    useVelocityButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_USE_VELOCITY));

    RECT marker = {};
    GetWindowRect(GetDlgItem(dialog, IDC_LAYER_TOGGLE_MARKER), &marker);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&marker), 2);
    toggleButton.create(instance, dialog, marker.left, marker.top, marker.right - marker.left,
                        marker.bottom - marker.top);

    channelList.attach(GetDlgItem(dialog, IDC_LAYER_CHANNEL), 8);
    outputList.attach(GetDlgItem(dialog, IDC_LAYER_OUTPUT), 30);
    keyList.attach(GetDlgItem(dialog, IDC_LAYER_KEY), 7);
    arpeggioList.attach(GetDlgItem(dialog, IDC_LAYER_ARPEGGIO), 15);
    const GdiManager& gdi = gui->getGdiManager();
    SetPropA(sequenceFunctionButton.getWindow(), "COLOR",
             const_cast<WindowsLib::Brush*>(&gdi.getUnselectedButtonBrush()));
    createIntervalControl(beatControl, IDC_LAYER_BEAT_MARKER, IDC_LAYER_BEAT);
    createIntervalControl(lengthControl, IDC_LAYER_LENGTH_MARKER, IDC_LAYER_LENGTH);
    sequenceList.attach(GetDlgItem(dialog, IDC_LAYER_SEQUENCE), 30);

    // Help ids whose control is not in the dialog are skipped.
    for (const Help& entry : HELP_TEXTS)
    {
        const HWND item = GetDlgItem(dialog, entry.id);
        if (item != nullptr)
            WindowProperties::setInt(item, "HELP", entry.help);
    }
    for (Button* button : {&monoButton, &noteStackButton, &editButton, &sequenceFunctionButton,
                           &useNoteButton, &useVelocityButton})
        SendMessageA(button->getWindow(), WM_SETFONT, reinterpret_cast<WPARAM>(gdi.getFont3().getHandle()),
                     TRUE);

    WindowProperties::setFlag(GetDlgItem(dialog, IDC_LAYER_MIN_NOTE), "SHOW_NOTE_STRING", true);
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_LAYER_MAX_NOTE), "SHOW_NOTE_STRING", true);
    Skinner::setNoWheel(dialog, IDC_LAYER_COMPRESSION, true);
    Skinner::setNoWheel(dialog, IDC_LAYER_SEQUENCE_EDITOR, true);
    WindowProperties::setFlag(GetDlgItem(dialog, IDC_LAYER_TRANSPOSE), "JUMP_BY_12", true);
    Skinner::showZeroAsBlank(dialog, IDC_LAYER_ZONE, true);
    Skinner::setMinMax(dialog, IDC_LAYER_ZONE, 0, 127);
    Skinner::setMinMax(dialog, IDC_LAYER_MIN_VELOCITY, 0, 127);
    Skinner::setMinMax(dialog, IDC_LAYER_MAX_VELOCITY, 0, 127);
    GetWindowRect(dialog, &baseRect);
    traceCall(SETTINGS_PANEL_TRACE_SOURCE, __LINE__, __func__, "OUT");
}

// Fills the lists whose items do not depend on a layer. Channel ids 0 to 15 are shown as 1 to 16.
// Key -1 means Off, and keys 0 to 11 are the twelve note names. The arpeggio keys are the type
// names that arpeggioChanged passes to createArpeggioByType.
void SettingsPanel::initialize()
{
    channelList.clear();
    for (int channel = 0; channel < 16; ++channel)
        channelList.addItem(channel, channel + 1);
    updateMidiOutputList();
    toggleButton.labels = {"T", "T1", "T2"};
    keyList.clear();
    keyList.addItem(-1, OFF);
    for (int key = 0; key < 12; ++key)
        keyList.addItem(key, noteToString(static_cast<unsigned char>(key), false));
    arpeggioList.clear();
    arpeggioList.addItem(OFF, OFF);
    arpeggioList.addItem("ChordArpeggio", "Chord");
    arpeggioList.addItem("UpArpeggio", "Up");
    arpeggioList.addItem("DownArpeggio", "Down");
    arpeggioList.addItem("UpDownArpeggio", "Up + Down");
    updateSequencePresetList();
}

void SettingsPanel::updateSequencePresetList()
{
    sequenceList.clear();
    sequenceList.addItem(OFF, OFF);
    for (const std::string& name : gui->getSequencePresetList())
        sequenceList.addItem(name, name);
    // Nothing is selected until refresh picks the layer's preset.
    sequenceList.setSelectedIndex(-1, false);
}

// Any id other than the four named lists gives the sequence list.
ComboBox& SettingsPanel::getList(int id)
{
    switch (id)
    {
    case IDC_LAYER_OUTPUT:
        return outputList;
    case IDC_LAYER_CHANNEL:
        return channelList;
    case IDC_LAYER_KEY:
        return keyList;
    case IDC_LAYER_ARPEGGIO:
        return arpeggioList;
    default:
        return sequenceList;
    }
}

// Any id other than the five named buttons gives the use-velocity button.
Button& SettingsPanel::getButton(int id)
{
    switch (id)
    {
    case IDC_LAYER_MONO:
        return monoButton;
    case IDC_LAYER_NOTE_STACK:
        return noteStackButton;
    case IDC_LAYER_EDIT:
        return editButton;
    case IDC_LAYER_SEQUENCE_F:
        return sequenceFunctionButton;
    case IDC_LAYER_USE_NOTE:
        return useNoteButton;
    default:
        return useVelocityButton;
    }
}

// The number is one-based: edit-selected layer 0 shows as 1. "-----" stands for several layers.
void SettingsPanel::updateLayerLabel()
{
    if (getWindow() == nullptr)
        return;
    LayerCtl& strips = owner->getMainPanel().getStrips();
    const int first = strips.getFirstSelected(LayerCtl::EDIT);
    const std::string text =
        strips.isMultipleSelected(LayerCtl::EDIT) ? "-----" : std::to_string(std::max(first, 0) + 1);
    SetDlgItemTextA(getWindow(), IDC_LAYER_NUMBER, text.c_str());
}

// Without a window or an edit-selected layer, the fields are left as they are. Each field shows
// the layer that getSelectedLayer(true) returns, and markMixedValues then flags the fields where
// other selected layers differ.
void SettingsPanel::refresh()
{
    if (getWindow() == nullptr)
        return;
    updateLayerLabel();
    const Layer* layer = owner->getSelectedLayer(true);
    if (layer == nullptr)
        return;
    outputList.setSelectedInt(layer->output);
    channelList.setSelectedInt(layer->channel);
    // The zone is stored zero-based with -1 for none. Zone 0 shows as "1" and none shows blank.
    setFieldText(IDC_LAYER_ZONE, layer->zone < 0 ? "" : std::to_string(layer->zone + 1));
    setFieldText(IDC_LAYER_MIN_NOTE, layer->minNote.toString());
    setFieldText(IDC_LAYER_MAX_NOTE, layer->maxNote.toString());
    setFieldText(IDC_LAYER_MIN_VELOCITY, std::to_string(static_cast<int>(layer->minVelocity)));
    setFieldText(IDC_LAYER_MAX_VELOCITY, std::to_string(static_cast<int>(layer->maxVelocity)));
    setFieldText(IDC_LAYER_TRANSPOSE, layer->transpose.toString());
    keyList.setSelectedInt(layer->key.isNote() ? layer->key.getNumber() : -1);
    setFieldText(IDC_LAYER_VELOCITY, layer->velocity.toString());
    setFieldText(IDC_LAYER_COMPRESSION, layer->compress.toString());
    arpeggioList.setSelectedKey(arpeggioKind(*layer));
    beatControl.setInterval(ticksOf(beatOf(*layer)));
    lengthControl.setInterval(ticksOf(lengthOf(*layer)));
    monoButton.setCheckedState(layer->mono);
    const int toggle = layer->toggle.getMode();
    // Only modes 0 to 2 match the toggle button's three labels. The button is redrawn only when
    // its index actually changes.
    if (toggle >= 0 && toggle <= 2 && toggle != toggleButton.index)
    {
        toggleButton.index = toggle;
        InvalidateRect(toggleButton.getWindow(), nullptr, TRUE);
    }
    noteStackButton.setCheckedState(layer->useNoteStack);
    const Backend::SequenceManagement::SequenceSetting& sequence = layer->sequenceSetting;
    // A preset name selects that preset. Empty steps select Off. Steps without a preset show
    // LOCAL_SEQUENCE.
    if (!sequence.getPreset().empty())
        sequenceList.setSelectedKey(sequence.getPreset());
    else if (sequence.isEmpty())
        sequenceList.setSelectedKey(OFF);
    else
    {
        sequenceList.setSelectedIndex(-1, false);
        setFieldText(IDC_LAYER_SEQUENCE, LOCAL_SEQUENCE);
    }
    setFieldText(IDC_LAYER_SEQUENCE_EDITOR, sequence.getSequence().toString());
    useNoteButton.setCheckedState(sequence.getUseNote());
    useVelocityButton.setCheckedState(sequence.getUseVelocity());
    updateArpeggioControls();
    markMixedValues();
}

// The beat, length, sequence and use controls only apply to an arpeggio, so they follow whether
// the arpeggio list is on something other than Off.
void SettingsPanel::updateArpeggioControls()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    const bool enabled = arpeggioList.getSelectedKey() != OFF;
    Skinner::enableControl(beatControl, dialog, IDC_LAYER_BEAT_LABEL, enabled);
    Skinner::enableControl(lengthControl, dialog, IDC_LAYER_LENGTH_LABEL, enabled);
    Skinner::enableControl(dialog, IDC_LAYER_SEQUENCE, IDC_LAYER_SEQUENCE_LABEL, enabled);
    for (Button* button : {&editButton, &sequenceFunctionButton, &useNoteButton, &useVelocityButton})
        EnableWindow(button->getWindow(), enabled ? TRUE : FALSE);
    const HWND useLabel = GetDlgItem(dialog, IDC_LAYER_USE_LABEL);
    WindowProperties::setFlag(useLabel, "DISABLED", !enabled);
    InvalidateRect(useLabel, nullptr, TRUE);
    if (!enabled)
    {
        // Focus leaves a child that is about to be disabled and goes to the dialog.
        if (GetFocus() != nullptr && IsChild(dialog, GetFocus()))
            SetFocus(dialog);
        editButton.setCheckedState(false);
        showEditor(false);
    }
}

void SettingsPanel::showEditor(bool show)
{
    // The editor takes EDITOR_HEIGHT below the base height. Before createWnd, baseRect is empty
    // and the height is left alone.
    if (baseRect.bottom > baseRect.top)
        modifyHeight(baseHeight() + (show ? EDITOR_HEIGHT : 0));
    // Below the panel's edge while closed: hidden, so nothing lies outside the panel.
    if (const HWND editor = GetDlgItem(getWindow(), IDC_LAYER_SEQUENCE_EDITOR))
        ShowWindow(editor, show ? SW_SHOWNA : SW_HIDE);
}

// Compares each edit-selected layer with the one before it, starting from the layer
// getSelectedLayer(true) returns. A flag is set as soon as any neighbouring pair differs. For
// example, channels 1, 1, 3 flag the channel field, while 1, 1, 1 do not. If there is no window or
// no edit-selected layer, the marks are left as they are.
void SettingsPanel::markMixedValues()
{
    const HWND dialog = getWindow();
    Layer* previous = owner->getSelectedLayer(true);
    if (dialog == nullptr || previous == nullptr)
        return;
    bool zone = false, minNote = false, maxNote = false, minVelocity = false, maxVelocity = false;
    bool toggle = false, mono = false, stack = false, output = false, channel = false, transpose = false;
    bool key = false, velocity = false, compress = false, arpeggio = false, preset = false, steps = false;
    bool useFlags = false, beat = false, length = false;
    LayerCtl& strips = owner->getMainPanel().getStrips();
    for (int id = strips.getNextSelected(false, LayerCtl::EDIT); id >= 0;
         id = strips.getNextSelected(false, LayerCtl::EDIT))
    {
        Layer* layer = owner->getLayerAt(id);
        if (layer == nullptr)
            break;
        zone |= layer->zone != previous->zone;
        minNote |= layer->minNote != previous->minNote;
        maxNote |= layer->maxNote != previous->maxNote;
        minVelocity |= layer->minVelocity != previous->minVelocity;
        maxVelocity |= layer->maxVelocity != previous->maxVelocity;
        toggle |= layer->toggle != previous->toggle;
        mono |= layer->mono != previous->mono;
        stack |= layer->useNoteStack != previous->useNoteStack;
        output |= layer->output != previous->output;
        channel |= layer->channel != previous->channel;
        transpose |= layer->transpose != previous->transpose;
        key |= layer->key != previous->key;
        velocity |= layer->velocity != previous->velocity;
        compress |= layer->compress != previous->compress;
        arpeggio |= arpeggioKind(*layer) != arpeggioKind(*previous);
        preset |= layer->sequenceSetting.getPreset() != previous->sequenceSetting.getPreset();
        steps |= !sameSteps(layer->sequenceSetting.getSequence(), previous->sequenceSetting.getSequence());
        useFlags |= layer->sequenceSetting.getUseNote() != previous->sequenceSetting.getUseNote() ||
                    layer->sequenceSetting.getUseVelocity() != previous->sequenceSetting.getUseVelocity();
        beat |= beatOf(*layer) != beatOf(*previous);
        length |= lengthOf(*layer) != lengthOf(*previous);
        // Comparing neighbours is enough: all layers agree exactly when each neighbouring pair
        // does.
        previous = layer;
    }
    // A flagged field is drawn as not holding a single value. A later edit in applyField clears
    // its gray state.
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_ZONE, zone);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_MIN_NOTE, minNote);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_MAX_NOTE, maxNote);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_MIN_VELOCITY, minVelocity);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_MAX_VELOCITY, maxVelocity);
    WindowProperties::setFlag(toggleButton.getWindow(), "GRAYTEXT", toggle);
    InvalidateRect(toggleButton.getWindow(), nullptr, TRUE);
    Skinner::setGrayText(dialog, IDC_LAYER_MONO, mono, true);
    Skinner::setGrayText(dialog, IDC_LAYER_NOTE_STACK, stack, true);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_OUTPUT, output);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_CHANNEL, channel);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_TRANSPOSE, transpose);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_KEY, key);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_VELOCITY, velocity);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_COMPRESSION, compress);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_ARPEGGIO, arpeggio);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_SEQUENCE, preset);
    Skinner::indicateInvalidValue(dialog, IDC_LAYER_SEQUENCE_EDITOR, steps);
    Skinner::setGrayText(dialog, IDC_LAYER_USE_NOTE, useFlags, true);
    Skinner::setGrayText(dialog, IDC_LAYER_USE_VELOCITY, useFlags, true);
    beatControl.setInvalid(beat);
    lengthControl.setInvalid(length);
}

void SettingsPanel::setMinNote(const Note& note)
{
    SetDlgItemTextA(getWindow(), IDC_LAYER_MIN_NOTE, note.toString().c_str());
}

void SettingsPanel::setMaxNote(const Note& note)
{
    SetDlgItemTextA(getWindow(), IDC_LAYER_MAX_NOTE, note.toString().c_str());
}

// The combo box and toggle button messages are handled here and return FALSE without the base
// procedure. A text field's EN_CHANGE is applied and then still reaches SkinPanel.
INT_PTR SettingsPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WidgetMessages::COMBOBUTTONCHANGED)
    {
        if (lParam == IDC_LAYER_TOGGLE)
            applyField(IDC_LAYER_TOGGLE);
        return FALSE;
    }
    if (message == WidgetMessages::UD_COMBOBOXCHANGE)
    {
        if (lParam == IDC_LAYER_OUTPUT || lParam == IDC_LAYER_CHANNEL || lParam == IDC_LAYER_KEY)
            applyField(static_cast<int>(lParam));
        else if (lParam == IDC_LAYER_ARPEGGIO)
            arpeggioChanged();
        else if (lParam == IDC_LAYER_SEQUENCE)
            sequenceChanged();
        return FALSE;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
    {
        const int id = LOWORD(wParam);
        switch (id)
        {
        case IDC_LAYER_MIN_NOTE:
        case IDC_LAYER_MAX_NOTE:
            noteRangeChanged(id);
            break;
        case IDC_LAYER_MIN_VELOCITY:
        case IDC_LAYER_MAX_VELOCITY:
        case IDC_LAYER_ZONE:
        case IDC_LAYER_SEQUENCE_EDITOR:
        case IDC_LAYER_TRANSPOSE:
        case IDC_LAYER_VELOCITY:
        case IDC_LAYER_COMPRESSION:
            applyField(id);
            break;
        default:
            break;
        }
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}

void SettingsPanel::buttonChanged(int id, bool checked)
{
    switch (id)
    {
    case IDC_LAYER_MONO:
    case IDC_LAYER_NOTE_STACK:
    case IDC_LAYER_USE_NOTE:
    case IDC_LAYER_USE_VELOCITY:
        applyField(id);
        break;
    // GetWindowRect gives screen coordinates, so the menu opens at the button's top-right corner
    // on the screen.
    case IDC_LAYER_SEQUENCE_F: {
        RECT bounds = {};
        GetWindowRect(sequenceFunctionButton.getWindow(), &bounds);
        showSequenceMenu(bounds.right, bounds.top);
        break;
    }
    case IDC_LAYER_EDIT:
        // Focus goes back to the dialog before the editor is hidden, so the hidden editor does not
        // keep it.
        if (!checked)
            SetFocus(getWindow());
        showEditor(checked);
        break;
    default:
        break;
    }
}

// Called after an edit has changed LayerPanel's copies. The changed copies are posted with echo
// off.
void SettingsPanel::finishEdit(const std::vector<Layer>& changed)
{
    owner->getMainPanel().refreshStripTexts();
    gui->clearMusicKeyboardHilight();
    owner->postUpdateLayers(changed, false);
}

// Applies one field's value to every edit-selected layer and posts the changed copies. Text that
// code set with the MYSET flag is skipped. Text that does not parse as a number counts as 0.
void SettingsPanel::applyField(int id)
{
    const HWND dialog = getWindow();
    if (WindowText::checkAndClearMySet(dialog, id))
        return;
    // At least one of use note and use velocity stays checked. Unchecking the last checked one
    // checks it again. For example, with note on and velocity off, clicking note leaves note on.
    if ((id == IDC_LAYER_USE_NOTE || id == IDC_LAYER_USE_VELOCITY) && !useNoteButton.isChecked() &&
        !useVelocityButton.isChecked())
        getButton(id).setCheckedState(true);
    const std::string text = fieldText(dialog, id);
    int number = 0;
    if (!CppLib::stringToInt(text, number))
        number = 0;
    if (id == IDC_LAYER_TOGGLE)
        WindowProperties::setFlag(toggleButton.getWindow(), "GRAYTEXT", false);
    // The field now holds one value for all selected layers, so its mixed-value gray is cleared.
    Skinner::setGrayText(dialog, id, false, true);

    // Parsed once, before the loop, and only for the sequence editor. Every layer then gets the
    // same steps.
    const Backend::SequenceManagement::Sequence typedSteps(id == IDC_LAYER_SEQUENCE_EDITOR ? text
                                                                                           : std::string());
    std::vector<Layer> changed;
    for (Layer* layer : selectedElements())
    {
        switch (id)
        {
        case IDC_LAYER_OUTPUT:
            layer->output = static_cast<char>(outputList.getSelectedInt());
            break;
        case IDC_LAYER_CHANNEL:
            layer->channel = static_cast<char>(channelList.getSelectedInt());
            break;
        case IDC_LAYER_KEY: {
            const int keyValue = keyList.getSelectedInt();
            // The Off item, -1, becomes Note::NONE.
            layer->key = Note(static_cast<unsigned char>(keyValue < 0 ? Note::NONE : keyValue));
            break;
        }
        case IDC_LAYER_TOGGLE:
            layer->toggle = NoteToggle(toggleButton.index);
            break;
        case IDC_LAYER_MONO:
            layer->mono = monoButton.isChecked();
            break;
        case IDC_LAYER_NOTE_STACK:
            layer->useNoteStack = noteStackButton.isChecked();
            break;
        case IDC_LAYER_MIN_VELOCITY:
            layer->minVelocity = velocityOf(number);
            break;
        case IDC_LAYER_MAX_VELOCITY:
            layer->maxVelocity = velocityOf(number);
            break;
        case IDC_LAYER_ZONE:
            // The typed zone is one-based and stored zero-based. "1" gives 0, "200" gives 127, and
            // 0, blank or unparsable text gives -1, meaning none.
            layer->zone = static_cast<char>(number <= 0 ? -1 : std::min(127, number - 1));
            break;
        case IDC_LAYER_TRANSPOSE:
            layer->transpose = RelativeFixedValue(text);
            break;
        case IDC_LAYER_VELOCITY:
            layer->velocity = RelativeFixedValue(text);
            break;
        case IDC_LAYER_COMPRESSION:
            layer->compress = Backend::Layers::Fraction(text);
            break;
        case IDC_LAYER_SEQUENCE_EDITOR:
            layer->sequenceSetting.setSequence(typedSteps);
            // Typed steps no longer follow a preset.
            layer->sequenceSetting.setPreset("");
            break;
        case IDC_LAYER_USE_NOTE:
            layer->sequenceSetting.setUseNote(useNoteButton.isChecked());
            break;
        case IDC_LAYER_USE_VELOCITY:
            layer->sequenceSetting.setUseVelocity(useVelocityButton.isChecked());
            break;
        default:
            break;
        }
        // Every selected layer is copied into changed, even one whose value did not change.
        changed.push_back(*layer);
    }
    // The sequence list follows the typed steps. It shows Off when there are no steps, otherwise
    // the local marker.
    if (id == IDC_LAYER_SEQUENCE_EDITOR)
    {
        if (!typedSteps.hasSteps())
            sequenceList.setSelectedKey(OFF);
        else
        {
            sequenceList.setSelectedIndex(-1, false);
            setFieldText(IDC_LAYER_SEQUENCE, LOCAL_SEQUENCE);
        }
    }
    finishEdit(changed);
}

// Only a note from 0 to 127 goes on. A typed note turns on note-range mode and sets one bound,
// with -1 keeping the other. For example, "48" in the minimum field calls setNoteRange(48, -1).
void SettingsPanel::noteRangeChanged(int id)
{
    const HWND dialog = getWindow();
    if (WindowText::checkAndClearMySet(dialog, id))
        return;
    const int note = typedNote(fieldText(dialog, id));
    Skinner::setGrayText(dialog, id, false, true);
    if (note < 0 || note > 127)
        return;
    gui->clearMusicKeyboardHilight();
    owner->setNoteRangeMode(true);
    if (id == IDC_LAYER_MIN_NOTE)
        owner->setNoteRange(note, -1);
    else
        owner->setNoteRange(-1, note);
}

// Layers without an arpeggio keep their settings but are still posted with the others.
void SettingsPanel::setBeat(int ticks)
{
    beatControl.setInvalid(false);
    std::vector<Layer> changed;
    for (Layer* layer : selectedElements())
    {
        if (layer->getArpeggio() != nullptr)
            layer->getArpeggio()->setBeat(ticks);
        changed.push_back(*layer);
    }
    finishEdit(changed);
}

void SettingsPanel::setLength(int ticks)
{
    lengthControl.setInvalid(false);
    std::vector<Layer> changed;
    for (Layer* layer : selectedElements())
    {
        if (layer->getArpeggio() != nullptr)
            layer->getArpeggio()->setLength(ticks);
        changed.push_back(*layer);
    }
    finishEdit(changed);
}

// Only layers whose arpeggio kind differs get a new arpeggio. It takes the beat and length now
// shown in the controls. Layers already of the chosen kind keep theirs. If createArpeggioByType
// returns null, the layer's arpeggio is set to null. The post happens only when something changed,
// but the strip texts and the enabled controls are refreshed either way.
void SettingsPanel::arpeggioChanged()
{
    const HWND dialog = getWindow();
    Skinner::setGrayText(dialog, IDC_LAYER_ARPEGGIO, false, true);
    const std::string kind = arpeggioList.getSelectedKey();
    const int beat = beatControl.getValue();
    const int length = lengthControl.getValue();
    std::vector<Layer> changed;
    for (Layer* layer : selectedElements())
    {
        if (arpeggioKind(*layer) == kind)
            continue;
        auto arpeggio = Backend::ArpeggioManagement::createArpeggioByType(kind);
        if (arpeggio != nullptr)
        {
            arpeggio->setBeat(beat);
            arpeggio->setLength(length);
        }
        layer->setArpeggio(std::move(arpeggio));
        changed.push_back(*layer);
    }
    if (!changed.empty())
        owner->postUpdateLayers(changed, false);
    owner->getMainPanel().refreshStripTexts();
    updateArpeggioControls();
}

void SettingsPanel::sequenceChanged()
{
    Skinner::setGrayText(getWindow(), IDC_LAYER_SEQUENCE, false, true);
    // Built from the selected preset key, with the use flags taken from the buttons. Every
    // selected layer is given the same setting.
    Backend::SequenceManagement::SequenceSetting setting(sequenceList.getSelectedKey());
    setting.setUseNote(useNoteButton.isChecked());
    setting.setUseVelocity(useVelocityButton.isChecked());
    std::vector<Layer> changed;
    for (Layer* layer : selectedElements())
    {
        layer->sequenceSetting = setting;
        changed.push_back(*layer);
    }
    if (changed.empty())
        return;
    // The editor field shows the steps that the chosen setting carries.
    setFieldText(IDC_LAYER_SEQUENCE_EDITOR, setting.getSequence().toString());
    owner->postUpdateLayers(changed, false);
}

void SettingsPanel::showSequenceMenu(int x, int y)
{
    // show returns the chosen command. Only the edit entry opens the preset dialog.
    if (sequenceMenu.show(getWindow(), x, y) == IDM_LAYER_EDIT_SEQUENCES)
        editSequences();
}

void SettingsPanel::editSequences()
{
    // The dialog changes the presets through the GUI root, which then refills the sequence list.
    Preset::SequencePresetDialog(*gui,
                                 WindowText::getDlgItemTextAsString(getWindow(), IDC_LAYER_SEQUENCE_EDITOR))
        .run(getWindow());
}
}  // namespace Gui::Layers
