// The game screen's build: the live lineup checks, the tabbed frame with its
// header, the bottom bar of a started game, and the view of the mode. Every
// build starts from scratch; the views of their own parts are called here.

#include <algorithm>
#include <cstdio>
#include <vector>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouted_ratings.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/game/game_page.h"
#include "platform/calendar_date.h"
#include "platform/local_user.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/text_draw.h"
#include "reports/game_log_page.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/text_box.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_check.h"
#include "ui/wm/screen_object.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// GAME_PAGE::create() drives the build: it drops the old widget pointers, lets the lineup check
// change the mode, then fills the tabs, makes the frame and adds the header, the bottom bar and
// the view, in that order. The order counts, because the frame opens on the tab of `mode` and the
// later steps use `frame` without testing it. `mode` is what the steps share: it picks the frame's
// options, the extras of the header and the view. The tab tables and the list of pitching notices
// belong to the whole program run, so they outlast a single build.
constexpr int32_t PRE_GAME_TABS = 4;
constexpr int32_t LIVE_TABS = 8;
// Both sets are filled again in each build that makes a frame, as the captions hold the names of
// the clubs. build_frame() then hands one set to the frame, with its matching count.
PANEL_TAB pre_game_tabs[PRE_GAME_TABS];
PANEL_TAB live_tabs[LIVE_TABS];

// The position players already told they pitch: the notice comes once.
std::vector<int32_t> pitching_notices;

constexpr int32_t RECAP_HEADLINE_LIMIT = 50;
constexpr int16_t RECAP_BODY_LEFT = 4;
// The headline grid of the recap writer ends one pixel above this. It runs from 21 to 61 inside
// the box, which holds two rows of 19, so taller rows need this value raised with them.
constexpr int16_t RECAP_BODY_TOP = 62;
constexpr int16_t BOTTOM_BUTTON_LEFT = 8;
constexpr int16_t BOTTOM_BUTTON_TOP = 8;
constexpr int16_t BOTTOM_BUTTON_GAP = 16;
constexpr int16_t RECAP_ROW_HEIGHT = 19;
constexpr int16_t RECAP_TITLE_HEIGHT = 20;

// A type without a case of its own reads as an exhibition. build_header() relies on this for a
// game with no schedule entry, for which it passes GAME_TYPE_EXHIBITION.
const char* game_type_text(int16_t type)
{
    switch (type) {
    case GAME_TYPE_REGULAR_SEASON: return "Regular Season Game";
    case GAME_TYPE_SPRING_TRAINING: return "Spring Training Game";
    case GAME_TYPE_PLAYOFF: return "Playoff Game";
    case GAME_TYPE_ALL_STAR: return "All-Star Game";
    default: return "Exhibition Game";
    }
}

// A side without a team gives an empty name, so its tab captions are still made, only without a
// club in front.
std::string club_name(const GAME& game, int side)
{
    return game.teams[side] ? game.teams[side]->get_team_name(false) : "";
}

// A null game is allowed and leaves the club names empty. The last argument ties a tab to its
// mode, so the lineup and options modes appear in both sets under different captions, and the
// frame can find its open tab by `mode` in either set.
void fill_tabs(const GAME* game)
{
    const std::string first = game ? club_name(*game, 0) : "";
    const std::string second = game ? club_name(*game, 1) : "";
    set_panel_tab(&pre_game_tabs[0], "Options & Preview", 0, GAME_MODE_OPTIONS);
    set_panel_tab(&pre_game_tabs[1], "Team Stats", 0, GAME_MODE_TEAM_STATS);
    set_panel_tab(&pre_game_tabs[2], (first + " Lineup & Starting Pitcher").c_str(), 0, GAME_MODE_TEAM_0_LINEUP);
    set_panel_tab(&pre_game_tabs[3], (second + " Lineup & Starting Pitcher").c_str(), 0, GAME_MODE_TEAM_1_LINEUP);
    set_panel_tab(&live_tabs[0], "DUZ Broadcast", 0, GAME_MODE_BROADCAST);
    set_panel_tab(&live_tabs[1], "DUZ Webcast", 0, GAME_MODE_WEBCAST);
    set_panel_tab(&live_tabs[2], "DUZ Network", 0, GAME_MODE_NETWORK);
    set_panel_tab(&live_tabs[3], (first + " Substitutions").c_str(), 0, GAME_MODE_TEAM_0_LINEUP);
    set_panel_tab(&live_tabs[4], (second + " Substitutions").c_str(), 0, GAME_MODE_TEAM_1_LINEUP);
    set_panel_tab(&live_tabs[5], "Options", 0, GAME_MODE_OPTIONS);
    set_panel_tab(&live_tabs[6], "Box Score", 0, GAME_MODE_BOX_SCORE);
    set_panel_tab(&live_tabs[7], "Game Log", 0, GAME_MODE_GAME_LOG);
}

}  // namespace

