#include "inputs/keyboard/ComputerInputManager.h"

#include "base/CppLib.h"
#include "base/PelIF.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"
#include "inputs/keyboard/ComputerInputGuiMessages.h"

#include <algorithm>
#include <ostream>

namespace Backend::ComputerInput
{
namespace
{
const char* const SECTION = "ComputerInput";

std::string trimmed(std::string text)
{
    return CppLib::trim(text);
}
}  // namespace

const char* const ComputerInputManager::PRESET_FOLDER_NAME = "Computer Input Presets";
const char* const ComputerInputManager::DEFAULT_PRESET = "000 - Default";

ComputerInputManager::ComputerInputManager(PelIF* core)
    : pel(core)
    , presets(this, PRESET_FOLDER_NAME)
    , messages(core->getMessageManagerMaster(), *this)
{
}

void ComputerInputManager::postMapToGui() const
{
    const HWND window = pel->getGuiWindowHandle();
    ComputerInputGuiMessages::postKeyConfigurationMap(window, keys, useKeyUpMod);
    ComputerInputGuiMessages::postUpdateHookControlKeys(window);
}

void ComputerInputManager::refreshZonesIfChanged(const std::vector<Zones::Zone>& before)
{
    if (keys.getZones() != before)
        pel->refreshZones();
}

bool ComputerInputManager::loadPreset(const std::string& name)
{
    const std::vector<Zones::Zone> before = keys.getZones();
    // A file of another component, or one that is no XML or too large, is no preset of ours.
    const PresetFolder::Refusal refused = presets.loadSection(
        name, SECTION, [&](const XmlElement& root) { readElement(root, keys, useKeyUpMod); });
    if (refused != PresetFolder::Refusal::NONE)
    {
        // Said where it never stops play: a key or a rule may have asked while playing.
        pel->appendDisplayText(presets.refusalText(name, refused, SECTION));
        return false;
    }
    currentPreset = name;
    presetUnread = false;
    refreshZonesIfChanged(before);
    postMapToGui();
    ComputerInputGuiMessages::postRefreshSettings(pel->getGuiWindowHandle());
    return true;
}

void ComputerInputManager::readPresetFile(const std::string& name, KeyConfigurationMap& target,
                                          bool& targetUseKeyUpMod) const
{
    presets.loadPreset(name, [&](const XmlElement& root) { readElement(root, target, targetUseKeyUpMod); });
}

void ComputerInputManager::readXml(const XmlElement& computerInput)
{
    currentPreset.clear();
    presetUnread = false;
    const std::string preset = trimmed(computerInput.getAttribute("preset"));
    if (!preset.empty())
    {
        if (!loadPreset(preset))
        {
            // The program's keys are those of its preset: without the file it has none. It keeps the name, so
            // that a save writes the reference back and never another program's keys in its place.
            clear();
            currentPreset = preset;
            presetUnread = true;
        }
        return;
    }
    const std::vector<Zones::Zone> before = keys.getZones();
    readElement(computerInput, keys, useKeyUpMod);
    refreshZonesIfChanged(before);
    postMapToGui();
}

void ComputerInputManager::readElement(const XmlElement& element, KeyConfigurationMap& target,
                                       bool& targetUseKeyUpMod) const
{
    if (element.getTagName() != SECTION)
        return;
    const bool merge = element.getBoolAttribute("merge", false);
    targetUseKeyUpMod = element.getBoolAttribute("useKeyUpMod", false);
    if (!merge)
        target.clear();
    for (XmlElement child = element.begin(); child != element.end(); child.next())
    {
        if (child.getTagName() == "Key")
            target.set(KeyConfiguration(child, pel));
    }
}

void ComputerInputManager::clear()
{
    const std::vector<Zones::Zone> before = keys.getZones();
    currentPreset.clear();
    presetUnread = false;
    keys.clear();
    useKeyUpMod = false;
    refreshZonesIfChanged(before);
    postMapToGui();
}

bool ComputerInputManager::presetDiffers(const std::string& name) const
{
    KeyConfigurationMap presetKeys;
    bool presetUseKeyUpMod = false;
    bool read = false;
    presets.loadPreset(name, [&](const XmlElement& root) {
        if (root.getTagName() != SECTION)
            return;
        readElement(root, presetKeys, presetUseKeyUpMod);
        read = true;
    });
    return !read || presetUseKeyUpMod != useKeyUpMod || presetKeys != keys;
}

void ComputerInputManager::writeXml(std::ostream& out, int indent, const std::vector<Key>& selection,
                                    bool forPresetFile) const
{
    const std::string tabs = xmlIndent(indent);
    const std::string preset = trimmed(currentPreset);
    const bool presetOnly = !forPresetFile && !preset.empty() && (presetUnread || !presetDiffers(preset));
    out << tabs << xmlTagStart(SECTION);
    if (presetOnly)
        out << xmlStringAttribute("preset", preset);
    out << xmlBoolAttribute("merge", !selection.empty()) << xmlBoolAttribute("useKeyUpMod", useKeyUpMod)
        << xmlTagClose() << std::endl;
    if (!presetOnly)
        keys.writeXml(out, indent, selection);
    out << tabs << xmlEndTag(SECTION) << std::endl;
}

void ComputerInputManager::setKeyConfigurations(const std::vector<KeyConfiguration>& list, bool echoToGui)
{
    const std::vector<Zones::Zone> before = keys.getZones();
    // Keys edited here are the program's own from now on.
    presetUnread = false;
    for (const KeyConfiguration& configuration : list)
        keys.set(configuration);
    refreshZonesIfChanged(before);
    const HWND window = pel->getGuiWindowHandle();
    if (echoToGui)
        ComputerInputGuiMessages::postKeyConfigurations(window, list);
    ComputerInputGuiMessages::postUpdateHookControlKeys(window);
}

void ComputerInputManager::savePreset(const std::string& name, const std::vector<Key>& selection)
{
    const auto write = [&](std::ostream& out) { writeXml(out, 0, selection, true); };
    presets.savePreset(name, write, pel->getGuiWindowHandle(), ComputerInputGuiMessages::MSG_PRESET_SAVED);
}

void ComputerInputManager::renamePreset(const std::string& oldName, const std::string& newName)
{
    presets.renamePreset(oldName, newName, pel->getGuiWindowHandle(),
                         ComputerInputGuiMessages::MSG_PRESET_NOT_CHANGED);
}

void ComputerInputManager::deletePreset(const std::string& name)
{
    presets.deletePreset(name, pel->getGuiWindowHandle(), ComputerInputGuiMessages::MSG_PRESET_NOT_CHANGED);
}

int ComputerInputManager::physicalKey(const Key& key)
{
    // Two keys are one key when their codes agree in the low byte; the modifiers are not part of it.
    return key.code.getValue() & 0xFF;
}

void ComputerInputManager::keyDown(const Key& key, bool repeat)
{
    if (!repeat)
    {
        // A press whose release never came ends first.
        held.release(physicalKey(key));
        // The release runs what the press found: with useKeyUpMod the key with the modifiers held now,
        // without it the plain key, from the keys in force now.
        held.remember(physicalKey(key), keys.find(useKeyUpMod ? key : Key(key.code)));
    }
    if (const KeyConfiguration* configuration = keys.find(key))
        configuration->run(repeat ? ButtonConfiguration::Run::REPEAT : ButtonConfiguration::Run::PRESS);
}

void ComputerInputManager::keyUp(const Key& key)
{
    held.release(physicalKey(key));
}
}  // namespace Backend::ComputerInput
