/*
 * Edits one side, down or up, of the button function entry at one index across several button
 * configurations at once. getFunction and getKind read each configuration's entry. refresh fills
 * the settings window's batch only when every configuration has the same kind, then shows the
 * current dialog. changeKind replaces the differing functions through FunctionFactory and
 * refreshes afterwards. keepSending is a per-entry flag, read and written regardless of side.
 */
#include "gui/screens/functionsettings/FunctionEntryEditor.h"

#include "functions/factory/FunctionFactory.h"
#include "functions/model/NoFunction.h"
#include "gui/screens/functionsettings/FunctionSettingsWindow.h"
#include "resources/FunctionSettingsResources.h"

#include <memory>

namespace Gui::FunctionSettingsWindow
{
namespace Functions = Backend::FunctionManagement::Functions;
using Backend::ButtonConfiguration;
using Backend::FunctionManagement::Function;

FunctionEntryEditor::FunctionEntryEditor(FunctionSettingsWindow& settingsWindow, Side editedSide)
    : window(settingsWindow)
    , side(editedSide)
{
}

Function* FunctionEntryEditor::getFunction(const ButtonConfiguration* configuration, int index) const
{
    // A null configuration or an index out of range gives null.
    if (configuration == nullptr || index < 0 ||
        index >= static_cast<int>(configuration->getEntries().size()))
        return nullptr;
    const ButtonConfiguration::ButtonFunction& entry =
        configuration->getEntries()[static_cast<size_t>(index)];
    return side == Side::DOWN ? entry.down.get() : entry.up.get();
}

std::string FunctionEntryEditor::getKind(const ButtonConfiguration* configuration, int index) const
{
    const Function* function = getFunction(configuration, index);
    // An absent function counts as NoFunction, so an empty entry and a NoFunction entry compare as
    // the same kind.
    return function != nullptr ? function->getTypeName() : Functions::NoFunction::typeName();
}

bool FunctionEntryEditor::getKeepSending(const ButtonConfiguration* configuration, int index)
{
    return configuration != nullptr && index >= 0 &&
           index < static_cast<int>(configuration->getEntries().size()) &&
           configuration->getEntries()[static_cast<size_t>(index)].keepSending;
}

bool FunctionEntryEditor::kindsDiffer(const Configurations& configurations, int index) const
{
    // Compares neighbours only; an empty list or a single configuration never differs.
    for (size_t i = 1; i < configurations.size(); ++i)
        if (getKind(configurations[i], index) != getKind(configurations[i - 1], index))
            return true;
    return false;
}

bool FunctionEntryEditor::keepSendingDiffers(const Configurations& configurations, int index)
{
    // Entries out of range read as false.
    for (size_t i = 1; i < configurations.size(); ++i)
        if (getKeepSending(configurations[i], index) != getKeepSending(configurations[i - 1], index))
            return true;
    return false;
}

void FunctionEntryEditor::refresh(const Configurations& configurations, int index)
{
    window.clearBatch();
    // Mixed kinds leave the batch empty before showCurrentDialog.
    if (!kindsDiffer(configurations, index))
        for (const ButtonConfiguration* configuration : configurations)
        {
            Function* function = getFunction(configuration, index);
            // A missing function is replaced by NoFunction::INSTANCE, so every batch element is a
            // function.
            window.addToBatch(function != nullptr ? *function : Functions::NoFunction::INSTANCE);
        }
    window.showCurrentDialog();
}

void FunctionEntryEditor::clearBatch()
{
    window.clearBatch();
}

FunctionEntryEditor::Configurations FunctionEntryEditor::changeKind(const Configurations& configurations,
                                                                    int index, const std::string& kind,
                                                                    Backend::PelIF* pel)
{
    // The batch is cleared before any function is replaced, and refresh fills it again afterwards.
    window.clearBatch();
    Configurations changed;
    for (ButtonConfiguration* configuration : configurations)
    {
        if (configuration == nullptr || index < 0 ||
            index > static_cast<int>(configuration->getEntries().size()) ||
            getKind(configuration, index) == kind)
            continue;
        std::unique_ptr<Function> function =
            Backend::FunctionManagement::FunctionFactory::createByTypeName(kind, pel);
        if (side == Side::DOWN)
            configuration->setDownFunction(std::move(function), index);
        else
            configuration->setUpFunction(std::move(function), index);
        changed.push_back(configuration);
    }
    // Refreshes over all the given configurations, not only the changed ones.
    refresh(configurations, index);
    return changed;
}

void FunctionEntryEditor::setKeepSending(const Configurations& configurations, int index, bool on)
{
    for (ButtonConfiguration* configuration : configurations)
        if (configuration != nullptr && index >= 0 &&
            index < static_cast<int>(configuration->getEntries().size()))
            configuration->getEntries()[static_cast<size_t>(index)].keepSending = on;
}

int FunctionEntryEditor::getHelpId(const std::string& kind, Backend::PelIF* pel)
{
    const std::unique_ptr<Function> function =
        Backend::FunctionManagement::FunctionFactory::createByTypeName(kind, pel);
    // The function exists only to read its help id and is destroyed on return. A null result gives
    // IDS_HELP_NO_FUNCTION.
    return function != nullptr ? function->getHelpId() : IDS_HELP_NO_FUNCTION;
}

}  // namespace Gui::FunctionSettingsWindow
