// The team home page's leader frame, who's hot and who's not, and its
// sidebar boxes: team information, the statistics ranks and the minor league
// system.

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/standings.h"
#include "model/player/player.h"
#include "model/season/team_rankings.h"
#include "model/team/team.h"
#include "platform/label_texts.h"
#include "platform/link_markup.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/games_tables.h"
#include "reports/league_boxes.h"
#include "reports/league_standings_page.h"
#include "reports/team/team_home_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The game type of the regular season, for the split records.
constexpr int16_t REGULAR_SEASON_GAMES = 0;

// Gives wins, losses and the percentage to three decimals; the percentage comes from the record
// and is not worked out here.
std::string record_value(const WIN_LOSS_RECORD& record)
{
    return std::string(int_to_text(record.wins)) + "-" + int_to_text(record.losses) + ", " +
           decimal_to_text(3, record.pct) + " PCT";
}

// A line of a box_info2 box: "g" on its first, third, fifth ... line.
void append_info_line(TEMPLATES_ENGINE* line, int32_t* made, const char* text, const std::string& value)
{
    // The one line template serves every row, so the values of the row before must go first.
    line->clear_token_values();
    line->set_token("TEXT", text);
    // The value goes in unescaped, so a caller with a name in it has to escape that name first.
    line->set_token("VALUE", value.c_str());
    // The counter belongs to the caller and goes up once per line made, so the striping stays
    // regular when a row is left out.
    line->set_token("CLASS", (*made)++ % 2 == 0 ? "g" : "");
    g_report_box_text.append(line->get_text());
}

// Wraps the lines gathered in g_report_box_text. The caller has to empty that text before its
// first line, or the lines of an earlier box would be included. The titles go in as markup, hence
// the written-out ampersands of some callers.
std::string info_box(TEMPLATES_ENGINE* box, const char* title, const char* title_upper)
{
    box->clear_token_values();
    box->set_token("TITLE", title);
    box->set_token("TITLE_UPPER", title_upper);
    box->set_token("LINES", g_report_box_text.c_str());
    return box->get_text();
}

// One row of a ranks box. The same code is used to sort the teams and to find the place, so value
// and rank speak of the same statistic.
struct RANKED_STAT {
    const char* label;
    int32_t code;
    int32_t format;  // 3 and 2: decimals of a rate; 0 a count
};

// The box shows its rows in the order of this table, so moving an entry moves its line.
const RANKED_STAT BATTING_RANKS[] = {
    {"Batting Average", 526, 3}, {"On-Base Percentage", 527, 3}, {"Slugging Percentage", 528, 3},
    {"On-Base + Slugging", 533, 3}, {"Runs Scored", 515, 0}, {"Hits", 505, 0},
    {"Extra-Base Hits", 524, 0}, {"Home Runs", 511, 0}, {"Bases On Balls", 516, 0},
    {"Strikeouts", 506, 0}, {"Stolen Bases", 512, 0},
};

const RANKED_STAT PITCHING_RANKS[] = {
    {"Earned Run Average", 634, 2}, {"Starters' ERA", 636, 2}, {"Bullpen ERA", 635, 2},
    {"Runs allowed", 622, 0}, {"Hits allowed", 615, 0}, {"Opponents AVG", 637, 3},
    {"BABIP", 641, 3}, {"Home Runs allowed", 619, 0}, {"Bases On Balls", 624, 0},
    {"Strikeouts", 625, 0},
};

// Taking the array by reference keeps its length in the type, so both tables can be looped over
// without passing a count.
template <size_t N>
std::string ranks_box(const TEAM& team, LEAGUE* league, const RANKED_STAT (&stats)[N], const char* title,
                      const char* title_upper)
{
    TEMPLATES_ENGINE* box = report_template("box_info2.tpl");
    TEMPLATES_ENGINE* line = report_template("box_info_line2.tpl");
    if (!box || !line)
        return "";
    // A team without a known sub-league gets an empty name, and its ranks then name no league.
    const auto* sub_league = static_cast<const SUB_LEAGUE*>(league->sub_leagues.get(team.sub_league_id));
    const char* sub_league_name = sub_league ? sub_league->name.c_str() : "";
    g_report_box_text.set("");
    PTRARRAY list;  // the teams are not owned
    int32_t made = 0;
    for (const RANKED_STAT& stat : stats) {
        // Sorted anew for every statistic, within the team's own sub-league. The team's sort value
        // is read after these calls because it belongs to the statistic just handled.
        league->get_sorted_teams(&list, stat.code, team.sub_league_id);
        bool tied = false;
        const int32_t place = get_team_stat_rank(&list, team.team_id, stat.code, &tied);
        // Counts are cut to whole numbers, rates keep the decimals given by format: 3 for an
        // average, 2 for an ERA.
        const std::string value = stat.format == 0 ? std::string(int_to_text(int32_t(team.team_sort_value)))
                                                   : decimal_to_text(stat.format, team.team_sort_value);
        append_info_line(line, &made, stat.label, team_rank_value_text(value, place, tied, sub_league_name));
    }
    return info_box(box, title, title_upper);
}

}  // namespace

