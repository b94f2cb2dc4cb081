// The ordered shutdown: what must survive is saved before the objects its
// saves need are freed, and each step is logged (trace mode) before it acts,
// so a crash on the way out can be placed. Everything is freed only when it
// exists, and its global is null afterwards.

#include <cstdio>
#include <new>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/player/player.h"
#include "model/database/saved_games.h"
#include "model/narration/game_sound.h"
#include "model/text/text_engine.h"
#include "online/ftp_upload_engine.h"
#include "online/online_league_interface.h"
#include "online/online_server.h"
#include "model/pictures/face_styles.h"
#include "model/pictures/person_photos.h"
#include "model/pictures/uniform_textures.h"
#include "pictures/face_generator.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/profiler.h"
#include "platform/sys/presentation.h"
#include "platform/sys/speech.h"
#include "platform/txt_file_cache.h"
#include "reports/templates_cache.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/app/basic_game_data.h"
#include "ui/app/favourite_folders.h"
#include "ui/app/hints.h"
#include "ui/app/usage_tracker.h"
#include "ui/help/browser_history.h"
#include "ui/html/browser.h"
#include "ui/help/help_engine.h"
#include "ui/wm/page_manager.h"

namespace {

void step(const char* text)
{
    add_to_log_file("shutdown", text);
}

// Only a database with a game loaded in it is saved: saving one that holds
// none would make an empty league folder for whatever name it was given.
void save_loaded_database(DATABASE* database, const char* text)
{
    if (!database || !database->is_open)
        return;
    step(text);
    if (!database->save_database(true))
        silent_error_msg("APP_FRAMEWORK::shutdown - could not save the database", database->folder_name.c_str());
}

void write_performance_report()
{
    if (!performance_profiler)
        return;
    performance_profiler->remove_section("advance_world");
    performance_profiler->remove_section("archive_and_upload_league_file");
    FOLDER folder;
    if (!folder.set_to_macro("$MYUSERDATA", false, nullptr, true) || !folder.enter_sub_folder("debug", true) ||
        !performance_profiler->write_report(&folder))
        silent_error_msg("APP_FRAMEWORK::shutdown - could not write the performance report");
    delete performance_profiler;
    performance_profiler = nullptr;
}

void delete_trace_streams()
{
    delete gs_trace_stream;
    delete gs_ftp_trace_stream;
    delete gs_sl_trace_stream;
    gs_trace_stream = gs_ftp_trace_stream = gs_sl_trace_stream = nullptr;
}

}  // namespace

void APP_FRAMEWORK::shutdown()
{
    // 1. Whatever the upload engine still holds is not sent.
    delete_ftp_upload_engine();

    // 2. The consent is read again from app.cfg: a run that never read it
    // saves nothing.
    int32_t confirmed = 0;
    if (usage_tracking_enabled && get_app_setting_int("confirmed_usage_tracker", &confirmed) && confirmed == 1) {
        FOLDER preferences;
        if (!preferences.set_to_macro("$MYPREFDATA", false, nullptr, true) ||
            !save_usage_data(usage_reserved_value, &preferences))
            add_to_log_file("shutdown", "could not save usage.dat", true);
    }

    // 3.
    if (gs_trace_mode && text_engine) {
        step("text_engine->write_debug_info() started");
        text_engine->write_debug_info();
    }

    // 4. The game open now is the one the next start's Continue offers; a
    // game that never opened (a failed load) leaves the one before.
    step("Saving local user data");
    if (current_database && current_database->is_open && !current_database->league_name.is_empty())
        local_user.current_game_path = current_database->folder_name;
    if (!save_local_user()) {
        silent_error_msg("APP_FRAMEWORK::shutdown - could not save user.dat");
        std::fprintf(stderr, "Could not save the local user profile (user.dat)\n");
    }

    // 5. The histories keep nothing that must be written; 6. the template
    // caches go.
    step("Deleting browser history object");
    delete browser_history;
    browser_history = nullptr;
    step("Deleting igh browser history object");
    delete help_browser_history;
    help_browser_history = nullptr;
    step("Deleting gp browser history object");
    delete game_page_browser_history;
    game_page_browser_history = nullptr;
    step("Deleting recap browser history object");
    delete recap_browser_history;
    recap_browser_history = nullptr;
    step("Clearing templates");
    clear_templates();

    // 7.
    step("Deleting TTS engine");
    delete gs_tts_engine;
    gs_tts_engine = nullptr;
    step("Deleting text engine");
    delete text_engine;
    text_engine = nullptr;
    step("Deleting temp player");
    delete gs_temp_player;
    gs_temp_player = nullptr;

    // 8.
    step("Clearing cached browser data");
    clear_browser_cache();

    // 9.
    save_loaded_database(current_database, "Saving database db");
    if (creation_database != current_database)
        save_loaded_database(creation_database, "Saving database db_new");
    // The pages go before the databases they show; the saves above may still
    // have shown the progress dialog.
    wm_destroy_page_manager();

    // 10. The saved-games list is freed unsaved: each save writes what it
    // changes. Whatever the text cache still holds reaches its file here.
    step("Deleting saved games list");
    end_saved_games_list();
    step("Deleting text file cache");
    delete gs_txt_file_cache;
    gs_txt_file_cache = nullptr;

    // 11. A deleted database clears the globals that name it.
    if (current_database) {
        step("Deleting db object");
        delete current_database;
        current_database = nullptr;
    }
    if (creation_database) {
        step("Deleting db_new object");
        delete creation_database;
        creation_database = nullptr;
    }

    // 12. 13.: no picture cache yet.
    delete_league_data_file_list();

    // 14.
    step("Running fg_opengl_shutdown()");
    if (opengl_context_exists())
        release_opengl_blit();

    // 15.
    step("Deleting myfacegen object");
    delete myfacegen;
    myfacegen = nullptr;
    set_face_generator_hooks(FACE_GENERATOR_HOOKS{});
    set_prepare_jersey_hook(nullptr);

    // 16.
    step("Clear hairs cache");
    clear_hair_lists();
    step("Clear beards cache");
    clear_beard_lists();
    step("Clear jerseys cache");
    clear_jersey_list();
    step("Clear ballcaps cache");
    clear_ballcap_list();

    // 17.
    step("Delete hints list");
    delete_hint_list();

    // 18. The online-league client logs out as it goes.
    step("Delete online league interface");
    delete online_league_interface;
    online_league_interface = nullptr;
    step("Delete help engine");
    delete help_engine;
    help_engine = nullptr;
    step("Delete game sounds cache");
    destroy_game_sound();

    // 19.
    write_performance_report();

    // 20.
    step("Delete global_string_buffer");
    free_text_buffers();

    // 21.
    step("Calling clear_favorites_list()");
    clear_favourite_folders();

    // 22. The entry's own release of the server finds nothing left.
    delete gs_online_server;
    gs_online_server = nullptr;

    // 23. and 24.: the trace streams go last, everything before may log.
    step("shutdown() completed");
    delete_trace_streams();

    // 25. The network kit keeps no global state between requests here.
}
