// The team screen's leader views and team record: the rules of their boxes
// as tables, and the views over a small league that has really been played,
// its group and position menus chosen with the mouse.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_leader_boxes.h"
#include "pages/team/team_page.h"
#include "pages/team/team_record_view.h"
#include "pages/testing/page_test_league.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// The heights at modifier 0 fit a line of 12 pixels: 188 leaves 98 below the leader block, which
// is 8 rows and the leader. The pairs 78 and 79, and 101 and 102, sit on either side of the
// heights where one more row appears.
TEST(TeamLeaderBoxes, RowsFollowTheBoxHeightAndTheSmallLineHeight)
{
    struct CASE {
        int32_t font_size_modifier;
        int32_t box_height;
        int32_t rows;
    };
    const CASE cases[] = {
        {0, 200, 10}, {1, 200, 8}, {2, 200, 7},
        // A pitching view 600 pixels high: (600 - 36) / 3 = 188.
        {0, 188, 9}, {1, 188, 7}, {2, 188, 6},
        // Too low for the leader; low enough for the leader alone.
        {0, 78, 0}, {0, 79, 1}, {0, 101, 1}, {0, 102, 2},
    };
    // set_grid_row_heights changes global line heights that other tests draw with, so both are
    // saved here and put back after the loop.
    const int16_t saved_small = gs_grid_small_row_height;
    const int16_t saved_standard = gs_grid_row_height;
    for (const CASE& c : cases) {
        set_grid_row_heights(c.font_size_modifier);
        EXPECT_EQ(club_leader_rows(c.box_height, gs_grid_small_row_height), c.rows)
            << "modifier " << c.font_size_modifier << ", height " << c.box_height;
    }
    gs_grid_small_row_height = saved_small;
    gs_grid_row_height = saved_standard;
    // A line height of 0 must give no rows instead of a division by zero.
    EXPECT_EQ(club_leader_rows(200, 0), 0);
}

// Covers ties at the top, in the middle and at the end, in both directions. In 0.0, 0.0, 1.25 with
// the lowest first, the third value takes rank 3, because two players stand before it.
TEST(TeamLeaderBoxes, EqualValuesShareTheRankOfTheFirstOfThem)
{
    struct CASE {
        std::vector<double> values;
        bool lowest_first;
        std::vector<int32_t> ranks;
    };
    const CASE cases[] = {
        {{5, 4, 4, 3}, false, {1, 2, 2, 4}},
        {{7, 7, 6}, false, {1, 1, 3}},
        {{0.0, 0.0, 1.25, 1.25, 2.0}, true, {1, 1, 3, 3, 5}},
        // Innings rank by whole innings: 85.2 and 85.1 are both 85.
        {{85, 85, 84}, false, {1, 1, 3}},
        {{3.2}, true, {1}},
    };
    for (const CASE& c : cases) {
        // The ranks start at -1, which is never a valid rank, so an entry the function failed to
        // write would show up in the comparison.
        std::vector<int32_t> ranks(c.values.size(), -1);
        club_leader_ranks(c.values.data(), int32_t(c.values.size()), c.lowest_first, ranks.data());
        EXPECT_EQ(ranks, c.ranks);
    }
}

