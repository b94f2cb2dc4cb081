/*
 * Checks how read_startup_settings turns the text of an app.cfg into the program's globals: a
 * small file is written to a temporary folder and read, and the globals are compared with expected
 * values. The fixture copies those globals when it is built, sets known defaults in SetUp and puts
 * the copy back in TearDown, so one test does not affect the next. read writes and reads the file,
 * while stored opens it again to see what the reading wrote back. Tests that need several starting
 * states call SetUp themselves, so it has to work more than once per test.
 */
#include "ui/app/startup_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/database/auto_save.h"
#include "model/database/database.h"
#include "model/narration/game_sound.h"
#include "model/narration/narration.h"
#include "model/player/person.h"
#include "model/player/player_involvement_caches.h"
#include "platform/config_file.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/profiler.h"
#include "platform/startup_settings.h"
#include "platform/sys/speech.h"
#include "ui/app/app_startup.h"
#include "ui/framework/box_recorder_test_support.h"

namespace fs = std::filesystem;

namespace {

// Every global the settings write, put back after each test.
struct SAVED_GLOBALS {
    // The member initialisers take the copy at the moment the object is built, so it must exist
    // before the first global is changed. A global added here needs its line in restore as well,
    // or its change leaks into later tests.
    STARTUP_SETTINGS record = gs_startup_settings;
    bool developer_tools = gs_developer_tools;
    int32_t profiler_mode = performance_profiler_mode;
    bool dump = narration_settings.dump_commentary;
    int32_t caches = use_player_involvement_caches;
    bool facegen_off = gs_facegen_off;
    bool no_sound = sound_disabled;
    int32_t rate = voice_rate;
    int32_t volume = voice_volume;
    bool skarvet = gs_skarvet_enabled;
    int32_t female = facegen_female_faces;
    int32_t dat_mode = gs_dat_file_mode;
    KELM_STRING browser_exe = my_browser_exe;
    KELM_STRING browser_cmd = my_browser_cmd;
    bool debug_dialog = gs_show_debug_dialog;
    bool trace = gs_trace_mode;

