// The database information view: column 0 the record counts, column 1 the
// game's folders and data files with "..." buttons for the custom folders,
// then full-width rows for the picture statistics and the play time.

#include "pages/admin/database_info_page.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "ui/app/app_framework.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The narrow third column of the "..." buttons.
constexpr int16_t BUTTON_COLUMN_WIDTH = 30;
constexpr int32_t FIRST_FILE_ROWS_END = 14;

PAGE_BASE* page_from_link(PAGE_LINK*) { return new (std::nothrow) DATABASE_INFO_PAGE(); }

PAGE_BASE* page_from_arguments(const int32_t*, int32_t) { return new (std::nothrow) DATABASE_INFO_PAGE(); }

int16_t clamp16(int32_t value) { return int16_t(std::clamp<int32_t>(value, 0, INT16_MAX)); }

std::string without_trailing_slash(const char* path)
{
    std::string text = path ? path : "";
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    return text;
}

// The installed folder of that name under the custom data folder, whether
// it exists or not: the page names where it is looked for.
std::string installed_folder_path(const char* name)
{
    FOLDER custom_data;
    const std::string base =
        custom_data.set_to_macro("$MYCUSTDATA", false, nullptr, true) ? without_trailing_slash(custom_data.path)
                                                                        : std::string("$MYCUSTDATA");
    return base + "/" + name;
}

std::string figure(const char* caption, long value)
{
    char number[32];
    std::snprintf(number, sizeof number, "%ld", value);
    return std::string(caption) + number;
}

bool folder_has_file(const FOLDER* folder, const char* name)
{
    return folder && folder->file_exists(name);
}

// "This games uses the custom <kind> folder <path>" or the default one.
std::string folder_note(const FOLDER* custom, const char* custom_caption, const char* default_caption,
                        const std::string& default_path)
{
    if (custom)
        return std::string(custom_caption) + without_trailing_slash(custom->path);
    return std::string(default_caption) + default_path;
}

struct COUNTS {
    long leagues = 0, teams = 0, players = 0;
};

COUNTS count_records(const DATABASE& database)
{
    COUNTS counts;
    for (int32_t i = 0; i < database.world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(database.world->leagues.data[i]);
        counts.leagues += league && !league->deleted;
    }
    for (int32_t i = 0; i < database.teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(database.teams.data[i]);
        counts.teams += team && !team->deleted && !team->allstar_team;
    }
    for (int32_t i = 0; i < database.players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database.players.data[i]);
        counts.players += player && !player->deleted && !player->hidden;
    }
    return counts;
}

WM_SCRIPT* text(WM_GRID* grid, int32_t column, int32_t row, const std::string& line,
                const char* style = STYLE_GRID_ENTRY_LEFT)
{
    WM_SCRIPT* label = make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                                   WM_LABEL_LAYOUT{.style = style, .text = line.c_str()});
    // The folder notes can be longer than their column: they end in "...".
    if (label)
        label->elide = true;
    return label;
}

void folder_button(WM_GRID* grid, int32_t row, int32_t code)
{
    make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{2}, GRID_ROW{row},
                                WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON_SMALL, .caption = "...", .code = code});
}

