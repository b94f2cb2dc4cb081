// The computer's trade proposals: how often the patterns draw, the cash
// and pick sweeteners, the comparisons, and that refreshing two teams after
// a trade finds what a full preparation finds.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/contracts/ai_trade_context.h"
#include "model/contracts/trade.h"
#include "model/player/test_player.h"
#include "model/transactions/draft.h"
#include "model/transactions/organisation_test_world.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

class AiTradeProposals : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        partner = add_team(1);
        partner->level = 1;
        context.league = league;
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        OrganisationTestWorld::TearDown();
    }

    PLAYER* aged(TEAM* team, int16_t age, int16_t value)
    {
        PLAYER* p = player_of(team, true);
        p->age = age;
        p->values.overall_value = value;
        return p;
    }

    // A question of the talks: a prospect of the band (code 0), else the
    // player at the position code, at depth or not.
    struct PICK_CASE {
        const char* team_name;
        TEAM* team;
        int32_t code;
        bool depth;
        int32_t band;
    };

    // The talks' answer to the question and the club's own picker's agree:
    // the player, the next draw and the prospects' marks. The marks are
    // cleared before the talks' pick and, with clear_again, before the
    // club's.
    void expect_pick_as_own(const PICK_CASE& c, const std::vector<PLAYER*>& prospects, const std::string& what,
                            bool clear_again)
    {
        const auto pick = [](auto call, PLAYER** picked) {
            duva_srand(7);
            *picked = call();
            return duva_rand();
        };
        for (PLAYER* p : prospects)
            p->rank_value = -1;
        PLAYER* kept = nullptr;
        const int32_t kept_next =
            c.code ? pick([&] { return context.pick_at_position(c.team, c.code, c.depth); }, &kept)
                   : pick([&] { return context.pick_prospect(c.team, c.band); }, &kept);
        std::vector<int32_t> kept_marks;
        for (PLAYER* p : prospects) {
            kept_marks.push_back(p->rank_value);
            if (clear_again)
                p->rank_value = -1;
        }
        c.team->build_organization_list();
        PLAYER* fresh = nullptr;
        const int32_t fresh_next =
            !c.code   ? pick([&] { return c.team->pick_random_prospect_by_band(c.band); }, &fresh)
            : c.depth ? pick([&] { return c.team->pick_depth_player_at_position(c.code); }, &fresh)
                      : pick([&] { return c.team->pick_player_at_position(c.code); }, &fresh);
        EXPECT_EQ(kept, fresh) << what;
        EXPECT_EQ(kept_next, fresh_next) << what;
        for (size_t i = 0; i < prospects.size(); ++i)
            EXPECT_EQ(kept_marks[i], prospects[i]->rank_value) << what << ", prospect " << i;
    }

    // Four prospects of the team in its minors, aged 19 to 22, rated ever
    // higher and valued far below their talent.
    void add_prospects(TEAM* team, std::vector<PLAYER*>* prospects)
    {
        for (int32_t i = 0; i < 4; ++i) {
            PLAYER* p = player_of(team, false);
            TEST_PLAYER_PROFILE profile{2 + i};
            const uint8_t r = uint8_t(60 + 40 * i);
            profile.batting = {r, r, r, 100, 5, 100, r};
            make_test_player(*p, profile);
            p->age = int16_t(19 + i);
            p->values.overall_value = 0;
            p->values.talent_value = 100;
            prospects->push_back(p);
        }
    }

    // The player goes from the top team to the partner in a trade made.
    void trade_to_partner(PLAYER* moving)
    {
        TRADE trade;
        trade.team_id[0] = top->team_id;
        trade.team_id[1] = partner->team_id;
        trade.add_player(0, moving->id);
        trade.execute_trade();
        ASSERT_EQ(moving->organization_id, partner->team_id);
    }

    // Draws the call made, counted against the generator it started from.
    template <class CALL>
    int32_t draws_of(CALL call, const int32_t* script = nullptr, int count = 0)
    {
        duva_srand(11);
        set_random_script(script, count);
        call();
        const int32_t next = duva_rand();
        duva_srand(11);
        for (int32_t n = 0; n < 1000; ++n)
            if (duva_rand() == next)
                return n;
        return -1;
    }

    TEAM* partner = nullptr;
    AI_TRADE_CONTEXT context;
};

}  // namespace

TEST_F(AiTradeProposals, TheLoopsRunOneMoreTimeThanTheirBound)
{
    // One proposer with a spare shortstop, asking only itself: each outer
    // attempt draws the proposer and then one partner per inner attempt.
    aged(top, 30, 900);
    aged(top, 28, 800);
    context.attempts = 1;  // Very Low
    context.proposers.add(top);
    context.partners.add(top);
    AI_TRADE_NEED need;
    need.team_id = top->team_id;
    need.counts[6] = 2;
    context.needs.push_back(need);
    EXPECT_EQ(draws_of([&] { context.propose(1); }), 3 * (1 + 3));
    // Pattern 2 runs on a coin, then 2 outer attempts of 2 partner draws.
    const int32_t heads[] = {0};
    EXPECT_EQ(draws_of([&] { context.propose(2); }, heads, 1), 1 + 2 * (1 + 2) - 1);
    const int32_t tails[] = {32767};
    EXPECT_EQ(draws_of([&] { context.propose(2); }, tails, 1), 0);
}

