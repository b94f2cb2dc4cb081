// The computer's signing of minor-league depth: which free agents it looks
// at, who is approached, and what a player who takes the team's
// minor-league deal gets.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "model/contracts/scouted_working_values.h"
#include "model/player/contract_demands.h"
#include "model/player/free_agency_day.h"
#include "model/player/position_label.h"
#include "model/player/sheet_reads.h"
#include "model/player/test_player.h"
#include "model/team/market_test_world.h"
#include "platform/game_random.h"

namespace {

class MinorLeagueDepth : public MarketTestWorld {
protected:
    void SetUp() override
    {
        MarketTestWorld::SetUp();
        league->league_state = LEAGUE_STATE_OFFSEASON;
        // Nobody here is a prospect the market would pay a major-league deal.
        for (int16_t& v : league->position_potential_ref)
            v = 1000;
        rival = add_team(1);
    }

    void TearDown() override
    {
        set_random_script(nullptr, 0);
        MarketTestWorld::TearDown();
    }

    // A free agent of the market who would take the team's minor-league
    // deal at once (no present value to speak of).
    PLAYER* free_agent(int16_t age = 24, int16_t talent = AVERAGE)
    {
        PLAYER* p = add_player(6);
        p->free_agent = 1;
        p->age = age;
        p->contract.is_major = 0;
        p->contract.years = 0;
        p->values.talent_value = talent;
        league->free_agent_players.edit().add(p);
        return p;
    }

    // The call with every draw scripted to r (0: the lowest, 32767 the
    // highest of every draw).
    bool sign_with_draws(int32_t r)
    {
        const std::vector<int32_t> draws(400, r);
        set_random_script(draws.data(), int(draws.size()));
        const bool signed_any = top->ai_sign_minor_league_free_agents();
        set_random_script(nullptr, 0);
        return signed_any;
    }

    // The change, then a call with every draw lowest. In a free-agency day
    // two calls that sign nobody come first (after `first`, made in the
    // day), so the last call finds what they kept.
    template <typename FIRST, typename CHANGE>
    void sign_after_change(bool in_day, const char* why, FIRST first, CHANGE change)
    {
        if (in_day) {
            const FREE_AGENCY_DAY day;
            first();
            EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX)) << why << ": nobody is that keen";
            EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX)) << why << ": nobody is that keen";
            change();
            sign_with_draws(0);
        } else {
            change();
            sign_with_draws(0);
        }
    }

    template <typename CHANGE>
    void sign_after_change(bool in_day, const char* why, CHANGE change)
    {
        sign_after_change(in_day, why, [] {}, change);
    }

    // His talent value written in place of his pricing, which counts the
    // change.
    static void price_talent(PLAYER* p, int16_t talent)
    {
        p->values.talent_value = talent;
        SHEET_READS::changed();
    }

    static bool signed_by(const PLAYER* p, const TEAM* team) { return !p->free_agent && p->organization_id == team->team_id; }

    TEAM* rival = nullptr;
};

TEST_F(MinorLeagueDepth, OnlyYoungFreeAgentsOfAverageTalentOrMoreAreLookedAt)
{
    struct CASE {
        const char* why;
        int16_t age, talent;
        bool signed_up;
    };
    const CASE cases[] = {
        {"26 with the average talent", 26, AVERAGE, true},
        {"27 is never a candidate", 27, 500, false},
        {"below the average talent never", 20, AVERAGE - 1, false},
    };
    for (const CASE& c : cases) {
        SetUp();
        PLAYER* p = free_agent(c.age, c.talent);
        ASSERT_GE(p->calc_team_preference(top->team_id, false), 1) << c.why;
        EXPECT_EQ(sign_with_draws(0), c.signed_up) << c.why;
        EXPECT_EQ(signed_by(p, top), c.signed_up) << c.why;
    }
}

// The talent bar is the league's average at his position code: a position
// player's own position, a pitcher's role (none counts as a starter, past
// the closer as a closer).
TEST_F(MinorLeagueDepth, TheTalentBarIsTheLeaguesAverageAtHisPositionCode)
{
    struct CASE {
        const char* why;
        uint8_t position, role;
        int16_t talent;
        bool signed_up;
    };
    const CASE cases[] = {
        {"a shortstop at his position's average", 6, 0, 150, true},
        {"a shortstop below it", 6, 0, 149, false},
        {"a reliever at the relievers' average", 1, 12, 80, true},
        {"a reliever below it", 1, 12, 79, false},
        {"a pitcher without a role below the starters' average", 1, 0, 119, false},
        {"a pitcher without a role at it", 1, 0, 120, true},
        {"a pitcher past the closer at the closers' average", 1, 14, 90, true},
        {"a pitcher past the closer below it", 1, 14, 89, false},
        {"a pitcher of the last role at the closers' average", 1, 255, 90, true},
        {"a pitcher of the last role below it", 1, 255, 89, false},
        // A position player's role byte never moves his bar.
        {"a shortstop with a reliever's role at his position's average", 6, 12, 150, true},
        {"a shortstop with a reliever's role below it", 6, 12, 149, false},
    };
    for (const CASE& c : cases) {
        SetUp();
        league->position_value_avg[6] = 150;
        league->position_value_avg[11] = 120;
        league->position_value_avg[12] = 80;
        league->position_value_avg[13] = 90;
        PLAYER* p = free_agent(24, c.talent);
        p->position = c.position;
        p->role = c.role;
        ASSERT_GE(p->calc_team_preference(top->team_id, false), 1) << c.why;
        EXPECT_EQ(sign_with_draws(0), c.signed_up) << c.why;
        EXPECT_EQ(signed_by(p, top), c.signed_up) << c.why;
    }
}

