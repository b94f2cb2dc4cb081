/*
 * Builds history pages for a small generated league and checks the HTML text that reaches the
 * disk. The fixture makes the league afresh for each test, the test adds its own seasons, players
 * and awards through the helpers, and page() has the report written and reads the file back. Most
 * tests swap in templates that print chosen values between short markers, which all_of() then
 * collects by regular expression, while others read pages made from the installed templates.
 * Message boxes raised on the way land in one shared list, so a test can demand that a page was
 * made without complaint. Records have to be in place before page() is called, because each call
 * writes the page from the data as it stands.
 */
#include "reports/history/history_sl_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/season/playoff_series.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "platform/data_file.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/sys/message_box.h"
#include "reports/history/history_report.h"
#include "reports/history/history_sl_common.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"
#include "reports/testing/history_test_kit.h"
#include "reports/testing/report_test_kit.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t OLD_YEAR = 1990;  // a season of our own, before the kit's

// Kept at file scope because record_box is a plain function with no fixture to reach. SetUp
// empties it, so a test sees just the boxes raised since its own start.
std::vector<std::string> boxes;

// Answers OK at once, so a box raised while a page is written cannot hold up the test. A null text
// is stored as an empty string, since building a std::string from a null pointer is undefined, and
// the box still counts.
int record_box(const char*, const char* text)
{
    boxes.push_back(text ? text : "");
    return int(MESSAGE_BOX_ANSWER_OK);
}

// Every match of the pattern's first group, in page order.
std::vector<std::string> all_of(const std::string& page, const std::string& pattern)
{
    // The pattern needs one capture group: without it every match would yield an empty string. No
    // match gives an empty vector, so callers check the size before they index.
    std::vector<std::string> found;
    // A named object, because the iterator keeps a pointer to the regex and would dangle on a
    // temporary.
    const std::regex re(pattern);
    for (std::sregex_iterator m(page.begin(), page.end(), re), end; m != end; ++m)
        found.push_back((*m)[1]);
    return found;
}

// The add and new helpers allocate a record, hand it to a list of the league, player or database
// and never delete it themselves. The pointer they return is for filling in further fields.
class HistorySeasonPages : public ::testing::Test {
protected:
    // A failed ASSERT here ends the set-up and the test body does not run, so the tests can use
    // kit, league and all six teams without checking them again. The three past seasons are what
    // AwardWinnerLists later counts on.
    void SetUp() override
    {
        kit = small_report_league();
        ASSERT_TRUE(kit);
        add_report_past_seasons(kit->league, 3);
        database = kit->database;
        league = kit->league;
        L = league->league_id;
        Y = league->season_year;
        // team(i) in team id order: the pages break ties by team id.
        PTRARRAY listed;
        league->get_teams(&listed, true);
        std::vector<TEAM*> by_id;
        for (int32_t i = 0; i < listed.count; ++i)
            by_id.push_back(static_cast<TEAM*>(listed.get(i)));
        // Sorting fixes which club team(0) to team(5) are. Tests with tied records expect the
        // lower index first, which holds only while index order is team id order.
        std::sort(by_id.begin(), by_id.end(), [](const TEAM* a, const TEAM* b) { return a->team_id < b->team_id; });
        for (TEAM* one : by_id)
            team_list.add(one);
        // The tests index up to team(5), and the shading expected of the miscellany table depends
        // on an even number of teams in the table before it.
        ASSERT_EQ(team_list.count, 6);
        boxes.clear();
        set_message_box_answer_provider(&record_box);
    }
    void TearDown() override
    {
        // The provider outlives the fixture, so it is replaced by one that still answers OK but no
        // longer writes to boxes.
        set_message_box_answer_provider([](const char*, const char*) { return int(MESSAGE_BOX_ANSWER_OK); });
    }
    TEAM* team(int32_t index) const { return static_cast<TEAM*>(team_list.get(index)); }
    fs::path history() const { return kit->html() / "history"; }
    // Writes the page, then reads it back under the name the report returns, which is relative to
    // the history folder. The lists that span all seasons (types 72 to 74) are asked for with year
    // -1.
    std::string page(int32_t type, int32_t SL, int32_t year)
    {
        const KELM_STRING name = make_history_report(nullptr, type, L, SL, -1, -1, year, 0, 0, -1);
        return read_report_file(history() / name.c_str());
    }

