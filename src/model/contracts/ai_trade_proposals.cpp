// The computer general managers' trade proposals of one league's day: a
// proposing team, a player it can spare, a partner that wants him and what
// the partner gives back, balanced with prospects, cash and picks, checked
// by the trade rules and judged by both sides; then made, or offered by
// letter to a human-run partner.
//
// The draws, in order: every loop draws its team from its list; within a
// trade the gap balancing's prospects, the pattern's extras, the salary
// cash (a coin, then a coin or the market), the evaluation and the
// sweeteners (one in three, then a coin, a round and the first round's one
// in ten).

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/codes.h"
#include "model/contracts/ai_trade_context.h"
#include "model/contracts/scouted_working_values.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/trade_letters.h"
#include "model/player/player.h"
#include "model/season/playoff_series.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// The decision kind handed to ai_may_manage in two places: prepare lists as proposers the clubs
// whose trades the computer may decide, and act asks the same of the partner to choose between
// making the trade and sending a letter.
constexpr int32_t TRADE_DECISIONS = 4;
// Indexed by the trading frequency setting plus 2, so a setting of 0 gives 4 attempts. The pattern
// loops count from 0 up to and including their limit: 4 attempts draw 5 proposers where the limit
// is attempts, and 9 where it is twice that.
constexpr int32_t ATTEMPTS_BY_FREQUENCY[] = {1, 3, 4, 8, 15};  // Very Low .. Very High
constexpr int32_t SMALL_MARKET = 5;
constexpr int32_t BIG_MARKET = 8;
// A salary difference up to and including this sum is left alone. Above it cash may be added, cut
// off at MOST_CASH.
constexpr int32_t CASH_GAP = 500000;
constexpr int32_t MOST_CASH = 3000000;
constexpr int32_t MOST_SWEETENER_ROUND = 5;
// Team ids above this (none a world makes) are found by a search.
constexpr int32_t MOST_PLACED_TEAM_ID = 65535;

int32_t rounded(double v)
{
    return int32_t(round_half_away(v));
}

// Makes a draw at each call, so its place in a chain of conditions decides whether the draw
// happens at all, and with it which numbers all later draws receive.
bool one_in(int32_t n)
{
    return rand_1_to_n(n) == 1;
}

// A pitcher whose role lies outside 11..13 counts as a middle reliever: role 0 gives 12, while a
// shortstop gives his position, 6. The counts in fill_need and the reference values both use this
// code, so the two must keep agreeing.
int32_t position_code_of(const PLAYER& p)
{
    if (p.position == 1)
        return p.role >= 11 && p.role <= 13 ? p.role : 12;
    return p.position;
}

// The league's reference current value of the player's position (pitchers
// by role).
int32_t reference_value(const LEAGUE* league, const PLAYER& p)
{
    // Without a league, or with a code outside its table, the reference is 0. The bars built on it
    // as a share then fall to 0 too and hold back no player of positive value.
    const int32_t code = position_code_of(p);
    return league && code >= 0 && code < LEAGUE_POSITION_CLASSES ? league->position_value_avg[code] : 0;
}

TEAM* team_of(int32_t id)
{
    return current_database->get_team(id);
}

LEAGUE* league_of(const TEAM* team)
{
    return team ? current_database->get_league(team->league_id) : nullptr;
}

bool human(const TEAM* team)
{
    return team->human_team != 0;
}

// A team that has not played yet gets 0.0, which reads as a losing record. Callers that mean a
// real record also test standing.g.
double win_share(const TEAM* team)
{
    return team->standing.g > 0 ? double(team->standing.w) / team->standing.g : 0.0;
}

int32_t market_of(const TEAM* team)
{
    return team->finances.market;
}

// Takes null and answers false, so a pick can be passed in unchecked. Callers rely on this and put
// it ahead of tests that read the player.
bool spare_able(const PLAYER* p)
{
    return p && p->days_until_tradeable == 0 && !p->was_traded && DATABASE::player_not_in_open_trade(p->id);
}

// The player's 20-80 rating, 15 lower for a pitcher who would not start in
// the league.
int32_t trade_rating(AI_TRADE_CONTEXT& c, PLAYER* p, const TEAM* team)
{
    int32_t n = p->get_rating_20_80(team->league_id, true);
    // A pitcher rated 55 whose starter grade is 2 comes out at 40, which moves him into a weaker
    // price band in the patterns that set the return by this number.
    if (p->position == 1 && c.grades.starter_grade(p, team->league_id, false) < STARTER_GRADE)
        n -= 15;
    return n;
}

// A prospect of the grade band (weaker bands when empty), not named yet.
PLAYER* add_prospect(AI_TRADE_CONTEXT& c, TRADE* trade, int side, TEAM* team, int32_t band)
{
    // The prospect's draw is spent even when he is then refused. A refused pick is not replaced by
    // another: the trade simply goes on without him, so the extras of a pattern are upper limits
    // and not promises.
    PLAYER* p = c.pick_prospect(team, band);
    if (!p || trade->has_player(p->id) || !spare_able(p))
        return nullptr;
    return trade->add_player(side, p->id) ? p : nullptr;
}

// The lowest evaluation each side may reach for the trade to go through: r0 for the proposer, r1
// for the partner, the human values applying when the partner is human-run. Callers fill it by
// position, so LIMITS{-2, 0, -1, -5} lets the proposer go to -2 against a computer partner but not
// below 0 against a human one, and a human partner's side go to -5. Reordering the fields would
// silently change those calls.
struct LIMITS {
    int32_t r0 = -1;
    int32_t r0_human = 0;
    int32_t r1 = -1;
    int32_t r1_human = -3;
};

// Pattern 7 is the default case, so an unknown pattern also gets a valid counter. The run method
// reads the counter before it has checked the pattern and depends on that.
int32_t* counter_of(DATABASE* database, int32_t pattern)
{
    switch (pattern) {
    case 1: return &database->trade_2ndbest_count;
    case 2: return &database->trade_2ndbest_pitcher_count;
    case 3: return &database->trade_2ndbest_prospect_count;
    case 4: return &database->trade_starter_swap_count;
    case 5: return &database->trade_star_prospect_count;
    case 6: return &database->trade_block_prospect_count;
    default: return &database->trade_block_2ndbest_count;
    }
}

// One run of one pattern. Throughout, x is the proposing team and side 0 of the trade, y the
// partner and side 1, and xp and yp are the main players they give. The object holds a reference
// to the context and must not outlive it.
class PROPOSALS {
public:
    PROPOSALS(AI_TRADE_CONTEXT& context, int32_t pattern) : c(context), pattern(pattern) {}

    bool run();

private:
    using EXTRAS = std::function<void(TRADE*)>;

    TEAM* random_proposer() { return draw(c.proposers); }
    TEAM* random_partner() { return draw(c.partners); }
    // Draws with replacement: the same team can come up again in later rounds of a loop. An empty
    // list gives null without spending a draw.
    static TEAM* draw(const PTRARRAY& list)
    {
        return list.count > 0 ? static_cast<TEAM*>(list.get(rand_1_to_n(list.count) - 1)) : nullptr;
    }

