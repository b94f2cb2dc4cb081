// The park page's pictures: the picture area the profile, pictures and ball
// locations tabs share with its draggable markers, the pictures tab with
// the picture files and the players' spots, the ball locations tab, and the
// commands of the picture files dialog and the spot edits.

#include <cstdlib>
#include <new>
#include <string>
#include <strings.h>

#include "model/database/database.h"
#include "model/exchange/exchange_files.h"
#include "pages/world/park_page.h"
#include "pages/world/park_page_rows.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/app/favourite_folders.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/help/help_page.h"
#include "ui/menus/drop_pages.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

using namespace park_rows;

namespace {

constexpr int32_t PICTURE_GAP = 4;
constexpr int16_t PICTURE_WIDTH = 640;
constexpr int16_t PICTURE_HEIGHT = 480;
// The diagram is stretched to a square of this side, whatever its own proportions, so x and y need
// separate scales.
constexpr int16_t DIAGRAM_SIZE = 600;
// The drawn diagrams' own size, for a park whose diagram is not there.
constexpr double DIAGRAM_DRAWN_WIDTH = 480.0;
constexpr double DIAGRAM_DRAWN_HEIGHT = 580.0;
constexpr int16_t MARKER_WIDTH = 171;
constexpr int16_t FIGURE_WIDTH = 46;
constexpr int16_t FIGURE_HEIGHT = 51;
// Equals the caption's width, 171 - 46 - 4 = 121, so a fielder's caption covers 0 to 120 and the
// figure starts right after it. For the attacking side the figure covers 0 to 45 and the caption
// 46 to 166. Changing one of these widths means working out this offset again.
constexpr int16_t DEFENDING_FIGURE_X = 121;
constexpr int16_t CAPTION_TOP = 16;
constexpr int16_t CAPTION_HEIGHT = 22;
constexpr int16_t CAPTION_GAP = 4;
constexpr int32_t PICTURES_HINT_FROM_BOTTOM = 20;
// The ball locations tab has two hints, each 16 high: this one covers 36 to 20 above the bottom
// and the corner hint 18 to 2, so they do not overlap.
constexpr int32_t LOCATIONS_HINT_FROM_BOTTOM = 36;
constexpr int32_t CORNER_HINT_FROM_BOTTOM = 18;
// Ball markers get drag ids from 100 up and players use 1 to 14, so one number tells which kind of
// marker was dragged.
constexpr int32_t FIRST_BALL_MARKER = 100;

// A player entry: its row caption, marker caption, edit value and drag id.
struct PLAYER_ENTRY {
    const char* row;
    const char* marker;
    // Picks the spot in spot_of and comes back with an edited coordinate. It must be a number
    // spot_of knows.
    int32_t value;
    // Matches value for the nine fielders but not for the others: the runner on first is value 10
    // and drag id 12, the righty batter value 20 and drag id 11. The two must not be swapped.
    int32_t drag_id;
    bool attacking;
};
// The order here is the order of the rows in the grid and the order in which the markers are laid
// on the picture.
constexpr PLAYER_ENTRY PLAYER_ENTRIES[] = {
    {"P", "Pitcher", 1, 1, false},
    {"C", "Catcher", 2, 2, false},
    {"1B", "First Baseman", 3, 3, false},
    {"2B", "Second Baseman", 4, 4, false},
    {"3B", "Third Baseman", 5, 5, false},
    {"SS", "Shortstop", 6, 6, false},
    {"LF", "Left Fielder", 7, 7, false},
    {"CF", "Center Fielder", 8, 8, false},
    {"RF", "Right Fielder", 9, 9, false},
    {"Runner on 1st", "Runner on 1st", 10, 12, true},
    {"Runner on 2nd", "Runner on 2nd", 11, 13, true},
    {"Runner on 3rd", "Runner on 3rd", 12, 14, true},
    {"Righty Batter", "Righty Batter", 20, 11, true},
    {"Lefty Batter", "Lefty Batter", 21, 10, true},
};

struct SPOT {
    int16_t x;
    int16_t y;
};
// Fielders index their arrays directly, so slot 0 is not read, while runners count from zero:
// value 11 reads bases_x[1]. Any value outside 1 to 12 and 20 falls through to the lefty batter's
// spot, so no value indexes past those ranges.
SPOT spot_of(const PARK_COORDINATES& points, int32_t value)
{
    if (value >= 1 && value <= 9)
        return {points.positions_x[value], points.positions_y[value]};
    if (value >= 10 && value <= 12)
        return {points.bases_x[value - 10], points.bases_y[value - 10]};
    if (value == 20)
        return {points.batter_right_x, points.batter_right_y};
    return {points.batter_left_x, points.batter_left_y};
}

// The "..." buttons: which picture each chooses.
struct PICTURE_FILE {
    const char* caption;
    int32_t code;
    const char* tool_tip;
    // Also the index into the names array of add_picture_files_rows, which must keep the same
    // order.
    int32_t which;  // 0 day, 1 night, 2 diagram
};
constexpr PICTURE_FILE PICTURE_FILES[] = {
    {"Daytime Picture", PARK_CODE_DAY_PICTURE, "Load daytime picture", 0},
    {"Night Picture", PARK_CODE_NIGHT_PICTURE, "Load night picture", 1},
    {"Diagram Picture", PARK_CODE_DIAGRAM_PICTURE, "Load diagram picture", 2},
};
// Points into the constant table, so the result needs no freeing. An unknown code gives null,
// which the loading command tests before it touches the park.
const PICTURE_FILE* picture_file(int32_t code)
{
    for (const PICTURE_FILE& file : PICTURE_FILES)
        if (file.code == code)
            return &file;
    return nullptr;
}

// A skin image that is not found leaves an empty layer, which is still returned; null means the
// widget itself could not be made. The picture is copied, so the layer does not draw from the
// skin's own image.
WM_IMAGE* image_layer(WM_SCREEN_OBJECT* parent, int16_t x, int16_t y, int16_t w, int16_t h, const char* skin_name)
{
    auto* layer = make_widget<WM_IMAGE>(parent, WM_IMAGE_LAYOUT{.rect = {x, y, w, h}});
    int32_t cached = -1;
    if (layer)
        if (const IMAGE* source = get_skin_image(skin_name, &cached))
            layer->picture.copy_image(source);
    return layer;
}

WM_BUTTON* draggable_caption(WM_SCREEN_OBJECT* parent, WM_RECT rect, const char* style, const char* caption,
                             int32_t drag_id)
{
    auto* button = make_widget<WM_BUTTON>(parent, WM_BUTTON_LAYOUT{.rect = rect, .style = style, .caption = caption});
    if (button) {
        button->floats = 1;
        make_marker_drag_source(button, drag_id);
    }
    return button;
}

// Searches the tree of children depth first, and an object counts as holding itself. The outer
// object must not be null; drop_cell checks its drop area before calling.
bool holds(const WM_SCREEN_OBJECT* outer, const WM_SCREEN_OBJECT* object)
{
    if (outer == object)
        return true;
    for (int32_t i = 0; i < outer->children.count(); ++i)
        if (holds(outer->children.at(i), object))
            return true;
    return false;
}

// Reads leading digits and ignores the rest: "12px" gives 12. Empty text, text without a number or
// an object that is no text edit gives 0, so clearing a box and pressing ENTER moves that
// coordinate to 0.
int32_t typed_integer(const WM_SCREEN_OBJECT* object)
{
    const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(object);
    return edit ? int32_t(std::strtol(edit->get_text(), nullptr, 10)) : 0;
}

// Makes the folder if needed, unlike the lookup in the loading command, which passes false. The
// sub folder is not tried when the customer data folder cannot be set.
bool ballpark_folder_made(FOLDER* folder)
{
    return folder->set_to_macro("$MYCUSTDATA", false, nullptr, true) && folder->enter_sub_folder("ballparks", true);
}

}  // namespace

