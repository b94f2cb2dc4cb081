// How a club judges a trade: its organisation's strength before and after
// on three scales, corrected for depth, picks and money, weighed by its
// focus and the world's trading preference.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ptrarray_append.h"
#include "model/codes.h"
#include "model/contracts/scouted_working_values.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/mail/message_frame.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

// Judges a trade for one of its two clubs and answers with a code: positive to accept, 0 for
// barely better than even, negative to refuse. evaluate_trade measures the organisation's three
// strengths with and without the trade, corrects the later ones for depth, draft picks and money,
// and divides the weighted sums to get a ratio. Refusals tied to particular players are tested on
// that ratio before verdict turns it into a band. A TRADE_STRENGTHS_BEFORE passed in lets repeated
// evaluations reuse the strengths before the trade while the organisation's list is unchanged. The
// report is only written to and does not influence the answer.
constexpr int32_t YOUNG_AGE = 24;
constexpr double DIFFICULTY_STEP = 0.007;
// Smallest ratios at which the club gives up an untouchable player, or takes on a vastly overpaid
// one while losing money on the deal.
constexpr double UNTOUCHABLE_GAIN = 1.015;
constexpr double OVERPAID_GAIN = 1.005;

// The bound is strict in both tables: a ratio must be over it in ACCEPT_BANDS but under it in
// REFUSE_BANDS.
struct VERDICT_BAND {
    double above;
    int32_t code;
};
// Highest bound first, because verdict takes the first match: 1.008 passes over 1.02 and 1.01 and
// gets 3. In rising order, anything over 1.001 would get 1.
constexpr VERDICT_BAND ACCEPT_BANDS[] = {{1.02, 5}, {1.01, 4}, {1.007, 3}, {1.003, 2}, {1.001, 1}};
// Lowest bound first for the same reason: 0.99 is not under 0.985 but is under 0.992, which gives
// -4.
constexpr VERDICT_BAND REFUSE_BANDS[] = {{0.985, -5}, {0.992, -4}, {0.995, -3}, {0.998, -2}};

int32_t rounded(double v)
{
    return int32_t(round_half_away(v));
}

// A code outside the table gives an average of 0, so is_useful then accepts a player with any
// positive value.
int32_t reference(const int16_t (&table)[LEAGUE_POSITION_CLASSES], int32_t code)
{
    return code >= 0 && code < LEAGUE_POSITION_CLASSES ? table[code] : 0;
}

// Ratios from 0.998 up to and including exactly 1.0 give -1, so an even trade is refused. Those
// above 1.0 and up to 1.001 give 0.
int32_t verdict(double r)
{
    for (const VERDICT_BAND& band : ACCEPT_BANDS)
        if (r > band.above)
            return band.code;
    for (const VERDICT_BAND& band : REFUSE_BANDS)
        if (r < band.above)
            return band.code;
    return r <= 1.0 ? -1 : 0;
}

void append_number(KELM_STRING* report, const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    report->append(text);
}

// A player coming in or going out: his salary burden and whether he adds
// to the club's depth.
struct MOVING_PLAYER {
    PLAYER* player = nullptr;
    bool useful = false;
};

// One of three things is enough: being under 24, potential above 80% of the average for his
// position class, or current value above 85% of it. With both averages at 100 that takes a
// potential of 81 or a value of 86. It reads the working values, so it has to run after the
// strength passes have set them.
bool is_useful(PLAYER* p, const LEAGUE& league)
{
    const int32_t code = stats_position_code(p, league.league_id, DATABASE::get_main_league(current_database));
    return p->age < YOUNG_AGE ||
           p->values.talent_value > rounded(0.8 * reference(league.position_potential_avg, code)) ||
           p->values.overall_value > rounded(0.85 * reference(league.position_value_avg, code));
}

// Far more money than his demand: five times it and 4,000,000 over, or
// eight times and 3,000,000 over.
bool vastly_overpaid(PLAYER* p, const LEAGUE& league)
{
    // The year is capped at the last salary entry, so a contract counter past the end does not
    // read outside the array.
    const int64_t salary = p->contract.salary[std::min<int32_t>(p->contract.current_year, PLAYER_CONTRACT_MAX_YEARS - 1)];
    int32_t demand = 0;
    int32_t years = 0;
    p->compute_contract_demand(league.league_id, true, &demand, &years);
    // The 64-bit factors keep the product from overflowing. With a demand of 500,000, a salary of
    // 4,200,000 is only 3,700,000 over and fails the first test, but it exceeds eight times the
    // demand and passes the second.
    return (salary > 5LL * demand && salary - demand > 4000000) || (salary > 8LL * demand && salary - demand > 3000000);
}

