// The value block: a player's ratings priced on the common scale of about
// 0 to 2500 (1000 an average regular) that every computer decision
// compares. Runs daily for every player, so nothing here allocates.

#include <algorithm>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/player/rates.h"
#include "model/staff/coach.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

constexpr double VALUE_AT_BATS = 550;
constexpr double VALUE_LEAGUE_BABIP = 0.298;
constexpr int32_t VALUE_MAX = 2500;

int16_t to_i16(int32_t v) { return int16_t(std::clamp(v, -32768, 32767)); }

int32_t veteran_tilt(const PLAYER& player, const COACH& coach)
{
    return round_to_int(-(player.age - 27) * coach.favor_veterans_to_prospects / 5.0);
}

// The talent value discounted for age past 29, averaged with the overall
// value. x is the talent total before rounding.
int16_t career_value_of(const PLAYER& player, int32_t talent_value, double x, int32_t overall_value)
{
    const int32_t n = player.age;
    double exact = n;
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world && world->current_date.is_set() && player.date_of_birth.is_set()) {
        int32_t days = world->current_date.get_day_of_year() - player.date_of_birth.get_day_of_year();
        if (days < 0)
            days += 365;
        exact = n + days / 365.0;
    }
    int32_t reduced = talent_value;
    if (exact > 29)
        reduced = std::max(0, talent_value - round_to_int(x * (n - 29) / 7.0));
    return to_i16(std::clamp(round_to_int(0.5 * (reduced + overall_value)), 0, VALUE_MAX));
}

}  // namespace

double pitch_value_of_era(double era)
{
    if (era < 1)
        return 2400;
    if (era < 4.5)
        return 1000 + (4.5 - era) * 280;
    return 1000 - (era - 4.5) * 280;
}

double batting_value_of_rate(double rate)
{
    double v = (rate - 0.13) * 5000;
    if (rate > 0.35)
        v += (rate - 0.35) * 1500;
    return std::clamp(v, 0.0, double(VALUE_MAX));
}

