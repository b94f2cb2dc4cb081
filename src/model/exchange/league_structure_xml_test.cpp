/*
 * Exports a small world and checks the file twice over: as raw lines, where layout and bytes
 * matter, and through an XML parser, where the values read back matter. The fixture prepares one
 * league with one division; a test adds teams, calls export_league_structure and then uses
 * read_lines or read_back. Message boxes are diverted to a handler that stores their texts in a
 * list shared by the whole file, so a failing export can be checked for its one error. SetUp
 * empties that list and installs the handler, and TearDown takes it out again.
 */
#include "model/exchange/league_structure_xml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/exchange/exchange_test_world.h"
#include "model/league/league.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/message_boxes.h"
#include "platform/xml_parser.h"

namespace {

std::vector<std::string> boxes;

// The handler is a plain function without an object of its own, which is why the texts go to a
// variable outside the fixture. A null text is stored as an empty string, so the box is still
// counted.
int record_box(const char*, const char* text, int, const char*, const char*, int)
{
    boxes.push_back(text ? text : "");
    return 0;
}

// Every element of the file with its attributes, in document order.
class ELEMENT_READER : public XML_PARSER {
public:
    struct ELEMENT {
        std::string tag;
        std::map<std::string, std::string> attributes;
    };

    void start_tag(const char* name, const char** attributes) override
    {
        ELEMENT element{name, {}};
        // The array alternates names and values and ends with a null name, hence the step of two.
        for (int i = 0; attributes[i]; i += 2)
            element.attributes[attributes[i]] = attributes[i + 1];
        elements.push_back(element);
    }
    void on_parse_error(const char* error_text, const char*, int) override
    {
        // A missing error text becomes "?", so that error is never left empty after a parse error
        // and the check in read_back fails as it should.
        error = error_text ? error_text : "?";
    }

    // Returns copies in document order, so index 0 is the first element with that tag in the file.
    std::vector<ELEMENT> of(const char* tag) const
    {
        std::vector<ELEMENT> found;
        for (const ELEMENT& element : elements)
            if (element.tag == tag)
                found.push_back(element);
        return found;
    }

    std::vector<ELEMENT> elements;
    std::string error;
};

class LeagueStructureXml : public ExchangeTestWorld {
protected:
    void SetUp() override
    {
        // The base class has to run first, since the lines below already use its database and
        // league.
        ExchangeTestWorld::SetUp();
        boxes.clear();
        set_game_message_box_handler(record_box);
        database->league_name.set("My Game");
        league->name.set("Major League");
        league->abbr.set("ML");
        // The top byte is set on purpose: the expected text #0000FF shows that it is left out of
        // the file.
        league->background_color = 0xFF0000FF;
        league->text_color = 0x00FFFFFF;
        league->feeding_league_id = -1;
        division = add_division(league, "East League", "EL", "East");
    }

    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        ExchangeTestWorld::TearDown();
    }

    // The division lists its teams by id, so a team is exported only after its id has been added
    // here. Teams come out in the order of these calls.
    TEAM* team_in_division(const char* name, const char* nickname)
    {
        TEAM* team = named_team(name, nickname);
        division->add_team_id(team->team_id);
        return team;
    }

    // Uses EXPECT throughout because the fatal ASSERT macros of GoogleTest work only in functions
    // that return void. A file that is missing or broken therefore fails the test but still yields
    // a reader, perhaps with no elements.
    std::unique_ptr<ELEMENT_READER> read_back()
    {
        auto reader = std::make_unique<ELEMENT_READER>();
        FOLDER folder;
        EXPECT_TRUE(folder.set_path_if_exists((root / "import_export").string().c_str()));
        EXPECT_TRUE(reader->parse_file(&folder, "league_structure.xml"));
        EXPECT_EQ(reader->error, "");
        return reader;
    }

    DIVISION* division = nullptr;
};

