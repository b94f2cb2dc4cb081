// The weekly and monthly awards of a league: in each sub-league a Player of
// the Week, and a Batter, a Pitcher and a Rookie of the Month, scored from
// the game lines of the week or month before.

#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/award_news.h"
#include "model/player/player.h"
#include "model/season/season_award_scores.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/world.h"

namespace {

// Period numbers as calc_batting_stats_by_period and calc_pitching_stats_by_period take them. The
// months run without a gap from January at 6 to December at 17, and previous_month_period relies
// on that.
constexpr int32_t PERIOD_LAST_WEEK = 5;
constexpr int32_t PERIOD_JANUARY = 6;
constexpr int32_t PERIOD_DECEMBER = 17;
// A batter needs more at-bats than this in the week to score.
constexpr int32_t WEEK_AT_BATS = 5;

// The values index the table in info_of, so a new award needs its row at the same position there.
enum class PERIOD_AWARD { PLAYER_OF_WEEK, PITCHER_OF_MONTH, BATTER_OF_MONTH, ROOKIE_OF_MONTH };

// What sets one award apart once its winner is known. With needs_positive_score false, a
// sub-league whose candidates all score 0 still gets a winner.
struct PERIOD_AWARD_INFO {
    int32_t award_id;
    int32_t achievement;  // 0: none
    int32_t trigger;
    bool needs_positive_score;
    void (*send_news)(PLAYER*, TEAM*, LEAGUE*, int32_t);
};

const PERIOD_AWARD_INFO& info_of(PERIOD_AWARD award)
{
    static const PERIOD_AWARD_INFO table[] = {
        {0, 0, TRIGGER_PLAYER_OF_WEEK, true, send_player_of_week_news},
        {1, 34, TRIGGER_PITCHER_OF_MONTH, true, send_pitcher_of_month_news},
        {2, 33, TRIGGER_BATTER_OF_MONTH, false, send_batter_of_month_news},
        {3, 35, TRIGGER_ROOKIE_OF_MONTH, false, send_rookie_of_month_news},
    };
    // No bounds check: the order of the rows has to follow PERIOD_AWARD exactly.
    return table[static_cast<int>(award)];
}

// Null for an id of 0 or less, so choose_period_award passes over a player who has no team.
TEAM* team_of(int32_t team_id)
{
    return team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
}

int32_t current_month()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    // Without a world the month falls back to January, which previous_month_period turns into the
    // December period.
    return world ? world->current_date.month : 1;
}

// Every player of the league now, in the database's order, that the award
// admits. The rookie test sums his careers, so it runs before any score.
std::vector<PLAYER*> collect_candidates(LEAGUE& league, PERIOD_AWARD award)
{
    std::vector<PLAYER*> list;
    if (!current_database)
        return list;
    const PTRARRAY& players = current_database->players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || player->retired || player->deleted || player->league_id != league.league_id)
            continue;
        // Position 1 is the pitcher. Relievers stay in for this award, because its score counts
        // saves.
        if (award == PERIOD_AWARD::PITCHER_OF_MONTH && player->position != 1)
            continue;
        if (award == PERIOD_AWARD::BATTER_OF_MONTH && player->position == 1)
            continue;
        if (award == PERIOD_AWARD::ROOKIE_OF_MONTH && !player->is_rookie(league.league_id))
            continue;
        list.push_back(player);
    }
    return list;
}

// Each branch first has the player sum his lines for the period into batting_totals or
// pitching_totals and then scores those same totals. The two steps must stay paired, since the
// totals live on the player and still hold the previous sum until the call replaces it.
double award_score(PLAYER& player, int32_t league_id, PERIOD_AWARD award)
{
    const int32_t month_period = previous_month_period(current_month());
    const bool pitcher = player.position == 1;
    const bool starter = pitcher && player.role == ROLE_STARTER;
    switch (award) {
    case PERIOD_AWARD::PLAYER_OF_WEEK:
        if (!pitcher) {
            player.calc_batting_stats_by_period(PERIOD_LAST_WEEK, league_id, 0, 0, 0);
            return player_of_week_hitter_score(player.batting_totals);
        }
        // For the weekly and the rookie award a pitcher who is not a starter scores 0 without his
        // lines being summed.
        if (!starter)
            return 0.0;
        player.calc_pitching_stats_by_period(PERIOD_LAST_WEEK, league_id, 0, 0, 0);
        return player_of_week_starter_score(player.pitching_totals);
    case PERIOD_AWARD::PITCHER_OF_MONTH:
        player.calc_pitching_stats_by_period(month_period, league_id, 0, 0, 0);
        return pitcher_of_month_score(player.pitching_totals);
    case PERIOD_AWARD::BATTER_OF_MONTH:
        player.calc_batting_stats_by_period(month_period, league_id, 0, 0, 0);
        return batter_of_month_score(player.batting_totals);
    case PERIOD_AWARD::ROOKIE_OF_MONTH:
        if (!pitcher) {
            player.calc_batting_stats_by_period(month_period, league_id, 0, 0, 0);
            return rookie_of_month_hitter_score(player.batting_totals);
        }
        if (!starter)
            return 0.0;
        player.calc_pitching_stats_by_period(month_period, league_id, 0, 0, 0);
        return rookie_of_month_starter_score(player.pitching_totals);
    }
    return 0.0;
}

