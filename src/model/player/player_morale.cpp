// A player's mood and standing: morale from dated events and components,
// the expected role, popularity, personality type and the Hall of Fame; and
// the grading of a value against a league that every 20-80 grade uses.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_value.h"
#include "model/mail/news.h"
#include "model/mail/player_letters.h"
#include "model/pictures/baseball_cards.h"
#include "model/player/free_agency_day.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/player_values.h"
#include "model/player/starter_bar_leagues.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// A seed's remainder, never negative.
int32_t seed_mod(int32_t seed, int32_t m)
{
    return ((seed % m) + m) % m;
}

// Components are 16-bit: adding to one saturates instead of wrapping to the
// other sign.
void add_to(int16_t& component, int32_t amount)
{
    component = static_cast<int16_t>(std::clamp<int32_t>(component + amount, INT16_MIN, INT16_MAX));
}

bool is_regular_season(uint8_t split_id)
{
    return split_id == SPLIT_REGULAR_SEASON || split_id == 0;
}

// Inlined: the clubs ask every player's morale several times a day, and the
// call's moves of the components cost as much as the sum.
[[gnu::always_inline]] inline double morale_of(const PLAYER& p, int32_t transactions, int32_t team_performance,
                                               int32_t player_performance, int32_t role)
{
    // Every term but the role's tenth is whole and small, so each partial sum
    // in doubles was exact: adding them as integers gives the very same double
    // without a conversion per term.
    int64_t whole = 500 + int64_t(p.morale) + transactions + team_performance + player_performance;
    for (int32_t i = 0; i < p.events.count; ++i)
        if (const auto* event = static_cast<const PLAYER_EVENT*>(p.events.get(i)))
            whole += event->points;
    const double m = (double(whole) + role / 10.0) / 10.0;
    return std::clamp(m, 1.0, 100.0);
}

// The last steady-samples scope's serial, and the open one's (0 when none
// is open).
uint32_t steady_samples_serial = 0;
uint32_t open_steady_samples = 0;

// Counts the rebuilds of any league's samples: a rebuild may keep a list's
// storage and count, so the kept order looks at its samples again after one.
uint32_t samples_rebuilds = 0;

// A code's samples in order, with the grades worked out against them: the
// same values are graded again and again while the samples stand (a
// player's, day after day, and the clubs' other questions of him). A grade
// is told by the value it was worked out for and reads, besides the
// samples, only two references: the code's own and the one a value above
// every sample is set against (the code's or the batters' at 10). Both
// are checked at every ask.
struct SORTED_CODE {
    static constexpr uint32_t KEPT_GRADES = 1024;  // a power of two
    struct KEPT_GRADE {
        uint32_t stamp = 0;  // the table's stamp when kept (0: never)
        int32_t value = 0;
        int32_t level = 0;
        int32_t grade = 0;
    };
    std::vector<int32_t> values;
    std::vector<KEPT_GRADE> grades;  // by the value's low bits; none until asked
    uint32_t stamp = 1;  // a new stamp forgets every grade kept
    int32_t references[2] = {};  // those the kept grades were worked out with

    void forget_grades()
    {
        if (++stamp == 0) {
            std::fill(grades.begin(), grades.end(), KEPT_GRADE());
            stamp = 1;
        }
    }
};

// A league's samples of each code in order, kept for the open free-agency
// day or steady-samples scope (the samples stand still then): the clubs
// grade the same players against them many times. Kept under both serials,
// so that a list of one scope is never taken for another's.
struct SORTED_SAMPLES {
    const PTRARRAY* samples = nullptr;
    SORTED_CODE by_code[256];
    // The look at the samples the lists were sorted from, under the day and
    // steady serials: a later scope whose samples read the same (most days
    // nothing rebuilds them) takes the lists as they are instead of sorting
    // them again.
    LEAGUE_SAMPLES_READ sorted_from;
};

// A list of samples as read for all its readers (league_samples_moved).
struct SHARED_SAMPLES_READING {
    const PTRARRAY* samples = nullptr;
    LEAGUE_SAMPLES_SNAPSHOT snapshot;
    uint32_t generation = 0;  // 0: not read yet
};
// One reading for each list, kept for the game it was made for: another
// game's readings are let go, and their readers find their places gone.
std::vector<SHARED_SAMPLES_READING> shared_readings;
const DATABASE* shared_readings_for = nullptr;
uint32_t last_reading_generation = 0;

// The place of the list's shared reading, a new one when it has none.
uint32_t shared_reading_place(const PTRARRAY& samples)
{
    if (shared_readings_for != current_database) {
        shared_readings_for = current_database;
        std::vector<SHARED_SAMPLES_READING>().swap(shared_readings);
    }
    for (size_t i = 0; i < shared_readings.size(); ++i)
        if (shared_readings[i].samples == &samples)
            return uint32_t(i + 1);
    shared_readings.emplace_back().samples = &samples;
    return uint32_t(shared_readings.size());
}

