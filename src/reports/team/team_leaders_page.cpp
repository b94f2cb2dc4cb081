/*
 * Builds a team's leaders page: a batting and a pitching section made of small top-five boxes. For
 * each entry of the two stat tables the team lists its players, a box is filled from that list,
 * and the box text goes into a line that holds four boxes. The finished lines collect in one
 * string, which becomes the CONTENT token of the page frame. The values shown are read from
 * figures cached on the players, so the listing has to come before the box is filled.
 */
#include "reports/team/team_leaders_page.h"

#include <cmath>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_codes.h"
#include "model/player/stat_compare.h"
#include "model/team/team.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/team/team_page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

constexpr int32_t ROWS = 5;
constexpr int32_t BOXES_A_LINE = 4;

// The order here is the order of the boxes on the page. Each code is used both to list the players
// and to read the value shown, while the format affects only how that value is written.
const TEAM_LEADER_STAT BATTING[] = {
    {"Batting AVG", 526, LEADER_AVERAGE_3},
    {"On-Base PCT", 527, LEADER_AVERAGE_3},
    {"Slugging PCT", 528, LEADER_AVERAGE_3},
    {"On-Base + Slugging", 533, LEADER_AVERAGE_3},
    {"VORP", 536, LEADER_DECIMAL_1},
    {"Runs Created", 529, LEADER_DECIMAL_1},
    {"Runs Created / 27 outs", 530, LEADER_AVERAGE_2},
    {"Isolated Power", 531, LEADER_AVERAGE_3},
    {"Games", 501, LEADER_WHOLE},
    {"At-Bats", 504, LEADER_WHOLE},
    {"Runs", 515, LEADER_WHOLE},
    {"Hits", 505, LEADER_WHOLE},
    {"Total Bases", 507, LEADER_WHOLE},
    {"Singles", 508, LEADER_WHOLE},
    {"Doubles", 509, LEADER_WHOLE},
    {"Triples", 510, LEADER_WHOLE},
    {"Home Runs", 511, LEADER_WHOLE},
    {"Runs Batted In", 514, LEADER_WHOLE},
    {"Stolen Bases", 512, LEADER_WHOLE},
    {"Bases On Balls", 516, LEADER_WHOLE},
    {"Intentional Walks", 517, LEADER_WHOLE},
    {"Hit-By-Pitch", 518, LEADER_WHOLE},
    {"Strikeouts", 506, LEADER_WHOLE},
    {"Sacrifice Hits", 519, LEADER_WHOLE},
    {"Sacrifice Flies", 520, LEADER_WHOLE},
};

// The lists order themselves (lowest first where lower is better).
const TEAM_LEADER_STAT PITCHING[] = {
    {"ERA", 634, LEADER_DECIMAL_2},
    {"Wins", 603, LEADER_WHOLE},
    {"Losses", 604, LEADER_WHOLE},
    {"Winning PCT", 605, LEADER_AVERAGE_3},
    {"Saves", 607, LEADER_WHOLE},
    {"Games Pitched", 601, LEADER_WHOLE},
    {"Games Started", 602, LEADER_WHOLE},
    {"Complete Games", 657, LEADER_WHOLE},
    {"Shutouts", 659, LEADER_WHOLE},
    {"Innings Pitched", 612, LEADER_INNINGS},
    {"Hits Allowed", 615, LEADER_WHOLE},
    {"Home Runs Allowed", 619, LEADER_WHOLE},
    {"Walks Allowed", 624, LEADER_WHOLE},
    {"Walks per 9 IP", 647, LEADER_DECIMAL_1},
    {"Strikeouts", 625, LEADER_WHOLE},
    {"Strikeouts per 9 IP", 648, LEADER_DECIMAL_1},
    {"K/BB", 643, LEADER_DECIMAL_2},
    {"WHIP", 642, LEADER_DECIMAL_2},
    {"Hits per 9 IP", 646, LEADER_DECIMAL_1},
    {"Opponents AVG", 637, LEADER_AVERAGE_3},
    {"Opponents OBP", 638, LEADER_AVERAGE_3},
    {"Opponents SLG", 639, LEADER_AVERAGE_3},
    {"Opponents OPS", 640, LEADER_AVERAGE_3},
    {"BABIP", 641, LEADER_AVERAGE_3},
    {"VORP", 651, LEADER_WHOLE},
};

// The array size is deduced from the argument, so entries can be added to either stat table
// without a count to keep in step.
template <size_t N>
void append_section(std::string* content, TEAM* team, int32_t year, const char* title,
                    const TEAM_LEADER_STAT (&stats)[N])
{
    TEMPLATES_ENGINE* start = report_template("team_stats_leaders_table_start.tpl");
    TEMPLATES_ENGINE* end = report_template("team_stats_leaders_table_end.tpl");
    TEMPLATES_ENGINE* line = report_template("team_stats_leaders_line.tpl");
    TEMPLATES_ENGINE* box = report_template("team_stats_leaders_box.tpl");
    start->clear_token_values();
    start->set_token("Title", title);
    content->append(start->get_text());
    PTRARRAY list;  // the players are not owned
    int32_t place = 0;
    for (const TEAM_LEADER_STAT& stat : stats) {
        // Cleared at the start of a line only, since the boxes of a line gather in it one by one.
        // It also keeps old boxes out of a short last line.
        if (place == 0)
            line->clear_token_values();
        // The box filler calculates nothing itself, so this call must stay ahead of it for the
        // same stat and year.
        team->list_players_with_stats(&list, stat.code, nullptr, 0, 0, year);
        fill_team_leaders_box(box, list, stat, year);
        line->set_token(("Box" + std::to_string(++place)).c_str(), box->get_text());
        if (place == BOXES_A_LINE) {
            content->append(line->get_text());
            place = 0;
        }
    }
    // Writes out a line that is not full. With 25 stats, six lines of four are written in the loop
    // and the last one goes out here with Box1 alone.
    if (place > 0)
        content->append(line->get_text());
    end->clear_token_values();
    content->append(end->get_text());
}

}  // namespace

