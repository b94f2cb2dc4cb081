// The champions view on the history page: the team that won a season's
// playoffs, its record and season score beside a trophy, and the cards of
// its manager, hitters and pitchers with their lines of that season.

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/person_order.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "pages/league/league_history_cells.h"
#include "pages/league/league_history_page.h"
#include "platform/clamp16.h"
#include "platform/image.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/app/person_picture_images.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The band's sizes hang together: a logo of 100 placed at 10 ends at 110, which leaves 10 below it
// in a band of 120 and 10 beside it before the text at 120. Change one and the others must follow.
constexpr int32_t BAND_HEIGHT = 120;
constexpr int32_t TEXT_LEFT = 120;
constexpr int32_t LOGO_SIZE = 100;
constexpr int32_t TROPHY_WIDTH = 300;
constexpr int32_t TROPHY_HEIGHT = 400;
// Shared by the cards and by the grid rows that hold them, so a card fills its row.
constexpr int32_t CARD_HEIGHT = 60;
constexpr int32_t PICTURE_WIDTH = 40;
constexpr int32_t CARD_TEXT_LEFT = 44;
constexpr int32_t TOP_ROW_HEIGHT = 30;
constexpr int32_t GAP_ROW_HEIGHT = 4;
constexpr int32_t MENU_HEIGHT = 21;
constexpr int32_t MENU_MARGIN = 16;
constexpr uint32_t BAND_BACKGROUND_FALLBACK = 0xFF1F3A68u;
constexpr uint32_t BAND_TEXT_FALLBACK = 0xFFFFFFFFu;

// A stored team colour without its alpha byte was never chosen.
uint32_t team_colour(uint32_t stored, uint32_t fallback)
{
    // The test is on the top byte alone: 0x00102030 gives the fallback, while opaque black,
    // 0xFF000000, is kept as a real choice.
    return (stored >> 24) == 0 ? fallback : stored;
}

int32_t card_width()
{
    // The width grows with the font: a modifier of 0 gives 250 and a modifier of 2 gives 350. The
    // card and the columns of build_cards both use it, which keeps them in step.
    return 50 * (gs_font_size_modifier + 5);
}

// Walks from the newest end, so if a year were entered twice the later entry would win. The entry
// returned still belongs to the team's history, and null means the team has none for that year.
TEAM_HISTORY* season_of(TEAM& team, int32_t year)
{
    for (int32_t i = team.history.count - 1; i >= 0; --i) {
        auto* entry = static_cast<TEAM_HISTORY*>(team.history.get(i));
        if (entry && entry->year == year)
            return entry;
    }
    return nullptr;
}

WM_SCRIPT* label(WM_SCREEN_OBJECT* parent, int32_t x1, int32_t y1, int32_t x2, const char* style,
                 const std::string& text, uint32_t colour)
{
    // The bottom is given one above the top, so the rectangle has no height of its own and callers
    // only choose the line's top and its two sides.
    auto* made = make_widget<WM_SCRIPT>(
        parent, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x1, y1, x2, y1 - 1), .style = style, .text = text.c_str()});
    if (made) {
        made->text_colour = colour;
        made->elide = true;
    }
    return made;
}

// A missing or empty image leaves the place blank, so callers can pass what a lookup returned
// without testing it. The widget scales its own copy, and the logo or skin image it came from
// keeps its size.
void put_picture(WM_SCREEN_OBJECT* parent, int32_t x, int32_t y, int32_t width, int32_t height, const IMAGE* from)
{
    if (!from || from->width <= 0 || from->height <= 0)
        return;
    auto* image = make_widget<WM_IMAGE>(parent, WM_IMAGE_LAYOUT{.rect = {x, y, width, height}, .callback = nullptr});
    if (!image)
        return;
    image->picture.copy_image(from);
    image->picture.scale_to(image->width, image->height);
}

