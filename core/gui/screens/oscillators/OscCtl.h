#pragma once

#include "backend/oscillators/OscList.h"
#include "base/MidiMessage.h"
#include "base/TimeIntervalType.h"
#include "base/WindowBase.h"
#include "gui/toolkit/TimeIntervalCtl.h"
#include "gui/framework/component/ComponentCtl.h"

#include <memory>
#include <vector>

class Skinner;

namespace WindowsLib
{
class Bitmap;
}

namespace Gui
{
class PelGuiIF;

namespace Oscillators
{
// The oscillator strips: one 31-pixel row per oscillator with its number, start/stop box, speed control,
// the value it last sent (knob and number) and its event. Keeps the edit and data selections and reports
// clicks to its listener; it changes no oscillator itself.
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

        void intervalChanged(int ticks) override;
        void intervalTypeChanged(const TimeIntervalType& type) override;
        void paint(HDC dc, HDC knobDc, const RECT& r) const;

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
    // Value areas repaint at most once per this many milliseconds.
    static constexpr UINT VALUE_REPAINT_MS = 30;
    static constexpr UINT_PTR VALUE_TIMER = 1;

    OscCtl(PelGuiIF& pelGui, Listener& clickListener);
    ~OscCtl() override;

    void create(HINSTANCE instance, HWND parent);
    HWND getWindow() const { return WindowBase::getWindow(); }

    // Inserted at `at`, appended for at < 0; stopped, unselected, showing 0.
    void addOsc(int at, int speedTicks, const TimeIntervalType& mode,
                const Backend::MidiEngine::MidiMessage& message);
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
    static void registerClass(HINSTANCE instance);
    static bool& flagOf(Osc& strip, int kind)
    {
        return kind == DATA ? strip.dataSelected : strip.editSelected;
    }
    void resize();
    void invalidate(int left, int top, int right, int bottom, bool erase);
    void paint();
    void showHelp(LPARAM screenPoint);
    void handleButtonDown(POINT point);
    void paintPendingValues();

    PelGuiIF* gui;
    Skinner* skinner;
    std::vector<std::unique_ptr<Osc>> strips;
    int editCursor = -1;
    int dataCursor = -1;
    Listener* listener;
    WindowsLib::Bitmap* knob;
    bool valueTimer = false;
    int valueRepaints = 0;
};
}  // namespace Oscillators
}  // namespace Gui
