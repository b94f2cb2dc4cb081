// The player development view's lower parts: the organisation's top
// prospects under the affiliates, and beside them the organisation's depth
// chart, a field with a box for each position listing its best players at
// every level.

#include "pages/team/team_development_rankings.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/season/league_farm_rankings.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_farm_cells.h"
#include "pages/team/team_home_view.h"
#include "pages/team/team_page.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/app/app_framework.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// The table stops after this many prospects, however many the organisation has.
constexpr int32_t PROSPECTS_LISTED = 20;
constexpr int32_t RANK_SHOWN_LAST = 200;
constexpr int32_t BOX_TITLE_HEIGHT = 20;
constexpr int32_t MENU_TOP = 24;
constexpr int32_t MENU_WIDTH = 230;
constexpr int32_t FIELD_LEFT = 4;
constexpr int32_t FIELD_TOP = 50;
constexpr int32_t FIELD_SIDE_SPACE = 8;
// Sets both the height of the text band and the number of lines in it.
constexpr int32_t TEXT_BAND_LINES = 3;
// The widest a box may be against the picture's width: the fielders' anchors
// lie a quarter of it apart, the catcher's three tenths from the pitchers'.
constexpr double FIELDER_SHARE = 0.23;
constexpr double PITCHER_SHARE = 0.3;

// Indexed directly by the selection code, as RANKING_CAPTIONS is by the ranking code. The order
// must follow the values of those codes, since nothing checks the index.
const char* const SELECTION_CAPTIONS[] = {"Show: Prospects Only", "Show: Entire Organization"};
const char* const RANKING_CAPTIONS[] = {"Ranked by: Prospect Ranking", "Ranked by: Potential Ratings",
                                        "Ranked by: Current Ratings"};

// The boxes on the field: the position code, its title, its anchor as parts
// of the picture's width and height, its size beyond the text-size steps
// and the players it lists.
// The pitchers' boxes by the role codes that name them.
constexpr int32_t ROLE_STARTER = 11;
// The codes 11 and 12 only fill the position field of the two pitchers' boxes. box_takes chooses
// by kind and reads position just for the fielders.
constexpr int32_t ROLE_RELIEVER = 12;
// Decides which rule box_takes applies, which share of the picture limits the box's width and
// whether the throwing hand stands before the name.
enum class BOX_KIND { FIELDERS, STARTERS, RELIEVERS };
struct DEPTH_BOX {
    int32_t position;
    const char* title;
    double x;
    double y;
    int32_t base_width;
    // With a row height r of 20 a fielders' box is 4 * 20 - 12 = 68 high, the rotation 6 * 20 - 20
    // = 100 and the bullpen 7 * 20 - 24 = 116.
    int32_t rows_of_r;  // the height: rows_of_r x r - height_less
    int32_t height_less;
    // The most players listed; the title takes one more row of the box's grid.
    int32_t rows;
    BOX_KIND kind;
};
constexpr DEPTH_BOX DEPTH_BOXES[] = {
    {POSITION_CATCHER, "Catcher", 0.45, 19.0 / 24, 140, 4, 12, 3, BOX_KIND::FIELDERS},
    {POSITION_FIRST_BASE, "First Base", 0.8375, 13.0 / 24, 140, 4, 12, 3, BOX_KIND::FIELDERS},
    {POSITION_SECOND_BASE, "Second Base", 0.58125, 0.5, 140, 4, 12, 3, BOX_KIND::FIELDERS},
    {POSITION_THIRD_BASE, "Third Base", 0.075, 13.0 / 24, 140, 4, 12, 3, BOX_KIND::FIELDERS},
    {POSITION_SHORTSTOP, "Shortstop", 0.328125, 0.5, 140, 4, 12, 3, BOX_KIND::FIELDERS},
    {POSITION_LEFT_FIELD, "Left Field", 0.15, 4.0 / 15, 140, 4, 12, 3, BOX_KIND::FIELDERS},
    {POSITION_CENTER_FIELD, "Center Field", 0.45, 0.25, 140, 4, 12, 3, BOX_KIND::FIELDERS},
    {POSITION_RIGHT_FIELD, "Right Field", 0.75, 4.0 / 15, 140, 4, 12, 3, BOX_KIND::FIELDERS},
    {ROLE_STARTER, "Starting Rotation", 0.125, 19.0 / 24, 200, 6, 20, 5, BOX_KIND::STARTERS},
    {ROLE_RELIEVER, "Bullpen", 0.7375, 19.0 / 24, 200, 7, 24, 6, BOX_KIND::RELIEVERS},
};

