/*
 * Checks how a player is stored, read back and tied to other records. Most tests fill a player,
 * write him into a memory device, read the bytes into a second player and compare bytes or chosen
 * fields. The record versions are globals, so a guard object sets them for a test and the reading
 * helper lowers one of them for a single read. Older layouts are cut out of the newest record or
 * built by hand, and damaged ones are made by cutting or overwriting bytes. Later tests cover a
 * team file's part of a player, the per-game block, ownership of offers, the placing of records in
 * memory and the counters of changed fields.
 */
#include "model/player/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/player_league_leader.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/player/test_player.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "platform/record_arena.h"
#include "model/database/database_test_support.h"

namespace {

using BYTES = std::vector<uint8_t>;

// Every record version the player record leans on, at its newest, for one
// test; the defaults come back afterwards.
struct VERSIONS {
    // Declared first in a test, the guard has the versions in place before anything is written and
    // outlives every player and byte vector of that test. Sizes and offsets worked out in a test
    // hold only while the versions stand still.
    VERSIONS()
    {
        person_record_version = PERSON_RECORD_VERSION;
        batting_stats_record_version = BATTING_STATS_RECORD_VERSION;
        pitching_stats_record_version = PITCHING_STATS_RECORD_VERSION;
        fielding_stats_record_version = FIELDING_STATS_RECORD_VERSION;
        contract_record_version = PLAYER_CONTRACT_VERSION;
        scouting_file_version = SCOUTING_FILE_VERSION;
        players_file_version = PLAYER_RECORD_VERSION;
    }
    // The person and the three statistics versions go back to 1, while contract, scouting and
    // player versions go back to their newest values. The random script is taken down as well, so
    // a test that sets one may leave by a failed ASSERT without scripting the draws of the next
    // test.
    ~VERSIONS()
    {
        person_record_version = 1;
        batting_stats_record_version = 1;
        pitching_stats_record_version = 1;
        fielding_stats_record_version = 1;
        contract_record_version = PLAYER_CONTRACT_VERSION;
        scouting_file_version = SCOUTING_FILE_VERSION;
        players_file_version = PLAYER_RECORD_VERSION;
        set_random_script(nullptr, 0);
    }
};

// A failed write is reported but the bytes written so far are still returned, because an ASSERT
// cannot be used in a function that returns a value. Callers that compare the result then show a
// second failure.
BYTES bytes_of(DATA_DEVICE_CLIENT& record)
{
    MEMORY_DEVICE device;
    EXPECT_TRUE(record.put_to_data_device(&device));
    return BYTES(device.data(), device.data() + device.size());
}

// Reads a record of the given version; true when the read succeeded and
// used every byte.
bool read_whole(PLAYER& player, const BYTES& bytes, int32_t version)
{
    // The version is lowered only around the read and set back before any check, so a bytes_of
    // that follows a read of an old record writes the newest layout. Several tests compare such a
    // rewritten record with newest bytes.
    players_file_version = version;
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    const bool ok = player.get_from_data_device(&device);
    players_file_version = PLAYER_RECORD_VERSION;
    // The reader's result and the device's error flag must agree: a read that returns false with
    // no error set, or true with one set, is reported here even when the caller expected the
    // failure.
    EXPECT_EQ(ok, !device.error);
    return ok && device.remaining() == 0;
}

// Names the first byte that differs, which a plain comparison of two long
// vectors does not.
void expect_same_bytes(const BYTES& actual, const BYTES& expected)
{
    // Only the common length is walked. When one vector is a prefix of the other, no byte differs
    // and the size check at the end reports the difference. After a differing byte the function
    // returns, as every later byte may merely be shifted.
    const size_t common = std::min(actual.size(), expected.size());
    for (size_t i = 0; i < common; i++)
        if (actual[i] != expected[i]) {
            ADD_FAILURE() << "first difference at byte " << i << ": " << int(actual[i]) << " instead of "
                          << int(expected[i]);
            return;
        }
    EXPECT_EQ(actual.size(), expected.size());
}

// Takes the vector by value, so the caller's record stays whole and can be cut again for another
// version. When two pieces are cut, the one nearer the end must go first, or the offset of the
// other no longer fits.
BYTES erase(BYTES bytes, size_t from, size_t count)
{
    bytes.erase(bytes.begin() + long(from), bytes.begin() + long(from + count));
    return bytes;
}

// ---- A player with every group and most scalars set to distinct values ----

struct FILLER {
    // One running counter serves a whole player, so neighbouring fields get different values and a
    // reader that swaps two of them, or skips one, changes the bytes written back.
    uint8_t next = 1;
    template <typename T>
    void operator()(T& value)
    {
        // These three types take a plain assignment and are not built by a cast from the number.
        // INJURY_FLAG, for one, counts its changes when it is written, so what is exercised here
        // is its assignment.
        if constexpr (std::is_same_v<T, POOL_FLAG> || std::is_same_v<T, SHEET_POSITION> ||
                      std::is_same_v<T, INJURY_FLAG>)
            value = next;  // a flag or a position is written, never made from a value
        else
            value = T(next);
        // Runs 1, 2, up to 200 and then 1 again, since 200 % 200 + 1 is 1. Values repeat after 200
        // fields, which leaves neighbours distinct.
        next = uint8_t(next % 200 + 1);  // never 0: 0 means "unset" to some readers
    }
};

// The fold over the comma operator runs strictly left to right, so the order of the arguments
// decides which value a field gets. Adding a field in the middle shifts the values of all that
// follow, which matters to no test that compares with the original player.
template <typename... T>
void fill(FILLER& f, T&... values)
{
    (f(values), ...);
}

void fill_batting(FILLER& f, BATTING_RATINGS& g)
{
    fill(f, g.contact, g.gap, g.eye, g.strikeouts, g.hp, g.babip, g.power);
}

void fill_pitching(FILLER& f, PITCHING_RATINGS& g)
{
    fill(f, g.stuff, g.control, g.movement, g.balk, g.hp, g.wild_pitch);
}
void fill_pitches(FILLER& f, PITCH_RATINGS& p)
{
    fill(f, p.fastball, p.slider, p.curveball, p.screwball, p.forkball, p.changeup, p.sinker, p.splitter,
         p.knuckleball, p.cutter, p.circlechange, p.knucklecurve);
}

// Makes one statistics line of any of the season types. It is allocated with new because the
// player's lists delete their lines; the caller must hand it to such a list.
template <typename LINE>
LINE* line(int16_t year, int32_t league, const char* text)
{
    LINE* l = new LINE();
    l->year = year;
    l->league_id = league;
    // Gives lines of different years different teams: 1961 leaves 1 and becomes team 2, 2029
    // leaves 6 and becomes team 7, 2030 leaves 0 and becomes team 1. The added 1 keeps 0, no team,
    // out of the fixture.
    l->team_id = year % 7 + 1;
    l->historical_team_id.set(text);
    return l;
}

// The order of the steps matters. Filler values go in first where a field has a rule of its own,
// and the fixed value that keeps the rule is written afterwards. The ratings are not consistent
// with each other here: tests that need a record to come back unchanged call settle_ratings
// afterwards.
void populate(PLAYER& p)
{
    FILLER f;
    p.id = 17;
    p.team_id = 4;
    p.league_id = 2;
    p.nation_id = 9;
    p.date_of_birth.set_date(6, 1999, 11);
    p.rehab_days_left = 17;
    p.historical_id.set("smithjo01");
    p.historical_team_id.set("NYA");
    // The three texts have lengths 1, 2 and 3, so a reader that mixed them up would give a wrong
    // text as well as a wrong offset for what follows.
    p.text_field_c.set("c");
    p.text_field_d.set("dd");
    p.text_field_e.set("eee");
    p.injury_text.set("sore elbow");
    fill(f, p.status_code, p.best_contract_offer_id, p.injury_is_injured, p.injury_dl_left, p.injury_left,
         p.injury_id, p.prone_overall, p.prone_leg, p.prone_back, p.prone_arm, p.injury_career_ending,
         p.injury_dtd_injury, p.dtd_injury_effect, p.fatigue_spare, p.fatigue_played_today, p.fatigue_points);
    for (uint16_t& pitches : p.fatigue_pitches)
        f(pitches);
    fill(f, p.roster_uniform_number, p.playing_level, p.is_active, p.is_on_secondary, p.is_on_dl, p.is_on_dl60,
         p.just_signed, p.must_be_active, p.designated_for_assignment, p.mlb_service_years,
         p.secondary_service_years, p.pro_service_years, p.mlb_service_days, p.secondary_service_days,
         p.pro_service_days, p.mlb_service_days_this_year, p.secondary_service_days_this_year,
         p.pro_service_days_this_year, p.dl_days_this_year, p.is_on_waivers, p.irrevocable_waivers,
         p.days_on_waivers, p.days_on_waivers_left, p.days_on_dfa_left, p.claimed_team_id, p.last_day_on_waivers,
         p.options_used, p.option_used_this_year, p.years_protected_from_rule_5);
    p.contract.player_id = 17;  // the reader sets it from the id
    p.contract.years = 3;
    p.contract.salary[0] = 500000;
    p.contract_extension.years = 2;
    p.contract_extension.salary[1] = 750000;
    fill(f, p.strategy_override_team, p.strategy_stealing, p.strategy_running, p.strategy_bunt_for_hit,
         p.strategy_sac_bunt, p.strategy_hit_run, p.strategy_hook_start, p.strategy_hook_relief,
         p.strategy_pitch_count, p.strategy_only_allow_single_inning_saves, p.strategy_pitch_around,
         p.strategy_sticky_lineup, p.strategy_sticky_position, p.strategy_no_pinch_if_rested,
         p.strategy_never_pinch_hit, p.strategy_defensive_sub, p.strategy_never_defensive_sub_for);
    for (BATTING_RATINGS* g : {&p.batting_ratings_overall, &p.batting_ratings_vsr, &p.batting_ratings_vsl,
                               &p.internal_batting_ratings_overall, &p.internal_batting_ratings_vsr,
                               &p.internal_batting_ratings_vsl, &p.batting_ratings_talent,
                               &p.internal_batting_ratings_talent, &p.true_potential_batting})
        fill_batting(f, *g);
    p.true_potential_batting.hp = 0;  // not stored
    for (PITCHING_RATINGS* g : {&p.pitching_ratings_overall, &p.pitching_ratings_vsr, &p.pitching_ratings_vsl,
                                &p.internal_pitching_ratings_overall, &p.internal_pitching_ratings_vsr,
                                &p.internal_pitching_ratings_vsl, &p.pitching_ratings_talent,
                                &p.internal_pitching_ratings_talent})
        fill_pitching(f, *g);
    fill(f, p.true_potential_pitching.stuff, p.true_potential_pitching.control, p.true_potential_pitching.movement);
    // The record holds a single wild pitch talent, and the reader gives it to the listed and the
    // internal group alike. With the two equal beforehand, the player in memory and the one read
    // back agree.
    p.pitching_ratings_talent.wild_pitch = p.internal_pitching_ratings_talent.wild_pitch;
    for (PITCH_RATINGS* b : {&p.pitching_ratings_pitches, &p.pitching_ratings_pitches_talent,
                             &p.internal_pitching_ratings_pitches, &p.internal_pitching_ratings_pitches_talent,
                             &p.true_potential_pitches})
        fill_pitches(f, *b);
    for (BATTING_MISC_RATINGS* m : {&p.batting_ratings_misc, &p.internal_batting_ratings_misc})
        fill(f, m->bunt, m->bunt_for_hit, m->hitter_type, m->groundball_pct);
    for (PITCHING_MISC_RATINGS* m : {&p.pitching_ratings_misc, &p.internal_pitching_ratings_misc})
        fill(f, m->velocity, m->stamina, m->ground_fly, m->hold);
    for (FIELDING_RATINGS* r : {&p.fielding_ratings, &p.internal_fielding_ratings})
        fill(f, r->infield_range, r->infield_arm, r->turn_doubleplay, r->outfield_range, r->outfield_arm,
             r->catcher_arm, r->catcher_ability, r->infield_error, r->outfield_error);
    for (uint8_t& experience : p.fielding_experience)
        f(experience);
    for (RUNNING_RATINGS* r : {&p.running_ratings, &p.internal_running_ratings})
        fill(f, r->speed, r->stealing, r->baserunning);
    // The ratios are sums of powers of two, such as 1.125 = 1 + 1/8 and 0.96875 = 1 - 1/32. They
    // have exact binary forms, so they can be compared with EXPECT_EQ after a round trip.
    p.split_contact = 1.125;
    p.split_power = 0.875;
    p.split_babip = 1.0625;
    p.split_strikeouts = 0.9375;
    p.split_gap = 1.25;
    p.split_eye = 0.75;
    p.split_stuff = 1.03125;
    p.split_movement = 0.96875;
    p.split_control = 1.5;
    p.triples_share = 0.125;
    fill(f, p.position, p.role, p.position_converted, p.position_spare_b);
    PLAYER_VALUES& v = p.values;
    fill(f, v.offensive_value, v.offensive_value_talent, v.offensive_value_vsl, v.offensive_value_vsr,
         v.pitching_value, v.pitching_value_talent, v.pitching_value_vsl, v.pitching_value_vsr, v.overall_value,
         v.overall_value_vsl, v.overall_value_vsr, v.talent_value, v.career_value, v.leadoff_value_vsl,
         v.leadoff_value_vsr, v.running_value, v.stealing_value, v.stats_value, v.pitching_stats_value, v.stats_mod,
         v.ratings_value, v.relief_value, v.relief_value_talent, v.pitching_value_ratings);
    for (int16_t& value : v.position_values)
        f(value);
    v.season_performance = 0.8125;
    fill(f, p.college, p.draft_year, p.draft_overall_pick, p.draft_round, p.draft_pick, p.draft_supplemental,
         p.draft_eligible, p.hidden, p.is_hot, p.is_cold, p.draft_league_id, p.draft_team_id, p.draft_status,
         p.development_seed1, p.development_seed2, p.contract_rights_value, p.turned_coach, p.career_flag_a,
         p.retirement_announced, p.hall_of_fame, p.draft_protected, p.rust, p.inducted, p.local_pop,
         p.national_pop, p.expectation, p.morale, p.morale_player_performance, p.morale_team_performance,
         p.morale_team_transactions, p.morale_player_role, p.popularity_fixed, p.prospect_rank,
         p.exclusive_rights_days, p.discovered_by_team_id, p.amateur_value, p.contract_flag, p.draft_value_a,
         p.amateur_year, p.signing_bonus_counter, p.draft_flag_a, p.draft_flag_b, p.draft_class_flag,
         p.retirement_year, p.position_changed, p.national_popularity_modifier, p.local_popularity_modifier,
         p.international_value, p.international_free_agent);
    // Both signing records are filled alike by the running counter and so hold different numbers,
    // yet share one date. Their dates are set by hand, since a date has to be a real day.
    for (SIGNING_RECORD* r : {&p.signing_record_a, &p.signing_record_b}) {
        fill(f, r->value1, r->byte1, r->byte2, r->value2, r->byte3, r->byte4, r->byte5);
        r->date.set_date(2, 2030, 20);
    }
    fill(f, p.unavailable_days, p.lineup_setting_a, p.lineup_setting_b, p.seed1, p.seed2, p.seed3, p.seed4,
         p.contract_status_value, p.no_history, p.stats_value_computed, p.pitching_stats_value_computed,
         p.locked_to_minor_team, p.extra_flag_b, p.projection_id, p.status_code, p.last_added_pitch, p.editor_flag,
         p.school_id, p.suspended, p.suspension_games, p.suspension_count, p.arbitration_salary,
         p.arbitration_amount_b, p.transaction_flag_a, p.transaction_flag_b, p.transaction_flag_c,
         p.transaction_flag_d, p.transaction_flag_e, p.transaction_days, p.transaction_flag_f, p.transaction_value,
         p.roster_days_spare, p.was_traded, p.has_received_arbitration, p.roster_flag_a, p.roster_flag_b,
         p.days_until_tradeable, p.trade_status, p.injury_setbacks, p.injury_length, p.injury_pending_id,
         p.injury_pending_days, p.injury_pending_career_ending, p.injury_pending_dtd, p.injury_pending_dtd_effect,
         p.free_agent_type, p.offered_arbitration, p.rule_5_original_team_id, p.mlb_service_days_last_year,
         p.playoff_eligible, p.playoff_reserve);
    for (int16_t& value : p.pitching_role_values)
        f(value);
    for (int32_t& seed : p.seed_list)
        f(seed);
    for (int32_t& amount : p.extra_amounts)
        f(amount);
    p.injury_date.set_date(8, 2030, 1);

    // Lists, the season lines already in their sorted order.
    SCOUTING_REPORT* report = new SCOUTING_REPORT();
    // Each item below is allocated with new and handed to its list, which deletes it with the
    // player. The one or two fields set on each are enough to show that the item came back in its
    // own list and not as an empty one.
    report->player_id = 17;
    report->scout_id = 3;
    report->position = 6;
    report->date.set_date(4, 2030, 2);
    p.scouting_reports.add(report);
    COMPRESSED_SCOUTING_REPORT* compressed = new COMPRESSED_SCOUTING_REPORT();
    compressed->scout_id = 3;
    compressed->level = 2;
    compressed->date.set_date(3, 2029, 9);
    p.compressed_scouting_reports.add(compressed);
    REAL_FIELDING_RATINGS* real = new REAL_FIELDING_RATINGS();
    real->year = 1961;
    real->line_code = 8;
    real->imported_values[2] = 2.5;
    p.real_fielding_ratings.add(real);
    PLAYER_EVENT* event = new PLAYER_EVENT();
    event->date.set_date(7, 2030, 3);
    event->points = -20;
    event->kind = 18;
    p.events.add(event);
    p.real_batting_lines.add(line<BASIC_BATTING_STATS>(1961, 1, "NYA"));
    p.real_pitching_lines.add(line<BASIC_PITCHING_STATS>(1961, 1, "NYA"));
    p.real_fielding_lines.add(line<BASIC_FIELDING_STATS>(1961, 1, "NYA"));
    // The reader sorts season lines by year, so 2029 goes in before 2030. In the opposite order
    // the record written after a read would differ from the first one.
    p.batting_lines.add(line<BASIC_BATTING_STATS>(2029, 1, ""));
    p.batting_lines.add(line<BASIC_BATTING_STATS>(2030, 1, ""));
    p.batting_game_logs.add(line<BASIC_BATTING_STATS>(2030, 1, ""));
    SHORT_BATTING_STATS* pa = new SHORT_BATTING_STATS();
    pa->game_id = 77;
    pa->result = PA_RESULT_DOUBLE;
    p.plate_appearances.add(pa);
    INDIVIDUAL_BATTING_STATS* vs = new INDIVIDUAL_BATTING_STATS();
    vs->opponent_id = 99;
    vs->ab = 12;
    p.batting_vs_pitchers.add(vs);
    p.pitching_lines.add(line<BASIC_PITCHING_STATS>(2030, 1, ""));
    p.pitching_game_logs.add(line<BASIC_PITCHING_STATS>(2030, 1, ""));
    p.fielding_lines.add(line<BASIC_FIELDING_STATS>(2030, 1, ""));
    PLAYER_AWARD* award = new PLAYER_AWARD();
    award->award_id = 9;
    award->season = 2030;
    p.awards.add(award);
    PLAYER_STREAK* streak = new PLAYER_STREAK();
    streak->value = 21;
    streak->started.set_date(6, 2030, 1);
    p.streaks.add(streak);
    PLAYER_LEAGUE_LEADER* leader = new PLAYER_LEAGUE_LEADER();
    leader->league_id = 1;
    leader->place = 2;
    leader->amount = 0.333;
    p.league_leader_entries.add(leader);
    p.neutralized_batting_lines.add(line<BASIC_BATTING_STATS>(1961, 1, "NYA"));
    p.neutralized_pitching_lines.add(line<BASIC_PITCHING_STATS>(1961, 1, "NYA"));
    // The last list stays empty, so that the record ends in a count.
}

// ---- Construction ---------------------------------------------------------

TEST(PlayerRecord, NewPlayerHasNeutralSplitsMajorContractsAndNothingInItsLists)
{
    // A ratio of 1.0 means that a batter or pitcher is rated alike against both sides. Old records
    // without ratings for a retired player rely on these constructor values, as do the rows that
    // an older version does not store.
    PLAYER p;
    for (double ratio : {p.split_contact, p.split_power, p.split_babip, p.split_strikeouts, p.split_gap,
                         p.split_eye, p.split_stuff, p.split_movement, p.split_control})
        EXPECT_EQ(ratio, 1.0);
    EXPECT_EQ(p.triples_share, 0.0);
    EXPECT_EQ(p.contract.is_major, 1);
    EXPECT_EQ(p.contract_extension.is_major, 1);
    EXPECT_TRUE(p.historical_id.is_empty());
    EXPECT_TRUE(p.injury_text.is_empty());
    for (PTRARRAY* list : {&p.batting_lines, &p.events, &p.scouting_reports, &p.compressed_scouting_reports,
                           &p.contract_offers, &p.awards})
        EXPECT_EQ(list->count, 0);
    // The lists start with no items but with a set step of growth, which is larger for game logs
    // than for season lines.
    EXPECT_EQ(p.batting_lines.grow_step, 32);
    EXPECT_EQ(p.batting_game_logs.grow_step, 64);
}

// A global, because the counting types are made without arguments and have nowhere to keep a
// pointer to a counter. It must be set to 0 at the start of a test that reads it.
int deleted_items = 0;

// Wraps any record type so that its destruction is counted. The override keyword makes the
// compiler insist on a virtual destructor in BASE, without which a delete through the base type
// would not reach this one.
template <typename BASE>
struct COUNTED : BASE {
    ~COUNTED() override { deleted_items++; }
};

TEST(PlayerRecord, DestroyingAPlayerDeletesWhatHeOwnsButNotHisOffers)
{
    deleted_items = 0;
    CONTRACT_OFFER offer;
    {
        // The inner block ends the player's life before the checks, while the offer, a local of
        // the test, lives on. Deleting the offer with the player would be a delete of memory that
        // never came from new.
        PLAYER p;
        p.batting_lines.add(new COUNTED<BASIC_BATTING_STATS>());
        p.batting_game_logs.add(new COUNTED<BASIC_BATTING_STATS>());
        p.neutralized_fielding_lines.add(new COUNTED<BASIC_FIELDING_STATS>());
        p.plate_appearances.add(new COUNTED<SHORT_BATTING_STATS>());
        p.awards.add(new COUNTED<PLAYER_AWARD>());
        p.streaks.add(new COUNTED<PLAYER_STREAK>());
        p.events.add(new COUNTED<PLAYER_EVENT>());
        p.real_fielding_ratings.add(new COUNTED<REAL_FIELDING_RATINGS>());
        p.league_leader_entries.add(new COUNTED<PLAYER_LEAGUE_LEADER>());
        p.scouting_reports.add(new COUNTED<SCOUTING_REPORT>());
        p.compressed_scouting_reports.add(new COUNTED<COMPRESSED_SCOUTING_REPORT>());
        p.contract_offers.add(&offer);
    }
    // Eleven counted items were added, one to each of eleven lists, and each has to be deleted
    // exactly once. A list left out of the destructor gives 10, a list cleared twice gives more or
    // a crash. The untouched withdrawn mark shows that the offer was not withdrawn on the way
    // either.
    EXPECT_EQ(deleted_items, 11);
    EXPECT_EQ(offer.withdrawn, 0);
}

// ---- The newest layout ------------------------------------------------------

TEST(PlayerRecord, PopulatedRecordRoundTripsByteForByte)
{
    VERSIONS versions;
    PLAYER original;
    populate(original);
    // The reader rebuilds the overall groups from the split groups: saved
    // as the game keeps them, the ratings come back unchanged.
    settle_ratings(original);
    const BYTES first = bytes_of(original);

    // Writing what was read and comparing with the first bytes covers every stored field at once.
    // The single checks that follow name the field when a whole group goes wrong, and catch values
    // that both the writer and the reader would leave out.
    PLAYER back;
    ASSERT_TRUE(read_whole(back, first, PLAYER_RECORD_VERSION));
    expect_same_bytes(bytes_of(back), first);

    EXPECT_EQ(back.contract.player_id, 17);  // set from the person's id
    EXPECT_EQ(back.rehab_days_left, 17);  // a save during a rehab keeps it
    EXPECT_STREQ(back.text_field_e.c_str(), "eee");
    EXPECT_EQ(back.values.season_performance, 0.8125);
    EXPECT_EQ(back.split_control, 1.5);
    EXPECT_EQ(back.pitching_role_values[2], original.pitching_role_values[2]);
    EXPECT_EQ(back.seed_list[9], original.seed_list[9]);
    EXPECT_EQ(back.internal_pitching_ratings_pitches.cutter, original.internal_pitching_ratings_pitches.cutter);
    EXPECT_EQ(back.true_potential_pitches.cutter, original.true_potential_pitches.cutter);
    EXPECT_EQ(back.batting_ratings_vsl.babip, original.batting_ratings_vsl.babip);
    EXPECT_EQ(back.batting_lines.count, 2);
    EXPECT_EQ(back.compressed_scouting_reports.count, 1);
    EXPECT_EQ(back.real_fielding_ratings.count, 1);
    EXPECT_EQ(static_cast<PLAYER_EVENT*>(back.events.get(0))->points, -20);
    // The marks of the season's turn and the contract step's outputs.
    EXPECT_EQ(back.arbitration_salary, original.arbitration_salary);
    EXPECT_EQ(back.free_agent_type, original.free_agent_type);
    EXPECT_EQ(back.offered_arbitration, original.offered_arbitration);
    EXPECT_EQ(back.rule_5_original_team_id, original.rule_5_original_team_id);
    EXPECT_EQ(back.mlb_service_days_last_year, original.mlb_service_days_last_year);
    EXPECT_EQ(back.playoff_eligible, original.playoff_eligible);
    EXPECT_EQ(back.playoff_reserve, original.playoff_reserve);
}

TEST(PlayerRecord, ADamagedRehabCountIsBroughtIntoTheLongestAssignment)
{
    VERSIONS versions;
    // One value above the range and one below it. 5000 has to come back as PLAYER_REHAB_DAYS_MAX
    // and -3 as 0, and in both cases the read itself succeeds, so a damaged count does not cost
    // the player his record.
    for (const int16_t stored : {int16_t(5000), int16_t(-3)}) {
        SCOPED_TRACE(stored);
        PLAYER original;
        populate(original);
        settle_ratings(original);
        original.rehab_days_left = stored;
        PLAYER back;
        ASSERT_TRUE(read_whole(back, bytes_of(original), PLAYER_RECORD_VERSION));
        EXPECT_EQ(back.rehab_days_left, stored > 0 ? PLAYER_REHAB_DAYS_MAX : 0);
    }
}

// Listed 11 and internal 66 are written, and both come back as 66. Two other fields are set to
// values that the record does not carry, which shows that a read leaves them at 0 and does not
// depend on what the writer had in memory.
TEST(PlayerRecord, ListedTalentWildPitchComesBackAsTheInternalOne)
{
    VERSIONS versions;
    PLAYER original;
    populate(original);
    original.pitching_ratings_talent.wild_pitch = 11;
    original.internal_pitching_ratings_talent.wild_pitch = 66;
    original.scouted_values.overall_value = 500;  // not stored
    original.best_position_cache = 4;

    PLAYER back;
    ASSERT_TRUE(read_whole(back, bytes_of(original), PLAYER_RECORD_VERSION));
    EXPECT_EQ(back.pitching_ratings_talent.wild_pitch, 66);
    EXPECT_EQ(back.internal_pitching_ratings_talent.wild_pitch, 66);
    EXPECT_EQ(back.scouted_values.overall_value, 0);
    EXPECT_EQ(back.best_position_cache, 0);
}

// Sizes and offsets counted from the record table: the player part of an
// empty player is 910 bytes besides the person part and the two contracts.
TEST(PlayerRecord, NewestLayoutHasTheTableSizesAndOffsets)
{
    VERSIONS versions;
    PERSON person;
    PLAYER_CONTRACT contract;
    // The person part and the contract record have layouts of their own, so their sizes are
    // measured. Only the 910 bytes of the player's own rows are fixed here, and a change to a
    // person or a contract does not upset them.
    const size_t person_size = bytes_of(person).size();
    const size_t contract_size = bytes_of(contract).size();

    PLAYER p;
    // The marks are small numbers placed in an otherwise default player, so that a byte found at
    // an offset can belong to one field only. The values of two and four bytes have different
    // bytes, which shows the byte order: 0x0C0B is stored as 0B 0C.
    p.position = 0xA1;
    p.role = 0xA2;
    p.last_added_pitch = 0xB1;
    p.pitching_role_values[0] = 0x0C0B;
    p.seed_list[0] = 0x0D0E0F10;
    p.free_agent_type = 0x21;
    p.offered_arbitration = 0x22;
    p.rule_5_original_team_id = 0x23;
    p.mlb_service_days_last_year = 0x0125;
    p.playoff_eligible = 0x26;
    p.playoff_reserve = 0x27;
    p.arbitration_salary = 0x31;
    p.arbitration_amount_b = 0x32;
    const BYTES bytes = bytes_of(p);
    ASSERT_EQ(bytes.size(), person_size + 2 * contract_size + 910);

    // The rows ahead of the position take 347 bytes: 35 up to row 13, 54 for rows 14 to 21, 216
    // for rows 24 to 33 and 42 for rows 34 to 41. The contracts, measured above, stand among them.
    const size_t position_at = person_size + 2 * contract_size + 347;
    EXPECT_EQ(bytes[position_at], 0xA1);
    EXPECT_EQ(bytes[position_at + 1], 0xA2);
    // The record ends in twenty list counts of 4 bytes each. Counting back from the end keeps the
    // offsets below independent of the sizes of the person and the contracts. It holds only for a
    // player whose lists are all empty.
    const size_t lists_at = bytes.size() - 20 * 4;
    // Version 51's row: the contract step's outputs, the Rule 5 mark, last
    // year's service days and the two playoff marks.
    const size_t row_51 = lists_at - 13;
    EXPECT_EQ(bytes[row_51], 0x21);
    EXPECT_EQ(bytes[row_51 + 4], 0x22);
    EXPECT_EQ(bytes[row_51 + 5], 0x23);
    EXPECT_EQ(bytes[row_51 + 9], 0x25);
    EXPECT_EQ(bytes[row_51 + 10], 0x01);
    EXPECT_EQ(bytes[row_51 + 11], 0x26);
    EXPECT_EQ(bytes[row_51 + 12], 0x27);
    // Just ahead lie the three role values of 2 bytes each, so they start at -6, and the single
    // byte of the last added pitch stands at -7.
    EXPECT_EQ(bytes[row_51 - 6], 0x0B);
    EXPECT_EQ(bytes[row_51 - 5], 0x0C);
    EXPECT_EQ(bytes[row_51 - 7], 0xB1);
    // The seed list takes 40 bytes and ends where the last added pitch starts: -7 - 40 = -47. The
    // 4 bytes of transaction_value before it complete the 44-byte row that version 48 brought in.
    EXPECT_EQ(bytes[row_51 - 47], 0x10);  // seed_list[0], after transaction_value
    for (size_t i = lists_at; i < bytes.size(); i++)
        EXPECT_EQ(bytes[i], 0) << i;
    // Row 61 keeps the arbitration salary in the slot after the second
    // arbitration figure.
    size_t salary_at = 0;
    // Looks for the pair by its marks, 0x32 and then 0x31 four bytes on, and not by a fixed
    // offset. The search starts after the contracts, which could hold the same numbers, and stops
    // early enough that i + 4 stays inside the record.
    for (size_t i = position_at; i + 8 < bytes.size(); i++)
        if (bytes[i] == 0x32 && bytes[i + 4] == 0x31) {
            salary_at = i + 4;
            break;
        }
    EXPECT_NE(salary_at, 0u);
}

TEST(PlayerRecord, SeasonListsAreSortedAfterReadingAndGameLogsKeepFileOrder)
{
    VERSIONS versions;
    PLAYER original;
    // Lines are added with the later year first, so that an unsorted list shows in its first item.
    // The game logs get the same order and must keep it, since their order is the order of the
    // games and not of a key.
    original.batting_lines.add(line<BASIC_BATTING_STATS>(2031, 1, "b"));
    original.batting_lines.add(line<BASIC_BATTING_STATS>(2029, 1, "a"));
    original.pitching_lines.add(line<BASIC_PITCHING_STATS>(2031, 1, ""));
    original.pitching_lines.add(line<BASIC_PITCHING_STATS>(2030, 1, ""));
    original.fielding_lines.add(line<BASIC_FIELDING_STATS>(2032, 1, ""));
    original.fielding_lines.add(line<BASIC_FIELDING_STATS>(2030, 1, ""));
    original.batting_game_logs.add(line<BASIC_BATTING_STATS>(2031, 1, ""));
    original.batting_game_logs.add(line<BASIC_BATTING_STATS>(2029, 1, ""));
    // Equal keys keep their file order.
    original.real_batting_lines.add(line<BASIC_BATTING_STATS>(1961, 1, "first"));
    original.real_batting_lines.add(line<BASIC_BATTING_STATS>(1961, 1, "second"));
    settle_ratings(original);

    PLAYER back;
    const BYTES bytes = bytes_of(original);
    ASSERT_TRUE(read_whole(back, bytes, PLAYER_RECORD_VERSION));
    // The cast fixes the type of line, so the helper serves batting lists alone. Pitching and
    // fielding lines are cast to their own types below.
    auto year = [](const PTRARRAY& list, int i) { return static_cast<BASIC_BATTING_STATS*>(list.get(i))->year; };
    EXPECT_EQ(year(back.batting_lines, 0), 2029);
    EXPECT_EQ(static_cast<BASIC_PITCHING_STATS*>(back.pitching_lines.get(0))->year, 2030);
    EXPECT_EQ(static_cast<BASIC_FIELDING_STATS*>(back.fielding_lines.get(0))->year, 2030);
    EXPECT_EQ(year(back.batting_game_logs, 0), 2031);
    EXPECT_STREQ(static_cast<BASIC_BATTING_STATS*>(back.real_batting_lines.get(0))->historical_team_id.c_str(),
                 "first");

    // Once sorted, a load and a save give the same bytes.
    const BYTES sorted = bytes_of(back);
    PLAYER again;
    ASSERT_TRUE(read_whole(again, sorted, PLAYER_RECORD_VERSION));
    expect_same_bytes(bytes_of(again), sorted);
}

// ---- Older layouts made from the newest by cutting out what they lack ------

TEST(PlayerRecord, VersionGatesNearTheEndLeaveDefaultsAndDrawMissingSeeds)
{
    // Each field under test gets a value other than its default. After a read of a shorter record
    // a default therefore means that the field was not read, and the set value means that it was
    // found at the right place.
    VERSIONS versions;
    PLAYER original;
    original.international_value = 321;
    original.transaction_value = 99;
    original.last_added_pitch = 7;
    original.pitching_role_values[1] = 5;
    for (int i = 0; i < PLAYER_SEED_LIST; i++)
        original.seed_list[i] = i + 1;
    original.free_agent_type = 3;
    original.offered_arbitration = 1;
    original.rule_5_original_team_id = 12;
    original.mlb_service_days_last_year = 150;
    original.playoff_eligible = 1;
    original.playoff_reserve = 1;
    original.arbitration_salary = 2500000;
    const BYTES newest = bytes_of(original);
    const size_t lists_at = newest.size() - 20 * 4;
    // Valid because every list of the player is empty: the counts then fill the last 80 bytes, and
    // the 13 bytes of version 51 end right in front of them.
    const size_t row_51 = lists_at - 13;

    {
        // A record of version 50 (before the marks of the season's turn)
        // loads with every new field at its default.
        PLAYER p;
        ASSERT_TRUE(read_whole(p, erase(newest, row_51, 13), 50));
        EXPECT_EQ(p.pitching_role_values[1], 5);
        EXPECT_EQ(p.arbitration_salary, 2500000);  // an older slot
        EXPECT_EQ(p.free_agent_type, 0);
        EXPECT_EQ(p.offered_arbitration, 0);
        EXPECT_EQ(p.rule_5_original_team_id, 0);
        EXPECT_EQ(p.mlb_service_days_last_year, 0);
        EXPECT_EQ(p.playoff_eligible, 0);
        EXPECT_EQ(p.playoff_reserve, 0);
    }
    {
        PLAYER p;
        // Version 49 lacks the 13 bytes of version 51 and the 6 bytes of role values ahead of
        // them, so 19 bytes go in one piece. The last added pitch, the byte just before the cut,
        // must still be read.
        ASSERT_TRUE(read_whole(p, erase(newest, row_51 - 6, 6 + 13), 49));
        EXPECT_EQ(p.pitching_role_values[1], 0);
        EXPECT_EQ(p.last_added_pitch, 7);
        EXPECT_EQ(p.seed_list[3], 4);
    }
    {
        // No seed list, last pitch or role values; no compressed reports.
        const BYTES v46 = erase(erase(newest, lists_at + 4, 4), row_51 - 51, 51 + 13);
        // The reader draws a seed for each place of a list that the record does not hold. The
        // first two draws are the ends of the range: 0 has to become seed 1, and 32767 has to
        // become PLAYER_SEED_RANGE, neither 0 nor one more than the range.
        const int32_t draws[PLAYER_SEED_LIST] = {0, 32767, 16384, 1, 2, 3, 4, 5, 6, 7};
        set_random_script(draws, PLAYER_SEED_LIST);
        PLAYER p;
        ASSERT_TRUE(read_whole(p, v46, 46));
        EXPECT_EQ(p.international_value, 321);
        EXPECT_EQ(p.transaction_value, 0);
        EXPECT_EQ(p.last_added_pitch, 0);
        EXPECT_EQ(p.pitching_role_values[1], 0);
        EXPECT_EQ(p.seed_list[0], 1);
        EXPECT_EQ(p.seed_list[1], PLAYER_SEED_RANGE);
        for (int32_t seed : p.seed_list) {
            EXPECT_GE(seed, 1);
            EXPECT_LE(seed, PLAYER_SEED_RANGE);
        }
    }
}

// Every row of the newest layout with its size (texts empty) and the first
// version that stores it, in file order; 0 for the contract records, whose
// size is measured. Rows 35, 38 and 48 of the old layouts are not here.
struct ROW {
    int32_t size;
    int32_t first_version;
};

// A size that cannot stand in a constant table, because the contract record has its own version
// and layout. The test puts in the measured size whenever it meets this mark.
constexpr int32_t CONTRACT_ROW = 0;
constexpr int32_t SPARE_VALUE_ROW = -1;  // row 57: 2 bytes, or 5 discarded ones before version 16

// The sizes are offsets in disguise: the test steps through the newest record by adding them up,
// and it asserts that the last step ends at the end. With the spare row counted as 2 they come to
// 910 besides the contracts. A new stored field needs its row here, in file order and with the
// version that first writes it.
const ROW newest_rows[] = {
    {8, 0}, {2, 0}, {4, 0}, {2, 0}, {2, 0}, {4, 0}, {6, 0}, {2, 0}, {2, 0}, {1, 0}, {2, 0},     // rows 2 to 13
    {12, 0}, {12, 0}, {14, 0}, {5, 0}, {4, 0}, {4, 0}, {1, 0}, {2, 0},                        // rows 14 to 21
    {CONTRACT_ROW, 0}, {CONTRACT_ROW, 0},                                                     // rows 22, 23
    {44, 0}, {56, 0}, {8, 0}, {18, 0}, {6, 0}, {18, 0}, {6, 0}, {44, 8}, {11, 9}, {5, 11},   // rows 24 to 33
    {1, 0}, {3, 0}, {1, 0}, {3, 0}, {28, 0}, {6, 0},                                          // rows 34 to 41
    {4, 0}, {54, 0}, {8, 0}, {30, 0}, {8, 0}, {12, 0}, {10, 0}, {4, 0}, {8, 30}, {11, 0},    // rows 42 to 52
    {8, 0}, {6, 0}, {10, 0}, {6, 0}, {SPARE_VALUE_ROW, 16}, {1, 0}, {72, 5}, {9, 6}, {9, 7}, // rows 53 to 61
    {4, 10}, {4, 12}, {2, 13}, {4, 14}, {2, 15}, {40, 17}, {6, 18}, {5, 19}, {1, 20},         // rows 62 to 70
    {1, 21}, {2, 22}, {4, 23}, {1, 24}, {4, 25}, {1, 26}, {1, 28}, {1, 29}, {6, 31},          // rows 71 to 79
    {4, 32}, {1, 33}, {1, 34}, {16, 35}, {3, 36}, {8, 37}, {1, 38}, {2, 39}, {4, 40},         // rows 80 to 88
    {8, 41}, {2, 42}, {1, 43}, {4, 44}, {1, 45}, {2, 46}, {44, 48}, {1, 49}, {6, 50},         // rows 89 to 97
    {13, 51},                                                                                 // row 98
    {4, 0}, {4, 47}, {4, 27},                                                                 // list counts
    {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0}, {4, 0},
    {4, 0}, {4, 0}, {4, 0}, {4, 3}, {4, 3}, {4, 3},
};

// The row of this version cannot be expected as zeros when it is absent, because the reader draws
// its seeds. The test singles it out by this number, which therefore has to belong to one row
// alone.
constexpr int32_t SEED_LIST_FIRST_VERSION = 48;

// Starts at version 8 because the table does not describe the rows that older records hold and the
// newest lacks. Those are covered by the records that old_record builds. The person and contract
// versions stay at their newest throughout; only the player's version changes.
TEST(PlayerRecord, EveryVersionFromEightOnReadsItsRowsAndLeavesTheOthersAtDefaults)
{
    VERSIONS versions;
    PLAYER original;
    populate(original);
    // The table counts each text as empty, and its list counts as the last bytes. A text or a list
    // item left in the record would push all rows after it out of step, so both are emptied after
    // populate.
    for (KELM_STRING* text : {&original.historical_id, &original.historical_team_id, &original.text_field_c,
                              &original.text_field_d, &original.text_field_e, &original.injury_text})
        text->set("");
    original.clear_stat_lists();
    original.clear_scouting_reports();
    original.clear_compressed_scouting_reports();
    const BYTES newest = bytes_of(original);
    PERSON person;
    PLAYER_CONTRACT contract;
    const size_t person_size = bytes_of(person).size();
    const int32_t contract_size = int32_t(bytes_of(contract).size());

    for (int32_t version = 8; version <= PLAYER_RECORD_VERSION; version++) {
        // The record of that version, and what the newest writer should make
        // of it: absent rows at their constructor values, the seed list drawn.
        BYTES old_bytes(newest.begin(), newest.begin() + long(person_size));
        BYTES expected = old_bytes;
        size_t at = person_size;
        for (const ROW& row : newest_rows) {
            const size_t size = size_t(row.size == CONTRACT_ROW      ? contract_size
                                       : row.size == SPARE_VALUE_ROW ? 2
                                                                     : row.size);
            // The piece is taken from the newest record by the running offset, even for a row the
            // version lacks. The offset therefore moves on for every row, and the rows behind it
            // stay aligned.
            const BYTES stored(newest.begin() + long(at), newest.begin() + long(at + size));
            if (version >= row.first_version) {
                old_bytes.insert(old_bytes.end(), stored.begin(), stored.end());
                expected.insert(expected.end(), stored.begin(), stored.end());
            } else if (row.size == SPARE_VALUE_ROW) {
                // Before version 16 this place held 5 bytes that the reader skips. The 0xEE marks
                // would turn up in the result if it read them, and a wrong number of skipped bytes
                // would shift everything behind. In the new record the value is 2 zero bytes.
                old_bytes.insert(old_bytes.end(), 5, 0xEE);
                expected.insert(expected.end(), 2, 0);
            } else if (row.first_version == SEED_LIST_FIRST_VERSION) {
                // The row is 44 bytes: a transaction value of 0, then ten seeds. Each scripted
                // draw is 0 and becomes seed 1, which is stored as 1, 0, 0, 0.
                expected.insert(expected.end(), 4, 0);
                for (int i = 0; i < PLAYER_SEED_LIST; i++)
                    expected.insert(expected.end(), {1, 0, 0, 0});
            } else {
                expected.insert(expected.end(), size, 0);
            }
            at += size;
        }
        // Proves the table against the real writer. If a row were added to the record and not to
        // the table, the walk would stop short of the end, and comparing the versions would mean
        // nothing.
        ASSERT_EQ(at, newest.size());

        // All draws are 0, so each drawn seed is 1 whatever the number of draws. The script is set
        // anew for every version and removed right after the read, so no pass depends on how many
        // draws the one before it used.
        const int32_t draws[PLAYER_SEED_LIST] = {};
        set_random_script(draws, PLAYER_SEED_LIST);
        PLAYER p;
        const bool read = read_whole(p, old_bytes, version);
        set_random_script(nullptr, 0);
        EXPECT_TRUE(read) << version;
        if (!read)
            continue;
        MEMORY_DEVICE out;
        ASSERT_TRUE(p.put_to_data_device(&out));
        SCOPED_TRACE(version);
        // Version 8 takes the other path, where the stored overall groups are compared as they
        // are. From 9 on the expected bytes are themselves read once from the newest layout, so
        // both sides have gone through the same rebuild.
        if (version >= 9) {
            // From version 9 on the reader rebuilds the overall groups: what
            // the record holds is the expected player with that rebuild done,
            // as reading him from the newest layout does. The fixture's
            // ratings are not settled, so the rebuild shows.
            PLAYER rebuilt;
            ASSERT_TRUE(read_whole(rebuilt, expected, PLAYER_RECORD_VERSION));
            const BYTES recomputed = bytes_of(rebuilt);
            // Guards the fixture. If the ratings happened to be settled already, the rebuild would
            // change nothing and the comparison would pass even for a reader that skips it.
            EXPECT_NE(recomputed, expected);
            expected = recomputed;
        }
        expect_same_bytes(BYTES(out.data(), out.data() + out.size()), expected);
    }
}

// ---- Hand-made old records ----------------------------------------------------

struct BUILDER {
    BYTES b;
    BUILDER& u8(uint8_t v, int times = 1)
    {
        b.insert(b.end(), size_t(times), v);
        return *this;
    }
    BUILDER& i16(int16_t v)
    {
        // Low byte first. The value is made unsigned before the shift, so a negative number does
        // not drag its sign into the upper byte.
        return u8(uint8_t(v & 0xFF)).u8(uint8_t((uint16_t(v) >> 8) & 0xFF));
    }
    BUILDER& i32(int32_t v)
    {
        // Low byte first, from the unsigned form of the value: -5 becomes FB FF FF FF, and 12345,
        // which is 0x3039, becomes 39 30 00 00.
        for (int i = 0; i < 4; i++)
            u8(uint8_t(uint32_t(v) >> (8 * i)));
        return *this;
    }
    BUILDER& append(const BYTES& bytes)
    {
        b.insert(b.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // A batting group as stored: contact, gap, power, eye, strikeouts, hp.
    BUILDER& batting(uint8_t contact, uint8_t gap)
    {
        // Seven bytes, as power takes two. Eight such groups fill the 56 bytes that the table of
        // the newest layout gives for the same row.
        return u8(contact).u8(gap).i16(0).u8(0, 3);
    }
};

// A record of version 3 or 4 (before the split ratios): internal vs-right
// contact 120 and gap 60 against vs-left 100 and 50, the old pitch-talent bytes, a negative
// seed1, and the marker 0xEE in every discarded byte.
BYTES old_record(int32_t version, bool retired)
{
    PERSON person;
    person.id = 8;
    person.retired = retired ? 1 : 0;
    PLAYER_CONTRACT contract;
    contract.years = 4;

    BUILDER r;
    r.append(bytes_of(person));
    r.i32(0).i32(0);                               // rows 2, 3: empty texts
    r.i16(3).i32(0).u8(0, 2).i16(0).i32(0);        // status_code 3 .. injury_id
    r.u8(0, 6).i16(0).i16(0).u8(0).i16(0);         // rows 9 to 13
    r.u8(0, 12).u8(0, 12).u8(0, 14).u8(0, 5);      // rows 14 to 17
    r.i32(0).i16(0).i16(0).u8(0).i16(0);           // rows 18 to 21
    r.append(bytes_of(contract)).append(bytes_of(contract));
    // Up to version 3 a retired player's record has no rows 24 to 41, that is no strategy, ratings
    // or experience. The reader must learn that he is retired from the person part at the front
    // before it knows what follows.
    if (!(retired && version <= 3)) {
        r.u8(1).i32(2).u8(0, 7 * 4).u8(0).i32(0).u8(0, 6);  // strategy, stealing 2
        // Group 5 is the internal vs-right group and group 6 the internal vs-left one; the other
        // six hold zeros. These two are what the split ratios are worked out from.
        for (int group = 0; group < 8; group++)
            r.batting(group == 5 ? 120 : group == 6 ? 100 : 0, group == 5 ? 60 : group == 6 ? 50 : 0);
        r.u8(0, 8 + 18 + 6 + 18 + 6);              // rows 26 to 30
        r.u8(50);                                  // listed velocity
        r.u8(0xEE, 11);                            // row 35, discarded
        r.u8(0, 3).u8(60);                         // row 36, internal velocity
        r.u8(70).u8(0, 10);                        // row 38: internal talent fastball 70
        r.u8(0, 3 + 28 + 6);                       // rows 39 to 41
    }
    r.u8(7).u8(0, 3);                              // position 7
    r.u8(0, 54 + 8 + 30);                          // rows 43 to 45
    // The first seed is negative, which the reader does not keep: it draws a new one. The second
    // is an ordinary value and has to survive, which shows that the draw replaces only the bad
    // seed.
    r.i32(-5).i32(12345);                          // seeds
    r.u8(0, 12);                                   // row 47
    r.u8(44);                                      // row 48: internal talent cutter
    r.u8(0, 10).i32(0);                            // rows 49, 50
    r.i16(0).u8(0, 6).u8(9).i16(0);                // row 52: expectation 9
    r.u8(0, 8 + 6 + 10 + 6);                       // rows 53 to 56
    r.u8(0xEE, 5);                                 // row 57, discarded
    r.u8(13);                                      // amateur_year
    // One count for the scouting reports and seventeen for the lists from the events on make
    // eighteen. The newest record has twenty, the other two having come with versions 27 and 47.
    r.i32(0);                                      // scouting reports
    for (int list = 0; list < 17; list++)          // events .. neutralized fielding
        r.i32(0);
    return r.b;
}

TEST(PlayerRecord, VersionFourRecordReadsOldFieldsAndDerivesSplits)
{
    VERSIONS versions;
    // Eleven draws are needed, one for the negative seed1 and ten for the seed list that version 4
    // does not store. Each 0 becomes the seed 1 that is checked below.
    const int32_t draws[11] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    set_random_script(draws, 11);
    PLAYER p;
    ASSERT_TRUE(read_whole(p, old_record(4, false), 4));
    EXPECT_EQ(p.strategy_override_team, 1);
    EXPECT_EQ(p.strategy_stealing, 2);
    EXPECT_EQ(p.pitching_ratings_misc.velocity, 50);
    EXPECT_EQ(p.internal_pitching_ratings_misc.velocity, 60);
    EXPECT_EQ(p.internal_pitching_ratings_pitches_talent.fastball, 70);
    EXPECT_EQ(p.internal_pitching_ratings_pitches_talent.cutter, 44);
    // The old talent bytes must go to the internal talent block alone. A 0 in the listed block
    // shows that the 70 was not spread to other pitch ratings.
    EXPECT_EQ(p.pitching_ratings_pitches.fastball, 0);
    EXPECT_EQ(p.position, 7);
    EXPECT_EQ(p.expectation, 9);
    EXPECT_EQ(p.amateur_year, 13);
    EXPECT_EQ(p.rehab_days_left, 0);
    EXPECT_EQ(p.seed1, 1);  // drawn for the negative stored value
    EXPECT_EQ(p.seed2, 12345);
    EXPECT_EQ(p.seed_list[4], 1);
    EXPECT_EQ(p.contract.years, 4);
    EXPECT_EQ(p.contract.player_id, 8);
    // Fields of later versions keep their constructor values.
    EXPECT_EQ(p.suspension_count, 0);
    EXPECT_EQ(p.seed3, 0);
    EXPECT_TRUE(p.injury_text.is_empty());
    // The split ratios come from the ratings, and the vs-right group follows.
    EXPECT_DOUBLE_EQ(p.split_contact, 1.2);
    EXPECT_DOUBLE_EQ(p.split_gap, 1.2);
    EXPECT_EQ(p.internal_batting_ratings_vsr.gap, 60);
    EXPECT_EQ(p.internal_batting_ratings_vsl.gap, 50);
    // The sum is 45 + 12.5 = 57.5 and is rounded up to 58. A reader that cut off the fraction
    // would give 57.
    EXPECT_EQ(p.internal_batting_ratings_overall.gap, 58);  // 0.75 x 60 + 0.25 x 50
    // Contact is then rebuilt from babip, strikeouts and power (vs-right
    // they are the lowest ratings the ratios give, vs-left the 0 of the
    // record), as applying the ratios to the stored vs-left group gives.
    PLAYER rebuilt;
    // The initialiser follows the order of the fields, starting with contact 100 and gap 50 as in
    // the stored vs-left group. Applying the same ratios by hand gives a reference for contact, so
    // the test does not have to repeat the formula that contact is rebuilt with.
    rebuilt.internal_batting_ratings_vsl = {100, 50, 0, 0, 0, 0, 0};
    rebuilt.split_contact = rebuilt.split_gap = 1.2;
    rebuilt.apply_platoon_splits();
    EXPECT_EQ(p.internal_batting_ratings_vsr.contact, rebuilt.internal_batting_ratings_vsr.contact);
    EXPECT_EQ(p.internal_batting_ratings_vsl.contact, rebuilt.internal_batting_ratings_vsl.contact);
    EXPECT_EQ(p.internal_batting_ratings_overall.contact, rebuilt.internal_batting_ratings_overall.contact);
}

// Records before version 3 lack the three neutralized lists and have their
// overall groups rebuilt once more after the split ratios are applied;
// versions 3 to 8 keep what the ratios give.
TEST(PlayerRecord, VersionTwoRecordRebuildsTheOverallGroupsOnceMore)
{
    VERSIONS versions;
    // The script is set again before each of the three reads, so all three players draw the same
    // seeds. Without that their records would differ in the seed fields and the comparisons would
    // say nothing about ratings.
    const int32_t draws[11] = {};
    set_random_script(draws, 11);
    PLAYER v4;
    ASSERT_TRUE(read_whole(v4, old_record(4, false), 4));
    set_random_script(draws, 11);
    PLAYER v3;
    ASSERT_TRUE(read_whole(v3, old_record(3, false), 3));
    // The last 12 bytes are the counts of the three neutralized lists, 4 bytes each. Everything
    // ahead of them is the same in versions 2, 3 and 4 for a player who is not retired.
    const BYTES v2_bytes = erase(old_record(2, false), old_record(2, false).size() - 12, 12);
    set_random_script(draws, 11);
    PLAYER v2;
    ASSERT_TRUE(read_whole(v2, v2_bytes, 2));

    EXPECT_EQ(bytes_of(v3), bytes_of(v4));
    const BYTES once = bytes_of(v4);
    // Does by hand the step that the version 2 reader adds at its end. The check that follows
    // makes sure the step changes something, so the last comparison can tell a reader that does it
    // from one that does not.
    v4.calc_overall_ratings_from_splits();
    EXPECT_NE(bytes_of(v4), once);  // the zeros of the old record are not settled
    expect_same_bytes(bytes_of(v2), bytes_of(v4));
}

TEST(PlayerRecord, RetiredPlayerOfVersionThreeKeepsConstructorRatingsAndStrategy)
{
    VERSIONS versions;
    const int32_t draws[11] = {};
    set_random_script(draws, 11);
    PLAYER p;
    // Position, expectation and the talent cutter lie behind the left-out rows, and their values
    // show that the reader took up again at the right byte. The ratings and the strategy in
    // between keep what the constructor gave them.
    ASSERT_TRUE(read_whole(p, old_record(3, true), 3));
    EXPECT_EQ(p.retired, 1);
    EXPECT_EQ(p.position, 7);
    EXPECT_EQ(p.expectation, 9);
    EXPECT_EQ(p.strategy_override_team, 0);
    EXPECT_EQ(p.strategy_stealing, 0);
    EXPECT_EQ(p.internal_batting_ratings_vsr.contact, 0);
    EXPECT_EQ(p.internal_batting_ratings_vsr.power, 0);
    EXPECT_EQ(p.internal_pitching_ratings_vsr.stuff, 0);
    EXPECT_EQ(p.split_contact, 1.0);
    EXPECT_EQ(p.internal_pitching_ratings_pitches_talent.cutter, 44);

    // The same bytes for a player who is not retired are too short: rows 24
    // to 41 are expected.
    PLAYER active;
    // Clearing one byte in the person part makes the same record claim an active player. The
    // reader then expects rows 24 to 41, takes the following bytes for them and runs out of data
    // before the end.
    BYTES bytes = old_record(3, true);
    bytes[4 * 7 + 1] = 0;  // the person's retired byte
    EXPECT_FALSE(read_whole(active, bytes, 3));
}

TEST(PlayerRecord, ZeroTruePotentialTakesTheInternalTalent)
{
    VERSIONS versions;
    PLAYER original;
    original.internal_batting_ratings_talent.power = 280;
    original.internal_batting_ratings_talent.eye = 61;
    original.internal_pitching_ratings_talent.stuff = 90;
    original.internal_pitching_ratings_talent.control = 85;
    original.internal_pitching_ratings_talent.movement = 80;
    // The two true potentials set here differ from the talent: eye 75 against 61 must stay 75,
    // because only a zero is filled in. Power is 0 and takes 280, a value that needs the two bytes
    // power is stored in.
    original.true_potential_batting.eye = 75;
    original.true_potential_pitches.fastball = 120;
    PLAYER back;
    ASSERT_TRUE(read_whole(back, bytes_of(original), PLAYER_RECORD_VERSION));
    EXPECT_EQ(back.true_potential_batting.power, 280);
    EXPECT_EQ(back.true_potential_batting.eye, 75);
    EXPECT_EQ(back.true_potential_pitching.control, 85);
    EXPECT_EQ(back.true_potential_pitching.movement, 80);
    // Stuff is then rebuilt from his true-potential pitches with the rest
    // of the overall groups.
    EXPECT_EQ(back.true_potential_pitching.stuff, back.calc_pitch_block_stuff(back.true_potential_pitches, false));
    EXPECT_GT(back.true_potential_pitching.stuff, 1);
}

// ---- Damaged input ------------------------------------------------------------------

TEST(PlayerRecord, EveryTruncationFailsCleanly)
{
    VERSIONS versions;
    PLAYER original;
    populate(original);
    const BYTES whole = bytes_of(original);
    for (size_t length = 0; length < whole.size(); length++) {
        PLAYER p;
        players_file_version = PLAYER_RECORD_VERSION;
        MEMORY_DEVICE device(whole.data(), int32_t(length));
        ASSERT_FALSE(p.get_from_data_device(&device)) << length;
        ASSERT_TRUE(device.error) << length;
    }
}

// A count is the one number in the record that can ask for a great deal of memory, so it has to be
// refused before items are built. An empty player is used, whose lists_at marks the first of
// twenty counts.
TEST(PlayerRecord, AbsurdListCountsFailBeforeBuildingAnything)
{
    VERSIONS versions;
    PLAYER original;
    const BYTES newest = bytes_of(original);
    const size_t lists_at = newest.size() - 20 * 4;
    struct CASE {
        size_t list;  // 0 scouting reports .. 19 neutralized fielding lines
        int32_t count;
        bool ok;
    };
    // Count 3 has sixteen counts, or 64 bytes, behind it, too few for seven items and the counts
    // that must follow; count 10 has 36 bytes behind it, and the last one has none. A negative
    // count is no error: it reads as an empty list.
    for (const CASE& c : {CASE{0, INT32_MAX, false}, CASE{1, 1000000, false}, CASE{3, 7, false},
                          CASE{10, 6, false}, CASE{19, 1, false}, CASE{3, -1, true}, CASE{19, -7, true}}) {
        BYTES bytes = newest;
        // Writes the count low byte first over the four bytes of the chosen list, leaving the
        // length of the record as it was.
        for (int i = 0; i < 4; i++)
            bytes[lists_at + 4 * c.list + size_t(i)] = uint8_t(uint32_t(c.count) >> (8 * i));
        PLAYER p;
        players_file_version = PLAYER_RECORD_VERSION;
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        EXPECT_EQ(p.get_from_data_device(&device), c.ok) << c.list;
        EXPECT_EQ(bool(device.error), !c.ok) << c.list;
        EXPECT_EQ(p.scouting_reports.count + p.events.count + p.plate_appearances.count, 0);
    }
}

// ---- Team files ----------------------------------------------------------------------

// An organisation: club 1 (league 10) with affiliates 2 and 3 (league 20);
// club 4 (league 10) is another organisation.
class TeamFileImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_database = current_database;
        database = make_current_test_database("TeamFiles.lg");
        // Indexed by id - 1, so teams 1 and 4 share league 10 and the affiliates 2 and 3 are in
        // league 20. Club 4 being in the same league as club 1 makes it clear that the league does
        // not decide who belongs to an organisation.
        const int32_t leagues[] = {10, 20, 20, 10};
        for (int32_t id = 1; id <= 4; ++id) {
            TEAM* team = new TEAM("City", "C", "Nick");
            team->team_id = id;
            team->league_id = leagues[id - 1];
            database->teams.add(team);
        }
        club()->affiliates[0] = 2;
        club()->affiliates[1] = 3;
    }

