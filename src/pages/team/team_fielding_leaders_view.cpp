// The team's fielding leaders of this season at one position, or at every
// position together, chosen in the menu above the boxes: twelve boxes in
// two rows.

#include <cstdint>
#include <iterator>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/stat_codes.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_leader_boxes.h"
#include "pages/team/team_page.h"
#include "platform/message_boxes.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"

namespace {

constexpr int32_t COMBINED = 0;
// The captions of the stored positions, 0 (combined) to 13; the league's
// pages may leave one the menu does not offer.
constexpr const char* POSITION_CAPTIONS[] = {"Combined", "P",  "C",  "1B", "2B", "3B", "SS",
                                             "LF",       "CF", "RF", "DH", "SP", "MR", "CL"};

constexpr CLUB_LEADER_STAT FIELDING_BOXES[] = {
    {"Fielding Percentage", STAT_FIELDING_PCT, CLUB_LEADER_THREE_PLACES, " PCT"},
    {"Total Chances", STAT_FIELDING_TC, CLUB_LEADER_WHOLE, " TC"},
    {"Putouts", STAT_FIELDING_PO, CLUB_LEADER_WHOLE, " PO"},
    {"Assists", STAT_FIELDING_A, CLUB_LEADER_WHOLE, " Assists"},
    {"Errors", STAT_FIELDING_E, CLUB_LEADER_WHOLE, " Errors"},
    {"Double Plays", STAT_FIELDING_DP, CLUB_LEADER_WHOLE, " DP"},
    {"Innings Played", STAT_FIELDING_IP, CLUB_LEADER_INNINGS, " IP"},
    {"Range Factor", STAT_FIELDING_RANGE, CLUB_LEADER_TWO_PLACES, " Range"},
    {"Zone Rating", STAT_FIELDING_ZR, CLUB_LEADER_ZONE, " Runs"},
    {"Defense Efficiency", STAT_FIELDING_EFF, CLUB_LEADER_THREE_PLACES, " EFF"},
    {"Runners Caught %", STAT_FIELDING_RTOP, CLUB_LEADER_PERCENT, " CS%"},
    {"Passed Balls", STAT_FIELDING_PB, CLUB_LEADER_WHOLE, " PB"},
};

}  // namespace

void TEAM_PAGE::create_fielding_leaders_view()
{
    if (!frame || !team)
        return;
    // A team whose league is gone (damaged data) shows nothing rather than
    // ending the program with the user's unsaved play.
    if (!current_database || !current_database->world || !current_database->world->get_league(team->league_id))
        return;
    // The pitching leaders open on their first group after this view.
    team_screen_selections.pitching_leaders_selection = 0;
    const int32_t position = team_screen_selections.fielding_leaders_position;
    const bool known = position >= 0 && position < int32_t(std::size(POSITION_CAPTIONS));
    const std::string caption = std::string("Position: ") + (known ? POSITION_CAPTIONS[position] : "-");
    auto* menu = make_widget<WM_MENU>(
        nullptr, WM_MENU_LAYOUT{.rect = WM_RECT::from_corners(0, 0, 300, -1), .caption = caption.c_str()});
    if (!menu || !menu->popup)
        fatal_error_exit("TEAM_PAGE::create_fielding_leaders_view - unable to create menu");
    menu->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_FIELDING_LEADERS_POSITION), COMBINED, false,
                          POSITION_CAPTIONS[COMBINED]);
    menu->position_popup();
    for (int32_t value = POSITION_PITCHER; value <= POSITION_RIGHT_FIELD; ++value) {
        menu->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_FIELDING_LEADERS_POSITION), value,
                              value == POSITION_PITCHER, POSITION_CAPTIONS[value]);
        menu->position_popup();
    }
    frame->add_child(menu, true);
    build_team_leader_boxes(frame, team, FIELDING_BOXES, int32_t(std::size(FIELDING_BOXES)),
                            CLUB_LEADER_GRID{.top = 24,
                                             .box_height = (frame->get_content_height() - 32) / 2,
                                             .position = position,
                                             .value_y = 40,
                                             .name_y = 60});
}
