// The start's steps beyond the world's generation: the managers, the day
// the world starts on, the usage count, the rules of a league without
// minors and of a league replaying history.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_test_support.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/calendar_date.h"

namespace {

// Each call of the usage hook as a pair of kind and id, in order. It lives outside the fixture
// because the hook is a free function, so SetUp has to empty it between tests.
std::vector<std::pair<int32_t, int32_t>> usage_counted;

bool count_usage(int32_t kind, int32_t id)
{
    usage_counted.emplace_back(kind, id);
    return true;
}

// Sets process-wide state for each test and puts it back afterwards: the pending notice, the usage
// hook and the number of hash rounds. Tests that want the usage count install count_usage
// themselves.
class NewGameStartSteps : public new_game_test::NewGameHome {
protected:
    void SetUp() override
    {
        NewGameHome::SetUp();
        // A notice another test left pending would stop the first day.
        status_notice = STATUS_NOTICE();
        usage_counted.clear();
        // Read before the next line overwrites it; in the other order TearDown would restore 10000
        // instead of the earlier setting.
        hash_rounds = get_commissioner_hash_iterations();
        set_commissioner_hash_iterations(10000);
    }
    void TearDown() override
    {
        // Removes the hook even if the test did not install it, so that no later test in the same
        // process adds to usage_counted.
        set_new_game_usage_hook(nullptr);
        set_commissioner_hash_iterations(hash_rounds);
        NewGameHome::TearDown();
    }
    // Carries the earlier setting from SetUp to TearDown.
    int32_t hash_rounds = 0;
};

TEST_F(NewGameStartSteps, AChildManagerIsMadeGrownAndEveryAgeFollowsTheDate)
{
    struct CASE {
        const char* why;
        int32_t born;
        int32_t born_after;
        // Age on 1 April 1980, before the birthday on 15 June: someone born in 1943 is 1980 - 1943
        // - 1 = 36, and someone born in 1969 is 10.
        int32_t age_after;
    };
    // Start 1980: 1980 - 10 = 1970 is the first year moved back, by
    // 1980 - 2012 = -32 years.
    const CASE cases[] = {
        {"born 1975: a child of five, moved to 1943", 1975, 1943, 36},
        {"born 1970: the first year moved", 1970, 1938, 41},
        {"born 1969: a grown man keeps his date", 1969, 1969, 10},
        {"born 1960: kept", 1960, 1960, 19},
    };
    DATABASE* database = make_current_test_database("Managers.lg");
    CALENDAR_DATE today;
    // The arguments run month, year, day, so this is 1 April 1980.
    today.set_date(4, 1980, 1);
    database->world->current_date = today;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Lives on the stack and is never added to the database; the set-up works on the pointer
        // it is given.
        HUMAN_MANAGER manager;
        manager.date_of_birth.set_date(6, c.born, 15);
        // Typed without a password being asked for, to show that the confirmation is emptied in
        // that case too.
        manager.password_confirmation.set("typed");
        set_up_new_game_manager(database, &manager, 1980, today);
        EXPECT_EQ(manager.date_of_birth.year, c.born_after);
        // Only the year may move; month and day have to survive the shift.
        EXPECT_EQ(manager.date_of_birth.month, 6);
        EXPECT_EQ(manager.date_of_birth.day, 15);
        EXPECT_EQ(manager.age, c.age_after);
        EXPECT_TRUE(manager.password_confirmation.is_empty());
    }
    // 29 February of a leap year that moves to a common year loses its day.
    HUMAN_MANAGER leap;
    // Moved by 1980 - 2012 = -32 years, from 1976 to 1944. A shift by a multiple of four keeps 29
    // February valid here.
    leap.date_of_birth.set_date(2, 1976, 29);
    set_up_new_game_manager(database, &leap, 1980, today);
    EXPECT_EQ(leap.date_of_birth.year, 1944);
    EXPECT_EQ(leap.date_of_birth.day, 29) << "1944 is a leap year too";
    // Only the year is overwritten, so the date becomes 29 February 2016. A start in 2013 moves it
    // by 2013 - 2012 = 1 year, into a common year.
    leap.date_of_birth.year = 2016;
    set_up_new_game_manager(database, &leap, 2013, today);
    EXPECT_EQ(leap.date_of_birth.year, 2017);
    EXPECT_EQ(leap.date_of_birth.day, 0) << "2017 has no 29 February";
    // Cleared before the delete so that the global does not point at a freed database.
    current_database = nullptr;
    delete database;
}

