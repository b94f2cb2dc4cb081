// The skin the build makes: every name of skin_names.h resolves in it, its
// pictures are drawn art (not blends standing in for art), and the start-up
// load copies it into the user's folder, builds its cache file there and
// records it in app.cfg.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "platform/config_file.h"
#include "platform/folder.h"
#include "platform/font.h"
#include "platform/image.h"
#include "ui/app/app_settings.h"
#include "ui/skin_names.h"
#include "ui/wm/image_cache.h"
#include "ui/wm/frames.h"
#include "ui/wm/skin.h"
#include "ui/wm/skin_test_support.h"
#include "ui/wm/style_set.h"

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

// A plain vertical blend: opaque, every row one colour (at most two where
// a row's pixels round differently).
bool looks_like_a_blend(const IMAGE* picture)
{
    for (int y = 0; y < picture->height; ++y) {
        std::set<uint32_t> colours;
        for (int x = 0; x < picture->width; ++x) {
            const uint32_t pixel = *picture->pixel_at(x, y);
            if ((pixel >> 24) == 0)
                return false;
            colours.insert(pixel);
        }
        if (colours.size() > 2)
            return false;
    }
    return true;
}

bool transparent(const IMAGE* picture, int x, int y) { return (*picture->pixel_at(x, y) >> 24) < 32; }
bool solid(const IMAGE* picture, int x, int y) { return (*picture->pixel_at(x, y) >> 24) > 200; }

TEST_F(SkinNames, ThePicturesAreDrawnArtAndTheIconButtonsHaveTheirFaces)
{
    ASSERT_TRUE(copy_installed_skins());
    ASSERT_TRUE(load_skin(SKIN_DUVA_DEFAULT, 0, true, nullptr, 0));
    // Backgrounds are the only blends the skin keeps.
    const std::set<std::string> backgrounds = {
        IMAGE_BACKGROUND_IMAGE,        IMAGE_TOP_BACKGROUND,          IMAGE_TOP_BACKGROUND_LEFT,
        IMAGE_LOGO_OVERLAY,            IMAGE_RATING_BAR_BG,           IMAGE_RATING_BAR_DIGIT_BG_SMALL,
        IMAGE_RATING_BAR_DIGIT_BG_BIG, IMAGE_PLAYER_TRADING_CARD,     IMAGE_BG_STARTSCREEN_BACKGROUND,
        IMAGE_BG_STARTSCREEN_SHADOW,
    };
    int drawn = 0;
    for (const char* name : SKIN_IMAGES) {
        const IMAGE* picture = get_skin_image(name, nullptr);
        ASSERT_TRUE(picture != nullptr && picture->has_pixels()) << name;
        if (backgrounds.count(name) != 0)
            continue;
        EXPECT_FALSE(looks_like_a_blend(picture)) << name << " is a blend, not a drawing";
        ++drawn;
    }
    EXPECT_GT(drawn, 100);

    // The sub-menu mark is an arrow pointing right: solid at its base and
    // along its middle, clear in the corners its slopes leave, and narrower
    // column by column towards the tip.
    const IMAGE* arrow = get_skin_image(IMAGE_MENU_ARROW_RIGHT, nullptr);
    ASSERT_TRUE(arrow != nullptr && arrow->width >= 4 && arrow->height >= 5);
    const int last_x = arrow->width - 1, last_y = arrow->height - 1, middle = arrow->height / 2;
    EXPECT_TRUE(solid(arrow, 0, middle));
    EXPECT_TRUE(solid(arrow, arrow->width / 2, middle));
    EXPECT_TRUE(transparent(arrow, last_x, 0));
    EXPECT_TRUE(transparent(arrow, last_x, last_y));
    int previous = arrow->height + 1;
    for (int x = 0; x < arrow->width; ++x) {
        int opaque = 0;
        for (int y = 0; y < arrow->height; ++y)
            opaque += solid(arrow, x, y) ? 1 : 0;
        EXPECT_LE(opaque, previous) << "column " << x;
        previous = opaque;
    }
    EXPECT_LT(previous, arrow->height / 2);

    // Every icon-bar button (and the bookmarks menu among them) finds a
    // picture for up and for down, and they differ, so a press shows.
    for (const char* name : {STYLE_BOOKMARK_BAR_BUTTON_CONTINUE, STYLE_BOOKMARK_BAR_BUTTON_GLOBAL,
                             STYLE_BOOKMARK_BAR_BUTTON_BOOKMARK, STYLE_BOOKMARK_BAR_BUTTON_COMMISH,
                             STYLE_BOOKMARK_BAR_BUTTON_HOME, STYLE_BOOKMARK_BAR_BUTTON_MAIL,
                             STYLE_BOOKMARK_BAR_BUTTON_SEARCH,
                             STYLE_BOOKMARK_BAR_BUTTON_SETUP, STYLE_BOOKMARK_BAR_BUTTON_LEAGUE_TEAM_HOME,
                             STYLE_BOOKMARK_BAR_BUTTON_LINEUPS, STYLE_BOOKMARK_BAR_BUTTON_NEWS,
                             STYLE_BOOKMARK_BAR_BUTTON_STATS, STYLE_BOOKMARK_BAR_BUTTON_SCHEDULE,
                             STYLE_BOOKMARK_BAR_BUTTON_TRANSACTIONS, STYLE_BOOKMARK_BAR_BUTTON_PITCHING,
                             STYLE_BOOKMARK_BAR_BUTTON_FRONT_OFFICE}) {
        const WM_STYLE_SET* style = get_style_set(nullptr, name, &wm_skin, nullptr);
        ASSERT_NE(style, nullptr) << name;
        ASSERT_TRUE(style->state_images_built) << name;
        const WM_FRAMED_IMAGE* up = style->state_images[1];
        const WM_FRAMED_IMAGE* down = style->state_images[2];
        ASSERT_TRUE(up && up->pieces[WM_FRAMED_MID_MID] && up->pieces[WM_FRAMED_MID_MID]->has_pixels()) << name;
        ASSERT_TRUE(down && down->pieces[WM_FRAMED_MID_MID] && down->pieces[WM_FRAMED_MID_MID]->has_pixels())
            << name;
        const IMAGE* up_picture = up->pieces[WM_FRAMED_MID_MID];
        const IMAGE* down_picture = down->pieces[WM_FRAMED_MID_MID];
        ASSERT_EQ(up_picture->width, down_picture->width) << name;
        ASSERT_EQ(up_picture->height, down_picture->height) << name;
        bool differ = false;
        for (int y = 0; y < up_picture->height && !differ; ++y)
            differ = std::memcmp(up_picture->pixel_at(0, y), down_picture->pixel_at(0, y),
                                 size_t(up_picture->width) * sizeof(uint32_t)) != 0;
        EXPECT_TRUE(differ) << name;
    }

    // Every scroll bar has its track and its slider at rest and dragged, in
    // pieces whose middle stretches, so neither end is drawn out of shape.
    int bars = 0;
    for (const char* name : SKIN_STYLE_SETS) {
        const std::string style_name = name;
        if (style_name.size() < 10 || style_name.compare(style_name.size() - 10, 10, "_SCROLLBAR") != 0)
            continue;
        const WM_STYLE_SET* style = get_style_set(nullptr, name, &wm_skin, nullptr);
        ASSERT_TRUE(style != nullptr && style->state_images_built) << name;
        for (int slot : {18, 21, 22})  // _bar, _slider_up, _slider_down
            EXPECT_TRUE(style->state_images[slot] && style->state_images[slot]->has_three_down())
                << name << " slot " << slot;
        ++bars;
    }
    EXPECT_GT(bars, 5);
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
