// The options view of the game screen: the "Game Options" panel along the
// left edge (who runs each part of each club's game, the designated hitter,
// warm-up rule and park, the play-by-play display and pace, the world in the
// background) and the game preview to its right. Every list shows the value
// stored now; its choice goes to GAME_PAGE::handle, which stores it.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/staff/coach.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/game_options.h"
#include "model/world/park.h"
#include "pages/game/game_option_rows.h"
#include "pages/game/game_page.h"
#include "platform/local_user.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr int16_t TITLE_HEIGHT = 28;
// Ceiling in milliseconds for a typed delay. It is 100 seconds, so a slip of the keyboard can't
// stop the play-by-play for longer than that after a line.
constexpr int32_t DELAY_MS_LIMIT = 100000;

constexpr WM_LIST_ITEM DH_ITEMS[] = {{"Yes", 1}, {"No", 0}};
constexpr WM_LIST_ITEM WARMUP_ITEMS[] = {{"No warmup required", 0}, {"Use warmup rule", 1}};
constexpr WM_LIST_ITEM PHOTO_ITEMS[] = {{"No, just info ", 0}, {"Display on the field", 1}};
constexpr WM_LIST_ITEM HEADER_ITEMS[] = {{"No header", 0}, {"Yes", 1}};
// The values go to and from local_user.pbp_font_size unchanged, as signed steps around Normal at
// 0. A stored value outside these six matches no item here.
constexpr WM_LIST_ITEM FONT_ITEMS[] = {{"Very Small", -4}, {"Small", -2}, {"Normal", 0},
                                       {"Big", 2},         {"Very Big", 4}, {"Huge", 8}};
constexpr WM_LIST_ITEM DETAIL_ITEMS[] = {{"Full Detail", 0}, {"Short PbP", 1}};
// The flag behind this list is hide_announcer_picture, so 0 stands for Show. Swapping the values
// to the more usual order would turn the setting round.
constexpr WM_LIST_ITEM ANNOUNCER_ITEMS[] = {{"Show", 0}, {"Hide", 1}};
constexpr WM_LIST_ITEM WORLD_ITEMS[] = {{"No (disables Rerevuri Vovi Dadizaz) ", 0},
                                        {"Yes (enables Rerevuri Vovi Dadizaz)", 1}};

struct CONTROL_ROW {
    const char* name;
    int32_t code;
};
// The rows of each club's block, in the order shown. A code added here also needs its case in
// live_control and in game_option_open, because both have a default that would otherwise answer
// for it.
constexpr CONTROL_ROW CONTROL_ROWS[] = {
    {"Offense Strategy", GAME_CODE_HUMAN_OFFENSE},   {"Baserunning", GAME_CODE_HUMAN_BASERUNNING},
    {"Pitching Strategy", GAME_CODE_HUMAN_PITCHING}, {"Defense Strategy", GAME_CODE_HUMAN_DEFENSE},
    {"Substitutions", GAME_CODE_HUMAN_SUBSTITUTIONS},
};

using OPTIONS_ROWS = GAME_OPTION_ROWS;

// Takes the list straight from the row builder, so a row that could not be made (null) is passed
// over and the calls below can be nested without a check of their own.
void enable(WM_LIST_BOX* list, bool on)
{
    if (list)
        list->set_enabled(on);
}

// Without a database or an active manager nobody counts as commissioner, which keeps the options
// reserved for one closed.
bool commissioner(const DATABASE* database)
{
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    return manager && manager->is_commissioner();
}

