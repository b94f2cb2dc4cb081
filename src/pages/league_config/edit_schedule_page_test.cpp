// The schedule editor on the league pages' small real league: its link
// and lock, the season rule of the whole-schedule operations, the day
// view's games and their edits, the series block, and a schedule written
// to a file and read back through the page's choosers.

#include "pages/league_config/edit_schedule_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "model/season/schedule_edits.h"
#include "model/season/scheduled_game.h"
#include "model/world/schedule_makers.h"
#include "pages/game_setup/game_setup_league_functions.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/league/league_pages_test_support.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "ui/framework/box_recorder_test_support.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using league_pages_test::LEAGUE_ID;
using league_pages_test::LEAGUE_PAGES_BENCH;
using league_pages_test::SEASON;
using wm_test::WM_TEST_BENCH;

// SetUp makes this day the league's start date, which is the day a bookmarked page opens on. It
// therefore holds just the fixture's own games, and tests can rely on exact row numbers and
// counts.
constexpr int32_t EDIT_DAY = 12;  // the scripted games end on the 10th

// Six games share EDIT_DAY: three open ones of the league, one played, one deleted and one
// belonging to league 1. The day view must list the first four, in the order they were added, so
// adding or reordering a game here shifts the rows that tests address by number.
class EditSchedulePage : public LEAGUE_PAGES_BENCH {
protected:
    // The base class runs first because the league, the clubs and the database used below come
    // from it.
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        register_edit_schedule_page();
        // gs_developer_tools is global and changes what clearing a schedule may do, so its value
        // is saved for TearDown and each test starts with it off.
        saved_tools = gs_developer_tools;
        gs_developer_tools = false;
        duva_srand(5);
        // Generating, importing and clearing are open in the preseason; the test of their refusal
        // moves the league on from this state before it opens the page.
        league->league_state = LEAGUE_STATE_PRESEASON;
        league->start_date.set_date(4, SEASON, EDIT_DAY);
        league->preferred_start_date = league->start_date;
        halifax_quebec = add_open_game(club("Halifax"), club("Quebec"), 1905);
        add_open_game(club("Boston"), club("Norfolk"), 1305);
        add_open_game(club("Victoria"), club("Monterey"), 1405);
        // The flag is set after the call because add_open_game clears it. This gives the day one
        // game that must be shown but not edited.
        played = add_open_game(club("Tucson"), club("Reno"), 1905);
        played->played = 1;
        add_open_game(club("Eugene"), club("Boise"), 1905)->deleted = 1;
        // Created like the others and then handed to league 1, so the same day holds a game that
        // neither the day view nor live_games may count.
        SCHEDULED_GAME* other = add_open_game(montreal, denver, 1905);
        other->league_id = 1;
    }
    // Popups go before the base class takes the bench down. The loop asks for the topmost popup
    // anew each time, because removing one brings up the next.
    void TearDown() override
    {
        gs_developer_tools = saved_tools;
        while (auto* shown = wm_topmost_shown_popup())
            wm_remove_popup(nullptr, shown, true);
        LEAGUE_PAGES_BENCH::TearDown();
    }

    // Turns a finished game from the bench into one still to be played: the 0:0 result stays, but
    // played and innings are cleared. The time is hours times 100 plus minutes on a 24-hour clock,
    // so 1905 is shown as 7:05 pm.
    SCHEDULED_GAME* add_open_game(TEAM* away, TEAM* home, uint16_t time)
    {
        SCHEDULED_GAME* game = add_game(EDIT_DAY, away, home, 0, 0);
        game->played = 0;
        game->innings = 0;
        game->time = time;
        return game;
    }

    // A page made from a link waits in the content area's pending slot until it is shown. The
    // result is null when the slot holds nothing or a page of another class, which is how tests
    // notice that the wrong page was opened.
    static EDIT_SCHEDULE_PAGE* pending_page()
    {
        auto* page = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        return dynamic_cast<EDIT_SCHEDULE_PAGE*>(page);
    }
    // The page a bookmark of the league opens, shown.
    EDIT_SCHEDULE_PAGE* open_bookmark(int32_t league_id)
    {
        // The link is filled by hand as a stored bookmark would be: page id first, then the league
        // id. Writing moves the link's position, so it goes back to 0 or the page would read past
        // the id.
        PAGE_LINK link;
        link.page_id = EDIT_SCHEDULE_PAGE_ID;
        write_long(&link, league_id);
        link.seek(0, false);
        EXPECT_TRUE(link.create_page());
        EDIT_SCHEDULE_PAGE* page = pending_page();
        return page ? show(page) : nullptr;
    }
    EDIT_SCHEDULE_PAGE* open() { return open_bookmark(LEAGUE_ID); }
    // The next frame builds the page again when it asked to be.
    EDIT_SCHEDULE_PAGE* rebuilt(EDIT_SCHEDULE_PAGE* page)
    {
        // The page object survives a rebuild, but its grids and lists need not. Tests keep the
        // page pointer and look up each widget again after calling this.
        WM_TEST_BENCH::frame();
        EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page);
        return page;
    }

    // The shown message box's text, every box removed; "" without one.
    static std::string take_box(int32_t* help_topic = nullptr)
    {
        // Text and help topic come from the topmost box and must be read before the loop removes
        // it. The loop ends at the first popup that is not a MESSAGE_BOX, so a file chooser
        // underneath stays open.
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        const std::string text = box && box->text_box ? box->text_box->get_text() : "";
        // The help topic is recognised by the code of the box's Help button; 0 means there is no
        // box, or one with neither of the two topics.
        if (help_topic)
            *help_topic = box && box->find_button(30000020) ? 30000020
                          : box && box->find_button(30000022) ? 30000022
                                                              : 0;
        while (auto* shown = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, shown, true);
        return text;
    }

    // An empty cell, a widget that is not a WM_SCRIPT and a script without text all give "". A
    // test that must tell them apart looks at the cell object itself.
    static std::string cell_text(const WM_GRID* grid, int32_t column, int32_t row)
    {
        const auto* label = dynamic_cast<const WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}));
        return label && label->get_text() ? label->get_text() : "";
    }
    // The game ids the day view lists, in its order.
    static std::vector<std::string> listed_games(const EDIT_SCHEDULE_PAGE* page)
    {
        std::vector<std::string> ids;
        // Rows 0 and 1 are the captions, so games start at row 2 and a grid of 6 rows gives 4 ids.
        // A page without a day grid gives an empty list.
        for (int32_t r = 2; page->day_grid && r < page->day_grid->row_count; ++r)
            ids.push_back(cell_text(page->day_grid, 0, r));
        return ids;
    }
    // Walks the grid row by row and returns the first widget of type T that passes the test, or
    // null, also for a null grid. The cell count is taken from each row, since rows of one grid
    // can have different columns.
    template <class T, class TEST>
    static T* find_cell(const WM_GRID* grid, TEST test)
    {
        for (int32_t r = 0; grid && r < grid->row_count; ++r)
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                if (auto* found = dynamic_cast<T*>(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}));
                    found && test(found))
                    return found;
        return nullptr;
    }
    // A list carries two numbers: the page code, stored in its user data pointer, and its value in
    // code. The page code tells what the list chooses; the value is the game id in the day grid
    // and the side in the series grid, 0 for the visitors and 1 for the home club.
    static WM_LIST_BOX* list_of(const WM_GRID* grid, int32_t code, int32_t value)
    {
        return find_cell<WM_LIST_BOX>(grid, [&](WM_LIST_BOX* list) {
            return int32_t(reinterpret_cast<intptr_t>(list->list_user_data)) == code && list->code == value;
        });
    }
    // The user picks the item of that value from the list.
    static int32_t choose(EDIT_SCHEDULE_PAGE* page, WM_LIST_BOX* list, int32_t item_value)
    {
        // Selecting and reporting are two steps here: the selection is set first because the page
        // reads it from the list, then the page gets the same code and value the list would send.
        // The list must exist, so a lookup that may fail is asserted before this call.
        list->select_by_value(item_value, true);
        return page->handle_page(list, int32_t(reinterpret_cast<intptr_t>(list->list_user_data)), list->code);
    }
    // Counts this league's games on all days, not just EDIT_DAY. Games of league 1 are left out,
    // so the count can reach 0 while the world still holds games.
    int32_t live_games() const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < database->world->scheduled_games.count; ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.get(i));
            count += game && !game->deleted && game->league_id == LEAGUE_ID;
        }
        return count;
    }

    SCHEDULED_GAME* halifax_quebec = nullptr;
    SCHEDULED_GAME* played = nullptr;
    bool saved_tools = false;
};

