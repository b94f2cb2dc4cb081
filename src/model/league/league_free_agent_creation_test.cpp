/*
 * Checks how a league makes its free agents: how many, of which kind, where they go, and what
 * letters, history lines and listings result. Apart from the test of position texts, the tests
 * share a fixture that builds one league with a single division, swaps the global text cache for
 * its own and can script the random draws. The tests that make players note the player count, run
 * the call and then inspect whatever was added from that index on. The two tests that script draws
 * also read one more draw at the end, which proves how many the code consumed.
 */
#include "model/league/league_free_agent_creation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/mail/mail_message.h"
#include "model/player/person_name.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/txt_file_cache.h"

namespace {

constexpr int32_t LOW = 0;       // a percent roll of 0, a 1..n draw of 1
constexpr int32_t HIGH = 32767;  // a percent roll of 100, a 1..n draw of n

// Adds a league structure, a private text cache and scripted randomness to the team test world.
// The cache and the random script are reached through globals or free functions, so what a test
// sets there has to be undone in TearDown.
class FreeAgentCreation : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        // The global cache pointer is kept so that TearDown can put it back. From here on, history
        // text written through the global lands in the fixture's cache, where history_lines can
        // read it.
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
        league->name.set("Union League");
        league->season_year = 2015;
        // The sub-league has to be in the list before the next line, which fetches it by index 0
        // to give it a division. division() relies on both being there.
        league->sub_leagues.add(new SUB_LEAGUE);
        static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->divisions.add(new DIVISION);
    }
    void TearDown() override
    {
        // Clears the script first, so that neither the base teardown nor a later test draws
        // numbers left over from this one.
        set_random_script(nullptr, 0);
        cache.used = -1;  // nothing is written anywhere
        gs_txt_file_cache = saved_cache;
        TeamTestWorld::TearDown();
    }

    DIVISION* division() { return static_cast<SUB_LEAGUE*>(league->sub_leagues.get(0))->get_division(0); }

    // count clubs in the league's one division; ids beyond the database's
    // teams are counted but resolve to nothing.
    std::vector<TEAM*> add_clubs(int32_t count, bool resolved = true)
    {
        // The returned list holds real clubs only: with resolved false it stays empty although the
        // division gained count ids, starting at 1000.
        std::vector<TEAM*> clubs;
        for (int32_t i = 0; i < count; ++i) {
            if (resolved) {
                clubs.push_back(add_team(league->league_id));
                division()->add_team_id(clubs.back()->team_id);
            } else {
                division()->add_team_id(1000 + i);
            }
        }
        return clubs;
    }

    // Players made by the call, in the order they were made.
    std::vector<PLAYER*> players_from(int32_t first_index)
    {
        // Works because new players are appended: the caller saves players.count before the call,
        // and the indexes from there on are the new ones.
        std::vector<PLAYER*> made;
        for (int32_t i = first_index; i < database->players.count; ++i)
            made.push_back(static_cast<PLAYER*>(database->players.get(i)));
        return made;
    }

    // Returns the text of the cached player history entries, without what precedes the tab and
    // without the last character. For a buffer of "x", a tab, "Hello" and a newline, the size is 8
    // and the tab is at 1, so 8 - 1 - 2 = 5 characters are taken from index 2, which gives
    // "Hello".
    std::vector<std::string> history_lines()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < cache.used; ++i) {
            if (cache.items[i].kind != TXT_PLAYER_HISTORY)
                continue;
            const std::string buffer = cache.items[i].buffer;
            const size_t tab = buffer.find('\t');
            lines.push_back(buffer.substr(tab + 1, buffer.size() - tab - 2));
        }
        return lines;
    }

    // Gives the league one club run by a human manager. The manager's first name points at a
    // fixture member rather than a local, so the name outlives this method. The manager goes into
    // the database before his id is copied to the team.
    TEAM* add_human_team()
    {
        TEAM* team = add_clubs(1)[0];
        auto* manager = new HUMAN_MANAGER;
        database->add_human_manager(manager);
        manager_name.text.set("Ada");
        manager->first_name = &manager_name;
        team->human_team = 1;
        team->human_id = manager->id;
        return team;
    }

    std::string only_message(const char* subject)
    {
        // EXPECT and a plain return are used because the ASSERT macros return without a value and
        // so do not compile in a function that returns a string. The count is tested again so that
        // get(0) is not reached on an empty list.
        EXPECT_EQ(database->messages.count, 1);
        if (database->messages.count != 1)
            return "";
        auto* message = static_cast<MAIL_MESSAGE*>(database->messages.get(0));
        KELM_STRING text;
        message->get_subject(&text);
        EXPECT_STREQ(text.c_str(), subject);
        message->get_body(&text);
        return text.c_str();
    }

    void script(std::initializer_list<int32_t> values)
    {
        // The values are copied into a member because the array behind an initializer list ends
        // with the call, while the draws are consumed later.
        draws.assign(values);
        set_random_script(draws.data(), static_cast<int>(draws.size()));
    }

    std::vector<int32_t> draws;
    TXT_FILE_CACHE cache{512};
    TXT_FILE_CACHE* saved_cache = nullptr;
    PERSON_NAME manager_name;
};

