#include "model/database/accounts_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "model/database/database.h"
#include "model/database/mysql_password_store.h"
#include "model/exchange/dat_file_header.h"
#include "model/staff/human_manager.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/program_keys.h"
#include "platform/utility_functions.h"

const char* const accounts_commish_file_name = "accountsdata_commish.dat";
const char* const accounts_gms_file_name = "accountsdata_gms.dat";

namespace {

const char* const SAVE_LOG = "save_accounts_data";
const char* const LOAD_LOG = "load_accounts_data";
constexpr int32_t BLOCK_END = 1234;

// Files created while one of these lives are readable by the user alone. The
// program runs its file work on one thread, so the process mask may change
// for the length of one write.
class PRIVATE_FILE_MODE {
public:
    PRIVATE_FILE_MODE() : saved(umask(077)) {}
    ~PRIVATE_FILE_MODE() { umask(saved); }
    PRIVATE_FILE_MODE(const PRIVATE_FILE_MODE&) = delete;
    PRIVATE_FILE_MODE& operator=(const PRIVATE_FILE_MODE&) = delete;

private:
    mode_t saved;
};

// A db.cfg written earlier by code that does not care for its mode is
// narrowed to the user; a link is never followed.
void make_private(const FOLDER* folder, const char* name)
{
    int descriptor = open(folder->get_file_path(name), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat info;
    if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0)
        (void)fchmod(descriptor, info.st_mode & 0700);
    close(descriptor);
}

const char* file_name_of(bool commissioner)
{
    return commissioner ? accounts_commish_file_name : accounts_gms_file_name;
}

bool has_commissioner_rights(const DATABASE* database)
{
    return database->active_human_manager && database->active_human_manager->is_commissioner();
}

// The league's value from db.cfg; the installed default, written there, when
// it has none. False without a value; *written false when the default could
// not be stored.
bool league_key_value(DATABASE* database, bool commissioner, KELM_STRING* value, bool* written)
{
    const char* setting = commissioner ? "key_commish" : "key_gms";
    CONFIG_FILE* settings = database->settings_file;
    *written = true;
    value->empty();
    if (settings) {
        settings->get_string(setting, value);
        value->trim();
    }
    if (value->is_empty()) {
        if (!get_program_key(setting, value))
            return false;
        if (settings) {
            PRIVATE_FILE_MODE private_mode;
            *written = settings->set_string(setting, value);
        }
    }
    if (settings)
        make_private(&settings->folder, settings->file_name);
    return true;
}

// The league's value followed by the installed suffix.
bool build_key(DATABASE* database, bool commissioner, KELM_STRING* key)
{
    KELM_STRING value;
    bool written = true;
    if (!league_key_value(database, commissioner, &value, &written))
        return false;
    KELM_STRING suffix;
    if (!get_program_key("accounts_key_suffix", &suffix))
        return false;
    key->set(value.c_str());
    key->append(suffix.c_str());
    return true;
}

// ---- Writing ----------------------------------------------------------------

bool write_text(DATA_DEVICE* device, const KELM_STRING& key, const KELM_STRING& plain)
{
    KELM_STRING scrambled(UTILITY_FUNCTIONS::get_encrypted_string(key.c_str(), plain.c_str()));
    // A text the scrambler refuses (too long) fails the save, not saved empty.
    if (scrambled.is_empty() && !plain.is_empty())
        return false;
    return scrambled.put_to_data_device(device);
}

// port and passive_mode as the two integers; use_ftp, security and a spare
// byte as the three flags.
bool write_ftp_block(DATA_DEVICE* device, const KELM_STRING& key, const FTP_SETTINGS& ftp)
{
    return write_text(device, key, ftp.host) && write_text(device, key, ftp.user) &&
           write_text(device, key, ftp.password) && write_text(device, key, ftp.remote_folder) &&
           write_text(device, key, ftp.league_file_name) && write_text(device, key, ftp.files_url) &&
           write_long(device, ftp.port) && write_long(device, ftp.passive_mode) &&
           write_char(device, uint8_t(ftp.use_ftp ? 1 : 0)) && write_char(device, uint8_t(ftp.security)) &&
           write_char(device, uint8_t(0)) && write_long(device, BLOCK_END);
}

bool write_email_block(DATA_DEVICE* device, const KELM_STRING& key, const EMAIL_SETTINGS& email)
{
    return write_text(device, key, email.login_name) && write_text(device, key, email.password) &&
           write_text(device, key, email.sender_address) && write_text(device, key, email.smtp_server) &&
           write_text(device, key, email.sender_name) && write_long(device, email.port) &&
           write_char(device, email.use_ssl) && write_long(device, BLOCK_END);
}

// The password goes in only when the user's own store could not take it:
// kept in the league's file it is at least not lost.
bool write_mysql_block(DATA_DEVICE* device, const KELM_STRING& key, const MYSQL_SETTINGS& mysql,
                       bool with_password)
{
    const KELM_STRING none;
    return write_text(device, key, mysql.database_name) && write_text(device, key, mysql.host) &&
           write_text(device, key, mysql.port) && write_text(device, key, mysql.user) &&
           write_text(device, key, with_password ? mysql.password : none) &&
           write_text(device, key, mysql.reports_url) &&
           write_text(device, key, mysql.reports_path) && write_text(device, key, mysql.reports_folder_name) &&
           write_long(device, BLOCK_END);
}

// The two access texts of the league's online registration. world.dat keeps
// them out, so they live here beside the other secrets (version 5 on).
bool write_access_block(DATA_DEVICE* device, const KELM_STRING& key, const WORLD_SETTINGS& settings)
{
    return write_text(device, key, settings.online_access_text_1) &&
           write_text(device, key, settings.online_access_text_2) && write_long(device, BLOCK_END);
}

bool write_body(DATA_DEVICE* device, const KELM_STRING& key, const WORLD* world, bool commissioner,
                bool with_mysql_password)
{
    KELM_STRING check_word;
    if (!get_program_key("accounts_check_word", &check_word))
        return false;
    if (!write_text(device, key, check_word) || !write_text(device, key, world->world_key))
        return false;
    // The general managers send the league's keys with their team files,
    // so their file carries them too (version 3 on).
    if (!commissioner)
        return write_ftp_block(device, key, world->ftp_league_file_download) &&
               write_ftp_block(device, key, world->ftp_team_file_upload) &&
               write_access_block(device, key, world->settings);
    return write_ftp_block(device, key, world->ftp_league_file_upload) &&
           write_ftp_block(device, key, world->ftp_report_upload) && write_email_block(device, key, world->email) &&
           write_mysql_block(device, key, world->mysql, with_mysql_password) &&
           write_access_block(device, key, world->settings);
}

// Everything buffered reaches the disk before the file may replace the old one.
bool flush_to_disk(DATA_FILE* file)
{
    return file->flush_buffer() && file->stream && std::fflush(file->stream) == 0 && !std::ferror(file->stream) &&
           fsync(fileno(file->stream)) == 0;
}

// ---- Reading ----------------------------------------------------------------

bool read_text(DATA_DEVICE* device, const KELM_STRING& key, KELM_STRING* plain)
{
    KELM_STRING scrambled;
    if (!scrambled.get_from_data_device(device))
        return false;
    plain->set(UTILITY_FUNCTIONS::get_decrypted_string(scrambled.c_str(), key.c_str()));
    return true;
}

// The device's primitives take a value cut short by the end of the file as
// read; here a number must be there whole.
bool read_int32(DATA_DEVICE* device, int32_t* value)
{
    return device->remaining() >= 4 && read_long(device, value);
}

bool read_end_marker(DATA_DEVICE* device)
{
    int32_t marker = 0;
    return read_int32(device, &marker) && marker == BLOCK_END;
}

// default_file_name: what an empty league file name becomes (null: kept).
bool read_ftp_block(DATA_DEVICE* device, const KELM_STRING& key, FTP_SETTINGS* ftp,
                    const char* default_file_name)
{
    KELM_STRING* texts[] = {&ftp->host,          &ftp->user,           &ftp->password,
                            &ftp->remote_folder, &ftp->league_file_name, &ftp->files_url};
    for (KELM_STRING* text : texts)
        if (!read_text(device, key, text))
            return false;
    if (default_file_name && ftp->league_file_name.is_empty())
        ftp->league_file_name.set(default_file_name);
    uint8_t use_ftp = 0, security = 0, spare = 0;
    if (!read_int32(device, &ftp->port) || !read_int32(device, &ftp->passive_mode) || !read_char(device, &use_ftp))
        return false;
    ftp->use_ftp = use_ftp != 0;
    if (!read_char(device, &security))
        return false;
    ftp->security = security;
    return read_char(device, &spare) && read_end_marker(device);
}

bool read_email_block(DATA_DEVICE* device, const KELM_STRING& key, EMAIL_SETTINGS* email)
{
    KELM_STRING* texts[] = {&email->login_name, &email->password, &email->sender_address, &email->smtp_server,
                            &email->sender_name};
    for (KELM_STRING* text : texts)
        if (!read_text(device, key, text))
            return false;
    if (!read_int32(device, &email->port))
        return false;
    if (email->port < 1)
        email->port = 25;
    return read_char(device, &email->use_ssl) && read_end_marker(device);
}

bool read_mysql_block(DATA_DEVICE* device, const KELM_STRING& key, MYSQL_SETTINGS* mysql, int32_t version)
{
    KELM_STRING* texts[] = {&mysql->database_name, &mysql->host,        &mysql->port,
                            &mysql->user,          &mysql->password,    &mysql->reports_url,
                            &mysql->reports_path,  &mysql->reports_folder_name};
    for (KELM_STRING* text : texts) {
        if (text == &mysql->reports_path && version < 3)
            continue;
        if (!read_text(device, key, text))
            return false;
    }
    return read_end_marker(device);
}

bool read_access_block(DATA_DEVICE* device, const KELM_STRING& key, WORLD_SETTINGS* settings)
{
    return read_text(device, key, &settings->online_access_text_1) &&
           read_text(device, key, &settings->online_access_text_2) && read_end_marker(device);
}

const char* league_folder_name(const DATABASE* database)
{
    if (!database->folder_name.is_empty())
        return database->folder_name.c_str();
    return database->league_folder ? database->league_folder->get_name() : "";
}

bool read_blocks(DATA_DEVICE* device, const KELM_STRING& key, DATABASE* database, bool commissioner,
                 int32_t version)
{
    WORLD* world = database->world;
    const char* folder_name = league_folder_name(database);
    if (!commissioner)
        return read_ftp_block(device, key, &world->ftp_league_file_download, folder_name) &&
               read_ftp_block(device, key, &world->ftp_team_file_upload, nullptr) &&
               (version < 3 || read_access_block(device, key, &world->settings));
    if (!read_ftp_block(device, key, &world->ftp_league_file_upload, folder_name) ||
        !read_ftp_block(device, key, &world->ftp_report_upload, nullptr) ||
        !read_email_block(device, key, &world->email))
        return false;
    if (version < 2)
        return true;
    if (!read_mysql_block(device, key, &world->mysql, version))
        return false;
    // Older files leave the access texts as world.dat gave them.
    return version < 5 || read_access_block(device, key, &world->settings);
}

// Reads an opened, non-empty file; the caller closes it.
bool read_accounts_file(DATA_FILE* file, DATABASE* database, bool commissioner, const KELM_STRING& key)
{
    int32_t version = 0, record_count = 0;
    int16_t byte_order = 0;
    if (!read_dat_file_header(file, file_name_of(commissioner), version, record_count, byte_order)) {
        add_to_log_file(LOAD_LOG, "Could not read file header!");
        return false;
    }
    // A version this program does not know cannot be read field by field.
    int32_t newest = commissioner ? ACCOUNTS_COMMISH_FILE_VERSION : ACCOUNTS_GMS_FILE_VERSION;
    if (version < 1 || version > newest) {
        add_to_log_file(LOAD_LOG, "Unknown file version!");
        return false;
    }
    KELM_STRING check_word, text;
    if (!get_program_key("accounts_check_word", &check_word) || !read_text(file, key, &text) ||
        !text.equals_string(check_word))
        return false;
    bool has_identity = version >= (commissioner ? 4 : 2);
    if (has_identity) {
        if (!read_text(file, key, &text))
            return false;
        if (!text.equals_string(database->world->world_key)) {
            add_to_log_file(LOAD_LOG, "Incorrect file key!");
            return false;
        }
    }
    return read_blocks(file, key, database, commissioner, version);
}

}  // namespace

