// The picture half of the team colour dialog: the six pictures with their
// Find, Load and Regenerate buttons, the home and away switch, the style
// lists, the team's picture flags, the preview's zoom and angle, the team
// picture and the debug line.

#include <cstdio>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/newgame/logo_files.h"
#include "model/newgame/random_logos.h"
#include "model/pictures/person_photos.h"
#include "model/pictures/uniform_textures.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_look_edits.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/team_color_dialog.h"
#include "pictures/face_generator.h"
#include "pictures/person_photos.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/message_boxes.h"
#include "platform/sys/window.h"
#include "ui/app/app_services.h"
#include "ui/app/app_settings.h"
#include "ui/app/basic_game_data.h"
#include "ui/app/favourite_folders.h"
#include "ui/app/team_picture.h"
#include "ui/framework/dialog_sizes.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t PICTURE_SIDE = 150;
constexpr int32_t PICTURE_ROW_HEIGHT = 160;
constexpr int32_t PREVIEW_WIDTH = 100;
constexpr int32_t PREVIEW_HEIGHT = 150;
// Three groups of four columns, each a caption and three buttons. Each group adds up to 26
// (7+5+5+9, and 7+7+6+6 in the last group of UNIFORM_WEIGHTS), so the groups line up with the
// three equal columns of PICTURE_WEIGHTS in the row below. Changed weights should keep the three
// sums equal.
constexpr int16_t LOGO_WEIGHTS[12] = {7, 5, 5, 9, 7, 5, 5, 9, 7, 5, 5, 9};
constexpr int16_t UNIFORM_WEIGHTS[12] = {7, 5, 5, 9, 7, 5, 5, 9, 7, 7, 6, 6};
// The controls stand in columns 0, 2, 4 and 6; the columns of weight 1 between them are gaps.
constexpr int16_t STYLE_WEIGHTS[7] = {6, 1, 7, 1, 7, 1, 7};
constexpr int16_t PICTURE_WEIGHTS[3] = {1, 1, 1};

constexpr const char* FIND_TIP =
    "Looks for a file in your league folder and in the global folder. Loads a default file if it doesn't find "
    "anything.";
constexpr const char* LOAD_TIP = "Select a file manually. It will automatically be copied to your database folder "
                                 "and renamed.";

// One row of buttons of a picture: caption, Find, Load, Regenerate.
struct PICTURE_BUTTONS {
    int32_t find, load, regenerate;
    const char* regenerate_tip;
};

// The index is both the picture slot and the group of columns: entry 1 is the cap logo, with its
// caption in column 4 and its buttons in columns 5 to 7. LOGO_CAPTIONS has to keep the same order.
constexpr PICTURE_BUTTONS LOGO_BUTTONS[3] = {
    {TEAM_COLOR_FIND_LOGO, TEAM_COLOR_LOAD_LOGO, TEAM_COLOR_REGENERATE_LOGO,
     "Deletes the currently used file from disk and generates a new default logo."},
    {TEAM_COLOR_FIND_CAP_LOGO, TEAM_COLOR_LOAD_CAP_LOGO, TEAM_COLOR_REGENERATE_CAP_LOGO,
     "Deletes the currently used file from disk and generates a new default cap logo."},
    {TEAM_COLOR_FIND_JERSEY_LOGO, TEAM_COLOR_LOAD_JERSEY_LOGO, TEAM_COLOR_REGENERATE_JERSEY_LOGO,
     "Deletes the currently used file from disk and loads a new file or a default file."},
};
constexpr const char* LOGO_CAPTIONS[3] = {"Team logo", "Cap logo", "Jersey logo"};

// The chooser of each load code.
struct LOAD_TARGET {
    // The code is the key of the table and is also what pending_load holds while the chooser is
    // open. The file kind says what is installed, the slot which picture is refreshed afterwards.
    int32_t code;
    const char* title;
    const char* purpose;
    TEAM_PICTURE_FILE file;
    int32_t slot;
};
constexpr LOAD_TARGET LOAD_TARGETS[] = {
    {TEAM_COLOR_LOAD_LOGO, "Select team logo file...", "TEAMLOGO", TEAM_PICTURE_LOGO, SLOT_TEAM_LOGO},
    {TEAM_COLOR_LOAD_CAP_LOGO, "Select caps logo file...", "CAPSLOGO", TEAM_PICTURE_CAP_LOGO, SLOT_CAP_LOGO},
    {TEAM_COLOR_LOAD_JERSEY_LOGO, "Select jerseys logo file...", "JERSEYSLOGO", TEAM_PICTURE_JERSEY_LOGO,
     SLOT_JERSEY_LOGO},
    {TEAM_COLOR_LOAD_CAP, "Select caps texture file...", "CAPSTEXTURE", TEAM_PICTURE_CAP, SLOT_CAP},
    {TEAM_COLOR_LOAD_JERSEY, "Select jerseys texture file...", "JERSEYSTEXTURE", TEAM_PICTURE_JERSEY, SLOT_JERSEY},
};

// Null for a code that is not in the table, which includes the 0 that pending_load holds when no
// chooser is open. The result points into a constant table and stays valid.
const LOAD_TARGET* load_target(int32_t code)
{
    for (const LOAD_TARGET& target : LOAD_TARGETS)
        if (target.code == code)
            return &target;
    return nullptr;
}

// The question and the file of each regenerate code.
struct REGENERATE_TARGET {
    // Held in pending_regenerate between the question and the answer, since the Yes button has one
    // code for all five pictures.
    int32_t code;
    const char* question;
    TEAM_PICTURE_FILE file;
    int32_t slot;
};
constexpr REGENERATE_TARGET REGENERATE_TARGETS[] = {
    {TEAM_COLOR_REGENERATE_LOGO,
     "Do you really want to delete the current team logo and regenerate it using the current colors?",
     TEAM_PICTURE_LOGO, SLOT_TEAM_LOGO},
    {TEAM_COLOR_REGENERATE_CAP_LOGO,
     "Do you really want to delete the current cap logo and regenerate it using the current colors?",
     TEAM_PICTURE_CAP_LOGO, SLOT_CAP_LOGO},
    {TEAM_COLOR_REGENERATE_JERSEY_LOGO, "Do you really want to delete the current jersey logo file from disk?",
     TEAM_PICTURE_JERSEY_LOGO, SLOT_JERSEY_LOGO},
    {TEAM_COLOR_REGENERATE_CAP,
     "Do you really want to delete the current cap texture and regenerate it using the current colors?",
     TEAM_PICTURE_CAP, SLOT_CAP},
    {TEAM_COLOR_REGENERATE_JERSEY,
     "Do you really want to delete the current jersey texture and regenerate it using the current colors?",
     TEAM_PICTURE_JERSEY, SLOT_JERSEY},
};

