#pragma once
// The base record of every person of a game world: players, coaches and the
// user's managers. It carries identity, body, membership, personality, the
// picture state and the lifecycle flags; the derived records read and write
// this part first in their own record operations.

#include <cstdint>
#include <string>

#include "model/player/free_agent_flag.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"

class DATABASE;
class FOLDER;
class ID_CHANGE_MAP;
class KELM_STRING;
class PERSON_FACE;
class PERSON_NAME;

// The newest layout of the person part; every save writes it.
constexpr int32_t PERSON_RECORD_VERSION = 7;

// The layout under which the person part is read. The world file's table of
// record versions sets it when it is read, and to the newest value when it is
// written; 1 before any world file is read or written, and for a world file
// that has no table.
extern int32_t person_record_version;

// The application setting "facegen_female_faces": new persons are women
// when it is 1. The application sets it when it reads its settings.
extern int32_t facegen_female_faces;

// Person kinds (person_type).
constexpr uint8_t PERSON_TYPE_PLAYER = 0;
constexpr uint8_t PERSON_TYPE_COACH = 1;
constexpr uint8_t PERSON_TYPE_MANAGER = 2;

class PERSON : public DATA_DEVICE_CLIENT {
public:
    PERSON();
    // Deletes the owned face.
    ~PERSON() override;
    PERSON(const PERSON&) = delete;
    PERSON& operator=(const PERSON&) = delete;

    // ---- The stored person part, under person_record_version. Both stop at
    // the first failed transfer and return false; the writer always writes
    // the newest layout.
    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // ---- Names. The text of the referenced record; a shared empty string
    // when there is no record.
    const KELM_STRING& get_first_name() const;
    const KELM_STRING& get_last_name() const;
    const KELM_STRING& get_nick_name() const;
    // "First Last", or "First 'Nick' Last" with the flag and a non-empty
    // nickname; "" when either name record is missing. The text lives in a
    // ring of 5: a caller may hold five results at once.
    const KELM_STRING& get_full_name(bool with_nickname) const;
    // Link the person to the first name record of exactly this text (first,
    // last and nicknames alike), adding one of the wanted kind when there is
    // none. A null database means current_database. An empty or missing
    // nickname clears the nickname.
    void set_first_name(DATABASE* database, const char* text);
    void set_last_name(DATABASE* database, const char* text);
    void set_nick_name(const char* text);

    // ---- Texts about the person (person_links.cpp).
    // "<a href=\"../players/player_7.html\">First Last</a>" (coaches and
    // managers under "../coaches/coach_7.html"), the name escaped for HTML;
    // a ring of three results.
    const char* make_html_anchor() const;
    // The link mark "<" name ":player#" (":coach#", ":manager#") id ">": the
    // full name, or with full_name off the initial and the last name.
    // Characters that would open, end or split the mark are left out of the
    // name. Any type but player and coach is marked as a manager.
    KELM_STRING get_link_tag(bool full_name) const;
    // Queues the tagged line (kind 1 "[A]", 2 "[W]", 3 "[I]", 4 "[S]",
    // other "[G]") for his history file with today's date and marks him
    // changed; nothing for an empty text. Always true.
    bool add_history_line(const char* text, int32_t kind);
    // The initial, "." (". " spaced) and the last name; "" when either name
    // record is missing. A ring of 5.
    const KELM_STRING& get_short_name(bool spaced) const;
    // The initial, ". " and the last name; the first name, a blank and the
    // last name; "" when either record is missing.
    KELM_STRING write_short_name_to_url_buffer() const;
    KELM_STRING write_full_name_to_url_buffer() const;
    // The city of birth among the cities of his nation, with the flag
    // followed by ", " and its state's name when that is not empty;
    // "Unknown" when the city is not found. A ring of 5.
    const char* get_birth_place_text(bool with_region) const;
    // Link marks with the last or the first name alone.
    KELM_STRING get_last_name_link_tag() const;
    KELM_STRING get_first_name_link_tag() const;
    // "player_7.html"; "coach_7.html" for coaches and managers; "7.html"
    // for any other kind.
    KELM_STRING make_html_file_name() const;
    // "first_last" ("_away" with the flag), blanks as "_", without ".",
    // lower-cased, for finding real photos by name; "first last" without
    // blanks and "." for the name's own pictures. Both are used as file
    // names: anything but a-z, 0-9, "_", "'" and "-" becomes "_". An empty
    // stem names no file: get_name_file_stem answers false for it.
    KELM_STRING get_photo_name_stem(bool away) const;
    bool get_name_file_stem(KELM_STRING* text) const;
    // The path of a stem's picture in the folder: false, and nothing set,
    // for an empty stem or one that would lead out of the folder.
    static bool picture_path_in_folder(const char* folder, const char* stem, const char* extension, std::string* path);

    // ---- Languages. A negative slot is free.
    void add_language(int32_t language_id);

    // ---- Membership.
    void make_free_agent();
    // An organisation of 0 makes the team its own organisation.
    void set_team(int32_t new_team_id, int32_t new_league_id, int32_t new_organization_id);
    // After a purge: the current and last team, organisation and league
    // through the map.
    void remap_membership_ids(const ID_CHANGE_MAP* map);

