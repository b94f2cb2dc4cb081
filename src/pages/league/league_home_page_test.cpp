#include "pages/league/league_home_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/league/league_trans.h"
#include "model/mail/mail_message.h"
#include "model/player/stat_records.h"
#include "pages/admin/browser_page.h"
#include "pages/league/league_home_texts.h"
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
    const uint32_t wrap = 0xFFFFFFFFu - 1000u;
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
        TICKER_STATE state;
        state.clock = c.start;
        for (const STEP& step : c.steps) {
            SCOPED_TRACE(step.now);
            EXPECT_EQ(step_ticker(&state, step.now, c.strip_width, c.frame_width), step.moved);
            EXPECT_EQ(state.offset, step.offset);
            EXPECT_EQ(state.paused, step.paused);
        }
    }
}

TEST(LeagueHomeTexts, TheFirstDivisionWordIsShortenedAsStored)
{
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
    const MILESTONE_RULE hits{1500, 500, 200, " Hits"};
    const MILESTONE_RULE home_runs{250, 100, 30, " Home Runs"};
    struct CASE {
        int32_t value;
        const MILESTONE_RULE* rule;
        bool listed;
        int32_t milestone;
        int32_t needs;
    };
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
    for (const auto& c : news)
        EXPECT_EQ(home_news_rows(c[0], c[1]), c[2]) << c[0] << " messages, " << c[1] << " pixels";

    struct CASE {
        int32_t grid_height, picture_height, statistics, filler;
        const char* name;
    };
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
        LEAGUE_PAGES_BENCH::SetUp();
        WM_TEST_BENCH::set_screen_size(1280, 800);
        wm_areas[WM_AREA_TOP_BAR]->resize(1280, 154, false);
        wm_areas[WM_AREA_CONTENT]->resize(1280, 640, false);
        register_league_pages();
        register_browser_page();
        home_page_tab = HOME_TAB_STANDINGS;
        home_page_leader_sub_league = -1;
        manager = add_manager("Dana", "Whitley", club("Halifax"), 0, 0);
        database->active_human_manager = manager;
        manager->league_id = LEAGUE_ID;
        // Today: three games not played yet.
        add_game(SCRIPTED_DAY_TODAY, club("Halifax"), club("Quebec"), 0, 0)->played = 0;
        add_game(SCRIPTED_DAY_TODAY, club("Boston"), club("Norfolk"), 0, 0)->played = 0;
        add_game(SCRIPTED_DAY_TODAY, club("Victoria"), club("Tucson"), 0, 0)->played = 0;
    }
    void TearDown() override
    {
        home_page_tab = HOME_TAB_STANDINGS;
        home_page_leader_sub_league = 0;
        set_clock_source({});
        for (int32_t id : {int32_t(LEAGUE_HOME_PAGE_ID), int32_t(LEAGUE_STANDINGS_PAGE_ID),
                           int32_t(LEAGUE_SCHEDULE_PAGE_ID), int32_t(BROWSER_PAGE_ID), 16, 33}) {
            register_page_class(id, nullptr);
            register_page_constructor(id, nullptr);
        }
        register_screen_opener("BROWSER_PAGE", nullptr);
        if (box_scores) {
            database->box_scores_folder = nullptr;
            delete box_scores;
            fs::remove_all(box_root);
        }
        LEAGUE_PAGES_BENCH::TearDown();
    }

    static constexpr int32_t SCRIPTED_DAY_TODAY = league_pages_test::SCRIPTED_DAYS + 1;

    LEAGUE_HOME_PAGE* open()
    {
        auto* page = show(new LEAGUE_HOME_PAGE());
        frames();
        return page;
    }
    void frames()
    {
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
    }
    LEAGUE_HOME_PAGE* shown_page() const
    {
        return dynamic_cast<LEAGUE_HOME_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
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
        line->ipf = outs;
        line->er = earned_runs;
        line->w = wins;
        line->k = innings;
        line->bf = innings * 4;
        line->ab = innings * 3 + outs;
        player->pitching_lines.add(line);
        return player;
    }
    void add_leaders()
    {
        // Ids are the players' slots, as the database looks them up.
        ada = add_hitter(next_id(), "Ada", "Quill", club("Halifax"), 18, 4);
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
    WM_BUTTON* tab_button(int32_t tab) const
    {
        return dynamic_cast<WM_BUTTON*>(shown_page()->tab_grid->get_cell_object(GRID_COLUMN{tab}, GRID_ROW{0}));
    }
    WM_MENU* leaders_menu() const
    {
        for (WM_SCREEN_OBJECT* object : shown_page()->frame->header_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object))
                return menu;
        return nullptr;
    }
    static std::vector<std::string> items_of(const WM_MENU* menu)
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; menu && menu->popup && i < menu->popup->item_count; ++i)
            if (const WM_BUTTON* item = menu->popup->get_item(i))
                texts.push_back(item->get_text());
        return texts;
    }
    void snapshot_all(const char* name)
    {
        wm_invalidate_all(nullptr);
        WM_TEST_BENCH::frame();
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(name, 0, 160, 1279, 799));
    }

    // The text colour of a button of the style set.
    static uint32_t colour_of(const char* style)
    {
        const WM_BUTTON sample(skin_style(style), 0, 0, 10, 10, "", nullptr, nullptr, nullptr, 0,
                               WM_BUTTON_EVENT_CLICK);
        return sample.text_colour;
    }
    int32_t next_id() const { return database->players.count + 1; }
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
    const std::vector<uint8_t> bytes(link.bytes(), link.bytes() + link.size());
    EXPECT_EQ(bytes, (std::vector<uint8_t>{LEAGUE_ID, 0, 0, 0, 3, 0, 0, 0, 101, 0, 0, 0}));

    current_league_id = 1;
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
    add_career_line(veteran, SEASON - 12, LEAGUE_ID, 2870, 20);

    open();
    ASSERT_NE(shown_page()->frame, nullptr);
    snapshot_all("league_home_standings");
    const struct {
        int32_t tab;
        const char* golden;
        const char* row;
    } cases[] = {
        {HOME_TAB_EVENTS, "league_home_events", "Trading Deadline"},
        {HOME_TAB_TRANSACTIONS, "league_home_transactions", "Trade (from BOS)"},
        {HOME_TAB_INJURIES, "league_home_injuries", "Out, one week"},
        {HOME_TAB_MILESTONES, "league_home_milestones", "Gus Veld|34|BOS|3000 Hits|120"},
        {HOME_TAB_STANDINGS, nullptr, "Last 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        WM_BUTTON* button = tab_button(c.tab);
        ASSERT_NE(button, nullptr);
        click_centre(button);
        frames();
        EXPECT_EQ(home_page_tab, c.tab);
        bool found = false;
        for (const std::string& row : tab_rows())
            found = found || row.find(c.row) != std::string::npos;
        EXPECT_TRUE(found) << c.row;
        if (c.golden)
            snapshot_all(c.golden);
    }
}

