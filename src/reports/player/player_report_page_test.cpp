/*
 * Tests the player page by making it through make_player_report_page and reading the written file
 * back. Most tests swap the templates for short echo texts, so that a page becomes a run of
 * "NAME=value|" pieces, which echoed, marked and field take apart. The fixture gives each test its
 * own small world and records message boxes instead of showing them, so a test may change players
 * and settings freely. A few tests use the installed templates instead and compare whole pages
 * with golden files or check their links and pictures.
 */
#include "reports/player/player_report_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "model/league/player_league_leader.h"
#include "model/player/rating_scale.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/sys/message_box.h"
#include "reports/game_page_links.h"
#include "reports/player/player_report_blocks.h"
#include "reports/history/history_report.h"
#include "reports/player/player_report_test_world.h"
#include "reports/testing/history_test_kit.h"
#include "reports/testing/report_test_kit.h"

namespace fs = std::filesystem;

namespace {

// The texts of the message boxes raised since SetUp. It stands at file level because the answer
// provider is a plain function pointer and can carry no state of its own.
std::vector<std::string> boxes;

// Answers OK at once, so that no test waits for a person. A box with a null text is still
// recorded, as an empty string, which keeps the number of boxes right.
int record_box(const char*, const char* text)
{
    boxes.push_back(text ? text : "");
    return int(MESSAGE_BOX_ANSWER_OK);
}

// "P.NAME=[%NAME]|" for each name: an echo whose values a test finds by
// their prefixed name even where several echoes end up in one page.
std::string echo_with(const char* prefix, const std::vector<std::string>& names)
{
    // The prefix "S." with the name "TITLE" gives "S.TITLE=[%TITLE]|", which a page with the title
    // "Abc" turns into "S.TITLE=Abc|". The bar marks the end of the value.
    std::string text;
    for (const std::string& name : names)
        text += prefix + name + "=[%" + name + "]|";
    return text;
}

// Names the cells of the rating grids for an inclusive range of rows: two bars a row, "a" and "b",
// and four columns with two names each. Row and column are joined without a separator, so VALUE131
// is row 13, column 1, and VALUE13C1 is its companion. Each row gives ten names.
std::vector<std::string> grid_placeholders(int32_t first_row, int32_t last_row)
{
    std::vector<std::string> names;
    for (int32_t r = first_row; r <= last_row; ++r) {
        names.push_back("BAR" + std::to_string(r) + "a");
        names.push_back("BAR" + std::to_string(r) + "b");
        for (int32_t c = 1; c <= 4; ++c) {
            names.push_back("VALUE" + std::to_string(r) + std::to_string(c));
            names.push_back("VALUE" + std::to_string(r) + "C" + std::to_string(c));
        }
    }
    return names;
}

// A test can read back only the tokens listed here, because the echo template holds no other
// placeholders. From the second star row the first star is enough: it tells whether the row was
// filled at all.
const std::vector<std::string> HEADER = {
    "TEAM_ID", "TEAMNAME", "TEAMNICK", "LEAGUE_ID", "LEAGUENAME", "LEAGUE_ABBR", "PLAYERPHOTO", "PLAYER_ID",
    "FULL_NAME", "FULL_NAME_UPPER", "POSITION_SHORT", "FULL_NAME_NICK", "UNIFORM_NUMBER", "AGE", "BATS", "THROWS",
    "MORALE", "NICKNAME", "STAR11", "STAR12", "STAR13", "STAR14", "STAR15", "STAR21", "TEAM_STATUS"};
// Several of these tokens, PAGE_HEADER_PLAYER and the PLAYER_DATA ones among them, take whole
// rendered blocks. The echoes of those blocks then stand inside the values of this one, which is
// why each block has a prefix of its own.
const std::vector<std::string> START = {"TITLE", "PLAYER_NAME", "PLAYER_ID", "LONG_TITLE", "PAGE_HEADER_PLAYER",
                                        "PLAYER_DATA1", "PLAYER_DATA2", "PLAYER_DATA3", "PLAYER_DATA4",
                                        "GAMELOGLAST10GAMES", "PERSONALITYRATINGS"};
const std::vector<std::string> DATA4 = {"FULL_NAME", "NICKNAME", "CONTRACT", "SALARY", "SIGNEDTHROUGH", "DRAFTED",
                                        "YEARSOFLEAGUESERVICE", "ARBITRATIONELIGIBILITY", "MINORLEAGUEOPTIONYEARS",
                                        "CONTRACT_EXT"};
// One list for both the batting and the pitching log line, which share a single echo text below.
const std::vector<std::string> LOG_LINE = {"GAME_ID", "Date", "Opponent_Prefix", "Result", "Dec", "Start", "IP",
                                           "CLASS"};

// The echoes of every template of the page start.
std::initializer_list<std::pair<const char*, std::string>> echo_templates()
{
    // The table below picks these texts by index, so a text put in the middle shifts the numbers
    // of those after it.
    static const std::string texts[] = {
        echo_with("S.", START),
        echo_with("H.", HEADER),
        echo_with("D1.", numbered_placeholders("CAPT", 1, 13, numbered_placeholders("DATA", 1, 13))),
        echo_with("B2.", [] {
            // The blocks use different rows of one numbering: a batter has rows 1 to 6 here and 9
            // to 13 in block 3, a pitcher rows 1 and 6 to 8 here and 1 to 5 in block 3.
            auto names = grid_placeholders(1, 6);
            names.insert(names.end(), {"OVERALL_TITLE", "POTENTIAL_TITLE"});
            return names;
        }()),
        echo_with("P2.", [] {
            auto names = grid_placeholders(1, 1);
            const auto pitching = grid_placeholders(6, 8);
            names.insert(names.end(), pitching.begin(), pitching.end());
            return names;
        }()),
        echo_with("B3.", grid_placeholders(9, 13)),
        echo_with("P3.", [] {
            auto names = grid_placeholders(1, 5);
            names.insert(names.end(), {"PITCHRATINGLINES", "SUGGESTEDROLE", "STAMINA"});
            return names;
        }()),
        "<L[%LINE]>[%PITCH]",
        "echo:[%INDEX]",
        echo_with("D4.", DATA4),
        "<G>" + echo_with("L.", LOG_LINE),
    };
    // An initializer_list does not own its elements. Being static keeps the array behind it alive
    // after the return; a list local to the call would leave the caller with dangling elements.
    static const std::initializer_list<std::pair<const char*, std::string>> templates = {
        {"player_report_page_start.tpl", texts[0]},
        {"page_header_player.tpl", texts[1]},
        {"player_report_data1.tpl", texts[2]},
        {"player_report_data2_batter.tpl", texts[3]},
        {"player_report_data2_pitcher.tpl", texts[4]},
        {"player_report_data3_batter.tpl", texts[5]},
        {"player_report_data3_pitcher.tpl", texts[6]},
        {"player_report_data3_pitches_line.tpl", texts[7]},
        {"player_report_data2_bar.tpl", texts[8]},
        {"player_report_data4.tpl", texts[9]},
        {"player_report_batting_game_log_line.tpl", texts[10]},
        {"player_report_pitching_game_log_line.tpl", texts[10]},
        {"player_report_page_end.tpl", ""},
        {"star_gold.tpl", "gold"},
        {"star_half_gold.tpl", "half"},
        {"star_silver.tpl", "silver"},
        {"star_half_silver.tpl", "half silver"},
    };
    return templates;
}

// Holds what the page tests share: a world with a batter and a pitcher, the recording message box
// and the helper that makes and reads a page. Googletest builds a new object for each test, so no
// change to the world reaches the next one.
class PlayerReportPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The vector outlives the fixture object, so boxes of an earlier test must go before this
        // one counts its own.
        boxes.clear();
        set_message_box_answer_provider(&record_box);
    }
    void TearDown() override
    {
        // No provider is the default every later test starts from.
        set_message_box_answer_provider(nullptr);
    }
    // The page of the player with the echo templates.
    std::string echo_page(const PLAYER* player)
    {
        // EXPECT and not ASSERT, because a fatal assertion can only return from a function without
        // a result. After a failed write the caller still gets whatever text could be read.
        bool written = false;
        make_player_report_page(player->id, &written);
        EXPECT_TRUE(written);
        return read_report_file(world.page(player));
    }

    PLAYER_REPORT_WORLD world;
};

// The echoes of a page after each mark, in order, each up to the next mark
// of any kind ("<" followed by an upper-case letter and ">").
std::vector<std::string> marked(const std::string& page, const std::string& mark)
{
    // Marks are upper-case letters and digits only, so tags such as "<a href" or "<i>" inside a
    // value do not end a piece. Static, since a regex is costly to build for each call.
    static const std::regex next_mark("<[A-Z][A-Z0-9]*>");
    std::vector<std::string> lines;
    // For the page "<CR>x<CS>y<CR>z" and the mark "<CR>" this gives "x" and "z": the search goes
    // on right after the mark just found, and the other mark ends the first piece.
    for (size_t at = page.find(mark); at != std::string::npos; at = page.find(mark, at + mark.size())) {
        const size_t from = at + mark.size();
        std::smatch m;
        const std::string rest = page.substr(from);
        // With no further mark the piece runs to the end of the page, so a last piece can carry
        // text of the sections after it. field is not disturbed by that, as it stops at the first
        // bar after its name.
        lines.push_back(std::regex_search(rest, m, next_mark) ? rest.substr(0, size_t(m.position(0))) : rest);
    }
    return lines;
}

// The game log lines of a page in order (echoes after "<G>").
std::vector<std::string> log_lines(const std::string& page) { return marked(page, "<G>"); }