// Gives the factors from stored diagram points to pixels on the page. For a drawn size of 480 x
// 580 they are 600 / 480 = 1.25 and 600 / 580, about 1.03. A missing park, a missing image or one
// without a size uses the drawn size, which also keeps the division from meeting a zero.
void PARK_PAGE::diagram_scale(double* x, double* y) const
{
    const IMAGE* drawn = park ? park->diagram_image.get() : nullptr;
    const bool known = drawn && drawn->width > 0 && drawn->height > 0;
    *x = DIAGRAM_SIZE / (known ? double(drawn->width) : DIAGRAM_DRAWN_WIDTH);
    *y = DIAGRAM_SIZE / (known ? double(drawn->height) : DIAGRAM_DRAWN_HEIGHT);
}

void PARK_PAGE::drop_scale(double* x, double* y)
{
    *x = *y = 1.0;
    if (tab_id == PARK_TAB_PROFILE || picture_set != PARK_SET_DIAGRAM)
        return;
    double sx = 1.0, sy = 1.0;
    diagram_scale(&sx, &sy);
    *x = 1.0 / sx;
    *y = 1.0 / sy;
}

bool PARK_PAGE::drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell)
{
    // The picture and whatever lies on it (a marker dropped onto another).
    const bool on_hint = object && (object == hints[0] || object == hints[1]);
    // The hints lie over the picture but are children of the frame, so holds would not find them
    // under the drop area; without the extra test a drop on a hint's text would be refused. The
    // null test on the object comes first, so an unused hint slot cannot match.
    if (!object || !cell || !drop_area || !(on_hint || holds(drop_area, object)))
        return false;
    cell->kind = DROP_CELL_PARK_PICTURE;
    return true;
}

