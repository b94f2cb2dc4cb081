// The team's pitching leaders of this season for one pitcher group, chosen
// in the menu above the boxes: eighteen boxes in three rows.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_codes.h"
#include "pages/team/team_leader_boxes.h"
#include "pages/team/team_page.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"

namespace {

// The groups as the list of the team's players knows them.
constexpr const char* GROUP_TEXTS[] = {"Qualified Starting Pitchers", "Qualified Relievers", "Qualified Rookies",
                                       "All Pitchers"};
// An index into GROUP_TEXTS and at the same time the value of the menu item, so it has to move
// with "Qualified Relievers" if the list is reordered.
constexpr int32_t RELIEVERS = 1;

// An entry gives the box's title, the statistic, the number format and the text put after the
// value. The order is the order of the boxes, six to a row, and STARTS_BOX points into it by
// position, so an entry inserted before "Games Started" means changing that index too.
constexpr CLUB_LEADER_STAT PITCHING_BOXES[] = {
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
    {"Fielding Independent Pitching", STAT_PITCHING_FIP, CLUB_LEADER_TWO_PLACES, " R/9"},
};
// Relievers start few games: their fifth box counts the games they pitched.
constexpr int32_t STARTS_BOX = 4;
constexpr CLUB_LEADER_STAT RELIEVERS_GAMES_BOX = {"Games Pitched", STAT_PITCHING_G, CLUB_LEADER_WHOLE, " Games"};

// 12-5, 3.45 - 0 SV, then 1.21 WHIP - 8.10 K/9.
std::string pitching_summary(const PLAYER& leader, int32_t line)
{
    // The totals are read as they stand and nothing is calculated here, so they must already hold
    // the wanted season when the boxes ask for the summary.
    const PITCHING_STATS& stats = leader.pitching_totals;
    if (line == 1)
        return std::to_string(stats.w) + "-" + std::to_string(stats.l) + ", " + decimal_to_text(2, stats.era) +
               " - " + std::to_string(stats.s) + " SV";
    // Any line number other than 1 ends up here.
    return decimal_to_text(2, stats.whip) + " WHIP - " + decimal_to_text(2, stats.k9) + " K/9";
}

}  // namespace

// Builds the group menu first and then the boxes, both from the stored selection, and does nothing
// without a frame or a team.
void TEAM_PAGE::create_pitching_leaders_view()
{
    if (!frame || !team)
        return;
    const int32_t group = team_screen_selections.pitching_leaders_selection;
    // The stored selection is used as an array index below, so a value such as -1 or 4 must not
    // reach GROUP_TEXTS; the caption then ends after "Players: ".
    const bool known = group >= 0 && group < int32_t(std::size(GROUP_TEXTS));
    const std::string caption = std::string("Players: ") + (known ? GROUP_TEXTS[group] : "");
    auto* menu = make_widget<WM_MENU>(
        nullptr, WM_MENU_LAYOUT{.rect = WM_RECT::from_corners(0, 0, 300, -1), .caption = caption.c_str()});
    // The loop below uses the popup without another check and relies on this call not returning.
    if (!menu || !menu->popup)
        fatal_error_exit("TEAM_PAGE::create_pitching_leaders_view - unable to create menu");
    // The item's value is its index in GROUP_TEXTS, the same numbering in which the selection is
    // read above.
    for (int32_t value = 0; value < int32_t(std::size(GROUP_TEXTS)); ++value) {
        menu->popup->add_item(&page_event_callback, widget_code(TEAM_CODE_PITCHING_LEADERS_GROUP), value, false,
                              GROUP_TEXTS[value]);
        menu->position_popup();
    }
    frame->add_child(menu, true);

    // The table is constant, so the relievers' exchange is made in a copy that lasts for this
    // call.
    CLUB_LEADER_STAT boxes[std::size(PITCHING_BOXES)];
    std::copy(std::begin(PITCHING_BOXES), std::end(PITCHING_BOXES), boxes);
    if (group == RELIEVERS)
        boxes[STARTS_BOX] = RELIEVERS_GAMES_BOX;
    // The boxes begin 24 below the top to clear the menu. Of the 36 taken off the height, 12
    // remain for the gaps: a content height of 636 gives three boxes of 200.
    build_team_leader_boxes(frame, team, boxes, int32_t(std::size(boxes)),
                            CLUB_LEADER_GRID{.top = 24,
                                             .box_height = (frame->get_content_height() - 36) / 3,
                                             .group = group,
                                             .summary = &pitching_summary});
}
