/*
 * Edits one entry of the selected events' translation lists, the entry at the settings panel's
 * translation index: its kind, its condition (source, operator, value) and the embedded
 * translation settings editor for that kind. refresh reads the first selected event's
 * configuration into the lists. When every event's entry has the same kind, refresh also fills the
 * editor's batch with all of them, and it greys the fields where events differ through
 * markMixedValues. A change in the kind or condition fields is written into each selected event's
 * configuration in the screen's map and sent through postConfigurations. A kind change first
 * empties every panel's batch, so no editor keeps pointing at a replaced translation.
 */
#include "gui/screens/midiinput/TranslationPanel.h"

#include "base/PelGuiIF.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "gui/screens/midiinput/MidiInputPanel.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "midiinput/factory/TranslationFactory.h"
#include "midiinput/model/Translation.h"
#include "midiinput/model/TranslationTypeInfo.h"
#include "resources/MidiInputResources.h"

#include <memory>

namespace Gui::MidiInput
{
using namespace FunctionSettingsWindow::SettingsDialogFields;
using Backend::MidiEngine::MidiMessage;
using Backend::MidiInput::MidiEvent;
using Backend::MidiInput::MidiEventConfiguration;
using Backend::MidiInput::TranslationManagement::Translation;
namespace TranslationFactory = Backend::MidiInput::TranslationManagement::TranslationFactory;

namespace
{
const int ITEMS_PER_COLUMN = 15;
// Added to the panel's height between its template part and the settings editor, but only when the
// editor has any height.
const int SETTINGS_GAP = 3;
// Factory type names shown for a missing entry: Unchanged at index 0, DoNothing beyond it, in
// hasMixedTranslationKinds and handleTranslationKindChanged.
const char* const UNCHANGED = "Unchanged";
const char* const DO_NOTHING = "DoNothing";
}  // namespace

// A which of 1 marks the note-off panel, whose getEvents turns selected notes into note-offs; the
// three combo boxes draw through the GUI's GDI manager.
TranslationPanel::TranslationPanel(MidiInputPanel& owner, const std::string& rowCaption, int panelWhich)
    : SkinPanel(owner.getGui(), true, IDD_TRANSLATION_PANEL, false)
    , screen(owner)
    , caption(rowCaption)
    , kindList(owner.getGui().getGdiManager())
    , sourceList(owner.getGui().getGdiManager())
    , operatorList(owner.getGui().getGdiManager())
    , which(panelWhich)
    , settingsWindow(owner)
{
}

// enumerate calls addTranslationType back once per translation type to fill kindList. The source
// and operator lists hold fixed int keys, so refresh and changeCondition can select and read them
// as ints.
void TranslationPanel::initialize()
{
    kindList.clear();
    enumerate();
    settingsWindow.initializeLists();
    sourceList.clear();
    sourceList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationCondition::OFF, "Off");
    sourceList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationCondition::D1, "D1");
    sourceList.addItem(Backend::MidiInput::TranslationManagement::MidiTranslationCondition::D2, "D2");
    operatorList.clear();
    const char* const operators[] = {"<", ">", "<=", ">=", "=", "<>"};
    // Operator keys are the symbols' positions 0 to 5, and refresh selects the key equal to a
    // condition's op, so op 2 shows as "<=".
    for (int i = 0; i < 6; ++i)
        operatorList.addItem(i, operators[i]);
}

void TranslationPanel::addTranslationType(
    const Backend::MidiInput::TranslationManagement::TranslationTypeInfo& info)
{
    // The type name is the key and the display name the text, so getSelectedKey later yields a
    // name that TranslationFactory::createByTypeName can build.
    kindList.addItem(info.typeName, info.displayName);
}

void TranslationPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    // Without a window nothing is attached, and refresh and markMixedValues return early as well.
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "TranslationPanel");
    RECT bounds = {};
    GetWindowRect(dialog, &bounds);
    // The editor is created inside the dialog at the template's width, before the combo boxes
    // attach.
    settingsWindow.create(instance, dialog, bounds.right - bounds.left);
    kindList.attach(GetDlgItem(dialog, IDC_MI_KIND), ITEMS_PER_COLUMN);
    sourceList.attach(GetDlgItem(dialog, IDC_MI_CONDITION_SOURCE), ITEMS_PER_COLUMN);
    operatorList.attach(GetDlgItem(dialog, IDC_MI_CONDITION_OPERATOR), ITEMS_PER_COLUMN);
    SetDlgItemTextA(dialog, IDC_MI_CAPTION, caption.c_str());
    // Kept so that MSG_SIZE_CHANGED can add the editor's current height to the template's own
    // height.
    templateHeight = bounds.bottom - bounds.top;
    const HWND number = GetDlgItem(dialog, IDC_MI_CONDITION_VALUE);
    WindowProperties::setFlag(number, "MINZERO", true);
    // The value box accepts 0 to 127, the range of the D1 or D2 data byte it is compared with.
    Skinner::setMax(dialog, IDC_MI_CONDITION_VALUE, 127);
    WindowProperties::setFlag(number, "TEXT", true);
    // Source, operator and value share one help text.
    for (int id : {IDC_MI_CONDITION_SOURCE, IDC_MI_CONDITION_OPERATOR, IDC_MI_CONDITION_VALUE})
        setHelp(dialog, id, IDS_MI_CONDITION_HELP);
}

std::vector<MidiEvent> TranslationPanel::getEvents()
{
    std::vector<MidiEvent> events = screen.getSelectedEvents();
    // For the note-off panel, each selected note is replaced by a NOTE_OFF with the same input,
    // channel and D1, and zero for the other two arguments. Map lookups then reach the note-off
    // configuration. Events that are not notes are edited as themselves.
    if (which == 1)
        for (MidiEvent& event : events)
            if (event.getMessage().isNote())
                event = MidiEvent(event.getInput(), event.getChannel(),
                                  MidiMessage(MidiMessage::NOTE_OFF, event.getMessage().getD1(), 0, 0));
    return events;
}

Translation* TranslationPanel::entryOf(const MidiEventConfiguration& configuration) const
{
    const int index = screen.getSettingsPanel().getTranslationIndex();
    // Returns null for a negative index or one at or past the end: with 2 translations, index 2
    // gives null, which every caller treats as a missing entry.
    if (index < 0 || static_cast<size_t>(index) >= configuration.getTranslationCount())
        return nullptr;
    return configuration.getTranslation(static_cast<size_t>(index));
}

void TranslationPanel::refresh()
{
    const HWND dialog = getWindow();
    const std::vector<MidiEvent> events = getEvents();
    if (dialog == nullptr || events.empty())
        return;
    const int index = screen.getSettingsPanel().getTranslationIndex();
    auto& map = screen.getConfigurations();
    // The lists show the first selected event; markMixedValues later greys the fields where other
    // events differ from it.
    const MidiEventConfiguration& first = map.getOrCreate(events.front());
    kindList.setSelectedKey(first.getTranslationTypeName(index));
    if (const Translation* entry = entryOf(first))
    {
        sourceList.setSelectedInt(entry->condition.getWhich());
        operatorList.setSelectedInt(entry->condition.getOp());
        setIntByCode(dialog, IDC_MI_CONDITION_VALUE, entry->condition.getValue());
    }
    else
    {
        sourceList.setSelectedInt(Backend::MidiInput::TranslationManagement::MidiTranslationCondition::OFF);
        operatorList.setSelectedInt(Backend::MidiInput::TranslationManagement::MidiTranslationCondition::GE);
        setTextByCode(dialog, IDC_MI_CONDITION_VALUE, "");
    }
    // Operator and value only take part once a source is chosen, so they are hidden while the
    // source is Off.
    const bool compared = sourceList.getSelectedInt() !=
                          Backend::MidiInput::TranslationManagement::MidiTranslationCondition::OFF;
    showItem(dialog, IDC_MI_CONDITION_OPERATOR, compared);
    showItem(dialog, IDC_MI_CONDITION_VALUE, compared);
    settingsWindow.startBatch();
    // hasMixedTranslationKinds also gives each empty list its Unchanged entry at index 0, which
    // entryOf then finds in the loop below. With mixed kinds the batch is started but gets
    // nothing, since one editor shows one kind.
    if (!hasMixedTranslationKinds())
    {
        for (const MidiEvent& event : events)
        {
            MidiEventConfiguration& configuration = map.getOrCreate(event);
            Translation* translation = entryOf(configuration);
            if (translation == nullptr)
                translation = &doNothing;
            settingsWindow.addToBatch(*translation);
        }
    }
    settingsWindow.showCurrentDialog();
    // A translation of the selected kind is built only to read its help id for the kind box, and
    // it is released when refresh returns; an unknown kind gives help 0.
    const std::unique_ptr<Translation> shown(TranslationFactory::createByTypeName(kindList.getSelectedKey()));
    WindowProperties::setInt(GetDlgItem(dialog, IDC_MI_KIND), "HELP", shown ? shown->getHelpId() : 0);
    markMixedValues();
}

