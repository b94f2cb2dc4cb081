/*
 * Fills report templates with standings and leader figures and collects the HTML in the shared
 * g_report_box_text. Standings boxes grow piece by piece: the standings are recalculated, then the
 * start, the divisions with their sorted teams and the end are appended in page order. A leader
 * box takes another path: the ranked players become printed texts, plan_leader_box_lines decides
 * from those texts alone what the lines hold, and the filled lines are nested in the start
 * template. Its HTML reaches the shared text in one step at the end, so giving up early leaves
 * nothing half made.
 */
#include "reports/league_boxes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/player/stat_compare.h"
#include "model/season/playoffs.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/games_tables.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// ---- standings boxes --------------------------------------------------------

struct STANDINGS_FILES {
    const char* start;
    const char* division_header;
    const char* line;
    const char* end;
};
const STANDINGS_FILES SUB_LEAGUE_BOX = {"league_standings_box_start.tpl", "league_standings_box_division_header.tpl",
                                        "league_standings_box_line.tpl", "league_standings_box_end.tpl"};
const STANDINGS_FILES DIVISION_BOX = {"league_standings_box_start2.tpl", "league_standings_box_division_header2.tpl",
                                      "league_standings_box_line2.tpl", "league_standings_box_end2.tpl"};

// A null engine adds nothing, so a template that cannot be had costs the box only that piece and
// the rest is still appended.
void append(TEMPLATES_ENGINE* engine)
{
    if (engine)
        g_report_box_text.append(engine->get_text());
}

void append_start(const char* file, const char* title)
{
    TEMPLATES_ENGINE* start = report_template(file);
    if (!start)
        return;
    // Capitals are made from the plain title, before set_text_token escapes it. The other way
    // round, the letters of an HTML entity would be raised too.
    KELM_STRING upper(title);
    upper.to_upper();
    start->set_text_token("TITLE", title);
    start->set_text_token("TITLE_UPPER", upper.c_str());
    append(start);
}

void append_division(const STANDINGS_FILES& files, const DIVISION& division)
{
    if (TEMPLATES_ENGINE* header = report_template(files.division_header)) {
        header->set_text_token("DIVISION", division.name.c_str());
        append(header);
    }
    std::vector<TEAM*> teams;
    // Ids that find no team are left out here, so the sort and the rows below never meet a null
    // pointer.
    for (int32_t t = 0; t < division.team_ids.count; ++t)
        if (TEAM* team = current_database ? current_database->get_team(division.get_team_id(t)) : nullptr)
            teams.push_back(team);
    std::sort(teams.begin(), teams.end(), standings_box_before);
    bool striped = true;
    for (const TEAM* team : teams) {
        TEMPLATES_ENGINE* line = report_template(files.line);
        if (!line)
            continue;
        // Rows 1, 3, 5 and so on get the class g; the rows between do not set CLASS.
        if (striped)
            line->set_token("CLASS", "g");
        striped = !striped;
        line->set_token("TEAM_URL", ("team_" + std::to_string(team->team_id) + ".html").c_str());
        const std::string name = std::string(team->name.c_str()) + " " + team->nickname.c_str();
        line->set_text_token("TEAM_NAME", name.c_str());
        line->set_token("W", int_to_text(team->standing.w));
        line->set_token("L", int_to_text(team->standing.l));
        line->set_token("PCT", average_to_text_3(team->standing.pct));
        // Prints a dash for a team level with the leader, .5 for half a game and 3.0 for three.
        line->set_token("GB", games_behind_text(team->standing.gb, GAMES_BEHIND_ONE_DECIMAL).c_str());
        append(line);
    }
}

// ---- leader boxes -----------------------------------------------------------

struct CATEGORY {
    const char* text;
    int32_t code;
};
// The position in this table is the category number callers pass. leader_box_value_text picks the
// decimals by positions 0 and 4, and get_leader_box takes positions below 3 as hitting when it
// chooses the tie picture, so a reordered or inserted row needs both changed with it.
const CATEGORY CATEGORIES[LEADER_BOX_CATEGORIES] = {{"AVG", 526}, {"HR", 511}, {"RBI", 514},
                                                    {"W", 603},   {"ERA", 634}, {"K", 625}};

// The first line and the ones below it use different templates, and each has a second form for a
// line that carries a text in place of a player. get_leader_box picks the set by league or team
// and the member by line number and kind.
struct LEADER_FILES {
    const char* start;
    const char* first_line;
    const char* first_line_tie;
    const char* line;
    const char* line_tie;
};
const LEADER_FILES LEAGUE_LEADERS = {"box_leaders_start.tpl", "box_leaders_first_line.tpl",
                                     "box_leaders_first_line_tie.tpl", "box_leaders_line.tpl",
                                     "box_leaders_line_tie.tpl"};
