// The user's account on the online-league service: login and logout, a new
// account, a forgotten password, the profile, and the login kept between
// runs.

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "online/online_league_interface.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

constexpr const char* SETTINGS_FILE = "app.cfg";
constexpr const char* SETTINGS_KEY = "online_settings";
// The stored line: the old form kept the password under a keyless scramble,
// the present one keeps only the password's digest, in the clear.
constexpr char FORMAT_SCRAMBLED = '1';
constexpr char FORMAT_DIGEST = '2';
constexpr size_t STORED_LENGTH = 80;
constexpr size_t LEAST_TRAILING_FILLER = 10;

bool empty_text(const char* text)
{
    return text == nullptr || *text == '\0';
}

// The stored line gives each length in two digits.
constexpr size_t LONGEST_STORED_FIELD = 99;

std::string two_digits(size_t n)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02u", unsigned(n));
    return text;
}

// The number of two digits at the position, or -1.
int32_t read_two_digits(const std::string& line, size_t at)
{
    if (at + 2 > line.size() || !std::isdigit(static_cast<unsigned char>(line[at])) ||
        !std::isdigit(static_cast<unsigned char>(line[at + 1])))
        return -1;
    return (line[at] - '0') * 10 + (line[at + 1] - '0');
}

int32_t random_filler_count()
{
    const std::string draw = online_random_text(1);
    if (draw.empty())
        return 1;
    return int32_t(std::strchr(ONLINE_KEY_CHARACTERS, draw[0]) - ONLINE_KEY_CHARACTERS) % 20 + 1;
}

struct STORED_LOGIN {
    std::string user_name;
    std::string secret;
    bool login_on_startup = false;
    bool save_password = false;
};

bool is_flag(char c)
{
    return c == '0' || c == '1';
}

// Reads the line by its fixed positions; false when it is cut short or when
// what stands before the names is not what the writer puts there (filler of
// key characters, two flags), since a shifted line would otherwise hand the
// secret out as part of the user name.
bool read_stored_line(const std::string& line, STORED_LOGIN* login)
{
    const int32_t fillers = read_two_digits(line, 1);
    if (fillers < 0)
        return false;
    const size_t at = 3 + size_t(fillers);
    if (at > line.size())
        return false;
    for (size_t i = 3; i < at; ++i)
        if (line[i] == '\0' || std::strchr(ONLINE_KEY_CHARACTERS, line[i]) == nullptr)
            return false;
    const int32_t name_length = read_two_digits(line, at);
    const int32_t secret_length = read_two_digits(line, at + 2);
    if (name_length < 0 || secret_length < 0 || at + 6 > line.size() || !is_flag(line[at + 4]) ||
        !is_flag(line[at + 5]))
        return false;
    login->login_on_startup = line[at + 4] == '1';
    login->save_password = line[at + 5] == '1';
    const size_t name_at = at + 6;
    if (name_at + size_t(name_length) + size_t(secret_length) > line.size())
        return false;
    login->user_name = line.substr(name_at, size_t(name_length));
    login->secret = line.substr(name_at + size_t(name_length), size_t(secret_length));
    return true;
}

}  // namespace

std::string build_online_settings_line(char format, int32_t fillers, const char* user_name, const char* secret,
                                       bool keep_secret, bool log_in_on_startup)
{
    const std::string name = user_name ? user_name : "";
    const std::string kept = keep_secret && secret ? secret : "";
    if (name.size() > LONGEST_STORED_FIELD || kept.size() > LONGEST_STORED_FIELD)
        return std::string();
    std::string line(1, format);
    line += two_digits(size_t(fillers));
    line += online_random_text(fillers);
    line += two_digits(name.size());
    line += keep_secret ? two_digits(kept.size()) : "00";
    line += log_in_on_startup ? '1' : '0';
    line += keep_secret ? '1' : '0';
    line += name;
    line += kept;
    const size_t filler = line.size() >= STORED_LENGTH - LEAST_TRAILING_FILLER + 1
                              ? LEAST_TRAILING_FILLER
                              : STORED_LENGTH - line.size();
    line += online_random_text(int32_t(filler));
    return line;
}

bool ONLINE_LEAGUE_INTERFACE::is_logged_in() const
{
    return user_id >= 1 && !session_key.is_empty();
}

