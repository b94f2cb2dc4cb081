// The boxes of the players in action on the field: the batter and the
// runners (attacking) and the nine fielders (defending). A full box is a
// team-coloured card with photo, name and one line of ratings; the compact
// form is the short name alone; the webcast view uses a bar with the full
// name. The name is a button that opens the player and drags the box.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/person_pictures.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "pages/game/game_page.h"
#include "platform/label_texts.h"
#include "platform/local_user.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/game_menu_pages.h"
#include "ui/framework/widget_layouts.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t DESIGN_WIDTH = 640;
constexpr int32_t DESIGN_HEIGHT = 480;
constexpr int16_t BOX_WIDTH = 157;
constexpr int16_t BOX_HEIGHT = 50;
constexpr int16_t PHOTO_WIDTH = 30;
constexpr int16_t PHOTO_HEIGHT = 45;
// A webcast bar's room beside its name: the name's inset and its margins.
constexpr int32_t WEBCAST_NAME_ROOM = 10;
constexpr int32_t DRAG_BATTER_LEFT = 10;
constexpr int32_t DRAG_BATTER_RIGHT = 11;
constexpr int32_t DRAG_RUNNER = 12;  // + the base slot

// A team without colours of its own still gets a readable card.
constexpr uint32_t TEAM_BACKGROUND_FALLBACK = 0xFF2E4A6Bu;
constexpr uint32_t TEAM_TEXT_FALLBACK = 0xFFFFFFFFu;
constexpr uint32_t VALUE_CHIP_COLOUR = 0xFFE8EEF6u;

// A stored team colour without its alpha byte is no colour at all (a new
// club keeps a placeholder there): the card takes the fallback.
uint32_t team_colour(uint32_t stored, uint32_t fallback)
{
    return (stored >> 24) == 0 ? fallback : stored;
}

int16_t scaled(double value, double s) { return int16_t(std::lround(value * s)); }

struct BOX_PLAYER {
    PLAYER* player = nullptr;
    const TEAM* team = nullptr;
    int32_t drag_code = 0;
};

BOX_PLAYER attacking_player(const GAME& game, int16_t slot)
{
    const TEAM* team = game.teams[game.batting_side == 1 ? 1 : 0];
    if (slot == -1 || slot == -2) {
        // Between a hit and the next plate appearance the batter already
        // stands on his base: he is shown there, not at the plate as well.
        for (const PLAYER* on_base : game.runner)
            if (on_base && on_base == game.batter)
                return {};
        return {game.batter, team, slot == -2 ? DRAG_BATTER_LEFT : DRAG_BATTER_RIGHT};
    }
    if (slot >= 0 && slot <= 2)
        return {game.runner[slot], team, DRAG_RUNNER + slot};
    return {};
}

BOX_PLAYER defending_player(const GAME& game, int16_t position)
{
    if (position < 1 || position > 9)
        return {};
    return {game.get_player_at_position(position), game.teams[game.fielding_side == 1 ? 1 : 0], position};
}

void rating_cell(WM_GRID* grid, int32_t column, int16_t rating, bool actual_scale)
{
    const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
    const WM_STYLE_SET* style =
        actual_scale ? get_grid_entry_style_for_rating(rating) : get_rating_style_set(rating);
    WM_SCREEN_OBJECT* cell =
        grid->add_text_cell(column, 0, style, get_rating_on_scale_string(actual_scale ? scales.actual : scales.other, rating));
    // The band colours are those of the light tables: on the dark card each
    // value sits on a light chip of its own so that it reads.
    if (auto* label = dynamic_cast<WM_SCRIPT*>(cell))
        label->background_colour = VALUE_CHIP_COLOUR;
}

void label_cell(WM_GRID* grid, int32_t column, const char* text)
{
    grid->add_text_cell(column, 0, skin_style("PLAYER_CELL"), text);
}