    void TearDown() override
    {
        // The former database is made current again before the test's own is deleted, so the
        // global never points to a deleted one.
        current_database = saved_database;
        delete database;
    }

    TEAM* club() { return database->get_team(1); }
    TEAM* other_club() { return database->get_team(4); }

    // A filled player of the club's affiliate 2 whose ids and ranges are
    // all the organisation's.
    static void place_in_organisation(PLAYER& p)
    {
        // populate fills every field with running numbers, so the ids, the position, the role and
        // the contract years must be put in range afterwards. In the other order the part would be
        // refused for reasons that no test asks about.
        populate(p);
        p.team_id = 2;
        p.league_id = 20;
        p.organization_id = 1;
        p.last_team_id = 3;
        p.last_league_id = 20;
        p.last_organization_id = 1;
        p.claimed_team_id = 0;
        p.position = 6;
        p.role = 0;
        p.contract.years = 5;
    }

    static BYTES team_file_part(PLAYER& p)
    {
        MEMORY_DEVICE out;
        EXPECT_TRUE(p.write_team_file_data(&out));
        return BYTES(out.data(), out.data() + out.size());
    }

    // The part written by the player, then changed by edit, as read back by
    // the same player through the club: the result and the player's own
    // team-file part afterwards.
    template <typename EDIT>
    bool import(PLAYER& p, const TEAM* through, EDIT edit, BYTES* after = nullptr)
    {
        PLAYER sender;
        place_in_organisation(sender);
        edit(sender);
        const BYTES bytes = team_file_part(sender);
        MEMORY_DEVICE in(bytes.data(), int32_t(bytes.size()));
        const bool ok = p.read_team_file_data(&in, through);
        // A refused part has to be consumed to its end just like an accepted one, because the file
        // goes on with data behind it. A refusal is a decision about values and leaves the device
        // without an error, unlike a part that is cut short.
        EXPECT_EQ(in.remaining(), 0) << "the device stands after the part either way";
        EXPECT_FALSE(in.error);
        if (after)
            *after = team_file_part(p);
        return ok;
    }

