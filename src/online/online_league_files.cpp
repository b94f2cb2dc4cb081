/*
 * Fetches a league's packed archive by FTP or from a web address and unpacks it to a tar in the
 * same folder. The public download method settles the names, then calls one of two fetch helpers
 * as use_ftp says; either returns true only if there is an archive to unpack and otherwise sets
 * the message. Only the FTP way compares the server's file time with a stored one, which is read
 * here but never written. The archive name goes in empty or as a ".gz" name and comes out as the
 * tar's name.
 */
#include "online/online_league_files.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/world/world.h"
#include "online/ftp_client.h"
#include "online/ftp_info_options.h"
#include "online/ftp_settings.h"
#include "online/ftp_transfers.h"
#include "online/http_progress.h"
#include "online/league_file_download.h"
#include "online/league_file_engine.h"
#include "online/online_league_answer.h"
#include "platform/data_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/gzip_file.h"
#include "platform/profiler.h"
#include "platform/progress_dialog.h"

namespace {

// The first name covers a whole download, the dotted ones a stretch inside it. The tests look
// timers up by these exact texts.
constexpr const char* TIMER_NAME = "ONLINE_LEAGUE_FILE_ENGINE::download_league_file";
constexpr const char* GET_TIMER_NAME = "ONLINE_LEAGUE_FILE_ENGINE::download_league_file.get";
constexpr const char* LOAD_TIMER_NAME = "ONLINE_LEAGUE_FILE_ENGINE::download_league_file.load_file";
constexpr const char* UNZIP_TIMER_NAME = "ONLINE_LEAGUE_FILE_ENGINE::download_league_file.unzip";

// Times one stretch under a profiler name; does nothing without a profiler.
class TIMED {
public:
    // Stopping in the destructor ends the timer on every early return as well. Only the pointer is
    // kept, so the name must outlive the object, as the constants above do.
    explicit TIMED(const char* timer_name) : name(timer_name) { start_performance_timer(name); }
    ~TIMED() { stop_performance_timer(name, 1); }
    // A copy would stop the same timer a second time.
    TIMED(const TIMED&) = delete;
    TIMED& operator=(const TIMED&) = delete;

private:
    const char* name;
};


// The time text the last fetched archive had on the server; empty when
// none is stored or the file cannot be read.
KELM_STRING stored_remote_time(const FOLDER* folder)
{
    KELM_STRING text;
    DATA_FILE file;
    if (folder != nullptr && folder->file_exists(ONLINE_LEAGUE_FILE_TIME_NAME) &&
        file.open(folder, ONLINE_LEAGUE_FILE_TIME_NAME, DATA_FILE_READ, 0)) {
        // Whatever a failed read left in the text is dropped, so that it is not compared with a
        // server time.
        if (!text.get_from_data_device(&file))
            text.set("");
        file.close();
    }
    return text;
}

// Fetches the download name by FTP; false with the message set when the
// archive is not to be unpacked (a failure, or no newer one).
bool fetch_by_ftp(const DATABASE* database, const FTP_SETTINGS& settings, const FOLDER* target,
                  const std::string& download_name, const KELM_STRING& stored_time, KELM_STRING* message,
                  KELM_STRING* remote_time)
{
    // Checked before a dialog or connection is opened, so bad settings end here without touching
    // the network.
    if (const char* problem = ftp_settings_problem(settings)) {
        message->set(problem);
        return false;
    }
    open_progress_bar_dialog("Load online league file", "Please wait, opening FTP client...", 5, false);
    FTP_CLIENT client;
    bool fetched = false;
    set_progress_bar_text("Please wait, configuring FTP client...", true);
    client.set_timeout();
    set_progress_bar_text("Please wait, opening FTP connection...", true);
    // Each condition is tried only if the one before it passed. The comma operator first updates
    // the progress text and then tests the step, so every failure still reaches the single close
    // at the end.
    if (!client.open(settings.host.c_str(), settings.user.c_str(), settings.password.c_str(),
                     uint16_t(settings.port), get_effective_ftp_mode(database, settings.passive_mode),
                     settings.security)) {
        message->set("Error: Could not open a connection to the FTP server.");
    } else if (set_progress_bar_text("Please wait, opening directory on server...", true),
               !change_remote_dir(&client, true, true, settings.remote_folder.c_str())) {
        message->set("Error: Could not open FTP export directory.");
    } else if (set_progress_bar_text("Please wait, reading file information...", true),
               !client.get_remote_file_mod_time(download_name.c_str(), remote_time)) {
        message->set("Error: Could not get file information.");
    } else if (std::string(remote_time->c_str()) == stored_time.c_str()) {
        // The texts are compared for equality, not for order: a server time equal to the stored
        // "20140402101500" ends here, while any other, even an earlier one, is fetched. Two empty
        // texts are equal too.
        message->set("There is no updated league file available on the server.");
    } else {
        open_progress_bar_dialog("Downloading online league file", "Please wait, downloading league file...", 100,
                                 false);
        // An archive from an earlier fetch is deleted only now, once a download is due, so the
        // outcomes above leave it in place.
        if (target->file_exists(download_name.c_str()))
            target->delete_file(download_name.c_str());
        report_ftp_download_percent(-1);
        client.download_progress = report_ftp_download_percent;
        {
            // The inner block limits this timer to the transfer itself, without the clean-up after
            // it.
            const TIMED timed(GET_TIMER_NAME);
            fetched = client.get(target, download_name.c_str());
        }
        if (!fetched) {
            message->set("Error: Could not download file.");
            // A transfer that broke off may have left part of the file behind.
            if (target->file_exists(download_name.c_str()))
                target->delete_file(download_name.c_str());
        }
    }
    client.close();
    return fetched;
}

// Takes no stored time and returns none, so the web way downloads on each call and the caller's
// time text stays empty.
bool fetch_by_http(const FTP_SETTINGS& settings, const FOLDER* target, const std::string& download_name,
                   KELM_STRING* message)
{
    set_progress_bar_text("Downloading file...", true);
    HTTP_PROGRESS connection;
    connection.progress_callback = report_download_progress;
    report_download_progress(-1, -1);
    // The name is encoded for the address only: "Ftp League.tar.gz" is asked for as
    // "Ftp%20League.tar.gz" but saved with its blank.
    const KELM_STRING url = join_url(settings.files_url.c_str(), league_file_url_name(download_name.c_str()).c_str());
    bool loaded = false;
    {
        const TIMED timed(LOAD_TIMER_NAME);
        loaded = connection.load_file(download_name.c_str(), url.c_str(), target);
    }
    report_download_progress(-1, -1);
    if (!loaded) {
        message->set((std::string("Error: could not load file ") + url.c_str()).c_str());
        if (target->file_exists(download_name.c_str()))
            target->delete_file(download_name.c_str());
    }
    return loaded;
}

}  // namespace

