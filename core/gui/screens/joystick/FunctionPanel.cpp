#include "gui/screens/joystick/FunctionPanel.h"

#include "base/PelGuiIF.h"
#include "functions/factory/FunctionFactory.h"
#include "functions/model/Function.h"
#include "functions/model/FunctionTypeInfo.h"
#include "functions/model/NoFunction.h"
#include "gui/screens/joystick/JoystickPanel.h"
#include "gui/shell/GuiMessages.h"
#include "gui/shell/Skinner.h"
#include "gui/shell/WidgetMessages.h"
#include "gui/shell/WindowProperties.h"
#include "resources/JoystickResources.h"

#include <memory>
#include <vector>

namespace Gui
{
namespace Joystick
{
using Backend::Joystick::JoystickButtonConfiguration;

namespace
{
const int FUNCTIONS_PER_COLUMN = 15;
const int DOWN_EXTRA_HEIGHT = 8;
const int UP_EXTRA_HEIGHT = 3;
const char* const NO_FUNCTION = "NoFunction";

const Backend::ButtonConfiguration::ButtonFunction* entryAt(const Backend::ButtonConfiguration& configuration,
                                                            int index)
{
    const auto& entries = configuration.getEntries();
    if (index < 0 || index >= static_cast<int>(entries.size()))
        return nullptr;
    return &entries[static_cast<size_t>(index)];
}

bool keepSendingOf(const Backend::ButtonConfiguration& configuration, int index)
{
    const auto* entry = entryAt(configuration, index);
    return entry != nullptr && entry->keepSending;
}
}  // namespace

FunctionPanel::FunctionPanel(JoystickPanel& owner, bool downSide)
    : SkinPanel(owner.getGui(), false, IDD_JOYSTICK_FUNCTION, false)
    , screen(&owner)
    , settingsWindow(&owner.getGui(), this)
    , which(downSide)
    , functionList(owner.getGui().getGdiManager())
    , repeatButton(this, &owner.getGui(), true, false)
{
}

void FunctionPanel::initialize()
{
    settingsWindow.midiSettingsDialog.initialize();
    settingsWindow.selectControlSettingsDialog.initialize();
    functionList.clear();
    enumerate();
}

void FunctionPanel::addFunctionType(const Backend::FunctionManagement::FunctionTypeInfo& info)
{
    functionList.addItem(info.typeName, info.displayName);
}

void FunctionPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "FunctionPanel");
    repeatButton.createFromPlaceholder(GetDlgItem(dialog, IDC_JOY_REPEAT));
    functionList.attach(GetDlgItem(dialog, IDC_JOY_FUNCTION_LIST), FUNCTIONS_PER_COLUMN);
    SetDlgItemTextA(dialog, IDC_JOY_FUNCTION_LABEL, which ? "Down Function:" : "Up Function:");
    if (which)
    {
        ShowWindow(repeatButton.getWindow(), SW_SHOWNA);
        WindowProperties::setInt(repeatButton.getWindow(), "HELP", IDS_JOY_REPEAT_HELP);
    }
    RECT client = {};
    GetClientRect(dialog, &client);
    settingsWindow.create(instance, dialog, client.right);
    GetWindowRect(dialog, &baseRect);
}

std::string FunctionPanel::kindOf(const Backend::ButtonConfiguration& configuration, int index) const
{
    return which ? configuration.getDownFunctionName(index) : configuration.getUpFunctionName(index);
}

void FunctionPanel::refresh()
{
    const Backend::Joystick::JoyElementId first = screen->getFirstSelected();
    const JoystickButtonConfiguration* button =
        first.selectsButton() ? screen->getButtons().find(first.button) : nullptr;
    if (button == nullptr || getWindow() == nullptr)
        return;
    const int index = screen->getSettingsPanel().getFunctionIndex();
    const std::string name = kindOf(*button, index);
    functionList.setSelectedKey(name);
    repeatButton.setCheckedState(keepSendingOf(*button, index));
    // Every batch starts empty, so that no dialog keeps a function the copies no longer hold.
    std::vector<Backend::FunctionManagement::Function*> functions;
    for (JoystickButtonConfiguration* selected : screen->getSelectedButtons())
    {
        const auto* entry = entryAt(*selected, index);
        functions.push_back(entry == nullptr ? nullptr : which ? entry->down.get() : entry->up.get());
    }
    settingsWindow.editFunctions(functions);
    int help = IDS_JOY_NO_FUNCTION_HELP;
    const std::unique_ptr<Backend::FunctionManagement::Function> sample(
        Backend::FunctionManagement::FunctionFactory::createByTypeName(name, &gui->getPelIF()));
    if (sample)
        help = sample->getHelpId();
    WindowProperties::setInt(functionList.getWindow(), "HELP", help);
    markMixedValues();
}

