/*
 * Stores and copies face records and rolls the body, hair and beard of a person. Reading follows
 * the layout named by faces_file_version, checking sizes before it takes the variable-length face
 * data; writing has one fixed layout. The looks depend on random draws, on the person's age,
 * gender and ethnicity, and, for beards, on the team and world settings reached through
 * current_database. The editor's steps change the face and flag its pictures for renewal, while
 * the rolls for hair and beard only return a value for the caller to keep.
 */
#include "model/player/person_face.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "model/database/database.h"
#include "model/pictures/face_styles.h"
#include "model/player/person.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"

// Must name the version of the data before a face is read. The writer ignores it and puts out the
// layout the reader expects from version 10 on.
int32_t faces_file_version = FACES_FILE_VERSION;

namespace {

constexpr int32_t DISCARDED_OLD_BYTES = 50;
constexpr int16_t DEFAULT_NO_BEARD_WEIGHT = 70;

// The fixed part of a face record in front of the face data, and the part
// behind it, for one version: a truncated record is refused before its
// fields change.
int32_t face_head_size(int32_t version)
{
    // The summands follow the reading order, ending with the 4-byte data length. Version 10 gives
    // 32 + 10 + 10 + 4 + 1 = 57 bytes. A field added to the reader must be added here too.
    int32_t size = 1 + 4 + 2 + 4 + (version < 3 ? 4 : 8) + 2 + 1 + 2 + 2 + 2 + 4;
    if (version < 4)
        size += 4;
    if (version >= 6)
        size += 10;
    if (version >= 7)
        size += 10;
    if (version >= 8)
        size += 4;
    size += version >= 3 ? 1 : DISCARDED_OLD_BYTES;
    return size;
}

int32_t face_tail_size(int32_t version)
{
    // For version 10 this is the data flag and three renewal flags, 4 bytes, so a face without
    // data takes 57 + 4 = 61 bytes.
    return (version >= 4 ? 1 : 0) + (version >= 9 ? 2 : 0) + (version >= 10 ? 1 : 0);
}

// Marks the device as failed and returns false, so that a check can end in it within one
// expression.
bool fail(DATA_DEVICE* device)
{
    device->error = 1;
    return false;
}

// A length of 0 succeeds without touching the buffer, which is null for a face without data.
bool read_exactly(DATA_DEVICE* device, void* buffer, int32_t n)
{
    return n == 0 || device->read(buffer, n) == n || fail(device);
}

bool write_exactly(DATA_DEVICE* device, const void* buffer, int32_t n)
{
    return n == 0 || device->write(buffer, n) == n || fail(device);
}

}  // namespace

PERSON_FACE::PERSON_FACE(int32_t owner_id, uint8_t owner_type) : person_type(owner_type), person_id(owner_id) {}

PERSON_FACE::~PERSON_FACE()
{
    std::free(face_data);
}

// Growing keeps the old bytes and zeroes the new ones. On a negative length or failed allocation
// the old block and length stay valid. Length 0 is handled apart, as realloc with size 0 is not
// portable. The block must come from this allocator family because the destructor frees it.
bool PERSON_FACE::resize_face_data(int32_t n)
{
    if (n < 0)
        return false;
    if (n == 0) {
        std::free(face_data);
        face_data = nullptr;
        face_data_length = 0;
        return true;
    }
    auto* block = static_cast<uint8_t*>(std::realloc(face_data, size_t(n)));
    if (!block)
        return false;
    if (n > face_data_length)
        std::memset(block + face_data_length, 0, size_t(n - face_data_length));
    face_data = block;
    face_data_length = n;
    return true;
}

void PERSON_FACE::set_all_needs_update()
{
    home_needs_update = 1;
    away_needs_update = 1;
    profile_needs_update = 1;
}

// ---- Stored form

