#pragma once
// The persona of one human player of a league: the person who runs a team
// as general manager (and, unless he acts as general manager only, as field
// manager), or who is between jobs. Besides the person part he carries his
// settings, his login data, his job history, achievements, notes, the job
// offers he received and the transactions he made as general manager.
//
// The password is never kept in a recoverable form: it is held as a salted
// PBKDF2-HMAC-SHA256 hash text. The text just typed into the set-up dialog
// is hashed when the manager is set up, and before it reaches a file; a
// password enciphered by an older build is hashed when it is read.

#include <cstdint>

#include "model/player/person.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class SQLDB_TABLE;

class DATABASE;
class ID_CHANGE_MAP;
class TEAM_HISTORY;
class LEAGUE_TRANS;
struct WIN_LOSS_RECORD;

// The layout under which human_managers.dat records are read; the loader
// sets it from the file header. Every save writes HUMAN_MANAGERS_FILE_VERSION.
constexpr int32_t HUMAN_MANAGERS_FILE_VERSION = 23;
extern int32_t human_managers_file_version;

// First file versions of the later items.
constexpr int32_t HUMAN_MANAGER_KIND_6_VERSION = 3;
constexpr int32_t HUMAN_MANAGER_CIPHERED_KEY_VERSION = 4;
constexpr int32_t HUMAN_MANAGER_VALUE_C_VERSION = 5;
constexpr int32_t HUMAN_MANAGER_EMAIL_VERSION = 6;
constexpr int32_t HUMAN_MANAGER_NEWS_KINDS_VERSION = 7;
constexpr int32_t HUMAN_MANAGER_NOTES_VERSION = 8;
constexpr int32_t HUMAN_MANAGER_VISITED_VERSION = 9;
constexpr int32_t HUMAN_MANAGER_ONLINE_NAME_VERSION = 10;
constexpr int32_t HUMAN_MANAGER_ONLINE_ID_VERSION = 11;
constexpr int32_t HUMAN_MANAGER_SCRAMBLED_ONLINE_VERSION = 12;
constexpr int32_t HUMAN_MANAGER_GM_TRANSACTIONS_VERSION = 13;
constexpr int32_t HUMAN_MANAGER_TIME_ZONE_VERSION = 14;
constexpr int32_t HUMAN_MANAGER_FLOAT_TIME_ZONE_VERSION = 15;
constexpr int32_t HUMAN_MANAGER_MINOR_INJURIES_VERSION = 16;
constexpr int32_t HUMAN_MANAGER_GM_ONLY_VERSION = 17;
constexpr int32_t HUMAN_MANAGER_NOTE_VALUES_VERSION = 18;
constexpr int32_t HUMAN_MANAGER_CONTACT_VERSION = 19;
constexpr int32_t HUMAN_MANAGER_LOGIN_BLOCK_VERSION = 20;
constexpr int32_t HUMAN_MANAGER_ACHIEVEMENTS_VERSION = 21;
constexpr int32_t HUMAN_MANAGER_NOTIFY_ACHIEVEMENTS_VERSION = 22;
constexpr int32_t HUMAN_MANAGER_ACHIEVEMENT_LAST_DATE_VERSION = 23;

constexpr int HUMAN_MANAGER_DECISION_KINDS = 7;  // computer_control kinds 0..6
constexpr int HUMAN_MANAGER_NEWS_KINDS = 9;
constexpr int HUMAN_MANAGER_RESERVED_BYTES = 10;
constexpr int32_t HUMAN_MANAGER_VISITED_MAX = 10;
constexpr int32_t HUMAN_MANAGER_RANDOM_MAX = 60000;
constexpr uint8_t HUMAN_MANAGER_SHOP_ALLOWANCE = 3;

