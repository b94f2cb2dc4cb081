// The ballpark page on the content bench: its link, the park it falls back
// to, its four tabs as a user sees them, the commands of its menus and
// edits, the markers dragged on its pictures and its park files.

#include "pages/world/park_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/exchange/exchange_files.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "ui/framework/bar_page_opener.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace fs = std::filesystem;

namespace {

using wm_test::WM_TEST_BENCH;

// Runs the park page against a small database: two parks with teams, a third one marked deleted,
// and two weather records of one nation. open() shows a page and lets frames pass; the tests then
// look controls up by code or caption, or hand commands straight to the page with command(), and
// check the model and the message boxes. Pages are rebuilt or replaced while frames run, so a test
// takes page and widgets anew after a drag or switch. Picture and park files live in real folders,
// which TearDown deletes.
class ParkPage : public content_page_test::CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base goes first, because the steps below write to its database and teams.
        CONTENT_PAGE_BENCH::SetUp();
        register_park_page();
        // A fixed seed gives the random parks the same values in each run.
        duva_srand(3);
        // Must run before league_root is set, as it fills in the ballparks path that one is
        // derived from.
        copy_pictures();
        stadium = add_park("Stadium Field", "default_grass.jpg");
        harbor = add_park("Harbor Grounds", "default_grass.jpg");
        PARK* old = add_park("Old Yard", "default_grass.jpg");
        // Deleted by its flag only, so the park keeps its place as number 3. Several tests rely on
        // that: it must be missing from the selector, yet still be reached by changes to all
        // parks.
        old->deleted = 1;
        montreal->park_id = stadium->park_id;
        denver->park_id = harbor->park_id;
        league = database->get_league(1);
        league->nation_id = nation_id;
        database->world->get_nation(nation_id)->name.set("Canada");
        // Added first and second, these become records 1 and 2, the numbers the weather tests ask
        // for.
        add_weather("Montreal", "Quebec", 20);
        add_weather("Toronto", "Ontario", 30);
        league_root = ballparks.parent_path() / "Find.lg";
        fs::create_directories(league_root);
        database->league_folder = new FOLDER;
        ASSERT_TRUE(database->league_folder->set_path_if_exists(league_root.string().c_str()));
    }
    // Undoes SetUp while the database still exists; the base's TearDown comes last.
    void TearDown() override
    {
        register_page_class(PARK_PAGE_ID, nullptr);
        register_page_constructor(PARK_PAGE_ID, nullptr);
        close_boxes();
        // With an error code remove_all does not throw, so a folder that cannot be removed does
        // not stop the rest of the cleaning up.
        std::error_code ignored;
        fs::remove_all(ballparks, ignored);
        fs::remove_all(league_root, ignored);
        delete database->league_folder;
        // Cleared so that the base's TearDown does not meet a pointer to the freed folder.
        database->league_folder = nullptr;
        CONTENT_PAGE_BENCH::TearDown();
    }

    void copy_pictures()
    {
        const char* data = std::getenv("DUVA_TESTDATA");
        ASSERT_NE(data, nullptr);
        FOLDER custom;
        ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false, nullptr, true));
        ballparks = fs::path(custom.path) / "ballparks";
        fs::create_directories(ballparks);
        // Overwriting lets a run succeed when an earlier one left its pictures behind.
        for (const char* file : {"default_grass.jpg", "default_night.jpg", "default_diagram.png"})
            fs::copy_file(fs::path(data) / ".." / ".." / "data" / "ballparks" / file, ballparks / file,
                          fs::copy_options::overwrite_existing);
    }
    PARK* add_park(const char* name, const char* picture)
    {
        auto* park = new PARK;
        // The random values come first; the fixed ones below then replace those the tests compare.
        park->create_random_park(0, 0, 3, 3, 3, true);
        park->name.set(name);
        park->picture.set(picture);
        park->picture_night.set("default_night.jpg");
        park->picture_diagram.set("default_diagram.png");
        park->capacity = 41250;
        park->wind_direction = 3;
        database->set_park(park);
        return park;
    }
    // Each month is 3 warmer than the last and has 1 more rain. Base 30 gives 30 in January, 30 +
    // 33 = 63 in December and a wind of 15.
    void add_weather(const char* city, const char* region, int16_t base)
    {
        auto* record = new WEATHER;
        record->nation_id = nation_id;
        record->city.set(city);
        record->region.set(region);
        for (int32_t m = 0; m < 12; ++m) {
            record->temperature[m] = int16_t(base + 3 * m);
            record->rain[m] = int16_t(10 + m);
        }
        record->wind = int16_t(base / 2);
        database->add_weather(record);
    }

    // Null when the content area shows something other than a park page.
    PARK_PAGE* open(int32_t park_id, int32_t tab, int32_t set = PARK_SET_DAY)
    {
        show(new PARK_PAGE(park_id, tab, set));
        frames();
        return shown();
    }
    // Lets the waiting page come up: after three frames the content area's switch is applied
    // directly, so that shown() finds the new page.
    static void frames()
    {
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        wm_current_area = WM_AREA_CONTENT;
    }
    static PARK_PAGE* shown()
    {
        return dynamic_cast<PARK_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    // One line "title|text" for each message box, in the order of the popups; popups of another
    // kind, such as a file chooser, are left out.
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines.push_back(std::string(box->get_title()) + "|" +
                                (box->text_box ? box->text_box->get_text() : ""));
        return lines;
    }
    static void close_boxes()
    {
        // Stops at the first popup on top that is no message box, so a file chooser stays open.
        while (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, box, true);
    }

    // Every object of the page, the grids' cells included.
    static void collect(WM_SCREEN_OBJECT* object, std::vector<WM_SCREEN_OBJECT*>* all)
    {
        if (!object)
            return;
        all->push_back(object);
        for (int32_t i = 0; i < object->children.count(); ++i)
            collect(object->children.at(i), all);
        // A menu's popup and a grid's cells hang on pointers of their own, so walking the children
        // alone would miss them.
        if (auto* menu = dynamic_cast<WM_MENU*>(object); menu && menu->popup)
            collect(menu->popup, all);
        if (auto* grid = dynamic_cast<WM_GRID*>(object))
            for (int32_t r = 0; r < grid->row_count; ++r)
                for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c)
                    collect(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r}), all);
    }
    static std::vector<WM_SCREEN_OBJECT*> objects(PARK_PAGE* page)
    {
        std::vector<WM_SCREEN_OBJECT*> all;
        collect(page->frame, &all);
        return all;
    }
    // The first widget of type T with this code, or null. A negative value accepts any; otherwise
    // it must match too, which tells apart edits that share a code, such as the twelve months. For
    // list boxes the value is not compared.
    template <class T>
    static T* control(PARK_PAGE* page, int32_t code, int32_t value = -1)
    {
        for (WM_SCREEN_OBJECT* object : objects(page)) {
            auto* widget = dynamic_cast<T*>(object);
            if (!widget)
                continue;
            // A list box keeps the page's code as its own user data.
            auto* list = dynamic_cast<WM_LIST_BOX*>(object);
            void* carried = list ? list->list_user_data : object->user_data;
            if (carried == widget_code(code) && (list || value < 0 || object->callback_code == value))
                return widget;
        }
        return nullptr;
    }
    static WM_BUTTON* button(PARK_PAGE* page, const char* caption)
    {
        for (WM_SCREEN_OBJECT* object : objects(page))
            if (auto* widget = dynamic_cast<WM_BUTTON*>(object); widget && std::string(widget->get_text()) == caption)
                return widget;
        return nullptr;
    }
    // The texts of the rows of the page's grid at the left.
    static std::vector<std::string> first_grid_rows(PARK_PAGE* page)
    {
        // The page has several grids; the profile's own is known by its length, as that tab writes
        // 26 rows.
        for (WM_SCREEN_OBJECT* object : objects(page))
            if (auto* grid = dynamic_cast<WM_GRID*>(object); grid && grid->row_count > 20)
                return rows_of(grid);
        return {};
    }
    static void drag(const WM_SCREEN_OBJECT* object, int32_t dx, int32_t dy)
    {
        // The start is worked out once, before the first move, because the object itself may move
        // during the drag or be gone after it.
        const int32_t x = object->x + object->width / 2;
        const int32_t y = object->y + object->height / 2;
        WM_TEST_BENCH::move_mouse(x, y);
        WM_TEST_BENCH::frame();
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, true);
        WM_TEST_BENCH::frame();
        for (int32_t step = 1; step <= 4; ++step) {
            // Four steps make it a drag and not a jump. For dx = -30 the offsets are -7, -15, -22
            // and -30; the last is exact whatever the division cuts off before.
            WM_TEST_BENCH::move_mouse(x + dx * step / 4, y + dy * step / 4);
            WM_TEST_BENCH::frame();
        }
        WM_TEST_BENCH::button(SDL_BUTTON_LEFT, false);
        frames();
    }
    static void type(WM_TEXT_EDIT* field, const char* text)
    {
        field->take_focus();
        for (const char* p = text; *p; ++p) {
            // The event starts zeroed, so the single byte is already a terminated text. This works
            // for plain ASCII only.
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.text[0] = *p;
            WM_TEST_BENCH::send(event);
            WM_TEST_BENCH::frame();
        }
    }
    // Skips the widgets and calls the page as they would. A null text means a sender without an
    // edit, while "" means an edit that was emptied; the two take different paths in the page. The
    // page's answer is returned but not acted on, so a rebuild has to be started by the test.
    static int32_t command(PARK_PAGE* page, int32_t code, int32_t value = 0, const char* text = nullptr)
    {
        WM_TEXT_EDIT edit(nullptr, 0, 0, 10, 100, text ? text : "", nullptr, widget_code(code), value);
        return page->handle_page(text ? &edit : nullptr, code, value);
    }

    fs::path ballparks;
    fs::path league_root;
    LEAGUE* league = nullptr;
    // Both parks belong to the database's list, which frees them.
    PARK* stadium = nullptr;
    PARK* harbor = nullptr;
};