// Null for an unknown code and for 0, which is how regenerate() notices that no question is
// pending.
const REGENERATE_TARGET* regenerate_target(int32_t code)
{
    for (const REGENERATE_TARGET& target : REGENERATE_TARGETS)
        if (target.code == code)
            return &target;
    return nullptr;
}

// Indexed by gs_facegen_zoom and gs_facegen_angle, so the order is that of the setting's values 0
// to 3. step_preview() walks the zoom names forwards and the angle names backwards.
constexpr const char* ZOOM_NAMES[4] = {"'Zoom in'", "'No zoom'", "'Zoom out'", "'Random zoom'"};
constexpr const char* ANGLE_NAMES[4] = {"'Random'", "'From the right'", "'From the left'", "'Straight'"};

// The holder cell itself is the picture row's 160 pixels high.
int16_t picture_row_height(const WM_GRID* grid)
{
    return int16_t(PICTURE_ROW_HEIGHT + grid->style.y_spacing + grid->style.cell_top_gap +
                   grid->style.cell_bottom_gap);
}

void raise_area_refresh()
{
    if (WM_SCREEN_AREA* area = wm_current_screen_area())
        area->rebuild_now = 1;
}

// The narrow columns of the style row hold the captions shortened with an ellipsis.
void fit_check_box(WM_GRID* grid, WM_CHECK_BOX* box, int32_t column, int32_t row)
{
    // The cell's corners are inclusive, so the width is x2 - x1 + 1: from 10 to 209 gives 200. The
    // height of the box is kept. A box that could not be made is passed over here, so the callers
    // need no test.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (box == nullptr || box->label == nullptr || !grid->get_cell_rect(column, row, &x1, &y1, &x2, &y2))
        return;
    box->label->elide = true;
    box->resize(int16_t(x2 - x1 + 1), box->height, true);
}

// Fits the list box's callback type to the dialog's. The widget can be null because handle() does
// not use it; the new choice is read from the list members instead.
int32_t style_list_changed(WM_LIST_BOX*, void* dialog, int32_t code)
{
    return TEAM_COLOR_DIALOG::handle_callback(nullptr, dialog, code);
}

}  // namespace

// Adds two rows, one of captions and buttons and one of pictures, and moves row past both. The
// pictures are made here but placed over the grid later by setup().
void TEAM_COLOR_DIALOG::build_logo_section(int32_t* row)
{
    grid->set_columns(12, LOGO_WEIGHTS);
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    for (int32_t i = 0; i < 3; ++i) {
        const PICTURE_BUTTONS& b = LOGO_BUTTONS[i];
        grid->add_text_cell(i * 4, *row, label, LOGO_CAPTIONS[i]);
        const struct {
            const char* caption;
            int32_t code;
            const char* tip;
        } cells[3] = {{"Find", b.find, FIND_TIP}, {"Load", b.load, LOAD_TIP}, {"Regenerate", b.regenerate, b.regenerate_tip}};
        // A widget that cannot be made is left out and the rest is built all the same. The user
        // data must be the dialog, or handle_callback() refuses the click.
        for (int32_t c = 0; c < 3; ++c)
            if (auto* button = make_cell_widget<WM_BUTTON>(
                    grid, GRID_COLUMN{i * 4 + 1 + c}, GRID_ROW{*row},
                    WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON, .caption = cells[c].caption,
                                     .value = cells[c].code, .tool_tip = cells[c].tip, .callback = &handle_callback}))
                button->user_data = this;
    }
    ++*row;
    grid->set_columns(3, PICTURE_WEIGHTS);
    // The column layout and row height apply to the cells added next, so both are set before the
    // holders are made and the height is put back after them. Without the reset the rows that
    // follow would be as tall as a picture.
    grid->set_row_height(picture_row_height(grid));
    for (int32_t slot = SLOT_TEAM_LOGO; slot <= SLOT_JERSEY_LOGO; ++slot) {
        // The holder is an empty label that only marks the place; the picture is a widget of its
        // own with no parent yet. Without a holder no picture is made, and refresh_picture() then
        // skips the slot because its pointer is null.
        holders[slot] = make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{slot}, GRID_ROW{*row}, WM_LABEL_LAYOUT{});
        if (holders[slot])
            pictures[slot] = make_widget<WM_IMAGE>(nullptr, WM_IMAGE_LAYOUT{.callback = nullptr});
    }
    grid->set_row_height(int16_t(dialog_form_row_height()));
    ++*row;
}

