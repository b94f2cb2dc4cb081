/*
 * Lists the scouting reports on one player in a grid over the upper half of the host's content
 * area and puts a written report in a box below it. add_player_scouting_view works down the grid:
 * the agency's current report, the club director's, then older ones chosen by the kind of host.
 * Current reports and snapshots are applied to the player and their skills read back from him, so
 * each must be applied just before its row is filled; compressed reports carry their own numbers.
 * SCOUTING_GRID keeps the row being written, and the column widths are fitted once the rows exist.
 */
#include "pages/player/player_scouting_view.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/rating_scale.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/game_menu_pages.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/scrolling_hyper_text.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/rating_grid_styles.h"
#include "ui/panels/star_panel.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t SECTION_TITLE[1] = {1};
constexpr const char* NO_REPORT = "There is no report for this player available.";
constexpr int32_t DATE_NUMBERS = 2;   // "%02d/%02d/%04d"
constexpr int32_t DATE_WORDS = 18;    // "June 3rd, 2013"

// The skills of a row, current and potential, and the report's own values.
struct REPORT_ROW {
    // Index 0 to 2 is stuff, movement, control for a pitcher and contact, power, eye for a batter;
    // potential uses the same order.
    int32_t skill[3] = {};
    int32_t potential[3] = {};
    int32_t velocity = 0;
    int32_t overall = 0;
    int32_t overall_potential = 0;
    int32_t league_id = 0;
};

// The grid under construction and the place in it. Cells are written at row; fill_values and
// section_title then move to the next row, while the single-cell methods leave that to the caller.
// Set pitcher before layouts(), as the widths depend on it, and grid before adding cells.
struct SCOUTING_GRID {
    const PLAYER_VIEW_HOST& host;
    WM_GRID* grid = nullptr;
    bool pitcher = false;
    int16_t name_width = -180;
    int32_t row = 1;
    int16_t header[8] = {};
    int16_t rows[11] = {};

    bool upper_cased() const { return host.kind == PLAYER_VIEW_ON_PLAYER_PAGE; }
    int16_t columns() const { return int16_t(pitcher ? 11 : 10); }

    void layouts()
    {
        name_width = int16_t(host.kind != PLAYER_VIEW_ON_PLAYER_PAGE ? -140 : pitcher ? -160 : -180);
        const int16_t header_of[8] = {name_width, -70, 2, 2, 2, 2, 2, 2};
        // Two skill cells of weight 1 stand under one header cell of weight 2, which keeps the
        // column edges of the header and the reports in line.
        const int16_t rows_of[11] = {name_width, -70, 1, 1, 1, 1, 1, 1, 2, 2, 2};
        std::copy(header_of, header_of + 8, header);
        std::copy(rows_of, rows_of + 11, rows);
    }
    void report_layout() { grid->set_columns(columns(), rows); }

    // The header's column of a report row's column: a skill's header spans
    // its current and potential cells.
    static int32_t header_column_of(int32_t column) { return column < 2 ? column : column < 8 ? 2 + (column - 2) / 2 : column - 3; }