// The commissioner test: an access code above 0 passes when it is a
// multiple of the modulus. Commissioner mode is nothing but such a code: a
// commissioner controls every team, and is spared the daily job offers. (The
// league's main commissioner password, a separate thing, opens every
// manager's login: see check_password.) The modulus, the largest factor of
// a commissioner's code and the offset that moves a drawn code off the
// multiples are settings of commissioner.cfg in the program data folder,
// these values when it is missing: the stored access codes depend on them,
// so every build that reads the same files installs the same values.
constexpr int32_t COMMISSIONER_CODE_MODULUS = 7919;
constexpr int32_t COMMISSIONER_CODE_FACTOR_MAX = 250;
constexpr int32_t COMMISSIONER_CODE_OFFSET = 1013;

struct COMMISSIONER_CODE_SETTINGS {
    int32_t modulus = COMMISSIONER_CODE_MODULUS;
    int32_t factor_max = COMMISSIONER_CODE_FACTOR_MAX;
    int32_t offset = COMMISSIONER_CODE_OFFSET;
};
// The settings in use: read from commissioner.cfg at the first call
// (commissioner_code_modulus, commissioner_code_factor_max,
// commissioner_code_offset); the defaults without the file, or when it
// misses one or names what cannot keep the test sound (logged).
const COMMISSIONER_CODE_SETTINGS& commissioner_code_settings();
// Reads them again at the next call (the start-up, once the folders are set).
void reload_commissioner_code_settings();
// The three texts as settings: false, leaving out untouched, unless each is
// a whole number, the modulus at least 2, the factor at least 1 with every
// multiple inside 32 bits, and the offset between 1 and the modulus - 1
// (so that a drawn code moved by it is never a multiple).
bool parse_commissioner_code_settings(const char* modulus, const char* factor_max, const char* offset,
                                      COMMISSIONER_CODE_SETTINGS* out);

// One achievement kind that the manager won, with how often.
class ACHIEVEMENT : public DATA_DEVICE_CLIENT {
public:
    ACHIEVEMENT() = default;
    ~ACHIEVEMENT() override = default;
    ACHIEVEMENT(const ACHIEVEMENT&) = delete;
    ACHIEVEMENT& operator=(const ACHIEVEMENT&) = delete;

    // The last date only from file version 23 on (human_managers_file_version).
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    CALENDAR_DATE first_date;
    CALENDAR_DATE last_date;  // unset while won once
    int32_t kind = 0;         // 1..63
    int32_t count = 0;
    KELM_STRING text;         // the description of the last award
    KELM_STRING second_text;

    // The kind's name and medal (0 bronze, 1 silver, 2 gold); " " and 0 for
    // a kind outside 1..63.
    static const char* get_name(int32_t kind);
    static int32_t get_medal(int32_t kind);
};

constexpr int32_t ACHIEVEMENT_KINDS = 63;
constexpr int32_t ACHIEVEMENT_GOING_TO_THE_PLAYOFFS = 51;

constexpr int MANAGER_NOTE_VALUES = 4;

// Who reads a note: its author alone, every human manager, or the managers
// of one league (and of its minor leagues).
enum MANAGER_NOTE_KIND : int32_t {
    NOTE_PRIVATE = 0,
    NOTE_TO_EVERYBODY = 1,
    NOTE_TO_LEAGUE = 2,
};

// One reminder note. Its four values: the player it is about (0 none), one
// kept as read, the league a league note is for, and its kind. The last two
// came with file version 18: an older note reads as private.
// The longest subject and text a note keeps, typed or read; longer ones
// are cut.
constexpr int32_t NOTE_SUBJECT_MOST = 50;
constexpr int32_t NOTE_TEXT_MOST = 10000;

class MANAGER_NOTE : public DATA_DEVICE_CLIENT {
public:
    MANAGER_NOTE();
    ~MANAGER_NOTE() override = default;
    MANAGER_NOTE(const MANAGER_NOTE&) = delete;
    MANAGER_NOTE& operator=(const MANAGER_NOTE&) = delete;

    // The last two values only from file version 18 on; 0 below. A subject
    // or text beyond its bound is cut.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    CALENDAR_DATE date;  // 1 January 2010 when new
    uint8_t active = 0;
    uint8_t repeat = 0;
    int32_t interval = 7;  // days
    int32_t countdown = 0; // days
    KELM_STRING text;
    KELM_STRING second_text;
    int32_t values[MANAGER_NOTE_VALUES] = {};

