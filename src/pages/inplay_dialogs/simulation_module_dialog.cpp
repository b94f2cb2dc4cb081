#include "pages/inplay_dialogs/simulation_module_dialog.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/season/simulation_series.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "pages/inplay_dialogs/team_choice_lists.h"
#include "platform/clamp16.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/sys/input.h"
#include "reports/simulation_report.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/dialog_ports.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t BASE_WIDTH = 560;
constexpr int32_t BASE_HEIGHT = 400;
constexpr int16_t GAMES_LENGTH = 50;
constexpr int16_t TWO_COLUMNS[] = {1, 1};
constexpr int16_t MODE_COLUMNS[] = {3, 2, 1};

struct CHOICE {
    const char* caption;
    int32_t value;
};

constexpr CHOICE MODES[] = {
    {"X Number of Games", SIMULATION_NUMBER_OF_GAMES}, {"Best of 3 Series", SIMULATION_BEST_OF_3},
    {"Best of 5 Series", SIMULATION_BEST_OF_5},        {"Best of 7 Series", SIMULATION_BEST_OF_7},
    {"Best of 9 Series", SIMULATION_BEST_OF_9},
};
constexpr CHOICE OFF_DAYS[] = {
    {"None", SIMULATION_OFF_DAYS_NONE},         {"Automatic", SIMULATION_OFF_DAYS_AUTOMATIC},
    {"After 2 Games", SIMULATION_OFF_DAYS_AFTER_2}, {"After 5 Games", SIMULATION_OFF_DAYS_AFTER_5},
    {"After 7 Games", SIMULATION_OFF_DAYS_AFTER_7},
};

// The list codes and the settings they change.
struct LIST_SETTING {
    int32_t code;
    int32_t setting;
};
constexpr LIST_SETTING LIST_SETTINGS[] = {
    {SIM_MODULE_CODE_FIRST_LEAGUE, SIMULATION_SETTING_FIRST_LEAGUE},
    {SIM_MODULE_CODE_SECOND_LEAGUE, SIMULATION_SETTING_SECOND_LEAGUE},
    {SIM_MODULE_CODE_FIRST_TEAM, SIMULATION_SETTING_FIRST_TEAM},
    {SIM_MODULE_CODE_SECOND_TEAM, SIMULATION_SETTING_SECOND_TEAM},
    {SIM_MODULE_CODE_MODE, SIMULATION_SETTING_MODE},
    {SIM_MODULE_CODE_OFF_DAYS, SIMULATION_SETTING_OFF_DAYS},
    {SIM_MODULE_CODE_BALLPARK, SIMULATION_SETTING_BALLPARK},
};

WORLD* loaded_world()
{
    return current_database ? current_database->world : nullptr;
}

// The club's park name, or null when the club or its park is missing.
const char* park_name_of(int32_t team_id)
{
    DATABASE* database = current_database;
    const TEAM* team = database ? database->get_team(team_id) : nullptr;
    const PARK* park = team ? database->get_park(team->park_id) : nullptr;
    return park ? park->name.c_str() : nullptr;
}

void fill_choices(WM_LIST_BOX* list, const CHOICE* choices, size_t count, int32_t selected)
{
    if (!list)
        return;
    for (size_t i = 0; i < count; ++i)
        list->add_item(choices[i].caption, false, choices[i].value);
    list->select_by_value(selected, true);
}

}  // namespace

int32_t simulation_games_from_text(const char* text)
{
    if (!text)
        return 0;
    const char* p = text;
    while (*p == ' ')
        ++p;
    const bool negative = *p == '-';
    if (negative || *p == '+')
        ++p;
    // Bounded beyond the largest count, so a long run of digits cannot
    // overflow; the setting refuses what lies beyond.
    int32_t value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        value = std::min(value * 10 + (*p - '0'), 10 * SIMULATION_MAX_GAMES);
    return negative ? -value : value;
}

SIMULATION_MODULE_DIALOG::SIMULATION_MODULE_DIALOG()
    : DIALOG_BASE("Simulation Module", dialog_size_for_font(BASE_WIDTH), dialog_size_for_font(BASE_HEIGHT))
{
    if (current_database && current_database->sim_module_league_ids[0] == 0) {
        set_simulation_setting(SIMULATION_SETTING_FIRST_LEAGUE, local_user.current_league_id);
        set_simulation_setting(SIMULATION_SETTING_SECOND_LEAGUE, local_user.current_league_id);
    }
    add_button(nullptr, DIALOG_BUTTON_POSITIVE, "Start Simulation", 0, SIM_MODULE_CODE_START, &handle_callback,
               nullptr);
    add_button(nullptr, DIALOG_BUTTON_NEGATIVE, "Cancel", 0, SIM_MODULE_CODE_CANCEL, &handle_callback, nullptr);
    for (DIALOG_BUTTON_SLOT& each : buttons)
        if (each.button != nullptr)
            each.button->user_data = this;
    if (!setup())
        error_msgbox("SIMULATION_MODULE_DIALOG::SIMULATION_MODULE_DIALOG - unable to setup");
}

