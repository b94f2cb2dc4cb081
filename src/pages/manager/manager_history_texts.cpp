/*
 * Turns a manager's stored history into rows of text that can be laid out without knowing the
 * records behind them. Three builders read the manager's lists: one makes the season table with
 * its totals and footnote, one groups the achievements by medal and one lists his moves. The
 * season table follows the order of the stored list, while the other two walk theirs backwards to
 * put the last added first. Team and player names are looked up through current_database during
 * the call, so the rows are a snapshot and have to be built again after a change.
 */
#include "pages/manager/manager_history_texts.h"

#include <iterator>

#include "model/database/database.h"
#include "model/league/league_trans.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/calendar_date.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"

namespace {

constexpr double BAD_PCT_BELOW = 0.45;
constexpr double GOOD_PCT_ABOVE = 0.55;
constexpr int32_t MIDDLE_SCORE_FROM = 30;
constexpr int32_t GOOD_SCORE_FROM = 60;
constexpr uint8_t LEAGUE_PAST_PLAYOFFS = 3;

std::string record_text(int32_t wins, int32_t losses, double pct)
{
    return std::to_string(wins) + "-" + std::to_string(losses) + ", " + decimal_to_text(3, pct) + " PCT";
}

HISTORY_LOOK playoff_look(const TEAM_HISTORY& season)
{
    if (season.won_playoffs)
        return HISTORY_LOOK_GOOD;
    return season.made_playoffs ? HISTORY_LOOK_MIDDLE : HISTORY_LOOK_BAD;
}

std::string team_text(const TEAM_HISTORY& season)
{
    // A season can name a team the database does not find; then the name stands without the league
    // in brackets.
    const TEAM* team = current_database ? current_database->get_team(season.team_id) : nullptr;
    std::string text = DATABASE::get_team_name(season.team_id, current_database, true);
    if (team)
        text += std::string(" (") + DATABASE::get_league_abbreviation(current_database, team->league_id) + ")";
    return text;
}

}  // namespace

HISTORY_LOOK history_pct_look(double pct)
{
    if (pct < BAD_PCT_BELOW)
        return HISTORY_LOOK_BAD;
    return pct > GOOD_PCT_ABOVE ? HISTORY_LOOK_GOOD : HISTORY_LOOK_MIDDLE;
}

HISTORY_LOOK history_score_look(int32_t score)
{
    if (score < MIDDLE_SCORE_FROM)
        return HISTORY_LOOK_BAD;
    return score < GOOD_SCORE_FROM ? HISTORY_LOOK_MIDDLE : HISTORY_LOOK_GOOD;
}

// Walks the seasons once and adds the row and the season's counts together, so a season left out
// of the table is left out of the batting, pitching and playoff totals too.
std::vector<HISTORY_ROW> manager_history_table(HUMAN_MANAGER& manager, int32_t current_year, uint8_t league_state)
{
    std::vector<HISTORY_ROW> rows;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    int32_t qualified = 0;
    int32_t won = 0;
    std::string award_years;
    for (int32_t i = 0; i < manager.job_history.count; ++i) {
        const auto* season = static_cast<const TEAM_HISTORY*>(manager.job_history.get(i));
        // This also drops the award mark of a season without games, so its year is not in the
        // footnote either.
        if (!season || season->g <= 0)
            continue;
        const bool current = season->year == current_year;
        std::string year = std::to_string(season->year);
        if (season->award_mark) {
            year += "*";
            award_years += (award_years.empty() ? "" : ", ") + std::to_string(season->year);
        }
        std::string playoffs;
        if (!current)
            playoffs = season->won_playoffs ? "WON Playoffs" : season->made_playoffs ? "Made Playoffs" : "Not qualified";
        HISTORY_CELL score;
        // Up to state 3 the current season's score text stays empty, but its look is set all the
        // same; a finished season shows its score in any state.
        if (!current || league_state > LEAGUE_PAST_PLAYOFFS)
            score = {std::to_string(season->performance_score), history_score_look(season->performance_score), 0};
        else
            score.look = history_score_look(season->performance_score);
        // The cells are positional and must stay in step with HISTORY_COLUMNS and with the TOTAL
        // row below.
        rows.push_back({
            {year},
            {team_text(*season), HISTORY_LOOK_PLAIN, season->team_id},
            {record_text(season->w, season->l, season->pct) + ", " + games_behind_text(season->gb, GAMES_BEHIND_DECIMAL) + " GB",
             history_pct_look(season->pct)},
            {decimal_to_text(3, season->batting_stats.avg)},
            {std::to_string(season->batting_stats.r)},
            {decimal_to_text(2, season->pitching_stats.era)},
            {std::to_string(season->pitching_stats.r)},
            {ordinal_text(season->pos)},
            {playoffs, playoff_look(*season)},
            score,
        });
        batting.add_stats(season->batting_stats);
        pitching.add_stats(season->pitching_stats);
        // The current season's playoff flags count neither as qualified nor as won, in line with
        // its empty playoff cell, although its statistics are in the totals.
        if (!current) {
            won += season->won_playoffs ? 1 : 0;
            qualified += season->made_playoffs ? 1 : 0;
        }
    }
    // The totals' rates come from the summed counts.
    batting.calc_rates();
    // An average of the seasons' own ERAs would weigh a short season like a full one.
    pitching.calc_rates();
    WIN_LOSS_RECORD career;
    // The career wins and losses come from the manager's own sum and not from the loop above.
    manager.sum_career_record(&career, 0);
    std::string playoffs = std::to_string(qualified) + " time(s) qualified";
    if (won > 0)
        playoffs += ", won " + std::to_string(won);
    rows.push_back({
        {"TOTAL"},
        {""},
        {record_text(career.wins, career.losses, career.pct), history_pct_look(career.pct)},
        {decimal_to_text(3, batting.avg)},
        {std::to_string(batting.r)},
        {decimal_to_text(2, pitching.era)},
        {std::to_string(pitching.r)},
        {""},
        {playoffs},
        {""},
    });
    // This row has one cell instead of ten, so a reader of the table must check a row's size
    // before taking a later column.
    if (!award_years.empty())
        rows.push_back({{"* Won Manager of the Year Award in " + award_years}});
    return rows;
}

