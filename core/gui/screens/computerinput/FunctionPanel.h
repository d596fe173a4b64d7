#pragma once

#include "base/Key.h"
#include "functions/factory/FunctionEnumerator.h"
#include "gui/screens/functionsettings/FunctionEntryEditor.h"
#include "gui/screens/functionsettings/FunctionSettingsWindow.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/SkinPanel.h"

#include <vector>

namespace Backend::ComputerInput
{
class KeyConfiguration;
}  // namespace Backend::ComputerInput

namespace Gui::ComputerInput
{
class ComputerInputPanel;

// One side (down or up) of the shown function entry of the selected keys: the kind in the function list
// and, below it, a settings window that edits that side's functions of every selected key at once. Each
// change is written into the screen's configurations and posted to the backend.
class FunctionPanel : public SkinPanel,
                      public FunctionSettingsWindow::FunctionSettingsWindow::Listener,
                      public Backend::FunctionManagement::FunctionEnumerator
{
  public:
    using Side = FunctionSettingsWindow::FunctionEntryEditor::Side;

    FunctionPanel(ComputerInputPanel& owner, int dialogId, Side side);
    ~FunctionPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    // The list, its help and the settings window again from the screen's configurations.
    virtual void refresh();
    // The fixed lists of the settings window and the kinds of the function list; once, after createWnd.
    void initializeLists();
    void addFunctionType(const Backend::FunctionManagement::FunctionTypeInfo& info) override;
    // The list shows a kind other than "None" (an empty selection counts as one).
    bool hasSelectedFunction() const;
    bool functionsDiffer();
    void handleFunctionChanged();
    void functionSettingsChanged() override;
    void fitToSettingsWindow();
    // The screen is about to replace its configurations: the dialogs let go of their functions.
    void clearBatch() { editor.clearBatch(); }
    void updateMidiOutputList();

    FunctionSettingsWindow::FunctionSettingsWindow& getSettingsWindow() { return settingsWindow; }
    ComboBox& getFunctionList() { return functionList; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Pixels between the settings window's dialog and the next panel.
    virtual int getSettingsSpacing() const = 0;

    std::vector<Key> getSelectedKeys();
    // The selected keys' configurations in the screen's map, null for a key that has none.
    FunctionSettingsWindow::FunctionEntryEditor::Configurations findSelectedConfigurations();
    // Copies of the selected keys' configurations, a key without one contributing an empty one of its own.
    std::vector<Backend::ComputerInput::KeyConfiguration> copySelectedConfigurations();
    int getFunctionIndex() const;

    ComputerInputPanel& screen;
    FunctionSettingsWindow::FunctionSettingsWindow settingsWindow;
    FunctionSettingsWindow::FunctionEntryEditor editor;
    ComboBox functionList;

  private:
    int dialogHeight = 0;
};
}  // namespace Gui::ComputerInput
