#pragma once

#include "GuiTestSupport.h"
#include "base/PresetInfo.h"
#include "functions/factory/FunctionFactory.h"
#include "functions/model/Function.h"
#include "gui/framework/preset/PresetGuiOwner.h"
#include "gui/screens/functionsettings/FunctionSettingsWindow.h"
#include "gui/toolkit/ComboBox.h"

#include <memory>
#include <string>
#include <vector>

namespace FunctionSettingsTest
{
// An owner that counts the edits it hears of.
struct CountingListener final : Gui::FunctionSettingsWindow::FunctionSettingsWindow::Listener
{
    void functionSettingsChanged() override { ++changes; }
    int changes = 0;
};

// A screen's preset list.
struct FakePresetOwner final : Gui::Preset::PresetGuiOwner
{
    void savePreset(const std::string& name, bool) override { presets.emplace_back(name, false); }
    void renamePreset(const std::string&, const std::string&) override {}
    void deletePreset(const std::string&) override {}
    std::vector<PresetInfo>& getPresetList() override { return presets; }
    std::string getPresetFolderName() const override { return "Fake Presets"; }
    std::vector<PresetInfo> presets;
};

// A settings window in the host window, with its fixed lists filled as the GUI's initialisation does, and
// functions the test makes and the window edits.
class FunctionSettingsFixture : public GuiTest::GuiFixture
{
  protected:
    void SetUp() override;
    void TearDown() override;

    Backend::FunctionManagement::Function* make(const std::string& typeName);
    // A batch of one position: every function visited, then the dialog shown.
    void edit(const std::vector<Backend::FunctionManagement::Function*>& batch);
    // The window's visible dialog, null when none shows.
    HWND visibleDialog() const;
    HWND dialogByProperty(const char* property) const;
    HWND item(int id) const;
    std::string text(int id) const;
    bool visible(int id) const;
    bool gray(int id) const;
    int windowHeight() const;
    // Typed by the user: the edit's text replaced, as a keystroke does.
    void type(int id, const std::string& typed);
    // A list choice by the user, with the change notice the list posts.
    void choose(int id, const std::string& key);
    void click(int id);

    CountingListener listener;
    std::unique_ptr<Gui::FunctionSettingsWindow::FunctionSettingsWindow> window;
    std::vector<std::unique_ptr<Backend::FunctionManagement::Function>> functions;
};

}  // namespace FunctionSettingsTest
