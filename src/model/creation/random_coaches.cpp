// New coaches for every job and the successors of old owners.

#include "model/creation/random_coaches.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "model/creation/personal_rolls.h"
#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/names_database.h"
#include "model/player/person_face.h"
#include "model/player/person_pictures.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/clamp16.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t PLAYER_TYPE_COACH = 5;

// Both ends are included: for 3 and 7 the draw is 1 to 5, and adding 3 - 1 gives 3 to 7. The low
// end must not exceed the high one, or the count handed on is no longer positive.
int32_t draw_between(int32_t low, int32_t high)
{
    return low + rand_1_to_n(high - low + 1) - 1;
}

// Without a world the year is 0, and birth years counted back from it turn negative; set_birth
// then gives age 0.
int32_t current_year(const WORLD* world)
{
    return world ? world->current_date.year : 0;
}

// A birth date in that year on a drawn month and day, and the age it gives
// on the world's date.
void set_birth(COACH& coach, const WORLD* world, int32_t year)
{
    // The month comes first because the range of the day depends on it and on the year, so 29
    // February can come up only in a leap year.
    const int month = rand_1_to_n(12);
    const int day = rand_1_to_n(get_days_in_month(year, month));
    coach.date_of_birth.set_date_time(month, year, day, 0, 0, 0);
    coach.age = world ? clamp16(coach.date_of_birth.years_between(world->current_date)) : 0;
}

void set_coaching_experience(COACH& coach)
{
    // Needs the age, so set_birth has to run first. At 45 with a draw of 4 this gives 45 - 4 - 30
    // = 11; younger coaches would fall below zero and are held at 0, and 255 is the most the byte
    // can store.
    coach.experience = static_cast<uint8_t>(std::clamp(coach.age - rand_1_to_n(10) - 30, 0, 255));
}

// Feet and inches from the coach body table, weight in pounds rounded to
// five, height in centimetres.
void roll_coach_body(COACH& coach)
{
    // Bounds are exclusive and rise over a draw of 1 to 1000, so the first row covers 1 to 79 and
    // the fourth 200 to 449, a quarter of all draws. The last bound is 1001 so that a draw of 1000
    // still finds a row.
    static const struct { int32_t bound, feet, inches; } table[] = {
        {80, 5, 10}, {130, 5, 11}, {200, 6, 0}, {450, 6, 1}, {650, 6, 2},
        {750, 6, 3}, {900, 6, 4}, {980, 6, 5}, {1001, 6, 6},
    };
    const int32_t d = rand_1_to_n(1000);
    int32_t feet = 6, inches = 6;
    for (const auto& row : table) {
        if (d < row.bound) {
            feet = row.feet;
            inches = row.inches;
            break;
        }
    }
    // Each of the two steps can take off an inch, but never from an even six feet, because feet
    // are not borrowed from: 5'10" can end at 5'8", while 6'1" stops at 6'0".
    if (percent_chance(50) && inches > 0)
        --inches;
    if (rand_1_to_n(10) == 1 && inches > 0)
        --inches;
    // At 5'11" the weight is 185 to 214 before rounding, at 6'2" 189 to 228. A remainder of 3 or 4
    // goes up and a smaller one down: 188 becomes 190, 187 becomes 185.
    int32_t weight = feet == 5 ? 140 + 4 * inches + rand_1_to_n(30) : 180 + 4 * inches + rand_1_to_n(40);
    const int32_t remainder = weight % 5;
    weight += remainder >= 3 ? 5 - remainder : -remainder;
    coach.weight = clamp16(weight);
    // The draw shifts the height by -1 to +3 cm, so 6'1", which is 185.42 cm, is stored as 184 to
    // 188.
    coach.height = clamp16(static_cast<int32_t>(
        std::lround(feet * 12 * 2.54 + inches * 2.54 + rand_1_to_n(5) - 2)));
}

