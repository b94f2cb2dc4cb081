/*
 * Checks the manager's own record by writing it to memory and reading it back, in the newest
 * layout, in hand-built older ones and in damaged form, along with passwords, commissioner mode,
 * team control and the reputation grade. The reader depends on global version numbers, the current
 * database and the random script, so the base fixture sets these before a test and puts them back
 * afterwards. A derived fixture adds a small database of teams, players and coaches for the tests
 * that look records up. Most tests pass through bytes_of and read_from, which turn a manager into
 * bytes and back.
 */
#include "model/staff/human_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_trans.h"
#include "model/league/league_version.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/random.h"

namespace {

using BYTES = std::vector<uint8_t>;

// The scrambled texts draw their frame bytes from the platform generator;
// the same seed before each write makes two writes comparable.
BYTES bytes_of(HUMAN_MANAGER& manager)
{
    seed_random_generator(&global_random_state, 4096);
    MEMORY_DEVICE device;
    EXPECT_TRUE(manager.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

// The number of bytes left is reported even when reading fails. Callers that expect 0 thereby
// prove that the reader consumed the whole record, not just that it was content with the start.
bool read_from(HUMAN_MANAGER& manager, const BYTES& bytes, int32_t* left = nullptr)
{
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    bool ok = manager.get_from_data_device(&device);
    if (left)
        *left = device.remaining();
    return ok;
}

// A password enciphered with a key the way older builds stored it: every
// character combined with the key's byte sum, written "%02X ".
std::string legacy_cipher(const char* key, const char* text)
{
    // The sum wraps at 256. With the key "BC" it is 66 + 67 = 133, or 85 in hexadecimal, and the
    // letter "a" (61) combined with it gives E4, so the text "a" becomes "E4 ".
    uint8_t k = 0;
    for (const char* p = key; *p; ++p)
        k = uint8_t(k + uint8_t(*p));
    std::string out;
    // Room for two digits, the space and the terminator.
    char group[4];
    for (const char* p = text; *p; ++p) {
        // The cast to uint8_t comes before the combination; a character above 127 could otherwise
        // be sign-extended and print as more than two digits.
        std::snprintf(group, sizeof group, "%02X ", unsigned(uint8_t(*p) ^ k));
        out += group;
    }
    return out;
}

// Gives the record values that can be told from a new manager's where a test depends on it: a
// threshold of 14 against the default 3, for instance, or a time zone of 2.5 against -5. An item
// that the reader skips then shows up as its default.
void populate(HUMAN_MANAGER& m)
{
    m.first_name_id = 21;
    m.last_name_id = 22;
    m.date_of_birth.set_date(3, 1975, 9);
    m.team_id = 3;
    m.league_id = 100;
    m.organization_id = 3;
    m.email_address.set("gm@example.org");
    m.online_user_name.set("skarvet_gm");
    m.online_user_id = 4321;
    m.forum_user_name.set("gm_forum");
    m.more_contact_info.set("Evenings only");
    m.profile_notes.set("Builds through the draft");
    m.value_a = 31;
    m.value_b = 32;
    m.experience = 6;
    m.shop_allowance = 1;
    m.value_c = 77;
    m.on_vacation = 1;
    for (int kind = 0; kind < HUMAN_MANAGER_DECISION_KINDS; ++kind) {
        m.computer_control[kind] = uint8_t(kind % 2);
        m.vacation_computer_control[kind] = uint8_t((kind + 1) % 2);
    }
    m.computer_control[6] = 0;        // kind 2 holds 0, so older files show
    m.vacation_computer_control[6] = 0;  // the copy of kind 2 as 1
    m.vacation_computer_control[2] = 1;
    // After these lines kind 2 is 1 and kind 6 is 0 in both arrays. Versions below 3 have no kind
    // 6 and take it from kind 2, so the expected value there is 1, while later versions must bring
    // back the 0.
    m.computer_control[2] = 1;
    m.notify_dtd_injuries = 1;
    m.notify_injuries = 0;
    m.notify_personal_messages = 0;
    m.notify_trade_proposals = 0;
    m.notify_off_dl = 0;
    m.notify_minor_league_injuries = 1;
    m.injury_threshold = 14;
    m.dtd_threshold = 5;
    m.default_manager = 1;
    m.use_password = 1;
    m.cannot_be_fired = 1;
    m.access_code = 12345;
    // The half tells the layouts apart: version 14 stores a whole number and gives back 2, later
    // versions keep 2.5.
    m.time_zone = 2.5f;
    m.news_subscription = 4;
    m.shortlist_news = 0;
    m.flag_e = 0;
    m.news_kinds[3] = 0;
    m.notify_achievements = 0;
    m.gm_only = 1;
    m.random_value_1 = 111;
    m.random_value_2 = 222;
    // A negative value shows that the sign survives the two-byte field.
    m.value_f = -3;

    TEAM_HISTORY* season = new TEAM_HISTORY;
    season->team_id = 3;
    season->year = 2030;
    season->w = 88;
    season->batting_stats.pa = 10;  // a line read back with pa 0 derives it
    m.job_history.add(season);
    MANAGER_NOTE* note = new MANAGER_NOTE;
    note->active = 1;
    note->repeat = 1;
    note->interval = 30;
    note->countdown = 12;
    note->text.set("Check the waiver wire");
    for (int i = 0; i < MANAGER_NOTE_VALUES; ++i)
        note->values[i] = 6 + i;  // the last is 9
    m.notes.add(note);
    m.add_recently_visited(501);
    m.add_recently_visited(502);
    ACHIEVEMENT* achievement = new ACHIEVEMENT;
    achievement->first_date.set_date(9, 2030, 28);
    // Differs from the first date and is stored from version 23 on, so older layouts must come
    // back with this date unset.
    achievement->last_date.set_date(9, 2031, 30);
    achievement->kind = 12;
    achievement->count = 2;
    achievement->text.set("Won the division");
    m.achievements.add(achievement);
    auto* offer = new MANAGER_JOB_OFFER;
    offer->date.set_date(10, 2031, 5);
    offer->team_id = 9;
    m.job_offers.add(offer);
    LEAGUE_TRANS* move = new LEAGUE_TRANS;
    move->date.set_date(7, 2031, 30);
    move->type = 3;
    move->player_id = 501;
    move->team_id = 3;
    move->other_team_id = 9;
    move->text.set("for cash");
    move->extra_flag = 1;
    m.gm_transactions.add(move);
}

// Saves and restores the globals that decide how records are read. Without this, a test that sets
// an old file version would change the outcome of those that run after it.
class HumanManagerRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        person_record_version = PERSON_RECORD_VERSION;
        fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
        teams_file_version = 33;
        loaded_league_version = LEAGUE_RECORD_VERSION;
        human_managers_file_version = HUMAN_MANAGERS_FILE_VERSION;
        saved_database = current_database;
        // Without a database the reader has nowhere to look up shortlisted players and coaches;
        // tests that need them use the derived fixture.
        current_database = nullptr;
    }
    void TearDown() override
    {
        person_record_version = saved[0];
        fielding_stats_record_version = saved[1];
        teams_file_version = saved[2];
        loaded_league_version = saved[3];
        human_managers_file_version = saved[4];
        current_database = saved_database;
        // Scripted draws that a test left unused must not reach the next one.
        set_random_script(nullptr, 0);
    }

    // Filled when the fixture object is constructed, which is before SetUp overwrites the globals.
    // TearDown relies on this order of the five values.
    int32_t saved[5] = {person_record_version, fielding_stats_record_version, teams_file_version,
                        loaded_league_version, human_managers_file_version};
    DATABASE* saved_database = nullptr;
};

TEST_F(HumanManagerRecord, NewManagerDefaults)
{
    // The game's draws for a 30-letter key are still taken (and left unused:
    // the key comes from the system), then the manager's random values.
    int32_t script[34] = {};
    // The highest draw asks for the longest key, 30 letters. With this draw, the 30 letters and
    // the two random values, 33 entries of the script are used.
    script[0] = DUVA_RAND_MAX;
    for (int i = 1; i <= 30; ++i)
        script[i] = i == 1 ? 0 : DUVA_RAND_MAX;
    script[31] = 0;              // random value 1 is 1
    script[32] = DUVA_RAND_MAX;  // random value 2 is 60000
    set_random_script(script, 33);
    HUMAN_MANAGER m;
    EXPECT_EQ(m.person_type, PERSON_TYPE_MANAGER);
    EXPECT_EQ(m.height, 183);
    EXPECT_EQ(m.weight, 190);
    EXPECT_EQ(m.personality_loyalty, 150);
    EXPECT_EQ(m.ethnicity, 4);
    // The length is tested as a range because the key does not follow the script; any length from
    // 21 to 30 is valid.
    EXPECT_GE(m.cipher_key.length(), 21);
    EXPECT_LE(m.cipher_key.length(), 30);
    for (int32_t i = 0; i < m.cipher_key.length(); ++i)
        EXPECT_TRUE(m.cipher_key.c_str()[i] >= 'B' && m.cipher_key.c_str()[i] <= 'x') << i;
    EXPECT_EQ(m.random_value_1, 1);
    EXPECT_EQ(m.random_value_2, HUMAN_MANAGER_RANDOM_MAX);
    EXPECT_EQ(m.shop_allowance, 3);
    EXPECT_EQ(m.injury_threshold, 3);
    EXPECT_EQ(m.dtd_threshold, 20);
    EXPECT_EQ(m.news_subscription, 3);
    EXPECT_EQ(m.time_zone, -5.0f);
    EXPECT_EQ(m.notify_injuries, 1);
    EXPECT_EQ(m.notify_dtd_injuries, 0);
    EXPECT_EQ(m.flag_e, 1);
    EXPECT_FALSE(m.is_commissioner());

    // The key ignores the game's generator: the scripted draws that once
    // gave 21 letters 'B' are used up, but do not foresee it.
    int32_t shortest[23] = {};
    // The first draw of 0 stands for the shortest length, 21, and 21 letter draws follow. That
    // uses entries 0 to 21, so the next draw must be entry 22, the 777. One draw more or fewer
    // would shift the rest of the game's random sequence.
    shortest[22] = 777;
    set_random_script(shortest, 23);
    m.renew_cipher_key();
    EXPECT_EQ(duva_rand(), 777) << "the game's draws for a key stay as many as before";
    set_random_script(nullptr, 0);
    const std::string key = m.cipher_key.c_str();
    EXPECT_GE(key.size(), 21u);
    EXPECT_LE(key.size(), 30u);
    EXPECT_NE(key, "BBBBBBBBBBBBBBBBBBBBB");
    for (char c : key)
        EXPECT_TRUE(c >= 'B' && c <= 'x') << int(c);
}

TEST_F(HumanManagerRecord, PopulatedRoundTripIsByteIdentical)
{
    HUMAN_MANAGER original;
    populate(original);
    ASSERT_TRUE(original.set_password("secret"));
    const BYTES first = bytes_of(original);
    const std::string key = original.cipher_key.c_str();
    // The search must run to the end without a match: the key may not stand readable in the file.
    EXPECT_EQ(std::search(first.begin(), first.end(), key.begin(), key.end()), first.end());

    HUMAN_MANAGER copy;
    int32_t left = -1;
    ASSERT_TRUE(read_from(copy, first, &left));
    EXPECT_EQ(left, 0);
    // Equal bytes also show that the stored hash was passed through unchanged, since hashing again
    // with a new salt would alter them. The checks of single fields below catch an item that both
    // the writer and the reader leave out, which a comparison of bytes cannot see.
    EXPECT_EQ(bytes_of(copy), first);

    EXPECT_STREQ(copy.cipher_key.c_str(), original.cipher_key.c_str());
    EXPECT_STREQ(copy.password.c_str(), original.password.c_str());
    EXPECT_TRUE(copy.check_password("secret"));
    EXPECT_EQ(copy.access_code, 12345);
    EXPECT_EQ(copy.default_manager, 1);
    EXPECT_EQ(copy.use_password, 1);
    EXPECT_EQ(copy.online_user_id, 4321);
    EXPECT_STREQ(copy.online_user_name.c_str(), "skarvet_gm");
    EXPECT_STREQ(copy.profile_notes.c_str(), "Builds through the draft");
    EXPECT_EQ(copy.time_zone, 2.5f);
    EXPECT_EQ(copy.job_history.count, 1);
    EXPECT_EQ(copy.get_recently_visited(1), 502);
    ASSERT_EQ(copy.job_offers.count, 1);
    EXPECT_EQ(static_cast<MANAGER_JOB_OFFER*>(copy.job_offers.get(0))->team_id, 9);
    ASSERT_EQ(copy.achievements.count, 1);
    EXPECT_TRUE(static_cast<ACHIEVEMENT*>(copy.achievements.get(0))->last_date.is_set());
    ASSERT_EQ(copy.gm_transactions.count, 1);
    EXPECT_STREQ(static_cast<LEAGUE_TRANS*>(copy.gm_transactions.get(0))->text.c_str(), "for cash");
}

// ---- Older files, written item by item as their version stores them.

void put_text(MEMORY_DEVICE& d, const char* text)
{
    KELM_STRING s(text);
    s.put_to_data_device(&d);
}

void put_scrambled(MEMORY_DEVICE& d, const char* text)
{
    KELM_STRING s(text);
    s.scramble_to_base64();
    s.put_to_data_device(&d);
}

// Builds the record as version v lays it out, taking the values from m. The sequence of the
// statements is the layout, and each condition names the version from which an item is present or
// the form it has there. The result holds no version number, so the test must set the global one
// before reading it.
BYTES old_record(HUMAN_MANAGER& m, int32_t v)
{
    MEMORY_DEVICE d;
    // The qualified call writes the person part alone; an ordinary call would run the manager's
    // own writer.
    m.PERSON::put_to_data_device(&d);
    // The key is plain below version 4; an empty key stays empty later on.
    put_text(d, v < 4 ? m.cipher_key.c_str() : "");
    write_long(&d, m.random_value_1);
    write_long(&d, m.random_value_2);
    write_long(&d, m.value_a);
    write_char(&d, m.value_b);
    write_char(&d, m.experience);
    if (v < 20) {
        put_text(d, m.password.c_str());
        write_char(&d, m.default_manager);
        write_long(&d, m.access_code);
    } else {
        // From version 20 the three flags and the password share one scrambled text. The populated
        // manager gives "XX0" followed by his hash: password in use, default manager, not new.
        std::string block = std::string(m.use_password ? "X" : "0") + (m.default_manager ? "X" : "0")
                            + (m.new_manager ? "X" : "0") + m.password.c_str();
        put_scrambled(d, block.c_str());
        // The code is turned into decimal digits first, so 12345 travels as a scrambled
        // five-character text instead of a plain four-byte number.
        put_scrambled(d, std::to_string(m.access_code).c_str());
    }
    write_long(&d, m.news_subscription);
    write_char(&d, m.shortlist_news);
    // Before version 20 these two flags stand apart from the password, after the news settings,
    // and in the opposite order to the later text, where use_password comes first.
    if (v < 20) {
        write_char(&d, m.new_manager);
        write_char(&d, m.use_password);
    }
    write_short(&d, m.value_f);
    write_char(&d, m.on_vacation);
    // Kinds 0 to 4 are stored here in two runs. Kind 5 follows further down in all versions, and
    // kind 6 from version 3 on.
    for (int k = 0; k < 5; ++k)
        write_char(&d, m.computer_control[k]);
    for (int k = 0; k < 5; ++k)
        write_char(&d, m.vacation_computer_control[k]);
    for (uint8_t flag : {m.notify_dtd_injuries, m.notify_injuries, m.notify_personal_messages,
                         m.notify_trade_proposals})
        write_char(&d, flag);
    write_long(&d, m.injury_threshold);
    write_long(&d, m.dtd_threshold);
    write_long(&d, 0);  // player shortlist
    write_long(&d, 0);  // coach shortlist
    write_long(&d, m.job_history.count);
    for (int32_t i = 0; i < m.job_history.count; ++i)
        m.get_job_history(i)->put_to_data_device(&d);
    write_char(&d, m.notify_off_dl);
    write_char(&d, m.shop_allowance);
    write_long(&d, m.job_offers.count);
    for (int32_t i = 0; i < m.job_offers.count; ++i) {
        auto* offer = static_cast<MANAGER_JOB_OFFER*>(m.job_offers.get(i));
        offer->date.put_to_data_device(&d);
        write_long(&d, offer->team_id);
    }
    write_char(&d, m.flag_e);
    write_char(&d, m.computer_control[5]);
    write_char(&d, m.vacation_computer_control[5]);
    write_char(&d, m.cannot_be_fired);
    for (int i = 0; i < 10; ++i)
        write_char(&d, uint8_t(0xEE));  // reserved: whatever they hold is skipped
    if (v >= 3) {
        write_char(&d, m.computer_control[6]);
        write_char(&d, m.vacation_computer_control[6]);
    }
    if (v >= 5)
        write_long(&d, m.value_c);
    if (v >= 6)
        put_text(d, m.email_address.c_str());
    if (v >= 7)
        for (uint8_t kind : m.news_kinds)
            write_char(&d, kind);
    if (v >= 8) {
        write_long(&d, m.notes.count);
        for (int32_t i = 0; i < m.notes.count; ++i) {
            auto* note = static_cast<MANAGER_NOTE*>(m.notes.get(i));
            note->date.put_to_data_device(&d);
            write_char(&d, note->active);
            write_char(&d, note->repeat);
            write_long(&d, note->interval);
            write_long(&d, note->countdown);
            note->text.put_to_data_device(&d);
            note->second_text.put_to_data_device(&d);
            // Versions 8 to 17 hold two values for a note and later ones four. A reader that took
            // four from an older note would eat into the items behind it.
            for (int k = 0; k < (v >= 18 ? 4 : 2); ++k)
                write_long(&d, note->values[k]);
        }
    }
    if (v >= 9) {
        write_long(&d, m.recently_visited.count);
        for (int32_t i = 0; i < m.recently_visited.count; ++i)
            write_long(&d, m.get_recently_visited(i));
    }
    if (v >= 10) {
        // The name is plain text in versions 10 and 11 and scrambled from 12 on. The user id below
        // changes at the same version, from a four-byte number to scrambled digits.
        if (v >= 12)
            put_scrambled(d, m.online_user_name.c_str());
        else
            put_text(d, m.online_user_name.c_str());
    }
    if (v >= 11) {
        if (v >= 12)
            put_scrambled(d, std::to_string(m.online_user_id).c_str());
        else
            write_long(&d, m.online_user_id);
    }
    // These texts need version 19 but stand ahead of the transactions, which need only 13.
    // Position in the record does not follow the version numbers, so a new item cannot simply be
    // assumed to sit at the end.
    if (v >= 19) {
        put_text(d, m.forum_user_name.c_str());
        put_text(d, m.more_contact_info.c_str());
        put_text(d, m.profile_notes.c_str());
    }
    if (v >= 13) {
        write_long(&d, m.gm_transactions.count);
        for (int32_t i = 0; i < m.gm_transactions.count; ++i)
            static_cast<LEAGUE_TRANS*>(m.gm_transactions.get(i))->put_to_data_device(&d);
    }
    // The conversion cuts 2.5 to 2. This form belongs to version 14 alone; below it there is no
    // time zone, and above it a float.
    if (v == 14)
        write_long(&d, int32_t(m.time_zone));
    else if (v >= 15)
        write_float(&d, m.time_zone);
    if (v >= 16)
        write_char(&d, m.notify_minor_league_injuries);
    if (v >= 17)
        write_char(&d, m.gm_only);
    if (v >= 21) {
        write_long(&d, m.achievements.count);
        for (int32_t i = 0; i < m.achievements.count; ++i) {
            auto* a = static_cast<ACHIEVEMENT*>(m.achievements.get(i));
            a->first_date.put_to_data_device(&d);
            write_long(&d, a->kind);
            write_long(&d, a->count);
            a->text.put_to_data_device(&d);
            a->second_text.put_to_data_device(&d);
            // The later date closes each achievement rather than the whole list, so with several
            // achievements a wrong version would misplace the second one.
            if (v >= 23)
                a->last_date.put_to_data_device(&d);
        }
    }
    if (v >= 22)
        write_char(&d, m.notify_achievements);
    return BYTES(d.data(), d.data() + d.size());
}

TEST_F(HumanManagerRecord, EveryVersionReadsItsOwnItems)
{
    HUMAN_MANAGER original;
    populate(original);
    ASSERT_TRUE(original.set_password("hunter2"));

    for (int32_t v = 1; v <= HUMAN_MANAGERS_FILE_VERSION; ++v) {
        SCOPED_TRACE(v);
        BYTES old = old_record(original, v);
        // The reader learns the version from this global alone. It has to match the v the bytes
        // were built with, or items would be looked for where there are none.
        human_managers_file_version = v;
        HUMAN_MANAGER m;
        int32_t left = -1;
        ASSERT_TRUE(read_from(m, old, &left));
        EXPECT_EQ(left, 0);

        // From version 4 the helper writes an empty key, and the expectation is that it stays
        // empty instead of being replaced by a new one.
        EXPECT_STREQ(m.cipher_key.c_str(), v < 4 ? original.cipher_key.c_str() : "");
        EXPECT_STREQ(m.password.c_str(), original.password.c_str());
        EXPECT_EQ(m.default_manager, 1);
        EXPECT_EQ(m.use_password, 1);
        EXPECT_EQ(m.new_manager, 0);
        EXPECT_EQ(m.access_code, 12345);
        EXPECT_EQ(m.shortlist_news, 0);
        EXPECT_EQ(m.value_f, -3);
        EXPECT_EQ(m.cannot_be_fired, 1);
        // Versions 1 and 2 fall back on kind 2, which is 1 in the populated manager; from 3 on the
        // stored 0 counts.
        EXPECT_EQ(m.computer_control[6], v >= 3 ? 0 : 1);
        EXPECT_EQ(m.vacation_computer_control[6], v >= 3 ? 0 : 1);
        EXPECT_EQ(m.value_c, v >= 5 ? 77 : 0);
        EXPECT_STREQ(m.email_address.c_str(), v >= 6 ? "gm@example.org" : "");
        EXPECT_EQ(m.news_kinds[3], v >= 7 ? 0 : 1);
        ASSERT_EQ(m.notes.count, v >= 8 ? 1 : 0);
        if (v >= 8) {
            // The last value is 9 when four were stored. Notes of versions 8 to 17 end after the
            // second, so the fourth stays at 0.
            EXPECT_EQ(static_cast<MANAGER_NOTE*>(m.notes.get(0))->values[3], v >= 18 ? 9 : 0);
        }
        EXPECT_EQ(m.recently_visited.count, v >= 9 ? 2 : 0);
        EXPECT_STREQ(m.online_user_name.c_str(), v >= 10 ? "skarvet_gm" : "");
        EXPECT_EQ(m.online_user_id, v >= 11 ? 4321 : 0);
        EXPECT_STREQ(m.forum_user_name.c_str(), v >= 19 ? "gm_forum" : "");
        EXPECT_EQ(m.gm_transactions.count, v >= 13 ? 1 : 0);
        // Three outcomes are possible: the exact 2.5 from version 15, the cut 2 in version 14, and
        // the new manager's -5 where nothing is stored.
        EXPECT_EQ(m.time_zone, v >= 15 ? 2.5f : v == 14 ? 2.0f : -5.0f);
        EXPECT_EQ(m.notify_minor_league_injuries, v >= 16 ? 1 : 0);
        EXPECT_EQ(m.gm_only, v >= 17 ? 1 : 0);
        ASSERT_EQ(m.achievements.count, v >= 21 ? 1 : 0);
        if (v >= 21) {
            EXPECT_EQ(static_cast<ACHIEVEMENT*>(m.achievements.get(0))->last_date.is_set(), v >= 23);
        }
        EXPECT_EQ(m.notify_achievements, v >= 22 ? 0 : 1);
    }
}

TEST_F(HumanManagerRecord, AnOldEncipheredPasswordIsKeptOnlyAsItsHash)
{
    HUMAN_MANAGER original;
    populate(original);
    // Enciphered with the original's own key, because the reader has to undo it with the key found
    // in the same file.
    const std::string legacy = legacy_cipher(original.cipher_key.c_str(), "hunter2");
    original.password.set(legacy.c_str());
    // Below version 4 the cipher key itself is stored, so the password of
    // an old file can be had and hashed.
    human_managers_file_version = 3;
    HUMAN_MANAGER old;
    ASSERT_TRUE(read_from(old, old_record(original, 3)));
    EXPECT_STRNE(old.password.c_str(), legacy.c_str());
    // A search backwards from position 0 can match only at the very start, so the result 0 means
    // that the text begins with this prefix.
    EXPECT_EQ(std::string(old.password.c_str()).rfind("pbkdf2-sha256$", 0), 0u);
    EXPECT_TRUE(old.check_password("hunter2"));
    EXPECT_FALSE(old.check_password("hunter3"));
}

TEST_F(HumanManagerRecord, AVersion19RecordIsWrittenBackWithTheLoginBlock)
{
    HUMAN_MANAGER original;
    populate(original);
    ASSERT_TRUE(original.set_password("hunter2"));
    human_managers_file_version = 19;
    HUMAN_MANAGER m;
    ASSERT_TRUE(read_from(m, old_record(original, 19)));
    // Must precede both calls below: the bytes are now written and read in the newest layout, and
    // the reader would otherwise still expect the separate flags of version 19.
    human_managers_file_version = HUMAN_MANAGERS_FILE_VERSION;
    const BYTES current = bytes_of(m);
    HUMAN_MANAGER again;
    int32_t left = -1;
    ASSERT_TRUE(read_from(again, current, &left));
    EXPECT_EQ(left, 0);
    EXPECT_STREQ(again.password.c_str(), original.password.c_str());
    EXPECT_TRUE(again.check_password("hunter2"));
    EXPECT_EQ(again.default_manager, 1);
    EXPECT_EQ(again.use_password, 1);
    EXPECT_EQ(again.new_manager, 0);
    EXPECT_EQ(again.access_code, 12345);
    // Writing the reread manager gives the same bytes, so the conversion settles after one save
    // and does not go on changing the file.
    EXPECT_EQ(bytes_of(again), current);
}

// The login block follows the person part, the key and 14 bytes.
std::string login_block_of(HUMAN_MANAGER& m)
{
    BYTES bytes = bytes_of(m);
    MEMORY_DEVICE person;
    // This copy is written just to learn how long the person part is, so that the seek can jump
    // over it.
    m.PERSON::put_to_data_device(&person);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    device.seek(person.size(), false);
    KELM_STRING skip;
    // The key is read to get past it, since its length differs from manager to manager.
    skip.get_from_data_device(&device);
    // The 14 bytes are the two random values and value_a at four bytes each, then value_b and
    // experience at one each.
    device.seek(device.tell() + 14, false);
    KELM_STRING block;
    EXPECT_TRUE(block.get_from_data_device(&device));
    block.unscramble_from_base64();
    return block.c_str();
}

TEST_F(HumanManagerRecord, LoginBlockCarriesTheFlagsAndTheHashOnly)
{
    HUMAN_MANAGER plain;
    // Three flags that are off and nothing after them: no stored password means no hash.
    EXPECT_EQ(login_block_of(plain), "000");

    HUMAN_MANAGER m;
    m.use_password = 1;
    m.new_manager = 1;
    m.password.set("hunter2");  // as typed in the set-up dialog
    const std::string block = login_block_of(m);
    ASSERT_GE(block.size(), 3u);
    // The flags stand in the order use_password, default_manager, new_manager, and the middle one
    // was left off. This order is what the reader goes by.
    EXPECT_EQ(block.substr(0, 3), "X0X");
    EXPECT_EQ(block.find("hunter2"), std::string::npos);
    // The old cipher can be undone with the key, so its form of the password is ruled out as well
    // as the plain text.
    EXPECT_EQ(block.find(legacy_cipher(m.cipher_key.c_str(), "hunter2")), std::string::npos);

    HUMAN_MANAGER copy;
    ASSERT_TRUE(read_from(copy, bytes_of(m)));
    EXPECT_EQ(copy.new_manager, 1);
    EXPECT_TRUE(copy.check_password("hunter2"));
    EXPECT_FALSE(copy.check_password("hunter"));

    // Saved again, the hash is kept as it is, not hashed once more.
    const BYTES saved = bytes_of(copy);
    HUMAN_MANAGER again;
    ASSERT_TRUE(read_from(again, saved));
    EXPECT_TRUE(again.check_password("hunter2"));
    EXPECT_EQ(bytes_of(again), saved);
}

TEST_F(HumanManagerRecord, PasswordChecks)
{
    HUMAN_MANAGER m;
    ASSERT_TRUE(m.set_password("Pa55 word"));
    EXPECT_EQ(std::string(m.password.c_str()).find("Pa55"), std::string::npos);
    HUMAN_MANAGER other;
    ASSERT_TRUE(other.set_password("Pa55 word"));
    EXPECT_STRNE(m.password.c_str(), other.password.c_str());  // salted

    // Each row pairs a stored password with an attempt. An attempt without any text fails even
    // when no password is in use, whereas the empty text opens when none is in use or none is
    // stored.
    struct CASE {
        uint8_t use_password;
        const char* stored;  // nullptr: the hash of "Pa55 word"
        const char* text;
        bool expected;
    } cases[] = {
        {0, nullptr, nullptr, false},
        {0, nullptr, "", true},  // no password in use: the empty text opens
        {1, nullptr, "", false},
        {1, "", "", true},       // in use but none stored
        {1, "", "x", false},
        {1, nullptr, "Pa55 word", true},
        {0, nullptr, "Pa55 word", true},
        {1, nullptr, "pa55 word", false},
        {1, nullptr, "Pa55 word ", false},
        {1, "pbkdf2-sha256$0$00$00", "", false},  // damaged hash text
        {1, "pbkdf2-sha256$99999999999$00$00", "x", false},
    };
    // A copy is needed because rows with a stored text of their own overwrite m.password, and
    // later rows go back to the hash.
    const KELM_STRING hash(m.password);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(none)");
        m.use_password = c.use_password;
        if (c.stored)
            m.password.set(c.stored);
        else
            m.password = hash;
        EXPECT_EQ(m.check_password(c.text), c.expected);
    }

