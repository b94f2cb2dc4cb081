/*
 * Builds the award tables of one sub-league: the hitter, pitcher and rookie awards together, the
 * custom award, and the fielding award by position. Each builder looks up the league, writes the
 * start template with its heading, lets write_seasons write the lines and closes with write_end.
 * write_seasons owns the year loop and the line shading, and hands each season to a callback that
 * fills in the winners. The first two tables describe their winners in COLUMN entries and share
 * set_columns, while the fielding table sets its tokens itself.
 */
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/player.h"
#include "platform/data_file.h"
#include "reports/history/history_sl_common.h"
#include "reports/history/history_sections.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t AWARD_ID_CUSTOM = 10;
// Stored fielding winners are indexed 1 to 9, the keys and shades here 0 to 8.
constexpr int32_t POSITIONS = 9;

std::string ld(int64_t value)
{
    return std::to_string(value);
}

// Index 0 is position 1, so position 6 reads index 5, "SS". The key begins the token names of the
// fielding line, as in SS_ID, SS_NAME and SS_COLOUR.
const char* const POSITION_KEYS[POSITIONS] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// One award column: which winner it shows, how his season is summed and
// whether a new winner changes its shade.
enum class SUMMARY { BATTING, PITCHING, BY_POSITION };
struct COLUMN {
    // Indexes the entry without a range check: the caller must first make sure that sub_league is
    // at least 0 and below LEAGUE_HISTORY_SUB_LEAGUES.
    int32_t (*winner)(const LEAGUE_HISTORY& entry, int32_t sub_league);
    // Read only when counted is true.
    int32_t award_id;
    SUMMARY summary;
    bool coloured;
    bool counted;  // the name carries the number of wins
};

// The shade of one column: it changes with every new winner, so seasons
// won in a row by one player share it.
struct COLOUR {
    // Matches no real winner, since ids that reach next are above 0; the first winner therefore
    // turns the shade on.
    int32_t last = -1;
    bool on = false;
    // Winners 5, 5, 8, 5 give true, true, false, true. Calls must follow the order of the seasons,
    // as just the latest winner is remembered.
    bool next(int32_t winner)
    {
        if (winner != last) {
            on = !on;
            last = winner;
        }
        return on;
    }
};

// The number is added from two wins upwards; a single win leaves the name bare.
std::string counted_name(const PLAYER& player, const std::string& name, int32_t year, int32_t league_id,
                         int32_t award_id)
{
    const int32_t wins = player.count_awards(year, league_id, award_id);
    return wins > 1 ? name + " (" + ld(wins) + " )" : name;
}

// Null when the year has no entry, which write_seasons takes as a year to leave out.
const LEAGUE_HISTORY* season_entry(const LEAGUE& league, int32_t year)
{
    return league.find_history(year);
}

// The buffer goes to the file here, so a caller sets the tokens of its own template first. A null
// or empty subtitle adds nothing to the heading, not even the blank.
void write_start(DATA_FILE* file, TEMPLATES_ENGINE* start, const char* title, const char* subtitle)
{
    std::string heading = history_upper(title);
    if (subtitle && subtitle[0])
        heading += std::string(" ") + history_upper(subtitle);
    start->set_text_token("TITLE_UPPER", heading.c_str());
    start->append_buffer_to_file(file);
}

// Must run before the winners are filled in: it clears the line's tokens, so that last season's
// winner cannot linger in a column that has none this season.
void set_line_identity(TEMPLATES_ENGINE* line, const LEAGUE& league, int32_t sub_league, int32_t year)
{
    const SUB_LEAGUE* sub = league.get_sub_league(sub_league);
    line->clear_token_values();
    line->set_token("YEAR", ld(year).c_str());
    line->set_token("SUB_LEAGUE_ID", ld(sub_league).c_str());
    line->set_token("LEAGUE_ID", ld(league.league_id).c_str());
    line->set_text_token("SUB_LEAGUE_ABBR", sub ? sub->abbr.c_str() : "");
}