void roll_owner_personality(COACH& coach)
{
    // Half of the draws are confined to 3 to 7, which favours the middle: a 5 comes up 15 percent
    // of the time, a 1 only 5 percent.
    coach.owner_value_1 = clamp16(percent_chance(50) ? draw_between(3, 7) : draw_between(1, 10));
    coach.owner_value_2 = clamp16(percent_chance(50) ? draw_between(3, 7) : draw_between(1, 10));
}

// Null for a missing world or an id of 0 or less, so callers must be ready to go on without a
// league.
LEAGUE* league_of(WORLD* world, int32_t league_id)
{
    return world && league_id > 0 ? world->get_league(league_id) : nullptr;
}

void make_fictional_person(DATABASE* database, COACH& coach, int32_t job, int32_t league_id)
{
    WORLD* world = database->world;
    LEAGUE* league = league_of(world, league_id);
    // Names and birthplaces are drawn for the parent league when there is one. This goes up one
    // step only, and a parent that cannot be found leaves the league itself in use.
    if (league && league->parent_league_id > 0)
        if (LEAGUE* parent = league_of(world, league->parent_league_id))
            league = parent;
    assign_birthplace_and_name(database, &coach, league, PLAYER_TYPE_COACH);
    const int32_t cur = current_year(world);
    // Owners are born 46 to 65 years back, others 31 to 75. Only the owner's date lasts, since
    // create_random_coach draws birth and experience again for every other made-up coach.
    set_birth(coach, world, job == COACH_ROLE_OWNER ? cur - rand_1_to_n(20) - 45 : cur - rand_1_to_n(45) - 30);
    roll_coach_body(coach);
    set_coaching_experience(coach);
    roll_personality(coach, 0);
}

// The id the coach will take: the first deleted slot of the coach list,
// else the next one.
int32_t next_coach_id(const DATABASE* database)
{
    // Ids are one more than the slot index, so a free slot 0 gives id 1. Nothing is reserved here:
    // asking twice without a change to the list gives the same id.
    const PTRARRAY& coaches = database->coaches;
    for (int32_t i = 0; i < coaches.count; ++i) {
        const auto* coach = static_cast<const COACH*>(coaches.get(i));
        if (coach == nullptr || coach->deleted)
            return i + 1;
    }
    return coaches.count + 1;
}

// The former player's identity becomes the coach's; false when he has
// turned coach before.
bool copy_former_player(DATABASE* database, COACH& coach, PLAYER& player, int32_t job, int32_t league_id)
{
    // Tested before anything is written, so on false the coach is still blank and the caller can
    // make up a person in it.
    if (player.turned_coach)
        return false;
    player.turned_coach = 1;
    coach.former_player_id = player.id;
    coach.first_name = player.first_name;
    coach.last_name = player.last_name;
    coach.nick_name = player.nick_name;
    coach.first_name_id = player.first_name_id;
    coach.last_name_id = player.last_name_id;
    coach.nick_name_id = player.nick_name_id;
    // Pointers to the shared PERSON bytes let one loop copy them all. A personality byte left out
    // of this list would not pass from player to coach.
    uint8_t PERSON::* const personality[] = {
        &PERSON::personality_greed,        &PERSON::personality_loyalty,   &PERSON::personality_trait_a,
        &PERSON::personality_play_for_winner, &PERSON::personality_trait_b, &PERSON::personality_work_ethic,
        &PERSON::personality_trait_c,      &PERSON::personality_intelligence, &PERSON::personality_trait_d,
        &PERSON::personality_leader,       &PERSON::personality_trait_e,   &PERSON::personality_trait_f,
        &PERSON::personality_trait_g,      &PERSON::personality_trait_h,
    };
    for (uint8_t PERSON::* byte : personality)
        coach.*byte = player.*byte;
    coach.height = player.height;
    coach.weight = player.weight;
    coach.nation_id = player.nation_id;
    coach.second_nation_id = player.second_nation_id;
    coach.city_of_birth_id = player.city_of_birth_id;
    coach.date_of_birth = player.date_of_birth;
    coach.ethnicity = player.ethnicity;
    coach.language_ids0 = player.language_ids0;
    coach.language_ids1 = player.language_ids1;
    WORLD* world = database->world;
    // Counted afresh from the birth date, as the player's stored age serves only when there is no
    // world to give a date.
    coach.age = world ? clamp16(player.date_of_birth.years_between(world->current_date)) : player.age;
    // Stays 0, because create_random_coach rolls experience for made-up coaches only.
    coach.experience = 0;
    // Has to be set before the face is tied to the coach and before the storyline event receives
    // him.
    coach.id = next_coach_id(database);
    // A portrait that cannot be copied is drawn again for the coach.
    copy_person_picture(&player, &coach);
    if (coach.face)
        coach.face->person_id = coach.id;

    // The event follows the job that was asked for. Other jobs raise none, and neither does job 0,
    // whose position is drawn only later.
    LEAGUE* league = league_of(world, league_id);
    if (job == COACH_ROLE_HITTING_COACH)
        trigger_storyline_event(TRIGGER_RETIRED_PLAYER_BECOMES_COACH, database, league, &coach, DATA_OBJECT_HITTING_COACH,
                                &player, DATA_OBJECT_PLAYER);
    else if (job == COACH_ROLE_PITCHING_COACH)
        trigger_storyline_event(TRIGGER_RETIRED_PLAYER_BECOMES_COACH, database, league, &coach, DATA_OBJECT_PITCHING_COACH,
                                &player, DATA_OBJECT_PLAYER);
    else if (job == COACH_ROLE_MANAGER)
        trigger_storyline_event(TRIGGER_RETIRED_PLAYER_BECOMES_MANAGER, database, league, &coach, DATA_OBJECT_MANAGER,
                                &player, DATA_OBJECT_PLAYER);
    return true;
}

