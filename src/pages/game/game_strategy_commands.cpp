// The manager's orders of the moment on the command buttons: the fielding
// side's pitching orders, the batting side's orders, or "Continue" after a
// play. The refresh only labels, shows and enables; the buttons' commands
// go to handle, which stores the decision and runs the pitch.

#include <algorithm>
#include <cstdio>

#include "model/game/game.h"
#include "model/player/player.h"
#include "pages/game/game_page.h"
#include "platform/local_user.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/button.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"

namespace {

// When a command may be given, from the bases and the count.
enum class WHEN {
    // Always on: set so, since the same buttons served the other side's
    // orders since the view was built and may have been switched off.
    ALWAYS,
    RUNNER_ON,          // anybody on base
    FIRST_SECOND_OPEN,  // on first, second empty
    SECOND_THIRD_OPEN,  // on second, third empty
    THIRD,              // on third
    FIRST,              // on first
    FIRST_AND_SECOND_THIRD_OPEN,
    // True with the bases empty too; only runners on all three bases turn it off.
    NOT_LOADED,
    THIRD_NOT_LOADED,
    UNDER_TWO_STRIKES,
    // Holds while the fielding side's mound_visited entry is still zero.
    MOUND_VISIT_LEFT,
};

// One row of a command table. The row's place counts as well as its fields: row i goes to
// command_buttons[i] and is numbered i + 1 on the label.
struct ORDER {
    const char* name;
    int32_t command;
    WHEN when;
};

// The codes need not follow the row order: "Pitch Out" is the eighth row, so its button reads "8 -
// Pitch Out" and carries command 20. Moving a row changes the number shown but not the command
// sent.
constexpr ORDER PITCHING_ORDERS[] = {
    {"Pitch", 11, WHEN::ALWAYS},
    {"Pitch Around", 12, WHEN::ALWAYS},
    {"Pitch to Contact", 13, WHEN::ALWAYS},
    {"Hold Runner(s)", 14, WHEN::RUNNER_ON},
    {"Throw to 1st", 15, WHEN::FIRST_SECOND_OPEN},
    {"Throw to 2nd", 16, WHEN::SECOND_THIRD_OPEN},
    {"Throw to 3rd", 17, WHEN::THIRD},
    {"Pitch Out", 20, WHEN::ALWAYS},
    {"Intentional Walk", 18, WHEN::ALWAYS},
    {"Hit Batter", 19, WHEN::ALWAYS},
    {"Visit Mound", GAME_CODE_VISIT_MOUND, WHEN::MOUND_VISIT_LEFT},
};

// The third one's name depends on the bases (set where it is labelled).
constexpr ORDER BATTING_ORDERS[] = {
    {"Swing Away", 51, WHEN::ALWAYS},
    {"Take Pitch", 52, WHEN::UNDER_TWO_STRIKES},
    {"Bunt", 53, WHEN::NOT_LOADED},
    {"Steal 2nd Base", 56, WHEN::FIRST_SECOND_OPEN},
    {"Steal 3rd Base", 57, WHEN::SECOND_THIRD_OPEN},
    {"Steal Home", 58, WHEN::THIRD},
    {"Double Steal", 59, WHEN::FIRST_AND_SECOND_THIRD_OPEN},
    {"Send Forced", 61, WHEN::FIRST},
    {"Hit & Run", 62, WHEN::RUNNER_ON},
    {"Run & Hit", 63, WHEN::RUNNER_ON},
    {"Squeeze Bunt", 54, WHEN::THIRD},
    {"Safety Squeeze", 55, WHEN::THIRD_NOT_LOADED},
};

// In the order of the stored positioning values, which count from 1: value 3 is "Corners In".
const char* const INFIELD_WORDS[] = {"Normal", "In", "Corners In", "Third In", "First In",
                                     "Guard Lines", "Shift Left", "Shift Right"};
const char* const OUTFIELD_WORDS[] = {"Normal", "In", "Deep"};

// Any value but 1 becomes 0, so the result can index the two-entry arrays kept per side.
int side_of(int16_t side) { return side == 1 ? 1 : 0; }

// Tells whether an order's button is enabled; the button is shown either way. With first and third
// occupied, FIRST_SECOND_OPEN, THIRD and THIRD_NOT_LOADED hold while SECOND_THIRD_OPEN fails. With
// the bases loaded, THIRD still holds but THIRD_NOT_LOADED does not.
bool allowed(const GAME& g, WHEN when)
{
    const bool first = g.runner[0] != nullptr;
    const bool second = g.runner[1] != nullptr;
    const bool third = g.runner[2] != nullptr;
    const bool loaded = first && second && third;
    switch (when) {
    case WHEN::ALWAYS: return true;
    case WHEN::RUNNER_ON: return first || second || third;
    case WHEN::FIRST_SECOND_OPEN: return first && !second;
    case WHEN::SECOND_THIRD_OPEN: return second && !third;
    case WHEN::THIRD: return third;
    case WHEN::FIRST: return first;
    case WHEN::FIRST_AND_SECOND_THIRD_OPEN: return first && second && !third;
    case WHEN::NOT_LOADED: return !loaded;
    case WHEN::THIRD_NOT_LOADED: return third && !loaded;
    case WHEN::UNDER_TWO_STRIKES: return g.strikes < 2;
    case WHEN::MOUND_VISIT_LEFT: return g.mound_visited[side_of(g.fielding_side)] == 0;
    }
    // Each named condition returns inside the switch; this only gives a value outside the
    // enumeration a result.
    return true;
}

void show_if(WM_SCREEN_OBJECT* object)
{
    if (object)
        object->show(true);
}

void hide_if(WM_SCREEN_OBJECT* object)
{
    if (object)
        object->hide(false, true);
}

// "N - Name" on the button; the command rides in its user data, which is
// what the page's callback and the digit keys read.
void put_order(WM_BUTTON* button, int32_t place, const char* name, int32_t command)
{
    if (!button)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%d - %s", place + 1, name);
    button->set_text(text, false);
    button->user_data = widget_code(command);
    button->show(true);
}

// Values count from 1, and one outside the table reads as its first word: of the eight infield
// words, 0 and 9 both give "Normal".
const char* alignment_word(const char* const* words, int32_t count, int32_t value)
{
    return value >= 1 && value <= count ? words[value - 1] : words[0];
}

void select_alignment(WM_SCREEN_OBJECT* menu, int32_t value)
{
    if (auto* list = dynamic_cast<WM_LIST_BOX*>(menu))
        list->select_by_value(value, true);
}

}  // namespace

