/*
 * Builds the tab lists for the two player screens from fixed row tables and answers which season a
 * player's tabs refer to. player_page_tabs and game_player_tabs each hand their table to make_tabs
 * with flags for the real-life and commissioner rows. make_tabs walks the table in order, drops
 * rows whose group is switched off, and completes the captions that carry a year. The order of
 * rows in a table is therefore the order of the tabs, and nothing is kept between calls.
 */
#include "pages/player/player_tab_menus.h"

#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/world/world.h"
#include "pages/player/player_page.h"

namespace {

// Which menus carry a row.
enum ROW_GROUP : uint8_t {
    // Rows of this group pass the filter in make_tabs whatever the flags say.
    ROW_ALL = 0,
    ROW_REAL_LIFE = 1,
    ROW_COMMISSIONER = 2,
};

// One line of a tab table. A main tab has sub_tab 0 and is followed by its own rows with sub_tab
// 1, so moving a main row without those below it would put them under another tab.
struct TAB_ROW {
    const char* caption;
    uint8_t sub_tab;
    // A main row can share its id with one of its sub rows, as both Profile rows do, so an id
    // alone does not identify a row.
    int32_t id;
    // Such captions begin with a space, because the year is put directly in front: 2031 and " Game
    // Log" give "2031 Game Log".
    bool year_label;  // the caption follows the season's year
    uint8_t group;
};

// The real-life group's main tab: its id is chosen by the player.
constexpr int32_t REAL_LIFE_MAIN = -1;

// Only this table uses REAL_LIFE_MAIN; the game screen's table names the batting tab outright, for
// pitchers too.
constexpr TAB_ROW PAGE_ROWS[] = {
    {"Profile", 0, PLAYER_TAB_PROFILE, false, ROW_ALL},
    {"Profile", 1, PLAYER_TAB_PROFILE, false, ROW_ALL},
    {"Contract & Status", 1, PLAYER_TAB_CONTRACT, false, ROW_ALL},
    {"Scouting Reports", 1, PLAYER_TAB_SCOUTING_REPORTS, false, ROW_ALL},
    {"Player Development", 1, PLAYER_TAB_DEVELOPMENT, false, ROW_ALL},
    {"Ratings", 0, PLAYER_TAB_RATINGS, false, ROW_ALL},
    {"Batting Stats", 0, PLAYER_TAB_BATTING_STATS, false, ROW_ALL},
    {"Career Batting Stats", 1, PLAYER_TAB_BATTING_STATS, false, ROW_ALL},
    {" Batting Splits", 1, PLAYER_TAB_BATTING_SPLITS, true, ROW_ALL},
    {" Game Log", 1, PLAYER_TAB_BATTING_GAME_LOG, true, ROW_ALL},
    {"Batting vs. Pitchers", 1, PLAYER_TAB_BATTING_VS_PITCHERS, false, ROW_ALL},
    {"Streaks", 1, PLAYER_TAB_BATTING_STREAKS, false, ROW_ALL},
    {"Pitching Stats", 0, PLAYER_TAB_PITCHING_STATS, false, ROW_ALL},
    {"Career Pitching Stats", 1, PLAYER_TAB_PITCHING_STATS, false, ROW_ALL},
    {" Pitching Splits", 1, PLAYER_TAB_PITCHING_SPLITS, true, ROW_ALL},
    {" Opponents Batting Splits", 1, PLAYER_TAB_OPPONENTS_SPLITS, true, ROW_ALL},
    {" Game Log", 1, PLAYER_TAB_PITCHING_GAME_LOG, true, ROW_ALL},
    {"Streaks", 1, PLAYER_TAB_PITCHING_STREAKS, false, ROW_ALL},
    {"Fielding Stats", 0, PLAYER_TAB_FIELDING_STATS, false, ROW_ALL},
    {" Fielding Stats", 1, PLAYER_TAB_FIELDING_STATS, true, ROW_ALL},
    {"Career Fielding Stats", 1, PLAYER_TAB_CAREER_FIELDING, false, ROW_ALL},
    {"Real Life Stats", 0, REAL_LIFE_MAIN, false, ROW_REAL_LIFE},
    {"Real Batting", 1, PLAYER_TAB_REAL_BATTING, false, ROW_REAL_LIFE},
    {"Real Pitching", 1, PLAYER_TAB_REAL_PITCHING, false, ROW_REAL_LIFE},
    {"Real Fielding", 1, PLAYER_TAB_REAL_FIELDING, false, ROW_REAL_LIFE},
    {"Neutralized Batting", 1, PLAYER_TAB_NEUTRALIZED_BATTING, false, ROW_REAL_LIFE},
    {"Neutralized Pitching", 1, PLAYER_TAB_NEUTRALIZED_PITCHING, false, ROW_REAL_LIFE},
    {"Neutralized Fielding", 1, PLAYER_TAB_NEUTRALIZED_FIELDING, false, ROW_REAL_LIFE},
    {"History", 0, PLAYER_TAB_HISTORY, false, ROW_ALL},
    {"Accomplishments", 1, PLAYER_TAB_HISTORY, false, ROW_ALL},
    {"News involving Player", 1, PLAYER_TAB_NEWS, false, ROW_ALL},
    {"DUZ Player Page", 0, PLAYER_TAB_REPORT_PAGE, false, ROW_ALL},
    {"Editor", 0, PLAYER_TAB_EDITOR, false, ROW_COMMISSIONER},
};

// The game screen's list: the same ids, its own captions for the real-life
// tabs, and no development, news or editor.
constexpr TAB_ROW GAME_ROWS[] = {
    {"Profile", 0, PLAYER_TAB_PROFILE, false, ROW_ALL},
    {"Profile", 1, PLAYER_TAB_PROFILE, false, ROW_ALL},
    {"Contract & Status", 1, PLAYER_TAB_CONTRACT, false, ROW_ALL},
    {"Scouting Reports", 1, PLAYER_TAB_SCOUTING_REPORTS, false, ROW_ALL},
    {"Ratings", 0, PLAYER_TAB_RATINGS, false, ROW_ALL},
    {"Batting Stats", 0, PLAYER_TAB_BATTING_STATS, false, ROW_ALL},
    {"Career Batting Stats", 1, PLAYER_TAB_BATTING_STATS, false, ROW_ALL},
    {" Batting Splits", 1, PLAYER_TAB_BATTING_SPLITS, true, ROW_ALL},
    {" Game Log", 1, PLAYER_TAB_BATTING_GAME_LOG, true, ROW_ALL},
    {"Batting vs. Pitchers", 1, PLAYER_TAB_BATTING_VS_PITCHERS, false, ROW_ALL},
    {"Streaks", 1, PLAYER_TAB_BATTING_STREAKS, false, ROW_ALL},
    {"Pitching Stats", 0, PLAYER_TAB_PITCHING_STATS, false, ROW_ALL},
    {"Career Pitching Stats", 1, PLAYER_TAB_PITCHING_STATS, false, ROW_ALL},
    {" Pitching Splits", 1, PLAYER_TAB_PITCHING_SPLITS, true, ROW_ALL},
    {" Opponents Batting Splits", 1, PLAYER_TAB_OPPONENTS_SPLITS, true, ROW_ALL},
    {" Game Log", 1, PLAYER_TAB_PITCHING_GAME_LOG, true, ROW_ALL},
    {"Streaks", 1, PLAYER_TAB_PITCHING_STREAKS, false, ROW_ALL},
    {"Fielding Stats", 0, PLAYER_TAB_FIELDING_STATS, false, ROW_ALL},
    {" Fielding Stats", 1, PLAYER_TAB_FIELDING_STATS, true, ROW_ALL},
    {"Career Fielding Stats", 1, PLAYER_TAB_CAREER_FIELDING, false, ROW_ALL},
    {"Real Life Stats", 0, PLAYER_TAB_REAL_BATTING, false, ROW_REAL_LIFE},
    {"Real Life Batting", 1, PLAYER_TAB_REAL_BATTING, false, ROW_REAL_LIFE},
    {"Real Life Pitching", 1, PLAYER_TAB_REAL_PITCHING, false, ROW_REAL_LIFE},
    {"Real Life Fielding", 1, PLAYER_TAB_REAL_FIELDING, false, ROW_REAL_LIFE},
    {"History", 0, PLAYER_TAB_HISTORY, false, ROW_ALL},
    {"Accomplishments", 1, PLAYER_TAB_HISTORY, false, ROW_ALL},
    {"DUZ Player Page", 0, PLAYER_TAB_REPORT_PAGE, false, ROW_ALL},
};

// N is deduced from the array, so a row can be added to either table without changing a count.
template <size_t N>
std::vector<PANEL_TAB> make_tabs(const TAB_ROW (&rows)[N], const PLAYER& player, bool real_life, bool commissioner)
{
    const std::string year = std::to_string(player_view_year(player));
    // Position 1 is the pitcher, whose real-life main tab opens on pitching; the others open on
    // batting.
    const int32_t real_life_main = player.position == 1 ? PLAYER_TAB_REAL_PITCHING : PLAYER_TAB_REAL_BATTING;
    std::vector<PANEL_TAB> tabs;
    for (const TAB_ROW& row : rows) {
        // A group is shown or dropped whole: a player with only batting lines still gets the
        // pitching and fielding rows of the real-life group.
        if ((row.group == ROW_REAL_LIFE && !real_life) || (row.group == ROW_COMMISSIONER && !commissioner))
            continue;
        PANEL_TAB tab{};
        const std::string caption = row.year_label ? year + row.caption : std::string(row.caption);
        // The placeholder id is replaced here, so -1 does not reach a finished tab.
        set_panel_tab(&tab, caption.c_str(), row.sub_tab, row.id == REAL_LIFE_MAIN ? real_life_main : row.id);
        tabs.push_back(tab);
    }
    return tabs;
}

}  // namespace

