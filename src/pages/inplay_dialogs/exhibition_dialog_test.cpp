/*
 * Checks the exhibition dialog's lists, its rule for offering Play and its clean-up when a game
 * cannot start, then the schedule entry itself without any dialog. The fixture opens the dialog
 * over the small league with the user's league already set. Tests choose either through the list
 * widgets or by calling handle directly, which also reaches choices the lists do not offer. After
 * each choice frames must run, because the grid and the Play button are only brought up to date by
 * monitor.
 */
#include "pages/inplay_dialogs/exhibition_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_pages_test_support.h"
#include "platform/local_user.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_manager.h"

namespace {

using league_pages_test::LEAGUE_ID;

// The dialog over the league pages' small real league: twelve clubs in
// league 2, none with a roster the game engine can field.
class ExhibitionDialog : public league_pages_test::LEAGUE_PAGES_BENCH {
protected:
    void SetUp() override
    {
        LEAGUE_PAGES_BENCH::SetUp();
        kept_league = local_user.current_league_id;
        // Set before the dialog is constructed, because both sides take their starting league from
        // it.
        local_user.current_league_id = LEAGUE_ID;
        auto* gone = new LEAGUE();
        gone->league_id = 7;
        gone->name.set("Folded League");
        // A deleted league is put in the world so that the caption test can show it is not listed.
        gone->deleted = 1;
        database->world->leagues.add(gone);
        league->league_level = 1;
        dialog = new EXHIBITION_DIALOG();
        wm_add_popup(dialog, wm_areas[WM_AREA_CONTENT], false);
        dialog->show(true);
        frames(3);
    }
    void TearDown() override
    {
        // Removed before the base teardown, while the database behind the lists still exists.
        if (wm_state.popups.contains(dialog))
            wm_remove_popup(wm_areas[WM_AREA_CONTENT], dialog, true);
        local_user.current_league_id = kept_league;
        LEAGUE_PAGES_BENCH::TearDown();
    }

    // Column 0 holds the leagues and column 1 the clubs; row 1 is the away side and row 3 the home
    // side.
    WM_LIST_BOX* list(int32_t column, int32_t row) const
    {
        return dynamic_cast<WM_LIST_BOX*>(dialog->choice_grid->get_cell_object(GRID_COLUMN(column), GRID_ROW(row)));
    }
    static std::vector<std::string> captions(const WM_LIST_BOX* box)
    {
        std::vector<std::string> texts;
        // A null box gives an empty vector, so a wrong cell shows up as a failed comparison and
        // not as a crash.
        for (int32_t i = 0; box && i < box->popup->item_count; ++i)
            texts.push_back(box->popup->get_item(i)->get_text());
        return texts;
    }
    // A choice as the list reports it, then the frame that rebuilds.
    void choose(int32_t code, int32_t value)
    {
        dialog->handle(code, value);
        frames(2);
    }
    int32_t games_today() const
    {
        const WORLD& world = *database->world;
        int32_t count = 0;
        for (int32_t i = 0; i < world.scheduled_games.count; ++i) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(world.scheduled_games.get(i));
            // The whole condition adds 1 or 0, and a null entry adds 0 without being read. A game
            // that is flagged deleted and one that is gone from the list count alike.
            count += game && !game->deleted && game->day == world.current_date.day
                     && game->month == world.current_date.month && game->year == world.current_date.year;
        }
        return count;
    }

    int32_t kept_league = 1;
    EXHIBITION_DIALOG* dialog = nullptr;
};

TEST_F(ExhibitionDialog, ShowsBothSidesOfTheLeagueWithTheAwayClubLeftOutAtHome)
{
    // Each choice rebuilds the grid, so list() is called anew every time; a pointer kept from
    // before would belong to a removed grid.
    choose_list_item(list(1, 1), "Halifax Harbourmen");
    choose_list_item(list(1, 3), "Boston Beacons");
    EXPECT_EQ(dialog->away_team_id, clubs[0]->team_id);
    EXPECT_EQ(dialog->home_team_id, clubs[3]->team_id);

    // Leagues in the world's order, the folded one left out.
    EXPECT_EQ(captions(list(0, 1)),
              (std::vector<std::string>{"No League Selected", "Northern League (All)", "Duvanelle Association (ML)"}));
    // Clubs A to Z by city; the home list never offers the away club.
    const std::vector<std::string> away = captions(list(1, 1));
    // Twelve clubs plus the entry for no choice make 13. The home list loses the away club and so
    // has 12.
    ASSERT_EQ(away.size(), 13u);
    EXPECT_EQ(away[1], "Boise Pines");
    EXPECT_EQ(away[12], "Victoria Orcas");
    std::vector<std::string> home = captions(list(1, 3));
    EXPECT_EQ(home.size(), 12u);
    EXPECT_EQ(std::count(home.begin(), home.end(), "Halifax Harbourmen"), 0);
}