void TEAM_COLOR_DIALOG::build_uniform_section(int32_t* row)
{
    grid->set_columns(12, UNIFORM_WEIGHTS);
    const WM_STYLE_SET* label = skin_style(STYLE_DIALOG_FORM_LABEL);
    const bool sides = current_database && current_database->away_uniforms_enabled;
    // Both captions are kept as members because switch_side() rewrites them. The side is named
    // only when the database has away uniforms; otherwise there is no switch and the plain words
    // stay.
    cap_caption = static_cast<WM_SCRIPT*>(grid->add_text_cell(0, *row, label, sides ? "Home Cap" : "Cap"));
    jersey_caption = static_cast<WM_SCRIPT*>(grid->add_text_cell(4, *row, label, sides ? "Home Jersey" : "Jersey"));
    grid->add_text_cell(8, *row, label, "Preview");
    const struct {
        int32_t column;
        const char* caption;
        int32_t code;
        const char* tip;
    } cells[] = {
        {1, "Find", TEAM_COLOR_FIND_CAP, FIND_TIP},
        {2, "Load", TEAM_COLOR_LOAD_CAP, LOAD_TIP},
        {3, "Regenerate", TEAM_COLOR_REGENERATE_CAP,
         "Deletes the currently used file from disk and generates a new cap texture using the current colors."},
        {5, "Find", TEAM_COLOR_FIND_JERSEY, FIND_TIP},
        {6, "Load", TEAM_COLOR_LOAD_JERSEY, LOAD_TIP},
        {7, "Regenerate", TEAM_COLOR_REGENERATE_JERSEY,
         "Deletes the currently used file from disk and generates a new jersey texture using the current colors."},
        {9, "Refresh", TEAM_COLOR_REFRESH_PREVIEW, "Generate new picture"},
        {10, "Zoom", TEAM_COLOR_ZOOM, "Change the zoom."},
        {11, "Angle", TEAM_COLOR_ANGLE, "Change the angle of view."},
    };
    // Columns 0, 4 and 8 already hold the captions, so the cells in the table fill the other nine
    // of the twelve.
    for (const auto& cell : cells)
        if (auto* button = make_cell_widget<WM_BUTTON>(
                grid, GRID_COLUMN{cell.column}, GRID_ROW{*row},
                WM_BUTTON_LAYOUT{.style = STYLE_DIALOG_BUTTON, .caption = cell.caption, .value = cell.code,
                                 .tool_tip = cell.tip, .callback = &handle_callback}))
            button->user_data = this;
    ++*row;
    grid->set_columns(3, PICTURE_WEIGHTS);
    grid->set_row_height(picture_row_height(grid));
    // Slots 3 to 5 go into columns 0 to 2, hence the subtraction: SLOT_PREVIEW (5) minus SLOT_CAP
    // (3) is the third column.
    for (int32_t slot = SLOT_CAP; slot <= SLOT_PREVIEW; ++slot) {
        holders[slot] =
            make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{slot - SLOT_CAP}, GRID_ROW{*row}, WM_LABEL_LAYOUT{});
        if (holders[slot])
            pictures[slot] = make_widget<WM_IMAGE>(nullptr, WM_IMAGE_LAYOUT{.callback = nullptr});
    }
    grid->set_row_height(int16_t(dialog_form_row_height()));
    ++*row;
}

void TEAM_COLOR_DIALOG::build_style_row(int32_t* row)
{
    // One column with a blank text makes an empty line above the controls; the seven columns are
    // set after it.
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, (*row)++, skin_style(STYLE_DIALOG_FORM_LABEL), " ");
    grid->set_columns(7, STYLE_WEIGHTS);
    // Without the face generator cap_styles, jersey_styles and beards_box stay null. The methods
    // that use them test for that. The box for automatic updates is made in both cases.
    if (facegen_active) {
        auto list = [&](int32_t column, int32_t code) {
            auto* box = make_cell_widget<WM_LIST_BOX>(
                grid, GRID_COLUMN{column}, GRID_ROW{*row},
                WM_LIST_BOX_LAYOUT{.item_style = STYLE_DIALOG_LIST_BOX_ITEM,
                                   .popup_style = STYLE_DIALOG_LIST_BOX_POPUP,
                                   .readout_style = STYLE_DIALOG_LIST_BOX_READOUT,
                                   .alternate_item_style = STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE,
                                   .value = code,
                                   .callback = &style_list_changed});
            if (box)
                box->user_data = this;
            return box;
        };
        cap_styles = list(0, TEAM_COLOR_CAP_STYLE);
        jersey_styles = list(2, TEAM_COLOR_JERSEY_STYLE);
        beards_box = make_cell_widget<WM_CHECK_BOX>(
            grid, GRID_COLUMN{4}, GRID_ROW{*row},
            WM_CHECK_BOX_LAYOUT{.caption = "Allow beards for team members", .value = TEAM_COLOR_BEARDS,
                                .checked = team && team->beards_allowed != 0, .callback = &handle_callback});
        if (beards_box)
            beards_box->user_data = this;
        fit_check_box(grid, beards_box, 4, *row);
        // Called when both lists exist, since it fills the two and then selects the team's styles
        // in them.
        fill_style_lists();
    }
    auto_update_box = make_cell_widget<WM_CHECK_BOX>(
        grid, GRID_COLUMN{6}, GRID_ROW{*row},
        WM_CHECK_BOX_LAYOUT{.caption = "Update pictures automatically", .value = TEAM_COLOR_AUTO_UPDATE,
                            .checked = team && team->update_pictures != 0, .callback = &handle_callback});
    if (auto_update_box)
        auto_update_box->user_data = this;
    fit_check_box(grid, auto_update_box, 6, *row);
    ++*row;
}

// One loop serves both lists. The value of each item is what the callback later reads as
// selected_value: the template's id, or -1 for the team's own file.
void TEAM_COLOR_DIALOG::fill_style_lists()
{
    const struct {
        WM_LIST_BOX* box;
        const char* custom;
        const char* prefix;
        const UNIFORM_TEMPLATE_LIST& templates;
    } lists[] = {{cap_styles, "(Uses custom cap)", "Cap style: ", ballcap_list},
                 {jersey_styles, "(Uses custom jersey)", "Jersey style: ", jersey_list}};
    for (const auto& list : lists) {
        if (list.box == nullptr)
            continue;
        list.box->add_item(list.custom, false, -1);
        // An index without an entry is skipped, so a position in the list need not match the
        // template's index. Selection therefore goes by value and not by position.
        for (int32_t i = 0; i < list.templates.count; ++i)
            if (const UNIFORM_TEMPLATE* entry = list.templates.entry(i))
                list.box->add_item((std::string(list.prefix) + entry->name.c_str()).c_str(), false, entry->id);
    }
    // Comes last because a style can be selected only once its item is in the list.
    select_styles();
}

// Brings the lists in line with the team for the shown side. Besides the first filling it runs
// after each cap or jersey refresh, because loading, deleting or switching sides can change which
// template applies.
void TEAM_COLOR_DIALOG::select_styles()
{
    if (team == nullptr)
        return;
    if (cap_styles)
        cap_styles->select_by_value(team->get_cap_template(away_side), true);
    if (jersey_styles)
        jersey_styles->select_by_value(team->get_jersey_template(away_side), true);
}