// ---- The link and the park shown ----------------------------------------------------------------

TEST_F(ParkPage, LinkRoundTripAndADamagedLink)
{
    // A page belongs to its area from its making: each new one replaces
    // the one waiting there.
    auto* page = new PARK_PAGE(harbor->park_id, PARK_TAB_WEATHER, PARK_SET_DIAGRAM);
    PAGE_LINK link;
    ASSERT_TRUE(page->write_to_page_link(&link));
    // Writing leaves the link at its end; reading has to start from the front.
    link.seek(0, false);
    auto* back = new PARK_PAGE(&link);
    EXPECT_EQ(back->park_id, harbor->park_id);
    EXPECT_EQ(back->picture_set, PARK_SET_DIAGRAM);
    EXPECT_EQ(back->tab_id, PARK_TAB_PROFILE);  // the link holds no tab
    EXPECT_EQ(back->weather_nation_id, nation_id);
    // Checked before the damaged link is read, so that the one box counted below can only come
    // from that.
    EXPECT_TRUE(boxes.boxes.empty());

    // Two numbers are less than the page reads, so the constructor reports the error and stays at
    // park 0.
    PAGE_LINK short_link;
    write_long(&short_link, 0);
    write_long(&short_link, 2);
    short_link.seek(0, false);
    auto* damaged = new PARK_PAGE(&short_link);
    EXPECT_EQ(damaged->park_id, 0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_NE(boxes.boxes[0].text.find("PARK_PAGE::PARK_PAGE - unable to read user id from page link"),
              std::string::npos);
    // These pages were never shown; the last one still waits in the area and is removed here.
    wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
}

TEST_F(ParkPage, AParkNoLeagueUsesTakesTheUsaWeather)
{
    EXPECT_EQ(park_weather_nation(stadium->park_id), nation_id);
    // No team plays in park 3, so there is no league to give a nation and the answer is the fixed
    // 206.
    EXPECT_EQ(park_weather_nation(3), 206);
}

// The top bar's entry opens the current team's park on the profile.
TEST_F(ParkPage, TheTopBarOpensTheCurrentTeamsPark)
{
    // Denver plays at the second park. As the fallback is the first one, finding harbor proves
    // that the team's park was used.
    current_team_id = denver->team_id;
    ASSERT_TRUE(open_bar_page(PARK_PAGE_ID, PARK_TAB_PROFILE));
    frames();
    PARK_PAGE* page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->park, harbor);
    EXPECT_EQ(page->tab_id, PARK_TAB_PROFILE);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ParkPage, ParkZeroAndOnePastTheEndShowTheFirstPark)
{
    // Below, just above and far outside the ids 1 to 3.
    for (int32_t id : {0, 4, -7}) {
        SCOPED_TRACE(id);
        PARK_PAGE* page = open(id, PARK_TAB_PROFILE);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->park, stadium);
        EXPECT_EQ(page->park_id, stadium->park_id);
    }
}

