// The Reports view's player development report: how the scouted ratings of
// the organisation's players changed, day by day from today back over the
// chosen time frame, as one source (the agency or the user's own scouts)
// saw them. The three menus at the top choose the source, the time frame and
// whether only reports with more than one change show; their choices are the
// page's fields, set through the page's own callback.

#include <algorithm>
#include <new>
#include <string>
#include <tuple>
#include <unordered_set>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_change_text.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/player/player_development_view.h"
#include "pages/team/team_development_report.h"
#include "pages/team/team_page.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/display_settings.h"
#include "ui/framework/hyper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/skin_names.h"
#include "ui/ui_codes.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// Sorts the complex's players after team levels below 20; a level of 20 or more would tie with
// them or follow them.
constexpr int32_t INTERNATIONAL_COMPLEX_KEY = 20;
constexpr int32_t QUARTER_DAYS = 93;
constexpr int32_t YEAR_DAYS = 365;
constexpr int32_t LAST_TIME_FRAME = 3;
// The gap before each menu, added to x ahead of placing it: with menus 150 and 120 wide, the
// second starts at 158 and the third at 282.
constexpr int32_t MENU_GAPS[3] = {0, 8, 4};
constexpr int32_t GRID_GAP = 4;
// One less than the 600 given to the report column in report_column_weights; change the two
// together.
constexpr int16_t CHANGE_TEXT_WIDTH = 599;
constexpr int16_t ONE[1] = {1};
constexpr int32_t AGENCY_SOURCE = 0;
constexpr const char* POSITION_TEXTS[14] = {"-",  "P",  "C",  "1B", "2B", "3B", "SS",
                                            "LF", "CF", "RF", "DH", "SP", "MR", "CL"};
constexpr const char* SOURCE_TEXTS[2] = {"BREKKA", "Head Scout"};
constexpr const char* TIME_FRAME_TEXTS[4] = {"Past 3 months", "At least 1 year", "At least 2 years",
                                             "At least 3 years"};
constexpr const char* TIME_FRAME_ITEMS[4] = {"Past 3 Months", "At least 1 year", "At least 2 years",
                                             "At least 3 years"};
constexpr const char* FILTER_TEXTS[2] = {"Important Reports", "All Reports"};

// Codes outside 1 to 13 give a dash, so a report with an unexpected position can't index past the
// table.
const char* position_text(int32_t code)
{
    return code >= 1 && code <= 13 ? POSITION_TEXTS[code] : "-";
}

const COMPRESSED_SCOUTING_REPORT* report_at(const PLAYER& player, int32_t index)
{
    return static_cast<const COMPRESSED_SCOUTING_REPORT*>(player.compressed_scouting_reports.get(index));
}

// Null without a database, without an active manager, or when his team id is not above zero. This
// is the user's team, which need not be the team whose page is shown.
const TEAM* users_team()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return manager && manager->team_id > 0 ? current_database->get_team(manager->team_id) : nullptr;
}

// Both a team of the user's own and the world's complete scouting setting are needed. The view
// asks this twice: to reset the chosen source and to size the source menu.
bool own_scouting_offered()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return users_team() && world && world->settings.complete_scouting;
}

// The widths of the name, age, level, position and report columns, taken
// with the text size of the first build: the skin keeps its sizes until a
// restart.
const int16_t* report_column_weights()
{
    // Static because the grid is handed this pointer and later builds must get the same numbers.
    // With a modifier of 2 they are -170, three times -42, and -600.
    static int16_t weights[5] = {};
    static bool taken = false;
    if (!taken) {
        const int32_t f = gs_font_size_modifier;
        weights[0] = int16_t(-(140 + 15 * f));
        weights[1] = int16_t(-(32 + 5 * f));
        weights[2] = weights[1];
        weights[3] = weights[1];
        weights[4] = -600;
        taken = true;
    }
    return weights;
}

}  // namespace

// Frame 0 gives 93 and frame 2 gives 730. The result counts today, so a caller going back to the
// first day subtracts one less.
int32_t scouting_time_frame_days(int32_t time_frame)
{
    if (time_frame < 1 || time_frame > LAST_TIME_FRAME)
        return QUARTER_DAYS;
    return YEAR_DAYS * time_frame;
}

std::vector<PLAYER*> development_report_players(TEAM& team)
{
    team.build_international_complex_list();
    // Both builds fill the same player_list, so the complex's members are copied out here before
    // the next call replaces them.
    std::unordered_set<const PLAYER*> in_complex;
    for (int32_t i = 0; i < team.player_list.count; ++i)
        in_complex.insert(static_cast<const PLAYER*>(team.player_list.get(i)));
    team.build_organization_list(true);
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(team.player_list.get(i)))
            players.push_back(player);
    // Tuples compare from left to right, so a later field matters only when the earlier ones are
    // equal. A complex player gets 20 whatever his own team's level is; a player whose team isn't
    // found gets 0 and comes before level 1. Talent runs upwards, the lower value first, and the
    // id settles what is left.
    auto key = [&](const PLAYER* p) {
        int32_t level = 0;
        if (in_complex.count(p))
            level = INTERNATIONAL_COMPLEX_KEY;
        else if (const TEAM* his = current_database ? current_database->get_team(p->team_id) : nullptr)
            level = his->level;
        return std::make_tuple(level, int32_t(p->position), int32_t(p->values.talent_value), p->id);
    };
    std::stable_sort(players.begin(), players.end(), [&](const PLAYER* a, const PLAYER* b) { return key(a) < key(b); });
    return players;
}