// Returns null only when the widget cannot be made. A park without the image still gets an empty
// area, so markers have a parent and drops have a target.
WM_SCREEN_OBJECT* PARK_PAGE::add_picture_area(int32_t grid_right, bool diagram)
{
    const int16_t width = diagram ? DIAGRAM_SIZE : PICTURE_WIDTH;
    const int16_t height = diagram ? DIAGRAM_SIZE : PICTURE_HEIGHT;
    auto* picture = make_widget<WM_IMAGE>(
        nullptr, WM_IMAGE_LAYOUT{.rect = {int16_t(grid_right + 1 + PICTURE_GAP), 0, width, height}});
    if (!picture)
        return nullptr;
    const IMAGE* source = diagram ? park->diagram_image.get() : park->day_image.get();
    if (source && source->width > 0 && source->height > 0) {
        // The scaling below works on the widget's copy, so the park's own image keeps its size,
        // which diagram_scale goes on reading.
        picture->picture.copy_image(source);
        // The diagram stretches to its square with its spots; a photo is
        // shown as it is and cut at the area's edge.
        if (diagram && (source->width != width || source->height != height))
            picture->picture.scale_to(width, height);
    }
    frame->add_child(picture, true);
    drop_area = picture;
    return picture;
}

void PARK_PAGE::add_hint(int32_t grid_right, int32_t from_bottom, const char* text)
{
    // Two gaps in from the grid puts the text one gap inside the picture's left edge. It is made
    // without a parent and added to the frame, after the picture, so it lies above it.
    auto* hint = make_widget<WM_SCRIPT>(
        nullptr, WM_LABEL_LAYOUT{.rect = {int16_t(grid_right + 1 + PICTURE_GAP * 2),
                                          int16_t(frame->get_content_height() - from_bottom), 600, 16},
                                 .style = STYLE_VERDANA_WHITE_BP,
                                 .text = text});
    if (!hint)
        return;
    hint->floats = 1;
    frame->add_child(hint, true);
    // Takes the first free slot, by reference so that the page's array itself is filled; drop_cell
    // then knows the hint as part of the picture.
    for (WM_SCREEN_OBJECT*& slot : hints)
        if (!slot) {
            slot = hint;
            break;
        }
}