SIMULATION_MODULE_DIALOG::~SIMULATION_MODULE_DIALOG() = default;

bool SIMULATION_MODULE_DIALOG::setup()
{
    track_dialog_usage(this, SIMULATION_MODULE_DIALOG_ID);
    const DATABASE* database = current_database;
    if (!database)
        return false;
    enable_buttons_by_code(database->sim_module_league_ids[0] != 0 && database->sim_module_league_ids[1] != 0
                               && database->sim_module_team_ids[0] != 0 && database->sim_module_team_ids[1] != 0,
                           SIM_MODULE_CODE_START);
    if (grid)
        remove_child(grid, true, true);
    grid = nullptr;
    games_edit = nullptr;
    const int32_t room_width = client ? client->width : width;
    const int32_t room_height = client ? client->height : height;
    const int32_t line = std::max<int32_t>(dialog_form_row_height(), 1);
    grid = new (std::nothrow)
        WM_GRID(0, 0, clamp16(std::max(room_width - 3, 8)), clamp16(std::max(room_height - 3, 8)), clamp16(line), 1,
                nullptr, skin_style(STYLE_DIALOG_FORM_GRID), skin_style(STYLE_DIALOG_FORM_GRID_SCROLLBAR), nullptr,
                nullptr);
    if (!grid)
        return false;
    int32_t row = 0;
    build_team_rows(&row);
    build_option_rows(&row);
    add_child(grid, true);
    return true;
}

void SIMULATION_MODULE_DIALOG::build_team_rows(int32_t* row)
{
    const DATABASE& database = *current_database;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, (*row)++, skin_style(STYLE_GRID_TITLE), "Team Selection");
    const char* captions[2] = {"First Team", "Second Team"};
    for (int32_t side = 0; side < 2; ++side) {
        grid->set_columns(1, nullptr);
        grid->add_text_cell(0, (*row)++, label, captions[side]);
        grid->set_columns(2, TWO_COLUMNS);
        const int32_t league_id = database.sim_module_league_ids[side];
        fill_league_list(add_choice_list(grid, 0, *row, SIM_MODULE_CODE_FIRST_LEAGUE + side, &list_chosen, this),
                         league_id);
        // The second list leaves the first club out.
        fill_team_list(add_choice_list(grid, 1, *row, SIM_MODULE_CODE_FIRST_TEAM + side, &list_chosen, this),
                       league_id, side == 1 ? database.sim_module_team_ids[0] : 0,
                       database.sim_module_team_ids[side]);
        ++*row;
    }
    grid->set_columns(1, nullptr);
    ++*row;  // a gap
}

void SIMULATION_MODULE_DIALOG::build_option_rows(int32_t* row)
{
    const DATABASE& database = *current_database;
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    const bool number_of_games = database.sim_module_mode == SIMULATION_NUMBER_OF_GAMES;
    grid->add_text_cell(0, (*row)++, skin_style(STYLE_GRID_TITLE), "Simulation Options");
    if (number_of_games)
        grid->set_columns(3, MODE_COLUMNS);
    else
        grid->set_columns(2, TWO_COLUMNS);
    grid->add_text_cell(0, *row, label, "Simulation Mode");
    fill_choices(add_choice_list(grid, 1, *row, SIM_MODULE_CODE_MODE, &list_chosen, this), MODES, std::size(MODES),
                 database.sim_module_mode);
    if (number_of_games) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rect(2, *row, &x1, &y1, &x2, &y2);
        auto* edit = new (std::nothrow)
            WM_TEXT_EDIT(skin_style(STYLE_DIALOG_TEXT_EDIT), 0, 0, clamp16(std::max(x2 - x1 - 1, 1)), GAMES_LENGTH,
                         std::to_string(database.sim_module_games).c_str(), &handle_callback, this,
                         SIM_MODULE_CODE_GAMES);
        if (edit && grid->set_cell_object(2, *row, edit)) {
            edit->report_changes = 1;
            games_edit = edit;
        } else {
            delete edit;
        }
    }
    ++*row;
    grid->set_columns(2, TWO_COLUMNS);
    grid->add_text_cell(0, *row, label, "Ballpark");
    if (WM_LIST_BOX* parks = add_choice_list(grid, 1, *row, SIM_MODULE_CODE_BALLPARK, &list_chosen, this)) {
        parks->add_item("Automatic", false, SIMULATION_PARK_AUTOMATIC);
        if (const char* first = park_name_of(database.sim_module_team_ids[0]))
            parks->add_item(first, false, SIMULATION_PARK_FIRST_TEAM);
        if (const char* second = park_name_of(database.sim_module_team_ids[1]))
            parks->add_item(second, false, SIMULATION_PARK_SECOND_TEAM);
        parks->select_by_value(database.sim_module_ballpark, true);
    }
    ++*row;
    grid->add_text_cell(0, *row, label, "Off-Days");
    fill_choices(add_choice_list(grid, 1, *row, SIM_MODULE_CODE_OFF_DAYS, &list_chosen, this), OFF_DAYS,
                 std::size(OFF_DAYS), database.sim_module_off_days);
    ++*row;
}

