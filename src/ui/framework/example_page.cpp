#include "ui/framework/example_page.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/player/rating_scale.h"
#include "model/team/team.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/utility_functions.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/page_link.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/upper_area_page.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/rating_panel.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

// The page's own measures, in pixels; the frame takes the area, the rows
// their height from the grid style, and the rest follows from these.
constexpr int32_t PAGE_MARGIN = 10;         // left and right of the grids
constexpr int32_t PART_GAP = 9;             // free pixels between the two grids
constexpr WM_RECT LABEL_PLACE{100, 100};    // the label "Test", sized to its text
constexpr int32_t PLAYER_ROWS_TOP = 130;    // under the label
constexpr int32_t PLAYER_ROWS_EXTRA = 13;   // the grid's borders below its four rows
constexpr int32_t HYPER_TEXT_MARGIN = 40;   // the hyper text's first wrap, before its cell sizes it
constexpr int32_t HEADER_MENU_HEIGHT = 21;
constexpr int32_t HEADER_MENU_MARGIN = 16;  // beside the caption
constexpr int32_t TABLE_COLUMNS = 8;
constexpr int32_t TABLE_ROW_HEIGHT = 52;    // a photo and its gaps
constexpr int32_t TABLE_PLAYERS = 40;
constexpr int32_t PHOTO_WIDTH = 72, PHOTO_HEIGHT = 48;
constexpr int32_t LOGO_SIZE = 25;

void* as_user_data(int32_t value)
{
    return reinterpret_cast<void*>(intptr_t(value));
}

const char* const position_names[10] = {"Pitcher",   "Catcher",    "First Base",   "Second Base", "Third Base",
                                        "Shortstop", "Left Field", "Center Field", "Right Field", "Designated Hitter"};
// The list box's items: each position by its code (1 to 10).
const WM_LIST_ITEM position_items[10] = {
    {position_names[0], 1}, {position_names[1], 2}, {position_names[2], 3}, {position_names[3], 4},
    {position_names[4], 5}, {position_names[5], 6}, {position_names[6], 7}, {position_names[7], 8},
    {position_names[8], 9}, {position_names[9], 10}};

// The tab table the frame writes into, so a rebuilt page finds its tab.
PANEL_TAB* example_tabs()
{
    static PANEL_TAB tabs[4];
    static const bool made = [] {
        set_panel_tab(&tabs[0], "Test Tab 1", 0, 1);
        set_panel_tab(&tabs[1], "Test Tab 2", 0, 3);
        set_panel_tab(&tabs[2], "Test Tab 2 Sub", 1, 3);
        set_panel_tab(&tabs[3], "Test Tab 2 Sub 2", 1, 4);
        return true;
    }();
    (void)made;
    return tabs;
}

// The list's player of that number (from 1), or the next one after it that
// is not deleted; null when every one is.
PLAYER* player_at(DATABASE* database, int32_t number)
{
    const int32_t count = database->players.count;
    for (int32_t i = 0; i < count; ++i) {
        auto* player = static_cast<PLAYER*>(database->players.get((number - 1 + i) % count));
        if (player && !player->deleted)
            return player;
    }
    return nullptr;
}

// A player of the game drawn at random.
PLAYER* random_player(DATABASE* database)
{
    const int32_t count = database ? database->players.count : 0;
    return count > 0 ? player_at(database, std::max(random_1_to_n(count), 1)) : nullptr;
}

void add_person_link(WM_GRID* grid, int32_t column, int32_t row, const PLAYER* player)
{
    WM_SCREEN_OBJECT* button =
        grid->add_button_cell(column, row, player->get_full_name(false).c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                              &app_global_event, as_user_data(LINK_PLAYER), player->id,
                              WM_BUTTON_EVENT_CLICK);
    if (button) {
        button->click_handler = &app_global_callback;
        button->click_code = LINK_PLAYER_MENU;
        button->click_argument = player->id;
    }
}

