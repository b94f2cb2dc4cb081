// The trading block of a rebuilding computer club and the pickers of the
// computer's trade proposals.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "model/contracts/ai_trade_context.h"
#include "model/contracts/contract_offer.h"
#include "model/league/league_value.h"
#include "model/player/free_agency_day.h"
#include "model/player/test_player.h"
#include "model/transactions/organisation_test_world.h"
#include "platform/game_random.h"
#include "platform/txt_file_cache.h"

namespace {

class TradingBlock : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->league_level = 1;
        league->rules_trading = 1;
        league->rules_fa_minimum_years = 6;
        saved_cache = gs_txt_file_cache;
        gs_txt_file_cache = &cache;
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        gs_txt_file_cache = saved_cache;
        OrganisationTestWorld::TearDown();
    }

    // A veteran in the last year of his contract, free to leave after it.
    PLAYER* expiring()
    {
        PLAYER* p = player_of(top, true);
        p->mlb_service_years = 6;
        p->contract.years = 3;
        p->contract.current_year = 2;
        return p;
    }

    PLAYER* at(TEAM* team, int32_t position, int16_t overall, int16_t age = 28)
    {
        PLAYER* p = player_of(team, true);
        p->position = uint8_t(position);
        p->age = age;
        p->values.overall_value = overall;
        return p;
    }

    PLAYER* pitcher(int16_t overall, bool starter, int16_t age = 28)
    {
        PLAYER* p = at(top, 1, overall, age);
        p->role = starter ? 11 : 12;
        if (starter) {
            p->internal_pitching_ratings_misc.stamina = 100;
            p->internal_pitching_ratings_misc.velocity = 10;
            p->internal_pitching_ratings_pitches = {100, 100, 100};
        }
        return p;
    }

    size_t count_lines(int kind, const char* text) const
    {
        size_t n = 0;
        for (int32_t i = 0; i <= cache.used; i++) {
            const TXT_FILE_CACHE_ITEM& item = cache.items[i];
            if (!item.free && item.kind == kind &&
                std::string(item.buffer, size_t(item.length)).find(text) != std::string::npos)
                ++n;
        }
        return n;
    }

    void forget_lines()
    {
        cache.used = -1;
        for (int32_t i = 0; i < cache.capacity; i++)
            cache.items[i].free = 1;
    }

    void list_of(const std::vector<PLAYER*>& players)
    {
        top->player_list.remove_all();
        for (PLAYER* p : players)
            top->player_list.add(p);
    }

    void script(std::vector<int32_t> draws) { set_random_script(draws.data(), int(draws.size())); }

    TXT_FILE_CACHE cache{100};
    TXT_FILE_CACHE* saved_cache = nullptr;
};

