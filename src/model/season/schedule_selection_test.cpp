/*
 * Checks how a league comes by its games for a new season: from a schedule file, by mixing the
 * teams of the games it has, or from the generator. The tests write one-game files into a scratch
 * folder, call alter_schedule(), load_default_schedule() or the spring training step, and compare
 * the live games, the remembered file names and the log. Random draws can be scripted and the
 * schedule maker replaced by a recorder, which makes the outcome exact. These hooks are globals,
 * so the fixture resets them after each test.
 */
#include "model/season/season_schedule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/season/league_season_steps.h"
#include "model/season/schedule_test_league.h"
#include "model/world/schedule_makers.h"
#include "platform/game_random.h"
#include "platform/log_file.h"

namespace fs = std::filesystem;

namespace {

// Requests caught by record_request() in the running test; SetUp() empties it, so sizes count from
// zero.
std::vector<SCHEDULE_REQUEST> requests;

// Answers true without making a game, so the caller goes on as if a schedule had been made.
bool record_request(const SCHEDULE_REQUEST& request)
{
    requests.push_back(request);
    return true;
}

// The test league with $MYCUSTDATA at its scratch folder, an empty
// "schedules" folder in it, the log caught and the schedule makers free to
// be replaced; everything is put back afterwards.
class ScheduleSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Files left by an earlier run would be found by the search and change which one is
        // picked.
        fs::remove_all(t.root + "/schedules");
        fs::create_directories(t.root + "/schedules");
        FOLDER root;
        ASSERT_TRUE(root.set_path_if_exists(t.root.c_str()));
        add_path_macro("$MYCUSTDATA", &root);
        trace = gs_trace_mode;
        gs_trace_mode = true;
        gs_startup_log.set("");
        requests.clear();
        t.league->allstar_game = 0;
    }
    void TearDown() override
    {
        gs_trace_mode = trace;
        gs_startup_log.set("");
        default_schedule_loader = load_default_schedule;
        schedule_maker = run_schedule_generator;
        set_random_script(nullptr, 0);
    }

    // A file of one game for the whole league.
    void write_schedule(const std::string& name, int away, int home) const
    {
        // The type attribute carries the league's own key, so the file fits this league. Day 1 is
        // the league's start date: with a start on 1 April 2014 the game lands on 2014-4-1.
        const std::string key = t.league->get_schedule_key(-1, false, false).c_str();
        std::ofstream(t.root + "/schedules/" + name, std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SCHEDULE type=\"" << key
            << "\" inter_league=\"0\" games_per_team=\"4\">\n<GAMES>\n<GAME day=\"1\" time=\"1905\" away=\"" << away
            << "\" home=\"" << home << "\" />\n</GAMES>\n</SCHEDULE>\n";
    }

    std::string key_file(const char* suffix) const
    {
        return std::string(t.league->get_schedule_key(-1, false, false).c_str()) + suffix;
    }

    bool logged(const std::string& text) const
    {
        // The fixture empties the log only around a test, so a match may come from an earlier call
        // in the same test. Texts should therefore name the file or step they are meant for.
        return std::string(gs_startup_log.c_str()).find(text) != std::string::npos;
    }

    SCHEDULE_TEST_LEAGUE t{"schedule_selection"};
    // Built together with the fixture, thus before SetUp() points the macro at the scratch folder.
    SAVED_MACRO saved_custom_data{"$MYCUSTDATA"};
    bool trace = false;
};

using GAMES = std::vector<std::tuple<std::string, int32_t, int32_t, int16_t, uint16_t>>;

}  // namespace

