#pragma once
// The face generator: draws the faces of persons from their face data with
// our face kit (fg_kit.h) and its own OpenGL frame. Its files lie in
// $MYCUSTDATA/facegen: "3d" (the control set si.ctl, the base face fg0.fg,
// the models), "skin" (the skin detail pictures), "background", "hair" and
// "facial_hair". The start-up brings it up (fg_opengl_init, the constructor,
// init, the model lists, the beards and hairs) and runs without it when any
// step fails; the shutdown deletes it.

#include <cstdint>
#include <string>
#include <vector>

#include "model/pictures/face_texture.h"
#include "pictures/fg_kit.h"
#include "platform/folder.h"

class IMAGE;
class PERSON;
class TEAM;

// Called while the generator loads, with the context it was given (the
// loading screen's animation), so the screen stays alive.
using FACEGEN_PROGRESS = void (*)(void* context);

// What the team colour dialog is shown of a side's cap or jersey.
enum UNIFORM_PICTURE_RESULT : int32_t {
    UNIFORM_PICTURE_SHOWN = 0,
    UNIFORM_PICTURE_NOT_SAVED,  // made from its template, but its file of the league folder not written
    UNIFORM_PICTURE_NONE,       // no team, or nothing that reads
};

// The positions of the model list.
enum FACE_MODEL_POSITION : int32_t {
    FACE_MODEL_HEAD = 0,
    FACE_MODEL_EYE_LEFT = 1,
    FACE_MODEL_EYE_RIGHT = 2,
    FACE_MODEL_CAP = 3,
    FACE_MODEL_BODY = 4,
    FACE_MODEL_JACKET = 5,
    FACE_MODEL_TEETH_UPPER = 6,
    FACE_MODEL_TEETH_LOWER = 7,
    FACE_MODEL_JAW = 8,
    FACE_MODEL_TONGUE = 9,
    FACE_MODEL_COUNT = 10,
};

// Which models a picture draws besides the head parts (kind 0).
enum FACE_MODEL_KIND : int32_t { FACE_KIND_HEAD = 0, FACE_KIND_BODY = 1, FACE_KIND_JACKET = 2 };

struct FACE_MODEL {
    FG_MODEL kit;
    std::string name;                   // the files' name, "facehi" and so on
    uint32_t texture_name = 0;          // the graphics library's, 0 until the first upload
    std::vector<FG_TEXTURE> mipmaps;    // level 0 rows bottom first
    std::vector<int32_t> work;          // cleared with the model
    bool texture_morph = false;
    bool shape_morph = false;
    bool mipmaps_ready = false;
    int16_t detail_number = 0;
    bool default_texture_morph = false, default_shape_morph = false, default_mipmaps_ready = false;
    int16_t default_detail_number = 0;
    int32_t kind = FACE_KIND_HEAD;
};

// What one picture is made of; every picture request resets it and fills it.
struct FACEGEN_RENDER_PARAMETERS {
    int32_t expression = 4;      // 1 to 5
    int32_t ethnicity = 4;
    int32_t face_group = 1;      // 1 to 4, not reset
    int16_t age = 25;
    int32_t team_id = -1;
    TEAM* team = nullptr;
    IMAGE* team_logo = nullptr;  // 150 x 150, not owned
    float gender = -1.0f;
    float control_b = 0.0f;
    float control_c = 0.0f;
    float yaw = 0.0f, pitch = 0.0f;  // radians, not reset
    float bmi_factor = 1.0f;
    int32_t weight = 0;
    int32_t hair_colour = 1;
    int16_t hair_style = 1;
    int16_t beard_style = 0;
    PERSON* person = nullptr;
    uint8_t ears_out = 0;        // not reset
    int16_t face_index = 0;
    int16_t skin_group = 0, skin_index = 0;
    int32_t clothing = 1;        // 1 uniform (cap and jersey), 2 jacket
    bool jacket_framing = false;
};

class MYFACEGEN {
public:
    MYFACEGEN();
    MYFACEGEN(const MYFACEGEN&) = delete;
    MYFACEGEN& operator=(const MYFACEGEN&) = delete;
    ~MYFACEGEN();

    // Set by the constructor when a folder it needs is missing: the start
    // deletes the generator at once.
    bool delete_myfacegen_object = false;

