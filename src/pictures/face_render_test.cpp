/*
 * Checks the crop arithmetic by itself, then draws faces from a copy of the face kit and examines
 * the frame, the written PNG files and a stored golden sheet. The fixture opens a small window,
 * prepares OpenGL and loads a generator; its draw makes one seeded face, which the tests then pass
 * to export_image. Tests that need a picture are skipped where OpenGL cannot be set up.
 */
#include "pictures/face_render.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "model/pictures/face_styles.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "pictures/face_generator.h"
#include "pictures/face_kit_test_support.h"
#include "platform/game_random.h"
#include "platform/image_file.h"
#include "platform/startup_settings.h"
#include "platform/sys/presentation.h"
#include "platform/sys/window.h"

namespace fs = std::filesystem;

namespace {

TEST(FaceCrop, TheTableTheJitterAndTheOverrides)
{
    // In the first case the table gives w 230 and y 340, so x = (512 - 230) / 2 = 141 and h = 135
    // * 230 / 90 = 345, five rows more than there are above row 340. The case with bottom 520
    // covers the clamp to 511.
    const struct {
        const char* why;
        bool profile, jacket;
        int32_t zoom, jitter;
        FACE_FRAMING_OVERRIDES overrides;
        int16_t width, height;
        FACE_CROP expected;
    } cases[] = {
        {"standard 90 x 135, no jitter: 5 rows above the frame", false, false, 1, 0, {}, 90, 135, {141, 340, 230, 345}},
        {"jitter +2 %", false, false, 1, 2, {}, 90, 135, {139, 346, 234, 351}},
        {"jitter -2 %", false, false, 1, -2, {}, 90, 135, {143, 333, 225, 337}},
        {"profile, jacket, out", true, true, 2, 0, {}, 90, 135, {26, 400, 460, 690}},
        {"standard jacket in", false, true, 0, 0, {}, 100, 100, {156, 300, 200, 200}},
        {"a crop width of 600 is the whole frame", false, false, 1, 2, {-1, -1, 600, -1}, 90, 135, {0, 340, 512, 768}},
        {"width and bottom set", false, false, 1, 2, {-1, -1, 300, 520}, 100, 100, {106, 511, 300, 300}},
        {"only the bottom set", false, false, 1, 2, {-1, -1, -1, 200}, 90, 135, {141, 200, 230, 345}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        face_framing_overrides = c.overrides;
        const FACE_CROP crop = face_crop(c.profile, c.jacket, c.zoom, c.jitter, c.width, c.height);
        EXPECT_EQ(crop.x, c.expected.x);
        EXPECT_EQ(crop.y, c.expected.y);
        EXPECT_EQ(crop.w, c.expected.w);
        EXPECT_EQ(crop.h, c.expected.h);
    }
    // The overrides are global and export_image reads them too, so they must not leak into later
    // tests. EXPECT does not leave the loop, so a mismatch still gets here.
    face_framing_overrides = FACE_FRAMING_OVERRIDES{};
}

class FaceRender : public ::testing::Test {
protected:
    // The kit member is built before this runs, so $MYCUSTDATA is already set when the generator
    // is made. googletest calls TearDown even after a failed ASSERT here; generator is then
    // possibly still null, which delete accepts.
    void SetUp() override
    {
        ASSERT_TRUE(kit.ready);
        WINDOW_SETTINGS settings{};
        settings.title = "faces";
        settings.width = 64;
        settings.height = 48;
        settings.min_width = settings.max_width = settings.min_height = settings.max_height = -1;
        settings.x = settings.y = -1;
        ASSERT_TRUE(create_main_window(&settings));
        // Kept rather than asserted, so a machine without OpenGL skips the picture tests instead
        // of failing them.
        gl = fg_opengl_init();
        generator = new MYFACEGEN;
        int32_t status = 0;
        ASSERT_TRUE(generator->init(&status));
        ASSERT_TRUE(generator->load_modellists());
        ASSERT_TRUE(generator->load_beards());
        ASSERT_TRUE(generator->load_hairs());
        ASSERT_TRUE(out.set_path_if_exists(kit.root.c_str()));
    }
    void TearDown() override
    {
        // The generator goes before the context and the window, because release_textures does
        // nothing once the context is gone.
        delete generator;
        clear_hair_lists();
        clear_beard_lists();
        release_opengl_blit();
        close_main_window();
        set_random_script(nullptr, 0);
    }
    // One person's face drawn; jitter 0 by a scripted draw before the export.
    bool draw(uint32_t seed, int16_t age, int32_t gender, int32_t group)
    {
        duva_srand(seed);
        PERSON person;
        person.face = new PERSON_FACE(1, 0);
        person.age = age;
        person.gender = gender;
        generator->reset_render_parameters();
        generator->render.person = &person;
        generator->render.age = age;
        generator->render.face_group = group;
        generator->restore_model_flags();
        // Both drawing calls return true even without a frame, so a false comes from create_face,
        // and a blank frame shows up only in the pixels.
        const bool made = generator->create_face(age, false) && opengl_init_rendering(generator) && render(generator);
        const int32_t no_jitter = 16384;
        // Set once the face is made, so create_face follows the seed and the scripted value is
        // left for the export's jitter.
        set_random_script(&no_jitter, 1);
        return made;
    }

    FACE_KIT_FOLDER kit{"face_render"};
    MYFACEGEN* generator = nullptr;
    FOLDER out;
    bool gl = false;
};

TEST_F(FaceRender, TheHeadLiesInsideTheCropAboveATransparentTop)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    ASSERT_TRUE(draw(7, 27, 0, 1));
    ASSERT_TRUE(export_image(generator, &out, "face", nullptr, 90, 135, false));
    const uint8_t* frame = face_frame_pixels();
    ASSERT_NE(frame, nullptr);
    // Rows from the top: the head (above the collar, row 300) within columns
    // 141 to 370 of the standard crop, and something drawn in it.
    int32_t left = 512, right = -1, top = 512;
    // The starting bounds are reversed: a blank frame passes both column checks but gives right -
    // left = -513 and fails the width check.
    for (int32_t row = 0; row < 300; ++row)
        for (int32_t x = 0; x < 512; ++x)
            if (frame[((511 - row) * 512 + x) * 4 + 3] > 0) {
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, row);
            }
    EXPECT_GE(left, 141);
    EXPECT_LE(right, 370);
    EXPECT_GT(right - left, 150) << "the head fills most of the crop's width";
    EXPECT_GE(top, 0);
    IMAGE written;
    ASSERT_TRUE(load_image(&written, &out, "face.png", -1, -1));
    EXPECT_EQ(written.width, 90);
    EXPECT_EQ(written.height, 135);
    // The crop's 5 blank rows out of 345 shrink to about 2 of 135; row 0 covers roughly crop rows
    // 0 to 2.6, all blank.
    EXPECT_EQ(*written.pixel_at(45, 0) >> 24, 0u) << "the rows above the frame stay transparent";
    // Pixel (45, 60) maps to crop column 45 * 230 / 90 = 115 and row 60 * 345 / 135 = 153, which
    // is column 256 and row 148 of the frame, in the middle of the face.
    EXPECT_EQ(*written.pixel_at(45, 60) >> 24, 255u) << "the face is opaque";
}