// A retired player from the world's candidates, taken off the list; a
// pitching coach is looked for among pitchers and a hitting coach among
// the others, at most 100 picks.
PLAYER* take_candidate(WORLD* world, int32_t job)
{
    // The list must not be empty, which create_random_coach checks before calling.
    PTRARRAY& candidates = world->coach_candidates;
    int32_t pick = rand_1_to_n(candidates.count) - 1;
    // One pick before the loop and up to 99 redraws inside it. The last redraw is not tested, so a
    // list without a fitting player still yields somebody instead of looping forever.
    for (int32_t tries = 1; tries < 100; ++tries) {
        const auto* player = static_cast<const PLAYER*>(candidates.get(pick));
        const bool pitcher = player && player->position == 1;
        if (!((job == COACH_ROLE_PITCHING_COACH && !pitcher) || (job == COACH_ROLE_HITTING_COACH && pitcher)))
            break;
        pick = rand_1_to_n(candidates.count) - 1;
    }
    auto* player = static_cast<PLAYER*>(candidates.get(pick));
    // The entry goes even if copy_former_player then turns the player down, so he is not drawn
    // again.
    candidates.remove_at(pick);
    return player;
}

// Reads the position, which must be set already. Scouts get 101 to 200 and others 1 to 40, while a
// trainer's major and minor values are left as they were.
void roll_scouting(COACH& coach)
{
    if (coach.position == COACH_ROLE_SCOUT) {
        coach.scout_major = clamp16(100 + rand_1_to_n(100));
        coach.scout_minor = clamp16(100 + rand_1_to_n(100));
    } else if (coach.position != COACH_ROLE_TRAINER) {
        coach.scout_major = clamp16(draw_between(1, 40));
        coach.scout_minor = clamp16(draw_between(1, 40));
    }
    // International follows the major value and amateur the minor one, each shifted by -19 to +20.
    // A major value of 195 could reach 215 and is cut to 200; one of 5 could reach -14 and is
    // raised to 0.
    coach.scout_international = clamp16(std::clamp(coach.scout_major + rand_1_to_n(40) - 20, 0, 200));
    coach.scout_amateur = clamp16(std::clamp(coach.scout_minor + rand_1_to_n(40) - 20, 0, 200));
    coach.scout_amateur_preference = clamp16(percent_chance(50) ? draw_between(0, 4) : draw_between(1, 3));
}

