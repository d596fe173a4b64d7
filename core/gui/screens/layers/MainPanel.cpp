/*
 * Shows the upper part of the layers screen and turns its clicks and edits into calls on the
 * owning LayerPanel or posts to the core. createWnd builds the child controls, fills the tempo
 * field and lays out the strips once. After that, the backend's changes come back through
 * refreshTempo, rebuildStrips and refreshStripTexts. dialogProc maps the strips' widget messages
 * to selection, mute and solo. The tempo field and tempo source go straight to the core's posts.
 * Every layer edit here changes LayerPanel's copy of the layers in place and then hands the
 * changed copies to postUpdateLayers.
 */
#include "gui/screens/layers/MainPanel.h"

#include "backend/layers/LayerMessageManager.h"
#include "backend/protocol/MidiInputPort.h"
#include "backend/protocol/Program.h"
#include "base/PelGuiIF.h"
#include "base/PelPostIF.h"
#include "base/RelativeFixedValue.h"
#include "base/Trace.h"
#include "gui/screens/layers/LayerPanel.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"
#include "resources/LayersResources.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Gui::Layers
{
using Backend::Layers::Layer;

namespace
{
const char* const MAIN_PANEL_TRACE_SOURCE = "src\\Gui\\Layers\\MainPanel";
// The accepted tempo range. createWnd sets it as the field's min and max, and dialogProc checks
// typed values against it.
constexpr int MIN_TEMPO = 20;
constexpr int MAX_TEMPO = 250;

// The ids StripMainPanel uses for its add, delete, P and F buttons, its function menu and its
// selection commands, in the order StripCommands takes them.
const Component::StripCommands COMMANDS = {IDC_LAYER_ADD,
                                           IDC_LAYER_DELETE,
                                           IDC_LAYER_P,
                                           IDC_LAYER_F,
                                           188,
                                           189,
                                           IDR_LAYER_FUNCTION_MENU,
                                           IDM_LAYER_EDIT_PRESETS,
                                           IDM_LAYER_SELECT_ALL,
                                           IDM_LAYER_INVERT,
                                           IDM_LAYER_SELECT_ALL_EDIT,
                                           IDM_LAYER_INVERT_EDIT};
}  // namespace

// soloButton is built before strips because strips is handed a reference to it.
MainPanel::MainPanel(PelGuiIF& pelGui, LayerPanel& layerPanel)
    : StripMainPanel(pelGui, layerPanel, IDD_LAYER_MAIN_PANEL, COMMANDS, LayerCtl::ROW_HEIGHT)
    , screen(&layerPanel)
    , tempoSourceList(pelGui.getGdiManager())
    , soloButton(this, &pelGui, true, false)
    , strips(pelGui, *this, soloButton)
    , functionInfoMenu(pelGui.getGdiManager(), IDR_LAYER_FUNCTION_INFO_MENU)
{
}

// The order matters. The buttons and the strips need the dialog, and growToFitChildren needs the
// strips to exist. refreshTempo and rebuildStrips come last so the freshly built controls show the
// current program and layers. If the dialog fails to be created, nothing else is built.
void MainPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    traceCall(MAIN_PANEL_TRACE_SOURCE, __LINE__, __func__, "IN");
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "LayerMainPanel");
    createButtons(dialog);
    soloButton.createFromPlaceholder(GetDlgItem(dialog, IDC_LAYER_SOLO));
    SendMessageA(soloButton.getWindow(), WM_SETFONT,
                 reinterpret_cast<WPARAM>(gui->getGdiManager().getFont3().getHandle()), TRUE);
    tempoSourceList.attach(GetDlgItem(dialog, IDC_LAYER_TEMPO_SOURCE), 30);
    // When running as a plugin, the tempo source, the tempo field and its label are hidden.
    if (gui->isVstPlugin())
    {
        for (const int id : {IDC_LAYER_TEMPO_SOURCE, IDC_LAYER_TEMPO, IDC_LAYER_TEMPO_LABEL})
            ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
    }
    strips.create(instance, dialog);
    // The strips are pixels wide, the template dialog units: the panel widens to hold them.
    growToFitChildren(0);
    Skinner::setMinMax(dialog, IDC_LAYER_TEMPO, MIN_TEMPO, MAX_TEMPO);
    // Clears the selection so the list shows nothing until refreshTempo selects the program's
    // source a few lines below.
    tempoSourceList.setSelectedInt(-1);
    setHelp(dialog, IDC_LAYER_SOLO, 5288);
    setHelp(dialog, IDC_LAYER_TEMPO_SOURCE, 190);
    setHelp(dialog, IDC_LAYER_TEMPO, 191);
    refreshTempo();
    rebuildStrips();
    traceCall(MAIN_PANEL_TRACE_SOURCE, __LINE__, __func__, "OUT");
}

// The solo button belongs to this panel; StripMainPanel answers for every other id.
Button& MainPanel::getButton(int id)
{
    return id == IDC_LAYER_SOLO ? soloButton : StripMainPanel::getButton(id);
}

// Called through the panel's interface to leave solo mode; LayerPanel clears solo on the layers.
void MainPanel::soloModeOff()
{
    screen->clearSolo();
}