// Each event's type name is compared with the one before it, and the method returns true at the
// first difference; a missing entry counts as DoNothing. With one event or none, the result is
// false.
bool TranslationPanel::hasMixedTranslationKinds()
{
    const int index = screen.getSettingsPanel().getTranslationIndex();
    auto& map = screen.getConfigurations();
    std::string previous;
    bool firstEvent = true;
    for (const MidiEvent& event : getEvents())
    {
        MidiEventConfiguration& configuration = map.getOrCreate(event);
        // An empty list shows its first entry as an "Unchanged" one, kept in the screen's map only.
        if (index == 0 && configuration.getTranslationCount() == 0)
            configuration.setTranslation(TranslationFactory::createByTypeName(UNCHANGED), 0);
        const Translation* translation = entryOf(configuration);
        const std::string name = translation != nullptr ? translation->getTypeName() : DO_NOTHING;
        if (!firstEvent && name != previous)
            return true;
        previous = name;
        firstEvent = false;
    }
    return false;
}

void TranslationPanel::markMixedValues()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    bool kindMixed = false;
    bool sourceMixed = false;
    bool operatorMixed = false;
    bool valueMixed = false;
    struct Shown
    {
        std::string kind;
        int source;
        int op;
        int value;
    };
    bool firstEvent = true;
    Shown previous{};
    auto& map = screen.getConfigurations();
    for (const MidiEvent& event : getEvents())
    {
        const Translation* entry = entryOf(map.getOrCreate(event));
        // A missing entry compares as Unchanged with source 0, op 0 and value -1. A field is
        // marked mixed once any event differs from the one before it.
        const Shown shown = entry != nullptr ? Shown{entry->getTypeName(), entry->condition.getWhich(),
                                                     entry->condition.getOp(), entry->condition.getValue()}
                                             : Shown{UNCHANGED, 0, 0, -1};
        if (!firstEvent)
        {
            kindMixed = kindMixed || shown.kind != previous.kind;
            sourceMixed = sourceMixed || shown.source != previous.source;
            operatorMixed = operatorMixed || shown.op != previous.op;
            valueMixed = valueMixed || shown.value != previous.value;
        }
        previous = shown;
        firstEvent = false;
    }
    markMixed(dialog, IDC_MI_KIND, kindMixed);
    markMixed(dialog, IDC_MI_CONDITION_SOURCE, sourceMixed);
    markMixed(dialog, IDC_MI_CONDITION_OPERATOR, operatorMixed);
    markMixed(dialog, IDC_MI_CONDITION_VALUE, valueMixed);
}

