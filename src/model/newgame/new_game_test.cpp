/*
 * Exercises the road from a new creation database to a running game: picking a free name,
 * validation, the ordered start steps, and in one test the first days of play. Most tests build a
 * database that can start, through startable_game or by hand, then change it and call the
 * validation or the start. The state they share is global: a successful start moves the database
 * from creation_database to current_database, while a refusal leaves both pointers as they were.
 * The fixture members league and manager point into the game being built, so they belong to the
 * latest database. Some tests call a single part of the start directly, such as the league rules,
 * the finances or the birth dates.
 */
#include "model/newgame/new_game.h"
#include "model/newgame/new_game_test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "model/database/status_notice.h"
#include "model/creation/player_creation.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/newgame/fictional_league.h"
#include "model/newgame/new_game_options.h"
#include "model/player/person.h"
#include "model/player/person_name.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/transactions/draft.h"
#include "model/season/scheduled_game.h"
#include "model/world/day_loop.h"
#include "model/world/round_robin.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace fs = std::filesystem;

namespace {

// Lives at file level because the step callback is a plain function pointer and has no argument
// through which a test could pass its own list.
std::vector<std::string> steps_heard;

// Joins index and name into one string, such as "0 usage count", so a single comparison checks
// both the order and the label of a step.
void hear_step(int32_t index, const char* name)
{
    steps_heard.push_back(std::to_string(index) + " " + name);
}

class NewGame : public new_game_test::NewGameHome {
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The list is then emptied because it outlives a single
        // test, and entries from an earlier one would break the tests that compare the exact
        // steps.
        NewGameHome::SetUp();
        steps_heard.clear();
    }
};

TEST_F(NewGame, TheNameIsTheFirstFreeOneAndASecondCreationFreesTheFirst)
{
    create_new_game();
    ASSERT_NE(creation_database, nullptr);
    EXPECT_STREQ(creation_database->league_name.c_str(), "New Game");
    EXPECT_NE(creation_database->world, nullptr);
    EXPECT_FALSE(fs::exists(root / "saved" / "New Game.lg")) << "the search must not create folders";

    // Bare folders are enough to occupy a name: with "New Game" and "New Game 2" taken, the search
    // goes on to "New Game 3".
    fs::create_directories(root / "saved" / "New Game.lg");
    fs::create_directories(root / "saved" / "New Game 2.lg");
    // Leaves two marks, a league in the old world and a nonzero complexity, so the checks after
    // the second creation can tell a fresh database from a reused one.
    creation_database->world->leagues.add(new LEAGUE());
    world_database_complexity = 2;
    create_new_game();
    EXPECT_STREQ(creation_database->league_name.c_str(), "New Game 3");
    EXPECT_EQ(creation_database->world->leagues.count, 0) << "the first creation database is discarded";
    EXPECT_EQ(world_database_complexity, 0);
    EXPECT_FALSE(fs::exists(root / "saved" / "New Game 3.lg"));
}

TEST_F(NewGame, TheCountsStartAtThePagesDefaults)
{
    NEW_GAME_COUNTS counts;
    EXPECT_EQ(counts.counts[0], 2);
    EXPECT_EQ(counts.counts[1], 2);
    EXPECT_EQ(counts.counts[2], 2);
    // The second index decides the default here: positions 0 and 1 give 4 teams, while positions 2
    // and 49 give 2. The first index makes no difference in the pairs tried.
    EXPECT_EQ(counts.teams(0, 0), 4);
    EXPECT_EQ(counts.teams(1, 1), 4);
    EXPECT_EQ(counts.teams(0, 2), 2);
    EXPECT_EQ(counts.teams(1, 49), 2);
    EXPECT_EQ(counts.counts[NEW_GAME_COUNTS::SIZE - 1], 2);
}