// In a free-agency day the clubs' walks share what they found of the
// market: a later walk sees the market as a walk of a fresh day would. It
// still finds a free agent who came to the market, one whose talent reached
// the bar and one whose worth no longer asks a major-league deal, and it
// passes over one whose worth has come to ask one. The bar is the league's
// average as it stands at the later walk, either way it moved.
TEST_F(MinorLeagueDepth, AWalkLaterInTheDaySeesTheMarketAsItStandsThen)
{
    enum CHANGE {
        NONE,
        JOINS_THE_MARKET,
        TALENT_REACHES_THE_BAR,
        WORTH_NO_LONGER_ASKS_A_MAJOR_DEAL,
        WORTH_COMES_TO_ASK_A_MAJOR_DEAL,
        BAR_FALLS_TO_HIS_TALENT,
        BAR_RISES_ABOVE_HIS_TALENT
    };
    struct CASE {
        const char* why;
        CHANGE change;
        bool signed_up;
    };
    const CASE cases[] = {
        {"nothing changed", NONE, true},
        {"came to the market after the first walk", JOINS_THE_MARKET, true},
        {"his talent reached the bar after the first walk", TALENT_REACHES_THE_BAR, true},
        {"his worth no longer asks a major-league deal after the first walk", WORTH_NO_LONGER_ASKS_A_MAJOR_DEAL,
         true},
        {"his worth came to ask a major-league deal after the first walk", WORTH_COMES_TO_ASK_A_MAJOR_DEAL, false},
        {"the league's average at his position fell to his talent after the first walk", BAR_FALLS_TO_HIS_TALENT,
         true},
        {"the league's average at his position rose above his talent after the first walk",
         BAR_RISES_ABOVE_HIS_TALENT, false},
    };
    constexpr int16_t MAJOR_WORTH = 5000;
    for (const CASE& c : cases) {
        SetUp();
        const bool below_at_first = c.change == TALENT_REACHES_THE_BAR || c.change == BAR_FALLS_TO_HIS_TALENT;
        PLAYER* p = free_agent(24, below_at_first ? AVERAGE - 1 : AVERAGE);
        if (c.change == JOINS_THE_MARKET)
            league->free_agent_players.edit().remove_all();
        const int16_t worth = p->values.overall_value;
        if (c.change == WORTH_NO_LONGER_ASKS_A_MAJOR_DEAL || c.change == WORTH_COMES_TO_ASK_A_MAJOR_DEAL) {
            p->values.overall_value = MAJOR_WORTH;
            ASSERT_NE(p->minor_league_deal_type(top->team_id, true), 2) << c.why;
            if (c.change == WORTH_COMES_TO_ASK_A_MAJOR_DEAL)
                p->values.overall_value = worth;
        }
        const FREE_AGENCY_DAY day;
        // The first walk approaches nobody: no free agent is that keen.
        EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX)) << c.why;
        ASSERT_TRUE(p->free_agent) << c.why;
        switch (c.change) {
        case NONE: break;
        case JOINS_THE_MARKET: league->free_agent_players.edit().add(p); break;
        case TALENT_REACHES_THE_BAR: price_talent(p, AVERAGE); break;
        case WORTH_NO_LONGER_ASKS_A_MAJOR_DEAL: p->values.overall_value = worth; break;
        case WORTH_COMES_TO_ASK_A_MAJOR_DEAL: p->values.overall_value = MAJOR_WORTH; break;
        case BAR_FALLS_TO_HIS_TALENT: league->position_value_avg[p->position] = AVERAGE - 1; break;
        case BAR_RISES_ABOVE_HIS_TALENT: league->position_value_avg[p->position] = AVERAGE + 1; break;
        }
        const uint64_t draws = duva_draw_count();
        EXPECT_EQ(sign_with_draws(0), c.signed_up) << c.why;
        EXPECT_EQ(signed_by(p, top), c.signed_up) << c.why;
        // One the walk does not take is not weighed at all: no draw of his
        // willingness, which would shift every later draw.
        if (!c.signed_up) {
            EXPECT_EQ(duva_draw_count(), draws) << c.why;
        }
    }
}

// A day's market of many free agents, most below the bar: a later walk of
// the day takes exactly those at it, wherever they stand in the market
// (its first and last entries among them, the last at an even place and at
// an odd one, next to the end of the list or two before it), and also one
// who reached the bar since the first walk, while those still below it are
// left alone.
TEST_F(MinorLeagueDepth, AmongManyBelowTheBarEveryOneAtItIsTakenInADay)
{
    struct CASE {
        int32_t market;
        std::vector<int32_t> at_bar;
        int32_t reaches_later;
    };
    const CASE cases[] = {
        {21, {0, 9, 13, 20}, 16},
        {20, {0, 9, 13, 19}, 16},
        {20, {1, 9, 18}, 19},
        {19, {2, 17}, 0},
    };
    for (const CASE& c : cases) {
        SetUp();
        std::vector<PLAYER*> market;
        for (int32_t i = 0; i < c.market; ++i) {
            const bool over = std::find(c.at_bar.begin(), c.at_bar.end(), i) != c.at_bar.end();
            PLAYER* p = free_agent(24, over ? AVERAGE : AVERAGE - 1);
            p->position = uint8_t(2 + i % 8);
            market.push_back(p);
        }
        const FREE_AGENCY_DAY day;
        EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX)) << "nobody is that keen, market of " << c.market;
        price_talent(market[size_t(c.reaches_later)], AVERAGE);
        EXPECT_TRUE(sign_with_draws(0)) << "market of " << c.market;
        for (int32_t i = 0; i < c.market; ++i) {
            const bool taken =
                i == c.reaches_later || std::find(c.at_bar.begin(), c.at_bar.end(), i) != c.at_bar.end();
            EXPECT_EQ(signed_by(market[size_t(i)], top), taken)
                << "free agent " << i << " of a market of " << c.market;
        }
    }
}

