/*
 * Checks the loaders for hairs, beards, jerseys and ballcaps against small picture files in the
 * kit's folder, and the random pick of a ballcap. Plain colours written as PNG files come back
 * through the texture of a list entry, which tells the source file of that entry. The lists, the
 * startup log, the trace flag and the random script are global, so the fixture and the tests clear
 * or restore them around the loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/pictures/face_styles.h"
#include "model/pictures/uniform_textures.h"
#include "pictures/face_generator.h"
#include "pictures/face_kit_test_support.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"

namespace fs = std::filesystem;

namespace {

// A picture of one colour, so a list entry tells which file it came from.
void write_png(const fs::path& folder, const char* name, uint32_t colour, int32_t side = 512)
{
    IMAGE picture(side, side);
    picture.clear(colour, true);
    FOLDER target;
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(target.set_path_if_exists(folder.c_str()));
    ASSERT_TRUE(save_png_image_file(&picture, &target, name));
}

uint32_t colour_of(const FG_TEXTURE& texture)
{
    if (texture.empty())
        return 0;
    const uint8_t* p = texture.at(0, 0);
    // The texture holds red, green, blue, alpha in that order; packed as alpha, red, green, blue
    // they compare with the constants below: FF 00 00 FF becomes 0xFFFF0000.
    return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

// Each test starts with empty style lists, because the style loaders add to what is there and skip
// the ids they find.
class FaceAssets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.ready);
        trace = gs_trace_mode;
        gs_trace_mode = true;
        clear_hair_lists();
        clear_beard_lists();
    }
    void TearDown() override
    {
        clear_hair_lists();
        clear_beard_lists();
        clear_jersey_list();
        clear_ballcap_list();
        gs_trace_mode = trace;
    }
    fs::path emptied(const char* sub)
    {
        const fs::path folder = kit.facegen() / sub;
        fs::remove_all(folder);
        fs::create_directories(folder);
        return folder;
    }

    FACE_KIT_FOLDER kit{"face_assets"};
    bool trace = false;
};

// Markers for the pick cases; they differ from -1, the answer for an empty list, and from the
// positive ids.
constexpr int16_t ENTRY_0 = -100, ENTRY_1 = -101;
constexpr uint32_t RED = 0xFFFF0000u, GREEN = 0xFF00FF00u, BLUE = 0xFF0000FFu;

TEST_F(FaceAssets, HairStylesFillEveryColourFromTheirFiles)
{
    const struct {
        const char* why;
        std::vector<std::pair<const char*, uint32_t>> files;
        int16_t styles;
        uint32_t colours[5];  // the picture of style 3 in each colour list
    } cases[] = {
        {"one file serves all five colours", {{"hair_3_2_curly.png", RED}}, 1, {RED, RED, RED, RED, RED}},
        {"a sister file gives its colour its own picture",
         {{"hair_3_2_curly.png", RED}, {"hair_3_4_curly.png", GREEN}},
         1,
         {RED, RED, RED, GREEN, RED}},
        {"no third underscore: ignored", {{"hair_3_2.png", RED}}, 0, {}},
        {"an id or colour of 0: ignored", {{"hair_0_2_bald.png", RED}, {"hair_3_0_x.png", RED}}, 0, {}},
        {"a colour beyond the lists: ignored", {{"hair_3_7_curly.png", RED}}, 0, {}},
        {"not a picture: ignored", {{"hair_3_2_curly.png", 0}}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const fs::path folder = emptied("hair");
        for (const auto& [name, colour] : c.files) {
            if (colour)
                write_png(folder, name, colour);
            else
                std::ofstream(folder / name) << "damaged";
        }
        // Without this, id 3 from the case before would count as known and the new files would be
        // skipped.
        clear_hair_lists();
        MYFACEGEN generator;
        // Loading succeeds even when all files are ignored; only a missing folder gives false.
        ASSERT_TRUE(generator.load_hairs());
        EXPECT_EQ(number_of_hair_styles, c.styles);
        for (int i = 0; i < 5 && c.styles > 0; ++i) {
            ASSERT_EQ(hair_lists[i].count, 1);
            const HAIR_STYLE* style = hair_lists[i].style(0);
            EXPECT_EQ(style->id, 3);
            EXPECT_STREQ(style->name.c_str(), "curly");
            EXPECT_EQ(colour_of(style->texture), c.colours[i]) << "colour " << i + 1;
        }
    }

    // A second file of a known style is skipped, whichever the folder lists first.
    const fs::path folder = emptied("hair");
    write_png(folder, "hair_3_2_curly.png", RED);
    // This isn't a sister of the first file either: the part after the colour differs, and for
    // curly the colour 5 is looked for as hair_3_5_curly.png.
    write_png(folder, "hair_3_5_other.png", BLUE);
    clear_hair_lists();
    MYFACEGEN generator;
    ASSERT_TRUE(generator.load_hairs());
    EXPECT_EQ(number_of_hair_styles, 1);
    EXPECT_EQ(hair_lists[0].count, 1);
}

TEST_F(FaceAssets, MissingFoldersAreLoggedAndLeaveTheListsEmpty)
{
    MYFACEGEN generator;
    fs::remove_all(kit.facegen() / "hair");
    fs::remove_all(kit.facegen() / "facial_hair");
    gs_startup_log.set("");
    EXPECT_FALSE(generator.load_hairs());
    EXPECT_FALSE(generator.load_beards());
    const std::string log = gs_startup_log.c_str();
    EXPECT_NE(log.find("Could not load hairs because /facegen/hair folder was not found."), std::string::npos);
    EXPECT_NE(log.find("Could not load beards because /facegen/facial_hair folder was not found."), std::string::npos);
    // A failed load returns before it writes the count, so this is the value left from before the
    // call.
    EXPECT_EQ(number_of_hair_styles, 0);
}

// The kit supplies the four beard files. load_beards hands 30 to set_beard_weights, and four
// beards get 7 each, the whole part of 30 / 4, in all five lists.
TEST_F(FaceAssets, FourBeardsWeighSevenEach)
{
    MYFACEGEN generator;
    ASSERT_TRUE(generator.load_beards());
    EXPECT_EQ(number_of_beard_styles, 4);
    for (const BEARD_LIST& list : beard_lists) {
        ASSERT_EQ(list.count, 4);
        for (int32_t i = 0; i < list.count; ++i)
            EXPECT_EQ(list.style(i)->weight, 7);
    }
}

TEST_F(FaceAssets, JerseysSortStandardFirstAndSayHowMany)
{
    const fs::path folder = kit.root / "jerseys_test";
    fs::create_directories(folder);
    write_png(folder, "default_jersey_5_beta.png", RED, 16);
    write_png(folder, "default_jersey_2_Standard.png", GREEN, 16);
    write_png(folder, "default_jersey_9_Alpha.png", BLUE, 16);
    write_png(folder, "default_jersey_4.png", BLUE, 16);  // no name part
    write_png(folder, "default_jersey_0_Zero.png", BLUE, 16);
    FOLDER jerseys;
    ASSERT_TRUE(jerseys.set_path_if_exists(folder.c_str()));
    gs_startup_log.set("");
    load_jerseys_from(&jerseys);
    ASSERT_EQ(jersey_list.count, 3);
    // The ids in the expected order are 2, 9, 5, so the names decide it and not the ids, with
    // Standard put ahead of Alpha.
    EXPECT_STREQ(jersey_list.entry(0)->name.c_str(), "Standard");
    EXPECT_STREQ(jersey_list.entry(1)->name.c_str(), "Alpha");
    EXPECT_STREQ(jersey_list.entry(2)->name.c_str(), "beta");
    EXPECT_NE(std::string(gs_startup_log.c_str()).find("Loaded 3 jerseys, first one is 'Standard'"),
              std::string::npos);

    clear_jersey_list();
    // The same jerseys object is used again, this time on a folder that exists but holds no files.
    fs::remove_all(folder);
    fs::create_directories(folder);
    gs_startup_log.set("");
    load_jerseys_from(&jerseys);
    EXPECT_NE(std::string(gs_startup_log.c_str()).find("No jerseys loaded!"), std::string::npos);
}

TEST_F(FaceAssets, PicksTakeTheStandardTemplateAboutOnceInThree)
{
    const fs::path folder = kit.root / "ballcaps";
    FOLDER caps;
    ASSERT_TRUE(caps.set_path_if_exists(folder.c_str()));
    write_png(folder, "default_ballcap_texture_7.png", RED, 16);  // needs a fourth "_"
    const struct {
        const char* why;
        bool loaded;
        // The first draw decides between the standard template and a drawn entry, the second picks
        // the entry. With thirds of 32767, 10922 x 3 = 32766 falls just short of the first
        // boundary and 10923 x 3 = 32769 just past it.
        std::vector<int32_t> draws;
        int16_t expected;  // ENTRY_0 / ENTRY_1: the id of that entry (the folder decides the order)
    } cases[] = {
        {"an empty list", false, {0}, -1},
        {"k = 1: the standard template", true, {0}, 1},
        {"k = 1 just below a third", true, {10922}, 1},
        {"k = 2: a drawn entry (the last)", true, {10923, 32767}, ENTRY_1},
        {"r = 32767 gives k = 4: a drawn entry (the first)", true, {32767, 0}, ENTRY_0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        clear_ballcap_list();
        if (c.loaded)
            load_ballcaps_from(&caps);
        set_random_script(c.draws.data(), int(c.draws.size()));
        const uint64_t drawn = duva_draw_count();
        // Resolved after the load, because the ids at positions 0 and 1 depend on the folder's
        // order.
        const int16_t expected = c.expected == ENTRY_0   ? int16_t(ballcap_list.entry(0)->id)
                                 : c.expected == ENTRY_1 ? int16_t(ballcap_list.entry(1)->id)
                                                         : c.expected;
        EXPECT_EQ(pick_random_ballcap(), expected);
        if (!c.loaded) {
            EXPECT_EQ(duva_draw_count(), drawn) << "an empty list draws nothing";
        }
        set_random_script(nullptr, 0);
    }
    // These checks read the list left by the last case, so that case has to be a loaded one.
    EXPECT_EQ(ballcap_list.count, 2) << "the kit's two templates; the name without a fourth part is skipped";
    EXPECT_TRUE(ballcap_exists(2));
    EXPECT_FALSE(ballcap_exists(7));

    // Without id 1 the standard pick is the first entry's id.
    clear_ballcap_list();
    load_ballcaps_from(&caps);
    // Of the two entries, ids 1 and 2, the one with id 1 goes, wherever it stands.
    ballcap_list.remove_at(ballcap_list.entry(0)->id == 1 ? 0 : 1);
    const int32_t draw = 0;
    set_random_script(&draw, 1);
    EXPECT_EQ(pick_random_ballcap(), ballcap_list.entry(0)->id);
    EXPECT_EQ(find_standard_ballcap(), nullptr);
}

}  // namespace
