#pragma once

#include "gui/framework/component/ComponentCtl.h"

namespace Gui::Component
{
// Where getNextSelected stands in each selection of a control whose elements are the rows 0 to count - 1.
class SelectionCursors
{
  public:
    // The first row after the kind's cursor (from row 0 when restart) for which selected (row) holds; the
    // cursor moves to it. At the end the cursor and the answer are -1.
    template <class Selected> int next(bool restart, int kind, int count, Selected&& selected)
    {
        int& cursor = kind == ComponentCtl<int>::DATA ? dataCursor : editCursor;
        for (int row = restart ? 0 : cursor + 1; row < count; ++row)
        {
            if (row >= 0 && selected(row))
            {
                cursor = row;
                return row;
            }
        }
        cursor = -1;
        return -1;
    }

    void reset()
    {
        editCursor = -1;
        dataCursor = -1;
    }

  private:
    int editCursor = -1;
    int dataCursor = -1;
};
}  // namespace Gui::Component