TEST_F(AiTradeProposals, ASmallMarketNeverSweetensWithAPick)
{
    league->rules_draft_pick_trading = 1;
    league->rules_amateur_draft_rounds = 20;
    league->amateur_draft = new DRAFT();
    league->amateur_draft->rounds = 20;
    struct CASE {
        int16_t market;
        int32_t first_round_keeps;  // the 1-in-10 draw: 0 holds, 32767 fails
        int32_t round;
    } cases[] = {{5, 0, 0}, {7, 0, 1}, {8, 0, 2}, {7, 32767, 2}};
    for (const CASE& c : cases) {
        TRADE trade;
        trade.team_id[0] = top->team_id;
        trade.team_id[1] = partner->team_id;
        top->finances.market = c.market;
        const int32_t draws[] = {0, 0, c.first_round_keeps};  // coin, round 1, the keep draw
        set_random_script(draws, 3);
        context.add_draft_pick_sweetener(&trade, 0);
        set_random_script(nullptr, 0);
        EXPECT_EQ(trade.draft_round[0][0], c.round) << "market " << c.market;
    }
}

TEST_F(AiTradeProposals, ASmallMarketTakingOnSalaryIsPaidInCash)
{
    league->rules_financials = 1;
    top->finances.cash = 10000000;
    PLAYER* dear = aged(top, 30, 800);
    dear->contract.is_major = 1;
    dear->contract.years = 1;
    dear->contract.salary[0] = 4600000;
    struct CASE {
        int16_t market;
        int32_t cash;
    } cases[] = {{5, 3000000}, {6, 0}};
    for (const CASE& c : cases) {
        TRADE trade;
        trade.team_id[0] = top->team_id;
        trade.team_id[1] = partner->team_id;
        trade.add_player(0, dear->id);
        partner->finances.market = c.market;
        const int32_t draws[] = {32767, 32767};  // no skip; the coin fails
        set_random_script(draws, 2);
        context.balance_salaries_with_cash(&trade);
        EXPECT_EQ(trade.cash[0], c.cash) << "market " << c.market;
    }
}

TEST_F(AiTradeProposals, AgesValuesAndGapsCompare)
{
    PLAYER* a = aged(top, 36, 1000);
    PLAYER* b = aged(partner, 34, 1090);
    EXPECT_TRUE(AI_TRADE_CONTEXT::ages_comparable(a, b));   // -2, one lower: 1
    b->age = 33;
    EXPECT_TRUE(AI_TRADE_CONTEXT::ages_comparable(a, b));   // -3 counts 2: the elder above 35 needs below 3
    EXPECT_FALSE(AI_TRADE_CONTEXT::ages_comparable(b, a));  // +3 the other way round
    b->age = 32;
    EXPECT_FALSE(AI_TRADE_CONTEXT::ages_comparable(a, b));
    EXPECT_TRUE(AI_TRADE_CONTEXT::values_comparable(a, b));   // 90 < 109
    b->values.overall_value = 1200;
    EXPECT_FALSE(AI_TRADE_CONTEXT::values_comparable(a, b));  // 200 not below 120
    league->position_value_avg[5] = 1000;
    league->league_level = 1;
    EXPECT_EQ(AI_TRADE_CONTEXT::value_gap_grade(a, b), -2);   // 200: above 150, not above 250
    b->values.overall_value = 1000;
    EXPECT_EQ(AI_TRADE_CONTEXT::value_gap_grade(a, b), 0);    // equal values: no prospect added
}

TEST_F(AiTradeProposals, RefreshingTheTradedTeamsMatchesAFullPreparation)
{
    for (int i = 0; i < 4; ++i) {
        aged(top, int16_t(24 + i), int16_t(800 + i));
        aged(partner, int16_t(26 + i), int16_t(700 + i));
    }
    PLAYER* moving = aged(top, 27, 850);
    moving->position = 2;
    if (!context.prepare(league))
        GTEST_SKIP() << "no team may propose in this world";
    trade_to_partner(moving);
    if (HasFatalFailure())
        return;
    context.refresh_teams(top->team_id, partner->team_id);
    AI_TRADE_CONTEXT full;
    ASSERT_TRUE(full.prepare(league));
    ASSERT_EQ(full.needs.size(), context.needs.size());
    for (size_t i = 0; i < full.needs.size(); ++i) {
        EXPECT_EQ(full.needs[i].team_id, context.needs[i].team_id);
        for (int32_t code = 0; code < AI_TRADE_POSITION_CODES; ++code) {
            EXPECT_EQ(full.needs[i].grades[code], context.needs[i].grades[code]) << code;
            EXPECT_EQ(full.needs[i].counts[code], context.needs[i].counts[code]) << code;
        }
    }
    EXPECT_EQ(context.find_need(partner->team_id)->counts[2], 1);
}

