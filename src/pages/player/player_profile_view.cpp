// The profile view: the personal details block in the left column, the
// ratings band beside it and, under the band, one statistics grid with his
// recent games, this season, and as many past seasons as fit.

#include <new>
#include <span>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_statistics.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "pages/player/profile_game_log.h"
#include "pages/player/profile_ratings_band.h"
#include "pages/player/profile_seasons.h"
#include "platform/number_texts.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/stat_split_rows.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"

namespace {

// The first weight is for the label and the second for the team; the other 18 stand in the order
// of BATTING_HEADERS. A figure added or moved there needs the same change here, and a new total
// also changes the 20 in line_columns and where the grid is made.
constexpr int16_t BATTING_WEIGHTS[20] = {250, 200, 80, 80, 80, 80, 60, 60, 60, 80,
                                         80,  80,  60, 60, 100, 100, 100, 110, 120, 120};
// Label and team, then the 16 entries of PITCHING_HEADERS, which makes the 18 that line_columns
// passes.
constexpr int16_t PITCHING_WEIGHTS[18] = {250, 200, 70, 70, 70, 110, 80, 80, 120,
                                          100, 100, 80, 100, 100, 120, 120, 120, 110};
// Gives a sentence the whole width of the grid, for the row that says there are no statistics yet.
constexpr int16_t ONE_COLUMN[1] = {1};

constexpr const char* BATTING_HEADERS[] = {"G",  "AB", "R",  "H",   "2B",  "3B",  "HR",  "RBI", "BB",
                                           "K",  "SB", "CS", "AVG", "OBP", "SLG", "OPS", "OPS+", "WAR"};
constexpr const char* PITCHING_HEADERS[] = {"W",  "L",  "SV", "ERA",  "G",     "GS",   "IP",  "HA",
                                            "ER", "HR", "BB", "K",    "WHIP",  "BABIP", "ERA+", "WAR"};
// These 14 figures follow date, opponent and result, which fills the log's 17 columns.
// add_game_log writes its values by position alone, so the order here and the order of its value
// calls must stay the same.
constexpr const char* BATTING_LOG_HEADERS[] = {"AB", "R",  "H",  "2B",  "3B",  "HR",  "RBI",
                                               "BB", "K",  "SB", "AVG", "OBP", "SLG", "OPS"};
constexpr const char* PITCHING_LOG_HEADERS[] = {"IP", "H",  "R",  "ER", "HR", "BB",  "K",
                                                "GB", "FB", "BF", "PI", "GSC", "DEC", "ERA"};

constexpr int32_t LOG_ENTRIES = 5;

// The log's fixed columns grow with the font; taken once per run, as the
// skin keeps its font size until the next start.
const int16_t* game_log_weights(bool pitcher)
{
    // Static because the function hands out a pointer to them, which must still be good after it
    // returns.
    static int16_t batting[17];
    static int16_t pitching[17];
    static bool made = false;
    if (!made) {
        const int16_t font = int16_t(5 * gs_font_size_modifier);
        // A negative entry is a fixed width, a positive one a weight. With a font allowance of 10
        // the date gets -110, the opponent -60 and the result -80.
        const int16_t fixed[3] = {int16_t(-(100 + font)), int16_t(-(50 + font)), int16_t(-(70 + font))};
        for (int i = 0; i < 3; ++i)
            batting[i] = pitching[i] = fixed[i];
        // Columns 3 to 12 are the ten counts from AB to SB; the four rates from 13 on need more
        // room for their decimals.
        for (int i = 3; i < 13; ++i)
            batting[i] = 80;
        for (int i = 13; i < 17; ++i)
            batting[i] = 100;
        for (int i = 3; i < 15; ++i)
            pitching[i] = 80;
        // The decision column holds text of varying length, so it is fixed like the first three
        // and leaves only the ERA to its right.
        pitching[15] = int16_t(-(65 + font));
        pitching[16] = 100;
        made = true;
    }
    return pitcher ? pitching : batting;
}

// The place where the next row goes, carried through every step that fills the grid. text and
// header write into the current row without moving it. The stats row helpers are given pointers to
// row and column instead, which is why no next_row follows them.
struct STATS_GRID {
    WM_GRID* grid = nullptr;
    uint16_t row = 0;
    uint16_t column = 0;
    bool pitcher = false;

