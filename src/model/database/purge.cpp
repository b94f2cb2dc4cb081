/*
 * Removes deleted players, deleted coaches and deleted teams without history from the current
 * game, and renumbers the rest of each affected kind from 1 without gaps. The purges note old and
 * new ids in an ID_CHANGE_MAP; the update steps then carry that map through the other records and
 * the text files. All purges must be over before the updates begin, and an id must be mapped only
 * once, because a new id can equal another record's old id. Saving comes last, and the creation
 * database skips the change log, the text files and the save.
 */
#include "model/database/purge.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/player_contract.h"
#include "model/contracts/trade.h"
#include "model/database/auto_save.h"
#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/database/database_records.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "model/player/sheet_reads.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/folder_tree.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/text_file.h"
#include "platform/txt_file_cache.h"

namespace {

constexpr const char* PURGE_LOG = "purge";
constexpr const char* INFO_LOG = "deleted data";
// Progress text is renewed once per this many records, since each message also pumps the window
// and would slow down long lists.
constexpr int32_t COUNTING_INTERVAL = 50;
constexpr int16_t TEXT_LINE_SIZE = 16384;

// ---- Progress ------------------------------------------------------------

// Replaces the dialog's message and pumps the window (the hook pumps at
// most every 300 ms); the purge offers no cancel, so Escape is not asked.
void show_text(const char* text)
{
    const PROGRESS_DIALOG_HOOKS& hooks = registered_progress_dialog_hooks();
    if (hooks.set_text)
        hooks.set_text(text, 0);
    if (hooks.cancelled)
        hooks.cancelled();
}

void show_step(const char* text)
{
    show_text(text);
    step_progress_bar();
}

// The text is put straight behind the number, so it has to bring its own leading space: 100 and "
// team records checked..." give "100 team records checked...".
void show_count(int32_t count, const char* text)
{
    char buffer[128];
    snprintf(buffer, sizeof buffer, "%d%s", count, text);
    show_text(buffer);
}

// The head ends with the open bracket that this text closes: "Purging teams (" and 50 give
// "Purging teams (50 checked)...".
void show_checked(const char* head, int32_t count)
{
    char buffer[128];
    snprintf(buffer, sizeof buffer, "%s%d checked)...", head, count);
    show_text(buffer);
}

void log_purge(const char* message) { add_to_log_file(PURGE_LOG, message); }

void log_count(const char* head, int32_t count)
{
    char buffer[128];
    snprintf(buffer, sizeof buffer, "%s%d", head, count);
    log_purge(buffer);
}

// ---- Small helpers -------------------------------------------------------

template <typename T>
T* item(const PTRARRAY& list, int32_t index)
{
    // The cast is unchecked, so the caller must name the type the list really holds. An entry can
    // be null, which is why the loops below test each result before using it.
    return static_cast<T*>(list.get(index));
}

bool folder_exists(const FOLDER* folder) { return folder != nullptr && FOLDER::is_directory(folder->path); }

// The file names of the folder that pass the filter, sub-folders left out.
// Collected first, because the caller creates and removes files meanwhile.
std::vector<std::string> list_files(const FOLDER* folder, const char* filter, int filter_mode)
{
    std::vector<std::string> names;
    // A search that cannot begin gives an empty list, so the caller cannot tell it from a folder
    // without matching files.
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(folder, filter, false, filter_mode, true);
    if (search == nullptr)
        return names;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (!entry.is_directory)
            names.push_back(entry.name);
    }
    // Each search that began has to be ended here; the early return above is taken only when there
    // is none.
    FOLDER_SEARCH::end(search);
    return names;
}

// A ".save" file that is there before a step makes its own was left by an
// earlier purge that failed. Taken for this purge's copy it would replace a
// newer file, or be deleted with the copies; it is moved aside under a
// free name ending in ".stale" and reported. Only files starting with the
// prefix (without regard to case) count. False when one cannot be moved;
// no current file of the folder has been touched then.
bool move_aside_stale_files(const FOLDER* folder, const char* ending, const char* prefix)
{
    size_t prefix_length = strlen(prefix);
    for (const std::string& name : list_files(folder, ending, FILTER_ENDS_WITH)) {
        if (strncasecmp(name.c_str(), prefix, prefix_length) != 0)
            continue;
        std::string aside;
        // Tries "x.save.stale", then "x.save.stale2" and so on up to "x.save.stale100". A file or
        // a folder of that name rules a candidate out. If all hundred are taken, aside stays empty
        // and the move counts as failed.
        for (int attempt = 1; attempt <= 100; ++attempt) {
            std::string candidate = name + ".stale" + (attempt > 1 ? std::to_string(attempt) : std::string());
            if (!folder->file_exists(candidate.c_str()) &&
                !FOLDER::is_directory(folder->get_file_path(candidate.c_str()))) {
                aside = candidate;
                break;
            }
        }
        std::string message;
        if (aside.empty() || !folder->rename_file(name.c_str(), folder, aside.c_str())) {
            message = "Could not move the file " + name + " left by an earlier purge aside in " + folder->path;
            log_purge(message.c_str());
            return false;
        }
        message = "The file " + name + " was left by an earlier purge; it is kept as " + aside + " in " +
                  folder->path + " and the current files are used";
        log_purge(message.c_str());
    }
    return true;
}

// A run of decimal digits and nothing else, as an id; false otherwise.
bool parse_id(const char* begin, const char* end, int32_t* id)
{
    // At most nine digits are taken: 999999999 still fits an int32_t, so the sum below cannot
    // overflow. An empty run is refused too, and *id is written only on success.
    if (begin >= end || end - begin > 9)
        return false;
    int32_t value = 0;
    for (const char* p = begin; p < end; ++p) {
        if (!isdigit(static_cast<unsigned char>(*p)))
            return false;
        value = value * 10 + (*p - '0');
    }
    *id = value;
    return true;
}

