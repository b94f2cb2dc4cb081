/*
 * Packs one league file version with its reports, texts and images into a compressed tar, and
 * unpacks such an archive again. The adding steps of a build share one ARCHIVE_BUILD object, whose
 * ok flag blocks further adds after the first failure and whose counters feed the log. The tar is
 * finished and closed before it is compressed, and only after compression does the caller get the
 * archive's name. Unpacking goes by mode: a fixed list of archive paths for reports and texts, the
 * list of league data files for data and deltas.
 */
#include "online/online_league_archive.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/league_data_files.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "online/league_file_engine.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/tar_file.h"
#include "platform/txt_file_cache.h"

namespace {

// Joined to "league_" and the id, so league 5 gives "league_5_news.txt" and so on. The order of
// the endings is the order in the archive.
const char* const league_text_endings[] = {"_transactions.txt", "_all_transactions.txt", "_news.txt",
                                           "_injuries.txt", "_draft_log.txt"};
// Not the same set as for leagues: teams have a development text where leagues have a draft log.
const char* const team_text_endings[] = {"_transactions.txt", "_all_transactions.txt", "_news.txt",
                                         "_injuries.txt", "_development.txt"};

// Ties a folder of the database to its path in the archive and to the log line written for it.
struct IMAGE_FOLDER {
    FOLDER* DATABASE::*folder;
    const char* archive_path;
    const char* message;
};
// Row order is archive order. The five later paths lie below that of the first row.
const IMAGE_FOLDER image_folders[] = {
    {&DATABASE::images_folder, "news/html/images", "Successfully added image files"},
    {&DATABASE::person_pictures_folder, "news/html/images/person_pictures", "Successfully added person picture files"},
    {&DATABASE::team_logos_folder, "news/html/images/team_logos", "Successfully added team logo files"},
    {&DATABASE::league_logos_folder, "news/html/images/league_logos", "Successfully added league logo files"},
    {&DATABASE::bb_cards_folder, "news/html/images/bb_cards", "Successfully added bb card files"},
    {&DATABASE::hof_folder, "news/html/images/hof", "Successfully added hof bb card files"},
};

// The unpack passes of the report and text files, in order. The images
// pass also matches the card folders below it.
const char* const text_passes[] = {"news/txt/leagues/", "news/txt/teams/",    "news/txt/players/",
                                   "news/html/box_scores/", "messages/",      "replays/",
                                   "news/html/images/", "news/html/images/bb_cards/", "news/html/images/hof/"};

bool ends_with(const std::string& name, const char* ending)
{
    // The size check guards the subtraction after it, which would wrap for a name shorter than the
    // ending.
    const size_t n = std::char_traits<char>::length(ending);
    return name.size() >= n && name.compare(name.size() - n, n, ending) == 0;
}

// The plain files of a folder, sorted by name: the archive's order must not
// depend on the order the file system lists them in.
std::vector<std::string> sorted_files(const FOLDER* folder)
{
    std::vector<std::string> names;
    // A null folder gives an empty list, and so does one that cannot be opened, because the error
    // code makes the iterator start at its end.
    if (folder == nullptr)
        return names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder->path, error)) {
        std::error_code kind;
        // symlink_status does not follow links, so a link to a file is left out, as are
        // subfolders.
        if (entry.symlink_status(kind).type() == std::filesystem::file_type::regular)
            names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The counts the summary reports.
struct ARCHIVE_COUNTS {
    // The field all adds up data files, texts and images together; the status file is in none of
    // the counts.
    int32_t leagues = 0, league_texts = 0, team_texts = 0, player_texts = 0, messages = 0, box_scores = 0,
            replays = 0, images = 0, all = 0;
};

// Carries what the adding steps of one build have in common. It owns neither the list nor the tar,
// and both must outlive it.
class ARCHIVE_BUILD {
public:
    ARCHIVE_BUILD(LEAGUE_FILE_LIST* list, TAR_FILE* tar, bool incremental, uint32_t since)
        : list(list), tar(tar), incremental(incremental), since(since)
    {
    }

    // Adds one report or text file when it is there and new enough; a
    // member is added only while every earlier add succeeded.
    void add_text(const FOLDER* folder, const std::string& name, const char* archive_path, int32_t* count)
    {
        // A missing or older file is skipped silently and is no failure, since many leagues, teams
        // or players may lack a given text. Only an add that fails clears ok.
        if (!ok || folder == nullptr || !file_is_newer(incremental, since, name.c_str(), folder))
            return;
        if (!tar->add_file(archive_path, name.c_str(), folder)) {
            ok = false;
            return;
        }
        ++*count;
        ++counts.all;
    }

    // Goes through all teams and players once per league, which keeps the texts of one league
    // together in the archive.
    void add_league_sections(const DATABASE* database)
    {
        const WORLD* world = database->world;
        for (int32_t i = 0; i < world->leagues.count; ++i) {
            const LEAGUE* league = static_cast<const LEAGUE*>(world->leagues.data[i]);
            if (league == nullptr || league->deleted)
                continue;
            // Counts leagues looked at, even those that add no file.
            ++counts.leagues;
            const int32_t id = league->league_id;
            for (const char* ending : league_text_endings)
                add_text(database->league_text_folder, "league_" + std::to_string(id) + ending, "news/txt/leagues",
                         &counts.league_texts);
            for (int32_t t = 0; t < database->teams.count; ++t) {
                const TEAM* team = static_cast<const TEAM*>(database->teams.data[t]);
                if (team == nullptr || team->league_id != id)
                    continue;
                for (const char* ending : team_text_endings)
                    add_text(database->team_text_folder, "team_" + std::to_string(team->team_id) + ending,
                             "news/txt/teams", &counts.team_texts);
            }
            for (int32_t p = 0; p < database->players.count; ++p) {
                const PLAYER* player = static_cast<const PLAYER*>(database->players.data[p]);
                if (player == nullptr || player->deleted || player->hidden)
                    continue;
                // A free agent's history goes with the league he last played in.
                const bool of_league = player->league_id == id || (player->free_agent && player->last_league_id == id);
                if (of_league)
                    add_text(database->player_text_folder, "player_" + std::to_string(player->id) + "_history.txt",
                             "news/txt/players", &counts.player_texts);
            }
        }
    }

    void add_games(const DATABASE* database)
    {
        const WORLD* world = database->world;
        for (int32_t i = 0; i < world->scheduled_games.count; ++i) {
            const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.data[i]);
            // Only played games are looked up; the rest are passed over without checking for
            // files.
            if (game == nullptr || game->deleted || !game->played)
                continue;
            const std::string id = std::to_string(game->game_id);
            add_text(database->box_scores_folder, "game_box_" + id + ".html", "news/html/box_scores",
                     &counts.box_scores);
            // The game log lies in the league text folder and goes to the same archive path as
            // league texts, so it is counted among them too.
            add_text(database->league_text_folder, "log_" + id + ".txt", "news/txt/leagues", &counts.league_texts);
            add_text(database->replays_folder, "replay_" + id + ".rpl", "replays", &counts.replays);
        }
    }

    void add_messages(const DATABASE* database)
    {
        for (int32_t i = 0; i < database->messages.count; ++i) {
            const MAIL_MESSAGE* message = static_cast<const MAIL_MESSAGE*>(database->messages.data[i]);
            if (message == nullptr || message->deleted)
                continue;
            add_text(database->messages_folder, "message" + std::to_string(message->message_id) + ".txt", "messages",
                     &counts.messages);
        }
    }

    void add_images(const DATABASE* database)
    {
        for (const IMAGE_FOLDER& row : image_folders) {
            // Starts at 0 for each folder so that the log line shows that folder alone; the totals
            // are raised afterwards.
            int32_t added = 0;
            const FOLDER* folder = database->*row.folder;
            // After a failure the remaining folders are not read, but each still gets its log
            // line, with a count of 0.
            if (ok && folder != nullptr &&
                !add_folder_files_to_archive(folder, nullptr, tar, row.archive_path, incremental, since, &added))
                ok = false;
            counts.images += added;
            counts.all += added;
            log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT, row.message, added);
        }
    }

    // Called only for a build in which every add succeeded, so the numbers describe a complete
    // archive.
    void log_summary() const
    {
        const std::pair<const char*, int32_t> lines[] = {
            {"Checked leagues", counts.leagues},         {"Added league text files", counts.league_texts},
            {"Added team text files", counts.team_texts}, {"Added player text files", counts.player_texts},
            {"Added messages", counts.messages},         {"Added box scores", counts.box_scores},
            {"Added replays", counts.replays},           {"Added images", counts.images},
        };
        for (const auto& [text, number] : lines)
            log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT, text, number);
    }

    LEAGUE_FILE_LIST* list;
    TAR_FILE* tar;
    bool incremental;
    uint32_t since;
    bool ok = true;
    ARCHIVE_COUNTS counts;
};