void add_team_link(WM_GRID* grid, int32_t column, int32_t row, DATABASE* database, const PLAYER* player)
{
    if (player->team_id <= 0 || !database->get_team(player->team_id)) {
        grid->add_text_cell(column, row, skin_style(STYLE_GRID_ENTRY), "");
        return;
    }
    grid->add_button_cell(column, row, DATABASE::get_team_name(player->team_id, database, false),
                          skin_style(STYLE_GRID_ENTRY_BUTTON), &app_global_event,
                          as_user_data(LINK_TEAM), player->team_id, WM_BUTTON_EVENT_CLICK);
}

// A header menu as wide as its caption, of five items that do nothing
// (code 0, value -1); the third starts a new group.
WM_MENU* make_header_menu(const char* caption)
{
    WM_MENU* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, HEADER_MENU_HEIGHT},
                                                               .caption = caption});
    if (!menu)
        return nullptr;
    menu->set_text(caption, true);
    menu->resize(clamp16(menu->width + HEADER_MENU_MARGIN), menu->height, true);
    for (int32_t i = 0; i < 5; ++i)
        menu->popup->add_item(&page_event_callback, as_user_data(0), -1, i == 2, "Bogus 1");
    menu->position_popup();
    return menu;
}

// A picture that keeps its size when its cell is resized.
class FIXED_SIZE_IMAGE : public WM_IMAGE {
public:
    using WM_IMAGE::WM_IMAGE;
    void resize(int16_t, int16_t, bool) override {}
};

struct CELL_PICTURE {
    int32_t column = 0;
    int32_t row = 0;
    IMAGE* image = nullptr;  // not owned; null for an empty place
    int32_t width = 0;
    int32_t height = 0;
};

// Each picture at its own size, centred in its cell: the cell is a text cell
// and the picture its child, which keeps its size when the grid sizes the
// cell.
void place_cell_pictures(WM_GRID* grid, const std::vector<CELL_PICTURE>& pictures)
{
    for (const CELL_PICTURE& place : pictures) {
        WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{place.column}, GRID_ROW{place.row});
        if (!cell)
            continue;
        const WM_RECT centred{std::max((cell->width - place.width) / 2, 0),
                              std::max((cell->height - place.height) / 2, 0), place.width, place.height};
        auto* picture = make_widget<FIXED_SIZE_IMAGE>(nullptr, WM_IMAGE_LAYOUT{.rect = centred, .callback = nullptr});
        if (!picture)
            continue;
        if (place.image && place.image->width > 0 && place.image->height > 0) {
            picture->picture.copy_image(place.image);
            if (picture->picture.width != place.width || picture->picture.height != place.height)
                picture->picture.scale_to(place.width, place.height);
        }
        cell->add_child(picture, true);
        if (cell->shown)
            picture->show(true);
    }
}

// The player's picture from the standard-picture folder at photo size: his
// own, or the default photo while his own file is not there (yet); false
// when neither is.
bool load_player_picture(PLAYER* player, IMAGE* picture)
{
    const FOLDER* folder = current_database ? current_database->standard_picture_folder : nullptr;
    if (!folder)
        return false;
    for (const char* name : {player->get_picture_path(), "default_player_photo.png"}) {
        if (name && *name && folder->file_exists(name) && load_image(picture, folder, name, PHOTO_WIDTH, PHOTO_HEIGHT))
            return true;
    }
    return false;
}

// The filler of the hyper text row: "$" becomes the player's link, "&" his
// team's.
std::string hyper_text_filler(DATABASE* database, const PLAYER* player)
{
    KELM_STRING text("This is a hyper text line: $ plays for &. Both names are links to their pages.");
    int32_t position = 0;
    text.replace_next("$", player->get_link_tag(true).c_str(), &position);
    TEAM* team = player->team_id > 0 ? database->get_team(player->team_id) : nullptr;
    position = 0;
    text.replace_next("&", team ? team->get_link_text(false, false) : "no team", &position);
    return text.c_str();
}

