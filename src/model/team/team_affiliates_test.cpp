// The organisation tree: adopting and releasing affiliates, the lowest
// affiliate, the next higher team, the calendar tests and the director's
// scouting reports.

#include <gtest/gtest.h>

#include <vector>

#include "model/league/league_event.h"
#include "model/staff/coach.h"
#include "model/staff/scouting_report.h"
#include "model/team/opening_days.h"
#include "model/team/team_test_world.h"

namespace {

// Exercises adoption and release of affiliates, the search for the lowest and next higher team,
// the calendar questions and the director's reports against a small test world. Each test starts
// with one top team at level 1 and mostly hangs teams below it through the real
// TEAM::add_affiliate, so slots, parent ids and people are linked by the code under test. The
// calendar tests then edit leagues, events or the date and ask the same question again. Steady
// scopes are opened and closed by C++ blocks, so where a block ends is part of what those tests
// check.
class TeamAffiliates : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        top = add_team();
        // get_next_higher_team accepts a team only if its level number is smaller, so the top team
        // needs a number below that of its affiliates.
        top->level = 1;
    }

    // Adopts as well as stores: the new team gets its parent id, without which is_lowest_affiliate
    // and get_next_higher_team give up at once.
    TEAM* add_affiliate(int level)
    {
        TEAM* team = add_team();
        team->level = uint8_t(level);
        top->add_affiliate(team->team_id, true);
        return team;
    }

    // The id is the list's count after adding, so it is at least 1; the director's code takes an
    // id of 0 or less as no coach. The coach starts in his own team's organisation, so a later
    // change shows that adoption moved him.
    COACH* add_coach(int32_t team_id)
    {
        auto* coach = new COACH;
        database->coaches.add(coach);
        coach->id = database->coaches.count;
        coach->team_id = team_id;
        coach->organization_id = team_id;
        return coach;
    }

    // Counts instead of stopping at the first match, so that an id stored twice shows up as 2.
    int slots_holding(int32_t id) const
    {
        int n = 0;
        for (int32_t slot : top->affiliates)
            n += slot == id;
        return n;
    }

    TEAM* top = nullptr;
};

TEST_F(TeamAffiliates, AddingTwiceKeepsOneSlotAndAdoptsThePeople)
{
    TEAM* affiliate = add_team();
    PLAYER* player = add_player();
    // Adoption reaches players through the affiliate's roster list, so he has to be on the roster
    // before the team is adopted.
    put(affiliate, ROSTER_ALL, player->id);
    player->organization_id = affiliate->team_id;
    COACH* coach = add_coach(affiliate->team_id);

    top->add_affiliate(affiliate->team_id, true);
    // The second call finds the id among the slots and returns before looking for a free one.
    top->add_affiliate(affiliate->team_id, true);
    EXPECT_EQ(slots_holding(affiliate->team_id), 1);
    EXPECT_EQ(affiliate->parent_team_id, top->team_id);
    EXPECT_EQ(player->organization_id, top->team_id);
    EXPECT_EQ(coach->organization_id, top->team_id);

    // Release: the affiliate stands alone with its people.
    top->affiliates[5] = affiliate->team_id;
    // The id now stands in two slots. Removal clears each slot that matches, so one call has to
    // bring the count to 0.
    top->remove_affiliate(affiliate->team_id, true);
    EXPECT_EQ(slots_holding(affiliate->team_id), 0);
    EXPECT_EQ(affiliate->parent_team_id, 0);
    EXPECT_EQ(player->organization_id, affiliate->team_id);
    EXPECT_EQ(coach->organization_id, affiliate->team_id);
}

TEST_F(TeamAffiliates, ATwentyFirstAffiliateIsNotStoredButStillAdopted)
{
    for (int i = 0; i < TEAM_AFFILIATE_SLOTS; ++i)
        add_affiliate(2);
    TEAM* extra = add_team();
    PLAYER* player = add_player();
    put(extra, ROSTER_ALL, player->id);
    // No slot holds 0 any more, so the storing loop runs out without a write, but the adoption
    // after it does not depend on a slot having been found.
    top->add_affiliate(extra->team_id, true);
    EXPECT_EQ(slots_holding(extra->team_id), 0);
    EXPECT_EQ(extra->parent_team_id, top->team_id);
    EXPECT_EQ(player->organization_id, top->team_id);
    EXPECT_EQ(top->count_affiliates(), TEAM_AFFILIATE_SLOTS);
}

