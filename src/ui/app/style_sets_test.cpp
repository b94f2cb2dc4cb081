/*
 * Builds small skins on disk, loads them, and checks what load_duva_style_sets puts into the
 * duva_styles globals and into the toolkit's dialog styles. The path is the same in the fixture's
 * tests: make_skin writes the files, load_skin reads them into wm_skin, and load_duva_style_sets
 * copies from there. Both the globals and the dialog styles outlive a test, so the tests plant or
 * load other values first and put the dialog styles back afterwards. The last test checks the
 * default skin against the program's own lists of names.
 */
#include "ui/app/style_sets.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/image.h"
#include "platform/font.h"
#include "platform/image_file.h"
#include "ui/app/app_settings.h"
#include "ui/skin_names.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"

namespace fs = std::filesystem;

namespace {

// Each pair becomes two lines, the key and then a tab with the value: {"font_x_sz", "12"} is
// written as font_x_sz, line feed, tab, 12. Writing a file a second time replaces its contents.
void write_pairs(const fs::path& file, const SKIN_KEYS& pairs)
{
    // An ofstream creates no folders; without this the open would fail and the pairs would be lost
    // without an error.
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    for (const auto& [key, value] : pairs)
        out << key << "\n\t" << value << "\n";
}

// A style set of the required keys with some of them replaced.
SKIN_KEYS style_keys(const std::string& name, const SKIN_KEYS& changes)
{
    SKIN_KEYS keys{{"name", name}};
    // The loop runs over the required keys, so a change whose key is not among them is dropped
    // without notice. When a key is changed twice, the later change wins.
    for (const auto& [key, value] : required_style_keys) {
        std::string chosen = value;
        for (const auto& [changed_key, changed_value] : changes) {
            if (changed_key == key)
                chosen = changed_value;
        }
        keys.emplace_back(key, chosen);
    }
    return keys;
}

class StyleSets : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp. mkdtemp replaces the six X in the string
        // itself, so it needs this writable buffer, and the pattern holds the real folder name
        // afterwards.
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_style_sets_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        // The folders must exist before set_macro runs, because it goes through
        // set_path_if_exists.
        for (const char* sub : {"custom", "installed", "prefs"})
            fs::create_directories(root / sub);
        set_macro("$MYCUSTDATA", root / "custom");
        set_macro("$MYAPPDATA", root / "installed");
        set_macro("$APPDATA", root / "installed");
        wm_skin_built_hook = nullptr;
        // The toolkit's dialog styles are shared by every dialog test.
        init_dialog_default_style_sets();
        // Only the first two dialog styles are kept, the ones a load replaces with
        // DIALOG_BACKGROUND and DIALOG_TITLE. They are saved after the init call above, so the
        // copy holds initialised styles.
        for (int i = 0; i < 2; ++i)
            saved_dialog[i].copy_from(&wm_dialog_default_style_sets[i]);
    }
    void TearDown() override
    {
        for (int i = 0; i < 2; ++i)
            wm_dialog_default_style_sets[i].copy_from(&saved_dialog[i]);
        fs::remove_all(root);
    }
    static void set_macro(const char* name, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(name, &folder);
    }

    // A skin with the default set, the dialog's two sets, a picture and a
    // constant; the values tell which skin a copy came from.
    void make_skin(const std::string& name, const std::string& colour, int width, int height,
                   const std::string& columns, bool with_webcast)
    {
        const fs::path skin = root / "installed" / "skins" / name;
        write_pairs(skin / "defaults.cfg", {{"font_x_sz", "12"}, {"font_y_sz", "13"}});
        write_pairs(skin / "style_sets" / "default.ss", style_keys("DEFAULT", {}));
        // The one colour goes into the background of this set and the foreground of the title and
        // grid sets, so each copy can be traced to its skin.
        write_pairs(skin / "style_sets" / "dialog_background.ss",
                    style_keys("DIALOG_BACKGROUND", {{"bg_colour", colour}, {"border_left_gap", "7"}}));
        write_pairs(skin / "style_sets" / "dialog_title.ss", style_keys("DIALOG_TITLE", {{"fg_colour", colour}}));
        if (with_webcast)
            write_pairs(skin / "style_sets" / "grid_webcast.ss",
                        style_keys("GRID_WEBCAST", {{"fg_colour", colour}, {"font_x_sz", "9"}}));
        // The value of a constant carries its type in front: columns "4" is stored as "32bit_int
        // 4".
        write_pairs(skin / "constants" / "areas.cfg", {{"LOAD_GAME_DIALOG_NUMBER_OF_COLUMNS", "32bit_int " + columns}});
        const std::string picture = name + "_diamond.png";
        write_pairs(skin / "images" / "images.cfg", {{"DIAMOND", picture}});
        // The picture's size differs from skin to skin, so width and height alone show whose
        // DIAMOND was copied.
        IMAGE diamond(width, height);
        diamond.clear(0xFF00A000, true);
        FOLDER images;
        // The images folder exists by now because writing images.cfg created it.
        ASSERT_TRUE(images.set_path_if_exists((skin / "images").c_str()));
        ASSERT_TRUE(save_png_image_file(&diamond, &images, picture.c_str()));
        write_pairs(skin / "colours" / "colours.cfg", {{"TITLE", "#102030"}});
    }

    SKIN_STATE_GUARD guard;
    fs::path root;
    WM_STYLE_SET saved_dialog[2];
};

