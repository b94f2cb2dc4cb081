#include "online/report_transfer.h"

#include <string>

#include "model/database/database.h"
#include "model/database/report_tree.h"
#include "online/ftp_client.h"
#include "online/ftp_info_options.h"
#include "online/ftp_settings.h"
#include "online/ftp_transfers.h"
#include "online/report_archives.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"

namespace {

constexpr const char* UNPACK_SCRIPT = "unpackreports.php";
constexpr const char* START_TITLE = "Cannot start FTP Upload";

int64_t archive_size = 0;
int32_t last_percent = 0;

bool archive_progress(int32_t percent)
{
    if (percent >= last_percent + 1) {
        last_percent = percent;
        set_progress_bar_position(percent);
        std::string text = "Uploading ";
        text += get_size_text(archive_size);
        set_progress_bar_text(text.c_str(), false);
    }
    return progress_dialog_cancelled();
}

// The base folder without its final "/", so a code's folder joins it with
// one "/" (an empty level would be refused).
std::string joined_folder(const KELM_STRING& base, const char* below)
{
    std::string folder = base.c_str();
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder + below;
}

void default_pause(uint32_t milliseconds)
{
    wait_keeping_window_alive(milliseconds);
}

}  // namespace

std::string unpack_script_address(const char* files_url)
{
    std::string address = files_url ? files_url : "";
    if (address.empty() || address.back() != '/')
        address += '/';
    return address + UNPACK_SCRIPT;
}

std::string address_without_login(const std::string& address)
{
    const std::size_t scheme = address.find("://");
    const std::size_t host = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t path = address.find('/', host);
    const std::size_t at = address.rfind('@', path);
    if (at == std::string::npos || at < host)
        return address;
    return address.substr(0, host) + address.substr(at + 1);
}

std::string attempt_ordinal(int32_t attempt)
{
    const char* suffix = "th";
    if (attempt % 100 < 11 || attempt % 100 > 13) {
        if (attempt % 10 == 1)
            suffix = "st";
        else if (attempt % 10 == 2)
            suffix = "nd";
        else if (attempt % 10 == 3)
            suffix = "rd";
    }
    return std::to_string(attempt) + suffix;
}

REPORT_TRANSFER::REPORT_TRANSFER(const FTP_SETTINGS& given, REPORT_UPLOAD_FILES* upload_files)
    : pause(default_pause), settings(given), files(upload_files)
{
}

REPORT_TRANSFER::~REPORT_TRANSFER()
{
    close_connection();
}

bool REPORT_TRANSFER::settings_usable()
{
    const char* problem = ftp_settings_problem(settings);
    if (!problem)
        return true;
    msgbox(START_TITLE, problem);
    status.set(" ");
    return false;
}

bool REPORT_TRANSFER::connect(bool with_progress)
{
    client = new FTP_CLIENT();
    client->set_timeout();
    if (with_progress)
        client->upload_progress = archive_progress;
    const int32_t mode = get_effective_ftp_mode(current_database, settings.passive_mode);
    if (client->open(settings.host.c_str(), settings.user.c_str(), settings.password.c_str(),
                     uint16_t(settings.port), mode, settings.security))
        return true;
    delete client;
    client = nullptr;
    return false;
}

bool REPORT_TRANSFER::start_upload()
{
    status.empty();
    if (!settings_usable())
        return false;
    close_connection();
    if (!connect(false)) {
        msgbox("Error", "Could not connect to FTP server!");
        status.set(" ");
        return false;
    }
    const std::string name = std::string(files->set_name.c_str()) + "_files.txt";
    if (!current_database || !list.open(current_database->import_export_folder, name.c_str(), TEXT_FILE_READ, false)) {
        error_msgbox("FTP_UPLOAD_DIALOG::start_upload - could not open file list");
        status.set(" ");
        return false;
    }
    char line[REPORT_LIST_LINE_SIZE];
    total = 0;
    while (list.read_whole_line(line, sizeof line))
        ++total;
    list.close();
    list_open = list.open(current_database->import_export_folder, name.c_str(), TEXT_FILE_READ, false);
    if (!list_open) {
        error_msgbox("FTP_UPLOAD_DIALOG::start_upload - could not open file list");
        status.set(" ");
        return false;
    }
    running = true;
    uploaded = 0;
    errors = 0;
    current_remote_folder.clear();
    error_text.empty();
    return true;
}

bool REPORT_TRANSFER::start_archive_upload(bool php)
{
    status.empty();
    if (!settings_usable())
        return false;
    close_connection();
    if (!connect(true)) {
        msgbox("Error", "Could not connect to FTP server!");
        status.set(" ");
        return false;
    }
    status.set("Please wait, uploading archive...");
    archive_size = 0;
    last_percent = 0;
    FOLDER_FILE_INFO info;
    if (files->archive_name.is_empty() ||
        !files->archive_folder.get_file_info(files->archive_name.c_str(), &info) || info.is_directory) {
        status.set("Error: could not open source file");
        return false;
    }
    archive_size = info.size;
    open_progress_bar_dialog("Uploading file...", "Starting...", 100, true);
    archive_upload = php ? REPORT_ARCHIVE_PHP : REPORT_ARCHIVE_PLAIN;
    uploaded = 0;
    errors = 0;
    current_remote_folder.clear();
    error_text.empty();
    return true;
}

