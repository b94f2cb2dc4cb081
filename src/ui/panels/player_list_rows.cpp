// The rows of a player list: the shown list brought up to date (filter,
// statistics, sort) and the cells of the rows the table asks for, the
// headings aligned to them, the state line in the header and footer and
// the mass-select box in the tag column's heading. A list narrower than its
// view shows the leading columns that fit whole.

#include <algorithm>
#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/columns/player_columns.h"
#include "ui/panels/player_list_cells.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/tables/table.h"
#include "ui/tables/table_skin_lookups.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The three id ranges are the batting, pitching and fielding statistics columns, the same ones
// make_stat_cell fills. Both ends are inclusive, so 538 counts and 539 does not. A range widened
// here has to be widened in stat_value too, or its cells come back as unknown ids.
bool is_stats_column(int32_t id)
{
    return (id >= 501 && id <= 538) || (id >= 601 && id <= 670) || (id >= 701 && id <= 720);
}

// Columns whose values depend on the scouting source. One of them in the view is enough to bring
// the "Scouting by" piece into the state line.
bool is_rating_column(int32_t id)
{
    return id == 29 || id == 30 || (id >= 101 && id <= 122) || (id >= 201 && id <= 241) ||
           (id >= 301 && id <= 319);
}

// Stops at the first shown column that passes the test. Null columns are skipped, and a view
// showing nothing gives false.
bool view_shows(const TABLE_VIEW& view, bool (*test)(int32_t))
{
    for (int32_t n = 0; n < view.shown_count(); ++n)
        if (const TABLE_VIEW_COLUMN* column = view.get_shown_column(n); column && test(column->id))
            return true;
    return false;
}

// The codes listed here stand for groups of positions or for no restriction. Any other code is
// taken as a single position and gets its text from position_text.
const char* position_piece(uint8_t position)
{
    switch (position) {
    case 0: return "All Players";
    case 1: return "All Pitchers";
    case 14: return "All Batters";
    case 17: return "Infielders";
    case 18: return "Outfielders";
    case 19: return "All Relievers";
    default: return position_text(position, true);
    }
}

// The level code is the index into the array, so the order of the texts must follow the codes: 0
// is all levels, 9 college, 10 high school. A level of 11 or more would read past the end and gets
// "No Stats Scope" instead.
const char* scope_piece(uint8_t level)
{
    static const char* const scopes[11] = {
        "Stats Scope: All Levels",   "Stats Scope: Majors",        "Stats Scope: Triple-A",
        "Stats Scope: Double-A",     "Stats Scope: Single-A",      "Stats Scope: Short Season Single-A",
        "Stats Scope: Rookie League", "Stats Scope: International", "Stats Scope: Winter Leagues",
        "Stats Scope: College Leagues", "Stats Scope: High School Leagues"};
    return level <= 10 ? scopes[level] : "No Stats Scope";
}

// Each piece ends in " - ", so the next piece, or the player count in the footer, can be appended
// without checking what came before.
void add_piece(KELM_STRING* line, const char* first, const char* second = nullptr)
{
    line->append(first);
    if (second)
        line->append(second);
    line->append(" - ");
}

// What a cell's text needs at the least: a label or a button gives up its
// side gaps before its text is cut.
int32_t least_cell_width(const WM_SCREEN_OBJECT* cell)
{
    // With gaps of 4 on both sides the label can give up 4 + 4 + 2 = 10, so a wanted width of 50
    // becomes 40. Negative gaps count as 0. A cell that wants no more than its gaps, say 8 against
    // 10, keeps its wanted width so that the result never drops to zero or below through the
    // subtraction.
    const int32_t wanted = wm_wanted_width(cell);
    int32_t gaps = 0;
    if (auto* label = dynamic_cast<const WM_SCRIPT*>(cell))
        gaps = std::max<int32_t>(label->left_gap, 0) + std::max<int32_t>(label->right_gap, 0) + 2;
    else if (auto* button = dynamic_cast<const WM_BUTTON*>(cell))
        gaps = std::max<int32_t>(button->left_gap, 0) + std::max<int32_t>(button->right_gap, 0) + 2;
    return wanted > gaps ? wanted - gaps : wanted;
}

// Rows that overflow the grid are drawn beside its scroll bar, made at the
// next paint; a bar left from a longer list goes then. A column's room is
// measured where its cells will be drawn.
bool drawn_beside_bar(const WM_GRID& grid)
{
    return grid.is_scrollable() && (grid.style.ssef_flags & SSEF_GRID_NO_SCROLLBAR) == 0;
}