    // An empty password is stored as nothing, not as the hash of an empty text, and so counts as
    // none being set.
    ASSERT_TRUE(m.set_password(""));
    EXPECT_TRUE(m.password.is_empty());
}

TEST_F(HumanManagerRecord, CommissionerCodesPassOrFailWhateverTheDraw)
{
    HUMAN_MANAGER m;
    // The draw is taken through its full range, both ends included, so a single value that gave a
    // code of the wrong kind would be found.
    for (int32_t r = 0; r <= DUVA_RAND_MAX; ++r) {
        set_random_script(&r, 1);
        m.set_commissioner_mode(false);
        ASSERT_FALSE(m.is_commissioner()) << r << " " << m.access_code;
        ASSERT_GT(m.access_code, 0);
        // The call above has used the one scripted draw, so the same value is supplied again for
        // the other mode.
        set_random_script(&r, 1);
        m.set_commissioner_mode(true);
        ASSERT_TRUE(m.is_commissioner()) << r;
        ASSERT_GT(m.access_code, 0);
    }
}

TEST_F(HumanManagerRecord, TruncatedOrDamagedInputFailsCleanly)
{
    HUMAN_MANAGER original;
    populate(original);
    const BYTES bytes = bytes_of(original);
    // The last item is one byte: every shorter prefix lacks something.
    for (size_t n = 0; n < bytes.size(); ++n) {
        MEMORY_DEVICE device(bytes.data(), int32_t(n));
        HUMAN_MANAGER copy;
        EXPECT_FALSE(copy.get_from_data_device(&device)) << n;
        // The return value alone is not enough: the device must be marked too, for callers that
        // look at its error later.
        EXPECT_EQ(device.error, 1) << n;
    }

    // The player shortlist count: after the settings up to the thresholds.
    MEMORY_DEVICE plain;
    original.PERSON::put_to_data_device(&plain);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    device.seek(plain.size(), false);
    KELM_STRING text;
    text.get_from_data_device(&device);
    device.seek(device.tell() + 14, false);
    // These two reads pass the login text and the access code, both scrambled texts of varying
    // length.
    text.get_from_data_device(&device);
    text.get_from_data_device(&device);
    // The fixed part up to the count is 30 bytes: news settings 4 + 1, value_f 2, vacation flag
    // and two runs of five kinds 11, notification flags 4, two thresholds 8.
    const size_t count_at = size_t(device.tell()) + 5 + 2 + 11 + 4 + 8;
    int32_t stored = -1;
    // Copied byte by byte because the count may lie at an address unsuited to a direct four-byte
    // read.
    std::memcpy(&stored, bytes.data() + count_at, 4);
    // The populated manager has no shortlisted players, so a 0 here supports the offset worked out
    // above; anything else means that the layout moved and the damage below would hit another
    // item.
    ASSERT_EQ(stored, 0);
    // A negative count, one that needs 1073741824 bytes at four per id, and one whose size in
    // bytes no longer fits in 32 bits.
    for (int32_t bad : {-1, 1 << 28, INT32_MAX}) {
        BYTES damaged = bytes;
        std::memcpy(damaged.data() + count_at, &bad, 4);
        HUMAN_MANAGER copy;
        EXPECT_FALSE(read_from(copy, damaged)) << bad;
        EXPECT_EQ(copy.player_shortlist.count, 0);
    }
}

