/*
 * Checks a league's home page in two layers. The first tests call the page's rule functions with
 * tables of numbers and need no page: ticker steps, heading text, milestones, row counts and strip
 * widths. The rest use the LeagueHomePage fixture, which adds a manager and today's unplayed games
 * to the league bench, shows a real page, then clicks, presses keys or sets page fields and reads
 * the rebuilt widgets back. The chosen tab and the leaderboards' sub-league are globals that
 * outlive a page, so the fixture sets them before each test and resets them after it. Tests that
 * change data or fields directly request a refresh and run frames before reading again.
 */
#include "pages/league/league_home_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/world/association.h"
#include "model/league/league_trans.h"
#include "model/mail/mail_message.h"
#include "model/player/stat_records.h"
#include "pages/admin/browser_page.h"
#include "pages/league/league_home_texts.h"
#include "pages/league/league_home_views.h"
#include "pages/league/league_pages_test_support.h"
#include "pages/league/league_standings_page.h"
#include "platform/data_device.h"
#include "platform/sys/pump.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/help/help_page.h"
#include "ui/panels/article_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

// ---- The rules worked out apart from the widgets ---------------------------

TEST(LeagueHomeTicker, StandsStillThenSlidesAPixelAtATimeAndPausesAtTheEnd)
{
    // One call of step_ticker at tick `now`, with its expected result and the state it leaves. The
    // steps of a case share one TICKER_STATE, so each row builds on the rows before it and their
    // order matters.
    struct STEP {
        uint32_t now;
        bool moved;
        int32_t offset;
        uint8_t paused;
    };
    struct CASE {
        const char* name;
        uint32_t start;
        int32_t strip_width;
        int32_t frame_width;
        std::vector<STEP> steps;
    };
    // This start lies 1001 ticks short of 2^32, so `wrap + 4001u` is the small number 3000.
    // Elapsed time has to come from an unsigned subtraction, 3000 - wrap = 4001; comparing the
    // ticks themselves would put the new one before the old.
    const uint32_t wrap = 0xFFFFFFFFu - 1000u;
    // Both waits end only when more than their length has passed: tick 4000 is still paused and
    // 4001 is not, and 4026 (25 ms later) does not move while 4027 does. Each change restarts the
    // count, so the next pixels fall on 4053 and 4079. The slide ends at strip width less frame
    // width, here 1283 - 1280 = 3, where the pause begins again; at 8080 the offset returns to 0.
    const CASE cases[] = {
        {"an empty strip never moves", 0, 0, 1280, {{5000, false, 0, 1}, {10000, false, 0, 1}}},
        {"as wide as the frame: never moves", 0, 1280, 1280, {{5000, false, 0, 1}, {9000, false, 0, 1}}},
        {"wider: 4000 ms still, then a pixel per 25 ms",
         0,
         1283,
         1280,
         {{4000, false, 0, 1},
          {4001, false, 0, 0},
          {4026, false, 0, 0},
          {4027, true, 1, 0},
          {4053, true, 2, 0},
          {4079, true, 3, 1},
          {8079, false, 3, 1},
          {8080, false, 0, 0},
          {8106, true, 1, 0}}},
        {"the tick count wraps past 2^32 mid-slide",
         wrap,
         2000,
         1280,
         {{wrap + 4001u, false, 0, 0}, {wrap + 4027u, true, 1, 0}, {wrap + 4053u, true, 2, 0}}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the clock is set: the first rows rely on a fresh state being paused at offset 0.
        TICKER_STATE state;
        state.clock = c.start;
        for (const STEP& step : c.steps) {
            SCOPED_TRACE(step.now);
            // The result reports a pixel of sliding, not every change of the offset. At tick 8080
            // the offset drops from 3 to 0 and the call still returns false, so a caller that
            // repositions the strip only on true would miss the jump back.
            EXPECT_EQ(step_ticker(&state, step.now, c.strip_width, c.frame_width), step.moved);
            EXPECT_EQ(state.offset, step.offset);
            EXPECT_EQ(state.paused, step.paused);
        }
    }
}

TEST(LeagueHomeTexts, TheFirstDivisionWordIsShortenedAsStored)
{
    // The match is on capitals, so "ATL Division" stays as it is, and only the first match is
    // replaced, which leaves the second DIVISION of the first row alone. A heading without the
    // word comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"AL EAST DIVISION DIVISION", "AL EAST DIV. DIVISION"},
        {"ATL North", "ATL North"},
        {"ATL Division", "ATL Division"},
        {"DIVISION", "DIV."},
    };
    for (const auto& [heading, shown] : cases)
        EXPECT_EQ(shorten_division_heading(heading), shown) << heading;
}

TEST(LeagueHomeTexts, MilestonesNeedTheMinimumAndLieWithinTheWindow)
{
    // The numbers are, in order, the career minimum, the distance between milestones and the
    // window. A player is listed when fewer than 200 hits separate him from the next multiple of
    // 500.
    const MILESTONE_RULE hits{1500, 500, 200, " Hits"};
    const MILESTONE_RULE home_runs{250, 100, 30, " Home Runs"};
    struct CASE {
        int32_t value;
        const MILESTONE_RULE* rule;
        bool listed;
        int32_t milestone;
        int32_t needs;
    };
    // The next milestone is the first multiple strictly above the value: 2880 leaves 380 over
    // 2500, so 500 - 380 = 120 are missing. The window's end is excluded, as 2800 needs 200 and is
    // not listed.
    const CASE cases[] = {
        {2880, &hits, true, 3000, 120},      // 2880 mod 500 = 380
        {2800, &hits, false, 3000, 200},     // needs exactly the window
        {1500, &hits, false, 2000, 500},     // at the minimum, not past it
        {1999, &hits, true, 2000, 1},
        {500, &home_runs, false, 600, 100},  // a round figure reached needs the whole step
        {499, &home_runs, true, 500, 1},
        {250, &home_runs, false, 300, 50},
    };
    for (const CASE& c : cases) {
        // The milestone and the missing amount are filled in for unlisted values too, so `listed`
        // has to be read before either is shown.
        const MILESTONE_REACH reach = milestone_reach(c.value, *c.rule);
        EXPECT_EQ(reach.listed, c.listed) << c.value;
        EXPECT_EQ(reach.milestone, c.milestone) << c.value;
        EXPECT_EQ(reach.needs, c.needs) << c.value;
    }
}

TEST(LeagueHomeTexts, RowsThatFitTheNewsAndTheLeaderboards)
{
    // A headline per 18 pixels, never more than the list holds.
    const int32_t news[][3] = {{10, 100, 5}, {3, 100, 3}, {10, 17, 0}, {0, 300, 0}, {10, -40, 0}};
    // Only whole rows count: 100 / 18 gives 5 and 17 pixels give none. The result is the smaller
    // of that and the number of messages, and a negative height must give 0 rather than a negative
    // row count.
    for (const auto& c : news)
        EXPECT_EQ(home_news_rows(c[0], c[1]), c[2]) << c[0] << " messages, " << c[1] << " pixels";

    struct CASE {
        int32_t grid_height, picture_height, statistics, filler;
        const char* name;
    };
    // The header takes 20 pixels and each statistic one picture height. At least three rows come
    // back even when they do not fit: 164 - 20 leaves room for two of 72, and the third makes the
    // filler 144 - 216 = -72. The caller therefore has to expect a filler of zero or less.
    const CASE leaders[] = {
        {20 + 2 * 72, 72, 3, -72, "room for two: three rows, and no filler"},
        {20 + 9 * 72 + 10, 72, 9, 10, "room for nine: nine rows, a 10-pixel filler"},
        {20 + 3 * 65, 65, 3, 0, "exactly three: a filler of the grid's own height"},
    };
    for (const CASE& c : leaders) {
        const LEADER_ROWS rows = leader_rows(c.grid_height, 20, c.picture_height);
        EXPECT_EQ(rows.statistics, c.statistics) << c.name;
        EXPECT_EQ(rows.filler, c.filler) << c.name;
    }
}