    DATABASE* database = nullptr;
    DATABASE* saved_database = nullptr;
};

TEST_F(TeamFileImport, ALegitimatePartRoundTripsByteForByte)
{
    PLAYER original;
    place_in_organisation(original);
    original.contract.option_type[1] = CONTRACT_OPTION_TEAM;
    original.uniform_number = 42;
    original.is_changed = 1;
    const BYTES bytes = team_file_part(original);

    // The receiver starts with the unplaced values of populate and belongs to the club by his
    // organisation id alone. He is then moved to team 2, so equal bytes at the end show that the
    // part was taken over and had not been there already.
    PLAYER back;
    populate(back);
    back.organization_id = 1;
    MEMORY_DEVICE in(bytes.data(), int32_t(bytes.size()));
    ASSERT_TRUE(back.read_team_file_data(&in, club()));
    EXPECT_EQ(in.remaining(), 0);
    EXPECT_EQ(back.team_id, 2);
    EXPECT_EQ(back.contract.years, 5);
    EXPECT_EQ(back.contract.option_type[1], CONTRACT_OPTION_TEAM);
    EXPECT_EQ(back.uniform_number, 42);
    EXPECT_EQ(back.strategy_pitch_around, original.strategy_pitch_around);
    EXPECT_EQ(back.signing_record_b.byte5, original.signing_record_b.byte5);
    EXPECT_EQ(back.signing_record_a.date.year, original.signing_record_a.date.year);
    EXPECT_EQ(team_file_part(back), bytes);

    // A file that does not know the contract's length leaves it alone.
    original.contract.years = 0;
    const BYTES zero = team_file_part(original);
    PLAYER keeps;
    place_in_organisation(keeps);
    keeps.contract.years = 3;
    MEMORY_DEVICE zero_in(zero.data(), int32_t(zero.size()));
    ASSERT_TRUE(keeps.read_team_file_data(&zero_in, club()));
    EXPECT_EQ(keeps.contract.years, 3);
}

TEST_F(TeamFileImport, APartBeyondTheClubsReachIsRefusedAndChangesNothing)
{
    // One reason for refusal each. The edit is a plain function pointer, which a lambda without
    // captures turns into, so the cases fit in a constant table.
    struct CASE {
        const char* what;
        void (*edit)(PLAYER&);
    };
    const CASE cases[] = {
        {"another club's team", [](PLAYER& p) { p.team_id = 4; p.league_id = 10; }},
        {"another organisation", [](PLAYER& p) { p.organization_id = 4; }},
        {"a team that does not exist", [](PLAYER& p) { p.team_id = 99; }},
        {"a league the team is not in", [](PLAYER& p) { p.league_id = 10; }},
        {"out of the organisation", [](PLAYER& p) { p.team_id = 0; p.league_id = 0; p.organization_id = 0; }},
        {"a former team elsewhere", [](PLAYER& p) { p.last_team_id = 4; }},
        {"a former organisation elsewhere", [](PLAYER& p) { p.last_organization_id = 4; }},
        {"a former league elsewhere", [](PLAYER& p) { p.last_league_id = 30; }},
        {"a claiming team", [](PLAYER& p) { p.claimed_team_id = 4; }},
        {"position 11", [](PLAYER& p) { p.position = 11; }},
        {"role 10", [](PLAYER& p) { p.role = 10; }},
        {"role 14", [](PLAYER& p) { p.role = 14; }},
        {"11 contract years", [](PLAYER& p) { p.contract.years = 11; }},
        {"option kind 4 in the second-to-last season", [](PLAYER& p) { p.contract.option_type[0] = 4; }},
        {"option kind 255 in the last season", [](PLAYER& p) { p.contract.option_type[1] = 255; }},
    };
    for (const CASE& c : cases) {
        PLAYER target;
        place_in_organisation(target);
        // Position 2 and 2 years differ from the sender's 6 and 5. If a reader stored these fields
        // before it found the bad value, the part written afterwards would differ from the one
        // written before.
        target.position = 2;
        target.contract.years = 2;
        const BYTES before = team_file_part(target);
        BYTES after;
        EXPECT_FALSE(import(target, club(), c.edit, &after)) << c.what;
        EXPECT_EQ(after, before) << c.what;
    }
    // In range: a closer, a designated hitter, ten years.
    PLAYER target;
    place_in_organisation(target);
    // These are the last accepted values next to refused ones: position 10 against 11, ten years
    // against eleven, role 13 against 14. The option is set for both of the last two seasons.
    EXPECT_TRUE(import(target, club(), [](PLAYER& p) {
        p.role = 13;
        p.position = 10;
        p.contract.years = 10;
        p.contract.option_type[0] = p.contract.option_type[1] = CONTRACT_OPTION_VESTING;
    }));
    EXPECT_EQ(target.role, 13);
    EXPECT_EQ(target.contract.option_type[1], CONTRACT_OPTION_VESTING);
}

TEST_F(TeamFileImport, OnlyTheClubsOwnPlayersAndUnsignedPicksTakeAPart)
{
    // Another club's player, even through a part naming its own ids.
    PLAYER stranger;
    place_in_organisation(stranger);
    stranger.team_id = 4;
    stranger.league_id = 10;
    stranger.organization_id = 4;
    const BYTES before = team_file_part(stranger);
    BYTES after;
    // The sender is a proper player of club 1, so nothing in the part is wrong. It is refused
    // because of who the receiver is before the read, and he keeps all his values.
    EXPECT_FALSE(import(stranger, club(), [](PLAYER&) {}, &after));
    EXPECT_EQ(after, before);
    // Nor through another club, nor through none.
    PLAYER own;
    place_in_organisation(own);
    EXPECT_FALSE(import(own, other_club(), [](PLAYER&) {}));
    EXPECT_FALSE(import(own, nullptr, [](PLAYER&) {}));

    // The club's unsigned draft pick belongs to nobody yet.
    PLAYER pick;
    // A drafted player without a contract has no team, league or organisation, now or earlier.
    // With these ids he looks like any free agent, so something other than the player must say
    // that club 1 may have him.
    place_in_organisation(pick);
    pick.team_id = 0;
    pick.league_id = 0;
    pick.organization_id = 0;
    pick.last_team_id = pick.last_league_id = pick.last_organization_id = 0;
    auto unsigned_pick = [](PLAYER& p) {
        p.team_id = p.league_id = p.organization_id = 0;
        p.last_team_id = p.last_league_id = p.last_organization_id = 0;
    };
    EXPECT_FALSE(import(pick, club(), unsigned_pick));
    // The club's list of unsigned picks is what makes the difference: the same import is refused
    // just before the id is added and accepted just after. The accepted part still names no team,
    // so he remains a pick for the next import.
    club()->unsigned_draft_picks.add(new int32_t(pick.id));
    EXPECT_TRUE(import(pick, club(), unsigned_pick));
    // Signed into the organisation by the same file's part.
    EXPECT_TRUE(import(pick, club(), [](PLAYER& p) { p.last_team_id = p.last_league_id = p.last_organization_id = 0; }));
    EXPECT_EQ(pick.team_id, 2);
}

TEST_F(TeamFileImport, APartCutShortFailsWithTheDeviceFlagged)
{
    PLAYER sender;
    place_in_organisation(sender);
    const BYTES bytes = team_file_part(sender);
    // Nothing at all, a few bytes, half a part and one byte short. The receiver's position 3
    // differs from the sender's 6 and has to stay, so the values must not be stored until the
    // whole part has been read.
    for (size_t length : {size_t(0), size_t(3), bytes.size() / 2, bytes.size() - 1}) {
        PLAYER target;
        place_in_organisation(target);
        target.position = 3;
        MEMORY_DEVICE cut(bytes.data(), int32_t(length));
        EXPECT_FALSE(target.read_team_file_data(&cut, club())) << length;
        EXPECT_TRUE(cut.error) << length;
        EXPECT_EQ(target.position, 3) << length;
    }
}

// ---- The per-game block --------------------------------------------------------------------

struct COUNTED_FIELDING_RECORD : BASIC_FIELDING_STATS {
    explicit COUNTED_FIELDING_RECORD(int* deleted) : deleted(deleted) {}
    ~COUNTED_FIELDING_RECORD() override { ++*deleted; }
    int* deleted;
};

TEST(PlayerGameBlock, ClearingKeepsOneFieldingRecordForTheNextGameAndZeroesTheRest)
{
    // Declared outside the inner block because the last check is made after the player is gone,
    // and his destructor still adds to the counter. The opposing pitcher, too, is merely pointed
    // to and has to outlive the player.
    int deleted = 0;
    PLAYER pitcher;
    {
        PLAYER p;
        EXPECT_EQ(p.game_block.game_position, 0);
        EXPECT_EQ(p.game_block.game_fielding_record, nullptr);
        p.game_block.game_opposing_pitcher = &pitcher;
        p.game_block.game_position = 6;
        p.game_block.game_positions_played[0] = 6;
        p.game_block.game_positions_played[9] = 4;
        p.game_block.game_started = 1;
        p.game_block.game_has_played = 1;
        p.game_block.left_game = 1;
        BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS;
        p.batting_lines.add(line);
        // The block points to a line that the list owns. Clearing must drop the pointer without
        // deleting the line, or the list would hold a deleted item and free it a second time.
        p.game_block.game_season_batting_line = line;
        p.game_block.game_counters[10] = 7;
        auto* record = new COUNTED_FIELDING_RECORD(&deleted);
        record->e = 2;
        record->po = 5;
        p.game_block.game_fielding_record = record;
        p.clear_game_block();
        // The game's fielding record is not freed but moved to the spare place, which spares the
        // next game an allocation. Its old numbers are still in it at this point.
        EXPECT_EQ(deleted, 0);
        EXPECT_EQ(p.spare_fielding_record, record) << "kept for his next game";
        const PLAYER_GAME_BLOCK& g = p.game_block;
        EXPECT_EQ(g.game_opposing_pitcher, nullptr);
        EXPECT_EQ(g.game_fielding_record, nullptr);
        EXPECT_EQ(g.game_season_batting_line, nullptr);
        EXPECT_EQ(g.game_position + g.game_started + g.game_has_played + g.left_game, 0);
        EXPECT_TRUE(std::all_of(std::begin(g.game_positions_played), std::end(g.game_positions_played),
                                [](uint8_t v) { return v == 0; }));
        EXPECT_TRUE(std::all_of(std::begin(g.game_counters), std::end(g.game_counters),
                                [](int16_t v) { return v == 0; }));
        EXPECT_EQ(p.batting_lines.count, 1) << "the linked season line stays in his list";

        // His next game takes the kept record, emptied.
        p.game_block.game_position = 6;
        // Opening the next line takes the spare out of its place and hands it to the block, so the
        // record has one owner at a time. The 2 errors and 5 putouts must be gone, or they would
        // count again in the new game.
        p.open_game_fielding_line(nullptr, true);
        EXPECT_EQ(p.game_block.game_fielding_record, record);
        EXPECT_EQ(p.spare_fielding_record, nullptr);
        EXPECT_EQ(record->e + record->po, 0);

        // One record is kept, a second one is freed.
        p.spare_fielding_record = new COUNTED_FIELDING_RECORD(&deleted);
        p.clear_game_block();
        EXPECT_EQ(deleted, 1);
        EXPECT_NE(p.spare_fielding_record, nullptr);

        // A player who leaves in the middle of a game frees his records too.
        p.game_block.game_fielding_record = new COUNTED_FIELDING_RECORD(&deleted);
    }
    // One record was freed by clearing. The destructor frees the kept spare and the record of the
    // unfinished game, which makes three made and three deleted.
    EXPECT_EQ(deleted, 3);
}

TEST(PlayerGameBlock, GameLinesOfMarkedLeaguesAreDropped)
{
    FOLDER data;
    ASSERT_TRUE(data.set_path_if_exists("/tmp"));
    add_path_macro("$MYCUSTDATA", &data);
    add_path_macro("$MYAPPDATA", &data);
    DATABASE* database = new DATABASE("GameLogs.lg");
    // The method under test is given no database, so the leagues with their markers are put in
    // this one and it is made current. The former one is set back at the end, before this one is
    // deleted.
    database->world = new WORLD(database);
    DATABASE* saved = current_database;
    current_database = database;
    for (int32_t id : {5, 6}) {
        LEAGUE* league = new LEAGUE;
        league->league_id = id;
        // League 5 carries the marker and league 6 does not. League 7, used for a line below, is
        // not in the world at all, and its lines have to be kept.
        league->drop_game_logs_marker = id == 5 ? 1 : 0;
        database->world->leagues.add(league);
    }
    {
        PLAYER p;
        // League 5 comes twice with another line in between, so a loop that deletes while counting
        // upwards has to cope with items moving down. Each season line is a copy, so deleting a
        // log cannot touch it.
        for (int32_t league : {5, 6, 5, 7}) {
            BASIC_BATTING_STATS* batting = new BASIC_BATTING_STATS;
            batting->league_id = league;
            p.batting_game_logs.add(batting);
            BASIC_PITCHING_STATS* pitching = new BASIC_PITCHING_STATS;
            pitching->league_id = league;
            p.pitching_game_logs.add(pitching);
            p.batting_lines.add(new BASIC_BATTING_STATS(*batting));
        }
        // The batting link points to a line of league 5 that is about to be deleted, the pitching
        // link to one of league 6 that stays. The first has to be set to null and the second has
        // to be left alone.
        p.game_block.game_batting_line = static_cast<BASIC_BATTING_STATS*>(p.batting_game_logs.get(2));
        p.game_block.game_pitching_line = static_cast<BASIC_PITCHING_STATS*>(p.pitching_game_logs.get(1));
        p.drop_game_logs_of_marked_leagues();
        auto leagues_of = [](const PTRARRAY& lines) {
            std::vector<int32_t> ids;
            for (int32_t i = 0; i < lines.count; i++)
                ids.push_back(static_cast<const BASIC_PITCHING_STATS*>(lines.get(i))->league_id);
            return ids;
        };
        std::vector<int32_t> batting;
        for (int32_t i = 0; i < p.batting_game_logs.count; i++)
            batting.push_back(static_cast<const BASIC_BATTING_STATS*>(p.batting_game_logs.get(i))->league_id);
        EXPECT_EQ(batting, (std::vector<int32_t>{6, 7}));
        EXPECT_EQ(leagues_of(p.pitching_game_logs), (std::vector<int32_t>{6, 7}));
        EXPECT_EQ(p.batting_lines.count, 4) << "season lines stay";
        EXPECT_EQ(p.game_block.game_batting_line, nullptr) << "no link to a deleted line";
        EXPECT_NE(p.game_block.game_pitching_line, nullptr);
    }
    current_database = saved;
    delete database;
}

// ---- Offers -----------------------------------------------------------------------------

TEST(PlayerRecord, ClearingOffersWithdrawsThemButLeavesThemToTheirOwner)
{
    // The offers are locals of the test and the list merely points to them. Clearing marks each as
    // withdrawn and forgets it, while the player's best offer id goes back to 0 because it would
    // name an offer he no longer has.
    CONTRACT_OFFER first;
    CONTRACT_OFFER second;
    {
        PLAYER p;
        p.contract_offers.add(&first);
        p.contract_offers.add(&second);
        p.best_contract_offer_id = 2;
        p.clear_contract_offers();
        EXPECT_EQ(p.contract_offers.count, 0);
        EXPECT_EQ(p.best_contract_offer_id, 0);
        p.contract_offers.add(&first);  // destroying the player must not delete it
    }
    EXPECT_EQ(first.withdrawn, 1);
    EXPECT_EQ(second.withdrawn, 1);
}

}  // namespace