TEST_F(AiTradeProposals, ANeedAnswersEveryCodeAsTheFullPositionGradesDo)
{
    // Each club: fielders at three places and a staff of three starters
    // and three relievers, rated apart, so that the grades fall on either
    // side of the league's references as the cases move them.
    std::vector<PLAYER*> hitters;
    std::vector<PLAYER*> starters;
    for (TEAM* team : {top, partner}) {
        team->rotation_size = 3;
        for (int32_t i = 0; i < 3; ++i) {
            PLAYER* hitter = player_of(team, true);
            TEST_PLAYER_PROFILE profile{2 + 2 * i};
            const uint8_t r = uint8_t(60 + 30 * i);
            profile.batting = {r, r, r, r, 5, r, r};
            make_test_player(*hitter, profile);
            if (team == top)
                hitters.push_back(hitter);
        }
        for (int32_t i = 0; i < 6; ++i) {
            PLAYER* arm = player_of(team, true);
            TEST_PLAYER_PROFILE profile{1};
            profile.stamina = uint8_t(i < 3 ? 100 : 10);
            const uint8_t r = uint8_t(60 + 15 * i);
            profile.pitching = {0, r, r, 0, 5, 3};
            profile.pitches = {100, 100, 100};
            make_test_player(*arm, profile);
            arm->role = int16_t(i < 3 ? 11 : 12);
            if (team == top && i < 3)
                starters.push_back(arm);
        }
    }
    // The references about the top club's own figures.
    int32_t grades[TEAM_POSITION_GRADES];
    top->grade_positions(grades);
    const int32_t field = hitters[1]->values.overall_value;
    const int32_t staff = starters[1]->values.overall_value;
    const int32_t pitching = starters[1]->values.pitching_value;
    ASSERT_GT(field, 0);
    ASSERT_GT(staff, 0);
    ASSERT_GT(pitching, 0);
    const auto references = [&](double f) {
        for (int32_t code = 2; code <= 9; ++code)
            league->position_value_avg[code] = int16_t(std::lround(f * field));
        league->position_value_avg[11] = int16_t(std::lround(f * staff));
        league->position_value_avg[1] = int16_t(std::lround(f * pitching));
    };
    struct CASE {
        const char* when;
        double references;
        bool trade;    // a starter goes to the partner, the talks refresh both
        bool prepare;  // the talks prepared afresh
    } cases[] = {{"as the league stands", 1.0, false, true},
                 {"references raised", 1.5, false, true},
                 {"references lowered", 0.6, false, true},
                 {"a starter traded, both clubs refreshed", 1.0, true, false},
                 {"asked again, nothing changed", 1.0, false, false}};
    bool staff_needed = false;
    bool staff_not_needed = false;
    for (const CASE& c : cases) {
        const std::string when = c.when;
        references(c.references);
        if (c.trade) {
            trade_to_partner(starters[0]);
            if (HasFatalFailure())
                return;
        }
        // The full grades, from the rosters as they stand.
        int32_t full[2][TEAM_POSITION_GRADES];
        top->grade_positions(full[0]);
        partner->grade_positions(full[1]);
        if (c.prepare && !context.prepare(league))
            GTEST_SKIP() << "no team may propose in this world";
        if (c.trade)
            context.refresh_teams(top->team_id, partner->team_id);
        else if (!c.prepare)
            for (TEAM* team : {top, partner})
                context.load_organisation(team);
        for (int32_t t = 0; t < 2; ++t) {
            TEAM* team = t == 0 ? top : partner;
            // The pickers' order stands through a staff code's first ask.
            context.pick_at_position(team, 6, false);
            const std::vector<void*> working(team->player_list.data, team->player_list.data + team->player_list.count);
            for (int32_t code = 2; code <= 13; ++code) {
                EXPECT_EQ(context.team_needs_position(team->team_id, code), full[t][code] < 0)
                    << when << ", team " << t << ", code " << code;
                EXPECT_TRUE(list_holds(team->player_list, working)) << when << ", team " << t << ", code " << code;
            }
            for (int32_t code = 11; code <= 13; ++code)
                (full[t][code] < 0 ? staff_needed : staff_not_needed) = true;
        }
    }
    EXPECT_TRUE(staff_needed);
    EXPECT_TRUE(staff_not_needed);
}

TEST_F(AiTradeProposals, AContextPreparedAgainAnswersAsAFreshOne)
{
    // The talks reuse one context from day to day: a preparation forgets
    // the orders, picks and grades the day before kept.
    for (int i = 0; i < 4; ++i)
        aged(top, int16_t(26 + i), int16_t(700 + 100 * i));
    PLAYER* arm = aged(top, 29, 600);
    arm->position = 1;
    arm->role = 12;
    arm->internal_pitching_ratings_misc.stamina = 10;
    const int32_t league_id = top->league_id;
    const auto own_depth_pick = [&] {
        top->build_organization_list();
        return top->pick_depth_player_at_position(6);
    };
    if (!context.prepare(league))
        GTEST_SKIP() << "no team may propose in this world";
    PLAYER* depth = own_depth_pick();
    ASSERT_NE(depth, nullptr);
    top->build_organization_list();
    EXPECT_EQ(context.pick_at_position(top, 6, true), depth);
    const int32_t weak = context.grades.starter_grade(arm, league_id, false);
    // The next day: the depth pick is a year younger than the pickers'
    // depth age, and the pitcher's ratings have moved. The lists are built
    // as before.
    depth->age = 24;
    arm->internal_pitching_ratings_pitches.fastball = arm->internal_pitching_ratings_pitches.slider = 60;
    arm->internal_pitching_ratings_misc.stamina = 30;
    const int32_t stronger = arm->rate_as_starting_pitcher(league_id, false);
    ASSERT_NE(stronger, weak);
    ASSERT_TRUE(context.prepare(league));
    PLAYER* next = own_depth_pick();
    ASSERT_NE(next, depth);
    top->build_organization_list();
    EXPECT_EQ(context.pick_at_position(top, 6, true), next);
    EXPECT_EQ(context.grades.starter_grade(arm, league_id, false), stronger);
    AI_TRADE_CONTEXT fresh;
    ASSERT_TRUE(fresh.prepare(league));
    ASSERT_EQ(fresh.needs.size(), context.needs.size());
    for (size_t i = 0; i < fresh.needs.size(); ++i)
        for (int32_t code = 0; code < AI_TRADE_POSITION_CODES; ++code) {
            EXPECT_EQ(fresh.needs[i].grades[code], context.needs[i].grades[code]) << code;
            EXPECT_EQ(fresh.needs[i].counts[code], context.needs[i].counts[code]) << code;
        }
}