// ---- With a database: shortlists and team control.

void register_custom_data_folder()
{
    // An unset and an empty variable are treated alike and fall back on the temporary folder.
    const char* home = std::getenv("DUVA_HOME");
    std::filesystem::path base = std::string(home && home[0] ? home : "/tmp") + "/human_manager";
    // Created before the path is set, because the call below goes by whether the folder exists.
    // Running the tests again is no problem, as existing folders are left as they are.
    std::filesystem::create_directories(base / "stats");
    FOLDER folder;
    folder.set_path_if_exists(base.c_str());
    add_path_macro("$MYCUSTDATA", &folder);
}

class HumanManagerInDatabase : public HumanManagerRecord {
protected:
    void SetUp() override
    {
        // Has to come first: it sets the current database to null and would undo the assignment
        // below.
        HumanManagerRecord::SetUp();
        register_custom_data_folder();
        database = new DATABASE("Managers.lg");
        current_database = database;
        const int32_t parents[] = {0, 1, 0, 3};  // team 2 is 1's affiliate, 4 is 3's
        for (int32_t parent : parents) {
            TEAM* team = new TEAM("City", "C", "Nick");
            team->parent_team_id = parent;
            // Teams 1 and 3 have no parent and play in league 100, the affiliates 2 and 4 in
            // league 200.
            team->league_id = parent == 0 ? 100 : 200;
            database->add_team(team);
        }
        for (int i = 0; i < 3; ++i) {
            database->add_player(new PLAYER);
            database->set_coach(new COACH);
        }
    }
    void TearDown() override
    {
        // The global is cleared before the database goes, and the base class then puts the earlier
        // one back.
        current_database = nullptr;
        delete database;
        HumanManagerRecord::TearDown();
    }

