/*
 * Writes a team's roster page in up to four sections and supplies the position helpers that the
 * ratings pages share. For each section shown, a builder refills team->player_list, build_section
 * sorts it and renders it into g_report_box_text, and the result goes into the section's
 * placeholder. The list and the text are both shared and overwritten by the next section, so a
 * section has to be built, rendered and stored before the following one starts.
 */
#include "reports/team/team_roster_page.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_comparators.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "platform/utility_functions.h"
#include "reports/games_tables.h"
#include "reports/team/team_page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int DATE_STYLE = 2;
// Indexed by the result of roster_group, so the order here and the numbers 0 to 3 there must
// change together.
const char* const GROUP_TITLES[] = {"Pitchers", "Catchers", "Infielders", "Outfielders"};

// The block template opens a section. Header and footer enclose one table, of which a grouped
// section can have several.
struct ROSTER_TEMPLATES {
    TEMPLATES_ENGINE* block = nullptr;
    TEMPLATES_ENGINE* header = nullptr;
    TEMPLATES_ENGINE* line = nullptr;
    TEMPLATES_ENGINE* footer = nullptr;
};

// Adds to the shared section text; build_section must have set it to the block's text first, or
// lines of the previous section would remain in front.
void append(TEMPLATES_ENGINE* engine)
{
    g_report_box_text.append(engine->get_text());
}

std::string roster_name(const PLAYER& player)
{
    return std::string(player.get_last_name().c_str()) + ", " + player.get_first_name().c_str();
}

// Clears the line engine before filling it, so a token left unset, such as Team for an unknown
// team id, can't show the previous player's value.
void append_line(const ROSTER_TEMPLATES& t, const PLAYER& player, WORLD* world, int32_t line_number)
{
    TEMPLATES_ENGINE* line = t.line;
    line->clear_token_values();
    line->set_token("LINE", line_number % 2 == 0 ? "1" : "2");
    line->set_token("Uniform Number", int_to_text(player.uniform_number));
    line->set_text_token("PLAYER_URL", player.make_html_file_name().c_str());
    line->set_text_token("PLAYER_NAME", roster_name(player).c_str());
    line->set_token("Pos", roster_position_text(player));
    // Team id 0 means a free agent and needs no lookup. The other ids are looked up, and the link
    // is set when a team is found.
    const TEAM* team = player.team_id != 0 && current_database ? current_database->get_team(player.team_id) : nullptr;
    if (player.team_id == 0)
        line->set_token("Team", "Free Agent");
    else if (team)
        line->set_token("Team", team->get_html_link(true));
    line->set_token("Age", int_to_text(player.age));
    line->set_token("DOB", get_date_text(player.date_of_birth, DATE_STYLE));
    line->set_text_token("POB", player.get_birth_place_text(false));
    line->set_text_token("Nationality", world->get_nation_abbreviation(player.nation_id).c_str());
    line->set_token("Bats", bats_text(player.bats, true));
    line->set_token("Throws", bats_text(player.throws, true));
    line->set_text_token("Height", UTILITY_FUNCTIONS::get_player_height_string(uint8_t(player.height)));
    line->set_text_token("Weight", UTILITY_FUNCTIONS::get_player_weight_string(player.weight));
    // A current_year at or beyond PLAYER_CONTRACT_MAX_YEARS counts as salary 0 instead of reading
    // past the salary array. Zero salary, like a contract of no years, is shown as "-".
    const int32_t salary = player.contract.current_year < PLAYER_CONTRACT_MAX_YEARS
                               ? player.contract.salary[player.contract.current_year]
                               : 0;
    line->set_text_token("Salary",
                         player.contract.years > 0 && salary > 0 ? DATABASE::format_money(current_database, salary) : "-");
    append(line);
}