TEST_F(AiTradeProposals, OnlineLeaguesMakeNoOffersToHumanRunTeams)
{
    aged(top, 30, 900);
    aged(top, 28, 800);
    partner->human_team = 1;
    // Their shortstop is weak enough for the proposer's backup to help.
    league->position_value_avg[6] = 700;
    aged(partner, 31, 750);
    aged(partner, 29, 700);
    context.attempts = 1;
    context.proposers.add(top);
    context.partners.add(partner);
    for (TEAM* team : {top, partner}) {
        AI_TRADE_NEED need;
        need.team_id = team->team_id;
        need.counts[6] = 2;
        for (int32_t code = 2; code <= 9; ++code)
            need.grades[code] = -1;  // wherever his best position is, they need him
        context.needs.push_back(need);
    }
    // Online: the human-run partner is never asked, so only the teams are
    // drawn and nothing is offered.
    database->world->settings.online_league_mode = 1;
    EXPECT_EQ(draws_of([&] { context.propose(1); }), 3 * (1 + 3));
    for (int32_t i = 0; i < database->trades.count; ++i)
        EXPECT_FALSE(static_cast<TRADE*>(database->trades.get(i))->ai_offer);
    // Offline the human-run partner is asked: his interest is drawn too.
    database->world->settings.online_league_mode = 0;
    EXPECT_GT(draws_of([&] { context.propose(1); }), 3 * (1 + 3));
}

TEST_F(AiTradeProposals, TheTalksKeepAnOrderOrAGradeOnlyForWhatItWasWorkedOutFrom)
{
    // Shortstops of the organisation; the pickers order them by value.
    PLAYER* first = aged(top, 30, 900);
    PLAYER* second = aged(top, 28, 800);
    aged(top, 27, 700);
    PLAYER* newcomer = nullptr;
    struct CASE {
        const char* change;
        bool depth;
    } cases[] = {
        {"first asking", false},
        {"asked again on the same order", false},
        {"the list rebuilt", true},
        {"asked again at depth", true},
        {"a value raised by a trade", false},
        {"a player swapped", false},
        {"asked again after the swap", false},
        {"asked at depth after the swap", true},
        {"a player added", false},
        {"then asked at depth", true},
    };
    for (const CASE& c : cases) {
        const std::string change = c.change;
        if (change == "a value raised by a trade") {
            // Values stand still while the clubs talk; a trade makes the
            // talks forget the orders.
            second->values.overall_value = 950;
            context.refresh_teams(top->team_id, partner->team_id);
        }
        if (change == "a player swapped") {
            // As many players as before, one of them new.
            for (int list = 0; list < TEAM_ROSTER_LISTS; ++list)
                std::ranges::replace(top->rosters.edit(list), first->id, 0);
            newcomer = aged(top, 29, 1000);
        }
        if (change == "a player added")
            aged(top, 26, 990);  // second to the newcomer: the depth pick from now
        // The talks' evaluations rebuild the list in roster order.
        top->build_organization_list();
        PLAYER* kept = context.pick_at_position(top, 6, c.depth);
        top->build_organization_list();
        PLAYER* fresh = c.depth ? top->pick_depth_player_at_position(6) : top->pick_player_at_position(6);
        EXPECT_EQ(kept, fresh) << c.change;
    }
    EXPECT_EQ(context.pick_at_position(top, 6, false), newcomer);

    // A pitcher prospect who would not start is graded lower; as a
    // shortstop he is not, and his kept grade goes with his position.
    PLAYER* arm = aged(top, 21, 300);
    arm->position = 1;
    arm->role = 12;
    arm->internal_pitching_ratings_misc.stamina = 10;
    context.grades.open();
    const auto fresh_grade = [&](PLAYER* p) {
        TRADE_TALK_GRADES fresh;
        fresh.open();
        return fresh.prospect_grade(p, top->league_id);
    };
    const int32_t as_pitcher = context.grades.prospect_grade(arm, top->league_id);
    EXPECT_EQ(as_pitcher, fresh_grade(arm));
    arm->position = 6;
    EXPECT_EQ(context.grades.prospect_grade(arm, top->league_id), fresh_grade(arm));
    EXPECT_EQ(fresh_grade(arm), as_pitcher + 10);
    // His starter grade stands through the talks; a trade makes them
    // forget every grade.
    arm->position = 1;
    const int32_t weak = context.grades.starter_grade(arm, top->league_id, false);
    EXPECT_EQ(weak, arm->rate_as_starting_pitcher(top->league_id, false));
    arm->internal_pitching_ratings_pitches.fastball = arm->internal_pitching_ratings_pitches.slider = 60;
    arm->internal_pitching_ratings_misc.stamina = 30;
    const int32_t stronger = arm->rate_as_starting_pitcher(top->league_id, false);
    EXPECT_NE(stronger, weak);
    EXPECT_EQ(context.grades.starter_grade(arm, top->league_id, false), weak);
    context.refresh_teams(top->team_id, partner->team_id);
    EXPECT_EQ(context.grades.starter_grade(arm, top->league_id, false), stronger);
}