// The new id the map holds for the old one, 0 for a removed record; false
// when the map knows nothing of it.
bool find_new_id(const ID_CHANGE_MAP* map, int kind, int32_t old_id, int32_t* new_id)
{
    // A kind without pairs counts as unknown, so the caller leaves its ids as they are. This
    // matters because a kind with nothing to purge is not renumbered and adds nothing to the map.
    if (map == nullptr || map->get_pairs(kind) == nullptr)
        return false;
    if (map->find_first_pair(kind, old_id, new_id))
        return true;
    if (map->is_removed(kind, old_id)) {
        *new_id = 0;
        return true;
    }
    return false;
}

// Replaces the id in place, so a second call on the same field would take the new id for an old
// one. With 5 becoming 3 and 3 becoming 2, mapping twice would turn 5 into 2.
void map_id(int32_t* id, int kind, const ID_CHANGE_MAP* map) { *id = map_changed_id(*id, kind, map); }

// Takes a pointer out of a list that only views records, so a destroyed
// record is not reached through it later.
void forget_pointer(PTRARRAY* list, const void* pointer)
{
    // Runs from the back, so a removal does not shift entries still to be looked at, and goes on
    // after a hit in case the pointer is listed twice.
    for (int32_t i = list->count - 1; i >= 0; --i) {
        if (list->get(i) == pointer) {
            PTRARRAY_DELETE callback = list->delete_callback;
            // The callback is switched off for the removal because this list only views the
            // record. With it on, remove_at could free a person whom the main list still holds and
            // frees later. It is put back at once for the list's other users.
            list->delete_callback = nullptr;
            list->remove_at(i);
            list->delete_callback = callback;
        }
    }
}

// Clears the player out of the viewing lists of the database, the human managers, the teams and
// the leagues. The main player list is left to purge_persons, which removes him there afterwards.
// A new list that holds PLAYER pointers without owning them has to be added here, or it would keep
// a dangling pointer after a purge.
void forget_player(DATABASE* database, const PLAYER* player)
{
    forget_pointer(&database->active_players, player);
    forget_pointer(&database->shortlist, player);
    forget_pointer(&database->players_staging, player);
    forget_pointer(&database->retired_staging, player);
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        if (HUMAN_MANAGER* manager = item<HUMAN_MANAGER>(database->human_managers, i))
            forget_pointer(&manager->player_shortlist, player);
    }
    for (int32_t i = 0; i < database->teams.count; ++i) {
        if (TEAM* team = item<TEAM>(database->teams, i)) {
            forget_pointer(&team->player_list, player);
            forget_pointer(&team->game_roster_list, player);
        }
    }
    // Without a world there are no candidates and no leagues to search; the lists outside the
    // world have been handled by now.
    if (database->world == nullptr)
        return;
    forget_pointer(&database->world->coach_candidates, player);
    for (int32_t i = 0; i < database->world->leagues.count; ++i) {
        if (LEAGUE* league = item<LEAGUE>(database->world->leagues, i)) {
            forget_pointer(&league->player_list_cache, player);
            forget_pointer(&league->waiver_players, player);
            forget_pointer(&league->free_agent_players.edit(), player);
            forget_pointer(&league->signing_candidates, player);
        }
    }
}

// The counterpart of forget_player for coaches: the managers' shortlists and each league's pool of
// free coaches.
void forget_coach(DATABASE* database, const COACH* coach)
{
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        if (HUMAN_MANAGER* manager = item<HUMAN_MANAGER>(database->human_managers, i))
            forget_pointer(&manager->coach_shortlist, coach);
    }
    if (database->world == nullptr)
        return;
    for (int32_t i = 0; i < database->world->leagues.count; ++i) {
        if (LEAGUE* league = item<LEAGUE>(database->world->leagues, i))
            forget_pointer(&league->free_coach_pool, coach);
    }
}

// ---- The change log --------------------------------------------------------

class CHANGE_LOG {
public:
    // Opens a new log named after the local time. On failure file goes back to null, which turns
    // line and close into calls that do nothing; a log on which create was never called, as for
    // the creation database, behaves the same way.
    bool create(const FOLDER* folder)
    {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char stamp[64];
        snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                 local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        KELM_STRING name;
        name.set("id_changelog_");
        name.append(stamp);
        name.append(".txt");
        // The stamp holds colons, which not every file system allows in a name, so the name is
        // made valid before the file is opened.
        make_valid_file_name(&name, false);
        file = new TEXT_FILE();
        if (folder == nullptr || !file->open(folder, name.c_str(), TEXT_FILE_WRITE, false)) {
            delete file;
            file = nullptr;
            return false;
        }
        return true;
    }
    // Writes one line with tabs: kind, "change" or "delete", old id, new id. Team 3 becoming 2
    // gives "team change 3 2", and a removed team 2 gives "team delete 2 0". A kept record is
    // logged as "change" even if its id stays the same.
    void line(const char* kind, bool kept, int32_t old_id, int32_t new_id)
    {
        if (file == nullptr)
            return;
        char buffer[96];
        snprintf(buffer, sizeof buffer, "%s\t%s\t%d\t%d\n", kind, kept ? "change" : "delete", old_id,
                 kept ? new_id : 0);
        file->write_text(buffer);
    }
    void close()
    {
        if (file == nullptr)
            return;
        file->close(true);
        delete file;
        file = nullptr;
    }
    // Closes the log when the purge leaves early; after an explicit close the null pointer makes
    // this second call harmless.
    ~CHANGE_LOG() { close(); }

private:
    TEXT_FILE* file = nullptr;
};

// ---- Log summary -----------------------------------------------------------

void info_line(const char* text) { add_to_log_file(INFO_LOG, text); }

void info_count(const char* head, int32_t count)
{
    char buffer[128];
    snprintf(buffer, sizeof buffer, "%s%d", head, count);
    info_line(buffer);
}

// ---- Pictures --------------------------------------------------------------

// The two folders of person pictures that exist.
std::vector<const FOLDER*> picture_folders(const DATABASE* database)
{
    std::vector<const FOLDER*> folders;
    if (folder_exists(database->person_pictures_folder))
        folders.push_back(database->person_pictures_folder);
    if (folder_exists(database->profile_pictures_folder))
        folders.push_back(database->profile_pictures_folder);
    return folders;
}

