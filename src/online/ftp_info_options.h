#pragma once
// The rules of the league's online options (FTP sections, e-mail, the
// submission to the online-league service) as model operations, so the
// options dialog only lays out fields and passes on what is typed.

#include <cstdint>
#include <string>

class CONFIG_FILE;
class EMAIL_SETTINGS;
class FTP_SETTINGS;
class FOLDER;
class WORLD;
class WORLD_SETTINGS;

// A field of an FTP section: the control id is the section's base plus it.
enum FTP_SECTION_FIELD : int32_t {
    FTP_FIELD_HOST = 0,
    FTP_FIELD_USER = 1,
    FTP_FIELD_PASSWORD = 2,
    FTP_FIELD_PORT = 3,
    FTP_FIELD_WEB_ADDRESS = 4,
    FTP_FIELD_PATH = 5,
    FTP_FIELD_LEAGUE_FILE_NAME = 7,
};

// A host or SMTP server as stored: trimmed, lower case, "\" as "/", one
// final "/" removed.
std::string normalize_server_name(const std::string& typed);
// A web address as stored: trimmed, "\" as "/".
std::string normalize_web_address(const std::string& typed);
// A server path as stored: trimmed, "\" as "/", a leading "/" unless empty.
std::string normalize_server_path(const std::string& typed);

// Stores one typed field into the section's record; false for a field the
// sections do not have.
bool store_ftp_section_field(FTP_SETTINGS* settings, int32_t field, const char* typed);
// "Use SSL": an encrypted SMTP connection starts on port 465.
void set_smtp_ssl(EMAIL_SETTINGS* email, bool on);
// The SMTP server field, stored as a host is.
void store_smtp_server(EMAIL_SETTINGS* email, const char* typed);

// The texts of the e-mail sender, stored as typed.
enum EMAIL_TEXT_FIELD : int32_t {
    EMAIL_SENDER_NAME = 0,
    EMAIL_SENDER_ADDRESS = 1,
    EMAIL_LOGIN_NAME = 2,
    EMAIL_PASSWORD = 3,
};
// False for a field the e-mail settings do not have.
bool store_email_text(EMAIL_SETTINGS* email, int32_t field, const char* typed);
// The SMTP port typed; false, changing nothing, for text that names no port
// (1..65535).
bool store_smtp_port(EMAIL_SETTINGS* email, const char* typed);
// "Use FTP to download league file", which only the league file download
// section has; an official league's file is fetched by web address only.
// False, changing nothing, when refused.
bool set_league_file_download_by_ftp(WORLD* world, FTP_SETTINGS* section, bool on);
// REPORT_UPLOAD_; false, changing nothing, for another value.
bool set_report_upload_method(WORLD_SETTINGS* settings, int32_t method);

// A general manager's two choices of how his game fetches the league file,
// kept in the league's settings file beside the world.
enum FORCED_FTP_MODE : int32_t {
    FORCED_FTP_DEFAULT = 0,
    FORCED_FTP_ACTIVE = 1,
    FORCED_FTP_PASSIVE = 2,
};
enum LEAGUE_FILE_CHOICE : int32_t {
    LEAGUE_FILE_CHOICE_TAKEN = 0,        // in the world's settings, and in the file when there is one
    LEAGUE_FILE_CHOICE_REFUSED = 1,      // nothing changed
    LEAGUE_FILE_CHOICE_NOT_WRITTEN = 2,  // in the world's settings; the file did not take it
};
// The choices as the settings file holds them (HTML only when stored as 1;
// the default FTP mode when none is stored); false without the file.
bool take_league_file_choices(WORLD_SETTINGS* settings, CONFIG_FILE* file);
LEAGUE_FILE_CHOICE set_prefer_html_download(WORLD_SETTINGS* settings, CONFIG_FILE* file, bool prefer);
// FORCED_FTP_.
LEAGUE_FILE_CHOICE set_forced_ftp_mode(WORLD_SETTINGS* settings, CONFIG_FILE* file, int32_t mode);

// The first reason the league cannot be submitted to the service, in the
// order the commissioner is told; null when there is none.
const char* find_submit_problem(const WORLD& world, bool logged_in);
// The confirmation typed: the word "submit" in any case, nothing else.
bool is_submit_confirmation(const char* typed);

// A league registered with the service is an official online league: the
// service carries its league files, so its games fetch them by web address
// only and always take the newest.
bool is_official_online_league(const WORLD* world);
// An official league's league file download by FTP is switched off; true
// when the league is official.
bool apply_official_league_download(WORLD* world);

// A general manager's copy of the account data file the commissioner sent.
enum : int32_t {
    ACCOUNT_DATA_NOT_COPIED = 0,   // not in the chosen folder, or that folder is the settings folder
    ACCOUNT_DATA_COPIED = 1,
    ACCOUNT_DATA_COPY_FAILED = 2,  // a name that is not one plain file name, or the copy failed
};
// Copies name from the chosen folder into the league's settings folder under
// the same name; an old copy there is replaced only by a whole new one.
int32_t import_account_data_file(const FOLDER* chosen, const char* name, const FOLDER* settings_folder);

// True for an empty host or one that begins with the example host new
// settings hold (also without its "ftp." or "www."), in any case: nothing
// should try to reach it.
bool is_placeholder_ftp_host(const char* host);
// What a transfer needs first of the settings (a real host, a user, a port
// of 1 to 65535), with where to enter it; null when nothing is missing.
const char* ftp_settings_problem(const FTP_SETTINGS& settings);

// The download section's web test: false for an empty address or the
// example one (with or without its "www."); else the stored address gets
// its final "/" and url is the address of its index.html.
bool web_test_address(FTP_SETTINGS* settings, std::string* url);