// The events go to whatever page is current, not to one remembered from the time the frame was
// made. The page is given its frame as the source, and the object that sent the event only while
// it has no frame; with no current page the event is answered with 0.
int32_t game_frame_callback(WM_SCREEN_OBJECT* object, void*, int32_t code)
{
    GAME_PAGE* page = current_game_page();
    return page ? page->handle(page->frame ? page->frame : object, code, 0) : 0;
}

// Only adds the button to the header row and does not place it: build_header() arranges the row
// once, after its last object. The result is null when the button could not be made.
WM_BUTTON* game_header_button(PANEL_FRAME* frame, const char* caption, int32_t code)
{
    auto* button = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON, .caption = caption, .code = code});
    if (button)
        frame->add_header_object(button);
    return button;
}

// Forgets the widgets of the build before and deletes none of them. Code that tests one of these
// pointers can then tell whether the present view made that widget. A widget pointer added to the
// page belongs in here too, or it would go on pointing at the earlier build's widget.
void GAME_PAGE::clear_view_pointers()
{
    broadcast_overlay = field_view = controls_box = continue_hint = nullptr;
    inning_cells = total_cells = nullptr;
    for (WM_SCREEN_OBJECT*& cell : plain_inning_cells)
        cell = nullptr;
    for (WM_SCREEN_OBJECT*& cell : plain_total_cells)
        cell = nullptr;
    inning_label = outs_digit = last_pitch_label = balls_digit = strikes_digit = lineup_title = nullptr;
    for (WM_BUTTON*& button : command_buttons)
        button = nullptr;
    for (WM_BUTTON*& button : quick_play_to_buttons)
        button = nullptr;
    inning_button = risp_button = half_inning_button = at_bat_button = game_button = leave_button = nullptr;
    pitch_mode_button = replay_pbp_button = nullptr;
    pbp_grid = lineup_grid = pitcher_grid = nullptr;
    pbp_box = pitch_sequence_panel = pitch_locations_inner = count_lights_panel = ball_marker = field_picture = nullptr;
    for (WM_SCREEN_OBJECT*& box : full_player_boxes)
        box = nullptr;
    for (WM_SCREEN_OBJECT*& box : compact_player_boxes)
        box = nullptr;
    infield_menu = outfield_menu = defense_label = bench_list = out_of_town_panel = nullptr;
    controls_title = nullptr;
    for (WM_SCREEN_OBJECT*& cell : lineup_placeholders)
        cell = nullptr;
    for (WM_SCREEN_OBJECT*& cell : pitcher_placeholders)
        cell = nullptr;
    for (WM_BUTTON*& button : lineup_buttons)
        button = nullptr;
    for (WM_BUTTON*& button : pitcher_buttons)
        button = nullptr;
    frame = nullptr;
    // With this null, open_save_replay_dialog() opens a new dialog, and take_replay_name() reads
    // the name from the object it is handed instead.
    replay_name_dialog = nullptr;
}

void GAME_PAGE::create()
{
    int16_t cached = -1;
    lower_area_height = int16_t(get_skin_constant("LOWER_AREA_HEIGHT", &wm_skin, &cached));
    // build_frame() takes this height off the area's, so a negative one would put the lower edge
    // of the frame outside the area.
    if (lower_area_height < 0)
        lower_area_height = 0;
    clear_view_pointers();
    ball_direction = 0;
    scores_time = 0;
    scores_refresh = 0;
    // A chosen player replaces the whole game screen: no tabs, header or bottom bar are made, and
    // `frame` is not set here. The pointers have to be cleared before this early return as well.
    if (player_id > 0) {
        build_player_view();
        return;
    }
    // The lineup screens are left out because they are where the check sends the user; checked
    // there as well, a lineup still broken would bring up the same box at each build. A game not
    // yet started is not checked either.
    if (game && mode != GAME_MODE_TEAM_0_LINEUP && mode != GAME_MODE_TEAM_1_LINEUP && !game->awaiting_start)
        check_live_lineups();
    fill_tabs(game);
    // Stored after the check, so a switch to a lineup screen is what gets remembered.
    last_game_view = mode;
    build_frame();
    // Without its frame the page has nowhere to put its views.
    if (!frame)
        return;
    build_header();
    build_bottom_bar();
    build_view();
    // This has to come last: the pointers were cleared at the top of this build, so the widgets of
    // the field views are there to be filled only after build_view().
    if (mode == GAME_MODE_BROADCAST || mode == GAME_MODE_WEBCAST)
        refresh_situation();
}