bool save_accounts_data(DATABASE* database, bool commissioner, bool force)
{
    if (!database || !database->world)
        return false;
    if (!force && !has_commissioner_rights(database))
        return false;
    const FOLDER* folder = database->settings_folder;
    if (!folder)
        return false;
    KELM_STRING key;
    if (!build_key(database, commissioner, &key))
        return false;

    // The MySQL password is the user's: it goes to the per-user store, and
    // the league's file, which is uploaded and shared, keeps none.
    bool with_mysql_password = false;
    if (commissioner && !store_league_mysql_password(database, database->world->mysql.password.c_str())) {
        with_mysql_password = !database->world->mysql.password.is_empty();
        if (with_mysql_password)
            add_to_log_file(SAVE_LOG, "The MySQL password could not be stored in the user's settings folder; the "
                                      "league's account file keeps it.");
    }

    const char* name = file_name_of(commissioner);
    KELM_STRING temp_name(name);
    temp_name.append(".tmp");
    // A temporary file left by an interrupted save (or a link put in its
    // place) is removed, so the new one is created with the private mode.
    folder->delete_file(temp_name.c_str());
    DATA_FILE* file = nullptr;
    {
        PRIVATE_FILE_MODE private_mode;
        file = open_data_file(folder, temp_name.c_str(), DATA_FILE_WRITE, DATA_FILE_HEADER);
    }
    if (!file)
        return false;
    int32_t version = commissioner ? ACCOUNTS_COMMISH_FILE_VERSION : ACCOUNTS_GMS_FILE_VERSION;
    bool ok = write_dat_file_header(file, name, version, 0, &database->world->current_date);
    if (!ok)
        add_to_log_file(SAVE_LOG, "Could not write file header!");
    ok = ok && write_body(file, key, database->world, commissioner, with_mysql_password) && flush_to_disk(file);
    ok = close_data_file(&file) && ok;
    if (ok) {
        char temp_path[FOLDER_PATH_SIZE];
        std::snprintf(temp_path, sizeof temp_path, "%s", folder->get_file_path(temp_name.c_str()));
        ok = std::rename(temp_path, folder->get_file_path(name)) == 0;
    }
    if (!ok) {
        folder->delete_file(temp_name.c_str());
        return false;
    }
    folder->sync();
    return true;
}

