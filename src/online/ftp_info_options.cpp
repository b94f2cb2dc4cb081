/*
 * Turns what a user typed or chose in the FTP, e-mail and online league options into stored
 * settings, and judges those settings before they are used. Texts for hosts, paths and web
 * addresses pass through small normalizers on their way in, while logins and passwords are kept
 * exactly as typed. Two league file choices also live in a config file, which one function reads
 * and two setters update after changing the settings in memory. Example data left unedited is
 * recognised by comparing it with a newly constructed FTP_SETTINGS.
 */
#include "online/ftp_info_options.h"

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "platform/config_file.h"
#include "platform/folder.h"

namespace {

// Blanks inside the text stay: "  a b" with a line break after it has its first kept character at
// 2 and its last at 4, so 3 characters remain. Text made only of blanks needs the early return,
// since substr would throw on npos.
std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string with_slashes(std::string text)
{
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

// The table's lambdas capture nothing, so they fit a plain function pointer. Each returns a
// pointer into the world it is given, valid only as long as that world.
struct SUBMIT_CHECK {
    const KELM_STRING* (*value)(const WORLD&);
    const char* problem;
};

// Each check names one setting the service needs before a league is listed.
const SUBMIT_CHECK submit_checks[] = {
    {[](const WORLD& w) { return &w.ftp_league_file_upload.host; }, "League file UPLOAD options above: missing HOST"},
    {[](const WORLD& w) { return &w.ftp_league_file_upload.user; },
     "League file UPLOAD options above: missing USERNAME"},
    {[](const WORLD& w) { return &w.ftp_league_file_upload.password; },
     "League file UPLOAD options above: missing PASSWORD"},
    {[](const WORLD& w) { return &w.ftp_league_file_upload.remote_folder; },
     "League file UPLOAD options above: missing TARGET PATH"},
    {[](const WORLD& w) { return &w.ftp_league_file_upload.league_file_name; },
     "League file UPLOAD options above: missing LEAGUE FILE NAME"},
    {[](const WORLD& w) { return &w.ftp_league_file_download.league_file_name; },
     "League file DOWNLOAD options above: missing LEAGUE FILE NAME"},
    {[](const WORLD& w) { return &w.ftp_league_file_download.files_url; },
     "League file DOWNLOAD options above: missing LEAGUE FILE URL"},
    {[](const WORLD& w) { return &w.ftp_report_upload.host; }, "Reports upload options above: missing HOST"},
    {[](const WORLD& w) { return &w.ftp_report_upload.user; }, "Reports upload options above: missing USERNAME"},
    {[](const WORLD& w) { return &w.ftp_report_upload.password; }, "Reports upload options above: missing PASSWORD"},
    {[](const WORLD& w) { return &w.ftp_report_upload.remote_folder; },
     "Reports upload options above: missing TARGET PATH"},
    {[](const WORLD& w) { return &w.ftp_report_upload.files_url; }, "Reports upload options above: missing REPORTS URL"},
    {[](const WORLD& w) { return &w.settings.online_league_name; }, "League name in Game Setup/Online Options missing"},
    {[](const WORLD& w) { return &w.settings.online_website_url; },
     "League website URL in Game Setup/Online Options missing"},
    {[](const WORLD& w) { return &w.settings.online_logo_url; }, "League logo URL in Game Setup/Online Options missing"},
};

}  // namespace

std::string normalize_server_name(const std::string& typed)
{
    std::string name = with_slashes(trimmed(typed));
    // The cast is needed because tolower is undefined for negative values, which a plain char can
    // have for letters outside ASCII.
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (!name.empty() && name.back() == '/')
        name.pop_back();
    return name;
}

// Letter case is kept, unlike in a server name, because the path part of a web address can depend
// on it.
std::string normalize_web_address(const std::string& typed)
{
    return with_slashes(trimmed(typed));
}

std::string normalize_server_path(const std::string& typed)
{
    std::string path = with_slashes(trimmed(typed));
    // "web\league" becomes "/web/league". An empty path stays empty and does not become "/", so
    // find_submit_problem can still tell that no target path was given.
    if (!path.empty() && path.front() != '/')
        return "/" + path;
    return path;
}

// Null counts as empty text and clears the field. False means an unknown field number, and then
// nothing has changed.
bool store_ftp_section_field(FTP_SETTINGS* settings, int32_t field, const char* typed)
{
    const std::string text = typed ? typed : "";
    switch (field) {
    case FTP_FIELD_HOST:
        settings->host.set(normalize_server_name(text).c_str());
        return true;
    case FTP_FIELD_USER:
        settings->user.set(text.c_str());
        return true;
    case FTP_FIELD_PASSWORD:
        settings->password.set(text.c_str());
        return true;
    case FTP_FIELD_PORT:
        // strtol stops at the first character that is no digit: "21x" gives 21 and "abc" gives 0.
        // The range is not checked here; ftp_settings_problem reports a port outside 1 to 65535.
        settings->port = int32_t(std::strtol(text.c_str(), nullptr, 10));
        return true;
    case FTP_FIELD_WEB_ADDRESS:
        settings->files_url.set(normalize_web_address(text).c_str());
        return true;
    case FTP_FIELD_PATH:
        settings->remote_folder.set(normalize_server_path(text).c_str());
        return true;
    case FTP_FIELD_LEAGUE_FILE_NAME:
        settings->league_file_name.set(trimmed(text).c_str());
        return true;
    default:
        return false;
    }
}

// Switching on replaces the port with 465, the customary one for SMTP over SSL. Switching off
// leaves the port as it stands.
void set_smtp_ssl(EMAIL_SETTINGS* email, bool on)
{
    email->use_ssl = on ? 1 : 0;
    if (on)
        email->port = 465;
}

void store_smtp_server(EMAIL_SETTINGS* email, const char* typed)
{
    email->smtp_server.set(normalize_server_name(typed ? typed : "").c_str());
}

bool store_email_text(EMAIL_SETTINGS* email, int32_t field, const char* typed)
{
    KELM_STRING* target = field == EMAIL_SENDER_NAME      ? &email->sender_name
                          : field == EMAIL_SENDER_ADDRESS ? &email->sender_address
                          : field == EMAIL_LOGIN_NAME     ? &email->login_name
                          : field == EMAIL_PASSWORD       ? &email->password
                                                          : nullptr;
    // An unknown field leaves the pointer null and every setting unchanged.
    if (!target)
        return false;
    target->set(typed ? typed : "");
    return true;
}

bool store_smtp_port(EMAIL_SETTINGS* email, const char* typed)
{
    const long port = std::strtol(typed ? typed : "", nullptr, 10);
    // Unlike the FTP port, this one is checked before it is stored, so "0", "70000" or "abc" keeps
    // the old port.
    if (port < 1 || port > 65535)
        return false;
    email->port = int32_t(port);
    return true;
}

bool set_league_file_download_by_ftp(WORLD* world, FTP_SETTINGS* section, bool on)
{
    // The address comparison restricts the switch to this world's own download section. An
    // official league may not turn FTP on, but turning it off is still allowed.
    if (section != &world->ftp_league_file_download || (on && is_official_online_league(world)))
        return false;
    section->use_ftp = on;
    return true;
}

bool set_report_upload_method(WORLD_SETTINGS* settings, int32_t method)
{
    if (method < REPORT_UPLOAD_ONE_BY_ONE || method > REPORT_UPLOAD_MYSQL)
        return false;
    settings->report_upload_method = method;
    return true;
}

// Without a file the settings stay as they are. With one, both choices are overwritten:
// prefer_html is on only for a stored 1, and a mode that cannot be read becomes
// FORCED_FTP_DEFAULT.
bool take_league_file_choices(WORLD_SETTINGS* settings, CONFIG_FILE* file)
{
    if (!file)
        return false;
    int32_t value = 0;
    settings->prefer_html = file->get_int("prefer_html", &value) && value == 1;
    value = 0;
    settings->force_ftp_mode = file->get_int("force_ftp_mode", &value) ? value : FORCED_FTP_DEFAULT;
    return true;
}

LEAGUE_FILE_CHOICE set_prefer_html_download(WORLD_SETTINGS* settings, CONFIG_FILE* file, bool prefer)
{
    settings->prefer_html = prefer ? 1 : 0;
    // The setting has already changed at this point, so NOT_WRITTEN means that the choice holds in
    // memory but did not reach the file. A null file counts as taken.
    if (file && !file->set_int("prefer_html", settings->prefer_html))
        return LEAGUE_FILE_CHOICE_NOT_WRITTEN;
    return LEAGUE_FILE_CHOICE_TAKEN;
}

LEAGUE_FILE_CHOICE set_forced_ftp_mode(WORLD_SETTINGS* settings, CONFIG_FILE* file, int32_t mode)
{
    // The range is checked first, so a refused mode changes neither the settings nor the file.
    if (mode < FORCED_FTP_DEFAULT || mode > FORCED_FTP_PASSIVE)
        return LEAGUE_FILE_CHOICE_REFUSED;
    settings->force_ftp_mode = mode;
    if (file && !file->set_int("force_ftp_mode", mode))
        return LEAGUE_FILE_CHOICE_NOT_WRITTEN;
    return LEAGUE_FILE_CHOICE_TAKEN;
}

// Returns the first problem in table order, or null when nothing is missing. The texts are
// literals, so the caller must not free them.
const char* find_submit_problem(const WORLD& world, bool logged_in)
{
    if (!logged_in)
        return "You need to log in at the DUVA online league server!";
    for (const SUBMIT_CHECK& check : submit_checks)
        if (check.value(world)->is_empty())
            return check.problem;
    return nullptr;
}

bool is_submit_confirmation(const char* typed)
{
    // The whole text has to match, in any letter case: "SUBMIT" confirms, "submit " with a
    // trailing blank does not.
    return typed && strcasecmp(typed, "submit") == 0;
}

bool is_official_online_league(const WORLD* world)
{
    return world != nullptr && world->settings.online_registered != 0;
}

// True says that the league is official, even if FTP was already off. A null world gives false
// through the check it shares with the setter above.
bool apply_official_league_download(WORLD* world)
{
    if (!is_official_online_league(world))
        return false;
    world->ftp_league_file_download.use_ftp = false;
    return true;
}

int32_t import_account_data_file(const FOLDER* chosen, const char* name, const FOLDER* settings_folder)
{
    if (chosen == nullptr || settings_folder == nullptr || name == nullptr)
        return ACCOUNT_DATA_COPY_FAILED;
    const std::string plain = name;
    // Only a bare name passes, because it is used in both folders and a slash or ".." would point
    // outside them.
    if (plain.empty() || plain == "." || plain == ".." || plain.find('/') != std::string::npos)
        return ACCOUNT_DATA_COPY_FAILED;
    if (!chosen->file_exists(name) || FOLDER::is_directory(chosen->get_file_path(name)))
        return ACCOUNT_DATA_NOT_COPIED;
    // The same folder reached by another spelling is still the same folder.
    std::error_code error;
    // With an error code, equivalent does not throw; if it fails it returns false and the copy is
    // attempted.
    if (chosen->is_same(settings_folder) || std::filesystem::equivalent(chosen->path, settings_folder->path, error))
        return ACCOUNT_DATA_NOT_COPIED;
    return chosen->copy_file(name, settings_folder, name) ? ACCOUNT_DATA_COPIED : ACCOUNT_DATA_COPY_FAILED;
}

bool is_placeholder_ftp_host(const char* host)
{
    if (host == nullptr || *host == '\0')
        return true;
    const std::string example = FTP_SETTINGS().host.c_str();
    std::string bare_example = example;
    // Both prefixes are four characters long, which the fixed 4 relies on. With an example of
    // "ftp.site", the hosts "ftp.site" and "Site/web" would both count as untouched.
    for (const char* prefix : {"ftp.", "www."})
        if (bare_example.compare(0, 4, prefix) == 0)
            bare_example.erase(0, 4);
    // An empty prefix would match every host, so it is skipped.
    for (const std::string& prefix : {example, bare_example})
        if (!prefix.empty() && strncasecmp(host, prefix.c_str(), prefix.size()) == 0)
            return true;
    return false;
}

bool web_test_address(FTP_SETTINGS* settings, std::string* url)
{
    if (settings == nullptr || url == nullptr)
        return false;
    std::string address = settings->files_url.c_str();
    const std::string example = FTP_SETTINGS().files_url.c_str();
    std::string bare_example = example;
    if (const size_t www = bare_example.find("www."); www != std::string::npos)
        bare_example.erase(www, 4);
    const auto starts_with = [&](const std::string& prefix) {
        return !prefix.empty() && address.compare(0, prefix.size(), prefix) == 0;
    };
    if (address.empty() || starts_with(example) || starts_with(bare_example))
        return false;
    // The slash is also written back to the settings: "site/web" is stored as "site/web/" and
    // tested as "site/web/index.html". When the function returns false, both the settings and the
    // url are untouched.
    if (address.back() != '/') {
        address += '/';
        settings->files_url.set(address.c_str());
    }
    *url = address + "index.html";
    return true;
}

const char* ftp_settings_problem(const FTP_SETTINGS& settings)
{
    // The empty host must be tested first, since is_placeholder_ftp_host also returns true for it
    // and the user would get the other message. An empty password is not reported.
    if (settings.host.is_empty())
        return "Please enter a host name first. You'll find the FTP options in the Game Setup screen.";
    if (is_placeholder_ftp_host(settings.host.c_str()))
        return "Please enter your FTP login data first! You'll find the FTP options in the Game Setup screen.";
    if (settings.user.is_empty())
        return "Please enter the FTP user name first. You'll find the FTP options in the Game Setup screen.";
    if (settings.port < 1 || settings.port > 65535)
        return "Please enter a valid FTP port first. You'll find the FTP options in the Game Setup screen.";
    return nullptr;
}
