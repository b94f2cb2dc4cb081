// The team screen's scouting view: the organisation's scouting director
// with his ratings at the left, and at the right the scouting budget with
// its split over four areas, which the club's manager may set before and
// after the season. The sliders show the page's values; a change goes to
// the team through the model's checked share edit (team_budget_edits.h)
// and the refresh below puts what the team kept back into the sliders.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/personnel_rating_text.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_budget_edits.h"
#include "model/world/world.h"
#include "pages/team/team_page.h"
#include "pages/team/team_page_texts.h"
#include "pages/team/team_view_notice.h"
#include "platform/calendar_date.h"
#include "platform/image.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/parameter.h"
#include "platform/utility_functions.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/profile_panel_grid.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/scrollbar.h"
#include "ui/wm/text_edit.h"

// Builds the scouting view in one pass and then keeps its numbers current.
// create_scouting_director_view decides whether a notice replaces the whole view, and otherwise
// has the director panel and the budget area built side by side. The budget area has notices of
// its own, and builds its controls open or locked as budgets_editable_now answers. While building,
// the page keeps pointers to the sliders' bars, their share labels and the locked budget's label;
// refresh_scouting_budget_split later writes the team's stored values through them. Building
// therefore comes before refreshing, and a pointer that was never set is skipped there.
static_assert(int32_t(TEAM_SCOUTING_MAJOR) == int32_t(SCOUTING_AREA_MAJOR) &&
                  int32_t(TEAM_SCOUTING_MINOR) == int32_t(SCOUTING_AREA_MINOR) &&
                  int32_t(TEAM_SCOUTING_AMATEUR) == int32_t(SCOUTING_AREA_AMATEUR) &&
                  int32_t(TEAM_SCOUTING_INTERNATIONAL) == int32_t(SCOUTING_AREA_INTERNATIONAL),
              "the page's sliders follow the model's scouting areas");

namespace {

// Taken off the content width before it is divided in three, so the director's panel gets a third
// of what is left.
constexpr int32_t PANEL_GAP = 8;
constexpr int16_t LABEL_WIDTH = 120;
constexpr int32_t TASK_LIST_BUTTON_RISE = 52;  // above the holder's bottom
// With a height of 21, the lower button ends 3 pixels above the holder's bottom, and the task list
// button, which starts 52 above it, ends 7 pixels before this one starts.
constexpr int32_t ACTION_BUTTON_RISE = 24;
constexpr int32_t BUTTON_HEIGHT = 21;
constexpr int32_t BUTTON_INDENT = 4;
constexpr int32_t SLIDER_ROW_EXTRA = 4;
constexpr int32_t DATE_STYLE_NUMERIC = 2;
constexpr int32_t BUDGET_EDIT_LENGTH = 50;
constexpr int16_t PARAGRAPH_MARGIN = 4;

constexpr const char* NO_SCOUTING = "No scouting in this game!";
constexpr const char* CONFIDENTIAL = "This screen has confidential info. You do not control this team.";
// Shown both when the league's financial rules are off and when the league has a parent league,
// whatever that league's own financial setting.
constexpr const char* NO_FINANCIALS =
    "No financials in this league, the scouting will just take scouting ratings into account!";
constexpr const char* NOT_YOURS = "You cannot control this team!";
// The blank line at the end parts this sentence from the next, because the notes are joined into
// one string and shown as a single paragraph.
constexpr const char* ONLY_OFF_SEASON =
    "IMPORTANT: You can only edit the scouting budget during the offseason and preseason!\n\n";
constexpr const char* NEGATIVE_BALANCE = "With a negative projected balance (including cash), the scouting budget "
                                         "must be less than half the league average!\n\n";
constexpr const char* ABOUT_THE_BUDGET =
    "The scouting budget, together with the ratings of the head scout, determines the accuracy of the scouting "
    "reports for the different player types. The amateur and international budgets further influence the "
    "quality of players discovered by your scout, both in the national independent and international leagues "
    "(if not disabled in the league options).";

// The slider rows in the order shown, each with its page slider and code.
struct SLIDER_ROW {
    // Null marks a spacer row; the builder then leaves the other two fields unread.
    const char* label;
    // Index into the page's arrays of sliders, bars and share labels, which is not the position of
    // the row in this table.
    int32_t slider;
    int32_t code;  // 0: the remaining share, which no one moves
};
constexpr SLIDER_ROW SLIDER_ROWS[] = {
    {"Major League Scouting", TEAM_SCOUTING_MAJOR, TEAM_CODE_SCOUTING_MAJOR},
    {"Minor League Scouting", TEAM_SCOUTING_MINOR, TEAM_CODE_SCOUTING_MINOR},
    {"Amateur Scouting", TEAM_SCOUTING_AMATEUR, TEAM_CODE_SCOUTING_AMATEUR},
    {"International Scouting", TEAM_SCOUTING_INTERNATIONAL, TEAM_CODE_SCOUTING_INTERNATIONAL},
    {nullptr, 0, 0},  // an empty row before the remaining share
    {"Remaining Budget", TEAM_SCOUTING_REMAINING, 0},
};
// Five columns for a slider row: its label, the low end of the scale, the bar, the high end, and
// the text of the share.
constexpr int16_t SLIDER_COLUMNS[] = {1, -40, -200, -40, 1};
constexpr int16_t BUDGET_COLUMNS[] = {3, 2};

// The director's four scouting ratings, in the order shown.
struct RATING_ROW {
    const char* label;
    // Pointer to member, so one loop can read a different field of the same coach for each row.
    // Only int16_t fields of COACH fit here.
    int16_t COACH::*rating;
};
constexpr RATING_ROW RATING_ROWS[] = {
    {"Scout Majors", &COACH::scout_major},
    {"Scout Minors", &COACH::scout_minor},
    {"International", &COACH::scout_international},
    {"Amateurs", &COACH::scout_amateur},
};

// Without a database or a world the answer is false, which means the confidentiality check does
// not apply.
bool online_league_mode()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode != 0;
}

