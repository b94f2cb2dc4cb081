/*
 * Moves a world being composed to another first year, and adds, finds and removes the standard
 * leagues. Both year functions read the old start year before they overwrite it, because
 * move_games_and_events needs the two to shift events and rename them. The standard leagues are
 * driven by one table whose rows pair a builder with the ids it adds: adding, the included test
 * and removing read the same row, so builder and id list have to agree.
 */
#include "model/newgame/new_game_composition.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/newgame/preset_leagues.h"
#include "model/season/scheduled_game.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

// A date of a year other than its own: 29 February of a common year would
// name no day.
void put_in_year(CALENDAR_DATE* date, int32_t year)
{
    // A date with month 0 takes the year too; only the day check needs a real month. The cut is
    // not undone later: 29 February 2028 put in 2030 becomes the 28th and stays the 28th when put
    // back in 2028.
    date->year = int16_t(year);
    if (date->month >= 1 && date->month <= 12 && date->day > get_days_in_month(year, date->month))
        date->day = uint8_t(get_days_in_month(year, date->month));
}

// Games are set to the year outright, while events keep their distance from the start year: when
// the world goes from 2028 to 2030, an event of 2029 lands in 2031.
void move_games_and_events(WORLD* world, int32_t year, int32_t old_year)
{
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(world->scheduled_games.get(i));
        if (!game)
            continue;
        game->year = int16_t(year);
        if (game->month >= 1 && game->month <= 12 && game->day > get_days_in_month(year, game->month))
            game->day = uint8_t(get_days_in_month(year, game->month));
    }
    const std::string old_text = std::to_string(old_year);
    const std::string new_text = std::to_string(year);
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        auto* event = static_cast<LEAGUE_EVENT*>(world->league_events.get(i));
        if (!event)
            continue;
        // A year of 0 stays 0; shifted from 2028 to 2030 it would become the year 2 and look like
        // a date.
        if (event->start_date.year != 0)
            put_in_year(&event->start_date, event->start_date.year + (year - old_year));
        // Season events are named after their year ("2030 Amateur Draft").
        std::string name = event->name.c_str();
        // The search is for the old start year, not the event's own year, and stops at the first
        // hit. With equal years the name is left alone.
        if (const size_t at = name.find(old_text); at != std::string::npos && old_text != new_text) {
            name.replace(at, old_text.size(), new_text);
            event->name.set(name.c_str());
        }
    }
}

// The table's builders take the database alone, so this wrapper supplies the other arguments.
void build_united_states_set(DATABASE* database)
{
    // The nicknames follow for the whole set at once, below.
    create_preset_united_states_leagues(database, true, nullptr);
}

void build_japanese_set(DATABASE* database)
{
    create_preset_nippon_professional_league(database);
    create_preset_nippon_ni_gun_league(database);
}

// These lists decide which leagues get nicknames and which are removed; an id left out would keep
// its league in the world after a removal. They stand in the order in which the leagues are added,
// which the test compares.
constexpr int32_t UNITED_STATES_IDS[] = {1, 10, 11, 20, 21, 22, 30, 31, 32, 33, 34, 40, 41, 50, 51, 52, 53};
constexpr int32_t JAPANESE_IDS[] = {2, 12};
constexpr int32_t KOREAN_IDS[] = {4};
constexpr int32_t TAIWANESE_IDS[] = {5};
constexpr int32_t CUBAN_IDS[] = {7};
constexpr int32_t MEXICAN_IDS[] = {6};
constexpr int32_t DOMINICAN_WINTER_IDS[] = {61};
constexpr int32_t MEXICAN_WINTER_IDS[] = {64};
constexpr int32_t PUERTO_RICAN_WINTER_IDS[] = {62};
constexpr int32_t VENEZUELAN_WINTER_IDS[] = {63};

