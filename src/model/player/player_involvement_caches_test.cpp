#include "model/player/player_involvement_caches.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/contracts/player_involvement_list.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "platform/sys/input.h"
#include "model/database/database_test_support.h"

namespace {

std::vector<std::pair<int32_t, int16_t>> pairs_of(const PLAYER_INVOLVEMENT_LIST& list)
{
    std::vector<std::pair<int32_t, int16_t>> pairs;
    for (int32_t i = 0; i < list.entries.count; ++i)
        pairs.emplace_back(list.get(i)->player_id, list.get(i)->year);
    return pairs;
}

std::vector<int32_t> walk(PLAYER_INVOLVEMENT_LIST* list)
{
    list->cursor_index = -1;
    list->cursor_player_id = -1;
    std::vector<int32_t> ids;
    int32_t steps = count_distinct_player_ids(list);
    for (int32_t i = 0; i < steps; ++i) {
        int32_t id = 0;
        if (next_distinct_player_id(list, &id))
            ids.push_back(id);
    }
    return ids;
}

TEST(PlayerInvolvement, EachPairIsKeptOnce)
{
    PLAYER_INVOLVEMENT_LIST list;
    EXPECT_EQ(list.cursor_index, -1);
    EXPECT_EQ(list.cursor_player_id, -1);
    // Three season lines for one team, two of them splits of 2011.
    EXPECT_TRUE(list.add_unique(12, 2010));
    EXPECT_TRUE(list.add_unique(12, 2011));
    EXPECT_TRUE(list.add_unique(12, 2011));
    EXPECT_TRUE(list.add_unique(4, 2011));
    EXPECT_TRUE(list.add_unique(12, 2010));  // found behind another player's entry
    EXPECT_TRUE(list.add_unique(12, -1));    // a league that was not found
    EXPECT_EQ(pairs_of(list), (std::vector<std::pair<int32_t, int16_t>>{{12, 2010}, {12, 2011}, {4, 2011}, {12, -1}}));
}

// The player form answers for the pair of his id; without a player the
// list stays as it was.
TEST(PlayerInvolvement, APlayerIsNeededAndStorageGrowsByAHundred)
{
    PLAYER_INVOLVEMENT_LIST list;
    EXPECT_FALSE(list.add_unique(static_cast<const PLAYER*>(nullptr), 2010));
    EXPECT_EQ(list.entries.count, 0);
    EXPECT_EQ(list.entries.capacity, 0) << "no storage before the first addition";

    PLAYER player;
    player.id = 12;
    EXPECT_TRUE(list.add_unique(&player, 2010));
    EXPECT_TRUE(list.add_unique(&player, 2010));
    EXPECT_EQ(list.entries.count, 1);
    EXPECT_EQ(list.entries.capacity, 500);
    EXPECT_FALSE(list.add_unique(static_cast<const PLAYER*>(nullptr), 2011));
    EXPECT_EQ(pairs_of(list), (std::vector<std::pair<int32_t, int16_t>>{{12, 2010}}));

    for (int32_t id = 100; list.entries.count < 500; ++id)
        ASSERT_TRUE(list.add_unique(id, 2010));
    EXPECT_EQ(list.entries.capacity, 500) << "the 500th entry still fits";
    EXPECT_TRUE(list.add_unique(9999, 2010));
    EXPECT_EQ(list.entries.count, 501);
    EXPECT_EQ(list.entries.capacity, 600);
}

TEST(PlayerInvolvement, CountAndWalkDistinctPlayers)
{
    PLAYER_INVOLVEMENT_LIST list;
    list.add_unique(3, 2001);
    list.add_unique(3, 2002);
    list.add_unique(7, 2002);
    EXPECT_EQ(count_distinct_player_ids(&list), 2);
    EXPECT_EQ(walk(&list), (std::vector<int32_t>{3, 7}));
    int32_t id = 0;
    EXPECT_FALSE(next_distinct_player_id(&list, &id));  // past the end

    PLAYER_INVOLVEMENT_LIST with_negative;
    with_negative.add_unique(-2, 2000);
    with_negative.add_unique(5, 2000);
    with_negative.add_unique(5, 2001);
    with_negative.add_unique(9, 1999);
    EXPECT_EQ(count_distinct_player_ids(&with_negative), 2);

    // A null entry ends a walk and is not counted.
    PLAYER_INVOLVEMENT_LIST with_gap;
    with_gap.add_unique(1, 2000);
    with_gap.entries.add(nullptr);
    with_gap.add_unique(2, 2000);
    EXPECT_EQ(count_distinct_player_ids(&with_gap), 2);
    EXPECT_EQ(walk(&with_gap), (std::vector<int32_t>{1}));

    PLAYER_INVOLVEMENT_LIST empty;
    EXPECT_EQ(count_distinct_player_ids(&empty), 0);
    EXPECT_FALSE(next_distinct_player_id(&empty, &id));
    EXPECT_EQ(count_distinct_player_ids(nullptr), 0);
}

TEST(PlayerInvolvement, SortedListIsSearched)
{
    PLAYER_INVOLVEMENT_LIST list;
    const std::pair<int32_t, int16_t> added[] = {{40, 2003}, {7, 2002}, {40, 1999}, {3, 2001}, {7, 1998}, {3, 2002}};
    for (const auto& pair : added)
        list.add_unique(pair.first, pair.second);
    list.entries.sort(compare_involvement_player_year);
    EXPECT_EQ(pairs_of(list), (std::vector<std::pair<int32_t, int16_t>>{
                                  {3, 2001}, {3, 2002}, {7, 1998}, {7, 2002}, {40, 1999}, {40, 2003}}));

    int32_t index = -5;
    EXPECT_TRUE(find_player_year_in_involvement_cache(7, 2002, &list, &index));
    EXPECT_EQ(index, 3);
    EXPECT_FALSE(find_player_year_in_involvement_cache(7, 2003, &list, &index));
    EXPECT_TRUE(find_player_in_involvement_cache(40, &list, &index));
    EXPECT_EQ(list.get(index)->player_id, 40);
    EXPECT_FALSE(find_player_in_involvement_cache(8, &list, nullptr));
    EXPECT_FALSE(find_player_in_involvement_cache(3, nullptr, &index));

    PLAYER_INVOLVEMENT_ENTRY a{5, 2000};
    PLAYER_INVOLVEMENT_ENTRY b{5, 2001};
    PLAYER_INVOLVEMENT_ENTRY c{-1, 2005};
    EXPECT_EQ(compare_involvement_player(&a, &b, nullptr), 0);
    EXPECT_EQ(compare_involvement_player_year(&a, &b, nullptr), -1);
    EXPECT_EQ(compare_involvement_player_year(&b, &c, nullptr), 1);
}

// ---- Building the lists of a database

// Leagues 10 (season 2012) and 11 (deleted), teams 1 to 3, and players 1 to
// 7, all without a team or lines until a test gives them some.
class InvolvementCaches : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_database = current_database;
        database = make_current_test_database("Involvement.lg");
        saved_hooks = registered_progress_dialog_hooks();
        for (int32_t id : {10, 11}) {
            LEAGUE* league = new LEAGUE;
            league->league_id = id;
            league->season_year = 2012;
            league->deleted = id == 11;
            database->world->leagues.add(league);
        }
        for (int32_t id = 1; id <= 3; ++id) {
            TEAM* team = new TEAM("City", "C", "Nick");
            team->team_id = id;
            database->teams.add(team);
        }
        for (int32_t id = 1; id <= 7; ++id) {
            PLAYER* player = new PLAYER;
            player->id = id;
            database->players.add(player);
        }
    }

    void TearDown() override
    {
        set_progress_dialog_hooks(saved_hooks);
        use_player_involvement_caches = 1;
        last_key = -1;
        current_database = saved_database;
        delete database;
    }

    LEAGUE* league(int32_t id) { return database->get_league(id); }
    TEAM* team(int32_t id) { return database->get_team(id); }
    PLAYER* player(int32_t id) { return database->get_player(id); }

    static void add_line(PLAYER* p, int16_t year, int32_t league_id, int32_t team_id, uint8_t split)
    {
        BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->league_id = league_id;
        line->team_id = team_id;
        line->split_id = split;
        p->batting_lines.add(line);
    }

    static void add_pitching_line(PLAYER* p, int16_t year, int32_t league_id, int32_t team_id)
    {
        BASIC_PITCHING_STATS* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->league_id = league_id;
        line->team_id = team_id;
        p->pitching_lines.add(line);
    }

    bool no_cache_anywhere()
    {
        for (int32_t i = 0; i < database->world->leagues.count; ++i)
            if (static_cast<LEAGUE*>(database->world->leagues.get(i))->player_involvement_cache)
                return false;
        for (int32_t i = 0; i < database->teams.count; ++i)
            if (static_cast<TEAM*>(database->teams.get(i))->player_involvement_cache)
                return false;
        return true;
    }

    DATABASE* database = nullptr;
    DATABASE* saved_database = nullptr;
    PROGRESS_DIALOG_HOOKS saved_hooks;
};