// Answers false when there is no database or no active manager, so a missing user is treated like
// a user without the team.
bool user_controls(const TEAM& team)
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager && manager->can_control_team(team.team_id);
}

const char* money(int64_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

// The director's club as the "Team" row names it: the name and nickname,
// then the league's abbreviation and, below the top level, its level.
std::string director_team_text(const TEAM& team)
{
    std::string text = team.get_team_name(true);
    const LEAGUE* league = current_database->get_league(team.league_id);
    text += " (";
    text += DATABASE::get_league_abbreviation(current_database, team.league_id);
    // The level is added only when the league is found and is not the top one. A club in a level 1
    // league with the abbreviation NL ends in "(NL)", with no comma after it.
    if (league && league->league_level != 1) {
        text += ", ";
        text += league_level_text(league->league_level, true);
    }
    return text + ")";
}

// The share's label: the percent and what it comes to of the budget.
std::string share_text(int32_t budget, int32_t share)
{
    // Dividing as a double keeps the part below one hundred until the end: a budget of 1,000,050
    // at 40 percent gives 10,000.5 * 40 = 400,020, where an integer division first would give
    // 400,000. What remains after the point is cut off, not rounded.
    const double amount = std::trunc(double(budget) / 100.0 * double(share));
    return std::to_string(share) + "%, equals " + money(int64_t(amount));
}

// A paragraph of black text across a one-column row, the row as high as
// the text.
void add_paragraph_row(WM_GRID* grid, int32_t row, const char* text)
{
    // The empty text cell brings the row into being, so that there is a row whose height can be
    // set below. If the paragraph cannot be made, this blank row stays in its place.
    grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
    // The text wraps within the grid's width less a margin on both sides and the scrollbar's
    // width. The lower bound of 1 keeps a very narrow grid from giving a zero or negative width.
    const int32_t width = std::max(grid->width - 2 * PARAGRAPH_MARGIN - grid->style.grid_scrollbar_width, 1);
    auto* paragraph = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, clamp16(width), 0);
    if (!paragraph) {
        log_failed_widget("HYPER_TEXT", "it could not be made");
        return;
    }
    paragraph->set_text(text);
    // The height can be known only after set_text, since it is taken from the paragraph's content
    // at the chosen width. The cell gaps and the row spacing are added so that the last line is
    // not cut.
    if (grid->row_count > row)
        grid->rows[row]->set_height(paragraph->content_height + grid->style.cell_top_gap +
                                        grid->style.cell_bottom_gap + grid->style.y_spacing,
                                    grid->style);
    put_in_cell(grid, GRID_COLUMN{0}, GRID_ROW{row}, paragraph);
}

}  // namespace