TEST_F(FreeAgentCreation, PlayersPerTeamFollowTheFarmSystemAndRealHistory)
{
    // With no minor leagues the figure is 2 a club. The second expectation has three live direct
    // children, 2 to 4, and 20 matches 5 * (1 + 3); league 5 hangs below league 2 and league 6 is
    // deleted, so neither adds to it.
    EXPECT_EQ(free_agents_per_team(*league), 2);
    for (int32_t id = 2; id <= 4; ++id)
        add_league(id)->parent_league_id = league->league_id;
    add_league(5)->parent_league_id = 2;  // a grandchild does not count
    LEAGUE* gone = add_league(6);
    gone->parent_league_id = league->league_id;
    gone->deleted = 1;
    EXPECT_EQ(free_agents_per_team(*league), 20);

    // The settings are varied on the parent while the question is asked of the farm league, so the
    // rows show that a farm league follows its parent's history settings. With two children the
    // factor is 3: a historical 2009 without ghost players gives 2 * 3 = 6, and the other rows
    // give 5 * 3 = 15.
    LEAGUE* farm = database->world->get_league(2);
    const struct {
        uint8_t historical;
        int16_t year;
        uint8_t ghosts;
        int32_t per_team;
    } parents[] = {{1, 2009, 0, 6}, {1, 2010, 0, 5 * 3}, {1, 1950, 1, 5 * 3}, {0, 1950, 0, 5 * 3}};
    add_league(7)->parent_league_id = 2;  // the farm league has two children of its own (5 and 7)
    for (const auto& p : parents) {
        league->historical_league = p.historical;
        league->historical_year = p.year;
        league->allow_ghost_players = p.ghosts;
        EXPECT_EQ(free_agents_per_team(*farm), p.per_team) << p.year << " ghosts " << int(p.ghosts);
    }
}

