/*
 * Runs the whole season adjustment on a small world and checks what it leaves behind. The fixture
 * builds a league with id 100, a club and a batter with a doubled season line, and switches the
 * developer tools on; the tests add the events, reports, coaches or files they need before calling
 * it. Since a run can also create events and reports of its own, some checks look for particular
 * old entries and not for exact counts. The random seed is fixed, so the rolls repeat from run to
 * run.
 */
#include "model/exchange/season_adjustment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/exchange_test_world.h"
#include "model/league/league.h"
#include "model/contracts/contract_offer.h"
#include "model/league/league_event.h"
#include "model/staff/coach.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/txt_file_cache.h"

namespace {

// A 2012 preset: the major league of id 100 with a club and two players.
class SeasonAdjustment : public ExchangeTestWorld {
protected:
    void SetUp() override
    {
        ExchangeTestWorld::SetUp();
        // The flag is global, so its old value is kept for TearDown to put back. Otherwise a test
        // that turns it off would affect the tests after it.
        saved_tools = gs_developer_tools;
        gs_developer_tools = true;
        duva_srand(7);
        database->world->current_date.set_date(10, 2012, 4);
        major = add_league(100);
        major->name.set("Major League Baseball");
        major->abbr.set("MLB");
        major->season_year = 2012;
        // Differs from the 16 July expected after the run, which shows that the day is replaced
        // along with the year. The draft's day, 4, must survive instead.
        major->allstar_date.set_date(7, 2012, 10);
        major->draft_date.set_date(6, 2012, 4);
        major->trade_deadline_date.set_date(7, 2012, 31);
        major->start_date.set_date(4, 2012, 4);
        team = named_team("Boston", "Beans");
        team->league_id = 100;
        add_division(major, "American League", "AL", "East")->add_team_id(team->team_id);

        batter = named_player("Ortiz", "David");
        batter->league_id = 100;
        batter->date_of_birth.set_date(11, 1975, 18);
        // Two equal lines for 2012 and one for 2011: the run must drop one of the pair and keep
        // the other year.
        add_batting_line(batter, team, 2012);
        add_batting_line(batter, team, 2012);
        add_batting_line(batter, team, 2011);
    }

    void TearDown() override
    {
        gs_developer_tools = saved_tools;
        ExchangeTestWorld::TearDown();
    }

    // Puts an event of the major league on 30 September of the given year into the world's list.
    // The returned pointer lets a test look at the same event after the run.
    LEAGUE_EVENT* add_event(int year, int32_t type, const char* name)
    {
        auto* event = new LEAGUE_EVENT;
        event->league_id = 100;
        event->type = type;
        event->start_date.set_date(9, year, 30);
        event->name.set(name);
        database->world->league_events.add(event);
        return event;
    }