// The answers a day keeps are kept for the clubs of one side of the deal
// question: a club of the other side walking the same market the same day
// gets its own. In spring training a free agent worth a type-one deal
// takes it from an organisation with affiliates, which then approaches
// him (draws), and asks a major-league deal of one without, whose call
// then ends with an empty pool (draws nothing), whichever walks first.
TEST_F(MinorLeagueDepth, AClubOfTheOtherSideGetsItsOwnAnswersTheSameDay)
{
    constexpr int16_t TYPE_ONE_WORTH = 95;  // four-fifths of it between 65% and 80% of the average
    const struct {
        const char* why;
        bool affiliated_first;
    } cases[] = {
        {"the club without affiliates walks first", false},
        {"the club with affiliates walks first", true},
    };
    for (const auto& c : cases) {
        SetUp();
        league->league_state = LEAGUE_STATE_SPRING_TRAINING;
        add_affiliate(2);
        PLAYER* p = free_agent();
        p->values.overall_value = TYPE_ONE_WORTH;
        ASSERT_FALSE(demands_major_league_deal(*p, top->team_id)) << c.why;
        ASSERT_TRUE(demands_major_league_deal(*p, rival->team_id)) << c.why;
        const FREE_AGENCY_DAY day;
        // The highest draws: a pick approached is not keen enough to
        // be offered anything, so the walks after it read him as he was.
        const std::vector<int32_t> highest(400, DUVA_RAND_MAX);
        const auto draws_of = [&](TEAM* club) {
            const uint64_t before = duva_draw_count();
            set_random_script(highest.data(), int(highest.size()));
            EXPECT_FALSE(club->ai_sign_minor_league_free_agents()) << c.why;
            set_random_script(nullptr, 0);
            return duva_draw_count() - before;
        };
        uint64_t top_draws = 0;
        uint64_t rival_draws = 0;
        if (c.affiliated_first) {
            top_draws = draws_of(top);
            rival_draws = draws_of(rival);
        } else {
            rival_draws = draws_of(rival);
            top_draws = draws_of(top);
        }
        EXPECT_GT(top_draws, 0u) << c.why;
        EXPECT_EQ(rival_draws, 0u) << c.why;
    }
}

// A later walk of the day reads again only the free agents whose talent
// reached their position's bar whatever their role, as long as nobody's
// talent or position changed and the bars stand: it takes exactly whom a
// walk outside any day takes once his pricing or his position's writers
// changed them, a bar moved or one of its own asks gave a free agent a
// position, and a pitcher's role moves his bar without anybody's being
// read again. The witness's talent is written past the count, as no
// writer does: he is taken only by a walk that read him again. Fillers
// below the bar keep the day's few refusals walked with the rest.
TEST_F(MinorLeagueDepth, ALaterWalkReadsAgainOnlyTheTalentThatMayHaveMoved)
{
    enum CHANGE {
        NONE,
        TALENT_PRICED_TO_THE_BAR,
        MOVES_TO_A_LOWER_BAR,
        BAR_FALLS_TO_HIS_TALENT,
        STARTER_BECOMES_RELIEVER,
        RELIEVER_BECOMES_STARTER,
        AN_ASK_GIVES_A_POSITION
    };
    struct CASE {
        const char* why;
        CHANGE change;
        bool taken;          // the one the change is about
        bool read_again;     // the witness
    };
    const CASE cases[] = {
        {"nothing changed", NONE, false, false},
        {"his pricing brought his talent to the bar", TALENT_PRICED_TO_THE_BAR, true, true},
        {"he moved to a position whose bar he reaches", MOVES_TO_A_LOWER_BAR, true, true},
        {"the bar at his position fell to his talent", BAR_FALLS_TO_HIS_TALENT, true, true},
        {"a starter became a reliever, whose bar he reaches", STARTER_BECOMES_RELIEVER, true, false},
        {"a reliever became a starter, whose bar is above his talent", RELIEVER_BECOMES_STARTER, false, false},
        {"the walk gave a free agent before the witness first base", AN_ASK_GIVES_A_POSITION, true, true},
    };
    constexpr int16_t STARTERS = 2 * AVERAGE;
    constexpr uint8_t LOW_POSITION = 8;
    constexpr int32_t FILLERS = 12;
    const auto outcome = [&](const CASE& c, bool in_day) {
        SetUp();
        league->position_value_avg[11] = STARTERS;
        league->position_value_avg[LOW_POSITION] = AVERAGE - 1;
        for (int32_t i = 0; i < FILLERS; ++i)
            free_agent(24, AVERAGE / 2)->position = uint8_t(2 + i % 6);
        PLAYER* subject = free_agent(24, AVERAGE - 1);
        switch (c.change) {
        case STARTER_BECOMES_RELIEVER:
        case RELIEVER_BECOMES_STARTER:
            subject->position = 1;
            subject->role = c.change == STARTER_BECOMES_RELIEVER ? 11 : 12;
            price_talent(subject, AVERAGE);
            break;
        case AN_ASK_GIVES_A_POSITION:
            // Without a position, and not asked at the first walks: an
            // international free agent is never a candidate.
            price_talent(subject, AVERAGE);
            subject->position = 0;
            subject->best_position_cache = 0;
            subject->international_free_agent = 1;
            break;
        default: break;
        }
        PLAYER* witness = free_agent(24, AVERAGE - 1);
        witness->position = 4;
        const auto change = [&] {
            witness->values.talent_value = AVERAGE;
            switch (c.change) {
            case NONE: break;
            case TALENT_PRICED_TO_THE_BAR: price_talent(subject, AVERAGE); break;
            case MOVES_TO_A_LOWER_BAR: subject->position = LOW_POSITION; break;
            case BAR_FALLS_TO_HIS_TALENT: league->position_value_avg[subject->position] = AVERAGE - 1; break;
            case STARTER_BECOMES_RELIEVER: subject->role = 12; break;
            case RELIEVER_BECOMES_STARTER: subject->role = 11; break;
            case AN_ASK_GIVES_A_POSITION: subject->international_free_agent = 0; break;
            }
        };
        sign_after_change(in_day, c.why, change);
        return std::vector<bool>{signed_by(subject, top), signed_by(witness, top)};
    };
    for (const CASE& c : cases) {
        const std::vector<bool> outside = outcome(c, false);
        EXPECT_EQ(outside, (std::vector<bool>{c.taken, true})) << c.why << ": a walk outside any day";
        EXPECT_EQ(outcome(c, true), (std::vector<bool>{c.taken, c.read_again})) << c.why;
    }
}

