#include "ui/wm/skin.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/skin_test_support.h"

namespace fs = std::filesystem;

namespace {

// A skin's text files, written as the generator writes them: a key line,
// then the value on a tab-indented line.
void write_pairs(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& pairs)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const auto& [key, value] : pairs)
        out << key << "\n\t" << value << "\n";
}

SKIN_KEYS style_keys(const std::string& name, const std::string& font_x)
{
    SKIN_KEYS keys{{"name", name}};
    for (const auto& [key, value] : required_style_keys)
        keys.emplace_back(key, key == "font_x_sz" ? font_x : value);
    return keys;
}

class Skin : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_skin_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "custom");
        fs::create_directories(root / "installed");
        fs::create_directories(root / "prefs");
        set_macro("$MYCUSTDATA", root / "custom");
        set_macro("$MYAPPDATA", root / "installed");
        set_macro("$APPDATA", root / "installed");
        wm_skin_built_hook = [](const char* name) {
            built.push_back(name);
            return true;
        };
        built.clear();
    }
    void TearDown() override
    {
        fs::remove_all(root);
    }
    static void set_macro(const char* name, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(name, &folder);
    }

    // A whole skin: defaults, three style sets, constants, an image and colours.
    fs::path make_skin(const fs::path& skins, const std::string& name)
    {
        const fs::path skin = skins / name;
        write_pairs(skin / "defaults.cfg", {{"font_x_sz", "12"}, {"font_y_sz", "13"}});
        write_pairs(skin / "style_sets" / "default.ss", style_keys("DEFAULT", "12"));
        write_pairs(skin / "style_sets" / "grid" / "grid_entry.ss", style_keys("GRID_ENTRY", "13"));
        write_pairs(skin / "style_sets" / "entry.ss", style_keys("ENTRY", "-1"));
        write_pairs(skin / "constants" / "areas.cfg",
                    {{"UPPER_AREA_HEIGHT", "32bit_int 154"},
                     {"SMALL", "8bit_int 300"},
                     {"TWO_WORDS", "two words"},
                     {"DIGIT", "7"}});
        write_pairs(skin / "images" / "images.cfg", {{"BACKGROUND_IMAGE", "missing.png"}});
        write_pairs(skin / "colours" / "colours.cfg", {{"TITLE", "#102030"}, {"SHADE", "#80102030"}});
        return skin;
    }

    static int16_t cache_file_version(const fs::path& skin)
    {
        std::ifstream in(skin / "skin.bin", std::ios::binary);
        char bytes[2] = {0, 0};
        in.read(bytes, 2);
        return int16_t(uint8_t(bytes[0]) | (uint8_t(bytes[1]) << 8));
    }

    SKIN_STATE_GUARD guard;
    fs::path root;
    static inline std::vector<std::string> built;
};

TEST_F(Skin, ABuildFromTextWritesTheCacheFileWhichTheNextLoadReads)
{
    const fs::path skin = make_skin(root / "installed" / "skins", "plain");
    // Another program building the same skin at this moment: its
    // half-written cache is its own, neither removed nor renamed by this one.
    const fs::path others = skin / "skin.bin.1.tmp";
    std::FILE* other = std::fopen(others.c_str(), "wb");
    ASSERT_NE(other, nullptr);
    std::fputs("half written", other);
    std::fclose(other);
    ASSERT_TRUE(load_skin("plain", 0, false, nullptr, 0));
    EXPECT_TRUE(wm_skin_loaded);
    EXPECT_STREQ(wm_current_skin_name, "plain");
    ASSERT_TRUE(fs::exists(skin / "skin.bin"));
    EXPECT_FALSE(fs::exists(skin / ("skin.bin." + std::to_string(getpid()) + ".tmp")));
    EXPECT_EQ(fs::file_size(others), 12u) << "the other program's file is left alone";
    EXPECT_EQ(cache_file_version(skin), 27);
    EXPECT_EQ(built, std::vector<std::string>{"plain"}) << "app.cfg records the built skin";
    EXPECT_EQ(wm_skin.style_sets.size(), 3u);
    EXPECT_EQ(get_skin_constant("UPPER_AREA_HEIGHT", &wm_skin, nullptr), 154);

    // The next load takes the cache file: a style set removed meanwhile is
    // still there, and nothing is built or recorded.
    fs::remove(skin / "style_sets" / "entry.ss");
    built.clear();
    ASSERT_TRUE(load_skin("plain", 0, false, nullptr, 0));
    EXPECT_EQ(wm_skin.style_sets.size(), 3u);
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(image_cache_lookup_flags, IMAGE_CACHE_LOOKUP_ONLY) << "state images come from the cache block";
    EXPECT_EQ(get_skin_constant("SMALL", &wm_skin, nullptr), 44);

    // Forced, the text files are read again.
    ASSERT_TRUE(load_skin("plain", 0, true, nullptr, 0));
    EXPECT_EQ(wm_skin.style_sets.size(), 2u);
    EXPECT_EQ(built.size(), 1u);
}

