// The graphical depth chart (view 43): the team's active roster on the left
// and, on the right, the depth chart of the chosen lineup kind drawn as a
// box for each position on a picture of the field. Whose ratings the roster
// shows is chosen in the header ("Scouted by: "). The view only reads the
// team; its boxes and menus send the page's commands and its cells go into
// the page's drop cells, so a player dropped on a box lands in the chart
// shown.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/team/team_depth_field.h"
#include "pages/team/team_lineup_texts.h"
#include "pages/team/team_page.h"
#include "pages/team/team_view_cells.h"
#include "platform/image.h"
#include "platform/message_boxes.h"
#include "ui/app/app_settings.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/player_list_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/panels/small_player_list_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t LIST_EXTRA_WIDTH = 56;  // the roster takes a third of the width and this
constexpr int32_t PANEL_GAP = 4;
constexpr int32_t BOX_INSET = 2;          // the grids inside a box, at its top and bottom
constexpr int32_t LABEL_COLUMN = 28;
constexpr int32_t LABEL_PER_FONT_STEP = 5;
constexpr int32_t STARTS_COLUMN = 70;
constexpr int32_t STARTS_PER_FONT_STEP = 10;
constexpr int32_t BENCH_ROWS = 5;         // the header and four players
constexpr int32_t CHOOSER_HEIGHT = 18;

// The roster's choices outlive the page, which is rebuilt after every
// change.
SMALL_PLAYER_LIST_SETTINGS depth_chart_list_settings;

constexpr WM_LIST_ITEM CHART_ITEMS[TEAM_LINEUP_KINDS] = {
    {"Versus RHP", TEAM_LINEUP_VS_RHP},
    {"Versus LHP", TEAM_LINEUP_VS_LHP},
    {"Versus RHP + DH", TEAM_LINEUP_VS_RHP_DH},
    {"Versus LHP + DH", TEAM_LINEUP_VS_LHP_DH},
};

// The backups of a position's box: its label, the backup shown and the
// chart place a drop there takes.
struct BOX_ROW {
    const char* label;
    const char* style;
    int32_t backup;
    int32_t drop_slot;
    bool with_starts;
};
constexpr BOX_ROW BOX_ROWS[] = {
    {"U1", STYLE_GRID_ENTRY_LEFT, 0, 1, true},
    {"U2", STYLE_GRID_ENTRY_LEFT_LIGHT, 1, 2, true},
    {"DEF", STYLE_GRID_ENTRY_BLUE, 2, 3, false},
};

int32_t font_step()
{
    return std::max<int32_t>(gs_font_size_modifier, 0);
}

bool kind_has_dh(int32_t kind)
{
    return kind == TEAM_LINEUP_VS_RHP_DH || kind == TEAM_LINEUP_VS_LHP_DH;
}

// A grid of `rows` rows filling the rectangle: the rows share the height
// inside the grid's borders, so that none needs a scroll bar.
WM_GRID* box_grid(WM_SCREEN_OBJECT* parent, int32_t left, int32_t top, int32_t width, int32_t height, int32_t rows,
                  int32_t columns, const int16_t* weights)
{
    WM_GRID* grid =
        make_widget<WM_GRID>(parent, WM_GRID_LAYOUT{.rect = {left, top, std::max(width, 1), std::max(height, 1)},
                                                   .style = STYLE_GRID_BLANK,
                                                   .columns = columns,
                                                   .column_weights = weights,
                                                   .row_height = std::max(height / std::max(rows, 1), 1)});
    if (grid)
        grid->set_row_height(clamp16(std::max(grid->visible_height() / std::max(rows, 1), 1)));
    return grid;
}

