#pragma once
// A playable roster for tests and benchmarks, within the default active
// limit: twelve pitchers (five in the rotation) and thirteen position
// players (nine in the batting order) of the league's average ability,
// added to the database's players and to the team's full, active and
// playoff rosters. Test support only; real rosters come from player creation.

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

constexpr int GENERATED_ROSTER_SIZE = 25;
constexpr int GENERATED_ROSTER_PITCHERS = 12;

// A season's counts: the league's totals, or a typical major-league
// season's for a league without them.
struct SEASON_COUNTS {
    double ab, h, d, t, hr, bb, hp, k;
};
constexpr SEASON_COUNTS TYPICAL_SEASON = {165705, 42093, 8222, 772, 4661, 14640, 1536, 36710};

inline SEASON_COUNTS generated_season(const LEAGUE* league)
{
    if (!league || league->league_totals_ab <= 0)
        return TYPICAL_SEASON;
    return {double(league->league_totals_ab), double(league->league_totals_h), double(league->league_totals_d),
            double(league->league_totals_t),  double(league->league_totals_hr), double(league->league_totals_bb),
            double(league->league_totals_hp), double(league->league_totals_k)};
}

// Every internal batting and pitching group of the player made from the
// season's counts per 550 at-bats through the rate conversions, so that he
// hits and pitches like the season's average player. Neutral in all else
// the plate-appearance model reads: ground/fly 54, height 183, right-handed,
// and a form number that with another generated player's gives a neutral day.
inline void give_league_average_ratings(PLAYER* player, const SEASON_COUNTS& season)
{
    const double per = 550.0 / season.ab;
    BATTING_RATES batting;
    batting.at_bats = 550;
    batting.hits = season.h * per;
    batting.avg = season.h / season.ab;
    batting.doubles = season.d * per;
    batting.triples = season.t * per;
    batting.home_runs = season.hr * per;
    batting.walks = season.bb * per;
    batting.hit_by_pitch = season.hp * per;
    batting.strikeouts = season.k * per;
    BATTING_RATINGS hitter;
    batting_rates_to_ratings(batting, hitter);
    if (season.d + season.t > 0)
        player->triples_share = season.t / (season.d + season.t);

    PITCHING_RATINGS pitching;
    pitching.stuff = static_cast<uint8_t>(std::clamp(round_to_int(season.k * per), 1, 250));
    pitching.control = static_cast<uint8_t>(rate_scale::control_from_walks(season.bb * per));
    pitching.movement = static_cast<uint8_t>(rate_scale::movement_from_home_runs(season.hr * per, 54));
    pitching.hp = static_cast<uint8_t>(std::clamp(round_to_int(season.hp * per), 0, 255));

    player->internal_batting_ratings_overall = player->internal_batting_ratings_vsl =
        player->internal_batting_ratings_vsr = player->internal_batting_ratings_talent = hitter;
    player->internal_pitching_ratings_overall = player->internal_pitching_ratings_vsl =
        player->internal_pitching_ratings_vsr = player->internal_pitching_ratings_talent = pitching;
    player->internal_pitching_ratings_misc.ground_fly = 54;
    player->height = 183;
    player->bats = 1;
    player->throws = 1;
    player->seed4 = 1;
}

inline void give_generated_roster(DATABASE* database, TEAM* team)
{
    const SEASON_COUNTS season = generated_season(database->get_league(team->league_id));
    for (int i = 0; i < GENERATED_ROSTER_SIZE; ++i) {
        auto* player = new PLAYER;
        database->players.add(player);
        player->id = database->players.count;
        player->team_id = team->team_id;
        give_league_average_ratings(player, season);
        team->rosters.set(ROSTER_ALL, i, player->id);
        team->rosters.set(ROSTER_ACTIVE, i, player->id);
        team->rosters.set(ROSTER_PLAYOFF, i, player->id);
        if (i < GENERATED_ROSTER_PITCHERS) {
            player->position = 1;
            player->internal_pitching_ratings_misc.stamina = 100;
            if (i < 5)
                team->pitching_slots[i] = player->id;
            continue;
        }
        const int hitter = i - GENERATED_ROSTER_PITCHERS;
        player->position = static_cast<uint8_t>(2 + hitter % 8);
        if (hitter >= TEAM_LINEUP_SPOTS)
            continue;
        // Without the designated hitter the pitcher bats ninth; with him the
        // ninth hitter does, as the designated hitter.
        const bool ninth = hitter == TEAM_LINEUP_SPOTS - 1;
        const LINEUP_SPOT plain = ninth ? LINEUP_SPOT{0, 1} : LINEUP_SPOT{player->id, player->position};
        const LINEUP_SPOT with_dh = ninth ? LINEUP_SPOT{player->id, 10} : plain;
        team->lineups[0][hitter] = team->lineups[1][hitter] = plain;
        team->lineups[2][hitter] = team->lineups[3][hitter] = with_dh;
    }
    team->rotation_size = 5;
    if (team->next_starter_slot == 0)
        team->next_starter_slot = 1;
    team->build_active_list(true);
}

// The two generated clubs test games are played between: teams 1 (home in
// the tests' games) and 2 of league_id, a new league of the world unless
// league_id is 0.
inline void add_two_generated_teams(DATABASE* database, int32_t league_id)
{
    if (league_id != 0) {
        auto* league = new LEAGUE;
        league->league_id = league_id;
        database->world->leagues.add(league);
    }
    for (int i = 0; i < 2; ++i) {
        TEAM* team = new TEAM("Team", "T", "Nick");
        team->league_id = league_id;
        database->add_team(team);
        give_generated_roster(database, team);
    }
}

// The club's stored lineup as its game lineup, the nine spots playing
// positions 2..9 and then the designated hitter, so that every field
// position has its man and the pitcher fields as the tenth.
inline void field_stored_lineup_with_dh(TEAM* team)
{
    for (int spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot) {
        team->game_lineup[spot] = team->lineups[2][spot];
        team->game_lineup[spot].position = uint8_t(spot < 8 ? spot + 2 : 10);
    }
}
