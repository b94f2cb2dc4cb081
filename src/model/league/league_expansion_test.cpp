/*
 * Checks how a league takes in new clubs: where they are placed, which requests are refused, how
 * many free agents are made and when the expansion draft falls. The fixture supplies a world dated
 * 20 October 2020, and the tests build sub-leagues from lists of division sizes, real clubs being
 * added where a test needs them. Results are read back from the database, from the events still
 * live and from the files in a temporary log folder. That folder is hooked in through a global
 * pointer, which the fixture clears again after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/league/league_expansion.h"
#include "model/league/sub_league_list.h"
#include "model/team/team_test_world.h"
#include "model/transactions/draft.h"
#include "platform/txt_file_cache.h"

namespace {

// The folder resolver is a plain function and can't carry the fixture with it, so the folder
// reaches it through this global. It points into the running fixture and is null outside a test
// that uses the log folder.
FOLDER* log_folder = nullptr;

const FOLDER* resolve_log_folder(int)
{
    return log_folder;
}

class LeagueExpansion : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->season_year = 2020;
        league->name.set("Test League");
        // The arguments run month, year, day. The dates expected by the draft tests count from
        // this 20 October.
        world()->current_date.set_date(10, 2020, 20);
    }

    void TearDown() override
    {
        // The resolver goes first, so that nothing can ask for a folder whose directory is about
        // to be removed and whose object ends with the fixture.
        set_txt_file_folder_resolver(nullptr);
        log_folder = nullptr;
        // The name stays empty in tests that never called use_log_folder, and then there is
        // nothing to remove.
        if (!directory.empty())
            std::filesystem::remove_all(directory);
        TeamTestWorld::TearDown();
    }

    WORLD* world() { return database->world; }

    // A sub-league of divisions holding that many listed ids each (the ids
    // need not name teams: the counts go by the lists).
    void add_sub_league(LEAGUE* owner, const std::vector<int32_t>& division_sizes)
    {
        auto* sub_league = new SUB_LEAGUE();
        for (int32_t size : division_sizes) {
            auto* division = new DIVISION();
            for (int32_t i = 0; i < size; ++i)
                division->add_team_id(1000 + i);
            sub_league->divisions.add(division);
        }
        // Sub-leagues get their index from the order of these calls, and placements depend on it:
        // the second one added is 1 and its divisions start at 100.
        owner->sub_leagues.add(sub_league);
    }

    CALENDAR_DATE date(int month, int day)
    {
        CALENDAR_DATE d;
        d.set_date(month, 2020, day);
        return d;
    }

    // Deleted events and those of other leagues are passed over, so the size of the result shows
    // whether a second run replaced the earlier event or added another beside it.
    std::vector<const LEAGUE_EVENT*> live_events(int32_t type)
    {
        std::vector<const LEAGUE_EVENT*> found;
        for (int32_t i = 0; i < world()->league_events.count; ++i) {
            const auto* event = static_cast<const LEAGUE_EVENT*>(world()->league_events.get(i));
            if (event && !event->deleted && event->type == type && event->league_id == league->league_id)
                found.push_back(event);
        }
        return found;
    }

    void use_log_folder()
    {
        const char* home = std::getenv("DUVA_HOME");
        // An empty DUVA_HOME counts as unset. The six X are the part that mkdtemp replaces to get
        // a unique name.
        std::string pattern = std::string(home && home[0] ? home : "/tmp") + "/expansion_XXXXXX";
        // mkdtemp writes into its argument, so it needs a buffer of its own with the closing zero,
        // not the string's constant data.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        // A failed ASSERT leaves this helper, not the test that called it. The test would carry on
        // without the folder hooked in.
        ASSERT_NE(mkdtemp(name.data()), nullptr);
        directory = name.data();
        ASSERT_TRUE(folder.set_path_if_exists(directory.c_str()));
        log_folder = &folder;
        set_txt_file_folder_resolver(resolve_log_folder);
    }

    std::string directory;
    FOLDER folder;
};

}  // namespace

// The outputs are compared in the 0 cases too. They start at -1 and must still be -1, which shows
// that a refusal writes nothing.
TEST_F(LeagueExpansion, NewClubsGoWhereTheLeagueNeedsThem)
{
    struct Case {
        const char* name;
        std::vector<std::vector<int32_t>> sub_leagues;  // division sizes
        int32_t result, first, second;
    };
    // Placements read as sub-league * 100 + division. For 15 and 15 in three divisions, sub-league
    // 0 is odd, so the clubs split; its smallest division is index 1 with 4 clubs, and the same
    // index is used on the other side, giving 1 and 101. For 6, 4 and 2 the total of 12 is even
    // and the order is 2, 1, 0, so the clubs go to 2 and 1.
    const Case cases[] = {
        // The smaller sub-league is even: both clubs join it.
        {"14 and 15", {{14}, {15}}, 2, 0, 0},
        {"15 and 14", {{15}, {14}}, 2, 100, 100},
        // An odd target splits them, one to each side.
        {"15 and 15, one division", {{15}, {15}}, 2, 0, 100},
        {"15 and 15, two divisions", {{8, 7}, {8, 7}}, 2, 0, 101},
        {"15 and 15, three divisions", {{5, 4, 6}, {5, 5, 5}}, 2, 1, 101},
        // Two divisions of an even target: one club each.
        {"even, two divisions", {{7, 7}, {8, 7}}, 2, 0, 1},
        // Three divisions: the smallest, then the next smallest.
        {"5, 4 and 5", {{5, 4, 5}}, 2, 1, 0},
        {"6, 4 and 2", {{6, 4, 2}}, 2, 2, 1},
        // One sub-league of an odd count has no other side: both stay.
        {"one odd sub-league", {{3}}, 2, 0, 0},
        {"one odd sub-league, three divisions", {{1, 2, 2}}, 2, 0, 1},
        // Nowhere to go.
        {"no divisions", {{}}, 0, -1, -1},
        {"no sub-league", {}, 0, -1, -1},
    };
    int32_t next_id = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new league for each case, as sub-leagues left from the case before would change the
        // counts.
        LEAGUE* target = add_league(next_id++);
        for (const auto& sizes : c.sub_leagues)
            add_sub_league(target, sizes);
        int32_t first = -1;
        int32_t second = -1;
        EXPECT_EQ(expansion_placements(*target, &first, &second), c.result);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

// The filing on 30 October puts the deadline on the 31st and the draft on 1 November. Another
// draft on that day pushes it to the 2nd, while the deadline stays. Without a filing the two days
// follow from the current date, the 20th and 21st.
TEST_F(LeagueExpansion, DraftDaysFollowTheFilingAndSkipTheFirstYearDraft)
{
    struct Case {
        const char* name;
        bool filing;
        bool first_year_draft_on_1_november;
        CALENDAR_DATE deadline, draft;
    };
    const Case cases[] = {
        {"after the filing", true, false, date(10, 31), date(11, 1)},
        {"the draft moves past the first-year draft", true, true, date(10, 31), date(11, 2)},
        {"no filing ahead: today and tomorrow", false, false, date(10, 20), date(10, 21)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events from the case before would count as a filing or as another draft and shift the
        // dates.
        world()->league_events.remove_all();
        if (c.filing)
            world()->add_event(date(10, 30), LEAGUE_EVENT_FREE_AGENCY_FILING, league->league_id, "Filing");
        if (c.first_year_draft_on_1_november)
            world()->add_event(date(11, 1), LEAGUE_EVENT_FIRST_YEAR_DRAFT, league->league_id, "Draft");
        league->run_expansion_draft();
        auto deadlines = live_events(LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE);
        auto drafts = live_events(LEAGUE_EVENT_EXPANSION_DRAFT);
        // The sizes are asserted, not just expected, because the lines below read the first entry.
        ASSERT_EQ(deadlines.size(), 1u);
        ASSERT_EQ(drafts.size(), 1u);
        EXPECT_TRUE(deadlines[0]->start_date.equals(c.deadline));
        EXPECT_TRUE(drafts[0]->start_date.equals(c.draft));
        EXPECT_STREQ(deadlines[0]->name.c_str(), "Expansion Draft Protection Lists Deadline");
        EXPECT_STREQ(drafts[0]->name.c_str(), "Expansion Draft");
    }
    // A filing already past leaves the deadline today.
    world()->league_events.remove_all();
    // The 19th is one day before the current date, so the filing has no say and the deadline must
    // not land in the past.
    world()->add_event(date(10, 19), LEAGUE_EVENT_FREE_AGENCY_FILING, league->league_id, "Filing");
    league->run_expansion_draft();
    ASSERT_EQ(live_events(LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE).size(), 1u);
    EXPECT_TRUE(live_events(LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE)[0]->start_date.equals(date(10, 20)));
}

// Runs the scheduling twice, two days apart, and looks at what the second run leaves: one event of
// each type, a draft set back to its start, and a log file removed for this league alone.
TEST_F(LeagueExpansion, SchedulingAgainReplacesTheEventsAndResetsTheDraft)
{
    // The division is added by hand afterwards, because the helper would fill it with made-up ids
    // and this test needs real clubs that can hand in lists.
    add_sub_league(league, {});
    auto* division = new DIVISION();
    league->get_sub_league(0)->divisions.add(division);
    TEAM* computer = add_team(1);
    TEAM* kept_still = add_team(1);
    // This club and the expansion club below are the two that must not hand in a list: one is
    // barred from moves, the other is itself waiting for the draft.
    kept_still->prevent_any_moves = 1;
    TEAM* expansion = add_team(1);
    expansion->expansion_flag = 1;
    for (TEAM* team : {computer, kept_still, expansion})
        division->add_team_id(team->team_id);
    use_log_folder();
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // scheduling runs.
    std::ofstream(directory + "/league_1_draft_log.txt") << "Round 1\n";
    std::ofstream(directory + "/league_2_draft_log.txt") << "Round 1\n";

    DRAFT* draft = league->inaugural_draft;
    ASSERT_NE(draft, nullptr);
    // Every field is given a value that the reset has to change; one left at its target value
    // would pass without being touched.
    draft->draft_type = DRAFT_TYPE_INAUGURAL;
    draft->rounds = 10;
    draft->current_round = 9;
    draft->current_pick = 4;
    draft->started = 1;
    draft->finished = 1;
    league->run_expansion_draft();
    // With no filing the second run gives the 22nd and the 23rd. The first run's events, on the
    // 20th and 21st, must no longer be live.
    world()->current_date.set_date(10, 2020, 22);
    // The first run has already deleted the log, so this one also covers a log that is missing.
    league->run_expansion_draft();

    ASSERT_EQ(live_events(LEAGUE_EVENT_EXPANSION_PROTECTION_DEADLINE).size(), 1u);
    ASSERT_EQ(live_events(LEAGUE_EVENT_EXPANSION_DRAFT).size(), 1u);
    EXPECT_TRUE(live_events(LEAGUE_EVENT_EXPANSION_DRAFT)[0]->start_date.equals(date(10, 23)));
    EXPECT_EQ(league->next_draft_type, DRAFT_TYPE_EXPANSION);
    EXPECT_EQ(draft->draft_type, DRAFT_TYPE_EXPANSION);
    EXPECT_EQ(draft->rounds, 35);
    EXPECT_EQ(draft->current_round, 1);
    EXPECT_EQ(draft->current_pick, 1);
    EXPECT_EQ(draft->started, 0);
    EXPECT_EQ(draft->finished, 0);
    // The computer hands in the list of the club it runs, not of a club
    // kept still or a new club.
    EXPECT_EQ(computer->draft_page_flag, 1);
    EXPECT_EQ(kept_still->draft_page_flag, 0);
    EXPECT_EQ(expansion->draft_page_flag, 0);
    // The league's old draft log is gone, another league's stays; a
    // missing log is no error.
    EXPECT_FALSE(std::filesystem::exists(directory + "/league_1_draft_log.txt"));
    EXPECT_TRUE(std::filesystem::exists(directory + "/league_2_draft_log.txt"));
}

// The pool is filled to 150 on purpose: below the 180 wanted, yet large enough that the number
// made, 30, differs from the full amount. The count would be wrong if the farm leagues were
// ignored or the foreign one included.
TEST_F(LeagueExpansion, TwoClubsAndEnoughFreeAgentsForTheirFarms)
{
    add_sub_league(league, {});
    auto* division = new DIVISION();
    league->get_sub_league(0)->divisions.add(division);
    for (int32_t i = 0; i < 4; ++i)
        division->add_team_id(add_team(1)->team_id);
    league->allow_ghost_players = 1;
    for (int32_t id : {2, 3}) {
        LEAGUE* farm = add_league(id);
        farm->parent_league_id = league->league_id;
        // The two farm leagues get different levels, 2 and 3.
        farm->league_level = static_cast<uint8_t>(id);
        farm->allow_ghost_players = 1;
    }
    add_league(4)->parent_league_id = 9;  // another league's farm
    PTRARRAY pool;
    for (int32_t i = 0; i < 150; ++i) {
        PLAYER* player = add_player();
        player->free_agent = 1;
        player->league_id = league->league_id;
    }
    league->get_free_agents(&pool);
    // The arithmetic below rests on this number, so the test stops if the players were not taken
    // up as free agents.
    ASSERT_EQ(pool.count, 150);
    const int32_t players_before = database->players.count;

    EXPECT_TRUE(league->add_expansion_teams());
    EXPECT_EQ(league->count_teams(-1), 6);
    int32_t new_clubs = 0;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i)
        if (static_cast<TEAM*>(teams.get(i))->expansion_flag)
            ++new_clubs;
    EXPECT_EQ(new_clubs, 2);
    // Two farm leagues: 30 x 6 = 180 free agents wanted, 30 made.
    ASSERT_EQ(database->players.count, players_before + 30);
    // New players are added at the end of the list, so those from the old count onwards are the
    // ones just made.
    for (int32_t i = players_before; i < database->players.count; ++i) {
        const auto* made = static_cast<const PLAYER*>(database->players.get(i));
        EXPECT_EQ(made->free_agent, 1);
        EXPECT_EQ(made->draft_eligible, 0);
        EXPECT_NE(database->find_scouting_report(-1, made->id), nullptr);
    }
    EXPECT_EQ(live_events(LEAGUE_EVENT_EXPANSION_DRAFT).size(), 1u);

    // A pool already large enough gets nobody new.
    const int32_t players_after = database->players.count;
    // The first expansion brought the pool to 180. Two more clubs again ask for 30 * 2 * 3 = 180,
    // so nobody is missing, while the league still grows from 6 clubs to 8.
    EXPECT_TRUE(league->add_expansion_teams());
    EXPECT_EQ(league->count_teams(-1), 8);
    EXPECT_EQ(database->players.count, players_after);
}

// There is a sub-league but no division in it, so no placement is found. The call has to give up
// before a club, a schedule or a draft event is made.
TEST_F(LeagueExpansion, ALeagueWithoutDivisionsIsNotExpanded)
{
    add_sub_league(league, {});
    const int32_t teams_before = database->teams.count;
    EXPECT_FALSE(league->add_expansion_teams());
    EXPECT_EQ(database->teams.count, teams_before);
    EXPECT_TRUE(live_events(LEAGUE_EVENT_EXPANSION_DRAFT).empty());
}

namespace {

// Fills in nothing but the placement; a test that looks at names sets them itself on the result.
std::vector<EXPANSION_TEAM> targets(const std::vector<int32_t>& placements)
{
    std::vector<EXPANSION_TEAM> teams(placements.size());
    for (size_t i = 0; i < placements.size(); ++i)
        teams[i].placement = placements[i];
    return teams;
}

// A missing target outranks an odd count. In the second case 15 clubs and one placed make 16, and
// the -1 that follows decides the result before parity is looked at.
TEST_F(LeagueExpansion, AlignmentNeedsTargetsAndEvenSubLeagues)
{
    struct CASE {
        const char* why;
        std::vector<std::vector<int32_t>> structure;
        std::vector<int32_t> placements;
        EXPANSION_ALIGNMENT expected;
    };
    const CASE cases[] = {
        {"no target chosen yet", {{14}}, {-1, -1}, EXPANSION_NO_TARGET},
        {"the first missing target ends the check", {{15}}, {0, -1}, EXPANSION_NO_TARGET},
        {"14 + 2 in one sub-league", {{7, 7}}, {0, 1}, EXPANSION_ALIGNED},
        {"15 + 2 stays odd", {{8, 7}}, {0, 0}, EXPANSION_ODD_SUB_LEAGUE},
        {"8 and 8 split one each: 9 and 9", {{8}, {8}}, {0, 100}, EXPANSION_ODD_SUB_LEAGUE},
        {"8 and 8, both to one side: 10 and 8", {{8}, {8}}, {100, 100}, EXPANSION_ALIGNED},
    };
    for (const CASE& c : cases) {
        // The position in the table gives each case a league id of its own, from 50 upwards.
        LEAGUE* target = add_league(50 + int32_t(&c - cases));
        for (const std::vector<int32_t>& sizes : c.structure)
            add_sub_league(target, sizes);
        EXPECT_EQ(check_expansion_alignment(*target, targets(c.placements)), c.expected) << c.why;
    }
}

// The league has 4 clubs in a single division, so 0 is the one valid target. The refused requests
// come first and share one league, which works because none of them may leave a trace.
TEST_F(LeagueExpansion, ExpansionFromRecordsMakesNothingWhenRefused)
{
    add_sub_league(league, {});
    auto* division = new DIVISION();
    league->get_sub_league(0)->divisions.add(division);
    for (int32_t i = 0; i < 4; ++i)
        division->add_team_id(add_team(1)->team_id);
    league->allow_ghost_players = 1;
    // 100 free agents are more than the 60 wanted for two clubs without farm leagues, so the pool
    // needs no additions in this test.
    for (int32_t i = 0; i < 100; ++i) {
        PLAYER* player = add_player();
        player->free_agent = 1;
        player->league_id = league->league_id;
    }
    const int32_t teams_before = database->teams.count;
    struct CASE {
        const char* why;
        std::vector<int32_t> placements;
        EXPANSION_RESULT expected;
    };
    // The last two cases pass the parity test, since 4 + 2 and 0 + 2 are both even. They are
    // refused afterwards, because division 3 and sub-league 1 do not exist.
    const CASE cases[] = {
        {"an odd number of clubs", {0, 0, 0}, EXPANSION_RESULT::BAD_COUNT},
        {"more than ten", std::vector<int32_t>(12, 0), EXPANSION_RESULT::BAD_COUNT},
        {"no target", {0, -1}, EXPANSION_RESULT::NO_TARGET},
        {"a division the league has not", {0, 3}, EXPANSION_RESULT::BAD_TARGET},
        {"a sub-league the league has not", {100, 100}, EXPANSION_RESULT::BAD_TARGET},
    };
    for (const CASE& c : cases) {
        EXPECT_EQ(expand_league(league, targets(c.placements), true), c.expected) << c.why;
        // Checked after each refusal, so a club made too early shows up under the case that made
        // it.
        EXPECT_EQ(database->teams.count, teams_before) << c.why;
    }
    EXPECT_EQ(expand_league(nullptr, targets({0, 0}), true), EXPANSION_RESULT::NO_LEAGUE);

    // Without a draft the new clubs await none.
    std::vector<EXPANSION_TEAM> records = targets({0, 0});
    // The second record alone is named, which lets the check below tie the record to the club made
    // from it.
    records[1].name.set("Harbor City");
    ASSERT_EQ(expand_league(league, records, false), EXPANSION_RESULT::EXPANDED);
    EXPECT_EQ(league->count_teams(-1), 6);
    // Team ids follow on from the old count, so this range covers the new clubs. Their flags must
    // be cleared, as no draft will come for them.
    for (int32_t id = teams_before + 1; id <= database->teams.count; ++id)
        EXPECT_EQ(database->get_team(id)->expansion_flag, 0) << id;
    // Clubs are made in the order of the records, so the second record becomes the second new id.
    EXPECT_STREQ(database->get_team(teams_before + 2)->name.c_str(), "Harbor City");
    EXPECT_TRUE(live_events(LEAGUE_EVENT_EXPANSION_DRAFT).empty());

    // The same request with a draft: the flag of the newest club now stays at 1 and a draft event
    // appears. The league has 6 clubs by now, so two more keep it even.
    ASSERT_EQ(expand_league(league, targets({0, 0}), true), EXPANSION_RESULT::EXPANDED);
    EXPECT_EQ(database->get_team(database->teams.count)->expansion_flag, 1);
    EXPECT_EQ(live_events(LEAGUE_EVENT_EXPANSION_DRAFT).size(), 1u);
}

}  // namespace