TEST_F(FreeAgentCreation, InternationalCountsScaleByChoiceAndVaryAboveThree)
{
    const struct {
        int32_t base;
        uint8_t amount;
        int32_t count;
    } cases[] = {{10, 1, 5}, {10, 2, 10}, {10, 3, 20}, {10, 4, 40}, {30, 2, 30}};
    // The choices 1 to 4 halve, keep, double and quadruple the base. A draw of 1 to 5 then shifts
    // the result by the draw less 3: for base 10 and choice 3 the count is 20, so LOW gives 18 and
    // HIGH gives 22.
    for (const auto& c : cases) {
        script({LOW});
        EXPECT_EQ(international_free_agent_count(c.base, c.amount), c.count - 2) << c.base << "/" << int(c.amount);
        script({HIGH});
        EXPECT_EQ(international_free_agent_count(c.base, c.amount), c.count + 2) << c.base << "/" << int(c.amount);
        script({16384});  // 1 + int(2.5) = 3: unchanged
        EXPECT_EQ(international_free_agent_count(c.base, c.amount), c.count) << c.base << "/" << int(c.amount);
    }
    // Three or fewer take no draw; none, or a setting beyond the five
    // choices, makes nobody.
    script({LOW, 1234});
    // Integer halving gives 3 / 2 = 1, and results of 1 and 3 are returned without variation.
    EXPECT_EQ(international_free_agent_count(3, 1), 1);
    EXPECT_EQ(international_free_agent_count(3, 2), 3);
    EXPECT_EQ(international_free_agent_count(10, 0), 0);
    EXPECT_EQ(international_free_agent_count(10, 9), 0);
    // LOW is the first scripted value, so reading it here shows that none of the four calls above
    // took a draw. Had one done so, 1234 would come out instead.
    EXPECT_EQ(duva_rand(), LOW);
}

// The order of the draws is part of what is tested. A league with a feeding league spends one draw
// on the tier. Otherwise up to two half rolls come first, where LOW hits and HIGH misses, and a
// further draw settles the tier or the kind of veteran. A changed order shifts the meaning of the
// later values in a row.
TEST_F(FreeAgentCreation, KindsFollowTheRollsInOrder)
{
    const struct {
        const char* name;
        int16_t feeding;
        int16_t feeds_into;
        std::vector<int32_t> draws;
        FREE_AGENT_REQUEST expected;
        int32_t used;
    } cases[] = {
        {"feeder, tier draw 2", 7, 0, {HIGH}, {1, 0, 0, 1}, 1},
        {"feeder, tier draw 1", 7, 0, {LOW}, {1, 0, 0, 0}, 1},
        {"first half roll", 0, 0, {LOW}, {1, 0, 0, 0}, 1},
        {"second half roll", 0, 0, {HIGH, LOW}, {1, 0, 0, 0}, 2},
        {"second to a feeder", 0, 9, {HIGH, LOW, HIGH}, {1, 0, 0, 1}, 3},
        {"no half roll, feeding", 0, 9, {HIGH, HIGH, LOW}, {1, 0, 0, 0}, 3},
        {"veteran A", 0, 0, {HIGH, HIGH, LOW}, {0, 3, 2, 0}, 3},
        {"veteran B", 0, 0, {HIGH, HIGH, HIGH}, {0, 4, 3, 0}, 3},
    };
    for (const auto& c : cases) {
        league->feeding_league_id = c.feeding;
        league->feeding_into_league_id = c.feeds_into;
        std::vector<int32_t> values = c.draws;
        // The marker follows the row's own draws. If the call took one draw too few, the read
        // below would return a leftover value instead of 777.
        values.push_back(777);
        set_random_script(values.data(), static_cast<int>(values.size()));
        const FREE_AGENT_REQUEST got = roll_free_agent_request(*league);
        EXPECT_EQ(got.kind, c.expected.kind) << c.name;
        EXPECT_EQ(got.age_band, c.expected.age_band) << c.name;
        EXPECT_EQ(got.talent, c.expected.talent) << c.name;
        EXPECT_EQ(got.quality_tier, c.expected.quality_tier) << c.name;
        EXPECT_EQ(duva_rand(), 777) << c.name << ": draws used";
    }
}