    int32_t player_id() const { return values[0]; }
    int32_t recipient_league_id() const { return values[2]; }
    int32_t recipient_kind() const { return values[3]; }
    bool is_public() const { return values[3] == NOTE_TO_EVERYBODY || values[3] == NOTE_TO_LEAGUE; }
};

// The date of the last job offer from one team.
struct MANAGER_JOB_OFFER {
    CALENDAR_DATE date;
    int32_t team_id = 0;
};

constexpr int32_t RECENT_JOB_OFFER_DAYS = 90;

class HUMAN_MANAGER : public PERSON {
public:
    // The columns of the table type's dump table (human_manager_id first, the history types
    // then team_id to division_id); a type outside
    // 0..6 shows an error box. False then, or without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type);
    // The defaults; draws the cipher key, then the two random values.
    HUMAN_MANAGER();
    ~HUMAN_MANAGER() override;
    HUMAN_MANAGER(const HUMAN_MANAGER&) = delete;
    HUMAN_MANAGER& operator=(const HUMAN_MANAGER&) = delete;

    // The human_managers.dat record under human_managers_file_version; the
    // TEAM_HISTORY entries inside follow teams_file_version and the
    // transaction copies the league version. Shortlist ids resolve through
    // the current database; ids naming no (or a deleted) record are dropped.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // His block of an online league's team file (human_manager_team_file.cpp):
    // password, news and notification settings, computer control, shortlists,
    // his mail entries, contact texts and notes. The reader reads the whole
    // block aside and changes him only when all of it was read; with apply
    // false it only reads. Shortlist ids naming no record are dropped; a mail
    // entry changes only his own entry of the same message.
    bool read_team_file_data(DATA_DEVICE* device, bool apply = true);
    bool write_team_file_data(DATA_DEVICE* device);

    // ---- Access and password.
    bool is_commissioner() const;
    // What pages and menus ask before showing the commissioner's functions.
    bool has_commissioner_rights() const { return is_commissioner(); }
    // On: the code becomes a random multiple of the modulus. Off: a random
    // code that always fails. Then his team and league follow the team whose
    // human general manager he is.
    void set_commissioner_mode(bool on);
    // A commissioner controls every team; otherwise only his own team and
    // its affiliates.
    bool can_control_team(int32_t team_id) const;
    // The shortlists (human_manager_shortlists.cpp): a person is on a list
    // at most once, in the order of adding; an id naming no player (coach)
    // adds nothing, and removing one not listed changes nothing.
    void add_scouted_player(int32_t player_id);
    void remove_scouted_player(int32_t player_id);
    bool is_player_shortlisted(int32_t player_id) const;
    // Found: true, with the place in the list when position is given.
    bool find_shortlisted_player(int32_t player_id, int32_t* position = nullptr) const;
    void add_shortlisted_coach(int32_t coach_id);
    void remove_shortlisted_coach(int32_t coach_id);
    bool find_shortlisted_coach(int32_t coach_id, int32_t* position = nullptr) const;
    void add_to_staff_shortlist(class COACH* coach);
    void remove_from_staff_shortlist(const class COACH* coach);
    bool is_staff_shortlisted(const class COACH* coach) const;
    // The coach of the id is on the staff shortlist.
    bool is_coach_shortlisted(int32_t coach_id) const { return find_shortlisted_coach(coach_id); }
    // Stores the password as a salted hash; an empty text stores none.
    // False when no salt could be drawn (the stored password is unchanged).
    bool set_password(const char* text);
    // The in-game login: no text fails; a manager without a password, or
    // with none stored, takes the empty text; otherwise the text must match
    // the stored password, or the league's main commissioner password when
    // one is set.
    bool check_password(const char* text) const;
    // The stored password is a hash text (not a typed or an old enciphered one).
    bool password_is_hashed() const;
    // A fresh cipher key: 21 to 30 random letters 'B' to 'x'.
    void renew_cipher_key();
    // The age up to date, shop allowance 3, no new job today.
    void reset_daily_values();