// The builders called from here use team, frame, current_database and its world without testing
// them again, so the checks made here must stay ahead of those calls.
void TEAM_PAGE::create_scouting_director_view()
{
    if (!team || !frame || !current_database)
        return;
    const WORLD* world = current_database->world;
    const int32_t width = frame->get_content_width();
    const int32_t height = frame->get_content_height();
    if (!world || !world->settings.complete_scouting) {
        add_team_view_notice(frame, 0, width, 2, NO_SCOUTING);
        return;
    }
    // In an online league a user without the team sees neither half of the view. Offline he still
    // gets the director's panel, and only the budget area turns him away.
    if (online_league_mode() && !user_controls(*team)) {
        add_team_view_notice(frame, 0, width, 1, CONFIDENTIAL);
        return;
    }
    build_scouting_director_panel((width - PANEL_GAP) / 3, height);
    // For a content width of 908 the panel gets (908 - 8) / 3 = 300, the budget area starts at 304
    // and its width is 604, which reaches exactly to the right edge.
    const int32_t left = (width - PANEL_GAP) / 3 + BUTTON_INDENT;
    build_scouting_budget_area(left, width - left, height);
}

// Fills the panel from top to bottom with one running row number, so a row that is left out or
// added moves those after it. Without a head scout, or when his id finds no coach, the left side
// stays empty and has no buttons either.
void TEAM_PAGE::build_scouting_director_panel(int32_t width, int32_t height)
{
    COACH* director = team->head_scout > 0 ? current_database->get_coach(team->head_scout) : nullptr;
    if (!director)
        return;
    const int32_t r = team_view_row_height();
    // Last pixel row of the panel, 4 free pixels above the task list button. At a height of 600 it
    // is 600 - 52 - 4 - 1 = 543, the button starts at 548, and rows of 20 pixels give 544 / 20 =
    // 27 rows.
    const int32_t grid_bottom = height - TASK_LIST_BUTTON_RISE - BUTTON_INDENT - 1;
    auto* panel = new (std::nothrow) DUVA_PROFILE_PANEL_GRID(
        0, 0, clamp16(width - 1), clamp16(grid_bottom), clamp16(std::max((grid_bottom + 1) / r, 1)),
        "Scouting Director Details", LABEL_WIDTH);
    if (!panel) {
        log_failed_widget("DUVA_PROFILE_PANEL_GRID", "it could not be made");
        return;
    }
    frame->add_child(panel, true);
    const LEAGUE* league = current_database->get_league(team->league_id);
    // The director's details start at row 1. The lambda below captures this counter by reference,
    // and the rows set directly on the panel advance the same counter, so the two ways can be
    // mixed.
    int16_t row = 1;
    auto text_row = [&](const char* label, const char* value, uint32_t flags = 0) {
        panel->set_row_text(row++, label, value, flags);
    };
    text_row("First Name", director->get_first_name().c_str());
    text_row("Last Name", director->get_last_name().c_str());
    text_row("Nickname", director->get_nick_name().c_str());
    text_row("Age", int_to_text(director->age));
    text_row("Date of Birth", date_formatter.format_date(director->date_of_birth, DATE_STYLE_NUMERIC));
    text_row("", director->get_birth_place_text(true));
    WORLD* world = current_database->world;
    if (WM_SCRIPT* nation = panel->set_row_text(row++, "Nationality",
                                                world->get_nation_abbreviation(director->nation_id).c_str(), 0))
        // The flag follows the abbreviation at the text's height: as the
        // value's whole picture it is stretched over the row.
        if (const IMAGE* flag = world->get_nation_flag(director->nation_id); flag && flag->has_pixels()) {
            nation->label_flags |= WM_SCRIPT_ICON_RIGHT | WM_SCRIPT_ICON_ATTACH;
            nation->set_line_icon(flag, WM_LINE_ICON_GAP);
        }
    // The height is limited before it is narrowed to eight bits: 300 becomes 255, where a bare
    // cast would wrap it round to 44.
    text_row("Height", UTILITY_FUNCTIONS::get_player_height_string(uint8_t(std::clamp<int16_t>(director->height, 0, 255))));
    text_row("Weight", UTILITY_FUNCTIONS::get_player_weight_string(director->weight));
    text_row("Normal Occupation", coach_role_text(director->position));
    // The club comes from the director's own record, not from the page's team. An id of 0 or one
    // that finds no team gives the plain "No Team" row; otherwise the row is a link that carries
    // the club's id.
    if (const TEAM* club = director->team_id > 0 ? current_database->get_team(director->team_id) : nullptr)
        panel->set_row_button(row++, "Team", director_team_text(*club).c_str(), LINK_TEAM, club->team_id);
    else
        text_row("Team", "No Team");
    text_row("Salary", money(director->contract_salary));
    // The last season is worked out with the league of the page's team, looked up above, not with
    // the league of the club in the "Team" row.
    text_row("Signed through", int_to_text(coach_contract_through(*director, league)));
    // These two rows exist only for a director with an extension. They push the ratings title from
    // row 14 to row 16.
    if (director->contract_extension_years > 0) {
        text_row("Extension Salary", money(director->contract_extension_salary));
        text_row("Extension Duration", (std::to_string(director->contract_extension_years) + " Years").c_str());
    }
    panel->set_row_title(row++, "Scouting Ratings");
    // The number itself is not shown: it picks both the wording and the style flags of the row.
    for (const RATING_ROW& rating : RATING_ROWS) {
        const int16_t value = director->*rating.rating;
        text_row(rating.label, personnel_rating_text(value), staff_rating_style(value));
    }
    text_row("Projection", scouting_preference_text(uint8_t(director->scout_amateur_preference)));

    const std::string action = std::string(director->get_full_name(false).c_str()) + " Action";
    // The task list is a view of the coach's page: offered once that page
    // is built, never a click that opens a placeholder.
    if (registered_page_constructor(COACH_PAGE_ID))
        make_widget<WM_BUTTON>(frame, WM_BUTTON_LAYOUT{.rect = {BUTTON_INDENT, height - TASK_LIST_BUTTON_RISE, 0,
                                                                BUTTON_HEIGHT},
                                                       .style = STYLE_PANEL_ACTION_BUTTON,
                                                       .caption = "Visit Scout Task-List",
                                                       .code = TEAM_CODE_SCOUT_TASK_LIST});
    // This button names app_global_event as its callback and carries the coach's id as its value,
    // while the task list button above names neither and sends just its code.
    make_widget<WM_BUTTON>(frame, WM_BUTTON_LAYOUT{.rect = {BUTTON_INDENT, height - ACTION_BUTTON_RISE, 0,
                                                            BUTTON_HEIGHT},
                                                   .style = STYLE_PANEL_ACTION_BUTTON,
                                                   .caption = action.c_str(),
                                                   .code = LINK_COACH_MENU,
                                                   .value = director->id,
                                                   .callback = &app_global_event});
}

