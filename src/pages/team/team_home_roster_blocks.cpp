// The home view's roster blocks: the current injuries, the primary lineup,
// the starting rotation, the bullpen by role and the players who are hot or
// cold in their recent games.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/person_order.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "pages/team/team_farm_cells.h"
#include "pages/team/team_home_view.h"
#include "pages/team/team_page.h"
#include "pages/team/team_staff_cells.h"
#include "pages/team/team_view_cells.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t BLOCK_GAP = 4;
constexpr int32_t BLOCK_FRAME = 8;  // the frame's share of a block's height
constexpr int32_t BULLPEN_ROWS = 7;
constexpr int32_t MAX_BULLPEN_ROWS = 9;
constexpr int16_t LINEUP_HEADING_COLUMNS[] = {1, -40, -24, -32};
constexpr int16_t LINEUP_COLUMNS[] = {-24, -16, 1, -24, -40, -24, -32};
constexpr int16_t STAFF_HEADING_COLUMNS[] = {1, -52, -40};
constexpr int16_t STAFF_COLUMNS[] = {-24, -24, 1, -52, -40};

// The bullpen's rows from the top: the label and the n-th pitcher of the
// role. The closer's row takes the first stopper when there is no closer;
// the seventh row is the fourth middle reliever.
struct BULLPEN_ROW {
    const char* label;
    int32_t role;
    int32_t n;
};
constexpr BULLPEN_ROW BULLPEN_TABLE[MAX_BULLPEN_ROWS] = {
    {"CL", STAFF_ROLE_CLOSER, 1},  {"SU", STAFF_ROLE_SETUP, 1},  {"SU", STAFF_ROLE_SETUP, 2},
    {"MR", STAFF_ROLE_MIDDLE, 1},  {"MR", STAFF_ROLE_MIDDLE, 2}, {"MR", STAFF_ROLE_MIDDLE, 3},
    {"MR", STAFF_ROLE_MIDDLE, 4},  {"LO", STAFF_ROLE_LONG, 1},   {"LO", STAFF_ROLE_LONG, 2},
};

// What a cell's text needs at the least: a label gives up its side gaps
// before its text is cut.
int32_t least_width(const WM_SCREEN_OBJECT* cell)
{
    const int32_t wanted = wm_wanted_width(cell);
    const auto* label = dynamic_cast<const WM_SCRIPT*>(cell);
    if (label == nullptr || wanted == 0)
        return wanted;
    return std::max(wanted - std::max<int32_t>(label->left_gap, 0) - std::max<int32_t>(label->right_gap, 0) - 2, 1);
}