TEST_F(NewGame, EachRefusalNamesItsReasonAndChangesNothing)
{
    // One way to spoil a valid game and the refusal it must give. The spoil member is a plain
    // function pointer, so its lambdas capture nothing and get the database, league and manager as
    // arguments. The year_after member is the starting year expected once the start has been
    // refused.
    struct CASE {
        const char* what;
        void (*spoil)(DATABASE*, LEAGUE*, HUMAN_MANAGER*);
        const char* text;
        int32_t help_topic;
        int32_t year_after;
    };
    // Both years out of range come back as 1800, so 3001 falls to the lower bound and not to 3000.
    // In the other rows the year stays 2013. The rows about the game name and the names list
    // expect help topic 0.
    const CASE cases[] = {
        {"year 1799", [](DATABASE* d, LEAGUE*, HUMAN_MANAGER*) { d->world->settings.starting_year = 1799; },
         "No start years before 1800 or after 3000 are allowed!", 30000024, 1800},
        {"year 3001", [](DATABASE* d, LEAGUE*, HUMAN_MANAGER*) { d->world->settings.starting_year = 3001; },
         "No start years before 1800 or after 3000 are allowed!", 30000024, 1800},
        {"no league", [](DATABASE*, LEAGUE* l, HUMAN_MANAGER*) { l->deleted = 1; },
         "No leagues have been included!", 30000025, 2013},
        {"no manager", [](DATABASE* d, LEAGUE*, HUMAN_MANAGER*) { d->human_managers.remove_all(); },
         "No human managers have been added!", 30000026, 2013},
        {"only a deleted manager", [](DATABASE*, LEAGUE*, HUMAN_MANAGER* m) {
             // This manager also has a password without a matching confirmation. Getting the "no
             // human managers" text shows that a deleted manager is passed over and his password
             // is not what gets reported.
             m->deleted = 1; m->use_password = 1; m->password.set("a"); },
         "No human managers have been added!", 30000026, 2013},
        {"password a/b", [](DATABASE*, LEAGUE*, HUMAN_MANAGER* m) {
             m->use_password = 1; m->password.set("a"); m->password_confirmation.set("b"); },
         "This manager wants to use a password but the confirmation password does not match: Ansel Marrow",
         30000027, 2013},
        {"no password typed", [](DATABASE*, LEAGUE*, HUMAN_MANAGER* m) { m->use_password = 1; },
         "This manager wants to use a password but has not entered one: Ansel Marrow", 30000027, 2013},
        {"6 January", [](DATABASE*, LEAGUE* l, HUMAN_MANAGER*) { l->preferred_start_date.set_date(1, 2013, 6); },
         "A league cannot have a start date before January the 7th!\nThe error occurred in this league: Test League",
         30000012, 2013},
        {"31 April", [](DATABASE*, LEAGUE* l, HUMAN_MANAGER*) {
             // A valid date is set first and the day field is then overwritten, so that the
             // impossible 31 April reaches the validation unchanged by set_date.
             l->preferred_start_date.set_date(4, 2013, 30); l->preferred_start_date.day = 31; },
         "A league must have a valid start date!\nThe error occurred in this league: Test League", 30000012, 2013},
        {"3 vs 2 divisions", [](DATABASE*, LEAGUE* l, HUMAN_MANAGER*) { l->add_division(0); },
         "Both subleagues have to have the same number of divisions!\nThe error occurred in this league: Test League",
         30000013, 2013},
        {"name ../x", [](DATABASE* d, LEAGUE*, HUMAN_MANAGER*) { d->league_name.set("../x"); },
         "The name of the new game cannot be a folder name.", 0, 2013},
        {"name a/b", [](DATABASE* d, LEAGUE*, HUMAN_MANAGER*) { d->league_name.set("a/b"); },
         "The name of the new game cannot be a folder name.", 0, 2013},
        {"no last names", [](DATABASE* d, LEAGUE*, HUMAN_MANAGER*) {
             // Turning the entry at index 1 into a first name leaves no last name in the list.
             // This relies on the order in which startable_game adds its names.
             static_cast<PERSON_NAME*>(d->names.get(1))->is_first_name = 1; },
         "The names database holds no first or no last names.", 0, 2013},
    };
    // Lists each path below the saved folder with its file size, and 0 for a folder. A new,
    // removed or resized file changes the list; a rewrite of the same length would not show.
    auto listing = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(root / "saved"))
            names.push_back(entry.path().string() + " " + std::to_string(entry.is_regular_file() ? fs::file_size(entry) : 0));
        return names;
    };
    // Taken before the first game is built, so the later comparison covers the building and the
    // validation as well as the refused start.
    const std::vector<std::string> before = listing();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own game, since the spoiling and the validation both alter the
        // database.
        DATABASE* database = startable_game();
        // The unspoiled game must pass first. Otherwise the refusal below could come from the
        // setup and not from the spoiled part.
        const char* first_check = validate_new_game(database);
        ASSERT_EQ(first_check, nullptr) << first_check;
        c.spoil(database, league, manager);
        // Starts at -1 so that the rows expecting topic 0 also prove that the validation wrote the
        // value.
        int32_t topic = -1;
        const char* text = validate_new_game(database, nullptr, 0, &topic);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(topic, c.help_topic);
        // Validation changes what it checks, so the case is set up again before the start. After
        // "password a/b", for instance, both texts are empty, and a start without the second
        // spoiling would report a missing password and not a mismatch. The year, perhaps set to
        // 1800, goes back to 2013 first. The division case ends at 4 against 2, which is still
        // unequal.
        database->world->settings.starting_year = 2013;
        c.spoil(database, league, manager);
        const char* refusal = nullptr;
        // Counted after the second spoiling, so the comparison measures the refused start alone.
        const int32_t leagues = database->world->leagues.count;
        EXPECT_FALSE(start_new_game(nullptr, 0, &refusal, hear_step));
        ASSERT_NE(refusal, nullptr);
        EXPECT_STREQ(refusal, c.text);
        // The refused game stays in the creation slot under the same pointer, so the user can
        // correct it and start again.
        EXPECT_EQ(creation_database, database);
        EXPECT_EQ(current_database, nullptr);
        EXPECT_EQ(database->world->leagues.count, leagues);
        EXPECT_EQ(database->world->settings.starting_year, c.year_after);
        // An empty list means that the validation comes before step 0: a refusal is not a start
        // that broke off halfway.
        EXPECT_TRUE(steps_heard.empty());
        EXPECT_EQ(listing(), before) << "nothing is written";
    }
    // A mismatch takes both typed texts, so neither is kept by mistake.
    startable_game();
    manager->use_password = 1;
    manager->password.set("a");
    manager->password_confirmation.set("b");
    ASSERT_NE(validate_new_game(creation_database), nullptr);
    EXPECT_TRUE(manager->password.is_empty());
    EXPECT_TRUE(manager->password_confirmation.is_empty());
    // The same password twice is no refusal, typed or entered on the page;
    // the page's entries win over the typed texts.
    manager->password.set("a");
    manager->password_confirmation.set("a");
    EXPECT_EQ(validate_new_game(creation_database), nullptr);
    // An entry names its manager, then the password and its confirmation. The typed texts agreed
    // in the call before, so this refusal comes from the entry.
    const NEW_GAME_PASSWORD differ[] = {{manager, "a", "b"}};
    EXPECT_NE(validate_new_game(creation_database, differ, 1), nullptr);
    const NEW_GAME_PASSWORD same[] = {{manager, "c", "c"}};
    EXPECT_EQ(validate_new_game(creation_database, same, 1), nullptr);
    // The last year allowed starts; its leagues' dates take it.
    startable_game();
    // 3000 itself is inside the range. The two date checks that follow show that validation also
    // writes: it carries the starting year into the league's preferred and actual start dates.
    creation_database->world->settings.starting_year = 3000;
    EXPECT_EQ(validate_new_game(creation_database), nullptr);
    EXPECT_EQ(league->preferred_start_date.year, 3000);
    EXPECT_EQ(league->start_date.year, 3000);
}

