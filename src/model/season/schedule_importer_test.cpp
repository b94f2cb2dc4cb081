/*
 * Runs the importer against a small test league of six teams in two sub-leagues, with schedule
 * files written as text by the helpers or by export_schedule(). Each test calls import() and
 * compares the world's games, the league's settings or the error text with what the file should
 * lead to. Games come back from t.games() as tuples of date, away team, home team, type and time,
 * and the expected values follow that order.
 */
#include "model/season/schedule_importer.h"

#include <gtest/gtest.h>

#include <string>

#include "model/season/schedule_test_league.h"

namespace {

// A file for the test league (4 games a team) with the SCHEDULE attributes
// given after the type and the GAME lines given.
std::string lsdl(const LEAGUE& league, const std::string& attributes, const std::string& games,
                 const char* type = nullptr)
{
    // Without a type the league's own key is used, so the structure check passes and a case can
    // aim at another one. The games text goes in as it stands, which lets a case slip in a tag
    // that breaks off.
    const std::string code = type ? type : league.get_schedule_key(-1, false, false).c_str();
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n\n<SCHEDULE type=\"" + code + "\" inter_league=\"0\""
           + attributes + ">\n\t<GAMES>\n" + games + "\t</GAMES>\n</SCHEDULE>\n";
}

// Type 0 writes no type attribute, so such a game gets the reader's default, which the sub-league
// test expects to be 0. Other numbers, -1 included, are written out.
std::string game(int day, int away, int home, int type = 0, int time = 1905)
{
    return "\t\t<GAME day=\"" + std::to_string(day) + "\" time=\"" + std::to_string(time) + "\" away=\""
           + std::to_string(away) + "\" home=\"" + std::to_string(home) + "\""
           + (type ? " type=\"" + std::to_string(type) + "\"" : std::string()) + " />\n";
}

// Has to equal the league's own number, or the import ends at the games-per-team check. The
// leading blank separates it from the attribute before it.
const std::string GPT = " games_per_team=\"4\"";

}  // namespace

// Each row carries one fault, and the expected message shows which check stopped the import.
TEST(ScheduleImporter, FailuresChangeNothing)
{
    struct CASE {
        const char* what;
        std::string attributes;
        std::string games;
        const char* type;
        const char* message;
    };
    // A sound game put before the faulty one, so that a row fails for its own fault and not for an
    // empty item list.
    const std::string ok_game = game(1, 1, 2);
    // The rows depend on the order of the checks. Team 7 in a league of six is caught by the
    // greatest-team check before check_items() runs. Day 40000 is above 32767, the largest
    // int16_t, and is refused at the parsing stage, not as a bad game day. Start day 31 is held
    // against the 30 days of April.
    const CASE cases[] = {
        {"no games", GPT, "", nullptr, "Error while parsing the file."},
        {"damaged", GPT, ok_game + "<GAME day=", nullptr, "Error while parsing the file."},
        {"day beyond 16 bits", GPT, game(40000, 1, 2), nullptr, "Error while parsing the file."},
        {"games per team", " games_per_team=\"160\"", ok_game, nullptr,
         "The number of 'Games Per Team' is 160. This does not match the number in your league settings, which is 4."},
        {"balanced", " balanced_games=\"1\"" + GPT, ok_game, nullptr,
         "The loaded schedule has a different setting for 'Balanced Games' as the current league."},
        {"structure", GPT, ok_game, "ILN_BGN_G4_T7",
         "The loaded schedule has a different structure as the current league."},
        {"start month", GPT + " start_day=\"3\"", ok_game, nullptr,
         "The parameter start_month in the loaded schedule is invalid!"},
        {"start day for the month", GPT + " start_day=\"31\" start_month=\"4\"", ok_game, nullptr,
         "The parameter start_day in the loaded schedule is invalid for the given month!"},
        {"start day", GPT + " start_month=\"4\"", ok_game, nullptr,
         "The parameter start_day in the loaded schedule is invalid!"},
        {"greatest team", GPT, ok_game + game(2, 7, 1), nullptr,
         "The greatest team ID in the schedule file is greater than the number of teams in your league or sub "
         "league."},
        {"team 0", GPT, ok_game + game(2, 0, 1), nullptr,
         "Error importing schedule file 'x.lsdl' - Team ID must not be less than 1"},
        {"home team 0", GPT, ok_game + game(2, 1, 0), nullptr,
         "Error importing schedule file 'x.lsdl' - Team ID must not be less than 1"},
        {"time", GPT, ok_game + game(2, 1, 2, 0, 2400), nullptr,
         "Error importing schedule file 'x.lsdl' - Time must not be greater than 2359"},
        {"negative time", GPT, ok_game + game(2, 1, 2, 0, -5), nullptr,
         "Error importing schedule file 'x.lsdl' - Time must be greater than or equal to 0"},
        {"type 5", GPT, ok_game + game(2, 1, 2, 5), nullptr,
         "Error importing schedule file 'x.lsdl' - Game type must not be greater than 4"},
        {"type -1", GPT, ok_game + game(2, 1, 2, -1), nullptr,
         "Error importing schedule file 'x.lsdl' - Game type must not be less than 0"},
        {"day 0", GPT, ok_game + game(0, 1, 2), nullptr,
         "Error importing schedule file 'x.lsdl' - Game day must not be less than 1"},
    };
    for (const CASE& c : cases) {
        // A fresh league for each row, so that a change made by one row cannot carry over into the
        // next.
        SCHEDULE_TEST_LEAGUE t("schedule_import_failures");
        // The old game, the all-star entry and the all-star date give a failing import something
        // that it could wrongly clear or overwrite.
        t.add_game(1, 2, 4, 5);
        t.add_game(0, 0, 7, 15, 2014, GAME_TYPE_ALL_STAR);
        t.league->allstar_date.set_date(7, 2014, 15);
        const auto games_before = t.games();
        t.write_file("x.lsdl", lsdl(*t.league, c.attributes, c.games, c.type));
        SCHEDULE_IMPORTER importer(1, -1, &t.folder, "x.lsdl");
        EXPECT_FALSE(importer.import()) << c.what;
        EXPECT_STREQ(importer.get_error_text().c_str(), c.message) << c.what;
        EXPECT_EQ(t.games(), games_before) << c.what;
        EXPECT_EQ(t.league->start_date.day, 1) << c.what;
        EXPECT_EQ(t.league->allstar_date.day, 15) << c.what;
        EXPECT_EQ(t.league->allstar_game, 1) << c.what;
    }

    SCHEDULE_TEST_LEAGUE t("schedule_import_failures");
    // Nothing can be read from a file that does not exist, and the message is the same as for a
    // damaged one.
    SCHEDULE_IMPORTER missing(1, -1, &t.folder, "none.lsdl");
    EXPECT_FALSE(missing.import());
    EXPECT_STREQ(missing.get_error_text().c_str(), "Error while parsing the file.");
    // The file has to be sound here: the parsing check comes before the league lookup, so a bad
    // file would never get as far as the unknown league 8.
    t.write_file("x.lsdl", lsdl(*t.league, GPT, game(1, 1, 2)));
    SCHEDULE_IMPORTER no_league(8, -1, &t.folder, "x.lsdl");
    EXPECT_FALSE(no_league.import());
    EXPECT_STREQ(no_league.get_error_text().c_str(), "Invalid league ID.");
}