TEST_F(FaceRender, ColourModesAndAFolderThatCannotBeWritten)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    ASSERT_TRUE(draw(7, 27, 0, 1));
    generator->colour_mode = 1;
    ASSERT_TRUE(export_image(generator, &out, "grey", nullptr, 90, 135, false));
    IMAGE grey;
    ASSERT_TRUE(load_image(&grey, &out, "grey.png", -1, -1));
    const uint32_t p = *grey.pixel_at(45, 60);
    EXPECT_EQ((p >> 16) & 0xFF, p & 0xFF) << "red and blue alike in grey";

    // A folder that is gone by the time of the export.
    const fs::path gone = kit.root / "gone";
    fs::create_directory(gone);
    FOLDER target;
    ASSERT_TRUE(target.set_path_if_exists(gone.c_str()));
    // Removed only after set_path_if_exists has accepted it, so the export gets a valid FOLDER and
    // fails at writing the PNG.
    fs::remove(gone);
    generator->colour_mode = 0;
    const int32_t no_jitter = 16384;
    // The grey export used the value that draw scripted, so this one needs its own. The two calls
    // with bad arguments return before the jitter is drawn.
    set_random_script(&no_jitter, 1);
    EXPECT_FALSE(export_image(generator, &target, "face", nullptr, 90, 135, false));
    EXPECT_FALSE(export_image(generator, nullptr, "face", nullptr, 90, 135, false));
    EXPECT_FALSE(export_image(generator, &out, "", nullptr, 90, 135, false));
}

