/*
 * Runs the computer-keyboard screen on the UI thread. Its key map is a local copy that changes
 * only through backend echoes or whole maps. Edits and pastes are posted to the backend, with the
 * posted keys first recorded in the echo guard. updateKeyConfigurations later accepts only the
 * echoes the guard releases. After each change the keyboard hook is brought in line: keys that are
 * not global are excluded, and ChangeGlobalKeyboard functions become control keys with a mode.
 * Preset saves, renames and deletes are posted, and the answers come back through presetSaved and
 * presetNotChanged.
 */
#include "gui/screens/computerinput/ComputerInputPanel.h"

#include "base/OnOffToggle.h"
#include "base/PelGuiIF.h"
#include "base/PresetFolder.h"
#include "functions/model/Function.h"
#include "functions/panels/OnOffToggleFunctions.h"
#include "gui/framework/BraskProxy.h"
#include "inputs/keyboard/ComputerInputManager.h"
#include "inputs/keyboard/ComputerInputMessageManager.h"
#include "resources/ComputerInputResources.h"

#include <algorithm>

namespace Gui::ComputerInput
{
namespace
{
const char* const CHANGE_GLOBAL_KEYBOARD = "ChangeGlobalKeyboard";
}  // namespace

// The preset list is copied, and the hook's control keys are set from the starting map before any
// window exists.
ComputerInputPanel::ComputerInputPanel(Backend::ComputerInput::ComputerInputMessageManager& backendManager,
                                       PelGuiIF& pelGui, const KeyConfigurationMap& keyMap,
                                       bool useKeyUpModifiers, const std::vector<PresetInfo>& presetList)
    : SkinPanel(pelGui, false, 0, true)
    , backend(&backendManager)
    , mainPanel(*this)
    , settingsPanel(*this)
    , keys(keyMap)
    , useKeyUpMod(useKeyUpModifiers)
    , guiMessages(pelGui.getGuiMessageManagerMaster(), *this)
{
    presets.assign(presetList.begin(), presetList.end());
    updateHookControlKeys();
}

void ComputerInputPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    if (getWindow() != nullptr)
        SetWindowTextA(getWindow(), "Gui::ComputerInput::ComputerInputPanel");
}

void ComputerInputPanel::setupPanels()
{
    add(mainPanel);
    add(settingsPanel);
    // The settings panel's own children are set up only after it has joined this panel.
    settingsPanel.setupPanels();
    mainPanel.show(true);
}

bool ComputerInputPanel::isShowing() const
{
    return getWindow() != nullptr && (GetWindowLongPtrA(getWindow(), GWL_STYLE) & WS_VISIBLE) != 0;
}

void ComputerInputPanel::resetFunctionIndex()
{
    settingsPanel.getMainSettingsPanel().setFunctionIndex(0);
}

void ComputerInputPanel::showSettingsPanel(bool show)
{
    settingsPanel.show(show);
}

void ComputerInputPanel::savePreset(const std::string& name, bool selectedOnly)
{
    // The backend would not write a file of that name: the list does not show one either.
    if (!PresetFolder::isValidPresetName(name))
        return;
    std::vector<Key> selection;
    if (selectedOnly)
    {
        ComputerKeyboardCtl& keyboard = getKeyboard();
        // Walks the edit selection: getNextSelected(true) gives the first key, later calls pass
        // false, and a NONE code ends the walk. With selectedOnly false the selection stays empty.
        for (Key key = keyboard.getNextSelected(true, ComputerKeyboardCtl::EDIT);
             key.code.getValue() != KeyCode::NONE;
             key = keyboard.getNextSelected(false, ComputerKeyboardCtl::EDIT))
            selection.push_back(key);
    }
    backend->postSavePreset(name, selection);
}

void ComputerInputPanel::renamePreset(const std::string& oldName, const std::string& newName)
{
    // renameListed decides first against the local list; the backend is asked only when it returns
    // true.
    if (renameListed(presets, oldName, newName, getWindow()))
        backend->postRenamePreset(oldName, newName);
}