// Expects a winner and a team that are not null, which choose_period_award ensures. News, award
// record and storyline event come with each award; the achievement has further conditions.
void announce(LEAGUE* league, PERIOD_AWARD award, PLAYER* winner, TEAM* team, int32_t sub_league)
{
    const PERIOD_AWARD_INFO& info = info_of(award);
    info.send_news(winner, team, league, sub_league);
    winner->add_award(league->league_id, sub_league, info.award_id, 0);
    trigger_storyline_event(info.trigger, current_database, league, winner, DATA_OBJECT_PLAYER);
    // Achievements go only to the human manager of the winner's team, and only in a league without
    // a parent. The weekly award has number 0 and stops here.
    if (info.achievement == 0 || league->parent_league_id != 0 || team->human_id <= 0)
        return;
    HUMAN_MANAGER* manager = current_database->get_human_manager(team->human_id);
    if (manager && !manager->deleted)
        manager->award_achievement(info.achievement, winner->get_link_tag(false).c_str());
}

// Candidates are gathered once for the whole league and scored within the sub-league of their
// team. A sub-league without a candidate gets no award, and each of the others has at most one
// winner.
void choose_period_award(LEAGUE* league, PERIOD_AWARD award)
{
    const PERIOD_AWARD_INFO& info = info_of(award);
    const std::vector<PLAYER*> candidates = collect_candidates(*league, award);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        PLAYER* best = nullptr;
        TEAM* best_team = nullptr;
        double best_score = 0.0;
        for (PLAYER* player : candidates) {
            TEAM* team = team_of(player->team_id);
            if (!team || team->sub_league_id != s)
                continue;
            const double score = award_score(*player, league->league_id, award);
            // The later of two equal candidates wins.
            if (!best || score >= best_score) {
                best = player;
                best_team = team;
                best_score = score;
            }
        }
        // The test on best comes first because best_score is also 0 when nobody was found. A best
        // score of 0 wins Batter of the Month but not Pitcher of the Month.
        if (best && (!info.needs_positive_score || best_score > 0.0))
            announce(league, award, best, best_team, s);
    }
}

}  // namespace

void LEAGUE::choose_player_of_the_week()
{
    choose_period_award(this, PERIOD_AWARD::PLAYER_OF_WEEK);
}

void LEAGUE::choose_pitcher_of_the_month()
{
    choose_period_award(this, PERIOD_AWARD::PITCHER_OF_MONTH);
}

void LEAGUE::choose_batter_of_the_month()
{
    choose_period_award(this, PERIOD_AWARD::BATTER_OF_MONTH);
}

void LEAGUE::choose_rookie_of_the_month()
{
    choose_period_award(this, PERIOD_AWARD::ROOKIE_OF_MONTH);
}

// ---- Scores ------------------------------------------------------------------

double player_of_week_hitter_score(const BATTING_STATS& b)
{
    // Exactly five at-bats still score 0; the sixth makes the week count.
    if (b.ab <= WEEK_AT_BATS)
        return 0.0;
    // Runs batted in are halved as whole numbers, so 7 count as 3. With 10 hits, 3 home runs and
    // an ops of 1.1 the score is (3 + 20 + 3) x 1.4 = 36.4.
    return (b.rbi / 2 + b.h * 2 + b.hr) * (b.ops + 0.3);
}

int32_t player_of_week_starter_score(const PITCHING_STATS& p)
{
    return p.sho * 7 + p.w * 18 - p.er * 4;
}

double pitcher_of_month_score(const PITCHING_STATS& p)
{
    // Dividing by 9.0 and 12.0 keeps the fractions. An ip of 9 adds 5, a win 6 and a save 2.5,
    // while a loss or a blown save takes 2 off.
    return (p.ip * 5) / 9.0 - p.er + p.k / 12.0 + p.s * 2.5 + (p.w * 3 - p.l) * 2 - p.bs * 2;
}

double batter_of_month_score(const BATTING_STATS& b)
{
    // Walks are halved as whole numbers: 5 of them add 2.
    return (b.bb / 2 + b.r + b.rbi + b.hr + b.h) * b.ops;
}

double rookie_of_month_hitter_score(const BATTING_STATS& b)
{
    return (b.rbi / 2 + b.h * 2 + b.hr) * b.ops;
}

int32_t rookie_of_month_starter_score(const PITCHING_STATS& p)
{
    // Unlike the weekly score, losses cost 10 each and an earned run costs 2 instead of 4, so 3
    // wins, 1 loss and 10 earned runs make 54 - 10 - 20 = 24.
    return p.sho * 7 + p.w * 18 - p.l * 10 - p.er * 2;
}

int32_t previous_month_period(int32_t month)
{
    // January wraps round to December, and a month outside 1 to 12 is treated the same way.
    if (month <= 1 || month > 12)
        return PERIOD_DECEMBER;
    // May gives 5 + 6 - 2 = 9, which is April, three after January's 6.
    return month + PERIOD_JANUARY - 2;
}