TEST_F(TradingBlock, RebuildingClubOffersTheExpiringPlayersItCannotKeep)
{
    CONTRACT_OFFER demand;
    expiring()->get_contract_demand(top->team_id, &demand);
    const int64_t asked = demand.salary[0];
    ASSERT_GT(asked, 0);

    struct CASE {
        const char* name;
        int32_t market;
        int64_t star_salary;  // the league's seventh salary tier
        int32_t years_left;
        uint8_t extension_years;
        uint8_t service_years;
        uint8_t trading;
        uint8_t human;
        bool on_block;
    };
    const CASE cases[] = {
        {"small market, demand at the star tier", 4, asked, 1, 0, 6, 1, 0, true},
        {"small market, demand below the star tier", 4, asked + 1, 1, 0, 6, 1, 0, false},
        {"bigger market, affordable demand", 5, asked, 1, 0, 6, 1, 0, false},
        {"second-to-last year", 4, asked, 2, 0, 6, 1, 0, false},
        {"extension signed", 4, asked, 1, 2, 6, 1, 0, false},
        {"not free to leave", 4, asked, 1, 0, 5, 1, 0, false},
        {"league without trading", 4, asked, 1, 0, 6, 0, 0, false},
        {"human-run club", 4, asked, 1, 0, 6, 1, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        forget_lines();
        league->rules_player_salary[6] = uint32_t(c.star_salary);
        league->rules_trading = c.trading;
        top->human_team = c.human;
        top->finances.market = c.market;
        // The owner can pay any of these demands.
        top->finances.budget = 1'000'000'000;
        top->projected_budget_override = 1'000'000'000;
        PLAYER* p = expiring();
        p->contract.years = uint8_t(p->contract.current_year + c.years_left);
        p->contract_extension.years = c.extension_years;
        p->mlb_service_years = c.service_years;
        top->ai_put_players_on_trading_block();
        top->ai_put_players_on_trading_block();  // a player already on the block gets no second line
        EXPECT_EQ(p->trade_status, c.on_block ? 2 : 0);
        EXPECT_EQ(count_lines(TXT_TEAM_NEWS, "on the trading block."), c.on_block ? 1u : 0u);
        EXPECT_EQ(count_lines(TXT_LEAGUE_NEWS, "on the trading block."), c.on_block ? 1u : 0u);
    }
}

TEST_F(TradingBlock, TurningToRebuildingShopsTheExpiringPlayers)
{
    league->rules_player_salary[6] = 1;  // every demand is a star's
    top->finances.market = 4;
    PLAYER* p = expiring();
    p->age = 40;  // the roster is old
    league->avg_rating_age = 28.0;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    top->standing.gb = 2.0;  // in the race: the old club goes for it, and shops nobody
    top->update_team_focus(true);
    EXPECT_EQ(top->team_focus, 1);
    EXPECT_EQ(p->trade_status, 0);
    top->team_focus = 0;
    top->standing.gb = 12.0;
    top->wild_card_games_behind = 12.0;
    top->update_team_focus(true);
    EXPECT_EQ(top->team_focus, 2);
    EXPECT_EQ(p->trade_status, 2);
}

TEST_F(TradingBlock, ClearingTakesEveryoneOffInAnyLeagueButNotForAHumanClub)
{
    league->rules_trading = 0;
    PLAYER* a = expiring();
    PLAYER* b = expiring();
    PLAYER* untouchable = expiring();
    a->trade_status = 2;
    b->trade_status = 2;
    untouchable->trade_status = 1;
    top->human_team = 1;
    top->clear_trading_block();
    EXPECT_EQ(a->trade_status, 2);
    top->human_team = 0;
    top->clear_trading_block();
    EXPECT_EQ(a->trade_status, 0);
    EXPECT_EQ(b->trade_status, 0);
    EXPECT_EQ(untouchable->trade_status, 1);
    EXPECT_EQ(count_lines(TXT_TEAM_NEWS, "from the trading block."), 2u);
    EXPECT_EQ(count_lines(TXT_LEAGUE_NEWS, "from the trading block."), 2u);
    TEAM* affiliate = add_affiliate(2);
    PLAYER* down = player_of(affiliate, true);
    down->trade_status = 2;
    affiliate->clear_trading_block();
    EXPECT_EQ(down->trade_status, 2);
}

TEST_F(TradingBlock, PositionPickersCountTheMatchingPlayersByValue)
{
    PLAYER* ace = pitcher(900, true);
    ASSERT_GE(ace->rate_as_starting_pitcher(league->league_id, false), 3);
    PLAYER* r1 = pitcher(400, false);
    PLAYER* r2 = pitcher(300, false);
    PLAYER* r3 = pitcher(200, false);
    PLAYER* r4 = pitcher(100, false);
    PLAYER* catcher = at(top, 2, 950);
    const std::vector<PLAYER*> staff = {r4, catcher, r2, ace, r1, r3};

    // Code 12: the first, second or third non-starter by the draw.
    struct DRAW {
        int32_t r;
        PLAYER* expected;
    };
    for (const DRAW d : {DRAW{0, r1}, DRAW{16384, r2}, DRAW{32767, r3}}) {
        list_of(staff);
        script({d.r});
        EXPECT_EQ(top->pick_player_at_position(12), d.expected) << d.r;
    }
    // The caller sees the list sorted by value.
    EXPECT_EQ(top->player_list.get(0), catcher);
    EXPECT_EQ(top->player_list.get(1), ace);
    // Code 13: the best non-starter without a draw (the scripted draw is
    // left for the next pick); 11: the starters.
    list_of(staff);
    script({32767, 0});
    EXPECT_EQ(top->pick_player_at_position(13), r1);
    EXPECT_EQ(top->pick_player_at_position(12), r3);
    EXPECT_EQ(top->pick_player_at_position(11), ace);
    list_of({ace, r1});
    script({32767});
    EXPECT_EQ(top->pick_player_at_position(12), nullptr);  // the third non-starter does not exist

    // Depth: the second third baseman aged 25 or more.
    PLAYER* veteran = at(top, 5, 500, 30);
    PLAYER* youngster = at(top, 5, 450, 24);
    PLAYER* second = at(top, 5, 400, 27);
    PLAYER* third = at(top, 5, 300, 26);
    list_of({third, youngster, second, veteran});
    EXPECT_EQ(top->pick_depth_player_at_position(5), second);
    list_of({youngster, veteran});
    EXPECT_EQ(top->pick_depth_player_at_position(5), nullptr);
    // Codes 11 and 12 go three or four deep.
    for (const DRAW d : {DRAW{0, r3}, DRAW{32767, r4}}) {
        list_of(staff);
        script({d.r});
        EXPECT_EQ(top->pick_depth_player_at_position(12), d.expected) << d.r;
    }
}

TEST_F(TradingBlock, FieldingCodesPickByPositionAndTheHitterCodeAnyoneButAPitcher)
{
    PLAYER* ace = pitcher(990, true);
    PLAYER* catcher = at(top, 2, 950);
    PLAYER* shortstop = at(top, 6, 800);
    PLAYER* backup_catcher = at(top, 2, 700);
    const std::vector<PLAYER*> listed = {backup_catcher, shortstop, ace, catcher};
    struct CASE {
        int32_t code;
        bool depth;
        PLAYER* expected;
    } cases[] = {
        {2, false, catcher}, {2, true, backup_catcher}, {6, false, shortstop}, {6, true, nullptr},
        {7, false, nullptr}, {10, false, catcher},      {10, true, shortstop},
    };
    for (const CASE& c : cases) {
        list_of(listed);
        PLAYER* picked = c.depth ? top->pick_depth_player_at_position(c.code) : top->pick_player_at_position(c.code);
        EXPECT_EQ(picked, c.expected) << "code " << c.code << (c.depth ? " at depth" : "");
    }
}

TEST_F(TradingBlock, OneWalkAnswersEveryNOfTheCodeAsEachPickAlone)
{
    // Young and old players of each kind, and fewer than four of some: the
    // first few of a code are each the n-th pick alone, null past the last.
    PLAYER* ace = pitcher(900, true);
    PLAYER* young_ace = pitcher(880, true, 22);
    const std::vector<PLAYER*> listed = {
        ace, young_ace, pitcher(400, false), pitcher(350, false, 23), pitcher(300, false), pitcher(200, false),
        pitcher(100, false), at(top, 2, 950), at(top, 2, 700, 24), at(top, 6, 800), at(top, 5, 500, 30),
        at(top, 5, 450, 24), at(top, 5, 400, 27)};
    for (const int32_t code : {2, 5, 6, 7, 10, 11, 12, 13})
        for (const bool depth : {false, true}) {
            const std::string what = "code " + std::to_string(code) + (depth ? " at depth" : "");
            for (int32_t n = 1; n <= PICKERS_MOST_N; ++n) {
                list_of(listed);
                PLAYER* firsts[PICKERS_MOST_N];
                std::fill(std::begin(firsts), std::end(firsts), ace);
                PLAYER* picked = pick_nth_at_position(*top, code, n, depth, nullptr, false, &firsts);
                for (int32_t k = 1; k <= PICKERS_MOST_N; ++k) {
                    list_of(listed);
                    PLAYER* alone = pick_nth_at_position(*top, code, k, depth, nullptr, false);
                    EXPECT_EQ(firsts[k - 1], alone) << what << ", asked " << n << ", first " << k;
                    if (k == n) {
                        EXPECT_EQ(picked, alone) << what << ", asked " << n;
                    }
                }
            }
        }
}

TEST_F(TradingBlock, TradingBlockPickerDrawsFromTheBlockOnly)
{
    PLAYER* on_block = expiring();
    on_block->trade_status = 2;
    PLAYER* other = expiring();
    for (int32_t r : {0, 16384, 32767}) {
        list_of({other, on_block, other});
        script({r});
        EXPECT_EQ(top->pick_random_trading_block_player(), on_block) << r;
    }
    PLAYER* second = expiring();
    second->trade_status = 2;
    list_of({on_block, other, second});
    script({32767});
    EXPECT_EQ(top->pick_random_trading_block_player(), second);
    list_of({other});
    EXPECT_EQ(top->pick_random_trading_block_player(), nullptr);
    top->player_list.remove_all();
    EXPECT_EQ(top->pick_random_trading_block_player(), nullptr);
}

// Prospects of three positions, each position's league reference set so
// that its prospects grade in one band of the 20-80 scale.
TEST_F(TradingBlock, ProspectBandsFallToLowerGradesWhileEmpty)
{
    auto prospect = [&](int32_t position, int16_t age = 20) {
        PLAYER* p = player_of(top, false);
        make_test_player(*p, TEST_PLAYER_PROFILE{position});
        p->age = age;
        p->values.overall_value = 0;  // far below 0.6 x his talent: still developing
        p->values.talent_value = 100;
        return p;
    };
    auto grade_position_in = [&](PLAYER* sample, int32_t position, int32_t low, int32_t high) {
        for (int32_t r = 1; r <= 30000; r += 1 + r / 50) {
            league->position_value_avg[position] = int16_t(r);
            league->position_potential_ref[position] = int16_t(r);
            const int32_t g = sample->get_rating_20_80(league->league_id, false);
            if (g >= low && g <= high)
                return true;
        }
        return false;
    };
    PLAYER* third_band = prospect(6);
    PLAYER* fourth_band = prospect(4);
    PLAYER* first_band = prospect(8);
    ASSERT_TRUE(grade_position_in(third_band, 6, 35, 49));
    ASSERT_TRUE(grade_position_in(fourth_band, 4, 22, 34));
    ASSERT_TRUE(grade_position_in(first_band, 8, 70, 80));

    list_of({fourth_band, third_band});
    script({32767});
    EXPECT_EQ(top->pick_random_prospect_by_band(2), third_band);  // band 2 empty: band 3
    EXPECT_GE(third_band->rank_value, 35);
    EXPECT_LE(third_band->rank_value, 49);
    list_of({fourth_band});
    EXPECT_EQ(top->pick_random_prospect_by_band(2), fourth_band);  // 2 and 3 empty: band 4
    list_of({third_band, first_band});
    EXPECT_EQ(top->pick_random_prospect_by_band(4), nullptr);
    EXPECT_EQ(top->pick_random_prospect_by_band(1), first_band);

    // Two in the band: the draw picks.
    PLAYER* another = prospect(6);
    list_of({third_band, another});
    script({0});
    EXPECT_EQ(top->pick_random_prospect_by_band(3), third_band);
    script({32767});
    EXPECT_EQ(top->pick_random_prospect_by_band(3), another);

    // Never picked: an untouchable, a 25-year-old, and one whose value is
    // already at 0.6 x his talent and 0.7 x the position's reference.
    another->trade_status = 1;
    PLAYER* too_old = prospect(6, 25);
    PLAYER* developed = prospect(6);
    developed->values.overall_value = int16_t(std::max(60, int(league->position_value_avg[6] * 0.7) + 1));
    list_of({another, too_old, developed, fourth_band});
    EXPECT_EQ(top->pick_random_prospect_by_band(3), fourth_band);
}

// The talks' grade of a prospect, carried from one day's talks to the
// next, is the one worked out afresh after each change to what it reads
// (and the same when nothing changed).
TEST_F(TradingBlock, ProspectGradeCarriedToLaterTalksIsTheFreshOne)
{
    PLAYER* p = player_of(top, false);
    make_test_player(*p, TEST_PLAYER_PROFILE{6});
    p->age = 20;
    p->values.overall_value = 0;
    p->values.talent_value = 100;
    p->stats_value_computed = 1;  // else the grade would read his lines
    // Samples about his talent, so that each change moves his grade (the
    // world's scouting is complete: his listed ratings grade him).
    ASSERT_TRUE(database->world->settings.complete_scouting);
    PLAYER_VALUES block;
    p->calc_values(nullptr, &block, true, false);
    const int32_t talent = block.talent_value;
    ASSERT_GT(talent, 100);
    std::vector<LEAGUE_VALUE*> samples;
    for (int32_t i = 0; i < 8; ++i) {
        auto* sample = new LEAGUE_VALUE;
        sample->position_class = 6;
        sample->value = talent / 2 + talent * i / 7;
        league->league_values_potential.add(sample);
        samples.push_back(sample);
    }
    league->position_potential_ref[4] = int16_t(talent);
    // Out of any day: worked out afresh, as the pickers without kept
    // grades mark him.
    const auto fresh = [&] {
        list_of({p});
        top->pick_random_prospect_by_band(4);
        return p->rank_value;
    };
    // One room opened for each day's talks, as the talks reopen theirs:
    // what an opening read of the leagues and the options is read again.
    TRADE_TALK_GRADES grades;
    const auto in_talks = [&] {
        FREE_AGENCY_DAY talks;
        grades.open();
        return grades.prospect_grade(p, top->league_id);
    };
    struct STEP {
        const char* name;
        std::function<void()> change;
        bool moves;  // the fresh grade differs from the last one
    };
    const STEP steps[] = {
        {"nothing", [] {}, false},
        {"his talent", [&] { p->batting_ratings_talent.power = 10; }, true},
        {"his fielding", [&] { p->fielding_ratings = FIELDING_RATINGS{}; }, true},
        // Neither his internal groups nor a pitcher's are read of him.
        {"his internal talent while listed", [&] { p->internal_batting_ratings_talent.power = 200; }, false},
        {"his pitching", [&] { p->internal_pitching_ratings_talent.stuff = uint8_t(p->internal_pitching_ratings_talent.stuff + 40); },
         false},
        {"the league's samples", [&] { for (LEAGUE_VALUE* s : samples) s->value = s->value * 2 / 3; }, true},
        {"the rating options", [&] {
             WORLD_SETTINGS& settings = database->world->settings;
             settings.complete_scouting = !settings.complete_scouting;
         }, true},
        // Now his internal ratings grade him.
        {"his internal talent", [&] { p->internal_batting_ratings_talent.power = 10; }, true},
        {"his internal fielding", [&] { p->internal_fielding_ratings = FIELDING_RATINGS{}; }, true},
        {"his running", [&] { p->internal_running_ratings = RUNNING_RATINGS{}; }, true},
        {"his fielding experience", [&] { p->fielding_experience[6] = uint8_t(p->fielding_experience[6] / 2 + 1); },
         false},
        {"his bunting", [&] { p->internal_batting_ratings_misc.bunt = uint8_t(p->internal_batting_ratings_misc.bunt + 7); },
         false},
        {"his true potential", [&] { p->true_potential_batting.contact = uint8_t(p->true_potential_batting.contact + 9); },
         false},
        {"his position", [&] { p->position = 4; }, true},
        {"the reference there", [&] { league->position_potential_ref[4] = int16_t(2 * talent); }, true},
        {"a reliever now", [&] {
             p->position = 1;
             p->role = 12;
             p->pitching_stats_value_computed = 1;
         }, true},
        {"his pitching talent", [&] { p->internal_pitching_ratings_talent.stuff = 10; }, true},
        {"a starter's arm", [&] {
             p->internal_pitching_ratings_misc.stamina = 100;
             p->internal_pitching_ratings_misc.velocity = 10;
             p->internal_pitching_ratings_pitches = {100, 100, 100};
             p->internal_pitching_ratings_pitches_talent = {100, 100, 100};
         }, true},
        {"his stamina", [&] { p->internal_pitching_ratings_misc.stamina = 0; }, true},
        // A batter's groups are not read of him.
        {"his batting", [&] { p->internal_batting_ratings_talent.power = 10; }, false},
        {"his running as a pitcher", [&] { p->internal_running_ratings = RUNNING_RATINGS{99, 99, 99}; }, false},
    };
    in_talks();
    int32_t last = fresh();
    for (const STEP& step : steps) {
        step.change();
        const int32_t expected = fresh();
        EXPECT_EQ(in_talks(), expected) << step.name;
        if (step.moves)
            EXPECT_NE(expected, last) << step.name;
        else
            EXPECT_EQ(expected, last) << step.name;
        last = expected;
    }
}

TEST_F(TradingBlock, EachOpeningOfTheTalksGradesForgetsTheGradesOfTheOnesBefore)
{
    PLAYER* p = pitcher(900, false);
    const int32_t league_id = top->league_id;
    const auto make_starter = [&](bool starter) {
        p->internal_pitching_ratings_misc.stamina = uint8_t(starter ? 100 : 10);
        p->internal_pitching_ratings_pitches = starter ? PITCH_RATINGS{100, 100, 100} : PITCH_RATINGS{};
    };
    make_starter(true);
    const int32_t as_starter = p->rate_as_starting_pitcher(league_id, false);
    make_starter(false);
    const int32_t as_reliever = p->rate_as_starting_pitcher(league_id, false);
    ASSERT_NE(as_starter, as_reliever);

    enum ACTION { NOTHING, OPEN, CLEAR };
    struct STEP {
        const char* name;
        bool starter;
        ACTION action;
        bool kept;  // the grade of the step before, else the fresh one
    } steps[] = {
        {"first opening", false, OPEN, false},
        {"his ratings move within the opening", true, NOTHING, true},
        {"opened again", true, OPEN, false},
        {"moved back and opened again", false, OPEN, false},
        {"moved, then no room", true, CLEAR, false},
        {"moved while there is no room", false, NOTHING, false},
        {"opened after no room", false, OPEN, false},
        {"moved within that opening", true, NOTHING, true},
    };
    TRADE_TALK_GRADES grades;
    int32_t last = 0;
    for (const STEP& step : steps) {
        make_starter(step.starter);
        if (step.action == OPEN)
            grades.open();
        else if (step.action == CLEAR)
            grades.clear();
        const int32_t expected = step.kept ? last : step.starter ? as_starter : as_reliever;
        // Asked twice: the second answer is the first one's.
        EXPECT_EQ(grades.starter_grade(p, league_id, false), expected) << step.name;
        EXPECT_EQ(grades.starter_grade(p, league_id, false), expected) << step.name << ", again";
        last = expected;
    }
}

TEST_F(TradingBlock, AnEarlierOrderSortsAListBuiltAsThenAsASortOfItWould)
{
    std::vector<PLAYER*> players;
    for (int32_t i = 0; i < 12; ++i)
        players.push_back(at(top, 2 + i % 8, int16_t(500 + 37 * (i * 5 % 12))));
    PTRARRAY& list = top->player_list;
    const auto as_vector = [&] { return std::vector<void*>(list.data, list.data + list.count); };
    // The pickers sort the team's list by value.
    const auto sorted_as_built = [&] {
        top->build_organization_list();
        top->pick_player_at_position(6);
        return as_vector();
    };
    EARLIER_ORDER earlier;
    top->build_organization_list();
    earlier.built = as_vector();
    earlier.sorted = sorted_as_built();
    ASSERT_NE(earlier.sorted, earlier.built);
    PLAYER* lowest = static_cast<PLAYER*>(earlier.sorted.back());
    // Whatever it answers, the list stands sorted or as built.
    enum TAKEN { YES, NO, EITHER };
    struct CASE {
        const char* change;
        std::function<void()> apply;
        TAKEN taken;
    } cases[] = {
        {"nothing", [] {}, YES},
        {"a value raised past two others", [&] { players[3]->values.overall_value += 80; }, YES},
        {"the lowest raised to the top", [&] { lowest->values.overall_value = 2000; }, YES},
        {"every value turned round", [&] {
             for (PLAYER* p : players)
                 p->values.overall_value = int16_t(3000 - p->values.overall_value);
         }, EITHER},
        {"a player gone", [&] {
             for (int list_id = 0; list_id < TEAM_ROSTER_LISTS; ++list_id)
                 std::ranges::replace(top->rosters.edit(list_id), players[5]->id, 0);
         }, NO},
    };
    for (const CASE& c : cases) {
        c.apply();
        const std::vector<void*> sorted = sorted_as_built();
        top->build_organization_list();
        const std::vector<void*> built = as_vector();
        const bool taken = order_as_earlier(list, earlier);
        if (c.taken != EITHER) {
            EXPECT_EQ(taken, c.taken == YES) << c.change;
        }
        EXPECT_EQ(as_vector(), taken ? sorted : built) << c.change;
    }

    // Two players under one key stand as a sort of the list as built
    // leaves them; one player listed twice stands either way.
    PLAYER* a = players[0];
    PLAYER* b = players[1];
    a->values.overall_value = b->values.overall_value;
    const int32_t a_id = a->id;
    a->id = b->id;
    PTRARRAY tied;
    tied.add(a);
    tied.add(b);
    const EARLIER_ORDER both{{a, b}, {a, b}};
    EXPECT_FALSE(order_as_earlier(tied, both));
    EXPECT_EQ(tied.data[0], a);
    // So too when a lower one stood between them.
    PLAYER* lower = players[2];
    lower->values.overall_value = int16_t(b->values.overall_value - 1);
    PTRARRAY apart;
    for (PLAYER* p : {a, lower, b})
        apart.add(p);
    EXPECT_FALSE(order_as_earlier(apart, EARLIER_ORDER{{a, lower, b}, {a, lower, b}}));
    EXPECT_EQ(apart.data[1], lower);
    a->id = a_id;
    PTRARRAY twice;
    twice.add(b);
    twice.add(b);
    EXPECT_TRUE(order_as_earlier(twice, EARLIER_ORDER{{b, b}, {b, b}}));
    // An earlier order of other players than it was built from is none.
    EXPECT_FALSE(order_as_earlier(twice, EARLIER_ORDER{{b, b}, {b}}));
}

}  // namespace