// A link holds the league id alone; a bookmark shows the league's first
// day, and a link without its id builds nothing and says why.
TEST_F(EditSchedulePage, TheLinkCarriesTheLeagueAndABrokenOneBuildsNothing)
{
    EDIT_SCHEDULE_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Four bytes are one 32-bit league id: the chosen day is not stored, which is why a bookmark
    // comes back to the league's start date.
    ASSERT_EQ(link.size(), 4);
    link.seek(0, false);
    int32_t id = 0;
    ASSERT_TRUE(read_long(&link, &id));
    EXPECT_EQ(id, LEAGUE_ID);
    EXPECT_TRUE(page->selected_date.equals(league->start_date));
    EXPECT_NE(page->frame, nullptr);

    // The recorder must stand before the link is opened, because reading the missing id already
    // reports the first error and building the page reports the second. The expected list checks
    // that order too.
    framework_test::BOX_RECORDER boxes;
    PAGE_LINK empty;
    empty.page_id = EDIT_SCHEDULE_PAGE_ID;
    // Opening the link still succeeds and leaves a page in the slot; the failure shows in the
    // missing frame once that page is built.
    EXPECT_TRUE(empty.create_page());
    EDIT_SCHEDULE_PAGE* broken = pending_page();
    ASSERT_NE(broken, nullptr);
    show(broken);
    EXPECT_EQ(broken->frame, nullptr);
    EXPECT_EQ(boxes.errors(), (std::vector<std::string>{
                                  "EDIT_SCHEDULE_PAGE::EDIT_SCHEDULE_PAGE - unable to read user id from page link",
                                  "EDIT_SCHEDULE_PAGE::create_page - invalid league ID"}));
}