    // The first name is the same for all, so expected texts read "Jo " plus the last name, or "J.
    // " where a page abbreviates. Position 1 puts a player among the pitchers on the draft page,
    // and 2 is the catcher.
    PLAYER* new_player(const char* last, int32_t position)
    {
        auto* player = new PLAYER;
        player->set_first_name(database, "Jo");
        player->set_last_name(database, last);
        player->position = uint8_t(position);
        database->add_player(player);
        return player;
    }
    // The totals follow from the games: 90 games give 270 at-bats, 360 plate appearances and 90
    // hits. A league_id of 0 stands for the club's own league.
    static void bat(PLAYER* player, int32_t year, const TEAM* club, int32_t games, int32_t league_id = 0)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = int16_t(year);
        line->team_id = club->team_id;
        line->league_id = league_id ? league_id : club->league_id;
        line->split_id = 1;
        line->g = int16_t(games);
        line->ab = int16_t(3 * games);
        line->pa = int16_t(4 * games);
        line->h = int16_t(games);
        player->batting_lines.add(line);
    }
    // One inning per game and no decisions, runs or strikeouts, so 40 games without saves read
    // "0-0, 0.00 ERA, 40.0 IP". Games and saves are stored in 8 bits and must stay below 256.
    static void pitch(PLAYER* player, int32_t year, const TEAM* club, int32_t games, int32_t saves)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = int16_t(year);
        line->team_id = club->team_id;
        line->league_id = club->league_id;
        line->split_id = 1;
        line->g = uint8_t(games);
        line->s = uint8_t(saves);
        line->ip = int16_t(games);
        player->pitching_lines.add(line);
    }
    // One line per position: a player who fielded two positions in a year needs two calls. The
    // thrown-out rate is thrown_out over attempts, so 10 of 40 prints as 25.0.
    static void field(PLAYER* player, int32_t year, const TEAM* club, int32_t position, int32_t games,
                      int32_t starts, int32_t attempts, int32_t thrown_out)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = int16_t(year);
        line->team_id = club->team_id;
        line->league_id = club->league_id;
        line->split_id = 1;
        line->position = int16_t(position);
        line->g = int16_t(games);
        line->gs = int16_t(starts);
        line->ip = int16_t(8 * games);
        line->po = int16_t(5 * games);
        line->tc = int16_t(5 * games);
        line->sba = int16_t(attempts);
        line->rto = int16_t(thrown_out);
        player->fielding_lines.add(line);
    }
    // This adds the award to the player's own list only. The season's winner fields in
    // LEAGUE_HISTORY are separate, and a test that needs both has to set both.
    static void award(PLAYER* player, int32_t league_id, int32_t id, int32_t year)
    {
        auto* entry = new PLAYER_AWARD;
        entry->league_id = league_id;
        entry->award_id = uint8_t(id);
        entry->year = int16_t(year);
        entry->season = int16_t(year);
        player->awards.add(entry);
    }
    // A season of the league's history with its own structure.
    LEAGUE_HISTORY* add_entry(int32_t year)
    {
        // The entry starts without sub-leagues, winners or series. Tests add these through the
        // returned pointer, which is the same object the league's list holds.
        auto* entry = new LEAGUE_HISTORY();
        entry->league_id = L;
        entry->year = year;
        league->histories.add(entry);
        return entry;
    }
    static SUB_LEAGUE* add_structure(LEAGUE_HISTORY* entry, const char* name)
    {
        auto* sub = new SUB_LEAGUE;
        sub->name.set(name);
        entry->structure.add(sub);
        return sub;
    }
    static void add_division(SUB_LEAGUE* sub, const char* name, std::initializer_list<const TEAM*> clubs)
    {
        auto* division = new DIVISION;
        division->name.set(name);
        for (const TEAM* club : clubs)
            division->add_team_id(club->team_id);
        sub->divisions.add(division);
    }
    // Every season has 100 games, so pct gives the record directly: 0.590 becomes 59-41. Games
    // behind are stored as passed and are not worked out from the other teams.
    static TEAM_HISTORY* add_season(TEAM* club, int32_t year, double pct, double gb, int32_t scored, int32_t allowed)
    {
        auto* season = new TEAM_HISTORY();
        season->year = year;
        season->g = 100;
        // Rounded rather than cut off: 0.58 * 100 comes out slightly below 58 in binary, and a
        // plain conversion would lose a win.
        season->w = int16_t(std::lround(100 * pct));
        season->l = int16_t(100 - season->w);
        season->pct = pct;
        season->gb = gb;
        season->batting_stats.r = scored;
        season->batting_stats.g = 100;
        season->pitching_stats.r = allowed;
        season->pitching_stats.g = 100;
        club->history.add(season);
        return season;
    }

    // SetUp copies the database and league pointers below out of the kit, so they are valid only
    // as long as it lives.
    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    PTRARRAY team_list;  // references
    // The league's id and its running season. The three past seasons of the kit are Y - 3 to Y -
    // 1, and the running one has no history entry yet.
    int32_t L = 0, Y = 0;
};

}  // namespace

