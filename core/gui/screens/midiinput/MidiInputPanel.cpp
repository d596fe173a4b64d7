/*
 * Keeps the screen's copy of the backend's event configurations and turns the current selection
 * into configurations posted to the backend. MainPanel supplies the selection as a walk of events
 * stamped with the Input and Channel lists' values. For every selected note, the note-off event
 * with the same input, channel and note number travels with it, so one key edits two
 * configurations. Copy and paste go through three buffers filled in selection order. Preset
 * actions are forwarded to the backend, whose answers return through presetSaved and
 * presetNotChanged.
 */
#include "gui/screens/midiinput/MidiInputPanel.h"

#include "base/PelGuiIF.h"
#include "base/PresetFolder.h"
#include "midiinput/manager/MidiInputManager.h"
#include "midiinput/manager/MidiInputMessageManager.h"
#include "midiinput/model/Translation.h"

#include <algorithm>

namespace Gui::MidiInput
{
using Backend::MidiEngine::MidiMessage;

MidiInputPanel::MidiInputPanel(Backend::MidiInput::MidiInputMessageManager& backendManager, PelGuiIF& pelGui,
                               const ConfigurationMap& configurations,
                               const std::vector<PresetInfo>& presetList)
    : SkinPanel(pelGui, false, 0, true)
    , backend(&backendManager)
    , mainPanel(*this)
    , settingsPanel(*this)
    , map(configurations)
    , guiMessages(pelGui.getGuiMessageManagerMaster(), *this)
{
    presets.assign(presetList.begin(), presetList.end());
}

void MidiInputPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    // The window title is set only when creation produced a window.
    if (getWindow() != nullptr)
        SetWindowTextA(getWindow(), "Gui::MidiInput::MidiInputPanel");
}

void MidiInputPanel::setupPanels()
{
    add(mainPanel);
    add(settingsPanel);
    // Only the main panel is shown here; the settings panel is added without a show call.
    mainPanel.show(true);
}

