// The league record inside world.dat: one row table walked by the reader
// and the writer alike.

#include "model/league/league_record_format.h"

#include <algorithm>
#include <cstdio>

#include "model/database/load_switches.h"
#include "model/database/status_notice.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/league/league_accomplishment.h"
#include "model/league/league_historical_lineup.h"
#include "model/league/league_historical_transaction.h"
#include "model/league/league_history.h"
#include "model/league/league_history_note.h"
#include "model/league/league_trans.h"
#include "model/league/league_value.h"
#include "model/league/league_version.h"
#include "model/league/sub_league_list.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/season/playoff_series.h"
#include "model/team/record_book.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/data_device.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

// ---- The stream ---------------------------------------------------------------

bool LEAGUE_RECORD_STREAM::field(uint8_t& value)
{
    // One call serves both directions: a write sends the value, a read overwrites it in place.
    // Each row of the table can therefore name its fields once, and the reader and the writer
    // cannot disagree about their order. The result is false as soon as the device reports a
    // failure.
    return writing ? write_char(device, value) : read_char(device, &value);
}

// The overload is chosen by the declared type of the league's member, and each one uses the device
// call of that width and sign. Changing a member from int16_t to int32_t therefore changes the
// file layout without any edit to the table, and older files would no longer line up.
bool LEAGUE_RECORD_STREAM::field(int16_t& value)
{
    return writing ? write_short(device, value) : read_short(device, &value);
}

bool LEAGUE_RECORD_STREAM::field(uint16_t& value)
{
    return writing ? write_ushort(device, value) : read_ushort(device, &value);
}

bool LEAGUE_RECORD_STREAM::field(int32_t& value)
{
    return writing ? write_long(device, value) : read_long(device, &value);
}

bool LEAGUE_RECORD_STREAM::field(uint32_t& value)
{
    return writing ? write_ulong(device, value) : read_ulong(device, &value);
}

bool LEAGUE_RECORD_STREAM::field(double& value)
{
    return writing ? write_double(device, value) : read_double(device, &value);
}

bool LEAGUE_RECORD_STREAM::field(KELM_STRING& value)
{
    // Strings and dates store themselves, so they take the same way as whole records.
    return record(&value);
}

bool LEAGUE_RECORD_STREAM::field(CALENDAR_DATE& value)
{
    return record(&value);
}

// The object does the whole transfer through its own pair of methods. It receives the device but
// not this stream's version, so a nested record has to know its own layout. The pointer must be
// valid in both directions, because a read fills an existing object and creates none.
bool LEAGUE_RECORD_STREAM::record(DATA_DEVICE_CLIENT* value)
{
    return writing ? value->put_to_data_device(device) : value->get_from_data_device(device);
}

