// The game preview right of the options panel, one panel per club: kind 0
// the lineup and starting pitcher with season, split and matchup lines,
// kind 1 the standings, split records and team statistics with their ranks.
// A value is bold where it is the club's edge in the matchup.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/season/team_rankings.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/upper_text.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/star_panel.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The title label is this high and the grid below it starts at this same row, so the two meet
// without overlap.
constexpr int16_t TITLE_HEIGHT = 28;
constexpr int16_t PANEL_GAP = 4;
// These periods go to the same parameter as SPLIT_PLAYOFFS and SPLIT_SPRING_TRAINING:
// preview_split returns either sort, and the by-period calculations take what it returns.
constexpr int32_t PERIOD_VS_TEAM = 1;
constexpr int32_t PERIOD_HOME = 25;
constexpr int32_t PERIOD_AWAY = 26;

// The split the game stands for, by its type and the panel's side.
struct PREVIEW_SPLIT {
    // Heads column 10 of both the batting and the pitching rows.
    const char* label;
    // Selects the statistics shown under that heading, so label and period must be changed
    // together.
    int32_t period;
};
// The game type comes before the side. In a playoff game both clubs get "Playoffs"; in a regular
// game side 0 gets "Away" and side 1 "Home", matching the order of the game's teams.
PREVIEW_SPLIT preview_split(int16_t game_type, int32_t side)
{
    if (game_type == GAME_TYPE_PLAYOFF)
        return {"Playoffs", SPLIT_PLAYOFFS};
    if (game_type == GAME_TYPE_SPRING_TRAINING)
        return {"Spring", SPLIT_SPRING_TRAINING};
    return side == 1 ? PREVIEW_SPLIT{"Home", PERIOD_HOME} : PREVIEW_SPLIT{"Away", PERIOD_AWAY};
}

// Puts one text into the grid. The flags replace the label's own and are not added to them, so 0
// clears any justification. A cell that cannot be made is passed over and gives null.
WM_SCRIPT* cell(WM_GRID* grid, int32_t column, int32_t row, const char* style, const std::string& text, uint32_t flags)
{
    auto* label = static_cast<WM_SCRIPT*>(grid->add_text_cell(column, row, skin_style(style), text.c_str()));
    if (label)
        label->label_flags = flags;
    return label;
}

// The button carries the player's id as its value beside GAME_CODE_OPEN_PLAYER, so a click tells
// which player to open.
void name_button(WM_GRID* grid, int32_t column, int32_t row, const PLAYER& player, const char* style)
{
    auto* button = make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                               WM_BUTTON_LAYOUT{.style = style,
                                                                .caption = player.get_full_name(false).c_str(),
                                                                .code = GAME_CODE_OPEN_PLAYER,
                                                                .value = player.id});
    // A long name in the bold of the batter due up outgrows the column: the
    // initial and the last name then stand whole instead of a cut name.
    const WM_STYLE_SET* set = skin_style(style);
    if (!button || !set || !button->get_text())
        return;
    int32_t text_width = 0;
    int32_t text_height = 0;
    // Measured in the button's own style, since the bold name is wider than the plain one.
    set->measure_text(button->get_text(), &text_width, &text_height);
    const std::string short_name = player.get_short_name(true).c_str();
    // Two pixels of the width are kept free: in a button 100 wide a name of 98 stays and one of 99
    // is shortened. A player without a short name keeps the full one, even if it is cut.
    if (text_width > button->width - 2 && !short_name.empty())
        button->set_text(short_name.c_str(), false);
}

// The "Overall" cell by the world's display setting.
void overall_cell(WM_GRID* grid, int32_t column, int32_t row, PLAYER& player, const DATABASE* database)
{
    // The setting picks one of three looks: 2 leaves the cell blank, 1 writes the grade as a
    // number, anything else draws stars. Without a world the value is 0, so stars are drawn.
    const uint8_t display = database && database->world ? database->world->settings.overall_rating_display : 0;
    if (display == 2) {
        cell(grid, column, row, "VERDANA_BLACK", "", 0);
        return;
    }
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    const TEAM* home = manager && database ? database->get_team(manager->team_id) : nullptr;
    // The grade is asked for in the league of the user's own club, not of the club on the panel,
    // so both lineups are measured alike. Without a manager or a club the league is 0.
    const int32_t grade = player.get_rating_20_80(home ? home->league_id : 0, true);
    // The grade sets the cell's style as well as its number.
    if (display == 1) {
        grid->add_text_cell(column, row, get_rating_grid_style(int16_t(grade)), int_to_text(grade));
        return;
    }
    put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row},
                new (std::nothrow) STAR_PANEL(true, skin_style("GRID_ENTRY"), false, rating_to_stars(grade)));
}