// The width a cell of the row has in that column as the row will be drawn.
// A fixed heading row's last cell reaches over the bar's top; without the
// bar it loses that reach at the next paint.
int32_t drawn_cell_width(const WM_GRID& grid, int32_t row, int32_t column)
{
    const WM_GRID_ROW& drawn = *grid.rows[row];
    const bool beside_bar = drawn_beside_bar(grid);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // The span must be asked for with the same bar state that the next paint will use, not with
    // the bar the grid happens to have now.
    drawn.get_cell_span(column, beside_bar, &left, &top, &right, &bottom);
    if (!beside_bar && column == drawn.cell_count - 1)
        right -= drawn.last_column_extra;
    // The span includes both its edges: left 0 and right 39 make 40. The floor of 1 keeps a
    // collapsed column from giving a zero or negative width.
    return std::max(right - left + 1, 1);
}

}  // namespace

// Builds the line from left to right, for example "Default View - No Filter - Position: All
// Players - ". The closing separator is left on, because create_player_list appends the count text
// to the same string for the footer. The statistics and scouting pieces appear only when the view
// shows a column they apply to.
void PLAYER_LIST_PANEL::compose_state_line(const TABLE_VIEW& view, const TABLE_FILTER& filter,
                                           KELM_STRING* line) const
{
    const PLAYER_LIST_STATE& state = player_list_state();
    const PLAYER_LIST_SETTINGS& s = state.list_settings;
    line->set(view.name.is_empty() ? "Default" : view.name.c_str());
    line->append(" View");
    if (table && !table->is_view_saved())
        line->append(" (not saved)");
    line->append(" - ");

    // A filter without conditions restricts nothing, so its name and its saved state are left out.
    if (filter.condition_count() == 0) {
        add_piece(line, "No Filter");
    } else {
        line->append(filter.name.is_empty() ? "Custom Filter" : filter.name.c_str());
        if (table && !table->is_filter_saved())
            line->append(" (not saved)");
        line->append(" - ");
    }

    add_piece(line, "Position: ", position_piece(s.position));

    if (view_shows(view, is_stats_column)) {
        // The draft pool sums college and high-school lines whatever level is set, so the scope
        // setting is not shown for it.
        add_piece(line, kind == PLAYER_LIST_DRAFT ? "HS / College" : scope_piece(s.level));
        if (stats_period != 0)
            add_piece(line, "Period: ", split_name_text(stats_period));
        if (s.split > 1)
            add_piece(line, "Split: ", split_name_text(s.split));
        // Under a period the sums take the period and the first split only, which leaves a second
        // split without effect and out of the line.
        if (s.double_split > 1 && stats_period == 0)
            add_piece(line, "Double Split: ", split_name_text(s.double_split));
    }

    if (view_shows(view, is_rating_column)) {
        // Only a positive source is looked up as a coach id, and only while a database is open.
        // When no coach is found, the piece keeps its heading with an empty name.
        const COACH* scout = state.scouting_source > 0 && current_database
                                 ? current_database->get_coach(state.scouting_source)
                                 : nullptr;
        const char* source = state.scouting_source == -1 ? "BREKKA" : scout ? scout->get_full_name(false).c_str() : "";
        add_piece(line, "Scouting by: ", source);
    }
}

void PLAYER_LIST_PANEL::compose_count_text(int32_t count, KELM_STRING* text) const
{
    if (count == 0) {
        text->set("No Players found");
    } else if (count == 1) {
        text->set("1 Player found");
    } else {
        // Emptied first because append_int only adds to what the string holds. A count of 12 gives
        // "12 Players found".
        text->set("");
        text->append_int(count);
        text->append(" Players found");
    }
    // Added whatever the count, so an empty draft list carries the legend too.
    if (kind == PLAYER_LIST_DRAFT)
        text->append("... (* High-School Player)");
}