    DATABASE* database = nullptr;
};

TEST_F(HumanManagerInDatabase, ShortlistsDropRecordsThatAreGone)
{
    HUMAN_MANAGER m;
    for (int32_t id = 1; id <= 3; ++id) {
        m.player_shortlist.add(database->get_player(id));
        m.coach_shortlist.add(database->get_coach(id));
    }
    const BYTES bytes = bytes_of(m);
    // Two ways of being gone are covered: player 2 is still in the list but marked deleted, while
    // player 3 can no longer be found at all.
    database->get_player(2)->deleted = 1;
    // Walking from the end keeps the remaining positions valid when an entry is removed on the
    // way.
    for (int32_t i = database->active_players.count - 1; i >= 0; --i)
        if (database->active_players.get(i) == database->get_player(3))
            database->active_players.remove_at(i);
    database->players.remove_at(2);  // player 3 is gone from the list
    database->get_coach(1)->deleted = 1;

    HUMAN_MANAGER copy;
    copy.player_shortlist.add(database->get_player(1));  // emptied before reading
    ASSERT_TRUE(read_from(copy, bytes));
    ASSERT_EQ(copy.player_shortlist.count, 1);
    EXPECT_EQ(copy.player_shortlist.get(0), database->get_player(1));
    ASSERT_EQ(copy.coach_shortlist.count, 2);
    EXPECT_EQ(copy.coach_shortlist.get(0), database->get_coach(2));

    const BYTES again = bytes_of(copy);
    // Players 2 and 3 and coach 1 are missing now, three ids of four bytes, which makes the record
    // 12 bytes shorter. The dropped ids are not kept as zeros.
    EXPECT_EQ(again.size(), bytes.size() - 3 * 4);
}