    // Once every row is in: the header and the report rows take the widths
    // their texts ask ("STU (Pot)", "Potential" in the title font), from
    // the room the names and leagues leave, their edges kept in line. The
    // grid is no table a user sizes, so no saved width is overridden.
    void fit_to_texts()
    {
        // Three skill pairs fold into three header cells, so the header is three columns shorter:
        // 8 against 11 for pitchers, 7 against 10 for batters.
        const int32_t header_count = columns() - 3, row_count = columns();
        int32_t header_row = -1, report_row = -1;
        // Rows are told apart by their cell count alone. A section title laid out in one column
        // matches neither count.
        for (int32_t r = 0; r < grid->row_count; ++r) {
            const int32_t cells = grid->rows[r]->cell_count;
            if (cells == header_count && header_row < 0)
                header_row = r;
            if (cells == row_count && report_row < 0)
                report_row = r;
        }
        // Without a report row there is nothing to measure, and the widths the grid was made with
        // stay.
        if (header_row < 0 || report_row < 0)
            return;
        std::vector<int32_t> widths(size_t(header_count), 1), wanted(size_t(header_count), 0);
        std::vector<int32_t> cell_wanted(size_t(row_count), 0);
        for (int32_t c = 0; c < header_count; ++c) {
            int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            grid->get_cell_rect(c, header_row, &x1, &y1, &x2, &y2);
            widths[size_t(c)] = std::max(x2 - x1 + 1, 1);
            wanted[size_t(c)] = wm_wanted_width(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{header_row}));
        }
        for (int32_t r = 0; r < grid->row_count; ++r)
            if (grid->rows[r]->cell_count == row_count)
                for (int32_t c = 0; c < row_count; ++c)
                    cell_wanted[size_t(c)] = std::max(
                        cell_wanted[size_t(c)], wm_wanted_width(grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r})));
        std::vector<int32_t> spanned(size_t(header_count), 0);
        // Both cells of a skill add up under its header: columns 4 and 5 both go to header column
        // 3.
        for (int32_t c = 0; c < row_count; ++c)
            spanned[size_t(header_column_of(c))] += cell_wanted[size_t(c)];
        for (int32_t c = 0; c < header_count; ++c)
            wanted[size_t(c)] = std::max(wanted[size_t(c)], spanned[size_t(c)]);
        const std::vector<int32_t> fitted = fitted_column_widths(widths, wanted, 2);
        if (fitted == widths)
            return;
        // The header layout is made current before its weights are worked out and applied, and the
        // report layout gets the same treatment below. The report layout comes second and stays in
        // force.
        grid->set_columns(int16_t(header_count), header);
        const std::vector<int16_t> header_weights = wm_weights_for_widths(*grid, fitted);
        grid->reweigh_columns(header_weights.data());
        // A skill's two cells share its header's width as their texts ask,
        // with the spacing between them inside it.
        const WM_STYLE_SET& style = grid->style;
        // A negative gap counts as none: spacing 2 with gaps 3 and -1 gives 5.
        const int32_t between = style.x_spacing + std::max<int32_t>(style.cell_left_gap, 0) +
                                std::max<int32_t>(style.cell_right_gap, 0);
        std::vector<int32_t> row_widths(size_t(row_count), 1);
        for (int32_t c = 0; c < row_count; ++c) {
            const int32_t h = header_column_of(c);
            if (c < 2 || c >= 8) {
                row_widths[size_t(c)] = fitted[size_t(h)];
                continue;
            }
            const int32_t first = c - (c - 2) % 2;
            const int32_t a = cell_wanted[size_t(first)], b = cell_wanted[size_t(first + 1)];
            const int32_t whole = std::max(fitted[size_t(h)] - between, 2);
            // Shares the room by wanted widths. With 96 to share and wants of 30 and 50, the left
            // cell gets 96 * 30 / 80 = 36 and the right the remaining 60, so rounding loses no
            // pixel. Two cells that want nothing would divide by zero and are halved instead.
            const int32_t left = a + b > 0 ? whole * a / (a + b) : whole / 2;
            row_widths[size_t(c)] = std::max(c == first ? left : whole - left, 1);
        }
        grid->set_columns(int16_t(row_count), rows);
        const std::vector<int16_t> row_weights = wm_weights_for_widths(*grid, row_widths);
        grid->reweigh_columns(row_weights.data());
    }

    void text(int32_t column, const char* style, const char* shown) const
    {
        grid->add_text_cell(column, row, skin_style(style), shown);
    }
    void fill_header()
    {
        const bool contract = host.kind == PLAYER_VIEW_ON_CONTRACT_PAGE;
        KELM_STRING first(pitcher ? "Pitching Reports" : "Batting Reports");
        if (upper_cased())
            first.to_upper();
        // The header goes to row 0, and the current row is put back afterwards so that the report
        // rows carry on where they were.
        const int32_t saved = row;
        row = 0;
        text(0, STYLE_GRID_TITLE_LEFT, first.c_str());
        text(1, STYLE_GRID_TITLE, "League");
        // "CON" is control in a pitcher's third skill and contact in a batter's first. The fourth
        // name is used for pitchers only, since shown_skills stops at 3 for batters.
        const char* skills[4] = {pitcher ? "STU (Pot)" : "CON (Pot)", pitcher ? "MOV (Pot)" : "POW (Pot)",
                                 pitcher ? "CON (Pot)" : "EYE (Pot)", "Velocity"};
        const int32_t shown_skills = pitcher ? 4 : 3;
        for (int32_t i = 0; i < shown_skills; ++i)
            text(2 + i, contract ? STYLE_GRID_TITLE_SMALL : STYLE_GRID_TITLE, skills[i]);
        text(2 + shown_skills, contract ? STYLE_GRID_TITLE_LEFT : STYLE_GRID_TITLE, "Current");
        text(3 + shown_skills, contract ? STYLE_GRID_TITLE_LEFT : STYLE_GRID_TITLE, "Potential");
        row = saved;
    }
    void section_title(const char* title)
    {
        // The title gets a row of a single column. report_layout() must follow, or the next report
        // would be laid out in one column too.
        grid->set_columns(1, SECTION_TITLE);
        KELM_STRING shown(title);
        if (upper_cased())
            shown.to_upper();
        text(0, STYLE_PANEL_PROFILE_LABEL, shown.c_str());
        report_layout();
        ++row;
    }
    void overall_cell(int32_t column, int32_t value, bool gold, bool dashed) const
    {
        if (dashed) {
            text(column, STYLE_GRID_ENTRY, "-");
            return;
        }
        // Setting 1 prints the number, 55 as "55 / 80", and 0 draws stars, with gold passed as
        // true for the current value. Another setting adds no cell. With no database open, 0
        // applies.
        const int32_t display = current_database ? current_database->world->settings.overall_rating_display : 0;
        if (display == 1) {
            text(column, STYLE_GRID_ENTRY, (std::string(int_to_text(value)) + " / 80").c_str());
        } else if (display == 0) {
            put_in_cell(grid, GRID_COLUMN{column}, GRID_ROW{row},
                        new (std::nothrow) STAR_PANEL(gold, skin_style(STYLE_GRID_ENTRY), false,
                                                      rating_to_stars(value)));
        }
    }
    // The row after its first cell: league, skills, velocity, overall.
    void fill_values(const REPORT_ROW& r, bool dashed_overall)
    {
        const RATING_DISPLAY_SCALES& scales = get_rating_display_scales();
        text(1, STYLE_GRID_ENTRY, DATABASE::get_league_abbreviation(current_database, r.league_id));
        for (int32_t i = 0; i < 3; ++i) {
            const int16_t now = int16_t(r.skill[i]), talent = int16_t(r.potential[i]);
            // Skill i takes cells 2 + 2i and 3 + 2i, so the second skill fills 4 and 5. Text and
            // style both come from the rating on the display scale, not from the raw value.
            grid->add_text_cell(2 + 2 * i, row,
                                get_grid_entry_style_for_rating(get_rating_on_scale(now, scales.actual)),
                                get_rating_on_scale_string(scales.actual, now));
            const std::string bracketed =
                std::string("(") + get_rating_on_scale_string(scales.potential, talent) + ")";
            grid->add_text_cell(
                3 + 2 * i, row,
                get_potential_grid_style(int16_t(get_rating_on_scale(talent, scales.potential))),
                bracketed.c_str());
        }
        // Velocity takes column 8 for pitchers and pushes the overall pair to 9 and 10; batters
        // have the pair in 8 and 9.
        int32_t column = 8;
        if (pitcher)
            text(column++, STYLE_GRID_ENTRY, velocity_range_text(r.velocity));
        overall_cell(column, r.overall, true, dashed_overall);
        overall_cell(column + 1, r.overall_potential, false, dashed_overall);
        ++row;
    }
    void coach_button(const COACH& coach, const std::string& caption) const
    {
        // Takes the name cell of the current row; the button carries LINK_COACH and the coach's
        // id. The row is not advanced, since fill_values does that.
        grid->add_button_cell(0, row, caption.c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON), &app_global_event,
                              reinterpret_cast<void*>(intptr_t(LINK_COACH)), coach.id, 2);
    }
};