TEST_F(StyleSets, CopiesWhatTheSkinHasAndDefaultsWhatItLacks)
{
    make_skin("first", "#123456", 5, 3, "4", true);
    ASSERT_TRUE(load_skin("first", 0, true, nullptr, 0));
    // Stale values where the skin has nothing: a miss must still overwrite.
    duva_styles::UPPER_AREA_MENU_BAR_HEIGHT = 99;
    duva_styles::DUZ.set_size(2, 2);
    duva_styles::HINT.fg_colour = 0xFF010203;

    load_duva_style_sets();

    EXPECT_EQ(duva_styles::DIAMOND.width, 5);
    EXPECT_EQ(duva_styles::DIAMOND.height, 3);
    ASSERT_TRUE(duva_styles::DIAMOND.has_pixels());
    // Pixel (4, 2) is the last one of a 5 by 3 picture, so the whole area must have arrived.
    EXPECT_EQ(*duva_styles::DIAMOND.pixel_at(4, 2), 0xFF00A000u);
    EXPECT_FALSE(duva_styles::DUZ.has_pixels()) << "no DUZ in the skin: an empty image";
    // The skin's "#123456" has no alpha; the copy is expected with full alpha in the top byte,
    // 0xFF123456.
    EXPECT_EQ(duva_styles::GRID_WEBCAST.fg_colour, 0xFF123456u);
    EXPECT_EQ(duva_styles::GRID_WEBCAST.font_x_sz, 9);
    EXPECT_STREQ(duva_styles::GRID_WEBCAST.name, "GRID_WEBCAST");
    // The expected values come from a lookup of the same missing name, so the test does not depend
    // on what the defaults are.
    const WM_STYLE_SET* fallback = get_style_set(nullptr, "HINT", &wm_skin, nullptr);
    EXPECT_EQ(duva_styles::HINT.fg_colour, fallback->fg_colour) << "a missing set is the skin's default";
    EXPECT_EQ(duva_styles::HINT.ssf_flags, fallback->ssf_flags);
    EXPECT_EQ(duva_styles::LOAD_GAME_DIALOG_NUMBER_OF_COLUMNS, 4);
    EXPECT_EQ(duva_styles::UPPER_AREA_MENU_BAR_HEIGHT, 0) << "a missing constant is 0";
    // The toolkit's dialogs now draw in the skin's look.
    EXPECT_EQ(wm_dialog_default_style_sets[0].bg_colour, 0xFF123456u);
    EXPECT_EQ(wm_dialog_default_style_sets[0].border_left_gap, 7);
    EXPECT_EQ(wm_dialog_default_style_sets[1].fg_colour, 0xFF123456u);
    EXPECT_EQ(duva_styles::DIALOG_BACKGROUND.bg_colour, 0xFF123456u);
}