// Each file has its own pair of teams, so the game shows which one was loaded: 1 at 2 is a, 3 at 4
// is b, and 5 at 6 would be the major league file, whose name sorts between them.
TEST_F(ScheduleSelection, RenewalWalksTheFileFamilyAndSkipsMajorLeagueFiles)
{
    const std::string a = key_file("_c_a.lsdl");
    const std::string b = key_file("_c_b.lsdl");
    write_schedule(a, 1, 2);
    write_schedule(key_file("_c_a_major_league.lsdl"), 5, 6);
    write_schedule(b, 3, 4);
    t.league->schedule_file_1.set(a.c_str());

    alter_schedule(t.league, true, false);
    EXPECT_STREQ(t.league->schedule_file_1.c_str(), b.c_str());
    EXPECT_EQ(t.games(), (GAMES{{"2014-4-1", 3, 4, 0, 1905}}));
    EXPECT_TRUE(logged("League = Test League - called by alter_schedule(), loaded schedule from " + b
                       + ". Previously used file = " + a));
    EXPECT_TRUE(logged("League = Test League - alter_schedule() called load_default_schedule() which loaded an "
                       "alternative schedule file. Teams of each division will NOT be mixed randomly."));

    // After the last file of the family the walk starts over, so b is followed by a.
    alter_schedule(t.league, true, false);
    EXPECT_STREQ(t.league->schedule_file_1.c_str(), a.c_str());
    EXPECT_EQ(t.games(), (GAMES{{"2014-4-1", 1, 2, 0, 1905}}));

    // Last season's two files (one a sub-league) are never replaced.
    t.league->schedule_file_2.set(b.c_str());
    // With a and b both remembered, only the major league file is left, and that one is skipped.
    EXPECT_FALSE(load_default_schedule(t.league, true));
    EXPECT_STREQ(t.league->schedule_file_1.c_str(), a.c_str());
}

// The season year picks the file here: last season's name ends in 2013, the season is 2014, and
// the file ending in 2014 is loaded. Teams 4 and 5 prove that it was read and not merely named.
TEST_F(ScheduleSelection, HistoricalRenewalTakesTheFileOfTheSeason)
{
    t.league->historical_league = 1;
    t.league->season_year = 2014;
    write_schedule("major_league_ml_c_2013.lsdl", 1, 2);
    write_schedule("major_league_ml_c_2014.lsdl", 4, 5);
    t.league->schedule_file_1.set("major_league_ml_c_2013.lsdl");
    alter_schedule(t.league, true, false);
    EXPECT_STREQ(t.league->schedule_file_1.c_str(), "major_league_ml_c_2014.lsdl");
    EXPECT_EQ(t.games(), (GAMES{{"2014-4-1", 4, 5, 0, 1905}}));
    EXPECT_TRUE(logged("League = Test League - called by alter_schedule(), found season year matching schedule file "
                       "major_league_ml_c_2014.lsdl. Previously used file = major_league_ml_c_2013.lsdl"));

    // Historical lineups add "_ap" to the name looked for, so 2015 asks for
    // major_league_ml_c_2015_ap.lsdl. No such file exists, and the failed load must leave the
    // remembered name alone.
    t.league->use_historical_lineups = 1;
    t.league->season_year = 2015;
    EXPECT_FALSE(load_default_schedule(t.league, true));
    EXPECT_TRUE(logged("tried to load schedule from major_league_ml_c_2015_ap.lsdl, but failed. Previously used "
                       "file = major_league_ml_c_2014.lsdl"));
    EXPECT_STREQ(t.league->schedule_file_1.c_str(), "major_league_ml_c_2014.lsdl");
}

TEST_F(ScheduleSelection, SingleFileMixesTheTeamsOfEachDivision)
{
    const std::string a = key_file("_c_a.lsdl");
    write_schedule(a, 1, 2);
    t.league->schedule_file_1.set(a.c_str());
    // Opening day moves from 2014 to 7 April 2015, and the gaps between games are kept. The first
    // game was on 10 April; the one on 12 April comes two days later, on 9 April, and the one on 1
    // May comes 21 days later, on 28 April.
    t.league->start_date.set_date(4, 2015, 7);
    t.add_game(1, 2, 4, 10)->recap_text.set("old recap");
    t.add_game(5, 6, 4, 12, 2014, GAME_TYPE_REGULAR_SEASON, 1305);
    t.add_game(3, 1, 5, 1);
    t.add_game(1, 2, 3, 1, 2014, GAME_TYPE_SPRING_TRAINING);
    // Each division draws its last team first, then its first, then the one left.
    const int32_t draws[] = {32767, 0, 0, 32767, 0, 0};
    // The value 32767 picks the last team still left and 0 the first. Teams 1, 2, 3 are thus drawn
    // as 3, 1, 2, and team 1 becomes 3, team 2 becomes 1 and team 3 becomes 2.
    set_random_script(draws, 6);

    alter_schedule(t.league, true, false);
    EXPECT_TRUE(logged("League = Test League - called by alter_schedule(), found no alternative schedule file. "
                       "Previously used file = " + a));
    EXPECT_TRUE(logged("League = Test League - alter_schedule() could not load default schedule "
                       "(load_default_schedule() returned FALSE). Teams of each division have been mixed randomly "
                       "now."));
    // 1->3, 2->1, 3->2; 4->6, 5->4, 6->5; days after the first game kept
    // from the new opening day; spring training untouched.
    EXPECT_EQ(t.games(), (GAMES{{"2015-4-7", 3, 1, 0, 1905},
                                {"2015-4-9", 4, 5, 0, 1305},
                                {"2015-4-28", 2, 3, 0, 1905},
                                {"2014-3-1", 1, 2, 2, 1905}}));
    auto* first = static_cast<SCHEDULED_GAME*>(t.world.world->scheduled_games.get(0));
    // Mixing has to wipe the old result too, or last season's recap would stay with the new game.
    EXPECT_STREQ(first->recap_text.c_str(), "");
    EXPECT_STREQ(t.league->schedule_file_1.c_str(), a.c_str());
}

