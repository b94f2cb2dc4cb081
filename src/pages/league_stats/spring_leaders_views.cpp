// The spring page's batting and pitching leaders: eighteen boards in three
// rows over the league's spring games, under the players (and, batting,
// position) menus. The boards are the league statistics page's; only the
// lists come from the spring games.

#include <iterator>
#include <string>

#include "model/league/league.h"
#include "model/player/stat_codes.h"
#include "pages/league_stats/league_leader_boards.h"
#include "pages/league_stats/spring_page.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"

namespace {

constexpr int32_t MENU_WIDTH = 300;
constexpr int32_t MENU_HEIGHT = 20;
// The menus' width plus a gap of 4 pixels, so the position menu begins at 304.
constexpr int32_t MENU_STEP = 304;
// Counted from zero, this is the fifth pitching board, "Games Started". It has to move along if
// PITCHING_BOARDS is reordered.
constexpr int32_t GAMES_BOARD = 4;
// The index of "Qualified Relievers" in PITCHING_KINDS, which is also the value kept in
// local_user.leaders_players when that item is chosen.
constexpr int32_t RELIEVERS = 1;

// The order here is the order on the page. Eighteen entries are read by index, so this table and
// the pitching one must not get shorter than that.
constexpr LEADER_BOARD BATTING_BOARDS[] = {
    {"Batting Average", STAT_BATTING_AVG, CLUB_LEADER_THREE_PLACES, " AVG"},
    {"On-Base Percentage", STAT_BATTING_OBP, CLUB_LEADER_THREE_PLACES, " OBP"},
    {"Slugging Percentage", STAT_BATTING_SLG, CLUB_LEADER_THREE_PLACES, " SLG"},
    {"On-Base + Slugging", STAT_BATTING_OPS, CLUB_LEADER_THREE_PLACES, " OPS"},
    {"Runs Created / 27 Outs", STAT_BATTING_RC27, CLUB_LEADER_TWO_PLACES, " RC/27"},
    {"VORP", STAT_BATTING_VORP, CLUB_LEADER_ONE_PLACE, " VORP"},
    {"Hits", STAT_BATTING_H, CLUB_LEADER_WHOLE, " Hits"},
    {"Doubles", STAT_BATTING_D, CLUB_LEADER_WHOLE, " 2B"},
    {"Triples", STAT_BATTING_T, CLUB_LEADER_WHOLE, " 3B"},
    {"Home Runs", STAT_BATTING_HR, CLUB_LEADER_WHOLE, " HR"},
    {"Runs Batted In", STAT_BATTING_RBI, CLUB_LEADER_WHOLE, " RBI"},
    {"Runs Scored", STAT_BATTING_R, CLUB_LEADER_WHOLE, " Runs"},
    {"Stolen Bases", STAT_BATTING_SB, CLUB_LEADER_WHOLE, " SB"},
    {"Bases on Balls", STAT_BATTING_BB, CLUB_LEADER_WHOLE, " BB"},
    {"Strikeouts", STAT_BATTING_K, CLUB_LEADER_WHOLE, " K's"},
    {"Isolated Power", STAT_BATTING_ISO, CLUB_LEADER_THREE_PLACES, " ISO"},
    {"Extra Base Hits", STAT_BATTING_EBH, CLUB_LEADER_WHOLE, " XBH"},
    {"Total Bases", STAT_BATTING_TB, CLUB_LEADER_WHOLE, " TB"},
};

constexpr LEADER_BOARD PITCHING_BOARDS[] = {
    {"Earned Run Average", STAT_PITCHING_ERA, CLUB_LEADER_TWO_PLACES, " ERA"},
    {"Wins", STAT_PITCHING_W, CLUB_LEADER_WHOLE, " Wins"},
    {"Losses", STAT_PITCHING_L, CLUB_LEADER_WHOLE, " Losses"},
    {"Saves", STAT_PITCHING_S, CLUB_LEADER_WHOLE, " Saves"},
    {"Games Started", STAT_PITCHING_GS, CLUB_LEADER_WHOLE, " GS"},
    {"Innings Pitched", STAT_PITCHING_IP, CLUB_LEADER_INNINGS, " IP"},
    {"Shutouts", STAT_PITCHING_SHO, CLUB_LEADER_WHOLE, " SHO"},
    {"VORP", STAT_PITCHING_VORP, CLUB_LEADER_ONE_PLACE, " VORP"},
    {"Hits per 9 IP", STAT_PITCHING_H9, CLUB_LEADER_TWO_PLACES, " H/9"},
    {"Home Runs per 9 IP", STAT_PITCHING_HR9, CLUB_LEADER_TWO_PLACES, " HR/9"},
    {"Bases on Balls", STAT_PITCHING_BB, CLUB_LEADER_WHOLE, " BB"},
    {"BB per 9 IP", STAT_PITCHING_BB9, CLUB_LEADER_TWO_PLACES, " BB/9"},
    {"Strikeouts", STAT_PITCHING_K, CLUB_LEADER_WHOLE, " K's"},
    {"K's per 9 IP", STAT_PITCHING_K9, CLUB_LEADER_TWO_PLACES, " K/9"},
    {"K's per BB", STAT_PITCHING_KBB, CLUB_LEADER_TWO_PLACES, " K/BB"},
    {"Opponents AVG", STAT_PITCHING_AVG, CLUB_LEADER_THREE_PLACES, " OAVG"},
    {"Walks + Hits per IP", STAT_PITCHING_WHIP, CLUB_LEADER_TWO_PLACES, " WHIP"},
    {"Baserunners per 9 IP", STAT_PITCHING_R9, CLUB_LEADER_TWO_PLACES, " R/9"},
};
constexpr LEADER_BOARD GAMES_PITCHED_BOARD = {"Games Pitched", STAT_PITCHING_G, CLUB_LEADER_WHOLE, " Games"};

// The captions of the players menu's kinds; the pitching view's last item
// reads "All Pitchers" while its caption reads "All Players".
constexpr const char* BATTING_KINDS[] = {"Qualified Players", "Qualified Rookies", "All Players"};
constexpr const char* PITCHING_KINDS[] = {"Qualified Starting Pitchers", "Qualified Relievers", "Qualified Rookies",
                                          "All Pitchers"};
// Needs as many entries as PITCHING_KINDS, because the length of that table bounds the index into
// this one.
constexpr const char* PITCHING_CAPTIONS[] = {"Qualified Starting Pitchers", "Qualified Relievers",
                                             "Qualified Rookies", "All Players"};

// Ends the program when the menu or its popup cannot be made, so callers use both without a check.
WM_MENU* add_menu(PANEL_FRAME& frame, int32_t x, const std::string& caption)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {x, 0, MENU_WIDTH, MENU_HEIGHT},
                                                              .caption = caption.c_str()});
    if (!menu || !menu->popup)
        fatal_error_exit("SPRING_PAGE::create_page - unable to create filter menu");
    frame.add_child(menu, true);
    return menu;
}

