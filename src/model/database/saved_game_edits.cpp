/*
 * Changes saved-game entries and the league folders behind them. Renaming and deleting both pass
 * through check_saved_game_folder first, which judges the name, then the open game, then what is
 * on disk, and they touch the disk only after it answers OK. The entry is changed after the disk,
 * so a refused action leaves both as they were. Sorting, numbering and marking work on the list in
 * memory alone; saving the list is left to the caller.
 */
#include "model/database/saved_game_edits.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <string>
#include <system_error>

#include "model/database/database.h"
#include "model/database/saved_games.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/ptrarray.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* WORLD_FILE = "world.dat";

SAVED_GAME_FILE* entry(const PTRARRAY* list, int32_t index)
{
    return static_cast<SAVED_GAME_FILE*>(list->get(index));
}

bool has_league_suffix(const char* name)
{
    const size_t length = std::strlen(name);
    const size_t suffix = std::strlen(LEAGUE_FOLDER_SUFFIX);
    // The name must be longer than the suffix, so ".lg" alone fails (3 is not more than 3), while
    // "Game.lg" has its last three characters compared.
    return length > suffix && strcasecmp(name + length - suffix, LEAGUE_FOLDER_SUFFIX) == 0;
}

bool is_open_game_folder(const char* folder_name)
{
    // Case is ignored, so "open.lg" also counts as the open game "Open.lg": a doubtful match is
    // refused.
    return current_database && current_database->folder_name.length() > 0 &&
           strcasecmp(current_database->folder_name.c_str(), folder_name) == 0;
}

int compare_by_name(const void* a, const void* b, void*)
{
    const auto* x = static_cast<const SAVED_GAME_FILE*>(a);
    const auto* y = static_cast<const SAVED_GAME_FILE*>(b);
    const bool x_empty = x->game_name.length() == 0, y_empty = y->game_name.length() == 0;
    // Two empty names fall through to the folder names below, which gives nameless entries a fixed
    // order too.
    if (x_empty != y_empty)
        return x_empty ? -1 : 1;
    if (const int by_name = strcasecmp(x->game_name.c_str(), y->game_name.c_str()); by_name != 0)
        return by_name;
    return strcasecmp(x->folder_name.c_str(), y->folder_name.c_str());
}

}  // namespace

SAVED_GAME_FOLDER_CHECK check_saved_game_folder(const FOLDER& saved_games, const char* folder_name)
{
    // The name is judged before it is joined to a path, so no path leading out of the saved games
    // folder is ever looked at.
    if (!folder_name || !is_plain_file_name(folder_name) || std::strcmp(folder_name, ".") == 0 ||
        !has_league_suffix(folder_name))
        return SAVED_GAME_FOLDER_BAD_NAME;
    if (is_open_game_folder(folder_name))
        return SAVED_GAME_FOLDER_OPEN_GAME;
    std::error_code error;
    const fs::path folder = fs::path(saved_games.path) / folder_name;
    // symlink_status looks at the link itself; plain status would follow it and report the folder
    // it points at.
    const fs::file_status status = fs::symlink_status(folder, error);
    if (error || status.type() == fs::file_type::not_found)
        return SAVED_GAME_FOLDER_MISSING;
    if (status.type() == fs::file_type::symlink)
        return SAVED_GAME_FOLDER_LINK;
    if (status.type() != fs::file_type::directory)
        return SAVED_GAME_FOLDER_NOT_A_GAME;
    const fs::file_status world = fs::symlink_status(folder / WORLD_FILE, error);
    if (!error && world.type() == fs::file_type::symlink)
        return SAVED_GAME_FOLDER_LINK;
    if (error || world.type() != fs::file_type::regular)
        return SAVED_GAME_FOLDER_NOT_A_GAME;
    return SAVED_GAME_FOLDER_OK;
}

void sort_saved_games_by_name(PTRARRAY* list)
{
    if (list)
        list->sort(&compare_by_name);
}

