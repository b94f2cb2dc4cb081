/*
 * Writes the two index tables of the history pages, one listing the leagues of the world and one
 * listing a league's seasons, and tells whether a sub-league exists. Both tables fill a row
 * template again and again and append it to the caller's file, so a row's tokens must be cleared
 * before the next is set. A season row is built from one or two numbered sets of values, which
 * rely on totals that the league object holds for the last calculation. Failed writes are not
 * checked one by one; the file's error state is read at the end.
 */
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_report.h"
#include "reports/history/history_sections.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// Null when no database is loaded or it has no world. The callers handle both cases alike.
WORLD* loaded_world()
{
    return current_database ? current_database->world : nullptr;
}

std::string ld(int32_t value)
{
    return std::to_string(value);
}

std::string upper(const char* text)
{
    KELM_STRING raised(text);
    raised.to_upper();
    return raised.c_str();
}

// Whether the season had more than one sub-league: its history entry says
// so, and a season without one is taken as the league stands now.
bool season_had_sub_leagues(const LEAGUE& league, int32_t year)
{
    // The recorded structure wins over today's: a league with two sub-leagues now, whose 2010
    // entry counts one, is treated as having had one in 2010.
    if (const LEAGUE_HISTORY* entry = league.find_history(year))
        return entry->structure.count > 1;
    return league.sub_leagues.count > 1;
}

// One sub-league's set of the index line: abbreviation, totals and pennant
// winner, the names ending in the set's number.
void set_sub_league_values(TEMPLATES_ENGINE* line, LEAGUE* league, int32_t year, int32_t index, int32_t champion)
{
    // Token numbers start at 1 and indexes at 0, so index 0 fills Lg1_Abbr, LgAvg1 and
    // Champion1_ID, while the value of Lg1_ID is "0".
    const std::string n = ld(index + 1);
    auto name = [&](const char* stem) { return std::string(stem) + n; };
    auto* sub = static_cast<SUB_LEAGUE*>(league->sub_leagues.get(index));
    // This writes to the model, not just to the page: a sub-league without an abbreviation keeps
    // the league's from now on.
    if (sub && sub->abbr.is_empty())
        sub->abbr.set(league->abbr.c_str());
    line->set_text_token(name("Lg").append("_Abbr").c_str(), sub ? sub->abbr.c_str() : league->abbr.c_str());
    line->set_token(name("Lg").append("_ID").c_str(), ld(index).c_str());
    // The totals sit on the league and belong to the year and sub-league asked for last, so they
    // must be read before the next call. Rates are worked out first, because avg and era are read
    // straight afterwards. If either total is missing, both tokens stay unset.
    league->calc_season_totals(year, index);
    if (league->total_batting && league->total_pitching) {
        league->total_batting->calc_rates();
        league->total_pitching->calc_rates();
        line->set_token(name("LgAvg").c_str(), average_to_text_3(league->total_batting->avg));
        line->set_token(name("LgERA").c_str(), double_to_text_2(league->total_pitching->era));
    }
    const int32_t winner_id = league->get_sub_league_winner(year, index);
    // An id of zero or less, or one with no team behind it, counts as no winner: the name becomes
    // a blank and the id "0".
    const TEAM* winner = winner_id > 0 && current_database ? current_database->get_team(winner_id) : nullptr;
    line->set_text_token(name("Champion").append("_Name").c_str(), winner ? winner->get_name_in_year(year, true) : " ");
    line->set_token(name("Champion").append("_ID").c_str(), winner ? ld(winner_id).c_str() : "0");
    // Comparing 0 for a missing winner means that a season with neither pennant winner nor
    // champion, 0 against 0, gets "bold" as well. Otherwise the class is bold just for the pennant
    // winner whose id equals the champion's.
    const int32_t shown = winner ? winner_id : 0;
    line->set_token(name("LINKCLASS").c_str(), shown == champion ? "bold" : "a1");
}

}  // namespace

