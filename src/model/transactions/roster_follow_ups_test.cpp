// What follows a new active roster: players who lost their place are
// listed, designated or released by their standing; an out-of-options
// prospect keeps his place over a cheap weaker arm; the 40-man roster's
// passes and its Rule 5 day; the playoff roster from the eligible players.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/transactions/organisation_test_world.h"
#include "model/transactions/roster_run.h"
#include "model/transactions/team_transactions.h"

namespace {

class RosterFollowUps : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->rotation_size = 0;
        league->relievers_non_dh = 0;
        league->position_players_non_dh = 0;
        league->rules_financials = 0;
        league->rules_minor_league_options = 1;
        league->rules_waiver_period_length = 3;
    }

    PLAYER* hitter(TEAM* team, int16_t overall, bool active)
    {
        PLAYER* p = player_of(team, active);
        p->position = 3;
        p->best_position_cache = 3;
        p->values.overall_value = overall;
        p->scouted_values = p->values;
        return p;
    }

    PLAYER* reliever(TEAM* team, int16_t overall, int16_t talent, bool active)
    {
        PLAYER* p = player_of(team, active);
        p->position = 1;
        p->role = 12;
        p->best_position_cache = 1;
        p->values.overall_value = overall;
        p->values.pitching_value = overall;
        p->values.talent_value = talent;
        p->scouted_values = p->values;
        return p;
    }

    void select()
    {
        top->build_organization_list();
        top->select_active_roster(true);
    }

    bool transactions_hold(const char* text) const
    {
        return std::string(top->transactions_text.c_str()).find(text) != std::string::npos;
    }

    bool major_transactions_hold(const char* text) const
    {
        return std::string(top->major_transactions_text.c_str()).find(text) != std::string::npos;
    }

    void add_event_today(int32_t type)
    {
        auto* event = new LEAGUE_EVENT;
        event->type = type;
        event->league_id = 1;
        event->start_date = database->world->current_date;
        database->world->league_events.add(event);
    }
};

