/*
 * Builds the statistics page of one league from HTML templates. For each sub-league, leaderboards
 * and team_table return finished markup, which fills the sub-league template, whose text then goes
 * into a page token numbered by the sub-league's index. The template engines are shared and
 * reused, so a builder clears an engine's values before filling it and takes its text before the
 * next round. The category tables and the token setters are visible outside too, so that other
 * pages can show the same boxes and columns.
 */
#include "reports/league_stats_page.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_compare.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/startup_settings.h"
#include "reports/page_frame.h"
#include "reports/templates_cache.h"
#include "reports/team/team_leaders_page.h"
#include "reports/templates_engine.h"

namespace {

using CATEGORY = TEAM_LEADER_STAT;
constexpr TEAM_LEADER_FORMAT RATE_3 = LEADER_AVERAGE_3, RATE_2 = LEADER_AVERAGE_2, DECIMAL_1 = LEADER_DECIMAL_1,
                             DECIMAL_2 = LEADER_DECIMAL_2, WHOLE = LEADER_WHOLE, INNINGS = LEADER_INNINGS;

// leaderboards walks this table by index, so the row order is the box order on the page. The
// number is the code handed to get_stat_leaders and the last field is the print format. The size
// comes from the header: a row too many does not compile, but a row too few leaves an empty entry
// that still gets a box.
const CATEGORY BATTING[LEAGUE_STATS_BATTING_BOXES] = {
    {"Batting AVG", 526, RATE_3},      {"On-Base PCT", 527, RATE_3},
    {"Slugging PCT", 528, RATE_3},     {"On-Base + Slugging", 533, RATE_3},
    {"VORP", 536, DECIMAL_1},          {"WAR", 538, DECIMAL_1},
    {"Runs Created / 27 outs", 530, RATE_2}, {"Isolated Power", 531, RATE_3},
    {"Games", 501, WHOLE},             {"At-Bats", 504, WHOLE},
    {"Runs", 515, WHOLE},              {"Hits", 505, WHOLE},
    {"Total Bases", 507, WHOLE},       {"Singles", 508, WHOLE},
    {"Doubles", 509, WHOLE},           {"Triples", 510, WHOLE},
    {"Home Runs", 511, WHOLE},         {"Runs Batted In", 514, WHOLE},
    {"Stolen Bases", 512, WHOLE},      {"Bases On Balls", 516, WHOLE},
    {"Intentional Walks", 517, WHOLE}, {"Hit-By-Pitch", 518, WHOLE},
    {"Strikeouts", 506, WHOLE},        {"Sacrifice Hits", 519, WHOLE},
    {"Sacrifice Flies", 520, WHOLE},
};

// Some titles also occur in the batting table under another code: VORP is 536 there and 651 here.
// The code, not the title, selects the statistic.
const CATEGORY PITCHING[LEAGUE_STATS_PITCHING_BOXES] = {
    {"ERA", 634, DECIMAL_2},           {"Wins", 603, WHOLE},
    {"Losses", 604, WHOLE},            {"Winning PCT", 605, RATE_3},
    {"Saves", 607, WHOLE},             {"Games Pitched", 601, WHOLE},
    {"Games Started", 602, WHOLE},     {"Complete Games", 657, WHOLE},
    {"Shutouts", 659, WHOLE},          {"Innings Pitched", 612, INNINGS},
    {"Hits Allowed", 615, WHOLE},      {"Home Runs Allowed", 619, WHOLE},
    {"Walks Allowed", 624, WHOLE},     {"Walks per 9 IP", 647, DECIMAL_1},
    {"Strikeouts", 625, WHOLE},        {"Strikeouts per 9 IP", 648, DECIMAL_1},
    {"K/BB", 643, DECIMAL_2},          {"WHIP", 642, DECIMAL_2},
    {"Hits per 9 IP", 646, DECIMAL_1}, {"Opponents AVG", 637, RATE_3},
    {"Opponents OBP", 638, RATE_3},    {"Opponents SLG", 639, RATE_3},
    {"Opponents OPS", 640, RATE_3},    {"BABIP", 641, RATE_3},
    {"VORP", 651, DECIMAL_1},          {"WAR", 670, DECIMAL_1},
};

// The digit after the point counts outs and is no decimal fraction: 200 innings and 2 outs give
// "200.2".
std::string innings_text(int32_t ip, int32_t ipf)
{
    return std::to_string(ip) + "." + std::to_string(ipf);
}

// Creating one fetches the four leaderboard templates. The pointers are borrowed, nothing here
// frees them, and each may be null until ready() has been asked.
struct LEADER_PARTS {
    TEMPLATES_ENGINE* start = report_template("league_leaders_table_start.tpl");
    TEMPLATES_ENGINE* line = report_template("league_leaders_line.tpl");
    TEMPLATES_ENGINE* box = report_template("league_leaders_box.tpl");
    TEMPLATES_ENGINE* end = report_template("league_leaders_table_end.tpl");
    bool ready() const { return start && line && box && end; }
};

// The capitals are made from the raw title, before set_text_token escapes it. Upper-casing escaped
// text would also change the entities, such as "&amp;" to "&AMP;".
void set_title(TEMPLATES_ENGINE* engine, const std::string& title)
{
    KELM_STRING upper(title.c_str());
    upper.to_upper();
    engine->set_text_token("Title", title.c_str());
    engine->set_text_token("TITLE_UPPER", upper.c_str());
}

// The five leaders of the category; those whose printed value equals the
// leader's are bold.
void fill_leader_box(TEMPLATES_ENGINE* box, LEAGUE& league, int32_t sub_league_index, const CATEGORY& category,
                     bool batting, PTRARRAY* list)
{
    // One engine serves all categories. Without the clear, a category with fewer than five leaders
    // would show names left over from the box before.
    box->clear_token_values();
    box->set_text_token("Title", category.title);
    league.get_stat_leaders(list, category.code, sub_league_index, 0, 0, 0, false, 1);
    std::string kept;
    int32_t rank = 0;
    for (int32_t i = 0; i < list->count && i < 5; ++i) {
        // The row number comes from i, so a skipped entry leaves its own row blank and the later
        // leaders keep their places.
        const auto* player = static_cast<const PLAYER*>(list->get(i));
        if (!player)
            continue;
        const std::string n = std::to_string(i + 1);
        const std::string value = team_leader_value_text(*player, category);
        // Ranks compare the printed text, not the exact number: .3124 and .3121 both print as .312
        // and share a rank. Values of 40, 40 and 38 get ranks 1, 1 and 2, so the first two are
        // bold.
        if (value != kept) {
            ++rank;
            kept = value;
        }
        box->set_token(("Player_ID" + n).c_str(), long_to_text(player->id));
        box->set_text_token(("Player_Name" + n).c_str(), player->get_short_name(true).c_str());
        // A pitching box takes the team from the player's pitching totals, a batting box from the
        // player himself. An id without a team prints a blank.
        const int32_t team_id = batting ? player->team_id : player->pitching_totals.team_id;
        const TEAM* team = current_database->get_team(team_id);
        box->set_text_token(("Team_Name" + n).c_str(), team ? team->name.c_str() : " ");
        // The row class is set for leaders alone and stays empty for the others, whereas the link
        // class below needs a value in both cases.
        if (rank == 1)
            box->set_token(("CLASS" + n).c_str(), "bold");
        const char* link_class = rank == 1 ? "bold" : "a1";
        box->set_token(("LINKCLASS" + n).c_str(), link_class);
        box->set_token(("Value" + n).c_str(), value.c_str());
        // The link is ready markup, so it goes in through set_token; set_text_token would escape
        // its tags.
        box->set_token(("Player_Link" + n).c_str(),
                       leader_row_link(*player, link_class, player->get_short_name(true).c_str()).c_str());
    }
}

std::string leaderboards(LEAGUE& league, int32_t sub_league_index, const SUB_LEAGUE& sub_league, bool batting)
{
    LEADER_PARTS parts;
    // With one template missing the section is empty, and the rest of the page is still written.
    if (!parts.ready())
        return "";
    std::string text;
    parts.start->clear_token_values();
    set_title(parts.start, std::string(sub_league.name.c_str()) +
                               (batting ? " League Batting Leaderboards" : " League Pitching Leaderboards"));
    text += parts.start->get_text();
    const CATEGORY* categories = batting ? BATTING : PITCHING;
    const int32_t count = batting ? LEAGUE_STATS_BATTING_BOXES : LEAGUE_STATS_PITCHING_BOXES;
    PTRARRAY list;  // the players are not owned
    // From 1 to 4 it is the place of the next box in the open line. With 25 batting boxes, six
    // lines fill up and box 25 opens a seventh, leaving slot at 2 after the loop.
    int32_t slot = 0;  // 0: no line open
    for (int32_t c = 0; c < count; ++c) {
        if (slot == 0) {
            parts.line->clear_token_values();
            slot = 1;
        }
        fill_leader_box(parts.box, league, sub_league_index, categories[c], batting, &list);
        // The box text is taken at once, since the next category clears and refills the same
        // engine.
        parts.line->set_token(("Box" + std::to_string(slot)).c_str(), parts.box->get_text());
        // After the fourth box slot becomes 5, so the full line is appended and the next category
        // opens a new one.
        if (++slot > 4) {
            text += parts.line->get_text();
            slot = 0;
        }
    }
    // Appends a line that is only partly filled; without it the last batting box and the last two
    // pitching boxes would be lost.
    if (slot != 0)
        text += parts.line->get_text();
    parts.end->clear_token_values();
    text += parts.end->get_text();
    return text;
}

// The cast comes before the division and keeps the fraction: 100 runs in 40 games print as 2.5. A
// line without games prints 0.0 and is never divided.
const char* per_game(int32_t runs, int32_t games)
{
    return double_to_text_1(games < 1 ? 0.0 : double(runs) / games);
}

// Borrowed engines like those of the leaderboards; each may be null, and team_table checks all
// three before using any.
struct TEAM_PARTS {
    TEMPLATES_ENGINE* start;
    TEMPLATES_ENGINE* line;
    TEMPLATES_ENGINE* end;
};

// The line template has no "table_" in its name, so it can't be built from the stem that the start
// and end templates share.
TEAM_PARTS team_parts(bool batting)
{
    const std::string stem = batting ? "league_batting_stats_table_" : "league_pitching_stats_table_";
    return {report_template((stem + "start.tpl").c_str()),
            report_template(batting ? "league_batting_stats_line.tpl" : "league_pitching_stats_line.tpl"),
            report_template((stem + "end.tpl").c_str())};
}

struct COUNT {
    const char* name;
    int32_t value;
};

// Each counter under the prefix and its name; with teams, per team.
void set_counts(TEMPLATES_ENGINE* engine, const std::string& prefix, std::initializer_list<COUNT> counts,
                int32_t teams = -1)
{
    // Only a negative number of teams prints the raw counter. 0 teams still takes the averaging
    // path, which answers 0.
    for (const COUNT& count : counts)
        engine->set_token((prefix + count.name).c_str(),
                          long_to_text(teams < 0 ? count.value : league_stats_team_average(count.value, teams)));
}

// Returns the teams in table order: most runs scored first for batting, fewest runs allowed first
// for pitching.
std::vector<TEAM*> teams_by_runs(const LEAGUE& league, int32_t sub_league_index, bool batting)
{
    PTRARRAY list;  // the teams are not owned
    league.get_teams_of_sub_league(&list, sub_league_index);
    std::vector<std::pair<TEAM*, int64_t>> runs;
    for (int32_t i = 0; i < list.count; ++i)
        if (auto* team = static_cast<TEAM*>(list.get(i)))
            runs.emplace_back(team, batting ? team->season_stats.batting.r : team->season_stats.pitching.r);
    // The sort is stable and the comparison strict, so teams with equal runs keep the order in
    // which the league lists them.
    std::stable_sort(runs.begin(), runs.end(), [batting](const auto& a, const auto& b) {
        return batting ? a.second > b.second : a.second < b.second;
    });
    std::vector<TEAM*> teams;
    teams.reserve(runs.size());
    for (const auto& entry : runs)
        teams.push_back(entry.first);
    return teams;
}

std::string team_table(const LEAGUE& league, int32_t sub_league_index, const SUB_LEAGUE& sub_league, bool batting)
{
    const TEAM_PARTS parts = team_parts(batting);
    if (!parts.start || !parts.line || !parts.end)
        return "";
    std::string text;
    parts.start->clear_token_values();
    set_title(parts.start, std::string(sub_league.name.c_str()) +
                               (batting ? " League Batting Stats" : " League Pitching Stats"));
    text += parts.start->get_text();
    const std::vector<TEAM*> teams = teams_by_runs(league, sub_league_index, batting);
    // The teams' lines are added up here, and the rates of the sum follow from the summed
    // counters, not from the teams' rates. 10 hits in 40 at-bats and 30 in 80 give 40 in 120, or
    // .333, while the mean of .250 and .375 would be lower.
    BATTING_STATS batting_total;
    PITCHING_STATS pitching_total;
    // Starts as true, so the first, third and fifth rows carry the class and the rows between them
    // have none.
    bool striped = true;
    for (const TEAM* team : teams) {
        parts.line->clear_token_values();
        parts.line->set_token("Team_ID", long_to_text(team->team_id));
        parts.line->set_text_token("Team_Name", team->name.c_str());
        if (batting) {
            set_team_batting_tokens(parts.line, "", team->season_stats.batting);
            batting_total.add_stats(team->season_stats.batting);
        } else {
            set_team_pitching_tokens(parts.line, "", team->season_stats.pitching);
            pitching_total.add_stats(team->season_stats.pitching);
        }
        if (striped)
            parts.line->set_token("CLASS", "g");
        striped = !striped;
        text += parts.line->get_text();
    }
    TEMPLATES_ENGINE* end = parts.end;
    // Cleared once, before both setters: they add the "Total" and the "Avg" tokens to the same
    // engine, and a clear between them would drop the totals.
    end->clear_token_values();
    // Counts the teams that got a row, so the averages divide by the same teams that were summed.
    // It may be 0.
    const int32_t n = int32_t(teams.size());
    if (batting) {
        set_team_batting_tokens(end, "Total", batting_total);
        set_team_batting_averages(end, batting_total, n);
    } else {
        set_team_pitching_tokens(end, "Total", pitching_total);
        set_team_pitching_averages(end, pitching_total, n);
    }
    text += end->get_text();
    return text;
}

}  // namespace