// One season's winners of the columns; the shades carry over to the next
// season.
void set_columns(TEMPLATES_ENGINE* line, const LEAGUE& league, const LEAGUE_HISTORY& entry, int32_t sub_league,
                 int32_t year, const COLUMN* columns, int32_t count, COLOUR* colours)
{
    // Both columns and colours must hold at least count elements. Column c fills the tokens
    // numbered c + 1, so the first one sets TEXT1, TEAM_ID1 and PLAYER_NAME1.
    for (int32_t c = 0; c < count; ++c) {
        const COLUMN& column = columns[c];
        // Winners are kept for the two sub-league places of a season.
        const int32_t id = sub_league < LEAGUE_HISTORY_SUB_LEAGUES ? column.winner(entry, sub_league) : 0;
        // Id 0 gives null, and the column's tokens then stay unset. Its shade state is not touched
        // either, so a player who wins just before and just after a vacant season keeps one shade.
        PLAYER* player = history_player(id);
        if (!player)
            continue;
        const std::string n = ld(c + 1);
        // Position 1 is the pitcher. The position is read from the player, not from the season's
        // entry.
        const bool pitching = column.summary == SUMMARY::PITCHING ||
                              (column.summary == SUMMARY::BY_POSITION && player->position == 1);
        std::string text;
        int32_t team_id = 0;
        if (pitching) {
            // The result is left in the totals of the player object itself, so the text and the
            // team are taken from it straight away.
            player->calc_pitching_stats_for_year(year, league.league_id, 0, sub_league, 0);
            text = history_pitching_summary(player->pitching_totals, false);
            team_id = player->pitching_totals.team_id;
        } else {
            player->calc_batting_stats_for_year(year, league.league_id, 0, sub_league, 0);
            text = history_batting_summary(player->batting_totals);
            team_id = player->batting_totals.team_id;
        }
        const std::string name = player->get_full_name(false).c_str();
        line->set_token(("TEXT" + n).c_str(), text.c_str());  // numbers and fixed words only
        line->set_token(("TEAM_ID" + n).c_str(), history_team_id_text(team_id).c_str());
        line->set_text_token(("TEAM_NAME" + n).c_str(), history_team_abbreviation(team_id, year));
        line->set_token(("PLAYER_ID" + n).c_str(), ld(player->id).c_str());
        // The string from counted_name lives until this statement ends, so its pointer is good for
        // the call and no longer.
        line->set_text_token(("PLAYER_NAME" + n).c_str(),
                             column.counted ? counted_name(*player, name, year, league.league_id, column.award_id).c_str()
                                            : name.c_str());
        if (column.coloured && colours[c].next(id))
            line->set_token(("COLOR" + n).c_str(), "g");
    }
}

// The years of the league's history, a line for each season with an
// entry; the shading steps with the lines written.
template <typename FILL>
void write_seasons(DATA_FILE* file, TEMPLATES_ENGINE* line, const LEAGUE& league, int32_t sub_league, FILL fill)
{
    // Flipped only after a line is written, so gaps do not disturb the pattern: entries for 2001,
    // 2002 and 2004 come out shaded, plain, shaded.
    bool shaded = true;
    for (int32_t year = league.get_first_history_year(); year <= league.season_year; ++year) {
        const LEAGUE_HISTORY* entry = season_entry(league, year);
        if (!entry)
            continue;
        set_line_identity(line, league, sub_league, year);
        // Has to stand between set_line_identity, which clears the tokens, and get_text. The
        // callbacks capture by reference, so passing fill by value still works on the builder's
        // own shades.
        fill(*entry, year);
        if (shaded)
            line->set_token("CLASS", "g");
        shaded = !shaded;
        // Columns without a winner would leave links to no page, which are taken out before
        // writing. A failed append does not end the loop; the builders judge by the file's error
        // state.
        history_append_text(file, history_without_empty_links(line->get_text()));
    }
}

// The array carries no length of its own, so count must not exceed the number of names in empties.
void write_end(DATA_FILE* file, const char* name, const char* const* empties, int32_t count, const char* years)
{
    TEMPLATES_ENGINE* end = report_template(name);
    end->clear_token_values();
    end->set_token("YEARS", years);
    for (int32_t i = 0; i < count; ++i)
        end->set_token(empties[i], "");
    end->append_buffer_to_file(file);
}

// The order decides the token numbers: hitter 1, pitcher 2, rookie 3. A further entry also needs a
// larger count and shade array in the builder.
const COLUMN AWARD_COLUMNS[] = {
    {[](const LEAGUE_HISTORY& e, int32_t s) { return e.hitter_award_winner[s]; }, AWARD_HITTER, SUMMARY::BATTING,
     true, true},
    {[](const LEAGUE_HISTORY& e, int32_t s) { return e.pitcher_award_winner[s]; }, AWARD_PITCHER,
     SUMMARY::PITCHING, true, true},
    {[](const LEAGUE_HISTORY& e, int32_t s) { return e.rookie_award_winner[s]; }, AWARD_ROOKIE,
     SUMMARY::BY_POSITION, false, true},
};

const COLUMN CUSTOM_COLUMN[] = {
    {[](const LEAGUE_HISTORY& e, int32_t s) { return e.award_10_winner[s]; }, AWARD_ID_CUSTOM, SUMMARY::BY_POSITION,
     true, false},
};

}  // namespace

