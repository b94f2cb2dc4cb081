// The league's hot and cold players: four tables (hot and cold hitters, hot
// and cold pitchers) of the players whose latest games stand far above or
// below the league, each with his team, the start of the stretch and his
// line over it. The players are ordered once, by their team's name byte by
// byte, then by name; the user's players stand out in red (hot) or blue
// (cold).

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/person_order.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "pages/league_stats/league_stats_page.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/league_team_reports.h"
#include "ui/app/app_framework.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t TABLE_GAP = 2;
constexpr int32_t HOT_COLD_COLUMNS = 19;

const char* const HITTER_HEADINGS[] = {"Team", "Since", "G",  "AB", "R",  "H",   "2B",  "3B",  "HR",
                                       "RBI",  "BB",    "K",  "SB", "CS", "AVG", "OBP", "SLG", "OPS"};
const char* const PITCHER_HEADINGS[] = {"Team", "Since", "G",  "GS",  "W",   "L",    "SV",  "IP",  "HA",
                                        "HRA",  "BB",    "K",  "CG",  "SHO", "K/9",  "BB/9", "WHIP", "ERA"};

// One of the four tables: its title, whom it lists, and its looks.
struct HOT_COLD_TABLE {
    const char* title;
    bool pitchers;
    bool hot;
};

int32_t user_team_id()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager ? manager->team_id : 0;
}

const char* team_name_of(const PLAYER& player)
{
    const char* name = DATABASE::get_team_name(player.team_id, current_database, false);
    return name ? name : "";
}

// By the team's name compared as unsigned bytes, then last and first name.
bool hot_cold_before(const PLAYER* a, const PLAYER* b)
{
    const std::string team_a = team_name_of(*a);
    const std::string team_b = team_name_of(*b);
    if (team_a != team_b)
        return team_a < team_b;  // std::string compares as unsigned char
    return compare_persons_by_name(a, b, 0) < 0;
}

// Keeps the players who are hot or cold now and still in this league.
void refresh(PTRARRAY* players, int32_t league_id)
{
    for (int32_t i = players->count - 1; i >= 0; --i) {
        auto* player = static_cast<PLAYER*>(players->get(i));
        if (player)
            player->update_hot_cold_status(league_id);
        if (!player || !(player->is_hot || player->is_cold) || player->league_id != league_id)
            players->remove_at(i);
    }
}

}  // namespace

const char* hot_cold_name_style(bool hot, int32_t player_team, int32_t user_team)
{
    if (user_team == 0 || player_team != user_team)
        return STYLE_GRID_ENTRY_BUTTON;
    return hot ? STYLE_GRID_ENTRY_BUTTON_RED : STYLE_GRID_ENTRY_BUTTON_BLUE;
}

std::string hot_cold_since_text(int32_t game_id)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    const SCHEDULED_GAME* game = world && game_id > 0 ? world->get_scheduled_game(game_id) : nullptr;
    if (!game || game->month == 0 || game->day == 0)
        return "";
    return std::to_string(game->month) + "/" + std::to_string(game->day) + "/" + std::to_string(game->year);
}

