/*
 * Checks the page written for one finished nine-inning game, which the home side won 4-3, with all
 * records built by hand in memory. SetUp writes bare templates, then makes the database, league,
 * teams and four players, and last the game records that point to them; TearDown cuts those links
 * before it deletes the database. Most tests change a field of the schedule entry, game or park
 * and then call page_sections, which writes the page, reads it back and cuts it into numbered
 * sections. The tests of inning cells and pitcher results call the text functions directly
 * instead.
 */
#include "model/player/pitching_stats.h"
#include "reports/box_score_notes.h"
#include "reports/box_score_page.h"
#include "reports/templates_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/database/database_test_support.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/folder.h"

namespace {

// A game put together by hand, as the engine leaves it at its end: the
// visitors' first batting slot holds J. Smith and his pinch hitter M.
// Brown, who stayed in left field; the home side pitched K. Jones, then
// L. Diaz, who blew a save and won. The summary templates are bare, so the
// notes read as the texts themselves.
class ScriptedBoxScore : public TEMPLATES_FOLDER_TEST {
protected:
    void SetUp() override
    {
        // The base fixture supplies root and the template writers used below, so its SetUp has to
        // run before anything else here.
        TEMPLATES_FOLDER_TEST::SetUp();
        // The six tildes of the page template part seven sections: 0 scoreboard, 1 visitors'
        // batting rows, 2 home pitching rows, 3 batting notes, 4 pitching notes, 5 game notes, 6
        // recap. The tests pick sections by these numbers, so a token moved or added here shifts
        // them. Empty headers and footers leave just the rows and totals in the expected strings.
        write_basic_templates({
            {E_TEMPLATE_BOXSCORES_PAGE,
             "[%Scoreboard]~[%Linescores_Batting_Visiting_Team]~[%Linescores_Pitching_Home_Team]~"
             "[%Summary_Batting_Visiting_Team]~[%Summary_Pitching_Home_Team]~[%Game_Notes]~[%RECAP]"},
            {E_TEMPLATE_SCOREBOARD, "[%NUMBER_OF_COLUMNS]|[%COLUMNS_TITLES]|[%COLUMNS_VISITOR_TEAM]|[%COLUMNS_HOME_TEAM]"},
            {E_TEMPLATE_SCOREBOARD_COLUMN_TITLE, "<[%TITLE]>"},
            {E_TEMPLATE_SCOREBOARD_COLUMN_VALUE_HOME, "([%VALUE])"},
            {E_TEMPLATE_SCOREBOARD_COLUMN_VALUE_VISITOR, "([%VALUE])"},
            {E_TEMPLATE_LINESCORES_BATTING_HEADER, ""},
            {E_TEMPLATE_LINESCORES_BATTING_FOOTER, ""},
            {E_TEMPLATE_LINESCORES_BATTING_TOTALS, "=[%Total_AB]"},
            {E_TEMPLATE_LINESCORES_BATTING_LINE, "[%Spacer][%Player_Name] [%Player_Position];"},
            {E_TEMPLATE_LINESCORES_PITCHING_HEADER, ""},
            {E_TEMPLATE_LINESCORES_PITCHING_FOOTER, ""},
            {E_TEMPLATE_LINESCORES_PITCHING_LINE, "[%Player_Name] [%IP] [%Player_Result];"},
            {E_TEMPLATE_LINESCORES_SUMMARY_TITLE, "[%Title]<br>"},
            {E_TEMPLATE_LINESCORES_SUMMARY_TEXT, "[%Text]"},
            {E_TEMPLATE_LINESCORES_SUMMARY_PLAYER, "[%Player_Name]"},
            {E_TEMPLATE_LINESCORES_SUMMARY_CAPTION, "[%Caption]"},
            {E_TEMPLATE_GAME_NOTES_TEXT, "[%Text]"},
            {E_TEMPLATE_GAME_NOTES_PLAYERNAME, "[%Player_Name]"},
            {E_TEMPLATE_GAME_NOTES_CAPTION, "[%Caption]"},
            {E_TEMPLATE_RECAP, "[%SUBJECT]:[%RECAP]"},
        });
        database = make_current_test_database("ScriptedBoxScore.lg");
        database->world->current_date.set_date(6, 2015, 10);
        league = new LEAGUE;
        league->league_id = 1;
        league->abbr.set("TL");
        database->world->leagues.add(league);
        // Away is added first and becomes team 1, Home second and becomes team 2. The get_team
        // calls below and the team_2.html link in the all-star test count on this order.
        for (const char* name : {"Away", "Home"}) {
            TEAM* team = new TEAM(name, name, "");
            team->league_id = 1;
            database->add_team(team);
        }
        away = database->get_team(1);
        home = database->get_team(2);
        smith = person("John", "Smith");
        brown = person("Mark", "Brown");
        jones = person("Kyle", "Jones");
        diaz = person("Luis", "Diaz");
        folder = std::make_unique<FOLDER>();
        // A failure here ends SetUp, yet googletest still runs TearDown, which reaches into the
        // four players. They must therefore exist before this check.
        ASSERT_TRUE(folder->set_path_if_exists(root.c_str()));
        database->box_scores_folder = new FOLDER(*folder);

        scheduled.game_id = 812;
        scheduled.league_id = 1;
        scheduled.away_team = away->team_id;
        scheduled.home_team = home->team_id;
        scheduled.game_type = GAME_TYPE_REGULAR_SEASON;
        scheduled.innings = 9;
        const uint8_t away_runs[9] = {0, 1, 0, 0, 0, 0, 2, 0, 0};
        const uint8_t home_runs[9] = {1, 0, 0, 2, 0, 0, 0, 1, 0};
        for (int i = 0; i < 9; ++i) {
            scheduled.line_score[0][i] = away_runs[i];
            scheduled.line_score[1][i] = home_runs[i];
        }
        // The totals are not summed from the innings, so the two must be kept in step by hand: 1 +
        // 2 = 3 for the visitors and 1 + 2 + 1 = 4 for the home side.
        scheduled.runs[0] = 3;
        scheduled.runs[1] = 4;
        // The game holds the addresses of the fixture's own members, so a test that changes
        // scheduled or park changes the next page without linking anything again.
        game.scheduled_game = &scheduled;
        game.league = league;
        game.teams[0] = away;
        game.teams[1] = home;
        game.game_over = 1;
        game.park = &park;
        park.name.set("Old Park");

        // Smith doubled twice and hit a sacrifice fly; Brown pinch hit
        // for him in the 7th, then played left field.
        game.spot_players[0][0][0] = smith;
        game.spot_players[0][0][1] = brown;
        game.spot_player_count[0][0] = 2;
        smith->game_block.game_batting_line = &smith_line;
        smith_line.ab = 3;
        // Both hits are doubles, so the notes must count 2 x 2 = 4 total bases.
        smith_line.h = 2;
        smith_line.d = 2;
        smith_line.sf = 1;
        // These codes come out as texts in the batting rows, in the order stored: 9 reads RF, and
        // Brown's 11 and 7 below read PH, LF.
        smith->game_block.game_positions_played[0] = 9;
        brown->game_block.game_batting_line = &brown_line;
        // Brown has sacrifice flies but no at-bats, so the at-bats total under the rows stays at
        // Smith's 3.
        brown_line.sf = 2;
        brown->game_block.substitution_number = 1;
        brown->game_block.substitution_position = 11;
        // The replaced player is named by id, not by pointer, so Smith must have been added to the
        // database by now.
        brown->game_block.substitution_replaced_id = smith->id;
        brown->game_block.substitution_inning = 7;
        brown->game_block.game_positions_played[0] = 11;
        brown->game_block.game_positions_played[1] = 7;
        // The season total opens the parentheses after Smith's doubles. It is printed as stored,
        // 14, without this game's two added.
        season_batting(smith)->d = 14;
        plate_appearance(smith, PA_RESULT_DOUBLE, 3, jones, true, 2);
        plate_appearance(smith, PA_RESULT_DOUBLE, 7, diaz, false, 0);
        game.left_on_base[0] = 4;
        game.double_plays[0] = 1;
        game.double_play_text[0].set("Smith-Brown");

        game.side_pitchers[1][0] = jones;
        game.side_pitchers[1][1] = diaz;
        game.pitchers_used[1] = 2;
        jones->game_block.game_pitching_line = &jones_line;
        // ipf counts the outs beyond the whole innings: 6 and 1 print as 6.1, Diaz's 2 and 2 as
        // 2.2, and together they make nine innings.
        jones_line.ip = 6;
        jones_line.ipf = 1;
        jones_line.k = 7;
        jones_line.ha = 5;
        jones_line.r = 2;
        jones_line.er = 2;
        jones_line.bb = 1;
        jones_line.bf = 25;
        jones_line.gb = 8;
        jones_line.fb = 6;
        jones->game_block.game_pitch_count = 95;
        jones->game_block.game_strikes_thrown = 60;
        diaz->game_block.game_pitching_line = &diaz_line;
        diaz_line.ip = 2;
        diaz_line.ipf = 2;
        diaz_line.bs = 1;
        diaz_line.bf = 10;
        diaz_line.gb = 3;
        diaz_line.fb = 2;
        diaz->game_block.game_pitch_count = 40;
        diaz->game_block.game_strikes_thrown = 25;
        diaz->game_block.inherited_runners = 2;
        diaz->game_block.inherited_scored = 1;
        BASIC_PITCHING_STATS* season = new BASIC_PITCHING_STATS;
        season->league_id = 1;
        season->year = int16_t(get_league_season_year(1));
        season->split_id = 1;
        // The season line supplies the numbers beside a pitcher's marks: 5-3 after W or L, 2 after
        // BS. The blown save in diaz_line only makes the mark appear and is not added to the 2.
        // Saves and holds are left unset, so SV and H show 0.
        season->w = 5;
        season->l = 3;
        season->bs = 2;
        diaz->pitching_lines.add(season);
        game.winning_pitcher = diaz;
        game.losing_pitcher = nullptr;
    }

