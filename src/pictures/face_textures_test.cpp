/*
 * Checks hair and beard painting, cap and jersey pictures, jacket colours, mipmap chains and
 * vertex normals on small inputs whose results can be worked out by hand. The tests fill global
 * style and template lists and script the random sequence, and this shared state is cleared again
 * so that one test does not feed the next. Overlays and faces are mostly of one flat colour, so a
 * single pixel tells whether paint landed. The cap and jersey tests read their templates from the
 * fixture's own folder.
 */
#include "pictures/face_textures.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/pictures/face_styles.h"
#include "model/pictures/uniform_textures.h"
#include "model/team/team.h"
#include "pictures/face_generator.h"
#include "pictures/face_kit_test_support.h"
#include "platform/colour.h"
#include "platform/game_random.h"

namespace {

FG_TEXTURE solid(int32_t w, int32_t h, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
{
    FG_TEXTURE t;
    t.resize(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            uint8_t* p = t.at(x, y);
            p[0] = r, p[1] = g, p[2] = b, p[3] = a;
        }
    return t;
}

// Puts the same picture under the id into each colour's list, so a test can use any valid colour.
// Each list gets a newly allocated entry instead of sharing one pointer.
void add_style(int32_t id, FG_TEXTURE texture, bool beard)
{
    for (int c = 0; c < HAIR_COLOURS; ++c) {
        if (beard) {
            BEARD_STYLE* style = new BEARD_STYLE;
            style->id = id;
            style->texture = texture;
            beard_lists[c].add(style);
        } else {
            HAIR_STYLE* style = new HAIR_STYLE;
            style->id = id;
            style->texture = texture;
            hair_lists[c].add(style);
        }
    }
}

// The hair and beard lists are cleared before each test as well as after it, since a leftover
// entry with the same id could be found instead of the test's own.
class FaceTextures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.ready);
        clear_hair_lists();
        clear_beard_lists();
    }
    void TearDown() override
    {
        clear_hair_lists();
        clear_beard_lists();
        clear_ballcap_list();
        // The scripts are arrays local to a test, so the script is withdrawn before anything else
        // draws.
        set_random_script(nullptr, 0);
    }
    FACE_KIT_FOLDER kit{"face_textures"};
};