TEST_F(NewGameStartSteps, AManagerTakesHisTeamAndHisPasswordIsKeptOnlyEnciphered)
{
    DATABASE* database = make_current_test_database("Managers.lg");
    database->world->current_date.set_date(4, 2013, 1);
    TEAM* team = new TEAM("Ashford", "Ashford", "Owls");
    team->league_id = 1;
    database->add_team(team);

    HUMAN_MANAGER* runs_team = new HUMAN_MANAGER();
    // Handed to the database and not deleted by the test, unlike the managers on the stack in the
    // test above.
    database->add_human_manager(runs_team);
    runs_team->date_of_birth.set_date(3, 1970, 2);
    runs_team->team_id = team->team_id;
    runs_team->use_password = 1;
    runs_team->new_manager = 1;
    // Typed text goes into the same field that later holds the enciphered form, so the set-up has
    // to replace it in place.
    runs_team->password.set("secret");
    runs_team->password_confirmation.set("secret");
    set_up_new_game_manager(database, runs_team, 2013, database->world->current_date);
    // The link has to run both ways: the manager names his team, and the set-up writes his id into
    // the team.
    EXPECT_EQ(team->human_id, runs_team->id);
    EXPECT_TRUE(runs_team->password_is_hashed()) << "no typed text is kept";
    // Looks for the typed text anywhere in the stored string, which would also catch a form that
    // merely adds something around it.
    EXPECT_EQ(std::string(runs_team->password.c_str()).find("secret"), std::string::npos);
    EXPECT_TRUE(runs_team->check_password("secret"));
    // One capital letter is enough to be refused, so the check respects case.
    EXPECT_FALSE(runs_team->check_password("Secret"));
    EXPECT_EQ(runs_team->new_manager, 0);
    EXPECT_EQ(runs_team->shop_allowance, HUMAN_MANAGER_SHOP_ALLOWANCE);

    HUMAN_MANAGER* team_gone = new HUMAN_MANAGER();
    database->add_human_manager(team_gone);
    // No club with this id was added by the test. The set-up is expected to clear the organisation
    // and the league along with the team, so that no half of the old post remains.
    team_gone->team_id = 999;
    team_gone->organization_id = 999;
    team_gone->league_id = 7;
    set_up_new_game_manager(database, team_gone, 2013, database->world->current_date);
    EXPECT_EQ(team_gone->team_id, 0);
    EXPECT_EQ(team_gone->organization_id, 0);
    EXPECT_EQ(team_gone->league_id, 0);
    // An empty password must stay empty; an enciphered empty text would look like a password that
    // had been set.
    EXPECT_TRUE(team_gone->password.is_empty()) << "nothing typed, nothing stored";
    current_database = nullptr;
    delete database;
}