// The winners' one-line summaries and the links an empty slot would leave.
TEST(HistorySeasonTexts, SummariesAndEmptyLinks)
{
    BATTING_STATS hitter;
    hitter.avg = 0.312, hitter.obp = 0.405, hitter.slg = 0.588, hitter.hr = 41, hitter.rbi = 118, hitter.vorp = 62.4;
    EXPECT_EQ(history_batting_summary(hitter), ".312/.405/.588, 41 HR, 118 RBI, 62.4 VORP");
    PITCHING_STATS starter;
    // Innings are kept as whole innings plus outs, and the digit after the point is the number of
    // outs: 231 and 2 print as 231.2, not as a decimal fraction.
    starter.w = 21, starter.l = 7, starter.era = 2.45, starter.ip = 231, starter.ipf = 2, starter.k = 245;
    starter.vorp = 71.3;
    PITCHING_STATS closer;
    closer.w = 4, closer.l = 3, closer.s = 41, closer.era = 1.98, closer.ip = 68, closer.ipf = 1, closer.k = 80;
    closer.vorp = 24.0;
    // The saves part appears when the pitcher has saves or when saves_always asks for it. The
    // starter without saves therefore gives two different texts, the closer with 41 the same one
    // twice.
    struct CASE {
        const PITCHING_STATS* line;
        bool saves_always;
        const char* text;
    } cases[] = {
        {&starter, false, "21-7, 2.45 ERA, 231.2 IP, 245 K, 71.3 VORP"},
        {&starter, true, "21-7, 0 SV, 2.45 ERA, 231.2 IP, 245 K, 71.3 VORP"},
        {&closer, false, "4-3, 41 SV, 1.98 ERA, 68.1 IP, 80 K, 24.0 VORP"},
        {&closer, true, "4-3, 41 SV, 1.98 ERA, 68.1 IP, 80 K, 24.0 VORP"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(history_pitching_summary(*c.line, c.saves_always), c.text);

    // A link whose file name ends in an underscore with nothing or a blank behind it names no
    // page: its tags go and the text inside stays. A link with an id is kept, whatever stands next
    // to it. A link without a closing tag is left as it is, since there is no end to cut to.
    const struct {
        const char* markup;
        const char* kept;
    } links[] = {
        {"<td><a href=\"../players/player_.html\">x</a></td>", "<td>x</td>"},
        {"<a class=\"a1\" href=\"../teams/team_ .html\"> </a>|", " |"},
        {"<a href=\"../players/player_12.html\">Al</a>", "<a href=\"../players/player_12.html\">Al</a>"},
        {"<a href=\"sl_stats_1_0_2012.html\">2012</a><a href=\"x_.html\"></a>",
         "<a href=\"sl_stats_1_0_2012.html\">2012</a>"},
        {"<a href=\"x_.html\">unclosed", "<a href=\"x_.html\">unclosed"},
    };
    for (const auto& link : links)
        EXPECT_EQ(history_without_empty_links(link.markup), link.kept) << link.markup;
}

// Standings, post-season, team miscellany of a season kept with three
// divisions; names escaped.
TEST_F(HistorySeasonPages, StandingsPostSeasonAndMiscellany)
{
    ECHO_TEMPLATES echo({
        {"history_sl_standings_line.tpl", "<LINE>[%DIV1]#[%DIV2]</LINE>\n"},
        {"history_sl_standings_block_table_start.tpl", "<B [%DIVISION_NAME]>"},
        {"history_sl_standings_block_line.tpl", "<T [%Team_ID] [%GB] [%CLASS]>"},
        {"history_sl_standings_block_table_end.tpl", "</B>"},
        {"history_sl_post_season_results_line.tpl", "<S [%Text1]|[%Text2]|[%CLASS]>\n"},
        {"history_sl_pitching_stats_line.tpl", "<P [%Team_ID] [%CLASS]>\n"},
        {"history_sl_misc_stats_line.tpl",
         "<M [%Team_ID] [%ExpW] [%ExpL] [%Diff] [%AS] [%aAS] [%BAW] [%RAW] [%Attendance] [%CLASS]>\n"},
    });
    // The entry brings its own divisions, so the page has to follow the structure kept for 1990
    // rather than the league's present one. The names hold markup characters to show that they are
    // escaped.
    LEAGUE_HISTORY* entry = add_entry(OLD_YEAR);
    SUB_LEAGUE* sub = add_structure(entry, "Old <One>");
    add_division(sub, "East & West", {team(0), team(1)});
    add_division(sub, "Central", {team(2), team(3)});
    // Listed in reverse on purpose: both teams are 3.0 games behind, so team 4 can come first on
    // the page only if the tie is broken by id and not by the order in the division.
    add_division(sub, "South", {team(5), team(4)});
    // No runs allowed here and none scored by the next team are the two ends of the expected
    // record. Team 0 is expected to win all 100 and won 60, hence -40; team 1 is expected to win
    // none and won 59, hence 59.
    add_season(team(0), OLD_YEAR, 0.600, 0.0, 500, 0)->finances.attendance = 1234567;
    add_season(team(1), OLD_YEAR, 0.590, 0.5, 0, 400);
    // The games behind cover the printed forms: 0.0 is a dash, 0.5 the half sign alone, 7.0 a bare
    // 7 and 7.5 a 7 with the half sign. This team leads its division and still shows 7, as the
    // stored value is printed.
    add_season(team(2), OLD_YEAR, 0.550, 7.0, 400, 400);
    add_season(team(3), OLD_YEAR, 0.550, 7.5, 300, 300);
    add_season(team(4), OLD_YEAR, 0.500, 3.0, 350, 360);
    add_season(team(5), OLD_YEAR, 0.500, 3.0, 350, 360);
    entry->round_names[0].set("Semi <Final>");
    entry->round_names[1].set("Final");
    // Each number is an index into round_names. Two series of one round followed by one of the
    // next show that the shade changes with the round and not with the line.
    const int32_t rounds[] = {0, 0, 1};
    for (int32_t round : rounds) {
        auto* series = new PLAYOFF_SERIES;
        series->team_id0 = team(0)->team_id;
        series->team_id1 = team(1)->team_id;
        // The winner is the second team of the pair, so the text has to swap both names and
        // results: "team 1 over team 0, 4-2", although the results are stored as 2 and 4.
        series->winner = team(1)->team_id;  // won by team 1
        series->result0 = 2;
        series->result1 = 4;
        series->round = uint8_t(round);
        entry->playoff_series.add(series);
    }
    // Awards of a player of team 0's season: those after the year do not
    // count, nor those of another league.
    PLAYER* star = new_player("Star", 7);
    // This batting line makes him a player of team 0 in 1990. Awards are counted through the
    // players of the team's season, so without it all his awards would be passed over.
    bat(star, OLD_YEAR, team(0), 90);
    // Counted up to 1990 this gives one hitter award (1987, not 1991) and two all-star selections
    // (1989 and 1990, not 1992), one of them in the year itself. The rookie award belongs to
    // another league and adds nothing.
    award(star, L, 5, OLD_YEAR - 3);
    award(star, L, 5, OLD_YEAR + 1);
    award(star, L, 9, OLD_YEAR);
    award(star, L, 9, OLD_YEAR - 1);
    award(star, L, 9, OLD_YEAR + 2);
    award(star, L + 50, 6, OLD_YEAR);

    const std::string text = page(64, 0, OLD_YEAR);
    const std::string id0 = std::to_string(team(0)->team_id), id1 = std::to_string(team(1)->team_id);
    const auto lines = all_of(text, "<LINE>([^\n]*)</LINE>");
    ASSERT_EQ(lines.size(), 2u) << "three divisions, two to a line";
    EXPECT_NE(lines[0].find("<B East &amp; West>"), std::string::npos);
    EXPECT_NE(lines[0].find("#<B Central>"), std::string::npos);
    // The marker between the two divisions is the last character, so the second half of the line
    // was filled with nothing and not with a left-over of the line before.
    EXPECT_EQ(lines[1].rfind("#"), lines[1].size() - 1) << "the second line has DIV1 only";
    const std::vector<std::string> standings = all_of(text, "<T ([^>]*)>");
    // \xBD is the half sign in the single-byte encoding of the pages. The blank after it also ends
    // the escape, which would otherwise take in any hex digit that follows.
    const std::vector<std::string> expected = {
        id0 + " - g", id1 + " \xBD ",  std::to_string(team(2)->team_id) + " 7 g",
        std::to_string(team(3)->team_id) + " 7\xBD ", std::to_string(team(4)->team_id) + " 3 g",
        std::to_string(team(5)->team_id) + " 3 "};
    EXPECT_EQ(standings, expected) << "GB texts; equal games behind by team id";

    const std::string over = std::string(team(1)->get_name_in_year(OLD_YEAR, false)) + " over " +
                             team(0)->get_name_in_year(OLD_YEAR, false) + ", 4-2";
    // The expected text goes through the same escaping as the page, because team names may hold
    // markup characters. The pattern below stops at the first ">", so an unescaped one would also
    // cut the match short.
    KELM_STRING escaped(over.c_str());
    escaped.escape_html();
    const std::vector<std::string> series = all_of(text, "<S ([^>\n]*)>");
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[0], std::string("Semi &lt;Final&gt;|") + escaped.c_str() + "|");
    EXPECT_EQ(series[1], std::string("Semi &lt;Final&gt;|") + escaped.c_str() + "|") << "same round, same shade";
    EXPECT_EQ(series[2], std::string("Final|") + escaped.c_str() + "|g") << "a new round changes the shade";

    // Six teams: the pitching table ends unshaded, so the miscellany's first
    // line is shaded; best record first, equal records by team id.
    const std::vector<std::string> misc = all_of(text, "<M ([^>]*)>");
    ASSERT_EQ(misc.size(), 6u);
    // In template order: expected wins and losses, the difference, all-stars of the year, all-star
    // selections so far, hitter awards, rookie awards, attendance and shade.
    EXPECT_EQ(misc[0], id0 + " 100 0 -40 1 2 1 0 1,234,567 g") << "no runs allowed: every game expected won";
    EXPECT_EQ(misc[1], id1 + " 0 100 59 0 0 0 0 0 ") << "no runs scored: none expected";
    EXPECT_EQ(misc[2].substr(0, misc[2].find(' ')), std::to_string(team(2)->team_id));
    EXPECT_EQ(misc[3].substr(0, misc[3].find(' ')), std::to_string(team(3)->team_id));
    EXPECT_EQ(misc[4].substr(0, misc[4].find(' ')), std::to_string(team(4)->team_id));
    EXPECT_EQ(all_of(text, "<P [0-9]+ (g?)>").back(), "") << "the sixth pitching line";
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);

    TEAM_AWARD_COUNTS counts;
    count_team_award_winners(OLD_YEAR, team(0)->team_id, &counts);
    EXPECT_EQ(counts.hitter, 1);
    EXPECT_EQ(counts.allstars_of_year, 1);
    EXPECT_EQ(counts.allstar_selections, 2);
    EXPECT_EQ(counts.rookie, 0) << "another league's award";
    // The struct still holds the totals of the call before, so a 0 here also shows that the
    // function clears it instead of adding to it.
    count_team_award_winners(OLD_YEAR, 0, &counts);
    EXPECT_EQ(counts.allstar_selections, 0) << "no team";
}

