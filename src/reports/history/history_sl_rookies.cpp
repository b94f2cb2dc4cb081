/*
 * Writes two pages of a sub-league's season, the rookies and the drafted players, each with one
 * table for batters and one for pitchers. Both pages walk the database's players once, sum the
 * careers of those they choose, sort them, and then fill the tables through HISTORY_TABLE_LINES.
 * The players are chosen by league and year, while the sub-league settles the owning league and
 * the menu. The numbers shown are career totals kept on the PLAYER, not those of the season, so
 * they must stay untouched from the summing until the lines are written.
 */
#include <set>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "platform/data_file.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_sl_common.h"
#include "reports/history/history_sl_pages.h"
#include "reports/history/history_sections.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

std::string ld(int64_t value)
{
    return std::to_string(value);
}

bool is_pitcher(const PLAYER& player)
{
    return player.position == 1;
}

// His career in the league, summed into his caches: pitching for a
// pitcher, batting for everybody else.
void sum_career(PLAYER* player, int32_t league_id)
{
    if (is_pitcher(*player))
        player->calc_career_pitching_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0);
    else
        player->calc_career_batting_stats(league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
}

// A career of one year prints as 1998, a longer one as 1998-2003.
std::string from_to(const PLAYER& player)
{
    std::string text = ld(player.career_first_year);
    if (player.career_last_year > player.career_first_year)
        text += "-" + ld(player.career_last_year);
    return text;
}

// Clears the line first, so a page's own tokens such as FromTo, Rd or COLOR must be set after this
// call. The numbers are whatever the last summing left on the player.
void set_player(TEMPLATES_ENGINE* line, const PLAYER& player)
{
    line->clear_token_values();
    line->set_token("Player_ID", ld(player.id).c_str());
    line->set_text_token("Player_Name", player.get_full_name(false).c_str());
    if (is_pitcher(player))
        set_history_pitching_line(line, player.pitching_totals);
    else
        set_history_batting_line(line, player.batting_totals);
}

void append_start(DATA_FILE* file, const char* name, const char* position)
{
    TEMPLATES_ENGINE* start = report_template(name);
    start->clear_token_values();
    start->set_token("POSITION", position);
    start->set_token("POSITION_UPPER", history_upper(position).c_str());
    start->append_buffer_to_file(file);
}

}  // namespace

// A missing file or a sub-league without an owning league returns false before anything is
// written; after that, false means the file reported an error.
bool add_history_sl_rookies(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    LEAGUE* league = file ? history_sub_league_owner(league_id, sub_league) : nullptr;
    if (!league)
        return false;
    add_sl_page_sub_menu(file, league, sub_league, year, 6);
    std::vector<PLAYER*> rookies;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || !player->is_debut_year_in_league(league_id, year))
            continue;
        sum_career(player, league_id);
        rookies.push_back(player);
    }
    sort_list(&rookies, compare_persons_by_name, 0);
    for (const bool pitchers : {false, true}) {
        const char* stem = pitchers ? "history_sl_rookies_pitching_" : "history_sl_rookies_batting_";
        append_start(file, (std::string(stem) + "table_start.tpl").c_str(),
                     pitchers ? "Pitching Stats" : "Batting Stats");
        HISTORY_TABLE_LINES lines{file, nullptr, nullptr};
        // HISTORY_TABLE_LINES holds bare pointers to the template names, so these strings have to
        // live as long as the table is being written.
        const std::string headline = std::string(stem) + "headline.tpl";
        const std::string headline_add = std::string(stem) + "headline_add.tpl";
        lines.headline = headline.c_str();
        lines.headline_add = headline_add.c_str();
        TEMPLATES_ENGINE* line = report_template((std::string(stem) + "line.tpl").c_str());
        // The same sorted list is gone over once for batters and once for pitchers, so both tables
        // keep the name order from a single sort.
        for (const PLAYER* player : rookies) {
            if (is_pitcher(*player) != pitchers)
                continue;
            set_player(line, *player);
            line->set_token("FromTo", from_to(*player).c_str());
            lines.append(line);
        }
        if (pitchers) {
            // The count of both tables stands under the pitchers'.
            append_history_count(file, (std::string(stem) + "table_end.tpl").c_str(), int32_t(rookies.size()),
                                 " Players");
        } else {
            report_template((std::string(stem) + "table_end.tpl").c_str())->append_buffer_to_file(file);
        }
    }
    return !file->has_error();
}

bool add_history_sl_drafted_players(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    LEAGUE* league = file ? history_sub_league_owner(league_id, sub_league) : nullptr;
    if (!league)
        return false;
    add_sl_page_sub_menu(file, league, sub_league, year, 7);
    std::vector<PLAYER*> drafted;
    std::set<const PLAYER*> never_played;  // shown with their minor-league totals
    int32_t batters = 0, pitchers_count = 0;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        // Draft league and draft year must both match; where he played later does not matter.
        if (!player || player->draft_league_id != league_id || player->draft_year != year)
            continue;
        sum_career(player, league_id);
        const bool pitcher = is_pitcher(*player);
        // No games in the league would leave an empty line; the minor-league sums then take the
        // place of the career totals in the same records, so set_player needs no case of its own.
        if ((pitcher ? player->pitching_totals.g : player->batting_totals.g) == 0) {
            if (pitcher)
                player->calc_minor_league_pitching_stats();
            else
                player->calc_minor_league_batting_stats();
            // The mark has to be remembered now: once the minor-league sums are in, the games no
            // longer tell the two kinds of player apart.
            never_played.insert(player);
        }
        // The two counters follow the same pitcher test as the tables, so each footer agrees with
        // the lines above it.
        ++(pitcher ? pitchers_count : batters);
        drafted.push_back(player);
    }
    // Draft order: round 1, the supplemental picks, rounds 2 on; by pick.
    sort_list(&drafted, compare_players_by_draft_position, 1);
    for (const bool pitchers : {false, true}) {
        const std::string stem = pitchers ? "history_sl_drafted_pitchers_" : "history_sl_drafted_batters_";
        report_template((stem + "table_start.tpl").c_str())->append_buffer_to_file(file);
        append_start(file, (stem + "section.tpl").c_str(), pitchers ? "Pitchers" : "Batters");
        const std::string headline = stem + "headline.tpl", headline_add = stem + "headline_add.tpl";
        HISTORY_TABLE_LINES lines{file, headline.c_str(), headline_add.c_str()};
        TEMPLATES_ENGINE* line = report_template((stem + "line.tpl").c_str());
        for (const PLAYER* player : drafted) {
            if (is_pitcher(*player) != pitchers)
                continue;
            const bool marked = never_played.count(player) != 0;
            set_player(line, *player);
            std::string round = uchar_to_text(player->draft_round);
            if (!pitchers && player->draft_supplemental != 0)
                round += " (S)";
            line->set_token("Rd", round.c_str());
            line->set_token("Pick", ld(player->draft_pick).c_str());
            line->set_text_token("By", history_team_abbreviation(player->draft_team_id, year));
            // The two line templates take different COLOR words for the same mark: m or s for
            // pitchers, light or nothing for batters.
            if (pitchers)
                line->set_token("COLOR", marked ? "m" : "s");
            else
                line->set_token("COLOR", marked ? "light" : "");
            line->set_token("LINKCLASS", marked ? "m" : "a1");
            lines.append(line);
        }
        append_history_count(file, (stem + "table_end.tpl").c_str(), pitchers ? pitchers_count : batters,
                             pitchers ? " Pitchers Drafted" : " Batters Drafted");
    }
    return !file->has_error();
}