// The club's starter: the one chosen for the game, else its pitcher.
PLAYER* starting_pitcher_of(const DATABASE* database, const TEAM* team)
{
    // Null for a missing database or club, and also when neither the chosen starter nor the club's
    // pitcher is found; callers must check. Index 1 of position_players is the pitcher, as
    // position 1 is in the lineup.
    if (!database || !team)
        return nullptr;
    PLAYER* starter = database->get_player(team->game_starting_pitcher_id);
    return starter ? starter : database->get_player(team->position_players[1]);
}

// An empty slot gives null unless it is the pitcher's, which is filled with the starter. A
// pitcher_slot of -1 matches no slot, so with a designated hitter empty slots stay empty.
PLAYER* slot_player(const DATABASE* database, const TEAM& team, int32_t slot, int32_t pitcher_slot)
{
    PLAYER* player = database ? database->get_player(team.game_lineup[slot].player_id) : nullptr;
    if (!player && slot == pitcher_slot && database)
        player = starting_pitcher_of(database, &team);
    return player;
}

// The batting-order slot the pitcher bats in: his, or before the start
// the slot kept free for him when the club plays without a designated
// hitter; -1 when he does not bat.
int32_t pitcher_slot_of(const TEAM& team, bool designated_hitter)
{
    // A slot already held by position 1 wins over any free one, so this search must be finished
    // before the next begins.
    for (int32_t slot = 0; slot < 9; ++slot)
        if (team.game_lineup[slot].position == 1)
            return slot;
    // With a designated hitter the loop does not run at all. If slot 8 has position 0 and nobody
    // has position 1, the answer is 8 without a designated hitter and -1 with one.
    for (int32_t slot = 0; slot < 9 && !designated_hitter; ++slot)
        if (team.game_lineup[slot].position == 0)
            return slot;
    return -1;
}

// The OPS a batter's split is measured against: the league's batting line for his position this
// season. A missing league, line or position gives 0.0, so the mark to beat falls to .100.
double league_position_ops(const LEAGUE* league, int32_t position)
{
    if (!league || position < 0 || position >= LEAGUE_BATTING_LINES || !league->season_batting[position])
        return 0.0;
    return league->season_batting[position]->ops;
}

// Gives 0.0 without a league or its pitching line. The mark in game_preview_pitching_cell is then
// -1.00, below any ERA, so nothing turns bold on its own.
double league_era(const LEAGUE* league)
{
    return league && league->season_pitching ? league->season_pitching->era : 0.0;
}