TEST(ScheduleImporter, AcceptsTheStructureInOtherForms)
{
    SCHEDULE_TEST_LEAGUE t("schedule_import_forms");
    std::string plain = t.league->get_schedule_key(-1, false, false).c_str();
    std::string lower = plain;
    for (char& c : lower)
        c = char(tolower(c));
    // Covers lower case, the suffix, both together, and the separated and detailed key.
    const std::string forms[] = {lower, plain + "_C_", lower + "_c_",
                                 t.league->get_schedule_key(-1, true, true).c_str()};
    for (const std::string& type : forms) {
        t.write_file("x.lsdl", lsdl(*t.league, GPT, game(1, 1, 2), type.c_str()));
        SCHEDULE_IMPORTER importer(1, -1, &t.folder, "x.lsdl");
        EXPECT_TRUE(importer.import()) << type << ": " << importer.get_error_text().c_str();
    }

    // A historical league takes the file's balanced setting.
    t.league->historical_league = 1;
    t.league->rules_schedule_balanced = 0;
    // The key is taken while the setting is 1, then the setting goes back to 0 so that the file
    // differs from the league. The importer adopts the file's setting before it compares keys, so
    // this type matches by then.
    t.league->rules_schedule_balanced = 1;
    const std::string balanced_code = t.league->get_schedule_key(-1, false, false).c_str();
    t.league->rules_schedule_balanced = 0;
    t.write_file("x.lsdl", lsdl(*t.league, " balanced_games=\"1\"" + GPT, game(1, 1, 2), balanced_code.c_str()));
    SCHEDULE_IMPORTER importer(1, -1, &t.folder, "x.lsdl");
    EXPECT_TRUE(importer.import()) << importer.get_error_text().c_str();
    EXPECT_EQ(t.league->rules_schedule_balanced, 1);
}