TEST_F(Skin, ANewerOrDamagedCacheFileIsRebuiltFromText)
{
    const fs::path skin = make_skin(root / "installed" / "skins", "plain");
    ASSERT_TRUE(load_skin("plain", 0, false, nullptr, 0));
    std::vector<char> good;
    {
        std::ifstream in(skin / "skin.bin", std::ios::binary);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(good.size(), 16u);
    struct CASE {
        const char* name;
        std::vector<char> bytes;
    };
    std::vector<char> newer = good;
    newer[0] = 28;
    std::vector<char> cut(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
    std::vector<char> huge_count = good;
    // The cache block's count (after the version, the flag and the block's
    // version byte) claims far more entries than the file holds.
    huge_count[4] = char(0xFF);
    huge_count[5] = char(0xFF);
    // The oldest version with every record empty: it reads, but as a skin
    // without even its default style set.
    const std::vector<char> no_records(256, 0);
    const CASE cases[] = {{"version 28", newer},
                          {"cut in half", cut},
                          {"absurd count", huge_count},
                          {"empty", {}},
                          {"records that read as empty", no_records}};
    for (const CASE& c : cases) {
        {
            std::ofstream out(skin / "skin.bin", std::ios::binary | std::ios::trunc);
            out.write(c.bytes.data(), std::streamsize(c.bytes.size()));
        }
        built.clear();
        ASSERT_TRUE(load_skin("plain", 0, false, nullptr, 0)) << c.name;
        EXPECT_EQ(built.size(), 1u) << c.name << ": rebuilt";
        EXPECT_EQ(cache_file_version(skin), 27) << c.name;
        EXPECT_EQ(wm_skin.style_sets.size(), 3u) << c.name;
        EXPECT_EQ(get_skin_constant("UPPER_AREA_HEIGHT", &wm_skin, nullptr), 154) << c.name;
    }
}

TEST_F(Skin, AFailedCacheWriteKeepsTheSkinButRecordsNothing)
{
    const fs::path skin = make_skin(root / "installed" / "skins", "plain");
    // The temporary file's name is taken by a folder: the write fails.
    fs::create_directories(skin / ("skin.bin." + std::to_string(getpid()) + ".tmp") / "blocker");
    ASSERT_TRUE(load_skin("plain", 0, false, nullptr, 0));
    EXPECT_TRUE(wm_skin_loaded);
    EXPECT_TRUE(built.empty()) << "app.cfg is left alone";
    EXPECT_FALSE(fs::exists(skin / "skin.bin"));
}

TEST_F(Skin, OnlyTheFirstSkinsRootIsSearchedAndAFailedFindKeepsTheOldSkin)
{
    make_skin(root / "installed" / "skins", "plain");
    ASSERT_TRUE(load_skin("plain", 0, false, nullptr, 0));
    fs::create_directories(root / "custom" / "skins" / "other");
    EXPECT_FALSE(load_skin("plain", 0, false, nullptr, 0));
    EXPECT_TRUE(wm_skin_loaded) << "steps 1 and 2 leave the loaded skin";
    EXPECT_EQ(wm_skin.style_sets.size(), 3u);
    EXPECT_FALSE(load_skin("", 0, false, nullptr, 0));
    EXPECT_FALSE(load_skin(nullptr, 0, false, nullptr, 0));
    EXPECT_FALSE(load_skin("../installed", 0, false, nullptr, 0));

    // A skin folder without its files: the skin is reset and not loaded.
    fs::create_directories(root / "custom" / "skins" / "other" / "style_sets");
    EXPECT_FALSE(load_skin("other", 0, false, nullptr, 0));
    EXPECT_FALSE(wm_skin_loaded);
    EXPECT_TRUE(wm_skin.style_sets.empty());
}

// The program's start-up on a first run: the installed skins lie where
// $SKINDATA says (a program run from its build folder), the user has none
// yet, and the skin built from them writes nothing there but is recorded;
// the user's copy made afterwards keeps the cache.
TEST_F(Skin, TheStartUpsInstalledSkinsKeepNoCacheAndTheUsersCopyDoes)
{
    const fs::path installed = make_skin(root / "elsewhere" / "skins", "plain");
    set_macro("$SKINDATA", root / "elsewhere");
    wm_skin_cache_in_installed_skins = false;
    ASSERT_TRUE(load_skin("plain", 0, false, nullptr, 0));
    EXPECT_EQ(wm_skin.style_sets.size(), 3u);
    EXPECT_FALSE(fs::exists(installed / "skin.bin")) << "the start-up wrote into the installation";
    EXPECT_EQ(built, std::vector<std::string>{"plain"}) << "the build is recorded all the same";

    fs::copy(root / "elsewhere" / "skins", root / "custom" / "skins", fs::copy_options::recursive);
    ASSERT_TRUE(load_skin("plain", 0, false, nullptr, 0));
    EXPECT_TRUE(fs::exists(root / "custom" / "skins" / "plain" / "skin.bin"));
    EXPECT_FALSE(fs::exists(installed / "skin.bin"));

    // Skins of the installation's own folder come before $SKINDATA's.
    fs::remove_all(root / "custom" / "skins");
    make_skin(root / "installed" / "skins", "mine");
    EXPECT_FALSE(load_skin("plain", 0, false, nullptr, 0));
    EXPECT_TRUE(load_skin("mine", 0, false, nullptr, 0));
    EXPECT_FALSE(fs::exists(root / "installed" / "skins" / "mine" / "skin.bin"));
}

// What the skin held at each progress call, with the value it was given.
struct PROGRESS_POINT {
    int32_t value;
    size_t fonts, style_sets, constants, images, colours;
    uint8_t record_loaded;
    bool skin_loaded;
};
std::vector<PROGRESS_POINT> progress_points;

void note_progress(int32_t value)
{
    progress_points.push_back({value, wm_skin.fonts.size(), wm_skin.style_sets.size(), wm_skin.constants.size(),
                               wm_skin.images.size(), wm_skin.colours.size(), wm_skin.loaded, wm_skin_loaded});
}

TEST_F(Skin, TheProgressCallbackStepsThroughEachFileAndTheCacheReadAndIsClearedAfter)
{
    const fs::path skin = make_skin(root / "installed" / "skins", "plain");
    // Two fonts whose glyphs cannot load: they are still walked, one call each.
    fs::create_directories(skin / "fonts" / "bold");
    std::ofstream(skin / "fonts" / "Plain.ttf") << "not a font";
    std::ofstream(skin / "fonts" / "bold" / "Heavy.otf") << "not a font";

    // A skin that cannot be found installs nothing.
    progress_points.clear();
    EXPECT_FALSE(load_skin("absent", 0, false, note_progress, 41));
    EXPECT_TRUE(progress_points.empty());

    // Built from text: once before each font, each style set and each table
    // file, with the caller's value, while the skin is not yet loaded.
    ASSERT_TRUE(load_skin("plain", 0, false, note_progress, 41));
    ASSERT_EQ(progress_points.size(), 2u + 3u + 3u);
    for (const PROGRESS_POINT& point : progress_points) {
        EXPECT_EQ(point.value, 41);
        EXPECT_FALSE(point.skin_loaded);
    }
    EXPECT_EQ(progress_points[0].fonts, 0u);
    EXPECT_EQ(progress_points[1].fonts, 1u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(progress_points[2 + i].fonts, 2u);
        EXPECT_EQ(progress_points[2 + i].style_sets, i) << "before the style set is added";
    }
    // Constants, images, colours: each table file is announced before its pairs.
    EXPECT_EQ(progress_points[5].constants, 0u);
    EXPECT_EQ(progress_points[6].constants, 4u);
    EXPECT_EQ(progress_points[6].images, 0u);
    EXPECT_EQ(progress_points[7].images, 1u);
    EXPECT_EQ(progress_points[7].colours, 0u);

    // Cleared at the end: a later read of the record reaches nobody.
    EXPECT_EQ(wm_skin.progress_callback, nullptr);
    progress_points.clear();

    // Read from the cache file: first after the version, before any table
    // is filled; the record announces each of its twelve table records as
    // well; the last two come after the record is marked loaded (before and
    // after the sort), with every table read.
    ASSERT_TRUE(load_skin("plain", 0, false, note_progress, -7));
    ASSERT_GE(progress_points.size(), 5u + 12u);
    EXPECT_EQ(progress_points.front().style_sets, 0u);
    EXPECT_EQ(progress_points.front().fonts, 0u);
    const size_t n = progress_points.size();
    for (size_t i = n - 2; i < n; ++i) {
        EXPECT_EQ(progress_points[i].record_loaded, 1);
        EXPECT_EQ(progress_points[i].fonts, 2u);
        EXPECT_EQ(progress_points[i].style_sets, 3u);
        EXPECT_EQ(progress_points[i].constants, 4u);
        EXPECT_EQ(progress_points[i].colours, 2u);
    }
    for (const PROGRESS_POINT& point : progress_points) {
        EXPECT_EQ(point.value, -7);
        EXPECT_FALSE(point.skin_loaded);
    }
    EXPECT_EQ(wm_skin.progress_callback, nullptr);

    // A build that fails part-way clears the callback as well.
    fs::create_directories(root / "installed" / "skins" / "broken" / "style_sets");
    progress_points.clear();
    EXPECT_FALSE(load_skin("broken", 0, false, note_progress, 1));
    EXPECT_FALSE(wm_skin_loaded) << "found, then refused for its missing files";
    EXPECT_EQ(wm_skin.progress_callback, nullptr);
}

TEST_F(Skin, ConstantsTakeTheirTypeWordAndTheRestIsText)
{
    make_skin(root / "installed" / "skins", "plain");
    ASSERT_TRUE(load_skin("plain", 0, true, nullptr, 0));
    const WM_LYT_CONSTANT_INFO* small = wm_skin.find_constant("SMALL");
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->value.get_type(), PARAMETER_INT8);
    EXPECT_EQ(small->value.get_int(PARAMETER_VALUE), 44) << "the low byte of 300";
    EXPECT_EQ(small->value.get_int(PARAMETER_MINIMUM), 44);
    EXPECT_EQ(small->value.get_int(PARAMETER_MAXIMUM), 44);
    const WM_LYT_CONSTANT_INFO* words = wm_skin.find_constant("TWO_WORDS");
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->value.get_type(), PARAMETER_STRING);
    EXPECT_STREQ(words->value.get_text(PARAMETER_VALUE), "two words");
    EXPECT_EQ(get_skin_constant("DIGIT", &wm_skin, nullptr), 7);
    EXPECT_EQ(wm_skin.find_constant("DIGIT")->value.get_type(), PARAMETER_STRING);
}