    void restore() const
    {
        gs_startup_settings = record;
        gs_developer_tools = developer_tools;
        performance_profiler_mode = profiler_mode;
        narration_settings.dump_commentary = dump;
        use_player_involvement_caches = caches;
        gs_facegen_off = facegen_off;
        sound_disabled = no_sound;
        voice_rate = rate;
        voice_volume = volume;
        gs_skarvet_enabled = skarvet;
        facegen_female_faces = female;
        gs_dat_file_mode = dat_mode;
        my_browser_exe = browser_exe;
        my_browser_cmd = browser_cmd;
        gs_show_debug_dialog = debug_dialog;
        gs_trace_mode = trace;
    }
};

// gtest builds a new fixture for each test, so saved and saved_profiler hold the state from before
// SetUp. A second SetUp within a test changes the globals but not this copy.
class StartupSettingsRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset or empty TMPDIR falls back to /tmp. The pattern has to end in six X, which
        // mkdtemp replaces in the string's own buffer, so after the call pattern holds the name of
        // the real folder.
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_settings_XXXXXX";
        // The table tests set up afresh for every row.
        if (!root.empty())
            fs::remove_all(root);
        // The fatal assertion leaves SetUp at once, so root never receives a pattern that was not
        // turned into a folder.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // Every row starts from the defaults of a fresh run.
        gs_startup_settings = STARTUP_SETTINGS();
        // These globals live outside the record, so assigning a new STARTUP_SETTINGS does not
        // reach them and they are set one by one.
        gs_developer_tools = false;
        performance_profiler_mode = 0;
        narration_settings.dump_commentary = false;
        use_player_involvement_caches = 1;
        gs_facegen_off = false;
        sound_disabled = false;
        voice_rate = 1;
        voice_volume = 100;
        gs_skarvet_enabled = true;
        facegen_female_faces = 0;
        // The row "dat_file_mode = 3" expects this value again, because a refused mode leaves the
        // present one in place.
        gs_dat_file_mode = ODFM_AUTO_SAVE;
        my_browser_exe.empty();
        my_browser_cmd.empty();
        gs_show_debug_dialog = false;
        gs_trace_mode = false;
    }
    // gtest runs this after a fatal assertion in the test body too, so the globals are restored
    // and the folder removed either way.
    void TearDown() override
    {
        // Only a profiler made during the test is deleted, not the one that was there before. The
        // comparison has to come before the pointer is put back, or the new object would be lost.
        if (performance_profiler != saved_profiler) {
            delete performance_profiler;
            performance_profiler = saved_profiler;
        }
        saved.restore();
        fs::remove_all(root);
    }

    // Writes app.cfg with the pairs and reads the settings from it.
    void read(const std::vector<std::pair<std::string, std::string>>& pairs)
    {
        // Truncation makes each call replace the whole file, so read({}) leaves an empty file and
        // not the previous pairs. A pair takes two lines: the key, then a tab and the value.
        std::ofstream file(root / "app.cfg", std::ios::binary | std::ios::trunc);
        for (const auto& [key, value] : pairs)
            file << key << "\n\t" << value << "\n";
        // Closing writes out the buffered text; without it CONFIG_FILE could find an empty or
        // partial file.
        file.close();
        FOLDER folder;
        // A fatal assertion returns from read only, not from the calling test, and it compiles
        // only in a function that returns void.
        ASSERT_TRUE(folder.set_path_if_exists(root.c_str()));
        CONFIG_FILE settings(&folder, "app.cfg", false);
        // Zeroed here so that the count belongs to this read alone. The lambda below captures
        // nothing and can reach the counter only because it is static.
        steps = 0;
        read_startup_settings(&settings, [] { ++steps; });
    }
    std::string stored(const char* key)
    {
        // Opens the file anew instead of asking the globals, so the answer is what the file holds
        // after read has ended.
        FOLDER folder;
        folder.set_path_if_exists(root.c_str());
        CONFIG_FILE settings(&folder, "app.cfg", false);
        char value[CONFIG_VALUE_SIZE] = {};
        // The marker keeps a missing key apart from one stored with an empty value; the check of
        // online_map_url relies on this.
        return settings.get_value(key, value) ? value : "<missing>";
    }

    SAVED_GLOBALS saved;
    PERFORMANCE_PROFILER* saved_profiler = performance_profiler;
    fs::path root;
    static inline int steps = 0;
};

// One row of the table test. A plain function pointer fetches the result, so it is evaluated after
// the read and not when the table is built. double serves for all rows because it holds every
// 32-bit integer exactly, UINT32_MAX included.
struct SETTING_CASE {
    const char* key;
    const char* value;  // null: the key is missing
    double (*result)();
    double expected;
};

