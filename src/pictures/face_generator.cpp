/*
 * Brings the face generator up from its folders and owns what it loads. The constructor finds the
 * folders, init reads the backgrounds, the control set, the base face and the skin textures, and
 * load_modellists fills the model list. A failure that stops the generator shows as a flag after
 * construction and as a false result from the loaders. Both loaders work from the folder members,
 * so they need a generator whose constructor left delete_myfacegen_object false. What was loaded
 * before a failure stays in the members until the destructor frees it.
 */
#include "pictures/face_generator.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "pictures/face_render.h"
#include "platform/folder_search.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/startup_settings.h"

MYFACEGEN* myfacegen = nullptr;
bool facegen_debug_mode = false;

void set_face_test_settings(int32_t face_group, int16_t debug_number)
{
    if (!myfacegen)
        return;
    // reset_render_parameters carries face_group over and debug_number lies outside render, so
    // both settings survive a reset.
    myfacegen->render.face_group = face_group;
    myfacegen->debug_number = debug_number;
}

namespace {

// The rows follow FACE_MODEL_POSITION, because load_modellists pushes the models in row order and
// they are then looked up by position. texture_morph also decides which files are read: load_model
// builds the .egt and .fim paths only when it is set.
struct MODEL_ROW {
    const char* name;
    bool texture_morph, shape_morph;
    int32_t kind;
};
// The model list; positions 0 to 2 are named by the level of detail.
constexpr MODEL_ROW model_table[FACE_MODEL_COUNT] = {
    {"facehi", true, true, FACE_KIND_HEAD},
    {"eyelhi", true, true, FACE_KIND_HEAD},
    {"eyerhi", true, true, FACE_KIND_HEAD},
    {"baseball_cap_base", false, true, FACE_KIND_HEAD},
    {"body", false, false, FACE_KIND_BODY},
    {"jacket", false, false, FACE_KIND_JACKET},
    {"teethupper", false, true, FACE_KIND_HEAD},
    {"teethlower", false, true, FACE_KIND_HEAD},
    {"jaw", false, true, FACE_KIND_HEAD},
    {"tongue", false, true, FACE_KIND_HEAD},
};

// The files a head model needs: its row has texture_morph set, so .egt and .fim count besides the
// picture, .tri and .egm.
constexpr const char* detail_extensions[] = {".png", ".tri", ".egm", ".egt", ".fim"};

void init_failed(const char* text)
{
    add_to_log_file("MYFACEGEN::init", text);
}

// A background's name must hold the extension after at least one character.
bool has_extension_after_first(const char* name, const char* extension)
{
    // The search starts at the second character and ignores case: "a.PNG" is searched as ".PNG"
    // and passes, ".png" as "png" and fails. The length test comes first, so an empty name is
    // never read beyond its end.
    return std::strlen(name) > 1 && strcasestr(name + 1, extension) != nullptr;
}

// One missing file is enough to refuse the level. The level's eye models are not looked at here;
// load_model finds out about those.
bool level_files_present(const FOLDER& folder, const char* face)
{
    for (const char* extension : detail_extensions)
        if (!folder.file_exists((std::string(face) + extension).c_str()))
            return false;
    return true;
}

}  // namespace

MYFACEGEN::MYFACEGEN()
{
    // A constructor has no result to return, so a missing folder sets the flag and leaves early.
    // The caller must test the flag before it goes on to init or load_modellists.
    if (!facegen_folder.set_to_macro("$MYCUSTDATA", false, nullptr, true) ||
        !facegen_folder.enter_sub_folder("facegen")) {
        error_msgbox("Could not find /facegen folder! The face generator will be disabled");
        delete_myfacegen_object = true;
        return;
    }
    // Starts from the parent and then steps down, while facegen_folder stays where it is for
    // load_backgrounds and load_skins to start from.
    three_d_folder = facegen_folder;
    if (!three_d_folder.enter_sub_folder("3d")) {
        error_msgbox("Could not find folder /facegen/3d! The face generator will be disabled");
        delete_myfacegen_object = true;
        return;
    }
    reset_render_parameters();
    render.clothing = 1;
    add_to_log_file("myfacegen", "myfacegen object created");
}

MYFACEGEN::~MYFACEGEN()
{
    // Runs while the models still exist, because the graphics library's texture names are kept in
    // them.
    release_textures(this);
    for (FACE_MODEL* model : models)
        delete model;
    for (IMAGE* picture : backgrounds)
        delete picture;
    add_to_log_file("myfacegen", "myfacegen object deleted");
}

// The context is passed back as given on each call, so it must stay valid for as long as loading
// can report progress. A null callback turns the reports off.
void MYFACEGEN::set_progress(FACEGEN_PROGRESS callback, void* context)
{
    progress_callback = callback;
    progress_context = context;
}