void add_team_leader_boxes(TEMPLATES_ENGINE* page, const TEAM& team)
{
    TEMPLATES_ENGINE* frame = report_template("team_report_leaderbox_frame.tpl");
    if (!frame)
        return;
    frame->clear_token_values();
    bool any = false;
    // Each box is left in g_report_box_text and must go into the frame before the next call
    // replaces it. A category without a box leaves its numbered token unset, and the others keep
    // their places.
    for (int32_t i = 0; i < LEADER_BOX_CATEGORIES; ++i)
        if (get_leader_box(team.team_id, false, i)) {
            any = true;
            frame->set_token(("LEADER" + std::to_string(i + 1)).c_str(), g_report_box_text.c_str());
        }
    // Clears the last box, so that later code does not find it in the shared text.
    g_report_box_text.set("");
    // Without a single box the page's token stays unset, so no empty frame appears.
    if (any)
        page->set_token("LEADERBOX_FRAME", frame->get_text());
}

std::string hot_cold_record_text(const PLAYER& player)
{
    // Pitchers are judged by saves if they have any, otherwise by wins and losses, with the ERA in
    // both cases; everyone else by average and home runs. The figures are whatever totals the
    // player holds at the moment, so his hot or cold status must have been updated first.
    if (player.position == 1) {
        const PITCHING_STATS& line = player.pitching_totals;
        if (line.s > 0)
            return std::string(int_to_text(line.s)) + " SV, " + double_to_text_2(line.era);
        return std::string(int_to_text(line.w)) + "-" + int_to_text(line.l) + ", " + double_to_text_2(line.era);
    }
    return std::string(average_to_text_3(player.batting_totals.avg)) + ", " + int_to_text(player.batting_totals.hr) +
           " HR";
}

// Called once for each side over the same list; it only reads the players and leaves the list
// alone.
std::string whos_hot_lines(const PTRARRAY& players, bool hot)
{
    TEMPLATES_ENGINE* line = report_template("whos_hot_whos_not_line.tpl");
    if (!line)
        return "";
    std::string lines;
    int32_t made = 0;
    for (int32_t i = 0; i < players.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(players.get(i));
        if (!player || !(hot ? player->is_hot : player->is_cold))
            continue;
        // The number of games comes from the same totals as the record beside it, so the two cover
        // the same stretch.
        const int32_t games = player->position == 1 ? player->pitching_totals.g : player->batting_totals.g;
        line->clear_token_values();
        line->set_token("POSITION", position_text(player->position));
        line->set_token("PLAYER_ID", int_to_text(player->id));
        line->set_text_token("PLAYER_NAME", player->get_full_name(false).c_str());
        line->set_token("RECORD", hot_cold_record_text(*player).c_str());
        line->set_token("GAMES", ("Last " + std::to_string(games) + " games").c_str());
        // Counts the lines made and not the list index, as skipped players would break the
        // alternation.
        line->set_token("LINE", made++ % 2 == 0 ? "1" : "2");
        lines += line->get_text();
    }
    return lines;
}

void add_whos_hot_whos_not(TEMPLATES_ENGINE* page, TEAM* team, const LEAGUE& league)
{
    TEMPLATES_ENGINE* box = report_template("whos_hot_whos_not.tpl");
    if (!box)
        return;
    // Refills the team's player_list, which is then thinned out in place; afterwards it holds only
    // the hot and the cold players.
    team->build_active_list(false);
    PTRARRAY& list = team->player_list;
    // Runs from the end, because removing an entry moves the later ones down; going forwards, the
    // entry after each removed one would be skipped.
    for (int32_t i = list.count - 1; i >= 0; --i) {
        auto* player = static_cast<PLAYER*>(list.get(i));
        if (player)
            player->update_hot_cold_status(league.league_id);
        // The flags are read only after the update above has set them. Null entries are dropped as
        // well.
        if (!player || !(player->is_hot || player->is_cold))
            list.remove_at(i);  // the list does not own him
    }
    const std::string hot = whos_hot_lines(list, true);
    const std::string cold = whos_hot_lines(list, false);
    if (hot.empty() && cold.empty())
        return;
    box->clear_token_values();
    // If only one side has players, the other side's token is left unset and the box is still
    // shown.
    if (!hot.empty())
        box->set_token("LINES_HOT", hot.c_str());
    if (!cold.empty())
        box->set_token("LINES_NOT", cold.c_str());
    page->set_token("WHOS_HOT_WHOS_NOT", box->get_text());
}

