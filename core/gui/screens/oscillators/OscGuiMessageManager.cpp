/*
 * Turns the oscillator block's window messages into calls on the oscillator panel. wParam carries
 * the oscillator index, and lParam carries either a plain number or a payload handed over with the
 * message. A payload is taken with takeWindowPayload before it is used.
 */
#include "gui/screens/oscillators/OscGuiMessageManager.h"

#include "backend/protocol/OscGuiMessages.h"
#include "base/PresetChangeFailure.h"
#include "base/WindowPost.h"
#include "gui/screens/oscillators/OscPanel.h"

namespace Gui::Oscillators
{
namespace Messages = Backend::Oscillators::OscGuiMessages;

OscGuiMessageManager::OscGuiMessageManager(GuiMessageManagerMaster& owner, OscPanel& oscPanel)
    : GuiMessageManager(owner)
    , panel(&oscPanel)
{
}

void OscGuiMessageManager::handleMessage(UINT id, WPARAM wParam, LPARAM lParam)
{
    // Read once for every message, though the list and not-changed messages do not use it.
    const int index = static_cast<int>(wParam);
    switch (id)
    {
    case Messages::MSG_SET_OSC_LIST:
        // The panel is updated only when the take yields a list.
        if (auto list = WindowsLib::takeWindowPayload<Backend::Oscillators::OscList>(lParam))
            panel->setOscList(*list);
        break;
    case Messages::MSG_SET_OSC_PLAYING:
        // Any nonzero lParam counts as playing.
        panel->setOscPlaying(index, lParam != 0);
        break;
    case Messages::MSG_SET_OSC_SPEED:
        panel->setOscSpeed(index, static_cast<int>(lParam));
        break;
    case Messages::MSG_SET_OSC_SPEED_MODE:
        // The mode travels as a bare int in lParam and goes on to the panel unchanged.
        panel->setOscSpeedMode(index, static_cast<int>(lParam));
        break;
    case Messages::MSG_DATA_SELECT_OSC:
        dataSelectOsc(index, lParam != 0);
        break;
    case Messages::MSG_SET_OSC_VALUE:
        panel->setOscValue(index, static_cast<int>(lParam));
        break;
    case Messages::MSG_PRESET_SAVED:
        // wParam is passed through as an int, so wParam 3 reaches presetSaved as 3.
        if (auto preset = WindowsLib::takeWindowPayload<PresetInfo>(lParam))
            panel->presetSaved(static_cast<int>(wParam), *preset);
        break;
    case Messages::MSG_PRESET_NOT_CHANGED:
        if (const auto failure = WindowsLib::takeWindowPayload<PresetChangeFailure>(lParam))
            panel->presetNotChanged(*failure);
        break;
    default:
        break;
    }
}

void OscGuiMessageManager::dataSelectOsc(int index, bool selected)
{
    panel->dataSelectOsc(index, selected);
}

void OscGuiMessageManager::postOscList(HWND gui, const Backend::Oscillators::OscList& list)
{
    Messages::postOscList(gui, list);
}
}  // namespace Gui::Oscillators