    void set_progress(FACEGEN_PROGRESS callback, void* context);
    // The control set, the base face, the 32 skin detail pictures and the
    // backgrounds; endian_files_status is the app.cfg value, changed to the
    // byte order the control set was found in (0 when it cannot be read).
    bool init(int32_t* endian_files_status);
    // The ten models at the level of detail (facegen_detail_level; a level
    // whose files are not all there falls back to 3 for the run).
    bool load_modellists();
    bool load_model(FACE_MODEL* model, const char* name);
    bool load_beards();
    bool load_hairs();
    void reset_render_parameters();
    void restore_model_flags();

    // ---- Faces (face_creation.cpp) ----
    // Dresses the models for the person of the render parameters.
    bool create_face(int16_t stored_age, bool away);
    void randomize_controls();

    // ---- Textures (face_textures.cpp) ----
    bool create_cap_texture(TEAM* team, FG_TEXTURE* target, bool away);
    bool generate_cap_texture(FG_TEXTURE* target, TEAM* team, bool away);
    bool generate_jersey_texture(TEAM* team, FG_TEXTURE* target, bool away);
    // The side's jersey from the league's jerseys folder, or a picture for
    // the year copied there from the custom or default jerseys folder; false
    // (the side's picture text cleared) when none reads.
    bool load_stored_jersey_texture(TEAM* team, FG_TEXTURE* target, bool away);
    bool create_body_texture();
    bool create_jacket_texture(TEAM* team);
    // What the cap and the body wear for the team's side (the default cap
    // and body without team) into out; made on first use and kept (a team's
    // in its texture pictures, which DATABASE::free_team_images frees).
    // False when none can be made.
    bool cap_texture(TEAM* team, bool away, FG_TEXTURE* out);
    bool jersey_texture(TEAM* team, bool away, FG_TEXTURE* out);
    // The side's cap or jersey as the team colour dialog shows it, into
    // picture: the texture the team keeps, else one made and kept from the
    // team's stored picture or, when there is none and always with
    // from_template, from the side's style template in the team's colours
    // (a jersey of the team's own file then, or when that file is gone,
    // takes the first template).
    int32_t uniform_picture(TEAM* team, bool jersey, bool away, bool from_template, IMAGE* picture);

    int16_t debug_number = 0;
    FG_FACE* current_face = nullptr;
    int32_t colour_mode = 0;  // 0 normal, 1 black and white, 2 sepia
    FOLDER facegen_folder, three_d_folder, background_folder;
    FG_CONTROL_SET control_set;
    std::vector<FG_FACE> faces;
    FG_FACE work_face;
    FG_TEXTURE photo_detail;
    FG_TEXTURE skin_young[20], skin_middle[10], skin_older[2];
    std::vector<IMAGE*> backgrounds;
    std::vector<FACE_MODEL*> models;
    FACEGEN_RENDER_PARAMETERS render;
    std::vector<uint8_t> jpeg_buffer;
    FG_TEXTURE default_cap, default_body, jacket;
    bool default_cap_made = false, default_body_made = false;
    // The level of detail the models were loaded at (1 to 3).
    int16_t detail_level = 3;

private:
    bool make_template_cap(TEAM* team, bool away, FG_TEXTURE* target, bool* saved);
    bool make_template_jersey(TEAM* team, bool away, bool with_logo, FG_TEXTURE* target, bool* saved);
    void progress() const;
    bool load_backgrounds();
    bool load_skins();

    FACEGEN_PROGRESS progress_callback = nullptr;
    void* progress_context = nullptr;
};

// The generator of the run, null when it is off or did not start.
extern MYFACEGEN* myfacegen;
// The start-up switch "debugfacegen" or debugfacegen = 1: every step's
// picture goes into the facegen folder as "debug_*.png".
extern bool facegen_debug_mode;

// The face test's two settings for the faces drawn next: the face group
// they are averaged towards and the debug number their debug pictures
// carry. Nothing without a generator.
void set_face_test_settings(int32_t face_group, int16_t debug_number);

// The build control of a face (0 without a control set that has one).
float get_build_control(const FG_FACE* face, const FG_CONTROL_SET& set);
// The eyes' morph weight for a yaw: 0.0325 per started hundredth, at most 24.
float eye_weight(float yaw);

// Writes a texture as a debug picture into the facegen folder (debug mode
// only).
void write_debug_texture(const MYFACEGEN* generator, const FG_TEXTURE& texture, const char* name);

// The OpenGL context the generator draws with (the presentation's when it
// has one, else on a hidden window of its own) and the 512 x 512 frame it
// draws into; false when either cannot be made.
bool fg_opengl_init();