WM_GRID* rating_grid(WM_SCRIPT* box, bool attacking, double s, std::initializer_list<int16_t> widths)
{
    int16_t copy[4] = {};
    int32_t count = 0;
    for (int16_t w : widths)
        if (count < 4)
            copy[count++] = w;
    const WM_RECT rect = attacking ? WM_RECT::from_corners(scaled(38, s), scaled(30, s), scaled(156, s), scaled(48, s))
                                   : WM_RECT::from_corners(scaled(6, s), scaled(19, s), scaled(128, s), scaled(34, s));
    auto* grid = make_widget<WM_GRID>(box, WM_GRID_LAYOUT{.rect = rect,
                                                        .style = "GRID_BLANK",
                                                        .columns = count,
                                                        .column_weights = copy,
                                                        .row_height = rect.h});
    // The cells take the blank cell style's margins: the card's line has no
    // room for a table's.
    if (const WM_STYLE_SET* blank = skin_style("BLANK"); grid && blank) {
        grid->style.cell_left_gap = blank->cell_left_gap;
        grid->style.cell_right_gap = blank->cell_right_gap;
        grid->style.border_left_gap = blank->border_left_gap;
        grid->style.border_right_gap = blank->border_right_gap;
        grid->set_columns(int16_t(count), copy);
    }
    return grid;
}

// The box's one line: the batter's bat against this pitcher's hand, the
// runner's legs, the pitcher's game, or the fielder's glove.
void add_rating_line(WM_SCRIPT* box, bool facing_right_hander, const PLAYER& player, bool attacking, int16_t where,
                     double s)
{
    char text[64];
    if (attacking && where < 0) {
        const bool right = facing_right_hander;
        const BATTING_RATINGS& bat = right ? player.batting_ratings_vsr : player.batting_ratings_vsl;
        if (WM_GRID* grid = rating_grid(box, true, s, {6, 4, 6, 4})) {
            label_cell(grid, 0, "CON:");
            rating_cell(grid, 1, bat.contact, true);
            label_cell(grid, 2, "POW:");
            rating_cell(grid, 3, bat.power, true);
        }
        return;
    }
    if (attacking) {
        if (WM_GRID* grid = rating_grid(box, true, s, {5, 4, 5, 4})) {
            label_cell(grid, 0, "SPE:");
            rating_cell(grid, 1, player.running_ratings.speed, false);
            label_cell(grid, 2, "STE:");
            rating_cell(grid, 3, player.running_ratings.stealing, false);
        }
        return;
    }
    if (where == 1) {
        const BASIC_PITCHING_STATS* line = player.game_block.game_pitching_line;
        std::snprintf(text, sizeof text, "IP %d.%d  BB %d  K %d  ", line ? line->ip : 0, line ? line->ipf : 0,
                      line ? line->bb : 0, line ? line->k : 0);
        if (auto* label = make_widget<WM_SCRIPT>(
                box, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(scaled(6, s), scaled(19, s), scaled(130, s), scaled(34, s)),
                                   .style = "PLAYER_CELL",
                                   .text = text}))
            label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        return;
    }
    const int16_t position_rating = player.calc_listed_position_rating(false, where);
    if (where == 2) {
        if (WM_GRID* grid = rating_grid(box, false, s, {10, 3})) {
            label_cell(grid, 0, "Catcher Arm: ");
            rating_cell(grid, 1, player.fielding_ratings.catcher_arm, false);
        }
        return;
    }
    if (where <= 6) {
        std::snprintf(text, sizeof text, "%s - Defense: ", position_text(where));
        if (WM_GRID* grid = rating_grid(box, false, s, {10, 3})) {
            label_cell(grid, 0, text);
            rating_cell(grid, 1, position_rating, false);
        }
        return;
    }
    std::snprintf(text, sizeof text, "%s:", position_text(where));
    if (WM_GRID* grid = rating_grid(box, false, s, {4, 5, 5, 4})) {
        label_cell(grid, 0, text);
        rating_cell(grid, 1, position_rating, false);
        label_cell(grid, 2, "Arm:");
        rating_cell(grid, 3, player.fielding_ratings.outfield_arm, false);
    }
}

// A card drawn larger than its pictures draws them at its own size: the
// image widget shows a picture as it is, so a smaller one would leave the
// name and the ratings past the card.
void fit_layer(WM_IMAGE* layer)
{
    if (layer && layer->picture.has_pixels() && (layer->picture.width != layer->width || layer->picture.height != layer->height))
        layer->picture.scale_to(layer->width, layer->height);
}