// Copies the picture into the slot's widget and shows it there. A null or empty picture changes
// nothing, so the old one stays; a caller that wants it gone has to hide it.
void TEAM_COLOR_DIALOG::show_picture(int32_t slot, const IMAGE* picture, int32_t fit_width, int32_t fit_height)
{
    WM_IMAGE* image = pictures[slot];
    if (image == nullptr || picture == nullptr || !picture->has_pixels())
        return;
    // The widget gets its own copy: the source is often a local image of the caller, and the
    // scaling below must not touch a logo that the team still holds.
    image->picture.copy_image(picture);
    int32_t w = picture->width, h = picture->height;
    // Pictures are only made smaller; one of 100 x 80 keeps its size in a 150 x 150 space.
    if (w > fit_width || h > fit_height) {
        // The longer side fits; the other keeps the proportion.
        if (w * fit_height >= h * fit_width) {
            // The products compare the proportions without fractions. For 300 x 200 in 150 x 150,
            // 45000 is at least 30000, so the width becomes 150 and the height 200 * 150 / 300 =
            // 100. A strip of 1000 x 2 would come out with height 0, which the minimum of 1
            // prevents.
            h = std::max<int32_t>(1, h * fit_width / w);
            w = fit_width;
        } else {
            // The case of a tall picture: 200 x 400 in 150 x 150 becomes 75 x 150.
            w = std::max<int32_t>(1, w * fit_height / h);
            h = fit_height;
        }
        image->picture.scale_to(w, h);
    }
    // The widget takes the size of the scaled picture, and centre_picture() relies on that size
    // for its position.
    image->resize(int16_t(w), int16_t(h), false);
    image->show(false);
}

void TEAM_COLOR_DIALOG::centre_picture(int32_t slot)
{
    WM_SCRIPT* holder = holders[slot];
    WM_IMAGE* image = pictures[slot];
    // A holder that is hidden or has no width yet gives no usable position. The picture is then
    // left where it is, and a later call from monitor() places it.
    if (holder == nullptr || image == nullptr || !holder->shown || holder->width < 1)
        return;
    const int16_t left = int16_t(holder->x + (holder->width - image->width) / 2);
    const int16_t top = int16_t(holder->y + (holder->height - image->height) / 2);
    // monitor() calls this for each slot on every pass, so the move is made only when the position
    // differs. A holder 330 wide at x 20 puts a picture 100 wide at 20 + 115 = 135.
    if (image->x != left || image->y != top)
        image->move_to(left, top);
}

// Shows the rendered picture of gs_temp_player in the uniform of the shown side. It calls
// show_picture() itself, with the preview's own size, so refresh_picture() does not count it as
// found. On false the earlier preview stays in place.
bool TEAM_COLOR_DIALOG::preview_slot(bool search)
{
    DATABASE* database = current_database;
    if (gs_temp_player == nullptr || database == nullptr || database->person_pictures_folder == nullptr)
        return false;
    const FOLDER* folder = database->person_pictures_folder;
    // The render builds the shown side's textures again.
    if (search && team) {
        // Both calls are needed, the one with false for the cap and the one with true for the
        // jersey; a render uses the two together.
        forget_team_texture(team, false, away_side, false);
        forget_team_texture(team, true, away_side, false);
    }
    std::string name = away_side ? "player_away_0.png" : "player_0.png";
    // Rendering is slow, so an existing file is used again unless a search is asked for or the
    // player's picture is out of date. Each side has its own file name, so switching sides does
    // not overwrite the other side's picture.
    if (search || !folder->file_exists(name.c_str()) || gs_temp_player->picture_needs_update(away_side)) {
        // The dialog shows the picture itself: no wait box of the renderer.
        const bool shows_progress = make_photo_shows_progress;
        // A shared setting of the renderer: the old value is remembered and put back right after
        // the call, so other callers of make_photo() keep their wait box.
        make_photo_shows_progress = false;
        const KELM_STRING made =
            make_photo(gs_temp_player, folder, away_side ? "player_away_0" : "player_0", false, away_side);
        make_photo_shows_progress = shows_progress;
        // An empty result keeps the default name, and the check below then decides whether there
        // is a file to show.
        if (!made.is_empty())
            name = made.c_str();
    }
    IMAGE photo;
    if (!folder->file_exists(name.c_str()) || !load_image(&photo, folder, name.c_str(), -1, -1) ||
        !photo.has_pixels())
        return false;
    // Scaled to exactly 100 x 150 whatever the shape of the render, so show_picture() finds it
    // fitting and does not scale again.
    photo.scale_to(PREVIEW_WIDTH, PREVIEW_HEIGHT);
    show_picture(SLOT_PREVIEW, &photo, PREVIEW_WIDTH, PREVIEW_HEIGHT);
    return true;
}

// Fills work with the cap or jersey of the shown side and tells whether there is a picture in it.
// The caller must have made sure that team is not null, as refresh_picture() does.
bool TEAM_COLOR_DIALOG::uniform_slot(int32_t slot, uint8_t how, IMAGE* work)
{
    DATABASE* database = current_database;
    const bool jersey = slot == SLOT_JERSEY;
    // Searching and regenerating both delete the side's file from the league before the texture is
    // made again. A caller that has just installed a file must therefore not pass REFRESH_SEARCH,
    // and load_picture_file() passes only the chain.
    if (database && (how & (REFRESH_SEARCH | REFRESH_REGENERATE))) {
        delete_team_picture_file(database, team, jersey ? TEAM_PICTURE_JERSEY : TEAM_PICTURE_CAP, away_side,
                                 nullptr);
        forget_team_texture(team, jersey, away_side, true);
    } else if (how & REFRESH_NEW_STYLE) {
        // A new style drops the texture that is held but does not call for the file to be deleted;
        // the new one is made from the template further down.
        forget_team_texture(team, jersey, away_side, false);
    }
    // The textures are the face generator's; without its object the league's
    // file of the side is all there is to show.
    if (myfacegen == nullptr) {
        const FOLDER* folder = nullptr;
        KELM_STRING name;
        // The order of the conditions counts: team_picture_file() fills folder and name, and the
        // later tests use them only after it has succeeded.
        return team_picture_file(database, *team, jersey ? TEAM_PICTURE_JERSEY : TEAM_PICTURE_CAP, away_side, &folder,
                                 &name) &&
               folder->file_exists(name.c_str()) && load_image(work, folder, name.c_str(), -1, -1) &&
               work->has_pixels();
    }
    // With only a search or a plain refresh this is false, and the face generator is not told to
    // start from the template.
    const bool from_template = (how & (REFRESH_REGENERATE | REFRESH_NEW_STYLE)) != 0;
    const int32_t made = myfacegen->uniform_picture(team, jersey, away_side, from_template, work);
    // A picture that could not be saved is still a picture: the message is shown and the function
    // goes on to return true.
    if (made == UNIFORM_PICTURE_NOT_SAVED)
        error_msgbox(jersey ? "The jersey made from its style could not be saved in the league's jerseys folder. It is "
                              "shown now and made again for the next picture."
                            : "The cap made from its style could not be saved in the league's ballcaps folder. It is "
                              "shown now and made again for the next picture.");
    return made != UNIFORM_PICTURE_NONE && work->has_pixels();
}