// Removes the delta files from the version folder. The names are collected before the first
// delete, so the folder is not changed while it is being listed.
void delete_deltas(const FOLDER* version_folder)
{
    for (const std::string& name : sorted_files(version_folder))
        if (ends_with(name, ".dat.vcdiff"))
            version_folder->delete_file(name.c_str());
}

// The common end of a failed build: no archive name, a closing log line, and false for the caller
// to pass on.
bool fail_build(LEAGUE_FILE_LIST* list, KELM_STRING* archive_name)
{
    archive_name->empty();
    log_league_file_engine(list, LEAGUE_FILE_ERROR, "Failed! Online league archive file not created");
    return false;
}

}  // namespace

bool file_is_newer(bool incremental, uint32_t time_stamp, const char* file_name, const FOLDER* folder)
{
    if (file_name == nullptr || *file_name == '\0' || folder == nullptr || !folder->file_exists(file_name))
        return false;
    if (!incremental)
        return true;
    FOLDER_FILE_INFO info;
    // If the time cannot be read the file is taken, as packing it once too often is better than
    // missing a change.
    if (!folder->get_file_info(file_name, &info))
        return true;
    // Strictly later: with a time stamp of 1000, a file written at 1000 stays out and one written
    // at 1001 goes in. Widening to 64 bits keeps large time stamps positive.
    return info.write_time > int64_t(time_stamp);
}

