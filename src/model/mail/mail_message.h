#pragma once
// One piece of in-game mail or news, and the record that ties a message to
// one human manager with his read and response state. Subject and body are
// not part of the stored record: each message keeps them in its own text
// file, "message<id>.txt" in the league's messages folder, read only when
// first needed and written only when changed.

#include <cstdint>

#include "platform/calendar_date.h"
#include "platform/data_device.h"

class FOLDER;
class KELM_STRING;
class PTRARRAY;
class SQLDB_TABLE;

// The newest layout of messages.dat; every save writes it.
constexpr int32_t MESSAGES_FILE_VERSION = 5;
// The layout under which message records are read: the format version of the
// messages.dat being read.
extern int32_t messages_file_version;

// Where the message text files live; the store points it at the league's
// messages folder before it loads or saves. Null: no texts are read or
// written.
extern const FOLDER* message_text_folder;

constexpr int MAIL_MESSAGE_PLAYERS = 5;
constexpr int MAIL_MESSAGE_TEAMS = 5;
constexpr int MAIL_MESSAGE_LEAGUES = 2;
constexpr int32_t MAIL_MESSAGE_TYPES = 9;

class MAIL_MESSAGE : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    MAIL_MESSAGE() = default;
    ~MAIL_MESSAGE() override;
    MAIL_MESSAGE(const MAIL_MESSAGE&) = delete;
    MAIL_MESSAGE& operator=(const MAIL_MESSAGE&) = delete;

    // The messages.dat record under messages_file_version: 90 bytes in the
    // newest layout; absent fields keep their built values. Reading stops at
    // the first failed field.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // The text file: line 1 the subject, every further line a body line
    // followed by "\n". A missing file leaves the texts as they are.
    void load_text();
    // False when the text did not reach its file; it then stays marked as
    // modified.
    bool save_text();
    // Setters load the text first when it is absent and mark it modified;
    // null counts as empty. append_body ignores null.
    void get_subject(KELM_STRING* out);
    void get_body(KELM_STRING* out);
    void set_subject(const char* text);
    void set_body(const char* text);
    void append_body(const char* text);
    // The texts themselves, loaded first when absent; never null.
    KELM_STRING* subject_text();
    KELM_STRING* body_text();

    // The slot that holds the id: the existing one, else the first empty one
    // (which takes it), else the array's size with nothing stored.
    int32_t add_player_id(int32_t id);
    int32_t add_team_id(int32_t id);
    int32_t add_league_id(int32_t id);

    // "General News" to "Injury News" for 0 to 8; "" for any other value.
    static const char* get_category_name(int32_t category);

    // ---- Shown texts (message_links.cpp).
    // Subject or body trimmed at both ends, line breaks and marks turned into
    // report HTML (names escaped).
    void get_subject_html(KELM_STRING* out);
    void get_body_html(KELM_STRING* out);
    // which 0 the subject, 1 the body, with the marks reduced to their names;
    // false for any other which.
    bool get_plain_text(KELM_STRING* out, int32_t which);
    // Marks the plain names of the listed players (teams) in the body.
    void link_body_players(const PTRARRAY* players);
    void link_body_teams(const PTRARRAY* teams);
    // The picture beside the message on report pages, its link and caption:
    // the first linked player's, else the first team's logo, else the
    // manager named in the body, else the first league's logo, else the
    // empty pixel.
    void get_picture(KELM_STRING* picture, KELM_STRING* link, KELM_STRING* caption);
    // The message's row of the database dump (the body is not dumped; the
    // dump escapes the texts). False, with an error box, without a row.
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* row);

    int32_t message_id = 0;
    int32_t player_id[MAIL_MESSAGE_PLAYERS] = {};
    int32_t team_id[MAIL_MESSAGE_TEAMS] = {};
    int32_t league_id[MAIL_MESSAGE_LEAGUES] = {};
    int32_t importance = 0;     // 0 personal to recipient_id; else news
    int32_t message_type = 0;   // category 0..8
    int32_t sender_type = 0;    // 0 team, 1 staff, 2 player, 3 league office, 5 news service
    int32_t sender_id = 0;
    int32_t recipient_id = 0;   // -1 with importance 3: every manager of league_id[0]
    int32_t trade_id = 0;       // > 0 a trade; -2 team option; -3 job offer; 0 none
    CALENDAR_DATE date;
    uint8_t deleted = 0;
    uint8_t text_is_modified = 1;
    uint8_t hype = 0;
    int32_t ongoing_story_id = -1;
    // Never stored.
    uint8_t notify = 1;
    uint8_t text_loaded = 0;

private:
    void ensure_text();
    KELM_STRING* subject = nullptr;  // owned, absent until needed
    KELM_STRING* body = nullptr;     // owned
};

// A personal message (importance 0) of the type from the sender to the
// recipient, dated today of the current world.
MAIL_MESSAGE* new_personal_message(int32_t message_type, int32_t sender_type, int32_t sender_id,
                                   int32_t recipient_id);
// A news article the league's office writes (general news, importance 3),
// dated today of the current world, with the subject "Subject" and the
// body "News Text" for the writer to replace; not yet in the database.
MAIL_MESSAGE* new_league_news_draft(int32_t league_id);

class MESSAGE_RECIPIENT : public DATA_DEVICE_CLIENT {
public:
    MESSAGE_RECIPIENT() = default;
    ~MESSAGE_RECIPIENT() override = default;
    MESSAGE_RECIPIENT(const MESSAGE_RECIPIENT&) = delete;
    MESSAGE_RECIPIENT& operator=(const MESSAGE_RECIPIENT&) = delete;

    // 16 bytes: id, deleted, read, response_needed, responded, message_id,
    // human_manager_id.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    int32_t message_id = 0;
    int32_t human_manager_id = 0;
    uint8_t read = 0;
    uint8_t deleted = 0;
    uint8_t response_needed = 0;
    uint8_t responded = 0;
    int32_t id = 0;  // 1-based slot in the database's recipient list
};

// Replaces the plain names of the listed players (PLAYER) or teams (TEAM)
// in the text by link marks, or with html by report anchors. Names already
// inside a mark or anchor stay; the first name replaced of each player or
// team adds its id to the message, when one is given. Deleted and all-star
// teams are passed over.
void link_player_names(KELM_STRING* text, const PTRARRAY* players, bool html, MAIL_MESSAGE* message);
void link_team_names(KELM_STRING* text, const PTRARRAY* teams, bool html, MAIL_MESSAGE* message);