// A game without parks says so, and a new park can still be added.
TEST_F(ParkPage, AGameWithoutParksOffersANewOne)
{
    database->parks.clear();  // frees the parks
    // From here on stadium and harbor point to freed parks and must not be used.
    PARK_PAGE* page = open(1, PARK_TAB_WEATHER);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->park, nullptr);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_NE(button(page, "Add new park"), nullptr);
    // The actions on a single park are missing, as there is none to act on.
    EXPECT_EQ(button(page, "Randomize park factors of this park"), nullptr);
    EXPECT_EQ(command(page, PARK_CODE_NEUTRAL_FACTORS), WM_RESULT_NONE);
    command(page, PARK_CODE_ADD_PARK);
    ASSERT_EQ(database->parks.count, 1);
    EXPECT_STREQ(database->get_park(1)->name.c_str(), "New Ballpark");
}

// ---- What the tabs show ----------------------------------------------------------------------------

TEST_F(ParkPage, ProfileShowsTheParkWithItsFactorsAndMarkers)
{
    // Set before the page opens, since the rows are written from the park while the view is built.
    stadium->avg_l = 1.1;
    stadium->avg_r = 0.9;
    stadium->avg = 0.65 * 0.9 + 0.35 * 1.1;
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    const std::vector<std::string> rows = first_grid_rows(page);
    ASSERT_GT(rows.size(), 12u);
    // Row 10 follows the selector's two rows, the seven of the basic information and the factors'
    // heading. The value is 0.585 + 0.385 = 0.970, shown without its leading zero.
    EXPECT_EQ(rows[10], "AVG Overall|.970");
    auto* selector = control<WM_LIST_BOX>(page, PARK_CODE_CHOOSE_PARK);
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->item_count, 2);  // the deleted park is not offered
    EXPECT_EQ(selector->selected_value, stadium->park_id);
    EXPECT_EQ(park_profile_entry(*database, *harbor), "Harbor Grounds (Denver Peaks, NL, Triple A)");
    // The literal is split after \xE9 because the following "a" is a hex digit and would be taken
    // into the escape.
    EXPECT_EQ(park_profile_entry(*database, *stadium), "Stadium Field (Montr\xE9" "al Lynx, NL)");
    EXPECT_EQ(park_profile_entry(*database, *database->get_park(3)), "Old Yard");
    EXPECT_NE(button(page, "Shortstop"), nullptr);
}

