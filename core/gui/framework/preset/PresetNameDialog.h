#pragma once

#include "base/WindowBase.h"

#include <string>
#include <vector>

namespace Gui::Preset
{
// The name dialogs: "Add Preset" (137) and "Edit Preset Name" (136). A name is trimmed and must be a valid
// preset name; the add dialog also checks it against the existing names, ignoring letter case as the files'
// names do: it asks before overwriting, or, for sequences, refuses.
class PresetNameDialog final : public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "THIS";

    enum class Kind
    {
        ADD,
        ADD_SEQUENCE,
        EDIT,
    };

    // existingNames is read only by the add kinds.
    PresetNameDialog(Kind dialogKind, const std::vector<std::string>& existingNames,
                     const std::string& current)
        : kind(dialogKind)
        , names(existingNames)
        , name(current)
    {
    }

    // True on OK; then getName and isSelectedOnly hold the entry.
    bool run(HWND owner);
    const std::string& getName() const { return name; }
    bool isSelectedOnly() const { return selectedOnly; }

    // The trimmed name, or an empty string after telling the user why it cannot be used.
    static std::string checkedName(HWND dialog, std::string text);
    // The existing name that candidate names too (letter case aside), or null.
    static const std::string* findExisting(const std::vector<std::string>& existingNames,
                                           const std::string& candidate);
    // Asks before the preset that name names is replaced; on Yes name takes the existing spelling, so the
    // file keeps its name and the list one entry. False on No; true at once for a new name.
    static bool confirmOverwrite(HWND dialog, const std::vector<std::string>& existingNames,
                                 std::string& name);

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void initialize(HWND hwnd);
    void handleOk(HWND hwnd);

    Kind kind;
    const std::vector<std::string>& names;
    std::string name;
    bool selectedOnly = false;
};
}  // namespace Gui::Preset