// Fills twelve rows: the batting heads in row 0, the nine slots in rows 1 to 9, the pitching heads
// in row 10 and the starter in row 11. The statistics are worked out into the player's own totals,
// one set at a time, so each set has to be written to its cells before the next is calculated.
void build_lineup_grid(WM_GRID* grid, GAME& game, int32_t side, const LEAGUE* league)
{
    const DATABASE* database = game.database ? game.database : current_database;
    const TEAM& team = *game.teams[side];
    const TEAM* opponent = game.teams[1 - side];
    // A game without a schedule entry counts as regular season, so its split is home or away.
    const int16_t type = game.scheduled_game ? game.scheduled_game->game_type : int16_t(GAME_TYPE_REGULAR_SEASON);
    const PREVIEW_SPLIT split = preview_split(type, side);
    const int32_t league_id = league ? league->league_id : 0;
    PLAYER* opposing_starter = starting_pitcher_of(database, opponent);
    constexpr uint32_t RIGHT = WM_SCRIPT_RIGHT_JUSTIFY;
    constexpr uint32_t LEFT = WM_SCRIPT_LEFT_JUSTIFY;

    // The first four heads are narrow text columns; from column 4 on everything is a figure and
    // stands right. Columns 10 to 12 are headed separately because their text depends on the game.
    const char* batting_heads[] = {"#", "Player", "Pos", "B", "AVG", "HR", "RBI", "OPS", "Age", "Overall"};
    for (int32_t c = 0; c < 10; ++c)
        cell(grid, c, 0, c < 4 ? "GRID_TITLE_BEIGE" : "GRID_TITLE_BEIGE_RIGHT", batting_heads[c], c == 1 ? LEFT : c < 4 ? 0 : RIGHT);
    cell(grid, 10, 0, "GRID_TITLE_BEIGE_RIGHT", split.label, RIGHT);
    // Names the pitcher whose record against each batter fills this column; blank when the other
    // club has no starter.
    cell(grid, 11, 0, "GRID_TITLE_BEIGE_RIGHT",
         opposing_starter ? "Vs. " + std::string(opposing_starter->get_last_name().c_str()) : std::string(), RIGHT);
    cell(grid, 12, 0, "GRID_TITLE_BEIGE_RIGHT", "", RIGHT);

    const int32_t pitcher_slot = pitcher_slot_of(team, game.use_dh[side] != 0);
    // The batter due up has his name in bold.
    const int32_t batter_slot = game.order_index[side];
    for (int32_t slot = 0; slot < 9; ++slot) {
        PLAYER* player = slot_player(database, team, slot, pitcher_slot);
        // An empty slot leaves its row blank. The row number comes from the slot, so the batters
        // after it keep their places.
        if (!player)
            continue;
        const int32_t row = slot + 1;
        player->calc_batting_stats(league_id, 0, 0, 1, -1);
        // A reference, not a copy: it shows whatever batting_totals holds at the moment. The
        // season cells must all be written before the split is calculated further down, or they
        // would show the split's figures.
        const BATTING_STATS& season = player->batting_totals;
        // The slot kept for the pitcher may still hold position 0. Taking it as 1 shows him as the
        // pitcher and compares him with the league's hitting at that position.
        const int32_t position = slot == pitcher_slot ? 1 : team.game_lineup[slot].position;
        cell(grid, 0, row, "VERDANA_BLACK", int_to_text(slot + 1), 0);
        name_button(grid, 1, row, *player, slot == batter_slot ? "VERDANA_BLUE_BOLD" : "VERDANA_BLUE");
        cell(grid, 2, row, "VERDANA_BLACK", position_text(position), 0);
        cell(grid, 3, row, "VERDANA_BLACK", bats_text(player->bats, false), 0);
        cell(grid, 4, row, "VERDANA_BLACK", decimal_to_text(3, season.avg), RIGHT);
        cell(grid, 5, row, "VERDANA_BLACK", int_to_text(season.hr), RIGHT);
        cell(grid, 6, row, "VERDANA_BLACK", int_to_text(season.rbi), RIGHT);
        cell(grid, 7, row, "VERDANA_BLACK", decimal_to_text(3, season.ops), RIGHT);
        cell(grid, 8, row, "VERDANA_BLACK", int_to_text(player->age), RIGHT);
        overall_cell(grid, 9, row, *player, database);

        // Overwrites batting_totals; from here on the season line is gone.
        player->calc_batting_stats_by_period(split.period, league_id, 0, 0, 0);
        const GAME_PREVIEW_CELL split_line =
            game_preview_split_batting_cell(player->batting_totals, league_position_ops(league, position));
        // A bold split carries over to the next cell, so a hot batter has both columns in bold.
        bool hot = split_line.bold;
        cell(grid, 10, row, hot ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL", split_line.text, RIGHT);
        const GAME_PREVIEW_CELL versus =
            game_preview_versus_cell(*player, opposing_starter ? opposing_starter->id : 0, hot);
        cell(grid, 11, row, versus.bold ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL", versus.text, RIGHT);
    }

    // The second heading row reuses the same thirteen columns for pitching, which is why "ERA"
    // stands under the batting averages and "T" under "B".
    cell(grid, 0, 10, "GRID_TITLE_BEIGE", "", 0);
    cell(grid, 1, 10, "GRID_TITLE_BEIGE", "Pitcher", LEFT);
    cell(grid, 2, 10, "GRID_TITLE_BEIGE", "Pos", 0);
    cell(grid, 3, 10, "GRID_TITLE_BEIGE", "T", 0);
    const char* pitching_heads[] = {"ERA", "WHIP", "K9", "BB9", "Age", "Overall"};
    for (int32_t c = 0; c < 6; ++c)
        cell(grid, 4 + c, 10, "GRID_TITLE_BEIGE_RIGHT", pitching_heads[c], RIGHT);
    cell(grid, 10, 10, "GRID_TITLE_BEIGE_RIGHT", split.label, RIGHT);
    cell(grid, 11, 10, "GRID_TITLE_BEIGE_RIGHT", "Vs. " + std::string(opponent ? opponent->abbr.c_str() : ""), RIGHT);
    cell(grid, 12, 10, "GRID_TITLE_BEIGE_RIGHT", "", RIGHT);

    PLAYER* starter = starting_pitcher_of(database, &team);
    // Without a starter the pitching heads stand over an empty row.
    if (!starter)
        return;
    starter->calc_pitching_stats(league_id, 0, 0, 1, -1);
    // Again a reference into totals that the two calculations below overwrite, so the season cells
    // come first.
    const PITCHING_STATS& season = starter->pitching_totals;
    cell(grid, 0, 11, "VERDANA_BLACK", " ", 0);
    name_button(grid, 1, 11, *starter, "VERDANA_BLUE");
    cell(grid, 2, 11, "VERDANA_BLACK", "P", 0);
    cell(grid, 3, 11, "VERDANA_BLACK", bats_text(starter->throws, false), 0);
    cell(grid, 4, 11, "VERDANA_BLACK", decimal_to_text(2, season.era), RIGHT);
    cell(grid, 5, 11, "VERDANA_BLACK", decimal_to_text(2, season.whip), RIGHT);
    cell(grid, 6, 11, "VERDANA_BLACK", decimal_to_text(1, season.k9), RIGHT);
    cell(grid, 7, 11, "VERDANA_BLACK", decimal_to_text(1, season.bb9), RIGHT);
    cell(grid, 8, 11, "VERDANA_BLACK", int_to_text(starter->age), RIGHT);
    overall_cell(grid, 9, 11, *starter, database);
    // Both the split and the record against the opponent are held against this one league ERA.
    const double reference = league_era(league);
    starter->calc_pitching_stats_by_period(split.period, league_id, 0, 0, 0);
    const GAME_PREVIEW_CELL split_line = game_preview_pitching_cell(starter->pitching_totals, reference, false);
    cell(grid, 10, 11, split_line.bold ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL", split_line.text, RIGHT);
    // Here the league is passed as 0 and the opponent's id picks the club; it too is 0 when there
    // is no opponent.
    starter->calc_pitching_stats_by_period(PERIOD_VS_TEAM, 0, 0, opponent ? opponent->team_id : 0, 0);
    // A bold split makes this cell bold as well, as for the batters.
    const GAME_PREVIEW_CELL versus = game_preview_pitching_cell(starter->pitching_totals, reference, split_line.bold);
    cell(grid, 11, 11, versus.bold ? "VERDANA_BLACK_BOLD_SMALL" : "VERDANA_BLACK_SMALL", versus.text, RIGHT);
}

// ---- Team statistics comparison ----------------------------------------------

struct RANKED_STAT {
    // One line of the comparison. The code both ranks the clubs and fetches the value, so the
    // figure and its rank speak of the same statistic.
    const char* label;
    int32_t code;
    int32_t decimals;  // 0 a whole number
};
// Shown in this order under the batting heading; a new row needs only an entry here.
constexpr RANKED_STAT BATTING_STATS_ROWS[] = {
    {"Batting Average", 526, 3}, {"On-Base Percentage", 527, 3}, {"Slugging Percentage", 528, 3},
    {"On-Base + Slugging", 533, 3}, {"Runs Scored", 515, 0}, {"Hits", 505, 0}, {"Extra-Base Hits", 524, 0},
    {"Home Runs", 511, 0}, {"Bases On Balls", 516, 0}, {"Strikeouts", 506, 0}, {"Stolen Bases", 512, 0},
};
constexpr RANKED_STAT PITCHING_STATS_ROWS[] = {
    {"Earned Run Average ", 634, 2}, {"Starters' ERA", 636, 2}, {"Bullpen ERA", 635, 2},
    {"Runs Allowed", 622, 0}, {"Hits Allowed", 615, 0}, {"Opponents AVG", 637, 3}, {"BABIP", 641, 3},
    {"Home Runs Allowed", 619, 0}, {"Bases On Balls", 624, 0}, {"Strikeouts", 625, 0},
    {"Defensive Efficiency", 718, 3},
};

// A record that is shown even when no game of its kind was played, unlike the months, which drop
// out.
struct SPLIT_ROW {
    const char* label;
    int32_t kind;
};
constexpr SPLIT_ROW SPLIT_ROWS[] = {
    {"At home", SPLIT_HOME},          {"On the road", SPLIT_AWAY},
    {"Extra-inning games", SPLIT_EXTRA_INNINGS}, {"One-run games", SPLIT_ONE_RUN},
    {"Versus left-handed SP", SPLIT_VS_LEFTY},   {"Versus right-handed SP", SPLIT_VS_RIGHTY},
    {"Last 10 games", SPLIT_LAST_10},
};

// Writes the comparison from top to bottom and keeps the next free row, so callers add lines
// without counting and a skipped line leaves no gap. Headings and lines share one grid but differ
// in columns, so each sets its column count before it places a cell.
class COMPARISON_ROWS {
public:
    explicit COMPARISON_ROWS(WM_GRID* grid) : grid(grid) {}
    void heading(const char* text)
    {
        grid->set_columns(1, nullptr);
        cell(grid, 0, row++, "VERDANA_BLACK_BOLD", text, WM_SCRIPT_LEFT_JUSTIFY);
    }
    void line(const char* label, bool bold_label, const std::string& value, bool better)
    {
        // The same weights the grid is created with in create_game_preview; the two belong
        // together.
        static const int16_t weights[3] = {8, 8, -8};
        grid->set_columns(3, weights);
        cell(grid, 0, row, bold_label ? "VERDANA_BLACK_BOLD" : "VERDANA_BLACK", label, WM_SCRIPT_LEFT_JUSTIFY);
        cell(grid, 1, row, better ? "VERDANA_BLACK_BOLD" : "VERDANA_BLACK", value, WM_SCRIPT_RIGHT_JUSTIFY);
        ++row;
    }

private:
    WM_GRID* grid;
    // Goes up by one with every heading and every line.
    int32_t row = 0;
};

// Turns the club's sub-league id into its place in the league's list, which is what the league's
// lookups take: with ids 5 and 9 in the list, id 9 gives 1. Without a league or a match the id
// itself is returned.
int32_t sub_league_index_of(const LEAGUE* league, const TEAM& team)
{
    for (int32_t i = 0; league && i < league->sub_leagues.count; ++i) {
        const SUB_LEAGUE* sub = league->get_sub_league(i);
        if (sub && sub->id == team.sub_league_id)
            return i;
    }
    return team.sub_league_id;
}

// A rank of 0 means not ranked, and it is what a club without a league keeps; the readers test for
// it.
struct TEAM_RANK {
    double value = 0.0;
    int32_t rank = 0;
    bool tied = false;
};
TEAM_RANK rank_in_sub_league(const DATABASE* database, const TEAM& team, int32_t code)
{
    TEAM_RANK out;
    const LEAGUE* league = database ? database->get_league(team.league_id) : nullptr;
    if (!league)
        return out;
    // A fresh list for each statistic, since the order of the clubs depends on the code. The club
    // is ranked among its own sub-league, not the whole league.
    PTRARRAY list;
    league->get_sorted_teams(&list, code, sub_league_index_of(league, team));
    out.rank = get_team_stat_rank(&list, team.team_id, code, &out.tied);
    get_team_stat_value(&team, code, &out.value);
    return out;
}

// Whole numbers are cut and not rounded: 87.9 would read 87.
std::string value_text(double value, int32_t decimals)
{
    return decimals == 0 ? std::string(int_to_text(int32_t(value))) : decimal_to_text(decimals, value);
}

// Writes the records first, then the splits, the months played, and the ranked statistics. Both
// clubs are worked out for every line, though only this side's figures are shown; the other's
// decide whether the value is bold.
void build_comparison_grid(WM_GRID* grid, GAME& game, int32_t side)
{
    DATABASE* database = game.database ? game.database : current_database;
    TEAM& team = *game.teams[side];
    TEAM* opponent = game.teams[1 - side];
    LEAGUE* league = database ? database->get_league(team.league_id) : nullptr;
    COMPARISON_ROWS rows(grid);
    // A reference into the club's live standing, which the wildcard calculation below changes. The
    // two lines using it must stay above that.
    const TEAM_STANDING& mine = team.standing;
    const double other_pct = opponent ? opponent->standing.pct : 0.0;
    rows.line("Overall record", true,
              std::string(int_to_text(mine.w)) + "-" + int_to_text(mine.l) + ", " + decimal_to_text(3, mine.pct) +
                  " PCT, " + games_behind_text(mine.gb, GAMES_BEHIND_DECIMAL) + " GB",
              mine.pct > other_pct);
    const int32_t other_place = opponent ? opponent->standing.pos : 0;
    // A lower place is the better one: first against third is bold, third against first is not,
    // and equal places leave both plain.
    rows.line("Position in Division", true, mine.pos > 0 ? std::string(ordinal_text(mine.pos)) + " place" : "-",
              opponent && mine.pos < other_place);
    if (league && league->playoff_wildcards > 0) {
        // Puts the wildcard places into the same standing records that held the division places.
        // Both clubs' places are read from there, and calculate_standings then brings the division
        // standings back for later readers.
        calculate_wildcard_standings(league);
        const int32_t place = team.standing.pos;
        const int32_t theirs = opponent ? opponent->standing.pos : 0;
        rows.line("Position in Wildcard", true,
                  place == 0 ? std::string("None, leads Division") : std::string(ordinal_text(place)) + " place",
                  opponent && place < theirs);
        calculate_standings(league);
    }
    const auto record_text = [](const WIN_LOSS_RECORD& record) {
        return std::string(int_to_text(record.wins)) + "-" + int_to_text(record.losses) + ", " +
               decimal_to_text(3, record.pct) + " PCT";
    };
    // Adds the line for one kind of record, bold when the winning percentage is above the
    // opponent's. With only_when_played set, a kind without games adds nothing.
    const auto split_line = [&](const char* label, int32_t kind, bool only_when_played) {
        WIN_LOSS_RECORD record, theirs;
        const int32_t games = team.calc_split_record(&record, GAME_TYPE_REGULAR_SEASON, kind);
        if (only_when_played && games == 0)
            return;
        if (opponent)
            opponent->calc_split_record(&theirs, GAME_TYPE_REGULAR_SEASON, kind);
        rows.line(label, false, record_text(record), opponent && record.pct > theirs.pct);
    };
    for (const SPLIT_ROW& split : SPLIT_ROWS)
        split_line(split.label, split.kind, false);
    // The month kinds must follow one another from SPLIT_JANUARY on: June, month 6, is
    // SPLIT_JANUARY + 5. Months without a game are left out.
    for (int32_t month = 1; month <= 12; ++month) {
        const std::string label = std::string("In ") + month_text(uint8_t(month), true);
        split_line(label.c_str(), SPLIT_JANUARY + month - 1, true);
    }
    const SUB_LEAGUE* sub = league ? league->get_sub_league(sub_league_index_of(league, team)) : nullptr;
    // Points into the sub-league's own name and is used only within this call. The empty text
    // makes game_preview_rank_text leave the name out.
    const char* sub_name = sub ? sub->name.c_str() : "";
    // Each club is ranked in its own sub-league. Second against fifth is bold; an unranked club on
    // either side leaves the value plain, since 0 is not above 0 and no rank is below 0.
    const auto ranked = [&](const RANKED_STAT& stat) {
        const TEAM_RANK ours = rank_in_sub_league(database, team, stat.code);
        const TEAM_RANK theirs = opponent ? rank_in_sub_league(database, *opponent, stat.code) : TEAM_RANK{};
        rows.line(stat.label, false, game_preview_rank_text(value_text(ours.value, stat.decimals), ours.rank, ours.tied, sub_name),
                  opponent && ours.rank > 0 && ours.rank < theirs.rank);
    };
    rows.heading("Team Batting Stats & Rankings");
    for (const RANKED_STAT& stat : BATTING_STATS_ROWS)
        ranked(stat);
    rows.heading("Team Pitching Stats & Rankings");
    for (const RANKED_STAT& stat : PITCHING_STATS_ROWS)
        ranked(stat);
}

}  // namespace

// The batter's record against one pitcher, such as 4 for 10 with its average and home runs. A
// pitcher_id of 0 means no starter: the search is skipped and the cell reads as 0 for 0.
GAME_PREVIEW_CELL game_preview_versus_cell(const PLAYER& batter, int32_t pitcher_id, bool row_hot)
{
    int32_t at_bats = 0, hits = 0, home_runs = 0;
    // The newest record of the pitcher counts.
    for (int32_t i = batter.batting_vs_pitchers.count - 1; pitcher_id != 0 && i >= 0; --i) {
        const auto* record = static_cast<const INDIVIDUAL_BATTING_STATS*>(batter.batting_vs_pitchers.get(i));
        // Searching from the end and stopping at the match takes one record; older ones of the
        // same pitcher are not added to it.
        if (record && record->opponent_id == pitcher_id) {
            at_bats = record->ab;
            hits = record->h;
            home_runs = record->hr;
            break;
        }
    }
    // No at-bats would mean dividing by zero, so the average is then 0. The cast keeps the
    // division from being a whole-number one, which would turn 4 for 10 into 0.
    const double average = at_bats > 0 ? double(hits) / at_bats : 0.0;
    GAME_PREVIEW_CELL out;
    out.text = std::string(int_to_text(hits)) + " for " + int_to_text(at_bats) + ", " + decimal_to_text(3, average) +
               ", " + int_to_text(home_runs) + " HR";
    // There is no least number of at-bats: 4 for 10 is exactly at the mark and bold, and so is 1
    // for 2. A hot row is bold whatever the average.
    out.bold = row_hot || average >= 0.4;
    return out;
}

// The text gives average, on-base and slugging, while the bold is decided by OPS. Against a
// position OPS of .700 a batter at .850 is bold and one at .780 is not.
GAME_PREVIEW_CELL game_preview_split_batting_cell(const BATTING_STATS& line, double position_ops)
{
    GAME_PREVIEW_CELL out;
    out.text = decimal_to_text(3, line.avg) + "/" + decimal_to_text(3, line.obp) + "/" + decimal_to_text(3, line.slg);
    out.bold = line.ops > position_ops + 0.100;
    return out;
}

GAME_PREVIEW_CELL game_preview_pitching_cell(const PITCHING_STATS& line, double league_era, bool row_hot)
{
    GAME_PREVIEW_CELL out;
    out.text = std::string(int_to_text(line.w)) + "-" + int_to_text(line.l) + ", " + decimal_to_text(2, line.era);
    out.bold = row_hot || (line.g >= 1 && line.era < league_era - 1.00);
    return out;
}

std::string game_preview_rank_text(const std::string& value, int32_t rank, bool tied, const char* sub_league_name)
{
    // A club its sub-league does not list has no rank to show.
    if (rank <= 0)
        return value;
    // The pieces bring their own blanks, so two stand together where they meet, as after the dash
    // of a tied rank. Without a sub-league name the text ends in a blank.
    std::string text = value + " - ";
    if (tied)
        text += " tied ";
    text += ordinal_text(rank);
    text += " ";
    if (sub_league_name && *sub_league_name) {
        text += " in ";
        text += sub_league_name;
    }
    return text;
}

// Builds a panel for each club of the game: title, then grid, then the cells, then the column fit.
// The grid must be filled before the fit, because the fit looks at the texts. A missing page,
// frame or game leaves the screen as it is.
void GAME_PAGE::create_game_preview(GAME_PAGE* page, int32_t preview_kind, int16_t options_width)
{
    if (!page || !page->frame || !page->game)
        return;
    GAME& game = *page->game;
    PANEL_FRAME* frame = page->frame;
    const int16_t area_width = frame->get_content_width();
    const int16_t area_height = frame->get_content_height();
    const DATABASE* database = game.database ? game.database : current_database;
    // The league of the scheduled game, used for the lineups; without a schedule entry it is null
    // and the lineup grid works with league 0. The comparison looks up each club's own league
    // instead.
    const LEAGUE* league =
        database && game.scheduled_game ? database->get_league(game.scheduled_game->league_id) : nullptr;
    const int16_t left = int16_t(options_width + PANEL_GAP);
    // For the lineups, one above the other. An area 700 high gives 348: the upper panel takes rows
    // 0 to 347, four rows stay free, and the lower one runs from 352 to 699.
    const int16_t half_height = int16_t((area_height - 4) / 2);
    // For the statistics, side by side. With an area of 1000 and options of 300 this is 346: the
    // panels take columns 304 to 649 and 654 to 999, with the gap of four between them.
    const int16_t side_width = int16_t((area_width - options_width) / 2 - 4);
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = game.teams[side];
        if (!team)
            continue;
        WM_RECT rect = preview_kind == 0
                           ? (side == 0 ? WM_RECT::from_corners(left, 0, area_width - 1, half_height - 1)
                                        : WM_RECT::from_corners(left, half_height + PANEL_GAP, area_width - 1, area_height - 1))
                           : WM_RECT::from_corners(left + side * (side_width + PANEL_GAP), 0,
                                                   left + side * (side_width + PANEL_GAP) + side_width - 1, area_height - 1);
        auto* panel = make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = rect, .style = "BLANK"});
        // Only this club's panel is lost; the other is still built.
        if (!panel)
            continue;
        const int16_t width = panel->width;
        const int16_t height = panel->height;
        // Put in capitals before the note is added, so that the note is not changed with it.
        std::string title = upper_text(std::string(team->get_team_name(true)) +
                                  (preview_kind == 0 ? " Lineup & Starting Pitcher" : " Statistics"));
        // The lineups and starters came from the league's historical record:
        // the note stays in the case it is written in.
        const bool noted = preview_kind == 0 && game.historical_lineup;
        if (noted)
            title += " (Historical lineup / SP assigned successfully)";
        const int16_t title_width = int16_t(width - 32);
        // The note makes the title long: a smaller bold takes it when the
        // big one would run past the panel.
        const char* title_style = "VERDANA_WHITE_BIG_BOLD";
        // A title without the note is not measured and counts as fitting, so it keeps the big
        // style and is not elided.
        bool fits = true;
        if (noted) {
            // From widest to narrowest, stopping at the first that fits. If none does, the
            // smallest stays chosen and fits is false, which has the label elide the text.
            for (const char* candidate : {"VERDANA_WHITE_BIG_BOLD", "VERDANA_WHITE_BOLD", "VERDANA_WHITE_BOLD_SMALL"}) {
                title_style = candidate;
                int32_t needed = 0, text_height = 0;
                if (const WM_STYLE_SET* style = skin_style(candidate))
                    style->measure_text(title.c_str(), &needed, &text_height);
                fits = needed <= title_width;
                if (fits)
                    break;
            }
        }
        if (auto* label = make_widget<WM_SCRIPT>(panel, WM_LABEL_LAYOUT{.rect = {0, 0, title_width, TITLE_HEIGHT},
                                                                      .style = title_style,
                                                                      .text = title.c_str()})) {
            label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
            label->elide = !fits;
        }
        if (preview_kind == 0) {
            // Thirteen weights for the thirteen columns build_lineup_grid writes; the count passed
            // below and the column numbers there must change together.
            static const int16_t weights[13] = {1, 5, 2, 1, 2, 2, 2, 2, 2, 3, 4, 6, -8};
            // Twelve rows share the grid's height.
            WM_GRID* grid = create_styled_grid_with_beige_background(panel, 0, TITLE_HEIGHT, int16_t(width - 1),
                                                                     int16_t(height - 1), 13, weights, 12,
                                                                     skin_style("GRID_BEIGE_ROW_HIGHLIGHT"),
                                                                     skin_style("BLANK"));
            // Without a grid the panel still appears with its title alone.
            if (grid) {
                panel->add_child(grid, true);
                build_lineup_grid(grid, game, side, league);
                // At 1024 pixels the weights alone cut a hot batter's bold
                // split line; the columns with room to spare give.
                wm_fit_columns(*grid);
            }
        } else {
            // The number of rows is not fixed here, since months without games drop out, so a row
            // height is given instead: the usual one less 4, but at least 1.
            static const int16_t weights[3] = {8, 8, -8};
            WM_GRID* grid = create_grid_with_beige_background(panel, 0, TITLE_HEIGHT, int16_t(width - 1), int16_t(height - 1),
                                                              int16_t(std::max(1, gs_grid_row_height - 4)), 3, weights,
                                                              skin_style("GRID_BEIGE_ROW_HIGHLIGHT"),
                                                              skin_style("TABLE_SCROLLBAR"));
            if (grid) {
                panel->add_child(grid, true);
                build_comparison_grid(grid, game, side);
                // A rank named with its sub-league outgrows half the panel;
                // the labels have room to give.
                wm_fit_columns(*grid);
            }
        }
        panel->show(true);  // a blank label starts hidden
    }
}