std::string ComputerInputPanel::getPresetFolderName() const
{
    return Backend::ComputerInput::ComputerInputManager::PRESET_FOLDER_NAME;
}

void ComputerInputPanel::deletePreset(const std::string& name)
{
    // The entry leaves the local list without waiting for the backend; a refusal comes back
    // through presetNotChanged.
    backend->postDeletePreset(name);
    presets.remove(name);
}

void ComputerInputPanel::presetSaved(int result, const PresetInfo& preset)
{
    takeSaveAnswer(presets, result, preset, getWindow());
}

void ComputerInputPanel::presetNotChanged(const PresetChangeFailure& failure)
{
    takeChangeFailure(presets, failure, getWindow());
}

void ComputerInputPanel::refreshSettings()
{
    settingsPanel.getMainSettingsPanel().refresh();
    settingsPanel.refreshFunctionPanels();
}

// Only the first selected key in edit mode counts. Both the no-selection case and the
// no-configuration case return the same shared empty configuration.
const ComputerInputPanel::KeyConfiguration& ComputerInputPanel::getCurrentConfiguration() const
{
    ComputerKeyboardCtl& keyboard = const_cast<ComputerInputPanel*>(this)->getKeyboard();
    const Key first = keyboard.getFirstSelected(ComputerKeyboardCtl::EDIT);
    if (first.code.getValue() == KeyCode::NONE)
        return KeyConfiguration::empty();
    const KeyConfiguration* configuration = keys.find(first);
    return configuration != nullptr ? *configuration : KeyConfiguration::empty();
}

void ComputerInputPanel::postKeyConfigurations(const std::vector<KeyConfiguration>& list, bool echo)
{
    // An empty list posts nothing and records no echoes.
    if (list.empty())
        return;
    for (const KeyConfiguration& configuration : list)
        echoes.posted(configuration.key, echo);
    backend->postKeyConfigurations(list, echo);
}

// One entry per selected key, in selection order, with unconfigured keys copied as empty. With
// nothing selected the clipboard becomes empty.
void ComputerInputPanel::copySettings()
{
    std::vector<Key> selected;
    getKeyboard().getSelectedKeys(selected);
    std::vector<KeyConfiguration> copied;
    for (const Key& key : selected)
    {
        const KeyConfiguration* configuration = keys.find(key);
        copied.push_back(configuration != nullptr ? *configuration : KeyConfiguration::empty());
    }
    clipboard.swap(copied);
}

void ComputerInputPanel::pasteSettings()
{
    std::vector<Key> selected;
    getKeyboard().getSelectedKeys(selected);
    if (clipboard.empty())
        return;
    std::vector<KeyConfiguration> pasted;
    for (size_t i = 0; i < selected.size(); ++i)
    {
        // The i-th selected key takes clipboard entry i, and keys past its end repeat the last
        // entry. With 2 copied entries and 4 selected keys, the keys get entries 0, 1, 1 and 1,
        // each rewritten to its own key.
        KeyConfiguration configuration = clipboard[std::min(i, clipboard.size() - 1)];
        configuration.key = selected[i];
        pasted.push_back(std::move(configuration));
    }
    // The screen's map follows the backend's echo.
    postKeyConfigurations(pasted, true);
}

void ComputerInputPanel::updateKeyConfigurations(const std::vector<KeyConfiguration>& list)
{
    // Every echoed key is walked, but only echoes the guard releases overwrite the local map.
    // Marks and hook exclusions are still refreshed for the others.
    settingsPanel.clearFunctionBatches();
    BraskProxy& hook = gui->getBraskProxy();
    for (const KeyConfiguration& configuration : list)
    {
        const Key& key = configuration.key;
        if (echoes.takeEcho(key))
            keys.getOrCreate(key) = configuration;
        mainPanel.refreshAssignedMark(key);
        mainPanel.updateModifierButtons();
        // The hook follows the screen's copy, which an old echo left as it was.
        const KeyConfiguration* current = keys.find(key);
        // When the key is not in the map, the echoed entry's global flag is used; a non-global key
        // is excluded from the hook.
        const bool global = current != nullptr ? current->global : configuration.global;
        if (hook.setExcludeKey != nullptr)
            hook.setExcludeKey(key.code.getValue(), key.shift, key.control, key.alt, key.win, !global);
    }
    refreshSettings();
}

