/*
 * Keeps whole league folders as packages in one games folder, and turns a package back into a new
 * saved game. An entry name is checked before it becomes part of a path, then the package is found
 * as an archive or as loose files. Work that writes goes through make_target_folder, which refuses
 * a name in use, so the clean-up after a failure removes just what the same call made. The game
 * itself is not opened here: ready_quick_start_game and prepare_quick_start_game work on a
 * database the caller already has.
 */
#include "model/newgame/quick_start_package.h"

#include <strings.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/database_load.h"
#include "model/exchange/dat_file_header.h"
#include "model/exchange/exchange_files.h"
#include "model/newgame/logo_files.h"
#include "model/newgame/new_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/folder_tree.h"
#include "platform/image.h"
#include "platform/log_file.h"
#include "platform/tar_file.h"
#include "platform/text_file.h"

namespace {

constexpr const char* LEAGUE_FOLDER_EXTENSION = ".lg";
constexpr const char* DEFAULT_GAME_NAME = "New Game";
constexpr int32_t DESCRIPTION_LINE_SIZE = 4096;
// Far more games than anyone keeps: the search for a free name ends.
constexpr int32_t LAST_DEFAULT_NAME_NUMBER = 100000;

bool ends_with_quick(const char* name)
{
    // The length test comes first because the comparison steps back from the end by the length of
    // the ending; on a shorter name that would point before its start. A name that is nothing but
    // the ending is refused too, as its caption would be empty.
    const size_t length = std::strlen(name);
    const size_t tail = std::strlen(QUICK_START_EXTENSION);
    return length > tail && strcasecmp(name + length - tail, QUICK_START_EXTENSION) == 0;
}

// A real folder of the parent, never a link to one elsewhere.
bool is_real_sub_folder(const FOLDER& parent, const char* name)
{
    // lstat describes a link itself where stat would follow it, so a link to a folder fails the
    // S_ISDIR test. A missing name gives false as well.
    struct stat info;
    return lstat(parent.get_file_path(name), &info) == 0 && S_ISDIR(info.st_mode);
}

// The package folder, when the entry names one (never a path).
bool enter_package(const FOLDER& games, const char* entry, FOLDER* package)
{
    // The order matters: the null test guards the calls that read the string, and the name is
    // known to be plain before it is joined to a path.
    if (!entry || !ends_with_quick(entry) || !is_plain_file_name(entry) || !is_real_sub_folder(games, entry))
        return false;
    *package = games;
    // The false keeps a folder from being created. The package was set to the games folder first,
    // since entering moves the object it is called on and games must stay where it is.
    return package->enter_sub_folder(entry, false);
}

bool saved_games(FOLDER* folder)
{
    return folder->set_to_macro("$SAVEDGAMES", false, nullptr, true);
}

// Removes what this code made after a failure, quietly: the failure itself
// is what the caller reports.
void remove_made_folder(const FOLDER& parent, const std::string& name)
{
    if (!delete_folder_tree(parent, true, name.c_str()))
        add_to_log_file("quick_start_package", ("could not remove " + name).c_str());
}

QUICK_START_RESULT make_target_folder(const FOLDER& parent, const std::string& name, FOLDER* target)
{
    // Anything under the name counts as taken, be it a file, a folder or a link that leads
    // nowhere. Callers return at once when this function fails and skip their clean-up, which
    // would otherwise delete what was there before.
    struct stat info;
    if (lstat(parent.get_file_path(name.c_str()), &info) == 0)
        return QUICK_START_NAME_TAKEN;
    *target = parent;
    if (!target->enter_sub_folder(name.c_str(), true))
        return QUICK_START_FOLDER_FAILED;
    return QUICK_START_DONE;
}

// The files a league folder cannot do without.
constexpr const char* WHOLE_LEAGUE_FILES[] = {"world.dat", "teams.dat", "players.dat"};
// The suffix goes after the quick-start ending, so a folder still being written does not pass
// ends_with_quick and is not listed or entered as a package.
constexpr const char* PARTIAL_PACKAGE_SUFFIX = ".part";

bool archive_holds_world(const FOLDER& package, const std::string& archive_name)
{
    // Walks the headers until one is named exactly world.dat; an entry such as saves/world.dat
    // does not count. Nothing is unpacked, and skip_file moves past the contents to reach the next
    // header.
    TAR_FILE archive;
    if (!archive.open(archive_name.c_str(), &package))
        return false;
    bool found = false;
    while (!found && archive.read_header()) {
        found = std::strcmp(archive.entry_name, "world.dat") == 0;
        archive.skip_file();
    }
    archive.close();
    return found;
}

bool folder_holds_league(const FOLDER& package)
{
    // The cheap look for the files comes before the check of the version mark, which must equal
    // the one version that can be loaded.
    for (const char* name : WHOLE_LEAGUE_FILES)
        if (!package.file_exists(name))
            return false;
    return check_dat_file_magic(&package) == LOADABLE_WORLD_PROGRAM_VERSION;
}

// Renames within one folder; the names are plain names of that folder.
// Never over what took the new name meanwhile: a folder renamed onto an
// empty one would take its place.
bool rename_in(const FOLDER& parent, const std::string& from, const std::string& to)
{
    const std::string source = parent.get_file_path(from.c_str());
    const std::string target = parent.get_file_path(to.c_str());
    // With RENAME_NOREPLACE the test for a free name and the rename are one step of the system.
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system without that kind of rename: the name is looked at
    // first instead.
    struct stat info;
    // errno is compared first because lstat may overwrite it. Any error but EINVAL, such as EEXIST
    // for a name in use, ends in false without a second try.
    return errno == EINVAL && lstat(target.c_str(), &info) != 0 && std::rename(source.c_str(), target.c_str()) == 0;
}

// The open game saved and its league folder copied into the package folder.
QUICK_START_RESULT copy_saved_league(DATABASE* database, const FOLDER& package)
{
    FOLDER saves, league;
    // Saving comes before copying, since the copy is taken from the files on disk and not from the
    // game in memory.
    if (!database->save_database(false))
        return QUICK_START_GAME_NOT_SAVED;
    if (!saved_games(&saves) || !is_real_sub_folder(saves, database->folder_name.c_str()))
        return QUICK_START_COPY_FAILED;
    league = saves;
    if (!league.enter_sub_folder(database->folder_name.c_str(), false) ||
        copy_tree(&league, &package, true, true) != COPY_TREE_DONE)
        return QUICK_START_COPY_FAILED;
    return QUICK_START_DONE;
}

QUICK_START_RESULT write_description(const FOLDER& package, const char* description)
{
    TEXT_FILE file;
    const bool written = file.open(&package, QUICK_START_DESCRIPTION_FILE, TEXT_FILE_WRITE, false) &&
                         file.write_text(description ? description : "");
    // The close stands on the left of the || so that it runs even when opening or writing failed,
    // and its own failure counts too. A null description still leaves an empty file.
    if (!file.close(true) || !written)
        return QUICK_START_DESCRIPTION_FAILED;
    return QUICK_START_DONE;
}

}  // namespace