// Looks at the fielding side first, then at the batting side, and stops at the first broken
// lineup. If that side's substitutions are made by a human, a box is shown and `mode` moves to its
// lineup screen; otherwise the check ends silently with the mode unchanged. The caller must have
// tested `game`, which is used here without a test.
void GAME_PAGE::check_live_lineups()
{
    GAME& g = *game;
    // Any value but 1 counts as side 0, so both indexes stay within 0 and 1. A fielding_side of 1
    // gives fielding 1 and batting 0.
    const int fielding = g.fielding_side == 1 ? 1 : 0;
    const int batting = 1 - fielding;
    for (const auto& [side, is_fielding] : {std::pair{fielding, true}, std::pair{batting, false}}) {
        TEAM* team = g.teams[side];
        if (!team)
            continue;
        // The call stands first so that it runs for whichever side is being checked; a missing
        // pitcher is asked about only for the fielding side.
        const bool broken = team->clear_broken_lineup_spots(is_fielding) || (is_fielding && !g.side_pitcher[side]);
        if (broken && g.human_substitutions[side]) {
            // No topic of its own: the box helps with the general one.
            show_game_message_box_with_help(0, this, "Attention!",
                                            "You have an incomplete lineup or a defensive position missing.");
            // Needs the two lineup modes to be neighbours: side 1 gives GAME_MODE_TEAM_1_LINEUP.
            // build_view() turns the mode back into a side by the opposite subtraction. Setting it
            // here is enough, as create() makes the frame and the view only afterwards.
            mode = GAME_MODE_TEAM_0_LINEUP + side;
            return;
        }
        if (broken)
            return;
    }
    // Reached only when neither side was broken. The notice goes by player id and the list is
    // never emptied, so a player is announced once in a program run, not once in each game.
    PLAYER* pitching = g.side_pitcher[fielding];
    if (g.human_substitutions[fielding] && pitching && pitching->position != 1 &&
        std::find(pitching_notices.begin(), pitching_notices.end(), pitching->id) == pitching_notices.end()) {
        pitching_notices.push_back(pitching->id);
        show_game_message_box_with_help(GAME_TOPIC_POSITION_PLAYER_PITCHING, this, "Information",
                                        "You have selected a position player to pitch.");
    }
}

// A started game gets the live tabs and leaves room for the bottom bar; before the start, or
// without a game, the pre-game tabs take the full height. `frame` stays null if it cannot be made,
// and create() then stops.
void GAME_PAGE::build_frame()
{
    const int16_t width = get_area_width();
    const int16_t height = get_area_height();
    const bool started = game && !game->awaiting_start;
    PANEL_TAB* tabs = started ? live_tabs : pre_game_tabs;
    const int32_t count = started ? LIVE_TABS : PRE_GAME_TABS;
    // The field views take all the room there is; the others carry a
    // toolbar for their buttons.
    const uint8_t options = !started ? 0
                            : mode == GAME_MODE_BROADCAST || mode == GAME_MODE_WEBCAST ? PANEL_FRAME_SMALL_BORDER
                                                                                       : PANEL_FRAME_HOLDER;
    // Ends the frame on the pixel just above the bar. In an area 600 high with a lower part of 40,
    // the frame ends at 559 and build_bottom_bar() starts its bar at 560.
    const int16_t bottom = started ? int16_t(height - 1 - lower_area_height) : int16_t(height - 1);
    frame = new (std::nothrow) PANEL_FRAME(&wm_skin, 0, 0, int16_t(width - 1), bottom, "", tabs, count, mode, options,
                                           "", &game_frame_callback, this);
    if (!frame) {
        log_failed_widget("PANEL_FRAME", "it could not be made");
        return;
    }
    // From here on the frame is part of the area, and the header, the toolbar and the views are
    // attached to it.
    add_to_area(frame, true);
}

