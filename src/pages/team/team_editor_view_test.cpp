// The team screen's editor on the skinned bench: a club with its owner and
// ballpark, edited as the user types and chooses, by a commissioner, a
// manager and a user under the online lock.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/page_ids.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "platform/folder.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "ui/app/team_screen_selections.h"
#include "ui/app/toolkit_start_values.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/date_selector.h"
#include "ui/framework/panel_frame.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;

class TeamEditorView : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        saved_selections = team_screen_selections;
        database->world->current_date.set_date(7, 2027, 1);
        league = database->get_league(1);
        league->league_level = 1;
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        division->add_team_id(montreal->team_id);
        division->add_team_id(denver->team_id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        current_league_id = 1;
        montreal->level = 1;
        NATION* canada = database->world->get_nation(nation_id);
        canada->name.set("Canada");
        canada->short_name.set("Canada");
        canada->abbreviation.set("CAN");
        montreal->nation_id = nation_id;
        montreal->finances.fan_interest = 55;
        montreal->finances.fan_loyalty = 6;
        montreal->finances.market = 12;
        montreal->finances.cash = 3500000;
        montreal->finances.budget = 70000000;
        park = add_park("Stade Olympique", 45.5579, -73.5515);
        add_park("Yankee Yard", 0.0, 0.0);
        add_park("", 1.0, 1.0);  // no name: not offered
        add_park("Arena", 0.0, -71.0)->deleted = 1;
        montreal->park_id = park->park_id;
        owner = add_coach(database->coaches.count + 1, "Hector", "Paquin", nullptr, COACH_ROLE_OWNER);
        owner->date_of_birth.set_date(3, 1960, 9);
        owner->age = 67;
        owner->owner_value_1 = 4;
        owner->owner_value_2 = 7;
        montreal->owner = owner->id;
        register_team_pages();
    }
    void TearDown() override
    {
        team_screen_selections = saved_selections;
        if (database && database->kml_folder) {
            delete database->kml_folder;
            database->kml_folder = nullptr;
            TEMPLATES_ENGINE::set_templates_folder(nullptr);
            clear_templates();
            fs::remove_all(kml_root);
        }
        CONTENT_PAGE_BENCH::TearDown();
    }
    PARK* add_park(const char* name, double latitude, double longitude)
    {
        auto* added = new PARK();
        added->name.set(name);
        added->latitude = latitude;
        added->longitude = longitude;
        added->capacity = 45757;
        added->type = 1;
        added->turf = 1;
        added->avg = 0.987;
        added->avg_l = 1.012;
        added->hr = 1.104;
        added->distances[3] = 404;
        added->wall_heights[3] = 12;
        database->parks.add(added);
        added->park_id = database->parks.count;
        return added;
    }
    void become(TEAM* team, bool commissioner)
    {
        HUMAN_MANAGER* manager = add_manager("Dana", "Whitley", team, 0, 0);
        if (commissioner)
            manager->set_commissioner_mode(true);
        database->active_human_manager = manager;
    }
    TEAM_PAGE* open(TEAM* team)
    {
        return show(new TEAM_PAGE(team->team_id, TEAM_TAB_EDITOR, 0));
    }
    static std::vector<WM_GRID*> grids_of(const TEAM_PAGE* page)
    {
        std::vector<WM_GRID*> grids;
        WM_OBJECT_LIST::WALK walk(page->frame->content->children);
        while (WM_SCREEN_OBJECT* child = walk.next())
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                grids.push_back(grid);
        return grids;
    }
    // The control beside the label in the editor grid; null when no row
    // has the label.
    static WM_SCREEN_OBJECT* control(WM_GRID* grid, const char* label)
    {
        for (int32_t r = 0; r < grid->row_count; ++r) {
            const auto* cell = dynamic_cast<const WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}));
            if (cell && std::string(cell->get_text()) == label)
                return grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r});
        }
        return nullptr;
    }
    // The control, its row scrolled into the grid's view so a click reaches
    // it.
    static WM_SCREEN_OBJECT* shown_control(WM_GRID* grid, const char* label)
    {
        for (int32_t r = 0; r < grid->row_count; ++r) {
            const auto* cell = dynamic_cast<const WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}));
            if (cell && std::string(cell->get_text()) == label) {
                grid->scroll_to_row(r);
                frames(2);
                return grid->get_cell_object(GRID_COLUMN{1}, GRID_ROW{r});
            }
        }
        return nullptr;
    }
    static WM_BUTTON* button_captioned(WM_SCREEN_OBJECT* parent, const char* caption)
    {
        WM_OBJECT_LIST::WALK walk(parent->children);
        while (WM_SCREEN_OBJECT* child = walk.next()) {
            if (auto* button = dynamic_cast<WM_BUTTON*>(child); button && std::string(button->get_text()) == caption)
                return button;
            if (WM_BUTTON* deeper = button_captioned(child, caption))
                return deeper;
        }
        return nullptr;
    }
    static void type_and_enter(WM_SCREEN_OBJECT* edit, const char* text)
    {
        type_into(edit, text);
        wm_test::WM_TEST_BENCH::press(SDLK_RETURN);
        frames(2);
    }
    // The kml folder and its templates, so the park's map can be written.
    void give_map_files()
    {
        kml_root = fs::temp_directory_path() / ("team_editor_kml_" + std::to_string(getpid()));
        fs::remove_all(kml_root);
        fs::create_directories(kml_root / "templates");
        fs::create_directories(kml_root / "kml");
        for (const char* name : {"kml_header.tpl", "kml_footer.tpl", "kml_placemark_team.tpl",
                                 "kml_placemark_player.tpl", "kml_placemark_park.tpl"})
            fs::copy_file(fs::path(installed_data_path()) / "templates" / name, kml_root / "templates" / name);
        TEMPLATES_ENGINE::set_templates_folder((kml_root / "templates").c_str());
        database->kml_folder = new FOLDER;
        ASSERT_TRUE(database->kml_folder->set_path_if_exists((kml_root / "kml").c_str()));
    }
    std::vector<std::string> kml_files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(kml_root / "kml"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    LEAGUE* league = nullptr;
    PARK* park = nullptr;
    COACH* owner = nullptr;
    fs::path kml_root;
    TEAM_SCREEN_SELECTIONS saved_selections;
};