// The count of pitchers used keeps a starter from being announced: before his first pitch he has
// thrown none either, but his side has used just one. A reliever stops being new once his pitch
// count leaves zero.
bool game_new_pitcher_in(const GAME& g)
{
    const int fielding = side_of(g.fielding_side);
    const PLAYER* pitching = g.side_pitcher[fielding];
    return pitching && pitching->game_block.game_pitch_count == 0 && g.pitchers_used[fielding] > 1;
}

// Shares one line of the controls box between the title, the alignment menus and the defence text.
// It can be called repeatedly, since the title's width is worked out afresh and the defence text
// keeps its right edge.
void GAME_PAGE::fit_controls_title(bool menus_shown)
{
    // Between the title and what stands at its right on the same line.
    constexpr int32_t TITLE_GAP = 4;
    constexpr int32_t DEFENCE_FROM_RIGHT = 416;
    if (!controls_title || !controls_box)
        return;
    int32_t width = wm_wanted_width(controls_title);
    // With the title at x 10 and the infield menu at x 200, the title gets at most 200 - 10 - 4 =
    // 186 pixels.
    if (menus_shown && infield_menu)
        width = std::min<int32_t>(width, infield_menu->x - controls_title->x - TITLE_GAP);
    controls_title->elide = true;
    controls_title->resize(int16_t(std::max<int32_t>(width, 1)), controls_title->height, false);
    if (auto* defence = dynamic_cast<WM_SCRIPT*>(defense_label)) {
        const int32_t right = defence->x + defence->width - 1;
        // The later of two starts wins: 416 pixels in from the box's right edge, or just past the
        // title. For a box at 0 of width 640 and a title ending at 250, that is max(224, 254) =
        // 254.
        const int32_t left = std::max<int32_t>(controls_box->x + controls_box->width - DEFENCE_FROM_RIGHT,
                                               controls_title->x + controls_title->width + TITLE_GAP);
        // With no room left beside the title, the defence text keeps its old place and size.
        if (left <= right) {
            defence->elide = true;
            defence->move_to(int16_t(left), defence->y);
            defence->resize(int16_t(right - left + 1), defence->height, false);
        }
    }
}

