#pragma once
// The client of the online-league service, one for the program's run: each
// operation is one form POST to the service's address with the protocol
// version, the session and the action number in the query, and the answer is
// a small XML document whose elements fill the fields below. Callers judge an
// operation by its result and then by error_code (0 is success), and show a
// failure as "Failure! Error <code>: <text>".
//
// Nothing is sent while the service's address is not set. Password digests,
// the session, league, world and server keys never reach a log in the clear.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/http_progress.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"

class FOLDER;

// The version the protocol carries: major and build.
constexpr int32_t ONLINE_PROTOCOL_MAJOR = 14;
constexpr int32_t ONLINE_PROTOCOL_BUILD = 42;
// The characters of league keys and filler.
constexpr const char* ONLINE_KEY_CHARACTERS = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int32_t ONLINE_LEAGUE_KEY_LENGTH = 10;
// The answer's first text, compared without regard to case.
constexpr const char* ONLINE_ANSWER_DECLARATION = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

enum ONLINE_ERROR_CODE : int32_t {
    ONLINE_ERROR_NONE = 0,
    ONLINE_ERROR_NO_CONNECTION_OBJECT = 2000,
    ONLINE_ERROR_NO_PAGE = 2003,
    ONLINE_ERROR_NOT_LOGGED_IN = 2004,
    ONLINE_ERROR_MISSING_FIELD = 3000,
    ONLINE_ERROR_MISSING_EMAIL = 3001,
    ONLINE_ERROR_MISSING_PROFILE_FIELD = 3002,
    ONLINE_ERROR_LOGIN_TOO_LONG = 3004,
    ONLINE_ERROR_LOGIN_NOT_WRITTEN = 3005,
    ONLINE_ERROR_UNKNOWN = 9998,
};

enum ONLINE_ACTION : int32_t {
    ONLINE_ACT_LOGIN = 1,
    ONLINE_ACT_SEND_PASSWORD = 3,
    ONLINE_ACT_CREATE_ACCOUNT = 4,
    ONLINE_ACT_LOGOUT = 11,
    ONLINE_ACT_EDIT_PROFILE = 12,
    ONLINE_ACT_REGISTER_LEAGUE = 101,
    ONLINE_ACT_USER_DATA = 132,
};

struct ONLINE_TEAM_ENTRY {
    int32_t datteamid = 0;
    KELM_STRING name, nickname, record;
};

struct ONLINE_WORLD_ENTRY {
    KELM_STRING title, gamename, leaguefilesurl, reportsurl;
    int32_t worldid = 0;
    int32_t version = 0;
    bool iscommish = false;
    bool single = false;
    uint8_t openforgmrequests = 0;
    KELM_STRING league_logo, league_link, league_description, league_export_deadlines;
    int16_t use_scouts = 0, use_coaches = 0, injuries = 0, rating_scale = 0, talent_rating_scale = 0,
            other_rating_scale = 0, ratings_weight = 0, current_year_stats_weight = 0,
            previous_year_stats_weight = 0, two_years_ago_stats_weight = 0, league_format = 0, league_rosters = 0,
            sims_per_week = 0, days_per_sim = 0;
    int16_t number_of_teams = 0, number_of_openings = 0, financials = 0;
    double batter_aging_speed = 0, batter_dev_speed = 0, pitcher_aging_speed = 0, pitcher_dev_speed = 0,
           talent_change_randomness = 0;
    std::vector<ONLINE_TEAM_ENTRY> teams;
};

struct ONLINE_WORLD_FILE_ENTRY {
    KELM_STRING filename, crc32, screenname;
    int32_t version = 0;
    int32_t filesize = 0;
    CALENDAR_DATE gamedate, filecreated, timestamp;
    bool patchfile = false;
};

struct ONLINE_TEAM_DATA_ENTRY {
    int32_t datteamid = -1;
    KELM_STRING crc32;
    CALENDAR_DATE timestamp;
    KELM_STRING gm_screenname;
    int32_t gm_userid = 0;
};

