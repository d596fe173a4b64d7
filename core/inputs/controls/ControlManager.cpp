/*
 * Owns the control map, and every change to it passes through here: edits from the screen, XML
 * sections, presets, selection moves and fixed or relative changes. A changed value of a single
 * control goes through setControlValue. That method sends bank select MSB, bank select LSB and
 * program change controls on the same routing in that order, whichever of them moved. It then
 * drags the other data-selected controls by the same distance, holding them at the nearest end of
 * any member's range and keeping the moved control's value at that point in groupRemainder. Played
 * MIDI comes back through updateFromMidi, which sets matching controls without sending again.
 */
#include "inputs/controls/ControlManager.h"

#include "base/PelIF.h"
#include "base/PelMidiMessage.h"
#include "base/RelativeFixedValue.h"
#include "base/SelectControlType.h"
#include "base/XmlElement.h"
#include "base/XmlWriter.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <ostream>

namespace Backend::Controls
{
using MidiEngine::PelMidiMessage;

namespace
{
// The grid is 16 by 16 cells, numbered 0..15 in each direction.
constexpr int LAST_CELL = 15;
const char* const CONTROLS_SECTION = "Controls";

bool isBankMsb(const MidiMessage& event)
{
    // Controllers 0 and 32 are the MIDI bank select MSB and LSB.
    return event.isControllerChange() && event.getD1() == 0;
}

bool isBankLsb(const MidiMessage& event)
{
    return event.isControllerChange() && event.getD1() == 32;
}

bool isProgram(const MidiMessage& event)
{
    return event.isProgramChange();
}

bool onCell(const Cell& cell)
{
    return cell.x >= 0 && cell.x <= LAST_CELL && cell.y >= 0 && cell.y <= LAST_CELL;
}

// The value a played message carries for a control that sends it.
int valueOf(const PelMidiMessage& message)
{
    // This is the inverse of ControlFunction::send. Pitch bend rejoins its two 7-bit bytes, so d1
    // 0 and d2 64 give 8192. Controller change carries the value in d2, and any other type in d1.
    const int d1 = static_cast<unsigned char>(message.getD1()) & 0x7F;
    const int d2 = static_cast<unsigned char>(message.getD2()) & 0x7F;
    switch (message.getMessageType())
    {
    case MidiMessage::CONTROLLER_CHANGE:
        return d2;
    case MidiMessage::PITCH_BEND:
        return d1 + 128 * d2;
    default:
        return d1;
    }
}

bool sendsMessage(const ControlFunction& function, const PelMidiMessage& message)
{
    if (function.midiEvent.getMessageType() != message.getMessageType())
    {
        return false;
    }
    if (message.isControllerChange() && function.midiEvent.getD1() != message.getD1())
    {
        return false;
    }
    // A message on the default channel matches only a function whose channel is -1. Output and
    // zone must match exactly as well.
    const char channel = message.isDefaultChannel() ? -1 : message.getChannel();
    return function.output == message.getOutput() && function.channel == channel &&
           function.zone == message.getZone();
}
}  // namespace

const char* const ControlManager::PRESET_FOLDER_NAME = "Control Presets";

ControlManager::ControlManager(PelIF& pelIF)
    : pel(pelIF)
    , presets(this, PRESET_FOLDER_NAME)
    , messageManager(pelIF.getMessageManagerMaster(), *this)
{
}

void ControlManager::loadPreset(const std::string& name)
{
    // Only a controls section replaces the controls: clearing them for another root would lose them.
    const PresetFolder::Refusal refused =
        presets.loadSection(name, CONTROLS_SECTION, [this](const XmlElement& root) { readXml(root); });
    // Said where it never stops play: a key or a rule may have asked while playing.
    if (refused != PresetFolder::Refusal::NONE)
    {
        pel.appendDisplayText(presets.refusalText(name, refused, CONTROLS_SECTION));
    }
}

void ControlManager::readXml(const XmlElement& section)
{
    // Without merge, every control goes first; with merge, the section's controls are set on top
    // of the existing ones.
    if (!section.getBoolAttribute("merge", false))
    {
        map.getControls().clear();
    }
    for (XmlElement child = section.begin(); child != section.end(); child.next())
    {
        if (child.getTagName() != "Control")
        {
            continue;
        }
        Control control(child);
        // A cell off the grid could never be shown or addressed.
        if (onCell(control.cell))
        {
            map.setControl(control);
        }
    }
    // Only autoSend controls send after a load; then the screen gets the whole map, not just the
    // section's controls.
    sendControls(true);
    ControlGuiMessages::postControlMap(pel.getGuiWindowHandle(), map);
}

void ControlManager::writeXml(std::ostream& out, int indent, const std::vector<Cell>& selection) const
{
    const std::string tabs = xmlIndent(indent);
    // A preset saved from a selection is marked merge, so loading it later adds those controls
    // instead of replacing all of them.
    out << tabs << xmlTagStart("Controls") << xmlBoolAttribute("merge", !selection.empty()) << xmlTagClose()
        << std::endl;
    map.writeXml(out, indent, selection);
    out << tabs << xmlEndTag("Controls") << std::endl;
}

void ControlManager::savePreset(const std::string& name, const std::vector<Cell>& selection)
{
    const auto write = [this, &selection](std::ostream& out) { writeXml(out, 0, selection); };
    presets.savePreset(name, write, pel.getGuiWindowHandle(), ControlGuiMessages::MSG_PRESET_SAVED);
}

void ControlManager::renamePreset(const std::string& oldName, const std::string& newName)
{
    presets.renamePreset(oldName, newName, pel.getGuiWindowHandle(),
                         ControlGuiMessages::MSG_PRESET_NOT_CHANGED);
}

void ControlManager::deletePreset(const std::string& name)
{
    presets.deletePreset(name, pel.getGuiWindowHandle(), ControlGuiMessages::MSG_PRESET_NOT_CHANGED);
}

void ControlManager::clear()
{
    map.getControls().clear();
    ControlGuiMessages::postControlMap(pel.getGuiWindowHandle(), map);
}

void ControlManager::setControls(const std::vector<Control>& controls, bool applyInGui, bool refreshSettings)
{
    for (const Control& control : controls)
    {
        if (control.type.getType() == ControlType::NONE)
        {
            map.getControls().erase(control.cell);
        }
        else
        {
            map.setControl(control);
        }
    }
    // The whole list, removals included, goes back to the screen as it came in.
    ControlGuiMessages::postUpdateControls(pel.getGuiWindowHandle(), controls, applyInGui, refreshSettings);
}

void ControlManager::setControlValue(Control& control, int value, bool notifyGui, bool send)
{
    // Both this delta and the value passed on below use the requested value before clamping.
    const int delta = value - control.value;
    const ControlFunction* first = control.firstFunction();
    const MidiMessage event = first != nullptr ? first->midiEvent : MidiMessage();
    // Copied: sending the partners must not depend on the control staying where it is.
    const ControlFunction routing = first != nullptr ? *first : ControlFunction();

    // Partners on the same zone, output and channel are sent around the control's own send so that
    // the device sees bank MSB, bank LSB, then program change. Moving a program control sends MSB
    // and LSB first; moving an MSB control sends LSB and program after; moving an LSB control
    // sends MSB before and program after.
    if (send && isBankLsb(event))
    {
        sendBankMsbControls(routing.zone, routing.output, routing.channel);
    }
    else if (send && isProgram(event))
    {
        sendBankMsbControls(routing.zone, routing.output, routing.channel);
        sendBankLsbControls(routing.zone, routing.output, routing.channel);
    }
    // Clamps the value and, when send is set, sends all of the control's functions; only the first
    // function decided the partners above.
    control.setValue(pel, value, send);
    if (notifyGui)
    {
        // Posts the clamped value, so the screen shows the value that was kept.
        ControlGuiMessages::postControlValue(pel.getGuiWindowHandle(), control.cell, control.value);
    }
    if (send && isBankMsb(event))
    {
        sendBankLsbControls(routing.zone, routing.output, routing.channel);
        sendProgramControls(routing.zone, routing.output, routing.channel);
    }
    else if (send && isBankLsb(event))
    {
        sendProgramControls(routing.zone, routing.output, routing.channel);
    }
    // Runs even when send is false, so a followed MIDI value still drags the rest of the group,
    // and those members do send.
    if (control.dataSelected)
    {
        moveDataSelectedControls(control, delta, value);
    }
}

void ControlManager::moveDataSelectedControls(const Control& changed, int delta, int value)
{
    if (delta == 0)
    {
        return;
    }
    // The group is held at its lower end, and the remainder's magnitude is the moved control's
    // value at which the group stopped. The group stays put while that control goes down or stays
    // at or below that value. Once the control rises past it, the group follows only by the
    // excess: held at 45, a move to 48 lifts the group by 3.
    if (groupRemainder < 0)
    {
        if (delta < 0 || value <= -groupRemainder)
        {
            return;
        }
        delta = value + groupRemainder;
        groupRemainder = 0;
    }
    else if (groupRemainder > 0)
    {
        // This mirrors the lower case at the upper end: the group rejoins only when the moved
        // control drops below the stored value, and moves by the difference.
        if (delta > 0 || value >= groupRemainder)
        {
            return;
        }
        delta = value - groupRemainder;
        groupRemainder = 0;
    }

    // How far the group can move before a member reaches an end of its own range: a pitch-bend member
    // (0..16383) stops the group at its own ends, not at those of a 7-bit one.
    std::vector<Control*> others;
    // Both start unlimited and shrink to the smallest room of any other selected member. Min and
    // max are taken in either order, and a value already outside its range counts as no room.
    int roomDown = std::numeric_limits<int>::max();
    int roomUp = std::numeric_limits<int>::max();
    for (Control* control : map.inReadingOrder())
    {
        if (control->dataSelected && control->cell != changed.cell)
        {
            others.push_back(control);
            const int lowest = std::min(control->min, control->max);
            const int highest = std::max(control->min, control->max);
            roomDown = std::min(roomDown, std::max(control->value - lowest, 0));
            roomUp = std::min(roomUp, std::max(highest - control->value, 0));
        }
    }
    if (others.empty())
    {
        return;
    }
    // Too far down: the group moves only to its floor, and the moved control's value at that floor
    // (previous value minus roomDown) is kept as a negative remainder. From 50 to 30 with roomDown
    // 5, the group moves -5 and the remainder becomes -45.
    if (delta < 0 && delta < -roomDown)
    {
        groupRemainder = roomDown - value + delta;
        delta = -roomDown;
    }
    else if (delta > 0 && delta > roomUp)
    {
        // Too far up: previous value plus roomUp is kept as a positive remainder. From 100 to 120
        // with roomUp 10, the remainder is 110 and the group moves +10.
        groupRemainder = value + roomUp - delta;
        delta = roomUp;
    }
    // Zero when a member already sits at the end the move heads for.
    if (delta == 0)
    {
        return;
    }
    for (Control* control : others)
    {
        // Each member sends its own value directly, without the bank and program ordering of
        // setControlValue and without moving the group again.
        control->setValue(pel, control->value + delta, true);
        ControlGuiMessages::postControlValue(pel.getGuiWindowHandle(), control->cell, control->value);
    }
}

void ControlManager::sendControls(bool autoSendOnly)
{
    // No partner ordering here: each control sends in reading order.
    for (const Control* control : static_cast<const ControlMap&>(map).inReadingOrder())
    {
        if (!autoSendOnly || control->autoSend)
        {
            control->sendValue(pel);
        }
    }
}

void ControlManager::updateFromMidi(const PelMidiMessage& message)
{
    const Cell from = message.getFromControl();
    const Control* producer = map.find(from);
    // Skips the control that played the message, and, when it was data-selected, the rest of its
    // group too, whose values moveDataSelectedControls sets. A cell with no control skips nothing
    // further.
    const bool groupMoved = producer != nullptr && producer->dataSelected;
    for (Control* control : map.inReadingOrder())
    {
        if (control->cell == from || (groupMoved && control->dataSelected))
        {
            continue;
        }
        const ControlFunction* first = control->firstFunction();
        // Only the first function is compared. A match sets the value and tells the screen but
        // sends nothing, so following played MIDI does not send again.
        if (first != nullptr && sendsMessage(*first, message))
        {
            setControlValue(*control, valueOf(message), true, false);
        }
    }
}

void ControlManager::setDataSelection(const std::vector<Cell>& selection)
{
    // All flags are cleared first; cells in the selection that hold no control are ignored.
    for (auto& entry : map.getControls())
    {
        entry.second.dataSelected = false;
    }
    for (const Cell& cell : selection)
    {
        if (Control* control = map.find(cell))
        {
            control->dataSelected = true;
        }
    }
    // A remainder measured for the old group would hold the new group at the wrong place.
    groupRemainder = 0;
}

Control* ControlManager::firstDataSelected()
{
    for (Control* control : map.inReadingOrder())
    {
        if (control->dataSelected)
        {
            return control;
        }
    }
    return nullptr;
}

Control* ControlManager::addressed(const SelectControlType& which)
{
    // Any kind other than one cell, directions included, addresses the first data-selected
    // control.
    return which.getKind() == SelectControlType::ONE_CELL ? map.find(which.getCell()) : firstDataSelected();
}

void ControlManager::selectControl(const SelectControlType& which)
{
    // The selection moves from the first data-selected control only; any others stay selected.
    Control* start = firstDataSelected();
    Control* target = nullptr;
    const int kind = which.getKind();
    // A one-cell target may be null; then the start is deselected and nothing takes its place.
    if (kind == SelectControlType::ONE_CELL)
    {
        target = map.find(which.getCell());
    }
    else if (kind == SelectControlType::SELECTED || kind == SelectControlType::ALL)
    {
        // These do not move: the selection stays where it is.
        return;
    }
    else
    {
        // Up and down change the row, left and right the column, wrapping into the next row.
        Cell position =
            start != nullptr ? start->cell : (kind == SelectControlType::DOWN ? Cell(0, -1) : Cell(-1, 0));
        // With nothing selected, down starts above (0,0) and any other direction starts left of
        // it. So down and right find the first control in their order, while up and left step off
        // the grid at once and select nothing. Right from (15,3) wraps to (0,4), and left from
        // (0,3) to (15,2). Up and down keep the column.
        for (;;)
        {
            switch (kind)
            {
            case SelectControlType::UP:
                --position.y;
                break;
            case SelectControlType::DOWN:
                ++position.y;
                break;
            case SelectControlType::LEFT:
                --position.x;
                break;
            default:
                ++position.x;
                break;
            }
            if (position.x < 0)
            {
                position = Cell(LAST_CELL, position.y - 1);
            }
            else if (position.x > LAST_CELL)
            {
                position = Cell(0, position.y + 1);
            }
            if (position.y < 0 || position.y > LAST_CELL)
            {
                // Leaving the top or bottom row ends the search with no change.
                return;
            }
            target = map.find(position);
            if (target != nullptr)
            {
                break;
            }
        }
    }
    // The same control, or nothing both before and after, posts no message.
    if (target == start)
    {
        return;
    }
    if (start != nullptr)
    {
        start->dataSelected = false;
        ControlGuiMessages::postDataSelectControl(pel.getGuiWindowHandle(), start->cell, false);
    }
    if (target != nullptr)
    {
        target->dataSelected = true;
        ControlGuiMessages::postDataSelectControl(pel.getGuiWindowHandle(), target->cell, true);
    }
}

void ControlManager::changeControl(const SelectControlType& which, const RelativeFixedValue& number)
{
    Control* control = addressed(which);
    if (control == nullptr)
    {
        return;
    }
    // The sum is done in long long so a relative step near the int limits cannot overflow. The
    // result is cut to int, and setValue clamps it to the range: relative -5 on a value of 3 asks
    // for -2, which becomes 0 in a 0..127 range.
    const long long wanted =
        static_cast<long long>(number.getValue()) + (number.isRelative() ? control->value : 0);
    setControlValue(*control, static_cast<int>(std::clamp<long long>(wanted, INT_MIN, INT_MAX)), true, true);
}

void ControlManager::sendControlData(const SelectControlType& which)
{
    // All sends every control regardless of autoSend. Other kinds send the addressed control's
    // current value unchanged, without bank and program ordering.
    if (which.getKind() == SelectControlType::ALL)
    {
        sendControls(false);
        return;
    }
    if (const Control* control = addressed(which))
    {
        control->sendValue(pel);
    }
}

void ControlManager::sendPartners(bool (*matches)(const MidiMessage&), char zone, char output, char channel)
{
    for (const Control* control : static_cast<const ControlMap&>(map).inReadingOrder())
    {
        const ControlFunction* first = control->firstFunction();
        // Unlike sendValue, this does not consult the control's kind.
        if (first != nullptr && matches(first->midiEvent) && first->zone == zone && first->output == output &&
            first->channel == channel)
        {
            first->send(pel, control->value, control->cell);
        }
    }
}

void ControlManager::sendProgramControls(char zone, char output, char channel)
{
    sendPartners(isProgram, zone, output, channel);
}

void ControlManager::sendBankMsbControls(char zone, char output, char channel)
{
    sendPartners(isBankMsb, zone, output, channel);
}

void ControlManager::sendBankLsbControls(char zone, char output, char channel)
{
    sendPartners(isBankLsb, zone, output, channel);
}
}  // namespace Backend::Controls