// The card is made without a parent and goes into a grid cell later. A null person or one without
// a picture still gets a card, with the picture's place left white.
WM_SCRIPT* card_frame(PERSON* person)
{
    auto* card = make_widget<WM_SCRIPT>(
        nullptr, WM_LABEL_LAYOUT{.rect = {0, 0, card_width() + 1, CARD_HEIGHT + 1}, .style = STYLE_WHITE_BACKGROUND});
    if (!card)
        return nullptr;
    // This image ends with the function, which is fine because put_picture copies it into the
    // widget.
    IMAGE picture;
    if (person && load_person_picture(person, &picture, false, false))
        put_picture(card, 0, 0, PICTURE_WIDTH + 1, CARD_HEIGHT + 1, &picture);
    return card;
}

// Three rows of CARD_HEIGHT / 3 would need all 60 pixels, but the grid starts 4 below the card's
// top and ends 4 short of its height. The height is therefore set again from what is really
// visible: 54 would give (54 - 6) / 3 = 16 a row.
WM_GRID* card_grid(WM_SCRIPT* card, int32_t rows_right_gap)
{
    const int16_t one_column[1] = {1};
    WM_GRID* grid = make_widget<WM_GRID>(
        card, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(CARD_TEXT_LEFT, 4, card->width - rows_right_gap,
                                                           card->height - 4),
                             .style = STYLE_GRID_WHITE_TIGHT,
                             .columns = 1,
                             .column_weights = one_column,
                             .row_height = CARD_HEIGHT / 3});
    // The three rows share what the borders leave, so no scroll bar shows.
    if (grid)
        grid->set_row_height(clamp16((grid->visible_height() - 6) / 3));
    return grid;
}

// Row 0 is the name across the whole card, rows 1 and 2 are eight headings and their figures. The
// name must be added while the grid still has one column. If the grid cannot be made, the card
// comes back with its picture alone.
WM_SCRIPT* champion_player_card(PLAYER* player, int32_t year, int32_t team_id)
{
    WM_SCRIPT* card = card_frame(player);
    if (!card)
        return nullptr;
    WM_GRID* grid = card_grid(card, 2);
    if (!grid)
        return card;
    const int32_t position = champion_position(*player, year, team_id);
    // Only 1 to 13 are handed to position_text; other values print a dash.
    const char* position_label = position >= 1 && position <= 13 ? position_text(position) : "-";
    const std::string caption = std::string(position_label) + " " + player->get_full_name(false).c_str();
    history_link_cell(grid, 0, 0, caption.c_str(), STYLE_VERDANA_BLUE_BOLD_SMALL_BUTTON, LINK_PLAYER, player->id, 0,
                      0);
    std::vector<const char*> headings;
    std::vector<std::string> values;
    // This is the position played in that season, so a man listed among the hitters gets a
    // pitching line if most of his games for the club that year were at position 1.
    if (position == 1) {
        const int16_t weights[8] = {2, 2, 2, 2, 3, 2, 2, 3};
        grid->set_columns(8, weights);
        // The totals are worked out into the player's own pitching_totals and read from there by
        // reference. They must be turned into text before anything else recalculates them for
        // another year or club, and whatever they held before is lost.
        player->calc_pitching_stats_for_year(year, 0, team_id, -1, 0);
        const PITCHING_STATS& p = player->pitching_totals;
        headings = {"G", "W", "L", "SV", "IP", "BB", "K", "ERA"};
        // The innings are two whole numbers joined by a point, not a decimal: an ip of 201 and an
        // ipf of 2 read 201.2.
        values = {std::to_string(p.g),  std::to_string(p.w), std::to_string(p.l),
                  std::to_string(p.s),  std::to_string(p.ip) + "." + std::to_string(p.ipf),
                  std::to_string(p.bb), std::to_string(p.k), decimal_to_text(2, p.era)};
    } else {
        const int16_t weights[8] = {1, 1, 1, 1, 1, 1, 1, 1};
        grid->set_columns(8, weights);
        // As with the pitching line, this overwrites the player's batting_totals.
        player->calc_batting_stats_for_year(year, 0, team_id, -1, 0);
        const BATTING_STATS& b = player->batting_totals;
        headings = {"G", "AB", "R", "H", "HR", "RBI", "AVG", "OPS"};
        values = {std::to_string(b.g),  std::to_string(b.ab),  std::to_string(b.r),
                  std::to_string(b.h),  std::to_string(b.hr),  std::to_string(b.rbi),
                  decimal_to_text(3, b.avg), decimal_to_text(3, b.ops)};
    }
    // Headings and values are paired by index, so both lists need exactly eight entries in the
    // same order, and the count has to match the columns set above.
    for (int32_t c = 0; c < 8; ++c) {
        if (auto* cell = dynamic_cast<WM_SCRIPT*>(
                grid->add_text_cell(c, 1, skin_style(STYLE_VERDANA_BLACK_BOLD_SMALL), headings[size_t(c)])))
            cell->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
        if (auto* cell = dynamic_cast<WM_SCRIPT*>(
                grid->add_text_cell(c, 2, skin_style(STYLE_VERDANA_BLACK_SMALL), values[size_t(c)].c_str())))
            cell->label_flags = WM_SCRIPT_RIGHT_JUSTIFY;
    }
    // A card's width is fixed; its figures take the room their texts ask.
    wm_fit_columns(*grid);
    return card;
}

