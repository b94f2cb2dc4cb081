/*
 * Loads, saves and maintains a human manager: his login, settings, shortlists, notes, job offers
 * and transactions. Reading follows the global human_managers_file_version, which must match the
 * file, while writing always puts out the newest layout. The records carry no field tags, so
 * reader and writer must keep the same order of fields. Passwords are saved as salted PBKDF2
 * hashes, and older ones are turned into hashes with the help of the manager's cipher key. The
 * lists given a delete callback own their entries; the two shortlists just point to records of the
 * current database.
 */
#include "model/staff/human_manager.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/id_updates.h"
#include "model/exchange/id_change_map.h"
#include "model/league/league_trans.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/encoders.h"
#include "platform/tools.h"
#include "platform/game_random.h"
#include "platform/record_list.h"
#include "platform/program_keys.h"
#include "platform/utility_functions.h"

// Shared by the readers of achievements, notes and managers. It starts at the newest version, so
// reading an older file needs it set beforehand.
int32_t human_managers_file_version = HUMAN_MANAGERS_FILE_VERSION;

namespace {

// ---- The stored cipher key is enciphered with a fixed key of the program
// (program_keys.cfg): the first for files below version 20, the second from
// 20 on.

KELM_STRING built_in_key(bool old_files)
{
    KELM_STRING key;
    get_program_key(old_files ? "manager_key_old" : "manager_key", &key);
    return key;
}

// Takes the key first, while decipher_text takes the text first. Both are plain character
// pointers, so swapped arguments would still compile.
KELM_STRING encipher_text(const char* key, const char* plain)
{
    return KELM_STRING(UTILITY_FUNCTIONS::get_encrypted_string(key, plain));
}

KELM_STRING decipher_text(const char* text, const char* key)
{
    return KELM_STRING(UTILITY_FUNCTIONS::get_decrypted_string(text, key));
}

// ---- Password hashes: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".

constexpr const char* HASH_PREFIX = "pbkdf2-sha256$";
// The count is stored in each hash, so a change here affects new hashes only; those already stored
// are checked with their own count.
constexpr int32_t HASH_ITERATIONS = 100000;
// Bounds the count read from a stored hash, so that a damaged number cannot keep a check busy for
// very long. HASH_ITERATIONS must not exceed it, or new hashes would be refused.
constexpr int32_t HASH_ITERATIONS_MAX = 10000000;
// The stored text does not tell its sizes: parse_hex expects exactly 32 digits of salt and 64 of
// hash. Changing either constant makes the hashes already saved unreadable.
constexpr int SALT_BYTES = 16;
constexpr int HASH_BYTES = 32;

// Looks at the prefix alone, so a damaged hash still counts as a hash: it is neither deciphered
// nor hashed again, and verify_password_hash refuses it.
bool is_password_hash(const char* text)
{
    return std::strncmp(text, HASH_PREFIX, std::strlen(HASH_PREFIX)) == 0;
}

void append_hex(KELM_STRING& out, const uint8_t* bytes, int n)
{
    // Two digits and the closing null. The zero padding matters, since parse_hex takes two digits
    // for each byte: 10 must become "0a", not "a".
    char pair[3];
    for (int i = 0; i < n; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", unsigned(bytes[i]));
        out.append(pair);
    }
}

// Exactly n bytes of hex digits, ending at the terminator character.
bool parse_hex(const char*& p, uint8_t* bytes, int n, char terminator)
{
    for (int i = 0; i < n; ++i) {
        int hi = hex_digit_value(p[0]);
        // The second digit is looked at only after a valid first one, so a text that ends early is
        // not read beyond its null.
        int lo = hi < 0 ? -1 : hex_digit_value(p[1]);
        if (lo < 0)
            return false;
        // For "3f" hi is 3 and lo is 15, which gives 3 * 16 + 15 = 63.
        bytes[i] = uint8_t(hi << 4 | lo);
        p += 2;
    }
    // On success p rests on the terminator itself; the caller steps over it.
    return *p == terminator;
}

// Used both to make and to check a hash, so the same text, salt and count give the same bytes. The
// salt must hold SALT_BYTES and out must have room for HASH_BYTES.
bool derive(const char* text, const uint8_t* salt, int32_t iterations, uint8_t* out)
{
    return PKCS5_PBKDF2_HMAC(text, int(std::strlen(text)), salt, SALT_BYTES, int(iterations),
                             EVP_sha256(), HASH_BYTES, out)
           == 1;
}

// Each call draws a new salt, so equal passwords get different texts. The output is touched only
// after the salt and the hash were both made. With 100000 iterations the text has 14 + 6 + 1 + 32
// + 1 + 64 = 118 characters.
bool make_password_hash(const char* text, KELM_STRING& out)
{
    uint8_t salt[SALT_BYTES];
    uint8_t hash[HASH_BYTES];
    if (RAND_bytes(salt, SALT_BYTES) != 1 || !derive(text, salt, HASH_ITERATIONS, hash))
        return false;
    out.set(HASH_PREFIX);
    out.append_int(HASH_ITERATIONS);
    out.append("$");
    append_hex(out, salt, SALT_BYTES);
    out.append("$");
    append_hex(out, hash, HASH_BYTES);
    return true;
}

// A damaged hash text never matches.
bool verify_password_hash(const char* stored, const char* text)
{
    const char* p = stored + std::strlen(HASH_PREFIX);
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so a value left by an
    // earlier call would make a good hash look damaged.
    errno = 0;
    long iterations = std::strtol(p, &end, 10);
    // No digits at all leave end at p. The upper bound also makes the later cast to int32_t
    // lossless.
    if (errno != 0 || end == p || *end != '$' || iterations < 1 || iterations > HASH_ITERATIONS_MAX)
        return false;
    p = end + 1;
    uint8_t salt[SALT_BYTES];
    uint8_t expected[HASH_BYTES];
    uint8_t actual[HASH_BYTES];
    if (!parse_hex(p, salt, SALT_BYTES, '$'))
        return false;
    ++p;
    // Asking for the null as terminator refuses a text with anything after the last digit.
    if (!parse_hex(p, expected, HASH_BYTES, '\0'))
        return false;
    if (!derive(text, salt, int32_t(iterations), actual))
        return false;
    // CRYPTO_memcmp takes the same time wherever the first difference lies, so the time of a check
    // does not tell how many bytes matched.
    return CRYPTO_memcmp(actual, expected, HASH_BYTES) == 0;
}

// ---- Record helpers.

// Every byte must be there: a file that ends inside the reserved bytes is
// damaged.
bool skip_reserved(DATA_DEVICE* device)
{
    uint8_t buffer[HUMAN_MANAGER_RESERVED_BYTES];
    if (device->read(buffer, HUMAN_MANAGER_RESERVED_BYTES) != HUMAN_MANAGER_RESERVED_BYTES) {
        device->error = 1;
        return false;
    }
    return true;
}

// Keeps the width that skip_reserved expects; a shorter block would shift each field after it.
bool write_reserved(DATA_DEVICE* device)
{
    const uint8_t zeros[HUMAN_MANAGER_RESERVED_BYTES] = {};
    if (device->write(zeros, HUMAN_MANAGER_RESERVED_BYTES) != HUMAN_MANAGER_RESERVED_BYTES) {
        device->error = 1;
        return false;
    }
    return true;
}

bool read_scrambled(DATA_DEVICE* device, KELM_STRING& text)
{
    if (!text.get_from_data_device(device))
        return false;
    text.unscramble_from_base64();
    return true;
}

// Scrambling changes a string in place, so it is done on a copy and the manager's own text stays
// plain after a save.
bool write_scrambled(DATA_DEVICE* device, const KELM_STRING& plain)
{
    KELM_STRING scrambled(plain);
    scrambled.scramble_to_base64();
    return scrambled.put_to_data_device(device);
}

// The number is kept as scrambled decimal text, so its length in the file varies. Text without
// leading digits gives 0.
bool read_scrambled_number(DATA_DEVICE* device, int32_t* value)
{
    KELM_STRING text;
    if (!read_scrambled(device, text))
        return false;
    *value = int32_t(std::strtol(text.c_str(), nullptr, 10));
    return true;
}

bool write_scrambled_number(DATA_DEVICE* device, int32_t value)
{
    KELM_STRING text;
    text.set_int(value);
    return write_scrambled(device, text);
}

// Reads a list of ids and keeps the records they name in the current
// database.
template <typename RECORD>
bool read_shortlist(DATA_DEVICE* device, PTRARRAY& list, RECORD* (DATABASE::*lookup)(int32_t) const)
{
    list.remove_all();
    int32_t n = 0;
    if (!read_record_count(device, &n, 4))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t id = 0;
        if (!read_long(device, &id))
            return false;
        // Each id is read even if its record is gone, deleted or there is no current database;
        // such ids are dropped without an error. The list can thus be shorter than the saved one,
        // while the place in the stream stays right.
        RECORD* record = current_database ? (current_database->*lookup)(id) : nullptr;
        if (record && !record->deleted)
            list.add(record);
    }
    return true;
}