using PAIRS = std::vector<std::pair<int32_t, int16_t>>;

TEST_F(InvolvementCaches, ABuildListsEachPlayersYearsOnceAndSorted)
{
    // One team in 2010 and two splits in 2011: two entries.
    add_line(player(5), 2010, 10, 1, 1);
    add_line(player(5), 2011, 10, 1, 2);
    add_line(player(5), 2011, 10, 1, 3);
    // His current place with his league's season year, and a pitching line.
    player(2)->team_id = 1;
    player(2)->league_id = 10;
    add_pitching_line(player(2), 2009, 10, 2);
    // A league that is gone: the team still lists him, with year -1.
    player(3)->team_id = 3;
    player(3)->league_id = 99;
    // Without both ids there is no current entry.
    player(4)->team_id = 2;
    // A deleted player is left out.
    player(6)->deleted = 1;
    add_line(player(6), 2011, 10, 1, 1);
    // A line of a team that does not exist only reaches the league.
    add_line(player(7), 2008, 10, 77, 1);

    ASSERT_TRUE(build_player_involvement_caches());
    ASSERT_NE(team(1)->player_involvement_cache, nullptr);
    EXPECT_EQ(pairs_of(*team(1)->player_involvement_cache), (PAIRS{{2, 2012}, {5, 2010}, {5, 2011}}));
    EXPECT_EQ(pairs_of(*team(2)->player_involvement_cache), (PAIRS{{2, 2009}}));
    EXPECT_EQ(pairs_of(*team(3)->player_involvement_cache), (PAIRS{{3, -1}}));
    EXPECT_EQ(pairs_of(*league(10)->player_involvement_cache),
              (PAIRS{{2, 2009}, {2, 2012}, {5, 2010}, {5, 2011}, {7, 2008}}));
    EXPECT_EQ(league(11)->player_involvement_cache, nullptr) << "a deleted league gets no list";

    // The year lookup and the walk over the players.
    int32_t index = -1;
    EXPECT_TRUE(find_player_year_in_involvement_cache(5, 2011, team(1)->player_involvement_cache, &index));
    EXPECT_FALSE(find_player_year_in_involvement_cache(5, 2012, team(1)->player_involvement_cache, &index));

    clear_player_involvement_caches();
    EXPECT_TRUE(no_cache_anywhere());
}

