/*
 * Implements execute for the four control kinds. Three of them forward their settings to the core,
 * while SetWidgetFocus posts a focus message to whatever GUI window the core reports.
 */
#include "functions/selection/SelectControlFunctions.h"

#include "base/PelIF.h"
#include "functions/selection/ControlFocusPost.h"

namespace Backend::FunctionManagement::Functions
{

void SelectControl::execute() const
{
    pel->selectControl(type);
}

void SetWidgetFocus::execute() const
{
    // The one kind that posts to the GUI itself.
    ControlFocusPost::postSelectControl(pel->getGuiWindowHandle(), type);
}

void ChangeControl::execute() const
{
    // ChangeControl is the only one of the four with a value, so it is the only one to pass both
    // settings.
    pel->changeControl(type, value);
}

void SendControlData::execute() const
{
    pel->sendControlData(type);
}

}  // namespace Backend::FunctionManagement::Functions
