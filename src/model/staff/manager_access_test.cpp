/*
 * Checks the commissioner code settings, the remainder test built on them, and the set-up of new
 * managers with their passwords. Settings are cached for the whole process, so a test that changes
 * commissioner.cfg has to call reload_commissioner_code_settings before the next use reads it.
 * Random draws are scripted where a code is made, and the script is cleared again afterwards. The
 * NewManagers tests work on the fixture's database: they fill managers in as the set-up dialog
 * would leave them, run the check, the set-up or the writing, and look at the fields and bytes
 * that result.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"
#include "model/league/league_version.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"
#include "platform/config_file.h"
#include "platform/data_device.h"
#include "platform/game_random.h"

namespace {

TEST(CommissionerCodeSettings, OnlySettingsThatKeepTheTestSoundAreTaken)
{
    // The accepted rows include the edges: modulus 2 is the smallest allowed, and offset 100 under
    // modulus 101 is the largest, since the offset must stay below the modulus. In the overflow
    // row 7919 * 271189 is 2147545691, just above INT32_MAX (2147483647).
    struct CASE {
        const char* modulus;
        const char* factor;
        // Only the modulus may be nullptr in a row: the trace text below appends factor and offset
        // to a std::string unchecked.
        const char* offset;
        bool taken;
    } cases[] = {
        {"7919", "250", "1013", true},
        {"101", "3", "100", true},
        {"2", "1", "1", true},
        {"1", "250", "1013", false},   // every code would pass
        {"0", "250", "1013", false},
        {"-7919", "250", "1013", false},
        {"7919", "0", "1013", false},   // no commissioner code at all
        {"7919", "271189", "1", false},  // multiples past 32 bits
        {"7919", "250", "0", false},    // a moved code stays a multiple
        {"7919", "250", "7919", false},
        {"7919", "250", "-5", false},
        {"79x19", "250", "1013", false},
        {"", "250", "1013", false},
        {nullptr, "250", "1013", false},
        {"99999999999999999999", "1", "1", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.modulus ? c.modulus : "(none)") + " " + c.factor + " " + c.offset);
        // The parser writes its output only after every check has passed, so a refused row must
        // leave the 5 in place. load_settings relies on this: it fills in the defaults first and
        // then parses over them.
        COMMISSIONER_CODE_SETTINGS settings{5, 6, 7};
        EXPECT_EQ(parse_commissioner_code_settings(c.modulus, c.factor, c.offset, &settings), c.taken);
        if (!c.taken) {
            EXPECT_EQ(settings.modulus, 5);
        }
    }
}

// The settings come from commissioner.cfg; without the file, or with one
// that misses one or names unsound ones, the defaults the stored codes
// were made under hold.
TEST(CommissionerCodeSettings, ReadFromItsFileOrTheDefaults)
{
    // An unset or empty DUVA_HOME falls back to /tmp.
    const char* home = std::getenv("DUVA_HOME");
    const std::filesystem::path folder =
        std::filesystem::path(home && home[0] ? home : "/tmp") / "commissioner_code_settings";
    std::filesystem::create_directories(folder);
    SAVED_MACRO saved("$MYAPPDATA");
    FOLDER data;
    data.set_path_if_exists(folder.c_str());
    // load_settings finds its folder through this macro, so it must name the test folder before
    // the first reload.
    add_path_macro("$MYAPPDATA", &data);

    struct CASE {
        // A key stands on its own line and its value on the next, after a tab. In the fourth row
        // the offset 101 equals the modulus, so all three values fall back to the defaults; the
        // sound 101 and 3 are not kept on their own.
        const char* file;  // nullptr: no file
        int32_t modulus, factor, offset;
    } cases[] = {
        {nullptr, 7919, 250, 1013},
        {"other_key\n\tx\n", 7919, 250, 1013},
        {"commissioner_code_modulus\n\t101\ncommissioner_code_factor_max\n\t3\ncommissioner_code_offset\n\t7\n",
         101, 3, 7},
        {"commissioner_code_modulus\n\t101\ncommissioner_code_factor_max\n\t3\ncommissioner_code_offset\n\t101\n",
         7919, 250, 1013},
        {"commissioner_code_modulus\n\t101\n", 7919, 250, 1013},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        // The file of the previous row must go, or the row without a file would read it.
        std::filesystem::remove(folder / "commissioner.cfg");
        if (c.file) {
            FILE* f = std::fopen((folder / "commissioner.cfg").c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs(c.file, f);
            std::fclose(f);
        }
        // This only marks the cache as stale; the file is read by the next
        // commissioner_code_settings call, so it has to be written and closed by now.
        reload_commissioner_code_settings();
        const COMMISSIONER_CODE_SETTINGS& settings = commissioner_code_settings();
        EXPECT_EQ(settings.modulus, c.modulus);
        EXPECT_EQ(settings.factor_max, c.factor);
        EXPECT_EQ(settings.offset, c.offset);

        HUMAN_MANAGER manager;
        // Low, middling and extreme draws: whichever factor comes out, the code is the modulus
        // times that factor, so the remainder stays 0.
        const int32_t draws[] = {0, c.factor - 1, DUVA_RAND_MAX};
        for (int32_t draw : draws) {
            int32_t script = draw;
            set_random_script(&script, 1);
            manager.set_commissioner_mode(true);
            EXPECT_TRUE(manager.is_commissioner());
            EXPECT_EQ(manager.access_code % c.modulus, 0);
        }
        set_random_script(nullptr, 0);
        // One above a multiple leaves remainder 1: 15839 under modulus 7919, 203 under 101.
        manager.access_code = c.modulus * 2 + 1;
        EXPECT_FALSE(manager.is_commissioner());
    }
    std::filesystem::remove(folder / "commissioner.cfg");
    // Without this the settings cached here would carry over into later tests of the same process.
    reload_commissioner_code_settings();
}

// The installed commissioner.cfg names the defaults, all three sound.
TEST(CommissionerCodeSettings, TheInstalledFileNamesTheDefaults)
{
    FOLDER data;
    ASSERT_TRUE(data.set_path_if_exists(installed_data_path().c_str()));
    ASSERT_TRUE(data.file_exists("commissioner.cfg"));
    CONFIG_FILE file(&data, "commissioner.cfg", false);
    KELM_STRING texts[3];
    ASSERT_TRUE(file.get_string("commissioner_code_modulus", &texts[0]));
    ASSERT_TRUE(file.get_string("commissioner_code_factor_max", &texts[1]));
    ASSERT_TRUE(file.get_string("commissioner_code_offset", &texts[2]));
    // Starting from zeros, the values compared below can only have come from the file's texts.
    COMMISSIONER_CODE_SETTINGS settings{0, 0, 0};
    ASSERT_TRUE(parse_commissioner_code_settings(texts[0].c_str(), texts[1].c_str(), texts[2].c_str(), &settings));
    // Stored codes depend on the modulus they were made with: 15838 is twice 7919 and passes, but
    // under modulus 101 it leaves 82 and its holder would lose his rights.
    EXPECT_EQ(settings.modulus, COMMISSIONER_CODE_MODULUS);
    EXPECT_EQ(settings.factor_max, COMMISSIONER_CODE_FACTOR_MAX);
    EXPECT_EQ(settings.offset, COMMISSIONER_CODE_OFFSET);
}

// Both 0 and -7919 leave remainder 0 when divided by 7919, so only the check for a positive code
// turns them away. The rows are built from the default modulus and expect the settings in force to
// have it too.
TEST(CommissionerCode, ZeroAndNegativeCodesAreNoCommissionersCodes)
{
    HUMAN_MANAGER manager;
    const struct {
        int32_t code;
        bool commissioner;
    } cases[] = {
        {COMMISSIONER_CODE_MODULUS, true},  {COMMISSIONER_CODE_MODULUS * 250, true},
        {COMMISSIONER_CODE_MODULUS + 1, false}, {1, false}, {0, false}, {-COMMISSIONER_CODE_MODULUS, false},
    };
    for (const auto& c : cases) {
        manager.access_code = c.code;
        EXPECT_EQ(manager.is_commissioner(), c.commissioner) << c.code;
    }
}

// ---- New managers and the game's online mode

class NewManagers : public TeamTestWorld {
protected:
    // Runs after a failed assertion as well, so a scripted draw never reaches the next test.
    void TearDown() override
    {
        set_random_script(nullptr, 0);
        TeamTestWorld::TearDown();
    }

    // Adds a manager as the dialog leaves him: marked new, with the typed text put straight into
    // the password field. Going through set_password instead would hash it, and the set-up would
    // then take it for a settled password.
    HUMAN_MANAGER* add_manager(const char* last_name, uint8_t use_password, const char* typed,
                               const char* confirmation)
    {
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        manager->set_first_name(database, "Ada");
        manager->set_last_name(database, last_name);
        manager->new_manager = 1;
        manager->use_password = use_password;
        manager->password.set(typed);
        manager->password_confirmation.set(confirmation);
        return manager;
    }
};

}  // namespace

TEST_F(NewManagers, TheSetUpRefusesAMissingOrUnconfirmedPassword)
{
    struct CASE {
        uint8_t use_password;
        const char* typed;
        const char* confirmation;
        // The full message expected, or an empty string where the check must pass.
        const char* refusal;
    } cases[] = {
        {1, "", "", "This manager wants to use a password but has not entered one: Ada Lovell"},
        {1, "secret", "secreT",
         "This manager wants to use a password but the confirmation password does not match: Ada Lovell"},
        {1, "secret", "", "This manager wants to use a password but the confirmation password does not match: Ada Lovell"},
        {1, "secret", "secret", ""},
        {0, "", "", ""},
        {0, "typed", "other", ""},  // no password in use: nothing to refuse
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.refusal);
        database->human_managers.remove_all();
        // The active manager may be one from the previous row, so the pointer is cleared together
        // with the list.
        database->active_human_manager = nullptr;
        // This one passes, so the check has to go on to the second manager to find a problem.
        add_manager("Fine", 0, "", "");
        add_manager("Lovell", c.use_password, c.typed, c.confirmation);
        // The old text must vanish even when nothing is refused, because the check empties the
        // string first.
        KELM_STRING refusal("stale");
        EXPECT_EQ(check_new_manager_passwords(database, &refusal), *c.refusal == 0);
        EXPECT_STREQ(refusal.c_str(), c.refusal);
    }
    // A manager of the game already set up holds a hash, no confirmation.
    database->human_managers.remove_all();
    database->active_human_manager = nullptr;
    HUMAN_MANAGER* settled = add_manager("Settled", 1, "", "");
    ASSERT_TRUE(settled->set_password("kept"));
    // Were he still marked new, his hash would be compared with the empty confirmation and refused
    // as a mismatch.
    settled->new_manager = 0;
    EXPECT_TRUE(check_new_manager_passwords(database, nullptr));
}

TEST_F(NewManagers, EachNewManagerTakesHisTeamThenHisPasswordThenHisDay)
{
    TEAM* club = add_team();
    TEAM* taken = add_team();
    HUMAN_MANAGER* joining = add_manager("Joins", 1, "pass word", "pass word");
    joining->team_id = club->team_id;
    // Set to 0 so that the 3 expected below shows the set-up has renewed it.
    joining->shop_allowance = 0;
    HUMAN_MANAGER* unconfirmed = add_manager("Typo", 1, "pass word", "pass wrd");
    // Typed and confirmed alike, but use_password is 0, so the text is dropped and not hashed.
    HUMAN_MANAGER* without = add_manager("Open", 0, "typed anyway", "typed anyway");
    HUMAN_MANAGER* retired = add_manager("Gone", 1, "old", "old");
    retired->retired = 1;
    // He points at the same team as the leagueless manager; if the set-up did not pass over
    // retired managers, he would take it from him.
    retired->team_id = taken->team_id;
    // Set up before, given a team but no league by an older dialog.
    HUMAN_MANAGER* leagueless = add_manager("Later", 0, "", "");
    leagueless->new_manager = 0;
    leagueless->team_id = taken->team_id;
    taken->human_team = 1;
    // The team names him already, so only the second loop of the set-up, which looks for a team
    // without a league, can reach him.
    taken->human_id = leagueless->id;

    set_up_new_human_managers(database);

    EXPECT_EQ(club->human_id, joining->id);
    EXPECT_EQ(club->human_team, 1);
    EXPECT_EQ(joining->league_id, 1);
    EXPECT_TRUE(joining->password_is_hashed());
    EXPECT_TRUE(joining->check_password("pass word"));
    EXPECT_FALSE(joining->check_password(""));
    EXPECT_TRUE(joining->password_confirmation.is_empty());
    EXPECT_EQ(joining->new_manager, 0);
    EXPECT_EQ(joining->shop_allowance, 3);
    EXPECT_EQ(joining->new_job_today, 0);  // the day starts afresh after the takeover

    // A typed text that is not set leaves nothing behind.
    for (HUMAN_MANAGER* m : {unconfirmed, without}) {
        EXPECT_TRUE(m->password.is_empty()) << m->password.c_str();
        EXPECT_TRUE(m->password_confirmation.is_empty());
        EXPECT_EQ(m->new_manager, 0);
    }
    EXPECT_EQ(retired->new_manager, 1);
    EXPECT_STREQ(retired->password.c_str(), "old");
    EXPECT_EQ(taken->human_id, leagueless->id);
    EXPECT_EQ(leagueless->league_id, 1);

    // Run again, nothing changes: a set-up manager is not taken twice.
    const KELM_STRING hash(joining->password);
    // The first loop passes him over because new_manager is 0, the second because his league is
    // now set.
    set_up_new_human_managers(database);
    EXPECT_STREQ(joining->password.c_str(), hash.c_str());
}

TEST_F(NewManagers, TheOnlineModeMakesTheActiveManagerACommissioner)
{
    HUMAN_MANAGER* active = add_manager("Active", 0, "", "");
    HUMAN_MANAGER* other = add_manager("Other", 0, "", "");
    // The mode change acts on the active manager only, so the test rests on the first one added
    // having become active.
    ASSERT_EQ(database->active_human_manager, active);
    // Neither 5 nor 6 is a multiple of the default modulus, so both start as ordinary managers.
    active->access_code = 5;
    other->access_code = 6;
    set_online_league_mode(database, false);
    EXPECT_EQ(database->world->settings.online_league_mode, 0);
    EXPECT_EQ(active->access_code, 5);

    int32_t draw = 2;
    set_random_script(&draw, 1);
    set_online_league_mode(database, true);
    EXPECT_EQ(database->world->settings.online_league_mode, 1);
    EXPECT_TRUE(active->is_commissioner());
    EXPECT_EQ(other->access_code, 6);

    // A commissioner already keeps his code.
    const int32_t code = active->access_code;
    set_online_league_mode(database, true);
    EXPECT_EQ(active->access_code, code);
    set_online_league_mode(nullptr, true);  // no game: nothing to do
}

// No way out of the game holds a plain password: the record of
// human_managers.dat and the online team file carry only the hash, also
// for a manager whose typed password was not set up yet.
TEST_F(NewManagers, NoFileHoldsAPlainPassword)
{
    // His text is still unhashed in memory. Writing has to hash it on the way out without touching
    // the field, since the set-up still needs to compare it with the confirmation.
    HUMAN_MANAGER* typed = add_manager("Typed", 1, "Plain#Secret", "Plain#Secret");
    HUMAN_MANAGER* hashed = add_manager("Hashed", 1, "", "");
    hashed->new_manager = 0;
    ASSERT_TRUE(hashed->set_password("Plain#Secret"));

    // The record layouts this build writes, for the test's length.
    struct CURRENT_VERSIONS {
        // Member initialisers run before the constructor body, so the old versions are kept before
        // being overwritten. The destructor puts them back by index and must follow the same
        // order.
        const int32_t saved[5] = {person_record_version, fielding_stats_record_version, teams_file_version,
                                  loaded_league_version, human_managers_file_version};
        CURRENT_VERSIONS()
        {
            person_record_version = PERSON_RECORD_VERSION;
            fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
            teams_file_version = TEAMS_FILE_VERSION;
            loaded_league_version = LEAGUE_RECORD_VERSION;
            human_managers_file_version = HUMAN_MANAGERS_FILE_VERSION;
        }
        // Restores the globals even when an ASSERT leaves the test early.
        ~CURRENT_VERSIONS()
        {
            person_record_version = saved[0];
            fielding_stats_record_version = saved[1];
            teams_file_version = saved[2];
            loaded_league_version = saved[3];
            human_managers_file_version = saved[4];
        }
    } versions;
    for (HUMAN_MANAGER* m : {typed, hashed}) {
        SCOPED_TRACE(m->get_full_name(false).c_str());
        MEMORY_DEVICE record;
        ASSERT_TRUE(m->put_to_data_device(&record));
        HUMAN_MANAGER copy;
        // Reads the same bytes back under the versions set above, which must not change between
        // writing and reading.
        MEMORY_DEVICE in(record.data(), record.size());
        ASSERT_TRUE(copy.get_from_data_device(&in));
        EXPECT_TRUE(copy.password_is_hashed()) << copy.password.c_str();
        EXPECT_TRUE(copy.check_password("Plain#Secret"));

        MEMORY_DEVICE team_file;
        ASSERT_TRUE(m->write_team_file_data(&team_file));
        HUMAN_MANAGER from_team_file;
        MEMORY_DEVICE team_in(team_file.data(), team_file.size());
        ASSERT_TRUE(from_team_file.read_team_file_data(&team_in));
        EXPECT_TRUE(from_team_file.password_is_hashed()) << from_team_file.password.c_str();
        EXPECT_TRUE(from_team_file.check_password("Plain#Secret"));

        for (const MEMORY_DEVICE* bytes : {&record, &team_file}) {
            // The length is given explicitly so that a zero byte in the record does not cut the
            // search short.
            const std::string raw(reinterpret_cast<const char*>(bytes->data()), size_t(bytes->size()));
            EXPECT_EQ(raw.find("Plain#Secret"), std::string::npos);
        }
    }
    // The typed text is still the one to set up.
    EXPECT_STREQ(typed->password.c_str(), "Plain#Secret");
}