// Pictures of the kind move aside as ".save" files before the ids change,
// so a copy back under a new id never overwrites a picture still waiting.
// A ".save" picture an earlier purge kept is not this purge's: it would be
// copied back under a wrong id or deleted.
void save_pictures(const std::vector<const FOLDER*>& folders, const char* prefix)
{
    // The list need not be in id order. If it holds player 5 before player 1, then 5 becomes 1 and
    // 1 becomes 2; copying straight to player_1.jpg would destroy the picture that player 1 still
    // has to take to player_2.jpg.
    for (const FOLDER* folder : folders) {
        move_aside_stale_files(folder, ".save", prefix);
        rename_files_by_extension(folder, ".jpg", ".jpg.save", prefix, FILTER_STARTS_WITH_NOCASE, true);
        rename_files_by_extension(folder, ".png", ".png.save", prefix, FILTER_STARTS_WITH_NOCASE, true);
    }
}

struct KEPT_SAVE_FILE {
    // Borrowed from the database, not owned. is_kept compares this pointer, so entries must come
    // from the same folder objects that are scanned later.
    const FOLDER* folder;
    std::string name;
};

// Copies the saved pictures of a kept person back under his new id. A
// picture that cannot be copied back keeps its ".save" file, which would
// otherwise take the only copy with it.
void restore_pictures(const std::vector<const FOLDER*>& folders, const char* prefix, int32_t old_id,
                      int32_t new_id, std::vector<KEPT_SAVE_FILE>* kept)
{
    static const char* const extensions[] = {".jpg", ".png"};
    for (const FOLDER* folder : folders) {
        for (const char* extension : extensions) {
            char source[64];
            char target[64];
            // The name is built from the old id and the target from the new one: player 5 becoming
            // 1 takes "player_5.jpg.save" to "player_1.jpg". Both picture types are tried, and one
            // that does not exist is passed over.
            snprintf(source, sizeof source, "%s%d%s.save", prefix, old_id, extension);
            snprintf(target, sizeof target, "%s%d%s", prefix, new_id, extension);
            if (!folder->file_exists(source))
                continue;
            // The picture is copied and not renamed, so the ".save" file is still there if the
            // copy fails. delete_saved_pictures clears it away afterwards unless it was noted in
            // kept.
            if (!folder->copy_file(source, folder, target)) {
                kept->push_back({folder, source});
                std::string message = std::string("Could not copy ") + source + " to " + target + "; " + source +
                                      " is kept in " + folder->path;
                log_purge(message.c_str());
            }
        }
    }
}

bool is_kept(const std::vector<KEPT_SAVE_FILE>& kept, const FOLDER* folder, const std::string& name)
{
    for (const KEPT_SAVE_FILE& file : kept) {
        if (file.folder == folder && file.name == name)
            return true;
    }
    return false;
}

// The ".save" files left are the pictures of removed persons.
void delete_saved_pictures(const std::vector<const FOLDER*>& folders, const std::vector<KEPT_SAVE_FILE>& kept)
{
    for (const FOLDER* folder : folders) {
        for (const std::string& name : list_files(folder, ".save", FILTER_ENDS_WITH)) {
            if (!is_kept(kept, folder, name))
                folder->delete_file(name.c_str());
        }
    }
}

void delete_owner_text_files(const FOLDER* folder, const char* prefix, int32_t id)
{
    if (folder == nullptr)
        return;
    char filter[64];
    // The underscore behind the number closes the id: "player_1_" matches the files of player 1
    // but not "player_12_...".
    snprintf(filter, sizeof filter, "%s%d_", prefix, id);
    delete_matching_files(folder, filter, FILTER_STARTS_WITH_NOCASE);
}

// ---- Steps 5 to 7 ----------------------------------------------------------

int32_t purge_teams(DATABASE* database, ID_CHANGE_MAP* map, CHANGE_LOG* log)
{
    // The first pass gives out the new ids and marks a team to remove with 2; the second pass
    // removes by these marks. The marks stay in step with the list because nothing is removed
    // before the second pass, which then runs from the back.
    std::vector<uint8_t> marks(static_cast<size_t>(database->teams.count), 1);
    int32_t kept = 0;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        if (i > 0 && i % COUNTING_INTERVAL == 0)
            show_count(i, "");
        TEAM* team = item<TEAM>(database->teams, i);
        if (team == nullptr)
            continue;
        int32_t old_id = team->team_id;
        // A deleted team that still has history stays and gets a new id like any other.
        // log_database_info counts with the same test, and the two must agree, since that count
        // decides whether this function is called at all.
        if (team->deleted && team->history.count == 0) {
            marks[static_cast<size_t>(i)] = 2;
            log->line("team", false, old_id, 0);
            map->add_removed(ID_KIND_TEAM, old_id);
            continue;
        }
        // Ids go out in list order, beginning with 1, so 0 stays free to mean "no record". With
        // teams 1, 2 and 3 and team 2 purged, 1 stays 1 and 3 becomes 2.
        ++kept;
        log->line("team", true, old_id, kept);
        map->add_pair(ID_KIND_TEAM, kept, old_id);
        team->team_id = kept;
    }
    int32_t removed = 0;
    int32_t checked = 0;
    for (int32_t i = static_cast<int32_t>(marks.size()) - 1; i >= 0; --i) {
        if (++checked % COUNTING_INTERVAL == 0)
            show_checked("Purging teams (", checked);
        if (marks[static_cast<size_t>(i)] != 2)
            continue;
        TEAM* team = item<TEAM>(database->teams, i);
        // A removed team still has its old id here, and the text files are still named by old ids,
        // as they are renamed only after all purges. So this deletes the files of this team and
        // not those of a kept team that has just been given the same number.
        delete_owner_text_files(database->team_text_folder, "team_", team->team_id);
        database->teams.remove_at(i);
        ++removed;
    }
    return removed;
}

// The players and the coaches go the same way; only their lists differ.
struct PERSON_KIND {
    PTRARRAY* list;
    int id_kind;
    const char* log_kind;       // "player"
    const char* picture_prefix; // "player_"
    // Ends with the open bracket that show_checked expects.
    const char* checked_text;   // "Purging players ("
    const FOLDER* text_folder;  // null: no text files
};

