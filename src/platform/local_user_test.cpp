/*
 * Checks how a LOCAL_USER profile becomes the bytes of user.dat and comes back, first in memory
 * and then through the file on disk. Most tests write a profile with bytes_of(), shorten or damage
 * the bytes where the case needs it, and read them into a new LOCAL_USER to compare.
 * field_offset() finds a field in those bytes, but only while the texts before it have the lengths
 * counted in FIELD_BYTES. The LocalUserFile tests use the global local_user and a temporary folder
 * behind $MYPREFDATA, and put the global back afterwards.
 */
#include "platform/local_user.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"

namespace {

namespace fs = std::filesystem;

// Bytes of each of the 67 fields of user.dat for a profile whose texts are
// empty except the manager's names "Smith" and "Jim". Written out by hand
// from the layout, so a field that is missing, doubled or of the wrong width
// moves every later offset.
constexpr int FIELD_BYTES[67] = {
    4, 12, 4, 5, 4, 4, 1, 1, 4, 4,        // 1-10
    4, 1, 1, 1, 1, 1, 1, 1, 1, 1,         // 11-20
    600, 24, 12, 12, 24, 12, 12, 6, 1, 1,  // 21-30: 6 bytes a slot record
    7, 4, 9, 7, 16, 1, 1, 1, 1, 1,        // 31-40
    1, 1, 1, 48, 24, 1, 2, 2, 1, 2,       // 41-50
    1, 4, 1, 10, 8, 18, 8, 1, 1, 1,       // 51-60
    1, 5, 4, 1, 4, 48, 4,                 // 61-67
};

// Offset of the first byte of field n (1 based).
int field_offset(int n)
{
    // Sums the widths before field n, so n may run from 1 to 68: field_offset(1) is 0,
    // field_offset(21) is 43 + 13 = 56, and field_offset(68) takes in all 67 widths and gives the
    // length of the whole file, 1011.
    return std::accumulate(FIELD_BYTES, FIELD_BYTES + n - 1, 0);
}

// Copies the bytes out because the device ends with this function. The check is an EXPECT since
// gtest allows ASSERT only in functions that return void.
std::vector<uint8_t> bytes_of(LOCAL_USER& user)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(user.put_to_data_device(&device));
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

bool read_bytes(LOCAL_USER* user, const std::vector<uint8_t>& bytes)
{
    MEMORY_DEVICE device(bytes.data(), static_cast<int32_t>(bytes.size()));
    return user->get_from_data_device(&device);
}

// A profile in which every stored field differs from its default.
LOCAL_USER changed_profile()
{
    // A new stored field needs a line here with a value other than its default. With equal values,
    // a reader that skips the field would still pass the round trip.
    LOCAL_USER user;
    user.scouted_by = 3;
    user.unread_byte_a = 7;
    user.unread_byte_b = 8;
    user.unread_word = 0xBEEF;
    user.current_league_id = 12;
    user.current_game_path.set("Ostvale League");
    user.game_speech = 1;
    user.auto_play_display = 0;
    user.pbp_delay_mode = 0;
    user.pbp_speed = 4;
    user.pbp_delay_ms = 1800;
    user.simulate_world_in_background = 0;
    user.unread_option_a = 0;
    user.use_page_selectors = 1;
    user.pause_after_each_play = 0;
    user.new_game_option = 0;
    user.show_player_photos = 0;
    user.show_field_header = 0;
    user.use_warmup_rule = 0;
    user.player_page_option = 2;
    // n runs on through all the slot groups, so no two of these slots share a first value and a
    // swapped pair shows up in the bytes. Braced values are evaluated from left to right, so -n
    // sees n already raised: the first slot becomes 1, 2, -2 and the second 2, 2, -3.
    int16_t n = 1;
    for (auto& row : user.report_slots_a)
        for (LOCAL_USER_SLOT& slot : row)
            slot = {n++, 2, static_cast<int16_t>(-n)};
    for (LOCAL_USER_SLOT* group : {user.report_slots_b, user.report_slots_e})
        for (int i = 0; i < 4; ++i)
            group[i] = {n++, 3, 5};
    for (LOCAL_USER_SLOT* group : {user.report_slots_c, user.manager_page_slots, user.lineup_slots})
        for (int i = 0; i < 2; ++i)
            group[i] = {n++, 4, 6};
    for (LOCAL_USER_SLOT& slot : user.report_slots_d)
        slot = {n++, 5, 7};
    for (LOCAL_USER_SLOT& slot : user.report_slots_f)
        slot = {n++, 6, 8};
    user.manager_page_slot = {n++, 9, 9};
    user.short_pbp = 1;
    user.big_pbp_box = 1;
    // The arguments are month, year, day: 2 November 1984.
    user.birth_date.set_date(11, 1984, 2);
    user.nation_id = 44;
    user.last_name.set("Varga");
    user.first_name.set("Ilona");
    user.view_texts[0].set("a");
    user.view_texts[3].set("dddd");
    user.game_sound = 0;
    user.unread_option_b = 0;
    user.one_pitch_default = 0;
    user.show_start_dialog = 0;
    user.unread_option_c = 0;
    user.ball_animation = 0;
    user.schedule_page_option = 1;
    user.show_rating_bars = 0;
    // Each coordinate is unique, so x and y or two widgets cannot change places unseen. The state
    // must lie within 1 to 3, because widget 2 would otherwise come back as 1 and spoil the byte
    // comparison.
    for (int i = 0; i < LOCAL_USER_WIDGETS; ++i) {
        user.widget_x[i] = static_cast<int16_t>(1000 + i);
        user.widget_y[i] = static_cast<int16_t>(2000 + i);
        user.widget_state[i] = 3;
    }
    user.unread_option_d = 0;
    user.widget_dialog_value = 4;
    user.icon_bar_position = 2;
    user.single_season_replay = 1;
    user.unread_value = -9;
    user.manager_home_option = 0;
    user.historical_year = 1931;
    user.confirm_substitutions = 0;
    for (int16_t& value : user.league_browser_criteria)
        value = 2;
    user.development_budget_view[0] = 5;
    user.development_budget_view[1] = 6;
    user.league_home_values[0] = 7;
    user.league_home_values[1] = 8;
    user.start_screen_option = 1;
    user.widget_dialog_flag = 0;
    user.hide_announcer_picture = 1;
    user.standings_page_option = 1;
    user.human_offense_default = 0;
    user.human_defense_default = 0;
    user.human_baserunning_default = 0;
    user.human_pitching_default = 0;
    user.human_substitutions_default = 0;
    user.pbp_font_size = -4;
    user.game_screen_option_d = 1;
    user.schedule_value = 77;
    user.player_page_value = 88;
    return user;
}

TEST(LocalUser, NewProfileHasTheDefaultsAndTheLayoutOfTheFile)
{
    LOCAL_USER user;
    EXPECT_STREQ("Jim", user.first_name.c_str());
    EXPECT_STREQ("Smith", user.last_name.c_str());
    EXPECT_EQ(206, user.nation_id);
    EXPECT_EQ(15, user.birth_date.day);
    EXPECT_EQ(3, user.birth_date.month);
    EXPECT_EQ(1977, user.birth_date.year);
    EXPECT_EQ(2, user.pbp_speed);
    EXPECT_EQ(30, user.pbp_delay_ms);
    EXPECT_EQ(1977, user.historical_year);

    // Widget n sits at n*36 with state -1 unless the layout places it.
    const struct {
        int widget, x, y, state;
    } layout[] = {{1, 382, 0, 1}, {2, 382, 505, 1}, {3, 0, 0, 0},   {4, 0, 120, 0},  {5, 180, 180, -1},
                  {6, 0, 355, 0}, {7, 0, 505, 0},   {8, 288, 288, -1}, {12, 432, 432, -1}};
    // Widget numbers start at 1 and the arrays at 0. Rows 5, 8 and 12 check the general rule, as
    // in 5 * 36 = 180.
    for (const auto& row : layout) {
        SCOPED_TRACE(row.widget);
        EXPECT_EQ(row.x, user.widget_x[row.widget - 1]);
        EXPECT_EQ(row.y, user.widget_y[row.widget - 1]);
        EXPECT_EQ(row.state, user.widget_state[row.widget - 1]);
    }

    const std::vector<uint8_t> bytes = bytes_of(user);
    ASSERT_EQ(static_cast<size_t>(field_offset(68)), bytes.size());
    // Little-endian, no header: the file starts with field 1, the int32 1.
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 0, 0}), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4));
    // An empty slot record is 0, 0, -1, with its padding byte.
    const int slot = field_offset(21);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0, 0xFF, 0xFF}),
              std::vector<uint8_t>(bytes.begin() + slot, bytes.begin() + slot + 6));
    // The manager's last name, then first name, as text records.
    const int names = field_offset(33);
    // A text record is an int32 length and then the characters without a closing zero: 4 + 5 bytes
    // for Smith and 4 + 3 for Jim, the 9 and 7 in FIELD_BYTES. The explicit 16 is needed, since a
    // string made from the literal alone would end at its first zero byte.
    EXPECT_EQ(std::string("\x05\0\0\0Smith\x03\0\0\0Jim", 16),
              std::string(bytes.begin() + names, bytes.begin() + names + 16));
}