// Adds one batting season line in league 1 to the player. The line is returned so that a test can
// change what has no parameter here, such as the league id, after the line has joined the list.
// Level, stint and split are stored as bytes, so they must lie between 0 and 255. In these tests
// level 1 belongs to the major table and level 2 to the minor one, split 1 is the overall line and
// split 21 the postseason.
BASIC_BATTING_STATS* add_batting_line(PLAYER* p, int16_t year, int32_t team_id, int32_t level, int32_t stint,
                                      int32_t split, int32_t g, int32_t ab, int32_t h)
{
    auto* line = new BASIC_BATTING_STATS;
    line->year = year;
    line->league_id = 1;
    line->team_id = team_id;
    line->level_id = uint8_t(level);
    line->stint = uint8_t(stint);
    line->split_id = uint8_t(split);
    line->g = int16_t(g);
    line->ab = int16_t(ab);
    line->h = int16_t(h);
    p->batting_lines.add(line);
    return line;
}

// The career templates as echoes: "<CT>" a table head, "<CR>" a season
// row, "<CS>" a league totals row, "<CE>" a table end, "<FR>" and "<FS>" the
// fielding rows and position totals.
std::initializer_list<std::pair<const char*, std::string>> career_echoes()
{
    // The row echoes have no prefix, because marked cuts the page into rows first and field then
    // reads one row at a time.
    static const std::string texts[] = {
        "<CT>[%Title]",
        "<CR>" + echo_with("", {"Year", "Team_ID", "Team_Abbr", "Link", "League", "AGE", "G", "AB", "H", "AVG",
                                "OPSP", "WAR", "CLASS"}),
        "<CS>" + echo_with("", {"CLASS", "Total", "TtG", "TtAB", "TtOPSP", "TtWAR"}),
        "<CE>",
        "<CR>" + echo_with("", {"Year", "Team_Abbr", "League", "G", "IP", "ERAP", "WAR", "CLASS"}),
        "<CS>" + echo_with("", {"CLASS", "Total", "TtG", "TtIP", "TtERAP", "TtWAR"}),
        "<FR>" + echo_with("", {"Year", "Team_Abbr", "League", "POS", "G", "ZR", "PB", "RTO%", "CLASS"}),
        "<FS>" + echo_with("", {"POS", "G", "ZR", "PB", "CLASS"}),
    };
    // Batting and pitching share the table head and the table end; the title inside the head tells
    // the tables apart.
    static const std::initializer_list<std::pair<const char*, std::string>> templates = {
        {"player_report_career_batting_stats_start.tpl", texts[0]},
        {"player_report_career_batting_stats_line.tpl", texts[1]},
        {"player_report_career_batting_stats_totals.tpl", texts[2]},
        {"player_report_career_batting_stats_end.tpl", texts[3]},
        {"player_report_career_pitching_stats_start.tpl", texts[0]},
        {"player_report_career_pitching_stats_line.tpl", texts[4]},
        {"player_report_career_pitching_stats_totals.tpl", texts[5]},
        {"player_report_career_pitching_stats_end.tpl", texts[3]},
        {"player_report_career_fielding_stats_line.tpl", texts[6]},
        {"player_report_career_fielding_stats_totals_line.tpl", texts[7]},
    };
    return templates;
}

// Reads one value from a row's echo. A name counts only at the start or right after a bar, so
// asking for "G" in "TtG=175|G=60|" passes over the tail of "TtG" and gives "60". A name that is
// not there gives "(none)", which no test can mistake for an empty value.
std::string field(const std::string& echo, const std::string& name)
{
    const std::string key = name + "=";
    for (size_t at = 0; (at = echo.find(key, at)) != std::string::npos; at += key.size())
        if (at == 0 || echo[at - 1] == '|')
            return echo.substr(at + key.size(), echo.find('|', at) - at - key.size());
    return "(none)";
}

}  // namespace

// An id without a player still gets its file name back, but no file. The ids cover zero, a
// negative one, a small unused one and a very large one.
TEST_F(PlayerReportPage, NamesTheFileAndWritesNothingForNoPlayer)
{
    EXPECT_STREQ(player_report_file_name(1234).c_str(), "player_1234.html");
    for (int32_t id : {0, -1, 99, 1 << 30}) {
        // Starts as true so that the test sees the call itself set it to false.
        bool written = true;
        EXPECT_STREQ(make_player_report_page(id, &written).c_str(), player_report_file_name(id).c_str());
        EXPECT_FALSE(written);
    }
    // Not even an empty file may be left behind by the calls above.
    EXPECT_TRUE(fs::is_empty(world.folder));
    DATABASE* loaded = current_database;
    // Takes the loaded game away for one call and puts it back straight after, as the fixture
    // still works with it.
    current_database = nullptr;
    EXPECT_STREQ(make_player_report_page(world.batter->id).c_str(), "");
    current_database = loaded;
    EXPECT_TRUE(boxes.empty());
}

// The title and header: number 0 in the title, none in the header; the long
// title; a second page keeps nothing of the first.
TEST_F(PlayerReportPage, TitleHeaderAndNoValueCarriedOver)
{
    ECHO_TEMPLATES echo(echo_templates());
    const std::string first = echo_page(world.batter);
    // The nickname holds markup and a double quote, and the last name a double quote too. The
    // title keeps the quotes and escapes them as &quot;, while the header's names turn them into
    // apostrophes first and so show &#39;.
    EXPECT_EQ(echoed(first, "S.TITLE"), "Player Report for #12  Brody &#39;&lt;i&gt;x&quot;&#39; Van&quot;tor");
    EXPECT_EQ(echoed(first, "H.FULL_NAME"), "Brody Van&#39;tor");
    EXPECT_EQ(echoed(first, "H.FULL_NAME_NICK"), "Brody &#39;&lt;i&gt;x&#39;&#39; Van&#39;tor");
    EXPECT_EQ(echoed(first, "H.PLAYERPHOTO"), "../images/person_pictures/default_player_photo.png");
    // The outer quotes and the one within the nickname are each escaped exactly once; a second
    // pass would turn &quot; into &amp;quot;.
    EXPECT_EQ(echoed(first, "H.NICKNAME"), "&quot;&lt;i&gt;x&quot;&quot;");
    EXPECT_EQ(echoed(first, "H.UNIFORM_NUMBER"), "#12");
    EXPECT_EQ(echoed(first, "H.TEAMNAME"), "Ash &amp; Vale O&amp;wls");
    EXPECT_EQ(echoed(first, "H.TEAM_STATUS"), "50-40, .556, 3.5 GB");
    EXPECT_EQ(echoed(first, "H.LEAGUE_ABBR"), "K&amp;L");
    EXPECT_EQ(echoed(first, "H.POSITION_SHORT"), "SS");

    // The pitcher has no number and no nickname, so the batter's "#12" or nickname would show here
    // if the cached header kept its values from page to page.
    const std::string second = echo_page(world.pitcher);
    EXPECT_EQ(echoed(second, "S.TITLE"), "Player Report for #0  Fintan Marrow");
    EXPECT_EQ(echoed(second, "H.UNIFORM_NUMBER"), "");
    EXPECT_EQ(echoed(second, "H.NICKNAME"), "");
    EXPECT_EQ(echoed(second, "H.TEAM_STATUS"), "54-37, .593, - GB");
    const std::string morale = mood_text(static_cast<const PLAYER*>(world.pitcher)->compute_morale());
    EXPECT_EQ(echoed(second, "S.LONG_TITLE"),
              "P Fintan Marrow  - Age: 27 - Bats: R - Throws: R - Morale: " + morale);

    // A player of no club: no team values, no standing.
    world.pitcher->team_id = 0;
    // Only the club is taken away. The league name stays, because the player's own league id is
    // asked before the club's.
    const std::string third = echo_page(world.pitcher);
    for (const char* name : {"H.TEAM_ID", "H.TEAMNAME", "H.TEAM_STATUS"})
        EXPECT_EQ(echoed(third, name), "") << name;
    EXPECT_EQ(echoed(third, "H.LEAGUENAME"), "Kit &amp; League");
}

// Calls set_star_row on the header template directly, without a player, so that the star values
// can be chosen. An empty string in the expected row means a star that is not set.
TEST_F(PlayerReportPage, StarRows)
{
    ECHO_TEMPLATES echo(echo_templates());
    struct CASE {
        double stars;
        const char* expected[5];
    };
    const CASE cases[] = {
        {3.5, {"gold", "gold", "gold", "half", ""}},
        {0.5, {"half", "", "", "", ""}},
        {5.0, {"gold", "gold", "gold", "gold", "gold"}},
        {2.0, {"gold", "gold", "", "", ""}},
    };
    for (const CASE& c : cases) {
        // Asked for again in each round. The case of 5.0 stars stands before that of 2.0, so
        // values kept from the round before would show as gold in places 3 to 5.
        TEMPLATES_ENGINE* header = report_template("page_header_player.tpl");
        set_star_row(header, c.stars, "STAR1", "star_gold.tpl", "star_half_gold.tpl");
        const std::string text = header->get_text();
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(echoed(text, "H.STAR1" + std::to_string(i + 1)), c.expected[i]) << c.stars << " " << i;
    }
}

