/*
 * Checks the league's service-time answers and the season a prepared contract offer starts in, on
 * a small test league with fixed rules. The fixture sets the date, the rules and a filing ahead;
 * each test then adds players and changes rules, dates or service figures by direct writes. The
 * early-arbitration ranking is kept between questions, so a test that rewrites service days has to
 * call note_service_time_changed() or move the date before it asks again. The expected numbers
 * follow from the 172-day service year and the 17 or 22 percent shares.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"

namespace {

// The stats test league with A = 3, F = 6 and players of the database's
// active list; its free-agency filing lies ahead of today (10 October).
class ServiceTime : public StatsTestLeague {
protected:
    void SetUp() override
    {
        // The base goes first, as the lines below already use its world and league.
        StatsTestLeague::SetUp();
        world()->current_date = date(10, 10);
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        league->rules_min_service_days = 172;
        league->league_state = LEAGUE_STATE_OFFSEASON;
        // Twenty days ahead of today: with any_time false, the early ranking answers only in the
        // offseason while this event is still to come.
        world()->add_event(date(10, 30), LEAGUE_EVENT_FREE_AGENCY_FILING, LEAGUE_ID, "Filing");
    }

    WORLD* world() { return database.world; }
    static CALENDAR_DATE date(int month, int day)
    {
        CALENDAR_DATE d;
        d.year = CURRENT_YEAR;
        d.month = uint8_t(month);
        d.day = uint8_t(day);
        return d;
    }
    // A player of the league's season with the service figures.
    PLAYER* add_player(int32_t years, int32_t days, int32_t days_this_year, bool line = true)
    {
        auto* p = new PLAYER;
        database.players.add(p);
        database.active_players.add(p);
        // The id is the count after the add, so two players never share one as long as nobody is
        // taken out of the list.
        p->id = database.players.count;
        p->mlb_service_years = uint8_t(years);
        p->mlb_service_days = int16_t(days);
        p->mlb_service_days_this_year = int16_t(days_this_year);
        // Without this line the player is no candidate for the early ranking, whatever his service
        // days are.
        if (line) {
            auto* l = new BASIC_BATTING_STATS;
            l->year = CURRENT_YEAR;
            l->league_id = LEAGUE_ID;
            l->team_id = 1;
            p->batting_lines.add(l);
        }
        return p;
    }
    // Twenty candidates one year short, ranked by days 200, 199, ... 181.
    std::vector<PLAYER*> twenty_candidates()
    {
        std::vector<PLAYER*> list;
        for (int32_t i = 0; i < 20; ++i)
            list.push_back(add_player(2, 200 - i, 30));
        return list;
    }
    int32_t count_early(const std::vector<PLAYER*>& list, bool any_time)
    {
        // The first question builds the ranking and the others reuse it, since nothing it depends
        // on changes within the loop.
        int32_t n = 0;
        for (PLAYER* p : list)
            n += league->is_early_arbitration_eligible(p, any_time) ? 1 : 0;
        return n;
    }
};

TEST_F(ServiceTime, StatusByServiceYearsAgainstTheMinimums)
{
    // A zero A means no arbitration stage, so {0, 6, 5} stays pre-arbitration right up to free
    // agency. A zero F switches off all three rights, so even nine years in {3, 0, 9} give
    // nothing.
    struct CASE {
        int a, f, y;
        bool pre, arbitration, free_agent;
    } cases[] = {
        {3, 6, 0, true, false, false},  {3, 6, 2, true, false, false},  {3, 6, 3, false, true, false},
        {3, 6, 5, false, true, false},  {3, 6, 6, false, false, true},  {0, 6, 5, true, false, false},
        {0, 6, 6, false, false, true},  {3, 0, 2, false, false, false}, {3, 0, 9, false, false, false},
        {0, 0, 1, false, false, false},
    };
    for (const CASE& c : cases) {
        league->rules_salary_arbitration_minimum_years = uint16_t(c.a);
        league->rules_fa_minimum_years = uint16_t(c.f);
        // No batting line: the early ranking never lifts him.
        PLAYER* p = add_player(c.y, 100, 20, false);
        SCOPED_TRACE(testing::Message() << "A " << c.a << " F " << c.f << " Y " << c.y);
        EXPECT_EQ(league->is_pre_arbitration(p), c.pre);
        EXPECT_EQ(league->is_arbitration_eligible(p), c.arbitration);
        EXPECT_EQ(league->is_free_agent_eligible(p), c.free_agent);
        // In the offseason the five-year man of {3, 6, 5} is not credited with his missing year,
        // so both free-agency questions must agree.
        EXPECT_EQ(league->will_be_free_agent(p), c.free_agent);
    }
    EXPECT_FALSE(league->is_pre_arbitration(nullptr));
    EXPECT_FALSE(league->is_arbitration_eligible(nullptr));
    // any_time skips the season and filing checks, so the null player himself has to be turned
    // down.
    EXPECT_FALSE(league->is_early_arbitration_eligible(nullptr, true));
}

TEST_F(ServiceTime, EarlyRankingTakesTheTopShareAndItsTies)
{
    std::vector<PLAYER*> list = twenty_candidates();
    // c = round(0.17 * 20) = 3: positions 0..3 qualify.
    EXPECT_EQ(count_early(list, false), 4);
    // He has two years where A is 3, so only the early ranking can make him eligible; position 3
    // is the last one inside.
    EXPECT_TRUE(league->is_arbitration_eligible(list[3]));
    EXPECT_FALSE(league->is_arbitration_eligible(list[4]));

    // The fifth tied with the fourth qualifies too, the sixth does not.
    list[4]->mlb_service_days = list[3]->mlb_service_days;
    // Date, season and rules are as before, so without this call the kept ranking would still
    // answer with the old days. In the new one the cut is 197 days: position 4 ties with it, and
    // position 5 with 195 ends the list.
    note_service_time_changed();
    EXPECT_EQ(count_early(list, false), 5);
    EXPECT_FALSE(league->is_early_arbitration_eligible(list[5], false));

    // Under the 2012 rules c = round(0.22 * 20) = 4.
    list[4]->mlb_service_days = 196;
    note_service_time_changed();
    // The 2012 flag is part of the ranking's rules key, so switching it forces a new ranking by
    // itself; the call above is for the changed days. Positions 0 to 4 now qualify without any
    // tie.
    league->cba_2012_rules = 1;
    EXPECT_EQ(count_early(list, false), 5);

    // Players without days this season, without a line or of other service
    // years are no candidates and leave the ranking as it was.
    add_player(2, 500, 0);
    add_player(2, 500, 10, false);
    add_player(3, 500, 10);
    note_service_time_changed();
    EXPECT_EQ(count_early(list, false), 5);
}

TEST_F(ServiceTime, EarlyRankingOnlyInTheOffseasonBeforeTheFiling)
{
    std::vector<PLAYER*> list = twenty_candidates();
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    EXPECT_EQ(count_early(list, false), 0);
    // any_time ranks the same twenty players by the same share and only drops the demand for the
    // offseason and a coming filing.
    EXPECT_EQ(count_early(list, true), 4);
    // is_arbitration_eligible() asks with any_time false, so even the top-ranked player gets no
    // early right during the season.
    EXPECT_FALSE(league->is_arbitration_eligible(list[0]));

    league->league_state = LEAGUE_STATE_OFFSEASON;
    world()->current_date = date(10, 31);  // the filing has passed
    EXPECT_EQ(count_early(list, false), 0);
    EXPECT_EQ(count_early(list, true), 4);
}

TEST_F(ServiceTime, KeptRankingGivesTheSameAnswersAsAFreshOne)
{
    std::vector<PLAYER*> list;
    // The first fifty players get the days 0 to 49 once each, shuffled, and the last ten repeat
    // the first ten, which makes ties. Every seventh has no days this season, which leaves 51
    // candidates: c = round(0.17 * 51) = 9, so ten qualify, down to 41 days.
    for (int32_t i = 0; i < 60; ++i)
        list.push_back(add_player(2, (i * 37) % 50, i % 7 == 0 ? 0 : 5));
    auto answers = [&](bool fresh) {
        std::vector<bool> out;
        for (PLAYER* p : list) {
            // Dropping the ranking before each question has it built again for every player, to
            // compare with the one built once.
            if (fresh)
                league->forget_early_arbitration_ranking();
            out.push_back(league->is_early_arbitration_eligible(p, false));
        }
        return out;
    };
    const std::vector<bool> kept = answers(false);
    EXPECT_EQ(kept, answers(true));

    // A service change noted moves the kept ranking with it.
    list[1]->mlb_service_days = 999;
    // Still the old answer: the kept ranking knows him with 37 days, below the cut.
    EXPECT_FALSE(league->is_early_arbitration_eligible(list[1], false));
    note_service_time_changed();
    EXPECT_TRUE(league->is_early_arbitration_eligible(list[1], false));
    EXPECT_EQ(answers(false), answers(true));

    // So does the next day.
    list[2]->mlb_service_days = 998;
    // No call to note_service_time_changed() here: the new date alone must make the ranking stale.
    world()->current_date = date(10, 11);
    EXPECT_TRUE(league->is_early_arbitration_eligible(list[2], false));
}

TEST_F(ServiceTime, WillBeFreeAgentWhenTheSeasonStillGivesTheMissingDays)
{
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    world()->current_date = date(9, 1);
    // 150 days beyond five years: 22 days missing; 100 gained this season.
    PLAYER* p = add_player(5, 150, 100);
    EXPECT_FALSE(league->will_be_free_agent(p));  // no season end known

    world()->add_event(date(10, 1), LEAGUE_EVENT_REGULAR_SEASON_ENDS, LEAGUE_ID, "End");
    EXPECT_TRUE(league->will_be_free_agent(p));  // 30 days to go
    world()->current_date = date(9, 21);
    EXPECT_FALSE(league->will_be_free_agent(p));  // 10 days to go
    // The date goes back to where the answer was yes, so that only the state can turn it to no.
    world()->current_date = date(9, 1);
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    EXPECT_FALSE(league->will_be_free_agent(p));
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    p->mlb_service_days_this_year = 160;  // 172 - 160 = 12 < 22
    EXPECT_FALSE(league->will_be_free_agent(p));
    p->mlb_service_days_this_year = 100;
    league->rules_min_service_days = 0;  // no service days: never, no division by 0
    EXPECT_FALSE(league->will_be_free_agent(p));
}

TEST_F(ServiceTime, PreparedOfferTakesTheSeasonItStartsIn)
{
    PLAYER* p = add_player(4, 0, 0);
    // Three years with current year 1 leave two, so an extension starts in CURRENT_YEAR + 2. Once
    // the filing has passed in the offseason, the expected start moves one year further.
    p->contract.years = 3;
    p->contract.current_year = 1;
    league->rules_minimum_salary = 500000;
    struct CASE {
        uint8_t state;
        bool filing_ahead;
        int32_t kind, season;
    } cases[] = {
        {LEAGUE_STATE_REGULAR_SEASON, true, OFFER_KIND_FREE_AGENT, CURRENT_YEAR},
        {LEAGUE_STATE_PLAYOFFS, true, OFFER_KIND_FREE_AGENT, CURRENT_YEAR},
        {LEAGUE_STATE_OFFSEASON, true, OFFER_KIND_FREE_AGENT, CURRENT_YEAR + 1},
        {LEAGUE_STATE_REGULAR_SEASON, true, OFFER_KIND_EXTENSION, CURRENT_YEAR + 2},
        {LEAGUE_STATE_OFFSEASON, true, OFFER_KIND_EXTENSION, CURRENT_YEAR + 2},
        {LEAGUE_STATE_OFFSEASON, false, OFFER_KIND_EXTENSION, CURRENT_YEAR + 3},
    };
    for (const CASE& c : cases) {
        league->league_state = c.state;
        // 10 November lies behind the filing of 30 October that SetUp() added.
        world()->current_date = c.filing_ahead ? date(10, 10) : date(11, 10);
        CONTRACT_OFFER offer;
        offer.prepare(c.kind, 2, p->id, true);
        SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " kind " << c.kind);
        EXPECT_EQ(offer.season_year, c.season);
        EXPECT_EQ(offer.contract_league_id, LEAGUE_ID);
        EXPECT_EQ(offer.years, 1);
        EXPECT_EQ(offer.salary[0], 500000);
        EXPECT_EQ(offer.offer_kind, c.kind);
        EXPECT_TRUE(offer.offer_date.equals(world()->current_date));
    }
}

}  // namespace
