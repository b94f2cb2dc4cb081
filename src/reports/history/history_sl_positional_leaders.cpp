/*
 * Writes one season's batting leaderboards by position for a sub-league: a section for each of the
 * positions 2 to 9, with the same twenty categories in it. For a position and category the league
 * fills a shared list of players, position_box turns up to five of them into a box of text, and
 * the boxes go four at a time into the numbered slots of a row template. That row stays open while
 * the boxes are rendered from templates of their own. The page is appended to the caller's file
 * from top to bottom.
 */
#include <string>

#include "model/league/league.h"
#include "model/player/player.h"
#include "platform/data_file.h"
#include "platform/label_texts.h"
#include "platform/ptrarray.h"
#include "reports/history/history_menus.h"
#include "reports/history/history_sl_common.h"
#include "reports/history/history_sections.h"
#include "reports/team/team_leaders_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t CATEGORIES = 20;
constexpr int32_t LEADERS_PER_BOX = 5;
constexpr int32_t BOXES_PER_ROW = 4;

// The middle number is the code handed to get_stat_leaders, the last field picks how
// team_leader_value_text prints the value. Twenty categories in rows of four close five full rows
// per position; the count should stay a multiple of four, because an open row is not written at a
// section's end but carried into the next position.
const TEAM_LEADER_STAT CATEGORY[CATEGORIES] = {
    {"Batting Average", 526, LEADER_AVERAGE_3}, {"On-Base Pct", 527, LEADER_AVERAGE_3},
    {"Slugging Pct", 528, LEADER_AVERAGE_3},    {"OPS", 533, LEADER_AVERAGE_3},
    {"VORP", 536, LEADER_DECIMAL_1},            {"Games", 501, LEADER_WHOLE},
    {"At-Bats", 504, LEADER_WHOLE},             {"Runs", 515, LEADER_WHOLE},
    {"Hits", 505, LEADER_WHOLE},                {"Total Bases", 507, LEADER_WHOLE},
    {"Singles", 508, LEADER_WHOLE},             {"Doubles", 509, LEADER_WHOLE},
    {"Triples", 510, LEADER_WHOLE},             {"Home Runs", 511, LEADER_WHOLE},
    {"RBIs", 514, LEADER_WHOLE},                {"Stolen Bases", 512, LEADER_WHOLE},
    {"Caught Stealing", 513, LEADER_WHOLE},     {"Walks", 516, LEADER_WHOLE},
    {"Hit by Pitch", 518, LEADER_WHOLE},        {"Strikeouts", 506, LEADER_WHOLE},
};

std::string ld(int64_t value)
{
    return std::to_string(value);
}

// The five best of the category among the hitters of the position; players
// whose value prints like the leader's are bold.
std::string position_box(LEAGUE* league, int32_t sub_league, int32_t position, int32_t year,
                         const TEAM_LEADER_STAT& category, PTRARRAY* list)
{
    // The same list serves one box after another and is read from index 0, so this call has to
    // replace what the last category left in it.
    league->get_stat_leaders(list, category.code, sub_league, position, 0, year, false, 1);
    TEMPLATES_ENGINE* start = report_template("history_posleaders_box_start.tpl");
    TEMPLATES_ENGINE* line = report_template("history_posleaders_box_line.tpl");
    TEMPLATES_ENGINE* end = report_template("history_posleaders_box_end.tpl");
    start->clear_token_values();
    start->set_text_token("Category", category.title);
    start->set_text_token("CATEGORY_UPPER", history_upper(category.title).c_str());
    std::string box = start->get_text();
    bool shaded = true;
    std::string last;
    int32_t changes = 0;
    // An empty entry moves i on but not shown, so it costs no place in the box; a short list
    // simply gives fewer lines.
    for (int32_t i = 0, shown = 0; i < list->count && shown < LEADERS_PER_BOX; ++i) {
        const auto* player = static_cast<const PLAYER*>(list->get(i));
        if (!player)
            continue;
        ++shown;
        const std::string value = team_leader_value_text(*player, category);
        line->clear_token_values();
        line->set_token("Player_ID", ld(player->id).c_str());
        line->set_text_token("Player_Name", player->get_full_name(false).c_str());
        line->set_text_token("Team_Name", history_team_abbreviation(player->batting_totals.team_id, year));
        line->set_token("Value", value.c_str());
        if (shaded)
            line->set_token("CLASS", "g");
        shaded = !shaded;
        // Values 41, 41, 38 take changes through 1, 1, 2: the first two lines are bold, the third
        // gets the plain link class.
        if (value != last) {
            ++changes;
            last = value;
        }
        if (changes == 1) {
            line->set_token("LINKCLASS", "bold");
            line->set_token("Bold", "bold");
        } else {
            line->set_token("LINKCLASS", "a1");
        }
        box += line->get_text();
    }
    end->clear_token_values();
    return box + end->get_text();
}

}  // namespace

bool add_history_positional_leaders(DATA_FILE* file, int32_t league_id, int32_t sub_league, int32_t year)
{
    LEAGUE* league = file ? history_sub_league_owner(league_id, sub_league) : nullptr;
    if (!league)
        return false;
    add_sl_page_sub_menu(file, league, sub_league, year, 5);
    TEMPLATES_ENGINE* start = report_template("history_posleaders_table_start.tpl");
    start->clear_token_values();
    start->set_token("Title", "Positional Leaderboards");
    start->set_token("TITLE_UPPER", "POSITIONAL LEADERBOARDS");
    start->append_buffer_to_file(file);
    TEMPLATES_ENGINE* row = report_template("history_posleaders_line.tpl");
    PTRARRAY list;  // the players are not owned
    int32_t box = 0;  // 0: no row open
    for (int32_t p = 2; p <= 9; ++p) {
        const std::string position = position_group_text(true, p, true);
        TEMPLATES_ENGINE* section = report_template("history_posleaders_section_start.tpl");
        section->clear_token_values();
        section->set_token("POSITION", position.c_str());
        section->set_token("POSITION_UPPER", history_upper(position.c_str()).c_str());
        section->append_buffer_to_file(file);
        for (const TEAM_LEADER_STAT& category : CATEGORY) {
            // Tokens are cleared as a row opens and not between its boxes, which would drop the
            // boxes already set.
            if (box == 0) {
                row->clear_token_values();
                box = 1;
            }
            const std::string text = position_box(league, sub_league, p, year, category, &list);
            row->set_token(("Box" + ld(box)).c_str(), text.c_str());
            // After Box4 is set the counter reaches 5, so the row is written and 0 makes the next
            // category open a new one.
            if (++box > BOXES_PER_ROW) {
                row->append_buffer_to_file(file);
                box = 0;
            }
        }
        report_template("history_posleaders_section_end.tpl")->append_buffer_to_file(file);
    }
    if (box != 0)
        row->append_buffer_to_file(file);
    report_template("history_posleaders_table_end.tpl")->append_buffer_to_file(file);
    return !file->has_error();
}
