#pragma once
// The three files a league's MySQL report site needs on the commissioner's
// web server (the configuration script with the database login, the access
// file and the index script), filled from the templates in
// $MYCUSTDATA/online_scripts into the league's temp folder, from where the
// user copies them to the server. The values typed are kept in the world's
// MySQL settings and the commissioner's account data file.

#include <string>

#include "platform/kelm_string.h"

class MYSQL_SETTINGS;

// The values as typed, in the dialog's order.
enum PHP_SCRIPT_FIELD : int {
    PHP_FIELD_DATABASE_NAME = 0,
    PHP_FIELD_TABLE_NAME,
    PHP_FIELD_HOST,
    PHP_FIELD_PORT,
    PHP_FIELD_USER,
    PHP_FIELD_PASSWORD,
    PHP_FIELD_REPORTS_URL,
    PHP_FIELD_REPORTS_PATH,
    PHP_FIELD_COUNT,
};

// The reports address as stored: trimmed, "http://" in front unless it
// holds that or "https://" anywhere (any case), a final "/".
std::string normalize_reports_url(const std::string& typed);
// The reports path as stored: trimmed, a final and a leading "/".
std::string normalize_reports_path(const std::string& typed);
// The value as a single-quoted PHP string's contents: "\" and "'" escaped,
// so a password can neither break the script nor add code to it.
std::string php_quoted_value(const std::string& value);
// Every place of the placeholder replaced by the value; the search goes on
// behind each inserted value, so a value holding the placeholder stays.
void replace_placeholder(std::string* text, const char* placeholder, const std::string& value);

struct PHP_SCRIPT_RESULT {
    bool written = false;
    // The text of the first failure ("Could not open folder online_scripts"
    // and the like); empty when written.
    KELM_STRING failure;
    // The settings reached the account data file.
    bool accounts_saved = false;
};

// The whole run: empties the temp folder, stores the settings (once the
// templates folder and the configuration template were found) and writes
// dbconfig.php (readable by its owner and group only), .htaccess and
// index.php. Needs a game with a world and a temp folder.
PHP_SCRIPT_RESULT write_php_script_files(const std::string typed[PHP_FIELD_COUNT]);