// Each report of the source inside the window is paired with the source's previous one, and the
// pairs that yield a text are sorted. The rows only point at the players and their reports, so
// they must be used before either is freed or replaced.
std::vector<DEVELOPMENT_REPORT_ROW> collect_development_rows(const std::vector<PLAYER*>& players, int32_t source,
                                                             const CALENDAR_DATE& today, int32_t time_frame,
                                                             bool important_only)
{
    CALENDAR_DATE first_day = today;
    // Both ends of the window count: for 93 days this goes back 92, so today and the 92 days
    // before it are accepted.
    first_day.subtract_days(scouting_time_frame_days(time_frame) - 1);
    const int64_t newest = today.day_key();
    const int64_t oldest = first_day.day_key();
    // Holds the sort keys beside the row: the day, the player's place in the given list and the
    // report's index in his own list.
    struct FOUND {
        int64_t day;
        size_t player;
        int32_t report;
        DEVELOPMENT_REPORT_ROW row;
    };
    std::vector<FOUND> found;
    KELM_STRING change;
    for (size_t p = 0; p < players.size(); ++p) {
        const PLAYER& player = *players[p];
        // Stops at index 1, since the report at index 0 has nothing before it to be compared with.
        for (int32_t i = player.compressed_scouting_reports.count - 1; i >= 1; --i) {
            const COMPRESSED_SCOUTING_REPORT* newer = report_at(player, i);
            if (!newer || newer->team_id != source)
                continue;
            const int64_t day = newer->date.day_key();
            // Only the newer report has to lie in the window. The one it is compared with may be
            // older than the time frame, so a change shows even when the previous report came long
            // before.
            if (day < oldest || day > newest)
                continue;
            // The nearest earlier report of the same source, by place in the list and not by date.
            // With sources 0, 5, 0, 5 and source 5 wanted, index 3 is compared with index 1, and
            // index 1 finds no partner and gives no row.
            const COMPRESSED_SCOUTING_REPORT* older = nullptr;
            for (int32_t j = i - 1; j >= 0 && !older; --j)
                if (const COMPRESSED_SCOUTING_REPORT* candidate = report_at(player, j);
                    candidate && candidate->team_id == source)
                    older = candidate;
            if (!older)
                continue;
            // One string serves the whole loop, so it is emptied before each comparison; the row
            // below takes its own copy.
            change.set("");
            // The older report's position decides the role flag, even if the newer report lists
            // him elsewhere. A false result means there is nothing to tell, and the report is
            // dropped.
            if (!build_scouting_change_text(&change, *older, *newer, older->position >= ROLE_STARTER, important_only))
                continue;
            found.push_back({day, p, i, {&player, newer, change}});
        }
    }
    // Newest day first; within a day the players' order, a player's newer
    // report before his older one.
    std::stable_sort(found.begin(), found.end(), [](const FOUND& a, const FOUND& b) {
        if (a.day != b.day)
            return a.day > b.day;
        if (a.player != b.player)
            return a.player < b.player;
        // A higher index counts as newer, the same reading of the list as in the search above.
        return a.report > b.report;
    });
    std::vector<DEVELOPMENT_REPORT_ROW> rows;
    rows.reserve(found.size());
    for (FOUND& f : found)
        rows.push_back(std::move(f.row));
    return rows;
}