WM_SCRIPT* manager_card(COACH* coach, HUMAN_MANAGER* manager)
{
    // A coach takes precedence when both are given. The casts are needed because the two pointer
    // types have no common type for the choice.
    PERSON* person = coach ? static_cast<PERSON*>(coach) : static_cast<PERSON*>(manager);
    WM_SCRIPT* card = card_frame(person);
    // With neither coach nor manager the blank card is returned here, so below this line a null
    // coach means that manager can be used.
    if (!card || !person)
        return card;
    WM_GRID* grid = card_grid(card, 4);
    if (!grid)
        return card;
    const char* style = coach ? STYLE_VERDANA_BLACK_BOLD_SMALL : STYLE_VERDANA_BLACK_BOLD;
    grid->add_text_cell(0, 0, skin_style(style), "Manager");
    // A coach's name links to his page; a human manager's is plain text.
    if (coach)
        history_link_cell(grid, 0, 1, coach->get_full_name(false).c_str(), STYLE_VERDANA_BLUE_BOLD_SMALL_BUTTON,
                          LINK_COACH, coach->id, 0, 0);
    else
        grid->add_text_cell(0, 1, skin_style(style), manager->get_full_name(false).c_str());
    return card;
}

// Offers the years that have a history entry, newest first. An item sends its year with
// HISTORY_CODE_SELECT_YEAR to the page's event callback.
void build_year_menu(PANEL_FRAME* frame, const LEAGUE& league)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, MENU_HEIGHT}, .caption = "Select Year"});
    if (!menu || !menu->popup)
        return;
    menu->set_text("Select Year", true);
    // The menu starts one pixel wide, so the margin is added only after the caption has been set.
    menu->resize(clamp16(menu->width + MENU_MARGIN), menu->height, true);
    // With a season year of 2030 and a first history year of 2027 the loop tries 2030 down to 2027
    // and skips years without an entry. The second bound stops it above 0 whatever the first
    // history year is.
    for (int32_t year = league.season_year; year >= league.get_first_history_year() && year > 0; --year)
        if (const LEAGUE_HISTORY* history = league.find_history(year))
            menu->popup->add_item(&page_event_callback, widget_code(HISTORY_CODE_SELECT_YEAR), history->year, false,
                                  std::to_string(history->year).c_str());
    // Placed after the items are in, when the popup's contents are known.
    menu->position_popup();
    frame->add_header_object(menu);
}