// A current report's row holds the player's displayed ratings, which the
// report has just been applied to.
REPORT_ROW displayed_row(const PLAYER& player, const SCOUTING_REPORT& report, bool pitcher)
{
    REPORT_ROW r;
    if (pitcher) {
        const PITCHING_RATINGS& now = player.pitching_ratings_overall;
        const PITCHING_RATINGS& talent = player.pitching_ratings_talent;
        r.skill[0] = now.stuff, r.skill[1] = now.movement, r.skill[2] = now.control;
        r.potential[0] = talent.stuff, r.potential[1] = talent.movement, r.potential[2] = talent.control;
    } else {
        const BATTING_RATINGS& now = player.batting_ratings_overall;
        const BATTING_RATINGS& talent = player.batting_ratings_talent;
        r.skill[0] = now.contact, r.skill[1] = now.power, r.skill[2] = now.eye;
        r.potential[0] = talent.contact, r.potential[1] = talent.power, r.potential[2] = talent.eye;
    }
    // These four come from the report itself, not from the player.
    r.velocity = report.ratings.velocity;
    r.overall = report.rating_20_80;
    r.overall_potential = report.potential_20_80;
    r.league_id = report.league_id;
    return r;
}

REPORT_ROW past_row(const COMPRESSED_SCOUTING_REPORT& entry, bool pitcher)
{
    REPORT_ROW r;
    if (pitcher) {
        r.skill[0] = entry.stuff, r.skill[1] = entry.movement, r.skill[2] = entry.control;
        r.potential[0] = entry.stuff_talent, r.potential[1] = entry.movement_talent,
        r.potential[2] = entry.control_talent;
    } else {
        r.skill[0] = entry.contact, r.skill[1] = entry.power, r.skill[2] = entry.eye;
        r.potential[0] = entry.contact_talent, r.potential[1] = entry.power_talent, r.potential[2] = entry.eye_talent;
    }
    r.velocity = entry.velocity;
    r.overall = entry.rating_20_80;
    r.overall_potential = entry.potential_20_80;
    r.league_id = entry.league_id;
    return r;
}

