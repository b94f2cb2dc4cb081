// One face built, rendered and exported at 90 x 135 (goal: 150 ms a picture
// on Mesa's llvmpipe), from the face kit the build makes.

#include <SDL_opengl.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/pictures/face_styles.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "pictures/face_generator.h"
#include "pictures/face_render.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/sys/presentation.h"
#include "platform/sys/window.h"

namespace fs = std::filesystem;

namespace {

// Times one face picture from building the model through OpenGL rendering to the exported image.
// It works on a scratch copy of the face kit, found from the running program's own location, and
// opens a small window to get an OpenGL context. One generator serves all passes; each pass resets
// its parameters first and releases its textures last.
fs::path build_folder()
{
    std::error_code error;
    // Drops the program's name and then its folder: /out/benchmarks/bench gives /out. If the link
    // cannot be read the path is empty, and the kit is looked for relative to the working
    // directory.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
}

void face_picture(benchmark::State& state)
{
    const fs::path root = fs::temp_directory_path() / "duva_face_benchmark";
    std::error_code error;
    // A copy left by an interrupted run has to go first, since the copy below reports an error for
    // files that already exist.
    fs::remove_all(root, error);
    fs::copy(build_folder() / "face_kit", root, fs::copy_options::recursive, error);
    FOLDER custom;
    if (error || !custom.set_path_if_exists(root.c_str())) {
        state.SkipWithError("no face kit (build the face_kit target)");
        return;
    }
    add_path_macro("$MYCUSTDATA", &custom);
    WINDOW_SETTINGS settings{};
    settings.title = "benchmark";
    settings.width = 64;
    settings.height = 48;
    settings.min_width = settings.max_width = settings.min_height = settings.max_height = -1;
    settings.x = settings.y = -1;
    if (!create_main_window(&settings) || !fg_opengl_init()) {
        close_main_window();
        state.SkipWithError("no OpenGL context (set SDL_VIDEODRIVER=offscreen)");
        return;
    }
    MYFACEGEN* generator = new MYFACEGEN;
    int32_t status = 0;
    if (!generator->init(&status) || !generator->load_modellists() || !generator->load_hairs() ||
        !generator->load_beards()) {
        // No return here, unlike the failures above: the generator and the window exist by now and
        // the clean-up below must still run.
        state.SkipWithError("the face generator did not start");
    } else {
        // The figure is the renderer's: say which one drew.
        if (const GLubyte* renderer = glGetString(GL_RENDERER))
            state.SetLabel(reinterpret_cast<const char*>(renderer));
        duva_srand(5);
        PERSON person;
        person.face = new PERSON_FACE(1, 0);
        person.age = 28;
        for (auto _ : state) {
            generator->reset_render_parameters();
            generator->restore_model_flags();
            generator->render.person = &person;
            generator->render.age = 28;
            // Each step runs only if the one before succeeded. The result is kept rather than
            // acted on at once, so that the textures are released before a failed pass leaves the
            // loop.
            const bool made = generator->create_face(28, false) && opengl_init_rendering(generator) &&
                              render(generator) &&
                              export_image(generator, &custom, "benchmark_face", nullptr, 90, 135, false);
            release_textures(generator);
            if (!made) {
                state.SkipWithError("no picture");
                break;
            }
        }
    }
    delete generator;
    clear_hair_lists();
    clear_beard_lists();
    // Comes before the window is closed, because OpenGL objects can only be released while their
    // context exists.
    release_opengl_blit();
    close_main_window();
    fs::remove_all(root, error);
}
BENCHMARK(face_picture)->Unit(benchmark::kMillisecond);

}  // namespace
