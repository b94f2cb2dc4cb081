/*
 * Tests the record sentences on their own and the record checks on a prepared game between an away
 * team at bat and a home team in the field. The fixture hangs its own stat lines on one batter and
 * one pitcher, so a test sets the counts by hand, calls check_single_game_records with an event
 * number and reads the game notes and the books. The later tests follow the counts into the season
 * and career lists.
 */
#include "model/game/game_records.h"

#include <gtest/gtest.h>

#include <string>

#include "model/game/game_setup_test_world.h"
#include "model/league/career_record_book.h"
#include "model/player/stat_records.h"
#include "model/team/record_book.h"

// The expected texts end in a space, because sentences are strung together in the game notes. The
// last two cases pin the different words for a batter's and a pitcher's walks.
TEST(RecordTexts, SingleGameSentence)
{
    EXPECT_STREQ(make_single_game_record_sentence(RECORD_HITS, "J. Doe", false, "East regular season", 5).c_str(),
                 "J. Doe sets the East regular season game record for hits with 5. ");
    EXPECT_STREQ(make_single_game_record_sentence(RECORD_BATTER_WALKS, "J. Doe", true, "Home playoff", 4).c_str(),
                 "J. Doe ties the Home playoff game record for bases on balls with 4. ");
    EXPECT_STREQ(make_single_game_record_sentence(RECORD_PITCHER_WALKS, "Al Roe", false, "x", 8).c_str(),
                 "Al Roe sets the x game record for walks with 8. ");
}

class GameRecordChecks : public GameSetupWorld {
protected:
    void SetUp() override
    {
        // The base class has to run first: the league, the teams and the database used below come
        // from it.
        GameSetupWorld::SetUp();
        auto* sub = new SUB_LEAGUE;
        sub->name.set("East");
        league->sub_leagues.add(sub);
        // The id serves as an index into the league's sub-leagues, so 0 leads both teams to
        // "East".
        home->sub_league_id = 0;
        away->sub_league_id = 0;
        create();
        // The batter comes from the away roster and the pitcher from the home roster, matching the
        // batting side 0 and fielding side 1 set below. Pitching records should therefore land in
        // the home team's book.
        batter = static_cast<PLAYER*>(away->game_roster_list.get(1));
        pitcher = static_cast<PLAYER*>(home->game_roster_list.get(0));
        ASSERT_TRUE(batter && pitcher);
        batter->set_first_name(database, "John");
        batter->set_last_name(database, "Doe");
        pitcher->set_first_name(database, "Al");
        pitcher->set_last_name(database, "Roe");
        // These lines are members of the fixture and start anew with each test. Nothing adds plays
        // to them, so a count is exactly what the test writes.
        batter->game_block.game_batting_line = &batting;
        batter->game_block.game_season_batting_line = &season;
        pitcher->game_block.game_pitching_line = &pitching;
        game->pitcher = pitcher;
        game->batting_side = 0;
        game->fielding_side = 1;
        scheduled->innings = 9;
    }

    void TearDown() override
    {
        // The players must let go of the fixture's lines before the base class takes its world
        // down, since those lines are not theirs to keep.
        batter->game_block.game_batting_line = nullptr;
        batter->game_block.game_season_batting_line = nullptr;
        pitcher->game_block.game_pitching_line = nullptr;
        GameSetupWorld::TearDown();
    }

    // A best performance of another player already in a book.
    static void enter(RECORD_BOOK* book, int category, int variant_game_type, int32_t innings, int16_t value,
                      int32_t person_id = 999)
    {
        // The person, team and game numbers are mere fillers, chosen so that the entry belongs to
        // somebody other than the batter under test.
        RECORD_ENTRY performance;
        performance.person_id = person_id;
        performance.team_id = 1;
        performance.game_id = 77;
        performance.value = value;
        // The two null results are left out because preparing a book needs no answer about records
        // or ties.
        book->add_single_game_record(category, performance, variant_game_type, innings, nullptr, nullptr);
    }

    std::string notes() const { return game->game_notes.c_str(); }