// Tests the league before the user, so in a league without financials even a user without the team
// reads about the financials. Past both notices it adds the rows from top to bottom: budget,
// average, notes, sliders and check box. The stored values are filled in at the end.
void TEAM_PAGE::build_scouting_budget_area(int32_t left, int32_t width, int32_t height)
{
    const LEAGUE* league = current_database->get_league(team->league_id);
    if (!league || !league->rules_financials || league->parent_league_id != 0) {
        add_team_view_notice(frame, left, width, 1, NO_FINANCIALS);
        return;
    }
    if (!user_controls(*team)) {
        add_team_view_notice(frame, left, width, 1, NOT_YOURS);
        return;
    }
    // Asked once for the budget field and the sliders together, so that both are open or both are
    // locked on the same page.
    const bool editable = budgets_editable_now(*team);
    const int32_t r = team_view_row_height();
    // The corners are inclusive, hence the -1 at the right and at the bottom.
    WM_GRID* grid = make_widget<WM_GRID>(
        frame, WM_GRID_LAYOUT{.rect = WM_RECT::from_corners(left, 0, left + width - 1, height - 1),
                              .columns = 2,
                              .column_weights = BUDGET_COLUMNS,
                              .row_height = r,
                              .background = true});
    if (!grid)
        return;
    int32_t row = 0;
    // The column layout is switched before the rows that need it: one column for titles and
    // paragraphs, two for a label with its value, and five for the sliders.
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), upper_cased("Scouting Budget Settings").c_str());
    grid->set_columns(2, BUDGET_COLUMNS);
    grid->add_text_cell(0, row, skin_style(STYLE_PANEL_PROFILE_LABEL), "Total Scouting Budget:");
    const char* budget = money(team->finances.scouting_budget);
    // An open budget is a text field that reports its changes, and scouting_budget_label is not
    // set. The refresh then finds no label to write to and leaves the text field as the user typed
    // it.
    if (editable) {
        auto* edit = make_cell_widget<WM_TEXT_EDIT>(grid, GRID_COLUMN{1}, GRID_ROW{row},
                                                    WM_TEXT_EDIT_LAYOUT{.text = budget,
                                                                        .maximum_length = BUDGET_EDIT_LENGTH,
                                                                        .code = TEAM_CODE_SCOUTING_BUDGET});
        if (edit)
            edit->report_changes = 1;
    } else {
        scouting_budget_label =
            dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(1, row, skin_style(STYLE_PANEL_PROFILE_ENTRY), budget));
    }
    ++row;
    // Shows the average and, in brackets, three times as much: 1,000,000 reads "$1,000,000
    // ($3,000,000)". The product is made in 64 bits because three times an average above
    // 715,827,882 no longer fits into 32.
    const std::string average = std::string(money(league->average_scouting_budget)) + " (" +
                                money(3 * int64_t(league->average_scouting_budget)) + ")";
    grid->add_text_cell(0, row, skin_style(STYLE_PANEL_PROFILE_LABEL), "League Average Scouting Budget (Maximum)");
    grid->add_text_cell(1, row++, skin_style(STYLE_PANEL_PROFILE_ENTRY), average.c_str());
    grid->set_columns(1, nullptr);
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_ENTRY), "");
    grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), upper_cased("Scouting Budget Distribution").c_str());
    std::string note;
    // Tests for the preseason alone, so the sentence also stands in the offseason, while the
    // controls are open.
    if (league->league_state != LEAGUE_STATE_PRESEASON)
        note += ONLY_OFF_SEASON;
    if (projected_balance_with_cash(*team) < 0)
        note += NEGATIVE_BALANCE;
    note += ABOUT_THE_BUDGET;
    add_paragraph_row(grid, row++, note.c_str());
    build_scouting_sliders(grid, editable);
    // The check box depends on there being a director and not on the season, so it can be used
    // while the budget and the sliders are locked.
    if (COACH* director = team->head_scout > 0 ? current_database->get_coach(team->head_scout) : nullptr) {
        grid->set_columns(1, nullptr);
        // The slider builder has added rows of its own since the local row counter was last
        // advanced, so the next free row is taken from the grid.
        const int32_t check_row = grid->row_count;
        grid->add_text_cell(0, check_row, skin_style(STYLE_GRID_ENTRY), "");
        make_cell_widget<WM_CHECK_BOX>(
            grid, GRID_COLUMN{0}, GRID_ROW{check_row},
            WM_CHECK_BOX_LAYOUT{.caption = "Send reports on upcoming opponents during regular season",
                                .code = TEAM_CODE_DIRECTOR_OPPONENT_REPORTS,
                                .checked = director->send_opponent_reports != 0});
    }
    load_scouting_sliders();
    // Must follow the slider builder, which leaves the share labels empty and stores the pointers
    // through which they are filled here.
    refresh_scouting_budget_split();
}