// One active place, a star who keeps it, and the reliever who loses it.
TEST_F(RosterFollowUps, ADroppedPlayerIsListedDesignatedOrReleasedByHisStanding)
{
    enum OUTCOME { STAYS, REVOCABLE_WAIVERS, IRREVOCABLE_WAIVERS, RELEASED, SIXTY_DAY_LIST };
    struct CASE {
        const char* name;
        int32_t service_years;
        int16_t options_used;
        bool must_be_active;
        int16_t injury_days;
        uint16_t waiver_period;
        bool bulk;
        OUTCOME outcome;
        const char* text;
    };
    const CASE cases[] = {
        {"a veteran who can refuse", 6, 0, false, 0, 3, false, REVOCABLE_WAIVERS,
         " was designated for assignment and placed on waivers (from active)."},
        {"a veteran without a waiver period", 6, 0, false, 0, 0, false, RELEASED, nullptr},
        {"out of options", 2, 3, false, 0, 3, false, IRREVOCABLE_WAIVERS,
         " was designated for assignment and placed on irrevocable waivers."},
        {"a Rule 5 pick", 0, 0, true, 0, 3, false, RELEASED, nullptr},
        {"hurt for 70 days", 0, 0, false, 70, 3, false, SIXTY_DAY_LIST, nullptr},
        {"anyone else", 2, 1, false, 0, 3, false, STAYS, nullptr},
        {"a veteran during a bulk set-up", 6, 0, false, 0, 3, true, STAYS, nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TEAM* affiliate = add_affiliate(2);
        league->rules_active_roster_limit = 1;
        league->rules_secondary_roster_limit = 0;
        league->rules_waiver_period_length = c.waiver_period;
        database->bulk_setup_in_progress = c.bulk ? 1 : 0;
        PLAYER* star = hitter(top, 900, true);
        PLAYER* p = reliever(top, 100, 100, true);
        p->mlb_service_years = uint8_t(c.service_years);
        p->contract.is_major = 1;
        p->contract.years = 1;
        p->contract.salary[0] = 2 * MINIMUM_SALARY;
        p->options_used = c.options_used;
        p->must_be_active = c.must_be_active ? 1 : 0;
        if (c.injury_days > 0) {
            p->injury_is_injured = 1;
            p->injury_left = c.injury_days;
        }
        select();

        EXPECT_TRUE(top->is_on_active_roster(star->id));
        EXPECT_FALSE(top->is_on_active_roster(p->id));
        EXPECT_EQ(p->designated_for_assignment != 0,
                  c.outcome == REVOCABLE_WAIVERS || c.outcome == IRREVOCABLE_WAIVERS);
        EXPECT_EQ(p->is_on_waivers != 0, c.outcome == REVOCABLE_WAIVERS || c.outcome == IRREVOCABLE_WAIVERS);
        EXPECT_EQ(p->irrevocable_waivers != 0, c.outcome == IRREVOCABLE_WAIVERS);
        EXPECT_EQ(p->team_id == 0, c.outcome == RELEASED);
        EXPECT_EQ(top->is_on_disabled_list(p->id, true) && p->is_on_dl60, c.outcome == SIXTY_DAY_LIST);
        if (c.outcome == STAYS) {
            // In the organisation, wherever the levels' distribution put him.
            EXPECT_EQ(slots_holding(*top, ROSTER_ALL, p->id) + slots_holding(*affiliate, ROSTER_ALL, p->id), 1);
        }
        if (c.text) {
            // The major mark follows his place on the active roster.
            EXPECT_TRUE(transactions_hold(c.text));
            EXPECT_TRUE(major_transactions_hold(c.text));
        }
        if (c.bulk) {
            EXPECT_EQ(std::string(top->transactions_text.c_str()).find("designated"), std::string::npos);
        }
        TearDown();
    }
    SetUp();
}

// Several players lose their place in one run, in every order of those
// left to be sent down and those moved: each gets what his standing asks,
// as the lists stand after the moves of those before him.
TEST_F(RosterFollowUps, SeveralDroppedPlayersOfOneRunEachGetWhatTheirStandingAsks)
{
    enum KIND { SENT_DOWN, MUST_BE_ACTIVE, HURT };
    const std::vector<std::vector<KIND>> orders = {
        {SENT_DOWN, MUST_BE_ACTIVE, SENT_DOWN, HURT},
        {MUST_BE_ACTIVE, SENT_DOWN, HURT, SENT_DOWN},
        {HURT, MUST_BE_ACTIVE, SENT_DOWN},
    };
    for (const std::vector<KIND>& order : orders) {
        SetUp();
        TEAM* affiliate = add_affiliate(2);
        league->rules_active_roster_limit = 1;
        league->rules_secondary_roster_limit = 0;
        PLAYER* star = hitter(top, 900, true);
        std::vector<PLAYER*> dropped;
        for (KIND kind : order) {
            PLAYER* p = reliever(top, int16_t(100 - dropped.size()), 100, true);
            p->options_used = 1;
            p->must_be_active = kind == MUST_BE_ACTIVE ? 1 : 0;
            if (kind == HURT) {
                p->injury_is_injured = 1;
                p->injury_left = 70;
            }
            dropped.push_back(p);
        }
        select();
        EXPECT_TRUE(top->is_on_active_roster(star->id));
        for (size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "order " << (&order - &orders[0]) << " player " << i);
            const PLAYER* p = dropped[i];
            EXPECT_FALSE(top->is_on_active_roster(p->id));
            EXPECT_EQ(p->team_id == 0, order[i] == MUST_BE_ACTIVE);
            EXPECT_EQ(top->is_on_disabled_list(p->id, true) && p->is_on_dl60, order[i] == HURT);
            if (order[i] == SENT_DOWN) {
                EXPECT_EQ(p->designated_for_assignment, 0);
                EXPECT_EQ(slots_holding(*top, ROSTER_ALL, p->id) + slots_holding(*affiliate, ROSTER_ALL, p->id), 1);
            }
        }
        TearDown();
    }
    SetUp();
}