    // ---- Lists.
    void clear_job_history();
    void clear_notes();
    void clear_achievements();
    // Counts an achievement of that kind (1..63) for him with its text
    // (manager_achievements.cpp): one more award, dated last, of a kind he
    // holds; otherwise a new entry dated first, whose notice (the text with
    // its link marks reduced to names) is queued for the page when he is the
    // active manager and takes achievement notices.
    void award_achievement(int32_t kind, const char* text = nullptr);
    // His games, wins and losses over his job history, of that league only
    // unless league_id is 0; an entry kept without its league takes (and
    // keeps) its team's current league.
    void sum_career_record(WIN_LOSS_RECORD* result, int32_t league_id);
    void clear_job_offers();
    void clear_gm_transactions();
    // A copy of the league's transaction line for his own list, with the
    // flag (1: his club was the other side).
    void add_transaction(const class LEAGUE_TRANS& line, uint8_t extra_flag);
    void clear_recently_visited();
    TEAM_HISTORY* get_job_history(int32_t index) const;
    // His entry of the team and year, newest first; with create, a new
    // entry (one more season of experience when he has none of that year).
    // Null when there is none and create is off, or the team is unknown.
    TEAM_HISTORY* get_team_history(int32_t team_id, int32_t year, bool create);
    // Appends the id as it comes (the stored list); heap copy, owned.
    bool add_recently_visited(int32_t player_id);
    // A player page shown (manager_notes.cpp): the id leaves the list, comes
    // back as the newest, and the oldest goes beyond ten.
    void add_recently_visited_player(int32_t player_id);
    int32_t get_recently_visited(int32_t index) const;  // 0 outside the list

    // After a purge: his team, organisation and league (current and last),
    // his job history, recently visited players, job offers and the copies
    // of his general manager's transactions through the map. A visited
    // player who is gone leaves the list.
    void remap_ids(const ID_CHANGE_MAP* map);

    // ---- Career and job offers (manager_career.cpp).
    // The reputation grade from his team history, 0 (none) to 10.
    int32_t compute_reputation() const;
    // Whether he has seasons of that league; the years of the oldest and the
    // newest (0 when none); his seasons there, entries of one year counted once.
    bool has_history_in_league(int32_t league_id) const;
    int32_t first_year_in_league(int32_t league_id) const;
    int32_t last_year_in_league(int32_t league_id) const;
    int32_t seasons_in_league(int32_t league_id) const;
    // The team's offer dated now (the world's date and time): its entry
    // moves to now, or a new one is added.
    void record_job_offer(int32_t team_id);
    // An offer of the team is dated later than 90 days before now; one
    // without a date, or no world date to compare with, counts as recent.
    bool had_recent_job_offer(int32_t team_id) const;
    // The team's offer is dated before now.
    bool had_job_offer(int32_t team_id) const;

