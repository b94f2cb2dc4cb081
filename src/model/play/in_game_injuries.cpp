// Injuries in a game: any play can hurt the player it concerns. The check
// draws whether he is hurt, for how long and with which injury of the
// table, stores it in the player (the diagnosis possibly held back a few
// days), may cost him talent on a long injury, and reports it.

#include <algorithm>
#include <climits>
#include <string>

#include "model/codes.h"
#include "model/creation/development.h"
#include "model/database/database.h"
#include "model/database/injury_tables.h"
#include "model/database/status_notice.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/mail/news.h"
#include "model/page_ids.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/txt_file_cache.h"

namespace {

// Decides whether a play injures a player and carries the result through the game.
// GAME::check_injury_on_play runs a chain of gates (injury_possible, the chance from
// injury_chance, a length from draw_injury_length, a matching injury from the table), and a failed
// gate ends it with false. Once all have passed, store_injury writes the injury fields,
// hold_back_diagnosis may move them to the pending fields, record_injury reports them and
// injury_may_cost_talent follows. That order matters, because record_injury chooses its wording
// from the injury_left the two earlier steps leave behind. The causes below also index the two
// text tables, so enum and tables must keep the same order.
enum : int32_t {
    CAUSE_PITCHING = 0,
    CAUSE_RUNNING = 1,
    CAUSE_STEALING = 2,
    CAUSE_DEFENCE_NONE = 3,
    CAUSE_DEFENCE = 4,
    CAUSE_COLLISION_BASE = 5,
    CAUSE_COLLISION_PLATE = 6,
    CAUSE_THROWING = 7,
    CAUSE_HIT_BY_PITCH = 8,
    CAUSE_FIGHT = 9,
};

// Stored as the length of a career-ending injury in place of the drawn days; store_injury still
// clamps it below DIAGNOSIS_PENDING.
constexpr int32_t CAREER_ENDING_DAYS = 500;
// With this many pitchers or fewer on the fielding side's roster, a pitcher's injury value becomes
// a flat 30, whatever his fatigue or age.
constexpr int32_t MAX_PITCHERS_FOR_FLAT_CHANCE = 6;
constexpr int32_t MAX_PITCHING_VALUE = 1000000;
constexpr int32_t NOTICE_MODE = 3;

// Indexed by cause and appended to the player's link, hence the leading space. The entries for
// causes 3 and 9 are needed although injury_possible refuses both, since record_injury accepts
// every cause from 0 to 9.
const char* const INJURY_SENTENCES[] = {
    " was injured while pitching.",
    " was injured while running the bases.",
    " was injured while stealing a base.",
    " was injured on a defensive play.",
    " was injured on a defensive play.",
    " was injured in a collision at a base.",
    " was injured in a collision at home plate.",
    " was injured while throwing the ball.",
    " was injured being hit by a pitch.",
    " was injured in a fight.",
};

const char* const CAUSE_PHRASES[] = {
    "throwing a pitch",
    "running the bases",
    "stealing a base",
    "making a defensive play",
    "making a defensive play",
    "colliding with a player at a base",
    "colliding with a player at home plate",
    "throwing the ball",
    "being hit by a pitch",
    "fighting",
};

// Null for a game without a database. The code below then skips the world's settings, stores no
// injury date and never reaches the talent loss.
const WORLD* world_of(const GAME& game) { return game.database ? game.database->world : nullptr; }

// A game without a schedule entry counts as regular season, so injuries stay possible in it.
int32_t game_type(const GAME& game)
{
    return game.scheduled_game ? game.scheduled_game->game_type : static_cast<int32_t>(GAME_TYPE_REGULAR_SEASON);
}

// One band of the length draw: up to `upper` the length is base + roll(n);
// n of 0 marks the career-ending band.
struct LENGTH_BAND {
    int32_t upper;
    int32_t base;
    int32_t n;
};

// Bounds must ascend, since draw_length takes the first band that holds the draw. They end at
// 1161, one above the 1160 passed to the draw. For a pitcher, a draw of 700 passes 599 and stops
// at 749, giving 7 + 1..8 = 8..15 days; a draw of 900 gives 45 + 1..95 = 46..140 days. No band
// here yields 31 to 45 days.
const LENGTH_BAND PITCHING_BANDS[] = {{599, 0, 7}, {749, 7, 8}, {849, 15, 15}, {1049, 45, 95}, {1161, 120, 300}};
const LENGTH_BAND THROWING_BANDS[] = {{649, 0, 7},    {799, 7, 8},     {949, 15, 15},
                                      {1129, 31, 14}, {1149, 45, 95}, {1161, 120, 300}};
const LENGTH_BAND RUNNING_BANDS[] = {{649, 0, 7},    {799, 7, 8},     {949, 15, 15},
                                     {1099, 31, 14}, {1129, 45, 95}, {1161, 120, 180}};
// The only table with a career-ending band: draws from 1155 up fall in the entry whose n is 0.
const LENGTH_BAND COLLISION_BANDS[] = {{299, 0, 15},    {449, 7, 8},      {899, 15, 15}, {1029, 31, 14},
                                       {1129, 45, 95},  {1154, 120, 180}, {1161, 0, 0}};
const LENGTH_BAND HIT_BANDS[] = {{699, 0, 7},    {849, 7, 8},     {999, 15, 15},
                                 {1149, 31, 14}, {1155, 45, 95}, {1161, 120, 60}};

// Sets career but never clears it, so the caller must start it at false. The array is taken by
// reference so that the loop knows its size.
template <size_t N>
int32_t draw_length(const LENGTH_BAND (&bands)[N], bool* career)
{
    const int32_t l = rand_1_to_n_uncapped(1160);
    for (const LENGTH_BAND& band : bands) {
        if (l > band.upper)
            continue;
        if (band.n == 0) {
            *career = true;
            // A placeholder length: pick_random_injury receives it together with the career flag,
            // and store_injury then replaces it with CAREER_ENDING_DAYS.
            return 1;
        }
        return band.base + rand_1_to_n(band.n);
    }
    return 1;
}

// An age band: players up to max_age (the last band takes everyone older)
// add the bonus to their injury value.
struct AGE_BAND {
    int32_t max_age;
    int32_t bonus;
};

// Closes each age table, so that the loop in bonus_for_age finds a band for every age.
constexpr int32_t ANY_AGE = INT32_MAX;
constexpr AGE_BAND PITCHING_AGE_BANDS[] = {{18, 150}, {20, 100}, {25, 50}, {30, 0}, {32, 50},
                                          {34, 75},  {36, 100}, {38, 125}, {ANY_AGE, 175}};
constexpr AGE_BAND THROWING_AGE_BANDS[] = {{18, 150}, {20, 100}, {22, 75}, {25, 50},      {30, 0},
                                          {32, 50},  {36, 75},  {38, 125}, {ANY_AGE, 150}};
constexpr AGE_BAND RUNNING_AGE_BANDS[] = {{30, 0}, {32, 20}, {36, 50}, {38, 75}, {ANY_AGE, 200}};
constexpr AGE_BAND OTHER_AGE_BANDS[] = {{30, 0}, {32, 50}, {36, 100}, {38, 150}, {ANY_AGE, 300}};

// The first band whose max_age is not below the age wins, so the tables must ascend. A pitcher of
// 33 passes the 32 band and gets 75 from the 34 band; one of 27 gets 0.
template <size_t N>
int32_t bonus_for_age(const AGE_BAND (&bands)[N], int32_t age)
{
    for (const AGE_BAND& band : bands)
        if (age <= band.max_age)
            return band.bonus;
    return bands[N - 1].bonus;
}

int32_t age_bonus(int32_t cause, int32_t age)
{
    switch (cause) {
    case CAUSE_PITCHING:
        return bonus_for_age(PITCHING_AGE_BANDS, age);
    case CAUSE_THROWING:
        return bonus_for_age(THROWING_AGE_BANDS, age);
    case CAUSE_RUNNING:
    case CAUSE_STEALING:
        return bonus_for_age(RUNNING_AGE_BANDS, age);
    default:
        return bonus_for_age(OTHER_AGE_BANDS, age);
    }
}

// Applied last to each chance. A prone_overall of 1 or less gives a flat 10 regardless of v, 2 to
// 10 gives a quarter of v, and anything higher leaves v alone. The quarter is an integer division,
// so a v of 3 or less becomes 0 and check_injury_on_play then stops without a draw.
int32_t prone_limit(int32_t v, const PLAYER& player)
{
    if (player.prone_overall <= 1)
        return 10;
    if (player.prone_overall <= 10)
        return v / 4;
    return v;
}

// Spring training raises the value by a tenth: 130 becomes 143.
int32_t spring_value(int32_t v, bool spring) { return spring ? round_to_int(v * 1.1) : v; }

// Null for a player without a club or a game without a database; the reporting code has to allow
// for that.
TEAM* club_of(const GAME& game, const PLAYER& player)
{
    return game.database && player.team_id > 0 ? game.database->get_team(player.team_id) : nullptr;
}

// True either when the club is marked as run by this human or when the manager's own team_id names
// it. A true result also proves that manager is not null, which record_injury relies on.
bool club_is_managers(const TEAM* team, const HUMAN_MANAGER* manager)
{
    return team && manager && ((team->human_team && team->human_id == manager->id) || manager->team_id == team->team_id);
}

const char* position_abbreviation(const PLAYER& player)
{
    // A pitcher shows his role where he has one.
    if (player.position == 1 && player.role >= 11 && player.role <= 13)
        return position_text(player.role);
    return position_text(player.position);
}

std::string full_name(const PLAYER& player) { return player.get_full_name(false).c_str(); }

// Without a club the parentheses stay, but empty.
std::string club_label(const PLAYER& player, const TEAM* team)
{
    return full_name(player) + " (" + (team ? team->get_team_name(true) : "") + ")";
}

// "%n" becomes the name, in one pass: a name holding "%n" stays as it is.
std::string fill_name(const char* text, const std::string& name)
{
    std::string out;
    // A '%' at the very end is copied as it is: p[1] is then the terminating zero, so the test
    // reads nothing past the text.
    for (const char* p = text; *p; ++p) {
        if (p[0] == '%' && p[1] == 'n') {
            out += name;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// The club is selected before the notice is set. Without a club the selection stays as it was and
// the notice is still raised.
void raise_notice(const TEAM* team, const std::string& text)
{
    if (team)
        select_interface_team(team->team_id);
    set_status_notice(NOTICE_MODE, text.c_str(), MANAGER_HOME_PAGE_ID, 0);
}

}  // namespace

namespace {

// No injury for a player without a history, with injuries switched off, in
// an exhibition or all-star game, or for a cause that hurts nobody.
bool injury_possible(const GAME& game, const PLAYER* player, int32_t cause, const WORLD* world)
{
    // Without a world the injuries setting cannot be read, and injuries count as enabled.
    if (!player || player->no_history || (world && !world->settings.injuries_enabled))
        return false;
    const int32_t type = game_type(game);
    if (type == GAME_TYPE_EXHIBITION || type == GAME_TYPE_ALL_STAR)
        return false;
    return !(cause < 0 || cause > CAUSE_HIT_BY_PITCH || cause == CAUSE_DEFENCE_NONE);
}

// The chance value of the cause, the base it is drawn against, the kind of
// injury it gives, and whether it is drawn at all (a forced pitching
// injury is not).
struct INJURY_CHANCE {
    int32_t v = 0;
    int32_t base = 0;
    int32_t kind = 0;
    bool test = true;
};

// Each cause builds v in a fixed order: proneness, the spring rise, multipliers, then the age
// bonus where there is one. Because the bonus comes after the factor of 3 for an already injured
// player, it is not tripled: 130 with a bonus of 75 becomes 390 + 75 = 465, not 615.
INJURY_CHANCE injury_chance(const GAME& game, const PLAYER* player, int32_t cause, bool spring)
{
    const LEAGUE* league = game.league;
    const int32_t injured = player->injury_is_injured ? 3 : 1;
    const PLAYER_GAME_BLOCK& block = player->game_block;
    const int32_t age = player->age;
    int32_t v = 0;
    int32_t base = 0;
    int32_t kind = 0;
    bool test = true;
    switch (cause) {
    case CAUSE_PITCHING: {
        // A starter's example: proneness summing to 150 gives 30 + 100 = 130, halved to 65 for the
        // start. With strategy_stamina 0 the margin is 15; 21 pitches beyond his stamina give a
        // factor of (21 - 15) / 6 + 1 = 2, so 130 again. At 33 years he adds 75 and ends at 205
        // against 105000.
        v = std::min(200, (player->prone_overall + player->prone_back + player->prone_arm) / 5 + 100);
        v = spring_value(v, spring);
        if (block.game_pitching_line && block.game_pitching_line->gs > 0)
            v /= 2;
        // Pitches allowed beyond the pitcher's stamina before his risk climbs: 15 without a
        // league, and 5 more for each point of strategy_stamina.
        const int32_t margin = ((league ? league->strategy_stamina : 0) + 3) * 5;
        const int32_t beyond = block.game_pitch_count - block.game_stamina;
        // Held far below overflow: anything this large ends at the cap.
        if (beyond > margin)
            v = std::min(round_to_int(v * ((beyond - margin) / 6.0 + 1.0)), MAX_PITCHING_VALUE);
        v *= injured;
        v += age_bonus(cause, age);
        // Replaces everything worked out so far; only prone_limit still changes the 30. The mask
        // keeps the side index at 0 or 1.
        if (game.roster_pitchers[game.fielding_side & 1] <= MAX_PITCHERS_FOR_FLAT_CHANCE)
            v = 30;
        v = prone_limit(v, *player);
        v = std::min(v, 10000);
        base = 105000;
        kind = INJURY_WHILE_THROWING;
        // A forced injury skips the random test, but still needs a value of at least 1 and a
        // matching injury in the table.
        test = !game.force_injury;
        break;
    }
    case CAUSE_THROWING:
        v = std::min(200, (player->prone_overall + player->prone_back + player->prone_arm) / 5 + 100);
        v = spring_value(v, spring);
        v *= injured;
        v += age_bonus(cause, age);
        // Positions below 7 are the pitcher, catcher and infielders in the scorer's numbering;
        // their throws carry a tenth of an outfielder's value.
        if (block.game_position < 7)
            v /= 10;
        v = prone_limit(v, *player);
        base = 15000;
        kind = INJURY_WHILE_THROWING;
        break;
    case CAUSE_RUNNING:
    case CAUSE_STEALING:
        v = std::min(200, (player->prone_overall + 2 * player->prone_leg) / 8 + 100);
        v = spring_value(v, spring);
        v *= injured;
        if (block.game_tired)
            v *= 3;
        v += age_bonus(cause, age);
        v = std::min(v, 10000);
        // Speed lowers the risk of a steal: a value of 210 becomes 105 at speed 5 and 42 at speed
        // 20. Division follows the cap, so a fast runner gains even from a capped value.
        if (cause == CAUSE_STEALING)
            v = round_to_int(v / (player->running_ratings.speed / 5.0 + 1.0));
        v = prone_limit(v, *player);
        base = 10000;
        kind = INJURY_WHILE_RUNNING;
        break;
    case CAUSE_HIT_BY_PITCH:
        // The spring figure is 120 with the same tenth added that spring_value gives. Age plays no
        // part in this cause.
        v = spring ? 132 : 120;
        v *= injured;
        if (block.game_tired)
            v *= 2;
        v = std::min(v, 1000);
        v = prone_limit(v, *player);
        base = 4000;
        kind = INJURY_HIT_OR_FIGHT;
        break;
    default:  // defensive plays and collisions
        v = std::min(200, (player->prone_overall + player->prone_leg + 2 * player->prone_back) / 8 + 100);
        v = spring_value(v, spring);
        v *= injured;
        if (block.game_tired)
            v *= 3;
        v += age_bonus(cause, age);
        v = std::min(v, 10000);
        // A collision at the plate drops proneness, fatigue and age for a flat 1000 against 12000;
        // prone_limit can still lower it.
        if (cause == CAUSE_COLLISION_PLATE)
            v = 1000;
        v = prone_limit(v, *player);
        base = 12000;
        kind = INJURY_IN_COLLISION;
        break;
    }
    return INJURY_CHANCE{v, base, kind, test};
}

// The length in days of an injury of the cause; career set for one that
// ends a career.
int32_t draw_injury_length(int32_t cause, bool* career)
{
    // Must group the causes as injury_chance does, so that length and kind of injury belong
    // together; defensive plays share the collision table.
    switch (cause) {
    case CAUSE_PITCHING:
        return draw_length(PITCHING_BANDS, career);
    case CAUSE_THROWING:
        return draw_length(THROWING_BANDS, career);
    case CAUSE_RUNNING:
    case CAUSE_STEALING:
        return draw_length(RUNNING_BANDS, career);
    case CAUSE_HIT_BY_PITCH:
        return draw_length(HIT_BANDS, career);
    default:
        return draw_length(COLLISION_BANDS, career);
    }
}

// The injury goes into the player: a shorter new one adds to the days
// still left, a career-ending one takes the longest length, a short one
// may leave him day to day. Lengths stay below the pending mark. The
// days stored are returned.
int32_t store_injury(PLAYER* player, const INJURY* injury, int32_t days, bool career, const WORLD* world)
{
    player->injury_is_injured = 1;
    if (world)
        player->injury_date = world->current_date;
    player->injury_id = injury->id;
    player->game_block.injury_marker = 1;
    player->injury_dtd_injury = 0;
    // With 10 days left, a new injury of 4 days makes 14, while one of 12 days replaces the rest
    // and stays 12. The sum, not the new length alone, decides the day-to-day test below.
    if (days < player->injury_left)
        days += player->injury_left;

    if (career) {
        player->injury_career_ending = 1;
        player->injury_dtd_injury = 0;
        player->dtd_injury_effect = 0;
        days = CAREER_ENDING_DAYS;
    } else if (injury->day_to_day_percent > 0 && days < 15 && (days <= 7 || !rand_coin_flip())) {
        // Needs an injury that allows playing and fewer than 15 days: up to 7 days always
        // qualifies, 8 to 14 depends on a coin flip, which is drawn in that range alone. A
        // stronger effect already present is kept; otherwise the injury's percentage plus 1 to 5
        // is stored.
        player->injury_dtd_injury = 1;
        if (player->dtd_injury_effect < injury->day_to_day_percent)
            player->dtd_injury_effect = static_cast<int16_t>(std::min(injury->day_to_day_percent + rand_1_to_n(5),
                                                                      static_cast<int32_t>(INT16_MAX)));
    }

    // A real length equal to DIAGNOSIS_PENDING would be read everywhere as an unknown diagnosis,
    // so the largest length is one less.
    days = std::clamp(days, 0, DIAGNOSIS_PENDING - 1);
    player->injury_left = static_cast<int16_t>(days);
    player->injury_length = static_cast<int16_t>(days);
    player->injury_days_served = 0;
    return days;
}

// The world's delayed diagnosis may hold the injury back: the longer it
// is, the likelier.
void hold_back_diagnosis(PLAYER* player, const INJURY* injury, int32_t days)
{
    const int32_t category = injury->body_part;
    // The tests add up, and each later draw is made only while hold is still false. For 70 days
    // and a body part from 1 to 3, the chance of escaping is about 4/5 * 2/3 * 2/3 * 1/2, or 18
    // percent; beyond 90 days the diagnosis is always held.
    bool hold = rand_1_to_n_uncapped(5) == 1 && category >= 1 && category <= 3;
    hold = hold || (days > 14 && rand_1_to_n_uncapped(3) == 1);
    hold = hold || (days > 30 && rand_1_to_n_uncapped(3) == 1);
    hold = hold || (days > 60 && rand_1_to_n_uncapped(2) == 1);
    hold = hold || days > 90;
    if (!hold)
        return;
    // The diagnosis is copied to the pending fields before the visible ones are cleared; the other
    // order would lose it. injury_is_injured stays 1, so he still counts as hurt.
    player->injury_pending_id = player->injury_id;
    player->injury_pending_days = static_cast<int16_t>(days);
    player->injury_pending_career_ending = player->injury_career_ending;
    player->injury_pending_dtd = player->injury_dtd_injury;
    player->injury_pending_dtd_effect = player->dtd_injury_effect;
    player->injury_left = DIAGNOSIS_PENDING;
    player->injury_dtd_injury = 0;
    player->dtd_injury_effect = 0;
    player->injury_id = 0;
    player->injury_career_ending = 0;
}

// A long injury may cost talent, less often where injuries are frequent.
void injury_may_cost_talent(const GAME& game, PLAYER* player, int32_t cause, int32_t days, int32_t age,
                            const WORLD* world)
{
    // Outside pitching the weight jumps little at 30 days: 29 days give 87 + 580 - 400 = 267, 30
    // days give 290. Short injuries can go negative and are lifted to 10 by the clamp below.
    int32_t w;
    if (cause == CAUSE_PITCHING)
        w = (2 * days + 150) * (age >= 30 ? 2 : 1);
    else
        w = days >= 30 ? 3 * days + 200 : 3 * days + 20 * days - 400;
    // Keeps the division below from meeting zero. A pitcher of 31 out for 60 days has weight (120
    // + 150) * 2 = 540, which at frequency 1.0 means 540 chances in 1200, and at 2.0 only 270.
    const double frequency = game.injury_frequency > 0.0 ? game.injury_frequency : 0.01;
    int32_t c = std::clamp(round_to_int(w / frequency), 10, 700);
    // From 30 on, half of the non-pitching injuries have their chance cut to 50 in 1200. The coin
    // is flipped before the 28-day test, so shorter injuries can use up a draw as well.
    if (age >= 30 && c > 50 && cause != CAUSE_PITCHING && rand_coin_flip())
        c = 50;
    // False without a world, which keeps the condition below from reading settings through a null
    // pointer.
    const bool development = world && !world->settings.development_disabled;
    if (days >= 28 && rand_1_to_n(1200) <= c && development
        && rand_1_to_n(100) < world->settings.talent_change_randomness) {
        // apply_injury_rating_effects takes no player, so the context has to name him first.
        set_development_context(player);
        // Only above 60 days, and likelier with length: 200 days come to about one in four.
        const bool severe = days > 60 && rand_1_to_n(800) < days;
        apply_injury_rating_effects(severe, 1);
    }
}

}  // namespace

// Returns true only when an injury was stored. The order of the random draws is part of the
// behaviour: moving a test ahead of a draw changes every later result from the same seed.
bool GAME::check_injury_on_play(PLAYER* player, int32_t cause)
{
    const WORLD* world = world_of(*this);
    if (!injury_possible(*this, player, cause, world))
        return false;

    // The chance, the length and the injury.
    const bool spring = game_type(*this) == GAME_TYPE_SPRING_TRAINING;
    const INJURY_CHANCE chance = injury_chance(*this, player, cause, spring);
    // Integer division in prone_limit can bring the value down to 0; this also stops a forced
    // injury, whose flag then stays set.
    if (chance.v < 1)
        return false;
    if (chance.test && !rand_check_scaled(chance.v, chance.base, round_to_int(injury_frequency * 100.0)))
        return false;
    // The force is used up here, even if no injury is found or a later test turns it down.
    if (cause == CAUSE_PITCHING)
        force_injury = 0;
    bool career = false;
    int32_t days = draw_injury_length(cause, &career);
    const INJURY* injury = pick_random_injury(chance.kind, days, career);
    if (!injury)
        return false;
    // Halves the part beyond 60 days: 100 becomes 80, 420 becomes 240. The injury has already been
    // picked by the full length.
    if (cause == CAUSE_THROWING && days > 60)
        days = (days - 60) / 2 + 60;

    // A diagnosis still pending, and a replayed real league's careers, are
    // left as they are.
    if (player->injury_left == DIAGNOSIS_PENDING)
        return false;
    if (career && league && league->historical_league && league->use_historical_transactions)
        return false;

    // From here on nothing turns the injury down; until now this method has changed no field but
    // force_injury.
    const int32_t age = player->age;
    // The returned days include the days added, the career length and the clamp. They are passed
    // on because injury_left may hold only the pending mark after the next step, which would
    // distort the talent loss.
    days = store_injury(player, injury, days, career, world);
    if (world && world->settings.delayed_injury_diagnosis == 1)
        hold_back_diagnosis(player, injury, days);
    record_injury(cause, player);
    injury_may_cost_talent(*this, player, cause, days, age, world);

    if (player->game_block.game_position == POSITION_DH)
        dh_injured = 1;
    if (!auto_play) {
        add_text(fill_name("It looks like %n was injured on the play...", full_name(*player)).c_str());
        add_text("and they have to take him out of the ballgame...");
    }
    injury_on_play = 1;
    return true;
}

// Reads the injury back from the player's fields, so it must run after they are stored. Causes
// outside 0 to 9 are refused because both text tables are indexed directly.
void GAME::record_injury(int32_t cause, PLAYER* player)
{
    if (!player || cause < 0 || cause > CAUSE_FIGHT)
        return;
    const WORLD* world = world_of(*this);
    TEAM* team = club_of(*this, *player);
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    const bool managers_club = club_is_managers(team, manager);
    // Notices are raised only for games that run without being shown step by step.
    const bool background = auto_play && !screen_step;

    // The game's notes.
    std::string line = std::string(position_abbreviation(*player)) + " " + player->get_html_link()
                       + INJURY_SENTENCES[cause];
    // The notes take the line before any diagnosis is added; line then grows into the club's
    // injury line.
    game_notes.append(line.c_str());
    injury_cause_text.set(CAUSE_PHRASES[cause]);

    // The diagnosis is still to come.
    if (player->injury_left == DIAGNOSIS_PENDING) {
        line += " The diagnosis is not yet known.";
        if (team)
            team->add_injury_line(line.c_str());
        // managers_club implies a manager, so the pointer can be read. Since the length is not
        // known yet, only a manager whose threshold is under 3 days is told; farm clubs raise no
        // notice at this stage.
        if (managers_club && background && !manager->on_vacation && manager->notify_injuries
            && manager->injury_threshold < 3)
            raise_notice(team, club_label(*player, team)
                                   + " suffered an injury, but the diagnosis is not yet complete. Expect results "
                                     "within the next few days.");
    } else {
        // The diagnosis: the club's injury line and the player's history.
        const std::string name = player->get_injury_name();
        const std::string duration = duration_text(player->injury_left);
        line += " The Diagnosis: " + name;
        std::string history = "Injured (" + name + "), ";
        // Day-to-day is asked first; store_injury clears that flag for a career-ending injury, so
        // the two wordings do not compete.
        if (player->injury_dtd_injury) {
            line += ". This is a day-to-day injury expected to last " + duration + ".";
            history += "day-to-day for " + duration + ".";
        } else if (player->injury_career_ending) {
            line += ". This is a CAREER ENDING injury!";
            history += "career-ending injury!";
        } else {
            line += ". He's expected to miss about " + duration + ".";
            history += "out for " + duration + ".";
        }
        if (!player->no_history) {
            player->is_changed = 1;
            if (gs_txt_file_cache)
                gs_txt_file_cache->add_line_to_txt_file(("[I]" + history).c_str(), TXT_PLAYER_HISTORY, player->id,
                                                        world ? &world->current_date : nullptr);
        }
        if (team)
            team->add_injury_line(line.c_str());

        // The human manager's notice, for his club or a farm club of his.
        const TEAM* parent = team ? team->get_parent_team(database) : nullptr;
        // Both alternatives require a manager, which lets the next test read him. For a farm club
        // the general injury setting is demanded here already, so it governs day-to-day notices
        // there too; for his own club it is checked only for longer injuries.
        const bool eligible =
            background
            && (managers_club
                || (club_is_managers(parent, manager) && manager->notify_injuries
                    && manager->notify_minor_league_injuries));
        if (eligible && !manager->on_vacation) {
            if (player->injury_dtd_injury) {
                // Day-to-day injuries are measured by their effect, not their length: an effect of
                // 30 passes a threshold of 25 even for two days.
                if (manager->notify_dtd_injuries && player->dtd_injury_effect >= manager->dtd_threshold) {
                    std::string text = club_label(*player, team) + " suffered a day-to-day injury with an effect of ";
                    text += std::to_string(player->dtd_injury_effect) + "%. Recovery is expected to take "
                            + duration_text(player->injury_left) + ".";
                    raise_notice(team, text);
                }
            } else if (manager->notify_injuries
                       && (player->injury_left >= manager->injury_threshold || player->injury_career_ending)) {
                // A career-ending injury is reported whatever the threshold in days.
                std::string text = club_label(*player, team) + " suffered an injury.";
                if (player->injury_career_ending)
                    text += " It's a career-ending injury!";
                else
                    text += std::string(" He is out for at least ") + duration_text(player->injury_left) + ".";
                raise_notice(team, text);
            }
        }

        // A long injury of a good player makes the news.
        const int32_t tier = player->get_ability_tier();
        const int32_t left = player->injury_left;
        // Any player out 120 days makes the news; tier 6 needs 21 days and tier 7 only 7. A
        // pending diagnosis never gets here, so it sends no news.
        if (player->injury_career_ending || left >= 120 || (tier >= 6 && left >= 21) || (tier == 7 && left >= 7)) {
            TEAM* opponent = teams[1] != team ? teams[1] : teams[0];
            send_injury_news(this, player, team, opponent, false, "");
        }
    }

    // The ticker.
    const int side = team && team == teams[0] ? 0 : 1;
    add_ticker_event(side, (full_name(*player) + " leaves game with an injury.").c_str());
}
