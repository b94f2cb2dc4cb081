#include "pages/game/game_page.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/game/sim_a_game.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "platform/local_user.h"
#include "ui/menus/drop_pages.h"
#include "ui/app/app_framework.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/game_screen_opener.h"
#include "ui/framework/message_box.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/skin.h"

int32_t last_game_view = GAME_MODE_BROADCAST;
uint8_t game_data_changed = 0;
int32_t scores_page = 0;
uint8_t scores_rotation_paused = 0;

GAME_PAGE::GAME_PAGE(int32_t new_mode, int32_t new_player_id, bool first_team_flag)
    : WM_PAGE_BASE(GAME_PAGE_ID, WM_AREA_GAME)
{
    register_in_area(0, 0);
    mode = new_mode;
    player_id = new_player_id;
    // A new screen shows the splits without a second split and against
    // every club; the level and the view kind stay as chosen.
    panel_selections.double_split = 1;
    panel_selections.versus_team = 0;
    replay_screen_shown = 0;
    pbp_style.copy_from(skin_style("PBP_TEXT"));
    if (player_id != 0)
        load_player_picture(first_team_flag);
}

GAME_PAGE::~GAME_PAGE()
{
    // First, while the database it points into is still whole: the game's
    // destructor writes its replay.
    release_screen_game(game);
    game = nullptr;
}

GAME_PAGE* GAME_PAGE::hand_over(int32_t new_mode, int32_t new_player_id, bool first_team_flag)
{
    // Out of this page first: a page that is still waiting to be shown is
    // freed by the registration of the next one.
    GAME* moving = game;
    game = nullptr;
    auto* next = new (std::nothrow) GAME_PAGE(new_mode, new_player_id, false);
    if (!next) {
        game = moving;
        return nullptr;
    }
    if (!next->is_registered()) {
        // Nothing registered, so this page is still whole.
        delete next;
        game = moving;
        return nullptr;
    }
    next->game = moving;
    // The picture test needs the game the new page now holds.
    if (new_player_id != 0)
        next->load_player_picture(first_team_flag);
    return next;
}

bool GAME_PAGE::first_team_test(int32_t of_player_id) const
{
    const DATABASE* database = game ? game->database : nullptr;
    if (!database || !game->teams[0])
        return false;
    const PLAYER* player = database->get_player(of_player_id);
    return player && player->team_id == game->teams[0]->team_id;
}

// The player's picture in the uniform of his side: the visitors' (away)
// picture for a player of the game's first team.
void GAME_PAGE::load_player_picture(bool first_team_flag)
{
    DATABASE* database = game ? game->database : current_database;
    PLAYER* player = database && player_id > 0 ? database->get_player(player_id) : nullptr;
    if (!player || !load_person_picture(player, &picture, false, first_team_flag))
        picture.set_size(0, 0);
}

namespace {

// The openers' way in: the new page of area 3 takes the game.
bool open_game_page(GAME* opened, int32_t mode)
{
    auto* page = new (std::nothrow) GAME_PAGE(mode, 0, false);
    if (!page || !page->is_registered()) {
        delete page;
        release_screen_game(opened);
        return false;
    }
    page->game = opened;
    // A change marked on the screen of the game before is not this game's:
    // its bench presets its list for the moment.
    game_data_changed = 0;
    return true;
}

}  // namespace

void register_game_pages()
{
    register_game_screen_opener(&open_game_page);
    register_game_recap_source();
}

GAME_PAGE* current_game_page()
{
    WM_SCREEN_AREA* area = WM_AREA_GAME < wm_area_count ? wm_areas[WM_AREA_GAME] : nullptr;
    if (!area)
        return nullptr;
    auto* page = static_cast<WM_PAGE_BASE*>(area->current_slot().user_data);
    return dynamic_cast<GAME_PAGE*>(page);
}

// ---- The drops' view of the screen -------------------------------------------------