// The solo button switches the strips' solo mode. Other buttons go to the shared strip panel.
void MainPanel::buttonChanged(int id, bool checked)
{
    if (id == IDC_LAYER_SOLO)
        strips.setSoloMode(checked);
    else
        StripMainPanel::buttonChanged(id, checked);
}

// The strips' own messages carry the layer index in wParam and are handled here without the base
// dialog procedure. Every other message reaches SkinPanel, after the tempo field's EN_CHANGE has
// been looked at.
INT_PTR MainPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const int layer = static_cast<int>(wParam);
    if (message == WidgetMessages::LCLBUTTONDOWN)
        handleClick(layer, DATA);
    else if (message == WidgetMessages::LCRBUTTONDOWN)
    {
        // A right click edit-selects the layer and ends note-range mode, so the keyboard plays
        // again and its marks go.
        handleClick(layer, EDIT);
        screen->setNoteRangeMode(false);
        screen->clearKeyMarks();
    }
    else if (message == WidgetMessages::LCMBUTTONDOWN)
        selectForRange(layer);
    else if (message == WidgetMessages::LCMUTE)
        screen->toggleMute(layer);
    else if (message == WidgetMessages::LCSOLO)
        screen->toggleSolo(layer);
    else if (message == WidgetMessages::UD_COMBOBOXCHANGE)
    {
        // The new source is posted to the core. refreshTempo later shows its result.
        if (lParam == IDC_LAYER_TEMPO_SOURCE)
            screen->getCorePosts().postSetTempoSource(tempoSourceList.getSelectedInt(), true);
    }
    else
    {
        // checkAndClearMySet skips the change that refreshTempo caused itself by writing "-" with
        // the MYSET flag set. Only a typed change goes on.
        if (message == WM_COMMAND && LOWORD(wParam) == IDC_LAYER_TEMPO && HIWORD(wParam) == EN_CHANGE &&
            !WindowText::checkAndClearMySet(hwnd, IDC_LAYER_TEMPO))
        {
            const int tempo = WindowText::getDlgItemTextAsInt(hwnd, IDC_LAYER_TEMPO);
            // The backend ignores a tempo out of range; the field shows it is not in force.
            const bool valid = tempo >= MIN_TEMPO && tempo <= MAX_TEMPO;
            Skinner::setGrayText(hwnd, IDC_LAYER_TEMPO, !valid, true);
            if (valid)
            {
                // The tempo is stored in the current program before it is posted, so a later
                // refreshTempo finds the same value.
                gui->getCurrentProgram().tempo = tempo;
                screen->getCorePosts().postChangeTempo(RelativeFixedValue(false, tempo), false);
            }
        }
        return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
    }
    return FALSE;
}

// Rebuilds the combo box only when the item texts differ. Its item ids follow the list position
// minus one.
void MainPanel::updateTempoSourceList()
{
    std::vector<std::string> texts{"Internal"};
    for (const auto& port : gui->getMidiInputPorts())
    {
        std::string text = port.getName();
        if (!port.enabled)
            text += " (Not Enabled)";
        if (!port.exists)
            text += " (Not Found)";
        if (port.openFailed != 0)
            text += " (Couldn't Open)";
        texts.push_back(text);
    }
    // Ports reported again unchanged leave the list as it is.
    const auto& items = tempoSourceList.getItems();
    if (items.size() == texts.size() &&
        std::equal(items.begin(), items.end(), texts.begin(),
                   [](const ComboBox::Item& item, const std::string& text) { return item.text == text; }))
        return;
    const int previous = tempoSourceList.getSelectedInt();
    tempoSourceList.clear();
    for (size_t i = 0; i < texts.size(); ++i)
        tempoSourceList.addItem(static_cast<int>(i) - 1, texts[i]);
    // A port selection is put back by its number after the list is refilled. For example, source 1
    // stays on the second port.
    if (previous >= 0)
        tempoSourceList.setSelectedInt(previous);
}

// A negative tempo source means the internal tempo: the field is enabled and shows the program's
// tempo. With any other source the field is disabled and shows "-". The text is written only when
// it differs, so no needless EN_CHANGE is raised.
void MainPanel::refreshTempo()
{
    const HWND dialog = getWindow();
    if (dialog == nullptr)
        return;
    const Backend::Program& program = gui->getCurrentProgram();
    tempoSourceList.setSelectedInt(program.tempoSource);
    const HWND tempo = GetDlgItem(dialog, IDC_LAYER_TEMPO);
    Skinner::setGrayText(dialog, IDC_LAYER_TEMPO, false, false);
    if (program.tempoSource < 0)
    {
        EnableWindow(tempo, TRUE);
        if (WindowText::getWindowTextAsString(tempo) != std::to_string(program.tempo))
            WindowText::setWindowTextInt(tempo, program.tempo);
    }
    else
    {
        EnableWindow(tempo, FALSE);
        if (WindowText::getWindowTextAsString(tempo) != "-")
        {
            // The MYSET flag makes dialogProc ignore the EN_CHANGE that this SetWindowTextA
            // raises.
            WindowProperties::setFlag(tempo, "MYSET", true);
            SetWindowTextA(tempo, "-");
        }
        // Focus moves to the GUI window so it does not stay in the now disabled field.
        const HWND guiWindow = gui->getWindowHandle();
        if (guiWindow != nullptr)
            SetFocus(guiWindow);
    }
    // Repaints the field's frame so the gray state cleared above is drawn.
    SendMessageA(tempo, WM_NCPAINT, 1, 0);
}