namespace {

// ---- Lists ----------------------------------------------------------------------

// The fewest bytes an element of each list can take in the file, so that a
// damaged count is refused before anything is built.
constexpr int32_t VALUE_BYTES = 1 + 4;
// These sizes must stay lower bounds. One that is too large would refuse a good list near the end
// of the file, while one that is too small merely lets a larger false count through. When an
// element's stored form shrinks, its constant has to follow.
constexpr int32_t SERIES_BYTES = PLAYOFF_SERIES_RECORD_SIZE;
constexpr int32_t ACCOMPLISHMENT_BYTES = 4 + 4 + 7 + 1 + 6 * 2;
constexpr int32_t HISTORY_BYTES = 4 + 4;
constexpr int32_t NOTE_BYTES = 4 + 7 + 1 + 1;
constexpr int32_t TRANS_BYTES = 4 + 4 + 1 + 7;
constexpr int32_t HISTORICAL_TRANSACTION_BYTES = 3 * 4 + 1 + 7 + 1;
// The bound follows HISTORICAL_LINEUP_SPOTS: 25 bytes for the fixed part and 10 more for each
// spot.
constexpr int32_t HISTORICAL_LINEUP_BYTES = 7 + 1 + 1 + 4 * 4 + HISTORICAL_LINEUP_SPOTS * 2 * (1 + 4);
// The two fields that transfer_origins moves, a 4-byte nation id and an 8-byte percentage, 12
// bytes in all.
constexpr int32_t ORIGIN_BYTES = 4 + 8;

bool read_count(DATA_DEVICE* device, int32_t element_bytes, int32_t* count)
{
    if (!read_long(device, count))
        return false;
    // Dividing what is left avoids multiplying an untested count, which could overflow. With 100
    // bytes left and 12-byte origins, 100 / 12 = 8, so a count of 9 is refused. A count of 0
    // passes even at the very end of the data.
    return *count >= 0 && *count <= device->remaining() / element_bytes;
}

// A list of records that read and write themselves: the count, then each
// element in its own stored form. A read builds each element empty, lets it
// read itself and appends it.
template <typename T>
bool transfer_list(LEAGUE_RECORD_STREAM& stream, PTRARRAY& list, int32_t element_bytes)
{
    // The writer stores the count even for an empty list, because the reader expects it before
    // anything else.
    if (stream.writing) {
        if (!write_long(stream.device, list.count))
            return false;
        for (int32_t i = 0; i < list.count; ++i)
            if (!static_cast<T*>(list.get(i))->put_to_data_device(stream.device))
                return false;
        return true;
    }
    // Elements are appended to whatever the list holds already; nothing here empties it first.
    int32_t count = 0;
    if (!read_count(stream.device, element_bytes, &count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        T* element = new T;
        // Until add succeeds the element belongs to this loop and is deleted on failure. The order
        // of the two tests keeps a half-read element out of the list. Elements appended before the
        // failure stay there, so a false result can leave a partly filled list.
        if (!element->get_from_data_device(stream.device) || !list.add(element)) {
            delete element;
            return false;
        }
    }
    return true;
}

// The same framing as transfer_list, a count and then the elements, but the fields of each origin
// go through the stream instead of through methods of the element. The order, nation id and then
// percent, is part of the format.
bool transfer_origins(LEAGUE_RECORD_STREAM& stream, PTRARRAY& list)
{
    if (stream.writing) {
        if (!write_long(stream.device, list.count))
            return false;
        for (int32_t i = 0; i < list.count; ++i) {
            auto* origin = static_cast<PLAYER_ORIGIN*>(list.get(i));
            if (!stream.fields(origin->nation_id, origin->percent))
                return false;
        }
        return true;
    }
    int32_t count = 0;
    if (!read_count(stream.device, ORIGIN_BYTES, &count))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto* origin = new PLAYER_ORIGIN;
        if (!stream.fields(origin->nation_id, origin->percent) || !list.add(origin)) {
            delete origin;
            return false;
        }
    }
    return true;
}

// The whole list, with its framing, is left to the sub-league functions, so read_count and its
// size check are not involved here.
bool transfer_sub_leagues(LEAGUE_RECORD_STREAM& stream, PTRARRAY& sub_leagues)
{
    return stream.writing ? write_sub_league_list(stream.device, &sub_leagues)
                          : read_sub_league_list(stream.device, &sub_leagues);
}

// ---- Rows with a layout of their own -------------------------------------------

bool transfer_stored_best_of(LEAGUE& league, LEAGUE_RECORD_STREAM& stream)
{
    // The last four rounds are not stored and keep the constructor's 7.
    for (int r = 0; r < LEAGUE_STORED_BEST_OF; ++r) {
        // The stored number lands in the array first. On a read it is then handed to
        // set_round_best_of, which has the last word on the length that stays.
        if (!stream.field(league.round_best_of[r]))
            return false;
        // A length no series schedule has would give a round without games
        // that never ends.
        if (stream.reading())
            league.set_round_best_of(r, league.round_best_of[r]);
    }
    return true;
}

bool transfer_qualifiers(LEAGUE& league, LEAGUE_RECORD_STREAM& stream)
{
    // The first layout had ten division rows and the wild-card row.
    int rows = stream.version >= 7 ? LEAGUE_QUALIFIER_ROWS : 11;
    // The row that calls this starts at version 6, so the layout with 11 rows occurs in version 6
    // alone. The rows beyond those 11 keep what the league held before the read. The row count
    // depends on the version and not on the direction, so a write for version 6 uses 11 rows as
    // well.
    for (int s = 0; s < LEAGUE_QUALIFIER_SUB_LEAGUES; ++s)
        for (int row = 0; row < rows; ++row)
            if (!stream.field(league.playoff_qualifiers[s][row]))
                return false;
    return true;
}

bool transfer_bracket(LEAGUE& league, LEAGUE_RECORD_STREAM& stream)
{
    // The bye flag follows the other fields of its own slot rather than standing in a block after
    // the bracket, so the version matters inside the innermost loop. For versions 6 to 53 it is
    // neither read nor written, and slot.bye keeps its value.
    bool has_bye = stream.version >= 54;
    for (auto& entry : league.playoff_bracket)
        for (auto& matchup : entry)
            for (PLAYOFF_SLOT& slot : matchup) {
                if (!stream.fields(slot.seed, slot.sub_league, slot.division, slot.position, slot.wildcard))
                    return false;
                if (has_bye && !stream.field(slot.bye))
                    return false;
            }
    return true;
}

bool transfer_position_modifiers(LEAGUE& league, LEAGUE_RECORD_STREAM& stream)
{
    // Error and range alternate position by position in the file. Two separate loops would store
    // the same numbers in another order and could not read existing data.
    for (int p = 0; p < LEAGUE_FIELDING_LINES; ++p)
        if (!stream.fields(league.mod_position_error[p], league.mod_position_range[p]))
            return false;
    return true;
}

bool transfer_evolution(LEAGUE& league, LEAGUE_RECORD_STREAM& stream)
{
    // Kind and last year are stored as pairs, one pair for each evolution kind, with no count in
    // front; LEAGUE_EVOLUTION_KINDS is thus part of the format.
    for (int k = 0; k < LEAGUE_EVOLUTION_KINDS; ++k)
        if (!stream.fields(league.evolution_kinds[k], league.evolution_last_year[k]))
            return false;
    return true;
}

// Transfers a fixed array of stat lines. The length N comes from the array's type and is not
// stored, so changing the array's size changes the file layout. Every pointer must already refer
// to a line, since a read fills the lines in place.
template <typename T, size_t N>
bool transfer_lines(LEAGUE_RECORD_STREAM& stream, T* (&lines)[N])
{
    for (T* line : lines)
        if (!stream.record(line))
            return false;
    return true;
}

// ---- Drafts -----------------------------------------------------------------------
// Every draft carries the league's id, set before it is written and after it
// is read; the reader also restores each draft's type.

bool transfer_amateur_draft(LEAGUE& league, LEAGUE_RECORD_STREAM& stream)
{
    DRAFT* draft = league.amateur_draft;
    // The type and the id are put in place first so that the stored draft carries them.
    if (stream.writing) {
        draft->draft_type = DRAFT_TYPE_FIRST_YEAR;
        draft->league_id = league.league_id;
    }
    if (!stream.record(draft))
        return false;
    // On a read these two lines replace whatever the stored draft held; on a write they repeat the
    // values set above.
    draft->league_id = league.league_id;
    draft->draft_type = DRAFT_TYPE_FIRST_YEAR;
    return true;
}

bool transfer_inaugural_draft(LEAGUE& league, LEAGUE_RECORD_STREAM& stream)
{
    DRAFT* draft = league.inaugural_draft;
    draft->league_id = league.league_id;
    if (!stream.record(draft))
        return false;
    draft->league_id = league.league_id;
    // A write leaves draft_type as it is, so the file gets the type the draft has at that moment.
    // The amateur draft differs here: its type is set before a write too.
    if (stream.reading())
        draft->draft_type = DRAFT_TYPE_INAUGURAL;
    return true;
}

bool transfer_rule5_draft(LEAGUE& league, LEAGUE_RECORD_STREAM& stream)
{
    // This draft gets the league's id alone; no type is assigned to it.
    league.rule5_draft->league_id = league.league_id;
    if (!stream.record(league.rule5_draft))
        return false;
    league.rule5_draft->league_id = league.league_id;
    return true;
}

bool transfer_free_agent_draft(LEAGUE& league, LEAGUE_RECORD_STREAM& stream)
{
    DRAFT* draft = league.free_agent_draft;
    draft->league_id = league.league_id;
    if (!stream.record(draft))
        return false;
    draft->league_id = league.league_id;
    if (stream.reading()) {
        draft->draft_type = DRAFT_TYPE_FREE_AGENT;
        // The association comes from the inaugural draft, which row 73 has read by the time row 75
        // gets here. Moving this row ahead of that one would copy an id that has not been read
        // yet.
        draft->association_id = league.inaugural_draft->association_id;
    }
    return true;
}

// ---- Normalisations of stored values -------------------------------------------

void normalise_revenue_sharing(LEAGUE& league)
{
    // A value above 2 becomes 1 and is not clamped to 2.
    if (league.rules_revenue_sharing > 2)
        league.rules_revenue_sharing = 1;
    // Sharing that is switched on with a tax of 0 gets 20 and 120 together, so a stored soft cap
    // is replaced as well. A league with any other tax keeps both of its values. They come from
    // row 22, which has to stay ahead of row 39, where this runs.
    if (league.rules_revenue_sharing != 0 && league.tax_percent == 0) {
        league.tax_percent = 20;
        league.soft_cap_percent = 120;
    }
}

// The values that follow from the rules block once it is read.
void set_derived_rule_values(LEAGUE& league)
{
    // Called from row 43, because the inputs come from earlier rows: the generated rounds from row
    // 18, the service years from row 27, the minimum salary from row 30 and the draft rounds from
    // row 33. Called any earlier, it would work on values the file has not supplied yet.
    if (league.draft_generate_rounds == 0)
        league.draft_generate_rounds = static_cast<uint8_t>(league.rules_amateur_draft_rounds);
    // The rounding unit has no row in the table, so it has to be worked out again from the minimum
    // salary.
    league.money_rounding_unit = get_money_rounding_unit(league.rules_minimum_salary);
    // Arbitration that would begin after free agency is set to 0 years: 4 against 3 becomes 0,
    // while 3 against 3 stays.
    if (league.rules_salary_arbitration_minimum_years > league.rules_fa_minimum_years)
        league.rules_salary_arbitration_minimum_years = 0;
}

void set_career_book_league(LEAGUE& league)
{
    // Three paths lead here: after the book's own transfer, for files older than version 51, and
    // on the early return of read_league_record. Each of them has to leave the book with the id of
    // its league.
    league.career_records->league_id = league.league_id;
}

using ROW_STREAM = LEAGUE_RECORD_STREAM;

// A row of plain fields of the league, in file order.
#define ROW_FIELDS(...) [](LEAGUE & l, ROW_STREAM & s) { return s.fields(__VA_ARGS__); }
// A row that is one list of records storing themselves.
#define ROW_LIST(type, member, element_bytes) \
    [](LEAGUE & l, ROW_STREAM & s) { return transfer_list<type>(s, l.member, element_bytes); }

}  // namespace