// Branches on the position, so that must be set first. Managers, hitting and pitching coaches
// break out to the shared handling rolls at the end; trainers and all remaining positions return
// from their own case. The lesser flag matters to trainers only.
void roll_teaching(COACH& coach, bool lesser)
{
    switch (coach.position) {
    case COACH_ROLE_MANAGER:
        coach.teach_hitting = clamp16(draw_between(101, 200));
        coach.teach_pitching = clamp16(draw_between(101, 200));
        coach.teach_fielding = clamp16(draw_between(101, 200));
        break;
    case COACH_ROLE_HITTING_COACH:
        coach.teach_hitting = clamp16(draw_between(131, 200));
        coach.teach_pitching = clamp16(draw_between(1, 50));
        coach.teach_fielding = clamp16(draw_between(51, 150));
        break;
    case COACH_ROLE_PITCHING_COACH:
        coach.teach_hitting = clamp16(draw_between(1, 50));
        coach.teach_pitching = clamp16(draw_between(131, 200));
        coach.teach_fielding = clamp16(draw_between(1, 100));
        break;
    case COACH_ROLE_TRAINER: {
        int16_t* heal[] = {&coach.heal_legs, &coach.heal_arms, &coach.heal_back, &coach.heal_rest, &coach.heal_other};
        for (int16_t* value : heal) {
            // A lesser trainer averages about 60 per value, a full one about 100. One draw in
            // three may use the whole scale, which lets a full trainer be very good or very poor
            // at single things.
            if (lesser)
                *value = clamp16(draw_between(1, 120));
            else
                *value = clamp16(rand_1_to_n(3) == 1 ? draw_between(1, 200) : draw_between(51, 150));
        }
        return;
    }
    default: {
        // Drawn once for all three subjects, so a better teacher gets 51 to 100 in each of them,
        // not in one by chance.
        const bool better = rand_1_to_n(5) == 1;
        for (int16_t* value : {&coach.teach_hitting, &coach.teach_pitching, &coach.teach_fielding})
            *value = clamp16(better ? draw_between(51, 100) : draw_between(1, 50));
        coach.handle_veterans = clamp16(draw_between(1, 50));
        coach.handle_rookies = clamp16(draw_between(1, 50));
        coach.handle_players = clamp16((coach.handle_veterans + coach.handle_rookies) / 2);
        return;
    }
    }
    coach.handle_veterans = clamp16(draw_between(101, 200));
    coach.handle_rookies = clamp16(draw_between(101, 200));
    coach.handle_players = clamp16((coach.handle_veterans + coach.handle_rookies) / 2);
}

// Young coaches have not learned their trade yet, older ones know it
// better, up to the top of the scale.
void scale_by_age(COACH& coach)
{
    int16_t* values[] = {&coach.scout_major,    &coach.scout_minor,     &coach.scout_international,
                         &coach.scout_amateur,  &coach.teach_hitting,   &coach.teach_pitching,
                         &coach.teach_fielding, &coach.handle_veterans, &coach.handle_rookies};
    // Age 70 is the neutral point: at 35 a value of 120 becomes 60, at 70 it stays, and at 75 a
    // value of 190 would be 204 and is cut to 200. Healing values are not in the list and keep
    // their roll.
    for (int16_t* value : values)
        *value = clamp16(std::min(200, static_cast<int32_t>(std::lround(coach.age * *value / 70.0))));
    // Averaged again because both of its parts have just changed.
    coach.handle_players = clamp16((coach.handle_veterans + coach.handle_rookies) / 2);
}

int32_t preference()
{
    // Values beyond 5 either way need the wide draw, so they turn up only about 12 percent of the
    // time.
    return rand_1_to_n(4) == 1 ? draw_between(-10, 10) : draw_between(-5, 5);
}

int32_t tendency()
{
    // A 2 or -2 can come only from the wide draw, about one time in twenty.
    return rand_1_to_n(8) == 1 ? draw_between(-2, 2) : draw_between(-1, 1);
}