namespace {

TEST(PlayerRecords, LieOnCacheLinesAndGoBackForReuseWhenDeletedThroughTheirPersonPart)
{
    if (!RECORD_ARENA::MAPS_CHUNKS)
        GTEST_SKIP() << "players stay on the ordinary heap in this build";
    // The ordinary heap would place five-kilobyte records on 16-byte
    // boundaries; the players' arena starts each on a cache line.
    std::vector<PLAYER*> players;
    for (int i = 0; i < 8; ++i) {
        // Each address is tested, not just the first: records whose size is no multiple of 64
        // could start well and drift off the boundary from the second one on.
        players.push_back(new PLAYER());
        EXPECT_EQ(reinterpret_cast<uintptr_t>(players.back()) % 64, 0u) << i;
    }
    // The form of new that returns null instead of throwing is a separate operator. If the class
    // provided only the ordinary one, this record would not come from the arena.
    auto* spare = new (std::nothrow) PLAYER();
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(spare) % 64, 0u);
    players.push_back(spare);
    // A record deleted as a person is given back to the arena, which hands
    // the last slot back first.
    PLAYER* last = players.back();
    // With a virtual destructor, a delete through the base type uses the deallocation function of
    // the real type. The slot thus returns to the players' arena, and the next new gets the same
    // address back.
    PERSON* as_person = last;
    delete as_person;
    players.pop_back();
    PLAYER* again = new PLAYER();
    EXPECT_EQ(again, last);
    players.push_back(again);
    for (PLAYER* p : players)
        delete p;
}

