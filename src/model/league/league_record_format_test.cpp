/*
 * Tests the league record by sending one filled league through the row table and back, then
 * comparing the results byte by byte and member by member. populate sets the values, write_fixture
 * walks the rows for a chosen league version and notes where each row starts, and read_league
 * hands the bytes to the league's own reader. The tests for older versions, damaged counts and
 * truncated files build on those bytes and offsets. The reader depends on global version switches
 * and flags, so the fixture sets them before a test and puts them back afterwards. A second
 * fixture adds two temporary data folders for the check of the historical database, and a last
 * test looks at the league's random numbers alone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/database/load_switches.h"
#include "model/database/status_notice.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/league/league_record_format.h"
#include "model/league/league_records.h"
#include "model/league/league_version.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/stat_records.h"
#include "model/team/record_book.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"

namespace {

// The time of day is fixed at 9:30:00, so the stored bytes of a date do not depend on when the
// test runs. set_date_time takes the month first, then the year, then the day, unlike this helper:
// make_date(1999, 7, 13) passes 7, 1999, 13.
CALENDAR_DATE make_date(int year, int month, int day)
{
    CALENDAR_DATE date;
    date.set_date_time(month, year, day, 9, 30, 0);
    return date;
}

// Every version switch a league record read depends on, set to the newest
// layouts and restored afterwards.
class LeagueRecordFormat : public testing::Test {
protected:
    // The saving lines must stay ahead of the assignments, or TearDown would restore the test's
    // own values. The notice is cleared here as well, because several tests read mode 0 as proof
    // that no notice was raised.
    void SetUp() override
    {
        saved_league_version = loaded_league_version;
        saved_data_version = loaded_data_version;
        saved_world = current_world;
        saved_batting = batting_stats_record_version;
        saved_pitching = pitching_stats_record_version;
        saved_fielding = fielding_stats_record_version;
        loaded_league_version = LEAGUE_RECORD_VERSION;
        loaded_data_version = RULE5_DRAFT_WRITTEN_DATA_VERSION;
        batting_stats_record_version = BATTING_STATS_RECORD_VERSION;
        pitching_stats_record_version = PITCHING_STATS_RECORD_VERSION;
        fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
        // Without a current world there is no online mode to switch the historical database check
        // off; the one test that needs an online world installs its own.
        current_world = nullptr;
        status_notice = STATUS_NOTICE();
    }

    // Runs after a failed assertion too, so a test that stops halfway does not pass its switches
    // on to the next one. The three versions, the loaded versions and the world return to what
    // SetUp saved; the import flags, the path check and the notice go to fixed values instead, so
    // a test that starts with others cannot rely on getting them back.
    void TearDown() override
    {
        loaded_league_version = saved_league_version;
        loaded_data_version = saved_data_version;
        current_world = saved_world;
        batting_stats_record_version = saved_batting;
        pitching_stats_record_version = saved_pitching;
        fielding_stats_record_version = saved_fielding;
        world_data_age_flag = 0;
        world_template_import = 0;
        path_check_switch = 1;
        status_notice = STATUS_NOTICE();
        // Drops the scripted draws that the version 41 test installs, so that later tests draw
        // from the ordinary sequence.
        set_random_script(nullptr, 0);
    }

    int32_t saved_league_version = 0;
    int32_t saved_data_version = 0;
    WORLD* saved_world = nullptr;
    int32_t saved_batting = 0;
    int32_t saved_pitching = 0;
    int32_t saved_fielding = 0;
};

// A league with a value other than the constructor's in every group of
// rows and an element in every list, each value one a read keeps as it is.
void populate(LEAGUE& l)
{
    l.league_id = 7;
    l.nation_id = 206;
    l.language_id = 3;
    l.gender = 1;
    l.name.set("Northern League");
    l.abbr.set("NL");
    l.stats_detail = 2;
    l.pitcher_award_name.set("Ace");
    l.defense_award_name.set("Glove");
    l.historical_league = 1;
    l.rules_historical_import_rookies = 0;  // keeps the database check out
    l.days_until_deadline = 12;
    l.winter_meetings = 1;
    l.rosters_expanded = 1;
    l.league_state = 2;
    l.season_year = 1999;
    l.league_level = 3;
    l.parent_league_id = 2;
    l.demand_factor = 1.5;
    l.ratings_recalc_base = 2;
    l.draft_generate_rounds = 12;
    // Two elements, (1, 500) and (2, 501), so that a list read in the wrong order or with one
    // element too few shows up in the byte comparison.
    for (int i = 0; i < 2; ++i) {
        auto* value = new LEAGUE_VALUE;
        value->position_class = static_cast<uint8_t>(i + 1);
        value->value = 500 + i;
        l.league_values_current.add(value);
    }
    l.reserve_roster_limit = 9;
    l.tax_percent = 25;
    l.soft_cap_percent = 130;
    l.refuse_assignment_disabled = 1;
    l.rules_schedule_force_start_day = 1;
    l.rules_schedule_preferred_start_day = 4;
    // This limit and the rotation size of 4 below feed the bullpen and bench targets that the
    // version 41 test expects to be computed. Changing either one changes the numbers expected
    // there.
    l.rules_active_roster_limit = 26;
    l.rules_expanded_roster_limit = 35;
    // Must not be 0, which the reader turns into 172; the byte comparison of the round trip would
    // then fail on this row.
    l.rules_min_service_days = 150;
    l.rules_dfa_period_length = 7;
    // Must not exceed the years needed for free agency, because the reader replaces such a value
    // with 0.
    l.rules_salary_arbitration_minimum_years = 2;
    l.rules_foreigner_limit = -4;
    l.rules_schedule_games_per_team = 154;
    l.rules_schedule_typical_series = 3;
    // Gives a rounding unit of 10000, which the round trip checks although the unit itself is
    // derived on reading. A salary of 250000 would give 5000.
    l.rules_minimum_salary = 300000;
    l.rules_salary_cap = 90000000;
    l.rules_draft_pick_trading = 1;
    l.rules_average_attendance = 21000;
    l.rules_amateur_draft_rounds = 40;
    l.rules_average_national_media_contract = 31000000;
    l.average_local_media_contract = 26000000;
    l.average_development_budget = 7000000;
    l.average_merchandising_revenue = 11000000;
    l.rules_national_media_contract_fixed = 1;
    l.rules_average_ticket_price = 31.25;
    // Sharing needs a tax percentage other than 0, here the 25 set above; with 0 the reader would
    // put 20 in its place.
    l.rules_revenue_sharing = 1;
    l.rules_cash_maximum = 12000000;
    l.rules_free_agents_leave_other_leagues = 0;
    l.rules_average_coach_salary = 250000;
    l.allstar_rule_old = 1;
    l.rules_spring_training = 1;
    l.allstar_date = make_date(1999, 7, 13);
    l.draft_date = make_date(1999, 6, 2);
    l.trade_deadline_date = make_date(1999, 7, 31);
    l.next_draft_type = 3;
    l.rules_player_salary[7] = 21000000;
    l.start_date = make_date(1999, 4, 5);
    l.preferred_start_date = make_date(1999, 4, 4);
    l.strategy_closers = -2;
    l.strategy_extra_2 = 1;
    // Must lie between 1 and 6, the range to which the reader limits the rotation.
    l.rotation_size = 4;
    l.ml_equivalencies_eb = 0.75;
    l.ml_equivalencies_hp = 0.5;
    l.player_creation_modifier_control = 1.1;
    l.player_creation_modifier_movement = 0.9;
    // The reader recomputes the plate appearances as at-bats plus walks plus hit batters: 160000 +
    // 15000 + 1500 = 176500. These totals have to be changed together, or the league no longer
    // reads back equal.
    l.league_totals_ab = 160000;
    l.league_totals_bb = 15000;
    l.league_totals_hp = 1500;
    l.league_totals_pa = 176500;
    l.league_totals_babip = 0.301;
    l.league_totals_t = 900;
    l.league_totals_mod_babip = 1.02;
    l.league_totals_mod_t = 0.98;
    l.avg_rating_age = 27.5;
    l.avg_rating_overall = 51;
    l.avg_rating_control = 49;
    l.avg_rating_fielding[9] = 44;
    l.position_value_avg[13] = 300;
    l.position_potential_avg[1] = 310;
    // The season lines are used without being created here, so they must exist once the league is
    // constructed. The same holds for the drafts and the record books further down.
    l.season_batting[4]->year = 1999;
    l.season_batting[4]->pa = 700;
    l.season_batting[4]->ab = 600;
    l.season_batting[4]->h = 180;
    l.season_pitching->year = 1999;
    // The last series length that is stored. It has to be odd and at most 9, since the reader
    // changes other lengths.
    l.round_best_of[45] = 9;
    // The value 3 differs from the constructor's 7, so finding 7 after a read proves that these
    // lengths were left out of the file.
    for (int r = 46; r < LEAGUE_PLAYOFF_ROUNDS; ++r)
        l.round_best_of[r] = 3;  // not stored
    // Inside the range from 0.1 to 2.0 that the reader keeps; a value outside it would read as 1.
    l.player_creation_modifier_stamina = 1.5;
    l.round_names[49].set("Final");
    l.playoff_rounds = 3;
    l.playoff_mode = 1;
    l.playoff_round = 2;
    l.playoff_wildcards = 1;
    l.split_season = 1;
    l.champion_team_id = 17;
    l.allstar_winner_sub_league = 1;
    l.asg_home_field = 1;
    auto* series = new PLAYOFF_SERIES;
    series->team_id0 = 3;
    series->team_id1 = 4;
    series->best_of = 7;
    series->played = 5;
    l.playoff_series.add(series);
    // The first sub-league gets teams 1 and 2, the second gets 3 and 4. Each name, id and team
    // therefore tells which sub-league it came from, and the second team of the second one is 2 +
    // 2 * 1 = 4.
    for (int s = 0; s < 2; ++s) {
        auto* sub_league = new SUB_LEAGUE;
        sub_league->id = s;
        sub_league->name.set(s ? "Second" : "First");
        sub_league->abbr.set(s ? "S" : "F");
        sub_league->designated_hitter = static_cast<uint8_t>(s);
        auto* division = new DIVISION;
        division->id = 10 + s;
        division->name.set("East");
        division->add_team_id(1 + 2 * s);
        division->add_team_id(2 + 2 * s);
        sub_league->divisions.add(division);
        l.sub_leagues.add(sub_league);
    }
    l.amateur_draft->rounds = 40;
    // Both drafts carry the same association id because the reader gives the free agent draft the
    // id of the inaugural draft. Two different ids here would make the round trip fail; a test of
    // its own covers that case.
    l.inaugural_draft->association_id = 4;
    l.free_agent_draft->association_id = 4;
    l.rule5_draft->rounds = 3;
    l.schedule_file_1.set("a.lsdl");
    l.allstar_team_id1 = 55;
    l.auto_schedule_allstar = 0;
    l.historical_year = 1999;
    l.historical_import_path.set("$MYCUSTDATA/stats");
    l.foreigner_percentage = 12;
    l.hof_vorp = 650;
    l.hof_avg = 0.31;
    l.was_65 = 1;
    l.start_fantasy_draft = 1;
    l.mod_error = 1.25;
    l.expansion_protected_players = 15;
    l.expansion_pick_limit = 2;
    l.expansion_auto_protect_years = 4;
    l.draft_additional_players = 1;
    l.feeding_league_id = 5;
    l.awards_chosen = 1;
    l.custom_award_name.set("Custom");
    l.draft_pool_reveal_days = 20;
    l.visiting_gate_share = 15;
    auto* accomplishment = new LEAGUE_ACCOMPLISHMENT;
    accomplishment->player_id = 90;
    accomplishment->value_5 = 3;
    accomplishment->date = make_date(1998, 8, 1);
    l.accomplishments.add(accomplishment);
    auto* history = new LEAGUE_HISTORY;
    history->league_id = 7;
    history->year = 1998;
    history->champion_team_id = 3;
    l.histories.add(history);
    l.average_scouting_budget = 5000000;
    l.mod_sp_stamina = 1.05;
    l.mod_grounder_dp = 0.95;
    l.retire_by_history = 1;
    l.ratings_base_neutralized = 1;
    l.double_weight_current_year = 1;
    l.custom_playoffs = 1;
    l.round_home_pattern[2] = 5;
    l.round_matchup[7] = 1;
    // Row 50 is the last of the 51 rows in the newest layout and row 10 the last of the 11 in
    // version 6. The first mark must get lost in a version 6 file and the second must survive.
    l.playoff_qualifiers[1][50][3] = 1;
    l.playoff_qualifiers[0][10][0] = 1;
    // The last slot of the bracket: 512 by 10 by 2 gives the 10240 slots of the width test. A slot
    // read too short or too long anywhere before it would shift the values found here.
    PLAYOFF_SLOT& slot = l.playoff_bracket[511][9][1];
    slot.seed = -2;
    slot.sub_league = 1;
    slot.division = 2;
    slot.position = 3;
    slot.wildcard = 4;
    slot.bye = 1;
    l.dl_minimum_days = 30;
    l.foreign_limit_by_team_nation = 0;
    l.trade_recently_drafted = 1;
    l.rookie_fielding_base = 2;
    l.extra_flag_12 = 1;
    l.payroll_baseline = 80000000;
    l.pitcher_stamina_base = 0;
    l.mod_position_error[4] = 1.5;
    l.mod_position_range[9] = 0.5;
    l.background_color = 0xFF102030;
    l.text_color = 0xFFFFFFFF;
    l.mod_of_assist = 1.2;
    l.predefined_draft_value = 1;
    l.control_engine = 1;
    l.avg_rating_power_exact = 50.25;
    auto* potential = new LEAGUE_VALUE;
    potential->position_class = 12;
    potential->value = 800;
    l.league_values_potential.add(potential);
    l.position_potential_ref[0] = 7;
    l.rotation_mode = 3;
    l.advanced_draftee_signing = 0;
    l.slot_bonus_baseline = 1700000;
    l.season_fielding[9]->year = 1999;
    l.draft_signing_period = 1;
    l.draft_has_supplemental_round = 1;
    l.mod_line_drive_dp = 0.8;
    l.outfield_assists_count = 321;
    l.season_records->book_ref = 7;
    l.game_records->book_ref = 7;
    l.recalc_avg_movement = 48;
    l.recalc_avg_power = 52;
    // Index 28 is the last of 29 pairs of a kind byte and a four-byte year, which the width test
    // relies on to find both.
    l.evolution_enabled = 1;
    l.evolution_kinds[28] = 1;
    l.evolution_last_year[28] = 1997;
    l.miss_seasons_by_history = 1;
    l.hof_waiting_years = 3;
    l.regenerate_schedule = 1;
    auto* note = new LEAGUE_HISTORY_NOTE;
    note->text.set("Founded");
    note->date = make_date(1901, 4, 1);
    note->kind = 2;
    l.history_notes.add(note);
    l.skip_potential_recalc = 1;
    l.veteran_trade_veto = 0;
    l.extra_flag_38 = 1;
    l.reserve_clause_era = 1;
    auto* trans = new LEAGUE_TRANS;
    trans->player_id = 91;
    trans->other_team_id = 4;
    trans->text.set("traded");
    trans->date = make_date(1999, 5, 1);
    l.transactions.add(trans);
    l.structure_changed = 1;
    l.multi_year_contracts = 2;
    l.intl_established_fa_amount = 4;
    l.use_historical_lineups = 1;
    auto* real_transaction = new LEAGUE_HISTORICAL_TRANSACTION;
    real_transaction->player_hist_id.set("ruthba01");
    real_transaction->date = make_date(1920, 1, 3);
    l.historical_transactions.add(real_transaction);
    auto* lineup = new LEAGUE_HISTORICAL_LINEUP;
    lineup->first_club.set("NYA");
    lineup->date = make_date(1927, 4, 12);
    lineup->second_order_positions[8] = 9;
    l.historical_lineups.add(lineup);
    l.postseason_roster_rules = 0;
    for (int i = 0; i < LEAGUE_DAILY_SEEDS; ++i)
        l.daily_seeds[i] = 1000 + i;
    l.potential_base = 3;
    l.career_records->league_id = 7;
    // The update creates the entry in list 12, so it has to come before the line that dates entry
    // 0 of that list. The list is empty in a new league, which lets older files show that the row
    // was absent.
    l.career_records->update(90, 3, 12, 3000, nullptr);
    l.career_records->get_entry(12, 0)->date = make_date(1999, 9, 9);
    l.association_id = 4;
    l.later_rounds_reseed = 1;
    l.wildcards_seeded_lowest = 1;
    l.random_rookies_all_eras = 1;
    l.cba_2012_rules = 1;
    l.extra_setting_60 = -60;
    l.rookies_as_free_agents = 1;
    l.rts_broadcast = 1;
    l.hof_disabled = 1;
    l.feeding_into_league_id = 6;
    l.origin_withheld_1 = 10;
    l.origin_withheld_3 = 30;
    l.independent_fa_amount = 4;
    l.origin_intl_random = 12.5;
    l.origin_flag_2 = 1;
    // The order of this array decides the contents: list i gets nation 100 + i and 25.5 + i
    // percent. origin_intl comes last, with i = 3, and is therefore expected to hold 28.5.
    PTRARRAY* origins[] = {&l.origin_default, &l.origin_draft_pool, &l.origin_intl_established,
                           &l.origin_intl};
    for (int i = 0; i < 4; ++i) {
        auto* origin = new PLAYER_ORIGIN;
        origin->nation_id = 100 + i;
        origin->percent = 25.5 + i;
        origins[i]->add(origin);
    }
    l.intl_amateur_fa_amount = 0;
    l.avg_talent_overall = 55;
    l.avg_talent_control = 56;
    l.intl_discoveries_amount = 3;
    l.intl_amateur_signing_cap = 4000000;
    l.intl_fa_reveal_date = make_date(1999, 7, 2);
    l.intl_complex_limit = 35;
    l.relievers_non_dh = 8;
    l.position_players_non_dh = 13;
    l.relievers_dh = 7;
    l.position_players_dh = 14;
    l.starters_in_relief = 1;
    l.season_totals_counter = 123;
    // Near the top of the range from 1 to 10000000, and consecutive, so that neither a narrower
    // type nor a swapped order would go unnoticed. A newly drawn set is unlikely to match them.
    for (int32_t i = 0; i < 4; ++i)
        l.random_values[i] = 9999990 + i;

    // Members that are not stored.
    l.region_id = 9;
    // Each of these gets a value the constructor does not give, so a read league that shows the
    // constructor's value proves the member is absent from the file.
    l.logo_file.set("logo.png");
    l.players_path.set("$MYCUSTDATA/pictures");
    l.fictional_players = 1;
    l.line_drive_dp_count = 44;
    l.position_value_extra[3] = 5;
}

// The league's rows as a file of the given version holds them, with the
// offset at which each row starts. Drafts older than the association id
// (53) or the extra-pick list (27) lose those fields, the last ones of a
// draft without extra picks.
struct WRITTEN_RECORD {
    MEMORY_DEVICE bytes;
    // Holds pairs of row number and byte offset in file order, only for the rows that the version
    // stores. The end of a row is not kept: it is the start of the next pair, or the size of the
    // whole record for the last one.
    std::vector<std::pair<int16_t, int32_t>> row_starts;
};

// The result goes through a parameter because the ASSERT macros return from the function they
// stand in and therefore need one that returns void. The rows are transferred straight from the
// table instead of through the league's writer, which offers no choice of version.
void write_fixture(LEAGUE& league, int32_t version, WRITTEN_RECORD* out)
{
    for (const LEAGUE_RECORD_ROW& row : league_record_rows) {
        // A row whose from is 0 is written for each version. The offset is noted only after this
        // check, so looking up a skipped row later gives -1.
        if (row.from > version)
            continue;
        out->row_starts.push_back({row.number, out->bytes.tell()});
        // A draft writes its own newest form whatever version the stream carries, so an older file
        // has to be imitated by cutting its tail off. The other rows either follow the stream's
        // version or hold lists that the tests empty where the element layout has changed.
        bool draft_row = row.number == 72 || row.number == 73 || row.number == 75;
        if (draft_row && version < DRAFT_ASSOCIATION_VERSION) {
            MEMORY_DEVICE draft;
            LEAGUE_RECORD_STREAM stream(&draft, true, version);
            ASSERT_TRUE(row.transfer(league, stream));
            // Each missing field takes four bytes: the association id, and the count of the
            // extra-pick list. Version 41 lacks only the id and loses 4 bytes; version 13 lacks
            // both and loses 8. This works only while the extra-pick list is empty, because an
            // element would lie within the bytes that are cut.
            int32_t dropped = version < DRAFT_EXTRA_PICKS_VERSION ? 8 : 4;
            out->bytes.write(draft.data(), draft.size() - dropped);
        } else {
            LEAGUE_RECORD_STREAM stream(&out->bytes, true, version);
            ASSERT_TRUE(row.transfer(league, stream)) << "row " << row.number;
        }
    }
}

// A vector lets one comparison cover both length and content, and gives the damage test a copy it
// can overwrite without touching the original record.
std::vector<uint8_t> bytes_of(const MEMORY_DEVICE& device)
{
    return std::vector<uint8_t>(device.data(), device.data() + device.size());
}

// Returns -1 for a row that the written version does not store. The version 13 test uses this to
// show that row 113 is absent; callers that index into the bytes must ask only for stored rows.
int32_t row_start(const WRITTEN_RECORD& record, int16_t number)
{
    for (const auto& [row, start] : record.row_starts)
        if (row == number)
            return start;
    return -1;
}

int32_t row_size(const WRITTEN_RECORD& record, int16_t number)
{
    for (size_t i = 0; i < record.row_starts.size(); ++i)
        if (record.row_starts[i].first == number) {
            // The last stored row has no successor, so the size of the whole record closes it.
            int32_t end =
                i + 1 < record.row_starts.size() ? record.row_starts[i + 1].second : record.bytes.size();
            return end - record.row_starts[i].second;
        }
    return -1;
}

// Reads a league from the bytes under a league version.
bool read_league(const MEMORY_DEVICE& bytes, int32_t version, LEAGUE* league, int32_t* left = nullptr)
{
    // The league's reader takes its version from this global, and so do the records inside the
    // league. The value stays set after the call, until the next read or TearDown.
    loaded_league_version = version;
    // A new device starts at the first byte, so the same record can be read again without regard
    // to where an earlier read or write ended.
    MEMORY_DEVICE device(bytes.data(), bytes.size());
    bool ok = league->get_from_data_device(&device);
    if (left)
        *left = device.remaining();
    return ok;
}

}  // namespace

// Number and position have to agree because the partial read stops by row number and the tests
// name rows by it. A from above the newest version would keep a row out of the files written
// today.
TEST_F(LeagueRecordFormat, RowsAreNumberedInOrderWithRisingGates)
{
    for (int32_t i = 0; i < LEAGUE_RECORD_ROW_COUNT; ++i) {
        EXPECT_EQ(league_record_rows[i].number, i + 1);
        EXPECT_NE(league_record_rows[i].transfer, nullptr);
        EXPECT_LE(league_record_rows[i].from, LEAGUE_RECORD_VERSION);
    }
    // Up to the history list only rows 35, 75 and 88 came later; after it
    // every row came in the order of the versions.
    for (int32_t i = 0; i < LEAGUE_RECORD_PARTIAL_LAST_ROW; ++i) {
        int16_t number = league_record_rows[i].number;
        if (number != 35 && number != 75 && number != 88) {
            EXPECT_EQ(league_record_rows[i].from, 0) << "row " << number;
        }
    }
    // Starts at index 96, which is row 97, and compares it with row 96. Row 96 itself is not
    // compared with row 95, the last one of the partial read, whose from the loop above has
    // already required to be 0.
    for (int32_t i = LEAGUE_RECORD_PARTIAL_LAST_ROW + 1; i < LEAGUE_RECORD_ROW_COUNT; ++i)
        EXPECT_GE(league_record_rows[i].from, league_record_rows[i - 1].from) << "row " << i + 1;
}

TEST_F(LeagueRecordFormat, APopulatedLeagueReadsBackEqual)
{
    LEAGUE written;
    populate(written);
    MEMORY_DEVICE first;
    ASSERT_TRUE(written.put_to_data_device(&first));

    // The row walk at the newest version is the writer.
    WRITTEN_RECORD walked;
    // Comparing the walk with put_to_data_device shows that write_fixture produces real files,
    // which the tests for older versions and damaged files depend on.
    write_fixture(written, LEAGUE_RECORD_VERSION, &walked);
    EXPECT_EQ(bytes_of(walked.bytes), bytes_of(first));

    LEAGUE read;
    int32_t left = -1;
    ASSERT_TRUE(read_league(first, LEAGUE_RECORD_VERSION, &read, &left));
    // Nothing may be left over: a row that read too little would otherwise pass unnoticed if it
    // were the last one.
    EXPECT_EQ(left, 0);
    WRITTEN_RECORD second;
    write_fixture(read, LEAGUE_RECORD_VERSION, &second);
    // Equal sizes have to be established first, since the loop below uses offsets of the second
    // record to look into the first.
    ASSERT_EQ(second.bytes.size(), first.size());
    // Comparing row by row makes a failure name its row. The loop leaves out the last row, which
    // has no following start, and the comparison of the whole records after it covers that one.
    for (size_t i = 0; i + 1 < second.row_starts.size(); ++i) {
        int32_t start = second.row_starts[i].second;
        int32_t end = second.row_starts[i + 1].second;
        EXPECT_EQ(0, std::memcmp(second.bytes.data() + start, first.data() + start, end - start))
            << "row " << second.row_starts[i].first;
    }
    EXPECT_EQ(bytes_of(second.bytes), bytes_of(first));

    // A sample of every kind of row, compared member by member.
    EXPECT_EQ(read.league_id, 7);
    EXPECT_STREQ(read.name.c_str(), "Northern League");
    EXPECT_STREQ(read.defense_award_name.c_str(), "Glove");
    EXPECT_EQ(read.demand_factor, 1.5);
    EXPECT_EQ(read.rules_foreigner_limit, -4);
    EXPECT_EQ(read.rules_salary_cap, 90000000u);
    EXPECT_EQ(read.average_merchandising_revenue, 11000000u);
    EXPECT_EQ(read.rules_average_ticket_price, 31.25);
    EXPECT_TRUE(read.trade_deadline_date.equals(make_date(1999, 7, 31)));
    EXPECT_EQ(read.rules_player_salary[7], 21000000u);
    EXPECT_EQ(read.strategy_closers, -2);
    EXPECT_EQ(read.rotation_size, 4);
    EXPECT_EQ(read.player_creation_modifier_control, 1.1);
    EXPECT_EQ(read.player_creation_modifier_movement, 0.9);
    EXPECT_EQ(read.league_totals_pa, 176500);
    EXPECT_EQ(read.season_batting[4]->h, 180);
    EXPECT_EQ(read.round_best_of[45], 9);
    EXPECT_STREQ(read.round_names[49].c_str(), "Final");
    ASSERT_EQ(read.playoff_series.count, 1);
    EXPECT_EQ(static_cast<PLAYOFF_SERIES*>(read.playoff_series.get(0))->played, 5);
    ASSERT_EQ(read.sub_leagues.count, 2);
    EXPECT_STREQ(read.get_sub_league(1)->abbr.c_str(), "S");
    // The arguments select the second sub-league and its first division; that division holds teams
    // 3 and 4, so position 1 is team 4.
    EXPECT_EQ(read.get_division(1, 0)->get_team_id(1), 4);
    EXPECT_EQ(read.amateur_draft->rounds, 40);
    EXPECT_EQ(read.rule5_draft->rounds, 3);
    EXPECT_EQ(read.expansion_auto_protect_years, 4);
    ASSERT_EQ(read.histories.count, 1);
    EXPECT_EQ(static_cast<LEAGUE_HISTORY*>(read.histories.get(0))->year, 1998);
    EXPECT_EQ(read.playoff_qualifiers[1][50][3], 1);
    const PLAYOFF_SLOT& slot = read.playoff_bracket[511][9][1];
    EXPECT_EQ(slot.seed, -2);
    EXPECT_EQ(slot.wildcard, 4);
    EXPECT_EQ(slot.bye, 1);
    EXPECT_EQ(read.mod_position_error[4], 1.5);
    EXPECT_EQ(read.mod_position_range[9], 0.5);
    EXPECT_EQ(read.evolution_last_year[28], 1997);
    ASSERT_EQ(read.history_notes.count, 1);
    EXPECT_STREQ(static_cast<LEAGUE_HISTORY_NOTE*>(read.history_notes.get(0))->text.c_str(), "Founded");
    ASSERT_EQ(read.transactions.count, 1);
    EXPECT_STREQ(static_cast<LEAGUE_TRANS*>(read.transactions.get(0))->text.c_str(), "traded");
    ASSERT_EQ(read.historical_lineups.count, 1);
    EXPECT_EQ(read.daily_seeds[4], 1004);
    ASSERT_EQ(read.career_records->lists[12].count, 1);
    EXPECT_EQ(read.career_records->get_entry(12, 0)->value, 3000);
    EXPECT_EQ(read.extra_setting_60, -60);
    ASSERT_EQ(read.origin_intl.count, 1);
    EXPECT_EQ(static_cast<PLAYER_ORIGIN*>(read.origin_intl.get(0))->percent, 28.5);
    EXPECT_TRUE(read.intl_fa_reveal_date.equals(make_date(1999, 7, 2)));
    EXPECT_EQ(read.position_players_dh, 14);
    EXPECT_EQ(read.starters_in_relief, 1);
    EXPECT_EQ(read.season_totals_counter, 123);
    EXPECT_EQ(read.random_values[0], 9999990);
    EXPECT_EQ(read.random_values[3], 9999993);

    // The ids every owned record carries are the league's.
    EXPECT_EQ(read.amateur_draft->league_id, 7);
    EXPECT_EQ(read.inaugural_draft->league_id, 7);
    EXPECT_EQ(read.free_agent_draft->league_id, 7);
    EXPECT_EQ(read.rule5_draft->league_id, 7);
    EXPECT_EQ(read.amateur_draft->draft_type, DRAFT_TYPE_FIRST_YEAR);
    EXPECT_EQ(read.inaugural_draft->draft_type, DRAFT_TYPE_INAUGURAL);
    EXPECT_EQ(read.free_agent_draft->draft_type, DRAFT_TYPE_FREE_AGENT);
    EXPECT_EQ(read.season_records->book_ref, 7);
    EXPECT_EQ(read.game_records->book_ref, 7);
    EXPECT_EQ(read.career_records->league_id, 7);

    // Not stored: the last four series lengths and the run-time members.
    for (int r = 46; r < LEAGUE_PLAYOFF_ROUNDS; ++r)
        EXPECT_EQ(read.round_best_of[r], 7);
    EXPECT_EQ(read.region_id, 0);
    EXPECT_STREQ(read.logo_file.c_str(), "");
    EXPECT_STREQ(read.players_path.c_str(), "");
    EXPECT_EQ(read.fictional_players, 0);
    EXPECT_EQ(read.line_drive_dp_count, 0);
    EXPECT_EQ(read.position_value_extra[3], 0);
    EXPECT_EQ(read.playoff_bracket[511][9][1].league_id, 0);
    EXPECT_EQ(read.money_rounding_unit, 10000);  // from the minimum salary
}

TEST_F(LeagueRecordFormat, RowWidthsAndTheWriterSettings)
{
    LEAGUE league;
    populate(league);
    league.amateur_draft->draft_type = DRAFT_TYPE_FREE_AGENT;  // the writer puts 0
    // Wrong ids are planted on purpose. They must be gone from the league after the writing, which
    // the end of this test checks.
    league.amateur_draft->league_id = 99;
    league.rule5_draft->league_id = 98;
    WRITTEN_RECORD record;
    write_fixture(league, LEAGUE_RECORD_VERSION, &record);

    const uint8_t* bytes = record.bytes.data();
    // Rows 1 to 4 are four int32 at the start.
    EXPECT_EQ(row_start(record, 1), 0);
    // Numbers are stored with the low byte first, so a value below 256 can be checked through its
    // first byte alone: the league id 7 at offset 0, the nation 206 at offset 4.
    EXPECT_EQ(bytes[0], 7);
    EXPECT_EQ(bytes[4], 206);
    EXPECT_EQ(bytes[8], 3);
    EXPECT_EQ(bytes[12], 1);
    EXPECT_EQ(row_start(record, 5), 16);
    // Row 20 is a single 0 byte.
    ASSERT_EQ(row_size(record, 20), 1);
    EXPECT_EQ(bytes[row_start(record, 20)], 0);
    struct Width {
        int16_t row;
        int32_t bytes;
    };
    // Widths in the newest layout. Row 104 has one byte for each of 2 * 51 * 50 marks, row 105
    // seven bytes for each of 10240 slots, row 113 two doubles for each of 10 positions, or 160
    // bytes, and row 133 a byte and an int32 for each of 29 kinds, or 145. A changed width means
    // that files already written no longer line up.
    const Width widths[] = {
        {16, 8},  {22, 3},     {23, 8},          {27, 10},        {30, 8},   {46, 32}, {48, 24},
        {49, 48}, {50, 80},    {53, 28},         {54, 64},        {56, 36},  {57, 40}, {58, 28},
        {62, 92}, {65, 8},     {104, 2 * 51 * 50}, {105, 10240 * 7}, {113, 160}, {133, 29 * 5},
        {149, 20}, {162, 16},  {163, 32},        {167, 36},       {170, 7},  {172, 8}, {173, 2}, {174, 4}, {175, 16},
    };
    for (const Width& w : widths)
        EXPECT_EQ(row_size(record, w.row), w.bytes) << "row " << w.row;
    // Row 175 ends the file with four int32, so its start plus 16 must be the size of the record.
    EXPECT_EQ(row_start(record, 175) + 16, record.bytes.size());

    // Field order inside rows where a swap would go unnoticed by a round trip.
    auto double_at = [&](int16_t row, int index) {
        double value = 0;
        // Copied instead of read through a pointer because rows start at arbitrary offsets, where
        // a double need not be aligned. The index counts doubles, so index 6 is 48 bytes into the
        // row.
        std::memcpy(&value, bytes + row_start(record, row) + 8 * index, 8);
        return value;
    };
    // Takes an offset in bytes, unlike double_at, because some rows mix widths. In row 133 the
    // year of kind 28 begins at 28 * 5 + 1 = 141, one byte past its kind.
    auto int_at = [&](int16_t row, int32_t offset) {
        int32_t value = 0;
        std::memcpy(&value, bytes + row_start(record, row) + offset, 4);
        return value;
    };
    EXPECT_EQ(double_at(49, 1), 0.75);  // extra-base hits before home runs
    EXPECT_EQ(double_at(49, 5), 0.5);
    EXPECT_EQ(double_at(50, 6), 1.1);   // control before movement
    EXPECT_EQ(double_at(50, 7), 0.9);
    EXPECT_EQ(int_at(51, 0), 160000);   // at-bats, then plate appearances
    EXPECT_EQ(int_at(51, 4), 176500);
    EXPECT_EQ(int_at(53, 0), 15000);    // walks first, triples last
    EXPECT_EQ(int_at(53, 12), 1500);
    EXPECT_EQ(int_at(53, 24), 900);
    EXPECT_EQ(double_at(54, 0), 1.02);  // BABIP first, triples last
    EXPECT_EQ(double_at(54, 7), 0.98);
    EXPECT_EQ(int_at(56, 0), 51);       // overall first, control last
    EXPECT_EQ(int_at(56, 32), 49);
    // Error and range alternate, so the error of position 4 is double 2 * 4 = 8 and the range of
    // position 9 is double 2 * 9 + 1 = 19.
    EXPECT_EQ(double_at(113, 8), 1.5);  // error, then range, per position
    EXPECT_EQ(double_at(113, 19), 0.5);
    EXPECT_EQ(bytes[row_start(record, 133) + 28 * 5], 1);  // kind, then its year
    EXPECT_EQ(int_at(133, 28 * 5 + 1), 1997);
    // Sub-leagues: count, id, then the abbreviation before the name.
    EXPECT_EQ(int_at(71, 0), 2);
    // The first sub-league starts with its id at offset 4. At offset 8 follows the length of its
    // abbreviation, 1, and at offset 12 the letter itself.
    EXPECT_EQ(int_at(71, 8), 1);
    EXPECT_EQ(bytes[row_start(record, 71) + 12], 'F');

    // The drafts are written with the league's id, the amateur draft as type 0.
    EXPECT_EQ(league.amateur_draft->league_id, 7);
    // The test looks at the written league, not at one read back: writing changes the drafts in
    // memory. Code that writes a league cannot count on finding their ids and types as it left
    // them.
    EXPECT_EQ(league.amateur_draft->draft_type, DRAFT_TYPE_FIRST_YEAR);
    EXPECT_EQ(league.rule5_draft->league_id, 7);
}

TEST_F(LeagueRecordFormat, TheFreeAgentDraftTakesTheInauguralDraftsAssociation)
{
    LEAGUE league;
    populate(league);
    // The file holds two different association ids, 9 here and 4 in the inaugural draft, so the 4
    // read back can only have come from the other draft. The expansion type set next is likewise
    // replaced on reading, by the type that belongs to the draft's place in the league.
    league.free_agent_draft->association_id = 9;
    league.inaugural_draft->draft_type = DRAFT_TYPE_EXPANSION;
    MEMORY_DEVICE bytes;
    ASSERT_TRUE(league.put_to_data_device(&bytes));
    LEAGUE read;
    ASSERT_TRUE(read_league(bytes, LEAGUE_RECORD_VERSION, &read));
    EXPECT_EQ(read.free_agent_draft->association_id, 4);
    EXPECT_EQ(read.inaugural_draft->association_id, 4);
    EXPECT_EQ(read.inaugural_draft->draft_type, DRAFT_TYPE_INAUGURAL);
}

TEST_F(LeagueRecordFormat, NormalisationsAsRowsAreRead)
{
    // Both members are plain function pointers, so the lambdas in the table must not capture
    // anything. set changes a populated league, and holds looks at the league read back from it.
    struct Case {
        const char* name;
        void (*set)(LEAGUE&);
        bool (*holds)(const LEAGUE&);
    };
    // Where a rule has a limit, the cases stand close to it on both sides. A salary of 500 has
    // unit 1 and 501 has unit 10; stamina modifiers of 0.1 and 2.0 stay while 0.05 and 2.5 read as
    // 1. The values a rule leaves alone matter as much as those it changes.
    const Case cases[] = {
        {"demand factor 0 reads as 1", [](LEAGUE& l) { l.demand_factor = 0.0; },
         [](const LEAGUE& l) { return l.demand_factor == 1.0; }},
        {"series lengths no schedule has read as the next odd length, at most 9",
         [](LEAGUE& l) {
             // 0 becomes 1 and 4 becomes 5. For 12 the next odd length would be 13, which the
             // upper limit brings down to 9, and 3 is already valid and stays.
             l.round_best_of[0] = 0;
             l.round_best_of[1] = 4;
             l.round_best_of[2] = 12;
             l.round_best_of[3] = 3;
         },
         [](const LEAGUE& l) {
             return l.round_best_of[0] == 1 && l.round_best_of[1] == 5 && l.round_best_of[2] == 9
                 && l.round_best_of[3] == 3;
         }},
        {"minimum service days 0 read as 172", [](LEAGUE& l) { l.rules_min_service_days = 0; },
         [](const LEAGUE& l) { return l.rules_min_service_days == 172; }},
        {"revenue sharing 5 reads as 1 and sets the tax",
         [](LEAGUE& l) {
             // The soft cap drops to 120 only together with a missing tax. The next case has a tax
             // of 30 and keeps its cap of 150, although the sharing mode changes from 5 to 1 in
             // both.
             l.rules_revenue_sharing = 5;
             l.tax_percent = 0;
             l.soft_cap_percent = 150;
         },
         [](const LEAGUE& l) {
             return l.rules_revenue_sharing == 1 && l.tax_percent == 20 && l.soft_cap_percent == 120;
         }},
        {"revenue sharing 5 with a tax keeps tax and soft cap",
         [](LEAGUE& l) {
             l.rules_revenue_sharing = 5;
             l.tax_percent = 30;
             l.soft_cap_percent = 150;
         },
         [](const LEAGUE& l) {
             return l.rules_revenue_sharing == 1 && l.tax_percent == 30 && l.soft_cap_percent == 150;
         }},
        {"shared income without a percentage gets 20",
         [](LEAGUE& l) {
             l.rules_revenue_sharing = 2;
             l.tax_percent = 0;
         },
         [](const LEAGUE& l) { return l.rules_revenue_sharing == 2 && l.tax_percent == 20; }},
        {"no revenue sharing leaves a 0 tax",
         [](LEAGUE& l) {
             l.rules_revenue_sharing = 0;
             l.tax_percent = 0;
         },
         [](const LEAGUE& l) { return l.tax_percent == 0; }},
        {"minimum salary 500: unit 1", [](LEAGUE& l) { l.rules_minimum_salary = 500; },
         [](const LEAGUE& l) { return l.money_rounding_unit == 1; }},
        {"minimum salary 501: unit 10", [](LEAGUE& l) { l.rules_minimum_salary = 501; },
         [](const LEAGUE& l) { return l.money_rounding_unit == 10; }},
        {"minimum salary 10001: unit 100", [](LEAGUE& l) { l.rules_minimum_salary = 10001; },
         [](const LEAGUE& l) { return l.money_rounding_unit == 100; }},
        {"minimum salary 20001: unit 200", [](LEAGUE& l) { l.rules_minimum_salary = 20001; },
         [](const LEAGUE& l) { return l.money_rounding_unit == 200; }},
        {"minimum salary 50001: unit 1000", [](LEAGUE& l) { l.rules_minimum_salary = 50001; },
         [](const LEAGUE& l) { return l.money_rounding_unit == 1000; }},
        {"minimum salary 250000: unit 5000", [](LEAGUE& l) { l.rules_minimum_salary = 250000; },
         [](const LEAGUE& l) { return l.money_rounding_unit == 5000; }},
        {"minimum salary 490000: unit 10000", [](LEAGUE& l) { l.rules_minimum_salary = 490000; },
         [](const LEAGUE& l) { return l.money_rounding_unit == 10000; }},
        {"arbitration after 7 years with free agency after 6 reads as 0",
         [](LEAGUE& l) {
             // The comparison is strict: 7 years against 6 gives 0, while 6 against 6 in the next
             // case is kept.
             l.rules_salary_arbitration_minimum_years = 7;
             l.rules_fa_minimum_years = 6;
         },
         [](const LEAGUE& l) { return l.rules_salary_arbitration_minimum_years == 0; }},
        {"arbitration after 6 years with free agency after 6 stays",
         [](LEAGUE& l) {
             l.rules_salary_arbitration_minimum_years = 6;
             l.rules_fa_minimum_years = 6;
         },
         [](const LEAGUE& l) { return l.rules_salary_arbitration_minimum_years == 6; }},
        {"0 generated rounds take the draft's rounds",
         [](LEAGUE& l) {
             l.draft_generate_rounds = 0;
             l.rules_amateur_draft_rounds = 33;
         },
         [](const LEAGUE& l) { return l.draft_generate_rounds == 33; }},
        {"plate appearances are at-bats, walks and hit batters", [](LEAGUE& l) { l.league_totals_pa = 1; },
         [](const LEAGUE& l) { return l.league_totals_pa == 160000 + 15000 + 1500; }},
        {"stamina modifier 2.5 reads as 1", [](LEAGUE& l) { l.player_creation_modifier_stamina = 2.5; },
         [](const LEAGUE& l) { return l.player_creation_modifier_stamina == 1.0; }},
        {"stamina modifier 0.05 reads as 1", [](LEAGUE& l) { l.player_creation_modifier_stamina = 0.05; },
         [](const LEAGUE& l) { return l.player_creation_modifier_stamina == 1.0; }},
        {"stamina modifier 2.0 stays", [](LEAGUE& l) { l.player_creation_modifier_stamina = 2.0; },
         [](const LEAGUE& l) { return l.player_creation_modifier_stamina == 2.0; }},
        {"stamina modifier 0.1 stays", [](LEAGUE& l) { l.player_creation_modifier_stamina = 0.1; },
         [](const LEAGUE& l) { return l.player_creation_modifier_stamina == 0.1; }},
        {"a negative champion reads as none", [](LEAGUE& l) { l.champion_team_id = -3; },
         [](const LEAGUE& l) { return l.champion_team_id == 0; }},
        {"all-star winner 2 reads as 0", [](LEAGUE& l) { l.allstar_winner_sub_league = 2; },
         [](const LEAGUE& l) { return l.allstar_winner_sub_league == 0; }},
        {"all-star winner -1 reads as 0", [](LEAGUE& l) { l.allstar_winner_sub_league = -1; },
         [](const LEAGUE& l) { return l.allstar_winner_sub_league == 0; }},
        {"draft pool reveal 0 days reads as 30", [](LEAGUE& l) { l.draft_pool_reveal_days = 0; },
         [](const LEAGUE& l) { return l.draft_pool_reveal_days == 30; }},
        {"disabled list of 0 days reads as 15", [](LEAGUE& l) { l.dl_minimum_days = 0; },
         [](const LEAGUE& l) { return l.dl_minimum_days == 15; }},
        {"rotation of 30000 reads as 6", [](LEAGUE& l) { l.rotation_size = 30000; },
         [](const LEAGUE& l) { return l.rotation_size == 6; }},
        {"rotation of 0 reads as 1", [](LEAGUE& l) { l.rotation_size = 0; },
         [](const LEAGUE& l) { return l.rotation_size == 1; }},
        {"rotation of -4 reads as 1", [](LEAGUE& l) { l.rotation_size = -4; },
         [](const LEAGUE& l) { return l.rotation_size == 1; }},
        {"rotation of 4 stays", [](LEAGUE& l) { l.rotation_size = 4; },
         [](const LEAGUE& l) { return l.rotation_size == 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new league for each case, because the writer and the case itself change the league and
        // one rule's value could otherwise disturb the next.
        LEAGUE league;
        populate(league);
        c.set(league);
        MEMORY_DEVICE bytes;
        ASSERT_TRUE(league.put_to_data_device(&bytes));
        LEAGUE read;
        ASSERT_TRUE(read_league(bytes, LEAGUE_RECORD_VERSION, &read));
        EXPECT_TRUE(c.holds(read));
    }
}

TEST_F(LeagueRecordFormat, AVersion41FileKeepsTheNewerDefaults)
{
    LEAGUE league;
    populate(league);
    league.transactions.remove_all();  // their own layout changed at 49
    // Before 1931, so the historical league lets its starters relieve. The loop at the end of the
    // test repeats this with 1931, the first year that does not.
    league.historical_year = 1925;
    WRITTEN_RECORD record;
    write_fixture(league, 41, &record);

    LEAGUE read;
    // One draw for each seed, chosen to show the scaling: 0 gives 1, the lower end, and 32767
    // gives 10000000, the upper end. A draw of 1 gives 1 + 10000000 / 32767 = 306. The newspaper's
    // numbers are drawn in the same read but take nothing from this script.
    const int32_t draws[LEAGUE_DAILY_SEEDS] = {0, 32767, 16384, 1, 100};
    set_random_script(draws, LEAGUE_DAILY_SEEDS);
    int32_t left = -1;
    ASSERT_TRUE(read_league(record.bytes, 41, &read, &left));
    // Shows that reader and writer left out the same rows; one row too many or too few on either
    // side would leave bytes over or fail.
    EXPECT_EQ(left, 0);

    // Rows 35, 88 and those after 41 are absent.
    EXPECT_EQ(read.average_local_media_contract, 25000000u);
    EXPECT_EQ(read.average_development_budget, 6000000u);
    // The populated league had 11000000 here and 4 protected years below, so these values can only
    // come from the constructor or from the rows' rule for older files.
    EXPECT_EQ(read.average_merchandising_revenue, 10000000u);
    EXPECT_EQ(read.expansion_pick_limit, 0);
    EXPECT_EQ(read.expansion_auto_protect_years, 3);
    EXPECT_EQ(read.intl_established_fa_amount, 2);
    EXPECT_EQ(read.intl_complex_limit, 50);
    EXPECT_EQ(read.association_id, 0);
    EXPECT_EQ(read.extra_setting_60, 0);
    EXPECT_EQ(read.origin_default.count, 0);
    EXPECT_EQ(read.career_records->lists[12].count, 0);
    // The record book's own row is absent from this version, yet the book still has to know its
    // league.
    EXPECT_EQ(read.career_records->league_id, 7);
    // The free agent draft is the constructed one (with the league's id), the
    // others lost the association id they did not store yet.
    EXPECT_EQ(read.free_agent_draft->association_id, 0);
    EXPECT_EQ(read.free_agent_draft->league_id, 7);
    EXPECT_EQ(read.free_agent_draft->draft_type, DRAFT_TYPE_FREE_AGENT);
    EXPECT_EQ(read.inaugural_draft->association_id, 0);
    EXPECT_EQ(read.amateur_draft->rounds, 40);
    // Five new seeds, drawn while reading.
    EXPECT_EQ(read.daily_seeds[0], 1);
    EXPECT_EQ(read.daily_seeds[1], 10000000);
    EXPECT_EQ(read.daily_seeds[3], 1 + 10000000 / 32767);
    // Targets computed from what was read: 26 men, four starters, relievers
    // "Very Often" (2), season 1999.
    EXPECT_EQ(read.relievers_non_dh, 8);
    // The targets fill the roster exactly: 4 starters, 8 relievers and 14 others make 26, and with
    // the designated hitter 4 + 7 + 15 = 26. The populated league holds 13 and 14 position
    // players, so 14 and 15 show that the numbers were computed and not read.
    EXPECT_EQ(read.position_players_non_dh, 14);
    EXPECT_EQ(read.relievers_dh, 7);
    EXPECT_EQ(read.position_players_dh, 15);
    // A historical league replaying 1930 or earlier lets starters relieve.
    EXPECT_EQ(read.starters_in_relief, 1);
    // What version 41 has, it reads.
    EXPECT_EQ(read.cut_salary_owed, league.cut_salary_owed);
    EXPECT_EQ(read.multi_year_contracts, 2);
    EXPECT_EQ(read.structure_changed, 1);
    EXPECT_EQ(read.playoff_bracket[511][9][1].wildcard, 4);
    EXPECT_EQ(read.playoff_bracket[511][9][1].bye, 0);  // bye bytes came at 54
    EXPECT_EQ(read.history_notes.count, 1);
    EXPECT_EQ(read.game_records->book_ref, 7);

    // A modern league, or one replaying a later year, does not.
    for (auto [historical, year] : {std::pair<uint8_t, int16_t>{0, 1925}, {1, 1931}}) {
        // The first pass is a modern league with an early year, the second a historical league one
        // year past the limit. Each fails just one of the two conditions.
        league.historical_league = historical;
        league.historical_year = year;
        WRITTEN_RECORD other;
        write_fixture(league, 72, &other);
        LEAGUE again;
        ASSERT_TRUE(read_league(other.bytes, 72, &again));
        // The written league has this flag set, so the 0 comes from the rule for older files and
        // not from the data.
        EXPECT_EQ(again.starters_in_relief, 0);
        EXPECT_EQ(again.position_players_dh, 14);  // stored from 71 on
        EXPECT_EQ(again.season_totals_counter, 0);  // stored from 74 on
        // The newspaper's numbers came at 75: an older league draws its own,
        // within the stored range, in place of the constructor's.
        for (int32_t value : again.random_values) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, 10000000);
        }
        EXPECT_NE(again.random_values[0], again.random_values[1]);
    }
}

TEST_F(LeagueRecordFormat, AVersion13FileSpreadsTheErrorModifier)
{
    LEAGUE league;
    populate(league);
    // Lists whose elements changed layout after 13.
    league.histories.remove_all();
    league.transactions.remove_all();
    WRITTEN_RECORD record;
    write_fixture(league, 13, &record);
    // The absence of this row is the precondition of the test: only then does the single error
    // modifier decide the values per position.
    EXPECT_EQ(row_start(record, 113), -1);

    LEAGUE read;
    int32_t left = -1;
    ASSERT_TRUE(read_league(record.bytes, 13, &read, &left));
    EXPECT_EQ(left, 0);
    // The old modifier of 1.25 goes to each position, while the range, which had no old
    // counterpart, stays at 1. The 1.5 and 0.5 that populate gives to positions 4 and 9 must not
    // show through.
    for (int p = 0; p < LEAGUE_FIELDING_LINES; ++p) {
        EXPECT_EQ(read.mod_position_error[p], 1.25) << p;
        EXPECT_EQ(read.mod_position_range[p], 1.0) << p;
    }
    EXPECT_EQ(read.pitcher_stamina_base, 0);  // row 112 is in version 13
    EXPECT_EQ(read.background_color, 0u);
    EXPECT_EQ(read.season_records->book_ref, 0);  // no record books before 29
    EXPECT_EQ(read.history_notes.count, 0);
    // Populated as 0, so the 1 is the constructor's value, kept because the row came after version
    // 13.
    EXPECT_EQ(read.veteran_trade_veto, 1);
    EXPECT_EQ(read.amateur_draft->rounds, 40);
    EXPECT_EQ(read.rule5_draft->rounds, 3);
    EXPECT_EQ(read.foreign_limit_by_team_nation, 0);  // stored as 0 from 9 on
    EXPECT_EQ(read.dl_minimum_days, 30);
}

TEST_F(LeagueRecordFormat, AVersion6FileHasElevenQualifierRowsAndNoByes)
{
    LEAGUE league;
    populate(league);
    league.histories.remove_all();
    league.transactions.remove_all();
    // These two marks are neighbours in the file, at offsets 10 * 50 + 49 = 549 and 11 * 50 = 550.
    // A reader that assumed 51 rows for the first sub-league would put the second mark in the
    // wrong place.
    league.playoff_qualifiers[0][10][49] = 1;
    league.playoff_qualifiers[1][0][0] = 1;
    WRITTEN_RECORD record;
    write_fixture(league, 6, &record);
    EXPECT_EQ(row_size(record, 104), 2 * 11 * 50);
    // A slot is one byte shorter than in the newest layout, since it has no bye. The slot checked
    // below is the last one, so a wrong slot width would have garbled its values.
    EXPECT_EQ(row_size(record, 105), 10240 * 6);

    LEAGUE read;
    int32_t left = -1;
    ASSERT_TRUE(read_league(record.bytes, 6, &read, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(read.playoff_qualifiers[0][10][0], 1);
    EXPECT_EQ(read.playoff_qualifiers[0][10][49], 1);
    EXPECT_EQ(read.playoff_qualifiers[1][0][0], 1);
    EXPECT_EQ(read.playoff_qualifiers[1][50][3], 0);  // row 50 is not in version 6
    const PLAYOFF_SLOT& slot = read.playoff_bracket[511][9][1];
    EXPECT_EQ(slot.seed, -2);
    EXPECT_EQ(slot.sub_league, 1);
    EXPECT_EQ(slot.division, 2);
    EXPECT_EQ(slot.position, 3);
    EXPECT_EQ(slot.wildcard, 4);
    EXPECT_EQ(slot.bye, 0);
    EXPECT_EQ(read.round_home_pattern[2], 5);
    EXPECT_EQ(read.custom_playoffs, 1);
    // Rows from 7 on keep the constructor's values or their older-file rule.
    EXPECT_EQ(read.dl_minimum_days, 15);
    EXPECT_EQ(read.foreign_limit_by_team_nation, 0);
    EXPECT_EQ(read.trade_recently_drafted, 0);
    EXPECT_EQ(read.rookie_fielding_base, 1);
}

TEST_F(LeagueRecordFormat, TruncationAtAnyRowFailsCleanly)
{
    LEAGUE league;
    populate(league);
    WRITTEN_RECORD record;
    write_fixture(league, LEAGUE_RECORD_VERSION, &record);
    // Each half-read league is destroyed at the end of its pass, so the destructor also meets
    // leagues whose lists and records are only partly filled.
    for (const auto& [row, start] : record.row_starts) {
        int32_t size = row_size(record, row);
        // The first cut removes the row entirely and the second leaves about half of it. For a row
        // of one byte both are the same, because 1 / 2 is 0.
        for (int32_t cut : {start, start + size / 2}) {
            if (cut >= record.bytes.size() - 1)
                continue;  // a value cut in its last bytes reads as far as it goes
            MEMORY_DEVICE part(record.bytes.data(), cut);
            LEAGUE read;
            EXPECT_FALSE(read_league(part, LEAGUE_RECORD_VERSION, &read))
                << "row " << row << " cut at " << cut;
        }
    }
}

TEST_F(LeagueRecordFormat, AbsurdListCountsAreRefused)
{
    LEAGUE league;
    populate(league);
    WRITTEN_RECORD record;
    write_fixture(league, LEAGUE_RECORD_VERSION, &record);
    // In these rows the first four bytes are the element count of a list, which is what the loop
    // overwrites. A row that begins with something else would not belong here.
    for (int16_t row : {19, 70, 71, 94, 95, 119, 137, 141, 146, 147, 165}) {
        // A negative count, the largest int32, and a count equal to the file's size in bytes. The
        // last one looks plausible by itself but asks for more elements than the remaining bytes
        // can hold.
        for (int32_t count : {-1, 0x7FFFFFFF, record.bytes.size()}) {
            // Copied afresh for each count, so that only one row is damaged at a time and a
            // refusal can be put down to that row.
            std::vector<uint8_t> bytes = bytes_of(record.bytes);
            int32_t at = row_start(record, row);
            std::memcpy(&bytes[at], &count, 4);
            MEMORY_DEVICE damaged(bytes.data(), static_cast<int32_t>(bytes.size()));
            LEAGUE read;
            EXPECT_FALSE(read_league(damaged, LEAGUE_RECORD_VERSION, &read))
                << "row " << row << " count " << count;
        }
    }
}

TEST_F(LeagueRecordFormat, APartialReadStopsAfterTheHistories)
{
    LEAGUE league;
    populate(league);
    MEMORY_DEVICE bytes;
    ASSERT_TRUE(league.put_to_data_device(&bytes));
    // Either flag by itself is enough for a partial read, so each is set alone and cleared before
    // the next pass.
    for (uint8_t* flag : {&world_data_age_flag, &world_template_import}) {
        *flag = 1;
        LEAGUE read;
        int32_t seeds[LEAGUE_DAILY_SEEDS];
        // The seeds of this very league are kept from before the read. Finding them unchanged
        // shows that a partial read neither loads nor draws any.
        std::copy(std::begin(read.daily_seeds), std::end(read.daily_seeds), seeds);
        int32_t left = 0;
        EXPECT_TRUE(read_league(bytes, LEAGUE_RECORD_VERSION, &read, &left));
        // Bytes left over are the expected result here, and the read still counts as a success. A
        // caller must not take the device's position as the end of the league.
        EXPECT_GT(left, 0);
        EXPECT_EQ(read.histories.count, 1);
        EXPECT_EQ(read.custom_award_name.c_str(), std::string("Custom"));
        // The constructor's value; the file holds 5000000, but in a row after the histories.
        EXPECT_EQ(read.average_scouting_budget, 4000000u);
        EXPECT_EQ(read.mod_sp_stamina, 1.0);
        EXPECT_EQ(read.intl_complex_limit, 50);
        EXPECT_EQ(read.history_notes.count, 0);
        EXPECT_EQ(read.career_records->lists[12].count, 0);
        EXPECT_EQ(read.career_records->league_id, 7);
        // The rules for absent rows do not run either. An older file gets computed targets, 7
        // relievers for version 41, while a partial read leaves the constructor's 0.
        EXPECT_EQ(read.relievers_dh, 0);
        EXPECT_TRUE(std::equal(std::begin(seeds), std::end(seeds), std::begin(read.daily_seeds)));
        *flag = 0;
    }
}

// ---- The historical database check ----------------------------------------------

namespace {

// mkdtemp replaces the six X in the buffer it is given, so the pattern has to be a writable array
// and not a pointer to a literal. Returns an empty string when no folder could be made, which the
// caller has to test before building paths from it.
std::string make_temp_folder()
{
    char pattern[] = "/tmp/league_record_XXXXXX";
    const char* made = mkdtemp(pattern);
    return made ? made : "";
}

// Creates an empty file, or empties one that exists. That is enough for these tests, because the
// check is satisfied by the files being there.
void touch(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file)
        std::fclose(file);
}

class HistoricalDatabaseCheck : public LeagueRecordFormat {
protected:
    // The base class has to come first, since it clears the notice and the world that the check
    // looks at. Nothing calls it automatically once this method overrides it.
    void SetUp() override
    {
        LeagueRecordFormat::SetUp();
        // The program registers both data folders at start-up; here they are
        // two temporary folders (and stay registered, pointing nowhere, once
        // the test has removed them).
        root = make_temp_folder();
        // Has to stop the test here: with an empty root the next lines would create their folders
        // directly under the file system's root.
        ASSERT_FALSE(root.empty());
        ASSERT_EQ(mkdir((root + "/custom").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((root + "/app").c_str(), 0755), 0);
        FOLDER custom;
        // Accepts only a folder that exists, so the mkdir calls above must come before it.
        ASSERT_TRUE(custom.set_path_if_exists((root + "/custom").c_str()));
        add_path_macro("$MYCUSTDATA", &custom);
        FOLDER app;
        ASSERT_TRUE(app.set_path_if_exists((root + "/app").c_str()));
        add_path_macro("$MYAPPDATA", &app);

        league.historical_league = 1;
        league.rules_historical_import_rookies = 1;
        // This folder is not created, so the league starts with a path that the check has to
        // replace. A test that wants the path kept sets another one.
        league.historical_import_path.set((root + "/gone").c_str());
    }

    void TearDown() override
    {
        std::string command = "rm -rf '" + root + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
        LeagueRecordFormat::TearDown();
    }

    // The expected text contains the path as the league stores it, with a macro such as
    // $MYCUSTDATA left unexpanded.
    std::string notice_text(const char* file, const char* path)
    {
        return std::string("Unable to open the historical database file ") + file + " in '" + path +
               "'! Please check your database path in Game Options/League Setup/Historical!";
    }

    std::string root;
    LEAGUE league;
};

}  // namespace

TEST_F(HistoricalDatabaseCheck, AMissingFolderFallsBackToStatsAndReportsTheMissingFile)
{
    // Only the application data has a stats folder at this point, so the fallback has to pass over
    // the custom data, where it is missing.
    ASSERT_EQ(mkdir((root + "/app/stats").c_str(), 0755), 0);
    check_historical_database(&league);
    EXPECT_STREQ(league.historical_import_path.c_str(), "$MYAPPDATA/stats");
    // A mode of 1 means that a notice was raised; a cleared notice has mode 0. Both database files
    // are missing here, and Master.csv is the one reported.
    EXPECT_EQ(status_notice.mode, 1);
    EXPECT_EQ(status_notice.page_code, 21);
    EXPECT_EQ(status_notice.text.c_str(), notice_text("Master.csv", "$MYAPPDATA/stats"));

    // The custom data's stats folder comes first; with Master.csv there the
    // database file is missing.
    status_notice = STATUS_NOTICE();
    ASSERT_EQ(mkdir((root + "/custom/stats").c_str(), 0755), 0);
    touch(root + "/custom/stats/Master.csv");
    // The earlier call left a path that exists, so a missing one must be set again before the
    // fallback can be seen a second time.
    league.historical_import_path.set("$MYCUSTDATA/elsewhere");
    check_historical_database(&league);
    EXPECT_STREQ(league.historical_import_path.c_str(), "$MYCUSTDATA/stats");
    EXPECT_EQ(status_notice.text.c_str(), notice_text("historical_database.hvx", "$MYCUSTDATA/stats"));

    // Both files there: no notice.
    status_notice = STATUS_NOTICE();
    touch(root + "/custom/stats/historical_database.hvx");
    check_historical_database(&league);
    EXPECT_EQ(status_notice.mode, 0);
}

TEST_F(HistoricalDatabaseCheck, AnExistingFolderIsKept)
{
    // Lies beside the two data folders, not inside them, which shows that a folder of the user's
    // own is accepted. Its database files are still looked for, so the missing Master.csv is
    // reported with this plain path.
    std::string folder = root + "/mine";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    league.historical_import_path.set(folder.c_str());
    check_historical_database(&league);
    EXPECT_EQ(league.historical_import_path.c_str(), folder);
    EXPECT_EQ(status_notice.text.c_str(), notice_text("Master.csv", folder.c_str()));
}

TEST_F(HistoricalDatabaseCheck, NothingHappensWithoutAStatsFolderOrWhenSwitchedOff)
{
    std::string gone = league.historical_import_path.c_str();
    check_historical_database(&league);  // no stats folder anywhere
    EXPECT_EQ(league.historical_import_path.c_str(), gone);
    EXPECT_EQ(status_notice.mode, 0);

    // From here on a usable stats folder exists, so a check that ran would change the path and
    // raise a notice. Each block below switches it off in a single way and then undoes that, so
    // that the blocks do not cover for one another.
    ASSERT_EQ(mkdir((root + "/custom/stats").c_str(), 0755), 0);
    path_check_switch = 0;
    check_historical_database(&league);
    EXPECT_EQ(status_notice.mode, 0);
    path_check_switch = 1;

    league.rules_historical_import_rookies = 0;
    check_historical_database(&league);
    EXPECT_EQ(status_notice.mode, 0);
    league.rules_historical_import_rookies = 1;

    DATABASE database("Online.lg");
    WORLD world(&database);
    world.settings.online_league_mode = 1;
    current_world = &world;
    check_historical_database(&league);
    EXPECT_EQ(status_notice.mode, 0);
    // The path has stayed the same through all the calls of this test, not just the last one.
    EXPECT_EQ(league.historical_import_path.c_str(), gone);
    // The world is a local variable and is destroyed when the test body ends, before TearDown
    // runs, so the global pointer has to let go of it here.
    current_world = nullptr;
}

TEST_F(HistoricalDatabaseCheck, TheReadRunsTheCheckAndStillSucceeds)
{
    ASSERT_EQ(mkdir((root + "/custom/stats").c_str(), 0755), 0);
    MEMORY_DEVICE bytes;
    ASSERT_TRUE(league.put_to_data_device(&bytes));
    LEAGUE read;
    int32_t left = -1;
    ASSERT_TRUE(read_league(bytes, LEAGUE_RECORD_VERSION, &read, &left));
    // The check takes place in the middle of the record, after row 95. Nothing left over shows
    // that the reader then went on to the end, in spite of the notice.
    EXPECT_EQ(left, 0);
    EXPECT_STREQ(read.historical_import_path.c_str(), "$MYCUSTDATA/stats");
    EXPECT_EQ(status_notice.mode, 1);
    EXPECT_EQ(status_notice.page_code, 21);
}

// A fictional league saved with the historical rookies switch still on is
// read with no check of historical files: it never imports real rookies.
TEST_F(HistoricalDatabaseCheck, AFictionalLeagueWithTheSwitchOnIsReadWithNoCheck)
{
    league.historical_league = 0;
    MEMORY_DEVICE bytes;
    ASSERT_TRUE(league.put_to_data_device(&bytes));
    LEAGUE read;
    int32_t left = -1;
    ASSERT_TRUE(read_league(bytes, LEAGUE_RECORD_VERSION, &read, &left));
    EXPECT_EQ(left, 0);
    // The stored switch is kept as it was read. Whether rookies are imported is decided together
    // with the kind of league, so code that asks must call imports_historical_rookies instead of
    // looking at the switch.
    EXPECT_EQ(read.rules_historical_import_rookies, 1);
    EXPECT_FALSE(read.imports_historical_rookies());
    EXPECT_EQ(status_notice.mode, 0);
    EXPECT_STREQ(read.historical_import_path.c_str(), league.historical_import_path.c_str());
}

TEST(LeagueRandomValues, DrawingThemLeavesTheGamesDrawsAlone)
{
    LEAGUE league;
    league.league_id = 3;
    // Records the first number of the sequence for this seed. The same seed is then set again, so
    // the sequence stands at its beginning when the league draws.
    duva_srand(77);
    const int32_t expected = duva_rand();
    duva_srand(77);
    // One scripted value, so the first duva_rand after the draw must return 5 and the second the
    // first number of the sequence. If the league drew from either source, one of the two
    // comparisons would fail.
    const int32_t script[] = {5};
    set_random_script(script, 1);
    league.draw_random_values();
    // Neither the scripted value nor the sequence was taken.
    EXPECT_EQ(duva_rand(), 5);
    EXPECT_EQ(duva_rand(), expected);
    const int32_t first = league.random_values[2];
    league.draw_random_values();
    // A second draw for the same league gives other numbers, so they do not depend on the league
    // id alone.
    EXPECT_NE(league.random_values[2], first);
}