TEST_F(ParkPage, PicturesAndBallLocationsTabs)
{
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_PICTURES);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(control<WM_LIST_BOX>(page, PARK_CODE_PICTURE_SET), nullptr);
    EXPECT_NE(button(page, "Runner on 2nd"), nullptr);

    page = open(stadium->park_id, PARK_TAB_BALL_LOCATIONS, PARK_SET_DIAGRAM);
    ASSERT_NE(page, nullptr);
    // Counts the edits found for the named locations; index 87, one past the last, must have none.
    int32_t codes = 0;
    for (int32_t i = 0; i < PARK_NAMED_BALL_LOCATIONS; ++i)
        codes += control<WM_TEXT_EDIT>(page, PARK_CODE_BALL_X, i) != nullptr;
    EXPECT_EQ(codes, 87);
    EXPECT_EQ(control<WM_TEXT_EDIT>(page, PARK_CODE_BALL_X, 87), nullptr);
    EXPECT_NE(button(page, "2F"), nullptr);
}

TEST_F(ParkPage, WeatherTabOffersTheNationsRecords)
{
    // The weather is taken first so that the direction of 0 set next is what the tab sees.
    ASSERT_TRUE(take_park_weather(*stadium, database->get_weather(1)));
    stadium->wind_direction = 0;  // a dome's: nothing selected
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_WEATHER);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(button(page, "Montreal, Quebec, Canada"), nullptr);
    EXPECT_NE(button(page, "Toronto, Ontario, Canada"), nullptr);
    auto* direction = control<WM_LIST_BOX>(page, PARK_CODE_WIND_DIRECTION);
    ASSERT_NE(direction, nullptr);
    EXPECT_EQ(direction->selected, -1);
}

// ---- Commands -------------------------------------------------------------------------------------