namespace {

// The objects at the right of the header row begin no nearer the title's
// text than this.
constexpr int32_t HEADER_TITLE_GAP = 8;

}  // namespace

// The drag hint is the first to give way when the header row cannot hold
// the title's text and every object at its right side by side; a title
// still too long then ends in dots before the objects.
void keep_title_clear_of(PANEL_FRAME* frame, WM_SCREEN_OBJECT* hint)
{
    WM_SCRIPT* title = frame ? frame->title_label : nullptr;
    if (!title)
        return;
    // Text cannot begin left of its label, so a negative gap counts as 0.
    const int32_t text_left = title->x + std::max<int32_t>(title->left_gap, 0);
    const int font = title->font_id == 255 ? -1 : title->font_id;
    auto text_end = [&] {
        return text_left + text_width(&screen_image, title->get_text(), font, title->font_x_size, title->font_y_size) +
               HEADER_TITLE_GAP;
    };
    // Starts from the right edge of the title's own label, so a title with no objects beside it is
    // still kept within its label. The positions must be current, which is why build_header()
    // arranges the row before this is asked.
    auto leftmost = [&] {
        int32_t x = title->x + title->width;
        for (const WM_SCREEN_OBJECT* object : frame->header_objects)
            x = std::min<int32_t>(x, object->x);
        return x;
    };
    if (hint && leftmost() < text_end()) {
        // The hint leaves the list before it is removed from the label, so neither the new
        // arrangement nor the next leftmost() touches it. The others may move into the room it
        // gives up, so the space is measured again below.
        std::erase(frame->header_objects, hint);
        frame->title_label->remove_child(hint, true, false);
        frame->arrange_header_objects();
    }
    if (leftmost() >= text_end())
        return;
    // The room for the text is what lies between its left edge and the gap before the objects.
    // With the text starting at 4 and the first object at 480, it may be 480 - 8 - 4 = 468 pixels
    // wide.
    const std::string shortened = wm_elided_text(title->get_text(), leftmost() - HEADER_TITLE_GAP - text_left, font,
                                                 title->font_x_size, title->font_y_size);
    title->set_text(shortened.c_str(), false);
}

