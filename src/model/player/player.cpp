/*
 * Stores and restores a whole player, and manages the memory of his record, his lists and his game
 * block. A load runs the person part, status, strategy, ratings, career and lists in that order,
 * each gated by the version in players_file_version, then sorts the season lines and rebuilds what
 * older records lack. A save walks the same functions at the newest version. Team files use a
 * shorter walk that is staged and judged before it touches the player. The rest clears parts of
 * the record and turns platoon ratios into ratings and back.
 */
#include "model/player/player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/player_league_leader.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "platform/game_random.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"
#include "platform/record_arena.h"

// The layout the next PLAYER read assumes, shared by all players. It must hold the version of the
// data before a read starts, and put_to_data_device sets it to the newest, so after a save it has
// to be set again before older data is read.
int32_t players_file_version = PLAYER_RECORD_VERSION;

namespace {

// ---- The record stream -----------------------------------------------------
//
// One walk over the fields serves both directions, so the reader and the
// writer cannot drift apart. A reader refuses a value that is not wholly in
// the data: a cut-off record fails instead of reading a half value.

class PLAYER_RECORD_STREAM {
public:
    PLAYER_RECORD_STREAM(DATA_DEVICE* device, bool writing, int32_t version)
        : device(device), writing(writing), version(version)
    {
    }

    bool reading() const { return !writing; }
    // The field is in records of this version and later.
    bool from(int32_t first) const { return version >= first; }

    bool field(uint8_t& value)
    {
        // The width is asked for before the read, so a value that is cut off is not touched at
        // all. The overload, and with it the number of bytes, follows from the member's type:
        // changing a member from int16_t to int32_t changes the stored layout.
        return have(1) && (writing ? write_char(device, value) : read_char(device, &value));
    }
    bool field(int16_t& value)
    {
        return have(2) && (writing ? write_short(device, value) : read_short(device, &value));
    }
    bool field(uint16_t& value)
    {
        return have(2) && (writing ? write_ushort(device, value) : read_ushort(device, &value));
    }
    bool field(int32_t& value)
    {
        return have(4) && (writing ? write_long(device, value) : read_long(device, &value));
    }
    bool field(double& value)
    {
        return have(8) && (writing ? write_double(device, value) : read_double(device, &value));
    }
    bool field(KELM_STRING& value) { return record(value); }
    template <typename COUNT>
    bool field(COUNTED_BYTE<COUNT>& value)
    {
        return field(value.stream_place());
    }
    bool field(CALENDAR_DATE& value)
    {
        return have(7) && (writing ? value.put_to_data_device(device) : read_stored_date(device, &value));
    }
    bool record(DATA_DEVICE_CLIENT& value)
    {
        // No width is checked here, since a nested record takes as many bytes as its own reader
        // decides.
        return writing ? value.put_to_data_device(device) : value.get_from_data_device(device);
    }

    template <typename T, size_t N>
    bool field(T (&values)[N])
    {
        // Elements go in index order, and an array of arrays recurses through this overload. A
        // failure leaves the elements already read changed.
        for (T& value : values)
            if (!field(value))
                return false;
        return true;
    }

    template <typename... T>
    bool fields(T&... values)
    {
        // The fold over && runs left to right and stops at the first failure, so the order of the
        // arguments is the order of the bytes. Swapping two names in a call changes the format.
        return (field(values) && ...);
    }

    // Reading only: bytes of an old layout that nothing keeps.
    bool discard(int32_t n)
    {
        // Going byte by byte through field keeps the check for cut-off data.
        uint8_t byte = 0;
        for (int32_t i = 0; i < n; i++)
            if (!field(byte))
                return false;
        return true;
    }

