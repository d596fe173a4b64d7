#pragma once

#include "base/PelGuiIF.h"
#include "base/WindowBase.h"
#include "gui/screens/functionsettings/FunctionSettingsDialog.h"
#include "gui/screens/functionsettings/FunctionSettingsListener.h"
#include "gui/screens/functionsettings/SettingsDialogFields.h"
#include "gui/toolkit/GuiMessages.h"
#include "gui/toolkit/Skinner.h"
#include "gui/toolkit/TextFit.h"
#include "gui/toolkit/WidgetMessages.h"
#include "gui/toolkit/WindowText.h"

#include <vector>

namespace Gui::FunctionSettingsWindow
{
// What the settings dialogs share: the batch of settings parts they edit together, the window made from a
// template, and the dialog procedure that turns list choices and typed text into edits of the whole batch.
// The functions belong to the owner's configurations; the batch only points at them.
template <class Settings>
class BatchSettingsDialog : public FunctionSettingsDialog, public WindowsLib::WindowBase
{
  public:
    // How the dialog procedure answers: clicks on the free area passed to the parent, and TRUE returned
    // for WM_INITDIALOG and for the focus messages.
    struct Behaviour
    {
        bool forwardsClicks;
        bool trueOnInit;
        bool trueOnFocus;
    };

    void clearBatch() override { batch.clear(); }
    void show(bool visible) override
    {
        if (getWindow() == nullptr)
            return;
        if (visible && !labelsFitted)
        {
            TextFit::fitLabels(getWindow());
            labelsFitted = true;
        }
        ShowWindow(getWindow(), visible ? SW_SHOW : SW_HIDE);
    }
    int getHeight() const override
    {
        RECT rect = {};
        if (getWindow() == nullptr || !GetWindowRect(getWindow(), &rect))
            return 0;
        return rect.bottom - rect.top;
    }
    void addToBatch(Settings* settings) { batch.push_back(settings); }
    const std::vector<Settings*>& getBatch() const { return batch; }

  protected:
    BatchSettingsDialog(PelGuiIF* pelGui, FunctionSettingsListener* settingsListener,
                        Behaviour dialogBehaviour)
        : gui(pelGui)
        , listener(settingsListener)
        , behaviour(dialogBehaviour)
    {
    }

    // The hidden dialog from its template, skinned; false when it could not be made.
    template <const char* Property> bool createFromTemplate(HINSTANCE instance, HWND parent, int templateId)
    {
        const HWND dialog = createDialog<Property>(instance, templateId, parent);
        if (dialog == nullptr)
            return false;
        gui->getSkinner().skinWindow(dialog);
        return true;
    }

    // The kind's help text at that position of its dialog help; 0 keeps the control's text.
    void setHelpOf(HWND dialog, int itemId, size_t position) const
    {
        const Backend::FunctionManagement::KindRow* kind = getKind();
        if (kind != nullptr && position < kind->dialogHelp.size() && kind->dialogHelp[position] != 0)
            SettingsDialogFields::setHelp(dialog, itemId, kind->dialogHelp[position]);
    }

    // The first element, null when the batch is empty or starts with nothing.
    Settings* first() const { return batch.empty() ? nullptr : batch.front(); }

    // True when some element's value differs from the one before it.
    template <class Get> bool isMixed(Get get) const
    {
        for (size_t i = 1; i < batch.size(); ++i)
            if (batch[i] != nullptr && batch[i - 1] != nullptr && !(get(*batch[i]) == get(*batch[i - 1])))
                return true;
        return false;
    }

    // Writes one setting into every element, then tells the listener once (also for an empty batch).
    template <class Set> void applyToBatch(Set set)
    {
        for (Settings* settings : batch)
            if (settings != nullptr)
                set(*settings);
        if (listener != nullptr)
            listener->functionSettingsChanged();
    }

    // A list the user changed, by control id.
    virtual void applyList(int) {}
    // An edit the user typed into, by control id.
    virtual void applyEdit(int) {}

    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_INITDIALOG:
            return behaviour.trueOnInit ? TRUE : FALSE;
        case WM_SETFOCUS:
        case GuiMessages::MSG_SET_FOCUS:
            PostMessageA(GetParent(hwnd), GuiMessages::MSG_SET_FOCUS, 0, 0);
            return behaviour.trueOnFocus ? TRUE : FALSE;
        case GuiMessages::MSG_DISPLAY_HELP:
            PostMessageA(GetParent(hwnd), GuiMessages::MSG_DISPLAY_HELP, 0, lParam);
            return FALSE;
        case WM_LBUTTONDOWN:
            if (behaviour.forwardsClicks)
                SendMessageA(GetParent(hwnd), message, wParam, lParam);
            return FALSE;
        case WM_COMMAND:
            if (HIWORD(wParam) == EN_CHANGE && !WindowText::checkAndClearMySet(hwnd, LOWORD(wParam)))
                applyEdit(LOWORD(wParam));
            return FALSE;
        default:
            if (message == WidgetMessages::UD_COMBOBOXCHANGE)
                applyList(static_cast<int>(lParam));
            return FALSE;
        }
    }

    PelGuiIF* gui;
    std::vector<Settings*> batch;
    FunctionSettingsListener* listener;

  private:
    Behaviour behaviour;
    bool labelsFitted = false;
};

}  // namespace Gui::FunctionSettingsWindow
