/*
 * Gives awards and league-leader placings to one player and checks what they leave behind: the
 * stored records, his morale, and the lines queued for history, team news and league news. The
 * fixture replaces the global text cache with its own, so each test reads back just what its calls
 * wrote. A test that gives several awards in a row empties that cache between them. His team comes
 * from the stats line the fixture adds, and the tests reach the case without a team by clearing
 * it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/league/player_league_leader.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "platform/txt_file_cache.h"

namespace {

// League "ABL" of season 2013 on 14 August; its first sub-league is "NL",
// the second has no abbreviation. The player, John Smith, played for team 1
// (sub-league 0). The queued file lines are read back from the cache.
class PlayerAwards : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        league->abbr.set("ABL");
        league->name.set("American Baseball League");
        league->pitcher_award_name.set("Outstanding Pitcher Award");
        league->hitter_award_name.set("Outstanding Hitter Award");
        league->rookie_award_name.set("Newcomer of the Year Award");
        league->defense_award_name.set("Glove Wizard Award");
        // The first sub-league alone gets an abbreviation; the second stays empty to cover the
        // name without one.
        static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->abbr.set("NL");
        WORLD* world = database.world;
        world->current_date.day = 14;
        world->current_date.month = 8;
        world->current_date.year = CURRENT_YEAR;
        saved_cache = gs_txt_file_cache;
        // Installed before any award is given, because log_line writes nothing when there is no
        // cache.
        gs_txt_file_cache = &cache;

        player.id = 57;
        player.set_first_name(&database, "John");
        player.set_last_name(&database, "Smith");
        player.position = 2;
        // This line is what ties him to team 1 in the league. Without it the award's team is 0 and
        // no news is written.
        auto* line = new BASIC_BATTING_STATS;
        line->league_id = LEAGUE_ID;
        line->team_id = 1;
        line->year = CURRENT_YEAR;
        player.batting_lines.add(line);
    }
    void TearDown() override
    {
        // Put back before the fixture's cache goes away with it, so that later tests do not write
        // into a dead object.
        gs_txt_file_cache = saved_cache;
        StatsTestLeague::TearDown();
    }

    // Queued lines of the file kind, in order.
    std::vector<std::string> lines_of(int kind) const
    {
        std::vector<std::string> lines;
        // used is the index of the last item and -1 when empty, so <= visits them all and an empty
        // cache gives no lines.
        for (int32_t i = 0; i <= cache.used; i++) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == kind) {
                std::string line(item.buffer, size_t(item.length));
                // Queued lines end in a line break; cutting it lets the tests compare whole texts.
                while (!line.empty() && line.back() == '\n')
                    line.pop_back();
                lines.push_back(line);
            }
        }
        return lines;
    }
    void forget_lines()
    {
        // Resets the end mark and frees every slot, so neither the reading loops nor the next
        // lines meet old items.
        cache.used = -1;
        for (int32_t i = 0; i < cache.capacity; i++)
            cache.items[i].free = 1;
    }
    // The text after the line's date.
    static std::string text_of(const std::string& line)
    {
        // Tried in this order, not by place in the line: the history mark first, then the position
        // and role labels that open a news line. A line with none of them comes back whole.
        for (const char* mark : {"[W]", "C ", "SP ", "MR ", "CL "}) {
            const size_t at = line.find(mark);
            if (at != std::string::npos)
                return line.substr(at);
        }
        return line;
    }
    static bool ends_with(const std::string& text, const std::string& end)
    {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    TXT_FILE_CACHE cache{100};
    TXT_FILE_CACHE* saved_cache = nullptr;
    PLAYER player;
};

TEST_F(PlayerAwards, TextsNameTheLeagueAndTheAward)
{
    struct CASE {
        int32_t sub_league, award, position;
        const char* history;
    };
    const CASE cases[] = {
        {0, 0, 0, "[W]Wins the ABL NL Player of the Week Award."},
        {1, 2, 0, "[W]Wins the ABL Batter of the Month Award."},  // no trailing blank
        {5, 3, 0, "[W]Wins the ABL Rookie of the Month Award."},  // no such sub-league
        {0, 4, 0, "[W]Wins the 2013 ABL NL Outstanding Pitcher Award."},
        {0, 7, 8, "[W]Wins the 2013 ABL NL Glove Wizard Award at CF."},
        {0, 9, 0, "[W]Was selected to the 2013 American Baseball League All-Star Game."},
        {0, 10, 0, "[W]Wins the 2013 ABL NL ."},  // the custom name as it stands
    };
    // All seven awards go to the same player, so the morale check after the loop is a running sum:
    // 20 for kind 29, three times 70 for kind 30, 150 for kind 31 and twice 50 for kind 32, which
    // is 480.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.award);
        forget_lines();
        player.add_award(LEAGUE_ID, c.sub_league, c.award, c.position);
        const std::vector<std::string> history = lines_of(TXT_PLAYER_HISTORY);
        // One line and no more: the cache is emptied before each award.
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(text_of(history[0]), c.history);
    }
    // Index 4 is the fifth case, the defense award at position 8, the one case with a position to
    // store.
    const auto* award = static_cast<PLAYER_AWARD*>(player.awards.get(4));
    EXPECT_EQ(award->award_id, 7);
    EXPECT_EQ(award->position, 8);
    EXPECT_EQ(award->team_id, 1);
    EXPECT_EQ(award->season, CURRENT_YEAR);
    EXPECT_EQ(award->day, 14);
    EXPECT_EQ(award->month, 8);
    // Morale kinds 29, 30, 30, 31, 32, 30, 32 raise his own performance's
    // component; they leave no dated event.
    EXPECT_EQ(player.morale_player_performance, 20 + 70 + 70 + 150 + 50 + 70 + 50);
    EXPECT_EQ(player.events.count, 0);
}

TEST_F(PlayerAwards, NewsLinesCarryTheLabelAndTheLinkButNotForAllStars)
{
    // Award 5 is the hitter's. He plays position 2, so the label in front of his link is C.
    player.add_award(LEAGUE_ID, 0, 5, 0);
    const std::vector<std::string> team_news = lines_of(TXT_TEAM_NEWS);
    const std::vector<std::string> league_news = lines_of(TXT_LEAGUE_NEWS);
    ASSERT_EQ(team_news.size(), 1u);
    ASSERT_EQ(league_news.size(), 1u);
    EXPECT_EQ(text_of(team_news[0]), std::string("C <a href=\"../players/player_57.html\">John Smith</a> honored: ") +
                                         "Wins the 2013 ABL NL Outstanding Hitter Award.");
    // The league's line has the team's link between his own and the text, which the team's own
    // line leaves out.
    EXPECT_NE(league_news[0].find(std::string(" of the ") + database.get_team(1)->get_html_link(true) +
                                  " honored: "),
              std::string::npos);

    // Emptied so that the checks below see the All-Star line alone: it reaches his history but
    // neither kind of news.
    forget_lines();
    player.add_award(LEAGUE_ID, 0, 9, 0);
    EXPECT_TRUE(lines_of(TXT_TEAM_NEWS).empty());
    EXPECT_TRUE(lines_of(TXT_LEAGUE_NEWS).empty());
    EXPECT_EQ(lines_of(TXT_PLAYER_HISTORY).size(), 1u);

    // Pitchers are labelled by their role.
    player.position = 1;
    player.pitching_lines.add(new BASIC_PITCHING_STATS);
    static_cast<BASIC_PITCHING_STATS*>(player.pitching_lines.get(0))->team_id = 1;
    static_cast<BASIC_PITCHING_STATS*>(player.pitching_lines.get(0))->league_id = LEAGUE_ID;
    // With position 1 the label follows the role: 11 gives SP, 12 MR and 13 CL.
    for (int32_t role : {11, 12, 13}) {
        forget_lines();
        player.role = uint8_t(role);
        player.add_award(LEAGUE_ID, 0, 1, 0);
        const std::vector<std::string> news = lines_of(TXT_TEAM_NEWS);
        ASSERT_EQ(news.size(), 1u);
        // The link's start is part of the search, so the label must stand directly before it and a
        // chance match elsewhere does not count.
        EXPECT_NE(news[0].find(std::string(role == 11 ? "SP" : role == 12 ? "MR" : "CL") + " <a href="),
                  std::string::npos);
    }
}

TEST_F(PlayerAwards, TheSeasonsHitterAndPitcherAwardsReachTheParentClub)
{
    // Makes team 1 an affiliate of team 2, whose news is searched below by owner.
    database.get_team(1)->parent_team_id = 2;
    for (int32_t award : {5, 6}) {
        SCOPED_TRACE(award);
        forget_lines();
        player.add_award(LEAGUE_ID, 0, award, 0);
        int parent_lines = 0;
        for (int32_t i = 0; i <= cache.used; i++)
            parent_lines += !cache.items[i].free && cache.items[i].kind == TXT_TEAM_NEWS && cache.items[i].owner == 2;
        // The hitter's award (5) gives the parent one line. The rookie's (6) gives none, though
        // team 1 itself still gets its news.
        EXPECT_EQ(parent_lines, award == 5 ? 1 : 0);
    }
}

TEST_F(PlayerAwards, NoHistoryAndNoTeamLeaveOnlyTheAward)
{
    // Two separate switches: no_history stops the history line, while the news stops because the
    // cleared batting lines leave him without a team.
    player.no_history = 1;
    player.batting_lines.clear();
    player.add_award(LEAGUE_ID, 0, 0, 0);
    EXPECT_EQ(player.awards.count, 1);
    // The 20 is what morale kind 29 adds: the event is raised even though no text is written.
    EXPECT_EQ(player.morale_player_performance, 20);
    EXPECT_EQ(cache.used, -1);
    EXPECT_EQ(static_cast<PLAYER_AWARD*>(player.awards.get(0))->team_id, 0);
}

TEST_F(PlayerAwards, CountsAwardsUpToAYear)
{
    // The world's date moves while the league's season stays at 2013, so the counts below pass
    // only if they go by the calendar year.
    for (int16_t year : {2010, 2011, 2013}) {
        database.world->current_date.year = year;
        player.add_award(LEAGUE_ID, 0, 5, 0);
    }
    // This award and the next differ from the counted ones in one point each, award id and league,
    // so a missing test on either would raise the 3 below to 4.
    player.add_award(LEAGUE_ID, 0, 4, 0);
    player.add_award(LEAGUE_ID + 1, 0, 5, 0);
    EXPECT_EQ(player.count_awards(0, LEAGUE_ID, 5), 3);
    EXPECT_EQ(player.count_awards(2011, LEAGUE_ID, 5), 2);
    // A year before the first award gives 0, as the year is an upper limit.
    EXPECT_EQ(player.count_awards(2009, LEAGUE_ID, 5), 0);
    EXPECT_EQ(player.count_awards(0, LEAGUE_ID, 4), 1);
}

// Year 0 finds the award of any season; a year only that season's, of
// that league and award.
TEST_F(PlayerAwards, HasAwardOfAYearOrAnyYear)
{
    // One award in 2011. The years on both sides, 2010 and 2012, must miss it, which rules out the
    // upper limit that count_awards uses.
    database.world->current_date.year = 2011;
    player.add_award(LEAGUE_ID, 0, 5, 0);
    const struct {
        int32_t league;
        int32_t award;
        int32_t year;
        bool expected;
    } cases[] = {
        {LEAGUE_ID, 5, 0, true},  {LEAGUE_ID, 5, 2011, true},     {LEAGUE_ID, 5, 2012, false},
        {LEAGUE_ID, 4, 0, false}, {LEAGUE_ID + 1, 5, 0, false}, {LEAGUE_ID, 5, 2010, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(player.has_award(c.league, c.award, c.year), c.expected)
            << "league " << c.league << " award " << c.award << " year " << c.year;
    EXPECT_FALSE(PLAYER().has_award(LEAGUE_ID, 5, 0)) << "no awards at all";
}

TEST_F(PlayerAwards, LeagueLeaderPlacingsTakeTheSeasonYear)
{
    // In order: league, sub-league 1, category 4, place 2 and the amount. The values differ from
    // each other, so swapped fields would be noticed.
    player.add_league_leader(LEAGUE_ID, 1, 4, 2, 0.345);
    ASSERT_EQ(player.league_leader_entries.count, 1);
    const auto* entry = static_cast<PLAYER_LEAGUE_LEADER*>(player.league_leader_entries.get(0));
    // The year is not passed in; it comes from the season of the league.
    EXPECT_EQ(entry->year, CURRENT_YEAR);
    EXPECT_EQ(entry->sub_league_id, 1);
    EXPECT_EQ(entry->category, 4);
    EXPECT_EQ(entry->place, 2);
    EXPECT_DOUBLE_EQ(entry->amount, 0.345);
}

TEST_F(PlayerAwards, AnchorsEscapeTheName)
{
    // Angle brackets in a name must come out as entities, or the name would act as markup on the
    // page.
    player.set_first_name(&database, "<script>");
    const char* link = player.get_html_link();
    EXPECT_STREQ(link, "<a href=\"../players/player_57.html\">&lt;script&gt; Smith</a>");
    // Three links live at once.
    PLAYER other;
    other.id = 3;
    // The person type decides the folder and file name in the link. No name is set, so the
    // anchor's text is empty.
    other.person_type = PERSON_TYPE_COACH;
    // Copied into a string, while the next two stay plain pointers. second is read after third was
    // made, so a single shared buffer behind the links would fail here.
    const std::string first = player.get_html_link();
    const char* second = other.get_html_link();
    const char* third = player.get_html_link();
    EXPECT_EQ(first, third);
    EXPECT_STREQ(second, "<a href=\"../coaches/coach_3.html\"></a>");
}

}  // namespace