// A world of one real season without spring training starts the day
// before its opening day, with every age as of that day; a second league,
// spring training, an early season or an inaugural draft keep the date.
TEST_F(NewGameStartSteps, OneRealSeasonStartsTheDayBeforeItsOpeningDay)
{
    struct CASE {
        const char* why;
        bool second_league;
        uint8_t spring_training;
        int32_t season;
        uint8_t fantasy_draft;
        bool moved;
    };
    // The first case meets every condition. Each of the others changes exactly one of them, so a
    // failure points at the condition that was not respected.
    const CASE cases[] = {
        {"one real season of 1950", false, 0, 1950, 0, true},
        {"two leagues", true, 0, 1950, 0, false},
        {"with spring training", false, 1, 1950, 0, false},
        {"the season of 1900", false, 0, 1900, 0, false},
        {"an inaugural draft first", false, 0, 1950, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Built anew for each case, because the call under test changes the date and the ages in
        // the world.
        DATABASE* database = make_current_test_database("Real.lg");
        WORLD* world = database->world;
        // Starts on 1 January, well before the opening day, so a moved date cannot be mistaken for
        // an untouched one.
        world->current_date.set_date(1, c.season, 1);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->historical_league = 1;
        league->season_year = c.season;
        league->rules_spring_training = c.spring_training;
        league->start_fantasy_draft = c.fantasy_draft;
        // Opening day is 18 April, which makes 17 April the expected first day when the date
        // moves.
        league->start_date.set_date(4, c.season, 18);
        world->leagues.add(league);
        // The second league gets nothing but an id: its presence alone has to keep the date.
        if (c.second_league) {
            auto* other = new LEAGUE();
            other->league_id = 2;
            world->leagues.add(other);
        }
        PLAYER* player = new PLAYER();
        // Born on 10 April thirty years before the season: 29 on 1 January and 30 on 17 April. The
        // birthday lies between the two dates, so the age shows whether it was worked out again
        // after the move.
        player->date_of_birth.set_date(4, c.season - 30, 10);
        player->age = 29;
        database->add_player(player);

        // Takes no argument and works on the current database, which is why the test world has to
        // be made current first.
        prepare_new_world_start();

        if (c.moved) {
            EXPECT_EQ(world->current_date.month, 4);
            EXPECT_EQ(world->current_date.day, 17);
            EXPECT_EQ(player->age, 30) << "his birthday on the 10th has passed";
        } else {
            EXPECT_EQ(world->current_date.month, 1);
            EXPECT_EQ(world->current_date.day, 1);
            EXPECT_EQ(player->age, 29);
        }
        current_database = nullptr;
        delete database;
    }
}

// The whole start: the usage count, the active manager and league, the
// quiet first rosters, and the few players from abroad of a league without
// minors.
TEST_F(NewGameStartSteps, TheStartCountsItsUseAndChoosesTheActiveManagerAndLeague)
{
    // Installed before the start, since the count is taken while start_new_game runs.
    set_new_game_usage_hook(count_usage);
    DATABASE* database = startable_game();
    // At 2, the default, the three amounts should each be lowered to 1 by the start, as the table
    // in the next test shows for the rule on its own.
    league->intl_amateur_fa_amount = 2;
    league->intl_discoveries_amount = 2;
    league->intl_established_fa_amount = 2;
    // Preset so that a failure message still reading "unset" shows that the start wrote no reason;
    // a null reason is printed as a failed step.
    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
    // Compares the whole list, so the start must count its use exactly once; a second call would
    // fail as surely as a missing one.
    EXPECT_EQ(usage_counted, (std::vector<std::pair<int32_t, int32_t>>{{3, 12}}));
    EXPECT_EQ(database->active_human_manager, manager);
    EXPECT_EQ(current_league_id, 1) << "a manager without a league: the world's first";
    EXPECT_EQ(database->world->settings.game_just_created, 1);
    EXPECT_EQ(database->world->settings.setup_flag, 0) << "the quiet set-up ends with its step";
    EXPECT_EQ(database->world->current_date.year, 2013);
    EXPECT_EQ(league->intl_amateur_fa_amount, 1);
    EXPECT_EQ(league->intl_discoveries_amount, 1);
    EXPECT_EQ(league->intl_established_fa_amount, 1);
}

// Only a fictional top league without minors at the default amount gets
// few players from abroad.
TEST_F(NewGameStartSteps, FewPlayersFromAbroadOnlyForAFictionalLeagueWithoutMinorsAtTheDefault)
{
    struct CASE {
        const char* why;
        uint8_t historical;
        uint8_t amount;
        uint8_t after;
    };
    // Only 2 in a fictional league changes. The rows with 3 and 0 show that the rule is tied to
    // that one value and does not simply lower whatever it finds.
    const CASE cases[] = {{"fictional, default", 0, 2, 1},
                          {"historical keeps its amount", 1, 2, 2},
                          {"a chosen amount stays", 0, 3, 3},
                          {"none stays none", 0, 0, 0}};
    DATABASE* database = make_current_test_database("Abroad.lg");
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // Never added to the world: the rule is tested on a league by itself, without running the
        // whole start.
        LEAGUE top;
        top.league_id = 1;
        top.historical_league = c.historical;
        // All three amounts get the same value, so one expected number per row serves for each of
        // them.
        top.intl_amateur_fa_amount = c.amount;
        top.intl_discoveries_amount = c.amount;
        top.intl_established_fa_amount = c.amount;
        adapt_new_game_league_rules(&top);
        EXPECT_EQ(top.intl_amateur_fa_amount, c.after);
        EXPECT_EQ(top.intl_discoveries_amount, c.after);
        EXPECT_EQ(top.intl_established_fa_amount, c.after);
    }
    current_database = nullptr;
    delete database;
}

// A league replaying its real transactions and lineups leaves trades,
// drafts, money, rosters, injuries and fatigue to history.
TEST_F(NewGameStartSteps, ALeagueReplayingHistoryTurnsItsOwnMovesOff)
{
    DATABASE* database = startable_game();
    // Both flags are set before the start, which reads them while it adapts the league's rules.
    // This test covers the two together, not either one alone.
    league->use_historical_transactions = 1;
    league->use_historical_lineups = 1;
    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
    EXPECT_EQ(league->rules_trading, 0);
    EXPECT_EQ(league->rules_financials, 0);
    EXPECT_EQ(league->rules_amateur_draft, 0);
    EXPECT_EQ(league->rules_fa_minimum_years, 0);
    EXPECT_EQ(league->rules_salary_arbitration_minimum_years, 0);
    EXPECT_EQ(league->retire_by_history, 1);
    EXPECT_EQ(league->miss_seasons_by_history, 1);
    // The start itself sets the roster limits to 0. Code that multiplies by the limit has to allow
    // for that, as inaugural_draft_rounds does by taking the default roster instead.
    EXPECT_EQ(league->rules_active_roster_limit, 0);
    EXPECT_EQ(league->rules_expanded_roster_limit, 0);
    // These switches belong to the world and not to the league, so one league replaying history
    // turns them off for the whole world.
    const WORLD_SETTINGS& settings = database->world->settings;
    EXPECT_EQ(settings.injuries_enabled, 0);
    EXPECT_EQ(settings.suspensions_enabled, 0);
    EXPECT_EQ(settings.drug_suspensions_enabled, 0);
    EXPECT_EQ(settings.position_player_fatigue, 0);
}

}  // namespace