bool quick_start_games_folder(FOLDER* folder, bool create)
{
    if (!folder->set_to_macro("$MYCUSTDATA", create, nullptr, true))
        return false;
    // Without create nothing is made on disk, and a missing folder gives false. With create the
    // folder may not exist yet, so this look is left out.
    if (!create && !is_real_sub_folder(*folder, QUICK_START_GAMES_FOLDER))
        return false;
    return folder->enter_sub_folder(QUICK_START_GAMES_FOLDER, create);
}

std::vector<std::string> list_quick_start_packages(const FOLDER& games)
{
    std::vector<std::string> entries;
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&games, nullptr);
    if (!search)
        return entries;
    FOLDER_SEARCH_ENTRY entry;
    // Names are copied into strings because the entry is filled anew on each turn. Only the name
    // is judged here; whether a package can be used is found out by quick_start_package_source or
    // quick_start_package_state.
    while (search->get_next(&entry))
        if (ends_with_quick(entry.name) && std::strcmp(entry.name, ".") != 0 && std::strcmp(entry.name, "..") != 0)
            entries.emplace_back(entry.name);
    FOLDER_SEARCH::end(search);
    // The listing's order differs between disks: by name, the list reads
    // alike everywhere.
    std::sort(entries.begin(), entries.end(),
              [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    return entries;
}

std::string quick_start_package_caption(const std::string& entry)
{
    // Cuts by length alone and does not look at the ending, so it is meant for names from the
    // list. A name of 12 characters with an ending of 6 keeps its first 6.
    const size_t tail = std::strlen(QUICK_START_EXTENSION);
    return entry.size() > tail ? entry.substr(0, entry.size() - tail) : std::string();
}

std::string read_quick_start_description(const FOLDER& games, const char* entry)
{
    // An empty string is returned for a bad entry, a missing file and an empty description alike,
    // so a caller cannot tell them apart.
    std::string description;
    FOLDER package;
    if (!enter_package(games, entry, &package) || !package.file_exists(QUICK_START_DESCRIPTION_FILE))
        return description;
    TEXT_FILE file;
    if (!file.open(&package, QUICK_START_DESCRIPTION_FILE, TEXT_FILE_READ, false))
        return description;
    std::vector<char> line(DESCRIPTION_LINE_SIZE + 1);
    // The description shows whole in the dialog: a huge file stops at the
    // longest description a package is saved with.
    while (description.size() <= size_t(LONGEST_QUICK_START_DESCRIPTION) &&
           file.read_line(line.data(), int32_t(line.size()))) {
        // The size is tested before a line is read, so the text can pass the limit by up to one
        // line. The newline is added after the last line as well.
        description += line.data();
        description += "\n";
    }
    file.close();
    return description;
}

QUICK_START_SOURCE quick_start_package_source(const FOLDER& games, const char* entry)
{
    FOLDER package;
    if (!enter_package(games, entry, &package))
        return QUICK_START_NOT_READY;
    // The archive carries the full entry name, ending included, plus .tar. It is looked for first,
    // so it wins when the folder also holds a loose world.dat. Contents are not examined here.
    const std::string archive = std::string(entry) + ".tar";
    if (package.file_exists(archive.c_str()))
        return QUICK_START_FROM_ARCHIVE;
    if (package.file_exists("world.dat"))
        return QUICK_START_FROM_FOLDER;
    return QUICK_START_NOT_READY;
}

std::string first_free_new_game_name()
{
    std::string name = DEFAULT_GAME_NAME;
    // The name at hand is tested before the next one is made. If New Game and New Game 2 exist, n
    // = 2 and n = 3 are used and New Game 3 is returned. The name with the last number is returned
    // untested; make_target_folder would still refuse it if taken.
    for (int32_t n = 2; n <= LAST_DEFAULT_NAME_NUMBER && saved_game_folder_exists(name.c_str()); ++n)
        name = std::string(DEFAULT_GAME_NAME) + " " + std::to_string(n);
    return name;
}

QUICK_START_RESULT create_game_from_quick_start(const FOLDER& games, const char* entry, const char* game_name)
{
    // The name and the package are both checked before anything is created, so these early returns
    // leave nothing to clean up.
    if (!game_folder_name_is_safe(game_name, LONGEST_QUICK_START_GAME_NAME))
        return QUICK_START_NAME_REFUSED;
    const QUICK_START_SOURCE source = quick_start_package_source(games, entry);
    if (source == QUICK_START_NOT_READY)
        return QUICK_START_NOT_A_PACKAGE;
    FOLDER package, parent, league;
    if (!enter_package(games, entry, &package) || !saved_games(&parent))
        return QUICK_START_FOLDER_FAILED;
    const std::string folder_name = std::string(game_name) + LEAGUE_FOLDER_EXTENSION;
    // This return skips the removal below on purpose: under a taken name lies somebody's saved
    // game.
    if (const QUICK_START_RESULT made = make_target_folder(parent, folder_name, &league); made != QUICK_START_DONE)
        return made;
    QUICK_START_RESULT result = QUICK_START_DONE;
    if (source == QUICK_START_FROM_ARCHIVE) {
        TAR_FILE archive;
        const std::string archive_name = std::string(entry) + ".tar";
        if (!archive.open(archive_name.c_str(), &package) || !archive.unpack_all_files(&league)) {
            // The error text is read while the archive is still open; the close below is outside
            // this branch and runs after success and failure alike.
            if (!archive.error_text.is_empty())
                add_to_log_file("create_game_from_quick_start", archive.error_text.c_str());
            result = QUICK_START_UNPACK_FAILED;
        }
        archive.close();
        // An archive without the world is no league either.
        if (result == QUICK_START_DONE && !league.file_exists("world.dat"))
            result = QUICK_START_UNPACK_FAILED;
    } else if (copy_tree(&package, &league, false, true) != COPY_TREE_DONE) {
        result = QUICK_START_COPY_FAILED;
    }
    // From here on the folder was made by this call, so a failure removes it whole and no
    // half-filled league is left among the saved games.
    if (result != QUICK_START_DONE)
        remove_made_folder(parent, folder_name);
    return result;
}

QUICK_START_PACKAGE_STATE quick_start_package_state(const FOLDER& games, const char* entry)
{
    struct stat info;
    // A null entry or a path is reported as missing, just like a name with nothing under it. A
    // name that exists but is a file, a link or lacks the ending goes on to be reported as
    // damaged.
    if (!entry || !is_plain_file_name(entry) || lstat(games.get_file_path(entry), &info) != 0)
        return QUICK_START_PACKAGE_MISSING;
    FOLDER package;
    if (!enter_package(games, entry, &package))
        return QUICK_START_PACKAGE_DAMAGED;
    const std::string archive = std::string(entry) + ".tar";
    // When an archive is present it decides alone, even beside good loose files, because
    // create_game_from_quick_start would use the archive too.
    if (package.file_exists(archive.c_str()))
        return archive_holds_world(package, archive) ? QUICK_START_PACKAGE_READY : QUICK_START_PACKAGE_DAMAGED;
    return folder_holds_league(package) ? QUICK_START_PACKAGE_READY : QUICK_START_PACKAGE_DAMAGED;
}

QUICK_START_RESULT make_quickstart(DATABASE* database, const FOLDER& games, const char* entry, const char* description)
{
    if (!database || !database->is_open || !is_plain_file_name(database->folder_name.c_str()))
        return QUICK_START_GAME_NOT_SAVED;
    if (!entry || !ends_with_quick(entry) || !is_plain_file_name(entry))
        return QUICK_START_NAME_REFUSED;
    // A damaged package also counts as taken. It has to go through
    // discard_damaged_quick_start_package before its name can be used again.
    if (quick_start_package_state(games, entry) != QUICK_START_PACKAGE_MISSING)
        return QUICK_START_NAME_TAKEN;
    // All the writing happens under this working name, and the rename comes last, so the real name
    // appears once the league and its description are complete.
    const std::string partial = std::string(entry) + PARTIAL_PACKAGE_SUFFIX;
    // What a write that stopped left under the working name is never a
    // package: it goes, be it a folder or anything else.
    struct stat info;
    if (lstat(games.get_file_path(partial.c_str()), &info) == 0 && !S_ISDIR(info.st_mode))
        games.delete_file(partial.c_str());
    else
        remove_made_folder(games, partial);
    FOLDER package;
    QUICK_START_RESULT result = make_target_folder(games, partial, &package);
    // Taken here means that the leftover under the working name could not be removed. The name the
    // caller asked for is free, so the result is changed to a folder failure.
    if (result != QUICK_START_DONE)
        return result == QUICK_START_NAME_TAKEN ? QUICK_START_FOLDER_FAILED : result;
    result = copy_saved_league(database, package);
    if (result == QUICK_START_DONE)
        result = write_description(package, description);
    if (result == QUICK_START_DONE && !rename_in(games, partial, entry))
        result = QUICK_START_COPY_FAILED;
    // A failed rename leaves everything under the working name, so this removal covers that case
    // as well.
    if (result != QUICK_START_DONE)
        remove_made_folder(games, partial);
    return result;
}

bool discard_damaged_quick_start_package(const FOLDER& games, const char* entry)
{
    const QUICK_START_PACKAGE_STATE state = quick_start_package_state(games, entry);
    // A missing package counts as success, since there is nothing to discard, while a ready one is
    // left alone and gives false. A null entry is reported as missing and so ends here.
    if (state != QUICK_START_PACKAGE_DAMAGED)
        return state == QUICK_START_PACKAGE_MISSING;
    struct stat info;
    // A file or link is deleted as such; the tree removal below is for real folders.
    if (lstat(games.get_file_path(entry), &info) == 0 && !S_ISDIR(info.st_mode))
        return games.delete_file(entry);
    // The state is asked again, so true means the name is really free.
    return delete_folder_tree(games, true, entry) &&
           quick_start_package_state(games, entry) == QUICK_START_PACKAGE_MISSING;
}

void ready_quick_start_game(DATABASE* database)
{
    if (!database)
        return;
    // A failure here is logged and the work goes on, because the managers must be cleared in any
    // case.
    if (!install_report_images(database))
        add_to_log_file("ready_quick_start_game", "the report style sheet could not be installed");
    clear_quick_start_managers(database);
}

void prepare_quick_start_game(DATABASE* database)
{
    if (!database)
        return;
    ready_quick_start_game(database);
    // One image serves all the teams and is not read here. Empty slots and deleted teams are
    // skipped.
    IMAGE picture;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (!team || team->deleted)
            continue;
        get_team_logo(database, team);
        team->build_cap_image(&picture);
        team->build_jersey_image(&picture);
    }
    import_installed_ballparks(database);
}

