// The commissioner's league operations: the refused deletion of the last
// league, the inaugural draft's rounds, pool and refusals, the pool
// pitchers' roles, the AI's roster rights over a league and its
// affiliates, who may run them online and the developers' recalculation.

#include "model/league/league_functions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"
#include "model/transactions/draft.h"
#include "model/world/association.h"
#include "model/world/world.h"

namespace {

// A fixture that links teams and leagues by hand on top of the shared test world. The world's own
// league has id 1, and the tests add others under the ids they name.
class LeagueFunctions : public TeamTestWorld {
protected:
    // The teams become the league's single division.
    static void seat(LEAGUE* target, std::initializer_list<TEAM*> teams)
    {
        // The new sub-league and division are handed over to the league's lists. Calling this
        // twice for one league would give it a second sub-league instead of extending the first.
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        for (TEAM* team : teams) {
            // The link is kept on both sides: the division lists the team's id and the team
            // carries the league's id. Setting just one of them would leave the two views of the
            // league disagreeing.
            division->add_team_id(team->team_id);
            team->league_id = target->league_id;
        }
        sub_league->divisions.add(division);
        target->sub_leagues.add(sub_league);
    }
};

TEST_F(LeagueFunctions, TheOnlyLeagueIsNotDeleted)
{
    // The list holds two leagues here, but one is marked deleted, so the refusal has to count the
    // leagues still in play and not the entries of the list.
    add_league(2)->deleted = 1;
    // -1 is no league's id, so finding it unchanged afterwards shows that a refusal writes nothing
    // through the pointer.
    int32_t selected = -1;
    EXPECT_EQ(delete_league_of_game(database, 1, &selected), LEAGUE_DELETE_RESULT::ONLY_LEAGUE);
    EXPECT_EQ(league->deleted, 0);
    EXPECT_EQ(selected, -1);
    // League 2 exists but is already deleted and league 9 was not added; both give the same
    // answer.
    EXPECT_EQ(delete_league_of_game(database, 2, &selected), LEAGUE_DELETE_RESULT::NO_LEAGUE);
    EXPECT_EQ(delete_league_of_game(database, 9, &selected), LEAGUE_DELETE_RESULT::NO_LEAGUE);
}

// The second of two leagues goes with its teams; the first, the last one
// left, becomes the game's league.
TEST_F(LeagueFunctions, DeletingALeagueTakesItsTeamsAndSelectsTheLastLeft)
{
    // With leagues 1, 2 and 3 in the list, deleting 2 leaves 1 and 3. The later of them in the
    // list, 3, has to be chosen, which tells "last remaining" apart from "first remaining".
    LEAGUE* second = add_league(2);
    LEAGUE* third = add_league(3);
    TEAM* kept = add_team(1);
    TEAM* gone = add_team(2);
    seat(league, {kept});
    seat(second, {gone});
    // The league about to be deleted is made the current one, so the 3 expected below can come
    // from nothing but the deletion.
    current_league_id = 2;
    int32_t selected = 0;
    ASSERT_EQ(delete_league_of_game(database, 2, &selected), LEAGUE_DELETE_RESULT::DELETED);
    EXPECT_NE(second->deleted, 0);
    EXPECT_NE(gone->deleted, 0);
    EXPECT_EQ(kept->deleted, 0);
    EXPECT_EQ(selected, 3);
    EXPECT_EQ(current_league_id, 3);

    // Two left: the third goes, the first is the last one left.
    ASSERT_EQ(delete_league_of_game(database, 3, &selected), LEAGUE_DELETE_RESULT::DELETED);
    // Leagues 2 and 3 are now both deleted, so league 1 is selected and becomes the one that may
    // not go, as the last call confirms.
    EXPECT_NE(third->deleted, 0);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(delete_league_of_game(database, 1, &selected), LEAGUE_DELETE_RESULT::ONLY_LEAGUE);
}

TEST_F(LeagueFunctions, InauguralDraftRoundsFollowTheLargestOrganisationAndTheLimit)
{
    // most_affiliates counts the filled slots of the larger team. The expected rounds are (1 +
    // most_affiliates) times the limit, with 25 standing in for a limit of 0.
    struct CASE {
        const char* what;
        uint16_t limit;
        int32_t most_affiliates;
        int32_t rounds;
    };
    // Traced: 1 x 28 = 28 equals the stored limit, so 20 are added, giving 48. With the limit
    // unset, 1 x 25 = 25 differs from the stored 0, so nothing is added. 4 x 26 gives 104 and 2 x
    // 25 gives 50.
    const CASE cases[] = {
        {"no affiliates, limit 28: the limit and 20", 28, 0, 48},
        {"no affiliates, limit unset: 25", 0, 0, 25},
        {"three affiliates at most, limit 26", 26, 3, 104},
        {"one affiliate, limit unset", 0, 1, 50},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is set up again for each case. Otherwise the teams seated by an earlier case
        // would still belong to the league, and the three-affiliate team would decide the last
        // case too.
        SetUp();
        league->rules_active_roster_limit = c.limit;
        TEAM* small = add_team(1);
        TEAM* large = add_team(1);
        // A smaller organisation beside the largest counts for nothing.
        if (c.most_affiliates > 0)
            small->affiliates[5] = 90;
        // The slots filled are 0, 6 and 12, with gaps between them, so a count that stopped at the
        // first empty slot would come out too small. The ids from 100 up belong to no team made
        // here: a slot counts because it is filled, not because its team is found.
        for (int32_t slot = 0; slot < c.most_affiliates; ++slot)
            large->affiliates[slot * 6] = 100 + slot;
        seat(league, {small, large});
        EXPECT_EQ(inaugural_draft_rounds(*league), c.rounds);
    }
}

TEST_F(LeagueFunctions, APoolPitchersRoleFollowsHisStarterGrade)
{
    struct CASE {
        const char* what;
        uint8_t role;
        int32_t grade;
        uint8_t becomes;
    };
    // In these codes 11 is a starter, 12 a reliever and 13 a closer. The reliever graded 3 against
    // the one graded 2 pins the threshold, and the starter graded 0 shows that an existing starter
    // is kept whatever his grade. A pitcher with role 0 is judged by grade alone.
    const CASE cases[] = {
        {"a reliever graded 3 starts", 12, 3, 11}, {"a reliever graded 2 relieves", 12, 2, 12},
        {"a closer graded 2 stays a closer", 13, 2, 13}, {"a closer graded 4 starts", 13, 4, 11},
        {"a starter graded 0 stays a starter", 11, 0, 11}, {"no role, graded 1: reliever", 0, 1, 12},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(draft_pool_pitcher_role(c.role, c.grade), c.becomes);
    }
}

// Forbidding touches the league's own teams only; allowing frees them and
// their affiliates, human-run or not.
TEST_F(LeagueFunctions, AiRosterRightsReachAffiliatesOnlyWhenGranted)
{
    add_league(2);
    TEAM* club = add_team(1);
    TEAM* human = add_team(1);
    // A human-run team is included because neither operation may skip it: it has to be forbidden
    // and allowed just like the computer's club.
    human->human_team = 1;
    TEAM* farm = add_team(2);
    // The farm team is tied to the club through an affiliate slot alone and is not seated in the
    // league. Walking the league's own teams therefore misses it, and following the affiliates
    // finds it.
    club->affiliates[2] = farm->team_id;
    // The lookup of this id finds nothing, so granting the rights has to pass over the slot
    // without touching a team.
    club->affiliates[4] = 77;  // names no team
    seat(league, {club, human});

    forbid_ai_roster_moves(*league);
    EXPECT_EQ(club->prevent_any_moves, 1);
    EXPECT_EQ(human->prevent_any_moves, 1);
    EXPECT_EQ(farm->prevent_any_moves, 0);

    // Forbidding left this flag at 0, so it is set by hand. Without that, the last expectation
    // would hold even if affiliates were ignored.
    farm->prevent_any_moves = 1;
    allow_ai_roster_moves(database, *league);
    EXPECT_EQ(club->prevent_any_moves, 0);
    EXPECT_EQ(human->prevent_any_moves, 0);
    EXPECT_EQ(farm->prevent_any_moves, 0);
}

// The events of the type in the league, by name, and how many are open.
static std::vector<std::string> open_events(const WORLD* world, int32_t league_id, int32_t type)
{
    // Events that are over or deleted are left out. Comparing the result with a list of one name
    // therefore proves two things at once: the new event is there, and no earlier one of that type
    // is still open.
    std::vector<std::string> names;
    for (int32_t i = 0; i < world->league_events.count; ++i)
        if (const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
            event && event->league_id == league_id && event->type == type && !event->event_over && !event->deleted)
            names.emplace_back(event->name.c_str());
    return names;
}

// Alone, a league schedules its own draft under its abbreviation; in an
// association every league of it does, under the association's, and an
// earlier free-agent draft event is done.
TEST_F(LeagueFunctions, AFreeAgentDraftIsScheduledTodayInEveryLeagueOfTheAssociation)
{
    // The number under which the event list stores a free-agent draft; open_events filters by it.
    constexpr int32_t FREE_AGENT_DRAFT_EVENT = 28;
    league->abbr.set("NL");
    seat(league, {add_team(1), add_team(1)});
    // The draft is marked as started beforehand so that the 0 expected below shows scheduling puts
    // it back to not started.
    league->free_agent_draft->started = 1;
    database->world->current_date.set_date(3, 2021, 10);
    // The league belongs to no association yet, so it is the single league scheduled and its own
    // abbreviation names the event.
    ASSERT_EQ(schedule_free_agent_draft(database, league), 1);
    EXPECT_EQ(open_events(database->world, 1, FREE_AGENT_DRAFT_EVENT), std::vector<std::string>{"NL Free Agent Draft"});
    const DRAFT* draft = league->free_agent_draft;
    // Four fields are compared as one list, so a failure prints them side by side.
    EXPECT_EQ((std::vector<int32_t>{draft->draft_type, draft->rounds, draft->league_id, draft->started}),
              (std::vector<int32_t>{DRAFT_TYPE_FREE_AGENT, 20, 1, 0}));
    EXPECT_EQ(league->next_draft_type, DRAFT_TYPE_FREE_AGENT);
    EXPECT_EQ(league->show_draft_pool, 1);

    LEAGUE* partner = add_league(2);
    seat(partner, {add_team(2), add_team(2)});
    auto* association = new ASSOCIATION;
    database->world->associations.add(association);
    // The id is the list's count after adding, so the first association gets 1. Taking the count
    // before adding would give it 0.
    association->association_id = database->world->associations.count;
    association->abbreviation.set("PBA");
    association->add_league(1);
    association->add_league(2);
    // The call names league 1 alone, yet both leagues are scheduled because they now share an
    // association.
    ASSERT_EQ(schedule_free_agent_draft(database, league), 2);
    // The exact match also shows that the "NL Free Agent Draft" event of the first call is no
    // longer open, though it was set for the same day.
    EXPECT_EQ(open_events(database->world, 1, FREE_AGENT_DRAFT_EVENT),
              std::vector<std::string>{"PBA Free Agent Draft"});
    EXPECT_EQ(open_events(database->world, 2, FREE_AGENT_DRAFT_EVENT),
              std::vector<std::string>{"PBA Free Agent Draft"});
    EXPECT_EQ(partner->free_agent_draft->rounds, 20);
    EXPECT_EQ(partner->show_draft_pool, 1);
}

// Rostered players and the free agents who last played in the league, in
// none or in one of its minor leagues go into today's inaugural draft;
// those of another league and the retired stay out. In an association
// every league of it drafts under its name, an earlier event done.
TEST_F(LeagueFunctions, TheInauguralDraftReleasesEveryPlayerIntoTodaysDraft)
{
    constexpr int32_t INAUGURAL_DRAFT_EVENT = 1;
    league->abbr.set("NL");
    // No team here has an affiliate, so the product is 28, equal to the stored limit, and 20 are
    // added: the 48 rounds expected below.
    league->rules_active_roster_limit = 28;
    // League 2 becomes a minor league of league 1, so its former players belong in the pool.
    // League 3 stays unrelated, and a free agent who last played there must stay out.
    add_league(2)->parent_league_id = 1;
    add_league(3);
    TEAM* first = add_team(1);
    TEAM* second = add_team(1);
    seat(league, {first, second});
    std::vector<PLAYER*> rostered;
    for (TEAM* team : {first, second})
        for (int32_t i = 0; i < 3; ++i) {
            PLAYER* player = add_player();
            // Membership is recorded twice, in the player's own fields and in the team's roster,
            // so both have to be filled for the release to start from a consistent state.
            player->team_id = player->organization_id = team->team_id;
            player->league_id = 1;
            put(team, ROSTER_ALL, player->id);
            rostered.push_back(player);
        }
    // The free agents differ in just two things, the league they last played in and whether they
    // are retired. A last league of 0 stands for none.
    const auto free_agent = [&](int32_t last_league, bool retired) {
        PLAYER* player = add_player();
        player->free_agent = 1;
        player->last_league_id = last_league;
        player->retired = retired ? 1 : 0;
        return player;
    };
    PLAYER* from_here = free_agent(1, false);
    PLAYER* never_played = free_agent(0, false);
    PLAYER* from_the_minors = free_agent(2, false);
    PLAYER* from_elsewhere = free_agent(3, false);
    // He last played in this very league, so his retirement is the one reason left for keeping him
    // out.
    PLAYER* retired = free_agent(1, true);
    database->world->current_date.set_date(3, 2021, 10);

    ASSERT_EQ(schedule_inaugural_draft(database, league), LEAGUE_FUNCTION_RESULT::OK);
    // Release and entry into the pool are checked together: each player has to be a free agent,
    // eligible, and bound to this league's draft by its id.
    for (const PLAYER* player : rostered) {
        EXPECT_TRUE(player->free_agent);
        EXPECT_TRUE(player->draft_eligible);
        EXPECT_EQ(player->draft_league_id, 1);
    }
    // A 0 in the first roster slot stands for an empty roster here, since the players were put in
    // from the front.
    for (const TEAM* team : {first, second})
        EXPECT_EQ(team->rosters[ROSTER_ALL][0], 0) << "every organisation emptied";
    for (const PLAYER* player : {from_here, never_played, from_the_minors})
        EXPECT_TRUE(player->draft_eligible) << player->id;
    for (const PLAYER* player : {from_elsewhere, retired})
        EXPECT_FALSE(player->draft_eligible) << player->id;
    const DRAFT* draft = league->inaugural_draft;
    EXPECT_EQ((std::vector<int32_t>{draft->draft_type, draft->rounds, draft->league_id, draft->started}),
              (std::vector<int32_t>{DRAFT_TYPE_INAUGURAL, 48, 1, 0}));
    EXPECT_EQ(league->next_draft_type, DRAFT_TYPE_INAUGURAL);
    EXPECT_EQ(league->show_draft_pool, 1);
    EXPECT_EQ(open_events(database->world, 1, INAUGURAL_DRAFT_EVENT), std::vector<std::string>{"NL Inaugural Draft"});
    // The event is dated today, which counts as pending as long as the draft has not been held.
    EXPECT_TRUE(league_draft_pending(database->world, 1));

    LEAGUE* partner = add_league(4);
    // The product is 1 x 25 = 25, which differs from the stored 0, so the extra 20 rounds are not
    // added.
    partner->rules_active_roster_limit = 0;  // unset: 25 rounds
    seat(partner, {add_team(4), add_team(4)});
    auto* association = new ASSOCIATION;
    database->world->associations.add(association);
    association->association_id = database->world->associations.count;
    association->abbreviation.set("PBA");
    association->add_league(1);
    association->add_league(4);
    // The same league is scheduled a second time, now with its rosters already emptied. That is
    // accepted because it is still a top-level league in its preseason, and it renews the draft
    // under the association's name.
    ASSERT_EQ(schedule_inaugural_draft(database, league), LEAGUE_FUNCTION_RESULT::OK);
    for (const int32_t id : {1, 4})
        EXPECT_EQ(open_events(database->world, id, INAUGURAL_DRAFT_EVENT),
                  std::vector<std::string>{"PBA Inaugural Draft"});
    EXPECT_EQ(partner->inaugural_draft->rounds, 25);
    EXPECT_EQ(partner->next_draft_type, DRAFT_TYPE_INAUGURAL);
}

// Only a top-level league in its preseason releases its players into an
// inaugural draft; any other is refused with nothing released or
// scheduled.
TEST_F(LeagueFunctions, TheInauguralDraftIsRefusedOutsideATopLevelPreseason)
{
    struct CASE {
        const char* what;
        int32_t parent;
        uint8_t state;
        bool deleted;
        LEAGUE_FUNCTION_RESULT result;
    };
    // Each row breaks a single condition and keeps the others right, so the result names the
    // cause. The deleted league, for example, is otherwise a top-level league in its preseason.
    const CASE cases[] = {
        {"a minor league", 7, LEAGUE_STATE_PRESEASON, false, LEAGUE_FUNCTION_RESULT::NOT_TOP_LEVEL},
        {"spring training", 0, LEAGUE_STATE_SPRING_TRAINING, false, LEAGUE_FUNCTION_RESULT::NOT_PRESEASON},
        {"the regular season", 0, LEAGUE_STATE_REGULAR_SEASON, false, LEAGUE_FUNCTION_RESULT::NOT_PRESEASON},
        {"the offseason", 0, LEAGUE_STATE_OFFSEASON, false, LEAGUE_FUNCTION_RESULT::NOT_PRESEASON},
        {"a deleted league", 0, LEAGUE_STATE_PRESEASON, true, LEAGUE_FUNCTION_RESULT::NO_LEAGUE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        TEAM* team = add_team(1);
        seat(league, {team});
        // A rostered player serves as the witness: if a refusal came after the release had begun,
        // he would be off the roster or eligible for the draft.
        PLAYER* player = add_player();
        player->team_id = player->organization_id = team->team_id;
        put(team, ROSTER_ALL, player->id);
        league->parent_league_id = c.parent;
        league->league_state = c.state;
        league->deleted = c.deleted ? 1 : 0;
        // The check and the operation have to agree, so a caller can ask first and rely on the
        // same answer when scheduling.
        EXPECT_EQ(check_inaugural_draft(league), c.result);
        EXPECT_EQ(schedule_inaugural_draft(database, league), c.result);
        EXPECT_EQ(team->rosters[ROSTER_ALL][0], player->id);
        EXPECT_FALSE(player->draft_eligible);
        // The world was just set up again and holds no events, so a count of 0 proves that nothing
        // was scheduled.
        EXPECT_EQ(database->world->league_events.count, 0);
    }
    EXPECT_EQ(check_inaugural_draft(nullptr), LEAGUE_FUNCTION_RESULT::NO_LEAGUE);
}

// Online, the league functions are the commissioner's; in any other game
// every manager's.
TEST_F(LeagueFunctions, OnlineOnlyTheCommissionerRunsTheLeagueFunctions)
{
    auto* manager = new HUMAN_MANAGER();
    database->human_managers.add(manager);
    // Manager ids are counted from 1, as the count is taken after adding. An id of 0 is left to
    // mean no manager.
    manager->id = database->human_managers.count;
    struct CASE {
        const char* what;
        bool online, active, commissioner, may;
    };
    // Without an active manager the answer depends on the mode alone: allowed offline, refused
    // online. Online, the commissioner's flag on the active manager then makes the difference.
    const CASE cases[] = {
        {"offline, nobody", false, false, false, true},
        {"offline, a manager", false, true, false, true},
        {"online, nobody", true, false, false, false},
        {"online, a manager", true, true, false, false},
        {"online, the commissioner", true, true, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        database->world->settings.online_league_mode = c.online ? 1 : 0;
        database->active_human_manager = c.active ? manager : nullptr;
        // The same manager object serves every row, so his flag is written each time, also when it
        // is false.
        manager->set_commissioner_mode(c.commissioner);
        EXPECT_EQ(may_run_league_functions(database), c.may);
    }
    // The last row leaves the manager active, so the pointer is cleared before the test ends.
    database->active_human_manager = nullptr;
}

// The developers' recalculation clears the stats part of every player's
// values and works them out again; without the developer tools nothing
// changes.
TEST_F(LeagueFunctions, RecalculatingEveryPlayersValuesIsADeveloperTool)
{
    PLAYER* player = add_player();
    player->values.stats_value = 40;
    player->values.pitching_stats_value = 30;
    player->values.stats_mod = 50;
    // -500 is a marker that recalculation has to replace. The three stats values start above 0, so
    // clearing them shows as well.
    player->values.overall_value = -500;
    // The switch is global and not part of the test world, so setting up a new world would not
    // restore it. It is saved here and put back on the last line; the checks between are EXPECTs,
    // which carry on after a failure and so reach that line.
    const bool developer = gs_developer_tools;
    gs_developer_tools = false;
    EXPECT_EQ(recalculate_all_player_values(database), LEAGUE_FUNCTION_RESULT::NOT_DEVELOPER);
    // The refusal has to come before anything is cleared, so all four values are still as they
    // were set.
    EXPECT_EQ((std::vector<int32_t>{player->values.stats_value, player->values.pitching_stats_value,
                                    player->values.stats_mod, player->values.overall_value}),
              (std::vector<int32_t>{40, 30, 50, -500}));
    gs_developer_tools = true;
    EXPECT_EQ(recalculate_all_player_values(database), LEAGUE_FUNCTION_RESULT::OK);
    EXPECT_EQ((std::vector<int32_t>{player->values.stats_value, player->values.pitching_stats_value,
                                    player->values.stats_mod}),
              (std::vector<int32_t>{0, 0, 0}));
    // The test asks just that the marker is gone, because the new value depends on the rating
    // rules and not on this operation.
    EXPECT_NE(player->values.overall_value, -500) << "worked out again";
    gs_developer_tools = developer;
}

// Expansion waits for an inaugural or free-agent draft not yet held,
// today's included.
TEST_F(LeagueFunctions, ADraftIsPendingFromTodayUntilItIsHeld)
{
    struct CASE {
        const char* what;
        int32_t type, league_id, day;
        bool over, pending;
    };
    // Today is the 10th. The rows vary the day, the type, the league and whether the draft was
    // held: the 10th and the 17th count, the 9th does not, and a type of 5 is no draft of the kind
    // looked for.
    const CASE cases[] = {
        {"a free-agent draft today", 28, 1, 10, false, true},
        {"an inaugural draft next week", 1, 1, 17, false, true},
        {"a draft held today", 28, 1, 10, true, false},
        {"a draft of yesterday", 1, 1, 9, false, false},
        {"another league's draft", 28, 2, 10, false, false},
        {"an amateur draft", 5, 1, 12, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world keeps the events of earlier rows out; the pending draft of the first row
        // would otherwise answer for the later ones.
        SetUp();
        database->world->current_date.set_date(3, 2021, 10);
        CALENDAR_DATE date;
        date.set_date(3, 2021, c.day);
        database->world->add_event(date, c.type, c.league_id, "draft");
        if (c.over)
            database->world->mark_events_done(c.league_id, c.type);
        EXPECT_EQ(league_draft_pending(database->world, 1), c.pending);
    }
}

// Each reset clears its own fields of every player and leaves the others.
TEST_F(LeagueFunctions, EachPlayerResetClearsItsOwnFields)
{
    // Gives a player something to lose in each of the five groups. A field left at its reset value
    // would make its check pass without the reset doing anything.
    const auto worn = [&](PLAYER* player) {
        player->injury_is_injured = 1;
        player->injury_left = 30;
        player->injury_dl_left = 15;
        player->injury_id = 4;
        player->injury_text.set("sore arm");
        player->fatigue_pitches[5] = 90;
        player->fatigue_points = 40;
        player->fatigue_played_today = 1;
        player->morale = 20;
        player->morale_team_performance = -30;
        player->free_agent_type = 3;
        player->mlb_service_years = 4;
        player->pro_service_days_this_year = 80;
        player->options_used = 2;
        player->experience = 7;
    };
    // injured, tired, unhappy, compensation, service
    const auto state = [](const PLAYER* p) {
        // Each entry is true while any field of its group is still worn, so a reset that clears
        // only part of its group leaves the entry true.
        return std::vector<bool>{p->injury_is_injured || p->injury_left || p->injury_dl_left || p->injury_id ||
                                     !p->injury_text.is_empty(),
                                 p->fatigue_pitches[5] || p->fatigue_points || p->fatigue_played_today,
                                 p->morale != 100 || p->morale_team_performance != 0, p->free_agent_type != 0,
                                 p->mlb_service_years || p->pro_service_days_this_year || p->options_used ||
                                     p->experience};
    };
    struct CASE {
        PLAYER_RESET reset;
        std::vector<bool> signed_player, free_agent;
    };
    // Each reset turns its own entry false and leaves the other four true. Compensation is the
    // exception between the two players: the signed one keeps his type and the free agent loses
    // it.
    const CASE cases[] = {
        {PLAYER_RESET::INJURIES, {false, true, true, true, true}, {false, true, true, true, true}},
        {PLAYER_RESET::FATIGUE, {true, false, true, true, true}, {true, false, true, true, true}},
        {PLAYER_RESET::MORALE, {true, true, false, true, true}, {true, true, false, true, true}},
        {PLAYER_RESET::COMPENSATION, {true, true, true, true, true}, {true, true, true, false, true}},
        {PLAYER_RESET::SERVICE_TIME, {true, true, true, true, false}, {true, true, true, true, false}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(int(c.reset));
        SetUp();
        PLAYER* signed_player = add_player();
        PLAYER* free_agent = add_player(1);
        free_agent->free_agent = 1;
        worn(signed_player);
        worn(free_agent);
        reset_all_players(database, c.reset);
        EXPECT_EQ(state(signed_player), c.signed_player);
        EXPECT_EQ(state(free_agent), c.free_agent);
    }
}

// The commissioner takes every club of the league; a manager who ran one is
// left without a club, not holding one that is no longer his. Releasing all
// hands every club back to the computer and frees every manager.
TEST_F(LeagueFunctions, TheCommissionerTakesEveryClubAndAllGoBackToTheComputer)
{
    add_league(1);
    TEAM* free_club = add_team(1);
    TEAM* others = add_team(1);
    TEAM* outside = add_team(2);
    seat(league, {free_club, others});
    // Makes a manager and records the club on his side only; a team_id of 0 means no club. The
    // club's own fields have to be set separately, as is done for the rival below.
    auto make_manager = [&](int32_t team_id) {
        auto* manager = new HUMAN_MANAGER();
        database->human_managers.add(manager);
        manager->id = database->human_managers.count;
        manager->team_id = team_id;
        return manager;
    };
    HUMAN_MANAGER* chief = make_manager(0);
    HUMAN_MANAGER* rival = make_manager(others->team_id);
    // The rival and his club now name each other. Taking the club has to change both sides, or he
    // would go on naming a club that names someone else.
    others->human_team = 1;
    others->human_id = rival->id;
    // The outside club is barred from making moves before anything runs, so the final loop can
    // show that releasing everything reaches clubs beyond the league.
    outside->prevent_any_moves = 1;

    // The count of 2 covers the free club and the rival's club alike; the club outside the league
    // is not counted.
    EXPECT_EQ(take_control_of_league_teams(database, *league, chief), 2);
    for (const TEAM* team : {free_club, others}) {
        EXPECT_EQ(team->human_team, 1);
        EXPECT_EQ(team->human_id, chief->id);
    }
    EXPECT_EQ(rival->team_id, 0) << "the rival holds no club that is not his";
    EXPECT_EQ(outside->human_team, 0) << "a club of another league stays as it was";

    // The chief is given a club by hand so that releasing has a link to clear on his side too.
    chief->team_id = free_club->team_id;
    release_all_teams_to_computer(database);
    for (const TEAM* team : {free_club, others, outside}) {
        EXPECT_EQ(team->human_team, 0);
        EXPECT_EQ(team->human_id, 0);
        EXPECT_EQ(team->prevent_any_moves, 0);
    }
    EXPECT_EQ(chief->team_id, 0);
}

}  // namespace
