#pragma once

#include "gui/toolkit/Button.h"

#include <vector>

namespace Gui
{
// A toggle Button in a group: checking one unchecks the others. The owner adds every member to every other
// member's group.
class RadioButton : public Button
{
  public:
    RadioButton(Listener* buttonListener, Gui::PelGuiIF* pelGui);

    void addToGroup(RadioButton* member);
    void setChecked(bool state);
    void buttonDown() override;

  private:
    void uncheckGroup();

    std::vector<RadioButton*> group;
};
}  // namespace Gui