void add_file_rows(WM_GRID* grid, const DATABASE& database)
{
    const std::string game = without_trailing_slash(database.league_folder->path);
    text(grid, 1, 1, std::string("Saved game name: ") + database.league_name.c_str());
    text(grid, 1, 2, "Path to game folder: " + game);
    text(grid, 1, 3,
         folder_note(database.get_custom_folder(0), "This games uses the custom database folder ",
                     "This games uses the default database folder ", installed_folder_path("database")));
    folder_button(grid, 3, DATABASE_INFO_CHOOSE_DATABASE_FOLDER);
    text(grid, 1, 4, database_info_injuries_note(database, "injuries.txt"));
    text(grid, 1, 5, database_info_injuries_note(database, "off_field_injuries.txt"));
    const bool own_texts = text_engine && text_engine->loaded && text_engine->specific_file;
    text(grid, 1, 6,
         own_texts ? "A file " + game + "/text/english.xml exists and has been loaded."
                   : "There is no game specific text file " + game +
                         "/text/english.xml, so this league uses the global text file.");
    text(grid, 1, 7,
         std::string("The version string of the currently loaded text file english.xml is ") +
             (text_engine ? text_engine->file_version.c_str() : ""));
    text(grid, 1, 8,
         FOLDER::is_directory((game + "/templates").c_str())
             ? "A folder " + game + "/templates exists and the report template files will be loaded from there."
             : "There is no game specific folder " + game +
                   "/templates, so this league will use the global report template files.");
    text(grid, 1, 9,
         folder_note(database.get_custom_folder(DATABASE_CUSTOM_PHOTOS_FOLDER), "This games uses the custom photo folder ",
                     "This games uses the photo folder ",
                     database.photos_folder ? without_trailing_slash(database.photos_folder->path) : ""));
    folder_button(grid, 9, DATABASE_INFO_CHOOSE_PHOTOS_FOLDER);
    text(grid, 1, 10,
         folder_note(database.get_custom_folder(DATABASE_CUSTOM_LOGOS_FOLDER), "This games uses the custom logo folder ",
                     "This games uses the logo folder ", installed_folder_path("logos")));
    folder_button(grid, 10, DATABASE_INFO_CHOOSE_LOGOS_FOLDER);
    text(grid, 1, 11,
         folder_note(database.get_custom_folder(DATABASE_CUSTOM_BALLCAPS_FOLDER),
                     "This games uses the custom ball caps folder ", "This games uses the ball caps folder ",
                     installed_folder_path("ballcaps")));
    folder_button(grid, 11, DATABASE_INFO_CHOOSE_BALLCAPS_FOLDER);
    text(grid, 1, 12,
         folder_note(database.get_custom_folder(DATABASE_CUSTOM_JERSEYS_FOLDER),
                     "This games uses the custom jerseys folder ", "This games uses the jerseys folder ",
                     installed_folder_path("jerseys")));
    folder_button(grid, 12, DATABASE_INFO_CHOOSE_JERSEYS_FOLDER);
    text(grid, 1, 13, " ");
}

int32_t add_picture_rows(WM_GRID* grid, const DATABASE* database, int32_t row)
{
    int sources[4] = {};
    int with_face = 0, without_face = 0;
    for (int32_t i = 0; database && i < database->players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(database->players.data[i]);
        if (!player || player->deleted)
            continue;
        ++(player->face ? with_face : without_face);
        if (player->picture_source >= 0 && player->picture_source <= 3)
            ++sources[player->picture_source];
    }
    const auto line = [](const char* caption, int value) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", value);
        return std::string(caption) + number;
    };
    text(grid, 0, row, line("Player records with FaceGen data: ", with_face));
    text(grid, 0, row + 1, line("Player records without FaceGen data: ", without_face));
    text(grid, 0, row + 2, line("Player records where picture source is not set: ", sources[0]));
    text(grid, 0, row + 3, line("Player records where picture source is set to 'photo file': ", sources[3]));
    text(grid, 0, row + 4,
         line("Player records where picture source is set to 'FaceGen PhotoFit file': ", sources[2]));
    text(grid, 0, row + 5, line("Player records where picture source is set to 'FaceGen fictional': ", sources[1]));
    text(grid, 0, row + 6, " ");
    return row + 7;
}

}  // namespace

std::string database_info_play_time_text(const CALENDAR_DATE& first_start, uint32_t starts, int64_t total_seconds,
                                         bool idle)
{
    const int64_t total = std::max<int64_t>(total_seconds, 0);
    const int64_t hours = total / 3600;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    std::string line = std::string("Since ") + get_date_text(first_start, 2) + ", you started DUVA " +
                       std::to_string(starts) + " times and played ";
    if (hours > 0)
        line += std::to_string(hours) + " hours, ";
    if (minutes > 0)
        line += std::to_string(minutes) + " minutes, ";
    line += std::to_string(seconds) + " seconds";
    if (idle)
        line += " (timer paused due to inactivity)";
    return line;
}

std::string database_info_injuries_note(const DATABASE& database, const char* file_name)
{
    // Both tables name their file the same way; only the first sentence of
    // the injuries one lacks the article before "database folder".
    const std::string name = file_name ? file_name : "";
    const bool off_field = name == "off_field_injuries.txt";
    if (folder_has_file(database.league_folder, name.c_str()))
        return "The game folder contains a file " + name + " which will be used instead of the global file in " +
               (off_field ? "the database folder." : "database folder.");
    if (folder_has_file(database.get_custom_folder(0), name.c_str()))
        return "The game folder does not contain a file " + name +
               ", so the file will be loaded from the custom database folder.";
    return "The game folder does not contain a file " + name + ", so the file will be loaded from the database folder.";
}

DATABASE_INFO_PAGE::DATABASE_INFO_PAGE() : PAGE_BASE(DATABASE_INFO_PAGE_ID) {}

bool DATABASE_INFO_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link)
        return false;
    link->clear();
    return true;
}