TEST(LeagueHomeTexts, TheStripsSectionsFollowTheirGames)
{
    struct CASE {
        int32_t yesterday, today, cell, today_x, width;
    };
    // Each label is 100 wide and each game one cell. Six games yesterday put today's section at
    // 100 + 6 * 200 = 1300, and two today end the strip at 1300 + 100 + 2 * 200 = 1800. No games
    // yesterday still takes 100 for the notice, and no games today adds nothing after today_x.
    // Sums beyond int32_t stop at INT32_MAX, since a wrapped width would turn negative.
    const CASE cases[] = {
        {0, 0, 200, 200, 200},
        {2, 0, 200, 500, 500},
        {0, 3, 220, 200, 960},
        {6, 2, 200, 1300, 1800},
        {2000000000, 2000000000, 200, INT32_MAX, INT32_MAX},  // never a negative width
    };
    for (const CASE& c : cases) {
        const STRIP_LAYOUT layout = score_strip_layout(c.yesterday, c.today, c.cell);
        EXPECT_EQ(layout.today_x, c.today_x) << c.yesterday << "/" << c.today;
        EXPECT_EQ(layout.width, c.width) << c.yesterday << "/" << c.today;
    }
}

// ---- The page on a small real league ---------------------------------------

class LeagueHomePage : public LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        // The bench goes first: everything below works on its areas, clubs and database.
        LEAGUE_PAGES_BENCH::SetUp();
        // The heights and widths asserted in the tests depend on these sizes. A test for another
        // screen must resize before it opens a page, as the one for the smallest screen does.
        WM_TEST_BENCH::set_screen_size(1280, 800);
        wm_areas[WM_AREA_TOP_BAR]->resize(1280, 154, false);
        wm_areas[WM_AREA_CONTENT]->resize(1280, 640, false);
        register_league_pages();
        register_browser_page();
        home_page_tab = HOME_TAB_STANDINGS;
        // -1 stands for all sub-leagues combined; 0 and up are indexes into the league's list.
        home_page_leader_sub_league = -1;
        manager = add_manager("Dana", "Whitley", club("Halifax"), 0, 0);
        database->active_human_manager = manager;
        manager->league_id = LEAGUE_ID;
        // Today: three games not played yet.
        add_game(SCRIPTED_DAY_TODAY, club("Halifax"), club("Quebec"), 0, 0)->played = 0;
        // add_game takes the visiting club first, so the first of these games reads "HAL @ QUE" on
        // the strip. Clearing `played` is what puts a game among today's open ones instead of
        // leaving a 0-0 result.
        add_game(SCRIPTED_DAY_TODAY, club("Boston"), club("Norfolk"), 0, 0)->played = 0;
        add_game(SCRIPTED_DAY_TODAY, club("Victoria"), club("Tucson"), 0, 0)->played = 0;
    }
    void TearDown() override
    {
        home_page_tab = HOME_TAB_STANDINGS;
        home_page_leader_sub_league = 0;
        // Drops the fake clock a test may have installed, so later tests do not run on a tick that
        // stands still.
        set_clock_source({});
        // The page registry is global as well; clearing these entries keeps a class or constructor
        // registered here from being found by a later test.
        for (int32_t id : {int32_t(LEAGUE_HOME_PAGE_ID), int32_t(LEAGUE_STANDINGS_PAGE_ID),
                           int32_t(LEAGUE_SCHEDULE_PAGE_ID), int32_t(BROWSER_PAGE_ID), 16, 33}) {
            register_page_class(id, nullptr);
            register_page_constructor(id, nullptr);
        }
        register_screen_opener("BROWSER_PAGE", nullptr);
        // Done here rather than in the test, so it also happens when an ASSERT ends the test
        // early. The database lets go of the folder before it is deleted, which leaves no dangling
        // pointer for the base teardown, and the files go last.
        if (box_scores) {
            database->box_scores_folder = nullptr;
            delete box_scores;
            fs::remove_all(box_root);
        }
        LEAGUE_PAGES_BENCH::TearDown();
    }

    // The day after the bench's last scripted day, so the strip finds played games yesterday and
    // the unplayed ones of SetUp today.
    static constexpr int32_t SCRIPTED_DAY_TODAY = league_pages_test::SCRIPTED_DAYS + 1;

    LEAGUE_HOME_PAGE* open()
    {
        auto* page = show(new LEAGUE_HOME_PAGE());
        frames();
        return page;
    }
    // Several frames, because a click or a refresh request is not fully carried out by the call
    // that makes it: the page is switched or rebuilt while frames run. The content area is then
    // made current again for the input that follows.
    void frames()
    {
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
    // Asks the content area afresh on every call, so the tests do not hold on to a page that a
    // click may have replaced. It gives null when another kind of page is showing.
    LEAGUE_HOME_PAGE* shown_page() const
    {
        return dynamic_cast<LEAGUE_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // Adds a message of the league dated in April of the season. The list is sorted by day and
    // then by hype, so these two arguments decide a story's place.
    MAIL_MESSAGE* news(int32_t day, uint8_t hype, const char* subject, const char* body)
    {
        auto* message = new MAIL_MESSAGE();
        message->importance = 1;
        message->hype = hype;
        message->date.set_date(4, SEASON, day);
        message->league_id[0] = LEAGUE_ID;
        message->set_subject(subject);
        message->set_body(body);
        database->add_mail_message(message, 0);
        return message;
    }
    // Builds a pitcher with one season line whose figures follow from the innings: a strikeout per
    // inning, four batters faced per inning and no walks or home runs. With 36 innings and 10
    // earned runs the average is 10 * 9 / 36 = 2.50, the value the leaderboard test expects.
    PLAYER* add_pitcher(int32_t id, const char* first, const char* last, TEAM* team, int32_t innings, int32_t outs,
                        int32_t earned_runs, int32_t wins)
    {
        PLAYER* player = add_player(id, first, last, team, 1);
        player->role = 11;
        database->active_players.add(player);
        auto* line = new BASIC_PITCHING_STATS();
        line->year = SEASON;
        line->league_id = LEAGUE_ID;
        line->team_id = team->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = line->gs = 4;
        line->ip = innings;
        // Thirds of an inning beyond the whole ones: 45 and 2 are shown as 45.2 and mean 45 2/3.
        line->ipf = outs;
        line->er = earned_runs;
        line->w = wins;
        line->k = innings;
        line->bf = innings * 4;
        line->ab = innings * 3 + outs;
        player->pitching_lines.add(line);
        return player;
    }
    // The figures give every board a clear order. Ada leads all hitters with 18 hits, while Ben,
    // with 15, leads the Pacific Conference; Dev has the lower earned run average and Eli the more
    // wins, strikeouts and innings.
    void add_leaders()
    {
        // Ids are the players' slots, as the database looks them up.
        ada = add_hitter(next_id(), "Ada", "Quill", club("Halifax"), 18, 4);
        // Ada, Ben and Cal must be added one after the other: the transactions test finds Cal as
        // Ada's id plus 2.
        ben = add_hitter(next_id(), "Ben", "Roe", club("Tucson"), 15, 6);
        add_hitter(next_id(), "Cal", "Sims", club("Boston"), 12, 2);
        add_pitcher(next_id(), "Dev", "Ortiz", club("Victoria"), 36, 0, 10, 3);
        add_pitcher(next_id(), "Eli", "Park", club("Quebec"), 45, 2, 15, 4);
    }
    void add_news()
    {
        news(9, 3, "Harbourmen win their fourth straight",
             "Halifax beat Portland again behind a strong start and three late runs.");
        news(10, 5, "Saguaros lead the Pacific Conference",
             "Tucson stays on top of the Desert division after a sweep of Reno.");
        news(SCRIPTED_DAY_TODAY, 2, "Aces call up a catcher", "Reno recalls its backup catcher from the minors.");
    }
    // The grids below the tab buttons' box.
    std::vector<std::string> tab_rows() const { return rows_of(shown_page()->tab_grid); }
    // The tab constants double as columns of the grid's first row. The result is null if the cell
    // holds no button.
    WM_BUTTON* tab_button(int32_t tab) const
    {
        return dynamic_cast<WM_BUTTON*>(shown_page()->tab_grid->get_cell_object(GRID_COLUMN{tab}, GRID_ROW{0}));
    }
    // The first menu among the frame's header objects. The standings menu sits inside the tab grid
    // instead, so the two cannot be mixed up.
    WM_MENU* leaders_menu() const
    {
        for (WM_SCREEN_OBJECT* object : shown_page()->frame->header_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object))
                return menu;
        return nullptr;
    }
    // A null menu or one without a popup gives an empty list, so a comparison fails with a
    // readable message instead of crashing.
    static std::vector<std::string> items_of(const WM_MENU* menu)
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; menu && menu->popup && i < menu->popup->item_count; ++i)
            if (const WM_BUTTON* item = menu->popup->get_item(i))
                texts.push_back(item->get_text());
        return texts;
    }
    // The text colour of a button of the style set.
    static uint32_t colour_of(const char* style)
    {
        // A throwaway button takes its colour from the skin, so the tests compare styles and keep
        // working when a skin's colours change.
        const WM_BUTTON sample(skin_style(style), 0, 0, 10, 10, "", nullptr, nullptr, nullptr, 0,
                               WM_BUTTON_EVENT_CLICK);
        return sample.text_colour;
    }
    // Sends the page the code and value of a menu entry directly, without the mouse, and checks
    // that the choice survives the rebuild. A choice the league does not have would be reset to -1
    // and fail here.
    void handle_leaders_choice(LEAGUE_HOME_PAGE* page, int32_t sub_league)
    {
        page->handle_page(nullptr, HOME_CODE_LEADERS, sub_league);
        frames();
        EXPECT_EQ(home_page_leader_sub_league, sub_league);
    }
    // Ids run without gaps from 1, so this has to be read anew for each player, after the one
    // before has been added.
    int32_t next_id() const { return database->players.count + 1; }
    // Adds one season of batting. Milestones sum such lines over a career, so the year and the
    // league matter as much as the hits.
    static void add_career_line(PLAYER* player, int32_t year, int32_t league_id, int32_t hits, int32_t home_runs)
    {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->league_id = league_id;
        line->team_id = player->team_id;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 150;
        line->ab = hits * 3;
        line->pa = hits * 3 + 40;
        line->h = hits;
        line->hr = home_runs;
        player->batting_lines.add(line);
    }

    HUMAN_MANAGER* manager = nullptr;
    PLAYER* ada = nullptr;
    PLAYER* ben = nullptr;
    fs::path box_root;
    // Stays null unless a test makes a folder, which is how TearDown knows whether there is
    // anything to undo.
    FOLDER* box_scores = nullptr;
};