// The starter's face, size x size: his square profile picture (the skin's
// default face when he has none), or the skin's player photo. His club's
// card, the default of his tall picture, would be squashed into the square.
void add_face(WM_SCREEN_OBJECT* box, PLAYER* player, int32_t left, int32_t top, int32_t size)
{
    if (size <= 0)
        return;
    auto* face = make_widget<WM_IMAGE>(box, WM_IMAGE_LAYOUT{.rect = {left, top, size, size}});
    if (!face)
        return;
    IMAGE loaded;
    if (!player || !load_person_face_picture(player, &loaded) || !loaded.has_pixels()) {
        if (const IMAGE* fallback = get_skin_image(IMAGE_DEFAULT_PLAYER_PHOTO, nullptr))
            loaded.copy_image(fallback);
    }
    if (!loaded.has_pixels())
        return;
    loaded.scale_to(size, size);
    face->picture.copy_image(&loaded);
}

}  // namespace

bool TEAM_PAGE::may_show_scout(int32_t scout) const
{
    if (scout == -1)
        return true;
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    const COACH* coach = scout > 0 && current_database ? current_database->get_coach(scout) : nullptr;
    if (!manager || !coach)
        return false;
    return manager->is_commissioner() || (coach->team_id > 0 && manager->can_control_team(coach->team_id));
}

void TEAM_PAGE::build_scout_menu()
{
    const COACH* scout = shown_scout >= 1 && current_database ? current_database->get_coach(shown_scout) : nullptr;
    const std::string caption = std::string("Scouted by: ") + (scout ? scout->get_full_name(false).c_str() : "BREKKA");
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.caption = caption.c_str()});
    if (!menu || !menu->popup)
        fatal_error_exit("TEAM_PAGE::create_depth_chart_view - unable to create the scout menu");
    menu->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_SHOWN_SCOUT), -1, false, "BREKKA");
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    const TEAM* own = manager ? current_database->get_team(manager->team_id) : nullptr;
    const COACH* director = own ? current_database->get_coach(own->get_scouting_director()) : nullptr;
    if (director) {
        const std::string item = std::string(director->get_full_name(false).c_str()) + " (Scouting Director)";
        menu->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_SHOWN_SCOUT), director->id, true,
                              item.c_str());
    }
    menu->position_popup();
    frame->add_header_object(menu);
}

void TEAM_PAGE::create_depth_chart_view()
{
    if (!team)
        return;
    drop_cells.clear();
    const int32_t kind =
        depth_chart_lineup_kind >= 0 && depth_chart_lineup_kind < TEAM_LINEUP_KINDS ? depth_chart_lineup_kind : 0;
    build_scout_menu();
    if (may_act_for_team())
        build_depth_chart_action_menu(
            kind, "TEAM_PAGE::create_additional_holder_area_menus - unable to create the holder area menu");
    team->build_active_list(false);

    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    const int32_t list_right = std::clamp(width / 3 + LIST_EXTRA_WIDTH, 1, std::max(width - 1, 1));
    depth_chart_list_settings.kind = SMALL_LIST_FIXED_ACTIVE;
    if (!player_list_state().keep_list_settings)
        depth_chart_list_settings.first_row = -1;
    auto* list = new (std::nothrow) SMALL_PLAYER_LIST_PANEL(0, 0, clamp16(list_right - 1), clamp16(height - 1), team,
                                                            shown_scout >= 1 ? shown_scout : -1,
                                                            &depth_chart_list_settings, false);
    if (list) {
        frame->add_child(list, true);
        small_list_panel = list;
    }

    const int32_t panel_left = list_right + PANEL_GAP;
    auto* panel = make_widget<WM_SCRIPT>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(panel_left, 0, std::max(width - 1, panel_left),
                                                             std::max(height - 1, 0)),
                               .style = STYLE_BOX_STATS,
                               .text = ""});
    if (!panel)
        return;
    const std::string chooser = std::string("Selected Depth Chart: ") + lineup_kind_text(kind);
    if (auto* menu = make_widget<WM_MENU>(panel, WM_MENU_LAYOUT{.rect = {1, 1, 1, CHOOSER_HEIGHT},
                                                               .caption = chooser.c_str()})) {
        menu->set_text(chooser.c_str(), true);
        for (const WM_LIST_ITEM& item : CHART_ITEMS)
            menu->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_SELECTED_DEPTH_CHART), item.value,
                                  false, item.text);
        menu->position_popup();
    }
    build_depth_field(kind, panel);
}

