/*
 * Checks the written schedule byte for byte, the refusals and failed writes of the export, and
 * what the parser makes of good and damaged text. The export tests build a small league in a
 * folder of their own, add games, export, and compare the whole file with a text put together from
 * head, the expected GAME lines and TAIL. The parser tests need no league and feed text straight
 * from memory.
 */
#include "model/season/schedule_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/season/schedule_test_league.h"
#include "platform/file_size_limit_test_support.h"

namespace fs = std::filesystem;

namespace {

// The zeros and the 4 repeat the test league's rules, so they have to change together with it. The
// extra text goes last because the writer puts preferred_start_day after games_per_team.
std::string head(const LEAGUE& league, const std::string& extra = "")
{
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<SCHEDULE type=\""
           + std::string(league.get_schedule_key(-1, false, false).c_str())
           + "\" inter_league=\"0\" balanced_games=\"0\" games_per_team=\"4\"" + extra + ">\n\t<GAMES>\n";
}

const std::string TAIL = "\t</GAMES>\n</SCHEDULE>\n";

}  // namespace

TEST(ScheduleExport, WritesTheFileByteForByte)
{
    SCHEDULE_TEST_LEAGUE t("schedule_export_bytes");
    t.league->rules_schedule_force_start_day = 1;
    t.league->rules_schedule_preferred_start_day = 3;
    // Out of date order in the list: the file is in date order.
    t.add_game(2, 1, 4, 3, 2014, GAME_TYPE_PLAYOFF, 1305);
    // This game on 1 April comes out as day 1, so the test league starts on that date. Its teams'
    // numbers equal their ids, as 4 and 5 show.
    t.add_game(4, 5, 4, 1);
    t.add_game(0, 0, 4, 2, 2014, GAME_TYPE_ALL_STAR);
    t.add_game(3, 6, 4, 2)->deleted = 1;
    t.add_game(1, 2, 4, 3, 2013);  // another year: before the start, left out
    ASSERT_TRUE(export_schedule(1, &t.folder, "out.lsdl"));
    EXPECT_EQ(t.read_file("out.lsdl"), head(*t.league, " preferred_start_day=\"3\"")
                                           + "\t\t<GAME day=\"1\" time=\"1905\" away=\"4\" home=\"5\" />\n"
                                             "\t\t<GAME day=\"2\" time=\"1905\" away=\"0\" home=\"0\" type=\"4\" />\n"
                                             "\t\t<GAME day=\"3\" time=\"1305\" away=\"2\" home=\"1\" type=\"3\" />\n"
                                           + TAIL);
    EXPECT_FALSE(fs::exists(t.path("out.lsdl.tmp")));

    // Without the weekday rule there is no preferred_start_day; a game whose
    // team is not in the league is left out and the export still succeeds.
    t.league->rules_schedule_force_start_day = 0;
    // The list is emptied so that the second file holds nothing but the two games added next.
    t.world.world->scheduled_games.remove_all();
    // Team 99 has no position, so this game is skipped. The game after it, on the same day, must
    // still be written, which shows that the loop goes on.
    t.add_game(99, 1, 4, 2);
    t.add_game(1, 3, 4, 2);
    ASSERT_TRUE(export_schedule(1, &t.folder, "out.lsdl"));
    EXPECT_EQ(t.read_file("out.lsdl"),
              head(*t.league) + "\t\t<GAME day=\"2\" time=\"1905\" away=\"1\" home=\"3\" />\n" + TAIL);
}

TEST(ScheduleExport, CountsDaysAcrossTheNewYear)
{
    // 30 December to 2 January is three days whatever the year's length.
    for (int year : {2014, 2015, 2016}) {
        // A new league for each year keeps the games of one round out of the next.
        SCHEDULE_TEST_LEAGUE t("schedule_export_new_year");
        // 30 December is day 364 of 2014 and 2015 but day 365 of 2016. Counting by day of year
        // with a fixed 365 would give 2 + 365 - 364 = 3 days for the first two and only 2 for the
        // last.
        t.league->start_date.set_date(12, year, 30);
        t.add_game(1, 2, 1, 2, year + 1);
        t.add_game(1, 2, 12, 29, year);  // before the start: left out
        ASSERT_TRUE(export_schedule(1, &t.folder, "y.lsdl"));
        EXPECT_EQ(t.read_file("y.lsdl"),
                  head(*t.league) + "\t\t<GAME day=\"4\" time=\"1905\" away=\"1\" home=\"2\" />\n" + TAIL)
            << year;
    }
}

TEST(ScheduleExport, RefusesBadArgumentsAndReportsFailedWrites)
{
    SCHEDULE_TEST_LEAGUE t("schedule_export_failures");
    t.add_game(1, 2, 4, 1);
    // Each of these calls has one bad argument, and the game added above gives the league
    // something to export, so a refusal cannot come from an empty schedule.
    EXPECT_FALSE(export_schedule(7, &t.folder, "a.lsdl"));
    EXPECT_FALSE(export_schedule(1, nullptr, "a.lsdl"));
    EXPECT_FALSE(export_schedule(1, &t.folder, ""));
    EXPECT_FALSE(export_schedule(1, &t.folder, nullptr));
    FOLDER missing;
    missing.set_path_if_exists(t.root.c_str());
    EXPECT_FALSE(export_schedule(1, &missing, "no_such_folder/a.lsdl"));
    EXPECT_FALSE(fs::exists(t.path("a.lsdl")));

    // A full disk: the write fails, is reported, and the earlier file stays.
    t.write_file("keep.lsdl", "old schedule");
    // The side file's name is the target's name plus ".tmp", so a link placed there sends the
    // export's writes to /dev/full, a Linux device that fails them as a full disk does.
    fs::create_symlink("/dev/full", t.path("keep.lsdl.tmp"));
    EXPECT_FALSE(export_schedule(1, &t.folder, "keep.lsdl"));
    EXPECT_EQ(t.read_file("keep.lsdl"), "old schedule");

    // A file size limit cuts the write short in a child process.
    const int result = run_with_file_size_limit(40, [&] { return export_schedule(1, &t.folder, "keep.lsdl") ? 1 : 2; });
    // The child gives 2 when the export reports failure and 1 when it claims success. The limit of
    // 40 bytes is below the 43 of the XML declaration alone, so not even the head fits.
    EXPECT_EQ(result, 2);
    EXPECT_EQ(t.read_file("keep.lsdl"), "old schedule");
    // The side file has to go after a failure too, or a leftover would stay beside the good file.
    EXPECT_FALSE(fs::exists(t.path("keep.lsdl.tmp")));
}

