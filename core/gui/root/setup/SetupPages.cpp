/*
 * Owns the five setup pages and the port-list copies the port pages edit. showSetup resets the
 * pages, copies the port lists, runs the property sheet modally and, once it returns, has every
 * page post what it accepted.
 */
#include "gui/root/setup/SetupPages.h"

#include "base/PelGuiIF.h"
#include "resources/DialogsResources.h"

namespace Gui
{
// The port pages get this object to reach the shared port copies.
SetupPages::SetupPages(Backend::PelPostIF& backend, PelGuiIF& pelGui, bool showAlwaysOnTop,
                       bool showMetallicBorder, bool showPortPages)
    : gui(pelGui)
    , general(pelGui.getRegistrySettings(), backend, showAlwaysOnTop, showMetallicBorder)
    , retrospectiveRecord(pelGui.getRegistrySettings(), backend)
    , display(pelGui.getRegistrySettings(), backend)
    , midiInputs(backend, *this)
    , midiOutputs(backend, *this)
    , portPages(showPortPages)
{
}

std::vector<SetupPage*> SetupPages::allPages()
{
    return {&general, &retrospectiveRecord, &display, &midiInputs, &midiOutputs};
}

INT_PTR SetupPages::showSetup(HWND parent)
{
    for (SetupPage* page : allPages())
    {
        page->discardAccepted();
        // Any one page refusing clears every page, so a partly accepted OK posts nothing.
        page->setRefusalHandler([this] {
            for (SetupPage* each : allPages())
                each->discardAccepted();
        });
    }
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    // The port pages' list views need the list-view classes registered.
    InitCommonControlsEx(&controls);
    // Copies taken now, so a cancelled sheet leaves nothing behind for the next opening.
    inputPorts = gui.getMidiInputPorts();
    outputPorts = gui.getMidiOutputPorts();

    std::vector<PROPSHEETPAGEA> pages = {
        general.makePage<GeneralDialog::WINDOW_PROPERTY>(IDD_SETUP_GENERAL),
        retrospectiveRecord.makePage<RetrospectiveRecordDialog::WINDOW_PROPERTY>(IDD_SETUP_RETRO_RECORD),
        display.makePage<DisplayDialog::WINDOW_PROPERTY>(IDD_SETUP_DISPLAY)};
    if (portPages)
    {
        pages.push_back(midiInputs.makePage<MidiInputDialog::WINDOW_PROPERTY>(IDD_SETUP_MIDI_INPUTS));
        pages.push_back(midiOutputs.makePage<MidiOutputDialog::WINDOW_PROPERTY>(IDD_SETUP_MIDI_OUTPUTS));
    }
    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof header;
    // PSH_NOAPPLYNOW removes the Apply button, leaving OK as the only way to accept.
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_NOAPPLYNOW | PSH_HASHELP | PSH_NOCONTEXTHELP;
    header.hwndParent = parent;
    header.pszCaption = "Pelkora Setup";
    header.nPages = static_cast<UINT>(pages.size());
    header.nStartPage = 0;
    header.ppsp = pages.data();
    const INT_PTR result = PropertySheetA(&header);
    // In page order, as the pages used to post on OK.
    for (SetupPage* page : allPages())
        page->postAccepted();
    return result;
}
}  // namespace Gui
