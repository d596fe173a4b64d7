#pragma once

#include "base/Cell.h"
#include "gui/framework/component/MainPanel.h"
#include "gui/screens/controls/grid/ControlCtl.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "inputs/controls/ControlMap.h"

#include <memory>
#include <string>

class SelectControlType;

namespace Gui::Controls
{
class ControlPanel;

// The upper part of the controls screen: the buttons "+", "-", "P", "F", "GRID", "SEND" and the grid. Right
// clicks make the edit selection, left clicks on controls the data selection.
class MainPanel final : public SkinPanel,
                        public ControlCtl::ControlCtl::Listener,
                        public Component::MainPanel<Cell, Backend::Controls::ControlMap>,
                        public Button::Listener
{
  public:
    MainPanel(PelGuiIF& pelGui, ControlPanel& screen);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    void valueChanged(const Cell& cell, int value) override;

    bool isMultipleSelected(int kind) override;
    Cell getCurrent(int kind) override;
    void setCurrent(const Cell& cell, int kind) override;

    void buttonChanged(int id, bool checked) override;

    // Settings panel hidden, grid cleared with both selections, one widget per control, all repainted.
    void rebuildGrid();
    // The template's height plus the grid's rows.
    void updateHeight();
    // Ctrl and Shift as GetKeyState tells them.
    void handleCellClick(const Cell& cell, int kind);
    void handleEditSelectionChanged();
    void handleDataSelectionChanged();
    void showFunctionMenu(int x, int y);
    // One command of the function menu.
    void handleMenuCommand(int command);
    void focusControl(const SelectControlType& which);

    ControlCtl::ControlCtl& getGrid() { return grid; }
    Button& getButton(int id);
    int getCreatedHeight() const { return createdHeight; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void showPresetMenu();
    void postToBackend(UINT message, std::unique_ptr<std::string> presetName);
    POINT buttonCorner(const Button& button) const;
    // The next cell of a focus step, or none at the grid's edge.
    static Cell stepFrom(const Cell& cell, int kind);
    Cell focusTarget(const SelectControlType& which);

    PelGuiIF* gui;
    ControlPanel* panel;
    ControlCtl::ControlCtl grid;
    int createdHeight = 0;
    Cell currentEdit;
    Cell currentData;
    PopupMenu functionMenu;
    Button presetsButton;
    Button functionsButton;
    Button addRowButton;
    Button removeRowButton;
    Button gridButton;
    Button sendButton;
};
}  // namespace Gui::Controls