// The pointer carries no length. A caller has to stop at LEAGUE_STATS_BATTING_BOXES or
// LEAGUE_STATS_PITCHING_BOXES, whichever matches the flag it passed.
const TEAM_LEADER_STAT* league_leader_categories(bool batting)
{
    return batting ? BATTING : PITCHING;
}

// Only sets tokens and never clears the engine, so a caller can put several prefixes on one
// template. The prefix is glued to the name: "" gives "HR" and "Total" gives "TotalHR".
void set_team_batting_tokens(TEMPLATES_ENGINE* engine, const std::string& prefix, const BATTING_STATS& line)
{
    engine->set_token((prefix + "RG").c_str(), per_game(line.r, line.g));
    set_counts(engine, prefix,
               {{"R", line.r}, {"G", line.g}, {"AB", line.ab}, {"H", line.h}, {"2B", line.d}, {"3B", line.t},
                {"HR", line.hr}, {"BB", line.bb}, {"SO", line.k}, {"SB", line.sb}});
    engine->set_token((prefix + "AVG").c_str(), average_to_text_3(line.avg));
    engine->set_token((prefix + "OBP").c_str(), average_to_text_3(line.obp));
    engine->set_token((prefix + "SLG").c_str(), average_to_text_3(line.slg));
    engine->set_token((prefix + "OPS").c_str(), average_to_text_3(line.ops));
}