// Held to 0 to 2, so a fielders' box wants a width of 140, 180 or 220 and a pitchers' box 200, 240
// or 280, before the picture's share limits it.
int32_t font_step()
{
    return std::clamp<int32_t>(gs_font_size_modifier, 0, 2);
}

// Without a database or a world this is false, and the text band then speaks of rankings made
// before the season.
bool dynamic_prospect_list()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.top_prospect_list_mode == 1;
}

// The level column: "INT" in the organisation's international complex,
// else his team's level; nothing without a team.
std::string level_cell_text(const PLAYER& player, const TEAM& organisation)
{
    // Asked before the team, so a player in the complex reads "INT" even if he also has a team id.
    if (organisation.is_in_international_complex(player.id))
        return "INT";
    const TEAM* team = current_database && player.team_id > 0 ? current_database->get_team(player.team_id) : nullptr;
    return team ? league_level_text(team->level, false) : "";
}

// Adds a text cell whose text may be shortened to fit the column. Returns null if the grid gave no
// cell or one that is not a WM_SCRIPT.
WM_SCRIPT* entry(WM_GRID* grid, int32_t column, int32_t row, const char* style, const char* text)
{
    auto* cell = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(column, row, skin_style(style), text));
    if (cell)
        cell->elide = true;
    return cell;
}

// The button carries two actions with the same player id: LINK_PLAYER as its click event and
// LINK_PLAYER_MENU through click_handler. Keep both ids equal, or the two would lead to different
// players.
void add_name_button(WM_GRID* grid, int32_t column, int32_t row, const PLAYER& player, const std::string& text,
                     const char* style)
{
    auto* button = static_cast<WM_BUTTON*>(grid->add_button_cell(column, row, text.c_str(), skin_style(style),
                                                                 &app_global_event, widget_code(LINK_PLAYER),
                                                                 player.id, WM_BUTTON_EVENT_CLICK));
    if (!button)
        return;
    button->click_handler = &APP_FRAMEWORK::global_handle_callback;
    button->click_code = LINK_PLAYER_MENU;
    button->click_argument = player.id;
    button->button_flags = WM_BUTTON_LEFT_JUSTIFY;
    button->elide = true;
}

// The listed columns of the rows of that layout become as wide as their
// widest text and a little; the weighted ones share the rest.
void fit_columns_to_texts(WM_GRID* grid, int32_t count, const int16_t* weights, std::initializer_list<int32_t> fitted)
{
    constexpr int32_t KEPT = 2;
    std::vector<int16_t> columns(weights, weights + count);
    for (const int32_t c : fitted) {
        int32_t wanted = 0;
        // Rows with another number of cells are left out. In a position box that is the title row,
        // whose single wide cell would otherwise set the width of a column.
        for (int32_t row = 0; row < grid->row_count; ++row)
            if (grid->rows[row]->cell_count == count)
                wanted = std::max(wanted, wm_wanted_width(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{row})));
        // A negative entry is a fixed width in pixels and a positive one a weight. A widest text
        // of 31 pixels gives -33; a column without any text keeps its weight. The cells must be
        // filled before this is called, as their texts are what is measured.
        if (wanted > 0)
            columns[size_t(c)] = int16_t(-(wanted + KEPT));
    }
    grid->set_columns(clamp16(count), columns.data());
    grid->reweigh_columns(columns.data());
}