WM_IMAGE* image_layer(WM_SCRIPT* box, int16_t x, int16_t y, int16_t w, int16_t h, const IMAGE* source)
{
    auto* layer = make_widget<WM_IMAGE>(box, WM_IMAGE_LAYOUT{.rect = {x, y, w, h}});
    if (layer && source)
        layer->picture.copy_image(source);
    fit_layer(layer);
    return layer;
}

WM_SCRIPT* build_box(GAME_PAGE* page, int16_t y, int16_t x, int16_t where, bool compact, bool attacking)
{
    if (!page || !page->game)
        return nullptr;
    const GAME& game = *page->game;
    const BOX_PLAYER chosen = attacking ? attacking_player(game, where) : defending_player(game, where);
    if (!chosen.player)
        return nullptr;
    GAME_PLAYER_BOX_LAYOUT layout;
    layout.player = chosen.player;
    layout.team = chosen.team;
    layout.drag_code = chosen.drag_code;
    layout.where = where;
    layout.attacking = attacking;
    layout.away_picture = game_player_box_away_picture(game, chosen.team);
    layout.facing_right_hander = game.pitcher && game.pitcher->throws == 1;
    layout.webcast = page->mode == GAME_MODE_WEBCAST;
    layout.field_width = page->field_width;
    layout.field_height = page->field_height;
    layout.photos = &page->photos;
    layout.tints = &page->tints;
    if (layout.webcast) {
        // The webcast's bars stand at the spot in pixels of the shown field.
        x = int16_t(std::lround(x * page->field_scale_x));
        y = int16_t(std::lround(y * page->field_scale_y));
    }
    return game_player_box(layout, x, y, compact);
}

// A player of a stored game who is not in the database: his name alone on
// the card, which still drags.
WM_SCRIPT* stored_name_box(const GAME_PLAYER_BOX_LAYOUT& layout, int16_t px, int16_t py)
{
    auto* box = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {px, py, BOX_WIDTH, int16_t(BOX_HEIGHT / 2)},
                                                              .style = "PLAYER_CELL",
                                                              .text = " "});
    if (!box)
        return nullptr;
    int32_t cached = -1;
    image_layer(box, 0, 0, BOX_WIDTH, int16_t(BOX_HEIGHT / 2), get_skin_image(layout.attacking ? "PLAYER_ATTACKING_TEXT_NO_PICTURE" : "PLAYER_DEFENDING_TEXT_NO_PICTURE", &cached));
    if (auto* button = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(6, 0, 156, 19),
                                                                  .style = "PLAYER_CELL",
                                                                  .caption = layout.stored_name ? layout.stored_name : ""}))
        enable_roster_drag(button, layout.drag_code, 0);
    return box;
}

}  // namespace