// Chooses the step for rounding money amounts from the size of the league's minimum salary. The
// limits are tested from the top down and are exclusive: 250001 gives 10000, but 250000 gives
// 5000. The order matters, because a high salary would also pass every lower test.
int32_t get_money_rounding_unit(uint32_t minimum_salary)
{
    if (minimum_salary > 250000)
        return 10000;
    if (minimum_salary > 100000)
        return 5000;
    if (minimum_salary > 50000)
        return 1000;
    if (minimum_salary > 20000)
        return 200;
    if (minimum_salary > 10000)
        return 100;
    if (minimum_salary > 500)
        return 10;
    // Salaries of 500 or less, 0 included, end here, so the unit is at least 1 and can be used as
    // a divisor.
    return 1;
}

// ---- The table --------------------------------------------------------------------

const LEAGUE_RECORD_ROW league_record_rows[LEAGUE_RECORD_ROW_COUNT] = {
    {1, 0, ROW_FIELDS(l.league_id), nullptr},
    {2, 0, ROW_FIELDS(l.nation_id), nullptr},
    {3, 0, ROW_FIELDS(l.language_id), nullptr},
    {4, 0, ROW_FIELDS(l.gender), nullptr},
    {5, 0, ROW_FIELDS(l.name), nullptr},
    {6, 0, ROW_FIELDS(l.abbr), nullptr},
    {7, 0, ROW_FIELDS(l.stats_detail), nullptr},
    {8, 0, ROW_FIELDS(l.pitcher_award_name, l.hitter_award_name, l.rookie_award_name, l.defense_award_name),
     nullptr},
    {9, 0, ROW_FIELDS(l.historical_league), nullptr},
    {10, 0, ROW_FIELDS(l.days_until_deadline), nullptr},
    {11, 0,
     ROW_FIELDS(l.trading_deadline, l.winter_meetings, l.arbitration_offering, l.show_draft_pool,
                l.rosters_expanded),
     nullptr},
    {12, 0, ROW_FIELDS(l.league_state), nullptr},
    {13, 0, ROW_FIELDS(l.season_year), nullptr},
    {14, 0, ROW_FIELDS(l.league_level), nullptr},
    {15, 0, ROW_FIELDS(l.parent_league_id), nullptr},
    {16, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         // The pattern of the rows that do more than move fields: transfer first, give up on a
         // failure, then adjust the value only when reading. A write thus stores the league's
         // value as it stands.
         if (!s.field(l.demand_factor))
             return false;
         // A stored factor of exactly 0.0 is taken as not set and becomes 1.0.
         if (s.reading() && l.demand_factor == 0.0)
             l.demand_factor = 1.0;
         return true;
     },
     nullptr},
    {17, 0, ROW_FIELDS(l.ratings_recalc_base), nullptr},
    {18, 0, ROW_FIELDS(l.draft_generate_rounds), nullptr},
    {19, 0, ROW_LIST(LEAGUE_VALUE, league_values_current, VALUE_BYTES), nullptr},
    {20, 0,
     [](LEAGUE&, ROW_STREAM& s) {
         uint8_t reserved = 0;  // written as 0, dropped when read
         return s.field(reserved);
     },
     nullptr},
    {21, 0, ROW_FIELDS(l.reserve_roster_limit), nullptr},
    {22, 0, ROW_FIELDS(l.tax_percent, l.soft_cap_percent, l.refuse_assignment_disabled), nullptr},
    {23, 0,
     ROW_FIELDS(l.rules_rule_5, l.rules_minor_league_options, l.rules_financials, l.rules_amateur_draft,
                l.rules_fa_compensation, l.rules_schedule_balanced, l.rules_schedule_inter_league,
                l.rules_schedule_force_start_day),
     nullptr},
    {24, 0, ROW_FIELDS(l.rules_schedule_preferred_start_day), nullptr},
    {25, 0,
     ROW_FIELDS(l.rules_active_roster_limit, l.rules_secondary_roster_limit, l.rules_expanded_roster_limit),
     nullptr},
    {26, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.field(l.rules_min_service_days))
             return false;
         // A 0 in the file turns into 172, so a league cannot carry 0 service days through a save
         // and a load.
         if (s.reading() && l.rules_min_service_days == 0)
             l.rules_min_service_days = 172;
         return true;
     },
     nullptr},
    {27, 0,
     ROW_FIELDS(l.rules_waiver_period_length, l.rules_dfa_period_length, l.rules_fa_minimum_years,
                l.rules_salary_arbitration_minimum_years, l.rules_minor_league_fa_minimum_years),
     nullptr},
    {28, 0, ROW_FIELDS(l.rules_foreigner_limit), nullptr},
    {29, 0,
     ROW_FIELDS(l.rules_foreigner_pitcher_limit, l.rules_foreigner_hitter_limit,
                l.rules_schedule_games_per_team, l.rules_schedule_typical_series),
     nullptr},
    {30, 0, ROW_FIELDS(l.rules_minimum_salary, l.rules_salary_cap), nullptr},
    {31, 0, ROW_FIELDS(l.rules_trading, l.rules_draft_pick_trading), nullptr},
    {32, 0, ROW_FIELDS(l.rules_average_attendance), nullptr},
    {33, 0, ROW_FIELDS(l.rules_amateur_draft_rounds), nullptr},
    {34, 0, ROW_FIELDS(l.rules_average_national_media_contract), nullptr},
    {35, 42,
     ROW_FIELDS(l.average_local_media_contract, l.average_development_budget,
                l.average_merchandising_revenue),
     nullptr},
    {36, 0, ROW_FIELDS(l.rules_national_media_contract_fixed), nullptr},
    {37, 0, ROW_FIELDS(l.rules_average_ticket_price), nullptr},
    {38, 0, ROW_FIELDS(l.rules_owner_decides_budget), nullptr},
    {39, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.field(l.rules_revenue_sharing))
             return false;
         // This depends on the tax and soft cap that row 22 has read, and it may change them.
         if (s.reading())
             normalise_revenue_sharing(l);
         return true;
     },
     nullptr},
    {40, 0, ROW_FIELDS(l.rules_cash_maximum), nullptr},
    {41, 0,
     ROW_FIELDS(l.rules_trades_other_leagues, l.rules_free_agents_leave_other_leagues,
                l.rules_free_agents_from_other_leagues),
     nullptr},
    {42, 0, ROW_FIELDS(l.rules_average_coach_salary), nullptr},
    {43, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.fields(l.allstar_rule_old, l.rules_spring_training))
             return false;
         // The last rule fields it needs are in place by now; it also changes members read by
         // earlier rows, such as draft_generate_rounds.
         if (s.reading())
             set_derived_rule_values(l);
         return true;
     },
     nullptr},
    {44, 0,
     ROW_FIELDS(l.allstar_date, l.draft_date, l.rule_5_draft_date, l.roster_expand_date,
                l.trade_deadline_date),
     nullptr},
    {45, 0, ROW_FIELDS(l.next_draft_type), nullptr},
    {46, 0, ROW_FIELDS(l.rules_player_salary), nullptr},
    {47, 0, ROW_FIELDS(l.start_date, l.preferred_start_date), nullptr},
    {48, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         // Twelve values in file order, with the rotation size last. On a read that size alone is
         // adjusted: a stored 0 becomes 1 and a stored 9 becomes 6, while the strategy values stay
         // as read.
         if (!s.fields(l.strategy_relievers, l.strategy_closers, l.strategy_stamina, l.strategy_ph_pitchers,
                       l.strategy_ph_position, l.strategy_stealing, l.strategy_hit_and_run, l.strategy_bunting,
                       l.strategy_defensive_subs, l.strategy_extra_1, l.strategy_extra_2, l.rotation_size))
             return false;
         // Roster quotas and loops are sized by the rotation: a damaged or
         // edited file must not set one beyond what a staff can hold.
         if (s.reading())
             l.rotation_size = int16_t(std::clamp<int32_t>(l.rotation_size, 1, 6));
         return true;
     },
     nullptr},
    {49, 0,
     ROW_FIELDS(l.ml_equivalencies_avg, l.ml_equivalencies_eb, l.ml_equivalencies_hr, l.ml_equivalencies_bb,
                l.ml_equivalencies_k, l.ml_equivalencies_hp),
     nullptr},
    {50, 0,
     ROW_FIELDS(l.player_creation_modifier_contact, l.player_creation_modifier_gap,
                l.player_creation_modifier_power, l.player_creation_modifier_eye,
                l.player_creation_modifier_strikeouts, l.player_creation_modifier_stuff,
                l.player_creation_modifier_control, l.player_creation_modifier_movement,
                l.player_creation_modifier_speed, l.player_creation_modifier_fielding),
     nullptr},
    {51, 0, ROW_FIELDS(l.league_totals_ab, l.league_totals_pa), nullptr},
    {52, 0, ROW_FIELDS(l.league_totals_babip), nullptr},
    {53, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.fields(l.league_totals_bb, l.league_totals_d, l.league_totals_h, l.league_totals_hp,
                       l.league_totals_hr, l.league_totals_k, l.league_totals_t))
             return false;
         // The at-bats and a plate appearance total came from row 51. The total is replaced here
         // by a sum that needs the walks and hit batters of this row: 30000 at-bats, 3000 walks
         // and 300 hit batters give 33300, whatever row 51 held.
         if (s.reading())
             l.league_totals_pa = l.league_totals_ab + l.league_totals_bb + l.league_totals_hp;
         return true;
     },
     nullptr},
    {54, 0,
     ROW_FIELDS(l.league_totals_mod_babip, l.league_totals_mod_bb, l.league_totals_mod_d,
                l.league_totals_mod_h, l.league_totals_mod_hp, l.league_totals_mod_hr,
                l.league_totals_mod_k, l.league_totals_mod_t),
     nullptr},
    {55, 0, ROW_FIELDS(l.avg_rating_age), nullptr},
    {56, 0,
     ROW_FIELDS(l.avg_rating_overall, l.avg_rating_contact, l.avg_rating_gap, l.avg_rating_power,
                l.avg_rating_eye, l.avg_rating_strikeouts, l.avg_rating_stuff, l.avg_rating_movement,
                l.avg_rating_control),
     nullptr},
    {57, 0, ROW_FIELDS(l.avg_rating_fielding), nullptr},
    {58, 0, ROW_FIELDS(l.position_value_avg), nullptr},
    {59, 0, ROW_FIELDS(l.position_potential_avg), nullptr},
    {60, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         // A game in progress adds counters alone until it ends.
         if (!s.reading())
             l.derive_due_season_rates();
         // The rates are derived once, ahead of the first season lines in the file. The pitching
         // lines in row 61 and the fielding lines in row 124 follow in the same walk without a
         // call of their own.
         return transfer_lines(s, l.season_batting);
     },
     nullptr},
    {61, 0, [](LEAGUE& l, ROW_STREAM& s) { return s.record(l.season_pitching); }, nullptr},
    {62, 0, transfer_stored_best_of, nullptr},
    {63, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.field(l.player_creation_modifier_stamina))
             return false;
         // A value outside 0.1 to 2.0 is replaced by 1.0 and not moved to the nearer limit: 2.5
         // becomes 1.0, while 2.0 itself stays.
         double& stamina = l.player_creation_modifier_stamina;
         if (s.reading() && (stamina > 2.0 || stamina < 0.1))
             stamina = 1.0;
         return true;
     },
     nullptr},
    {64, 0, ROW_FIELDS(l.round_names), nullptr},
    {65, 0, ROW_FIELDS(l.playoff_rounds, l.playoff_mode, l.playoff_round, l.playoff_wildcards), nullptr},
    {66, 0, ROW_FIELDS(l.split_season), nullptr},
    {67, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.field(l.champion_team_id))
             return false;
         // Negative ids become 0. A positive id is taken as read, without a test here that such a
         // club exists.
         if (s.reading() && l.champion_team_id < 0)
             l.champion_team_id = 0;
         return true;
     },
     nullptr},
    {68, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.field(l.allstar_winner_sub_league))
             return false;
         // The winner is one of two sub-leagues, 0 or 1; any other stored number, negative ones
         // included, becomes 0.
         if (s.reading() && l.allstar_winner_sub_league != 0 && l.allstar_winner_sub_league != 1)
             l.allstar_winner_sub_league = 0;
         return true;
     },
     nullptr},
    {69, 0, ROW_FIELDS(l.asg_home_field), nullptr},
    {70, 0, ROW_LIST(PLAYOFF_SERIES, playoff_series, SERIES_BYTES), nullptr},
    {71, 0, [](LEAGUE& l, ROW_STREAM& s) { return transfer_sub_leagues(s, l.sub_leagues); }, nullptr},
    {72, 0, transfer_amateur_draft, nullptr},
    {73, 0, transfer_inaugural_draft, nullptr},
    {74, 0, transfer_rule5_draft, nullptr},
    // An older file keeps the constructed free agent draft, which still
    // carries the league's id like every draft of the league.
    {75, 72, transfer_free_agent_draft, [](LEAGUE& l) { l.free_agent_draft->league_id = l.league_id; }},
    {76, 0, ROW_FIELDS(l.schedule_file_1, l.schedule_file_2), nullptr},
    {77, 0, ROW_FIELDS(l.allstar_team_id0, l.allstar_team_id1), nullptr},
    {78, 0, ROW_FIELDS(l.auto_schedule_allstar, l.allstar_game), nullptr},
    {79, 0, ROW_FIELDS(l.historical_year), nullptr},
    {80, 0, ROW_FIELDS(l.rules_schedule_auto_adjust_dates, l.rules_historical_import_rookies), nullptr},
    {81, 0, ROW_FIELDS(l.historical_import_path), nullptr},
    {82, 0, ROW_FIELDS(l.foreigner_percentage), nullptr},
    {83, 0,
     ROW_FIELDS(l.hof_hits, l.hof_homeruns, l.hof_wins, l.hof_saves, l.hof_vorp, l.hof_era_wins,
                l.hof_avg_hits),
     nullptr},
    {84, 0, ROW_FIELDS(l.hof_era, l.hof_avg), nullptr},
    {85, 0,
     ROW_FIELDS(l.historical_totals_switch, l.auto_import_creation_modifiers,
                l.auto_adjust_totals_modifiers, l.playoffs_disabled, l.was_duva6, l.was_65,
                l.contracts_renewed, l.start_fantasy_draft),
     nullptr},
    {86, 0, ROW_FIELDS(l.mod_error), nullptr},
    {87, 0,
     ROW_FIELDS(l.allow_ghost_players, l.recalc_ratings, l.use_historical_transactions, l.auto_expand,
                l.expansion_mode, l.expansion_protected_players),
     nullptr},
    {88, 55, ROW_FIELDS(l.expansion_pick_limit, l.expansion_auto_protect_years), nullptr},
    {89, 0,
     ROW_FIELDS(l.schedule_length_changed, l.block_fictional_players, l.auto_adjust_strategy,
                l.import_financial_settings, l.avg_rating_babip, l.created_age_minimum,
                l.created_age_maximum, l.roster_age_maximum, l.draft_additional_players),
     nullptr},
    {90, 0, ROW_FIELDS(l.feeding_league_id), nullptr},
    {91, 0, ROW_FIELDS(l.roster_age_minimum, l.deleted, l.awards_chosen), nullptr},
    {92, 0, ROW_FIELDS(l.custom_award_name), nullptr},
    {93, 0,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.fields(l.draft_pool_reveal_days, l.visiting_gate_share))
             return false;
         // Only the reveal days have a default, 30 for a stored 0; the gate share is kept as read,
         // even when it is 0.
         if (s.reading() && l.draft_pool_reveal_days == 0)
             l.draft_pool_reveal_days = 30;
         return true;
     },
     nullptr},
    {94, 0, ROW_LIST(LEAGUE_ACCOMPLISHMENT, accomplishments, ACCOMPLISHMENT_BYTES), nullptr},
    // Each history is built without a league id, so without a structure copy,
    // and then reads itself.
    {95, 0, ROW_LIST(LEAGUE_HISTORY, histories, HISTORY_BYTES), nullptr},
    {96, 0, ROW_FIELDS(l.average_scouting_budget), nullptr},
    {97, 3,
     ROW_FIELDS(l.mod_sp_stamina, l.mod_rp_stamina, l.mod_groundball, l.mod_wild_pitch, l.mod_passed_ball,
                l.mod_balk, l.mod_sac_bunt, l.mod_sac_fly, l.mod_sb_attempt, l.mod_sb_success,
                l.mod_grounder_dp),
     nullptr},
    {98, 3, ROW_FIELDS(l.retire_by_history), nullptr},
    {99, 4, ROW_FIELDS(l.ratings_base_neutralized), nullptr},
    {100, 5, ROW_FIELDS(l.roles_on_real_stats, l.double_weight_current_year), nullptr},
    {101, 6, ROW_FIELDS(l.custom_playoffs), nullptr},
    {102, 6, ROW_FIELDS(l.round_home_pattern), nullptr},
    {103, 6, ROW_FIELDS(l.round_matchup), nullptr},
    {104, 6, transfer_qualifiers, nullptr},
    {105, 6, transfer_bracket, nullptr},
    {106, 8,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.field(l.dl_minimum_days))
             return false;
         // A stored 0 gets the same 15 days that the row's last column gives to files older than
         // version 8, so both kinds of file end up alike.
         if (s.reading() && l.dl_minimum_days == 0)
             l.dl_minimum_days = 15;
         return true;
     },
     [](LEAGUE& l) { l.dl_minimum_days = 15; }},
    {107, 9,
     ROW_FIELDS(l.foreign_limit_by_team_nation), [](LEAGUE& l) { l.foreign_limit_by_team_nation = 0; }},
    {108, 10, ROW_FIELDS(l.trade_recently_drafted), nullptr},
    {109, 11, ROW_FIELDS(l.rookie_fielding_base), nullptr},
    {110, 12, ROW_FIELDS(l.extra_flag_12), nullptr},
    {111, 12, ROW_FIELDS(l.payroll_baseline), nullptr},
    {112, 13, ROW_FIELDS(l.pitcher_stamina_base), nullptr},
    {113, 14, transfer_position_modifiers,
     [](LEAGUE& l) {
         // Files older than version 14 know a single error modifier for the league, read in row
         // 86. It is copied to every position, which is why this row has to come after that one.
         // The range modifiers keep the values they had.
         for (double& error : l.mod_position_error)
             error = l.mod_error;
     }},
    {114, 16, ROW_FIELDS(l.background_color, l.text_color), nullptr},
    {115, 17, ROW_FIELDS(l.mod_of_assist), nullptr},
    {116, 18, ROW_FIELDS(l.predefined_draft_value), nullptr},
    {117, 19, ROW_FIELDS(l.control_engine), nullptr},
    {118, 20, ROW_FIELDS(l.avg_rating_power_exact, l.avg_rating_movement_exact), nullptr},
    {119, 21, ROW_LIST(LEAGUE_VALUE, league_values_potential, VALUE_BYTES), nullptr},
    {120, 21, ROW_FIELDS(l.position_potential_ref), nullptr},
    {121, 22, ROW_FIELDS(l.rotation_mode), nullptr},
    {122, 23, ROW_FIELDS(l.advanced_draftee_signing), nullptr},
    {123, 23, ROW_FIELDS(l.slot_bonus_baseline), nullptr},
    {124, 24, [](LEAGUE& l, ROW_STREAM& s) { return transfer_lines(s, l.season_fielding); }, nullptr},
    {125, 25, ROW_FIELDS(l.draft_signing_period), nullptr},
    {126, 26, ROW_FIELDS(l.draft_has_supplemental_round), nullptr},
    {127, 28, ROW_FIELDS(l.mod_line_drive_dp), nullptr},
    {128, 28, ROW_FIELDS(l.outfield_assists_count), nullptr},
    {129, 29,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.record(l.season_records))
             return false;
         // The record book learns its league after its own read, since that read may have
         // overwritten the reference. A write leaves the reference alone.
         if (s.reading())
             l.season_records->book_ref = l.league_id;
         return true;
     },
     nullptr},
    {130, 30,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.record(l.game_records))
             return false;
         if (s.reading())
             l.game_records->book_ref = l.league_id;
         return true;
     },
     nullptr},
    {131, 31, ROW_FIELDS(l.recalc_avg_movement, l.recalc_avg_power), nullptr},
    {132, 32, ROW_FIELDS(l.evolution_enabled), nullptr},
    {133, 32, transfer_evolution, nullptr},
    {134, 33, ROW_FIELDS(l.miss_seasons_by_history), nullptr},
    {135, 33, ROW_FIELDS(l.hof_waiting_years), nullptr},
    {136, 34, ROW_FIELDS(l.regenerate_schedule), nullptr},
    {137, 35, ROW_LIST(LEAGUE_HISTORY_NOTE, history_notes, NOTE_BYTES), nullptr},
    {138, 36, ROW_FIELDS(l.skip_potential_recalc), nullptr},
    {139, 37, ROW_FIELDS(l.veteran_trade_veto), [](LEAGUE& l) { l.veteran_trade_veto = 1; }},
    {140, 38, ROW_FIELDS(l.extra_flag_38, l.reserve_clause_era), nullptr},
    {141, 39, ROW_LIST(LEAGUE_TRANS, transactions, TRANS_BYTES), nullptr},
    {142, 40, ROW_FIELDS(l.structure_changed), nullptr},
    {143, 41, ROW_FIELDS(l.cut_salary_owed, l.multi_year_contracts, l.guaranteed_contracts), nullptr},
    {144, 43, ROW_FIELDS(l.intl_established_fa_amount), nullptr},
    {145, 44, ROW_FIELDS(l.use_historical_lineups), nullptr},
    {146, 44,
     ROW_LIST(LEAGUE_HISTORICAL_TRANSACTION, historical_transactions, HISTORICAL_TRANSACTION_BYTES), nullptr},
    {147, 44, ROW_LIST(LEAGUE_HISTORICAL_LINEUP, historical_lineups, HISTORICAL_LINEUP_BYTES), nullptr},
    {148, 45, ROW_FIELDS(l.postseason_roster_rules), nullptr},
    {149, 46, ROW_FIELDS(l.daily_seeds), [](LEAGUE& l) { l.draw_daily_seeds(); }},
    {150, 48, ROW_FIELDS(l.potential_base), nullptr},
    {151, 51,
     [](LEAGUE& l, ROW_STREAM& s) {
         if (!s.record(l.career_records))
             return false;
         // Unlike the two record books above, this runs after a write too.
         set_career_book_league(l);
         return true;
     },
     set_career_book_league},
    {152, 52, ROW_FIELDS(l.association_id), nullptr},
    {153, 56, ROW_FIELDS(l.later_rounds_reseed), nullptr},
    {154, 57, ROW_FIELDS(l.wildcards_seeded_lowest), nullptr},
    {155, 58, ROW_FIELDS(l.random_rookies_all_eras), nullptr},
    {156, 59, ROW_FIELDS(l.cba_2012_rules), nullptr},
    {157, 60, ROW_FIELDS(l.extra_setting_60), nullptr},
    {158, 61, ROW_FIELDS(l.rookies_as_free_agents), nullptr},
    {159, 62, ROW_FIELDS(l.rts_broadcast), nullptr},
    {160, 63, ROW_FIELDS(l.hof_disabled), nullptr},
    {161, 64, ROW_FIELDS(l.feeding_into_league_id), nullptr},
    {162, 65,
     ROW_FIELDS(l.origin_withheld_1, l.origin_withheld_2, l.origin_withheld_3, l.independent_fa_amount),
     nullptr},
    {163, 65,
     ROW_FIELDS(l.origin_default_random, l.origin_draft_pool_random, l.origin_intl_established_random,
                l.origin_intl_random),
     nullptr},
    {164, 65, ROW_FIELDS(l.origin_flag_1, l.origin_flag_2), nullptr},
    {165, 65,
     [](LEAGUE& l, ROW_STREAM& s) {
         // The file order is not the order of the list numbers: established free agents come
         // before the international list here, while LEAGUE_ORIGIN_INTERNATIONAL is 2 and
         // LEAGUE_ORIGIN_ESTABLISHED is 3. Sorting these calls by number would swap the two lists
         // of existing files. The chain stops at the first list that fails.
         return transfer_origins(s, l.origin_default) && transfer_origins(s, l.origin_draft_pool) &&
                transfer_origins(s, l.origin_intl_established) && transfer_origins(s, l.origin_intl);
     },
     nullptr},
    {166, 66, ROW_FIELDS(l.intl_amateur_fa_amount), nullptr},
    {167, 67,
     ROW_FIELDS(l.avg_talent_overall, l.avg_talent_contact, l.avg_talent_gap, l.avg_talent_power,
                l.avg_talent_eye, l.avg_talent_strikeouts, l.avg_talent_stuff, l.avg_talent_movement,
                l.avg_talent_control),
     nullptr},
    {168, 68, ROW_FIELDS(l.intl_discoveries_amount), nullptr},
    {169, 68, ROW_FIELDS(l.intl_amateur_signing_cap), nullptr},
    {170, 69, ROW_FIELDS(l.intl_fa_reveal_date), nullptr},
    {171, 70, ROW_FIELDS(l.intl_complex_limit), [](LEAGUE& l) { l.intl_complex_limit = 50; }},
    {172, 71,
     ROW_FIELDS(l.relievers_non_dh, l.position_players_non_dh, l.relievers_dh, l.position_players_dh),
     [](LEAGUE& l) { l.set_roster_composition_targets(); }},
    {173, 73, ROW_FIELDS(l.starters_in_relief),
     [](LEAGUE& l) { l.starters_in_relief = l.historical_league && l.historical_year <= 1930 ? 1 : 0; }},
    {174, 74, ROW_FIELDS(l.season_totals_counter), nullptr},
    {175, 75, ROW_FIELDS(l.random_values), [](LEAGUE& l) { l.draw_random_values(); }},
};