// Higher value first, then the higher id; a missing player last.
bool ranks_before(const PLAYER* a, const PLAYER* b, bool potential)
{
    // If both are missing neither comes first, which a sort needs: a comparison must never say
    // that an entry precedes itself.
    if (!a || !b)
        return a && !b;
    const int32_t va = potential ? a->scouted_values.talent_value : a->scouted_values.overall_value;
    const int32_t vb = potential ? b->scouted_values.talent_value : b->scouted_values.overall_value;
    if (va != vb)
        return va > vb;
    return a->id > b->id;
}

}  // namespace

// Builds the Stats text, either "GS or G, saves or won-lost, ERA" for a pitcher or games and the
// three averages for a batter. It recalculates the player's totals for the regular season of his
// own league and so overwrites what they held before.
std::string development_prospect_stats(PLAYER& player)
{
    if (player.position == 1) {
        player.calc_pitching_stats(player.league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
        const PITCHING_STATS& p = player.pitching_totals;
        // The half is a whole number: with 5 games 5 / 2 is 2, so 3 starts read "3 GS" while 2
        // starts read "5 G". A single game that was a start counts as "1 GS", and a pitcher
        // without games reads "0 G".
        std::string text = p.gs > p.g / 2 ? std::to_string(p.gs) + " GS, " : std::to_string(p.g) + " G, ";
        // One save is enough to show saves in place of wins and losses.
        text += p.s > 0 ? std::to_string(p.s) + " SV" : std::to_string(p.w) + "-" + std::to_string(p.l);
        return text + ", " + decimal_to_text(2, p.era) + " ERA";
    }
    player.calc_batting_stats(player.league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
    const BATTING_STATS& b = player.batting_totals;
    return std::to_string(b.g) + " G, " + decimal_to_text(3, b.avg) + "/" + decimal_to_text(3, b.obp) + "/" +
           decimal_to_text(3, b.slg);
}

// A rank below 1 or above 200 gives an empty text, so the cell stays blank.
std::string prospect_rank_text(int32_t rank)
{
    return rank >= 1 && rank <= RANK_SHOWN_LAST ? ordinal_text(rank) : "";
}

// True for the player's own position, or if he has played there in more than a fifth of his games.
// A player can therefore appear in several boxes. Beyond the first test the call overwrites his
// fielding and batting totals.
bool plays_position_for_depth_chart(PLAYER& player, int32_t position)
{
    if (player.position == position)
        return true;
    player.calc_fielding_stats(0, 0, 0, position, -1);
    const int32_t games_there = player.fielding_totals.g;
    player.calc_batting_stats(0, 0, 0, SPLIT_REGULAR_SEASON, -1);
    // The fifth is cut to a whole number: with 104 games the limit is 20, so 21 games there are
    // needed. With fewer than 5 games the limit is 0 and one game will do; with no games at all
    // the answer is false.
    return games_there > player.batting_totals.g / 5;
}

// Gives the choices the view should use and corrects a pair that does not go together. The
// correction is written to the shared depth_chart_choices, so after a return to prospects the
// ranking stays at potential until another is chosen.
void effective_depth_chart_choices(int32_t* selection, int32_t* ranking)
{
    DEPTH_CHART_CHOICES& choices = depth_chart_choices;
    // Every player of the organisation has no league place to sort by.
    if (choices.selection == DEPTH_CHART_ENTIRE_ORGANISATION && choices.ranking == DEPTH_CHART_BY_PROSPECT_RANK)
        choices.ranking = DEPTH_CHART_BY_POTENTIAL;
    *selection = choices.selection;
    *ranking = choices.ranking;
}

// Refills the list with the players for all boxes, best first. Ranking by prospect rank expects
// the prospects selection, which effective_depth_chart_choices sees to; otherwise the players
// would stay in database order. Without a database the list is left empty.
void list_depth_chart_candidates(PTRARRAY* list, const TEAM& team, int32_t selection, int32_t ranking)
{
    list->remove_all();
    if (!current_database)
        return;
    if (selection == DEPTH_CHART_PROSPECTS_ONLY) {
        list_team_prospects(list, team);
    } else {
        for (int32_t i = 0; i < current_database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(current_database->players.get(i));
            if (player && player->organization_id == team.team_id)
                list->add(player);
        }
    }
    // Removing an entry moves the next one to the same index, so i advances only when the entry
    // stays.
    for (int32_t i = 0; i < list->count;) {
        const auto* player = static_cast<const PLAYER*>(list->get(i));
        if (!player || player->deleted || player->retired)
            list->remove_at(i);
        else
            ++i;
    }
    if (ranking == DEPTH_CHART_BY_PROSPECT_RANK)
        return;  // the prospect list's own order
    // Must run before the sort, because ranks_before compares the scouted values that are
    // refreshed here.
    update_scouted_ratings_for_players(team.get_scouting_director(), list);
    std::vector<PLAYER*> sorted;
    for (int32_t i = 0; i < list->count; ++i)
        sorted.push_back(static_cast<PLAYER*>(list->get(i)));
    const bool potential = ranking == DEPTH_CHART_BY_POTENTIAL;
    // Equal values are settled by the higher id, so the same players come out in the same order on
    // each build and the boxes do not shuffle.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [potential](const PLAYER* a, const PLAYER* b) { return ranks_before(a, b, potential); });
    // Drops the pointers and not the players, who are added again right after in their new order.
    list->remove_all();
    for (PLAYER* player : sorted)
        list->add(player);
}

// Fills the block between top and bottom with a heading row and one row for each prospect. It uses
// the page's candidate_players as its working list. Nothing is built without a team or frame, or
// if there is no height.
void build_development_prospects(TEAM_PAGE& page, int32_t top, int32_t width, int32_t bottom)
{
    if (!page.team || !page.frame || bottom <= top)
        return;
    const int32_t r = team_view_row_height();
    // Negative entries are pixels, positive ones weights. The first column holds the picture, 13
    // pixels wide at a row height of 20, and the second is an empty gap of 4, so the names start
    // in column 2.
    const int16_t columns[] = {int16_t(-std::max(r * 2 / 3, 1)), -4, 3, 1, 1, 1, 3};
    WM_GRID* grid = add_team_home_block(page.frame, TEAM_HOME_RECT{0, top, width - 1, bottom}, r, 7, columns,
                                        STYLE_GRID_DEFAULT_FIXED_TOP, false);
    if (!grid)
        return;
    const char* headings[] = {"", "", "TOP PROSPECTS", "Age", "Rnk", "Level", "Stats"};
    const char* heading_styles[] = {STYLE_GRID_TITLE, STYLE_GRID_TITLE, STYLE_GRID_TITLE_LEFT, STYLE_GRID_TITLE,
                                    STYLE_GRID_TITLE, STYLE_GRID_TITLE, STYLE_GRID_TITLE};
    for (int32_t c = 0; c < 7; ++c)
        entry(grid, c, 0, heading_styles[c], headings[c]);
    list_team_prospects(&page.candidate_players, *page.team);
    const int32_t shown = std::min(page.candidate_players.count, PROSPECTS_LISTED);
    for (int32_t i = 0; i < shown; ++i) {
        auto* player = static_cast<PLAYER*>(page.candidate_players.get(i));
        if (!player)
            continue;
        // Row 0 is the heading. The row follows from the list index, so a missing player leaves a
        // blank row and does not move the others.
        const int32_t row = i + 1;
        add_team_home_picture(grid, 0, row, *player);
        add_name_button(grid, 2, row, *player, prospect_position_text(*player) + " " + player->get_full_name(false).c_str(),
                        STYLE_VERDANA_BLUE_SMALL_BUTTON);
        entry(grid, 3, row, STYLE_GRID_ENTRY, int_to_text(player->age));
        entry(grid, 4, row, STYLE_GRID_ENTRY, prospect_rank_text(player->prospect_rank).c_str());
        entry(grid, 5, row, STYLE_GRID_ENTRY, level_cell_text(*player, *page.team).c_str());
        entry(grid, 6, row, STYLE_GRID_ENTRY_LEFT, development_prospect_stats(*player).c_str());
    }
    // Age, place and level as wide as they read; the names and the line
    // share the rest.
    fit_columns_to_texts(grid, 7, columns, {3, 4, 5});
}

namespace {

// The corners include both ends, hence the - 1 for a width of exactly MENU_WIDTH. Both menus share
// the same top, and the caller sets only the left edge. The result can be null.
WM_MENU* add_choice_menu(WM_SCREEN_OBJECT* box, int32_t left, const char* caption)
{
    const int32_t r = team_view_row_height();
    return make_widget<WM_MENU>(box, WM_MENU_LAYOUT{.rect = WM_RECT::from_corners(left, MENU_TOP, left + MENU_WIDTH - 1,
                                                                                   MENU_TOP + r + 1),
                                                    .caption = caption});
}

// A menu that could not be made, or has no popup, is passed over, so callers need not check. When
// the item is chosen, page_event_callback gets the code and the value.
void add_choice(WM_MENU* menu, int32_t code, int32_t value, const char* text)
{
    if (menu && menu->popup)
        menu->popup->add_item(&page_event_callback, widget_code(code), value, false, text);
}

// The box's players: those the box's kind takes, in the candidates' order,
// as many as it has rows.
bool box_takes(const DEPTH_BOX& box, PLAYER& player, int32_t league_id)
{
    switch (box.kind) {
    case BOX_KIND::FIELDERS: return plays_position_for_depth_chart(player, box.position);
    case BOX_KIND::STARTERS: return player.rate_as_starting_pitcher(league_id, false) >= STARTER_GRADE;
    case BOX_KIND::RELIEVERS:
        return player.position == 1 && player.rate_as_starting_pitcher(league_id, false) < STARTER_GRADE;
    }
    return false;
}

// Makes one box on the picture and fills it with the first candidates that it takes. The field's
// corner is given in the parent's coordinates and the anchor is a part of the picture, so both
// have to be added for the box's place.
void build_position_box(WM_SCREEN_OBJECT* box_parent, const DEPTH_BOX& box, int32_t field_left, int32_t field_top,
                        int32_t field_width, int32_t field_height, const PTRARRAY& candidates, const TEAM& team)
{
    const int32_t r = team_view_row_height();
    // On a small picture the boxes narrow to their share of it, so that the
    // boxes of neighbouring anchors never cover each other.
    const double share = box.kind == BOX_KIND::FIELDERS ? FIELDER_SHARE : PITCHER_SHARE;
    // On a picture 405 pixels wide a fielders' box shrinks from 140 to 93 and a pitchers' box from
    // 200 to 121. The outer max keeps at least one pixel.
    const int32_t width = std::max(std::min(40 * font_step() + box.base_width, int32_t(share * field_width)), 1);
    const int32_t height = std::min(box.rows_of_r * r - box.height_less, field_height);
    // Shifted up and left from the anchor by a quarter of its size, so that
    // the boxes of neighbouring anchors (the catcher between the rotation and
    // the bullpen) stay apart, and kept on the picture.
    const int32_t x = std::clamp(int32_t(std::lround(box.x * field_width)) - width / 4, 0,
                                 std::max(field_width - width, 0));
    // On an 800 x 600 picture with r = 20 the catcher's box is 68 high, so y is 475 - 17 = 458,
    // well under the limit of 600 - 68 = 532. The inner max keeps the upper bound from falling
    // below 0, which std::clamp does not allow.
    const int32_t y = std::clamp(int32_t(std::lround(box.y * field_height)) - height / 4, 0,
                                 std::max(field_height - height, 0));
    auto* panel = make_widget<WM_SCRIPT>(
        box_parent, WM_LABEL_LAYOUT{.rect = {field_left + x, field_top + y, width, height},
                                    .style = STYLE_BLUE_TRANSPARENT_BACKGROUND,
                                    .text = ""});
    if (!panel)
        return;
    const int16_t columns[] = {4, 1};
    auto* grid = make_widget<WM_GRID>(panel, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(4, 2, width - 3, height - 3),
                                                            .style = STYLE_GRID_BLANK,
                                                            .columns = 1,
                                                            .row_height = std::max(r - 4, 1)});
    if (!grid)
        return;
    // The title and every row within the box, whatever the grid's lines take.
    grid->set_row_height(clamp16(std::clamp(grid->visible_height() / (box.rows + 1), 1, std::max(r - 4, 1))));
    // The title across the box, the players and their levels below.
    entry(grid, 0, 0, STYLE_VERDANA_WHITE_BOLD, box.title);
    // Changed to two columns only after the title was added, so the title keeps its single cell
    // across the box and the rows from here on have a name and a level.
    grid->set_columns(2, columns);
    int32_t row = 1;
    // A candidate who does not fit takes no row, so the list has no gaps. The loop ends once the
    // box is full, which also spares the remaining players the recalculation that box_takes may
    // start.
    for (int32_t i = 0; i < candidates.count && row <= box.rows; ++i) {
        auto* player = static_cast<PLAYER*>(candidates.get(i));
        if (!player || !box_takes(box, *player, team.league_id))
            continue;
        std::string name = player->get_full_name(false).c_str();
        // Puts the text for the throwing hand and "HP" before a pitcher's name; a fielder's name
        // stands alone.
        if (box.kind != BOX_KIND::FIELDERS)
            name = std::string(throws_text(player->throws, false)) + "HP " + name;
        add_name_button(grid, 0, row, *player, name, STYLE_VERDANA_WHITE);
        entry(grid, 1, row, STYLE_VERDANA_WHITE, level_cell_text(*player, team).c_str());
        ++row;
    }
    // The level reads whole; the name gives way.
    fit_columns_to_texts(grid, 2, columns, {1});
}

// Lays three lines of text over the top of the picture, as wide as the picture itself.
void build_text_band(WM_SCREEN_OBJECT* box, int32_t left, int32_t top, int32_t width, const TEAM& team)
{
    const int32_t r = team_view_row_height();
    auto* band = make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {left, top, width, TEXT_BAND_LINES * r},
                                                             .style = STYLE_BLUE_TRANSPARENT_BACKGROUND,
                                                             .text = ""});
    if (!band)
        return;
    LEAGUE* league = current_database ? current_database->get_league(team.league_id) : nullptr;
    std::string rank_line = "This minor league system ranks %n out of %r overall.";
    const std::string place = league ? ordinal_text(league->get_farm_system_rank(team.team_id)) : "";
    const std::string teams = league ? std::to_string(league->count_teams(-1)) : "0";
    // Both marks must stay in the sentence: if one were removed, find would return npos and
    // replace would throw.
    rank_line.replace(rank_line.find("%n"), 2, place);
    rank_line.replace(rank_line.find("%r"), 2, teams);
    const std::string lines[TEXT_BAND_LINES] = {
        rank_line,
        dynamic_prospect_list() ? "Prospect rankings are calculated dynamically, based on stats & ratings."
                                : "Prospect rankings are determined prior to the season, based on stats & ratings.",
        "To be eligible as a prospect, players must not exceed 45 days of major league service.",
    };
    // Line i covers the pixels from i * r to i * r + r - 1, so with r = 20 the lines fill 0 to 59,
    // exactly the band's height.
    for (int32_t i = 0; i < TEXT_BAND_LINES; ++i)
        add_team_home_label(band, 4, i * r, width - 5, i * r + r - 1, STYLE_VERDANA_WHITE, lines[i].c_str(),
                            WM_SCRIPT_LEFT_JUSTIFY);
}

}  // namespace