WM_SCRIPT* game_player_box(const GAME_PLAYER_BOX_LAYOUT& layout, int16_t x, int16_t y, bool compact)
{
    PLAYER* known = layout.player;
    const uint32_t team_background = team_colour(layout.team ? layout.team->get_background_color() : 0, TEAM_BACKGROUND_FALLBACK);
    const uint32_t team_text = team_colour(layout.team ? layout.team->get_text_color() : 0, TEAM_TEXT_FALLBACK);
    const std::string full_name = known ? known->get_full_name(false).c_str() : layout.stored_name ? layout.stored_name : "";
    if (layout.webcast) {
        const int32_t m = wm_font_size_modifier;
        // The bar takes the whole name: a longer one widens it about its
        // spot's middle, kept on the field.
        int32_t width = 5 * m + 121;
        if (const WM_STYLE_SET* style = skin_style("VERDANA_WHITE")) {
            const WM_SCRIPT sized(style, 0, 0, -1, -1, full_name.c_str());
            width = std::max(width, sized.width + WEBCAST_NAME_ROOM);
        }
        int32_t left = x - (width - (5 * m + 121)) / 2;
        if (layout.field_width >= width)
            left = std::clamp(left, 0, layout.field_width - width);
        auto* bar = make_widget<WM_SCRIPT>(
            nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(left, y, left + width - 1, y + 2 * m + 19),
                                   .style = "BLACK_TRANSPARENT_BACKGROUND",
                                   .text = " "});
        if (!bar)
            return nullptr;
        bar->background_colour = (team_background & 0xFFFFFFu) | (compact ? 0u : 0xC8000000u);
        if (auto* name = make_widget<WM_BUTTON>(bar, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(4, 3, bar->width - 1, 2 * m + 19),
                                                                    .style = "VERDANA_WHITE",
                                                                    .caption = full_name.c_str()})) {
            name->text_colour = team_text;
            enable_roster_drag(name, layout.drag_code, 0);
        }
        return bar;
    }
    const int32_t width = layout.field_width;
    const int32_t height = layout.field_height;
    const int16_t px = int16_t(std::lround(double(x) * width / DESIGN_WIDTH));
    const int16_t py = int16_t(std::lround(double(y) * height / DESIGN_HEIGHT));
    if (compact) {
        const std::string short_name = known ? known->get_short_name(true).c_str() : layout.stored_name ? layout.stored_name : "";
        return make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = {int16_t(px + 40), int16_t(py + 15), 0, 0},
                                                             .style = "VERDANA_WHITE_BP",
                                                             .text = short_name.c_str()});
    }
    if (!known)
        return stored_name_box(layout, px, py);
    PLAYER& player = *known;
    const bool attacking = layout.attacking;
    const int16_t where = layout.where;
    double s = game_player_box_scale(width);
    auto* box = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(px, py, px + scaled(156, s), py + scaled(49, s)),
                                                              .style = "PLAYER_CELL",
                                                              .text = " "});
    if (!box)
        return nullptr;
    IMAGE photo;
    bool have_photo = false;
    if (local_user.show_player_photos == 1)
        have_photo = layout.photos ? layout.photos->get(player, layout.away_picture, scaled(PHOTO_WIDTH, s), scaled(PHOTO_HEIGHT, s), &photo)
                                 : load_person_picture(&player, &photo, false, layout.away_picture);
    const char* base = attacking ? (have_photo ? "PLAYER_ATTACKING" : "PLAYER_ATTACKING_NO_PICTURE")
                                 : (have_photo ? "PLAYER_DEFENDING" : "PLAYER_DEFENDING_NO_PICTURE");
    const char* panel = attacking ? (have_photo ? "PLAYER_ATTACKING_TEXT" : "PLAYER_ATTACKING_TEXT_NO_PICTURE")
                                  : (have_photo ? "PLAYER_DEFENDING_TEXT" : "PLAYER_DEFENDING_TEXT_NO_PICTURE");
    if (!have_photo)
        s = 1.0;
    // With a photograph the card's pictures fill the grown box as its name
    // and line do; the plain card keeps its design size.
    const int16_t card_width = have_photo ? box->width : BOX_WIDTH;
    const int16_t card_height = have_photo ? box->height : BOX_HEIGHT;
    int32_t cached = -1;
    image_layer(box, 0, 0, card_width, card_height, get_skin_image(base, &cached));
    cached = -1;
    if (layout.tints) {
        if (WM_IMAGE* layer = image_layer(box, 0, 0, card_width, card_height, nullptr)) {
            layout.tints->get(get_skin_image(panel, &cached), team_background, &layer->picture);
            fit_layer(layer);
        }
    } else if (WM_IMAGE* layer = image_layer(box, 0, 0, card_width, card_height, get_skin_image(panel, &cached))) {
        layer->picture.adjust_colors(team_background, team_background, team_background, true);
    }
    if (have_photo && photo.height > 0)
        image_layer(box, attacking ? scaled(1, s) : scaled(124, s), scaled(1, s), scaled(PHOTO_WIDTH, s),
                    scaled(PHOTO_HEIGHT, s), &photo);
    const std::string name = game_player_box_name(player, !attacking && where == 1, s);
    const WM_RECT name_rect = attacking ? WM_RECT::from_corners(scaled(38, s), scaled(11, s), scaled(156, s), scaled(34, s))
                                        : WM_RECT::from_corners(scaled(6, s), 0, scaled(156, s), scaled(19, s));
    if (auto* button = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = name_rect,
                                                                  .style = "PLAYER_CELL",
                                                                  .caption = name.c_str(),
                                                                  .code = GAME_CODE_OPEN_PLAYER,
                                                                  .value = player.id})) {
        set_value_and_redraw(button, &button->text_colour, team_text);
        enable_roster_drag(button, layout.drag_code, 0);
    }
    add_rating_line(box, layout.facing_right_hander, player, attacking, where, s);
    return box;
}