namespace {

constexpr int32_t DATE_STYLE_ACHIEVEMENT = 18;
constexpr int32_t DATE_STYLE_TRANSACTION = 2;

std::string achievement_text(const ACHIEVEMENT& achievement)
{
    std::string text = std::string("Date of first achievement: ") +
                       get_date_text(achievement.first_date, DATE_STYLE_ACHIEVEMENT);
    if (achievement.count > 1)
        text += "; " + std::to_string(achievement.count) + " times achieved.";
    // The record keeps the text of the last award only: it is the first
    // time's until the kind is won again.
    const std::string award = achievement.text.c_str();
    // A text of one character or none counts as no award text, and then the most recent date is
    // left out as well.
    if (award.size() > 1) {
        if (achievement.last_date.is_set())
            text += std::string("\nMost recent: ") + get_date_text(achievement.last_date, DATE_STYLE_ACHIEVEMENT) +
                    ", " + award;
        else
            text += "\nFirst time: " + award;
    }
    return text;
}

// A player's position, a pitcher's role.
const char* place_text(const PLAYER& player)
{
    // The role is used only for position 1 and only when it is set: position 1 with role 0 stays 1
    // and gives "P", as role 1 does.
    const int32_t place = player.position == 1 && player.role != 0 ? int32_t(player.role) : int32_t(player.position);
    return place == 1 ? "P" : position_text(place);
}

}  // namespace

std::vector<ACHIEVEMENT_TIER> manager_achievement_tiers(const HUMAN_MANAGER& manager)
{
    static const char* const headings[3] = {"BRONZE ACHIEVEMENTS", "SILVER ACHIEVEMENTS", "GOLD ACHIEVEMENTS"};
    std::vector<ACHIEVEMENT_TIER> tiers;
    // A tier is returned for each medal even when nothing is in it, so the result has three tiers
    // in a fixed order.
    for (int32_t medal = 2; medal >= 0; --medal) {
        ACHIEVEMENT_TIER tier;
        tier.medal = medal;
        int32_t unlocked = 0;
        for (int32_t i = manager.achievements.count - 1; i >= 0; --i) {
            const auto* achievement = static_cast<const ACHIEVEMENT*>(manager.achievements.get(i));
            if (!achievement || ACHIEVEMENT::get_medal(achievement->kind) != medal)
                continue;
            // Repeats count: one achievement won once and another won 3 times give 4 unlocked from
            // two entries.
            unlocked += achievement->count;
            tier.entries.push_back({ACHIEVEMENT::get_name(achievement->kind), achievement_text(*achievement)});
        }
        tier.heading = headings[medal];
        if (unlocked > 0)
            tier.heading += " (Total Achievements Unlocked: " + std::to_string(unlocked) + ")";
        tiers.push_back(tier);
    }
    return tiers;
}

// The type stored in the record is the index into this table, so the order of the texts is fixed
// and a new one belongs at the end.
const char* gm_transaction_type_text(int32_t type)
{
    static const char* const texts[] = {
        "Free Agent signing",   "Trade",    "Waiver pick",          "Draft Pick",
        "Rule 5 Draft pick",    "Expansion Draft pick", "Retired", "Released",
        "Leaves as Free Agent", "Extension Signed",     "International FA signing",
    };
    return type >= 0 && type < int32_t(std::size(texts)) ? texts[type] : "";
}

std::vector<TRANSACTION_ROW> manager_transaction_rows(const HUMAN_MANAGER& manager)
{
    std::vector<TRANSACTION_ROW> rows;
    DATABASE* database = current_database;
    for (int32_t i = manager.gm_transactions.count - 1; i >= 0; --i) {
        const auto* line = static_cast<const LEAGUE_TRANS*>(manager.gm_transactions.get(i));
        if (!line)
            continue;
        // All seven cells exist from the start, so one that is not filled below stays empty, plain
        // and without a link.
        TRANSACTION_ROW row(TRANSACTION_COLUMNS);
        row[0].text = get_date_text(line->date, DATE_STYLE_TRANSACTION);
        row[1] = line->extra_flag ? TRANSACTION_CELL{"-", HISTORY_LOOK_BAD} : TRANSACTION_CELL{"+", HISTORY_LOOK_GOOD};
        // A move whose player is not found keeps its row, with an empty name and player id 0.
        const PLAYER* player = database ? database->get_player(line->player_id) : nullptr;
        if (player) {
            row[2].text = std::string(place_text(*player)) + " " + player->get_full_name(false).c_str();
            row[2].player_id = player->id;
        }
        row[3].text = gm_transaction_type_text(line->type);
        row[4].text = line->team_id != 0 ? DATABASE::get_team_name(line->team_id, database, true) : "";
        row[5].text = line->other_team_id != 0 ? DATABASE::get_team_name(line->other_team_id, database, true) : "";
        row[6].text = line->text.c_str();
        rows.push_back(row);
    }
    return rows;
}