int32_t SIMULATION_MODULE_DIALOG::list_chosen(WM_LIST_BOX* list, void* dialog, int32_t code)
{
    if (list == nullptr || dialog == nullptr) {
        error_msgbox("SIMULATION_MODULE_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return static_cast<SIMULATION_MODULE_DIALOG*>(dialog)->handle(list, code, list->selected_value);
}

int32_t SIMULATION_MODULE_DIALOG::handle_callback(WM_SCREEN_OBJECT* sender, void* dialog, int32_t code)
{
    if (sender == nullptr || dialog == nullptr) {
        error_msgbox("SIMULATION_MODULE_DIALOG::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    return static_cast<SIMULATION_MODULE_DIALOG*>(dialog)->handle(sender, code, 0);
}

int32_t SIMULATION_MODULE_DIALOG::handle(WM_SCREEN_OBJECT* sender, int32_t code, int32_t value)
{
    for (const LIST_SETTING& each : LIST_SETTINGS) {
        if (each.code != code)
            continue;
        set_simulation_setting(each.setting, value);
        // The club and park lists follow the leagues, clubs and mode.
        needs_rebuild = code != SIM_MODULE_CODE_OFF_DAYS && code != SIM_MODULE_CODE_BALLPARK;
        return WM_RESULT_NONE;
    }
    switch (code) {
    case SIM_MODULE_CODE_GAMES:
        // A count out of range is refused and the last one stays.
        if (sender == games_edit && games_edit)
            set_simulation_setting(SIMULATION_SETTING_GAMES, simulation_games_from_text(games_edit->get_text()));
        return WM_RESULT_NONE;
    case SIM_MODULE_CODE_CANCEL:
        return WM_RESULT_REMOVE_POPUP;
    case SIM_MODULE_CODE_START:
        return start();
    default:
        return WM_RESULT_NONE;
    }
}

int32_t SIMULATION_MODULE_DIALOG::start()
{
    SIMULATION_SERIES series;
    const SIMULATION_RESULT result = run_simulation_series(&series, &write_simulation_report);
    if (result != SIMULATION_PLAYED && result != SIMULATION_STOPPED) {
        error_msgbox("SIMULATION_MODULE_DIALOG::handle_callback - the series cannot be played with these settings");
        return WM_RESULT_NONE;
    }
    const std::string path = simulation_report_path();
    app_open_screen_port("BROWSER_PAGE", 0, path.c_str());
    wm_close_dialogs();
    return WM_RESULT_SWITCH;
}

int32_t SIMULATION_MODULE_DIALOG::monitor()
{
    open_key_queue();
    if (last_key == VK_F1) {
        last_key = -1;
        close_key_queue();
        open_help_page(this, 1, SIMULATION_MODULE_DIALOG_ID, nullptr);
        return WM_RESULT_NONE;
    }
    close_key_queue();
    if (needs_rebuild) {
        needs_rebuild = false;
        setup();
    }
    return DIALOG_BASE::monitor();
}

bool open_simulation_module_dialog()
{
    if (!loaded_world())
        return false;
    auto* dialog = new (std::nothrow) SIMULATION_MODULE_DIALOG();
    if (!dialog)
        return false;
    wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
    dialog->show(true);
    return true;
}

void register_simulation_module_dialog()
{
    register_screen_opener("SIMULATION_MODULE_DIALOG",
                           [](int32_t, const char*) { return open_simulation_module_dialog(); });
}