// Follows the same prefix rule as the batting setter. "IP" is set apart from the counters because
// its text also needs the outs.
void set_team_pitching_tokens(TEMPLATES_ENGINE* engine, const std::string& prefix, const PITCHING_STATS& line)
{
    engine->set_token((prefix + "RG").c_str(), per_game(line.r, line.g));
    set_counts(engine, prefix,
               {{"R", line.r}, {"G", line.g}, {"CG", line.cg}, {"SHO", line.sho}, {"SV", line.s}, {"H", line.ha},
                {"HR", line.hra}, {"BB", line.bb}, {"SO", line.k}});
    engine->set_token((prefix + "ERA").c_str(), double_to_text_2(line.era));
    engine->set_token((prefix + "IP").c_str(), innings_text(line.ip, line.ipf).c_str());
    engine->set_token((prefix + "WHIP").c_str(), double_to_text_2(line.whip));
    engine->set_token((prefix + "OAVG").c_str(), average_to_text_3(line.avg));
    engine->set_token((prefix + "BABIP").c_str(), average_to_text_3(line.babip));
}

// Averages the counters only. The rates have no per-team value here, as the total line already
// shows them for all teams together.
void set_team_batting_averages(TEMPLATES_ENGINE* engine, const BATTING_STATS& t, int32_t teams)
{
    set_counts(engine, "Avg",
               {{"R", t.r}, {"G", t.g}, {"AB", t.ab}, {"H", t.h}, {"2B", t.d}, {"3B", t.t}, {"HR", t.hr},
                {"BB", t.bb}, {"SO", t.k}, {"SB", t.sb}},
               teams);
}