    void TearDown() override
    {
        // The blocks point at batting and pitching lines that are members of this fixture, not
        // heap objects. Fresh blocks drop those pointers before the database is deleted.
        for (PLAYER* player : {smith, brown, jones, diaz})
            player->game_block = PLAYER_GAME_BLOCK();
        // The game outlives the database as a fixture member, so the batting slots give up their
        // player pointers first. The loop variable is a reference to a pointer; a plain copy would
        // leave the array unchanged.
        for (int side = 0; side < 2; ++side)
            for (PLAYER*& player : game.spot_players[side][0])
                player = nullptr;
        delete database;
        // The global is cleared along with the object, so that later code does not reach a deleted
        // database through it.
        current_database = nullptr;
        TEMPLATES_FOLDER_TEST::TearDown();
    }

    // Game records refer to players both by pointer and by id, so each player is named and added
    // to the database here before any record mentions him.
    PLAYER* person(const char* first, const char* last)
    {
        auto* player = new PLAYER;
        player->set_first_name(database, first);
        player->set_last_name(database, last);
        database->add_player(player);
        return player;
    }

    // The line is filed under league 1, that league's current season year and split 1, the same
    // three values as Diaz's season pitching line. It is returned so that the caller can fill in
    // the counts.
    BASIC_BATTING_STATS* season_batting(PLAYER* player)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->league_id = 1;
        line->year = int16_t(get_league_season_year(1));
        line->split_id = 1;
        player->batting_lines.add(line);
        return line;
    }

