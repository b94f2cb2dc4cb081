/*
 * Loads and saves the world record: date, layout versions, commissioner password, custom folders,
 * options, geography, leagues, games, events and a tail of smaller settings. read_world_record and
 * write_world_record run their sections in one fixed order, and a section is found only by its
 * place in the stream, so a change to one side needs the same change on the other. The data
 * version from the head decides which parts an older record holds, while the table of class
 * versions is copied into the globals that go with the single record types. Each step returns
 * false on failure and the chain stops there. The same code hashes and checks the commissioner
 * password, and stores and rebuilds the games running in a real-time day.
 */
#include "model/world/world_file.h"

#include <strings.h>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "model/contracts/contract_offer.h"
#include "model/contracts/player_contract.h"
#include "model/contracts/trade.h"
#include "model/game/game.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/database/load_switches.h"
#include "model/database/saved_games.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/league/league_version.h"
#include "model/mail/mail_message.h"
#include "model/pictures/face_styles.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/player/player.h"
#include "model/player/person_ethnicity.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_article.h"
#include "model/text/storyline_engine.h"
#include "model/world/association.h"
#include "model/world/game_options.h"
#include "model/world/geography.h"
#include "model/world/nation_tables.h"
#include "model/world/park.h"
#include "model/world/school.h"
#include "model/world/score_update.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "platform/encoders.h"
#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/program_keys.h"
#include "platform/utility_functions.h"

namespace {

// The newest layout of each entry, set by the entry's name from the
// constant its reader and writer use.
constexpr std::array<int32_t, WORLD_CLASS_VERSION_COUNT> newest_class_versions()
{
    // Starts zero-filled, so an entry that gets no assignment below stays 0 and is caught by the
    // static_assert after the function.
    std::array<int32_t, WORLD_CLASS_VERSION_COUNT> v{};
    v[CLASS_VERSION_COACH] = COACHES_FILE_VERSION;
    // The ethnicity, continent, state and school lists share one version constant, so raising it
    // raises all four entries together.
    v[CLASS_VERSION_ETHNICITY_LIST] = WORLD_LIST_VERSION;
    v[CLASS_VERSION_PERSON_FACE] = FACES_FILE_VERSION;
    v[CLASS_VERSION_HUMAN_MANAGER] = HUMAN_MANAGERS_FILE_VERSION;
    v[CLASS_VERSION_MAIL_MESSAGE] = MESSAGES_FILE_VERSION;
    v[CLASS_VERSION_NAMES_FILE] = NAMES_FILE_VERSION;
    v[CLASS_VERSION_NATION] = NATION_VERSION;
    v[CLASS_VERSION_PLAYER_CONTRACT] = PLAYER_CONTRACT_VERSION;
    v[CLASS_VERSION_PARK] = PARKS_FILE_VERSION;
    v[CLASS_VERSION_PLAYER] = PLAYER_RECORD_VERSION;
    v[CLASS_VERSION_SCOUTING_REPORT] = SCOUTING_FILE_VERSION;
    v[CLASS_VERSION_TEAM] = TEAMS_FILE_VERSION;
    v[CLASS_VERSION_TRADE] = TRADES_FILE_VERSION;
    v[CLASS_VERSION_WEATHER_FILE] = WEATHER_FILE_VERSION;
    v[CLASS_VERSION_LEAGUE] = LEAGUE_RECORD_VERSION;
    v[CLASS_VERSION_PERSON] = PERSON_RECORD_VERSION;
    v[CLASS_VERSION_BATTING_STATS] = BATTING_STATS_RECORD_VERSION;
    // Unused entries still need a value other than 0, or the check for forgotten entries would
    // stop the build.
    v[CLASS_VERSION_UNUSED_18] = UNUSED_CLASS_VERSION;
    v[CLASS_VERSION_UNUSED_19] = UNUSED_CLASS_VERSION;
    v[CLASS_VERSION_UNUSED_20] = UNUSED_CLASS_VERSION;
    v[CLASS_VERSION_PITCHING_STATS] = PITCHING_STATS_RECORD_VERSION;
    v[CLASS_VERSION_FIELDING_STATS] = FIELDING_STATS_RECORD_VERSION;
    v[CLASS_VERSION_UNUSED_23] = UNUSED_CLASS_VERSION;
    v[CLASS_VERSION_UNUSED_24] = UNUSED_CLASS_VERSION;
    v[CLASS_VERSION_UNUSED_25] = UNUSED_CLASS_VERSION;
    v[CLASS_VERSION_SAVED_GAME_FILE] = SAVED_GAMES_FILE_VERSION;
    v[CLASS_VERSION_STORYLINE] = STORYLINE_VERSION;
    v[CLASS_VERSION_STORYLINE_ARTICLE] = STORYLINE_ARTICLE_VERSION;
    v[CLASS_VERSION_ONGOING_STORY] = ONGOING_STORY_VERSION;
    v[CLASS_VERSION_UNUSED_30] = UNUSED_CLASS_VERSION;
    v[CLASS_VERSION_CONTINENT_LIST] = WORLD_LIST_VERSION;
    v[CLASS_VERSION_STATE_LIST] = WORLD_LIST_VERSION;
    v[CLASS_VERSION_CITY] = CITY_VERSION;
    v[CLASS_VERSION_REGION] = REGION_VERSION;
    v[CLASS_VERSION_SCHOOL_LIST] = WORLD_LIST_VERSION;
    v[CLASS_VERSION_GEOGRAPHIC_BASE] = GEOGRAPHIC_BASE_VERSION;
    return v;
}

constexpr std::array<int32_t, WORLD_CLASS_VERSION_COUNT> NEWEST_CLASS_VERSIONS = newest_class_versions();
// A new entry in the enumeration raises the count but leaves its slot at 0, so forgetting its
// version above becomes a compile error instead of a bad number in a saved record.
static_assert(std::find(NEWEST_CLASS_VERSIONS.begin(), NEWEST_CLASS_VERSIONS.end(), 0) == NEWEST_CLASS_VERSIONS.end(),
              "every entry of the version table names its newest version");

// The two tables as arrays of the entries' order, filled from the newest
// versions when the program starts (constant initialisation: no code runs).
template <typename INDEXES, bool WRITTEN>
struct CLASS_VERSION_TABLE;
// Unpacks the index sequence into I = 0, 1, 2 and so on up to the last entry. WRITTEN gives two
// separate arrays with equal starting values: a const one for what is written, and a changeable
// one for what was read.
template <std::size_t... I, bool WRITTEN>
struct CLASS_VERSION_TABLE<std::index_sequence<I...>, WRITTEN> {
    using VALUE = std::conditional_t<WRITTEN, const int32_t, int32_t>;
    // The pack expands to one initialiser per entry, {NEWEST_CLASS_VERSIONS[0],
    // NEWEST_CLASS_VERSIONS[1], ...}, so a plain array can be filled from a std::array without a
    // loop.
    static inline VALUE values[WORLD_CLASS_VERSION_COUNT] = {NEWEST_CLASS_VERSIONS[I]...};
};
using CLASS_VERSION_INDEXES = std::make_index_sequence<WORLD_CLASS_VERSION_COUNT>;

}  // namespace

// A reference to an array, not a pointer, keeps the length in the type. The range loops and the
// sizeof in write_head depend on that.
const int32_t (&world_class_versions_written)[WORLD_CLASS_VERSION_COUNT] =
    CLASS_VERSION_TABLE<CLASS_VERSION_INDEXES, true>::values;
// Holds the layouts of the record last read, and the newest layouts again once write_head has run.
int32_t (&world_class_versions)[WORLD_CLASS_VERSION_COUNT] = CLASS_VERSION_TABLE<CLASS_VERSION_INDEXES, false>::values;

// Hands the table on to the separate globals. They do not follow the table by themselves, so every
// place here that changes an entry calls this afterwards, before the records concerned are read or
// written.
void apply_world_class_versions()
{
    loaded_league_version = world_class_versions[CLASS_VERSION_LEAGUE];
    geography_read_versions.base = world_class_versions[CLASS_VERSION_GEOGRAPHIC_BASE];
    geography_read_versions.nation = world_class_versions[CLASS_VERSION_NATION];
    geography_read_versions.city = world_class_versions[CLASS_VERSION_CITY];
    geography_read_versions.region = world_class_versions[CLASS_VERSION_REGION];
    parks_file_version = world_class_versions[CLASS_VERSION_PARK];
    weather_file_version = world_class_versions[CLASS_VERSION_WEATHER_FILE];
    person_record_version = world_class_versions[CLASS_VERSION_PERSON];
    batting_stats_record_version = world_class_versions[CLASS_VERSION_BATTING_STATS];
    pitching_stats_record_version = world_class_versions[CLASS_VERSION_PITCHING_STATS];
    fielding_stats_record_version = world_class_versions[CLASS_VERSION_FIELDING_STATS];
    ongoing_story_version = world_class_versions[CLASS_VERSION_ONGOING_STORY];
    storyline_article_version = world_class_versions[CLASS_VERSION_STORYLINE_ARTICLE];
    coaches_file_version = world_class_versions[CLASS_VERSION_COACH];
    faces_file_version = world_class_versions[CLASS_VERSION_PERSON_FACE];
    human_managers_file_version = world_class_versions[CLASS_VERSION_HUMAN_MANAGER];
    contract_record_version = world_class_versions[CLASS_VERSION_PLAYER_CONTRACT];
    // Offers have no entry of their own: they follow the contract entry, so a new contract layout
    // changes both.
    offers_file_version = world_class_versions[CLASS_VERSION_PLAYER_CONTRACT];
    players_file_version = world_class_versions[CLASS_VERSION_PLAYER];
    scouting_file_version = world_class_versions[CLASS_VERSION_SCOUTING_REPORT];
    teams_file_version = world_class_versions[CLASS_VERSION_TEAM];
    trades_file_version = world_class_versions[CLASS_VERSION_TRADE];
}