TEST_F(LeagueHomePage, TheLinkRoundTripRestoresLeagueHeadlineAndStandings)
{
    auto* page = new LEAGUE_HOME_PAGE();
    page->league_id = LEAGUE_ID;
    page->selected_headline = 3;
    page->standings_selection = 101;
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Three 32-bit integers, low byte first: league, headline, standings choice. Comparing raw
    // bytes pins the order and the size, which links already in the history depend on.
    const std::vector<uint8_t> bytes(link.bytes(), link.bytes() + link.size());
    EXPECT_EQ(bytes, (std::vector<uint8_t>{LEAGUE_ID, 0, 0, 0, 3, 0, 0, 0, 101, 0, 0, 0}));

    // Set to another league first; otherwise the check that reading a link changes the current
    // league would pass without the page doing anything.
    current_league_id = 1;
    // Writing leaves the position at the end of the link, so it must go back to the start before
    // the page reads from it.
    link.seek(0, false);
    const auto* read = new LEAGUE_HOME_PAGE(&link);
    EXPECT_EQ(read->league_id, LEAGUE_ID);
    EXPECT_EQ(read->selected_headline, 3);
    EXPECT_EQ(read->standings_selection, 101);
    EXPECT_EQ(read->ticker.paused, 1);
    EXPECT_EQ(read->ticker.offset, 0);
    EXPECT_EQ(current_league_id, LEAGUE_ID) << "a page from history makes its league the current one";
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(LeagueHomePage, AShortLinkShowsTheBoxAndKeepsTheDefaults)
{
    PAGE_LINK link;
    ASSERT_TRUE(write_short(&link, 2));
    link.seek(0, false);
    // Differs from the default league 1 on purpose: if the failed read went on to store its
    // default as the current league, the last check would see 1.
    current_league_id = LEAGUE_ID;
    const auto* read = new LEAGUE_HOME_PAGE(&link);
    EXPECT_EQ(boxes.errors(),
              (std::vector<std::string>{"LEAGUE_HOME_PAGE::LEAGUE_HOME_PAGE - unable to read user id from page link"}));
    EXPECT_EQ(read->league_id, 1);
    EXPECT_EQ(read->selected_headline, 0);
    EXPECT_EQ(read->standings_selection, -1);
    EXPECT_EQ(read->ticker.paused, 1);
    EXPECT_EQ(current_league_id, LEAGUE_ID) << "the current league stays";
}

TEST_F(LeagueHomePage, EveryTabShowsItsListWhenItsButtonIsClicked)
{
    add_leaders();
    add_news();
    CALENDAR_DATE day;
    day.set_date(4, SEASON, SCRIPTED_DAY_TODAY);
    database->world->add_event(day, LEAGUE_EVENT_TRADING_DEADLINE, LEAGUE_ID, "Trading Deadline");
    day.set_date(5, SEASON, 2);
    database->world->add_event(day, LEAGUE_EVENT_ALL_STAR_GAME, LEAGUE_ID, "All-Star Game");
    database->world->add_event(day, LEAGUE_EVENT_BATTER_OF_MONTH, LEAGUE_ID, "Batter of the Month");
    // Type 1 is shown as a trade, and the other club is the one he came from, hence "from BOS".
    auto* trade = new LEAGUE_TRANS();
    trade->date.set_date(4, SEASON, 9);
    trade->type = 1;
    trade->player_id = ada->id;
    trade->team_id = club("Halifax")->team_id;
    trade->other_team_id = club("Boston")->team_id;
    league->transactions.add(trade);
    ada->injury_is_injured = 1;
    ada->injury_left = 8;
    club("Halifax")->add_player_to_roster_lists(ada);
    PLAYER* veteran = add_hitter(next_id(), "Gus", "Veld", club("Boston"), 10, 1);
    veteran->age = 34;
    // 2870 career hits and this season's 10 make 2880, so 120 are missing to 3000.
    add_career_line(veteran, SEASON - 12, LEAGUE_ID, 2870, 20);

    open();
    ASSERT_NE(shown_page()->frame, nullptr);
    // Standings come last because SetUp opens the page on that tab: by then its button really has
    // to switch back. The text is searched for in all rows, so headings and other entries may
    // surround it.
    const struct {
        int32_t tab;
        const char* row;
    } cases[] = {
        {HOME_TAB_EVENTS, "Trading Deadline"},
        {HOME_TAB_TRANSACTIONS, "Trade (from BOS)"},
        {HOME_TAB_INJURIES, "Out, one week"},
        {HOME_TAB_MILESTONES, "Gus Veld|34|BOS|3000 Hits|120"},
        {HOME_TAB_STANDINGS, "Last 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        // Looked up in every round, since each click rebuilds the grid and its buttons.
        WM_BUTTON* button = tab_button(c.tab);
        ASSERT_NE(button, nullptr);
        click_centre(button);
        frames();
        EXPECT_EQ(home_page_tab, c.tab);
        bool found = false;
        for (const std::string& row : tab_rows())
            found = found || row.find(c.row) != std::string::npos;
        EXPECT_TRUE(found) << c.row;
    }
}

TEST_F(LeagueHomePage, AStripClickOpensTheGamesBoxScore)
{
    box_root = fs::path(FOLDER("$USERDATA", true).path) / "league_home_box_scores";
    fs::remove_all(box_root);
    fs::create_directories(box_root);
    // Given to the fixture at once and hooked into the database before the page opens; TearDown
    // takes care of both.
    box_scores = new FOLDER();
    ASSERT_TRUE(box_scores->set_path_if_exists(box_root.c_str()));
    database->box_scores_folder = box_scores;
    LEAGUE_HOME_PAGE* page = open();
    ASSERT_NE(page->ticker_strip, nullptr);
    // Yesterday's first game: the user's club comes first.
    WM_BUTTON* cell = nullptr;
    // The game buttons lie two levels down, inside the strip's cells, so both loops run until the
    // first one turns up. Their order is the order shown, which makes this the first game of
    // yesterday.
    for (int32_t i = 0; !cell && i < page->ticker_strip->children.count(); ++i)
        for (int32_t j = 0; !cell && j < page->ticker_strip->children.at(i)->children.count(); ++j)
            cell = dynamic_cast<WM_BUTTON*>(page->ticker_strip->children.at(i)->children.at(j));
    ASSERT_NE(cell, nullptr);
    // A cell's callback code is the id of its game, which is also what the box score's file name
    // is built from. The file can therefore be written only now, after the strip is built and
    // before the click.
    const SCHEDULED_GAME* game = database->world->get_scheduled_game(cell->callback_code);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->home_team == club("Halifax")->team_id || game->away_team == club("Halifax")->team_id);
    std::ofstream(box_root / ("game_box_" + std::to_string(game->game_id) + ".html"))
        << "<html><head><title>Quebec at Halifax</title></head><body><p>FINAL</p></body></html>";
    click_centre(cell);
    WM_TEST_BENCH::frame();
    auto* browser = dynamic_cast<BROWSER_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    ASSERT_NE(browser, nullptr) << "the click opens the box score";
    EXPECT_EQ(std::string(browser->file_name().c_str()), "game_box_" + std::to_string(game->game_id) + ".html");
}

TEST_F(LeagueHomePage, TheStripListsYesterdaysResultsThenTodaysGamesOrSaysThereWereNone)
{
    // Collects the non-empty labels of the strip and of its cells, each cell right after the label
    // or cell before it. That is the order from left to right, so positions in the result can be
    // checked.
    const auto texts_of = [](const WM_SCREEN_OBJECT* strip) {
        std::vector<std::string> texts;
        for (int32_t i = 0; strip && i < strip->children.count(); ++i) {
            const WM_SCREEN_OBJECT* child = strip->children.at(i);
            if (auto* label = dynamic_cast<const WM_SCRIPT*>(child); label && label->get_text()[0] != '\0')
                texts.push_back(label->get_text());
            for (int32_t j = 0; j < child->children.count(); ++j)
                if (auto* label = dynamic_cast<const WM_SCRIPT*>(child->children.at(j));
                    label && label->get_text()[0] != '\0')
                    texts.push_back(label->get_text());
        }
        return texts;
    };
    LEAGUE_HOME_PAGE* page = open();
    std::vector<std::string> texts = texts_of(page->ticker_strip);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "YESTERDAY : ");
    // The user's club's game first; the winner's side bold.
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.begin() + 4),
              (std::vector<std::string>{"QUE 2", "-", "5 HAL"}));
    const auto today = std::find(texts.begin(), texts.end(), "TODAY : ");
    ASSERT_NE(today, texts.end());
    // The label and three games, each a single text. The starting time after the clubs is not
    // checked, hence the prefix match below.
    ASSERT_EQ(texts.end() - today, 4);
    EXPECT_EQ((today + 1)->rfind("HAL @ QUE, ", 0), 0u) << *(today + 1);
    // Two labels of 100 and nine cells of 200 make 2000, wider than the 1280-pixel page, so this
    // strip slides.
    EXPECT_EQ(page->ticker_strip->width, 100 + 6 * 200 + 3 * 200 + 100);

    // A day without games on either side: the labels alone, narrower than
    // the page, and the strip never moves.
    database->world->current_date.set_date(4, SEASON, 25);
    page->request_refresh();
    frames();
    texts = texts_of(page->ticker_strip);
    EXPECT_EQ(texts, (std::vector<std::string>{"YESTERDAY : ", "No Games.", "TODAY : "}));
    EXPECT_EQ(page->ticker_strip->width, 200);
}