void TEAM_PAGE::build_depth_field(int32_t kind, WM_SCREEN_OBJECT* panel)
{
    const DEPTH_FIELD_LAYOUT layout =
        depth_field_layout(panel->width, panel->height, team_view_row_height(), font_step());
    auto* picture = make_widget<WM_IMAGE>(
        panel, WM_IMAGE_LAYOUT{.rect = {DEPTH_FIELD_LEFT, DEPTH_FIELD_TOP, layout.width, layout.height}});
    if (!picture)
        return;
    picture->frame_flags = WM_FRAME_SUNKEN;
    // Without the picture the area stays empty and the boxes still stand.
    if (const IMAGE* field = get_skin_image(IMAGE_DEPTH_FIELD, nullptr)) {
        picture->picture.copy_image(field);
        picture->picture.scale_to(layout.width, layout.height);
    }
    struct BOX {
        const DEPTH_FIELD_PLACE* place;
        int32_t left, top;
    };
    std::vector<BOX> boxes;
    for (const DEPTH_FIELD_PLACE& place : DEPTH_FIELD_PLACE_TABLE) {
        if (place.position == POSITION_DH && !kind_has_dh(kind))
            continue;
        BOX box{&place, 0, 0};
        depth_field_box_corner(layout, place, &box.left, &box.top);
        boxes.push_back(box);
    }
    // On a small field neighbouring boxes meet. A position box keeps its
    // labels at its left end and the starter's face at its right, so the
    // boxes are laid from left to right: where two meet, the right one
    // covers its neighbour's face, never the labels that name the box. The
    // bench boxes come last, in their own order.
    const auto is_bench = [](const BOX& box) { return box.place->position >= POSITION_PINCH_HITTER; };
    std::stable_sort(boxes.begin(), boxes.end(), [&](const BOX& a, const BOX& b) {
        if (is_bench(a) != is_bench(b))
            return !is_bench(a);
        return !is_bench(a) && a.left < b.left;
    });
    for (const BOX& box : boxes) {
        const DEPTH_FIELD_PLACE& place = *box.place;
        const int32_t left = box.left + DEPTH_FIELD_LEFT;
        const int32_t top = box.top + DEPTH_FIELD_TOP;
        if (is_bench(box))
            build_bench_box(kind, panel, place.position, place.label, left, top, layout.box_width,
                            layout.box_height);
        else
            build_position_box(kind, panel, place.position, place.label, left, top, layout.box_width,
                               layout.box_height, layout.face_size);
    }
}