int32_t purge_persons(DATABASE* database, const PERSON_KIND& kind, ID_CHANGE_MAP* map, CHANGE_LOG* log,
                      std::vector<KEPT_SAVE_FILE>* kept_files)
{
    std::vector<const FOLDER*> folders = picture_folders(database);
    // Has to come before the first new id is given out, because the loop below already copies
    // pictures back under new names.
    save_pictures(folders, kind.picture_prefix);

    PTRARRAY* list = kind.list;
    int32_t kept = 0;
    for (int32_t i = 0; i < list->count; ++i) {
        if (i > 0 && i % COUNTING_INTERVAL == 0)
            show_count(i, "");
        PERSON* person = item<PERSON>(*list, i);
        if (person == nullptr)
            continue;
        // Nothing is copied back for a deleted person, so his pictures remain as ".save" files and
        // go with delete_saved_pictures after the loop.
        if (person->deleted) {
            log->line(kind.log_kind, false, person->id, 0);
            map->add_removed(kind.id_kind, person->id);
            continue;
        }
        ++kept;
        int32_t old_id = person->id;
        log->line(kind.log_kind, true, old_id, kept);
        map->add_pair(kind.id_kind, kept, old_id);
        restore_pictures(folders, kind.picture_prefix, old_id, kept, kept_files);
        if (person->id != kept)
            SHEET_READS::changed();
        person->id = kept;
        // The face carries the person's id a second time, so both have to change together.
        if (person->face)
            person->face->person_id = kept;
    }
    delete_saved_pictures(folders, *kept_files);

    int32_t removed = 0;
    int32_t checked = 0;
    for (int32_t i = list->count - 1; i >= 0; --i) {
        if (++checked % COUNTING_INTERVAL == 0)
            show_checked(kind.checked_text, checked);
        PERSON* person = item<PERSON>(*list, i);
        // The deleted flag is tested afresh here, so unlike purge_teams this needs no marks. The
        // loop runs from the back because each removal shifts the later entries.
        if (person == nullptr || !person->deleted)
            continue;
        if (kind.text_folder)
            delete_owner_text_files(kind.text_folder, kind.picture_prefix, person->id);
        if (kind.id_kind == ID_KIND_PLAYER) {
            // No queued history line may bring a deleted file back.
            if (gs_txt_file_cache)
                gs_txt_file_cache->clear_player_history(person->id);
            forget_player(database, static_cast<PLAYER*>(person));
        } else
            forget_coach(database, static_cast<COACH*>(person));
        // Comes last: the steps above still read the person's id and search the viewing lists for
        // his pointer, and the record must not be used after this.
        list->remove_at(i);
        ++removed;
    }
    return removed;
}

// ---- Steps 9 to 21 ---------------------------------------------------------

void counting(int32_t index, const char* text)
{
    if (index % COUNTING_INTERVAL == 0)
        show_count(index, text);
}

void update_scouting_sets(DATABASE* database, const ID_CHANGE_MAP* map)
{
    show_step("Assign changed IDs to scouting sets...");
    // Runs on across all sets, so the number shown is the total of reports checked and does not
    // start again with each set.
    int32_t checked = 0;
    for (int32_t i = 0; i < database->scouting_sets.count; ++i) {
        SCOUTING_SET* set = item<SCOUTING_SET>(database->scouting_sets, i);
        if (set == nullptr)
            continue;
        // The set is found by its scout's id, so the key moves with him.
        if (set->scout_id != SCOUT_ID_AGENCY)
            map_id(&set->scout_id, ID_KIND_COACH, map);
        for (int32_t j = 0; j < set->reports.count; ++j) {
            counting(checked++, " scouting set records checked...");
            if (SCOUTING_REPORT* report = item<SCOUTING_REPORT>(set->reports, j))
                report->remap_ids(map);
        }
    }
}

void update_scheduled_games(WORLD* world, const ID_CHANGE_MAP* map)
{
    // The step is shown before the world is tested, so the progress bar advances by the same
    // amount in a game without a world.
    show_step("Assign changed IDs to scheduled games...");
    if (world == nullptr)
        return;
    for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
        counting(i, " game records checked...");
        SCHEDULED_GAME* game = item<SCHEDULED_GAME>(world->scheduled_games, i);
        if (game == nullptr)
            continue;
        // A game names both teams and players, which is why the map must hold the changes of both
        // kinds before this runs.
        map_id(&game->home_team, ID_KIND_TEAM, map);
        map_id(&game->away_team, ID_KIND_TEAM, map);
        map_id(&game->winning_pitcher, ID_KIND_PLAYER, map);
        map_id(&game->losing_pitcher, ID_KIND_PLAYER, map);
        map_id(&game->save_pitcher, ID_KIND_PLAYER, map);
        map_id(&game->starter[0], ID_KIND_PLAYER, map);
        map_id(&game->starter[1], ID_KIND_PLAYER, map);
    }
}

void update_players(DATABASE* database, const ID_CHANGE_MAP* map)
{
    show_step("Assign changed IDs to player data...");
    for (int32_t i = 0; i < database->players.count; ++i) {
        counting(i, " player records checked...");
        if (PLAYER* player = item<PLAYER>(database->players, i))
            player->remap_ids(map);
    }
    // The players' offer lists only view these; each offer is mapped once.
    for (int32_t i = 0; i < database->contract_offers.count; ++i) {
        if (CONTRACT_OFFER* offer = item<CONTRACT_OFFER>(database->contract_offers, i))
            remap_contract_ids(offer, map);
    }
    forget_every_club_offer_places();
}

void update_coaches(DATABASE* database, const ID_CHANGE_MAP* map)
{
    show_step("Assign changed IDs to coach data...");
    for (int32_t i = 0; i < database->coaches.count; ++i) {
        counting(i, " coach records checked...");
        if (COACH* coach = item<COACH>(database->coaches, i))
            coach->remap_ids(map);
    }
}

void update_human_managers(DATABASE* database, const ID_CHANGE_MAP* map)
{
    show_step("Assign changed IDs to human manager data...");
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        counting(i, " human manager records checked...");
        if (HUMAN_MANAGER* manager = item<HUMAN_MANAGER>(database->human_managers, i))
            manager->remap_ids(map);
    }
}