TEST_F(AiTradeProposals, TheTalksPicksDrawAndAnswerAsTheTeamsOwnPickers)
{
    // Shortstops, starters and relievers of several ages, and prospects
    // graded into more than one band; two shortstops on the trading block.
    std::vector<PLAYER*> blocked;
    for (int16_t age : {31, 24, 28, 26})
        if (PLAYER* p = aged(top, age, int16_t(600 + 20 * age)); age == 24 || age == 28) {
            p->trade_status = 2;
            blocked.push_back(p);
        }
    for (int32_t i = 0; i < 8; ++i) {
        PLAYER* p = aged(top, int16_t(22 + 2 * i), int16_t(500 + 37 * i));
        TEST_PLAYER_PROFILE profile{1};
        profile.pitches = {uint8_t(80 + 10 * i), uint8_t(60 + 5 * i), uint8_t(i % 2 ? 90 : 0)};
        profile.stamina = uint8_t(i % 3 ? 80 : 20);
        make_test_player(*p, profile);
        p->age = int16_t(22 + 2 * i);
        p->values.overall_value = int16_t(500 + 37 * i);
    }
    std::vector<PLAYER*> prospects;
    for (int32_t i = 0; i < 8; ++i) {
        PLAYER* p = aged(top, int16_t(18 + i % 5), 0);
        TEST_PLAYER_PROFILE profile{2 + i % 7};
        const uint8_t r = uint8_t(40 + 20 * i);
        profile.batting = {r, r, r, 100, 5, 100, r};
        make_test_player(*p, profile);
        p->age = int16_t(18 + i % 5);
        p->values.overall_value = 0;  // far below his talent: still developing
        p->values.talent_value = 100;
        prospects.push_back(p);
    }
    context.grades.open();
    context.load_organisation(top);
    const std::vector<void*> built(top->player_list.data, top->player_list.data + top->player_list.count);

    struct CASE {
        const char* pick;
        int32_t code;  // a position code, 0 for a prospect of the band, -1 for one of the block
        bool depth;
        int32_t band;
    } cases[] = {
        {"a block player", -1, false, 0},
        {"best shortstop", 6, false, 0},      {"depth shortstop", 6, true, 0}, {"a starter", 11, false, 0},
        {"a depth starter", 11, true, 0},     {"a reliever", 12, false, 0},    {"a depth reliever", 12, true, 0},
        {"any batter", 10, false, 0},         {"a closer", 13, false, 0},      {"a depth closer", 13, true, 0},
        {"no catcher", 2, false, 0},          {"no such position", 14, false, 0},
        {"a first-band prospect", 0, false, 1}, {"a second-band prospect", 0, false, 2},
        {"a third-band prospect", 0, false, 3}, {"a fourth-band prospect", 0, false, 4},
        {"beyond the last band", 0, false, 5},
    };
    // The draw's value after the pick tells how many draws it made.
    const auto pick = [&](auto call, uint32_t seed, PLAYER** picked) {
        duva_srand(seed);
        *picked = call();
        return duva_rand();
    };
    std::vector<PLAYER*> drawn_prospects;
    for (int32_t round = 0; round < 2; ++round) {
        for (bool sorted : {false, true}) {
            for (uint32_t seed = 1; seed <= 6; ++seed) {
                for (const CASE& c : cases) {
                    const std::string what = std::string(c.pick) + (sorted ? ", sorted list" : ", built list") +
                                             ", seed " + std::to_string(seed) + ", round " + std::to_string(round);
                    // The list as the evaluations rebuild it, or as the
                    // pickers sorted it.
                    std::copy(built.begin(), built.end(), top->player_list.data);
                    if (sorted)
                        context.pick_at_position(top, 6, false);
                    const std::vector<void*> order(top->player_list.data,
                                                   top->player_list.data + top->player_list.count);
                    for (PLAYER* p : prospects)
                        p->rank_value = -1;
                    PLAYER* kept = nullptr;
                    const int32_t kept_next =
                        c.code > 0 ? pick([&] { return context.pick_at_position(top, c.code, c.depth); }, seed, &kept)
                        : c.code   ? pick([&] { return context.pick_block_player(top); }, seed, &kept)
                                   : pick([&] { return context.pick_prospect(top, c.band); }, seed, &kept);
                    std::vector<int32_t> kept_marks;
                    for (PLAYER* p : prospects)
                        kept_marks.push_back(p->rank_value);
                    std::copy(order.begin(), order.end(), top->player_list.data);
                    for (PLAYER* p : prospects)
                        p->rank_value = -1;
                    PLAYER* fresh = nullptr;
                    const int32_t fresh_next =
                        !c.code    ? pick([&] { return top->pick_random_prospect_by_band(c.band); }, seed, &fresh)
                        : c.code < 0 ? pick([&] { return top->pick_random_trading_block_player(); }, seed, &fresh)
                        : c.depth  ? pick([&] { return top->pick_depth_player_at_position(c.code); }, seed, &fresh)
                                   : pick([&] { return top->pick_player_at_position(c.code); }, seed, &fresh);
                    EXPECT_EQ(kept, fresh) << what;
                    EXPECT_EQ(kept_next, fresh_next) << what;
                    for (size_t i = 0; i < prospects.size(); ++i)
                        EXPECT_EQ(kept_marks[i], prospects[i]->rank_value) << what << ", prospect " << i;
                    if (!c.code && fresh &&
                        std::find(drawn_prospects.begin(), drawn_prospects.end(), fresh) == drawn_prospects.end())
                        drawn_prospects.push_back(fresh);
                }
            }
        }
        // A trade makes the talks forget their orders, matches, sheets and
        // blocks; a prospect's grade changes with his new position, and
        // another takes a shortstop's place on the block.
        prospects[0]->position = 1;
        prospects[0]->role = 12;
        prospects[1]->trade_status = 2;
        blocked[0]->trade_status = 0;
        context.refresh_teams(top->team_id, partner->team_id);
        context.load_organisation(top);
        std::copy(built.begin(), built.end(), top->player_list.data);
    }
    // The draws chose among several prospects of a band.
    EXPECT_GE(drawn_prospects.size(), 3u);
}