    // ---- The daily step: the age from the birth date and the game date, and
    // now and then a greying or a new beard.
    void update_age();

    // ---- Pictures. "player_", "coach_" or "manager_", the id, "_away" with
    // the flag and ".png" with the extension flag; a ring of 5 texts.
    const KELM_STRING& get_picture_file_name(bool with_extension, bool away) const;
    // The picture file to show for him in the standard-picture folder: his
    // own file name with ".png" when he has or will get a picture, else
    // "default_player_photo.png"; "" when the database has no such folder.
    // Works his picture out first when that was never done. A ring of 5.
    const char* get_picture_path();
    // Sets the three renewal flags of the face; the face or none.
    PERSON_FACE* invalidate_picture();
    // His picture to be worked out again from what the folders and the face
    // generator now offer: the face's renewal flags set, the picture state
    // forgotten.
    void renew_picture();
    void delete_face();
    // Deletes the face, forgets the picture state and removes the picture
    // files from the folders given (either may be none).
    void delete_picture_files(const FOLDER* profile_folder, const FOLDER* standard_folder, bool away);
    // The face and the pictures of the current database's folders go.
    void release_picture();
    // Whether the picture must be made again: no face or its flag set, not
    // for a retired person, else an age more than 2 years off, another team,
    // a weight more than 10 % off, another beard, a beard no longer allowed
    // (the face loses it), or no file.
    bool profile_picture_needs_update();
    bool picture_needs_update(bool away);
    // The picture file lies in the current database's picture folder.
    bool profile_picture_exists() const;
    bool standard_picture_exists(bool away) const;

    // ---- Body and looks (person_face.cpp).
    // Rolls height and weight when unset; kg / m^2.
    float get_body_mass_index();
    float get_bmi_factor();
    float get_bmi_equivalent(float factor);
    int32_t roll_hair_color();
    int32_t age_hair_color(int32_t current_color);
    int16_t roll_beard();
    int16_t age_beard(int16_t current_beard);
    // The picture editor's steps; both return true.
    bool cycle_hair_color(int32_t color);
    bool cycle_beard(int16_t style);

    // ---- Members, in declared order.
    PERSON_NAME* first_name = nullptr;  // shared name records, not owned
    PERSON_NAME* last_name = nullptr;
    PERSON_NAME* nick_name = nullptr;
    int32_t first_name_id = 0;          // stored; the references are rebuilt from them
    int32_t last_name_id = 0;
    int32_t nick_name_id = 0;           // 0: no nickname
    int32_t gender = 0;                 // 0 male, 1 female
    CALENDAR_DATE date_of_birth;
    uint8_t is_changed = 1;             // tells the savers and team files what moved
    int32_t city_of_birth_id = 0;       // within nation_id's cities; 0 none
    int32_t language_ids0 = -1;
    int32_t language_ids1 = -1;
    uint8_t bats = 0;                   // 1 right, 2 left, 3 switch
    uint8_t throws = 0;                 // 1 right, 2 left
    int16_t weight = 0;                 // pounds; 0 or less: not rolled yet
    int16_t height = 0;                 // centimetres; 0 or less: not rolled yet
    int16_t pending_weight_gain = 0;
    uint8_t uniform_number = 0;
    int16_t experience = 0;
    double spare_double = 0.0;          // not stored
    int32_t picture_status = 0;         // 0 not set, 1 none, 2 has picture, 3 needs fictional; not stored
    PERSON_FACE* face = nullptr;        // owned
    int32_t picture_source = 0;         // 0 not set, 1 face render, 2 photofit file, 3 photo
    uint8_t picture_locked = 0;
    uint8_t person_type = PERSON_TYPE_PLAYER;
    uint8_t personality_greed = 0;
    uint8_t personality_loyalty = 0;
    uint8_t personality_trait_a = 0;
    uint8_t personality_play_for_winner = 0;
    uint8_t personality_trait_b = 0;
    uint8_t personality_work_ethic = 0;
    uint8_t personality_trait_c = 0;
    uint8_t personality_intelligence = 0;
    uint8_t personality_trait_d = 0;
    uint8_t personality_leader = 0;
    uint8_t personality_trait_e = 0;
    uint8_t personality_trait_f = 0;
    uint8_t personality_trait_g = 0;
    uint8_t personality_trait_h = 0;
    int32_t ethnicity = 0;              // 0..6
    // What the computer managers' free-agent walks read of each of some 900
    // free agents, for every club, every day: kept together at the end of the
    // person part, next to the player part's own (player.h), so that a walk
    // loads a few cache lines of a record and not a dozen.
    POOL_FLAG retired;
    POOL_FLAG free_agent;
    POOL_FLAG deleted;
    int32_t league_id = 0;
    int32_t last_league_id = 0;
    int32_t team_id = 0;
    int32_t last_team_id = 0;
    int32_t organization_id = 0;        // the parent club whose system he belongs to
    int32_t last_organization_id = 0;
    int32_t nation_id = 0;
    int32_t second_nation_id = 0;
    int16_t age = 0;
    int32_t id = 0;                     // 1-based within the list of his kind
};