    DATA_DEVICE* device;
    bool writing;
    int32_t version;

private:
    bool have(int32_t width)
    {
        // Only reads can run short. The device's error flag is set as well as false returned, so a
        // caller that looks at the device alone sees the failure too.
        if (writing || device->remaining() >= width)
            return true;
        device->error = 1;
        return false;
    }
};

// ---- Rating groups ----------------------------------------------------------

// Batting groups are stored without their babip byte, which follows in a
// block of its own further on.
bool transfer_batting(PLAYER_RECORD_STREAM& s, BATTING_RATINGS& g)
{
    return s.fields(g.contact, g.gap, g.power, g.eye, g.strikeouts, g.hp);
}

bool transfer_pitching(PLAYER_RECORD_STREAM& s, PITCHING_RATINGS& g)
{
    return s.fields(g.stuff, g.control, g.movement, g.balk, g.hp, g.wild_pitch);
}

// The cutter joined the repertoire later; its bytes are stored apart.
bool transfer_pitches_without_cutter(PLAYER_RECORD_STREAM& s, PITCH_RATINGS& p)
{
    return s.fields(p.fastball, p.slider, p.curveball, p.screwball, p.forkball, p.changeup, p.sinker, p.splitter,
                    p.knuckleball, p.circlechange, p.knucklecurve);
}

bool transfer_batting_misc(PLAYER_RECORD_STREAM& s, BATTING_MISC_RATINGS& m)
{
    return s.fields(m.bunt, m.bunt_for_hit, m.hitter_type, m.groundball_pct);
}

bool transfer_fielding(PLAYER_RECORD_STREAM& s, FIELDING_RATINGS& f)
{
    return s.fields(f.infield_range, f.infield_arm, f.turn_doubleplay, f.outfield_range, f.outfield_arm,
                    f.catcher_arm, f.catcher_ability, f.infield_error, f.outfield_error);
}

bool transfer_running(PLAYER_RECORD_STREAM& s, RUNNING_RATINGS& r)
{
    return s.fields(r.speed, r.stealing, r.baserunning);
}

// ---- The record's parts, in file order ----------------------------------------

// Identity texts, injury, fatigue, roster status and the two contracts.
bool transfer_status(PLAYER_RECORD_STREAM& s, PLAYER& p)
{
    // The sequence is the file layout and has no version gates: each name here is in records of
    // every version. A field added without a gate would shift all that follows in older records.
    return s.fields(p.historical_id, p.historical_team_id, p.status_code, p.best_contract_offer_id.stream_place(),
                    p.injury_is_injured, p.injury_dl_left, p.injury_left, p.injury_id, p.prone_overall,
                    p.prone_leg, p.prone_back, p.prone_arm, p.injury_career_ending, p.injury_dtd_injury,
                    p.dtd_injury_effect, p.fatigue_spare, p.fatigue_played_today, p.fatigue_points,
                    p.fatigue_pitches)
        && s.fields(p.roster_uniform_number, p.playing_level, p.is_active, p.is_on_secondary, p.is_on_dl,
                    p.is_on_dl60, p.just_signed, p.must_be_active, p.designated_for_assignment,
                    p.mlb_service_years, p.secondary_service_years, p.pro_service_years)
        && s.fields(p.mlb_service_days, p.secondary_service_days, p.pro_service_days,
                    p.mlb_service_days_this_year, p.secondary_service_days_this_year,
                    p.pro_service_days_this_year, p.dl_days_this_year)
        && s.fields(p.is_on_waivers, p.irrevocable_waivers, p.days_on_waivers, p.days_on_waivers_left,
                    p.days_on_dfa_left, p.claimed_team_id, p.last_day_on_waivers, p.options_used,
                    p.option_used_this_year, p.years_protected_from_rule_5)
        && s.record(p.contract) && s.record(p.contract_extension);
}

template <typename P>
bool transfer_strategy(PLAYER_RECORD_STREAM& s, P& p)
{
    // A template because PLAYER and TEAM_FILE_PLAYER_PART share these member names. A change here
    // alters both the player record and the team file.
    return s.fields(p.strategy_override_team, p.strategy_stealing, p.strategy_running, p.strategy_hit_run,
                    p.strategy_bunt_for_hit, p.strategy_sac_bunt, p.strategy_hook_start, p.strategy_hook_relief,
                    p.strategy_pitch_count, p.strategy_only_allow_single_inning_saves, p.strategy_pitch_around,
                    p.strategy_sticky_lineup, p.strategy_sticky_position, p.strategy_no_pinch_if_rested,
                    p.strategy_never_pinch_hit, p.strategy_defensive_sub, p.strategy_never_defensive_sub_for);
}

bool transfer_ratings(PLAYER_RECORD_STREAM& s, PLAYER& p)
{
    // The order of these eight groups is the file's. transfer_career stores their babip bytes in
    // the same order, so the two tables must stay in step.
    BATTING_RATINGS* batting[] = {&p.batting_ratings_overall,          &p.batting_ratings_vsr,
                                  &p.batting_ratings_vsl,              &p.batting_ratings_talent,
                                  &p.internal_batting_ratings_overall, &p.internal_batting_ratings_vsr,
                                  &p.internal_batting_ratings_vsl,     &p.internal_batting_ratings_talent};
    for (BATTING_RATINGS* group : batting)
        if (!transfer_batting(s, *group))
            return false;
    if (!transfer_batting_misc(s, p.batting_ratings_misc)
        || !transfer_batting_misc(s, p.internal_batting_ratings_misc)
        || !transfer_pitching(s, p.pitching_ratings_overall) || !transfer_pitching(s, p.pitching_ratings_vsr)
        || !transfer_pitching(s, p.pitching_ratings_vsl))
        return false;

    // The listed talent wild pitch is not kept: the internal one stands in
    // its place on disk and is read back into the listed group.
    PITCHING_RATINGS& listed_talent = p.pitching_ratings_talent;
    // With a listed 40 and an internal 55, the record holds 55 in this place, and after a load the
    // listed value is 55 as well. The internal group below stores its own copy, so nothing is lost
    // there.
    uint8_t& talent_wild_pitch =
        s.reading() ? listed_talent.wild_pitch : p.internal_pitching_ratings_talent.wild_pitch;
    if (!s.fields(listed_talent.stuff, listed_talent.control, listed_talent.movement, listed_talent.balk,
                  listed_talent.hp, talent_wild_pitch))
        return false;

    if (!transfer_pitching(s, p.internal_pitching_ratings_overall)
        || !transfer_pitching(s, p.internal_pitching_ratings_vsr)
        || !transfer_pitching(s, p.internal_pitching_ratings_vsl)
        || !transfer_pitching(s, p.internal_pitching_ratings_talent))
        return false;

    if (s.from(8)
        && (!transfer_pitches_without_cutter(s, p.pitching_ratings_pitches)
            || !transfer_pitches_without_cutter(s, p.internal_pitching_ratings_pitches)
            || !transfer_pitches_without_cutter(s, p.pitching_ratings_pitches_talent)
            || !transfer_pitches_without_cutter(s, p.internal_pitching_ratings_pitches_talent)))
        return false;
    if (s.from(9) && !transfer_pitches_without_cutter(s, p.true_potential_pitches))
        return false;
    // The order differs from that of the pitch blocks above: the internal cutters come first, the
    // listed ones last.
    if (s.from(11)
        && !s.fields(p.internal_pitching_ratings_pitches.cutter, p.internal_pitching_ratings_pitches_talent.cutter,
                     p.true_potential_pitches.cutter, p.pitching_ratings_pitches.cutter,
                     p.pitching_ratings_pitches_talent.cutter))
        return false;

    if (!s.field(p.pitching_ratings_misc.velocity))
        return false;
    // Before version 8 there are 11 bytes at this place that have no member. Skipping them keeps
    // stamina and what follows aligned.
    if (!s.from(8) && !s.discard(11))
        return false;
    if (!s.fields(p.pitching_ratings_misc.stamina, p.pitching_ratings_misc.ground_fly, p.pitching_ratings_misc.hold,
                  p.internal_pitching_ratings_misc.velocity))
        return false;
    // The older place of this block, between the internal velocity and stamina. From version 8 it
    // was already read above, so exactly one of the two reads runs; its cutter follows in
    // transfer_career.
    if (!s.from(8) && !transfer_pitches_without_cutter(s, p.internal_pitching_ratings_pitches_talent))
        return false;
    return s.fields(p.internal_pitching_ratings_misc.stamina, p.internal_pitching_ratings_misc.ground_fly,
                    p.internal_pitching_ratings_misc.hold)
        && transfer_fielding(s, p.fielding_ratings) && transfer_fielding(s, p.internal_fielding_ratings)
        && s.field(p.fielding_experience) && transfer_running(s, p.running_ratings)
        && transfer_running(s, p.internal_running_ratings);
}

int32_t draw_seed()
{
    return random_1_to_n(PLAYER_SEED_RANGE);
}

// A true potential of 0 in a file means "not set": the internal talent
// stands in for it.
void fill_unset_true_potential(PLAYER& p)
{
    // Only a 0 is replaced: with an internal talent of 120, a stored 0 becomes 120 but a stored 80
    // stays 80, even though it is lower.
    auto fill = [](auto& value, auto talent) {
        if (value == 0)
            value = talent;
    };
    const PITCHING_RATINGS& pt = p.internal_pitching_ratings_talent;
    const BATTING_RATINGS& bt = p.internal_batting_ratings_talent;
    fill(p.true_potential_pitching.stuff, pt.stuff);
    fill(p.true_potential_pitching.control, pt.control);
    fill(p.true_potential_pitching.movement, pt.movement);
    fill(p.true_potential_batting.contact, bt.contact);
    fill(p.true_potential_batting.gap, bt.gap);
    fill(p.true_potential_batting.power, bt.power);
    fill(p.true_potential_batting.eye, bt.eye);
    fill(p.true_potential_batting.strikeouts, bt.strikeouts);
    fill(p.true_potential_batting.babip, bt.babip);
}

// Positions, values, draft and career data and everything that later
// versions added behind them.
bool transfer_career(PLAYER_RECORD_STREAM& s, PLAYER& p)
{
    // Most later fields sit behind the old ones with rising gates, but some were put in the
    // middle, so the position in this function decides, not the version number. Every new field
    // needs its own gate, or older records would be read out of step from there on.
    PLAYER_VALUES& v = p.values;
    if (!s.fields(p.position, p.role, p.position_converted, p.position_spare_b)
        || !s.fields(v.offensive_value, v.offensive_value_talent, v.offensive_value_vsl, v.offensive_value_vsr,
                     v.leadoff_value_vsl, v.leadoff_value_vsr, v.pitching_value, v.pitching_value_talent,
                     v.pitching_value_vsl, v.pitching_value_vsr, v.position_values, v.overall_value,
                     v.overall_value_vsl, v.overall_value_vsr, v.talent_value, v.career_value, v.running_value,
                     v.stealing_value, v.season_performance)
        || !s.fields(p.college, p.draft_year, p.draft_round, p.draft_pick, p.draft_eligible, p.draft_league_id,
                     p.draft_status, p.hidden, p.development_seed1, p.development_seed2, p.is_hot, p.is_cold,
                     p.turned_coach, p.career_flag_a, p.retirement_announced, p.contract_rights_value)
        || !s.fields(p.seed1, p.seed2))
        return false;
    if (s.reading()) {
        // A negative seed is redrawn on reading and 0 is kept. A writer leaves the seeds alone, so
        // saving does not alter the player.
        if (p.seed1 < 0)
            p.seed1 = draw_seed();
        if (p.seed2 < 0)
            p.seed2 = draw_seed();
    }
    if (!s.fields(p.draft_team_id, p.hall_of_fame, p.has_received_arbitration, p.was_traded, p.roster_flag_a,
                  p.rust, p.inducted))
        return false;
    // Version 8 to 10 records have no cutter for this group: this old place ends with version 7
    // and the block of cutters begins with version 11.
    if (!s.from(8) && !s.field(p.internal_pitching_ratings_pitches_talent.cutter))
        return false;

    BATTING_RATINGS* babips[] = {&p.batting_ratings_overall,          &p.batting_ratings_vsr,
                                 &p.batting_ratings_vsl,              &p.batting_ratings_talent,
                                 &p.internal_batting_ratings_overall, &p.internal_batting_ratings_vsr,
                                 &p.internal_batting_ratings_vsl,     &p.internal_batting_ratings_talent};
    if (!s.fields(v.stats_value, v.stats_mod, v.ratings_value, p.trade_status, p.local_pop, p.national_pop,
                  p.draft_protected, p.text_field_c)
        || (s.from(30) && !s.fields(p.text_field_d, p.text_field_e))
        || !s.fields(p.morale, p.morale_player_performance, p.morale_team_performance, p.morale_team_transactions,
                     p.expectation, p.morale_player_role))
        return false;
    // Completes the groups that transfer_ratings read without this byte. It must be done before
    // fill_unset_true_potential, which takes the internal talent's babip.
    for (BATTING_RATINGS* group : babips)
        if (!s.field(group->babip))
            return false;

    PITCHING_RATINGS& tpp = p.true_potential_pitching;
    BATTING_RATINGS& tpb = p.true_potential_batting;
    if (!s.fields(p.days_until_tradeable, p.roster_flag_b, p.popularity_fixed, p.stats_value_computed,
                  p.prospect_rank)
        || !s.fields(tpp.stuff, tpp.control, tpp.movement, tpb.contact, tpb.gap, tpb.power, tpb.eye, tpb.strikeouts,
                     tpb.babip))
        return false;
    // Runs only now because it needs both sides: the true potentials just read and the internal
    // talents, whose last byte came in the loop above.
    if (s.reading())
        fill_unset_true_potential(p);

    if (!s.fields(p.lineup_setting_a, p.exclusive_rights_days, p.amateur_value))
        return false;
    // The 16-bit place that version 16 reserved keeps a rehab assignment's
    // days across a save; a damaged count is brought into the longest
    // assignment there is.
    if (s.from(16) ? !s.field(p.rehab_days_left) : !s.discard(5))
        return false;
    // A stored -3 becomes 0, and a value beyond PLAYER_REHAB_DAYS_MAX becomes that maximum. The
    // clamp works in 32 bits and narrows afterwards, as std::clamp needs one type for all three
    // arguments.
    if (s.reading())
        p.rehab_days_left = int16_t(std::clamp<int32_t>(p.rehab_days_left, 0, PLAYER_REHAB_DAYS_MAX));
    if (!s.field(p.amateur_year))
        return false;
    if (s.from(5)
        && !s.fields(p.split_contact, p.split_gap, p.split_power, p.split_babip, p.split_strikeouts, p.split_eye,
                     p.split_stuff, p.split_movement, p.split_control))
        return false;
    if (s.from(6)
        && !s.fields(p.pitching_stats_value_computed, v.pitching_stats_value, p.editor_flag, p.suspended,
                     p.suspension_games, p.suspension_count))
        return false;
    if (s.from(7) && !s.fields(p.arbitration_amount_b, p.arbitration_salary, p.contract_flag))
        return false;
    if ((s.from(10) && !s.field(p.seed3)) || (s.from(12) && !s.fields(p.injury_setbacks, p.injury_length))
        || (s.from(13) && !s.field(p.draft_value_a))
        || (s.from(14) && !s.fields(v.relief_value, v.relief_value_talent))
        || (s.from(15) && !s.field(v.pitching_value_ratings)))
        return false;
    if (s.from(17)) {
        if (!s.field(p.signing_bonus_counter))
            return false;
        // byte5 is not part of this block: version 17 records lack it, and from version 18 on both
        // records' byte5 follow in the next block.
        for (SIGNING_RECORD* r : {&p.signing_record_a, &p.signing_record_b})
            if (!s.fields(r->value1, r->date, r->byte1, r->byte3, r->byte4, r->value2, r->byte2))
                return false;
    }
    if (s.from(18)
        && !s.fields(p.draft_flag_a, p.signing_record_a.byte5, p.signing_record_b.byte5, p.draft_supplemental,
                     p.draft_overall_pick))
        return false;
    // Each gate either reads its field or costs nothing, and the first failed read ends the chain.
    // 27 and 30 do not appear: 30 brought the two texts higher up, and 27 gates a list in
    // read_lists, as does 47.
    if ((s.from(19) && !s.fields(p.draft_flag_b, p.injury_text)) || (s.from(20) && !s.field(p.transaction_flag_a))
        || (s.from(21) && !s.field(p.draft_class_flag)) || (s.from(22) && !s.field(p.retirement_year))
        || (s.from(23) && !s.field(p.contract_status_value)) || (s.from(24) && !s.field(p.transaction_flag_b))
        || (s.from(25) && !s.field(p.school_id)) || (s.from(26) && !s.field(p.position_changed))
        || (s.from(28) && !s.field(p.transaction_flag_c)) || (s.from(29) && !s.field(p.lineup_setting_b))
        || (s.from(31) && !s.fields(p.extra_flag_b, p.locked_to_minor_team, p.projection_id))
        || (s.from(32) && !s.fields(p.national_popularity_modifier, p.local_popularity_modifier))
        || (s.from(33) && !s.field(p.transaction_flag_d)) || (s.from(34) && !s.field(p.transaction_flag_e))
        || (s.from(35)
            && !s.fields(p.injury_pending_id, p.injury_pending_days, p.injury_pending_career_ending,
                         p.transaction_days, p.injury_date))
        || (s.from(36) && !s.fields(p.injury_pending_dtd, p.injury_pending_dtd_effect))
        || (s.from(37) && !s.field(p.triples_share)) || (s.from(38) && !s.field(p.transaction_flag_f))
        || (s.from(39) && !s.field(p.unavailable_days)) || (s.from(40) && !s.field(p.seed4))
        || (s.from(41) && !s.field(p.extra_amounts)) || (s.from(42) && !s.field(p.roster_days_spare))
        || (s.from(43) && !s.field(p.no_history)) || (s.from(44) && !s.field(p.discovered_by_team_id))
        || (s.from(45) && !s.field(p.international_free_agent)) || (s.from(46) && !s.field(p.international_value)))
        return false;
    // Older records have no seed list, so each seed is drawn at random; loading such a record
    // twice gives different seeds until it is saved in the new layout.
    if (s.from(48)) {
        if (!s.fields(p.transaction_value, p.seed_list))
            return false;
    } else if (s.reading()) {
        for (int32_t& seed : p.seed_list)
            seed = draw_seed();
    }
    // For each of the last three gates, a version below it counts as success, so an older record
    // ends here without error.
    return (!s.from(49) || s.field(p.last_added_pitch)) && (!s.from(50) || s.field(p.pitching_role_values))
        && (!s.from(51)
            || s.fields(p.free_agent_type, p.offered_arbitration, p.rule_5_original_team_id,
                        p.mlb_service_days_last_year, p.playoff_eligible, p.playoff_reserve));
}

// ---- Lists ------------------------------------------------------------------------

void delete_compressed_report(void* item)
{
    // The cast gives the delete its type: deleting through a plain void pointer would run no
    // destructor.
    delete static_cast<COMPRESSED_SCOUTING_REPORT*>(item);
}

// A count and that many items, each built empty and read by its own reader.
// smallest is the fewest bytes an item can take, so that a damaged count is
// refused before anything is built. An item that fails is not kept.
template <typename ITEM>
bool read_list(DATA_DEVICE* device, PTRARRAY& list, int32_t smallest)
{
    int32_t count = 0;
    if (device->remaining() < 4 || !read_long(device, &count)) {
        device->error = 1;
        return false;
    }
    // Bounds the count by what the data could hold: with 1000 bytes left and plate appearances of
    // 26 bytes, 38 items could fit, so a count of 39 is refused. For lists with a smallest size of
    // 1 the bound is the number of bytes left.
    if (count > device->remaining() / smallest) {
        device->error = 1;
        return false;
    }
    for (int32_t i = 0; i < count; i++) {
        // The item belongs to this loop until add accepts it, hence the delete when reading or
        // adding fails. Items added before the failure stay in the list, which frees them through
        // its delete callback.
        ITEM* item = new ITEM();
        if (!item->get_from_data_device(device) || !list.add(item)) {
            delete item;
            device->error = 1;
            return false;
        }
    }
    return true;
}

template <typename ITEM>
bool write_list(DATA_DEVICE* device, const PTRARRAY& list)
{
    // The count goes first, as read_list expects, and is taken from the list as it stands, so the
    // list must not change during the walk.
    if (!write_long(device, list.count))
        return false;
    for (int32_t i = 0; i < list.count; i++)
        if (!static_cast<ITEM*>(list.get(i))->put_to_data_device(device))
            return false;
    return true;
}

// Lines that compare equal keep the order they had, so a load and a save
// give back the same bytes.
void stable_sort(PTRARRAY& list, PTRARRAY_COMPARE compare)
{
    // Sorts the pointers in place and does not move the lines themselves, so links to a line from
    // elsewhere stay valid.
    std::stable_sort(list.data, list.data + list.count,
                     [compare](void* a, void* b) { return compare(a, b, nullptr) < 0; });
}

template <typename T>
int order(T a, T b)
{
    // Compares instead of subtracting, so large ids of opposite sign cannot overflow into the
    // wrong order.
    return a < b ? -1 : (b < a ? 1 : 0);
}

template <typename LINE>
int compare_season_line(const LINE& a, const LINE& b)
{
    // Year decides first, then split, league, level and team, each only when all before it are
    // equal. A 2003 line of team 9 thus comes before a 2004 line of team 1.
    if (int c = order(a.year, b.year))
        return c;
    if (int c = order(a.split_id, b.split_id))
        return c;
    if (int c = order(a.league_id, b.league_id))
        return c;
    if (int c = order(a.level_id, b.level_id))
        return c;
    return order(a.team_id, b.team_id);
}

// Every statistic list in file order, with what the reader needs of it.
struct LIST_ENTRY {
    // A pointer to member, not to a list, so a single constant table serves every player.
    PTRARRAY PLAYER::*list;
    // The first record version that has the list; 0 for lists present in all versions. Only the
    // reader looks at it, as the writer puts out every list.
    int32_t first_version;
    bool (*read)(DATA_DEVICE*, PTRARRAY&, int32_t);
    bool (*write)(DATA_DEVICE*, const PTRARRAY&);
    int32_t smallest;
};

constexpr int32_t SMALLEST_RECORD = 1;            // records of varying size
constexpr int32_t PLATE_APPEARANCE_SIZE = 26;      // SHORT_BATTING_STATS
constexpr int32_t BATTER_VS_PITCHER_SIZE = 7;      // INDIVIDUAL_BATTING_STATS

template <typename ITEM>
LIST_ENTRY list_of(PTRARRAY PLAYER::*list, int32_t first_version = 0, int32_t smallest = SMALLEST_RECORD)
{
    // Ties the list to the item type its reader builds and its writer casts to. The list itself
    // holds untyped pointers, so naming the wrong type here compiles and misreads the data.
    return {list, first_version, read_list<ITEM>, write_list<ITEM>, smallest};
}

// The table order is the file order. The constructor and clear_stat_lists walk the table as well,
// so a list entered here gets its delete callback and its clearing along with loading and saving.
// A new entry needs a first_version, or older records would be read as if they had it.
const LIST_ENTRY stat_lists[] = {
    list_of<PLAYER_EVENT>(&PLAYER::events, 0, PLAYER_EVENT_STORED_SIZE),
    list_of<BASIC_BATTING_STATS>(&PLAYER::real_batting_lines),
    list_of<BASIC_PITCHING_STATS>(&PLAYER::real_pitching_lines),
    list_of<BASIC_FIELDING_STATS>(&PLAYER::real_fielding_lines),
    list_of<BASIC_BATTING_STATS>(&PLAYER::batting_lines),
    list_of<BASIC_BATTING_STATS>(&PLAYER::batting_game_logs),
    list_of<SHORT_BATTING_STATS>(&PLAYER::plate_appearances, 0, PLATE_APPEARANCE_SIZE),
    list_of<INDIVIDUAL_BATTING_STATS>(&PLAYER::batting_vs_pitchers, 0, BATTER_VS_PITCHER_SIZE),
    list_of<BASIC_PITCHING_STATS>(&PLAYER::pitching_lines),
    list_of<BASIC_PITCHING_STATS>(&PLAYER::pitching_game_logs),
    list_of<BASIC_FIELDING_STATS>(&PLAYER::fielding_lines),
    list_of<PLAYER_AWARD>(&PLAYER::awards, 0, PLAYER_AWARD_STORED_SIZE),
    list_of<PLAYER_STREAK>(&PLAYER::streaks, 0, PLAYER_STREAK_STORED_SIZE),
    list_of<PLAYER_LEAGUE_LEADER>(&PLAYER::league_leader_entries),
    list_of<BASIC_BATTING_STATS>(&PLAYER::neutralized_batting_lines, 3),
    list_of<BASIC_PITCHING_STATS>(&PLAYER::neutralized_pitching_lines, 3),
    list_of<BASIC_FIELDING_STATS>(&PLAYER::neutralized_fielding_lines, 3),
};

bool read_lists(PLAYER& p, DATA_DEVICE* device, int32_t version)
{
    // Reports are cleared first because read_list only adds items. The file order is reports,
    // compressed reports from version 47, fielding ratings from version 27, then the table.
    p.clear_scouting_reports();
    if (!read_list<SCOUTING_REPORT>(device, p.scouting_reports, SMALLEST_RECORD))
        return false;
    if (version >= 47) {
        p.clear_compressed_scouting_reports();
        if (!read_list<COMPRESSED_SCOUTING_REPORT>(device, p.compressed_scouting_reports, SMALLEST_RECORD))
            return false;
    }
    // Cleared whatever the version, so ratings from before the load do not remain when the record
    // has none of its own.
    p.clear_real_fielding_ratings();
    if (version >= 27
        && !read_list<REAL_FIELDING_RATINGS>(device, p.real_fielding_ratings, REAL_FIELDING_RATINGS_STORED_SIZE))
        return false;
    p.vs_pitcher_index_count = -1;  // the list read replaces the one indexed
    for (const LIST_ENTRY& entry : stat_lists)
        if (version >= entry.first_version && !entry.read(device, p.*entry.list, entry.smallest))
            return false;
    return true;
}

bool write_lists(PLAYER& p, DATA_DEVICE* device)
{
    // No version gates, since a save uses the newest layout; the order must match read_lists.
    if (!write_list<SCOUTING_REPORT>(device, p.scouting_reports)
        || !write_list<COMPRESSED_SCOUTING_REPORT>(device, p.compressed_scouting_reports)
        || !write_list<REAL_FIELDING_RATINGS>(device, p.real_fielding_ratings))
        return false;
    for (const LIST_ENTRY& entry : stat_lists)
        if (!entry.write(device, p.*entry.list))
            return false;
    return true;
}

void sort_season_lists(PLAYER& p)
{
    // Lists not named here, such as the game logs, keep the order they have in the file.
    for (PTRARRAY* list : {&p.real_batting_lines, &p.batting_lines, &p.neutralized_batting_lines})
        stable_sort(*list, compare_batting_lines);
    for (PTRARRAY* list : {&p.real_pitching_lines, &p.pitching_lines, &p.neutralized_pitching_lines})
        stable_sort(*list, compare_pitching_lines);
    stable_sort(p.fielding_lines, compare_fielding_lines);
}

// ---- Platoon splits -----------------------------------------------------------------


int32_t clamp_rating(double x)
{
    // Rounds, then holds the result in 1 to 255 so that it fits a byte and a derived rating cannot
    // fall to 0, which derive_platoon_splits treats as no value: 0.3 gives 1 and 300 gives 255.
    return std::clamp(round_to_int(x), 1, 255);
}

}  // namespace

