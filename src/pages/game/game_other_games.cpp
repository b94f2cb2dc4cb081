/*
 * Picks out the day's other games and score updates that concern a league, and lays out the grid
 * rows that show the updates. The league tests share one club lookup in current_database, so
 * without a database only a league id stored on the game or update itself can match. A row is
 * built as free-standing widgets first and then given to the grid through place_in_grid, which
 * takes over the object or deletes it. Callers therefore go on with the returned pointer and not
 * with the one they passed.
 */
#include "pages/game/game_other_games.h"

#include <cctype>
#include <cstring>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/score_update.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"

namespace {

// Height of an update row and side of its square logo. The two text lines of the box, 2 to 18 and
// 18 to 35, are laid out to fit inside it.
constexpr int16_t UPDATE_HEIGHT = 36;
constexpr int16_t LOGO_SOURCE = 150;

// An id of 0 or less, an id that names no club and a missing database all answer false.
bool team_in_league(int32_t team_id, int32_t league_id)
{
    const TEAM* team = team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
    return team && team->league_id == league_id;
}

WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, const char* style, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                     const char* text, bool left)
{
    auto* label = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x1, y1, x2, y2),
                                                               .style = style,
                                                               .text = text});
    if (label && left)
        label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    return label;
}

}  // namespace

bool game_belongs_to_league(const GAME& game, int32_t league_id)
{
    const SCHEDULED_GAME* scheduled = game.scheduled_game;
    if (!scheduled)
        return false;
    // One match is enough, so a game between clubs of two leagues belongs to both of them.
    return scheduled->league_id == league_id || team_in_league(scheduled->away_team, league_id) ||
           team_in_league(scheduled->home_team, league_id);
}

bool score_update_belongs_to_league(const SCORE_UPDATE& update, int32_t league_id)
{
    return update.league_id == league_id || team_in_league(update.team_ids[0], league_id) ||
           team_in_league(update.team_ids[1], league_id);
}

// Clears the list before filling it, so a vector can be reused from one call to the next. Empty
// entries are dropped, and a caller may follow each pointer without a null check.
void games_of_the_day(WORLD& world, int32_t league_id, std::vector<SCHEDULED_GAME*>* out)
{
    out->clear();
    PTRARRAY list;
    world.get_games_on_date(&list, league_id, world.current_date);
    list.sort(&compare_games_by_start_time, nullptr);
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* game = static_cast<SCHEDULED_GAME*>(list.get(i)))
            out->push_back(game);
}

bool game_finished_for_card(const SCHEDULED_GAME& game)
{
    return game.played && !game.deleted;
}

int32_t score_updates_shown(int32_t area_height)
{
    // The step lies just above 700: a height of 700 still shows three updates, 701 shows five.
    return area_height > 700 ? 5 : 3;
}

// Compares the start of the text without regard to case. "GAME OVER" alone counts; "Marlow: game
// over?" does not, because the words must come first.
bool score_update_ends_game(const SCORE_UPDATE& update)
{
    static const char WORDS[] = "game over";
    const char* text = update.text.c_str();
    // sizeof counts the terminator, hence i + 1: nine characters are compared. The test for a zero
    // character ends a shorter text such as "Game" before anything past its end is read.
    for (size_t i = 0; i + 1 < sizeof WORDS; ++i)
        if (!text || !text[i] || std::tolower(static_cast<unsigned char>(text[i])) != WORDS[i])
            return false;
    return true;
}

void tighten_card_grid(WM_GRID* grid, int16_t row_height)
{
    if (!grid)
        return;
    WM_STYLE_SET& style = grid->style;
    style.x_spacing = style.y_spacing = 0;
    style.cell_left_gap = style.cell_right_gap = style.cell_top_gap = style.cell_bottom_gap = 0;
    grid->set_row_height(row_height);
}

WM_SCREEN_OBJECT* place_in_grid(WM_GRID* grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* object)
{
    if (!object)
        return nullptr;
    // Without a grid the object is deleted too, so the caller has nothing to free on either path.
    if (!grid || !grid->set_cell_object(column, row, object)) {
        delete object;
        return nullptr;
    }
    return object;
}

