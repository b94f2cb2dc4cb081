// The league values, crowd and roster checks a game starts with.

#include <algorithm>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/rates.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/transactions/team_transactions.h"
#include "model/world/step_observer.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

// Serves two tests: check_rosters fails a side below it by plain head count, while
// roster_needs_repair counts just the players who are available.
constexpr int32_t MIN_GAME_ROSTER = 9;
// Stands in for the league's limit in exhibition and spring training games, so that too_many stays
// false for a roster of ordinary size. The minimum of nine still holds there.
constexpr int32_t NO_ROSTER_LIMIT = 10000;

// Builds the club's name, the caller's words and the count in brackets. No space is put before the
// bracket, so a caller who wants one ends its text with it: "roster! (8)" against "roster!(10)".
void post_roster_notice(const TEAM* team, const char* what, int32_t count)
{
    std::string text = team->get_team_name(false);
    text += what;
    text += "(";
    text += std::to_string(count);
    text += ")";
    set_status_notice(1, text.c_str(), 0, 0);
}

bool real_time_games_running()
{
    return current_database && current_database->world && current_database->world->games_in_progress.count > 0;
}

// The counts member: the total, or the total taken back through its
// modifier when the league's totals are its own.
double baseline_member(int32_t total, double modifier, bool historical)
{
    // A total of 1001 with modifier 2.0 gives 500.5, which rounds to 501. A modifier of 0 means
    // there is nothing to take back and also keeps the division from running on zero.
    if (modifier > 0.0 && !historical)
        return round_to_int(total / modifier);
    return total;
}

}  // namespace

// The scale runs from -2 to 2. The middle setting 0 has no case of its own and shares 0.9 with
// every value outside the scale.
double injury_frequency_factor(int32_t setting)
{
    switch (setting) {
    case -2:
        return 0.15;
    case -1:
        return 0.6;
    case 1:
        return 1.2;
    case 2:
        return 1.7;
    default:
        return 0.9;
    }
}

namespace {

// The club's organisation: its parent club, else the club itself.
TEAM* organization_of(TEAM* team)
{
    // Goes up one level. A parent id that finds no club leaves the club as its own organisation,
    // so callers can use the result without a null check.
    TEAM* parent = team->parent_team_id > 0 && current_database ? current_database->get_team(team->parent_team_id) : nullptr;
    return parent ? parent : team;
}

// A human who runs the parent club counts as running its affiliates too.
bool run_by_human(TEAM* team)
{
    return team->human_team || organization_of(team)->human_team;
}

// The computer may repair the club's roster: no human runs the club or its
// organisation, and both leave their transactions to the computer.
bool computer_repairs(TEAM* team)
{
    TEAM* organization = organization_of(team);
    return !run_by_human(team) && team->ai_may_manage(AI_KIND_TRANSACTIONS)
           && organization->ai_may_manage(AI_KIND_TRANSACTIONS);
}

// The observer is told before the roster moves start, so recorded steps stand in the order they
// were begun. The tests compare these names and numbers exactly.
void manage_roster(TEAM* team)
{
    observe_world_step("TEAM::ai_manage_roster", team->team_id, 101);
    team->ai_manage_roster(1, false, true);
}

void assess_roster_needs(TEAM* team)
{
    observe_world_step("TEAM::assess_roster_needs", team->team_id);
    team->assess_roster_needs();
}

int32_t count_position_pitchers(const TEAM* team)
{
    int32_t count = 0;
    for (int i = 0; i < team->game_roster_list.count; i++) {
        const PLAYER* player = static_cast<const PLAYER*>(team->game_roster_list.data[i]);
        // The comparison adds 1 or 0, and an empty list entry adds nothing. Position alone decides
        // here, not pitching ability; has_pitching_rating looks at that.
        count += player && player->position == POSITION_PITCHER;
    }
    return count;
}

// Short of nine players who can play (fatigue aside) or of three pitchers.
bool roster_needs_repair(const TEAM* team)
{
    int32_t available = 0;
    for (int i = 0; i < team->game_roster_list.count; i++) {
        const PLAYER* player = static_cast<const PLAYER*>(team->game_roster_list.data[i]);
        available += player && player->is_available(false);
    }
    // This is stricter than what check_rosters demands in the end: nine players with two pitchers
    // ask for repair, yet pass if nobody can be signed and one of the nine has a pitching rating.
    return available < MIN_GAME_ROSTER || count_position_pitchers(team) < 3;
}

// One rating above zero is enough, whatever the player's position, so a catcher with a control
// rating counts as somebody who can pitch.
bool has_pitching_rating(const PLAYER* player)
{
    const PITCHING_RATINGS& ratings = player->internal_pitching_ratings_overall;
    return ratings.stuff > 0 || ratings.control > 0 || ratings.movement > 0;
}

}  // namespace