bool REPORT_TRANSFER::reconnect(int32_t* attempts)
{
    current_remote_folder.clear();
    while (*attempts < REPORT_UPLOAD_RECONNECTS) {
        ++*attempts;
        status.set(("FTP error, trying to reconnect (" + attempt_ordinal(*attempts) + " attempt)").c_str());
        delete client;
        client = nullptr;
        if (connect(false))
            return true;
        pause(REPORT_UPLOAD_RECONNECT_PAUSE_MS);
    }
    return false;
}

void REPORT_TRANSFER::lose_connection()
{
    running = false;
    error_text.set("Lost connection");
    status.set("Lost connection");
    ++errors;
}

// One put, after moving to the target folder; false with the error text
// set when the connection failed it.
bool REPORT_TRANSFER::put_entry(char code, const char* name, const std::string& target)
{
    if (current_remote_folder != target) {
        current_remote_folder = target;
        ++folder_changes;
        if (!change_remote_dir(client, true, true, target.c_str())) {
            error_text.set(("Could not FTP_CD to folder " + target).c_str());
            return false;
        }
    }
    const FOLDER* local = report_tree_folder(current_database, code);
    std::string shown = "Uploading " + std::string(name) + " (" + std::to_string(uploaded + errors + 1) +
                        " out of " + std::to_string(total) + ")";
    status.set(shown.c_str());
    add_to_log_file("FTP_UPLOAD", ("Uploading file " + std::string(name)).c_str());
    if (client->put(local, name, name)) {
        add_to_log_file("FTP_UPLOAD", "Success");
        return true;
    }
    add_to_log_file("FTP_UPLOAD", "ERROR");
    error_text.set(("Could not FTP_UPLOAD file " + std::string(name)).c_str());
    return false;
}

bool REPORT_TRANSFER::upload_next_file()
{
    if (!client)
        return false;
    error_text.empty();
    char line[REPORT_LIST_LINE_SIZE];
    if (!list_open || !list.read_whole_line(line, sizeof line)) {
        running = false;
        std::string text = "Uploaded " + std::to_string(uploaded) + " files, out of " + std::to_string(total);
        text += errors ? ", with " + std::to_string(errors) + " errors" : std::string(".");
        status.set(text.c_str());
        return finish_step(true);
    }
    if (!is_report_list_entry(line))
        return finish_step(false);
    const char code = line[0];
    const char* name = line + 2;
    const REPORT_PATH_CODE* entry = find_report_path_code(code);
    const FOLDER* local = report_tree_folder(current_database, code);
    if (!entry || !entry->remote_folder || !local || !ftp_is_bare_name(name)) {
        ++errors;
        return finish_step(false);
    }
    // A file the list names but the disk lacks did not reach the server:
    // an error, though not one of the connection.
    if (!local->file_exists(name)) {
        error_text.set(("Could not upload file because source file does not exist: " + std::string(name)).c_str());
        ++errors;
        return finish_step(false);
    }
    const std::string target = joined_folder(settings.remote_folder, entry->remote_folder);
    int32_t attempts = 0;
    while (!put_entry(code, name, target)) {
        if (!reconnect(&attempts)) {
            lose_connection();
            return finish_step(false);
        }
    }
    ++uploaded;
    return finish_step(true);
}

bool REPORT_TRANSFER::finish_step(bool result)
{
    pump_messages_when_due();
    if (last_key == VK_ESCAPE) {
        last_key = -1;
        running = false;
        error_text.set("Upload cancelled");
        status.set("Upload cancelled");
    }
    return result;
}

bool REPORT_TRANSFER::upload_archive()
{
    if (!client)
        return false;
    bool sent = false;
    if (!files->archive_name.is_empty()) {
        const char* name = files->archive_name.c_str();
        if (!change_remote_dir(client, true, true, settings.remote_folder.c_str())) {
            status.set("Error: Could not open export directory on server");
        } else if (!files->archive_folder.file_exists(name)) {
            status.set("Error: Archive file not found");
        } else {
            sent = client->put(&files->archive_folder, name, name);
            status.set(sent ? "Archive file has been uploaded" : "Error: Could not upload archive file");
        }
        if (sent && archive_upload == REPORT_ARCHIVE_PHP) {
            FOLDER scripts("$MYCUSTDATA");
            client->upload_progress = nullptr;
            if (!scripts.enter_sub_folder("online_scripts", false)) {
                status.set("Error: Could not open local online_scripts directory");
                sent = false;
            } else if (!scripts.file_exists(UNPACK_SCRIPT)) {
                status.set("Error: file unpackreports.php not found");
                sent = false;
            } else {
                sent = client->put(&scripts, UNPACK_SCRIPT, UNPACK_SCRIPT);
                status.set(sent ? "File unpackreports.php has been uploaded"
                                : "Error: Could not upload unpackreports.php file");
            }
            open_browser_request = sent;
        }
    }
    archive_upload = REPORT_ARCHIVE_NONE;
    const KELM_STRING kept = status;
    stop_upload();
    status = kept;
    return sent;
}

bool REPORT_TRANSFER::stop_upload()
{
    close_progress_bar_dialog();
    running = false;
    archive_upload = REPORT_ARCHIVE_NONE;
    close_connection();
    return true;
}

void REPORT_TRANSFER::close_connection()
{
    if (client) {
        client->close();
        delete client;
        client = nullptr;
    }
    if (list_open) {
        list.close();
        list_open = false;
    }
}