    void text(int32_t at, const char* style, const char* shown) const
    {
        grid->add_text_cell(at, row, skin_style(style), shown);
    }
    // A figure's header, right-aligned over its figures: its left gap only
    // keeps it from a neighbour the cell gaps already keep it from, so it
    // gives that gap to the text. At the narrowest screens the twenty
    // columns have no more room to give.
    void header(int32_t at, const char* shown) const
    {
        if (auto* label = dynamic_cast<WM_SCRIPT*>(
                grid->add_text_cell(at, row, skin_style(STYLE_GRID_TITLE_BEIGE_SMALL_RIGHT), shown)))
            label->left_gap = 0;
    }
    // Must run before a season row is written whenever the grid last had another layout, that is
    // after the game log and after the one-column message.
    void line_columns() const
    {
        if (pitcher)
            grid->set_columns(18, PITCHING_WEIGHTS);
        else
            grid->set_columns(20, BATTING_WEIGHTS);
    }
    // Without with_first the first cell stays free, because the mode drop-down already stands in
    // it.
    void headers(const char* first, bool with_first) const
    {
        if (with_first)
            text(0, STYLE_GRID_TITLE_BEIGE, first);
        text(1, STYLE_GRID_TITLE_BEIGE, "Team");
        int32_t at = 2;
        for (const char* shown : pitcher ? std::span<const char* const>(PITCHING_HEADERS)
                                         : std::span<const char* const>(BATTING_HEADERS))
            header(at++, shown);
    }
    void next_row()
    {
        ++row;
        column = 0;
    }
};

// True only for a player whose league is found, is historical and is in a year before 2013: 2012
// still passes, 2013 does not. Without a database or a league the answer is no.
bool offers_real_mode(const PLAYER& player)
{
    const LEAGUE* league = current_database ? current_database->get_league(player.league_id) : nullptr;
    return league && league->historical_league && league->historical_year < 2013;
}

// The mode drop-down in the first cell of the grid's first header row.
void add_mode_list_box(STATS_GRID& g, const PLAYER& player)
{
    // The box takes its size from the cell, so the row's columns must be set before this is
    // called; both callers do that first.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    g.grid->get_cell_rect(0, g.row, &x1, &y1, &x2, &y2);
    auto* box = new (std::nothrow)
        WM_LIST_BOX(skin_style(STYLE_DIALOG_LIST_BOX_ITEM), skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
                    skin_style(STYLE_DIALOG_LIST_BOX_READOUT), int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2),
                    &page_list_box_callback, widget_code(PLAYER_CODE_PROFILE_STATS), 0,
                    skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
    if (!box)
        return;
    // The last argument of each entry is the value compared with profile_stats_mode, and the
    // builders below test for the same 0, 1 and 2.
    box->add_item("Game Log", false, 0);
    box->add_item("Splits", false, 1);
    if (offers_real_mode(player))
        box->add_item(player.position == 1 ? "Real" : "Splits + Real", false, 2);
    // A mode no entry offers (chosen for another player) selects none.
    box->select_by_value(profile_stats_mode, true);
    put_in_cell(g.grid, GRID_COLUMN{0}, GRID_ROW{g.row}, box);
}

// Writes one row per game, newest first. The counts are those of the single game, while the rates,
// the ERA and the decision totals are worked out up to and including that game through the
// player's scratch totals. The caller has already checked current_database.
void add_game_log(STATS_GRID& g, PLAYER* player)
{
    g.grid->set_columns(17, game_log_weights(g.pitcher));
    add_mode_list_box(g, *player);
    g.text(1, STYLE_GRID_TITLE_BEIGE, "Opp");
    g.text(2, STYLE_GRID_TITLE_BEIGE, "Result");
    int32_t at = 3;
    for (const char* header : g.pitcher ? PITCHING_LOG_HEADERS : BATTING_LOG_HEADERS)
        g.header(at++, header);
    g.next_row();

    WORLD* world = current_database->world;
    const PTRARRAY& log = g.pitcher ? player->pitching_game_logs : player->batting_game_logs;
    // The newest game is last in the log, so the walk goes backwards. With 12 entries it visits 11
    // down to 7; with 3 it visits 2 down to 0 and stops there.
    for (int32_t i = log.count - 1; i >= 0 && i >= log.count - LOG_ENTRIES; --i) {
        // Just one of the two pointers is set, by the kind of player. If the log slot itself is
        // null both are null, the game id becomes 0 and the row is skipped, so below this point a
        // null entry means that pitching is valid.
        const auto* entry = static_cast<const BASIC_BATTING_STATS*>(g.pitcher ? nullptr : log.get(i));
        const auto* pitching = static_cast<const BASIC_PITCHING_STATS*>(g.pitcher ? log.get(i) : nullptr);
        const int32_t game_id = entry ? entry->game_id : pitching ? pitching->game_id : 0;
        const int32_t team_id = entry ? entry->team_id : pitching ? pitching->team_id : 0;
        const SCHEDULED_GAME* game = world && game_id > 0 ? world->get_scheduled_game(game_id) : nullptr;
        if (!game)
            continue;  // still one of the five
        const bool home = game->home_team == team_id;
        const int32_t opponent = home ? game->away_team : game->home_team;
        const std::string date = std::to_string(game->month) + "/" + std::to_string(game->day) + "/" +
                                 std::to_string(game->year);
        g.text(0, STYLE_GRID_ENTRY_SMALL, date.c_str());
        const char* abbr = current_database->get_team(opponent)
                               ? DATABASE::get_team_abbreviation(opponent, current_database)
                               : "-";
        const std::string opp = (home ? "" : "@") + std::string(abbr);
        g.grid->add_button_cell(1, g.row, opp.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                                &APP_FRAMEWORK::global_handle_callback, widget_code(LINK_TEAM), opponent,
                                WM_BUTTON_EVENT_CLICK);
        // Index 1 of runs is the home team and index 0 the away team; starter is read the same way
        // further down. For an away player whose game has runs {3, 5}, own is 3 and other is 5.
        const int32_t own = game->runs[home ? 1 : 0];
        const int32_t other = game->runs[home ? 0 : 1];
        // The game's id is added to the base code, so the code alone tells the page which box
        // score to open.
        g.grid->add_button_cell(2, g.row, game_result_text(own, other).c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                                &page_event_callback, widget_code(PLAYER_CODE_BOX_SCORE_FIRST + game->game_id), 0,
                                WM_BUTTON_EVENT_CLICK);
        // value and the decision cell each move this on by one. Either branch writes 14 cells,
        // columns 3 to 16, under the 14 log headers.
        int32_t column = 3;
        auto value = [&](const std::string& shown) {
            g.text(column++, STYLE_GRID_ENTRY_SMALL_RIGHT, shown.c_str());
        };
        if (entry) {
            // This call fills player->totals and to_date only refers to it, so the rates must be
            // read before the next game's call overwrites them.
            player->calc_batting_stats_to_game(game->game_id, entry->league_id, 0);
            const BATTING_STATS& to_date = player->totals.batting();
            for (int32_t n : {int32_t(entry->ab), int32_t(entry->r), int32_t(entry->h), int32_t(entry->d),
                              int32_t(entry->t), int32_t(entry->hr), int32_t(entry->rbi), int32_t(entry->bb),
                              int32_t(entry->k), int32_t(entry->sb)})
                value(std::to_string(n));
            for (double rate : {to_date.avg, to_date.obp, to_date.slg, to_date.ops})
                value(decimal_to_text(3, rate));
        } else {
            player->calc_pitching_stats_to_game(game->game_id, game->league_id, 0);
            const PITCHING_STATS& to_date = player->totals.pitching();
            // Whole innings and the odd outs are two integers joined as text: 6 and 2 give "6.2",
            // which is not a decimal fraction.
            value(std::to_string(pitching->ip) + "." + std::to_string(pitching->ipf));
            for (int32_t n : {int32_t(pitching->ha), int32_t(pitching->r), int32_t(pitching->er),
                              int32_t(pitching->hra), int32_t(pitching->bb), int32_t(pitching->k),
                              int32_t(pitching->gb), int32_t(pitching->fb), int32_t(pitching->bf),
                              int32_t(pitching->pi)})
                value(std::to_string(n));
            const bool started = game->starter[home ? 1 : 0] == player->id;
            value(game_score_text(started, *pitching));
            GAME_DECISION decision;
            decision.won = game->winning_pitcher == player->id;
            decision.lost = game->losing_pitcher == player->id;
            decision.saved = game->save_pitcher == player->id;
            decision.blown_save = pitching->bs > 0;
            decision.wins = to_date.w;
            decision.losses = to_date.l;
            decision.saves = to_date.s;
            decision.blown_saves = to_date.bs;
            // A win is tested first, then a loss; a save, a blown save or no decision keeps the
            // plain style.
            g.text(column++,
                   decision.won    ? STYLE_GRID_ENTRY_GREEN_RIGHT
                   : decision.lost ? STYLE_GRID_ENTRY_RED_RIGHT
                                   : STYLE_GRID_ENTRY_SMALL_RIGHT,
                   game_decision_text(decision).c_str());
            value(decimal_to_text(2, to_date.era));
        }
        g.next_row();
    }
    // The log has columns of its own ("GSC" beside a wide "DEC"): fitted
    // while they are the grid's layout, before the season lines'.
    wm_fit_columns(*g.grid);
}

// One season line as a row: summed alone, graded against its level's
// league, with his wins above replacement for that year and team.
void add_season_line(STATS_GRID& g, PLAYER* player, const void* line, const char* label)
{
    // The flag also says what the untyped line points to, so it must be the one get_lines was
    // called with. The figures are added into a local object, which leaves the player's stored
    // line as it was.
    if (g.pitcher) {
        const auto& source = *static_cast<const BASIC_PITCHING_STATS*>(line);
        PITCHING_STATS work;
        work.add_game_stats(source);
        work.calc_era_plus();
        work.war = player->calc_pitching_war(source.year, source.league_id, source.level_id, source.team_id, -1);
        add_pitching_stats_row(label, g.grid, &g.row, &g.column, &work, 1);
    } else {
        const auto& source = *static_cast<const BASIC_BATTING_STATS*>(line);
        BATTING_STATS work;
        work.add_game_stats(source);
        work.calc_ops_plus();
        work.war = player->calc_batting_war(source.year, source.league_id, source.level_id, source.team_id, -1);
        add_batting_stats_row(label, g.grid, &g.row, &g.column, &work, 1, 1);
    }
}

// A year of 0 asks for the lines of all years, as add_past_seasons does when it counts them.
void get_lines(const PLAYER& player, bool pitcher, PTRARRAY* list, int32_t year, int32_t split)
{
    if (pitcher)
        player.get_pitching_lines(list, year, 0, split);
    else
        player.get_batting_lines(list, year, 0, split);
}

// The line carries no mark of its kind, so the flag must match the list it came from.
int32_t line_team(const void* line, bool pitcher)
{
    return pitcher ? static_cast<const BASIC_PITCHING_STATS*>(line)->team_id
                   : static_cast<const BASIC_BATTING_STATS*>(line)->team_id;
}

// Adds this year's lines, then the "Real" row in mode 2, then a projection during the regular
// season. In mode 0 the drop-down already stands over the game log, so the first header cell says
// "Split" instead.
void add_current_season(STATS_GRID& g, PLAYER* player, int32_t mode)
{
    g.line_columns();
    if (mode != 0)
        add_mode_list_box(g, *player);
    g.headers("Split", mode == 0);
    g.next_row();

    WORLD* world = current_database->world;
    // A player without a league has no season year of his own and takes the world's calendar year.
    const int32_t year = player->league_id >= 1 ? get_league_season_year(player->league_id)
                                                : world ? world->current_date.year
                                                        : 0;
    // Pitchers show split 1 in every mode; batters get splits 2 and 3 as well outside the game log
    // mode.
    std::vector<int32_t> splits = {1};
    if (!g.pitcher && mode != 0)
        splits = {1, 2, 3};
    bool shown = false;
    // One list serves all splits and is not cleared here, so the loop counts on get_lines filling
    // it anew.
    PTRARRAY lines;
    for (int32_t split : splits) {
        get_lines(*player, g.pitcher, &lines, year, split);
        for (int32_t i = 0; i < lines.count; ++i) {
            const void* line = lines.get(i);
            if (!line)
                continue;
            // Lines from a former team are left out, except split 1 in mode 1. For a batter who
            // went from team 4 to team 9, mode 0 shows team 9 only; mode 1 shows split 1 for both
            // teams but splits 2 and 3 for team 9 alone. A player with no team (0) keeps every
            // line.
            if (line_team(line, g.pitcher) != player->team_id && player->team_id != 0 && !(split == 1 && mode == 1))
                continue;
            add_season_line(g, player, line, nullptr);
            shown = true;
        }
    }
    LEAGUE* league = current_database->get_league(player->league_id);
    if (mode == 2) {
        if (g.pitcher) {
            player->calc_real_pitching_stats_for_year(player->league_id, year);
            PITCHING_STATS real = player->totals.pitching();
            add_pitching_stats_row("Real", g.grid, &g.row, &g.column, &real, 1);
        } else {
            player->calc_real_batting_stats_for_year(player->league_id, year);
            // A copy, because OPS+ is worked out on it and the scratch totals are reused by the
            // projection.
            BATTING_STATS real = player->totals.batting();
            real.calc_ops_plus();
            add_batting_stats_row("Real", g.grid, &g.row, &g.column, &real, 1, 0);
        }
    }
    // A few games scaled to a whole season say nothing (one game's homer
    // became 16): no projection before the club has played its share.
    const bool projecting = league && league->league_state == LEAGUE_STATE_REGULAR_SEASON &&
                            projection_has_basis(*player, player->league_id);
    // Like the log, the projection lands in the scratch totals, so its row is written at once. A
    // projection of no games adds no row.
    if (g.pitcher && projecting) {
        player->calc_pitching_projection(player->league_id);
        const PITCHING_STATS& projected = player->totals.pitching();
        if (projected.g > 0)
            add_pitching_stats_row("Projected", g.grid, &g.row, &g.column, &projected, 1);
    } else if (projecting) {
        player->calc_batting_projection(player->league_id);
        const BATTING_STATS& projected = player->totals.batting();
        if (projected.g > 0)
            add_batting_stats_row("Projected", g.grid, &g.row, &g.column, &projected, 1, 1);
    }
    // Only season lines set shown; a "Real" or "Projected" row does not keep this message away.
    if (!shown) {
        g.grid->set_columns(1, ONE_COLUMN);
        g.text(0, STYLE_GRID_ENTRY, "No Stats so far this Year");
        g.next_row();
        // Puts the many columns back for the past seasons' header that comes next.
        g.line_columns();
    }
}

// Works in two passes: the first counts the rows each year would need, the second writes the years
// from the earliest that fits up to the current one, oldest at the top.
void add_past_seasons(STATS_GRID& g, PLAYER* player, int32_t grid_height)
{
    g.headers("Past Yrs.", true);
    g.next_row();
    WORLD* world = current_database->world;
    const int32_t current = world ? world->current_date.year : 0;
    // Asked after next_row, so that g.row already includes the log, this season and the header
    // above.
    const int32_t room = profile_past_rows_available(grid_height, gs_grid_row_height, g.row);

    // Indexed by years back, with slot 0 for the current year, hence the one extra element.
    std::vector<int32_t> counts(PROFILE_PAST_YEARS_BACK + 1, 0);
    PTRARRAY lines;
    get_lines(*player, g.pitcher, &lines, 0, 1);
    for (int32_t i = 0; i < lines.count; ++i) {
        const void* line = lines.get(i);
        const int32_t year = g.pitcher ? static_cast<const BASIC_PITCHING_STATS*>(line)->year
                                       : static_cast<const BASIC_BATTING_STATS*>(line)->year;
        // With 2024 as the current year a line from 2021 adds to counts[3]. A year with lines for
        // two teams counts 2, since each line takes a row. Both tests are needed to keep the index
        // inside the vector.
        if (year <= current && current - year <= PROFILE_PAST_YEARS_BACK)
            ++counts[size_t(current - year)];
    }
    const int32_t first = profile_first_past_year(current, counts, room);
    for (int32_t year = first; year <= current; ++year) {
        get_lines(*player, g.pitcher, &lines, year, 1);
        const std::string label = std::to_string(year);
        for (int32_t i = 0; i < lines.count; ++i)
            if (const void* line = lines.get(i))
                add_season_line(g, player, line, label.c_str());
    }
}

}  // namespace

