// The vote page's two views: the award slots and the all-star roster
// boxes beside the candidate list (see vote_page.h).

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/award_vote.h"
#include "model/season/league_allstars.h"
#include "model/team/team.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/world/vote_page.h"
#include "platform/local_user.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/wm_manager.h"

using namespace draft_views;

namespace {

// Pixels between the candidate list and the boxes, and between one box and the next, in both
// views.
constexpr int32_t BOX_GAP = 4;
// Rows a little tighter than a table's, so that an award box shows its
// three places whole on a 768-pixel screen.
constexpr int32_t SLOT_ROW_HEIGHT = 15;
// The name column is twice as wide as the "Remove" column. There must be as many weights as the
// columns passed to background_grid().
constexpr int16_t ALLSTAR_WEIGHTS[2] = {2, 1};
// Indexed by position minus one: position 1 is "P", position 6 is "SS".
constexpr const char* DEFENSE_ABBREVIATIONS[AWARD_VOTE_POSITIONS] = {"P",  "C",  "1B", "2B", "3B",
                                                                     "SS", "LF", "CF", "RF"};

// At least one, so that a league without sub-leagues still gets a column to vote in, and no more
// than the picks have slots for.
int32_t shown_sub_leagues(const LEAGUE& league)
{
    return std::clamp<int32_t>(league.sub_leagues.count, 1, AWARD_VOTE_SUB_LEAGUES);
}

// Gives null for an empty slot (id 0), an unknown id and a deleted player alike, so the award
// boxes show all three as a free slot.
PLAYER* player_of(int32_t id)
{
    PLAYER* player = current_database && id > 0 ? current_database->get_player(id) : nullptr;
    return player && !player->deleted ? player : nullptr;
}

// "Name" and, with a club, ", ABR".
std::string name_with_club(const PLAYER& player)
{
    // The name is copied into a std::string before the club is added. A team_id of 0 or below
    // means no club, and the name then stands alone.
    std::string text = player.get_full_name(false).c_str();
    if (player.team_id > 0)
        text += std::string(", ") + DATABASE::get_team_abbreviation(player.team_id, current_database);
    return text;
}

// A pitcher shows his role (SP, MR, CL).
const char* position_abbreviation(const PLAYER& player)
{
    // For a pitcher the role decides: 11 to 13 have a text, any other role gives "-". For the
    // others the position does, so position 6 gives "SS".
    if (player.position == 1)
        return player.role >= 11 && player.role <= 13 ? position_text(player.role) : "-";
    return player.position >= 2 && player.position <= 10 ? position_text(player.position) : "-";
}

// The defense box is the default case, as it comes after the named awards. Apart from the literal,
// the pointer is into the league's own string, so it should be used before that name changes.
const char* award_box_name(const LEAGUE& league, int32_t box)
{
    switch (box) {
    case AWARD_VOTE_HITTER: return league.hitter_award_name.c_str();
    case AWARD_VOTE_PITCHER: return league.pitcher_award_name.c_str();
    case AWARD_VOTE_ROOKIE: return league.rookie_award_name.c_str();
    case AWARD_VOTE_CUSTOM: return league.custom_award_name.is_empty() ? "Custom Award" : league.custom_award_name.c_str();
    default: return league.defense_award_name.c_str();
    }
}

// The sub-league can be null, since shown_sub_leagues() keeps one column even for a league that
// has none.
std::string sub_league_name(const LEAGUE& league, int32_t s)
{
    const SUB_LEAGUE* sub_league = league.get_sub_league(s);
    return sub_league ? sub_league->name.c_str() : "";
}

}  // namespace