bool PERSON_FACE::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = faces_file_version;
    if (device->remaining() < face_head_size(version))
        return fail(device);
    // Records before version 4 open with four bytes that have no member; skipping them keeps the
    // following fields aligned.
    if (version < 4) {
        int32_t discarded = 0;
        if (!read_long(device, &discarded))
            return false;
    }
    // The record holds the colour in two bytes, so it passes through a local and reaches the
    // member only after the whole group was read.
    int16_t stored_hair_color = 0;
    if (!(read_char(device, &person_type) && read_long(device, &person_id) && read_short(device, &face_age) &&
          read_long(device, &face_team_id)))
        return false;
    if (version < 3) {
        float factor = 0.0f;
        if (!read_float(device, &factor))
            return false;
        bmi_factor = factor;
    } else if (!read_double(device, &bmi_factor)) {
        return false;
    }
    if (!(read_short(device, &weight) && read_char(device, &ears_out) && read_short(device, &stored_hair_color) &&
          read_short(device, &hair_style) && read_short(device, &beard)))
        return false;
    hair_color = stored_hair_color;
    // Groups that an older version lacks are not reset: their members keep the values they had
    // before the read.
    if (version >= 6 && !(read_short(device, &profile_age) && read_long(device, &profile_team_id) &&
                          read_short(device, &profile_weight) && read_short(device, &profile_beard)))
        return false;
    if (version >= 7 && !(read_short(device, &standard_age) && read_long(device, &standard_team_id) &&
                          read_short(device, &standard_weight) && read_short(device, &standard_beard)))
        return false;
    if (version >= 8 && !(read_short(device, &face_spare_a) && read_short(device, &face_spare_b)))
        return false;
    if (version >= 3) {
        if (!read_char(device, &byte_order))
            return false;
    } else {
        // Old records carry no byte order; 255 stands in for it, and the 50 bytes in its place are
        // dropped.
        byte_order = 255;
        uint8_t discarded[DISCARDED_OLD_BYTES];
        if (!read_exactly(device, discarded, DISCARDED_OLD_BYTES))
            return false;
    }

    int32_t count = 0;
    if (!read_long(device, &count))
        return false;
    // The count must fit in what is left, behind it the record's last bytes.
    if (count < 0 || count > device->remaining() - face_tail_size(version) || !resize_face_data(count))
        return fail(device);
    if (!read_exactly(device, face_data, count))
        return false;

    if (version >= 4 && !read_char(device, &face_data_flag))
        return false;
    if (version >= 9) {
        if (!read_char(device, &home_needs_update))
            return false;
        if (version >= 10) {
            if (!read_char(device, &away_needs_update))
                return false;
        } else {
            // Version 9 has one flag for both standard pictures, so the away picture takes over
            // the home flag.
            away_needs_update = home_needs_update;
        }
        if (!read_char(device, &profile_needs_update))
            return false;
    }
    return true;
}

bool PERSON_FACE::put_to_data_device(DATA_DEVICE* device)
{
    // The chain stops at the first failed write. Order and widths must match the version 10 branch
    // of the reader, and the length goes ahead of the data because the reader sizes its block from
    // it.
    return write_char(device, person_type) && write_long(device, person_id) && write_short(device, face_age) &&
           write_long(device, face_team_id) && write_double(device, bmi_factor) && write_short(device, weight) &&
           write_char(device, ears_out) && write_short(device, int16_t(hair_color)) &&
           write_short(device, hair_style) && write_short(device, beard) && write_short(device, profile_age) &&
           write_long(device, profile_team_id) && write_short(device, profile_weight) &&
           write_short(device, profile_beard) && write_short(device, standard_age) &&
           write_long(device, standard_team_id) && write_short(device, standard_weight) &&
           write_short(device, standard_beard) && write_short(device, face_spare_a) &&
           write_short(device, face_spare_b) && write_char(device, byte_order) &&
           write_long(device, face_data_length) && write_exactly(device, face_data, face_data_length) &&
           write_char(device, face_data_flag) && write_char(device, home_needs_update) &&
           write_char(device, away_needs_update) && write_char(device, profile_needs_update);
}

// Copies looks, picture states and a block of its own for the data, so each face frees only its
// own memory. The destination keeps its person type, id and two spare values. Copying a face onto
// itself succeeds; a null on either side fails.
bool PERSON_FACE::copy_values(PERSON_FACE* destination, const PERSON_FACE* source)
{
    if (!destination || !source || destination == source)
        return destination && source;
    // Resizing comes first: if it fails, the destination is still unchanged.
    if (!destination->resize_face_data(source->face_data_length))
        return false;
    if (source->face_data_length > 0)
        std::memcpy(destination->face_data, source->face_data, size_t(source->face_data_length));
    destination->byte_order = source->byte_order;
    destination->home_needs_update = source->home_needs_update;
    destination->away_needs_update = source->away_needs_update;
    destination->profile_needs_update = source->profile_needs_update;
    destination->face_age = source->face_age;
    destination->standard_age = source->standard_age;
    destination->profile_age = source->profile_age;
    destination->face_team_id = source->face_team_id;
    destination->standard_team_id = source->standard_team_id;
    destination->profile_team_id = source->profile_team_id;
    destination->bmi_factor = source->bmi_factor;
    destination->ears_out = source->ears_out;
    destination->weight = source->weight;
    destination->standard_weight = source->standard_weight;
    destination->profile_weight = source->profile_weight;
    destination->face_data_flag = source->face_data_flag;
    destination->hair_color = source->hair_color;
    destination->hair_style = source->hair_style;
    destination->beard = source->beard;
    destination->standard_beard = source->standard_beard;
    destination->profile_beard = source->profile_beard;
    return true;
}

