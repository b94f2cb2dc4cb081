// Saves a small league the way the game saves one, for the program tests
// that open a saved game: make_saved_league SAVED_GAMES DATA NAME.lg, where
// DATA is a user data folder the program installed (its tables are read).
// Exit code 0 when the league was written.

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "platform/folder.h"

namespace {

bool point_macro(const char* macro, const char* path)
{
    FOLDER folder;
    if (!folder.set_path_if_exists(path))
        return false;
    add_path_macro(macro, &folder);
    return true;
}

}  // namespace

int main(int count, char** args)
{
    if (count != 4) {
        std::fprintf(stderr, "usage: make_saved_league SAVED_GAMES DATA NAME.lg\n");
        return 2;
    }
    if (!point_macro("$SAVEDGAMES", args[1]) || !point_macro("$MYCUSTDATA", args[2]) ||
        !point_macro("$MYAPPDATA", args[2])) {
        std::fprintf(stderr, "make_saved_league: a folder is missing\n");
        return 1;
    }
    // The save brings the league's entry of the saved games list up to date.
    if (!start_saved_games_list())
        return 1;
    auto* game = new DATABASE(args[3]);
    current_database = game;
    if (!set_up_database_folders(game) || !construct_database(game)) {
        std::fprintf(stderr, "make_saved_league: the new game could not be made\n");
        return 1;
    }
    for (const char* name : {"Zephyrs", "Arrows"}) {
        TEAM* team = new TEAM();
        team->name.set(name);
        game->add_team(team);
    }
    game->set_park(new PARK());
    game->add_player(new PLAYER());
    game->is_open = 1;
    const bool saved = game->save_database(true);
    if (!saved)
        std::fprintf(stderr, "make_saved_league: the game was not saved\n");
    game->is_open = 0;
    delete game;
    current_database = nullptr;
    return saved ? 0 : 1;
}
