#pragma once

#include "base/Brush.h"
#include "base/Key.h"
#include "base/UniqueHandle.h"
#include "base/WindowBase.h"
#include "gui/framework/component/ComponentCtl.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Gui
{
class PelGuiIF;

namespace ComputerInput
{
// The picture of a 104-key PC keyboard on the computer-keyboard screen. For the modifier combination the
// main panel chose it shows which keys carry functions, which are held and which cannot be used; it keeps
// the edit selection of keys and reports left presses, releases and right clicks to its listener.
class ComputerKeyboardCtl final : public Component::ComponentCtl<Key>, public WindowsLib::WindowBase
{
  public:
    class Listener
    {
      public:
        virtual void mouseLeft(const Key& key) = 0;
        virtual void keyReleased(const Key& key) = 0;
        virtual void keyPressed(const Key& key) = 0;
        virtual void keyRightClicked(const Key& key) = 0;

      protected:
        ~Listener() = default;
    };

    struct KeyState
    {
        Key key;
        bool selected = false;
        // Lit while held by the mouse or the real keyboard.
        bool pressed = false;
        // No function under this modifier combination.
        bool unassigned = true;
    };

    struct Modifiers
    {
        bool shift = false;
        bool control = false;
        bool alt = false;
        bool win = false;

        bool operator==(const Modifiers& other) const
        {
            return shift == other.shift && control == other.control && alt == other.alt && win == other.win;
        }
        bool operator!=(const Modifiers& other) const { return !(*this == other); }
    };

    struct LayoutEntry
    {
        int code;
        RECT rect;
    };

    static constexpr char WINDOW_PROPERTY[] = "THIS";
    static const char* const WINDOW_CLASS;
    static constexpr int CONTROL_ID = 102;
    static constexpr int WIDTH = 470;
    static constexpr int HEIGHT = 155;
    static constexpr int HELP_STRING = 154;

    // The brushes in this order: assigned, assigned pressed, unassigned, unassigned pressed, key frame,
    // unusable, selection frame.
    ComputerKeyboardCtl(PelGuiIF& pelGui, const WindowsLib::Brush& assigned,
                        const WindowsLib::Brush& assignedPressed, const WindowsLib::Brush& unassigned,
                        const WindowsLib::Brush& unassignedPressed, const WindowsLib::Brush& keyFrame,
                        const WindowsLib::Brush& unusable, const WindowsLib::Brush& selectionFrame,
                        Listener* keyListener);
    ~ComputerKeyboardCtl() override = default;

    HWND create(HINSTANCE instance, HWND parent);

    bool isSelected(const Key& key, int kind) const override;
    void setSelected(const Key& key, bool selected, int kind) override;
    void setOthersSelected(const Key& except, bool selected, int kind) override;
    bool selectRange(const Key& from, const Key& to, int kind) override;
    Key getFirstSelected(int kind) override { return getNextSelected(true, kind); }
    bool isAnySelected(int kind) override;
    Key getNextSelected(bool restart, int kind) override;

    // Created as {key, not selected, not pressed, unassigned} when missing.
    KeyState& getKeyState(const Key& key);
    const KeyState* findKeyState(const Key& key) const;
    void redrawKey(const KeyState& state);
    void invalidateKeyRect(const RECT& rect);
    // The key code at a client point, or KeyCode::NONE.
    int keyAt(POINT point) const;
    // The usable selected keys under the current modifiers, in key order.
    void getSelectedKeys(std::vector<Key>& keys) const;
    int countSelected() const;
    void invertSelection();
    // Every selected state of the old modifiers hands its selection to the same key under the new ones.
    void changeModifiers(const Modifiers& oldModifiers, const Modifiers& newModifiers);
    // Which modifier buttons may change: a flag is cleared when flipping it makes a selected key unusable.
    void getModifierAvailability(const Modifiers& modifiers, bool& shift, bool& control, bool& alt,
                                 bool& win);
    // Every state loses its pressed mark; the picture is drawn again.
    void clearPressed();
    // Every state is marked unassigned; the picture is drawn again.
    void markAllUnassigned();

    static std::string getKeyCaption(int code);
    std::string getHelpText(int x, int y) const;
    static const std::vector<LayoutEntry>& getLayout();
    // The rectangle of a key of the picture; false for a code it lacks.
    static bool getKeyRect(int code, RECT& rect);

    const Modifiers& getCurrentModifiers() const { return currentModifiers; }
    void setCurrentModifiers(const Modifiers& modifiers) { currentModifiers = modifiers; }
    Key withCurrentModifiers(int code) const;
    const Key& getPressedKey() const { return pressedKey; }

  private:
    // Key states sort by the key's place in the layout, then by modifiers, so that the first selected key is
    // the same from one run to the next.
    using StateOrder = std::pair<int, int32_t>;

    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    static StateOrder orderOf(const Key& key);
    static int positionOf(int code);
    void handleLeftButtonDown(POINT point);
    void handleRightButtonDown(POINT point);
    void handleLeftButtonUp();
    void handleMouseLeave();
    void paint();
    const WindowsLib::Brush& brushFor(const Key& key, const KeyState& state) const;
    void redrawWhole();

    PelGuiIF* gui;
    Listener* listener;
    const WindowsLib::Brush& assignedBrush;
    const WindowsLib::Brush& assignedPressedBrush;
    const WindowsLib::Brush& unassignedBrush;
    const WindowsLib::Brush& unassignedPressedBrush;
    const WindowsLib::Brush& keyFrameBrush;
    const WindowsLib::Brush& unusableBrush;
    const WindowsLib::Brush& selectionFrameBrush;
    std::map<StateOrder, KeyState> keyStates;
    Key pressedKey{KeyCode(KeyCode::NONE)};
    // Where getNextSelected goes on: from the start, after a state, or at the end.
    enum class Cursor
    {
        START,
        AFTER,
        END
    } cursor = Cursor::START;
    StateOrder cursorAfter{0, 0};
    // The window's until SetWindowRgn takes it.
    WindowsLib::UniqueGdiObject region;
    Modifiers currentModifiers;
    std::string helpText;
};
}  // namespace ComputerInput
}  // namespace Gui