TEST(ScheduleImporter, ExportThenImportGivesTheSameGames)
{
    // Team names sort like team ids (Team1 .. Team6), so numbers map back.
    for (int year : {2014, 2015}) {  // 2015 runs into leap year 2016
        SCHEDULE_TEST_LEAGUE t("schedule_import_round_trip");
        // Today lies well before 28 December. Otherwise the importer would push the preferred
        // start to tomorrow and the dates would no longer agree.
        t.world.world->current_date.set_date(1, year, 1);
        t.league->start_date.set_date(12, year, 28);
        t.league->preferred_start_date = t.league->start_date;
        t.league->allstar_game = 0;
        // With 28 December as day 1, 31 December is day 4 and 2 January is day 6. The next 1 March
        // is day 64 in 2015 and day 65 in 2016, so a lost leap day would show up in the last game.
        t.add_game(1, 2, 12, 28, year);
        t.add_game(4, 5, 12, 28, year, GAME_TYPE_REGULAR_SEASON, 1305);
        t.add_game(3, 6, 12, 31, year);
        t.add_game(2, 1, 1, 2, year + 1);
        t.add_game(6, 4, 3, 1, year + 1);
        // Taken before the export, because the import replaces these games in the same world.
        const auto before = t.games();
        ASSERT_TRUE(export_schedule(1, &t.folder, "trip.lsdl"));
        SCHEDULE_IMPORTER importer(1, -1, &t.folder, "trip.lsdl");
        ASSERT_TRUE(importer.import()) << importer.get_error_text().c_str();
        EXPECT_EQ(t.games(), before) << year;
        EXPECT_EQ(t.league->structure_changed, 0);
    }
}

// Real clubs' names do not sort like their ids; the file numbers them one
// way for the writer and the reader, so a round trip keeps every pairing,
// and the numbers follow the names inside each division.
TEST(ScheduleImporter, AnExportedScheduleOfNamedClubsReadsBackAsTheSameGames)
{
    SCHEDULE_TEST_LEAGUE t("schedule_import_named_clubs");
    t.league->allstar_game = 0;
    const char* names[] = {"Quebec", "Halifax", "Portland", "Victoria", "Eugene", "Boise"};
    for (int32_t id = 1; id <= 6; ++id)
        t.world.database->get_team(id)->name.set(names[id - 1]);
    // In file numbers the four games are 3 at 1, 2 at 3, 6 at 4 and 5 at 6. The first and the last
    // are the pairings looked for in the text below.
    t.add_game(1, 2, 4, 1);
    t.add_game(3, 1, 4, 2, 2014, GAME_TYPE_REGULAR_SEASON, 1305);
    t.add_game(4, 6, 4, 2);
    t.add_game(5, 4, 4, 3);
    const auto before = t.games();
    ASSERT_TRUE(export_schedule(1, &t.folder, "named.lsdl"));
    const std::string text = t.read_file("named.lsdl");
    // Halifax (2) is the first sub-league's first club by name, Quebec (1)
    // its third; in the second Boise (6) leads, then Eugene and Victoria.
    EXPECT_NE(text.find("away=\"3\" home=\"1\""), std::string::npos) << text;
    EXPECT_NE(text.find("away=\"5\" home=\"6\""), std::string::npos) << text;
    SCHEDULE_IMPORTER importer(1, -1, &t.folder, "named.lsdl");
    ASSERT_TRUE(importer.import()) << importer.get_error_text().c_str();
    // The number check alone would not prove the way back; this shows that the reader maps the
    // numbers to the same team ids.
    EXPECT_EQ(t.games(), before);
}