// ---- Construction ----------------------------------------------------------------------

namespace {

// Chunks of 64 large pages, some 26,000 players each: a world's players
// take one or two. Never destroyed, as records may outlive every static.
RECORD_ARENA& player_arena()
{
    // Built at the first use, so a player created while other statics are still being set up finds
    // the arena ready.
    static auto* arena = new RECORD_ARENA(sizeof(PLAYER), 64 * RECORD_ARENA::LARGE_PAGE);
    return *arena;
}

}  // namespace

static_assert(alignof(PLAYER) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__,
              "both the players' arena and the ordinary heap align a record as it needs");

// Every plain new of a PLAYER lands here and must be matched by the operator delete below, since
// the memory belongs to the arena and not to the heap.
void* PLAYER::operator new(size_t bytes)
{
    return player_arena().take(bytes);
}

void* PLAYER::operator new(size_t bytes, const std::nothrow_t&) noexcept
{
    // The nothrow form has to report a shortage as null; an exception leaving a noexcept function
    // would end the program.
    return player_arena().take_or_null(bytes);
}

void PLAYER::operator delete(void* record) noexcept
{
    player_arena().give_back(record);
}

// Called by the language when the constructor throws inside a new (std::nothrow) expression.
// Without this matching form the record's memory would not be given back.
void PLAYER::operator delete(void* record, const std::nothrow_t&) noexcept
{
    player_arena().give_back(record);
}