// Adds objects to the row in the order of the code, sets the title along the way, and arranges the
// row once at the end. The fitting of the title comes after both, since it measures the text and
// the final positions.
void GAME_PAGE::build_header()
{
    // Stays null outside the lineup screens or when the label could not be made;
    // keep_title_clear_of() then only shortens the title.
    WM_SCRIPT* hint = nullptr;
    if (mode == GAME_MODE_TEAM_0_LINEUP || mode == GAME_MODE_TEAM_1_LINEUP) {
        hint = make_widget<WM_SCRIPT>(nullptr, WM_LABEL_LAYOUT{.style = STYLE_PANEL_PROFILE_LABEL,
                                                             .text = "Use drag & drop to insert / move players..."});
        if (hint)
            frame->add_header_object(hint);
        if (game && !game->awaiting_start)
            if (auto* box = make_widget<WM_CHECK_BOX>(nullptr, WM_CHECK_BOX_LAYOUT{.style = STYLE_GAME_CHECK_BOX,
                                                                                 .caption = "Confirm Substitutions",
                                                                                 .code = GAME_CODE_CONFIRM_SUBSTITUTIONS,
                                                                                 .checked = local_user.confirm_substitutions != 0}))
                frame->add_header_object(box);
    }
    if (game && game->awaiting_start) {
        game_header_button(frame, "Start Game", GAME_CODE_START_GAME);
        game_header_button(frame, "Cancel Game", GAME_CODE_CANCEL_GAME);
    }
    // Without a game the date comes from the current database and is the whole title. With one,
    // the date is followed by a colon, the league's name if there is one, and the type of the
    // game.
    const DATABASE* database = game ? game->database : current_database;
    const WORLD* world = database ? database->world : nullptr;
    std::string title = world ? get_date_text(world->current_date, 8) : "";
    if (game) {
        title += ": ";
        title += game->league ? game->league->name.c_str() : "";
        title += " ";
        title += game_type_text(game->scheduled_game ? game->scheduled_game->game_type : int16_t(GAME_TYPE_EXHIBITION));
    }
    frame->set_header_text(title.c_str());
    if (mode == GAME_MODE_BROADCAST)
        game_header_button(frame, "Configure Screen", GAME_CODE_CONFIGURE_SCREEN);
    // These three modes get the menu that picks whose ratings are shown; the lineup and statistics
    // screens do not.
    const bool scouted_view = mode == GAME_MODE_BROADCAST || mode == GAME_MODE_WEBCAST || mode == GAME_MODE_OPTIONS;
    if (scouted_view && game && database) {
        // Loads the ratings for both game rosters, under the scout now chosen, before build_view()
        // makes the view. A side without a team is passed over by the loop's own condition.
        for (TEAM* team : game->teams)
            for (int32_t i = 0; team && i < team->game_roster_list.count; ++i)
                if (const auto* player = static_cast<const PLAYER*>(team->game_roster_list.get(i)))
                    load_scouted_ratings(player->id, shown_scout);
        // Any missing link, from the active manager to the team to its scouting director, leaves
        // `director` null, and the menu then offers the agency alone.
        const HUMAN_MANAGER* manager = database->active_human_manager;
        const TEAM* own = manager ? database->get_team(manager->team_id) : nullptr;
        const COACH* director = own ? database->get_coach(own->get_scouting_director()) : nullptr;
        // A scout number of 0 or less, or one with no coach behind it, shows the agency's name in
        // the caption.
        const COACH* chosen = shown_scout > 0 ? database->get_coach(shown_scout) : nullptr;
        const std::string caption =
            std::string("Scouted by: ") + (chosen ? chosen->get_full_name(false).c_str() : "BREKKA");
        auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.caption = caption.c_str()});
        if (menu && menu->popup) {
            menu->popup->add_item(&page_event_callback, widget_code(GAME_CODE_SCOUT_AGENCY), 0, false, "BREKKA");
            // The coach's id travels inside the code: a director with id 57 answers with
            // GAME_CODE_SCOUT + 57, so other codes must stay clear of that range.
            if (director)
                menu->popup->add_item(&page_event_callback, widget_code(GAME_CODE_SCOUT + director->id), 0, false,
                                      director->get_full_name(false).c_str());
        }
        if (menu)
            frame->add_header_object(menu);
    }
    if (scouted_view && game) {
        // The pause box is offered only while no human intents are set for the offence of the side
        // at bat or the defence of the side in the field. Either one is enough to leave it out.
        const bool offense = game->human_offence_intents[game->batting_side == 1 ? 1 : 0] != 0;
        const bool pitching = game->human_defence_intents[game->fielding_side == 1 ? 1 : 0] != 0;
        if (!offense && !pitching) {
            if (auto* box = make_widget<WM_CHECK_BOX>(nullptr, WM_CHECK_BOX_LAYOUT{.style = STYLE_GAME_CHECK_BOX,
                                                                                 .caption = "Pause after each play",
                                                                                 .code = GAME_CODE_PAUSE_AFTER_PLAY,
                                                                                 .checked = local_user.pause_after_each_play != 0}))
                frame->add_header_object(box);
        }
    }
    frame->arrange_header_objects();
    keep_title_clear_of(frame, hint);
}