TEST_F(TeamEditorView, ACommissionerAndTheOnlineLock)
{
    become(montreal, true);
    TEAM_PAGE* page = open(montreal);
    EXPECT_NE(button_captioned(page->frame, "EDIT BALLPARK"), nullptr);
    EXPECT_NE(button_captioned(page->frame, "SHOW BALLPARK IN GOOGLE EARTH"), nullptr);

    // Under the online lock the left half stays empty, the park list is
    // shut and its name only shown; the colours stay offered.
    become(montreal, false);
    database->world->settings.online_league_mode = 1;
    page = open(montreal);
    std::vector<WM_GRID*> grids = grids_of(page);
    ASSERT_EQ(grids.size(), 1u);
    auto* parks = dynamic_cast<WM_LIST_BOX*>(grids[0]->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(parks, nullptr);
    EXPECT_FALSE(parks->enabled);
    EXPECT_EQ(dynamic_cast<WM_TEXT_EDIT*>(control(grids[0], "Ballpark Name")), nullptr);
    EXPECT_EQ(button_captioned(page->frame, "EDIT BALLPARK"), nullptr);
    EXPECT_NE(button_captioned(page->frame, "MANAGE TEAM COLORS, LOGOS AND TEXTURES"), nullptr);
}

// A manager without the commissioner's rights edits the names and places
// only: his rows end at the colours button, and a commissioner's command
// that still reaches the page changes nothing.
TEST_F(TeamEditorView, AManagerHasTheNameRowsOnly)
{
    become(montreal, false);
    TEAM_PAGE* page = open(montreal);
    WM_GRID* editor = grids_of(page)[0];
    EXPECT_NE(control(editor, "City / Name"), nullptr);
    EXPECT_EQ(control(editor, "Internal Team ID"), nullptr);
    EXPECT_EQ(control(editor, "Fan Interest (1 - 100)"), nullptr);
    EXPECT_EQ(button_captioned(page->frame, "EDIT BALLPARK"), nullptr);

    WM_TEXT_EDIT typed(nullptr, 0, 0, 80, 12, "77", nullptr, nullptr, 0);
    const int32_t refused[] = {TEAM_CODE_EDIT_FAN_INTEREST, TEAM_CODE_EDIT_MARKET, TEAM_CODE_EDIT_CASH,
                               TEAM_CODE_EDIT_OWNER_PATIENCE};
    for (const int32_t code : refused)
        EXPECT_EQ(page->handle_page(&typed, code, 0), WM_RESULT_NONE) << code;
    EXPECT_EQ(montreal->finances.fan_interest, 55);
    EXPECT_EQ(montreal->finances.market, 12);
    EXPECT_EQ(montreal->finances.cash, 3500000);
    EXPECT_EQ(owner->owner_value_2, 7);
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_EDIT_PARK, 2), WM_RESULT_NONE);
    EXPECT_EQ(montreal->park_id, park->park_id);

    // Under the online lock even the names are refused.
    database->world->settings.online_league_mode = 1;
    WM_TEXT_EDIT name(nullptr, 0, 0, 80, 12, "Laval", nullptr, nullptr, 0);
    page->handle_page(&name, TEAM_CODE_EDIT_NAME, 0);
    EXPECT_STREQ(montreal->name.c_str(), "Montr\xE9" "al");
}

