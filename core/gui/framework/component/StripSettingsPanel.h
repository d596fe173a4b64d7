#pragma once

#include "backend/protocol/MidiOutputPort.h"
#include "base/CppLib.h"
#include "base/PelGuiIF.h"
#include "gui/framework/component/ComponentCtl.h"
#include "gui/framework/component/StripListScreen.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/SkinPanel.h"
#include "gui/toolkit/WindowProperties.h"
#include "gui/toolkit/WindowText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Gui::Component
{
// The lower part of a strip screen: the settings of its edit-selected elements, with the MIDI output list
// every strip screen's settings hold.
template <class Manager, class Config> class StripSettingsPanel : public SkinPanel
{
  public:
    // "Default" and the program's output ports; the choice is kept while its port stays, and ports reported
    // again unchanged leave the list as it is.
    void updateMidiOutputList()
    {
        std::vector<std::string> texts{"Default"};
        for (const auto& port : gui->getMidiOutputPorts())
            texts.push_back(port.getDisplayName());
        const auto& items = outputList.getItems();
        if (items.size() == texts.size() &&
            std::equal(items.begin(), items.end(), texts.begin(),
                       [](const ComboBox::Item& item, const std::string& text) { return item.text == text; }))
            return;
        const int previous = outputList.getSelectedIndex() >= 0 ? outputList.getSelectedInt() : -2;
        outputList.clear();
        for (size_t i = 0; i < texts.size(); ++i)
            outputList.addItem(static_cast<int>(i) - 1, texts[i]);
        if (previous >= -1)
            outputList.setSelectedInt(previous);
    }

  protected:
    StripSettingsPanel(PelGuiIF& pelGui, StripListScreen<Manager, Config>& stripScreen, int dialogId,
                       bool withBorder)
        : SkinPanel(pelGui, false, dialogId, withBorder)
        , outputList(pelGui.getGdiManager())
        , screen(&stripScreen)
    {
    }

    // Every edit-selected element of the screen's list, in list order.
    std::vector<Config*> selectedElements()
    {
        std::vector<Config*> result;
        ComponentCtl<int>& strips = screen->getStripCtl();
        std::vector<Config>& list = screen->getElements();
        for (size_t index = 0; index < list.size(); ++index)
        {
            if (strips.isSelected(static_cast<int>(index), ComponentCtl<int>::EDIT))
                result.push_back(&list[index]);
        }
        return result;
    }

    // The field shows the text, marked as set by the panel so that its change notice is no edit.
    void setFieldText(int id, const std::string& text)
    {
        const HWND field = GetDlgItem(getWindow(), id);
        if (field == nullptr || WindowText::getWindowTextAsString(field) == text)
            return;
        WindowProperties::setFlag(field, "MYSET", true);
        SetWindowTextA(field, text.c_str());
    }

    static std::string fieldText(HWND dialog, int id)
    {
        std::string text = WindowText::getDlgItemTextAsString(dialog, id);
        return CppLib::trim(text);
    }

    ComboBox outputList;

  private:
    StripListScreen<Manager, Config>* screen;
};
}  // namespace Gui::Component