bool MidiInputPanel::isShowing() const
{
    return getWindow() != nullptr && (GetWindowLongPtrA(getWindow(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void MidiInputPanel::initialize()
{
    mainPanel.initialize();
    settingsPanel.initialize();
}

void MidiInputPanel::handleProgramChanged()
{
    // The index is reset before the refreshes, so the entry number and the arrows are computed for
    // the first translation.
    settingsPanel.setTranslationIndex(0);
    mainPanel.refresh();
    refreshSettings();
}

void MidiInputPanel::refreshSettings()
{
    settingsPanel.refresh();
}

MidiInputPanel::MidiEvent MidiInputPanel::eventOf(const MidiMessage& message)
{
    // The lists' "All" key of -1 is stored as char -1, and the same message under another input or
    // channel is a different map key.
    return MidiEvent(static_cast<char>(mainPanel.getInput()), static_cast<char>(mainPanel.getChannel()),
                     message);
}

MidiInputPanel::MidiEvent MidiInputPanel::noteOffOf(const MidiEvent& event)
{
    // Only the note number (D1) is kept and the other fields are zero. For example, a note-on of
    // note 60 on input 2, channel 3 maps to a note-off of note 60 on input 2, channel 3.
    return MidiEvent(event.getInput(), event.getChannel(),
                     MidiMessage(MidiMessage::NOTE_OFF, event.getMessage().getD1(), 0, 0));
}

MidiInputPanel::Configuration MidiInputPanel::withEvent(const Configuration& source, const MidiEvent& event)
{
    Configuration copy(event);
    // Each translation is cloned at its own index and null slots stay null, so the copy shares no
    // translation objects with the source.
    for (size_t i = 0; i < source.getTranslationCount(); ++i)
    {
        const auto* translation = source.getTranslation(i);
        copy.setTranslation(translation != nullptr ? translation->clone() : nullptr, static_cast<int>(i));
    }
    return copy;
}

std::vector<MidiInputPanel::MidiEvent> MidiInputPanel::getSelectedEvents()
{
    std::vector<MidiEvent> events;
    // The walk restarts with true, continues with false, and ends at the first EMPTY message.
    for (MidiEvent event = mainPanel.getNextSelectedEvent(true);
         event.getMessage().getMessageType() != MidiMessage::EMPTY;
         event = mainPanel.getNextSelectedEvent(false))
        events.push_back(event);
    return events;
}

const MidiInputPanel::Configuration& MidiInputPanel::findCurrentConfiguration()
{
    const MidiMessage first = mainPanel.getFirstSelectedEvent();
    // With nothing selected, the map is not searched, and find never creates an entry.
    if (first.getMessageType() == MidiMessage::EMPTY)
        return Configuration::emptyConfiguration();
    const Configuration* configuration = map.find(eventOf(first));
    return configuration != nullptr ? *configuration : Configuration::emptyConfiguration();
}

MidiInputPanel::Configuration& MidiInputPanel::getCurrentConfiguration()
{
    // Unlike the find methods, getOrCreate inserts an empty entry into the screen's map when the
    // event has none; nothing is posted.
    return map.getOrCreate(eventOf(mainPanel.getFirstSelectedEvent()));
}

const MidiInputPanel::Configuration& MidiInputPanel::findCurrentNoteOffConfiguration()
{
    const MidiMessage first = mainPanel.getFirstSelectedEvent();
    // Only a note has a note-off partner, so cells of other types get the empty configuration.
    if (!first.isNote())
        return Configuration::emptyConfiguration();
    const Configuration* configuration = map.find(noteOffOf(eventOf(first)));
    return configuration != nullptr ? *configuration : Configuration::emptyConfiguration();
}

void MidiInputPanel::updateConfigurations(const std::vector<Configuration>& configurations)
{
    // The editors point into the entries about to be replaced.
    settingsPanel.clearBatches();
    for (const Configuration& configuration : configurations)
    {
        // Assigning replaces the whole entry, creating it when missing, and the event's mark is
        // redrawn from the new content.
        map.getOrCreate(configuration.getEvent()) = configuration;
        mainPanel.updateEventMark(configuration.getEvent());
    }
    refreshSettings();
}

void MidiInputPanel::setConfigurationMap(const ConfigurationMap& configurations)
{
    settingsPanel.clearBatches();
    // The guard skips copying when the map passed in is this screen's own map.
    if (&configurations != &map)
        map = configurations;
    mainPanel.refresh();
}

void MidiInputPanel::refreshAfterPresetLoad()
{
    settingsPanel.setTranslationIndex(0);
    mainPanel.refresh();
}

void MidiInputPanel::postConfigurations(const std::vector<Configuration>& configurations, bool echo)
{
    backend->postEventConfigurations(configurations, echo);
}

void MidiInputPanel::postSelectedConfigurations(bool echo)
{
    std::vector<Configuration> changed;
    // Each note yields its note-on and then its note-off. For example, keys 60 and 62 post on60,
    // off60, on62, off62; events that were never edited are created empty and posted that way.
    for (const MidiEvent& event : getSelectedEvents())
    {
        changed.push_back(map.getOrCreate(event));
        mainPanel.updateEventMark(event);
        if (event.getMessage().isNote())
        {
            const MidiEvent off = noteOffOf(event);
            changed.push_back(map.getOrCreate(off));
            mainPanel.updateEventMark(off);
        }
    }
    postConfigurations(changed, echo);
}

void MidiInputPanel::copySettings()
{
    // All three buffers are emptied first, so copying with nothing selected leaves nothing to
    // paste.
    nonNoteBuffer.clear();
    noteOnBuffer.clear();
    noteOffBuffer.clear();
    for (const MidiEvent& event : getSelectedEvents())
    {
        // Notes fill noteOnBuffer and noteOffBuffer in step, so index k of one matches index k of
        // the other.
        if (!event.getMessage().isNote())
        {
            nonNoteBuffer.push_back(map.getOrCreate(event));
            continue;
        }
        noteOnBuffer.push_back(map.getOrCreate(event));
        noteOffBuffer.push_back(map.getOrCreate(noteOffOf(event)));
    }
}

void MidiInputPanel::pasteSettings()
{
    // Nothing copied: nothing to paste.
    if (nonNoteBuffer.empty() && noteOnBuffer.empty())
        return;
    std::vector<Configuration> pasted;
    size_t i = 0;
    for (const MidiEvent& event : getSelectedEvents())
    {
        // When the copy held any non-note, every target takes its configuration from that buffer
        // and no note-off is pasted.
        const std::vector<Configuration>& source = nonNoteBuffer.empty() ? noteOnBuffer : nonNoteBuffer;
        // Past the end of the copy, the last copied entry repeats: with 2 copied and 5 selected,
        // targets take 0, 1, 1, 1, 1. The check above guarantees the chosen buffer is non-empty,
        // so size() - 1 cannot wrap.
        const size_t k = std::min(i, source.size() - 1);
        pasted.push_back(withEvent(source[k], event));
        if (nonNoteBuffer.empty() && event.getMessage().isNote())
            pasted.push_back(withEvent(noteOffBuffer[k], noteOffOf(event)));
        ++i;
    }
    // Pasted configurations are only posted; neither the local map nor the marks are changed here.
    if (!pasted.empty())
        postConfigurations(pasted, true);
}

void MidiInputPanel::savePreset(const std::string& name, bool selectedOnly)
{
    // The backend would not write a file of that name: the list does not show one either.
    if (!PresetFolder::isValidPresetName(name))
        return;
    std::vector<MidiEvent> selection;
    // When selectedOnly is false, an empty event list is posted.
    if (selectedOnly)
    {
        for (const MidiEvent& event : getSelectedEvents())
        {
            selection.push_back(event);
            if (event.getMessage().isNote())
                selection.push_back(noteOffOf(event));
        }
    }
    backend->postSavePreset(name, selection);
}

void MidiInputPanel::renamePreset(const std::string& oldName, const std::string& newName)
{
    // The backend is told only when renameListed accepts the change for the local list.
    if (renameListed(presets, oldName, newName, getWindow()))
        backend->postRenamePreset(oldName, newName);
}

std::string MidiInputPanel::getPresetFolderName() const
{
    return Backend::MidiInput::MidiInputManager::PRESET_FOLDER_NAME;
}

void MidiInputPanel::deletePreset(const std::string& name)
{
    // The preset leaves the local list without waiting; a refusal from the backend comes back
    // later through presetNotChanged.
    backend->postDeletePreset(name);
    presets.remove(name);
}

void MidiInputPanel::presetSaved(int result, const PresetInfo& preset)
{
    takeSaveAnswer(presets, result, preset, getWindow());
}

void MidiInputPanel::presetNotChanged(const PresetChangeFailure& failure)
{
    takeChangeFailure(presets, failure, getWindow());
}
}  // namespace Gui::MidiInput