// Rebuilds one slot and, with REFRESH_CHAIN, the slots that depend on it. The team logo leads to
// the cap logo, that to the cap and the cap to the preview; the jersey logo leads to the jersey
// and then to the preview. The chain ends there, so the recursion is at most four deep.
void TEAM_COLOR_DIALOG::refresh_picture(int32_t slot, uint8_t how)
{
    if (slot < 0 || slot >= TEAM_PICTURE_SLOTS || team == nullptr || pictures[slot] == nullptr)
        return;
    // The team logo is the one picture that does not depend on the face generator.
    if (slot != SLOT_TEAM_LOGO && !facegen_active)
        return;
    DATABASE* database = current_database;
    IMAGE work;
    bool found = false;
    switch (slot) {
    case SLOT_TEAM_LOGO:
        if (database) {
            // The order is forget, search, create: after forgetting, the search looks for a logo
            // file, and a random logo is made only when it finds none. create_logo() then runs on
            // whichever logo the team ended up with.
            if (how & REFRESH_REGENERATE)
                forget_team_logo(database, team);
            if ((how & REFRESH_SEARCH) && !get_team_logo(database, team))
                create_random_team_logo(database, team);
            team->create_logo(database->team_logos_folder, false);
            // A found logo's name may have brought colours.
            read_rows_from_team(TEAM_ROW_BACKGROUND, TEAM_ROW_TEXT);
        }
        if (const IMAGE* logo = team->get_logo_image(PICTURE_SIDE, PICTURE_SIDE)) {
            work.copy_image(logo);
            found = true;
        }
        break;
    case SLOT_CAP_LOGO:
        // Without a cap logo of its own the cap slot shows the team logo. The cap colours are read
        // back only in the first case, since building the cap image may have changed them.
        if (team->build_cap_image(&work)) {
            read_rows_from_team(TEAM_ROW_CAP_MAIN, TEAM_ROW_CAP_VISOR);
            found = true;
        } else if (const IMAGE* logo = team->get_logo_image(PICTURE_SIDE, PICTURE_SIDE)) {
            work.copy_image(logo);
            found = true;
        }
        break;
    case SLOT_JERSEY_LOGO:
        // Unlike the cap logo there is nothing to fall back on, so the picture is hidden instead
        // of leaving the old one in view.
        found = team->build_jersey_image(&work);
        if (found)
            read_rows_from_team(TEAM_ROW_JERSEY_MAIN, TEAM_ROW_JERSEY_AWAY);
        else
            pictures[slot]->hide(false, false);
        break;
    case SLOT_CAP:
    case SLOT_JERSEY:
        found = uniform_slot(slot, how, &work);
        // Without a texture of the side the other side's stays no longer.
        if (!found)
            pictures[slot]->hide(false, false);
        // The refresh may have left the team with another template, so the lists are set again
        // even when no picture was found.
        select_styles();
        break;
    case SLOT_PREVIEW: preview_slot((how & REFRESH_SEARCH) != 0); break;
    default: break;
    }
    // The preview has shown itself by now and leaves found false, so it is not drawn a second time
    // at the size of the other pictures.
    if (found)
        show_picture(slot, &work, PICTURE_SIDE, PICTURE_SIDE);
    centre_picture(slot);
    if (!(how & REFRESH_CHAIN))
        return;
    // Only the chain flag is passed on. If REFRESH_SEARCH went along as well, finding a team logo
    // would also delete the cap's file further down the chain.
    const uint8_t chained = REFRESH_CHAIN;
    if (slot == SLOT_TEAM_LOGO) {
        const FOLDER* folder = nullptr;
        KELM_STRING cap_logo;
        // A cap logo file of its own stays; without one the cap shows the
        // new team logo.
        if (!team_picture_file(database, *team, TEAM_PICTURE_CAP_LOGO, false, &folder, &cap_logo) ||
            !folder->file_exists(cap_logo.c_str()))
            refresh_picture(SLOT_CAP_LOGO, chained);
    } else if (slot == SLOT_CAP_LOGO) {
        refresh_picture(SLOT_CAP, chained);
    } else if (slot == SLOT_JERSEY_LOGO) {
        refresh_picture(SLOT_JERSEY, chained);
    } else if (slot == SLOT_CAP || slot == SLOT_JERSEY) {
        // The player's old picture files go first, because preview_slot() is then called without a
        // search and would otherwise take up a file it finds. Both pointers are tested here since
        // prepare_preview_pictures_again() uses them unchecked.
        if (gs_temp_player && database)
            prepare_preview_pictures_again();
        refresh_picture(SLOT_PREVIEW, chained);
    }
}

void TEAM_COLOR_DIALOG::prepare_preview_pictures_again()
{
    const DATABASE* database = current_database;
    // The picture can lie in either folder, so both are tried; a folder that is null or does not
    // have the file is passed over.
    for (const FOLDER* folder : {database->profile_pictures_folder, database->person_pictures_folder}) {
        const KELM_STRING& name = gs_temp_player->get_picture_file_name(true, away_side);
        if (folder && folder->file_exists(name.c_str()))
            folder->delete_file(name.c_str());
    }
}

