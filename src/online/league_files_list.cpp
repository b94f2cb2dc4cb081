/*
 * Builds a league archive in two stages: one function writes a text list of the files to include,
 * the other reads that list back and packs the files into a gzipped tar. The list in the
 * import_export folder is the link between them, so it has to be written before the archive is
 * made. Each line holds a code letter, a tab and a file name, and one table turns the letter into
 * both the source folder and the path inside the archive. Both functions show a progress dialog
 * and report most failures in message boxes.
 */
#include "online/league_files_list.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/database/database.h"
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
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/tar_file.h"

namespace {

// A longer line is cut to this many characters when the list is read back.
constexpr int32_t LIST_LINE_LIMIT = 4096;

// Ties a code letter to a place in the archive and to the DATABASE member holding the source
// folder. A member pointer lets the table be constant and serve whichever database is passed; the
// folder it yields may be null, so users test it.
struct LIST_CODE {
    char code;
    const char* archive_path;  // null: the archive's root
    FOLDER* DATABASE::*folder;
};
// Writer and reader share these rows, so a letter changed here no longer matches lists written
// earlier. Letters have to be unique, because the lookup stops at the first match.
const LIST_CODE list_codes[] = {
    {'z', nullptr, &DATABASE::league_folder},
    {'i', "news/html/images", &DATABASE::images_folder},
    {'s', "news/html/images/person_pictures", &DATABASE::person_pictures_folder},
    {'t', "news/html/images/team_logos", &DATABASE::team_logos_folder},
    {'u', "news/html/images/league_logos", &DATABASE::league_logos_folder},
    {'m', "news/txt/leagues", &DATABASE::league_text_folder},
    {'n', "news/txt/teams", &DATABASE::team_text_folder},
    {'o', "news/txt/players", &DATABASE::player_text_folder},
    {'e', "news/html/box_scores", &DATABASE::box_scores_folder},
    {'p', "messages", &DATABASE::messages_folder},
    {'r', "replays", &DATABASE::replays_folder},
};

const LIST_CODE* find_code(char code)
{
    for (const LIST_CODE& row : list_codes)
        if (row.code == code)
            return &row;
    return nullptr;
}

// Appended to "league_" and the id, so league 7 gives "league_7_news.txt" and four more; those
// that don't exist are dropped by the writer.
const char* const league_text_endings[] = {"_transactions.txt", "_all_transactions.txt", "_news.txt",
                                           "_injuries.txt", "_draft_log.txt"};
const char* const team_text_endings[] = {"_transactions.txt", "_all_transactions.txt", "_news.txt",
                                         "_injuries.txt", "_development.txt"};

bool is_image_name(const std::string& name)
{
    // A bare ".png" has four characters and is refused: something must stand before the ending.
    if (name.size() <= 4)
        return false;
    std::string ending = name.substr(name.size() - 4);
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold in a non-ASCII name.
    for (char& c : ending)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ending == ".png" || ending == ".jpg" || ending == ".gif" || ending == ".pcx" || ending == ".bmp";
}

bool in_window(const LEAGUE_FILES_WINDOW& window, const CALENDAR_DATE& date)
{
    // Zero or fewer days means no limit. Otherwise the start day itself is inside: with a start of
    // 10 May, a game on 10 May is taken and one on 9 May is not.
    return window.days <= 0 || !date.is_earlier_than(window.start);
}

// Writes list lines to a file it borrows; the creator opens and closes it. A failed write clears
// ok for good, so the calls need no checks and one test at the end is enough.
class LIST_WRITER {
public:
    explicit LIST_WRITER(std::FILE* file) : file(file) {}
    void add(char code, const FOLDER* folder, const std::string& name)
    {
        // A missing folder or file is skipped without an error, which lets callers offer names
        // that may not exist; lines counts only what passed this test.
        if (folder == nullptr || !folder->file_exists(name.c_str()))
            return;
        if (std::fprintf(file, "%c\t%s\n", code, name.c_str()) < 0)
            ok = false;
        ++lines;
    }
    std::FILE* file;
    int32_t lines = 0;
    bool ok = true;
};

// The images of a folder changed after the time, in listing order; false
// when the folder cannot be listed.
bool add_changed_images(LIST_WRITER* out, char code, const FOLDER* folder, int64_t since)
{
    // No folder means no images to add, which is not a failure.
    if (folder == nullptr)
        return true;
    std::error_code failure;
    std::filesystem::directory_iterator it(folder->path, failure);
    if (failure)
        return false;
    for (const std::filesystem::directory_entry& entry : it) {
        std::error_code kind;
        // Subfolders are not entered; the picture and logo folders are listed under their own
        // codes.
        if (!entry.is_regular_file(kind))
            continue;
        const std::string name = entry.path().filename().string();
        FOLDER_FILE_INFO info;
        // Strictly later: with since at 1000, a file written at 1000 stays out and one written at
        // 1001 is listed.
        if (is_image_name(name) && folder->get_file_info(name.c_str(), &info) && info.write_time > since)
            out->add(code, folder, name);
    }
    return true;
}

}  // namespace