TEST_F(LeagueStructureXml, WritesTheLayoutLineByLine)
{
    TEAM* team = team_in_division("St. Louis", "Red Birds");
    team->abbr.set("STL");
    team->logo_file.set("st_louis_red_birds.png");
    // Again a colour with its top byte set; 0xAB102030 must appear as #102030. The main cap colour
    // is not set in this test and is expected to equal this background colour.
    team->background_color_id = 0xAB102030;
    team->text_color_id = 0x00FFFFFF;
    team->jersey_main_color_id = 0x00445566;
    team->ballcaps_visor_color_id = 0x00FFFFFF;
    ASSERT_TRUE(export_league_structure());
    EXPECT_TRUE(boxes.empty());

    const std::vector<std::string> lines = read_lines("league_structure.xml");
    // Neighbouring string literals join into one, so the LEAGUE and the TEAM entries are one line
    // each, however many source lines they take.
    const std::vector<std::string> expected = {
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
        "",
        "<GAME name=\"My Game\">",
        "\t<LEAGUES>",
        "\t\t<LEAGUE name=\"Major League\" abbr=\"ML\" id=\"1\" parent_league_id=\"0\" feeding_league_id=\"-1\" "
        "level_id=\"1\" level=\"Major League Level\" bg_color=\"#0000FF\" text_color=\"#FFFFFF\" "
        "logo_file_name=\"\">",
        "\t\t\t<SUB_LEAGUES>",
        "\t\t\t\t<SUB_LEAGUE name=\"East League\" abbr=\"EL\" id=\"0\">",
        "\t\t\t\t\t<DIVISIONS>",
        "\t\t\t\t\t\t<DIVISION name=\"East\" id=\"0\">",
        "\t\t\t\t\t\t\t<TEAMS>",
        "\t\t\t\t\t\t\t\t<TEAM name=\"St. Louis\" nick_name=\"Red Birds\" abbr=\"STL\" id=\"1\" parent_team_id=\"0\" "
        "affiliated_team_ids=\"\" bg_color=\"#102030\" text_color=\"#FFFFFF\" ballcaps_main_color=\"#102030\" "
        "ballcaps_visor_color=\"#FFFFFF\" jersey_main_color=\"#445566\" jersey_secondary_color=\"#FFFFFF\" "
        "jersey_pin_stripes_color=\"#FFFFFF\" logo_file_name=\"st_louis_red_birds.png\" "
        "caps_logo_file_name=\"caps_logo_st_louis_red_birds.png\" "
        "caps_texture_file_name=\"caps_st_louis_red_birds.png\" "
        "caps_away_texture_file_name=\"caps_st_louis_red_birds_away.png\" "
        "jerseys_logo_file_name=\"jerseys_logo_st_louis_red_birds.png\" "
        "jerseys_texture_file_name=\"jerseys_st_louis_red_birds.png\" "
        "jerseys_away_texture_file_name=\"jerseys_st_louis_red_birds_away.png\" />",
        "\t\t\t\t\t\t\t</TEAMS>",
        "\t\t\t\t\t\t</DIVISION>",
        "\t\t\t\t\t</DIVISIONS>",
        "\t\t\t\t</SUB_LEAGUE>",
        "\t\t\t</SUB_LEAGUES>",
        "\t\t</LEAGUE>",
        "\t</LEAGUES>",
        "</GAME>",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(LeagueStructureXml, LeavesOutDeletedLeaguesDeletedTeamsAndEmptySlots)
{
    TEAM* kept = team_in_division("Boston", "Reds");
    TEAM* affiliate = team_in_division("Pawtucket", "Sox");
    kept->affiliates[0] = affiliate->team_id;
    // No team has id 99, yet it is expected in the list, because affiliates are written without a
    // lookup. The empty slots 1 and 2 between the two ids leave no extra commas: "2,99".
    kept->affiliates[3] = 99;
    team_in_division("Gone", "Ghosts")->deleted = 1;
    division->add_team_id(0);
    division->add_team_id(77);  // no such team
    LEAGUE* dropped = add_league(2);
    dropped->name.set("Dropped League");
    dropped->deleted = 1;
    // The deleted league gets a division of its own, so it would show up as a second LEAGUE
    // element with content if the deleted mark were ignored.
    add_division(dropped, "S", "S", "D");
    ASSERT_TRUE(export_league_structure());

    std::unique_ptr<ELEMENT_READER> reader = read_back();
    ASSERT_EQ(reader->of("LEAGUE").size(), 1u);
    const auto teams = reader->of("TEAM");
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].attributes.at("name"), "Boston");
    EXPECT_EQ(teams[0].attributes.at("affiliated_team_ids"), "2,99");
    EXPECT_EQ(teams[1].attributes.at("affiliated_team_ids"), "");
}

