/*
 * Checks the league record itself: how it finds its clubs, what a new league starts with, and how
 * its small operations treat their lists. The club tests build a tree of ids and resolve them
 * through the global databases, which the tear-down sets back to null. The default tests construct
 * a league and compare it with tables of expected values, with the width of each scalar member
 * checked while compiling. The remaining tests cover history lookup, the clearing of series and
 * values, destruction with filled lists, and the search for a parent league, which works on a
 * database passed in rather than on the global one.
 */
#include "model/league/league.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "model/database/database.h"
#include "model/league/league_accomplishment.h"
#include "model/league/league_historical_lineup.h"
#include "model/league/league_historical_transaction.h"
#include "model/league/league_history.h"
#include "model/league/league_history_note.h"
#include "model/league/league_trans.h"
#include "model/league/league_value.h"
#include "model/player/batting_stats.h"
#include "model/season/playoff_series.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/image.h"

namespace {

// Turns a list of untyped pointers into ids that can be compared and printed. Every entry is
// dereferenced, so the list may hold no null; get_teams leaves out ids it cannot resolve, which
// keeps that true here.
std::vector<int32_t> team_ids(const PTRARRAY& list)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.count; ++i)
        ids.push_back(static_cast<const TEAM*>(list.get(i))->team_id);
    return ids;
}

// Two sub-leagues of two divisions; team ids 1 to 6 exist, 9 does not.
class LeagueTeams : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Ids are given in the order of adding, so team id n sits at index n - 1. The lookup by id
        // relies on this, and the test that empties slots uses it too.
        for (int32_t id = 1; id <= 6; ++id) {
            TEAM* team = new TEAM("City", "CTY", "Nicks");
            team->team_id = id;
            database.teams.add(team);
        }
        // One list per division, picked by s * 2 + d: sub-league 1, division 1 is entry 3 and gets
        // 6, 5 and 4. The ids are out of order so that a sorted result would be noticed, and one
        // division is left empty.
        std::vector<std::vector<int32_t>> divisions = {{3, 1}, {9, 2}, {}, {6, 5, 4}};
        for (int s = 0; s < 2; ++s) {
            SUB_LEAGUE* sub_league = new SUB_LEAGUE;
            for (int d = 0; d < 2; ++d) {
                DIVISION* division = new DIVISION;
                for (int32_t id : divisions[s * 2 + d])
                    division->add_team_id(id);
                sub_league->divisions.add(division);
            }
            league.sub_leagues.add(sub_league);
        }
        // The league stores ids only and finds the teams through this global, so without it the
        // lists would come back empty.
        current_database = &database;
    }
    void TearDown() override
    {
        // Both globals are cleared because they may point at databases that end with the test, and
        // the next test must not look up teams in them.
        current_database = nullptr;
        creation_database = nullptr;
    }

    DATABASE database{"Teams.lg"};
    LEAGUE league;
};

TEST_F(LeagueTeams, TeamsComeInTreeOrderAndUnknownIdsAreSkipped)
{
    // The list borrows its teams and the database owns them: clearing it, as the calls below do,
    // leaves the teams alive for the next lookup.
    PTRARRAY list;
    league.get_teams(&list, true);
    // Traced through the tree: 3 and 1, then 9 skipped and 2, nothing from the empty division,
    // then 6, 5 and 4.
    EXPECT_EQ(team_ids(list), (std::vector<int32_t>{3, 1, 2, 6, 5, 4}));

    // Without clearing, the teams are appended: twice gives every team twice.
    league.get_teams(&list, false);
    EXPECT_EQ(list.count, 12);
    league.get_teams(&list, true);
    EXPECT_EQ(list.count, 6);

    // A deleted slot and no database at all resolve nothing.
    delete database.get_team(1);
    // The slot is set to null, not taken out, so the ids behind it still match their places. Id 1
    // then finds an empty slot and is skipped just as the unknown 9 is.
    database.teams.data[0] = nullptr;
    delete database.get_team(2);
    database.teams.data[1] = nullptr;
    league.get_teams(&list, true);
    EXPECT_EQ(team_ids(list), (std::vector<int32_t>{3, 6, 5, 4}));
    current_database = nullptr;
    // The list held four teams before this call, so the 0 shows that clearing happens even when
    // there is no database to look in.
    league.get_teams(&list, true);
    EXPECT_EQ(list.count, 0);
}

TEST_F(LeagueTeams, TheCreationDatabaseResolvesItsOwnTeams)
{
    // Holds a single team with id 1. The league lists seven ids in all, so six of them must find
    // nothing here, although the current database knows five of those six.
    DATABASE created("Created.lg");
    TEAM* team = new TEAM("New", "NEW", "Ones");
    team->team_id = 1;
    created.teams.add(team);

    PTRARRAY list;
    league.get_teams_from_creation_database(&list);
    EXPECT_EQ(list.count, 0);  // none is being created
    creation_database = &created;
    list.add(team);  // always emptied first
    league.get_teams_from_creation_database(&list);
    ASSERT_EQ(list.count, 1);
    // Compares the pointer, not the id: the current database also has a team 1, and only the
    // address tells which database answered.
    EXPECT_EQ(list.get(0), team);
}

TEST_F(LeagueTeams, DivisionsByIndex)
{
    EXPECT_EQ(league.get_division(1, 1)->get_team_id(2), 4);
    // The division holds three ids, so index 3 is one past the end and gives 0, the value that
    // stands for no team.
    EXPECT_EQ(league.get_division(1, 1)->get_team_id(3), 0);
    // Each call puts one index out of range, below or above, and leaves the other valid, so both
    // have to be checked on both sides. A caller gets null and must test for it.
    EXPECT_EQ(league.get_division(-1, 0), nullptr);
    EXPECT_EQ(league.get_division(2, 0), nullptr);
    EXPECT_EQ(league.get_division(0, 2), nullptr);
    EXPECT_EQ(league.get_division(0, -1), nullptr);
    EXPECT_EQ(league.get_sub_league(1), league.sub_leagues.get(1));
}