    // Whether the team has players to spare at the code: three catchers, or two at another
    // position. The code indexes the counts directly and must lie in 0..13. A team without a need
    // record counts 0 and does not qualify.
    bool qualifies(const TEAM* team, int32_t code) const
    {
        const AI_TRADE_NEED* need = c.find_need(team->team_id);
        const int32_t count = need ? need->counts[code] : 0;
        return count > (code == POSITION_CATCHER ? 2 : 1);
    }
    // A human-run partner is left out in online league mode, so no offers by letter arise there.
    bool may_ask(TEAM* x, TEAM* y) const
    {
        if (!y || y == x)
            return false;
        return !(human(y) && current_database->world->settings.online_league_mode);
    }
    // A partner player Y may give: not untouchable, not already asked for
    // in a pending offer from X.
    static bool partner_player_free(const PLAYER* p, const TEAM* x)
    {
        // Reads the player at once, so he must not be null. The callers test him with spare_able
        // or good_backup first.
        return p->trade_status != UNTOUCHABLE && !DATABASE::player_requested_from_team(p->id, x->team_id);
    }
    // For a human-run partner the coin alone can settle it: half the time his player is asked for
    // without looking at the proposer's need. For a computer partner no coin is drawn.
    bool interested(TEAM* x, TEAM* y, PLAYER* yp)
    {
        if (human(y))
            return rand_coin_flip() || c.team_wants_player(yp, x);
        return c.team_wants_player(yp, x);
    }
    PLAYER* backup(TEAM* team, int32_t code) { return c.pick_at_position(team, code, true); }
    PLAYER* starter(TEAM* team, int32_t code) { return c.pick_at_position(team, code, false); }
    // The null test in spare_able must stay first, since the rest reads the player. With a
    // reference value of 1000 the bar is 800, and a player exactly at it passes.
    bool good_backup(const PLAYER* p, int32_t min_age) const
    {
        return spare_able(p) && p->values.overall_value >= rounded(0.8 * reference_value(c.league, *p)) &&
               p->age >= min_age;
    }

    bool attempt(TEAM* x, TEAM* y, PLAYER* xp, PLAYER* yp, bool gap, const EXTRAS& extras, const LIMITS& limits);
    void gap_balance(TRADE* trade, TEAM* x, TEAM* y, PLAYER* xp, PLAYER* yp);
    void act(TRADE* trade, TEAM* x, TEAM* y);

    bool position_swap(int32_t outer, int32_t inner, int32_t last_code, bool pitchers);
    bool veteran_for_prospects();
    bool starter_swap();
    bool expiring_veteran();
    bool block_for_prospects();
    bool block_for_fit();
    void add_reliever(TRADE* trade, int side, TEAM* team);

    AI_TRADE_CONTEXT& c;
    int32_t pattern;
};

// The side whose player is worth less adds a prospect of the band the gap grade names. Grade and
// band run the same way: a large gap is grade 1 and asks for a band 1 prospect, a slight one is
// grade 4 and asks for band 4. At -2 the proposer adds a band 2 prospect, at 3 the partner adds
// one of band 3, and at 0 nobody adds anything.
void PROPOSALS::gap_balance(TRADE* trade, TEAM* x, TEAM* y, PLAYER* xp, PLAYER* yp)
{
    if (!xp || !yp)
        return;
    const int32_t g = AI_TRADE_CONTEXT::value_gap_grade(xp, yp);
    if (g < 0)
        add_prospect(c, trade, 0, x, -g);
    else if (g > 0)
        add_prospect(c, trade, 1, y, g);
}

void PROPOSALS::act(TRADE* trade, TEAM* x, TEAM* y)
{
    // The shared scouted-values step holds only while nothing it read changes, so it ends before
    // the trade can move players.
    c.close_evaluations();
    if (y->ai_may_manage(TRADE_DECISIONS)) {
        make_trade(trade);
    } else {
        // A partner the computer may not manage for is not traded with directly: the trade is
        // marked as the computer's offer, accepted from its side, and goes out by letter.
        trade->accepted = 1;
        trade->ai_offer = 1;
        compose_trade_proposal(x, y, trade);
    }
    // Raised for a trade sent as a letter just as for one made, and without regard to what
    // make_trade answers. The run method finds out from this counter whether the pattern achieved
    // something.
    ++*counter_of(current_database, pattern);
    c.listed_teams.clear();
    c.refresh_teams(x->team_id, y->team_id);
}

// Drafts one trade from the two main players and judges it. The order matters: the players are all
// in before the cash is worked out from their salaries, the rules are checked on the complete
// draft, and the two sides are evaluated last. A failure at any step leaves the record emptied and
// closed.
bool PROPOSALS::attempt(TEAM* x, TEAM* y, PLAYER* xp, PLAYER* yp, bool gap, const EXTRAS& extras,
                        const LIMITS& limits)
{
    // The trade's checks and evaluations rebuild both clubs' lists, and a
    // trade made may rebuild any club's: the next pick compares its list,
    // whichever way the attempt ends.
    struct LISTS_WRITTEN {
        AI_TRADE_CONTEXT& c;
        ~LISTS_WRITTEN() { c.lists_may_change(); }
    } written{c};
    TRADE* trade = DATABASE::get_or_create_trade(x->team_id, y->team_id);
    if (!trade)
        return false;
    // The record may be one that already existed for the two clubs, so it is emptied before the
    // new draft is written into it.
    trade->clear();
    trade->add_player(0, xp->id);
    if (yp)
        trade->add_player(1, yp->id);
    if (gap)
        gap_balance(trade, x, y, xp, yp);
    if (extras)
        extras(trade);
    // Comes after the extras because it adds up the salaries of the players on both sides; a
    // prospect added later would be missing from the sum.
    c.balance_salaries_with_cash(trade);
    bool made = false;
    if (trade->is_valid(true)) {
        c.open_evaluations();
        const bool y_human = human(y);
        const int32_t r0 = trade->evaluate_trade(0, nullptr, &c.strengths_before);
        const int32_t r0_limit = y_human ? limits.r0_human : limits.r0;
        const int32_t r1_limit = y_human ? limits.r1_human : limits.r1;
        // In patterns 1, 2 and 7 a proposer who falls slightly short may still get a draft pick
        // from a computer partner.
        const bool early_sweetener = pattern == 1 || pattern == 2 || pattern == 7;
        if (r0 >= r0_limit) {
            // Added before the partner's evaluation, so that he judges the trade with the pick he
            // would give. The proposer's own result is not worked out again: it has already passed
            // its limit.
            if (early_sweetener && !y_human && r0 < 0 && one_in(3))
                c.add_draft_pick_sweetener(trade, 1);
            const int32_t r1 = trade->evaluate_trade(1, nullptr, &c.strengths_before);
            // Patterns 1 and 2 let the proposer add a pick at an even result of 0, while 3, 5, 6
            // and 7 ask for a clear gain. Pattern 4 gives none.
            const bool may_sweeten = pattern != 4 && (early_sweetener && pattern != 7 ? r0 >= 0 : r0 > 0);
            // This pick goes only into a trade already within the partner's limit and never
            // rescues a failing one. With a limit of -1, a result of -1 gets a pick one time in
            // three, if the sweetener's own conditions allow it, and -2 gets none and fails.
            if (may_sweeten && r1 < 0 && r1 >= r1_limit && one_in(3))
                c.add_draft_pick_sweetener(trade, 0);
            made = r1 >= r1_limit;
        }
    }
    if (!made) {
        // The draft was the computer's own: nothing of it stays open.
        trade->clear();
        trade->closed = 1;
        return false;
    }
    act(trade, x, y);
    return true;
}