SORTED_CODE* sorted_samples_of(const PTRARRAY& samples, int32_t code)
{
    static std::vector<SORTED_SAMPLES> kept;
    const uint32_t day = open_free_agency_day_serial();
    const uint32_t steady = open_steady_samples;
    if ((day == 0 && steady == 0) || code < 0 || code > 255)
        return nullptr;
    const uint64_t scopes = uint64_t(day) << 32 | steady;
    // The leagues' lists of the open scopes; a list of earlier scopes makes
    // room, the same list's first.
    SORTED_SAMPLES* found = nullptr;
    SORTED_SAMPLES* same_list = nullptr;
    SORTED_SAMPLES* stale = nullptr;
    for (SORTED_SAMPLES& k : kept) {
        const bool current = k.sorted_from.generation != 0 && k.sorted_from.scopes == scopes;
        if (current && k.samples == &samples) {
            found = &k;
            break;
        }
        if (!current && k.samples == &samples && !same_list)
            same_list = &k;
        if (!current && !stale)
            stale = &k;
    }
    if (!found) {
        if (!same_list && !stale) {
            kept.emplace_back();
            stale = &kept.back();
        }
        found = same_list ? same_list : stale;
        // Another list's sorting is never taken for this one's.
        if (found->samples != &samples)
            found->sorted_from = LEAGUE_SAMPLES_READ();
        found->samples = &samples;
    }
    SORTED_SAMPLES& k = *found;
    if (league_samples_moved(samples, k.sorted_from, scopes, samples_rebuilds)) {
        for (SORTED_CODE& sorted : k.by_code)
            sorted.values.clear();
        for (int32_t i = 0; i < samples.count; ++i)
            if (const auto* sample = static_cast<const LEAGUE_VALUE*>(samples.data[i]))
                k.by_code[sample->position_class].values.push_back(sample->value);
        for (SORTED_CODE& sorted : k.by_code) {
            std::sort(sorted.values.begin(), sorted.values.end());
            sorted.forget_grades();
        }
    }
    return &k.by_code[code];
}

}  // namespace

STEADY_LEAGUE_SAMPLES::STEADY_LEAGUE_SAMPLES()
{
    outermost = open_outermost_scope(steady_samples_serial, open_steady_samples);
}

STEADY_LEAGUE_SAMPLES::~STEADY_LEAGUE_SAMPLES()
{
    if (outermost)
        open_steady_samples = 0;
}

void note_league_samples_rebuilt()
{
    ++samples_rebuilds;
}

uint32_t league_samples_rebuilds()
{
    return samples_rebuilds;
}

uint64_t open_samples_scopes()
{
    return uint64_t(open_free_agency_day_serial()) << 32 | open_steady_samples;
}

bool league_samples_looked_at_again(const PTRARRAY& samples, LEAGUE_SAMPLES_READ& read, uint64_t scopes_now,
                                    uint32_t rebuilds_now)
{
    if (read.place == 0 || read.place > shared_readings.size() || shared_readings_for != current_database ||
        shared_readings[read.place - 1].samples != &samples) {
        read.place = shared_reading_place(samples);
        read.generation = 0;
    }
    SHARED_SAMPLES_READING& reading = shared_readings[read.place - 1];
    if (reading.snapshot.renew(samples, scopes_now, rebuilds_now) || reading.generation == 0) {
        if (++last_reading_generation == 0)
            last_reading_generation = 1;
        reading.generation = last_reading_generation;
    }
    const bool moved = reading.generation != read.generation;
    read.scopes = scopes_now;
    read.rebuilds = rebuilds_now;
    read.count = samples.count;
    read.data = samples.data;
    read.generation = reading.generation;
    return moved;
}

