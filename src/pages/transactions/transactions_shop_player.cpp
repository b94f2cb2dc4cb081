// Shop a Player: one player of the user's organisation offered to every
// club that trades with his league, and each club's one-for-one offers
// for him with a "Trade" button that opens the trade screen on the pair.

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/contracts/trade_search.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/transactions/transactions_page.h"
#include "platform/clamp16.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/progress_dialog.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/small_player_list_panel.h"
#include "ui/panels/star_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/skin.h"

using namespace draft_views;

namespace {

constexpr int32_t COLUMN_GAP = 8;
// Shares of the offers table, adding up to 100: name, position, age, an empty spacer, overall,
// potential and the button.
constexpr int16_t OFFER_WEIGHTS[] = {34, 10, 10, 4, 14, 14, 14};
constexpr int32_t SELECTED_ROWS = 4;
constexpr int32_t SHOP_PICTURE_WIDTH = 60;
constexpr int32_t SHOP_PICTURE_HEIGHT = 90;
constexpr int32_t FRAME_BORDERS = 16;
constexpr int32_t LIST_GAP = 4;
constexpr int32_t MIN_LIST_HEIGHT = 80;

// The player's picture, whole and in its own proportions, in a row made as
// tall as the frame; false (the row left alone) without a picture.
bool add_picture_row(WM_GRID* grid, int32_t row, PLAYER& player)
{
    IMAGE loaded;
    // A picture that fails to load and one without pixels are treated alike. The grid has not been
    // touched yet, so the caller can use the row for its next text.
    if (!load_person_picture(&player, &loaded, false, false) || !loaded.has_pixels())
        return false;
    const int32_t w = loaded.width, h = loaded.height;
    // Compares the picture's shape with the 60 by 90 frame by cross-multiplying, in 64 bits so
    // that large pictures do not overflow. A picture of 120 by 90 gives 10800 against 5400, so it
    // is wide and becomes 60 by 45. One of 50 by 150 gives 4500 against 9000 and becomes 30 by 90.
    // The lower limit of 1 keeps very thin pictures from shrinking to nothing.
    const bool wide = int64_t(w) * SHOP_PICTURE_HEIGHT >= int64_t(h) * SHOP_PICTURE_WIDTH;
    loaded.scale_to(wide ? SHOP_PICTURE_WIDTH : std::max<int32_t>(1, w * SHOP_PICTURE_HEIGHT / h),
                    wide ? std::max<int32_t>(1, h * SHOP_PICTURE_WIDTH / w) : SHOP_PICTURE_HEIGHT);
    const int16_t weights[2] = {int16_t(-loaded.width), 1};
    grid->set_columns(2, weights);
    // The empty text brings the row into being, so that its height can be set before the picture
    // goes in.
    text_cell(grid, 1, row, "");
    if (grid->row_count > row)
        grid->rows[row]->set_height(loaded.height + 1 + grid->style.y_spacing, grid->style);
    if (auto* image = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{0}, GRID_ROW{row}, WM_IMAGE_LAYOUT{}))
        image->picture.copy_image(&loaded);
    // Back to one column, so that the caller's next rows run over the full width again.
    grid->set_columns(1, nullptr);
    return true;
}

const char* const NO_TRADING = "You do not manage a team or your league does not allow trading!";
const char* const NO_TRADING_ONLINE =
    "You do not manage a team or your league does not allow trading! If you're the online league commish, please "
    "select a team with the Act-As-function!";

// The offers of the player shopped last, kept between visits: only a new
// player (or another game) fields them again.
struct FIELDED_OFFERS {
    // Only compared with current_database to notice another game; it is never read through.
    const DATABASE* database = nullptr;
    int32_t player_id = 0;
    std::vector<int32_t> offered;  // player ids, in the order found
};
FIELDED_OFFERS fielded;

// Handed to the search as its callback. The progress bar is opened with the number of partner
// teams, so one step per team fills it.
void step_per_team(void*)
{
    step_progress_bar();
}

const char* shop_position_text(const PLAYER& player)
{
    static const char* const codes[] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                        "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
    // Pitchers are shown by role and everyone else by position: a pitcher with role 11 gives "SP",
    // a player at position 2 gives "C". A code outside 1 to 13 gives "-", which also keeps the
    // index inside the table.
    const int32_t code = player.position == 1 ? player.role : player.position;
    return code >= 1 && code <= 13 ? codes[code] : "-";
}

// The rating of an offer row: stars, or the 20-80 grade in its colour.
void rating_cell(WM_GRID* grid, int32_t column, int32_t row, int32_t grade, bool overall, int32_t mode)
{
    // Mode 1 prints the number; the other mode that reaches this function draws stars.
    if (mode == 1) {
        grid->add_text_cell(column, row, get_rating_grid_style(int16_t(grade)), std::to_string(grade).c_str());
        return;
    }
    put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row},
                new (std::nothrow) STAR_PANEL(overall, skin_style(STYLE_GRID_ENTRY), false, rating_to_stars(grade)));
}