// The zone rows around 0 check that the sign follows the rounded text: -0.04 and 0.04 both read
// 0.0. The three-place rows show that the leading zero is dropped below 1 but a leading 1 is kept.
TEST(TeamLeaderBoxes, ValueTextsOfEachForm)
{
    struct CASE {
        CLUB_LEADER_FORMAT format;
        double value;
        const char* text;
    };
    const CASE cases[] = {
        {CLUB_LEADER_ZONE, 4.26, "+4.3"},
        {CLUB_LEADER_ZONE, -1.0, "-1.0"},
        {CLUB_LEADER_ZONE, 0.0, "0.0"},
        {CLUB_LEADER_ZONE, -0.04, "0.0"},
        {CLUB_LEADER_ZONE, 0.04, "0.0"},
        {CLUB_LEADER_TWO_PLACES, 4.857, "4.86"},
        {CLUB_LEADER_THREE_PLACES, 0.9854, ".985"},
        {CLUB_LEADER_THREE_PLACES, 1.05, "1.050"},
        {CLUB_LEADER_ONE_PLACE, -2.35, "-2.4"},
        {CLUB_LEADER_PERCENT, 0.41666, "41.7"},
        {CLUB_LEADER_WHOLE, 41.0, "41"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(club_leader_number_text(c.format, c.value), c.text) << c.value;
}

// A club level with the leader shows a dash, whole games drop their decimals and half games keep
// one.
TEST(TeamRecordTexts, GamesBehind)
{
    struct CASE {
        double games_behind;
        const char* text;
    };
    const CASE cases[] = {{0.0, "-"}, {3.0, "3"}, {2.5, "2.5"}, {12.0, "12"}, {0.5, "0.5"}};
    for (const CASE& c : cases)
        EXPECT_EQ(team_record_games_behind_text(c.games_behind), c.text);
}

// Fixture for pages over the played league. Its helpers find widgets by type and text and drive
// them with mouse events, so the tests do not depend on where a view places things.
class TeamLeaderViews : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        // Choosing in the menus writes to this global, so it is saved before a page is opened and
        // restored in TearDown; otherwise one test's choice would decide what the next one opens
        // on.
        saved_selections = team_screen_selections;
        register_team_pages();
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The user's club of the played league, the first page shown.
    TEAM* open_league()
    {
        // The caller must have set up the played league already, as this only reads the current
        // database. Without one it returns null, which the test asserts on.
        DATABASE* played = current_database;
        if (!played)
            return nullptr;
        const HUMAN_MANAGER* user = played->active_human_manager;
        // Team 1 stands in when there is no active manager or he has no team.
        TEAM* club = played->get_team(user && user->team_id > 0 ? user->team_id : 1);
        if (!club)
            return nullptr;
        // The current league has to match the club before its page is made, because the page is
        // shown for that club.
        current_league_id = club->league_id;
        clear_frame_requests();
        // The page is not kept here. It is brought up by the two rounds of area switch and frame
        // that follow, before the caller shows a page of its own.
        new TEAM_PAGE(club->team_id, TEAM_TAB_HOME, 0);
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
        return club;
    }
    static void click(const WM_SCREEN_OBJECT* object)
    {
        // Aims at the middle of the widget: one at x 100 with width 40 is hit at 120. Move, press
        // and release each get their own frame, so they are handled as separate steps, and one
        // more frame lets the result take effect.
        WM_TEST_BENCH::move_mouse(object->x + object->width / 2, object->y + object->height / 2);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::frame();
    }
    // Returns the first menu directly under the frame's content, or null without a frame or a
    // menu. The tests look it up again after each choice and do not hold on to a pointer from
    // before.
    static WM_MENU* view_menu(const TEAM_PAGE* page)
    {
        for (int32_t i = 0; page->frame && i < page->frame->content->children.count(); ++i)
            if (auto* menu = dynamic_cast<WM_MENU*>(page->frame->content->children.at(i)))
                return menu;
        return nullptr;
    }
    // The menu opened and its item of that text clicked, as a user does.
    static bool choose(const TEAM_PAGE* page, const std::string& text)
    {
        WM_MENU* menu = view_menu(page);
        if (!menu || !menu->popup)
            return false;
        // The popup's items can only be hit once it is open, so the menu itself is clicked first.
        click(menu);
        // The item is found by its exact text. If none matches, the result is false and the popup
        // is left open.
        for (int32_t i = 0; i < menu->popup->item_count; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i))
                if (text == item->get_text()) {
                    click(item);
                    WM_TEST_BENCH::frame();
                    return true;
                }
        return false;
    }
    // Collects texts depth first, a widget's own before those of its children, into one list that
    // the caller provides. Labels without text add nothing, and empty grid cells are skipped.
    static void texts(const WM_SCREEN_OBJECT* object, std::vector<std::string>* out)
    {
        if (const auto* label = dynamic_cast<const WM_SCRIPT*>(object); label && label->get_text())
            out->push_back(label->get_text());
        else if (const auto* button = dynamic_cast<const WM_BUTTON*>(object))
            out->push_back(button->get_text());
        for (int32_t i = 0; i < object->children.count(); ++i)
            texts(object->children.at(i), out);
        // A grid's cells belong to its rows.
        if (const auto* grid = dynamic_cast<const WM_GRID*>(object))
            for (int32_t row = 0; row < grid->row_count; ++row)
                for (int32_t cell = 0; cell < grid->rows[row]->cell_count; ++cell)
                    if (const WM_SCREEN_OBJECT* item = grid->rows[row]->cells[cell])
                        texts(item, out);
    }
    static bool shows(const TEAM_PAGE* page, const std::string& text)
    {
        // The texts are gathered anew on each call, so the answer reflects the page as it is now.
        // The whole text must match, including blanks at its end.
        std::vector<std::string> all;
        texts(page->frame->content, &all);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    TEAM_SCREEN_SELECTIONS saved_selections;
};

// Walks through the four views on one played league in a fixed order. The order matters, since the
// selections are global and the fielding view is also checked for resetting the pitching one.
TEST_F(TeamLeaderViews, EveryViewLooksAsItsGoldenAndItsMenusChooseWithTheMouse)
{
    // The kit is held in a local until the test ends, as every page below shows the league it
    // provides.
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    TEAM* club = open_league();
    ASSERT_NE(club, nullptr);

    TEAM_PAGE* batting = show(new TEAM_PAGE(club->team_id, TEAM_TAB_BATTING_LEADERS, 0));
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(shows(batting, "Batting Average"));
    EXPECT_TRUE(shows(batting, "Total Bases"));
    // All four snapshots take the same area, the full width and 160 to 719 down.
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_batting_leaders_played", 0, 160, 1023, 160 + 559));

    TEAM_PAGE* pitching = show(new TEAM_PAGE(club->team_id, TEAM_TAB_PITCHING_LEADERS, 0));
    WM_TEST_BENCH::frame();
    ASSERT_NE(view_menu(pitching), nullptr);
    EXPECT_STREQ(view_menu(pitching)->get_text(), "Players: Qualified Starting Pitchers");
    EXPECT_TRUE(shows(pitching, "Games Started"));
    // The choice must reach three places: the stored selection, the menu's own text and the boxes,
    // where Games Pitched appears and Games Started goes.
    ASSERT_TRUE(choose(pitching, "Qualified Relievers"));
    EXPECT_EQ(team_screen_selections.pitching_leaders_selection, 1);
    ASSERT_NE(view_menu(pitching), nullptr);
    EXPECT_STREQ(view_menu(pitching)->get_text(), "Players: Qualified Relievers");
    EXPECT_TRUE(shows(pitching, "Games Pitched"));
    EXPECT_FALSE(shows(pitching, "Games Started"));
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_pitching_leaders_relievers_played", 0, 160, 1023, 160 + 559));

    TEAM_PAGE* fielding = show(new TEAM_PAGE(club->team_id, TEAM_TAB_FIELDING_LEADERS, 0));
    WM_TEST_BENCH::frame();
    // The pitching leaders open on their first group after this view.
    EXPECT_EQ(team_screen_selections.pitching_leaders_selection, 0);
    ASSERT_NE(view_menu(fielding), nullptr);
    EXPECT_STREQ(view_menu(fielding)->get_text(), "Position: Combined");
    // Choosing SS stores 6, the position itself and not the item's place in the menu's text list.
    ASSERT_TRUE(choose(fielding, "SS"));
    EXPECT_EQ(team_screen_selections.fielding_leaders_position, 6);
    ASSERT_NE(view_menu(fielding), nullptr);
    EXPECT_STREQ(view_menu(fielding)->get_text(), "Position: SS");
    EXPECT_TRUE(shows(fielding, "Runners Caught %"));
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_fielding_leaders_ss_played", 0, 160, 1023, 160 + 559));

    TEAM_PAGE* record = show(new TEAM_PAGE(club->team_id, TEAM_TAB_TEAM_RANKINGS, 0));
    // The pointer off the rows, which it would highlight.
    WM_TEST_BENCH::move_mouse(1023, 767);
    WM_TEST_BENCH::frame();
    EXPECT_TRUE(shows(record, "Overall record"));
    // The blank at the end belongs to the label; without it the exact comparison would not find
    // the text.
    EXPECT_TRUE(shows(record, "Earned Run Average "));
    // Exactly the months with games have a row.
    int32_t months = 0;
    for (int32_t month = 1; month <= 12; ++month) {
        WIN_LOSS_RECORD split;
        // Month 1 maps to SPLIT_JANUARY itself, month 2 to the code after it, so the monthly split
        // codes have to be consecutive.
        const bool played = club->calc_split_record(&split, 0, SPLIT_JANUARY + month - 1) > 0;
        months += played ? 1 : 0;
        // The comparison works both ways: a month with games must have its row, and a month
        // without any must not.
        EXPECT_EQ(shows(record, std::string("In ") + month_text(uint8_t(month), true)), played) << month;
    }
    // Guards against a league without games, for which the loop above would pass with no month
    // shown.
    EXPECT_GE(months, 1);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("team_record_played", 0, 160, 1023, 160 + 559));
}

