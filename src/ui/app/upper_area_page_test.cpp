// The top bar over a small game in the default skin: where the title goes
// (main, sub or centre label) and which pictures show at what size, the
// texts of the game and manager blocks, the drop-down menus' places and
// their rounding, the acting-as list, locking and unlocking, what survives a
// rebuild, and a picture of the whole bar.

#include "ui/framework/upper_area_page.h"
#include "model/league/standings.h"
#include "ui/framework/lower_area_page.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/game_random.h"
#include "ui/app/app_framework.h"
#include "ui/framework/dialog_test_support.h"
#include "ui/menus/complex_menu.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"

namespace {

using wm_test::WM_TEST_BENCH;

// Every position checked below is worked out for this width: 1024 less the 154 pixels left of the
// menu bar gives the 870 that the menu and day cell sums start from.
constexpr int32_t BAR_WIDTH = 1024;
// Pictures that hang from the bottom edge are measured against this height; a player picture
// placed 136 above the bottom lands at 154 - 136 = 18.
constexpr int32_t BAR_HEIGHT = 154;
// The menu bar starts 154 pixels into the area.
constexpr int32_t MENU_BAR_X = 154;

// Kept at file level because the message box handler is a plain function pointer and cannot carry
// the fixture with it. SetUp empties it, so a count in a test covers that test alone.
std::vector<std::string> error_boxes;

// Takes the place of a real message box. It stores title and text joined by "|" and answers OK at
// once, so an error path can run to its end with nobody there to press a button. Tests therefore
// search for a message inside the entry instead of comparing the whole string.
int record_box(const char* title, const char* text, int, const char*, const char*, int)
{
    error_boxes.push_back(std::string(title) + "|" + text);
    return MESSAGE_BOX_ANSWER_OK;
}

// The fixture owns the game and frees it in TearDown; the page belongs to the window manager once
// it is shown. A test normally calls make_game, changes what it needs, then calls show_bar,
// because the bar reads the game's values when it is built. Changes made later need rebuild or one
// of the page's own refreshing calls.
class UpperAreaPage : public dialog_test::SKINNED_BENCH {
protected:
    void SetUp() override
    {
        // The base bench goes first, since the lines after it already work on the window manager's
        // areas.
        SKINNED_BENCH::SetUp();
        error_boxes.clear();
        set_game_message_box_handler(&record_box);
        // A fixed seed gives each test the same random sequence.
        duva_srand(82);
        // The current league and team are globals that make_game overwrites; TearDown puts these
        // values back so that no test sees another's choice.
        saved_league = current_league_id;
        saved_team = current_team_id;
        // With the area at the screen's origin, a widget's screen position is also its offset
        // within the bar, which the literal coordinates below rely on. The resize also undoes the
        // odd sizes that some tests leave behind.
        wm_areas[WM_AREA_TOP_BAR]->move_to(0, 0);
        wm_areas[WM_AREA_TOP_BAR]->resize(BAR_WIDTH, BAR_HEIGHT, false);
    }
    void TearDown() override
    {
        // The window manager frees the shown page; a pending one is ours.
        wm_clear_page_slot(true, &wm_areas[WM_AREA_TOP_BAR]->pending_slot());
        // The global must let go of the game before the delete, or it would point at freed memory.
        // A test that made no game gets here with null in both, and deleting null does nothing.
        if (current_database == game)
            current_database = nullptr;
        delete game;
        current_league_id = saved_league;
        current_team_id = saved_team;
        set_game_message_box_handler(nullptr);
        SKINNED_BENCH::TearDown();
    }

    // A game of one league of four clubs (one of them an affiliate), its
    // manager running the first club.
    void make_game(const char* name = "Fixture League")
    {
        game = new DATABASE(name);
        game->world = new WORLD(game);
        game->world->current_date.set_date_time(6, 2015, 14, 19, 5, 0);
        auto* league = new LEAGUE();
        league->league_id = 1;
        league->name.set("Northern League");
        league->abbr.set("NL");
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        // The clubs are chosen for the acting-as list: two share the name Ashby, so only their ids
        // can order them, and their nicknames run the other way alphabetically. The fourth becomes
        // an affiliate and has to be left out.
        const struct {
            const char* name;
            const char* abbr;
            const char* nickname;
        } clubs[] = {{"Wexford", "WEX", "Harriers"},
                     {"Ashby", "ASH", "Owls"},
                     {"Ashby", "ASB", "Kestrels"},
                     {"Ashby Farm", "ASF", "Owlets"}};
        for (const auto& club : clubs) {
            auto* team = new TEAM(club.name, club.abbr, club.nickname);
            // The club joins the game before its id is read for the division. The tests count on
            // the ids following the table's order, 1 for Wexford to 4 for Ashby Farm.
            game->add_team(team);
            team->league_id = 1;
            division->add_team_id(team->team_id);
        }
        // Ashby Farm becomes the affiliate of club 2, the Ashby Owls; a club with a parent does
        // not appear in the acting-as list.
        game->get_team(4)->parent_team_id = 2;
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        game->world->leagues.add(league);
        // These figures produce the record line "81-81, .500, 3\xBD GB - 2nd" that the block test
        // expects; the half game behind is there to bring out the one-half sign.
        TEAM_STANDING& line = game->get_team(1)->standing;
        line.g = 162;
        line.w = 81;
        line.l = 81;
        line.pct = 0.5;
        line.gb = 3.5;
        line.pos = 2;
        manager = new HUMAN_MANAGER();
        manager->set_first_name(game, "Dana");
        manager->set_last_name(game, "Whitley");
        manager->team_id = 1;
        manager->league_id = 1;
        game->add_human_manager(manager);
        game->active_human_manager = manager;
        // Setting the three current values is what makes this the game the bar shows. Without a
        // current or a creation database the page builds no menu bar at all.
        current_database = game;
        current_league_id = 1;
        current_team_id = 1;
    }