TEST(LocalUser, RoundTripIsByteIdenticalAndSplitsGroupD)
{
    LOCAL_USER user = changed_profile();
    const std::vector<uint8_t> bytes = bytes_of(user);

    LOCAL_USER read;
    ASSERT_TRUE(read_bytes(&read, bytes));
    // Compares all stored fields at once. The checks on single members follow because a writer and
    // a reader with the same mistake would still agree on the bytes.
    EXPECT_EQ(bytes, bytes_of(read));
    EXPECT_STREQ("Ostvale League", read.current_game_path.c_str());
    EXPECT_STREQ("Ilona", read.first_name.c_str());
    EXPECT_EQ(88, read.player_page_value);

    LOCAL_USER plain;
    const std::vector<uint8_t> defaults = bytes_of(plain);
    // Group D: its first two records are field 24, the other eight field 66.
    const int d_first = field_offset(24);
    // The high byte tells the two parts of the group apart in the file: record 0 holds 0x100 and
    // is stored as 00 01, record 2 holds 0x202 and is stored as 02 02.
    for (int i = 0; i < 2; ++i)
        plain.report_slots_d[i] = {static_cast<int16_t>(0x100 + i), 1, 2};
    for (int i = 2; i < 10; ++i)
        plain.report_slots_d[i] = {static_cast<int16_t>(0x200 + i), 1, 2};
    const std::vector<uint8_t> split = bytes_of(plain);
    ASSERT_EQ(defaults.size(), split.size());
    EXPECT_EQ(0x00, split[d_first]);
    EXPECT_EQ(0x01, split[d_first + 1]);
    EXPECT_EQ(0x01, split[d_first + 6 + 1]);
    const int d_rest = field_offset(66);
    EXPECT_EQ(0x02, split[d_rest]);
    EXPECT_EQ(0x02, split[d_rest + 1]);
    EXPECT_EQ(0x09, split[d_rest + 7 * 6]);
    // Everything else is as in the default file.
    for (size_t i = 0; i < split.size(); ++i) {
        const int at = static_cast<int>(i);
        const bool in_d = (at >= d_first && at < d_first + 12) || (at >= d_rest && at < d_rest + 48);
        if (!in_d) {
            EXPECT_EQ(defaults[i], split[i]) << "byte " << i;
        }
    }
}