// Brings the list up to date and fills the rows from first to last, both inclusive. The order
// matters: statistics are summed before the filter and the sort, which may both read them, and the
// row count is set before cells are placed. An error return leaves the work done so far in place.
void PLAYER_LIST_PANEL::create_player_list(TABLE* for_table, int32_t first, int32_t last)
{
    // The cache outlives the call, so image lookups from an earlier fill can be reused. Each -1
    // marks a picture not looked up yet.
    static int32_t picture_cache[PLAYER_PICTURE_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    IMAGE* pictures[PLAYER_PICTURE_COUNT];
    for (int32_t i = 0; i < PLAYER_PICTURE_COUNT; ++i)
        pictures[i] = get_skin_image(player_list_picture_names[i], &picture_cache[i]);

    // Stored before the check, because stats_cover_view, populate_player_stats and the state line
    // all read the member and not the parameter.
    table = for_table;
    if (table == nullptr) {
        error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid table");
        return;
    }
    // Dropped before the copy is taken, so the filter applied to the players and the one named in
    // the state line are the same.
    table->drop_empty_filter();
    TABLE_FILTER filter;
    filter.copy_from(table->current_filter);
    // The first fill runs with the view the table opened with (the one it
    // kept from last time): a view chosen after it may need lines that fill
    // did not sum, which would otherwise show as zeros or another list's.
    if (!stats_cover_view())
        populate_player_stats();
    filter_players(filter);
    PLAYER_LIST_STATE& state = player_list_state();
    const int32_t count = state.shown_players.count;
    // The table may ask for rows the filtered list no longer has. With no players last becomes -1,
    // the row loop does not run, and the header and footer are still written.
    if (last >= count)
        last = count - 1;
    table->set_row_count(count, first, last);
    if (holder == nullptr) {
        error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid panel frame");
        return;
    }

    TABLE_VIEW view;
    view.copy_from(table->current_view);
    // Only the first sort column is used. With none, sort_id is 0, which is outside the sortable
    // ids.
    const TABLE_VIEW_COLUMN* sort_column = view.get_sort_column(0);
    const int32_t sort_id = sort_column ? sort_column->id : 0;
    if (!skip_sort_once && sort_id >= 1 && sort_id <= 814)
        sort_players(sort_id, sort_column->direction);
    // The skip holds for one fill only. It is cleared even when there was nothing to sort, so it
    // cannot suppress a later sort.
    skip_sort_once = 0;

    WM_LYT_APP_INFO* skin = &wm_skin;
    // Each pair is indexed by whether the cell lies in the sorted column: 0 plain, 1 highlighted.
    const WM_STYLE_SET* label_styles[2] = {table_style_of(skin, STYLE_TABLE_CELL),
                                           table_style_of(skin, STYLE_TABLE_CELL_HIGHLIGHTED)};
    const WM_STYLE_SET* link_styles[2] = {table_style_of(skin, STYLE_TABLE_CELL_BUTTON),
                                          table_style_of(skin, STYLE_TABLE_CELL_HIGHLIGHTED_BUTTON)};
    const WM_STYLE_SET* icon_styles[2] = {table_style_of(skin, STYLE_TABLE_CELL_WITH_ICON),
                                          table_style_of(skin, STYLE_TABLE_CELL_WITH_ICON_HIGHLIGHTED)};
    const int32_t shown = view.shown_count();
    for (int32_t r = first; r <= last && r >= 0; ++r) {
        auto* player = static_cast<PLAYER*>(state.shown_players.get(r));
        if (player == nullptr) {
            error_msgbox("PLAYER_LIST_PANEL:: create_player_list - unable to get current player");
            return;
        }
        for (int32_t n = 0; n < shown; ++n) {
            const TABLE_VIEW_COLUMN* column = view.get_shown_column(n);
            if (column == nullptr)
                continue;
            const int16_t id = column->id;
            const bool sorted = id == sort_id;
            PLAYER_LIST_CELL_STYLES styles;
            styles.label = label_styles[sorted];
            // Columns 1 to 5 carry the player's name, so their link is coloured by the player's
            // state instead of the plain link style.
            styles.link = id >= 1 && id <= 5 ? table_style_of(skin, player_name_style_name(*player, sorted))
                                             : link_styles[sorted];
            styles.icon = icon_styles[sorted];
            styles.pictures = pictures;
            bool known = true;
            WM_SCREEN_OBJECT* cell = make_player_list_cell(this, player, id, styles, sorted, &known);
            // An unknown id ends the whole fill, while a known column that has nothing to show
            // returns a null cell and just leaves its place empty. The flag is what tells the two
            // apart, so it must be tested first.
            if (!known) {
                error_msgbox("PLAYER_LIST_PANEL::create_player_list - invalid column id");
                return;
            }
            if (cell == nullptr)
                continue;
            // Read before the table takes the cell: it may delete one it
            // cannot place.
            auto* label = r == first ? dynamic_cast<WM_SCRIPT*>(cell) : nullptr;
            // The first filled row speaks for its column: the heading takes over the alignment of
            // that row's label. Cells that are not labels leave the heading as it is.
            if (label)
                align_heading_to_cell(*column, label->label_flags);
            table->set_cell(r, n, cell);
        }
    }

    KELM_STRING line, count_text;
    compose_state_line(view, filter, &line);
    compose_count_text(count, &count_text);
    // The header must be set before the count is appended, since both texts are made in the same
    // string and only the footer shows the count.
    table->set_header_text(line.c_str());
    line.append(count_text.c_str());
    table->set_footer_text(line.c_str());
    table->restore_scroll_position();
    // Comes after the rows are filled, because the fit measures the cells that are in the grid.
    keep_columns_whole();

    const TABLE_VIEW_COLUMN* tag = view.find_column(PLAYER_COLUMN_TAG_CONTROLS);
    if (tag && tag->shown && table->grid && table->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}) != nullptr) {
        auto* box = new WM_CHECK_BOX(table_style_of(skin, STYLE_MASS_SELECT_CHECK_BOX), 0, 0, "",
                                     &PLAYER_LIST_PANEL::handle_callback, this, 52);
        box->set_checked(select_all != 0);
        // The heading the box replaces is deleted: its column forgets it.
        WM_SCREEN_OBJECT* old = table->grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0});
        // Walks the table's own view, not the local copy, because the heading pointers to be
        // cleared are the ones the table keeps using. Hidden columns are covered as well.
        for (int32_t i = 0; i < table->current_view.column_count(); ++i) {
            TABLE_VIEW_COLUMN* c = table->current_view.get_column(i);
            if (old && static_cast<WM_SCREEN_OBJECT*>(c->heading_button) == old)
                c->heading_button = nullptr;
            if (old && static_cast<WM_SCREEN_OBJECT*>(c->heading_label) == old)
                c->heading_label = nullptr;
        }
        // The grid takes over the box only when the call succeeds. Otherwise it is still owned
        // here and is deleted, and the member stays null.
        mass_select_box = table->grid->set_cell_object(0, 0, box) ? box : nullptr;
        if (mass_select_box == nullptr)
            delete box;
    }
}