// Fills the page's candidate list and shows it in the left half of the frame. Both views call it
// only once the vote is known to be open, so a closed vote leaves the list empty.
void VOTE_PAGE::build_candidates()
{
    LEAGUE* league = shown_league();
    if (!league)
        return;
    // Keeps a stored setting within the three known filters: 7 is taken as 2, -1 as 0.
    const int32_t qualifier = std::clamp<int32_t>(local_user.stats_qualifier, 0, 2);
    league->get_qualified_players(&candidates, qualifier, local_user.stats_rookies_only != 0, vote_sub_league_choice);
    const WM_MANAGER* holder = frame->content;
    const int32_t half = frame->get_content_width() / 2;
    // The panel takes corners, not a size, with the holder's position added: a holder at x 10 with
    // a half of 500 gives 10 to 509. The boxes on the right use rectangles that start from 0
    // instead.
    auto* panel = new (std::nothrow)
        PLAYER_LIST_PANEL(holder->x, holder->y, clamp16(holder->x + half - 1),
                          clamp16(holder->y + frame->get_content_height() - 1), PLAYER_LIST_ALL, candidates, frame, 0, 0);
    // The page goes on without the panel; the candidate list is already filled by then, and the
    // slots are still built.
    if (!panel) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    frame->add_child(panel, false);
}

// ---- Award voting --------------------------------------------------------------------------

void VOTE_PAGE::create_award_voting_view(LEAGUE& league)
{
    // Asked before the offseason check, so that a finished vote gets its own message. Either
    // message ends the view with no slots and no toolbar buttons.
    if (league.awards_chosen) {
        message_grid(frame, "The award voting is over!");
        return;
    }
    if (!award_vote_open(league)) {
        message_grid(frame, "The award voting is only available in the offseason!");
        return;
    }
    build_candidates();
    const int32_t width = frame->get_content_width();
    const int32_t left = width / 2 + BOX_GAP;
    // At least one pixel, so that a very narrow frame never gives a width of 0 or less.
    const int32_t box_width = std::max(width - left, 1);
    // Five boxes of one height; the defense box scrolls when its nine
    // positions do not fit.
    const int32_t height = std::max((frame->get_content_height() - AWARD_VOTE_AWARDS * BOX_GAP) / 5, 1);
    // With a height of 120 and the gap of 4, box 2 starts at 248. The defense box comes last.
    for (int32_t box = 0; box <= AWARD_VOTE_DEFENSE_BOX; ++box)
        build_award_box(league, box, WM_RECT{left, box * (height + BOX_GAP), box_width, height});
    tool_button(frame, "Ask Computer", VOTE_CODE_ASK_COMPUTER_AWARDS);
    tool_button(frame, "FINISH", VOTE_CODE_FINISH_AWARDS);
    frame->arrange_toolbar();
}

// One box: the award's name over a column per sub-league, its name and
// then a slot per place (or position).
void VOTE_PAGE::build_award_box(LEAGUE& league, int32_t box, const WM_RECT& rect)
{
    const int32_t columns = shown_sub_leagues(league);
    WM_GRID* grid = make_widget<WM_GRID>(frame, WM_GRID_LAYOUT{.rect = rect,
                                                               .columns = columns,
                                                               .row_height = SLOT_ROW_HEIGHT,
                                                               .background = true});
    // The box's entries in slot_widgets are then not set, so a slot may have no widget.
    if (!grid)
        return;
    text_cell(grid, 0, 0, capitals(award_box_name(league, box)).c_str(), STYLE_GRID_TITLE_LEFT);
    const bool defense = box == AWARD_VOTE_DEFENSE_BOX;
    const int32_t places = defense ? AWARD_VOTE_POSITIONS : AWARD_VOTE_PLACES;
    for (int32_t s = 0; s < columns; ++s) {
        text_cell(grid, s, 1, sub_league_name(league, s).c_str(), STYLE_GRID_TITLE_SMALL_LEFT);
        for (int32_t place = 0; place < places; ++place) {
            // Positions count from 1 and places from 0, hence the + 1 for the defense only.
            const int32_t slot =
                defense ? AWARD_VOTE::defense_slot(s, place + 1) : AWARD_VOTE::award_slot(box, s, place);
            // The mark serves both texts: a filled slot reads "1) Name, ABR" or "SS: Name, ABR",
            // and a free one asks for "#1" or "#SS".
            const std::string mark = defense ? DEFENSE_ABBREVIATIONS[place] : std::to_string(place + 1);
            const PLAYER* player = player_of(data.vote.slots[slot]);
            WM_SCREEN_OBJECT* widget = nullptr;
            if (player) {
                const std::string text = mark + (defense ? ": " : ") ") + name_with_club(*player);
                WM_BUTTON* button = link_cell(grid, s, 2 + place, text.c_str(), LINK_PLAYER, player->id);
                // The source is the slot plus one because 0 stands for the candidate list; slot 0
                // passed as it is would look like a drag from there.
                if (button)
                    make_roster_drag_source(button, player->id, slot + 1);
                widget = button;
            } else {
                widget = text_cell(grid, s, 2 + place, ("Drag & drop the #" + mark + " here!").c_str());
            }
            // Filled or free, the widget is kept as the slot's drop target, so a player can also
            // be dropped onto a taken slot.
            slot_widgets[slot] = widget;
        }
    }
    fit_cells(grid);
}

