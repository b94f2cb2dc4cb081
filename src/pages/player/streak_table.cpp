#include "pages/player/streak_table.h"

#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_line_comparators.h"
#include "platform/calendar_date.h"
#include "platform/list_order.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/wm/grid.h"

namespace {

struct STREAK_KIND_TEXT {
    const char* name;
    const char* unit;  // after a length of 2 or more
    const char* one;   // a length of 0 or 1
};

constexpr STREAK_KIND_TEXT STREAK_KINDS[] = {
    {"Hitting Streak", " Games", "1 Game"},         {"Scoring Streak", " Games", "1 Game"},
    {"Home Run Streak", " Games", "1 Game"},        {"RBI Streak", " Games", "1 Game"},
    {"Saves Streak", " Opportunities", "1 Opportunity"}, {"Winning Streak", " Decisions", "1 Decision"},
    {"Losing Streak", " Decisions", "1 Decision"},  {"Undefeated Streak", " Games", "1 Game"},
};
constexpr int32_t BATTING_KINDS_END = 4;

constexpr int16_t TITLE_WEIGHTS[] = {1};
// The kind's column holds its longest name, "Undefeated Streak", whole.
constexpr int16_t STREAK_WEIGHTS[] = {5, 4, 6, 4, 4};
constexpr int16_t ENDED_COLUMNS = 5;
constexpr const char* HEADINGS[] = {"Streak Type", "Streak", "League", "Started", "Ended"};

struct KIND_RANGE {
    int32_t first;
    int32_t end;
};

// One section: its title in a row of one column, its headings in a row of
// their own (so the fifth, "Ended", has a column to stand in), then a row
// per streak of the table's kinds that is running (ended false) or over.
int32_t add_streak_section(WM_GRID* grid, int32_t row, const PLAYER& player, bool ended, KIND_RANGE kinds,
                           int16_t columns)
{
    grid->set_columns(1, TITLE_WEIGHTS);
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_BEIGE), ended ? "ENDED STREAKS" : "ACTIVE STREAKS");
    grid->set_columns(columns, STREAK_WEIGHTS);
    const int32_t headings = ended ? 5 : 4;
    for (int32_t c = 0; c < headings; ++c)
        grid->add_text_cell(c, row, skin_style(STYLE_GRID_TITLE_BEIGE_LEFT), HEADINGS[c]);
    ++row;
    const WM_STYLE_SET* entry = skin_style(STYLE_GRID_ENTRY_LEFT);
    for (int32_t i = 0; i < player.streaks.count; ++i) {
        const auto* streak = static_cast<const PLAYER_STREAK*>(player.streaks.get(i));
        if (!streak || (streak->has_ended != 0) != ended || streak->streak_id < kinds.first ||
            streak->streak_id >= kinds.end)
            continue;
        const STREAK_KIND_TEXT& kind = STREAK_KINDS[streak->streak_id];
        const std::string length =
            streak->value < 2 ? std::string(kind.one) : std::to_string(streak->value) + kind.unit;
        grid->add_text_cell(0, row, entry, kind.name);
        grid->add_text_cell(1, row, entry, length.c_str());
        grid->add_text_cell(2, row, entry, DATABASE::get_league_name(current_database, streak->league_id));
        grid->add_text_cell(3, row, entry, get_date_text(streak->started, 2));
        if (ended)
            grid->add_text_cell(4, row, entry, get_date_text(streak->ended, 2));
        ++row;
    }
    return row;
}

}  // namespace

void add_streaks_table(PANEL_FRAME* frame, int32_t left_column_width, PLAYER& player, STREAK_GROUP group,
                       int16_t active_columns)
{
    const int16_t x = int16_t(left_column_width + 4);
    const int16_t height = frame->get_content_height();
    const int16_t row_height = gs_grid_row_height > 0 ? gs_grid_row_height : 20;
    WM_GRID* grid = create_styled_grid_with_beige_background(
        frame, x, 0, int16_t(frame->get_content_width() - 1), int16_t(height / 2 - 4), ENDED_COLUMNS,
        STREAK_WEIGHTS, int16_t(height / 2 / row_height), skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT),
        skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    const KIND_RANGE kinds = group == STREAKS_OF_BATTING
                                 ? KIND_RANGE{0, BATTING_KINDS_END}
                                 : KIND_RANGE{BATTING_KINDS_END, int32_t(std::size(STREAK_KINDS))};
    const int16_t running = active_columns == 4 ? 4 : ENDED_COLUMNS;
    // The list stays in league and kind order, as the other views of his
    // streaks expect to find it.
    sort_list(&player.streaks, compare_player_streaks, 1);
    const int32_t row = add_streak_section(grid, 0, player, false, kinds, running);
    add_streak_section(grid, row, player, true, kinds, ENDED_COLUMNS);
    frame->add_child(grid, true);
}