const LEADER_FILES TEAM_LEADERS = {"box_leaders_start2.tpl", "box_leaders_first_line2.tpl",
                                   "box_leaders_first_line_tie2.tpl", "box_leaders_line2.tpl",
                                   "box_leaders_line_tie2.tpl"};

// n is the number inside the token names, not the line on the page: 1 for the box's first line and
// 2 for each later one, giving PLAYER1NAME or PLAYER2NAME. The player's id and name are set before
// the club is looked up, so a player without a club still has them.
void set_player_tokens(TEMPLATES_ENGINE* line, int32_t n, PLAYER* player, bool league, const TEAM* box_team)
{
    const std::string id_key = "PLAYER" + std::to_string(n) + "ID";
    const std::string name_key = "PLAYER" + std::to_string(n) + "NAME";
    line->set_token(id_key.c_str(), long_to_text(player->id));
    line->set_text_token(name_key.c_str(), league ? player->get_full_name(false).c_str()
                                                  : player->get_short_name(true).c_str());
    // A league box mixes clubs, so each player's own is looked up; a team box uses its own club
    // whatever the player's team_id says.
    const TEAM* team = league ? (current_database ? current_database->get_team(player->team_id) : nullptr) : box_team;
    if (!team)
        return;
    // Set only once the club is known, so a leader without one has no dash trailing after the
    // name.
    if (league)
        line->set_token("Delim", " - ");
    line->set_token(("TEAM" + std::to_string(n) + "ID").c_str(), int_to_text(team->team_id));
    line->set_text_token(("TEAM" + std::to_string(n) + "NAME").c_str(), team->abbr.c_str());
    // The club's link is made with the club: a leader who has left every
    // club (released since) shows none rather than a link to no page.
    KELM_STRING abbreviation(team->abbr.c_str());
    // The link goes to set_token as finished HTML, so the abbreviation inside it has to be escaped
    // by hand.
    abbreviation.escape_html();
    const std::string link =
        "<a href=\"../teams/team_" + std::to_string(team->team_id) + ".html\">" + abbreviation.c_str() + "</a>";
    line->set_token(("TEAM" + std::to_string(n) + "LINK").c_str(), link.c_str());
}

}  // namespace

std::string leader_box_value_text(double value, int32_t category)
{
    switch (category) {
    case 0:
        return average_to_text_3(value);
    case 4:
        return double_to_text_2(value);
    default:
        // The cast drops any fraction rather than rounding: 41.9 prints as 41.
        return long_to_text(static_cast<int32_t>(value));
    }
}

