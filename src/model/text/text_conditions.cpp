// Whether a text fits the objects of a request: its exclusions against the
// texts used in the plate appearance and the game, then its conditions in
// order, joined by "and". A condition whose object is missing is false.

#include <cmath>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/scouted_ratings.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

// The speeds of the velocity bands 0..19; any other band is 102.
constexpr int32_t BAND_SPEEDS[20] = {75, 80, 83, 84, 85, 86, 87, 88, 89, 90, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101};

// A negative band takes the same path as one past the table and reads as 102, so it counts as
// faster than the top table entry and not as the slowest.
int32_t band_speed(int32_t band)
{
    return band >= 0 && band < 20 ? BAND_SPEEDS[band] : 102;
}

// Rounds first, then divides as integers, which drops the remainder: 109 gives 120 / 40 = 3, but
// 108 gives 119 / 40 = 2.
int32_t personality_level(int32_t x)
{
    return round_to_int(1.1 * x) / 40;
}

// Divides as a real number and rounds once, so each level begins half a step early compared with a
// plain integer division: 61 gives 1.525, hence 2, while 59 gives 1.475, hence 1.
int32_t loyalty_level(int32_t x)
{
    return round_to_int(x / 40.0);
}

// Rounds to the nearest step of 28 and clamps to 1..7: 100 gives 3.57, hence 4, and a rating of 0
// still reads as 1.
int32_t scouted_level(int32_t x)
{
    const int32_t level = round_to_int(x / 28.0);
    return level < 1 ? 1 : level > 7 ? 7 : level;
}

// Drops the remainder, unlike the scouted scale, and clamps to 1..5: 130 gives 3, 39 gives 0 and
// is raised to 1, and 210 gives 5.
int32_t arm_level(int32_t x)
{
    const int32_t level = x / 40;
    return level < 1 ? 1 : level > 5 ? 5 : level;
}

// An exact comparison without rounding, so a fractional value such as 7.5 matches no whole
// quantity.
bool equals(double v, double quantity)
{
    return v == quantity;
}

// int(v) compared by its low byte.
bool byte_equals(double v, int32_t quantity)
{
    const double truncated = std::trunc(v);
    // The range must be tested before the cast, because converting a NaN, an infinity or a number
    // outside int32_t has no defined result in C++. Such a value matches nothing.
    if (!std::isfinite(truncated) || truncated > 2147483647.0 || truncated < -2147483648.0)
        return false;
    // Only the low eight bits count: 1.9 truncates to 1 and matches 1, and 257 matches 1 as well.
    return uint8_t(int32_t(truncated)) == uint8_t(quantity);
}

// The objects the checks read, each looked up at its first use.
struct CONDITION_OBJECTS {
    // A reference to the caller's cache, so whatever is looked up here stays there for later
    // checks that are given the same cache. Its category must be set before the first lookup,
    // since each lookup goes through it.
    TEXT_CONDITION_OBJECTS& found;

    PERSON* person()
    {
        // The flag is kept apart from the pointer so that a lookup that found nothing is
        // remembered too; testing the pointer alone would repeat the search for each condition.
        if (!found.person_done) {
            found.person_done = true;
            found.person = found.category->actors ? found.category->actors->find_person(1) : nullptr;
        }
        return found.person;
    }
    // The person when he is a player.
    PLAYER* player()
    {
        PERSON* p = person();
        // The cast is made only after person_type confirms the kind. Any other person yields null,
        // which fails the player conditions but leaves the general person conditions usable.
        return p && p->person_type == PERSON_TYPE_PLAYER ? static_cast<PLAYER*>(p) : nullptr;
    }
    GAME* game()
    {
        if (!found.game_done) {
            found.game_done = true;
            found.game = found.category->get_game();
        }
        return found.game;
    }
    TEAM* team()
    {
        if (!found.team_done) {
            found.team_done = true;
            found.team = found.category->get_team(1);
        }
        return found.team;
    }
    CONTRACT_OFFER* contract()
    {
        if (!found.contract_done) {
            found.contract_done = true;
            // A contract that is not a CONTRACT_OFFER becomes null here, so conditions 24, 25, 26,
            // 39 and 40 are false for it even when its own years would fit.
            found.contract = dynamic_cast<CONTRACT_OFFER*>(found.category->get_contract());
        }
        return found.contract;
    }
    // Comes from get_player() and is cached apart from person(), so the injury conditions and the
    // person conditions can look at different objects or find only one of them.
    PLAYER* injured()
    {
        if (!found.injured_done) {
            found.injured_done = true;
            found.injured = found.category->get_player();
        }
        return found.injured;
    }
    PERSON* scout()
    {
        if (!found.scout_done) {
            found.scout_done = true;
            found.scout = found.category->get_coach();
        }
        return found.scout;
    }
};