TEST_F(LeagueStructureXml, HostileNamesAreEscapedAndReadBack)
{
    TEAM* team = team_in_division("A & \"B\" <C>", "It's");
    // This is the game's own escape for the character U+03A9, which Latin-1 cannot hold, so it has
    // to travel as an XML character reference.
    team->abbr.set("\x01,03A9\x01");
    database->league_name.set("</GAME>");
    ASSERT_TRUE(export_league_structure());
    const std::vector<std::string> lines = read_lines("league_structure.xml");
    ASSERT_GE(lines.size(), 3u);
    // Index 2 is the GAME line: the declaration and an empty line come before it.
    EXPECT_EQ(lines[2], "<GAME name=\"&lt;/GAME&gt;\">");

    std::unique_ptr<ELEMENT_READER> reader = read_back();
    ASSERT_EQ(reader->of("GAME").size(), 1u);
    EXPECT_EQ(reader->of("GAME")[0].attributes.at("name"), "</GAME>");
    const auto teams = reader->of("TEAM");
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_EQ(teams[0].attributes.at("name"), "A & \"B\" <C>");
    EXPECT_EQ(teams[0].attributes.at("nick_name"), "It's");
    // The omega comes back in the parser's escape form, which has no closing byte.
    EXPECT_EQ(teams[0].attributes.at("abbr"), "\x01,03A9");
    // The picture names are derived from the team name, so its markup characters, quotes and
    // spaces must not get into them.
    EXPECT_EQ(teams[0].attributes.at("caps_texture_file_name").find_first_of("<>&\"/ "), std::string::npos);
}

TEST_F(LeagueStructureXml, EightBitNamesAreWrittenAsLatin1)
{
    // 0xFC and 0xF6 are single bytes in Latin-1 but would take two bytes each in UTF-8, so the
    // byte comparison below tells the two encodings apart.
    team_in_division("M\xFCnchen", "L\xF6wen");
    ASSERT_TRUE(export_league_structure());
    const std::vector<std::string> lines = read_lines("league_structure.xml");
    ASSERT_GE(lines.size(), 11u);
    // The first team stands at index 10: declaration, empty line, then eight opening tags from
    // GAME to TEAMS at indexes 2 to 9.
    EXPECT_NE(lines[10].find("name=\"M\xFCnchen\""), std::string::npos);
    EXPECT_EQ(read_back()->of("TEAM")[0].attributes.at("name"), "M\xFCnchen");
}

TEST_F(LeagueStructureXml, AFailedWriteIsReported)
{
    // Forty team lines of several hundred characters each go far beyond the limit of 512 bytes
    // used below.
    for (int i = 0; i < 40; ++i)
        team_in_division("Springfield", "Owls");
    // The folder is made beforehand so that the export fails at the size limit and not for want of
    // a folder.
    std::filesystem::create_directories(root / "import_export");
    // The lambda checks the return value and the recorded box itself and reports both as one
    // number, 0 for success.
    const int result = run_with_file_size_limit(512, [] {
        const bool ok = export_league_structure();
        return !ok && boxes.size() == 1 && boxes[0] == "export_league_structure - could not create xml file" ? 0 : 1;
    });
    EXPECT_EQ(result, 0);
}

TEST_F(LeagueStructureXml, AFolderThatCannotBeMadeIsReported)
{
    // A plain file where the import_export folder belongs.
    std::ofstream(root / "import_export") << "x";
    EXPECT_FALSE(export_league_structure());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "export_league_structure - could not create xml file");
}

}  // namespace