// Patterns 1 and 2: a backup for a backup, the partner's a fielder (1) or
// a starter or reliever (2).
bool PROPOSALS::position_swap(int32_t outer, int32_t inner, int32_t last_code, bool pitchers)
{
    // A trade ends the search for this proposer but not the pattern: the outer loop goes on with
    // the next draw, so one run can make several trades.
    for (int32_t o = 0; o <= outer; ++o) {
        TEAM* x = random_proposer();
        bool traded = false;
        for (int32_t code = 2; code <= 9 && x && !traded; ++code) {
            if (!qualifies(x, code))
                continue;
            PLAYER* xp = backup(x, code);
            if (!good_backup(xp, 25))
                continue;
            for (int32_t i = 0; i <= inner && !traded; ++i) {
                TEAM* y = random_partner();
                if (!may_ask(x, y) || !c.team_wants_player(xp, y))
                    continue;
                // With pitchers wanted the partner's codes are 11 and 12 and last_code plays no
                // part.
                const int32_t first = pitchers ? 11 : 2;
                const int32_t last = pitchers ? 12 : last_code;
                for (int32_t code2 = first; code2 <= last && !traded; ++code2) {
                    const AI_TRADE_NEED* need = c.find_need(y->team_id);
                    // The test on need guards the count read after it. The record is looked up
                    // afresh for each code, and qualifies makes its own lookup for the fielders.
                    if (pitchers ? (!need || need->counts[code2] < 2) : !qualifies(y, code2))
                        continue;
                    PLAYER* yp = backup(y, code2);
                    if (!good_backup(yp, 25) || !partner_player_free(yp, x) || !interested(x, y, yp))
                        continue;
                    traded = attempt(x, y, xp, yp, true, nullptr, LIMITS{});
                }
            }
        }
    }
    return false;
}

// A seller gives a player below 30 and gets a prospect of band 2 or 3 as the main return, possibly
// with a second one. The gap balancing is switched off for this pattern, because the return is set
// by the player's rating instead.
bool PROPOSALS::veteran_for_prospects()
{
    const int32_t loops = 2 * c.attempts;
    for (int32_t o = 0; o <= loops; ++o) {
        TEAM* x = random_proposer();
        if (!x)
            continue;
        // Either of two cases makes a seller: a rebuilding team after more than 30 games, or a
        // team below .480 in a market of 5 or less. The second case has no games test, so a team
        // with no games, whose share is 0.0, meets the record part of it.
        const bool sells = (x->standing.g > 30 && x->team_focus == FOCUS_REBUILDING) ||
                           (win_share(x) < 0.48 && market_of(x) <= SMALL_MARKET);
        bool traded = false;
        for (int32_t code = 2; code <= 12 && sells && !traded; ++code) {
            if (!qualifies(x, code))
                continue;
            PLAYER* xp = backup(x, code);
            if (!spare_able(xp) || xp->values.overall_value < rounded(0.8 * reference_value(c.league, *xp)) ||
                xp->age >= 30)
                continue;
            for (int32_t i = 0; i <= loops && !traded; ++i) {
                TEAM* y = random_partner();
                if (!may_ask(x, y) || y->team_focus == FOCUS_REBUILDING || !c.team_wants_player(xp, y))
                    continue;
                // The rating is taken in the partner's league, so the same player can fetch a
                // different return from clubs of different leagues.
                const int32_t n = trade_rating(c, xp, y);
                // The coin is drawn first whatever the rating. Above 60 the band is 2 in any case;
                // at 60 or less it is 2 or 3 with even chances.
                PLAYER* yp = c.pick_prospect(y, rand_coin_flip() || n > 60 ? 2 : 3);
                if (!spare_able(yp) || yp->values.talent_value <= c.league->position_value_avg[0] ||
                    !partner_player_free(yp, x))
                    continue;
                // The lambda captures by reference and is used up inside attempt, while the loop's
                // variables still stand. It must not be kept beyond that call.
                const EXTRAS extras = [&](TRADE* trade) {
                    if (rand_coin_flip() || n > 50)
                        add_prospect(c, trade, 1, y, n > 65 ? 3 : 4);
                };
                traded = attempt(x, y, xp, yp, false, extras, LIMITS{});
            }
        }
    }
    return false;
}

// The third or fourth best reliever of the organisation aged above 24 who
// would not start.
void PROPOSALS::add_reliever(TRADE* trade, int side, TEAM* team)
{
    // Makes sure the working list holds the whole organisation and not the active roster alone
    // before it is walked.
    c.load_organisation(team);
    std::vector<PLAYER*> relievers;
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(team->player_list.get(i));
        if (p && p->position == 1 && p->age > 24 && c.grades.starter_grade(p, team->league_id, false) < STARTER_GRADE)
            relievers.push_back(p);
    }
    // The stable sort leaves relievers of equal value in list order, so the choice between them
    // depends on the list and not on the sort routine.
    std::stable_sort(relievers.begin(), relievers.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value > b->values.overall_value;
    });
    // Index 2 is the third best and index 3 the fourth. The coin is drawn even when the club has
    // too few relievers; with three of them, index 3 finds nobody and nothing is added.
    const size_t pick = rand_coin_flip() ? 2 : 3;
    if (pick < relievers.size() && spare_able(relievers[pick]) && !trade->has_player(relievers[pick]->id))
        trade->add_player(side, relievers[pick]->id);
}