    PLAYER* batter = nullptr;
    PLAYER* pitcher = nullptr;
    BASIC_BATTING_STATS batting;
    BASIC_BATTING_STATS season;
    BASIC_PITCHING_STATS pitching;
};

// Of one statistic, the sub-league's record is announced before the team's,
// and never both.
TEST_F(GameRecordChecks, SubLeagueBookBeforeTheTeamBook)
{
    // A best of 0 leaves that book empty. With 6 in the sub-league's book, five hits are no record
    // there but still set the team's; with 7 in the team's book as well, nothing is said.
    struct CASE {
        int16_t sub_league_best, team_best;
        int16_t hits;
        const char* expected;
    } cases[] = {
        {4, 0, 5, "J. Doe sets the East regular season game record for hits with 5. "},
        {6, 0, 5, "J. Doe sets the Away regular season game record for hits with 5. "},
        {6, 7, 5, ""},
        {5, 0, 5, "J. Doe ties the East regular season game record for hits with 5. "},
        {0, 0, 4, ""},  // four hits are no record to announce
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.sub_league_best) + "/" + std::to_string(c.team_best));
        // The cases share one game, so the books and the notes are emptied each time; otherwise an
        // earlier case's five hits would stand as the record for the next.
        league->game_records->clear();
        away->record_book.clear();
        game->game_notes.set("");
        if (c.sub_league_best)
            enter(league->game_records, RECORD_HITS, 0, 9, c.sub_league_best);
        if (c.team_best)
            enter(&away->record_book, RECORD_HITS, 0, 9, c.team_best);
        batting = BASIC_BATTING_STATS{};
        batting.h = c.hits;
        // Event 6 tests at bats after hits, so the exact text also shows that four or five at bats
        // are not announced.
        batting.ab = c.hits;
        game->check_single_game_records(batter, away, 6);
        EXPECT_EQ(notes(), c.expected);
        // Both books keep his performance, announced or not, when it enters.
        const RECORD_ENTRY* first = away->record_book.get_entry(RECORD_HITS, RECORD_REGULAR_SEASON, 0);
        ASSERT_TRUE(first);
        // In the first case the team's book must hold the 5 although only the sub-league's record
        // was announced. In the third it must still lead with the 7.
        EXPECT_EQ(first->value, std::max(c.team_best, c.hits));
    }
}

TEST_F(GameRecordChecks, ExtraInningsHaveTheirOwnLists)
{
    // Any inning beyond the ninth changes both the list and the wording, so 10 is the smallest
    // value that does.
    scheduled->innings = 10;
    batting.h = 5;
    batting.ab = 5;
    game->check_single_game_records(batter, away, 6);
    EXPECT_EQ(notes(), "J. Doe sets the East regular season extra-inning game record for hits with 5. ");
    EXPECT_TRUE(league->game_records->get_entry(RECORD_HITS, RECORD_REGULAR_SEASON_EXTRA_INNINGS, 0));
    EXPECT_FALSE(league->game_records->get_entry(RECORD_HITS, RECORD_REGULAR_SEASON, 0));

    // The notes grow with every announcement and are emptied so that the next comparison sees the
    // playoff sentence alone.
    game->game_notes.set("");
    scheduled->game_type = GAME_TYPE_PLAYOFF;
    batting.h = 6;
    game->check_single_game_records(batter, away, 6);
    EXPECT_EQ(notes(), "J. Doe sets the East playoff extra-inning game record for hits with 6. ");
}

TEST_F(GameRecordChecks, OtherGameTypesAndTemporaryPlayersTestNothing)
{
    // Six hits are announced in the playoff game of the test before, so the silence here comes
    // from the game type or the ghost flag and not from a low count.
    batting.h = 6;
    batting.ab = 6;
    for (int16_t type : {GAME_TYPE_EXHIBITION, GAME_TYPE_SPRING_TRAINING, GAME_TYPE_ALL_STAR}) {
        scheduled->game_type = type;
        EXPECT_FALSE(game->check_single_game_records(batter, away, 6)) << type;
    }
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    batter->is_ghost_player = 1;
    EXPECT_FALSE(game->check_single_game_records(batter, away, 6));
    batter->is_ghost_player = 0;
    // Empty lists prove that the check returned before storing anything, which the false result
    // alone would not show.
    EXPECT_EQ(away->record_book.get_list(RECORD_HITS, RECORD_REGULAR_SEASON)->count, 0);
    EXPECT_EQ(league->game_records->get_list(RECORD_HITS, RECORD_REGULAR_SEASON)->count, 0);
    EXPECT_EQ(notes(), "");
}

