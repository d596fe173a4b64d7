/*
 * Builds the system panel's window and relays its clicks. The constructor makes one button per
 * BUTTON_SPECS entry in table order. createWnd binds each button to the dialog placeholder of the
 * same index and fills the fields from the GUI's copies of core state. findButton relies on that
 * index pairing. Button clicks arrive through buttonChanged and list choices through dialogProc.
 * Screen buttons call the GUI directly, while program, output, reset, thru and keyboard changes
 * are posted to the core, whose answer later resets the fields through showCurrentProgram,
 * setButton and the lists.
 */
#include "gui/root/system/SystemPanel.h"

#include "backend/protocol/Bank.h"
#include "backend/protocol/MidiOutputPort.h"
#include "backend/protocol/Program.h"
#include "base/OnOffToggle.h"
#include "base/PelGuiIF.h"
#include "base/PelPostIF.h"
#include "base/RegistrySettings.h"
#include "base/SelectType.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowProperties.h"

#include <string>

namespace Gui::System
{
namespace
{
// One button: the dialog control id of its placeholder, whether it keeps a checked state, and the
// help string id stored as its HELP property.
struct ButtonSpec
{
    int id;
    bool toggle;
    int helpId;
};

// In creation order: the screen buttons, F, R, T, K, then the program and output arrows.
const ButtonSpec BUTTON_SPECS[] = {
    {IDC_SYSTEM_HELP, true, IDS_HELP_HELP},
    {IDC_SYSTEM_DISP, true, IDS_HELP_DISP},
    {IDC_SYSTEM_OSC, true, IDS_HELP_OSC},
    {IDC_SYSTEM_OUT, true, IDS_HELP_OUT},
    {IDC_SYSTEM_CTRL, true, IDS_HELP_CTRL},
    {IDC_SYSTEM_C_IN, true, IDS_HELP_C_IN},
    {IDC_SYSTEM_M_IN, true, IDS_HELP_M_IN},
    {IDC_SYSTEM_J_IN, true, IDS_HELP_J_IN},
    {IDC_SYSTEM_F, false, IDS_HELP_F},
    {IDC_SYSTEM_R, false, IDS_HELP_R},
    {IDC_SYSTEM_T, true, IDS_HELP_T},
    {IDC_SYSTEM_K, true, IDS_HELP_K},
    {IDC_SYSTEM_PROGRAM_PREVIOUS, false, IDS_HELP_PROGRAM_PREVIOUS},
    {IDC_SYSTEM_PROGRAM_NEXT, false, IDS_HELP_PROGRAM_NEXT},
    {IDC_SYSTEM_OUTPUT_PREVIOUS, false, IDS_HELP_OUTPUT_PREVIOUS},
    {IDC_SYSTEM_OUTPUT_NEXT, false, IDS_HELP_OUTPUT_NEXT},
};

// Per-column counts handed to attach for the program list and the output list.
const int PROGRAMS_PER_COLUMN = 25;
const int OUTPUTS_PER_COLUMN = 15;

// Only these four get the small font in createWnd; every other button gets the big font.
bool isArrow(int id)
{
    return id == IDC_SYSTEM_PROGRAM_PREVIOUS || id == IDC_SYSTEM_PROGRAM_NEXT ||
           id == IDC_SYSTEM_OUTPUT_PREVIOUS || id == IDC_SYSTEM_OUTPUT_NEXT;
}

// Maps a checked state to ON or OFF, never TOGGLE, so the post carries an explicit state.
OnOffToggle onOff(bool on)
{
    return OnOffToggle(on ? OnOffToggle::ON : OnOffToggle::OFF);
}

// The TRUE in lParam asks the control to redraw with the new font at once.
void setFont(HWND window, const WindowsLib::Font& font)
{
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font.getHandle()), TRUE);
}
}  // namespace

// Buttons are made here without windows; their windows come from the placeholders in createWnd.
SystemPanel::SystemPanel(PelGuiIF& pelGui, Backend::PelPostIF& corePosts)
    : SkinPanel(pelGui, false, IDD_SYSTEM_PANEL, false)
    , posts(&corePosts)
    , outputList(pelGui.getGdiManager())
    , programList(pelGui, corePosts)
    , functionMenu(pelGui.getGdiManager(), IDR_SYSTEM_FUNCTION_MENU)
{
    // Table order is kept, so buttons[i] matches BUTTON_SPECS[i] for every i; findButton and
    // createWnd depend on that.
    for (const ButtonSpec& spec : BUTTON_SPECS)
        buttons.push_back(std::make_unique<Button>(this, &pelGui, spec.toggle, false));
}