bool PROPOSALS::starter_swap()
{
    // Stricter than qualifies where starting pitchers are concerned: a club needs seven, one more
    // than the six rotation slots, before it offers its best. Catchers need three and the other
    // codes two.
    const auto counted = [&](const TEAM* team, int32_t code) {
        const AI_TRADE_NEED* need = c.find_need(team->team_id);
        const int32_t count = need ? need->counts[code] : 0;
        return code == POSITION_CATCHER ? count > 2 : code == 11 ? count > 6 : count > 1;
    };
    for (int32_t o = 0; o <= c.attempts; ++o) {
        TEAM* x = random_proposer();
        bool traded = false;
        for (int32_t code = 2; code <= 11 && x && !traded; ++code) {
            if (!counted(x, code))
                continue;
            PLAYER* xp = starter(x, code);
            // Both main players must be proven regulars: at least 110% of the reference, so 1100
            // where the reference is 1000, and 25 or older.
            if (!spare_able(xp) || xp->values.overall_value < rounded(1.1 * reference_value(c.league, *xp)) ||
                xp->age <= 24)
                continue;
            for (int32_t i = 0; i <= c.attempts && !traded; ++i) {
                TEAM* y = random_partner();
                // The draw stands before the costly look at the partner's need and drops most
                // partners: one in ten human-run clubs passes it, one in a hundred of the others.
                if (!may_ask(x, y) || !one_in(human(y) ? 10 : 100) || !c.team_wants_player(xp, y))
                    continue;
                for (int32_t code2 = 2; code2 <= 11 && !traded; ++code2) {
                    if (code2 == code || !counted(y, code2))
                        continue;
                    PLAYER* yp = starter(y, code2);
                    if (!spare_able(yp) || !AI_TRADE_CONTEXT::ages_comparable(yp, xp) ||
                        !AI_TRADE_CONTEXT::values_comparable(yp, xp) ||
                        yp->values.overall_value < rounded(1.1 * reference_value(c.league, *yp)) || yp->age < 25 ||
                        !partner_player_free(yp, x) || !interested(x, y, yp))
                        continue;
                    // Comes on top of the prospect that gap_balance has already added, since this
                    // pattern passes gap as true. add_prospect refuses a player already in the
                    // trade, so the two steps cannot name the same one twice.
                    const EXTRAS extras = [&](TRADE* trade) {
                        const int32_t g = AI_TRADE_CONTEXT::value_gap_grade(xp, yp);
                        if (g != 0) {
                            if (rand_coin_flip())
                                add_prospect(c, trade, g < 0 ? 0 : 1, g < 0 ? x : y, 4);
                            if (rand_coin_flip())
                                add_prospect(c, trade, 1, y, 4);
                        }
                        // The second coin is drawn only when the first fails: the proposer adds a
                        // reliever half the time, the partner a quarter of the time, and neither
                        // does in the last quarter.
                        if (rand_coin_flip())
                            add_reliever(trade, 0, x);
                        else if (rand_coin_flip())
                            add_reliever(trade, 1, y);
                    };
                    // Between computer clubs neither side may come out below 0 here. A human-run
                    // partner's side may read as low as -4.
                    traded = attempt(x, y, xp, yp, true, extras, LIMITS{0, 0, 0, -4});
                }
            }
        }
    }
    return false;
}

bool PROPOSALS::expiring_veteran()
{
    const int32_t loops = 2 * c.attempts;
    for (int32_t o = 0; o <= loops; ++o) {
        TEAM* x = random_proposer();
        // A rebuilding team below .480 after more than 20 games. The games test comes before the
        // share, so a season not yet begun does not count as a losing one.
        if (!x || x->standing.g <= 20 || win_share(x) >= 0.48 || x->team_focus != FOCUS_REBUILDING)
            continue;
        const LEAGUE* league = league_of(x);
        if (!league || !league->rules_financials)
            continue;
        bool traded = false;
        for (int32_t code = 2; code <= 12 && !traded; ++code) {
            if (!qualifies(x, code))
                continue;
            PLAYER* xp = starter(x, code);
            // A player at or above the reference who is close to free agency: with a minimum of 6
            // years he needs at least 5. Four contract years with the current one at 2 leave a
            // difference of 2 and pass; at 1 they leave 3 and do not. A signed extension rules him
            // out, as he would not be leaving soon.
            if (!spare_able(xp) || xp->values.overall_value < reference_value(c.league, *xp) ||
                xp->mlb_service_years < league->rules_fa_minimum_years - 1 ||
                xp->contract.years - xp->contract.current_year > 2 || xp->contract_extension.years > 0)
                continue;
            for (int32_t i = 0; i <= loops && !traded; ++i) {
                TEAM* y = random_partner();
                if (!may_ask(x, y) || y->team_focus == FOCUS_REBUILDING || !c.team_wants_player(xp, y))
                    continue;
                const int32_t n = trade_rating(c, xp, y);
                // The main return by rating: 65 and above asks for band 1, 50 to 64 for band 2, 40
                // to 49 for band 3, and less for band 4.
                PLAYER* yp = c.pick_prospect(y, n > 64 ? 1 : n >= 50 ? 2 : n >= 40 ? 3 : 4);
                if (!spare_able(yp) || !partner_player_free(yp, x))
                    continue;
                const EXTRAS extras = [&](TRADE* trade) {
                    if (n >= 70)
                        add_prospect(c, trade, 1, y, rand_coin_flip() ? 1 : 2);
                    else if (n >= 60)
                        add_prospect(c, trade, 1, y, rand_coin_flip() ? 2 : 3);
                    else if (n >= 50)
                        add_prospect(c, trade, 1, y, 3);
                    if (n >= 60)
                        add_prospect(c, trade, 1, y, rand_coin_flip() ? 3 : 4);
                    if (rand_coin_flip())
                        add_prospect(c, trade, 1, y, 3);
                    if (rand_coin_flip())
                        add_prospect(c, trade, 1, y, 4);
                    // The steps before this one add at most four prospects to the main player,
                    // which makes five. The count is tested from here on, so the partner never
                    // gives more than five. The coin is drawn before the count is looked at, so
                    // the draw is spent even when the side is full.
                    if (rand_coin_flip() && trade->get_player_count(1) < 5)
                        add_prospect(c, trade, 1, y, 4);
                    if (trade->get_player_count(1) < 5)
                        add_prospect(c, trade, 1, y, n > 54 ? 4 : 3);
                };
                traded = attempt(x, y, xp, yp, false, extras, LIMITS{});
            }
        }
    }
    return false;
}

bool PROPOSALS::block_for_prospects()
{
    const int32_t loops = 2 * c.attempts;
    for (int32_t o = 0; o <= loops; ++o) {
        TEAM* x = random_proposer();
        if (!x || x->standing.g <= 40 || win_share(x) >= 0.48 || market_of(x) > SMALL_MARKET)
            continue;
        bool traded = false;
        // The code does not steer the pick, which comes from the whole trading block. It only sets
        // how often the block is drawn from: once for each code at which the club has players to
        // spare, until a trade is made.
        for (int32_t code = 2; code <= 12 && !traded; ++code) {
            if (!qualifies(x, code))
                continue;
            PLAYER* xp = c.pick_block_player(x);
            if (!spare_able(xp) || xp->trade_status != ON_TRADING_BLOCK)
                continue;
            const int32_t bar = rounded(0.8 * reference_value(c.league, *xp));
            // Present or future value is enough. With a reference of 1000, a prospect at 500 now
            // and 850 in talent passes the bar of 800.
            if (xp->values.overall_value < bar && xp->values.talent_value < bar)
                continue;
            for (int32_t i = 0; i <= loops && !traded; ++i) {
                TEAM* y = random_partner();
                if (!may_ask(x, y) || y->team_focus == FOCUS_REBUILDING || !c.team_wants_player(xp, y))
                    continue;
                const int32_t n = trade_rating(c, xp, y);
                PLAYER* yp = c.pick_prospect(y, n > 64 ? 1 : n >= 55 ? 2 : n >= 45 ? 3 : 4);
                if (!spare_able(yp) || !partner_player_free(yp, x))
                    continue;
                const EXTRAS extras = [&](TRADE* trade) {
                    if (xp->values.overall_value >= rounded(1.2 * reference_value(c.league, *xp)))
                        add_prospect(c, trade, 1, y, 3);
                    if (rand_coin_flip() || n >= 50)
                        add_prospect(c, trade, 1, y, 4);
                    else if (rand_coin_flip() || n > 54)
                        add_prospect(c, trade, 1, y, 3);
                    if (rand_coin_flip() && n > 64)
                        add_prospect(c, trade, 1, y, 4);
                    if (rand_coin_flip())
                        add_prospect(c, trade, 1, y, 4);
                };
                // The widest limits of the patterns: the club clearing its block may come out at
                // -2, and a human-run partner's side at -5.
                traded = attempt(x, y, xp, yp, false, extras, LIMITS{-2, 0, -1, -5});
            }
        }
    }
    return false;
}

