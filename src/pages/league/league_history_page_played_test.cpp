// The league's history page over a league made through the new-game road
// with sixteen finished seasons before the one being played: last season's
// champions, the milestone watch of the careers, the Hall of Fame of its
// best hitters retired and inducted, the single-game records its games
// set, and the league's evolution, each as its golden picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/league/league_history.h"
#include "model/league/league_history_note.h"
#include "model/mail/breaking_news.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/record_book.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "pages/league/league_history_page.h"
#include "pages/league/league_standings_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Enough seasons that the longest careers near the round numbers of every
// kind the milestone watch lists.
constexpr int32_t PAST_SEASONS = 16;
// A player's made-up career starts in the season he was this old.
constexpr int32_t FIRST_SEASON_AGE = 21;

class LeagueHistoryPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        // The page sets the player lists' split for the whole program.
        saved_split = player_list_state().list_settings.split;
        register_league_pages();
        kit = page_test_league({.past_seasons = PAST_SEASONS, .past_seasons_from_age = FIRST_SEASON_AGE});
        ASSERT_NE(kit, nullptr);
        league = kit->league;
        current_league_id = league->league_id;
        // What the played days left for the screen (a notice and the news
        // it opens) is not these pictures' business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
    }
    void TearDown() override
    {
        kit.reset();
        player_list_state().list_settings.split = saved_split;
        current_league_id = 1;
        CONTENT_PAGE_BENCH::TearDown();
    }

    LEAGUE_HISTORY_PAGE* open(int32_t view)
    {
        auto* page = show(new LEAGUE_HISTORY_PAGE(view));
        for (int32_t i = 0; i < 3; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return page;
    }
    ::testing::AssertionResult snapshot(const char* golden)
    {
        return WM_TEST_BENCH::snapshot(golden, 0, 160, 1023, 719);
    }
    std::vector<std::string> rows_of_view() const
    {
        std::vector<std::string> rows;
        auto* page = dynamic_cast<LEAGUE_HISTORY_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
        if (!page)
            return rows;
        collect_rows(page->get_frame(), &rows);
        return rows;
    }
    // The rows of every grid below the object, in the order they were
    // added; a grid's own cells are not searched.
    static void collect_rows(WM_SCREEN_OBJECT* object, std::vector<std::string>* rows)
    {
        for (int32_t i = 0; object && i < object->children.count(); ++i) {
            WM_SCREEN_OBJECT* child = object->children.at(i);
            if (auto* grid = dynamic_cast<WM_GRID*>(child))
                for (const std::string& row : rows_of(grid))
                    rows->push_back(row);
            else
                collect_rows(child, rows);
        }
    }

    // The league's players of the side (pitchers or not), the longest
    // careers in the league first.
    std::vector<PLAYER*> veterans(bool pitchers)
    {
        std::vector<std::pair<int32_t, PLAYER*>> found;
        for (int32_t i = 0; i < kit->database->players.count; ++i) {
            auto* player = static_cast<PLAYER*>(kit->database->players.get(i));
            if (!player || player->deleted || player->retired || (player->position == 1) != pitchers ||
                !player->has_stats_in_league(league->league_id))
                continue;
            int32_t total = 0;
            if (pitchers) {
                player->calc_career_pitching_stats(league->league_id, SPLIT_REGULAR_SEASON, 0, 0);
                total = player->pitching_totals.w;
            } else {
                player->calc_career_batting_stats(league->league_id, SPLIT_REGULAR_SEASON, 0, 0, 0);
                total = player->batting_totals.h;
            }
            found.emplace_back(total, player);
        }
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<PLAYER*> players;
        for (const auto& [total, player] : found)
            players.push_back(player);
        return players;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    LEAGUE* league = nullptr;
    uint8_t saved_split = 1;
};

}  // namespace

TEST_F(LeagueHistoryPagePlayed, LastSeasonsChampionsLookAsTheirGolden)
{
    const LEAGUE_HISTORY* last = league->find_history(league->season_year - 1);
    ASSERT_NE(last, nullptr);
    TEAM* champion = kit->database->get_team(last->champion_team_id);
    ASSERT_NE(champion, nullptr);
    ASSERT_NE(champion->manager, 0);
    // The made-up season knows neither its manager nor its score: the
    // club's manager led it, and a title season scores high.
    TEAM_HISTORY* season = nullptr;
    for (int32_t i = 0; i < champion->history.count; ++i)
        if (auto* entry = static_cast<TEAM_HISTORY*>(champion->history.get(i)); entry && entry->year == last->year)
            season = entry;
    ASSERT_NE(season, nullptr);
    season->manager_id = champion->manager;
    season->performance_score = 84;
    LEAGUE_HISTORY_PAGE* page = open(HISTORY_VIEW_CHAMPIONS);
    EXPECT_EQ(page->selected_year, league->season_year - 1);
    EXPECT_TRUE(snapshot("league_history_champions"));
}

TEST_F(LeagueHistoryPagePlayed, TheMilestoneWatchLooksAsItsGolden)
{
    open(HISTORY_VIEW_MILESTONE_HITTERS);
    const std::vector<std::string> rows = rows_of_view();
    EXPECT_GT(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& row) { return row.find(" Runs|") != std::string::npos; }),
              0)
        << "the longest careers near a round number of runs";
    EXPECT_TRUE(snapshot("league_history_milestones"));
}

TEST_F(LeagueHistoryPagePlayed, TheHallOfFameLooksAsItsGolden)
{
    // The three longest careers end this season and go straight in.
    const std::vector<PLAYER*> hitters = veterans(false);
    ASSERT_GE(hitters.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(retire_player_by_hand(*kit->database, *hitters[i], league->season_year));
        hitters[i]->induct_into_hall_of_fame(league->season_year);
    }
    open(HISTORY_VIEW_HALL_OF_FAME_HITTERS);
    const std::vector<std::string> rows = rows_of_view();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), "3 Position Players inducted");
    EXPECT_TRUE(snapshot("league_history_hall_of_fame"));
}

TEST_F(LeagueHistoryPagePlayed, TheRecordsOfThePlayedGamesLookAsTheirGolden)
{
    ASSERT_NE(league->game_records, nullptr);
    int32_t entries = 0;
    for (const PTRARRAY& list : league->game_records->lists)
        entries += list.count;
    EXPECT_GT(entries, 0) << "twenty days of games set the league's first records";
    open(HISTORY_VIEW_GAME_RECORDS);
    EXPECT_TRUE(snapshot("league_history_records"));
}

TEST_F(LeagueHistoryPagePlayed, TheEvolutionLooksAsItsGolden)
{
    // Changes the league's evolution announced in past seasons, each dated
    // in its own season's spring.
    struct CHANGE {
        int32_t kind;
        bool increased;
        int32_t value;
        int32_t years_ago;
    };
    const CHANGE changes[] = {{8, true, 1, 11}, {4, true, 1, 8}, {7, false, -4, 6}, {16, true, 0, 3}, {3, true, 2, 1}};
    for (const CHANGE& c : changes) {
        const int32_t before = league->history_notes.count;
        send_breaking_news(c.kind, league, c.increased, c.value);
        ASSERT_EQ(league->history_notes.count, before + 1) << c.kind;
        CALENDAR_DATE date;
        date.set_date(3, int16_t(league->season_year - c.years_ago), 1);
        ASSERT_TRUE(league->set_history_note_date(before, date));
    }
    open(HISTORY_VIEW_EVOLUTION);
    EXPECT_TRUE(snapshot("league_history_evolution"));
}