void update_teams(DATABASE* database, const ID_CHANGE_MAP* map)
{
    show_step("Assign changed IDs to team data...");
    for (int32_t i = 0; i < database->teams.count; ++i) {
        counting(i, " team records checked...");
        if (TEAM* team = item<TEAM>(database->teams, i))
            team->remap_ids(map);
    }
}

// The game's remembered choices name records too: the team the screens
// show, its scouting director and the simulation module's last teams.
void update_current_choices(DATABASE* database, const ID_CHANGE_MAP* map)
{
    // These are globals and fields outside the record lists, so no remap_ids call reaches them.
    current_team_id = map_changed_id(current_team_id, ID_KIND_TEAM, map);
    // -1 is "no director" here.
    if (current_scouting_director_id > 0) {
        int32_t director = map_changed_id(current_scouting_director_id, ID_KIND_COACH, map);
        current_scouting_director_id = director != 0 ? director : -1;
    }
    for (int32_t& team_id : database->sim_module_team_ids)
        map_id(&team_id, ID_KIND_TEAM, map);
}

void update_leagues(DATABASE* database, const ID_CHANGE_MAP* map)
{
    show_step("Assign changed IDs to league data...");
    if (WORLD* world = database->world) {
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            counting(i, " league records checked...");
            if (LEAGUE* league = item<LEAGUE>(world->leagues, i))
                league->renumber_ids(map);
        }
        for (int32_t i = 0; i < world->associations.count; ++i) {
            counting(i, " association records checked...");
            if (ASSOCIATION* association = item<ASSOCIATION>(world->associations, i))
                association->remap_ids(map);
        }
    }
    // The trade history hangs on the database and not on the world, so it is updated even when
    // there is no world.
    for (int32_t i = 0; i < database->trade_history.count; ++i) {
        if (TRADE_LOG* trade = item<TRADE_LOG>(database->trade_history, i))
            trade->remap_ids(map);
    }
}

// Removes and frees the history records that name no team; some history
// lists free their records themselves, others leave it to the caller.
void remove_invalid_histories(PTRARRAY* histories)
{
    for (int32_t i = histories->count - 1; i >= 0; --i) {
        TEAM_HISTORY* history = item<TEAM_HISTORY>(*histories, i);
        if (history != nullptr && history->team_id != 0)
            continue;
        // Read before the removal, since it decides who frees the record. Deleting a record that
        // the list has freed would be a double free; skipping it where the list has no callback
        // would leak. A null entry is simply taken out, as deleting null does nothing.
        bool list_frees = histories->delete_callback != nullptr;
        histories->remove_at(i);
        if (!list_frees)
            delete history;
    }
}

void remove_invalid_history_records(DATABASE* database)
{
    // Runs after the updates have mapped the ids in teams, coaches and managers, because the test
    // is on the mapped team id: an id of 0 marks an entry whose team is gone.
    show_step("Removing invalid team history records...");
    for (int32_t i = 0; i < database->teams.count; ++i) {
        if (TEAM* team = item<TEAM>(database->teams, i))
            remove_invalid_histories(&team->history);
    }
    show_step("Removing invalid coach history records...");
    for (int32_t i = 0; i < database->coaches.count; ++i) {
        if (COACH* coach = item<COACH>(database->coaches, i))
            remove_invalid_histories(&coach->team_histories);
    }
    show_step("Removing invalid human manager history records...");
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        if (HUMAN_MANAGER* manager = item<HUMAN_MANAGER>(database->human_managers, i))
            remove_invalid_histories(&manager->job_history);
    }
}

void remove_deleted_teams_from_divisions(DATABASE* database)
{
    show_step("Removing deleted teams from divisions...");
    WORLD* world = database->world;
    if (world == nullptr)
        return;
    for (int32_t l = 0; l < world->leagues.count; ++l) {
        LEAGUE* league = item<LEAGUE>(world->leagues, l);
        if (league == nullptr)
            continue;
        for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
            SUB_LEAGUE* sub_league = item<SUB_LEAGUE>(league->sub_leagues, s);
            if (sub_league == nullptr)
                continue;
            for (int32_t d = 0; d < sub_league->divisions.count; ++d) {
                DIVISION* division = item<DIVISION>(sub_league->divisions, d);
                if (division == nullptr)
                    continue;
                for (int32_t t = division->team_ids.count - 1; t >= 0; --t) {
                    int32_t team_id = division->get_team_id(t);
                    // The lookup uses the new ids, so update_leagues must have renumbered the
                    // divisions first; otherwise an old id could be looked up as if it were a new
                    // one and find the wrong team. The loop runs from the back because entries are
                    // removed.
                    if (database->get_team(team_id) == nullptr)
                        division->team_ids.remove_at(t);
                }
            }
        }
    }
}

// ---- Steps 22 and 23 -------------------------------------------------------

struct TEXT_STEP {
    const char* text;
    // A pointer to a member rather than to a folder, so the table can be constant and is applied
    // to whichever database is being purged.
    FOLDER* DATABASE::*folder;
    const char* label;
    const char* prefix;
};

const TEXT_STEP TEXT_STEPS[] = {
    {"Assign changed IDs to messages files...", &DATABASE::messages_folder, "messages files", ""},
    {"Assign changed IDs to league text files...", &DATABASE::league_text_folder, "league text files", ""},
    {"Assign changed IDs to team text files...", &DATABASE::team_text_folder, "team text files", "team_"},
    {"Assign changed IDs to player text files...", &DATABASE::player_text_folder, "player text files",
     "player_"},
    {"Assign changed IDs to box scores files...", &DATABASE::box_scores_folder, "box scores files", ""},
    {"Assign changed IDs to game log files...", &DATABASE::game_logs_folder, "game log files", ""},
};

// The files in these folders are not rewritten to the new ids but deleted by delete_report_files.
FOLDER* DATABASE::*const REPORT_FOLDERS[] = {
    &DATABASE::html_coaches_folder, &DATABASE::history_folder, &DATABASE::html_leagues_folder,
    &DATABASE::html_players_folder, &DATABASE::reports_folder, &DATABASE::html_teams_folder,
};

