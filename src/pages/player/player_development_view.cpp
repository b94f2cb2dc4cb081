/*
 * Builds the development page: the details block first, then a grid beside it with one section per
 * report source. A section walks the player's stored reports from the last index down, pairs each
 * with the nearest earlier one of the same source, and adds a row only when that pair yields a
 * change text. Both sections write through one REPORT_GRID, whose running row index makes the
 * second continue below the first.
 */
#include "pages/player/player_development_view.h"

#include <algorithm>
#include <new>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_change_text.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "pages/player/personal_details.h"
#include "pages/player/player_page.h"
#include "platform/calendar_date.h"
#include "platform/kelm_string.h"
#include "ui/app/app_settings.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/style_sets.h"
#include "ui/framework/hyper_text.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/wm/grid.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t ONE[1] = {1};
constexpr int32_t REPORT_TEXT_WIDTH = 499;
constexpr const char* POSITION_ABBREVIATIONS[14] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                                    "LF", "CF", "RF", "DH", "SP", "MR", "CL"};

const char* position_abbreviation(int32_t position)
{
    // Position 0 and anything above 13 give "-", so the index can't leave the table; 11 gives
    // "SP".
    return position >= 1 && position <= 13 ? POSITION_ABBREVIATIONS[position] : "-";
}

const TEAM* users_team()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    // An id of 0 has to end here: 0 marks the agency's reports, and a manager without a team would
    // otherwise get them listed a second time as his own scouts'.
    if (!manager || manager->team_id <= 0)
        return nullptr;
    return current_database->get_team(manager->team_id);
}

const COMPRESSED_SCOUTING_REPORT* report_at(const PLAYER& player, int32_t index)
{
    return static_cast<const COMPRESSED_SCOUTING_REPORT*>(player.compressed_scouting_reports.get(index));
}

// The write position in the grid: row is the next free row, and row_height is the normal height,
// kept here because report rows set a height of their own.
struct REPORT_GRID {
    WM_GRID* grid;
    int32_t row;
    int16_t row_height;

    void one_column_row(const char* text)
    {
        // A report row above may have left its own height and four columns set, so both are put
        // back before the title is added.
        grid->set_row_height(row_height);
        grid->set_columns(1, ONE);
        KELM_STRING upper(text);
        upper.to_upper();
        grid->add_text_cell(0, row++, skin_style(STYLE_GRID_TITLE_LEFT), upper.c_str());
    }
};