// The start day counts, not the preferred one: a league that must open on
// a Monday, preferred on Sunday 6 January 2013, opens on the 7th.
TEST_F(NewGame, TheStartDayRuleCanMoveALeagueOntoTheSeventh)
{
    struct CASE {
        const char* why;
        int32_t day;
        uint8_t force_weekday;
        bool refused;
    };
    const CASE cases[] = {{"6 January, no weekday rule", 6, 0, true},
                          {"6 January moved to Monday the 7th", 6, 1, false},
                          {"7 January", 7, 0, false},
                          {"a day January lacks is cleared to 0, before the 7th", 40, 0, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        startable_game();
        league->preferred_start_date.set_date(1, 2013, 6);
        // Written straight into the field, because the row with day 40 needs a day that no January
        // has. For the other rows this gives the 6th or the 7th.
        league->preferred_start_date.day = uint8_t(c.day);
        league->rules_schedule_force_start_day = c.force_weekday;
        // With the rule on, 2 asks for a Monday. 6 January 2013 is a Sunday, so the start moves
        // one day to the 7th and is accepted; with the rule off it stays on the 6th and is
        // refused.
        league->rules_schedule_preferred_start_day = 2;
        EXPECT_EQ(validate_new_game(creation_database) != nullptr, c.refused);
    }
}

TEST_F(NewGame, TheGameNameMustBeOnePlainFolderName)
{
    // Covers an empty name, a leading dot, two dots in a row, both kinds of slash and a control
    // character. A single dot inside a name is allowed, as "a.b" shows further down.
    for (const char* bad : {"", ".hidden", "../x", "a/b", "a\\b", "a..b", "tab\there"})
        EXPECT_FALSE(new_game_name_is_safe(bad)) << bad;
    // Pins the length limit from both sides: 28 characters pass and 29 do not.
    EXPECT_FALSE(new_game_name_is_safe(std::string(29, 'x').c_str()));
    EXPECT_TRUE(new_game_name_is_safe(std::string(28, 'x').c_str()));
    EXPECT_TRUE(new_game_name_is_safe("New Game 3"));
    struct CASE {
        const char* name;
        bool safe;
    };
    // Beyond path characters, the refused names hold wildcards, quotes, a backtick, an ampersand,
    // a comma, a delete character and bytes outside ASCII. The long accepted name lists the
    // punctuation that must stay usable.
    const CASE cases[] = {
        {".", false},          {"..", false},        {"a:b", false},        {"C:x", false},
        {"line\nfeed", false}, {"del\x7f", false},   {"caf\xc3\xa9", false}, {"a*b", false},
        {"a?b", false},        {"a<b>", false},      {"a|b", false},        {"a'b", false},
        {"a\"b", false},       {"a&b", false},       {"`x`", false},        {"a,b", false},
        {"E2E Game", true},    {"x@y!#$%()+-.;=[]_{}~", true},             {"my_template", true},
        {"2030", true},        {"a.b", true},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(new_game_name_is_safe(c.name), c.safe) << c.name;
}

TEST_F(NewGame, TheStepsRunInOrderAndLeaveTheGameSavedAndOpen)
{
    DATABASE* database = startable_game();
    // A non-null start value makes the later null check meaningful: a successful start has to
    // clear the pointer itself.
    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal, hear_step)) << (refusal ? refusal : "a step failed")
                                                                  << steps_heard.size();
    EXPECT_EQ(refusal, nullptr);
    int32_t count = 0;
    // The expected names come from the step table, so renaming a step needs no change here. The
    // number of steps is fixed at 25, so adding or removing one does.
    const NEW_GAME_START_STEP* steps = new_game_start_steps(&count);
    ASSERT_EQ(count, 25);
    ASSERT_EQ(steps_heard.size(), 25u);
    for (int32_t i = 0; i < count; ++i)
        EXPECT_EQ(steps_heard[size_t(i)], std::to_string(i) + " " + steps[i].name);
    // The very same object becomes the current game and the creation slot is emptied. Pointers
    // taken before the start, such as league, therefore remain usable below.
    EXPECT_EQ(current_database, database);
    EXPECT_EQ(creation_database, nullptr);
    EXPECT_EQ(database->is_open, 1);
    EXPECT_STREQ(database->folder_name.c_str(), "New Game.lg");
    const fs::path folder = root / "saved" / "New Game.lg";
    for (const char* file : {"world.dat", "players.dat", "teams.dat", "coaches.dat", "human_managers.dat"})
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    EXPECT_EQ(league->season_year, 2013);
}