    // Records are listed in the notes in the order they are added, so the 3rd inning must be added
    // before the 7th. Only first base can be occupied here, hence "1 on" or "0 on" in the expected
    // text.
    void plate_appearance(PLAYER* batter, int8_t result, uint8_t inning, const PLAYER* pitcher, bool on_first,
                          int8_t outs)
    {
        auto* record = new SHORT_BATTING_STATS;
        record->result = result;
        record->inning = inning;
        record->opponent_player_id = pitcher->id;
        record->base1 = on_first;
        record->outs = outs;
        batter->game_plate_appearances.add(record);
    }

    // The page's sections as the bare page template joins them.
    std::vector<std::string> page_sections()
    {
        // EXPECT is used because a googletest ASSERT needs a function that returns void. After a
        // failed write the helper therefore goes on to the read.
        EXPECT_TRUE(write_box_score_page(&game, "game_box_812.html"));
        std::string page = read(root / "game_box_812.html");
        std::vector<std::string> sections;
        size_t from = 0;
        // Each turn takes the text between two tildes and moves past the second one. A tilde
        // inside a player's name or a note would split its section too.
        for (size_t at = page.find('~'); at != std::string::npos; at = page.find('~', from)) {
            sections.push_back(page.substr(from, at - from));
            from = at + 1;
        }
        // The text after the last tilde is a section as well, so the result holds at least one
        // entry. Index 0 always exists, while higher ones depend on the page template.
        sections.push_back(page.substr(from));
        return sections;
    }

    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    TEAM* away = nullptr;
    TEAM* home = nullptr;
    PLAYER* smith = nullptr;
    PLAYER* brown = nullptr;
    PLAYER* jones = nullptr;
    PLAYER* diaz = nullptr;
    std::unique_ptr<FOLDER> folder;
    SCHEDULED_GAME scheduled;
    GAME game;
    PARK park;
    // The players' game blocks borrow the addresses of these lines until TearDown resets them.
    BASIC_BATTING_STATS smith_line, brown_line;
    BASIC_PITCHING_STATS jones_line, diaz_line;
};