PLAYER::PLAYER()
    : batting_lines(32), pitching_lines(32), batting_game_logs(64), batting_vs_pitchers(32),
      plate_appearances(32), pitching_game_logs(32), fielding_lines(32)
{
    // The callbacks make these lists the owners of their items. contract_offers and
    // game_plate_appearances get none here.
    for (const LIST_ENTRY& entry : stat_lists)
        (this->*entry.list).delete_callback = delete_client;
    for (PTRARRAY* list : {&real_fielding_ratings, &scouting_reports})
        list->delete_callback = delete_client;
    compressed_scouting_reports.delete_callback = delete_compressed_report;
}

PLAYER::~PLAYER()
{
    // The order matters at the end: clear_game_block may park the game's fielding record as the
    // spare one, so the spare is deleted after it. The other way round, a parked record would
    // leak.
    clear_stat_lists();
    clear_scouting_reports();
    clear_compressed_scouting_reports();
    clear_game_block();
    delete spare_fielding_record;
}

void PLAYER::clear_game_block()
{
    // One fielding record is kept for reuse. The first clear parks the game's record as the spare;
    // a later one, with the spare still unused, deletes the game's. It must happen before the
    // block is reset below, which would lose the only pointer to it.
    if (spare_fielding_record)
        delete game_block.game_fielding_record;
    else
        spare_fielding_record = game_block.game_fielding_record;
    game_block = PLAYER_GAME_BLOCK{};
}