namespace {

uint32_t fake_tick = 0;
// The clock hook takes a plain function, so the tick it returns lives in a variable beside it that
// the test moves by hand.
uint32_t fake_tick_count()
{
    return fake_tick;
}

}  // namespace

TEST_F(LeagueHomePage, TheStripStandsStillForFourSecondsThenSlidesOnTheFakeClock)
{
    // 3001 ticks short of 2^32, so the first 4000 ms already carry the count past zero.
    fake_tick = 0xFFFFFFFFu - 3000u;  // the slide runs across the tick count's wrap
    // Installed before the page opens, so the ticker's wait starts on the fake tick. The frames
    // run by open() then use up none of the 4000 ms.
    set_clock_source({.tick_ms = &fake_tick_count});
    LEAGUE_HOME_PAGE* page = open();
    ASSERT_NE(page->ticker_strip, nullptr);
    ASSERT_GT(page->ticker_strip->width, page->ticker_frame->width);
    const int32_t start = page->ticker_strip->x;
    EXPECT_EQ(start, page->ticker_frame->x);
    fake_tick += 4000;
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->ticker_strip->x, start) << "still for the first 4000 ms";
    fake_tick += 1;
    WM_TEST_BENCH::frame();  // the pause ends
    EXPECT_EQ(page->ticker_strip->x, start);
    for (int32_t step = 1; step <= 3; ++step) {
        // 26 is the shortest wait that moves the strip, as exactly 25 does not. One frame moves it
        // by one pixel, and moving left means a smaller x.
        fake_tick += 26;
        WM_TEST_BENCH::frame();
        EXPECT_EQ(page->ticker_strip->x, start - step) << "a pixel per step";
    }
    fake_tick += 10;
    WM_TEST_BENCH::frame();
    EXPECT_EQ(page->ticker_strip->x, start - 3) << "not before 25 ms passed";
}