// Builds the panel from the outside in: title, menus, picture, text band and then the boxes, with
// everything but the panel itself placed relative to it. It returns without building if there is
// no team or frame, or no room below the menus.
void build_organisation_depth_chart(TEAM_PAGE& page, int32_t left, int32_t width, int32_t height)
{
    if (!page.team || !page.frame || width < 2 * FIELD_SIDE_SPACE || height <= FIELD_TOP)
        return;
    int32_t selection = 0, ranking = 0;
    // Comes before the menus, whose captions are picked by these values and whose items depend on
    // the selection.
    effective_depth_chart_choices(&selection, &ranking);
    auto* box = make_widget<WM_SCRIPT>(page.frame, WM_LABEL_LAYOUT{.rect = {left, 0, width, height},
                                                                   .style = STYLE_BOX_STATS,
                                                                   .text = ""});
    if (!box)
        return;
    add_team_home_label(box, 0, 0, width - 1, BOX_TITLE_HEIGHT - 1, STYLE_BOX_STATS_TITLE,
                        "Organizational Depth Chart", 0);

    WM_MENU* shown = add_choice_menu(box, 4, SELECTION_CAPTIONS[selection]);
    add_choice(shown, TEAM_CODE_DEPTH_CHART_SELECTION, DEPTH_CHART_PROSPECTS_ONLY, "Only Prospects");
    add_choice(shown, TEAM_CODE_DEPTH_CHART_SELECTION, DEPTH_CHART_ENTIRE_ORGANISATION, "Entire Organization");
    WM_MENU* ranked = add_choice_menu(box, 4 + MENU_WIDTH + 4, RANKING_CAPTIONS[ranking]);
    add_choice(ranked, TEAM_CODE_DEPTH_CHART_RANKING, DEPTH_CHART_BY_CURRENT, "Current Ratings");
    add_choice(ranked, TEAM_CODE_DEPTH_CHART_RANKING, DEPTH_CHART_BY_POTENTIAL, "Potential Ratings");
    // Offered for prospects alone, in step with effective_depth_chart_choices, which would turn
    // this ranking into potential for the entire organisation.
    if (selection == DEPTH_CHART_PROSPECTS_ONLY)
        add_choice(ranked, TEAM_CODE_DEPTH_CHART_RANKING, DEPTH_CHART_BY_PROSPECT_RANK, "League Prospect Ranking");
    // Done once the choices have been added, and skipped for a menu that could not be made.
    for (WM_MENU* menu : {shown, ranked})
        if (menu)
            menu->position_popup();

    // The largest 4:3 picture in the room below the menus.
    const int32_t room_width = width - FIELD_SIDE_SPACE;
    const int32_t room_height = height - FIELD_TOP;
    int32_t field_width = room_width, field_height = int32_t(std::lround(room_width * 3.0 / 4.0));
    // Compares width to height with 4 : 3 in whole numbers, without rounding. A room of 1000 x 600
    // gives 3000 > 2400, so the height decides and the picture is 800 x 600. A room of 792 x 650
    // gives 2376 < 2600 and keeps its width, with a height of 594.
    if (room_width * 3 > room_height * 4) {
        field_height = room_height;
        field_width = int32_t(std::lround(room_height * 4.0 / 3.0));
    }
    field_width = std::max(field_width, 1);
    field_height = std::max(field_height, 1);
    if (auto* picture = make_widget<WM_IMAGE>(
            box, WM_IMAGE_LAYOUT{.rect = {FIELD_LEFT, FIELD_TOP, field_width, field_height}, .callback = nullptr})) {
        // If the skin has no such image the picture stays empty, and the band and the boxes are
        // still built. The scaling is done on the widget's own copy, so the skin's image keeps its
        // size.
        if (const IMAGE* field = get_skin_image(IMAGE_DEPTH_FIELD, nullptr)) {
            picture->picture.copy_image(field);
            picture->picture.scale_to(field_width, field_height);
        }
    }
    build_text_band(box, FIELD_LEFT, FIELD_TOP, field_width, *page.team);

    // The list is made once and read by every box, so each box shows its players in the same
    // overall order.
    PTRARRAY candidates;
    list_depth_chart_candidates(&candidates, *page.team, selection, ranking);
    for (const DEPTH_BOX& position : DEPTH_BOXES)
        build_position_box(box, position, FIELD_LEFT, FIELD_TOP, field_width, field_height, candidates, *page.team);
    candidates.remove_all();
}
