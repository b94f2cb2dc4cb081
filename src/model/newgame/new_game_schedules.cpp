// Schedules and the inaugural draft of the leagues a game gained.

#include "model/codes.h"
#include "model/newgame/new_game_schedules.h"

#include <algorithm>
#include <climits>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/newgame/team_identity.h"
#include "model/season/season_schedule.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/progress_dialog.h"

namespace {

// Written by announce_inaugural_draft and looked for by inaugural_draft_announced; if the two used
// different numbers, a second pass would add the event again.
constexpr int32_t INAUGURAL_DRAFT_EVENT = 1;
constexpr int32_t ROUNDS_BEYOND_THE_ROSTER = 20;

// Skips empty slots but still hands over deleted leagues, so work has to test the deleted flag
// itself where it matters.
template <typename F>
void for_each_league(WORLD* world, F&& work)
{
    for (int32_t i = 0; i < world->leagues.count; ++i)
        if (auto* league = static_cast<LEAGUE*>(world->leagues.get(i)))
            work(league);
}

// An inaugural draft of the league not yet over that starts today or later:
// the event is added on today's date and time, which the upcoming test of
// the calendar (strictly later) would not see, so a second pass on the same
// day would announce the draft twice.
bool inaugural_draft_announced(const WORLD& world, int32_t league_id)
{
    for (int32_t i = 0; i < world.league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world.league_events.get(i));
        // A deleted or finished event does not count, nor does one dated before today, so a league
        // whose old draft is over can announce a new one.
        if (event && !event->deleted && !event->event_over && event->type == INAUGURAL_DRAFT_EVENT
            && event->league_id == league_id && event->start_date.is_later_or_equal(world.current_date))
            return true;
    }
    return false;
}

}  // namespace

void create_new_game_schedules(DATABASE* database)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    open_progress_bar_dialog("Please wait...", "Creating Schedules", world->leagues.count, false);
    for_each_league(world, [&](LEAGUE* league) {
        // The test for games makes a repeated call harmless: a league that already has games is
        // neither flagged nor scheduled again.
        if (!league->deleted && !world->league_has_games(league->league_id)) {
            // announce_inaugural_draft reads this flag to decide on season events, so the
            // schedules have to be created before the draft is announced.
            league->schedule_created = 1;
            world->generate_league_schedule(league->league_id, league->rules_schedule_games_per_team,
                                            league->start_date, league->rules_schedule_typical_series,
                                            league->rules_schedule_balanced != 0,
                                            league->rules_schedule_inter_league != 0, 0, false);
        }
        // Stands outside the test because the total given to the bar counts the skipped leagues
        // too.
        step_progress_bar();
    });
    close_progress_bar_dialog();
}

// Worked example: a limit of 25 and a largest club with four affiliates give (1 + 4) * 25 = 125
// rounds. Clubs are measured one by one and only the largest counts, so smaller organisations do
// not lower the result.
int32_t inaugural_draft_rounds(const LEAGUE& league, const DATABASE* database)
{
    const int32_t limit = league.rules_active_roster_limit != 0 ? league.rules_active_roster_limit
                                                                 : DEFAULT_ROSTER;
    PTRARRAY teams;
    list_league_teams(database, league, &teams);
    int32_t largest = 0;
    for (int32_t i = 0; i < teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(teams.get(i));
        if (!team)
            continue;
        int32_t size = 1;
        // Empty slots may lie between filled ones, so the whole array is counted instead of
        // stopping at the first empty slot.
        for (int32_t id : team->affiliates)
            size += id > 0 ? 1 : 0;
        largest = std::max(largest, size);
    }
    int32_t rounds = largest * limit;
    // Compares with the league's own field, not with the substituted default: a lone club under a
    // limit of 25 gets 25 + 20 = 45 rounds, while under a limit of 0 it stays at 25.
    if (rounds == league.rules_active_roster_limit)
        rounds += ROUNDS_BEYOND_THE_ROSTER;
    return rounds;
}

void announce_inaugural_draft(DATABASE* database)
{
    WORLD* world = database ? database->world : nullptr;
    if (!world)
        return;
    for_each_league(world, [&](LEAGUE* league) {
        // Filled in for every league, before the season events are created and before the draft
        // test below can leave the lambda.
        if (league->season_year == 0)
            league->season_year = world->current_date.year;
        if (league->schedule_created || league->was_duva6)
            create_season_events(league, false);
        // This return ends the work for one league only; the loop goes on to the next. The null
        // test of the draft protects the writes below.
        if (league->parent_league_id != 0 || !league->start_fantasy_draft
            || inaugural_draft_announced(*world, league->league_id) || !league->inaugural_draft)
            return;
        DRAFT* draft = league->inaugural_draft;
        draft->draft_type = DRAFT_TYPE_INAUGURAL;
        draft->started = draft->finished = 0;
        const int32_t rounds = inaugural_draft_rounds(*league, database);
        // Clamped before the cast because the field has 16 bits: 40000 rounds would become 32767
        // instead of wrapping to a negative number.
        draft->rounds = static_cast<int16_t>(std::clamp<int32_t>(rounds, 0, INT16_MAX));
        draft->league_id = league->league_id;
        league->next_draft_type = DRAFT_TYPE_INAUGURAL;
        draft->create_random_draft_order();
        KELM_STRING name(league->abbr.c_str());
        name.append(" Inaugural Draft");
        // Dated today, which is what lets inaugural_draft_announced find it and stop a second call
        // on the same day.
        world->add_event(world->current_date, INAUGURAL_DRAFT_EVENT, league->league_id, name.c_str());
    });
}
