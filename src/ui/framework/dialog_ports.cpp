#include "ui/framework/dialog_ports.h"

#include <map>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "platform/debug_stream.h"
#include "ui/framework/app_hooks.h"

PREFERENCES_DIALOG_PORT preferences_dialog_port;
LOAD_GAME_DIALOG_PORT load_game_dialog_port;
ADD_MANAGER_DIALOG_ANSWERS add_manager_dialog_answers;

std::vector<SCREEN_PORT_OPENING>& screen_port_openings()
{
    static std::vector<SCREEN_PORT_OPENING> openings;
    return openings;
}

namespace {
std::map<std::string, SCREEN_OPENER>& screen_openers()
{
    static std::map<std::string, SCREEN_OPENER> openers;
    return openers;
}
}  // namespace

void register_screen_opener(const char* class_name, SCREEN_OPENER opener)
{
    if (class_name == nullptr)
        return;
    if (opener)
        screen_openers()[class_name] = opener;
    else
        screen_openers().erase(class_name);
}

SCREEN_OPENER registered_screen_opener(const char* class_name)
{
    if (class_name == nullptr)
        return nullptr;
    const auto found = screen_openers().find(class_name);
    return found == screen_openers().end() ? nullptr : found->second;
}

bool open_screen_port(const char* class_name, int32_t mode, const char* detail)
{
    const char* name = class_name ? class_name : "";
    if (const SCREEN_OPENER opener = registered_screen_opener(name)) {
        screen_port_openings().push_back({name, mode, detail ? detail : ""});
        return opener(mode, detail);
    }
    // Nothing opens: the caller is told, so it never goes on as if the
    // screen were up.
    platform_debug_printf(DEBUG_PLATFORM, "%s asked for (mode %ld) %s; not built yet\n", name, long(mode),
                          detail ? detail : "");
    screen_port_openings().push_back({name, mode, detail ? detail : ""});
    return false;
}

namespace {
ADD_MANAGER_DIALOG_OPENER add_manager_opener = nullptr;
}

void set_add_manager_dialog_opener(ADD_MANAGER_DIALOG_OPENER opener)
{
    add_manager_opener = opener;
}

bool open_add_manager_dialog(const ADD_MANAGER_DIALOG_REQUEST& request)
{
    if (add_manager_opener)
        return add_manager_opener(request);
    app_open_screen_port("ADD_MANAGER_DIALOG", 0);
    return false;
}

bool LOAD_GAME_DIALOG_PORT::load_selected_game()
{
    if (load_choice)
        return load_choice();
    if (!game_loaded)
        last_load_result = LOAD_RESULT_NO_FOLDER_NAME;
    return game_loaded;
}
