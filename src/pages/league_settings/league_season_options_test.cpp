// The options tab's spring training, schedule and all-star rows against a
// recording grid: what each league, page and phase shows, what a change
// writes or refuses, and the schedule files a running league lists.

#include "pages/league_settings/league_season_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/season/schedule_edits.h"
#include "pages/league_settings/settings_tab_test_support.h"
#include "platform/folder.h"
#include "platform/tools.h"

namespace {

using namespace settings_tab_test;
constexpr SETTINGS_PAGE NEW_GAME = SETTINGS_PAGE::NEW_GAME;
constexpr SETTINGS_PAGE SETUP = SETTINGS_PAGE::SETUP;

// Each test starts from a league with id 100 and two named sub-leagues, selected in the host. The
// two names matter later: they become the captions of the schedule file rows.
class LeagueSeasonOptions : public SETTINGS_TAB_FIXTURE {
protected:
    LeagueSeasonOptions() : SETTINGS_TAB_FIXTURE(LEAGUE_TAB_OPTIONS) {}
    void SetUp() override
    {
        SETTINGS_TAB_FIXTURE::SetUp();
        league = add_league(100);
        league->get_sub_league(0)->name.set("Eastern");
        league->get_sub_league(1)->name.set("Western");
        // The editor finds its league through this id. Left at 0, the new-game page would have no
        // league to build or write, while the setup page would fall back to the world's first one.
        host.league_id = league->league_id;
    }
    LEAGUE* league = nullptr;
};

TEST_F(LeagueSeasonOptions, EachLeaguePageAndPhaseShowsItsRows)
{
    const std::string spring = "Schedule Spring Training";
    const std::string spring_locked = "The Spring Training Settings can only be changed";
    const std::string schedule_locked = "The Schedule can only be changed in the";
    const std::string start = "Season Start Date";
    const std::string allstar = "ALL-STAR GAME OPTIONS";
    const std::string inter = "Interleague Play";
    struct CASE {
        const char* why;
        int32_t league_id;
        SETTINGS_PAGE page;
        int32_t state;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The first and last case both put league 100 in state 2 and differ only in the page: the
    // new-game page shows the schedule rows regardless of phase, the setup page puts the two
    // locked texts in their place.
    const CASE cases[] = {
        {"a composed top league", 100, NEW_GAME, 2, {spring, start, allstar, inter, "PLAYOFF OPTIONS"},
         {spring_locked, schedule_locked}},
        {"a minor league has no spring training", 101, NEW_GAME, 0, {start, allstar, "PLAYOFF OPTIONS"},
         {"SPRING TRAINING OPTIONS"}},
        {"a running league in its offseason", 100, SETUP, 4, {spring, start, allstar}, {spring_locked}},
        {"a running league's regular season", 100, SETUP, 2, {spring_locked, schedule_locked, "PLAYOFF OPTIONS"},
         {spring, start, allstar}},
    };
    // The second case looks league 101 up by id and sets its state through the returned pointer,
    // so it has to exist before the loop runs.
    add_league(101, 100, 0, 1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        LEAGUE* shown = database->get_league(c.league_id);
        // Three of the four cases share league 100, so the state is set on every pass and not
        // carried over from the case before.
        shown->league_state = uint8_t(c.state);
        const RECORDING_GRID grid = build(shown, c.page);
        for (const std::string& caption : c.present)
            EXPECT_TRUE(grid.shows(caption)) << caption;
        for (const std::string& caption : c.absent)
            EXPECT_FALSE(grid.shows(caption)) << caption;
    }
    EXPECT_FALSE(build(database->get_league(101), NEW_GAME).shows(inter)) << "one sub-league plays no interleague";
    // Hiding a row is not its only lock. A control of a view built earlier could still report a
    // change, so the write itself has to be refused in this phase, leaving the stored 0 and not
    // 150.
    league->league_state = 2;
    host.league_id = league->league_id;
    EXPECT_FALSE(write(SETUP, ROW_SEASON_GAMES_PER_TEAM, 0, "150")) << "locked in the regular season";
    EXPECT_EQ(league->rules_schedule_games_per_team, 0);
}

TEST_F(LeagueSeasonOptions, TheAllStarSwitchesHideTheirRows)
{
    const std::string automatic = "Automatically Schedule All-Star Game";
    const std::string date = "All-Star Game Date";
    const std::string home = "All-Star Game decides home field for final playoff round";
    struct CASE {
        uint8_t held, automatic;
        SETTINGS_PAGE page;
        bool automatic_row, date_row, home_row;
    };
    // Without a held game none of the three rows shows. The date needs a held game that is not
    // scheduled automatically. The last two cases have the same switches, so the missing home
    // field row comes from the page alone.
    const CASE cases[] = {
        {0, 1, SETUP, false, false, false},
        {1, 1, SETUP, true, false, true},
        {1, 0, SETUP, true, true, true},
        {1, 0, NEW_GAME, true, true, false},
    };
    for (const CASE& c : cases) {
        // The trace reads as two digits, held then automatic: "10" is a held game with a date set
        // by hand, on either page.
        SCOPED_TRACE(std::to_string(c.held) + std::to_string(c.automatic));
        league->allstar_game = c.held;
        league->auto_schedule_allstar = c.automatic;
        const RECORDING_GRID grid = build(league, c.page);
        EXPECT_EQ(grid.shows(automatic), c.automatic_row);
        EXPECT_EQ(grid.shows(date), c.date_row);
        EXPECT_EQ(grid.shows(home), c.home_row);
    }
}

// The weekday waits for its switch; the switch moves the start onto it.
TEST_F(LeagueSeasonOptions, TheWeekdayFollowsItsSwitch)
{
    league->preferred_start_date.set_date(4, 2021, 1);  // a Thursday
    // The actual start is derived from the preferred date, so it is worked out once here before
    // the switch is tried.
    league->set_start_date();
    league->rules_schedule_preferred_start_day = 2;
    const OPTION_CELL* off = build(league, NEW_GAME).cell_of(ROW_SEASON_START_WEEKDAY);
    ASSERT_NE(off, nullptr);
    EXPECT_FALSE(off->enabled);
    // With weekday 2 forced, the start moves forward from Thursday the 1st over Friday, Saturday
    // and Sunday to Monday the 5th.
    ASSERT_TRUE(write(NEW_GAME, ROW_SEASON_FORCE_WEEKDAY, 1));
    EXPECT_EQ(league->start_date.day, 5) << "the next Monday";
    const OPTION_CELL* on = build(league, NEW_GAME).cell_of(ROW_SEASON_START_WEEKDAY);
    ASSERT_NE(on, nullptr);
    EXPECT_TRUE(on->enabled);
    // Forcing the weekday must leave the preferred date alone; only then can switching it off
    // bring the start back to the 1st.
    ASSERT_TRUE(write(NEW_GAME, ROW_SEASON_FORCE_WEEKDAY, 0));
    EXPECT_EQ(league->start_date.day, 1) << "back on the preferred day";
}

// A running league's season starts after today; a refusal shows the
// stored start again.
TEST_F(LeagueSeasonOptions, ARunningSeasonStartsAfterToday)
{
    database->world->current_date.set_date(3, 2021, 10);
    league->preferred_start_date.set_date(4, 2021, 1);
    const SETTINGS_CONTROL_ID control{ROW_SEASON_START_DATE, 0, 0};
    host.page = SETUP;
    const int32_t rebuilds = host.rebuilds;
    // The boundary itself is tried: a start on the current day, 10 March, already counts as not in
    // the future.
    SETTINGS_VALUE today;
    today.date = database->world->current_date;
    EXPECT_FALSE(write_league_setting(&host, SETUP, &control, today));
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0], "Date must be in the future.");
    // The editor's branch for a refused value asks for no rebuild of its own, so this checks that
    // one is still requested on the way. Without it the control would keep showing the refused
    // date.
    EXPECT_GT(host.rebuilds, rebuilds);
    EXPECT_EQ(league->preferred_start_date.day, 1);
    SETTINGS_VALUE later;
    later.date.set_date(4, 2021, 8);
    EXPECT_TRUE(write_league_setting(&host, SETUP, &control, later));
    // The start is checked and not the preferred date: the write has to derive the new start too,
    // with no call to set_start_date from here.
    EXPECT_EQ(league->start_date.day, 8);
}