// Stars only in the stars mode and where the ratings shown are true.
TEST_F(PlayerReportPage, StarsOnlyWhereTheRatingsAreTrue)
{
    ECHO_TEMPLATES echo(echo_templates());
    WORLD_SETTINGS& settings = world.world->settings;
    const std::string shown = echo_page(world.batter);
    const double stars = rating_to_stars(world.batter->get_rating_20_80(0, true));
    // Below one whole star the first place holds a half star, so the expected text depends on the
    // batter's rating.
    EXPECT_EQ(echoed(shown, "H.STAR11"), stars >= 1 ? "gold" : "half");
    EXPECT_NE(echoed(shown, "H.STAR21"), "");

    settings.overall_rating_display = 1;  // "Values 20 to 80"
    EXPECT_EQ(echoed(echo_page(world.batter), "H.STAR11"), "");
    settings.overall_rating_display = 0;
    // From here complete_scouting is on and stays on. Accuracy 0 hides the stars, and the change
    // to 3 further down is by itself enough to bring them back.
    settings.complete_scouting = 1;
    settings.scouting_accuracy = 0;  // "Normal", and the agency has no report on him
    const std::string scouted = echo_page(world.batter);
    EXPECT_EQ(echoed(scouted, "H.STAR11"), "");
    // Every rating shown is that of a zero rating.
    EXPECT_EQ(echoed(scouted, "B2.VALUE11"), "-");
    EXPECT_EQ(echoed(scouted, "B2.VALUE1C1"), "0");
    EXPECT_EQ(echoed(scouted, "B2.BAR1a"), "echo:00");
    settings.scouting_accuracy = 3;  // "100% Accurate"
    EXPECT_NE(echoed(echo_page(world.batter), "H.STAR11"), "");
}

TEST_F(PlayerReportPage, SeasonLineOfABatterAndAPitcher)
{
    ECHO_TEMPLATES echo(echo_templates());
    const std::string batter = echo_page(world.batter);
    // The order matters as much as the words, since each caption is checked against its numbered
    // token, counted from 1.
    const char* batter_captions[] = {"G", "AB", "H", "2B", "3B", "HR", "RBI", "BB", "K", "AVG", "OBP", "SLG", "SB"};
    for (int32_t i = 0; i < 13; ++i)
        EXPECT_EQ(echoed(batter, "D1.CAPT" + std::to_string(i + 1)), batter_captions[i]);
    // DATA2 stands under the second caption, AB, and DATA10 under the tenth, AVG.
    EXPECT_EQ(echoed(batter, "D1.DATA2"), "220");
    EXPECT_EQ(echoed(batter, "D1.DATA10"), ".300");
    const std::string pitcher = echo_page(world.pitcher);
    EXPECT_EQ(echoed(pitcher, "D1.CAPT3"), "Rec");
    EXPECT_EQ(echoed(pitcher, "D1.DATA3"), "6-3");
    EXPECT_EQ(echoed(pitcher, "D1.DATA6"), "70.2");
    EXPECT_EQ(echoed(pitcher, "D1.CAPT11"), "WHIP");
    // A pitcher has only 11 pairs. The batter's page before filled 13, so this also shows that no
    // caption or value is carried over.
    EXPECT_EQ(echoed(pitcher, "D1.CAPT12"), "");
    EXPECT_EQ(echoed(pitcher, "D1.DATA12"), "");
}