// One command a row: what it sends and what it changes in the model.
TEST_F(ParkPage, CommandsChangeThePark)
{
    struct CASE {
        const char* why;
        int32_t code;
        int32_t value;
        const char* text;
        // Lambdas without captures fit this plain function pointer. All of them answer a double, a
        // name check 1 or 0, so one comparison serves every row.
        double (*seen)(const PARK&);
        double expected;
    };
    // The rows run in order on one park and build on each other: the empty capacity expects the
    // 38000 typed before it, and the overall factor is 0.65 * 1 + 0.35 * 4.99 = 2.3965 from the
    // two rows above. Emptied text keeps a name or a capacity, but stores 0 for a player's
    // coordinate.
    const CASE cases[] = {
        {"name", PARK_CODE_NAME, 0, "Bay Yard", [](const PARK& p) { return double(std::string(p.name.c_str()) == "Bay Yard"); }, 1},
        {"empty name kept", PARK_CODE_NAME, 0, "", [](const PARK& p) { return double(std::string(p.name.c_str()) == "Bay Yard"); }, 1},
        {"capacity", PARK_CODE_CAPACITY, 0, "38000x", [](const PARK& p) { return double(p.capacity); }, 38000},
        {"empty capacity kept", PARK_CODE_CAPACITY, 0, "", [](const PARK& p) { return double(p.capacity); }, 38000},
        {"LHB 5 refused", PARK_CODE_AVG_LHB, 0, "5", [](const PARK& p) { return p.avg_l; }, 1.1},
        {"LHB 0 refused", PARK_CODE_AVG_LHB, 0, "0", [](const PARK& p) { return p.avg_l; }, 1.1},
        {"LHB 4.99", PARK_CODE_AVG_LHB, 0, "4.99", [](const PARK& p) { return p.avg_l; }, 4.99},
        {"overall follows", PARK_CODE_AVG_RHB, 0, "1", [](const PARK& p) { return p.avg; }, 0.65 + 0.35 * 4.99},
        {"distance", PARK_CODE_DISTANCE, 3, "410", [](const PARK& p) { return double(p.distances[3]); }, 410},
        {"latitude", PARK_CODE_LATITUDE, 0, "45.5088", [](const PARK& p) { return p.latitude; }, 45.5088},
        {"x of the shortstop", PARK_CODE_PLAYER_X, 6, "", [](const PARK& p) { return double(p.day.positions_x[6]); }, 0},
        {"y of the lefty", PARK_CODE_PLAYER_Y, 21, "333", [](const PARK& p) { return double(p.day.batter_left_y); }, 333},
        {"x of location 5", PARK_CODE_BALL_X, 5, "-4", [](const PARK& p) { return double(p.day.ball_x[5]); }, -4},
        {"rain of June", PARK_CODE_RAIN, 5, "44", [](const PARK& p) { return double(p.rain[5]); }, 44},
        {"neutral factors", PARK_CODE_NEUTRAL_FACTORS, 0, nullptr, [](const PARK& p) { return p.hr_l; }, 1.0},
    };
    // The value the two refused entries must leave in place.
    stadium->avg_l = 1.1;
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        command(page, c.code, c.value, c.text);
        EXPECT_NEAR(c.seen(*stadium), c.expected, 1e-9);
    }
    // The neutral factors reach the deleted park too.
    EXPECT_DOUBLE_EQ(database->get_park(3)->avg, 1.0);
}

TEST_F(ParkPage, TypedDoublesStoreOnEveryKeystroke)
{
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    auto* doubles = control<WM_TEXT_EDIT>(page, PARK_CODE_DOUBLES);
    ASSERT_NE(doubles, nullptr);
    // Emptied first, so the typed characters are the whole text.
    doubles->set_text("");
    std::vector<double> stored;
    doubles->take_focus();
    for (char c : std::string("1.05")) {
        const char typed[2] = {c, 0};
        type(doubles, typed);
        stored.push_back(stadium->d);
    }
    // The texts read are "1", "1.", "1.0" and "1.05"; the first three all give 1.0.
    EXPECT_EQ(stored, (std::vector<double>{1.0, 1.0, 1.0, 1.05}));
}

TEST_F(ParkPage, TypedTemperatureStoresPerKeystrokeAndEmptyKeeps)
{
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_WEATHER);
    ASSERT_NE(page, nullptr);
    auto* march = control<WM_TEXT_EDIT>(page, PARK_CODE_TEMPERATURE, 2);
    ASSERT_NE(march, nullptr);
    march->set_text("");
    std::vector<int16_t> stored;
    for (const char* key : {"7", "2"}) {
        type(march, key);
        stored.push_back(stadium->temperature[2]);
    }
    // After the first key the text is "7" and is stored at once, then "72".
    EXPECT_EQ(stored, (std::vector<int16_t>{7, 72}));
    command(page, PARK_CODE_TEMPERATURE, 2, "");
    EXPECT_EQ(stadium->temperature[2], 72);
}

TEST_F(ParkPage, AWeatherPickKeepsTheDirectionAndAReimportGivesADomeItsClimate)
{
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_WEATHER);
    ASSERT_NE(page, nullptr);
    stadium->wind_direction = 5;
    command(page, PARK_CODE_TAKE_WEATHER, 2);
    // Record 2 has base 30, hence a wind of 15 and 63 in December. The direction is not part of
    // what is taken.
    EXPECT_EQ(stadium->wind, 15);
    EXPECT_EQ(stadium->temperature[11], 63);
    EXPECT_EQ(stadium->wind_direction, 5);
    command(page, PARK_CODE_WIND_DIRECTION, 7);
    // The command's value counts from 0 and the park stores one more, which leaves 0 for "no
    // direction".
    EXPECT_EQ(stadium->wind_direction, 8);

    // Type 1 is the dome. Harbor is not the park shown, so its change proves that the reimport
    // goes through the other parks too; its rain of 0 and steady 75 come from no record.
    harbor->type = 1;
    EXPECT_EQ(command(page, PARK_CODE_REIMPORT_WEATHER), WM_RESULT_REMOVE_POPUP);
    for (int32_t m = 0; m < 12; ++m) {
        EXPECT_EQ(harbor->temperature[m], 75);
        EXPECT_EQ(harbor->rain[m], 0);
    }
}