namespace {

// Worked out by grade_against: counted for the tests of the grades kept.
uint64_t grades_worked_out = 0;

// The grade of a value against a league's samples of a code, from what the
// samples give: how many there are, the lowest, and the neighbours of the
// value (the highest at or below it and the lowest above it); or from its
// reference when there are too few samples or they cannot place the value.
void grade_of_neighbours(int32_t n, int32_t at_or_below, int32_t lowest, int32_t below, int32_t above,
                         const int16_t* references, int32_t value, int32_t code, int32_t* level, int32_t* grade)
{
    ++grades_worked_out;
    const int32_t reference = reference_of(references, code);
    if (n <= 5) {
        rate_value_against_reference(value, reference, level, grade);
        return;
    }
    const double a = value;
    double p = 0.0;
    if (value < lowest) {
        // A lowest sample of 0 or less cannot scale the value.
        if (lowest <= 0) {
            rate_value_against_reference(value, reference, level, grade);
            return;
        }
        p = 100.0 * a / (static_cast<double>(lowest) * n);
    } else {
        const double s = below;
        const double u = at_or_below < n ? above : round_to_int(1.1 * s);
        // A small or zero top sample has no room above it.
        if (u <= s) {
            rate_value_against_reference(value, reference, level, grade);
            return;
        }
        p = 100.0 * (at_or_below + (a - s) / (u - s)) / n;
    }
    if (p >= 100.0 && code <= ROLE_STARTER) {
        const int32_t r = reference_of(references, std::max(code, 10));
        if (r > 0) {
            const double q = a / r;
            if (q > 1.4)
                p += (q - 1.4) * 50.0;
        }
    } else if (p < 100.0) {
        p -= 7.0;
    }
    const double w = 100.0 / 7.0;
    int32_t l = round_to_int(p / w);
    int32_t g = round_to_int(20.0 * (p + 7.0 - l * w) / w);
    if (l > 7) {
        l = 7;
        g += 20;
    }
    *level = l;
    *grade = g;
}

// The grade against a code's samples kept in order: kept with them for the
// value while the code's references read as they did.
void grade_by_order(SORTED_CODE& sorted, const int16_t* references, int32_t value, int32_t code, int32_t* level,
                    int32_t* grade)
{
    const int32_t read[2] = {reference_of(references, code), reference_of(references, std::max(code, 10))};
    if (read[0] != sorted.references[0] || read[1] != sorted.references[1]) {
        sorted.forget_grades();
        sorted.references[0] = read[0];
        sorted.references[1] = read[1];
    }
    if (sorted.grades.empty())
        sorted.grades.resize(SORTED_CODE::KEPT_GRADES);
    SORTED_CODE::KEPT_GRADE& kept = sorted.grades[uint32_t(value) & (SORTED_CODE::KEPT_GRADES - 1)];
    if (kept.stamp == sorted.stamp && kept.value == value) {
        *level = kept.level;
        *grade = kept.grade;
        return;
    }
    const std::vector<int32_t>& values = sorted.values;
    const int32_t n = int32_t(values.size());
    const int32_t at_or_below = int32_t(std::upper_bound(values.begin(), values.end(), value) - values.begin());
    const int32_t lowest = n > 0 ? values.front() : INT32_MAX;
    const int32_t below = at_or_below > 0 ? values[size_t(at_or_below - 1)] : INT32_MIN;
    const int32_t above = at_or_below < n ? values[size_t(at_or_below)] : INT32_MAX;
    grade_of_neighbours(n, at_or_below, lowest, below, above, references, value, code, level, grade);
    kept.stamp = sorted.stamp;
    kept.value = value;
    kept.level = *level;
    kept.grade = *grade;
}

// The grade of a value against a league's samples of a code. Within a
// free-agency day or a steady-samples scope the samples are kept sorted;
// otherwise one pass, copying and sorting nothing.
void grade_against(const PTRARRAY& samples, const int16_t* references, int32_t value,
                   int32_t code, int32_t* level, int32_t* grade)
{
    if (code == ROLE_CLOSER)
        code = ROLE_RELIEVER;
    if (SORTED_CODE* sorted = sorted_samples_of(samples, code)) {
        grade_by_order(*sorted, references, value, code, level, grade);
        return;
    }
    int32_t n = 0, at_or_below = 0;
    int32_t lowest = INT32_MAX, below = INT32_MIN, above = INT32_MAX;
    for (int32_t i = 0; i < samples.count; ++i) {
        const auto* sample = static_cast<const LEAGUE_VALUE*>(samples.data[i]);
        if (!sample || sample->position_class != code)
            continue;
        const int32_t v = sample->value;
        ++n;
        lowest = std::min(lowest, v);
        if (v <= value) {
            ++at_or_below;
            below = std::max(below, v);
        } else {
            above = std::min(above, v);
        }
    }
    grade_of_neighbours(n, at_or_below, lowest, below, above, references, value, code, level, grade);
}

}  // namespace

uint64_t league_grades_worked_out()
{
    return grades_worked_out;
}

namespace {

int32_t grade_to_20_80(int32_t level, int32_t grade)
{
    return std::clamp(20 + round_to_int((grade / 2 + 10 * level) * 0.85), 20, 80);
}

// The trade demand that a loss or a bad stretch may bring about.
void check_trade_demand(PLAYER& p)
{
    if (!current_database)
        return;
    TEAM* team = current_database->get_team(p.team_id);
    if (!team || !team->human_team || team->parent_team_id != 0)
        return;
    if (p.compute_morale() >= 30 || p.personality_play_for_winner <= 100)
        return;
    if (team->standing.g <= 40 || team->standing.pct >= 0.450)
        return;
    if (p.calc_team_loyalty(team->team_id) >= 60)
        return;
    if (p.mlb_service_years <= 5 || (p.get_contract_years_left() <= 1 && p.contract_extension.years == 0))
        return;
    LEAGUE* league = league_by_id(team->league_id);
    WORLD* world = current_database->world;
    if (!league || !world || !league->rules_trading || !world->is_event_upcoming(5, league->league_id, 0))
        return;
    if (random_1_to_n(3000) >= p.personality_play_for_winner || p.has_recent_morale_event(2))
        return;
    compose_trade_request(&p, team_human_manager(current_database, team));
    p.add_morale_event(2);
    trigger_storyline_event(TRIGGER_PLAYER_DEMANDS_TRADE, current_database, league, &p, DATA_OBJECT_PLAYER);
}

}  // namespace

