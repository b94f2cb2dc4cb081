/*
 * Draws a team's faces and names into one image and saves it as PNG. create_team_picture checks
 * its input, builds the active list, reads the settings, and has team_picture_layout work out the
 * size and one cell per player before anything is drawn. Faces depend on a global zoom and on the
 * current world's background mode, so both are changed for the time of the drawing and put back on
 * every way out.
 */
#include "ui/app/team_picture.h"

#include <algorithm>
#include <string>

#include "model/database/database.h"
#include "model/pictures/person_photos.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/kelm_string.h"
#include "platform/text_draw.h"
#include "ui/app/app_settings.h"
#include "ui/app/person_picture_images.h"
#include "ui/wm/skin.h"

namespace {

// A missing key and a value outside low..high both give the fallback. The range is tested after
// the cut to 16 bits, so a stored 65541 counts as 5.
int32_t setting_in_range(const char* key, int32_t low, int32_t high, int32_t fallback)
{
    int32_t value = 0;
    if (!get_app_setting_int(key, &value))
        return fallback;
    // Stored as a 16-bit number.
    value = int16_t(value);
    return value >= low && value <= high ? value : fallback;
}

// Puts a setting back when the picture is done, however it ends.
template <typename T>
class RESTORE {
public:
    // The members are initialised before the body runs, so saved holds the old value by the time
    // the place is overwritten. The place must outlive this object.
    RESTORE(T* place, T value) : place(place), saved(*place) { *place = value; }
    ~RESTORE() { *place = saved; }
    // A copy would write the old value back a second time, possibly over a newer one.
    RESTORE(const RESTORE&) = delete;
    RESTORE& operator=(const RESTORE&) = delete;
    T saved_value() const { return saved; }

private:
    T* place;
    T saved;
};

constexpr uint32_t NAME_COLOUR = 0xFF000000;
constexpr int32_t NAME_SIZE = 12;

}  // namespace

TEAM_PICTURE_SETTINGS read_team_picture_settings()
{
    TEAM_PICTURE_SETTINGS settings;
    settings.per_row = setting_in_range("team_picture_pictures_per_row", 4, 20, 5);
    settings.x_diff = setting_in_range("team_picture_x_diff", 0, 200, 40);
    settings.y_diff = setting_in_range("team_picture_y_diff", 0, 200, 80);
    settings.zoom = setting_in_range("team_picture_zoom", 0, 3, 2);
    return settings;
}

TEAM_PICTURE_LAYOUT team_picture_layout(int32_t count, const TEAM_PICTURE_SETTINGS& settings)
{
    TEAM_PICTURE_LAYOUT layout;
    // Settings can come from any caller; a row length of zero would divide by zero below.
    const int32_t per_row = settings.per_row > 0 ? settings.per_row : 1;
    const int32_t x_diff = settings.x_diff, y_diff = settings.y_diff;
    if (count <= 0)
        return layout;
    // Rounds up: 23 faces at 5 per row give 27 / 5 = 5 rows.
    layout.rows = (count + per_row - 1) / per_row;
    // Half the step between two faces, so the shifted rows sit between the faces of their
    // neighbours: (170 - 40) / 2 = 65.
    layout.indent = (TEAM_PICTURE_CELL_WIDTH - x_diff) / 2;
    // The 20 is a margin of 10 on either side. With 5 per row and an overlap of 40 the width is
    // 775; the last face of a shifted row starts at 75 + 4 * 130 = 595 and ends at 765.
    layout.width = per_row * TEAM_PICTURE_CELL_WIDTH + layout.indent - x_diff * (per_row - 1) + 20;
    layout.height = layout.rows * TEAM_PICTURE_CELL_HEIGHT - (layout.rows - 1) * y_diff +
                    layout.rows * TEAM_PICTURE_LINE_HEIGHT + TEAM_PICTURE_LINE_HEIGHT;
    const int32_t leftover = count % per_row;
    int32_t placed = 0;
    for (int32_t row = 0; row < layout.rows; ++row) {
        // With 23 faces the first row takes 3 and the other four take 5 each, so only the first
        // row can be short.
        const int32_t in_row = row == 0 && leftover > 0 ? leftover : per_row;
        const int32_t y = row * (TEAM_PICTURE_CELL_HEIGHT - y_diff);
        int32_t x = row % 2 == 0 ? layout.indent + 10 : 10;
        for (int32_t i = 0; i < in_row && placed < count; ++i, ++placed) {
            layout.cells.push_back({x, y, row});
            x += TEAM_PICTURE_CELL_WIDTH - x_diff;
        }
    }
    return layout;
}