TEST_F(RosterFollowUps, AnOutOfOptionsTopProspectTakesTheActivePlaceOfACheapWeakerArm)
{
    for (const bool prospect : {true, false}) {
        SCOPED_TRACE(prospect ? "a top-99 prospect" : "no prospect");
        SetUp();
        league->rules_active_roster_limit = 2;
        league->rules_secondary_roster_limit = 0;
        PLAYER* star = hitter(top, 900, true);
        star->values.talent_value = 2000;
        star->scouted_values = star->values;
        PLAYER* weak = reliever(top, 300, 100, true);
        weak->contract.is_major = 1;
        weak->contract.years = 1;
        weak->contract.salary[0] = MINIMUM_SALARY;
        PLAYER* out = reliever(top, 100, 400, true);
        out->age = 30;
        out->options_used = 3;
        out->prospect_rank = prospect ? 99 : 0;
        select();

        EXPECT_TRUE(top->is_on_active_roster(star->id));
        EXPECT_EQ(top->is_on_active_roster(out->id), prospect);
        EXPECT_EQ(top->is_on_active_roster(weak->id), !prospect);
        EXPECT_EQ(out->irrevocable_waivers != 0, !prospect);
        EXPECT_EQ(transactions_hold(" was designated for assignment and placed on irrevocable waivers."), !prospect);
        // The arm who gave up his place goes down quietly: he has options.
        EXPECT_EQ(weak->designated_for_assignment, 0);
        EXPECT_EQ(slots_holding(*top, ROSTER_ALL, weak->id), 1);
        TearDown();
    }
    SetUp();
}

TEST_F(RosterFollowUps, ANeverProtectedMinorLeaguerJoinsTheFortyManRosterOnlyOnTheRuleFiveDay)
{
    TEAM* affiliate = add_affiliate(2);
    league->rules_active_roster_limit = 1;
    league->position_potential_ref[6] = 100;
    PLAYER* regular = hitter(top, 500, true);
    PLAYER* minor = player_of(affiliate, false);
    minor->contract.is_major = 0;
    minor->values.talent_value = 80;  // round(0.8 x 100) is enough
    minor->scouted_values = minor->values;
    minor->pro_service_years = 3;
    minor->years_protected_from_rule_5 = 4;
    for (const bool rule5_day : {false, true}) {
        SCOPED_TRACE(rule5_day ? "the Rule 5 day" : "another day");
        if (rule5_day)
            add_event_today(LEAGUE_EVENT_RULE_5_DRAFT);
        top->transactions_text.set("");
        select();
        EXPECT_TRUE(top->is_on_40_man_roster(regular->id));
        EXPECT_EQ(top->is_on_40_man_roster(minor->id), rule5_day);
        EXPECT_EQ(minor->is_on_secondary != 0, rule5_day);
        // The regular's first day on it, then the minor leaguer's.
        EXPECT_TRUE(transactions_hold(" was placed on the 40-man roster."));
    }
    // While his protection from the draft still runs he stays off.
    for (int32_t& id : top->rosters.edit(ROSTER_40_MAN))
        if (id == minor->id)
            id = 0;
    minor->years_protected_from_rule_5 = 5;
    select();
    EXPECT_FALSE(top->is_on_40_man_roster(minor->id));
}

// Thirty teams rank 120 prospects into the first pass: the 120th goes in
// ahead of better players, the 121st waits for the last pass and loses.
TEST_F(RosterFollowUps, TheFirstFortyManPassTakesFourProspectsATeam)
{
    for (const int32_t teams : {30, 29}) {
        SCOPED_TRACE(teams);
        SetUp();
        auto* sub_league = new SUB_LEAGUE;
        auto* division = new DIVISION;
        for (int32_t id = 1; id <= teams; ++id)
            division->add_team_id(id);
        sub_league->divisions.add(division);
        league->sub_leagues.add(sub_league);
        league->rules_secondary_roster_limit = 2;
        TEAM* affiliate = add_affiliate(2);
        auto protected_player = [&](int16_t talent, uint16_t rank) {
            PLAYER* p = player_of(affiliate, false);
            p->values.talent_value = talent;
            p->scouted_values = p->values;
            p->prospect_rank = rank;
            p->age = 27;
            put(top, ROSTER_40_MAN, p->id);
            p->was_on_secondary = 1;
            return p;
        };
        PLAYER* rank120 = protected_player(100, 120);
        PLAYER* rank121 = protected_player(500, 121);
        PLAYER* best = protected_player(900, 0);
        top->manage_40_man_roster();

        EXPECT_TRUE(top->is_on_40_man_roster(best->id));
        EXPECT_EQ(top->is_on_40_man_roster(rank120->id), teams == 30);
        EXPECT_EQ(top->is_on_40_man_roster(rank121->id), teams == 29);
        PLAYER* loser = teams == 30 ? rank121 : rank120;
        EXPECT_TRUE(loser->designated_for_assignment);
        EXPECT_TRUE(loser->irrevocable_waivers);
        EXPECT_TRUE(transactions_hold(" was designated for assignment, placed on waivers and taken off the 40-man roster."));
        TearDown();
    }
    SetUp();
}