// The expected index has two digits on a bar from 0 to 20, whatever the scale of the rating. The
// numbers can be checked by hand: 51 of 100 is 10.2 twentieths, so "10"; 25 on a scale from 20 to
// 80 is 5 of 60 steps, or 1.67 twentieths, so "02".
TEST(PlayerReportBars, IndexOfARatingOnItsScale)
{
    struct CASE {
        int32_t rating, scale;
        const char* index;
        const char* why;
    };
    const CASE cases[] = {
        {60, SCALE_1_TO_20, "07", "7 on the bar scale"},
        {245, SCALE_1_TO_20, "20", "25 is held at the top"},
        {0, SCALE_1_TO_20, "00", "no rating"},
        {100, SCALE_1_TO_100, "10", "51 of 100 is 10 of 20"},
        {1, SCALE_20_TO_80, "00", "the bottom of 20-80"},
        {10, SCALE_20_TO_80, "02", "25 of 20-80"},
        {200, SCALE_1_TO_5, "20", "5 of 5 is the top"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(rating_bar_index(c.rating, c.scale), c.index) << c.why;
}

// Goes through three settings in turn: both scales on, the potential scale off, then the actual
// scale off as well. Each step builds on the one before, so their order must stay.
TEST_F(PlayerReportPage, RatingBlocksOnTheChosenScales)
{
    ECHO_TEMPLATES echo(echo_templates());
    WORLD_SETTINGS& settings = world.world->settings;
    const std::string both = echo_page(world.batter);
    const PLAYER& b = *world.batter;
    // The expected text comes from the same conversion the game offers, so this checks which
    // rating and which scale land in the cell and not how a rating is turned into text.
    EXPECT_EQ(echoed(both, "B2.VALUE11"),
              get_rating_on_scale_string(SCALE_20_TO_80, b.batting_ratings_overall.contact));
    EXPECT_EQ(echoed(both, "B2.BAR1a"), "echo:" + rating_bar_index(b.batting_ratings_overall.contact, SCALE_20_TO_80));
    EXPECT_NE(echoed(both, "B2.BAR1b"), "");
    EXPECT_EQ(echoed(both, "B2.BAR6a"), "") << "a batter's pitching rows have no bars";
    EXPECT_EQ(echoed(both, "B2.POTENTIAL_TITLE"), "Pot.");
    // His fielding cells in block 3 on the other scale; cells of no rating.
    EXPECT_EQ(echoed(both, "B3.VALUE131"),
              get_rating_on_scale_string(SCALE_1_TO_20, b.fielding_ratings.catcher_ability));
    // A fielding cell without a rating shows "-" as its value and "0" in the companion token,
    // rather than staying empty.
    EXPECT_EQ(echoed(both, "B3.VALUE132"), "-");
    EXPECT_EQ(echoed(both, "B3.VALUE13C2"), "0");
    EXPECT_EQ(echoed(both, "B3.VALUE91"), "-");

    settings.potential_ratings_scale = SCALE_NONE;
    const std::string actual_only = echo_page(world.batter);
    // Only the "b" bar, the fourth column and the potential title disappear; the bar of the actual
    // rating stays.
    EXPECT_NE(echoed(actual_only, "B2.BAR1a"), "");
    EXPECT_EQ(echoed(actual_only, "B2.BAR1b"), "");
    EXPECT_EQ(echoed(actual_only, "B2.VALUE14"), "");
    EXPECT_EQ(echoed(actual_only, "B2.OVERALL_TITLE"), "Overall");
    EXPECT_EQ(echoed(actual_only, "B2.POTENTIAL_TITLE"), "");

    settings.actual_ratings_scale = SCALE_NONE;
    const std::string none = echo_page(world.batter);
    // Looks for the bare prefix: with both scales off the blocks are not rendered at all, so not
    // even an empty value may be in the page.
    EXPECT_EQ(none.find("B2."), std::string::npos) << "no rating block at all";
    EXPECT_EQ(none.find("B3."), std::string::npos);
}

// A pitcher's page swaps the blocks: his pitching ratings stand in block 2 with bars, and the
// batting ratings move to block 3.
TEST_F(PlayerReportPage, APitchersBlocksAndRepertoire)
{
    ECHO_TEMPLATES echo(echo_templates());
    const std::string page = echo_page(world.pitcher);
    EXPECT_EQ(echoed(page, "P2.BAR1a"), "");
    for (const char* bar : {"P2.BAR6a", "P2.BAR6b", "P2.BAR8a", "P2.BAR8b"})
        EXPECT_NE(echoed(page, bar), "") << bar;
    // His batting ratings stand in block 3.
    EXPECT_EQ(echoed(page, "P3.VALUE11"),
              get_rating_on_scale_string(SCALE_20_TO_80, world.pitcher->batting_ratings_overall.contact));
    EXPECT_EQ(echoed(page, "P3.SUGGESTEDROLE").empty(), false);
    // Three pitches in the fixed order, then two fillers; every second line "g".
    EXPECT_EQ(echoed(page, "P3.PITCHRATINGLINES"),
              "<L>Fastball<Lg>Curveball<L>Knuckleball<Lg>&nbsp;<L>&nbsp;");

    // The scale for other ratings governs the stamina but not the list of pitches.
    world.world->settings.other_ratings_scale = SCALE_NONE;
    const std::string no_other = echo_page(world.pitcher);
    EXPECT_EQ(echoed(no_other, "P3.STAMINA"), "");
    EXPECT_NE(echoed(no_other, "P3.PITCHRATINGLINES"), "");
}

// Calls the two text functions with plain numbers, so it needs no page and no world.
TEST(PlayerReportTexts, ArbitrationAndOptions)
{
    struct ARBITRATION {
        int32_t years, arbitration, free_agency;
        bool early;
        const char* text;
    };
    // All cases use 3 years to arbitration and 6 to free agency. Two years of service read as
    // possibly eligible, unless the early flag is set; five are one short of free agency, and six
    // have reached it.
    const ARBITRATION arbitration[] = {
        {1, 3, 6, false, "Not yet eligible"},
        {2, 3, 6, false, "Not yet, but possibly eligible after this season"},
        {2, 3, 6, true, "Arbitration eligible in offseason"},
        {3, 3, 6, false, "Arbitration eligible in offseason"},
        {5, 3, 6, false, "Eligible, but possibly free agent after season!"},
        {6, 3, 6, false, "Not eligible, free agent after contract expires!"},
    };
    for (const ARBITRATION& c : arbitration)
        EXPECT_STREQ(arbitration_text(c.years, c.arbitration, c.free_agency, c.early), c.text) << c.years;
    struct OPTIONS {
        int16_t used;
        bool this_year;
        const char* text;
    };
    // The texts count against three option years, with this year's option already in the used
    // count. Used 1 leaves 3 - 1 = 2, and used 2 leaves 1 even when one of them is this year's.
    // Used 3 is the last option year only while the option is in use this year.
    const OPTIONS options[] = {{3, true, "Last option year"},   {3, false, "Out of option years"},
                               {4, true, "Out of option years"}, {1, false, "2 option years left"},
                               {2, true, "1 option year left"},  {0, false, "3 option years left"}};
    for (const OPTIONS& c : options)
        EXPECT_EQ(option_years_text(c.used, c.this_year), c.text) << c.used;
}

TEST_F(PlayerReportPage, PersonalAndContractBlock)
{
    ECHO_TEMPLATES echo(echo_templates());
    const std::string page = echo_page(world.batter);
    // This block escapes the name's double quote and keeps it, unlike the page header, which shows
    // an apostrophe.
    EXPECT_EQ(echoed(page, "D4.FULL_NAME"), "Brody Van&quot;tor");
    EXPECT_EQ(echoed(page, "D4.NICKNAME"), "&lt;i&gt;x&quot;");
    EXPECT_EQ(echoed(page, "D4.CONTRACT"), "Major League Contract");
    EXPECT_EQ(echoed(page, "D4.SIGNEDTHROUGH"), "2014 Season");
    // Compared through format_money, so that the test does not fix the form of a money text.
    EXPECT_EQ(echoed(page, "D4.SALARY"), DATABASE::format_money(world.database, 1500000));
    EXPECT_EQ(echoed(page, "D4.DRAFTED"), "2010, 15th Pick in Round 1(Supp.)");
    EXPECT_EQ(echoed(page, "D4.YEARSOFLEAGUESERVICE"), "2 Years, 45 Days");
    EXPECT_EQ(echoed(page, "D4.MINORLEAGUEOPTIONYEARS"), "2 option years left");
    EXPECT_EQ(echoed(page, "D4.CONTRACT_EXT"), " - ");

    const std::string pitcher = echo_page(world.pitcher);
    EXPECT_EQ(echoed(pitcher, "D4.CONTRACT"), "Minor League Contract");
    EXPECT_EQ(echoed(pitcher, "D4.SIGNEDTHROUGH"), "-");
    EXPECT_EQ(echoed(pitcher, "D4.DRAFTED"), "-");
    // Retirement takes the place of the contract type, which read as a minor league contract just
    // before.
    world.pitcher->retired = 1;
    EXPECT_EQ(echoed(echo_page(world.pitcher), "D4.CONTRACT"), "RETIRED");

    // Without the financial system no service block.
    world.league->rules_financials = 0;
    const std::string no_finances = echo_page(world.batter);
    EXPECT_EQ(echoed(no_finances, "D4.YEARSOFLEAGUESERVICE"), "");
    EXPECT_EQ(echoed(no_finances, "D4.ARBITRATIONELIGIBILITY"), "");
}

// The last ten games newest first: a game the world does not have leaves
// its game values empty, a tie reads "Tie".
TEST_F(PlayerReportPage, LastTenGames)
{
    ECHO_TEMPLATES echo(echo_templates());
    // The batter's log ends with a game that the world does not hold, preceded by games 13, 12 and
    // so on. Ten lines are therefore the unknown game and games 13 down to 5, nine of them.
    const std::vector<std::string> batting = log_lines(echo_page(world.batter));
    // Fatal, because the lines below index into the vector and would read past its end if there
    // were fewer.
    ASSERT_EQ(batting.size(), 10u);
    EXPECT_EQ(echoed(batting[0], "L.GAME_ID"), std::to_string(PLAYER_REPORT_WORLD::MISSING_GAME_ID));
    EXPECT_EQ(echoed(batting[0], "L.Date"), "");
    EXPECT_EQ(echoed(batting[0], "L.Result"), "");
    EXPECT_EQ(echoed(batting[1], "L.GAME_ID"), "13");
    EXPECT_EQ(echoed(batting[1], "L.CLASS"), "g");
    EXPECT_EQ(echoed(batting[0], "L.CLASS"), "");
    EXPECT_EQ(echoed(batting[2], "L.GAME_ID"), "12");
    EXPECT_EQ(echoed(batting[2], "L.Result"), "Tie, 3-3");
    EXPECT_EQ(echoed(batting[2], "L.Date"), "05/12/2013");
    EXPECT_EQ(echoed(batting[9], "L.GAME_ID"), "5");
    // Game 13: the batter's club (team 1) is away (13 % 2 = 1 puts team 2 home) and scored 1 to 2.
    EXPECT_EQ(echoed(batting[1], "L.Opponent_Prefix"), "@");
    EXPECT_EQ(echoed(batting[1], "L.Result"), "Loss, 1-2");

    const std::vector<std::string> pitching = log_lines(echo_page(world.pitcher));
    // A shorter log gives as many lines as it has games, without fillers.
    ASSERT_EQ(pitching.size(), 3u);
    EXPECT_EQ(echoed(pitching[0], "L.IP"), "6.2");
    EXPECT_EQ(echoed(pitching[0], "L.Start"), "X");
    EXPECT_EQ(echoed(pitching[1], "L.Dec"), "Save");
    EXPECT_EQ(echoed(pitching[1], "L.Start"), "");
    // A game without a decision shows a single blank here, while a game he did not start has an
    // empty Start value.
    EXPECT_EQ(echoed(pitching[2], "L.Dec"), " ");
}

// A free agent's header names no club and no league to link to and shows
// no logo; a player of a club with a logo links both, and his league.
TEST_F(PlayerReportPage, AFreeAgentsHeaderLinksNoClubLeagueOrLogo)
{
    world.pitcher->team_id = 0;
    world.pitcher->league_id = 0;
    bool written = false;
    make_player_report_page(world.pitcher->id, &written);
    ASSERT_TRUE(written);
    const std::string page = read_report_file(world.page(world.pitcher));
    // These are the addresses that empty values would leave: "team_" with no id before ".html", or
    // "league_" with no id before "_home.html".
    for (const char* nowhere : {"team_.html", "league__home.html", "pixel.gif"})
        EXPECT_EQ(page.find(nowhere), std::string::npos) << nowhere;
    EXPECT_EQ(page.find("<td class=\"logo\"><a"), std::string::npos);

    TEAM* club = current_database->get_team(world.batter->team_id);
    ASSERT_TRUE(club);
    // The page links a sized copy of the logo: the file "ash_and_vale.png" is expected as
    // "ash_and_vale_50.png".
    club->logo_file.set("ash_and_vale.png");
    make_player_report_page(world.batter->id, &written);
    ASSERT_TRUE(written);
    const std::string member = read_report_file(world.page(world.batter));
    const std::string team = std::to_string(club->team_id);
    EXPECT_NE(member.find("<td class=\"logo\"><a href=\"../teams/team_" + team +
                          ".html\"><img src=\"../images/team_logos/ash_and_vale_50.png\""),
              std::string::npos);
    EXPECT_NE(member.find("<a href=\"../leagues/league_1_home.html\">K&amp;L</a>"), std::string::npos);
}

// The last games link their box scores only where the box score is there
// to open; the others show the date alone.
TEST_F(PlayerReportPage, TheLastGamesLinkOnlyWrittenBoxScores)
{
    // Stands for a run that writes the box score of game 13 and of no other game.
    GAME_PAGES_IN_RUN run;
    run.add(GAME_PAGE::BOX_SCORE, 13);
    set_game_pages_in_run(&run);
    bool written = false;
    make_player_report_page(world.batter->id, &written);
    // Cleared right after the call and before the first fatal assertion. An assertion that
    // returned earlier would leave the global pointing at this local object after its end.
    set_game_pages_in_run(nullptr);
    ASSERT_TRUE(written);
    const std::string page = read_report_file(world.page(world.batter));
    EXPECT_NE(page.find("<td><a href=\"../box_scores/game_box_13.html\">05/13/2013</a></td>"), std::string::npos);
    EXPECT_NE(page.find("<td>05/12/2013</td>"), std::string::npos);
    // One link for ten games: the box score of game 13 is the only one in the run.
    EXPECT_EQ(count_in_page(page, "../box_scores/"), 1u);
    EXPECT_EQ(page.find("team_.html"), std::string::npos) << "a game gone links no club";
}

// A full disk: the page is reported as not written, with a box.
TEST_F(PlayerReportPage, AFailedWriteIsReported)
{
    const int32_t id = world.batter->id;
    // The lambda sums up its finding as a number: 0 for a page reported as not written with
    // exactly one box, 1 for a page claimed as written, 2 for any other number of boxes. The box
    // it records does not reach this vector, which must still be empty at the end.
    const int result = run_with_file_size_limit(200, [id] {
        bool written = true;
        make_player_report_page(id, &written);
        return written ? 1 : boxes.size() == 1 ? 0 : 2;
    });
    EXPECT_EQ(result, 0);
    bool written = false;
    // The same page without the limit goes through, so the failure above came from the limit and
    // not from the player's data.
    make_player_report_page(id, &written);
    EXPECT_TRUE(written);
    EXPECT_TRUE(boxes.empty());
}

namespace {

// A game started from the installed data copies its pictures into the
// report tree; a test's tree has none of them, so they are put there as that
// copy does: the pages name only pictures that the program ships.
void put_shipped_pictures(const fs::path& html)
{
    const fs::path installed = installed_data_path();
    // skip_existing lets the copy run over a tree that already holds some of the files without an
    // error and without replacing them.
    fs::copy(installed / "templates" / "images", html / "images",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    // copy_file does not create folders, so the target folder has to be there first.
    fs::create_directories(html / "images" / "person_pictures");
    fs::copy_file(installed / "pictures" / "default_player_photo.png",
                  html / "images" / "person_pictures" / "default_player_photo.png", fs::copy_options::skip_existing);
}

// The group in brackets catches the path below "images/", for example "team_logos/x_50.png".
// stub_named_targets joins exactly this group to the folder it is given, so the pattern and the
// folder have to fit each other.
const char* const LOGO_ADDRESS = "src=\"\\.\\./images/(team_logos/[^\"]+)\"";
// Here the group is the path below "history/", to be used with that folder.
const char* const HISTORY_ADDRESS = "href=\"\\.\\./history/([^\"]+)\"";

// An empty stand-in below the folder for every address of the page the
// pattern finds (other generators' files).
void stub_named_targets(const fs::path& html, const std::string& page, const std::regex& pattern, const char* folder)
{
    // The iterator refers to the page and the pattern without copying them, so both must live
    // through the loop. A regex built in the argument list does, as it lasts until the call ends.
    for (std::sregex_iterator it(page.begin(), page.end(), pattern), end; it != end; ++it) {
        const fs::path file = html / folder / (*it)[1].str();
        fs::create_directories(file.parent_path());
        // A file that is already there is kept, so a page really written by another generator is
        // never replaced by an empty one.
        if (!fs::exists(file))
            std::ofstream(file, std::ios::binary).flush();
    }
}

}  // namespace

// The pages of the seeded world from the installed templates, byte for byte
// (the bottom line's date of today aside). DUVA_UPDATE_GOLDEN=1 rewrites
// them.
TEST_F(PlayerReportPage, PagesOfTheSeededWorldAsTheGoldenFiles)
{
    const char* testdata = std::getenv("DUVA_TESTDATA");
    // The folder of the golden files is found from this variable, so the test stops here when it
    // is not set.
    ASSERT_NE(testdata, nullptr);
    const fs::path goldens = fs::path(testdata).parent_path() / "reports/player/testdata";
    // The bottom line holds the date of the run. It is replaced by a fixed text before the page is
    // compared or saved, so the golden files do not age.
    const std::regex today("<div class=\"bottom_line\">[^<]*</div>");
    for (const PLAYER* player : {world.batter, world.pitcher}) {
        bool written = false;
        make_player_report_page(player->id, &written);
        ASSERT_TRUE(written);
        const std::string page =
            std::regex_replace(read_report_file(world.page(player)), today, "<div class=\"bottom_line\">(today)</div>");
        const fs::path golden = goldens / (player == world.batter ? "batter_page.html" : "pitcher_page.html");
        const char* update = std::getenv("DUVA_UPDATE_GOLDEN");
        // Only a value that begins with "1" writes. The comparison below then reads back the file
        // just written, so such a run says nothing about earlier changes to the page.
        if (update && update[0] == '1') {
            fs::create_directories(goldens);
            std::ofstream(golden, std::ios::binary) << page;
        }
        ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (DUVA_UPDATE_GOLDEN=1 writes it)";
        EXPECT_EQ(page, read_report_file(golden)) << golden;
    }
    // The nickname is shown as text, never as markup.
    const std::string batter = read_report_file(world.page(world.batter));
    // The batter's nickname holds an "<i>" tag, and no template has one, so a match could only
    // come from a value that was not escaped.
    EXPECT_EQ(batter.find("<i>"), std::string::npos);
    EXPECT_NE(batter.find("&lt;i&gt;x"), std::string::npos);
}

// Pages of the small league made through the new-game road: well-formed,
// their links and images (photo, stars, bars) leading to files.
TEST(PlayerReportSmallLeague, PagesAreValidAndTheirImagesResolve)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    // With these two settings at 0 the stars are shown, which the search for "star_" below relies
    // on.
    kit->database->world->settings.complete_scouting = 0;
    kit->database->world->settings.overall_rating_display = 0;
    stub_report_tree_targets(kit->html(), *kit->database);
    put_shipped_pictures(kit->html());
    // The career rows link into the history section: its league indexes and
    // team seasons are written as the report set writes them.
    const DATABASE& database = *kit->database;
    for (int32_t i = 0; i < database.world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(database.world->leagues.get(i));
        make_history_report(nullptr, 53, league->league_id, -1, -1, -1, -1, 0, 0, -1);
        make_history_report(nullptr, 60, league->league_id, -1, -1, -1, -1, 0, 0, -1);
        // A slot of the list may be null, so each entry is tested before its league is compared;
        // clubs of other leagues are left to their own round of the outer loop.
        for (int32_t t = 0; t < database.teams.count; ++t)
            if (const auto* team = static_cast<const TEAM*>(database.teams.get(t)); team && team->league_id == league->league_id)
                make_history_report(nullptr, 77, -1, -1, -1, team->team_id, league->season_year, 0, 0, -1);
    }
    // Logos are copied by other work: each page's named logo gets a stand-in.
    const std::regex logo(LOGO_ADDRESS);
    int32_t checked = 0;
    // One pitcher and one batter are enough: the first of each kind is used and later ones are
    // passed over.
    bool pitcher_seen = false, batter_seen = false;
    for (int32_t i = 0; i < kit->database->players.count && checked < 6; ++i) {
        auto* player = static_cast<PLAYER*>(kit->database->players.get(i));
        if (!player || (player->position == 1 ? pitcher_seen : batter_seen))
            continue;
        (player->position == 1 ? pitcher_seen : batter_seen) = true;
        bool written = false;
        const KELM_STRING name = make_player_report_page(player->id, &written);
        ASSERT_TRUE(written);
        const fs::path page = kit->html() / "players" / name.c_str();
        const std::string text = read_report_file(page);
        // Has to come before check_report_page, because the page's logo needs a file to lead to.
        // Its name is known only once the page has been written and read.
        stub_named_targets(kit->html(), text, logo, "images/");
        EXPECT_TRUE(check_report_page(page));
        EXPECT_NE(text.find("star_"), std::string::npos) << "stars shown";
        EXPECT_NE(text.find("rating_bar_"), std::string::npos);
        ++checked;
    }
    // Without this a league with no players, or with only one kind, would pass although little or
    // nothing was checked.
    EXPECT_TRUE(pitcher_seen && batter_seen);
}

// Lines of one year and level stand together and get a total row; a
// season split across levels does not. Minor rows name the level, and a
// club no longer in the database keeps its stored name and its link.
TEST_F(PlayerReportPage, CareerTablesGroupASeasonOfOneLevel)
{
    PLAYER* p = world.batter;
    const int32_t a = world.teams[0]->team_id, b = world.teams[1]->team_id;
    // Two clubs in 2012 at one level, and three stints in 2011 of which the middle one is at the
    // other level. With the 60 games of 2013 that the batter already has, the career comes to 40 +
    // 30 + 20 + 10 + 15 + 60 = 175 games.
    add_batting_line(p, 2012, a, 1, 1, 1, 40, 150, 45);
    add_batting_line(p, 2012, b, 1, 2, 1, 30, 100, 20);
    add_batting_line(p, 2011, b, 2, 1, 1, 20, 80, 24);
    add_batting_line(p, 2011, a, 1, 2, 1, 10, 30, 6);
    add_batting_line(p, 2011, 777, 2, 3, 1, 15, 50, 10);
    ECHO_TEMPLATES echo(career_echoes());
    const std::string page = echo_page(p);
    EXPECT_EQ(marked(page, "<CT>"), (std::vector<std::string>{"Career Batting Stats", "Career Minor League Batting Stats"}))
        << "no postseason game, no postseason table";
    EXPECT_EQ(marked(page, "<CE>").size(), 2u);
    const std::vector<std::string> rows = marked(page, "<CR>");
    // Five rows in the major table and three in the minor one, in page order. Checked before the
    // rows are indexed.
    ASSERT_EQ(rows.size(), 8u);
    const std::string la = "../history/team_year_" + std::to_string(a) + "_";
    const std::string lb = "../history/team_year_" + std::to_string(b) + "_";
    // A total row belongs to no single club, so its link goes to the league's index instead of a
    // team season.
    const std::string total = "../history/league_1_index.html";
    // Year, club, link, league, games, class.
    const std::vector<std::vector<std::string>> expected = {
        // Major table: 2011 alone at ML, 2012 two clubs and their total.
        {"2011", "Ash &amp; Vale", la + "2011.html", "K&amp;L", "10", ""},
        {"2012", "Ash &amp; Vale", la + "2012.html", "K&amp;L", "40", "g"},
        {"2012", "Brindle", lb + "2012.html", "K&amp;L", "30", ""},
        {"2012", "Total", total, "K&amp;L", "70", "g"},
        {"2013", "Ash &amp; Vale", la + "2013.html", "K&amp;L", "60", ""},
        // Minor table: AAA, (ML), AAA: the two AAA lines meet and are totalled.
        {"2011", "Brindle", lb + "2011.html", "AAA", "20", ""},
        {"2011", DATABASE::get_team_name(777, world.database, false), "../history/team_year_777_2011.html", "AAA",
         "15", "g"},
        {"2011", "Total", total, "AAA", "35", ""},
    };
    // Must stay in the order of the columns in expected, because both are read with the same
    // index.
    const char* names[] = {"Year", "Team_Abbr", "Link", "League", "G", "CLASS"};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]);
        for (size_t n = 0; n < 6; ++n)
            EXPECT_EQ(field(rows[i], names[n]), expected[i][n]) << names[n];
    }
    EXPECT_EQ(field(rows[3], "OPSP"), "0") << "a total row carries no OPS+";
    // Taken from the sums and not from the two averages: 45 + 20 hits in 150 + 100 at bats are 65
    // of 250, or .260.
    EXPECT_EQ(field(rows[3], "AVG"), ".260");
    EXPECT_EQ(field(rows[3], "Team_ID"), "");
    EXPECT_EQ(field(rows[5], "WAR"), "0.0") << "minor rows carry no WAR";
    const std::vector<std::string> totals = marked(page, "<CS>");
    ASSERT_EQ(totals.size(), 1u) << "one major league; no minor league in the world";
    EXPECT_EQ(field(totals[0], "CLASS"), "h2");
    EXPECT_EQ(field(totals[0], "Total"), "Total K&amp;L");
    EXPECT_EQ(field(totals[0], "TtG"), "175") << "his whole career in the league, every level";
}