// The list holds untyped pointers, so the caller has to name the record type. Each entry must be a
// live record of that type, as its id is taken straight from it.
template <typename RECORD>
bool write_shortlist(DATA_DEVICE* device, const PTRARRAY& list)
{
    if (!write_long(device, list.count))
        return false;
    for (int32_t i = 0; i < list.count; ++i)
        if (!write_long(device, static_cast<const RECORD*>(list.get(i))->id))
            return false;
    return true;
}

// The cells come from malloc in add_recently_visited, so they go back with free, not delete.
void free_cell(void* item) { std::free(item); }
// The cast restores the type, since deleting through a void pointer is undefined.
void delete_job_offer(void* item) { delete static_cast<MANAGER_JOB_OFFER*>(item); }

}  // namespace

// ---- ACHIEVEMENT

bool ACHIEVEMENT::get_from_data_device(DATA_DEVICE* device)
{
    if (!first_date.get_from_data_device(device) || !read_long(device, &kind)
        || !read_long(device, &count) || !text.get_from_data_device(device)
        || !second_text.get_from_data_device(device))
        return false;
    // Older files end the record before this date, which then keeps the value it had before the
    // read.
    if (human_managers_file_version >= HUMAN_MANAGER_ACHIEVEMENT_LAST_DATE_VERSION
        && !last_date.get_from_data_device(device))
        return false;
    return true;
}

