#pragma once

#include "base/WindowBase.h"

#include <string>
#include <vector>

namespace Gui
{
namespace Preset
{
// The name dialogs: "Add Preset" (137) and "Edit Preset Name" (136). A name is trimmed and must be a valid
// file name; the add dialog also checks it against the existing names (case-sensitive): it asks before
// overwriting, or, for sequences, refuses.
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
    PresetNameDialog(Kind dialogKind, const std::vector<std::string>& existingNames, const std::string& current)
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

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void initialize(HWND hwnd);
    void handleOk(HWND hwnd);
    bool exists(const std::string& candidate) const;

    Kind kind;
    const std::vector<std::string>& names;
    std::string name;
    bool selectedOnly = false;
};
}  // namespace Preset
}  // namespace Gui