// Locked out of an online league the page builds and changes nothing,
// also when it is reached from a bookmark.
TEST_F(EditSchedulePage, TheCommissionerLockHoldsForABookmark)
{
    WORLD* world = database->world;
    // The lock needs both online mode and a password that does not count as empty. The wrong
    // attempt is made on purpose: it must leave the lock closed.
    world->settings.online_league_mode = 1;
    ASSERT_TRUE(world->set_commish_password("secret"));
    world->check_commish_password("wrong");
    EDIT_SCHEDULE_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->frame, nullptr);
    // The locked page has no controls, so the events are sent straight to the handler. This shows
    // that the handler checks the lock itself and does not lean on the missing widgets.
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_CLEAR_CONFIRMED, 0);
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_DELETE_GAME, halifax_quebec->game_id);
    EXPECT_FALSE(halifax_quebec->deleted);
    // The refusal is silent, unlike the one outside the preseason, which explains itself in a box.
    EXPECT_EQ(take_box(), "");
}

// In the season generating, importing and clearing only say why not; with
// the developer tools clearing asks and then clears.
TEST_F(EditSchedulePage, OutsideThePreseasonTheWholeScheduleOperationsAreRefused)
{
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    EDIT_SCHEDULE_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    struct CASE {
        int32_t code;
        const char* text;
    };
    // The first four codes answer with a reason and a Help button. The confirmed code comes from a
    // box that was already answered, so it must do nothing and show nothing.
    const CASE cases[] = {
        {EDIT_SCHEDULE_CODE_GENERATE, "Schedules can only be generated during pre-season."},
        {EDIT_SCHEDULE_CODE_IMPORT, "Schedules can only be imported during pre-season."},
        {EDIT_SCHEDULE_CODE_IMPORT_2, "Schedules can only be imported during pre-season."},
        {EDIT_SCHEDULE_CODE_CLEAR, "Schedules can only be cleared during pre-season."},
        {EDIT_SCHEDULE_CODE_CLEAR_CONFIRMED, ""},  // a box left open from the preseason
    };
    // Taken once before the loop, so a change made by any of the cases fails that case and the
    // ones after it.
    const int32_t games = live_games();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        page->handle_page(nullptr, c.code, 0);
        int32_t help = 0;
        EXPECT_EQ(take_box(&help), c.text);
        EXPECT_EQ(help, c.text[0] ? 30000020 : 0);
        EXPECT_EQ(live_games(), games);
    }

    // The league is still in its regular season; the developer tools alone turn the refusal into a
    // question.
    gs_developer_tools = true;
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_CLEAR, 0);
    auto* question = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->find_button(EDIT_SCHEDULE_CODE_CLEAR_CONFIRMED), nullptr);
    // Taking the box also closes it, so the confirmation below arrives with no question open and
    // works from its code alone.
    EXPECT_EQ(take_box(), "ARE YOU SURE?\nThis will erase the schedule!");
    EXPECT_EQ(live_games(), games) << "only asked";
    // The result tells the window manager to take the question box away, and the games are already
    // gone when the call returns.
    EXPECT_EQ(page->handle_page(nullptr, EDIT_SCHEDULE_CODE_CLEAR_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(live_games(), 0);
}

// The day lists the league's live games in list order: not the deleted
// one, not another league's; a played game is shown without controls, and
// a day without games has only its caption rows.
TEST_F(EditSchedulePage, TheDayListsTheLeaguesLiveGamesAndOffersOnlyTheOpenOnes)
{
    EDIT_SCHEDULE_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> ids = listed_games(page);
    // Halifax, Boston, Victoria and Tucson are the visitors of the four; the Eugene game is
    // deleted and the Montreal game is league 1's.
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids.front(), std::to_string(halifax_quebec->game_id));
    EXPECT_EQ(ids.back(), std::to_string(played->game_id));
    const WM_GRID* grid = page->day_grid;
    // The played game was added fourth: two caption rows and three games stand before it, so its
    // row is 2 + 3 = 5.
    const int32_t played_row = 5;
    EXPECT_EQ(grid->get_cell_object(GRID_COLUMN{6}, GRID_ROW{played_row}), nullptr) << "no Delete";
    // Club and time are plain labels in the played row. In an open row the time is an edit field,
    // as the Boston game in row 3 shows.
    EXPECT_EQ(cell_text(grid, 1, played_row), "Tucson Saguaros");
    EXPECT_EQ(cell_text(grid, 5, played_row), "7:05 pm");
    auto* time = dynamic_cast<WM_TEXT_EDIT*>(grid->get_cell_object(GRID_COLUMN{5}, GRID_ROW{3}));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(std::string(time->get_text()), "1:05 pm");

    // The game type list of the add block has no all-star game.
    WM_LIST_BOX* types = list_of(page->series_grid, EDIT_SCHEDULE_CODE_SERIES_TYPE, 0);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->item_count, 4);
    EXPECT_EQ(types->selected_value, GAME_TYPE_EXHIBITION);

    // The selector takes a finished date, so the lambda builds the day after EDIT_DAY in place.
    // Setting it does not tell the page; the event sent below does.
    page->date_selector->set_date([] {
        CALENDAR_DATE day;
        day.set_date(4, SEASON, EDIT_DAY + 1);
        return day;
    }());
    page->handle_page(page->date_selector, EDIT_SCHEDULE_CODE_DATE, EDIT_SCHEDULE_CODE_DATE);
    rebuilt(page);
    EXPECT_EQ(page->selected_date.day, EDIT_DAY + 1);
    EXPECT_TRUE(listed_games(page).empty());
    // The two caption rows remain, so the grid exists on a day without games and listed_games
    // starts past its end.
    EXPECT_EQ(page->day_grid->row_count, 2);
}

