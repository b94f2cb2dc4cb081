// The game screen's player view: while a game runs, one player's tabs in
// the screen's own frame, a header with his name and a bar back to the
// game. Every tab change builds a new screen that takes the game over;
// exactly one tab builder runs per build.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "pages/game/game_page.h"
#include "pages/player/player_page.h"
#include "pages/player/player_tab_menus.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "reports/player/player_report_page.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/browser_panel.h"
#include "ui/panels/player_selections.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"

namespace {

// Vertical layout of the top of the screen, in pixels. The header label takes rows 0 to 31 and the
// frame starts at row 36; the painted band runs down to row 35, so rows 32 to 35 between them are
// covered as well. Moving FRAME_TOP moves the band and the frame together.
constexpr int16_t HEADER_BOTTOM = 31;
constexpr int16_t NAME_LEFT = 22;
constexpr int16_t NAME_TOP = 4;
constexpr int16_t FRAME_TOP = 36;
constexpr int16_t RETURN_LEFT = 8;
constexpr int16_t RETURN_TOP = 8;
constexpr int16_t RETURN_BOTTOM_GAP = 5;
constexpr int32_t DATE_STYLE_NUMERIC = 2;

// The piece is appended to a name without any check, so it brings its own " - " and is empty when
// that scout has no report on the player. A scout_id of -1 asks for the agency's report.
std::string report_date_suffix(DATABASE* database, int32_t scout_id, int32_t player_id)
{
    const SCOUTING_REPORT* report = database->find_scouting_report(scout_id, player_id);
    return report ? std::string(" - ") + get_date_text(report->date, DATE_STYLE_NUMERIC) : std::string();
}

// The scouting director of the user's organisation (the parent club's for
// an affiliate), or null.
const COACH* own_scouting_director(DATABASE* database)
{
    // Each step may come up empty: no active manager, no club, or no parent found all end in null,
    // which leaves the director out of the scout menu.
    const HUMAN_MANAGER* manager = database->active_human_manager;
    const TEAM* team = manager ? database->get_team(manager->team_id) : nullptr;
    // Goes up one level only; the parent's own parent is not followed.
    if (team && team->parent_team_id > 0)
        team = database->get_team(team->parent_team_id);
    return team ? database->get_coach(team->get_scouting_director()) : nullptr;
}

}  // namespace

// The order matters: the scouted ratings are loaded before anything shows them, the frame must
// exist before its header objects are added, the header is arranged once they are all in, and the
// tab's content comes last because it is built inside the finished frame.
void GAME_PAGE::build_player_view()
{
    DATABASE* database = game ? game->database : current_database;
    const PLAYER* found = database ? database->get_player(player_id) : nullptr;
    // An unknown or deleted player ends the build before anything is added to the area. Past this
    // point database cannot be null either, as found came from it.
    if (!found || found->deleted)
        return;
    // The tab builders take a PLAYER they may change, while found is a pointer to const.
    PLAYER* player = const_cast<PLAYER*>(found);
    // When the chosen scout's ratings cannot be loaded, the view falls back to the agency, id -1.
    // Resetting shown_scout matters as much as loading again: build_player_scout_menu takes the
    // caption's name from it, so the name and the ratings stay in step.
    if (!load_scouted_ratings(player->id, shown_scout)) {
        shown_scout = -1;
        load_scouted_ratings(player->id, -1);
    }
    const int16_t width = get_area_width();
    const int16_t height = get_area_height();
    const int16_t lower = lower_area_height;
    // The header's own label is see-through; the band above the frame is
    // painted in the screen's bar colour first, so nothing of the game view
    // the user came from shows through it.
    if (auto* band = make_widget<WM_SCRIPT>(
            nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, width - 1, FRAME_TOP - 1),
                                   .style = STYLE_GAME_SCREEN_BOTTOM_BAR}))
        add_to_area(band, true);
    if (auto* header = make_widget<WM_SCRIPT>(
            nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, width - 1, HEADER_BOTTOM), .style = STYLE_BLANK}))
        add_to_area(header, true);
    // The name has the header's width rather than its text's: sized to its
    // text, the box clipped the ink a bold letter puts past its advance
    // (the last "r" of "Cal Glover").
    if (auto* name = make_widget<WM_SCRIPT>(
            nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(NAME_LEFT, NAME_TOP, width - 1 - NAME_LEFT, HEADER_BOTTOM),
                                   .style = STYLE_VERDANA_WHITE_BIG_BOLD,
                                   .text = player->get_full_name(true).c_str()})) {
        name->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        add_to_area(name, true);
    }
    // The table is a member and not a local because the frame is handed a pointer to its entries;
    // this way the entries outlive the call. The frame ends one row above the bottom bar: with a
    // height of 768 and a lower area of 60 its last row is 707 and the bar starts at 708.
    player_tab_table = game_player_tabs(*player);
    frame = new (std::nothrow)
        PANEL_FRAME(&wm_skin, 0, FRAME_TOP, int16_t(width - 1), int16_t(height - lower - 1), "",
                    player_tab_table.data(), int32_t(player_tab_table.size()), mode, 0, "", &game_frame_callback, this);
    // Everything below reaches through frame, so the build stops here. The band, the header and
    // the name added above stay in the area.
    if (!frame) {
        log_failed_widget("PANEL_FRAME", "it could not be made");
        return;
    }
    add_to_area(frame, true);
    build_player_bottom_bar();
    if (mode == PLAYER_TAB_PROFILE || mode == PLAYER_TAB_RATINGS)
        build_player_scout_menu(database, *player);
    // Without an active manager the button reads "Shortlist". The caption names what a click would
    // do, not the present state, and the codes sent are the ones written here although their names
    // do not speak of a shortlist.
    const HUMAN_MANAGER* manager = database->active_human_manager;
    if (manager && manager->is_player_shortlisted(player->id))
        game_header_button(frame, "Unshortlist", GAME_CODE_HUMAN_DEFENSE);
    else
        game_header_button(frame, "Shortlist", GAME_CODE_HUMAN_PITCHING);
    // Carries the same code as the button in the bottom bar, so both take the same way back.
    game_header_button(frame, "RETURN TO GAME", GAME_CODE_RETURN_TO_GAME);
    // Runs once, after the scout menu and the buttons; a header object added later would miss this
    // arranging.
    frame->arrange_header_objects();
    build_player_tab(*player);
}