// Returns the folder that failed, or null when every text file was moved
// to the new ids.
const FOLDER* update_text_files(DATABASE* database, const ID_CHANGE_MAP* map)
{
    const FOLDER* failed = nullptr;
    for (const TEXT_STEP& step : TEXT_STEPS) {
        show_step(step.text);
        // After a failure the remaining steps only show their text and move the bar on. Their
        // files stay as they are, and the first failed folder is the one reported.
        if (failed != nullptr)
            continue;
        const FOLDER* folder = database->*step.folder;
        if (!update_ids_in_text_files(folder, map, step.label, step.prefix))
            failed = folder;
    }
    return failed;
}

bool delete_report_files(DATABASE* database)
{
    show_step("Deleting old report files...");
    for (FOLDER* DATABASE::*member : REPORT_FOLDERS) {
        const FOLDER* folder = database->*member;
        // A folder that is not set is passed over; the first one that cannot be emptied ends the
        // step, and the folders after it are not touched.
        if (folder != nullptr && !delete_matching_files(folder, "", FILTER_ENDS_WITH))
            return false;
    }
    return true;
}

// Builds the text for the user from what went wrong: the folder whose text files are kept, if
// there is one, and each picture whose ".save" file is now the only copy.
std::string failure_message(const FOLDER* failed_text_folder, const std::vector<KEPT_SAVE_FILE>& kept)
{
    std::string message =
        "Errors occurred. To find out what happened, restore from backup, enable debug mode, try again, then "
        "check the log file.";
    if (failed_text_folder != nullptr) {
        message += "\nThe original text files are kept as \".txt.save\" files in ";
        message += failed_text_folder->path;
        message += ".";
    }
    for (const KEPT_SAVE_FILE& file : kept) {
        message += "\nKept picture: ";
        message += file.folder->get_file_path(file.name.c_str());
    }
    return message;
}

// The pictures and text files already carry the new ids while the league's
// .dat files, which the failed save rolled back, still hold the old ones:
// the user is sent to the last good save.
std::string save_failure_message(const DATABASE* database, const std::vector<KEPT_SAVE_FILE>& kept)
{
    // Passes no text folder, because the save is tried only after all text files were rewritten.
    std::string message = failure_message(nullptr, kept);
    message += "\nThe purged game could not be saved: its .dat files still hold the old ids, while the pictures "
               "and text files carry the new ones.";
    if (gs_dat_file_mode == ODFM_AUTO_SAVE && database->league_folder != nullptr) {
        std::string backup = database->league_folder->get_file_path("auto-save");
        // The auto-save folder is named only if it is really there, so the user is not sent to a
        // copy that does not exist.
        if (FOLDER::is_directory(backup.c_str()))
            message += " The last saved game is kept in " + backup + ".";
    }
    return message;
}

// ---- Text lines ------------------------------------------------------------

struct ID_TEXT_KIND {
    int kind;
    const char* mark;  // ":player#", up to ">"
    const char* path;  // "/players/player_", up to "."
};

// An id shows up in two forms, as a mark such as ":player#12>" and as a page path such as
// "/players/player_12.html". A new kind needs both heads here, and its ids must be in the map.
const ID_TEXT_KIND ID_TEXT_KINDS[] = {
    {ID_KIND_PLAYER, ":player#", "/players/player_"},
    {ID_KIND_TEAM, ":team#", "/teams/team_"},
    {ID_KIND_COACH, ":coach#", "/coaches/coach_"},
};

// Rewrites every occurrence of the head followed by an id and the end
// character; scanning goes on after the rewritten text, so no id is mapped
// twice.
std::string rewrite_ids(const std::string& line, const char* head, char end, int kind, const ID_CHANGE_MAP* map)
{
    // Copies the line piece by piece. With 12 becoming 7, "a:player#12>b" first gives "a:player#",
    // then "7", and position then stands on ">", so the end character comes along with the next
    // piece.
    std::string result;
    size_t head_length = strlen(head);
    size_t position = 0;
    while (true) {
        size_t found = line.find(head, position);
        if (found == std::string::npos)
            break;
        size_t id_start = found + head_length;
        size_t id_end = line.find(end, id_start);
        // Without an end character the rest of the line is no complete reference and is copied
        // unchanged after the loop.
        if (id_end == std::string::npos)
            break;
        result.append(line, position, id_start - position);
        int32_t old_id = 0;
        int32_t new_id = 0;
        // Text that is not a plain number, or an id the map does not know, is copied as it stands.
        // A removed record gets 0, so its reference becomes ":player#0>".
        if (parse_id(line.c_str() + id_start, line.c_str() + id_end, &old_id) &&
            find_new_id(map, kind, old_id, &new_id))
            result += std::to_string(new_id);
        else
            result.append(line, id_start, id_end - id_start);
        position = id_end;
    }
    result.append(line, position, std::string::npos);
    return result;
}

// The output name of a ".txt.save" file: the owner's id in the name moved
// to his new id, and ".save" cut.
std::string output_file_name(const std::string& name, const char* prefix, int kind, const ID_CHANGE_MAP* map)
{
    // The name must end in ".save", as the names from update_ids_in_text_files do, because five
    // characters are cut without a test.
    std::string result = name.substr(0, name.size() - strlen(".save"));
    size_t prefix_length = strlen(prefix);
    if (prefix_length == 0)
        return result;
    const char* found = strcasestr(result.c_str(), prefix);
    if (found == nullptr)
        return result;
    size_t id_start = static_cast<size_t>(found - result.c_str()) + prefix_length;
    // The id runs up to the next underscore. With 12 becoming 9, "team_12_notes.txt.save" becomes
    // "team_9_notes.txt"; a name without that underscore or with something other than digits
    // before it only loses ".save".
    size_t id_end = result.find('_', id_start);
    if (id_end == std::string::npos)
        return result;
    int32_t old_id = 0;
    if (!parse_id(result.c_str() + id_start, result.c_str() + id_end, &old_id))
        return result;
    int32_t new_id = map_changed_id(old_id, kind, map);
    return result.substr(0, id_start) + std::to_string(new_id) + result.substr(id_end);
}