// A contract in its last year, its holder a free agent at its end.
bool expiring_to_free_agency(const PLAYER* p, const LEAGUE& league)
{
    const int32_t fa_years = league.rules_fa_minimum_years;
    // A minimum of 0 years means the league has no such free agency. The current year counts from
    // 0, so a three-year contract is in its last year at 2. A signed extension keeps the player,
    // so he does not count as expiring.
    return fa_years > 0 && p->mlb_service_years >= fa_years && p->contract.years - p->contract.current_year == 1 &&
           p->contract_extension.years == 0;
}

// The free-agency filing of the league still lies ahead.
bool filing_ahead(WORLD* world, int32_t league_id)
{
    for (int32_t i = 0; i < world->league_events.count; ++i) {
        const auto* event = static_cast<const LEAGUE_EVENT*>(world->league_events.get(i));
        // A filing dated today is no longer ahead, since the difference must be above 0. Deleted
        // events and those of other leagues are passed over.
        if (event && !event->deleted && event->type == LEAGUE_EVENT_FREE_AGENCY_FILING &&
            event->league_id == league_id && event->start_date.days_since(world->current_date) > 0)
            return true;
    }
    return false;
}

}  // namespace

// Compares the pointers in order, so the same players in a different order count as another list.
// The sizes are checked first, which keeps std::equal within both lists.
bool list_holds(const PTRARRAY& list, const std::vector<void*>& items)
{
    return size_t(list.count) == items.size() &&
           (items.empty() || std::equal(items.begin(), items.end(), list.data));
}

// Returns null both for a team not kept and for one whose organisation has changed since, so the
// caller works the strengths out anew in either case.
const TRADE_STRENGTHS_BEFORE::KEPT* TRADE_STRENGTHS_BEFORE::find(const TEAM& team,
                                                                 const PTRARRAY& organisation) const
{
    for (const KEPT& k : teams)
        if (k.team_id == team.team_id)
            return list_holds(organisation, k.organisation) ? &k : nullptr;
    return nullptr;
}

// Overwrites the team's record if there is one, so a team has at most one. find relies on this,
// because it stops at the first record with the team's id.
void TRADE_STRENGTHS_BEFORE::keep(const TEAM& team, const PTRARRAY& organisation, const int32_t (&strengths)[3],
                                  std::shared_ptr<const TEAM_STRENGTH_PASS> pass)
{
    KEPT* k = nullptr;
    for (KEPT& kept : teams)
        if (kept.team_id == team.team_id)
            k = &kept;
    if (!k) {
        teams.emplace_back();
        k = &teams.back();
        k->team_id = team.team_id;
    }
    k->organisation.assign(organisation.data, organisation.data + organisation.count);
    std::copy(std::begin(strengths), std::end(strengths), k->strengths);
    k->pass = std::move(pass);
}

