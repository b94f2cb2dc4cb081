/*
 * Checks which ratings a player shows after a load: the truth, a scout's report or zeros. The
 * first four tests add a player to the fixture's world, give him a director's report where needed,
 * load a view and compare the displayed fields with the internal or reported ones. Settings take
 * effect during the load, so a test that changes one loads again before it looks. The last test
 * bypasses the loader and applies a report directly, first to a loose copy and then to the player
 * himself.
 */
#include <gtest/gtest.h>

#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_test_world.h"

namespace {

class ScoutedRatings : public ScoutingWorld {
protected:
    // A report of the director's that differs from the truth everywhere.
    SCOUTING_REPORT* add_director_report(const PLAYER& p)
    {
        auto* report = new SCOUTING_REPORT;
        report->player_id = p.id;
        report->scout_id = scout->id;
        report->team_id = team->team_id;
        SCOUTED_RATINGS& r = report->ratings;
        r.batting_overall.contact = r.batting_vsl.contact = r.batting_vsr.contact = 61;
        r.batting_talent.contact = 71;
        r.pitching_overall.control = 33;
        r.pitching_talent.control = 44;
        r.pitches[SCOUTED_RATINGS::FASTBALL] = 150;
        r.pitches_talent[SCOUTED_RATINGS::FASTBALL] = 60;  // potential far below current
        r.fielding.infield_range = 12;
        r.running.speed = 13;
        r.stamina = 140;
        r.velocity = 12;
        r.ground_fly = 60;
        database->add_scouting_report(report);
        return report;
    }
};

TEST_F(ScoutedRatings, PerfectOrSwitchedOffScoutingShowsTheTruthWhateverReportsExist)
{
    PLAYER* p = add_player();
    add_director_report(*p);
    for (int setting = 0; setting < 2; ++setting) {
        // Each pass meets just one of the two conditions: pass 0 sets complete_scouting with
        // accuracy 3, pass 1 clears it with accuracy 0. Neither can stand in for the other.
        world->settings.complete_scouting = setting == 0 ? 1 : 0;
        world->settings.scouting_accuracy = setting == 0 ? 3 : 0;
        // Spoils the displayed value so that the truth loaded by the previous pass cannot satisfy
        // the comparison below.
        p->batting_ratings_overall.contact = 1;
        EXPECT_TRUE(load_scouted_ratings(p->id, scout->id));
        EXPECT_EQ(p->batting_ratings_overall.contact, p->internal_batting_ratings_overall.contact);
        EXPECT_EQ(p->fielding_ratings.infield_range, p->internal_fielding_ratings.infield_range);
    }
}

TEST_F(ScoutedRatings, WithoutAReportTheOrganisationSeesNothing)
{
    PLAYER* p = add_player();
    EXPECT_FALSE(load_scouted_ratings(p->id, scout->id));
    EXPECT_EQ(p->batting_ratings_overall.contact, 0);
    EXPECT_EQ(p->batting_ratings_talent.power, 0);
    // Hold is cleared as well, although a report would have shown the true one.
    EXPECT_EQ(p->pitching_ratings_misc.hold, 0);
    EXPECT_EQ(p->running_ratings.speed, 0);
    EXPECT_EQ(p->pitching_ratings_pitches.fastball, 0);
    // The agency has no report on him either; an id naming nobody is refused.
    EXPECT_FALSE(load_scouted_ratings(p->id, SCOUT_ID_AGENCY));
    EXPECT_FALSE(load_scouted_ratings(9999, scout->id));
    // Null gives the same false as a cleared player, so callers need no separate check.
    EXPECT_FALSE(PLAYER::clear_displayed_ratings(nullptr));
}

TEST_F(ScoutedRatings, AReportShowsWhatTheScoutSawWithTheTrueHold)
{
    PLAYER* p = add_player(1);
    add_director_report(*p);
    ASSERT_TRUE(load_scouted_ratings(p->id, scout->id));
    EXPECT_EQ(p->batting_ratings_overall.contact, 61);
    EXPECT_EQ(p->batting_ratings_talent.contact, 71);
    EXPECT_EQ(p->pitching_ratings_overall.control, 33);
    EXPECT_EQ(p->fielding_ratings.infield_range, 12);
    EXPECT_EQ(p->running_ratings.speed, 13);
    EXPECT_EQ(p->pitching_ratings_misc.stamina, 140);
    EXPECT_EQ(p->pitching_ratings_misc.velocity, 12);
    EXPECT_EQ(p->pitching_ratings_misc.ground_fly, 60);
    EXPECT_EQ(p->pitching_ratings_misc.hold, 77);  // never scouted: the true one
    // A team affiliate's caller passes the organisation's director.
    EXPECT_EQ(scouted_view_of_team(affiliate->team_id), scout->id);
    // An id without a team falls back to the agency's view.
    EXPECT_EQ(scouted_view_of_team(0), SCOUT_ID_AGENCY);
    EXPECT_EQ(scouted_view_of_team(4711), SCOUT_ID_AGENCY);
}

TEST_F(ScoutedRatings, ShowPotentialBelowActualDecidesWhetherPotentialsAreRaised)
{
    PLAYER* p = add_player(1);
    add_director_report(*p);
    world->settings.show_potential_below_actual = 1;
    ASSERT_TRUE(load_scouted_ratings(p->id, scout->id));
    // The report sets no stuff of its own. The player form works it out from the pitches, here a
    // fastball of 150 now against a potential of 60.
    EXPECT_LT(p->pitching_ratings_talent.stuff, p->pitching_ratings_overall.stuff);
    EXPECT_LT(p->pitching_ratings_pitches_talent.fastball, p->pitching_ratings_pitches.fastball);
    world->settings.show_potential_below_actual = 0;
    ASSERT_TRUE(load_scouted_ratings(p->id, scout->id));
    EXPECT_EQ(p->pitching_ratings_talent.stuff, p->pitching_ratings_overall.stuff);
    EXPECT_EQ(p->pitching_ratings_pitches_talent.fastball, p->pitching_ratings_pitches.fastball);
    // Raising works in one direction only: the reported control potential of 44 already exceeds
    // the current 33 and must not fall below it.
    EXPECT_GE(p->pitching_ratings_talent.control, p->pitching_ratings_overall.control);
}

TEST_F(ScoutedRatings, TheCopyFormKeepsACopiedStuffThatThePitchesDoNotCarry)
{
    PLAYER* p = add_player(6);
    SCOUTING_REPORT report;
    report.ratings.pitching_overall.stuff = 57;  // a position player's stuff, no pitches
    PLAYER copy;
    copy.role = p->role;
    report.apply_to_player_copy(&copy);
    EXPECT_EQ(copy.pitching_ratings_overall.stuff, 57);
    // The player form takes no argument and finds its target through this id, so it has to be set
    // first.
    report.player_id = p->id;
    report.apply_to_player();
    EXPECT_EQ(p->pitching_ratings_overall.stuff, 1);  // the player form recomputes
    report.apply_to_player_copy(nullptr);            // nothing happens
}

}  // namespace
