/*
 * Runs export_kml_files on a small world in a temporary folder and checks the files it leaves. The
 * fixture replaces the current database, the templates folder, the message handler and the startup
 * settings, and TearDown puts back or resets each. A test adds teams, cities or players, exports,
 * then looks at the result in two ways: parse reads it as XML and gives placemark counts and
 * unescaped names, while read gives the raw text for coordinates and addresses.
 */
#include "reports/kml_export.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"
#include "platform/xml_parser.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "reports/templates_test_support.h"

namespace {

namespace fs = std::filesystem;


// Counts the placemarks of a file and keeps their names: the file must
// parse as XML.
class PLACEMARK_READER : public XML_PARSER {
public:
    void start_tag(const char* name, const char**) override
    {
        // Set anew at each start tag, so only text directly inside a "name" element is kept. The
        // separator goes in before a second name, giving "A;B" without a trailing ";".
        in_name = std::string(name) == "name";
        if (in_name && !names.empty())
            names += ";";
        if (std::string(name) == "Placemark")
            ++placemarks;
    }
    void end_tag(const char*) override { in_name = false; }
    void text_data(const char* text, int32_t length) override
    {
        // Appends, so a name delivered in several calls still comes out whole. The length marks
        // the end of the text, not a terminator.
        if (in_name)
            names += std::string(text, size_t(length));
    }
    // Stored rather than reported here; parse expects it to be empty.
    void on_parse_error(const char* text, const char*, int32_t) override { error = text ? text : "?"; }