// A drafted amateur's college line has neither club nor league of the
// game: its row links nowhere rather than to a league history never written.
TEST_F(PlayerReportPage, AnAmateursLineWithoutALeagueLinksNowhere)
{
    PLAYER* p = world.batter;
    // Club 0 and, through the returned line, league 0, so that no id is left to build a link from.
    add_batting_line(p, 2012, 0, 9, 0, 1, 23, 80, 20)->league_id = 0;
    add_batting_line(p, 2013, world.teams[0]->team_id, 1, 1, 1, 10, 30, 6);
    ECHO_TEMPLATES echo(career_echoes());
    const std::string page = echo_page(p);
    const std::vector<std::string> rows = marked(page, "<CR>");
    // Counted so that the test fails if the 2012 row is not in the page at all; the checks inside
    // the loop alone would pass then.
    int32_t amateur_rows = 0;
    for (const std::string& row : rows) {
        SCOPED_TRACE(row);
        // Holds for every row, those of the game's own league included.
        EXPECT_EQ(field(row, "Link").find("league_0"), std::string::npos);
        if (field(row, "Year") == "2012") {
            ++amateur_rows;
            EXPECT_EQ(field(row, "Link"), "#");
        }
    }
    EXPECT_EQ(amateur_rows, 1);
}

// A postseason game brings the postseason table; a pitcher's tables are
// pitching tables, his ERA+ whole in the major totals.
TEST_F(PlayerReportPage, CareerTablesOfAPitcherWithAPostseason)
{
    PLAYER* p = world.pitcher;
    // A copy of his season line keeps its year, club and league, so that only the split and the
    // counts below need changing. The player's list takes the new line.
    auto* playoff = new BASIC_PITCHING_STATS(*static_cast<BASIC_PITCHING_STATS*>(p->pitching_lines.get(0)));
    playoff->split_id = 21;
    playoff->g = 2;
    playoff->gs = 2;
    playoff->ip = 13;
    playoff->ipf = 1;
    p->pitching_lines.add(playoff);
    ECHO_TEMPLATES echo(career_echoes());
    const std::string page = echo_page(p);
    // The minor league head appears although he has no minor line, so three heads go with only two
    // rows: one major and one postseason.
    EXPECT_EQ(marked(page, "<CT>"), (std::vector<std::string>{"Career Pitching Stats", "Career Minor League Pitching Stats",
                                                              "Career Postseason Pitching Stats"}));
    const std::vector<std::string> rows = marked(page, "<CR>");
    ASSERT_EQ(rows.size(), 2u);
    // Rows follow the order of the tables, so the season line comes before the postseason line of
    // 13 innings and one out.
    EXPECT_EQ(field(rows[0], "IP"), "70.2");
    EXPECT_EQ(field(rows[1], "IP"), "13.1");
    EXPECT_EQ(field(rows[1], "ERAP"), "0") << "postseason rows carry no ERA+";
    EXPECT_EQ(field(rows[1], "WAR"), "0.0");
    const std::vector<std::string> totals = marked(page, "<CS>");
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(field(totals[0], "CLASS"), "") << "pitching totals have no class";
    EXPECT_EQ(field(totals[0], "TtIP"), "70.2");
    EXPECT_EQ(field(totals[0], "TtERAP").find('.'), std::string::npos) << field(totals[0], "TtERAP");
    EXPECT_EQ(field(totals[1], "TtIP"), "13.1");
    // The major total writes ERA+ without a point and the postseason total with one, so the two
    // totals are told apart by the point alone and not by a fixed value.
    EXPECT_NE(field(totals[1], "TtERAP").find('.'), std::string::npos) << "postseason ERA+ with a decimal";
    EXPECT_EQ(field(totals[1], "TtWAR"), "");
}