    bool saved_tools = false;
    LEAGUE* major = nullptr;
    TEAM* team = nullptr;
    PLAYER* batter = nullptr;
};

// Plants three kinds of event: one of 2012 with the year twice in its name, an opening day, and
// one of 2010 that must be marked over and not moved.
TEST_F(SeasonAdjustment, APresetOf2012OpensThe2013Season)
{
    LEAGUE_EVENT* named = add_event(2012, 0, "2012 Hall of Fame ceremony, the 2012 class");
    add_event(2012, 12, "Opening day");
    LEAGUE_EVENT* old = add_event(2010, 0, "Old");

    KELM_STRING refusal;
    ASSERT_TRUE(run_season_adjustment(&refusal)) << refusal.c_str();
    const CALENDAR_DATE& today = database->world->current_date;
    // Day, month and year in one number: 30 * 10000 + 3 * 100 + 13 = 300313.
    EXPECT_EQ(today.day * 10000 + today.month * 100 + today.year - 2000, 300313);
    EXPECT_EQ(major->start_date.day, 31);
    EXPECT_EQ(major->start_date.month, 3);
    EXPECT_EQ(major->start_date.year, 2013);
    EXPECT_EQ(major->allstar_date.day, 16);
    EXPECT_EQ(major->allstar_date.month, 7);
    EXPECT_EQ(major->allstar_date.year, 2013);
    EXPECT_EQ(major->draft_date.year, 2013);
    EXPECT_EQ(major->draft_date.day, 4);
    EXPECT_EQ(major->season_year, 2013);
    // The fixed totals have to survive the recalculation of league values that runs after they are
    // set.
    EXPECT_EQ(major->league_totals_ab, 165251);
    EXPECT_EQ(major->league_totals_pa, 181454);
    EXPECT_DOUBLE_EQ(major->league_totals_babip, 0.29969085728584);

    EXPECT_STREQ(named->name.c_str(), "2013 Hall of Fame ceremony, the 2013 class");
    EXPECT_EQ(named->start_date.year, 2013);
    // The season's events are made anew: its opening day is the league's.
    int openings = 0;
    for (int32_t i = 0; i < database->world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(database->world->league_events.get(i));
        // Type 12 is the opening day planted above. Whatever number of them the league ends up
        // with, each must lie on 31 March: 31 * 100 + 3 = 3103.
        if (event && !event->deleted && event->type == 12 && event->league_id == 100) {
            ++openings;
            EXPECT_EQ(event->start_date.day * 100 + event->start_date.month, 3103);
            EXPECT_EQ(event->start_date.year, 2013);
        }
    }
    EXPECT_GE(openings, 1);
    EXPECT_EQ(old->event_over, 1);

    int lines_2012 = 0;
    for (int32_t i = 0; i < batter->batting_lines.count; ++i)
        if (static_cast<const BASIC_BATTING_STATS*>(batter->batting_lines.get(i))->year == 2012)
            ++lines_2012;
    EXPECT_EQ(lines_2012, 1);
    EXPECT_EQ(batter->batting_lines.count, 2);
    // Born on 18 November 1975 with the birthday still to come on 30 March: 2013 - 1975 - 1 = 37.
    EXPECT_EQ(batter->age, 37);
    EXPECT_GE(batter->uniform_number, 1);
}

// Takes both refusals in turn on one world. First the tools are on and the league lookup fails;
// then the league is back and the flag alone refuses.
TEST_F(SeasonAdjustment, RefusedWithoutTheMajorLeagueOrDeveloperTools)
{
    major->league_id = 101;
    KELM_STRING refusal;
    EXPECT_FALSE(run_season_adjustment(&refusal));
    EXPECT_STREQ(refusal.c_str(), "The season adjustment needs the major league of id 100: nothing was changed.");
    // The date, the doubled batting line and the season year would all change in a run, so their
    // old values show that it stopped before writing.
    EXPECT_EQ(database->world->current_date.year, 2012);
    EXPECT_EQ(batter->batting_lines.count, 3);
    EXPECT_EQ(major->season_year, 2012);

    major->league_id = 100;
    gs_developer_tools = false;
    EXPECT_FALSE(run_season_adjustment(&refusal));
    EXPECT_STREQ(refusal.c_str(), "The season adjustment is a developer tool.");
    EXPECT_EQ(database->world->current_date.year, 2012);
}

TEST_F(SeasonAdjustment, APlayersScoutingAndMoraleHistoryStartsAgain)
{
    auto* event = new PLAYER_EVENT;
    event->date.set_date(8, 2012, 1);
    event->kind = 3;
    batter->events.add(event);
    // A report the club holds on him, told apart by its grade.
    auto* report = new SCOUTING_REPORT();
    report->player_id = batter->id;
    report->team_id = team->team_id;
    report->rating_20_80 = 77;
    team->scouting_reports.add(report);

    KELM_STRING refusal;
    ASSERT_TRUE(run_season_adjustment(&refusal)) << refusal.c_str();
    // The list need not be empty, as a run may add events; none may carry the planted event's
    // year.
    for (int32_t i = 0; i < batter->events.count; ++i)
        EXPECT_NE(static_cast<const PLAYER_EVENT*>(batter->events.get(i))->date.year, 2012);
    // The report update near the end of a run can give the club a new report on him, so the check
    // is for the planted one: this player with grade 77.
    for (int32_t i = 0; i < team->scouting_reports.count; ++i) {
        const auto* kept = static_cast<const SCOUTING_REPORT*>(team->scouting_reports.get(i));
        EXPECT_FALSE(kept && kept->player_id == batter->id && kept->rating_20_80 == 77);
    }
}

// The rounds of roster settling set each club's manager to run and leave
// no negotiation of the old season open with the club's players.
TEST_F(SeasonAdjustment, ManagersRunAndNoOldNegotiationStaysOpen)
{
    // A row holds the three tendencies before and after the run. One row has a 0 in second place
    // and the other in third, so both defaults and both kept values are seen.
    struct CASE {
        const char* why;
        int32_t stealing, running, pinchrun;
        int32_t want_stealing, want_running, want_pinchrun;
    };
    const CASE cases[] = {
        {"the first to 9, a second at 0 to 5, a third set stays", 2, 0, 4, 9, 5, 4},
        {"a second set stays, a third at 0 to 3", 9, 7, 0, 9, 7, 3},
    };
    std::vector<COACH*> managers;
    for (const CASE& c : cases) {
        // The first row uses the fixture's club. The second needs another one, since a club has a
        // single manager.
        TEAM* club = managers.empty() ? team : named_team("Chicago", "Cubs");
        club->league_id = 100;
        auto* coach = new COACH;
        database->coaches.add(coach);
        // Taken after the add, so the id is at least 1; a manager id of 0 would read as no
        // manager.
        coach->id = database->coaches.count;
        coach->team_id = club->team_id;
        coach->stealing = c.stealing;
        coach->running = c.running;
        coach->pinchrun = c.pinchrun;
        club->manager = coach->id;
        managers.push_back(coach);
    }
    // Clearing goes by team_id, so the batter has to belong to the club. The offer, demands and
    // signing figures planted next are all non-zero, or the zeros expected at the end would show
    // nothing.
    batter->team_id = team->team_id;
    bool created = false;
    ASSERT_NE(batter->find_or_create_offer(1, team->team_id, &created), nullptr);
    ASSERT_TRUE(created);
    batter->draft_demand = 450000;
    batter->rumored_demand = 900000;
    batter->signing_bonus_counter = 2;
    batter->signing_record_a.value1 = 300000;

    KELM_STRING refusal;
    ASSERT_TRUE(run_season_adjustment(&refusal)) << refusal.c_str();
    // Managers were added in the order of the cases, so one index serves both.
    for (size_t i = 0; i < managers.size(); ++i) {
        SCOPED_TRACE(cases[i].why);
        EXPECT_EQ(managers[i]->stealing, cases[i].want_stealing);
        EXPECT_EQ(managers[i]->running, cases[i].want_running);
        EXPECT_EQ(managers[i]->pinchrun, cases[i].want_pinchrun);
    }
    EXPECT_EQ(batter->contract_offers.count, 0);
    EXPECT_EQ(batter->draft_demand, 0);
    EXPECT_EQ(batter->rumored_demand, 0);
    EXPECT_EQ(batter->signing_bonus_counter, 0);
    EXPECT_EQ(batter->signing_record_a.value1, 0);
}

TEST_F(SeasonAdjustment, AClubsReleasedPlayersLeaveItsListsThoughItsRosterIsFrozen)
{
    // The roster management leaves a frozen club alone; the adjustment's
    // own roster status pass still runs.
    team->prevent_any_moves = 1;
    PLAYER* released = named_player("Gone", "Already");
    released->league_id = 100;
    released->team_id = team->team_id;
    released->free_agent = 1;
    // He is on the club's list and yet marked a free agent, the contradiction that the roster
    // status pass has to resolve.
    put(team, ROSTER_ALL, released->id);
    KELM_STRING refusal;
    ASSERT_TRUE(run_season_adjustment(&refusal)) << refusal.c_str();
    for (int32_t slot : team->rosters[ROSTER_ALL])
        EXPECT_NE(slot, released->id);
    // The club remains only as his last one.
    EXPECT_EQ(released->team_id, 0);
    EXPECT_EQ(released->last_team_id, team->team_id);
}

// The resolver is a plain function and cannot capture the test's folder, so it reads it from here.
const FOLDER* history_folder = nullptr;
const FOLDER* resolve_history_folder(int) { return history_folder; }

// Sets up an empty history, one with a line, one that exists only as a queued line, and an empty
// file whose name merely resembles a history. Only the first may go.
TEST_F(SeasonAdjustment, OnlyEmptyHistoryFilesGo)
{
    namespace fs = std::filesystem;
    const fs::path players = root / "news" / "txt" / "players";
    fs::create_directories(players);
    auto* folder = new FOLDER;
    ASSERT_TRUE(folder->set_path_if_exists(players.string().c_str()));
    database->player_text_folder = folder;
    history_folder = folder;
    set_txt_file_folder_resolver(resolve_history_folder);
    TXT_FILE_CACHE cache(10);
    TXT_FILE_CACHE* saved_cache = gs_txt_file_cache;
    // The cache is a local object, so the global pointer has to be put back before the test
    // returns.
    gs_txt_file_cache = &cache;

    auto history = [&](const PLAYER* player) {
        return players / ("player_" + std::to_string(player->id) + "_history.txt");
    };
    PLAYER* storied = named_player("Storied", "Long");
    PLAYER* fresh = named_player("Fresh", "Just");
    // Opening a stream and dropping it at once leaves a file of zero bytes.
    std::ofstream(history(batter));
    std::ofstream(history(storied)) << "20120401\t[G]Signed a contract.\n";
    std::ofstream(players / "player_1_history_notes.txt");
    // A line still queued is history too: it is written, not dropped.
    const CALENDAR_DATE day = database->world->current_date;
    cache.add_line_to_txt_file("[G]Called up.", TXT_PLAYER_HISTORY, fresh->id, &day);

    KELM_STRING refusal;
    // The result is checked only after the globals are restored: a failing ASSERT returns at once
    // and would leave them pointing at the local cache and the test's folder.
    const bool ran = run_season_adjustment(&refusal);
    gs_txt_file_cache = saved_cache;
    set_txt_file_folder_resolver(nullptr);
    history_folder = nullptr;
    // Cleared before the delete, so that the teardown does not meet a freed folder.
    database->player_text_folder = nullptr;
    delete folder;
    ASSERT_TRUE(ran) << refusal.c_str();
    EXPECT_FALSE(fs::exists(history(batter)));
    EXPECT_TRUE(fs::exists(history(storied)));
    EXPECT_TRUE(fs::exists(players / "player_1_history_notes.txt"));
    // The line reaches the disk only if the queue is written out before the histories are judged,
    // so finding it here confirms that order.
    std::ifstream written(history(fresh));
    std::string line;
    ASSERT_TRUE(std::getline(written, line));
    EXPECT_NE(line.find("Called up."), std::string::npos);
}

}  // namespace