void TranslationPanel::handleTranslationKindChanged()
{
    Skinner::setGrayText(getWindow(), IDC_MI_KIND, false, true);
    const std::string name = kindList.getSelectedKey();
    const int index = screen.getSettingsPanel().getTranslationIndex();
    // The entries about to be replaced must not stay in any editor's batch.
    screen.getSettingsPanel().clearBatches();
    auto& map = screen.getConfigurations();
    std::vector<MidiEventConfiguration> changed;
    for (const MidiEvent& event : getEvents())
    {
        MidiEventConfiguration& configuration = map.getOrCreate(event);
        const Translation* entry = entryOf(configuration);
        // A missing entry counts as Unchanged at index 0 and as DoNothing beyond it, so choosing
        // that same kind for it posts nothing.
        const std::string current = entry != nullptr ? entry->getTypeName()
                                    : index == 0     ? UNCHANGED
                                                     : DO_NOTHING;
        // A position past the end of the list would not take the translation.
        if (current == name || static_cast<size_t>(index) > configuration.getTranslationCount())
            continue;
        configuration.setTranslation(TranslationFactory::createByTypeName(name), index);
        // The configuration is copied into the list after the change.
        changed.push_back(configuration);
    }
    if (!changed.empty())
        screen.postConfigurations(changed, true);
    else
        screen.refreshSettings();  // no echo comes: the editors take their batches again now
}

template <class Set> void TranslationPanel::changeCondition(int itemId, Set set, bool echo)
{
    Skinner::setGrayText(getWindow(), itemId, false, true);
    auto& map = screen.getConfigurations();
    std::vector<MidiEventConfiguration> changed;
    for (const MidiEvent& event : getEvents())
    {
        // Events with no entry at the index are left out, so a condition is never set on a missing
        // entry.
        MidiEventConfiguration& configuration = map.getOrCreate(event);
        if (Translation* entry = entryOf(configuration))
        {
            set(entry->condition);
            changed.push_back(configuration);
        }
    }
    if (!changed.empty())
        screen.postConfigurations(changed, echo);
}

INT_PTR TranslationPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // For this message, lParam carries the id of the combo box that changed.
    if (message == WidgetMessages::UD_COMBOBOXCHANGE)
    {
        if (lParam == IDC_MI_KIND)
            handleTranslationKindChanged();
        else if (lParam == IDC_MI_CONDITION_SOURCE)
        {
            const int source = sourceList.getSelectedInt();
            changeCondition(
                IDC_MI_CONDITION_SOURCE,
                [source](Backend::MidiInput::TranslationManagement::MidiTranslationCondition& c) {
                    c.setWhich(source);
                },
                true);
        }
        else if (lParam == IDC_MI_CONDITION_OPERATOR)
        {
            const int op = operatorList.getSelectedInt();
            changeCondition(
                IDC_MI_CONDITION_OPERATOR,
                [op](Backend::MidiInput::TranslationManagement::MidiTranslationCondition& c) { c.setOp(op); },
                true);
        }
    }
    else if (message == WM_COMMAND && LOWORD(wParam) == IDC_MI_CONDITION_VALUE &&
             HIWORD(wParam) == EN_CHANGE && !WindowText::checkAndClearMySet(hwnd, IDC_MI_CONDITION_VALUE))
    {
        // The typed value is set on every entry at the index and posted with echo false, where the
        // two lists post with echo true.
        const int value = WindowText::getDlgItemTextAsInt(hwnd, IDC_MI_CONDITION_VALUE);
        changeCondition(
            IDC_MI_CONDITION_VALUE,
            [value](Backend::MidiInput::TranslationManagement::MidiTranslationCondition& c) {
                c.setValue(value);
            },
            false);
    }
    else if (message == GuiMessages::MSG_SIZE_CHANGED)
    {
        RECT rect = {};
        GetWindowRect(settingsWindow.getWindow(), &rect);
        const int editorHeight = rect.bottom - rect.top;
        // For example, a template of 120 with an editor of 80 gives 203, while an editor of height
        // 0 gives 120 with no gap.
        modifyHeight(templateHeight + editorHeight + (editorHeight > 0 ? SETTINGS_GAP : 0));
        // A settings window as wide as the bordered template around it would reach past its frame.
        growToFitChildren(0);
        // The message is consumed here and not passed on to SkinPanel.
        return 0;
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::MidiInput