// Award winners and all-stars of a season kept in the history; a
// sub-league place beyond the two a history keeps shows neither.
TEST_F(HistorySeasonPages, AwardWinnersAllStarsAndLeaders)
{
    ECHO_TEMPLATES echo({
        {"history_sl_award_winners_line.tpl", "<A [%Title]|[%Player_Name]|[%Team_Name]|[%Text]|[%CLASS]>\n"},
        {"history_sl_allstars_line.tpl", "<AS [%Player_ID1] [%Player_ID2] [%Player_ID3] [%CLASS]>\n"},
        {"history_sl_leaders_box.tpl", "<BOX [%Title]>"},
    });
    LEAGUE_HISTORY* entry = add_entry(OLD_YEAR);
    // All three places use the same two clubs, so any difference between the pages of place 0 and
    // place 2 comes from the winners kept and not from the teams.
    for (const char* name : {"One", "Two", "Three"})
        add_division(add_structure(entry, name), "D", {team(0), team(1)});
    // A third place, for this test's league only (the editor stops at two).
    auto* third_place = new SUB_LEAGUE;
    third_place->name.set("Third");
    // With this, place 2 exists both in the league and in the season's structure, while place 3
    // exists in neither. The last checks of the test rely on that difference.
    league->sub_leagues.add(third_place);
    league->hitter_award_name.set("Hitter <Award>");
    league->defense_award_name.set("Glove");
    PLAYER* hitter = new_player("Hitter", 7);
    bat(hitter, OLD_YEAR, team(0), 90);
    PLAYER* rookie = new_player("Rookie", 1);
    // His season is a pitching line, so the rookie award has to show a pitcher's summary. He has
    // no saves, yet "0 SV" is expected, as the season page prints that part for him regardless.
    pitch(rookie, OLD_YEAR, team(1), 30, 0);
    PLAYER* catcher = new_player("Catcher", 2);
    field(catcher, OLD_YEAR, team(0), 2, 80, 80, 40, 10);
    PLAYER* pitcher = new_player("Arm", 1);
    field(pitcher, OLD_YEAR, team(0), 1, 30, 30, 0, 0);
    PLAYER* shortstop = new_player("Short", 6);
    field(shortstop, OLD_YEAR, team(1), 6, 80, 80, 0, 0);
    entry->hitter_award_winner[0] = hitter->id;
    entry->rookie_award_winner[0] = rookie->id;
    entry->pitcher_award_winner[0] = 99999;  // names nobody: left out
    // The second index is the fielding position: 1 pitcher, 2 catcher, 6 shortstop. The positions
    // left empty give no line, so three lines follow the hitter's and the rookie's.
    entry->defense_award_winners[0][1] = pitcher->id;
    entry->defense_award_winners[0][2] = catcher->id;
    entry->defense_award_winners[0][6] = shortstop->id;
    // Fills slots 0, 2, 4 up to 18. The page has to close the gaps, so ten names make three full
    // lines and a fourth with one.
    for (int32_t slot = 0, n = 0; n < 10; slot += 2, ++n)
        entry->allstars[0][slot] = hitter->id;  // ten of thirty, empty slots between

    const std::string text = page(64, 0, OLD_YEAR);
    const std::vector<std::string> awards = all_of(text, "<A ([^>\n]*)>");
    ASSERT_EQ(awards.size(), 5u);
    // The escaped award name is 20 characters long, so its separator is at index 20. Searching
    // from 22 skips it and finds the one after the player's name; the team name behind it is left
    // out of the comparison.
    EXPECT_EQ(awards[0].substr(0, awards[0].find('|', 22)), "Hitter &lt;Award&gt;|Jo Hitter");
    EXPECT_NE(awards[1].find("0-0, 0 SV, "), std::string::npos) << "a rookie pitcher's summary: " << awards[1];
    EXPECT_EQ(awards[2].rfind("Glove|Pitcher Jo Arm|", 0), 0u) << awards[2];
    EXPECT_NE(awards[3].find(" CS %|"), std::string::npos) << awards[3];
    EXPECT_NE(awards[3].find("25.0 CS %"), std::string::npos) << "10 of 40 thrown out: " << awards[3];
    EXPECT_EQ(awards[3].rfind(" |Catcher Jo Catcher|", 0), 0u) << "the award name on the pitcher's line only";
    EXPECT_NE(awards[4].find(" RANGE|"), std::string::npos) << awards[4];
    EXPECT_EQ(awards[0].back(), 'g');
    EXPECT_EQ(awards[1].back(), '|');
    EXPECT_EQ(awards[4].back(), 'g');

    const std::vector<std::string> stars = all_of(text, "<AS ([^>]*)>");
    const std::string h = std::to_string(hitter->id);
    ASSERT_EQ(stars.size(), 4u) << "ten all-stars, three to a line";
    EXPECT_EQ(stars[0], h + " " + h + " " + h + " g");
    EXPECT_EQ(stars[1], h + " " + h + " " + h + " ");
    // The three blanks are the separators around two empty ids and an empty shade, so the unused
    // places of the last line hold no ids from the line before.
    EXPECT_EQ(stars[3], h + "   ") << "the last line: one name, unshaded after three lines";
    EXPECT_EQ(stars[2].back(), 'g');
    EXPECT_EQ(count_in_page(text, "<BOX "), 51u);

    // The third place of the season's structure has no winners kept.
    const std::string third = page(64, 2, OLD_YEAR);
    EXPECT_EQ(count_in_page(third, "<A "), 0u);
    EXPECT_EQ(count_in_page(third, "<AS "), 0u);
    EXPECT_EQ(count_in_page(third, "<BOX "), 51u) << "the leaders are always shown";
    EXPECT_EQ(count_in_page(page(64, 3, OLD_YEAR), "<BOX "), 0u) << "no such place: frame only";
}

