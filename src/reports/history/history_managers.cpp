// The league history's managers index and managers leaders: the human
// managers of the league and, with the world's coaches on, the coaches who
// managed there, with their records in the league.

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_order.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "reports/history/history_managers.h"
#include "reports/history/history_sections.h"
#include "reports/history/history_texts.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The limit counts places in the ranking, not printed lines, because deleted persons use up a
// place. With 60 people and 2 deleted ones among the first 50, the box prints 48 lines.
constexpr int32_t LEADERS_SHOWN = 50;
// The boxes are numbered from 1 to this value, and it also sizes the array of titles. A new box
// needs its own case in box_key and in manager_box_value, since both treat every number other than
// 1 to 3 as wins minus losses.
constexpr int32_t BOXES = 4;

bool is_manager_role(const TEAM_HISTORY& entry)
{
    // An entry with no job set counts as a managing season too. The test is applied to coaches
    // only, whose team histories can hold other jobs; human managers are summarised without it.
    return entry.person_role == STAFF_JOB_NONE || entry.person_role == STAFF_JOB_MANAGER;
}

// The human managers with seasons in the league and, with the coaches on,
// the coaches who managed there; by name (deleted persons stay, unprinted).
std::vector<MANAGER_LEADER_LINE> collect_managers(const LEAGUE& league)
{
    std::vector<MANAGER_LEADER_LINE> list;
    DATABASE* database = current_database;
    // Without a database the list is simply empty, so callers need no separate error path.
    if (!database)
        return list;
    const int32_t L = league.league_id;
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        auto* manager = static_cast<HUMAN_MANAGER*>(database->human_managers.get(i));
        if (!manager || !manager->has_history_in_league(L))
            continue;
        MANAGER_LEADER_LINE entry;
        entry.person = manager;
        entry.manager = manager;
        manager->sum_career_record(&entry.record, L);
        list.push_back(entry);
    }
    // The coaches need both a world and its coaching setting; the flag sits in the loop condition,
    // so with it off the coach list is never walked.
    const bool coaches = database->world && database->world->settings.complete_coaching;
    for (int32_t i = 0; coaches && i < database->coaches.count; ++i) {
        auto* coach = static_cast<COACH*>(database->coaches.get(i));
        if (!coach || !coach->has_managed_in_league(L))
            continue;
        MANAGER_LEADER_LINE entry;
        entry.person = coach;
        entry.coach = coach;
        coach->sum_career_record(&entry.record, L, true);
        list.push_back(entry);
    }
    // Human managers were added first and the sort is stable, so a human manager stays ahead of a
    // coach whose name compares equal. The leaders boxes rely on this name order to settle ties.
    std::stable_sort(list.begin(), list.end(), [](const MANAGER_LEADER_LINE& a, const MANAGER_LEADER_LINE& b) {
        return compare_staff_by_name(a.person, b.person) < 0;
    });
    return list;
}

// The seasons of the person in the league that his line summarises.
struct SEASONS_SUMMARY {
    // Best is the lowest finishing position and worst the highest. Both stay 0 when no season
    // matched.
    int32_t best = 0;
    int32_t worst = 0;
    int32_t playoffs = 0;
    int32_t championships = 0;
};

// Walks the history once and keeps the entries of one league. With managers_only set, seasons in
// other staff jobs are left out, so a coach's playoff and title counts cover just the seasons he
// managed.
SEASONS_SUMMARY summarise(const PTRARRAY& entries, int32_t league_id, bool managers_only)
{
    SEASONS_SUMMARY summary;
    bool any = false;
    for (int32_t i = 0; i < entries.count; ++i) {
        const auto* entry = static_cast<const TEAM_HISTORY*>(entries.get(i));
        if (!entry || entry->league_id != league_id || (managers_only && !is_manager_role(*entry)))
            continue;
        // The first matching season sets both ends outright; otherwise the starting 0 would win
        // each minimum. Finishes of 3, 1 and 5 give best 1 and worst 5.
        summary.best = any ? std::min<int32_t>(summary.best, entry->pos) : entry->pos;
        summary.worst = any ? std::max<int32_t>(summary.worst, entry->pos) : entry->pos;
        any = true;
        summary.playoffs += entry->made_playoffs ? 1 : 0;
        summary.championships += entry->won_playoffs ? 1 : 0;
    }
    return summary;
}

