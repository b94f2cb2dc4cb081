/*
 * Tests of picture building, most of them end to end: a test writes a small XML template and
 * solid-colour PNGs into a scratch folder, builds the player's card with a PICTURE_BUILDER, reads
 * the card back and looks at one pixel. The colour of that pixel says which image was drawn, or
 * that none was. Placeholders, element attributes and text sizes are tested by calling their
 * functions directly. The fixture swaps in a database of its own for the length of a test and puts
 * the earlier one back afterwards.
 */
#include "model/pictures/picture_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/pictures/baseball_cards.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/text_draw.h"

namespace fs = std::filesystem;

namespace {

// Both have full alpha, so an expected pixel of 0 in the tables below means that nothing was drawn
// there.
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

// Writes a 10 by 10 PNG into a folder that must exist already. A failed ASSERT leaves only this
// helper; it does not stop the calling test.
void save_solid(const fs::path& folder_path, const char* name, uint32_t colour)
{
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(folder_path.c_str()));
    IMAGE image(10, 10);
    image.drawable = 1;
    image.reset_clip();
    image.clear(colour, true);
    ASSERT_TRUE(save_png_image_file(&image, &folder, name));
}

// A template set of its own in a scratch folder, a league with a team, and
// a player to make pictures of.
class PictureBuilder : public ::testing::Test {
protected:
    // current_database is saved before make_current_test_database replaces it, and the folders are
    // created on disk before set_path_if_exists looks for them.
    void SetUp() override
    {
        earlier = current_database;
        database = make_current_test_database("builder");
        root = make_scratch_test_folder("picture_builder");
        fs::create_directories(root / "templates");
        fs::create_directories(root / "images");
        fs::create_directories(root / "cards");
        fs::create_directories(root / "logos");
        ASSERT_TRUE(templates.set_path_if_exists((root / "templates").c_str()));
        ASSERT_TRUE(images.set_path_if_exists((root / "images").c_str()));
        ASSERT_TRUE(cards.set_path_if_exists((root / "cards").c_str()));
        ASSERT_TRUE(logos.set_path_if_exists((root / "logos").c_str()));
        // The database borrows this pointer to a fixture member; TearDown clears it before
        // deleting the database.
        database->team_logos_folder = &logos;
        save_solid(root / "images", "red.png", RED);

        league = new LEAGUE;
        league->league_id = 1;
        league->season_year = 2014;
        league->name = "Coastal League";
        database->world->leagues.add(league);
        database->world->current_date.set_date(7, 2014, 1);
        // League, team and player are handed to the database, and the fixture does not delete them
        // itself. League id 1 ties them together.
        team = new TEAM;
        team->league_id = 1;
        team->name = "Harbor City";
        team->nickname = "Gulls";
        team->abbr = "HCG";
        team->logo_file = "logo.png";
        database->add_team(team);

        player = new PLAYER;
        database->add_player(player);
        player->set_first_name(database, "Joe");
        player->set_last_name(database, "Smith");
        player->position = 7;
        player->league_id = 1;
    }
    void TearDown() override
    {
        database->team_logos_folder = nullptr;
        delete database;
        current_database = earlier;
        // With an error code passed in, remove_all reports a failed clean-up there instead of
        // throwing.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // The default canvas of 40 by 20 has room for a 10-pixel square at the left and another at x
    // 30, which ends right at the edge.
    void write_template(const char* name, const std::string& elements, int width = 40, int height = 20)
    {
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete when a build reads it.
        std::ofstream(root / "templates" / name) << "<?xml version=\"1.0\"?>\n<picture width=\"" << width
                                                 << "\" height=\"" << height << "\">\n"
                                                 << elements << "</picture>\n";
    }

    // Builds the card of the player with the template and reads it back.
    bool build(const char* template_name, const char* description, bool with_team, IMAGE* result,
               std::string* error = nullptr)
    {
        // A new builder for each call, so no elements or error text carry over.
        PICTURE_BUILDER builder;
        builder.template_folder.copy_path(&templates);
        builder.images_folder.copy_path(&images);
        builder.target_folder.copy_path(&cards);
        builder.template_file_name = template_name;
        builder.target_file_name = "card.png";
        builder.description = description;
        builder.player = player;
        builder.team_id = with_team ? team->team_id : -1;
        const bool built = builder.build_picture(nullptr, nullptr);
        // Copied on success too: a build from the fallback template succeeds and still leaves a
        // text.
        if (error)
            *error = builder.error_text.c_str();
        // A card.png from an earlier build may still be in the folder, so it is read only after a
        // build that succeeded.
        return built && load_image(result, &cards, "card.png", -1, -1);
    }

    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    PLAYER* player = nullptr;
    fs::path root;
    FOLDER templates, images, cards, logos;
};

std::string filled(const char* text, const PICTURE_TEXT_SOURCES& sources)
{
    std::string value = text;
    fill_picture_placeholders(&value, sources);
    return value;
}

TEST_F(PictureBuilder, PlaceholdersFillFromThePersonTeamAndLeague)
{
    // In the cases below 0 is an unset hand and 3 a switch hitter.
    player->throws = 0;
    player->bats = 3;
    player->set_nick_name("Ace");
    player->uniform_number = 21;
    PICTURE_TEXT_SOURCES sources;
    sources.person = player;
    sources.player = player;
    sources.team = team;
    sources.league = league;
    sources.age = 27;
    sources.team_id = team->team_id;
    const CALENDAR_DATE date = database->world->current_date;
    sources.game_date = &date;
    struct CASE {
        const char* text;
        const char* expected;
    } cases[] = {
        {"[%PERSON_NAME]", "Joe Smith"},
        {"[%PERSON_NAME_NICK]", "Joe 'Ace' Smith"},
        {"[%TEAM_NAME_NICK] ([%TEAM_ABBR])", "Harbor City Gulls (HCG)"},
        {"[%LEAGUE_NAME] [%YEAR] '[%YEAR2]", "Coastal League 2014 '14"},
        {"#[%UNIFORM_NUMBER] [%POSITION_SHORT], age [%AGE]", "#21 LF, age 27"},
        // An unset hand keeps its placeholder (so the element is left out).
        {"Throws [%PERSON_THROWS]", "Throws [%PERSON_THROWS]"},
        {"Bats [%PERSON_BATS_U]/[%PERSON_BATS]", "Bats Switch/switch"},
        {"a\\n\\n\\nb", "a\nb"},
        // A season he did not play reads as empty values.
        {"[%SEASON3_YEAR]:[%SEASON3_HR]", ":"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(filled(c.text, sources), c.expected) << c.text;
    // The digit is picked once per text, so both places show the same one. The size is asserted
    // before the characters are indexed.
    const std::string digit = filled("[%RANDOM_NUMBER][%RANDOM_NUMBER]", sources);
    ASSERT_EQ(digit.size(), 2u);
    EXPECT_EQ(digit[0], digit[1]);
}

TEST_F(PictureBuilder, ElementAttributesReadWithoutRegardToCase)
{
    PICTURE_BUILDER builder;
    // Values that can't be used keep the default: "abc" and "2" both leave has_team at -1. A
    // number is read up to the first other character, so "12px" gives 12. The word "yes" turns
    // add_background off, and the unknown attribute "colour" changes none of the checked fields.
    struct CASE {
        std::vector<const char*> attributes;
        int32_t has_team, align, type, x;
        bool background;
    } cases[] = {
        {{"has_team", "1"}, 1, 0, 0, 0, true},
        {{"HAS_TEAM", "0"}, 0, 0, 0, 0, true},
        {{"has_team", "abc"}, -1, 0, 0, 0, true},
        {{"has_team", "2"}, -1, 0, 0, 0, true},
        {{"Align", "Shrink", "TYPE", "Text"}, -1, PICTURE_ALIGN_SHRINK, PICTURE_TEXT, 0, true},
        {{"align", "sideways", "x", "12px"}, -1, 0, 0, 12, true},
        {{"add_background", "yes", "colour", "red"}, -1, 0, 0, 0, false},
    };
    for (const CASE& c : cases) {
        std::vector<const char*> attributes = c.attributes;
        // The attribute list is name and value in turn, ended by a null pointer. Elements pile up
        // in the one builder, so the newest is at the back.
        attributes.push_back(nullptr);
        builder.start_tag("element", attributes.data());
        const PICTURE_ELEMENT& element = *builder.elements.back();
        EXPECT_EQ(element.has_team, c.has_team) << c.attributes[1];
        EXPECT_EQ(element.align, c.align) << c.attributes[1];
        EXPECT_EQ(element.type, c.type) << c.attributes[1];
        EXPECT_EQ(element.x, c.x) << c.attributes[1];
        EXPECT_EQ(element.add_background, c.background) << c.attributes[1];
    }
    const char* size[] = {"WIDTH", "300", "height", "420", nullptr};
    builder.start_tag("PICTURE", size);
    EXPECT_EQ(builder.width, 300);
    EXPECT_EQ(builder.height, 420);
}

// Each case draws a red square at the left of the canvas under one rule;
// the square's middle says whether it was drawn.
TEST_F(PictureBuilder, ElementRulesDecideWhatIsDrawn)
{
    // The team's logo file is harbor_city_gulls.png.
    save_solid(root / "logos", "harbor_city_gulls_12.png", BLUE);
    // The two logos differ in colour, so the pixel tells which file was used. Where a logo case
    // expects 0, the plain red logo must not step in either.
    save_solid(root / "logos", "harbor_city_gulls.png", RED);
    struct CASE {
        const char* name;
        const char* attributes;
        const char* description;
        bool with_team;
        uint32_t expected;
    } cases[] = {
        {"team only, with a team", "has_team=\"1\"", "", true, RED},
        {"team only, without one", "has_team=\"1\"", "", false, 0},
        {"teamless only, with a team", "has_team=\"0\"", "", true, 0},
        {"has team not a number", "has_team=\"abc\"", "", false, RED},
        {"filter in any case", "filter=\"rookie\"", "Rookie of the Year", true, RED},
        {"filter without description", "filter=\"rookie\"", "", true, 0},
        {"filter not matched", "filter=\"rookie\"", "All-Star", true, 0},
    };
    for (const CASE& c : cases) {
        write_template((std::string(c.name) + ".xml").c_str(),
                       std::string("<element type=\"image\" content=\"red.png\" x=\"0\" y=\"0\" ") + c.attributes +
                           "/>\n<element type=\"image\" content=\"none.png\" x=\"30\"/>\n");
        IMAGE card;
        ASSERT_TRUE(build((std::string(c.name) + ".xml").c_str(), c.description, c.with_team, &card)) << c.name;
        EXPECT_EQ(*card.pixel_at(5, 5), c.expected) << c.name;
    }
    // The number must be in range and the name in capitals: 12 finds the blue file, while 0, 1000
    // and the lower-case name draw nothing.
    struct LOGO_CASE {
        const char* content;
        uint32_t expected;
    } logo_cases[] = {{"TEAM_LOGO_12", BLUE}, {"TEAM_LOGO_0", 0}, {"TEAM_LOGO_1000", 0}, {"team_logo_12", 0}};
    for (const LOGO_CASE& c : logo_cases) {
        write_template("logo.xml", std::string("<element content=\"") + c.content +
                                       "\" width=\"10\" height=\"10\"/>\n<element content=\"none.png\" x=\"30\"/>\n");
        IMAGE card;
        ASSERT_TRUE(build("logo.xml", "", true, &card)) << c.content;
        EXPECT_EQ(*card.pixel_at(5, 5), c.expected) << c.content;
    }
}

TEST_F(PictureBuilder, TemplateFaultsFailOrFallBack)
{
    // Written before the first build, since a missing template falls back to it.
    write_template("default.xml", "<element content=\"red.png\"/>\n");
    IMAGE card;
    std::string error;
    // A missing template builds from default.xml and says so.
    ASSERT_TRUE(build("hof.xml", "", true, &card, &error));
    EXPECT_EQ(error, "Template file not found: hof.xml");
    EXPECT_EQ(*card.pixel_at(5, 5), RED);
    // A name that would leave the folder is not looked for.
    ASSERT_TRUE(build("../templates/default.xml", "", true, &card, &error));
    EXPECT_EQ(error, "Template file not found: ../templates/default.xml");

    // Each text has one fault. The two with a bad size contain an element, so that the size and
    // not an empty list is reported; 900000 is past PICTURE_MAX_SIDE, which is 4096.
    struct CASE {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"cut.xml", "<picture width=\"40\" height=\"20\"><element content=\"red.png\"", "Parser failed"},
        {"wide.xml", "<picture width=\"0\" height=\"20\"><element/></picture>", "Invalid output image width value"},
        {"huge.xml", "<picture width=\"40\" height=\"900000\"><element/></picture>", "Invalid output image height value"},
        {"empty.xml", "<picture width=\"40\" height=\"20\"></picture>", "No elements after parsing"},
    };
    for (const CASE& c : cases) {
        // Written directly, because write_template would add the closing tag that cut.xml must
        // lack.
        std::ofstream(root / "templates" / c.name) << c.text;
        EXPECT_FALSE(build(c.name, "", true, &card, &error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
    // An image name from the template stays inside the images folder; the
    // picture is still written without it.
    save_solid(root, "outside.png", BLUE);
    // outside.png lies just where this name leads from the images folder, so a pixel of 0 means
    // the name was refused, not that the file was absent.
    write_template("escape.xml", "<element content=\"../outside.png\"/>\n");
    ASSERT_TRUE(build("escape.xml", "", true, &card, &error));
    EXPECT_EQ(error, "File not found: ../outside.png");
    EXPECT_EQ(*card.pixel_at(5, 5), 0u);
}

TEST_F(PictureBuilder, OnlyANewCardFileRaisesTheCardCount)
{
    write_template("default.xml", "<element content=\"red.png\"/>\n");
    IMAGE card;
    ASSERT_TRUE(build("default.xml", "", true, &card));
    EXPECT_EQ(count_baseball_cards(*player), 1);
    // The second build writes the same card.png for the same player, so the count stays at 1.
    ASSERT_TRUE(build("default.xml", "", true, &card));
    EXPECT_EQ(count_baseball_cards(*player), 1);
}

TEST_F(PictureBuilder, FittedTextStaysWithinItsWidthAndTheLargestSize)
{
    start_font_system();
    const int font = load_font(nullptr, "BabelSans.ttf", "regular", -1);
    ASSERT_GE(font, 0);
    IMAGE canvas(200, 60);
    // The last number is the starting size. "Joe" begins at 20 in a height of 9, so it has to
    // shrink for the height, while the long text has to fit a width of 120.
    struct CASE {
        const char* content;
        int32_t align, width, height, size;
    } cases[] = {
        {"Joe Smith", PICTURE_ALIGN_FIT, 180, 40, 10},
        {"Joe Smith of the Harbor City Gulls", PICTURE_ALIGN_FIT, 120, 40, 10},
        {"Joe Smith of the Harbor City Gulls", PICTURE_ALIGN_SHRINK, 120, 40, 20},
        {"Joe", PICTURE_ALIGN_SHRINK, 120, 9, 20},
    };
    for (const CASE& c : cases) {
        PICTURE_ELEMENT element;
        element.content = c.content;
        element.align = c.align;
        element.width = c.width;
        element.height = c.height;
        element.font_x_size = element.font_y_size = c.size;
        int32_t size_x = 0, size_y = 0;
        picture_text_size(&canvas, element, font, &size_x, &size_y);
        EXPECT_LE(size_y, PICTURE_MAX_FONT_SIZE) << c.content;
        EXPECT_LE(text_width(&canvas, c.content, font, size_x, size_y), c.width) << c.content;
        // Only shrink keeps to the height as well; fit works on the width, so its height is not
        // checked.
        if (c.align == PICTURE_ALIGN_SHRINK) {
            EXPECT_LE(size_y, c.height) << c.content;
        }
    }
    EXPECT_EQ(find_picture_font("REGULAR"), font);
    EXPECT_EQ(find_picture_font("no such font"), -1);
    shutdown_font_system();
}

}  // namespace