// Fielding lines in their stored order, then a total per position that
// goes on with the rows' colours; only a catcher shows the catcher columns.
TEST_F(PlayerReportPage, FieldingCareerWithPositionTotals)
{
    PLAYER* p = world.batter;
    const int32_t a = world.teams[0]->team_id;
    // Builds a line whose counts agree with each other: 30 putouts, 50 assists and 4 errors make
    // the 84 chances. Only position 2, the catcher, gets passed balls and steal attempts, so the
    // catcher columns have something to show in his rows and nothing in the others.
    auto fielding = [&](int16_t year, int16_t position, int16_t g) {
        auto* f = new BASIC_FIELDING_STATS;
        f->year = year;
        f->team_id = a;
        f->league_id = 1;
        f->level_id = 1;
        f->position = position;
        f->g = g;
        f->po = 30;
        f->a = 50;
        f->tc = 84;
        f->e = 4;
        f->ip = int16_t(g * 8);
        f->pb = position == 2 ? 3 : 0;
        f->sba = position == 2 ? 20 : 0;
        f->rto = position == 2 ? 5 : 0;
        p->fielding_lines.add(f);
    };
    fielding(2013, 6, 50);
    fielding(2012, 2, 10);
    fielding(2013, 2, 5);
    fielding(2013, 12, 1);  // out of range: a row, no total
    ECHO_TEMPLATES echo(career_echoes());
    const std::string page = echo_page(p);
    const std::vector<std::string> rows = marked(page, "<FR>");
    // All four lines get a row, the one with position 12 too, even though it adds to no total.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(field(rows[0], "Year"), "2013");
    EXPECT_EQ(field(rows[1], "Year"), "2012") << "stored order, not sorted";
    EXPECT_EQ(field(rows[0], "POS"), "SS");
    EXPECT_EQ(field(rows[0], "PB"), "");
    EXPECT_EQ(field(rows[1], "PB"), "3");
    // 5 runners thrown out of 20 attempts are 25.0 percent.
    EXPECT_EQ(field(rows[1], "RTO%"), "25.0");
    EXPECT_EQ(field(rows[1], "CLASS"), "g");
    const std::vector<std::string> totals = marked(page, "<FS>");
    // Two positions count, in the order of their numbers: the catcher with 10 + 5 = 15 games and 3
    // + 3 = 6 passed balls, then the shortstop.
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(field(totals[0], "POS"), "C");
    EXPECT_EQ(field(totals[0], "G"), "15");
    EXPECT_EQ(field(totals[0], "PB"), "6");
    // The class alternates from row to row, empty first. After four rows the first total is the
    // fifth line and so has none, and the second total has "g".
    EXPECT_EQ(field(totals[0], "CLASS"), "") << "the fifth row of the table";
    EXPECT_EQ(field(totals[1], "POS"), "SS");
    EXPECT_EQ(field(totals[1], "CLASS"), "g");
}

namespace {

// The season templates as echoes: "<ST>" a league's line, "<SH>" a split
// table head, "<SR>" a batting split row, "<SE>" the end of a league's
// batting tables; "<PV>" the lines against each hand, "<PT>" the pitching
// split head, "<PR>" a pitching split row.
std::initializer_list<std::pair<const char*, std::string>> season_echoes()
{
    // A league's line has the mark "<ST>" for batting and for pitching, so one search counts the
    // leagues shown for either kind of player.
    static const std::string texts[] = {
        "<ST>" + echo_with("", {"Title", "Ov1G", "Ov1AB", "Ov1VORP", "Ov2WAR", "Ov2PA"}),
        "<SH>[%Title]",
        "<SR>" + echo_with("", {"Split", "G", "AB", "H", "CLASS"}),
        "<SE>",
        "<ST>" + echo_with("", {"Title", "Ov1G", "Ov1IP", "Ov2VORP", "Ov2WAR"}),
        "<PV>" + echo_with("", {"vL_AB", "vR_AB"}),
        "<PT>[%Title]",
        "<PR>" + echo_with("", {"Split", "G", "IP", "CLASS"}),
    };
    static const std::initializer_list<std::pair<const char*, std::string>> templates = {
        {"player_report_batting_stats1.tpl", texts[0]},
        {"player_report_batting_stats2_header.tpl", texts[1]},
        {"player_report_batting_stats2_line.tpl", texts[2]},
        {"player_report_batting_stats_end.tpl", texts[3]},
        {"player_report_pitching_stats1.tpl", texts[4]},
        {"player_report_pitching_stats2.tpl", texts[5]},
        {"player_report_pitching_stats_splits_start.tpl", texts[6]},
        {"player_report_pitching_stats_splits_line.tpl", texts[7]},
        {"player_report_pitching_stats_splits_end.tpl", "<PE>"},
    };
    return templates;
}

// Adds a second league, with id 2 and level 2, in the same season year as the player lines. It
// goes to the end of the world's list, so its tables are expected after those of league 1.
LEAGUE* add_minor_league(PLAYER_REPORT_WORLD& world)
{
    auto* minor = new LEAGUE;
    minor->league_id = 2;
    minor->league_level = 2;
    minor->name.set("Sapling League");
    minor->abbr.set("SAP");
    minor->season_year = 2013;
    world.world->leagues.add(minor);
    return minor;
}

}  // namespace