void MYFACEGEN::progress() const
{
    if (progress_callback)
        progress_callback(progress_context);
}

// Puts render back to its default values except for six fields, which are saved before the
// assignment and written back after it. With age 40 and yaw 0.3 before the call, age is 25 and yaw
// still 0.3 afterwards. A new field that must outlast a reset has to be added to both halves.
void MYFACEGEN::reset_render_parameters()
{
    const int32_t group = render.face_group;
    const float yaw = render.yaw, pitch = render.pitch;
    const uint8_t ears = render.ears_out;
    const int32_t clothing = render.clothing;
    const bool jacket_framing = render.jacket_framing;
    render = FACEGEN_RENDER_PARAMETERS{};
    render.face_group = group;
    render.yaw = yaw;
    render.pitch = pitch;
    render.ears_out = ears;
    render.clothing = clothing;
    render.jacket_framing = jacket_framing;
}

// Goes back to the values load_modellists recorded for each model. The recorded mipmaps_ready is
// that of a fresh model, false, so the mipmaps count as not ready after this call.
void MYFACEGEN::restore_model_flags()
{
    for (FACE_MODEL* model : models) {
        model->texture_morph = model->default_texture_morph;
        model->shape_morph = model->default_shape_morph;
        model->mipmaps_ready = model->default_mipmaps_ready;
        model->detail_number = model->default_detail_number;
    }
}

// A picture that cannot be read is dropped and the search goes on. Those that are read belong to
// the backgrounds list, and the destructor deletes them.
bool MYFACEGEN::load_backgrounds()
{
    background_folder = facegen_folder;
    if (!background_folder.enter_sub_folder("background"))
        return true;  // no backgrounds is no error
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&background_folder, nullptr);
    if (!search)
        return true;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (entry.is_directory)
            continue;
        // This result also picks the loader below, so a name that holds both extensions is read as
        // PNG.
        const bool png = has_extension_after_first(entry.name, ".png");
        if (!png && !has_extension_after_first(entry.name, ".jpg"))
            continue;
        IMAGE* picture = new IMAGE;
        const bool read = png ? load_image(picture, &background_folder, entry.name, -1, -1)
                              : load_jpeg_image_file(picture, -1, -1, false, &background_folder, entry.name);
        if (read)
            backgrounds.push_back(picture);
        else
            delete picture;
    }
    // The early returns above happen before a search exists, so this one call ends it on every
    // path that began one.
    FOLDER_SEARCH::end(search);
    return true;
}

bool MYFACEGEN::load_skins()
{
    FOLDER skin = facegen_folder;
    if (!skin.enter_sub_folder("skin")) {
        init_failed("Could not open skin folder.");
        return false;
    }
    // Each count must match the size of its array in the class, since the loop writes textures[0]
    // to textures[count - 1]. The names run from maleyoung0.jpg to maleyoung19.jpg,
    // malemiddle0.jpg to malemiddle9.jpg, then maleolder0.jpg and maleolder1.jpg.
    struct GROUP {
        const char* prefix;
        FG_TEXTURE* textures;
        int32_t count;
        const char* failure;
    } groups[] = {
        {"maleyoung", skin_young, 20, "Could not load SZ_FG_DETAIL_YOUNG file"},
        {"malemiddle", skin_middle, 10, "Could not load SZ_FG_DETAIL_MIDDLE file"},
        {"maleolder", skin_older, 2, "Could not load SZ_FG_DETAIL_OLDER file"},
    };
    for (const GROUP& group : groups)
        for (int32_t i = 0; i < group.count; ++i) {
            const std::string name = group.prefix + std::to_string(i) + ".jpg";
            IMAGE picture;
            if (!load_jpeg_image_file(&picture, -1, -1, false, &skin, name.c_str()) ||
                !image_to_texture(&group.textures[i], &picture)) {
                init_failed(group.failure);
                return false;
            }
            progress();
        }
    return true;
}