bool create_team_picture(KELM_STRING* error, TEAM* team, const FOLDER* folder, const char* file_name,
                         uint32_t background)
{
    // Stands in when the caller wants no error text, so the code below can set it without asking.
    KELM_STRING ignored;
    if (!error)
        error = &ignored;
    if (!team || !folder || !file_name || !*file_name) {
        error->set("Program error: Missing parameter.");
        return false;
    }
    if (!facegen_is_active()) {
        error->set("Cannot create team picture. Either the face generator is not enabled or this is an online "
                   "league and you're not the commish.");
        return false;
    }
    team->build_active_list(true);
    const int32_t count = team->player_list.count;
    if (count == 0) {
        error->set("This team has no active players! Please come back after the draft.");
        return false;
    }
    const TEAM_PICTURE_SETTINGS settings = read_team_picture_settings();
    RESTORE<int32_t> zoom(&gs_facegen_pp_zoom, settings.zoom);
    WORLD* world = current_database ? current_database->world : nullptr;
    // Without a current world there is no background mode to change; this local gives RESTORE a
    // valid place to write to.
    int32_t no_backgrounds = 1;
    RESTORE<int32_t> backgrounds(world ? &world->settings.face_background_mode : &no_backgrounds, 1);

    const TEAM_PICTURE_LAYOUT layout = team_picture_layout(count, settings);
    IMAGE picture;
    if (!picture.try_set_size(layout.width, layout.height)) {
        error->set("Could not write the team picture.");
        return false;
    }
    picture.clear(background, true);
    std::vector<std::string> name_lines(size_t(layout.rows));
    for (int32_t i = 0; i < count && size_t(i) < layout.cells.size(); ++i) {
        auto* player = static_cast<PLAYER*>(team->player_list.get(i));
        // An empty list entry leaves its cell blank; the players after it keep their own cells.
        if (!player)
            continue;
        const TEAM_PICTURE_CELL& cell = layout.cells[size_t(i)];
        // Zoom and background mode have just changed, so a picture made earlier would not match
        // the others.
        player->invalidate_picture();
        IMAGE face;
        if (load_person_face_picture(player, &face) && face.has_pixels())
            IMAGE::draw_image(&picture, int16_t(cell.x), &face, 0, 0, int16_t(cell.y),
                              int16_t(std::min(int32_t(face.width), TEAM_PICTURE_CELL_WIDTH)),
                              int16_t(std::min(int32_t(face.height), TEAM_PICTURE_CELL_HEIGHT)), 0);
        if (zoom.saved_value() != 2)
            player->invalidate_picture();
        std::string& line = name_lines[size_t(cell.row)];
        line += (line.empty() ? "" : " - ") + std::string(player->get_full_name(true).c_str());
    }
    const int32_t font = get_font_id_by_name("regular");
    // The lowest edge of the faces: 5 * 154 - 4 * 80 = 450 for five rows. Names follow in steps of
    // 14, from 464 for the first row to 520 for the fifth, within a height of 534.
    const int32_t pictures_bottom =
        layout.rows * TEAM_PICTURE_CELL_HEIGHT - (layout.rows - 1) * settings.y_diff;
    for (int32_t row = 0; row < layout.rows; ++row) {
        const char* text = name_lines[size_t(row)].c_str();
        const int32_t width = text_width(&picture, text, font, NAME_SIZE, NAME_SIZE);
        draw_text_no_underline(&picture, (layout.width - width) / 2,
                               pictures_bottom + TEAM_PICTURE_LINE_HEIGHT * (row + 1), text, font, NAME_SIZE, NAME_SIZE,
                               NAME_COLOUR, 0);
    }
    if (!save_png_image_file(&picture, folder, file_name)) {
        error->set("Could not write the team picture.");
        return false;
    }
    return true;
}