// Numbers out of range are treated in two ways. Some go to the nearest limit: voice_rate -50 ends
// at -10. Others go to a default: max_txt_file_cache_size gives 3000 for both 0 and 20000, but
// takes 10000. Text behind the digits is ignored, so "12abc" gives 12, and gl_perspective_far is
// written in hundredths, so 700 gives 7.0.
TEST_F(StartupSettingsRead, EachKeyTakesClampsOrRefusesItsValueByItsRule)
{
    // Longer than the setting accepts: its row expects an empty my_browser_exe, not a shortened
    // name.
    const std::string long_name(600, 'x');
    static const SETTING_CASE cases[] = {
        {"max_txt_file_cache_size", "0", [] { return double(gs_startup_settings.txt_file_cache_size); }, 3000},
        {"max_txt_file_cache_size", "20000", [] { return double(gs_startup_settings.txt_file_cache_size); }, 3000},
        {"max_txt_file_cache_size", "10000", [] { return double(gs_startup_settings.txt_file_cache_size); }, 10000},
        {"max_txt_file_cache_size", "12abc", [] { return double(gs_startup_settings.txt_file_cache_size); }, 12},
        {"voice_rate", "-50", [] { return double(voice_rate); }, -10},
        {"voice_rate", "99999999999999", [] { return double(voice_rate); }, 10},
        {"voice_volume", "5", [] { return double(voice_volume); }, 10},
        {"voice_volume", "loud", [] { return double(voice_volume); }, 10},
        {"csv_delimiter", ";", [] { return double(gs_startup_settings.csv_delimiter); }, ';'},
        {"csv_delimiter", "  ;  ", [] { return double(gs_startup_settings.csv_delimiter); }, ';'},
        {"csv_delimiter", ";;", [] { return double(gs_startup_settings.csv_delimiter); }, ','},
        {"facegen_zoom", "7", [] { return double(gs_startup_settings.facegen_zoom); }, 1},
        {"facegen_zoom", "0", [] { return double(gs_startup_settings.facegen_zoom); }, 0},
        {"facegen_angle", "4", [] { return double(gs_startup_settings.facegen_angle); }, 0},
        {"ftp_timeout_milliseconds", nullptr, [] { return double(gs_startup_settings.ftp_timeout_ms); }, 30000},
        {"ftp_timeout_milliseconds", "500", [] { return double(gs_startup_settings.ftp_timeout_ms); }, 1000},
        {"ftp_buffer_size", "-5", [] { return double(gs_startup_settings.ftp_buffer_size); }, 2048},
        {"gl_perspective_far", "0", [] { return gs_startup_settings.gl_perspective_far; }, 5.5},
        {"gl_perspective_far", "700", [] { return gs_startup_settings.gl_perspective_far; }, 7.0},
        {"dump_max_file_size", "10", [] { return double(gs_startup_settings.dump_max_file_size); }, 1024},
        {"dump_max_insert_length", "99999999999", [] { return double(gs_startup_settings.dump_max_insert_length); },
         double(UINT32_MAX)},
        {"facegen_sepia_g", "0", [] { return double(gs_startup_settings.facegen_sepia_g); }, 189},
        {"facegen_sepia_g", "300", [] { return double(gs_startup_settings.facegen_sepia_g); }, 189},
        {"facegen_sepia_g", "12", [] { return double(gs_startup_settings.facegen_sepia_g); }, 12},
        {"facegen_detail_level", "9", [] { return double(gs_startup_settings.facegen_detail_level); }, 3},
        {"compress_html", "2", [] { return double(gs_startup_settings.compress_html); }, 0},
        {"picture_search_mode", "5", [] { return double(gs_startup_settings.picture_search_mode); }, 1},
        {"picture_search_mode", "0", [] { return double(gs_startup_settings.picture_search_mode); }, 0},
        // Flags that only turn one way.
        {"use_player_involvement_caches", "2", [] { return double(use_player_involvement_caches); }, 1},
        {"use_player_involvement_caches", "0", [] { return double(use_player_involvement_caches); }, 0},
        {"social_media_features_enabled", "5", [] { return double(gs_startup_settings.social_media_features); }, 1},
        {"enable_skarvet", "0", [] { return double(gs_skarvet_enabled); }, 0},
        {"facegen_female_faces", "2", [] { return double(facegen_female_faces); }, 0},
        {"show_debug_dialog", "1", [] { return double(gs_show_debug_dialog); }, 1},
        {"dump_in_game_commentary_to_file", "1", [] { return double(narration_settings.dump_commentary); }, 1},
        // Storage mode and online mode: a value outside leaves the present one.
        {"dat_file_mode", "3", [] { return double(gs_dat_file_mode); }, ODFM_AUTO_SAVE},
        {"dat_file_mode", "1", [] { return double(gs_dat_file_mode); }, ODFM_IN_PLACE},
        {"online_mode", "7", [] { return double(gs_startup_settings.online_mode); }, 2},
        {"online_mode", "0", [] { return double(gs_startup_settings.online_mode); }, 0},
        // The profiler needs the developer tools.
        {"performance_profiler", "1", [] { return double(performance_profiler_mode); }, 0},
        {"my_browser_exe", long_name.c_str(), [] { return double(my_browser_exe.length()); }, 0},
        {"my_browser_exe", "firefox", [] { return double(my_browser_exe.length()); }, 7},
    };
    for (const SETTING_CASE& row : cases) {
        // Several rows use the same key, so without a fresh start the result of one row could pass
        // for that of the next.
        SetUp();
        if (row.value)
            read({{row.key, row.value}});
        else
            read({});
        // EXPECT lets the remaining rows run after a mismatch, and the message tells which row
        // failed.
        EXPECT_DOUBLE_EQ(row.result(), row.expected) << row.key << " = " << (row.value ? row.value : "(missing)");
        EXPECT_EQ(steps, 5) << "the loading animation steps between the groups";
        // SetUp and TearDown remove the same folder again, which works because remove_all accepts
        // a path that no longer exists.
        fs::remove_all(root);
    }
}