void number_saved_games(PTRARRAY* list)
{
    int32_t next = 0;
    // Deleted entries use up no number: a list of kept, deleted, kept gets 0, -1, 1.
    for (int32_t i = 0; list && i < list->count; ++i)
        if (SAVED_GAME_FILE* game = entry(list, i))
            game->id = game->deleted ? -1 : next++;
}

void toggle_saved_game_favourite(SAVED_GAME_FILE* game)
{
    if (game)
        game->favourite = game->favourite ? 0 : 1;
}

const char* saved_game_name_without_suffix(const char* typed, char* buffer, int32_t size)
{
    if (!buffer || size <= 0)
        return "";
    std::snprintf(buffer, size_t(size), "%s", typed ? typed : "");
    const size_t length = std::strlen(buffer);
    // ".lg" alone stays whole, and rename_saved_game then refuses it for its leading dot.
    if (length >= 4 && has_league_suffix(buffer))
        buffer[length - std::strlen(LEAGUE_FOLDER_SUFFIX)] = '\0';
    return buffer;
}

SAVED_GAME_RENAME rename_saved_game(SAVED_GAME_FILE* game, const FOLDER& saved_games, const char* typed_name)
{
    if (!game || game->deleted)
        return SAVED_GAME_RENAME_BAD_FOLDER;
    char name[SAVED_GAME_NAME_LIMIT + 8];
    // The length is checked before the copy, so the name is never cut to fit the buffer. The limit
    // counts the typed ending too: 28 characters with ".lg" leave a name of 25.
    if (!typed_name || std::strlen(typed_name) > SAVED_GAME_NAME_LIMIT)
        return SAVED_GAME_RENAME_BAD_NAME;
    saved_game_name_without_suffix(typed_name, name, int32_t(sizeof(name)));
    if (name[0] == '\0' || name[0] == '.' || !is_plain_file_name(name))
        return SAVED_GAME_RENAME_BAD_NAME;
    if (check_saved_game_folder(saved_games, game->folder_name.c_str()) != SAVED_GAME_FOLDER_OK)
        return SAVED_GAME_RENAME_BAD_FOLDER;
    const std::string new_folder = std::string(name) + LEAGUE_FOLDER_SUFFIX;
    std::error_code error;
    // The game's own folder counts as taken as well, so typing the present name again gives
    // SAVED_GAME_RENAME_TAKEN.
    const fs::path target = fs::path(saved_games.path) / new_folder;
    // Another game's folder (or anything else) by the new name stays as it is.
    if (fs::symlink_status(target, error).type() != fs::file_type::not_found)
        return SAVED_GAME_RENAME_TAKEN;
    if (!saved_games.rename_file(game->folder_name.c_str(), &saved_games, new_folder.c_str()))
        return SAVED_GAME_RENAME_FAILED;
    // The entry is changed only now that the folder has moved, so a failed move leaves it naming
    // the folder that still exists.
    FOLDER renamed(saved_games);
    game->game_name.set(name);
    game->folder_name.set(new_folder.c_str());
    if (renamed.enter_sub_folder(new_folder.c_str(), false))
        game->folder_path.set(renamed.path);
    return SAVED_GAME_RENAMED;
}

bool delete_saved_game(SAVED_GAME_FILE* game, const FOLDER& saved_games, bool quiet)
{
    if (!game || game->deleted)
        return false;
    if (check_saved_game_folder(saved_games, game->folder_name.c_str()) != SAVED_GAME_FOLDER_OK)
        return false;
    delete_folder_tree(saved_games, quiet, game->folder_name.c_str());
    game->deleted = 1;
    return true;
}

void mark_saved_game_loaded(PTRARRAY* list, const char* folder_name)
{
    for (int32_t i = 0; list && folder_name && i < list->count; ++i) {
        SAVED_GAME_FILE* game = entry(list, i);
        if (!game || game->deleted)
            continue;
        // Written for every entry not deleted, which also clears the mark of the game loaded
        // before; that game keeps its own last_loaded_at.
        game->last_loaded = strcasecmp(game->folder_name.c_str(), folder_name) == 0 ? 1 : 0;
        if (game->last_loaded)
            game->last_loaded_at.set_to_now();
    }
}