// The last date is written without a version test, so the file must be marked with a version that
// has it.
bool ACHIEVEMENT::put_to_data_device(DATA_DEVICE* device)
{
    return first_date.put_to_data_device(device) && write_long(device, kind)
           && write_long(device, count) && text.put_to_data_device(device)
           && second_text.put_to_data_device(device) && last_date.put_to_data_device(device);
}

// ---- MANAGER_NOTE

MANAGER_NOTE::MANAGER_NOTE() { date.set_date(1, 2010, 1); }

bool MANAGER_NOTE::get_from_data_device(DATA_DEVICE* device)
{
    if (!date.get_from_data_device(device) || !read_char(device, &active)
        || !read_char(device, &repeat) || !read_long(device, &interval)
        || !read_long(device, &countdown) || !text.get_from_data_device(device)
        || !second_text.get_from_data_device(device) || !read_long(device, &values[0])
        || !read_long(device, &values[1]))
        return false;
    // A damaged or foreign file may hold any length; the editor and the
    // home page lay out no more than these.
    if (text.length() > NOTE_SUBJECT_MOST)
        text.set(std::string(text.c_str(), size_t(NOTE_SUBJECT_MOST)).c_str());
    // The whole text has been read by now, so the cut changes what is kept and not the place in
    // the stream. The temporary std::string supplies the closing null at the cut.
    if (second_text.length() > NOTE_TEXT_MOST)
        second_text.set(std::string(second_text.c_str(), size_t(NOTE_TEXT_MOST)).c_str());
    if (human_managers_file_version >= HUMAN_MANAGER_NOTE_VALUES_VERSION)
        return read_long(device, &values[2]) && read_long(device, &values[3]);
    // Older files hold just the first two values; the others are set to 0 so that nothing from
    // before the read remains.
    values[2] = 0;
    values[3] = 0;
    return true;
}

bool MANAGER_NOTE::put_to_data_device(DATA_DEVICE* device)
{
    return date.put_to_data_device(device) && write_char(device, active)
           && write_char(device, repeat) && write_long(device, interval)
           && write_long(device, countdown) && text.put_to_data_device(device)
           && second_text.put_to_data_device(device) && write_long(device, values[0])
           && write_long(device, values[1]) && write_long(device, values[2])
           && write_long(device, values[3]);
}

// ---- HUMAN_MANAGER