TEST(ScheduleImporter, PlacesTheAllStarGame)
{
    // No all-star day and no date adjusting: the Tuesday after the first
    // Monday on or after start + (greatest day / 2 - 1) days, and a three-day
    // break from the day before it.
    SCHEDULE_TEST_LEAGUE t("schedule_import_allstar");
    // Day 0 survives only with enough games: the limit is 20 - 10 = 10. With 4 games it would be
    // -6, and import() would turn 0 into 4 / 2 + 2 = 4, which asks for no break.
    t.league->rules_schedule_games_per_team = 20;
    t.league->rules_schedule_auto_adjust_dates = 0;
    t.league->start_date.set_date(4, 2014, 1);  // a Tuesday
    t.league->preferred_start_date = t.league->start_date;
    const std::string attributes = " games_per_team=\"20\" allstar_game_day=\"0\"";
    const std::string code = t.league->get_schedule_key(-1, false, false).c_str();
    const char* type = code.c_str();
    // Greatest day 20: start + 9 days = Thursday 10 April; next Monday 14
    // April; game on Tuesday 15 April; break from 14 April.
    t.write_file("a.lsdl",
                 lsdl(*t.league, attributes, game(1, 1, 2) + game(13, 1, 2) + game(14, 3, 1) + game(20, 2, 3), type));
    SCHEDULE_IMPORTER importer(1, -1, &t.folder, "a.lsdl");
    ASSERT_TRUE(importer.import()) << importer.get_error_text().c_str();
    EXPECT_EQ(t.league->allstar_date.month, 4);
    EXPECT_EQ(t.league->allstar_date.day, 15);
    const auto games = t.games();
    ASSERT_EQ(games.size(), 4u);
    EXPECT_EQ(std::get<0>(games[0]), "2014-4-1");
    // The day before the break starts, so this game keeps its date.
    EXPECT_EQ(std::get<0>(games[1]), "2014-4-13");
    EXPECT_EQ(std::get<0>(games[2]), "2014-4-17");  // 14 April + 3
    // Day 20 is 20 April, moved by the same three days.
    EXPECT_EQ(std::get<0>(games[3]), "2014-4-23");

    // A GAME item of type 4 sets the date and asks for no break.
    t.write_file("b.lsdl", lsdl(*t.league, attributes, game(1, 1, 2) + game(10, 0, 0, 4) + game(14, 3, 1), type));
    // For a greatest day of 14 the midseason rule would give Tuesday 8 April, since 1 April + 6
    // days is Monday the 7th. The expected 10 April shows that the item wins. Its team numbers 0
    // and 0 pass because the lower limit is not applied to all-star items.
    SCHEDULE_IMPORTER with_item(1, -1, &t.folder, "b.lsdl");
    ASSERT_TRUE(with_item.import()) << with_item.get_error_text().c_str();
    EXPECT_EQ(t.league->allstar_date.day, 10);
    // Day 14 again, which the first import had moved to the 17th.
    EXPECT_EQ(std::get<0>(t.games()[1]), "2014-4-14");
    // Two and not three, as the all-star item makes no game. The four games of the first import
    // are gone as well.
    EXPECT_EQ(t.games().size(), 2u);

    // Adjusting dates with all-star day 0: no all-star game.
    t.league->rules_schedule_auto_adjust_dates = 1;
    t.write_file("c.lsdl", lsdl(*t.league, attributes + " start_day_of_week=\"4\" start_day=\"2\" start_month=\"4\"",
                                game(1, 1, 2), type));
    SCHEDULE_IMPORTER adjusting(1, -1, &t.folder, "c.lsdl");
    ASSERT_TRUE(adjusting.import()) << adjusting.get_error_text().c_str();
    // The item in the file before had left the game switched on, so this import has to switch it
    // off.
    EXPECT_EQ(t.league->allstar_game, 0);
    EXPECT_FALSE(t.league->allstar_date.is_set());
    // Preferred 2 April, forced to Wednesday: 2 April 2014 is one.
    EXPECT_EQ(t.league->rules_schedule_force_start_day, 1);
    EXPECT_EQ(t.league->rules_schedule_preferred_start_day, 4);
    EXPECT_EQ(t.league->start_date.day, 2);
    // Day 1 follows the new start date, one day later than in the imports above.
    EXPECT_EQ(std::get<0>(t.games()[0]), "2014-4-2");
}

TEST(ScheduleImporter, OneSubLeagueKeepsTheOthersGames)
{
    SCHEDULE_TEST_LEAGUE t("schedule_import_sub_league");
    t.league->allstar_game = 0;
    t.add_game(1, 2, 4, 2);  // sub-league 0
    t.add_game(4, 5, 4, 2);  // sub-league 1
    t.add_game(5, 6, 4, 3);
    // The file carries the key of sub-league 1 alone, which the importer asks for with the same
    // index.
    const std::string code = t.league->get_schedule_key(1, false, false).c_str();
    t.write_file("s.lsdl", lsdl(*t.league, GPT, game(1, 3, 1) + game(2, 2, 3), code.c_str()));
    SCHEDULE_IMPORTER importer(1, 1, &t.folder, "s.lsdl");
    ASSERT_TRUE(importer.import()) << importer.get_error_text().c_str();
    const auto games = t.games();
    // One game kept and two imported; the old games 4 at 5 and 5 at 6 are cleared. The list is not
    // sorted by date: the kept game of 2 April stands before the imported one of 1 April.
    ASSERT_EQ(games.size(), 3u);
    // The first sub-league's game stays; the file's numbers name the second
    // sub-league's teams 4, 5, 6.
    EXPECT_EQ(games[0], std::make_tuple(std::string("2014-4-2"), 1, 2, int16_t(0), uint16_t(1905)));
    EXPECT_EQ(games[1], std::make_tuple(std::string("2014-4-1"), 6, 4, int16_t(0), uint16_t(1905)));
    EXPECT_EQ(games[2], std::make_tuple(std::string("2014-4-2"), 5, 6, int16_t(0), uint16_t(1905)));
}