// Does nothing without a frame, a player or a database; the helpers above rely on this and do not
// check again.
void add_profile_statistics_grid(PANEL_FRAME* frame, int32_t left_column_width, int32_t lower_band_top,
                                 PLAYER* player)
{
    if (!frame || !player || !current_database)
        return;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    STATS_GRID g;
    g.pitcher = player->position == 1;
    // The batting weights are only a starting layout: the game log or line_columns sets the right
    // one before the first cell is written, for pitchers too.
    g.grid = create_grid_with_beige_background(frame, int16_t(left_column_width + 4), int16_t(lower_band_top),
                                               int16_t(width - 1), int16_t(height - 1), gs_grid_row_height, 20,
                                               BATTING_WEIGHTS, skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT),
                                               skin_style(STYLE_TABLE_SCROLLBAR));
    if (g.grid) {
        const int32_t mode = profile_stats_mode;
        if (mode == 0)
            add_game_log(g, player);
        add_current_season(g, player, mode);
        // The grid runs from lower_band_top to height - 1, and 3 more are taken off. With a height
        // of 700 and a top of 300 the rows have 396 to share.
        add_past_seasons(g, player, height - 1 - lower_band_top - 3);
        // At the narrowest screens the weights alone cut headers such as
        // "2B" and "WAR"; the wide team column has room to give.
        wm_fit_columns(*g.grid);
        frame->add_child(g.grid, true);
    }
    // The view leaves his scratch totals empty.
    player->totals.write_batting().clear();
    player->totals.write_pitching().clear();
}

void PLAYER_PAGE::create_profile_view()
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame || !current_database)
        return;
    // Comes first, as the left column's width and the top of the lower band are read only after
    // it.
    add_player_page_personal_details(this);
    // Shifts the layout to the right of the left column, at the same offset of 4 that the grid
    // uses for its left edge. It is set back to 0 at the end so that the shift does not outlast
    // this view.
    layout_x = left_column_width + 4;
    add_profile_statistics_grid(frame, left_column_width, lower_band_top, player);
    add_profile_ratings_band(view_host(), *player);
    layout_x = 0;
}
