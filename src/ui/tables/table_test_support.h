#pragma once
// Test code: a list owner for tables. It holds a number of records (its
// positions are the records), answers every fill as a list panel does, with
// one label per cell reading "p:c", and logs every event the table sends.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/data_device.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_prompts.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace table_test {

struct EVENT {
    int32_t event;
    int32_t first;
    int32_t last;
};

struct TEST_OWNER {
    int32_t records = 0;
    std::vector<EVENT> events;
    // What the owner keeps in the state file after the table's part.
    int32_t own_data = 0;
    int32_t own_data_read = -1;
    // Called at the start of every fill.
    std::function<void()> on_fill;

    static int32_t callback(TABLE* table, int32_t event, int32_t first, int32_t last, intptr_t user,
                            DATA_DEVICE* file, WM_MENU*)
    {
        auto* owner = reinterpret_cast<TEST_OWNER*>(user);
        owner->events.push_back({event, first, last});
        if (event == TABLE_EVENT_READ_STATE && file)
            read_long(file, &owner->own_data_read);
        if (event == TABLE_EVENT_WRITE_STATE && file)
            write_long(file, owner->own_data);
        if (event != TABLE_EVENT_FILL)
            return 0;
        if (owner->on_fill)
            owner->on_fill();
        const int32_t count = owner->records;
        last = std::min(last, count - 1);
        table->set_row_count(count, first, last);
        for (int32_t p = first; p <= last; ++p) {
            for (int32_t c = 0; c < table->current_view.shown_count(); ++c) {
                char text[48];
                std::snprintf(text, sizeof text, "%d:%d", int(p), int(c));
                int32_t cached = -1;
                table->set_cell(p, c,
                                new WM_SCRIPT(get_style_set(nullptr, STYLE_GRID_ENTRY, &wm_skin, &cached), 0, 0, -1,
                                              -1, text));
            }
        }
        return 0;
    }

    std::vector<int32_t> events_of_kind(int32_t kind) const
    {
        std::vector<int32_t> firsts;
        for (const EVENT& e : events)
            if (e.event == kind)
                firsts.push_back(e.first);
        return firsts;
    }
};

// The text of the label in a cell; "" when none.
inline std::string cell_text(const WM_SCREEN_OBJECT* cell)
{
    return cell ? static_cast<const WM_SCRIPT*>(cell)->get_text() : "";
}

// A catalogue of n columns with ids 1..n, all shown, the first the sort key.
struct CATALOGUE {
    std::vector<TABLE_VIEW_COLUMN> columns;
    TABLE_VIEW view;

    explicit CATALOGUE(int32_t n, int16_t width = 0, bool shown = true) : columns(size_t(n) + 1)
    {
        for (int32_t i = 0; i < n; ++i) {
            char title[32];
            std::snprintf(title, sizeof title, "Column %d", int(i + 1));
            columns[size_t(i)].init("", "", title, int16_t(i + 1), 0, width, 0, shown ? 1 : 0, -1, i == 0 ? 0 : -1,
                                    0);
        }
        TABLE_VIEW made("Default", columns.data(), nullptr);
        view.copy_from(made);
    }
};

}  // namespace table_test
