/*
 * Declares the settings strip of the layers screen, built on the generic strip settings panel over
 * layer messages and layers. Edits arrive through buttonChanged, dialogProc and two interval
 * listeners, which forward tick counts to setBeat and setLength. The music keyboard reaches the
 * note-range fields through setMinNote and setMaxNote. Each TimeIntervalCtl gets its own listener
 * class because intervalChanged carries only ticks, so one shared listener could not tell the beat
 * control from the length control.
 */
#pragma once

#include "backend/layers/Layer.h"
#include "backend/layers/LayerMessageManager.h"
#include "gui/framework/component/StripSettingsPanel.h"
#include "gui/toolkit/Button.h"
#include "gui/toolkit/ComboBox.h"
#include "gui/toolkit/ComboButton.h"
#include "gui/toolkit/PopupMenu.h"
#include "gui/toolkit/TimeIntervalCtl.h"

#include <vector>

namespace Gui
{
class GdiManager;
}

class Note;

namespace Gui::Layers
{
class LayerPanel;

// The lower part of the layers screen: the settings of the first edit-selected layer, every field that
// differs among the edit-selected layers marked mixed; each edit goes into all of them at once.
class SettingsPanel final
    : public Component::StripSettingsPanel<Backend::Layers::LayerMessageManager, Backend::Layers::Layer>,
      public Button::Listener
{
  public:
    static constexpr int EDITOR_HEIGHT = 26;
    static constexpr int MIN_TICKS = 20;
    static constexpr int MAX_TICKS = 30720;
    // With the default of 480 ticks, the limits run from 20 ticks up to 30720, which is 64 times
    // the default.
    static constexpr int DEFAULT_TICKS = 480;

    SettingsPanel(PelGuiIF& pelGui, LayerPanel& layerPanel);

    void createWnd(HINSTANCE instance, HWND parentWindow) override;
    void initialize();
    void updateSequencePresetList();
    void refresh();
    void updateLayerLabel();
    void updateArpeggioControls();
    void markMixedValues();
    // The music keyboard in note-range mode: the note's name goes into the field, whose change applies it.
    void setMinNote(const Note& note);
    void setMaxNote(const Note& note);
    void buttonChanged(int id, bool checked) override;
    // The sequence menu's "Edit Sequences...": the modal sequence presets dialog.
    void editSequences();

    ComboBox& getList(int id);
    Button& getButton(int id);
    ComboButton& getToggleButton() { return toggleButton; }
    TimeIntervalCtl& getBeatControl() { return beatControl; }
    TimeIntervalCtl& getLengthControl() { return lengthControl; }

  protected:
    INT_PTR dialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // Sends every tick change of the beat control to setBeat. Interval type changes are dropped,
    // so only tick values reach the panel.
    class BeatTimeIntervalCtlListener final : public TimeIntervalCtl::Listener
    {
      public:
        explicit BeatTimeIntervalCtlListener(SettingsPanel& panel)
            : owner(&panel)
        {
        }
        void intervalChanged(int ticks) override { owner->setBeat(ticks); }
        void intervalTypeChanged(const TimeIntervalType&) override {}

      private:
        // Points to the enclosing panel. The listener is a member of that panel, so the panel
        // outlives it.
        SettingsPanel* owner;
    };

    // Same as the beat listener, but it forwards to setLength for the length control.
    class LengthTimeIntervalCtlListener final : public TimeIntervalCtl::Listener
    {
      public:
        explicit LengthTimeIntervalCtlListener(SettingsPanel& panel)
            : owner(&panel)
        {
        }
        void intervalChanged(int ticks) override { owner->setLength(ticks); }
        void intervalTypeChanged(const TimeIntervalType&) override {}

      private:
        SettingsPanel* owner;
    };

    static TimeIntervalCtl::Colours intervalColours(const GdiManager& gdi);
    void createIntervalControl(TimeIntervalCtl& control, int markerId, int id);
    void applyField(int id);
    void noteRangeChanged(int id);
    void setBeat(int ticks);
    void setLength(int ticks);
    void arpeggioChanged();
    void sequenceChanged();
    void showSequenceMenu(int x, int y);
    // Receives the layers that an edit produced, whatever field or control the edit came from.
    void finishEdit(const std::vector<Backend::Layers::Layer>& changed);
    void showEditor(bool show);
    // Zero while baseRect still holds its zeroed initial value.
    int baseHeight() const { return baseRect.bottom - baseRect.top; }

    LayerPanel* owner;
    // Declared before beatControl and lengthControl, so the listeners are constructed before those
    // controls and destroyed after them.
    BeatTimeIntervalCtlListener beatListener;
    LengthTimeIntervalCtlListener lengthListener;
    ComboBox channelList;
    PopupMenu sequenceMenu;
    ComboButton toggleButton;
    ComboBox keyList;
    ComboBox arpeggioList;
    ComboBox sequenceList;
    // Starts zeroed until it is filled in.
    RECT baseRect = {};
    TimeIntervalCtl beatControl;
    TimeIntervalCtl lengthControl;
    Button monoButton;
    Button noteStackButton;
    Button editButton;
    Button sequenceFunctionButton;
    Button useNoteButton;
    Button useVelocityButton;
};
}  // namespace Gui::Layers