// Runs the search over all partner teams behind a progress bar and replaces the remembered result.
// A search that finds nothing is remembered too, so it is not repeated on the next visit. Ids are
// kept instead of pointers, so each player is looked up again when the table is drawn.
void field_offers(TEAM& own, const PLAYER& shopped)
{
    fielded.database = current_database;
    fielded.player_id = shopped.id;
    fielded.offered.clear();
    const std::vector<TEAM*> teams = shop_partner_teams(own);
    open_progress_bar_dialog("Please wait...", "Fielding Offers...", int32_t(teams.size()), false);
    for (const PLAYER* offer : field_shop_offers(own, shopped, &step_per_team, nullptr))
        fielded.offered.push_back(offer->id);
    close_progress_bar_dialog();
}

}  // namespace

// Checks first whether the user may trade at all, and ends with a message if not. It then builds
// the left column, with the chosen player, the area to drop one on and the roster to drag from,
// and fills the offers table on the right. Offers are searched for only when the remembered ones
// belong to another player or game.
void LEAGUE_TRANSACTIONS_PAGE::create_shop_player_view()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    // Cleared before any return, so that the page never holds on to a grid from an earlier build.
    offers_grid = nullptr;
    if (!world || !manager)
        return;
    const bool online = world->settings.online_league_mode != 0;
    TEAM* own = manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    LEAGUE* own_league = own ? database->get_league(own->league_id) : nullptr;
    if (!own || !own_league || !own_league->rules_trading) {
        message_grid(panel_frame, online ? NO_TRADING_ONLINE : NO_TRADING);
        return;
    }
    // A passed deadline closes the view only in leagues whose waiver period length is 0.
    if (own_league->trading_deadline && own_league->rules_waiver_period_length == 0) {
        message_grid(panel_frame, "The trading deadline has passed!");
        return;
    }
    if (online && !manager->has_commissioner_rights()) {
        message_grid(panel_frame, "You are not the commish!");
        return;
    }

    const int32_t width = panel_frame->get_content_width();
    const int32_t height = panel_frame->get_content_height();
    // Wide enough for the roster list's names and ratings.
    const int32_t left_width = width * 9 / 20;
    PLAYER* shopped = shopped_player_id > 0 ? database->get_player(shopped_player_id) : nullptr;
    // Players belong to the parent club's organisation. If the user runs an affiliate with id 40
    // under parent 3, the player's organisation must be 3.
    const int32_t organisation = own->parent_team_id > 0 ? own->parent_team_id : own->team_id;
    // The player may have left since the last visit. Clearing the id as well makes the page ask
    // for a new one.
    if (shopped && (shopped->deleted || shopped->organization_id != organisation)) {
        shopped = nullptr;
        shopped_player_id = 0;
    }

    int32_t picture_height = 0;
    // The selected player's frame keeps room for his picture; the roster
    // list to drag him from fills the column below it.
    const int32_t selected_height =
        std::min(height, SELECTED_ROWS * gs_grid_row_height + (shopped ? SHOP_PICTURE_HEIGHT : 0) + FRAME_BORDERS);
    // With grid rows of 20 pixels, the frame is 4 * 20 + 16 = 96 high without a player and 186
    // with one, but never higher than the content.
    const WM_RECT selected_rect{0, 0, left_width - COLUMN_GAP, selected_height};
    if (WM_GRID* grid = background_grid(panel_frame, selected_rect, 1)) {
        int32_t row = 0;
        text_cell(grid, 0, row++, "Selected Player", STYLE_GRID_TITLE_SMALL_LEFT);
        if (shopped) {
            // Pitchers with a role of 11 or more are described by that role, other players by
            // their position.
            const int32_t position = shopped->position == 1 && shopped->role >= 11 ? shopped->role : shopped->position;
            const std::string caption = std::to_string(shopped->age) + "-year old " +
                                        position_group_text(false, position, false) + " " +
                                        shopped->get_full_name(true).c_str();
            link_cell(grid, 0, row++, caption.c_str(), LINK_PLAYER, shopped->id);
            // The row number moves on only if a picture was placed; otherwise the allowance text
            // takes this row.
            if (add_picture_row(grid, row, *shopped)) {
                picture_height = SHOP_PICTURE_HEIGHT;
                ++row;
            }
            text_cell(grid, 0, row++,
                      ("You may shop " + std::to_string(manager->shop_allowance) + " more player(s) today.").c_str());
        } else {
            text_cell(grid, 0, row++,
                      manager->shop_allowance > 0 ? "Please drag & drop a player here!"
                                                  : "You may not shop any more players today!");
        }
        fit_cells(grid);
    }
    // Reaches down over the picture only when one was really drawn, so a new player can be dropped
    // on the picture of the old one.
    shop_drop_area = drop_area(panel_frame, WM_RECT{0, 0, left_width - COLUMN_GAP, SELECTED_ROWS * gs_grid_row_height + picture_height});
    // Kind 0 means that no list has been chosen yet. A later choice is kept, as the settings
    // outlive this build of the view.
    if (shop_roster_settings.kind == 0)
        shop_roster_settings.kind = SMALL_LIST_ACTIVE;
    const int32_t list_top = selected_height + LIST_GAP;
    // In a low window the roster list is left out when 80 pixels or fewer remain. With a height of
    // 500 and a frame of 186, the list starts at 190 and has 310.
    if (height - list_top > MIN_LIST_HEIGHT)
        if (auto* list = new (std::nothrow) SMALL_PLAYER_LIST_PANEL(
                0, clamp16(list_top), clamp16(left_width - COLUMN_GAP - 1), clamp16(height - 1), own,
                scouting_coach_id > 0 ? scouting_coach_id : -1, &shop_roster_settings, false))
            panel_frame->add_child(list, true);

    const WM_RECT offers_rect{left_width, 0, width - left_width, height};
    WM_GRID* grid = background_grid(panel_frame, offers_rect, 1);
    if (!grid)
        return;
    offers_grid = grid;
    int32_t row = 0;
    text_cell(grid, 0, row++, "Offers by other Teams", STYLE_GRID_TITLE_SMALL_LEFT);
    if (!shopped)
        return;
    // Tested before the offers are fielded, so that no search is run for a player who cannot be
    // traded now.
    if (!DATABASE::player_not_in_open_trade(shopped->id)) {
        text_cell(grid, 0, row++,
                  "The player is either already included in a pending offer (please review your messages),");
        text_cell(grid, 0, row++, "is on irrevocable waivers or will be a free agent soon. He cannot be traded now.");
        return;
    }
    if (fielded.database != database || fielded.player_id != shopped->id)
        field_offers(*own, *shopped);
    if (fielded.offered.empty()) {
        text_cell(grid, 0, row++, "No team offers a one-for-one trade!");
        return;
    }
    const int32_t mode = world->settings.overall_rating_display;
    grid->set_columns(7, OFFER_WEIGHTS);
    const char* headings[] = {"Player", "Pos", "Age", "", "Overall", "Potential"};
    // Modes above 1 show no ratings, so only the first four headings are written and the button
    // moves up to column 4.
    for (int32_t column = 0; column < (mode <= 1 ? 6 : 4); ++column)
        text_cell(grid, column, row, headings[column], STYLE_GRID_TITLE_SMALL_LEFT);
    ++row;
    // Goes through the partners and picks each one's players out of the remembered offers, which
    // groups the table by club. A player who was deleted or changed organisation since the search
    // matches no partner and drops out.
    for (TEAM* partner : shop_partner_teams(*own)) {
        bool named = false;
        for (int32_t id : fielded.offered) {
            PLAYER* player = database->get_player(id);
            if (!player || player->deleted || player->organization_id != partner->team_id)
                continue;
            // The club's heading waits for its first valid player, so clubs with nothing to offer
            // get no line. It needs a single column, after which the seven are set again for the
            // players.
            if (!named) {
                grid->set_columns(1, nullptr);
                text_cell(grid, 0, row++, (std::string(partner->get_team_name(true)) + " offers: ").c_str(),
                          STYLE_GRID_TITLE_SMALL_LEFT);
                grid->set_columns(7, OFFER_WEIGHTS);
                named = true;
            }
            link_cell(grid, 0, row, player->get_full_name(false).c_str(), LINK_PLAYER, player->id);
            text_cell(grid, 1, row, shop_position_text(*player));
            text_cell(grid, 2, row, std::to_string(player->age).c_str());
            int32_t button_column = 4;
            if (mode <= 1) {
                // Both ratings are measured against the user's league, not the partner's, so that
                // players from different leagues can be compared. The flag picks overall or
                // potential.
                rating_cell(grid, 4, row, player->get_rating_20_80(own->league_id, true), true, mode);
                rating_cell(grid, 5, row, player->get_rating_20_80(own->league_id, false), false, mode);
                button_column = 6;
            }
            // The last cell of the line, so only here does the row move on. The player's id goes
            // with the button, which tells the page which offer was chosen.
            page_button_cell(grid, button_column, row++, "Trade", TRANSACTIONS_CODE_SHOP_TRADE, player->id);
        }
    }
    fit_cells(grid);
    // Restored last, when all rows exist and have their heights. A value of -1 means there is no
    // position to return to.
    if (offers_grid_position != -1)
        grid->set_scroll_position(offers_grid_position);
}
