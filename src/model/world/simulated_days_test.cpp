// Days played with nobody at the screen: the exits are off during the run
// and back after it (also after a failed day), only the limits the run
// names are touched, and the DFA cut-off keeps pace with the days.

#include "model/world/simulated_days.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"
#include "model/world/world.h"

namespace {

struct RUN_LOG {
    std::vector<int32_t> cut_offs;
    std::vector<int32_t> days_told;
    int32_t advanced = 0;
    int32_t fail_on = -1;  // the day (from 1) that cannot be played
    bool exits_on_during_run = false;
};
RUN_LOG* run_log = nullptr;
HUMAN_MANAGER* watched = nullptr;

bool fake_advance(WORLD*, bool)
{
    ++run_log->advanced;
    const HUMAN_MANAGER& m = *watched;
    if (m.notify_injuries || m.notify_dtd_injuries || m.notify_personal_messages || m.notify_trade_proposals ||
        m.notify_off_dl || m.notify_minor_league_injuries)
        run_log->exits_on_during_run = true;
    return run_log->advanced != run_log->fail_on;
}
void fake_release(int32_t day)
{
    run_log->cut_offs.push_back(day);
}
void told(int32_t day, void*)
{
    run_log->days_told.push_back(day);
}

class SimulatedDays : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        manager = new HUMAN_MANAGER();
        database->human_managers.add(manager);
        manager->id = 1;
        database->active_human_manager = manager;
        for (uint8_t* flag : {&manager->notify_injuries, &manager->notify_dtd_injuries, &manager->notify_personal_messages,
                              &manager->notify_trade_proposals, &manager->notify_off_dl,
                              &manager->notify_minor_league_injuries})
            *flag = 1;
        manager->injury_threshold = 14;
        manager->dtd_threshold = 20;
        watched = manager;
        run_log = &log;
    }
    void TearDown() override
    {
        run_log = nullptr;
        watched = nullptr;
        TeamTestWorld::TearDown();
    }
    SIMULATED_DAYS run(int32_t days) const
    {
        SIMULATED_DAYS run;
        run.days = days;
        run.advance = &fake_advance;
        run.release = &fake_release;
        run.after_day = &told;
        return run;
    }
    void expect_exits_back(int32_t injury, int32_t dtd) const
    {
        EXPECT_EQ(manager->notify_injuries, 1);
        EXPECT_EQ(manager->notify_minor_league_injuries, 1);
        EXPECT_EQ(manager->notify_trade_proposals, 1);
        EXPECT_EQ(manager->injury_threshold, injury);
        EXPECT_EQ(manager->dtd_threshold, dtd);
    }

    HUMAN_MANAGER* manager = nullptr;
    RUN_LOG log;
};

}  // namespace

TEST_F(SimulatedDays, ThreeDaysWithThreeDfaDaysCutAtThreeTwoAndOne)
{
    SIMULATED_DAYS days = run(3);
    days.release_dfa = true;
    days.dfa_days = 3;
    EXPECT_TRUE(simulate_days(*database, days));
    EXPECT_EQ(log.cut_offs, (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(log.days_told, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(log.exits_on_during_run);
    expect_exits_back(14, 20);
}

TEST_F(SimulatedDays, AFailedDayStopsTheRunAndGivesTheExitsBack)
{
    log.fail_on = 2;
    SIMULATED_DAYS days = run(5);
    days.release_dfa = true;
    days.dfa_days = 0;
    EXPECT_FALSE(simulate_days(*database, days));
    EXPECT_EQ(log.advanced, 2);
    EXPECT_EQ(log.cut_offs, (std::vector<int32_t>{0}));
    expect_exits_back(14, 20);
}

// The server's run takes the six events only; the Automator's the limits too
// (checked in a day's step); no release without the box.
TEST_F(SimulatedDays, TheRunTakesOnlyTheExitsItNames)
{
    struct LIMITS_SEEN {
        static bool advance(WORLD* world, bool progress)
        {
            run_log->cut_offs.push_back(watched->injury_threshold + watched->dtd_threshold);
            return fake_advance(world, progress);
        }
    };
    for (const SIMULATED_DAYS_EXITS exits : {SIMULATED_DAYS_EXIT_EVENTS, SIMULATED_DAYS_EXIT_EVENTS_AND_LIMITS}) {
        SCOPED_TRACE(int(exits));
        log = RUN_LOG{};
        SIMULATED_DAYS days = run(1);
        days.exits = exits;
        days.advance = &LIMITS_SEEN::advance;
        EXPECT_TRUE(simulate_days(*database, days));
        // Only the step's record: no release asked for.
        EXPECT_EQ(log.cut_offs, (std::vector<int32_t>{exits == SIMULATED_DAYS_EXIT_EVENTS ? 34 : 0}));
        expect_exits_back(14, 20);
    }
    // Nothing to play is no failure; no world is.
    EXPECT_TRUE(simulate_days(*database, run(0)));
    DATABASE empty("Empty.lg");
    EXPECT_FALSE(simulate_days(empty, run(1)));
}