TEST_F(LeagueHomePage, WhileTheRealTimeDayRunsThereIsNoStripAndTheBoxesReachTheBottom)
{
    LEAGUE_HOME_PAGE* page = open();
    ASSERT_NE(page->ticker_frame, nullptr);
    ASSERT_NE(page->tab_grid, nullptr);
    const int32_t with_strip = page->tab_grid->y + page->tab_grid->height;
    // Switched on only for the rebuild and cleared before the checks, so a failing ASSERT cannot
    // leave the league in that state.
    database->world->rts_running = 1;
    page->request_refresh();
    frames();
    database->world->rts_running = 0;
    EXPECT_EQ(page->ticker_frame, nullptr);
    EXPECT_EQ(page->ticker_strip, nullptr);
    ASSERT_NE(page->tab_grid, nullptr);
    // 30 pixels kept for the strip, 1 without it.
    EXPECT_EQ(page->tab_grid->y + page->tab_grid->height, with_strip + 29);
}

TEST_F(LeagueHomePage, F1OpensTheHelpUnlessAMenuIsOpen)
{
    open();
    // The request is a global record that earlier tests may have filled, so it is emptied before
    // each key press for the count to mean this press alone.
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 1);
    EXPECT_EQ(last_help_page_request.mode, 2);
    EXPECT_EQ(last_help_page_request.topic, LEAGUE_HOME_PAGE_ID);

    WM_MENU* menu = leaders_menu();
    ASSERT_NE(menu, nullptr);
    click_centre(menu);
    ASSERT_TRUE(menu->popup_open);
    last_help_page_request = {};
    key(SDLK_F1);
    EXPECT_EQ(last_help_page_request.count, 0) << "the key stays with the menu";
}

TEST_F(LeagueHomePage, TheNewsListsTheNewestFirstAndShowsTheChosenArticle)
{
    // Two stories a day: 8 and 9 share the fifth day with hype 0 and 1, so 9 comes first and 8
    // second. They are added oldest first, so the order of adding alone cannot give the expected
    // list.
    for (int32_t i = 0; i < 10; ++i)
        news(1 + i / 2, uint8_t(i % 2), ("Story " + std::to_string(i)).c_str(), "A line of text.");
    LEAGUE_HOME_PAGE* page = open();
    ASSERT_NE(page->headline_grid, nullptr);
    const std::vector<std::string> rows = rows_of(page->headline_grid);
    // The box's height decides how many of the ten can be seen, at 18 pixels each.
    const size_t fit = size_t(page->headline_grid->height / 18);
    ASSERT_EQ(rows.size(), std::min<size_t>(10, fit));
    // Newest day first; on one day the higher hype first.
    EXPECT_EQ(rows[0].substr(0, 8), "Story 9|");
    EXPECT_EQ(rows[1].substr(0, 8), "Story 8|");
    EXPECT_NE(page->article, nullptr);
    auto* first = dynamic_cast<WM_BUTTON*>(page->headline_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}));
    auto* second = dynamic_cast<WM_BUTTON*>(page->headline_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(second, nullptr);
    // A new page has headline 0 chosen; the chosen one is recognised by its red style.
    EXPECT_EQ(first->text_colour, colour_of(STYLE_GRID_ENTRY_BUTTON_BOLD_RED));
    click_centre(second);
    frames();
    EXPECT_EQ(shown_page()->selected_headline, 1);
    EXPECT_STREQ(dynamic_cast<ARTICLE_PANEL*>(shown_page()->article)->message->subject_text()->c_str(), "Story 8");

    struct CASE {
        int32_t stored;
        bool article;
        const char* highlighted;
    };
    // Indexes count from the newest: 0 is Story 9, so 3 is Story 6. Too large and negative are
    // treated differently, as the first shows no article while the second falls back to 0.
    const CASE cases[] = {
        {12, false, nullptr},     // past the end of ten: no article, nothing highlighted
        {-4, true, "Story 9"},    // a damaged link's index reads as the newest headline
        {3, true, "Story 6"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.stored);
        shown_page()->selected_headline = c.stored;
        shown_page()->request_refresh();
        frames();
        EXPECT_EQ(shown_page()->article != nullptr, c.article);
        std::string highlighted;
        WM_GRID* grid = shown_page()->headline_grid;
        for (int32_t r = 0; r < grid->row_count; ++r)
            if (auto* button = dynamic_cast<WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}));
                button && button->text_colour == colour_of(STYLE_GRID_ENTRY_BUTTON_BOLD_RED))
                highlighted = button->get_text();
        EXPECT_EQ(highlighted, c.highlighted ? c.highlighted : "");
    }
}

TEST_F(LeagueHomePage, ReadMoreOpensTheNewsPageOnTheMessage)
{
    // The lambda captures nothing, so its arguments leave through a static. That outlives the
    // test, hence the clear() before use when tests are repeated in one process.
    static std::vector<int32_t> arguments;
    arguments.clear();
    register_page_constructor(LEAGUE_NEWS_PAGE_ID, [](const int32_t* values, int32_t count) -> PAGE_BASE* {
        arguments.assign(values, values + count);
        return new LEAGUE_HOME_PAGE();
    });
    LEAGUE_HOME_PAGE* page = open();
    page->selected_headline = 2;
    EXPECT_EQ(page->handle_page(nullptr, LINK_PAGE_HANDLER, 77), WM_RESULT_SWITCH);
    EXPECT_EQ(arguments, (std::vector<int32_t>{1, 77}));
    EXPECT_EQ(page->selected_headline, 2) << "a message id is not a headline index";
    // TearDown does not reset this constructor, so the test removes it itself.
    register_page_constructor(LEAGUE_NEWS_PAGE_ID, nullptr);
    // No frame runs after the switch, so the new page is still waiting in the pending slot and has
    // to be cleared from there.
    wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
}

TEST_F(LeagueHomePage, TheLeaderboardsMenuListsTheSubLeaguesAndDropsAStaleChoice)
{
    // Set before the page opens, as if kept from an earlier visit. Index 1 is the Pacific
    // Conference, the third entry, because COMBINED stands before the sub-leagues.
    home_page_leader_sub_league = 1;
    open();
    EXPECT_EQ(items_of(leaders_menu()), (std::vector<std::string>{"COMBINED", "Atlantic Conference",
                                                                  "Pacific Conference"}));
    EXPECT_STREQ(leaders_menu()->get_text(), "Leaderboards: Pacific Conference");

    // A league with one sub-league: a stored 1 shows them all.
    league->sub_leagues.remove_at(1);  // the list owns its sub-leagues
    shown_page()->request_refresh();
    frames();
    EXPECT_EQ(home_page_leader_sub_league, -1);
    EXPECT_EQ(items_of(leaders_menu()), (std::vector<std::string>{"COMBINED", "Atlantic Conference"}));
    EXPECT_STREQ(leaders_menu()->get_text(), "Leaderboards: COMBINED");
}