TEST_F(FaceRender, OnlyDebugModeWritesItsStepsIntoTheFacegenFolder)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    auto debug_files = [&] {
        int n = 0;
        for (const auto& entry : fs::directory_iterator(kit.facegen()))
            n += entry.path().filename().string().rfind("debug_", 0) == 0;
        return n;
    };
    // The run without debug mode must come first: the other leaves its files behind, and the count
    // would no longer be 0.
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        facegen_debug_mode = debug;
        ASSERT_TRUE(draw(7, 27, 0, 1));
        ASSERT_TRUE(export_image(generator, &out, "face", nullptr, 90, 135, false));
        facegen_debug_mode = false;
        if (debug) {
            EXPECT_TRUE(fs::exists(kit.facegen() / "debug_0_rendering_device3.png")) << "the crop";
            EXPECT_TRUE(fs::exists(kit.facegen() / "debug_0_hair.png"));
            EXPECT_TRUE(fs::exists(kit.facegen() / "debug_0_0_m9.png")) << "the head's last mipmap level";
        } else {
            EXPECT_EQ(debug_files(), 0);
        }
    }
}

// Three faces side by side against the golden the reviewers looked at:
// within 1 % of the pixels (a pixel counts when a channel is off by more
// than 8). DUVA_UPDATE_GOLDEN=1 writes it anew.
TEST_F(FaceRender, ThreeFacesMatchTheirGolden)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL context here";
    const struct {
        uint32_t seed;
        int16_t age;
        int32_t gender, group;
    } faces[] = {{3, 24, 0, 1}, {21, 47, 0, 2}, {5, 62, 0, 3}};
    IMAGE sheet(270, 135);
    sheet.clear(0xFFFFFFFFu, true);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(draw(faces[i].seed, faces[i].age, faces[i].gender, faces[i].group));
        ASSERT_TRUE(export_image(generator, &out, "one", nullptr, 90, 135, false));
        IMAGE one;
        ASSERT_TRUE(load_image(&one, &out, "one.png", -1, -1));
        // Face i fills columns 90 * i to 90 * i + 89. Blending over white flattens the
        // transparency, so comparing colours is enough later.
        for (int32_t y = 0; y < 135; ++y)
            for (int32_t x = 0; x < 90; ++x)
                *sheet.pixel_at(i * 90 + x, y) = blend_pixel_over(*one.pixel_at(x, y), 0xFFFFFFFFu);
    }
    const char* data = std::getenv("DUVA_TESTDATA");
    ASSERT_NE(data, nullptr);
    FOLDER golden_folder;
    const fs::path folder = fs::path(data) / "testdata";
    fs::create_directories(folder);
    ASSERT_TRUE(golden_folder.set_path_if_exists(folder.c_str()));
    // Returns before the comparison, so a run that rewrites the golden checks nothing against it.
    // Only the first character of the variable is looked at.
    if (const char* update = std::getenv("DUVA_UPDATE_GOLDEN"); update && *update == '1') {
        ASSERT_TRUE(save_png_image_file(&sheet, &golden_folder, "three_faces.png"));
        return;
    }
    IMAGE golden;
    ASSERT_TRUE(load_image(&golden, &golden_folder, "three_faces.png", -1, -1));
    ASSERT_EQ(golden.width, sheet.width);
    ASSERT_EQ(golden.height, sheet.height);
    int32_t off = 0;
    for (int32_t y = 0; y < sheet.height; ++y)
        for (int32_t x = 0; x < sheet.width; ++x) {
            const uint32_t a = *sheet.pixel_at(x, y), b = *golden.pixel_at(x, y);
            // Compares blue, green and red but not alpha. The break counts a pixel once however
            // many channels differ; a difference of 8 passes and 9 counts.
            for (int shift : {0, 8, 16})
                if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 8) {
                    ++off;
                    break;
                }
        }
    // The sheet has 270 * 135 = 36450 pixels, so integer division allows 364 to differ and 365
    // fail.
    EXPECT_LE(off, sheet.width * sheet.height / 100) << off << " pixels differ; at (45, 60) " << std::hex << *sheet.pixel_at(45, 60) << " against " << *golden.pixel_at(45, 60);
}

}  // namespace
