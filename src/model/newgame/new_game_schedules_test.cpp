// Schedules of the leagues a game gained and the inaugural draft of a new
// top league: the rounds, the one announcement, the leagues left alone.

#include "model/newgame/new_game_schedules.h"

#include <gtest/gtest.h>

#include <string>

#include "model/league/league_event.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game.h"
#include "model/team/team_test_world.h"
#include "model/transactions/draft.h"
#include "model/world/geography.h"

namespace {

// A world with one nation and a starting year of 2013, in which each test makes its own fictional
// leagues. The inherited league is marked deleted and doubles as the example of a league that must
// not be scheduled.
class NewGameSchedules : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        auto* usa = new NATION;
        usa->id = 206;
        usa->this_is_the_usa = 1;
        ASSERT_TRUE(database->world->add_nation(usa));
        database->world->current_date.set_date_time(1, 2013, 10, 8, 0, 0);
        database->world->settings.starting_year = 2013;
        // The test world's league 1 has no clubs: keep it out of the way.
        league->deleted = 1;
    }

    // Makes a top league by default; a parent id and a level of 2 make a minor league below it. A
    // failed creation comes back as null, so callers assert the result before they use it.
    LEAGUE* make(int32_t parent = 0, int32_t level = 1)
    {
        const NEW_GAME_COUNTS counts;
        const int32_t id = create_fictional_league(database, &counts, parent, level, 0, nullptr);
        return id > 0 ? database->get_league(id) : nullptr;
    }

    // Counts finished events too, unlike the check in the code under test, so a second
    // announcement shows up as 2. When several match, name holds the last one.
    int32_t inaugural_events(int32_t league_id, std::string* name = nullptr)
    {
        int32_t count = 0;
        for (int32_t i = 0; i < database->world->league_events.count; ++i) {
            const auto* event = static_cast<const LEAGUE_EVENT*>(database->world->league_events.get(i));
            if (event && !event->deleted && event->type == 1 && event->league_id == league_id) {
                ++count;
                if (name)
                    *name = event->name.c_str();
            }
        }
        return count;
    }
};

TEST_F(NewGameSchedules, InauguralRoundsFollowTheLargestOrganisationAndTheRosterLimit)
{
    struct CASE {
        uint16_t limit;
        int32_t affiliates;
        int32_t rounds;
    };
    // In order: 5 teams * 25 = 125; 1 * 25 equals the limit, so 20 are added; a limit of 0 counts
    // as 25 but is compared as 0, so nothing is added; 2 * 25 = 50; 3 * 30 = 90.
    const CASE cases[] = {{25, 4, 125}, {25, 0, 45}, {0, 0, 25}, {0, 1, 50}, {30, 2, 90}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.affiliates);
        LEAGUE top;
        top.rules_active_roster_limit = c.limit;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        TEAM* club = add_team(0);
        TEAM* small = add_team(0);
        // The club without affiliates goes in first, so a result taken from the first club of the
        // division would be too small in the cases with affiliates.
        division->add_team_id(small->team_id);
        division->add_team_id(club->team_id);
        sub_league->divisions.add(division);
        top.sub_leagues.add(sub_league);
        // Fills slots 0, 3, 6 and 9 when there are four affiliates; a count that stopped at the
        // first gap would find only one.
        for (int32_t a = 0; a < c.affiliates; ++a)
            club->affiliates[a * 3] = add_team(0)->team_id;  // slots need not be the first
        EXPECT_EQ(inaugural_draft_rounds(top, database), c.rounds);
    }
}

TEST_F(NewGameSchedules, ANewTopLeagueIsScheduledAndAnnouncesItsDraftOnce)
{
    LEAGUE* fbl = make();
    ASSERT_NE(fbl, nullptr);
    // The minor league gives the top league's clubs an affiliate each, which is where the 50
    // rounds expected below come from: (1 + 1) * 25.
    LEAGUE* aaa = make(fbl->league_id, 2);
    ASSERT_NE(aaa, nullptr);
    // Has to come before the announcement, which creates season events for leagues flagged here.
    create_new_game_schedules(database);
    EXPECT_EQ(fbl->schedule_created, 1);
    EXPECT_EQ(aaa->schedule_created, 1);
    EXPECT_EQ(league->schedule_created, 0);  // deleted
    EXPECT_TRUE(database->world->league_has_games(fbl->league_id));
    EXPECT_TRUE(database->world->league_has_games(aaa->league_id));

    announce_inaugural_draft(database);
    // The repeat is the point of the test: it must find the event added by the first call and add
    // no other.
    announce_inaugural_draft(database);
    std::string name;
    EXPECT_EQ(inaugural_events(fbl->league_id, &name), 1);
    EXPECT_EQ(name, "FBL Inaugural Draft");
    EXPECT_EQ(inaugural_events(aaa->league_id), 0);  // a minor league has none
    EXPECT_EQ(fbl->next_draft_type, 1);
    EXPECT_EQ(fbl->inaugural_draft->league_id, fbl->league_id);
    EXPECT_EQ(fbl->inaugural_draft->rounds, 50);  // two levels of 25
    EXPECT_EQ(fbl->inaugural_draft->draft_type, DRAFT_TYPE_INAUGURAL);
}

TEST_F(NewGameSchedules, ALeagueWithGamesIsLeftAloneAndOneWithoutADraftAnnouncesNone)
{
    LEAGUE* fbl = make();
    ASSERT_NE(fbl, nullptr);
    create_new_game_schedules(database);
    const int32_t games = database->world->scheduled_games.count;
    ASSERT_GT(games, 0);
    // The flag is cleared while the games stay. If it is still 0 after the next pass, the league
    // was skipped because of its games and not because of the flag.
    fbl->schedule_created = 0;
    fbl->start_fantasy_draft = 0;
    LEAGUE* later = make();
    ASSERT_NE(later, nullptr);
    later->start_fantasy_draft = 0;
    create_new_game_schedules(database);
    EXPECT_EQ(fbl->schedule_created, 0);  // it had its games
    EXPECT_EQ(later->schedule_created, 1);
    // The first league was skipped, so the growth comes from the league made later.
    EXPECT_GT(database->world->scheduled_games.count, games);

    // The year must be filled in even though this league holds no draft, since that step runs
    // before the draft conditions are tested.
    fbl->season_year = 0;
    announce_inaugural_draft(database);
    EXPECT_EQ(fbl->season_year, 2013);
    EXPECT_EQ(inaugural_events(fbl->league_id), 0);
    EXPECT_EQ(inaugural_events(later->league_id), 0);

    // Without a database both functions return before they touch the progress bar or any league.
    EXPECT_NO_FATAL_FAILURE(create_new_game_schedules(nullptr));
    EXPECT_NO_FATAL_FAILURE(announce_inaugural_draft(nullptr));
}

}  // namespace
