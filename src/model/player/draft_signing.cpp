// Who enters the amateur draft pool, how hard a drafted amateur is to sign,
// and his side of the signing talks: the offer he will take, his answers
// and his patience.
//
// The league's "modern labor rules" (drafted players never hold out) are its
// "Enable 2012 CBA rule changes" setting, cba_2012_rules.

#include <algorithm>
#include <cstdint>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Remainder from 0 to m - 1 for negative seeds too, where % alone keeps the sign: -7 with m 5
// gives -2, then 3. m must be above 0.
int32_t seed_mod(int32_t seed, int32_t m)
{
    return ((seed % m) + m) % m;
}

// The league's money unit; a damaged unit of 0 or less counts as 1.
int32_t money_unit(const LEAGUE* league)
{
    return league && league->money_rounding_unit > 0 ? league->money_rounding_unit : 1;
}

// Drops the part below a whole unit, toward 0: 1,234 with unit 100 becomes 1,200. The unit must
// not be 0, which money_unit sees to.
int32_t cut_to_unit(int64_t amount, int32_t unit)
{
    const int64_t cut = unit * (amount / unit);
    return static_cast<int32_t>(std::clamp<int64_t>(cut, INT32_MIN, INT32_MAX));
}

int32_t clamp32(int64_t x)
{
    return static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
}

// The worth of a recorded offer: its bonus plus what its major-league
// contract pays above the minimum.
int64_t offer_worth(const SIGNING_RECORD& record, const LEAGUE* league)
{
    // byte1 tells whether a contract is included, byte2 is its years and value2 its yearly salary.
    // A bonus of 500,000 with 3 years at 1,078,000 and a minimum of 490,000 is worth 500,000 + 3 x
    // 588,000 = 2,264,000.
    int64_t worth = record.value1;
    if (record.byte1) {
        const int64_t minimum = league ? static_cast<int64_t>(league->rules_minimum_salary) : 0;
        worth += static_cast<int64_t>(record.byte2) * (record.value2 - minimum);
    }
    return worth;
}

// A deadline of the draft league (any league when he has none) falls today
// and is still open.
bool signing_deadline_today(int32_t draft_league_id)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return false;
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        if (!event || event->type != LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE || event->event_over || event->deleted)
            continue;
        if (draft_league_id > 0 && event->league_id != draft_league_id)
            continue;
        if (event->start_date.year == world->current_date.year &&
            event->start_date.month == world->current_date.month && event->start_date.day == world->current_date.day)
            return true;
    }
    return false;
}

// Whether he answers today, by the days since the offer.
bool answers_today(const PLAYER& p)
{
    if (signing_deadline_today(p.draft_league_id))
        return true;
    const WORLD* world = current_database ? current_database->world : nullptr;
    // The chance of an answer grows with the wait: 1 in 10 up to day 2, 1 in 7 on days 3 and 4, 1
    // in 5 up to day 7, 1 in 3 up to day 10, then a coin flip. Each call draws anew, so asking
    // twice a day raises it.
    const int32_t d = world ? world->current_date.days_since(p.signing_record_a.date) : 0;
    if (d > 10)
        return !rand_coin_flip();
    if (d >= 8)
        return random_1_to_n(3) == 1;
    if (d >= 5)
        return random_1_to_n(5) == 1;
    if (d < 3)
        return random_1_to_n(10) == 1;
    if (d <= 4)
        return random_1_to_n(7) == 1;
    return true;
}

}  // namespace

// Drawn from a fixed seed, so the answer stays the same between calls: seed2 of 5 or 126 exempts
// him, 12 doesn't.
bool PLAYER::is_draft_exempt() const
{
    return !college && draft_class_flag >= 2 && draft_class_flag <= 5 && seed_mod(seed2, 121) < 10;
}

// Gives 1 to 5 from his seeds, age and traits; team 0 stands for no particular team and uses a
// fixed base. A collegian of 20 with seed1 199 starts at 199 % 5 + 1 = 5 and loses 2 for his age,
// leaving 3.
int32_t PLAYER::get_signability_for_team(int32_t for_team_id) const
{
    if (!college && is_draft_exempt())
        return 1;
    int32_t b = 0;
    if (college) {
        b = for_team_id != 0 ? seed_mod(seed1, 5) + 1 : 4;
        if (age <= 20)
            --b;
        if (age < 22)
            --b;
    } else {
        const int32_t c = for_team_id != 0 ? seed_mod(seed3, 4) + 2 : 5;
        // With intelligence 0, seed1 10 is below 20 and turns a 5 into 2, while 199 leaves it at
        // 5.
        b = seed_mod(seed1, 200) < personality_intelligence + 20 ? c - 3 : c;
        if (seed_mod(seed2, 4) == 1 && personality_intelligence > 120)
            b = 1;
    }
    if (draft_flag_b)
        b += 2;
    // The sum can run from -1 to 7. answer_draft_signing_offer uses the result less 2 as an array
    // index, so the upper bound of 5 matters there.
    return std::clamp(b, 1, 5);
}