TEST_F(TeamAffiliates, LowestAffiliateAndNextHigherTeam)
{
    // With no parent team both questions end early, one with false and the other with null.
    EXPECT_FALSE(top->is_lowest_affiliate());
    EXPECT_EQ(top->get_next_higher_team(), nullptr);

    // The affiliates are added out of level order, so the answers below can't come from the order
    // of the slots.
    TEAM* double_a = add_affiliate(3);
    TEAM* triple_a = add_affiliate(2);
    TEAM* rookie_low_id = add_affiliate(5);
    TEAM* rookie_high_id = add_affiliate(5);
    // Equal level and league strength: the higher id comes first.
    EXPECT_TRUE(rookie_low_id->is_lowest_affiliate());
    EXPECT_FALSE(rookie_high_id->is_lowest_affiliate());
    EXPECT_FALSE(triple_a->is_lowest_affiliate());

    EXPECT_EQ(triple_a->get_next_higher_team(), top);
    // The sorted list runs by level 1, 2, 3, 5, 5 and is searched from its end. For level 3 the
    // two fives and the team itself fail the strict comparison, and the 2 is the first to pass.
    EXPECT_EQ(double_a->get_next_higher_team(), triple_a);
    EXPECT_EQ(rookie_low_id->get_next_higher_team(), double_a);
    // The two teams of level 5 skip each other because an equal level is not higher; both arrive
    // at level 3.
    EXPECT_EQ(rookie_high_id->get_next_higher_team(), double_a);
}

TEST_F(TeamAffiliates, RegularSeasonAndOpeningDayOfTheOrganisation)
{
    database->world->current_date.set_date(4, 2014, 1);
    LEAGUE* minor = add_league(2);
    TEAM* affiliate = add_team(2);
    top->add_affiliate(affiliate->team_id, true);
    EXPECT_FALSE(top->organization_in_regular_season());
    // Only the affiliate's league enters state 2, so the yes has to come from the walk over the
    // slots and not from the top team's own league.
    minor->league_state = 2;
    EXPECT_TRUE(top->organization_in_regular_season());

    EXPECT_FALSE(top->organization_has_opening_day_today());
    auto* event = new LEAGUE_EVENT;
    event->type = LEAGUE_EVENT_REGULAR_SEASON_BEGINS;
    event->league_id = 2;
    event->start_date = database->world->current_date;
    database->world->league_events.add(event);
    EXPECT_TRUE(top->organization_has_opening_day_today());
    // The date still matches today; the event_over mark alone rules the event out.
    event->event_over = 1;
    EXPECT_FALSE(top->organization_has_opening_day_today());
    event->event_over = 0;
    // The start date has to equal today exactly, so moving it by one day is enough for a no.
    event->start_date.add_days(1);
    EXPECT_FALSE(top->organization_has_opening_day_today());
}

// Any level of the organisation opening its season today answers yes,
// whichever of its leagues the event names and wherever it stands among
// the events; an event of another league, of another kind, of another day,
// deleted or over does not.
TEST_F(TeamAffiliates, OpeningDayOfAnyLevelOfTheOrganisation)
{
    struct EVENT_CASE {
        int32_t league_id;
        int32_t type;
        // Added to the world's current date: 0 is today, 1 is tomorrow.
        int days_from_today;
        bool deleted;
        bool over;
    };
    // None of the teams below plays in league 9, so this event counts only where a league id of 0
    // accepts any event.
    const EVENT_CASE opening_of_9 = {9, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 0, false, false};
    const struct {
        const char* name;
        int32_t top_league;
        std::vector<EVENT_CASE> events;
        bool expected;
    } cases[] = {
        {"no event", 1, {}, false},
        {"the top league's", 1, {{1, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 0, false, false}}, true},
        {"the first affiliate's", 1, {{2, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 0, false, false}}, true},
        {"the last affiliate's", 1, {{3, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 0, false, false}}, true},
        {"another league's", 1, {opening_of_9}, false},
        {"another league's, then the last affiliate's",
         1,
         {opening_of_9, {3, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 0, false, false}},
         true},
        {"a top team of no league hears any", 0, {opening_of_9}, true},
        {"another kind of event", 1, {{2, LEAGUE_EVENT_PLAYOFFS_BEGIN, 0, false, false}}, false},
        {"tomorrow", 1, {{2, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 1, false, false}}, false},
        {"deleted", 1, {{3, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 0, true, false}}, false},
        {"over", 1, {{1, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, 0, false, true}}, false},
    };
    database->world->current_date.set_date(4, 2014, 1);
    add_affiliate(2)->league_id = 2;
    add_affiliate(3)->league_id = 3;
    for (const auto& c : cases) {
        // Set anew for each case, since one case gives the top team league 0 and that would turn
        // later answers into yes.
        top->league_id = c.top_league;
        // The world's list owns its events: emptying it frees the last case's.
        database->world->league_events.remove_all();
        for (const EVENT_CASE& e : c.events) {
            auto* added = new LEAGUE_EVENT;
            LEAGUE_EVENT& event = *added;
            event.type = e.type;
            event.league_id = e.league_id;
            event.start_date = database->world->current_date;
            event.start_date.add_days(e.days_from_today);
            event.deleted = uint8_t(e.deleted);
            event.event_over = uint8_t(e.over);
            database->world->league_events.add(added);
        }
        EXPECT_EQ(top->organization_has_opening_day_today(), c.expected) << c.name;
    }
}