namespace {

const char LOG_NAME[] = "load_world";
const char HASH_PREFIX[] = "pbkdf2-sha256$";
// Stored as text with two hex digits a byte: 16 bytes of salt make 32 digits, and the 32 bytes of
// hash below make 64.
constexpr int32_t HASH_SALT_BYTES = 16;
constexpr int32_t HASH_BYTES = 32;
// Stored parameters outside these bounds are refused: a damaged or hostile
// file must not make the check run for hours.
constexpr int32_t HASH_ITERATIONS_MIN = 10000;
// The upper bound also keeps the number well inside int32_t, which the cast in
// parse_hash_parameters relies on.
constexpr int32_t HASH_ITERATIONS_MAX = 10000000;
// Used for new hashes only. A check takes the count stored beside the hash, so changing this does
// not lock out a password hashed earlier.
int32_t hash_iterations = COMMISSIONER_HASH_ITERATIONS;
// Written as zeros and read past without being looked at. The number is part of the layout and
// must be the same on both sides.
constexpr int32_t RESERVED_HEAD_VALUES = 13;
// One list of beard styles for each hair colour, so one group in the record holds this many pairs.
constexpr int32_t FACE_STYLE_LISTS = HAIR_COLOURS;
// Four bytes of style id and two bytes of weight.
constexpr int32_t FACE_STYLE_PAIR_BYTES = 6;
// The smallest stored forms, to bound counts read from the file.
constexpr int32_t SCORE_UPDATE_MIN_BYTES = 25;
// Used as a divisor in read_count, so it must not exceed what the shortest stored game takes, or
// good records would be refused.
constexpr int32_t SCHEDULED_GAME_MIN_BYTES = 155;

// The folders a custom folder of a saved game may name: the user's game
// data and the installed data.
const char* const custom_folder_roots[] = {"$MYCUSTDATA", "$MYUSERDATA", "$SAVEDGAMES", "$MYAPPDATA"};

void log_line(const char* text)
{
    add_to_log_file(LOG_NAME, text);
}

void log_line_int(const char* text, int32_t value)
{
    KELM_STRING line(text);
    line.append_int(value);
    log_line(line.c_str());
}

// Logs the reason, marks the device as failed and returns false, so that a reader can write
// "return fail(...)" in one step.
bool fail(DATA_DEVICE* device, const char* text)
{
    log_line(text);
    device->error = 1;
    return false;
}

// A count of records of at least min_bytes bytes each.
bool read_count(DATA_DEVICE* device, int32_t* count, int32_t min_bytes, const char* what)
{
    // The number is checked before any caller loops on it, so a damaged count cannot start a long
    // run of allocations.
    if (!read_long(device, count))
        return false;
    // Dividing the remaining bytes avoids the overflow that count * min_bytes could have. With 310
    // bytes left and games of at least 155 bytes, a count of 2 passes and 3 is refused. A minimum
    // of 1 is a loose bound for records whose size varies.
    if (*count < 0 || *count > device->remaining() / min_bytes) {
        KELM_STRING line("Invalid ");
        line.append(what);
        line.append(" count ");
        line.append_int(*count);
        return fail(device, line.c_str());
    }
    return true;
}

// The counterpart of write_scrambled: the caller's text ends up in its unscrambled form.
bool read_scrambled(DATA_DEVICE* device, KELM_STRING* text)
{
    if (!text->get_from_data_device(device))
        return false;
    text->unscramble_from_base64();
    return true;
}

bool write_scrambled(DATA_DEVICE* device, const KELM_STRING& text)
{
    // Scrambling changes the text in place, so a copy is scrambled and the caller's text stays
    // usable after a save.
    KELM_STRING scrambled(text);
    scrambled.scramble_to_base64();
    return scrambled.put_to_data_device(device);
}

bool skip_texts(DATA_DEVICE* device, int n)
{
    // One text is reused for all n, since the reads serve only to move the device past them.
    KELM_STRING discarded;
    for (int i = 0; i < n; ++i)
        if (!discarded.get_from_data_device(device))
            return false;
    return true;
}

// Reads one element record; a failure deletes it.
template <class T>
T* read_element(DATA_DEVICE* device)
{
    // The new record belongs to the caller, who must put it in a list or delete it. A null return
    // leaves nothing to free.
    T* record = new T;
    if (!DATA_DEVICE_CLIENT::get_from_data_device(record, device)) {
        delete record;
        return nullptr;
    }
    return record;
}

// The list's items are T pointers; an empty slot cannot be written.
template <class T>
bool write_list(DATA_DEVICE* device, const PTRARRAY& list)
{
    // The count goes out before the items, so a slot that turns out to be empty later cannot
    // simply be left out: the reader would take following bytes for a record. The whole write
    // fails instead.
    if (!write_long(device, list.count))
        return false;
    for (int32_t i = 0; i < list.count; ++i) {
        T* record = static_cast<T*>(list.get(i));
        if (!record) {
            device->error = 1;
            return false;
        }
        if (!DATA_DEVICE_CLIENT::put_to_data_device(record, device))
            return false;
    }
    return true;
}

// ---- Password hashing ------------------------------------------------------

void to_hex(KELM_STRING* out, const unsigned char* bytes, int32_t n)
{
    // Lower-case digits, high half first: the byte 63 is 3 * 16 + 15 and becomes "3f".
    static const char digits[] = "0123456789abcdef";
    out->empty();
    // The third character stays 0 and ends the text that is appended for each byte.
    char pair[3] = {};
    for (int32_t i = 0; i < n; ++i) {
        pair[0] = digits[bytes[i] >> 4];
        pair[1] = digits[bytes[i] & 15];
        out->append(pair);
    }
}

bool from_hex(const char* text, unsigned char* bytes, int32_t n)
{
    // The length must match exactly, so both short and overlong texts are refused before any digit
    // is read. A 16-byte salt needs 32 characters.
    if (static_cast<int32_t>(std::strlen(text)) != 2 * n)
        return false;
    for (int32_t i = 0; i < n; ++i) {
        // A negative value marks a character that is no hex digit. By then the earlier bytes are
        // already stored, so the output means nothing unless the result is true.
        int high = hex_digit_value(text[2 * i]);
        int low = hex_digit_value(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

// The unpacked form of commissioner_password_key: everything except the password that is needed to
// compute the same hash again.
struct HASH_PARAMETERS {
    int32_t iterations = 0;
    unsigned char salt[HASH_SALT_BYTES] = {};
};

// Takes a text such as "pbkdf2-sha256$200000$" followed by 32 hex digits. Success is also how a
// hashed password is told from the older enciphered form, so a text that fails here counts as old
// or absent.
bool parse_hash_parameters(const char* text, HASH_PARAMETERS* parameters)
{
    // sizeof counts the closing zero of the literal, which must not take part in the comparison.
    const size_t prefix = sizeof HASH_PREFIX - 1;
    if (!text || std::strncmp(text, HASH_PREFIX, prefix) != 0)
        return false;
    const char* number = text + prefix;
    char* end = nullptr;
    long iterations = std::strtol(number, &end, 10);
    // end == number means there were no digits at all. A number too large for long comes back from
    // strtol as the largest long, so the range check refuses that too.
    if (end == number || *end != '$' || iterations < HASH_ITERATIONS_MIN || iterations > HASH_ITERATIONS_MAX)
        return false;
    parameters->iterations = static_cast<int32_t>(iterations);
    // from_hex demands the exact length, so anything after the salt makes the text invalid.
    return from_hex(end + 1, parameters->salt, HASH_SALT_BYTES);
}

// PBKDF2 with HMAC-SHA-256 gives the same bytes for the same password, salt and count.
// check_commish_password relies on this to compare hashes without the password being stored.
bool derive_hash(const char* password, const HASH_PARAMETERS& parameters, unsigned char* out)
{
    return PKCS5_PBKDF2_HMAC(password, static_cast<int>(std::strlen(password)), parameters.salt, HASH_SALT_BYTES,
                             parameters.iterations, EVP_sha256(), HASH_BYTES, out) == 1;
}

// RAND_bytes returns 1 only on success; any other result must not pass as a salt.
bool system_salt(unsigned char* out, int32_t n)
{
    return RAND_bytes(out, n) == 1;
}
// Called through a pointer so that set_commissioner_salt_source can replace it. It holds a
// function at all times, as a null source there puts system_salt back.
COMMISSIONER_SALT_SOURCE salt_source = system_salt;

// Stores the hash of a non-empty password with a new salt, or removes the
// password. False when no salt or hash could be made: the password held
// before stays, so a failure never leaves the commissioner tools open.
bool store_password_hash(WORLD* world, const char* password)
{
    if (!password || !*password) {
        world->commissioner_password.empty();
        world->commissioner_password_key.empty();
        return true;
    }
    HASH_PARAMETERS parameters;
    parameters.iterations = hash_iterations;
    unsigned char hash[HASH_BYTES];
    // Both steps work on local buffers, and the world's two texts are changed only after both have
    // succeeded. That order is what keeps the old password in force on a failure.
    if (!salt_source(parameters.salt, HASH_SALT_BYTES) || !derive_hash(password, parameters, hash))
        return false;
    KELM_STRING salt;
    to_hex(&salt, parameters.salt, HASH_SALT_BYTES);
    // Large enough: 14 characters of prefix, at most 11 for any int32_t, one '$' and the closing
    // zero make 27.
    char head[64];
    std::snprintf(head, sizeof head, "%s%d$", HASH_PREFIX, static_cast<int>(parameters.iterations));
    // The two texts belong together: the key holds the prefix, count and salt, and the password
    // text holds the hash made with them. Replacing just one would make every later check fail.
    world->commissioner_password_key.set(head);
    world->commissioner_password_key.append(salt.c_str());
    to_hex(&world->commissioner_password, hash, HASH_BYTES);
    // OPENSSL_cleanse is not optimised away, as a memset on a buffer that is no longer used could
    // be.
    OPENSSL_cleanse(hash, sizeof hash);
    return true;
}

// Brings the two texts read from the file into the held form: a hash with
// its parameters, or both empty. Older files keep the password enciphered
// under a key beside it; it is deciphered here once and hashed.
void adopt_stored_password(WORLD* world)
{
    // References, so emptying or replacing them below changes the world itself.
    KELM_STRING& key = world->commissioner_password_key;
    KELM_STRING& password = world->commissioner_password;
    HASH_PARAMETERS parameters;
    // A key that parses means the password is hashed already. What is left to check is that its
    // text is 64 hex digits, since a damaged hash could never match an entry.
    if (parse_hash_parameters(key.c_str(), &parameters)) {
        unsigned char hash[HASH_BYTES];
        if (!from_hex(password.c_str(), hash, HASH_BYTES)) {
            log_line("The stored commissioner password is damaged; the password was removed.");
            password.empty();
            key.empty();
        }
        return;
    }
    // A key without a password protects nothing. Dropping it keeps the rule that both texts are
    // empty together.
    if (password.is_empty()) {
        key.empty();
        return;
    }
    KELM_STRING plain;
    // The older form: the password text is enciphered, and the text beside it is the key that
    // opens it.
    decipher_text(&plain, password.c_str(), key.c_str());
    if (plain.is_empty()) {
        log_line("The stored commissioner password could not be deciphered; the password was removed.");
        password.empty();
        key.empty();
        return;
    }
    // Without a hash the stored form stays: the tools stay closed this
    // session, and the next load hashes it again.
    if (!store_password_hash(world, plain.c_str()))
        log_line("The commissioner password could not be hashed; it is kept as stored until the next load.");
    // Leave no copy of the plain text behind in freed memory.
    OPENSSL_cleanse(plain.text, static_cast<size_t>(plain.length()));
}

// ---- Custom folders --------------------------------------------------------

bool is_plain_component(const char* begin, size_t n)
{
    // Refuses an empty name, "." and "..", so a path cannot climb out of its root by name and has
    // no doubled or trailing slash.
    if (n == 0 || (n == 1 && begin[0] == '.') || (n == 2 && begin[0] == '.' && begin[1] == '.'))
        return false;
    for (size_t i = 0; i < n; ++i) {
        // Without the cast, bytes above 127 would be negative where char is signed, and would be
        // refused as control characters. With it, names in UTF-8 pass.
        unsigned char c = static_cast<unsigned char>(begin[i]);
        // A '$' would bring a second macro into the path, so it may stand only at the start of the
        // root that was matched already.
        if (c < 32 || c == 127 || c == '\\' || c == '$')
            return false;
    }
    return true;
}

// The root macro a path text starts with, when the rest is a plain relative
// path below it; null otherwise.
const char* custom_folder_root(const char* text)
{
    for (const char* root : custom_folder_roots) {
        size_t n = std::strlen(root);
        // The macro must end where the text ends or at a slash, so "$SAVEDGAMES2/x" is not taken
        // for "$SAVEDGAMES".
        if (std::strncmp(text, root, n) != 0 || (text[n] != '\0' && text[n] != '/'))
            continue;
        const char* rest = text + n;
        // Takes one component per turn. "$SAVEDGAMES/a/b" checks "a", then "b", and ends at the
        // closing zero. "$SAVEDGAMES/a/" checks "a" and then an empty name, which is refused.
        while (*rest == '/') {
            const char* start = rest + 1;
            const char* end = std::strchr(start, '/');
            size_t length = end ? size_t(end - start) : std::strlen(start);
            if (!is_plain_component(start, length))
                return nullptr;
            rest = start + length;
        }
        return root;
    }
    return nullptr;
}

// Whether the resolved folder lies inside the resolved root, links followed.
bool stays_under(const FOLDER& folder, const char* root_macro)
{
    FOLDER root;
    // A root that is undefined or cannot be set has no folder to compare with, so nothing counts
    // as lying under it.
    if (!path_macro_exists(root_macro) || !root.set_to_macro(root_macro, false, nullptr, true))
        return false;
    // realpath follows links and gives an absolute path, which the check of the text alone cannot
    // do: a link below the root may lead elsewhere. It returns null for a path that does not
    // exist, and the folder then counts as outside.
    char* real_folder = realpath(folder.path, nullptr);
    char* real_root = realpath(root.path, nullptr);
    bool inside = false;
    if (real_folder && real_root) {
        size_t n = std::strlen(real_root);
        // A matching start is not enough: with the root "/data/games", "/data/games/a" is inside
        // but "/data/games2" is not, hence the look at the next character. For the root "/" the
        // slash is already part of the match, which is what the last case allows for.
        inside = std::strncmp(real_folder, real_root, n) == 0 &&
                 (real_folder[n] == '\0' || real_folder[n] == '/' || (n == 1 && real_root[0] == '/'));
    }
    // realpath allocates with malloc. free accepts null, so a path that failed to resolve needs no
    // separate case.
    std::free(real_folder);
    std::free(real_root);
    return inside;
}

// Returns a new folder that the caller owns, or null. An empty text is the normal sign for "no
// folder" and is not logged; a refused one is.
FOLDER* make_custom_folder(const KELM_STRING& text)
{
    if (text.is_empty())
        return nullptr;
    // A text too long for a folder path is treated like one without a root, so it ends in the same
    // log line.
    const char* root = text.length() < FOLDER_PATH_SIZE ? custom_folder_root(text.c_str()) : nullptr;
    auto* folder = new FOLDER;
    // The text is checked first, then the folder is resolved, and last its real place on disk is
    // compared with the root. The order matters, since stays_under needs the resolved path.
    if (root && folder->set_path(text.c_str(), false, nullptr, false, true) && stays_under(*folder, root))
        return folder;
    delete folder;
    KELM_STRING line("Ignored the custom folder '");
    line.append(text.c_str());
    line.append("': only existing folders inside the game's data folders are used.");
    log_line(line.c_str());
    return nullptr;
}

// The macro text of a custom folder for the file: below one of the roots,
// or empty when it lies elsewhere (a reader would not take it back).
void custom_folder_text(const FOLDER* folder, KELM_STRING* text)
{
    // Emptied first, so every way out without a match leaves the text that stands for "no folder".
    text->empty();
    if (!folder)
        return;
    // The roots are tried in the order of the table. If one root lies inside another, the one
    // named first there gives the text.
    for (const char* root_macro : custom_folder_roots) {
        FOLDER root;
        if (!path_macro_exists(root_macro) || !root.set_to_macro(root_macro, false, nullptr, true))
            continue;
        size_t n = std::strlen(root.path);
        // The same boundary rule as for the macro: the match must end at the end of the path or at
        // a slash.
        if (std::strncmp(folder->path, root.path, n) != 0 || (folder->path[n] != '\0' && folder->path[n] != '/'))
            continue;
        text->set(root_macro);
        // Keeps what follows the root. With "$SAVEDGAMES" at "/home/games", the folder
        // "/home/games/old" becomes "$SAVEDGAMES/old", which still holds when the data folder is
        // moved.
        text->append(folder->path + n);
        return;
    }
}

bool read_custom_folders(WORLD* world, DATA_DEVICE* device, int32_t version)
{
    // Without a database the texts are still read below, so that the device stands at the options
    // afterwards, but no folder is made.
    DATABASE* database = world->database;
    if (database) {
        // The old folders are freed before the version test, so loading a record without any
        // leaves none from the world before.
        for (FOLDER*& folder : database->custom_folders) {
            delete folder;
            folder = nullptr;
        }
    }
    // Records before version 65 hold no folder texts, so nothing may be read from the device here.
    if (version < 65)
        return true;
    for (int i = 0; i < DATABASE_CUSTOM_FOLDERS; ++i) {
        KELM_STRING text;
        if (!text.get_from_data_device(device))
            return false;
        // A refused folder leaves a null slot and the load goes on; only a failed read of the text
        // ends it.
        if (database)
            database->custom_folders[i] = make_custom_folder(text);
    }
    return true;
}

bool write_custom_folders(WORLD* world, DATA_DEVICE* device)
{
    // One text is written for every slot, empty where no folder is set, because the record holds
    // no count for them.
    for (int i = 0; i < DATABASE_CUSTOM_FOLDERS; ++i) {
        KELM_STRING text;
        custom_folder_text(world->database ? world->database->custom_folders[i] : nullptr, &text);
        if (!text.put_to_data_device(device))
            return false;
    }
    return true;
}

// ---- Record head -----------------------------------------------------------

bool is_unused_class_version(int entry)
{
    // read_head does not range-check these entries. An entry that gets a reader must be taken out
    // here, or a layout too new for the program would go unnoticed.
    switch (entry) {
    case CLASS_VERSION_UNUSED_18:
    case CLASS_VERSION_UNUSED_19:
    case CLASS_VERSION_UNUSED_20:
    case CLASS_VERSION_UNUSED_23:
    case CLASS_VERSION_UNUSED_24:
    case CLASS_VERSION_UNUSED_25:
    case CLASS_VERSION_UNUSED_30:
        return true;
    default:
        return false;
    }
}

bool read_head(WORLD* world, DATA_DEVICE* device, int32_t* version)
{
    // The date and the starting year stand before the version number, so they are read the same
    // way for every version.
    if (!world->current_date.get_from_data_device(device))
        return false;
    // Stands for records without a real-time state; read_real_time_sections reads a stored date
    // over it later.
    world->latest_date_simulated = world->current_date;
    if (!read_long(device, &world->settings.starting_year) || !read_long(device, version))
        return false;
    const int32_t v = *version;
    // Versions above the one this program writes are refused: nothing tells how their sections are
    // laid out.
    if (v < 1 || v > WORLD_DATA_VERSION) {
        log_line_int("Unsupported world data version ", v);
        device->error = 1;
        return false;
    }
    loaded_data_version = v;
    world_data_age_flag = v < 4 ? 1 : 0;
    // The oldest records have neither a settings version nor a table. Every class then counts as
    // version 1, and the globals must be set here too, since the values of an earlier load would
    // otherwise stay in force.
    if (v < 5) {
        for (int32_t& entry : world_class_versions)
            entry = 1;
        world->settings.settings_version = 1;
        apply_world_class_versions();
        return true;
    }
    if (!read_long(device, &world->settings.settings_version))
        return false;
    // Read into a local array first, so the whole table and the reserved values have been taken
    // from the device before the first entry is checked.
    int32_t table[WORLD_CLASS_VERSION_COUNT];
    for (int32_t& entry : table)
        if (!read_long(device, &entry))
            return false;
    for (int i = 0; i < RESERVED_HEAD_VALUES; ++i) {
        int32_t reserved = 0;
        if (!read_long(device, &reserved))
            return false;
    }
    for (int i = 0; i < WORLD_CLASS_VERSION_COUNT; ++i) {
        // A layout newer than this program knows cannot be read safely; the
        // entries no reader consults are only kept.
        if (!is_unused_class_version(i) && (table[i] < 1 || table[i] > world_class_versions_written[i])) {
            KELM_STRING line("Invalid class version ");
            line.append_int(table[i]);
            line.append(" in entry ");
            // The log counts entries from 1, so index 0 is reported as entry 1.
            line.append_int(i + 1);
            return fail(device, line.c_str());
        }
        world_class_versions[i] = table[i];
    }
    apply_world_class_versions();
    return true;
}

bool write_head(WORLD* world, DATA_DEVICE* device)
{
    // A save writes the newest layouts whatever was loaded, so the table and the globals are
    // brought into line with it. The sizeof covers the whole table because the name is a reference
    // to an array.
    std::memcpy(world_class_versions, world_class_versions_written, sizeof world_class_versions);
    apply_world_class_versions();
    // Same order as in read_head: date, starting year, data version, settings version, then the
    // table and the reserved values.
    if (!world->current_date.put_to_data_device(device) || !write_long(device, world->settings.starting_year) ||
        !write_long(device, WORLD_DATA_VERSION) || !write_long(device, WORLD_SETTINGS::settings_version_written))
        return false;
    for (int32_t entry : world_class_versions_written)
        if (!write_long(device, entry))
            return false;
    for (int i = 0; i < RESERVED_HEAD_VALUES; ++i)
        if (!write_long(device, 0))
            return false;
    return true;
}

// A list version written again in front of its list; the reader takes it.
bool read_list_version(DATA_DEVICE* device, WORLD_CLASS_VERSION entry)
{
    // The value in front of the list replaces the one from the head, so the list's own number
    // decides how its records are read.
    int32_t value = 0;
    if (!read_long(device, &value))
        return false;
    // 1 up to the newest version known here. Any other number is refused before a record is read
    // with a layout that does not fit.
    if (value < 1 || value > world_class_versions_written[entry]) {
        KELM_STRING line("Invalid list version ");
        line.append_int(value);
        line.append(" in entry ");
        line.append_int(entry + 1);
        return fail(device, line.c_str());
    }
    // The globals must be updated before the first record of the list is read, which is why this
    // is done here and not by the callers.
    world_class_versions[entry] = value;
    apply_world_class_versions();
    return true;
}

bool write_list_version(DATA_DEVICE* device, WORLD_CLASS_VERSION entry)
{
    return write_long(device, world_class_versions_written[entry]);
}

bool read_password(WORLD* world, DATA_DEVICE* device, int32_t v)
{
    KELM_STRING& key = world->commissioner_password_key;
    KELM_STRING& password = world->commissioner_password;
    // The key stands before the password in the record, and both must be read, even when empty.
    if (!key.get_from_data_device(device))
        return false;
    // In versions 12 and 13 the key is itself enciphered under a key of the program. An empty key
    // needs no deciphering, so a world without a password loads even when the program's key is not
    // set.
    if (v >= 12 && v <= 13) {
        if (!key.is_empty()) {
            KELM_STRING legacy_key;
            // Going on without the program's key would leave a key that opens nothing, and the
            // password would then be dropped as undecipherable. The read stops instead.
            if (!get_legacy_commissioner_key(&legacy_key))
                return fail(device, "The setting legacy_commissioner_key is missing; the world file cannot be read.");
            KELM_STRING plain;
            decipher_text(&plain, key.c_str(), legacy_key.c_str());
            key = plain;
        }
    } else if (v >= 14) {
        // From version 14 the key is only scrambled. Below version 12 it is used just as it was
        // read.
        key.unscramble_from_base64();
    }
    if (!password.get_from_data_device(device))
        return false;
    // The password text was scrambled later than the key, from version 69 on, so versions 14 to 68
    // have one scrambled and one plain text.
    if (v >= 69)
        password.unscramble_from_base64();
    // Comes last, because it needs both texts in their final form to tell a hash from the older
    // encipherment.
    adopt_stored_password(world);
    return true;
}

// ---- Face styles -----------------------------------------------------------

bool read_face_styles(WORLD* world, DATA_DEVICE* device)
{
    int32_t count = 0;
    // A group is one pair for each hair colour, so its size is the number of lists times 6 bytes.
    if (!read_count(device, &count, FACE_STYLE_LISTS * FACE_STYLE_PAIR_BYTES, "face style"))
        return false;
    WORLD_SETTINGS& settings = world->settings;
    // Without stored weights they are set from the beard frequency: a frequency of 30 passes 70.
    // The options have been read by then, as read_world_record reads them before this section.
    if (count == 0)
        set_beard_weights(100 - settings.beard_frequency);
    bool any_positive = false;
    for (int32_t group = 0; group < count; ++group) {
        for (int32_t list = 0; list < FACE_STYLE_LISTS; ++list) {
            int32_t id = 0;
            uint16_t weight = 0;
            if (!read_long(device, &id) || !read_ushort(device, &weight))
                return false;
            // The weight is signed but travels as an unsigned number: 0xFFFF, which the writer
            // uses for an empty slot, becomes -1 here and so does not count as positive.
            const auto signed_weight = static_cast<int16_t>(weight);
            if (signed_weight > 0)
                any_positive = true;
            // Every entry of the same style gets the weight.
            for (int32_t k = 0; k < beard_lists[0].count; ++k) {
                // Styles are looked up by id, not by their place in the record, so the record's
                // order need not match the loaded lists. An id that is not in the first list
                // changes nothing, yet its six bytes have been read.
                auto* first = static_cast<BEARD_STYLE*>(beard_lists[0].get(k));
                if (!first || first->id != id)
                    continue;
                // The lists run in parallel: place k holds the same style for each hair colour.
                // The id is compared again, so a list that differs at that place is left alone.
                for (BEARD_LIST& other : beard_lists) {
                    auto* style = static_cast<BEARD_STYLE*>(other.get(k));
                    if (style && style->id == id)
                        style->weight = signed_weight;
                }
            }
        }
    }
    // Called even for a count of 0, so the setting is derived afresh on every load.
    settings.derive_beards_enabled(count, any_positive);
    return true;
}

bool write_face_styles(DATA_DEVICE* device)
{
    // The first list sets the number of groups for all the lists, which fits their parallel order.
    const int32_t count = beard_lists[0].count;
    if (!write_long(device, count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        for (BEARD_LIST& list : beard_lists) {
            auto* style = static_cast<BEARD_STYLE*>(list.get(i));
            // An empty slot is written as id -1 with 0xFFFF, since each group must keep its full
            // size for the reader.
            if (!write_long(device, style ? style->id : -1) ||
                !write_ushort(device, style ? static_cast<uint16_t>(style->weight) : uint16_t(0xFFFF)))
                return false;
        }
    }
    return true;
}

// ---- Geography ------------------------------------------------------------

bool refuse_unnamed(DATA_DEVICE* device, const char* kind, int32_t id)
{
    // The id comes as a plain number because the callers have already deleted the record. Unlike a
    // dropped record, an unnamed one ends the whole load, and the user sees a message.
    KELM_STRING text("WORLD::get_from_data_device - invalid ");
    text.append(kind);
    text.append(" record ");
    text.append_int(id);
    error_msgbox(text.c_str());
    device->error = 1;
    return false;
}

void log_dropped(const char* kind, int32_t id)
{
    // Only reports: the caller deletes the record and goes on with the next one.
    KELM_STRING line("Dropped the ");
    line.append(kind);
    line.append(" record ");
    line.append_int(id);
    line.append(": its nation or state is unknown.");
    log_line(line.c_str());
}

bool read_ethnicities(WORLD* world, DATA_DEVICE* device)
{
    int32_t count = 0;
    // The version must be read before the count, as the writer puts it in front of the whole list.
    if (!read_list_version(device, CLASS_VERSION_ETHNICITY_LIST) || !read_count(device, &count, 1, "ethnicity"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* ethnicity = read_element<PERSON_ETHNICITY>(device);
        if (!ethnicity)
            return false;
        // From here the world's list holds the record, so a later failure must not delete it here.
        world->ethnicities.add(ethnicity);
    }
    return true;
}

bool read_continents(WORLD* world, DATA_DEVICE* device, int32_t v)
{
    // Continents are stored from version 35 on; older records get just the built-in ones added
    // below.
    if (v >= 35) {
        int32_t count = 0;
        if (!read_list_version(device, CLASS_VERSION_CONTINENT_LIST) || !read_count(device, &count, 1, "continent"))
            return false;
        for (int32_t i = 0; i < count; ++i) {
            auto* continent = read_element<CONTINENT>(device);
            if (!continent)
                return false;
            if (continent->name.is_empty()) {
                // The id is saved first because the message is made after the record is gone.
                int32_t id = continent->id;
                delete continent;
                return refuse_unnamed(device, "continent", id);
            }
            world->add_continent(continent);
        }
    }
    // Runs for every version, after any stored continents have been added.
    world->add_default_continents();
    return true;
}

void repair_nation_names(NATION* nation)
{
    if (nation->name.is_empty()) {
        if (!nation->short_name.is_empty())
            nation->name = nation->short_name;
        else if (!nation->abbreviation.is_empty())
            nation->name = nation->abbreviation;
        else {
            nation->name.set("#EMPTY");
            nation->short_name.set("#EMPTY");
            nation->abbreviation.set("???");
        }
    }
    if (nation->abbreviation.is_empty())
        nation->set_default_abbreviation();
    if (nation->demonym.is_empty())
        nation->demonym = nation->name;
    if (nation->short_name.is_empty())
        nation->short_name = nation->name;
}

void log_nation_flag(const char* text, const NATION* nation)
{
    KELM_STRING line(text);
    line.append_int(nation->id);
    line.append(" (");
    line.append(nation->name.c_str());
    line.append(")");
    log_line(line.c_str());
}

void check_usa_flags(WORLD* world, int32_t v)
{
    int32_t best_quality = 0;
    // From version 48 the flags are stored and are only reported here. Older records lack them, so
    // they are set by looking for the nation's name.
    if (v >= 48) {
        for (int32_t i = 0; i < world->nations.count; ++i) {
            auto* nation = static_cast<NATION*>(world->nations.get(i));
            if (nation->use_hardcoded_ml_player_origins)
                log_nation_flag("The flag 'use_hardcoded_ml_player_origins' is enabled for nation ID ", nation);
            if (nation->this_is_the_usa)
                log_nation_flag("The flag 'this_is_the_usa' is enabled for nation ID ", nation);
            if (nation->baseball_quality > best_quality)
                best_quality = nation->baseball_quality;
        }
    } else {
        bool found = false;
        for (int32_t i = 0; i < world->nations.count; ++i) {
            auto* nation = static_cast<NATION*>(world->nations.get(i));
            // Two spellings are accepted, in upper or lower case. A renamed nation is not found,
            // and the log then says that no flag was set.
            if (strcasecmp(nation->name.c_str(), "The United States") != 0 &&
                strcasecmp(nation->name.c_str(), "United States") != 0)
                continue;
            nation->use_hardcoded_ml_player_origins = 1;
            nation->this_is_the_usa = 1;
            found = true;
            log_nation_flag("Updated nation file version. Enabled 'use_hardcoded_ml_player_origins' and "
                            "'this_is_the_usa' for nation ID ",
                            nation);
        }
        if (!found)
            log_line("Updated nation file version, but were not able to find the nation record for the USA. "
                     "Could NOT enable 'use_hardcoded_ml_player_origins' and 'this_is_the_usa' for any nation "
                     "record.");
    }
    log_line_int("Max baseball quality in this world file is ", best_quality);
}

bool read_nations(WORLD* world, DATA_DEVICE* device, int32_t v)
{
    // Before version 35 no version stands in front of the list, and the entry from the head, or 1
    // below version 5, stays in force.
    if (v >= 35 && !read_list_version(device, CLASS_VERSION_NATION))
        return false;
    int32_t count = 0;
    if (!read_count(device, &count, 1, "nation"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* nation = read_element<NATION>(device);
        if (!nation)
            return false;
        // Done before the nation is added or dropped, so no nation enters the world without a name
        // or an abbreviation fallback.
        repair_nation_names(nation);
        // Up to version 33 a nation without cities is left out. No separate city list is read for
        // such records, so the cities can only have come with the nation itself.
        if (v <= 33 && nation->cities.count == 0) {
            delete nation;
            continue;
        }
        world->add_nation(nation);
    }
    // Sorting waits until all nations are in, and read_states and read_cities run after it.
    world->sort_nations_by_id();
    check_usa_flags(world, v);
    return true;
}

bool read_states(WORLD* world, DATA_DEVICE* device)
{
    int32_t count = 0;
    if (!read_list_version(device, CLASS_VERSION_STATE_LIST) || !read_count(device, &count, 1, "state"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* state = read_element<STATE>(device);
        if (!state)
            return false;
        if (state->name.is_empty()) {
            int32_t id = state->id;
            delete state;
            return refuse_unnamed(device, "state", id);
        }
        if (state->abbreviation.is_empty())
            state->set_default_abbreviation();
        // False means the state was not taken, so it still belongs to this function. The log line
        // needs its id and must come before the delete.
        if (!world->add_state(state, state->nation)) {
            log_dropped("state", state->id);
            delete state;
        }
    }
    return true;
}

bool read_cities(WORLD* world, DATA_DEVICE* device)
{
    int32_t count = 0;
    if (!read_list_version(device, CLASS_VERSION_CITY) || !read_count(device, &count, 1, "city"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* city = read_element<CITY>(device);
        if (!city)
            return false;
        if (city->name.is_empty()) {
            int32_t id = city->id;
            delete city;
            return refuse_unnamed(device, "city", id);
        }
        if (city->abbreviation.is_empty())
            city->set_default_abbreviation();
        // The city names both a nation and a state, so both kinds must be in the world before this
        // runs. A city that does not fit is dropped and the load goes on.
        if (!world->add_city(city->nation, city, city->state)) {
            log_dropped("city", city->id);
            delete city;
        }
    }
    return true;
}

bool read_regions(WORLD* world, DATA_DEVICE* device)
{
    int32_t count = 0;
    if (!read_list_version(device, CLASS_VERSION_REGION) || !read_count(device, &count, 1, "region"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* region = read_element<REGION>(device);
        if (!region)
            return false;
        if (region->name.is_empty()) {
            int32_t id = region->id;
            delete region;
            return refuse_unnamed(device, "region", id);
        }
        // Regions are added without a check of the result; read_geography sorts them once all are
        // in.
        world->add_region(region);
    }
    return true;
}

bool read_geography(WORLD* world, DATA_DEVICE* device, int32_t v)
{
    if (v >= 35 && !read_ethnicities(world, device))
        return false;
    // Below version 35 only nations are read here, with the default continents added before them.
    if (!read_continents(world, device, v) || !read_nations(world, device, v))
        return false;
    // The order is needed: states are filed under nations, and cities under nations and states, so
    // each list looks up records from those before it.
    if (v >= 35 && (!read_states(world, device) || !read_cities(world, device) || !read_regions(world, device)))
        return false;
    world->sort_regions();
    return true;
}

bool write_geography(WORLD* world, DATA_DEVICE* device)
{
    // Written as from version 35 on, each list with its version in front, and in the same order as
    // read_geography takes them.
    if (!write_list_version(device, CLASS_VERSION_ETHNICITY_LIST) || !write_list<PERSON_ETHNICITY>(device, world->ethnicities) ||
        !write_list_version(device, CLASS_VERSION_CONTINENT_LIST) || !write_list<CONTINENT>(device, world->continents) ||
        !write_list_version(device, CLASS_VERSION_NATION) || !write_list<NATION>(device, world->nations) ||
        !write_list_version(device, CLASS_VERSION_STATE_LIST))
        return false;
    // A state without an id cannot be referred to: it is not kept.
    int32_t states = 0;
    // The number must go out before the records, so a first pass counts them. Both passes must use
    // the same test, or the count would not fit what follows.
    for (int32_t i = 0; i < world->states.count; ++i) {
        auto* state = static_cast<STATE*>(world->states.get(i));
        if (state && state->id > 0)
            ++states;
    }
    if (!write_long(device, states))
        return false;
    for (int32_t i = 0; i < world->states.count; ++i) {
        auto* state = static_cast<STATE*>(world->states.get(i));
        if (state && state->id > 0 && !DATA_DEVICE_CLIENT::put_to_data_device(state, device))
            return false;
    }
    return write_list_version(device, CLASS_VERSION_CITY) && write_list<CITY>(device, world->cities) &&
           write_list_version(device, CLASS_VERSION_REGION) && write_list<REGION>(device, world->regions);
}

// ---- Leagues, games, events ------------------------------------------------

void validate_league_reference(WORLD* world, LEAGUE* league, const char* field, int32_t value, bool* clear)
{
    *clear = false;
    // 0 stands for "no league" and is not an error, so it is left as it is without a report.
    if (value == 0 || world->get_league(value))
        return;
    // The record keeps running with the reference removed, reported as
    // every other file's bad ids are: even with logging off.
    validate_record_ids("league ID", league->league_id, field, value);
    *clear = true;
}

bool read_leagues(WORLD* world, DATA_DEVICE* device)
{
    int32_t count = 0;
    if (!read_count(device, &count, 1, "league"))
        return false;
    DATABASE* database = world->database;
    if (database) {
        // -1 means that no league has been seen yet. Without that test, the lowest id could never
        // rise above the starting value.
        database->lowest_league_id = -1;
        database->highest_league_id = -1;
    }
    for (int32_t i = 0; i < count; ++i) {
        auto* league = read_element<LEAGUE>(device);
        if (!league)
            return false;
        world->leagues.add(league);
        if (database) {
            if (database->lowest_league_id == -1 || database->lowest_league_id > league->league_id)
                database->lowest_league_id = league->league_id;
            if (database->highest_league_id == -1 || database->highest_league_id < league->league_id)
                database->highest_league_id = league->league_id;
        }
    }
    // A second pass, because a league may name one that stands later in the record. Checking while
    // reading would clear good references.
    for (int32_t i = 0; i < world->leagues.count; ++i) {
        auto* league = static_cast<LEAGUE*>(world->leagues.get(i));
        bool clear = false;
        validate_league_reference(world, league, "parent_league_id", league->parent_league_id, &clear);
        if (clear)
            league->parent_league_id = 0;
        validate_league_reference(world, league, "feeding_league_id", league->feeding_league_id, &clear);
        if (clear)
            league->feeding_league_id = 0;
        validate_league_reference(world, league, "feeding_into_league_id", league->feeding_into_league_id, &clear);
        if (clear)
            league->feeding_into_league_id = 0;
    }
    return true;
}

bool read_games(WORLD* world, DATA_DEVICE* device)
{
    int32_t count = 0;
    if (!read_count(device, &count, SCHEDULED_GAME_MIN_BYTES, "scheduled game"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* game = read_element<SCHEDULED_GAME>(device);
        if (!game)
            return false;
        // The game is added before it is checked: a bad game stays in the list, marked as deleted,
        // and is not removed.
        world->scheduled_games.add(game);
        if (game->home_team == 0 || game->away_team == 0) {
            game->deleted = 1;
        } else if (!game->deleted) {
            // Needs the leagues, which read_world_record reads before the games. A game of a
            // deleted league is marked deleted too; a game whose league is not found is left
            // unchanged.
            LEAGUE* league = world->get_league(game->league_id);
            if (league && league->deleted)
                game->deleted = 1;
        }
    }
    return true;
}

// Older files numbered the event types before three types were inserted.
void renumber_event_type(LEAGUE_EVENT* event, int32_t v)
{
    // The steps build on each other and must stay in this order. Type 26 from version 20 goes to
    // 27, 28 and then 29. Type 27 from version 50 skips the first step and also ends at 29, while
    // type 27 from version 67 stays 27. Types below 26 never change.
    if (v <= 26 && event->type >= 26)
        ++event->type;
    if (v <= 65 && event->type >= 27)
        ++event->type;
    if (v <= 69 && event->type >= 28)
        ++event->type;
}

bool read_events(WORLD* world, DATA_DEVICE* device, int32_t v)
{
    int32_t count = 0;
    if (!read_count(device, &count, 1, "league event"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* event = read_element<LEAGUE_EVENT>(device);
        if (!event)
            return false;
        // Done before the event joins the list, so the world holds new numbers only.
        renumber_event_type(event, v);
        world->league_events.add(event);
    }
    return true;
}

// ---- Tail --------------------------------------------------------------

bool skip_old_transfer_settings(DATA_DEVICE* device, int32_t v)
{
    // Versions 18 to 20 hold two groups and 21 to 24 hold three. A group is six texts, two longs
    // and two bytes, and one more text ends the block: 13 texts for version 20, 19 for version 21.
    const int groups = v >= 21 ? 3 : 2;
    for (int g = 0; g < groups; ++g) {
        int32_t number = 0;
        uint8_t byte = 0;
        if (!skip_texts(device, 6) || !read_long(device, &number) || !read_long(device, &number) ||
            !read_char(device, &byte) || !read_char(device, &byte))
            return false;
    }
    return skip_texts(device, 1);
}

bool read_schools(WORLD* world, DATA_DEVICE* device, int32_t v)
{
    // Two steps by version: from 35 on a list version comes first, from 29 to 34 the count follows
    // at once, and below 29 there is nothing to read.
    if (v >= 35 && !read_list_version(device, CLASS_VERSION_SCHOOL_LIST))
        return false;
    if (v < 29)
        return true;
    int32_t count = 0;
    if (!read_count(device, &count, 1, "school"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* school = read_element<SCHOOL>(device);
        if (!school)
            return false;
        world->schools.add(school);
    }
    return true;
}

bool read_stories(WORLD* world, DATA_DEVICE* device, int32_t v)
{
    STORYLINE_ENGINE* engine = world->storyline_engine;
    // The caller must have set the engine before the record is read or written, as the stories are
    // kept there and not in the world.
    if (!engine) {
        device->error = 1;
        return false;
    }
    // Stories from an earlier load go first, so the engine holds just those of this record.
    engine->delete_ongoing_stories();
    if (v >= 49 && !read_long(device, &engine->last_story_id))
        return false;
    int32_t count = 0;
    if (!read_list_version(device, CLASS_VERSION_ONGOING_STORY) || !read_count(device, &count, 1, "ongoing story"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* story = read_element<ONGOING_STORY>(device);
        if (!story)
            return false;
        // Stories of versions 32 to 59 are read to get past their bytes, but they are not kept.
        if (v >= 60)
            engine->add_ongoing_story(story);
        else
            delete story;
    }
    return true;
}

bool write_stories(WORLD* world, DATA_DEVICE* device)
{
    STORYLINE_ENGINE* engine = world->storyline_engine;
    if (!engine) {
        device->error = 1;
        return false;
    }
    // The count must match the loop below, which writes stories that exist and are not finished.
    // Changing one test without the other would shift everything after it.
    if (!write_long(device, engine->last_story_id) || !write_list_version(device, CLASS_VERSION_ONGOING_STORY) ||
        !write_long(device, engine->count_unfinished_stories()))
        return false;
    for (int32_t i = 0; i < engine->ongoing.count; ++i) {
        auto* story = static_cast<ONGOING_STORY*>(engine->ongoing.get(i));
        if (story && !story->finished && !DATA_DEVICE_CLIENT::put_to_data_device(story, device))
            return false;
    }
    return true;
}

bool read_associations(WORLD* world, DATA_DEVICE* device, int32_t v)
{
    int32_t count = 0;
    if (!read_count(device, &count, 1, "association"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* association = new ASSOCIATION;
        // Associations have no entry in the version table: their layout follows from the data
        // version and the league version, so the leagues' version must be in force by now.
        if (!association->get_from_data_device(device, v, loaded_league_version)) {
            // Sets the error itself, so the device is marked as failed whatever the association's
            // reader has done.
            device->error = 1;
            delete association;
            return false;
        }
        world->associations.add(association);
    }
    return true;
}

bool read_tail(WORLD* world, DATA_DEVICE* device, int32_t v)
{
    // The order of the steps is the order of the bytes, and each version test tells from which
    // version on a part is stored. A new part needs a new data version and a test of its own here.
    WORLD_SETTINGS& settings = world->settings;
    if (v >= 16 && !world->last_automation_date.get_from_data_device(device))
        return false;
    if (!settings.get_result_emails_option(device, v))
        return false;
    // These settings existed only in versions 18 to 24; they are stepped over so that the
    // following parts are found.
    if (v >= 18 && v <= 24 && !skip_old_transfer_settings(device, v))
        return false;
    if (v >= 19) {
        if (!read_long(device, &current_league_id))
            return false;
        // The screens look the current league up: it must be one of the file.
        if (current_league_id != 0 && !world->get_league(current_league_id)) {
            log_line_int("Invalid current league ID ", current_league_id);
            // Falls back on the first league of the record, or on 0 when there are none.
            auto* first = static_cast<LEAGUE*>(world->leagues.get(0));
            current_league_id = first ? first->league_id : 0;
        }
    }
    if (!settings.get_display_and_transfer_options(device, v) || !read_schools(world, device, v) ||
        !settings.get_listing_options(device, v))
        return false;
    if (v >= 32) {
        bool read = read_stories(world, device, v);
        // The engine is only lent for the load, so the pointer is cleared before the result is
        // looked at, on failure as well. It is not deleted here.
        world->storyline_engine = nullptr;
        if (!read)
            return false;
    }
    // Covers records below version 32, which never reach the block above.
    world->storyline_engine = nullptr;
    settings.normalize_evaluation_weights();
    if (!settings.get_report_upload_method(device, v))
        return false;
    // Takes no bytes from the device; it changes the world by the record's version, after the
    // geography has been read.
    apply_built_in_nation_data(world, v);
    if (v >= 45 && !read_scrambled(device, &world->world_key))
        return false;
    if (!settings.get_injury_diagnosis_option(device, v))
        return false;
    if (v >= 52 && !read_associations(world, device, v))
        return false;
    if (!settings.get_season_options(device, v))
        return false;
    if (v >= 68 && !world->reserved_date.get_from_data_device(device))
        return false;
    return settings.get_draft_eligible_option(device, v);
}

bool write_tail(WORLD* world, DATA_DEVICE* device)
{
    // Writes every part without version tests, because the head names the newest data version. The
    // skipped settings of versions 18 to 24 have no counterpart here.
    WORLD_SETTINGS& settings = world->settings;
    if (!world->last_automation_date.put_to_data_device(device) || !settings.put_result_emails_option(device) ||
        !write_long(device, current_league_id) || !settings.put_display_and_transfer_options(device) ||
        !write_list_version(device, CLASS_VERSION_SCHOOL_LIST) || !write_list<SCHOOL>(device, world->schools) ||
        !settings.put_listing_options(device))
        return false;
    // The result is kept so that the engine pointer can be cleared before the chain goes on or
    // stops.
    bool written = write_stories(world, device);
    world->storyline_engine = nullptr;
    return written && settings.put_report_upload_method(device) && write_scrambled(device, world->world_key) &&
           settings.put_injury_diagnosis_option(device) && write_list<ASSOCIATION>(device, world->associations) &&
           settings.put_season_options(device) && world->reserved_date.put_to_data_device(device) &&
           settings.put_draft_eligible_option(device);
}

// The online access texts are kept out of the file: it stores them without
// a key. The commissioner's accounts file keeps them, under its key.
bool write_options_without_access_texts(WORLD* world, DATA_DEVICE* device)
{
    WORLD_SETTINGS& settings = world->settings;
    KELM_STRING first(settings.online_access_text_1);
    KELM_STRING second(settings.online_access_text_2);
    settings.online_access_text_1.empty();
    settings.online_access_text_2.empty();
    bool written = settings.put_options(device);
    // Put back whether or not the write succeeded, so a save leaves the settings in memory as they
    // were.
    settings.online_access_text_1 = first;
    settings.online_access_text_2 = second;
    return written;
}

}  // namespace

bool custom_folder_is_kept(const char* path)
{
    // The length is tested before a folder object is given the path, with the same limit that
    // make_custom_folder uses.
    if (!path || !*path || std::strlen(path) >= FOLDER_PATH_SIZE)
        return false;
    FOLDER folder;
    if (!folder.set_path_if_exists(path))
        return false;
    KELM_STRING text;
    // Goes through the same two steps as a save and a load: the path is turned into a macro text,
    // and a folder is made from that text. The answer therefore agrees with what a saved world
    // would get back.
    custom_folder_text(&folder, &text);
    FOLDER* kept = text.is_empty() ? nullptr : make_custom_folder(text);
    delete kept;
    return kept != nullptr;
}

// ---- The record ----------------------------------------------------------------

bool read_world_record(WORLD* world, DATA_DEVICE* device)
{
    current_world = world;
    int32_t v = 0;
    // The chain stops at the first section that fails, so no later section reads from a wrong
    // place. The version from the head is needed by most of the sections that follow.
    if (!read_head(world, device, &v) || !read_password(world, device, v) ||
        !read_custom_folders(world, device, v) || !world->settings.get_options(device, v))
        return false;
    WORLD_SETTINGS& settings = world->settings;
    // The download settings are not stored by themselves: for a registered online world they are
    // copied from the options just read.
    if (settings.online_registered) {
        world->ftp_league_file_download.league_file_name = settings.league_file_name;
        world->ftp_league_file_download.files_url = settings.league_file_url;
        world->ftp_league_file_download.use_ftp = false;
    }
    // Games look up their leagues, and the tail checks the current league, so the leagues must
    // come before both.
    if (!read_face_styles(world, device) || !read_geography(world, device, v) || !read_leagues(world, device) ||
        !read_games(world, device) || !read_events(world, device, v) || !read_tail(world, device, v))
        return false;
    current_world = nullptr;
    return true;
}

bool write_world_record(WORLD* world, DATA_DEVICE* device)
{
    // Must list the sections in the order read_world_record takes them. The geography goes out
    // after the options and face styles, although it does not depend on them.
    bool written = write_head(world, device) && write_scrambled(device, world->commissioner_password_key) &&
                   write_scrambled(device, world->commissioner_password) && write_custom_folders(world, device) &&
                   write_options_without_access_texts(world, device) && write_face_styles(device) &&
                   write_geography(world, device) && write_list<LEAGUE>(device, world->leagues) &&
                   write_list<SCHEDULED_GAME>(device, world->scheduled_games) && write_list<LEAGUE_EVENT>(device, world->league_events) &&
                   write_tail(world, device);
    // write_tail clears this as well, but it never runs when an earlier section fails, so the
    // pointer is cleared here for that case.
    world->storyline_engine = nullptr;
    return written;
}

// ---- Legacy encipherment ---------------------------------------------------------

bool get_legacy_commissioner_key(KELM_STRING* key)
{
    return get_program_key("legacy_commissioner_key", key);
}

void encipher_text(KELM_STRING* out, const char* key, const char* plain)
{
    // A null key or text gives an empty result instead of reaching the cipher. The key comes
    // before the text here, whereas decipher_text takes the text first; both are plain strings, so
    // the compiler does not notice a swap.
    out->set(key && plain ? UTILITY_FUNCTIONS::get_encrypted_string(key, plain) : "");
}

void decipher_text(KELM_STRING* out, const char* enciphered, const char* key)
{
    out->set(UTILITY_FUNCTIONS::get_decrypted_string(enciphered, key));
}

bool is_commissioner_hash_parameters(const char* text)
{
    // Only the answer matters; the parsed values are thrown away.
    HASH_PARAMETERS parameters;
    return parse_hash_parameters(text, &parameters);
}

// ---- Commissioner password -------------------------------------------------------

bool set_commissioner_hash_iterations(int32_t iterations)
{
    // The same bounds as in parse_hash_parameters. A count outside them would make hashes that the
    // next load no longer recognises.
    if (iterations < HASH_ITERATIONS_MIN || iterations > HASH_ITERATIONS_MAX)
        return false;
    hash_iterations = iterations;
    return true;
}

int32_t get_commissioner_hash_iterations()
{
    return hash_iterations;
}

void set_commissioner_salt_source(COMMISSIONER_SALT_SOURCE source)
{
    // Null brings back the system's random source, so a replacement can be undone.
    salt_source = source ? source : system_salt;
}

bool WORLD::commish_password_is_empty() const
{
    // Also true while the commissioner is logged in, with a password set, so the answer is really
    // "no password has to be asked for now".
    return commissioner_logged_in || commissioner_password.is_empty();
}

bool WORLD::set_commish_password(const char* password)
{
    // An empty or null password is accepted and removes the stored one. On a failure neither the
    // password nor the login state changes.
    if (!store_password_hash(this, password)) {
        add_to_log_file("WORLD::set_commish_password", "The password could not be hashed; the old one stays.");
        return false;
    }
    // Whoever has set the password counts as logged in, without entering it again.
    commissioner_logged_in = 1;
    return true;
}

bool WORLD::check_commish_password(const char* entered)
{
    // Null is no attempt: the login state stays as it was, unlike a wrong entry, which ends the
    // login.
    if (!entered)
        return false;
    if (commissioner_password.is_empty()) {
        // Without a password only an empty entry is accepted; any other text logs the commissioner
        // out.
        commissioner_logged_in = *entered == '\0' ? 1 : 0;
        return commissioner_logged_in != 0;
    }
    HASH_PARAMETERS parameters;
    unsigned char stored[HASH_BYTES];
    unsigned char hash[HASH_BYTES];
    // The entry is hashed with the stored count and salt, so the current setting for new hashes
    // plays no part. The steps run left to right, which means that the buffers are compared only
    // when both have been filled. CRYPTO_memcmp takes the same time wherever the first difference
    // lies.
    bool equal = parse_hash_parameters(commissioner_password_key.c_str(), &parameters) &&
                 from_hex(commissioner_password.c_str(), stored, HASH_BYTES) && derive_hash(entered, parameters, hash) &&
                 CRYPTO_memcmp(stored, hash, HASH_BYTES) == 0;
    commissioner_logged_in = equal ? 1 : 0;
    return equal;
}

// ---- Games in progress -------------------------------------------------------

namespace {

// A stored running game's id, park and designated-hitter switch before its
// game record, which is longer still.
constexpr int32_t RUNNING_GAME_MIN_BYTES = 9;

// What the game-file reader leaves to its caller: the players' links to
// their lines of this game and the league's baseline.
void resume_read_game(GAME* game)
{
    // Needs both teams and the scheduled game in place, which is why it runs after the game record
    // has been read and not before.
    for (TEAM* team : game->teams)
        for (int32_t i = 0; i < team->game_roster_list.count; i++)
            static_cast<PLAYER*>(team->game_roster_list.get(i))->relink_game_lines(game->scheduled_game);
    game->set_league_baseline();
}

}  // namespace

bool WORLD::write_running_game(GAME* game, DATA_DEVICE* device)
{
    SCHEDULED_GAME* scheduled = game ? game->scheduled_game : nullptr;
    // Checked before anything is written or changed, so a refused game goes on unharmed and no
    // bytes of it reach the device.
    if (!scheduled || !game->teams[0] || !game->teams[1]) {
        add_to_log_file("WORLD::write_real_time_state", "A running game has no scheduled game or teams.");
        return false;
    }
    // These two values stand before the game record because read_running_game needs them to create
    // the game. Without options, the park is 0 and the switch comes from the game's first entry.
    const int32_t park_id = game->options ? game->options->park_id : 0;
    const uint8_t use_dh = game->options ? game->options->use_dh : game->use_dh[0];
    // Writing the game record ends the game in memory; the day goes on
    // after a save, so the game is read straight back from the same bytes.
    MEMORY_DEVICE record;
    // The result is kept and not acted on yet: the game in memory has ended in either case and
    // must be brought back first.
    const bool built = game->put_to_data_device(&record);
    MEMORY_DEVICE copy(record.data(), record.size());
    // If this fails there is no running game left to go on with, so the links are not rebuilt.
    if (!game->get_from_data_device(&copy)) {
        add_to_log_file("WORLD::write_real_time_state", "A running game could not go on after it was stored.");
        return false;
    }
    resume_read_game(game);
    if (!built) {
        add_to_log_file("WORLD::write_real_time_state", "A running game could not be stored.");
        return false;
    }
    // The id, park and switch make the 9 bytes that the reader counts on as a minimum; the
    // buffered record follows. The caller has already written the number of games, so a failure
    // here must fail the whole state.
    if (!write_long(device, scheduled->game_id) || !write_long(device, park_id) || !write_char(device, use_dh) ||
        device->write(record.data(), record.size()) != record.size())
        return false;
    scheduled->in_progress = 1;
    return true;
}

bool WORLD::read_running_game(DATA_DEVICE* device)
{
    int32_t game_id = 0;
    int32_t park_id = 0;
    uint8_t use_dh = 0;
    if (!read_long(device, &game_id) || !read_long(device, &park_id) || !read_char(device, &use_dh))
        return false;
    // The id is looked up in the world's schedule, so the world record must have been read before
    // the real-time state.
    SCHEDULED_GAME* scheduled = get_scheduled_game(game_id);
    bool taken = false;
    // Looks for a game already rebuilt for the same scheduled game, so an id that occurs twice is
    // refused and not played twice.
    for (int32_t i = 0; scheduled && i < games_in_progress.count; ++i)
        taken = taken || static_cast<GAME*>(games_in_progress.get(i))->scheduled_game == scheduled;
    if (!scheduled || scheduled->played || taken) {
        add_to_log_file("WORLD::read_real_time_state", "Invalid running game id.");
        device->error = 1;
        return false;
    }
    auto* options = new GAME_OPTIONS();
    // Any value other than 0 counts as 1, so a stray byte does not reach the options.
    options->fill_from_real_time_state(park_id, use_dh != 0 ? 1 : 0);
    options->background_game = 1;
    GAME* game = scheduled->create_game(options);
    if (!game || !game->get_from_data_device(device)) {
        add_to_log_file("WORLD::read_real_time_state", "A running game could not be read.");
        // The ghost players are dropped before the delete, while the game can still be reached.
        // create_game may also have returned null, in which case only the options are left.
        if (game)
            game->drop_ghost_players();
        delete game;
        delete options;
        device->error = 1;
        return false;
    }
    resume_read_game(game);
    game->auto_play = 1;
    scheduled->in_progress = 1;
    // Added last, after everything that can fail, so the list holds only games that were rebuilt
    // completely.
    games_in_progress.add(game);
    return true;
}

void WORLD::drop_running_games()
{
    for (int32_t i = 0; i < games_in_progress.count; ++i) {
        auto* game = static_cast<GAME*>(games_in_progress.get(i));
        // A scheduled game that has been played is left alone; the others can be started again.
        if (game && game->scheduled_game && !game->scheduled_game->played)
            game->scheduled_game->in_progress = 0;
        if (game)
            game->drop_ghost_players();
    }
    games_in_progress.remove_all();
}

bool WORLD::write_real_time_state(DATA_DEVICE* device)
{
    // The clock values and the date come first, then the games, then the score updates: the order
    // that read_real_time_sections follows.
    if (!write_char(device, rts_running) || !write_long(device, rts_speed) || !write_long(device, rts_saved_speed) ||
        !write_long(device, rts_clock) || !write_long(device, rts_kept_value) ||
        !latest_date_simulated.put_to_data_device(device))
        return false;
    if (!write_long(device, games_in_progress.count))
        return false;
    for (int32_t i = 0; i < games_in_progress.count; ++i)
        if (!write_running_game(static_cast<GAME*>(games_in_progress.get(i)), device))
            return false;
    if (!write_long(device, score_updates.count))
        return false;
    for (int32_t i = 0; i < score_updates.count; ++i) {
        auto* update = static_cast<SCORE_UPDATE*>(score_updates.get(i));
        if (!update->text.put_to_data_device(device) || !write_short(device, update->runs[0]) ||
            !write_short(device, update->runs[1]) || !write_short(device, update->side) ||
            !write_long(device, update->team_ids[0]) || !write_long(device, update->team_ids[1]) ||
            !write_short(device, update->inning) || !write_char(device, update->kind) ||
            !write_long(device, update->league_id))
            return false;
    }
    return true;
}

namespace {

// The sections of the stored state after it was emptied; false at the
// first one that fails, whatever it left behind.
bool read_real_time_sections(WORLD* world, DATA_DEVICE* device)
{
    // Reads straight into the world, so a failure leaves some fields new and others old.
    // read_real_time_state cleans up after that.
    if (!read_char(device, &world->rts_running) || !read_long(device, &world->rts_speed) ||
        !read_long(device, &world->rts_saved_speed) || !read_long(device, &world->rts_clock) ||
        !read_long(device, &world->rts_kept_value) || !world->latest_date_simulated.get_from_data_device(device))
        return false;
    // A loaded real-time day starts paused.
    world->rts_speed = 0;
    int32_t games = 0;
    if (!read_long(device, &games))
        return false;
    // There cannot be more running games than scheduled ones, as each takes a different one. The
    // bytes set a second limit: 80 bytes left allow 80 / 9 = 8 games.
    if (games < 0 || games > world->scheduled_games.count || games > device->remaining() / RUNNING_GAME_MIN_BYTES) {
        add_to_log_file("WORLD::read_real_time_state", "Invalid running game count.");
        device->error = 1;
        return false;
    }
    for (int32_t i = 0; i < games; ++i)
        if (!world->read_running_game(device))
            return false;
    int32_t count = 0;
    if (!read_long(device, &count))
        return false;
    // The fields after the text take 21 bytes, four shorts, three longs and one byte, so the
    // minimum of 25 leaves 4 for the text.
    if (count < 0 || count > device->remaining() / SCORE_UPDATE_MIN_BYTES) {
        add_to_log_file("WORLD::read_real_time_state", "Invalid score update count.");
        device->error = 1;
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        auto* update = new SCORE_UPDATE;
        // Added before it is filled, so an update that fails halfway already belongs to the list
        // and goes when the list is cleared.
        world->score_updates.add(update);
        if (!update->text.get_from_data_device(device) || !read_short(device, &update->runs[0]) ||
            !read_short(device, &update->runs[1]) || !read_short(device, &update->side) ||
            !read_long(device, &update->team_ids[0]) || !read_long(device, &update->team_ids[1]) ||
            !read_short(device, &update->inning) || !read_char(device, &update->kind) ||
            !read_long(device, &update->league_id))
            return false;
    }
    return true;
}

}  // namespace

bool WORLD::read_real_time_state(DATA_DEVICE* device)
{
    // The old games go before the read, because read_running_game would otherwise find their
    // scheduled games taken and refuse the stored ones.
    drop_running_games();
    clear_score_updates();
    if (read_real_time_sections(this, device))
        return true;
    // A state read only in part starts no day: the games rebuilt before the
    // failing section would otherwise play on from a file that is damaged
    // after them, and their scheduled games would stay in progress.
    drop_running_games();
    clear_score_updates();
    // May already have been read as running, so it is reset along with the lists.
    rts_running = 0;
    return false;
}