bool FunctionPanel::hasMixedKinds()
{
    const int index = screen->getSettingsPanel().getFunctionIndex();
    const std::vector<JoystickButtonConfiguration*> selected = screen->getSelectedButtons();
    for (size_t i = 1; i < selected.size(); ++i)
    {
        if (kindOf(*selected[i], index) != kindOf(*selected[i - 1], index))
            return true;
    }
    return false;
}

void FunctionPanel::markMixedValues()
{
    const int index = screen->getSettingsPanel().getFunctionIndex();
    const std::vector<JoystickButtonConfiguration*> selected = screen->getSelectedButtons();
    bool kindMark = false;
    bool flagMark = false;
    for (size_t i = 1; i < selected.size(); ++i)
    {
        kindMark |= kindOf(*selected[i], index) != kindOf(*selected[i - 1], index);
        flagMark |= keepSendingOf(*selected[i], index) != keepSendingOf(*selected[i - 1], index);
    }
    WindowProperties::setFlag(repeatButton.getWindow(), "GRAYTEXT", flagMark);
    if (repeatButton.getWindow() != nullptr)
        InvalidateRect(repeatButton.getWindow(), nullptr, FALSE);
    Skinner::indicateInvalidValue(getWindow(), IDC_JOY_FUNCTION_LIST, kindMark);
}

void FunctionPanel::handleFunctionChange()
{
    Skinner::setGrayText(getWindow(), IDC_JOY_FUNCTION_LIST, false, true);
    const std::string kind = functionList.getSelectedKey();
    const int index = screen->getSettingsPanel().getFunctionIndex();
    // The dialogs let go of the functions before any of them is replaced.
    settingsWindow.clearBatch();
    std::vector<JoystickButtonConfiguration> changed;
    for (JoystickButtonConfiguration* button : screen->getSelectedButtons())
    {
        // An entry can only be added right after the last one.
        if (index > static_cast<int>(button->getEntries().size()) || kindOf(*button, index) == kind)
            continue;
        Backend::FunctionManagement::Function* function =
            kind == NO_FUNCTION
                ? nullptr
                : Backend::FunctionManagement::FunctionFactory::createByTypeName(kind, &gui->getPelIF());
        if (which)
            button->setDownFunction(function, index);
        else
            button->setUpFunction(function, index);
        changed.push_back(*button);
    }
    if (!changed.empty())
        screen->postButtonConfigurations(changed, true);
}

void FunctionPanel::setKeepSending(bool on)
{
    WindowProperties::setFlag(repeatButton.getWindow(), "GRAYTEXT", false);
    if (repeatButton.getWindow() != nullptr)
        InvalidateRect(repeatButton.getWindow(), nullptr, FALSE);
    const int index = screen->getSettingsPanel().getFunctionIndex();
    std::vector<JoystickButtonConfiguration> changed;
    for (JoystickButtonConfiguration* button : screen->getSelectedButtons())
    {
        if (index >= 0 && index < static_cast<int>(button->getEntries().size()))
            button->getEntries()[static_cast<size_t>(index)].keepSending = on;
        changed.push_back(*button);
    }
    if (!changed.empty())
        screen->postButtonConfigurations(changed, false);
}

void FunctionPanel::functionSettingsChanged()
{
    std::vector<JoystickButtonConfiguration> changed;
    for (JoystickButtonConfiguration* button : screen->getSelectedButtons())
        changed.push_back(*button);
    if (!changed.empty())
        screen->postButtonConfigurations(changed, false);
}

void FunctionPanel::adaptHeight()
{
    if (getWindow() == nullptr)
        return;
    int extra = 0;
    if (const HWND window = settingsWindow.getWindow())
    {
        RECT bounds = {};
        GetWindowRect(window, &bounds);
        extra = bounds.bottom - bounds.top;
    }
    if (extra > 0)
        extra += which ? DOWN_EXTRA_HEIGHT : UP_EXTRA_HEIGHT;
    modifyHeight(baseRect.bottom - baseRect.top + extra);
    screen->getSettingsPanel().getButtonWindow().fitToPanels();
}

void FunctionPanel::buttonChanged(int id, bool checked)
{
    if (id == IDC_JOY_REPEAT)
        setKeepSending(checked);
}

INT_PTR FunctionPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WidgetMessages::UD_COMBOBOXCHANGE && static_cast<int>(lParam) == IDC_JOY_FUNCTION_LIST)
        handleFunctionChange();
    else if (message == GuiMessages::MSG_SIZE_CHANGED)
    {
        adaptHeight();
        return 0;
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Joystick
}  // namespace Gui