// The day's market is laid out once for the later walks while its list is
// not written to other entries: a witness whose talent rose uncounted is
// not read again while it stands, even when the list was written back as
// it stood, and is once the list holds other entries (a filler's place
// taken out) and the market is laid out again.
TEST_F(MinorLeagueDepth, TheDaysMarketStandsUntilItsListHoldsOtherEntries)
{
    enum WRITE { NONE, AS_IT_STOOD, OTHER_ENTRIES };
    const struct {
        const char* why;
        WRITE write;
        bool read_again;
    } cases[] = {
        {"the list not written", NONE, false},
        {"the list written as it stood", AS_IT_STOOD, false},
        {"the list written to other entries", OTHER_ENTRIES, true},
    };
    for (const auto& c : cases) {
        SetUp();
        free_agent(24, AVERAGE / 2)->position = 2;
        PLAYER* witness = free_agent(24, AVERAGE - 1);
        witness->position = 4;
        sign_after_change(true, c.why, [&] {
            witness->values.talent_value = AVERAGE;
            if (c.write == AS_IT_STOOD)
                league->free_agent_players.edit();
            if (c.write == OTHER_ENTRIES)
                league->free_agent_players.edit().remove_at(0);
            ASSERT_EQ(league->free_agent_players.count(), c.write == OTHER_ENTRIES ? 1 : 2) << c.why;
        });
        EXPECT_EQ(signed_by(witness, top), c.read_again) << c.why;
    }
}

// His pricing counts a change of his talent alone among the changes of
// what the sheets read, which the later walks of a day go by: written past
// his pricing and priced again, his talent is put back, the rest of what
// the sheets read stands, and the count moves.
TEST_F(MinorLeagueDepth, HisPricingCountsAChangeOfHisTalentAlone)
{
    PLAYER* p = free_agent();
    p->calc_values();
    const PLAYER_VALUES priced = p->values;
    p->values.talent_value = int16_t(priced.talent_value + 1);
    const uint64_t before = SHEET_READS::changes();
    p->calc_values();
    EXPECT_EQ(p->values.talent_value, priced.talent_value);
    EXPECT_EQ(std::memcmp(&p->values, &priced, offsetof(PLAYER_VALUES, position_values)), 0);
    EXPECT_EQ(p->values.overall_value, priced.overall_value);
    EXPECT_NE(SHEET_READS::changes(), before);
}