// The files a running league's schedule came from; a name that is no
// schedule file of the schedules folder is never opened.
TEST_F(LeagueSeasonOptions, TheScheduleFilesAreListedAndOnlyTheirOwnOpened)
{
    const RECORDING_GRID none = build(league, SETUP);
    EXPECT_TRUE(none.shows("Schedule has been created automatically or has been edited"));
    league->schedule_file_1.set("east.lsdl");
    EXPECT_TRUE(build(league, SETUP).shows("Schedule loaded from file:"));
    EXPECT_FALSE(build(league, NEW_GAME).shows("Schedule loaded from file:"));
    league->schedule_file_2.set("west.lsdl");
    // Two files switch the captions from the plain one to one per sub-league, the first file going
    // with sub-league 0. The listing goes by the stored names alone; west.lsdl exists nowhere yet.
    const RECORDING_GRID both = build(league, SETUP);
    EXPECT_TRUE(both.shows("Eastern schedule loaded from file:"));
    EXPECT_TRUE(both.shows("Western schedule loaded from file:"));

    // The custom data of a folder of its own.
    const SAVED_MACRO saved("$MYCUSTDATA");
    const std::filesystem::path scratch = make_scratch_test_folder("season_options");
    FOLDER custom;
    ASSERT_TRUE(custom.set_path_if_exists(scratch.string().c_str()));
    add_path_macro("$MYCUSTDATA", &custom);
    FOLDER schedules;
    // Asked for only after the macro points at the scratch folder, so that the schedules folder is
    // found below it.
    ASSERT_TRUE(schedule_files_folder(&schedules));
    ASSERT_TRUE(write_text_file("east.lsdl", "<SCHEDULE/>", &schedules));
    std::string path;
    FOLDER folder;
    EXPECT_TRUE(league_schedule_file_path(*league, 0, &path, &folder));
    EXPECT_EQ(path, schedules.get_file_path("east.lsdl"));
    struct CASE {
        const char* name;
        const char* why;
    };
    // Index 0 keeps its valid file while these names go through index 1. The first is well formed
    // but has no file behind it, the next two would lead out of the schedules folder, and the last
    // stands for a league without a second file.
    for (const CASE& c : {CASE{"west.lsdl", "not there"}, CASE{"../east.lsdl", "a path"},
                          CASE{"/etc/passwd", "an absolute path"}, CASE{"", "no file"}}) {
        SCOPED_TRACE(c.why);
        league->schedule_file_2.set(c.name);
        EXPECT_FALSE(league_schedule_file_path(*league, 1, &path, &folder));
    }
    EXPECT_FALSE(league_schedule_file_path(*league, 2, &path, &folder)) << "no third file";
    // With an error code remove_all reports a failed clean-up without throwing, so it can't fail
    // the test.
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

}  // namespace