// Decides how many leading columns stay and with what weights. A negative weight is a fixed width
// in pixels, a positive one a share of the room. Empty weights in the result mean the present
// layout stands and all columns are kept. For widths 50, 50, 50, least 40, 70, 40, wanted 45, 80,
// 45 and weights 10 each, two columns are kept and the new weights are 57, 92 and 1.
PLAYER_LIST_COLUMN_FIT fit_player_list_columns(const std::vector<int32_t>& widths, const std::vector<int32_t>& least,
                                               const std::vector<int32_t>& wanted, const std::vector<int16_t>& weights)
{
    PLAYER_LIST_COLUMN_FIT fit;
    // Uses the shortest of the four lists, so uneven input cannot be read past its end.
    const size_t n = std::min({widths.size(), least.size(), wanted.size(), weights.size()});
    fit.kept = int32_t(n);
    bool short_column = false;
    int64_t room = 0;
    for (size_t c = 0; c < n; ++c) {
        room += widths[c];
        // Fixed columns never count as short, since their width is set by the view and not by
        // their cells.
        short_column = short_column || (weights[c] >= 0 && least[c] > widths[c]);
    }
    if (!short_column)
        return fit;
    auto need = [&](size_t c) { return weights[c] < 0 ? -int64_t(weights[c]) : int64_t(std::max(wanted[c], 1)); };
    int64_t used = 0;
    size_t kept = 0;
    // Each column not kept still takes one pixel, which n - kept - 1 sets aside. In the example
    // the second column needs 45 + 80 + 1 = 126 of 150 and fits; the third would need 170 and ends
    // the loop. Later columns are not tried, so the kept ones are always the leading ones.
    while (kept < n && used + need(kept) + int64_t(n - kept - 1) <= room)
        used += need(kept++);
    // Not even the first column fits whole. The untouched result keeps every column, cut as it is,
    // rather than showing an empty list.
    if (kept == 0)
        return fit;
    fit.kept = int32_t(kept);
    fit.weights.assign(n, int16_t(1));
    int64_t kept_weight = 0;
    for (size_t c = 0; c < kept; ++c)
        kept_weight += std::max<int16_t>(weights[c], 0);
    // What the kept columns do not need is shared out by their view weights: 150 - 125 - 1 = 24,
    // so 12 goes to each of two equal columns. The new weights then add up to the room, apart from
    // rounding down, and so act as pixel widths.
    const int64_t spare = room - used - int64_t(n - kept);
    for (size_t c = 0; c < kept; ++c) {
        const int64_t share = weights[c] >= 0 && kept_weight > 0 ? spare * weights[c] / kept_weight : 0;
        // Weights are stored in 16 bits, so the sum is held to 32767, and at least 1 because zero
        // or less would not be a share.
        fit.weights[c] = weights[c] < 0 ? weights[c] : int16_t(std::clamp<int64_t>(need(c) + share, 1, 32767));
    }
    return fit;
}

