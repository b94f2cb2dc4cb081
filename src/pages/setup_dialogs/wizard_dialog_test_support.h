/*
 * Gives each test a temporary custom directory with database tables, a small composed world in
 * creation_database, and user settings that are put back afterwards. A test opens a wizard as a
 * popup and drives it with clicks and list selections, each followed by a few frames so that a
 * requested rebuild has run before the next lookup. Since a rebuild can replace the widgets, the
 * lookups search the wizard afresh on every call instead of keeping pointers. The remaining
 * helpers read the outcome from creation_database, not from the screen, so a test can compare what
 * was clicked with what was built.
 */
#pragma once
// The league creation wizard on the skinned bench, over the game being
// created: a world of two nations and the installed database tables, so
// that the presets build their real leagues. Helpers find the controls of
// the wizard's content by their codes and move it as a user would.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <tuple>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/newgame/new_game_composition.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/new_game/new_game_page.h"
#include "pages/new_game/new_game_page_test_support.h"
#include "pages/setup_dialogs/wizard_dialog.h"
#include "platform/game_random.h"
#include "platform/local_user.h"
#include "platform/startup_settings.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/message_box.h"
#include "ui/help/help_page.h"
#include "ui/framework/date_selector.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"
#include "ui/wm/wm_test_bench.h"