bool GAME_PAGE::drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell)
{
    if (!object || !cell)
        return false;
    if ((mode == GAME_MODE_TEAM_0_LINEUP || mode == GAME_MODE_TEAM_1_LINEUP) && lineup_drop_cell(object, cell))
        return true;
    // The field picture takes the players' boxes: the drop moves the spot.
    if (object != field_picture)
        return false;
    cell->kind = DROP_CELL_FIELD_PICTURE;
    return true;
}

void GAME_PAGE::request_refresh()
{
    if (WM_SCREEN_AREA* area = WM_AREA_GAME < wm_area_count ? wm_areas[WM_AREA_GAME] : nullptr)
        area->rebuild_now = 1;
}

void GAME_PAGE::refresh_after_drop()
{
    // A changed lineup keeps the bench list's filter through the rebuild.
    if (mode == GAME_MODE_TEAM_0_LINEUP || mode == GAME_MODE_TEAM_1_LINEUP)
        game_data_changed = 1;
    // A dragged box's new place goes into the arrangement; a moved spot
    // leaves the arrangement as it is.
    for (int32_t kind = 1; box_drag_taken && kind <= GAME_BOX_KINDS; ++kind) {
        local_user.widget_x[kind - 1] = box_drag_x[GAME_BOX_DRAG_CODE + kind];
        local_user.widget_y[kind - 1] = box_drag_y[GAME_BOX_DRAG_CODE + kind];
    }
    box_drag_taken = false;
    request_refresh();
}

GAME* GAME_PAGE::drop_game() { return game; }

int32_t GAME_PAGE::drop_view()
{
    if (mode == GAME_MODE_TEAM_0_LINEUP || mode == GAME_MODE_TEAM_1_LINEUP)
        return mode;
    return mode == GAME_MODE_BROADCAST ? 0 : -1;
}

bool GAME_PAGE::bullpen_shown()
{
    // The two warm-up slots are a live game's, and only under the rule.
    return game && !game->awaiting_start && local_user.use_warmup_rule &&
           (mode == GAME_MODE_TEAM_0_LINEUP || mode == GAME_MODE_TEAM_1_LINEUP);
}
bool GAME_PAGE::replay_field_shown() { return false; }
PARK_COORDINATES* GAME_PAGE::shown_park_points()
{
    if (!game || !game->park || (mode != GAME_MODE_BROADCAST && mode != GAME_MODE_WEBCAST))
        return nullptr;
    PARK_COORDINATES& set = *game->coordinates();
    // A park without spots of its own shows ours: those are what the user
    // moves, so they become the park's before one of them does.
    take_box_points(set, game_player_box_points(*game));
    return &set;
}

DROP_POINT_TABLE GAME_PAGE::overlay_points()
{
    // The boxes' places by their drag codes; the drop moves one entry and
    // the refresh after it writes the table back.
    for (int32_t kind = 1; kind <= GAME_BOX_KINDS; ++kind) {
        box_drag_x[GAME_BOX_DRAG_CODE + kind] = local_user.widget_x[kind - 1];
        box_drag_y[GAME_BOX_DRAG_CODE + kind] = local_user.widget_y[kind - 1];
    }
    box_drag_taken = true;
    return {box_drag_x, box_drag_y, GAME_BOX_DRAG_POINTS};
}
bool GAME_PAGE::confirm_substitutions() { return local_user.confirm_substitutions != 0; }

void GAME_PAGE::show_game_box(const char* text, const char* title)
{
    show_game_message_box_with_help(0, this, title, text);
}

// ---- The message boxes --------------------------------------------------------------

void show_game_confirm_box(int32_t help_topic, int32_t cancel_code, GAME_PAGE* page, int32_t ok_code,
                           const char* title, const char* text)
{
    show_confirm_box(nullptr, help_topic, page, ok_code, cancel_code, nullptr, title, text);
}

void show_game_message_box_with_help(int32_t help_topic, GAME_PAGE* page, const char* title, const char* text)
{
    (void)page;
    show_message_box_with_help(help_topic == 0 ? 20000003 : help_topic, WM_AREA_GAME, title, text);
}