TEST_F(NewGame, StartingReplacesALoadedGameOnlyOnceItIsSaved)
{
    // A loaded game that cannot be written stays: the start stops before
    // it is freed.
    DATABASE* loaded = make_current_test_database("Loaded.lg");
    loaded->is_open = 1;
    DATABASE* created = startable_game();
    // Set again after startable_game, so that the loaded game is in the current slot when the
    // start runs, whatever the helper did with it.
    current_database = loaded;
    // The caller may pass null for the refusal text; the failure is then told by the return value
    // alone.
    EXPECT_FALSE(start_new_game(nullptr, 0, nullptr, hear_step));
    EXPECT_EQ(current_database, loaded);
    EXPECT_EQ(creation_database, created);
    // The step callback ran for step 0 and for no other, so the start broke off before any later
    // step. The loaded game and the created one both keep their slots.
    EXPECT_EQ(steps_heard, std::vector<std::string>{"0 usage count"}) << "nothing after the failed save";
}

TEST_F(NewGame, TopLeagueRulesFollowTheMinorsAndTheScheduleLength)
{
    struct CASE {
        int32_t games;
        bool financial;
        uint32_t local_after;
    };
    // Only the row with 154 games and financials on changes the contracts, from 316000 to 324000.
    // A schedule of 162 or 0 games leaves them alone, and so does 154 games with financials off.
    const CASE cases[] = {{154, true, 324000}, {162, true, 316000}, {0, true, 316000}, {154, false, 316000}};
    DATABASE* database = make_current_test_database("Rules.lg");
    auto* top = new LEAGUE();
    top->league_id = 1;
    database->world->leagues.add(top);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.games);
        top->rules_schedule_games_per_team = uint16_t(c.games);
        top->rules_financials = c.financial ? 1 : 0;
        // Both contracts are reset for each row, because the same league is reused and the first
        // row leaves 324000 behind.
        top->average_local_media_contract = 316000;
        top->rules_average_national_media_contract = 316000;
        adapt_new_game_league_rules(top);
        EXPECT_EQ(top->average_local_media_contract, c.local_after);
        EXPECT_EQ(top->rules_average_national_media_contract, c.local_after);
    }
    // Without minors the six rules go off; with a Triple-A child they stay.
    EXPECT_EQ(top->rules_secondary_roster_limit, 0);
    EXPECT_EQ(top->rules_minor_league_options, 0);
    EXPECT_EQ(top->rules_rule_5, 0);
    EXPECT_EQ(top->rules_waiver_period_length, 0);
    EXPECT_EQ(top->rules_dfa_period_length, 0);
    EXPECT_EQ(top->rules_minor_league_fa_minimum_years, 0);
    auto* with_minors = new LEAGUE();
    with_minors->league_id = 2;
    auto* triple_a = new LEAGUE();
    triple_a->league_id = 3;
    triple_a->league_level = 2;
    // This id is what ties the league to with_minors, whose league_id is 2.
    triple_a->parent_league_id = 2;
    // Both leagues join the world before either is adapted. The function receives one league
    // alone, so it has to find a parent's children through the database.
    database->world->leagues.add(with_minors);
    database->world->leagues.add(triple_a);
    adapt_new_game_league_rules(with_minors);
    adapt_new_game_league_rules(triple_a);
    // The test sets none of these rules, so 40, 3 and 10 are the values a new league starts with,
    // left in place because it has a child.
    EXPECT_EQ(with_minors->rules_secondary_roster_limit, 40);
    EXPECT_EQ(with_minors->rules_waiver_period_length, 3);
    EXPECT_EQ(with_minors->rules_dfa_period_length, 10);
    EXPECT_EQ(triple_a->rules_secondary_roster_limit, 40) << "a child league keeps its rules";
    // The global pointer is cleared before the delete, so nothing run afterwards finds a freed
    // database in the current slot.
    current_database = nullptr;
    delete database;
}