namespace wizard_test {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class WizardDialog : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the copies below write under root.
        CONTENT_PAGE_BENCH::SetUp();
        // A fixed seed makes the random draws repeat from run to run.
        duva_srand(20270102);
        // The presets read the installed league tables.
        const fs::path installed = installed_data_path();
        // fs::copy throws if a target file exists, so this copy expects an empty destination. It
        // creates the last directory but not its parents, so root/custom has to exist by now.
        fs::copy(installed / "database", root / "custom" / "database", fs::copy_options::recursive);
        // With skip_existing, a table present in both places keeps the copy made just above; the
        // default files only fill the gaps.
        fs::copy(installed / "default_data" / "database_files" / "database", root / "custom" / "database",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        saved_wizard_setting = local_user.new_game_option;
        saved_replay_setting = local_user.single_season_replay;
        local_user.single_season_replay = 0;
        // The names are copied into std::string, so the set() calls below cannot change what
        // TearDown restores.
        saved_first = local_user.first_name.c_str();
        saved_last = local_user.last_name.c_str();
        saved_font = gs_font_size_modifier;
        local_user.first_name.set("Jim");
        local_user.last_name.set("Smith");
        start_game_requested = false;
        register_new_game_pages();
        prepare_new_game_page();
        // A fatal failure here leaves SetUp before compose_world dereferences the pointer.
        // GoogleTest then skips the test body but still runs TearDown, which is why all the saving
        // happens earlier.
        ASSERT_NE(creation_database, nullptr);
        compose_world();
    }
    void TearDown() override
    {
        // Popups go first, while the world and the settings they were opened over are still in
        // place.
        close_popups();
        local_user.new_game_option = saved_wizard_setting;
        local_user.single_season_replay = saved_replay_setting;
        local_user.first_name.set(saved_first.c_str());
        local_user.last_name.set(saved_last.c_str());
        gs_font_size_modifier = saved_font;
        // Set to a fixed value, because SetUp keeps no copy of this one.
        gs_startup_settings.keep_it_real = true;
        start_game_requested = false;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Needs a non-null creation_database. Each nation gets one state bearing its own name and the
    // same four city names, so a city name alone does not tell the nations apart.
    static void compose_world()
    {
        WORLD* world = creation_database->world;
        world->settings.starting_year = 2030;
        world->current_date.set_date(1, 2030, 1);
        for (auto [name, demonym, usa] : {std::tuple{"United States", "American", true},
                                          std::tuple{"Canada", "Canadian", false}}) {
            auto* nation = new NATION;
            nation->name.set(name);
            nation->short_name.set(name);
            nation->demonym.set(demonym);
            nation->abbreviation.set(usa ? "USA" : "CAN");
            nation->this_is_the_usa = usa ? 1 : 0;
            world->add_nation(nation);
            auto* state = new STATE;
            state->name.set(name);
            world->add_state(state, nation);
            // Declared inside the nation loop, so both nations start again at 900000 and go down
            // to 870000, 840000 and 810000; no two cities of one nation tie on population.
            int32_t population = 900000;
            for (const char* city_name : {"Ashford", "Brookvale", "Cedar Falls", "Dunmore"}) {
                auto* city = new CITY;
                city->name.set(city_name);
                city->population = population;
                population -= 30000;
                world->add_city(nation, city, state);
            }
        }
    }
    static void close_popups()
    {
        // Asks for the topmost popup again on each turn, so stacked boxes close from the top down.
        // The limit of six keeps a popup that refuses to go from looping forever.
        for (int32_t i = 0; i < 6 && wm_topmost_shown_popup(); ++i)
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], wm_topmost_shown_popup(), true);
    }
    // The default for the database is evaluated at each call, so it takes the creation_database of
    // that moment.
    WIZARD_DIALOG* open(bool historical = false, DATABASE* on = creation_database)
    {
        auto* wizard = new WIZARD_DIALOG(on, historical);
        wm_add_popup(wizard, wm_areas[WM_AREA_CONTENT], false);
        wizard->show(true);
        frames(3);
        return wizard;
    }
    // Null when nothing is shown and also when another kind of popup, such as a message box, lies
    // on top of the wizard.
    static WIZARD_DIALOG* shown_wizard() { return dynamic_cast<WIZARD_DIALOG*>(wm_topmost_shown_popup()); }
    static MESSAGE_BOX* shown_box() { return dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()); }
    // False covers both a missing button and a disabled one.
    static bool button_on(WIZARD_DIALOG* wizard, int32_t code)
    {
        const WM_BUTTON* button = wizard->find_button(code);
        return button && button->enabled;
    }
    static std::string next_caption(WIZARD_DIALOG* wizard)
    {
        const WM_BUTTON* button = wizard->find_button(WIZARD_CODE_NEXT);
        return button ? button->get_text() : "";
    }
    // Every widget of the kind in the content, grids' cells too.
    template <class T>
    static std::vector<T*> widgets(WIZARD_DIALOG* wizard)
    {
        std::vector<T*> found;
        // A stack replaces recursion. The last object pushed is visited first, so later siblings
        // come out before earlier ones and the result is not in screen order.
        std::vector<WM_SCREEN_OBJECT*> open{wizard->content};
        while (!open.empty()) {
            WM_SCREEN_OBJECT* object = open.back();
            open.pop_back();
            // The cast also accepts derived types, so asking for WM_MENU can return list boxes
            // too.
            if (auto* typed = dynamic_cast<T*>(object))
                found.push_back(typed);
            for (int32_t i = 0; i < object->children.count(); ++i)
                open.push_back(object->children.at(i));
            // Cells join the same stack, so a grid or other widget nested in a cell is searched as
            // well.
            if (auto* grid = dynamic_cast<WM_GRID*>(object))
                for (int32_t row = 0; row < grid->row_count; ++row)
                    for (int32_t column = 0; column < grid->column_count; ++column)
                        if (WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{column}, GRID_ROW{row}))
                            open.push_back(cell);
        }
        return found;
    }
    // The content's control that reports the code.
    template <class T>
    static T* control(WIZARD_DIALOG* wizard, int32_t code)
    {
        // The code alone is not enough: the control must also carry this wizard as its callback
        // data. The first match in walk order wins.
        for (T* each : widgets<T>(wizard))
            if (each->callback_code == code && each->user_data == wizard)
                return each;
        return nullptr;
    }
    // The one drop-down that is no list box.
    static WM_MENU* team_menu(WIZARD_DIALOG* wizard)
    {
        for (WM_MENU* each : widgets<WM_MENU>(wizard))
            if (!dynamic_cast<WM_LIST_BOX*>(each))
                return each;
        return nullptr;
    }
    void click_code(WIZARD_DIALOG* wizard, int32_t code)
    {
        WM_BUTTON* button = control<WM_BUTTON>(wizard, code);
        // ASSERT leaves only this helper; the calling test goes on unless it checks for a fatal
        // failure itself.
        ASSERT_NE(button, nullptr) << code;
        click_centre(button);
        frames(2);
    }
    void press_next(WIZARD_DIALOG* wizard)
    {
        // NEXT is looked up through the wizard rather than its content, and the result is passed
        // on unchecked, so call this while the button exists.
        click_centre(wizard->find_button(WIZARD_CODE_NEXT));
        frames(2);
    }
    // The standard road's preset, then NEXT up to the last step.
    WIZARD_DIALOG* walk_to_last_step(int32_t preset_code)
    {
        WIZARD_DIALOG* wizard = open();
        click_code(wizard, WIZARD_CODE_STANDARD_ROAD);
        click_code(wizard, preset_code);
        // Stops as soon as another popup covers the wizard, since the step could then stay below 5
        // for good. Callers that need the last step should check wizard->step.
        while (wizard->step < 5 && shown_wizard() == wizard)
            press_next(wizard);
        return wizard;
    }
    int32_t leagues_in_world() const
    {
        int32_t count = 0;
        const WORLD* world = creation_database->world;
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
            // Deleted leagues stay in the array with a flag, and empty slots are possible; neither
            // is counted.
            count += league && !league->deleted ? 1 : 0;
        }
        return count;
    }
    // Each team's nickname of the league, by team id.
    static std::map<int32_t, std::string> nicknames(int32_t league_id)
    {
        std::map<int32_t, std::string> names;
        const LEAGUE* league = creation_database->world->get_league(league_id);
        // Stays empty for an unknown league, which then yields an empty map.
        PTRARRAY teams;
        if (league)
            league->get_teams_from_creation_database(&teams);
        for (int32_t i = 0; i < teams.count; ++i)
            if (const auto* team = static_cast<const TEAM*>(teams.get(i)))
                names[team->team_id] = team->nickname.c_str();
        return names;
    }

    // The content's list that reports the code.
    static WM_LIST_BOX* list_of(WIZARD_DIALOG* wizard, int32_t code)
    {
        // List boxes are matched by code and list_user_data, not by the callback_code and
        // user_data that control() compares, hence a lookup of their own.
        for (WM_LIST_BOX* each : widgets<WM_LIST_BOX>(wizard))
            if (each->code == code && each->list_user_data == wizard)
                return each;
        return nullptr;
    }
    // The value chosen in the list as a user would, then the rebuild.
    void choose(WIZARD_DIALOG* wizard, int32_t code, int32_t value)
    {
        WM_LIST_BOX* list = list_of(wizard, code);
        ASSERT_NE(list, nullptr) << code;
        list->select_by_value(value, false);
        frames(3);
    }
    // Each sub-league's divisions' team counts of the league.
    static std::vector<std::vector<int32_t>> shape_of(int32_t league_id)
    {
        // Outer index is the sub-league, inner the division: two sub-leagues of three five-team
        // divisions give {{5, 5, 5}, {5, 5, 5}}. An unknown league gives an empty result.
        std::vector<std::vector<int32_t>> result;
        const LEAGUE* league = creation_database->world->get_league(league_id);
        for (int32_t s = 0; league && s < league->sub_leagues.count; ++s) {
            result.emplace_back();
            for (int32_t d = 0; d < league->get_sub_league(s)->divisions.count; ++d)
                result.back().push_back(league->get_division(s, d)->team_ids.count);
        }
        return result;
    }
    // The live leagues whose parent is the league, by level.
    static std::map<int32_t, int32_t> minor_levels_of(int32_t league_id)
    {
        std::map<int32_t, int32_t> levels;
        const WORLD* world = creation_database->world;
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
            // Keyed by level, so of two minor leagues on the same level only the later one in the
            // array remains.
            if (league && !league->deleted && league->parent_league_id == league_id)
                levels[league->league_level] = league->league_id;
        }
        return levels;
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // whole test.
    new_game_page_test::SCRATCH_SAVED_GAMES saved_games;
    uint8_t saved_wizard_setting = 1;
    uint8_t saved_replay_setting = 0;
    std::string saved_first, saved_last;
    int32_t saved_font = 0;
};

using SHAPE = std::vector<std::vector<int32_t>>;

}  // namespace wizard_test