TEST_F(ScriptedBoxScore, InningCellsShowAnXOnlyWhereTheHomeTeamDidNotBat)
{
    struct CASE {
        const char* why;
        uint8_t innings;
        uint8_t home_last;
        uint8_t home_runs;
        uint8_t away_runs;
        int32_t side;
        const char* cell;
    };
    // After the reason, the columns are innings played, home runs in the last inning, home total,
    // visitors' total, side (0 visitors, 1 home) and expected cell. The X needs all of these at
    // once: home side, last inning, no runs in it, and the lead.
    const CASE cases[] = {
        {"the home side leads after eight and does not bat", 9, 0, 4, 3, 1, "X"},
        {"a walk-off win shows its runs", 9, 2, 4, 3, 1, "2"},
        {"a home side that trails batted and scored nothing", 9, 0, 2, 3, 1, "0"},
        {"the visitors' last inning is always its runs", 9, 0, 4, 3, 0, "0"},
        {"an extra-inning game's last inning", 12, 0, 5, 4, 1, "X"},
    };
    for (const CASE& c : cases) {
        SCHEDULED_GAME line;
        line.innings = c.innings;
        // The array counts innings from 0, but box_score_inning_cell takes them from 1: in the
        // twelve-inning case, cell 12 reads index 11.
        line.line_score[1][c.innings - 1] = c.home_last;
        line.line_score[0][c.innings - 1] = 0;
        line.runs[0] = c.away_runs;
        line.runs[1] = c.home_runs;
        EXPECT_EQ(box_score_inning_cell(line, c.side, c.innings), c.cell) << c.why;
    }
}

TEST_F(ScriptedBoxScore, ScoreboardHasAColumnPerInningAndFourMore)
{
    std::string board = page_sections()[0];
    // Nine innings and four more columns give 13. The home side's ninth is stored as 0, but it
    // leads 4-3, so the last cell is an X.
    EXPECT_EQ(board, "13|<1><2><3><4><5><6><7><8><9>|(0)(1)(0)(0)(0)(0)(2)(0)(0)|(1)(0)(0)(2)(0)(0)(0)(1)(X)");

    scheduled.innings = 12;
    scheduled.line_score[1][8] = 0;
    scheduled.line_score[0][11] = 0;
    scheduled.line_score[1][11] = 1;
    board = page_sections()[0];
    // Twelve innings give 12 + 4 = 16 columns. The totals still read 3 and 4 here, which does not
    // matter as only the count and the titles are checked.
    EXPECT_EQ(board.substr(0, board.find('|')), "16");
    EXPECT_NE(board.find("<10><11><12>|"), std::string::npos);
}

// A club's name links its page; an all-star team has none, so its name
// stays text.
TEST_F(ScriptedBoxScore, AnAllStarTeamsNameLinksNoPage)
{
    write(basic_template_file_name(E_TEMPLATE_SCOREBOARD), "[%NAME_VISITOR_TEAM]|[%NAME_HOME_TEAM]");
    // All four name cells get the same text, so the result does not depend on which of them the
    // page uses for the side in the lead.
    for (int32_t cell : {E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_VISITOR, E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_VISITOR_LEADING,
                         E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_HOME, E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_HOME_LEADING})
        write(basic_template_file_name(cell), "[%TEAM_LINK]");
    scheduled.game_type = GAME_TYPE_ALL_STAR;
    // Only the visitors are marked, so the home name in the same row shows that an ordinary team
    // keeps its link.
    away->allstar_team = 1;
    EXPECT_EQ(page_sections()[0], "Away|<a href=\"../teams/team_2.html\">Home</a>");
}