// Later walks of a day ask the kept refusals apart from the rest of the
// market: they take exactly the free agents a walk outside any day takes
// of the market as it then stands, whichever refusals fell since the first
// walk (the first and last places, one in the middle, all but one), and
// with a free agent listed twice.
TEST_F(MinorLeagueDepth, LaterWalksOfADayTakeWhatAWalkOutsideADayTakes)
{
    struct CASE {
        const char* why;
        std::vector<int32_t> refusing;
        std::vector<int32_t> falling;
        int32_t listed_twice;  // -1: none
    };
    constexpr int32_t MARKET = 10;
    const CASE cases[] = {
        {"nobody refuses", {}, {}, -1},
        {"refusals among the takers stand", {1, 4, 5, 8}, {}, -1},
        {"a refusal in the middle falls", {1, 4, 5, 8}, {4}, -1},
        {"the first and the last refusals fall", {0, 4, 9}, {0, 9}, -1},
        {"everyone refuses, one falls", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {6}, -1},
        {"a refusal that falls is listed twice", {1, 4, 7}, {4}, 4},
        {"a taker is listed twice among refusals", {1, 4, 7}, {7}, 3},
    };
    constexpr int16_t MAJOR_WORTH = 5000;
    const auto has = [](const std::vector<int32_t>& places, int32_t i) {
        return std::find(places.begin(), places.end(), i) != places.end();
    };
    // Who of the market is signed at the end, by place: in_day, after two
    // walks of the day that sign nobody and then the refusals' fall.
    const auto signed_places = [&](const CASE& c, bool in_day) {
        SetUp();
        std::vector<PLAYER*> market;
        std::vector<int16_t> worth;
        for (int32_t i = 0; i < MARKET; ++i) {
            PLAYER* p = free_agent();
            p->position = uint8_t(2 + i % 8);
            worth.push_back(p->values.overall_value);
            if (has(c.refusing, i))
                p->values.overall_value = MAJOR_WORTH;
            market.push_back(p);
        }
        if (c.listed_twice >= 0)
            league->free_agent_players.edit().add(market[size_t(c.listed_twice)]);
        const auto fall = [&] {
            for (int32_t i : c.falling)
                market[size_t(i)]->values.overall_value = worth[size_t(i)];
        };
        sign_after_change(in_day, c.why, fall);
        std::vector<bool> taken;
        for (const PLAYER* p : market)
            taken.push_back(signed_by(p, top));
        return taken;
    };
    for (const CASE& c : cases) {
        const std::vector<bool> outside = signed_places(c, false);
        EXPECT_EQ(signed_places(c, true), outside) << c.why;
        for (int32_t i = 0; i < MARKET; ++i)
            EXPECT_EQ(outside[size_t(i)], !has(c.refusing, i) || has(c.falling, i)) << c.why << ", place " << i;
    }
}

// A refusal that stood at a later walk of the day is read again at the
// next one: a change since to any of what the deal question reads of him
// (his worth, his service time, his running salary) lets him take the
// deal as a walk outside any day would, and his totals written since are
// filled again as asking him afresh fills them; unchanged, he still
// refuses. The market holds takers enough around him that the walks ask
// the refusals apart.
TEST_F(MinorLeagueDepth, ARefusalThatStoodIsReadAgainAtTheNextWalk)
{
    enum CHANGE {
        NONE,
        WORTH_FALLS,
        SERVICE_TAKEN_BACK,
        SALARY_ENDS,
        SALARY_YEAR_PASSES,
        POSITION_MOVES,
        TOTALS_WRITTEN
    };
    struct CASE {
        const char* why;
        CHANGE change;
        bool takes;
    };
    const CASE cases[] = {
        {"nothing changed", NONE, false},
        {"his worth fell", WORTH_FALLS, true},
        {"his service time was taken back", SERVICE_TAKEN_BACK, true},
        {"his major-league salary ended", SALARY_ENDS, true},
        {"his major-league contract reached a year without salary", SALARY_YEAR_PASSES, true},
        {"he moved to a position whose average his worth is far below", POSITION_MOVES, true},
        {"his totals were written", TOTALS_WRITTEN, false},
    };
    constexpr int16_t MAJOR_WORTH = 5000;
    constexpr int16_t LOW_WORTH = 40;   // worth a minor-league deal without service time
    constexpr uint8_t LONG_SERVICE = 100;  // which more than doubles his worth
    constexpr int32_t WRITTEN = 999;
    constexpr int32_t MARKET = 4;
    constexpr int32_t REFUSING = 2;
    constexpr uint8_t HIGH_POSITION = 7;  // nobody's of the market
    constexpr int16_t HIGH = 20'000;      // its average, and the refuser's talent to reach it
    // Who of the market is signed at the end, by place, and his totals'
    // appearances: in_day, after two walks of the day that sign nobody and
    // then the change.
    struct OUTCOME {
        std::vector<bool> taken;
        int32_t refusers_pa = 0;
    };
    const auto outcome = [&](const CASE& c, bool in_day) {
        SetUp();
        std::vector<PLAYER*> market;
        for (int32_t i = 0; i < MARKET; ++i) {
            PLAYER* p = free_agent();
            p->position = uint8_t(2 + i);
            market.push_back(p);
        }
        PLAYER* refuser = market[REFUSING];
        const int16_t worth = refuser->values.overall_value;
        switch (c.change) {
        case SERVICE_TAKEN_BACK:
            refuser->values.overall_value = LOW_WORTH;
            refuser->mlb_service_years = LONG_SERVICE;
            break;
        case SALARY_ENDS:
            refuser->contract.is_major = 1;
            refuser->contract.years = 1;
            refuser->contract.current_year = 0;
            refuser->contract.salary[0] = 500'000;
            break;
        case SALARY_YEAR_PASSES:
            refuser->contract.is_major = 1;
            refuser->contract.years = 2;
            refuser->contract.current_year = 0;
            refuser->contract.salary[0] = 500'000;
            refuser->contract.salary[1] = 0;
            break;
        case POSITION_MOVES:
            refuser->values.overall_value = MAJOR_WORTH;
            refuser->values.talent_value = HIGH;
            league->position_value_avg[HIGH_POSITION] = HIGH;
            break;
        default: refuser->values.overall_value = MAJOR_WORTH; break;
        }
        const auto change = [&] {
            switch (c.change) {
            case NONE: break;
            case WORTH_FALLS: refuser->values.overall_value = worth; break;
            case SERVICE_TAKEN_BACK: refuser->mlb_service_years = 0; break;
            case SALARY_ENDS:
                refuser->contract.is_major = 0;
                refuser->contract.years = 0;
                refuser->contract.salary[0] = 0;
                break;
            case SALARY_YEAR_PASSES: refuser->contract.current_year = 1; break;
            case POSITION_MOVES: refuser->position = HIGH_POSITION; break;
            case TOTALS_WRITTEN: refuser->totals.write_batting().pa = WRITTEN; break;
            }
        };
        // In the day his totals are filled first, as the market's questions
        // fill them: a running salary settles his deal without asking them.
        sign_after_change(
            in_day, c.why, [&] { fill_current_stats_totals(*refuser, league->season_year); }, change);
        OUTCOME o;
        for (const PLAYER* p : market)
            o.taken.push_back(signed_by(p, top));
        o.refusers_pa = refuser->batting_totals.pa;
        return o;
    };
    for (const CASE& c : cases) {
        const OUTCOME outside = outcome(c, false);
        const OUTCOME in_day = outcome(c, true);
        EXPECT_EQ(in_day.taken, outside.taken) << c.why;
        EXPECT_EQ(in_day.refusers_pa, outside.refusers_pa) << c.why;
        for (int32_t i = 0; i < MARKET; ++i)
            EXPECT_EQ(outside.taken[size_t(i)], i != REFUSING || c.takes) << c.why << ", place " << i;
    }
}