TEST_F(AiTradeProposals, AfterATradeEveryTeamsPicksAnswerAsItsOwnPickers)
{
    // Shortstops and prospects of the two trading teams and of a third.
    TEAM* third = add_team(1);
    third->level = 1;
    std::vector<PLAYER*> prospects;
    for (TEAM* team : {top, partner, third}) {
        for (int16_t age : {31, 27, 29})
            aged(team, age, int16_t(600 + 10 * age));
        add_prospects(team, &prospects);
    }
    if (!context.prepare(league))
        GTEST_SKIP() << "no team may propose in this world";
    PLAYER* moving = context.pick_at_position(top, 6, false);
    for (TEAM* team : {top, partner, third}) {
        context.pick_at_position(team, 6, false);
        context.pick_at_position(team, 6, true);
        context.pick_prospect(team, 2);
    }
    // The best shortstop goes; the roster moves after the trade change the
    // traded teams' values as they may.
    trade_to_partner(moving);
    if (HasFatalFailure())
        return;
    partner->build_organization_list();
    for (int32_t i = 0; i < partner->player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(partner->player_list.get(i)); p && p != moving && p->position == 6)
            p->values.overall_value = int16_t(p->values.overall_value + 500);
    // Roster moves leave any team's working list as another list: every
    // team's organisation is built again when next asked.
    for (TEAM* team : {top, partner, third})
        team->build_active_list(true);
    context.refresh_teams(top->team_id, partner->team_id);

    const PICK_CASE cases[] = {
        {"proposer", top, 6, false, 0},  {"proposer", top, 6, true, 0},   {"proposer", top, 0, false, 2},
        {"partner", partner, 6, false, 0}, {"partner", partner, 6, true, 0}, {"partner", partner, 0, false, 1},
        {"third", third, 0, false, 2},   {"third", third, 6, false, 0},   {"third", third, 6, true, 0},
        {"third", third, 0, false, 4},
    };
    for (const PICK_CASE& c : cases) {
        const std::string what = std::string(c.team_name) + (c.code ? " shortstop" : " prospect") +
                                 (c.depth ? " at depth" : "") + ", band " + std::to_string(c.band);
        expect_pick_as_own(c, prospects, what, false);
    }
    // The traded shortstop is his new club's best now.
    EXPECT_EQ(context.pick_at_position(partner, 6, false), moving);
}

TEST_F(AiTradeProposals, ThePitchersPicksAnswerEachDrawAsTheTeamsOwnPickers)
{
    // Starters and relievers enough for every draw of the pitchers' codes,
    // some too young for a depth pick.
    for (int32_t i = 0; i < 10; ++i) {
        PLAYER* p = aged(top, int16_t(22 + i), 0);
        TEST_PLAYER_PROFILE profile{1};
        profile.pitches = {uint8_t(70 + 3 * i), uint8_t(60 + 2 * i), uint8_t(i % 2 ? 80 : 0)};
        profile.stamina = uint8_t(i % 2 ? 85 : 15);
        make_test_player(*p, profile);
        p->age = int16_t(22 + i);
        p->values.overall_value = int16_t(500 + 41 * i);
    }
    context.grades.open();
    // Each n drawn in turn, then again after the others: an answer kept for
    // one n must never be given for another.
    constexpr int32_t FIRST = 0;
    constexpr int32_t SECOND = 16000;
    constexpr int32_t LAST = 32767;
    struct CASE {
        int32_t code;
        bool depth;
        int32_t draw;
    } cases[] = {
        {11, false, FIRST}, {11, false, SECOND}, {11, false, LAST}, {11, false, FIRST}, {11, false, LAST},
        {11, false, SECOND}, {11, true, FIRST}, {11, true, LAST}, {11, true, FIRST}, {12, false, LAST},
        {12, false, FIRST}, {12, false, SECOND}, {12, false, LAST}, {12, true, LAST}, {12, true, FIRST},
        {12, true, LAST}, {11, false, SECOND}, {6, false, FIRST}, {13, true, FIRST},
    };
    std::vector<PLAYER*> starters;
    for (const CASE& c : cases) {
        const std::string what = "code " + std::to_string(c.code) + (c.depth ? " at depth" : "") + ", draw " +
                                 std::to_string(c.draw);
        // The evaluations rebuild the list between the picks.
        top->build_organization_list();
        const auto pick = [&](auto call, PLAYER** picked) {
            duva_srand(5);
            set_random_script(&c.draw, 1);
            *picked = call();
            return duva_rand();
        };
        PLAYER* kept = nullptr;
        const int32_t kept_next = pick([&] { return context.pick_at_position(top, c.code, c.depth); }, &kept);
        top->build_organization_list();
        PLAYER* fresh = nullptr;
        const int32_t fresh_next =
            c.depth ? pick([&] { return top->pick_depth_player_at_position(c.code); }, &fresh)
                    : pick([&] { return top->pick_player_at_position(c.code); }, &fresh);
        EXPECT_EQ(kept, fresh) << what;
        EXPECT_EQ(kept_next, fresh_next) << what;
        if (c.code == 11 && !c.depth && fresh &&
            std::find(starters.begin(), starters.end(), fresh) == starters.end())
            starters.push_back(fresh);
    }
    // The draws named three different starters.
    EXPECT_EQ(starters.size(), 3u);
}