// Row 0: the player's and his club's links, his age and the "Test" button.
void build_link_row(WM_GRID* grid, DATABASE* database, const PLAYER* player)
{
    add_person_link(grid, 0, 0, player);
    add_team_link(grid, 1, 0, database, player);
    grid->add_text_cell(2, 0, skin_style(STYLE_GRID_ENTRY), int_to_text(player->age));
    grid->add_button_cell(3, 0, "Test", skin_style(STYLE_GRID_ENTRY_BUTTON), &page_event_callback,
                          as_user_data(EXAMPLE_CODE_TEST), player->id, WM_BUTTON_EVENT_CLICK);
}

// Row 1: the entry widgets, each over its cell: his last name, his position
// and a flag byte.
void build_entry_row(WM_GRID* grid, const PLAYER* player)
{
    grid->add_text_cell(0, 1, skin_style(STYLE_GRID_ENTRY), "Test Input Label");
    make_cell_widget<WM_TEXT_EDIT>(
        grid, GRID_COLUMN{1}, GRID_ROW{1},
        WM_TEXT_EDIT_LAYOUT{.maximum_length = 40, .code = EXAMPLE_CODE_NAME, .value = player->id});
    make_cell_widget<WM_LIST_BOX>(grid, GRID_COLUMN{2}, GRID_ROW{1},
                                  WM_LIST_BOX_LAYOUT{.items = position_items,
                                                   .item_count = 10,
                                                   .selected_value = player->position,
                                                   .code = EXAMPLE_CODE_POSITION,
                                                   .value = player->id});
    make_cell_widget<WM_CHECK_BOX>(grid, GRID_COLUMN{3}, GRID_ROW{1},
                                   WM_CHECK_BOX_LAYOUT{.code = EXAMPLE_CODE_FLAG,
                                                     .value = player->id,
                                                     .checked = player->career_flag_a != 0});
}

// Row 2: two rating panels, the second with a potential.
void build_rating_row(WM_GRID* grid)
{
    const int32_t scale = get_rating_display_scales().actual;
    grid->add_text_cell(2, 2, skin_style(STYLE_GRID_ENTRY), "");  // makes the row the panels go into
    for (int32_t c = 0; c < 2; ++c)
        put_in_cell(grid, GRID_COLUMN{c}, GRID_ROW{2},
                    new (std::nothrow) RATING_PANEL(c == 0 ? 0 : 150, 100, scale, true, false));
}

// Row 3: the hyper text across the grid, the row as tall as its wrapped text
// (and at least one row).
void build_hyper_text_row(WM_GRID* grid, HYPER_TEXT* hyper_text, int32_t row_height)
{
    grid->add_text_cell(0, 3, skin_style(STYLE_GRID_ENTRY), "");
    if (grid->row_count > 3 && grid->rows[3]->set_columns(1, grid->width, nullptr, grid->style)) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        grid->get_cell_rect(0, 3, &x1, &y1, &x2, &y2);
        hyper_text->resize(clamp16(std::max(x2 - x1 + 1, 1)), hyper_text->height, true);
        grid->rows[3]->set_height(std::max(hyper_text->content_height, row_height) + grid->style.cell_top_gap +
                                      grid->style.cell_bottom_gap + grid->style.y_spacing,
                                  grid->style);
    }
    put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{3}, hyper_text);
}