// What a walk of one day saw of a refusal that stood is not taken for the
// next day's answer: a free agent who refused then, refuses at the next
// day's first walk as he then stood, and reads as on the first day again
// before its second walk, takes the deal the league's new averages give
// that worth.
TEST_F(MinorLeagueDepth, ARefusalSeenOnOneDayIsNotTakenForTheNextDays)
{
    constexpr int32_t MARKET = 4;
    constexpr int32_t REFUSING = 2;
    constexpr int16_t FIRST_WORTH = 2 * AVERAGE;  // a major-league deal against the first day's averages
    constexpr int16_t HIGH = 20'000;              // everyone's talent, and the next day's averages
    constexpr int16_t NEXT_WORTH = HIGH / 2;      // with long service, a major-league deal against them
    constexpr uint8_t LONG_SERVICE = 100;
    std::vector<PLAYER*> market;
    for (int32_t i = 0; i < MARKET; ++i) {
        PLAYER* p = free_agent(24, HIGH);
        p->position = uint8_t(2 + i);
        market.push_back(p);
    }
    PLAYER* refuser = market[REFUSING];
    refuser->values.overall_value = FIRST_WORTH;
    {
        const FREE_AGENCY_DAY day;
        EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX)) << "nobody is that keen";
        EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX)) << "nobody is that keen";
    }
    for (int16_t& v : league->position_value_avg)
        v = HIGH;
    refuser->values.overall_value = NEXT_WORTH;
    refuser->mlb_service_years = LONG_SERVICE;
    const FREE_AGENCY_DAY day;
    EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX)) << "nobody is that keen";
    refuser->values.overall_value = FIRST_WORTH;
    refuser->mlb_service_years = 0;
    EXPECT_TRUE(sign_with_draws(0));
    for (int32_t i = 0; i < MARKET; ++i)
        EXPECT_TRUE(signed_by(market[size_t(i)], top)) << "place " << i;
}

// A later walk of the day that takes the earlier walk's answer leaves a
// free agent's totals as asking him afresh would, after something wrote
// them since: filled again when his deal read his current stats summary,
// left as written when his grades alone settled it (the summary was never
// asked, so no question fills them).
TEST_F(MinorLeagueDepth, ALaterWalkLeavesHisTotalsAsAskingAfreshWould)
{
    struct CASE {
        const char* why;
        bool settled_by_grades;
        bool filled_again;
    };
    const CASE cases[] = {
        {"a deal by his worth against the league's average", false, true},
        {"a deal settled by his potential grade", true, false},
    };
    constexpr int32_t WRITTEN = 999;
    for (const CASE& c : cases) {
        SetUp();
        PLAYER* p = free_agent();
        if (c.settled_by_grades) {
            make_test_player(*p, TEST_PLAYER_PROFILE{});
            p->age = 24;
            league->position_potential_ref[p->position] = p->values.talent_value;  // a fair potential grade
            league->position_value_avg[p->position] = p->values.talent_value;      // he reaches the bar
            ASSERT_GT(p->get_rating_20_80(league->league_id, false), 50) << c.why;
        }
        const FREE_AGENCY_DAY day;
        EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX)) << c.why;
        p->totals.write_batting().pa = WRITTEN;
        EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX)) << c.why;
        ASSERT_TRUE(p->free_agent) << c.why;
        const int32_t after_walk = p->batting_totals.pa;
        EXPECT_EQ(after_walk, c.filled_again ? 0 : WRITTEN) << c.why;
        // The walk's questions asked afresh, from his totals as written.
        p->totals.write_batting().pa = WRITTEN;
        const int32_t deal = p->minor_league_deal_type(top->team_id, true);
        if (deal != 2)
            demands_major_league_deal(*p, top->team_id);
        EXPECT_EQ(p->batting_totals.pa, after_walk) << c.why;
    }
}