std::string dated(const char* who, const CALENDAR_DATE& date)
{
    return std::string(who) + " (" + get_date_text(date, DATE_NUMBERS) + ")";
}

// Gives null for ids below 1 and when no database is open, so callers need test only the pointer.
const COACH* existing_coach(int32_t id)
{
    return id >= 1 && current_database ? current_database->get_coach(id) : nullptr;
}

void add_past_reports(SCOUTING_GRID& g, const PLAYER& player, const TEAM* organisation)
{
    // Writes one titled section with the entries that taken accepts. The title appears even when
    // it accepts none.
    auto pass = [&](const char* title, auto taken) {
        g.section_title(title);
        // The later reports stand at the end of the list, so counting down puts the newest on top.
        for (int32_t i = player.compressed_scouting_reports.count - 1; i >= 0; --i) {
            const auto* entry =
                static_cast<const COMPRESSED_SCOUTING_REPORT*>(player.compressed_scouting_reports.get(i));
            if (!entry || !taken(*entry))
                continue;
            g.text(0, STYLE_GRID_ENTRY_LEFT, get_date_text(entry->date, g.pitcher ? DATE_NUMBERS : DATE_WORDS));
            g.fill_values(past_row(*entry, g.pitcher), false);
        }
    };
    if (organisation) {
        std::string title = "Past Reports by %n head scouts:";
        title.replace(title.find("%n"), 2, organisation->get_team_name_alt(true));
        const int32_t own = organisation->team_id;
        pass(title.c_str(), [own](const COMPRESSED_SCOUTING_REPORT& e) { return e.team_id == own; });
    }
    pass("Past Reports by BREKKA:", [](const COMPRESSED_SCOUTING_REPORT& e) { return e.scout_id == SCOUT_ID_AGENCY; });
}

