/*
 * Builds one small league for the whole suite, writes its history pages and checks the managers'
 * index, the managers' leader boxes, the players' index and the pages of one letter. Most tests
 * first put echo templates in place, which print each token as a name and value, so that the
 * checks read values and not HTML. The kit is shared and people stay in its database from one test
 * to the next, so many checks find a person by id and do not rely on a page's full contents.
 * Builders are also called directly, with letters they must refuse, and the last test writes the
 * section with the installed templates and checks pages and links.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_accomplishment.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "reports/history/history_managers.h"
#include "reports/history/history_report.h"
#include "reports/history/history_sections.h"
#include "reports/templates_engine.h"
#include "reports/testing/history_records_test_kit.h"
#include "reports/testing/history_test_kit.h"
#include "reports/testing/report_test_kit.h"

namespace fs = std::filesystem;

namespace {

// The tokens of one manager's line. The human manager and the coach templates echo the same list,
// so one set of checks can read both kinds of line.
const std::vector<std::string> MANAGER_LINE = {"Manager_ID", "Manager_Name", "Years",      "FromTo",
                                               "G",          "W",            "L",          "WPct",
                                               "BestFinish", "WorstFinish",  "PlayoffApp", "Championships",
                                               "CLASS"};
// One line of the players' index holds two letters, which is why the letter and list tokens come
// in pairs numbered 1 and 2.
const std::vector<std::string> INDEX_LINE = {"Letter1", "Letter1_Lower", "Playerlist1", "Letter2",
                                             "Letter2_Lower", "Playerlist2", "League_ID", "CLASS"};

// One season of a manager or coach. It is filled by position, as in {2011, 95, 67, 1, 0, 1, 1}:
// 95-67, finished first, role 0, made the playoffs and won them. A new field in the middle would
// shift the values in every test.
struct SEASON {
    int32_t year;
    int16_t w, l;
    int16_t pos;
    uint8_t role;
    uint8_t playoffs, won;
};

// Games are not given but added up from wins and losses, so 40-41 makes 81. The league is fixed at
// 1, the one whose pages are read here. The entry is allocated with new, and the callers put it
// straight into a person's history list.
TEAM_HISTORY* season_entry(int32_t team_id, const SEASON& s)
{
    auto* entry = new TEAM_HISTORY(team_id);
    entry->year = s.year;
    entry->league_id = 1;
    entry->w = s.w;
    entry->l = s.l;
    entry->g = int16_t(s.w + s.l);
    entry->pos = s.pos;
    entry->person_role = s.role;
    entry->made_playoffs = s.playoffs;
    entry->won_playoffs = s.won;
    return entry;
}

// The boxes of the leaders page, each on its line: "<<Title=..|" and a
// "@..;" per person.
std::vector<std::string> boxes_of(const std::string& text)
{
    // The pieces come back without the "<<" marker, so a box starts with its "Title=", which the
    // title check relies on.
    return marked(text, "<<");
}

}  // namespace

// Fixture over one league that is built once for the suite. What a test adds to the database or
// switches in the world's settings is still there for the tests after it.
class HistoryPeople : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The kit is released from its smart pointer into the static member, so TearDownTestSuite
        // must delete it. It may be null when the league could not be built, hence the test before
        // the past seasons are added.
        kit = small_report_league().release();
        if (kit)
            add_report_past_seasons(kit->league, 3);
    }
    static void TearDownTestSuite()
    {
        delete kit;
        kit = nullptr;
    }
    // Fails each test at its start when there is no kit, before a helper can follow the null
    // pointer.
    void SetUp() override { ASSERT_TRUE(kit); }
    fs::path history() const { return kit->html() / "history"; }
    // Turns a position in the league's team list into the id that histories and players are keyed
    // by. The index is not checked, so it has to lie inside the league's number of teams.
    int32_t team_id(int32_t index) const
    {
        PTRARRAY teams;
        kit->league->get_teams(&teams, true);
        return static_cast<TEAM*>(teams.get(index))->team_id;
    }
    // Writes the page of the given type afresh and reads it back from the history folder. The
    // report returns the file name it wrote, so the tests need not know how names are formed. The
    // letter is used by the by-letter types and stays null for the others.
    std::string page(int32_t type, const char* letter = nullptr) const
    {
        const KELM_STRING name = make_history_report(letter, type, 1, -1, -1, -1, -1, 0, 0, 1);
        return read_report_file(history() / name.c_str());
    }
    // Puts all the seasons on the league's first team and adds the person to the database only
    // when his history is complete. The pointer stays usable in the test, which needs it to read
    // the id or to mark him deleted.
    HUMAN_MANAGER* manager(const char* first, const char* last, std::initializer_list<SEASON> seasons) const
    {
        auto* person = new HUMAN_MANAGER();
        person->set_first_name(kit->database, first);
        person->set_last_name(kit->database, last);
        for (const SEASON& s : seasons)
            person->job_history.add(season_entry(team_id(0), s));
        kit->database->add_human_manager(person);
        return person;
    }
    // A maker of players for league 1 and its first team. Each test makes its own, but the players
    // it adds stay in the shared database.
    RECORD_PLAYERS players() const { return RECORD_PLAYERS(kit->database, 1, team_id(0)); }

    // Static, because the suite's set-up and tear-down run without a fixture object, while every
    // test gets a new one.
    static SMALL_REPORT_LEAGUE* kit;
};

SMALL_REPORT_LEAGUE* HistoryPeople::kit = nullptr;

// Checks the sums in one manager's and one coach's line, their order by name, the shading of lines
// and the setting that lets coaches in.
TEST_F(HistoryPeople, ManagersIndexSummarisesEachRecord)
{
    HUMAN_MANAGER* two_teams = manager("Two", "Teams <Man>", {{2010, 40, 41, 3, 0, 0, 0},
                                                              {2010, 30, 51, 5, 0, 0, 0},
                                                              {2011, 95, 67, 1, 0, 1, 1}});
    HUMAN_MANAGER* gone = manager("Gone", "Aaaa", {{2011, 50, 50, 2, 0, 0, 0}});
    // Marked only after he is in the database, so the record is present and has to be passed over
    // by its flag. His name, Aaaa, would sort ahead of the coach's.
    gone->deleted = 1;
    auto* coach = new COACH();
    coach->set_first_name(kit->database, "Coach");
    coach->set_last_name(kit->database, "Aaab");
    // Two seasons as manager, one without a job and one in another role. The fourth, 60-40 and
    // sixth with a title, must stay out of every sum except Years: wins are 80 + 90 + 85 = 255,
    // games 3 x 162 = 486, and 255 / 486 gives .525. The finishes 4, 2 and 3 give 2nd and 4th.
    for (const SEASON& s : {SEASON{2010, 80, 82, 4, STAFF_JOB_MANAGER, 0, 0}, SEASON{2011, 90, 72, 2, STAFF_JOB_MANAGER, 1, 0},
                            SEASON{2012, 85, 77, 3, STAFF_JOB_NONE, 0, 0}, SEASON{2013, 60, 40, 6, 3, 1, 1}})
        coach->team_histories.add(season_entry(team_id(1), s));
    kit->database->coaches.add(coach);
    // The markers @M| and @C| tell the two line templates apart but have the same length, which
    // the shading loop below needs.
    ECHO_TEMPLATES echo({{"history_all_managers_line.tpl", "@M|" + echo_of(MANAGER_LINE) + "\n"},
                         {"history_all_managers_coach_line.tpl", "@C|" + echo_of(MANAGER_LINE) + "\n"},
                         {"history_all_managers_table_start.tpl",
                          "START|" + echo_of({"LEAGUE_ID", "TITLE", "SUBTITLE_UPPER"}) + "\n"}});
    // Has to be on before the page is written, or the coach would have no line.
    kit->database->world->settings.complete_coaching = 1;
    std::string text = page(85);
    EXPECT_EQ(echoed(text, "SUBTITLE_UPPER"), "MANAGERS INDEX");
    EXPECT_EQ(echoed(text, "LEAGUE_ID"), "1");
    const std::vector<std::string> coaches = marked(text, "@C|");
    const std::vector<std::string> managers = marked(text, "@M|");
    // Finds a person's line by his whole id, so 1 does not match 12. An empty string means that he
    // is not on the page.
    auto line_of = [](const std::vector<std::string>& lines, const PERSON* person) {
        for (const std::string& line : lines)
            if (echoed(line, "Manager_ID") == std::to_string(person->id))
                return line;
        return std::string();
    };
    EXPECT_EQ(line_of(managers, gone), "") << "a deleted manager is never printed";
    const std::string c = line_of(coaches, coach);
    ASSERT_FALSE(c.empty()) << text;
    EXPECT_EQ(echoed(c, "Years"), "4") << "every season in the league counts";
    EXPECT_EQ(echoed(c, "FromTo"), "2010-2012") << "the seasons he managed";
    EXPECT_EQ(echoed(c, "G"), "486");
    EXPECT_EQ(echoed(c, "W"), "255");
    EXPECT_EQ(echoed(c, "WPct"), ".525");
    EXPECT_EQ(echoed(c, "BestFinish"), "2nd");
    EXPECT_EQ(echoed(c, "WorstFinish"), "4th");
    EXPECT_EQ(echoed(c, "PlayoffApp"), "1");
    EXPECT_EQ(echoed(c, "Championships"), "0");
    const std::string m = line_of(managers, two_teams);
    // An assertion and not an expectation, since the checks below would all fail on an empty line
    // and hide the real cause. The values come from three entries: wins 40 + 30 + 95 = 165 and
    // losses 41 + 51 + 67 = 159, with two of the entries in 2010.
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(echoed(m, "Manager_Name"), "Two Teams &lt;Man&gt;");
    EXPECT_EQ(echoed(m, "Years"), "2") << "two teams in one season are one season";
    EXPECT_EQ(echoed(m, "FromTo"), "2010-2011");
    EXPECT_EQ(echoed(m, "W"), "165");
    EXPECT_EQ(echoed(m, "L"), "159");
    EXPECT_EQ(echoed(m, "BestFinish"), "1st");
    EXPECT_EQ(echoed(m, "WorstFinish"), "5th");
    EXPECT_EQ(echoed(m, "Championships"), "1");
    // By name: the coach Aaab comes before Teams; one alternation for both.
    EXPECT_LT(text.find("Manager_ID=" + std::to_string(coach->id) + "|"),
              text.find("Manager_ID=" + std::to_string(two_teams->id) + "|"));
    // Walks managers and coaches together in page order. The 4 skips the line break and the three
    // characters of the marker. The first line is number 0 and has class g, the next has none,
    // whichever kind each of them is.
    size_t printed = 0;
    for (size_t at = text.find("\n@"); at != std::string::npos; at = text.find("\n@", at + 1)) {
        const std::string line = text.substr(at + 4, text.find('\n', at + 1) - at - 4);
        EXPECT_EQ(echoed(line, "CLASS"), printed++ % 2 ? "" : "g") << line;
    }
    // The same people again with coaches switched off: the coach's line must go while the human
    // manager's stays.
    kit->database->world->settings.complete_coaching = 0;
    text = page(85);
    EXPECT_TRUE(marked(text, "@C|").empty()) << "without the coaches option only human managers";
    EXPECT_FALSE(line_of(marked(text, "@M|"), two_teams).empty());
    // Left on, because the world is shared with the tests that follow.
    kit->database->world->settings.complete_coaching = 1;
}

// Checks the four leader boxes: their titles, how deleted managers use up places, how ties are
// ordered and that the shading runs on from box to box.
TEST_F(HistoryPeople, ManagersLeadersBoxes)
{
    HUMAN_MANAGER* even = manager("Ninety", "Seventytwo", {{2011, 90, 72, 1, 0, 0, 0}});
    manager("Seventy", "Eightytwo", {{2011, 70, 82, 4, 0, 0, 0}});
    // Sixty more, two of them deleted among the first fifty by wins (once
    // all are in: the database reuses a deleted record's slot).
    std::vector<HUMAN_MANAGER*> many;
    // Records run from 100-62 down to 41-121, one win apart. Number 10 is therefore 90-72, the
    // same as Seventytwo, which sets up the tie checked below.
    for (int i = 0; i < 60; ++i)
        many.push_back(manager("Many", ("Manager" + std::to_string(i)).c_str(),
                               {{2012, int16_t(100 - i), int16_t(62 + i), 2, 0, 0, 0}}));
    // Numbers 5 and 40 have 95 and 60 wins, so both fall within the first fifty by wins and leave
    // gaps there.
    many[5]->deleted = 1;
    many[40]->deleted = 1;
    // The box template opens with "<<", and the cell templates wrap the finished box. The word
    // FIRST can then show that only the first box went into the first cell's template.
    ECHO_TEMPLATES echo({{"history_all_managers_leaders_box_start.tpl", "<<Title=[%Title]|"},
                         {"history_all_managers_leaders_box_end.tpl", ">>"},
                         {"history_all_managers_leaders_line_manager.tpl",
                          "@" + echo_of({"Manager_ID", "Manager_Name", "VALUE", "CLASS"}) + ";"},
                         {"history_all_managers_leaders_line_coach.tpl",
                          "@" + echo_of({"Coach_ID", "Coach_Name", "VALUE", "CLASS"}) + ";"},
                         {"history_all_managers_leaders_table_cell_1st.tpl", "FIRST[%BOX]\n"},
                         {"history_all_managers_leaders_table_cell.tpl", "[%BOX]\n"}});
    const std::string text = page(86);
    const std::vector<std::string> boxes = boxes_of(text);
    // Stops the test here when a box is missing, as the checks below index all four.
    ASSERT_EQ(boxes.size(), 4u) << text;
    EXPECT_EQ(count_in_page(text, "FIRST<<Title=Wins|"), 1u);
    // Titles are compared as they stand in the page, with the percent sign and the greater-than
    // sign escaped.
    const char* titles[] = {"Wins", "Win&#37;", "Losses", "W &gt; .500"};
    for (int b = 0; b < 4; ++b)
        EXPECT_EQ(boxes[b].substr(0, boxes[b].find('|')), std::string("Title=") + titles[b]) << b;
    // The fifty places are taken before deleted managers are dropped: 50 - 2 = 48 lines.
    EXPECT_EQ(count_in_page(boxes[0], "@"), 48u) << "two deleted places are not filled";
    // The bar at the end of the key keeps id 1 from matching 12. Reading from the key onwards
    // makes the first VALUE found the person's own, and "(absent)" cannot be mistaken for an empty
    // value.
    auto value_of = [&](int box, const PERSON* person) {
        const std::string key = "Manager_ID=" + std::to_string(person->id) + "|";
        const size_t at = boxes[box].find(key);
        return at == std::string::npos ? std::string("(absent)") : echoed(boxes[box].substr(at), "VALUE");
    };
    // 90 wins in 162 games are .5556, shown as .556. The same record is written the other way
    // round in the second box.
    EXPECT_EQ(value_of(0, even), "90 (.556)");
    EXPECT_EQ(value_of(1, even), ".556 (90-72)");
    // Equal values keep the name order: Manager10 and Seventytwo share
    // 90-72, and M comes before S in the boxes that show them (fifty lose
    // more).
    const std::string tie_key = "Manager_ID=" + std::to_string(many[10]->id) + "|";
    const std::string even_key = "Manager_ID=" + std::to_string(even->id) + "|";
    ASSERT_NE(boxes[0].find(tie_key), std::string::npos);
    for (int b : {0, 1, 3}) {
        ASSERT_NE(boxes[b].find(even_key), std::string::npos) << b;
        EXPECT_LT(boxes[b].find(tie_key), boxes[b].find(even_key)) << b;
    }
    // The alternation runs through all four boxes.
    EXPECT_EQ(echoed(boxes[0].substr(boxes[0].find('@')), "CLASS"), "g");
    // Whether the second box starts shaded depends on how many lines the first one had. After 48,
    // an even number, it starts with g again.
    const size_t first_lines = count_in_page(boxes[0], "@");
    EXPECT_EQ(echoed(boxes[1].substr(boxes[1].find('@')), "CLASS"), first_lines % 2 ? "" : "g");
    // Wins, largest first.
    int previous = 1000;
    // Reads the number behind each "VALUE=", which is six characters long. The conversion stops at
    // the space, so "90 (.556)" gives 90. Equal neighbours are allowed.
    for (size_t at = boxes[0].find("VALUE="); at != std::string::npos; at = boxes[0].find("VALUE=", at + 1)) {
        const int wins = std::stoi(boxes[0].substr(at + 6));
        EXPECT_LE(wins, previous);
        previous = wins;
    }
}

// Checks the texts of the boxes from records made by hand, without a league or a page.
TEST(HistoryManagerBoxes, ValuesOfARecord)
{
    // One record and its four texts, in the order of boxes 1 to 4.
    struct CASE {
        int16_t games, wins, losses;
        const char* texts[4];
    };
    // The fourth text is wins minus losses, so 70-82 gives -12. The 1-0 record shows that a
    // perfect percentage keeps its leading 1, and the empty one that no games give .000.
    const CASE cases[] = {{162, 90, 72, {"90 (.556)", ".556 (90-72)", "72 (.556)", "18 (90-72)"}},
                          {152, 70, 82, {"70 (.461)", ".461 (70-82)", "82 (.461)", "-12 (70-82)"}},
                          {1, 1, 0, {"1 (1.000)", "1.000 (1-0)", "0 (1.000)", "1 (1-0)"}},
                          {0, 0, 0, {"0 (.000)", ".000 (0-0)", "0 (.000)", "0 (0-0)"}}};
    for (const CASE& c : cases) {
        WIN_LOSS_RECORD record;
        record.games = c.games;
        record.wins = c.wins;
        record.losses = c.losses;
        // The percentage is worked out here, and a record without games takes 0 so that nothing is
        // divided by zero.
        record.pct = c.games ? double(c.wins) / c.games : 0.0;
        // Boxes count from 1 and the texts from 0, hence the minus one.
        for (int box = 1; box <= 4; ++box)
            EXPECT_EQ(manager_box_value(box, record), c.texts[box - 1]) << c.wins << "-" << c.losses << " " << box;
    }
}

// Checks the pairing of letters into lines, and which five players a letter shows and in what
// order.
TEST_F(HistoryPeople, IndexOfAllPlayersByLetter)
{
    RECORD_PLAYERS made = players();
    // Adds a player with one season and then sets that season's value directly, since the index
    // ranks by the career value and not by hits.
    auto batter = [&](const char* last, double vorp, int16_t year) {
        PLAYER* player = made.add("Kay", last);
        made.bat(player, year, 500, 120)->vorp = vorp;
        return player;
    };
    std::vector<PLAYER*> k;
    // Values 1 to 7, all ending in 2006. Only five names fit on a letter, so the lower ones must
    // drop off once the next two players are added.
    for (int i = 0; i < 7; ++i)
        k.push_back(batter(("Kk" + std::to_string(i)).c_str(), 1.0 + i, 2006));
    // Equal rounded values (5): the later career end first, then the
    // lower id.
    PLAYER* earlier = batter("Ka", 5.2, 2006);
    PLAYER* later = batter("Kb", 4.8, 2008);
    // His value of 50 would put him first on K if the initial were compared without regard to
    // case.
    batter("kz", 50.0, 2006);   // a lower-case initial: on no letter
    made.add("Kay", "Knone");   // no line in the league
    // The link text ends in a space and a line break on purpose: the list can match only if each
    // link is trimmed before the next comma.
    ECHO_TEMPLATES echo({{"history_all_players_line.tpl", "@" + echo_of(INDEX_LINE) + "\n"},
                         {"history_all_players_link.tpl", "[[%Player_ID]] \n"}});
    const std::string text = page(60);
    const std::vector<std::string> lines = marked(text, "@");
    // 26 letters, two to a line, make 13 lines.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(echoed(lines[0], "Letter1"), "A");
    EXPECT_EQ(echoed(lines[0], "Letter2"), "B");
    EXPECT_EQ(echoed(lines[0], "Letter2_Lower"), "b");
    EXPECT_EQ(echoed(lines[0], "CLASS"), "g");
    EXPECT_EQ(echoed(lines[1], "CLASS"), "");
    EXPECT_EQ(echoed(lines[12], "Letter1"), "Y");
    EXPECT_EQ(echoed(lines[12], "Letter2"), "Z");
    EXPECT_EQ(echoed(lines[12], "League_ID"), "1");
    // Builds the expected list in the form the link template gives, as in "[7], [6]".
    auto ids = [](std::initializer_list<const PLAYER*> players) {
        std::string list;
        for (const PLAYER* player : players)
            list += (list.empty() ? "[" : ", [") + std::to_string(player->id) + "]";
        return list;
    };
    // K is the eleventh letter: the first of the sixth line.
    EXPECT_EQ(echoed(lines[5], "Letter1"), "K");
    // The rounded values are 7, 6, 5, 5 and 5. Among the fives, Kb leads because he played until
    // 2008. K4 and Ka both end in 2006, and K4 was added first and has the lower id. K3, with 4,
    // is the sixth and left out.
    EXPECT_EQ(echoed(lines[5], "Playerlist1"), ids({k[6], k[5], later, k[4], earlier}));
    EXPECT_EQ(echoed(lines[5], "Playerlist2"), "") << "no player's name begins with L";
}

TEST_F(HistoryPeople, PagesOfOneLetter)
{
    RECORD_PLAYERS made = players();
    // 31 on J, 30 on H.
    for (int i = 0; i < 31; ++i)
        made.bat(made.add("Jay", ("J" + std::string(1, char('a' + i % 26)) + std::to_string(i)).c_str()), 2007, 300, 80);
    for (int i = 0; i < 30; ++i)
        made.bat(made.add("Hal", ("H" + std::to_string(100 + i)).c_str()), 2007, 300, 80);
    // A pitcher with pitching in 2001 and 2003 and batting only in 2002, so each page shows whose
    // seasons it took: 2001-2003 on the players' page, 2002-2002 in the batting register.
    PLAYER* two_way = made.add("Two", "Xway", 1);
    made.pitch(two_way, 2001, 100, 0, 30);
    made.pitch(two_way, 2003, 100, 0, 30);
    made.bat(two_way, 2002, 50, 10);
    PLAYER* lower = made.add("Low", "xlower");
    made.bat(lower, 2005, 300, 90);
    // Without any games he belongs on the players' page but in neither register.
    made.add("No", "Xgames");
    // Headline, added headline and table end are reduced to single letters, so that the order of a
    // page's parts can be compared as one short string.
    ECHO_TEMPLATES echo({{"history_players_by_letter_line.tpl",
                          "L|" + echo_of({"Player_ID", "FromTo", "Avg", "W", "ERA", "CLASS"}) + "\n"},
                         {"history_players_by_letter_headline.tpl", "H\n"},
                         {"history_players_by_letter_headline_add.tpl", "A\n"},
                         {"history_players_by_letter_table_end.tpl", "E\n"},
                         {"history_players_batting_reg_by_letter_line.tpl",
                          "L|" + echo_of({"Player_ID", "FromTo", "G", "AVG"}) + "\n"},
                         {"history_players_batting_reg_by_letter_table_end.tpl", "E|" + echo_of({"Count"}) + "\n"},
                         {"history_players_pitching_reg_by_letter_line.tpl",
                          "L|" + echo_of({"Player_ID", "FromTo", "IP", "Pct"}) + "\n"},
                         {"history_players_pitching_reg_by_letter_table_end.tpl", "E|" + echo_of({"Count"}) + "\n"},
                         {"history_hint_line.tpl", "HINT|" + echo_of({"HINT"}) + "\n"}});
    // Reduces a page to its order of parts: H, A and E as they are and a small l for each player.
    // Other lines, such as menus, are dropped. The line break put in front lets the first line be
    // found like the rest.
    auto shape = [](const std::string& text) {
        std::string order;
        for (const std::string& line : marked("\n" + text, "\n")) {
            if (line == "H" || line == "A" || line == "E")
                order += line;
            else if (line.rfind("L|", 0) == 0)
                order += "l";
        }
        return order;
    };
    // Asked with a small j, the page still lists the names that begin with J. The 31st player
    // comes after the added headline.
    const std::string j = page(61, "j");
    EXPECT_EQ(shape(j), "H" + std::string(30, 'l') + "A" + "l" + "E");
    EXPECT_EQ(echoed(j, "HINT"), "Bold indicates a Hall of Famer.");
    // With exactly 30 players the added headline still follows the last one, directly before the
    // table end.
    EXPECT_EQ(shape(page(61, "h")), "H" + std::string(30, 'l') + "AE");
    // The headline is written together with the first line, so a letter without players has none.
    EXPECT_EQ(shape(page(61, "l")), "E") << "no players: start and end only";

    const std::string x = page(61, "x");
    const std::vector<std::string> lines = marked(x, "L|");
    ASSERT_EQ(lines.size(), 3u) << "the lower-case initial too, and the one without games";
    auto line_of = [](const std::vector<std::string>& all, const PLAYER* player) {
        for (const std::string& line : all)
            if (echoed(line, "Player_ID") == std::to_string(player->id))
                return line;
        return std::string();
    };
    EXPECT_EQ(echoed(line_of(lines, two_way), "FromTo"), "2001-2003") << "a pitcher's pitching seasons";
    // 90 hits in 300 at bats.
    EXPECT_EQ(echoed(line_of(lines, lower), "Avg"), ".300");
    EXPECT_EQ(echoed(lines[0], "CLASS"), "g");
    EXPECT_EQ(echoed(lines[1], "CLASS"), "");

    const std::string batting = page(62, "x");
    const std::vector<std::string> batters = marked(batting, "L|");
    ASSERT_EQ(batters.size(), 2u);
    EXPECT_EQ(echoed(line_of(batters, two_way), "FromTo"), "2002-2002");
    EXPECT_EQ(echoed(batting, "Count"), "2 Players");
    EXPECT_EQ(echoed(batting, "HINT"), "") << "the registers write no hint";
    const std::string pitching = page(63, "x");
    const std::vector<std::string> pitchers = marked(pitching, "L|");
    ASSERT_EQ(pitchers.size(), 1u);
    // Two seasons of 100 innings each.
    EXPECT_EQ(echoed(pitchers[0], "IP"), "200.0");
    EXPECT_EQ(echoed(pitching, "Count"), "1 Players");
    EXPECT_EQ(echoed(page(63, "l"), "Count"), "0 Players");
}

// The by-letter builders take one ASCII letter and nothing else, whoever
// calls them: a path, two letters or a Latin-1 byte write nothing.
TEST_F(HistoryPeople, ByLetterPagesRefuseAnythingButOneLetter)
{
    // The builders are called directly here, so the test opens its own target file in the history
    // folder, which must already exist.
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(history().c_str()));
    using BUILDER = bool (*)(DATA_FILE*, int32_t, const char*);
    // The three builders share one signature, so each of them goes through the same refusals.
    const BUILDER builders[] = {add_history_players_by_letter, add_history_players_batting_register_by_letter,
                                add_history_players_pitching_register_by_letter};
    // No letter at all, an empty one, two letters, paths, a byte above 127, a digit and a space.
    const char* refused[] = {nullptr, "", "ab", "/", "../x", "\xE9", "1", " "};
    for (BUILDER builder : builders) {
        for (const char* letter : refused) {
            DATA_FILE* file = TEMPLATES_ENGINE::open_target_file("refused_letter.html", &folder);
            ASSERT_NE(file, nullptr);
            EXPECT_FALSE(builder(file, 1, letter)) << (letter ? letter : "(null)");
            ASSERT_TRUE(TEMPLATES_ENGINE::close_target_file(file));
            // The size is read only after the file is closed, when all output has reached the
            // disk. Zero bytes show that the letter was refused before any menu was written.
            EXPECT_EQ(fs::file_size(history() / "refused_letter.html"), 0u) << (letter ? letter : "(null)");
        }
        DATA_FILE* file = TEMPLATES_ENGINE::open_target_file("refused_letter.html", &folder);
        EXPECT_FALSE(builder(file, 99, "a")) << "no such league";
        EXPECT_FALSE(builder(nullptr, 1, "a"));
        // A proper letter is accepted on the same open file, so the refusals above come from the
        // arguments and not from the file.
        EXPECT_TRUE(builder(file, 1, "B"));
        TEMPLATES_ENGINE::close_target_file(file);
    }
    // Through the report itself, a refused letter gives an empty file name.
    for (const char* letter : {"ab", "/", "\xE9"})
        EXPECT_STREQ(make_history_report(letter, 61, 1, -1, -1, -1, -1, 0, 0, 1).c_str(), "") << letter;
}

// The record books of a league with managers, a coach, Hall of Famers,
// accomplishments and players of many letters, from the installed
// templates: every page well-formed, its links leading to pages that exist.
TEST_F(HistoryPeople, RecordBookPagesAreValid)
{
    manager("Valid & <Sure>", "Manager", {{2011, 88, 74, 2, 0, 1, 0}});
    auto* coach = new COACH();
    coach->set_first_name(kit->database, "Valid");
    coach->set_last_name(kit->database, "Coach <&>");
    coach->team_histories.add(season_entry(team_id(2), {2012, 80, 82, 3, STAFF_JOB_MANAGER, 0, 0}));
    kit->database->coaches.add(coach);
    RECORD_PLAYERS made = players();
    // Names with an ampersand and an angle bracket test the escaping, and zoe brings a lower-case
    // initial.
    for (const char* last : {"Abel", "B&rn", "C<ole", "Zed", "zoe"}) {
        PLAYER* player = made.add("Val", last);
        made.bat(player, 2011, 700, 210, 40)->position = 7;
        player->hall_of_fame = 1;
    }
    PLAYER* pitcher = made.add("Val", "Pitcher", 1);
    made.pitch(pitcher, 2011, 230, 1, 70);
    pitcher->hall_of_fame = 1;
    auto* feat = new LEAGUE_ACCOMPLISHMENT;
    // The type is also the number in the name of the page that lists the accomplishment, read at
    // the end of the test.
    feat->type = 5;
    feat->player_id = pitcher->id;
    feat->team_id = team_id(1);
    feat->value_5 = int16_t(team_id(2));
    feat->season_year = 2011;
    feat->value = 9;
    feat->value_4 = 1;
    kit->league->accomplishments.add(feat);

    stub_report_tree_targets(kit->html(), *kit->database);
    const std::vector<std::string> names = write_history_section(*kit->league);
    // Needs the written pages, as it works through the files in the folder, and must come before
    // the pages are checked.
    for (const auto& entry : fs::directory_iterator(history()))
        stub_page_images(entry.path());
    size_t checked = 0;
    for (const std::string& name : names) {
        // Only the record book pages are checked here; other names the section returns are passed
        // over.
        const bool mine = name.find("leaderboard") != std::string::npos || name.find("awards") != std::string::npos ||
                          name.find("accomplishments") != std::string::npos ||
                          name.find("hall_of_fame") != std::string::npos || name.find("players") != std::string::npos ||
                          name.find("managers") != std::string::npos;
        if (!mine)
            continue;
        ++checked;
        EXPECT_TRUE(check_report_page(history() / name)) << name;
    }
    // A floor and not an exact count: it keeps the test from passing when the name filter matches
    // few pages or none.
    EXPECT_GT(checked, 1400u);
    const std::string famers = read_report_file(history() / "league_1_hall_of_fame_inductees.html");
    EXPECT_NE(famers.find("B&amp;rn"), std::string::npos);
    EXPECT_NE(famers.find("C&lt;ole"), std::string::npos);
    const std::string feats = read_report_file(history() / "league_1_accomplishments_5.html");
    EXPECT_NE(feats.find("(PERFECT GAME)"), std::string::npos);
    const std::string coaches = read_report_file(history() / "league_1_all_managers_index.html");
    EXPECT_NE(coaches.find("Coach &lt;&amp;&gt;"), std::string::npos);
}