bool store_default_league_key(DATABASE* database, bool commissioner)
{
    if (!database || !database->settings_file)
        return false;
    KELM_STRING value;
    bool written = true;
    const bool found = league_key_value(database, commissioner, &value, &written);
    return found && written;
}

bool load_accounts_data_file(DATABASE* database, bool commissioner)
{
    if (!database || !database->world)
        return false;
    bool rights = has_commissioner_rights(database);
    if (database->world->settings.online_league_mode && !rights)
        return true;
    if (commissioner && !rights)
        return true;
    const FOLDER* folder = database->settings_folder;
    const char* name = file_name_of(commissioner);
    if (!folder || !folder->file_exists(name))
        return true;
    KELM_STRING key;
    if (!build_key(database, commissioner, &key))
        return false;
    DATA_FILE* file = open_data_file(folder, name, DATA_FILE_READ, DATA_FILE_HEADER);
    if (!file)
        return true;
    if (file->get_length() == 0) {
        add_to_log_file(LOAD_LOG,
                        "Could not load file. It exists but does not contain any data (file size = 0 bytes).");
        close_data_file(&file);
        return true;
    }
    bool ok = read_accounts_file(file, database, commissioner, key);
    close_data_file(&file);
    // A password still in the league's files moves to the user's store; the
    // account file is then written again without it.
    bool clear_account_file = false;
    if (ok && commissioner && move_league_mysql_password(database, &clear_account_file) && clear_account_file &&
        !save_accounts_data(database, true, true))
        add_to_log_file(LOAD_LOG, "The account file could not be written again without the MySQL password.");
    return ok;
}

void load_accounts_data()
{
    DATABASE* database = current_database;
    if (!database)
        return;
    if (load_accounts_data_file(database, true)) {
        add_to_log_file(LOAD_LOG, "Successfully loaded commish accounts data");
    } else {
        add_to_log_file(LOAD_LOG, "Could not load commish accounts data");
        error_msgbox("Could not load the local commish accounts data file! You might need to delete the file "
                     "manually. It's in the saved game folder, sub folder /settings and the file name is "
                     "accountsdata_commish.dat.");
    }
    if (load_accounts_data_file(database, false)) {
        add_to_log_file(LOAD_LOG, "Successfully loaded GM accounts data");
    } else {
        add_to_log_file(LOAD_LOG, "Could not load GM accounts data");
        error_msgbox("Could not load the local GM accounts data file! You might need to delete the file "
                     "manually. It's in the saved game folder, sub folder /settings and the file name is "
                     "accountsdata_gms.dat.");
    }
}