// Step 18 for one league: its clubs' players get contracts, and a top
// league that holds no inaugural draft gives its clubs budgets and
// revenues from those payrolls. Every league owns an inaugural-draft
// record, so only the league's switch may tell a draft league apart (the
// record's presence once kept every new game's clubs at a budget of 0). A
// draft league waits for its draft to set the money.
TEST_F(NewGame, ATopLeagueWithoutItsInauguralDraftStartsWithBudgetsAndRevenues)
{
    DATABASE* database = make_current_test_database("Money.lg");
    DATABASE::add_first_name(database, "Ansel");
    DATABASE::add_last_name(database, "Marrow");
    database->world->current_date.set_date(3, 2013, 31);
    struct CASE {
        const char* why;
        uint8_t holds_draft;
        bool budgets;
    };
    const CASE cases[] = {{"no inaugural draft: the money is set now", 0, true},
                          {"an inaugural draft sets the money after it", 1, false}};
    // Both cases add their league to the same database, so each needs an id of its own.
    int32_t next_id = 1;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        auto* top = new LEAGUE();
        top->league_id = next_id++;
        top->league_level = 1;
        top->season_year = 2013;
        top->rules_schedule_games_per_team = 162;
        // The one setting that differs between the two leagues; everything else is built alike, so
        // a difference in money comes from this switch.
        top->start_fantasy_draft = c.holds_draft;
        top->add_sub_league();
        top->add_division(0);
        database->world->leagues.add(top);
        ASSERT_NE(top->inaugural_draft, nullptr) << "the record is there either way";
        DIVISION* division = static_cast<DIVISION*>(top->get_sub_league(0)->divisions.get(0));
        ASSERT_NE(division, nullptr);
        std::vector<TEAM*> clubs;
        for (const char* city : {"Ashford", "Brindle"}) {
            TEAM* team = new TEAM(city, city, "Owls");
            team->league_id = top->league_id;
            team->level = 1;
            // The club joins the database first, because the division stores the club's id and not
            // its pointer.
            database->add_team(team);
            division->add_team_id(team->team_id);
            // A small roster of twelve: two starters (11), two relievers (12) and one player for
            // each position from 2 to 9.
            for (int32_t position : {11, 11, 12, 12, 2, 3, 4, 5, 6, 7, 8, 9}) {
                PLAYER* player = create_random_player(position, database, top, 0, 0, 3, 4, false, false);
                ASSERT_NE(player, nullptr);
                database->add_player(player);
                ASSERT_TRUE(team->add_player_to_roster_lists(player));
            }
            clubs.push_back(team);
        }

        give_new_game_contracts_and_finances(top);

        for (const TEAM* team : clubs) {
            SCOPED_TRACE(team->name.c_str());
            // Checked for both leagues: contracts are handed out with or without an inaugural
            // draft, and only the budgets and revenues wait.
            const int32_t payroll = team->compute_player_payroll();
            EXPECT_GT(payroll, 0) << "every player has his contract";
            if (c.budgets) {
                EXPECT_GE(team->finances.budget, payroll) << "a budget that pays the contracts just given";
                EXPECT_GT(team->finances.media_revenue, 0);
                EXPECT_GT(team->finances_last_season.gate_revenue, 0);
                EXPECT_GT(team->finances_last_season.attendance, 0);
                EXPECT_GE(team->finances.market, 3);
            } else {
                EXPECT_EQ(team->finances.budget, 0);
                EXPECT_EQ(team->finances.media_revenue, 0);
                EXPECT_EQ(team->finances_last_season.gate_revenue, 0);
            }
        }
    }
    current_database = nullptr;
    delete database;
}