// One set of tables per league he played in, in the world's order; the
// hands always shown, the other splits only where he has a game or a plate
// appearance, a split known only from plate appearances without a game
// count.
TEST_F(PlayerReportPage, SeasonTablesOfABatterInTwoLeagues)
{
    add_minor_league(world);
    PLAYER* p = world.batter;
    // The helper writes league 1, so the line is moved to the new league through the returned
    // pointer. Its 5 games and 18 at bats are what the second set of tables must show.
    BASIC_BATTING_STATS* minor = add_batting_line(p, 2013, world.teams[1]->team_id, 2, 2, 1, 5, 18, 4);
    minor->league_id = 2;
    // One plate appearance as a pinch hitter in league 1. It gives him a split that no season line
    // holds.
    auto* pinch = new SHORT_BATTING_STATS;
    pinch->game_id = 1;
    pinch->team_id = uint16_t(world.teams[0]->team_id);
    pinch->pinch = 1;
    p->plate_appearances.add(pinch);
    ECHO_TEMPLATES echo(season_echoes());
    const std::string page = echo_page(p);
    const std::vector<std::string> lines = marked(page, "<ST>");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(field(lines[0], "Title"), "Kit &amp; League 2013 Batting Stats");
    EXPECT_EQ(field(lines[0], "Ov1G"), "60");
    EXPECT_EQ(field(lines[1], "Title"), "Sapling League 2013 Batting Stats");
    EXPECT_EQ(field(lines[1], "Ov1AB"), "18");
    EXPECT_EQ(field(lines[0], "Ov2WAR").substr(0, 1) == "0", false) << "batting WAR without the leading zero";
    // Two heads for each of two leagues, all with an empty title.
    EXPECT_EQ(marked(page, "<SH>"), (std::vector<std::string>(4, ""))) << "two untitled heads per league";
    EXPECT_EQ(marked(page, "<SE>").size(), 2u);
    const std::vector<std::string> rows = marked(page, "<SR>");
    std::vector<std::string> splits;
    for (const std::string& row : rows)
        splits.push_back(field(row, "Split"));
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(splits[0], "Versus Left");
    EXPECT_EQ(field(rows[0], "CLASS"), "");
    EXPECT_EQ(field(rows[0], "G"), "") << "the hands' rows have no game count";
    EXPECT_EQ(splits[1], "Versus Right");
    EXPECT_EQ(field(rows[1], "CLASS"), "g");
    // Finds the first row with this split name at or after a position. The number of rows stands
    // for "not found", so a test can check that a split has no row by comparing with it.
    auto row_of = [&](const std::string& name, size_t from) {
        for (size_t i = from; i < rows.size(); ++i)
            if (splits[i] == name)
                return i;
        return rows.size();
    };
    // The search starts at 2 to pass the two rows against each hand.
    const size_t pinch_row = row_of(split_name_text(33), 2);
    ASSERT_LT(pinch_row, rows.size()) << page;
    // A single blank here, unlike the empty value in the rows of the hands: the split is known
    // from its plate appearance, but not how many games it covers.
    EXPECT_EQ(field(rows[pinch_row], "G"), " ");
    EXPECT_EQ(row_of(split_name_text(40), 2), rows.size()) << "no plate appearance there, no row";
    const size_t career = row_of("Career", 2);
    ASSERT_LT(career, rows.size()) << page;
    EXPECT_EQ(field(rows[career], "G"), "60");
    EXPECT_EQ(field(rows[2], "CLASS"), "") << "the alternation restarts after the second head";
    // The minor league's own rows: its hands and its career, no pinch hit.
    const size_t second = row_of("Versus Left", 1);
    ASSERT_LT(second, rows.size());
    EXPECT_EQ(field(rows[row_of("Career", second)], "G"), "5");
    EXPECT_EQ(row_of(split_name_text(33), second), rows.size());
}

// A pitcher's tables: his line, his lines against each hand, his splits up
// to "As Reliever / Substitution"; nothing for a league without a game.
TEST_F(PlayerReportPage, SeasonTablesOfAPitcher)
{
    add_minor_league(world);
    ECHO_TEMPLATES echo(season_echoes());
    const std::string page = echo_page(world.pitcher);
    const std::vector<std::string> lines = marked(page, "<ST>");
    ASSERT_EQ(lines.size(), 1u) << "no game in the minor league";
    EXPECT_EQ(field(lines[0], "Title"), "Kit &amp; League 2013 Pitching Stats");
    EXPECT_EQ(field(lines[0], "Ov1IP"), "70.2");
    // The batter's WAR drops a leading zero and the pitcher's does not, so the first character
    // must not be a point.
    EXPECT_EQ(field(lines[0], "Ov2WAR").substr(0, 1) == ".", false) << "pitching WAR keeps its leading digit";
    EXPECT_EQ(marked(page, "<PV>").size(), 1u);
    EXPECT_EQ(marked(page, "<PT>"), std::vector<std::string>{"Kit &amp; League 2013 Pitching Splits"});
    const std::vector<std::string> rows = marked(page, "<PR>");
    ASSERT_FALSE(rows.empty());
    std::vector<std::string> allowed;
    // Every split name a pitcher's table may show, for the numbers 4 to 32. Each row must bear one
    // of them, whichever splits this pitcher happens to have.
    for (int32_t period = 4; period <= 32; ++period)
        allowed.push_back(split_name_text(uint8_t(period)));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), field(rows[i], "Split")), allowed.end()) << rows[i];
        // Rows are counted from 0, so the first has no class and each second one has "g".
        EXPECT_EQ(field(rows[i], "CLASS"), i % 2 ? "g" : "");
    }
    EXPECT_EQ(marked(page, "<PE>").size(), 1u);
}

namespace {

// The player's history file in a players text folder of the world's own.
void write_history_file(PLAYER_REPORT_WORLD& world, const PLAYER* player, const std::string& text)
{
    const fs::path folder = world.folder / "txt_players";
    fs::create_directories(folder);
    // The world has one text folder for all its players, so it is set up by the first call only
    // and later calls just add files. The directory is made beforehand, because set_path_if_exists
    // needs it.
    if (!world.database->player_text_folder) {
        world.database->player_text_folder = new FOLDER;
        world.database->player_text_folder->set_path_if_exists(folder.c_str());
    }
    // Binary, so that the "\r\n" and the Latin-1 bytes a test writes reach the disk unchanged.
    std::ofstream(folder / ("player_" + std::to_string(player->id) + "_history.txt"), std::ios::binary) << text;
}

// No static is needed for this list: the array behind a namespace-level initializer_list lives as
// long as the list itself.
const std::initializer_list<std::pair<const char*, std::string>> HISTORY_ECHOES = {
    {"player_report_history_start.tpl", "<HS>"},
    {"player_report_history_line.tpl", "<HR>Date=[%Date]|Text=[%Text]|CLASS=[%CLASS]|"},
    {"player_report_history_end.tpl", "<HE>"},
};

}  // namespace

// Every dated line of his history, the tag taken off, impossible date parts
// left out, the text shown as text while the game's links stay links; an
// over-long line is cut and the lines after it still read.
TEST_F(PlayerReportPage, HistorySectionShowsTheDatedLines)
{
    const std::string long_text(20000, 'y');
    // Twelve lines, of which ten become rows. The one with nothing after its tab and the one with
    // "-" in place of a separator drop out, so from the third row on the row numbers run behind
    // the line numbers. The last line has no line end and must be read all the same.
    write_history_file(world, world.batter,
                       "20130514\tHit for the cycle\n"
                       "20130515\tX\n"
                       "20130516\t\n"
                       "20130517-no separator\n"
                       "20130601 [A]Won the pennant\r\n"
                       "20131301\tMonth thirteen\n"
                       "20130631\tThe 31st of June\n"
                       "20130702\t[Wno close\n"
                       "20130703\t<script>x</script> [W]\n"
                       "20130704\t[G]Traded to <a href=\"../teams/team_2.html\">Brindle Co</a>\n"
                       "20130705\t" + long_text + "\n"
                       "20130706\tCaf\xE9 owner");
    ECHO_TEMPLATES echo(HISTORY_ECHOES);
    const std::string page = echo_page(world.batter);
    EXPECT_EQ(marked(page, "<HS>").size(), 1u);
    EXPECT_EQ(marked(page, "<HE>").size(), 1u);
    const std::vector<std::string> rows = marked(page, "<HR>");
    ASSERT_EQ(rows.size(), 10u) << page.substr(0, 4000);
    EXPECT_EQ(field(rows[0], "Date"), "05/14/2013");
    EXPECT_EQ(field(rows[0], "Text"), "Hit for the cycle");
    EXPECT_EQ(field(rows[0], "CLASS"), "");
    EXPECT_EQ(field(rows[1], "Text"), "X") << "ten characters are a line";
    EXPECT_EQ(field(rows[1], "CLASS"), "g");
    EXPECT_EQ(field(rows[2], "Text"), "Won the pennant") << "a blank separates too, the tag goes";
    EXPECT_EQ(field(rows[3], "Date"), "") << "month 13 is no date";
    EXPECT_EQ(field(rows[4], "Date"), "") << "nor a 31st of June";
    // An unclosed bracket is not a tag, so the text stays as it is; the row after it keeps its
    // "[W]" too, because that does not stand at the front.
    EXPECT_EQ(field(rows[5], "Text"), "[Wno close");
    EXPECT_EQ(field(rows[6], "Text"), "&lt;script&gt;x&lt;/script&gt; [W]");
    EXPECT_EQ(field(rows[7], "Text"), "Traded to <a href=\"../teams/team_2.html\">Brindle Co</a>");
    // The file's line has 20000 letters. The cut comes at 16383 characters, and 9 of those are the
    // eight digits of the date and the tab, which leaves 16374 letters.
    EXPECT_EQ(field(rows[8], "Text"), std::string(16383 - 9, 'y')) << "the line is cut at the buffer";
    EXPECT_EQ(field(rows[9], "Date"), "07/06/2013");
    EXPECT_NE(field(rows[9], "Text").find("owner"), std::string::npos);
    EXPECT_EQ(field(rows[9], "Text").find("Caf\xE9"), 0u) << "Latin-1 kept";
}