namespace {

bool league_is_marked(int32_t league_id)
{
    // Without a database or with an unknown league nothing is marked, so no logs are dropped. Only
    // a marker of exactly 1 counts.
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    return league != nullptr && league->drop_game_logs_marker == 1;
}

// A dropped line that the game in progress links to loses the link rather
// than leave it dangling.
template <typename LINE>
void drop_lines_of_marked_leagues(PTRARRAY& lines, LINE*& game_link)
{
    for (int32_t i = lines.count - 1; i >= 0; i--) {
        LINE* line = static_cast<LINE*>(lines.get(i));
        if (line == nullptr || !league_is_marked(line->league_id))
            continue;
        if (line == game_link)
            game_link = nullptr;
        lines.remove_at(i);
    }
}

}  // namespace

void PLAYER::drop_game_logs_of_marked_leagues()
{
    // Each list goes with its own link in the game block, and the link is passed by reference so
    // that it can be set to null there.
    drop_lines_of_marked_leagues(batting_game_logs, game_block.game_batting_line);
    drop_lines_of_marked_leagues(pitching_game_logs, game_block.game_pitching_line);
}

void PLAYER::clear_scouting_reports()
{
    scouting_reports.clear();
}

void PLAYER::clear_compressed_scouting_reports()
{
    compressed_scouting_reports.clear();
}

void PLAYER::clear_real_fielding_ratings()
{
    real_fielding_ratings.clear();
}

void PLAYER::clear_stat_lists()
{
    // The game's list may hold records of plate_appearances.
    clear_game_plate_appearances();
    // Emptied before the loop below frees the records of plate_appearances, so the game's list is
    // not left with pointers to freed ones.
    game_plate_appearances.clear();
    for (const LIST_ENTRY& entry : stat_lists)
        (this->*entry.list).clear();
    // The count no longer matches a list, which marks the index over batting_vs_pitchers as out of
    // date.
    vs_pitcher_index_count = -1;
    // Unlike clear_contract_offers, this neither marks the offers withdrawn nor resets
    // best_contract_offer_id.
    contract_offers.clear();
    clear_game_pitch_list();
    real_fielding_ratings.clear();
}

// ---- The stored record ---------------------------------------------------------------