// ---- Hair and beard helpers

int16_t roll_hair_style(int32_t style_count)
{
    if (style_count <= 1)
        return 1;
    // Scales the draw to 1..style_count: with 4 styles, a draw at half the range gives 2 + 1 = 3.
    // A draw of exactly DUVA_RAND_MAX would give 5, which the clamp brings back to 4.
    double r = duva_rand();
    int32_t style = int32_t(r / DUVA_RAND_MAX * style_count) + 1;
    return int16_t(style < 1 ? 1 : style > style_count ? style_count : style);
}

// Colours run from 1 to 5 and any other number gives "". The text may be null; the returned
// pointer is to a constant string and needs no freeing.
const char* hair_color_name(KELM_STRING* text, int32_t color)
{
    static const char* const names[] = {"Black", "Brown", "Red", "Blond", "Grey"};
    const char* name = color >= 1 && color <= 5 ? names[color - 1] : "";
    if (text)
        text->set(name);
    return name;
}

namespace {

// The hair colour age threshold shared by the first roll and the ageing.
int32_t grey_hair_age()
{
    // Drawn anew at each call: 56 to 100 in 80 % of cases, else 46 to 90. As callers test for an
    // age above it, nobody greys before 47; at 60 the chance is 0.8 * 4/45 + 0.2 * 14/45, about 13
    // % a call.
    return percent_chance(80) ? 55 + random_1_to_n(45) : 45 + random_1_to_n(45);
}

bool team_forbids_beards(const PERSON* person)
{
    // Without a database or a team nothing is forbidden.
    const TEAM* team = current_database ? current_database->get_team(person->team_id) : nullptr;
    return team && team->beards_allowed == 0;
}

// The sum of the beard styles' draw weights.
int32_t beard_weight_sum()
{
    int32_t sum = 0;
    for (int32_t i = 0; i < beard_lists[0].count; ++i)
        if (const auto* style = static_cast<const BEARD_STYLE*>(beard_lists[0].get(i)))
            sum += style->weight;
    return sum;
}

}  // namespace

// ---- Body and looks of a person

float PERSON::get_body_mass_index()
{
    // The rolled height is written to the person, so later calls keep it. The same holds for the
    // weight below, which needs the height first.
    if (height <= 0) {
        int32_t c = random_1_to_n(1000);
        int32_t feet = 6;
        int32_t inches = 0;
        if (c < 80) {
            feet = 5;
            inches = 10;
        } else if (c < 130) {
            feet = 5;
            inches = 11;
        } else if (c < 200) {
            inches = 0;
        } else if (c < 450) {
            inches = 1;
        } else if (c < 650) {
            inches = 2;
        } else if (c < 750) {
            inches = 3;
        } else if (c < 900) {
            inches = 4;
        } else if (c < 980) {
            inches = 5;
        } else {
            inches = 6;
        }
        // Up to two inches come off, but never below 0, so a roll of six feet stays six feet.
        if (percent_chance(50) && inches > 0)
            --inches;
        if (random_1_to_n(10) == 1 && inches > 0)
            --inches;
        int32_t u = random_1_to_n(5);
        // Inches become centimetres with a spread of -1 to +3: 6 feet 2 with u = 3 is 187.96 + 1,
        // rounded to 189. Results lie between 172 and 201.
        height = int16_t(std::lround(feet * 12 * 2.54 + inches * 2.54 + u - 2));
    }
    if (weight <= 0) {
        int32_t c = random_1_to_n(50);
        // Pounds from the height, rounded to the nearest 5: 189 cm with c = 22 gives 192, then
        // 190, an index of about 24.1.
        int32_t w = int32_t(height * 0.9 + c);
        int32_t remainder = w % 5;
        if (remainder >= 3)
            w += 5 - remainder;
        else
            w -= remainder;
        weight = int16_t(w);
    }
    float h = height / 100.0f;
    if (h == 0.0f)
        return 0.0f;
    return float(weight * 0.45359236 / (h * h));
}