// One source's section: every report of it after its first, with what
// changed since the one before.
void add_source_section(REPORT_GRID* g, const PLAYER& player, int32_t team_id, const char* title)
{
    g->one_column_row(title);
    g->grid->set_columns(4, development_column_weights());
    bool any = false;
    KELM_STRING change;
    // Index order, not the dates, decides what counts as newer. Index 0 can't have an earlier
    // report, so the walk ends at 1.
    for (int32_t i = player.compressed_scouting_reports.count - 1; i >= 1; --i) {
        const COMPRESSED_SCOUTING_REPORT* newer = report_at(player, i);
        if (!newer || newer->team_id != team_id)
            continue;
        const COMPRESSED_SCOUTING_REPORT* older = nullptr;
        // Reports of other sources in between are passed over: with agency, team, agency, team at
        // 0 to 3, report 3 is compared with 1 and report 2 with 0.
        for (int32_t j = i - 1; j >= 0 && !older; --j)
            if (const COMPRESSED_SCOUTING_REPORT* candidate = report_at(player, j);
                candidate && candidate->team_id == team_id)
                older = candidate;
        if (!older)
            continue;
        // Whether he counts as a pitcher is taken from the older report, even if the newer one
        // lists another position.
        if (!build_scouting_change_text(&change, *older, *newer, older->position >= ROLE_STARTER, false))
            continue;
        // The headings wait for the first real row, so a section without changes shows only its
        // title and the closing line.
        if (!any) {
            g->grid->set_row_height(g->row_height);
            g->grid->add_text_cell(0, g->row, skin_style(STYLE_GRID_TITLE_LEFT), "Date");
            g->grid->add_text_cell(1, g->row, skin_style(STYLE_GRID_TITLE), "Age");
            g->grid->add_text_cell(2, g->row, skin_style(STYLE_GRID_TITLE), "Pos");
            g->grid->add_text_cell(3, g->row++, skin_style(STYLE_GRID_TITLE_LEFT), "Report");
            any = true;
        }
        auto* text = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, int16_t(REPORT_TEXT_WIDTH - 1), -1);
        if (!text)
            continue;
        text->set_text(change.c_str());
        // The height is known only once the text is set. It is clamped before narrowing, so 40000
        // becomes 32767 instead of wrapping to a negative height.
        g->grid->set_row_height(int16_t(std::clamp(text->content_height, 0, 32767)));
        g->grid->add_text_cell(0, g->row, skin_style(STYLE_PANEL_PROFILE_LABEL), get_date_text(newer->date, 18));
        g->grid->add_text_cell(1, g->row, skin_style(STYLE_GRID_ENTRY),
                               std::to_string(age_on_date(player.date_of_birth, newer->date)).c_str());
        g->grid->add_text_cell(2, g->row, skin_style(STYLE_GRID_ENTRY), position_abbreviation(newer->position));
        // The text belongs to the grid only if the cell accepts it; otherwise it must be freed
        // here.
        if (!g->grid->set_cell_object(3, g->row, text))
            delete text;
        ++g->row;
    }
    if (!any)
        g->one_column_row("Nothing to report.");
}

}  // namespace

int32_t age_on_date(const CALENDAR_DATE& birth, const CALENDAR_DATE& date)
{
    if (birth.day == 0 || birth.month == 0 || birth.year == 0 || date.day == 0 || date.month == 0 || date.year == 0)
        return 0;
    int32_t age = date.year - birth.year;
    // Born July 15th, 1990: on July 14th, 2013 the years give 23 and this takes one off; on the
    // 15th it stays 23.
    if (date.month < birth.month || (date.month == birth.month && date.day < birth.day))
        --age;
    return std::max(age, 0);
}

const int16_t* development_column_weights()
{
    static int16_t weights[4] = {};
    static bool taken = false;
    if (!taken) {
        // A setting of 2 gives -170, -42, -42 and -500; a setting of 0 gives -140, -32, -32 and
        // -500.
        const int32_t f = gs_font_size_modifier;
        weights[0] = int16_t(-(140 + 15 * f));
        weights[1] = int16_t(-(32 + 5 * f));
        weights[2] = weights[1];
        weights[3] = -500;
        taken = true;
    }
    return weights;
}

void add_player_development_view(PLAYER_PAGE* page, PLAYER& player)
{
    add_player_page_personal_details(page);
    PANEL_FRAME* frame = page->frame;
    const int32_t w = frame->get_content_width(), h = frame->get_content_height();
    const int16_t r = gs_grid_row_height;
    WM_GRID* grid = create_grid_with_background(frame, int16_t(page->left_column_width + 4), 0, int16_t(w - 1),
                                                int16_t(h - 1), r, 1, ONE,
                                                skin_style(STYLE_GRID_DEFAULT_ONLY_USED),
                                                skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    frame->add_child(grid, true);
    REPORT_GRID g{grid, 0, r};
    if (const TEAM* team = users_team()) {
        const std::string title = std::string(team->get_team_name_alt(true)) + " Head Scouts development report";
        add_source_section(&g, player, team->team_id, title.c_str());
    }
    add_source_section(&g, player, 0, "BREKKA development report");
}

void PLAYER_PAGE::create_development_view()
{
    if (PLAYER* player = find_shown_player(player_id); player && frame)
        add_player_development_view(this, *player);
}
