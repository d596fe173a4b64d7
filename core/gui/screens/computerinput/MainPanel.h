#pragma once

#include "base/Key.h"
#include "gui/framework/component/MainPanel.h"
#include "gui/screens/computerinput/ComputerKeyboardCtl.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "inputs/keyboard/KeyConfiguration.h"

#include <string>

namespace Gui::ComputerInput
{
class ComputerInputPanel;

// The upper part of the computer-keyboard screen: the on-screen keyboard, the preset (P) and function (F)
// buttons, the modifier buttons that choose which combination the keyboard shows and edits, and UP MOD.
// Right clicks on keys make the edit selection; left presses play the keys.
class MainPanel final : public SkinPanel,
                        public Component::MainPanel<Key, Backend::ComputerInput::KeyConfiguration>,
                        public Button::Listener,
                        public ComputerKeyboardCtl::Listener
{
  public:
    explicit MainPanel(ComputerInputPanel& owner);
    ~MainPanel() override = default;

    void createWnd(HINSTANCE instance, HWND parentWindow) override;

    bool isMultipleSelected(int kind) override;
    void handleSelectionChanged() override { updateModifierButtons(); }
    Key getCurrent(int kind) override;
    void setCurrent(const Key& key, int kind) override;

    void buttonChanged(int id, bool checked) override;

    void mouseLeft(const Key& key) override { keyReleased(key); }
    void keyReleased(const Key& key) override;
    void keyPressed(const Key& key) override;
    void keyRightClicked(const Key& key) override { handleKeyRightClicked(key); }

    void updateModifierButtons();
    void refreshAssignedMarks();
    void refreshAssignedMark(const Key& key);
    void showFunctionMenu(int x, int y);
    // A command of the function menu, as chosen there; 0 does nothing.
    void handleFunctionCommand(int command);
    void updateSettingsPanelVisibility();
    // The selection rule of a right click, with Control and Shift as held now.
    void handleKeyRightClicked(const Key& key);
    void selectByRightClick(const Key& key, bool controlHeld, bool shiftHeld);
    void loadPreset(const std::string& name);

    ComputerKeyboardCtl& getKeyboard() { return keyboard; }
    const ComputerKeyboardCtl& getKeyboard() const { return keyboard; }
    // The panel's buttons by control id; null for another id.
    Button* getButton(int id);
    PopupMenu& getFunctionMenu() { return functionMenu; }

  private:
    void setModifier(int id, bool on);
    // The preset chosen from the menu of presets at the screen point; empty when none.
    std::string choosePreset(int x, int y);

    ComputerInputPanel& screen;
    ComputerKeyboardCtl keyboard;
    PopupMenu functionMenu;
    Key current{KeyCode(KeyCode::NONE)};
    Button presetButton;
    Button functionButton;
    Button shiftButton;
    Button controlButton;
    Button altButton;
    Button winButton;
    Button upModButton;
};
}  // namespace Gui::ComputerInput