bool PLAYER::get_from_data_device(DATA_DEVICE* device)
{
    // The version is taken once at the start. A failure on the way leaves the player partly
    // overwritten, so on false he cannot be used as if the old values were still there.
    const int32_t version = players_file_version;
    PLAYER_RECORD_STREAM s(device, false, version);
    if (!PERSON::get_from_data_device(device) || !transfer_status(s, *this))
        return false;
    // The contract was just read with the status part; its player id is replaced by the one from
    // the person part so that the two agree.
    contract.player_id = id;
    // Old files left the strategy and ratings out for retired players.
    const bool has_ratings = !(retired && version <= 3);
    if (has_ratings && (!transfer_strategy(s, *this) || !transfer_ratings(s, *this)))
        return false;
    if (!transfer_career(s, *this) || !read_lists(*this, device, version))
        return false;
    // Done after every list is in, as the sort works on whole lists.
    sort_season_lists(*this);

    // Ratings that were not in the file stay as constructed: deriving from
    // them would only turn the zeros into ones.
    if (has_ratings && version <= 4) {
        // Records up to version 4 have no split ratios, so they are derived from the stored
        // ratings first and applied right after. Applying first would use ratios that are not set
        // yet.
        derive_platoon_splits(false);
        apply_platoon_splits();
    }
    // Versions 5 to 8 keep the overall ratings as stored. Versions 3 and 4 are left out here too,
    // but apply_platoon_splits has already recalculated theirs.
    if (has_ratings && (version < 3 || version >= 9))
        calc_overall_ratings_from_splits();
    return true;
}

bool PLAYER::put_to_data_device(DATA_DEVICE* device)
{
    // Data written now has the newest layout, so a read that follows finds the matching version.
    players_file_version = PLAYER_RECORD_VERSION;
    PLAYER_RECORD_STREAM s(device, true, PLAYER_RECORD_VERSION);
    // Strategy and ratings are written for retired players too, which fits the reader, as it
    // leaves them out only up to version 3.
    return PERSON::put_to_data_device(device) && transfer_status(s, *this) && transfer_strategy(s, *this)
        && transfer_ratings(s, *this) && transfer_career(s, *this) && write_lists(*this, device);
}

// ---- Team files ------------------------------------------------------------------------

namespace {

// The team-controlled fields of a player as a peer's team file carries
// them, under the player's own member names, so that one walk serves the
// player and this staging copy alike. An import reads into it, checks it,
// and only then lets it reach the player.
struct TEAM_FILE_PLAYER_PART {
    // The member types must equal those of PLAYER, because the stream picks the width from the
    // type: an int16_t here against an int32_t there would shift every later field when the staged
    // part is read back into the player.
    int32_t team_id = 0, last_team_id = 0, organization_id = 0, last_organization_id = 0;
    int32_t league_id = 0, last_league_id = 0;
    uint8_t free_agent = 0, position = 0, role = 0, injury_dl_left = 0;
    uint8_t roster_uniform_number = 0, playing_level = 0, is_active = 0, is_on_secondary = 0, is_on_dl = 0;
    uint8_t is_on_dl60 = 0, just_signed = 0, must_be_active = 0, designated_for_assignment = 0;
    uint8_t mlb_service_years = 0, secondary_service_years = 0, pro_service_years = 0;
    int16_t mlb_service_days = 0, secondary_service_days = 0, pro_service_days = 0;
    int16_t mlb_service_days_this_year = 0, secondary_service_days_this_year = 0;
    int16_t pro_service_days_this_year = 0, dl_days_this_year = 0;
    uint8_t is_on_waivers = 0, irrevocable_waivers = 0, days_on_waivers = 0, days_on_waivers_left = 0;
    uint8_t days_on_dfa_left = 0;
    int32_t claimed_team_id = 0;
    int16_t last_day_on_waivers = 0, options_used = 0;
    uint8_t option_used_this_year = 0;
    int16_t years_protected_from_rule_5 = 0;
    uint8_t has_received_arbitration = 0, was_traded = 0;
    uint8_t strategy_override_team = 0;
    int32_t strategy_stealing = 0, strategy_running = 0, strategy_hit_run = 0, strategy_bunt_for_hit = 0;
    int32_t strategy_sac_bunt = 0, strategy_hook_start = 0, strategy_hook_relief = 0, strategy_pitch_count = 0;
    uint8_t strategy_only_allow_single_inning_saves = 0;
    int32_t strategy_pitch_around = 0;
    uint8_t strategy_sticky_lineup = 0, strategy_sticky_position = 0, strategy_no_pinch_if_rested = 0;
    uint8_t strategy_never_pinch_hit = 0, strategy_defensive_sub = 0, strategy_never_defensive_sub_for = 0;
    int16_t morale_team_transactions = 0;
    uint8_t trade_status = 0, uniform_number = 0, roster_flag_b = 0, draft_protected = 0;
    // Stands in for the player's contract with just the two members the walk touches.
    struct {
        uint8_t option_type[2] = {};
        uint8_t years = 0;
    } contract;
    uint8_t lineup_setting_a = 0, contract_flag = 0;
    int32_t arbitration_salary = 0;
    int16_t transaction_days = 0, unavailable_days = 0;
    uint8_t lineup_setting_b = 0;
    uint8_t waiver_revoked_today = 0;
    int16_t pitching_role_values[3] = {};
    uint8_t is_changed = 0;
    int16_t signing_bonus_counter = 0;
    SIGNING_RECORD signing_record_a, signing_record_b;
};

template <typename P>
bool transfer_team_file_data(PLAYER_RECORD_STREAM& s, P& p)
{
    // The first of the seven spare bytes tells the host that a claim on
    // him was settled on the owner's machine today; the rest stay 0.
    uint8_t zeros[6] = {};
    // A copy, so that a reader can tell a stored 0 from a real length before the contract is
    // changed. A writer sends the contract's own value through it.
    uint8_t years = p.contract.years;
    // This layout has no version gates, so both sides must run the same walk. The spare bytes are
    // read into a local array and dropped.
    if (!s.fields(p.team_id, p.last_team_id, p.organization_id, p.last_organization_id, p.league_id,
                  p.last_league_id, p.free_agent, p.position, p.role, p.injury_dl_left)
        || !s.fields(p.roster_uniform_number, p.playing_level, p.is_active, p.is_on_secondary, p.is_on_dl,
                     p.is_on_dl60, p.just_signed, p.must_be_active, p.designated_for_assignment,
                     p.mlb_service_years, p.secondary_service_years, p.pro_service_years)
        || !s.fields(p.mlb_service_days, p.secondary_service_days, p.pro_service_days,
                     p.mlb_service_days_this_year, p.secondary_service_days_this_year,
                     p.pro_service_days_this_year, p.dl_days_this_year)
        || !s.fields(p.is_on_waivers, p.irrevocable_waivers, p.days_on_waivers, p.days_on_waivers_left,
                     p.days_on_dfa_left, p.claimed_team_id, p.last_day_on_waivers, p.options_used,
                     p.option_used_this_year, p.years_protected_from_rule_5)
        || !s.fields(p.has_received_arbitration, p.was_traded) || !transfer_strategy(s, p)
        || !s.fields(p.morale_team_transactions, p.trade_status, p.uniform_number, p.roster_flag_b,
                     p.draft_protected, p.contract.option_type, years, p.lineup_setting_a, p.contract_flag,
                     p.arbitration_salary, p.transaction_days, p.unavailable_days, p.lineup_setting_b,
                     p.waiver_revoked_today, zeros, p.pitching_role_values, p.is_changed, p.signing_bonus_counter))
        return false;
    // Here byte5 travels with its record, unlike in transfer_career, where it is stored apart.
    for (SIGNING_RECORD* r : {&p.signing_record_a, &p.signing_record_b})
        if (!s.fields(r->value1, r->date, r->byte1, r->byte3, r->byte4, r->value2, r->byte2, r->byte5))
            return false;
    // A file that does not know the contract's length leaves it alone.
    if (s.reading() && years != 0)
        p.contract.years = years;
    return true;
}

bool unsigned_draft_pick_of(const TEAM* club, int32_t player_id)
{
    // The list holds pointers to ids, not to players; empty places are skipped.
    for (int32_t i = 0; i < club->unsigned_draft_picks.count; i++) {
        const int32_t* id = static_cast<const int32_t*>(club->unsigned_draft_picks.get(i));
        if (id != nullptr && *id == player_id)
            return true;
    }
    return false;
}

// The league a team of the organisation plays in; -1 when the team is not
// in the current database.
int32_t league_of_team(int32_t team_id)
{
    const TEAM* team = current_database != nullptr ? current_database->get_team(team_id) : nullptr;
    return team != nullptr ? team->league_id : -1;
}

// Why the staged part may not reach the player; null when it may.
const char* team_file_part_fault(const PLAYER& player, const TEAM* club, const TEAM_FILE_PLAYER_PART& part)
{
    // The checks run in order and the first failure names the reason. All returned texts are
    // literals, so the caller need not free them.
    if (club == nullptr || club->team_id <= 0)
        return "no importing club";
    const int32_t organisation = club->team_id;
    // Either link is enough: his organization id, or a present team that belongs to the club's
    // organisation. A player with neither passes only as one of the club's unsigned draft picks.
    const bool own = player.organization_id == organisation || club->is_of_organisation(player.team_id);
    const bool pick = unsigned_draft_pick_of(club, player.id);
    if (!own && !pick)
        return "the player is not of the club's organisation";

    // Where the part puts him: a team of the organisation in its own league,
    // or, for an unsigned pick, still nowhere.
    if (part.team_id == 0 && part.organization_id == 0 && part.league_id == 0) {
        // Team, organization and league must all be 0 to count as nowhere. If just one is set, the
        // checks of the other branch apply and all three have to fit together.
        if (!pick)
            return "the part takes the player out of the organisation";
    } else {
        if (!club->is_of_organisation(part.team_id))
            return "the part names a team outside the organisation";
        if (part.organization_id != organisation)
            return "the part names another organisation";
        if (part.league_id != league_of_team(part.team_id))
            return "the part names a league the team is not in";
    }
    // The former ids may only name what he has now or had before, or the
    // organisation itself.
    if (part.last_team_id != player.last_team_id && part.last_team_id != player.team_id
        && !club->is_of_organisation(part.last_team_id))
        return "the part names a former team outside the organisation";
    if (part.last_organization_id != player.last_organization_id
        && part.last_organization_id != player.organization_id && part.last_organization_id != organisation)
        return "the part names another former organisation";
    // An unchanged league or his present one is accepted. A different one must be the league of
    // the former team the part names, and that team must be in the organisation; both ids are
    // therefore judged together.
    if (part.last_league_id != player.last_league_id && part.last_league_id != player.league_id
        && !(club->is_of_organisation(part.last_team_id) && part.last_league_id == league_of_team(part.last_team_id)))
        return "the part names a former league outside the organisation";
    // A waiver claim is the claiming club's to make, not the owner's.
    if (part.claimed_team_id != player.claimed_team_id && part.claimed_team_id != 0)
        return "the part names a claiming team";

    if (part.position > 10)
        return "position out of range";
    // 0 stands for no role, and otherwise 11, 12 and 13 are accepted. The members are unsigned, so
    // the position above needs no lower bound.
    if (part.role != 0 && (part.role < 11 || part.role > 13))
        return "role out of range";
    // A length of 0 passes, as the walk takes it to mean that the contract's years stay as they
    // are.
    if (part.contract.years > 10)
        return "contract years out of range";
    // The contract rules index their tables by the option kind.
    for (uint8_t option : part.contract.option_type)
        if (option > CONTRACT_OPTION_VESTING)
            return "contract option out of range";
    return nullptr;
}

// Reads the part and judges it against him and the importing club; a
// refusal goes to the log under the caller's name.
bool read_acceptable_part(const PLAYER& player, DATA_DEVICE* device, const TEAM* importing_club,
                          TEAM_FILE_PLAYER_PART& part, const char* caller)
{
    PLAYER_RECORD_STREAM in(device, false, PLAYER_RECORD_VERSION);
    // A cut-off part returns false without a log line; only a part that was read whole and then
    // refused is logged.
    if (!transfer_team_file_data(in, part))
        return false;
    if (const char* fault = team_file_part_fault(player, importing_club, part)) {
        char line[160];
        // snprintf cuts the text to the buffer and ends it properly, so a long reason is shortened
        // and cannot overrun.
        snprintf(line, sizeof line, "the team-file part of player %d is refused: %s", int(player.id), fault);
        add_to_log_file(caller, line, true);
        return false;
    }
    return true;
}

}  // namespace