TEST_F(HumanManagerInDatabase, WhichTeamsAManagerMayControl)
{
    HUMAN_MANAGER m;
    // Set explicitly, since commissioner mode would allow every team tried here and hide the rule
    // under test.
    m.set_commissioner_mode(false);
    EXPECT_FALSE(m.can_control_team(1));  // unemployed
    EXPECT_FALSE(m.can_control_team(0));

    m.team_id = 1;
    EXPECT_TRUE(m.can_control_team(1));
    EXPECT_TRUE(m.can_control_team(2));   // his affiliate
    EXPECT_FALSE(m.can_control_team(3));
    EXPECT_FALSE(m.can_control_team(4));
    EXPECT_FALSE(m.can_control_team(0));
    EXPECT_FALSE(m.can_control_team(99));  // no such team

    m.team_id = 2;
    EXPECT_FALSE(m.can_control_team(1));  // the parent of his own team

    m.team_id = 0;
    m.set_commissioner_mode(true);
    // In this mode even 0 and the unknown team 99 are allowed, so a caller cannot take a true
    // result as proof that the team exists.
    for (int32_t team : {0, 1, 2, 3, 4, 99})
        EXPECT_TRUE(m.can_control_team(team)) << team;
}

TEST_F(HumanManagerInDatabase, TheMainCommissionerPasswordOpensEveryLogin)
{
    HUMAN_MANAGER m;
    m.use_password = 1;
    ASSERT_TRUE(m.set_password("mine"));
    database->world = new WORLD(nullptr);
    database->world->database = database;
    EXPECT_FALSE(m.check_password("boss"));  // no commissioner password set

    database->world->set_commish_password("boss");
    // Starts from a commissioner who is not logged in, because the check opens any login while he
    // is.
    database->world->commissioner_logged_in = 0;
    EXPECT_TRUE(m.check_password("mine"));
    // The wrong text has to be tried before "boss"; afterwards it is accepted, as the last line
    // shows.
    EXPECT_FALSE(m.check_password("nope"));
    EXPECT_TRUE(m.check_password("boss"));
    // That logged the commissioner in; while he is, every login opens.
    EXPECT_EQ(database->world->commissioner_logged_in, 1);
    EXPECT_TRUE(m.check_password("nope"));
}