void TEAM_PAGE::create_scouting_reports_view()
{
    if (!team || !frame)
        return;
    // The page's field itself is reset, so a choice of the user's scouts made earlier does not
    // come back when they are offered again.
    if (!own_scouting_offered())
        selected_scout = 0;
    // These three fields index the text tables below, so they must be in range before the menus
    // are described.
    selected_scout = std::clamp(selected_scout, 0, 1);
    scouting_time_frame = std::clamp(scouting_time_frame, 0, LAST_TIME_FRAME);
    scouting_report_filter = std::clamp(scouting_report_filter, 0, 1);

    struct MENU {
        const char* label;
        const char* choice;
        // An item's callback code is this plus its index, so each menu needs a run of consecutive
        // codes as long as its item count, and the items must keep the order of the field's
        // values.
        int32_t first_code;
        const char* const* items;
        int32_t count;
    };
    const MENU menus[3] = {
        {"Selected Scout: ", SOURCE_TEXTS[selected_scout], TEAM_CALLBACK_REPORT_SOURCE_FIRST, SOURCE_TEXTS,
         own_scouting_offered() ? 2 : 1},
        {"Time Frame: ", TIME_FRAME_TEXTS[scouting_time_frame], TEAM_CALLBACK_REPORT_TIME_FRAME_FIRST,
         TIME_FRAME_ITEMS, 4},
        {"Filter: ", FILTER_TEXTS[scouting_report_filter], TEAM_CALLBACK_REPORT_FILTER_FIRST, FILTER_TEXTS, 2},
    };
    int32_t x = 0;
    int32_t menus_bottom = 0;
    for (int32_t m = 0; m < 3; ++m) {
        const std::string caption = std::string(menus[m].label) + menus[m].choice;
        x += MENU_GAPS[m];
        auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.rect = {x, 0, -1, -1}, .caption = caption.c_str()});
        if (!menu || !menu->popup)
            fatal_error_exit("TEAM_PAGE::create_scouting_reports_view - unable to create menu");
        for (int32_t i = 0; i < menus[m].count; ++i)
            menu->popup->add_item(&TEAM_PAGE::handle_callback, this, menus[m].first_code + i, false,
                                  menus[m].items[i]);
        menu->position_popup();
        frame->add_child(menu, true);
        x += menu->width;
        menus_bottom = std::max(menus_bottom, int32_t(menu->height));
    }

    // The grid starts below the tallest menu, so this can be worked out only after the menus have
    // been built.
    const int32_t top = menus_bottom + GRID_GAP;
    const int16_t row_height = gs_grid_row_height;
    WM_GRID* grid = create_grid_with_background(
        frame, 0, int16_t(top), int16_t(frame->get_content_width() - 1), int16_t(frame->get_content_height() - 1),
        row_height, 5, report_column_weights(), skin_style(STYLE_GRID_DEFAULT_ONLY_USED),
        skin_style(STYLE_TABLE_SCROLLBAR));
    if (!grid)
        return;
    frame->add_child(grid, true);

    const TEAM* own = users_team();
    // Falls back to the agency when the user has no team, whatever the field says.
    const int32_t source = selected_scout == 1 && own ? own->team_id : AGENCY_SOURCE;
    // Filter 0 is the important reports choice, hence the comparison with 0.
    const std::vector<DEVELOPMENT_REPORT_ROW> rows =
        collect_development_rows(development_report_players(*team), source, current_database->world->current_date,
                                 scouting_time_frame, scouting_report_filter == 0);
    if (rows.empty()) {
        // The five columns give way to a single one, so the message has the row to itself.
        grid->set_columns(1, ONE);
        grid->add_text_cell(0, 0, skin_style(STYLE_GRID_TITLE_LEFT), "NOTHING TO REPORT.");
        return;
    }
    int32_t row = 0;
    // Differs from the first row's day, so the list opens with a heading, as long as no day key is
    // -1.
    int64_t day = -1;
    for (const DEVELOPMENT_REPORT_ROW& r : rows) {
        if (r.report->date.day_key() != day) {
            day = r.report->date.day_key();
            grid->set_row_height(row_height);
            grid->add_text_cell(0, row, skin_style(STYLE_GRID_TITLE_LEFT), get_date_text(r.report->date, 18));
            grid->add_text_cell(1, row, skin_style(STYLE_GRID_TITLE), "Age");
            grid->add_text_cell(2, row, skin_style(STYLE_GRID_TITLE), "Lev");
            grid->add_text_cell(3, row, skin_style(STYLE_GRID_TITLE), "Pos");
            // Moves on to the next row, so the report that opened this day goes directly under its
            // heading.
            grid->add_text_cell(4, row++, skin_style(STYLE_GRID_TITLE_LEFT), "Report");
        }
        auto* text = new (std::nothrow) HYPER_TEXT("BLACK", 0, 0, int16_t(CHANGE_TEXT_WIDTH - 1), -1);
        // The row number has not moved yet, so the next report takes this place and no gap is
        // left.
        if (!text)
            continue;
        text->set_text(r.change.c_str());
        // The row grows with the wrapped text, capped at 32767 to fit 16 bits; a text without
        // height gets the standard row.
        grid->set_row_height(text->content_height > 0 ? int16_t(std::min(text->content_height, 32767)) : row_height);
        grid->add_button_cell(0, row, r.player->get_full_name(false).c_str(), skin_style(STYLE_GRID_ENTRY_BUTTON),
                              &app_global_event, widget_code(LINK_PLAYER), r.player->id, WM_BUTTON_EVENT_CLICK);
        // Age, level and position are those of the report and its date, so an old row shows the
        // player as he was then, not as he is today.
        grid->add_text_cell(1, row, skin_style(STYLE_GRID_ENTRY),
                            std::to_string(age_on_date(r.player->date_of_birth, r.report->date)).c_str());
        grid->add_text_cell(2, row, skin_style(STYLE_GRID_ENTRY), league_level_text(r.report->level, false));
        grid->add_text_cell(3, row, skin_style(STYLE_GRID_ENTRY), position_text(r.report->position));
        // When the grid refuses the text it still belongs to this loop and is freed here; once
        // accepted it must not be deleted here.
        if (!grid->set_cell_object(4, row, text))
            delete text;
        ++row;
    }
}