// Returns false for a null file or a failed write. Without a world it still writes the start,
// headline and end, giving an empty table.
bool add_history_index_table(DATA_FILE* file)
{
    if (!file)
        return false;
    TEMPLATES_ENGINE* start = report_template("history_index_table_start.tpl");
    TEMPLATES_ENGINE* headline = report_template("history_index_headline.tpl");
    TEMPLATES_ENGINE* line = report_template("history_index_dataline.tpl");
    TEMPLATES_ENGINE* end = report_template("history_index_table_end.tpl");
    start->append_buffer_to_file(file);
    headline->append_buffer_to_file(file);
    WORLD* world = loaded_world();
    int32_t shown = 0;
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        // A deleted league stays listed as long as it has past seasons to show.
        if (!league || (league->deleted && league->histories.count == 0))
            continue;
        // The same template object serves all rows; without the clear, a league with no parent
        // would show the parent of the row before.
        line->clear_token_values();
        line->set_token("ID", ld(league->league_id).c_str());
        line->set_text_token("Name", league->name.c_str());
        line->set_token("Level", league_level_text(league->league_level, false));
        line->set_token("FromTo", (ld(league->get_first_history_year()) + "-" + ld(league->season_year)).c_str());
        // The parent's id is printed even when that league cannot be found; its name is then left
        // empty.
        if (league->parent_league_id != 0) {
            line->set_token("ParentLeagueID", ld(league->parent_league_id).c_str());
            if (LEAGUE* parent = world->get_league(league->parent_league_id))
                line->set_text_token("ParentLeagueName", parent->name.c_str());
        }
        // Counts printed rows, not the loop index, so skipped leagues do not disturb the shading:
        // rows 0, 2, 4 get "g".
        if (shown++ % 2 == 0)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
    }
    end->append_buffer_to_file(file);
    // A failed write is sticky on the file (the close reports what is left).
    return !file->has_error();
}

// Returns false before anything is written if the file is null or the league is unknown, so no
// half table is left behind.
bool add_history_league_index_table(DATA_FILE* file, int32_t league_id)
{
    if (!file)
        return false;
    WORLD* world = loaded_world();
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    if (!league)
        return false;
    add_team_menu(file, league, nullptr, 1, 0);
    add_player_menu(file, league, 1, "");
    TEMPLATES_ENGINE* start = report_template("history_league_index_table_start.tpl");
    start->set_text_token("TITLE", history_page_title());
    // The raw title is raised before set_text_token escapes it; the other way round, &amp; would
    // turn into &AMP;.
    start->set_text_token("TITLE_UPPER", upper(history_page_title()).c_str());
    start->set_text_token("SUBTITLE", history_page_subtitle());
    start->set_text_token("SUBTITLE_UPPER", upper(history_page_subtitle()).c_str());
    start->append_buffer_to_file(file);
    // Today's structure picks both the header and the row template, which keeps their columns
    // matching for all seasons.
    const bool two = league->sub_leagues.count > 1;
    report_template(two ? "history_league_index_header2.tpl" : "history_league_index_header1.tpl")
        ->append_buffer_to_file(file);
    TEMPLATES_ENGINE* line =
        report_template(two ? "history_league_index_dataline2.tpl" : "history_league_index_dataline1.tpl");
    int32_t shown = 0;
    // Both ends are included: a first year of 2010 and a current season of 2013 give four rows.
    for (int32_t year = league->get_first_history_year(); year <= league->season_year; ++year) {
        line->clear_token_values();
        line->set_token("Year", ld(year).c_str());
        line->set_token("League_ID", ld(league_id).c_str());
        const int32_t champion = league->get_champion(year);
        set_sub_league_values(line, league, year, 0, champion);
        // The template must have the second set and the season must have had a second sub-league;
        // otherwise those tokens stay empty in the row.
        if (two && season_had_sub_leagues(*league, year))
            set_sub_league_values(line, league, year, 1, champion);
        if (shown++ % 2 == 0)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
    }
    report_template("history_league_index_table_end.tpl")->append_buffer_to_file(file);
    // The number of rounds serves as the index of the final round's name, so it is checked against
    // the array's size first. An index outside it, or an empty name, leads to "World Championship"
    // in the hint.
    const int32_t last_round = league->playoff_rounds;
    const char* round = last_round >= 0 && last_round < LEAGUE_PLAYOFF_ROUNDS ? league->round_names[last_round].c_str()
                                                                               : "";
    add_history_hint(file, (std::string("Bold indicates ") + (round[0] ? round : "World Championship") + " Champion")
                               .c_str());
    return !file->has_error();
}

// Negative numbers are refused before the lookup. Without a loaded world or a matching league the
// answer is false.
bool check_history_sub_league(int32_t league_id, int32_t sub_league)
{
    WORLD* world = loaded_world();
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    return league && sub_league >= 0 && league->get_sub_league(sub_league);
}