bool PROPOSALS::block_for_fit()
{
    const int32_t loops = 2 * c.attempts;
    for (int32_t o = 0; o <= loops; ++o) {
        TEAM* x = random_proposer();
        if (!x)
            continue;
        // One player is drawn from the block for each proposer and then offered to the partners in
        // turn, fielders or pitchers alike, while what comes back is a backup fielder.
        PLAYER* xp = c.pick_block_player(x);
        if (!good_backup(xp, 25))
            continue;
        for (int32_t i = 0; i <= loops; ++i) {
            TEAM* y = random_partner();
            if (!may_ask(x, y) || !c.team_wants_player(xp, y) ||
                (y->team_focus == FOCUS_REBUILDING && xp->age >= 30))
                continue;
            for (int32_t code = 2; code <= 9; ++code) {
                if (!qualifies(y, code))
                    continue;
                PLAYER* yp = backup(y, code);
                if (!good_backup(yp, 25) || !partner_player_free(yp, x) || !interested(x, y, yp))
                    continue;
                // The pattern ends after its first trade.
                if (attempt(x, y, xp, yp, true, nullptr, LIMITS{-2, 0, -1, -4}))
                    return true;
            }
        }
    }
    return false;
}

bool PROPOSALS::run()
{
    // The patterns read c.league without a test and draw from both lists, so this check has to
    // stand before them.
    if (c.proposers.count == 0 || c.partners.count == 0 || !c.league)
        return false;
    const int32_t before = *counter_of(current_database, pattern);
    switch (pattern) {
    case 1:
        position_swap(2 * c.attempts, 2 * c.attempts, 9, false);
        break;
    case 2:
        // A coin decides whether pattern 2 runs at all, and its loops are half as long as those of
        // pattern 1.
        if (rand_coin_flip())
            position_swap(c.attempts, c.attempts, 9, true);
        break;
    case 3:
        veteran_for_prospects();
        break;
    case 4:
        starter_swap();
        break;
    case 5:
        expiring_veteran();
        break;
    case 6:
        block_for_prospects();
        break;
    case 7:
        block_for_fit();
        break;
    default:
        return false;
    }
    // The patterns report through the counter raised in act and not through their return values,
    // which are not looked at here.
    return *counter_of(current_database, pattern) != before;
}

// Trades with the league or, where both leagues allow it, with another.
bool may_trade_with(const LEAGUE* league, const LEAGUE* other)
{
    if (!other)
        return false;
    if (other == league)
        return true;
    // With a foreigner limit of -1 the two leagues must be of the same nation; with another limit
    // the nation does not matter. The partner league's foreigner rule is not asked.
    return league->rules_trades_other_leagues && other->rules_trading && other->rules_trades_other_leagues &&
           (league->rules_foreigner_limit != -1 || league->nation_id == other->nation_id);
}

// The fielding positions graded; the staff's grades wait for an ask (see
// AI_TRADE_NEED).
void fill_need(TEAM* team, AI_TRADE_NEED* need, LISTED_TEAMS* listed)
{
    need->team_id = team->team_id;
    int32_t grades[GRADED_POSITION_CODES] = {};
    // Must come before the organisation is built below: the grading lists the active roster, while
    // the counts and the pickers need the whole organisation left in the working list.
    grade_fielding_positions(*team, grades);
    for (int32_t code = 0; code < AI_TRADE_POSITION_CODES; ++code) {
        need->grades[code] = grades[code];
        need->counts[code] = 0;
    }
    need->staff_graded = false;
    team->build_organization_list();
    const TEAM* top = team;
    // A human-run team, or one with a parent club, is seen through its manager's eyes, any other
    // through its general manager's.
    const int32_t judge = top->human_team || top->parent_team_id ? top->manager : top->general_manager;
    update_scouted_ratings_for_players(judge, &team->player_list);
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        const auto* p = static_cast<const PLAYER*>(team->player_list.get(i));
        const int32_t code = p ? position_code_of(*p) : 0;
        if (code > 0 && code < AI_TRADE_POSITION_CODES)
            ++need->counts[code];
    }
    // True only because the last list built above was the organisation's. Whoever changes the list
    // after this must have the mark cleared, or the pickers would work on the wrong players.
    listed->add(team->team_id);
}

}  // namespace

bool LISTED_TEAMS::held_beyond_marks(int32_t team_id) const
{
    return std::find(ids.begin(), ids.end(), team_id) != ids.end();
}

// A team is entered once. An id of 70000 or a negative one goes into ids alone, and holds then
// finds it by search, so the marks never grow past 65536 entries.
void LISTED_TEAMS::add(int32_t team_id)
{
    if (holds(team_id))
        return;
    ids.push_back(team_id);
    if (team_id < 0 || team_id > MOST_MARKED_ID)
        return;
    if (size_t(team_id) >= marked.size())
        marked.resize(size_t(team_id) + 1, 0);
    marked[size_t(team_id)] = 1;
}

void LISTED_TEAMS::clear()
{
    // Takes back just the marks of the teams listed, so the work follows their number and not the
    // highest id. The marks keep their size for the next use.
    for (const int32_t id : ids)
        if (id >= 0 && size_t(id) < marked.size())
            marked[size_t(id)] = 0;
    ids.clear();
}

void AI_TRADE_CONTEXT::load_organisation(TEAM* team)
{
    if (listed_teams.holds(team->team_id))
        return;
    // The build below writes the list, so orders noted as left by a pick can no longer be taken on
    // trust.
    lists_may_change();
    team->build_organization_list();
    listed_teams.add(team->team_id);
}

namespace {

void keep(const PTRARRAY& list, std::vector<void*>* items)
{
    items->assign(list.data, list.data + list.count);
}

}  // namespace