bool TEAM_COLOR_DIALOG::load_picture_file(int32_t load_code, const FOLDER* folder, const char* file_name)
{
    const LOAD_TARGET* target = load_target(load_code);
    if (target == nullptr || team == nullptr)
        return true;
    // Installs for the side now shown. The two named failures get a message; any result other than
    // PICTURE_FILE_DONE ends in the branch below.
    const int32_t result =
        install_team_picture_file(current_database, team, target->file, away_side, folder, file_name);
    if (result == PICTURE_FILE_BAD_NAME)
        error_msgbox("TEAM_COLOR_DIALOG::load_picture_file - the file name cannot be used");
    if (result == PICTURE_FILE_NOT_SAVED)
        error_msgbox("TEAM_COLOR_DIALOG::load_picture_file - the picture could not be read or saved in the league folder");
    if (result != PICTURE_FILE_DONE) {
        // After a failed installation the team logo is searched for again, or made anew if there
        // is none, so the team does not stay without a logo. The other pictures are left as they
        // are.
        if (target->slot == SLOT_TEAM_LOGO)
            refresh_picture(SLOT_TEAM_LOGO, REFRESH_SEARCH | REFRESH_CHAIN);
        return true;
    }
    // All eight rows are read again, since installing a file can change the team's colours, and
    // this happens before the picture is drawn.
    read_rows_from_team(0, TEAM_COLOUR_ROWS - 1);
    refresh_picture(target->slot, REFRESH_CHAIN);
    return true;
}

// The check box follows only when the team took the setting, so it does not show a state the team
// does not have.
void TEAM_COLOR_DIALOG::set_auto_update_pictures(bool on)
{
    if (team && set_team_auto_update_pictures(team, on) && auto_update_box)
        auto_update_box->set_checked(on);
    changed = true;
}