// The game screen's and the contract page's section: the snapshots not yet
// compressed, each applied to the player as it is shown.
void add_snapshot_reports(SCOUTING_GRID& g, PLAYER& player, const TEAM* organisation, bool complete)
{
    // With complete scouting only club reports are taken, and without a club there are none, so
    // the title is left out too.
    if (!organisation && complete)
        return;
    g.text(0, STYLE_PANEL_PROFILE_LABEL, "Past Reports:");
    ++g.row;
    for (int32_t i = player.scouting_reports.count - 1; i >= 0; --i) {
        const auto* entry = static_cast<const SCOUTING_REPORT*>(player.scouting_reports.get(i));
        if (!entry)
            continue;
        // The caller passes no organisation when scouting is not complete, so the rows are either
        // the agency's or the club's, never both.
        const bool agency = !complete && entry->team_id == 0;
        // A team with a parent also takes the parent's reports. The test for 0 keeps a team
        // without one from matching the agency's entries, whose team_id is 0.
        const bool own = organisation && (entry->team_id == organisation->team_id ||
                                          (organisation->parent_team_id != 0 &&
                                           entry->team_id == organisation->parent_team_id));
        if (!agency && !own)
            continue;
        // displayed_row reads the player, so the snapshot has to be applied before its row is
        // filled. He is left with the ratings of the last one shown.
        entry->apply_to_player_copy(&player);
        const std::string date = get_date_text(entry->date, DATE_NUMBERS);
        if (const COACH* coach = existing_coach(entry->scout_id))
            g.coach_button(*coach, date + " (" + coach->get_short_name(true).c_str() + ")");
        else
            g.text(0, STYLE_GRID_ENTRY_LEFT, date.c_str());
        g.fill_values(displayed_row(player, *entry, g.pitcher), false);
    }
}

void add_report_text(const PLAYER_VIEW_HOST& host, const PLAYER& player, const TEAM* organisation, int32_t x0)
{
    const int32_t w = host.width, h = host.height;
    auto* box = make_widget<WM_SCRIPT>(host.content, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(x0, h / 2, w, h - 1),
                                                                   .style = STYLE_BOX_STATS});
    if (!box)
        return;
    const int32_t bw = box->width, bh = box->height;
    // Without an organisation or a director the title names the agency, and only the agency's
    // report is looked up.
    const COACH* director = organisation ? existing_coach(organisation->get_scouting_director()) : nullptr;
    KELM_STRING title("Scouting Report by ");
    title.append(director ? director->get_full_name(false).c_str() : "BREKKA");
    if (host.kind == PLAYER_VIEW_ON_PLAYER_PAGE)
        title.to_upper();
    if (auto* label = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BOX_STATS_TITLE), 4, 0, -1, 20, title.c_str())) {
        label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;  // and centred vertically
        box->add_child(label, true);
    }
    // 28 is the 24 above the text plus a margin of 4 below; 8 is 4 on each side. In a box 300 high
    // the text area is 272, from 24 to 296.
    auto* body = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, int16_t(bw - 8), int16_t(bh - 28));
    if (!body) {
        log_failed_widget("HYPER_TEXT", "it could not be made");
        return;
    }
    // The director's report is tried first, then the agency's, with NO_REPORT as the last resort.
    const SCOUTING_REPORT* report = director ? current_database->find_scouting_report(director->id, player.id)
                                             : nullptr;
    if (!report)
        report = current_database->find_scouting_report(SCOUT_ID_AGENCY, player.id);
    body->set_text(report ? SCOUTING_REPORT::get_report_text(report).c_str() : NO_REPORT);
    place_hyper_text(box, body,
                     HYPER_TEXT_ROOM{.left = 4,
                                     .top = 24,
                                     .fit_height = bh - 28,
                                     .scroller = WM_RECT::from_corners(4, 24, bw - 4, bh - 4),
                                     .page_step = bh - 28});
}

}  // namespace