TEST_F(NewGame, BirthDatesMoveIntoTheNewCalendarKeepingTheAge)
{
    struct CASE {
        int month, day, age;
        int month_after, day_after, year_after, age_after;
    };
    const CASE cases[] = {
        {2, 29, 30, 2, 28, 1982, 30},  // 29 February becomes 28 February
        {1, 1, 30, 1, 1, 1983, 30},    // 1 January counts one year less
        {13, 5, 30, 0, 5, 1982, 30},   // no such month
        {4, 31, 30, 4, 1, 1982, 30},   // a day April lacks
        {6, 10, 3000, 6, 10, 0, 2012}, // never before year 0
    };
    // On 1 January a birthday has been reached only if it falls on that same day. A coach aged 30
    // born on 1 January gets 2013 - 30 = 1983; the other birthdays are still to come, so they give
    // 2013 - 1 - 30 = 1982.
    CALENDAR_DATE today;
    today.set_date(1, 2013, 1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        COACH coach;
        coach.date_of_birth.month = uint8_t(c.month);
        coach.date_of_birth.day = uint8_t(c.day);
        // The old year plays no part in the result: all rows start from 1952 and the new year
        // follows from the age. The hour is set to 7 to show that it is cleared.
        coach.date_of_birth.year = 1952;
        coach.date_of_birth.hour = 7;
        coach.age = int16_t(c.age);
        rebase_birth_date(&coach, today);
        EXPECT_EQ(coach.date_of_birth.month, c.month_after);
        EXPECT_EQ(coach.date_of_birth.day, c.day_after);
        EXPECT_EQ(coach.date_of_birth.year, c.year_after);
        EXPECT_EQ(coach.date_of_birth.hour, 0);
        // The rows that end with month 0 or year 0 check the date alone, without comparing the
        // age.
        if (c.month_after != 0 && c.year_after != 0) {
            EXPECT_EQ(coach.age, c.age_after);
        }
    }
}