bool add_folder_files_to_archive(const FOLDER* folder, const char* ending, TAR_FILE* tar, const char* archive_path,
                                 bool incremental, uint32_t time_stamp, int32_t* count)
{
    // Without an earlier time there is nothing to compare with, so nothing is added and the call
    // still succeeds. The build below does not get here, as it is incremental only with a time
    // stamp other than 0.
    if (incremental && time_stamp == 0)
        return true;
    for (const std::string& name : sorted_files(folder)) {
        if (ending != nullptr && !ends_with(name, ending))
            continue;
        if (incremental) {
            FOLDER_FILE_INFO info;
            // Unlike file_is_newer, a file written exactly at the time stamp is taken, and one
            // whose time cannot be read is skipped.
            if (!folder->get_file_info(name.c_str(), &info) || info.write_time < int64_t(time_stamp))
                continue;
        }
        if (!tar->add_file(archive_path, name.c_str(), folder))
            return false;
        // Raised per file, so after a failure the caller still sees how many went in before it.
        ++*count;
    }
    return true;
}

bool build_online_league_archive(LEAGUE_FILE_LIST* list, const FOLDER* version_folder, const char* base_name,
                                 bool delta, uint32_t previous_archive_time, int32_t version,
                                 KELM_STRING* archive_name)
{
    // Emptied at once and set only at the very end, so a name in it means a finished archive.
    archive_name->empty();
    if (base_name == nullptr || *base_name == '\0') {
        log_league_file_engine(list, LEAGUE_FILE_ERROR, "Build archive failed - missing league file name");
        return false;
    }
    const DATABASE* database = current_database;
    if (database == nullptr || database->world == nullptr || version_folder == nullptr)
        return fail_build(list, archive_name);
    // A delta without an earlier archive time still carries deltas for the data, but takes all
    // texts and images, since there is no time to filter them by.
    const bool incremental = delta && previous_archive_time != 0;
    // Must come before the packing, because the adds look at the files in the folders and not at
    // texts still held in the cache.
    if (gs_txt_file_cache)
        gs_txt_file_cache->flush_txt_file_cache();

    KELM_STRING valid(base_name);
    make_valid_file_name(&valid, false);
    const std::string tar_name = std::string(valid.c_str()) + ".tar";
    // Only the compressed name has the version: base "summer" and version 12 give "summer.tar" and
    // "summer.12.tar.gz", provided the base name needed no change.
    const std::string gz_name = std::string(valid.c_str()) + "." + std::to_string(version) + ".tar.gz";
    TAR_FILE tar;
    if (!tar.create(tar_name.c_str(), version_folder)) {
        log_league_file_engine(list, LEAGUE_FILE_ERROR, "Could not create archive file");
        return fail_build(list, archive_name);
    }

    ARCHIVE_BUILD build(list, &tar, incremental, previous_archive_time);
    int32_t data_files = 0;
    // Data files are never filtered by time, hence false and 0. The ending ".dat" does not match
    // "teams.dat.vcdiff", so a full archive does not pick up deltas lying in the same folder.
    build.ok = add_folder_files_to_archive(version_folder, delta ? ".dat.vcdiff" : ".dat", &tar, "", false, 0,
                                           &data_files);
    build.counts.all += data_files;
    // Nothing else has been counted yet, so the total equals the number of data files here.
    log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT,
                           delta ? "Successfully added *.vcdiff files" : "Successfully added *.dat files",
                           build.counts.all);
    // Unlike the texts, the status file must be there: failing to add it fails the build.
    if (build.ok && !tar.add_file("", LEAGUE_FILES_STATUS_FILE, version_folder))
        build.ok = false;
    // These steps run even when ok is already false; they then add no files, so no check is needed
    // between them.
    build.add_league_sections(database);
    build.add_games(database);
    build.add_messages(database);
    build.add_images(database);
    // Finish comes before close, and both before compression, which reads the tar back from the
    // folder by name.
    tar.finish();
    // An archive whose writes did not all reach the disk is not whole.
    if (!tar.close())
        build.ok = false;

    bool built = false;
    if (build.ok) {
        build.log_summary();
        if (gzip_file(tar_name.c_str(), version_folder, gz_name.c_str())) {
            log_league_file_engine(list, LEAGUE_FILE_INFO, "Successfully compressed archive file");
            // The plain tar is removed only once its compressed copy exists.
            version_folder->delete_file(tar_name.c_str());
            built = true;
        } else {
            log_league_file_engine(list, LEAGUE_FILE_ERROR, "Could not compress archive file");
        }
    } else {
        log_league_file_engine(list, LEAGUE_FILE_ERROR, "An error happened while adding files to the archive");
    }
    // Runs after success and failure alike, and for full archives too. It has to wait until the
    // deltas are in the closed tar, and a later delta build needs them created again.
    delete_deltas(version_folder);
    if (!built)
        return fail_build(list, archive_name);
    log_league_file_engine(list, LEAGUE_FILE_INFO, "Success! Online league archive file created");
    archive_name->set(gz_name.c_str());
    return true;
}