// Each control reaches one model operation: what it refuses leaves the
// game as it was and says why.
TEST_F(EditSchedulePage, AGamesTeamsTimeAndDeletionGoThroughTheModel)
{
    EDIT_SCHEDULE_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    const int32_t id = halifax_quebec->game_id;
    const int32_t quebec = club("Quebec")->team_id;
    const int32_t portland = club("Portland")->team_id;
    const int32_t halifax = club("Halifax")->team_id;
    struct CASE {
        int32_t code;
        int32_t chosen;
        bool refused;
        int32_t away, home;
    };
    // The cases build on each other. Halifax at Quebec becomes Halifax at Portland; no club is
    // refused, and so is Portland as its own visitor. Quebec is then accepted as the visitor
    // because the first case freed it from the home side. Changing the order changes the expected
    // clubs.
    const CASE cases[] = {
        {EDIT_SCHEDULE_CODE_HOME_TEAM, portland, false, halifax, portland},
        {EDIT_SCHEDULE_CODE_HOME_TEAM, 0, true, halifax, portland},         // "No Team Selected"
        {EDIT_SCHEDULE_CODE_VISITING_TEAM, portland, true, halifax, portland},  // itself
        {EDIT_SCHEDULE_CODE_VISITING_TEAM, quebec, false, quebec, portland},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Looked up in each round because the rebuild at the end of the last one may have replaced
        // the list.
        WM_LIST_BOX* list = list_of(page->day_grid, c.code, id);
        ASSERT_NE(list, nullptr);
        choose(page, list, c.chosen);
        EXPECT_EQ(take_box().empty(), !c.refused);
        EXPECT_EQ(halifax_quebec->away_team, c.away);
        EXPECT_EQ(halifax_quebec->home_team, c.home);
        rebuilt(page);
    }

    struct TIME {
        const char* typed;
        bool refused;
        uint16_t stored;
    };
    // These cases also run in order. "1:05 pm" is stored as 1305; "25:00" is refused and 1305
    // stays; "12:05 am" is hour 0 and minute 5, stored as 5; an empty text is not an error and
    // leaves the 5.
    const TIME times[] = {{"1:05 pm", false, 1305}, {"25:00", true, 1305}, {"12:05 am", false, 5}, {"", false, 5}};
    for (const TIME& t : times) {
        SCOPED_TRACE(t.typed);
        // The field is known by its callback code, which is the id of the game it edits.
        auto* field = find_cell<WM_TEXT_EDIT>(page->day_grid, [&](WM_TEXT_EDIT* edit) { return edit->callback_code == id; });
        ASSERT_NE(field, nullptr);
        field->text.set(t.typed);
        page->handle_page(field, EDIT_SCHEDULE_CODE_TIME, id);
        EXPECT_EQ(take_box().empty(), !t.refused);
        EXPECT_EQ(halifax_quebec->time, t.stored);
        rebuilt(page);
    }

    // The view offers no Delete for a played game, so the code is sent directly: the refusal has
    // to come from the operation and not from the missing button.
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_DELETE_GAME, played->game_id);
    EXPECT_EQ(take_box(), "This game has already been played and cannot be changed.");
    EXPECT_FALSE(played->deleted);
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_DELETE_GAME, id);
    EXPECT_TRUE(halifax_quebec->deleted);
    rebuilt(page);
    // Four games were listed at the start. The played one survived its refusal, and the deleted
    // one leaves the list at the next build.
    EXPECT_EQ(listed_games(page).size(), 3u);
}