bool PLAYER::read_team_file_data(DATA_DEVICE* device, const TEAM* importing_club)
{
    // Nothing reaches the player until the part has been read whole and accepted, so a refused or
    // cut-off part leaves him as he was.
    TEAM_FILE_PLAYER_PART part;
    if (!read_acceptable_part(*this, device, importing_club, part, "PLAYER::read_team_file_data"))
        return false;
    // Through the same walk, so that every field lands where its writer
    // took it from.
    MEMORY_DEVICE staged;
    PLAYER_RECORD_STREAM out(&staged, true, PLAYER_RECORD_VERSION);
    if (!transfer_team_file_data(out, part))
        return false;
    // The device stands at its end after the writing, so it is set back to the start before the
    // same bytes are read.
    staged.seek(0, false);
    PLAYER_RECORD_STREAM back(&staged, false, PLAYER_RECORD_VERSION);
    // The one step that changes the player. A length of 0 in the file stays 0 in the part and is
    // written as 0 to the staged bytes, so this read leaves his contract years alone.
    return transfer_team_file_data(back, *this);
}

bool PLAYER::check_team_file_data(DATA_DEVICE* device, const TEAM* importing_club) const
{
    // Judges the part as read_team_file_data would but drops it afterwards. The device is left
    // behind the part, so the caller must go back before reading it for good.
    TEAM_FILE_PLAYER_PART part;
    return read_acceptable_part(*this, device, importing_club, part, "PLAYER::check_team_file_data");
}

bool PLAYER::write_team_file_data(DATA_DEVICE* device)
{
    PLAYER_RECORD_STREAM s(device, true, PLAYER_RECORD_VERSION);
    return transfer_team_file_data(s, *this);
}

// ---- Contract offers -------------------------------------------------------------------

void PLAYER::clear_contract_offers()
{
    // Marked before the list lets go of them, because after the clear below they can no longer be
    // reached from here.
    for (int32_t i = 0; i < contract_offers.count; i++)
        static_cast<CONTRACT_OFFER*>(contract_offers.get(i))->withdrawn = 1;
    // Reset together with the list, or the id would go on naming an offer that is no longer in it.
    best_contract_offer_id = 0;
    contract_offers.clear();
}