TEST_F(LeagueHomePage, OnTheSmallestScreenNothingOfThePageIsCutOrCovered)
{
    // These sizes replace those of SetUp and must be in place before open(), which lays the page
    // out.
    WM_TEST_BENCH::set_screen_size(1024, 768);
    wm_areas[WM_AREA_TOP_BAR]->resize(1024, 154, false);
    wm_areas[WM_AREA_CONTENT]->resize(1024, 560, false);
    add_leaders();
    add_news();
    for (int32_t tab = 0; tab < HOME_TAB_COUNT; ++tab) {
        SCOPED_TRACE(tab);
        home_page_tab = tab;
        open();
        // Everything is drawn again first, so the check below covers the whole screen and not just
        // what changed last.
        wm_invalidate_all(nullptr);
        WM_TEST_BENCH::frame();
        std::vector<std::string> found;
        // The strip slides: its cells pass the page's edge by design.
        const WM_SCREEN_OBJECT* strip = shown_page()->ticker_frame;
        // Keeps the problems reported for this page, except those at or below the strip's top
        // edge. Without a strip nothing is excepted.
        for (const WM_SCREEN_RECORD& record : wm_check_screen())
            if (record.page == "LEAGUE_HOME_PAGE" && !(strip && record.rect.top >= strip->y))
                found.push_back(record.widget + " \"" + record.text + "\"");
        // The article lays its own words out.
        std::erase(found, "WM_SCRIPT \"catcher\"");
        EXPECT_EQ(found, std::vector<std::string>{});
    }
}

// ---- The standings tab ------------------------------------------------------

TEST_F(LeagueHomePage, TheStandingsShowTheStoredTableAndItsMenuListsEveryTable)
{
    auto* desert_manager = add_manager("Ray", "Lund", club("Tucson"), 0, 0);
    // `user` and `user_league` make up the active manager, from whom a new page takes its
    // division; `teams` counts the club rows without the two rows above them.
    struct CASE {
        const char* name;
        int32_t selection;
        HUMAN_MANAGER* user;
        int32_t user_league;
        const char* heading;
        size_t teams;
    };
    // A choice is 100 times the sub-league plus the division, so 101 is the second division of the
    // second sub-league. A division number equal to or above the count means the wild-card race:
    // with two divisions, 102 is the Pacific race and 7 the Atlantic one. In 501 the sub-league 5
    // does not exist and becomes 0, while the division 1 is kept. Any negative number leads to the
    // user's own division, or to the first if he belongs to another league.
    const CASE cases[] = {
        {"a new page opens on the user's division", -1, desert_manager, LEAGUE_ID, "PAC Desert", 3},
        {"a user of another league sees the first division", -1, desert_manager, 1, "ATL North", 3},
        {"a damaged negative choice reads as a new page's", -7, desert_manager, LEAGUE_ID, "PAC Desert", 3},
        {"a stored division", 1, manager, LEAGUE_ID, "ATL South", 3},
        {"a sub-league past the last falls back to the first", 501, manager, LEAGUE_ID, "ATL South", 3},
        {"the division count names the wild-card race", 102, manager, LEAGUE_ID, "PAC  Wild Card", 4},
        {"past the divisions: the wild-card race too", 7, manager, LEAGUE_ID, "ATL  Wild Card", 5},
    };
    open();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        database->active_human_manager = c.user;
        c.user->league_id = c.user_league;
        shown_page()->standings_selection = c.selection;
        shown_page()->request_refresh();
        frames();
        const std::vector<std::string> rows = tab_rows();
        ASSERT_GE(rows.size(), 2u);
        // Row 0 holds the tab buttons and row 1 the column heads, whose first cell is the menu;
        // the clubs start at row 2.
        EXPECT_EQ(rows[1], std::string(c.heading) + "|W|L|PCT|GB|Last 10|Strk|Magic #");
        EXPECT_EQ(rows.size() - 2, c.teams);
    }
    auto* menu = dynamic_cast<WM_MENU*>(shown_page()->tab_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(items_of(menu), (std::vector<std::string>{"ATL North", "ATL South", "ATL Wild Card", "PAC Coast",
                                                        "PAC Desert", "PAC Wild Card"}));
    std::vector<int32_t> values;
    for (int32_t i = 0; i < menu->popup->item_count; ++i)
        values.push_back(menu->popup->get_item(i)->callback_code);
    // Each entry carries the same number that standings_selection stores. The race comes after the
    // last division of its sub-league, with the division count as its number.
    EXPECT_EQ(values, (std::vector<int32_t>{0, 1, 2, 100, 101, 102}));

    // Chosen with the mouse, an entry stores its table and rebuilds.
    click_centre(menu);
    ASSERT_TRUE(menu->popup_open);
    // Entry 4 is the Pacific Desert division with code 101. The loop ended on choice 7, so the
    // table really has to change.
    click_centre(menu->popup->get_item(4));
    frames();
    EXPECT_EQ(shown_page()->standings_selection, 101);
    EXPECT_EQ(tab_rows()[1].substr(0, tab_rows()[1].find('|')), "PAC Desert");
    // The leaderboards menu the same way.
    click_centre(leaders_menu());
    click_centre(leaders_menu()->popup->get_item(2));
    frames();
    EXPECT_EQ(home_page_leader_sub_league, 1);
    EXPECT_STREQ(leaders_menu()->get_text(), "Leaderboards: Pacific Conference");
}

TEST_F(LeagueHomePage, TheWildCardRaceLeavesOutTheLeadersAndPutsThePlacesBack)
{
    LEAGUE_HOME_PAGE* page = open();
    // Taken before the race is shown, since its ranking uses the clubs' own standing records and
    // may not leave its places in them.
    std::vector<int16_t> division_places;
    for (TEAM* team : clubs)
        division_places.push_back(team->standing.pos);
    // Sub-league 0 with two divisions: 2 is its wild-card race.
    page->standings_selection = 2;
    page->request_refresh();
    frames();
    const std::vector<std::string> rows = tab_rows();
    // Halifax leads its division alone; Boston and Norfolk share the lead
    // of theirs and stay in the race.
    ASSERT_EQ(rows.size(), 7u);
    for (size_t r = 2; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].find("Halifax Harbourmen"), std::string::npos) << rows[r];
    EXPECT_EQ(rows[2].substr(0, rows[2].find('|')), "Quebec Voyageurs");
    std::vector<int16_t> after;
    for (TEAM* team : clubs)
        after.push_back(team->standing.pos);
    EXPECT_EQ(after, division_places) << "the other pages read the division places";

    // An association's playoffs choose their own qualifiers: no race here.
    auto* association = new ASSOCIATION();
    association->disable_playoffs = 0;
    database->world->associations.add(association);
    // The id is the place in the list counted from 1, with 0 for no association, so the count
    // after adding is the new one's id.
    league->association_id = database->world->associations.count;
    page->request_refresh();
    frames();
    EXPECT_EQ(tab_rows().size(), 1u) << "only the tab buttons";
    // The stored race is still the choice and has no table to show, so a real division is chosen
    // to bring the menu back.
    page->standings_selection = 0;
    page->request_refresh();
    frames();
    auto* menu = dynamic_cast<WM_MENU*>(page->tab_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(items_of(menu), (std::vector<std::string>{"ATL North", "ATL South", "PAC Coast", "PAC Desert"}));
    league->association_id = 0;
}

TEST_F(LeagueHomePage, OnlyTheFirstDivisionWordOfTheHeadingIsShortened)
{
    static_cast<DIVISION*>(static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->divisions.get(0))
        ->name.set("EAST DIVISION DIVISION");
    open();
    const std::vector<std::string> rows = tab_rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1].substr(0, rows[1].find('|')), "ATL EAST DIV. DIVISION");
    auto* menu = dynamic_cast<WM_MENU*>(shown_page()->tab_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(items_of(menu)[0], "ATL EAST DIVISION DIVISION") << "the menu keeps the name as stored";
}

// ---- The list tabs ----------------------------------------------------------