// Without a scheduled game the inning reads 0, so the late-inning and extra-inning conditions then
// hold for value 0, not for 1.
int32_t game_inning(const GAME& game)
{
    return game.scheduled_game ? game.scheduled_game->innings : 0;
}

int32_t side_runs(const GAME& game, int side)
{
    return game.scheduled_game ? game.scheduled_game->runs[side] : 0;
}

// Runs in two stages: types that any person can answer, then types that need a PLAYER. known
// becomes false only when a player was at hand and neither switch had the type; evaluate() treats
// that as a failed condition.
bool person_condition(int32_t type, double v, CONDITION_OBJECTS& objects, bool* known)
{
    *known = true;
    PERSON* person = objects.person();
    if (!person)
        return false;
    PLAYER* player = objects.player();
    switch (type) {
    case 7: return person->age >= v;
    case 8: return person->age <= v;
    case 27: return personality_level(person->personality_leader) >= v;
    case 28: return personality_level(person->personality_leader) <= v;
    case 29: return personality_level(person->personality_greed) >= v;
    case 30: return personality_level(person->personality_greed) <= v;
    case 31: return loyalty_level(person->personality_loyalty) >= v;
    case 32: return loyalty_level(person->personality_loyalty) <= v;
    case 33: return personality_level(person->personality_play_for_winner) >= v;
    case 34: return personality_level(person->personality_play_for_winner) <= v;
    // From here to 38 the pairs are reversed: 35 and 37 are upper bounds, 36 and 38 lower bounds,
    // while in 27 to 34 the odd type is the lower bound.
    case 35: return personality_level(person->personality_intelligence) <= v;
    case 36: return personality_level(person->personality_intelligence) >= v;
    case 37: return personality_level(person->personality_work_ethic) <= v;
    case 38: return personality_level(person->personality_work_ethic) >= v;
    case 74: return equals(v, person->bats);
    case 75: return equals(v, person->throws);
    case 76: {
        // A free agent or a person without a league fails for either value, so value 0 does not
        // mean "not in a top league" for him.
        if (person->free_agent || person->league_id <= 0)
            return false;
        DATABASE* database = current_database;
        const LEAGUE* league =
            database && database->world ? database->world->get_league(person->league_id) : nullptr;
        if (!league)
            return false;
        // A league without a parent reads as 1 and a league under a parent as 0.
        return byte_equals(v, league->parent_league_id == 0 ? 1 : 0);
    }
    default: break;
    }
    if (!player)
        return false;
    switch (type) {
    case 9: return player->mlb_service_years >= v;
    case 10: return player->mlb_service_years <= v;
    // Value 0 asks that he will not be a free agent; any other value asks that he will.
    case 11: return (v == 0) == !player->will_be_free_agent();
    case 12: return round_to_int(player->calc_current_season_performance() / 7) == v;
    case 13: return round_to_int(player->calc_current_season_performance() / 7) >= v;
    case 14: return round_to_int(player->calc_current_season_performance() / 7) <= v;
    case 15: return player->get_ability_tier() == v;
    case 16: return player->get_ability_tier() >= v;
    case 17: return player->get_ability_tier() <= v;
    case 18:
    case 79: {
        const int32_t band = player->internal_pitching_ratings_misc.velocity;
        // The size of the value picks the scale. Up to 20 it is compared with the band itself;
        // above that with the band's speed less one. Band 10 is 92, so it measures 91: type 18
        // holds for 90 and type 79 fails for 90 but holds for 91.
        const int32_t measure = v <= 20 ? band : band_speed(band) - 1;
        return type == 18 ? measure >= v : measure <= v;
    }
    case 20: return player->internal_running_ratings.speed >= v;
    case 21: return player->internal_running_ratings.speed <= v;
    case 22: return player->internal_batting_ratings_overall.power >= v;
    case 23: return player->internal_batting_ratings_overall.power <= v;
    case 72: return equals(v, player->position);
    case 88: return equals(v, player->internal_batting_ratings_misc.hitter_type);
    case 89: {
        const FIELDING_RATINGS& r = player->internal_fielding_ratings;
        // The position picks which arm rating counts: 2 the catcher's, any other position up to 6
        // the infield one, and 7 or higher the outfield one.
        const int32_t arm = player->position == 2 ? r.catcher_arm : player->position <= 6 ? r.infield_arm
                                                                                           : r.outfield_arm;
        return equals(v, arm_level(arm));
    }
    default: break;
    }
    *known = false;
    return false;
}