// The boxes over a few pitchers of a made-up club: what each box lists,
// ranks and colours.
class TeamLeaderBoxesOfAClub : public CONTENT_PAGE_BENCH {
protected:
    // The league's year and the pitchers' season lines both use this value. They have to agree for
    // the lines to count as this season's.
    static constexpr int16_t SEASON = 2027;
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_selections = team_screen_selections;
        current_league_id = 1;
        register_team_pages();
        database->world->get_league(1)->season_year = SEASON;
        // Games played by the club feed the minimum for qualified players; the test of an empty
        // group sets this back to 0.
        montreal->standing.g = 10;
        // Makes Montreal the user's team, which is what the red and blue names are decided by.
        database->active_human_manager = add_manager("Dana", "Whitley", montreal, 0, 0);
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Defaults for an ordinary relief season, so that a test names only the figures it is about.
    // With gs at 0, a pitcher counts as a starter only where a test says so.
    struct LINE {
        int16_t ip = 20;
        int16_t ipf = 0;
        int16_t bb = 5;
        int16_t k = 10;
        uint8_t g = 5;
        uint8_t gs = 0;
    };
    // A pitcher with a season for Montreal, on the team given now.
    PLAYER* pitcher(int32_t id, const char* last, const TEAM* now, const LINE& season)
    {
        // The team given as now is the player's present one, while the season line below is always
        // Montreal's. That difference lets a player who has left still be listed for Montreal.
        PLAYER* p = add_player(id, "Al", last, now, 1);
        database->active_players.add(p);
        // The line is allocated here and handed to the player's pitching lines; the test does not
        // delete it.
        auto* line = new BASIC_PITCHING_STATS;
        line->year = SEASON;
        line->team_id = montreal->team_id;
        line->league_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = season.g;
        line->gs = season.gs;
        line->ip = season.ip;
        line->ipf = season.ipf;
        line->bb = season.bb;
        line->k = season.k;
        // Batters faced and at-bats are derived from the innings to keep the line plausible: 20
        // innings give 80 batters and 60 at-bats.
        line->bf = int16_t(season.ip * 4);
        line->ab = int16_t(season.ip * 3);
        p->pitching_lines.add(line);
        return p;
    }
    TEAM_PAGE* open_pitching(int32_t group)
    {
        // The group must be set before the page is made, so that the view opens on it without
        // going through the menu.
        team_screen_selections.pitching_leaders_selection = group;
        auto* page = new TEAM_PAGE(montreal->team_id, TEAM_TAB_PITCHING_LEADERS, 0);
        show(page);
        WM_TEST_BENCH::frame();
        return page;
    }
    // The box of that title.
    static WM_SCREEN_OBJECT* box(const TEAM_PAGE* page, const std::string& title)
    {
        for (int32_t i = 0; page->frame && i < page->frame->content->children.count(); ++i) {
            WM_SCREEN_OBJECT* panel = page->frame->content->children.at(i);
            for (int32_t j = 0; j < panel->children.count(); ++j)
                if (auto* label = dynamic_cast<const WM_SCRIPT*>(panel->children.at(j));
                    label && label->get_text() && title == label->get_text())
                    return panel;
        }
        return nullptr;
    }
    // The box's texts in the order they were added: title, big value,
    // leader's name, two summaries, then rank, name and value a row.
    static std::vector<std::string> box_texts(const WM_SCREEN_OBJECT* panel)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; panel && i < panel->children.count(); ++i) {
            const WM_SCREEN_OBJECT* child = panel->children.at(i);
            if (const auto* label = dynamic_cast<const WM_SCRIPT*>(child); label && label->get_text() &&
                                                                            *label->get_text())
                out.push_back(label->get_text());
            else if (const auto* button = dynamic_cast<const WM_BUTTON*>(child))
                out.push_back(button->get_text());
        }
        return out;
    }
    // The names come in the order they were added, so index 0 is the leader and the rows follow in
    // list order.
    static std::vector<const WM_BUTTON*> names(const WM_SCREEN_OBJECT* panel)
    {
        std::vector<const WM_BUTTON*> out;
        for (int32_t i = 0; panel && i < panel->children.count(); ++i)
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(panel->children.at(i)))
                out.push_back(button);
        return out;
    }
    // A box can hold two images, the club's logo and the leader's face, so the count tells whether
    // the logo was added.
    static int32_t images(const WM_SCREEN_OBJECT* panel)
    {
        int32_t count = 0;
        for (int32_t i = 0; panel && i < panel->children.count(); ++i)
            count += dynamic_cast<const WM_IMAGE*>(panel->children.at(i)) ? 1 : 0;
        return count;
    }
    TEAM_SCREEN_SELECTIONS saved_selections;
};

