/*
 * Builds a league through the headless new game and then writes the resulting current_database as
 * a quick start package. The caller's options are copied and adjusted first, and an empty name or
 * a refused start ends the build with false. The package's own outcome travels through *package
 * and does not change the return value.
 */
#include "model/newgame/preset_quick_start.h"

#include "model/database/database.h"
#include "model/newgame/new_game.h"
#include "platform/folder.h"

namespace {

constexpr const char* PRESET_DESCRIPTION =
    "The major leagues of the United States and their minor leagues, ready to start.";

}  // namespace

HEADLESS_NEW_GAME_OPTIONS preset_quick_start_league()
{
    HEADLESS_NEW_GAME_OPTIONS league;
    league.preset_united_states = true;
    league.keep_auto_save = true;
    return league;
}

int32_t preset_quick_start_step_count()
{
    int32_t steps = 0;
    new_game_start_steps(&steps);
    return steps + 1;
}

bool build_preset_quick_start(const HEADLESS_NEW_GAME_OPTIONS& league, const char* name, const FOLDER& games,
                              QUICK_START_RESULT* package, std::string* refusal)
{
    *package = QUICK_START_NOT_A_PACKAGE;
    HEADLESS_NEW_GAME_OPTIONS options = league;
    options.name = name ? name : "";
    options.days = 0;
    options.reports = false;
    options.audit_rosters = false;
    if (options.name.empty()) {
        *refusal = "The new game needs a name.";
        return false;
    }
    if (!run_headless_new_game(options, nullptr, refusal)) {
        // A league the start refused stays composed in the creation slot:
        // it is no one's to go on with.
        if (creation_database) {
            // The database is marked closed before it is deleted, and the global is cleared so
            // that it does not dangle.
            creation_database->is_open = 0;
            delete creation_database;
            creation_database = nullptr;
        }
        return false;
    }
    // Step indexes start at 0: after N start steps, the package is reported as step N.
    if (options.step_observer)
        options.step_observer(preset_quick_start_step_count() - 1, "Writing the quick start package");
    *package = make_quickstart(current_database, games, PRESET_QUICK_START_PACKAGE, PRESET_DESCRIPTION);
    return true;
}