float PERSON::get_bmi_factor()
{
    // Above an index of 25 the factor starts at 0.85, 0.90 or 0.95 with 59, 35 and 6 % chance, so
    // repeated calls can differ.
    float factor = 1.0f;
    if (get_body_mass_index() > 25.0f) {
        int32_t c = random_1_to_n(100);
        factor = c < 60 ? 0.85f : c < 95 ? 0.90f : 0.95f;
    }
    // Each limit above the work ethic adds 0.05: 50 lies under 80 and 60, turning 0.85 into 0.95.
    // A work ethic of 0 adds nothing.
    const int32_t w = personality_work_ethic;
    if (w != 0)
        for (int32_t limit : {80, 60, 40, 20})
            if (w < limit)
                factor += 0.05f;
    return factor;
}

float PERSON::get_bmi_equivalent(float factor)
{
    // Counts the half-point steps from 15.0 to 33.5 that the scaled index reaches. An index of
    // 24.1 with factor 1 reaches 19, giving 5 - 0.243 * 19 = 0.383; the result runs from 5.0 for
    // the lightest down to -4.234.
    const float v = get_body_mass_index() * factor;
    int32_t reached = 0;
    for (int32_t i = 0; i < 38; ++i)
        if (v >= 15.0f + 0.5f * i)
            ++reached;
    return 5.0f - 0.243f * reached;
}

int32_t PERSON::roll_hair_color()
{
    // Grey is tested first, so age outranks ethnicity.
    if (age > grey_hair_age())
        return 5;
    if (ethnicity == 1 || ethnicity == 2 || ethnicity == 3 || ethnicity == 5)
        return 1;
    int32_t b = random_1_to_n(100);
    // Shares for the remaining groups: 39 % black, 15 % blond, 5 % red, 41 % brown.
    return b < 40 ? 1 : b < 55 ? 4 : b < 60 ? 3 : 2;
}

int32_t PERSON::age_hair_color(int32_t current_color)
{
    // Grey is final here: a person already at 5 gets 5 either way.
    return age > grey_hair_age() ? 5 : current_color;
}

int16_t PERSON::roll_beard()
{
    if (gender == 1)
        return 0;
    const WORLD* world = current_database ? current_database->world : nullptr;
    const int32_t no_beard = world ? world->settings.beard_frequency : DEFAULT_NO_BEARD_WEIGHT;
    if (team_forbids_beards(this))
        return 0;
    const int32_t sum = beard_weight_sum();
    if (beard_lists[0].count == 0 || sum < 1)
        return 0;
    double r = duva_rand();
    // The line of weights starts with the beardless share. With no_beard 70 and styles weighing 20
    // and 10, p runs from 0 to 100: below 70 no beard, 70 to 89 the first style, 90 to 99 the
    // second.
    int32_t p = int32_t(r / DUVA_RAND_MAX * (no_beard + sum + 1));
    p = p < 0 ? 0 : p > no_beard + sum ? no_beard + sum : p;
    if (p < no_beard)
        return 0;
    int32_t running = no_beard;
    for (int32_t i = 0; i < beard_lists[0].count; ++i) {
        const auto* style = static_cast<const BEARD_STYLE*>(beard_lists[0].get(i));
        // Empty entries are passed over just as in beard_weight_sum; both walks must agree or the
        // shares shift.
        if (!style)
            continue;
        running += style->weight;
        if (p < running)
            return int16_t(style->id);
    }
    // Reached when p equals no_beard + sum, 100 in the example above, which no style covers.
    return 0;
}

int16_t PERSON::age_beard(int16_t current_beard)
{
    // A beard goes at once when the team forbids it. Otherwise one call in ten rolls afresh, which
    // may also end beardless or with the same style.
    if (gender == 1 || team_forbids_beards(this) || beard_lists[0].count == 0 || beard_weight_sum() < 1)
        return 0;
    return percent_chance(10) ? roll_beard() : current_beard;
}

bool PERSON::cycle_hair_color(int32_t color)
{
    if (!face)
        return true;
    // Colour 0 asks for the next one: 4 becomes 5, and 5 or a value outside the range becomes 1.
    if (color == 0)
        face->hair_color = face->hair_color >= 1 && face->hair_color <= 4 ? face->hair_color + 1 : 1;
    else
        face->hair_color = color;
    face->set_all_needs_update();
    return true;
}

bool PERSON::cycle_beard(int16_t style)
{
    if (!face)
        return true;
    // Unlike the hair step, 0 is a real choice here, no beard; a number outside the styles, such
    // as -1, asks for the next one, wrapping to 0 after the last.
    if (style < 0 || style > number_of_beard_styles - 1) {
        ++face->beard;
        if (face->beard >= number_of_beard_styles)
            face->beard = 0;
    } else {
        face->beard = style;
    }
    face->set_all_needs_update();
    return true;
}