// Returns the finished box and sets nothing on a page itself; the text is empty when a template is
// missing.
std::string add_team_information_box(TEAM* team)
{
    TEMPLATES_ENGINE* box = report_template("box_info2.tpl");
    TEMPLATES_ENGINE* line = report_template("box_info_line2.tpl");
    if (!box || !line)
        return "";
    g_report_box_text.set("");
    int32_t made = 0;
    // Starts from a fresh record on each call, so nothing is carried from one split to the next.
    auto split = [&](int32_t kind) {
        WIN_LOSS_RECORD record;
        team->calc_split_record(&record, REGULAR_SEASON_GAMES, kind);
        return record;
    };
    append_info_line(line, &made, "Record overall", record_value(split(SPLIT_ALL)));
    append_info_line(line, &made, "Position in Division",
                     std::string(ordinal_text(team->standing.pos)) + ", " +
                         games_behind_text(team->standing.gb) + " GB");
    // These rows are shown even when the team has no such game yet, unlike the months below.
    const struct {
        const char* text;
        int32_t kind;
    } fixed[] = {
        {"Record at home", SPLIT_HOME},          {"Record on the road", SPLIT_AWAY},
        {"Record in X-inning games", SPLIT_EXTRA_INNINGS}, {"Record in one-run games", SPLIT_ONE_RUN},
        {"Record versus LHP", SPLIT_VS_LEFTY},    {"Record versus RHP", SPLIT_VS_RIGHTY},
        {"Record last 10 games", SPLIT_LAST_10},
    };
    for (const auto& entry : fixed)
        append_info_line(line, &made, entry.text, record_value(split(entry.kind)));
    for (int32_t month = 1; month <= 12; ++month) {
        // Relies on the twelve month splits following each other from SPLIT_JANUARY: April, month
        // 4, is SPLIT_JANUARY + 3.
        const WIN_LOSS_RECORD record = split(SPLIT_JANUARY + month - 1);
        // Months without a decided game get no row. Nine rows stand above, so the first month
        // shown is the tenth line and has no class.
        if (record.wins + record.losses > 0)
            append_info_line(line, &made, (std::string("Record in ") + month_text(uint8_t(month), true)).c_str(),
                             record_value(record));
    }
    return info_box(box, "Team Information", "TEAM INFORMATION");
}

bool add_minor_league_system_box(const TEAM& team, std::string* text)
{
    // Cleared first, so that a false result comes with an empty text.
    text->clear();
    bool any = false;
    // Unused affiliate slots hold 0. The templates are asked for only when at least one slot is
    // used.
    for (int32_t id : team.affiliates)
        any = any || id > 0;
    TEMPLATES_ENGINE* box = any ? report_template("box_info2.tpl") : nullptr;
    TEMPLATES_ENGINE* line = any ? report_template("box_info_line_team_link2.tpl") : nullptr;
    if (!box || !line)
        return false;
    g_report_box_text.set("");
    for (int32_t id : team.affiliates) {
        // An empty slot, an id the database does not find or a missing database gives no line, and
        // the loop goes on with the next slot.
        const TEAM* affiliate = id > 0 && current_database ? current_database->get_team(id) : nullptr;
        if (!affiliate)
            continue;
        line->clear_token_values();
        line->set_token("Team_ID", int_to_text(affiliate->team_id));
        // The affiliate's name may hold characters special to HTML, so it takes the escaping
        // setter, while the ids and the record do not need it.
        line->set_text_token("Team_Name", (std::string(affiliate->get_team_name_alt(true)) + " (" +
                                           league_level_text(affiliate->level, false) + ")")
                                              .c_str());
        line->set_token("TEAM_STATUS", (std::string(int_to_text(affiliate->standing.w)) + "-" +
                                        int_to_text(affiliate->standing.l) + ", " +
                                        average_to_text_3(affiliate->standing.pct) + ", " +
                                        games_behind_text(affiliate->standing.gb) + " GB")
                                           .c_str());
        KELM_STRING logo;
        affiliate->get_logo_file_name(&logo, true);
        line->set_image_tokens("../images/team_logos/", logo.c_str(), "TEAM_LOGO_");
        g_report_box_text.append(line->get_text());
    }
    *text = info_box(box, "Minor League System", "MINOR LEAGUE SYSTEM");
    return true;
}

// Joins value, place and league: value 52, place 2 and a tie give 52, a dash, tied for 2nd, then
// the league. Spaces double where the pieces meet; a browser shows them as one, but a text
// comparison has to expect them.
std::string team_rank_value_text(const std::string& value, int32_t place, bool tied, const char* sub_league_name)
{
    std::string text = value + " - " + (tied ? " tied for " : "") + ordinal_text(place) + " ";
    // The league name is escaped here because the info line takes the whole value as markup. A
    // null or empty name drops this part.
    if (sub_league_name && sub_league_name[0])
        text += std::string(" in ") + escape_html_text(sub_league_name);
    return text;
}

// The two boxes are built one after the other through the same shared text, which works because
// each result is copied out before the next box empties it. A missing template gives an empty
// string for that box.
void add_team_rankings_boxes(const TEAM& team, LEAGUE* league, std::string* batting, std::string* pitching)
{
    *batting = ranks_box(team, league, BATTING_RANKS, "Team Batting Stats &amp; Rankings",
                         "TEAM BATTING STATS &amp; RANKINGS");
    *pitching = ranks_box(team, league, PITCHING_RANKS, "Team Pitching Stats &amp; Rankings",
                          "TEAM PITCHING STATS &amp; RANKINGS");
}