void PARK_PAGE::add_player_markers(WM_SCREEN_OBJECT* picture, bool diagram)
{
    // With the diagram asked for, its own points are used whatever picture_set says, so the
    // markers match the image beneath them.
    const PARK_COORDINATES* points = park_coordinate_set(*park, diagram ? PARK_SET_DIAGRAM : picture_set);
    // Lets a caller pass the result of add_picture_area straight in, null included.
    if (!picture || !points)
        return;
    double sx = 1.0, sy = 1.0;
    if (diagram)
        diagram_scale(&sx, &sy);
    const int32_t m = gs_font_size_modifier;
    for (const PLAYER_ENTRY& entry : PLAYER_ENTRIES) {
        const SPOT spot = spot_of(*points, entry.value);
        // The fraction is cut off: 101 at a scale of 1.25 is 126.25 and lands on 126. On a photo
        // the scale is 1.0 and the stored point is used unchanged.
        const int16_t x = int16_t(spot.x * sx);
        const int16_t y = int16_t(spot.y * sy);
        if (diagram) {
            // On the diagram a plain caption, fielders and the attacking
            // side told apart by colour.
            draggable_caption(picture, {x, y, int16_t(120 + 5 * m), int16_t(19 + 2 * m)},
                              entry.attacking ? STYLE_VERDANA_YELLOW : STYLE_VERDANA_WHITE_BOLD, entry.marker,
                              entry.drag_id);
            continue;
        }
        // A marker of MARKER_WIDTH x MARKER_HEIGHT at the spot: the figure
        // beside the caption, never under it, as the caption is what the
        // mouse takes hold of.
        const int16_t figure_x = int16_t(x + (entry.attacking ? 0 : DEFENDING_FIGURE_X));
        const int16_t caption_x = int16_t(x + (entry.attacking ? FIGURE_WIDTH : 0));
        if (WM_IMAGE* figure = image_layer(picture, figure_x, y, FIGURE_WIDTH, FIGURE_HEIGHT,
                                           entry.attacking ? "PLAYER_ATTACKING" : "PLAYER_DEFENDING"))
            figure->floats = 1;
        draggable_caption(picture,
                          {caption_x, int16_t(y + CAPTION_TOP), int16_t(MARKER_WIDTH - FIGURE_WIDTH - CAPTION_GAP),
                           CAPTION_HEIGHT},
                          STYLE_PLAYER_CELL, entry.marker, entry.drag_id);
    }
}

// Starts at the row passed in and hands back the next free one, so the caller can go on with its
// own rows below.
void PARK_PAGE::add_picture_files_rows(WM_GRID* grid, int32_t* row)
{
    // The folder is made here, so that the "..." buttons open in it.
    FOLDER folder;
    // The result is not needed: the rows are shown whether or not the folder could be made.
    ballpark_folder_made(&folder);
    ROWS rows(grid, *row);
    rows.heading("Ballpark Picture Files");
    rows.heading("Must be located in folder 'ballparks'");
    const KELM_STRING* names[] = {&park->picture, &park->picture_night, &park->picture_diagram};
    for (const PICTURE_FILE& file : PICTURE_FILES)
        rows.text_and_button(file.caption, names[file.which]->c_str(), "...", file.code, file.tool_tip);
    *row = rows.next();
}

void PARK_PAGE::create_pictures_view()
{
    // Leaves the photo exactly its width: the picture starts at grid_right + 1 + 4, which is the
    // content width less 640, and ends at the frame's right edge.
    const int32_t grid_right = frame->get_content_width() - 644 - 1;
    if (WM_GRID* grid = add_grid(frame, 0, 0, grid_right, frame->get_content_height() - 1)) {
        int32_t row = 0;
        add_park_selector(grid, &row, false);
        add_picture_files_rows(grid, &row);
        ROWS rows(grid, row);
        rows.heading("Player Coordinates (Hit ENTER after editing)", true);
        rows.titles("Player", "X Coordinate", "Y Coordinate");
        const PARK_COORDINATES& points = *park_coordinate_set(*park, picture_set);
        for (const PLAYER_ENTRY& entry : PLAYER_ENTRIES) {
            const SPOT spot = spot_of(points, entry.value);
            // Both boxes of a row carry the same entry value and differ by their code, which is
            // how pictures_command knows the player and the axis.
            rows.edit_pair(entry.row, std::to_string(spot.x).c_str(), PARK_CODE_PLAYER_X, std::to_string(spot.y).c_str(),
                           PARK_CODE_PLAYER_Y, entry.value, ON_ENTER);
        }
    }
    const bool diagram = picture_set == PARK_SET_DIAGRAM;
    add_player_markers(add_picture_area(grid_right, diagram), diagram);
    add_hint(grid_right, PICTURES_HINT_FROM_BOTTOM, "Move positions via drag & drop!");
}

