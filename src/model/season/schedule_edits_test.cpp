// The schedule editor's model: the start time as typed, a game's teams,
// time and deletion, a new series, and a schedule file imported from the
// schedules folder only.

#include "model/season/schedule_edits.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>

#include "model/season/schedule_file.h"
#include "model/season/schedule_test_league.h"
#include "platform/game_random.h"

namespace {

// Hours 1 to 11 move to the evening only when no suffix is typed: "7:05" gives 1905, while "9:05
// am" stays 905. Hours 0 and 13 to 23 can only be 24-hour times, so "0:30" gives 30 and "21:10"
// gives 2110, and with a suffix they are refused.
TEST(ScheduleTime, TypedTimesAreReadAsTheFieldShowsThem)
{
    struct CASE {
        const char* text;
        bool read;
        uint16_t hhmm;
        const char* why;
    };
    const CASE cases[] = {
        {"1:05 pm", true, 1305, "afternoon"},
        {"9:05 am", true, 905, "morning"},
        {"7:05", true, 1905, "no suffix: hours 1 to 11 are the evening's"},
        {"12:05 pm", true, 1205, "noon"},
        {"12:05 am", true, 5, "midnight is hour 0"},
        {"12:05", true, 1205, "12 without suffix is noon"},
        {"0:30", true, 30, "hour 0 stays"},
        {"21:10", true, 2110, "a 24-hour clock time"},
        {" 7:05 PM ", true, 1905, "blanks and capitals"},
        {"1905", true, 1905, "the digits without the colon"},
        {"25:00", false, 0, "no hour 25"},
        {"9:75", false, 0, "no minute 75"},
        {"24:00", false, 0, "no hour 24"},
        {"13:05 pm", false, 0, "a 24-hour time takes no suffix"},
        {"0:05 am", false, 0, "the clock shows midnight as 12"},
        {"7:5", false, 0, "minutes have two digits"},
        {"7:05 xm", false, 0, "an unknown suffix"},
        {"", false, 0, "empty"},
        {"pm", false, 0, "no digits"},
        {"705", true, 1905, "three digits: h mm, evening"},
        {"75", false, 0, "too few digits for hours and minutes"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // 4242 is no clock time, so it cannot be mistaken for a parsed one. A refused text must
        // leave the output as it was, which lets the caller keep the old time; the check below
        // therefore expects 4242 again after each refusal.
        uint16_t hhmm = 4242;
        EXPECT_EQ(parse_schedule_time(c.text, &hhmm), c.read) << c.text;
        EXPECT_EQ(hhmm, c.read ? c.hhmm : 4242) << c.text;
    }
}

TEST(ScheduleTime, TheFieldsTextReadsBackAsTheSameTime)
{
    // The values stand on both sides of the switches in the 12-hour form: 0 and 5 lie in the
    // midnight hour, 1159 and 1200 around noon, 2359 at the day's end. The text needs its suffix
    // for the way back, because a bare "9:05" would be read as 2105 and not as 905.
    for (uint16_t hhmm : {0, 5, 905, 1159, 1200, 1205, 1305, 1905, 2359}) {
        const std::string text = format_schedule_time(hhmm);
        // For the first value, 0, the comparison would hold even if nothing were written here, so
        // the check of the return value is needed beside it.
        uint16_t read = 0;
        EXPECT_TRUE(parse_schedule_time(text.c_str(), &read)) << text;
        EXPECT_EQ(read, hhmm) << text;
    }
    EXPECT_EQ(format_schedule_time(1905), "7:05 pm");
    EXPECT_EQ(format_schedule_time(5), "12:05 am");
    EXPECT_EQ(format_schedule_time(1205), "12:05 pm");
}

// GoogleTest builds a new fixture object for each test, so each starts with its own league and no
// test sees the games or flags another one changed.
class ScheduleEdits : public ::testing::Test {
protected:
    // SetUp runs after the members are built, so the random sequence starts from the same seed at
    // the top of every test body, whatever building the league has used up.
    void SetUp() override { duva_srand(7); }
    WORLD* world() { return t.world.world; }
    SCHEDULE_TEST_LEAGUE t{"schedule_edits"};
};

// A game keeps its teams unless the new one is a real club other than its
// opponent; a played game keeps everything.
TEST_F(ScheduleEdits, AGameTakesOnlyARealOtherTeamAndAPlayedOneNothing)
{
    // The arguments are away team, home team, month and day: team 1 at team 2 on 2 April.
    SCHEDULED_GAME* game = t.add_game(1, 2, 4, 2);
    SCHEDULED_GAME* played = t.add_game(3, 4, 4, 2);
    played->played = 1;
    t.world.database->get_team(6)->deleted = 1;
    struct CASE {
        int32_t game_id;
        int32_t side;
        int32_t team;
        SCHEDULE_EDIT result;
        int32_t away;
        int32_t home;
    };
    // The rows depend on their order, because all but the last two work on the same game and its
    // teams carry over. Side 0 is the away team and 1 the home team: the first DONE row turns 1-2
    // into 1-5, the second turns that into 3-5, and the rows after it expect 3-5 to stay.
    const CASE cases[] = {
        {game->game_id, 0, 0, SCHEDULE_EDIT::NO_TEAM, 1, 2},     // "No Team Selected"
        {game->game_id, 1, 99, SCHEDULE_EDIT::NO_TEAM, 1, 2},    // no such club
        {game->game_id, 1, 6, SCHEDULE_EDIT::NO_TEAM, 1, 2},     // deleted club
        {game->game_id, 1, 1, SCHEDULE_EDIT::SAME_TEAMS, 1, 2},  // itself
        {game->game_id, 1, 5, SCHEDULE_EDIT::DONE, 1, 5},
        {game->game_id, 0, 3, SCHEDULE_EDIT::DONE, 3, 5},
        {played->game_id, 0, 5, SCHEDULE_EDIT::PLAYED, 3, 5},
        {99, 0, 5, SCHEDULE_EDIT::NO_GAME, 3, 5},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.team);
        EXPECT_EQ(set_scheduled_game_team(world(), 1, c.game_id, c.side, c.team), c.result);
        EXPECT_EQ(game->away_team, c.away);
        EXPECT_EQ(game->home_team, c.home);
    }
    EXPECT_EQ(played->away_team, 3);
    // The game is open and team 4 is a real club that is not its opponent, so only the league
    // number 2 can cause the refusal. A game of another league is reported as no game at all.
    EXPECT_EQ(set_scheduled_game_team(world(), 2, game->game_id, 0, 4), SCHEDULE_EDIT::NO_GAME)
        << "another league's editor";
}

TEST_F(ScheduleEdits, TimeAndDeletionOfOpenGamesOnly)
{
    SCHEDULED_GAME* game = t.add_game(1, 2, 4, 2);
    SCHEDULED_GAME* played = t.add_game(3, 4, 4, 2);
    played->played = 1;
    // The valid time goes in first, so that the refused 2460 has a known value, 1305, to leave in
    // place.
    EXPECT_EQ(set_scheduled_game_time(world(), 1, game->game_id, 1305), SCHEDULE_EDIT::DONE);
    EXPECT_EQ(game->time, 1305);
    EXPECT_EQ(set_scheduled_game_time(world(), 1, game->game_id, 2460), SCHEDULE_EDIT::BAD_TIME);
    // 1305 was accepted for the open game just before, so the refusal here comes from the played
    // flag and not from the time.
    EXPECT_EQ(set_scheduled_game_time(world(), 1, played->game_id, 1305), SCHEDULE_EDIT::PLAYED);
    EXPECT_EQ(game->time, 1305);
    // 1905 is the start time add_game gives when none is passed.
    EXPECT_EQ(played->time, 1905);

    EXPECT_EQ(delete_scheduled_game(world(), 1, played->game_id), SCHEDULE_EDIT::PLAYED);
    EXPECT_FALSE(played->deleted);
    EXPECT_EQ(delete_scheduled_game(world(), 1, game->game_id), SCHEDULE_EDIT::DONE);
    // Deleting only marks the game, and the object stays in the world's list, which is why the
    // pointer can still be read here. Later edits treat a marked game as absent, so the second
    // deletion below gives NO_GAME.
    EXPECT_TRUE(game->deleted);
    EXPECT_EQ(delete_scheduled_game(world(), 1, game->game_id), SCHEDULE_EDIT::NO_GAME) << "already gone";
}

// Three games from 30 April: the 30th, 1 and 2 May, the first in the slot
// a deleted game left.
TEST_F(ScheduleEdits, ASeriesRunsOnConsecutiveDaysAcrossTheMonthEnd)
{
    t.add_game(1, 2, 4, 2)->deleted = 1;
    SCHEDULE_SERIES series;
    series.league_id = 1;
    series.away_team = 4;
    series.home_team = 5;
    series.games = 3;
    series.game_type = GAME_TYPE_EXHIBITION;
    // set_date takes month, year, day, in that order. A swap of the last two would still compile.
    series.first_day.set_date(4, 2014, 30);
    int32_t created = 0;
    ASSERT_EQ(schedule_series(world(), series, &created), SCHEDULE_EDIT::DONE);
    EXPECT_EQ(created, 3);
    // Each entry is a tuple of day text, away team, home team, game type and start time, read by
    // position below.
    const auto games = t.games();
    // This must be an ASSERT: the loop below indexes days by the game's position, and a fourth
    // game would read past its three texts.
    ASSERT_EQ(games.size(), 3u);
    const char* days[] = {"2014-4-30", "2014-5-1", "2014-5-2"};
    for (size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(std::get<0>(games[i]), days[i]);
        EXPECT_EQ(std::get<1>(games[i]), 4);
        EXPECT_EQ(std::get<2>(games[i]), 5);
        EXPECT_EQ(std::get<3>(games[i]), GAME_TYPE_EXHIBITION);
        EXPECT_GE(std::get<4>(games[i]), 1205) << "a default start time";
    }
    EXPECT_EQ(world()->get_scheduled_game(1)->away_team, 4) << "the deleted game's slot is reused";
    // The list counts entries, deleted ones included. Without reuse there would be four: the
    // deleted game and the three new ones.
    EXPECT_EQ(world()->scheduled_games.count, 3);
}

TEST_F(ScheduleEdits, ASeriesWithoutTwoRealClubsOrARealDayCreatesNothing)
{
    struct CASE {
        int32_t away;
        int32_t home;
        int32_t games;
        int16_t type;
        int32_t league;
        int month;
        SCHEDULE_EDIT result;
    };
    // Each row spoils one thing in a series that would otherwise be accepted: the teams, the
    // number of games, the type, the league or the day. Month 0 is the table's own mark for a
    // series without a date.
    const CASE cases[] = {
        {4, 4, 3, GAME_TYPE_REGULAR_SEASON, 1, 4, SCHEDULE_EDIT::SAME_TEAMS},
        {0, 4, 3, GAME_TYPE_REGULAR_SEASON, 1, 4, SCHEDULE_EDIT::NO_TEAM},
        {4, 0, 3, GAME_TYPE_REGULAR_SEASON, 1, 4, SCHEDULE_EDIT::NO_TEAM},
        {4, 5, 0, GAME_TYPE_REGULAR_SEASON, 1, 4, SCHEDULE_EDIT::BAD_SERIES},
        {4, 5, 11, GAME_TYPE_REGULAR_SEASON, 1, 4, SCHEDULE_EDIT::BAD_SERIES},
        {4, 5, 3, GAME_TYPE_ALL_STAR, 1, 4, SCHEDULE_EDIT::BAD_SERIES},
        {4, 5, 3, GAME_TYPE_REGULAR_SEASON, 7, 4, SCHEDULE_EDIT::BAD_SERIES},
        {4, 5, 3, GAME_TYPE_REGULAR_SEASON, 1, 0, SCHEDULE_EDIT::BAD_SERIES},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.away << "-" << c.home << " x" << c.games);
        SCHEDULE_SERIES series;
        series.league_id = c.league;
        series.away_team = c.away;
        series.home_team = c.home;
        series.games = c.games;
        series.game_type = c.type;
        series.first_day.set_date(c.month, 2014, 3);
        // The unset date is put in directly, so the row tests a missing day and does not depend on
        // what set_date makes of month 0.
        if (c.month == 0)
            series.first_day = CALENDAR_DATE();
        // Starting from -1 shows that a refused call writes the 0 itself and does not leave the
        // caller's old count standing.
        int32_t created = -1;
        EXPECT_EQ(schedule_series(world(), series, &created), c.result);
        EXPECT_EQ(created, 0);
        EXPECT_EQ(world()->scheduled_games.count, 0);
    }
}