bool contract_condition(int32_t type, double v, CONDITION_OBJECTS& objects)
{
    CONTRACT_OFFER* offer = objects.contract();
    if (!offer)
        return false;
    switch (type) {
    // Value 0 matches only offer_kind 0, and every other value matches any kind but 0; the number
    // itself is not compared.
    case 24: return v == 0 ? offer->offer_kind == 0 : offer->offer_kind != 0;
    case 25: return offer->years >= v;
    // The years test comes first and short-circuits, which keeps an offer of zero years from
    // dividing by zero. Three years worth 3000000 in total pass for a value up to 1000000.
    case 26: return offer->years > 0 && offer->get_total_value() / offer->years >= v;
    case 39: return equals(v, offer->response_gap);
    case 40: return equals(v, offer->response_reason);
    default: return false;
    }
}

// Rows up to 2 give 0, rows 3 to 5 give 1, and rows from 6 up give 2.
int32_t pitch_height_class(int32_t row)
{
    return row <= 2 ? 0 : row <= 5 ? 1 : 2;
}

bool game_condition(int32_t type, double v, CONDITION_OBJECTS& objects)
{
    GAME* game = objects.game();
    if (!game)
        return false;
    const GAME& g = *game;
    // Each value read only by the conditions that need it: most texts ask
    // one thing of the count.
    auto bases = [&] { return (g.runner[0] ? 1 : 0) | (g.runner[1] ? 2 : 0) | (g.runner[2] ? 4 : 0); };
    // Any batting_side other than 1 counts as side 0, so the result is always a valid index into
    // the runs.
    auto side = [&] { return g.batting_side == 1 ? 1 : 0; };
    // Batting side minus the other side: batting with 5 runs against 2 gives 3, and a trailing
    // side gets a negative number.
    auto difference = [&] { return side_runs(g, side()) - side_runs(g, 1 - side()); };
    switch (type) {
    case 43: return equals(v, g.current_pitch.pitch_type);
    case 44: return equals(v, g.strikes - g.balls >= 2 ? 1 : 0);
    case 45: return equals(v, g.balls - g.strikes >= 2 && g.strikes < 2 ? 1 : 0);
    case 46: return equals(v, g.balls == 3 && g.strikes == 2 ? 1 : 0);
    case 47: return v == 1 ? bases() == 7 : v == 0 ? bases() != 7 : false;
    case 48: return equals(v, bases() == 1 ? 1 : 0);
    case 49: return equals(v, bases() == 3 ? 1 : 0);
    // All three runner bits together make 1 + 2 + 4 = 7. Only values 0 and 1 mean anything here;
    // any other value fails whatever the bases hold.
    case 50: return equals(v, bases() == 5 ? 1 : 0);
    // Cases 48 to 54 each compare the whole mask, so other runners are ruled out: 48 with value 1
    // needs runner[0] alone, and with value 0 it holds for every other state of the bases.
    case 51: return equals(v, bases() == 2 ? 1 : 0);
    case 52: return equals(v, bases() == 6 ? 1 : 0);
    case 53: return equals(v, bases() == 4 ? 1 : 0);
    case 54: return equals(v, bases() == 0 ? 1 : 0);
    case 55: return equals(v, g.ball_depth);
    // Every negative ball_type is folded into 2, so value 2 matches those as well as a stored 2.
    case 56: return equals(v, g.ball_type < 0 ? 2 : g.ball_type);
    case 57: {
        // Values under 10 name one position. 10 and 11 name groups, positions below 7 and
        // positions from 7 up, and anything else fails.
        if (v < 10)
            return equals(v, g.fielder_position);
        if (v == 10)
            return g.fielder_position < 7;
        if (v == 11)
            return g.fielder_position >= 7;
        return false;
    }
    case 58: return equals(v, g.ball_sector);
    case 59: return equals(v, g.infield_sector - 1);
    case 60: return equals(v, g.balls);
    case 61: return equals(v, g.strikes);
    case 62: {
        TEAM* team = objects.team();
        if (!team)
            return false;
        // A team that is not teams[1] is taken as side 0. A tie counts as not ahead, so value 0
        // holds then.
        const int own = team == g.teams[1] ? 1 : 0;
        const bool ahead = side_runs(g, own) > side_runs(g, 1 - own);
        return v == 1 ? ahead : v == 0 ? !ahead : false;
    }
    case 68: return equals(v, g.narration_flag_a ? 1 : 0);
    case 69: return equals(v, g.outs);
    case 70: return equals(v, pitch_height_class(g.current_pitch.zone_y));
    case 71: return equals(v, g.play_kind);
    // The value plays no part in this condition.
    case 73: return g.outs < 2;
    // The value is one lower than the stored code here and in 87, whereas person conditions 74 and
    // 75 compare the stored code directly.
    case 80: return g.pitcher && equals(v, g.pitcher->throws - 1);
    case 81: return equals(v, game_inning(g));
    case 82: return byte_equals(v, game_inning(g) >= 7 ? 1 : 0);
    case 83: return difference() >= v;
    case 84: return difference() <= v;
    case 85: return equals(v, side());
    case 86: return byte_equals(v, g.narration_flag_c);
    case 87: return g.batter && equals(v, g.batter->bats - 1);
    case 92: return byte_equals(v, game_inning(g) > 9 ? 1 : 0);
    // Types 107 to 112 rate the batter of the game, while 20 to 23 rate the actor's player; the
    // two need not be the same man.
    case 107: return g.batter && g.batter->internal_running_ratings.speed >= v;
    case 108: return g.batter && g.batter->internal_running_ratings.speed <= v;
    case 109: return g.batter && g.batter->internal_batting_ratings_overall.contact >= v;
    case 110: return g.batter && g.batter->internal_batting_ratings_overall.contact <= v;
    case 111: return g.batter && g.batter->internal_batting_ratings_overall.power >= v;
    case 112: return g.batter && g.batter->internal_batting_ratings_overall.power <= v;
    default: return false;
    }
}