// The depth roster judges the organisation's players off the active roster
// and off the injured list by the club's pricing of them, and nobody else's
// scouted block counts: a call with every organisation player's block
// scrambled beforehand decides as a call after all of them were priced, and
// leaves each depth player priced as that one does (with a free agent to
// judge: an empty market prices nobody).
TEST_F(MinorLeagueDepth, OnlyTheDepthPlayersPricingCounts)
{
    struct CASE {
        const char* why;
        int active, injured, depth;
        bool market;
    };
    const CASE cases[] = {
        {"a free agent among players on the active roster", 30, 0, 0, true},
        {"a free agent among players on the injured list", 0, 30, 0, true},
        {"a free agent among depth players", 0, 0, 30, true},
        {"a free agent among all three", 12, 6, 12, true},
        {"an empty market", 12, 6, 12, false},
    };
    struct OUTCOME {
        bool signed_any = false;
        bool free_agent_signed = false;
        int32_t offers = 0;
        std::vector<PLAYER_VALUES> depth_values;
    };
    const auto run = [&](const CASE& c, bool scrambled) {
        SetUp();
        std::vector<PLAYER*> depth;
        for (int i = 0; i < c.active + c.injured + c.depth; ++i) {
            PLAYER* p = player_of(top, i < c.active);
            p->age = 22;
            if (i >= c.active && i < c.active + c.injured)
                p->injury_dl_left = 15;
            else if (i >= c.active)
                depth.push_back(p);
        }
        PLAYER* p = c.market ? free_agent() : nullptr;
        top->build_organization_list();
        update_scouted_values_for_players(team_viewer_id(*top), nullptr, top);
        if (scrambled)
            for (int32_t i = 0; i < top->player_list.count; ++i) {
                PLAYER_VALUES& v = static_cast<PLAYER*>(top->player_list.get(i))->scouted_values;
                v.talent_value = v.overall_value = v.offensive_value_talent = v.pitching_value_talent = 900;
            }
        OUTCOME o;
        o.signed_any = sign_with_draws(0);
        o.free_agent_signed = p && signed_by(p, top);
        o.offers = database->contract_offers.count;
        for (const PLAYER* d : depth)
            o.depth_values.push_back(d->scouted_values);
        return o;
    };
    for (const CASE& c : cases) {
        const OUTCOME priced = run(c, false);
        const OUTCOME scrambled = run(c, true);
        EXPECT_EQ(scrambled.signed_any, priced.signed_any) << c.why;
        EXPECT_EQ(scrambled.free_agent_signed, priced.free_agent_signed) << c.why;
        EXPECT_EQ(scrambled.offers, priced.offers) << c.why;
        ASSERT_EQ(scrambled.depth_values.size(), priced.depth_values.size()) << c.why;
        for (size_t i = 0; c.market && i < priced.depth_values.size(); ++i)
            EXPECT_EQ(std::memcmp(&scrambled.depth_values[i], &priced.depth_values[i], sizeof(PLAYER_VALUES)), 0)
                << c.why << ": depth player " << i;
    }
}

// The depth pool is the organisation's players off the active roster and
// off the injured list, whatever else the active roster's slots hold: an id
// of nobody, one below 1 or one far past every player's, and whoever was on
// it at an earlier call. A player the pool takes has his active mark
// cleared; the others keep theirs.
TEST_F(MinorLeagueDepth, TheDepthPoolLeavesOutExactlyTheActiveAndTheInjured)
{
    enum STRAY { NO_STRAY, NOBODY, BELOW_ONE, FAR_PAST, EARLIER_CALL };
    struct CASE {
        const char* why;
        STRAY stray;
    };
    const CASE cases[] = {
        {"only the players' own ids", NO_STRAY},
        {"an id that names nobody", NOBODY},
        {"an id below 1", BELOW_ONE},
        {"an id far past every player's", FAR_PAST},
        {"players who were active at an earlier call", EARLIER_CALL},
    };
    constexpr int32_t PLAYERS = 12;
    for (const CASE& c : cases) {
        SetUp();
        TEAM* affiliate = add_affiliate(2);
        std::vector<PLAYER*> org;
        std::vector<bool> in_pool;
        for (int32_t i = 0; i < PLAYERS; ++i) {
            // Every third on the active roster, every fourth of the others
            // injured, the last four with the affiliate.
            const bool active = i % 3 == 0 && i < PLAYERS - 4;
            PLAYER* p = player_of(i < PLAYERS - 4 ? top : affiliate, active);
            const bool injured = !active && i % 4 == 1;
            if (injured)
                p->injury_dl_left = 15;
            org.push_back(p);
            in_pool.push_back(!active && !injured);
        }
        free_agent();
        switch (c.stray) {
        case NO_STRAY: break;
        case NOBODY: put(top, ROSTER_ACTIVE, org.back()->id + 50); break;
        case BELOW_ONE: put(top, ROSTER_ACTIVE, -7); break;
        case FAR_PAST: put(top, ROSTER_ACTIVE, 1 << 24); break;
        case EARLIER_CALL:
            // The first call sees every other depth player on the active
            // roster; they leave it before the second.
            for (size_t k = 1; k < org.size(); k += 2)
                if (in_pool[k])
                    put(top, ROSTER_ACTIVE, org[k]->id);
            sign_with_draws(DUVA_RAND_MAX);
            for (int32_t& slot : top->rosters.edit(ROSTER_ACTIVE))
                for (size_t k = 1; k < org.size(); k += 2)
                    if (in_pool[k] && slot == org[k]->id)
                        slot = 0;
            break;
        }
        for (PLAYER* p : org)
            p->was_on_active = 1;
        EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX)) << c.why << ": nobody is that keen";
        for (size_t k = 0; k < org.size(); ++k)
            EXPECT_EQ(org[k]->was_on_active == 0, in_pool[k]) << c.why << ": player " << k;
    }
}