// Once the league is found, the result is the file's error state, so false can also follow a
// partly written table.
bool add_history_sl_all_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league, const char* title,
                                      const char* subtitle)
{
    const LEAGUE* league = file ? history_sub_league_owner(league_id, sub_league) : nullptr;
    if (!league)
        return false;
    TEMPLATES_ENGINE* start = report_template("history_sl_all_award_winners_table_start.tpl");
    start->clear_token_values();
    start->set_text_token("MostValuablePlayer", league->hitter_award_name.c_str());
    start->set_text_token("MostValuablePitcher", league->pitcher_award_name.c_str());
    start->set_text_token("RookieoftheYear", league->rookie_award_name.c_str());
    write_start(file, start, title, subtitle);
    TEMPLATES_ENGINE* line = report_template("history_sl_all_award_winners_line.tpl");
    // Declared outside the callback so that a run of wins is recognised from one season to the
    // next.
    COLOUR colours[3];
    write_seasons(file, line, *league, sub_league, [&](const LEAGUE_HISTORY& entry, int32_t year) {
        set_columns(line, *league, entry, sub_league, year, AWARD_COLUMNS, 3, colours);
    });
    static const char* const EMPTIES[] = {"TEXT1", "TEXT2", "TEXT3"};
    write_end(file, "history_sl_all_award_winners_table_end.tpl", EMPTIES, 3, "");
    return !file->has_error();
}

bool add_history_sl_custom_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league, const char* title,
                                         const char* subtitle)
{
    const LEAGUE* league = file ? history_sub_league_owner(league_id, sub_league) : nullptr;
    if (!league)
        return false;
    TEMPLATES_ENGINE* start = report_template("history_sl_custom_award_winners_table_start.tpl");
    start->clear_token_values();
    // The heading shows the league's own name for the award.
    start->set_text_token("CustomPlayer", league->custom_award_name.c_str());
    write_start(file, start, title, subtitle);
    TEMPLATES_ENGINE* line = report_template("history_sl_custom_award_winners_line.tpl");
    COLOUR colour[1];
    write_seasons(file, line, *league, sub_league, [&](const LEAGUE_HISTORY& entry, int32_t year) {
        set_columns(line, *league, entry, sub_league, year, CUSTOM_COLUMN, 1, colour);
    });
    static const char* const EMPTIES[] = {"TEXT1", "TEXT2", "TEXT3"};
    write_end(file, "history_sl_custom_award_winners_table_end.tpl", EMPTIES, 3, "");
    return !file->has_error();
}

bool add_history_sl_golden_glove_award_winners(DATA_FILE* file, int32_t league_id, int32_t sub_league,
                                               const char* title, const char* subtitle)
{
    const LEAGUE* league = file ? history_sub_league_owner(league_id, sub_league) : nullptr;
    if (!league)
        return false;
    TEMPLATES_ENGINE* start = report_template("history_sl_golden_glove_award_winners_table_start.tpl");
    start->clear_token_values();
    write_start(file, start, title, subtitle);
    TEMPLATES_ENGINE* line = report_template("history_sl_golden_glove_award_winners_line.tpl");
    COLOUR colours[POSITIONS];
    write_seasons(file, line, *league, sub_league, [&](const LEAGUE_HISTORY& entry, int32_t year) {
        // The sub-league test keeps the array access in range; past the stored places each season
        // still gets its line, without winners.
        for (int32_t p = 1; p <= POSITIONS && sub_league < LEAGUE_HISTORY_SUB_LEAGUES; ++p) {
            const int32_t id = entry.defense_award_winners[sub_league][p];
            const PLAYER* player = history_player(id);
            if (!player)
                continue;
            const std::string key = POSITION_KEYS[p - 1];
            line->set_token((key + "_ID").c_str(), ld(player->id).c_str());
            line->set_text_token((key + "_NAME").c_str(),
                                 counted_name(*player, player->get_short_name(true).c_str(), year, league_id,
                                              AWARD_DEFENSE)
                                     .c_str());
            // Each position has its own shade, so a new shortstop does not change the catcher's.
            if (colours[p - 1].next(id))
                line->set_token((key + "_COLOUR").c_str(), "g");
        }
    });
    static const char* const EMPTIES[] = {"P_TEXT",  "C_TEXT",  "1B_TEXT", "2B_TEXT", "3B_TEXT",
                                          "SS_TEXT", "LF_TEXT", "CF_TEXT", "RF_TEXT"};
    // Taken from the league's stored histories, not tallied from the lines written.
    const std::string years = ld(league->histories.count) + " Years";
    write_end(file, "history_sl_golden_glove_award_winners_table_end.tpl", EMPTIES, POSITIONS, years.c_str());
    return !file->has_error();
}