// ---- All-star voting -----------------------------------------------------------------------

void VOTE_PAGE::create_allstar_voting_view(LEAGUE& league)
{
    if (!allstar_vote_open(league)) {
        message_grid(frame, "The All-Star voting is not available now! It becomes available 30 days before the "
                            "All-Star game.");
        return;
    }
    build_candidates();
    // The teams are made only once the vote is open, and before the boxes, which look them up by
    // these ids.
    if (league.allstar_team_id0 == 0 || league.allstar_team_id1 == 0)
        league.create_allstar_teams();
    const int32_t width = frame->get_content_width();
    const int32_t left = width / 2 + BOX_GAP;
    const int32_t height = frame->get_content_height();
    // Two boxes and one gap share the height: 604 gives 300 each, with the second box starting at
    // 304.
    const int32_t box_height = std::max((height - BOX_GAP) / 2, 1);
    build_allstar_box(league, 0, WM_RECT{left, 0, std::max(width - left, 1), box_height});
    build_allstar_box(league, 1, WM_RECT{left, box_height + BOX_GAP, std::max(width - left, 1), box_height});
    tool_button(frame, "Ask Computer", VOTE_CODE_ASK_COMPUTER_ALLSTARS);
    tool_button(frame, "FINISH", VOTE_CODE_FINISH_ALLSTARS);
    frame->arrange_toolbar();
}

void VOTE_PAGE::build_allstar_box(LEAGUE& league, int32_t side, const WM_RECT& rect)
{
    TEAM* team = current_database->get_team(side == 0 ? league.allstar_team_id0 : league.allstar_team_id1);
    // No box is made for this side, and its entry in team_boxes is not set.
    if (!team)
        return;
    // Has to run before the loop below, which reads the player_list that this call builds from the
    // roster.
    team->build_roster_list();
    WM_GRID* grid = background_grid(frame, rect, 2, ALLSTAR_WEIGHTS);
    if (!grid)
        return;
    team_boxes[side] = grid;
    text_cell(grid, 0, 0, team->get_team_name(true), STYLE_GRID_TITLE_LEFT);
    text_cell(grid, 0, 1, "Drag & drop players here!");
    // The code tells which team loses the player and the button's value tells which player, so one
    // button needs no other state.
    const int32_t remove = side == 0 ? VOTE_CODE_REMOVE_FIRST_TEAM : VOTE_CODE_REMOVE_SECOND_TEAM;
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(team->player_list.get(i));
        // The row comes from i, so an empty entry leaves a blank row and does not move the players
        // after it up.
        if (!player)
            continue;
        const std::string text = std::string(position_abbreviation(*player)) + " " + name_with_club(*player);
        link_cell(grid, 0, 2 + i, text.c_str(), LINK_PLAYER, player->id);
        page_button_cell(grid, 1, 2 + i, "Remove", remove, player->id);
    }
    // Comes last because it fits the cells that are in the grid by then.
    fit_cells(grid);
}
