#pragma once

#include "../../root/PelGuiFixture.h"
#include "base/Key.h"
#include "functions/factory/FunctionFactory.h"
#include "gui/framework/BraskProxy.h"
#include "gui/screens/computerinput/ComputerInputPanel.h"
#include "inputs/keyboard/KeyConfiguration.h"

#include <memory>
#include <string>
#include <vector>

// The GUI root on a fake core with the real computer-input component, its computer-keyboard screen shown,
// and a keyboard-hook proxy whose calls are recorded.
class ComputerInputFixture : public PelGuiFixture
{
  public:
    // What the keyboard hook was asked, one line per call.
    static std::vector<std::string>& hookCalls();

  protected:
    using KeyConfiguration = Backend::ComputerInput::KeyConfiguration;

    void SetUp() override;
    void TearDown() override;

    Gui::ComputerInput::ComputerInputPanel& screen() { return gui->getComputerInputPanel(); }
    Gui::ComputerInput::MainPanel& mainPanel() { return screen().getMainPanel(); }
    Gui::ComputerInput::ComputerKeyboardCtl& keyboard() { return screen().getKeyboard(); }
    Gui::ComputerInput::MainSettingsPanel& settings()
    {
        return screen().getSettingsPanel().getMainSettingsPanel();
    }

    static Key key(int code, bool shift = false, bool control = false, bool alt = false, bool win = false)
    {
        return Key(KeyCode(code), shift, control, alt, win);
    }
    // The centre of a key of the picture, as an lParam of a mouse message.
    static LPARAM pointOf(int code);
    void rightClick(int code);
    // A click on one of the main panel's buttons.
    void pressButton(int id);
    // A configuration of key whose entries play these functions on key down (type names).
    KeyConfiguration configuration(const Key& configured, const std::vector<std::string>& downFunctions,
                                   bool global = true);
    // Every earlier post to the backend thread handled, and its window messages to the GUI taken.
    void settle();
    const KeyConfiguration* backendConfiguration(const Key& configured);
    std::vector<Key> selectedKeys();
    bool settingsShown() const;
};