// The series block's lists follow the chosen leagues; a series of the same
// club on both sides creates nothing, and one whose home side is another
// league's belongs to that league.
TEST_F(EditSchedulePage, ASeriesNeedsTwoClubsAndBelongsToTheHomeSidesLeague)
{
    EDIT_SCHEDULE_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    const int32_t games = live_games();
    // Value 0 is the visiting side and 1 the home side. The page is rebuilt after each choice, and
    // what was chosen must outlive the rebuild for the final request to find it.
    choose(page, list_of(page->series_grid, EDIT_SCHEDULE_CODE_SERIES_TEAM, 0), club("Boise")->team_id);
    rebuilt(page);
    choose(page, list_of(page->series_grid, EDIT_SCHEDULE_CODE_SERIES_TEAM, 1), club("Boise")->team_id);
    rebuilt(page);
    // This 3 is set once and has to last through the refused attempt and the change of league; the
    // count at the end depends on it.
    choose(page, list_of(page->series_grid, EDIT_SCHEDULE_CODE_SERIES_GAMES, 0), 3);
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_SCHEDULE_SERIES, 0);
    EXPECT_EQ(take_box(), "A team cannot play against itself.");
    EXPECT_EQ(live_games(), games);

    // The home side moves to league 1 while the visitors stay Boise, which makes the accepted
    // series one between two leagues.
    choose(page, list_of(page->series_grid, EDIT_SCHEDULE_CODE_SERIES_LEAGUE, 1), 1);
    rebuilt(page);
    EXPECT_EQ(page->series_team_id[1], 0) << "a new league's list starts empty";
    WM_LIST_BOX* home = list_of(page->series_grid, EDIT_SCHEDULE_CODE_SERIES_TEAM, 1);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->item_count, 3) << "No Team Selected, Denver, Montreal; not the all-star club";
    choose(page, home, denver->team_id);
    rebuilt(page);
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_SCHEDULE_SERIES, 0);
    EXPECT_EQ(take_box(), "");
    rebuilt(page);
    // live_games and the day view both look at this league alone, so a series stored under league
    // 1 leaves both unchanged. The loop below finds the games in the world's list.
    EXPECT_EQ(live_games(), games) << "the games are the other league's";
    EXPECT_EQ(listed_games(page).size(), 4u);
    int32_t denver_home = 0;
    for (int32_t i = 0; i < database->world->scheduled_games.count; ++i) {
        const auto* game = static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.get(i));
        if (game && !game->deleted && game->home_team == denver->team_id && game->league_id == 1 &&
            game->away_team == club("Boise")->team_id)
            ++denver_home;
    }
    // Three is the number of games chosen earlier. The fixture's own game at Denver is not
    // counted, since its visitors are Montreal and not Boise.
    EXPECT_EQ(denver_home, 3);
}

