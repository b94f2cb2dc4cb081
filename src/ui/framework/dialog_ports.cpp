/*
 * Keeps two opener tables, a plain one keyed by class name and a typed one keyed by class name and
 * request tag, beside one list of openings that both kinds of request append to. A request either
 * reaches the opener registered for it or is logged to the debug stream and answered with false or
 * null.
 */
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
// Built on first use, so an opener registered while another file's globals are being initialised
// still finds a constructed map.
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
    // Null erases the entry instead of being stored, so an entry found always holds a callable
    // opener.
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
        // Recorded before the opener runs, so a screen that it opens in turn comes later in the
        // list.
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

namespace screen_opener_detail {
namespace {
std::map<std::pair<std::string, const void*>, ANY_OPENER>& typed_openers()
{
    static std::map<std::pair<std::string, const void*>, ANY_OPENER> openers;
    return openers;
}
}  // namespace

// The tag is compared by address only. It keeps two request types of one class apart and ensures
// the erased pointer is cast back to the type it was registered with.
void register_typed(const char* class_name, const void* tag, ANY_OPENER opener)
{
    if (class_name == nullptr)
        return;
    if (opener)
        typed_openers()[{class_name, tag}] = opener;
    else
        typed_openers().erase({class_name, tag});
}

ANY_OPENER typed(const char* class_name, const void* tag)
{
    const char* name = class_name ? class_name : "";
    screen_port_openings().push_back({name, 0, ""});
    const auto found = typed_openers().find({name, tag});
    if (found != typed_openers().end())
        return found->second;
    platform_debug_printf(DEBUG_PLATFORM, "%s asked for; not built yet\n", name);
    return nullptr;
}
}  // namespace screen_opener_detail

bool LOAD_GAME_DIALOG_PORT::load_selected_game()
{
    if (load_choice)
        return load_choice();
    if (!game_loaded)
        last_load_result = LOAD_RESULT_NO_FOLDER_NAME;
    return game_loaded;
}