TEST_F(FaceTextures, HairGoesOnlyOnAFaceOfItsOwnSize)
{
    add_style(1, solid(512, 512, 0, 0, 0, 255), false);
    add_style(2, solid(256, 256, 0, 0, 0, 255), false);
    MYFACEGEN generator;
    const struct {
        const char* why;
        int32_t colour;
        int16_t style;
        bool result, painted;
    } cases[] = {
        {"style 0 paints nothing", 1, 0, true, false},
        {"a 512 x 512 style", 3, 1, true, true},
        {"a 256 x 256 style is refused", 3, 2, false, false},
        {"colour 6", 6, 1, false, false},
        {"an unknown style", 3, 9, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new face for each case: black left by an earlier case would make a refused style look
        // painted.
        FG_TEXTURE face = solid(512, 512, 200, 150, 100, 255);
        generator.render.hair_colour = c.colour;
        generator.render.hair_style = c.style;
        EXPECT_EQ(apply_hair_texture(&face, &generator), c.result);
        EXPECT_EQ(face.at(100, 100)[0], c.painted ? 0 : 200);
    }
}

TEST_F(FaceTextures, TheBeardBlendsIntoItsBand)
{
    // (200 x 127 + 0 x 128) / 255 = 99, alpha 255; alpha 0 leaves the face.
    FG_TEXTURE beard = solid(460, 220, 0, 0, 0, 128);
    // Has to come before add_style, which copies the picture into the lists.
    beard.at(1, 0)[3] = 0;
    add_style(4, beard, true);
    MYFACEGEN generator;
    generator.render.hair_colour = 2;
    generator.render.beard_style = 4;
    // The odd alpha of 17 tells a skipped pixel from a blended one, which gets 255.
    FG_TEXTURE face = solid(512, 512, 200, 200, 200, 17);
    ASSERT_TRUE(apply_beard_texture(&face, &generator));
    EXPECT_EQ(face.at(26, 272)[0], 99);
    EXPECT_EQ(face.at(26, 272)[3], 255);
    EXPECT_EQ(face.at(27, 272)[0], 200) << "beard pixel (1, 0) is clear";
    EXPECT_EQ(face.at(27, 272)[3], 17);
    EXPECT_EQ(face.at(485, 491)[0], 99) << "the band's last pixel";
    // From here on, one pixel just outside each edge of the band: right, left, top and bottom.
    EXPECT_EQ(face.at(486, 491)[0], 200);
    EXPECT_EQ(face.at(25, 300)[0], 200);
    EXPECT_EQ(face.at(100, 271)[0], 200);
    EXPECT_EQ(face.at(100, 492)[0], 200);
}

TEST_F(FaceTextures, AnUnknownCapTemplateTakesTheFirstThatReads)
{
    FOLDER caps;
    ASSERT_TRUE(caps.set_path_if_exists((kit.root / "ballcaps").c_str()));
    load_ballcaps_from(&caps);
    ASSERT_GE(ballcap_list.count, 1);
    MYFACEGEN generator;
    TEAM team;
    // An id the list does not hold makes the generator take the first template whose picture reads
    // and write that template's id back to the team.
    team.set_cap_template(7, false);
    FG_TEXTURE cap;
    ASSERT_TRUE(generator.generate_cap_texture(&cap, &team, false));
    EXPECT_EQ(team.get_cap_template(false), ballcap_list.entry(0)->id);
    EXPECT_EQ(cap.width, 512);

    // Without team: the plain cap, its crown "#222222".
    FG_TEXTURE plain;
    ASSERT_TRUE(generator.generate_cap_texture(&plain, nullptr, false));
    const uint8_t* crown = plain.at(60, 200);
    EXPECT_EQ(crown[0], 0x22);
    EXPECT_EQ(crown[3], 255);

    // No template reads: false, the team keeps its index.
    clear_ballcap_list();
    // With the list empty the generator first tries to load the templates itself; it then returns
    // false before it would store a new id, so the 3 stays.
    TEAM other;
    other.set_cap_template(3, false);
    EXPECT_FALSE(generator.generate_cap_texture(&cap, &other, false));
    EXPECT_EQ(other.get_cap_template(false), 3);
}

TEST_F(FaceTextures, TheJacketDrawsReachTheLastColours)
{
    // 16384 is just over half of 32767, so it picks index 2 of 4 shirts and 3 of 6 jackets. 32767
    // would land one past the end without the clamp.
    const struct {
        int32_t r;
        const char* shirt;
        const char* jacket;
    } cases[] = {{0, "#ffffff", "#0b2a51"}, {32767, "#d1eaf6", "#CFC2A3"}, {16384, "#f1ede2", "#bfbfbf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        // The first two numbers choose shirt and jacket; the other three would show up in the tie
        // if the team's colour were not used.
        const int32_t draws[5] = {c.r, c.r, 1, 2, 3};
        set_random_script(draws, 5);
        const JACKET_COLOURS colours = draw_jacket_colours(0xFF123456u, true);
        uint32_t shirt = 0, jacket = 0;
        parse_color(c.shirt, &shirt);
        parse_color(c.jacket, &jacket);
        EXPECT_EQ(colours.shirt, shirt);
        EXPECT_EQ(colours.jacket, jacket);
        EXPECT_EQ(colours.tie, 0xFF123456u) << "the team's background";
    }
    // Without team the tie takes three draws, blue first.
    const int32_t draws[5] = {0, 0, 32767, 0, 16384};
    // After shirt and jacket, 32767 gives blue 255, 0 gives green 0 and 16384 gives red 128,
    // together 0x8000FF.
    set_random_script(draws, 5);
    EXPECT_EQ(draw_jacket_colours(0, false).tie, 0xFF8000FFu);
}

TEST_F(FaceTextures, MipmapsHalveDownToOnePixel)
{
    FACE_MODEL model;
    model.kit.texture = solid(512, 512, 0, 0, 0, 255);
    // Rows differ so the flip shows; pixel values so the mean truncates.
    for (int32_t x = 0; x < 512; ++x) {
        model.kit.texture.at(x, 0)[0] = 7;
        model.kit.texture.at(x, 511)[0] = x % 2 ? 1 : 2;
    }
    // The model has no vertices, so no texture coordinates are asked for. The null generator is
    // only passed on to write_debug_texture.
    build_texture_mipmaps(&model, 0, nullptr);
    ASSERT_EQ(model.mipmaps.size(), 10u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(model.mipmaps[i].width, 512 >> i);
    EXPECT_EQ(model.mipmaps[9].height, 1);
    EXPECT_EQ(model.mipmaps[0].at(0, 0)[0], 2) << "level 0 starts with the texture's last row";
    EXPECT_EQ(model.mipmaps[0].at(0, 511)[0], 7);
    EXPECT_EQ(model.mipmaps[1].at(0, 0)[0], 0) << "(2 + 1 + 0 + 0) / 4 truncates";
    EXPECT_TRUE(model.mipmaps_ready);

    // A side that is not a power of two: levels by the larger side.
    model.kit.texture = solid(300, 40, 9, 9, 9, 255);
    // The same model is used again, so its chain must shrink from ten levels to nine: 300 has nine
    // bits. The height runs from 32 to 1 by level 5 and stays there.
    build_texture_mipmaps(&model, 0, nullptr);
    ASSERT_EQ(model.mipmaps.size(), 9u);
    EXPECT_EQ(model.mipmaps[0].width, 256);
    EXPECT_EQ(model.mipmaps[0].height, 32);
    EXPECT_EQ(model.mipmaps[8].width, 1);
    EXPECT_EQ(model.mipmaps[8].height, 1);

    // Texture coordinates the draw cannot use: no chain.
    model.kit.base_vertices = {{0, 0, 0}};
    // Four numbers for one vertex, not two, rule out the per-vertex layout, and three triangle
    // corners without entries of their own rule out the per-face one. The nine levels of the
    // previous case must then be cleared.
    model.kit.uvs = {0, 0, 1, 1};
    model.kit.triangles = {0, 0, 0};
    build_texture_mipmaps(&model, 0, nullptr);
    EXPECT_TRUE(model.mipmaps.empty());
}

TEST_F(FaceTextures, NormalsComeFromTrianglesAndNewellQuads)
{
    FACE_MODEL model;
    FG_MODEL& kit = model.kit;
    // A quad bent out of its plane, a flat triangle and one of no area.
    kit.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0.2f}, {0, 1, 0}, {5, 5, 0}, {6, 5, 0}, {5, 6, 0}, {9, 9, 9}};
    kit.base_vertices = kit.vertices;
    kit.uvs.assign(kit.vertices.size() * 2, 0.0f);
    kit.quads = {0, 1, 2, 3};
    kit.triangles = {4, 5, 6, 7, 7, 7};
    compute_vertex_normals(&model);
    ASSERT_EQ(kit.normals.size(), kit.vertices.size());
    for (int i : {0, 1, 2, 3}) {
        // Newell's sum for this quad is (-0.2, -0.2, 2), which at unit length has z of about
        // 0.990.
        EXPECT_GT(kit.normals[size_t(i)].z, 0.98f);
        const FG_VEC3& n = kit.normals[size_t(i)];
        EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1.0f, 1e-5f);
    }
    EXPECT_FLOAT_EQ(kit.normals[4].z, 1.0f);
    EXPECT_FLOAT_EQ(kit.normals[7].x, 0.0f) << "a face of no area adds nothing";
    EXPECT_FLOAT_EQ(kit.normals[7].z, 0.0f);
}

}  // namespace