void clear_quick_start_managers(DATABASE* database)
{
    if (!database)
        return;
    // The teams are released before the managers are cleared, since the loop finds them through
    // the managers' team ids. An id of zero or less means no team, and an id that matches no team
    // is passed over.
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(database->human_managers.get(i));
        if (!manager || manager->team_id <= 0)
            continue;
        if (TEAM* team = database->get_team(manager->team_id)) {
            team->human_id = 0;
            team->human_team = 0;
        }
    }
    clear_human_managers(database);
    if (database->world)
        database->world->settings.game_just_created = 1;
}

QUICK_START_RESULT save_game_as_quick_start(DATABASE* database, const char* name, const char* description)
{
    if (!database || !database->is_open || !is_plain_file_name(database->folder_name.c_str()))
        return QUICK_START_GAME_NOT_SAVED;
    if (!game_folder_name_is_safe(name, LONGEST_QUICK_START_PACKAGE_NAME))
        return QUICK_START_NAME_REFUSED;
    FOLDER games, package, saves, league;
    if (!quick_start_games_folder(&games, true))
        return QUICK_START_FOLDER_FAILED;
    // The caller gives the bare name and the ending is added here, whereas make_quickstart expects
    // the ending in the entry. This function writes straight into the final folder, without a
    // working name.
    const std::string package_name = std::string(name) + QUICK_START_EXTENSION;
    if (const QUICK_START_RESULT made = make_target_folder(games, package_name, &package); made != QUICK_START_DONE)
        return made;
    QUICK_START_RESULT result = QUICK_START_DONE;
    // The tests below run in order and stop at the first failure; the comma expression sets league
    // to the saves folder before entering the game's own.
    if (!database->save_database(false))
        result = QUICK_START_GAME_NOT_SAVED;
    else if (!saved_games(&saves) || !is_real_sub_folder(saves, database->folder_name.c_str()) ||
             !(league = saves, league.enter_sub_folder(database->folder_name.c_str(), false)) ||
             copy_tree(&league, &package, false, true) != COPY_TREE_DONE)
        result = QUICK_START_COPY_FAILED;
    if (result == QUICK_START_DONE)
        result = write_description(package, description);
    if (result != QUICK_START_DONE)
        remove_made_folder(games, package_name);
    return result;
}