// A missing database, team or league, or a side other than 0 or 1, gives -3, which is also an
// ordinary refusal code. Calls for the two sides are separate judgements, each from that club's
// own point of view.
int32_t TRADE::evaluate_trade(int side, KELM_STRING* report, TRADE_STRENGTHS_BEFORE* kept) const
{
    DATABASE* database = current_database;
    if (!database || side < 0 || side > 1)
        return -3;
    const int other = 1 - side;
    TEAM* team = database->get_team(team_id[side]);
    const LEAGUE* league = team ? database->get_league(team->league_id) : nullptr;
    if (!team || !league)
        return -3;
    const bool financial = league->rules_financials != 0;
    SCOUTED_VALUES_STEP step;

    team->build_organization_list();
    // Each list room for the whole organisation and the incoming players
    // at once: grown ten at a time, an organisation's list is copied over
    // and over.
    const int32_t room = team->player_list.count + TRADE_PLAYER_SLOTS;
    PTRARRAY organization(10, room);
    for (int32_t i = 0; i < team->player_list.count; ++i)
        append_item(organization, team->player_list.get(i));
    const TRADE_STRENGTHS_BEFORE::KEPT* known = kept ? kept->find(*team, organization) : nullptr;
    int32_t strengths[3];
    if (known) {
        std::copy(std::begin(known->strengths), std::end(known->strengths), strengths);
    } else {
        // The pass is handed to keep straight after it ran, before the passes for the roster after
        // the trade.
        calc_team_strengths(*team, &organization, strengths);
        if (kept)
            kept->keep(*team, organization, strengths, keep_last_strength_pass());
    }
    // As the report's labels below show, index 0 is current value, 1 is future current value and 2
    // is prospects. The same order holds for the strengths after the trade.
    const int32_t ob = strengths[0];
    const int32_t cb = strengths[1];
    const int32_t tb = strengths[2];
    // The passes before leave each player's working values and active mark
    // as the potential pass worked them out; the passes after do the same
    // for everyone staying and coming. For those not staying (all, should
    // the foreigner rules end the evaluation first) the kept strengths
    // have that pass run on them alone: it marks and prices player by
    // player.
    const auto leave_as_before = [&](const PTRARRAY& players) {
        if (known)
            team->calc_team_strength(&players, 2);
    };

    std::vector<MOVING_PLAYER> incoming;
    std::vector<MOVING_PLAYER> outgoing;
    PTRARRAY after(10, room);
    PTRARRAY leaving;
    // The trade's named players gathered once: every player of the
    // organisation is looked for among them. The empty slots hold id 0,
    // named once for them all.
    int32_t named[2 * TRADE_PLAYERS_USED];
    int32_t named_count = 0;
    bool empty_slot = false;
    // Both sides' ids are gathered, so a player named as incoming who is already in the
    // organisation is taken out here and added once below, not counted twice.
    for (const auto& ids : player_id)
        for (int slot = 0; slot < TRADE_PLAYERS_USED; ++slot) {
            if (ids[slot] != 0)
                named[named_count++] = ids[slot];
            else
                empty_slot = true;
        }
    if (empty_slot)
        named[named_count++] = 0;
    for (int32_t i = 0; i < organization.count; ++i) {
        auto* p = static_cast<PLAYER*>(organization.get(i));
        const bool traded = std::find(named, named + named_count, p->id) != named + named_count;
        if (!traded)
            append_item(after, p);
        else
            append_item(leaving, p);
    }
    for (int slot = 0; slot < TRADE_PLAYER_SLOTS; ++slot) {
        PLAYER* p = player_id[other][slot] ? database->get_player(player_id[other][slot]) : nullptr;
        if (!p)
            continue;
        // The first incoming player who breaks the foreigner rules ends the evaluation with -9. No
        // pass over the later roster will follow, so the whole organisation is restored, not just
        // the leaving players.
        if (!league->check_foreigner_rules(p->id, team->team_id, true, false)) {
            leave_as_before(organization);
            return -9;
        }
        append_item(after, p);
        incoming.push_back({p, false});
    }
    for (int slot = 0; slot < TRADE_PLAYER_SLOTS; ++slot)
        if (PLAYER* p = player_id[side][slot] ? database->get_player(player_id[side][slot]) : nullptr)
            outgoing.push_back({p, false});

    leave_as_before(leaving);
    int32_t strengths_after[3];
    // The pass that worked the kept strengths out serves the staying
    // players' entries.
    if (known && known->pass)
        calc_team_strengths_after(*team, &after, *known->pass, strengths_after);
    else
        calc_team_strengths_after(*team, &after, !known, strengths_after);
    // Current value and prospects are corrected further down for depth, money and picks; the
    // future value stays as the pass gave it.
    int32_t oa = strengths_after[0];
    const int32_t ca = strengths_after[1];
    int32_t ta = strengths_after[2];

    int32_t useful = 0;
    int32_t depth = 0;
    int64_t burden_in = 0;
    int64_t burden_out = 0;
    // Incoming players count +1 and outgoing ones -1, so useful and depth end up as net changes.
    // Two useful players for one useful and one other give useful 1 and depth -1.
    for (int pass = 0; pass < 2; ++pass) {
        const int32_t sign = pass == 0 ? 1 : -1;
        for (MOVING_PLAYER& m : pass == 0 ? incoming : outgoing) {
            PLAYER* p = m.player;
            // In a league without financials both burdens stay 0, and the money terms below are
            // skipped too.
            if (financial)
                (pass == 0 ? burden_in : burden_out) += p->calc_salary_burden();
            if (report) {
                report->append(p->get_full_name(false).c_str());
                report->append(": CURRENT ");
                report->append_int(p->values.overall_value);
                report->append("| POTENTIAL ");
                report->append_int(p->values.talent_value);
                report->append("| CAREER ");
                report->append_int(p->values.career_value);
                report->append("\n");
            }
            m.useful = is_useful(p, *league);
            (m.useful ? useful : depth) += sign;
        }
        if (report)
            report->append("\n");
    }

    // Value of a first-round pick, divided by the round for later ones. With averages of 40 and 50
    // it is 70 - 50 = 20: giving up a first-rounder costs 20, receiving one adds 19. The club thus
    // values its own picks slightly higher. If the base is below 1, picks count for nothing, and
    // an empty slot's round of 0 is never divided by.
    const int32_t base = rounded(1.75 * league->position_value_avg[0]) - league->position_value_avg[5];
    if (base >= 1)
        for (int slot = 0; slot < TRADE_PICK_SLOTS; ++slot) {
            if (draft_round[side][slot] > 0)
                ta -= rounded(double(base) / draft_round[side][slot]);
            if (draft_round[other][slot] > 0)
                ta += rounded(0.95 * base / draft_round[other][slot]);
        }

    // The first useful player gained adds 20 and each further one 30, so two add 50. Losses weigh
    // more: one costs 50 and two cost 125. Other players matter only when the club ends up with
    // fewer, at 20 for one and 60 for two.
    if (useful > 0)
        oa += 20 + 30 * (useful - 1);
    if (useful < 0)
        oa -= 50 + 75 * (-useful - 1);
    if (depth < 0)
        oa -= 20 + 40 * (-depth - 1);

    const WORLD_SETTINGS& settings = database->world->settings;
    const TEAM* partner = database->get_team(team_id[other]);
    // Dealing with a human-run club scales the ratio. At a difficulty of 2 the factor is 0.986, so
    // a trade that is exactly even gets -4 instead of -1.
    const double human_factor =
        partner && partner->human_team ? 1.0 - DIFFICULTY_STEP * settings.trading_difficulty : 1.0;
    // A higher preference moves weight from current and future value to prospects. For a club
    // without a special focus, 0 gives weights of 2.5, 2.0 and 1.0, and 2 gives 1.5, 3.0 and 0.5.
    const double q = settings.trading_preference;
    double wc = 2.5 - 0.5 * q;
    double wp = 2.0 + 0.5 * q;
    double wf = 1.0 - 0.25 * q;
    if (team->team_focus == FOCUS_WIN_NOW) {
        wc = 5.5 - 0.5 * q;
    } else if (team->team_focus == FOCUS_REBUILDING) {
        wc = 2.8 - 0.5 * q;
        wp = 3.0 + 0.5 * q;
        wf = 1.3 - 0.25 * q;
    }

    // What the club gains in money: cash received less cash paid, less the salaries taken on, plus
    // those shed. Receiving 1,000,000 while swapping a burden of 5,000,000 for one of 3,000,000
    // makes 3,000,000. The first operand is widened so that the whole sum is done in 64 bits.
    const int64_t money = int64_t(cash[other]) - cash[side] - burden_in + burden_out;
    const int64_t threshold = league->rules_player_salary[0];
    if (financial && (money > threshold || money < -threshold)) {
        // The club gains money and loses on none of the three scales, so it accepts at once. This
        // comes before the report is completed and before the refusals tied to single players.
        if (money > 0 && oa >= ob && ca >= cb && ta >= tb)
            return 1;
        const uint32_t salary4 = league->rules_player_salary[4];
        // No salary level to price the money against: no money term.
        if (salary4 != 0) {
            // Turns money into value points. With an average of 50 and a salary level of
            // 5,000,000, a gain of 20,000,000 is 200 points. For a club without a special focus
            // that adds 5 when it has no free budget, but only 2 when it has a little.
            const double m = double(league->position_value_avg[5]) / salary4 * double(money);
            const int32_t budget = team->compute_free_budget();
            // The richer the club, the less the money counts. The higher salary level is tested
            // first, or a club above both would stop at the lower one.
            const int32_t w = budget > int64_t(league->rules_player_salary[7])   ? 10
                              : budget > int64_t(league->rules_player_salary[6]) ? 7
                              : budget > 0                                       ? 3
                                                                                 : 1;
            const int32_t divisor = team->team_focus == FOCUS_REBUILDING ? 20
                                    : team->team_focus == FOCUS_WIN_NOW  ? 100
                                                                         : 40;
            oa += rounded(m / divisor / w);
        }
    }

    const double before = wf * cb + wc * ob + wp * tb;
    // With weights of 2.5, 2.0 and 1.0 and strengths of 100 current, 50 prospects and 40 future,
    // the sum before is 390. Raising current value to 104 makes 400 and a ratio of about 1.026,
    // which verdict answers with 5. A sum of 0 is not divided by; the ratio is then the human
    // factor alone.
    const double r = before != 0.0 ? human_factor * (wf * ca + wc * oa + wp * ta) / before : human_factor;

    if (report) {
        const char* name = team->name.c_str();
        const auto line = [&](const char* label, int32_t value) {
            report->append(label);
            report->append_int(value);
        };
        const auto change = [&](int32_t delta) {
            report->append(" (");
            report->append_int(delta);
            report->append(")\n");
        };
        report->append("\n");
        report->append(name);
        report->append(" values BEFORE trade: \n");
        line("Team total current value = ", ob);
        report->append("\n");
        line("Team prospects value = ", tb);
        report->append("\n");
        line("Team future current value = ", cb);
        report->append("\n");
        report->append("\n");
        report->append(name);
        report->append(" values AFTER trade: \n");
        // This figure already includes the depth and money corrections, so the change shown can
        // differ from what the players alone bring.
        line("Team total current value (incl. effect of $$)= ", oa);
        change(oa - ob);
        line("Team prospects value = ", ta);
        change(ta - tb);
        line("Team future current value = ", ca);
        change(ca - cb);
        report->append("Monetary value = ");
        // Clamped to 32 bits for the text only, so a huge sum shows as the limit instead of
        // wrapping round.
        report->append(money_text(int32_t(std::clamp<int64_t>(money, INT32_MIN, INT32_MAX))).c_str());
        report->append("\n");
        report->append("Value weights:\n");
        append_number(report, "Current %.2f", wc);
        append_number(report, " - Prospects %.2f", wp);
        append_number(report, " - Future %.2f\n", wf);
        report->append("Result ( if > 1.0 then trade accepted):\n");
        // Printed before the refusals below, so the report can show 1.0040 for a trade that is
        // answered with -7.
        append_number(report, "%.4f\n", r);
    }

    // These refusals override the bands, and the first that applies is returned. At 1.012 the
    // verdict would be 4, but one untouchable player among the outgoing makes it -7.
    if (r < UNTOUCHABLE_GAIN)
        for (const MOVING_PLAYER& m : outgoing)
            if (m.player->trade_status == UNTOUCHABLE)
                return -7;
    if (r < OVERPAID_GAIN && financial && money < 0)
        for (const MOVING_PLAYER& m : incoming)
            if (vastly_overpaid(m.player, *league))
                return -6;
    if (financial) {
        // With 162 games per team the bound is 146, so this holds from 147 on.
        const bool late = team->standing.g > rounded(0.9 * league->rules_schedule_games_per_team);
        // In the offseason, expiring contracts matter only until the league's free-agency filing;
        // after that date this refusal no longer applies.
        const bool open_market = league->league_state == LEAGUE_STATE_REGULAR_SEASON ||
                                 league->league_state == LEAGUE_STATE_PLAYOFFS ||
                                 (league->league_state == LEAGUE_STATE_OFFSEASON &&
                                  filing_ahead(database->world, league->league_id));
        // A single incoming player about to become a free agent is enough to refuse, however good
        // the ratio is.
        if (late && open_market)
            for (const MOVING_PLAYER& m : incoming)
                if (expiring_to_free_agency(m.player, *league))
                    return -8;
    }
    return verdict(r);
}