// ---- Morale ----------------------------------------------------------------------------------

int32_t PLAYER::compute_morale()
{
    // The components are nearly always within their limits: one test of all
    // four spares the clamps and the writes.
    const auto outside = [](int32_t v, int32_t limit) { return uint32_t(v + limit) > uint32_t(2 * limit); };
    if (outside(morale_team_transactions, 500) | outside(morale_team_performance, 500) |
        outside(morale_player_performance, 500) | outside(morale_player_role, 5000)) {
        morale_team_transactions = static_cast<int16_t>(std::clamp<int32_t>(morale_team_transactions, -500, 500));
        morale_team_performance = static_cast<int16_t>(std::clamp<int32_t>(morale_team_performance, -500, 500));
        morale_player_performance = static_cast<int16_t>(std::clamp<int32_t>(morale_player_performance, -500, 500));
        morale_player_role = static_cast<int16_t>(std::clamp<int32_t>(morale_player_role, -5000, 5000));
    }
    return static_cast<int32_t>(morale_of(*this, morale_team_transactions, morale_team_performance,
                                          morale_player_performance, morale_player_role));
}

int32_t PLAYER::compute_morale() const
{
    return static_cast<int32_t>(morale_of(*this, std::clamp<int32_t>(morale_team_transactions, -500, 500),
                                          std::clamp<int32_t>(morale_team_performance, -500, 500),
                                          std::clamp<int32_t>(morale_player_performance, -500, 500),
                                          std::clamp<int32_t>(morale_player_role, -5000, 5000)));
}

void PLAYER::add_morale_event(int32_t kind)
{
    const int32_t w = personality_play_for_winner;
    const int32_t l = personality_loyalty;
    WORLD* world = current_database ? current_database->world : nullptr;
    auto record = [&](int32_t points) {
        auto* event = new PLAYER_EVENT;
        if (world)
            event->date = world->current_date;
        event->points = static_cast<int16_t>(std::clamp<int32_t>(points, INT16_MIN, INT16_MAX));
        event->kind = static_cast<uint8_t>(kind);
        events.add(event);
    };
    // Releases and roster moves leave alone a player still on his initial
    // roster, and every player on a draft day of a new league. Only those
    // kinds ask it, and the day's events are looked over only when his
    // roster days leave it open: most events are of other kinds (a won or
    // lost game, the trading block), and the look reads the world alone.
    const auto roster_move_ignored = [&]() {
        if (kind != 26 && roster_days_spare != 0)
            return true;
        return world && (world->is_event_today(true, 0, 1) || world->is_event_today(true, 0, 28));
    };

    switch (kind) {
    case 1: case 2: case 3: case 4: case 5: case 6:
        record(0);
        break;
    case 7:
        add_to(morale_team_performance, -(w / 2));
        check_trade_demand(*this);
        break;
    case 8: add_to(morale_team_performance, w / 2 + 100); break;
    case 9: add_to(morale_team_performance, w / 2 + 50); break;
    case 10: add_to(morale_team_performance, -(100 + w / 2)); break;
    case 11: add_to(morale_team_performance, w / 2 + 200); break;
    case 12: add_to(morale_team_performance, w / 10 + 5); break;
    case 13:
        add_to(morale_team_performance, -(5 + w / 10));
        if (morale_team_performance > 300)
            add_to(morale_team_performance, -(w / 10 + 5));
        check_trade_demand(*this);
        break;
    case 14: add_to(morale_team_performance, w / 10 + 10); break;
    case 15: add_to(morale_team_performance, -(30 + w / 10)); break;
    case 16: add_to(morale_team_transactions, w / 5 + 20); break;
    case 17: add_to(morale_team_transactions, -(20 + w / 5)); break;
    case 18: add_to(morale_team_transactions, -(100 + w)); break;
    case 19: add_to(morale_team_transactions, w + 100); break;
    case 20: add_to(morale_team_transactions, -(25 + (200 - l) / 5)); break;
    case 21: add_to(morale_team_transactions, 500); break;
    case 22:
        if (!roster_move_ignored()) {
            const double a = std::clamp((age - 23) * 0.3, 0.0, 1.5);
            add_to(morale_team_transactions, -round_to_int(a * ((200 - l) / 2 + 100)));
        }
        break;
    case 23:
        if (!roster_move_ignored())
            add_to(morale_team_transactions, (200 - l) / 2 + 100);
        break;
    case 24:
        if (!roster_move_ignored())
            add_to(morale_team_transactions, -(400 + (200 - l) / 2));
        break;
    case 25:
        if (!roster_move_ignored())
            add_to(morale_team_transactions, (200 - l) / 2 + 400);
        break;
    case 26:
        if (!roster_move_ignored())
            add_to(morale_team_transactions, -(100 + (200 - l) / 2));
        break;
    case 27:
        if (compute_morale() > 20)
            add_to(morale_team_transactions, -(30 + calc_team_preference(organization_id, false) / 10));
        break;
    case 28:
        if (compute_morale() > 20)
            add_to(morale_team_transactions, -(100 + calc_team_preference(organization_id, false)));
        break;
    case 29: add_to(morale_player_performance, 20); break;
    case 30: add_to(morale_player_performance, 70); break;
    case 31: add_to(morale_player_performance, 150); break;
    case 32: add_to(morale_player_performance, 50); break;
    case 33: add_to(morale_team_performance, calc_team_preference(organization_id, false) + 50); break;
    case 34: add_to(morale_team_performance, calc_team_preference(organization_id, false) - 100); break;
    case 35: record((calc_team_loyalty(organization_id) - 100) * 5); break;
    default: break;
    }
}