TEST_F(ExhibitionDialog, PlayIsOfferedOnlyForTwoChosenClubs)
{
    const int32_t halifax = clubs[0]->team_id;
    const int32_t boston = clubs[3]->team_id;
    // Every case sets all four ids, so none depends on what the one before it left behind.
    const struct {
        const char* why;
        int32_t away_league, home_league, away, home;
        bool offered;
    } cases[] = {
        {"nothing chosen", LEAGUE_ID, LEAGUE_ID, 0, 0, false},
        {"no home club", LEAGUE_ID, LEAGUE_ID, halifax, 0, false},
        {"no away league", 0, LEAGUE_ID, halifax, boston, false},
        {"no home league", LEAGUE_ID, 0, halifax, boston, false},
        {"a club against itself, chosen at home before it was the away club", LEAGUE_ID, LEAGUE_ID, halifax, halifax,
         false},
        {"two clubs", LEAGUE_ID, LEAGUE_ID, halifax, boston, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        choose(EXHIBITION_CODE_AWAY_LEAGUE, c.away_league);
        choose(EXHIBITION_CODE_HOME_LEAGUE, c.home_league);
        choose(EXHIBITION_CODE_AWAY_TEAM, c.away);
        choose(EXHIBITION_CODE_HOME_TEAM, c.home);
        // The button is read after the frames in choose(), since handle only stores the id and
        // setup is what enables or disables Play.
        EXPECT_EQ(dialog->is_positive_enabled(), c.offered);
    }
    // Play refused for a club against itself adds nothing.
    choose(EXHIBITION_CODE_HOME_TEAM, halifax);
    const int32_t before = database->world->scheduled_games.count;
    // Calling handle goes past the disabled button and so tests the check inside play itself.
    EXPECT_EQ(dialog->handle(EXHIBITION_CODE_PLAY, 0), WM_RESULT_NONE);
    EXPECT_EQ(database->world->scheduled_games.count, before);
}

TEST_F(ExhibitionDialog, AGameThatCannotStartLeavesNoGameToday)
{
    choose(EXHIBITION_CODE_AWAY_TEAM, clubs[0]->team_id);
    choose(EXHIBITION_CODE_HOME_TEAM, clubs[7]->team_id);
    // Counted by today's date and not by list length, so the result does not depend on how a
    // cancelled game is taken off the schedule.
    const int32_t before = games_today();
    // The clubs have no rosters to field: the game engine gives no game.
    EXPECT_EQ(dialog->handle(EXHIBITION_CODE_PLAY, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(games_today(), before);
}

// Works on a database of its own, so nothing of the league bench takes part in the result.
TEST(ExhibitionGameOnTheSchedule, TodayAtSevenInTheHomeClubsLeagueWithItsDesignatedHitter)
{
    DATABASE database("Exhibition.lg");
    database.world = new WORLD(&database);
    // The global is borrowed for the test and handed back at the end, before the local database
    // goes out of scope.
    DATABASE* kept = current_database;
    current_database = &database;
    // The arguments are month, year, day: the game below is expected on day 12 of month 6.
    database.world->current_date.set_date(6, 2027, 12);
    auto* league = new LEAGUE();
    league->league_id = 4;
    database.world->leagues.add(league);
    auto* away = new TEAM("Reno", "Reno", "Aces");
    auto* home = new TEAM("Boise", "Boise", "Pines");
    database.add_team(away);
    database.add_team(home);
    // The clubs are in different leagues on purpose: a league_id of 4 on the game can then only
    // have come from the home side.
    away->league_id = 9;
    home->league_id = 4;

    SCHEDULED_GAME* game = database.world->add_exhibition_game(home->team_id, away->team_id, true);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(database.world->get_scheduled_game(game->game_id), game);
    EXPECT_EQ(game->league_id, 4);
    EXPECT_EQ(game->home_team, home->team_id);
    EXPECT_EQ(game->away_team, away->team_id);
    EXPECT_EQ(game->game_type, GAME_TYPE_EXHIBITION);
    EXPECT_EQ(game->time, 1900);
    EXPECT_EQ(game->day, 12);
    EXPECT_EQ(game->month, 6);
    EXPECT_EQ(game->year, 2027);
    EXPECT_EQ(game->flag_a, 1);
    EXPECT_EQ(game->flag_b, 1);
    // Compared with the home club's own answer, so the test holds whichever rule that club plays
    // by.
    EXPECT_EQ(game->dh, home->uses_dh() ? 1 : 0);

    const int32_t count = database.world->scheduled_games.count;
    // A club against itself and an id that belongs to no club both give null, and the count below
    // shows that neither left an entry behind.
    EXPECT_EQ(database.world->add_exhibition_game(home->team_id, home->team_id, true), nullptr);
    EXPECT_EQ(database.world->add_exhibition_game(home->team_id, 999, true), nullptr);
    EXPECT_EQ(database.world->scheduled_games.count, count);
    current_database = kept;
}

}  // namespace