// Slots 0, 7 and 19 are used so that the count cannot stop at the first gap. A negative entry is
// not counted, so a plain test against zero would give 3 instead of 2.
TEST(Team, CountsTheAffiliateSlotsThatHoldATeam)
{
    TEAM team("Parent", "PAR", "Parents");
    EXPECT_EQ(team.count_affiliates(), 0);
    team.affiliates[0] = 4;
    team.affiliates[7] = -2;  // not a team
    team.affiliates[19] = 11;
    EXPECT_EQ(team.count_affiliates(), 2);
}

// ---- A new league's defaults.

// One scalar member: its declared type is checked at compile time (the
// stored form depends on the widths) and its value at run time.
struct DEFAULT_CASE {
    // The member's name as text, which is all a failure message has to tell one row from another.
    const char* member;
    // A double holds every 32-bit integer exactly, signed or unsigned, so integer and
    // floating-point members can share one table and still be compared without a tolerance.
    double value;
    double expected;
};

// Fails to compile when the member's declared type is not the expected one.
template <typename Expected, typename Declared>
constexpr const char* member_of_type(const char* member)
{
    // The types must be the same, not merely convertible, so a change from int16_t to uint16_t
    // stops the build even though the default value would still compare equal.
    static_assert(std::is_same_v<Expected, Declared>, "member has the wrong width");
    return member;
}