// The bar appears with a started game, but its buttons only once the game is over. It fills
// exactly the strip that build_frame() left free, so both must use the same lower_area_height.
void GAME_PAGE::build_bottom_bar()
{
    if (!game || game->awaiting_start)
        return;
    const int16_t width = get_area_width();
    const int16_t height = get_area_height();
    const int16_t top = int16_t(height - lower_area_height);
    if (auto* bar = make_widget<WM_SCRIPT>(
            nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, top, width - 1, height - 1),
                                   .style = STYLE_GAME_SCREEN_BOTTOM_BAR}))
        add_to_area(bar, true);
    if (!game->game_over)
        return;
    // The game is looked for by its address among those the world has in progress. The result
    // decides which code the leave button sends, and so whether the game is closed or left with
    // the day.
    bool real_time = false;
    if (const WORLD* world = game->database ? game->database->world : nullptr)
        for (int32_t i = 0; i < world->games_in_progress.count; ++i)
            real_time = real_time || world->games_in_progress.get(i) == game;
    auto* leave = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_LAYOUT{.rect = {BOTTOM_BUTTON_LEFT, int16_t(top + BOTTOM_BUTTON_TOP), 0, 0},
                             .style = STYLE_GAME_SCREEN_BOTTOM_BUTTON,
                             .caption = "LEAVE GAME ",
                             .code = int32_t(real_time ? GAME_CODE_LEAVE_REAL_TIME_GAME : GAME_CODE_LEAVE_GAME)});
    if (!leave)
        return;
    add_to_area(leave, true);
    leave_button = leave;
    // Placed from the finished leave button, whose width was not given but is known once it is
    // made. If that button starts at 8 and is 120 wide, this one starts at 8 + 120 + 16 = 144.
    // Without the leave button there is nothing to place it by, so it is not made either.
    auto* save = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_LAYOUT{.rect = {int16_t(leave->x + leave->width + BOTTOM_BUTTON_GAP), int16_t(top + BOTTOM_BUTTON_TOP), 0, 0},
                             .style = STYLE_GAME_SCREEN_BOTTOM_BUTTON,
                             .caption = "Save Replay as...",
                             .code = GAME_CODE_SAVE_REPLAY_AS});
    if (save)
        add_to_area(save, true);
}

// Needs the frame to be in place. A mode without a case leaves the frame with its tabs and header
// but no content.
void GAME_PAGE::build_view()
{
    switch (mode) {
    case GAME_MODE_BOX_SCORE:
        build_box_score();
        return;
    case GAME_MODE_GAME_LOG:
        build_game_log();
        return;
    case GAME_MODE_NETWORK:
        create_network_view();
        return;
    case GAME_MODE_BROADCAST:
    case GAME_MODE_WEBCAST:
        // The broadcast view carries its own controls box among its boxes.
        if (mode == GAME_MODE_BROADCAST) {
            create_broadcast_view(false);
        } else {
            create_webcast_view();
            create_game_controls();
        }
        // Both field views share these last two steps, which follow the making of the view and its
        // controls.
        create_quick_play_menu();
        refresh_strategy_commands();
        return;
    // Options and team statistics come from the same function; the second argument tells them
    // apart.
    case GAME_MODE_OPTIONS:
        create_options_view(this, 0);
        return;
    case GAME_MODE_TEAM_STATS:
        create_options_view(this, 1);
        return;
    case GAME_MODE_TEAM_0_LINEUP:
    case GAME_MODE_TEAM_1_LINEUP:
        create_substitutions_view(mode - GAME_MODE_TEAM_0_LINEUP);
        return;
    default:
        return;
    }
}

// Writes the score page to disk first and then opens that file in a browser panel, so the panel
// shows the state of the game at this build. A game without a schedule entry uses id 0, hence
// game_box_0.html. read_game_box_page() builds the same name, so the two must change together.
void GAME_PAGE::build_box_score()
{
    const int32_t game_id = game && game->scheduled_game ? game->scheduled_game->game_id : 0;
    if (game)
        game->write_box_score(true);
    const std::string page = "game_box_" + std::to_string(game_id) + ".html";
    const bool over = game && game->game_over;
    const int16_t width = int16_t(frame->get_content_width() - 1);
    const int16_t full = int16_t(frame->get_content_height() - 1);
    // With the recap open under it, the page takes two thirds of the height.
    const int16_t height = over && recap_open ? WM_RECT{0, 0, width, full}.top_share(2, 3).height() : full;
    const FOLDER* folder = current_database ? current_database->box_scores_folder : nullptr;
    auto* browser = folder ? new (std::nothrow) BROWSER_PANEL(*folder, width, height, frame, false, true, false,
                                                              KELM_STRING(page.c_str()))
                           : nullptr;
    // Reached without a box score folder as well as without memory. The toolbar buttons below are
    // then left out too.
    if (!browser) {
        wm_redraw_all();
        error_msgbox("BROWSER_PAGE::create_page - unable to create browser_panel");
        return;
    }
    frame->add_child(browser, true);
    browser->show(true);
    if (!over)
        return;
    auto* recap = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                 .caption = recap_open ? "Finish Recap" : "Write Recap",
                                                                 .code = GAME_CODE_RECAP});
    auto* leave = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                 .caption = "LEAVE GAME",
                                                                 .code = GAME_CODE_LEAVE_GAME});
    if (recap)
        frame->add_toolbar_button(recap);
    if (leave)
        frame->add_toolbar_button(leave);
    frame->arrange_toolbar();
    // The writer begins one pixel under the page: if `full` is 600, the page takes 400 and the
    // writer starts at 401.
    if (recap_open)
        build_recap_writer(int16_t(height + 1));
}