    PTRARRAY job_history;        // TEAM_HISTORY, owned
    PTRARRAY notes;              // MANAGER_NOTE, owned
    PTRARRAY recently_visited;   // int32_t player ids, owned, oldest first
    PTRARRAY achievements;       // ACHIEVEMENT, owned
    KELM_STRING cipher_key;
    KELM_STRING email_address;
    KELM_STRING online_user_name;
    int32_t online_user_id = 0;  // 1 or more: an account is assigned
    KELM_STRING forum_user_name;
    KELM_STRING more_contact_info;
    KELM_STRING profile_notes;
    int32_t value_a = 0;
    uint8_t value_b = 0;
    // Seasons in his job history; his own count, apart from the person part's.
    uint8_t experience = 0;
    uint8_t shop_allowance = HUMAN_MANAGER_SHOP_ALLOWANCE;  // players he may still shop today
    int32_t value_c = 0;
    uint8_t on_vacation = 0;  // while set, the computer may decide for him
    // The computer takes duties off his hands; it sets his team's ticket
    // price. human_managers.dat keeps no such byte: not stored.
    uint8_t computer_assist = 0;
    void set_computer_assist(bool on) { computer_assist = on ? 1 : 0; }
    // Per decision kind: 1 the computer decides.
    uint8_t computer_control[HUMAN_MANAGER_DECISION_KINDS] = {};
    uint8_t vacation_computer_control[HUMAN_MANAGER_DECISION_KINDS] = {};
    uint8_t notify_dtd_injuries = 0;
    uint8_t notify_injuries = 1;
    uint8_t notify_personal_messages = 1;
    uint8_t notify_trade_proposals = 1;
    uint8_t notify_off_dl = 1;
    uint8_t notify_minor_league_injuries = 0;
    int32_t injury_threshold = 3;  // days out
    int32_t dtd_threshold = 20;    // percent performance drop
    KELM_STRING password;          // the hash text; as typed while new_manager is set
    KELM_STRING password_confirmation;  // never stored
    uint8_t default_manager = 0;   // made by the loader from the local user's profile
    uint8_t new_manager = 0;       // team and password still to be applied
    uint8_t use_password = 0;
    uint8_t cannot_be_fired = 0;
    int32_t access_code = 1;       // fails the commissioner test
    float time_zone = -5.0f;       // hours from UTC
    int32_t news_subscription = 3;
    uint8_t shortlist_news = 1;
    uint8_t new_job_today = 0;     // never stored
    uint8_t flag_e = 1;
    uint8_t news_kinds[HUMAN_MANAGER_NEWS_KINDS] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    uint8_t notify_achievements = 1;
    uint8_t gm_only = 0;           // acts as general manager only
    int32_t random_value_1 = 0;
    int32_t random_value_2 = 0;
    int16_t value_f = 0;
    PTRARRAY player_shortlist;     // PLAYER, view
    PTRARRAY coach_shortlist;      // COACH, view
    PTRARRAY job_offers;           // MANAGER_JOB_OFFER, owned
    PTRARRAY gm_transactions;      // LEAGUE_TRANS, owned

private:
    const MANAGER_JOB_OFFER* find_job_offer(int32_t team_id) const;
    bool get_login_block(DATA_DEVICE* device);
    bool put_login_block(DATA_DEVICE* device);
    // The password as a hash text: a password typed for a manager not yet
    // set up, or one enciphered by an older build, is hashed; an empty or
    // hashed one is taken as it is. False when no hash could be made.
    bool hash_stored_password(KELM_STRING& out) const;
};

// ---- The active manager's day (manager_notes.cpp): each active note with
// a countdown above 0 counts down one day; one that reaches 0 becomes the
// status notice "Reminder: " + its text, and a repeating note starts again
// from its interval (a one-time note stays at 0). While another notice
// waits, a note about to fire stays at 1 and fires the next day.
void process_manager_reminders(HUMAN_MANAGER* manager);
// The first of his notes that concerns the player (a note names its person
// in its first further value), or null.
const MANAGER_NOTE* find_note_about_player(const HUMAN_MANAGER& manager, int32_t player_id);
// The text of that note (a null text empties it); false, and nothing
// changed, when none of his notes concerns the player.
bool set_note_text_about_player(HUMAN_MANAGER& manager, int32_t player_id, const char* text);

// ---- New managers (manager_access.cpp).
// Before a new game: false, with the refusal and the manager's name, when a
// new manager who uses a password has typed none, or a confirmation that
// differs.
bool check_new_manager_passwords(const DATABASE* database, KELM_STRING* refusal);
// After managers were added: each new one who is not retired takes his team
// (when it is not his already), has the typed password hashed (used, typed
// and confirmed; otherwise the typed text is dropped), and starts his day
// afresh; then every manager with a team but no league is given his team
// again.
void set_up_new_human_managers(DATABASE* database);
// The game option that runs the game as an online league: switched on, the
// active manager becomes a commissioner unless he is one.
void set_online_league_mode(DATABASE* database, bool on);