// Turns the cached value into the text shown. The same text decides ties in fill_team_leaders_box,
// so a change of precision also changes who shares first place.
std::string team_leader_value_text(const PLAYER& player, const TEAM_LEADER_STAT& stat)
{
    const double value = get_player_cached_stat_value(&player, stat.code);
    switch (stat.format) {
    case LEADER_AVERAGE_3:
        return average_to_text_3(value);
    case LEADER_AVERAGE_2:
        return average_to_text_2(value);
    case LEADER_DECIMAL_1:
        return double_to_text_1(value);
    case LEADER_DECIMAL_2:
        return decimal_to_text(2, value);
    case LEADER_INNINGS:
        // Innings are joined from two whole fields and bypass the cached value: ip 187 and ipf 2
        // give "187.2".
        return std::to_string(player.pitching_totals.ip) + "." + std::to_string(player.pitching_totals.ipf);
    case LEADER_WHOLE:
        break;
    }
    // Rounds to the nearest whole number instead of cutting off, so 12.6 becomes "13".
    return std::to_string(std::lround(value));
}

// The name is escaped here because it is placed inside finished markup. The class goes in as it is
// and must be a plain word; a null name gives a link without text.
std::string leader_row_link(const PLAYER& player, const char* link_class, const char* name)
{
    KELM_STRING shown(name ? name : "");
    shown.escape_html();
    return std::string("<a class=\"") + link_class + "\" href=\"../players/player_" + long_to_text(player.id) +
           ".html\">" + shown.c_str() + "</a>";
}

// Fills up to five numbered rows, taking the list's order as the ranking. The box is cleared first
// because it is used again for each stat.
void fill_team_leaders_box(TEMPLATES_ENGINE* box, const PTRARRAY& list, const TEAM_LEADER_STAT& stat, int32_t year)
{
    box->clear_token_values();
    box->set_token("Title", stat.title);
    KELM_STRING upper(stat.title);
    upper.to_upper();
    box->set_token("TITLE_UPPER", upper.c_str());
    const bool batting = is_batting_stat_code(stat.code);
    int32_t rank = 0;
    std::string previous;
    for (int32_t i = 0; i < list.count && i < ROWS; ++i) {
        const auto* player = static_cast<const PLAYER*>(list.get(i));
        if (!player)
            continue;
        const std::string n = std::to_string(i + 1);
        box->set_token(("Player_ID" + n).c_str(), long_to_text(player->id));
        box->set_text_token(("Player_Name" + n).c_str(), player->get_full_name(false).c_str());
        // The club comes from the totals that belong to the stat, batting or pitching, and its
        // abbreviation is the one for the report's year.
        const int32_t team_id = batting ? player->batting_totals.team_id : player->pitching_totals.team_id;
        const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
        const char* abbreviation = team ? team->get_abbreviation_in_year(year) : nullptr;
        box->set_text_token(("Team_Name" + n).c_str(), team && abbreviation ? abbreviation : " ");
        const std::string value = team_leader_value_text(*player, stat);
        // Ties are judged on the written text, so values that differ only beyond the shown digits
        // share a rank. Values 10, 10 and 8 get ranks 1, 1 and 2, and the first two rows are bold.
        // The test for rank 0 lets the first row in whatever its text.
        if (rank == 0 || value != previous) {
            ++rank;
            previous = value;
        }
        if (rank == 1)
            box->set_token(("CLASS" + n).c_str(), "bold");
        const char* link_class = rank == 1 ? "bold" : "a1";
        box->set_token(("LINKCLASS" + n).c_str(), link_class);
        box->set_token(("Value" + n).c_str(), value.c_str());
        box->set_token(("Player_Link" + n).c_str(),
                       leader_row_link(*player, link_class, player->get_full_name(false).c_str()).c_str());
    }
}

// The written flag is optional. It is set to false first, so leaving early reports failure, and at
// the end it takes the result of finish_team_page.
void make_team_stats_report(KELM_STRING* out, int32_t team_id, bool* written)
{
    if (written)
        *written = false;
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = "_stats.html";
    frame.template_name = "team_stats_report_page.tpl";
    frame.title = "Team Leaders";
    frame.wrong_id_text = "Wrong Team ID in team report!";
    // The league, team and page of the frame are used only after this succeeds.
    if (!open_team_page(&frame, out, team_id))
        return;
    const int32_t year = frame.league->season_year;
    std::string content;
    append_section(&content, frame.team, year, "TEAM BATTING LEADERBOARDS", BATTING);
    append_section(&content, frame.team, year, "TEAM PITCHING LEADERBOARDS", PITCHING);
    frame.page->set_token("CONTENT", content.c_str());
    const bool whole = finish_team_page(&frame, "make_team_stats_report");
    if (written)
        *written = whole;
}