// Works in three steps: measure the runs of equal texts, give the shown places a rank and a place
// within their group, then walk down the places to fill the lines. The list has to arrive in
// leader order, since nothing is sorted here. For 10, 9, 9, 9, 9, 9, 8 the first step gives
// ties[1] = 5, the ranks are 1, 2, 2, 2, 2, 2, 7 and the places 1, 1, 2, 3, 4, 5, 1.
std::vector<LEADER_BOX_LINE> plan_leader_box_lines(const std::vector<std::string>& list_values)
{
    // Ten places are shown; the eleventh slot stays empty so that a look at
    // the place after the tenth reads an empty value, never past the end.
    constexpr int32_t SLOTS = LEADER_BOX_SHOWN + 1;
    std::string value[SLOTS];
    int16_t ties[SLOTS] = {};  // size of the tied run starting here, 0 for none
    int16_t rank[SLOTS] = {};
    int16_t place[SLOTS] = {};  // 1, 2, 3 ... through a group of equal values
    const int32_t count = int32_t(list_values.size());
    int32_t run_start = 0;
    int32_t run = 0;
    for (int32_t j = 0; j < count; ++j) {
        const std::string& text = list_values[size_t(j)];
        if (j < LEADER_BOX_SHOWN)
            value[j] = text;
        if (j > 0 && text == list_values[size_t(run_start)]) {
            ++run;
            continue;
        }
        // A run is recorded at its first place only, once a different text closes it; a single
        // entry leaves 0 there.
        if (run > 1 && run_start < LEADER_BOX_SHOWN)
            ties[run_start] = int16_t(run);
        run = 0;
        // A run that reaches past the tenth place is counted to its end.
        if (j >= LEADER_BOX_SHOWN - 1 && j > 0)
            break;
        run_start = j;
        run = 1;
    }
    // Closes the run that the list ended in. After the break above run is 0 and nothing is
    // written.
    if (run > 1 && run_start < LEADER_BOX_SHOWN)
        ties[run_start] = int16_t(run);
    int16_t current_rank = 0;
    int16_t current_place = 1;
    for (int32_t k = 0; k < LEADER_BOX_SHOWN; ++k) {
        // A new value takes its position as rank: after one leader and three at rank 2, k is 4 and
        // the next rank is 5.
        if (k == 0 || value[k] != value[k - 1]) {
            current_rank = int16_t(k + 1);
            current_place = 1;
        }
        rank[k] = current_rank;
        place[k] = current_place;
        if (value[k + 1] == value[k])
            ++current_place;
    }

    std::vector<LEADER_BOX_LINE> lines;
    if (count == 0)
        return lines;
    // p is the next list position to show. A tied lead spends the first line on its count without
    // moving p, so the tied players start on the second line: 12, 12, 12, 11 gives "3 tied with"
    // and then all four entries.
    int32_t p = 0;
    if (ties[0] > 0)
        lines.push_back({LEADER_BOX_LINE::TIED, 0, 1, value[0], std::to_string(ties[0]) + " tied with"});
    else
        lines.push_back({LEADER_BOX_LINE::PLAYER, p++, 1, value[0], ""});
    const int32_t last = count - 1;
    for (int32_t n = 2; n < 6 && p <= last && p < LEADER_BOX_SHOWN; ++n, ++p) {
        // Only here can a group be cut. When p is the list's last entry the slot after it is empty
        // and begins a new group at place 1, so neither tie test holds and the player is shown.
        const bool at_end = n == 5 || p == last;
        if (at_end && place[p] == 1 && place[p + 1] > 1) {
            // A tied group starts here and would not fit.
            lines.push_back({LEADER_BOX_LINE::TIED, p, rank[p], value[p], std::to_string(ties[p]) + " tied with"});
        } else if (at_end && place[p] > 1 && place[p + 1] > place[p]) {
            // Inside a tied group that goes on past the box.
            const int32_t group_start = p - place[p] + 1;
            // The count includes the player whose line this would have been. With five tied at 2nd
            // and three of them already shown, p is 4, group_start is 1 and 5 - 4 + 1 leaves 2.
            lines.push_back({LEADER_BOX_LINE::MORE_TIED, p, rank[p], value[p],
                             std::to_string(ties[group_start] - place[p] + 1) + " more tied with"});
        } else {
            lines.push_back({LEADER_BOX_LINE::PLAYER, p, rank[p], value[p], ""});
        }
    }
    // A short list is padded, so callers find five lines whenever there was a value.
    while (lines.size() < 5)
        lines.push_back({LEADER_BOX_LINE::FILLER, -1, 0, "&#160;", "&#160;"});
    return lines;
}

bool standings_box_before(const TEAM* a, const TEAM* b)
{
    // Games behind decides alone when it differs: a .900 team 1.5 games back stays below a .500
    // team at 0.
    if (a->standing.gb != b->standing.gb)
        return a->standing.gb < b->standing.gb;
    return playoff_standings_before(a, b);
}

void add_league_standings_box(int32_t sub_league_index, int32_t league_id)
{
    g_report_box_text.set("");
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    const SUB_LEAGUE* sub_league = league ? league->get_sub_league(sub_league_index) : nullptr;
    if (!sub_league)
        return;
    // Has to run before the rows are made, since sorting and printing both read the teams'
    // standing fields.
    calculate_standings(league);
    append_start(SUB_LEAGUE_BOX.start, (std::string(sub_league->name.c_str()) + " Standings").c_str());
    for (int32_t d = 0; d < sub_league->divisions.count; ++d)
        if (const DIVISION* division = sub_league->get_division(d))
            append_division(SUB_LEAGUE_BOX, *division);
    append(report_template(SUB_LEAGUE_BOX.end));
}

void add_league_standings_box2(int32_t team_id)
{
    g_report_box_text.set("");
    const TEAM* team = team_id > 0 && current_database ? current_database->get_team(team_id) : nullptr;
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = team && world ? world->get_league(team->league_id) : nullptr;
    const SUB_LEAGUE* sub_league = league ? league->get_sub_league(team->sub_league_id) : nullptr;
    if (!sub_league)
        return;
    const int32_t own = league->get_division_of_team(team->sub_league_id, team_id);
    calculate_standings(league);
    append_start(DIVISION_BOX.start, "Standings");
    // If the team's division is not found, the box still gets its start and end with no rows
    // between.
    if (const DIVISION* division = sub_league->get_division(own))
        append_division(DIVISION_BOX, *division);
    append(report_template(DIVISION_BOX.end));
}

