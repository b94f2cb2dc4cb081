// A manager's options: values outside the offered lists change nothing,
// the time zone shows by truncation and stores whole hours, the farm rows
// follow roster moves left to the computer, and acting as general manager
// only hands over the four lineup decisions.

#include "model/staff/manager_options.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/staff/human_manager.h"
#include "model/transactions/team_transactions.h"

TEST(ManagerOptions, TheTimeZoneShowsByTruncationAndStoresWholeHours)
{
    HUMAN_MANAGER manager;
    struct CASE {
        float stored;
        int32_t shown;
    };
    const CASE cases[] = {{5.5f, 5}, {-5.5f, -5}, {0.75f, 0}, {-0.5f, 0}, {12.0f, 12}, {NAN, 0}, {1.0e9f, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.stored);
        manager.time_zone = c.stored;
        EXPECT_EQ(shown_time_zone(manager), c.shown);
    }
    manager.time_zone = 5.5f;
    ASSERT_TRUE(set_time_zone(manager, shown_time_zone(manager)));
    EXPECT_EQ(manager.time_zone, 5.0f);
    for (int32_t refused : {13, -12, 99}) {
        EXPECT_FALSE(set_time_zone(manager, refused));
        EXPECT_EQ(manager.time_zone, 5.0f);
    }
    // The list runs from +12 down to -11, one zone an hour.
    ASSERT_EQ(time_zone_choices().size(), 24u);
    for (std::size_t i = 0; i < time_zone_choices().size(); ++i)
        EXPECT_EQ(time_zone_choices()[i].value, 12 - int32_t(i));
    EXPECT_STREQ(time_zone_choices()[7].text, "UTC + 5 hours");
}

TEST(ManagerOptions, LimitsAndTextsOutsideTheOffersChangeNothing)
{
    HUMAN_MANAGER manager;
    EXPECT_TRUE(set_injury_days_limit(manager, 14));
    EXPECT_FALSE(set_injury_days_limit(manager, 13));
    EXPECT_EQ(manager.injury_threshold, 14);
    EXPECT_TRUE(set_dtd_drop_limit(manager, 0));
    EXPECT_FALSE(set_dtd_drop_limit(manager, -5));
    EXPECT_EQ(manager.dtd_threshold, 0);

    struct CASE {
        MANAGER_CONTACT which;
        int32_t most;
    };
    const CASE cases[] = {{MANAGER_CONTACT_EMAIL, 100},
                          {MANAGER_CONTACT_FORUM_NAME, 50},
                          {MANAGER_CONTACT_MORE_INFO, 255},
                          {MANAGER_CONTACT_PROFILE_NOTES, 255}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.most);
        const std::string longest(std::size_t(c.most), 'x');
        EXPECT_TRUE(set_manager_contact(manager, c.which, longest.c_str()));
        EXPECT_FALSE(set_manager_contact(manager, c.which, (longest + "y").c_str()));
        EXPECT_EQ(get_manager_contact(manager, c.which), longest);
        EXPECT_TRUE(set_manager_contact(manager, c.which, nullptr));
        EXPECT_STREQ(get_manager_contact(manager, c.which), "");
    }
    EXPECT_FALSE(set_manager_contact(manager, MANAGER_CONTACT_COUNT, "x"));
    EXPECT_FALSE(set_manager_switch(manager, MANAGER_SWITCH_COUNT, true));
    EXPECT_FALSE(set_team_control(manager, 7, true, false));
    EXPECT_FALSE(set_team_control(manager, -1, true, true));
}

// Roster moves left to the computer take the farm's signings and
// promotions with them, in each set on its own.
TEST(ManagerOptions, TheFarmRowsFollowRosterMovesLeftToTheComputer)
{
    HUMAN_MANAGER manager;
    ASSERT_TRUE(set_team_control(manager, AI_KIND_ROSTER_MOVES, true, true));
    EXPECT_TRUE(get_team_control(manager, AI_KIND_MINOR_SIGNINGS, true));
    EXPECT_TRUE(get_team_control(manager, AI_KIND_MINOR_PROMOTIONS, true));
    EXPECT_FALSE(get_team_control(manager, AI_KIND_MINOR_SIGNINGS, false));
    EXPECT_FALSE(get_team_control(manager, AI_KIND_MINOR_LINEUPS, true));
    // While roster moves stay with the computer the farm rows cannot leave it.
    ASSERT_TRUE(set_team_control(manager, AI_KIND_MINOR_SIGNINGS, false, true));
    EXPECT_TRUE(get_team_control(manager, AI_KIND_MINOR_SIGNINGS, true));
    ASSERT_TRUE(set_team_control(manager, AI_KIND_ROSTER_MOVES, false, true));
    ASSERT_TRUE(set_team_control(manager, AI_KIND_MINOR_SIGNINGS, false, true));
    EXPECT_FALSE(get_team_control(manager, AI_KIND_MINOR_SIGNINGS, true));
}

TEST(ManagerOptions, ActingAsGeneralManagerOnlyHandsOverTheFourLineupDecisions)
{
    HUMAN_MANAGER manager;
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        set_act_as_gm_only(manager, on);
        EXPECT_EQ(manager.gm_only, on ? 1 : 0);
        for (const bool vacation : {false, true}) {
            for (int32_t kind = 0; kind < HUMAN_MANAGER_DECISION_KINDS; ++kind) {
                const bool lineup = kind == AI_KIND_LINEUPS || kind == AI_KIND_MINOR_LINEUPS;
                EXPECT_EQ(get_team_control(manager, kind, vacation), lineup && on) << kind << " " << vacation;
            }
        }
    }
}