bool ONLINE_LEAGUE_INTERFACE::login(const char* user_name_text, const char* password)
{
    const KELM_STRING digest = online_password_digest(password);
    return login_with_digest(user_name_text, digest.c_str());
}

bool ONLINE_LEAGUE_INTERFACE::login_with_digest(const char* user_name_text, const char* digest)
{
    reset_request();
    logout();
    league_key.set(online_random_text(ONLINE_LEAGUE_KEY_LENGTH).c_str());
    const char* pairs[] = {"v1", user_name_text ? user_name_text : "", "v2", digest ? digest : "", "v3",
                           league_key.c_str()};
    const bool answered = do_request(ONLINE_ACT_LOGIN, pairs, 3);
    if (!answered || error_code != 0 || user_id <= 0) {
        logout();
        return false;
    }
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::logout()
{
    bool result = true;
    if (is_logged_in())
        result = do_request(ONLINE_ACT_LOGOUT, nullptr, 0);
    user_id = 0;
    session_key.empty();
    league_key.empty();
    return result;
}

bool ONLINE_LEAGUE_INTERFACE::request_password(const char* email)
{
    if (empty_text(email)) {
        set_error("You need to enter a valid email address");
        return false;
    }
    const char* pairs[] = {"v1", email};
    return do_request(ONLINE_ACT_SEND_PASSWORD, pairs, 1) && error_code == 0;
}

bool ONLINE_LEAGUE_INTERFACE::create_account(const char* user_name_text, const char* first_name,
                                             const char* last_name, const char* email, const char* password)
{
    if (empty_text(user_name_text) || empty_text(first_name) || empty_text(last_name) || empty_text(email) ||
        empty_text(password)) {
        set_error("You need to enter a valid value for each field.");
        return false;
    }
    const KELM_STRING digest = online_password_digest(password);
    const char* pairs[] = {"v1", user_name_text, "v2", first_name, "v3", last_name, "v4", email, "v5", digest.c_str()};
    return do_request(ONLINE_ACT_CREATE_ACCOUNT, pairs, 5) && error_code == 0;
}

bool ONLINE_LEAGUE_INTERFACE::edit_profile(const char* user_name_text, const char* first_name, const char* last_name,
                                           const char* current_password, const char* new_password,
                                           const char* forum_name, const char* contact_info, const char* notes)
{
    if (empty_text(user_name_text) || empty_text(first_name) || empty_text(last_name)) {
        set_error("Please enter valid values for the first three fields.");
        return false;
    }
    const KELM_STRING current = online_password_digest(current_password);
    const KELM_STRING next = empty_text(new_password) ? KELM_STRING("") : online_password_digest(new_password);
    const char* pairs[] = {"v1", user_name_text, "v2", first_name, "v3", last_name, "v4", current.c_str(),
                           "v5", next.c_str(), "v6", forum_name ? forum_name : "", "v7",
                           contact_info ? contact_info : "", "v8", notes ? notes : ""};
    return do_request(ONLINE_ACT_EDIT_PROFILE, pairs, 8) && error_code == 0;
}

bool ONLINE_LEAGUE_INTERFACE::get_user_data()
{
    user_data_user_id = 0;
    for (KELM_STRING* text : {&user_name, &user_first_name, &user_last_name, &user_forum_name, &user_contact_info,
                              &user_notes})
        text->empty();
    const char* pairs[] = {"v1", ""};
    return do_request(ONLINE_ACT_USER_DATA, pairs, 1) && error_code == 0;
}

namespace {

bool write_settings_value(const FOLDER* folder, const std::string& line)
{
    if (!folder)
        return false;
    CONFIG_FILE settings(folder, SETTINGS_FILE, false);
    if (!settings.set_value(SETTINGS_KEY, line.c_str()))
        return false;
    // The file keeps a login: its owner's alone.
    return ::chmod(folder->get_file_path(SETTINGS_FILE), S_IRUSR | S_IWUSR) == 0;
}

}  // namespace

bool ONLINE_LEAGUE_INTERFACE::save_online_settings(const char* password, const char* user_name_text,
                                                   bool keep_password, bool log_in_on_startup)
{
    if (user_name_text == nullptr || password == nullptr)
        return false;
    const KELM_STRING digest = online_password_digest(password);
    const std::string line = build_online_settings_line(FORMAT_DIGEST, random_filler_count(), user_name_text,
                                                        digest.c_str(), keep_password, log_in_on_startup);
    if (line.empty()) {
        set_error("login too long to store");
        return false;
    }
    stored_user_name.set(user_name_text);
    stored_password.set(digest.c_str());
    save_password = keep_password;
    login_on_startup = log_in_on_startup;
    if (!write_settings_value(settings_folder, line)) {
        set_error("could not write the stored login");
        return false;
    }
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::stop_login_on_startup()
{
    const bool was_on = login_on_startup;
    login_on_startup = false;
    // Only a kept digest is written back, as it is (a password is not at
    // hand to digest anew); without one and with the flag already off,
    // what is stored stays.
    if (!save_password && !was_on)
        return true;
    const std::string line =
        build_online_settings_line(FORMAT_DIGEST, random_filler_count(), stored_user_name.c_str(),
                                   save_password ? stored_password.c_str() : "", save_password, false);
    if (line.empty() || !write_settings_value(settings_folder, line)) {
        set_error("could not write the stored login");
        return false;
    }
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::forget_online_settings()
{
    stored_user_name.empty();
    stored_password.empty();
    login_on_startup = save_password = false;
    if (!write_settings_value(settings_folder, build_online_settings_line(FORMAT_DIGEST, random_filler_count(), "",
                                                                          "", false, false))) {
        set_error("could not write the stored login");
        return false;
    }
    return true;
}

bool ONLINE_LEAGUE_INTERFACE::load_online_settings()
{
    stored_user_name.empty();
    stored_password.empty();
    login_on_startup = save_password = false;
    stored_login_lost = false;
    if (!settings_folder || !settings_folder->file_exists(SETTINGS_FILE))
        return false;
    char value[CONFIG_VALUE_SIZE] = {};
    CONFIG_FILE settings(settings_folder, SETTINGS_FILE, false);
    if (!settings.get_value(SETTINGS_KEY, value) || value[0] == '\0')
        return false;
    STORED_LOGIN login;
    const std::string line = value;
    if (line[0] == FORMAT_DIGEST && read_stored_line(line, &login)) {
        stored_user_name.set(login.user_name.c_str());
        stored_password.set(login.secret.c_str());
        login_on_startup = login.login_on_startup;
        save_password = login.save_password;
        return true;
    }
    // Anything else is taken as the old form, which held the password itself
    // under a keyless scramble: it leaves app.cfg now whether it reads or
    // not. An old line that reads is replaced by one holding the digest; one
    // that does not becomes an empty login, and the user logs in again. (An
    // old base64 line may itself begin with the digest form's mark, hence
    // the order of the two readings.)
    KELM_STRING text(value);
    text.unscramble_from_base64();
    const std::string old_line = text.c_str();
    const bool readable = !old_line.empty() && old_line[0] == FORMAT_SCRAMBLED && read_stored_line(old_line, &login);
    const KELM_STRING digest =
        readable && !login.secret.empty() ? online_password_digest(login.secret.c_str()) : KELM_STRING("");
    const std::string next =
        readable ? build_online_settings_line(FORMAT_DIGEST, random_filler_count(), login.user_name.c_str(),
                                              digest.c_str(), login.save_password, login.login_on_startup)
                 : std::string();
    if (next.empty()) {
        stored_login_lost = true;
        if (!forget_online_settings())
            add_to_log_file("online", "the old stored login could not be removed from app.cfg", true);
        return false;
    }
    stored_user_name.set(login.user_name.c_str());
    stored_password.set(digest.c_str());
    login_on_startup = login.login_on_startup;
    save_password = login.save_password;
    // A failed write leaves the old line, and the password, in app.cfg: that
    // must not pass unseen. The login read stays usable for this run.
    if (!write_settings_value(settings_folder, next))
        add_to_log_file("online", "the old stored login could not be replaced in app.cfg", true);
    return true;
}

bool account_password_acceptable(const char* password, const char* confirmation)
{
    if (password == nullptr || confirmation == nullptr)
        return false;
    return std::strlen(password) > 5 && std::strcmp(password, confirmation) == 0;
}