TEST_F(FreeAgentCreation, OrdinaryFreeAgentsJoinThePoolWithAnAgencyReport)
{
    // Two real clubs and one unknown id make three passes. With no farm leagues there are two
    // players a pass, hence the six expected below.
    add_clubs(2);
    add_clubs(1, false);  // an id that names no club still makes a pass
    const int32_t first = database->players.count;
    league->create_free_agents();
    const std::vector<PLAYER*> made = players_from(first);
    ASSERT_EQ(made.size(), 3u * 2u);
    for (PLAYER* player : made) {
        EXPECT_EQ(player->free_agent, 1);
        EXPECT_EQ(player->draft_eligible, 0);
        EXPECT_EQ(player->team_id, 0);
        EXPECT_NE(database->find_scouting_report(SCOUT_ID_AGENCY, player->id), nullptr);
    }
    PTRARRAY pool;
    league->get_free_agents(&pool);
    EXPECT_EQ(pool.count, 6);

    // A deleted league makes nobody, so the count stays at the six from the first call.
    league->deleted = 1;
    league->create_free_agents();
    EXPECT_EQ(database->players.count, first + 6);
}

// Players made for a league that has a feeding league go straight to its clubs and not into the
// pool. One farm league makes it ten a club, so four clubs share forty players, dealt one at a
// time round the division.
TEST_F(FreeAgentCreation, AFeederDealsItsPlayersToItsClubsInTurn)
{
    league->feeding_league_id = 3;
    add_league(2)->parent_league_id = league->league_id;  // ten a club and pass
    const std::vector<TEAM*> clubs = add_clubs(4);
    const int32_t first = database->players.count;
    league->create_free_agents();
    const std::vector<PLAYER*> made = players_from(first);
    // The forty dealt players come first; the clubs then fill the holes
    // their rosters still have with players of their own.
    ASSERT_GT(made.size(), 40u);
    std::vector<int32_t> first_ten;
    // Team ids are turned into places counted from 1, which relies on the four clubs having
    // consecutive ids. The third player of the round shows as 3 and the fifth as 1 again.
    for (size_t i = 0; i < 10; ++i)
        first_ten.push_back(made[i]->team_id - clubs[0]->team_id + 1);
    EXPECT_EQ(first_ten, (std::vector<int32_t>{1, 2, 3, 4, 1, 2, 3, 4, 1, 2}));
    // Ten full rounds of four leave the last club with exactly ten. The range stops at forty
    // because the roster fillers after it do not follow the turn.
    EXPECT_EQ(std::count_if(made.begin(), made.begin() + 40,
                            [&](const PLAYER* player) { return player->team_id == clubs[3]->team_id; }),
              10);
    for (PLAYER* player : made)
        EXPECT_EQ(player->free_agent, 0);
    const std::vector<std::string> lines = history_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], std::string("[G]Joined the ") + clubs[0]->get_html_link(true) + ".");
}

TEST_F(FreeAgentCreation, EstablishedPlayersFromAbroadEnterTheMarket)
{
    TEAM* human = add_human_team();
    // Together with the human's club this makes thirty ids, though one club exists. The bounds of
    // 8 and 12 below are a count of 10 shifted by at most two, since choice 2 leaves the base as
    // it is.
    add_clubs(29, false);
    league->intl_established_fa_amount = 2;
    const int32_t first = database->players.count;
    league->create_international_free_agents();
    const std::vector<PLAYER*> made = players_from(first);
    EXPECT_GE(made.size(), 8u);
    EXPECT_LE(made.size(), 12u);
    for (PLAYER* player : made) {
        EXPECT_EQ(player->free_agent, 1);
        EXPECT_EQ(player->draft_league_id, league->league_id);
        EXPECT_EQ(player->years_protected_from_rule_5, 4);
        EXPECT_EQ(player->intl_amateur_eligible, 0);
    }
    const std::vector<std::string> lines = history_lines();
    ASSERT_EQ(lines.size(), made.size());
    // Searching backwards from position 0 can match at the start only, so a result of 0 means that
    // the line begins with this text. What follows differs from player to player and is left open.
    EXPECT_EQ(lines[0].rfind("[G]Entered the Union League as a free agent from ", 0), 0u) << lines[0];
    const std::string letter = only_message("International Free Agents Enter Market");
    const std::string opening = "League officials have been informed that the following international free agents have "
                                "indicated interest in playing in the Union League next season, and are now visible in "
                                "the free agents list:\n\n";
    ASSERT_EQ(letter.rfind(opening, 0), 0u) << letter;
    // With the opening cut off, the first entry must be the first player made and there must be
    // one line break for each player.
    const std::string body = letter.substr(opening.size());  // the list as the league made it
    const std::string expected_first = std::string(free_agent_position_text(*made[0])) + " "
                                       + made[0]->get_link_tag(true).c_str() + " out of ";
    EXPECT_EQ(body.rfind(expected_first, 0), 0u) << body;
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), static_cast<long>(made.size()));
    (void)human;

    // A farm league, or the choice "None", makes nobody.
    const int32_t before = database->players.count;
    // The amount goes back to 2 before the parent is set, so the second call is stopped by the
    // parent league alone and not by the choice.
    league->intl_established_fa_amount = 0;
    league->create_international_free_agents();
    league->intl_established_fa_amount = 2;
    league->parent_league_id = 9;
    league->create_international_free_agents();
    EXPECT_EQ(database->players.count, before);
}

