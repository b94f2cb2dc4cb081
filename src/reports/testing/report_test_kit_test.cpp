/*
 * Exercises the report test kit from two sides: check_report_page on tiny pages written to a
 * temporary folder, and SMALL_REPORT_LEAGUE on whole leagues. Each league test fills a
 * REPORT_LEAGUE_SHAPE, builds the kit and only then reads kit.database and kit.league. One league
 * keeps the seeded names, the other asks for new-game names and is held against the installed
 * lists. ASSERT guards what later lines dereference or rely on; EXPECT lets the loops go on and
 * report further misses.
 */
#include "reports/testing/report_test_kit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "model/newgame/team_identity.h"
#include "model/world/geography.h"
#include "model/world/park.h"

namespace {

namespace fs = std::filesystem;

// The checker on small pages: each fault is named, each allowed form passes.
TEST(ReportTestKit, CheckReportPageFindsEachFault)
{
    // The process id keeps two test runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("report_kit_" + std::to_string(getpid()));
    // A run that died before its cleanup may have left a folder under the same id; a stray file
    // there could make a dangling link resolve.
    fs::remove_all(root);
    fs::create_directories(root / "pages");
    fs::create_directories(root / "teams");
    // An empty file is enough, since the link cases turn on whether the target exists. From
    // pages/page.html, "../teams/team_1.html#top" leads here and passes though the file holds no
    // such anchor; team_2.html is never created.
    std::ofstream(root / "teams" / "team_1.html") << "";
    std::ofstream(root / "styles.css") << "";
    struct CASE {
        const char* why;
        const char* body;
        const char* fault;  // null: the page passes
    };
    // Each failing body is meant to carry a single fault, as one text is looked for in the
    // message. "<div><b>x</b>" closes its b, so the first end tag to meet the open div is the
    // </body> added below, which gives "</body> closes <div>". The last case links to team_1.html,
    // which exists, so that only its ampersand is at fault.
    const CASE cases[] = {
        {"a plain page", "<p>Text &amp; more &#160; &nbsp; &lt;tag&gt; &quot;</p><br>", nullptr},
        {"links to files that exist, and skipped addresses",
         "<a href=\"../teams/team_1.html#top\">t</a><a href=\"http://x.example/a\">x</a><a href=\"#here\">h</a>"
         "<a href=\"javascript:void(0)\">j</a>",
         nullptr},
        {"comments and a style block", "<!-- a <comment> & --><style>td > b { color: #FF0000; }</style>", nullptr},
        {"an unknown tag", "<blink>x</blink>", "unknown tag <blink>"},
        {"an unclosed element", "<div><b>x</b>", "</body> closes <div>"},
        {"misnested elements", "<b><i>x</b></i>", "</b> closes <i>"},
        {"an unquoted attribute", "<td colspan=2>x</td>", "unquoted value of colspan"},
        {"an unknown entity", "<p>&copy;</p>", "entity outside"},
        {"a bare ampersand", "<p>Ash & Vale</p>", "bare \"&\""},
        {"a bare less-than", "<p>5 < 7</p>", "bare \"<\""},
        {"a self-closing break", "<p>a<br/>b</p>", "self-closing"},
        {"a dangling link", "<a href=\"../teams/team_2.html\">t</a>", "names no file"},
        {"a dangling picture", "<img src=\"../images/none.png\">", "names no file"},
        {"a folder is not a file", "<a href=\"../teams/\">t</a>", "names no file"},
        {"a bare ampersand in a value", "<a href=\"../teams/team_1.html?a=1&b=2\">t</a>", "bare \"&\" in the value"},
    };
    for (const CASE& c : cases) {
        const fs::path page = root / "pages" / "page.html";
        // The unnamed stream closes at the end of this statement, so the page is fully on disk
        // before the checker opens it. Opening it again truncates the page of the case before.
        std::ofstream(page, std::ios::binary)
            << "<html><head><title>T</title><link rel=\"stylesheet\" href=\"../styles.css\"></head><body>" << c.body
            << "</body></html>";
        const ::testing::AssertionResult result = check_report_page(page);
        // The continue also keeps a null fault from reaching find() below, which needs a real
        // string.
        if (!c.fault) {
            EXPECT_TRUE(result) << c.why;
            continue;
        }
        EXPECT_FALSE(result) << c.why;
        EXPECT_NE(std::string(result.message()).find(c.fault), std::string::npos) << c.why << ": " << result.message();
    }
    // Reached even when cases fail, because the loop uses EXPECT alone; an ASSERT there would
    // return early and leave the folder behind.
    fs::remove_all(root);
}

// The kit's league carries what a new game's does: the world's nations and
// each player's, two sub-leagues told apart, parks with a climate, their
// fences and pictures, the clubs' logos, and with farm clubs a bullpen on
// every active roster. The seeded names stay.
TEST(ReportTestKit, TheLeagueHoldsWhatANewGameMakes)
{
    REPORT_LEAGUE_SHAPE shape;
    // Farm clubs are asked for so that the bullpen check below runs on a league whose players are
    // shared out among affiliates too. The names setting stays at its default, which keeps the
    // seeded names.
    shape.affiliates = 1;
    shape.days = 3;
    SMALL_REPORT_LEAGUE kit(shape);
    std::string why;
    ASSERT_TRUE(kit.build(&why)) << why;
    const DATABASE& database = *kit.database;
    const WORLD& world = *database.world;
    ASSERT_GT(world.nations.count, 0);

    const SUB_LEAGUE* first = kit.league->get_sub_league(0);
    const SUB_LEAGUE* second = kit.league->get_sub_league(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->id, 0);
    EXPECT_EQ(second->id, 1);
    EXPECT_STRNE(first->abbr.c_str(), second->abbr.c_str());
    EXPECT_STREQ(first->name.c_str(), "North & \"Upper\"");

    int32_t players = 0, seeded = 0;
    for (int32_t i = 0; i < database.players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database.players.get(i));
        // Slots of the player array can be null or hold deleted players; neither counts.
        if (!player || player->deleted)
            continue;
        ++players;
        EXPECT_TRUE(world.get_nation(player->nation_id)) << player->id << " has no nation";
        const std::string last = player->get_last_name().c_str();
        // The comparisons bind first, then the ||, then the ?:, so a player adds 1 if any of the
        // three names matches and 0 otherwise.
        seeded += last == "Q<uill" || last == "T&esh" || last == "Van\"tor" ? 1 : 0;
    }
    // Without this an empty database would pass, as the loop's checks would never run.
    EXPECT_GT(players, 0);
    EXPECT_GT(seeded, 0) << "the seeded names are gone";

