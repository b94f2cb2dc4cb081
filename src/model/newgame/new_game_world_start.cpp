// The start's last person and world steps: the human managers of the new
// world, and the day the world starts on.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/log_file.h"

namespace {

// Managers born this close to the start year are children: the start moves
// their birth dates back, keeping them of the age they were meant to be in
// the year the game's defaults were made for.
constexpr int32_t CHILD_YEARS = 10;
constexpr int32_t DEFAULTS_YEAR = 2012;
constexpr int32_t FIRST_MODERN_SEASON = 1900;

template <typename T, typename F>
void for_each_in(const PTRARRAY& list, F&& work)
{
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* item = static_cast<T*>(list.get(i)))
            work(item);
}

void shift_birth_year(PERSON* person, int32_t years)
{
    CALENDAR_DATE& birth = person->date_of_birth;
    const int32_t year = birth.year + years;
    birth.year = int16_t(year < 0 ? 0 : year);
    if (birth.month >= 1 && birth.month <= 12 && birth.day > get_days_in_month(birth.year, birth.month))
        birth.day = 0;
}

// The age in whole years on that day; 0 when a date is incomplete or the
// birth lies after it.
void recompute_age(PERSON* person, const CALENDAR_DATE& today)
{
    const int32_t age = person->date_of_birth.years_between(today);
    person->age = int16_t(age < 0 ? 0 : age);
}

bool inaugural_draft_pending(const LEAGUE* league)
{
    return league && league->start_fantasy_draft && league->inaugural_draft && !league->inaugural_draft->finished;
}

bool human_manager_awaits_draft(DATABASE* database)
{
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(database->human_managers.get(i));
        if (!manager || manager->team_id == 0)
            continue;
        const TEAM* team = database->get_team(manager->team_id);
        const int32_t league_id = manager->league_id != 0 ? manager->league_id : (team ? team->league_id : 0);
        if (inaugural_draft_pending(database->get_league(league_id)))
            return true;
    }
    return false;
}

// The one historical league a world of a single real season replays, or
// null.
LEAGUE* single_real_season(const WORLD* world)
{
    if (world->leagues.count != 1)
        return nullptr;
    auto* league = static_cast<LEAGUE*>(world->leagues.get(0));
    if (!league || !league->historical_league || league->rules_spring_training ||
        league->season_year <= FIRST_MODERN_SEASON || league->start_fantasy_draft)
        return nullptr;
    return league;
}

}  // namespace

void set_up_new_game_manager(DATABASE* database, HUMAN_MANAGER* manager, int32_t start_year,
                             const CALENDAR_DATE& today)
{
    if (!database || !manager)
        return;
    manager->password_confirmation.empty();
    if (manager->date_of_birth.year >= start_year - CHILD_YEARS)
        shift_birth_year(manager, start_year - DEFAULTS_YEAR);
    recompute_age(manager, today);
    if (!manager->password.is_empty() && !manager->password_is_hashed()) {
        const KELM_STRING typed(manager->password);
        // No typed text outlives the start, stored or not.
        manager->password.empty();
        if (!manager->set_password(typed.c_str()))
            add_to_log_file("new game", "A manager's password could not be enciphered; none is set.", true);
    }
    if (manager->team_id != 0 && !manager->deleted) {
        if (TEAM* team = database->get_team(manager->team_id)) {
            team->set_human_manager(manager);
        } else {
            manager->team_id = 0;
            manager->organization_id = 0;
            manager->league_id = 0;
        }
    }
    manager->update_age();
    manager->reset_daily_values();
    manager->new_manager = 0;
}

void prepare_new_world_start()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    if (human_manager_awaits_draft(database)) {
        advance_world(world, false);
        return;
    }
    if (LEAGUE* league = single_real_season(world)) {
        world->current_date = league->start_date;
        world->current_date.subtract_days(1);
        const CALENDAR_DATE& today = world->current_date;
        for_each_in<PLAYER>(database->players, [&](PLAYER* player) { recompute_age(player, today); });
        for_each_in<COACH>(database->coaches, [&](COACH* coach) { recompute_age(coach, today); });
        for_each_in<HUMAN_MANAGER>(database->human_managers,
                                   [&](HUMAN_MANAGER* manager) { recompute_age(manager, today); });
    }
    world->update_human_managers_daily();
}