// The figures are chosen so that the two statistics order the same three pitchers differently:
// Abel, Baker, Cole by innings, but Abel, Cole, Baker by strikeouts per walk.
TEST_F(TeamLeaderBoxesOfAClub, InningsShareARankByWholeInningsAndKPerBBWithoutWalksGoesLast)
{
    PLAYER* most = pitcher(11, "Abel", montreal, {.ip = 85, .ipf = 2, .bb = 10, .k = 50});
    pitcher(12, "Baker", montreal, {.ip = 85, .ipf = 1, .bb = 0, .k = 30});
    pitcher(13, "Cole", montreal, {.ip = 84, .ipf = 0, .bb = 10, .k = 20});
    TEAM_PAGE* page = open_pitching(3);
    const std::string abbr = DATABASE::get_team_abbreviation(montreal->team_id, database);

    const std::vector<std::string> innings = box_texts(box(page, "Innings Pitched"));
    // Asserted before the indexing below, which would otherwise read past the end if a row were
    // missing.
    ASSERT_EQ(innings.size(), 11u);
    EXPECT_EQ(innings[1], "85.2 IP");
    EXPECT_EQ(innings[2], "A. Abel, " + abbr);
    EXPECT_EQ(innings[3], "0-0, " + decimal_to_text(2, most->pitching_totals.era) + " - 0 SV");
    // Skipping five entries leaves out the title, the big value, the name and the two summary
    // lines. Baker is second in the list but shows rank 1, as his 85 whole innings equal Abel's,
    // and Cole follows as 3.
    EXPECT_EQ((std::vector<std::string>(innings.begin() + 5, innings.end())),
              (std::vector<std::string>{"1.", "A. Baker, " + abbr, "85.1", "3.", "A. Cole, " + abbr, "84.0"}));

    // Abel has 50 / 10 = 5.00 and Cole 20 / 10 = 2.00. Baker has 30 strikeouts and no walk; his
    // ratio is written 0.00 and ranks last.
    const std::vector<std::string> kbb = box_texts(box(page, "K's per BB"));
    ASSERT_EQ(kbb.size(), 11u);
    EXPECT_EQ(kbb[1], "5.00 K/BB");
    EXPECT_EQ((std::vector<std::string>(kbb.begin() + 5, kbb.end())),
              (std::vector<std::string>{"2.", "A. Cole, " + abbr, "2.00", "3.", "A. Baker, " + abbr, "0.00"}));
}

