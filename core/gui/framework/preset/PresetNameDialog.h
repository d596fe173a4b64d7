#pragma once

#include "base/WindowBase.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Gui::Preset
{
// The name dialogs: "Add Preset" (137) and "Edit Preset Name" (136). A name is trimmed and must be a valid
// preset name; the add dialog also checks it against the existing names and the files of the folder,
// ignoring letter case as the files' names do: it asks before overwriting, or, for sequences, refuses.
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

    // The path of the file that a preset of a name is saved to (empty for a name that is no file name). The
    // list shows only what the folder held at start and the saves since: a file copied in later, or written
    // by an import, is found there.
    using PathOf = std::function<std::string(const std::string&)>;

    // existingNames and pathOf are read only by the add kinds.
    PresetNameDialog(Kind dialogKind, const std::vector<std::string>& existingNames,
                     const std::string& current, PathOf pathOfName = nullptr)
        : kind(dialogKind)
        , names(existingNames)
        , pathOf(std::move(pathOfName))
        , name(current)
    {
    }

    // True on OK; then getName and isSelectedOnly hold the entry.
    bool run(HWND owner);
    const std::string& getName() const { return name; }
    bool isSelectedOnly() const { return selectedOnly; }

    // The trimmed name, or an empty string after telling the user why it cannot be used.
    static std::string checkedName(HWND dialog, std::string text);
    // The existing name that candidate names too (letter case aside): the spelling of the folder's file of
    // that name, else of the listed name; empty when neither exists.
    static std::string findExisting(const std::vector<std::string>& existingNames, const PathOf& pathOf,
                                    const std::string& candidate);
    // Asks before the preset that name names is replaced; on Yes name takes the existing spelling, so the
    // file keeps its name and the list one entry. False on No; true at once for a new name.
    static bool confirmOverwrite(HWND dialog, const std::vector<std::string>& existingNames,
                                 const PathOf& pathOf, std::string& name);

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void initialize(HWND hwnd);
    void handleOk(HWND hwnd);

    Kind kind;
    const std::vector<std::string>& names;
    PathOf pathOf;
    std::string name;
    bool selectedOnly = false;
};
}  // namespace Gui::Preset