TEST_F(LeagueHomePage, EventsFromNowOnAreListedAndThoseEarlierTodayLight)
{
    // Noon, so one event of today lies before it and one after.
    database->world->current_date.set_date_time(4, SEASON, SCRIPTED_DAY_TODAY, 12, 0, 0);
    struct EVENT {
        int32_t month, day, hour, type;
        const char* name;
        bool deleted;
    };
    // Out of order on purpose. Yesterday's event, the deleted one and the two awards drop out, the
    // awards because of their type since their dates lie ahead. The other three must come sorted
    // by date and hour: 9:00 today, 18:00 today, next month. Only the 9:00 one has passed and is
    // drawn light.
    const EVENT events[] = {
        {5, 2, 19, LEAGUE_EVENT_ALL_STAR_GAME, "All-Star Game", false},
        {4, SCRIPTED_DAY_TODAY, 9, LEAGUE_EVENT_TRADING_DEADLINE, "Trading Deadline", false},
        {4, SCRIPTED_DAY_TODAY - 1, 9, LEAGUE_EVENT_ROSTER_EXPANSION, "Yesterday's Event", false},
        {4, SCRIPTED_DAY_TODAY + 2, 9, LEAGUE_EVENT_ARBITRATION_HEARINGS, "Deleted Event", true},
        {4, SCRIPTED_DAY_TODAY + 3, 9, LEAGUE_EVENT_PITCHER_OF_MONTH, "Pitcher of the Month", false},
        {4, SCRIPTED_DAY_TODAY + 4, 9, LEAGUE_EVENT_PLAYER_OF_WEEK, "Player of the Week", false},
        {4, SCRIPTED_DAY_TODAY, 18, LEAGUE_EVENT_RULE_5_DRAFT, "Rule 5 Draft", false},
    };
    for (const EVENT& e : events) {
        CALENDAR_DATE day;
        day.set_date_time(e.month, SEASON, e.day, e.hour, 0, 0);
        database->world->add_event(day, e.type, LEAGUE_ID, e.name);
        // add_event takes no such flag, so it is set on the newest entry, which relies on events
        // being appended at the end.
        static_cast<LEAGUE_EVENT*>(database->world->league_events.get(database->world->league_events.count - 1))
            ->deleted = e.deleted;
    }
    home_page_tab = HOME_TAB_EVENTS;
    LEAGUE_HOME_PAGE* page = open();
    std::vector<std::string> names;
    std::vector<bool> light;
    const uint32_t light_colour = WM_SCRIPT(skin_style(STYLE_GRID_ENTRY_LEFT_LIGHT), 0, 0, 9, 9, "").text_colour;
    // Starts below the tab buttons and the column heads; column 1 holds the name.
    for (int32_t r = 2; r < page->tab_grid->row_count; ++r) {
        auto* name = dynamic_cast<WM_SCRIPT*>(page->tab_grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r}));
        ASSERT_NE(name, nullptr);
        names.push_back(name->get_text());
        light.push_back(name->text_colour == light_colour);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Trading Deadline", "Rule 5 Draft", "All-Star Game"}));
    EXPECT_EQ(light, (std::vector<bool>{true, false, false}));
}

TEST_F(LeagueHomePage, TransactionsStopAfterTheFirstOneOlderThanNinetyDays)
{
    add_leaders();
    // add_leaders() keeps pointers only to Ada and Ben; Cal was added two after Ada.
    PLAYER* cal = database->get_player(ada->id + 2);
    struct ENTRY {
        int32_t days_ago;
        uint8_t type;
        PLAYER* player;
        TEAM* team;
        TEAM* other;
        const char* text;
    };
    // Oldest first, as the league logs them.
    const ENTRY entries[] = {
        {200, 7, cal, club("Boston"), nullptr, ""},
        {120, 6, cal, club("Boston"), nullptr, ""},
        {95, 3, ben, club("Tucson"), nullptr, ""},
        {90, 0, ada, club("Halifax"), nullptr, "1 year, $500,000"},
        {3, 8, cal, nullptr, club("Halifax"), ""},
        {3, 1, ben, club("Tucson"), club("Boston"), ""},
        {1, 9, ada, club("Halifax"), nullptr, "3 years, $9,000,000"},
    };
    for (const ENTRY& e : entries) {
        auto* transaction = new LEAGUE_TRANS();
        transaction->date = database->world->current_date;
        transaction->date.subtract_days(e.days_ago);
        transaction->type = e.type;
        transaction->player_id = e.player->id;
        // 0 stands for no club. A player becoming a free agent has none now, only the club he
        // left.
        transaction->team_id = e.team ? e.team->team_id : 0;
        transaction->other_team_id = e.other ? e.other->team_id : 0;
        transaction->text.set(e.text);
        league->transactions.add(transaction);
    }
    home_page_tab = HOME_TAB_TRANSACTIONS;
    LEAGUE_HOME_PAGE* page = open();
    std::vector<std::string> rows = tab_rows();
    rows.erase(rows.begin());
    EXPECT_EQ(rows, (std::vector<std::string>{
                        "Saturday, April 10th, 2027",
                        "HAL|SS Ada Quill|Contract Ext. (3 years, $9,000,000)",
                        "Thursday, April 8th, 2027",
                        "TUC|SS Ben Roe|Trade (from BOS)",
                        "HAL|SS Cal Sims|Becomes FA",
                        "Monday, January 11th, 2027",
                        "HAL|SS Ada Quill|FA signing (1 year, $500,000)",
                        "Wednesday, January 6th, 2027",
                        "TUC|SS Ben Roe|Draft pick",
                    }));
    // A player who left the user's club as a free agent links to it, in red.
    auto* former = dynamic_cast<WM_BUTTON*>(page->tab_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{5}));
    ASSERT_NE(former, nullptr);
    EXPECT_EQ(former->callback_code, club("Halifax")->team_id);
    EXPECT_EQ(former->text_colour, colour_of(STYLE_GRID_ENTRY_BUTTON_RED));

    // Any parent makes this a minor league, whose tab shows a single notice under the buttons. It
    // is put back at the end of the test.
    league->parent_league_id = 1;
    page->request_refresh();
    frames();
    rows = tab_rows();
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.back(), "Minor league transactions are unavailable.");
    league->parent_league_id = 0;
}

TEST_F(LeagueHomePage, InjuriesShowTheNatureAndLengthOrWhatOverridesThem)
{
    add_leaders();
    struct CASE {
        bool injured, day_to_day, career_over;
        int16_t days_left;
        uint8_t disabled_list_days;
        const char* text;
    };
    // A career-ending injury hides the length, and so does a length of 1000 days, even for a
    // day-to-day injury. A length in days is shown for 3, in weeks for 8. Days left on the
    // disabled list are enough to be listed, with no text when the injury itself is over.
    const CASE cases[] = {
        {true, true, false, 3, 0, "Day-to-Day, 3 days"},
        {true, false, false, 8, 15, "Out, one week"},
        {true, false, true, 8, 15, "Career Over!"},
        {true, true, false, 1000, 0, "Diagnosis pending"},
        {false, false, false, 0, 5, ""},  // healed, still on the disabled list
        {false, false, false, 0, 0, nullptr},  // healthy: not listed
    };
    club("Halifax")->add_player_to_roster_lists(ada);
    home_page_tab = HOME_TAB_INJURIES;
    open();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "healthy");
        ada->injury_is_injured = c.injured ? 1 : 0;
        ada->injury_dtd_injury = c.day_to_day ? 1 : 0;
        ada->injury_career_ending = c.career_over ? 1 : 0;
        ada->injury_left = c.days_left;
        ada->injury_dl_left = c.disabled_list_days;
        shown_page()->request_refresh();
        frames();
        const std::vector<std::string> rows = tab_rows();
        // Clubs have a heading row even without injured players. For a healthy Ada, the row after
        // her club's heading is therefore the next club's.
        const auto heading = std::find(rows.begin(), rows.end(), "Halifax Harbourmen");
        ASSERT_NE(heading, rows.end());
        ASSERT_NE(heading + 1, rows.end());
        if (c.text)
            EXPECT_EQ(*(heading + 1), std::string("SS Ada Quill|") + c.text);
        else
            EXPECT_EQ(*(heading + 1), "Monterey Otters");
    }
}