AI_TRADE_CONTEXT::KEPT_ORDER* AI_TRADE_CONTEXT::first_kept_order(int32_t team_id)
{
    // The places by team id (see kept_order): the orders are many and
    // large, and asked for at every pick.
    const bool placed = team_id >= 0 && team_id <= MOST_PLACED_TEAM_ID;
    KEPT_ORDER* free = nullptr;
    for (KEPT_ORDER& kept : orders) {
        if (kept.team_id == team_id && kept.in_use)
            return &kept;
        if (!kept.in_use && !free)
            free = &kept;
    }
    if (!free) {
        // Growing the vector can move all the orders. A pointer from an earlier kept_order call
        // may not be used after this one, and the places therefore hold indices, not pointers.
        orders.emplace_back();
        free = &orders.back();
    }
    free->team_id = team_id;
    free->in_use = true;
    free->left_sorted_in = 0;
    if (placed) {
        if (size_t(team_id) >= order_places.size())
            order_places.resize(size_t(team_id) + 1, -1);
        order_places[size_t(team_id)] = int32_t(free - orders.data());
    }
    return free;
}

// Clears the marks that make the kept answers count, not the answers themselves: old picks and
// sheets stay in memory but are not read while picked is false and the made counts are 0. The team
// and in_use stay as they are, so the order remains the club's.
void AI_TRADE_CONTEXT::forget(KEPT_ORDER* order)
{
    order->built.clear();
    order->sorted.clear();
    std::fill_n(&order->picked[0][0][0], 2 * AI_TRADE_POSITION_CODES * PICKERS_MOST_N, false);
    order->sheets_made = 0;
    order->blocks_made = 0;
    order->left_sorted_in = 0;
}

PLAYER* AI_TRADE_CONTEXT::pick_prospect(TEAM* team, int32_t band)
{
    load_organisation(team);
    // The pick walks the list in the order it stands: the built one or the
    // pickers' sorted one (the organisation's players stand still while
    // the clubs talk, and a trade makes the talks forget the two teams'
    // sheets).
    KEPT_ORDER* order = kept_order(team->team_id);
    const PROSPECT_SHEET* sheet = nullptr;
    // The made count keeps rising while there are two slots, so at most two sheets are looked at.
    // The third sheet made goes to slot 0 and replaces the older one.
    for (int32_t i = 0; i < std::min(order->sheets_made, 2); ++i)
        if (list_holds(team->player_list, order->sheets[i].list)) {
            sheet = &order->sheets[i];
            break;
        }
    if (!sheet) {
        PROSPECT_SHEET& made = order->sheets[order->sheets_made++ % 2];
        fill_prospect_sheet(*team, &grades, &made);
        sheet = &made;
    }
    return pick_prospect_from_sheet(*sheet, band);
}

PLAYER* AI_TRADE_CONTEXT::pick_block_player(TEAM* team)
{
    load_organisation(team);
    // As the prospects' sheets: nobody is put on or taken off a block
    // while the clubs talk, and a trade makes the talks forget the two
    // teams' blocks.
    KEPT_ORDER* order = kept_order(team->team_id);
    for (int32_t i = 0; i < std::min(order->blocks_made, 2); ++i)
        if (list_holds(team->player_list, order->blocks[i].list))
            return pick_from_block_sheet(order->blocks[i]);
    BLOCK_SHEET& made = order->blocks[order->blocks_made++ % 2];
    fill_block_sheet(team->player_list, &made);
    return pick_from_block_sheet(made);
}

PLAYER* AI_TRADE_CONTEXT::pick_at_position(TEAM* team, int32_t code, bool depth)
{
    // Asked in line first: the organisation is nearly always listed.
    if (!listed_teams.holds(team->team_id))
        load_organisation(team);
    KEPT_ORDER* order = kept_order(team->team_id);
    // The list as sorted before stands (as it mostly does: a pick leaves
    // it sorted); the same players as built before take the order they
    // were sorted into then.
    PTRARRAY& list = team->player_list;
    bool in_order = !order->sorted.empty();
    // The list as a pick of this run left it (see open_pick_run).
    const bool left_sorted = pick_run && order->left_sorted_in == lists_serial;
    // Every way out leaves the list in the kept order.
    order->left_sorted_in = pick_run ? lists_serial : 0;
    if (in_order && (left_sorted || list_holds(list, order->sorted))) {
        // Nothing to put back.
    } else if (in_order && list_holds(list, order->built)) {
        // Written straight over the list's storage. This fits because the list equals built, and
        // sorted holds the same players in another order, hence the same number.
        std::copy(order->sorted.begin(), order->sorted.end(), list.data);
    } else {
        // Has to be noted before the pick, which may sort the list in place; afterwards the order
        // it was built in is gone.
        keep(list, &order->built);
        // A new order, from the earlier talks' one where the list was
        // built as then.
        const int32_t id = team->team_id;
        in_order = id >= 0 && size_t(id) < earlier_orders.size() && order_as_earlier(list, earlier_orders[size_t(id)]);
        if (in_order) {
            keep(list, &order->sorted);
            std::fill_n(&order->picked[0][0][0], 2 * AI_TRADE_POSITION_CODES * PICKERS_MOST_N, false);
        }
    }
    // The pitchers' codes draw which of the first few to take, the draw
    // made as the pickers make it whatever is kept; the n-th of a code on
    // an order is the same until the order changes.
    const int32_t n = pickers_draw(code, depth);
    // The draws give 1 to 3 for a pitcher's best pick, 3 or 4 for his depth pick, and 1 or 2 for
    // the other codes, so they fit the table of four. A code outside it is still answered, just
    // not kept.
    const bool kept_pick = code >= 0 && code < AI_TRADE_POSITION_CODES && n >= 1 && n <= PICKERS_MOST_N;
    if (in_order && kept_pick && order->picked[depth][code][n - 1])
        return order->pick[depth][code][n - 1];
    // A code whose draws range over the first few: the one walk answers
    // every n of the order.
    const bool every_n = kept_pick && pickers_draw_among_first(code);
    PLAYER* firsts[PICKERS_MOST_N] = {};
    PLAYER* p = pick_nth_at_position(*team, code, n, depth, &grades, in_order, every_n ? &firsts : nullptr);
    // The pick has now put the list in order, which becomes the kept one. The old answers belong
    // to a former order and are wiped here, before the new ones are stored below; the other way
    // round the new ones would be lost.
    if (!in_order) {
        keep(list, &order->sorted);
        std::fill_n(&order->picked[0][0][0], 2 * AI_TRADE_POSITION_CODES * PICKERS_MOST_N, false);
    }
    if (every_n) {
        std::fill_n(order->picked[depth][code], PICKERS_MOST_N, true);
        std::copy(std::begin(firsts), std::end(firsts), order->pick[depth][code]);
    } else if (kept_pick) {
        // The mark is kept apart from the answer because null is a valid answer: no such player on
        // this order.
        order->picked[depth][code][n - 1] = true;
        order->pick[depth][code][n - 1] = p;
    }
    return p;
}

const AI_TRADE_NEED* AI_TRADE_CONTEXT::search_need(int32_t team_id) const
{
    // A list filled otherwise than by a preparation is looked over.
    for (const AI_TRADE_NEED& need : needs)
        if (need.team_id == team_id)
            return &need;
    return nullptr;
}

