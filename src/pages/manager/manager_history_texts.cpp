#include "pages/manager/manager_history_texts.h"

#include <cmath>

#include "model/database/database.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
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

std::string games_behind_text(double gb)
{
    if (gb == 0.0)
        return "-";
    if (gb == std::floor(gb))
        return std::to_string(int64_t(gb));
    return decimal_to_text(1, gb);
}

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
        if (!current || league_state > LEAGUE_PAST_PLAYOFFS)
            score = {std::to_string(season->performance_score), history_score_look(season->performance_score), 0};
        else
            score.look = history_score_look(season->performance_score);
        rows.push_back({
            {year},
            {team_text(*season), HISTORY_LOOK_PLAIN, season->team_id},
            {record_text(season->w, season->l, season->pct) + ", " + games_behind_text(season->gb) + " GB",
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
        if (!current) {
            won += season->won_playoffs ? 1 : 0;
            qualified += season->made_playoffs ? 1 : 0;
        }
    }
    // The totals' rates come from the summed counts.
    batting.calc_rates();
    pitching.calc_rates();
    WIN_LOSS_RECORD career;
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
    if (!award_years.empty())
        rows.push_back({{"* Won Manager of the Year Award in " + award_years}});
    return rows;
}