void set_team_pitching_averages(TEMPLATES_ENGINE* engine, const PITCHING_STATS& t, int32_t teams)
{
    // The innings average counts whole innings only.
    set_counts(engine, "Avg",
               {{"R", t.r}, {"G", t.g}, {"CG", t.cg}, {"SHO", t.sho}, {"SV", t.s}, {"IP", t.ip}, {"H", t.ha},
                {"HR", t.hra}, {"BB", t.bb}, {"SO", t.k}},
               teams);
}

int32_t league_stats_team_average(int64_t total, int32_t teams)
{
    // A sub-league without teams prints 0 rather than dividing by zero.
    if (teams <= 0)
        return 0;
    // Dividing as double keeps the half that llround then rounds away from zero: 9555 over 14 is
    // 682.5 and gives 683. Integer division would cut it to 682.
    return int32_t(std::llround(double(total) / teams));
}

KELM_STRING make_league_stats_page(int32_t league_id, bool* written)
{
    // Cleared first, so that each early return below reports failure without further work.
    if (written)
        *written = false;
    const KELM_STRING file_name(("league_" + std::to_string(league_id) + "_stats.html").c_str());
    // Each step passes a null on: without a database, world or league both templates stay null,
    // and the check below returns before the league is used.
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    TEMPLATES_ENGINE* page = league ? report_template("league_stats_page.tpl") : nullptr;
    TEMPLATES_ENGINE* sub_page = league ? report_template("league_stats_sub_league.tpl") : nullptr;
    if (!page || !sub_page) {
        // This return skips finish_league_report_page, so with caching off the templates fetched
        // so far are dropped here. No engine pointer may be used after that.
        if (!gs_startup_settings.cache_templates)
            clear_templates();
        return file_name;
    }
    set_head_bits_token(page);
    const std::string title = std::string("League Stats Page for ") + league->name.c_str();
    fill_league_page_header(page, title.c_str(), league);
    page->set_text_token("LEAGUE_NAME", league->name.c_str());
    set_title(page, title);
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        const SUB_LEAGUE* sub_league = league->get_sub_league(s);
        if (!sub_league)
            break;
        // Each table is built whole before the sub-league template is filled:
        // the builders share the cached templates, not this one.
        const std::string batting_leaders = leaderboards(*league, s, *sub_league, true);
        const std::string pitching_leaders = leaderboards(*league, s, *sub_league, false);
        const std::string batting_stats = team_table(*league, s, *sub_league, true);
        const std::string pitching_stats = team_table(*league, s, *sub_league, false);
        sub_page->clear_token_values();
        // The four parts are finished markup whose names were escaped when they were built, hence
        // set_token; escaping them again would show the tags as text.
        sub_page->set_token("BATTING_LEADERS", batting_leaders.c_str());
        sub_page->set_token("PITCHING_LEADERS", pitching_leaders.c_str());
        sub_page->set_token("BATTING_STATS", batting_stats.c_str());
        sub_page->set_token("PITCHING_STATS", pitching_stats.c_str());
        // The index becomes part of the token name, SUB_LEAGUE_0 for the first. A sub-league
        // appears only if the page template has a placeholder with its number.
        page->set_token(("SUB_LEAGUE_" + std::to_string(s)).c_str(), sub_page->get_text());
    }
    set_page_footer_tokens(page);
    // Success is known only after the file has been written, so written takes its value from this
    // result.
    const bool whole = finish_league_report_page(page, file_name.c_str(), "make_league_stats_page");
    if (written)
        *written = whole;
    return file_name;
}