// A commissioner's numbers as he types them: each held by its range, a
// fifty-digit amount saturated, a name taken on ENTER without moving the
// club's city.
TEST_F(TeamEditorView, ACommissionersTypingIsHeldByEachFieldsRange)
{
    become(montreal, true);
    montreal->city_id = 0;
    TEAM_PAGE* page = open(montreal);
    WM_GRID* editor = grids_of(page)[0];
    const struct {
        const char* label;
        const char* typed;
        int32_t* field;
        int32_t stored;
    } cases[] = {
        {"Cash", "$50000000000000000000000000000000000000000000000000", &montreal->finances.cash, INT32_MAX},
        {"Budget", "$81,250,000", &montreal->finances.budget, 81250000},
    };
    for (const auto& c : cases) {
        type_into(shown_control(editor, c.label), c.typed);
        EXPECT_EQ(*c.field, c.stored) << c.label;
    }
    const struct {
        const char* label;
        const char* typed;
        int16_t* field;
        int16_t stored;
    } numbers[] = {
        {"Fan Interest (1 - 100)", "150", &montreal->finances.fan_interest, 100},
        {"Fan Interest (1 - 100)", "-3", &montreal->finances.fan_interest, 0},
        {"Fan Loyalty (0 - 10)", "12", &montreal->finances.fan_loyalty, 10},
        {"Market Size (0 - 20)", "19", &montreal->finances.market, 19},
        {"Owner Patience (1-10)", "0", &owner->owner_value_2, 1},
        {"Owner Spending (1-10)", "25", &owner->owner_value_1, 10},
    };
    for (const auto& c : numbers) {
        type_into(shown_control(editor, c.label), c.typed);
        EXPECT_EQ(*c.field, c.stored) << c.label << " typed " << c.typed;
    }

    // The name is an ENTER edit: typing alone changes nothing.
    type_into(shown_control(editor, "City / Name"), "Laval");
    EXPECT_STREQ(montreal->name.c_str(), "Montr\xE9" "al");
    type_and_enter(shown_control(editor, "City / Name"), "Laval");
    EXPECT_STREQ(montreal->name.c_str(), "Laval");
    EXPECT_EQ(montreal->city_id, 0);
}

// A city search that finds one city of the club's nation places the club
// there when the page is built again; choosing the unknown nation clears
// the search. The roster hold and the owner's birth year are taken from
// their controls.
TEST_F(TeamEditorView, CitySearchNationRosterHoldAndTheOwnersBirthYear)
{
    become(montreal, true);
    NATION* canada = database->world->get_nation(nation_id);
    auto* quebec = new STATE;
    database->world->add_state(quebec, canada);
    for (const auto& [id, name] : {std::pair{501, "Laval"}, std::pair{502, "Longueuil"}}) {
        auto* city = new CITY;
        city->id = id;
        city->name.set(name);
        database->world->add_city(canada, city, quebec);
    }
    TEAM_PAGE* page = open(montreal);
    type_and_enter(shown_control(grids_of(page)[0], "City Search (hit ENTER)"), "aval");
    frames(2);
    page = static_cast<TEAM_PAGE*>(get_area_page(WM_AREA_CONTENT));
    EXPECT_EQ(montreal->city_id, 501);
    EXPECT_STREQ(page->city_search_text.c_str(), "");

    page->city_search_text.set("Lon");
    choose_list_item(shown_control(grids_of(page)[0], "Nation"), "(Unknown)");
    EXPECT_EQ(montreal->nation_id, -1);
    EXPECT_STREQ(page->city_search_text.c_str(), "");
    EXPECT_EQ(montreal->city_id, 501);

    // The nation's change resets the area at the next frame: that frame
    // comes first, so the new page is not lost to it.
    frames(1);
    page = open(montreal);
    ASSERT_EQ(get_area_page(WM_AREA_CONTENT), page);
    WM_SCREEN_OBJECT* hold = shown_control(grids_of(page)[0], "Roster AI");
    ASSERT_NE(dynamic_cast<WM_CHECK_BOX*>(hold), nullptr);
    click(hold->x + 6, hold->y + hold->height / 2);
    EXPECT_EQ(montreal->prevent_any_moves, 1);

    auto* born = dynamic_cast<DATE_SELECTOR*>(shown_control(grids_of(page)[0], "Owner Date of Birth"));
    ASSERT_NE(born, nullptr);
    // The year chosen as the list reports a user's choice, at its next
    // frame.
    born->year_list->select_by_value(1970, false);
    frames(2);
    EXPECT_EQ(owner->date_of_birth.year, 1970);
    EXPECT_EQ(owner->age, 57);
}