TEST_F(Skin, FontSizeModifierEnlargesBaseSizesAndStyleSets)
{
    struct CASE {
        int32_t modifier;
        int32_t width, height;
    };
    for (const CASE& c : {CASE{0, 12, 13}, CASE{1, 13, 15}, CASE{2, 14, 16}}) {
        EXPECT_EQ(modified_font_size(12, c.modifier), c.width) << c.modifier;
        EXPECT_EQ(modified_font_size(13, c.modifier), c.height) << c.modifier;
    }
    EXPECT_EQ(modified_font_size(-1, 2), -1) << "the default marker stays";

    make_skin(root / "installed" / "skins", "plain");
    ASSERT_TRUE(load_skin("plain", 1, false, nullptr, 0));
    EXPECT_EQ(screen_image.text_width, 13);
    EXPECT_EQ(screen_image.text_height, 15);
    EXPECT_EQ(wm_base_font_width, 12) << "the base size is the skin's";
    EXPECT_EQ(get_style_set(nullptr, "DEFAULT", &wm_skin, nullptr)->font_x_sz, 13);
    EXPECT_EQ(get_style_set(nullptr, "GRID_ENTRY", &wm_skin, nullptr)->font_x_sz, 15);
    EXPECT_EQ(get_style_set(nullptr, "ENTRY", &wm_skin, nullptr)->font_x_sz, -1);
}