void build_title_panel(PANEL_FRAME* frame, const LEAGUE& league, TEAM& team, const TEAM_HISTORY& season, int32_t year,
                       int32_t right, int32_t height)
{
    auto* panel = make_widget<WM_SCRIPT>(
        nullptr, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, right, height - 1), .style = STYLE_WHITE_BACKGROUND});
    if (!panel)
        return;
    frame->add_child(panel, true);
    const uint32_t text = team_colour(team.get_text_color(), BAND_TEXT_FALLBACK);
    // Made ahead of the labels and the logo, which share its area. The text colour is chosen apart
    // from the background, so a team with only one colour stored gets the fallback for the other.
    if (auto* band = make_widget<WM_SCRIPT>(panel, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(0, 0, right, BAND_HEIGHT),
                                                                   .style = STYLE_WHITE_BACKGROUND}))
        band->background_colour = team_colour(team.get_background_color(), BAND_BACKGROUND_FALLBACK);
    // Four playoff rounds name the final by index 3. A league with no rounds uses index 0 instead
    // of -1, and an index past the table gives an empty name.
    const int32_t last_round = std::max<int32_t>(league.playoff_rounds - 1, 0);
    const std::string round = last_round < LEAGUE_PLAYOFF_ROUNDS ? league.round_names[last_round].c_str() : "";
    label(panel, TEXT_LEFT, 10, right, STYLE_GAME_TITLE_BAR_MAIN, team.get_name_in_year(year, true), text);
    label(panel, TEXT_LEFT, 40, right, STYLE_GAME_TITLE_BAR_SUB, std::to_string(year) + " " + round + " Winners", text);
    label(panel, TEXT_LEFT, 60, right, STYLE_GAME_TITLE_BAR_SUB,
          "Record: " + std::to_string(season.w) + " Wins, " + std::to_string(season.l) + " Losses, " +
              decimal_to_text(3, season.pct) + " PCT",
          text);
    label(panel, TEXT_LEFT, 90, right, STYLE_GAME_TITLE_BAR_SUB,
          "Season Score: " + std::to_string(season.performance_score) + " out of 100", text);
    put_picture(panel, 10, 10, LOGO_SIZE, LOGO_SIZE, team.get_logo_image(LOGO_SIZE, LOGO_SIZE));
    make_widget<WM_SCRIPT>(panel, WM_LABEL_LAYOUT{.rect = {TEXT_LEFT + 1, 0, 1, BAND_HEIGHT + 1},
                                                  .style = STYLE_WHITE_BACKGROUND});
    // On a short screen the centred cup would reach into the band.
    const int32_t trophy_top = std::max((panel->height - BAND_HEIGHT) / 2 - 80, BAND_HEIGHT + 4);
    // A panel height of 700 puts the cup at (700 - 120) / 2 - 80 = 210. A height of 400 would give
    // 60, inside the band, so it is raised to 124.
    put_picture(panel, panel->width / 2 - 115, trophy_top, TROPHY_WIDTH, TROPHY_HEIGHT,
                get_skin_image(IMAGE_TROPHY, nullptr));
}

// Sorts the season's roster into two lists by the position the player has now, not the one of that
// season. Ids that no longer lead to a player are dropped.
void split_roster(const TEAM_HISTORY& season, std::vector<PLAYER*>* hitters, std::vector<PLAYER*>* pitchers)
{
    for (int32_t i = 0; i < season.history_ids.count; ++i) {
        PLAYER* player = current_database->get_player(season.get_history_id(i));
        if (player)
            (player->position == 1 ? pitchers : hitters)->push_back(player);
    }
    // Equal names compare as not less, and with the stable sort they keep their order in the
    // roster.
    auto by_name = [](const PLAYER* a, const PLAYER* b) { return compare_persons_by_name(a, b, 0) < 0; };
    std::stable_sort(hitters->begin(), hitters->end(), by_name);
    std::stable_sort(pitchers->begin(), pitchers->end(), by_name);
}