// Fills the lower area that build_player_view kept free under the frame. Both work from
// lower_area_height, so the bar starts on the row after the frame's last one. It touches only the
// area, not the frame.
void GAME_PAGE::build_player_bottom_bar()
{
    const int16_t width = get_area_width();
    const int16_t height = get_area_height();
    // With a height of 768 and a lower area of 60, top is 708. The button then starts at 716 and
    // is 768 - 5 - 716 + 1 = 48 high. In a lower area too small for it the height is held at 1
    // instead of falling to zero or below.
    const int16_t top = int16_t(height - lower_area_height);
    if (auto* bar = make_widget<WM_SCRIPT>(
            nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, top, width - 1, height - 1),
                                   .style = STYLE_GAME_SCREEN_BOTTOM_BAR}))
        add_to_area(bar, true);
    // Fitted to its caption, down to five pixels above the screen's foot.
    auto* back = make_widget<WM_BUTTON>(
        nullptr, WM_BUTTON_LAYOUT{.rect = {RETURN_LEFT, int16_t(top + RETURN_TOP), 0,
                                         std::max(height - RETURN_BOTTOM_GAP - (top + RETURN_TOP) + 1, 1)},
                                .style = STYLE_GAME_SCREEN_BOTTOM_BUTTON,
                                .caption = "RETURN TO GAME",
                                .code = GAME_CODE_RETURN_TO_GAME});
    if (back)
        add_to_area(back, true);
}

// Shows whose ratings are on view in the caption and offers the others as items. It relies on
// build_player_view having settled shown_scout and made the frame.
void GAME_PAGE::build_player_scout_menu(DATABASE* database, const PLAYER& player)
{
    // Ids below 1 stand for the agency. An id whose coach is not found is treated the same way,
    // and the date then comes from the agency's report, not from that id's.
    const COACH* scout = shown_scout >= 1 ? database->get_coach(shown_scout) : nullptr;
    const std::string caption = std::string("Scouted by: ") +
                                (scout ? scout->get_full_name(false).c_str() : "BREKKA") +
                                report_date_suffix(database, scout ? shown_scout : -1, player.id);
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.caption = caption.c_str()});
    // Without the menu the rest of the view is still built; the ratings already loaded stay as
    // they are.
    if (!menu)
        return;
    // The agency is offered in every case, with a date only when it has a report on the player.
    const std::string agency = "BREKKA" + report_date_suffix(database, -1, player.id);
    menu->popup->add_item(&page_event_callback, widget_code(GAME_CODE_SCOUT_AGENCY), 0, false, agency.c_str());
    const COACH* director = own_scouting_director(database);
    // The director is offered only when he has a report on this very player. His item's code is
    // GAME_CODE_SCOUT plus his id, 57 above it for id 57, so the click itself tells which scout
    // was picked. The codes following GAME_CODE_SCOUT must therefore stay free for ids.
    if (director && database->find_scouting_report(director->id, player.id)) {
        const std::string item =
            std::string(director->get_full_name(false).c_str()) + report_date_suffix(database, director->id, player.id);
        menu->popup->add_item(&page_event_callback, widget_code(GAME_CODE_SCOUT + director->id), 0, false,
                              item.c_str());
    }
    // The popup is positioned once its items are in, then the whole menu joins the frame's header.
    menu->position_popup();
    frame->add_header_object(menu);
}