TEST(LocalUser, ShortFileKeepsWhatItReadAndTheDefaultsAfter)
{
    // Default-sized texts so the hand-made offsets hold.
    LOCAL_USER user = changed_profile();
    // Here empty() clears the text; it is not a query as in std::string. Gomez and Ann are as long
    // as Smith and Jim, which keeps the file at 1011 bytes.
    user.current_game_path.empty();
    user.last_name.set("Gomez");
    user.first_name.set("Ann");
    user.view_texts[0].empty();
    user.view_texts[3].empty();
    std::vector<uint8_t> bytes = bytes_of(user);
    ASSERT_EQ(static_cast<size_t>(field_offset(68)), bytes.size());
    bytes.resize(static_cast<size_t>(field_offset(54)));

    LOCAL_USER read;
    EXPECT_FALSE(read_bytes(&read, bytes));
    // Fields 1 to 53 from the file.
    EXPECT_EQ(3, read.scouted_by);
    EXPECT_STREQ("Gomez", read.last_name.c_str());
    EXPECT_EQ(1984, read.birth_date.year);
    EXPECT_EQ(2, read.icon_bar_position);
    EXPECT_EQ(1931, read.historical_year);
    EXPECT_EQ(0, read.confirm_substitutions);
    // The cut falls between the two parts of group D: records 0 and 1 belong to field 24 and were
    // read, records 2 to 9 belong to field 66 and were not.
    EXPECT_EQ(user.report_slots_d[1].value, read.report_slots_d[1].value);
    // Fields 54 to 67 keep their defaults.
    EXPECT_EQ(-1, read.league_browser_criteria[0]);
    EXPECT_EQ(-1, read.league_browser_criteria[4]);
    EXPECT_EQ(-1, read.league_home_values[1]);
    EXPECT_EQ(1, read.human_substitutions_default);
    EXPECT_EQ(0, read.pbp_font_size);
    EXPECT_EQ(0, read.schedule_value);
    EXPECT_EQ(0, read.player_page_value);
    for (int i = 2; i < 10; ++i) {
        EXPECT_EQ(0, read.report_slots_d[i].value);
        EXPECT_EQ(-1, read.report_slots_d[i].link);
    }

    // Every shorter file reads as far as it goes and says it did not read whole.
    const std::vector<uint8_t> whole = bytes_of(user);
    // Goes from an empty file to 1010 bytes, so the data ends once at each byte of each field.
    for (size_t length = 0; length < whole.size(); ++length) {
        LOCAL_USER partial;
        EXPECT_FALSE(read_bytes(&partial, std::vector<uint8_t>(whole.begin(), whole.begin() + length))) << length;
    }

    // A file cut inside a field: that field and all after keep their defaults.
    bytes.resize(static_cast<size_t>(field_offset(52) + 2));
    LOCAL_USER cut;
    EXPECT_FALSE(read_bytes(&cut, bytes));
    EXPECT_EQ(0, cut.manager_home_option);
    EXPECT_EQ(1977, cut.historical_year);
    EXPECT_EQ(1, cut.confirm_substitutions);
}