// A league made by hand in the creation database, as the page and the
// wizard would: two clubs filled with created players, a schedule of the
// test's own and a manager without a club. Started headless, its first week
// is played through the day loop.
TEST_F(NewGame, HandMadeLeagueStartsAndPlays)
{
    create_new_game();
    DATABASE* database = creation_database;
    WORLD* world = database->world;
    world->settings.starting_year = 2013;
    world->settings.auto_save_frequency = 0;
    // The world begins on the day before the first game, so the first of the seven days played
    // below has no game.
    world->current_date.set_date(3, 2013, 31);
    world->latest_date_simulated = world->current_date;
    database->storylines_enabled = 0;
    for (const char* first : {"Ansel", "Brody", "Curtis", "Dario", "Emmet", "Fintan"})
        DATABASE::add_first_name(database, first);
    for (const char* last : {"Marrow", "Quill", "Tesh", "Vantor", "Wendle", "Yarrow"})
        DATABASE::add_last_name(database, last);

    league = new LEAGUE();
    league->league_id = 1;
    league->league_level = 1;
    league->name.set("Hand League");
    league->abbr.set("HL");
    league->preferred_start_date.set_date(4, 2013, 1);
    league->rules_spring_training = 0;
    league->playoffs_disabled = 1;
    // Its clubs bring their own players, as a world template's do: the
    // generator of fictional teams leaves the league alone.
    league->skip_player_generation = 1;
    league->add_sub_league();
    league->add_division(0);
    world->leagues.add(league);
    DIVISION* division = static_cast<DIVISION*>(league->get_sub_league(0)->divisions.get(0));
    ASSERT_NE(division, nullptr);

    // Twelve pitchers in their roles and thirteen position players a club.
    const int32_t positions[] = {11, 11, 11, 11, 11, 12, 12, 12, 12, 12, 12, 13, 2,
                                 3,  4,  5,  6,  7,  8,  9,  2,  3,  6,  7,  8};
    for (const char* city : {"Ashford", "Brindle"}) {
        TEAM* team = new TEAM(city, city, "Owls");
        team->league_id = 1;
        team->level = 1;
        database->add_team(team);
        division->add_team_id(team->team_id);
        for (int32_t position : positions) {
            PLAYER* player = create_random_player(position, database, league, 0, 0, 3, 4, false, false);
            ASSERT_NE(player, nullptr);
            database->add_player(player);
            ASSERT_TRUE(team->add_player_to_roster_lists(player));
        }
    }
    // Free-agent pitchers: a closer and a reliever, each given the role of
    // his starter grade at the start.
    std::vector<PLAYER*> free_pitchers;
    for (int32_t role : {13, 12}) {
        PLAYER* pitcher = create_random_player(role, database, league, 0, 0, 3, 4, false, false);
        ASSERT_NE(pitcher, nullptr);
        database->add_player(pitcher);
        // Released first and given the role afterwards, so the role under test is the one the
        // pitcher takes into the start.
        pitcher->make_free_agent();
        pitcher->role = uint8_t(role);
        free_pitchers.push_back(pitcher);
    }
    CALENDAR_DATE first;
    first.set_date(4, 2013, 1);
    // Both clubs must already be in the league's division, since the schedule is made from the
    // league as it stands. Its first day is 1 April.
    schedule_round_robin(world, league, first, 20, false);

    manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    // A team id of 0 means a manager without a club, which must not keep the game from starting.
    ASSERT_EQ(manager->team_id, 0);

    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
    ASSERT_EQ(current_database, database);
    int32_t named = 0;
    for (int32_t i = 0; i < database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->players.get(i));
        // Counts players who belong to a club: 2 clubs with 25 each give 50. The two free agents
        // have no club and are left out.
        named += player && !player->deleted && player->team_id > 0;
    }
    EXPECT_EQ(named, 50) << "every created player keeps his name and club";
    // A starter grade of 3 or more turns the role into 11, a lower one into 12. The closer's 13 is
    // therefore replaced in either case.
    for (const PLAYER* pitcher : free_pitchers)
        EXPECT_EQ(pitcher->role, pitcher->rate_as_starting_pitcher(0, false) >= 3 ? 11 : 12);
    // The start gives the clubs of a league without an inaugural draft
    // their money: without a budget no owner approves an offer.
    for (int32_t id = 1; id <= 2; ++id) {
        const TEAM* team = database->get_team(id);
        ASSERT_NE(team, nullptr);
        EXPECT_GT(team->finances.budget, 0) << team->name.c_str();
        EXPECT_GT(team->finances.media_revenue, 0) << team->name.c_str();
    }
    EXPECT_EQ(league->show_draft_pool, 0) << "no draft, no draft pool in the league's menu";

    for (int32_t day = 0; day < 7; ++day) {
        // Reset before each day, so that a notice mode left over from the start or the previous
        // day does not carry into the next one.
        status_notice.mode = 0;
        ASSERT_TRUE(advance_world(world, false)) << "stopped on day " << day;
    }
    int32_t played = 0;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.get(i));
        played += game && game->played && !game->deleted;
    }
    // 31 March has no game; 1 to 6 April one a day.
    EXPECT_EQ(played, 6);
    // With two clubs in the league each game involves both, so the six games count in full for
    // each of them.
    for (int32_t id = 1; id <= 2; ++id) {
        const TEAM* team = database->get_team(id);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->standing.g, 6) << team->name.c_str();
    }
    const TEAM* ashford = database->get_team(1);
    const TEAM* brindle = database->get_team(2);
    // Each game has one winner, so the wins of both clubs together equal the number of games. A
    // result counted twice or left out would change the sum.
    EXPECT_EQ(ashford->standing.w + brindle->standing.w, 6);
    // Seven days after 31 March is 7 April: the date has moved past the last day played.
    EXPECT_EQ(world->current_date.day, 7);
    EXPECT_EQ(world->current_date.month, 4);
}