TEST_F(LeagueHomePage, MilestonesCountOnlyThisLeaguesLinesOfLivePlayers)
{
    // 2000, 870 and this season's 10 hits make 2880; 200, 98 and 1 home runs make 299. He is
    // listed twice, once for each milestone.
    PLAYER* veteran = add_hitter(next_id(), "Gus", "Veld", club("Boston"), 10, 1);
    add_career_line(veteran, SEASON - 12, LEAGUE_ID, 2000, 200);  // a line holds at most 255 home runs
    add_career_line(veteran, SEASON - 11, LEAGUE_ID, 870, 98);
    PLAYER* retired = add_hitter(next_id(), "Hal", "Moss", club("Reno"), 0, 0);
    add_career_line(retired, SEASON - 3, LEAGUE_ID, 1990, 10);
    // Retirement does not take a player off the list: his 1990 hits are shown with 10 missing.
    // Deletion does, although the next player needs as few.
    retired->retired = 1;
    PLAYER* gone = add_hitter(next_id(), "Ivo", "Gray", club("Reno"), 0, 0);
    add_career_line(gone, SEASON - 3, LEAGUE_ID, 2990, 10);
    gone->deleted = 1;
    PLAYER* travelled = add_hitter(next_id(), "Jon", "Kell", club("Eugene"), 10, 0);
    add_career_line(travelled, SEASON - 5, 1, 2980, 0);  // another league's hits do not count
    // With this season's 10 he has 1490 hits here. That is 10 short of 1500 but below the minimum
    // of 1500, so he is left out; with the other league's 2980 it would be 4470, and he would be
    // listed for 4500.
    add_career_line(travelled, SEASON - 4, LEAGUE_ID, 1480, 0);
    home_page_tab = HOME_TAB_MILESTONES;
    open();
    std::vector<std::string> rows = tab_rows();
    rows.erase(rows.begin(), rows.begin() + 2);
    EXPECT_EQ(rows, (std::vector<std::string>{"Gus Veld|0|BOS|3000 Hits|120", "Hal Moss|0|REN|2000 Hits|10",
                                              "Gus Veld|0|BOS|300 Home Runs|1"}));
}

// ---- The leaderboards -------------------------------------------------------

TEST_F(LeagueHomePage, ATallBoxShowsEveryStatisticInItsFormat)
{
    add_leaders();
    LEAGUE_HOME_PAGE* page = open();
    // Built directly with a height of its own, since the box on the page is too short for all
    // rows. Below the 20-pixel header there is room for nine rows of 72 and 30 pixels more for the
    // filler.
    WM_GRID* grid = build_home_leader_box(page->frame, *league, HOME_PITCHING_LEADERS,
                                          WM_RECT{0, 0, 300, 20 + 9 * 72 + 30}, -1);
    ASSERT_NE(grid, nullptr);
    // Seven statistics, two empty rows and the filler.
    EXPECT_EQ(grid->row_count, 1 + 9 + 1);
    std::vector<std::string> leaders;
    for (int32_t r = 1; r <= 7; ++r) {
        WM_SCREEN_OBJECT* block = grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{r});
        // A missing block makes the list shorter, so the comparison below fails and shows what is
        // there.
        if (!block)
            continue;
        std::string line;
        // The first three children are the title, the leader's name and his value.
        for (int32_t i = 0; i < block->children.count() && i < 3; ++i) {
            WM_SCREEN_OBJECT* child = block->children.at(i);
            if (auto* button = dynamic_cast<WM_BUTTON*>(child))
                line += std::string(button->get_text()) + "|";
            else if (auto* label = dynamic_cast<WM_SCRIPT*>(child))
                line += std::string(label->get_text()) + "|";
        }
        leaders.push_back(line);
    }
    // For the earned run average and FIP the lowest value leads, for the others the highest. The
    // averages are 2.50 for Ortiz and 15 * 9 / 45.67 = 2.96 for Park.
    EXPECT_EQ(leaders, (std::vector<std::string>{"Earned Run Average|D. Ortiz (VIC)|2.50|",
                                                 "Wins|E. Park (QUE)|4|", "Strikeouts|E. Park (QUE)|45|",
                                                 "Saves|D. Ortiz (VIC)|0|", "WAR|E. Park (QUE)|3.1|", "FIP|D. Ortiz (VIC)|1.20|",
                                                 "Innings Pitched|E. Park (QUE)|45.2|"}));
    WM_GRID* batting = build_home_leader_box(page->frame, *league, HOME_BATTING_LEADERS, WM_RECT{0, 0, 300, 300}, -1);
    ASSERT_NE(batting, nullptr);
    WM_SCREEN_OBJECT* average = batting->get_cell_object(GRID_COLUMN{2}, GRID_ROW{1});
    ASSERT_NE(average, nullptr);
    ASSERT_EQ(average->children.count(), 7);  // the title, then three names and values
    // Child 6 is the value of the third batter. Averages are written without the zero before the
    // point.
    EXPECT_STREQ(dynamic_cast<WM_SCRIPT*>(average->children.at(6))->get_text(), ".300");
}

TEST_F(LeagueHomePage, ASubLeagueChoiceFiltersEveryLeaderboard)
{
    add_leaders();
    LEAGUE_HOME_PAGE* page = open();
    // Builds a box with the sub-league currently stored and reads the first name of its first
    // statistic; child 0 is the title. A missing grid, block or name gives an empty string, which
    // matches no case.
    const auto leader_of = [&](HOME_LEADER_BOX box) {
        WM_GRID* grid = build_home_leader_box(page->frame, *league, box, WM_RECT{0, 0, 300, 260},
                                              home_page_leader_sub_league);
        WM_SCREEN_OBJECT* block = grid ? grid->get_cell_object(GRID_COLUMN{2}, GRID_ROW{1}) : nullptr;
        auto* first = block && block->children.count() > 1 ? dynamic_cast<WM_BUTTON*>(block->children.at(1)) : nullptr;
        return std::string(first ? first->get_text() : "");
    };
    struct CASE {
        int32_t sub_league;
        const char* batter;
        const char* team;
    };
    // Combined and Atlantic both name Ada, so only the Pacific row shows that the filter works.
    // Each case also checks the clubs' board, which takes its leader from the clubs and not from
    // the hitters added here.
    const CASE cases[] = {{-1, "A. Quill (HAL)", "Halifax Harbourmen"},
                          {0, "A. Quill (HAL)", "Halifax Harbourmen"},
                          {1, "B. Roe (TUC)", "Victoria Orcas"}};
    for (const CASE& c : cases) {
        handle_leaders_choice(page, c.sub_league);
        EXPECT_EQ(leader_of(HOME_BATTING_LEADERS), c.batter) << c.sub_league;
        EXPECT_EQ(leader_of(HOME_TEAM_BATTING_LEADERS), c.team) << c.sub_league;
    }
}

}  // namespace