TEST(LocalUser, DamagedTextLengthStopsTheReadWithoutReachingPastTheData)
{
    LOCAL_USER user = changed_profile();
    std::vector<uint8_t> bytes = bytes_of(user);
    // Field 6, the game folder, claims two gigabytes.
    const int path = field_offset(6);
    // The four bytes form 0x7FFFFFFF, the largest int32. The length is positive, so a check for
    // negative lengths alone would let it through; it has to be compared with the bytes that are
    // left.
    bytes[path] = 0xFF;
    bytes[path + 1] = 0xFF;
    bytes[path + 2] = 0xFF;
    bytes[path + 3] = 0x7F;
    LOCAL_USER read;
    EXPECT_FALSE(read_bytes(&read, bytes));
    EXPECT_EQ(12, read.current_league_id);
    EXPECT_STREQ("", read.current_game_path.c_str());
    EXPECT_EQ(2, read.pbp_speed);
    EXPECT_STREQ("Jim", read.first_name.c_str());
}

TEST(LocalUser, SecondWidgetStateOutsideOneToThreeBecomesOne)
{
    // The first three rows are corrected and the last three come back unchanged. A corrected state
    // is no failure: the read still returns true.
    const struct {
        int16_t stored, read;
    } cases[] = {{0, 1}, {7, 1}, {-1, 1}, {1, 1}, {2, 2}, {3, 3}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored);
        LOCAL_USER user;
        user.widget_state[1] = row.stored;
        user.widget_state[2] = 7;  // only widget 2 is corrected
        LOCAL_USER read;
        ASSERT_TRUE(read_bytes(&read, bytes_of(user)));
        EXPECT_EQ(row.read, read.widget_state[1]);
        EXPECT_EQ(7, read.widget_state[2]);
    }
}