// One row of the table: photo, name, logo, club, age, height, weight and
// position; the pictures are placed once the rows are made.
void build_table_row(WM_GRID* table, int32_t row, DATABASE* database, PLAYER* shown,
                     std::vector<CELL_PICTURE>* pictures, std::vector<std::unique_ptr<IMAGE>>* photos)
{
    WM_STYLE_SET* entry = skin_style(STYLE_GRID_ENTRY);
    auto photo = std::make_unique<IMAGE>();
    const bool has_photo = load_player_picture(shown, photo.get());
    table->add_text_cell(0, row, entry, "");
    pictures->push_back({0, row, has_photo ? photo.get() : nullptr, PHOTO_WIDTH, PHOTO_HEIGHT});
    photos->push_back(std::move(photo));
    add_person_link(table, 1, row, shown);
    TEAM* team = shown->team_id > 0 ? database->get_team(shown->team_id) : nullptr;
    table->add_text_cell(2, row, entry, "");
    pictures->push_back({2, row, team ? team->get_logo_image(LOGO_SIZE, LOGO_SIZE) : nullptr, LOGO_SIZE, LOGO_SIZE});
    add_team_link(table, 3, row, database, shown);
    table->add_text_cell(4, row, entry, int_to_text(shown->age));
    const uint8_t height = uint8_t(std::clamp<int32_t>(shown->height, 0, 255));
    table->add_text_cell(5, row, entry, UTILITY_FUNCTIONS::get_player_height_string(height));
    table->add_text_cell(6, row, entry, UTILITY_FUNCTIONS::get_player_weight_string(shown->weight));
    table->add_text_cell(7, row, entry,
                         shown->position >= 1 && shown->position <= 10 ? position_names[shown->position - 1] : "-");
}

}  // namespace

EXAMPLE_PAGE::EXAMPLE_PAGE(int32_t tab_item_id) : PAGE_BASE(EXAMPLE_PAGE_ID)
{
    tab_id = tab_item_id;
}

EXAMPLE_PAGE::EXAMPLE_PAGE(PAGE_LINK* link) : PAGE_BASE(EXAMPLE_PAGE_ID)
{
    tab_id = 1;
    if (!link || !read_long(link, &tab_id)) {
        tab_id = 1;
        error_msgbox("EXAMPLE_PAGE::EXAMPLE_PAGE - unable to read tab item id from page link");
    }
}

bool EXAMPLE_PAGE::write_to_page_link(PAGE_LINK* link)
{
    if (!link || !write_long(link, tab_id)) {
        error_msgbox("EXAMPLE_PAGE::write_to_page_link - unable to write tab item id to page link");
        return false;
    }
    return true;
}

int32_t EXAMPLE_PAGE::monitor()
{
    return monitor_with_help(tab_id);
}

void EXAMPLE_PAGE::create_page()
{
    test_grid = player_table = nullptr;
    player_id = 0;
    if (!build_frame() || !build_title())
        return;
    build_header_menus();
    build_label();
    PLAYER* player = random_player(current_database);
    if (!player) {
        add_to_log_file("EXAMPLE_PAGE::create_page", "no game or no players: the player parts are left out", true);
        return;
    }
    player_id = player->id;
    build_player_table(build_player_rows(player));
}

bool EXAMPLE_PAGE::build_frame()
{
    frame = make_widget<PANEL_FRAME>(nullptr, PANEL_FRAME_LAYOUT{.rect = {0, 0, get_area_width(), get_area_height()},
                                                               .tabs = example_tabs(),
                                                               .tab_count = 4,
                                                               .selected_id = tab_id,
                                                               .code = EXAMPLE_CODE_TAB});
    if (frame)
        add_to_area(frame, true);
    return frame != nullptr;
}

// The league's name in the title, and its logo beside it.
bool EXAMPLE_PAGE::build_title()
{
    DATABASE* database = current_database;
    LEAGUE* league = database ? DATABASE::get_main_league(database) : nullptr;
    const std::string league_name = league ? league->name.c_str() : "";
    const std::string title = league_name + " Test";
    if (!set_title(title.c_str(), "Sub Title XYZ", (league_name + " Page History String").c_str())) {
        error_msgbox("EXAMPLE_PAGE::create_page - unable to set title");
        return false;
    }
    if (IMAGE* logo = league ? league->get_logo_image(150, 150) : nullptr; logo && upper_area_page)
        upper_area_page->set_title(title.c_str(), "Sub Title XYZ", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr,
                                   logo, nullptr, nullptr);
    return true;
}

void EXAMPLE_PAGE::build_header_menus()
{
    for (const char* caption : {"Test Menu", "Test Menu Down there"}) {
        WM_MENU* menu = make_header_menu(caption);
        if (!menu)
            continue;
        frame->add_header_object(menu);
        // A frame without a header row does not take it.
        if (frame->header_objects.empty() || frame->header_objects.back() != menu)
            delete menu;
    }
}