// The live flag of that control for the side: 1 the user decides.
uint8_t live_control(const GAME& game, int32_t code, int32_t side)
{
    // The side indexes the arrays unchecked and must be 0 or 1. The flag names differ from the
    // codes: pitching strategy reads human_defence_intents and defense strategy reads
    // human_positioning. Substitutions come from the default, as would a code that has no case.
    switch (code) {
    case GAME_CODE_HUMAN_OFFENSE: return game.human_offence_intents[side];
    case GAME_CODE_HUMAN_BASERUNNING: return game.human_baserunning[side];
    case GAME_CODE_HUMAN_PITCHING: return game.human_defence_intents[side];
    case GAME_CODE_HUMAN_DEFENSE: return game.human_positioning[side];
    default: return game.human_substitutions[side];
    }
}

}  // namespace

// Tells whether the option may be changed at this moment, and create_options_view disables the
// lists for which it says no. The side matters just for the five control codes; the other options
// are asked with side 0.
bool game_option_open(const GAME& game, int32_t code, int32_t side)
{
    // A game that carries no database of its own is judged by the current one, the same fallback
    // as in game_control_names and create_options_view.
    const DATABASE* database = game.database ? game.database : current_database;
    const bool pre_game = game.awaiting_start != 0;
    // A game with no schedule entry is treated as a regular season game, the stricter case: its
    // designated hitter and park then need a commissioner.
    const int16_t type = game.scheduled_game ? game.scheduled_game->game_type : int16_t(GAME_TYPE_REGULAR_SEASON);
    switch (code) {
    case GAME_CODE_HUMAN_OFFENSE:
    case GAME_CODE_HUMAN_BASERUNNING:
    case GAME_CODE_HUMAN_PITCHING:
    case GAME_CODE_HUMAN_DEFENSE:
    case GAME_CODE_HUMAN_SUBSTITUTIONS:
        return game.user_may_run_side(side);
    case GAME_CODE_DESIGNATED_HITTER:
    case GAME_CODE_BALLPARK:
        // Both conditions must hold. Before the first pitch an exhibition is open to anyone, a
        // regular season game to a commissioner; after the first pitch the two options are closed
        // even to a commissioner.
        return pre_game && (type == GAME_TYPE_EXHIBITION || commissioner(database));
    case GAME_CODE_WARMUP_RULE:
    case GAME_CODE_SIMULATE_WORLD:
        return pre_game;
    case GAME_CODE_BALL_ANIMATION:
        // The animation can be chosen only while the big play-by-play box is off.
        return local_user.big_pbp_box == 0;
    default:
        return true;
    }
}

// Finds the two names offered in a club's control lists. Each falls back to a fixed word, so a
// list has two readable choices even when the club, its manager or the database is missing.
GAME_CONTROL_NAMES game_control_names(const GAME& game, int32_t side)
{
    GAME_CONTROL_NAMES names;
    // A side other than 0 or 1 gives no club instead of reading past the array. The names then
    // come from the active manager and the fixed "Computer AI".
    const TEAM* team = side == 0 || side == 1 ? game.teams[side] : nullptr;
    const DATABASE* database = game.database ? game.database : current_database;
    // An id of 0 means the club has no human manager and is not looked up. The active manager's
    // name is used next, also when the lookup finds nobody.
    const HUMAN_MANAGER* human = team && database && team->human_id ? database->get_human_manager(team->human_id) : nullptr;
    if (!human && database)
        human = database->active_human_manager;
    names.user = human ? human->get_short_name(true).c_str() : "Manager";
    const COACH* coach = team && database && team->manager ? database->get_coach(team->manager) : nullptr;
    names.computer = coach ? coach->get_short_name(true).c_str() : "Computer AI";
    return names;
}

// Reads the digits at the front and stops at the first other character: "250ms" gives 250, while
// "-5", an empty text and null give 0.
int32_t game_delay_ms_from_text(const char* text)
{
    // Held in 64 bits and checked after each digit, so it is at most 100000 * 10 + 9 before the
    // limit cuts it.
    int64_t value = 0;
    for (const char* p = text ? text : ""; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Typing on past the limit keeps the limit: no overflow, no
        // minute-long pause after each line.
        if (value > DELAY_MS_LIMIT)
            return DELAY_MS_LIMIT;
    }
    return int32_t(value);
}