bool PLAYER::has_recent_morale_event(int32_t kind) const
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return false;
    for (int32_t i = 0; i < events.count; ++i) {
        const auto* event = static_cast<const PLAYER_EVENT*>(events.get(i));
        if (event && event->kind == kind && world->current_date.days_since(event->date) < 60)
            return true;
    }
    return false;
}

// ---- Expected role ---------------------------------------------------------------------------

bool PLAYER::was_recent_closer() const
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return false;
    const int32_t from_year = world->current_date.year - 4;
    for (int32_t i = 0; i < pitching_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
        if (line && line->split_id == SPLIT_REGULAR_SEASON && line->year >= from_year && line->g > 0 &&
            line->s >= 5 && line->s > 0.3 * line->g)
            return true;
    }
    return false;
}

void PLAYER::update_expected_role()
{
    LEAGUE* league = league_by_id(league_id);
    if (!league)
        league = league_by_id(last_league_id);
    if (!league) {
        expectation = 1;
        return;
    }
    const LEAGUE* reference_league = top_league(league);
    auto r = [&](int32_t code) { return reference_of(reference_league->position_value_avg, code); };
    const bool pitcher = position == POSITION_PITCHER;
    const int32_t own_code = pitcher ? role : position;
    const int32_t v = values.overall_value;

    int32_t result = 1;
    if (reference_league != league) {
        const int32_t ref = r(own_code);
        if (v > round_to_int(0.8 * ref))
            result = 9;
        else if (mlb_service_years >= 4 && v > round_to_int(0.65 * ref))
            result = 9;
        else if (mlb_service_years >= 6)
            result = 9;
    } else {
        const double f = std::min(0.9 + 0.02 * mlb_service_years, 1.1);
        const int32_t e = round_to_int(v * f);
        if (pitcher) {
            const bool starter = rate_as_starting_pitcher(league->league_id, false) >= 3 &&
                                 internal_pitching_ratings_misc.stamina > 75;
            if (starter && e > round_to_int(0.85 * r(ROLE_STARTER)))
                result = 3;
            else if (e > r(ROLE_CLOSER) && was_recent_closer())
                result = 5;
            else
                result = 4;
        } else if (e > round_to_int(1.25 * r(position))) {
            result = 8;
        } else if (e > r(position) && running_ratings.speed > 130 && running_ratings.stealing > 130) {
            result = 7;
        } else if (e > round_to_int(0.9 * r(own_code))) {
            result = 2;
        } else {
            result = 6;
        }
    }
    if (contract.years > 0) {
        if (contract.promised_role == 1 && result != 8 && result != 7)
            result = 11;
        else if (contract.promised_role == 11 && internal_pitching_ratings_misc.stamina > 50)
            result = 3;
        else if (contract.promised_role == 13)
            result = 5;
    }
    expectation = static_cast<uint8_t>(result);
}

// ---- Grading against a league ----------------------------------------------------------------

void rate_value_against_reference(int32_t value, int32_t reference, int32_t* level, int32_t* grade)
{
    static const double from[8] = {0, 0.7, 0.8, 0.9, 0.96, 1.07, 1.2, 1.32};
    static const double to[8] = {0.7, 0.8, 0.9, 0.96, 1.07, 1.2, 1.32, 1.4};
    // A damaged reference below 0 is treated like a missing one.
    const double r = reference <= 0 ? 1200.0 : reference;
    const int32_t a = std::max(value, 0);
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t low = round_to_int(r * from[i]);
        const int32_t high = round_to_int(r * to[i]);
        if (a >= low && a <= high) {
            *level = i;
            // A band narrowed to nothing by a tiny reference places the value
            // at its start.
            *grade = high > low ? round_to_int((a - low) / ((high - low) / 20.0)) : 0;
            return;
        }
    }
    *level = 7;
    *grade = (a - round_to_int(1.32 * r)) / 200;
}