std::string pct_text(const WIN_LOSS_RECORD& record)
{
    return decimal_to_text(3, record.pct);
}

// Writes the opening part of either page. The token values are cleared before the league id and
// titles are set, so that nothing from an earlier use of the template shows up here.
void write_start(DATA_FILE* file, const char* name, int32_t league_id)
{
    TEMPLATES_ENGINE* start = report_template(name);
    start->clear_token_values();
    start->set_token("LEAGUE_ID", history_ld(league_id).c_str());
    set_history_page_titles(start);
    start->append_buffer_to_file(file);
}

// What a leaders box ranks by: 1 wins, 2 percentage, 3 losses, 4 wins
// minus losses.
double box_key(int32_t box, const WIN_LOSS_RECORD& record)
{
    switch (box) {
    case 1: return record.wins;
    case 2: return record.pct;
    case 3: return record.losses;
    // Box 4 ends here. The wins are converted first, so the subtraction is done in floating point:
    // 90 wins and 72 losses rank as 18, 70 and 92 as -22.
    default: return double(record.wins) - record.losses;
    }
}

// Gives null when there is no database or no world, so both page writers can give up on one test
// before they have written anything.
LEAGUE* find_league(int32_t league_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->get_league(league_id) : nullptr;
}

}  // namespace

// Writes one line for each person who is not deleted, in name order, between the start and end
// templates. False means either that there was no file or league, in which case nothing was
// written, or that the file reports an error after writing.
bool add_history_all_managers(DATA_FILE* file, int32_t league_id)
{
    if (!file)
        return false;
    LEAGUE* league = find_league(league_id);
    if (!league)
        return false;
    write_start(file, "history_all_managers_table_start.tpl", league_id);
    append_history_template(file, "history_all_managers_headline.tpl");
    // Both line templates are fetched once and refilled for each person, which is why the loop
    // clears the chosen one before setting its tokens.
    TEMPLATES_ENGINE* manager_line = report_template("history_all_managers_line.tpl");
    TEMPLATES_ENGINE* coach_line = report_template("history_all_managers_coach_line.tpl");
    int32_t written = 0;
    for (const MANAGER_LEADER_LINE& entry : collect_managers(*league)) {
        // Skipped before the line counter moves, so a deleted person does not upset the
        // alternating row class.
        if (entry.person->deleted)
            continue;
        TEMPLATES_ENGINE* line = entry.coach ? coach_line : manager_line;
        line->clear_token_values();
        line->set_token("Manager_ID", history_ld(entry.person->id).c_str());
        line->set_text_token("Manager_Name", entry.person->get_full_name(false).c_str());
        SEASONS_SUMMARY summary;
        // The same tokens are filled from different sources: a coach's seasons come from his team
        // histories, restricted to managing, and a human manager's from his whole job history.
        if (entry.coach) {
            line->set_token("Years", history_ld(entry.coach->count_seasons_in_league(league_id)).c_str());
            line->set_token("FromTo", history_from_to(entry.coach->get_first_manager_year(league_id),
                                                      entry.coach->get_last_manager_year(league_id))
                                          .c_str());
            summary = summarise(entry.coach->team_histories, league_id, true);
        } else {
            line->set_token("Years", history_ld(entry.manager->seasons_in_league(league_id)).c_str());
            line->set_token("FromTo", history_from_to(entry.manager->first_year_in_league(league_id),
                                                      entry.manager->last_year_in_league(league_id))
                                          .c_str());
            summary = summarise(entry.manager->job_history, league_id, false);
        }
        line->set_token("G", history_ld(entry.record.games).c_str());
        line->set_token("W", history_ld(entry.record.wins).c_str());
        line->set_token("L", history_ld(entry.record.losses).c_str());
        line->set_token("WPct", pct_text(entry.record).c_str());
        line->set_token("BestFinish", ordinal_text(summary.best));
        line->set_token("WorstFinish", ordinal_text(summary.worst));
        line->set_token("PlayoffApp", history_ld(summary.playoffs).c_str());
        line->set_token("Championships", history_ld(summary.championships).c_str());
        // The first, third, fifth and so on printed lines get the class. The others need no reset,
        // because the token values were cleared at the top of the loop.
        if (written++ % 2 == 0)
            line->set_token("CLASS", "g");
        line->append_buffer_to_file(file);
    }
    append_history_template(file, "history_all_managers_table_end.tpl");
    return !file->has_error();
}

