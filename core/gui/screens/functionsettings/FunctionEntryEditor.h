#pragma once

#include "inputs/buttons/ButtonConfiguration.h"

#include <string>
#include <vector>

namespace Backend
{
class PelIF;
}

namespace Gui::FunctionSettingsWindow
{
class FunctionSettingsWindow;

// What a key's or a joystick button's function panel does to one side (down or up) of one entry of the
// selected configurations, shared by both screens. A null configuration stands for an element that has none
// yet (no entries). The settings window's dialogs point into the functions shown, so every operation that
// replaces functions starts a new batch first, and the owner clears it before it replaces configurations
// itself.
class FunctionEntryEditor
{
  public:
    enum class Side
    {
        DOWN,
        UP,
    };
    using Configurations = std::vector<Backend::ButtonConfiguration*>;

    FunctionEntryEditor(FunctionSettingsWindow& settingsWindow, Side editedSide);

    Side getSide() const { return side; }
    // This side's function of the entry; null when the configuration, the entry or the function is missing.
    Backend::FunctionManagement::Function* getFunction(const Backend::ButtonConfiguration* configuration,
                                                       int index) const;
    // Its type name, "NoFunction" when there is none.
    std::string getKind(const Backend::ButtonConfiguration* configuration, int index) const;
    static bool getKeepSending(const Backend::ButtonConfiguration* configuration, int index);

    // Some configuration's kind (or keep-sending flag) differs from the one before it.
    bool kindsDiffer(const Configurations& configurations, int index) const;
    static bool keepSendingDiffers(const Configurations& configurations, int index);

    // A new batch of this side's functions of the entry, shown unless the kinds differ (then no dialog).
    void refresh(const Configurations& configurations, int index);
    // Ends the batch without showing anything: the functions are about to go.
    void clearBatch();
    // Gives every configuration whose kind differs a new function of kind with default settings; an index
    // equal to a configuration's entry count appends an entry, one past it leaves that configuration out.
    // The window shows the new batch at once, so that an edit before the backend's echo reaches the new
    // functions. Answers the configurations changed.
    Configurations changeKind(const Configurations& configurations, int index, const std::string& kind,
                              Backend::PelIF* pel);
    // The keep-sending flag of every configuration that has the entry.
    static void setKeepSending(const Configurations& configurations, int index, bool on);
    // The hover help of a kind: its own help, or "No function." for none.
    static int getHelpId(const std::string& kind, Backend::PelIF* pel);

  private:
    FunctionSettingsWindow& window;
    Side side;
};

}  // namespace Gui::FunctionSettingsWindow