// No history file: no section at all.
TEST_F(PlayerReportPage, NoHistoryFileNoSection)
{
    // Written for the pitcher, so the text folder exists and the batter lacks only his own file.
    write_history_file(world, world.pitcher, "20130514\tDebut\n");
    ECHO_TEMPLATES echo(HISTORY_ECHOES);
    EXPECT_EQ(echo_page(world.batter).find("<HS>"), std::string::npos);
    EXPECT_EQ(marked(echo_page(world.pitcher), "<HR>").size(), 1u);
}

namespace {

// A box becomes "{Category:" with its entries and "}", and an entry
// "(year;value;rank;class;bold)". Boxes stand inside the values of a line, so their echoes use no
// bar: field would cut the value there.
const std::initializer_list<std::pair<const char*, std::string>> LEADER_ECHOES = {
    {"player_report_pitching_lba_start.tpl", "<LS>[%Title]|[%TITLE_UPPER]"},
    {"player_report_pitching_lba_line.tpl", "<LL>" + echo_with("", {"Box1", "Box2", "Box3", "Box4", "Box5"})},
    {"player_report_pitching_lba_end.tpl", "<LE>"},
    {"player_report_pitching_lba_box_start.tpl", "{[%Category]:"},
    {"player_report_pitching_lba_box_line.tpl", "([%Year];[%Value];[%Rank];[%CLASS];[%BOLD])"},
    {"player_report_pitching_lba_box_end.tpl", "}"},
};

// Adds one placing in league 1. The category is the number of the statistic and decides both the
// box and how the amount is written; category and place are stored as bytes.
void add_leader_entry(PLAYER* p, int32_t category, int16_t year, int32_t place, double amount)
{
    auto* entry = new PLAYER_LEAGUE_LEADER;
    entry->league_id = 1;
    entry->category = uint8_t(category);
    entry->year = year;
    entry->place = uint8_t(place);
    entry->amount = amount;
    p->league_leader_entries.add(entry);
}

}  // namespace

// A box per statistic in the order of the statistics, five to a line, the
// values with their statistic's decimals, first places in bold.
TEST_F(PlayerReportPage, LeaderBoardAppearancesFiveBoxesALine)
{
    PLAYER* p = world.batter;
    // Added out of order on purpose: the boxes must follow the category numbers 8, 18, 40, 58 and
    // 59, while the entries inside a box follow the years.
    add_leader_entry(p, 40, 2012, 1, 2.5);     // ERA
    add_leader_entry(p, 18, 2012, 4, 0.3124);  // AVG
    add_leader_entry(p, 8, 2011, 1, 33.5);     // HR
    add_leader_entry(p, 8, 2012, 4, 30.0);
    add_leader_entry(p, 8, 2013, 1, 29.4);
    add_leader_entry(p, 58, 2012, 2, 4.26);  // batting WAR
    add_leader_entry(p, 59, 2012, 3, 0.4);   // pitching WAR
    ECHO_TEMPLATES echo(LEADER_ECHOES);
    std::string page = echo_page(p);
    EXPECT_EQ(marked(page, "<LS>"), std::vector<std::string>{"Leader Boards Appearances|LEADER BOARDS APPEARANCES"});
    std::vector<std::string> lines = marked(page, "<LL>");
    ASSERT_EQ(lines.size(), 1u) << "five boxes: one full line";
    // Home runs have no decimals, so 33.5 shows as 34 and 29.4 as 29. The class alternates inside
    // the box, and bold goes with place 1 only.
    EXPECT_EQ(field(lines[0], "Box1"), "{HR:(2011;34;1;;bold)(2012;30;4;g;)(2013;29;1;;bold)}");
    EXPECT_EQ(field(lines[0], "Box2"), "{AVG:(2012;.312;4;;)}");
    EXPECT_EQ(field(lines[0], "Box3"), "{ERA:(2012;2.50;1;;bold)}");
    EXPECT_EQ(field(lines[0], "Box4"), "{WAR:(2012;4.3;2;;)}");
    EXPECT_EQ(field(lines[0], "Box5"), "{WAR:(2012;0.4;3;;)}");
    EXPECT_EQ(marked(page, "<LE>").size(), 1u);
    EXPECT_LT(page.find("<LL>"), page.find("<LE>"));

    // Category 0 comes before all the others, so each box moves one place along and the last of
    // the first five falls to a second line, whose remaining boxes stay empty.
    add_leader_entry(p, 0, 2013, 5, 30.0);  // a sixth box opens a second line
    page = echo_page(p);
    lines = marked(page, "<LL>");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(field(lines[0], "Box1"), "{GS:(2013;30;5;;)}");
    EXPECT_EQ(field(lines[1], "Box1"), "{WAR:(2012;0.4;3;;)}");
    EXPECT_EQ(field(lines[1], "Box2"), "");
    EXPECT_EQ(marked(page, "<LE>").size(), 1u);
}

TEST_F(PlayerReportPage, NoLeaderBoardAppearanceNoSection)
{
    ECHO_TEMPLATES echo(LEADER_ECHOES);
    const std::string page = echo_page(world.pitcher);
    // The brace would give away a box even if the marks around it were not written.
    for (const char* mark : {"<LS>", "<LL>", "<LE>", "{"})
        EXPECT_EQ(page.find(mark), std::string::npos) << mark;
}

// The whole pages of the fixture's batter, pitcher and a batter of two
// leagues, every section filled, are well-formed and their links lead to
// files (the other generators' pages as stand-ins).
TEST_F(PlayerReportPage, WholePagesOfThreePlayersAreValid)
{
    const fs::path html = world.folder / "html";
    fs::create_directories(html / "players");
    // The pages link to their neighbours through "../", so the players folder is moved below an
    // html folder, in which the other folders can stand beside it.
    world.database->html_players_folder->set_path_if_exists((html / "players").c_str());
    add_minor_league(world);
    auto* two = new PLAYER;
    two->set_first_name(world.database, "Ode");
    // A Latin-1 letter and an ampersand in the name put encoding and escaping to the test on a
    // complete page.
    two->set_last_name(world.database, "L\xE9on & Sons");
    two->team_id = world.teams[1]->team_id;
    two->league_id = 1;
    two->position = 8;
    two->date_of_birth.set_date(3, 1990, 9);
    // No id is set by hand. The file names below are built from the player's id, so he has to join
    // the database before they are used.
    world.database->add_player(two);
    add_batting_line(two, 2013, world.teams[1]->team_id, 1, 1, 1, 20, 70, 21);
    // A season in the second league and, on the next line, a postseason line of the year before.
    // They bring the two extra tables that are looked for at the end.
    add_batting_line(two, 2013, world.teams[0]->team_id, 2, 2, 1, 12, 40, 9)->league_id = 2;
    add_batting_line(two, 2012, world.teams[0]->team_id, 2, 1, 21, 3, 11, 4);
    // Fielding, a leader entry and a history file for each player, so that none of these sections
    // is left out of the page.
    for (PLAYER* p : {world.batter, world.pitcher, two}) {
        auto* f = new BASIC_FIELDING_STATS;
        f->year = 2013;
        f->team_id = p->team_id;
        f->level_id = 1;
        f->position = int16_t(p->position);
        f->g = 10;
        p->fielding_lines.add(f);
        add_leader_entry(p, p == world.pitcher ? 40 : 18, 2012, 1, 0.3);
        write_history_file(world, p,
                           "20130514\t[A]<b>Won</b> a game & more\n20130520\tMet <a href=\"../players/player_" +
                               std::to_string(world.batter->id) + ".html\">Brody</a>\n");
    }
    // The batter's newest game names no game of the world: its line links to
    // a team without id, which the last-games block leaves as it is.
    PTRARRAY& log = world.batter->batting_game_logs;
    // The log runs from old to new, so the last entry is the newest game.
    log.remove_at(log.count - 1);
    stub_report_tree_targets(html, *world.database);
    put_shipped_pictures(html);
    for (const PLAYER* p : {world.batter, world.pitcher, two}) {
        bool written = false;
        make_player_report_page(p->id, &written);
        ASSERT_TRUE(written);
        const fs::path page = html / "players" / ("player_" + std::to_string(p->id) + ".html");
        const std::string text = read_report_file(page);
        // The targets can be named only after the page exists, and they must be there before its
        // links are checked.
        stub_named_targets(html, text, std::regex(LOGO_ADDRESS), "images/");
        stub_named_targets(html, text, std::regex(HISTORY_ADDRESS), "history/");
        stub_named_targets(html, text, std::regex("href=\"\\.\\./box_scores/([^\"]+)\""), "box_scores/");
        EXPECT_TRUE(check_report_page(page));
        for (const char* section : {"Career Batting Stats", "Career Pitching Stats", "Player History",
                                    "Leader Boards Appearances", "Career Fielding Stats"})
            if (std::string(section) != (p->position == 1 ? "Career Batting Stats" : "Career Pitching Stats")) {
                EXPECT_NE(text.find(section), std::string::npos) << section;
            }
        if (p == two) {
            EXPECT_NE(text.find("Sapling League 2013 Batting Stats"), std::string::npos);
            EXPECT_NE(text.find("Career Postseason Batting Stats"), std::string::npos);
        }
    }
}
