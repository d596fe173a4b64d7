/*
 * Shows the sheet's working copy of the MIDI input or output ports as a check-box list and turns
 * the ticks back into enable requests; one class serves both pages, switched by inputs. Leaving
 * the page stores its ticks in the shared copy, so the other page's loopback check sees them. OK
 * keeps the ticks, and post sends one enable or disable per row, by index.
 */
#include "gui/root/setup/MidiPortDialog.h"

#include "base/PelPostIF.h"
#include "base/PelUtils.h"
#include "gui/root/setup/SetupPages.h"
#include "resources/DialogsResources.h"

namespace Gui
{
namespace
{
const int COLUMN_WIDTH = 220;

template <class Port> struct PortView
{
    // Names in port order, so index i here matches row i of the list.
    static std::vector<std::string> names(const std::vector<Port>& ports)
    {
        std::vector<std::string> result;
        for (const Port& port : ports)
            result.push_back(port.name);
        return result;
    }
};

// True when a port of the other direction has exactly this name and is enabled in the working
// copy.
template <class Port> bool enabledPortNamed(const std::vector<Port>& ports, const std::string& name)
{
    for (const Port& port : ports)
        if (port.name == name && port.enabled)
            return true;
    return false;
}

// Row i is port i, which post relies on when it sends indices; unfound ports stay in the list,
// marked, so no index shifts.
template <class Port> void fill(HWND list, const std::vector<Port>& ports)
{
    for (size_t i = 0; i < ports.size(); ++i)
    {
        std::string text = ports[i].name;
        if (!ports[i].exists)
            text += " (Not Found)";
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        // The list view copies the text during the insert, so the local string may go right after.
        item.pszText = &text[0];
        const int index =
            static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
        ListView_SetCheckState(list, index, ports[i].enabled ? TRUE : FALSE);
    }
}

template <class Port> void storeTicks(std::vector<Port>& ports, const std::vector<bool>& ticked)
{
    for (size_t i = 0; i < ports.size() && i < ticked.size(); ++i)
        ports[i].enabled = ticked[i];
}
}  // namespace

bool MidiPortDialog::isLoopbackName(const std::string& name)
{
    // A case-sensitive substring match: "MIDI Yoke 3" matches, "midi yoke 3" does not.
    return name.find("MIDI Yoke") != std::string::npos || name.find("Internal MIDI") != std::string::npos;
}

HWND MidiPortDialog::list(HWND hwnd) const
{
    return GetDlgItem(hwnd, inputs ? IDC_SETUP_INPUT_LIST : IDC_SETUP_OUTPUT_LIST);
}

void MidiPortDialog::initialize(HWND hwnd)
{
    const HWND view = list(hwnd);
    // Check boxes must exist before fill sets each row's check state.
    ListView_SetExtendedListViewStyleEx(view, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = COLUMN_WIDTH;
    SendMessageA(view, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    if (inputs)
        fill(view, pages.getInputPorts());
    else
        fill(view, pages.getOutputPorts());
}

std::vector<bool> MidiPortDialog::tickedItems(HWND hwnd) const
{
    const HWND view = list(hwnd);
    const int count = ListView_GetItemCount(view);
    std::vector<bool> ticked;
    for (int i = 0; i < count; ++i)
        ticked.push_back(ListView_GetCheckState(view, i) != 0);
    return ticked;
}

bool MidiPortDialog::loopbackConflict(const std::vector<bool>& ticked) const
{
    const std::vector<std::string> names =
        inputs ? PortView<Backend::MidiEngine::MidiInputPort>::names(pages.getInputPorts())
               : PortView<Backend::MidiEngine::MidiOutputPort>::names(pages.getOutputPorts());
    for (size_t i = 0; i < names.size() && i < ticked.size(); ++i)
    {
        // E.g. ticking input "MIDI Yoke 1" while output "MIDI Yoke 1" is enabled is a conflict; an
        // unticked row never is.
        if (!ticked[i] || !isLoopbackName(names[i]))
            continue;
        if (inputs ? enabledPortNamed(pages.getOutputPorts(), names[i])
                   : enabledPortNamed(pages.getInputPorts(), names[i]))
            return true;
    }
    return false;
}

bool MidiPortDialog::canLeave(HWND hwnd)
{
    const std::vector<bool> ticked = tickedItems(hwnd);
    if (loopbackConflict(ticked))
    {
        Backend::PelUtils::showMessageBox(
            hwnd, "Invalid MIDI loopback port settings. Cannot enable input and output simultaneously.",
            "Invalid entry", MB_OK);
        return false;
    }
    // Stored only once the page may be left, so a refused tick never reaches the shared copy.
    if (inputs)
        storeTicks(pages.getInputPorts(), ticked);
    else
        storeTicks(pages.getOutputPorts(), ticked);
    return true;
}

bool MidiPortDialog::accept(HWND hwnd)
{
    accepted = tickedItems(hwnd);
    return true;
}

void MidiPortDialog::post()
{
    for (size_t i = 0; i < accepted.size(); ++i)
    {
        if (inputs)
            posts.postEnableMidiInput(static_cast<int>(i), accepted[i]);
        else
            posts.postEnableMidiOutput(static_cast<int>(i), accepted[i]);
    }
}
}  // namespace Gui