// The owner's profile and the park's page open for a commissioner, each on
// its first tab; a team without a park opens none.
TEST_F(TeamEditorView, TheOwnersAndTheParksPagesOpen)
{
    become(montreal, true);
    TEAM_PAGE* page = open(montreal);
    const auto pending = [] {
        return static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
    };
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_OPEN_OWNER, 0), WM_RESULT_SWITCH);
    ASSERT_NE(pending(), nullptr);
    EXPECT_EQ(pending()->page_id, COACH_PAGE_ID);

    page = open(montreal);
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_OPEN_PARK, 0), WM_RESULT_SWITCH);
    ASSERT_NE(pending(), nullptr);
    EXPECT_EQ(pending()->page_id, PARK_PAGE_ID);

    page = open(montreal);
    montreal->park_id = 0;
    montreal->owner = 0;
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_OPEN_PARK, 0), WM_RESULT_NONE);
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_OPEN_OWNER, 0), WM_RESULT_NONE);
}

// The park list offers every named park that is not deleted, by name; a
// commissioner's choice moves the club.
TEST_F(TeamEditorView, TheParkListAndTheChoiceOfAPark)
{
    become(montreal, true);
    WM_GRID* ballpark = grids_of(open(montreal))[1];
    auto* parks = dynamic_cast<WM_LIST_BOX*>(ballpark->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(parks, nullptr);
    std::vector<std::string> items;
    for (int32_t i = 0; i < parks->popup->item_count; ++i)
        items.push_back(parks->popup->get_item(i)->get_text());
    EXPECT_EQ(items, (std::vector<std::string>{"Stade Olympique", "Yankee Yard"}));
    choose_list_item(parks, "Yankee Yard");
    EXPECT_EQ(montreal->park_id, 2);
}

// A database of more than 1023 parks lists them all (as many as the
// program's lists hold).
TEST_F(TeamEditorView, EveryParkIsListedHoweverMany)
{
    const int32_t saved_limit = wm_grid_default_row_limit;
    wm_grid_default_row_limit = APP_GRID_ROW_LIMIT;
    become(montreal, true);
    for (int32_t i = 0; i < 1030; ++i)
        add_park(("Park " + std::to_string(10000 + i)).c_str(), 0.0, 0.0);
    WM_GRID* ballpark = grids_of(open(montreal))[1];
    auto* parks = dynamic_cast<WM_LIST_BOX*>(ballpark->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1}));
    ASSERT_NE(parks, nullptr);
    EXPECT_EQ(parks->popup->item_count, 1032);
    wm_grid_default_row_limit = saved_limit;
}

// The park's map is written into the kml folder under a name made only of
// allowed characters, whatever the park's name; a park at latitude 0 has
// no map button.
TEST_F(TeamEditorView, TheParksMapStaysInTheKmlFolder)
{
    become(montreal, false);
    give_map_files();
    park->name.set("../../x");
    TEAM_PAGE* page = open(montreal);
    click_centre(button_captioned(page->frame, "SHOW BALLPARK IN GOOGLE EARTH"));
    EXPECT_EQ(kml_files(), std::vector<std::string>{"_._x.kml"});
    EXPECT_FALSE(fs::exists(kml_root / ".." / "x.kml"));

    fs::remove(kml_root / "kml" / "_._x.kml");
    park->name.set("\x01\x02\x03");
    EXPECT_EQ(page->handle_page(nullptr, TEAM_CODE_SHOW_PARK_MAP, park->park_id), WM_RESULT_NONE);
    EXPECT_EQ(kml_files(), std::vector<std::string>{"park_1.kml"});

    park->latitude = 0.0;
    page = open(montreal);
    EXPECT_EQ(button_captioned(page->frame, "SHOW BALLPARK IN GOOGLE EARTH"), nullptr);
}

}  // namespace
