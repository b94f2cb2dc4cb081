#include "ui/framework/example_page.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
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
#include "ui/panels/grid_background.h"
#include "ui/panels/rating_panel.h"
#include "ui/skin_names.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

WM_STYLE_SET* style_of(const char* name)
{
    int32_t cached = -1;
    return get_style_set(nullptr, name, &wm_skin, &cached);
}

int16_t clamp16(int32_t value)
{
    return int16_t(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

void* as_user_data(int32_t value)
{
    return reinterpret_cast<void*>(intptr_t(value));
}

const char* const position_names[10] = {"Pitcher",   "Catcher",    "First Base",   "Second Base", "Third Base",
                                        "Shortstop", "Left Field", "Center Field", "Right Field", "Designated Hitter"};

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

int32_t list_box_changed(WM_LIST_BOX* list_box, void* user_data, int32_t code)
{
    return page_event_callback(list_box, user_data, code);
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

void add_person_link(WM_GRID* grid, int32_t column, int32_t row, const PLAYER* player)
{
    WM_SCREEN_OBJECT* button =
        grid->add_button_cell(column, row, player->get_full_name(false).c_str(), style_of(STYLE_GRID_ENTRY_BUTTON),
                              &app_global_event, as_user_data(-1005), player->id,
                              WM_BUTTON_EVENT_CLICK);
    if (button) {
        button->click_handler = &app_global_callback;
        button->click_code = -1006;
        button->click_argument = player->id;
    }
}

void add_team_link(WM_GRID* grid, int32_t column, int32_t row, DATABASE* database, const PLAYER* player)
{
    if (player->team_id <= 0 || !database->get_team(player->team_id)) {
        grid->add_text_cell(column, row, style_of(STYLE_GRID_ENTRY), "");
        return;
    }
    grid->add_button_cell(column, row, DATABASE::get_team_name(player->team_id, database, false),
                          style_of(STYLE_GRID_ENTRY_BUTTON), &app_global_event,
                          as_user_data(-1004), player->team_id, WM_BUTTON_EVENT_CLICK);
}

// A header menu of five items that do nothing (code 0, value -1); the third
// starts a new group.
WM_MENU* make_header_menu(const char* caption)
{
    auto* menu = new (std::nothrow)
        WM_MENU(0, 0, 0, 20, style_of(STYLE_PANEL_BUTTON_MENU), caption, WM_MENU_BELOW, style_of(STYLE_PANEL_MENU_POPUP),
                style_of(STYLE_PANEL_MENU_ITEM), style_of(STYLE_PANEL_MENU_ITEM_ALTERNATE),
                style_of(STYLE_PANEL_MENU_SEPARATOR), nullptr, nullptr, nullptr);
    if (!menu || !menu->popup) {
        delete menu;
        return nullptr;
    }
    // As wide as the caption and a margin.
    menu->set_text(caption, true);
    menu->resize(clamp16(menu->width + 16), menu->height, true);
    for (int32_t i = 0; i < 5; ++i)
        menu->popup->add_item(&page_event_callback, as_user_data(0), -1, i == 2, "Bogus 1");
    menu->position_popup();
    return menu;
}

// A picture at its own size, centred in its cell. The cell is a text cell
// and the picture its child, which keeps its size when the grid sizes the
// cell.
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

void place_cell_pictures(WM_GRID* grid, const std::vector<CELL_PICTURE>& pictures)
{
    for (const CELL_PICTURE& place : pictures) {
        WM_SCREEN_OBJECT* cell = grid->get_cell_object(place.row, place.column);
        if (!cell)
            continue;
        auto* picture = new (std::nothrow)
            FIXED_SIZE_IMAGE(clamp16(std::max((cell->width - place.width) / 2, 0)),
                     clamp16(std::max((cell->height - place.height) / 2, 0)), clamp16(place.width),
                     clamp16(place.height), nullptr, nullptr, 0, 0);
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

// The player's picture from the standard-picture folder at 72 x 48: his
// own, or the default photo while his own file is not there (yet); false
// when neither is.
bool load_player_picture(PLAYER* player, IMAGE* picture)
{
    const FOLDER* folder = current_database ? current_database->standard_picture_folder : nullptr;
    if (!folder)
        return false;
    for (const char* name : {player->get_picture_path(), "default_player_photo.png"}) {
        if (name && *name && folder->file_exists(name) && load_image(picture, folder, name, 72, 48))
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
    frame = new (std::nothrow)
        PANEL_FRAME(&wm_skin, 0, 0, clamp16(get_area_width() - 1), clamp16(get_area_height() - 1), nullptr,
                    example_tabs(), 4, tab_id, 0, nullptr, &page_event_callback, as_user_data(EXAMPLE_CODE_TAB));
    if (!frame)
        fatal_error_exit("EXAMPLE_PAGE::create_page - unable to create panel frame");
    add_to_area(frame, true);

    DATABASE* database = current_database;
    const LEAGUE* league = database ? DATABASE::get_main_league(database) : nullptr;
    const std::string league_name = league ? league->name.c_str() : "";
    const std::string title = league_name + " Test";
    if (!set_title(title.c_str(), "Sub Title XYZ", (league_name + " Page History String").c_str())) {
        error_msgbox("EXAMPLE_PAGE::create_page - unable to set title");
        return;
    }
    // The league's logo beside the title.
    if (IMAGE* logo = league ? const_cast<LEAGUE*>(league)->get_logo_image(150, 150) : nullptr; logo && upper_area_page)
        upper_area_page->set_title(title.c_str(), "Sub Title XYZ", TITLE_COLOUR_UNSET, TITLE_COLOUR_UNSET, nullptr,
                                   logo, nullptr, nullptr);

    for (const char* caption : {"Test Menu", "Test Menu Down there"}) {
        WM_MENU* menu = make_header_menu(caption);
        if (!menu)
            continue;
        frame->add_header_object(menu);
        // A frame without a header row does not take it.
        if (frame->header_objects.empty() || frame->header_objects.back() != menu)
            delete menu;
    }

    frame->add_child(new (std::nothrow) WM_SCRIPT(style_of(STYLE_DIALOG_LABEL), 100, 100, -1, -1, "Test"), true);

    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    const int32_t count = database ? database->players.count : 0;
    PLAYER* player = count > 0 ? player_at(database, std::max(random_1_to_n(count), 1)) : nullptr;
    if (!player) {
        add_to_log_file("EXAMPLE_PAGE::create_page", "no game or no players: the player parts are left out", true);
        return;
    }
    player_id = player->id;

    // The demonstration player's rows.
    WM_STYLE_SET* grid_style = style_of(STYLE_GRID_DEFAULT_FIXED_TOP);
    WM_STYLE_SET* scroll_style = style_of(STYLE_TABLE_SCROLLBAR);
    WM_STYLE_SET* entry = style_of(STYLE_GRID_ENTRY);
    const int32_t row = std::max(grid_style->get_row_height(screen_pointer), 1);
    const int32_t grid_top = 130;
    // The hyper text's row is as tall as its wrapped text.
    auto* hyper_text = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, clamp16(std::max(width - 40, 8)), 0);
    int32_t text_height = 0;
    if (hyper_text) {
        hyper_text->set_text(hyper_text_filler(database, player).c_str());
        text_height = std::max(hyper_text->content_height, row);
    }
    const int32_t grid_bottom = grid_top + 3 * row + text_height + 12;
    WM_GRID* grid = test_grid = create_grid_with_background(frame, 10, grid_top, clamp16(width - 11),
                                                            clamp16(grid_bottom), 0, 4, nullptr, grid_style,
                                                            scroll_style);
    if (grid) {
        add_person_link(grid, 0, 0, player);
        add_team_link(grid, 1, 0, database, player);
        grid->add_text_cell(2, 0, entry, int_to_text(player->age));
        grid->add_button_cell(3, 0, "Test", style_of(STYLE_GRID_ENTRY_BUTTON), &page_event_callback,
                              as_user_data(EXAMPLE_CODE_TEST), player->id, WM_BUTTON_EVENT_CLICK);
        grid->add_text_cell(0, 1, entry, "Test Input Label");
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (grid->get_cell_rect(1, 1, &x1, &y1, &x2, &y2)) {
            grid->set_cell_object(1, 1,
                                  new (std::nothrow) WM_TEXT_EDIT(style_of(STYLE_DIALOG_TEXT_EDIT), clamp16(x1),
                                                                  clamp16(y1), clamp16(x2 - x1 + 1), 40, "",
                                                                  &page_event_callback,
                                                                  as_user_data(EXAMPLE_CODE_NAME), player->id));
        }
        if (grid->get_cell_rect(2, 1, &x1, &y1, &x2, &y2)) {
            auto* positions = new (std::nothrow)
                WM_LIST_BOX(style_of(STYLE_LIST_BOX_ITEM), style_of(STYLE_LIST_BOX_POPUP),
                            style_of(STYLE_LIST_BOX_READOUT), clamp16(x1), clamp16(y1), clamp16(x2), clamp16(y2),
                            &list_box_changed, as_user_data(EXAMPLE_CODE_POSITION), player->id,
                            style_of(STYLE_LIST_BOX_ITEM_ALTERNATE));
            if (positions) {
                for (int32_t p = 0; p < 10; ++p)
                    positions->add_item(position_names[p], false, p + 1);
                positions->select_by_value(player->position, true);
                grid->set_cell_object(2, 1, positions);
            }
        }
        if (grid->get_cell_rect(3, 1, &x1, &y1, &x2, &y2)) {
            auto* flag = new (std::nothrow) WM_CHECK_BOX(style_of(STYLE_DIALOG_CHECK_BOX), clamp16(x1), clamp16(y1),
                                                         "", &page_event_callback,
                                                         as_user_data(EXAMPLE_CODE_FLAG), player->id);
            if (flag) {
                flag->set_checked(player->career_flag_a != 0);
                grid->set_cell_object(3, 1, flag);
            }
        }
        const int32_t scale = get_rating_display_scales().actual;
        grid->add_text_cell(2, 2, entry, "");  // makes the row the panels go into
        for (int32_t c = 0; c < 2; ++c) {
            if (grid->get_cell_rect(c, 2, &x1, &y1, &x2, &y2))
                grid->set_cell_object(c, 2,
                                      new (std::nothrow) RATING_PANEL(c == 0 ? 0 : 150, 100, scale, true, false));
        }
        if (hyper_text) {
            grid->add_text_cell(0, 3, entry, "");
            if (grid->row_count > 3 && grid->rows[3]->set_columns(1, grid->width, nullptr, grid->style)) {
                grid->get_cell_rect(0, 3, &x1, &y1, &x2, &y2);
                hyper_text->resize(clamp16(std::max(x2 - x1 + 1, 1)), hyper_text->height, true);
                grid->rows[3]->set_height(std::max(hyper_text->content_height, row) + grid->style.cell_top_gap +
                                              grid->style.cell_bottom_gap + grid->style.y_spacing,
                                          grid->style);
            }
            if (!grid->set_cell_object(0, 3, hyper_text))
                delete hyper_text;
            hyper_text = nullptr;
        }
        frame->add_child(grid, true);
    }
    delete hyper_text;

    // Forty players drawn at random (repeats allowed).
    static const int16_t weights[8] = {2, 3, 1, 3, 1, 1, 1, 2};
    const int32_t table_top = grid_bottom + 10;
    // Rows as tall as the pictures.
    WM_GRID* table = player_table = create_grid_with_background(frame, 10, clamp16(table_top), clamp16(width - 11),
                                                                clamp16(height - 1), 52, 8, weights, grid_style,
                                                                scroll_style);
    if (!table)
        return;
    table->set_row_height(52);
    const char* headings[8] = {"", "NAME", "", "TEAM", "AGE", "HEIGHT", "WEIGHT", "POSITION"};
    for (int32_t c = 0; c < 8; ++c)
        table->add_text_cell(c, 0, style_of(STYLE_GRID_TITLE), headings[c]);
    std::vector<CELL_PICTURE> pictures;
    std::vector<std::unique_ptr<IMAGE>> photos;
    for (int32_t r = 1; r <= 40; ++r) {
        PLAYER* shown = player_at(database, std::max(random_1_to_n(count), 1));
        if (!shown)
            continue;
        auto photo = std::make_unique<IMAGE>();
        const bool has_photo = load_player_picture(shown, photo.get());
        table->add_text_cell(0, r, entry, "");
        pictures.push_back({0, r, has_photo ? photo.get() : nullptr, 72, 48});
        photos.push_back(std::move(photo));
        add_person_link(table, 1, r, shown);
        TEAM* team = shown->team_id > 0 ? database->get_team(shown->team_id) : nullptr;
        table->add_text_cell(2, r, entry, "");
        pictures.push_back({2, r, team ? team->get_logo_image(25, 25) : nullptr, 25, 25});
        add_team_link(table, 3, r, database, shown);
        table->add_text_cell(4, r, entry, int_to_text(shown->age));
        table->add_text_cell(5, r, entry,
                             UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int32_t>(shown->height, 0, 255))));
        table->add_text_cell(6, r, entry, UTILITY_FUNCTIONS::get_player_weight_string(shown->weight));
        table->add_text_cell(7, r, entry,
                             shown->position >= 1 && shown->position <= 10 ? position_names[shown->position - 1]
                                                                           : "-");
    }
    place_cell_pictures(table, pictures);
    frame->add_child(table, true);
}

int32_t EXAMPLE_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (code == EXAMPLE_CODE_TAB && frame && object == frame) {
        if (!new (std::nothrow) EXAMPLE_PAGE(frame->selected_id))
            fatal_error_exit("EXAMPLE_PAGE::handle_page - unable to create page");
        return 10;
    }
    DATABASE* database = current_database;
    PLAYER* player = database ? database->get_player(value) : nullptr;
    if (!player)
        return 0;
    switch (code) {
    case EXAMPLE_CODE_TEST:
        ++player->age;
        request_refresh();
        break;
    case EXAMPLE_CODE_NAME:
        if (auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object); edit && edit->get_text()[0] != '\0')
            player->set_last_name(database, edit->get_text());
        break;
    case EXAMPLE_CODE_POSITION:
        if (auto* list = dynamic_cast<WM_LIST_BOX*>(object); list && list->selected_value >= 1 &&
                                                             list->selected_value <= 10)
            player->position = uint8_t(list->selected_value);
        break;
    case EXAMPLE_CODE_FLAG:
        if (auto* flag = dynamic_cast<WM_CHECK_BOX*>(object))
            player->career_flag_a = flag->is_checked() ? 1 : 0;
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