// There is no schedule file and no regular season game, only spring training, so neither loading
// nor mixing has anything to work on.
TEST_F(ScheduleSelection, NothingToMixLeavesTheGamesAsTheyWere)
{
    t.add_game(1, 2, 3, 1, 2014, GAME_TYPE_SPRING_TRAINING);
    const GAMES before = t.games();
    alter_schedule(t.league, true, false);
    EXPECT_EQ(t.games(), before);
}

TEST_F(ScheduleSelection, EarlyHistoricalSeasonsAndNewLengthsAreGenerated)
{
    // With no file loader and a maker that only records, the number of requests tells how often
    // generating was chosen.
    default_schedule_loader = nullptr;
    schedule_maker = record_request;
    t.league->historical_league = 1;
    t.league->season_year = 1900;
    alter_schedule(t.league, true, false);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].game_type, GAME_TYPE_REGULAR_SEASON);
    EXPECT_FALSE(logged("Schedule: ")) << gs_startup_log.c_str();

    // A minor league of a historical league follows the same rule.
    t.league->historical_league = 0;
    // The season year is still 1900 and the league itself is no longer historical, so a second
    // request can only come from looking at the parent.
    auto* parent = new LEAGUE;
    parent->league_id = 2;
    parent->historical_league = 1;
    t.world.world->leagues.add(parent);
    t.league->parent_league_id = 2;
    alter_schedule(t.league, true, false);
    EXPECT_EQ(requests.size(), 2u);

    // The year 2014 leaves the early seasons behind, so the changed length is now the reason to
    // generate. A schedule that was made uses up the flag, which is why it must read 0 afterwards.
    t.league->season_year = 2014;
    t.league->schedule_length_changed = 1;
    alter_schedule(t.league, true, false);
    EXPECT_EQ(requests.size(), 3u);
    EXPECT_EQ(t.league->schedule_length_changed, 0);
    EXPECT_TRUE(logged("League = Test League - alter_schedule() has been called, loading schedule from file is "
                       "ALLOWED, start_date = "));

    // No schedule made: the request stands.
    schedule_maker = nullptr;
    t.league->schedule_length_changed = 1;
    alter_schedule(t.league, true, false);
    EXPECT_EQ(t.league->schedule_length_changed, 1);
}