TEST_F(ParkPage, PasteWaitsForCopyAndGoesWithATabSwitch)
{
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_PICTURES);
    ASSERT_NE(page, nullptr);
    // Captures page by reference because the test assigns a new page to it several times.
    auto paste_enabled = [&page]() {
        WM_BUTTON* paste = button(page, "Paste coordinates & ball locations");
        EXPECT_NE(paste, nullptr);
        // EXPECT_NE does not end the test, so the null check is still needed before the access.
        return paste && paste->enabled;
    };
    EXPECT_FALSE(paste_enabled());
    EXPECT_FALSE(page->clipboard_filled);
    stadium->day.positions_x[6] = 222;
    command(page, PARK_CODE_COPY_COORDINATES);
    EXPECT_TRUE(page->clipboard_filled);
    frames();
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->clipboard_filled);  // a rebuild keeps the page object
    EXPECT_TRUE(paste_enabled());
    EXPECT_EQ(command(page, PARK_CODE_CHOOSE_PARK, harbor->park_id), WM_RESULT_REBUILD_PAGE);
    // The command above only answered that it wants a rebuild; this request and the frames carry
    // it out.
    page->request_refresh();
    frames();
    page = shown();
    command(page, PARK_CODE_PASTE_COORDINATES);
    // The clipboard outlives the change of park: the spot copied from stadium arrives at harbor.
    EXPECT_EQ(harbor->day.positions_x[6], 222);

    // Unlike a rebuild, a switch makes a new page object, and the copied coordinates go with the
    // old one.
    ASSERT_EQ(page->handle_page(page->frame, 0, 0), WM_RESULT_SWITCH);
    frames();
    page = shown();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->clipboard_filled);
    EXPECT_FALSE(paste_enabled());
    // A value other than 222, so that a paste with an empty clipboard would be noticed if it wrote
    // anything.
    harbor->day.positions_x[6] = 10;
    command(page, PARK_CODE_PASTE_COORDINATES);
    EXPECT_EQ(harbor->day.positions_x[6], 10);
}

TEST_F(ParkPage, NewBallparkIsShownAndAnnounced)
{
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    command(page, PARK_CODE_ADD_PARK);
    EXPECT_EQ(shown_boxes(),
              (std::vector<std::string>{"Information|Added the park, it is named 'New Ballpark' by default."}));
    close_boxes();
    frames();
    page = shown();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->park, nullptr);
    EXPECT_STREQ(page->park->name.c_str(), "New Ballpark");
    // The database has three entries as before: the new park takes over number 3.
    EXPECT_EQ(page->park_id, 3);  // the deleted park's slot
    EXPECT_STREQ(page->get_main_title(), "New Ballpark");
}

TEST_F(ParkPage, AssigningCoordinatesNamesThePictureSet)
{
    for (auto [set, word] : {std::pair{PARK_SET_DAY, "day-time picture"}, {PARK_SET_DIAGRAM, "diagram picture"}}) {
        PARK_PAGE* page = open(stadium->park_id, PARK_TAB_PICTURES, set);
        ASSERT_NE(page, nullptr);
        // This only opens the question; the coordinates are spread by the second command further
        // down.
        command(page, PARK_CODE_ASK_ASSIGN_COORDINATES);
        const std::vector<std::string> shown = shown_boxes();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], std::string("Question|ARE YOU SURE? This will assign the ") + word +
                                " coordinates & ball locations to all ballparks in the database.");
        close_boxes();
    }
    // The loop's last page has the diagram set, so the diagram's locations are the ones assigned,
    // to the deleted park as well.
    PARK_PAGE* page = shown();
    page->park->diagram.ball_x[3] = 77;
    EXPECT_EQ(command(page, PARK_CODE_ASSIGN_COORDINATES), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(harbor->diagram.ball_x[3], 77);
    EXPECT_EQ(database->get_park(3)->diagram.ball_x[3], 77);
}