TEST_F(ScheduleEdits, OnlyTheSeasonsStartOrTheDeveloperToolsReplaceASchedule)
{
    // The flag is global and outlives the test, so it is put back at the end. The checks in
    // between are EXPECTs, which do not return early, so a failed row still reaches the restore.
    const bool saved = gs_developer_tools;
    struct CASE {
        uint8_t state;
        bool tools;
        bool replaceable;
    };
    // The regular season stands here twice, with the tools off and on, so those two rows differ in
    // nothing but the tools flag.
    const CASE cases[] = {
        {LEAGUE_STATE_PRESEASON, false, true},       {LEAGUE_STATE_OFFSEASON, false, false},
        {LEAGUE_STATE_REGULAR_SEASON, false, false}, {LEAGUE_STATE_REGULAR_SEASON, true, true},
    };
    for (const CASE& c : cases) {
        t.league->league_state = c.state;
        gs_developer_tools = c.tools;
        EXPECT_EQ(schedule_replaceable_now(*t.league), c.replaceable) << int(c.state) << c.tools;
    }
    gs_developer_tools = saved;
}

// An exported schedule imported from the schedules folder gives the same
// games and is remembered; the same file elsewhere, or a name that leads
// out of the folder, is refused and changes nothing.
TEST_F(ScheduleEdits, AScheduleFileIsImportedFromTheSchedulesFolderOnly)
{
    t.league->allstar_game = 0;
    // A second file name is set beforehand so that both outcomes show: a refused import must keep
    // it, and the whole-league import at the end must clear it.
    t.league->schedule_file_2.set("west.lsdl");
    t.add_game(1, 2, 4, 1);
    // The 1305 start differs from the default 1905, so the comparison at the end also shows that
    // times pass through the file.
    t.add_game(4, 5, 4, 1, 2014, GAME_TYPE_REGULAR_SEASON, 1305);
    t.add_game(3, 6, 4, 2);
    const auto before = t.games();
    FOLDER schedules;
    ASSERT_TRUE(schedule_files_folder(&schedules));
    ASSERT_TRUE(export_schedule(1, &schedules, "trip.lsdl"));
    // The same schedule is written to both folders, so the refusal of this copy can only come from
    // where it lies and not from what it holds.
    ASSERT_TRUE(export_schedule(1, &t.folder, "trip.lsdl"));
    // The copy has valid content and only the wrong ending. Overwriting matters when a failed run
    // left trip.txt behind, because copy_file throws on an existing target otherwise.
    std::filesystem::copy_file(schedules.get_file_path("trip.lsdl"), schedules.get_file_path("trip.txt"),
                               std::filesystem::copy_options::overwrite_existing);
    // With the games gone, an empty list after each refusal shows that nothing was partly
    // imported, and the final match can only come from the file.
    world()->delete_league_games(1, false);

    struct REFUSED {
        const FOLDER* folder;
        const char* name;
        const char* why;
    };
    const REFUSED refused[] = {
        {&t.folder, "trip.lsdl", "a folder other than the schedules folder"},
        {&schedules, "../schedules/trip.lsdl", "a name that is a path"},
        {&schedules, "trip.txt", "not a schedule file"},
        {&schedules, "missing.lsdl", "no such file"},
    };
    for (const REFUSED& r : refused) {
        SCOPED_TRACE(r.why);
        KELM_STRING error;
        EXPECT_FALSE(import_league_schedule(t.league, -1, r.folder, r.name, &error));
        EXPECT_FALSE(error.is_empty());
        EXPECT_TRUE(t.games().empty());
        EXPECT_STREQ(t.league->schedule_file_2.c_str(), "west.lsdl");
    }

    KELM_STRING error;
    ASSERT_TRUE(import_league_schedule(t.league, -1, &schedules, "trip.lsdl", &error)) << error.c_str();
    EXPECT_EQ(t.games(), before);
    EXPECT_STREQ(t.league->schedule_file_1.c_str(), "trip.lsdl");
    EXPECT_STREQ(t.league->schedule_file_2.c_str(), "") << "a whole-league file forgets the second one";
    // These two lie in the shared schedules folder and not in the test's own, so they are removed
    // by hand.
    schedules.delete_file("trip.lsdl");
    schedules.delete_file("trip.txt");
}