HUMAN_MANAGER::HUMAN_MANAGER()
{
    // With these callbacks the lists own what is added to them. The shortlists get none, because
    // their players and coaches belong to the database.
    job_history.delete_callback = delete_client;
    notes.delete_callback = delete_client;
    recently_visited.delete_callback = free_cell;
    achievements.delete_callback = delete_client;
    job_offers.delete_callback = delete_job_offer;
    gm_transactions.delete_callback = delete_client;

    person_type = PERSON_TYPE_MANAGER;
    height = 183;
    weight = 190;
    personality_loyalty = 150;
    ethnicity = 4;
    // The key draws from the game's generator before the two random values do. Swapping these
    // lines would change both values in a seeded run.
    renew_cipher_key();
    random_value_1 = random_1_to_n(HUMAN_MANAGER_RANDOM_MAX);
    random_value_2 = random_1_to_n(HUMAN_MANAGER_RANDOM_MAX);
}

HUMAN_MANAGER::~HUMAN_MANAGER()
{
    clear_job_history();
    clear_notes();
    clear_achievements();
    clear_job_offers();
    clear_gm_transactions();
    clear_recently_visited();
    // Lets go of the pointers only; the players and coaches are not this manager's to delete.
    player_shortlist.clear();
    coach_shortlist.clear();
}

void HUMAN_MANAGER::clear_job_history() { job_history.remove_all(); }
void HUMAN_MANAGER::clear_notes() { notes.remove_all(); }
void HUMAN_MANAGER::clear_achievements() { achievements.remove_all(); }
void HUMAN_MANAGER::clear_job_offers() { job_offers.remove_all(); }
void HUMAN_MANAGER::clear_gm_transactions() { gm_transactions.remove_all(); }

// Stores a copy, so the caller keeps its own line. The extra flag comes from the argument, not
// from the line, and fields not listed here keep their defaults.
void HUMAN_MANAGER::add_transaction(const LEAGUE_TRANS& line, uint8_t extra_flag)
{
    auto* copy = new LEAGUE_TRANS;
    copy->date = line.date;
    copy->type = line.type;
    copy->player_id = line.player_id;
    copy->team_id = line.team_id;
    copy->other_team_id = line.other_team_id;
    copy->text.set(line.text.c_str());
    copy->extra_flag = extra_flag;
    gm_transactions.add(copy);
}
void HUMAN_MANAGER::clear_recently_visited() { recently_visited.remove_all(); }

TEAM_HISTORY* HUMAN_MANAGER::get_job_history(int32_t index) const
{
    return static_cast<TEAM_HISTORY*>(job_history.get(index));
}

// The lookup is shared code; experience goes in by address so that it can be updated along with
// the history.
TEAM_HISTORY* HUMAN_MANAGER::get_team_history(int32_t team_id, int32_t year, bool create)
{
    return find_or_add_team_history(job_history, team_id, year, create, &experience);
}

// The array stores pointers, so each id gets a heap cell of its own. The list owns the cell once
// add succeeds; until then it has to be freed here. The same id may be added more than once.
bool HUMAN_MANAGER::add_recently_visited(int32_t player_id)
{
    auto* cell = static_cast<int32_t*>(std::malloc(sizeof(int32_t)));
    if (!cell)
        return false;
    *cell = player_id;
    if (!recently_visited.add(cell)) {
        std::free(cell);
        return false;
    }
    return true;
}

// Returns 0 when there is no cell, so 0 cannot be told from a missing entry.
int32_t HUMAN_MANAGER::get_recently_visited(int32_t index) const
{
    const auto* cell = static_cast<const int32_t*>(recently_visited.get(index));
    return cell ? *cell : 0;
}

// A password still enciphered with the old key no longer matches after this; a hashed one does not
// depend on the key.
void HUMAN_MANAGER::renew_cipher_key()
{
    // The key comes from the system's random source: the game's generator is
    // seeded and scripted, so its keys could be foreseen. The game's draws
    // for a key are still made, and left unused, so that every draw after
    // them in a seeded run stays where it was.
    const int32_t length = 20 + random_1_to_n(10);
    // The count and range of these draws must stay as they are. If the first draw gives 4, for
    // instance, 24 more follow, each from 1 to 55.
    for (int32_t i = 0; i < length; ++i)
        random_1_to_n('x' - 'B' + 1);
    cipher_key = rand_code_text();
}