TEST_F(InvolvementCaches, TheWalkGivesEachDistinctPlayerThenNull)
{
    PLAYER_INVOLVEMENT_LIST list;
    list.add_unique(3, 2001);
    list.add_unique(3, 2002);
    list.add_unique(7, 2002);
    EXPECT_EQ(count_distinct_player_ids(&list), 2);
    EXPECT_EQ(next_distinct_player(&list), player(3));
    EXPECT_EQ(next_distinct_player(&list), player(7));
    EXPECT_EQ(next_distinct_player(&list), nullptr);

    // An id beyond the player list names nobody.
    PLAYER_INVOLVEMENT_LIST beyond;
    beyond.add_unique(8, 2001);
    EXPECT_EQ(next_distinct_player(&beyond), nullptr);
}

TEST_F(InvolvementCaches, AddingMakesMissingListsAndNeedsAPlayer)
{
    EXPECT_TRUE(add_player_year_to_involvement_caches(2005, player(1), 10, 2));
    EXPECT_TRUE(add_player_year_to_involvement_caches(2005, player(1), 10, 2));
    EXPECT_TRUE(add_player_year_to_involvement_caches(2006, player(1), 55, 0));  // neither exists
    EXPECT_FALSE(add_player_year_to_involvement_caches(2005, nullptr, 10, 2));
    EXPECT_EQ(pairs_of(*league(10)->player_involvement_cache), (PAIRS{{1, 2005}}));
    EXPECT_EQ(pairs_of(*team(2)->player_involvement_cache), (PAIRS{{1, 2005}}));
    EXPECT_EQ(team(1)->player_involvement_cache, nullptr);
    clear_player_involvement_caches();
}

