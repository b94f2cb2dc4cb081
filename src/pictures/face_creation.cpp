// A person's face data (or a new random face) made into the dressed models.
// The draws follow one fixed order, so a scripted sequence gives the same
// face every time.

#include <cmath>
#include <cstdlib>
#include <string>

#include "model/database/database.h"
#include "model/pictures/face_styles.h"
#include "model/player/person.h"
#include "model/player/person_face.h"
#include "model/team/team.h"
#include "pictures/face_generator.h"
#include "pictures/face_textures.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"

namespace {

// One row of a control's ladder: for d (0 to 101) up to last, v drawn in
// low..high, or, for a spread row, base + the integer part of
// (r / 32767 x width) kept within low..high.
struct LADDER_ROW {
    // Rows are tried from the top and the first with d <= last is taken, so last has to rise from
    // row to row and the final row has to catch everything.
    int32_t last;
    bool spread;
    int32_t base, width, low, high;
};
constexpr LADDER_ROW gender_ladder[] = {
    {4, true, 0, 101, 0, 100},     {9, true, 100, 101, 100, 200}, {79, false, 0, 0, 200, 700},
    {84, false, 0, 0, 700, 800},   {89, false, 0, 0, 800, 900},   {94, false, 0, 0, 900, 1000},
    {INT32_MAX, false, 0, 0, 1000, 1100},
};
constexpr LADDER_ROW control_b_ladder[] = {
    {4, true, 1200, 701, 1200, 1900}, {9, true, 100, 701, 100, 800}, {19, false, 0, 0, 1150, 1250},
    {29, false, 0, 0, 750, 850},      {54, false, 0, 0, 1050, 1150}, {79, false, 0, 0, 850, 950},
    {INT32_MAX, false, 0, 0, 900, 1100},
};
constexpr LADDER_ROW control_c_ladder[] = {
    {2, true, 1200, 301, 1200, 1500}, {5, true, 500, 301, 500, 800}, {11, false, 0, 0, 1150, 1250},
    {17, false, 0, 0, 750, 850},      {47, false, 0, 0, 1050, 1150}, {77, false, 0, 0, 850, 950},
    {INT32_MAX, false, 0, 0, 900, 1100},
};

template <size_t N>
float climb(const LADDER_ROW (&ladder)[N])
{
    // d is 101 only for the highest possible draw; it then lands in the INT32_MAX row.
    const int32_t d = int32_t(double(duva_rand()) / DUVA_RAND_MAX * 101);
    for (const LADDER_ROW& row : ladder) {
        if (d > row.last)
            continue;
        int32_t v;
        if (row.spread) {
            v = row.base + int32_t(double(duva_rand()) / DUVA_RAND_MAX * row.width);
            // The highest draw gives base + width, one past high: 0 + 101 = 101 is brought back to
            // 100.
            v = v < row.low ? row.low : v > row.high ? row.high : v;
        } else {
            v = rand_in_range(row.low, row.high);
        }
        return float(v) / 1000.0f;
    }
    return 0.0f;
}

float thousandths(int32_t low, int32_t high)
{
    return float(rand_in_range(low, high)) / 1000.0f;
}

// The seven head morphs 0 to 5 and 13, by the expression class.
void expression_weights(int32_t expression, float weights[6])
{
    // The caller passes zeros, and a case writes only the weights it uses; no case writes
    // weights[2]. How many numbers are drawn depends on the case and on r, so a change here shifts
    // the later draws of a scripted sequence.
    switch (expression) {
    case 1:
        weights[0] = thousandths(100, 250);
        weights[1] = thousandths(150, 250);
        weights[3] = thousandths(700, 1000);
        break;
    case 2:
        weights[0] = 0.05f;
        weights[1] = thousandths(120, 220);
        weights[3] = thousandths(700, 1000);
        break;
    case 3:
        if (rand_in_range(0, 100) >= 50)
            weights[4] = thousandths(0, 500);
        break;
    case 4: {
        const int32_t r = rand_in_range(0, 100);
        if (r < 30) {
            weights[4] = thousandths(0, 100);
        } else if (r < 60) {
            weights[4] = thousandths(200, 600);
        } else {
            weights[4] = thousandths(200, 600);
            weights[5] = thousandths(200, 600);
        }
        break;
    }
    case 5: {
        const int32_t r = rand_in_range(0, 100);
        if (r < 30) {
            weights[4] = thousandths(0, 100);
        } else if (r < 60) {
            weights[4] = thousandths(200, 800);
        } else {
            weights[4] = thousandths(400, 600);
            weights[5] = thousandths(800, 1000);
        }
        break;
    }
    default:
        break;
    }
}

// Sets a morph's weight; an index beyond the model's morphs is ignored.
void set_weight(FG_MODEL* model, int32_t index, float weight)
{
    if (index >= 0 && index < model->morph_count)
        model->morph_weights[size_t(index)] = weight;
}

// Keeps the skin already in r when its group fits the age and its index lies in that group's
// range, and draws a new index only otherwise, so repeated calls with the same parameters keep the
// skin. Age 50 still belongs to group 1 and 51 to group 2; age 32 belongs to group 0 and 33 to
// group 1. A female gets group 0, index 0 without a draw.
void choose_skin(FACEGEN_RENDER_PARAMETERS* r, bool female)
{
    if (female) {
        r->skin_group = 0, r->skin_index = 0;
    } else if (r->age > 50) {
        if (r->skin_group != 2 || r->skin_index < 0 || r->skin_index > 1)
            r->skin_group = 2, r->skin_index = int16_t(rand_in_range(0, 1));
    } else if (r->age > 32) {
        if (r->skin_group != 1 || r->skin_index < 0 || r->skin_index > 9)
            r->skin_group = 1, r->skin_index = int16_t(rand_in_range(0, 9));
    } else if (r->skin_group != 0 || r->skin_index < 0 || r->skin_index > 19) {
        r->skin_group = 0, r->skin_index = int16_t(rand_in_range(0, 19));
    }
}

}  // namespace

