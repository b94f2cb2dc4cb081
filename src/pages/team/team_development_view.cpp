// The team screen's player development view: the development budget,
// which the club's manager sets before and after the season within the
// league's rules, and the club's minor league affiliates with their
// records; below them the top prospects, and beside them the depth chart of
// the organisation (team_development_rankings.cpp).

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/team/team_development_rankings.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_texts.h"
#include "pages/team/team_view_notice.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"

namespace {

// Rows kept free between the budget block and the affiliates, and between the affiliates and the
// prospects below them.
constexpr int32_t BLOCK_GAP = 4;
constexpr int32_t DEPTH_CHART_GAP = 8;
// The title, the budget, the league's average and one note of two lines make five rows.
constexpr int32_t BUDGET_BLOCK_ROWS = 5;
constexpr int32_t BACKGROUND_FRAME = 16;
constexpr int32_t BUDGET_EDIT_LENGTH = 50;
constexpr int32_t LOGO_SIZE = 150;
// Travels as the button's value with LINK_PAGE_ITEM. The test of the header button pins the same
// number, so the two change together.
constexpr int32_t PAGE_ITEM_DEVELOPMENT_REPORT = 37;
constexpr int16_t BUDGET_COLUMNS[] = {2, 1};
// The logo, the name, W, L, PCT, GB and the level: all but the name get the
// width their texts take, so that the name and its heading keep the rest
// in a column as narrow as two fifths of the screen.
constexpr int16_t AFFILIATE_COLUMNS[] = {-20, 1, -28, -28, -36, -30, -64};

constexpr const char* MINOR_LEAGUE_TEAM = "This screen is not available for minor league teams.";
constexpr const char* CONFIDENTIAL = "This screen has confidential info. You do not control this team.";
constexpr const char* DISABLED = "Development Budget is disabled in the league rules.";
// Each entry becomes one grid row, and note_rows takes arrays of exactly two lines.
constexpr const char* ONLY_OFF_SEASON[] = {"IMPORTANT: You can only edit the development budget",
                                           "during offseason or preseason!"};
constexpr const char* NEGATIVE_BALANCE[] = {"With a negative projected balance, the development",
                                            "budget must be less than half the league average!"};

// The corners are inclusive, so a block of the given width ends at width - 1 and callers pass the
// last row of pixels as the bottom. The result can be null, which both callers check before they
// add rows.
WM_GRID* block(PANEL_FRAME* frame, int32_t top, int32_t width, int32_t bottom, int32_t columns,
               const int16_t* weights)
{
    return make_widget<WM_GRID>(frame,
                                WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(0, top, width - 1, bottom),
                                               .columns = columns,
                                               .column_weights = weights,
                                               .row_height = team_view_row_height(),
                                               .background = true});
}

// Appends a note below the rows already there and moves the caller's row on, so that a second note
// follows the first. In a regular season with a negative balance the row stands at 3 after the
// average: the first note takes 3 and 4, the second 5 and 6.
void note_rows(WM_GRID* grid, int32_t* row, const char* const (&lines)[2])
{
    // Column settings hold for the rows added afterwards. One column lets a note run across the
    // whole block while the rows above keep their two.
    grid->set_columns(1, nullptr);
    for (const char* line : lines)
        grid->add_text_cell(0, (*row)++, skin_style(STYLE_PANEL_PROFILE_LABEL), line);
}

// Fills the first cell of an affiliate's row. When there is no picture the cell stays blank and
// the row's other columns keep their places.
void add_logo(WM_GRID* grid, int32_t row, TEAM& team)
{
    auto* logo = make_cell_widget<WM_IMAGE>(grid, GRID_COLUMN{0}, GRID_ROW{row}, WM_IMAGE_LAYOUT{.callback = nullptr});
    const IMAGE* picture = logo ? team.get_logo_image(LOGO_SIZE, LOGO_SIZE) : nullptr;
    if (picture && picture->has_pixels() && logo->width > 0 && logo->height > 0) {
        // The team hands out a const image, so the widget takes its own copy and scales that to
        // the cell.
        logo->picture.copy_image(picture);
        logo->picture.scale_to(logo->width, logo->height);
    }
}

bool online_league_mode()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode != 0;
}

}  // namespace