TEST_F(ScriptedBoxScore, PinchHitterAndWinningRelieverRows)
{
    const std::vector<std::string> sections = page_sections();
    ASSERT_EQ(sections.size(), 7u);
    // The substitute is indented and carries the letter "a", the same one that opens his note in
    // the batting summary.
    EXPECT_EQ(sections[1], "J. Smith RF;&#160;&#160; a-M. Brown PH, LF;=3");
    // Jones has no result, so nothing stands between his innings and the semicolon. Diaz gets two
    // marks, joined without a space.
    EXPECT_EQ(sections[2], "K. Jones 6.1 ;L. Diaz 2.2 W (5-3)BS (2);");
}

TEST_F(ScriptedBoxScore, PitcherResultsFollowTheirOrder)
{
    struct CASE {
        const char* why;
        bool winner, loser, saver;
        uint8_t hold, blown;
        const char* result;
    };
    const CASE cases[] = {
        {"a winner", true, false, false, 0, 0, "W (5-3)"},
        {"a winner who blew a save", true, false, false, 0, 1, "W (5-3)BS (2)"},
        {"a loser", false, true, false, 0, 0, "L (5-3)"},
        {"a save", false, false, true, 0, 0, "SV (0)"},
        {"a hold", false, false, false, 1, 0, "H (0)"},
        {"a blown save alone", false, false, false, 0, 1, "BS (2)"},
        {"nothing", false, false, false, 0, 0, ""},
    };
    // No page is written in this test, so the cache is refreshed for Diaz by hand before his
    // result is asked for.
    refresh_box_score_pitching_cache(game, diaz);
    for (const CASE& c : cases) {
        // Diaz takes every role in turn. All three pointers and both counts are set again in each
        // pass, so nothing carries over from the case before.
        game.winning_pitcher = c.winner ? diaz : nullptr;
        game.losing_pitcher = c.loser ? diaz : nullptr;
        game.save_pitcher = c.saver ? diaz : nullptr;
        diaz_line.hld = c.hold;
        diaz_line.bs = c.blown;
        EXPECT_EQ(box_score_pitcher_result(game, *diaz), c.result) << c.why;
    }
}

TEST_F(ScriptedBoxScore, SummaryNotesReadAsTheNewspaperDoes)
{
    const std::vector<std::string> sections = page_sections();
    ASSERT_EQ(sections.size(), 7u);
    // A count of one is left out, as in Smith's sacrifice fly, while Brown's two are shown. Each
    // double adds its inning, the pitcher, the runners on base and the outs.
    EXPECT_EQ(sections[3],
              " a - M. Brown pinch hit for J. Smith in the 7th<br><br>BATTING<br>"
              "Doubles: J. Smith 2 (14, 3rd Inning off K. Jones, 1 on, 2 outs; 7th Inning off L. Diaz, 0 on, 0 outs) <br>"
              "Total Bases: J. Smith 4<br>"
              "Sac Fly: J. Smith, M. Brown 2<br>"
              "Team LOB: 3<br><br>FIELDING<br>Double Plays: 1 (Smith-Brown)");
    // Game Score of K. Jones: 42 + 5 x 6 + 1 + 7 - 2 x 5 - 2 x 2 - 2 x 2 - 1.
    EXPECT_EQ(pitching_line_game_score(jones_line), 61);
    // The starter alone gets a Game Score, and only Diaz, who came in with runners on base, is
    // listed under inherited runners.
    EXPECT_EQ(sections[4],
              "PITCHING<br>Game Score: K. Jones 61<br>Batters Faced: K. Jones 25, L. Diaz 10<br>"
              "Ground Outs - Fly Outs: K. Jones 8-6, L. Diaz 3-2<br>Pitches - Strikes: K. Jones 95-60, L. Diaz 40-25<br>"
              "Inherited Runners - Scored: L. Diaz 2-1<br>");
    // Blocks are parted by one blank line, which is two breaks in a row; a third would mean that
    // an empty block left its break behind.
    for (const std::string& notes : {sections[3], sections[4]})
        EXPECT_EQ(notes.find("<br><br><br>"), std::string::npos);
    EXPECT_EQ(sections[4].find("<br><br>"), std::string::npos);
}