// Days from the world's date to the last scheduled game of the league.
int32_t remaining_season_days(const LEAGUE& league)
{
    DATABASE* database = current_database;
    if (!database || !database->world)
        return 0;
    return league.get_last_scheduled_game_date().days_since(database->world->current_date);
}

bool injury_condition(int32_t type, double v, CONDITION_OBJECTS& objects)
{
    PLAYER* player = objects.injured();
    if (!player)
        return false;
    const int32_t days_left = player->injury_left;
    if (type == 63)
        return byte_equals(v, player->injury_dtd_injury);
    if (type == 64)
        return days_left >= v;
    DATABASE* database = current_database;
    const LEAGUE* league = database && database->world ? database->world->get_league(player->league_id) : nullptr;
    // A league can only come from a database that exists, so past this test the database pointer
    // may be used without another check.
    if (!league)
        return false;
    if (type == 65) {
        // The injury must outlast the season by more than 28 days: with 10 days left, 38 fails and
        // 39 passes. The value is not read for 65 or 66.
        if (league->league_state > 3 || days_left <= remaining_season_days(*league) + 28)
            return false;
        const TEAM* team = database->get_team(player->team_id);
        return team && team->standing.pos == 1;
    }
    // Only type 66 gets this far. It asks merely for an injury longer than the rest of the season,
    // but in a league state of at most 2, where 65 allows 3.
    return league->league_state <= 2 && days_left > remaining_season_days(*league);
}