#undef ROW_FIELDS
#undef ROW_LIST

// ---- The walks ------------------------------------------------------------------

bool read_league_record(LEAGUE* league, DATA_DEVICE* device, int32_t version)
{
    // The second argument selects the direction; false means reading.
    LEAGUE_RECORD_STREAM stream(device, false, version);
    for (const LEAGUE_RECORD_ROW& row : league_record_rows) {
        // A row newer than the file takes no bytes. A file of version 50, for example, reads row
        // 150 (from 48) and skips row 151 (from 51). A skipped row either applies its own default
        // or leaves the members untouched. Row numbers are not stored, so position in the table
        // and from are all that align reader and file: a new field needs a new version, or older
        // files are read out of step.
        if (row.from > version) {
            if (row.when_absent)
                row.when_absent(*league);
        } else if (!row.transfer(*league, stream)) {
            // The league keeps the fields read so far, so after a false result its contents are
            // incomplete.
            return false;
        }
        // This test stands after the version branch, so the stop is also reached when that row
        // itself was skipped as too new for the file.
        if (row.number != LEAGUE_RECORD_PARTIAL_LAST_ROW)
            continue;
        // Runs on each read that gets this far, whether the walk goes on or ends here, and it may
        // replace the import path that was just read.
        check_historical_database(league);
        // Very old data and world templates hold the league only this far;
        // the rest keeps the constructor's values. The career book still
        // learns its league, as after every read.
        if (world_data_age_flag || world_template_import) {
            // Returning here also passes over the when_absent defaults of the later rows, so the
            // career book's id has to be set by hand.
            set_career_book_league(*league);
            return true;
        }
    }
    return true;
}