// In every leader box the players whose printed value equals the leader's
// are bold, the others "a1"; the positional boxes shade every second line.
TEST_F(HistorySeasonPages, LeaderTiesAreBold)
{
    stub_report_tree_targets(kit->html(), *database);
    const std::string text = page(64, 0, Y);
    // The lazy match ends each box at its own closing tag; a greedy one would run on to the last
    // table of the page. [\s\S] is used because a dot does not match a line break here.
    const std::regex box("<table class=\"leader_box\">([\\s\\S]*?)</table>");
    const std::regex row("<tr class=\"([a-z]*)\"><td><a class=\"([a-z0-9]*)\"[^>]*>[^<]*</a></td><td>[^<]*</td>"
                         "<td class=\"value[^\"]*\">([^<]*)</td></tr>");
    size_t count = 0, bold = 0, plain = 0;
    for (std::sregex_iterator b(text.begin(), text.end(), box), end; b != end; ++b, ++count) {
        const std::string inside = (*b)[1];
        std::string first;
        // A default-constructed iterator marks the end for any text, so the end of the outer loop
        // serves here too. The iterator points into inside, which is why the box's text is copied
        // to a named string first.
        for (std::sregex_iterator r(inside.begin(), inside.end(), row); r != end; ++r) {
            if (first.empty())
                first = (*r)[3];
            // Compared as printed text, so two players whose averages differ only beyond the
            // printed digits both count as leaders.
            const bool leading = (*r)[3] == first;
            EXPECT_EQ((*r)[1], leading ? "bold" : "");
            EXPECT_EQ((*r)[2], leading ? "bold" : "a1");
            ++(leading ? bold : plain);
        }
    }
    EXPECT_EQ(count, 51u);
    // The value boxes read the leader's own line: VORP too, which the
    // statistic lookups leave to the list sorts.
    std::vector<std::string> vorp;
    for (size_t at = text.find(">VORP</th>"); at != std::string::npos; at = text.find(">VORP</th>", at + 1)) {
        // 18 is the length of the cell's opening tag, so value points at the first character of
        // the number. The first such cell behind the heading belongs to the leader.
        const size_t value = text.find("<td class=\"value\">", at) + 18;
        vorp.push_back(text.substr(value, text.find('<', value) - value));
    }
    ASSERT_EQ(vorp.size(), 2u);
    EXPECT_NE(vorp[0], "0.0");
    EXPECT_NE(vorp[1], "0.0");
    // A box with rows has at least one bold row, its leader's. More bold rows than boxes therefore
    // proves that at least one tie was present and that the checks above had something to test.
    EXPECT_GT(bold, count) << "ties on the lead";
    EXPECT_GT(plain, 0u);

    const std::string positions = page(68, 0, Y);
    // These rows carry the shade as their class, so the leader is marked on the link and on the
    // value cell instead. That adds a fourth group, and the printed value is now group 4.
    const std::regex line("<tr class=\"(g?)\"><td><a class=\"([a-z0-9]*)\"[^>]*>[^<]*</a></td><td>[^<]*</td>"
                          "<td class=\"value ([a-z]*)\">([^<]*)</td></tr>");
    count = 0;
    for (std::sregex_iterator b(positions.begin(), positions.end(), box), end; b != end; ++b, ++count) {
        const std::string inside = (*b)[1];
        std::string first;
        int32_t n = 0;
        for (std::sregex_iterator r(inside.begin(), inside.end(), line); r != end; ++r, ++n) {
            if (first.empty())
                first = (*r)[4];
            const bool leading = (*r)[4] == first;
            EXPECT_EQ((*r)[1], n % 2 == 0 ? "g" : "");
            EXPECT_EQ((*r)[2], leading ? "bold" : "a1");
            EXPECT_EQ((*r)[3], leading ? "bold" : "");
        }
    }
    EXPECT_EQ(count, 8u * 20u);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
}