TEST_F(AiTradeProposals, TheEvaluationsBetweenTradesJudgeAsEachWouldAlone)
{
    // Hitters of both clubs, priced by their ratings.
    league->set_roster_composition_targets();
    std::vector<PLAYER*> players;
    for (TEAM* team : {top, partner})
        for (int32_t i = 0; i < 5; ++i) {
            PLAYER* p = player_of(team, i < 3);
            TEST_PLAYER_PROFILE profile{2 + i};
            const uint8_t r = uint8_t(80 + 30 * i);
            profile.batting = {r, r, r, 100, 5, 100, r};
            make_test_player(*p, profile);
            p->age = int16_t(22 + 3 * i);
            players.push_back(p);
        }
    if (!context.prepare(league))
        GTEST_SKIP() << "no team may propose in this world";
    ASSERT_TRUE(context.one_league);
    struct CASE {
        const char* what;
        int32_t gives;  // the proposer's player, of players
        int32_t gets;   // the partner's
        bool traded_before;  // a trade (and the roster moves after it) came first
    } cases[] = {
        {"first evaluation", 0, 5, false},  {"another pair", 1, 7, false}, {"the first pair again", 0, 5, false},
        {"after a trade", 0, 5, true},      {"then another pair", 2, 6, false},
    };
    struct VERDICT {
        int32_t code[2] = {};
        std::string report[2];
        std::vector<int32_t> left;
    };
    const auto judge = [&](const CASE& c) {
        TRADE trade;
        trade.team_id[0] = top->team_id;
        trade.team_id[1] = partner->team_id;
        trade.add_player(0, players[size_t(c.gives)]->id);
        trade.add_player(1, players[size_t(c.gets)]->id);
        VERDICT v;
        for (int side = 0; side < 2; ++side) {
            KELM_STRING report;
            v.code[side] = trade.evaluate_trade(side, &report);
            v.report[side] = report.c_str();
        }
        for (const PLAYER* p : players)
            for (int32_t value : {int32_t(p->scouted_values.overall_value), int32_t(p->scouted_values.talent_value),
                                  int32_t(p->scouted_values.career_value), int32_t(p->was_on_active)})
                v.left.push_back(value);
        return v;
    };
    // The moves after a trade may change what the pricing reads.
    const auto rate = [&](uint8_t r) {
        TEST_PLAYER_PROFILE profile{2};
        profile.batting = {r, r, r, 100, 5, 100, r};
        make_test_player(*players[0], profile);
        players[0]->age = 22;
    };
    // Each on its own, then all in the talks' shared evaluations, a trade
    // ending them.
    std::vector<VERDICT> alone;
    rate(80);
    for (const CASE& c : cases) {
        if (c.traded_before)
            rate(250);
        alone.push_back(judge(c));
    }
    rate(80);
    context.open_evaluations();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CASE& c = cases[i];
        if (c.traded_before) {
            context.refresh_teams(top->team_id, partner->team_id);
            rate(250);
            context.open_evaluations();
        }
        const VERDICT shared = judge(c);
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(shared.code[side], alone[i].code[side]) << c.what << ", side " << side;
            EXPECT_EQ(shared.report[side], alone[i].report[side]) << c.what << ", side " << side;
        }
        EXPECT_EQ(shared.left, alone[i].left) << c.what;
    }
    context.close_evaluations();
}

TEST_F(AiTradeProposals, InARunAPickComparesItsListAgainOnlyWhereTheListMayHaveBeenWritten)
{
    // The top team's batters listed worst first: reversed, the pickers'
    // order reads as the organisation as built, its worst batter first.
    PLAYER* worst = aged(top, 27, 700);
    aged(top, 28, 800);
    PLAYER* best = aged(top, 30, 900);
    aged(partner, 29, 850);
    struct CASE {
        const char* between;  // what comes between two picks of the top team
        PLAYER* second;       // the second pick: the best batter
    } cases[] = {
        // Nothing the run knows of: the list is taken as the first pick
        // left it, so a write behind the run's back goes unseen; a pick of
        // another club writes no list but its own.
        {"nothing", worst},
        {"a pick of another team", worst},
        // As after a trade: the organisation is built again.
        {"the organisation built again", best},
        {"a trade tried", best},
        {"the run closed", best},
        {"the run closed and opened again", best},
        // The first pick made before the run: no pick of it left the list.
        {"the run opened", best},
    };
    for (const CASE& c : cases) {
        const std::string between = c.between;
        // Every order and pick forgotten, both organisations listed.
        context.refresh_teams(top->team_id, partner->team_id);
        context.load_organisation(top);
        context.load_organisation(partner);
        if (between != "the run opened")
            context.open_pick_run();
        ASSERT_EQ(context.pick_at_position(top, 6, false), best) << c.between;
        if (between == "the run opened") {
            context.open_pick_run();
            EXPECT_NE(context.pick_at_position(partner, 6, false), nullptr);
        }
        // Written behind the run's back in every case: only what the run
        // knows of makes the second pick look at the list again.
        std::reverse(top->player_list.data, top->player_list.data + top->player_list.count);
        if (between == "the organisation built again")
            context.listed_teams.clear();
        if (between == "a pick of another team") {
            EXPECT_NE(context.pick_at_position(partner, 6, false), nullptr);
        }
        if (between == "a trade tried")
            context.lists_may_change();
        if (between.starts_with("the run closed"))
            context.close_pick_run();
        if (between == "the run closed") {
            // Outside a run no pick is taken as left by the one before.
            EXPECT_EQ(context.pick_at_position(top, 6, false), best);
            std::reverse(top->player_list.data, top->player_list.data + top->player_list.count);
        }
        if (between == "the run closed and opened again")
            context.open_pick_run();
        // A question not asked yet of the order: the list is walked.
        EXPECT_EQ(context.pick_at_position(top, 10, false), c.second) << c.between;
        context.close_pick_run();
    }
}