void LEAGUE::grade_rating_for_position(int32_t for_league_id, int32_t value, int32_t code, int32_t* level,
                                       int32_t* grade)
{
    const LEAGUE* league = league_by_id(for_league_id);
    if (!league) {
        *level = 4;
        *grade = 10;
        return;
    }
    grade_against(league->league_values_current, league->position_value_avg, value, code, level, grade);
}

void LEAGUE::grade_rating_for_ratings(int32_t for_league_id, int32_t value, int32_t code, int32_t* level,
                                      int32_t* grade)
{
    const LEAGUE* league = league_by_id(for_league_id);
    if (!league) {
        *level = 4;
        *grade = 10;
        return;
    }
    grade_against(league->league_values_potential, league->position_potential_ref, value, code, level,
                  grade);
}

namespace {

// The grades afresh, from a scratch value block; current, the current grade
// (the one overall gives), which the potential is worked out from.
int32_t work_out_rating_20_80(PLAYER& player, const LEAGUE& league, const LEAGUE* main, bool complete_scouting,
                              bool all_players, bool ai_based, bool potential_below_actual, bool overall,
                              int32_t& current_grade)
{
    PLAYER_VALUES block;
    const bool pitcher = player.position == POSITION_PITCHER;
    // The pricing works out a pitcher's two starter bars: his talent's is
    // the one his potential grade takes, his current pitches' the one his
    // current grade takes when the league grading him is the one his
    // pitches are judged in (his own; without one, the main league).
    PRICED_STARTER_BARS bars;
    // The listed groups' pricing is the grades' own: only what the grade
    // reads of it is worked out.
    if (!complete_scouting || !price_listed_grade(player, pitcher ? main : nullptr, block, bars))
        player.calc_values(nullptr, &block, complete_scouting, false, pitcher ? main : nullptr, &bars);
    const bool own_league_bar =
        bars.known && current_bar_league(player, league.league_id, main) == current_bar_league(player, 0, main);
    int32_t v = ai_based ? block.overall_value : block.ratings_value;
    int32_t w = block.talent_value;
    int32_t code = player.position;
    if (pitcher) {
        code = player.role;
        const int32_t starter = own_league_bar ? player.grade_against_bar(bars.bars[0], false)
                                               : player.rate_as_starting_pitcher(league.league_id, false, main);
        if (starter > 2)
            code = ROLE_STARTER;
    }
    if (all_players) {
        if (pitcher) {
            code = POSITION_PITCHER;
            v = ai_based ? block.pitching_value : block.pitching_value_ratings;
            w = block.pitching_value_talent;
        } else {
            code = 10;
        }
    }
    int32_t level = 0;
    int32_t grade = 0;
    if (ai_based)
        LEAGUE::grade_rating_for_position(league.league_id, v, code, &level, &grade);
    else
        LEAGUE::grade_rating_for_ratings(league.league_id, v, code, &level, &grade);
    const int32_t current = grade_to_20_80(level, grade);
    current_grade = current;
    if (overall)
        return current;

    if (pitcher && !all_players) {
        const int32_t starter = bars.known ? player.grade_against_bar(bars.bars[1], true)
                                           : player.rate_as_starting_pitcher(league.league_id, true, main);
        if (starter > 2)
            code = ROLE_STARTER;
        else if (code == ROLE_STARTER)
            code = ROLE_RELIEVER;
    }
    LEAGUE::grade_rating_for_ratings(league.league_id, w, code, &level, &grade);
    int32_t potential = grade_to_20_80(level, grade);
    if (potential_below_actual)
        return potential;
    if ((player.age >= 30 && potential > current) || (potential < current && potential >= current - 5))
        potential = current;
    if (!ai_based && potential < current)
        return current;
    return potential;
}

}  // namespace

int32_t PLAYER::get_rating_20_80(int32_t for_league_id, bool overall)
{
    if (!current_database)
        return 0;
    LEAGUE* main = for_league_id > 0 ? nullptr : DATABASE::get_main_league(current_database);
    LEAGUE* league = for_league_id > 0 ? league_by_id(for_league_id) : main;
    if (!league)
        return 0;
    league = top_league(league);
    const WORLD* world = current_database->world;
    const bool complete_scouting = world && world->settings.complete_scouting;
    const bool all_players = world && world->settings.overall_rating_all_players;
    const bool ai_based = world && world->settings.overall_rating_ai_based;
    const bool potential_below_actual = world && world->settings.show_potential_below_actual;
    // Within a free-agency day his ratings and the league's samples stand
    // still: the clubs' scans ask the same grades many times.
    const uint32_t options = rating_options_of(world ? &world->settings : nullptr);
    int32_t kept = 0;
    if (kept_rating_20_80_in_day(*this, league->league_id, options, overall, &kept))
        return kept;
    // A pitcher's starter grades look the main league up: once for both.
    if (!main && position == POSITION_PITCHER)
        main = DATABASE::get_main_league(current_database);
    int32_t current = 0;
    const int32_t grade = work_out_rating_20_80(*this, *league, main, complete_scouting, all_players, ai_based,
                                                potential_below_actual, overall, current);
    // The potential grade is worked out from the current one: a scan that
    // asks for both, the potential first, finds the current one kept.
    keep_worked_out_grades_in_day(*this, league->league_id, options, overall, grade, current);
    return grade;
}

