/*
 * Exercises the logo search, the generated logos and the team colours on real files in a scratch
 * folder, then checks which file won, what was written and which colours came out. The fixture
 * gives each test a fresh database whose logo folders and $MYCUSTDATA lie in that folder; a test
 * adds the user's logos itself. Logo fonts are loaded under fixed names and found through a lookup
 * function, while scripted draws replace chance where a result depends on it. Fonts, lookup,
 * script and current database are global state, so TearDown puts them back for the next test.
 */
#include "model/newgame/logo_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/newgame/random_logos.h"
#include "model/team/team.h"
#include "model/team/team_colours.h"
#include "platform/font.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

namespace {

namespace fs = std::filesystem;

// The logo fonts by name, as the application's lookup finds them: here the
// fonts of the table loaded under those names, wherever they landed.
constexpr const char* LOGO_FONT_NAMES[] = {"amaze", "ball", "gothic", "college", "b_bold", "bold"};
// The built-in font files of the same faces the skin's logo fonts copy.
constexpr const char* LOGO_FONT_FILES[] = {"AdineKirnberg-Script.ttf", "ZenFrax.ttf",     "ZendaEmbossed.ttf",
                                           "Impressed Metal.ttf",      "BabelSans-Bold.ttf", "LinLibertine_Bd-4.1.0.ttf"};

// Returns the lowest id that carries the name, or -1 when no loaded font has it, which is how a
// test makes a logo font missing.
int font_id_by_display_name(const char* name)
{
    // The scan starts behind the built-in ids, so a built-in font of the same name is never
    // returned. An id without a font gives a null name and is passed over.
    for (int id = FONT_BUILT_IN_COUNT; id <= FONT_MAX_ID; ++id)
        if (const char* loaded = get_font_name(id); loaded && std::string(loaded) == name)
            return id;
    return -1;
}

// Loads the logo fonts in the order given (indexes into the tables), each
// under its logo name; a negative index loads a filler font first, so the
// ids move. Returns the ids taken.
std::vector<int> load_logo_fonts(std::initializer_list<int> order)
{
    std::vector<int> ids;
    // Loading order decides the ids, names stay tied to the index: {5, 0} loads "bold" first and
    // "amaze" second. The filler gets a name outside the logo names, so the lookup cannot mistake
    // it for one of them.
    for (int index : order) {
        const int id = index < 0 ? load_font(nullptr, "BabelSans.ttf", "filler", -1)
                                 : load_font(nullptr, LOGO_FONT_FILES[index], LOGO_FONT_NAMES[index], -1);
        // This check does not stop the loop; a failed load is reported and its id is still stored,
        // which is why unload_fonts tests each id again.
        EXPECT_GE(id, FONT_BUILT_IN_COUNT);
        ids.push_back(id);
    }
    return ids;
}

void unload_fonts(const std::vector<int>& ids)
{
    // Ids below FONT_BUILT_IN_COUNT are left alone: a built-in font must stay loaded for the other
    // tests, and a failed load may have left a negative id in the list.
    for (int id : ids)
        if (id >= FONT_BUILT_IN_COUNT)
            unload_font(id);
}

// A database of its own with a team and a league logo folder and a user
// logo folder, all in a scratch folder.
class LogoFilesTest : public ::testing::Test {
protected:
    // Order matters here: the font system starts before any font is loaded, the old current
    // database is remembered before the new one takes its place, and the folders exist before
    // set_path_if_exists is asked for them.
    void SetUp() override
    {
        start_font_system();
        const char* home = std::getenv("DUVA_HOME");
        // mkdtemp replaces the six X in place and needs a writable buffer, hence a std::string and
        // not a literal. Every test gets its own folder this way, so runs side by side do not
        // meet.
        std::string pattern = std::string(home && home[0] ? home : "/tmp") + "/logos_XXXXXX";
        root = mkdtemp(pattern.data());
        fs::create_directories(root / "data");
        fs::create_directories(root / "team_logos");
        fs::create_directories(root / "league_logos");
        previous = current_database;
        database = make_current_test_database("logos");
        FOLDER data;
        data.set_path_if_exists((root / "data").c_str());
        // From here on "logos" of $MYCUSTDATA is root/data/logos, the folder user_logos() names.
        // It is not created here, so a test without user logos starts with none.
        add_path_macro("$MYCUSTDATA", &data);
        database->team_logos_folder = new FOLDER();
        database->team_logos_folder->set_path_if_exists((root / "team_logos").c_str());
        database->league_logos_folder = new FOLDER();
        database->league_logos_folder->set_path_if_exists((root / "league_logos").c_str());
        // The season the file searches compare with: 1995 lies inside a range such as 1990-2000
        // and equals a file ending in _1995. Tests that need another season overwrite it.
        database->world->current_date.year = 1995;
        team = new TEAM("Boston", "BOS", "Red Sox");
        database->add_team(team);
        // An empty script drops whatever an earlier test left; tests that depend on draws set
        // their own afterwards.
        set_random_script(nullptr, 0);
        font_ids = load_logo_fonts({0, 1, 2, 3, 4, 5});
        set_logo_font_lookup(&font_id_by_display_name);
    }
    // The lookup goes first, so that nothing can ask it for a font while the fonts are being
    // unloaded. The database is deleted before the previous one becomes current again.
    void TearDown() override
    {
        set_logo_font_lookup(nullptr);
        // Unloads the list as it stands now, which may be the one a test put in place of the fonts
        // loaded by SetUp.
        unload_fonts(font_ids);
        set_random_script(nullptr, 0);
        delete database;
        current_database = previous;
        // With an error code remove_all does not throw, so a file that cannot be deleted leaves
        // the test's result as it was.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Writes a picture of a single colour, given as alpha, red, green, blue from the top byte
    // down. The folder must exist already. A fatal check in here leaves this helper but not the
    // calling test, which goes on without the file.
    static void write_png(const fs::path& folder, const char* name, int32_t width, int32_t height,
                          uint32_t colour = 0xFF336699u)
    {
        IMAGE image(width, height);
        image.clear(colour, true);
        FOLDER target;
        ASSERT_TRUE(target.set_path_if_exists(folder.c_str()));
        ASSERT_TRUE(save_png_image_file(&image, &target, name));
    }
    fs::path user_logos() { return root / "data" / "logos"; }

    fs::path root;
    DATABASE* previous = nullptr;
    DATABASE* database = nullptr;
    TEAM* team = nullptr;
    // The ids loaded at the moment. A test that swaps the fonts must unload these and store the
    // new list here, or TearDown would unload the wrong ids.
    std::vector<int> font_ids;
    // As members, both are constructed before SetUp redefines $MYCUSTDATA and destroyed after
    // TearDown has finished.
    SAVED_MACRO saved_data{"$MYCUSTDATA"};
    SAVED_MACRO saved_app{"$MYAPPDATA"};
};

TEST_F(LogoFilesTest, SeasonFilesWinByYearAndScaledCopiesNeverCount)
{
    fs::create_directories(user_logos());
    // The colours differ only to tell the files apart by eye; the checks go by logo_source_file.
    write_png(user_logos(), "boston_red_sox.png", 150, 150, 0xFF000001u);
    write_png(user_logos(), "boston_red_sox_1990-2000.png", 150, 150, 0xFF000002u);
    struct CASE {
        int32_t year;
        // 1995 falls into 1990-2000, so the range file wins over the plain one; 2001 lies outside,
        // so the plain name is taken although the range file is still there.
        const char* source;
    } cases[] = {{1995, "boston_red_sox_1990-2000.png"}, {2001, "boston_red_sox.png"}};
    for (const CASE& c : cases) {
        // The installed file from the first case is still in team_logos during the second, so 2001
        // also shows that the range's logo does not stick to the team.
        database->world->current_date.year = c.year;
        ASSERT_TRUE(get_team_logo(database, team)) << c.year;
        EXPECT_EQ(fs::path(team->logo_source_file.c_str()).filename(), c.source) << c.year;
        // The installed name carries no season whichever file was chosen; the choice can be read
        // from logo_source_file alone.
        EXPECT_STREQ(team->logo_file.c_str(), "boston_red_sox.png");
    }
    // The exact year beats every range.
    write_png(user_logos(), "boston_red_sox_1995.png", 150, 150);
    database->world->current_date.year = 1995;
    ASSERT_TRUE(get_team_logo(database, team));
    EXPECT_EQ(fs::path(team->logo_source_file.c_str()).filename(), "boston_red_sox_1995.png");

    // A file named like a scaled copy is no logo.
    fs::remove_all(user_logos());
    // The searches above installed boston_red_sox.png here. Left in place it would be found and
    // the last check would see a logo.
    fs::remove_all(root / "team_logos");
    fs::create_directories(root / "team_logos");
    fs::create_directories(user_logos());
    write_png(user_logos(), "boston_red_sox_50.png", 150, 150);
    // A new team with no logo of its own, because the fixture's team already names an installed
    // file.
    TEAM other("Boston", "BOS", "Red Sox");
    EXPECT_FALSE(get_team_logo(database, &other));
    EXPECT_TRUE(other.logo_file.is_empty());
}

TEST_F(LogoFilesTest, ColoursComeFromTheFileName)
{
    // The same two colours written in both notations: six hex digits, or three decimal digits per
    // channel. 178034034 splits into 178, 34, 34, which is B2, 22, 22. In the last case 300
    // exceeds 255, so 178034034 moves up to the background and no token is left for the text.
    struct CASE {
        const char* file;
        uint32_t background, text;
    } cases[] = {
        {"boston_red_sox_B22222_FFFFFF.png", 0xFFB22222u, 0xFFFFFFFFu},
        {"boston_red_sox_178034034_255255255.png", 0xFFB22222u, 0xFFFFFFFFu},
        // A channel above 255 fills no slot: the next token is the background.
        {"boston_red_sox_300000000_178034034.png", 0xFFB22222u, 0u},
    };
    for (const CASE& c : cases) {
        // Both this folder and the installed copies are emptied per case; otherwise a file of the
        // previous case would match the same team name and supply its colours.
        fs::remove_all(user_logos());
        fs::create_directories(user_logos());
        write_png(user_logos(), c.file, 150, 150);
        TEAM club("Boston", "BOS", "Red Sox");
        // Zero makes an untouched text colour recognisable, which the last case expects.
        club.text_color_id = 0;
        ASSERT_TRUE(get_team_logo(database, &club)) << c.file;
        EXPECT_EQ(club.background_color_id, c.background) << c.file;
        EXPECT_EQ(club.text_color_id, c.text) << c.file;
        fs::remove_all(root / "team_logos");
        fs::create_directories(root / "team_logos");
    }
}

TEST_F(LogoFilesTest, AUserLogoIsStoredSquareWithEverySize)
{
    fs::create_directories(user_logos());
    // Fitting 300 x 200 into 150 x 150 halves it to 150 x 100, leaving 25 clear rows above and
    // below. Row 5 is therefore transparent and row 75 lies in the middle of the picture.
    write_png(user_logos(), "boston_red_sox.png", 300, 200);
    const bool trace = gs_trace_mode;
    gs_trace_mode = true;
    gs_startup_log.set("");
    const bool installed = get_team_logo(database, team);
    // With a trace stream open the messages are not looked for in the startup log, so the text
    // stays empty and the log checks are skipped.
    const std::string log = gs_trace_stream ? "" : gs_startup_log.c_str();
    // The trace state is put back before the first fatal check, so that a failing search cannot
    // leave tracing on for later tests.
    gs_trace_mode = trace;
    gs_startup_log.set("");
    ASSERT_TRUE(installed);
    if (!log.empty()) {
        const size_t first = log.find("get_team_logo: Copied team logo from ");
        EXPECT_NE(first, std::string::npos) << log;
        // The phrase begins 15 characters into the first message, so the search restarts 40
        // characters on, behind it. A hit there would mean that the logo was copied twice.
        EXPECT_EQ(log.find("Copied team logo", first + 40), std::string::npos) << log;
        EXPECT_NE(log.find("boston_red_sox.png to " + (root / "team_logos" / "boston_red_sox.png").string()),
                  std::string::npos)
            << log;
    }
    IMAGE stored;
    ASSERT_TRUE(load_image(&stored, database->team_logos_folder, "boston_red_sox.png", -1, -1));
    EXPECT_EQ(stored.width, 150);
    EXPECT_EQ(stored.height, 150);
    // Aspect kept: the top rows above the 150 x 100 picture stay clear.
    EXPECT_EQ(*stored.pixel_at(75, 5) >> 24, 0u);
    EXPECT_GE(*stored.pixel_at(75, 75) >> 24, 0xF0u);  // the picture, opaque bar smoothing
    // The seven scaled sizes next to the 150 file, which itself carries no size in its name.
    for (int size : {110, 90, 60, 50, 40, 25, 16})
        EXPECT_TRUE(fs::exists(root / "team_logos" / ("boston_red_sox_" + std::to_string(size) + ".png")))
            << size;
    // The copy is made once: a second search finds the installed file.
    const std::string source = team->logo_source_file.c_str();
    // The source name was copied into a string of its own beforehand, so a second copy from
    // elsewhere would show as a difference.
    ASSERT_TRUE(get_team_logo(database, team));
    EXPECT_EQ(source, team->logo_source_file.c_str());
}

TEST_F(LogoFilesTest, NewCopiesReplaceOnlyTheOldScaledCopies)
{
    // The league's folder keeps a season logo beside the installed one; a
    // user logo copied in afresh remakes the scaled copies but leaves the
    // season file alone.
    write_png(root / "team_logos", "boston_red_sox_1990.png", 150, 150, 0xFF000003u);
    // Deliberately 10 x 10 under the name of the 50 copy: a width of 50 at the end proves that the
    // file was remade and not merely kept. The _1990 file also ends in a number, so deleting by
    // "name plus digits" would wrongly take it.
    write_png(root / "team_logos", "boston_red_sox_50.png", 10, 10);
    fs::create_directories(user_logos());
    write_png(user_logos(), "boston_red_sox.png", 150, 150);
    ASSERT_TRUE(get_team_logo(database, team));
    EXPECT_TRUE(fs::exists(root / "team_logos" / "boston_red_sox_1990.png"));
    IMAGE copy;
    ASSERT_TRUE(load_image(&copy, database->team_logos_folder, "boston_red_sox_50.png", -1, -1));
    EXPECT_EQ(copy.width, 50);
}

TEST_F(LogoFilesTest, NamesWithPathPartsStayInTheLogoFolder)
{
    // A slash, a parent step and a backslash, each with ".." as nickname. The user's folder is
    // empty, so the search must fail; the generator may then write a logo, but its file name must
    // not contain a separator.
    for (const char* name : {"A/B", "..", "..\\x"}) {
        TEAM club(name, "AB", "..");
        fs::create_directories(user_logos());
        EXPECT_FALSE(get_team_logo(database, &club)) << name;
        create_random_team_logo(database, &club);
        EXPECT_EQ(std::string(club.logo_file.c_str()).find('/'), std::string::npos) << name;
        EXPECT_EQ(std::string(club.logo_file.c_str()).find('\\'), std::string::npos) << name;
    }
    // Nothing was written beside the logo folders.
    EXPECT_FALSE(fs::exists(root / "B_.png"));
    EXPECT_FALSE(fs::exists(root / "x_.png"));
    // Here the whole name is a parent step. The generator must refuse it and leave the logo file
    // name empty.
    LEAGUE league;
    league.name.set("..");
    EXPECT_FALSE(create_random_league_logo(database, &league));
    EXPECT_TRUE(league.logo_file.is_empty());
}

TEST_F(LogoFilesTest, NicknameColoursAndTheirTextColours)
{
    // A draw runs from 0 to 32767: 0 picks a word's first shade, 32767 its last, so Redbirds gives
    // RED_1 or RED_4. -1 marks a case without a shade draw.
    struct CASE {
        const char* nickname;
        int32_t draw;  // the one draw of the colour word
        int32_t expected;
    } cases[] = {
        {"Redbirds", 0, TEAM_COLOR_RED_1_INDEX},
        {"Redbirds", 32767, TEAM_COLOR_RED_4_INDEX},
        {"Red Blue Sox", 0, TEAM_COLOR_RED_1_INDEX},  // Red is tried first
        {"Seahawks", 32767, TEAM_COLOR_CYAN_2_INDEX},
        {"Sea Dogs", 0, TEAM_COLOR_CYAN_1_INDEX},
        {"red wings", 32767, TEAM_COLOR_SILVER_1_INDEX},  // no word: random 1..19
        {"Silver Foxes", -1, TEAM_COLOR_SILVER_1_INDEX},
    };
    for (const CASE& c : cases) {
        TEAM club("Town", "TW", c.nickname);
        // With a shade draw the script is that draw followed by 0. For -1 the count cuts it to the
        // single value 16384, which remains for whatever is drawn after the background.
        const int32_t script[] = {c.draw >= 0 ? c.draw : 16384, 0};
        set_random_script(script, c.draw >= 0 ? 2 : 1);
        club.choose_colors_from_name();
        EXPECT_EQ(club.background_color_id, team_color(c.expected)) << c.nickname;
    }

    // CYAN_1 gives black on two of its six partners.
    int black = 0;
    for (int32_t draw = 1; draw <= 6; ++draw) {
        // The middle of the draw's sixth of 0..32767: draw 1 gives 16384 / 6 = 2730, draw 6 gives
        // 180219 / 6 = 30036. Staying away from the borders keeps rounding from moving the result
        // to a neighbour.
        const int32_t r = (draw * 32767 - 16383) / 6;
        set_random_script(&r, 1);
        ASSERT_EQ(random_1_to_n(6), draw);
        // Set a second time because the check above has used up the one scripted value.
        set_random_script(&r, 1);
        black += pick_text_color_for_background(team_color(TEAM_COLOR_CYAN_1_INDEX)) ==
                 team_color(TEAM_COLOR_BLACK_INDEX);
    }
    EXPECT_EQ(black, 2);
    EXPECT_EQ(pick_text_color_for_background(0xFF123457u), team_color(TEAM_COLOR_BLACK_INDEX));
}

TEST_F(LogoFilesTest, WhiteJerseysGetAGreyAwayAndSetColoursStay)
{
    // The lowest, middle and highest draw for the shade of grey, so both ends of the 180 to 230
    // range are reached for.
    for (int32_t r : {0, 16384, 32767}) {
        TEAM club("Town", "TW", "Owls");
        club.background_color_id = team_color(TEAM_COLOR_RED_1_INDEX);
        club.text_color_id = team_color(TEAM_COLOR_BLACK_INDEX);
        // v = 75 (white jersey), percent 50 (grey), then the grey's draw.
        const int32_t script[] = {24576, 16384, r};
        set_random_script(script, 3);
        club.choose_uniform_colors();
        ASSERT_EQ(club.jersey_main_color_id, 0xFFFFFFFFu);
        const uint32_t away = club.jersey_away_color_id;
        // The blue channel serves as reference; red and green must equal it, which is what makes
        // the colour a grey.
        const uint32_t g = away & 0xFF;
        EXPECT_EQ(away >> 24, 0xFFu);
        EXPECT_EQ((away >> 16) & 0xFF, g);
        EXPECT_EQ((away >> 8) & 0xFF, g);
        EXPECT_GE(g, 180u) << r;
        EXPECT_LE(g, 230u) << r;
    }
    // A club coloured from the real-club table keeps its uniform.
    TEAM club("Town", "TW", "Owls");
    club.background_color_id = 0xFF010203u;
    // Three different values, so that a uniform colour overwritten or taken from another field
    // would be noticed.
    club.jersey_main_color_id = 0xFF0A0B0Cu;
    club.ballcaps_main_color_id = 0xFF0D0E0Fu;
    club.choose_uniform_colors();
    EXPECT_EQ(club.jersey_main_color_id, 0xFF0A0B0Cu);
    EXPECT_EQ(club.ballcaps_main_color_id, 0xFF0D0E0Fu);
}

TEST_F(LogoFilesTest, GeneratedLogosWithoutTemplatesAreDiscs)
{
    // The template folder exists but is empty, which leads the generators to draw discs.
    fs::create_directories(root / "data" / "logo_templates");
    LEAGUE* league = new LEAGUE();
    league->name.set("Test League");
    league->abbr.set("TL");
    database->world->leagues.add(league);
    team->background_color_id = team_color(TEAM_COLOR_BLUE_1_INDEX);
    team->text_color_id = team_color(TEAM_COLOR_WHITE_INDEX);
    ASSERT_TRUE(create_random_team_logo(database, team));
    EXPECT_STREQ(team->logo_file.c_str(), "boston_red_sox.png");
    // Pixel (75, 20) is 55 from the centre (75, 75) and so inside a radius of 64. The corner is
    // about 106 away and must stay transparent.
    IMAGE* logo = team->get_logo_image(150, 150);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(*logo->pixel_at(75, 20), team_color(TEAM_COLOR_BLUE_1_INDEX));  // inside the 64 disc
    EXPECT_EQ(*logo->pixel_at(0, 0) >> 24, 0u);                                // outside every disc

    // Unlike the team above, this league is given no colours by the test; those checked next are
    // what it holds once its logo has been made.
    database->ensure_league_logo(league);
    EXPECT_EQ(league->background_color, team_color(TEAM_COLOR_WHITE_INDEX));
    EXPECT_EQ(league->text_color, team_color(TEAM_COLOR_BLUE_3_INDEX));
    EXPECT_STREQ(league->logo_file.c_str(), "test_league.png");
    EXPECT_TRUE(fs::exists(root / "league_logos" / "test_league_16.png"));
}

// The league logo's lettering follows the font's name, not its id: the same
// fonts loaded in another order (other ids) draw the same logo, and without
// "amaze" it falls back to "bold", which draws another one.
TEST_F(LogoFilesTest, LeagueLogosFindTheirFontByName)
{
    fs::create_directories(root / "data" / "logo_templates");
    LEAGUE* league = new LEAGUE();
    league->name.set("Test League");
    league->abbr.set("TL");
    league->background_color = team_color(TEAM_COLOR_BLUE_1_INDEX);
    league->text_color = team_color(TEAM_COLOR_WHITE_INDEX);
    database->world->leagues.add(league);
    // Draws the logo, reads the saved file back and hands its pixels out through a pointer, since
    // gtest's fatal checks need a function returning void. A failure leaves the vector empty.
    auto draw = [&](std::vector<uint32_t>* pixels) {
        const int32_t rim[] = {0};  // the white rim
        // Set anew for each drawing; with another rim the pictures would differ for a reason that
        // has nothing to do with fonts.
        set_random_script(rim, 1);
        ASSERT_TRUE(create_random_league_logo(database, league));
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists((root / "league_logos").c_str()));
        IMAGE logo;
        ASSERT_TRUE(load_image(&logo, &folder, "test_league.png", -1, -1));
        ASSERT_TRUE(logo.has_pixels());
        // Copies width x height pixels in one run, relying on the rows lying one after another in
        // memory.
        pixels->assign(logo.pixel_at(0, 0), logo.pixel_at(0, 0) + size_t(logo.width) * size_t(logo.height));
    };
    std::vector<uint32_t> first;
    draw(&first);
    const int first_amaze = font_id_by_display_name("amaze");