bool AI_TRADE_CONTEXT::prepare(LEAGUE* of)
{
    DATABASE* database = current_database;
    close_evaluations();
    lists_may_change();
    one_league = false;
    proposers.remove_all();
    partners.remove_all();
    needs.clear();
    need_places.clear();
    listed_teams.clear();
    // Each team's last order of these talks for the next ones; an order
    // forgotten after a trade leaves the one before it.
    for (KEPT_ORDER& order : orders) {
        const int32_t id = order.team_id;
        // An order is handed on only when it is complete, with as many players sorted as built.
        // One forgotten after a trade is empty and leaves the earlier one standing.
        if (order.in_use && !order.sorted.empty() && order.sorted.size() == order.built.size() && id >= 0 &&
            id <= MOST_PLACED_TEAM_ID) {
            if (size_t(id) >= earlier_orders.size())
                earlier_orders.resize(size_t(id) + 1);
            // The swap moves the lists without copying and gives the kept order the older vectors,
            // whose memory is used again once forget has emptied them.
            earlier_orders[size_t(id)].built.swap(order.built);
            earlier_orders[size_t(id)].sorted.swap(order.sorted);
        }
        // Its room kept for the next talks' teams: the lists and sheets
        // are refilled every day, and made anew they were allocated anew.
        forget(&order);
        order.in_use = false;
    }
    order_places.clear();
    grades.clear();
    strengths_before.clear();
    league = of;
    if (!database || !database->world || !league)
        return false;
    // The clamp keeps the index within the table's five entries: a setting of 7 counts as 2 and
    // gives 15 attempts.
    const int32_t frequency = std::clamp(database->world->settings.ai_trading_frequency, -2, 2);
    attempts = ATTEMPTS_BY_FREQUENCY[frequency + 2];
    const bool playoffs = league->league_state == LEAGUE_STATE_PLAYOFFS;
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        // Proposers are top clubs of this league only. Partners, gathered further down, may come
        // from other leagues and may be human-run.
        if (!team || team->deleted || team->parent_team_id != 0 || team->league_id != league->league_id)
            continue;
        // In the playoffs the clubs still playing make no proposals; those already out may go on.
        if (team->ai_may_manage(TRADE_DECISIONS) && !(playoffs && team->is_still_in_season()))
            proposers.add(team);
    }
    // Leaves before the costly part, the grading of every partner. The partners and needs are
    // empty at this point, so a later proposal would find nothing to run on.
    if (proposers.count == 0)
        return false;
    grades.open();
    for (int32_t i = 0; i < database->teams.count; ++i) {
        auto* team = static_cast<TEAM*>(database->teams.get(i));
        if (!team || team->deleted || team->allstar_team || team->parent_team_id != 0 ||
            !may_trade_with(league, league_of(team)))
            continue;
        partners.add(team);
        // Grows in step with partners, one need for each. The places are worked out only after the
        // loop, when the list is complete.
        needs.emplace_back();
        fill_need(team, &needs.back(), &listed_teams);
    }
    one_league = true;
    // One partner from another league is enough to stop the evaluations from sharing their values,
    // since those are graded by the league of the club judging.
    for (int32_t i = 0; i < partners.count; ++i)
        one_league = one_league && static_cast<const TEAM*>(partners.get(i))->league_id == league->league_id;
    for (size_t i = 0; i < needs.size(); ++i) {
        const int32_t id = needs[i].team_id;
        if (id < 0 || id > MOST_PLACED_TEAM_ID)
            continue;
        if (size_t(id) >= need_places.size())
            need_places.resize(size_t(id) + 1, -1);
        // Each team is a partner once; the first place answers as the
        // search would.
        if (need_places[size_t(id)] < 0)
            need_places[size_t(id)] = int32_t(i);
    }
    return true;
}

void AI_TRADE_CONTEXT::open_evaluations()
{
    if (one_league && !evaluations)
        evaluations.emplace();
}

void AI_TRADE_CONTEXT::refresh_teams(int32_t team_a, int32_t team_b)
{
    close_evaluations();
    lists_may_change();
    // The trade's roster moves rebuilt every list of both organisations,
    // and may have rebuilt any team's working list. The other teams' orders,
    // picks and sheets stand: the trade moved none of their players and
    // changed none of their values, ages, positions or grades, and each
    // order is asked again only for a list rebuilt as it was built.
    listed_teams.clear();
    // Includes orders whose room is free; forgetting these again does no harm.
    for (KEPT_ORDER& order : orders)
        if (order.team_id == team_a || order.team_id == team_b)
            forget(&order);
    // Closed and opened anew, so grades worked out for a player at his old club cannot answer for
    // him at the new one. Both must happen before the needs are filled again.
    grades.clear();
    grades.open();
    strengths_before.clear();
    // The needs are refilled where they stand. Their order and number do not change, so
    // need_places stays right, and so do pointers to a need held by a caller.
    for (AI_TRADE_NEED& need : needs)
        if (need.team_id == team_a || need.team_id == team_b)
            if (TEAM* team = team_of(need.team_id))
                fill_need(team, &need, &listed_teams);
}

bool AI_TRADE_CONTEXT::propose(int32_t pattern)
{
    if (!current_database)
        return false;
    PROPOSALS proposals(*this, pattern);
    // The run must be bracketed by these two calls: within it picks may rely on lists left sorted
    // by earlier picks, and closing it raises the serial so that nothing is relied on afterwards.
    open_pick_run();
    const bool made = proposals.run();
    close_pick_run();
    return made;
}

bool AI_TRADE_CONTEXT::team_needs_position(int32_t team_id, int32_t code)
{
    // The lookup is const, but the need belongs to this object's own list, which is not, so the
    // staff grades can be written through the pointer.
    auto* need = const_cast<AI_TRADE_NEED*>(find_need(team_id));
    if (!need || code < 0 || code >= AI_TRADE_POSITION_CODES)
        return false;
    TEAM* team = code >= 11 && code <= 13 && !need->staff_graded ? team_of(team_id) : nullptr;
    if (team) {
        // The staff is graded from the active roster as the preparation
        // listed it; the pickers' working list is put back after.
        lists_may_change();
        const std::vector<void*> working(team->player_list.data, team->player_list.data + team->player_list.count);
        team->build_active_list(true);
        int32_t grades[GRADED_POSITION_CODES] = {};
        grade_staff_positions(*team, grades, &this->grades);
        for (int32_t staff_code = 11; staff_code <= 13; ++staff_code)
            need->grades[staff_code] = grades[staff_code];
        need->staff_graded = true;
        // Put back item by item in the former order, because the kept orders and sheets are
        // recognised by comparing the list with theirs.
        team->player_list.remove_all();
        for (void* item : working)
            team->player_list.add(item);
    }
    // If the team cannot be found, the staff's grades stay at the 0 they were filled with, and the
    // answer is that there is no need.
    return need->grades[code] < 0;
}