// A block's fixed columns (slot, arm, position and the figures with their
// headings) narrow to their texts and leave the rest to the names (column
// 2), which the fixed widths squeeze in a narrow block; the headings stay
// over their figures (a heading's column k > 0 is a row's column
// row_count - heading_count + k). The figures keep their side gaps while
// the names show whole beside them; else they give those up first.
void give_names_the_short_columns_room(WM_GRID* grid, const int16_t* row_layout, int32_t row_count,
                                       const int16_t* heading_layout, int32_t heading_count)
{
    constexpr int32_t KEPT = 2;  // a figure pressed to its width loses its last glyph's edge
    constexpr int32_t NAMES = 2;
    const int32_t figures_from = row_count - heading_count + 1;
    std::vector<int32_t> wanted(size_t(row_count), 0), least(size_t(row_count), 0);
    auto ask = [&](int32_t count, int32_t column, int32_t into) {
        for (int32_t row = 0; row < grid->row_count; ++row) {
            if (grid->rows[row]->cell_count != count)
                continue;
            const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row});
            wanted[size_t(into)] = std::max(wanted[size_t(into)], wm_wanted_width(cell));
            least[size_t(into)] = std::max(least[size_t(into)], least_width(cell));
        }
    };
    for (int32_t c = 0; c < row_count; ++c) {
        ask(row_count, c, c);
        if (c >= figures_from)
            ask(heading_count, c - figures_from + 1, c);
    }
    const std::vector<int32_t> spans = wm_drawn_column_widths(*grid);
    if (int32_t(spans.size()) != row_count)
        return;
    std::vector<int16_t> rows(row_layout, row_layout + row_count);
    int32_t room = spans[size_t(NAMES)];
    for (int32_t c = 0; c < row_count; ++c) {
        if (c == NAMES || wanted[size_t(c)] == 0)
            continue;
        room += -row_layout[c] - std::min<int32_t>(wanted[size_t(c)] + KEPT, -row_layout[c]);
    }
    const bool tight = room < wanted[size_t(NAMES)];
    for (int32_t c = 0; c < row_count; ++c) {
        if (c == NAMES || wanted[size_t(c)] == 0)
            continue;
        const int32_t asked = (tight ? least[size_t(c)] : wanted[size_t(c)]) + KEPT;
        rows[size_t(c)] = int16_t(-std::min<int32_t>(asked, -row_layout[c]));
    }
    std::vector<int16_t> heading(heading_layout, heading_layout + heading_count);
    for (int32_t k = 1; k < heading_count; ++k)
        heading[size_t(k)] = rows[size_t(figures_from + k - 1)];
    grid->set_columns(int16_t(heading_count), heading.data());
    grid->reweigh_columns(heading.data());
    grid->set_columns(int16_t(row_count), rows.data());
    grid->reweigh_columns(rows.data());
}

void centred_text(WM_GRID* grid, int32_t column, int32_t row, const char* style, const char* text)
{
    if (auto* cell = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(column, row, skin_style(style), text)))
        cell->label_flags &= ~(WM_SCRIPT_LEFT_JUSTIFY | WM_SCRIPT_RIGHT_JUSTIFY);
}

void add_heading(WM_GRID* grid, const char* title, const char* const* figures, int32_t figure_count,
                 const int16_t* weights)
{
    grid->set_columns(clamp16(figure_count + 1), weights);
    // The figures' widths are fixed: a long title in a narrow column ends
    // in "..." rather than under them.
    if (auto* heading = dynamic_cast<WM_SCRIPT*>(
            grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), team_home_title(title).c_str())))
        heading->elide = true;
    for (int32_t c = 0; c < figure_count; ++c)
        grid->add_text_cell(c + 1, 0, skin_style(STYLE_GRID_TITLE_RIGHT), figures[c]);
}

// A staff row after its label: the arm, the name, then the record (or the
// saves) and the ERA of this season in the team's league.
void add_pitcher_row(WM_GRID* grid, int32_t row, PLAYER& pitcher, int32_t league_id, bool saves)
{
    grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY), throws_text(pitcher.throws, false));
    add_team_home_player_cell(grid, 2, row, pitcher.get_short_name(true).c_str(), pitcher.id,
                              STYLE_GRID_ENTRY_BUTTON);
    pitcher.calc_pitching_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
    const PITCHING_STATS& line = pitcher.pitching_totals;
    const std::string record =
        saves ? std::to_string(line.s) + " SV" : std::to_string(line.w) + "-" + std::to_string(line.l);
    grid->add_text_cell(3, row, skin_style(STYLE_GRID_ENTRY_RIGHT), record.c_str());
    grid->add_text_cell(4, row, skin_style(STYLE_GRID_ENTRY_RIGHT), decimal_to_text(2, line.era).c_str());
}