namespace {

// A team's jersey is dyed once and kept with the team until its pictures
// are freed; the next picture of the team reads nothing.
TEST_F(FaceTextures, ATeamsJerseyIsMadeOnceAndKeptWithTheTeam)
{
    FOLDER jerseys;
    ASSERT_TRUE(jerseys.set_path_if_exists((kit.root / "jerseys").c_str()));
    load_jerseys_from(&jerseys);
    ASSERT_GE(jersey_list.count, 1);
    MYFACEGEN generator;
    TEAM team;
    team.set_jersey_template(2, false);
    FG_TEXTURE first;
    ASSERT_TRUE(generator.jersey_texture(&team, false, &first));
    EXPECT_EQ(team.get_jersey_template(false), 2);
    // Slot 2 holds the home jersey; slots 0 and 1 are the caps, 3 the away jersey.
    ASSERT_NE(team.texture_pictures[2], nullptr);
    EXPECT_EQ(team.texture_pictures[0], nullptr) << "the cap is made when asked for";

    // With the template files gone, the second request can only succeed from the copy kept with
    // the team.
    std::filesystem::remove_all(kit.root / "jerseys");
    FG_TEXTURE again;
    ASSERT_TRUE(generator.jersey_texture(&team, false, &again));
    EXPECT_EQ(again.pixels, first.pixels);
    // The away side has a slot of its own, still empty, so this request has to go back to the
    // files and fails.
    EXPECT_FALSE(generator.jersey_texture(&team, true, &again)) << "the away side has no template left to read";

    // Without team: the plain blue body.
    FG_TEXTURE body;
    ASSERT_TRUE(generator.jersey_texture(nullptr, false, &body));
    const uint8_t* p = body.at(350, 450);
    EXPECT_EQ(p[0], 0x00);
    EXPECT_EQ(p[1], 0x56);
    EXPECT_EQ(p[2], 0xC0);
    // The fixture's TearDown leaves the jersey list alone, so the test that loads it clears it.
    clear_jersey_list();
}

}  // namespace
