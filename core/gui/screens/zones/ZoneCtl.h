#pragma once

#include "backend/zones/Zone.h"
#include "base/UniqueHandle.h"
#include "base/WindowBase.h"
#include "gui/framework/component/ComponentCtl.h"
#include "gui/framework/component/SelectionCursors.h"

#include <vector>

namespace Gui
{
class MusicKeyboardCtl;
class PelGuiIF;

namespace Zones
{
// The zone rows: one rectangle per zone under the music keyboard's keys of its notes moved by its
// transposition. A left drag transposes by octaves, a right drag by half steps (ZCTRANSPOSE to the parent,
// wParam the zone, lParam the new transposition); a click data-selects the zone through the listener.
class ZoneCtl final : public Component::ComponentCtl<Backend::Zones::ZoneId>, private WindowsLib::WindowBase
{
  public:
    class Listener
    {
      public:
        virtual void zoneClicked(Backend::Zones::ZoneId id) = 0;

      protected:
        ~Listener() = default;
    };

    struct Row
    {
        int lowestNote = 0;
        int highestNote = 0;
        bool dataSelected = false;
        int transpose = 0;
        Backend::Zones::ZoneId id = Backend::Zones::Zone::NO_ZONE;
    };

    static constexpr char WINDOW_PROPERTY[] = "ZoneCtl";
    static const char* const WINDOW_CLASS;
    static constexpr int CONTROL_ID = 120;
    static constexpr int WIDTH = 551;
    static constexpr int ROW_HEIGHT = 18;
    static constexpr int BOX_HEIGHT = 13;
    static constexpr int MAX_TRANSPOSE = 127;

    ZoneCtl(PelGuiIF& pelGui, Listener& clickListener);

    void create(HINSTANCE instance, HWND parent);
    HWND getWindow() const { return WindowBase::getWindow(); }

    void clearRows() { rows.clear(); }
    void addRow(const Row& row) { rows.push_back(row); }
    void resize();
    // A drag whose zone is gone ends; otherwise it goes on with the zone's new row, which shows the drag's
    // transposition.
    void rowsRebuilt();
    Backend::Zones::ZoneId getSelectedZone() const;
    // -1 stands for the data-selected zone.
    int findZone(int id) const;
    void repaintZone(int row);

    int getRowCount() const { return static_cast<int>(rows.size()); }
    const Row* getRow(int row) const;
    bool isDragging() const { return dragging; }
    RECT getZoneRect(int row) const;
    RECT getKeyboardRect() const;
    // The row beside whose rectangle the point lies (left set when left of it), -1 for none.
    int rowAt(POINT point, bool& left) const;
    void transposeToward(int row, int x, bool left);

    bool isSelected(const Backend::Zones::ZoneId& id, int kind) const override;
    void setSelected(const Backend::Zones::ZoneId& id, bool selected, int kind) override;
    void setOthersSelected(const Backend::Zones::ZoneId& except, bool selected, int kind) override;
    bool selectRange(const Backend::Zones::ZoneId&, const Backend::Zones::ZoneId&, int) override
    {
        return true;
    }
    Backend::Zones::ZoneId getFirstSelected(int kind) override;
    bool isAnySelected(int) override { return false; }
    Backend::Zones::ZoneId getNextSelected(bool restart, int kind) override;

  private:
    LRESULT windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    // The key's edges in this control's client coordinates; the note is kept within 0 to 127.
    RECT keyRect(int note) const;
    void paint();
    void buttonDown(POINT point, bool right);
    void drag(POINT point);
    void endDrag();
    void setTranspose(int row, int transpose);

    PelGuiIF* gui;
    std::vector<Row> rows;
    bool dragging = false;
    Backend::Zones::ZoneId dragZone = Backend::Zones::Zone::NO_ZONE;
    // The drag's own count: answers to its earlier steps may rebuild the rows with older values.
    int dragTranspose = 0;
    POINT reference = {};
    bool rightDrag = false;
    Component::SelectionCursors cursors;
    Listener* listener;
    // Owns the window getWindow() answers. Last, so that it goes first: the window's last messages still find
    // every other member.
    WindowsLib::UniqueWindow ownedWindow;
};
}  // namespace Zones
}  // namespace Gui
