#pragma once
// The connection settings of the league's MySQL database (the world's MySQL
// settings, which the reports' server scripts share): checked, taken into
// the world and written to the commissioner's account file, the password to
// the user's own store. The texts reach the server only as the client
// library's connection parameters, never inside a statement.

#include <cstdint>

class DATABASE;

enum class MYSQL_SETTINGS_RESULT : uint8_t {
    STORED,
    NO_GAME,
    BAD_HOST,      // blanks or control characters, or longer than 255
    BAD_PORT,      // not a number from 1 to 65535
    BAD_DATABASE,  // not a plain name
    BAD_USER,      // control characters, or longer than 80
    BAD_PASSWORD,  // control characters, or longer than 255
    NOT_SAVED,     // taken, but the account file could not be written
};

struct MYSQL_CONNECTION_TEXTS {
    const char* host = "";
    const char* port = "";
    const char* database = "";
    const char* user = "";
    const char* password = "";
};

// A database name of letters, digits, "_", "$" and "-", at most 64.
bool is_plain_mysql_name(const char* name);

// Checks the texts (an empty one is allowed: the export then waits for it)
// and takes them into the world's settings. A refused text changes nothing.
MYSQL_SETTINGS_RESULT store_mysql_connection_settings(DATABASE* database, const MYSQL_CONNECTION_TEXTS& texts);

// The error box's text for a refusal; "" for STORED.
const char* mysql_settings_refusal_text(MYSQL_SETTINGS_RESULT result);