// Exactly one builder per tab; the fielding builder's two flags and the
// statistics builders' real-life flag come from the tab.
void GAME_PAGE::build_player_tab(PLAYER& player)
{
    // The frame was made with the same mode, so the tab it marks and the panel built here belong
    // together. A new tab needs a case here as well as an entry in the tab table.
    switch (mode) {
    case PLAYER_TAB_PROFILE: create_player_profile_panel(player); break;
    case PLAYER_TAB_CONTRACT: create_player_contract_panel(player); break;
    case PLAYER_TAB_SCOUTING_REPORTS: create_player_scouting_panel(player); break;
    case PLAYER_TAB_RATINGS: create_player_ratings_panel(player); break;
    case PLAYER_TAB_BATTING_STATS: create_player_batting_stats_panel(player, false); break;
    case PLAYER_TAB_REAL_BATTING: create_player_batting_stats_panel(player, true); break;
    case PLAYER_TAB_PITCHING_STATS: create_player_pitching_stats_panel(player, false); break;
    case PLAYER_TAB_REAL_PITCHING: create_player_pitching_stats_panel(player, true); break;
    case PLAYER_TAB_BATTING_SPLITS: create_player_batting_splits_panel(player); break;
    case PLAYER_TAB_PITCHING_SPLITS: create_player_pitching_splits_panel(player); break;
    case PLAYER_TAB_OPPONENTS_SPLITS: create_player_opponents_batting_panel(player); break;
    case PLAYER_TAB_BATTING_GAME_LOG: create_player_batting_log_panel(player); break;
    case PLAYER_TAB_PITCHING_GAME_LOG: create_player_pitching_log_panel(player); break;
    case PLAYER_TAB_BATTING_VS_PITCHERS: create_player_opponents_panel(player); break;
    case PLAYER_TAB_BATTING_STREAKS: create_player_batting_streaks_panel(player); break;
    case PLAYER_TAB_PITCHING_STREAKS: create_player_pitching_streaks_panel(player); break;
    case PLAYER_TAB_FIELDING_STATS: create_player_fielding_panel(player, false, false); break;
    case PLAYER_TAB_CAREER_FIELDING: create_player_fielding_panel(player, true, false); break;
    case PLAYER_TAB_REAL_FIELDING: create_player_fielding_panel(player, true, true); break;
    case PLAYER_TAB_HISTORY: create_player_history_panel(player); break;
    case PLAYER_TAB_REPORT_PAGE: create_player_report_panel(player); break;
    // A mode without a case leaves the frame's content empty.
    default: break;
    }
    // Goes up on every call, whether or not a builder ran or managed to make its panel.
    ++player_tab_builds;
}

// Writes the player's report page, then opens it in a browser filling the frame's content area.
// The page must exist first, since its name is handed to the browser.
void GAME_PAGE::create_player_report_panel(PLAYER& player)
{
    const KELM_STRING page = make_player_report_page(player.id);
    const FOLDER* folder = current_database ? current_database->html_players_folder : nullptr;
    auto* browser = folder ? new (std::nothrow) BROWSER_PANEL(*folder, frame->get_content_width(),
                                                              frame->get_content_height(), frame, false, false,
                                                              false, page)
                           : nullptr;
    // No database, no players folder and a failed allocation all end here with the same message,
    // and the tab stays empty.
    if (!browser) {
        error_msgbox("GAME_PAGE::create_page - unable to create browser panel");
        return;
    }
    frame->add_child(browser, true);
    browser->show(true);
}