int32_t build_rotation_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team)
{
    const int32_t r = team_view_row_height();
    const int32_t slots = std::min<int32_t>(team.rotation_size, ROTATION_SLOTS);
    const int32_t bottom = std::min(rect.top + r * (slots + 1) + BLOCK_FRAME - 1, rect.bottom);
    WM_GRID* grid = add_team_home_block(frame, TEAM_HOME_RECT{rect.left, rect.top, rect.right, bottom}, r, 3,
                                        STAFF_HEADING_COLUMNS, STYLE_GRID_DEFAULT_ROW_HIGHLIGHT, false);
    if (!grid)
        return bottom;
    const char* figures[] = {"REC", "ERA"};
    add_heading(grid, "Starting Rotation", figures, 2, STAFF_HEADING_COLUMNS);
    grid->set_columns(5, STAFF_COLUMNS);
    for (int32_t k = 1; k <= slots; ++k) {
        centred_text(grid, 0, k, k == team.next_starter_slot ? STYLE_GRID_ENTRY_BLUE : STYLE_GRID_ENTRY,
                     int_to_text(k));
        if (PLAYER* pitcher = team_view_player(team.pitching_slots[k - 1]))
            add_pitcher_row(grid, k, *pitcher, team.league_id, false);
    }
    give_names_the_short_columns_room(grid, STAFF_COLUMNS, 5, STAFF_HEADING_COLUMNS, 3);
    return bottom;
}

// The bullpen from its top; true when it left room for the hot and cold
// block below it.
bool build_bullpen_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, int32_t top, TEAM& team)
{
    const int32_t r = team_view_row_height();
    const int32_t panel_height = rect.bottom + 1;
    const int32_t standard = BULLPEN_ROWS * r + BLOCK_FRAME;
    const bool room_below = panel_height - top - standard >= 4 * r;
    const int32_t bottom = room_below ? top + standard - 1 : rect.bottom;
    if (bottom <= top)
        return false;
    WM_GRID* grid = add_team_home_block(frame, TEAM_HOME_RECT{rect.left, top, rect.right, bottom}, r, 3,
                                        STAFF_HEADING_COLUMNS, STYLE_GRID_DEFAULT_ROW_HIGHLIGHT, false);
    if (!grid)
        return room_below;
    const char* figures[] = {"REC", "ERA"};
    add_heading(grid, "Bullpen", figures, 2, STAFF_HEADING_COLUMNS);
    grid->set_columns(5, STAFF_COLUMNS);
    const int32_t rows = bullpen_row_count(grid->height, r);
    for (int32_t i = 0; i < rows; ++i) {
        const BULLPEN_ROW& entry = BULLPEN_TABLE[i];
        centred_text(grid, 0, i + 1, STYLE_GRID_ENTRY, entry.label);
        int32_t id = team.get_nth_pitcher_of_role(entry.role, entry.n);
        if (id == 0 && entry.role == STAFF_ROLE_CLOSER)
            id = team.get_nth_pitcher_of_role(STAFF_ROLE_STOPPER, entry.n);
        if (PLAYER* pitcher = team_view_player(id))
            add_pitcher_row(grid, i + 1, *pitcher, team.league_id, entry.role == STAFF_ROLE_CLOSER);
    }
    give_names_the_short_columns_room(grid, STAFF_COLUMNS, 5, STAFF_HEADING_COLUMNS, 3);
    return room_below;
}

// His line of the recent games that made him hot or cold, as the streak
// check left it in his caches.
std::string streak_line(const PLAYER& player)
{
    if (player.position == 1) {
        const PITCHING_STATS& p = player.pitching_totals;
        std::string text = std::to_string(p.g) + " G, ";
        text += p.s > 0 ? std::to_string(p.s) + " SV, " : std::to_string(p.w) + "-" + std::to_string(p.l) + ", ";
        return text + decimal_to_text(2, p.era) + " ERA, " + innings_text(p) + " IP, " + std::to_string(p.k) + " K";
    }
    const BATTING_STATS& b = player.batting_totals;
    return std::to_string(b.g) + " G, " + std::to_string(b.h) + " for " + std::to_string(b.ab) + " - " +
           decimal_to_text(3, b.avg) + ", " + std::to_string(b.hr) + " HR, " + std::to_string(b.rbi) + " RBI";
}

