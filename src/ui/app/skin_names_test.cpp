// The skin the build makes: every name of skin_names.h resolves in it, and
// the start-up load copies it into the user's folder, builds its cache file
// there and records it in app.cfg.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "ui/app/app_settings.h"
#include "ui/skin_names.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"

namespace fs = std::filesystem;

namespace {

class SkinNames : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_skin_names_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        for (const char* sub : {"custom", "prefs"})
            fs::create_directories(root / sub);
        // The build's data folder: where it made the fonts it made the skins.
        FOLDER fonts;
        ASSERT_TRUE(fonts.set_path("$FONTDATA"));
        const fs::path data = fs::path(fonts.path).parent_path();
        ASSERT_TRUE(fs::exists(data / "skins" / SKIN_DUVA_DEFAULT)) << data;
        set_macro("$MYCUSTDATA", root / "custom");
        set_macro("$MYAPPDATA", data);
        set_macro("$MYPREFDATA", root / "prefs");
        start_font_system();
    }
    void TearDown() override
    {
        shutdown_font_system();
        fs::remove_all(root);
    }
    static void set_macro(const char* name, const fs::path& path)
    {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(path.c_str()));
        add_path_macro(name, &folder);
    }

    SKIN_STATE_GUARD guard;
    fs::path root;
};

TEST_F(SkinNames, TheStartUpLoadCopiesBuildsAndRecordsTheDefaultSkin)
{
    ASSERT_TRUE(load_current_skin());
    EXPECT_STREQ(wm_current_skin_name, "duva default");
    const fs::path skin = root / "custom" / "skins" / SKIN_DUVA_DEFAULT;
    EXPECT_TRUE(fs::exists(skin / "skin.bin")) << "the cache file lands in the user's folder";
    EXPECT_TRUE(fs::exists(skin / "fonts" / "DejaVuSans.ttf"));
    int32_t recorded = 0;
    EXPECT_TRUE(get_app_setting_int(SKIN_DUVA_DEFAULT, &recorded));
    EXPECT_EQ(recorded, 1);
    EXPECT_NE(screen_image.font_id, 255) << "defaults.cfg names a font the skin brings";
    EXPECT_EQ(screen_image.text_height, 13);

    // Loaded again, the cache file serves; the user's copy is not redone.
    EXPECT_FALSE(copy_installed_skins());
    ASSERT_TRUE(load_current_skin());
    EXPECT_EQ(image_cache_lookup_flags, IMAGE_CACHE_LOOKUP_ONLY);
}

TEST_F(SkinNames, EveryNameOfTheHeaderResolvesInTheGeneratedSkin)
{
    // The build's copy stays as made: the skin is loaded from the user's.
    ASSERT_TRUE(copy_installed_skins());
    for (bool from_cache : {false, true}) {
        ASSERT_TRUE(load_skin(SKIN_DUVA_DEFAULT, 0, !from_cache, nullptr, 0));
        ASSERT_STREQ(wm_current_skin_name, SKIN_DUVA_DEFAULT);
        for (const char* name : SKIN_STYLE_SETS)
            EXPECT_NE(wm_skin.find_style_set(name), nullptr) << name;
        for (const char* name : SKIN_CONSTANTS)
            EXPECT_NE(wm_skin.find_constant(name), nullptr) << name;
        for (const char* name : SKIN_IMAGES) {
            EXPECT_NE(wm_skin.find_image(name), nullptr) << name;
            EXPECT_TRUE(get_skin_image(name, nullptr)->has_pixels()) << name;
        }
        for (const char* name : SKIN_COLOURS)
            EXPECT_NE(wm_skin.find_colour(name), nullptr) << name;
    }
    EXPECT_EQ(get_skin_constant(CONSTANT_UPPER_AREA_HEIGHT, &wm_skin, nullptr), 154);
    EXPECT_EQ(get_skin_constant(CONSTANT_LOWER_AREA_HEIGHT, &wm_skin, nullptr), 34);
    EXPECT_STREQ(get_style_set(nullptr, STYLE_DEFAULT, &wm_skin, nullptr)->name, "DEFAULT");
}

TEST(AppSettings, ACopyOfTheInstalledSkinsIsMadeWholeOnlyWhenTheUserHasNone)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_skin_copy_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "custom");
    fs::create_directories(root / "installed" / "skins" / "a" / "deep");
    std::FILE* file = std::fopen((root / "installed" / "skins" / "a" / "deep" / "x.cfg").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("KEY\n\tvalue\n", file);
    std::fclose(file);
    FOLDER custom, installed;
    ASSERT_TRUE(custom.set_path_if_exists((root / "custom").c_str()));
    ASSERT_TRUE(installed.set_path_if_exists((root / "installed").c_str()));
    add_path_macro("$MYCUSTDATA", &custom);
    add_path_macro("$MYAPPDATA", &installed);

    EXPECT_TRUE(copy_installed_skins());
    EXPECT_TRUE(fs::exists(root / "custom" / "skins" / "a" / "deep" / "x.cfg"));
    EXPECT_FALSE(fs::exists(root / "custom" / "skins.partial"));
    // The user's skins are never overwritten.
    fs::remove(root / "custom" / "skins" / "a" / "deep" / "x.cfg");
    EXPECT_FALSE(copy_installed_skins());
    EXPECT_FALSE(fs::exists(root / "custom" / "skins" / "a" / "deep" / "x.cfg"));

    // The game's sounds travel the same way; a folder not installed copies
    // nothing and leaves nothing half made.
    fs::create_directories(root / "installed" / "sounds");
    file = std::fopen((root / "installed" / "sounds" / "crowd1.wav").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    EXPECT_TRUE(copy_installed_folder("sounds"));
    EXPECT_TRUE(fs::exists(root / "custom" / "sounds" / "crowd1.wav"));
    EXPECT_FALSE(copy_installed_folder("nothing_installed"));
    EXPECT_FALSE(fs::exists(root / "custom" / "nothing_installed"));
    EXPECT_FALSE(fs::exists(root / "custom" / "nothing_installed.partial"));
    fs::remove_all(root);
}

}  // namespace