void PARK_PAGE::create_ball_locations_view()
{
    const int32_t grid_right = frame->get_content_width() - 644 - 1;
    const PARK_COORDINATES& points = *park_coordinate_set(*park, picture_set);
    if (WM_GRID* grid = add_grid(frame, 0, 0, grid_right, frame->get_content_height() - 1)) {
        int32_t row = 0;
        add_park_selector(grid, &row, false);
        add_picture_files_rows(grid, &row);
        ROWS rows(grid, row);
        rows.heading("Ball Coordinates (Hit ENTER after editing)", true);
        rows.titles("Location", "X Coordinate", "Y Coordinate");
        // The index i serves as the place in the coordinate arrays and as the edit value that
        // comes back to pictures_command.
        for (int32_t i = 0; i < PARK_NAMED_BALL_LOCATIONS; ++i)
            rows.edit_pair(park_ball_location_code(i), std::to_string(points.ball_x[i]).c_str(), PARK_CODE_BALL_X,
                           std::to_string(points.ball_y[i]).c_str(), PARK_CODE_BALL_Y, i, ON_ENTER);
    }
    const bool diagram = picture_set == PARK_SET_DIAGRAM;
    WM_SCREEN_OBJECT* picture = add_picture_area(grid_right, diagram);
    double sx = 1.0, sy = 1.0;
    if (diagram)
        diagram_scale(&sx, &sy);
    for (int32_t i = 0; picture && i < PARK_NAMED_BALL_LOCATIONS; ++i) {
        const char* code = park_ball_location_code(i);
        // The stored point is the label's upper left corner, as the second hint tells the user, so
        // no offset is added for the label's size.
        auto* label = make_widget<WM_BUTTON>(
            picture, WM_BUTTON_LAYOUT{.rect = {int16_t(points.ball_x[i] * sx), int16_t(points.ball_y[i] * sy), 0, 0},
                                      .style = STYLE_VERDANA_WHITE_BP,
                                      .caption = code});
        if (!label)
            continue;
        label->set_text(code, true);
        label->floats = 1;
        make_marker_drag_source(label, FIRST_BALL_MARKER + i);
    }
    add_hint(grid_right, LOCATIONS_HINT_FROM_BOTTOM, "Move locations via drag & drop!");
    add_hint(grid_right, CORNER_HINT_FROM_BOTTOM,
             "The upper left corner of a location square indicates the exact location.");
}

