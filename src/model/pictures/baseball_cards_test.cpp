/*
 * Checks how cards are named, built from templates, counted and read back, using real folders and
 * PNG files in a scratch folder. The fixture provides a game, a small template set and a league
 * card folder, and collects the error boxes in a vector so that tests can compare their text.
 * Drawing a face is replaced by a function that records the request and paints plain green. The
 * picture tests load the written file and look at its size or pixels, while the counting tests
 * need only files with the right names. The last test builds the installed template set and
 * depends on the environment variable DUVA_TESTDATA.
 */
#include "model/pictures/baseball_cards.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/pictures/person_photos.h"
#include "model/pictures/picture_builder.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/staff/coach.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"

namespace fs = std::filesystem;

namespace {

// The texts of the boxes shown since the last clear. It lies outside the fixture because the
// handler is a free function that knows no fixture.
std::vector<std::string> boxes;

// Stands in for the message box, so no window waits for an answer. The second text is joined with
// " | " when there is one, as in "Could not build baseball card picture file | Parser failed".
int record_box(const char*, const char* text, int, const char* second_text, const char*, int)
{
    boxes.push_back(std::string(text ? text : "") + (second_text && *second_text ? " | " + std::string(second_text) : ""));
    return 0;
}

// One entry for each portrait asked for, so a test can check both the number of requests and what
// they held.
std::vector<CARD_PHOTO_REQUEST> portraits;

// Draws a green portrait of the asked size where the card asks for it.
KELM_STRING fake_card_photo(PERSON*, const CARD_PHOTO_REQUEST& request)
{
    portraits.push_back(request);
    IMAGE face(request.width, request.height);
    face.drawable = 1;
    face.reset_clip();
    face.clear(0xFF00FF00, true);
    std::string name = request.file_name;
    // The extension is added only when it is missing. The length is tested first, since size() - 4
    // would wrap round for a shorter name.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0)
        name += ".png";
    // Returns the file name on success and "" on failure, which create_hall_of_fame_picture reads
    // as no portrait made.
    return save_png_image_file(&face, request.folder, name.c_str()) ? KELM_STRING(name.c_str()) : KELM_STRING("");
}

// A game whose user data ($MYCUSTDATA) and league card folder lie in a
// scratch folder, with the template set "test14".
class BaseballCards : public ::testing::Test {
protected:
    void SetUp() override
    {
        earlier = current_database;
        // The template set is a setting of the whole program, so the old value is kept here and
        // put back in TearDown.
        saved_set = gs_startup_settings.bb_cards_template_set;
        root = make_scratch_test_folder("baseball_cards");
        database = make_current_test_database("cards");
        FOLDER data;
        ASSERT_TRUE(data.set_path_if_exists(root.c_str()));
        // From here on create_bb_card and the counting find the user's data in the scratch folder.
        add_path_macro("$MYCUSTDATA", &data);
        set_folder = root / "bb_cards" / "templates" / "test14";
        fs::create_directories(set_folder / "images");
        fs::create_directories(root / "league_cards");
        ASSERT_TRUE(league_cards.set_path_if_exists((root / "league_cards").c_str()));
        database->bb_cards_folder = &league_cards;
        // The year 2014 is what the template search uses, so the year and decade forms it tries
        // end in _2014 and _201.
        database->world->current_date.set_date(10, 2014, 2);
        gs_startup_settings.bb_cards_template_set = "test14";
        // The smallest template that works: one image and no text, so no font is needed.
        std::ofstream(set_folder / "default.xml")
            << "<picture width=\"20\" height=\"30\"><element content=\"back.png\"/></picture>";
        IMAGE back(20, 30);
        back.drawable = 1;
        back.reset_clip();
        // This blue is what the Hall of Fame test expects to find wherever no portrait covers the
        // card.
        back.clear(0xFF336699, true);
        FOLDER images;
        ASSERT_TRUE(images.set_path_if_exists((set_folder / "images").c_str()));
        ASSERT_TRUE(save_png_image_file(&back, &images, "back.png"));
        joe = person("Joe", "Smith");
        // The vector outlives each test, so boxes left by an earlier one are dropped.
        boxes.clear();
        set_game_message_box_handler(&record_box);
    }
    void TearDown() override
    {
        set_game_message_box_handler(nullptr);
        gs_startup_settings.bb_cards_template_set = saved_set;
        // The folder is a member of the fixture, so the game must not keep pointing at it.
        database->bb_cards_folder = nullptr;
        delete database;
        current_database = earlier;
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    PLAYER* person(const char* first, const char* last)
    {
        auto* p = new PLAYER;
        database->add_player(p);
        p->set_first_name(database, first);
        p->set_last_name(database, last);
        return p;
    }
    void touch(const fs::path& path) { std::ofstream(path) << "card"; }

    DATABASE* earlier = nullptr;
    DATABASE* database = nullptr;
    KELM_STRING saved_set;
    fs::path root, set_folder;
    FOLDER league_cards;
    PLAYER* joe = nullptr;
};

TEST_F(BaseballCards, TemplatesAreLookedForByYearThenDecadeThenPlainName)
{
    const std::vector<std::string> expected = {
        "Most Valuable Player_2014.xml", "Most Valuable Player_201.xml", "Most Valuable Player.xml",
        "hitter_award_2014.xml",         "hitter_award_201.xml",         "hitter_award.xml",
        "default_2014.xml",              "default_201.xml",              "default.xml"};
    // The blanks around the first name are cut and those inside it stay.
    EXPECT_EQ(bb_card_template_candidates(2014, " Most Valuable Player ", "hitter_award", false), expected);
    // A second name of nothing but blanks is skipped like an empty one.
    EXPECT_EQ(bb_card_template_candidates(2014, "all_star", "  ", false),
              (std::vector<std::string>{"all_star_2014.xml", "all_star_201.xml", "all_star.xml", "default_2014.xml",
                                        "default_201.xml", "default.xml"}));
    // Exact names bring neither the forms with a year nor the fall back to "default", and the null
    // name is left out.
    EXPECT_EQ(bb_card_template_candidates(2014, "hof", nullptr, true), std::vector<std::string>{"hof.xml"});
}

TEST_F(BaseballCards, CardFilesAreNamedAfterThePersonYearAndOccasion)
{
    // A blank in the first name and a slash in the last: both must come out as "_".
    PLAYER* odd = person("Mary Ann", "O/Neil");
    struct CASE {
        PLAYER* who;
        const char* description;
        const char* expected;
    } cases[] = {
        {joe, "All-Star", "joe_smith_2014_all-star.png"},
        {joe, nullptr, "joe_smith_2014.png"},
        {joe, "Inducted to Hall of Fame", "joe_smith_2014_inducted_to_hall_of_fame.png"},
        {joe, "../../x", "joe_smith_2014_.._.._x.png"},
        {odd, "", "mary_ann_o_neil_2014.png"},
    };
    // The cases show that a null and an empty description both leave that part out, that the
    // hyphen of "All-Star" survives, and that the slashes of "../../x" do not.
    for (const CASE& c : cases)
        EXPECT_EQ(bb_card_file_name(*c.who, 2014, c.description), c.expected) << c.expected;
}

TEST_F(BaseballCards, AnAllStarCardIsWrittenAndCountedOnce)
{
    // Only the plain name exists, so the search passes over all_star_2014.xml and all_star_201.xml
    // before it finds this file.
    std::ofstream(set_folder / "all_star.xml")
        << "<picture width=\"20\" height=\"30\"><element content=\"back.png\"/>"
           "<element type=\"text\" content=\"[%PERSON_NAME]\" width=\"20\" height=\"10\"/></picture>";
    create_bb_card(2014, joe, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr, false);
    // The text after << is evaluated only when the check fails, which is when there is a first box
    // to show.
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_TRUE(fs::exists(root / "league_cards" / "joe_smith_2014_all-star.png"));
    EXPECT_EQ(count_baseball_cards(*joe), 1);
    // The second card has the same file name and replaces the first, so the person still has one
    // card file.
    create_bb_card(2014, joe, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr, false);
    EXPECT_EQ(count_baseball_cards(*joe), 1);
    // Cards off: nothing is made.
    database->bb_cards_enabled = 0;
    create_bb_card(2014, joe, nullptr, nullptr, "MVP", "mvp", nullptr, false, nullptr, nullptr, false);
    EXPECT_FALSE(fs::exists(root / "league_cards" / "joe_smith_2014_mvp.png"));
}

TEST_F(BaseballCards, MissingFoldersAndTemplatesAreShown)
{
    gs_startup_settings.bb_cards_template_set = "nowhere";
    create_bb_card(2014, joe, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr, false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "create_bb_card - could not open folder nowhere");
    // A set name that would leave the templates folder is no set.
    boxes.clear();
    // Seen from the templates folder this path leads to a folder that exists, so the refusal comes
    // from the form of the name.
    gs_startup_settings.bb_cards_template_set = "../../bb_cards";
    create_bb_card(2014, joe, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr, false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "create_bb_card - could not open folder ../../bb_cards");

    // A damaged default template fails the card with the builder's reason.
    boxes.clear();
    gs_startup_settings.bb_cards_template_set = "test14";
    // The text breaks off inside a tag. There is no all_star.xml in this test, so the search falls
    // through to this file.
    std::ofstream(set_folder / "default.xml") << "<picture width=\"20\"";
    create_bb_card(2014, joe, nullptr, nullptr, "All-Star", "all_star", nullptr, false, nullptr, nullptr, false);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Could not build baseball card picture file | Parser failed");
    // A card that could not be built must not be counted.
    EXPECT_EQ(count_baseball_cards(*joe), 0);
}

TEST_F(BaseballCards, AHallOfFameCardShowsThePortraitDrawnForIt)
{
    // The portrait's place is 10 by 15 from (5, 5), so it covers x 5 to 14 and y 5 to 19. Of the
    // two pixels read below, (10, 12) lies inside it and (1, 1) outside.
    std::ofstream(set_folder / "hof.xml")
        << "<picture width=\"20\" height=\"30\"><element content=\"back.png\"/>"
           "<element content=\"PICTURE\" x=\"5\" y=\"5\" width=\"10\" height=\"15\"/></picture>";
    fs::create_directories(root / "hof");
    FOLDER hof;
    ASSERT_TRUE(hof.set_path_if_exists((root / "hof").c_str()));
    database->hof_folder = &hof;
    joe->picture_status = 3;
    database->world->settings.player_pictures_for = 2;
    portraits.clear();

    // Without the face generator there is no Hall of Fame picture at all.
    create_hall_of_fame_picture(joe, 2014);
    EXPECT_TRUE(portraits.empty());
    EXPECT_FALSE(fs::exists(root / "league_cards" / "joe_smith_2014_inducted_to_hall_of_fame.png"));

    FACE_GENERATOR_HOOKS hooks;
    hooks.is_active = [] { return true; };
    hooks.make_card_photo = &fake_card_photo;
    set_face_generator_hooks(hooks);
    create_hall_of_fame_picture(joe, 2014);
    // The hooks and the folder pointer are taken back before the next ASSERT. A failed ASSERT
    // leaves the test at once and would otherwise carry the hooks into later tests and leave the
    // game with a pointer to a dead local.
    set_face_generator_hooks({});
    database->hof_folder = nullptr;
    ASSERT_EQ(portraits.size(), 1u);
    EXPECT_EQ(portraits[0].width, 90);
    EXPECT_EQ(portraits[0].height, 135);
    EXPECT_FALSE(portraits[0].background);
    EXPECT_FALSE(portraits[0].away);
    EXPECT_EQ(portraits[0].folder, &hof);
    // The portrait keeps the person's own picture name; only the card is named after the occasion.
    EXPECT_TRUE(fs::exists(root / "hof" / "player_1.png"));
    IMAGE card;
    ASSERT_TRUE(load_image(&card, &league_cards, "joe_smith_2014_inducted_to_hall_of_fame.png", -1, -1));
    // The portrait, scaled into its place: green over the blue back.
    const uint32_t middle = *card.pixel_at(10, 12);
    // Scaling 90 by 135 down to 10 by 15 may blend colours, so limits are used here. The portrait
    // has green 0xFF and blue 0x00, the back green 0x66 and blue 0x99, and each limit lies between
    // the two.
    EXPECT_GT((middle >> 8) & 0xFF, 0xC0u) << std::hex << middle;
    EXPECT_LT(middle & 0xFF, 0x40u) << std::hex << middle;
    EXPECT_EQ(*card.pixel_at(1, 1), 0xFF336699u) << "the card's back";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(BaseballCards, CardFilesAreCountedBelowTheYearLimit)
{
    PLAYER* ann = person("Ann", "Lee");
    fs::create_directories(root / "bb_cards");
    // Joe has three cards that can count, of 2012, 2013 and 2014. The one in capitals is his as
    // well, since names are compared without regard to case.
    touch(root / "league_cards" / "joe_smith_2013.png");
    touch(root / "league_cards" / "joe_smith_2014.png");
    touch(root / "league_cards" / "JOE_SMITH_2012_all-star.png");
    touch(root / "league_cards" / "joe_2014.png");         // one "_": no year
    touch(root / "league_cards" / "joe_smith_card.png");   // no year
    touch(root / "league_cards" / "jim_smith_2010.png");   // nobody
    touch(root / "league_cards" / "joe_smith_2011.jpg");   // not a card
    // The user's own card is copied into the league's and counted once.
    touch(root / "bb_cards" / "ann_lee_2009.png");
    struct CASE {
        int32_t limit;
        int32_t joe_cards, ann_cards;
    } cases[] = {{2014, 2, 1}, {-1, 3, 1}, {2012, 0, 1}, {2000, 0, 0}};
    // Limit 2014 lets in Joe's cards of 2012 and 2013, -1 all three, and 2012 none, as the limit
    // itself is out. Ann's 2009 card is copied in the first round; from then on it lies in both
    // folders and must still count once.
    for (const CASE& c : cases) {
        update_bb_card_files(c.limit);
        EXPECT_EQ(count_baseball_cards(*joe), c.joe_cards) << c.limit;
        EXPECT_EQ(count_baseball_cards(*ann), c.ann_cards) << c.limit;
    }
    EXPECT_TRUE(fs::exists(root / "league_cards" / "ann_lee_2009.png"));
    // At the end of 2014 the season's own card counts, a later one not.
    touch(root / "league_cards" / "joe_smith_2015.png");
    // The limit becomes 2015, so the cards of 2012, 2013 and 2014 count and the one just added
    // does not.
    update_bb_card_files_at_year_end(2014);
    EXPECT_EQ(count_baseball_cards(*joe), 3);
    // A deleted person's cards are nobody's.
    joe->deleted = true;
    // With -1 no year is too late, so the 0 can come only from the deleted flag.
    update_bb_card_files(-1);
    EXPECT_EQ(count_baseball_cards(*joe), 0);
}

TEST_F(BaseballCards, CardFileNamesReadAsFirstLastAndYear)
{
    struct CASE {
        const char* name;
        bool read;
        const char* first;
        const char* last;
        int32_t year;
    } cases[] = {
        {"joe_smith_2014_all-star.png", true, "joe", "smith", 2014},
        {"joe_smith_2014.png", true, "joe", "smith", 2014},
        {"joe_smith.png", false, "", "", 0},
        {"joe_smith_card.png", true, "joe", "smith", 0},
        {"joe_2014.png", false, "", "", 0},
        {"joe__2014.png", false, "", "", 0},
    };
    for (const CASE& c : cases) {
        std::string first, last;
        // Starts at -1 so that a year of 0 is seen to have been written by the call.
        int32_t year = -1;
        EXPECT_EQ(parse_bb_card_file_name(c.name, &first, &last, &year), c.read) << c.name;
        // After false the outputs are not looked at, since "joe__2014.png" has already filled in
        // the first name by then.
        if (!c.read)
            continue;
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(last, c.last) << c.name;
        EXPECT_EQ(year, c.year) << c.name;
    }
}

// The template set the game installs: every template reads, finds its
// fonts and images, and writes its card.
TEST_F(BaseballCards, TheInstalledTemplatesBuildWithoutComplaint)
{
    const char* source = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(source, nullptr);
    const fs::path installed = fs::path(source) / ".." / ".." / "data" / "bb_cards";
    ASSERT_TRUE(fs::exists(installed / "templates" / "duva14" / "default.xml")) << installed;
    // The installed set lands beside the fixture's own, and the test works on this copy only.
    fs::copy(installed, root / "bb_cards", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    FOLDER font_data;
    ASSERT_TRUE(font_data.set_path("$FONTDATA"));
    // The fonts are found from the folder above $FONTDATA, so the test follows wherever that macro
    // points.
    const fs::path fonts = fs::path(font_data.path).parent_path() / "skins" / "duva default" / "fonts";
    FOLDER skin_fonts;
    ASSERT_TRUE(skin_fonts.set_path_if_exists(fonts.c_str())) << fonts;
    start_font_system();
    // The templates' texts need these two fonts under these names, so they are loaded before the
    // first card is built. A negative result means the font was not loaded.
    ASSERT_GE(load_font(&skin_fonts, "DejaVuSans.ttf", "DejaVuSans", -1), 0);
    ASSERT_GE(load_font(&skin_fonts, "DejaVuSans-Bold.ttf", "DejaVuSans-Bold", -1), 0);

    // A league and a team with names, abbreviations and colours give the templates something to
    // fill in for Joe.
    auto* league = new LEAGUE;
    league->league_id = 1;
    league->season_year = 2014;
    league->name = "Coastal League";
    league->abbr = "CL";
    database->world->leagues.add(league);
    auto* team = new TEAM;
    team->league_id = 1;
    team->name = "Harbor City";
    team->nickname = "Gulls";
    team->abbr = "HCG";
    team->background_color_id = 0xFF1F4E9C;
    team->text_color_id = 0xFFFFFFFF;
    database->add_team(team);
    joe->team_id = team->team_id;
    joe->league_id = 1;
    joe->position = 6;
    PLAYER* pitcher = person("Ann", "Lee");
    pitcher->position = 1;

    FOLDER templates;
    ASSERT_TRUE(templates.set_path_if_exists((root / "bb_cards" / "templates" / "duva14").c_str()));
    // When this variable names a folder, each finished card is copied there to be looked at;
    // without it the cards go with the scratch folder.
    const char* keep = std::getenv("DUVA_KEEP_CARDS");
    // Seven templates, two players and a card with and without a team make 28 cards.
    for (const char* name : {"default", "all_star", "hof", "hitter_award", "pitcher_award", "rookie_award",
                             "defense_award"}) {
        for (PLAYER* who : {joe, pitcher}) {
            for (int32_t team_id : {team->team_id, -1}) {
                // The builder is filled by hand instead of through create_bb_card, so exactly the
                // named template is used and a broken one cannot hide behind default.xml.
                PICTURE_BUILDER builder;
                builder.template_folder.copy_path(&templates);
                builder.images_folder.copy_path(&templates);
                ASSERT_TRUE(builder.images_folder.enter_sub_folder("images"));
                builder.target_folder.copy_path(&league_cards);
                builder.template_file_name = (std::string(name) + ".xml").c_str();
                // The name tells the cases apart, such as "hof_pitcher_teamless.png", so no card
                // overwrites another and a failure names its case.
                const std::string card = std::string(name) + (who == joe ? "_hitter" : "_pitcher") +
                                         (team_id > 0 ? "" : "_teamless") + ".png";
                builder.target_file_name = card.c_str();
                builder.description = "Inducted to Hall of Fame";
                builder.player = who;
                builder.team_id = team_id;
                EXPECT_TRUE(builder.build_picture(nullptr, nullptr)) << card;
                EXPECT_STREQ(builder.error_text.c_str(), "") << card;
                IMAGE back;
                ASSERT_TRUE(load_image(&back, &league_cards, card.c_str(), -1, -1)) << card;
                // Every installed template must give a card of this one size.
                EXPECT_EQ(back.width, 240);
                EXPECT_EQ(back.height, 336);
                if (keep && *keep)
                    fs::copy_file(root / "league_cards" / card, fs::path(keep) / card,
                                  fs::copy_options::overwrite_existing);
            }
        }
    }
    shutdown_font_system();
}

}  // namespace