namespace {

// A real player whose ratings are not worked out from his real seasons
// starts at the middle proneness; one whose ratings are keeps his own, and
// so does a fictional player.
TEST_F(NewGameStartSteps, ARealPlayerWithoutARecordOfHisOwnGetsTheMiddleProneness)
{
    // The two flags work together: recalculation alone keeps the player's own value, but with
    // random rookies of all eras he gets the middle one again. An empty historical_id makes the
    // player fictional.
    struct CASE {
        const char* why;
        const char* historical_id;
        uint8_t recalc;
        uint8_t random_rookies;
        uint8_t prone_after;
    };
    const CASE cases[] = {
        {"real, no recalculation", "marroan01", 0, 0, 40},
        {"real, recalculated", "marroan01", 1, 0, 77},
        {"real, recalculated but rookies of all eras", "marroan01", 1, 1, 40},
        {"fictional", "", 0, 0, 77},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The start changes the game it runs on, so each case needs a new one.
        DATABASE* database = startable_game();
        league->historical_league = 1;
        league->historical_year = 2012;
        league->recalc_ratings = c.recalc;
        league->random_rookies_all_eras = c.random_rookies;
        PLAYER* player = new PLAYER();
        player->historical_id.set(c.historical_id);
        player->league_id = 1;
        player->position = 2;
        player->date_of_birth.set_date(5, 1985, 3);
        player->age = 27;
        // 77 differs from the middle value of 40, so a kept value and a replaced one cannot be
        // confused. All three fields start alike and must change or stay together.
        player->prone_overall = 77;
        player->prone_back = 77;
        player->prone_arm = 77;
        // Added before the start, because the proneness is set for the players the world holds at
        // that time.
        database->add_player(player);
        const char* refusal = "unset";
        ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
        EXPECT_EQ(player->prone_overall, c.prone_after);
        EXPECT_EQ(player->prone_back, c.prone_after);
        EXPECT_EQ(player->prone_arm, c.prone_after);
        // Ends this round's game inside the loop, so the next round can make its own. The pointer
        // is cleared afterwards, so the last round leaves no freed game behind as the current one.
        current_database->is_open = 0;
        delete current_database;
        current_database = nullptr;
    }
}

// A human manager whose league holds its inaugural draft first starts one
// day on, where the draft waits; without a club of his own he does not.
TEST_F(NewGameStartSteps, AManagerAwaitingHisInauguralDraftStartsADayOn)
{
    // Both rounds build the same league with its draft still to come; only the manager's club
    // differs, so the extra day can only come from that.
    for (bool with_team : {true, false}) {
        SCOPED_TRACE(with_team ? "his club holds the draft" : "no club");
        DATABASE* database = make_current_test_database("Draft.lg");
        WORLD* world = database->world;
        world->current_date.set_date(3, 2013, 1);
        world->settings.auto_save_frequency = 0;
        auto* top = new LEAGUE();
        top->league_id = 1;
        top->start_fantasy_draft = 1;
        world->leagues.add(top);
        // The test assigns no draft itself, so this confirms that a new league brings one along;
        // without it there would be nothing to wait for.
        ASSERT_NE(top->inaugural_draft, nullptr);
        TEAM* team = new TEAM("Ashford", "Ashford", "Owls");
        team->league_id = 1;
        database->add_team(team);
        auto* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        // Without this block the manager keeps the team and league of a new manager, although the
        // club itself is still in the world.
        if (with_team) {
            manager->team_id = team->team_id;
            manager->league_id = 1;
        }
        prepare_new_world_start();
        // From 1 March the date moves to 2 March for the manager with a club and stays put for the
        // one without.
        EXPECT_EQ(world->current_date.day, with_team ? 2 : 1);
        current_database = nullptr;
        delete database;
    }
}

}  // namespace