TEST_F(FreeAgentCreation, InternationalAmateursOpenTheSigningPeriod)
{
    TEAM* human = add_human_team();
    human->intl_signing_spent = 450000;
    human->intl_signing_spent_last = 7;
    add_clubs(29, false);
    // These amateurs exist before the call, and their index lies below first, so players_from
    // leaves them out of the new batch.
    auto old_amateur = [&](int16_t age) {
        auto* player = new PLAYER;
        player->free_agent = 1;
        player->intl_amateur_eligible = 1;
        player->international_free_agent = 1;
        player->draft_league_id = league->league_id;
        player->age = age;
        database->add_player(player);
        return player;
    };
    PLAYER* twenty = old_amateur(20);
    PLAYER* nineteen = old_amateur(19);
    const int32_t first = database->players.count;
    league->create_international_amateur_free_agents();
    // The age limit falls between the two: at 20 the amateur status ends, at 19 it stays.
    EXPECT_EQ(twenty->intl_amateur_eligible, 0);
    EXPECT_EQ(nineteen->intl_amateur_eligible, 1);

    const std::vector<PLAYER*> made = players_from(first);
    // Thirty ids lead to a base of 30 here, and choice or chance moves it by two at most.
    EXPECT_GE(made.size(), 28u);
    EXPECT_LE(made.size(), 32u);
    for (PLAYER* player : made) {
        EXPECT_EQ(player->intl_amateur_eligible, 1);
        EXPECT_EQ(player->intl_amateur_year, 2015);
        EXPECT_EQ(player->draft_league_id, league->league_id);
    }
    const std::string letter = only_message("International Free Agents Signing Period Starts");
    const size_t list_at = letter.find("BREKKA considers the top prospects to be:\n\n");
    ASSERT_NE(list_at, std::string::npos) << letter;
    EXPECT_EQ(letter.rfind("League officials have been informed that the following international amateur free agents "
                           "are now eligible to be signed by teams of the Union League,",
                           0),
              0u)
        << letter;
    // The 43 is the length of the sentence searched for above, its two line breaks included, and
    // has to change with that text. The list is cut at ten names although at least 28 amateurs
    // were made.
    const std::string body = letter.substr(list_at + 43);  // the top prospects' list
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), 10) << body;
    EXPECT_EQ(history_lines()[0].rfind("[G]Entered the Union League as an international amateur free agent from ", 0),
              0u);
    // A new period moves the amount spent into last period's field and starts again from zero. The
    // 7 set above is there to show that the old figure is replaced and not added to.
    EXPECT_EQ(human->intl_signing_spent_last, 450000);
    EXPECT_EQ(human->intl_signing_spent, 0);
}

