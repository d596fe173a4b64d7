/*
 * Runs each of the four setting-less actions by forwarding straight to the matching call on the
 * core held in pel, with no arguments.
 */
#include "functions/panels/ActionFunctions.h"

#include "base/PelIF.h"

namespace Backend::FunctionManagement::Functions
{

void ShowSaveDialog::execute() const
{
    pel->showSaveDialog();
}

void ShowProgramMenu::execute() const
{
    pel->showProgramMenu();
}

void ShowDefaultMidiOutputMenu::execute() const
{
    pel->showDefaultMidiOutputMenu();
}

void ResetPel::execute() const
{
    pel->resetPel();
}

}  // namespace Backend::FunctionManagement::Functions