// ---- Popularity ------------------------------------------------------------------------------

void PLAYER::update_local_popularity()
{
    if (popularity_fixed)
        return;
    const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    if (!team || suspension_count > 0) {
        local_pop = national_pop;
        return;
    }
    const LEAGUE* league = league_by_id(team->league_id);
    const double performance = league ? calc_season_performance(league->season_year, league->league_level) : 0.0;
    // Loyalty, not the season's play, is what makes a city take to him.
    const double loyalty = personality_loyalty;
    double p = national_pop + performance / 10.0;
    if (seed_mod(seed2, 2) == 1)
        p += loyalty / 200.0;
    else if (loyalty < 50.0 && seed_mod(seed1, 4) != 0)
        p -= 1.5;
    p += personality_leader / 100.0 - 1.5;
    const double stars = get_ability_stars();
    if (seed_mod(seed1, 9) == 1)
        p += 1.0;
    else if (seed_mod(seed2, 9) == 2)
        p -= 1.0;
    if (seed_mod(seed1, 13) == 1)
        p -= 1.5;
    if (seed_mod(seed2, 13) == 0 && stars > 2.5)
        p += 1.5;
    if (seed_mod(seed1, 41) == 0 && stars > 2.5)
        p += 3.5;
    if (seed_mod(seed2, 2) == 0)
        p -= 0.5;
    const PTRARRAY& lines = position == POSITION_PITCHER ? pitching_lines : batting_lines;
    for (int32_t i = 0; i < lines.count; ++i) {
        bool counts = false;
        if (position == POSITION_PITCHER) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
            counts = line && line->team_id == team_id && line->split_id == SPLIT_REGULAR_SEASON;
        } else {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
            counts = line && line->team_id == team_id && line->split_id == SPLIT_REGULAR_SEASON;
        }
        if (counts)
            p += 0.1;
    }
    for (int32_t i = 0; i < awards.count; ++i) {
        const auto* award = static_cast<const PLAYER_AWARD*>(awards.get(i));
        if (!award || award->team_id != team_id)
            continue;
        if (award->award_id == 4 || award->award_id == 5)
            p += loyalty / 200.0 + 0.2;
        else if (award->award_id == 7 || award->award_id == 9)
            p += loyalty / 200.0 + 0.1;
        else if (award->award_id == 6)
            p += loyalty / 200.0;
    }
    if (league && update_current_stats_summary(league->league_id) == ROLE_RELIEVER)
        p = std::min(p, 3.0);
    p += local_popularity_modifier;
    local_pop = static_cast<uint8_t>(std::clamp(round_to_int(p), 0, 6));
    if (local_pop < national_pop && seed_mod(seed1, 50) != 1)
        local_pop = national_pop;
}

namespace {

// The position code the national popularity judges him at in the season.
int32_t national_position_code(PLAYER& p, int32_t year)
{
    if (p.position == POSITION_PITCHER) {
        for (int32_t y : {year, year - 1}) {
            int32_t g = 0;
            int32_t gs = 0;
            int32_t s = 0;
            for (int32_t i = 0; i < p.pitching_lines.count; ++i) {
                const auto* line = static_cast<const BASIC_PITCHING_STATS*>(p.pitching_lines.get(i));
                if (line && line->year == y && is_regular_season(line->split_id)) {
                    g += line->g;
                    gs += line->gs;
                    s += line->s;
                }
            }
            if (g > 0) {
                if (gs > g / 2.0)
                    return ROLE_STARTER;
                return s > 0.3 * g ? ROLE_CLOSER : ROLE_RELIEVER;
            }
        }
        if (p.rate_as_starting_pitcher(0, false) >= 3)
            return ROLE_STARTER;
        return p.role == ROLE_CLOSER ? ROLE_CLOSER : ROLE_RELIEVER;
    }
    int32_t games[10] = {};
    for (int32_t i = 0; i < p.fielding_lines.count; ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(p.fielding_lines.get(i));
        if (line && line->year == year && line->position >= 2 && line->position <= 9)
            games[line->position] += line->g;
    }
    int32_t best = 0;
    for (int32_t position = 2; position <= 9; ++position)
        if (games[position] > 0 && (best == 0 || games[position] > games[best]))
            best = position;
    if (best)
        return best;
    return p.position == 10 ? 3 : p.position;
}

}  // namespace