TEST_F(HumanManagerInDatabase, CommissionerModeFollowsTheTeamHeRuns)
{
    HUMAN_MANAGER* m = new HUMAN_MANAGER;
    // Adding him to the database gives him the id that the team has to carry below.
    database->add_human_manager(m);
    ASSERT_GT(m->id, 0);
    TEAM* team = database->get_team(4);
    team->human_team = 1;
    // The link is made from the team's side only. His own team_id is left alone, so the values
    // expected below can come only from switching the mode on.
    team->human_id = m->id;
    m->set_commissioner_mode(true);
    EXPECT_EQ(m->team_id, 4);
    EXPECT_EQ(m->league_id, 200);
}

}  // namespace

// The reputation grade: seasons of more than 10 games count as proven ones,
// a season with a major-league club proves him at once, and the level of a
// minor-league club scales everything summed before it.
TEST_F(HumanManagerInDatabase, ReputationGradeFromHisSeasons)
{
    struct SEASON {
        int32_t team_id;
        int16_t games;
        double pct;
        uint8_t won_playoffs, fired, position;
    };
    struct CASE {
        const char* name;
        int32_t team_level;  // of team 1, where every season is played
        std::vector<SEASON> seasons;
        int32_t grade;
    };
    const SEASON good{1, 162, 0.600, 1, 0, 1};  // +15 +20 each
    const SEASON bad{1, 162, 0.400, 0, 1, 5};   // -5 -10 each
    // Below three proven seasons outside the major leagues the expected grade is simply their
    // number: 0, 1 or 2. From three on, or after a major-league season, it comes from the points.
    // A season of exactly 10 games is not yet a proven one.
    const CASE cases[] = {
        {"no seasons", 0, {}, 0},
        {"two proven seasons in an unranked league", 0, {good, good}, 2},
        {"short seasons do not count", 0, {{1, 10, 0.6, 1, 0, 1}, {1, 9, 0.6, 1, 0, 1}, good}, 1},
        {"one major-league season proves him", 1, {{1, 12, 0.500, 0, 0, 1}}, 6},  // A 10: 7, pulled to 6
        {"five champion seasons", 0, {good, good, good, good, good}, 10},
        {"three fired seasons", 0, {bad, bad, bad}, 4},  // A -15: 3, pulled to 4
        {"a level-3 club halves the running sum", 3, {good, good, good, good, good}, 6},  // A 6.78
        // Two full major-league seasons: A 35 gives 10, halved towards 5
        // (7.5 up to 8), not the count of 2 that the minors would give.
        {"two major-league seasons", 1, {good, good}, 8},
        {"two minor-league seasons", 3, {good, good}, 2},
        // Won the playoffs and fired: +20 -10 on a .450 season, A 10: 7,
        // pulled to 6 (without the firing A 20 would give 9, pulled to 7).
        {"won the playoffs and fired", 0, {{1, 162, 0.45, 1, 1, 5}, {1, 162, 0.45, 1, 1, 5}, {1, 162, 0.45, 1, 1, 5}}, 6},
        {"won the playoffs, kept", 0, {{1, 162, 0.45, 1, 0, 5}, {1, 162, 0.45, 1, 0, 5}, {1, 162, 0.45, 1, 0, 5}}, 7},
    };
    for (const CASE& c : cases) {
        // The level belongs to the team, not to the season, so it is set for each case before the
        // grade is computed; it would otherwise carry over from the case before.
        database->get_team(1)->level = c.team_level;
        HUMAN_MANAGER manager;
        for (const SEASON& s : c.seasons) {
            auto* entry = new TEAM_HISTORY(s.team_id);
            entry->g = s.games;
            entry->pct = s.pct;
            entry->won_playoffs = s.won_playoffs;
            entry->fired = s.fired;
            entry->position_in_division = s.position;
            manager.job_history.add(entry);
        }
        EXPECT_EQ(manager.compute_reputation(), c.grade) << c.name;
    }
}

