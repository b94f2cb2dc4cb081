/*
 * Looks after app.cfg at start-up and ends the run when start-up fails. One function writes a
 * complete file of default settings, another uses a flag in the same file to notice that the
 * previous start did not finish, and the last pair shows an error and exits. The first two take
 * the folder that holds app.cfg and must be given the same one to work on the same file.
 */
#include <string>
#include <vector>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/sys/message_box.h"
#include "platform/sys/window.h"
#include "ui/app/app_startup.h"

namespace {

// The SQL dump's limits as they stand at start-up.
constexpr int32_t DUMP_MAX_FILE_SIZE = 1048576;
constexpr int32_t DUMP_MAX_INSERT_LENGTH = 262144;

// The keys a new app.cfg holds, in file order. The addresses of the map and
// the online player databases stay empty: this build knows no such service,
// and nothing is fetched unless the user names one.
struct DEFAULT_SETTING {
    // The key points at a string literal, which lives for the whole run. The value is an owned
    // string because some values are built with std::to_string.
    const char* key;
    std::string value;
};

std::vector<DEFAULT_SETTING> default_app_settings()
{
    return {
        {"CURRENT_SKIN", "duva default"},
        {"show_rebuild_skin", "0"},
        {"FULL_SCREEN", "0"},
        {"HEIGHT_UNIT", "0"},
        {"MENU_MODE", "1"},
        {"WEIGHT_UNIT", "2"},
        {"WINDOW_SIZE", "0"},
        {"FONT_SIZE_MODIFIER", "0"},
        {"add_debug_info_to_in_game_commentary", "0"},
        {"cache_templates", "1"},
        {"compress_html", "0"},
        {"debug_templates", "0"},
        {"trace_mode", "0"},
        {"enable_performance_tests", "0"},
        {"show_debug_dialog", "0"},
        {"use_player_involvement_caches", "1"},
        {"disable_sound", "0"},
        {"voice_rate", "2"},
        {"voice_volume", "100"},
        {"disable_facegen", "0"},
        {"facegen_mode", "1"},
        {"endian_files_status", "0"},
        // Written with its trailing blank, as the readers look it up.
        {"picture_search_mode ", "1"},
        {"dump_in_game_commentary_to_file", "0"},
        {"facegen_angle", "0"},
        {"facegen_zoom", "1"},
        {"facegen_sepia_r", "206"},
        {"facegen_sepia_g", "189"},
        {"facegen_sepia_b", "163"},
        {"facegen_female_faces", "0"},
        {"handle_team_files_after_import", "0"},
        {"max_txt_file_cache_size", "3000"},
        {"csv_delimiter", ","},
        {"dump_max_file_size", std::to_string(DUMP_MAX_FILE_SIZE)},
        {"dump_max_insert_length", std::to_string(DUMP_MAX_INSERT_LENGTH)},
        {"ftp_timeout_milliseconds", "30000"},
        {"ftp_buffer_size", "131072"},
        {"ftp_passive_mode", "1"},
        {"ftp_trace_mode", "0"},
        {"storyline_trace_mode", "0"},
        {"enable_skarvet", "1"},
        {"http_timeout_milliseconds", "12000"},
        {"http_buffer_size", "16384"},
        {"help_dialog_mode", "0"},
        {"online_mode", "2"},
        {"online_map_url", ""},
        {"online_service_url", ""},
        {"online_service_sandbox_url", ""},
        {"version_major", "14"},
        {"version_minor", "7"},
        {"version_build", "42"},
        {"dat_file_mode", "2"},
        {"online_db_duva_url", ""},
        {"online_db_retro_url", ""},
        {"online_db_bbref_url", ""},
        {"online_db_bbref_minors_url", ""},
        {"bb_cards_template_set", "duva14"},
    };
}

}  // namespace

// Each setting takes two lines, the key and then the value behind a tab: FULL_SCREEN becomes
// "FULL_SCREEN\n\t0\n". An empty value still gets its line, holding just the tab, so keys and
// values stay paired. The result is that of create_private_file.
bool create_default_app_settings(const FOLDER* folder)
{
    std::string text;
    for (const DEFAULT_SETTING& setting : default_app_settings())
        text += std::string(setting.key) + "\n\t" + setting.value + "\n";
    return create_private_file(folder, "app.cfg", text.c_str());
}

// Reads the flag left by the previous start, then raises it for this one. The order matters:
// raised first, the flag would make every start look like a crash. It has to be lowered again once
// start-up has succeeded, or the next start resets the graphics settings.
void check_crashed_on_startup(const FOLDER* folder)
{
    CONFIG_FILE settings(folder, "app.cfg", false);
    // Starts at 0 so that a file without the key, such as one fresh from
    // create_default_app_settings, counts as no crash.
    int32_t crashed = 0;
    if (settings.get_int("crashed_on_startup", &crashed) && crashed == 1) {
        system_message_box("Error",
                           "DUVA found that the crashed_on_startup flag is set. Obviously the game crashed when you "
                           "started it last time. DUVA will reset the graphics settings to default values. You can "
                           "set them back later in the Game Preferences dialog.",
                           MESSAGE_BOX_ERROR);
        bool ok = settings.set_int("WINDOW_SIZE", 0);
        // The write stands before && ok so that it still runs after an earlier one has failed; the
        // other way round, one failure would skip the remaining resets.
        ok = settings.set_int("FULL_SCREEN", 0) && ok;
        ok = settings.set_value("CURRENT_SKIN", "duva default") && ok;
        if (!ok)
            add_to_log_file("startup", "could not reset the graphics settings in app.cfg", true);
    }
    // Done on both paths, after a crash or not. A failed write is only logged and start-up goes
    // on, but a crash in this run may then go unnoticed next time.
    if (!settings.set_int("crashed_on_startup", 1))
        add_to_log_file("startup", "could not set crashed_on_startup in app.cfg", true);
}

// Shows the text, closes the main window and then exits with the same text. The leading part gets
// a line of its own above the message and is left out when null.
void fatal_startup_error(const char* leading, const char* message)
{
    std::string text;
    if (leading)
        text = std::string(leading) + "\n";
    // A null message becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    text += std::string(message ? message : "") + "\n";
    system_message_box("Error", text.c_str(), MESSAGE_BOX_ERROR);
    close_main_window();
    fatal_application_exit(text.c_str());
}

// Puts the start-up log gathered so far above the message. The pointer passed is never null, so an
// empty log still adds its line break.
void fatal_startup_error(const char* message)
{
    fatal_startup_error(gs_startup_log.c_str(), message);
}
