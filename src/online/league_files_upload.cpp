/*
 * Stores the upload dialog's choices and sends the finished league archive to the FTP server. The
 * settings reader and writer share one fixed binary layout, so a change to the order or width of a
 * field has to be made in both. An upload enters the remote folder, sends the archive under a
 * transfer name, swaps it in for the old one and then records the local file's time. Failures come
 * back as false, with status lines from the upload once its arguments are accepted and a message
 * box from the time stamp.
 */
#include "online/league_files_upload.h"

#include <cerrno>
#include <algorithm>
#include <cstdlib>

#include "model/database/database.h"
#include "model/world/transfer_settings.h"
#include "online/ftp_transfers.h"
#include "online/league_file_engine.h"
#include "platform/data_file.h"
#include "platform/log_file.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"

namespace {

constexpr const char* LOG_NAME = "log_date_league_file_uploaded";

}  // namespace

int16_t league_files_days(const char* text)
{
    if (text == nullptr)
        return 0;
    // strtol sets errno on overflow but never clears it, so an older error would turn a good
    // number into 0.
    errno = 0;
    const long days = std::strtol(text, nullptr, 10);
    // "5000" stays 5000, while "5001", "-3" and a twenty-digit number give 0. Text without digits
    // is already 0 from strtol. The limit also keeps the cast within 16 bits.
    return errno != 0 || days < 0 || days > LEAGUE_FILES_DAYS_MAX ? 0 : int16_t(days);
}

LEAGUE_FILES_UPLOAD_SETTINGS::LEAGUE_FILES_UPLOAD_SETTINGS(int32_t league_count)
{
    std::array<uint8_t, LEAGUE_FILES_SWITCHES> all_on;
    all_on.fill(1);
    // A negative count is taken as no leagues; cast to size_t unclamped, it would ask for a huge
    // vector.
    leagues.assign(size_t(std::max(league_count, 0)), all_on);
}

// The settings are left alone until the count has matched. After that a false result can still
// mean that some fields were applied, so the caller should start from an object that holds the
// defaults for this league count.
bool read_league_files_upload_settings(const FOLDER* settings_folder, int32_t league_count,
                                       LEAGUE_FILES_UPLOAD_SETTINGS* settings)
{
    if (settings_folder == nullptr || settings == nullptr ||
        !settings_folder->file_exists(LEAGUE_FILES_UPLOAD_SETTINGS_FILE))
        return false;
    DATA_FILE file;
    if (!file.open(settings_folder, LEAGUE_FILES_UPLOAD_SETTINGS_FILE, DATA_FILE_READ, 0))
        return false;
    int16_t count = -1;
    // Switches of another league count belong to other leagues: none apply.
    if (!read_short(&file, &count) || count != league_count) {
        file.close();
        return false;
    }
    LEAGUE_FILES_UPLOAD_SETTINGS& s = *settings;
    // Leagues added here start with all switches off; with an object built for the same count
    // nothing is added and its own values stay.
    s.leagues.resize(size_t(league_count));
    bool ok = true;
    for (auto& league : s.leagues)
        for (uint8_t& value : league)
            ok = ok && read_char(&file, &value);
    // The locals start from the present settings, so a field that is never reached is stored back
    // unchanged below.
    uint8_t names = s.include_names, retired = s.include_retired, images = s.include_images;
    int16_t days[4] = {s.box_score_days, s.game_log_days, s.message_days, s.replay_days};
    // The chain stops at the first failed read, because everything after it would be read from the
    // wrong position. The replay days come last, apart from the other three day fields.
    ok = ok && read_short(&file, &days[0]) && read_short(&file, &days[1]) && read_short(&file, &days[2]) &&
         read_char(&file, &names) && read_char(&file, &retired) && s.archive_folder.get_from_data_device(&file) &&
         read_char(&file, &images) && read_short(&file, &days[3]);
    file.close();
    // A damaged value reads as "all days", like one typed out of range.
    auto held = [](int16_t value) { return value < 0 || value > LEAGUE_FILES_DAYS_MAX ? int16_t(0) : value; };
    s.box_score_days = held(days[0]);
    s.game_log_days = held(days[1]);
    s.message_days = held(days[2]);
    s.replay_days = held(days[3]);
    s.include_names = names != 0;
    s.include_retired = retired != 0;
    s.include_images = images != 0;
    return ok;
}