// The award winner lists: one shade while a winner repeats, the number of
// wins from the second on, no saves part for a pitcher without saves.
TEST_F(HistorySeasonPages, AwardWinnerLists)
{
    ECHO_TEMPLATES echo({
        {"history_sl_all_award_winners_line.tpl",
         "<W [%YEAR] [%CLASS]|[%PLAYER_NAME1]|[%COLOR1]|[%PLAYER_NAME2]|[%COLOR2]|[%TEXT2]|[%COLOR3]>\n"},
        {"history_sl_golden_glove_award_winners_line.tpl", "<G [%YEAR]|[%SS_NAME]|[%SS_COLOUR]|[%C_NAME]>\n"},
        {"history_sl_golden_glove_award_winners_table_end.tpl", "<END [%YEARS]>"},
        {"history_sl_custom_award_winners_line.tpl", "<C [%PLAYER_NAME1]|[%COLOR1]>\n"},
        {"history_sl_all_award_winners_table_start.tpl", "<TS [%TITLE_UPPER]|[%MostValuablePlayer]>\n"},
    });
    league->hitter_award_name.set("Best & Brightest");
    PLAYER* hitter = new_player("Slugger", 7);
    PLAYER* ace = new_player("Ace", 1);
    PLAYER* reliever = new_player("Pen", 1);
    std::vector<LEAGUE_HISTORY*> seasons;
    for (int32_t i = 0; i < league->histories.count; ++i)
        seasons.push_back(static_cast<LEAGUE_HISTORY*>(league->histories.get(i)));
    ASSERT_EQ(seasons.size(), 3u);
    // Each win is entered twice: the season's entry decides who is listed in a year, the player's
    // own awards give the number of wins up to it. With the entry alone the name would have no
    // count to show.
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t year = seasons[i]->year;
        seasons[i]->hitter_award_winner[0] = hitter->id;
        award(hitter, L, 5, year);
        // The ace wins the first two years and the reliever the third, so the pitcher's column has
        // one repeat, which keeps its shade, and one change, which switches it.
        seasons[i]->pitcher_award_winner[0] = i < 2 ? ace->id : reliever->id;
        award(i < 2 ? ace : reliever, L, 4, year);
        seasons[i]->defense_award_winners[0][6] = hitter->id;
        award(hitter, L, 7, year);
        seasons[i]->award_10_winner[0] = hitter->id;
    }
    // Placed in the first year on purpose: if it were counted, the slugger would already show a 2
    // there, but the line expected for Y - 3 has no number.
    award(hitter, L + 50, 5, Y - 3);  // another league's
    // The only pitching line added for either winner. The ace's seasons find none and print zeros,
    // while the last line shows 40.0 innings.
    pitch(reliever, Y - 1, team(0), 40, 0);

    const std::string text = page(72, 0, -1);
    EXPECT_NE(text.find("<TS NORTH &amp; &quot;UPPER&quot; AWARD WINNERS|Best &amp; Brightest>"), std::string::npos)
        << "title and subtitle in upper case";
    const std::vector<std::string> lines = all_of(text, "<W ([^>\n]*)>");
    ASSERT_EQ(lines.size(), 3u) << "the running season has no entry yet";
    const std::string none = "0-0, 0.00 ERA, 0.0 IP, 0 K, .0 VORP|";
    EXPECT_EQ(lines[0], std::to_string(Y - 3) + " g|Jo Slugger|g|Jo Ace|g|" + none);
    EXPECT_EQ(lines[1], std::to_string(Y - 2) + " |Jo Slugger (2 )|g|Jo Ace (2 )|g|" + none)
        << "the same winners keep their shade; the second win is counted";
    EXPECT_EQ(lines[2].rfind(std::to_string(Y - 1) + " g|Jo Slugger (3 )|g|Jo Pen||0-0, 0.00 ERA, 40.0 IP", 0), 0u)
        << "a new winner changes the shade; no saves part: " << lines[2];
    EXPECT_EQ(lines[2].back(), '|') << "the rookie column is never coloured";

    const std::string gloves = page(73, 0, -1);
    EXPECT_EQ(all_of(gloves, "<G ([^>\n]*)>"),
              (std::vector<std::string>{std::to_string(Y - 3) + "|J. Slugger|g|", std::to_string(Y - 2) +
                                        "|J. Slugger (2 )|g|", std::to_string(Y - 1) + "|J. Slugger (3 )|g|"}));
    EXPECT_NE(gloves.find("<END 3 Years>"), std::string::npos);
    EXPECT_EQ(all_of(page(74, 0, -1), "<C ([^>\n]*)>"),
              (std::vector<std::string>(3, "Jo Slugger|g"))) << "the custom award's name carries no count";
    // The winners above were set for place 0 alone, so the list of place 1 must not name him.
    EXPECT_EQ(count_in_page(page(72, 1, -1), "Slugger"), 0u) << "the other sub-league's winners";
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
}

// The headline comes again above the 31st, 61st ... line, never after a
// table's last.
TEST_F(HistorySeasonPages, RepeatedHeadlines)
{
    // One letter per headline and one per line turn the file into a picture of the table: H and A
    // are the two headlines, "g." a shaded line and "." a plain one.
    ECHO_TEMPLATES echo({{"t_head.tpl", "H"}, {"t_again.tpl", "A"}, {"t_line.tpl", "[%CLASS]."}});
    std::string fifteen;
    for (int32_t i = 0; i < 15; ++i)
        fifteen += "g..";  // thirty lines, every second shaded
    const struct {
        int32_t lines;
        std::string text;
    } cases[] = {
        {0, ""},
        {1, "Hg."},
        {30, "H" + fifteen},
        {31, "H" + fifteen + "Ag."},
        {61, "H" + fifteen + "A" + fifteen + "Ag."},
    };
    for (const auto& c : cases) {
        FOLDER folder;
        ASSERT_TRUE(folder.set_path_if_exists(history().c_str()));
        DATA_FILE* file = TEMPLATES_ENGINE::open_target_file("lines.html", &folder);
        ASSERT_TRUE(file);
        // Made anew for each case, because it carries the line count and the shade from one append
        // to the next. No prepare_headline is given, so both headlines are written without values
        // of their own.
        HISTORY_TABLE_LINES lines{file, "t_head.tpl", "t_again.tpl"};
        TEMPLATES_ENGINE* line = report_template("t_line.tpl");
        for (int32_t i = 0; i < c.lines; ++i) {
            // The same template object is used for all lines, so the values of the line before
            // have to be cleared first.
            line->clear_token_values();
            lines.append(line);
        }
        EXPECT_EQ(lines.written, c.lines);
        // The file is closed before it is read, so that the lines still buffered are on the disk.
        ASSERT_TRUE(TEMPLATES_ENGINE::close_target_file(file));
        EXPECT_EQ(read_report_file(history() / "lines.html"), c.text) << c.lines;
    }
}