void PLAYER::update_national_popularity()
{
    if (popularity_fixed)
        return;
    if (suspension_count > 0) {
        national_pop = 7;
        return;
    }
    LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    if (!main)
        return;
    const int32_t code = national_position_code(*this, main->season_year);

    bool major_games = false;
    for (int32_t i = 0; i < batting_lines.count && !major_games; ++i) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
        major_games = line && (line->level_id == 1 || line->level_id == 7) && line->g > 0;
    }
    for (int32_t i = 0; i < pitching_lines.count && !major_games; ++i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
        major_games = line && (line->level_id == 1 || line->level_id == 7) && line->g > 0;
    }
    int32_t target = 0;
    if (mlb_service_days == 0 && !major_games) {
        if (draft_round == 1)
            target = draft_pick == 1 ? 4 : draft_pick <= 10 ? 3 : draft_pick <= 20 ? 2 : 1;
    } else {
        int32_t level = 0;
        int32_t grade = 0;
        LEAGUE::grade_rating_for_position(main->league_id, values.overall_value, code, &level, &grade);
        double x = level - 1 + grade / 20.0 - 1.5;
        if (code == ROLE_STARTER && seed_mod(seed1, 4) != 3)
            x -= 1.5;
        else if (code == ROLE_CLOSER && seed_mod(seed1, 4) != 3)
            x -= 1.0;
        else if (code == ROLE_RELIEVER && seed_mod(seed1, 11) != 2)
            x -= 1.5;
        if (seed_mod(seed2, 2) == 1)
            x -= 0.5;
        if (level >= 6 && seed_mod(seed1, 2) == 1)
            x += 1.0;
        x += (personality_work_ethic - 100) / 100.0 + (personality_intelligence - 100) / 300.0 +
             (personality_leader - 100) / 300.0 - (personality_greed - 100) / 200.0;

        int64_t hits = 0, home_runs = 0, wins = 0, saves = 0;
        for (int32_t i = 0; i < batting_lines.count; ++i) {
            const auto* line = static_cast<const BASIC_BATTING_STATS*>(batting_lines.get(i));
            if (line && is_regular_season(line->split_id)) {
                hits += line->h;
                home_runs += line->hr;
            }
        }
        for (int32_t i = 0; i < pitching_lines.count; ++i) {
            const auto* line = static_cast<const BASIC_PITCHING_STATS*>(pitching_lines.get(i));
            if (line && is_regular_season(line->split_id)) {
                wins += line->w;
                saves += line->s;
            }
        }
        if (position == POSITION_PITCHER) {
            x += wins > 300 ? 1.5 : wins > 250 ? 1.0 : wins > 200 ? 0.5 : wins > 150 ? 0.3 : 0.0;
            x += saves > 600 ? 1.5 : saves > 500 ? 1.0 : saves > 400 ? 0.5 : 0.0;
        } else {
            x += hits > 3000 ? 1.0 : hits > 2500 ? 0.5 : hits > 2000 ? 0.3 : 0.0;
            x += home_runs > 600 ? 1.5 : home_runs > 500 ? 1.0 : home_runs > 400 ? 0.5 : home_runs > 300 ? 0.3 : 0.0;
        }
        for (int32_t i = 0; i < awards.count; ++i) {
            const auto* award = static_cast<const PLAYER_AWARD*>(awards.get(i));
            const LEAGUE* award_league = award ? league_by_id(award->league_id) : nullptr;
            if (!award_league || (award_league->league_level != 1 && award_league->league_level != 7))
                continue;
            if (award->award_id == 4 || award->award_id == 5)
                x += 0.4;
            else if (award->award_id == 7)
                x += 0.2;
            else if (award->award_id == 6 || award->award_id == 9)
                x += 0.3;
        }
        x += national_popularity_modifier;
        target = std::clamp(round_to_int(x), 0, 6);
    }
    if (national_pop == 0)
        national_pop = static_cast<uint8_t>(target);
    else if (target > national_pop)
        ++national_pop;
    else if (target < national_pop && national_pop > 1)
        --national_pop;
}

// ---- Personality type and the Hall of Fame -------------------------------------------------

int32_t PLAYER::get_personality_type() const
{
    const int32_t l = personality_loyalty;
    const int32_t w = personality_work_ethic;
    const int32_t d = personality_leader;
    const int32_t g = personality_greed;
    const int32_t p = personality_play_for_winner;
    const int32_t lp = local_pop;
    if (l >= 100 && w >= 120 && d >= 150 && lp < 7)
        return 1;
    if (l <= 20 && d <= 20 && g >= 120 && w < 60)
        return 2;
    if (l < 60 && d < 60 && g >= 150)
        return 3;
    if (l > 100 && w >= 150 && g < 100 && lp >= 4 && lp <= 6)
        return 5;
    if (l > 100 && w >= 100 && g < 50 && p < 50 && lp < 7)
        return 4;
    return 0;
}

void PLAYER::induct_into_hall_of_fame(int32_t year)
{
    hall_of_fame = 1;
    inducted = static_cast<int16_t>(year);
    create_hall_of_fame_picture(this, year);
    if (current_database)
        trigger_storyline_event(TRIGGER_HALL_OF_FAME_ANNOUNCEMENT, current_database,
                                DATABASE::get_main_league(current_database), this, DATA_OBJECT_PLAYER);
}