// The headless road of a fictional game: the FBL and its Triple A built in
// the database being created, then the start gives every club a park, every
// league a schedule and the FBL its inaugural draft, with no window.
TEST_F(NewGame, FictionalLeagueWithItsTripleAStarts)
{
    create_new_game();
    DATABASE* database = creation_database;
    ASSERT_NE(database, nullptr);
    database->world->settings.starting_year = 2013;
    database->world->settings.auto_save_frequency = 0;
    const NEW_GAME_COUNTS counts;
    // The third argument is the parent league, 0 for none, and the fourth the level. The second
    // call passes the FBL's id and level 2, so the FBL has to be created first.
    const int32_t fbl_id = create_fictional_league(database, &counts, 0, 1, 0, nullptr);
    ASSERT_GT(fbl_id, 0);
    const int32_t aaa_id = create_fictional_league(database, &counts, fbl_id, 2, 0, nullptr);
    ASSERT_GT(aaa_id, 0);
    // The child takes its name from its parent, which shows that the parent's id was used.
    EXPECT_STREQ(database->get_league(aaa_id)->name.c_str(), "FBL Triple A");
    // Clubs built while the game is being created must not be marked as added during play.
    for (int32_t i = 0; i < database->teams.count; ++i)
        EXPECT_EQ(static_cast<const TEAM*>(database->teams.get(i))->added_during_play, 0);
    manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    DATABASE::add_first_name(database, "Ansel");
    DATABASE::add_last_name(database, "Marrow");

    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");
    ASSERT_EQ(current_database, database);
    WORLD* world = database->world;
    for (int32_t id : {fbl_id, aaa_id})
        EXPECT_TRUE(world->league_has_games(id)) << id;
    int32_t clubs = 0;  // the start adds each league's all-star teams, without parks
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database->teams.get(i));
        // All-star teams have no park of their own, so they are skipped both in the park check and
        // in the count.
        if (team->allstar_team)
            continue;
        ++clubs;
        EXPECT_GT(team->park_id, 0) << team->name.c_str();
    }
    // Two leagues of 16 clubs each, in line with the default counts: 2 subleagues with 2 divisions
    // of 4 teams.
    EXPECT_EQ(clubs, 32);
    int32_t drafts = 0;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        // Events of type 1 are the inaugural drafts. Exactly one is expected, and it belongs to
        // the FBL: the Triple A league gets none.
        if (event && event->type == 1 && !event->deleted) {
            ++drafts;
            EXPECT_EQ(event->league_id, fbl_id);
            EXPECT_STREQ(event->name.c_str(), "FBL Inaugural Draft");
        }
    }
    EXPECT_EQ(drafts, 1);
    EXPECT_EQ(database->get_league(fbl_id)->inaugural_draft->rounds, 50);
    EXPECT_EQ(database->get_league(fbl_id)->show_draft_pool, 1);
}

// The agency has looked at every player of the new world once it starts,
// free agents and draft pool included, so the first pages show reports.
TEST_F(NewGame, TheAgencyHasAReportOnEveryPlayerOnceTheGameStarts)
{
    create_new_game();
    DATABASE* database = creation_database;
    ASSERT_NE(database, nullptr);
    database->world->settings.starting_year = 2013;
    database->world->settings.auto_save_frequency = 0;
    const NEW_GAME_COUNTS counts;
    // One league without minors is enough here, because its start also produces the players
    // outside the clubs that the test wants covered.
    const int32_t fbl_id = create_fictional_league(database, &counts, 0, 1, 0, nullptr);
    ASSERT_GT(fbl_id, 0);
    database->add_human_manager(new HUMAN_MANAGER());
    DATABASE::add_first_name(database, "Ansel");
    DATABASE::add_last_name(database, "Marrow");
    const char* refusal = "unset";
    ASSERT_TRUE(start_new_game(nullptr, 0, &refusal)) << (refusal ? refusal : "a step failed");

    int32_t players = 0, unseen = 0;
    for (int32_t i = 0; i < database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->players.get(i));
        if (!player || player->deleted)
            continue;
        ++players;
        // Adds 1 for a player without an agency report. The lookup uses the player's id and not
        // his index in the list, as the two need not agree.
        unseen += database->find_scouting_report(SCOUT_ID_AGENCY, player->id) == nullptr;
    }
    // 16 clubs of 25 make 400 players. Asking for more than that ensures that players beyond the
    // club rosters are among those checked, and that the zero below is not the result of an empty
    // list.
    EXPECT_GT(players, 16 * 25);
    EXPECT_EQ(unseen, 0);
}

}  // namespace
