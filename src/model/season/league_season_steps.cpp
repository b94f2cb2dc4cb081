// The league's own steps on the dates of its season calendar: the daily
// regular-season step, the season's start and end, rosters, all-stars,
// awards, prospects and reports.

#include "model/season/league_season_steps.h"

#include <initializer_list>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/saved_schedule.h"
#include "model/world/world.h"

namespace {

constexpr int32_t SPRING_TRAINING_GAMES_PER_TEAM = 24;

// The league's regular season made anew from its schedule rules; false
// when no schedule was made (the old one stays).
bool generate_regular_season(WORLD* world, const LEAGUE& league)
{
    return world->generate_league_schedule(league.league_id, league.rules_schedule_games_per_team,
                                           league.start_date, league.rules_schedule_typical_series,
                                           league.rules_schedule_balanced != 0,
                                           league.rules_schedule_inter_league != 0, GAME_TYPE_REGULAR_SEASON, false);
}

}  // namespace

void LEAGUE::daily_regular_season_step()
{
    calculate_standings(this);
    calculate_wildcard_standings(this);
    // Least version of the rest: the teams' focus announcements come with
    // the general managers' AI.
}

// Least version: does nothing; last season's records and payrolls and the
// team news come with finances.
void LEAGUE::opening_day_step() {}

// Least version: does nothing; the season-end financial import, renewals
// and records come with finances.
void LEAGUE::end_of_season_step() {}

// Least version: does nothing; sets up each team's budget once finances
// exist.
void LEAGUE::reset_team_budgets() {}

// Least version: does nothing; computes each team's free budget once
// finances exist.
void LEAGUE::update_team_free_budgets() {}

void LEAGUE::replace_spring_training_games()
{
    WORLD* world = get_game_world();
    if (!world)
        return;
    // Spring training has rules of its own: a short balanced schedule of
    // single games from today, against any team.
    SAVED_SCHEDULE saved(*world, league_id);
    world->delete_spring_training_games(league_id);
    if (!world->generate_league_schedule(league_id, SPRING_TRAINING_GAMES_PER_TEAM, world->current_date, 1, true,
                                         true, GAME_TYPE_SPRING_TRAINING, false))
        saved.restore(*world);
}

// Least versions: choose nothing; each award chooses its winner from the
// season statistics, records it and fires its storyline trigger once the
// award code exists.
void LEAGUE::choose_manager_award() {}
void LEAGUE::choose_hitter_award() {}
void LEAGUE::choose_pitcher_award() {}
void LEAGUE::choose_rookie_award() {}
void LEAGUE::choose_defense_award() {}
void LEAGUE::choose_player_of_week() {}
void LEAGUE::choose_batter_of_month() {}
void LEAGUE::choose_pitcher_of_month() {}
void LEAGUE::choose_rookie_of_month() {}

// Least version: does nothing; flags the unsigned college draftees once
// draft signing exists.
void LEAGUE::sign_draft_picks() {}

// Least version: does nothing; ranks the prospects ("Named the #" ...) once
// player values exist.
void LEAGUE::rank_prospects() {}

// Least version: does nothing; the statistics leaders, career milestones and
// manager achievements come with the leader lists.
void LEAGUE::record_season_leaders() {}

// Least versions: write nothing; the season's text reports come with the
// report set.
void LEAGUE::write_team_text_reports() {}
void LEAGUE::write_development_report() {}

// Least version: does nothing; league evolution between seasons comes with
// its own step.
void LEAGUE::evolve_league() {}

// Least versions: create nobody; new free agents come with person creation.
void LEAGUE::create_free_agents() {}
void LEAGUE::create_international_amateur_free_agents() {}

// Least version: does nothing; the bonus demands of the draft class come
// with draft signing.
void LEAGUE::assign_draft_bonus_demands() {}

void LEAGUE::get_free_agents(PTRARRAY* list) const
{
    if (!list)
        return;
    list->remove_all();
    if (!current_database)
        return;
    const PTRARRAY& players = current_database->active_players;
    for (int32_t i = 0; i < players.count; ++i) {
        auto* player = static_cast<PLAYER*>(players.get(i));
        if (!player || !player->free_agent || player->retired || player->deleted)
            continue;
        // A free agent of another league signs here only when the rules let
        // players come from other leagues.
        bool own = player->league_id == league_id || player->last_league_id == league_id
                   || player->league_id == 0;
        if (own || rules_free_agents_from_other_leagues)
            list->add(player);
    }
}

// Least version: reloading or mixing the season's schedule comes with the
// schedule files; a changed schedule length already makes the schedule
// anew. The request stands until a schedule was made.
void alter_schedule(LEAGUE* league, bool, bool)
{
    WORLD* world = get_game_world();
    if (!league || !world || !league->schedule_length_changed)
        return;
    if (generate_regular_season(world, *league))
        league->schedule_length_changed = 0;
}