void SystemPanel::createWnd(HINSTANCE instance, HWND parentWindow)
{
    SkinPanel::createWnd(instance, parentWindow);
    const HWND dialog = getWindow();
    // Every step below needs the dialog's child controls, so nothing is done when the dialog was
    // not created.
    if (dialog == nullptr)
        return;
    SetWindowTextA(dialog, "Gui::System::SystemPanel");
    const GdiManager& gdi = gui->getGdiManager();
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        Button& button = *buttons[i];
        // The button takes over the placeholder control of the spec's id.
        button.createFromPlaceholder(GetDlgItem(dialog, BUTTON_SPECS[i].id));
        setFont(button.getWindow(), isArrow(BUTTON_SPECS[i].id) ? gdi.getFont6() : gdi.getBigFont());
        WindowProperties::setInt(button.getWindow(), "HELP", BUTTON_SPECS[i].helpId);
    }

    const HWND programField = GetDlgItem(dialog, IDC_SYSTEM_PROGRAM_FIELD);
    setFont(programField, gdi.getBigFont());
    programList.attach(programField, PROGRAMS_PER_COLUMN);
    WindowProperties::setInt(programField, "HELP", IDS_HELP_PROGRAM_FIELD);
    const HWND outputField = GetDlgItem(dialog, IDC_SYSTEM_OUTPUT_FIELD);
    setFont(outputField, gdi.getBigFont());
    // Only the output field gets these two flags; the program field is left without them.
    WindowProperties::setFlag(outputField, "READONLY", true);
    WindowProperties::setFlag(outputField, "TEXT", true);
    outputList.attach(outputField, OUTPUTS_PER_COLUMN);
    WindowProperties::setInt(outputField, "HELP", IDS_HELP_OUTPUT_FIELD);

    // F always paints as an unselected button.
    if (Button* f = findButton(IDC_SYSTEM_F))
        SetPropA(f->getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(&gdi.getUnselectedButtonBrush()));

    // The start-up state comes from the GUI's copies and the registry; setButton posts nothing to
    // the core.
    outputList.setSelectedInt(gui->getDefaultMidiOutput());
    setButton(THRU_BUTTON, gui->getRegistrySettings().getMidiThru());
    setButton(KEYBOARD_BUTTON, gui->getRegistrySettings().getGlobalKeyboard());
    // The list is filled first, so setSelectedInt in showCurrentProgram can find the current
    // program's item.
    fillProgramList();
    showCurrentProgram();
}

// A linear search over the table; buttons.size() equals the table's length. An id outside the
// table gives null.
Button* SystemPanel::findButton(int controlId) const
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (BUTTON_SPECS[i].id == controlId)
            return buttons[i].get();
    return nullptr;
}

// ButtonId values are control ids, so they go straight to findButton; a missing button is ignored.
void SystemPanel::setButton(ButtonId button, bool checked)
{
    if (Button* found = findButton(button))
        found->setCheckedState(checked);
}

// False also when no button has that id.
bool SystemPanel::isButtonChecked(ButtonId button) const
{
    const Button* found = findButton(button);
    return found != nullptr && found->isChecked();
}

// Each item's value is the port's index, not its list position, so setSelectedInt with the default
// output's index finds it. For example, with port 0 disabled and ports 1 and 2 enabled and
// present, the list holds two items with values 1 and 2.
void SystemPanel::fillOutputList()
{
    outputList.clear();
    for (const Backend::MidiEngine::MidiOutputPort& port : gui->getMidiOutputPorts())
        if (port.enabled && port.exists)
            outputList.addItem(port.index, port.getName());
}

// The value is the 0-based index, and the text counts from 1: names[0] "Piano" becomes value 0
// with the text "1 - Piano".
void SystemPanel::fillProgramList()
{
    programList.clear();
    const std::vector<std::string>& names = gui->getCurrentBank().names;
    for (size_t i = 0; i < names.size(); ++i)
        programList.addItem(static_cast<int>(i), std::to_string(i + 1) + " - " + names[i]);
}

// Same format as the list items, so the field shows the text of the selected entry.
std::string SystemPanel::currentProgramText() const
{
    const Backend::Program& program = gui->getCurrentProgram();
    return std::to_string(program.index + 1) + " - " + program.name;
}

void SystemPanel::showCurrentProgram()
{
    programList.setSelectedInt(gui->getCurrentProgram().index);
    showProgramName();
}

void SystemPanel::showProgramName()
{
    // Before createWnd attaches the field there is no window, and nothing is written.
    if (programList.getWindow() != nullptr)
        SetWindowTextA(programList.getWindow(), currentProgramText().c_str());
}