TEST_F(StyleSets, ASecondLoadOverwritesEveryCopy)
{
    make_skin("first", "#123456", 5, 3, "4", true);
    // All values differ from the first skin's, and GRID_WEBCAST is left out, so a copy that the
    // second load skipped would still show the first skin.
    make_skin("second", "#654321", 2, 6, "7", false);
    ASSERT_TRUE(load_skin("first", 0, true, nullptr, 0));
    load_duva_style_sets();
    // Proves that the first skin's 9 really arrived; otherwise the later comparison with the
    // default could pass without any overwriting.
    ASSERT_EQ(duva_styles::GRID_WEBCAST.font_x_sz, 9);

    ASSERT_TRUE(load_skin("second", 0, true, nullptr, 0));
    load_duva_style_sets();
    EXPECT_EQ(duva_styles::DIAMOND.width, 2);
    EXPECT_EQ(duva_styles::DIAMOND.height, 6);
    EXPECT_EQ(duva_styles::LOAD_GAME_DIALOG_NUMBER_OF_COLUMNS, 7);
    const WM_STYLE_SET* fallback = get_style_set(nullptr, "GRID_WEBCAST", &wm_skin, nullptr);
    EXPECT_EQ(duva_styles::GRID_WEBCAST.font_x_sz, fallback->font_x_sz) << "gone from the skin: the default";
    EXPECT_EQ(duva_styles::GRID_WEBCAST.fg_colour, fallback->fg_colour);
    EXPECT_EQ(wm_dialog_default_style_sets[0].bg_colour, 0xFF654321u);
    EXPECT_EQ(wm_dialog_default_style_sets[1].fg_colour, 0xFF654321u);
    // The third built-in style keeps the toolkit's own adjustment.
    EXPECT_EQ(wm_dialog_default_style_sets[2].highlight_colour, 0xFFFF0000u);
}

TEST(StyleSetsWithoutSkin, EveryGlobalTakesTheDefaultsAsInServerMode)
{
    SKIN_STATE_GUARD guard;
    wm_skin.reset();
    WM_STYLE_SET saved_dialog[2];
    init_dialog_default_style_sets();
    for (int i = 0; i < 2; ++i)
        saved_dialog[i].copy_from(&wm_dialog_default_style_sets[i]);
    // A width of 5 and a 3 by 3 image are planted so that 0 and an empty image can only come from
    // the load.
    duva_styles::CREDITS_DIALOG_WIDTH = 5;
    duva_styles::BASEBALL.set_size(3, 3);
    load_duva_style_sets();
    EXPECT_EQ(duva_styles::CREDITS_DIALOG_WIDTH, 0);
    EXPECT_FALSE(duva_styles::BASEBALL.has_pixels());
    EXPECT_EQ(duva_styles::VERDANA_WHITE.ssf_flags, WM_STYLE_DEFAULT_SSF);
    // There is no fixture here, so the test itself undoes the change to the shared dialog styles.
    for (int i = 0; i < 2; ++i)
        wm_dialog_default_style_sets[i].copy_from(&saved_dialog[i]);
}

TEST(StyleSetsOfTheDefaultSkin, EveryNameIsInTheSkinTheBuildMakes)
{
    SKIN_STATE_GUARD guard;
    const fs::path root = make_scratch_user_folders("style_sets_default");
    ASSERT_FALSE(root.empty());
    start_font_system();
    ASSERT_TRUE(copy_installed_skins());
    ASSERT_TRUE(load_skin(SKIN_DUVA_DEFAULT, 0, true, nullptr, 0));
// Turns each entry of a name list into a string, so a name added to one of the lists is checked
// here without touching the test.
#define DUVA_NAME(name) #name,
    // find_style_set gives null for a name the skin lacks, while get_style_set would cover the gap
    // with a default.
    for (const char* name : {DUVA_STYLE_SETS(DUVA_NAME)})
        EXPECT_NE(wm_skin.find_style_set(name), nullptr) << name;
    for (const char* name : {DUVA_STYLE_CONSTANTS(DUVA_NAME)})
        EXPECT_NE(wm_skin.find_constant(name), nullptr) << name;
    // A missing picture comes back as an empty image, not as null, so the pixels are what has to
    // be checked.
    for (const char* name : {DUVA_STYLE_IMAGES(DUVA_NAME)})
        EXPECT_TRUE(get_skin_image(name, nullptr)->has_pixels()) << name;
#undef DUVA_NAME
    shutdown_font_system();
    fs::remove_all(root);
}

}  // namespace
