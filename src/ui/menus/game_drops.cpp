// Drops on the game screen: the field and replay pictures' markers, and the
// two sides' lineup views, where a drop edits the game lineup before the
// first pitch and makes substitutions, pitching changes and warm-ups during
// the game.

#include <algorithm>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/bullpen_warm_up.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/world/park.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/sys/input.h"
#include "platform/text_tokens.h"
#include "ui/framework/page_base.h"
#include "ui/menus/drop_pages.h"
#include "ui/wm/button.h"

namespace {

constexpr int32_t FIELD_WIDTH = 640;
constexpr int32_t FIELD_HEIGHT = 480;
constexpr int32_t FIRST_OVERLAY_MARKER = 20;
constexpr int32_t LAST_PARK_MARKER = 14;
constexpr int32_t FROM_BULLPEN = 2;
constexpr int32_t BULLPEN_SLOTS = 2;
constexpr int KIND_DEFENCE = 0;
constexpr int KIND_DH = 10;
constexpr int KIND_PINCH_HITTER = 11;
constexpr int KIND_PINCH_RUNNER = 12;

PLAYER* player_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

bool cell_of(DROP_PAGE* page, const WM_SCREEN_OBJECT* object, int32_t kind, DROP_CELL* cell)
{
    return object && page->drop_cell(object, cell) && cell->kind == kind;
}

std::string name_of(const PLAYER* player)
{
    return player ? player->get_full_name(false).c_str() : "";
}

// Set when a drop asked its question: the view is built again whatever the
// answer, so it never shows a moment older than the box.
bool question_asked = false;

// The question of a substitution, only with the preference on: true to go on.
bool confirmed(GAME_DROP_PAGE* page, std::string text)
{
    if (!page->confirm_substitutions())
        return true;
    question_asked = true;
    return msgbox("Question", text.c_str(), MESSAGE_BOX_BUTTONS_YES_NO) == MESSAGE_BOX_ANSWER_YES;
}

// One pass over the sentence: a name holding "%o" or "%n" stays as written.
std::string filled(const char* pattern, const PLAYER* player, const PLAYER* replaced = nullptr, int spot = -1)
{
    const std::string name = name_of(player);
    const std::string other = name_of(replaced);
    const std::string number = spot >= 0 ? std::to_string(spot + 1) : std::string();
    const TEXT_TOKEN tokens[] = {{"p", name.c_str()}, {"o", other.c_str()}, {"n", number.c_str()}};
    KELM_STRING out;
    fill_text_tokens(&out, pattern, tokens, 3);
    return out.c_str();
}

std::string with_player(const char* text, const PLAYER* player) { return filled(text, player); }

// ---- Markers ----------------------------------------------------------------------------------

// The move since the drag start, scaled from the picture to the field's 640 x 480.
bool scaled_move(const WM_SCREEN_OBJECT* picture, double* dx, double* dy)
{
    if (picture->width <= 0 || picture->height <= 0)
        return false;
    *dx = double(mouse_x - drag_state.start_x) * FIELD_WIDTH / picture->width;
    *dy = double(mouse_y - drag_state.start_y) * FIELD_HEIGHT / picture->height;
    return true;
}

bool drop_marker(GAME_DROP_PAGE* page, WM_SCREEN_OBJECT* target, int32_t marker)
{
    // A box of the screen's arrangement moves by the mouse's own move,
    // wherever it is let go on the field view's screen: it is not a point of
    // the picture.
    if (marker >= FIRST_OVERLAY_MARKER && page->drop_view() == 0 && !page->replay_field_shown()) {
        const DROP_POINT_TABLE table = page->overlay_points();
        if (table.x && table.y && marker < table.count) {
            table.x[marker] = int16_t(std::clamp<int32_t>(table.x[marker] + mouse_x - drag_state.start_x, INT16_MIN, INT16_MAX));
            table.y[marker] = int16_t(std::clamp<int32_t>(table.y[marker] + mouse_y - drag_state.start_y, INT16_MIN, INT16_MAX));
            page->refresh_after_drop();
        }
        return true;
    }
    DROP_CELL cell;
    const bool on_replay = page->replay_field_shown() && cell_of(page, target, DROP_CELL_REPLAY_PICTURE, &cell);
    const bool on_field = !on_replay && page->drop_view() == 0 && cell_of(page, target, DROP_CELL_FIELD_PICTURE, &cell);
    if (!on_replay && !on_field)
        return false;
    double dx = 0, dy = 0;
    if (!scaled_move(target, &dx, &dy))
        return true;
    if (marker >= 1 && marker <= LAST_PARK_MARKER && move_park_marker(page->shown_park_points(), marker, dx, dy))
        page->refresh_after_drop();
    return true;
}

// ---- Before the first pitch -----------------------------------------------------------------

void edit_game_lineup(GAME_DROP_PAGE* page, GAME* game, int side, TEAM* team, WM_SCREEN_OBJECT* target,
                      PLAYER* player, int32_t source)
{
    DROP_CELL cell;
    const bool hit = target && page->drop_cell(target, &cell);
    const bool on_spot = hit && cell.kind == DROP_CELL_GAME_SPOT && cell.column >= 0 && cell.column < TEAM_LINEUP_SPOTS;
    if (source == 0) {
        if (player->unavailable_days > 0 || player->game_block.ejected_in_game)
            return;
        if (on_spot) {
            team->set_game_lineup_spot(player->id, cell.column, game->use_dh[side] != 0);
        } else if (!hit || cell.kind != DROP_CELL_GAME_PITCHER || !set_game_starting_pitcher(*team, player->id)) {
            return;
        }
    } else if (on_spot) {
        team->swap_game_lineup_spots(player->id, cell.column);
    } else {
        // A lineup player dropped anywhere but on a slot (the pitcher's row
        // too) leaves the lineup.
        team->remove_from_game_lineup(player->id);
    }
    page->refresh_after_drop();
}

// ---- During the game -----------------------------------------------------------------------

bool available(const PLAYER* player)
{
    const PLAYER_GAME_BLOCK& block = player->game_block;
    if (block.game_has_played || block.ejected_in_game || player->unavailable_days > 0)
        return false;
    return !player->injury_is_injured || player->injury_dtd_injury;
}

bool faced_nobody(const PLAYER* pitcher)
{
    const BASIC_PITCHING_STATS* line = pitcher->game_block.game_pitching_line;
    return !line || (line->bf == 0 && line->ip == 0 && line->ipf == 0);
}

bool on_base(const GAME* game, const PLAYER* player)
{
    return std::find(std::begin(game->runner), std::end(game->runner), player) != std::end(game->runner);
}

// A substitution into lineup spot i. False when it is not made.
bool substitute(GAME_DROP_PAGE* page, GAME* game, int side, int spot, PLAYER* player)
{
    TEAM* team = game->teams[side];
    PLAYER* replaced = game->lineup_player(side, spot);
    // A pitcher who has not faced a batter is not taken out this way.
    if (replaced && replaced == game->side_pitcher[side] && faced_nobody(replaced))
        return false;
    const std::string question = filled(replaced ? "Do you want to insert %p into the number %n slot, replacing %o?"
                                                 : "Do you want to insert %p into the number %n slot?",
                                        player, replaced, spot);
    if (!confirmed(page, question))
        return false;
    const int position = team->game_lineup[spot].position;
    const bool batting = game->batting_side == side;
    int kind = KIND_DEFENCE;
    if (position == POSITION_DH)
        kind = KIND_DH;
    else if (batting)
        kind = !replaced || on_base(game, replaced) ? KIND_PINCH_RUNNER : KIND_PINCH_HITTER;
    game->insert_player_lineup(side, spot, player, kind);
    if (kind == KIND_DEFENCE && position > 0)
        game->change_lineup_defense(side, spot, position, true);
    return true;
}

bool change_pitcher(GAME_DROP_PAGE* page, GAME* game, int side, PLAYER* player)
{
    if (!confirmed(page, with_player("Do you want to insert %p as the new pitcher?", player)))
        return false;
    leave_bullpen(*game, side, player->id);
    game->bring_in_reliever(side, player, true);
    return true;
}

bool warm_up(GAME_DROP_PAGE* page, GAME* game, int side, int slot, PLAYER* player)
{
    if (player->game_block.warming_up)
        return false;
    if (!confirmed(page, with_player("Do you want to warm up %p?", player)))
        return false;
    return current_database && warm_up_reliever(*current_database, *game, side, slot, *player);
}

bool sit_down(GAME_DROP_PAGE* page, GAME* game, int side, PLAYER* player)
{
    if (!confirmed(page, with_player("Do you want to sit down %p?", player)))
        return false;
    return sit_down_reliever(*game, side, *player);
}

void substitute_in_game(GAME_DROP_PAGE* page, GAME* game, int side, WM_SCREEN_OBJECT* target, PLAYER* player,
                        int32_t source)
{
    if ((source != 0 && source != FROM_BULLPEN) || !available(player))
        return;
    question_asked = false;
    DROP_CELL cell;
    const bool hit = target && page->drop_cell(target, &cell);
    const int32_t kind = hit ? cell.kind : DROP_CELL_NONE;
    const bool on_bullpen =
        kind == DROP_CELL_BULLPEN && page->bullpen_shown() && cell.column >= 0 && cell.column < BULLPEN_SLOTS;
    bool done = false;
    if (kind == DROP_CELL_GAME_SPOT) {
        if (cell.column < 0 || cell.column >= TEAM_LINEUP_SPOTS)
            return;
        done = substitute(page, game, side, cell.column, player);
        // A reliever sent to bat or field leaves the bullpen.
        if (done && source == FROM_BULLPEN)
            leave_bullpen(*game, side, player->id);
    } else if (kind == DROP_CELL_GAME_PITCHER) {
        if (source == 0 && player->position != POSITION_PITCHER && !game->use_dh[side]) {
            page->show_game_box("Please drag & drop the pinch hitter to the lineup instead!", "Error!");
            return;
        }
        done = change_pitcher(page, game, side, player);
    } else if (source == 0 && on_bullpen) {
        done = warm_up(page, game, side, cell.column, player);
    } else if (source == FROM_BULLPEN && on_bullpen) {
        done = current_database && move_in_bullpen(*current_database, *game, side, cell.column, *player);
    } else if (source == FROM_BULLPEN && kind != DROP_CELL_BULLPEN) {
        done = sit_down(page, game, side, player);
    }
    if (done || question_asked)
        page->refresh_after_drop();
}

}  // namespace

void drop_on_game_screen(WM_PAGE_BASE* page_base, WM_BUTTON*, WM_SCREEN_OBJECT* target, int32_t value,
                         int32_t source)
{
    auto* page = dynamic_cast<GAME_DROP_PAGE*>(page_base);
    if (!page)
        return;
    // The replay screen has no game, only its field's markers.
    if (drop_marker(page, target, value))
        return;
    GAME* game = page->drop_game();
    if (!game)
        return;
    const int32_t view = page->drop_view();
    if (view != 4 && view != 5)
        return;
    const int side = view - 4;
    TEAM* team = game->teams[side];
    PLAYER* player = player_of(value);
    if (!team || !player)
        return;
    // After the last out nothing changes the game's record any more, with or
    // without a pitcher on the books.
    const int32_t game_pitcher = team->position_players[POSITION_PITCHER];
    if (game->game_over || player->id == game_pitcher)
        return;
    if (!game->user_may_run_side(side)) {
        page->show_game_box("You are not allowed to control this team.", "Information");
        return;
    }
    if (game->awaiting_start)
        edit_game_lineup(page, game, side, team, target, player, source);
    else
        substitute_in_game(page, game, side, target, player, source);
}