// Leagues 2 and 3 form a chain below league 1, and league 4 stands apart. A player counts through
// his current league or, where that is 0, his last one. The direct farm league is included, while
// the grandchild 3, the separate league 4 and the unknown id 99 leave the class at 2.
TEST_F(FreeAgentCreation, CompensationEndsForThisLeagueAndItsFarmLeaguesOnly)
{
    league->rules_free_agents_from_other_leagues = 1;
    add_league(2)->parent_league_id = league->league_id;
    add_league(3)->parent_league_id = 2;
    add_league(4);
    const struct {
        int32_t league_id;
        int32_t last_league_id;
        int32_t class_after;
    } cases[] = {{1, 0, 0}, {0, 1, 0}, {2, 0, 0}, {0, 2, 0}, {3, 0, 2}, {4, 4, 2}, {0, 99, 2}};
    std::vector<PLAYER*> players;
    for (const auto& c : cases) {
        auto* player = new PLAYER;
        player->free_agent = 1;
        player->league_id = c.league_id;
        player->last_league_id = c.last_league_id;
        player->fa_compensation_class = 2;
        database->add_player(player);
        players.push_back(player);
    }
    league->clear_free_agent_compensation();
    for (size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(players[i]->fa_compensation_class, cases[i].class_after)
            << cases[i].league_id << "/" << cases[i].last_league_id;
}

// Needs no league or database, just a player whose fields are overwritten row by row. The role
// matters for position 1 alone: the shortstop row carries role 11 and still reads "SS". A missing
// role or position gives a dash.
TEST(FreeAgentListing, PositionsShowPitchersByRole)
{
    PLAYER player;
    const struct {
        uint8_t position;
        uint8_t role;
        const char* text;
    } cases[] = {{1, 11, "SP"}, {1, 13, "CL"}, {1, 0, "-"}, {6, 11, "SS"}, {10, 0, "DH"}, {0, 0, "-"}};
    for (const auto& c : cases) {
        player.position = c.position;
        player.role = c.role;
        EXPECT_STREQ(free_agent_position_text(player), c.text) << int(c.position) << "/" << int(c.role);
    }

    // The amateurs' list names pitchers by their throwing arm.
    const struct {
        uint8_t position;
        uint8_t throws;
        const char* text;
    } amateurs[] = {{1, 2, "LHP"}, {1, 1, "RHP"}, {1, 0, "-HP"}, {4, 2, "2B"}};
    for (const auto& c : amateurs) {
        player.position = c.position;
        // The role is the same in all rows, so the differing texts for pitchers can come from the
        // throwing arm only.
        player.role = 12;
        player.throws = c.throws;
        EXPECT_STREQ(amateur_position_text(player).c_str(), c.text) << int(c.position) << "/" << int(c.throws);
    }
}

}  // namespace

namespace {

// Amateurs of equal potential are listed by name, and namesakes by the
// higher id, whatever order they were made in.
TEST_F(FreeAgentCreation, EqualAmateursAreListedByName)
{
    // First names are all equal, which leaves potential, last name and id as the things that can
    // decide the order.
    auto amateur = [&](const char* last, int32_t value) {
        PLAYER* player = add_player();
        player->set_first_name(database, "Lee");
        player->set_last_name(database, last);
        player->sort_value = value;
        return player;
    };
    PLAYER* young = amateur("Young", 60);
    PLAYER* cruz_low_id = amateur("Cruz", 60);
    PLAYER* best = amateur("Zane", 70);
    PLAYER* abel = amateur("Abel", 60);
    PLAYER* cruz_high_id = amateur("Cruz", 60);
    // The list starts in the order of creation, which differs from the expected order, so a sort
    // that did nothing would fail. The two namesakes start with the lower id in front and must
    // change places.
    std::vector<PLAYER*> list = {young, cruz_low_id, best, abel, cruz_high_id};
    sort_amateurs_for_listing(&list);
    EXPECT_EQ(list, (std::vector<PLAYER*>{best, abel, cruz_high_id, cruz_low_id, young}));
}

}  // namespace