void ComputerInputPanel::setKeyConfigurationMap(const KeyConfigurationMap& keyMap, bool useKeyUpModifiers)
{
    settingsPanel.clearFunctionBatches();
    // The whole map is replaced, the up-modifier button follows the flag, and the hook exclusions
    // are rebuilt from the new map.
    keys = keyMap;
    useKeyUpMod = useKeyUpModifiers;
    refreshSettings();
    mainPanel.refreshAssignedMarks();
    if (Button* upMod = mainPanel.getButton(IDC_CI_UP_MOD))
        upMod->setCheckedState(useKeyUpMod);
    mainPanel.updateModifierButtons();
    updateHookExcludedKeys();
}

// The same reset as handleProgramChanged: function index 0, then the settings are refreshed.
void ComputerInputPanel::refreshAfterPresetLoad()
{
    settingsPanel.getMainSettingsPanel().setFunctionIndex(0);
    refreshSettings();
}

void ComputerInputPanel::handleProgramChanged()
{
    settingsPanel.getMainSettingsPanel().setFunctionIndex(0);
    refreshSettings();
}

void ComputerInputPanel::updateHookExcludedKeys()
{
    BraskProxy& hook = gui->getBraskProxy();
    // The exclusions are cleared first, so keys no longer in the map or now global drop out.
    // Without setExcludeKey the hook is left cleared.
    if (hook.clearExclude != nullptr)
        hook.clearExclude();
    if (hook.setExcludeKey == nullptr)
        return;
    for (const auto& keyEntry : keys.getMap())
    {
        const KeyConfiguration& configuration = keyEntry.second;
        const Key& key = configuration.key;
        if (!configuration.global)
            hook.setExcludeKey(key.code.getValue(), key.shift, key.control, key.alt, key.win, true);
    }
}

// Clears the control keys, then registers each entry's key-down and key-up function whose type
// name is ChangeGlobalKeyboard.
void ComputerInputPanel::updateHookControlKeys()
{
    BraskProxy& hook = gui->getBraskProxy();
    if (hook.clearControlKeys != nullptr)
        hook.clearControlKeys();
    for (const auto& keyEntry : keys.getMap())
    {
        const KeyConfiguration& configuration = keyEntry.second;
        for (const auto& entry : configuration.getEntries())
        {
            if (entry.down && entry.down->getTypeName() == CHANGE_GLOBAL_KEYBOARD)
                addHookControlKey(configuration.key, *entry.down, false);
            if (entry.up && entry.up->getTypeName() == CHANGE_GLOBAL_KEYBOARD)
                addHookControlKey(configuration.key, *entry.up, true);
        }
    }
}

void ComputerInputPanel::addHookControlKey(const Key& key,
                                           const Backend::FunctionManagement::Function& function,
                                           bool onKeyUp)
{
    // The cast checks the real type behind the type name; a mismatch or a missing addControlKey
    // adds nothing.
    const auto* change =
        dynamic_cast<const Backend::FunctionManagement::Functions::ChangeGlobalKeyboard*>(&function);
    BraskProxy& hook = gui->getBraskProxy();
    if (change == nullptr || hook.addControlKey == nullptr)
        return;
    const int setting = change->getType().getMode();
    // The hook's mode: TOGGLE gives -1, ON gives 1, and any other setting gives 0.
    const int mode = setting == OnOffToggle::TOGGLE ? -1 : setting == OnOffToggle::ON ? 1 : 0;
    hook.addControlKey(key.code.getValue(), key.shift, key.control, key.alt, key.win, onKeyUp, mode);
}
}  // namespace Gui::ComputerInput