// A picture chosen elsewhere is copied into the ballpark folder (one of the
// same name replaced); one chosen there is only named; a name that leads
// out of its folder is refused.
TEST_F(ParkPage, ChosenPicturesLandInTheBallparkFolder)
{
    const fs::path elsewhere = league_root / "shots";
    fs::create_directories(elsewhere);
    // Each stream is a temporary that closes at the semicolon, so the files are complete before
    // the page reads them.
    std::ofstream(elsewhere / "mine.jpg") << "new";
    std::ofstream(ballparks / "mine.jpg") << "old";
    std::ofstream(ballparks / "inside.png") << "inside";
    struct CASE {
        int32_t button;
        fs::path folder;
        const char* file;
        const char* day;
        const char* diagram;
    };
    // The rows build on each other: the first sets the day picture, the second the diagram, and
    // the third is refused and must leave both as they are.
    const CASE cases[] = {
        {PARK_CODE_DAY_PICTURE, elsewhere, "mine.jpg", "mine.jpg", "default_diagram.png"},
        {PARK_CODE_DIAGRAM_PICTURE, ballparks, "inside.png", "mine.jpg", "inside.png"},
        {PARK_CODE_DAY_PICTURE, elsewhere, "../shots/mine.jpg", "mine.jpg", "inside.png"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file);
        PARK_PAGE* page = open(stadium->park_id, PARK_TAB_PICTURES);
        ASSERT_NE(page, nullptr);
        command(page, c.button);
        ASSERT_NE(page->file_dialog, nullptr);
        // Folder and name are put into the dialog directly, standing in for a user's choice.
        ASSERT_TRUE(page->file_dialog->current_folder.set_path_if_exists(c.folder.string().c_str()));
        std::snprintf(page->file_dialog->file_name, sizeof page->file_dialog->file_name, "%s", c.file);
        EXPECT_EQ(command(page, PARK_CODE_LOAD_PICTURE), WM_RESULT_REMOVE_POPUP);
        EXPECT_EQ(page->file_dialog, nullptr);
        EXPECT_STREQ(stadium->picture.c_str(), c.day);
        EXPECT_STREQ(stadium->picture_diagram.c_str(), c.diagram);
        close_boxes();
        // close_boxes stops at a popup of another kind, so whatever remains is removed here before
        // the next row.
        while (wm_topmost_shown_popup())
            wm_remove_popup(nullptr, wm_topmost_shown_popup(), true);
    }
    std::ifstream copied(ballparks / "mine.jpg");
    std::string content;
    copied >> content;
    // The folder held a mine.jpg with "old" in it; "new" shows that the copy replaced it.
    EXPECT_EQ(content, "new");
}

// ---- Drags on the pictures -------------------------------------------------------------------------

TEST_F(ParkPage, DraggedMarkersMoveTheirSpots)
{
    // The default spots, where no other marker covers his caption.
    ASSERT_EQ(stadium->day.positions_x[6], 150);
    ASSERT_EQ(stadium->day.positions_y[6], 217);
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_PICTURES);
    ASSERT_NE(page, nullptr);
    WM_BUTTON* shortstop = button(page, "Shortstop");
    ASSERT_NE(shortstop, nullptr);
    drag(shortstop, -30, 10);
    // Screen pixels count one to one: 150 - 30 = 120 across and 217 + 10 = 227 down.
    EXPECT_EQ(stadium->day.positions_x[6], 120);
    EXPECT_EQ(stadium->day.positions_y[6], 227);

    // Let go beside the picture: nothing moves.
    page = shown();
    // Looked up again, since the page may have been rebuilt by the drag.
    shortstop = button(page, "Shortstop");
    ASSERT_NE(shortstop, nullptr);
    // The distance that brings the marker's middle to x = 60, over the grid at the left.
    const int32_t to_grid = 60 - (shortstop->x + shortstop->width / 2);
    drag(shortstop, to_grid, 0);
    EXPECT_EQ(stadium->day.positions_x[6], 120);

    stadium->day.ball_x[20] = 10;
    stadium->day.ball_y[20] = 100;
    page = open(stadium->park_id, PARK_TAB_BALL_LOCATIONS);
    ASSERT_NE(page, nullptr);
    WM_BUTTON* location = button(page, "3S");
    ASSERT_NE(location, nullptr);
    drag(location, -13, 0);
    // 10 - 13 would be -3; the drag stops the spot at the edge, 0, and the height stays.
    EXPECT_EQ(stadium->day.ball_x[20], 0);
    EXPECT_EQ(stadium->day.ball_y[20], 100);
}

// ---- Park files ------------------------------------------------------------------------------------