bool PLAYER::is_draft_eligible(int32_t for_team_id) const
{
    if (const TEAM* team = team_by_id(for_team_id))
        if (will_hold_out(team->league_id))
            return false;
    if (!college && is_draft_exempt())
        return false;
    if (college) {
        const LEAGUE* league = league_by_id(league_id);
        // An age maximum of 0 means the league sets none, so age alone opens nothing.
        if (league && league->roster_age_maximum > 0 && age >= league->roster_age_maximum && draft_class_flag != 1)
            return true;
    }
    // Classes above 2 are open to everyone; class 2 needs a named team for which his signability
    // is 3 or more.
    return draft_class_flag != 1 &&
           (draft_class_flag > 2 || (for_team_id != 0 && get_signability_for_team(for_team_id) > 2));
}

bool PLAYER::will_hold_out(int32_t for_league_id) const
{
    const LEAGUE* league = league_by_id(for_league_id);
    if (!league || league->cba_2012_rules || draft_round != 1 || draft_overall_pick >= 30 || age < 20)
        return false;
    // The greater his greed, the more seeds pass: with greed 100, seed1 230 gives 50 and he may
    // hold out. Picks 6 to 29 must also pass the seed3 test below.
    if (seed_mod(seed1, 180) >= personality_greed)
        return false;
    return draft_overall_pick <= 5 || seed_mod(seed3, 4) == 1;
}

// The result tells whether the league's rules allow such a contract, not whether he holds out;
// will_hold_out decides that. Either pointer may be null, and both values are 0 when the result is
// false.
bool PLAYER::calc_holdout_contract(int32_t* years, int32_t* salary) const
{
    int32_t y = 0;
    int32_t s = 0;
    const LEAGUE* league = league_by_id(draft_league_id);
    const bool held = league && !league->cba_2012_rules;
    if (held) {
        y = std::max<int32_t>(league->rules_salary_arbitration_minimum_years, 2);
        if (draft_overall_pick == 1 && seed_mod(seed1, 2) == 0)
            ++y;
        const int64_t v = amateur_value;
        // With value 2,000,000 and greed 100 this gives 2,500,000. A top-3 pick whose seed3 passes
        // adds (1,000,000 + 1,000,000) / 4, for 3,000,000.
        int64_t a = v + round_to_int(personality_greed * static_cast<double>(v) / 400.0);
        if (draft_overall_pick < 4 && seed_mod(seed3, 100) < personality_greed)
            a += (round_to_int(personality_greed * static_cast<double>(v) / 200.0) + v / 2) / 4;
        const int64_t step = money_unit(league);
        // Cuts a third of the amount down to steps of ten money units; a quarter of that is the
        // salary. 3,000,000 with unit 100 gives k 1,000 and 250,000 a year, unless twice the
        // minimum salary is more.
        const int64_t k = a / 3 / (10 * step);
        s = clamp32(std::max<int64_t>(10 * step * k / 4, 2 * static_cast<int64_t>(league->rules_minimum_salary)));
    }
    if (years)
        *years = y;
    if (salary)
        *salary = s;
    return held;
}

void PLAYER::make_draft_signing_offer(int32_t for_team_id)
{
    const int32_t s = get_signability_for_team(for_team_id);
    int32_t p = 50;
    switch (s) {
    case 1: p = 100; break;
    case 2: p = 95 + personality_greed / 40; break;
    case 3: p = personality_greed / 20 + 80; break;
    case 4: p = 70; break;
    default: p = 50; break;
    }
    int64_t c = round_to_int(amateur_value / 100.0 * p);
    const LEAGUE* league = league_by_id(draft_league_id);
    if (league) {
        int32_t r = draft_round;
        // With a supplemental round, its picks and all rounds after the first move down one place:
        // round 2 is looked up as 3, while a regular first-round pick stays at 1.
        if (draft_supplemental || (r > 1 && league->draft_has_supplemental_round))
            ++r;
        const int32_t f = league->get_draft_bonus_demand(r, draft_pick);
        c += c / 10;
        // The slot's demand lifts a low figure. At signability 5, a value of 1,000,000 gives
        // 500,000, then 550,000 with the tenth added; against a demand of 1,200,000 it becomes
        // 900,000.
        if (c < f)
            c = s == 5 ? round_to_int(0.75 * f) : s == 4 ? round_to_int(0.9 * f) : f;
    }
    signing_record_a.value1 = is_draft_exempt() ? amateur_value : cut_to_unit(c, money_unit(league));
    if (will_hold_out(draft_league_id)) {
        int32_t years = 0;
        int32_t salary = 0;
        calc_holdout_contract(&years, &salary);
        signing_record_a.byte1 = 1;
        signing_record_a.value2 = cut_to_unit(round_to_int(salary * 1.1), money_unit(league));
        // The years go into a single byte, hence the limit of 255.
        signing_record_a.byte2 = static_cast<uint8_t>(std::clamp(years, 0, 255));
    }
    signing_record_a.byte4 = 1;
}