bool unpack_league_files(LEAGUE_FILE_LIST* list, TAR_FILE* tar, const FOLDER* target, const char* mode)
{
    // A tar object whose archive is null has not been opened. The mode may be empty but not null,
    // as empty selects the texts.
    if (tar == nullptr || tar->archive == nullptr || mode == nullptr || target == nullptr) {
        log_league_file_engine(list, LEAGUE_FILE_ERROR, "unpack_league_files() failed");
        return false;
    }
    const std::string which = mode;
    int32_t total = 0;
    if (which.empty()) {
        // Passes run in table order and the first failure ends the unpack. Files that earlier
        // passes wrote are not removed here.
        for (const char* pass : text_passes) {
            int32_t count = 0;
            // A pass that failed (a member refused or not written) is a
            // failed unpack, never a whole one.
            if (!tar->unpack_files(target, pass, false, &count)) {
                log_league_file_engine(
                    list, LEAGUE_FILE_ERROR,
                    ("Could not unpack league archive files to '" + std::string(pass) + "'").c_str());
                return false;
            }
            total += count;
            log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT,
                                   ("Successfully unpacked league archive files to '" + std::string(pass) + "'").c_str(),
                                   count);
        }
        log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT,
                               "Successfully copied report and text files to version folder", total);
        return true;
    }
    // which is a std::string, so this compares the text of the modes and not their addresses.
    if (which != ARCHIVE_MODE_DATA && which != ARCHIVE_MODE_DELTAS) {
        log_league_file_engine(list, LEAGUE_FILE_ERROR, "Unknown mode used in unpack_league_files()");
        log_league_file_engine(list, LEAGUE_FILE_ERROR, "unpack_league_files() failed");
        return false;
    }
    for (int32_t i = 0; league_data_file_list && i < league_data_file_list->count; ++i) {
        const LEAGUE_DATA_FILE* file = league_data_file_at(i);
        // Only data files marked as versioned belong to an archive; the others are left alone.
        if (file == nullptr || !file->versioned)
            continue;
        // For a listed name such as "teams.dat" the delta mode looks for "teams.dat.vcdiff".
        const std::string name = std::string(file->name.c_str()) + (which == ARCHIVE_MODE_DELTAS ? ".vcdiff" : "");
        int32_t count = 0;
        const bool unpacked = tar->unpack_files(target, name.c_str(), true, &count);
        // A critical file the archive lacks is as bad as one that cannot be
        // written: the version would be incomplete.
        if (file->required && (!unpacked || count == 0)) {
            log_league_file_engine(
                list, LEAGUE_FILE_ERROR,
                ("Could not unpack '" + std::string(file->name.c_str()) + "' to version folder").c_str());
            return false;
        }
        total += count;
    }
    log_league_file_engine(list, LEAGUE_FILE_INFO_COUNT, "Successfully copied league files to version folder", total);
    return true;
}