// Called only for a finished game, so `game` is used without a test. The headline and the text
// start from what the game itself holds, so a rebuild brings back what was stored there.
void GAME_PAGE::build_recap_writer(int16_t top)
{
    const int16_t width = int16_t(frame->get_content_width() - 1);
    const int16_t bottom = int16_t(frame->get_content_height() - 1);
    auto* box = make_widget<WM_SCRIPT>(frame, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, top, width, bottom),
                                                            .style = STYLE_BOX_STATS});
    if (!box)
        return;
    make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {4, 0, 0, RECAP_TITLE_HEIGHT},
                                              .style = STYLE_BOX_STATS_TITLE,
                                              .text = "Write Game Recap"});
    // Moved to the right edge only after it is made, because its width is needed for that. The
    // box's own x and y are added here, while the rects of the other children count from its
    // corner.
    if (auto* news = make_widget<WM_CHECK_BOX>(box, WM_CHECK_BOX_LAYOUT{.caption = "Send as league news too",
                                                                      .code = GAME_CODE_RECAP_AS_NEWS,
                                                                      .checked = recap_as_news != 0}))
        news->move_to(int16_t(box->x + box->width - news->width - 4), int16_t(box->y + 2));
    const int16_t weights[2] = {-160, 1};
    auto* grid = make_widget<WM_GRID>(box, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(4, RECAP_TITLE_HEIGHT + 1, box->width - 5,
                                                                                      RECAP_BODY_TOP - 1),
                                                        .columns = 2,
                                                        .column_weights = weights,
                                                        .row_height = RECAP_ROW_HEIGHT});
    if (grid) {
        make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{0}, GRID_ROW{0}, WM_LABEL_LAYOUT{.style = STYLE_PANEL_PROFILE_LABEL, .text = "Headline"});
        if (auto* headline = make_cell_widget<WM_TEXT_EDIT>(
                grid, GRID_COLUMN{1}, GRID_ROW{0}, WM_TEXT_EDIT_LAYOUT{.text = game->recap_subject.c_str(),
                                              .maximum_length = RECAP_HEADLINE_LIMIT,
                                              .code = GAME_CODE_RECAP_HEADLINE}))
            headline->take_focus();
        make_cell_widget<WM_SCRIPT>(grid, GRID_COLUMN{0}, GRID_ROW{1}, WM_LABEL_LAYOUT{.style = STYLE_GRID_TITLE_LEFT, .text = "Enter recap below..."});
    }
    // Fills the rest of the box under the headline grid. The text box reports changes through the
    // page's callback under GAME_CODE_RECAP_BODY.
    auto* body = new (std::nothrow) TEXT_BOX_BASE(
        &wm_skin, RECAP_BODY_LEFT, RECAP_BODY_TOP, int16_t(box->width - 5), int16_t(box->height - 5),
        game->recap_text.c_str(), 0, nullptr,
        TEXT_BOX_MULTI_LINE | TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_REPORT_CHANGES | TEXT_BOX_PLAIN,
        "DIALOG_INPUT", &page_event_callback, widget_code(GAME_CODE_RECAP_BODY), 0);
    if (body)
        box->add_child(body, true);
}

// A log that cannot be written is only noted in the log file, and the page is still made and
// shown. Without a folder or a panel the frame stays empty and no message appears, unlike for the
// box score.
void GAME_PAGE::build_game_log()
{
    const int32_t game_id = game && game->scheduled_game ? game->scheduled_game->game_id : 0;
    if (game && !game->write_game_log_file())
        add_to_log_file("game_page", "the game log could not be written");
    const std::string page = make_game_log_page(game_id);
    const FOLDER* folder = current_database ? current_database->game_logs_folder : nullptr;
    auto* browser = folder ? new (std::nothrow) BROWSER_PANEL(*folder, int16_t(frame->get_content_width() - 1),
                                                              int16_t(frame->get_content_height() - 1), frame, false,
                                                              true, false, KELM_STRING(page.c_str()))
                           : nullptr;
    if (browser) {
        frame->add_child(browser, true);
        browser->show(true);
    }
}