    int placemarks = 0;
    bool in_name = false;
    std::string names;
    std::string error;
};

// The authored templates and a world of a major league (id 1) with two
// child leagues, a team in each, and cities for some of them.
class KmlExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before anything is replaced, since make_current_test_database below changes the
        // current database.
        saved = current_database;
        saved_settings = gs_startup_settings;
        // The list of shown errors outlives a single test, so it is emptied before the handler
        // starts to fill it.
        shown_template_errors().clear();
        set_game_message_box_handler(collect_template_error);
        // The process id keeps test processes running side by side apart; remove_all clears what
        // an aborted run with the same id left.
        root = fs::temp_directory_path() / ("kml_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "templates");
        fs::create_directories(root / "kml");
        fs::create_directories(root / "team logos");
        // Copies of the installed templates, so a test can delete one without harming the
        // installation.
        for (const char* name : {"kml_header.tpl", "kml_footer.tpl", "kml_placemark_team.tpl",
                                 "kml_placemark_player.tpl", "kml_placemark_park.tpl"})
            fs::copy_file(fs::path(installed_data_path()) / "templates" / name, root / "templates" / name);
        TEMPLATES_ENGINE::set_templates_folder((root / "templates").c_str());

        database = make_current_test_database("Kml.lg");
        database->kml_folder = new FOLDER;
        // The path is taken only if the folder exists, which is why the directories are created
        // above.
        ASSERT_TRUE(database->kml_folder->set_path_if_exists((root / "kml").c_str()));
        database->team_logos_folder = new FOLDER;
        ASSERT_TRUE(database->team_logos_folder->set_path_if_exists((root / "team logos").c_str()));

        nation = new NATION;
        // The players below carry this id, and the nation export asks for it.
        nation->id = 3;
        nation->name.set("Land");
        ASSERT_TRUE(database->world->add_nation(nation));
        state = new STATE;
        ASSERT_TRUE(database->world->add_state(state, nation));

        // The leagues are added in id order, so index 1 of world->leagues is league 2. Leagues 2
        // and 3 have league 1 as parent.
        major = add_league(1, "ML", 0);
        for (int32_t id : {2, 3})
            add_league(id, id == 2 ? "AAA" : "AA", 1);
        // Stands outside the tree of league 1: with one team in each league, the tree export gives
        // 3 placemarks, the major leagues 2 and all teams 4.
        LEAGUE* other = add_league(4, "OTH", 0);
        (void)other;
    }

    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        TEMPLATES_ENGINE::set_templates_folder(nullptr);
        // Drops the engines loaded from the temporary folder, so the next test does not meet them.
        clear_templates();
        gs_startup_settings = saved_settings;
        // The fixture made these folders and deletes them itself; the null leaves no dangling
        // pointer in the database, which is deleted later.
        delete database->kml_folder;
        database->kml_folder = nullptr;
        delete database->team_logos_folder;
        database->team_logos_folder = nullptr;
        // Put back before the delete, so the global does not point at a freed database.
        current_database = saved;
        delete database;
        fs::remove_all(root);
    }

    LEAGUE* add_league(int32_t id, const char* abbr, int32_t parent)
    {
        auto* league = new LEAGUE;
        league->league_id = id;
        league->abbr.set(abbr);
        league->name.set((std::string(abbr) + " League").c_str());
        league->parent_league_id = parent;
        // One sub league with one division is the least add_team needs, as it reaches for index 0
        // of both.
        auto* sub = new SUB_LEAGUE;
        division = new DIVISION;
        sub->divisions.add(division);
        league->sub_leagues.add(sub);
        database->world->leagues.add(league);
        return league;
    }

    CITY* add_city(double longitude, double latitude)
    {
        auto* city = new CITY;
        // Starting at 100 keeps the ids clear of 0, which the export reads as no city.
        city->id = 100 + database->world->cities.count;
        city->longitude = longitude;
        city->latitude = latitude;
        EXPECT_TRUE(database->world->add_city(nation, city, state));
        return city;
    }

    TEAM* add_team(LEAGUE* league, const char* name, const CITY* city)
    {
        TEAM* team = new TEAM(name, "T", "Nicks");
        database->teams.add(team);
        // Taken after the add, so the first team gets id 1 and none gets 0.
        team->team_id = database->teams.count;
        team->league_id = league->league_id;
        // A null city gives id 0, and the export then skips the team.
        team->city_id = city ? city->id : 0;
        static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->divisions.get(0))
            ->add_team_id(team->team_id);
        return team;
    }

    std::string read(const std::string& name) const
    {
        // A file that cannot be opened reads as an empty text, so a search in it fails the check.
        std::ifstream in(root / "kml" / name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    struct PARSED {
        int placemarks = 0;
        std::string names;
    };
    PARSED parse(const std::string& name) const
    {
        // A new reader for each call, so counts and names do not carry over from one file to the
        // next.
        PLACEMARK_READER reader;
        FOLDER folder;
        EXPECT_TRUE(folder.set_path_if_exists((root / "kml").c_str()));
        EXPECT_TRUE(reader.parse_file(&folder, name.c_str())) << name;
        EXPECT_EQ(reader.error, "") << name;
        return {reader.placemarks, reader.names};
    }

    DATABASE* saved = nullptr;
    DATABASE* database = nullptr;
    STARTUP_SETTINGS saved_settings;
    fs::path root;
    NATION* nation = nullptr;
    STATE* state = nullptr;
    LEAGUE* major = nullptr;
    DIVISION* division = nullptr;
};

TEST_F(KmlExport, TeamsWithoutCitiesGiveHeaderAndFooterOnly)
{
    add_team(major, "Boston", nullptr);
    KELM_STRING name;
    // Switched on because the export turns it off while writing; only a true value can show that
    // it was restored.
    gs_startup_settings.debug_templates = true;
    ASSERT_TRUE(export_kml_files(KML_LEAGUE_TEAMS, &name, 1, nullptr));
    EXPECT_STREQ(name.c_str(), "Teams in ML.kml");
    // The team is skipped for want of a city, yet the export succeeds with a file that parses.
    EXPECT_EQ(parse("Teams in ML.kml").placemarks, 0);
    EXPECT_NE(read("Teams in ML.kml").find("<kml"), std::string::npos);
    EXPECT_TRUE(gs_startup_settings.debug_templates);  // put back
}

TEST_F(KmlExport, ALeagueTreeInOneFileWithEscapedNamesAndBlankFreeIcons)
{
    const CITY* city = add_city(-71.0589, 42.3601);
    // The name holds the characters XML reserves. Getting it back unchanged from the parser shows
    // that it was escaped exactly once.
    TEAM* boston = add_team(major, "A & \"B\" <C>", city);
    boston->logo_file.set("boston red sox.png");
    add_team(static_cast<LEAGUE*>(database->world->leagues.get(1)), "Pawtucket", city);
    add_team(static_cast<LEAGUE*>(database->world->leagues.get(2)), "Portland", city);
    // League 4 is no child of league 1, so this team must be absent from the tree export.
    add_team(static_cast<LEAGUE*>(database->world->leagues.get(3)), "Elsewhere", city);

    KELM_STRING name;
    ASSERT_TRUE(export_kml_files(KML_LEAGUE_TREE_TEAMS, &name, 1, nullptr));
    EXPECT_STREQ(name.c_str(), "All Teams in ML.kml");
    const PARSED reader = parse(name.c_str());
    EXPECT_EQ(reader.placemarks, 3);
    EXPECT_EQ(reader.names, "A & \"B\" <C> Nicks;Pawtucket Nicks;Portland Nicks");
    const std::string text = read(name.c_str());
    // substr(1) drops the leading slash as file_address does. The blank in the folder name and
    // both in the file name must come out as "%20".
    EXPECT_NE(text.find("file:///" + (root / "team%20logos").string().substr(1) + "/boston%20red%20sox.png"),
              std::string::npos);
    EXPECT_NE(text.find("-71.0589,42.3601"), std::string::npos);

    // The top leagues: the major and the other one.
    ASSERT_TRUE(export_kml_files(KML_MAJOR_LEAGUE_TEAMS, &name, 0, nullptr));
    // Leagues 1 and 4 count; 2 and 3 have a parent.
    EXPECT_EQ(parse("All Major League Teams.kml").placemarks, 2);
    ASSERT_TRUE(export_kml_files(KML_ALL_TEAMS, &name, 0, nullptr));
    EXPECT_EQ(parse("All Teams.kml").placemarks, 4);
}

TEST_F(KmlExport, PlayersWithABirthCityNeitherDeletedNorHidden)
{
    const CITY* city = add_city(10.5, 20.25);
    TEAM* team = add_team(major, "Boston", nullptr);
    // Everyone gets the same nation, league and team, so the players differ only in name, birth
    // city and the two flags.
    auto player = [&](const char* last, int32_t city_id, bool deleted, bool hidden) {
        auto* added = new PLAYER;
        database->players.add(added);
        added->id = database->players.count;
        added->set_last_name(database, last);
        added->set_first_name(database, "Jo");
        added->city_of_birth_id = city_id;
        added->nation_id = 3;
        added->league_id = 1;
        added->team_id = team->team_id;
        added->deleted = deleted;
        added->hidden = hidden;
        return added;
    };
    // Only this player passes. The next four each fail one test: no birth city, a city id the
    // world lacks, deleted, hidden.
    player("Born", city->id, false, false);
    player("Nowhere", 0, false, false);
    player("Unknown", 999, false, false);
    player("Gone", city->id, true, false);
    player("Hidden", city->id, false, true);

    KELM_STRING name;
    // The nation kind comes last because the name checks after the loop look at the file of the
    // last pass. The game kind ignores the 1 it is given.
    for (int32_t kind : {KML_LEAGUE_PLAYERS, KML_GAME_PLAYERS, KML_NATION_PLAYERS}) {
        ASSERT_TRUE(export_kml_files(kind, &name, kind == KML_NATION_PLAYERS ? 3 : 1, nullptr)) << kind;
        const PARSED reader = parse(name.c_str());
        EXPECT_EQ(reader.names, "Jo Born") << name.c_str();
    }
    EXPECT_STREQ(name.c_str(), "Players of Land.kml");
    // The player's description: team name, a comma, league name.
    EXPECT_NE(read(name.c_str()).find("Boston, ML League"), std::string::npos);
}

TEST_F(KmlExport, AParkAndHostileNamesStayInTheKmlFolder)
{
    PARK park;
    park.name.set("../../Fenway & Park");
    park.longitude = -71.5;
    park.latitude = 42.25;
    KELM_STRING name;
    ASSERT_TRUE(export_kml_files(KML_PARK, &name, 0, &park));
    // The park's name is the user's: only the allowed characters, no run
    // of dots.
    EXPECT_STREQ(name.c_str(), "_._Fenway _ Park.kml");
    EXPECT_TRUE(fs::exists(root / "kml" / name.c_str()));
    // Only the file name is cleaned; the placemark keeps the park's name as typed.
    EXPECT_EQ(parse(name.c_str()).names, "../../Fenway & Park");
    // Both values are exact in binary (71.5 and 42.25), so the sixteen decimals end in zeros with
    // no rounding digits.
    EXPECT_NE(read(name.c_str()).find("-71.5000000000000000,42.2500000000000000"), std::string::npos);

    // A name of control characters only: the park's id.
    park.name.set("\x01\x02\t");
    // With no usable character in the name, "park" and this id make up the file name.
    park.park_id = 12;
    ASSERT_TRUE(export_kml_files(KML_PARK, &name, 0, &park));
    EXPECT_STREQ(name.c_str(), "park_12.kml");
    EXPECT_TRUE(fs::exists(root / "kml" / "park_12.kml"));
}

TEST_F(KmlExport, FailuresGiveFalseAndNoName)
{
    KELM_STRING name;
    // A leftover value, so the check below proves that a failed export empties it.
    name.set("stale");
    EXPECT_FALSE(export_kml_files(KML_LEAGUE_TEAMS, &name, 77, nullptr));
    EXPECT_STREQ(name.c_str(), "");
    EXPECT_FALSE(export_kml_files(KML_TEAM_PLAYERS, &name, 77, nullptr));
    EXPECT_FALSE(export_kml_files(KML_NATION_PLAYERS, &name, 77, nullptr));
    EXPECT_FALSE(export_kml_files(KML_PARK, &name, 0, nullptr));
    // No kind has the number 12, so collect ends in its default case.
    EXPECT_FALSE(export_kml_files(12, &name, 0, nullptr));
    // All five calls fail in collect, before a template is loaded, so no message appears.
    EXPECT_TRUE(shown_template_errors().empty());

    // A missing template: its message, and no file.
    clear_templates();
    // Works only after clear_templates above; an engine still in the cache would not notice the
    // deleted file.
    fs::remove(root / "templates" / "kml_footer.tpl");
    EXPECT_FALSE(export_kml_files(KML_LEAGUE_TEAMS, &name, 1, nullptr));
    EXPECT_STREQ(name.c_str(), "");
    EXPECT_FALSE(shown_template_errors().empty());
    // The pieces are checked before the file is opened, so a failure there creates none.
    EXPECT_FALSE(fs::exists(root / "kml" / "Teams in ML.kml"));
}

TEST_F(KmlExport, AFailedWriteIsReported)
{
    const CITY* city = add_city(1, 2);
    // The names alone come to 40 times 30 characters, 1200, which is well past the limit of 600
    // bytes.
    for (int i = 0; i < 40; ++i)
        add_team(major, "A team with a long enough name", city);
    const int result = run_with_file_size_limit(600, [] {
        KELM_STRING name;
        const bool ok = export_kml_files(KML_LEAGUE_TEAMS, &name, 1, nullptr);
        // The outcome travels as a number: 0 when the export reports failure and leaves the name
        // empty, 1 otherwise.
        return !ok && name.is_empty() ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