// Judges whether one side (0 away, 1 home) can field a legal roster, and lets the computer repair
// it first where that is allowed. It can therefore change the club and its organisation. The order
// is all-star selection, affiliates of a filling league, reserve limit, active roster size, then
// pitchers; the first failure ends the check.
bool GAME::check_rosters(int side)
{
    if (!league || side < 0 || side > 1 || !teams[side])
        return false;
    TEAM* team = teams[side];
    DATABASE* database = current_database;
    // The club's own league sets the limits. The game's league is the fallback when that one
    // cannot be found.
    LEAGUE* rules = database ? database->get_league(team->league_id) : nullptr;
    if (!rules)
        rules = league;
    const int16_t type = scheduled_game ? scheduled_game->game_type : int16_t(GAME_TYPE_REGULAR_SEASON);

    if (type == GAME_TYPE_ALL_STAR) {
        team->build_game_roster();
        if (team->game_roster_list.count > 0)
            return true;
        // The next attempt finds the rosters.
        rules->select_allstars(true);
        return false;
    }

    // The parent league completes its affiliates' rosters for each game.
    const LEAGUE* parent = rules->parent_league_id > 0 && database ? database->get_league(rules->parent_league_id) : nullptr;
    // Leaves before any limit or pitcher is looked at.
    if (parent && parent->allow_ghost_players)
        return true;

    TEAM* organization = organization_of(team);
    const int32_t reserve_limit = rules->reserve_roster_limit;
    // Holds for a top league without minor leagues and with a limit above 0. The count is taken
    // from player_list, which build_reserve_list fills, so the list has to be built again after
    // the roster manager has moved players.
    if (rules->parent_league_id == 0 && !rules->has_minor_leagues() && reserve_limit > 0) {
        team->build_reserve_list();
        if (team->player_list.count > reserve_limit && team->ai_may_manage(AI_KIND_TRANSACTIONS)) {
            assess_roster_needs(team);
            manage_roster(team);
            team->build_reserve_list();
        }
        if (team->player_list.count > reserve_limit) {
            post_roster_notice(team, " has an illegal number of players on the reserve roster! ",
                               team->player_list.count);
            return false;
        }
    }
    // Every count below reads game_roster_list. Each repair is followed by another build; without
    // it the next test would judge the roster as it was before the moves.
    team->build_game_roster();

    int32_t limit = rules->rules_active_roster_limit;
    // Expanded rosters raise the limit, except in a playoff game of a league in its playoffs when
    // the club uses a playoff roster.
    if (rules->rosters_expanded
        && !(type == GAME_TYPE_PLAYOFF && rules->league_state == LEAGUE_STATE_PLAYOFFS && team->uses_playoff_roster()))
        limit = rules->rules_expanded_roster_limit;
    if (type == GAME_TYPE_EXHIBITION || type == GAME_TYPE_SPRING_TRAINING)
        limit = NO_ROSTER_LIMIT;
    // A limit of 19 or less is treated as no limit at all. Both lambdas look at the list when
    // called, so they answer for the latest build: with limit 25, 30 players are too many until
    // the rebuilt list holds 25.
    auto too_many = [&]() { return limit > 19 && limit < team->game_roster_list.count; };
    auto too_few = [&]() { return team->game_roster_list.count < MIN_GAME_ROSTER; };

    // Asked only on a repair path: most rosters need none. The computer
    // signs from the league's free agents it has just gathered.
    auto computer = [team]() { return computer_repairs(team); };
    auto sign_free_agents = [&]() {
        // The gathering comes first because the signing picks from this list, and one left from an
        // earlier day could name players who have signed since.
        rules->get_free_agents(&rules->free_agent_players.edit());
        observe_world_step("TEAM::ai_sign_free_agents", team->team_id, 1);
        return team->ai_sign_free_agents(1);
    };
    if (roster_needs_repair(team) && computer()) {
        // The roster manager runs here just when a signing succeeded, as otherwise nothing has
        // changed for it to sort out. It works on the organisation, which may be the parent club.
        if (sign_free_agents())
            manage_roster(organization);
        team->build_game_roster();
    }

    // While games run in real time their rosters stay as they are.
    if (!real_time_games_running()) {
        // Up to two rounds. Thirty players against 25 are cut by the first call and the rest is
        // skipped. Eight players stay eight, so the second round signs again, if the computer may,
        // before managing once more. The manager is called for human clubs as well and decides
        // itself what it may do.
        if (too_many()) {
            manage_roster(organization);
            team->build_game_roster();
        }
        if (too_few()) {
            manage_roster(organization);
            team->build_game_roster();
        }
        if (too_few() || too_many()) {
            if (too_few() && computer())
                sign_free_agents();
            manage_roster(organization);
            team->build_game_roster();
        }
    }
    // The side fails in either case; the notice is held back while real-time games run.
    if (too_few() || too_many()) {
        if (!real_time_games_running())
            post_roster_notice(team, " has an illegal number of players on the active roster! ",
                               team->game_roster_list.count);
        return false;
    }

    // Reached with a legal head count but nobody listed at pitcher. The needs are assessed first
    // so that the signing and the moves after it can act on them.
    if (count_position_pitchers(team) == 0 && computer()) {
        assess_roster_needs(organization);
        sign_free_agents();
        manage_roster(organization);
        team->build_game_roster();
    }
    // The last word is a rating, not a position: nine fielders pass if one of them has any
    // pitching rating.
    for (int i = 0; i < team->game_roster_list.count; i++) {
        const PLAYER* player = static_cast<const PLAYER*>(team->game_roster_list.data[i]);
        if (player && has_pitching_rating(player))
            return true;
    }
    post_roster_notice(team, " has no pitchers on the active roster!", team->game_roster_list.count);
    return false;
}