void MYFACEGEN::randomize_controls()
{
    render.gender = climb(gender_ladder);
    render.control_b = climb(control_b_ladder);
    render.control_c = climb(control_c_ladder);
    // Without a person the sign is turned as for a man.
    if (!(render.person && render.person->gender == 1))
        render.gender = -render.gender;
}

float get_build_control(const FG_FACE* face, const FG_CONTROL_SET& set)
{
    // Gives 0 when there is no face or the set has too few controls; step 3 of create_face then
    // compares against a build of 0.
    return face && set.count > FG_CONTROL_BUILD ? fg_get_control(*face, FG_CONTROL_BUILD) : 0.0f;
}

float eye_weight(float yaw)
{
    // Counts steps of 0.01, starting at 1: 0.015 gives 2 x 0.0325 = 0.065. From step 24 on the
    // weight stays at 0.78, so -0.3 gives 0.78. A yaw of 0 would still give 0.0325; create_face
    // tests for 0 before it asks.
    int32_t k = int32_t(std::floor(std::fabs(yaw) / 0.01f)) + 1;
    k = k > 24 ? 24 : k;
    return 0.0325f * float(k);
}

// Returns false only before any model is touched: for no person, no face data or no faces.
// Failures in step 5 leave the result true. The order of the steps matters, since the later ones
// read what the earlier ones left in render, current_face and work_face.
bool MYFACEGEN::create_face(int16_t stored_age, bool away)
{
    PERSON* person = render.person;
    if (!person) {
        add_to_log_file("create_face", "Error, my_person is NULL");
        return false;
    }
    PERSON_FACE* data = person->face;
    if (!data) {
        add_to_log_file("create_face", "Error, my_person->face_data is NULL");
        return false;
    }
    if (faces.empty())
        return false;
    const bool photo = data->face_data_flag != 0;
    const bool female = person->gender == 1;
    // A face_index out of range falls back to entry 0, a negative one too, since the cast makes it
    // huge. The pointer refers into faces, so the entry itself is overwritten below.
    current_face = &faces[size_t(render.face_index) < faces.size() ? size_t(render.face_index) : 0];

    // 1. The stored face.
    bool has_face = false;
    FG_FACE decoded;
    if (data->face_data_length > 0 && data->face_data) {
        // byte_order is only the first guess. A wrong-order answer flips it and decodes once more,
        // and after a success swapped tells the order the bytes really had.
        bool swapped = data->byte_order == 1;
        int32_t answer = fg_decode_face(data->face_data, data->face_data_length, swapped, control_set, &decoded);
        if (answer == FG_DECODE_WRONG_ORDER) {
            swapped = !swapped;
            answer = fg_decode_face(data->face_data, data->face_data_length, swapped, control_set, &decoded);
        }
        if (answer == FG_DECODE_OK) {
            // A face written on a machine of the other byte order carries
            // that machine's build; this one's replaces it.
            if (swapped)
                data->bmi_factor = person->get_bmi_factor();
            data->byte_order = 0;
            *current_face = decoded;
            has_face = true;
            // Stored at 29, a render age of 28 or 30 keeps the stored age; 27 or 31 sets the new
            // one.
            if (std::abs(render.age - stored_age) > 1)
                fg_set_control(current_face, FG_CONTROL_AGE, float(render.age));
        }
        // These fields are copied even when decoding failed; step 2 then writes all of them again.
        if (!photo)
            render.ears_out = data->ears_out;
        render.bmi_factor = float(data->bmi_factor);
        render.hair_colour = data->hair_color;
        render.hair_style = data->hair_style;
        render.beard_style = data->beard;
    }

    // 2. A random face.
    if (!has_face) {
        const int32_t p = rand_in_range(0, 100);
        render.ears_out = uint8_t(rand_in_range(0, p < 30 ? 10 : p < 70 ? 30 : 80));
        render.bmi_factor = person->get_bmi_factor();
        render.hair_colour = person->roll_hair_color();
        render.hair_style = number_of_hair_styles > 0 ? roll_hair_style(number_of_hair_styles) : 0;
        render.beard_style = person->roll_beard();
        randomize_controls();
        fg_randomize_face(control_set, current_face);
        fg_apply_group_average(control_set, current_face, render.face_group);
        // Set after the randomising and the group average, so the chosen values have the last
        // word.
        fg_set_control(current_face, FG_CONTROL_AGE, float(render.age));
        fg_set_control(current_face, FG_CONTROL_GENDER, render.gender);
        fg_set_control(current_face, FG_CONTROL_B, render.control_b);
        fg_set_control(current_face, FG_CONTROL_C, render.control_c);
        if (render.ethnicity == 5) {
            const float shift = float(rand_in_range(-1500, 1500)) / 1000.0f;
            fg_set_control(current_face, FG_CONTROL_FURTHER, fg_get_control(*current_face, FG_CONTROL_FURTHER) + shift);
        }
    }

    // 3. The build follows the person's body within a fifth either way.
    const float m = get_build_control(current_face, control_set);
    const float t = person->get_bmi_equivalent(render.bmi_factor);
    // The 10 added on both sides keeps the band from shrinking to nothing at t = 0. For t = 5 the
    // band is 12 to 18, so m = 3 stays and m = 1 is replaced by 5.
    if (m + 10 < 0.8f * (t + 10) || m + 10 > 1.2f * (t + 10))
        fg_set_control(current_face, FG_CONTROL_BUILD, t);
    // The copy is taken after the last control change; the models below are shaped from it, not
    // from current_face.
    work_face = *current_face;

    // 4. The skin detail: a photo's own, else one by age.
    const FG_TEXTURE* detail = nullptr;
    // In this branch detail stays null when the face didn't decode, carries no JPEG or has one
    // that can't be read; choose_skin isn't used as a substitute.
    if (data->face_data_length > FG_PLAIN_FACE_BYTES || photo) {
        if (has_face && !decoded.jpeg.empty()) {
            jpeg_buffer.reserve(decoded.jpeg.size() > 32768 ? decoded.jpeg.size() : 32768);
            jpeg_buffer.assign(decoded.jpeg.begin(), decoded.jpeg.end());
            IMAGE picture;
            if (read_jpeg_memory(&picture, jpeg_buffer.data(), int32_t(jpeg_buffer.size())) &&
                image_to_texture(&photo_detail, &picture)) {
                if (facegen_debug_mode)
                    save_png_image_file(&picture, &facegen_folder, "debug_JPEG_fg_data.png");
                // The head's kit keeps this pointer after the return, so it refers to a member and
                // not to the local picture.
                detail = &photo_detail;
            }
        }
    } else {
        choose_skin(&render, female);
        const FG_TEXTURE* group = render.skin_group == 2 ? skin_older : render.skin_group == 1 ? skin_middle : skin_young;
        detail = &group[render.skin_index];
    }

    // 5. Each model in the list's order.
    bool failed = false;
    const std::string debug = "debug_" + std::to_string(debug_number) + "_";
    for (size_t i = 0; i < FACE_MODEL_COUNT; ++i) {
        // A missing model marks the run as failed. The flag isn't reset inside the loop, so from
        // the first failure on no model gets new mipmaps or normals.
        if (i >= models.size()) {
            failed = true;
            continue;
        }
        FACE_MODEL* model = models[i];
        FG_MODEL& kit = model->kit;
        if (model->texture_morph)
            write_debug_texture(this, kit.texture, (debug + std::to_string(i) + "_a.png").c_str());
        fg_prepare_model(&kit, 2.0);
        if (model->shape_morph && !fg_apply_shape(&kit, control_set, work_face))
            failed = true;
        // Without a detail texture the skin is still made afresh from the
        // base texture: else the last person's skin, hair and beard stay and
        // get this person's hair painted over them.
        if (model->texture_morph && i == FACE_MODEL_HEAD) {
            kit.detail = detail;
            if (!fg_synthesize_texture(&kit, control_set, work_face, 1.0f))
                failed = true;
        }
        // The weights of the last picture would otherwise stay, since the code below sets only a
        // few.
        std::fill(kit.morph_weights.begin(), kit.morph_weights.end(), 0.0f);
        if (i == FACE_MODEL_HEAD) {
            float weights[6] = {};
            expression_weights(render.expression, weights);
            for (int32_t k = 0; k < 6; ++k)
                set_weight(&kit, k, weights[k]);
            set_weight(&kit, 13, photo ? 0.0f : render.ears_out / 100.0f);
        } else if ((i == FACE_MODEL_EYE_LEFT || i == FACE_MODEL_EYE_RIGHT) && render.yaw != 0.0f) {
            set_weight(&kit, render.yaw > 0 ? 2 : 1, eye_weight(render.yaw));
        }
        if (!fg_apply_morphs(&kit))
            add_to_log_file("create_face", "Error encountered applying morph states");
        if (model->texture_morph)
            write_debug_texture(this, kit.texture, (debug + std::to_string(i) + "_b.png").c_str());
        if (i == FACE_MODEL_HEAD && model->texture_morph) {
            // Painted after the synthesis, which makes the skin afresh and would wipe them, and
            // before the mipmaps, which have to show them.
            apply_hair_texture(&kit.texture, this);
            apply_beard_texture(&kit.texture, this);
        }
        bool given = false;
        if (i == FACE_MODEL_CAP)
            given = cap_texture(render.team, away, &kit.texture);
        else if (i == FACE_MODEL_BODY && render.clothing == 1)
            given = jersey_texture(render.team, away, &kit.texture);
        else if (i == FACE_MODEL_JACKET && render.clothing == 2 && create_jacket_texture(render.team)) {
            kit.texture = jacket;
            given = true;
        }
        if (!failed) {
            // Mipmaps are rebuilt only when the texture may have changed or none are ready yet.
            // Normals depend on the shape and the morphs, so they are computed on each successful
            // pass.
            if (model->texture_morph || !model->mipmaps_ready || given)
                build_texture_mipmaps(model, int32_t(i), this);
            compute_vertex_normals(model);
        }
    }
    return true;
}