void add_streak_rows(WM_GRID* grid, int32_t* row, const std::vector<PLAYER*>& players, int32_t shown)
{
    // Nobody is hot (or cold): a list without room for its players shows
    // none rather than saying so.
    if (players.empty()) {
        grid->add_text_cell(0, (*row)++, skin_style(STYLE_GRID_ENTRY_LEFT), "Nobody.");
        return;
    }
    for (int32_t i = 0; i < shown; ++i) {
        PLAYER* player = players[size_t(i)];
        add_team_home_player_cell(grid, 0, (*row)++, player->get_full_name(false).c_str(), player->id,
                                  STYLE_GRID_ENTRY_BUTTON);
        grid->add_text_cell(0, (*row)++, skin_style(STYLE_GRID_ENTRY_RIGHT), streak_line(*player).c_str());
    }
}

void build_streaks_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team)
{
    const int32_t r = team_view_row_height();
    WM_GRID* grid = add_team_home_block(frame, rect, r, 1, nullptr, STYLE_GRID_BEIGE_ONLY_USED, false);
    if (!grid)
        return;
    team.build_active_list(false);
    std::vector<PLAYER*> hot, cold;
    for (int32_t i = 0; i < team.player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team.player_list.get(i));
        if (!player)
            continue;
        player->update_hot_cold_status(team.league_id);
        if (player->is_hot)
            hot.push_back(player);
        else if (player->is_cold)
            cold.push_back(player);
    }
    auto by_name = [](const PLAYER* a, const PLAYER* b) { return compare_persons_by_name_in_list(a, b, 0) < 0; };
    std::stable_sort(hot.begin(), hot.end(), by_name);
    std::stable_sort(cold.begin(), cold.end(), by_name);
    const int32_t limit = (grid->height - 2 * r) / (2 * r);
    const HOT_COLD_LINES lines = hot_cold_lines(limit, int32_t(hot.size()), int32_t(cold.size()));
    int32_t row = 0;
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_BEIGE_LEFT), team_home_title("Who's Hot?").c_str());
    add_streak_rows(grid, &row, hot, lines.hot);
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), team_home_title("Who's Not?").c_str());
    add_streak_rows(grid, &row, cold, lines.cold);
}

}  // namespace

int32_t bullpen_row_count(int32_t grid_height, int32_t row_height)
{
    if (row_height <= 0)
        return 0;
    return std::clamp((grid_height - row_height - 4) / row_height, 0, MAX_BULLPEN_ROWS);
}

HOT_COLD_LINES hot_cold_lines(int32_t limit, int32_t hot, int32_t cold)
{
    HOT_COLD_LINES lines;
    int32_t used = 0;
    // The hot take lines while fewer than L - 1 are used, the cold while
    // fewer than L; "Nobody." takes one for an empty list.
    while (lines.hot < hot && used < limit - 1) {
        ++lines.hot;
        ++used;
    }
    if (hot == 0)
        ++used;
    while (lines.cold < cold && used < limit) {
        ++lines.cold;
        ++used;
    }
    return lines;
}

std::string injury_status_text(const PLAYER& player)
{
    std::string text;
    const bool injured = player.injury_is_injured != 0;
    if (injured) {
        if (player.injury_career_ending)
            text = "Career Over!";
        else if (player.injury_left == DIAGNOSIS_PENDING)
            text = "Diagnosis pending";
        else
            text = std::string(player.injury_dtd_injury ? "DtD, " : "Out, ") + duration_text(player.injury_left);
    }
    if (player.is_on_dl) {
        if (injured)
            text += "; ";
        text += std::string(player.is_on_dl60 ? "60-Day " : "") + "DL, " + std::to_string(player.injury_dl_left) +
                " Days left.";
    }
    return text;
}

