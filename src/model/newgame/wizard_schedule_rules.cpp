/*
 * Prepares and edits the schedule settings of a league being created. Preparation comes before the
 * page is shown, as it may move the opening day and replace the playoff format. The setters then
 * write single league fields, and the two offer queries derive their answers from the first
 * sub-league's division count each time.
 */
#include "model/newgame/wizard_schedule_rules.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/league_wizard.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

int32_t first_sub_league_divisions(const LEAGUE& league)
{
    const SUB_LEAGUE* first = league.get_sub_league(0);
    return first ? first->divisions.count : 0;
}

bool is_power_of_two(int32_t n)
{
    // Clearing the lowest set bit leaves zero only for a power of two: 8 & 7 is 0, 6 & 5 is 4.
    // Zero would pass that test, hence the first condition.
    return n > 0 && (n & (n - 1)) == 0;
}

}  // namespace

void prepare_wizard_schedule(DATABASE* database, LEAGUE* league, bool running_game)
{
    if (!league)
        return;
    WORLD* world = database ? database->world : nullptr;
    // Only a strictly earlier year moves. A date already in the world's year leaves the world's
    // start alone as well.
    if (running_game && world && league->preferred_start_date.is_set() &&
        league->preferred_start_date.year < world->current_date.year) {
        CALENDAR_DATE& start = league->preferred_start_date;
        const int year = world->current_date.year < 0 ? 0 : world->current_date.year;
        // A 29 February moved into a common year keeps its month: a day 0
        // would leave the league without an opening day.
        const int last_day = get_days_in_month(year, start.month);
        // 29 February 2028 moved to 2031 has a last day of 28 and becomes 28 February.
        const int day = start.day < 1 ? 1 : (start.day > last_day ? last_day : start.day);
        start.set_date(start.month, year, day);
        start_world_in_current_year(world);
    }
    // Needs no database, so the default format is also set when none is given.
    if (!league->playoffs_disabled && !league->custom_playoffs)
        league->set_default_playoff_format();
}

bool set_wizard_games_per_team(LEAGUE* league, int32_t games)
{
    if (!league || games < WIZARD_FEWEST_GAMES || games > WIZARD_MOST_GAMES || games % 2 != 0)
        return false;
    league->rules_schedule_games_per_team = uint16_t(games);
    return true;
}

bool set_wizard_typical_series(LEAGUE* league, int32_t games)
{
    if (!league || games < 1 || games > WIZARD_LONGEST_SERIES)
        return false;
    league->rules_schedule_typical_series = uint16_t(games);
    return true;
}

void set_wizard_balanced_schedule(LEAGUE* league, bool balanced)
{
    if (league)
        league->rules_schedule_balanced = balanced ? 1 : 0;
}

bool set_wizard_inter_league(LEAGUE* league, bool played)
{
    // The count matters only for switching on; switching off is accepted with any number of
    // sub-leagues.
    if (!league || (played && league->sub_leagues.count != 2))
        return false;
    league->rules_schedule_inter_league = played ? 1 : 0;
    return true;
}

void set_wizard_allstar_game(LEAGUE* league, bool held)
{
    if (league)
        league->allstar_game = held ? 1 : 0;
}

void set_wizard_auto_allstar_date(LEAGUE* league, bool automatic)
{
    if (league)
        league->auto_schedule_allstar = automatic ? 1 : 0;
}

bool wizard_offers_split_season(const LEAGUE& league)
{
    const int32_t d = first_sub_league_divisions(league);
    // Halves of an odd count of division pairs cannot be matched, and the
    // league rules take a split only for a power of two.
    return (d <= 2 || (d / 2) % 2 == 0) && is_power_of_two(d);
}

bool wizard_offers_division_winners_only(const LEAGUE& league)
{
    const int32_t d = first_sub_league_divisions(league);
    // Here a count of 0 passes, unlike for the split season; 3 is the first refused.
    return d < 3 || is_power_of_two(d);
}