// The last column must be one of the row's own ids, since the included test looks for that league
// alone.
const STANDARD_LEAGUE_SET STANDARD_SETS[] = {
    {"Major American League", &build_united_states_set, UNITED_STATES_IDS, 1},
    {"Japan Professional Baseball League", &build_japanese_set, JAPANESE_IDS, 2},
    {"Korean Baseball Organization", &create_preset_korean_league, KOREAN_IDS, 4},
    {"Taiwan Professional Baseball League", &create_preset_taiwan_league, TAIWANESE_IDS, 5},
    {"Cuban Baseball League", &create_preset_cuban_league, CUBAN_IDS, 7},
    {"Mexican Baseball League", &create_preset_mexican_league, MEXICAN_IDS, 6},
    {"Dominican Winter League", &create_preset_dominican_winter_league, DOMINICAN_WINTER_IDS, 61},
    {"Mexican Winter League", &create_preset_mexican_winter_league, MEXICAN_WINTER_IDS, 64},
    {"Puerto Rican Winter League", &create_preset_puerto_rican_winter_league, PUERTO_RICAN_WINTER_IDS, 62},
    {"Venezuelan Winter League", &create_preset_venezuelan_winter_league, VENEZUELAN_WINTER_IDS, 63},
};

}  // namespace

int32_t set_world_start_year(DATABASE* database, int32_t year)
{
    year = std::clamp(year, FIRST_WORLD_START_YEAR, LAST_WORLD_START_YEAR);
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return year;
    const int32_t old_year = world->settings.starting_year;
    world->settings.starting_year = year;
    // From 2030 a typed 3500 is clamped to 3000 and skips this block: league dates and the current
    // date stay in 2030, while games and events below go to 3000.
    if (year < LAST_WORLD_START_YEAR) {
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
            if (!league)
                continue;
            for (CALENDAR_DATE* date : {&league->roster_expand_date, &league->draft_date,
                                        &league->trade_deadline_date, &league->intl_fa_reveal_date,
                                        &league->rule_5_draft_date, &league->allstar_date})
                put_in_year(date, year);
            if (!league->historical_league)
                league->historical_year = int16_t(year);
        }
        put_in_year(&world->current_date, year);
    }
    move_games_and_events(world, year, old_year);
    return year;
}

// Unlike set_world_start_year this makes no exception for 3000, and it leaves historical_year as
// it is.
void move_world_to_imported_season(DATABASE* database, int32_t year)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    year = std::clamp(year, FIRST_WORLD_START_YEAR, LAST_WORLD_START_YEAR);
    const int32_t old_year = world->settings.starting_year;
    world->settings.starting_year = year;
    put_in_year(&world->current_date, year);
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        if (!league)
            continue;
        for (CALENDAR_DATE* date :
             {&league->roster_expand_date, &league->draft_date, &league->trade_deadline_date, &league->intl_fa_reveal_date})
            put_in_year(date, year);
    }
    move_games_and_events(world, year, old_year);
}

std::span<const STANDARD_LEAGUE_SET> standard_league_sets()
{
    return STANDARD_SETS;
}

bool standard_league_set_included(const DATABASE* database, const STANDARD_LEAGUE_SET& set)
{
    const WORLD* world = database ? database->world : nullptr;
    // A missing world ends the loop before its first turn, so the answer is false. A league marked
    // deleted does not count either.
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (league && !league->deleted && league->league_id == set.selected_id)
            return true;
    }
    return false;
}

int32_t add_standard_league_set(DATABASE* database, const STANDARD_LEAGUE_SET& set, bool keep_it_real)
{
    if (!database)
        return 0;
    // The build comes first, because the nicknames go to teams that must already exist.
    set.build(database);
    if (!keep_it_real)
        for (int32_t id : set.league_ids)
            database->assign_team_nick_names(id);
    return set.selected_id;
}

void remove_standard_league_set(DATABASE* database, const STANDARD_LEAGUE_SET& set)
{
    if (!database)
        return;
    // The walk goes over the row's ids and not over the world's list, which shrinks as leagues are
    // deleted.
    for (int32_t id : set.league_ids)
        database->delete_league(id, true);
}

NEW_GAME_DATE_RESULT set_new_game_league_date(LEAGUE& league, NEW_GAME_LEAGUE_DATE kind, const CALENDAR_DATE& date)
{
    // The cast holds because NEW_GAME_DATE_RESULT takes its values from the LEAGUE_DATE results; a
    // result added there needs its counterpart in the header here.
    return NEW_GAME_DATE_RESULT(set_league_date(nullptr, &league, kind, date, false));
}