TEST_F(ScriptedBoxScore, GameNotesByWeatherAndRoof)
{
    struct CASE {
        const char* why;
        int16_t park_type;
        uint8_t roof_closed;
        int32_t sky, temperature, wind;
        const char* weather;  // null: no weather line
    };
    // Park type 2 with the roof closed gives a weather line without wind, type 1 gives none, and
    // type 0 gives sky, temperature and wind. Sky 4 reads Snow at 30 degrees and Rain at 34, so
    // the two cases bracket the change.
    const CASE cases[] = {
        {"a closed roof", 2, 1, 1, 72, 5, "Weather: Roof closed, 72 degrees<br>"},
        {"a dome has no weather line", 1, 0, 1, 72, 5, nullptr},
        {"cold precipitation without wind", 0, 0, 4, 30, 0, "Weather: Snow (30 degrees), no wind<br>"},
        {"warm precipitation", 0, 0, 4, 34, 0, "Weather: Rain (34 degrees), no wind<br>"},
        {"clear with wind", 0, 0, 1, 75, 10, "Weather: Clear skies (75 degrees), wind blowing out to left at 10 mph<br>"},
    };
    // 7620 seconds are 2 x 3600 + 7 x 60, which the notes show as 2:07.
    game.game_seconds = 7620;
    game.attendance = 31250;
    game.player_of_the_game = smith;
    game.game_notes.set("Rain delay & a <fight>");
    scheduled.time = 1905;
    for (const CASE& c : cases) {
        park.type = c.park_type;
        game.roof_closed = c.roof_closed;
        game.sky = c.sky;
        game.temperature = c.temperature;
        game.wind_speed = c.wind;
        game.wind_direction = 0;
        const std::string notes = page_sections()[5];
        EXPECT_EQ(notes.find("Player of the Game: John Smith<br>Ballpark: Old Park<br>"), 0u) << c.why;
        // A null pointer means the notes must not mention the weather at all, so it is tested
        // before being searched for.
        if (c.weather)
            EXPECT_NE(notes.find(c.weather), std::string::npos) << c.why << ": " << notes;
        else
            EXPECT_EQ(notes.find("Weather"), std::string::npos) << c.why;
        EXPECT_NE(notes.find("Start Time: 7:05 pm<br>Time: 2:07<br>Attendance: 31250<br>"
                             "Special Notes: Rain delay &amp; a &lt;fight&gt;"),
                  std::string::npos)
            << notes;
        // The special notes come last and must not leave a break at the end of the section.
        EXPECT_NE(notes.substr(notes.size() - 4), "<br>");
    }
}

TEST_F(ScriptedBoxScore, RecapIsEscapedAndItsMarksBecomeLinks)
{
    // The text mixes markup that must be made harmless to the page's layout, a player mark that
    // must become a link, and line breaks both inside and at the end.
    scheduled.recap_text.set("Smith <script>alert(1)</script> & <John Smith:player#1> won\nagain\n");
    const std::string recap = page_sections()[6];
    EXPECT_EQ(recap.find("<script>"), std::string::npos);
    EXPECT_NE(recap.find("&lt;script&gt;"), std::string::npos);
    // The ampersand is escaped, yet the link right after it is real markup, so escaping must not
    // touch the link made from the mark.
    EXPECT_NE(recap.find("&amp; <a href="), std::string::npos) << recap;
    EXPECT_NE(recap.find("won<br>again"), std::string::npos);
    EXPECT_NE(recap.substr(recap.size() - 4), "<br>") << "a final line break is dropped";
}

TEST_F(ScriptedBoxScore, AGameWithMoreInningsThanItsLineScoreWritesNoPage)
{
    // One inning more than the line score can hold must be refused before a file is created, not
    // cut down to the limit.
    scheduled.innings = SCHEDULED_GAME_INNINGS + 1;
    EXPECT_FALSE(write_box_score_page(&game, "game_box_812.html"));
    EXPECT_FALSE(std::filesystem::exists(root / "game_box_812.html"));
    // A null game and an empty file name are refused with the same false result.
    EXPECT_FALSE(write_box_score_page(nullptr, "game_box_812.html"));
    EXPECT_FALSE(write_box_score_page(&game, ""));
}

}  // namespace