bool get_leader_box(int32_t id, bool league_box, int32_t category)
{
    g_report_box_text.set("");
    // Checked before CATEGORIES is indexed. This failure raises no message box, unlike an unknown
    // league or team.
    if (category < 0 || category >= LEADER_BOX_CATEGORIES)
        return false;
    WORLD* world = current_database ? current_database->world : nullptr;
    // After the lookups exactly one of these two is set, and that one also chooses the query that
    // fills the list.
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
    if (league_box) {
        league = world ? world->get_league(id) : nullptr;
        if (!league) {
            error_msgbox("get_leader_box - could not load league!");
            return false;
        }
    } else {
        team = current_database ? current_database->get_team(id) : nullptr;
        if (!team) {
            error_msgbox("get_leader_box - could not load team!");
            return false;
        }
    }
    PTRARRAY list;  // the players are not owned
    if (league)
        league->get_stat_leaders(&list, CATEGORIES[category].code, -1, 0, 0, 0, false, 1);
    else
        team->list_players_with_stats(&list, CATEGORIES[category].code, nullptr, 0, 0, 0);
    // Ending here on an empty list is what makes values[0] and lines[0] further down valid.
    if (list.count == 0)
        return false;
    const LEADER_FILES& files = league_box ? LEAGUE_LEADERS : TEAM_LEADERS;
    TEMPLATES_ENGINE* start = report_template(files.start);
    if (!start)
        return false;
    std::vector<std::string> values;
    values.reserve(size_t(std::min<int32_t>(list.count, 64)));
    // Values past the tenth are read only while a tie run goes on.
    for (int32_t j = 0; j < list.count; ++j) {
        values.push_back(leader_box_value_text(
            get_player_cached_stat_value(static_cast<const PLAYER*>(list.get(j)), CATEGORIES[category].code), category));
        // The first change of text after the tenth ends the reading. If places 10 to 14 print
        // alike, 15 values are read and the last one shows the planner where the run stops; if the
        // eleventh already differs, 11 are read.
        if (j >= LEADER_BOX_SHOWN && values[size_t(j)] != values[size_t(j) - 1])
            break;
    }
    const std::string title = std::string(league_box ? "League Leaders " : "Team Leaders ") + CATEGORIES[category].text;
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    start->set_text_token("TITLE", title.c_str());
    start->set_text_token("TITLE_UPPER", upper.c_str());
    start->set_token("CATEGORY", CATEGORIES[category].text);
    start->set_token("VALUE1", values[0].c_str());
    const std::vector<LEADER_BOX_LINE> lines = plan_leader_box_lines(values);
    for (size_t n = 0; n < lines.size(); ++n) {
        const LEADER_BOX_LINE& planned = lines[n];
        const bool first = n == 0;
        TEMPLATES_ENGINE* line = nullptr;
        switch (planned.kind) {
        case LEADER_BOX_LINE::PLAYER:
            line = report_template(first ? files.first_line : files.line);
            if (line)
                set_player_tokens(line, first ? 1 : 2, static_cast<PLAYER*>(list.get(planned.position)), league_box,
                                  team);
            break;
        case LEADER_BOX_LINE::TIED:
        case LEADER_BOX_LINE::MORE_TIED:
        case LEADER_BOX_LINE::FILLER:
            line = report_template(first ? files.first_line_tie : files.line_tie);
            // The text goes in unescaped, as a filler's blank is already an HTML entity.
            if (line)
                line->set_token("TEXT", planned.text.c_str());
            break;
        }
        // A missing line template leaves its LINE token unset, and the box is still made.
        if (!line)
            continue;
        if (first) {
            line->set_token("VALUE1", planned.value.c_str());
        } else {
            // A filler's rank of 0 leaves RANK2 unset.
            if (planned.rank > 0)
                line->set_token("RANK2", int_to_text(planned.rank));
            line->set_token("VALUE2", planned.value.c_str());
        }
        start->set_token(("LINE" + std::to_string(n + 1)).c_str(), line->get_text());
    }
    if (lines[0].kind == LEADER_BOX_LINE::PLAYER) {
        // Without a picture folder the leader gets the blank image rather
        // than an address naming the folder.
        const char* picture = static_cast<PLAYER*>(list.get(0))->get_picture_path();
        start->set_token("IMAGE", picture && picture[0]
                                      ? (std::string("../images/person_pictures/") + picture).c_str()
                                      : "../images/pixel.gif");
    } else {
        // A tied lead has no single face to show; AVG, HR and RBI take the hitter image, W, ERA
        // and K the pitcher one.
        start->set_token("IMAGE", category < 3 ? "../images/tie_hitter.jpg" : "../images/tie_pitcher.jpg");
    }
    g_report_box_text.set(start->get_text());
    return true;
}