// Sets the buttons from pitch_phase: 3 brings the pitching orders, 4 the batting orders, 5
// "Continue" or nothing. A finished game is dealt with before any phase.
void GAME_PAGE::refresh_strategy_commands()
{
    if (!defense_label || !game)
        return;
    GAME& g = *game;
    // Hidden first, so that a phase which doesn't ask for them leaves none standing from the
    // refresh before.
    hide_if(defense_label);
    hide_if(infield_menu);
    hide_if(outfield_menu);
    fit_controls_title(false);
    WM_BUTTON* quick_buttons[] = {game_button, half_inning_button, inning_button, risp_button, at_bat_button, leave_button};
    const auto hide_commands = [this] {
        for (WM_BUTTON* button : command_buttons)
            hide_if(button);
    };
    const auto hide_quick_play = [&] {
        for (WM_BUTTON* button : quick_buttons)
            hide_if(button);
        for (WM_BUTTON* button : quick_play_to_buttons)
            hide_if(button);
    };
    const PTRARRAY* lines = g.last_play_lines();
    const bool has_last_play = lines && lines->count > 0;
    if (g.game_over) {
        hide_commands();
        if (!game_button)
            return;
        hide_quick_play();
        hide_if(pitch_mode_button);
        hide_if(replay_pbp_button);
        return;
    }
    if (pitch_phase == 3) {
        show_if(defense_label);
        show_if(infield_menu);
        show_if(outfield_menu);
        fit_controls_title(true);
        show_if(pitch_mode_button);
        if (has_last_play)
            show_if(replay_pbp_button);
        // The computer may have moved the fielders since the menus were
        // built.
        if (g.human_positioning[side_of(g.fielding_side)] == 0) {
            select_alignment(outfield_menu, g.outfield_positioning);
            select_alignment(infield_menu, g.infield_positioning);
        }
        // The batting table has twelve rows and this one eleven, so without hiding first the
        // twelfth button would keep its batting order on show.
        hide_commands();
        for (int32_t i = 0; i < int32_t(std::size(PITCHING_ORDERS)); ++i) {
            const ORDER& order = PITCHING_ORDERS[i];
            put_order(command_buttons[i], i, order.name, order.command);
            // Set on every refresh, because the same button may have been disabled for another
            // order or an earlier state of the bases.
            if (command_buttons[i])
                command_buttons[i]->set_enabled(allowed(g, order.when));
        }
    } else if (pitch_phase == 4) {
        hide_commands();
        show_if(pitch_mode_button);
        if (has_last_play)
            show_if(replay_pbp_button);
        char text[128];
        std::snprintf(text, sizeof text, "%sDefense: IF %s; OF %s", game_new_pitcher_in(g) ? "NEW PITCHER!!          " : "",
                      alignment_word(INFIELD_WORDS, int32_t(std::size(INFIELD_WORDS)), g.infield_positioning),
                      alignment_word(OUTFIELD_WORDS, int32_t(std::size(OUTFIELD_WORDS)), g.outfield_positioning));
        if (auto* label = dynamic_cast<WM_SCRIPT*>(defense_label)) {
            label->set_text(text, false);
            if (mode != GAME_MODE_BROADCAST)
                label->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
        }
        show_if(defense_label);
        hide_if(infield_menu);
        hide_if(outfield_menu);
        const bool bases_empty = !g.runner[0] && !g.runner[1] && !g.runner[2];
        for (int32_t i = 0; i < int32_t(std::size(BATTING_ORDERS)); ++i) {
            const ORDER& order = BATTING_ORDERS[i];
            // Matched by command, not by row, so the table can be reordered. Only the label
            // changes; command 53 is sent in both cases.
            const char* name = order.command == 53 && bases_empty ? "Bunt for Hit" : order.name;
            put_order(command_buttons[i], i, name, order.command);
            if (command_buttons[i])
                command_buttons[i]->set_enabled(allowed(g, order.when));
        }
    }
    // Runs for every phase of an unfinished game; phase 5 may hide these buttons again below, so
    // this has to come first.
    if (game_button) {
        for (WM_BUTTON* button : quick_play_to_buttons)
            show_if(button);
        for (WM_BUTTON* button : quick_buttons)
            show_if(button);
    }
    if (pitch_phase != 5)
        return;
    const bool someone_manages =
        g.human_offence_intents[side_of(g.batting_side)] != 0 || g.human_defence_intents[side_of(g.fielding_side)] != 0;
    // If any of these holds, the refresh offers no buttons between plays, not even "Continue".
    if (someone_manages || g.auto_play || continue_once) {
        hide_quick_play();
        hide_commands();
        hide_if(pitch_mode_button);
        hide_if(replay_pbp_button);
        return;
    }
    // Clears the orders of the last pitch, so that "1 - Continue" can stand alone on the first
    // button. Without pause_after_each_play no command button is shown.
    hide_commands();
    hide_if(infield_menu);
    hide_if(outfield_menu);
    show_if(pitch_mode_button);
    if (has_last_play)
        show_if(replay_pbp_button);
    if (local_user.pause_after_each_play)
        put_order(command_buttons[0], 0, "Continue", GAME_CODE_CONTINUE);
}