// Reads the entries of the header's "Schedule..." menu from a page opened with two sub leagues,
// then from a second page opened after one is removed. The two imports for a single sub league
// must disappear, and the other entries keep their order.
TEST_F(EditSchedulePage, ALeagueOfOneSubLeagueOffersNoSubLeagueImports)
{
    auto entries = [](const EDIT_SCHEDULE_PAGE* page) {
        std::vector<std::string> out;
        // The header can hold other objects, so the menu is found by its type and caption. Items
        // that cannot be had are skipped.
        for (WM_SCREEN_OBJECT* object : page->frame->header_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object); menu && std::string(menu->get_text()) == "Schedule...")
                for (int32_t i = 0; i < menu->popup->item_count; ++i)
                    if (WM_BUTTON* item = menu->popup->get_item(i))
                        out.emplace_back(item->get_text());
        return out;
    };
    EXPECT_EQ(entries(open()),
              (std::vector<std::string>{"Clear Schedule", "Export to file", "Import from file",
                                        "Import for 1st sub league", "Import for 2nd sub league", "Report: Grid",
                                        "Report: Evaluation"}));
    league->sub_leagues.remove_at(1);  // the list owns it
    EXPECT_EQ(entries(open()), (std::vector<std::string>{"Clear Schedule", "Export to file", "Import from file",
                                                         "Report: Grid", "Report: Evaluation"}));
}