// For the coordinate codes, value is the player's entry value or the ball location's index, and
// the new number is read from the edited object. The picture buttons need two commands: one opens
// the chooser, the other takes the chosen file.
int32_t PARK_PAGE::pictures_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    switch (code) {
    case PARK_CODE_PLAYER_X:
    case PARK_CODE_PLAYER_Y:
        set_park_player_point(*park, picture_set, value, code == PARK_CODE_PLAYER_Y, typed_integer(object));
        request_refresh();
        return WM_RESULT_NONE;
    case PARK_CODE_BALL_X:
    case PARK_CODE_BALL_Y:
        set_park_ball_point(*park, picture_set, value, code == PARK_CODE_BALL_Y, typed_integer(object));
        request_refresh();
        return WM_RESULT_NONE;
    case PARK_CODE_DAY_PICTURE:
    case PARK_CODE_NIGHT_PICTURE:
    case PARK_CODE_DIAGRAM_PICTURE: {
        // Besides keeping to one chooser, this protects picture_code: pressing the night button
        // while the day chooser is open would otherwise send the day's choice to the night
        // picture.
        if (file_dialog)
            return WM_RESULT_NONE;
        // All three buttons come back with the same load code, so the button pressed has to be
        // remembered here.
        picture_code = code;
        FOLDER start;
        ballpark_folder_made(&start);
        open_file_dialog("Select the picture file...", start, FILE_CHOOSER_START_AT_RECENT, "", true, "Load",
                         PARK_CODE_LOAD_PICTURE);
        return WM_RESULT_NONE;
    }
    case PARK_CODE_LOAD_PICTURE: {
        SELECT_FILE_DIALOG* dialog = file_dialog;
        // Cleared ahead of the checks below, so every way out leaves the page ready to open
        // another chooser.
        file_dialog = nullptr;
        const PICTURE_FILE* file = picture_file(picture_code);
        FOLDER ballparks;
        if (!dialog || !file)
            return WM_RESULT_REMOVE_POPUP;
        // The folder is not made here, as it was asked for when the chooser was opened; if it is
        // absent by now, that is an error.
        if (!ballparks.set_to_macro("$MYCUSTDATA", false, nullptr, true) ||
            !ballparks.enter_sub_folder("ballparks", false)) {
            error_msgbox("PARK_PAGE::handle_page - could not open ballpark folder");
            return WM_RESULT_REMOVE_POPUP;
        }
        const KELM_STRING name = dialog->get_selected_file();
        // Only a plain name of a file is taken: never a way into another
        // folder.
        if (!is_bare_file_name(name)) {
            error_msgbox("PARK_PAGE::handle_page - could not copy picture to ballpark picture folder");
            return WM_RESULT_REMOVE_POPUP;
        }
        const FOLDER& chosen = dialog->current_folder;
        // A file picked in the ballpark folder itself is not copied. Going on would delete the
        // existing file of that name, which is the very file chosen. The paths are compared
        // without regard to case.
        if (strcasecmp(chosen.path, ballparks.path) != 0) {
            if (ballparks.file_exists(name.c_str()) && !ballparks.delete_file(name.c_str())) {
                error_msgbox("PARK_PAGE::handle_page - could not replace existing ballpark picture");
                return WM_RESULT_REMOVE_POPUP;
            }
            if (!chosen.copy_file(name.c_str(), &ballparks, name.c_str())) {
                error_msgbox("PARK_PAGE::handle_page - could not copy picture to ballpark picture folder");
                return WM_RESULT_REMOVE_POPUP;
            }
        }
        dialog->remember_recent_path();
        // The name is set after the copy has succeeded, so a failure above leaves the park with
        // its former picture name. The bare name is stored, without a folder.
        set_park_picture_name(*park, file->which, name.c_str());
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    }
    default:
        return WM_RESULT_HANDLED;
    }
}

// The chooser answers later, not through this method: select_code reaches the page as a command,
// whose case takes the dialog from file_dialog. Callers check that file_dialog is null first,
// since it is overwritten here.
void PARK_PAGE::open_file_dialog(const char* title, const FOLDER& start, int32_t mode, const char* extension,
                                 bool with_help, const char* select_caption, int32_t select_code)
{
    init_favourite_folders();
    const DIALOG_BUTTON_LAYOUT select{select_caption, select_code, 0, DIALOG_BUTTON_POSITIVE};
    const DIALOG_BUTTON_LAYOUT cancel{"Cancel", PAGE_CODE_DISMISS, 0, DIALOG_BUTTON_NEGATIVE};
    // The kind with a Help button takes one more text after the start folder, so the two argument
    // lists do not line up.
    SELECT_FILE_DIALOG* dialog =
        with_help ? new (std::nothrow) SELECT_FILE_DIALOG(
                        title, &start, "", uint8_t(mode), extension, "BALLPARKS",
                        DIALOG_BUTTON_LAYOUT{"Help", PARK_CODE_PICTURE_HELP, 0, DIALOG_BUTTON_HELP_KIND}, select,
                        cancel, &page_event_callback)
                  : new (std::nothrow) SELECT_FILE_DIALOG(title, &start, uint8_t(mode), extension, "BALLPARKS",
                                                          select, cancel, &page_event_callback);
    // The nothrow form of new gives null when memory runs out, which is what makes this test work;
    // the plain form would throw instead.
    if (!dialog)
        fatal_error_exit("PARK_PAGE::handle_page - unable to create select file dialog");
    // Stored before the dialog is shown, so the command that answers it finds the pointer in
    // place.
    file_dialog = dialog;
    add_screen_object(false, dialog);
    dialog->show(true);
}