WM_SCRIPT* game_webcast_name_label(const GAME& game, int16_t x, int16_t y, int16_t where, bool attacking)
{
    const BOX_PLAYER chosen = attacking ? attacking_player(game, where) : defending_player(game, where);
    if (!chosen.player)
        return nullptr;
    GAME_PLAYER_BOX_LAYOUT layout;
    layout.player = chosen.player;
    layout.team = chosen.team;
    layout.drag_code = chosen.drag_code;
    layout.where = where;
    layout.attacking = attacking;
    layout.webcast = true;
    return game_player_box(layout, x, y, false);
}

bool GAME_PHOTOS::get(PLAYER& player, bool away, int16_t width, int16_t height, IMAGE* out)
{
    if (!out)
        return false;
    for (const auto& entry : entries) {
        if (entry->player_id != player.id || entry->away != away || entry->width != width || entry->height != height ||
            entry->picture_status != player.picture_status || entry->picture_source != player.picture_source)
            continue;
        out->copy_image(&entry->picture);
        return entry->found;
    }
    auto entry = std::make_unique<ENTRY>();
    bool found = load_person_picture(&player, &entry->picture, false, away);
    // For a player without a picture the loader hands out a stand-in (his
    // club's card): on the field and the cards he has no photograph, so
    // the box takes its plain form and the card's picture stays empty.
    if (found && player.picture_status == PICTURE_STATE_NONE) {
        found = false;
        entry->picture.set_size(-1, -1);
    }
    if (found && entry->picture.has_pixels() && (entry->picture.width != width || entry->picture.height != height))
        entry->picture.scale_to(width, height);
    // The load may settle the picture's state: the entry is found by the
    // state the next look-up sees.
    entry->player_id = player.id;
    entry->picture_status = player.picture_status;
    entry->picture_source = player.picture_source;
    entry->width = width;
    entry->height = height;
    entry->away = away;
    entry->found = found;
    out->copy_image(&entry->picture);
    entries.push_back(std::move(entry));
    return found;
}

void GAME_TINTED_PICTURES::get(const IMAGE* source, uint32_t colour, IMAGE* out)
{
    if (!out || !source)
        return;
    auto same_source = [source](const IMAGE& kept) {
        if (kept.width != source->width || kept.height != source->height || kept.has_pixels() != source->has_pixels())
            return false;
        for (int32_t y = 0; kept.has_pixels() && y < kept.height; ++y)
            if (std::memcmp(kept.pixel_at(0, y), source->pixel_at(0, y), size_t(kept.width) * sizeof(uint32_t)) != 0)
                return false;
        return true;
    };
    for (const auto& entry : entries)
        if (entry->colour == colour && same_source(entry->source)) {
            out->copy_image(&entry->tinted);
            return;
        }
    auto entry = std::make_unique<ENTRY>();
    entry->colour = colour;
    entry->source.copy_image(source);
    entry->tinted.copy_image(source);
    entry->tinted.adjust_colors(colour, colour, colour, true);
    out->copy_image(&entry->tinted);
    entries.push_back(std::move(entry));
}

bool game_player_box_away_picture(const GAME& game, const TEAM* team)
{
    const DATABASE* database = game.database;
    return database && database->away_uniforms_enabled && team && team == game.teams[0];
}

double game_player_box_scale(int32_t field_width)
{
    const double ratio = double(field_width) / DESIGN_WIDTH;
    return ratio < 1.0 ? 1.0 : (ratio + 1.0) / 2.0;
}

std::string game_player_box_name(const PLAYER& player, bool pitcher, double scale)
{
    std::string name;
    if (scale > 1.2)
        name = "#" + std::to_string(player.uniform_number) + " ";
    if (pitcher) {
        name += handedness_abbreviation(player.throws == 1, true);
        name += " ";
        name += scale < 1.4 ? player.get_short_name(true).c_str() : player.get_full_name(false).c_str();
    } else {
        name += player.get_full_name(false).c_str();
    }
    return name;
}

WM_SCRIPT* GAME_PAGE::create_attacking_player_box(int16_t y, int16_t x, GAME_PAGE* page, int16_t slot, bool compact)
{
    return build_box(page, y, x, slot, compact, true);
}