TEST_F(ParkPage, ExportAndItsRefusal)
{
    PARK_PAGE* page = open(stadium->park_id, PARK_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    command(page, PARK_CODE_EXPORT);
    std::vector<std::string> seen = shown_boxes();
    ASSERT_EQ(seen.size(), 1u);
    // rfind from position 0 can only match at the front, so this tests the beginning of a text
    // whose path varies.
    EXPECT_EQ(seen[0].rfind("Information|File saved as:\n", 0), 0u) << seen[0];
    EXPECT_NE(seen[0].find("Stadium Field.prk"), std::string::npos);
    close_boxes();

    // The name becomes the file's name, and this one would lead out of the folder.
    stadium->name.set("../x");
    command(page, PARK_CODE_EXPORT);
    EXPECT_EQ(shown_boxes(), (std::vector<std::string>{"Error!|The export failed."}));
}

// A chosen file is read whole before the shown park takes it: a short one
// is refused and changes nothing; a good one gives everything but the id.
TEST_F(ParkPage, ManualImportOfAChosenFile)
{
    const fs::path shared = league_root / "shared";
    fs::create_directories(shared);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(shared.string().c_str()));
    // Exists only to be written to the file; it never enters the database. Its id of 40 is there
    // to show that an import does not take it over.
    PARK other;
    other.name.set("Lakeside Park");
    other.avg_r = 1.321;
    other.night.bases_x[2] = 99;
    other.park_id = 40;
    ASSERT_TRUE(write_park_file(&other, &folder, "lake.prk"));
    fs::copy_file(shared / "lake.prk", shared / "cut.prk");
    // Three bytes short of a record: enough to be opened, not enough to be read whole.
    fs::resize_file(shared / "cut.prk", fs::file_size(shared / "lake.prk") - 3);

    struct CASE {
        const char* file;
        const char* box;
        const char* name;
    };
    // The failing files come first, so that the name still reads "Harbor Grounds" after each of
    // them.
    const CASE cases[] = {
        {"cut.prk", "Error!|The import failed.", "Harbor Grounds"},
        {"none.prk", "Error!|The import failed.", "Harbor Grounds"},
        {"lake.prk", "Information|Import complete!", "Lakeside Park"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file);
        PARK_PAGE* page = open(harbor->park_id, PARK_TAB_PROFILE);
        ASSERT_NE(page, nullptr);
        command(page, PARK_CODE_CHOOSE_IMPORT_FILE);
        ASSERT_NE(page->file_dialog, nullptr);
        ASSERT_TRUE(page->file_dialog->current_folder.set_path_if_exists(shared.string().c_str()));
        std::snprintf(page->file_dialog->file_name, sizeof page->file_dialog->file_name, "%s", c.file);
        EXPECT_EQ(command(page, PARK_CODE_IMPORT), WM_RESULT_REMOVE_POPUP);
        EXPECT_EQ(shown_boxes(), (std::vector<std::string>{c.box}));
        EXPECT_STREQ(harbor->name.c_str(), c.name);
        EXPECT_EQ(harbor->park_id, 2);
        close_boxes();
        while (wm_topmost_shown_popup())
            wm_remove_popup(nullptr, wm_topmost_shown_popup(), true);
    }
    // A factor and a spot on the night picture show that more than the name was taken.
    EXPECT_DOUBLE_EQ(harbor->avg_r, 1.321);
    EXPECT_EQ(harbor->night.bases_x[2], 99);
}

TEST_F(ParkPage, AutoImportReadsTheParksOwnFileOnly)
{
    PARK_PAGE* page = open(harbor->park_id, PARK_TAB_PROFILE);
    ASSERT_NE(page, nullptr);
    const std::string missing = "Error!|The import failed. Could not find file " + ballparks.string() +
                                "/Harbor Grounds.prk";
    command(page, PARK_CODE_AUTO_IMPORT);
    EXPECT_EQ(shown_boxes(), (std::vector<std::string>{missing}));
    close_boxes();

    // A file too short for a record is refused and changes nothing.
    {
        std::ofstream(ballparks / "Harbor Grounds.prk", std::ios::binary) << "short";
    }
    // Kept to compare with after the short file is refused, which is reported with the same text
    // as a missing one.
    const double factor = harbor->hr_l;
    command(page, PARK_CODE_AUTO_IMPORT);
    EXPECT_EQ(shown_boxes(), (std::vector<std::string>{missing}));
    EXPECT_DOUBLE_EQ(harbor->hr_l, factor);
    close_boxes();

    PARK other;
    // The page looks for a file named after the park, so the name in the record matches too and
    // only the factor and the id differ on purpose.
    other.name.set("Harbor Grounds");
    other.hr_l = 1.234;
    other.park_id = 17;
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(ballparks.string().c_str()));
    // Replaces the short file of the same name.
    ASSERT_TRUE(write_park_file(&other, &folder, "Harbor Grounds.prk"));
    command(page, PARK_CODE_AUTO_IMPORT);
    EXPECT_EQ(shown_boxes(), (std::vector<std::string>{"Information|Import complete!"}));
    EXPECT_DOUBLE_EQ(harbor->hr_l, 1.234);
    // The file says 17, but the park keeps its own id.
    EXPECT_EQ(harbor->park_id, 2);
}

}  // namespace
