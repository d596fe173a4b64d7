/*
 * Radio behaviour on top of a toggle Button: checking it, by setChecked or by a press, first
 * unchecks every member in this button's own group list.
 */
#include "gui/toolkit/RadioButton.h"

namespace Gui
{
RadioButton::RadioButton(Listener* buttonListener, Gui::PelGuiIF* pelGui)
    : Button(buttonListener, pelGui, true, false)
{
}

void RadioButton::addToGroup(RadioButton* member)
{
    // Null and self are skipped, so uncheckGroup never unchecks this button itself.
    if (member != nullptr && member != this)
        group.push_back(member);
}

void RadioButton::uncheckGroup()
{
    for (RadioButton* member : group)
        member->setCheckedState(false);
}

void RadioButton::setChecked(bool state)
{
    if (state)
        uncheckGroup();
    setCheckedState(state);
}

void RadioButton::buttonDown()
{
    uncheckGroup();
    setCheckedState(true);
    if (listener != nullptr)
        listener->buttonChanged(id, true);
}
}  // namespace Gui
