#pragma once

#include "base/MessageBlocks.h"
#include "base/WindowBase.h"

#include <string>
#include <vector>

namespace Gui::Preset
{
// Dialog 121: a sorted list of preset names with Add, Delete, Edit (also a double click) and Close. The
// dialog changes nothing itself: the kinds hand each request to whoever keeps the presets, then the list is
// filled again from their names.
class PresetListDialog : public WindowsLib::WindowBase
{
  public:
    static constexpr char WINDOW_PROPERTY[] = "THIS";
    // Fills the list again from the names: what was saved has arrived.
    static constexpr UINT MSG_REFILL = MessageBlocks::WINDOW + 1;

    void run(HWND owner);

  protected:
    PresetListDialog() = default;
    ~PresetListDialog() override = default;

    virtual std::vector<std::string> names() const = 0;
    virtual void initialize(HWND) {}
    // The dialog is closing.
    virtual void finish() {}
    // Runs the add dialog; true when a preset was added.
    virtual bool add(HWND hwnd) = 0;
    virtual void remove(const std::string& name) = 0;
    virtual void rename(const std::string& oldName, const std::string& newName) = 0;
    virtual void contextHelp() {}

    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void fill(HWND hwnd) const;
    std::string selectedName(HWND hwnd) const;
    void deleteSelected(HWND hwnd);
    void editSelected(HWND hwnd);
    void handleCommand(HWND hwnd, WORD id, WORD code);
};
}  // namespace Gui::Preset
