#include "online/php_script_files.h"

#include <strings.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/database/accounts_data.h"
#include "model/database/database.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/folder_search.h"
#include "platform/tools.h"

namespace {

struct PHP_PLACEHOLDER {
    PHP_SCRIPT_FIELD field;
    const char* placeholder;
    KELM_STRING MYSQL_SETTINGS::*setting;
};

// Fields 1 to 6: trimmed, stored and put in as they are.
const PHP_PLACEHOLDER plain_fields[] = {
    {PHP_FIELD_DATABASE_NAME, "[%DB_NAME]", &MYSQL_SETTINGS::database_name},
    {PHP_FIELD_TABLE_NAME, "[%DB_TABLE_NAME]", &MYSQL_SETTINGS::reports_folder_name},
    {PHP_FIELD_HOST, "[%DB_HOSTNAME]", &MYSQL_SETTINGS::host},
    {PHP_FIELD_PORT, "[%DB_PORT]", &MYSQL_SETTINGS::port},
    {PHP_FIELD_USER, "[%DB_USERNAME]", &MYSQL_SETTINGS::user},
    {PHP_FIELD_PASSWORD, "[%DB_PASSWORD]", &MYSQL_SETTINGS::password},
};

constexpr const char* URL_PLACEHOLDER = "[%REPORTS_URL]";
constexpr const char* PATH_PLACEHOLDER = "[%REPORTS_URL_PATH]";

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A secure address is an address too: "http://" in front of "https://"
// would make one nobody can open.
bool holds_scheme(const std::string& text)
{
    for (size_t i = 0; i < text.size(); ++i)
        if (strncasecmp(text.c_str() + i, "http://", 7) == 0 || strncasecmp(text.c_str() + i, "https://", 8) == 0)
            return true;
    return false;
}

std::string with_blanks_as_percent_20(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += c == ' ' ? std::string("%20") : std::string(1, c);
    return out;
}

PHP_SCRIPT_RESULT failed(const char* text, bool accounts_saved)
{
    PHP_SCRIPT_RESULT result;
    result.failure.set(text);
    result.accounts_saved = accounts_saved;
    return result;
}

bool read_template(const char* name, const FOLDER* folder, std::string* text)
{
    if (!read_text_file_into_buffer(name, folder))
        return false;
    *text = file_text_buffer.c_str();
    return true;
}

bool write_all(int descriptor, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(descriptor, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// The database login lives in this file: nobody else on the machine reads
// it, not even for the moment between its creation and a chmod. It is
// written as a temporary file made private from the start and renamed over
// the name.
bool write_private_file(const char* name, const std::string& text, const FOLDER* folder)
{
    std::string temporary = std::string(folder->path) + "/." + name + "_XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());  // created 0600
    if (descriptor < 0)
        return false;
    bool written = ::fchmod(descriptor, 0640) == 0 && write_all(descriptor, text) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    written = written && std::rename(temporary.c_str(), folder->get_file_path(name)) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    FOLDER::sync_path(folder->path);
    return true;
}

// A value of .htaccess in double quotes, so that a blank does not end it.
std::string htaccess_quoted_value(const std::string& value)
{
    std::string out = "\"";
    for (char c : value) {
        if (c == '"')
            out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

std::string normalize_reports_url(const std::string& typed)
{
    std::string url = trimmed(typed);
    if (url.empty() || !holds_scheme(url))
        url = "http://" + url;
    if (url.back() != '/')
        url += '/';
    return url;
}

std::string normalize_reports_path(const std::string& typed)
{
    std::string path = trimmed(typed);
    if (path.empty() || path.back() != '/')
        path += '/';
    if (path.front() != '/')
        return "/" + path;
    return path;
}

std::string php_quoted_value(const std::string& value)
{
    std::string out;
    for (char c : value) {
        if (c == '\\' || c == '\'')
            out += '\\';
        out += c;
    }
    return out;
}

void replace_placeholder(std::string* text, const char* placeholder, const std::string& value)
{
    const size_t length = std::strlen(placeholder);
    for (size_t at = text->find(placeholder); at != std::string::npos; at = text->find(placeholder, at)) {
        text->replace(at, length, value);
        at += value.size();
    }
}

PHP_SCRIPT_RESULT write_php_script_files(const std::string typed[PHP_FIELD_COUNT])
{
    DATABASE* database = current_database;
    if (!database || !database->world || !database->temp_folder)
        return failed("Could not open the league's temp folder", false);
    const FOLDER* temp = database->temp_folder;
    delete_matching_files(temp, "", FILTER_ENDS_WITH);

    FOLDER scripts("$MYCUSTDATA");
    if (!scripts.enter_sub_folder("online_scripts", false))
        return failed("Could not open folder online_scripts", false);
    std::string config;
    if (!read_template("dbconfig.php", &scripts, &config))
        return failed("Could not read file dbconfig.php", false);

    MYSQL_SETTINGS& settings = database->world->mysql;
    for (const PHP_PLACEHOLDER& one : plain_fields) {
        const std::string value = trimmed(typed[one.field]);
        (settings.*one.setting).set(value.c_str());
        replace_placeholder(&config, one.placeholder, php_quoted_value(value));
    }
    const std::string url = normalize_reports_url(typed[PHP_FIELD_REPORTS_URL]);
    settings.reports_url.set(url.c_str());
    const std::string path = normalize_reports_path(typed[PHP_FIELD_REPORTS_PATH]);
    settings.reports_path.set(path.c_str());
    const bool saved = save_accounts_data(database, true, false);

    replace_placeholder(&config, URL_PLACEHOLDER, php_quoted_value(url));
    replace_placeholder(&config, PATH_PLACEHOLDER, php_quoted_value(path));
    if (!write_private_file("dbconfig.php", config, temp))
        return failed("Could not write file dbconfig.php", saved);

    std::string access;
    if (!read_template("htaccess.txt", &scripts, &access))
        return failed("Could not read file .htaccess", saved);
    replace_placeholder(&access, URL_PLACEHOLDER, with_blanks_as_percent_20(url));
    replace_placeholder(&access, PATH_PLACEHOLDER, htaccess_quoted_value(path));
    // Emptying the folder passes over hidden files, and a rename never
    // replaces one: the old access file goes first.
    temp->delete_file(".htaccess");
    if (!write_text_file("htaccess", access.c_str(), temp))
        return failed("Could not write file .htaccess", saved);
    if (!scripts.copy_file("index.php", temp, "index.php"))
        return failed("Could not copy file index.php", saved);
    if (!temp->rename_file("htaccess", temp, ".htaccess"))
        return failed("Could not write file .htaccess", saved);

    PHP_SCRIPT_RESULT result;
    result.written = true;
    result.accounts_saved = saved;
    return result;
}