bool rewrite_text_file(const FOLDER* folder, const std::string& name, const std::string& output_name,
                       const ID_CHANGE_MAP* map)
{
    TEXT_FILE input;
    input.line_size = TEXT_LINE_SIZE;
    if (!input.open(folder, name.c_str(), TEXT_FILE_READ, false))
        return false;
    TEXT_FILE output;
    // A UTF-16 file stays UTF-16.
    if (!output.open(folder, output_name.c_str(), TEXT_FILE_WRITE, input.wide))
        return false;
    std::vector<char> buffer(TEXT_LINE_SIZE);
    bool ok = true;
    while (ok) {
        // A line longer than the buffer comes in pieces; they are joined so
        // the line keeps its one line end and no mark is cut in two.
        std::string line;
        bool got = false;
        while (input.read_line(buffer.data(), TEXT_LINE_SIZE)) {
            got = true;
            // Pieces are joined until line_cut is false, and only then are the ids replaced.
            // Otherwise ":player#12>" split after the 1 would not be recognised.
            line += buffer.data();
            if (!input.line_cut)
                break;
        }
        if (!got)
            break;
        line = update_ids_in_text_line(line, map);
        line += '\n';
        ok = output.write_text(line.c_str());
    }
    input.close();
    // close comes first in the expression so the output is closed even after a failed write, and
    // its own result counts too, since data may reach the disk only on closing.
    return output.close(true) && ok;
}

}  // namespace

// ---- Public ----------------------------------------------------------------

std::string update_ids_in_text_line(const std::string& line, const ID_CHANGE_MAP* map)
{
    // The passes follow one another on the same string. This does not map an id twice, because no
    // head contains another and each one is searched for once.
    std::string result = line;
    for (const ID_TEXT_KIND& kind : ID_TEXT_KINDS) {
        result = rewrite_ids(result, kind.mark, '>', kind.kind, map);
        result = rewrite_ids(result, kind.path, '.', kind.kind, map);
    }
    return result;
}

bool update_ids_in_text_files(const FOLDER* folder, const ID_CHANGE_MAP* map, const char* label,
                              const char* prefix)
{
    if (prefix == nullptr)
        prefix = "";
    if (label == nullptr)
        label = "";
    // The prefix tells whose id stands in the file names, and with it which part of the map
    // applies. A prefix that names no known owner is refused before any file is touched.
    int name_kind = 0;
    if (strcasestr(prefix, "team"))
        name_kind = ID_KIND_TEAM;
    else if (strcasestr(prefix, "player"))
        name_kind = ID_KIND_PLAYER;
    else if (strcasestr(prefix, "coach"))
        name_kind = ID_KIND_COACH;
    else if (prefix[0] != '\0')
        return false;
    if (folder == nullptr)
        return true;

    if (!move_aside_stale_files(folder, ".txt.save", ""))
        return false;
    // Each file is renamed before the first is rewritten. If team 3 becomes 2 and team 2 becomes
    // 1, the new "team_2_" file could otherwise overwrite the old one before it was read.
    if (!rename_files_by_extension(folder, ".txt", ".txt.save", "", FILTER_ENDS_WITH, false))
        return false;
    bool ok = true;
    int32_t count = 0;
    for (const std::string& name : list_files(folder, ".txt.save", FILTER_ENDS_WITH)) {
        ++count;
        if (count % COUNTING_INTERVAL == 0) {
            char text[192];
            snprintf(text, sizeof text, "Updating IDs in %s%d files checked...", label, count);
            show_text(text);
        }
        std::string output_name = output_file_name(name, prefix, name_kind, map);
        if (!rewrite_text_file(folder, name, output_name, map)) {
            std::string message = "Could not rewrite " + name + " as " + output_name + " in " + folder->path +
                                  "; the original files are kept as \".txt.save\" files there";
            log_purge(message.c_str());
            ok = false;
            // Stops at the first failure. The ".txt.save" originals are deleted only when each
            // file was rewritten, so after a failure the old texts are all still there, next to
            // any new files already written.
            break;
        }
    }
    if (ok)
        ok = delete_matching_files(folder, ".txt.save", FILTER_ENDS_WITH);
    return ok;
}

// Counts the records, writes the counts to the log and returns which kinds have something to
// remove. The purge skips a kind whose flag is false, so these tests must match those in
// purge_teams and purge_persons.
PURGEABLE_DATA log_database_info(const DATABASE* database)
{
    PURGEABLE_DATA result;
    if (database == nullptr)
        return result;
    int32_t leagues = 0;
    int32_t deleted_leagues = 0;
    if (database->world) {
        for (int32_t i = 0; i < database->world->leagues.count; ++i) {
            const LEAGUE* league = item<LEAGUE>(database->world->leagues, i);
            if (league == nullptr)
                continue;
            if (league->deleted)
                ++deleted_leagues;
            else
                ++leagues;
        }
    }
    char line[192];
    int written = snprintf(line, sizeof line, "Number of Leagues: %d", leagues);
    if (deleted_leagues > 0)
        snprintf(line + written, sizeof line - static_cast<size_t>(written), "(plus deleted: %d)", deleted_leagues);
    info_line(line);

    int32_t purgeable = 0;
    int32_t kept_deleted = 0;
    int32_t all_star = 0;
    int32_t regular = 0;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        const TEAM* team = item<TEAM>(database->teams, i);
        if (team == nullptr)
            continue;
        // The tests run in order and each team falls into one class: a deleted all-star team
        // counts as deleted, not as all-star. Only the first class can be purged.
        if (team->deleted && team->history.count == 0)
            ++purgeable;
        else if (team->deleted)
            ++kept_deleted;
        else if (team->allstar_team)
            ++all_star;
        else
            ++regular;
    }
    info_count("Total number of teams: ", database->teams.count);
    info_count("Deleted teams without history which can be purged: ", purgeable);
    info_count("Deleted teams with history which can NOT be purged: ", kept_deleted);
    info_count("All-Star teams: ", all_star);
    info_count("Number of regular teams: ", regular);

    int32_t players = 0;
    int32_t deleted_players = 0;
    int32_t hidden_players = 0;
    for (int32_t i = 0; i < database->players.count; ++i) {
        const PLAYER* player = item<PLAYER>(database->players, i);
        if (player == nullptr)
            continue;
        if (player->deleted)
            ++deleted_players;
        else if (player->hidden)
            ++hidden_players;
        else
            ++players;
    }
    std::string text = "Number of Players: " + std::to_string(players);
    if (deleted_players > 0 || hidden_players > 0) {
        text += " (plus ";
        if (deleted_players > 0)
            text += "deleted: " + std::to_string(deleted_players);
        if (deleted_players > 0 && hidden_players > 0)
            text += ", ";
        if (hidden_players > 0)
            text += "hidden: " + std::to_string(hidden_players);
        text += ")";
    }
    info_line(text.c_str());

    int32_t coaches = 0;
    int32_t deleted_coaches = 0;
    for (int32_t i = 0; i < database->coaches.count; ++i) {
        const COACH* coach = item<COACH>(database->coaches, i);
        if (coach == nullptr)
            continue;
        if (coach->deleted)
            ++deleted_coaches;
        else
            ++coaches;
    }
    text = "Number of Coaches: " + std::to_string(coaches);
    if (deleted_coaches > 0)
        text += " (plus deleted: " + std::to_string(deleted_coaches) + ")";
    info_line(text.c_str());

    // Deleted leagues are logged above but have no flag here, because the purge does not remove
    // leagues.
    result.teams = purgeable > 0;
    result.players = deleted_players > 0;
    result.coaches = deleted_coaches > 0;
    return result;
}