// The allowance is set, not topped up, so what was left of it is not carried over.
void HUMAN_MANAGER::reset_daily_values()
{
    update_age();
    shop_allowance = HUMAN_MANAGER_SHOP_ALLOWANCE;
    new_job_today = 0;
}

// Null or empty text removes the password and counts as success. If no hash can be made, the old
// password stays in force. use_password is not changed here.
bool HUMAN_MANAGER::set_password(const char* text)
{
    if (!text || !*text) {
        // empty() clears the string here; the test for emptiness is is_empty().
        password.empty();
        return true;
    }
    KELM_STRING hash;
    if (!make_password_hash(text, hash))
        return false;
    password = hash;
    return true;
}

bool HUMAN_MANAGER::password_is_hashed() const
{
    return is_password_hash(password.c_str());
}

bool HUMAN_MANAGER::check_password(const char* text) const
{
    if (!text)
        return false;
    // With use_password off an empty entry is enough, but a typed text still has to match below.
    if (!use_password && !*text)
        return true;
    if (password.is_empty() && !*text)
        return true;
    if (!password.is_empty()) {
        if (is_password_hash(password.c_str()) ? verify_password_hash(password.c_str(), text)
                                               // enciphered by an older build, not yet hashed
                                               : encipher_text(cipher_key.c_str(), text).equals_string(password))
            return true;
    }
    // The league's main commissioner password opens every manager's login.
    WORLD* world = current_database ? current_database->world : nullptr;
    if (world && !world->commissioner_password.is_empty())
        return world->commish_password_is_empty() || world->check_commish_password(text);
    return false;
}

// Hands out the form to be saved without changing the manager, so a save can use it as well as a
// load. On failure nothing is put in out.
bool HUMAN_MANAGER::hash_stored_password(KELM_STRING& out) const
{
    // A finished hash is passed on as it is. Hashing it again would make the hash text itself the
    // password, and each save would lock the manager out.
    if (password.is_empty() || is_password_hash(password.c_str())) {
        out = password;
        return true;
    }
    // Typed in the set-up dialog, or enciphered with his key by an older
    // build: either way the plain text can be had, and is hashed.
    KELM_STRING plain = new_manager ? password : decipher_text(password.c_str(), cipher_key.c_str());
    return make_password_hash(plain.c_str(), out);
}

// The block is three flag characters followed by the password text. "X0X" and a hash, for
// instance, mean use_password on, default_manager off, new_manager on, with the password starting
// at index 3.
bool HUMAN_MANAGER::get_login_block(DATA_DEVICE* device)
{
    KELM_STRING block;
    if (!read_scrambled(device, block))
        return false;
    const char* text = block.c_str();
    const int32_t n = int32_t(std::strlen(text));
    // Each flag checks the length first, so a short block reads as flags that are off and an empty
    // password: "X" alone sets just use_password.
    use_password = n > 0 && text[0] == 'X';
    default_manager = n > 1 && text[1] == 'X';
    new_manager = n > 2 && text[2] == 'X';
    password.set(n > 3 ? text + 3 : "");
    return read_scrambled_number(device, &access_code);
}

bool HUMAN_MANAGER::put_login_block(DATA_DEVICE* device)
{
    KELM_STRING block;
    block.append(use_password ? "X" : "0");
    block.append(default_manager ? "X" : "0");
    block.append(new_manager ? "X" : "0");
    KELM_STRING stored;
    // The save fails here rather than write the password in another form than a hash. No device
    // call has failed at this point, so the error is set by hand.
    if (!hash_stored_password(stored)) {
        device->error = 1;
        return false;
    }
    block.append(stored.c_str());
    return write_scrambled(device, block) && write_scrambled_number(device, access_code);
}