void SystemPanel::showFunctionMenu(int x, int y)
{
    // TPM_RETURNCMD makes TrackPopupMenu return the chosen command id instead of posting
    // WM_COMMAND, and 0 when the menu is dismissed, which falls to default. TPM_NONOTIFY
    // suppresses the menu's notification messages.
    const int command =
        TrackPopupMenu(functionMenu.getMenu(), TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, getWindow(), nullptr);
    switch (command)
    {
    case ID_SYSTEM_SAVE:
        gui->showSaveDialog();
        break;
    case ID_SYSTEM_LOAD:
        gui->showLoadDialog();
        break;
    case ID_SYSTEM_SETUP:
        gui->showSetupDialog();
        break;
    case ID_SYSTEM_IMPORT_VERSION_2:
        gui->importVersion2File();
        break;
    default:
        break;
    }
}

void SystemPanel::buttonChanged(int id, bool checked)
{
    switch (id)
    {
    case IDC_SYSTEM_HELP:
        gui->showHelp(checked);
        break;
    case IDC_SYSTEM_DISP:
        gui->showDisplay(checked);
        break;
    case IDC_SYSTEM_OSC:
        gui->showOsc(checked);
        break;
    case IDC_SYSTEM_OUT:
        gui->showOutput(checked);
        break;
    case IDC_SYSTEM_CTRL:
        gui->showControl(checked);
        break;
    case IDC_SYSTEM_C_IN:
        gui->showComputerInput(checked);
        break;
    case IDC_SYSTEM_M_IN:
        gui->showMidiInput(checked);
        break;
    case IDC_SYSTEM_J_IN:
        gui->showJoystick(checked);
        break;
    // GetWindowRect gives screen coordinates, as TrackPopupMenu needs, so the menu opens at F's
    // top-right corner. bounds stays all zero if F is missing.
    case IDC_SYSTEM_F: {
        RECT bounds = {};
        if (Button* f = findButton(IDC_SYSTEM_F))
            GetWindowRect(f->getWindow(), &bounds);
        showFunctionMenu(bounds.right, bounds.top);
        break;
    }
    case IDC_SYSTEM_R:
        posts->postResetPel();
        break;
    case IDC_SYSTEM_T:
        posts->postChangeMidiThru(onOff(checked), true);
        break;
    case IDC_SYSTEM_K:
        posts->postChangeGlobalKeyboard(onOff(checked), true);
        break;
    case IDC_SYSTEM_PROGRAM_PREVIOUS:
        // Previous steps DOWN and next steps UP, both for programs and for outputs.
        posts->postChangeProgram(SelectType(SelectType::DOWN));
        break;
    case IDC_SYSTEM_PROGRAM_NEXT:
        posts->postChangeProgram(SelectType(SelectType::UP));
        break;
    case IDC_SYSTEM_OUTPUT_PREVIOUS:
        posts->postChangeDefaultMidiOutput(SelectType(SelectType::DOWN));
        break;
    case IDC_SYSTEM_OUTPUT_NEXT:
        posts->postChangeDefaultMidiOutput(SelectType(SelectType::UP));
        break;
    default:
        break;
    }
}

void SystemPanel::handleListChoice(int controlId)
{
    // The fields show the core's state: the choice only asks for it, and the core's answer fills them.
    if (controlId == IDC_SYSTEM_OUTPUT_FIELD)
    {
        // Right after the post, the selection goes back to the output the GUI still holds, so
        // until the core answers the field keeps showing the current one.
        posts->postChangeDefaultMidiOutput(SelectType(SelectType::BY_INDEX, outputList.getSelectedInt()));
        outputList.setSelectedInt(gui->getDefaultMidiOutput());
    }
    else if (controlId == IDC_SYSTEM_PROGRAM_FIELD)
    {
        posts->postChangeProgram(SelectType(SelectType::BY_INDEX, programList.getSelectedInt()));
        showCurrentProgram();
    }
}

// UD_COMBOBOXCHANGE carries the list's control id in lParam. Setting DWLP_MSGRESULT to 0 and
// returning TRUE tells the dialog manager the message was handled. Every other message goes to
// SkinPanel.
INT_PTR SystemPanel::dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WidgetMessages::UD_COMBOBOXCHANGE)
    {
        handleListChoice(static_cast<int>(lParam));
        SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, 0);
        return TRUE;
    }
    return SkinPanel::dialogProc(hwnd, message, wParam, lParam);
}
}  // namespace Gui::System