bool write_league_record(LEAGUE* league, DATA_DEVICE* device, int32_t version)
{
    // Writes in the same table order as the reader. Rows newer than the requested version are left
    // out without any default, because the reader of such a file supplies it. There is no early
    // stop as in the reader: each row that the version includes is written.
    LEAGUE_RECORD_STREAM stream(device, true, version);
    for (const LEAGUE_RECORD_ROW& row : league_record_rows)
        if (row.from <= version && !row.transfer(*league, stream))
            return false;
    return true;
}

bool LEAGUE::get_from_data_device(DATA_DEVICE* device)
{
    // The file's version comes from a global that has to be set before a league is read; a wrong
    // value would make the walk take or skip the wrong rows.
    return read_league_record(this, device, loaded_league_version);
}

bool LEAGUE::put_to_data_device(DATA_DEVICE* device)
{
    // Writing uses the current version, not the one the data was loaded with, so an older league
    // is stored in the current layout from its next save.
    return write_league_record(this, device, LEAGUE_RECORD_VERSION);
}

// ---- The historical database check ---------------------------------------------

namespace {

// A path text is a macro path or an absolute one; either must name an
// existing folder.
bool set_folder_to_path(FOLDER* folder, const char* path)
{
    // A league without a path counts as one whose folder was not found, which sends the caller to
    // the default folders.
    if (!path || !*path)
        return false;
    // The first character alone separates the two kinds: a leading slash means an absolute path,
    // and anything else is resolved as a macro path.
    if (path[0] == '/')
        return folder->set_path_if_exists(path);
    return folder->set_path(path, false, nullptr, false, true);
}

bool set_folder_to_stats(FOLDER* folder, const char* macro)
{
    // Both steps must succeed: the macro's folder and then its stats folder. Each attempt starts
    // again from its macro, so a half-finished attempt does not affect the next one.
    return folder->set_to_macro(macro, false, nullptr, true) && folder->enter_sub_folder("stats", false);
}

// Opens the file for reading and closes it at once; the contents are not looked at.
bool can_open(const FOLDER& folder, const char* name)
{
    FILE* file = folder.open_file("rb", name);
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

void raise_missing_file_notice(const char* file_name, const KELM_STRING& path)
{
    // The caller passes the league's path after any reset, so the notice names the folder that was
    // actually searched.
    KELM_STRING text("Unable to open the historical database file ");
    text.append(file_name);
    text.append(" in '");
    text.append(path.c_str());
    text.append("'! Please check your database path in Game Options/League Setup/Historical!");
    set_status_notice(1, text.c_str(), 21, 0);
}

}  // namespace

void check_historical_database(LEAGUE* league)
{
    // Nothing is checked or changed for a league that does not import historical rookies, or while
    // the path check is switched off.
    if (!league->imports_historical_rookies() || !path_check_switch)
        return;
    // An online league keeps its path untouched. Without a current world there is no such setting
    // to ask, and the check goes ahead.
    if (current_world && current_world->settings.online_league_mode)
        return;

    FOLDER folder;
    if (!set_folder_to_path(&folder, league->historical_import_path.c_str())) {
        // The new path is kept as a macro path, so it stays valid when the
        // game moves to another machine.
        const char* new_path_text = nullptr;
        // The custom data folder is tried before the application data folder. If neither has a
        // stats folder, the function returns with the league's path unchanged, without a log line
        // or a notice.
        if (set_folder_to_stats(&folder, "$MYCUSTDATA"))
            new_path_text = "$MYCUSTDATA/stats";
        else if (set_folder_to_stats(&folder, "$MYAPPDATA"))
            new_path_text = "$MYAPPDATA/stats";
        else
            return;
        KELM_STRING new_path(new_path_text);
        // The log line has to be built before the assignment below, while the league still holds
        // the old path that it quotes.
        KELM_STRING line("Could not open the historical_import_path '");
        line.append(league->historical_import_path.c_str());
        line.append("'. The path was automatically reset to the default /stats folder '");
        line.append(new_path.c_str());
        line.append("'");
        add_to_log_file("LEAGUE::get_from_data_device", line.c_str());
        league->historical_import_path = new_path;
    }

    // The folder is now either the league's own or the replacement. At most one notice is raised:
    // when Master.csv cannot be opened, the second file is not tried.
    if (!can_open(folder, "Master.csv"))
        raise_missing_file_notice("Master.csv", league->historical_import_path);
    else if (!can_open(folder, "historical_database.hvx"))
        raise_missing_file_notice("historical_database.hvx", league->historical_import_path);
}
