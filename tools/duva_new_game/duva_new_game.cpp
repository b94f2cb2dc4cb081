// duva_new_game: creates a fictional game, starts it, plays the days asked
// and saves it, with no window. It reads the game data where the program
// installed it (the user folder's custom data) and writes only the new
// game's folder below the saved games. Exit 0 with the folder and a summary
// on stdout, 1 when the game is refused or fails (the reason on stderr), 2
// for bad options.
#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "model/newgame/headless_new_game.h"
#include "platform/folder.h"
#include "platform/sys/message_box.h"

namespace {

// Nobody is there to answer: the box goes to stderr and is taken as read.
int answer_on_stderr(const char* title, const char* text)
{
    std::fprintf(stderr, "duva_new_game: %s: %s\n", title ? title : "", text ? text : "");
    return MESSAGE_BOX_ANSWER_OK;
}

// The program's folders: custom data and user data in the user's documents
// folder, the saved games below it. False when the game data is not there.
bool register_folders(std::string* error)
{
    set_base_folder(nullptr, APP_USER_SUB_FOLDER);
    FOLDER user;
    if (!user.set_to_macro("$USERPREFS", true, nullptr, true)) {
        *error = "no user folder";
        return false;
    }
    FOLDER names(user);
    if (!names.enter_sub_folder("database", false) || !names.file_exists("names.txt")) {
        *error = std::string("no game data in ") + user.path + ": start the program once to install it";
        return false;
    }
    add_path_macro("$MYCUSTDATA", &user);
    add_path_macro("$MYAPPDATA", &user);
    add_path_macro("$MYUSERDATA", &user);
    FOLDER saved_games(user);
    if (!saved_games.enter_sub_folder("saved_games", true)) {
        *error = std::string("no saved-games folder in ") + user.path;
        return false;
    }
    add_path_macro("$SAVEDGAMES", &saved_games);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    HEADLESS_NEW_GAME_OPTIONS options;
    std::string error;
    if (!parse_headless_new_game_options(argc, argv, &options, &error)) {
        std::fprintf(stderr, "duva_new_game: %s\n%s", error.c_str(), headless_new_game_usage());
        return 2;
    }
    set_message_box_answer_provider(answer_on_stderr);
    if (!register_folders(&error) || !start_saved_games_list()) {
        std::fprintf(stderr, "duva_new_game: %s\n", error.empty() ? "the saved-games list cannot be read" : error.c_str());
        return 1;
    }
    HEADLESS_NEW_GAME_SUMMARY summary;
    const bool done = run_headless_new_game(options, &summary, &error);
    if (done) {
        std::printf("folder: %s\nleagues: %d\nteams: %d\nplayers: %d\ngames played: %d\n", summary.folder.c_str(),
                    summary.leagues, summary.teams, summary.players, summary.games_played);
    } else {
        std::fprintf(stderr, "duva_new_game: %s\n", error.c_str());
    }
    if (current_database)
        current_database->close_database();
    delete current_database;
    delete creation_database;
    current_database = creation_database = nullptr;
    end_saved_games_list();
    return done ? 0 : 1;
}