// Builds one row from a member's name. decltype works on LEAGUE::member without an object, while
// the value is read from a local variable that must be called league, so the macro fits only a
// test that declares one.
#define LEAGUE_DEFAULT(member, type, expected)                                         \
    DEFAULT_CASE                                                                       \
    {                                                                                  \
        member_of_type<type, decltype(LEAGUE::member)>(#member),                       \
            static_cast<double>(league.member), static_cast<double>(expected)          \
    }

TEST(LeagueDefaults, EveryScalarMemberHasItsWidthAndDefault)
{
    LEAGUE league;
    // A member added to the league is not covered until it gets a row here. The type column has to
    // be changed together with the declaration, or the build stops.
    const DEFAULT_CASE cases[] = {
        // Identity and links.
        LEAGUE_DEFAULT(league_id, int32_t, 0),
        LEAGUE_DEFAULT(nation_id, int32_t, 0),
        LEAGUE_DEFAULT(language_id, int32_t, 0),
        LEAGUE_DEFAULT(gender, int32_t, 0),
        LEAGUE_DEFAULT(association_id, int32_t, 0),
        LEAGUE_DEFAULT(parent_league_id, int32_t, 0),
        LEAGUE_DEFAULT(feeding_league_id, int16_t, 0),
        LEAGUE_DEFAULT(feeding_into_league_id, int16_t, 0),
        LEAGUE_DEFAULT(league_level, uint8_t, 0),
        LEAGUE_DEFAULT(historical_league, uint8_t, 0),
        LEAGUE_DEFAULT(historical_year, int16_t, 2013),
        LEAGUE_DEFAULT(deleted, uint8_t, 0),
        LEAGUE_DEFAULT(structure_changed, uint8_t, 0),
        LEAGUE_DEFAULT(background_color, uint32_t, 0),
        LEAGUE_DEFAULT(text_color, uint32_t, 0),
        LEAGUE_DEFAULT(was_duva6, uint8_t, 0),
        LEAGUE_DEFAULT(was_65, uint8_t, 0),
        LEAGUE_DEFAULT(foreigner_percentage, int16_t, 0),
        LEAGUE_DEFAULT(stats_detail, int32_t, 3),
        LEAGUE_DEFAULT(rts_broadcast, uint8_t, 0),
        LEAGUE_DEFAULT(extra_setting_60, int32_t, 0),
        LEAGUE_DEFAULT(extra_flag_12, uint8_t, 0),
        LEAGUE_DEFAULT(extra_flag_38, uint8_t, 0),
        // Season state.
        LEAGUE_DEFAULT(league_state, uint8_t, 0),
        LEAGUE_DEFAULT(season_year, int32_t, 2013),
        LEAGUE_DEFAULT(days_until_deadline, int32_t, -1),
        LEAGUE_DEFAULT(next_draft_type, int32_t, 0),
        LEAGUE_DEFAULT(trading_deadline, uint8_t, 0),
        LEAGUE_DEFAULT(winter_meetings, uint8_t, 0),
        LEAGUE_DEFAULT(arbitration_offering, uint8_t, 0),
        LEAGUE_DEFAULT(show_draft_pool, uint8_t, 0),
        LEAGUE_DEFAULT(rosters_expanded, uint8_t, 0),
        LEAGUE_DEFAULT(start_fantasy_draft, uint8_t, 0),
        LEAGUE_DEFAULT(fictional_players, uint8_t, 0),
        LEAGUE_DEFAULT(contracts_renewed, uint8_t, 0),
        LEAGUE_DEFAULT(awards_chosen, uint8_t, 0),
        LEAGUE_DEFAULT(draft_signing_period, uint8_t, 0),
        LEAGUE_DEFAULT(draft_has_supplemental_round, uint8_t, 0),
        LEAGUE_DEFAULT(regenerate_schedule, uint8_t, 0),
        LEAGUE_DEFAULT(schedule_length_changed, uint8_t, 0),
        LEAGUE_DEFAULT(champion_team_id, int32_t, 0),
        LEAGUE_DEFAULT(allstar_winner_sub_league, int32_t, 0),
        // Structure and playoffs.
        LEAGUE_DEFAULT(allstar_game, uint8_t, 1),
        LEAGUE_DEFAULT(auto_schedule_allstar, uint8_t, 1),
        LEAGUE_DEFAULT(allstar_team_id0, int32_t, 0),
        LEAGUE_DEFAULT(allstar_team_id1, int32_t, 0),
        LEAGUE_DEFAULT(playoffs_disabled, uint8_t, 0),
        LEAGUE_DEFAULT(playoff_mode, uint16_t, 0),
        LEAGUE_DEFAULT(playoff_round, uint16_t, 0),
        LEAGUE_DEFAULT(playoff_rounds, uint16_t, 0),
        LEAGUE_DEFAULT(playoff_wildcards, uint16_t, 0),
        LEAGUE_DEFAULT(split_season, uint8_t, 0),
        LEAGUE_DEFAULT(asg_home_field, uint8_t, 0),
        LEAGUE_DEFAULT(custom_playoffs, uint8_t, 0),
        LEAGUE_DEFAULT(later_rounds_reseed, int32_t, 0),
        LEAGUE_DEFAULT(wildcards_seeded_lowest, uint8_t, 0),
        // Rules.
        LEAGUE_DEFAULT(rules_rule_5, uint8_t, 1),
        LEAGUE_DEFAULT(rules_minor_league_options, uint8_t, 1),
        LEAGUE_DEFAULT(rules_trading, uint8_t, 1),
        LEAGUE_DEFAULT(rules_draft_pick_trading, uint8_t, 0),
        LEAGUE_DEFAULT(rules_financials, uint8_t, 1),
        LEAGUE_DEFAULT(rules_amateur_draft, uint8_t, 1),
        LEAGUE_DEFAULT(rules_fa_compensation, uint8_t, 1),
        LEAGUE_DEFAULT(rules_schedule_balanced, uint8_t, 0),
        LEAGUE_DEFAULT(rules_schedule_inter_league, uint8_t, 0),
        LEAGUE_DEFAULT(rules_schedule_force_start_day, uint8_t, 0),
        LEAGUE_DEFAULT(rules_schedule_preferred_start_day, uint16_t, 2),
        LEAGUE_DEFAULT(rules_trades_other_leagues, uint8_t, 1),
        LEAGUE_DEFAULT(rules_free_agents_from_other_leagues, uint8_t, 1),
        LEAGUE_DEFAULT(rules_free_agents_leave_other_leagues, uint8_t, 1),
        LEAGUE_DEFAULT(allstar_rule_old, uint8_t, 0),
        LEAGUE_DEFAULT(rules_spring_training, uint8_t, 0),
        LEAGUE_DEFAULT(draft_additional_players, uint8_t, 0),
        LEAGUE_DEFAULT(rules_active_roster_limit, uint16_t, 25),
        LEAGUE_DEFAULT(rules_secondary_roster_limit, uint16_t, 40),
        LEAGUE_DEFAULT(rules_expanded_roster_limit, uint16_t, 40),
        LEAGUE_DEFAULT(reserve_roster_limit, uint16_t, 0),
        LEAGUE_DEFAULT(rules_min_service_days, uint16_t, 172),
        LEAGUE_DEFAULT(rules_waiver_period_length, uint16_t, 3),
        LEAGUE_DEFAULT(rules_dfa_period_length, uint16_t, 10),
        LEAGUE_DEFAULT(rules_fa_minimum_years, uint16_t, 6),
        LEAGUE_DEFAULT(rules_salary_arbitration_minimum_years, uint16_t, 3),
        LEAGUE_DEFAULT(rules_minor_league_fa_minimum_years, uint16_t, 6),
        LEAGUE_DEFAULT(rules_foreigner_limit, int16_t, 0),
        LEAGUE_DEFAULT(rules_foreigner_pitcher_limit, uint16_t, 0),
        LEAGUE_DEFAULT(rules_foreigner_hitter_limit, uint16_t, 0),
        LEAGUE_DEFAULT(foreign_limit_by_team_nation, uint8_t, 1),
        LEAGUE_DEFAULT(rules_schedule_games_per_team, uint16_t, 0),
        LEAGUE_DEFAULT(rules_schedule_typical_series, uint16_t, 0),
        LEAGUE_DEFAULT(rules_amateur_draft_rounds, uint16_t, 0),
        LEAGUE_DEFAULT(draft_generate_rounds, uint8_t, 0),
        LEAGUE_DEFAULT(dl_minimum_days, uint8_t, 15),
        LEAGUE_DEFAULT(draft_pool_reveal_days, uint8_t, 30),
        LEAGUE_DEFAULT(refuse_assignment_disabled, uint8_t, 0),
        LEAGUE_DEFAULT(allow_ghost_players, uint8_t, 0),
        LEAGUE_DEFAULT(block_fictional_players, uint8_t, 0),
        LEAGUE_DEFAULT(trade_recently_drafted, uint8_t, 0),
        LEAGUE_DEFAULT(veteran_trade_veto, uint8_t, 1),
        LEAGUE_DEFAULT(predefined_draft_value, uint8_t, 0),
        LEAGUE_DEFAULT(advanced_draftee_signing, uint8_t, 1),
        LEAGUE_DEFAULT(slot_bonus_baseline, int32_t, 1500000),
        LEAGUE_DEFAULT(cba_2012_rules, uint8_t, 0),
        LEAGUE_DEFAULT(postseason_roster_rules, uint8_t, 1),
        LEAGUE_DEFAULT(roster_age_minimum, uint8_t, 0),
        LEAGUE_DEFAULT(roster_age_maximum, uint8_t, 0),
        LEAGUE_DEFAULT(created_age_minimum, uint8_t, 0),
        LEAGUE_DEFAULT(created_age_maximum, uint8_t, 0),
        LEAGUE_DEFAULT(intl_complex_limit, int32_t, 50),
        LEAGUE_DEFAULT(intl_amateur_fa_amount, uint8_t, 2),
        LEAGUE_DEFAULT(intl_discoveries_amount, uint8_t, 2),
        LEAGUE_DEFAULT(intl_established_fa_amount, uint8_t, 2),
        LEAGUE_DEFAULT(independent_fa_amount, int32_t, 2),
        LEAGUE_DEFAULT(intl_amateur_signing_cap, int32_t, 3000000),
        LEAGUE_DEFAULT(expansion_protected_players, uint8_t, 25),
        LEAGUE_DEFAULT(expansion_pick_limit, uint8_t, 0),
        LEAGUE_DEFAULT(expansion_auto_protect_years, uint8_t, 3),
        LEAGUE_DEFAULT(reserve_clause_era, uint8_t, 0),
        LEAGUE_DEFAULT(cut_salary_owed, uint8_t, 0),
        LEAGUE_DEFAULT(multi_year_contracts, uint8_t, 0),
        LEAGUE_DEFAULT(guaranteed_contracts, uint8_t, 0),
        LEAGUE_DEFAULT(rules_schedule_auto_adjust_dates, uint8_t, 1),
        // Finances.
        LEAGUE_DEFAULT(rules_minimum_salary, uint32_t, 490000),
        LEAGUE_DEFAULT(rules_salary_cap, uint32_t, 0),
        LEAGUE_DEFAULT(rules_average_coach_salary, uint32_t, 200000),
        LEAGUE_DEFAULT(average_scouting_budget, uint32_t, 4000000),
        LEAGUE_DEFAULT(average_development_budget, uint32_t, 6000000),
        LEAGUE_DEFAULT(average_merchandising_revenue, uint32_t, 10000000),
        LEAGUE_DEFAULT(rules_average_attendance, uint32_t, 30000),
        LEAGUE_DEFAULT(average_local_media_contract, uint32_t, 25000000),
        LEAGUE_DEFAULT(rules_average_national_media_contract, uint32_t, 25000000),
        LEAGUE_DEFAULT(rules_cash_maximum, uint32_t, 10000000),
        LEAGUE_DEFAULT(rules_average_ticket_price, double, 25.0),
        LEAGUE_DEFAULT(rules_national_media_contract_fixed, uint8_t, 0),
        LEAGUE_DEFAULT(rules_owner_decides_budget, uint8_t, 1),
        LEAGUE_DEFAULT(rules_revenue_sharing, uint8_t, 0),
        LEAGUE_DEFAULT(soft_cap_percent, uint8_t, 120),
        LEAGUE_DEFAULT(tax_percent, uint8_t, 20),
        LEAGUE_DEFAULT(visiting_gate_share, uint8_t, 20),
        LEAGUE_DEFAULT(demand_factor, double, 1.0),
        LEAGUE_DEFAULT(money_rounding_unit, int32_t, 100),
        LEAGUE_DEFAULT(payroll_baseline, int32_t, 0),
        // Computer-manager tendencies.
        LEAGUE_DEFAULT(strategy_relievers, int16_t, 2),
        LEAGUE_DEFAULT(strategy_closers, int16_t, 2),
        LEAGUE_DEFAULT(strategy_stamina, int16_t, -1),
        LEAGUE_DEFAULT(strategy_ph_pitchers, int16_t, 2),
        LEAGUE_DEFAULT(strategy_ph_position, int16_t, -1),
        LEAGUE_DEFAULT(strategy_stealing, int16_t, 0),
        LEAGUE_DEFAULT(strategy_hit_and_run, int16_t, -1),
        LEAGUE_DEFAULT(strategy_bunting, int16_t, -1),
        LEAGUE_DEFAULT(strategy_defensive_subs, int16_t, 0),
        LEAGUE_DEFAULT(strategy_extra_1, int16_t, 0),
        LEAGUE_DEFAULT(strategy_extra_2, int16_t, 0),
        LEAGUE_DEFAULT(rotation_size, int16_t, 5),
        LEAGUE_DEFAULT(rotation_mode, int16_t, 0),
        LEAGUE_DEFAULT(starters_in_relief, int16_t, 0),
        LEAGUE_DEFAULT(relievers_non_dh, int16_t, 0),
        LEAGUE_DEFAULT(position_players_non_dh, int16_t, 0),
        LEAGUE_DEFAULT(relievers_dh, int16_t, 0),
        LEAGUE_DEFAULT(position_players_dh, int16_t, 0),
        // Historical and progressing options.
        LEAGUE_DEFAULT(rules_historical_import_rookies, uint8_t, 1),
        LEAGUE_DEFAULT(historical_totals_switch, uint8_t, 0),
        LEAGUE_DEFAULT(auto_import_creation_modifiers, uint8_t, 0),
        LEAGUE_DEFAULT(auto_adjust_totals_modifiers, uint8_t, 0),
        LEAGUE_DEFAULT(recalc_ratings, uint8_t, 0),
        LEAGUE_DEFAULT(use_historical_transactions, uint8_t, 0),
        LEAGUE_DEFAULT(use_historical_lineups, uint8_t, 0),
        LEAGUE_DEFAULT(auto_expand, uint8_t, 0),
        LEAGUE_DEFAULT(expansion_mode, uint8_t, 0),
        LEAGUE_DEFAULT(auto_adjust_strategy, uint8_t, 0),
        LEAGUE_DEFAULT(import_financial_settings, uint8_t, 0),
        LEAGUE_DEFAULT(ratings_base_neutralized, uint8_t, 0),
        LEAGUE_DEFAULT(roles_on_real_stats, uint8_t, 0),
        LEAGUE_DEFAULT(double_weight_current_year, uint8_t, 0),
        LEAGUE_DEFAULT(potential_base, uint8_t, 0),
        LEAGUE_DEFAULT(skip_potential_recalc, uint8_t, 0),
        LEAGUE_DEFAULT(rookies_as_free_agents, uint8_t, 0),
        LEAGUE_DEFAULT(random_rookies_all_eras, uint8_t, 0),
        LEAGUE_DEFAULT(ratings_recalc_base, uint8_t, 0),
        LEAGUE_DEFAULT(rookie_fielding_base, uint8_t, 1),
        LEAGUE_DEFAULT(pitcher_stamina_base, uint8_t, 1),
        LEAGUE_DEFAULT(retire_by_history, uint8_t, 0),
        LEAGUE_DEFAULT(miss_seasons_by_history, uint8_t, 0),
        LEAGUE_DEFAULT(control_engine, uint8_t, 0),
        LEAGUE_DEFAULT(evolution_enabled, uint8_t, 0),
        LEAGUE_DEFAULT(hof_disabled, uint8_t, 0),
        LEAGUE_DEFAULT(hof_waiting_years, int16_t, 5),
        LEAGUE_DEFAULT(hof_hits, int16_t, 3000),
        LEAGUE_DEFAULT(hof_homeruns, int16_t, 500),
        LEAGUE_DEFAULT(hof_wins, int16_t, 250),
        LEAGUE_DEFAULT(hof_saves, int16_t, 500),
        LEAGUE_DEFAULT(hof_vorp, int16_t, 700),
        LEAGUE_DEFAULT(hof_era_wins, int16_t, 200),
        LEAGUE_DEFAULT(hof_avg_hits, int16_t, 2000),
        LEAGUE_DEFAULT(hof_era, double, 4.0),
        LEAGUE_DEFAULT(hof_avg, double, 0.3),
        // Calibration and league averages.
        LEAGUE_DEFAULT(league_totals_ab, int32_t, 0),
        LEAGUE_DEFAULT(league_totals_h, int32_t, 0),
        LEAGUE_DEFAULT(league_totals_d, int32_t, 0),
        LEAGUE_DEFAULT(league_totals_t, int32_t, 0),
        LEAGUE_DEFAULT(league_totals_hr, int32_t, 0),
        LEAGUE_DEFAULT(league_totals_bb, int32_t, 0),
        LEAGUE_DEFAULT(league_totals_hp, int32_t, 0),
        LEAGUE_DEFAULT(league_totals_k, int32_t, 0),
        LEAGUE_DEFAULT(league_totals_pa, int32_t, 0),
        LEAGUE_DEFAULT(league_totals_babip, double, 0.0),
        LEAGUE_DEFAULT(league_totals_mod_h, double, 1.0),
        LEAGUE_DEFAULT(league_totals_mod_d, double, 1.0),
        LEAGUE_DEFAULT(league_totals_mod_t, double, 1.0),
        LEAGUE_DEFAULT(league_totals_mod_hr, double, 1.0),
        LEAGUE_DEFAULT(league_totals_mod_bb, double, 1.0),
        LEAGUE_DEFAULT(league_totals_mod_hp, double, 1.0),
        LEAGUE_DEFAULT(league_totals_mod_k, double, 1.0),
        LEAGUE_DEFAULT(league_totals_mod_babip, double, 1.0),
        LEAGUE_DEFAULT(plain_rate_flag, uint8_t, 0),
        LEAGUE_DEFAULT(mod_error, double, 1.0),
        LEAGUE_DEFAULT(mod_sp_stamina, double, 1.0),
        LEAGUE_DEFAULT(mod_rp_stamina, double, 1.0),
        LEAGUE_DEFAULT(mod_groundball, double, 1.0),
        LEAGUE_DEFAULT(mod_wild_pitch, double, 1.0),
        LEAGUE_DEFAULT(mod_passed_ball, double, 1.0),
        LEAGUE_DEFAULT(mod_balk, double, 1.0),
        LEAGUE_DEFAULT(mod_sac_bunt, double, 1.0),
        LEAGUE_DEFAULT(mod_sac_fly, double, 1.0),
        LEAGUE_DEFAULT(mod_sb_attempt, double, 1.0),
        LEAGUE_DEFAULT(mod_sb_success, double, 1.0),
        LEAGUE_DEFAULT(mod_grounder_dp, double, 1.0),
        LEAGUE_DEFAULT(mod_of_assist, double, 1.0),
        LEAGUE_DEFAULT(mod_line_drive_dp, double, 1.0),
        LEAGUE_DEFAULT(ml_equivalencies_avg, double, 1.0),
        LEAGUE_DEFAULT(ml_equivalencies_hr, double, 1.0),
        LEAGUE_DEFAULT(ml_equivalencies_eb, double, 1.0),
        LEAGUE_DEFAULT(ml_equivalencies_bb, double, 1.0),
        LEAGUE_DEFAULT(ml_equivalencies_k, double, 1.0),
        LEAGUE_DEFAULT(ml_equivalencies_hp, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_contact, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_gap, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_power, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_eye, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_strikeouts, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_stuff, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_movement, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_control, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_speed, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_fielding, double, 1.0),
        LEAGUE_DEFAULT(player_creation_modifier_stamina, double, 1.0),
        LEAGUE_DEFAULT(avg_rating_contact, int32_t, 0),
        LEAGUE_DEFAULT(avg_rating_gap, int32_t, 0),
        LEAGUE_DEFAULT(avg_rating_power, int32_t, 0),
        LEAGUE_DEFAULT(avg_rating_eye, int32_t, 0),
        LEAGUE_DEFAULT(avg_rating_strikeouts, int32_t, 0),
        LEAGUE_DEFAULT(avg_rating_stuff, int32_t, 0),
        LEAGUE_DEFAULT(avg_rating_movement, int32_t, 0),
        LEAGUE_DEFAULT(avg_rating_control, int32_t, 0),
        LEAGUE_DEFAULT(avg_rating_overall, int32_t, 0),
        LEAGUE_DEFAULT(avg_rating_age, double, 0.0),
        LEAGUE_DEFAULT(avg_rating_babip, uint8_t, 0),
        LEAGUE_DEFAULT(avg_talent_contact, int32_t, 0),
        LEAGUE_DEFAULT(avg_talent_gap, int32_t, 0),
        LEAGUE_DEFAULT(avg_talent_power, int32_t, 0),
        LEAGUE_DEFAULT(avg_talent_eye, int32_t, 0),
        LEAGUE_DEFAULT(avg_talent_strikeouts, int32_t, 0),
        LEAGUE_DEFAULT(avg_talent_stuff, int32_t, 0),
        LEAGUE_DEFAULT(avg_talent_movement, int32_t, 0),
        LEAGUE_DEFAULT(avg_talent_control, int32_t, 0),
        LEAGUE_DEFAULT(avg_talent_overall, int32_t, 0),
        LEAGUE_DEFAULT(avg_rating_power_exact, double, 0.0),
        LEAGUE_DEFAULT(avg_rating_movement_exact, double, 0.0),
        LEAGUE_DEFAULT(recalc_avg_power, int32_t, 0),
        LEAGUE_DEFAULT(recalc_avg_movement, int32_t, 0),
        LEAGUE_DEFAULT(outfield_assists_count, int32_t, 0),
        LEAGUE_DEFAULT(line_drive_dp_count, int32_t, 0),
        // Player origins.
        LEAGUE_DEFAULT(origin_default_random, double, 0.0),
        LEAGUE_DEFAULT(origin_draft_pool_random, double, 0.0),
        LEAGUE_DEFAULT(origin_intl_established_random, double, 0.0),
        LEAGUE_DEFAULT(origin_intl_random, double, 0.0),
        LEAGUE_DEFAULT(origin_withheld_1, int32_t, 0),
        LEAGUE_DEFAULT(origin_withheld_2, int32_t, 0),
        LEAGUE_DEFAULT(origin_withheld_3, int32_t, 0),
        LEAGUE_DEFAULT(origin_flag_1, uint8_t, 0),
        LEAGUE_DEFAULT(origin_flag_2, uint8_t, 0),
    };
    // EXPECT rather than ASSERT, so one run reports every member that differs and not just the
    // first.
    for (const DEFAULT_CASE& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.member;
}

#undef LEAGUE_DEFAULT

TEST(LeagueDefaults, TablesOfTheNewLeague)
{
    LEAGUE league;
    // Eight steps in rising order. A smaller constant would not compile with this many values, and
    // a larger one would leave zeros at the end of the expected array, to be compared with the
    // league's extra entries.
    const uint32_t salaries[LEAGUE_PLAYER_SALARIES] = {750000,  1000000, 2500000,  4000000,
                                                       6000000, 9000000, 13000000, 16000000};
    for (int i = 0; i < LEAGUE_PLAYER_SALARIES; ++i)
        EXPECT_EQ(league.rules_player_salary[i], salaries[i]) << i;
    // The modifiers start at 1.0 and so change nothing when multiplied, while the averages start
    // at 0 until something fills them.
    for (int p = 0; p < LEAGUE_FIELDING_LINES; ++p) {
        EXPECT_EQ(league.mod_position_range[p], 1.0) << p;
        EXPECT_EQ(league.mod_position_error[p], 1.0) << p;
        EXPECT_EQ(league.avg_rating_fielding[p], 0) << p;
    }
    for (int k = 0; k < LEAGUE_EVOLUTION_KINDS; ++k) {
        EXPECT_EQ(league.evolution_kinds[k], 0);
        EXPECT_EQ(league.evolution_last_year[k], 0);
    }
    // The four values are joined with a bitwise or, which is 0 only when all of them are 0. A
    // failure therefore shows that one is set, but not which.
    for (int c = 0; c < LEAGUE_POSITION_CLASSES; ++c)
        EXPECT_EQ(league.position_value_avg[c] | league.position_potential_avg[c] |
                      league.position_potential_ref[c] | league.position_value_extra[c],
                  0);

    // The custom qualification table and bracket start empty.
    const uint8_t* qualifiers = &league.playoff_qualifiers[0][0][0];
    EXPECT_EQ(std::count(qualifiers, qualifiers + sizeof league.playoff_qualifiers, 0),
              static_cast<std::ptrdiff_t>(2 * 51 * 50));
    const PLAYOFF_SLOT* slot = &league.playoff_bracket[0][0][0];
    // Counts slots, not fields: the chain of tests gives a single true or false, so a slot with
    // several fields set adds 1.
    int filled = 0;
    // 512 * 10 * 2 = 10240 slots, walked with one pointer through all three dimensions. The
    // numbers repeat the declared sizes and have to follow them if those change.
    for (int i = 0; i < 512 * 10 * 2; ++i, ++slot)
        filled += slot->seed != 0 || slot->sub_league || slot->division || slot->position ||
                  slot->wildcard || slot->league_id != 0 || slot->bye;
    EXPECT_EQ(filled, 0);

    // Texts and lists.
    EXPECT_TRUE(league.name.is_empty());
    EXPECT_TRUE(league.abbr.is_empty());
    EXPECT_TRUE(league.historical_import_path.is_empty());
    EXPECT_TRUE(league.logo_file.is_empty());
    EXPECT_TRUE(league.schedule_file_1.is_empty());
    EXPECT_TRUE(league.schedule_file_2.is_empty());
    EXPECT_EQ(league.sub_leagues.count, 0);
    EXPECT_EQ(league.histories.count, 0);
    EXPECT_EQ(league.origin_default.count, 0);
    // The step by which a list's storage grows: 1000 for the value and free agent lists, 500 for
    // the waiver and signing lists. No element is added here; this only fixes the settings.
    EXPECT_EQ(league.league_values_current.grow_step, 1000);
    EXPECT_EQ(league.league_values_potential.grow_step, 1000);
    EXPECT_EQ(league.free_agent_players.list().grow_step, 1000);
    EXPECT_EQ(league.waiver_players.grow_step, 500);
    EXPECT_EQ(league.signing_candidates.grow_step, 500);
}

TEST(LeagueDefaults, PlayoffRoundsAndAwardNames)
{
    LEAGUE league;
    for (int r = 0; r < LEAGUE_PLAYOFF_ROUNDS; ++r) {
        // Names count from 1 while the arrays count from 0, so entry 0 is called "Round 1".
        std::string expected = "Round " + std::to_string(r + 1);
        EXPECT_STREQ(league.round_names[r].c_str(), expected.c_str());
        // Only the first round is a best of five; every later one is a best of seven.
        EXPECT_EQ(league.round_best_of[r], r == 0 ? 5 : 7) << r;
        EXPECT_EQ(league.round_home_pattern[r], 3) << r;
        EXPECT_EQ(league.round_matchup[r], 0) << r;
    }
    EXPECT_STREQ(league.pitcher_award_name.c_str(), "Outstanding Pitcher Award");
    EXPECT_STREQ(league.hitter_award_name.c_str(), "Outstanding Hitter Award");
    EXPECT_STREQ(league.rookie_award_name.c_str(), "Newcomer of the Year Award");
    EXPECT_STREQ(league.defense_award_name.c_str(), "Glove Wizard Award");
    EXPECT_TRUE(league.custom_award_name.is_empty());
}

TEST(LeagueDefaults, KeyDatesOfTheFirstSeason)
{
    LEAGUE league;
    struct DATE_CASE {
        const char* member;
        // A reference to the league's own field, so the table reads the values in place and must
        // not outlive the league. Both are locals of this test.
        const CALENDAR_DATE& date;
        int day, month, year;
    };
    // The order is day, month, year: 5, 6, 2013 is the fifth of June. Dates that are not set yet
    // have zero in all three parts, which is no real day and so cannot be mistaken for one.
    const DATE_CASE cases[] = {
        {"draft_date", league.draft_date, 5, 6, 2013},
        {"rule_5_draft_date", league.rule_5_draft_date, 1, 12, 2013},
        {"roster_expand_date", league.roster_expand_date, 1, 9, 2013},
        {"intl_fa_reveal_date", league.intl_fa_reveal_date, 1, 7, 2013},
        {"start_date", league.start_date, 0, 0, 0},
        {"preferred_start_date", league.preferred_start_date, 0, 0, 0},
        {"trade_deadline_date", league.trade_deadline_date, 0, 0, 0},
        {"allstar_date", league.allstar_date, 0, 0, 0},
    };
    for (const DATE_CASE& c : cases) {
        EXPECT_EQ(c.date.day, c.day) << c.member;
        EXPECT_EQ(c.date.month, c.month) << c.member;
        EXPECT_EQ(c.date.year, c.year) << c.member;
        // The time of day is joined with a bitwise or, so one check covers the three parts; it is
        // 0 for the set dates as well as for the empty ones.
        EXPECT_EQ(c.date.hour | c.date.minute | c.date.second, 0) << c.member;
    }
}

TEST(LeagueDefaults, OwnedRecordsExistAndStartEmpty)
{
    LEAGUE league;
    // ASSERT is used for the pointers because the lines below read through them; a missing record
    // ends the test with a message instead of a crash.
    ASSERT_NE(league.amateur_draft, nullptr);
    ASSERT_NE(league.inaugural_draft, nullptr);
    ASSERT_NE(league.free_agent_draft, nullptr);
    ASSERT_NE(league.rule5_draft, nullptr);
    EXPECT_EQ(league.amateur_draft->draft_type, DRAFT_TYPE_FIRST_YEAR);
    EXPECT_EQ(league.amateur_draft->serpentine, 0);
    EXPECT_EQ(league.inaugural_draft->draft_type, DRAFT_TYPE_INAUGURAL);
    // Only the inaugural draft starts as serpentine; the first-year and free agent drafts start
    // with 0.
    EXPECT_EQ(league.inaugural_draft->serpentine, 1);
    EXPECT_EQ(league.free_agent_draft->draft_type, DRAFT_TYPE_FREE_AGENT);
    EXPECT_EQ(league.free_agent_draft->serpentine, 0);
    ASSERT_NE(league.season_records, nullptr);
    ASSERT_NE(league.game_records, nullptr);
    ASSERT_NE(league.career_records, nullptr);
    // Two different objects are required: with one shared record book, a mark entered for a single
    // game would overwrite one for a season.
    EXPECT_NE(league.season_records, league.game_records);
    ASSERT_NE(league.season_pitching, nullptr);
    ASSERT_NE(league.stats_baseline_batting, nullptr);
    ASSERT_NE(league.total_batting, nullptr);
    ASSERT_NE(league.total_pitching, nullptr);
    ASSERT_NE(league.total_fielding, nullptr);
    // The batting lines are checked for being there and for having no at-bats, which stands for an
    // empty line. The fielding lines below are checked for being there only.
    for (BATTING_STATS* line : league.season_batting) {
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->ab, 0);
    }
    for (int p = 0; p < LEAGUE_FIELDING_LINES; ++p) {
        EXPECT_NE(league.season_fielding[p], nullptr);
        EXPECT_NE(league.stats_baseline_fielding[p], nullptr);
        EXPECT_NE(league.working_fielding[p], nullptr);
    }
}

TEST(LeagueDefaults, DailySeedsAreTheLastFiveDraws)
{
    // r = 0 and r = 1 both give 1; 32767 would give 10,000,001 and is capped.
    const int32_t draws[] = {0, 1, 16383, 32766, 32767, 12345};
    // Set before the league is constructed, because the constructor itself draws the seeds.
    set_random_script(draws, 6);
    LEAGUE league;
    // Each seed is 1 + draw * 10,000,000 / 32767, rounded down and held to 10,000,000. A draw of 1
    // gives 305 + 1 = 306, and 16383 gives 4,999,847 + 1. The products go far beyond 32 bits,
    // about 327 thousand million for 32766, so the sum has to be done in a wider type.
    const int32_t expected[LEAGUE_DAILY_SEEDS] = {1, 306, 4999848, 9999695, 10000000};
    for (int i = 0; i < LEAGUE_DAILY_SEEDS; ++i)
        EXPECT_EQ(league.daily_seeds[i], expected[i]) << i;
    // The sixth value is still unused, so constructing the league took exactly five draws. A draw
    // added to the constructor would shift every later random result, and shows up here.
    EXPECT_EQ(duva_rand(), 12345);  // nothing drawn after the seeds

    // Starts one value further on, so the same five places must now hold other numbers. It shows
    // that a later call replaces the old seeds rather than adding to them.
    set_random_script(draws + 1, 5);
    league.draw_daily_seeds();
    EXPECT_EQ(league.daily_seeds[0], 306);
    EXPECT_EQ(league.daily_seeds[4], 3767510);  // 1 + 12345 * 10,000,000 / 32767
    // There is no fixture to do this, and the array is a local, so the script has to be taken off
    // before the test returns.
    set_random_script(nullptr, 0);
}

TEST(ExpansionTeam, Defaults)
{
    EXPANSION_TEAM team;
    EXPECT_STREQ(team.name.c_str(), "New Team");
    EXPECT_STREQ(team.nickname.c_str(), "Stars");
    EXPECT_STREQ(team.abbr.c_str(), "NT");
    // No division is chosen yet. A record left like this makes no club, so a placement has to be
    // set before the league is asked to add the team.
    EXPECT_EQ(team.placement, -1);
}

// ---- Small operations.

LEAGUE_HISTORY* add_history(LEAGUE* league, int32_t year, int32_t champion)
{
    LEAGUE_HISTORY* history = new LEAGUE_HISTORY;
    history->year = year;
    history->champion_team_id = champion;
    // The league takes the entry over and deletes it with its list; the pointer returned is only
    // for comparing and must not be deleted by a test.
    league->histories.add(history);
    return history;
}

TEST(LeagueHistory, FindsTheFirstEntryOfTheYear)
{
    LEAGUE league;
    // With no entries at all the answer is null, as it is further down for a year missing from a
    // filled list.
    EXPECT_EQ(league.find_history(2013), nullptr);
    add_history(&league, 2011, 4);
    LEAGUE_HISTORY* first = add_history(&league, 2012, 7);
    // A second entry for 2012 with another champion. The search goes in the order of adding, so
    // this one stays hidden behind the first.
    add_history(&league, 2012, 9);
    EXPECT_EQ(league.find_history(2012), first);
    EXPECT_EQ(league.find_history(2011)->champion_team_id, 4);
    EXPECT_EQ(league.find_history(2013), nullptr);
}

TEST(LeaguePlayoffs, ClearingTheSeriesClearsTheChampion)
{
    LEAGUE league;
    // The series are made with new and left to the league, so clearing has to free them as well as
    // set the count to 0.
    for (int i = 0; i < 3; ++i)
        league.playoff_series.add(new PLAYOFF_SERIES);
    // The champion comes out of the series, so it must not outlive them: a stale 12 would still
    // name a winner of playoffs that are gone.
    league.champion_team_id = 12;
    league.clear_playoff_series();
    EXPECT_EQ(league.playoff_series.count, 0);
    EXPECT_EQ(league.champion_team_id, 0);
}

TEST(LeagueValues, ClearingEmptiesBothLists)
{
    LEAGUE league;
    // One entry in the first list and two in the second, so that clearing works by each list's own
    // count.
    league.league_values_current.add(new LEAGUE_VALUE);
    league.league_values_potential.add(new LEAGUE_VALUE);
    league.league_values_potential.add(new LEAGUE_VALUE);
    league.clear_league_values();
    EXPECT_EQ(league.league_values_current.count, 0);
    EXPECT_EQ(league.league_values_potential.count, 0);
}

// A league with something in every owned list is destroyed without leaks
// (the sanitizer builds check it).
TEST(LeagueLifetime, OwnedListsGoWithTheLeague)
{
    LEAGUE* league = new LEAGUE;
    SUB_LEAGUE* sub_league = new SUB_LEAGUE;
    DIVISION* division = new DIVISION;
    division->add_team_id(3);
    // Ownership is built from the inside out: the division belongs to the sub-league, and the
    // sub-league to the league, so one delete has to work its way down through both.
    sub_league->divisions.add(division);
    league->sub_leagues.add(sub_league);
    league->playoff_series.add(new PLAYOFF_SERIES);
    add_history(league, 2012, 1);
    league->accomplishments.add(new LEAGUE_ACCOMPLISHMENT);
    league->transactions.add(new LEAGUE_TRANS);
    league->historical_transactions.add(new LEAGUE_HISTORICAL_TRANSACTION);
    league->historical_lineups.add(new LEAGUE_HISTORICAL_LINEUP);
    league->history_notes.add(new LEAGUE_HISTORY_NOTE);
    league->league_values_current.add(new LEAGUE_VALUE);
    // An owned list added to the league later needs an entry here too, since a list left empty
    // cannot show a leak.
    league->league_values_potential.add(new LEAGUE_VALUE);
    league->origin_intl.add(new PLAYER_ORIGIN);
    league->logo_images.add(new IMAGE);
    // The only delete in the test. There is nothing to assert afterwards: success means that
    // nothing is left over and nothing is freed twice.
    delete league;
}

// Three leagues in one world, one for each kind of parent link: none at all, one that can be
// found, and one that leads nowhere.
class ParentLeague : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.world = new WORLD(&database);
        // A parent id of 0 marks a league at the top, so the lookup has to give back the league
        // itself instead of searching for a league 0.
        top = add(1, 0);
        minor = add(2, 1);
        orphan = add(3, 8);  // its parent is not in the world
    }
    // The league is handed over to the world's list, and the pointer is kept only so that a test
    // can compare addresses.
    LEAGUE* add(int32_t id, int32_t parent_id)
    {
        LEAGUE* league = new LEAGUE;
        league->league_id = id;
        league->parent_league_id = parent_id;
        database.world->leagues.add(league);
        return league;
    }

    DATABASE database{"Parents.lg"};
    LEAGUE* top = nullptr;
    LEAGUE* minor = nullptr;
    LEAGUE* orphan = nullptr;
};

TEST_F(ParentLeague, ATopLeagueIsItsOwnParent)
{
    // The league is found by its id first and its parent link is followed second. Leagues 1 and 2
    // therefore both lead to the top league, the first because it has no parent and the second by
    // its link.
    EXPECT_EQ(get_parent_league(1, &database), top);
    EXPECT_EQ(get_parent_league(2, &database), top);
    // Null means two things here, which a caller cannot tell apart: league 3 exists but its parent
    // 8 does not, and league 9 does not exist at all.
    EXPECT_EQ(get_parent_league(3, &database), nullptr);
    EXPECT_EQ(get_parent_league(9, &database), nullptr);
    EXPECT_EQ(get_parent_league(1, nullptr), nullptr);
    // Held aside while the database is without a world and put back at the end; otherwise the
    // pointer would be lost to the database, and the world and its three leagues with it.
    WORLD* world = database.world;
    database.world = nullptr;
    EXPECT_EQ(get_parent_league(1, &database), nullptr);
    database.world = world;
}

}  // namespace
