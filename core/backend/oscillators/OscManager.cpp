/*
 * Runs the oscillators component on the backend thread. Actions from functions, translations and
 * the screen pick their targets through addressed, change the backend's OscList in place and post
 * each change to the engine, with a report to the GUI window. The screen's own edits patch or
 * replace the list and resend it whole. Speeds are tick counts, stepped either on a 0..127
 * logarithmic position scale or through a table of note lengths, and the static converters move
 * between those forms.
 */
#include "backend/oscillators/OscManager.h"

#include "backend/protocol/MidiEnginePostIF.h"
#include "backend/protocol/OscGuiMessages.h"
#include "base/NoteLengths.h"
#include "base/OnOffToggle.h"
#include "base/PelIF.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectType.h"
#include "base/TimeIntervalType.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>

namespace Backend::Oscillators
{
namespace
{
// Index 1 is the longest.
constexpr int NOTE_LENGTH_TICKS[] = {30720, 15360, 7680, 3840, 2880, 1920, 1440, 1280, 960, 720, 640,
                                     480,   360,   320,  240,  180,  160,  120,  80,   60,  40};
constexpr int NOTE_LENGTH_TICKS_COUNT = sizeof(NOTE_LENGTH_TICKS) / sizeof(NOTE_LENGTH_TICKS[0]);
constexpr int POSITION_COUNT = 127;
// Bounds a position sum before it is narrowed to int.
constexpr int64_t POSITION_LIMIT = 100000;

}  // namespace

const char* const OscManager::PRESET_FOLDER_NAME = "Oscillator Presets";

OscManager::OscManager(PelIF& pelIF)
    : pel(pelIF)
    , presetFolder(this, PRESET_FOLDER_NAME)
    , messageManager(pelIF.getMessageManagerMaster(), *this)
{
}

int OscManager::noteLengthIndexToTicks(int index)
{
    // Table indexes start at 1, so index i reads entry i - 1.
    if (index < 1 || index > NOTE_LENGTH_TICKS_COUNT)
    {
        return 1920;
    }
    return NOTE_LENGTH_TICKS[index - 1];
}

int OscManager::ticksToNoteLengthIndex(int ticks)
{
    // Walks from the shortest length upward and stops at the first that still holds ticks.
    // Example: 2000 fails 40 through 1920 and stops at 2880, index 5; anything above 30720 falls
    // through to 1.
    for (int index = NOTE_LENGTH_TICKS_COUNT; index > 1; --index)
    {
        if (ticks <= NOTE_LENGTH_TICKS[index - 1])
        {
            return index;
        }
    }
    return 1;
}

int OscManager::positionToSpeed(int position)
{
    return scaleExponential(position, Oscillator::MIN_SPEED, Oscillator::MAX_SPEED);
}

int OscManager::speedToPosition(int speed)
{
    // MIN_SPEED lands on position 127 and MAX_SPEED on 0, and floor(x + 0.5) rounds to the nearest
    // position; speeds below 1 are read as 1 so the logarithm stays defined.
    const double low = std::log(static_cast<double>(Oscillator::MIN_SPEED));
    const double high = std::log(static_cast<double>(Oscillator::MAX_SPEED));
    const double ln = std::log(static_cast<double>(std::max(speed, 1)));
    return static_cast<int>(std::floor(POSITION_COUNT - (ln - low) / (high - low) * POSITION_COUNT + 0.5));
}

void OscManager::readXml(const XmlElement& element)
{
    // Without merge the old oscillators are dropped; with it, new ones are numbered after them by
    // addOscillator.
    if (!element.getBoolAttribute("merge", false))
    {
        oscList.clear();
    }
    for (XmlElement child = element.begin(); child != element.end(); child.next())
    {
        if (child.getTagName() == "Oscillator")
        {
            oscList.addOscillator(Oscillator(child, oscList.size()));
        }
    }
    // Unlike the screen's own edits, a read always goes to the GUI as well.
    postOscList(true);
}

void OscManager::writeXml(std::ostream& out, int indent, const std::vector<int>& ids) const
{
    // merge is true exactly when ids are given, so loading a partial preset adds to the list
    // instead of replacing it.
    out << xmlIndent(indent) << xmlTagStart("Oscillators") << xmlBoolAttribute("merge", !ids.empty())
        << xmlTagClose() << std::endl;
    oscList.writeXml(out, indent, ids);
    out << xmlIndent(indent) << xmlEndTag("Oscillators") << std::endl;
}

void OscManager::loadPreset(const std::string& name)
{
    // A missing or broken file gives no root; replacing the list with nothing would lose it. Any root is read
    // as the section. A key, button or rule may have asked while playing: the display says why, never a box.
    const PresetFolder::Refusal refused =
        presetFolder.loadSection(name, std::string(), [this](const XmlElement& root) { readXml(root); });
    if (refused != PresetFolder::Refusal::NONE)
        pel.appendDisplayText(presetFolder.refusalText(name, refused, std::string()));
}

void OscManager::savePreset(const std::string& name, const std::vector<int>& ids)
{
    // The section is the file's root, written at indent 0.
    const auto write = [this, &ids](std::ostream& out) { writeXml(out, 0, ids); };
    presetFolder.savePreset(name, write, pel.getGuiWindowHandle(), OscGuiMessages::MSG_PRESET_SAVED);
}

void OscManager::renamePreset(const std::string& oldName, const std::string& newName)
{
    presetFolder.renamePreset(oldName, newName, pel.getGuiWindowHandle(),
                              OscGuiMessages::MSG_PRESET_NOT_CHANGED);
}

void OscManager::deletePreset(const std::string& name)
{
    presetFolder.deletePreset(name, pel.getGuiWindowHandle(), OscGuiMessages::MSG_PRESET_NOT_CHANGED);
}

std::vector<Oscillator*> OscManager::addressed(const SelectType& which, bool upAndDownAddressAll)
{
    std::vector<Oscillator*> result;
    std::vector<Oscillator>& all = oscList.getOscillators();
    // SELECTED, and a BY_INDEX target that is selected, both mean every selected oscillator.
    bool everySelected = which.getKind() == SelectType::SELECTED;
    const bool every =
        which.getKind() == SelectType::ALL ||
        (upAndDownAddressAll && (which.getKind() == SelectType::UP || which.getKind() == SelectType::DOWN));
    if (which.getKind() == SelectType::BY_INDEX)
    {
        Oscillator* target = oscList.find(which.getIndex());
        if (target == nullptr)
        {
            return result;
        }
        // An oscillator that is part of the selection takes the whole selection with it.
        if (!target->selected)
        {
            result.push_back(target);
            return result;
        }
        everySelected = true;
    }
    // For UP and DOWN without upAndDownAddressAll neither flag is set, so the loop adds nothing.
    for (Oscillator& oscillator : all)
    {
        if (every || (everySelected && oscillator.selected))
        {
            result.push_back(&oscillator);
        }
    }
    return result;
}

void OscManager::dataSelect(const SelectType& which)
{
    std::vector<Oscillator>& all = oscList.getOscillators();
    // The first selected oscillator counts as current; any others keep their selection.
    auto current = std::find_if(all.begin(), all.end(), [](const Oscillator& o) { return o.selected; });
    const int currentId = current != all.end() ? current->id : -1;
    // ALL and SELECTED keep the current target, which only re-posts its selection.
    int target = currentId;
    switch (which.getKind())
    {
    case SelectType::BY_INDEX:
        target = which.getIndex();
        break;
    case SelectType::UP:
        // With nothing selected currentId is -1, so UP starts at 0 and DOWN reaches -2, which find
        // refuses.
        target = currentId + 1;
        break;
    case SelectType::DOWN:
        target = currentId - 1;
        break;
    default:
        break;
    }
    Oscillator* next = oscList.find(target);
    if (next == nullptr)
    {
        // A target outside the list changes nothing, so UP at the last oscillator stays put.
        return;
    }
    // The old one is reported as deselected before the new one as selected; a target equal to the
    // current one is only reported again.
    if (current != all.end() && currentId != target)
    {
        current->selected = false;
        postToGui(OscGuiMessages::MSG_DATA_SELECT_OSC, currentId, 0);
    }
    next->selected = true;
    postToGui(OscGuiMessages::MSG_DATA_SELECT_OSC, target, 1);
}

void OscManager::changeSpeed(const SelectType& which, const RelativeFixedValue& value)
{
    // Up and down address every oscillator here, unlike in changePlaying and setSpeedMode.
    for (Oscillator* oscillator : addressed(which, true))
    {
        if (!value.isRelative())
        {
            applySpeed(*oscillator, value.getValue());
        }
        else if (oscillator->speedMode.getType() == TimeIntervalType::TICKS)
        {
            // Far enough beyond either end to give that end's speed.
            const int64_t position =
                static_cast<int64_t>(speedToPosition(oscillator->speed)) + value.getValue();
            // The sum is made in 64 bits and clamped before the cast, so a large relative value
            // cannot overflow int. Example: position 60 and value 5 give position 65, a faster
            // speed.
            applySpeed(*oscillator, positionToSpeed(static_cast<int>(std::max<int64_t>(
                                        -POSITION_LIMIT, std::min<int64_t>(position, POSITION_LIMIT)))));
        }
        else
        {
            // A speed between two lengths first snaps to the longer one. Example: 2000 ticks is
            // index 5 (2880); any positive value moves to index 6, 1920 ticks, any negative one to
            // index 4, 3840.
            int index = ticksToNoteLengthIndex(oscillator->speed);
            index += value.getValue() > 0 ? 1 : value.getValue() < 0 ? -1 : 0;
            // No step beyond the ends of the table.
            if (index >= 1 && index <= NOTE_LENGTH_TICKS_COUNT)
            {
                applySpeed(*oscillator, noteLengthIndexToTicks(index));
            }
        }
    }
}

void OscManager::setSpeedFromMidiValue(const SelectType& which, int value)
{
    // Values outside 0..127 are clamped to the ends first.
    const int midiValue = std::max(0, std::min(value, 127));
    for (Oscillator* oscillator : addressed(which, true))
    {
        if (oscillator->speedMode.getType() == TimeIntervalType::TICKS)
        {
            applySpeed(*oscillator, positionToSpeed(midiValue));
        }
        else
        {
            // scaleValue gets the ranges 0..127 and 1 to the table count, and its result becomes
            // ticks.
            applySpeed(*oscillator,
                       noteLengthIndexToTicks(scaleValue(0, 127, midiValue, 1, NOTE_LENGTH_TICKS_COUNT)));
        }
    }
}

void OscManager::applySpeed(Oscillator& oscillator, int ticks)
{
    // Engine and GUI are posted even when the limited speed equals the old one.
    oscillator.speed = std::max(Oscillator::MIN_SPEED, std::min(ticks, Oscillator::MAX_SPEED));
    pel.getMidiEngineMessageManager().postSetOscSpeed(oscillator.id, oscillator.speed);
    postToGui(OscGuiMessages::MSG_SET_OSC_SPEED, oscillator.id, oscillator.speed);
}

void OscManager::changePlaying(const SelectType& which, const OnOffToggle& value)
{
    for (Oscillator* oscillator : addressed(which, false))
    {
        // ON and OFF set the state, any other mode toggles it; an unchanged state posts nothing.
        const bool on = value.getMode() == OnOffToggle::ON    ? true
                        : value.getMode() == OnOffToggle::OFF ? false
                                                              : !oscillator->playing;
        if (on == oscillator->playing)
        {
            continue;
        }
        oscillator->playing = on;
        pel.getMidiEngineMessageManager().postSetOscPlaying(oscillator->id, on);
        postToGui(OscGuiMessages::MSG_SET_OSC_PLAYING, oscillator->id, on ? 1 : 0);
    }
}

void OscManager::setSpeedMode(const SelectType& which, const TimeIntervalType& mode)
{
    for (Oscillator* oscillator : addressed(which, false))
    {
        // The mode changes without converting the speed and without telling the engine.
        oscillator->speedMode = mode;
        postToGui(OscGuiMessages::MSG_SET_OSC_SPEED_MODE, oscillator->id, mode.getType());
    }
}

void OscManager::handleUpdateOscillators(const std::vector<Oscillator>& updates, bool echo)
{
    // Updates may lengthen the list but never shorten it; the engine gets the result whatever echo
    // says.
    oscList.updateOscillators(updates);
    postOscList(echo);
}

void OscManager::handleSetOscillators(const OscList& list, bool echo)
{
    oscList = list;
    // Ids are places: the engine and the screen address oscillators by both.
    std::vector<Oscillator>& oscillators = oscList.getOscillators();
    for (size_t place = 0; place < oscillators.size(); ++place)
    {
        oscillators[place].id = static_cast<int>(place);
    }
    postOscList(echo);
}

void OscManager::handleSetSelectedOscillators(const std::vector<int>& ids)
{
    // The selection is kept here only, for addressed and dataSelect; neither engine nor GUI is
    // told.
    oscList.setSelected(ids);
}

void OscManager::postOscList(bool toGui)
{
    // The engine always gets the full list; toGui only adds the GUI copy.
    pel.getMidiEngineMessageManager().postSetOscList(oscList);
    if (toGui)
    {
        OscGuiMessages::postOscList(pel.getGuiWindowHandle(), oscList);
    }
}

void OscManager::postToGui(UINT message, int id, int value)
{
    OscGuiMessages::postOscValue(pel.getGuiWindowHandle(), message, id, value);
}

}  // namespace Backend::Oscillators