bool scouted_condition(int32_t type, double v, CONDITION_OBJECTS& objects)
{
    PLAYER* player = objects.player();
    PERSON* scout = objects.scout();
    if (!player || !scout)
        return false;
    // Runs before any rating is read, and again for each condition of types 93 to 106, since
    // nothing here remembers the last pair loaded.
    load_scouted_ratings(player->id, scout->id);
    const BATTING_RATINGS& bat = player->batting_ratings_overall;
    const BATTING_RATINGS& bat_talent = player->batting_ratings_talent;
    const PITCHING_RATINGS& pitch = player->pitching_ratings_overall;
    const PITCHING_RATINGS& pitch_talent = player->pitching_ratings_talent;
    int32_t rating = 0;
    switch (type) {
    case 93: rating = pitch.stuff; break;
    case 94: rating = pitch_talent.stuff; break;
    case 95: rating = pitch.control; break;
    case 96: rating = pitch_talent.control; break;
    case 97: rating = pitch.movement; break;
    case 98: rating = pitch_talent.movement; break;
    case 99: rating = bat.contact; break;
    case 100: rating = bat_talent.contact; break;
    case 101: rating = bat.power; break;
    case 102: rating = bat_talent.power; break;
    case 103: rating = bat.eye; break;
    case 104: rating = bat_talent.eye; break;
    case 105: rating = player->running_ratings.speed; break;
    case 106: rating = player->calc_listed_position_rating(false, player->position); break;
    default: return false;
    }
    // Current, talent, speed and position ratings all pass through the same 1..7 scale, so a value
    // outside it or with a fraction cannot match.
    return equals(v, scouted_level(rating));
}

bool evaluate(const TEXT_CONDITION& condition, CONDITION_OBJECTS& objects)
{
    const int32_t type = condition.type;
    const double v = condition.value;
    switch (type) {
    // These types are always false, so a text that carries one of them can never be chosen by its
    // conditions.
    case 19: case 41: case 42: case 67: case 77: case 78: case 90: case 91: return false;
    case 24: case 25: case 26: case 39: case 40: return contract_condition(type, v, objects);
    case 63: case 64: case 65: case 66: return injury_condition(type, v, objects);
    default: break;
    }
    // Must stay ahead of the game test below, whose last clause has no upper limit and would
    // otherwise take in types above 112.
    if (type < 7 || type > 112)
        return false;
    if (type >= 93 && type <= 106)
        return scouted_condition(type, v, objects);
    if ((type >= 43 && type <= 62) || (type >= 68 && type <= 71) || type == 73 || (type >= 80 && type <= 87) ||
        type == 92 || type >= 107)
        return game_condition(type, v, objects);
    bool known = false;
    const bool result = person_condition(type, v, objects, &known);
    return known && result;
}

// One used text in the list is enough to exclude. A null list excludes nothing.
bool used_in_period(const PTRARRAY* list, bool period1)
{
    if (!list)
        return false;
    for (int32_t i = 0; i < list->count; ++i) {
        const auto* other = static_cast<const TEXT_OBJECT*>(list->data[i]);
        if (period1 ? other->used_in_period1 : other->used_in_period2)
            return true;
    }
    return false;
}

}  // namespace

bool TEXT_CATEGORY::check_conditions(TEXT_OBJECT* object)
{
    // A cache that lives for this one call: the conditions of the text share their lookups, and
    // the next call starts afresh and sees changed objects.
    TEXT_CONDITION_OBJECTS found;
    found.category = this;
    return check_conditions(object, &found);
}

// Lets a caller check several texts against one cache. That is right only while the category's
// objects stay the same, because a cached pointer, null included, is not looked up again.
bool TEXT_CATEGORY::check_conditions(TEXT_OBJECT* object, TEXT_CONDITION_OBJECTS* found)
{
    if (!object)
        return false;
    // Exclusions come first because they read only flags on other texts and need no object lookup.
    if (used_in_period(object->exclusions1, true) || used_in_period(object->exclusions2, false))
        return false;
    if (!object->conditions)
        return true;
    CONDITION_OBJECTS objects{*found};
    // Stops at the first condition that fails, so later ones do no lookups; an empty list passes.
    for (int32_t i = 0; i < object->conditions->count; ++i)
        if (!evaluate(*static_cast<const TEXT_CONDITION*>(object->conditions->data[i]), objects))
            return false;
    return true;
}
