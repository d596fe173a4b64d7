/*
 * Drives the upper half of a strip screen: button clicks and function-menu commands arrive in
 * buttonChanged and runFunction, and strip clicks in handleClick. A change edits the owner's
 * element list in place and renumbers it so each id equals its position. It then updates the
 * strips through the derived panel's insertStrip, removeStrip and repaintStrips, resizes the
 * panel, and posts the whole list or the data selection to the backend through the owner.
 * Edit-selection changes also show, hide or refresh the owner's settings panel. createButtons
 * replaces the dialog's placeholders with the four buttons once that dialog exists.
 */
#pragma once

#include "base/PelGuiIF.h"
#include "base/Win32.h"
#include "gui/framework/component/ComponentCtl.h"
#include "gui/framework/component/SelectionClick.h"
#include "gui/framework/component/StripAnchors.h"
#include "gui/framework/component/StripListScreen.h"
#include "gui/framework/preset/PresetDialog.h"
#include "gui/framework/preset/PresetMenu.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/GdiManager.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/toolkit/WindowProperties.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Gui::Component
{
// A strip screen's resource numbers: its buttons with their help, its function menu and the commands every
// strip screen's menu holds.
struct StripCommands
{
    // add, remove, preset and function each serve as a control id in the panel's dialog, where
    // createButtons finds the placeholders with GetDlgItem, and as the id that buttonChanged and
    // getButton compare.
    int add;
    int remove;
    int preset;
    int function;
    // Help numbers stored as the HELP window property on the "+" and "-" buttons.
    int addHelp;
    int removeHelp;
    // Resource of the popup menu built in the constructor.
    int functionMenu;
    // Command numbers returned by the function menu and compared in runFunction; the Edit variants
    // act on the edit selection, the others on the data selection.
    int editPresets;
    int selectAll;
    int invert;
    int selectAllEdit;
    int invertEdit;
};

// The upper part of a strip screen: "+", "-", "P", "F" and the strips, whose clicks become the edit and data
// selections. The strips are the screen's own control (stripCtl); adding and deleting change the screen's
// list first and then post the whole of it.
template <class Manager, class Config>
class StripMainPanel : public SkinPanel, public StripAnchors<int, Config>, public Button::Listener
{
  public:
    // The two selection kinds of the strip control: EDIT picks the elements the settings panel
    // edits, DATA the ones posted to the backend as selected.
    static constexpr int EDIT = ComponentCtl<int>::EDIT;
    static constexpr int DATA = ComponentCtl<int>::DATA;

    // The button's state argument is ignored, and an id matching none of the four does nothing.
    void buttonChanged(int id, bool) override
    {
        if (id == commands.add)
            addStrip();
        else if (id == commands.remove)
            deleteStrips();
        else if (id == commands.preset)
            showPresetMenu();
        else if (id == commands.function)
        {
            // The function menu opens at the top right corner of the F button, in screen
            // coordinates.
            const RECT bounds = screenRect(functionButton.getWindow());
            showFunctionMenu(bounds.right, bounds.top);
        }
    }

    // Any id other than add, remove or preset yields the function button.
    virtual Button& getButton(int id)
    {
        if (id == commands.add)
            return plusButton;
        if (id == commands.remove)
            return minusButton;
        if (id == commands.preset)
            return presetButton;
        return functionButton;
    }

    // The menu command's action (the menu itself is shown by showFunctionMenu).
    virtual void runFunction(int command)
    {
        if (command == commands.editPresets)
            Preset::PresetDialog(*owner).run(getWindow());
        else if (command == commands.selectAll || command == commands.invert)
        {
            // selectAll passes -1 and invert passes -2 to the strip control; either way the list's
            // data flags are then rebuilt and posted.
            stripCtl().setOthersSelected(command == commands.selectAll ? -1 : -2, true, DATA);
            postDataSelection();
        }
        else if (command == commands.selectAllEdit || command == commands.invertEdit)
        {
            // The same choice for the edit selection, after which the settings panel follows the
            // new selection and nothing is posted.
            stripCtl().setOthersSelected(command == commands.selectAllEdit ? -1 : -2, true, EDIT);
            updateSettingsPanel();
        }
    }

    // A click on strip index of the selection kind; Ctrl and Shift as held now.
    void handleClick(int index, int kind)
    {
        // Negative indexes are ignored before any state changes.
        if (index < 0)
            return;
        // The owner's function index is reset on every edit click, even one that
        // applySelectionClick then leaves unchanged.
        if (kind == EDIT)
            owner->resetFunctionIndex();
        // Ctrl and Shift are read from the current keyboard state; a false result means the
        // selection did not change, so nothing is posted or refreshed.
        if (!applySelectionClick(stripCtl(), *this, index, kind, isDown(VK_CONTROL), isDown(VK_SHIFT)))
            return;
        if (kind == DATA)
        {
            postDataSelection();
            return;
        }
        // An edit click shows the settings panel while any strip stays edit-selected, refreshes
        // it, and lets the anchors react to the new selection.
        owner->showSettingsPanel(stripCtl().isAnySelected(EDIT));
        owner->refreshSettingsPanel();
        this->handleSelectionChanged();
    }

    // A new element before the first edit-selected strip, which stays the only one selected; appended when
    // none is.
    void addStrip()
    {
        ComponentCtl<int>& strips = stripCtl();
        // first is the lowest edit-selected index, or negative when there is none. Example: with 4
        // elements and strips 1 and 3 selected, the new element goes in at 1 and the old elements
        // 1..3 move to 2..4.
        const int first = strips.getNextSelected(true, EDIT);
        std::vector<Config>& list = owner->getElements();
        const int position = first >= 0 ? first : static_cast<int>(list.size());
        if (first >= 0)
            strips.setOthersSelected(-1, false, EDIT);
        list.insert(list.begin() + position, newElement());
        // Insertion shifts the later elements, so ids are rewritten to positions before the new
        // strip is built from its element.
        renumber(list);
        insertStrip(first, list[static_cast<size_t>(position)]);
        if (first >= 0)
        {
            strips.setSelected(first, true, EDIT);
            owner->refreshSettingsPanel();
        }
        updatePanelHeight();
        repaintStrips();
        // The whole list, new element included, goes to the backend last, after the strips and the
        // panel height already show it.
        owner->postElements();
    }

    // The edit-selected elements deleted, the strip after them selected; the last element when none is.
    void deleteStrips()
    {
        ComponentCtl<int>& strips = stripCtl();
        std::vector<Config>& list = owner->getElements();
        // An empty list has nothing to delete and posts nothing.
        if (list.empty())
            return;
        const int first = strips.getNextSelected(true, EDIT);
        if (first < 0)
        {
            // With no edit selection, the last element and its strip are removed.
            list.pop_back();
            removeStrip(static_cast<int>(list.size()));
        }
        else
        {
            std::vector<int> selected;
            // Indexes are collected first because erasing changes the list that the selection
            // refers to.
            for (int id = first; id >= 0; id = strips.getNextSelected(false, EDIT))
                selected.push_back(id);
            // Erasing from the highest index down keeps the lower indexes valid. Example: with 1
            // and 3 of 5 elements selected, 3 goes first, then 1, leaving 3 elements.
            for (auto it = selected.rbegin(); it != selected.rend(); ++it)
            {
                if (*it < static_cast<int>(list.size()))
                    list.erase(list.begin() + *it);
                removeStrip(*it);
            }
            // The strip now at the first deleted position gets selected, clamped to the last
            // element; in the example next = min(1, 2) = 1, the former element 2. Deleting every
            // element gives -1 and selects nothing.
            const int next = std::min(first, static_cast<int>(list.size()) - 1);
            if (next >= 0)
            {
                strips.setSelected(next, true, EDIT);
                owner->refreshSettingsPanel();
            }
        }
        renumber(list);
        updatePanelHeight();
        repaintStrips();
        // The settings panel hides once nothing is left to edit.
        if (list.empty())
            owner->showSettingsPanel(false);
        owner->postElements();
    }

    // The list's data flags follow the strips, and the backend is told.
    void postDataSelection()
    {
        std::vector<Config>& list = owner->getElements();
        std::vector<int> ids;
        // Every flag is cleared first, so elements that lost the data selection lose their flag
        // too.
        for (Config& element : list)
            element.selected = false;
        ComponentCtl<int>& strips = stripCtl();
        for (int id = strips.getNextSelected(true, DATA); id >= 0; id = strips.getNextSelected(false, DATA))
        {
            // Selected indexes past the list's end are neither flagged nor posted.
            if (id < static_cast<int>(list.size()))
            {
                list[static_cast<size_t>(id)].selected = true;
                ids.push_back(id);
            }
        }
        owner->postSelection(ids);
    }

    // The settings panel shows while any strip is edit-selected.
    void updateSettingsPanel()
    {
        const bool any = stripCtl().isAnySelected(EDIT);
        owner->showSettingsPanel(any);
        if (any)
            owner->refreshSettingsPanel();
    }

  protected:
    // Each button is handed this panel at construction, while the button windows are made later in
    // createButtons. The function menu is built from resources.functionMenu with the gui's GDI
    // manager.
    StripMainPanel(PelGuiIF& pelGui, StripListScreen<Manager, Config>& screen, int dialogId,
                   const StripCommands& resources, int stripHeight)
        : SkinPanel(pelGui, false, dialogId, false)
        , StripAnchors<int, Config>(screen)
        , owner(&screen)
        , presetButton(this, &pelGui, false, false)
        , functionButton(this, &pelGui, false, false)
        , plusButton(this, &pelGui, false, false)
        , minusButton(this, &pelGui, false, false)
        , functionMenu(pelGui.getGdiManager(), resources.functionMenu)
        , commands(resources)
        , rowHeight(stripHeight)
    {
    }

    // GetKeyState sets the high bit while the key is down.
    static bool isDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

    static void setHelp(HWND dialog, int id, int help)
    {
        const HWND item = GetDlgItem(dialog, id);
        // A missing dialog item gets no help number.
        if (item != nullptr)
            WindowProperties::setInt(item, "HELP", help);
    }

    static RECT screenRect(HWND control)
    {
        RECT bounds = {};
        // The window rectangle in screen coordinates, which both popup menus take as their
        // position.
        GetWindowRect(control, &bounds);
        return bounds;
    }

    // "+", "-", "P" and "F" in place of their placeholders in the panel's dialog.
    void createButtons(HWND dialog)
    {
        // Each placeholder in the dialog is replaced by its button; the placeholders' ids are the
        // command ids.
        presetButton.createFromPlaceholder(GetDlgItem(dialog, commands.preset));
        functionButton.createFromPlaceholder(GetDlgItem(dialog, commands.function));
        plusButton.createFromPlaceholder(GetDlgItem(dialog, commands.add));
        minusButton.createFromPlaceholder(GetDlgItem(dialog, commands.remove));
        // P and F carry, as their COLOR property, a pointer to the GDI manager's brush itself, so
        // that brush has to outlive both buttons' windows.
        const auto* unselected = &gui->getGdiManager().getUnselectedButtonBrush();
        SetPropA(presetButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(unselected));
        SetPropA(functionButton.getWindow(), "COLOR", const_cast<WindowsLib::Brush*>(unselected));
        setHelp(dialog, commands.add, commands.addHelp);
        setHelp(dialog, commands.remove, commands.removeHelp);
        // P and F get fixed help numbers, while "+" and "-" take theirs from the resources.
        setHelp(dialog, commands.preset, 146);
        setHelp(dialog, commands.function, 145);
    }

    // The panel holds the strips and the buttons above them.
    void updatePanelHeight()
    {
        // Before the panel's window exists there is nothing to resize; a later call, after
        // creation, sets the height.
        if (getWindow() == nullptr)
            return;
        const int count = static_cast<int>(owner->getElements().size());
        // Example: 3 elements with a rowHeight of 20 give 20 * 3 + 30 = 90, and an empty list
        // gives 28.
        modifyHeight(count > 0 ? rowHeight * count + 30 : 28);
    }

    virtual ComponentCtl<int>& stripCtl() = 0;
    // A strip for the element inserted at `at` (appended for at < 0), both selections clear.
    virtual void insertStrip(int at, const Config& element) = 0;
    virtual void removeStrip(int index) = 0;
    virtual void repaintStrips() = 0;
    // The overridable default for what "+" inserts; renumber sets its id afterwards.
    virtual Config newElement() const { return Config(); }
    virtual PopupMenu& getFunctionMenu() { return functionMenu; }

    StripListScreen<Manager, Config>* owner;
    Button presetButton;
    Button functionButton;
    Button plusButton;
    Button minusButton;

  private:
    // Ids are positions, so every insert or erase is followed by a full renumber in which element
    // i gets id i.
    static void renumber(std::vector<Config>& list)
    {
        for (size_t i = 0; i < list.size(); ++i)
            list[i].id = static_cast<int>(i);
    }

    void showPresetMenu()
    {
        // The menu opens at the top right of P. An empty name, from an empty list or a dismissed
        // menu, loads nothing, and a chosen name is only requested from the backend.
        const RECT bounds = screenRect(presetButton.getWindow());
        const std::string name = Preset::showPresetMenu(gui->getGdiManager(), owner->getPresetList(),
                                                        getWindow(), bounds.right, bounds.top);
        if (!name.empty())
            owner->loadPreset(name);
    }

    void showFunctionMenu(int x, int y)
    {
        // Non-positive results, such as a dismissed menu, run no command.
        const int command = getFunctionMenu().show(getWindow(), x, y);
        if (command > 0)
            runFunction(command);
    }

    PopupMenu functionMenu;
    StripCommands commands;
    int rowHeight;
};
}  // namespace Gui::Component