// A second sub-league's file is remembered as the second file; the first
// stays.
TEST_F(ScheduleEdits, ASubLeagueImportRemembersOnlyItsOwnFile)
{
    t.league->allstar_game = 0;
    t.league->schedule_file_1.set("east.lsdl");
    // The key is asked of the league for sub-league 1, so the file's type follows the shape of the
    // test league.
    const std::string key = t.league->get_schedule_key(1, false, false).c_str();
    const std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<SCHEDULE type=\"" + key +
                             "\" inter_league=\"0\" games_per_team=\"4\">\n<GAMES>\n"
                             "<GAME day=\"1\" time=\"1905\" away=\"3\" home=\"1\" />\n"
                             "<GAME day=\"2\" time=\"1905\" away=\"2\" home=\"3\" />\n</GAMES>\n</SCHEDULE>\n";
    FOLDER schedules;
    ASSERT_TRUE(schedule_files_folder(&schedules));
    if (FILE* file = schedules.open_file("wb", "west.lsdl")) {
        std::fputs(text.c_str(), file);
        // The text may still sit in the stream's buffer until the close, so the file has to be
        // closed before the import reads it.
        std::fclose(file);
    }
    KELM_STRING error;
    // Sub-league indexes count from 0, so 1 is the second one. With a single sub-league, team
    // numbers start at 1 inside it, so the 1 to 3 in the file are positions and not team ids.
    ASSERT_TRUE(import_league_schedule(t.league, 1, &schedules, "west.lsdl", &error)) << error.c_str();
    EXPECT_STREQ(t.league->schedule_file_1.c_str(), "east.lsdl");
    EXPECT_STREQ(t.league->schedule_file_2.c_str(), "west.lsdl");
    EXPECT_EQ(t.games().size(), 2u);
    schedules.delete_file("west.lsdl");
}

}  // namespace
