/*
 * Tests create_face and its helpers on a generator loaded from the kit, reading the results from
 * work_face, render and the models. Stored faces are built with the generator's own control set,
 * encoded to bytes and put into a person's face data, which create_face then decodes. Some tests
 * swap or damage those bytes first, and one feeds a script of draws to the random controls. The
 * person keeps its data between the calls of one test, so a later step sees what an earlier one
 * changed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "model/pictures/face_styles.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "pictures/face_generator.h"
#include "pictures/face_kit_test_support.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"

namespace {

class FaceCreation : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kit.ready);
        generator = new MYFACEGEN;
        int32_t status = 0;
        ASSERT_TRUE(generator->init(&status));
        ASSERT_TRUE(generator->load_modellists());
        person.face = new PERSON_FACE(1, 0);
        person.height = 185;  // a body mass index below 25: a factor of 1 without draws
        person.weight = 180;
        person.personality_work_ethic = 0;
        // A fixed seed makes the faces that aren't scripted the same in every run.
        duva_srand(11);
    }
    void TearDown() override { delete generator; }

    // Stored coordinates with the given age, as a face made earlier.
    std::vector<uint8_t> stored_face(float age)
    {
        FG_FACE face;
        fg_new_face(generator->control_set, &face);
        fg_set_control(&face, FG_CONTROL_AGE, age);
        return fg_encode_face(face);
    }
    void give(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(person.face->resize_face_data(int32_t(bytes.size())));
        std::copy(bytes.begin(), bytes.end(), person.face->face_data);
    }
    bool create(int16_t render_age, int16_t stored_age)
    {
        // Starts from fresh parameters, since create_face writes skin, hair and ears into render.
        generator->reset_render_parameters();
        generator->render.person = &person;
        generator->render.age = render_age;
        return generator->create_face(stored_age, false);
    }

    FACE_KIT_FOLDER kit{"face_creation"};
    MYFACEGEN* generator = nullptr;
    PERSON person;
};

TEST_F(FaceCreation, StoredCoordinatesStaySmallAndReadInEitherByteOrder)
{
    const std::vector<uint8_t> bytes = stored_face(29);
    // At most this size and without the photo flag, create_face takes the skin by age rather than
    // from a picture.
    EXPECT_LE(bytes.size(), size_t(FG_PLAIN_FACE_BYTES));

    // Written on a machine of the other byte order: read all the same, the
    // build factor replaced by this person's, the order field cleared.
    give(fg_swap_face_bytes(bytes));
    person.face->bmi_factor = 0.5;
    // Flag 0 claims this machine's order, so the first decoding answers wrong order and the
    // second, swapped, succeeds. That swapped success is what replaces 0.5 by 1.0.
    person.face->byte_order = 0;
    ASSERT_TRUE(create(29, 29));
    EXPECT_DOUBLE_EQ(person.face->bmi_factor, 1.0);
    EXPECT_EQ(person.face->byte_order, 0);
    EXPECT_FLOAT_EQ(fg_get_control(generator->work_face, FG_CONTROL_AGE), 29.0f);

    // In this machine's order with a stale order flag: the retry reads it and
    // the factor stays.
    give(bytes);
    person.face->bmi_factor = 0.9;
    person.face->byte_order = 1;
    ASSERT_TRUE(create(29, 29));
    EXPECT_DOUBLE_EQ(person.face->bmi_factor, 0.9);
    EXPECT_EQ(person.face->byte_order, 0);
}

TEST_F(FaceCreation, DamagedOrOversizedCoordinatesGiveARandomFace)
{
    std::vector<uint8_t> bytes = stored_face(29);
    const struct {
        const char* why;
        std::vector<uint8_t> data;
    } cases[] = {
        {"cut short", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 40)},
        {"a count that claims more", [&] {
             std::vector<uint8_t> b = bytes;
             b[8] = 0xFF;
             return b;
         }()},
        {"plain coordinates padded past 300 bytes", [&] {
             std::vector<uint8_t> b = bytes;
             b.resize(400, 0);
             return b;
         }()},
        {"a picture length beyond the data", [&] {
             std::vector<uint8_t> b = bytes;
             b[b.size() - 4] = 0x10;
             return b;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        give(c.data);
        // Bytes that don't decode aren't an error for create_face: it goes on to the random face,
        // which takes the render age.
        EXPECT_TRUE(create(40, 29));
        EXPECT_FLOAT_EQ(fg_get_control(generator->work_face, FG_CONTROL_AGE), 40.0f) << "a new face of the render age";
    }
}

TEST_F(FaceCreation, TheStoredAgeMovesOnlyWhenMoreThanAYearOff)
{
    give(stored_face(29));
    const struct {
        int16_t render_age;
        float age_after;
    } cases[] = {{30, 29}, {28, 29}, {31, 31}, {27, 27}};
    // create_face doesn't write the new age back into the stored bytes, so each case starts again
    // from 29.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.render_age);
        ASSERT_TRUE(create(c.render_age, 29));
        EXPECT_FLOAT_EQ(fg_get_control(generator->work_face, FG_CONTROL_AGE), c.age_after);
    }
}

TEST_F(FaceCreation, TheSkinDetailFollowsAgeAndGender)
{
    // low equals high where no number is drawn. The last row has an index that would fit group 0,
    // but the wrong group alone forces a draw.
    const struct {
        const char* why;
        int32_t gender;
        int16_t age, group, index;
        int16_t group_after;
        int16_t low, high;  // the index after
    } cases[] = {
        {"a woman always young 0", 1, 60, 2, 1, 0, 0, 0},
        {"51 with group 1 becomes older", 0, 51, 1, 7, 2, 0, 1},
        {"40 with group 1, index 7 keeps it", 0, 40, 1, 7, 1, 7, 7},
        {"40 with index 12 draws a middle one", 0, 40, 1, 12, 1, 0, 9},
        {"25 with group 2 draws a young one", 0, 25, 2, 0, 0, 0, 19},
    };
    // A plain stored face without the photo flag leads to choose_skin; a photo would pass it by.
    give(stored_face(30));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        person.gender = c.gender;
        generator->reset_render_parameters();
        generator->render.person = &person;
        generator->render.age = c.age;
        generator->render.skin_group = c.group;
        generator->render.skin_index = c.index;
        ASSERT_TRUE(generator->create_face(c.age, false));
        EXPECT_EQ(generator->render.skin_group, c.group_after);
        EXPECT_GE(generator->render.skin_index, c.low);
        EXPECT_LE(generator->render.skin_index, c.high);
    }
}

TEST_F(FaceCreation, TheEyesFollowTheTurnAndTheEarsTheirSetting)
{
    // 0.005 lies in the first step of 0.01, 0.015 in the second (2 x 0.0325), and -0.3 is past the
    // limit of 24 steps, 24 x 0.0325 = 0.78; the sign plays no part.
    EXPECT_FLOAT_EQ(eye_weight(0.005f), 0.0325f);
    EXPECT_FLOAT_EQ(eye_weight(-0.3f), 0.78f);
    EXPECT_FLOAT_EQ(eye_weight(0.015f), 0.065f);
    give(stored_face(30));
    person.face->ears_out = 40;
    const struct {
        float yaw;
        int morph;
        float weight;
    } cases[] = {{-0.3f, 1, 0.78f}, {0.005f, 2, 0.0325f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        generator->reset_render_parameters();
        generator->render.person = &person;
        generator->render.yaw = c.yaw;
        generator->render.expression = 0;  // no expression: only the ears
        ASSERT_TRUE(generator->create_face(25, false));
        for (int eye : {FACE_MODEL_EYE_LEFT, FACE_MODEL_EYE_RIGHT}) {
            const FG_MODEL& model = generator->models[size_t(eye)]->kit;
            EXPECT_FLOAT_EQ(model.morph_weights[size_t(c.morph)], c.weight);
            // The two turn morphs are 1 and 2, so 3 - c.morph is the one not in use; it has to be
            // back at 0 after the case before.
            EXPECT_FLOAT_EQ(model.morph_weights[size_t(3 - c.morph)], 0.0f);
        }
        const FG_MODEL& head = generator->models[FACE_MODEL_HEAD]->kit;
        for (int m = 0; m < 6; ++m)
            EXPECT_FLOAT_EQ(head.morph_weights[size_t(m)], 0.0f) << m;
        // 40 / 100, because a face that isn't a photo takes ears_out from the stored data.
        EXPECT_FLOAT_EQ(head.morph_weights[13], 0.4f);
    }
}

TEST_F(FaceCreation, NoPersonOrNoFaceDataChangesNothing)
{
    generator->reset_render_parameters();
    gs_trace_mode = true;
    gs_startup_log.set("");
    EXPECT_FALSE(generator->create_face(25, false));
    // A person without face data passes the first check and stops at the second.
    PERSON faceless;
    generator->render.person = &faceless;
    EXPECT_FALSE(generator->create_face(25, false));
    gs_trace_mode = false;
    const std::string log = gs_startup_log.c_str();
    EXPECT_NE(log.find("Error, my_person is NULL"), std::string::npos);
    EXPECT_NE(log.find("Error, my_person->face_data is NULL"), std::string::npos);
}

TEST_F(FaceCreation, RandomControlsClimbTheirLadders)
{
    // d = 0 on every ladder takes the spread rows: gender 0 + 101 x r, kept
    // to 0..100, negated for a man; B and C their lowest spread rows.
    const int32_t draws[] = {0, 32767, 0, 0, 0, 16384};
    // Two draws for each control, the first for d. Gender: 0 + 101 = 101 is cut to 100, so 0.1,
    // then negated. B: 1200 + 0. C: 1200 + 150, the whole part of 16384 / 32767 x 301, so 1.35.
    set_random_script(draws, 6);
    generator->render.person = &person;
    person.gender = 0;
    generator->randomize_controls();
    EXPECT_FLOAT_EQ(generator->render.gender, -0.1f);
    EXPECT_FLOAT_EQ(generator->render.control_b, 1.2f);
    EXPECT_FLOAT_EQ(generator->render.control_c, 1.35f);
    person.gender = 1;
    // The highest draw gives d = 101, the last row of each ladder, and then the top of its range,
    // 1100.
    const int32_t top[] = {32767, 32767, 32767, 32767, 32767, 32767};
    set_random_script(top, 6);
    generator->randomize_controls();
    EXPECT_FLOAT_EQ(generator->render.gender, 1.1f) << "a woman's stays positive";
    EXPECT_FLOAT_EQ(generator->render.control_b, 1.1f);
    EXPECT_FLOAT_EQ(generator->render.control_c, 1.1f);
    set_random_script(nullptr, 0);
}

}  // namespace

namespace {

// A photo's face carries its own skin as a JPEG; a damaged one leaves the
// face without a skin detail and nothing else happens.
TEST_F(FaceCreation, APhotosSkinComesFromItsOwnPicture)
{
    IMAGE skin(16, 16);
    skin.clear(0xFF808080u, true);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(kit.root.c_str()));
    ASSERT_TRUE(save_jpeg_image_file(&skin, 90, false, &folder, "skin.jpg"));
    std::ifstream file(kit.root / "skin.jpg", std::ios::binary);
    // The extra parentheses keep this from being read as a function declaration.
    const std::vector<uint8_t> jpeg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(jpeg.empty());
    FG_FACE face;
    fg_new_face(generator->control_set, &face);
    face.jpeg = jpeg;
    give(fg_encode_face(face));
    person.face->face_data_flag = 1;
    ASSERT_TRUE(create(30, 30));
    EXPECT_EQ(generator->photo_detail.width, 16);
    EXPECT_EQ(generator->models[FACE_MODEL_HEAD]->kit.detail, &generator->photo_detail);

    // The JPEG can't be read now, so detail stays null, and create_face still returns true.
    face.jpeg.assign(jpeg.begin(), jpeg.begin() + 20);  // cut inside its header
    give(fg_encode_face(face));
    // Emptied, or the 16 x 16 picture of the first call would still be there and hide a failed
    // read.
    generator->photo_detail = FG_TEXTURE{};
    FG_MODEL& head = generator->models[FACE_MODEL_HEAD]->kit;
    // A mark in the old skin; if the synthesis were skipped without a detail texture, it would
    // still be there.
    head.texture.at(256, 256)[0] = 1;  // what the last picture left
    ASSERT_TRUE(create(30, 30));
    EXPECT_TRUE(generator->photo_detail.empty());
    EXPECT_EQ(head.detail, nullptr);
    EXPECT_NE(head.texture.at(256, 256)[0], 1) << "the skin is made afresh without a detail texture";
}

}  // namespace