// A heading the table shortened while its column was narrow shows its name
// again where the column now holds it.
void PLAYER_LIST_PANEL::restore_whole_headings(WM_GRID* grid, int32_t kept)
{
    const int32_t shown = table->current_view.shown_count();
    for (int32_t c = 0; c < kept; ++c) {
        // The grid can repeat the view's columns side by side, so the grid column is reduced to
        // the view's column by the remainder.
        const TABLE_VIEW_COLUMN* column = table->current_view.get_shown_column(c % shown);
        if (column == nullptr || column->short_title.is_empty() || (column->flags & TABLE_COLUMN_NO_HEADING_TEXT))
            continue;
        WM_SCREEN_OBJECT* heading = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{0});
        auto* button = heading && heading->has_kind(WM_KIND_BUTTON) ? static_cast<WM_BUTTON*>(heading) : nullptr;
        auto* label = button ? nullptr : dynamic_cast<WM_SCRIPT*>(heading);
        if (!button && !label)
            continue;
        auto set_text = [&](const char* text) {
            if (button)
                button->set_text(text, false);
            else
                label->set_text(text, false);
        };
        // Only a heading that now reads exactly as the short title was shortened; any other text
        // is left alone.
        if (column->short_title.compare(button ? button->get_text() : label->get_text()) != 0)
            continue;
        set_text(column->title.c_str());
        // The full title has to be set before it can be measured. If it is wider than the column
        // as it will be drawn, the short title goes back.
        if (wm_wanted_width(heading) > drawn_cell_width(*grid, 0, c))
            set_text(column->short_title.c_str());
    }
}

void PLAYER_LIST_PANEL::keep_columns_whole()
{
    WM_GRID* grid = table ? table->grid : nullptr;
    const int32_t shown = table ? table->current_view.shown_count() : 0;
    // Without rows, columns or weights there is nothing to measure, and shown must be positive
    // because it is the divisor for the column lookup below.
    if (grid == nullptr || grid->row_count == 0 || grid->column_count <= 0 || grid->column_weights == nullptr ||
        shown <= 0)
        return;
    const int32_t n = grid->column_count;
    std::vector<int16_t> weights(size_t(n), 0);
    for (int32_t c = 0; c < n; ++c) {
        const TABLE_VIEW_COLUMN* column = table->current_view.get_shown_column(c % shown);
        weights[size_t(c)] = column ? scale_table_column_width(column->width, wm_font_size_modifier) : int16_t(1);
    }
    // Each build starts from the view's own layout: the rows now shown may
    // need another fit than the last build's.
    if (!std::equal(weights.begin(), weights.end(), grid->column_weights))
        grid->reweigh_columns(weights.data());
    // A player's row, not the headings: the headings' last cell may reach
    // over the scroll bar's top.
    int32_t measured = grid->row_count - 1;
    // Searches upwards from the last row for one with a cell for each column. Row 0 is the last
    // resort, and if that does not match either, the layout is left alone.
    while (measured > 0 && grid->rows[measured]->cell_count != n)
        --measured;
    if (grid->rows[measured]->cell_count != n)
        return;
    std::vector<int32_t> widths(size_t(n), 0), wanted(size_t(n), 0), least(size_t(n), 0);
    for (int32_t c = 0; c < n; ++c) {
        widths[size_t(c)] = drawn_cell_width(*grid, measured, c);
        for (int32_t r = 0; r < grid->row_count; ++r) {
            const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
            // Headings are measured with the players' cells, so a column is wide enough for both.
            wanted[size_t(c)] = std::max(wanted[size_t(c)], wm_wanted_width(cell));
            least[size_t(c)] = std::max(least[size_t(c)], least_cell_width(cell));
        }
    }
    const PLAYER_LIST_COLUMN_FIT fit = fit_player_list_columns(widths, least, wanted, weights);
    if (!fit.weights.empty()) {
        // The new weights must be in place before the headings are restored, since those are
        // tested against the new widths.
        grid->reweigh_columns(fit.weights.data());
        restore_whole_headings(grid, fit.kept);
    }
    for (int32_t r = 0; r < grid->row_count; ++r) {
        for (int32_t c = 0; c < n; ++c) {
            WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
            if (cell == nullptr)
                continue;
            // Columns past the fit are hidden in every row. Only columns the last build had
            // dropped are shown again: going from 5 kept to 8 shows columns 5 to 7, while a cell
            // hidden in column 2 for another reason stays hidden.
            if (c >= fit.kept)
                cell->hide(false, false);
            else if (c >= columns_kept && !cell->shown)
                cell->show(false);
        }
    }
    // Remembered for the next build, which needs it to know which cells this one hid.
    columns_kept = fit.kept;
}