TEST_F(Skin, LookupsJoinThePrefixCorrectStaleIndexesAndNeverAnswerNothing)
{
    make_skin(root / "installed" / "skins", "plain");
    ASSERT_TRUE(load_skin("plain", 0, false, nullptr, 0));
    int32_t index = -1;
    WM_STYLE_SET* grid_entry = get_style_set("GRID", "ENTRY", &wm_skin, &index);
    ASSERT_NE(grid_entry->name, nullptr);
    EXPECT_STREQ(grid_entry->name, "GRID_ENTRY");
    EXPECT_EQ(wm_skin.style_sets[size_t(index)].get(), grid_entry);
    EXPECT_STREQ(get_style_set("", "ENTRY", &wm_skin, nullptr)->name, "ENTRY");

    // A cached index naming another style set is corrected by the search.
    int32_t stale = index == 0 ? 1 : 0;
    EXPECT_EQ(get_style_set("GRID", "ENTRY", &wm_skin, &stale), grid_entry);
    EXPECT_EQ(stale, index);
    int32_t out_of_range = 99;
    EXPECT_EQ(get_style_set(nullptr, "GRID_ENTRY", &wm_skin, &out_of_range), grid_entry);

    // Misses: defaults, never nothing; case counts.
    int32_t missing = 0;
    const WM_STYLE_SET* fallback = get_style_set(nullptr, "grid_entry", &wm_skin, &missing);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->ssf_flags, WM_STYLE_DEFAULT_SSF);
    EXPECT_EQ(missing, -1);
    EXPECT_EQ(get_style_set(nullptr, nullptr, &wm_skin, nullptr), fallback);
    int16_t constant_index = 5;
    EXPECT_EQ(get_skin_constant("NO_SUCH", &wm_skin, &constant_index), 0);
    EXPECT_EQ(constant_index, 5) << "a miss leaves the cached index";
    EXPECT_EQ(get_skin_constant("UPPER_AREA_HEIGHT", &wm_skin, &constant_index), 154);
    EXPECT_EQ(std::string(wm_skin.constants[size_t(constant_index)]->name), "UPPER_AREA_HEIGHT");
    IMAGE* image = get_skin_image("BACKGROUND_IMAGE", nullptr);
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->has_pixels()) << "a missing picture gives the empty image";
    EXPECT_EQ(get_skin_image(nullptr, nullptr), image);
    EXPECT_EQ(*get_skin_colour("TITLE"), 0xFF102030u);
    EXPECT_EQ(*get_skin_colour("SHADE"), 0x80102030u);
    EXPECT_EQ(*get_skin_colour("title"), 0u);
    EXPECT_EQ(*get_skin_colour(nullptr), 0u);
}

}  // namespace