// Under a steady scope the events are walked at the first question and
// every organisation is answered from that walk: a change of the levels
// asked answers as a fresh walk would; a change of the events the scope
// promises away is not seen until the outermost scope closes, and the next
// scope walks them afresh.
TEST_F(TeamAffiliates, OpeningDayUnderASteadyScope)
{
    database->world->current_date.set_date(4, 2014, 1);
    top->league_id = 1;
    TEAM* affiliate = add_affiliate(2);
    affiliate->league_id = 2;
    auto* event = new LEAGUE_EVENT;
    event->type = LEAGUE_EVENT_REGULAR_SEASON_BEGINS;
    event->league_id = 2;
    event->start_date = database->world->current_date;
    database->world->league_events.add(event);
    // Not adopted by the top team, so its organisation consists of its own league alone.
    TEAM* other = add_team();
    other->league_id = 5;
    {
        const STEADY_OPENING_DAYS steady;
        // The first question under the scope walks the events and keeps the opening leagues, here
        // just league 2.
        EXPECT_TRUE(top->organization_has_opening_day_today());
        EXPECT_FALSE(other->organization_has_opening_day_today());
        // Only the events are kept. The organisation's leagues are read again at each question, so
        // it is now 1 and 3 against an opening in 2.
        affiliate->league_id = 3;
        EXPECT_FALSE(top->organization_has_opening_day_today());
        affiliate->league_id = 2;
        other->league_id = 0;  // a top team of no league hears any
        EXPECT_TRUE(other->organization_has_opening_day_today());
        other->league_id = 5;
        {
            const STEADY_OPENING_DAYS nested;
            // The event is over, but the nested scope shares the outer one's list, which still
            // holds league 2.
            event->event_over = 1;
            EXPECT_TRUE(top->organization_has_opening_day_today());
        }
        // The nested scope's end leaves the outermost one's walk served.
        EXPECT_TRUE(top->organization_has_opening_day_today());
    }
    // With no scope open the events are walked directly, so the change made inside the scope is
    // seen now.
    EXPECT_FALSE(top->organization_has_opening_day_today());
    {
        const STEADY_OPENING_DAYS steady;
        EXPECT_FALSE(top->organization_has_opening_day_today());
        // The list gathered by the question above is empty and stays so for this scope; reviving
        // the event changes nothing until the next scope opens.
        event->event_over = 0;
        EXPECT_FALSE(top->organization_has_opening_day_today());
    }
    const STEADY_OPENING_DAYS steady;
    EXPECT_TRUE(top->organization_has_opening_day_today());
    EXPECT_FALSE(other->organization_has_opening_day_today());
}

TEST_F(TeamAffiliates, DirectorReportsOnlyForAHumanTeamWithCompleteScouting)
{
    COACH* director = add_coach(top->team_id);
    top->head_scout = director->id;
    PLAYER* player = add_player();
    // A retired player is passed over, so the count of 1 expected below belongs to the other
    // player alone.
    add_player()->retired = 1;

    top->refresh_director_scouting_reports();
    EXPECT_EQ(top->scouting_reports.count, 0) << "a computer team";
    top->human_team = 1;
    database->world->settings.complete_scouting = 0;
    top->refresh_director_scouting_reports();
    EXPECT_EQ(top->scouting_reports.count, 0) << "scouting system off";

    database->world->settings.complete_scouting = 1;
    top->refresh_director_scouting_reports();
    ASSERT_EQ(top->scouting_reports.count, 1);
    EXPECT_NE(database->find_scouting_report(director->id, player->id), nullptr);
    // The second run finds the report by director and player and updates it instead of adding
    // another.
    top->refresh_director_scouting_reports();
    EXPECT_EQ(top->scouting_reports.count, 1) << "brought up to date, not made again";
}

}  // namespace
