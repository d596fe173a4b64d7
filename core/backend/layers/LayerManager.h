#pragma once

#include "backend/layers/LayerList.h"
#include "backend/layers/LayerMessageManager.h"
#include "base/PresetFolder.h"

#include <iosfwd>
#include <string>
#include <vector>

class NoteToggle;
class OnOffToggle;
class RelativeFixedValue;
class SelectType;
class XmlElement;

namespace Backend
{
class PelIF;

namespace Layers
{

// The layers of the loaded program, their presets and the thread messages through which the layers
// screen changes them. Every change except selection sends a copy of the whole list to the engine thread;
// changes the screen did not make itself are posted to it. Backend thread only.
class LayerManager
{
  public:
    static const char* const PRESET_FOLDER_NAME;

    explicit LayerManager(PelIF& pelCore);

    LayerManager(const LayerManager&) = delete;
    LayerManager& operator=(const LayerManager&) = delete;

    // The GUI takes its first copies from here.
    const LayerList& getLayerList() const { return list; }
    PresetFolder& getPresetFolder() { return presets; }
    const PresetList& getPresetList() const { return presets.getList(); }
    std::string getPresetFolderPath() const { return presets.getFolderPath(); }
    LayerMessageManager& getMessageManager() { return messages; }

    // A preset that is missing or cannot be parsed leaves the layers as they are.
    void loadPreset(const std::string& name);
    // A "Layers" section (of any element name): "merge" true appends its layers, otherwise they replace
    // the list. Then the engine and the screen get the new list.
    void readXml(const XmlElement& section);
    // The listed layers (every layer when ids is empty) as a preset file, listed in the preset list.
    // A file that cannot be written is silently skipped, and an old file of that name stays as it was.
    void savePreset(const std::string& name, const std::vector<int>& ids);
    // The "Layers" section, "merge" true exactly when ids are given.
    void writeXml(std::ostream& out, int indent, const std::vector<int>& ids) const;
    // A refusal is answered to the screen, which changed its list when it asked.
    void renamePreset(const std::string& oldName, const std::string& newName);
    void deletePreset(const std::string& name);

    // The data-selected layer moves (up, down), is chosen by index or stays; the engine is not told.
    void dataSelect(const SelectType& which);
    // The layers addressed (all, selected, by index; up and down address none) change, then the engine
    // gets the list once.
    void changeTranspose(const SelectType& which, const RelativeFixedValue& value);
    void changeVelocity(const SelectType& which, const RelativeFixedValue& value);
    void changeMute(const SelectType& which, const OnOffToggle& value);
    void changeMono(const SelectType& which, const OnOffToggle& value);
    void changeSolo(const SelectType& which, const OnOffToggle& value);
    void changeNoteToggle(const SelectType& which, const NoteToggle& value);

    // The screen's changes (thread messages).
    void updateLayers(const std::vector<Layer>& layers, bool echo);
    void setLayers(const LayerList& layers, bool echo);
    void setSelectedLayers(const std::vector<int>& ids);

  private:
    void sendToEngine();
    HWND getGuiWindow() const;

    PelIF* core;
    LayerList list;
    PresetFolder presets;
    LayerMessageManager messages;
};

}  // namespace Layers
}  // namespace Backend