// Returns true after a purge that was saved and also when there was nothing to do; false means
// that the change log could not be created or the save failed. Each count pointer may be null.
// Counts are 0 on the early returns, and after a failed save they still tell what was removed in
// memory.
bool purge_deleted_persons_and_teams(int32_t* removed_teams, int32_t* removed_players, int32_t* removed_coaches)
{
    int32_t teams_removed = 0;
    int32_t players_removed = 0;
    int32_t coaches_removed = 0;
    if (removed_teams)
        *removed_teams = 0;
    if (removed_players)
        *removed_players = 0;
    if (removed_coaches)
        *removed_coaches = 0;
    DATABASE* database = current_database;
    if (database == nullptr)
        return true;
    // The database of a game being created gets the same purge in memory, but no change log, no
    // rewritten text files and no save.
    bool creating = database == creation_database;

    open_progress_bar_dialog("Purging Data", "Please wait...", 30, false);
    show_step("Counting...");
    PURGEABLE_DATA purgeable = log_database_info(database);
    if (!purgeable.teams && !purgeable.players && !purgeable.coaches) {
        close_progress_bar_dialog();
        log_purge("Found no deleted teams, players or coaches! Exiting without any action.");
        return true;
    }

    ID_CHANGE_MAP map;
    CHANGE_LOG log;
    // The log is opened before anything is changed, so a failure here leaves the game as it was.
    if (!creating && !log.create(database->league_folder)) {
        msgbox("Error", "Could not create file id_changelog.txt in league folder!");
        close_progress_bar_dialog();
        return false;
    }
    // Queued lines name their files by the old ids: they go out before any
    // file is renamed.
    if (!creating && gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();

    std::vector<KEPT_SAVE_FILE> kept_pictures;
    show_step("Purging teams...");
    if (purgeable.teams)
        teams_removed = purge_teams(database, &map, &log);
    log_count("Deleted teams: ", teams_removed);

    show_step("Purging players...");
    if (purgeable.players) {
        PERSON_KIND kind{&database->players,  ID_KIND_PLAYER,     "player",
                         "player_",           "Purging players (", database->player_text_folder};
        players_removed = purge_persons(database, kind, &map, &log, &kept_pictures);
    }
    log_count("Deleted players: ", players_removed);

    show_step("Purging coaches...");
    if (purgeable.coaches) {
        PERSON_KIND kind{&database->coaches, ID_KIND_COACH, "coach", "coach_", "Purging coaches (", nullptr};
        // The same list of kept pictures goes through both purges. The coaches' step clears
        // ".save" files from the same folders and would otherwise delete a player's picture that
        // could not be copied back.
        coaches_removed = purge_persons(database, kind, &map, &log, &kept_pictures);
    }
    log_count("Deleted coaches: ", coaches_removed);
    log.close();

    // From here on the map is complete and is only read. These steps change ids in place, so none
    // of them may run twice, and the two clean-up steps at the end rely on ids that are already
    // mapped.
    update_scouting_sets(database, &map);
    update_scheduled_games(database->world, &map);
    update_players(database, &map);
    update_coaches(database, &map);
    update_human_managers(database, &map);
    update_teams(database, &map);
    update_current_choices(database, &map);
    update_leagues(database, &map);
    show_step("Assign changed IDs to hidden players...");
    show_step("Assign changed IDs to other database objects...");
    update_ids_in_trades_and_messages(database, &map);
    remove_invalid_history_records(database);
    remove_deleted_teams_from_divisions(database);

    const FOLDER* failed_text_folder = nullptr;
    bool reports_ok = true;
    bool saved = true;
    if (!creating) {
        failed_text_folder = update_text_files(database, &map);
        if (failed_text_folder == nullptr)
            reports_ok = delete_report_files(database);
        else
            show_step("Deleting old report files...");
    }
    close_progress_bar_dialog();

    if (!creating) {
        // Tested before save_database, so after a failure with the text or report files the
        // renumbered records are not written over the last saved game.
        if (failed_text_folder != nullptr || !reports_ok)
            fatal_error_exit(failure_message(failed_text_folder, kept_pictures).c_str());
        if (!database->save_database(false)) {
            log_purge("The purged game could not be saved");
            error_msgbox(save_failure_message(database, kept_pictures).c_str());
            // The purge in memory is not undone; the caller learns of the failed save only through
            // the return value, while the message tells the user where the last good save is.
            saved = false;
        }
    }

    if (removed_teams)
        *removed_teams = teams_removed;
    if (removed_players)
        *removed_players = players_removed;
    if (removed_coaches)
        *removed_coaches = coaches_removed;
    return saved;
}
