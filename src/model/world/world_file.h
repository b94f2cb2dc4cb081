#pragma once
// world.dat: the WORLD record with every record the world stores (geography,
// leagues, scheduled games, league events, schools, ongoing stories,
// associations), the class-version table that governs how the other record
// kinds of a saved game are read, and the games-in-progress state.
//
// A read or write uses process-wide state (the loaded data version, the
// class versions, the current world, the face style lists): one at a time.

#include <cstdint>

class DATA_DEVICE;
class KELM_STRING;
class WORLD;

// The layout the writer produces.
constexpr int32_t WORLD_DATA_VERSION = 71;

// The class-version table: one entry per record kind, in file order.
enum WORLD_CLASS_VERSION : int32_t {
    CLASS_VERSION_COACH = 0,
    CLASS_VERSION_ETHNICITY_LIST,
    CLASS_VERSION_PERSON_FACE,
    CLASS_VERSION_HUMAN_MANAGER,
    CLASS_VERSION_MAIL_MESSAGE,
    CLASS_VERSION_NAMES_FILE,
    CLASS_VERSION_NATION,
    CLASS_VERSION_PLAYER_CONTRACT,
    CLASS_VERSION_PARK,
    CLASS_VERSION_PLAYER,
    CLASS_VERSION_SCOUTING_REPORT,
    CLASS_VERSION_TEAM,
    CLASS_VERSION_TRADE,
    CLASS_VERSION_WEATHER_FILE,
    CLASS_VERSION_LEAGUE,
    CLASS_VERSION_PERSON,
    CLASS_VERSION_BATTING_STATS,
    CLASS_VERSION_UNUSED_18,
    CLASS_VERSION_UNUSED_19,
    CLASS_VERSION_UNUSED_20,
    CLASS_VERSION_PITCHING_STATS,
    CLASS_VERSION_FIELDING_STATS,
    CLASS_VERSION_UNUSED_23,
    CLASS_VERSION_UNUSED_24,
    CLASS_VERSION_UNUSED_25,
    CLASS_VERSION_SAVED_GAME_FILE,
    CLASS_VERSION_STORYLINE,
    CLASS_VERSION_STORYLINE_ARTICLE,
    CLASS_VERSION_ONGOING_STORY,
    CLASS_VERSION_UNUSED_30,
    CLASS_VERSION_CONTINENT_LIST,
    CLASS_VERSION_STATE_LIST,
    CLASS_VERSION_CITY,
    CLASS_VERSION_REGION,
    CLASS_VERSION_SCHOOL_LIST,
    CLASS_VERSION_GEOGRAPHIC_BASE,
    WORLD_CLASS_VERSION_COUNT
};

// The newest versions of the entries whose records this file reads itself
// (the ethnicity, continent, state and school lists), of the entries no
// reader consults (kept as read), and of the storylines, which have no
// reader yet.
constexpr int32_t WORLD_LIST_VERSION = 2;
constexpr int32_t UNUSED_CLASS_VERSION = 2;
constexpr int32_t STORYLINE_VERSION = 9;
constexpr int32_t STORYLINE_ARTICLE_VERSION = 11;

// The values the writer stores, and the table as last read or written. A
// list file of the saved game may carry its own value for its kind.
extern const int32_t (&world_class_versions_written)[WORLD_CLASS_VERSION_COUNT];
extern int32_t (&world_class_versions)[WORLD_CLASS_VERSION_COUNT];
// Puts the table's values into the version variables of the record readers
// (a list file's own header may change its kind's value afterwards).
void apply_world_class_versions();

// The record itself (WORLD::get_from_data_device / put_to_data_device).
bool read_world_record(WORLD* world, DATA_DEVICE* device);
bool write_world_record(WORLD* world, DATA_DEVICE* device);

// Whether the saved game keeps a custom folder at the path: an existing
// folder inside the game's data folders ($MYCUSTDATA, $MYUSERDATA,
// $SAVEDGAMES, $MYAPPDATA). The world file stores any other as none, and
// its reader takes back no other.
bool custom_folder_is_kept(const char* path);

// The key under which data versions 12 and 13 enciphered the commissioner
// password key. It is an installed setting ("legacy_commissioner_key" in
// program_keys.cfg); false when it cannot be read.
bool get_legacy_commissioner_key(KELM_STRING* key);

// The program's text scrambler into and out of a string. Only old files
// still carry it.
void encipher_text(KELM_STRING* out, const char* key, const char* plain);
void decipher_text(KELM_STRING* out, const char* enciphered, const char* key);

// Commissioner password hashing: PBKDF2-HMAC-SHA256 with a random salt.
// The parameters text is "pbkdf2-sha256$<iterations>$<salt in hex>".
constexpr int32_t COMMISSIONER_HASH_ITERATIONS = 600000;
// The rounds new hashes are made with: COMMISSIONER_HASH_ITERATIONS unless
// a test lowers it to keep its hashing short. The parameters text carries
// the rounds, so a hash verifies whatever the setting is now. A count a
// stored file could not carry (below 10,000 or above 10,000,000) is refused.
bool set_commissioner_hash_iterations(int32_t iterations);
int32_t get_commissioner_hash_iterations();
bool is_commissioner_hash_parameters(const char* text);
// Where new salts come from: the system's random bytes, unless a test puts
// in a source that fails (null puts the system's back).
using COMMISSIONER_SALT_SOURCE = bool (*)(unsigned char* out, int32_t n);
void set_commissioner_salt_source(COMMISSIONER_SALT_SOURCE source);