bool create_league_files_list(DATABASE* database, const LEAGUE_FILES_CHOICES& choices, int32_t* count)
{
    if (count)
        *count = 0;
    if (database == nullptr || database->world == nullptr || database->import_export_folder == nullptr ||
        database->league_folder == nullptr)
        return false;
    // Opening for writing empties an earlier list, so a failed run does not leave the old one to
    // be packed.
    std::FILE* file = database->import_export_folder->open_file("wb", LEAGUE_FILES_LIST_NAME);
    if (file == nullptr) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_files - could not create text file");
        return false;
    }
    open_progress_bar_dialog("Create Files...", "Starting...", 8, false);
    LIST_WRITER out(file);
    const FOLDER* league = database->league_folder;
    set_progress_bar_text("Data files...", false);
    // Code z has no archive path, so these files go into the archive's root.
    for (const char* name : {"coaches.dat", "faces.dat", "human_managers.dat", "messages.dat"})
        out.add('z', league, name);
    if (choices.include_names) {
        set_progress_bar_text("names.dat...", false);
        out.add('z', league, "names.dat");
    }
    for (const char* name : {"offers.dat", "parks.dat", "players.dat", "storylines.dat"})
        out.add('z', league, name);
    if (choices.include_retired) {
        set_progress_bar_text("retired.dat...", false);
        out.add('z', league, "retired.dat");
    }
    step_progress_bar();
    // Turns false when an image folder can't be listed. The later loops are then skipped, but the
    // dialog and the file are still closed before the function returns false.
    bool listed = true;
    if (choices.include_images) {
        set_progress_bar_text("Changed images...", false);
        int32_t version = 0;
        uint32_t since = 0;
        // Without a settings folder or readable version info, since is 0, whatever a failed read
        // left in it, so images are no longer held back for being old.
        if (database->settings_folder == nullptr ||
            !read_league_file_version_info(&version, database->settings_folder, &since))
            since = 0;
        // The arrow binds tighter than the member pointer operator, so the folder member is looked
        // up first and then applied to database. The lookup can't return null here, as all four
        // letters are in the table.
        for (const char code : {'i', 's', 't', 'u'})
            if (listed && !add_changed_images(&out, code, database->*find_code(code)->folder, since))
                listed = false;
    }
    step_progress_bar();
    for (const char* name : {"scouting.dat", "teams.dat", "trades.dat", "weather.dat", "world.dat"})
        out.add('z', league, name);
    step_progress_bar();
    for (const LEAGUE_FILES_LIST_LEAGUE& entry : choices.leagues) {
        if (!listed)
            break;
        const int32_t id = entry.league_id;
        if (entry.league_news) {
            set_progress_bar_text((std::string("League News ") + entry.name.c_str()).c_str(), false);
            for (const char* ending : league_text_endings)
                out.add('m', database->league_text_folder, "league_" + std::to_string(id) + ending);
        }
        if (entry.team_news) {
            set_progress_bar_text((std::string("Team News ") + entry.name.c_str()).c_str(), false);
            for (int32_t t = 0; t < database->teams.count; ++t) {
                // The array holds untyped pointers, so the cast relies on it storing nothing but
                // teams; empty slots are null and skipped.
                const TEAM* team = static_cast<const TEAM*>(database->teams.data[t]);
                if (team == nullptr || team->league_id != id)
                    continue;
                for (const char* ending : team_text_endings)
                    out.add('n', database->team_text_folder, "team_" + std::to_string(team->team_id) + ending);
            }
        }
        if (entry.player_history) {
            set_progress_bar_text((std::string("Player History ") + entry.name.c_str()).c_str(), false);
            for (int32_t p = 0; p < database->players.count; ++p) {
                const PLAYER* player = static_cast<const PLAYER*>(database->players.data[p]);
                if (player == nullptr || player->deleted || player->hidden)
                    continue;
                // A free agent goes with his last league: one whose last_league_id is 7 has his
                // history sent with league 7 although his league_id differs.
                if (player->league_id == id || (player->free_agent && player->last_league_id == id))
                    out.add('o', database->player_text_folder, "player_" + std::to_string(player->id) + "_history.txt");
            }
        }
    }
    step_progress_bar();
    set_progress_bar_text("Box Scores & Game Logs...", false);
    const WORLD* world = database->world;
    // Unplayed and deleted games are passed over. Each remaining game is tested against three
    // separate windows, so its box score can be listed while its replay is too old.
    for (int32_t i = 0; listed && i < world->scheduled_games.count; ++i) {
        const SCHEDULED_GAME* game = static_cast<const SCHEDULED_GAME*>(world->scheduled_games.data[i]);
        if (game == nullptr || game->deleted || !game->played)
            continue;
        const std::string id = std::to_string(game->game_id);
        const CALENDAR_DATE date = game->get_date();
        if (in_window(choices.box_scores, date))
            out.add('e', database->box_scores_folder, "game_box_" + id + ".html");
        // Game logs are kept in the league text folder, so they share code m with the league news.
        if (in_window(choices.game_logs, date))
            out.add('m', database->league_text_folder, "log_" + id + ".txt");
        if (in_window(choices.replays, date))
            out.add('r', database->replays_folder, "replay_" + id + ".rpl");
    }
    step_progress_bar();
    set_progress_bar_text("Messages...", false);
    for (int32_t i = 0; listed && i < database->messages.count; ++i) {
        const MAIL_MESSAGE* message = static_cast<const MAIL_MESSAGE*>(database->messages.data[i]);
        if (message == nullptr || message->deleted || !in_window(choices.messages, message->date))
            continue;
        out.add('p', database->messages_folder, "message" + std::to_string(message->message_id) + ".txt");
    }
    close_progress_bar_dialog();
    // Buffered text may reach the disk only at fclose, so a full disk can first show here; its
    // result counts as much as the writes before it.
    const bool closed = std::fclose(file) == 0;
    if (!out.ok || !closed) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_files - could not create text file");
        return false;
    }
    // Set even when an image folder failed, so a count above zero is no proof of success; the
    // return value decides.
    if (count)
        *count = out.lines;
    return listed;
}