TEST(LocalUser, GameSpeedDelayFollowsTheModeAndDelayKind)
{
    // Speeds 0, 3, 4 and 6 replace the delay whatever it was: speed 3 turns 30 into 50 in mode 1
    // and into 1400 in mode 0. Speed 5 keeps the typed delay in both modes, so 123 stays 123, and
    // only limits it.
    const struct {
        int32_t speed, delay_mode, before, after;
    } cases[] = {
        {3, 1, 30, 50},  {3, 0, 30, 1400}, {0, 1, 99, 5},    {4, 0, 99, 1800},
        {6, 1, 30, 0},   {6, 0, 30, 0},    {5, 1, 123, 123}, {5, 0, 777, 777},
        // A damaged profile: an unknown speed paces as normal, a typed
        // delay stays within 0 to 100,000.
        {2000000000, 0, 30, 1000}, {-7, 1, 30, 35}, {5, 0, -40, 0}, {5, 1, 2000000000, 100000},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.speed << "/" << row.delay_mode);
        LOCAL_USER user;
        user.pbp_speed = row.speed;
        user.pbp_delay_mode = row.delay_mode;
        user.pbp_delay_ms = row.before;
        user.update_game_speed_delay();
        EXPECT_EQ(row.after, user.pbp_delay_ms);
    }
}

class LocalUserFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs that run at the same time out of each other's folder,
        // and remove_all clears what an earlier process with the same id left. The folder must
        // exist before set_path_if_exists() is called.
        root = fs::temp_directory_path() / ("local_user_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        FOLDER prefs;
        ASSERT_TRUE(prefs.set_path_if_exists(root.c_str()));
        add_path_macro("$MYPREFDATA", &prefs);
        saved = local_user;
    }

    void TearDown() override
    {
        local_user = saved;
        fs::remove_all(root);
    }

    std::vector<uint8_t> file_bytes()
    {
        std::ifstream in(root / "user.dat", std::ios::binary);
        return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    fs::path root;
    LOCAL_USER saved;
};

TEST_F(LocalUserFile, SavedProfileLoadsBackAndMissingFileLeavesDefaults)
{
    // Changed values go in first, so the default name found after the load shows that the reset
    // worked and that the load left it alone.
    local_user = changed_profile();
    local_user.set_local_user_defaults();
    EXPECT_TRUE(load_local_user());  // nothing to read is no failure
    EXPECT_STREQ("Jim", local_user.first_name.c_str());

    local_user = changed_profile();
    const std::vector<uint8_t> expected = bytes_of(local_user);
    ASSERT_TRUE(save_local_user());
    EXPECT_EQ(expected, file_bytes());
    EXPECT_FALSE(fs::exists(root / "user.dat.tmp"));

    // Without this reset, a load that did nothing would still pass the comparison.
    local_user.set_local_user_defaults();
    ASSERT_TRUE(load_local_user());
    EXPECT_EQ(expected, bytes_of(local_user));

    // A short file on disk: read as far as it goes, reported.
    fs::resize_file(root / "user.dat", static_cast<uintmax_t>(field_offset(3)));
    local_user.set_local_user_defaults();
    EXPECT_FALSE(load_local_user());
    EXPECT_EQ(3, local_user.scouted_by);
    EXPECT_EQ(1, local_user.current_league_id);
}

TEST_F(LocalUserFile, FailedWriteKeepsTheOldProfile)
{
    local_user = changed_profile();
    ASSERT_TRUE(save_local_user());
    const std::vector<uint8_t> before = file_bytes();

    local_user.first_name.set("Zoltan");
    // The profile takes more than 1011 bytes, so a limit of 300 stops the write partway. The new
    // name makes the new bytes differ from the old ones, so an overwritten user.dat would be
    // noticed below.
    const int result = run_with_file_size_limit(300, [] { return save_local_user() ? 1 : 0; });
    EXPECT_EQ(0, result);
    EXPECT_EQ(before, file_bytes());
    EXPECT_FALSE(fs::exists(root / "user.dat.tmp"));
}

}  // namespace
