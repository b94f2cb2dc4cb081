/*
 * Tests the league's season entries, award slots, transaction log, history notes, record books and
 * questions about past years. The fixture extends TeamTestWorld with two sub-leagues of one
 * division each, in season 2016. Tests place clubs, managers and awards through the helpers, call
 * the league, and read the results back from its lists. The global current_world is replaced
 * during a test and restored afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_accomplishment.h"
#include "model/league/league_history.h"
#include "model/league/league_history_note.h"
#include "model/league/league_trans.h"
#include "model/season/playoff_series.h"
#include "model/player/person_name.h"
#include "model/player/player_sub_records.h"
#include "model/staff/human_manager.h"
#include "model/team/team_test_world.h"

namespace {

class LeagueHistoryLog : public TeamTestWorld {
protected:
    // The base class runs first because the database and league used here come from it.
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        saved_world = current_world;
        current_world = database->world;
        league->season_year = 2016;
        league->sub_leagues.add(new SUB_LEAGUE);
        league->sub_leagues.add(new SUB_LEAGUE);
        league->get_sub_league(0)->divisions.add(new DIVISION);
        league->get_sub_league(1)->divisions.add(new DIVISION);
        // The arguments are month, year and day: 30 September 2016. Notes and transactions take
        // their date from here.
        database->world->current_date.set_date(9, 2016, 30);
    }

    void TearDown() override
    {
        // Undone in the reverse order of SetUp, so the global is restored before the base class
        // tears down.
        current_world = saved_world;
        TeamTestWorld::TearDown();
    }

    // Enters the club in two places because the season entry uses both: sub_league_id selects the
    // slot its statistics are added to, while the division's id list is what the structure copy
    // takes over.
    TEAM* club(int32_t sub_league_index)
    {
        TEAM* team = add_team(league->league_id);
        team->sub_league_id = sub_league_index;
        league->get_division(sub_league_index, 0)->add_team_id(team->team_id);
        return team;
    }

    // manager_of needs the human_team flag and a positive human_id that the database can look up,
    // so the manager is added to the database before its id is read.
    HUMAN_MANAGER* manage(TEAM* team)
    {
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        team->human_team = 1;
        team->human_id = manager->id;
        return manager;
    }

    // The defaults match the fixture's league and season, so a call names only what it varies. A
    // test passes another league or year to create an award that must be ignored.
    void award(PLAYER* player, uint8_t award_id, uint8_t sub_league, uint8_t position = 0, int32_t league_id = 1,
               int16_t season = 2016)
    {
        auto* entry = new PLAYER_AWARD;
        entry->league_id = league_id;
        entry->award_id = award_id;
        entry->sub_league_id = sub_league;
        entry->position = position;
        entry->season = season;
        player->awards.add(entry);
    }

    // Needs at least one entry; with an empty list the index would be -1.
    LEAGUE_HISTORY* last_history()
    {
        return static_cast<LEAGUE_HISTORY*>(league->histories.get(league->histories.count - 1));
    }

    WORLD* saved_world = nullptr;
};

TEST_F(LeagueHistoryLog, TheSeasonEntryKeepsFormatSeriesAndTotalsBySubLeague)
{
    TEAM* east = club(0);
    TEAM* west = club(1);
    TEAM* west_2 = club(1);
    // Three different values make a wrong slot visible: slot 0 must hold 10 alone, slot 1 the sum
    // 20 + 5 = 25.
    east->season_stats.batting.h = 10;
    west->season_stats.batting.h = 20;
    west_2->season_stats.batting.h = 5;
    start_series(east, west);
    league->playoff_mode = 1;
    league->playoff_rounds = 3;
    league->playoff_wildcards = 1;
    league->champion_team_id = west->team_id;
    // Index 2 is the last of the three rounds, so losing the end of the round arrays would show.
    league->round_best_of[2] = 7;
    league->round_names[2].set("World Final");
    league->add_season_history();

    ASSERT_EQ(league->histories.count, 1);
    LEAGUE_HISTORY* history = last_history();
    EXPECT_EQ(history->year, 2016);
    EXPECT_EQ(history->playoff_mode, 1);
    EXPECT_EQ(history->playoff_rounds, 3);
    EXPECT_EQ(history->playoff_wildcards, 1);
    EXPECT_EQ(history->champion_team_id, west->team_id);
    EXPECT_EQ(history->round_best_of[2], 7);
    EXPECT_STREQ(history->round_names[2].c_str(), "World Final");
    ASSERT_EQ(history->playoff_series.count, 1);
    EXPECT_NE(history->playoff_series.get(0), league->playoff_series.get(0));  // a copy
    EXPECT_EQ(history->batting[0].h, 10);
    EXPECT_EQ(history->batting[1].h, 25);
    EXPECT_EQ(history->structure.count, 2);
}

// The day loop reads no world file, so no world is being read: the season
// takes its structure from the open game's world, and a league that world
// does not list from itself.
TEST_F(LeagueHistoryLog, TheSeasonKeepsItsStructureWithNoWorldBeingRead)
{
    // Overrides what SetUp set. The structure must then come without help from current_world.
    current_world = nullptr;
    TEAM* east = club(0);
    TEAM* west = club(1);
    // A name on one side only shows that the copy keeps the order of the sub-leagues as well as
    // their number.
    league->get_sub_league(1)->name.set("West");
    league->add_season_history();
    LEAGUE_HISTORY* history = last_history();
    ASSERT_EQ(history->structure.count, 2);
    const auto* stored_west = static_cast<const SUB_LEAGUE*>(history->structure.get(1));
    EXPECT_STREQ(stored_west->name.c_str(), "West");
    ASSERT_EQ(stored_west->divisions.count, 1);
    EXPECT_EQ(stored_west->get_division(0)->get_team_id(0), west->team_id);
    EXPECT_EQ(static_cast<const SUB_LEAGUE*>(history->structure.get(0))->get_division(0)->get_team_id(0),
              east->team_id);

    // Never added to the database's world, so looking up id 77 there could supply no structure.
    // The club id is borrowed from the other league; the copy takes ids as they are.
    LEAGUE unlisted;
    unlisted.league_id = 77;
    unlisted.season_year = 2016;
    unlisted.sub_leagues.add(new SUB_LEAGUE);
    unlisted.get_sub_league(0)->divisions.add(new DIVISION);
    unlisted.get_division(0, 0)->add_team_id(east->team_id);
    unlisted.add_season_history();
    ASSERT_EQ(unlisted.histories.count, 1);
    const auto* own = static_cast<LEAGUE_HISTORY*>(unlisted.histories.get(0));
    ASSERT_EQ(own->structure.count, 1);
    EXPECT_EQ(static_cast<const SUB_LEAGUE*>(own->structure.get(0))->get_division(0)->get_team_id(0),
              east->team_id);
}

TEST_F(LeagueHistoryLog, AwardsGoToTheirSlotsAndThirtyAllStarsAreKept)
{
    // The entry has to exist first, since the awards are filed in it and not created with it.
    league->add_season_history();
    PLAYER* hitter = add_player();
    // The ids used below select the slots: 5 hitter, 4 pitcher, 6 rookie, 7 defense and 9
    // all-star. The second argument is the sub-league.
    award(hitter, 5, 1);
    PLAYER* pitcher = add_player();
    award(pitcher, 4, 0);
    PLAYER* rookie = add_player();
    award(rookie, 6, 1);
    PLAYER* glove = add_player();
    // For this award the position also counts: 6 becomes the column in defense_award_winners.
    award(glove, 7, 0, 6);
    PLAYER* week = add_player();
    award(week, 0, 0);                 // player of the week: not kept
    PLAYER* elsewhere = add_player();
    award(elsewhere, 5, 0, 0, 2);      // another league's award
    PLAYER* last_year = add_player();
    award(last_year, 4, 1, 0, 1, 2015);
    std::vector<PLAYER*> allstars;
    // One player more than the 30 slots, so the last one must be left out.
    for (int32_t i = 0; i < 31; ++i) {
        allstars.push_back(add_player());
        award(allstars.back(), 9, 0);
    }
    league->record_history_awards();

    LEAGUE_HISTORY* history = last_history();
    EXPECT_EQ(history->hitter_award_winner[1], hitter->id);
    EXPECT_EQ(history->hitter_award_winner[0], 0);
    EXPECT_EQ(history->pitcher_award_winner[0], pitcher->id);
    EXPECT_EQ(history->pitcher_award_winner[1], 0);
    EXPECT_EQ(history->rookie_award_winner[1], rookie->id);
    EXPECT_EQ(history->defense_award_winners[0][6], glove->id);
    // Slots fill in the order in which the players are scanned. The players added earlier hold no
    // all-star award and take up no slot, so the ninth all-star is at index 8.
    EXPECT_EQ(history->allstars[0][8], allstars[8]->id);
    EXPECT_EQ(history->allstars[0][29], allstars[29]->id);
    for (int32_t slot : history->allstars[1])
        EXPECT_EQ(slot, 0);
    for (int32_t slot : history->allstars[0])
        EXPECT_NE(slot, allstars[30]->id);

    // A season without an entry records nothing.
    league->season_year = 2017;
    // The award matches league and season, but no entry has the year 2017. The 2016 entry must not
    // receive it in its place, so its slot stays 0.
    award(hitter, 5, 0, 0, 1, 2017);
    league->record_history_awards();
    EXPECT_EQ(history->hitter_award_winner[0], 0);
}

TEST_F(LeagueHistoryLog, TransactionsReachTheManagersConcerned)
{
    TEAM* first = club(0);
    TEAM* second = club(1);
    HUMAN_MANAGER* first_manager = manage(first);
    HUMAN_MANAGER* second_manager = manage(second);

    // Type 0 names a second club too, yet only the first club's manager may hear of it.
    add_league_transaction(league, 5, first->team_id, 0, second->team_id, "Released a player.");
    ASSERT_EQ(league->transactions.count, 1);
    auto* line = static_cast<LEAGUE_TRANS*>(league->transactions.get(0));
    EXPECT_STREQ(line->text.c_str(), "Released a player.");
    EXPECT_EQ(line->date.year, 2016);
    EXPECT_EQ(first_manager->gm_transactions.count, 1);
    EXPECT_EQ(second_manager->gm_transactions.count, 0);

    // Any type other than 0 reaches both managers.
    add_league_transaction(league, 6, first->team_id, 3, second->team_id, "Traded.");
    ASSERT_EQ(second_manager->gm_transactions.count, 1);
    // Index 1, because the first manager already holds the release from above. The flag tells the
    // club of team_id (0) from the other club (1).
    EXPECT_EQ(static_cast<LEAGUE_TRANS*>(first_manager->gm_transactions.get(1))->extra_flag, 0);
    EXPECT_EQ(static_cast<LEAGUE_TRANS*>(second_manager->gm_transactions.get(0))->extra_flag, 1);

    // Ids that name no club are logged without copies.
    add_league_transaction(league, 7, 999, 3, -4, nullptr);
    // Team 999 is unknown, -4 is not a valid id and the text is null, yet the league's line is
    // still added as the third.
    EXPECT_EQ(league->transactions.count, 3);
    // Without a league the call returns before it looks for managers, so a valid team id changes
    // nothing and the count stays at 2.
    add_league_transaction(nullptr, 7, first->team_id, 0, 0, "x");
    EXPECT_EQ(first_manager->gm_transactions.count, 2);
}

TEST_F(LeagueHistoryLog, NotesAreDatedAndClearingEmptiesEveryList)
{
    league->add_history_note("Enter Description...", 2, 3);
    ASSERT_EQ(league->history_notes.count, 1);
    auto* note = static_cast<LEAGUE_HISTORY_NOTE*>(league->history_notes.get(0));
    EXPECT_STREQ(note->text.c_str(), "Enter Description...");
    EXPECT_EQ(note->kind, 2);
    EXPECT_EQ(note->extra, 3);
    // The note was given no date; day 30 comes from the world's current date.
    EXPECT_EQ(note->date.day, 30);

    league->add_season_history();
    // Each of the four lists gets an entry before clearing, so a list that was missed would keep
    // the sum above 0.
    league->accomplishments.add(new LEAGUE_ACCOMPLISHMENT);
    add_league_transaction(league, 1, 0, 0, 0, "x");
    league->clear_history();
    EXPECT_EQ(league->histories.count + league->accomplishments.count + league->history_notes.count
                  + league->transactions.count,
              0);
}

// ---- The evolution list as the history page edits it ----------------------

TEST_F(LeagueHistoryLog, EvolutionNotesSortLatestFirstAndStaySo)
{
    // One order to try: the years as added, the years expected after sorting, and the message
    // shown on failure.
    struct CASE {
        std::vector<int16_t> years;
        std::vector<int16_t> sorted;
        const char* why;
    };
    const CASE cases[] = {
        {{1995, 2001, 1980}, {2001, 1995, 1980}, "mixed years"},
        {{1980, 1995, 2001}, {2001, 1995, 1980}, "oldest first is turned round"},
        {{}, {}, "an empty list"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The cases share one league, so the notes of the previous case have to go first.
        league->history_notes.remove_all();
        for (int16_t year : c.years) {
            // The year doubles as the text, which later shows whether text and date moved
            // together. The date given by add_history_note is the same for all notes here and is
            // replaced at once.
            league->add_history_note(std::to_string(year).c_str(), 0, 0);
            static_cast<LEAGUE_HISTORY_NOTE*>(league->history_notes.get(league->history_notes.count - 1))
                ->date.set_date(6, year, 1);
        }
        league->sort_history_notes_latest_first();
        std::vector<int16_t> stored;
        for (int32_t i = 0; i < league->history_notes.count; ++i) {
            auto* note = static_cast<LEAGUE_HISTORY_NOTE*>(league->history_notes.get(i));
            stored.push_back(note->date.year);
            EXPECT_EQ(note->text.c_str(), std::to_string(note->date.year)) << "each text stays with its date";
        }
        EXPECT_EQ(stored, c.sorted);
    }
}

TEST_F(LeagueHistoryLog, EvolutionEditsReachOnlyTheirNoteAndRefuseAStaleIndex)
{
    // Added latest first, so indices 0, 1 and 2 stand for 2001, 1995 and 1980.
    for (int16_t year : {2001, 1995, 1980}) {
        league->add_history_note("note", 4, 5);
        static_cast<LEAGUE_HISTORY_NOTE*>(league->history_notes.get(league->history_notes.count - 1))
            ->date.set_date(3, year, 2);
    }
    // Looks the note up at each call, so the same index gives the right note again after a removal
    // has shifted the list.
    auto note = [&](int32_t i) { return static_cast<LEAGUE_HISTORY_NOTE*>(league->history_notes.get(i)); };
    CALENDAR_DATE moved;
    moved.set_date_time(7, 1960, 4, 13, 5, 0);
    // 1960 is now the oldest date, yet the note stays at index 1: changing a date does not sort
    // the list.
    EXPECT_TRUE(league->set_history_note_date(1, moved));
    EXPECT_EQ(note(1)->date.year, 1960);
    EXPECT_EQ(note(1)->date.hour, 13) << "the time of day comes along";
    EXPECT_EQ(note(0)->date.year, 2001);
    EXPECT_TRUE(league->set_history_note_text(2, "Expansion to 16 clubs"));
    EXPECT_STREQ(note(2)->text.c_str(), "Expansion to 16 clubs");
    EXPECT_EQ(note(2)->kind, 4) << "an edit keeps what the news code recorded";
    // 700 characters exceed the limit, so exactly HISTORY_NOTE_TEXT_MAX of them remain.
    EXPECT_TRUE(league->set_history_note_text(0, std::string(700, 'x').c_str()));
    EXPECT_EQ(std::string(note(0)->text.c_str()).size(), size_t(HISTORY_NOTE_TEXT_MAX));

    // One index below the range, the first one past the end (three notes occupy 0 to 2) and one
    // far beyond.
    for (int32_t index : {-1, 3, 100}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(league->set_history_note_date(index, moved));
        EXPECT_FALSE(league->set_history_note_text(index, "x"));
        EXPECT_FALSE(league->remove_history_note(index));
        EXPECT_EQ(league->history_notes.count, 3);
    }
    // Removing index 0 moves the 1960 note from 1 to 0 and the 1980 note from 2 to 1.
    EXPECT_TRUE(league->remove_history_note(0));
    ASSERT_EQ(league->history_notes.count, 2);
    EXPECT_EQ(note(0)->date.year, 1960) << "the later notes move up";
    EXPECT_EQ(note(1)->date.year, 1980);
}

// ---- Clearing the single-game books -----------------------------------------

TEST_F(LeagueHistoryLog, ClearingTheBooksReachesThisLeaguesTeamsOnly)
{
    // The second league and its team serve as the control group that clearing must leave alone.
    LEAGUE* other_league = add_league(2);
    TEAM* own = club(0);
    TEAM* other = add_team(2);
    RECORD_ENTRY entry;
    entry.person_id = 7;
    entry.value = 5;
    entry.date.set_date(5, 2016, 3);
    // The same entry goes into all four books, so only the league a book belongs to can explain a
    // different result.
    for (RECORD_BOOK* book : {league->game_records, other_league->game_records, &own->record_book, &other->record_book})
        book->add_single_game_record(RECORD_HITS, entry, RECORD_GAME_TYPE_REGULAR_SEASON, 9, nullptr, nullptr);

    league->clear_game_record_books();
    EXPECT_EQ(league->game_records->get_list(RECORD_HITS, RECORD_REGULAR_SEASON)->count, 0);
    EXPECT_EQ(own->record_book.get_list(RECORD_HITS, RECORD_REGULAR_SEASON)->count, 0);
    EXPECT_EQ(other_league->game_records->get_list(RECORD_HITS, RECORD_REGULAR_SEASON)->count, 1);
    EXPECT_EQ(other->record_book.get_list(RECORD_HITS, RECORD_REGULAR_SEASON)->count, 1)
        << "a team of another league keeps its book";
}

TEST_F(LeagueHistoryLog, PastSeasonsAnswerFromTheirEntries)
{
    // No entry exists yet: the first year falls back to season_year and the champion to 0.
    EXPECT_EQ(league->get_first_history_year(), 2016);
    EXPECT_EQ(league->get_champion(2016), 0);

    TEAM* east = club(0);
    TEAM* west = club(1);
    TEAM* east_2 = club(0);
    // Sub-league 0 must total 3 + 4 = 7; the 50 hits of the other side would stand out if they
    // were mixed in.
    east->season_stats.batting.h = 3;
    east_2->season_stats.batting.h = 4;
    west->season_stats.batting.h = 50;
    // 2016 is still the current season, so this sums the live team statistics with no stored entry
    // involved.
    league->calc_season_totals(2016, 0);
    EXPECT_EQ(league->total_batting->h, 7);

    // Last season's final: west beat east; round 0 was a semi-final.
    league->playoff_rounds = 2;
    league->champion_team_id = west->team_id;
    // Both clubs here belong to sub-league 0. If the search looked at round 0, it could name
    // east_2, so the answer east shows that only the final counts.
    start_series(east_2, east);
    static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(0))->round = 0;
    start_series(east, west);
    static_cast<PLAYOFF_SERIES*>(league->playoff_series.get(1))->round = 1;
    league->add_season_history();
    // Turns 2016 into a past season; the calls below must now answer from the stored entry.
    league->season_year = 2017;

    EXPECT_EQ(league->get_first_history_year(), 2016);
    EXPECT_EQ(league->get_champion(2016), west->team_id);
    EXPECT_EQ(league->get_champion(2015), 0);
    EXPECT_EQ(league->get_sub_league_winner(2016, 0), east->team_id);
    EXPECT_EQ(league->get_sub_league_winner(2016, 1), west->team_id);
    // Neither finalist belongs to sub-league 5, so the search runs out and gives 0.
    EXPECT_EQ(league->get_sub_league_winner(2016, 5), 0);
    EXPECT_EQ(west->get_sub_league_of_year(2016), 1);
    EXPECT_EQ(west->get_sub_league_of_year(2012), -1);

    // The same 50 hits as before, but now read from slot 1 of the 2016 entry.
    league->calc_season_totals(2016, 1);
    EXPECT_EQ(league->total_batting->h, 50);
    // No entry exists for 2010. The 50 from the previous call must be gone, which proves that the
    // totals are cleared before the search.
    league->calc_season_totals(2010, 1);
    EXPECT_EQ(league->total_batting->h, 0);
    // The year exists but the index lies outside the two stored slots, so the totals stay cleared.
    league->calc_season_totals(2016, 7);
    EXPECT_EQ(league->total_batting->h, 0);

    // With one sub-league its champion wins any index.
    league->sub_leagues.remove_at(1);
    // Now that one sub-league is left, the series are not consulted: index 0 gives west, where the
    // final gave east before.
    EXPECT_EQ(league->get_sub_league_winner(2016, 0), west->team_id);
    EXPECT_EQ(league->get_sub_league_winner(2016, 3), west->team_id);
}

}  // namespace