TEST_F(StartupSettingsRead, DeveloperToolsAllowTheProfilerAndMissingAddressesAreWrittenBack)
{
    // Mode 2 is accepted because the same file turns the developer tools on; the table row with
    // the profiler key alone expects 0. Of the template name only the outer blanks go, the inner
    // one stays.
    read({{"enable_developer_tools", "1"}, {"performance_profiler", "2"}, {"bb_cards_template_set", "  old set  "}});
    EXPECT_TRUE(gs_developer_tools);
    EXPECT_EQ(performance_profiler_mode, 2);
    EXPECT_NE(performance_profiler, nullptr);
    EXPECT_STREQ(gs_startup_settings.bb_cards_template_set.c_str(), "old set");
    // The map address, missing, is written with the built-in (empty) value.
    EXPECT_EQ(stored("online_map_url"), "");
    // The file is empty now, while the record still holds "old set" from the first read. Finding
    // "duva14" shows that a missing key is written with its built-in value, not with what the
    // record held.
    read({});
    EXPECT_EQ(stored("bb_cards_template_set"), "duva14");
}

TEST_F(StartupSettingsRead, SwitchesBeatTheSettingsAndTheirBoxesShowOnlyInTraceMode)
{
    framework_test::BOX_RECORDER boxes;
    // Without trace mode the settings turn things off silently.
    read({{"disable_facegen", "1"}, {"disable_sound", "1"}});
    EXPECT_TRUE(gs_facegen_off);
    EXPECT_TRUE(sound_disabled);
    EXPECT_TRUE(boxes.boxes.empty());

    // In trace mode: the switch "nofacegen" came first, so its box is the
    // one shown; "nosound" leaves no box for the setting.
    SetUp();
    // Has to follow SetUp, which turns trace mode off. The two flags below put the program in the
    // state that the switches leave before the settings are read.
    gs_trace_mode = true;
    gs_facegen_off = true;
    sound_disabled = true;
    read({{"disable_facegen", "1"}, {"disable_sound", "1"}});
    // Fatal, because the next lines index the list.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].title, "Attention");
    EXPECT_EQ(boxes.boxes[0].text, "Face generator features disabled due to command line parameter 'nofacegen'");

    // The recorder keeps its list across reads, so it is emptied before the boxes of the next read
    // are counted.
    boxes.boxes.clear();
    SetUp();
    gs_trace_mode = true;
    // Both flags are still false here, so the settings themselves turn the features off and each
    // reports a box, the face generator first.
    read({{"disable_facegen", "1"}, {"disable_sound", "1"}});
    ASSERT_EQ(boxes.boxes.size(), 2u);
    EXPECT_EQ(boxes.boxes[0].text,
              "Face generator features disabled due to setting 'disable_facegen = 1' in /data/config/app.cfg");
    EXPECT_EQ(boxes.boxes[1].text,
              "Sound features disabled due to setting 'disable_sound = 1' in /data/config/app.cfg");
}

TEST_F(StartupSettingsRead, DebugTemplatesReachTheModelThroughItsServices)
{
    // The accessors have to work on the record itself: the value from the file must show in the
    // getter, and the setter must change gs_startup_settings. A separate copy in the model would
    // fail one of the checks.
    read({{"debug_templates", "1"}});
    EXPECT_TRUE(get_debug_templates());
    set_debug_templates(false);
    EXPECT_FALSE(gs_startup_settings.debug_templates);
}

}  // namespace
