#include "pictures/face_render.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "model/pictures/face_styles.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "pictures/face_generator.h"
#include "pictures/face_kit_test_support.h"
#include "platform/game_random.h"
#include "platform/image_file.h"
#include "platform/sys/presentation.h"
#include "platform/sys/window.h"

namespace {

class FaceRender : public ::testing::Test {
protected:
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
        gl = fg_opengl_init();
        generator = new MYFACEGEN;
        int32_t status = 0;
        ASSERT_TRUE(generator->init(&status));
        ASSERT_TRUE(generator->load_modellists());
        ASSERT_TRUE(generator->load_beards());
        ASSERT_TRUE(generator->load_hairs());
    }
    void TearDown() override
    {
        delete generator;
        clear_hair_lists();
        clear_beard_lists();
        release_opengl_blit();
        close_main_window();
    }

    FACE_KIT_FOLDER kit{"face_render"};
    MYFACEGEN* generator = nullptr;
    bool gl = false;
};

TEST_F(FaceRender, APersonBecomesAFramedPicture)
{
    if (!gl)
        GTEST_SKIP() << "no OpenGL here";
    duva_srand(7);
    PERSON person;
    person.face = new PERSON_FACE(1, 0);
    person.age = 27;
    generator->reset_render_parameters();
    generator->render.person = &person;
    generator->render.age = 27;
    if (std::getenv("NOBEARD")) clear_beard_lists();
    ASSERT_TRUE(generator->create_face(27, false));
    std::printf("beard %d hair %d/%d ears %d\n", generator->render.beard_style, generator->render.hair_colour, generator->render.hair_style, generator->render.ears_out);
    ASSERT_TRUE(opengl_init_rendering(generator));
    ASSERT_TRUE(render(generator));
    FOLDER out;
    ASSERT_TRUE(out.set_path_if_exists(kit.root.c_str()));
    ASSERT_TRUE(export_image(generator, &out, "face", nullptr, 180, 270, false));
    std::printf("written %s/face.png\n", kit.root.c_str());
    std::string copy = "cp " + (kit.root / "face.png").string() + " /tmp/face243.png";
    (void)std::system(copy.c_str());
}

}  // namespace