// Returns 1 when he signs, 0 when he refuses but keeps talking, 2 when talks are over and 3 when
// he gives no answer yet. A 3 leaves both records and the counter as they were, so the same offer
// can be put to him again later.
int32_t PLAYER::answer_draft_signing_offer()
{
    SIGNING_RECORD& a = signing_record_a;
    if (!a.byte5 || a.byte3)
        return 3;
    if (!answers_today(*this))
        return 3;
    if (will_hold_out(draft_league_id) && !a.byte1)
        return 3;

    const LEAGUE* league = league_by_id(draft_league_id);
    const int32_t s = get_signability_for_team(draft_team_id);
    int32_t p = 100;
    if (s != 1) {
        const int32_t share[4] = {personality_greed / 20 + 90, 80, 70, 50};
        // Signability 2 to 5 picks entry 0 to 3. Greed can push the first share past 100, as 240 /
        // 20 + 90 = 102, so it is capped.
        p = std::min(100, share[s - 2]);
    }
    const int64_t minimum = is_draft_exempt() ? amateur_value : round_to_int(amateur_value / 100.0 * p);
    const int64_t worth = offer_worth(a, league);
    int32_t holdout_years = 0;
    calc_holdout_contract(&holdout_years, nullptr);
    // One year beyond his own demand is still accepted: if he wants 3, then 4 passes and 5 is too
    // long.
    const bool too_long = a.byte1 && a.byte2 > holdout_years + 1;

    int32_t code = 2;
    // The order matters: an offer worth less than the previous one is refused even if it reaches
    // his minimum.
    if (worth < offer_worth(signing_record_b, league)) {
        ++signing_bonus_counter;
        code = 7;
    } else if (too_long) {
        code = 6;
    } else if (worth >= minimum) {
        code = 1;
    }
    a.byte4 = static_cast<uint8_t>(code);
    // Stored only after the comparison above; any earlier, the offer would be measured against
    // itself.
    signing_record_b.value1 = a.value1;
    signing_record_b.byte1 = a.byte1;
    a.byte3 = 1;
    if (code == 1)
        return 1;
    // The counter can step past the patience (a lower offer counts twice):
    // talks end once it is reached, not only when it lands on it.
    return signing_bonus_counter >= get_draft_signing_patience(draft_team_id) ? 2 : 0;
}

// The count of offers at which talks end. Signability 2 with seed1 199 gives 1 + 3 = 4;
// signability 5 gives 199 % 3 + 7 = 8.
int32_t PLAYER::get_draft_signing_patience(int32_t for_team_id) const
{
    switch (get_signability_for_team(for_team_id)) {
    case 1: return 2;
    case 2: return seed_mod(seed1, 2) + 3;
    case 3: return seed_mod(seed1, 2) + 4;
    case 4: return seed_mod(seed1, 3) + 5;
    default: return seed_mod(seed1, 3) + 7;
    }
}

// Must run before each answer: it marks the offer as open and unanswered, and dates it so that the
// days of waiting start from today.
void PLAYER::register_draft_signing_offer()
{
    if (current_database && current_database->world)
        signing_record_a.date = current_database->world->current_date;
    signing_record_a.byte3 = 0;
    signing_record_a.byte4 = 0;
    signing_record_a.byte5 = 1;
    ++signing_bonus_counter;
}

void PLAYER::clear_draft_signing_offers()
{
    signing_bonus_counter = 0;
    for (SIGNING_RECORD* record : {&signing_record_a, &signing_record_b}) {
        // The reset wipes the whole record, so the date is taken out first and put back after.
        const CALENDAR_DATE date = record->date;
        *record = SIGNING_RECORD{};
        record->date = date;
    }
}