// The order of the reads is the file format. Lists filled by hand below are not emptied first, so
// the record should be read into a newly made manager.
bool HUMAN_MANAGER::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t v = human_managers_file_version;
    if (!PERSON::get_from_data_device(device))
        return false;

    KELM_STRING key;
    if (!key.get_from_data_device(device))
        return false;
    // The key has three forms by age: plain at first, then enciphered with the old built-in key,
    // and with the newer one since the login block exists.
    if (v < HUMAN_MANAGER_CIPHERED_KEY_VERSION)
        cipher_key = key;
    else
        cipher_key = decipher_text(key.c_str(), built_in_key(v < HUMAN_MANAGER_LOGIN_BLOCK_VERSION).c_str());

    if (!read_long(device, &random_value_1) || !read_long(device, &random_value_2)
        || !read_long(device, &value_a) || !read_char(device, &value_b)
        || !read_char(device, &experience))
        return false;
    // Before the login block these were separate plain fields; new_manager and use_password follow
    // further down in such files.
    if (v < HUMAN_MANAGER_LOGIN_BLOCK_VERSION) {
        if (!password.get_from_data_device(device) || !read_char(device, &default_manager)
            || !read_long(device, &access_code))
            return false;
    } else if (!get_login_block(device)) {
        return false;
    }
    if (!read_long(device, &news_subscription) || !read_char(device, &shortlist_news))
        return false;
    // Both flags must be in place before the password is hashed at the end, because new_manager
    // decides whether the stored text is plain or enciphered.
    if (v < HUMAN_MANAGER_LOGIN_BLOCK_VERSION
        && (!read_char(device, &new_manager) || !read_char(device, &use_password)))
        return false;
    // Just the first five entries of both control arrays stand here. Entry 5 comes before the
    // reserved bytes and entry 6 after them.
    if (!read_short(device, &value_f) || !read_char(device, &on_vacation)
        || !read_chars(device, computer_control, 5) || !read_chars(device, vacation_computer_control, 5))
        return false;
    if (!read_char(device, &notify_dtd_injuries) || !read_char(device, &notify_injuries)
        || !read_char(device, &notify_personal_messages) || !read_char(device, &notify_trade_proposals))
        return false;
    if (!read_long(device, &injury_threshold) || !read_long(device, &dtd_threshold))
        return false;
    // The ids are looked up at once, so players and coaches must already be in the current
    // database.
    if (!read_shortlist<PLAYER>(device, player_shortlist, &DATABASE::get_player)
        || !read_shortlist<COACH>(device, coach_shortlist, &DATABASE::get_coach))
        return false;
    if (!read_record_list<TEAM_HISTORY>(device, job_history))
        return false;
    if (!read_char(device, &notify_off_dl) || !read_char(device, &shop_allowance))
        return false;

    int32_t n = 0;
    if (!read_record_count(device, &n, 11))
        return false;
    for (int32_t i = 0; i < n; ++i) {
        CALENDAR_DATE date;
        int32_t team = 0;
        if (!date.get_from_data_device(device) || !read_long(device, &team))
            return false;
        auto* offer = new MANAGER_JOB_OFFER;
        offer->team_id = team;
        offer->date = date;
        if (!job_offers.add(offer)) {
            // The list has not taken the offer, so nothing else would free it.
            delete offer;
            device->error = 1;
            return false;
        }
    }

    if (!read_char(device, &flag_e) || !read_char(device, &computer_control[5])
        || !read_char(device, &vacation_computer_control[5]) || !read_char(device, &cannot_be_fired))
        return false;
    if (!skip_reserved(device))
        return false;
    if (v >= HUMAN_MANAGER_KIND_6_VERSION) {
        if (!read_char(device, &computer_control[6]) || !read_char(device, &vacation_computer_control[6]))
            return false;
    } else {
        // Files without entry 6 take it over from entry 2, so a 1 there gives a 1 in both.
        computer_control[6] = computer_control[2];
        vacation_computer_control[6] = vacation_computer_control[2];
    }
    // From here on each field has its own version test, and one that the file lacks keeps the
    // value it had before the read. The tests must follow the order in which put_to_data_device
    // writes.
    if (v >= HUMAN_MANAGER_VALUE_C_VERSION && !read_long(device, &value_c))
        return false;
    if (v >= HUMAN_MANAGER_EMAIL_VERSION && !email_address.get_from_data_device(device))
        return false;
    if (v >= HUMAN_MANAGER_NEWS_KINDS_VERSION && !read_chars(device, news_kinds, HUMAN_MANAGER_NEWS_KINDS))
        return false;
    if (v >= HUMAN_MANAGER_NOTES_VERSION && !read_record_list<MANAGER_NOTE>(device, notes))
        return false;
    if (v >= HUMAN_MANAGER_VISITED_VERSION) {
        if (!read_record_count(device, &n, 4))
            return false;
        for (int32_t i = 0; i < n; ++i) {
            int32_t player_id = 0;
            if (!read_long(device, &player_id))
                return false;
            // This is a failure to store, not to read, so the device does not know of it and must
            // be marked.
            if (!add_recently_visited(player_id)) {
                device->error = 1;
                return false;
            }
        }
    }
    if (v >= HUMAN_MANAGER_ONLINE_NAME_VERSION) {
        // The version picks the reader, scrambled or plain; the negation makes a true result mean
        // that the read failed.
        if (v >= HUMAN_MANAGER_SCRAMBLED_ONLINE_VERSION ? !read_scrambled(device, online_user_name)
                                                        : !online_user_name.get_from_data_device(device))
            return false;
    }
    if (v >= HUMAN_MANAGER_ONLINE_ID_VERSION) {
        if (v >= HUMAN_MANAGER_SCRAMBLED_ONLINE_VERSION ? !read_scrambled_number(device, &online_user_id)
                                                        : !read_long(device, &online_user_id))
            return false;
    }
    if (v >= HUMAN_MANAGER_CONTACT_VERSION
        && (!forum_user_name.get_from_data_device(device)
            || !more_contact_info.get_from_data_device(device)
            || !profile_notes.get_from_data_device(device)))
        return false;
    if (v >= HUMAN_MANAGER_GM_TRANSACTIONS_VERSION && !read_record_list<LEAGUE_TRANS>(device, gm_transactions))
        return false;
    // The newer form is tested first, because a new file meets both conditions. Older files hold
    // whole hours, so 5 becomes 5.0, while the float can also hold 5.5.
    if (v >= HUMAN_MANAGER_FLOAT_TIME_ZONE_VERSION) {
        if (!read_float(device, &time_zone))
            return false;
    } else if (v >= HUMAN_MANAGER_TIME_ZONE_VERSION) {
        int32_t hours = 0;
        if (!read_long(device, &hours))
            return false;
        time_zone = float(hours);
    }
    if (v >= HUMAN_MANAGER_MINOR_INJURIES_VERSION && !read_char(device, &notify_minor_league_injuries))
        return false;
    if (v >= HUMAN_MANAGER_GM_ONLY_VERSION && !read_char(device, &gm_only))
        return false;
    if (v >= HUMAN_MANAGER_ACHIEVEMENTS_VERSION && !read_record_list<ACHIEVEMENT>(device, achievements))
        return false;
    if (v >= HUMAN_MANAGER_NOTIFY_ACHIEVEMENTS_VERSION && !read_char(device, &notify_achievements))
        return false;
    // A password of an older file is kept only as its hash from here on; if
    // no hash can be made it stays as read, so it still opens nothing else.
    KELM_STRING hashed;
    // This needs cipher_key, new_manager and the password, and so comes after all reads. A failure
    // here does not fail the load.
    if (hash_stored_password(hashed))
        password = hashed;
    return true;
}