// The 40-man rebuild reads the lists as they stand, in each rebuild: the
// active players and those on the club's own 60-day list who are not on the
// long list hold their places, the best of the protected rest fill it, and
// each one who lost his place is designated in turn. A second rebuild at
// once finds the same roster and designates nobody more.
TEST_F(RosterFollowUps, TheFortyManRebuildReadsTheListsAsTheyStand)
{
    league->rules_secondary_roster_limit = 4;
    PLAYER* active = hitter(top, 500, true);
    PLAYER* short_list = hitter(top, 100, false);
    put(top, ROSTER_DL60, short_list->id);
    PLAYER* long_list = hitter(top, 100, false);
    put(top, ROSTER_DL60, long_list->id);
    long_list->is_on_dl60 = 1;
    long_list->was_on_secondary = 1;
    put(top, ROSTER_40_MAN, long_list->id);
    std::vector<PLAYER*> protected_players;
    for (int16_t talent : {900, 800, 700, 600}) {
        PLAYER* p = hitter(top, 100, false);
        p->values.talent_value = talent;
        p->scouted_values = p->values;
        p->age = 30;
        p->was_on_secondary = 1;
        put(top, ROSTER_40_MAN, p->id);
        protected_players.push_back(p);
    }
    auto on_40 = [&](const PLAYER* p) { return top->is_on_40_man_roster(p->id); };
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        SCOPED_TRACE(rebuild);
        top->build_organization_list();
        top->manage_40_man_roster();
        EXPECT_TRUE(on_40(active));
        EXPECT_TRUE(on_40(short_list));
        EXPECT_FALSE(on_40(long_list));
        EXPECT_EQ(long_list->designated_for_assignment, 0);
        for (size_t i = 0; i < protected_players.size(); ++i) {
            const PLAYER* p = protected_players[i];
            EXPECT_EQ(on_40(p), i < 2) << i;
            EXPECT_EQ(p->is_on_secondary != 0, i < 2) << i;
            EXPECT_EQ(p->designated_for_assignment != 0, i >= 2) << i;
        }
        EXPECT_EQ(top->count_40_man_roster(), 4);
    }
}