// One league of the logged-in user's list, as the service reports it.
struct ONLINE_LEAGUE_ENTRY {
    KELM_STRING name;
    bool marked = false;
    // The user's teams there; the name, nickname and role are his one
    // team's when he runs exactly one.
    int32_t user_team_count = 0;
    KELM_STRING team_name;
    KELM_STRING team_nickname;
    KELM_STRING role;
    KELM_STRING folder_name;  // the saved game's folder, without ".lg"
    KELM_STRING website_url;
    KELM_STRING download_url;
    int32_t server_file_version = 0;
    int32_t world_id = 0;  // the league's record on the service
};

class ONLINE_LEAGUE_INTERFACE {
public:
    ONLINE_LEAGUE_INTERFACE();
    // Logs out (act 11 when logged in).
    ~ONLINE_LEAGUE_INTERFACE();
    ONLINE_LEAGUE_INTERFACE(const ONLINE_LEAGUE_INTERFACE&) = delete;
    ONLINE_LEAGUE_INTERFACE& operator=(const ONLINE_LEAGUE_INTERFACE&) = delete;

    // ---- The protocol ----------------------------------------------------
    // pairs: count (name, value) texts, names at even places. True when an
    // XML answer came and was read; then error_code tells the outcome.
    bool do_request(int32_t act, const char* const* pairs, int32_t count, const FOLDER* folder = nullptr,
                    const char* file = nullptr, const char* mode = nullptr);
    // The query: "?v=14&b=42", the session when logged_in, "&act=" is the
    // caller's.
    std::string build_request_url(bool logged_in) const;
    // The code of an internal error key, with its text set; -1 and nothing
    // changed for an empty key.
    int32_t set_error(const char* key);
    void reset_request();
    const ONLINE_WORLD_ENTRY* get_world(int32_t index) const;
    void clear_world_files();
    void clear_team_data();

    // ---- The account -----------------------------------------------------
    bool is_logged_in() const;
    bool login(const char* user_name, const char* password);
    // The login of a stored login, which keeps the digest, not the password.
    bool login_with_digest(const char* user_name, const char* digest);
    bool logout();
    bool request_password(const char* email);
    bool create_account(const char* user_name, const char* first_name, const char* last_name, const char* email,
                        const char* password);
    bool edit_profile(const char* user_name, const char* first_name, const char* last_name,
                      const char* current_password, const char* new_password, const char* forum_name,
                      const char* contact_info, const char* notes);
    bool get_user_data();
    // The login kept in app.cfg under online_settings. An old or damaged
    // line is removed on loading (false, stored_login_lost set when the user
    // must log in again).
    bool load_online_settings();
    // False, nothing changed, for a user name over 99 characters.
    bool save_online_settings(const char* password, const char* user_name, bool keep_password,
                              bool log_in_on_startup);
    // Switches the automatic login off (the start screen's Logout): the
    // stored login is rewritten with the flag off, keeping the user name
    // and, only when it is kept, the password's digest as it is. Nothing
    // is written when the flag was off and no digest is kept. False when
    // the rewrite failed.
    bool stop_login_on_startup();
    // Writes an empty stored login with both flags off: nothing is kept.
    bool forget_online_settings();

    // ---- The league on the service (online_league_registration.cpp) -------
    // The league's own record (pending_world), by its world id.
    bool find_world(int32_t online_world_id);
    bool search_worlds(const char* view, const char* query, int32_t world_id, bool single);
    // Registers the current game's world; on success the world carries the
    // service's world id and both keys and the game is saved.
    bool register_league();
    bool update_league_data(bool first_submission);
    bool upload_league_logos();
    bool add_co_commissioner(const char* user_name);
    bool release_co_commissioner(const char* user_name);
    bool hand_over_league(const char* user_name);
    // On success the world's registration is removed and the game saved.
    bool deactivate_league(const char* league_name);
    bool request_to_join(int32_t world_id, const char* message);
    bool list_league_files();
    // The league's files newer than the version, sorted by version.
    bool list_league_files_to_fetch(int32_t world_id, int32_t version);
    // Announces the newest local league file; failures go to the list's log.
    bool announce_league_file(class LEAGUE_FILE_LIST* list);
    bool send_league_file_info(const char* text);