// The export proposes the league's schedule key; the file it writes, read
// back for the whole league, gives the same games and is remembered. A
// damaged file is refused with the importer's reason, and a cancelled
// chooser changes nothing.
TEST_F(EditSchedulePage, AnExportedScheduleImportsBackThroughTheChoosers)
{
    league->allstar_game = 0;
    // This step relies on the deletion marking games and leaving the objects in place: the two
    // kept pointers are used right after it, and clearing their flags brings back just these two
    // games for the file.
    database->world->delete_league_games(LEAGUE_ID, false);
    halifax_quebec->deleted = 0;
    played->deleted = 0;
    played->played = 0;
    // Gives the second file name a value, so that finding it empty at the end proves the import
    // for the whole league cleared it.
    league->schedule_file_2.set("west.lsdl");
    // A game is compared by day, clubs and time in list order. Its id is left out, so games made
    // anew by the import still count as the same.
    auto games_of_league = [&] {
        std::vector<std::tuple<int, int32_t, int32_t, uint16_t>> out;
        for (int32_t i = 0; i < database->world->scheduled_games.count; ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(database->world->scheduled_games.get(i));
            if (game && !game->deleted && game->league_id == LEAGUE_ID)
                out.emplace_back(game->day, game->away_team, game->home_team, game->time);
        }
        return out;
    };
    const auto before = games_of_league();
    EDIT_SCHEDULE_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    // Looks again at each call, because every export or import opens a chooser of its own. Null
    // means that no file chooser is on top.
    auto chooser = [] { return dynamic_cast<SELECT_FILE_DIALOG*>(wm_topmost_shown_popup()); };

    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_EXPORT, 0);
    ASSERT_NE(chooser(), nullptr);
    // The proposed name is the schedule key with the file extension added. The test then writes
    // its own name into the dialog's buffer, as if the user had typed it, so the file can be found
    // and removed later.
    EXPECT_EQ(std::string(chooser()->file_name), std::string(league->get_schedule_key(-1, false, false).c_str()) + ".lsdl");
    std::strcpy(chooser()->file_name, "page_trip.lsdl");
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_EXPORT_SAVE, 0);
    // After saving, the page has closed the chooser itself, and the message box is what remains.
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_EQ(take_box(), "Schedule has been written to file.");

    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_IMPORT, 0);
    ASSERT_NE(chooser(), nullptr);
    // Cancel only returns the request to remove the popup. The handler is called directly here, so
    // the test takes the chooser away as the window manager would.
    EXPECT_EQ(page->handle_page(nullptr, EDIT_SCHEDULE_CODE_IMPORT_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    wm_remove_popup(nullptr, chooser(), true);
    // A load that arrives with no chooser open has no file name to work from and must leave the
    // games alone.
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_IMPORT_LOAD, 0);
    EXPECT_EQ(games_of_league(), before) << "a cancelled chooser loads nothing";

    FOLDER schedules;
    ASSERT_TRUE(schedule_files_folder(&schedules));
    if (FILE* damaged = schedules.open_file("wb", "page_damaged.lsdl")) {
        // The tags are never closed, so the file opens but cannot be parsed. This reaches the
        // importer's parse error and not the case of a missing file.
        std::fputs("<SCHEDULE><GAME", damaged);
        std::fclose(damaged);
    }
    {
        framework_test::BOX_RECORDER parse_errors;
        page->handle_page(nullptr, EDIT_SCHEDULE_CODE_IMPORT, 0);
        ASSERT_NE(chooser(), nullptr);
        std::strcpy(chooser()->file_name, "page_damaged.lsdl");
        page->handle_page(nullptr, EDIT_SCHEDULE_CODE_IMPORT_LOAD, 0);
        int32_t help = 0;
        EXPECT_EQ(take_box(&help), "Could not import schedule. Error while parsing the file.");
        // A failed import has a help topic of its own, different from the one shown with the
        // preseason refusals.
        EXPECT_EQ(help, 30000022);
        // The old games must still be there after the failure, so the importer may not drop them
        // before the file proves readable.
        EXPECT_EQ(games_of_league(), before);
    }

    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_IMPORT, 0);
    ASSERT_NE(chooser(), nullptr);
    std::strcpy(chooser()->file_name, "page_trip.lsdl");
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_IMPORT_LOAD, 0);
    // The same page and league now take the good file, which also shows that the failed attempt
    // left nothing behind that blocks the next one.
    EXPECT_EQ(take_box(), "Schedule successfully imported.");
    EXPECT_EQ(games_of_league(), before);
    EXPECT_STREQ(league->schedule_file_1.c_str(), "page_trip.lsdl");
    EXPECT_STREQ(league->schedule_file_2.c_str(), "");
    // Both files lie in the real schedules folder, so they are removed to keep later runs and
    // other tests from finding them.
    schedules.delete_file("page_trip.lsdl");
    schedules.delete_file("page_damaged.lsdl");
}