TEST_F(MinorLeagueDepth, ATypeTwoFreeAgentWithoutOffersIsSignedOnTheSpot)
{
    PLAYER* p = free_agent();
    ASSERT_EQ(p->minor_league_deal_type(top->team_id, true), 2);
    EXPECT_TRUE(sign_with_draws(0));
    ASSERT_TRUE(signed_by(p, top));
    EXPECT_EQ(p->contract.is_major, 0);
    EXPECT_EQ(p->contract.years, 1);
    const std::string who = std::string(player_position_text(*p)) + " " + p->get_html_link();
    EXPECT_NE(lines_of(TXT_TEAM_ALL_TRANSACTIONS).find("Signed free agent " + who + " to a minor league contract."),
              std::string::npos)
        << lines_of(TXT_TEAM_ALL_TRANSACTIONS);
    EXPECT_NE(lines_of(TXT_PLAYER_HISTORY)
                  .find(std::string("Signed a 1-year minor league contract with the ") + top->get_html_link(true) +
                        " organization."),
              std::string::npos)
        << lines_of(TXT_PLAYER_HISTORY);
}

TEST_F(MinorLeagueDepth, OneWithAnotherClubsOfferGetsTheMinimumOffer)
{
    PLAYER* p = free_agent();
    offer_from(p, rival, true);
    EXPECT_FALSE(sign_with_draws(0));
    EXPECT_TRUE(p->free_agent);
    ASSERT_TRUE(p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, top->team_id));
    const CONTRACT_OFFER* ours = latest_offer(p);
    ASSERT_NE(ours, nullptr);
    EXPECT_EQ(ours->contract_team_id, top->team_id);
    EXPECT_EQ(ours->is_major, 0);
    EXPECT_EQ(ours->years, 1);
    EXPECT_EQ(ours->salary[0], MINIMUM_SALARY);

    const int32_t offers = database->contract_offers.count;
    EXPECT_FALSE(sign_with_draws(0));
    EXPECT_EQ(database->contract_offers.count, offers) << "an open offer is not made twice";
}

TEST_F(MinorLeagueDepth, TheHighestWillingnessDrawApproachesOnlyTheKeenest)
{
    PLAYER* p = free_agent();
    ASSERT_LT(p->calc_team_preference(top->team_id, false), 500);
    EXPECT_FALSE(sign_with_draws(DUVA_RAND_MAX));
    EXPECT_TRUE(p->free_agent);
    EXPECT_FALSE(p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, top->team_id));
}

// A free agent the depth build picked but who stays on the market (not
// keen enough to be approached, or only offered the minimum) leaves it
// without the build's mark: another club's market walk would take him for
// one already in its pool and never look at him.
TEST_F(MinorLeagueDepth, AFreeAgentLeftOnTheMarketCarriesNoMarkOfTheBuild)
{
    struct CASE {
        const char* why;
        int32_t draws;
        bool other_offer;
    };
    const CASE cases[] = {
        {"not keen enough to be approached", DUVA_RAND_MAX, false},
        {"offered the minimum beside another club's offer", 0, true},
    };
    for (const CASE& c : cases) {
        SetUp();
        PLAYER* p = free_agent();
        if (c.other_offer)
            offer_from(p, rival, true);
        EXPECT_FALSE(sign_with_draws(c.draws)) << c.why;
        ASSERT_TRUE(p->free_agent) << c.why;
        EXPECT_EQ(p->ideal_roster_mark, 0) << c.why;
    }
}

// The build clears the mark of everyone in its pool before it picks: a
// free agent the walk took into the pool with a mark left from elsewhere
// leaves it unmarked whether the build picked him or not (the pool here
// holds more than a roster), and whether or not a pick was approached.
TEST_F(MinorLeagueDepth, NoFreeAgentOfThePoolKeepsAMarkWhetherPickedOrNot)
{
    struct CASE {
        const char* why;
        int32_t draws;
    };
    const CASE cases[] = {
        {"nobody keen enough to be approached", DUVA_RAND_MAX},
        {"every pick approached", 0},
    };
    constexpr int32_t MORE_THAN_A_ROSTER = 32;
    for (const CASE& c : cases) {
        SetUp();
        std::vector<PLAYER*> market;
        for (int32_t i = 0; i < MORE_THAN_A_ROSTER; ++i) {
            PLAYER* p = free_agent(24, int16_t(AVERAGE + i));
            p->ideal_roster_mark = 1;
            market.push_back(p);
        }
        sign_with_draws(c.draws);
        int32_t left = 0;
        for (const PLAYER* p : market) {
            if (!p->free_agent)
                continue;
            ++left;
            EXPECT_EQ(p->ideal_roster_mark, 0) << c.why << ": talent " << p->values.talent_value;
        }
        EXPECT_GT(left, 0) << c.why << ": some stay on the market";
    }
}

TEST_F(MinorLeagueDepth, ClubsTheComputerMayNotRunSignNobody)
{
    PLAYER* p = free_agent();
    TEAM* affiliate = add_affiliate(2);
    EXPECT_FALSE(affiliate->ai_sign_minor_league_free_agents());
    top->prevent_any_moves = 1;
    EXPECT_FALSE(sign_with_draws(0));
    top->prevent_any_moves = 0;
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    start_series(top, rival);
    EXPECT_FALSE(sign_with_draws(0)) << "in a current playoff series";
    EXPECT_TRUE(p->free_agent);
    league->free_agent_players.edit().remove_all();
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_FALSE(sign_with_draws(0)) << "an empty market";
}

}  // namespace
