#pragma once

#include "functions/model/Function.h"

#include <map>
#include <memory>
#include <vector>

namespace Backend
{
class ButtonConfiguration;

// The up functions that the press of each held key or button found, run once at its release: a release ends
// what its press started, whatever configuration a preset, a program or an edit has put in force meanwhile.
// Buttons are numbered by their owner (a key's code, a joystick's button).
class HeldButtons
{
  public:
    HeldButtons() = default;
    HeldButtons(const HeldButtons&) = delete;
    HeldButtons& operator=(const HeldButtons&) = delete;

    // A press: keeps copies of the configuration's up functions; none (no configuration) is kept too, so
    // that the release runs nothing.
    void remember(int button, const ButtonConfiguration* configuration);
    // Runs the up functions kept for the button, once, in entry order; false when the button is not held.
    bool release(int button);
    bool isHeld(int button) const { return held.count(button) != 0; }

  private:
    using UpFunctions = std::vector<std::unique_ptr<FunctionManagement::Function>>;

    std::map<int, UpFunctions> held;
};
}  // namespace Backend