// Shows either a single notice or the whole view. The checks here cover team, frame and
// current_database for the two block builders, which use them without checking again.
void TEAM_PAGE::create_player_development_view()
{
    if (!team || !frame || !current_database)
        return;
    const LEAGUE* league = current_database->get_league(team->league_id);
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    const int32_t r = team_view_row_height();
    const char* refusal = nullptr;
    // This test comes first, so a minor league team gets this notice in an online league too. A
    // team whose league is not found skips it but still faces the online check.
    if (league && league->parent_league_id != 0)
        refusal = MINOR_LEAGUE_TEAM;
    else if (online_league_mode() && !(current_database->active_human_manager &&
                                       current_database->active_human_manager->can_control_team(team->team_id)))
        refusal = CONFIDENTIAL;
    if (refusal) {
        add_team_view_notice(frame, 0, width, 1, refusal);
        return;
    }
    // With a frame of 1000 by 700 and rows of 20, the left column is 400 wide and the budget block
    // 5 * 20 + 16 = 116 high. The affiliates then run from 120 to 346 and the prospects from 350
    // to 699, while the depth chart starts at 408 and is 592 wide.
    const int32_t column_width = width * 2 / 5;
    // The background and the grid's lines take a few pixels of the block.
    const int32_t budget_height = BUDGET_BLOCK_ROWS * r + BACKGROUND_FRAME;
    // The order of building matters to the tests, which find the budget block as the first grid of
    // the frame and the affiliates as the second.
    build_development_budget_block(column_width, budget_height);
    build_affiliates_block(budget_height + BLOCK_GAP, column_width, height / 2 - BLOCK_GAP);
    build_development_prospects(*this, height / 2, column_width, height - 1);
    build_organisation_depth_chart(*this, column_width + DEPTH_CHART_GAP, width - column_width - DEPTH_CHART_GAP,
                                   height);
    // Made without a parent and then handed to the frame's toolbar. A refused view has returned by
    // now, so it adds no such button.
    if (auto* report = make_widget<WM_BUTTON>(nullptr, WM_BUTTON_LAYOUT{.style = STYLE_PANEL_BUTTON,
                                                                       .caption = "Open Player Development Report",
                                                                       .code = LINK_PAGE_ITEM,
                                                                       .value = PAGE_ITEM_DEVELOPMENT_REPORT,
                                                                       .callback = &app_global_event}))
        frame->add_toolbar_button(report);
}

void TEAM_PAGE::build_development_budget_block(int32_t width, int32_t height)
{
    const LEAGUE* league = current_database->get_league(team->league_id);
    WM_GRID* grid = block(frame, 0, width, height - 1, 1, nullptr);
    if (!grid || !league)
        return;
    int32_t row = 0;
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT),
                        upper_cased("Player Development Budget Settings").c_str());
    // An average of 0 means that the league plays without development budgets. Only the title and
    // this line appear then, with neither a field nor the notes.
    if (league->average_development_budget == 0) {
        grid->add_text_cell(0, row, skin_style(STYLE_PANEL_PROFILE_LABEL), DISABLED);
        return;
    }
    // Set after the title, which thereby spans the block, and before the two rows that pair a
    // caption with a value.
    grid->set_columns(2, BUDGET_COLUMNS);
    grid->add_text_cell(0, row, skin_style(STYLE_PANEL_PROFILE_LABEL), "Player Development Budget");
    const char* budget = DATABASE::format_money(current_database, team->finances.development_budget);
    if (league->league_state == LEAGUE_STATE_PRESEASON || league->league_state == LEAGUE_STATE_OFFSEASON) {
        // The typed text comes back to the page under this code, and the limits are applied there,
        // not in the field.
        auto* edit = make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{1}, GRID_ROW{row},
                                                    WM_TEXT_EDIT_LAYOUT{.text = budget,
                                                                        .maximum_length = BUDGET_EDIT_LENGTH,
                                                                        .code = TEAM_CODE_DEVELOPMENT_BUDGET});
        if (edit)
            edit->report_changes = 1;
    } else {
        grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY_LEFT), budget);
    }
    ++row;
    grid->add_text_cell(0, row, skin_style(STYLE_PANEL_PROFILE_LABEL), "League Average Development Budget");
    grid->add_text_cell(1, row++, skin_style(STYLE_GRID_ENTRY_LEFT),
                        DATABASE::format_money(current_database, league->average_development_budget));
    if (league->league_state != LEAGUE_STATE_PRESEASON)
        note_rows(grid, &row, ONLY_OFF_SEASON);
    // The note reads the books without the cash; the budget's limit counts
    // the cash as well (team_budget_edits.h).
    if (team->compute_free_budget(nullptr, true) < 0)
        note_rows(grid, &row, NEGATIVE_BALANCE);
}