// Rebuilds every strip from LayerPanel's layer copy. It is used after the whole list changes.
void MainPanel::rebuildStrips()
{
    // The settings panel is hidden first, since its edit selection no longer matches the new
    // strips.
    screen->showSettingsPanel(false);
    // The strips laid out once, however many layers there are. The data flags show the layers' selection,
    // which functions act on.
    std::vector<LayerCtl::Strip> all;
    all.reserve(screen->getLayers().getLayers().size());
    for (const Layer& layer : screen->getLayers().getLayers())
    {
        LayerCtl::Strip strip;
        strip.minNote = static_cast<signed char>(layer.minNote.getNumber());
        strip.maxNote = static_cast<signed char>(layer.maxNote.getNumber());
        strip.mute = layer.mute;
        strip.solo = layer.solo;
        strip.text = layer.getSummary(*gui);
        strip.dataSelected = layer.selected;
        all.push_back(std::move(strip));
    }
    strips.setStrips(std::move(all));
    // The panel's height is only adjusted once the window exists.
    if (getWindow() != nullptr)
        updatePanelHeight();
    strips.invalidate(0);
}

void MainPanel::refreshStripTexts()
{
    const std::vector<Layer>& layers = screen->getLayers().getLayers();
    for (int index = 0; index < static_cast<int>(layers.size()); ++index)
    {
        if (LayerCtl::Strip* strip = strips.getStrip(index))
            strip->text = layers[static_cast<size_t>(index)].getSummary(*gui);
    }
    strips.invalidate(0);
}

// A middle click edit-selects the layer and enters note-range mode. The keyboard marks then show
// the union of the edit-selected layers' ranges. If nothing is left edit-selected, the mode ends.
void MainPanel::selectForRange(int layer)
{
    handleClick(layer, EDIT);
    screen->clearKeyMarks();
    if (!strips.isAnySelected(LayerCtl::EDIT))
    {
        screen->setNoteRangeMode(false);
        return;
    }
    screen->setNoteRangeMode(true);
    // These are sentinels outside 0 to 127. For example, layers with ranges 36–60 and 48–72 give
    // low 36 and high 72, and keys 36 to 72 are marked.
    int low = 128;
    int high = -1;
    for (int id = strips.getNextSelected(true, LayerCtl::EDIT); id >= 0;
         id = strips.getNextSelected(false, LayerCtl::EDIT))
    {
        const Layer& selected = screen->getLayers().getLayers()[static_cast<size_t>(id)];
        low = std::min(low, static_cast<int>(selected.minNote.getNumber()));
        high = std::max(high, static_cast<int>(selected.maxNote.getNumber()));
    }
    // No range is marked unless both bounds were found inside 0 to 127 and are in order.
    if (low <= 127 && high >= 0 && low <= high)
        screen->markKeyRange(low, high);
}

// While the strips show info, the function menu is the one with the info entry.
PopupMenu& MainPanel::getFunctionMenu()
{
    return strips.isShowInfo() ? functionInfoMenu : StripMainPanel::getFunctionMenu();
}

void MainPanel::runFunction(int command)
{
    switch (command)
    {
    // Toggles the strips' info display and repaints them.
    case IDM_LAYER_SHOW_INFO:
        strips.setShowInfo(!strips.isShowInfo());
        strips.invalidate(0);
        break;
    case IDM_LAYER_COPY_TO_CHANNEL:
        copyLayerNumberToChannel();
        break;
    default:
        StripMainPanel::runFunction(command);
        break;
    }
}

// A new strip starts with the full range 0 to 127, not muted and not solo. Only its summary text
// comes from the added layer.
void MainPanel::insertStrip(int at, const Layer& added)
{
    strips.setStrip(at, 0, 127, false, false, added.getSummary(*gui));
}

// Sets each edit-selected layer's channel from its id, in LayerPanel's copy. The strip texts are
// refreshed before the changed copies are posted with echo on.
void MainPanel::copyLayerNumberToChannel()
{
    std::vector<Layer> changed;
    std::vector<Layer>& layers = screen->getLayers().getLayers();
    for (int index = 0; index < static_cast<int>(layers.size()); ++index)
    {
        if (!strips.isSelected(index, LayerCtl::EDIT))
            continue;
        Layer& layer = layers[static_cast<size_t>(index)];
        // Channels are 0 to 15: layer 17 plays on channel 1 again.
        layer.channel = static_cast<char>(layer.id % 16);
        changed.push_back(layer);
    }
    refreshStripTexts();
    gui->clearMusicKeyboardHilight();
    screen->postUpdateLayers(changed, true);
}

}  // namespace Gui::Layers