namespace {

std::vector<std::string> hitter_values(const PLAYER& player)
{
    const BATTING_STATS& s = player.batting_totals;
    std::vector<std::string> values;
    for (int32_t value : {s.g, s.ab, s.r, s.h, s.d, s.t, s.hr, s.rbi, s.bb, s.k, s.sb, s.cs})
        values.push_back(std::to_string(value));
    for (double value : {s.avg, s.obp, s.slg, s.ops})
        values.push_back(decimal_to_text(3, value));
    return values;
}

std::vector<std::string> pitcher_values(const PLAYER& player)
{
    const PITCHING_STATS& s = player.pitching_totals;
    std::vector<std::string> values;
    for (int32_t value : {s.g, s.gs, s.w, s.l, s.s})
        values.push_back(std::to_string(value));
    values.push_back(team_report_innings_text(s.ip, s.ipf));
    for (int32_t value : {s.ha, s.hra, s.bb, s.k, s.cg, s.sho})
        values.push_back(std::to_string(value));
    for (double value : {s.k9, s.bb9, s.whip, s.era})
        values.push_back(decimal_to_text(2, value));
    return values;
}

void build_table(PANEL_FRAME* frame, int32_t index, const HOT_COLD_TABLE& table, const PTRARRAY& players)
{
    const int32_t height = frame->get_content_height() / 4;
    const int32_t top = index * height;
    int16_t columns[HOT_COLD_COLUMNS];
    std::fill(std::begin(columns), std::end(columns), int16_t(1));
    columns[0] = -200;
    columns[2] = 2;
    const int16_t right = clamp16(frame->get_content_width() - 1);
    const int16_t bottom = clamp16(top + height - 1 - TABLE_GAP);
    WM_GRID* grid =
        table.hot ? create_grid_with_beige_background(frame, 0, clamp16(top), right, bottom, gs_grid_row_height,
                                                      HOT_COLD_COLUMNS, columns,
                                                      skin_style(STYLE_GRID_BEIGE_ROW_HIGHLIGHT),
                                                      skin_style(STYLE_TABLE_SCROLLBAR))
                  : create_grid_with_background(frame, 0, clamp16(top), right, bottom, gs_grid_row_height,
                                                HOT_COLD_COLUMNS, columns, skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    WM_STYLE_SET* title = skin_style(table.hot ? STYLE_GRID_TITLE_BEIGE_LEFT : STYLE_GRID_TITLE_LEFT);
    WM_STYLE_SET* number_title = skin_style(table.hot ? STYLE_GRID_TITLE_BEIGE_SMALL_RIGHT : STYLE_GRID_TITLE_SMALL_RIGHT);
    const char* const* headings = table.pitchers ? PITCHER_HEADINGS : HITTER_HEADINGS;
    grid->add_text_cell(0, 0, title, table.title);
    for (int32_t c = 1; c < HOT_COLD_COLUMNS; ++c)
        grid->add_text_cell(c, 0, c <= 2 ? title : number_title, headings[c - 1]);

    WM_STYLE_SET* left = skin_style(STYLE_GRID_ENTRY_LEFT);
    WM_STYLE_SET* number = skin_style(STYLE_GRID_ENTRY_SMALL_RIGHT);
    const int32_t user_team = user_team_id();
    int32_t row = 1;
    for (int32_t i = 0; i < players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(players.get(i));
        if (!player || (player->position == 1) != table.pitchers || (table.hot ? !player->is_hot : !player->is_cold))
            continue;
        if (auto* name = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(
                0, row, player->get_full_name(false).c_str(),
                skin_style(hot_cold_name_style(table.hot, player->team_id, user_team)),
                &APP_FRAMEWORK::global_handle_callback, widget_code(LINK_PLAYER), player->id,
                WM_BUTTON_EVENT_CLICK))) {
            name->click_handler = &APP_FRAMEWORK::global_handle_callback;
            name->click_code = LINK_PLAYER_MENU;
            name->click_argument = player->id;
            name->elide = true;
        }
        const char* abbreviation = DATABASE::get_team_abbreviation(player->team_id, current_database);
        grid->add_text_cell(1, row, left, abbreviation && *abbreviation ? abbreviation : "-");
        grid->add_text_cell(2, row, left, hot_cold_since_text(player->hot_cold_game_id).c_str());
        const std::vector<std::string> values = table.pitchers ? pitcher_values(*player) : hitter_values(*player);
        for (size_t k = 0; k < values.size(); ++k)
            grid->add_text_cell(int32_t(3 + k), row, number, values[k].c_str());
        ++row;
    }
    // Nineteen columns on a 1024-pixel screen cut the "Team" heading; the
    // figures lend it room.
    wm_fit_columns(*grid);
    frame->add_child(grid, true);
}

}  // namespace

void LEAGUE_STATS_PAGE::create_hot_cold_view()
{
    LEAGUE* league = shown_league();
    if (!league || !panel_frame)
        return;
    players.remove_all();
    league->get_qualified_players(&players, 0, false, -1);
    refresh(&players, league->league_id);
    std::vector<PLAYER*> ordered;
    for (int32_t i = 0; i < players.count; ++i)
        ordered.push_back(static_cast<PLAYER*>(players.get(i)));
    std::stable_sort(ordered.begin(), ordered.end(), hot_cold_before);
    players.remove_all();
    for (PLAYER* player : ordered)
        players.add(player);

    build_table(panel_frame, 0, {"HOT Hitters", false, true}, players);
    // The evaluation runs again before the cold hitters, and the pitchers'
    // tables show what it left.
    refresh(&players, league->league_id);
    build_table(panel_frame, 1, {"COLD Hitters", false, false}, players);
    build_table(panel_frame, 2, {"HOT Pitchers", true, true}, players);
    build_table(panel_frame, 3, {"COLD Pitchers", true, false}, players);
}
