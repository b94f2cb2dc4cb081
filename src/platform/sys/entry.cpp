#include "platform/sys/entry.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/app_settings.h"
#include "platform/data_file.h"
#include "platform/debug_stream.h"
#include "platform/encoders.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/startup_arguments.h"
#include "platform/sys/command_line.h"
#include "platform/sys/input.h"
#include "platform/sys/message_box.h"
#include "platform/sys/pump.h"
#include "platform/sys/window.h"

namespace {

APP_HOOKS app_hooks{};
int exit_status = 0;

// Reviewers and tests follow the shutdown order through these lines.
void log_shutdown_step(const char* step)
{
    platform_debug_printf(DEBUG_PLATFORM, "shutdown: %s\n", step);
    const char* copy = std::getenv("DUVA_LOG_SHUTDOWN");
    if (copy && std::strcmp(copy, "1") == 0) {
        std::fprintf(stderr, "shutdown: %s\n", step);
        std::fflush(stderr);
    }
}

// The command line arrives split; element 0 becomes the program file's
// full path, as the split of a command-line text gives it.
char** program_arguments(int argc, char** argv, int* count)
{
    const int total = argc > 1 ? argc : 1;
    auto** args = static_cast<char**>(std::calloc(size_t(total) + 1, sizeof(char*)));
    if (!args)
        return nullptr;
    args[0] = const_cast<char*>(program_file_path());
    for (int i = 1; i < argc; ++i)
        args[i] = argv[i];
    *count = total;
    return args;
}

// The documents folder keeps nothing of a run in "temp"; the folder itself
// goes too when nothing else is in it.
void remove_documents_temp_folder()
{
    FOLDER documents;
    if (!get_resolved_documents_folder(&documents))
        return;
    if (documents.file_exists("temp"))
        documents.delete_sub_folder("temp", true);
    std::string name = documents.get_name();
    if (documents.go_up())
        documents.delete_sub_folder(name.c_str(), false);
}

void select_arrow_cursor()
{
    if (cursor_kind == 0)
        return;
    cursor_kind = 0;
    // Selecting pumps once, so the window shows the arrow at once.
    if (main_window_handle())
        set_mouse_cursor(0, false);
}

}  // namespace

void run_between_frames_work()
{
    if (app_hooks.web_server_mode && app_hooks.web_server_mode() && app_hooks.web_server_step)
        app_hooks.web_server_step();
}

namespace {

void run_main_loop()
{
    for (;;) {
        run_between_frames_work();
        if (!app_hooks.monitor || !app_hooks.monitor() || quit_requested)
            break;
        pump_messages();
    }
}

void shut_down()
{
    log_shutdown_step("exit callback");
    if (exit_callback)
        exit_callback();

    log_shutdown_step("application shutdown");
    if (app_hooks.shutdown)
        app_hooks.shutdown();

    log_shutdown_step("delete server");
    if (app_hooks.delete_server)
        app_hooks.delete_server();

    log_shutdown_step("release mutex");
    if (app_hooks.release_mutex)
        app_hooks.release_mutex();

    log_shutdown_step("close window");
    close_main_window();

    log_shutdown_step("free console");
    free_console();

    log_shutdown_step("font shutdown");
    shutdown_font_system();

    log_shutdown_step("restore cursor");
    if (cursor_kind != 255) {
        cursor_kind = 255;
        set_mouse_cursor(255, false);
    }

    log_shutdown_step("build information");
    if (application_settings.exit_message)
        system_message_box("K.E.L.M. Development Libraries", get_build_info_text(), MESSAGE_BOX_INFORMATION);

    log_shutdown_step("free file buffer pool");
    init_file_buffer_pool(0);

    log_shutdown_step("free startup arguments");
    process_startup_arguments(0, nullptr, nullptr, nullptr);

    log_shutdown_step("remove temp folder");
    remove_documents_temp_folder();

    if (SDL_WasInit(0))
        SDL_Quit();
}

}  // namespace

void register_app_hooks(const APP_HOOKS& hooks)
{
    app_hooks = hooks;
}

void set_exit_status(int status)
{
    exit_status = status;
}

int kelm_main(int argc, char** argv)
{
    char module_name[256];
    FOLDER module_folder;
    get_module_folder(module_name, int32_t(sizeof(module_name)), &module_folder);

    start_font_system();

    int count = 0;
    char** args = program_arguments(argc, argv, &count);
    int final_count = count;
    char** final_args = args;
    if (args)
        process_startup_arguments(count, args, &final_count, &final_args);

    if (app_hooks.init_app)
        app_hooks.init_app(final_count, final_args);

    select_arrow_cursor();

    run_main_loop();
    shut_down();
    // Kept to the end: when the merged list could not be made, the
    // application was handed this very array.
    std::free(args);
    return exit_status;
}