// Appends its rows at the grid's current end and leaves the grid in five columns, so a caller that
// adds rows afterwards has to set the columns again. The row height is put back before it returns.
void TEAM_PAGE::build_scouting_sliders(WM_GRID* grid, bool editable)
{
    grid->set_columns(5, SLIDER_COLUMNS);
    grid->set_row_height(clamp16(team_view_row_height() + SLIDER_ROW_EXTRA));
    // The parameters get their values before the bars are made, since the bars are built on them.
    load_scouting_sliders();
    for (const SLIDER_ROW& slider_row : SLIDER_ROWS) {
        const int32_t row = grid->row_count;
        if (!slider_row.label) {
            grid->add_text_cell(0, row, skin_style(STYLE_GRID_ENTRY), "");
            continue;
        }
        grid->add_text_cell(0, row, skin_style(STYLE_PANEL_PROFILE_LABEL), slider_row.label);
        grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY_RIGHT), "0%");
        // The bar works on the page's own parameter by address, so the page's array has to stay in
        // place as long as the bar is in use.
        auto* bar = make_cell_widget<WM_SCROLLBAR>(
            grid, GRID_COLUMN{2}, GRID_ROW{row},
            WM_SCROLLBAR_LAYOUT{.style = STYLE_PANEL_SLIDER,
                                .parameter = &scouting_sliders[slider_row.slider],
                                .code = slider_row.code});
        // The remaining share follows from the other four, so its bar is locked in every season;
        // its code of 0 tells it apart.
        if (bar)
            bar->enabled = editable && slider_row.code != 0 ? 1 : 0;
        // Stored even when the bar could not be made. The null then tells the refresh to pass over
        // it.
        scouting_slider_bars[slider_row.slider] = bar;
        grid->add_text_cell(3, row, skin_style(STYLE_GRID_ENTRY), "100%");
        scouting_share_labels[slider_row.slider] =
            dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(4, row, skin_style(STYLE_GRID_ENTRY), ""));
    }
    // Back to the normal height, so that the extra pixels apply to the slider rows and not to the
    // check box row added after them.
    grid->set_row_height(clamp16(team_view_row_height()));
}