// The fielding register: a starter from half the schedule's games on, the
// catcher's thrown-out rate; the rookies and the drafted players.
TEST_F(HistorySeasonPages, RegistersRookiesAndDraft)
{
    ECHO_TEMPLATES echo({
        {"history_fielding_reg_line1.tpl", "<F1 [%Player_Name]|[%Starter]|[%RSA]|[%RTO]|[%PB]>\n"},
        {"history_fielding_reg_line2.tpl", "<F2 [%Player_Name]|[%Starter]|[%RTO]>\n"},
        {"history_fielding_reg_table_end.tpl", "<END [%Count]>\n"},
        {"history_sl_rookies_batting_line.tpl", "<RB [%Player_Name]|[%FromTo]|[%G]>\n"},
        {"history_sl_rookies_pitching_line.tpl", "<RP [%Player_Name]|[%FromTo]|[%G]>\n"},
        {"history_sl_rookies_batting_table_end.tpl", "<RBEND [%Count]>\n"},
        {"history_sl_rookies_pitching_table_end.tpl", "<RPEND [%Count]>\n"},
        {"history_sl_drafted_batters_line.tpl", "<DB [%Player_Name]|[%Rd]|[%Pick]|[%COLOR]|[%LINKCLASS]|[%G]>\n"},
        {"history_sl_drafted_pitchers_line.tpl", "<DP [%Player_Name]|[%Rd]|[%COLOR]|[%LINKCLASS]>\n"},
        {"history_sl_drafted_batters_table_end.tpl", "<DBEND [%Count]>\n"},
        {"history_sl_drafted_pitchers_table_end.tpl", "<DPEND [%Count]>\n"},
    });
    // Half of 162 is 81. The regular with 81 starts at catcher is marked as a starter, the backup
    // with 80 is not, which tests the limit from both sides.
    league->rules_schedule_games_per_team = 162;
    PLAYER* regular = new_player("Regular", 2);
    field(regular, OLD_YEAR, team(0), 2, 90, 81, 40, 10);
    // A second position with 2 starts. His 81 starts as a catcher must not carry over, so the
    // other position's line has no mark, and a non-breaking space in place of the catcher's rate.
    field(regular, OLD_YEAR, team(0), 3, 10, 2, 0, 0);
    PLAYER* backup = new_player("Backup", 2);
    field(backup, OLD_YEAR, team(0), 2, 85, 80, 0, 0);
    // Both also need a batting line: their first one falls in 1990, which puts them among the
    // rookies further down.
    for (PLAYER* player : {regular, backup})
        bat(player, OLD_YEAR, team(0), 90);
    const std::string fielders = page(67, 0, OLD_YEAR);
    EXPECT_EQ(all_of(fielders, "<F1 ([^>]*)>"),
              (std::vector<std::string>{"Jo Backup||0|0.0|0", "Jo Regular|X|40|25.0|0"}));
    EXPECT_EQ(all_of(fielders, "<F2 ([^>]*)>"), (std::vector<std::string>{"Jo Regular||&#160;"}))
        << "each position's games alone";
    // Eight tables are closed although only two positions have players, so an empty position still
    // gets its table and count.
    EXPECT_EQ(count_in_page(fielders, "<END "), 8u);
    EXPECT_NE(fielders.find("<END 2 Players>"), std::string::npos);

    // Rookies of the season: his first batting line decides, pitching lines
    // count only without one; the career in the league so far.
    PLAYER* newcomer = new_player("Newcomer", 7);
    bat(newcomer, OLD_YEAR, team(0), 50);
    bat(newcomer, OLD_YEAR + 2, team(0), 60);
    PLAYER* two_way = new_player("Twoway", 7);
    // Pitching in 1989 does not make him a rookie of that year, because he has a batting line and
    // the first of those, in 1990, decides. He is listed with the batters and with his 10 batting
    // games.
    pitch(two_way, OLD_YEAR - 1, team(0), 5, 0);
    bat(two_way, OLD_YEAR, team(0), 10);
    PLAYER* arm = new_player("Arm", 1);
    pitch(arm, OLD_YEAR, team(1), 20, 3);
    const std::string rookies = page(69, 1, OLD_YEAR);
    EXPECT_EQ(all_of(rookies, "<RB ([^>]*)>"),
              (std::vector<std::string>{"Jo Backup|" + std::to_string(OLD_YEAR) + "|90",
                                        "Jo Newcomer|" + std::to_string(OLD_YEAR) + "-" +
                                            std::to_string(OLD_YEAR + 2) + "|110",
                                        "Jo Regular|" + std::to_string(OLD_YEAR) + "|90",
                                        "Jo Twoway|" + std::to_string(OLD_YEAR) + "|10"}));
    EXPECT_EQ(all_of(rookies, "<RP ([^>]*)>"),
              (std::vector<std::string>{"Jo Arm|" + std::to_string(OLD_YEAR) + "|20"}));
    EXPECT_NE(rookies.find("<RBEND >"), std::string::npos) << "the batters' table has no count";
    // Four batters and one pitcher: the count under the second table covers both.
    EXPECT_NE(rookies.find("<RPEND 5 Players>"), std::string::npos);

    // The draft of the year: round 1, the supplemental picks, round 2.
    auto drafted = [&](const char* name, int32_t position, int32_t round, int32_t pick, bool supplemental) {
        PLAYER* player = new_player(name, position);
        player->draft_league_id = L;
        player->draft_year = uint16_t(OLD_YEAR);
        player->draft_round = uint8_t(round);
        player->draft_pick = uint8_t(pick);
        player->draft_supplemental = supplemental;
        player->draft_team_id = team(0)->team_id;
        return player;
    };
    // The players are created out of draft order, so the lists have to be sorted. Extra's
    // supplemental pick 3 comes after First's regular pick 5, as the supplemental picks follow the
    // whole round.
    drafted("Second", 7, 2, 1, false);
    PLAYER* extra = drafted("Extra", 7, 1, 3, true);
    // His 12 games give his link the class a1. The drafted batters without any record get m and 0
    // games, and among the pitchers Worked and Lefty differ in the same way.
    bat(extra, OLD_YEAR + 1, team(0), 12);
    drafted("First", 6, 1, 5, false);
    drafted("Lefty", 1, 1, 4, true);
    PLAYER* worked = drafted("Worked", 1, 1, 2, false);
    pitch(worked, OLD_YEAR + 1, team(0), 9, 0);
    const std::string draft = page(70, 0, OLD_YEAR);
    EXPECT_EQ(all_of(draft, "<DB ([^>]*)>"),
              (std::vector<std::string>{"Jo First|1|5|light|m|0", "Jo Extra|1 (S)|3||a1|12", "Jo Second|2|1|light|m|0"}));
    EXPECT_EQ(all_of(draft, "<DP ([^>]*)>"), (std::vector<std::string>{"Jo Worked|1|s|a1", "Jo Lefty|1|m|m"}));
    EXPECT_NE(draft.find("<DBEND 3 Batters Drafted>"), std::string::npos);
    EXPECT_NE(draft.find("<DPEND 2 Pitchers Drafted>"), std::string::npos);
    // A year without a draft still gets its table, with a count of 0.
    EXPECT_NE(page(70, 0, OLD_YEAR - 5).find("<DBEND 0 Batters Drafted>"), std::string::npos);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
}