bool write_league_files_upload_settings(const FOLDER* settings_folder, const LEAGUE_FILES_UPLOAD_SETTINGS& s)
{
    DATA_FILE file;
    if (settings_folder == nullptr ||
        !file.open(settings_folder, LEAGUE_FILES_UPLOAD_SETTINGS_FILE, DATA_FILE_WRITE, 0))
        return false;
    // The reader compares this count before it takes anything else, so it has to lead the file.
    bool ok = write_short(&file, int16_t(s.leagues.size()));
    for (const auto& league : s.leagues)
        for (uint8_t value : league)
            ok = ok && write_char(&file, uint8_t(value ? 1 : 0));
    ok = ok && write_short(&file, s.box_score_days) && write_short(&file, s.game_log_days) &&
         write_short(&file, s.message_days) && write_char(&file, uint8_t(s.include_names)) &&
         write_char(&file, uint8_t(s.include_retired)) &&
         put_string_to_data_device(&file, s.archive_folder.c_str()) && write_char(&file, uint8_t(s.include_images)) &&
         write_short(&file, s.replay_days);
    // close comes first so that it runs even after a failed write; its own result counts as well.
    return file.close() && ok;
}

bool log_date_league_file_uploaded(const DATABASE* database, const FOLDER& archive_folder, const char* archive_name,
                                   std::string* message)
{
    std::string text;
    FOLDER_FILE_INFO info;
    if (archive_name == nullptr || !archive_folder.file_exists(archive_name)) {
        text = "Attention: DUVA could not save the league file creation date & time because the league file does "
               "not exist!";
    } else if (!archive_folder.get_file_info(archive_name, &info) || info.write_time <= 0) {
        add_to_log_file(LOG_NAME, "Could not read file mod timestamp of league files archive");
        text = "Attention: DUVA could not read the league file creation date & time!";
    } else {
        add_to_log_file(LOG_NAME, "Successfully read file mod timestamp of league files archive");
        // Version 0 is what gets written when none can be read, as before the first upload, so the
        // result of that read is not checked.
        int32_t version = 0;
        uint32_t old_time = 0;
        const FOLDER* settings = database ? database->settings_folder : nullptr;
        if (settings)
            read_league_file_version_info(&version, settings, &old_time);
        // The check above has ruled out zero and negative times before this cast. Without a
        // database or settings folder the code falls through to the failure message.
        if (settings && write_league_file_version_info(settings, uint32_t(info.write_time), version)) {
            add_to_log_file(LOG_NAME, "Successfully saved league file export info");
            return true;
        }
        add_to_log_file(LOG_NAME, "Could not write league file export info");
        text = "Attention: DUVA could not save the league file creation date & time!";
    }
    // Each failure path ends here, success having returned above, so message is set on failure
    // only.
    msgbox("Could not save timestamp", text.c_str());
    if (message)
        *message = text;
    return false;
}

bool upload_league_files_archive(const DATABASE* database, FTP_CLIENT* client, const FTP_SETTINGS& settings,
                                 const FOLDER& archive_folder, const char* archive_name,
                                 std::vector<std::string>* statuses)
{
    // The one failure that adds no status line, as there may be no vector to add it to.
    if (client == nullptr || archive_name == nullptr || statuses == nullptr)
        return false;
    const std::string name = archive_name;
    const std::string transfer = name + ".transfer";
    // The name is tested first, so one with a path in it is refused before any command reaches the
    // server.
    if (!ftp_is_bare_name(name.c_str()) || !change_remote_dir(client, true, true, settings.remote_folder.c_str())) {
        statuses->push_back("Error: Could not open export directory on server");
        return false;
    }
    if (!archive_folder.file_exists(name.c_str())) {
        statuses->push_back("Error: Archive file not found");
        return false;
    }
    // Left over from a failed run; a missing file is no error.
    client->remove_remote_file(transfer.c_str());
    if (!client->put(&archive_folder, name.c_str(), transfer.c_str())) {
        statuses->push_back("Error: archive file upload failed.");
        return false;
    }
    statuses->push_back("Transfer file has been uploaded.");
    // Reached only after the whole archive was sent. The result is ignored because a first upload
    // has nothing to remove; if an old file does stay in the way, the rename reports it.
    client->remove_remote_file(name.c_str());
    if (!client->rename_remote_file(transfer.c_str(), name.c_str())) {
        statuses->push_back("Error: could not rename transfer file.");
        statuses->push_back("Error: archive file upload failed.");
        return false;
    }
    statuses->push_back("Transfer file renamed.");
    // The archive is already in place, so a failed time stamp adds an error line but the upload
    // still returns true. No message is asked for, since the status line tells the outcome.
    statuses->push_back(log_date_league_file_uploaded(database, archive_folder, name.c_str(), nullptr)
                            ? "Timestamp saved."
                            : "Error: could not save timestamp.");
    return true;
}