void roll_preferences_and_strategy(COACH& coach)
{
    for (int32_t* value : {&coach.favor_speed_to_power, &coach.favor_avg_to_obp, &coach.favor_defense_to_offense,
                           &coach.favor_pitching_to_hitting, &coach.favor_veterans_to_prospects})
        *value = preference();
    // One draw serves both fields, so stealing and running always start out equal; the two hook
    // values below are paired the same way.
    coach.stealing = coach.running = draw_between(-1, 1);
    for (int32_t* value : {&coach.pinchrun, &coach.pinchhit_pos, &coach.pinchhit_pitch})
        *value = tendency();
    coach.hook_start = coach.hook_relief = draw_between(-1, 1);
    coach.closer = draw_between(-1, 1);
    for (int32_t* value : {&coach.lr_matchup, &coach.bunt_hit, &coach.bunt, &coach.hit_run, &coach.run_hit,
                           &coach.squeeze, &coach.pitch_around, &coach.intentional_walk, &coach.hold_runner,
                           &coach.guard_lines, &coach.infield_in, &coach.outfield_in, &coach.corners_in,
                           &coach.shift_if, &coach.shift_of})
        *value = tendency();
}

// Last step for owners and other coaches alike in create_random_coach. create_owner_successor does
// not call it, rolls its own hidden values and does not touch free_agent.
void finish(COACH& coach)
{
    coach.hidden_value_1 = rand_1_to_n(65535);
    coach.hidden_value_2 = rand_1_to_n(65535);
    coach.free_agent = 1;
}

}  // namespace

int16_t coach_quick_left(int32_t scout_value)
{
    if (scout_value < 50)
        return 0;
    // Each full 25 points above 150 adds one, so 200 gives 3. Integer division drops the fraction
    // toward zero, which makes everything from 126 to 174 come out as 1.
    return clamp16((scout_value - 150) / 25 + 1);
}

// Settles who the person is first, then the position, the ratings that depend on it, the age
// scaling and the values derived from them. The new object is handed to the caller and is not
// entered in any list here; null comes back only without a database.
COACH* create_random_coach(DATABASE* database, int32_t job, int32_t league_id, bool use_candidates, bool lesser,
                           PLAYER* former_player)
{
    if (database == nullptr)
        return nullptr;
    WORLD* world = database->world;
    // Done before the job is read anywhere else, so the rest of the code sees a plain scout.
    if (job == COACH_ROLE_SCOUTING_DIRECTOR)
        job = COACH_ROLE_SCOUT;
    auto* coach = new COACH;
    // Trainers never come from the candidates, general managers only about half the time. A former
    // player passed in by the caller is used regardless of this flag.
    if (job == COACH_ROLE_TRAINER || (job == COACH_ROLE_GENERAL_MANAGER && rand_coin_flip()))
        use_candidates = false;

    // A former player already turned coach cannot lend his identity again;
    // such a coach is made up rather than left nameless.
    bool from_player = false;
    if (former_player != nullptr)
        from_player = copy_former_player(database, *coach, *former_player, job, league_id);
    else if (use_candidates && world && world->coach_candidates.count > 0)
        if (PLAYER* candidate = take_candidate(world, job))
            from_player = copy_former_player(database, *coach, *candidate, job, league_id);
    // A real former player is never a lesser coach, whatever the caller asked for.
    if (!from_player)
        make_fictional_person(database, *coach, job, league_id);
    else
        lesser = false;

    if (league_id > 0)
        coach->last_league_id = league_id;

    // Owners leave here without scouting, teaching or strategy rolls.
    if (job == COACH_ROLE_OWNER) {
        roll_owner_personality(*coach);
        coach->position = COACH_ROLE_OWNER;
        finish(*coach);
        return coach;
    }
    // Job 0 means a random position from 1 to 8. It must be stored before the next two calls,
    // which both branch on it.
    coach->position = static_cast<uint8_t>(job == 0 ? rand_1_to_n(8) : job);
    roll_scouting(*coach);
    roll_teaching(*coach, lesser);
    if (!from_player) {
        const int32_t cur = current_year(world);
        // Lesser coaches are born 36 to 45 years back, others 31 to 60. Experience is rolled again
        // afterwards because it depends on the new age.
        set_birth(*coach, world, lesser ? cur - rand_1_to_n(10) - 35 : cur - rand_1_to_n(30) - 30);
        set_coaching_experience(*coach);
    }
    // Skipped whenever the caller passed a former player, but not for one taken from the
    // candidates. One in eight of the others keeps the unscaled ratings; a lesser coach is always
    // scaled.
    if (former_player == nullptr && !(rand_1_to_n(8) == 1 && !lesser))
        scale_by_age(*coach);
    roll_preferences_and_strategy(*coach);
    // Placed after the last change to the ratings and before scout_value is read for quick_left.
    coach->compute_role_values();
    coach->quick_left = coach_quick_left(coach->scout_value);
    finish(*coach);
    return coach;
}