TEST_F(ScheduleSelection, DefaultSearchByLeagueNameLevelAndYear)
{
    // Name, level and year make up the file name: "Pacific League", level 2 and 2014 give Pacific
    // League_AAA_c_2014.lsdl. When that is missing, the search goes on with the prefix that stops
    // before the year.
    t.league->name.set("Pacific League");
    t.league->league_level = 2;
    EXPECT_FALSE(load_default_schedule(t.league, false));
    EXPECT_TRUE(logged("League = Pacific League - 2014 - 3rd option with year"));
    EXPECT_TRUE(logged("League = Pacific League - 2014 - use_two_schedules set to TRUE"));
    EXPECT_TRUE(logged("League = Pacific League - found no schedule file with prefix = "
                       "Pacific League_AAA_c_2014.lsdl"));
    // The line break matters: without it this text would also match the message for the name with
    // the year.
    EXPECT_TRUE(logged("League = Pacific League - found no schedule file with prefix = Pacific League_AAA_c_\n"));
    EXPECT_TRUE(logged("League = Pacific League - attempt 2, use_two_schedules set to FALSE"));
    EXPECT_FALSE(logged("option league level = majors"));

    // A file named with capitals is found by the prefix and opened by its name.
    write_schedule("Pacific League_AAA_c_old.lsdl", 2, 3);
    EXPECT_TRUE(load_default_schedule(t.league, false));
    EXPECT_STREQ(t.league->schedule_file_1.c_str(), "Pacific League_AAA_c_old.lsdl");
    EXPECT_TRUE(logged("League = Pacific League - loaded schedule from Pacific League_AAA_c_old.lsdl"));
    EXPECT_EQ(t.games(), (GAMES{{"2014-4-1", 2, 3, 0, 1905}}));

    // Both files now fit the prefix, and the one with the season's year wins over the older one.
    write_schedule("Pacific League_AAA_c_2014.lsdl", 1, 2);
    EXPECT_TRUE(load_default_schedule(t.league, false));
    EXPECT_STREQ(t.league->schedule_file_1.c_str(), "Pacific League_AAA_c_2014.lsdl");
    EXPECT_STREQ(t.league->schedule_file_2.c_str(), "");
}

TEST_F(ScheduleSelection, LastSeasonsFileAgainIsMixed)
{
    t.league->name.set("Pacific League");
    t.league->league_level = 2;
    write_schedule("Pacific League_AAA_c_2014.lsdl", 1, 2);
    t.league->schedule_file_1.set("Pacific League_AAA_c_2014.lsdl");
    // The first three draws turn teams 1, 2, 3 into 3, 1, 2, so the file's game 1 at 2 becomes 3
    // at 1. Three zeros leave the second division in its order. Unlike a search that finds
    // nothing, this load still returns true.
    const int32_t draws[] = {32767, 0, 0, 0, 0, 0};
    set_random_script(draws, 6);
    EXPECT_TRUE(load_default_schedule(t.league, false));
    EXPECT_TRUE(logged("League = Pacific League - loaded same schedule file as prevoious season, had to call "
                       "alter_schedule to mix teams"));
    EXPECT_EQ(t.games(), (GAMES{{"2014-4-1", 3, 1, 0, 1905}}));
}

TEST_F(ScheduleSelection, LeagueNamesStayInsideTheSchedulesFolder)
{
    // The literal is in two pieces because E is a hex digit and would otherwise become part of the
    // \x01 escape. In the file name the leading dots and the control character are gone and each
    // slash is an underscore.
    t.league->name.set("../..\x01" "Evil/League");
    EXPECT_FALSE(load_default_schedule(t.league, false));
    EXPECT_TRUE(logged("found no schedule file with prefix = _..Evil_League_All_c_2014.lsdl"))
        << gs_startup_log.c_str();
    // This file lies beside the schedules folder and not in it, so the second search must fail
    // like the first.
    std::ofstream(t.root + "/_..Evil_League_All_c_2014.lsdl") << "x";
    EXPECT_FALSE(load_default_schedule(t.league, false));
}

// The recorder makes no games, so the list afterwards shows just what was removed: the old spring
// game is gone and the regular season game stays. The request starts at the world's current date,
// not at the league's opening day.
TEST_F(ScheduleSelection, SpringTrainingReplacesLastSpringsGames)
{
    schedule_maker = record_request;
    t.add_game(1, 2, 3, 1, 2014, GAME_TYPE_SPRING_TRAINING);
    t.add_game(3, 4, 4, 2);
    t.league->create_spring_training_schedule();
    ASSERT_EQ(requests.size(), 1u);
    const SCHEDULE_REQUEST& r = requests[0];
    EXPECT_EQ(r.games_per_team, 24);
    EXPECT_TRUE(r.start_date.equals(t.world.world->current_date));
    EXPECT_EQ(r.series_length, 1);
    EXPECT_TRUE(r.balanced);
    EXPECT_TRUE(r.interleague);
    EXPECT_EQ(r.game_type, GAME_TYPE_SPRING_TRAINING);
    EXPECT_EQ(t.games(), (GAMES{{"2014-4-2", 3, 4, 0, 1905}}));
}