// A walk may keep what it read of many players' best offers only while none
// of them changed: every way a player's best offer id changes is counted,
// reading it is not.
TEST(BestOfferId, EveryChangeIsCountedAndNoReading)
{
    VERSIONS versions;
    PLAYER source;
    source.best_contract_offer_id = 9;
    const BYTES record = bytes_of(source);
    struct CASE {
        const char* name;
        void (*change)(PLAYER& p, const PLAYER& source, const BYTES& record);
        int32_t after;
    };
    const CASE cases[] = {
        {"assigned", [](PLAYER& p, const PLAYER&, const BYTES&) { p.best_contract_offer_id = 5; }, 5},
        {"taken from another player",
         [](PLAYER& p, const PLAYER& other, const BYTES&) { p.best_contract_offer_id = other.best_contract_offer_id; },
         9},
        {"his offers cleared", [](PLAYER& p, const PLAYER&, const BYTES&) { p.clear_contract_offers(); }, 0},
        {"his record read",
         [](PLAYER& p, const PLAYER&, const BYTES& bytes) { EXPECT_TRUE(read_whole(p, bytes, PLAYER_RECORD_VERSION)); },
         9},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER p;
        // Every case begins with a new player at 3, a number that none of them ends with. Each
        // case is thus a real change, and the counter is read after this assignment so that it
        // does not count.
        p.best_contract_offer_id = 3;
        const uint64_t before = BEST_OFFER_ID::changes();
        c.change(p, source, record);
        EXPECT_EQ(p.best_contract_offer_id, c.after);
        EXPECT_NE(BEST_OFFER_ID::changes(), before);
    }
    // The reads go through the type's conversion to a number, by copy and by comparison. Were any
    // of these to count as a change, a walk would discard what it had kept just by looking.
    const uint64_t before = BEST_OFFER_ID::changes();
    const int32_t read = source.best_contract_offer_id;
    EXPECT_EQ(read, 9);
    EXPECT_TRUE(source.best_contract_offer_id != 0 && source.best_contract_offer_id > 0);
    EXPECT_EQ(BEST_OFFER_ID::changes(), before) << "reading changes nothing";
    {
        // A player just made has id 0, yet the counter moves: his memory may be where another
        // player was, so an address alone does not prove that the id is the one read before.
        PLAYER made;
        EXPECT_EQ(made.best_contract_offer_id, 0);
        EXPECT_NE(BEST_OFFER_ID::changes(), before) << "a new record is a change";
    }
    {
        // The id written as it stands changes nothing a walk read.
        PLAYER same;
        // After the first write of 9, writing 9 again, as a number or from another player, leaves
        // the counter alone. Writing 0 moves it, which shows that the earlier checks did not pass
        // on a counter that had stopped.
        same.best_contract_offer_id = 9;
        const uint64_t written = BEST_OFFER_ID::changes();
        same.best_contract_offer_id = 9;
        same.best_contract_offer_id = source.best_contract_offer_id;
        EXPECT_EQ(BEST_OFFER_ID::changes(), written) << "an id written as it stood";
        same.best_contract_offer_id = 0;
        EXPECT_NE(BEST_OFFER_ID::changes(), written) << "an id written otherwise";
    }
}