// A walk tests the batter's walks and the pitcher's, each with its own
// words and the pitcher's book and full name.
TEST_F(GameRecordChecks, AWalkTestsBothWalkStatistics)
{
    // One call with event 2 covers both categories, and the batter's comes first in its row, which
    // fixes the order of the two sentences.
    batting.bb = 4;
    pitching.bb = 8;
    game->check_single_game_records(batter, away, 2);
    EXPECT_EQ(notes(), "J. Doe sets the East regular season game record for bases on balls with 4. "
                       "Al Roe sets the East regular season game record for walks with 8. ");
    // The pitcher's eight walks belong to his own team, although the away team was passed to the
    // check.
    EXPECT_TRUE(home->record_book.get_entry(RECORD_PITCHER_WALKS, RECORD_REGULAR_SEASON, 0));
    EXPECT_FALSE(away->record_book.get_entry(RECORD_PITCHER_WALKS, RECORD_REGULAR_SEASON, 0));
}

// Eight at bats equal the best in both books and stay unannounced, where equal hits would be told
// as a tie. One more at bat does set the record. Events 4 and -2 both test at bats alone, so the
// change of event makes no difference.
TEST_F(GameRecordChecks, ATiedAtBatRecordIsNeverAnnounced)
{
    enter(league->game_records, RECORD_AT_BATS, 0, 9, 8);
    enter(&away->record_book, RECORD_AT_BATS, 0, 9, 8);
    batting.ab = 8;
    game->check_single_game_records(batter, away, 4);
    EXPECT_EQ(notes(), "");
    batting.ab = 9;
    game->check_single_game_records(batter, away, -2);
    EXPECT_EQ(notes(), "J. Doe sets the East regular season game record for at bats with 9. ");
}

TEST_F(GameRecordChecks, ACountThatCannotEnterAFullListLeavesItAlone)
{
    // Fills the list with threes from person ids 1000 and up, so that the batter would stand out
    // by his lower id if he got in.
    for (int i = 0; i < RECORD_BOOK_LIST_LENGTH; ++i)
        enter(league->game_records, RECORD_RBI, 0, 9, 3, 1000 + i);
    // Two is below the last value of the full list, so can_enter turns it away before the book is
    // asked.
    batting.rbi = 2;
    game->check_single_game_records(batter, away, -3);
    const PTRARRAY* list = league->game_records->get_list(RECORD_RBI, RECORD_REGULAR_SEASON);
    EXPECT_EQ(list->count, RECORD_BOOK_LIST_LENGTH);
    for (int32_t i = 0; i < list->count; ++i)
        EXPECT_GE(static_cast<const RECORD_ENTRY*>(list->get(i))->person_id, 1000);
}

// In a top league's regular season the season lists follow: hits, then the
// event's own statistic.
TEST_F(GameRecordChecks, SeasonListsFollowInARegularSeasonGame)
{
    // The season line is set by hand and not raised by the game's hit, so the list must show 150
    // and not 151: the season total is read from that line alone.
    season.h = 150;
    season.hr = 40;
    batting.h = 1;
    batting.hr = 1;
    batting.ab = 1;
    game->check_single_game_records(batter, away, 9);
    const CAREER_RECORD_ENTRY* hits = league->career_records->get_entry(0, 0);
    const CAREER_RECORD_ENTRY* home_runs = league->career_records->get_entry(3, 0);
    ASSERT_TRUE(hits && home_runs);
    EXPECT_EQ(hits->player_id, batter->id);
    EXPECT_EQ(hits->value, 150);
    EXPECT_EQ(home_runs->value, 40);
    EXPECT_FALSE(league->career_records->get_entry(1, 0));  // doubles untouched

    // Playoff games and minor leagues keep to the single-game books.
    league->career_records->clear();
    // After the clearing, an empty hits list at the end means that neither the playoff call nor
    // the minor-league call reached the season lists. Parent league 5 makes the league a minor
    // one.
    scheduled->game_type = GAME_TYPE_PLAYOFF;
    game->check_single_game_records(batter, away, 9);
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON;
    league->parent_league_id = 5;
    game->check_single_game_records(batter, away, 9);
    EXPECT_FALSE(league->career_records->get_entry(0, 0));
}