// Adds a base for the kind of game, the home club's record and opener, and the attendance, then
// holds the sum between 35 and 95. Attendance has to be set before the call.
void GAME::init_crowd_mood()
{
    int32_t mood = 30;
    const int16_t type = scheduled_game ? scheduled_game->game_type : int16_t(GAME_TYPE_REGULAR_SEASON);
    if (type == GAME_TYPE_SPRING_TRAINING) {
        mood = 10;
    } else if (type == GAME_TYPE_ALL_STAR) {
        mood = 40;
    } else if (type == GAME_TYPE_PLAYOFF) {
        mood = 50;
    } else if (const TEAM* home = teams[1]) {
        const TEAM_STANDING& line = home->standing;
        // Integer division: in a 162-game season the record counts from the 55th game on, when it
        // says more than a few early results.
        if (league && line.g > league->rules_schedule_games_per_team / 3) {
            const int32_t decided = line.w + line.l;
            const double pct = decided > 0 ? double(line.w) / decided : 0.0;
            // Bands with strict bounds: 0.35 gives 20, exactly 0.4 gives 25, and 0.45 up to and
            // including 0.6 keep the base of 30.
            if (pct > 0.6)
                mood = 35;
            else if (pct < 0.4)
                mood = 20;
            else if (pct < 0.45)
                mood = 25;
        }
        bool home_opener = true;
        // The first home result found ends the loop, so the bonus goes to a club with no home game
        // among its results.
        for (int i = 0; i < home->game_results.count && home_opener; i++) {
            const GAME_RESULT* result = static_cast<const GAME_RESULT*>(home->game_results.data[i]);
            home_opener = !(result && result->at_home);
        }
        if (home_opener)
            mood += 5;
    }
    // The division drops the fraction toward zero: 4999 adds 0, 3000 takes away 1 and 52000 adds
    // 48, each before the fixed 10.
    mood += (attendance - 4000) / 1000 + 10;
    crowd_mood = std::clamp(mood, 35, 95);
    crowd_score_mood = 0;
    crowd_reaction = 0;
    crowd_sound_level = crowd_mood;
}