// The roster market finds the injured of a list where it last found them
// while the count of injury flags stands: every way a player's flag changes
// is counted (a record made, read or destroyed included); reading it, a
// flag written as it stood and a change of his days left are not.
TEST(InjuryFlag, EveryChangeOfAnyonesFlagIsCountedAndNoReading)
{
    VERSIONS versions;
    PLAYER source;
    source.injury_is_injured = 1;
    const BYTES record = bytes_of(source);
    // Hands the record from the case that makes it to the case that destroys it. It is static
    // because the cases are plain function pointers, and a lambda with captures would not turn
    // into one.
    static PLAYER* made = nullptr;
    struct CASE {
        const char* name;
        void (*change)(PLAYER& p, PLAYER& source, const BYTES& record);
        bool counted;
        uint8_t after;
    };
    // One player goes through all the cases, so their order is part of the test. The flag runs 0,
    // 1, 0, 0, 1 and then stays 1, and each case relies on the value left by the one before. Taken
    // alone, the second would change nothing.
    const CASE cases[] = {
        {"hurt", [](PLAYER& p, PLAYER&, const BYTES&) { p.injury_is_injured = 1; }, true, 1},
        {"healed", [](PLAYER& p, PLAYER&, const BYTES&) { p.injury_is_injured = 0; }, true, 0},
        {"written as it stood", [](PLAYER& p, PLAYER&, const BYTES&) { p.injury_is_injured = 0; }, false, 0},
        {"taken from another player",
         [](PLAYER& p, PLAYER& other, const BYTES&) { p.injury_is_injured = other.injury_is_injured; }, true, 1},
        {"taken from an equal one",
         [](PLAYER& p, PLAYER& other, const BYTES&) { p.injury_is_injured = other.injury_is_injured; }, false, 1},
        {"read and tested",
         [](PLAYER& p, PLAYER&, const BYTES&) {
             const uint8_t read = p.injury_is_injured;
             EXPECT_TRUE(read == 1 && p.injury_is_injured && p.injury_is_injured != 0);
         },
         false, 1},
        {"his days left run down", [](PLAYER& p, PLAYER&, const BYTES&) { p.injury_left = 4; }, false, 1},
        {"his record read",
         [](PLAYER& p, PLAYER&, const BYTES& bytes) { EXPECT_TRUE(read_whole(p, bytes, PLAYER_RECORD_VERSION)); },
         true, 1},
        {"a record made", [](PLAYER&, PLAYER&, const BYTES&) { made = new PLAYER; }, true, 1},
        {"a record destroyed", [](PLAYER&, PLAYER&, const BYTES&) { delete made; }, true, 1},
    };
    PLAYER p;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = INJURY_FLAG::changes();
        c.change(p, source, record);
        // Compares whether the counter moved with what the case expects, not by how much. Reading
        // a record counts although the flag was 1 before and is 1 afterwards, and the last two
        // cases count without touching this player.
        EXPECT_EQ(INJURY_FLAG::changes() != before, c.counted);
        EXPECT_EQ(p.injury_is_injured, c.after);
    }
}

}  // namespace