void build_injuries_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team)
{
    const int32_t r = team_view_row_height();
    WM_GRID* grid = add_team_home_block(frame, rect, r, 1, nullptr, STYLE_GRID_BEIGE_ONLY_USED, true);
    if (!grid)
        return;
    int32_t row = 0;
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_BEIGE_LEFT),
                        team_home_title("Current Injuries").c_str());
    team.build_roster_list();
    for (int32_t i = 0; i < team.player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team.player_list.get(i));
        if (!player || (player->injury_is_injured == 0 && player->injury_dl_left == 0))
            continue;
        const std::string name = prospect_position_text(*player) + " " + player->get_full_name(false).c_str();
        add_team_home_player_cell(grid, 0, row++, name.c_str(), player->id, STYLE_GRID_ENTRY_BUTTON);
        // A long injury and a 60-day stint together run past the block's
        // width: the line ends in dots rather than at the edge.
        if (auto* label = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(
                0, row++, skin_style(STYLE_GRID_ENTRY_RIGHT), injury_status_text(*player).c_str())))
            label->elide = true;
    }
}

void build_lineup_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team)
{
    const int32_t r = team_view_row_height();
    WM_GRID* grid = add_team_home_block(frame, rect, r, 4, LINEUP_HEADING_COLUMNS, STYLE_GRID_DEFAULT_ROW_HIGHLIGHT,
                                        false);
    if (!grid)
        return;
    const char* figures[] = {"AVG", "HR", "RBI"};
    add_heading(grid, "Primary lineup", figures, 3, LINEUP_HEADING_COLUMNS);
    grid->set_columns(7, LINEUP_COLUMNS);
    const LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    const bool dh = league && league->sub_league_uses_dh(team.sub_league_id);
    const LINEUP_SPOT* lineup = team.lineups[dh ? TEAM_LINEUP_VS_RHP_DH : TEAM_LINEUP_VS_RHP];
    for (int32_t s = 1; s <= TEAM_LINEUP_SPOTS; ++s) {
        centred_text(grid, 0, s, STYLE_GRID_ENTRY, int_to_text(s));
        PLAYER* player = team_view_player(lineup[s - 1].player_id);
        if (!player)
            continue;
        grid->add_text_cell(1, s, skin_style(STYLE_GRID_ENTRY), bats_text(player->bats, false));
        add_team_home_player_cell(grid, 2, s, player->get_short_name(true).c_str(), player->id,
                                  STYLE_GRID_ENTRY_BUTTON);
        grid->add_text_cell(3, s, skin_style(STYLE_GRID_ENTRY), position_text(lineup[s - 1].position, false));
        player->calc_batting_stats(team.league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
        const BATTING_STATS& line = player->batting_totals;
        grid->add_text_cell(4, s, skin_style(STYLE_GRID_ENTRY_RIGHT), decimal_to_text(3, line.avg).c_str());
        grid->add_text_cell(5, s, skin_style(STYLE_GRID_ENTRY_RIGHT), int_to_text(line.hr));
        grid->add_text_cell(6, s, skin_style(STYLE_GRID_ENTRY_RIGHT), int_to_text(line.rbi));
    }
    give_names_the_short_columns_room(grid, LINEUP_COLUMNS, 7, LINEUP_HEADING_COLUMNS, 4);
}

void build_rotation_bullpen_and_streaks_blocks(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team)
{
    const int32_t r = team_view_row_height();
    const int32_t rotation_bottom = build_rotation_block(frame, rect, team);
    const int32_t bullpen_top = rotation_bottom + 1 + BLOCK_GAP;
    if (bullpen_top >= rect.bottom)
        return;
    if (!build_bullpen_block(frame, rect, bullpen_top, team))
        return;
    const int32_t streaks_top = bullpen_top + BULLPEN_ROWS * r + BLOCK_FRAME + BLOCK_GAP;
    build_streaks_block(frame, TEAM_HOME_RECT{rect.left, streaks_top, rect.right, rect.bottom}, team);
}