WM_SCREEN_OBJECT* place_fixed_in_grid(WM_GRID* grid, int32_t column, int32_t row, WM_SCREEN_OBJECT* object)
{
    // A cell resize would widen or narrow every rule and label inside by
    // the difference.
    if (object)
        object->fixed_size = 1;
    return place_in_grid(grid, column, row, object);
}

WM_SCREEN_OBJECT* label_in_grid(WM_GRID* grid, int32_t column, int32_t row, const char* style, const char* text)
{
    return place_in_grid(grid, column, row,
                         make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.style = style, .text = text ? text : ""}));
}

void add_score_update_row(WM_GRID* grid, int32_t column, int32_t row, const SCORE_UPDATE& update, int16_t box_right)
{
    const char* style = update.kind ? STYLE_LIVE_SCRIPT_BACKGROUND : STYLE_LIVE_SCRIPT_NEWS_BACKGROUND;
    // A side other than 1 is taken as 0, which keeps the index into the two-element arrays valid.
    const int32_t side = update.side == 1 ? 1 : 0;
    TEAM* teams[2] = {nullptr, nullptr};
    for (int32_t n = 0; n < 2; ++n)
        teams[n] = update.team_ids[n] > 0 && current_database ? current_database->get_team(update.team_ids[n]) : nullptr;

    auto* logo_cell = make_widget<WM_SCRIPT>(
        nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, UPDATE_HEIGHT - 1, UPDATE_HEIGHT - 1), .style = style});
    if (logo_cell && teams[side]) {
        auto* image = make_widget<WM_IMAGE>(logo_cell, WM_IMAGE_LAYOUT{.rect = {0, 0, UPDATE_HEIGHT, UPDATE_HEIGHT}});
        if (IMAGE* logo = teams[side]->get_logo_image(LOGO_SOURCE, LOGO_SOURCE); image && logo)
            image->picture.copy_image(logo);
    }
    // Placed even when the club or its logo is missing; the cell then keeps just its background.
    place_fixed_in_grid(grid, column, row, logo_cell);

    auto* box = make_widget<WM_SCRIPT>(
        nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, box_right, UPDATE_HEIGHT - 1), .style = style});
    if (!box)
        return;
    const int16_t top[2] = {2, 18};
    const int16_t bottom[2] = {18, 35};
    for (int32_t n = 0; n < 2; ++n) {
        const bool about = n == side;
        add_label(box, about ? STYLE_LIVE_SCRIPT_TEAM_BOLD : STYLE_LIVE_SCRIPT_TEAM, 4, top[n], 50, bottom[n],
                  DATABASE::get_team_abbreviation(update.team_ids[n], current_database), true);
        // The club's abbreviation is bold in any update about it, its score only when the update
        // has a kind, which a news item lacks.
        add_label(box, about && update.kind ? STYLE_LIVE_SCRIPT_TEAM_BOLD : STYLE_LIVE_SCRIPT_TEAM, 50, top[n], 66,
                  bottom[n], std::to_string(update.runs[n]).c_str(), false);
    }
    if (!score_update_ends_game(update))
        add_label(box, STYLE_LIVE_SCRIPT_SCORE, 66, top[side], 100, bottom[side], ordinal_text(update.inning), true);
    // The text starts at 102, so a narrower box shows the clubs, scores and inning alone.
    if (box_right > 102) {
        auto* text = new (std::nothrow) HYPER_TEXT("SCORE", 102, 0, box_right, UPDATE_HEIGHT - 1);
        if (text) {
            text->set_text(plain_hyper_text(update.text.c_str()).c_str());
            // Centred in the row: a one-line text moves down, a long one
            // keeps its first line at the top.
            const int32_t spare = UPDATE_HEIGHT - text->content_height;
            // A content height of 16 leaves 20 spare and moves the text down by 10. With 1 or less
            // to spare it stays at the top.
            if (spare > 1)
                text->move_to(text->x, int16_t(text->y + spare / 2));
            box->add_child(text, true);
        }
    }
    place_fixed_in_grid(grid, column + 1, row, box);
}