TEST_F(InvolvementCaches, SwitchedOffOrStoppedByEscapeLeavesNoListAnywhere)
{
    add_line(player(1), 2010, 10, 1, 1);
    add_line(player(4), 2010, 10, 2, 1);
    ASSERT_TRUE(build_player_involvement_caches());
    ASSERT_FALSE(no_cache_anywhere());

    use_player_involvement_caches = 0;
    EXPECT_FALSE(build_player_involvement_caches());
    EXPECT_TRUE(no_cache_anywhere());
    use_player_involvement_caches = 1;

    // The progress dialog shows the step; Escape pressed while it is shown
    // stops the build.
    static std::vector<std::string> texts;
    texts.clear();
    PROGRESS_DIALOG_HOOKS hooks;
    hooks.is_open = [] { return true; };
    hooks.set_text = [](const char* text, int32_t) {
        texts.push_back(text);
        last_key = VK_ESCAPE;
    };
    set_progress_dialog_hooks(hooks);
    ASSERT_TRUE(build_player_involvement_caches() == false);
    EXPECT_EQ(texts, (std::vector<std::string>{"Building caches."}));
    EXPECT_EQ(last_key, -1) << "the Escape is taken";
    EXPECT_TRUE(no_cache_anywhere());

    // Without Escape the same dialog sees one text and the build completes.
    texts.clear();
    hooks.set_text = [](const char* text, int32_t) { texts.push_back(text); };
    set_progress_dialog_hooks(hooks);
    EXPECT_TRUE(build_player_involvement_caches());
    EXPECT_EQ(texts.size(), 1u);
    clear_player_involvement_caches();
}

TEST_F(InvolvementCaches, CachedMembershipAnswersAsTheLines)
{
    // Lines in both leagues' teams and years, a pitcher's line, a player
    // whose only tie is his current team and league, one of a team that is
    // gone, and a player with none at all.
    add_line(player(1), 2010, 10, 1, 1);
    add_line(player(1), 2011, 10, 2, 21);
    add_pitching_line(player(2), 2009, 10, 3);
    player(3)->team_id = 1;
    player(3)->league_id = 10;
    add_line(player(4), 2008, 10, 77, 1);
    add_line(player(5), 2012, 10, 2, 1);

    // Asked before the build, with the build's lists, and after the lists
    // are cleared again: every answer must match the lines'.
    for (int round = 0; round < 3; ++round) {
        if (round == 1) {
            ASSERT_TRUE(build_player_involvement_caches());
        } else if (round == 2) {
            clear_player_involvement_caches();
        }
        for (int32_t p = 1; p <= 7; ++p) {
            const PLAYER* who = player(p);
            for (int32_t t = 1; t <= 3; ++t)
                for (int32_t year = 2007; year <= 2013; ++year)
                    EXPECT_EQ(who->played_for_team_in_year_cached(team(t), year),
                              who->has_line_for_year_and_team(year, t))
                        << "round " << round << " player " << p << " team " << t << " year " << year;
            for (int32_t l : {10, 11})
                EXPECT_EQ(who->has_stats_in_league_cached(league(l)), who->has_stats_in_league(l))
                    << "round " << round << " player " << p << " league " << l;
        }
    }
    // The ones that hold, so the agreement is not all false.
    EXPECT_TRUE(player(1)->played_for_team_in_year_cached(team(2), 2011));
    EXPECT_TRUE(player(2)->has_stats_in_league_cached(league(10)));
}

}  // namespace