void add_player_scouting_view(const PLAYER_VIEW_HOST& host, PLAYER& player)
{
    if (!host.content || !current_database || !current_database->world)
        return;
    const bool complete = current_database->world->settings.complete_scouting != 0;
    const int32_t w = host.width, h = host.height;
    const int32_t x0 = host.left_column_width + 4;
    // The row height is a divisor below, so a height of 0 is replaced by 1.
    const int32_t r = gs_grid_row_height > 0 ? gs_grid_row_height : 1;
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    const TEAM* organisation = manager ? current_database->get_team(manager->team_id) : nullptr;

    SCOUTING_GRID g{host};
    g.pitcher = player.position == 1;
    g.layouts();
    // The grid stops short of the text box, which starts at h / 2. The row count is what fits in
    // half the height: 600 high with rows of 20 gives 15.
    g.grid = create_styled_grid_with_background(host.content, int16_t(x0), 0, int16_t(w - 1), int16_t(h / 2 - 4),
                                                int16_t(g.pitcher ? 8 : 7), g.header, int16_t((h / 2) / r),
                                                skin_style(STYLE_GRID_DEFAULT_ROW_HIGHLIGHT),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    // A failed grid only drops the rows: the reports are still applied to the player and the text
    // box is still made.
    if (g.grid) {
        g.fill_header();
        g.report_layout();
    }
    if (SCOUTING_REPORT* agency = current_database->find_scouting_report(SCOUT_ID_AGENCY, player.id)) {
        // update_report has to run before the report is applied, so that the row shows what the
        // update leaves in it.
        if (!complete)
            SCOUTING_REPORT::update_report(agency, false);
        agency->apply_to_player_copy(&player);
        if (g.grid) {
            g.text(0, STYLE_GRID_ENTRY_LEFT, dated("BREKKA", agency->date).c_str());
            // Outside the player page, the agency's overall values are dashed when complete
            // scouting is on.
            g.fill_values(displayed_row(player, *agency, g.pitcher),
                          host.kind != PLAYER_VIEW_ON_PLAYER_PAGE && complete);
        }
    }
    // Dropping the organisation here takes away the director's row, the club's past reports and
    // the director's text in one step.
    if (!complete)
        organisation = nullptr;
    if (const COACH* director = organisation ? existing_coach(organisation->get_scouting_director()) : nullptr)
        if (const SCOUTING_REPORT* own = current_database->find_scouting_report(director->id, player.id)) {
            own->apply_to_player_copy(&player);
            if (g.grid) {
                g.coach_button(*director, dated(director->get_short_name(true).c_str(), own->date));
                g.fill_values(displayed_row(player, *own, g.pitcher), false);
            }
        }
    if (g.grid) {
        if (host.kind == PLAYER_VIEW_ON_PLAYER_PAGE)
            add_past_reports(g, player, organisation);
        else
            add_snapshot_reports(g, player, organisation, complete);
        g.fit_to_texts();
        host.content->add_child(g.grid, true);
    }
    add_report_text(host, player, organisation, x0);
}

void PLAYER_PAGE::create_scouting_reports_view()
{
    PLAYER* player = find_shown_player(player_id);
    if (!player || !frame)
        return;
    // The view applies reports to this same player object, and the details block is already built
    // when his displayed ratings change.
    add_player_page_personal_details(this);
    add_player_scouting_view(view_host(), *player);
}