void TEAM_PAGE::build_affiliates_block(int32_t top, int32_t width, int32_t bottom)
{
    PTRARRAY affiliates;
    team->get_affiliate_list(&affiliates);
    // On a low frame the budget block can reach past the middle: at a height of 200 and rows of
    // 20, top is 120 and bottom 96, so the maximum gives 121 and the rectangle is not turned over.
    // The column count must match the seven entries of AFFILIATE_COLUMNS.
    WM_GRID* grid = block(frame, top, width, std::max(bottom, top + 1), affiliates.count > 0 ? 7 : 1,
                          affiliates.count > 0 ? AFFILIATE_COLUMNS : nullptr);
    if (!grid) {
        // The list is emptied on this way out as well, since its entries belong to the database.
        // The return for an empty list has nothing to remove.
        affiliates.remove_all();
        return;
    }
    if (affiliates.count == 0) {
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), upper_cased("Minor League System Overview").c_str());
        grid->add_text_cell(0, 1, skin_style(STYLE_GRID_ENTRY_LEFT), "No affiliated teams found, reserve roster only.");
        return;
    }
    // The null marks the name column, whose heading is the title built at run time.
    const char* headings[] = {"", nullptr, "W", "L", "PCT", "GB", "Level"};
    const std::string title = upper_cased("Minor League Affiliates");
    // The title and the names end in "..." where the column is too narrow.
    for (int32_t c = 0; c < 7; ++c)
        if (auto* heading = dynamic_cast<WM_SCRIPT*>(
                grid->add_text_cell(c, 0, skin_style(c < 2 ? STYLE_GRID_TITLE_LEFT : STYLE_GRID_TITLE_RIGHT),
                                    headings[c] ? headings[c] : title.c_str())))
            heading->elide = true;
    for (int32_t i = 0; i < affiliates.count; ++i) {
        auto* affiliate = static_cast<TEAM*>(affiliates.get(i));
        if (!affiliate)
            continue;
        // Read afresh for each affiliate, so a null entry leaves no blank row, and read before the
        // logo is added, so that all seven cells share one row.
        const int32_t row = grid->row_count;
        add_logo(grid, row, *affiliate);
        // The prefix goes straight before the name: "x-" and "Ashby Farmhands" give "x-Ashby
        // Farmhands".
        const std::string name = std::string(affiliate->clinch_prefix.c_str()) + affiliate->get_team_name(true);
        if (auto* link = dynamic_cast<WM_BUTTON*>(grid->add_button_cell(
                1, row, name.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), &app_global_event, widget_code(LINK_TEAM),
                affiliate->team_id, WM_BUTTON_EVENT_CLICK)))
            link->elide = true;
        // A pct of 40 / 70 is shown as .571. Games behind of 0 become a dash, and 3.5 becomes a 3
        // with the half sign.
        const TEAM_STANDING& standing = affiliate->standing;
        grid->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY_RIGHT), int_to_text(standing.w));
        grid->add_text_cell(3, row, skin_style(STYLE_GRID_ENTRY_RIGHT), int_to_text(standing.l));
        grid->add_text_cell(4, row, skin_style(STYLE_GRID_ENTRY_RIGHT), decimal_to_text(3, standing.pct).c_str());
        grid->add_text_cell(5, row, skin_style(STYLE_GRID_ENTRY_RIGHT), games_behind_text(standing.gb).c_str());
        grid->add_text_cell(6, row, skin_style(STYLE_GRID_ENTRY_RIGHT), league_level_text(affiliate->level, true));
    }
    // The list only points at the database's teams.
    affiliates.remove_all();
}
