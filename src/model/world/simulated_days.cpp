/*
 * Plays a number of days in a row while the active manager's auto-play exits are zeroed. The
 * fields to zero are listed in two tables of member pointers; one helper saves and clears them and
 * the other writes them back. simulate_days calls the second helper on both ways out once the
 * exits are taken, with the same manager and the same choice of exits.
 */
#include "model/world/simulated_days.h"

#include <iterator>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/transactions/dfa_release.h"
#include "model/world/day_loop.h"
#include "model/world/world.h"

namespace {

// Saving, clearing and restoring all walk this table, so a field added here is covered by all
// three.
constexpr uint8_t HUMAN_MANAGER::*EXIT_EVENTS[] = {
    &HUMAN_MANAGER::notify_dtd_injuries,      &HUMAN_MANAGER::notify_injuries,
    &HUMAN_MANAGER::notify_personal_messages, &HUMAN_MANAGER::notify_trade_proposals,
    &HUMAN_MANAGER::notify_off_dl,            &HUMAN_MANAGER::notify_minor_league_injuries,
};
constexpr int32_t HUMAN_MANAGER::*EXIT_LIMITS[] = {&HUMAN_MANAGER::injury_threshold, &HUMAN_MANAGER::dtd_threshold};

struct SAVED_EXITS {
    uint8_t events[std::size(EXIT_EVENTS)] = {};
    int32_t limits[std::size(EXIT_LIMITS)] = {};
};

SAVED_EXITS switch_exits_off(HUMAN_MANAGER* manager, SIMULATED_DAYS_EXITS exits)
{
    SAVED_EXITS saved;
    if (!manager)
        return saved;
    for (std::size_t i = 0; i < std::size(EXIT_EVENTS); ++i) {
        saved.events[i] = manager->*EXIT_EVENTS[i];
        manager->*EXIT_EVENTS[i] = 0;
    }
    if (exits == SIMULATED_DAYS_EXIT_EVENTS_AND_LIMITS)
        for (std::size_t i = 0; i < std::size(EXIT_LIMITS); ++i) {
            saved.limits[i] = manager->*EXIT_LIMITS[i];
            manager->*EXIT_LIMITS[i] = 0;
        }
    return saved;
}

void give_exits_back(HUMAN_MANAGER* manager, SIMULATED_DAYS_EXITS exits, const SAVED_EXITS& saved)
{
    if (!manager)
        return;
    for (std::size_t i = 0; i < std::size(EXIT_EVENTS); ++i)
        manager->*EXIT_EVENTS[i] = saved.events[i];
    // When the limits were not taken, their saved values are just zeros, and writing those back
    // would wipe the manager's own.
    if (exits == SIMULATED_DAYS_EXIT_EVENTS_AND_LIMITS)
        for (std::size_t i = 0; i < std::size(EXIT_LIMITS); ++i)
            manager->*EXIT_LIMITS[i] = saved.limits[i];
}

}  // namespace

bool simulate_days(DATABASE& database, const SIMULATED_DAYS& run)
{
    // Checked before any exit is touched, so there is nothing to give back here.
    if (!database.world)
        return false;
    bool (*advance)(WORLD*, bool) = run.advance ? run.advance : &advance_world;
    void (*release)(int32_t) = run.release ? run.release : &release_dfa;
    // The manager may change while the days run (a job taken); the one
    // whose exits were taken gets them back.
    HUMAN_MANAGER* manager = database.active_human_manager;
    const SAVED_EXITS saved = switch_exits_off(manager, run.exits);
    for (int32_t i = 0; i < run.days; ++i) {
        if (!advance(database.world, false)) {
            give_exits_back(manager, run.exits, saved);
            return false;
        }
        // With dfa_days 3 and five days the cut-offs are 3, 2, 1, 0 and -1.
        if (run.release_dfa)
            release(run.dfa_days - i);
        if (run.after_day)
            run.after_day(i + 1, run.context);
    }
    give_exits_back(manager, run.exits, saved);
    return true;
}