int32_t TEAM_COLOR_DIALOG::open_chooser(int32_t load_code)
{
    const LOAD_TARGET* target = load_target(load_code);
    if (target == nullptr)
        return WM_RESULT_NONE;
    // The chooser's Load button has the same code for each picture, so the wanted one is kept here
    // until take_chosen_file() or Cancel sets it back to 0.
    pending_load = load_code;
    FOLDER start;
    select_macro_folder(&start, "$MYCUSTDATA");
    init_favourite_folders();
    auto* made = new (std::nothrow) SELECT_FILE_DIALOG(
        target->title, &start, "", FILE_CHOOSER_PICTURES_ONLY | FILE_CHOOSER_START_AT_RECENT, "", target->purpose,
        DIALOG_BUTTON_LAYOUT{"Help", 0, TEAM_COLOR_CHOOSER_HELP, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Load", 0, TEAM_COLOR_CHOOSER_LOAD, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, TEAM_COLOR_CHOOSER_CANCEL, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (made == nullptr)
        fatal_error_exit("TEAM_COLOR_DIALOG::handle_callback - unable to create select file dialog");
    // Only buttons that report to handle_callback() get the dialog as user data; buttons with
    // another callback keep theirs.
    for (DIALOG_BUTTON_SLOT& slot : made->buttons)
        if (slot.button && slot.callback == &handle_callback)
            slot.button->user_data = this;
    // Kept because the folder and file name are read from the chooser when Load arrives, not
    // handed over with the code.
    chooser = made;
    wm_add_popup(made, wm_areas[WM_AREA_CONTENT], false);
    made->show(true);
    return WM_RESULT_NONE;
}

int32_t TEAM_COLOR_DIALOG::take_chosen_file()
{
    // Everything needed from the chooser is read before the return, since the result removes the
    // popup and the pointer must not be used after that.
    if (chooser) {
        FOLDER folder;
        folder.copy_path(&chooser->current_folder);
        const KELM_STRING chosen = chooser->get_selected_file();
        chooser->remember_recent_path();
        // A file picked by hand turns automatic updating off; regenerate() does the opposite and
        // turns it on.
        if (load_picture_file(pending_load, &folder, chosen.c_str()))
            set_auto_update_pictures(false);
        raise_area_refresh();
    }
    chooser = nullptr;
    pending_load = 0;
    changed = true;
    return WM_RESULT_REMOVE_POPUP;
}

// Asks first, because the answer Yes deletes a file. Nothing is changed here beyond noting the
// code, which regenerate() turns back into a target when Yes arrives and No clears.
int32_t TEAM_COLOR_DIALOG::ask_regenerate(int32_t code)
{
    const REGENERATE_TARGET* target = regenerate_target(code);
    if (target == nullptr)
        return WM_RESULT_NONE;
    pending_regenerate = code;
    auto* box = new (std::nothrow) MESSAGE_BOX(
        "Question", target->question,
        DIALOG_BUTTON_LAYOUT{"Help", 0, TEAM_COLOR_QUESTION_HELP, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Yes", 0, TEAM_COLOR_QUESTION_YES, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"No", 0, TEAM_COLOR_QUESTION_NO, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
    if (box == nullptr)
        return WM_RESULT_NONE;
    for (DIALOG_BUTTON_SLOT& slot : box->buttons)
        if (slot.button)
            slot.button->user_data = this;
    wm_add_popup(box, wm_areas[WM_AREA_CONTENT], false);
    box->show(true);
    return WM_RESULT_NONE;
}

int32_t TEAM_COLOR_DIALOG::regenerate()
{
    const REGENERATE_TARGET* target = regenerate_target(pending_regenerate);
    // Cleared as soon as it is read, so a second Yes finds no target and deletes nothing more.
    pending_regenerate = 0;
    if (target == nullptr || team == nullptr)
        return WM_RESULT_REMOVE_POPUP;
    KELM_STRING name;
    // Deleting comes before the refresh below, whose search could otherwise pick up the old file
    // again. A file that cannot be deleted is reported by name, and the rest still runs.
    if (delete_team_picture_file(current_database, team, target->file, away_side, &name) ==
        PICTURE_FILE_NOT_DELETED)
        error_msgbox((std::string("Sorry, could not delete the file '") + name.c_str() +
                      "'. Maybe it's write-protected or in use?")
                         .c_str());
    set_auto_update_pictures(true);
    // REFRESH_REGENERATE applies to this slot only; the slots after it are refreshed with the
    // chain flag alone.
    refresh_picture(target->slot, REFRESH_SEARCH | REFRESH_CHAIN | REFRESH_REGENERATE);
    changed = true;
    return WM_RESULT_REMOVE_POPUP;
}

// The flip comes first because the title, the captions and the pictures below all go by away_side.
// The button is different: it offers the side that is not shown, so while the away uniforms are in
// view it reads "Switch to home uniforms".
int32_t TEAM_COLOR_DIALOG::switch_side()
{
    away_side = !away_side;
    set_button_text(TEAM_COLOR_SWITCH_SIDE, away_side ? "Switch to home uniforms" : "Switch to away uniforms");
    set_title_for_side(true);
    if (cap_caption)
        cap_caption->set_text(away_side ? "Away Cap" : "Home Cap", false);
    if (jersey_caption)
        jersey_caption->set_text(away_side ? "Away Jersey" : "Home Jersey", false);
    // Refreshed one after the other without the chain, or the preview would be done three times.
    // Zero also means that an existing preview file of the side is used again if it is up to date.
    // The logos are the same for both sides and are left out.
    for (int32_t slot : {SLOT_CAP, SLOT_JERSEY, SLOT_PREVIEW})
        refresh_picture(slot, 0);
    return WM_RESULT_REBUILD_PAGE;
}

int32_t TEAM_COLOR_DIALOG::step_preview(bool zoom)
{
    // Changed for this run only: app.cfg keeps the user's setting.
    int32_t& setting = zoom ? gs_facegen_zoom : gs_facegen_angle;
    // The zoom goes up by one and the angle down by one, both in a circle: zoom 3 becomes 0, and
    // angle 0 becomes (0 + 3) % 4 = 3, then 2, 1 and 0 again.
    setting = zoom ? (setting + 1) % 4 : (setting + 3) % 4;
    // The remainder of a negative number is negative in C++: a stored zoom of -3 gives -2. Such a
    // value falls back to no zoom or to a random angle, which also keeps the index into the name
    // tables valid.
    if (setting < 0 || setting > 3)
        setting = zoom ? 1 : 0;
    // The search flag is needed here: without it preview_slot() could show the existing file,
    // which was made with the old setting.
    refresh_picture(SLOT_PREVIEW, REFRESH_SEARCH | REFRESH_CHAIN);
    const std::string text = zoom ? std::string("The zoom has been set to ") + ZOOM_NAMES[setting]
                                  : std::string("The angle of view has been set to ") + ANGLE_NAMES[setting];
    show_box("Information", text.c_str(), TEAM_COLOR_BOX_OK);
    return WM_RESULT_NONE;
}

int32_t TEAM_COLOR_DIALOG::show_debug_info()
{
    if (team == nullptr)
        return WM_RESULT_NONE;
    // Says only whether a texture is held. In texture_pictures the caps are at 0 and 1 and the
    // jerseys at 2 and 3, home before away in each pair.
    auto yes_no = [](const CACHED_PICTURE* picture) { return picture ? "X" : "NULL"; };
    char line[2048];
    // Each pair in the text is home/away. Long file names cannot run past the buffer: snprintf
    // cuts the line at 2047 characters.
    std::snprintf(line, sizeof line,
                  "jersey_id=%hd/%hd, cap_id=%hd/%hd, jersey fgimg=%s/%s, cap fgimg=%s/%s, jersey src='%s' / '%s', "
                  "cap src='%s' / '%s', logo file='%s', logo src='%s'",
                  team->get_jersey_template(false), team->get_jersey_template(true), team->get_cap_template(false),
                  team->get_cap_template(true), yes_no(team->texture_pictures[2]), yes_no(team->texture_pictures[3]),
                  yes_no(team->texture_pictures[0]), yes_no(team->texture_pictures[1]),
                  team->home_jersey_texture.c_str(), team->away_jersey_texture.c_str(),
                  team->home_cap_texture.c_str(), team->away_cap_texture.c_str(), team->logo_file.c_str(),
                  team->logo_source_file.c_str());
    show_box("Debug Info", line, TEAM_COLOR_QUESTION_NO);
    return WM_RESULT_NONE;
}

// The button calls this with false. If player pictures are turned off in the game settings, it
// only puts up a question and returns; the OK of that question calls again with true and skips the
// check.
int32_t TEAM_COLOR_DIALOG::create_team_picture_file(bool asked)
{
    DATABASE* database = current_database;
    if (team == nullptr || database == nullptr || database->world == nullptr)
        return WM_RESULT_NONE;
    if (!asked && database->world->settings.player_pictures_for == 0) {
        auto* box = new (std::nothrow) MESSAGE_BOX(
            &wm_skin, "Team picture",
            "Player pictures are disabled in Game Setup/Picture Options. Do you want to proceed anyway?",
            DIALOG_BUTTON_LAYOUT{"OK", 0, TEAM_COLOR_TEAM_PICTURE_GO, DIALOG_BUTTON_POSITIVE},
            DIALOG_BUTTON_LAYOUT{"Cancel", 0, TEAM_COLOR_QUESTION_NO, DIALOG_BUTTON_NEGATIVE}, &handle_callback);
        if (box == nullptr)
            return WM_RESULT_NONE;
        for (DIALOG_BUTTON_SLOT& slot : box->buttons)
            if (slot.button)
                slot.button->user_data = this;
        wm_add_popup(box, wm_areas[WM_AREA_CONTENT], false);
        box->show(true);
        return WM_RESULT_NONE;
    }
    FOLDER folder;
    // This local hides the member pictures, the array of picture widgets, for the rest of the
    // function.
    const FOLDER* pictures = database->images_folder;
    KELM_STRING stem;
    team->get_logo_file_name(&stem, false);
    const CALENDAR_DATE& today = database->world->current_date;
    char date[48];
    // The date is the game world's, not the computer's: 7 April 2031 gives "_2031-04-07.png". A
    // second picture of the same team on the same game day gets the same name.
    std::snprintf(date, sizeof date, "_%04d-%02d-%02d.png", today.year, today.month, today.day);
    KELM_STRING name(stem.c_str());
    name.append(date);
    make_valid_file_name(&name, false);
    KELM_STRING error;
    // Tested after make_valid_file_name(), because the name comes from the team's logo file and
    // must be a bare file name, without a path, before it is joined to the folder.
    if (pictures == nullptr || !is_plain_file_name(name.c_str())) {
        show_box("Team picture", "The team picture cannot be named after this team.", TEAM_COLOR_BOX_OK);
    } else {
        // A copy of the path, since enter_sub_folder() changes the folder it is called on and the
        // database's own images folder must stay as it is.
        folder.copy_path(pictures);
        if (!folder.enter_sub_folder("team_pictures", true))
            show_box("Team picture", "The folder of team pictures cannot be made.", TEAM_COLOR_BOX_OK);
        else if (create_team_picture(&error, team, &folder, name.c_str(), team->get_background_color()))
            shell_open_file(&folder, name.c_str());
        else if (!error.is_empty())
            show_box("Team picture", error.c_str(), TEAM_COLOR_BOX_OK);
    }
    // When asked is true the question box is still open and is removed with this result; otherwise
    // there is no popup to close.
    return asked ? WM_RESULT_REMOVE_POPUP : WM_RESULT_NONE;
}

int32_t TEAM_COLOR_DIALOG::handle_picture_code(int32_t code)
{
    // Everything but the team logo and its Load and Regenerate needs the
    // face generator.
    const bool face_only = code != TEAM_COLOR_FIND_LOGO && code != TEAM_COLOR_LOAD_LOGO &&
                           code != TEAM_COLOR_REGENERATE_LOGO &&
                           ((code >= TEAM_COLOR_FIND_CAP_LOGO && code <= TEAM_COLOR_ZOOM) ||
                            (code >= TEAM_COLOR_REGENERATE_CAP_LOGO && code <= TEAM_COLOR_ANGLE));
    if (face_only && !facegen_active) {
        not_available();
        return WM_RESULT_NONE;
    }
    switch (code) {
    case TEAM_COLOR_FIND_LOGO:
    case TEAM_COLOR_FIND_CAP_LOGO:
    case TEAM_COLOR_FIND_JERSEY_LOGO:
    case TEAM_COLOR_FIND_CAP:
    case TEAM_COLOR_FIND_JERSEY:
        // Relies on the find codes following the order of the slots: TEAM_COLOR_FIND_CAP (106)
        // minus TEAM_COLOR_FIND_LOGO (103) is 3, which is SLOT_CAP. Neither enum can be reordered
        // alone.
        refresh_picture(code - TEAM_COLOR_FIND_LOGO, REFRESH_SEARCH | REFRESH_CHAIN);
        raise_area_refresh();
        changed = true;
        return WM_RESULT_NONE;
    case TEAM_COLOR_REFRESH_PREVIEW:
        // The changed flag is not set here, since a new preview alters nothing in the team.
        refresh_picture(SLOT_PREVIEW, REFRESH_SEARCH | REFRESH_CHAIN);
        raise_area_refresh();
        return WM_RESULT_NONE;
    case TEAM_COLOR_LOAD_LOGO:
    case TEAM_COLOR_LOAD_CAP_LOGO:
    case TEAM_COLOR_LOAD_JERSEY_LOGO:
    case TEAM_COLOR_LOAD_CAP:
    case TEAM_COLOR_LOAD_JERSEY: return open_chooser(code);
    case TEAM_COLOR_CHOOSER_LOAD: return take_chosen_file();
    case TEAM_COLOR_CHOOSER_CANCEL:
        // The chooser goes away with this result, so the pointer and the pending code are cleared
        // just as after a load.
        chooser = nullptr;
        pending_load = 0;
        return WM_RESULT_REMOVE_POPUP;
    case TEAM_COLOR_CHOOSER_HELP: open_help_page(this, 1, TEAM_COLOR_CHOOSER_HELP_ID, nullptr); return WM_RESULT_NONE;
    case TEAM_COLOR_REGENERATE_LOGO:
    case TEAM_COLOR_REGENERATE_CAP_LOGO:
    case TEAM_COLOR_REGENERATE_JERSEY_LOGO:
    case TEAM_COLOR_REGENERATE_CAP:
    case TEAM_COLOR_REGENERATE_JERSEY: return ask_regenerate(code);
    case TEAM_COLOR_QUESTION_YES: return regenerate();
    case TEAM_COLOR_JERSEY_STYLE:
        // The team's own jersey (-1) is kept as it is; a template makes the
        // jersey anew.
        if (jersey_styles && set_team_uniform_style(team, true, away_side, jersey_styles->selected_value))
            refresh_picture(SLOT_JERSEY, REFRESH_CHAIN | (jersey_styles->selected_value > 0 ? REFRESH_NEW_STYLE : 0));
        changed = true;
        return WM_RESULT_NONE;
    case TEAM_COLOR_CAP_STYLE:
        // Only a template rebuilds the cap: the search would delete the
        // cap file, and "(Uses custom cap)" names the team's own file.
        if (cap_styles && cap_styles->selected_value > 0 &&
            set_team_uniform_style(team, false, away_side, cap_styles->selected_value)) {
            refresh_picture(SLOT_CAP, REFRESH_SEARCH | REFRESH_CHAIN);
            changed = true;
        } else if (cap_styles) {
            // Reached for "(Uses custom cap)" and when the team did not take the template. The
            // value -1 is stored and the list is set to match; no picture is refreshed.
            set_team_uniform_style(team, false, away_side, -1);
            cap_styles->select_by_value(-1, true);
        }
        return WM_RESULT_NONE;
    case TEAM_COLOR_BEARDS:
        if (beards_box)
            set_team_beards_allowed(team, beards_box->is_checked());
        changed = true;
        return WM_RESULT_NONE;
    case TEAM_COLOR_AUTO_UPDATE:
        // The new value is the opposite of the team's flag, not the state of the box.
        // set_auto_update_pictures() then sets the box to agree. Without a team the value is
        // false.
        set_auto_update_pictures(team && team->update_pictures == 0);
        return WM_RESULT_NONE;
    case TEAM_COLOR_SWITCH_SIDE: return switch_side();
    case TEAM_COLOR_ZOOM: return step_preview(true);
    case TEAM_COLOR_ANGLE: return step_preview(false);
    case TEAM_COLOR_DEBUG: return show_debug_info();
    case TEAM_COLOR_CREATE_TEAM_PICTURE: return create_team_picture_file(false);
    // Comes from the OK of the question about disabled player pictures, hence true: the question
    // must not be asked again.
    case TEAM_COLOR_TEAM_PICTURE_GO: return create_team_picture_file(true);
    default: return WM_RESULT_NONE;
    }
}