// Gives the caller a new owner modelled on the old one, with his ethnicity, last name and first
// language, or null if either argument is missing. The old owner is only read.
COACH* create_owner_successor(DATABASE* database, const COACH* old_owner)
{
    if (database == nullptr || old_owner == nullptr)
        return nullptr;
    WORLD* world = database->world;
    auto* coach = new COACH;
    coach->ethnicity = old_owner->ethnicity;
    const TEAM* team = old_owner->team_id > 0 ? database->get_team(old_owner->team_id) : nullptr;
    // The team's nation wins over the old owner's own, which counts only when no team is found.
    coach->nation_id = team ? team->nation_id : old_owner->nation_id;
    NATION* nation = world ? world->get_nation(coach->nation_id) : nullptr;

    if (old_owner->language_ids0 >= 0)
        coach->language_ids0 = old_owner->language_ids0;
    int32_t language = 0, name_language = 0;
    pick_languages_from_nation(nation, language, name_language);
    // The nation's language fills the first empty slot, a negative id meaning empty. With 3
    // inherited and 5 drawn the coach has 3 and 5; if 3 is drawn again, nothing is added.
    if (language >= 0 && language != coach->language_ids0) {
        if (coach->language_ids0 < 0)
            coach->language_ids0 = language;
        else if (coach->language_ids1 < 0)
            coach->language_ids1 = language;
    }
    // Must run before the family name is set below, which replaces the drawn last name. The drawn
    // first name stays unless the successor becomes a junior.
    pick_random_names(name_language, database, coach, language);

    const std::string old_last = old_owner->get_last_name().c_str();
    // Keeps a second suffix from being added to a name such as "Smith Jr.", which is passed on
    // unchanged. The search starts at the second character, so the suffix counts only behind
    // something else.
    const bool already_junior = old_last.size() > 1 && old_last.find("Jr.", 1) != std::string::npos;
    if (percent_chance(50) && !already_junior) {
        coach->set_last_name(database, (old_last + " Jr.").c_str());
        coach->set_first_name(database, old_owner->get_first_name().c_str());
    } else {
        coach->set_last_name(database, old_last.c_str());
    }

    // With neither a team city nor a nation, the city of birth is left as constructed.
    if (team && team->city_id > 0)
        coach->city_of_birth_id = team->city_id;
    else if (nation)
        coach->city_of_birth_id = draw_city_of_nation(*nation);

    // Puts the successor 21 to 35 years after the old owner: if he is 70 in 2020, the birth year
    // is 1971 to 1985. The experience roll below relies on the age set here.
    set_birth(*coach, world, current_year(world) - old_owner->age + 20 + rand_1_to_n(15));
    roll_coach_body(*coach);
    set_coaching_experience(*coach);
    roll_personality(*coach, 0);
    roll_owner_personality(*coach);
    coach->position = COACH_ROLE_OWNER;
    coach->hidden_value_1 = rand_1_to_n(COACH_RANDOM_VALUE_MAX);
    coach->hidden_value_2 = rand_1_to_n(COACH_RANDOM_VALUE_MAX);
    for (int32_t& value : coach->coach_random_values)
        value = rand_1_to_n(COACH_RANDOM_VALUE_MAX);
    return coach;
}