bool AI_TRADE_CONTEXT::team_wants_player(PLAYER* p, TEAM* team)
{
    if (!p || !team)
        return false;
    if (p->position == 1) {
        // The pitcher is measured by the role he would fill for this club: a starter grade of 3 or
        // more makes him a 11, anything less a 12, closers included.
        const int32_t role = grades.starter_grade(p, team->league_id, false) >= STARTER_GRADE ? 11 : 12;
        const PLAYER* backup = pick_at_position(team, role, true);
        // The opposite of the fielders' rule below: a club with no pitcher found at that depth
        // does not want him, while one with no starter at the position takes the fielder.
        return backup && backup->values.pitching_value < p->values.pitching_value;
    }
    const int32_t code = p->find_best_position(false);
    if (code == POSITION_DH) {
        const LEAGUE* league = league_of(team);
        if (league && league->sub_league_uses_dh(team->sub_league_id))
            return false;
    }
    if (!team_needs_position(team->team_id, code))
        return false;
    const PLAYER* starter = pick_at_position(team, code, false);
    if (!starter)
        return true;
    // The present starter must be no more than 120% of the reference and clearly weaker than the
    // newcomer. With a reference of 1000 and a newcomer at 1200, a starter at 1139 gives way and
    // one at 1140 does not.
    return starter->values.overall_value <= rounded(1.2 * reference_value(league, *p)) &&
           starter->values.overall_value < rounded(0.95 * p->values.overall_value);
}

void AI_TRADE_CONTEXT::balance_salaries_with_cash(TRADE* trade)
{
    // Half the trades go without cash whatever the salaries are.
    if (rand_coin_flip())
        return;
    TEAM* teams[2] = {team_of(trade->team_id[0]), team_of(trade->team_id[1])};
    for (TEAM* team : teams) {
        // Both leagues must play with financials. A team that is not found has no league and ends
        // the step as well, so the later steps can read both teams.
        const LEAGUE* l = league_of(team);
        if (!l || !l->rules_financials)
            return;
    }
    int64_t salaries[2] = {};
    for (int side = 0; side < 2; ++side)
        for (int32_t id : trade->player_id[side])
            if (const PLAYER* p = id > 0 ? current_database->get_player(id) : nullptr)
                salaries[side] += p->get_current_salary();
    // The side giving more salary pays the difference, up to a limit, when
    // it has the cash.
    for (int payer = 0; payer < 2; ++payer) {
        const int other = 1 - payer;
        const int64_t gap = salaries[payer] - salaries[other];
        // At most one side can have such a gap, since the other's is the same number with a minus
        // sign.
        if (gap <= CASH_GAP)
            continue;
        // A receiving club in a market of 5 or less gets the cash in any case, one in a larger
        // market only when the coin says so. The coin is drawn before the market is read, so the
        // number of draws does not depend on it.
        if (!rand_coin_flip() && market_of(teams[other]) > SMALL_MARKET)
            return;
        // A gap of 4,000,000 is cut to 3,000,000. The payer must own more than that sum, not just
        // as much, or no cash is added.
        const int32_t amount = int32_t(std::min<int64_t>(gap, MOST_CASH));
        if (teams[payer]->finances.cash > amount)
            trade->cash[payer] = amount;
        return;
    }
}

void AI_TRADE_CONTEXT::add_draft_pick_sweetener(TRADE* trade, int side)
{
    TEAM* team = team_of(trade->team_id[side]);
    TEAM* other = team_of(trade->team_id[1 - side]);
    // The side given is the one that pays with a pick, and it must be in a market above 5. The
    // coin stands last and is not drawn for the clubs ruled out before it.
    if (!team || !other || market_of(team) <= SMALL_MARKET || !rand_coin_flip())
        return;
    LEAGUE* l = league_of(team);
    if (team->league_id != other->league_id || !l || !l->rules_draft_pick_trading || !l->rules_amateur_draft)
        return;
    const int32_t rounds = std::min<int32_t>(l->rules_amateur_draft_rounds, MOST_SWEETENER_ROUND);
    if (rounds < 1)
        return;
    int32_t round = rand_1_to_n(rounds);
    // A first-round pick survives one time in ten and only for a market below 8, which with the
    // test above leaves markets 6 and 7. Otherwise round 2 is offered instead.
    if (round == 1 && !(one_in(10) && market_of(team) < BIG_MARKET))
        round = 2;
    // The count takes earlier transfers into account, so a pick is named only in a round where the
    // club still has one.
    if (l->amateur_draft && l->amateur_draft->count_team_picks_after_transfers(team->team_id, round) > 0)
        trade->draft_round[side][0] = round;
}

bool AI_TRADE_CONTEXT::ages_comparable(const PLAYER* t, const PLAYER* o)
{
    // The two directions are not treated alike: when the partner's player is the older one, a year
    // is taken off the difference. With the proposer's at 30 and the partner's at 34 it is 3, and
    // the limit of 4 for players over 30 lets it pass; with the ages exchanged it is 4 and fails.
    int32_t d = o->age - t->age;
    if (d < 0)
        d = -d - 1;
    if (d < 2)
        return true;
    // The tolerance shrinks as the older of the two ages: differences up to 5 pass at 27 or below,
    // up to 4 from 28, up to 3 from 31 and up to 2 from 36.
    const int32_t older = std::max<int32_t>(o->age, t->age);
    if (older > 35)
        return d < 3;
    if (older > 30)
        return d < 4;
    if (older > 27)
        return d < 5;
    return d < 6;
}

bool AI_TRADE_CONTEXT::values_comparable(const PLAYER* t, const PLAYER* o)
{
    // As with the ages, one is taken off when the partner's player is ahead. At 1000 for the
    // proposer's against 900, the difference of 100 is not below the bound of 100 and fails; at
    // 900 against 1000 it counts 99 and passes.
    int32_t d = o->values.overall_value - t->values.overall_value;
    if (d < 0)
        d = -d - 1;
    return d < rounded(0.1 * std::max(o->values.overall_value, t->values.overall_value));
}

int32_t AI_TRADE_CONTEXT::value_gap_grade(const PLAYER* o, const PLAYER* t)
{
    const LEAGUE* main = DATABASE::get_main_league(current_database);
    // Without a main league the reference is 0, all the bounds are 0 too, and any difference in
    // value becomes grade 1.
    const int32_t c = main ? main->position_value_avg[5] : 0;
    const int32_t g = std::abs(o->values.overall_value - t->values.overall_value);
    int32_t grade = 0;
    // The largest bound is tested first and gives the lowest number, as the grade serves as a
    // prospect band. With a reference of 1000 the bounds are 250, 150, 70 and 20: a gap of 300 is
    // grade 1, one of 100 is grade 3, and one of 20 stays at 0.
    if (g > rounded(0.25 * c))
        grade = 1;
    else if (g > rounded(0.15 * c))
        grade = 2;
    else if (g > rounded(0.07 * c))
        grade = 3;
    else if (g > rounded(0.02 * c))
        grade = 4;
    return o->values.overall_value < t->values.overall_value ? -grade : grade;
}