// Writes without version tests, so the file has to be marked with the newest version for
// get_from_data_device to read it back.
bool HUMAN_MANAGER::put_to_data_device(DATA_DEVICE* device)
{
    if (!PERSON::put_to_data_device(device))
        return false;
    // An empty key is written as empty text. The argument false picks the key that the reader
    // takes for files with a login block.
    KELM_STRING key = cipher_key.is_empty() ? KELM_STRING()
                                            : encipher_text(built_in_key(false).c_str(), cipher_key.c_str());
    if (!key.put_to_data_device(device))
        return false;
    if (!write_long(device, random_value_1) || !write_long(device, random_value_2)
        || !write_long(device, value_a) || !write_char(device, value_b)
        || !write_char(device, experience))
        return false;
    if (!put_login_block(device))
        return false;
    if (!write_long(device, news_subscription) || !write_char(device, shortlist_news))
        return false;
    if (!write_short(device, value_f) || !write_char(device, on_vacation)
        || !write_chars(device, computer_control, 5) || !write_chars(device, vacation_computer_control, 5))
        return false;
    if (!write_char(device, notify_dtd_injuries) || !write_char(device, notify_injuries)
        || !write_char(device, notify_personal_messages) || !write_char(device, notify_trade_proposals))
        return false;
    if (!write_long(device, injury_threshold) || !write_long(device, dtd_threshold))
        return false;
    // Only the ids are saved, each taken from the record as it is now.
    if (!write_shortlist<PLAYER>(device, player_shortlist) || !write_shortlist<COACH>(device, coach_shortlist))
        return false;
    if (!write_record_list(device, job_history))
        return false;
    if (!write_char(device, notify_off_dl) || !write_char(device, shop_allowance))
        return false;
    if (!write_long(device, job_offers.count))
        return false;
    // The date goes before the team id, the order in which the reader takes them.
    for (int32_t i = 0; i < job_offers.count; ++i) {
        auto* offer = static_cast<MANAGER_JOB_OFFER*>(job_offers.get(i));
        if (!offer->date.put_to_data_device(device) || !write_long(device, offer->team_id))
            return false;
    }
    if (!write_char(device, flag_e) || !write_char(device, computer_control[5])
        || !write_char(device, vacation_computer_control[5]) || !write_char(device, cannot_be_fired))
        return false;
    // Must stay between entries 5 and 6 of the control arrays, where the reader skips it.
    if (!write_reserved(device))
        return false;
    if (!write_char(device, computer_control[6]) || !write_char(device, vacation_computer_control[6]))
        return false;
    if (!write_long(device, value_c) || !email_address.put_to_data_device(device)
        || !write_chars(device, news_kinds, HUMAN_MANAGER_NEWS_KINDS))
        return false;
    if (!write_record_list(device, notes))
        return false;
    if (!write_long(device, recently_visited.count))
        return false;
    for (int32_t i = 0; i < recently_visited.count; ++i)
        if (!write_long(device, get_recently_visited(i)))
            return false;
    if (!write_scrambled(device, online_user_name) || !write_scrambled_number(device, online_user_id))
        return false;
    if (!forum_user_name.put_to_data_device(device) || !more_contact_info.put_to_data_device(device)
        || !profile_notes.put_to_data_device(device))
        return false;
    if (!write_record_list(device, gm_transactions))
        return false;
    if (!write_float(device, time_zone) || !write_char(device, notify_minor_league_injuries)
        || !write_char(device, gm_only))
        return false;
    if (!write_record_list(device, achievements))
        return false;
    // The last field of the record. A new one belongs after it, with its own version test after
    // the last read in get_from_data_device.
    return write_char(device, notify_achievements);
}