void PLAYER::calc_values(COACH* coach, PLAYER_VALUES* block, bool use_listed, bool by_role)
{
    const bool own = block == nullptr || block == &values;
    PLAYER_VALUES& out = own ? values : *block;
    const PLAYER_VALUES kept = values;
    out = PLAYER_VALUES();
    if (own) {
        out.stats_value = kept.stats_value;
        out.pitching_stats_value = kept.pitching_stats_value;
        out.stats_mod = kept.stats_mod;
        out.season_performance = kept.season_performance;
    }
    // Another block takes the blend without leaving its traces in his own
    // stats part.
    auto blend = [&](int32_t ratings_value, int32_t kind) -> int16_t {
        if (own)
            return calc_performance_values(ratings_value, false, kind);
        const uint8_t flags[2] = {stats_value_computed, pitching_stats_value_computed};
        const PLAYER_VALUES before = values;
        const int16_t result = calc_performance_values(ratings_value, false, kind);
        stats_value_computed = flags[0];
        pitching_stats_value_computed = flags[1];
        values = before;
        return result;
    };

    if (position == 1) {
        const PITCHING_MISC_RATINGS& misc = internal_pitching_ratings_misc;
        const PITCH_RATINGS& pitches = use_listed ? pitching_ratings_pitches : internal_pitching_ratings_pitches;
        const PITCH_RATINGS& talent_pitches =
            use_listed ? pitching_ratings_pitches_talent : internal_pitching_ratings_pitches_talent;
        const PITCHING_RATINGS* groups[6] = {
            use_listed ? &pitching_ratings_overall : &internal_pitching_ratings_overall,
            use_listed ? &pitching_ratings_vsl : &internal_pitching_ratings_vsl,
            use_listed ? &pitching_ratings_vsr : &internal_pitching_ratings_vsr,
            use_listed ? &pitching_ratings_talent : &internal_pitching_ratings_talent,
            nullptr,
            nullptr};
        for (int32_t step = 1; step <= 6; ++step) {
            PITCHING_RATINGS group;
            if (step <= 4) {
                group = *groups[step - 1];
            } else {
                group = step == 5 ? *groups[0] : *groups[3];
                const int32_t stuff = calc_pitch_block_stuff(step == 5 ? pitches : talent_pitches, true);
                group.stuff = uint8_t(std::clamp(stuff, 0, 255));
            }
            PITCHING_RATES rates;
            pitching_ratings_to_rates(group, rates, *this, VALUE_AT_BATS, false, false, VALUE_LEAGUE_BABIP);
            const double d = pitch_value_of_era(rates.era);
            switch (step) {
            case 1:
                out.pitching_value_ratings = to_i16(round_to_int(std::max(d, 0.0)));
                out.pitching_value = blend(round_to_int(std::max(d, 0.0)), PITCHING_KIND);
                break;
            case 2: out.pitching_value_vsl = to_i16(round_to_int(d)); break;
            case 3: out.pitching_value_vsr = to_i16(round_to_int(d)); break;
            case 4: out.pitching_value_talent = to_i16(round_to_int(d)); break;
            case 5: out.relief_value = blend(round_to_int(std::max(d, 0.0)), PITCHING_KIND); break;
            default: out.relief_value_talent = to_i16(round_to_int(d)); break;
            }
            if (step >= 5)
                continue;

            double f = d;
            if (coach) {
                f = round_to_int(f * (1 - coach->favor_pitching_to_hitting / 100.0));
                if (step == 1)
                    f = round_to_int(f * (1 + veteran_tilt(*this, *coach) / 100.0));
                if (f < 0)
                    f = 0;
            }
            if (step == 1 || step == 4) {
                const int32_t grade = rate_as_starting_pitcher(0, step == 4);
                const bool starter = by_role ? role == 11 : grade >= 3;
                if (starter) {
                    f += misc.stamina * 0.25;
                    if (grade == 3)
                        f *= 0.95;
                    if (rates.era < 4.5)
                        f += (4.5 - rates.era) * 75;
                } else {
                    const int32_t k = std::clamp(int32_t(misc.stamina) - 50, 0, 60);
                    f = (k * 0.001 + 0.6) * f;
                    if (k == 0)
                        f = std::min(f, 1300.0);
                }
                f += misc.hold / 20.0 + misc.velocity;
                if (misc.velocity >= 15)
                    f += 5 * misc.velocity - 70;
                else if (misc.velocity >= 10)
                    f += 3 * misc.velocity - 27;
            }
            switch (step) {
            case 1:
                out.overall_value = blend(round_to_int(f), TOTAL_KIND);
                out.ratings_value = to_i16(round_to_int(f));
                break;
            case 2: out.overall_value_vsl = to_i16(round_to_int(f)); break;
            case 3: out.overall_value_vsr = to_i16(round_to_int(f)); break;
            default:
                out.talent_value = to_i16(round_to_int(f));
                out.career_value = career_value_of(*this, out.talent_value, f, out.overall_value);
                break;
            }
        }
        return;
    }

    // Defence: the best of infield, catcher and outfield; ties go in that order.
    const FIELDING_RATINGS& fr = use_listed ? fielding_ratings : internal_fielding_ratings;
    const double infield =
        fr.infield_error * 0.1 + fr.infield_range * 0.7 + fr.infield_arm * 0.1 + fr.turn_doubleplay * 0.1;
    const double catcher = fr.catcher_ability * 0.7 + fr.catcher_arm * 0.3;
    const double outfield = fr.outfield_error * 0.12 + fr.outfield_range * 0.8 + fr.outfield_arm * 0.08;
    int32_t defence;
    if (infield >= catcher && infield >= outfield)
        defence = round_to_int(infield * 1.7);
    else if (catcher >= outfield)
        defence = round_to_int(catcher * 2 + 5);
    else
        defence = round_to_int(outfield * 1.3);

    // Running, always from the internal ratings.
    const int32_t s = internal_running_ratings.speed;
    const int32_t t = internal_running_ratings.stealing;
    const int32_t b = internal_running_ratings.baserunning;
    const int32_t base = s < 100 ? round_to_int(s * 0.12) : round_to_int((s - 100) / 1.7 + 12);
    int32_t caught = round_to_int(base * (100 - ((t - 100) * 0.3 + 66)) / 100);
    int32_t stolen = base;
    if (t < 120) {
        stolen = round_to_int(base * (t / 1.2) / 100);
        caught = round_to_int(caught * (t / 1.2) / 100);
    }
    out.running_value = to_i16((b + 2 * s) / 3);
    out.stealing_value = to_i16(std::max(0, round_to_int(stolen - 0.5 * caught)));
    if (coach)
        stolen += round_to_int(stolen * (-10.0 * coach->favor_speed_to_power) / 100);
    const double leadoff_bonus = (stolen - caught) / 250.0;

    const BATTING_RATINGS* groups[4] = {
        use_listed ? &batting_ratings_overall : &internal_batting_ratings_overall,
        use_listed ? &batting_ratings_vsl : &internal_batting_ratings_vsl,
        use_listed ? &batting_ratings_vsr : &internal_batting_ratings_vsr,
        use_listed ? &batting_ratings_talent : &internal_batting_ratings_talent};
    for (int32_t step = 0; step < 4; ++step) {
        BATTING_RATINGS group = *groups[step];
        if (coach) {
            auto tilt = [](auto& rating, double percent) {
                const int32_t v = rating + round_to_int(round_to_int(percent) * rating / 100.0);
                rating = decltype(+rating)(std::clamp(v, 0, 250));
            };
            int32_t power = group.power;
            tilt(power, 1.25 * coach->favor_speed_to_power);
            group.power = int16_t(power);
            int32_t contact = group.contact, eye = group.eye;
            tilt(contact, -1.25 * coach->favor_avg_to_obp);
            tilt(eye, 1.25 * coach->favor_avg_to_obp);
            group.contact = uint8_t(contact);
            group.eye = uint8_t(eye);
        }
        BATTING_RATES rates;
        batting_ratings_to_rates(*this, rates, group, VALUE_AT_BATS, false);
        const double w = rates.walks * 0.72 + rates.hit_by_pitch * 0.75 +
                         (rates.hits - rates.doubles - rates.triples - rates.home_runs - stolen - caught) * 0.9 +
                         (rates.doubles + stolen) * 1.24 + rates.triples * 1.56 + rates.home_runs * 1.95;
        const double r = rates.plate_appearances > 0 ? w / rates.plate_appearances : 0.0;
        const double v = batting_value_of_rate(r);
        const int16_t leadoff = to_i16(round_to_int((rates.obp + leadoff_bonus) * 1000));

        int32_t total;
        if (!coach) {
            total = round_to_int(v + defence);
        } else {
            const int32_t hitting = round_to_int(v * (1 + coach->favor_pitching_to_hitting / 100.0));
            const int32_t fielding =
                round_to_int(defence * (1 + round_to_int(-5.0 * coach->favor_defense_to_offense) / 100.0));
            total = round_to_int((hitting + fielding) * (1 + veteran_tilt(*this, *coach) / 100.0));
        }
        total = std::clamp(total, 0, VALUE_MAX);

        switch (step) {
        case 0:
            out.offensive_value = blend(round_to_int(v), TOTAL_KIND);
            out.overall_value = blend(total, TOTAL_KIND);
            out.ratings_value = to_i16(total);
            break;
        case 1:
            out.offensive_value_vsl = to_i16(round_to_int(v));
            out.leadoff_value_vsl = leadoff;
            out.overall_value_vsl = to_i16(total);
            break;
        case 2:
            out.offensive_value_vsr = to_i16(round_to_int(v));
            out.leadoff_value_vsr = leadoff;
            out.overall_value_vsr = to_i16(total);
            break;
        default:
            out.offensive_value_talent = to_i16(round_to_int(v));
            out.talent_value = to_i16(total);
            out.career_value = career_value_of(*this, total, total, out.overall_value);
            break;
        }
    }
}