namespace {

// Clamped before narrowing, since a bare cast would wrap 260 round to 4.
uint8_t rating_byte(double value)
{
    return static_cast<uint8_t>(std::clamp(round_to_int(value), 0, 255));
}

// A league replaying real totals: its average batter and pitcher, made
// from its average ratings on a neutral model player, must meet the totals
// when they face each other, so the league member of each rate becomes
// what the plate-appearance model needs for that.
void calibrate_to_average_players(const LEAGUE& league, PLAYER& model, double league_babip, LEAGUE_RATES& rates)
{
    // Overwrites the player passed in, so it must be a scratch player and not one from a roster.
    model.throws = 1;
    model.height = 183;
    model.internal_running_ratings.speed = 100;
    model.internal_pitching_ratings_misc.ground_fly = 54;
    model.internal_pitching_ratings_misc.velocity = 10;
    model.internal_pitching_ratings_misc.stamina = 120;

    BATTING_RATINGS batting;
    batting.contact = rating_byte(league.avg_rating_contact * 1.1);
    batting.gap = rating_byte(league.avg_rating_gap);
    batting.eye = rating_byte(league.avg_rating_eye * 1.05);
    batting.strikeouts = rating_byte(league.avg_rating_strikeouts * 1.05);
    batting.hp = rating_byte(league.avg_rating_hbp_batters);
    batting.babip = league.avg_rating_babip;
    // Power is held in 16 bits and may go beyond 255, so it does not pass through rating_byte.
    batting.power = static_cast<int16_t>(std::clamp(round_to_int(league.avg_rating_power * 1.05), 0, int(INT16_MAX)));
    PITCHING_RATINGS pitching;
    pitching.stuff = rating_byte(league.avg_rating_stuff * 1.1);
    pitching.control = rating_byte(league.avg_rating_control * 1.1);
    pitching.movement = rating_byte(league.avg_rating_movement * 1.05);
    pitching.balk = 3;
    pitching.hp = rating_byte(league.avg_rating_hbp_pitchers);
    pitching.wild_pitch = 3;

    constexpr double AT_BATS = 550.0;
    BATTING_RATES b;
    batting_ratings_to_rates(model, b, batting, AT_BATS, false);
    PITCHING_RATES p;
    pitching_ratings_to_rates(pitching, p, model, AT_BATS, false, false, league_babip);

    // The model multiplies the batter's rate by the pitcher's and divides by the league member.
    // Solving for the member gives batter times pitcher over target, so that the matchup comes out
    // at the target. The other members follow the same form, and a member at 0 is left alone
    // because it would be the divisor.
    if (rates.babip > 0)
        rates.babip = b.babip * p.babip / rates.babip;
    // Rates per at-bat are worked out and then scaled back to a count. The target is a tenth above
    // the total: 160 home runs in 5500 at-bats aim at 176.
    if (rates.hr > 0)
        rates.hr = (b.home_runs / AT_BATS) * (p.home_runs / AT_BATS) / (rates.hr * 1.1 / rates.ab_scale) * rates.ab_scale;
    // Walks go by plate appearances and aim a tenth below the total: 520 aim at 468.
    if (rates.bb > 0 && b.plate_appearances > 0 && p.plate_appearances > 0 && rates.pa_scale > 0)
        rates.bb = (b.walks / b.plate_appearances) * (p.walks / p.plate_appearances) / (rates.bb * 0.9 / rates.pa_scale)
                   * rates.pa_scale;
    // The average hit-by-pitch ratings themselves serve as the counts here, not a member of the
    // converted rates.
    if (rates.hp > 0 && b.plate_appearances > 0 && p.plate_appearances > 0 && rates.pa_scale > 0)
        rates.hp = (league.avg_rating_hbp_batters / b.plate_appearances)
                   * (league.avg_rating_hbp_pitchers / p.plate_appearances) / (rates.hp / rates.pa_scale) * rates.pa_scale;
    if (rates.k > 0)
        rates.k = (b.strikeouts / AT_BATS) * (p.strikeouts / AT_BATS) / (rates.k / rates.ab_scale) * rates.ab_scale;
}

}  // namespace

// Starts again from the league's totals on each call, so a second call does not calibrate values
// that were already calibrated. Without a league the members keep their defaults.
void GAME::set_league_baseline()
{
    league_rates = LEAGUE_RATES{};
    if (!league)
        return;
    const bool historical = league->historical_totals_switch != 0;
    league_rates.ab_scale = league->league_totals_ab;
    league_rates.pa_scale = league->league_totals_pa;
    league_rates.h = baseline_member(league->league_totals_h, league->league_totals_mod_h, historical);
    league_rates.d = baseline_member(league->league_totals_d, league->league_totals_mod_d, historical);
    league_rates.t = baseline_member(league->league_totals_t, league->league_totals_mod_t, historical);
    league_rates.hr = baseline_member(league->league_totals_hr, league->league_totals_mod_hr, historical);
    league_rates.bb = baseline_member(league->league_totals_bb, league->league_totals_mod_bb, historical);
    league_rates.hp = baseline_member(league->league_totals_hp, league->league_totals_mod_hp, historical);
    league_rates.k = baseline_member(league->league_totals_k, league->league_totals_mod_k, historical);
    doubles_modifier = league->league_totals_mod_d;
    triples_modifier = league->league_totals_mod_t;
    // league_babip keeps the stored figure, while the member in league_rates may be replaced by
    // the one worked out from the counts below.
    league_babip = league->league_totals_babip;
    league_rates.babip = league_babip;
    // No balls in play (or damaged totals) keep the league's stored BABIP
    // rather than dividing by zero or going negative.
    const int32_t balls_in_play = league->league_totals_ab - league->league_totals_hr - league->league_totals_k;
    // Uses the raw totals, not the members taken through their modifiers: (3200 - 200) / (12000 -
    // 200 - 1865) is about 0.302.
    if (league->league_totals_ab > 0 && balls_in_play > 0)
        league_rates.babip = double(league->league_totals_h - league->league_totals_hr) / balls_in_play;

    PLAYER* model = current_database ? current_database->temp_player : nullptr;
    // Has to come last, as it reads the members set above as its targets and replaces them.
    // At-bats above 0 are required because the strikeout and home run steps divide by them.
    if (historical && league_rates.ab_scale > 0 && league_rates.babip > 0 && league->feeding_league_id == 0 && model)
        calibrate_to_average_players(*league, *model, league_babip, league_rates);
}
