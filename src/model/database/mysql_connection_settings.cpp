/*
 * Checks the five connection texts and, once all pass, copies them into the loaded world's
 * settings and saves through save_accounts_data. The checks run in a fixed order and the first
 * failure decides the result, which mysql_settings_refusal_text turns into a message. No setting
 * is touched before the last check has passed, so old and new texts never mix.
 */
#include "model/database/mysql_connection_settings.h"

#include <cstdlib>
#include <cstring>

#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"

namespace {

constexpr size_t HOST_LIMIT = 255;
constexpr size_t DATABASE_LIMIT = 64;
constexpr size_t USER_LIMIT = 80;
constexpr size_t PASSWORD_LIMIT = 255;

bool has_control_characters(const char* text)
{
    // The unsigned view matters: where char is signed, UTF-8 bytes from 0x80 up would be negative,
    // compare below 0x20 and count as control characters.
    for (const unsigned char* at = reinterpret_cast<const unsigned char*>(text); *at; at++)
        if (*at < 0x20 || *at == 0x7F)
            return true;
    return false;
}

bool host_ok(const char* host)
{
    if (std::strlen(host) > HOST_LIMIT || has_control_characters(host))
        return false;
    return std::strchr(host, ' ') == nullptr;
}

bool port_ok(const char* port)
{
    if (!*port)
        return true;
    // Five digits are enough for 65535, and the cap keeps strtol below far from overflow; "000080"
    // is refused here, "00080" is not.
    if (std::strlen(port) > 5)
        return false;
    // strtol would skip a leading blank or sign and stop at trailing letters, so "+80" and "80x"
    // have to be refused here.
    for (const char* at = port; *at; at++)
        if (*at < '0' || *at > '9')
            return false;
    const long value = std::strtol(port, nullptr, 10);
    return value >= 1 && value <= 65535;
}

const char* text_or_empty(const char* text) { return text ? text : ""; }

}  // namespace

bool is_plain_mysql_name(const char* name)
{
    if (!name || !*name || std::strlen(name) > DATABASE_LIMIT)
        return false;
    // Explicit ranges keep the answer independent of the locale, which isalnum would not; bytes of
    // accented letters are refused.
    for (const char* at = name; *at; at++) {
        const char c = *at;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                           c == '$' || c == '-';
        if (!plain)
            return false;
    }
    return true;
}

MYSQL_SETTINGS_RESULT store_mysql_connection_settings(DATABASE* database, const MYSQL_CONNECTION_TEXTS& texts)
{
    if (!database || !database->world)
        return MYSQL_SETTINGS_RESULT::NO_GAME;
    const char* host = text_or_empty(texts.host);
    const char* port = text_or_empty(texts.port);
    const char* name = text_or_empty(texts.database);
    const char* user = text_or_empty(texts.user);
    const char* password = text_or_empty(texts.password);
    if (!host_ok(host))
        return MYSQL_SETTINGS_RESULT::BAD_HOST;
    if (!port_ok(port))
        return MYSQL_SETTINGS_RESULT::BAD_PORT;
    // is_plain_mysql_name refuses an empty string, so the test of *name is what lets an empty
    // database name through.
    if (*name && !is_plain_mysql_name(name))
        return MYSQL_SETTINGS_RESULT::BAD_DATABASE;
    if (std::strlen(user) > USER_LIMIT || has_control_characters(user))
        return MYSQL_SETTINGS_RESULT::BAD_USER;
    if (std::strlen(password) > PASSWORD_LIMIT || has_control_characters(password))
        return MYSQL_SETTINGS_RESULT::BAD_PASSWORD;
    // A reference, so the calls below change the world itself; the new values stay there even when
    // the save fails and NOT_SAVED is returned.
    MYSQL_SETTINGS& mysql = database->world->mysql;
    mysql.host.set(host);
    mysql.port.set(port);
    mysql.database_name.set(name);
    mysql.user.set(user);
    mysql.password.set(password);
    return save_accounts_data(database, true, true) ? MYSQL_SETTINGS_RESULT::STORED
                                                    : MYSQL_SETTINGS_RESULT::NOT_SAVED;
}

const char* mysql_settings_refusal_text(MYSQL_SETTINGS_RESULT result)
{
    switch (result) {
    case MYSQL_SETTINGS_RESULT::STORED:
        return "";
    case MYSQL_SETTINGS_RESULT::NO_GAME:
        return "No game is loaded: the MySQL settings cannot be stored.";
    case MYSQL_SETTINGS_RESULT::BAD_HOST:
        return "The host name may not contain blanks or control characters and may be at most 255 characters long.";
    case MYSQL_SETTINGS_RESULT::BAD_PORT:
        return "The port must be a number from 1 to 65535, or empty for 3306.";
    case MYSQL_SETTINGS_RESULT::BAD_DATABASE:
        return "The database name may contain only letters, digits, '_', '$' and '-' and may be at most 64 "
               "characters long.";
    case MYSQL_SETTINGS_RESULT::BAD_USER:
        return "The user name may not contain control characters and may be at most 80 characters long.";
    case MYSQL_SETTINGS_RESULT::BAD_PASSWORD:
        return "The password may not contain control characters and may be at most 255 characters long.";
    case MYSQL_SETTINGS_RESULT::NOT_SAVED:
        return "The MySQL settings could not be saved in the league's settings folder. They are used for this "
               "export only.";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}