bool has_real_life_batting_or_fielding(const PLAYER& player)
{
    return player.real_batting_lines.count > 0 || player.real_fielding_lines.count > 0;
}

bool has_real_life_lines(const PLAYER& player)
{
    // Wider than the game screen's test: a player with nothing but neutralized pitching lines gets
    // the real-life rows on the player page and none on the game screen.
    return has_real_life_batting_or_fielding(player) || player.neutralized_batting_lines.count > 0 ||
           player.neutralized_pitching_lines.count > 0;
}

int32_t player_view_year(const PLAYER& player)
{
    const DATABASE* database = current_database;
    const WORLD* world = database ? database->world : nullptr;
    // Without a database or a world the year is 0, and year captions would then start with "0".
    const int32_t world_year = world ? world->current_date.year : 0;
    // A player with no league id gets the world's year at once; the fallbacks below serve only a
    // positive id whose league is not found.
    if (!database || player.league_id <= 0)
        return world_year;
    const LEAGUE* league = database->get_league(player.league_id);
    // The order matters: the main league is tried before the current one, and the world's year is
    // left for when neither exists.
    if (!league)
        league = DATABASE::get_main_league(current_database);
    if (!league)
        league = database->get_league(current_league_id);
    return league ? league->season_year : world_year;
}

std::vector<PANEL_TAB> player_page_tabs(const PLAYER& player, bool commissioner)
{
    return make_tabs(PAGE_ROWS, player, has_real_life_lines(player), commissioner);
}

std::vector<PANEL_TAB> game_player_tabs(const PLAYER& player)
{
    // The game table has no commissioner rows, so the false has no effect on the result.
    return make_tabs(GAME_ROWS, player, has_real_life_batting_or_fielding(player), false);
}