    std::vector<std::string> names;
    for (int32_t i = 0; i < database.teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database.teams.get(i));
        if (!team || team->allstar_team)
            continue;
        EXPECT_TRUE(world.get_nation(team->nation_id)) << team->name.c_str();
        EXPECT_FALSE(team->logo_file.is_empty()) << team->name.c_str();
        // Not const, because load_pictures() is called on the park before its day_image is looked
        // at.
        PARK* park = database.get_park(team->park_id);
        ASSERT_TRUE(park) << team->name.c_str();
        EXPECT_GT(park->temperature[6], 0) << team->name.c_str() << ": no climate";
        EXPECT_GT(park->distances[3], 0) << team->name.c_str();
        park->load_pictures(false);
        EXPECT_TRUE(park->day_image) << team->name.c_str() << ": no park picture";
        // Farm clubs have a parent and stop here, after the park and logo checks; only top clubs
        // go into the name list and the bullpen count.
        if (team->parent_team_id != 0)
            continue;
        names.push_back(team->name.c_str());
        int32_t relievers = 0;
        // Roles of 3 and above count as relievers: a roster with roles 1, 3 and 4 gives 2. Empty
        // list entries are passed over.
        for (int32_t k = 0; k < team->player_list.count; ++k)
            if (const auto* player = static_cast<const PLAYER*>(team->player_list.get(k)))
                relievers += team->get_pitching_role(player->id) >= 3 ? 1 : 0;
        EXPECT_GT(relievers, 0) << team->name.c_str() << ": an empty bullpen";
    }
    // Comparing whole vectors checks count and order as well, so the clubs must stand in the
    // database in the order of TEAM_NAMES.
    EXPECT_EQ(names, std::vector<std::string>(std::begin(SMALL_REPORT_LEAGUE::TEAM_NAMES),
                                              std::end(SMALL_REPORT_LEAGUE::TEAM_NAMES)));
}

// The texts of a list file, one a line before its first comma.
std::set<std::string> listed_texts(const fs::path& file)
{
    std::set<std::string> texts;
    // A file that can't be opened gives an empty set, not an error; the caller has to check for
    // that.
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        // Cutting at the carriage return too keeps it out of the text on lines without a comma:
        // "Abc,12\r" and "Abc\r" both give "Abc". With neither character present, npos keeps the
        // whole line.
        line = line.substr(0, line.find_first_of(",\r"));
        if (!line.empty())
            texts.insert(line);
    }
    return texts;
}