    // ---- Team files and general managers (online_team_files.cpp) --------
    // 0 on success, else an error code of the table.
    int32_t upload_team_data(class TEAM* team);
    int32_t download_team_data(class DATABASE* database, class TEAM* team);
    bool list_team_files(class DATABASE* database);
    bool fetch_gm_request();
    bool accept_gm_request(class DATABASE* database, class TEAM* team, int32_t request_id, int32_t user_id);
    bool reject_gm_request(int32_t request_id);
    bool release_team_gm(class DATABASE* database, class TEAM* team);
    bool assign_gm_by_user_name(class DATABASE* database, class HUMAN_MANAGER* manager, const char* user_name);

    // Brings the league folder up to date with every newer league file of
    // the league found last (pending_world); false with the reason when
    // nothing was applied.
    bool create_league_files_version_folder(const FOLDER* league_folder, KELM_STRING* error_text);

    // The folder of app.cfg, which keeps the stored login; null: nothing is
    // kept.
    const FOLDER* settings_folder = nullptr;
    // Where the service's script is ("https://host/path/script.php"); empty
    // until the user sets it.
    KELM_STRING service_url;

    int32_t user_id = 0;
    KELM_STRING session_key;
    KELM_STRING league_key;
    KELM_STRING stored_user_name;
    // Of a stored login: the password's digest, never the password.
    KELM_STRING stored_password;
    bool login_on_startup = false;
    bool save_password = false;
    // The last load found a stored login it could not read and removed it.
    bool stored_login_lost = false;
    // The logged-in user's leagues, as last requested.
    std::vector<ONLINE_LEAGUE_ENTRY> user_leagues;

    int32_t error_code = 0;
    KELM_STRING error_text;
    KELM_STRING success_code;

    std::unique_ptr<ONLINE_WORLD_ENTRY> pending_world;
    std::vector<ONLINE_WORLD_ENTRY> world_list;
    std::vector<ONLINE_WORLD_FILE_ENTRY> world_file_list;
    std::vector<ONLINE_TEAM_DATA_ENTRY> team_data_list;
    int32_t new_world_id = 0;
    KELM_STRING new_world_key;
    KELM_STRING team_file_crc32;
    CALENDAR_DATE team_file_timestamp;
    KELM_STRING answer_cdata;

    int32_t gm_request_id = 0;
    int32_t user_data_user_id = 0;
    KELM_STRING user_message, user_name, user_first_name, user_last_name, user_info, user_forum_name,
        user_contact_info, user_notes;

    std::unique_ptr<HTTP_PROGRESS> connection;
};

// How the service's operations save the game after a change of the
// league's registration; tests put their own in.
extern bool (*online_league_save_game)(class DATABASE* database);

// The program's interface; null while none exists.
extern ONLINE_LEAGUE_INTERFACE* online_league_interface;

// The digest the service takes for a password: SHA-1, upper-case hexadecimal.
KELM_STRING online_password_digest(const char* password);
// Characters drawn from ONLINE_KEY_CHARACTERS with the system's random
// source (never the game's generator, whose draws replays foresee).
std::string online_random_text(int32_t length);
// The answer text with the values of sessionkey and keydb masked.
std::string mask_answer_keys(const std::string& text);

// The new account's password: more than 5 characters and the same in both
// fields, letter case counted.
bool account_password_acceptable(const char* password, const char* confirmation);

// The stored login's line: the format character, the filler count as two
// digits, the filler, the two lengths (the secret's "00" when it is not
// kept), the two flags, the name, the secret when kept, then filler up to
// 80 characters (10 when the line is already 71 or longer).
std::string build_online_settings_line(char format, int32_t fillers, const char* user_name, const char* secret,
                                       bool keep_secret, bool log_in_on_startup);