// Copies from the team to the page and changes nothing in the team, so it can follow a change that
// was accepted, one that was cut down and one that was refused.
void TEAM_PAGE::refresh_scouting_budget_split()
{
    if (!team)
        return;
    load_scouting_sliders();
    // A bar still being dragged moves its value again at the next frame; it
    // reports that move only against the value it shows now.
    for (int32_t i = 0; i < TEAM_SCOUTING_SLIDERS; ++i)
        if (WM_SCROLLBAR* bar = scouting_slider_bars[i]) {
            // Say a drag asks for 100 and the team keeps 40. With 40 as the last value, the bar's
            // next move to 100 counts as a change and is reported and cut again. If 100 stayed
            // here, that move would pass as no change and the bar would show a share the team does
            // not have.
            bar->last_value = scouting_sliders[i].get_int(PARAMETER_VALUE);
            WM_SCREEN_OBJECT::invalidate(bar);
        }
    const int32_t budget = team->finances.scouting_budget;
    // Set only when the budget was built as plain text, that is while the controls are locked.
    if (scouting_budget_label)
        scouting_budget_label->set_text(money(budget), false);
    // The order is that of the page's slider indices, because the loop below uses one index for
    // both the share and its label. The remaining share comes from the page, the other four from
    // the team.
    const int32_t shares[TEAM_SCOUTING_SLIDERS] = {
        team->finances.scouting_major, team->finances.scouting_minor, team->finances.scouting_amateur,
        team->finances.scouting_international, remaining_scouting_percent};
    for (int32_t i = 0; i < TEAM_SCOUTING_SLIDERS; ++i)
        if (scouting_share_labels[i])
            scouting_share_labels[i]->set_text(share_text(budget, shares[i]).c_str(), false);
}
