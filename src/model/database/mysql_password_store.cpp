#include "model/database/mysql_password_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "model/database/database.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"

const char* const mysql_password_file_name = "mysql_passwords.cfg";

namespace {

const char* const LEGACY_PASSWORD_KEY = "mysqldb_pwd";
const char* const LOAD_LOG = "load_accounts_data";

bool store_folder(FOLDER* folder)
{
    return path_macro_exists("$MYPREFDATA") && folder->set_to_macro("$MYPREFDATA", false, nullptr, true);
}

// The entry's name: a digest of the league folder's path, so that the
// store names no folder and two leagues never share an entry.
bool entry_key(const DATABASE* database, char (&key)[CONFIG_KEY_SIZE])
{
    if (!database || !database->league_folder || !database->league_folder->path[0])
        return false;
    size_t length = std::strlen(database->league_folder->path);
    while (length > 1 && database->league_folder->path[length - 1] == '/')
        length--;
    uint64_t hash = 14695981039346656037ull;
    for (size_t i = 0; i < length; i++) {
        hash ^= static_cast<unsigned char>(database->league_folder->path[i]);
        hash *= 1099511628211ull;
    }
    std::snprintf(key, sizeof key, "league_%016llx", static_cast<unsigned long long>(hash));
    return true;
}

// A store written earlier with a wider mode is narrowed to the user; a link
// is never followed, and anything but a plain file is refused.
bool keep_private(const FOLDER* folder)
{
    const int descriptor = open(folder->get_file_path(mysql_password_file_name), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct stat info;
    bool ok = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
    if (ok && (info.st_mode & 077) != 0)
        ok = fchmod(descriptor, info.st_mode & 0700) == 0;
    close(descriptor);
    return ok;
}

}  // namespace

bool load_league_mysql_password(const DATABASE* database, KELM_STRING* password)
{
    password->empty();
    FOLDER folder;
    char key[CONFIG_KEY_SIZE];
    if (!entry_key(database, key) || !store_folder(&folder) || !folder.file_exists(mysql_password_file_name) ||
        !keep_private(&folder))
        return false;
    CONFIG_FILE store(&folder, mysql_password_file_name, false);
    char value[CONFIG_VALUE_SIZE];
    if (!store.get_value(key, value))
        return false;
    password->set(value);
    password->unscramble_from_base64();
    return true;
}

bool store_league_mysql_password(const DATABASE* database, const char* password)
{
    FOLDER folder;
    char key[CONFIG_KEY_SIZE];
    if (!entry_key(database, key) || !store_folder(&folder))
        return false;
    KELM_STRING scrambled(password ? password : "");
    scrambled.scramble_to_base64();
    // A text too long for one entry is refused whole, never cut.
    if (scrambled.length() >= CONFIG_VALUE_SIZE)
        return false;
    if (!folder.file_exists(mysql_password_file_name) &&
        !create_private_file(&folder, mysql_password_file_name,
                             "# The MySQL passwords of this user's leagues, one entry per league folder.\n"))
        return false;
    if (!keep_private(&folder))
        return false;
    CONFIG_FILE store(&folder, mysql_password_file_name, false);
    // Every save of the league stores the password: an unchanged one is not
    // written again.
    char value[CONFIG_VALUE_SIZE];
    if (store.get_value(key, value)) {
        KELM_STRING kept(value);
        kept.unscramble_from_base64();
        if (kept.equals(password ? password : ""))
            return true;
    }
    return store.set_value(key, scrambled.c_str());
}

bool move_league_mysql_password(DATABASE* database, bool* clear_account_file)
{
    *clear_account_file = false;
    if (!database || !database->world)
        return false;
    MYSQL_SETTINGS& mysql = database->world->mysql;
    // The older place of the export's password: db.cfg, scrambled.
    CONFIG_FILE* settings = database->settings_file;
    KELM_STRING legacy;
    if (settings && settings->get_string(LEGACY_PASSWORD_KEY, &legacy) && !legacy.is_empty()) {
        legacy.unscramble_from_base64();
        if (!store_league_mysql_password(database, legacy.c_str())) {
            add_to_log_file(LOAD_LOG, "The MySQL password could not be moved to the user's settings folder.");
            mysql.password.set(legacy.c_str());
            return false;
        }
        if (!settings->set_value(LEGACY_PASSWORD_KEY, "")) {
            add_to_log_file(LOAD_LOG, "The MySQL password could not be cleared from the league's db.cfg.");
            mysql.password.set(legacy.c_str());
            return false;
        }
        mysql.password.set(legacy.c_str());
        // The account file may still hold an older one: it goes too.
        *clear_account_file = true;
        return true;
    }
    KELM_STRING stored;
    const bool found = load_league_mysql_password(database, &stored);
    if (!mysql.password.is_empty()) {
        // Read from the commissioner's account file: it moves.
        if (!(found && stored.equals(mysql.password.c_str())) &&
            !store_league_mysql_password(database, mysql.password.c_str())) {
            add_to_log_file(LOAD_LOG, "The MySQL password could not be moved to the user's settings folder.");
            return false;
        }
        *clear_account_file = true;
        return true;
    }
    if (found)
        mysql.password.set(stored.c_str());
    return true;
}