// Each case is one path through the templates: 14 with code 10 is career home runs in first place,
// 21 with code 31 is career saves tied for third, and 110 is eleventh place. The last is there to
// show that a place of two digits survives the packing.
TEST_F(GameRecordChecks, RecordListSentences)
{
    PLAYER other;
    other.set_first_name(database, "Bo");
    other.set_last_name(database, "Poe");
    struct CASE {
        int32_t kind, rank_code, value;
        bool tied;
        const char* text;
    } cases[] = {
        {0, 10, 262, false, "J. Doe sets the season record for hits with 262."},
        {3, 11, 73, true, "J. Doe ties B. Poe for the season record for home runs with 73."},
        {14, 10, 763, false, "J. Doe sets the all-time record for career home runs with 763."},
        {19, 11, 511, true, "J. Doe ties B. Poe for most career wins with 511."},
        {4, 20, 200, false, "J. Doe now has the 2nd most bases on balls in a season with 200."},
        {9, 31, 300, true, "J. Doe ties B. Poe for the 3rd most strikeouts in a season with 300."},
        {21, 31, 600, true, "J. Doe ties B. Poe for 3rd most saves with 600."},
        {12, 110, 700, false, "J. Doe now has the 11th most career doubles with 700."},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(make_record_list_sentence(batter, c.kind, c.rank_code, c.value, c.tied ? &other : nullptr, league)
                         .c_str(),
                     c.text)
            << c.kind;
    // A name holding a token stays as written.
    batter->set_last_name(database, "%a%c");
    // If inserted text were read again, the name would turn into "5hits".
    EXPECT_STREQ(make_record_list_sentence(batter, 0, 10, 5, nullptr, league).c_str(),
                 "J. %a%c sets the season record for hits with 5.");
}

// The career lists count his career before the game, taken once, and this
// game's line as it grows; the season lists his season line.
TEST_F(GameRecordChecks, CareerTotalsAreTheCareerBeforeTheGamePlusTheGameLine)
{
    scheduled->game_id = 31;
    // The fixture's lines are taken off first so that the player can open lines of his own, which
    // recorded events then feed.
    batter->game_block.game_batting_line = nullptr;
    batter->game_block.game_season_batting_line = nullptr;
    batter->open_game_batting_lines(scheduled, true);
    ASSERT_TRUE(batter->game_block.game_batting_line && batter->game_block.game_season_batting_line);
    // Gives him 2990 hits before the first play, in the season line that his career total
    // includes.
    batter->game_block.game_season_batting_line->h = 2990;
    BASIC_BATTING_STATS single;
    single.h = 1;
    single.ab = 1;
    single.pa = 1;
    // After the first hit the career sums to 2991 with 1 in the game line, so the base is 2990 and
    // the total 2991. Counting the game's hits twice would show 2992 in this first round already.
    for (int hits = 1; hits <= 3; ++hits) {
        SCOPED_TRACE(hits);
        batter->record_batting_event(scheduled, single);
        game->check_single_game_records(batter, away, 6);
        const CAREER_RECORD_ENTRY* season_entry = league->career_records->get_entry(0, 0);
        const CAREER_RECORD_ENTRY* career_entry = league->career_records->get_entry(11, 0);
        ASSERT_TRUE(season_entry && career_entry);
        EXPECT_EQ(season_entry->value, 2990 + hits);
        EXPECT_EQ(career_entry->value, 2990 + hits);
    }
    // Three checks of the same player must share one base; a second entry would mean that he was
    // not found again.
    EXPECT_EQ(game->career_base_count, 1);
}