bool MYFACEGEN::init(int32_t* endian_files_status)
{
    // Both presence tests come before the control set is read, so a file missing here leaves
    // endian_files_status as the caller gave it. facehi.png is required whatever the level of
    // detail.
    if (!three_d_folder.file_exists("facehi.png")) {
        init_failed("Face generator image files are missing");
        return false;
    }
    if (!three_d_folder.file_exists("si.ctl")) {
        init_failed("Face generator files are missing");
        return false;
    }
    load_backgrounds();
    progress();
    int32_t status = endian_files_status ? *endian_files_status : 0;
    if (!fg_load_control_set(three_d_folder.get_file_path("si.ctl"), &control_set, &status)) {
        init_failed("Could not load si.ctl file, setting gs_endian_files_status = EEFS_UNDEFINED");
        if (endian_files_status)
            *endian_files_status = FG_ORDER_UNDEFINED;
        return false;
    }
    // Written before the face and the skins load, so a failure there still reports the byte order
    // that was found.
    if (endian_files_status)
        *endian_files_status = status;
    progress();
    faces.clear();
    progress();
    for (int32_t index = 0; index < 1; ++index) {
        FG_FACE face;
        // The face is set up from the control set before its file is read, so the control set has
        // to be loaded by now.
        fg_new_face(control_set, &face);
        const std::string name = "fg" + std::to_string(index) + ".fg";
        if (!fg_load_face_file(three_d_folder.get_file_path(name.c_str()), control_set, &face)) {
            init_failed("Could not load fg file");
            return false;
        }
        faces.push_back(std::move(face));
    }
    // Points into the vector, so it is set only after the last push_back; growing faces later
    // could leave it dangling.
    current_face = faces.empty() ? nullptr : &faces[0];
    return load_skins();
}

bool MYFACEGEN::load_modellists()
{
    const char* names[3] = {"facehi", "eyelhi", "eyerhi"};
    // Only 1 and 2 can lead away from the high models, and only with their face files present. A
    // setting of 0, or of 2 without facemed.fim, ends as 3.
    int16_t level = gs_startup_settings.facegen_detail_level;
    if (level == 2 && level_files_present(three_d_folder, "facemed")) {
        names[0] = "facemed", names[1] = "eyello", names[2] = "eyerlo";
    } else if (level == 1 && level_files_present(three_d_folder, "facelo")) {
        names[0] = "facelo", names[1] = "eyello", names[2] = "eyerlo";
    } else {
        level = 3;
    }
    // A level whose files are missing stays at the high models for the run.
    gs_startup_settings.facegen_detail_level = level;
    detail_level = level;
    for (int32_t position = 0; position < FACE_MODEL_COUNT; ++position) {
        progress();
        const MODEL_ROW& row = model_table[position];
        FACE_MODEL* model = new FACE_MODEL;
        model->detail_number = debug_number;
        model->texture_morph = row.texture_morph;
        model->shape_morph = row.shape_morph;
        model->kind = row.kind;
        // Recorded before load_model runs, so the defaults are the table's flags whatever happens
        // to the model afterwards.
        model->default_texture_morph = model->texture_morph;
        model->default_shape_morph = model->shape_morph;
        model->default_mipmaps_ready = model->mipmaps_ready;
        model->default_detail_number = model->detail_number;
        // load_model reads texture_morph, so the flags must be set by now. The model is not in the
        // list yet and is therefore deleted here on failure, while the earlier ones stay for the
        // destructor.
        if (!load_model(model, position < 3 ? names[position] : row.name)) {
            add_to_log_file("load_modellists",
                            ("Could not load model #" + std::to_string(position) + " into modellist").c_str());
            delete model;
            return false;
        }
        model->name = position < 3 ? names[position] : row.name;
        models.push_back(model);
    }
    return true;
}

bool MYFACEGEN::load_model(FACE_MODEL* model, const char* name)
{
    const std::string base(name);
    const std::string tri = three_d_folder.get_file_path((base + ".tri").c_str());
    const std::string egm = three_d_folder.get_file_path((base + ".egm").c_str());
    std::string egt, fim;
    // Without texture morph both paths stay empty and are passed on that way.
    if (model->texture_morph) {
        egt = three_d_folder.get_file_path((base + ".egt").c_str());
        fim = three_d_folder.get_file_path((base + ".fim").c_str());
    }
    IMAGE picture;
    FG_TEXTURE texture;
    // The picture is turned into a texture first because fg_load_model takes the texture as an
    // argument.
    if (!load_image(&picture, &three_d_folder, (base + ".png").c_str(), -1, -1) ||
        !image_to_texture(&texture, &picture)) {
        const std::string text = "Could not load image " + base + ".png";
        add_to_log_file("load_model", text.c_str());
        error_msgbox(("MYFACEGEN::load_model - " + text).c_str());
        return false;
    }
    if (!fg_load_model(tri.c_str(), egm.c_str(), egt.c_str(), fim.c_str(), texture, &model->kit)) {
        const std::string text =
            "Error during loadModel(), model = " + std::string(three_d_folder.get_file_path(base.c_str()));
        add_to_log_file("load_model", text.c_str());
        error_msgbox(("MYFACEGEN::load_model - " + text).c_str());
        return false;
    }
    return true;
}

void write_debug_texture(const MYFACEGEN* generator, const FG_TEXTURE& texture, const char* name)
{
    // The generator is needed for its folder, which the picture is written to.
    if (!facegen_debug_mode || !generator || texture.empty())
        return;
    IMAGE picture;
    if (texture_to_image(&picture, &texture, false))
        save_png_image_file(&picture, &generator->facegen_folder, name);
}