// A protected player who loses his 40-man place is fought for only when he
// is worth it and can take the active place of a cheap weaker arm: then the
// arm goes on waivers, otherwise he does.
TEST_F(RosterFollowUps, APlayerWhoLosesHisFortyManPlaceIsFoughtForOnlyWhereHeCanTakeAnActivePlace)
{
    struct CASE {
        const char* name;
        uint16_t prospect_rank;
        bool was_active;
        bool on_dl;
        bool fought_for;
    };
    const CASE cases[] = {
        {"a top-99 prospect who was active", 50, true, false, true},
        {"a top-99 prospect on the short disabled list", 99, false, true, true},
        {"a top-99 prospect of the minors", 50, false, false, false},
        {"a prospect ranked past 99 who was active", 100, true, false, false},
        {"no prospect who was active", 0, true, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        league->rules_active_roster_limit = 2;
        league->rules_secondary_roster_limit = 2;
        PLAYER* star = hitter(top, 900, true);
        star->values.talent_value = 2000;
        star->scouted_values = star->values;
        PLAYER* weak = reliever(top, 300, 100, true);
        weak->contract.is_major = 1;
        weak->contract.years = 1;
        weak->contract.salary[0] = MINIMUM_SALARY;
        PLAYER* p = reliever(top, 100, 400, false);
        p->age = 30;
        p->prospect_rank = c.prospect_rank;
        for (PLAYER* on_40 : {star, weak, p}) {
            put(top, ROSTER_40_MAN, on_40->id);
            on_40->was_on_secondary = 1;
        }
        star->was_on_active = weak->was_on_active = 1;
        p->was_on_active = c.was_active ? 1 : 0;
        p->is_on_dl = c.on_dl ? 1 : 0;
        top->build_organization_list();
        top->manage_40_man_roster();

        EXPECT_TRUE(top->is_on_40_man_roster(star->id));
        EXPECT_EQ(top->is_on_40_man_roster(p->id), c.fought_for);
        EXPECT_EQ(top->is_on_active_roster(p->id), c.fought_for);
        EXPECT_EQ(top->is_on_40_man_roster(weak->id), !c.fought_for);
        EXPECT_EQ(p->designated_for_assignment != 0, !c.fought_for);
        EXPECT_EQ(weak->designated_for_assignment != 0, c.fought_for);
        EXPECT_EQ(star->designated_for_assignment, 0);
        TearDown();
    }
    SetUp();
}

// A damaged file lists one player on two clubs of the organisation: the
// rosters filled from empty give him one place each, and everyone else
// still finds his.
TEST_F(RosterFollowUps, APlayerListedTwiceTakesOnePlaceOnEachRoster)
{
    TEAM* affiliate = add_affiliate(2);
    league->rules_active_roster_limit = 3;
    league->rules_secondary_roster_limit = 40;
    PLAYER* twice = hitter(top, 600, true);
    put(affiliate, ROSTER_ALL, twice->id);
    PLAYER* other = hitter(top, 500, true);
    select();
    auto places = [](const TEAM* team, int32_t list, int32_t id) {
        return std::count(std::begin(team->rosters[list]), std::end(team->rosters[list]), id);
    };
    EXPECT_EQ(places(top, ROSTER_ACTIVE, twice->id), 1);
    EXPECT_EQ(places(top, ROSTER_40_MAN, twice->id), 1);
    EXPECT_EQ(places(top, ROSTER_ACTIVE, other->id), 1);
    EXPECT_EQ(places(top, ROSTER_40_MAN, other->id), 1);
}

// The affiliate's players the run chooses move up to the top team's roster
// list, one place each, and leave the affiliate's; the top team's own active
// players keep the one place they hold. However many come up, each is asked
// against the list as the moves before his left it.
TEST_F(RosterFollowUps, ChosenAffiliatePlayersMoveUpToOnePlaceOnTheTopList)
{
    TEAM* affiliate = add_affiliate(2);
    league->rules_secondary_roster_limit = 40;
    for (int32_t coming_up : {1, 2, 4}) {
        SCOPED_TRACE(coming_up);
        league->rules_active_roster_limit = 2 + coming_up;
        std::ranges::fill(top->rosters.edit(ROSTER_ALL), 0);
        std::ranges::fill(top->rosters.edit(ROSTER_ACTIVE), 0);
        std::ranges::fill(affiliate->rosters.edit(ROSTER_ALL), 0);
        std::vector<PLAYER*> own = {hitter(top, 400, true), hitter(top, 390, true)};
        std::vector<PLAYER*> up;
        for (int32_t i = 0; i < coming_up; ++i)
            up.push_back(hitter(affiliate, int16_t(900 - i), false));
        PLAYER* stays_down = hitter(affiliate, 100, false);
        select();
        for (const PLAYER* p : own) {
            EXPECT_EQ(slots_holding(*top, ROSTER_ALL, p->id), 1);
            EXPECT_EQ(slots_holding(*top, ROSTER_ACTIVE, p->id), 1);
        }
        for (const PLAYER* p : up) {
            EXPECT_EQ(slots_holding(*top, ROSTER_ALL, p->id), 1);
            EXPECT_EQ(slots_holding(*top, ROSTER_ACTIVE, p->id), 1);
            EXPECT_EQ(slots_holding(*affiliate, ROSTER_ALL, p->id), 0);
            EXPECT_EQ(p->team_id, top->team_id);
        }
        EXPECT_EQ(slots_holding(*top, ROSTER_ALL, stays_down->id), 0);
    }
}

// A damaged file lists an affiliate's player twice on the top team's active
// roster: his first turn moves him up, and his second finds him on the top
// team's roster list as that move left it, so he is not placed again.
TEST_F(RosterFollowUps, AnAffiliatePlayerListedTwiceOnTheActiveRosterMovesUpOnce)
{
    TEAM* affiliate = add_affiliate(2);
    league->rules_active_roster_limit = 5;
    league->rules_secondary_roster_limit = 0;
    PLAYER* own = hitter(top, 400, true);
    PLAYER* twice = hitter(affiliate, 500, false);
    put(top, ROSTER_ACTIVE, twice->id);
    put(top, ROSTER_ACTIVE, twice->id);
    ROSTER_RUN run(top, league);
    run_roster_follow_ups(run, true);
    EXPECT_EQ(slots_holding(*top, ROSTER_ALL, twice->id), 1);
    EXPECT_EQ(slots_holding(*top, ROSTER_ALL, own->id), 1);
    EXPECT_EQ(slots_holding(*affiliate, ROSTER_ALL, twice->id), 0);
    EXPECT_EQ(twice->team_id, top->team_id);
    EXPECT_FALSE(transactions_hold(" on the active roster."));
}

TEST_F(RosterFollowUps, ThePlayoffRosterIsChosenFromTheHealthyEligiblePlayers)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->postseason_roster_rules = 1;
    league->rules_active_roster_limit = 2;
    league->rules_secondary_roster_limit = 0;
    TEAM* other = add_team(1);
    start_series(top, other);
    PLAYER* first = hitter(top, 500, true);
    PLAYER* second = hitter(top, 300, true);
    PLAYER* ineligible = hitter(top, 900, true);
    PLAYER* listed = hitter(top, 800, false);
    PLAYER* last = hitter(top, 100, true);
    for (PLAYER* p : {first, second, listed, last})
        p->playoff_eligible = 1;
    put(top, ROSTER_DL60, listed->id);
    listed->injury_is_injured = 1;
    listed->injury_left = 10;
    listed->is_on_dl = 1;
    select();
    EXPECT_EQ(top->count_playoff_roster(), 2);
    EXPECT_TRUE(top->is_on_playoff_roster(first->id));
    EXPECT_TRUE(top->is_on_playoff_roster(second->id));
    for (PLAYER* p : {ineligible, listed, last})
        EXPECT_FALSE(top->is_on_playoff_roster(p->id)) << p->id;

    // A team that plays no series keeps the playoff roster it has.
    league->playoff_series.remove_all();
    select();
    EXPECT_TRUE(top->is_on_playoff_roster(first->id));
    EXPECT_TRUE(top->is_on_playoff_roster(second->id));
}

// A league that never marked who may play in its playoffs (no roster
// expansion day) marks its clubs' players now rather than leave the team
// nobody to play its series with.
TEST_F(RosterFollowUps, APlayoffRosterWithNobodyMarkedEligibleMarksTheLeaguesPlayersFirst)
{
    league->league_state = LEAGUE_STATE_PLAYOFFS;
    league->postseason_roster_rules = 1;
    league->rules_active_roster_limit = 2;
    league->rules_secondary_roster_limit = 0;
    auto* sub_league = new SUB_LEAGUE;
    auto* division = new DIVISION;
    division->add_team_id(top->team_id);
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    start_series(top, nullptr);
    PLAYER* first = hitter(top, 500, true);
    PLAYER* second = hitter(top, 300, true);
    hitter(top, 100, true);
    select();
    EXPECT_EQ(top->count_playoff_roster(), 2);
    EXPECT_TRUE(top->is_on_playoff_roster(first->id));
    EXPECT_TRUE(top->is_on_playoff_roster(second->id));
    EXPECT_TRUE(first->playoff_eligible);
}

}  // namespace