TEST_F(AiTradeProposals, APickAfterATradeTriedLooksAtTheListTheTryLeft)
{
    // The top team offers its depth shortstop; the human-run partner's depth
    // first and second basemen are asked in turn, each refusing a trade by
    // his no-trade clause. The tries rebuild the partner's list as built,
    // its second basemen out of the pickers' order: the depth pick among
    // them is the one of value 800, never the traded one listed second.
    aged(top, 30, 900);
    aged(top, 29, 850);
    partner->human_team = 1;
    const auto of_partner = [&](int16_t position, int16_t value) {
        PLAYER* p = aged(partner, 30, value);
        p->position = position;
        p->contract.is_major = 1;
        p->contract.no_trade = 1;
        p->morale = 100;
        return p;
    };
    of_partner(3, 900);
    of_partner(3, 800);
    PLAYER* best_second_baseman = of_partner(4, 900);
    of_partner(4, 700)->was_traded = 1;
    of_partner(4, 800);
    context.attempts = 0;  // one proposer draw, one partner draw
    context.proposers.add(top);
    context.partners.add(partner);
    AI_TRADE_NEED top_need;
    top_need.team_id = top->team_id;
    top_need.counts[6] = 2;
    AI_TRADE_NEED partner_need;
    partner_need.team_id = partner->team_id;
    partner_need.counts[3] = partner_need.counts[4] = 2;
    std::fill(std::begin(partner_need.grades), std::end(partner_need.grades), -1);
    context.needs = {top_need, partner_need};
    context.grades.open();
    // Every coin heads: the human partner is asked, no cash is added.
    const int32_t heads[16] = {};
    set_random_script(heads, 16);
    const uint64_t draws_before = duva_draw_count();
    context.propose(1);
    // The proposer and partner drawn, then for each baseman asked the
    // human partner's coin and the cash's coin.
    EXPECT_EQ(duva_draw_count() - draws_before, 2u + 2u * 2u);
    // The run is over: a list written behind the talks' back between two
    // picks is looked at again.
    set_random_script(nullptr, 0);
    context.pick_at_position(partner, 3, false);
    std::reverse(partner->player_list.data, partner->player_list.data + partner->player_list.count);
    EXPECT_EQ(context.pick_at_position(partner, 4, false), best_second_baseman);
}

TEST(ListedTeams, HoldsExactlyTheTeamsAddedSinceTheLastClear)
{
    // Marked ids, ids past the marks and a damaged negative id answer as a
    // search of the added ids would; a clear forgets them all.
    const int32_t added[] = {7, 1, 65535, 65536, 900000, -3, 7, 0};
    const int32_t asked[] = {0, 1, 2, 6, 7, 8, 65534, 65535, 65536, 65537, 900000, -3, -4, 2000000};
    LISTED_TEAMS listed;
    std::vector<int32_t> plain;
    for (int32_t round = 0; round < 2; ++round) {
        for (const int32_t id : added) {
            listed.add(id);
            plain.push_back(id);
            for (const int32_t q : asked)
                EXPECT_EQ(listed.holds(q), std::find(plain.begin(), plain.end(), q) != plain.end())
                    << "round " << round << ", after adding " << id << ", asked " << q;
        }
        listed.clear();
        plain.clear();
        for (const int32_t q : asked)
            EXPECT_FALSE(listed.holds(q)) << "round " << round << ", cleared, asked " << q;
    }
}

TEST_F(AiTradeProposals, OnTheNextDayEveryTeamsPicksAnswerAsItsOwnPickersInWhateverRoomItTakes)
{
    // Shortstops and prospects of two teams.
    TEAM* third = add_team(1);
    third->level = 1;
    std::vector<PLAYER*> prospects;
    std::vector<PLAYER*> shortstops;
    for (TEAM* team : {top, third}) {
        for (int16_t age : {31, 27, 29}) {
            shortstops.push_back(aged(team, age, int16_t(600 + 10 * age)));
            shortstops.back()->position = 6;
        }
        add_prospects(team, &prospects);
    }
    if (!context.prepare(league))
        GTEST_SKIP() << "no team may propose in this world";
    // The first day asks only the top team, its prospects on its list as
    // built: its order and sheet take the first room.
    context.pick_prospect(top, 2);
    context.pick_at_position(top, 6, false);
    context.pick_at_position(top, 6, true);
    // The next day the values have moved and the top team is asked first,
    // on its list as built; the day after, the third team first, in the
    // top team's room.
    const std::vector<PICK_CASE> days[] = {
        {{"top", top, 0, false, 2}, {"top", top, 6, true, 0}, {"third", third, 0, false, 2}},
        {{"third", third, 6, false, 0}, {"third", third, 0, false, 2}, {"third", third, 6, true, 0},
         {"top", top, 6, false, 0}, {"top", top, 0, false, 2}},
    };
    for (size_t day = 0; day < std::size(days); ++day) {
        for (PLAYER* p : shortstops)
            p->values.overall_value = int16_t(1300 - p->values.overall_value);
        for (size_t i = day; i < prospects.size(); i += 2)
            prospects[i]->age = int16_t(prospects[i]->age == 25 ? 20 : 25);  // no prospect any more, or again
        ASSERT_TRUE(context.prepare(league));
        for (const PICK_CASE& c : days[day]) {
            const std::string what = std::string(c.team_name) + (c.code ? " shortstop" : " prospect") +
                                     (c.depth ? " at depth" : "") + ", day " + std::to_string(day + 2);
            expect_pick_as_own(c, prospects, what, true);
        }
    }
}
