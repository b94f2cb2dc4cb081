// The International view: the young international players the organisation
// keeps in its international complex, under a text that tells the
// complex's rules (its limit, where its players go at 20, how to promote
// one). A league that neither generates international amateurs nor lets its
// scouts discover them has no complex to show.

#include <algorithm>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "pages/team/team_international_text.h"
#include "pages/team/team_page.h"
#include "platform/clamp16.h"
#include "platform/message_boxes.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/player_list_panel.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

// Builds the page's international view from top to bottom: a one-column grid with the rules text,
// then the list of the complex's players in the remaining height. A league without international
// amateurs gets a single notice grid instead, and the list is not created. The text is made apart
// from the page, from the team and league alone. This array holds the column weights that both
// grids use.
constexpr int16_t ONE[1] = {1};
constexpr int32_t TEXT_BLOCK_HEIGHT = 136;
constexpr int32_t TEXT_BLOCK_GROWTH = 24;  // a step of the text size setting
constexpr int32_t LIST_GAP = 4;

// Each mark stands once, and %t comes after the other two, which the order of replacement relies
// on.
constexpr const char* COMPLEX_TEXT =
    "Here you can find the young international players of the %o organization which have been discovered by its "
    "head scout or signed from the international amateur prospect pool. The player limit of the international "
    "complex is %l, and players aged 20 or older will be automatically promoted to your %t prior to the league "
    "announcing the annual international amateur prospect pool. If your international complex is full, your scout "
    "will not discover any new talent.\n\nIn order to promote a player, please right-click on the player and use "
    "the action menu. Players from the international complex can not be traded.";

// Replaces the first occurrence only, and always two characters, so a placeholder must be exactly
// two long. A text without it stays as it is.
void replace_once(std::string& text, const char* placeholder, const std::string& value)
{
    if (const size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, 2, value);
}

}  // namespace

std::string international_complex_text(const TEAM& team, const LEAGUE& league)
{
    // The names are the users' to choose: their tag marks are dropped, so
    // that a name never becomes a link or cuts the text short.
    std::string where = "reserve roster";
    // Both conditions must hold: a team that reports affiliates but yields no lowest one keeps the
    // reserve roster wording.
    if (team.has_affiliates())
        if (const TEAM* lowest = team.get_lowest_affiliate())
            where = "lowest minor league team (" + plain_hyper_text(lowest->get_team_name_alt(true)) + ")";
    // In this order and once each.
    std::string text = COMPLEX_TEXT;
    // This value can contain a team's name. It goes in behind the template's own %o and %l, so the
    // searches that follow reach those before anything in that name.
    replace_once(text, "%t", where);
    replace_once(text, "%o", plain_hyper_text(team.get_team_name_alt(true)));
    replace_once(text, "%l", std::to_string(league.intl_complex_limit));
    return text;
}

void TEAM_PAGE::create_international_complex_view()
{
    if (!team || !frame)
        return;
    const LEAGUE* league = current_database->get_league(team->league_id);
    const int32_t width = frame->get_content_width();
    // One source of players is enough: with no amateurs but some discoveries the complex is shown.
    if (!league || (league->intl_amateur_fa_amount == 0 && league->intl_discoveries_amount == 0)) {
        WM_GRID* grid = create_grid_with_background(frame, 0, 0, clamp16(width - 1),
                                                    clamp16(frame->get_content_height() - 1), 0, 1, ONE,
                                                    skin_style(STYLE_GRID_DEFAULT_ONLY_USED),
                                                    skin_style(STYLE_TABLE_SCROLLBAR));
        if (!grid)
            return;
        frame->add_child(grid, true);
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT),
                            "The league does not not have international amateur players enabled. Please check the "
                            "league setup, options tab.");
        return;
    }
    // Limits the setting to three steps, so the block is 136, 160 or 184 pixels high. The list
    // below starts from the same height.
    const int32_t modifier = std::clamp<int32_t>(gs_font_size_modifier, 0, 2);
    const int32_t block_height = TEXT_BLOCK_HEIGHT + TEXT_BLOCK_GROWTH * modifier;
    WM_GRID* grid = create_grid_with_background(frame, 0, 0, clamp16(width - 1), clamp16(block_height - 1), 0, 1,
                                                ONE, skin_style(STYLE_GRID_DEFAULT_ONLY_USED),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    if (grid) {
        frame->add_child(grid, true);
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "INTERNATIONAL COMPLEX");
        auto* text = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, clamp16(width - 12), -1);
        if (text) {
            text->set_text(international_complex_text(*team, *league).c_str());
            // The height is known only after set_text, so the row is sized between that and
            // placing the text. A text that reports no height gets an ordinary row.
            grid->apply_row_height(text->content_height > 0 ? text->content_height : gs_grid_row_height);
            // If the cell does not take the text, it still belongs to this method and must be
            // freed here.
            if (!grid->set_cell_object(0, 1, text))
                delete text;
        }
    }
    // Must run before the panel is created, which is given the team's player_list.
    team->build_international_complex_list();
    const WM_MANAGER* holder = frame->content;
    // The grid was placed from the content's own 0, 0, while the list panel gets positions with
    // the holder's offset added. With the holder at y 200 and the smallest text the list starts at
    // 200 + 136 + 4 = 340. Its bottom is kept from rising above that when the content is shorter
    // than the text block.
    const int32_t top = holder->y + block_height + LIST_GAP;
    player_list = new (std::nothrow)
        PLAYER_LIST_PANEL(clamp16(holder->x), clamp16(top), clamp16(holder->x + width - 1),
                          clamp16(std::max(holder->y + frame->get_content_height() - 1, top)), uint8_t(PLAYER_LIST_KIND_TEAM),
                          team->player_list, frame, 0, 0);
    if (!player_list) {
        error_msgbox("TEAM_PAGE::create_international_complex_view - unable to create the player list");
        return;
    }
    frame->add_child(player_list, false);
}