// The code given here is what SPRING_PAGE::handle_page receives on a choice; it subtracts the base
// code again to get the kind or position.
void add_item(WM_MENU* menu, const char* text, int32_t code, bool separator_before)
{
    menu->popup->add_item(&page_event_callback, widget_code(code), 0, separator_before, text);
}

// A kind the view does not offer (another view's) shows the caption
// alone; the lists then take it as they take it.
std::string players_caption(const char* const* captions, int32_t count)
{
    // The stored kind is shared by both views, which offer different numbers of kinds. Kind 3,
    // chosen among the pitchers, lies past the three batting captions and gives just "Players: ".
    const int32_t kind = local_user.leaders_players;
    return std::string("Players: ") + (kind >= 0 && kind < count ? captions[kind] : "");
}

}  // namespace

// Builds the menus from the stored choices and then fills the eighteen boards one by one. Nothing
// is updated in place: a choice is stored by handle_page, and the page is rebuilt to show it.
void SPRING_PAGE::create_leaders_view(LEAGUE& league, bool pitching)
{
    // This view has no sub-league menu. The stored scope goes back to 0 here, so a choice made on
    // the league statistics page does not last past a visit.
    local_user.leaders_scope = 0;
    const int32_t kinds = pitching ? int32_t(std::size(PITCHING_KINDS)) : int32_t(std::size(BATTING_KINDS));
    player_filter_menu =
        add_menu(*panel_frame, 0, players_caption(pitching ? PITCHING_CAPTIONS : BATTING_KINDS, kinds));
    for (int32_t k = 0; k < kinds; ++k)
        add_item(player_filter_menu, pitching ? PITCHING_KINDS[k] : BATTING_KINDS[k], SPRING_CODE_PLAYERS + k, false);
    player_filter_menu->position_popup();
    // Pitchers are listed without a position filter. The stored position is left alone, only not
    // passed on.
    const int32_t position = pitching ? 0 : local_user.leaders_position;
    if (!pitching) {
        // Position 10 has a caption although the menu below ends at 9. Zero and values outside 1
        // to 10 read "Combined".
        const char* chosen = position >= 1 && position <= 10 ? position_text(position) : "Combined";
        position_filter_menu = add_menu(*panel_frame, MENU_STEP, std::string("Position: ") + chosen);
        add_item(position_filter_menu, "Combined", SPRING_CODE_POSITION, false);
        // The separator before position 1 sets "Combined" apart from the single positions.
        for (int32_t p = 1; p <= 9; ++p)
            add_item(position_filter_menu, position_text(p), SPRING_CODE_POSITION + p, p == 1);
        position_filter_menu->position_popup();
    }

    // The boards share what is left of the height after 36 pixels in three equal rows: a content
    // height of 636 gives 200 each, and a remainder is dropped.
    const LEADER_GRID grid{.width = six_board_width(panel_frame->get_content_width()),
                           .height = (panel_frame->get_content_height() - 36) / 3,
                           .summary = pitching ? &pitching_leader_summary : &batting_leader_summary};
    PTRARRAY list;  // views of the database's players
    for (int32_t i = 0; i < 18; ++i) {
        // Relievers are measured by their appearances, the others by starts.
        const LEADER_BOARD& board = !pitching                                              ? BATTING_BOARDS[i]
                                    : i == GAMES_BOARD && local_user.leaders_players == RELIEVERS ? GAMES_PITCHED_BOARD
                                                                                                 : PITCHING_BOARDS[i];
        // One list serves all the boards. It must be emptied after each, or the next board would
        // start with the last one's players still in it.
        league.get_spring_leaders(&list, board.code, position, local_user.leaders_players);
        build_leader_board(panel_frame, grid, i, board, &list);
        list.remove_all();
    }
}
