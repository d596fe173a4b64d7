/*
 * Declares a standalone kind, not built on a template base, that stores a select mode and a
 * NoteToggle value. It answers the editor's capability questions with fixed values: the selected
 * layers, one layer or all, but never up or down steps. Both settings are always kept, compared
 * and saved, so this kind has no hidden defaults.
 */
#pragma once

#include "base/NoteToggle.h"
#include "base/SelectType.h"
#include "functions/model/ChangeNoteToggleSettingsType.h"
#include "functions/model/FunctionKind.h"

#include <string>

class XmlElement;

namespace Backend::FunctionManagement::Functions
{

// Sets the note-toggle mode of the selected layers, one layer or all.
class ChangeLayerNoteToggle final : public FunctionKind<ChangeLayerNoteToggle, ChangeNoteToggleSettingsType>
{
  public:
    // With only the core given, the function targets the selected layers and turns note toggle off
    // rather than toggling it.
    explicit ChangeLayerNoteToggle(PelIF* core,
                                   const SelectType& typeValue = SelectType(SelectType::SELECTED),
                                   const NoteToggle& valueValue = NoteToggle(NoteToggle::OFF));
    ChangeLayerNoteToggle(PelIF* core, const XmlElement& element);

    SelectType getType() const override { return type; }
    void setType(const SelectType& typeValue) override { type = typeValue; }
    NoteToggle getValue() const override { return value; }
    // There is no hasValue guard, so every value set is stored.
    void setValue(const NoteToggle& valueValue) override { value = valueValue; }
    bool hasType() const override { return true; }
    bool hasValue() const override { return true; }
    bool allowsUpDown() const override { return false; }
    bool allowsSelected() const override { return true; }
    bool allowsSpecific() const override { return true; }
    bool allowsAll() const override { return true; }

    void execute() const override;
    // Two functions match only if both the mode and the note-toggle value are equal.
    bool sameSettings(const ChangeLayerNoteToggle& other) const
    {
        return type == other.type && value == other.value;
    }
    std::string xmlAttributes() const;

  private:
    SelectType type;
    NoteToggle value;
};

}  // namespace Backend::FunctionManagement::Functions