// Compares the value field alone, so it ranks whichever box last filled that field.
int compare_manager_leader_lines(const void* a, const void* b, void* flag)
{
    return compare_by_field<&MANAGER_LEADER_LINE::value>(a, b, flag);
}

std::string manager_box_value(int32_t box, const WIN_LOSS_RECORD& record)
{
    // All three texts are built up front because each box combines two or three of them.
    const std::string w = history_ld(record.wins), l = history_ld(record.losses), pct = pct_text(record);
    switch (box) {
    case 1: return w + " (" + pct + ")";
    case 2: return pct + " (" + w + "-" + l + ")";
    case 3: return l + " (" + pct + ")";
    // For 90 wins and 72 losses this is 18 followed by (90-72); a losing record gives a negative
    // difference.
    default: return history_ld(record.wins - record.losses) + " (" + w + "-" + l + ")";
    }
}

// Collects the people once, then ranks the same list anew for each box. Each box is assembled as
// text and handed to a table cell template, and only the finished cell goes to the file.
bool add_history_managers_leaders(DATA_FILE* file, int32_t league_id)
{
    if (!file)
        return false;
    LEAGUE* league = find_league(league_id);
    if (!league)
        return false;
    write_start(file, "history_all_managers_leaders_table_start.tpl", league_id);
    std::vector<MANAGER_LEADER_LINE> list = collect_managers(*league);
    TEMPLATES_ENGINE* box_start = report_template("history_all_managers_leaders_box_start.tpl");
    TEMPLATES_ENGINE* box_end = report_template("history_all_managers_leaders_box_end.tpl");
    TEMPLATES_ENGINE* coach_line = report_template("history_all_managers_leaders_line_coach.tpl");
    TEMPLATES_ENGINE* manager_line = report_template("history_all_managers_leaders_line_manager.tpl");
    static const char* const TITLES[BOXES] = {"Wins", "Win%", "Losses", "W > .500"};
    int32_t written = 0;
    for (int32_t box = 1; box <= BOXES; ++box) {
        box_start->clear_token_values();
        box_start->set_text_token("Title", TITLES[box - 1]);
        std::string text = box_start->get_text();
        // The value is overwritten for each box, so this has to run before the sort below.
        for (MANAGER_LEADER_LINE& entry : list)
            entry.value = box_key(box, entry.record);
        // Equal values keep the name order.
        std::vector<const MANAGER_LEADER_LINE*> ranked;
        // The ranking sorts pointers into the list and leaves the list itself in name order for
        // the next box. The list must not grow or be reordered while these pointers are in use.
        ranked.reserve(list.size());
        for (const MANAGER_LEADER_LINE& entry : list)
            ranked.push_back(&entry);
        sort_list(&ranked, compare_manager_leader_lines, 0);
        for (size_t i = 0; i < ranked.size() && i < size_t(LEADERS_SHOWN); ++i) {
            const MANAGER_LEADER_LINE& entry = *ranked[i];
            // A deleted person's place stays empty: the box is shorter.
            if (entry.person->deleted)
                continue;
            TEMPLATES_ENGINE* line = entry.coach ? coach_line : manager_line;
            line->clear_token_values();
            line->set_token(entry.coach ? "Coach_ID" : "Manager_ID", history_ld(entry.person->id).c_str());
            line->set_text_token(entry.coach ? "Coach_Name" : "Manager_Name",
                                 entry.person->get_full_name(false).c_str());
            line->set_token("VALUE", manager_box_value(box, entry.record).c_str());
            // The counter runs on across the boxes: if the first box prints 3 lines, the second
            // starts on a line without the class.
            if (written++ % 2 == 0)
                line->set_token("CLASS", "g");
            text += line->get_text();
        }
        box_end->clear_token_values();
        text += box_end->get_text();
        // The first box goes into a cell template of its own; the other three share one.
        TEMPLATES_ENGINE* cell = report_template(box == 1 ? "history_all_managers_leaders_table_cell_1st.tpl"
                                                          : "history_all_managers_leaders_table_cell.tpl");
        cell->clear_token_values();
        cell->set_token("BOX", text.c_str());
        cell->append_buffer_to_file(file);
    }
    append_history_template(file, "history_all_managers_leaders_table_end.tpl");
    return !file->has_error();
}