// Damaged season records and a missing template give a page without a
// crash; a page the disk cannot hold is reported.
TEST_F(HistorySeasonPages, BadInputAndFailedWrites)
{
    LEAGUE_HISTORY* entry = add_entry(OLD_YEAR);
    SUB_LEAGUE* sub = add_structure(entry, "Damaged");
    // The null division takes index 0, which is why the two lines after the next reach for index 1
    // to add the bad team ids.
    sub->divisions.add(nullptr);
    add_division(sub, "Ghosts", {team(0)});
    static_cast<DIVISION*>(sub->divisions.get(1))->add_team_id(-7);
    static_cast<DIVISION*>(sub->divisions.get(1))->add_team_id(123456);
    auto* series = new PLAYOFF_SERIES;
    series->team_id0 = 99999;
    series->team_id1 = -3;
    // Far beyond the named rounds, with two ids that name no team. The expected line has an empty
    // round and empty names around " over ", so neither lookup may read out of range.
    series->round = 200;
    entry->playoff_series.add(series);
    entry->playoff_series.add(nullptr);
    entry->hitter_award_winner[0] = -4;
    entry->allstars[0][0] = 1 << 30;
    {
        ECHO_TEMPLATES echo({{"history_sl_post_season_results_line.tpl", "<S [%Text1]|[%Text2]>"}});
        // Removed from the folder of the replaced templates, so the page finds no leader box and
        // has to raise a message box. The block closes before the runs below, which expect none.
        fs::remove(echo.folder / "history_sl_leaders_box.tpl");
        const std::string text = page(64, 0, OLD_YEAR);
        EXPECT_NE(text.find("<S | over , 0-0>"), std::string::npos);
        EXPECT_FALSE(boxes.empty()) << "the missing template is told";
    }
    boxes.clear();
    stub_report_tree_targets(kit->html(), *database);
    // The places are one that exists, two that are out of range on either side and one just past
    // the league's two. The pages themselves are not read: coming through without a crash or a
    // message box is the test.
    for (int32_t type : {64, 65, 66, 67, 68, 69, 70})
        for (const int32_t place : {0, -1, 2, 1 << 30})
            make_history_report(nullptr, type, L, place, -1, -1, OLD_YEAR, 0, 0, -1);
    for (int32_t type : {72, 73, 74})
        make_history_report(nullptr, type, L, -5, -1, -1, -1, 0, 0, -1);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);

    // Each page cut off halfway between its frame and its whole length:
    // the body's writes fail, and the page is not taken as written.
    for (int32_t type : {64, 65, 67, 68, 69, 72}) {
        const int32_t year = type == 72 ? -1 : Y;
        const KELM_STRING name = make_history_report(nullptr, type, L, 0, -1, -1, year, 0, 0, -1);
        const auto whole = fs::file_size(history() / name.c_str());
        // Place 7 does not exist, so this page is the bare frame and its size tells where the body
        // begins to add bytes.
        const KELM_STRING frame_name = make_history_report(nullptr, type, L, 7, -1, -1, year, 0, 0, -1);
        const auto frame = fs::file_size(history() / frame_name.c_str());
        // Guarantees at least 100 bytes between the limit and either size. The frame then fits,
        // and the cut falls inside the body.
        ASSERT_GT(whole, frame + 200) << type;
        const int result = run_with_file_size_limit(rlim_t((whole + frame) / 2), [&] {
            // Starts as true, so the result can be 0 only if the report itself withdraws it.
            // Starting from false would let a report that never sets it pass.
            bool written = true;
            make_history_report(nullptr, type, L, 0, -1, -1, year, 0, 0, -1, &written);
            return written ? 1 : 0;
        });
        EXPECT_EQ(result, 0) << type << ": a page cut short is reported";
    }
}

// Every sub-league season page of the kit's seasons, winners and all-stars
// named, from the installed templates: well-formed, escaped, and every
// player and team link leads to a page.
TEST_F(HistorySeasonPages, EverySeasonPageIsValid)
{
    stub_report_tree_targets(kit->html(), *database);
    stub_league_pictures(kit->html(), *league);
    // Empty files under the names of the transaction and injury logs, so that links to them lead
    // somewhere. The names are written out with 1 as the league id, as are those read at the end
    // of the test.
    for (int32_t year = league->get_first_history_year(); year <= Y; ++year)
        for (const std::string& log : {"league_1_transactions_0_" + std::to_string(year) + ".html",
                                       "league_1_injuries_" + std::to_string(year) + ".html"})
            std::ofstream(history() / log, std::ios::binary).flush();
    // Null entries are skipped, so twenty real players are found. The highest index used below is
    // 15, for the ninth position.
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < database->players.count && ids.size() < 20; ++i)
        if (const auto* player = static_cast<const PLAYER*>(database->players.get(i)))
            ids.push_back(player->id);
    ASSERT_EQ(ids.size(), 20u);
    for (int32_t i = 0; i < league->histories.count; ++i) {
        auto* entry = static_cast<LEAGUE_HISTORY*>(league->histories.get(i));
        for (int32_t s = 0; s < LEAGUE_HISTORY_SUB_LEAGUES; ++s) {
            entry->hitter_award_winner[s] = ids[0];
            entry->pitcher_award_winner[s] = ids[1 + i];
            entry->rookie_award_winner[s] = ids[5];
            entry->award_10_winner[s] = ids[6];
            // Position 4 stays without a winner, so each season also has a gap among the gloves.
            // That leaves the eight that are counted at the end.
            for (int32_t p = 1; p <= 9; ++p)
                entry->defense_award_winners[s][p] = p == 4 ? 0 : ids[6 + p];
            for (int32_t slot = 0; slot < 11; ++slot)
                entry->allstars[s][slot] = ids[slot + 2 * s];
        }
    }
    // The history start page and the league's index, which the frame links.
    make_history_report(nullptr, 52, -1, -1, -1, -1, -1, 0, 0, -1);
    make_history_report(nullptr, 53, L, -1, -1, -1, -1, 0, 0, -1);
    std::vector<std::string> names;
    for (int32_t s = 0; s < league->sub_leagues.count; ++s) {
        for (int32_t year = league->get_first_history_year(); year <= Y; ++year)
            for (int32_t type = 64; type <= 70; ++type)
                names.push_back(make_history_report(nullptr, type, L, s, -1, -1, year, 0, 0, -1).c_str());
        for (int32_t type : {72, 73, 74})
            names.push_back(make_history_report(nullptr, type, L, s, -1, -1, -1, 0, 0, -1).c_str());
    }
    // Checked in a second loop, after all pages are written: they link to each other, and a page
    // tested straight away would point to files not yet made.
    for (const std::string& name : names) {
        stub_page_images(history() / name);
        EXPECT_TRUE(check_report_page(history() / name)) << name;
        const std::string text = read_report_file(history() / name);
        EXPECT_EQ(text.find("Brindle <North>"), std::string::npos) << name;
    }
    const std::string current = read_report_file(history() / ("sl_stats_1_0_" + std::to_string(Y) + ".html"));
    EXPECT_EQ(count_in_page(current, "<table class=\"leader_box\">"), 51u);
    const std::string past = read_report_file(history() / ("sl_stats_1_0_" + std::to_string(Y - 1) + ".html"));
    // Hitter, pitcher and rookie, eight gloves and eleven all-stars make 22. The links in the
    // leader boxes begin with their class and not with href, so the search text does not count
    // them.
    EXPECT_EQ(count_in_page(past, "<a href=\"../players/player_"), size_t(3 + 8 + 11)) << "winners and all-stars";
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0]);
}