void build_cards(PANEL_FRAME* frame, const TEAM_HISTORY& season, int32_t year, int32_t left, int32_t width,
                 int32_t height)
{
    // A negative weight fixes the column at the card's width, and the columns of weight 1 around
    // it share the rest, which centres the cards.
    const int16_t card = clamp16(-card_width());
    const int16_t three[3] = {1, card, 1};
    const int16_t five[5] = {1, card, 1, card, 1};
    WM_GRID* grid = history_grid(frame, left, 0, width - 1, height - 1, 3, three, STYLE_GRID_BLANK);
    if (!grid)
        return;
    WM_STYLE_SET* blank = skin_style(STYLE_BLANK);
    // The height is set before the row is added, here and for the card rows, because the heights
    // alternate and a row must not take over the one used last.
    auto gap_row = [&](int32_t row, int32_t row_height) {
        grid->set_row_height(clamp16(row_height));
        grid->add_text_cell(0, row, blank, "");
    };
    gap_row(0, TOP_ROW_HEIGHT);
    int32_t row = 1;
    if (season.manager_id != 0) {
        // The human_managed flag decides where the id is looked up, since the same number could
        // belong to a coach and to a human manager. At most one of the two pointers is set.
        COACH* coach = season.human_managed ? nullptr : current_database->get_coach(season.manager_id);
        HUMAN_MANAGER* manager = season.human_managed ? current_database->get_human_manager(season.manager_id) : nullptr;
        grid->set_row_height(CARD_HEIGHT);
        if (coach || manager)
            put_in_cell(grid, GRID_COLUMN{1}, GRID_ROW{1}, manager_card(coach, manager));
        else
            grid->add_text_cell(0, 1, blank, "");
        // The manager's row is filled even if nobody was found for the id, so this gap is row 2
        // and the players start at row 3 either way.
        gap_row(2, GAP_ROW_HEIGHT);
        row = 3;
    }
    // The manager's single card sits in the middle of three columns; from here two cards stand
    // side by side, hitters in column 1 and pitchers in column 3.
    grid->set_columns(5, five);
    std::vector<PLAYER*> hitters, pitchers;
    split_roster(season, &hitters, &pitchers);
    // The longer list sets the number of rows. With 14 hitters and 11 pitchers the last three rows
    // have an empty right side.
    const size_t rows = std::max(hitters.size(), pitchers.size());
    for (size_t i = 0; i < rows; ++i) {
        grid->set_row_height(CARD_HEIGHT);
        grid->add_text_cell(0, row, blank, "");
        if (i < hitters.size())
            put_in_cell(grid, GRID_COLUMN{1}, GRID_ROW{row}, champion_player_card(hitters[i], year, season.team_id));
        if (i < pitchers.size())
            put_in_cell(grid, GRID_COLUMN{3}, GRID_ROW{row}, champion_player_card(pitchers[i], year, season.team_id));
        gap_row(row + 1, GAP_ROW_HEIGHT);
        // Skips the card row and its gap: cards stand in rows 3, 5, 7 below a manager, or in 1, 3,
        // 5 without one.
        row += 2;
    }
    frame->add_child(grid, true);
}

}  // namespace

// Finds where a player mostly played for one club in one year. 60 games at 4 and 82 at 6 give 6; a
// tie keeps the earlier line, and without a matching line that has games his current position
// stands. A current pitcher is 1 without a look at the lines.
int32_t champion_position(const PLAYER& player, int32_t year, int32_t team_id)
{
    if (player.position == 1)
        return 1;
    int32_t position = player.position;
    int32_t most_games = 0;
    for (int32_t i = 0; i < player.fielding_lines.count; ++i) {
        auto* line = static_cast<const BASIC_FIELDING_STATS*>(player.fielding_lines.get(i));
        if (line && line->year == year && line->team_id == team_id && line->g > most_games) {
            most_games = line->g;
            position = line->position;
        }
    }
    return position;
}

void LEAGUE_HISTORY_PAGE::create_champions_view(LEAGUE& league)
{
    // Built before the checks below, so another year can still be picked when the selected one has
    // nothing to show.
    build_year_menu(panel_frame, league);
    const int32_t width = panel_frame->get_content_width();
    const int32_t height = panel_frame->get_content_height();
    const LEAGUE_HISTORY* history = league.find_history(selected_year);
    if (!history) {
        const int16_t one_column[1] = {1};
        WM_GRID* grid = history_grid(panel_frame, 0, 0, width - 1, gs_grid_row_height, 1, one_column,
                                     STYLE_GRID_DEFAULT_FIXED_TOP);
        if (!grid)
            return;
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "No champions yet!");
        panel_frame->add_child(grid, true);
        return;
    }
    TEAM* team = current_database->get_team(history->champion_team_id);
    TEAM_HISTORY* season = team ? season_of(*team, selected_year) : nullptr;
    // Without the champion team or its entry for that year the page shows only the menu.
    if (!season)
        return;
    // Splits the content a little left of the middle: a width of 1200 ends the panel at 560 and
    // starts the cards at 564.
    const int32_t panel_right = width / 2 - 40;
    build_title_panel(panel_frame, league, *team, *season, selected_year, panel_right, height);
    build_cards(panel_frame, *season, selected_year, panel_right + 4, width, height);
}