WM_SCRIPT* GAME_PAGE::create_defending_player_box(int16_t y, int16_t x, GAME_PAGE* page, int16_t position, bool compact)
{
    return build_box(page, y, x, position, compact, false);
}

namespace {

// Where the boxes stand on a park that has no spots of its own (design
// units, the box's top left): the fielders around the diamond, the batter
// beside the plate on his side, the runners off their bases.
PARK_COORDINATES default_box_points()
{
    PARK_COORDINATES points;
    points.batter_left_x = 70;
    points.batter_left_y = 420;
    points.batter_right_x = 420;
    points.batter_right_y = 420;
    const int16_t bases[3][2] = {{440, 340}, {245, 230}, {10, 340}};
    for (int base = 0; base < 3; ++base) {
        points.bases_x[base] = bases[base][0];
        points.bases_y[base] = bases[base][1];
    }
    const int16_t fielders[10][2] = {{0, 0},    {245, 300}, {245, 420}, {440, 260}, {380, 170},
                                     {40, 260}, {110, 170}, {20, 60},   {245, 20},  {470, 60}};
    for (int position = 1; position <= 9; ++position) {
        points.positions_x[position] = fielders[position][0];
        points.positions_y[position] = fielders[position][1];
    }
    return points;
}

}  // namespace

const PARK_COORDINATES& game_player_box_points(const GAME& game)
{
    return game_park_box_points(game.park, game.coordinate_set);
}

const PARK_COORDINATES& game_park_box_points(const PARK* park, int32_t coordinate_set)
{
    static const PARK_COORDINATES fallback = default_box_points();
    if (!park)
        return fallback;
    const PARK_COORDINATES& set = coordinate_set == GAME_COORDINATE_SET_WEBCAST ? park->diagram
                                  : coordinate_set == GAME_COORDINATE_SET_NIGHT ? park->night
                                                                                 : park->day;
    // A park whose picture has no spots yet keeps every box on the field.
    return game_park_has_box_points(set) ? set : fallback;
}

bool game_park_has_box_points(const PARK_COORDINATES& set) { return set.positions_x[1] != 0 || set.positions_y[1] != 0; }

void GAME_PAGE::place_player_boxes()
{
    if (!game || !field_view || game->game_over)
        return;
    const PARK_COORDINATES& points = game_player_box_points(*game);
    // The spots of the outfield may lie under the header card across the
    // field's top; a box stands just below it there.
    const int16_t top = local_user.show_field_header && mode != GAME_MODE_WEBCAST ? int16_t(GAME_FIELD_HEADER_BOTTOM + 2)
                                                                                 : int16_t(0);
    // A box stands on its player's spot, over the field's own labels and a
    // neighbour's box where the spots lie close: the check takes that as
    // asked for.
    const auto place = [&](int32_t index, WM_SCRIPT* full, WM_SCRIPT* compact) {
        for (WM_SCRIPT* box : {full, compact})
            if (box) {
                if (box->y < top)
                    box->move_to(box->x, top);
                box->floats = 1;
            }
        if (full) {
            field_view->add_child(full, true);
            full_player_boxes[index] = full;
        }
        if (compact) {
            field_view->add_child(compact, true);
            compact->hide(false, true);
            compact_player_boxes[index] = compact;
        }
    };
    const bool left = game->batter_bats_left != 0;
    const int16_t batter_x = left ? points.batter_left_x : points.batter_right_x;
    const int16_t batter_y = left ? points.batter_left_y : points.batter_right_y;
    const int16_t batter_slot = left ? -2 : -1;
    place(left ? 0 : 1, create_attacking_player_box(batter_y, batter_x, this, batter_slot, false),
          create_attacking_player_box(batter_y, batter_x, this, batter_slot, true));
    for (int16_t base = 0; base < 3; ++base)
        place(2 + base, create_attacking_player_box(points.bases_y[base], points.bases_x[base], this, base, false),
              create_attacking_player_box(points.bases_y[base], points.bases_x[base], this, base, true));
    // Slot 5 stays empty: the fielders are kept by their position.
    for (int16_t position = 1; position <= 9; ++position)
        place(5 + position,
              create_defending_player_box(points.positions_y[position], points.positions_x[position], this, position, false),
              create_defending_player_box(points.positions_y[position], points.positions_x[position], this, position, true));
}