// Generation asks the model with the format check: a league the generator
// cannot serve keeps its games and is told why; otherwise the schedule
// made replaces the old one.
TEST_F(EditSchedulePage, GenerationRefusesAnUnbalancedLeagueAndKeepsItsGames)
{
    // The makers go back even when the test stops early.
    struct MAKERS_BACK {
        // The current makers are copied when makers_back is created, so it has to stand before the
        // two assignments below; otherwise it would save the replacements and put those back.
        DEFAULT_SCHEDULE_LOADER loader = default_schedule_loader;
        SCHEDULE_MAKER maker = schedule_maker;
        ~MAKERS_BACK()
        {
            default_schedule_loader = loader;
            schedule_maker = maker;
        }
    } makers_back;
    // With no default loader, a schedule can come from the maker alone, so asked counts each
    // attempt to make one.
    default_schedule_loader = nullptr;
    // Static so that the lambda can count without a capture. It is set to 0 separately because a
    // static keeps its value if the test is run again in the same process.
    static int32_t asked = 0;
    asked = 0;
    // Reports success for this league without adding a single game. What is left in the world
    // afterwards therefore shows what the page and the model did with the old games.
    schedule_maker = [](const SCHEDULE_REQUEST& request) {
        ++asked;
        return request.league_id == LEAGUE_ID;
    };
    league->allstar_game = 0;  // the season's events would plan one
    EDIT_SCHEDULE_PAGE* page = open();
    ASSERT_NE(page, nullptr);
    const int32_t games = live_games();
    {
        framework_test::BOX_RECORDER boxes;
        // The rule is turned off after the page was opened, so the check has to read the league at
        // the moment of the request.
        league->rules_schedule_balanced = 0;
        page->handle_page(nullptr, EDIT_SCHEDULE_CODE_GENERATE, 0);
        EXPECT_EQ(boxes.errors().size(), 1u) << "the model says why";
        EXPECT_EQ(take_box(), "Error - could not generate schedule!");
        EXPECT_EQ(live_games(), games);
        // The refusal comes before the maker is asked, which is why the old games could not have
        // been replaced.
        EXPECT_EQ(asked, 0);
    }
    league->rules_schedule_balanced = 1;
    // The same request goes through once the rule is on again, so the balance rule alone made the
    // difference.
    page->handle_page(nullptr, EDIT_SCHEDULE_CODE_GENERATE, 0);
    EXPECT_EQ(take_box(), "Schedule generated!");
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(live_games(), 0) << "the stand-in maker made none of the old games again";
}

// The game setup page's "Edit Schedule" opens this page on its league.
TEST_F(EditSchedulePage, TheGameSetupPagesFunctionOpensIt)
{
    // The setup page is made directly in its league functions view; the button's code is then sent
    // without pressing the button.
    GAME_SETUP_PAGE* setup = show(new GAME_SETUP_PAGE(LEAGUE_ID, GAME_SETUP_VIEW_LEAGUE_FUNCTIONS));
    ASSERT_NE(setup->frame, nullptr);
    // The switch result goes with a new page in the pending slot. That page is not shown yet, so
    // the test reads its league id and does not look for a frame.
    EXPECT_EQ(setup->handle_page(nullptr, SETUP_FUNCTION_EDIT_SCHEDULE, 0), WM_RESULT_SWITCH);
    EDIT_SCHEDULE_PAGE* page = pending_page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->selected_league_id, LEAGUE_ID);
}

}  // namespace