// A false return before the list is read leaves the three outputs untouched. From then on the
// name, the folder and the status are filled on failure as well, and status must point to a
// string.
bool create_league_files_archive(DATABASE* database, const char* destination, KELM_STRING* archive_name,
                                 FOLDER* archive_folder, KELM_STRING* status)
{
    if (database == nullptr || database->world == nullptr || database->import_export_folder == nullptr ||
        archive_name == nullptr || archive_folder == nullptr) {
        error_msgbox("create_league_files_archive - missing parameter 'dialog'");
        return false;
    }
    FOLDER target;
    std::error_code made;
    // The comma expression runs create_directories and then tests the error code, not the returned
    // bool, which is false for a folder that already exists. Only an absolute path is accepted.
    if (destination == nullptr || destination[0] != '/' ||
        (std::filesystem::create_directories(destination, made), made) ||
        !target.set_path_if_exists(destination)) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not create or open target folder. File will "
                     "be written to the import_export folder.");
        // Packing goes on in this folder instead of failing; archive_folder tells the caller where
        // the archive went.
        target = *database->import_export_folder;
    }
    std::ifstream list(database->import_export_folder->get_file_path(LEAGUE_FILES_LIST_NAME));
    if (!list) {
        error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not open text file");
        return false;
    }
    // The whole list is read before packing because the progress range and the "out of" text need
    // the total.
    std::vector<std::string> lines;
    for (std::string line; std::getline(list, line);)
        lines.push_back(line.substr(0, LIST_LINE_LIMIT));
    const int32_t total = int32_t(lines.size());

    // A reference, so the default name set below stays in the world's settings after this call.
    FTP_SETTINGS& settings = database->world->ftp_league_file_upload;
    if (settings.league_file_name.is_empty())
        settings.league_file_name.set(database->league_name.c_str());
    // The ending is added before the name is made valid, and ".gz" after it: "My League" gives "My
    // League.tar" and then "My League.tar.gz".
    KELM_STRING tar_name((std::string(settings.league_file_name.c_str()) + ".tar").c_str());
    make_valid_file_name(&tar_name, false);
    const std::string packed = std::string(tar_name.c_str()) + ".gz";
    archive_name->set(packed.c_str());
    *archive_folder = target;

    // An empty list is a failure; it skips the packing but still reaches the status text below.
    bool ok = total > 0;
    // The range grows by one for each twenty files on top of a fixed 50, so 200 lines give 200 /
    // 20 + 50 = 60.
    open_progress_bar_dialog("Creating archive", "Adding files...", total / 20 + 50, false);
    if (ok) {
        TAR_FILE tar;
        if (!tar.create(tar_name.c_str(), &target)) {
            error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - could not open target file");
            ok = false;
        } else {
            for (int32_t i = 0; ok && i < total; ++i) {
                if ((i + 1) % 20 == 0)
                    set_progress_bar_text(("Adding file " + std::to_string(i + 1) + " out of " +
                                           std::to_string(total) + "...")
                                              .c_str(),
                                          true);
                const std::string& line = lines[size_t(i)];
                // The shortest usable line is a letter, a tab and one character. Other shapes are
                // skipped without failing, while an unknown letter ends the run with an error.
                if (line.size() < 3 || line[1] != '\t')
                    continue;
                const LIST_CODE* code = find_code(line[0]);
                if (code == nullptr) {
                    error_msgbox("LEAGUE_FILES_UPLOAD_DIALOG::create_archive - unknown path code");
                    ok = false;
                    break;
                }
                // "z\tteams.dat" splits into code z and the name "teams.dat".
                const std::string name = line.substr(2);
                const FOLDER* source = database->*code->folder;
                // A listed name is one file of its folder, never a path.
                if (source == nullptr || name.find('/') != std::string::npos || name == "." || name == ".." ||
                    !tar.add_file(code->archive_path, name.c_str(), source))
                    ok = false;
            }
            // Runs after a failed add too, so the tar is closed before it is deleted; a failed
            // close also rules out compressing it.
            tar.finish();
            if (!tar.close())
                ok = false;
        }
        if (ok) {
            set_progress_bar_text("Compressing archive...", false);
            ok = gzip_file(tar_name.c_str(), &target, packed.c_str());
        }
        // The tar is only a step on the way to the gzip file, so it is removed whether or not
        // packing worked.
        target.delete_file(tar_name.c_str());
    }
    close_progress_bar_dialog();
    status->set(ok ? ("Created archive file " + packed + " in destination folder").c_str()
                   : ("Error! Could not create archive file " + packed).c_str());
    return ok;
}