// A position's box: the label, the starter and his face on the header row,
// then the two utility players with their start frequencies and the
// defensive substitute.
void TEAM_PAGE::build_position_box(int32_t kind, WM_SCREEN_OBJECT* parent, int32_t position, const char* label,
                                   int32_t left, int32_t top, int32_t width, int32_t height, int32_t face_size)
{
    auto* box = make_widget<WM_SCRIPT>(
        parent, WM_LABEL_LAYOUT{.rect = {left, top, width, height}, .style = STYLE_BOX_STATS_ALT, .text = ""});
    if (!box)
        return;
    const bool editable = may_act_for_team();
    const int16_t weights[3] = {int16_t(-(LABEL_COLUMN + LABEL_PER_FONT_STEP * font_step())), 1,
                                int16_t(-(STARTS_COLUMN + STARTS_PER_FONT_STEP * font_step()))};
    const DEPTH_CHART_ENTRY& chart = team->depth_charts[kind][position];
    const int32_t header_height = std::max(face_size, 1);
    // The header row ends where the starter's face begins.
    const int32_t head_width = std::max(width - face_size - BOX_INSET, 1);
    if (WM_GRID* head = box_grid(box, 0, BOX_INSET, head_width, header_height, 1, 2, weights)) {
        team_view_title(head, 0, 0, label);
        const DROP_CELL cell{DROP_CELL_DEPTH, position, 0, 0};
        PLAYER* starter = team_view_player(chart.starter);
        if (starter)
            drop_cells.add(team_view_player_button(head, 1, 0, *starter, starter->get_full_name(false).c_str(),
                                                   STYLE_GRID_ENTRY_BUTTON, position),
                           starter->id, position, cell);
        else
            drop_cells.add(team_view_entry(head, 1, 0, ""), 0, position, cell);
        if (starter)
            add_face(box, starter, head_width, BOX_INSET, face_size);
    }
    const int32_t rows_top = BOX_INSET + header_height;
    const int32_t rows_height = std::max(height - rows_top - BOX_INSET, 1);
    WM_GRID* grid = box_grid(box, 0, rows_top, width, rows_height, int32_t(std::size(BOX_ROWS)), 3, weights);
    if (!grid)
        return;
    for (int32_t r = 0; r < int32_t(std::size(BOX_ROWS)); ++r) {
        const BOX_ROW& place = BOX_ROWS[r];
        grid->add_text_cell(0, r, skin_style(place.style), place.label);
        const DEPTH_CHART_BACKUP& backup = chart.backups[place.backup];
        const DROP_CELL cell{DROP_CELL_DEPTH, position, place.drop_slot, 0};
        const PLAYER* player = team_view_player(backup.player_id);
        if (!player) {
            drop_cells.add(team_view_entry(grid, 1, r, ""), 0, position, cell);
            team_view_entry(grid, 2, r, "");
            continue;
        }
        drop_cells.add(team_view_player_button(grid, 1, r, *player, player->get_short_name(true).c_str(),
                                               STYLE_GRID_ENTRY_BUTTON, position),
                       player->id, position, cell);
        if (place.with_starts)
            team_view_starts_box(grid, 2, r, START_FREQUENCY_SHORT_ITEMS, START_FREQUENCY_COUNT, backup.starts,
                                 TEAM_CODE_START_FREQUENCY_FIRST + position, place.backup, editable);
        else
            team_view_entry(grid, 2, r, "");
    }
}

// The pinch hitters' or runners' box: the header and four players.
void TEAM_PAGE::build_bench_box(int32_t kind, WM_SCREEN_OBJECT* parent, int32_t position, const char* label,
                                int32_t left, int32_t top, int32_t width, int32_t height)
{
    auto* box = make_widget<WM_SCRIPT>(
        parent, WM_LABEL_LAYOUT{.rect = {left, top, width, height}, .style = STYLE_BOX_STATS_ALT, .text = ""});
    if (!box)
        return;
    const int32_t grid_height = std::max(height - 2 * BOX_INSET, 1);
    const int16_t weights[1] = {1};
    WM_GRID* grid = box_grid(box, 0, BOX_INSET, width, grid_height, BENCH_ROWS, 1, weights);
    if (!grid)
        return;
    team_view_title(grid, 0, 0, label);
    const DEPTH_CHART_ENTRY& chart = team->depth_charts[kind][position];
    for (int32_t i = 0; i < TEAM_DEPTH_CHART_BACKUPS; ++i) {
        const DROP_CELL cell{DROP_CELL_DEPTH, position, i, 0};
        const PLAYER* player = team_view_player(chart.backups[i].player_id);
        if (!player) {
            drop_cells.add(team_view_entry(grid, 0, i + 1, ""), 0, position, cell);
            continue;
        }
        drop_cells.add(team_view_player_button(grid, 0, i + 1, *player, player->get_full_name(false).c_str(),
                                               STYLE_GRID_ENTRY_BUTTON, position),
                       player->id, position, cell);
    }
}