// The strikeouts of 90, 60 and 30 fix the order, so each of the three buttons stands for one case:
// a player now elsewhere, the user's own and one without a team.
TEST_F(TeamLeaderBoxesOfAClub, TheUsersPlayersAreRedAndAPlayerWhoLeftShowsHisNewClub)
{
    PLAYER* moved = pitcher(11, "Abel", denver, {.k = 90});
    pitcher(12, "Baker", montreal, {.k = 60});
    pitcher(13, "Cole", nullptr, {.k = 30});
    TEAM_PAGE* page = open_pitching(3);
    const WM_SCREEN_OBJECT* strikeouts = box(page, "Strikeouts");
    const std::vector<const WM_BUTTON*> buttons = names(strikeouts);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(std::string(buttons[0]->get_text()),
              "A. Abel, " + std::string(DATABASE::get_team_abbreviation(denver->team_id, database)));
    // Without a team the name ends after the surname, with neither comma nor abbreviation.
    EXPECT_EQ(std::string(buttons[2]->get_text()), "A. Cole");
    const WM_STYLE_SET* blue_bold = skin_style(STYLE_VERDANA_BLUE_BOLD_SMALL_BUTTON);
    const WM_STYLE_SET* red = skin_style(STYLE_VERDANA_RED_SMALL_BUTTON);
    const WM_STYLE_SET* blue = skin_style(STYLE_VERDANA_BLUE_SMALL_BUTTON);
    ASSERT_TRUE(blue_bold && red && blue);
    // The leader uses the bold style and the rows the plain one, so the blue of Abel and the blue
    // of Cole are read from different styles.
    EXPECT_EQ(buttons[0]->text_colour, blue_bold->fg_colour);
    EXPECT_EQ(buttons[1]->text_colour, red->fg_colour);
    EXPECT_EQ(buttons[2]->text_colour, blue->fg_colour);
    // The leader's present club gives the logo beside his picture.
    EXPECT_EQ(images(strikeouts), 2);

    // A leader without a club: his picture and no logo.
    moved->team_id = 0;
    // The page is built again because the boxes read the player's team only while they are made;
    // the first page would keep its logo.
    TEAM_PAGE* again = open_pitching(3);
    EXPECT_EQ(images(box(again, "Strikeouts")), 1);
    EXPECT_EQ(std::string(names(box(again, "Strikeouts"))[0]->get_text()), "A. Abel");
}