    struct CASE {
        const char* why;
        std::initializer_list<int> order;
        bool same_as_first;
    };
    const CASE cases[] = {
        {"reversed, after a filler: every id moves", {-1, 5, 4, 3, 2, 1, 0}, true},
        {"no amaze: the bold lettering", {5, 4, 3, 2, 1}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The old fonts must go before the new ones load, or the lookup would still find "amaze"
        // under its former id.
        unload_fonts(font_ids);
        font_ids = load_logo_fonts(c.order);
        if (c.same_as_first) {
            // If the id had not moved, equal pictures would say nothing about looking fonts up by
            // name.
            ASSERT_NE(font_id_by_display_name("amaze"), first_amaze);
        }
        std::vector<uint32_t> again;
        draw(&again);
        EXPECT_EQ(again == first, c.same_as_first);
    }
    // Neither font: no logo.
    unload_fonts(font_ids);
    // Indexes 1 and 2 are "ball" and "gothic", so both lettering fonts are missing. The message
    // lists the four absent names in the order of the table.
    font_ids = load_logo_fonts({1, 2});
    EXPECT_FALSE(create_random_league_logo(database, league));
    EXPECT_EQ(missing_logo_fonts(), "amaze, college, b_bold, bold");
}

TEST_F(LogoFilesTest, TemplateLogoOfAWhiteClubIsBlackWithWhiteLettering)
{
    fs::create_directories(root / "data" / "logo_templates");
    // A solid red template: the corner turning black proves that the template was recoloured, and
    // no white pixel can come from the template itself.
    write_png(root / "data" / "logo_templates", "team_logo_ring.png", 150, 150, 0xFFFF0000u);
    team->background_color_id = team_color(TEAM_COLOR_WHITE_INDEX);
    team->text_color_id = team_color(TEAM_COLOR_BLACK_INDEX);
    team->abbr.set("BOS");
    // Template, style 1, lettering: coin (short form: three letters give the
    // name's first one).
    const int32_t script[] = {0, 0, 0};
    set_random_script(script, 3);
    ASSERT_TRUE(create_random_team_logo(database, team));
    IMAGE* logo = team->get_logo_image(150, 150);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(*logo->pixel_at(2, 2), 0xFF000000u);
    int white = 0;
    // Counts pure white and ignores alpha. Black lettering on the black template would give none;
    // more than 100 of the 22500 pixels can only be a drawn letter.
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 150; ++x)
            white += (*logo->pixel_at(x, y) & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_GT(white, 100);  // a big white "B"
}

TEST_F(LogoFilesTest, AFolderInTheWayOfTheLogoLeavesTheNameAsItWas)
{
    // A folder holding another folder takes the logo's file name. It cannot be replaced by a file
    // or removed by a plain delete, so saving has to fail.
    fs::create_directories(root / "team_logos" / "boston_red_sox.png" / "inside");
    team->logo_file.set("old.png");
    EXPECT_FALSE(create_random_team_logo(database, team));
    EXPECT_STREQ(team->logo_file.c_str(), "old.png");
}

TEST_F(LogoFilesTest, TheNewTeamsPassHandlesOnlyNewTeams)
{
    LEAGUE* league = new LEAGUE();
    league->name.set("Test League");
    database->world->leagues.add(league);
    auto* kept = new TEAM("Old", "OT", "Owls");
    database->add_team(kept);
    auto* fresh = new TEAM("New", "NT", "Redbirds");
    database->add_team(fresh);
    // All three start as old teams, so the single flag set below decides who is handled.
    for (TEAM* club : {team, kept, fresh}) {
        club->league_id = league->league_id;
        club->new_team = 0;
    }
    auto* sub_league = new SUB_LEAGUE();
    league->sub_leagues.add(sub_league);
    auto* division = new DIVISION();
    sub_league->divisions.add(division);
    // The old team shares the division with the new one, so the pass meets both and has to tell
    // them apart by new_team.
    division->add_team_id(kept->team_id);
    division->add_team_id(fresh->team_id);
    fresh->new_team = 1;
    database->create_team_logos(1);
    EXPECT_TRUE(kept->has_default_colors());
    EXPECT_FALSE(fresh->has_default_colors());
    // The pass clears the flag when it is done with a team, so that a second pass would leave the
    // team's logo and colours alone.
    EXPECT_EQ(fresh->new_team, 0);
    EXPECT_FALSE(fresh->logo_file.is_empty());
}

}  // namespace
