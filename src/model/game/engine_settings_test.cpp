/*
 * Checks how engine.cfg becomes ENGINE_SETTINGS, each test working in a scratch folder that it
 * deletes at its end. Two tests write small files by hand and read them through CONFIG_FILE into a
 * local ENGINE_SETTINGS. The other two go through the start-up functions, which fill the global
 * engine_settings, so they put its defaults back before they end. Values such as 7 are planted in
 * that global before a read, to show that the read itself replaced them.
 */
#include "model/game/engine_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/config_file.h"
#include "platform/folder.h"

namespace fs = std::filesystem;

namespace {

// A folder of this test process's own: the suites of several checkouts may
// run at once on one machine, and a shared folder lets one run's files
// stand in for another's.
fs::path own_scratch_folder(const char* name)
{
    return fs::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
}

TEST(EngineSettings, AbsentKeysAreAHundredAndDamagedValuesKeepTheDefault)
{
    const fs::path root = own_scratch_folder("engine_settings_test");
    fs::create_directories(root);
    {
        std::FILE* file = std::fopen((root / "engine.cfg").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // A key stands on its own line and its value on the next, after a tab. The five values
        // cover a valid number, a word, a negative, a number with trailing text and one too large
        // for int32_t.
        std::fputs("GAME_DEFENSE_INFLUENCE\n\t120\n"
                   "GAME_BALK_FREQUENCY\n\toften\n"
                   "GAME_STEALING_SUCCESS\n\t-40\n"
                   "GAME_PICKOFF_FREQUENCY\n\t75x\n"
                   "GAME_WILD_PITCH_FREQUENCY\n\t99999999999999\n",
                   file);
        // Closing flushes the buffered text, so it must come before CONFIG_FILE reads the file.
        std::fclose(file);
    }
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    CONFIG_FILE config(&folder, "engine.cfg", false);
    ENGINE_SETTINGS settings;
    settings.read(&config);
    EXPECT_EQ(settings.percent[GAME_DEFENSE_INFLUENCE], 120);
    EXPECT_EQ(settings.percent[GAME_BALK_FREQUENCY], 100);
    // A negative number is still a whole number, so -40 is raised to 0 instead of falling back to
    // 100 as "often" and "75x" do.
    EXPECT_EQ(settings.percent[GAME_STEALING_SUCCESS], 0);
    EXPECT_EQ(settings.percent[GAME_PICKOFF_FREQUENCY], 100);
    EXPECT_EQ(settings.percent[GAME_WILD_PITCH_FREQUENCY], 100);
    EXPECT_EQ(settings.percent[GAME_HIT_RUN_SUCCESS], 100);
    EXPECT_STREQ(engine_setting_key(GAME_PICKOFF_FREQUENCY), "GAME_PICKOFF_FREQUENCY");
    // ENGINE_SETTING_COUNT is one past the last setting, the first index without a key.
    EXPECT_EQ(engine_setting_key(ENGINE_SETTING_COUNT), nullptr);
    fs::remove_all(root);
}

// The two stamina weights of the totals calibration default to 100 and 50
// and follow the same reading rules.
TEST(EngineSettings, StaminaWeightsOfTheTotalsCalibration)
{
    const fs::path root = own_scratch_folder("engine_settings_weights_test");
    // Process ids are reused, so a folder left by an aborted run could carry the same name.
    fs::remove_all(root);
    fs::create_directories(root);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    ENGINE_SETTINGS defaults;
    EXPECT_EQ(defaults.sp_stamina_ipgs_weight, 100);
    EXPECT_EQ(defaults.sp_stamina_cgp_weight, 50);
    {
        std::FILE* file = std::fopen((root / "engine.cfg").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("HISTORICAL_SP_STAMINA_CALCULATION_IPGS_WEIGHT\n\t80\n"
                   "HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT\n\tmany\n",
                   file);
        std::fclose(file);
    }
    CONFIG_FILE config(&folder, "engine.cfg", false);
    ENGINE_SETTINGS settings;
    settings.read(&config);
    EXPECT_EQ(settings.sp_stamina_ipgs_weight, 80);
    EXPECT_EQ(settings.sp_stamina_cgp_weight, 50);
    fs::remove_all(root);
}

// At start-up a missing engine.cfg is written with every key at 100, and
// a present one is read as it stands.
TEST(EngineSettings, StartUpWritesAMissingFileAndReadsAPresentOne)
{
    const fs::path root = own_scratch_folder("engine_settings_startup_test");
    fs::remove_all(root);
    fs::create_directories(root);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    // With 7 in memory beforehand, the 100 below can't be a value that was simply left alone.
    engine_settings.percent[GAME_BALK_FREQUENCY] = 7;
    ASSERT_TRUE(read_engine_settings_file(&folder));
    EXPECT_EQ(engine_settings.percent[GAME_BALK_FREQUENCY], 100);
    {
        CONFIG_FILE written(&folder, "engine.cfg", false);
        // Covers the 26 percents only; the two stamina weights lie outside the enum, and one of
        // them defaults to 50.
        for (int i = 0; i < ENGINE_SETTING_COUNT; i++) {
            int32_t value = 0;
            EXPECT_TRUE(written.get_int(engine_setting_key(i), &value)) << engine_setting_key(i);
            EXPECT_EQ(value, 100) << engine_setting_key(i);
        }
        // The changed value has to be in the file once this block ends, because the next read
        // starts from the folder again.
        ASSERT_TRUE(written.set_int("GAME_BALK_FREQUENCY", 40));
    }
    ASSERT_TRUE(read_engine_settings_file(&folder));
    EXPECT_EQ(engine_settings.percent[GAME_BALK_FREQUENCY], 40);
    engine_settings = ENGINE_SETTINGS();
    fs::remove_all(root);
}

// A new engine.cfg holds the comment lines and the 28 keys in the file's
// order, as the golden has them, for its owner alone; one without its last
// key reads 50 for it and 100 for the others.
TEST(EngineSettings, NewFileEqualsTheGoldenAndAShortOneReadsTheDefaults)
{
    const fs::path root = own_scratch_folder("engine_settings_golden_test");
    fs::remove_all(root);
    fs::create_directories(root);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
    ASSERT_TRUE(create_engine_settings_file(&folder));
    auto read_text = [](const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    const std::string golden = read_text(fs::path(std::getenv("DUVA_TESTDATA")) / "game/testdata/engine.cfg");
    // A file that can't be opened reads as empty text, so this stops a missing golden from passing
    // as a real comparison.
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(read_text(root / "engine.cfg"), golden);
    // The mask keeps the nine read, write and execute bits, which must equal 0600.
    EXPECT_EQ(fs::status(root / "engine.cfg").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(create_engine_settings_file(&folder));

    std::string shortened = golden.substr(0, golden.find("HISTORICAL_SP_STAMINA_CALCULATION_CGP_WEIGHT"));
    // The counts 25 and 17 are the lengths of the replaced texts, with each newline and tab as one
    // character: 19 for the key, 2 for the separators, 3 for "100" and 1 for the final newline
    // make 25.
    shortened.replace(shortened.find("GAME_BALK_FREQUENCY\n\t100\n"), 25, "GAME_BALK_FREQUENCY\n\t70\n");
    shortened.replace(shortened.find("IPGS_WEIGHT\n\t100\n"), 17, "IPGS_WEIGHT\n\t10\n");
    {
        std::ofstream file(root / "engine.cfg", std::ios::binary | std::ios::trunc);
        file << shortened;
    }
    engine_settings.sp_stamina_cgp_weight = 7;
    ASSERT_TRUE(read_engine_settings_file(&folder));
    // Reading must not add the missing key to the file; its 50 exists only in memory.
    EXPECT_EQ(read_text(root / "engine.cfg"), shortened);
    EXPECT_EQ(engine_settings.sp_stamina_cgp_weight, 50);
    EXPECT_EQ(engine_settings.sp_stamina_ipgs_weight, 10);
    EXPECT_EQ(engine_settings.percent[GAME_BALK_FREQUENCY], 70);
    EXPECT_EQ(engine_settings.percent[GAME_PICKOFF_SUCCESS], 100);
    engine_settings = ENGINE_SETTINGS();
    fs::remove_all(root);
}

}  // namespace