void PLAYER::clear_roster_status()
{
    // Resets status and service time together. Options already used are not among these fields and
    // keep their values.
    roster_uniform_number = playing_level = is_active = is_on_secondary = is_on_dl = is_on_dl60 = 0;
    must_be_active = just_signed = was_on_active = was_on_secondary = was_on_dl = 0;
    mlb_service_years = secondary_service_years = pro_service_years = 0;
    mlb_service_days = secondary_service_days = pro_service_days = 0;
    mlb_service_days_this_year = secondary_service_days_this_year = pro_service_days_this_year = 0;
    mlb_service_days_last_year = 0;
    dl_days_this_year = years_protected_from_rule_5 = roster_days_spare = 0;
    is_on_waivers = designated_for_assignment = irrevocable_waivers = 0;
    days_on_waivers = days_on_waivers_left = days_on_dfa_left = trade_status = 0;
    claimed_team_id = 0;
    last_day_on_waivers = 0;
}

// ---- Platoon splits ---------------------------------------------------------------------

double PLAYER::calc_pitch_arsenal_factor() const
{
    // The result is the mean of the weights, each counted by its pitch's rating. A fastball and a
    // slider of 100 each give (107.5 + 140) / 200 = 1.2375. It depends on the mix and not on the
    // level: doubling every rating gives the same factor.
    const PITCH_RATINGS& p = internal_pitching_ratings_pitches;
    const struct {
        uint8_t rating;
        double weight;
    } pitches[] = {{p.fastball, 1.075}, {p.slider, 1.4},     {p.curveball, 1.1},   {p.screwball, 0.7},
                   {p.forkball, 1.0},   {p.changeup, 0.95},  {p.sinker, 1.3},      {p.splitter, 1.0},
                   {p.knuckleball, 0.98}, {p.cutter, 0.85},  {p.circlechange, 0.9}, {p.knucklecurve, 1.2}};
    double weighted = 0.0;
    double total = 0.0;
    for (const auto& pitch : pitches) {
        weighted += pitch.weight * pitch.rating;
        total += pitch.rating;
    }
    // Without any rated pitch the mean would be 0 / 0; 1.0 leaves the splits unscaled.
    if (total == 0.0)
        return 1.0;
    const double factor = weighted / total;
    // All weights are above 0, so the factor lies between 0.7 and 1.4 and the reciprocal exists.
    // With throws at 2, 1.2375 becomes about 0.808.
    return throws == 2 ? 1.0 / factor : factor;
}

void PLAYER::derive_platoon_splits(bool neutral)
{
    // The arsenal's share is divided out, so the ratio holds what the pitches do not explain. With
    // stuff 120 against 80 and a factor of 1.2375, the ratio is 1.5 / 1.2375, about 1.212; with
    // neutral it is 1.5.
    const double a = neutral ? 1.0 : calc_pitch_arsenal_factor();
    // Taking the ratings as doubles avoids whole-number division. A vsl of 0 cannot be a divisor
    // and leaves the ratio as it was.
    auto derive = [](double& ratio, double vsr, double vsl, double divisor) {
        if (vsl != 0.0)
            ratio = vsr / vsl / divisor;
    };
    const BATTING_RATINGS& br = internal_batting_ratings_vsr;
    const BATTING_RATINGS& bl = internal_batting_ratings_vsl;
    derive(split_contact, br.contact, bl.contact, 1.0);
    derive(split_power, br.power, bl.power, 1.0);
    derive(split_babip, br.babip, bl.babip, 1.0);
    derive(split_strikeouts, br.strikeouts, bl.strikeouts, 1.0);
    derive(split_gap, br.gap, bl.gap, 1.0);
    derive(split_eye, br.eye, bl.eye, 1.0);
    const PITCHING_RATINGS& pr = internal_pitching_ratings_vsr;
    const PITCHING_RATINGS& pl = internal_pitching_ratings_vsl;
    derive(split_stuff, pr.stuff, pl.stuff, a);
    derive(split_movement, pr.movement, pl.movement, a);
    // Control gets a third of the arsenal's effect: a factor of 1.3 divides by 1.1.
    // apply_platoon_splits must use the same expression, or a round trip would drift.
    derive(split_control, pr.control, pl.control, (a + 2.0) / 3.0);
}

void PLAYER::apply_platoon_splits()
{
    // The reverse of a derivation with neutral false: 1.2375 x 1.212 x 80 gives the 120 back. The
    // factor is applied here even if the ratio was derived as neutral, and 1.5 then leads to about
    // 148 instead of 120.
    const double a = calc_pitch_arsenal_factor();
    auto apply = [](auto& vsr, double ratio, double vsl, double factor) {
        // A ratio of 0 means none was derived or stored, so the vsr rating stays. The clamped
        // value fits the byte it is cast to.
        if (ratio != 0.0)
            vsr = static_cast<std::remove_reference_t<decltype(vsr)>>(clamp_rating(factor * ratio * vsl));
    };
    PITCHING_RATINGS& pr = internal_pitching_ratings_vsr;
    const PITCHING_RATINGS& pl = internal_pitching_ratings_vsl;
    apply(pr.stuff, split_stuff, pl.stuff, a);
    apply(pr.movement, split_movement, pl.movement, a);
    apply(pr.control, split_control, pl.control, (a + 2.0) / 3.0);
    BATTING_RATINGS& br = internal_batting_ratings_vsr;
    const BATTING_RATINGS& bl = internal_batting_ratings_vsl;
    apply(br.contact, split_contact, bl.contact, 1.0);
    apply(br.babip, split_babip, bl.babip, 1.0);
    apply(br.strikeouts, split_strikeouts, bl.strikeouts, 1.0);
    apply(br.gap, split_gap, bl.gap, 1.0);
    apply(br.eye, split_eye, bl.eye, 1.0);
    apply(br.power, split_power, bl.power, 1.0);
    // The overall ratings depend on the vsr values just written, so they are recalculated last.
    calc_overall_ratings_from_splits();
}

// ---- Line orders ---------------------------------------------------------------------------

int compare_batting_lines(const void* a, const void* b, void* /*user*/)
{
    const auto& x = *static_cast<const BASIC_BATTING_STATS*>(a);
    const auto& y = *static_cast<const BASIC_BATTING_STATS*>(b);
    if (int c = compare_season_line(x, y))
        return c;
    // The stint separates lines of one season with the same team, league, level and split. Lines
    // equal in this too compare as 0 and stay in their order under stable_sort.
    return order(x.stint, y.stint);
}

int compare_pitching_lines(const void* a, const void* b, void* /*user*/)
{
    // The casts are not checked: the list must hold this line type only, and no null pointers.
    const auto& x = *static_cast<const BASIC_PITCHING_STATS*>(a);
    const auto& y = *static_cast<const BASIC_PITCHING_STATS*>(b);
    if (int c = compare_season_line(x, y))
        return c;
    return order(x.stint, y.stint);
}

int compare_fielding_lines(const void* a, const void* b, void* /*user*/)
{
    const auto& x = *static_cast<const BASIC_FIELDING_STATS*>(a);
    const auto& y = *static_cast<const BASIC_FIELDING_STATS*>(b);
    if (int c = compare_season_line(x, y))
        return c;
    // Fielding lines end on the position where the other two orders end on the stint, so a
    // season's lines with one team are listed by position.
    return order(x.position, y.position);
}