// A note read from a file keeps no more than the editor allows, whatever
// the file holds; texts within the bounds come back whole.
TEST(ManagerNote, TextsBeyondTheirBoundsAreCutOnLoad)
{
    // One pair well within the bounds, one exactly on them, which must not lose a character, and
    // one beyond them.
    struct CASE {
        size_t subject, text;
    } cases[] = {{10, 200}, {size_t(NOTE_SUBJECT_MOST), size_t(NOTE_TEXT_MOST)}, {80, 12000}};
    for (const CASE& c : cases) {
        MANAGER_NOTE written;
        written.text.set(std::string(c.subject, 's').c_str());
        written.second_text.set(std::string(c.text, 't').c_str());
        MEMORY_DEVICE out;
        ASSERT_TRUE(written.put_to_data_device(&out));
        MEMORY_DEVICE in(out.data(), int32_t(out.size()));
        MANAGER_NOTE read;
        ASSERT_TRUE(read.get_from_data_device(&in));
        // The smaller of the two numbers is the written length within the bound and the bound
        // itself beyond it, so one expectation serves the three cases.
        EXPECT_EQ(read.text.length(), int32_t(std::min<size_t>(c.subject, NOTE_SUBJECT_MOST))) << c.subject;
        EXPECT_EQ(read.second_text.length(), int32_t(std::min<size_t>(c.text, NOTE_TEXT_MOST))) << c.text;
    }
}