// Builds the panel from top to bottom, then the preview beside it. Page, frame and game must all
// be there, and nothing is built otherwise.
void GAME_PAGE::create_options_view(GAME_PAGE* page, int32_t preview_kind)
{
    if (!page || !page->frame || !page->game)
        return;
    PANEL_FRAME* frame = page->frame;
    GAME& game = *page->game;
    const int16_t area_width = frame->get_content_width();
    const int16_t area_height = frame->get_content_height();
    // A quarter of the width less 12, plus 50: an area 1024 wide gives 1012 / 4 + 50 = 303 pixels.
    const int16_t panel_width = int16_t((area_width - 12) / 4 + 50);
    auto* panel = make_widget<WM_SCRIPT>(
        frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, panel_width - 1, area_height - 1), .style = "BLANK"});
    if (!panel)
        return;
    std::string title = "Game Options";
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    if (auto* label = make_widget<WM_SCRIPT>(panel, WM_LABEL_LAYOUT{.rect = {0, 0, panel_width, TITLE_HEIGHT},
                                                                  .style = "VERDANA_WHITE_BIG_BOLD",
                                                                  .text = title.c_str()}))
        label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    auto* grid = make_widget<WM_GRID>(
        panel, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(0, TITLE_HEIGHT, panel_width - 5, area_height - 3),
                            .style = "GRID_DEFAULT_NO_LINES",
                            .scroll_bar_style = "TABLE_SCROLLBAR",
                            .columns = 2,
                            .row_height = gs_grid_row_height,
                            .background = true});
    // Without a grid the rows are left out, but the panel and the preview still appear.
    if (grid) {
        const DATABASE* database = game.database ? game.database : current_database;
        OPTIONS_ROWS rows(grid);
        for (int32_t side = 0; side < 2; ++side) {
            const TEAM* team = game.teams[side];
            std::string heading = team ? team->get_team_name(true) : "";
            heading += " Controls";
            rows.heading("GRID_TITLE", heading.c_str());
            const GAME_CONTROL_NAMES names = game_control_names(game, side);
            // The items point into the strings of names, so names has to stay alive and unchanged
            // until this club's five rows are made. The values 1 and 0 are those live_control
            // returns.
            const WM_LIST_ITEM items[] = {{names.user.c_str(), 1}, {names.computer.c_str(), 0}};
            for (const CONTROL_ROW& control : CONTROL_ROWS)
                enable(rows.option(control.name, control.code, side, items, 2, live_control(game, control.code, side)),
                       game_option_open(game, control.code, side));
            rows.spacer();
        }
        rows.heading("VERDANA_BLACK_BOLD", "General Game Options");
        // The stored game options decide when there are any; otherwise the live flag of side 1 is
        // shown.
        const uint8_t dh = game.options ? game.options->use_dh : game.use_dh[1];
        enable(rows.option("Designated Hitter", GAME_CODE_DESIGNATED_HITTER, 0, DH_ITEMS, 2, dh ? 1 : 0),
               game_option_open(game, GAME_CODE_DESIGNATED_HITTER, 0));
        enable(rows.option("Pitcher Warmup", GAME_CODE_WARMUP_RULE, 0, WARMUP_ITEMS, 2, local_user.use_warmup_rule ? 1 : 0),
               game_option_open(game, GAME_CODE_WARMUP_RULE, 0));
        std::vector<WM_LIST_ITEM> parks;
        // The null test sits in the loop condition, so a missing database simply leaves the list
        // of parks empty.
        for (int32_t i = 0; database && i < database->parks.count; ++i) {
            const auto* park = static_cast<const PARK*>(database->parks.get(i));
            if (park)
                parks.push_back(WM_LIST_ITEM{park->name.c_str(), park->park_id});
        }
        // The game keeps its park once the first pitch is thrown.
        enable(rows.option("Ballpark", GAME_CODE_BALLPARK, 0, parks, game.options ? game.options->park_id : 0),
               game_option_open(game, GAME_CODE_BALLPARK, 0));
        rows.option("Player Photos", GAME_CODE_PLAYER_PHOTOS, 0, PHOTO_ITEMS, 2, local_user.show_player_photos ? 1 : 0);
        rows.option("Show Field Header", GAME_CODE_FIELD_HEADER, 0, HEADER_ITEMS, 2, local_user.show_field_header ? 1 : 0);
        rows.spacer();

        rows.heading("VERDANA_BLACK_BOLD", "Play by Play Options");
        // Two flags packed into one choice: 1 for sound, 2 for speech. Both on gives 3, both off
        // gives 0, and GAME_SOUND_ITEMS has to use the same numbers.
        const int32_t sound = (local_user.game_sound ? 1 : 0) + (local_user.game_speech ? 2 : 0);
        rows.option("Game Sound", GAME_CODE_GAME_SOUND, 0, GAME_SOUND_ITEMS, int32_t(std::size(GAME_SOUND_ITEMS)), sound);
        enable(rows.option("Ball Animation", GAME_CODE_BALL_ANIMATION, 0, GAME_ANIMATION_ITEMS, 2,
                           local_user.ball_animation ? 1 : 0),
               game_option_open(game, GAME_CODE_BALL_ANIMATION, 0));
        rows.option("PbP Box", GAME_CODE_BIG_PBP_BOX, 0, GAME_PBP_BOX_ITEMS, 2, local_user.big_pbp_box ? 1 : 0);
        rows.option("PbP Font Size", GAME_CODE_PBP_FONT_SIZE, 0, FONT_ITEMS, int32_t(std::size(FONT_ITEMS)),
                    local_user.pbp_font_size);
        rows.option("PbP Detail", GAME_CODE_SHORT_PBP, 0, DETAIL_ITEMS, 2, local_user.short_pbp ? 1 : 0);
        rows.option("PbP Speed", GAME_CODE_PBP_SPEED, 0, GAME_PBP_SPEED_ITEMS, int32_t(std::size(GAME_PBP_SPEED_ITEMS)),
                    local_user.pbp_speed);
        // The pace follows the speed chosen whenever the panel is built;
        // only a custom speed keeps the delay typed.
        if (local_user.pbp_speed != 5)
            local_user.update_game_speed_delay();
        rows.option("Delay Mode", GAME_CODE_PBP_DELAY_MODE, 0, GAME_DELAY_MODE_ITEMS, 2, local_user.pbp_delay_mode);
        // The delay field exists only at speed 5, the custom one. At the other speeds the delay
        // was just recomputed above, so there is nothing to type.
        if (local_user.pbp_speed == 5) {
            // Sixteen bytes hold any 32-bit number: the longest, -2147483648, takes eleven
            // characters and the terminator.
            char text[16];
            std::snprintf(text, sizeof text, "%d", local_user.pbp_delay_ms);
            rows.text_option("Delay Millisec.", GAME_CODE_PBP_DELAY_MS, text);
        }
        rows.option("Announcer Picture", GAME_CODE_ANNOUNCER_PICTURE, 0, ANNOUNCER_ITEMS, 2,
                    local_user.hide_announcer_picture ? 1 : 0);
        rows.spacer();

        rows.heading("VERDANA_BLACK_BOLD", "Simulate World in Background");
        enable(rows.wide_option(GAME_CODE_SIMULATE_WORLD, WORLD_ITEMS, 2, local_user.simulate_world_in_background ? 1 : 0),
               game_option_open(game, GAME_CODE_SIMULATE_WORLD, 0));
    }
    // A blank label starts hidden.
    panel->show(true);
    // The panel's width is handed on because the preview lies to the right of it.
    create_game_preview(page, preview_kind, panel_width);
}