void DATABASE_INFO_PAGE::create_page()
{
    info_grid = nullptr;
    tools_menu = nullptr;
    purge_dialog = nullptr;
    folder_chooser = nullptr;
    password_dialog = nullptr;
    profile_editor = nullptr;
    play_time_label = nullptr;
    shown_seconds = -1;
    const DATABASE* database = current_database;
    const bool loaded = database && database->is_open;
    const std::string game = database ? database->league_name.c_str() : "";
    auto* frame = new (std::nothrow)
        PANEL_FRAME(&wm_skin, 0, 0, clamp16(get_area_width() - 1), clamp16(get_area_height() - 1), game.c_str(),
                    nullptr, 0, 0, PANEL_FRAME_HOLDER, nullptr, nullptr, nullptr);
    if (!frame) {
        log_failed_widget("PANEL_FRAME", "it could not be made");
        return;
    }
    add_to_area(frame, true);
    const int16_t weights[3] = {1, 2, int16_t(-BUTTON_COLUMN_WIDTH)};
    const int16_t full_width[1] = {1};
    // The heading row spans the grid (the first column is too narrow for
    // it); the rows below it have the three columns.
    WM_GRID* grid = create_grid_with_background(frame, 0, 0, clamp16(frame->get_content_width() - 1),
                                                clamp16(frame->get_content_height() - 1), 0, 1, full_width,
                                                skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    if (grid) {
        std::string heading = "Detailed Info about the currently loaded game";
        std::transform(heading.begin(), heading.end(), heading.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        text(grid, 0, 0, heading, STYLE_GRID_TITLE_LEFT);
        grid->set_columns(3, weights);
        text(grid, 0, 1, std::string("Database Status: ") + (loaded ? "LOADED" : "NOT Loaded"));
        text(grid, 0, 2, " ");
        int32_t row = 3;
        if (loaded && database->world) {
            const COUNTS counts = count_records(*database);
            const WORLD& world = *database->world;
            text(grid, 0, 3, figure("Number of Leagues: ", counts.leagues));
            text(grid, 0, 4, figure("Number of Teams: ", counts.teams));
            text(grid, 0, 5, figure("Number of Players: ", counts.players));
            text(grid, 0, 6, figure("Number of Coaches: ", database->coaches.count));
            text(grid, 0, 7, figure("Number of Human Managers: ", database->human_managers.count));
            text(grid, 0, 8, figure("Number of Nations: ", world.nations.count));
            text(grid, 0, 9, figure("Number of States: ", world.states.count));
            text(grid, 0, 10, figure("Number of Cities: ", world.cities.count));
            text(grid, 0, 11, figure("Number of Ballparks: ", database->parks.count));
            text(grid, 0, 12, figure("Number of Scheduled Games: ", world.scheduled_games.count));
            text(grid, 0, 13, " ");
            row = 14;
        }
        if (loaded && database->league_folder) {
            add_file_rows(grid, *database);
            // The full-width rows below start after the folder rows even
            // when the counts are missing (a game without its world).
            row = std::max(row, FIRST_FILE_ROWS_END);
        }
        grid->set_columns(1, full_width);
        if (gs_trace_mode || gs_developer_tools)
            row = add_picture_rows(grid, database, row);
        play_time_label = text(grid, 0, row, "");
        frame->add_child(grid, true);
        info_grid = grid;
    }
    build_tools_menu(frame);
    // A title that cannot be set is reported (and logged) by set_title;
    // the page stays usable.
    set_title("Database Info", "", "Database Info");
    update_play_time();
}

void DATABASE_INFO_PAGE::update_play_time()
{
    if (!play_time_label || !current_database || !current_database->is_open)
        return;
    const int64_t total = int64_t(usage_minutes) * 60 + std::max(gs_total_play_seconds, 0);
    if (total == shown_seconds && gs_user_idle == shown_idle)
        return;
    shown_seconds = total;
    shown_idle = gs_user_idle;
    ++play_time_rebuilds;
    play_time_label->set_text(
        database_info_play_time_text(usage_start_date, usage_sessions, total, gs_user_idle).c_str(), false);
}

int32_t DATABASE_INFO_PAGE::monitor()
{
    if (mysql_export_pending()) {
        step_mysql_export();
        return 0;
    }
    update_play_time();
    return monitor_with_help(0);
}

void register_database_info_page()
{
    register_page_class(DATABASE_INFO_PAGE_ID, &page_from_link);
    register_page_constructor(DATABASE_INFO_PAGE_ID, &page_from_arguments);
}
