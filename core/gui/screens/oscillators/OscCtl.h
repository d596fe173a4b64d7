#pragma once

#include "backend/oscillators/OscList.h"
#include "base/MidiMessage.h"
#include "base/TimeIntervalType.h"
#include "base/UniqueHandle.h"
#include "base/WindowBase.h"
#include "gui/framework/component/ComponentCtl.h"
#include "gui/framework/component/SelectionCursors.h"
#include "gui/toolkit/StripRows.h"
#include "gui/toolkit/TimeIntervalCtl.h"

#include <climits>
#include <memory>
#include <vector>

namespace WindowsLib
{
class Bitmap;
}

namespace Gui
{
class PelGuiIF;
class Skinner;

namespace Oscillators
{
// The oscillator strips: one 31-pixel row per oscillator with its number, start/stop box, speed control,
// the value it last sent (knob and number) and its event. Keeps the edit and data selections and reports
// clicks to its listener; it changes no oscillator itself. The strips are drawn in this one window; a strip's
// speed control, a window of its own, is made only once the strip comes on the screen, so that a program of
// thousands of oscillators costs no more windows than a screenful.
class OscCtl final : public Component::ComponentCtl<Backend::Oscillators::OscId>,
                     private WindowsLib::WindowBase
{
  public:
    class Listener
    {
      public:
        virtual void oscClicked(int index) = 0;
        virtual void playingToggled(int index) = 0;
        virtual void oscDataClicked(int index) = 0;
        virtual void speedModeChanged(int index, const TimeIntervalType& mode) = 0;
        virtual void speedChanged(int index, int ticks) = 0;

      protected:
        ~Listener() = default;
    };

    // One strip; its speed control reports to it, and it passes the reports on with its index.
    class Osc final : public TimeIntervalCtl::Listener
    {
      public:
        Osc(OscCtl& owner, int stripIndex, int speedTicks, const TimeIntervalType& mode,
            const Backend::MidiEngine::MidiMessage& message);
        // The speed control, made on first use; it shows the strip's speed and mode.
        TimeIntervalCtl& getSpeedCtl();
        // The speed control's window, made when the strip has none yet.
        void showSpeedCtl();
        // Speed and mode for the strip and its speed control, when it has one.
        void setSpeed(int ticks);
        void setSpeedMode(const TimeIntervalType& mode);

        void intervalChanged(int ticks) override;
        void intervalTypeChanged(const TimeIntervalType& type) override;
        // The strip's body r, as far as the part of it to paint reaches: a value repaint draws only the
        // value, not the texts beside it.
        void paint(HDC dc, HDC knobDc, const RECT& r, const RECT& area) const;

        OscCtl* control;
        int index;
        bool editSelected = false;
        bool dataSelected = false;
        bool playing = false;
        int speed;
        TimeIntervalType speedMode;
        int value = 0;
        // A value arrived that the window does not show yet.
        bool valuePending = false;
        Backend::MidiEngine::MidiMessage midiMessage;
        // Null until the strip comes on the screen.
        std::unique_ptr<TimeIntervalCtl> speedCtl;
    };

    static constexpr char WINDOW_PROPERTY[] = "OscCtl";
    static const char* const WINDOW_CLASS;
    static constexpr int CONTROL_ID = 112;
    static constexpr int SPEED_ID = 113;
    static constexpr int WIDTH = 554;
    static constexpr int ROW_HEIGHT = 31;
    static constexpr int MIN_SPEED = 40;
    static constexpr int MAX_SPEED = 30720;
    // Value areas repaint at most once per this many milliseconds: under 33 times a second.
    static constexpr UINT VALUE_REPAINT_MS = 31;
    static constexpr UINT_PTR VALUE_TIMER = 1;

    OscCtl(PelGuiIF& pelGui, Listener& clickListener);
    ~OscCtl() override;

    void create(HINSTANCE instance, HWND parent);
    HWND getWindow() const { return WindowBase::getWindow(); }

    // Inserted at `at`, appended for at < 0; stopped, unselected, showing 0.
    void addOsc(int at, int speedTicks, const TimeIntervalType& mode,
                const Backend::MidiEngine::MidiMessage& message);
    // Every strip made again, one per oscillator, showing whether it plays and its data selection; the window
    // is laid out once (the caller repaints it).
    void setOscillators(const std::vector<Backend::Oscillators::Oscillator>& oscillators);
    void removeOsc(int index);
    void clear();
    void setPlaying(int index, bool playing);
    void setMessage(int index, const Backend::MidiEngine::MidiMessage& message);
    // Stores the value; the window shows it at the next value repaint.
    void setValue(int index, int value);
    void repaintOsc(int index);
    // The knob pointer's end for a shown value, relative to the knob's centre.
    static POINT pointerOffset(int value, const Backend::MidiEngine::MidiMessage& message);

    int getStripCount() const { return static_cast<int>(strips.size()); }
    // Null outside the strips.
    Osc* getOsc(int index);
    const Osc* getOsc(int index) const;
    bool isMultipleSelected(int kind) const;
    // Value repaints done since the control was made.
    int getValueRepaintCount() const { return valueRepaints; }
    bool isValueTimerRunning() const { return valueTimer; }

    int oscAt(POINT point) const;
    int playBoxAt(POINT point) const;
    int numberBoxAt(POINT point) const;

    bool isSelected(const Backend::Oscillators::OscId& index, int kind) const override;
    void setSelected(const Backend::Oscillators::OscId& index, bool selected, int kind) override;
    void setOthersSelected(const Backend::Oscillators::OscId& except, bool selected, int kind) override;
    bool selectRange(const Backend::Oscillators::OscId& first, const Backend::Oscillators::OscId& last,
                     int kind) override;
    Backend::Oscillators::OscId getFirstSelected(int kind) override { return getNextSelected(true, kind); }
    bool isAnySelected(int kind) override;
    Backend::Oscillators::OscId getNextSelected(bool restart, int kind) override;

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    static bool& flagOf(Osc& strip, int kind)
    {
        return kind == DATA ? strip.dataSelected : strip.editSelected;
    }
    void resize();
    void invalidate(int left, int top, int right, int bottom, bool erase);
    // The part of the client area it painted, empty for none.
    RECT paint();
    // Speed controls for the strips that meet the area and lie on the screen.
    void showSpeedCtls(const RECT& area);
    void showHelp(LPARAM screenPoint);
    void handleButtonDown(POINT point);
    void paintPendingValues();
    // The strip whose box from left to right (in every strip) holds the point, -1 for none.
    int boxAt(POINT point, int left, int right) const;

    PelGuiIF* gui;
    Skinner* skinner;
    std::vector<std::unique_ptr<Osc>> strips;
    Component::SelectionCursors cursors;
    Listener* listener;
    WindowsLib::Bitmap* knob;
    // The off-screen picture of the last paint, as large as the largest area painted, selected into its
    // context (which goes first), and the context the knob picture is drawn from.
    WindowsLib::UniqueGdiObject canvas;
    WindowsLib::UniqueMemoryDc canvasDc;
    WindowsLib::UniqueMemoryDc knobDc;
    SIZE canvasSize = {0, 0};
    bool valueTimer = false;
    int valueRepaints = 0;
    // The strips whose values arrived since the last value repaint lie within these.
    int pendingFirst = INT_MAX;
    int pendingLast = -1;
    // Owns the window getWindow() answers. Last, so that it goes first: the window's last messages still find
    // every other member.
    WindowsLib::UniqueWindow ownedWindow;
};
}  // namespace Oscillators
}  // namespace Gui