// Changes the ids that the manager stores himself; a null map means there is nothing to change.
// The shortlists need no step here, since they hold pointers and not ids.
void HUMAN_MANAGER::remap_ids(const ID_CHANGE_MAP* map)
{
    if (map == nullptr)
        return;
    remap_membership_ids(map);
    for (int32_t i = 0; i < job_history.count; ++i) {
        if (TEAM_HISTORY* history = get_job_history(i))
            history->remap_ids(map);
    }
    // Runs backwards because a removal moves later entries down. Going forwards, removing entry 1
    // would put entry 2 in its place and the next turn would pass over it.
    for (int32_t i = recently_visited.count - 1; i >= 0; --i) {
        int32_t* player_id = static_cast<int32_t*>(recently_visited.get(i));
        if (player_id == nullptr || *player_id == 0)
            continue;
        *player_id = map_changed_id(*player_id, ID_KIND_PLAYER, map);
        // An id mapped to 0 leaves the list, and the cell must not be used after that. Cells that
        // already held 0 were skipped above and stay.
        if (*player_id == 0)
            recently_visited.remove_at(i);
    }
    // Unlike the visited players, an offer stays in the list even if its team id becomes 0.
    for (int32_t i = 0; i < job_offers.count; ++i) {
        if (auto* offer = static_cast<MANAGER_JOB_OFFER*>(job_offers.get(i)))
            offer->team_id = map_changed_id(offer->team_id, ID_KIND_TEAM, map);
    }
    // The lines are kept whatever the map gives, so the log does not get shorter; just the ids in
    // them change.
    for (int32_t i = 0; i < gm_transactions.count; ++i) {
        if (auto* entry = static_cast<LEAGUE_TRANS*>(gm_transactions.get(i))) {
            entry->player_id = map_changed_id(entry->player_id, ID_KIND_PLAYER, map);
            entry->team_id = map_changed_id(entry->team_id, ID_KIND_TEAM, map);
            entry->other_team_id = map_changed_id(entry->other_team_id, ID_KIND_TEAM, map);
        }
    }
}