    // The bar built in area 0, after a frame.
    UPPER_AREA_PAGE* show_bar()
    {
        // The page is not handed to the switch call below: constructing it is enough to put it up
        // for the area. The switch and one frame then make it the shown page with its widgets
        // built.
        page = new UPPER_AREA_PAGE();
        wm_apply_area_switch(WM_AREA_TOP_BAR, wm_page_manager);
        WM_TEST_BENCH::frame();
        // This has to be an EXPECT: gtest's fatal ASSERT returns without a value, which a function
        // returning a pointer does not allow.
        EXPECT_EQ(get_area_page(WM_AREA_TOP_BAR), page);
        return page;
    }
    // The flag only asks for the rebuild; the frame carries it out. The widgets are made anew, so
    // pointers taken from the page earlier are stale and must be read from it again.
    static void rebuild()
    {
        wm_areas[WM_AREA_TOP_BAR]->rebuild_now = 1;
        WM_TEST_BENCH::frame();
    }
    // An x in the menu bar as the bar places it.
    static int32_t bar_x(const WM_SCREEN_OBJECT* object) { return object->x - MENU_BAR_X; }
    // The popup's rows: an item's text, "-" for a separator.
    static std::vector<std::string> item_texts(WM_MENU* menu)
    {
        // A row without a button comes back from get_item as null, and that is how a separator is
        // recognised.
        std::vector<std::string> texts;
        for (int32_t i = 0; i < menu->popup->item_count; ++i) {
            WM_BUTTON* item = menu->popup->get_item(i);
            texts.push_back(item ? item->get_text() : "-");
        }
        return texts;
    }
    // Unlike item_texts this drops the separators, so the indexes of the two lists differ: the
    // help menu has 12 rows but 9 buttons.
    static std::vector<WM_BUTTON*> items(WM_MENU* menu)
    {
        std::vector<WM_BUTTON*> buttons;
        for (int32_t i = 0; i < menu->popup->item_count; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                buttons.push_back(item);
        return buttons;
    }

    // Null until make_game runs. A test that deletes the game itself must set this back to null,
    // or TearDown would delete it a second time.
    DATABASE* game = nullptr;
    HUMAN_MANAGER* manager = nullptr;
    // Set by show_bar and not deleted by the fixture. It stays the same across a rebuild; only the
    // widgets it points to change.
    UPPER_AREA_PAGE* page = nullptr;
    int32_t saved_league = 0;
    int32_t saved_team = 0;
};

TEST(TopBarTexts, GameNamesPhasesGamesBehindAndRecordLine)
{
    EXPECT_EQ(top_bar_game_name("Eighteen Chars Lg."), "Eighteen Chars Lg.");
    // The limit is 18 characters. This name has 19, so its first 18, which end in a full stop, are
    // kept and "..." is added, giving four dots in a row and 21 characters in all.
    EXPECT_EQ(top_bar_game_name("Nineteen Chars Lg.."), "Nineteen Chars Lg....");
    EXPECT_EQ(top_bar_game_name(nullptr), "");

    const char* phases[] = {"Preseason", "Spring", "Season", "Playoffs", "Offseason"};
    for (int32_t state = 0; state < 5; ++state)
        EXPECT_STREQ(league_phase_text(state), phases[state]);
    // One past the last phase gives an empty text, not a null pointer, so callers can use the
    // result as it is.
    EXPECT_STREQ(league_phase_text(5), "");

    // Zero games behind is a dash, and a half alone has no leading 0. \xBD is the one-half sign as
    // a single byte, so these texts are not UTF-8.
    const std::pair<double, const char*> behind[] = {
        {0.0, "-"}, {0.5, "\xBD"}, {3.5, "3\xBD"}, {3.0, "3"}, {12.0, "12"}, {10.5, "10\xBD"}};
    for (const auto& [games, text] : behind)
        EXPECT_EQ(games_behind_text(games), text) << games;

    // The percentage has three decimals and no leading zero, and the games behind come from the
    // same form as above, so a leader reads "- GB". In the literal, the space after \xBD also ends
    // the hex escape.
    EXPECT_EQ(top_bar_record_line(81, 81, 0.5, 3.5, 2), "81-81, .500, 3\xBD GB - 2nd");
    EXPECT_EQ(top_bar_record_line(100, 62, 0.617, 0.0, 1), "100-62, .617, - GB - 1st");
}

TEST(TopBarTexts, MenuSpansRoundHalfAwayFromZero)
{
    // (Wm - M - t - 116) / 3 and 2 (Wm - o - 108) / 3 - 8: a third rounds
    // down, two thirds up, also below zero.
    struct CASE {
        int32_t bar_width, manager_x, manager_width;
        int32_t league_span;
    } leagues[] = {
        {870, 276, 151, 109},   // 327 / 3
        {871, 276, 151, 109},   // 328 / 3 = 109.33
        {872, 276, 151, 110},   // 329 / 3 = 109.67
        {300, 276, 151, -81},   // -243 / 3
        {299, 276, 151, -81},   // -244 / 3 = -81.33
        {298, 276, 151, -82},   // -245 / 3 = -81.67
    };
    // The widths 872 and 298 tell rounding from plain integer division, which cuts towards zero:
    // 329 / 3 would give 109 instead of 110, and -245 / 3 would give -81 instead of -82.
    for (const CASE& c : leagues)
        EXPECT_EQ(top_bar_league_span(c.bar_width, c.manager_x, c.manager_width), c.league_span) << c.bar_width;
    // The figures beside these lines are the two thirds before the final 8 comes off. For 871: 2 x
    // (871 - 435 - 108) = 656, a third of it is 218.67, rounded to 219, less 8 is 211. For 500: 2
    // x -43 = -86, then -28.67, rounded to -29, less 8 is -37.
    EXPECT_EQ(top_bar_team_span(870, 435), 210);  // 2 x 327 / 3 = 218
    EXPECT_EQ(top_bar_team_span(871, 435), 211);  // 218.67
    EXPECT_EQ(top_bar_team_span(872, 435), 211);  // 219.33
    EXPECT_EQ(top_bar_team_span(500, 435), -37);  // -28.67
}

TEST_F(UpperAreaPage, FirstTitleAndNothingBuiltWithoutADatabase)
{
    // make_game is left out on purpose, and this guards the precondition: a game left over from
    // elsewhere would get the full bar built and make the checks below meaningless.
    ASSERT_EQ(current_database, nullptr);
    show_bar();
    EXPECT_STREQ(page->get_main_title(), "Duvanelle Baseball 14");
    EXPECT_FALSE(page->has_sub_title);
    EXPECT_EQ(page->title_centre, nullptr);
    EXPECT_EQ(page->menu_bar, nullptr);
    EXPECT_EQ(wm_areas[WM_AREA_TOP_BAR]->children.count(), 0);
    // A title set now is kept for the first build.
    EXPECT_TRUE(page->set_title("Standings", "Northern League", nullptr));
    EXPECT_TRUE(error_boxes.empty());
}

TEST_F(UpperAreaPage, StartingPagesMakeTheOneTopBar)
{
    // The pages are made by the program's own start routine here, so no bar may exist beforehand;
    // otherwise the checks could be met by an old page.
    ASSERT_EQ(upper_area_page, nullptr);
    EXPECT_EQ(APP_FRAMEWORK::create_starting_pages(), 11);
    ASSERT_NE(upper_area_page, nullptr);
    ASSERT_NE(lower_area_page, nullptr);
    EXPECT_EQ(wm_areas[WM_AREA_TOP_BAR]->pending_slot().user_data, upper_area_page);
    EXPECT_EQ(wm_areas[WM_AREA_ICON_BAR]->pending_slot().user_data, lower_area_page);
    // The program opens on the start screen alone: both bars exist, hidden.
    for (int32_t area = 0; area < WM_AREA_COUNT; ++area)
        EXPECT_EQ(wm_areas[area]->shown != 0, area == WM_AREA_START) << "area " << area;
    UPPER_AREA_PAGE* first = upper_area_page;
    // A second call must keep the existing top bar. The pointer is compared because other code
    // reaches the bar through this global.
    APP_FRAMEWORK::create_starting_pages();
    EXPECT_EQ(upper_area_page, first);
    // These pages were pending and never shown, so the test has to empty their slots itself; the
    // top bar's slot is left to TearDown. Clearing the icon bar's slot with true also brings its
    // global back to null.
    wm_clear_page_slot(false, &wm_areas[WM_AREA_START]->pending_slot());
    wm_clear_page_slot(true, &wm_areas[WM_AREA_ICON_BAR]->pending_slot());
    EXPECT_EQ(lower_area_page, nullptr);
}

TEST_F(UpperAreaPage, TitleGoesToMainSubOrCentreLabel)
{
    make_game();
    show_bar();
    ASSERT_NE(page->title_main, nullptr);
    // The centre label's y serves as the reference line, so the checks on the main label hold
    // wherever the skin puts the title.
    const int32_t top = page->title_centre->y;

    // A sub text, even an empty one: main and sub labels, upper-cased.
    ASSERT_TRUE(page->set_title("Standings", "", nullptr));
    EXPECT_STREQ(page->title_main->get_text(), "STANDINGS");
    EXPECT_STREQ(page->title_sub->get_text(), "");
    EXPECT_STREQ(page->title_centre->get_text(), "");
    // With an empty sub text the main label drops by 10 pixels; with a real one, as in the next
    // title, it moves back up to make room for the second line.
    EXPECT_EQ(page->title_main->y, top + 10);

    ASSERT_TRUE(page->set_title("Standings", "Northern League", nullptr));
    EXPECT_STREQ(page->title_sub->get_text(), "NORTHERN LEAGUE");
    EXPECT_EQ(page->title_main->y, top);

    // No sub text: the centre label alone.
    ASSERT_TRUE(page->set_title("Team Home", nullptr, nullptr));
    EXPECT_STREQ(page->title_centre->get_text(), "TEAM HOME");
    EXPECT_STREQ(page->title_main->get_text(), "");
    EXPECT_STREQ(page->title_sub->get_text(), "");

    // The sub title's icon sits in the sub label, and goes with a title
    // without one.
    IMAGE icon(12, 12);
    icon.clear(0xFFE0C040u, true);
    // The long form takes the main and sub text, the text and background colours, the sub title's
    // icon, and then the left, right and player pictures. TITLE_COLOUR_UNSET leaves a colour to
    // the skin.
    ASSERT_TRUE(page->set_title("Standings", "East", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, &icon, nullptr, nullptr,
                                nullptr));
    EXPECT_EQ(page->title_sub->icon.width, 12);
    ASSERT_TRUE(page->set_title("Standings", "East", nullptr));
    EXPECT_FALSE(page->title_sub->icon.has_pixels());

    EXPECT_FALSE(page->set_title(nullptr, nullptr, nullptr));
    // The count is asserted first because the next line reads element 0, which does not exist if
    // no message came.
    ASSERT_EQ(error_boxes.size(), 1U);
    EXPECT_NE(error_boxes[0].find("UPPER_AREA_PAGE::set_title - invalid main string"), std::string::npos);
}

TEST_F(UpperAreaPage, ColoursDefaultToTheSkinAndTintBothBackgroundsOpaque)
{
    make_game();
    show_bar();
    // The expected colour is read from the skin instead of written as a number, so the test
    // follows the skin's value.
    const uint32_t default_text = *get_skin_colour(COLOUR_DEFAULT_TITLE_TEXT_COLOUR);
    ASSERT_TRUE(page->set_title("Roster", "Wexford", nullptr));
    EXPECT_EQ(page->title_main->text_colour, default_text);

    // A half-transparent red tints like an opaque one; the copies' alpha stays.
    const uint32_t red = 0x40C03020u;
    ASSERT_TRUE(page->set_title("Roster", "Wexford", 0xFFFFF0C0u, red, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(page->title_main->text_colour, 0xFFFFF0C0u);
    EXPECT_EQ(page->title_sub->text_colour, 0xFFFFF0C0u);
    // Each background has a shown picture and an untinted copy. The expected pixels come from
    // tinting the copy once, although a title with the default colours was set just before, so
    // tints must start from the copy and not pile up from title to title.
    for (auto [widget, copy] : {std::pair{page->right_background, &page->right_background_copy},
                                std::pair{page->left_background, &page->left_background_copy}}) {
        ASSERT_TRUE(copy->has_pixels());
        IMAGE expected;
        // The tint is worked out on a separate image, since adjust_colors changes the image it is
        // called on and the page's own copy has to stay untinted.
        expected.copy_image(copy);
        expected.adjust_colors(0xFFC03020u, 0xFFC03020u, 0xFFC03020u, true);
        for (int32_t y : {0, 60, 150}) {
            EXPECT_EQ(*widget->picture.pixel_at(10, y), *expected.pixel_at(10, y)) << y;
            EXPECT_EQ(*widget->picture.pixel_at(10, y) >> 24, *copy->pixel_at(10, y) >> 24) << y;
        }
    }
}

TEST_F(UpperAreaPage, AClubTextColourLostOnItsGroundGivesWayToLightOrDarkText)
{
    make_game();
    show_bar();
    struct CASE {
        uint32_t text, background, shown;
        const char* why;
    };
    // The text is judged against the tinted picture, not the bare club colour: the bright cyan row
    // keeps its white text because the picture comes out dark. Text that fails becomes white on a
    // dark ground and 1B1B1B on a light one. The rows marked as kept matter just as much, as they
    // catch a rule that replaces too eagerly.
    const CASE cases[] = {
        {0xFF0C2C56u, 0xFF7A1F1Fu, 0xFFFFFFFFu, "a navy text on a dark red club: white"},
        {0xFF2E4A6Bu, TITLE_COLOUR_UNSET, 0xFFFFFFFFu, "the skin's own title blue as text on it: white"},
        {0xFFFFFFFFu, 0xFF4FC6DCu, 0xFFFFFFFFu,
         "white on a bright cyan club: its tinted picture reads dark, so white stays"},
        {0xFF0C2C56u, 0xFFFFFFFFu, 0xFF0C2C56u, "navy on a white club's light picture stands out: kept"},
        {0xFFFFE080u, 0xFFFFFFFFu, 0xFF1B1B1Bu, "pale gold on a white club's light picture: dark"},
        {0xFFFFE080u, 0xFF0C2C56u, 0xFFFFE080u, "gold on navy stands out: kept"},
    };
    for (const CASE& c : cases) {
        ASSERT_TRUE(page->set_title("Roster", "Boston", c.text, c.background, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(page->title_main->text_colour, c.shown) << c.why;
        EXPECT_EQ(page->title_sub->text_colour, c.shown) << c.why;
        // The same colours again without a sub text, because a one-line title goes to the centre
        // label, which has to be given the corrected colour as well.
        ASSERT_TRUE(page->set_title("Roster", nullptr, c.text, c.background, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(page->title_centre->text_colour, c.shown) << c.why << " (one line)";
    }
}

TEST_F(UpperAreaPage, PicturesShowAtTheirSizes)
{
    make_game();
    show_bar();
    IMAGE logo(64, 64);
    logo.clear(0xFF2080C0u, true);
    // Same size as the logo but another colour, so that the second call has two different pictures
    // and the right one is shown.
    IMAGE other(64, 64);
    other.clear(0xFFC08020u, true);

    // One picture as left and right shows only on the left, 150 x 150.
    ASSERT_TRUE(page->set_title("Team Home", nullptr, TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, &logo, &logo,
                                nullptr));
    EXPECT_TRUE(page->title_left_image->shown);
    EXPECT_FALSE(page->title_right_image->shown);
    EXPECT_EQ(page->title_left_image->width, 150);
    EXPECT_EQ(page->title_left_image->height, 150);

    ASSERT_TRUE(page->set_title("Team Home", nullptr, TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, &logo, &other,
                                nullptr));
    EXPECT_TRUE(page->title_right_image->shown);

    // Beside a large picture the left one is 75 x 75; a player picture of
    // another width than 170 is 90 x 135 at x 32, 136 above the bottom.
    IMAGE face(90, 135);
    face.clear(0xFF808080u, true);
    ASSERT_TRUE(page->set_title("Player", "Profile", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, &logo, nullptr,
                                &face));
    EXPECT_EQ(page->title_left_image->width, 75);
    EXPECT_TRUE(page->logo_overlay->shown);
    EXPECT_TRUE(page->title_player_image->shown);
    EXPECT_EQ(page->title_player_image->width, 90);
    EXPECT_EQ(page->title_player_image->height, 135);
    EXPECT_EQ(page->title_player_image->x, 32);
    // The picture starts at 154 - 136 = 18 and is 135 high, so it ends at 153, leaving one free
    // row under it.
    EXPECT_EQ(page->title_player_image->y, BAR_HEIGHT - 136);

    // 170 x 255: the 170 x 154 part from row 30, its bottom on the area's.
    IMAGE tall(170, 255);
    tall.clear(0xFF0000FFu, true);
    // Only row 30 is green, which makes the cut visible: the shown picture's row 0 must be green
    // and its row 1 blue again. A cut one row too high or too low would fail one of the two
    // checks.
    tall.fill_rectangle(0, 30, 169, 30, 0xFF00FF00u, false);
    ASSERT_TRUE(page->set_title("Player", "Profile", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr, nullptr,
                                nullptr, &tall));
    EXPECT_EQ(page->title_player_image->width, 170);
    EXPECT_EQ(page->title_player_image->height, 154);
    EXPECT_EQ(page->title_player_image->x, 0);
    // The part used is rows 30 to 183 of the 255, exactly the area's 154 rows, so the picture
    // fills the bar from top to bottom.
    EXPECT_EQ(page->title_player_image->y + page->title_player_image->height, BAR_HEIGHT);
    EXPECT_EQ(*page->title_player_image->picture.pixel_at(5, 0), 0xFF00FF00u);
    EXPECT_EQ(*page->title_player_image->picture.pixel_at(5, 1), 0xFF0000FFu);
    // Without a left picture the skin's round logo fills 150 x 150.
    EXPECT_EQ(page->title_left_image->width, 150);
    EXPECT_TRUE(page->title_left_image->picture.has_pixels());

    // A title without pictures must hide what the one before it showed; otherwise a player's face
    // would stay up over the standings.
    ASSERT_TRUE(page->set_title("Standings", nullptr, nullptr));
    EXPECT_FALSE(page->title_player_image->shown);
    EXPECT_FALSE(page->logo_overlay->shown);
    EXPECT_FALSE(page->title_right_image->shown);
}

TEST_F(UpperAreaPage, GameAndManagerBlocks)
{
    // This name is exactly 18 characters long, the longest that is shown whole; the second half of
    // the test goes one over.
    make_game("Eighteen Chars Lg.");
    show_bar();
    EXPECT_STREQ(page->game_name_label->get_text(), "Eighteen Chars Lg.");
    ASSERT_NE(page->league_headline, nullptr);
    EXPECT_STREQ(page->league_headline->get_text(), "NORTHERN LEAGUE SEASON");
    ASSERT_NE(page->team_button, nullptr);
    EXPECT_STREQ(page->team_button->get_text(), "WEXFORD");
    // The code is the id of the manager's club. A click on the button passes it on as the
    // argument, which the click test checks.
    EXPECT_EQ(page->team_button->callback_code, 1);
    ASSERT_NE(page->record_label, nullptr);
    EXPECT_STREQ(page->record_label->get_text(), "81-81, .500, 3\xBD GB - 2nd");
    EXPECT_EQ(page->get_job_button, nullptr);

    game->league_name.set("Nineteen Chars Lg..");
    // A club id outside the club list: no club.
    manager->team_id = 99;
    // The texts and the choice of controls are settled when the bar is built, so the new name and
    // the missing club show only after a rebuild.
    rebuild();
    EXPECT_STREQ(page->game_name_label->get_text(), "Nineteen Chars Lg....");
    EXPECT_EQ(page->team_button, nullptr);
    ASSERT_NE(page->manager_headline, nullptr);
    EXPECT_STREQ(page->manager_headline->get_text(), "UNEMPLOYED");
    ASSERT_NE(page->get_job_button, nullptr);
    EXPECT_STREQ(page->get_job_button->get_text(), "Get a job...");
}

// The blocks' lines keep to their fixed rooms (118, 140 and 150 pixels):
// a longer text ends in "..." within its block, and letters that reach
// above the font's height ("d", "h", "b") stay inside their line.
TEST_F(UpperAreaPage, BlockLinesShowWholeOrShortenedText)
{
    const struct {
        const char* league;
        uint8_t state;
        const char* club;
        bool employed;
        // Tells whether the league headline is expected to run out of room. A shortened headline
        // takes up exactly 140 pixels, while one that fits is narrower, and the width check in the
        // loop relies on that.
        bool headline_shortened;
        const char* why;
    } cases[] = {
        {"Northern League", LEAGUE_STATE_REGULAR_SEASON, "Wexford", true, false, "every line fits its block"},
        {"Duvanelle Association", LEAGUE_STATE_PRESEASON, "Wexford", true, true, "a long league name and phase"},
        {"Northern League", LEAGUE_STATE_REGULAR_SEASON, "Kit & \"League\" <One> Harbourside", true, false,
         "a club name longer than the manager block"},
        {"Northern League", LEAGUE_STATE_REGULAR_SEASON, "Wexford", false, false, "the unemployed manager's job link"},
    };
    for (const auto& c : cases) {
        // At 17 characters the name escapes the 18 character limit, so it is drawn whole, and it
        // contains the tall letters that the screen check is to find uncut.
        make_game("Fixture Held Back");
        // League, phase, club and employment are all changed before show_bar, so the first build
        // already meets the long texts.
        game->get_league(1)->name.set(c.league);
        game->get_league(1)->league_state = c.state;
        game->get_team(1)->name.set(c.club);
        if (!c.employed)
            manager->team_id = 99;
        show_bar();
        ASSERT_NE(page->league_headline, nullptr) << c.why;
        EXPECT_EQ(page->league_headline->width < 140, !c.headline_shortened) << c.why;
        EXPECT_LE(page->league_headline->width, 140) << c.why;
        EXPECT_LE(page->date_label->width, 140) << c.why;
        const WM_SCREEN_OBJECT* manager_line = c.employed ? static_cast<WM_SCREEN_OBJECT*>(page->team_button)
                                                          : static_cast<WM_SCREEN_OBJECT*>(page->get_job_button);
        ASSERT_NE(manager_line, nullptr) << c.why;
        EXPECT_LE(manager_line->width, 150) << c.why;
        // Nothing of the blocks (left of the day cells) is cut.
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            EXPECT_FALSE(record.page.rfind("area 0", 0) == 0 && record.rect.left < MENU_BAR_X + 428)
                << c.why << ": " << record.line();
        // The order matters: the page goes first, while the game it shows still exists, then the
        // global lets go of the game, and only then is it deleted. The member is set to null so
        // that the next round starts afresh and TearDown has nothing left to delete.
        wm_clear_page_slot(true, &wm_areas[WM_AREA_TOP_BAR]->current_slot());
        current_database = nullptr;
        delete game;
        game = nullptr;
    }
}

TEST_F(UpperAreaPage, AGameBeingSetUpGetsTheBarWithoutItsBlocks)
{
    make_game();
    current_database = nullptr;
    // A creation database is enough to get the bar and its menus built, but the blocks, the search
    // button and the league menu need a current one. The global is cleared straight after the
    // build so that it does not reach later tests.
    creation_database = game;
    show_bar();
    creation_database = nullptr;
    ASSERT_NE(page->game_name_label, nullptr);
    EXPECT_STREQ(page->game_name_label->get_text(), "None.");
    EXPECT_EQ(page->league_headline, nullptr);
    EXPECT_EQ(page->team_button, nullptr);
    EXPECT_EQ(page->manager_headline, nullptr);
    EXPECT_STREQ(page->manager_menu->get_text(), "Manager");
    EXPECT_STREQ(page->league_menu->get_text(), "LEAGUE");
    EXPECT_FALSE(page->league_menu->enabled);
    EXPECT_STREQ(page->team_menu->get_text(), "TEAM");
    EXPECT_FALSE(page->search_button->enabled);
    current_database = game;
}

TEST_F(UpperAreaPage, SearchFieldTakesTheLastDayCellsPlaceWhenShown)
{
    make_game();
    show_bar();
    ASSERT_NE(page->search_field, nullptr);
    EXPECT_FALSE(page->search_field->shown);
    EXPECT_FALSE(page->search_headline->shown);
    // Wc = 870 from x 428: (870 - 428 - 72) / 130 = 2 cells of 185 pixels.
    EXPECT_EQ(page->last_day_cell_x, 613);
    EXPECT_EQ(page->search_separator->x - MENU_BAR_X, 613);
    EXPECT_EQ(page->search_field->x - MENU_BAR_X, 637);
    EXPECT_EQ(page->search_field->x + page->search_field->width - MENU_BAR_X, 870 - 114);
    EXPECT_STREQ(page->search_headline->get_text(), "GLOBAL SEARCH:");

    // The page keeps this flag across a rebuild, so an open search field comes back open when the
    // bar is built again.
    page->search_shown = true;
    rebuild();
    EXPECT_TRUE(page->search_field->shown);
    EXPECT_TRUE(page->search_headline->shown);
    EXPECT_TRUE(page->search_icon->shown);

    // The search button opens and closes the field: closed, the last day
    // cell and both day buttons are back.
    for (int round = 0; round < 2; ++round) {
        // Each call toggles the field. It starts open because of the flag set above, so the first
        // call of a round closes it and the second opens it; the second round shows that closing
        // still works after a reopening.
        EXPECT_EQ(page->handle(page->search_button, 135, 0), 0);
        EXPECT_FALSE(page->search_field->shown) << round;
        EXPECT_TRUE(page->day_cells.back()->shown) << round;
        EXPECT_TRUE(page->next_day_button->shown) << round;
        EXPECT_TRUE(page->previous_day_button->shown) << round;
        EXPECT_EQ(page->handle(page->search_button, 135, 0), 0);
        EXPECT_TRUE(page->search_field->shown) << round;
        EXPECT_FALSE(page->next_day_button->shown) << round;
        EXPECT_FALSE(page->previous_day_button->shown) << round;
    }
}

// An area taller than any picture the platform makes: the bar is built,
// its backgrounds left without their pictures, and a line says so.
TEST_F(UpperAreaPage, AnAreaTooTallForItsPicturesStillGetsItsBar)
{
    make_game();
    // Resized before show_bar, so the very first build has to cope with the pictures that cannot
    // be made.
    wm_areas[WM_AREA_TOP_BAR]->resize(BAR_WIDTH, 20000, false);
    show_bar();
    ASSERT_NE(page->menu_bar, nullptr);
    ASSERT_NE(page->left_background, nullptr);
    EXPECT_FALSE(page->left_background->picture.has_pixels());
    EXPECT_FALSE(page->right_background->picture.has_pixels());
    EXPECT_NE(page->play_menu, nullptr);
    // The missing pictures must not bring up a message box, which would stop the user for
    // something that is only decoration.
    EXPECT_TRUE(error_boxes.empty());
}

TEST_F(UpperAreaPage, MenusArePlacedFromTheirReportedWidths)
{
    make_game();
    show_bar();
    ASSERT_NE(page->play_menu, nullptr);
    // Wm = 870: t = 175 + 101, M = 151, N = 109, G = 102, T = 210.
    const struct {
        // Both edges are inclusive columns within the menu bar. The league menu starts at 276 +
        // 151 + 8 = 435 and ends at 435 + 109 - 8 = 536; the team menu runs from 545 to 545 + 210
        // = 755; the play menu starts at 870 - 108 = 762 and ends at 762 + 102 = 864.
        COMPLEX_MENU* menu;
        int32_t left, right, kind;
        const char* text;
    } menus[] = {{page->game_menu, 167, 267, COMPLEX_MENU_GAME, "GAME"},
                 {page->manager_menu, 276, 426, COMPLEX_MENU_MANAGER, "D.WHITLEY"},
                 {page->league_menu, 435, 536, COMPLEX_MENU_LEAGUE, "NL"},
                 {page->team_menu, 545, 755, COMPLEX_MENU_TEAM, "WEXFORD HARRIERS"},
                 {page->play_menu, 762, 864, COMPLEX_MENU_PLAY, "PLAY"}};
    for (const auto& m : menus) {
        EXPECT_EQ(bar_x(m.menu), m.left) << m.text;
        EXPECT_EQ(bar_x(m.menu) + m.menu->width - 1, m.right) << m.text;
        EXPECT_EQ(m.menu->y, 40) << m.text;
        EXPECT_EQ(m.menu->height, 33) << m.text;
        EXPECT_EQ(m.menu->kind, m.kind) << m.text;
        EXPECT_STREQ(m.menu->get_text(), m.text);
    }
    EXPECT_EQ(page->team_menu_span, 210);
    EXPECT_EQ(page->team_menu->subject, 1);

    // Two pixels wider: N = 329 / 3 rounds up to 110.
    wm_areas[WM_AREA_TOP_BAR]->resize(BAR_WIDTH + 2, BAR_HEIGHT, false);
    rebuild();
    // The left edge stays at 435 because it depends only on the game and manager menus; the extra
    // width goes to the league and team menus, and the play menu keeps its distance from the right
    // end.
    EXPECT_EQ(bar_x(page->league_menu) + page->league_menu->width - 1, 435 + 110 - 8);
    EXPECT_EQ(bar_x(page->play_menu), 872 - 108);

    // A narrow bar leaves the team menu too short for the nickname.
    wm_areas[WM_AREA_TOP_BAR]->resize(800, BAR_HEIGHT, false);
    rebuild();
    EXPECT_STREQ(page->team_menu->get_text(), "WEXFORD");
}

TEST_F(UpperAreaPage, ActingAsListsParentlessClubsByNameThenId)
{
    make_game();
    // Acting as a club needs both the online mode and a manager with commissioner rights; the end
    // of the test takes the rights away again and the menu goes.
    game->world->settings.online_league_mode = 1;
    manager->set_commissioner_mode(true);
    ASSERT_TRUE(manager->has_commissioner_rights());
    manager->team_id = 1;
    show_bar();
    EXPECT_EQ(page->team_button, nullptr);
    ASSERT_NE(page->manager_headline, nullptr);
    EXPECT_STREQ(page->manager_headline->get_text(), "ACTING AS...");
    ASSERT_NE(page->acting_as_menu, nullptr);
    EXPECT_STREQ(page->acting_as_menu->get_text(), "Wexford Harriers");
    // The Owls (id 2) come before the Kestrels (id 3), although sorting by the shown text would
    // swap them: only the club name is compared, and equal names fall back to the id. Ashby Farm
    // is missing because it has a parent club.
    EXPECT_EQ(item_texts(page->acting_as_menu),
              (std::vector<std::string>{"None", "Ashby Owls", "Ashby Kestrels", "Wexford Harriers"}));
    const int32_t values[] = {0, 2, 3, 1};
    const std::vector<WM_BUTTON*> buttons = items(page->acting_as_menu);
    ASSERT_EQ(buttons.size(), 4U);
    for (size_t i = 0; i < 4; ++i) {
        WM_BUTTON* item = buttons[i];
        // An item's user_data holds a number in a pointer's place, hence the cast. All rows share
        // the one command, and callback_code tells which club was picked, with 0 for "None".
        EXPECT_EQ(reinterpret_cast<intptr_t>(item->user_data), -1024) << i;
        EXPECT_EQ(item->callback_code, values[i]) << i;
    }
    EXPECT_TRUE(page->play_menu->enabled);

    // A general manager of an online league may not play.
    manager->set_commissioner_mode(false);
    rebuild();
    EXPECT_EQ(page->acting_as_menu, nullptr);
    EXPECT_FALSE(page->play_menu->enabled);
    // Unlocking must not simply enable everything: the rule that keeps this manager from playing
    // has to be applied again.
    page->enable_buttons(true);
    EXPECT_FALSE(page->play_menu->enabled);
}

TEST_F(UpperAreaPage, HelpMenuItemsInTheirGroups)
{
    make_game();
    show_bar();
    ASSERT_NE(page->help_menu, nullptr);
    EXPECT_EQ(item_texts(page->help_menu),
              (std::vector<std::string>{"HELP (F1)", "-", "Help Index", "Video Tutorials", "Manual",
                                        "Knowledge Base", "Technical Support", "-", "DUVA Community", "DUVA Mods",
                                        "-", "About"}));
    const int32_t codes[] = {89, 90, 93, 94, 91, 92, 95, 98, 96};
    const std::vector<WM_BUTTON*> buttons = items(page->help_menu);
    ASSERT_EQ(buttons.size(), 9U);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(reinterpret_cast<intptr_t>(buttons[i]->user_data), codes[i]) << i;
        // In this menu each item has its own command in user_data and needs no argument, unlike
        // the acting-as items, which share a command.
        EXPECT_EQ(buttons[i]->callback_code, 0) << i;
    }
    // No unread news: no badge.
    ASSERT_NE(page->news_count, nullptr);
    EXPECT_FALSE(page->news_count->shown);
}

TEST_F(UpperAreaPage, ClicksReachTheGlobalHandlerAndTheMenus)
{
    make_game();
    show_bar();
    // The record of the last callback is global and keeps its count, so it is emptied before
    // clicks are counted.
    app_last_global_callback = {};
    const struct {
        WM_SCREEN_OBJECT* control;
        int32_t code;
        intptr_t argument;
    } clicks[] = {{page->back_button, -1001, 0}, {page->forward_button, -1002, 0}, {page->team_button, -1004, 1}};
    for (const auto& c : clicks) {
        click_centre(c.control);
        EXPECT_EQ(app_last_global_callback.code, c.code);
        EXPECT_EQ(app_last_global_callback.argument, c.argument) << c.code;
        EXPECT_EQ(app_last_global_callback.sender, c.control) << c.code;
    }
    // The total shows that each click was reported exactly once; looking at the last callback
    // alone would miss a double report.
    EXPECT_EQ(app_last_global_callback.count, 3);

    // A locked bar answers nothing.
    page->enable_buttons(false);
    click_centre(page->back_button);
    EXPECT_EQ(app_last_global_callback.count, 3);

    // The title labels over the menu bar do not take its clicks.
    click_centre(page->help_menu);
    EXPECT_TRUE(page->help_menu->popup_open);
}

TEST_F(UpperAreaPage, NewsBadgeCountsTheManagersUnreadMessages)
{
    make_game();
    // Two unread messages of his, one read, one of another manager.
    const struct {
        int32_t manager_id;
        uint8_t read;
    } mail[] = {{manager->id, 0}, {manager->id, 1}, {manager->id, 0}, {manager->id + 1, 0}};
    for (const auto& entry : mail) {
        auto* message = new MAIL_MESSAGE();
        game->messages.add(message);
        auto* recipient = new MESSAGE_RECIPIENT();
        // The id is taken from the count after the message was added, so the messages are numbered
        // from 1.
        recipient->message_id = game->messages.count;
        recipient->human_manager_id = entry.manager_id;
        recipient->read = entry.read;
        game->message_recipients.add(recipient);
    }
    show_bar();
    ASSERT_NE(page->news_count, nullptr);
    EXPECT_TRUE(page->news_count->shown);
    EXPECT_STREQ(page->news_count->get_text(), "2");
    // Inside the Manager menu, by its right end.
    EXPECT_EQ(page->news_count->x + page->news_count->width, page->manager_menu->x + page->manager_menu->width - 4);

    // Marking the entries as read does not change the badge by itself; refresh_news_count counts
    // again and hides it at zero, without a rebuild.
    for (int32_t i = 0; i < game->message_recipients.count; ++i)
        static_cast<MESSAGE_RECIPIENT*>(game->message_recipients.get(i))->read = 1;
    page->refresh_news_count();
    EXPECT_FALSE(page->news_count->shown);
}

TEST_F(UpperAreaPage, LockingDisablesEveryListedControlAndRedrawsOnlyChanges)
{
    make_game();
    show_bar();
    // The controls that locking has to reach. A control newly added to the page's lock belongs
    // here too, as the loops below check only what is listed.
    WM_BUTTON* controls[] = {page->manager_home_button, page->search_button, page->manager_menu, page->league_menu,
                             page->team_menu,           page->game_menu,     page->play_menu,    page->recent_menu,
                             page->bookmarks_menu,      page->back_button,   page->forward_button};
    for (WM_BUTTON* control : controls) {
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->enabled);
    }
    page->enable_buttons(false);
    for (WM_BUTTON* control : controls)
        EXPECT_FALSE(control->enabled) << control->get_text();
    EXPECT_FALSE(page->search_field->editable);

    // The frame draws what the first lock changed, and clearing the list gives a zero to measure
    // from. A second lock finds everything disabled already and must add no dirty rectangle.
    WM_TEST_BENCH::frame();
    wm_clear_dirty_rects();
    page->enable_buttons(false);
    EXPECT_EQ(wm_state.dirty_count, 0);

    page->enable_buttons(true);
    for (WM_BUTTON* control : controls)
        EXPECT_TRUE(control->enabled) << control->get_text();
    EXPECT_TRUE(page->search_field->editable);
    // The count is still measured from the cleared list, so this shows that a real change does ask
    // for a redraw.
    EXPECT_GT(wm_state.dirty_count, 0);
}

// A run of days plays the club's games while the bar stays built: when the
// bar is unlocked its record is the club's current one, beside the new date.
TEST_F(UpperAreaPage, UnlockingAfterARunShowsTheClubsCurrentRecordAndDate)
{
    make_game();
    show_bar();
    ASSERT_NE(page->record_label, nullptr);
    ASSERT_NE(page->date_label, nullptr);
    // The text is copied into a string because the label's own text is about to change; the
    // comparison at the end is then by content.
    const std::string first_date = page->date_label->get_text();
    page->enable_buttons(false);
    TEAM_STANDING& line = game->get_team(1)->standing;
    // Seven more games, six won and one lost: 162 becomes 169 and 81-81 becomes 87-82. 87 / 169 is
    // 0.5148, which rounds to .515, and no games behind reads as a dash.
    line.g = 169;
    line.w = 87;
    line.l = 82;
    line.pct = 87.0 / 169.0;
    line.gb = 0.0;
    line.pos = 1;
    game->world->current_date.add_days(7);
    // No rebuild is asked for, so unlocking itself has to bring the record and the date up to
    // date.
    page->enable_buttons(true);
    EXPECT_STREQ(page->record_label->get_text(), "87-82, .515, - GB - 1st");
    EXPECT_NE(page->date_label->get_text(), first_date);
}

TEST_F(UpperAreaPage, UnlockingWithoutAGameEnablesOnlyTheGameMenu)
{
    make_game();
    show_bar();
    page->enable_buttons(false);
    // The game goes away while the bar is locked. Unlocking must then look at the current state,
    // not restore the one from before the lock; the game menu stays usable because it is the way
    // to another game.
    current_database = nullptr;
    page->enable_buttons(true);
    EXPECT_TRUE(page->game_menu->enabled);
    EXPECT_FALSE(page->manager_menu->enabled);
    EXPECT_FALSE(page->play_menu->enabled);
    EXPECT_FALSE(page->back_button->enabled);
    current_database = game;
}

TEST_F(UpperAreaPage, TitleAndPicturesSurviveARebuild)
{
    make_game();
    show_bar();
    IMAGE logo(64, 64);
    logo.clear(0xFF2080C0u, true);
    ASSERT_TRUE(page->set_title("Depth Chart", "Wexford", 0xFFFFE080u, TITLE_COLOUR_UNSET, nullptr, &logo, nullptr,
                                nullptr));
    WM_SCRIPT* before = page->title_main;
    rebuild();
    ASSERT_NE(page->title_main, nullptr);
    // A new label shows that the rebuild really took place, so the title below can only come from
    // what the page itself kept.
    EXPECT_NE(page->title_main, before);
    EXPECT_STREQ(page->title_main->get_text(), "DEPTH CHART");
    EXPECT_STREQ(page->title_sub->get_text(), "WEXFORD");
    EXPECT_EQ(page->title_main->text_colour, 0xFFFFE080u);
    // The 64 x 64 logo is one flat colour, so scaling it to 150 x 150 cannot change its middle
    // pixel. The mask drops the alpha and compares only red, green and blue.
    EXPECT_EQ(*page->title_left_image->picture.pixel_at(75, 75) & 0xFFFFFFu, 0x2080C0u);
}

TEST_F(UpperAreaPage, SnapshotOfTheBarOverAGame)
{
    make_game();
    show_bar();
    // The buttons without captions show pictures, and the arrows drawn by
    // the style are gone: they cannot mistake one for another.
    const WM_BUTTON* pictured[] = {page->search_button, page->recent_menu, page->bookmarks_menu,
                                   page->manager_home_button};
    for (const WM_BUTTON* button : pictured) {
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->icon.has_pixels()) << button->get_text();
        // The icon has to leave at least one pixel free on each side, so that it does not cover
        // the button's edge.
        EXPECT_LE(button->icon.width, button->width - 2);
        EXPECT_LE(button->icon.height, button->height - 2);
        EXPECT_EQ(button->button_flags & (WM_BUTTON_UP_ARROW | WM_BUTTON_DOWN_ARROW), 0u);
    }
    ASSERT_TRUE(page->set_title("Standings", "Northern League", nullptr));
    WM_TEST_BENCH::frame();
    // The corners are inclusive, hence the 1 taken off width and height.
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("top_bar_fixture_game", 0, 0, BAR_WIDTH - 1, BAR_HEIGHT - 1));
}

}  // namespace

namespace {

// The search button's tip showing over the bar leaves the focus in the
// search field: a typed character goes into the field and is drawn in the
// same frame, the tip still up.
TEST_F(UpperAreaPage, TypingGoesOnUnderTheSearchButtonsTip)
{
    make_game();
    show_bar();
    // The field is hidden after the first build, so this one call opens it; the frame that follows
    // lets it take the focus.
    EXPECT_EQ(page->handle(page->search_button, 135, 0), 0);
    WM_TEST_BENCH::frame();
    WM_TEXT_EDIT* field = page->search_field;
    ASSERT_EQ(wm_state.focus, field);
    WM_BUTTON* button = page->search_button;
    WM_TEST_BENCH::move_mouse(button->x + button->width / 2, button->y + button->height / 2);
    // The tip needs time to appear, so the bench clock is moved on by half a second per frame, at
    // most 4 seconds in all. The pointer is tested first because the button may not have a tip
    // yet.
    for (int i = 0; i < 8 && !(button->tool_tip && button->tool_tip->shown); ++i) {
        wm_test::BENCH_CLOCK::now_ms += 500;
        WM_TEST_BENCH::frame();
    }
    ASSERT_TRUE(button->tool_tip && button->tool_tip->shown);
    // One more frame with the tip already up, as the focus could also be lost in the frame after
    // it appears.
    WM_TEST_BENCH::frame();
    EXPECT_EQ(wm_state.focus, field) << "the tip took the focus";

    // Reads the field's rectangle from the drawn screen, so the comparison shows what the user
    // sees and not just what the field holds.
    auto field_pixels = [field] {
        std::vector<uint32_t> pixels;
        for (int32_t y = field->y; y < field->y + field->height; ++y)
            for (int32_t x = field->x; x < field->x + field->width; ++x)
                pixels.push_back(WM_TEST_BENCH::pixel(x, y));
        return pixels;
    };
    // Taken with the tip already showing, so the tip's own appearance cannot pass for the typed
    // character.
    const std::vector<uint32_t> before = field_pixels();
    // The event starts zeroed and the copy leaves the last byte alone, so the text always ends in
    // a zero.
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strncpy(typed.text.text, "m", sizeof typed.text.text - 1);
    WM_TEST_BENCH::send(typed);
    // Exactly one frame between typing and looking: text that is drawn only a frame later has to
    // fail here.
    WM_TEST_BENCH::frame();
    EXPECT_STREQ(field->get_text(), "m");
    EXPECT_NE(field_pixels(), before) << "the character is not drawn yet";
    EXPECT_TRUE(button->tool_tip->shown);
    // Nor does the tip hold back what waits while a popup is up (the Tab
    // key, F1 help, the live schedule's refresh).
    EXPECT_EQ(wm_count_shown_popups(), 0);
}

}  // namespace