// One section into the shared page text; false when it has no line.
bool build_section(const ROSTER_TEMPLATES& t, TEAM* team, WORLD* world, const char* heading, bool grouped,
                   bool flagged_only, int32_t* current_group)
{
    PTRARRAY& list = team->player_list;
    int32_t shown = 0;
    // Counts before anything is written. An empty section returns here with the shared text, the
    // list order and the carried group untouched, and its placeholder isn't set.
    for (int32_t i = 0; i < list.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(list.get(i));
        if (player && (!flagged_only || player->designated_for_assignment))
            ++shown;
    }
    if (shown == 0)
        return false;
    t.block->clear_token_values();
    t.block->set_token("TITLE", heading);
    KELM_STRING upper(heading);
    upper.to_upper();
    t.block->set_token("TITLE_UPPER", upper.c_str());
    g_report_box_text.set(t.block->get_text());
    // Sorts the team's own list in place. Grouping relies on it: a table opens whenever the group
    // changes, so unsorted players would repeat the same headings.
    sort_list(&list, compare_players_by_position, 1);
    int32_t line_number = 0;
    bool open = false;
    // -1 is no group, so the first player of a grouped section opens a table whatever the carried
    // group is.
    int32_t written_group = -1;
    for (int32_t i = 0; i < list.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(list.get(i));
        if (!player || (flagged_only && !player->designated_for_assignment))
            continue;
        const char* title = nullptr;
        if (grouped) {
            *current_group = roster_group(player->position, *current_group);
            if (*current_group != written_group) {
                title = GROUP_TITLES[*current_group];
                written_group = *current_group;
            }
        } else if (line_number == 0) {
            title = "Player";
        }
        // A new title closes the open table before starting the next. With pitchers followed by
        // catchers, the output is header, pitchers, footer, header, catchers, and the last footer
        // comes after the loop.
        if (title) {
            if (open) {
                t.footer->clear_token_values();
                append(t.footer);
            }
            t.header->clear_token_values();
            t.header->set_token("TITLE", title);
            append(t.header);
            open = true;
        }
        // The number runs on across groups, so the alternation of "1" and "2" doesn't restart with
        // a new table.
        append_line(t, *player, world, line_number++);
    }
    if (open) {
        t.footer->clear_token_values();
        append(t.footer);
    }
    return true;
}

}  // namespace

// For pitchers the role decides: 12 gives "MR", and a role other than 11 to 13 gives "-". Other
// positions are shifted by one into the table, so 2 reads entry 1, "C", and 10 reads "DH".
// Positions outside 1 to 10 give "-".
const char* roster_position_text(const PLAYER& player)
{
    static const char* const POSITIONS[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    if (player.position == 1) {
        switch (player.role) {
        case 11: return "SP";
        case 12: return "MR";
        case 13: return "CL";
        default: return "-";
        }
    }
    return player.position >= 1 && player.position <= 10 ? POSITIONS[player.position - 1] : "-";
}

// Position 0 has no group of its own and stays with the current one. Shortstop, 6, falls in group
// 2 with the infielders; 7 and above give 3, which puts the designated hitter, 10, under the
// outfielders.
int32_t roster_group(int32_t position, int32_t current)
{
    if (position == 0)
        return current;
    if (position == 1)
        return 0;
    if (position == 2)
        return 1;
    return position <= 6 ? 2 : 3;
}

void make_team_roster_page(KELM_STRING* out, int32_t team_id, bool* written)
{
    if (written)
        *written = false;
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = "_roster_page.html";
    frame.template_name = "team_roster_page.tpl";
    frame.title = "Roster Page";
    frame.wrong_id_text = "Wrong Team ID in team roster page";
    if (!open_team_page(&frame, out, team_id))
        return;
    ROSTER_TEMPLATES t;
    t.block = report_template("team_roster_page_data_block_header.tpl");
    t.header = report_template("team_roster_page_data_header.tpl");
    t.line = report_template("team_roster_page_data_line.tpl");
    t.footer = report_template("team_roster_page_data_footer.tpl");
    TEAM* team = frame.team;
    // Needs both a team without a parent and a league that feeds no other. It decides on the
    // designated-for-assignment section and is a condition for the 40-man one.
    const bool top = team->parent_team_id == 0 && frame.league->feeding_league_id == 0;
    const LEAGUE* top_league = get_parent_league(team->league_id, frame.database);
    // The 40-man section also depends on the parent league's rules: a secondary roster limit of 0
    // leaves it out.
    const bool forty_man = top && top_league && top_league->rules_secondary_roster_limit > 0;
    g_report_box_text.set("");
    int32_t group = 0;  // carried from section to section
    struct SECTION {
        const char* heading;
        const char* placeholder;
        bool shown;
        bool grouped;
        bool flagged_only;
        void (*build)(TEAM*);
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer in
    // SECTION. The last section lists the whole organization and relies on flagged_only to keep
    // just the designated players.
    const SECTION sections[] = {
        {"Active Roster", "Active_Roster", true, true, false, [](TEAM* t) { t->build_active_list(false); }},
        {"40-Man Roster", "40_Men_Roster", forty_man, true, false, [](TEAM* t) { t->build_40_man_list(); }},
        {"Disabled List", "Disabled_List", true, false, false, [](TEAM* t) { t->build_60_day_dl_list(); }},
        {"Designated For Assignment", "DFA_List", top, false, true,
         [](TEAM* t) { t->build_organization_list(); }},
    };
    for (const SECTION& section : sections) {
        if (!section.shown)
            continue;
        section.build(team);
        // group carries over between grouped sections. If the active roster ended with
        // outfielders, a player of position 0 leading the 40-man list is put under "Outfielders"
        // as well.
        if (build_section(t, team, frame.world, section.heading, section.grouped, section.flagged_only, &group))
            frame.page->set_token(section.placeholder, g_report_box_text.c_str());
    }
    const bool whole = finish_team_page(&frame, "make_team_roster_page");
    if (written)
        *written = whole;
}