// Named as a new game names it, the league holds no seeded name: players
// from the installed lists (many names, none the fallback), clubs after
// their home cities with the road's abbreviations and a nickname each from
// the list, the leagues named as the road names a top league and a league
// below it. A second build in the same process names everyone alike.
TEST(ReportTestKit, NamedAsANewGameItHoldsTheInstalledNames)
{
    REPORT_LEAGUE_SHAPE shape;
    shape.affiliates = 1;
    shape.days = 1;
    shape.names = REPORT_LEAGUE_NAMES::NEW_GAME;
    const fs::path data = installed_data_path();
    const std::set<std::string> first_names = listed_texts(data / "default_data" / "database_files" / "database" / "first_names.txt");
    const std::set<std::string> last_names = listed_texts(data / "default_data" / "database_files" / "database" / "names.txt");
    const std::set<std::string> nicknames = listed_texts(data / "database" / "team_nick_names.txt");
    // Stops here when a list is missing, instead of reporting every player and club as wrongly
    // named.
    ASSERT_FALSE(first_names.empty() || last_names.empty() || nicknames.empty());

    std::vector<std::string> everyone;
    for (int build = 0; build < 2; ++build) {
        // Made inside the loop, so the first kit is destroyed before the second is built and only
        // state of the process itself can carry over.
        SMALL_REPORT_LEAGUE kit(shape);
        std::string why;
        ASSERT_TRUE(kit.build(&why)) << why;
        const DATABASE& database = *kit.database;
        std::vector<std::string> named;
        if (build == 0) {
            EXPECT_STREQ(kit.league->name.c_str(), "Fictional Baseball League");
            EXPECT_STREQ(kit.league->abbr.c_str(), "FBL");
            EXPECT_STREQ(kit.league->get_sub_league(0)->name.c_str(), "Sub League 1");
            EXPECT_STREQ(kit.league->get_sub_league(1)->abbr.c_str(), "SL2");
            // One affiliate per club means one farm league; the ASSERT also guards the index 0
            // below.
            ASSERT_EQ(kit.farm_leagues.size(), size_t(1));
            EXPECT_STREQ(kit.farm_leagues[0]->name.c_str(), "FBL Triple A");
            EXPECT_STREQ(kit.farm_leagues[0]->abbr.c_str(), "FBLAAA");
        }
        std::set<std::string> last_names_drawn;
        int32_t players = 0;
        for (int32_t i = 0; i < database.players.count; ++i) {
            const auto* player = static_cast<const PLAYER*>(database.players.get(i));
            if (!player || player->deleted)
                continue;
            ++players;
            const std::string first = player->get_first_name().c_str();
            const std::string last = player->get_last_name().c_str();
            EXPECT_TRUE(first_names.count(first)) << player->id << ": \"" << first << "\" is no installed first name";
            EXPECT_TRUE(last_names.count(last)) << player->id << ": \"" << last << "\" is no installed last name";
            last_names_drawn.insert(last);
            named.push_back(first + " " + last);
        }
        // More than half of the last names must differ: 101 players need at least 51. With no
        // players it is 0 > 0, which fails as well.
        EXPECT_GT(last_names_drawn.size(), size_t(players / 2)) << "the names repeat";
        std::set<std::string> nicknames_of_league;
        for (int32_t i = 0; i < database.teams.count; ++i) {
            const auto* team = static_cast<const TEAM*>(database.teams.get(i));
            if (!team || team->allstar_team)
                continue;
            const CITY* city = database.world->get_city(team->nation_id, team->city_id);
            ASSERT_TRUE(city) << team->name.c_str();
            EXPECT_STREQ(team->name.c_str(), city->name.c_str());
            EXPECT_EQ(team->abbr.c_str(), team_abbreviation_from_name(city->name.c_str()));
            EXPECT_TRUE(nicknames.count(team->nickname.c_str())) << team->name.c_str() << " \"" << team->nickname.c_str() << "\"";
            // Nicknames must be unique within the top league only; a farm club may share one.
            // insert() reports false in second for a repeat.
            if (team->league_id == kit.league->league_id) {
                EXPECT_TRUE(nicknames_of_league.insert(team->nickname.c_str()).second) << team->nickname.c_str() << " twice";
            }
            named.push_back(std::string(team->name.c_str()) + " " + team->nickname.c_str());
        }
        EXPECT_EQ(nicknames_of_league.size(), size_t(SMALL_REPORT_LEAGUE::TEAMS));
        // The first build's names, players first and then clubs in slot order, become the
        // yardstick for the second.
        if (build == 0)
            everyone = named;
        else
            EXPECT_EQ(named, everyone) << "a second build names the league otherwise";
    }
}

}  // namespace