bool ONLINE_LEAGUE_FILE_ENGINE::download_league_file(WORLD* world, const FOLDER* download_folder,
                                                     KELM_STRING* archive_name, KELM_STRING* error_text,
                                                     KELM_STRING* time_text)
{
    // The message and the time may be null; these locals then receive the texts, so the code below
    // need not test for it. The archive name is required.
    KELM_STRING ignored_message, ignored_time;
    KELM_STRING* message = error_text ? error_text : &ignored_message;
    KELM_STRING* remote_time = time_text ? time_text : &ignored_time;
    message->set("");
    remote_time->set("");
    DATABASE* database = world ? world->database : nullptr;
    if (database == nullptr || database->league_folder == nullptr || download_folder == nullptr ||
        archive_name == nullptr) {
        message->set("Error: No database loaded.");
        return false;
    }
    const TIMED timed(TIMER_NAME);
    // A reference, because an empty file name is filled in below and is meant to stay in the
    // world's settings.
    FTP_SETTINGS& settings = world->ftp_league_file_download;
    // An official league's game always fetches, whatever time an earlier
    // fetch left behind.
    const KELM_STRING stored_time =
        is_official_online_league(world) ? KELM_STRING() : stored_remote_time(database->league_folder);

    std::string download_name, tar_name;
    if (!archive_name->is_empty()) {
        // A given name comes from outside: one plain archive name only.
        if (!is_plain_league_file_name(archive_name->c_str())) {
            message->set("Error: invalid league file name.");
            return false;
        }
        download_name = archive_name->c_str();
        // Cuts off ".gz": the 17 characters of "Ftp League.tar.gz" become the 14 of "Ftp
        // League.tar". The name check above has to come first, as it vouches for the ending.
        tar_name = download_name.substr(0, download_name.size() - 3);
    } else {
        if (settings.league_file_name.is_empty())
            settings.league_file_name.set(database->league_name.c_str());
        KELM_STRING name((std::string(settings.league_file_name.c_str()) + ".tar").c_str());
        make_valid_file_name(&name, false);
        tar_name = name.c_str();
        download_name = tar_name + ".gz";
    }
    // Set before the fetch, so it changes even when the download fails. A caller that tries again
    // has to set the name anew.
    archive_name->set(tar_name.c_str());

    const bool fetched = settings.use_ftp
                             ? fetch_by_ftp(database, settings, download_folder, download_name, stored_time,
                                            message, remote_time)
                             : fetch_by_http(settings, download_folder, download_name, message);
    if (!fetched)
        return false;
    set_progress_bar_text("Unpacking files...", true);
    // An old tar must be gone first, or it could be taken for the new one after a failed
    // unpacking.
    if (download_folder->file_exists(tar_name.c_str()) && !download_folder->delete_file(tar_name.c_str())) {
        message->set("Error: Could not unzip the league file.");
        return false;
    }
    // gzip, or xz by its first bytes; never an outside program.
    bool unpacked = false;
    {
        const TIMED timed(UNZIP_TIMER_NAME);
        unpacked = unpack_compressed_file(tar_name.c_str(), download_name.c_str(), download_folder);
    }
    if (!unpacked) {
        // After an FTP fetch the time text is already filled in here. Storing it in spite of the
        // false result would make the next call find nothing new.
        message->set("Error: Could not unzip the league file.");
        return false;
    }
    return true;
}

int32_t get_local_league_file_version(const char* league_folder_name)
{
    // A negative version becomes 0, so -1 gives 0 and 3 stays 3.
    return std::max(0, get_last_complete_league_file_version(league_folder_name));
}