// The only pitcher has started all 4 of his games, so the relievers' group finds nobody.
TEST_F(TeamLeaderBoxesOfAClub, AGroupWithoutPitchersLeavesEveryBoxItsTitle)
{
    montreal->standing.g = 0;  // before the first game: no minimum to divide by
    pitcher(11, "Abel", montreal, {.g = 4, .gs = 4});  // a starter only
    TEAM_PAGE* page = open_pitching(1);
    for (const char* title : {"Earned Run Average", "Wins", "Games Pitched", "Fielding Independent Pitching"}) {
        const WM_SCREEN_OBJECT* panel = box(page, title);
        ASSERT_NE(panel, nullptr) << title;
        // One child is the title alone: with an empty list there is no logo, face, separator or
        // name.
        EXPECT_EQ(panel->children.count(), 1) << title;
    }
    // This group has a Games Pitched box in place of Games Started, so the latter must not be
    // found.
    EXPECT_EQ(box(page, "Games Started"), nullptr);
}

// The record view's standings rows and ranks over the played league.
class TeamRecordOfAPlayedLeague : public CONTENT_PAGE_BENCH {};

TEST_F(TeamRecordOfAPlayedLeague, WildcardRowAndRanksWithTies)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    TEAM* first = played->get_team(1);
    ASSERT_NE(first, nullptr);
    LEAGUE* league = played->world->get_league(first->league_id);
    ASSERT_NE(league, nullptr);
    // The places read below come from this calculation, so it has to run before the clubs are
    // divided by them.
    calculate_standings(league);

    // Without wild cards there is no wild-card row.
    league->playoff_wildcards = 0;
    EXPECT_TRUE(team_record_places(*league, *first).wildcard.empty());

    league->playoff_wildcards = 1;
    std::vector<TEAM*> leaders, others;
    // Leaders are the clubs placed first in their standings. Both lists are needed, as the
    // wild-card text differs for a club that already leads.
    for (int32_t i = 0; i < played->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(played->teams.get(i)); team && team->league_id == league->league_id)
            (team->standing.pos == 1 ? leaders : others).push_back(team);
    ASSERT_FALSE(leaders.empty());
    ASSERT_FALSE(others.empty());
    const TEAM_RECORD_PLACES leader = team_record_places(*league, *leaders[0]);
    EXPECT_EQ(leader.division, "1st place");
    EXPECT_EQ(leader.wildcard, "None, leads Division");
    // The division places are back once the wild-card race is read.
    for (TEAM* team : leaders)
        EXPECT_EQ(team->standing.pos, 1);
    // Which place this club holds depends on the games played, so only the wording is checked: not
    // the leaders' text, and ending in " place".
    const TEAM_RECORD_PLACES other = team_record_places(*league, *others[0]);
    EXPECT_NE(other.wildcard, "None, leads Division");
    EXPECT_EQ(other.wildcard.substr(other.wildcard.size() - 6), " place");

    // Two clubs level on top share the first place; the next is third.
    std::vector<TEAM*> sub_league;
    // The rank is taken within one sub-league, so only clubs that match both the league and the
    // sub-league get made-up averages.
    for (int32_t i = 0; i < played->teams.count; ++i)
        if (auto* team = static_cast<TEAM*>(played->teams.get(i));
            team && team->league_id == first->league_id && team->sub_league_id == first->sub_league_id)
            sub_league.push_back(team);
    ASSERT_GE(sub_league.size(), 3u);
    // The first two clubs get 0.3004 and the others 0.25, 0.24 and so on, so the only tie is the
    // one on top. The figures overwrite the played ones, which keeps the expected texts
    // independent of the league's results.
    for (size_t i = 0; i < sub_league.size(); ++i)
        sub_league[i]->season_stats.batting.avg = i < 2 ? 0.3004 : 0.25 - 0.01 * double(i - 2);
    SUB_LEAGUE* named = league->get_sub_league(first->sub_league_id);
    ASSERT_NE(named, nullptr);
    named->name.set("East");
    // Both tied clubs must read the same, and the third club is 3rd, not 2nd, since two stand
    // before it. 0.3004 is written .300 at three places.
    EXPECT_EQ(team_record_rank_text(*league, *sub_league[0], 526, 3), ".300 -  tied for 1st  in East");
    EXPECT_EQ(team_record_rank_text(*league, *sub_league[1], 526, 3), ".300 -  tied for 1st  in East");
    EXPECT_EQ(team_record_rank_text(*league, *sub_league[2], 526, 3), ".250 - 3rd  in East");
    // An unnamed sub-league: the text ends after the place and a blank.
    named->name.set("");
    EXPECT_EQ(team_record_rank_text(*league, *sub_league[2], 526, 3), ".250 - 3rd ");
}

}  // namespace
