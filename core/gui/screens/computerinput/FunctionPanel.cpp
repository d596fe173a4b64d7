/*
 * Base of the down and up function panels: a combo list of function kinds above a settings window
 * whose editor edits one side of one entry of every selected key. createWnd records the template's
 * height and builds the settings window and list; initializeLists fills the fixed dialog lists and
 * the kinds. The entry index always comes from the main settings panel, and the keys from the
 * keyboard's EDIT selection. Choosing a kind changes it through the editor and posts only the
 * changed configurations; other setting edits post copies of all selected ones. When the settings
 * window resizes, the panel's height follows it.
 */
#include "gui/screens/computerinput/FunctionPanel.h"

#include "base/PelGuiIF.h"
#include "functions/model/FunctionTypeInfo.h"
#include "gui/screens/computerinput/ComputerInputPanel.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "inputs/keyboard/KeyConfiguration.h"
#include "resources/FunctionSettingsResources.h"

namespace Gui::ComputerInput
{
using Backend::ComputerInput::KeyConfiguration;

// Members are built in declaration order, so settingsWindow exists before editor is constructed on
// it.
FunctionPanel::FunctionPanel(ComputerInputPanel& owner, int dialogId, Side side)
    : SkinPanel(owner.getGui(), false, dialogId, true)
    , screen(owner)
    , settingsWindow(&owner.getGui(), this)
    , editor(settingsWindow, side)
    , functionList(owner.getGui().getGdiManager())
{
}

void FunctionPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "FunctionPanel");
    RECT rect = {};
    GetWindowRect(dialog, &rect);
    // The template's own height, kept as the base that fitToSettingsWindow adds the settings
    // window's height to.
    dialogHeight = rect.bottom - rect.top;
    // The settings window is made as wide as the dialog.
    settingsWindow.create(instance, dialog, rect.right - rect.left);
    functionList.attach(GetDlgItem(dialog, IDC_FS_FUNCTION_LIST), 15);
}

void FunctionPanel::initializeLists()
{
    settingsWindow.midiSettingsDialog.initialize();
    settingsWindow.selectControlSettingsDialog.initialize();
    // enumerate comes from FunctionEnumerator, whose addFunctionType override below adds each
    // enumerated kind to the list.
    enumerate();
}

void FunctionPanel::addFunctionType(const Backend::FunctionManagement::FunctionTypeInfo& info)
{
    functionList.addItem(info.typeName, info.displayName);
}

void FunctionPanel::refresh()
{
    const int index = getFunctionIndex();
    // The list and its help follow the current configuration only, while the editor below gets
    // every selected configuration.
    const std::string kind = editor.getKind(&screen.getCurrentConfiguration(), index);
    functionList.setSelectedKey(kind);
    WindowProperties::setInt(functionList.getWindow(), "HELP",
                             FunctionSettingsWindow::FunctionEntryEditor::getHelpId(kind, &gui->getPelIF()));
    editor.refresh(findSelectedConfigurations(), index);
}

bool FunctionPanel::hasSelectedFunction() const
{
    return functionList.getSelectedKey() != "NoFunction";
}

bool FunctionPanel::functionsDiffer()
{
    return editor.kindsDiffer(findSelectedConfigurations(), getFunctionIndex());
}

void FunctionPanel::handleFunctionChanged()
{
    // The new kind goes to every selected key, so the mixed grey is cleared.
    WindowProperties::setFlag(functionList.getWindow(), "GRAYTEXT", false);
    if (functionList.getWindow() != nullptr)
        InvalidateRect(functionList.getWindow(), nullptr, FALSE);
    const std::string kind = functionList.getSelectedKey();
    // An empty key means no kind is chosen; nothing changes.
    if (kind.empty())
        return;
    FunctionSettingsWindow::FunctionEntryEditor::Configurations configurations;
    const int index = getFunctionIndex();
    for (const Key& key : getSelectedKeys())
    {
        // A key left out (the entry is past its list) gets no configuration either.
        KeyConfiguration* configuration = screen.getKeys().find(key);
        // Only entry 0 creates a configuration for a key that has none; at a later index the null
        // stays, keeping one slot per key, e.g. keys A (configured) and B (none) at index 1 give
        // {A, null}.
        if (configuration == nullptr && index == 0)
            configuration = &screen.getKeys().getOrCreate(key);
        configurations.push_back(configuration);
    }
    // Only the configurations the editor reports as changed are posted, as copies.
    const auto changed = editor.changeKind(configurations, index, kind, &gui->getPelIF());
    std::vector<KeyConfiguration> posted;
    for (Backend::ButtonConfiguration* configuration : changed)
        posted.push_back(static_cast<const KeyConfiguration&>(*configuration));
    // The panels follow the backend's echo.
    screen.postKeyConfigurations(posted, true);
}

void FunctionPanel::functionSettingsChanged()
{
    screen.postKeyConfigurations(copySelectedConfigurations(), false);
}

void FunctionPanel::fitToSettingsWindow()
{
    RECT rect = {};
    if (settingsWindow.getWindow() != nullptr)
        GetWindowRect(settingsWindow.getWindow(), &rect);
    // Without a settings window the rect stays zero, so no spacing is added; e.g. a 60-pixel
    // template, a 100-pixel settings window and spacing 8 give a height of 168.
    int settingsHeight = rect.bottom - rect.top;
    if (settingsHeight > 0)
        settingsHeight += getSettingsSpacing();
    modifyHeight(dialogHeight + settingsHeight);
    // A settings window as wide as the bordered template around it would reach past its frame.
    growToFitChildren(0);
}

void FunctionPanel::updateMidiOutputList()
{
    settingsWindow.midiSettingsDialog.updateMidiOutputList();
}

INT_PTR FunctionPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A function-list change is handled here and still passed to the base; a size change is
    // answered here with result 0 and not passed on.
    if (message == WidgetMessages::UD_COMBOBOXCHANGE && lParam == IDC_FS_FUNCTION_LIST)
        handleFunctionChanged();
    else if (message == GuiMessages::MSG_SIZE_CHANGED)
    {
        fitToSettingsWindow();
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
        return TRUE;
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}

std::vector<Key> FunctionPanel::getSelectedKeys()
{
    std::vector<Key> keys;
    ComputerKeyboardCtl& keyboard = screen.getKeyboard();
    // getNextSelected(true, ...) starts the walk and false continues it; a NONE key ends it.
    for (Key key = keyboard.getNextSelected(true, ComputerKeyboardCtl::EDIT);
         key.code.getValue() != KeyCode::NONE;
         key = keyboard.getNextSelected(false, ComputerKeyboardCtl::EDIT))
        keys.push_back(key);
    return keys;
}

FunctionSettingsWindow::FunctionEntryEditor::Configurations FunctionPanel::findSelectedConfigurations()
{
    FunctionSettingsWindow::FunctionEntryEditor::Configurations configurations;
    for (const Key& key : getSelectedKeys())
        configurations.push_back(screen.getKeys().find(key));
    return configurations;
}

std::vector<KeyConfiguration> FunctionPanel::copySelectedConfigurations()
{
    std::vector<KeyConfiguration> copies;
    for (const Key& key : getSelectedKeys())
    {
        const KeyConfiguration* configuration = screen.getKeys().find(key);
        copies.push_back(configuration != nullptr ? *configuration : KeyConfiguration(key, true));
    }
    return copies;
}

int FunctionPanel::getFunctionIndex() const
{
    // The entry index is owned by the main settings panel; both function panels read the same one.
    return screen.getSettingsPanel().getMainSettingsPanel().getFunctionIndex();
}
}  // namespace Gui::ComputerInput