void EXAMPLE_PAGE::build_label()
{
    make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = LABEL_PLACE, .text = "Test"});
}

WM_RECT EXAMPLE_PAGE::build_player_rows(PLAYER* player)
{
    DATABASE* database = current_database;
    const int32_t width = frame->get_content_width();
    const int32_t row = std::max(skin_style(STYLE_GRID_DEFAULT_FIXED_TOP)->get_row_height(screen_pointer), 1);
    // The hyper text's row is as tall as its wrapped text: the grid's height
    // needs it first.
    auto* hyper_text =
        new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, clamp16(std::max(width - HYPER_TEXT_MARGIN, 8)), 0);
    int32_t text_height = 0;
    if (hyper_text) {
        hyper_text->set_text(hyper_text_filler(database, player).c_str());
        text_height = std::max(hyper_text->content_height, row);
    }
    const WM_RECT place{PAGE_MARGIN, PLAYER_ROWS_TOP, width - 2 * PAGE_MARGIN,
                        3 * row + text_height + PLAYER_ROWS_EXTRA};
    test_grid = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = place, .columns = 4, .background = true});
    if (!test_grid) {
        delete hyper_text;
        return place;
    }
    build_link_row(test_grid, database, player);
    build_entry_row(test_grid, player);
    build_rating_row(test_grid);
    if (hyper_text)
        build_hyper_text_row(test_grid, hyper_text, row);
    return place;
}

void EXAMPLE_PAGE::build_player_table(const WM_RECT& above)
{
    static const int16_t weights[TABLE_COLUMNS] = {2, 3, 1, 3, 1, 1, 1, 2};
    static const char* const headings[TABLE_COLUMNS] = {"", "NAME", "", "TEAM", "AGE", "HEIGHT", "WEIGHT", "POSITION"};
    const int32_t top = above.y + above.h + PART_GAP;
    const WM_RECT place = above.below(PART_GAP, frame->get_content_height() - top);
    player_table = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = place,
                                                            .columns = TABLE_COLUMNS,
                                                            .column_weights = weights,
                                                            .row_height = TABLE_ROW_HEIGHT,
                                                            .background = true});
    if (!player_table)
        return;
    player_table->set_row_height(TABLE_ROW_HEIGHT);
    for (int32_t c = 0; c < TABLE_COLUMNS; ++c)
        player_table->add_text_cell(c, 0, skin_style(STYLE_GRID_TITLE), headings[c]);
    // Repeats allowed.
    std::vector<CELL_PICTURE> pictures;
    std::vector<std::unique_ptr<IMAGE>> photos;
    for (int32_t r = 1; r <= TABLE_PLAYERS; ++r) {
        if (PLAYER* shown = random_player(current_database))
            build_table_row(player_table, r, current_database, shown, &pictures, &photos);
    }
    place_cell_pictures(player_table, pictures);
}

int32_t EXAMPLE_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (code == EXAMPLE_CODE_TAB && frame && object == frame)
        return open_page<EXAMPLE_PAGE>(frame->selected_id) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
    DATABASE* database = current_database;
    PLAYER* player = database ? database->get_player(value) : nullptr;
    if (!player)
        return 0;
    switch (code) {
    case EXAMPLE_CODE_TEST:
        add_year_of_age(*player);
        request_refresh();
        break;
    case EXAMPLE_CODE_NAME:
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object); edit && edit->get_text()[0] != '\0')
            player->set_last_name(database, edit->get_text());
        break;
    case EXAMPLE_CODE_POSITION:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object))
            set_player_position(*player, list->selected_value);
        break;
    case EXAMPLE_CODE_FLAG:
        if (auto* flag = dynamic_cast<WM_CHECK_BOX*>(object))
            set_career_flag_a(*player, flag->is_checked());
        break;
    default:
        break;
    }
    return 0;
}

PAGE_BASE* example_page_from_link(PAGE_LINK* link)
{
    return new (std::nothrow) EXAMPLE_PAGE(link);
}