TEST(ScheduleParser, ReadsAttributesWithoutRegardToCase)
{
    std::vector<SCHEDULE_GAME_ITEM> items;
    SCHEDULE_PARSER parser(&items);
    // The text mixes upper and lower case on purpose and adds things the parser has no use for:
    // preferred_start_day, the attribute "other" and a TEAM element.
    const std::string text =
        "<?xml version=\"1.0\"?>\n<schedule TYPE=\"ILN_x\" inter_league=\"yes\" Balanced_Games=\"1\" "
        "games_per_team=\"162\" start_day_of_week=\"9\" ALLSTAR_GAME_DAY=\"80\" start_day=\"3\" start_month=\"4\" "
        "preferred_start_day=\"5\">\n<Games><game DAY=\"2\" Away=\"3\" home=\"14\" type=\"3\"/>"
        "<GAME day=\"7\" time=\"1305\" away=\"1\" home=\"2\" other=\"x\"/><TEAM home=\"99\"/></Games></schedule>";
    ASSERT_TRUE(parser.parse_buffer(int32_t(text.size()), text.c_str()));
    EXPECT_FALSE(parser.is_damaged());
    EXPECT_STREQ(parser.schedule_type.c_str(), "ILN_x");
    EXPECT_FALSE(parser.interleague);  // only "1" is true
    EXPECT_TRUE(parser.balanced);
    EXPECT_EQ(parser.games_per_team, 162);
    EXPECT_EQ(parser.start_weekday, 0);  // 9 is no weekday
    EXPECT_EQ(parser.allstar_game_day, 80);
    EXPECT_EQ(parser.start_day, 3);
    EXPECT_EQ(parser.start_month, 4);
    // The 99 stands on a TEAM element and must not count; 14 is the home team of the first game.
    EXPECT_EQ(parser.greatest_team, 14);
    EXPECT_EQ(parser.greatest_day, 7);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].day, 2);
    EXPECT_EQ(items[0].time, 0);  // absent
    EXPECT_EQ(items[0].away, 3);
    EXPECT_EQ(items[0].home, 14);
    EXPECT_EQ(items[0].type, 3);
    EXPECT_EQ(items[1].time, 1305);
    EXPECT_EQ(items[1].type, 0);

    // Nothing resets a parser's fields between parses, so the defaults are checked on a new one.
    std::vector<SCHEDULE_GAME_ITEM> none;
    SCHEDULE_PARSER empty(&none);
    const std::string bare = "<SCHEDULE start_on_weekday=\"7\"/>";
    ASSERT_TRUE(empty.parse_buffer(int32_t(bare.size()), bare.c_str()));
    EXPECT_EQ(empty.start_weekday, 7);
    EXPECT_EQ(empty.allstar_game_day, -1);
    EXPECT_EQ(empty.greatest_team, -1);
    EXPECT_EQ(empty.greatest_day, 0);
}

TEST(ScheduleParser, MarksDamagedFiles)
{
    struct CASE {
        const char* what;
        std::string text;
        size_t items;
    };
    std::string many = "<SCHEDULE><GAMES>";
    // The "<=" makes one game more than the limit, 100001, which is the least that must be
    // refused.
    for (int32_t i = 0; i <= SCHEDULE_FILE_MAX_GAMES; ++i)
        many += "<GAME day=\"1\" away=\"1\" home=\"2\"/>";
    many += "</GAMES></SCHEDULE>";
    // The item counts show that games read before or along with the damage stay: the broken text
    // keeps its first game, and the day of 40000 still leaves an item.
    const CASE cases[] = {
        {"broken XML", "<SCHEDULE><GAMES><GAME day=\"1\" away=\"1\" home=\"2\"/><GAME day=\"2\" </SCHEDULE>", 1},
        {"day beyond 16 bits", "<SCHEDULE><GAME day=\"40000\" away=\"1\" home=\"2\"/></SCHEDULE>", 1},
        {"negative overflow", "<SCHEDULE games_per_team=\"-99999999999999999999\"/>", 0},
        {"too many games", many, size_t(SCHEDULE_FILE_MAX_GAMES)},
    };
    for (const CASE& c : cases) {
        std::vector<SCHEDULE_GAME_ITEM> items;
        SCHEDULE_PARSER parser(&items);
        // The result of the parse is not checked, because a number out of range sits in
        // well-formed XML; only is_damaged covers all four cases.
        parser.parse_buffer(int32_t(c.text.size()), c.text.c_str());
        EXPECT_TRUE(parser.is_damaged()) << c.what;
        EXPECT_EQ(items.size(), c.items) << c.what;
    }
}