TEST_F(LeagueHomePage, AStripClickOpensTheGamesBoxScore)
{
    box_root = fs::path(FOLDER("$USERDATA", true).path) / "league_home_box_scores";
    fs::remove_all(box_root);
    fs::create_directories(box_root);
    box_scores = new FOLDER();
    ASSERT_TRUE(box_scores->set_path_if_exists(box_root.c_str()));
    database->box_scores_folder = box_scores;
    LEAGUE_HOME_PAGE* page = open();
    ASSERT_NE(page->ticker_strip, nullptr);
    // Yesterday's first game: the user's club comes first.
    WM_BUTTON* cell = nullptr;
    for (int32_t i = 0; !cell && i < page->ticker_strip->children.count(); ++i)
        for (int32_t j = 0; !cell && j < page->ticker_strip->children.at(i)->children.count(); ++j)
            cell = dynamic_cast<WM_BUTTON*>(page->ticker_strip->children.at(i)->children.at(j));
    ASSERT_NE(cell, nullptr);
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

namespace {

uint32_t fake_tick = 0;
uint32_t fake_tick_count()
{
    return fake_tick;
}

}  // namespace

TEST_F(LeagueHomePage, TheStripStandsStillForFourSecondsThenSlidesOnTheFakeClock)
{
    fake_tick = 0xFFFFFFFFu - 3000u;  // the slide runs across the tick count's wrap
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
    for (int32_t i = 0; i < 10; ++i)
        news(1 + i / 2, uint8_t(i % 2), ("Story " + std::to_string(i)).c_str(), "A line of text.");
    LEAGUE_HOME_PAGE* page = open();
    ASSERT_NE(page->headline_grid, nullptr);
    const std::vector<std::string> rows = rows_of(page->headline_grid);
    const size_t fit = size_t(page->headline_grid->height / 18);
    ASSERT_EQ(rows.size(), std::min<size_t>(10, fit));
    // Newest day first; on one day the higher hype first.
    EXPECT_EQ(rows[0].substr(0, 8), "Story 9|");
    EXPECT_EQ(rows[1].substr(0, 8), "Story 8|");
    EXPECT_NE(page->article, nullptr);
    auto* first = dynamic_cast<WM_BUTTON*>(page->headline_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{0}));
    auto* second = dynamic_cast<WM_BUTTON*>(page->headline_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(second, nullptr);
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
    const CASE cases[] = {
        {12, false, nullptr},     // past the end of ten: no article, nothing highlighted
        {-4, true, nullptr},      // a damaged link's index reads as the newest article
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
    register_page_constructor(LEAGUE_NEWS_PAGE_ID, nullptr);
    wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
}

TEST_F(LeagueHomePage, TheLeaderboardsMenuListsTheSubLeaguesAndDropsAStaleChoice)
{
    home_page_leader_sub_league = 1;
    open();
    EXPECT_EQ(items_of(leaders_menu()), (std::vector<std::string>{"COMBINED", "Atlantic Conference",
                                                                  "Pacific Conference"}));
    EXPECT_STREQ(leaders_menu()->get_text(), "Leaderboards: Pacific Conference");

    // A league with one sub-league: a stored 1 shows them all.
    delete static_cast<SUB_LEAGUE*>(league->sub_leagues.get(1));
    league->sub_leagues.remove_at(1);
    shown_page()->request_refresh();
    frames();
    EXPECT_EQ(home_page_leader_sub_league, -1);
    EXPECT_EQ(items_of(leaders_menu()), (std::vector<std::string>{"COMBINED", "Atlantic Conference"}));
    EXPECT_STREQ(leaders_menu()->get_text(), "Leaderboards: COMBINED");
}

}  // namespace
