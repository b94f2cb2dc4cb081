// The computer general manager's daily look at the free-agent market during
// the season: the affiliates shop first; a club measures the roster it can
// field today, and when it is short, has a hole or sees a clear upgrade it
// builds its ideal roster with every free agent it could get and goes after
// those who make it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/league_lookup.h"
#include "model/player/market_walk_prefetch.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/season/foreigner_check.h"
#include "model/team/affiliate_order.h"
#include "model/team/free_agent_pursuit.h"
#include "model/team/roster_list_append.h"
#include "model/team/team.h"
#include "model/team/team_money.h"
#include "model/transactions/list_marks.h"
#include "model/transactions/roster_value_adjustments.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

// The slots are the position codes, the pitchers' listed roles and two
// bench slots after them.
constexpr int32_t SLOT_CODES = 15;
constexpr int32_t SLOT_DH = POSITION_DH;
constexpr int32_t SLOT_STARTER = ROLE_STARTER;
constexpr int32_t SLOT_RELIEVER = ROLE_RELIEVER;
constexpr int32_t SLOT_INFIELD_BENCH = 13;
constexpr int32_t SLOT_OUTFIELD_BENCH = 14;
constexpr int32_t STARTER_STAMINA = 100;
constexpr int32_t COUNTED_FIELDING_RATING = 20;
constexpr int32_t COUNT_INJURY_DAYS = 14;
constexpr int32_t MARKET_INJURY_DAYS = 30;
constexpr int64_t MONEY_WITHOUT_FINANCES = 10'000'000;
constexpr double OWN_PLAYER_BONUS = 0.15;
constexpr double LONE_CLUB_BONUS = 0.03;
constexpr double TALKS_BONUS = 0.1;
constexpr double UPGRADE_SHARE = 0.9;
constexpr double AFFILIATE_TALENT_BAR = 1.2;
constexpr double RAISE = 1.02;
constexpr double SUBMIT_WITHOUT_OWNER = 1.5;
constexpr int32_t MINOR_DEAL_AT_ONCE = 2;

LEAGUE* league_of(int32_t id)
{
    return current_database ? current_database->get_league(id) : nullptr;
}

// Whether the database holds any offer of the club, whatever its state.
bool has_any_offer(int32_t team_id)
{
    if (!current_database)
        return false;
    const PTRARRAY& offers = current_database->contract_offers;
    for (int32_t i = 0; i < offers.count; ++i)
        if (const auto* offer = static_cast<const CONTRACT_OFFER*>(offers.data[i]);
            offer && offer->contract_team_id == team_id)
            return true;
    return false;
}

// His slot: a pitcher who can start for long is a starter (for own players
// whatever their position), else his best position.
int32_t slot_of(PLAYER* p, bool own_player)
{
    const int32_t best = p->find_best_position(false);
    if ((own_player || best == 1) && p->internal_pitching_ratings_misc.stamina >= STARTER_STAMINA)
        return SLOT_STARTER;
    return best;
}

int32_t judged_value(const PLAYER* p, int32_t slot)
{
    return slot == 1 ? p->scouted_values.pitching_value : p->scouted_values.overall_value;
}

// The league's market sheet as kept for every club, with the number of its
// make: each make of any kept sheet takes a new one, so a sheet checked
// again under the same number still stands for the very list it stood for
// then.
struct MARKET_SHEET {
    const IDEAL_ROSTER_SHEET& sheet;
    uint64_t made;
};

// The entry kept for the league among those of the last few leagues asked
// (a KEPT with a member league); a league not among them takes a fresh
// entry in place of the oldest, and *added says so.
template <typename KEPT>
KEPT& kept_for_league(std::vector<KEPT>& kept, const LEAGUE& league, bool* added = nullptr)
{
    constexpr size_t KEPT_LEAGUES = 8;
    for (KEPT& k : kept)
        if (k.league == &league) {
            if (added)
                *added = false;
            return k;
        }
    if (kept.size() >= KEPT_LEAGUES)
        kept.erase(kept.begin());
    kept.emplace_back();
    kept.back().league = &league;
    if (added)
        *added = true;
    return kept.back();
}

// The sheet checked against the league's list now, made again when it no
// longer stands.
MARKET_SHEET market_sheet_of(const LEAGUE& league)
{
    // list_stamp: the list's stamp as the sheet was made from it or last
    // found to hold it, so that the list is compared only once written.
    struct KEPT {
        const LEAGUE* league = nullptr;
        IDEAL_ROSTER_SHEET sheet;
        uint64_t made = 0;
        uint64_t list_stamp = 0;
    };
    static std::vector<KEPT> sheets;
    static uint64_t makes = 0;
    bool added = false;
    KEPT& kept = kept_for_league(sheets, league, &added);
    const COUNTED_PTRARRAY& list = league.free_agent_players;
    const bool stands = !added && (list.stamp() == kept.list_stamp ? kept.sheet.players_still_stand()
                                                                   : kept.sheet.still_stands(list));
    if (!stands) {
        kept.sheet.make(list);
        kept.made = ++makes;
    }
    kept.list_stamp = list.stamp();
    return {kept.sheet, kept.made};
}

// The reading of the league's list by best offer, kept for every club: it
// is read from the list the league's sheet was just checked against, and
// read again when that sheet has been made again (until then the list holds
// the same players in the same places) or a best offer changed.
const MARKET_BEST_OFFERS& best_offers_of(const LEAGUE& league, const MARKET_SHEET& sheet)
{
    struct KEPT {
        const LEAGUE* league = nullptr;
        MARKET_BEST_OFFERS offers;
    };
    static std::vector<KEPT> kept_lists;
    KEPT& kept = kept_for_league(kept_lists, league);
    if (!kept.offers.stands(sheet.made))
        kept.offers.make(league.free_agent_players, sheet.made);
    return kept.offers;
}

// The league's market as one club sees it, each free agent asked the walk's
// questions only when the club's build reaches him (its orders mostly stop
// after a few of hundreds). Nothing they read changes while the roster is
// built, and none of them depends on who else was asked.
class CLUB_MARKET final : public IDEAL_ROSTER_SHEET_MARKET {
public:
    CLUB_MARKET(const IDEAL_ROSTER_SHEET& sheet, TEAM& team, TEAM& organization, const LEAGUE& own,
                const LEAGUE& rules, bool affiliate, int64_t money, const LEAGUE* team_top,
                const std::vector<PLAYER*>& in_talks)
        : IDEAL_ROSTER_SHEET_MARKET(sheet),
          team(team),
          rules(rules),
          affiliate(affiliate),
          team_top(team_top),
          deal_club(minor_deal_club(organization.team_id, true)),
          foreigner_rules(own, team.team_id),
          // The deal he would take is asked only when the money does not
          // decide.
          rich(!affiliate && money > team.finances.budget / 20),
          ask_deals(team.team_id, team_top, deal_club),
          // In the regular season the ideal roster is built without
          // whoever is out for a month or more.
          out_for_a_month_left_out(own.league_state == LEAGUE_STATE_REGULAR_SEASON),
          in_talks(in_talks)
    {
        for (const PLAYER* p : in_talks)
            talks_bits |= talks_bit(p);
    }

private:
    // The walk's questions, in its order: the first that turns him away
    // leaves the rest unasked, as a full deal ask may fill his totals.
    // Most of the market is turned away by the first tests or by the deal
    // kept for the day: those are answered in line, the rest by the
    // questions after them, kept out of line so that this part stays small.
    ANSWER ask(PLAYER* p) override { return rich ? ask_in_pool(p, MINOR_DEAL_AT_ONCE) : ask_by_deal(p); }

    // The walk past those turned away asks each in line; whether the money
    // decides holds for the whole walk.
    const IDEAL_ROSTER_KEYED* pass_turned_away(const IDEAL_ROSTER_KEYED* from, const IDEAL_ROSTER_KEYED* stop,
                                               uint8_t* answers, ANSWER* fresh) override
    {
        if (rich)
            return pass_asking(from, stop, answers, fresh,
                               [this](PLAYER* p) { return ask_in_pool(p, MINOR_DEAL_AT_ONCE); });
        if (affiliate)
            return pass_asking(from, stop, answers, fresh, [this](PLAYER* p) { return ask_by_talent(p); });
        return pass_asking(from, stop, answers, fresh, [this](PLAYER* p) { return ask_by_deal(p); });
    }

    // An affiliate values at none most of the market, those under its
    // talent bar: a walk tells them by the bar, once the first tests have
    // not turned them away, and leaves their foreigner, refusal and deal
    // questions until an order has to know whether they join at all.
    [[gnu::always_inline]] ANSWER ask_by_talent(PLAYER* p)
    {
        const int32_t quiet = ask_deals.quiet_deal(*p);
        if (quiet >= 0 && quiet != MINOR_DEAL_AT_ONCE)
            return TURNED_AWAY;
        if (turned_away_by_pool(p))
            return TURNED_AWAY;
        if (under_talent_bar(p))
            return NOT_VALUED;
        return ask_the_rest(p, quiet);
    }

    bool under_talent_bar(const PLAYER* p) const
    {
        return p->values.talent_value <
               round_to_int(AFFILIATE_TALENT_BAR * position_table_value(rules.position_value_avg, *p));
    }

    // Where the money does not decide, the deal kept for the day is read
    // first: it is cheaper than the refusal test, and neither it nor the
    // foreigner and refusal tests change anything. A deal not kept is asked
    // in full only after them. It turns most of the market away, and like
    // the tests of the pool, the market and his injury it only reads: it is
    // asked before them.
    [[gnu::always_inline]] ANSWER ask_by_deal(PLAYER* p)
    {
        const int32_t quiet = ask_deals.quiet_deal(*p);
        if (quiet >= 0 && quiet != MINOR_DEAL_AT_ONCE)
            return TURNED_AWAY;
        return ask_in_pool(p, quiet);
    }

    // The tests of the pool, the market and his injury, then the rest;
    // quiet as for ask_the_rest.
    [[gnu::always_inline]] ANSWER ask_in_pool(PLAYER* p, int32_t quiet)
    {
        if (turned_away_by_pool(p))
            return TURNED_AWAY;
        return ask_the_rest(p, quiet);
    }

    // In the pool already (marked, as those in talks were), no free agent,
    // or out too long.
    [[gnu::always_inline]] bool turned_away_by_pool(const PLAYER* p) const
    {
        return ((talks_bits & talks_bit(p)) && std::find(in_talks.begin(), in_talks.end(), p) != in_talks.end()) ||
               p->ideal_roster_mark || !p->free_agent || p->injury_left > MARKET_INJURY_DAYS;
    }

    // The questions after the kept deal's: quiet is the deal it gave, or -1
    // when none was kept (MINOR_DEAL_AT_ONCE where the money decides).
    [[gnu::noinline]] ANSWER ask_the_rest(PLAYER* p, int32_t quiet)
    {
        if (!foreigner_rules.allows(p->id, false, false) ||
            (!ask_deals.surely_not_refused(*p) && p->refuses_team(team.team_id, team_top)))
            return TURNED_AWAY;
        if (quiet < 0) {
            const int32_t deal = p->minor_league_deal_type(deal_club);
            ask_deals.renew();
            if (deal != MINOR_DEAL_AT_ONCE)
                return TURNED_AWAY;
        }
        p->scouted_values = p->values;
        ANSWER joins = JOINS;
        if (affiliate && under_talent_bar(p)) {
            p->scouted_values.overall_value = -1;
            p->scouted_values.offensive_value = -1;
            p->scouted_values.pitching_value = -1;
            joins = JOINS_UNVALUED;
        }
        // Valued as the others, but left out of the pool.
        if (out_for_a_month_left_out && p->injury_left >= MARKET_INJURY_DAYS)
            return TURNED_AWAY;
        return joins;
    }

    TEAM& team;
    const LEAGUE& rules;
    bool affiliate;
    const LEAGUE* team_top;
    MINOR_DEAL_CLUB deal_club;
    FOREIGNER_CHECK foreigner_rules;
    bool rich;
    MARKET_WALK_QUESTIONS ask_deals;
    bool out_for_a_month_left_out;
    const std::vector<PLAYER*>& in_talks;
    // A bit of each address in talks: the market's hundreds of others are
    // told apart from the few in talks without a search.
    static uint64_t talks_bit(const PLAYER* p)
    {
        return uint64_t(1) << ((uint64_t(reinterpret_cast<uintptr_t>(p)) * 0x9E37'79B9'7F4A'7C15u) >> 58);
    }
    uint64_t talks_bits = 0;
};

// The club's players into its working list; how many it holds. The roster
// list takes only players who exist, so its count is that number.
int32_t list_own_players(TEAM& team)
{
    if (team.parent_team_id != 0 || team.has_affiliates()) {
        team.build_roster_list();
        return std::max(team.player_list.count, 0);
    }
    team.build_organization_list(false);
    int32_t listed = 0;
    for (int32_t i = 0; i < team.player_list.count; ++i)
        if (team.player_list.get(i))
            ++listed;
    return listed;
}

struct SEASON_MARKET {
    TEAM& team;
    TEAM& organization;
    LEAGUE& own;    // the team's league
    LEAGUE& rules;  // L: its parent league when it has one
    bool affiliate = false;
    bool exclude_injured = false;
    bool designated_hitter = false;
    int32_t viewer = 0;
    int32_t roster_size = DEFAULT_ROSTER;
    IDEAL_ROSTER_OPTIONS options;
    std::vector<PLAYER*>& pool;
    std::vector<PLAYER*>& selection;
    // The free agents in talks with the club, in the pool already.
    std::vector<PLAYER*>& in_talks;
    // The starter grades the count by position asked of the club's
    // pitchers, which the build would ask again: nothing from the count to
    // the build changes a pitcher's ratings or a league's settings.
    std::vector<IDEAL_ROSTER_STARTER>& graded;
    int32_t counts[SLOT_CODES] = {};
    PLAYER* weakest[SLOT_CODES] = {};
    int32_t pitchers = 0;
    int32_t hitters = 0;
    bool short_roster = false;
    bool hole = false;
    bool upgrade = false;
    PAYROLL_HOLD* money_hold = nullptr;  // while the money is asked and the offers made
    // The league's sheet once the walk for those in talks checked it, for
    // the build of the same look (no other sheet is checked in between, so
    // it stays where it is kept).
    const IDEAL_ROSTER_SHEET* sheet = nullptr;

    void start_over()
    {
        pool.clear();
        selection.clear();
        std::fill(std::begin(counts), std::end(counts), 0);
        std::fill(std::begin(weakest), std::end(weakest), nullptr);
        pitchers = hitters = 0;
        short_roster = hole = upgrade = false;
        in_talks.clear();
        graded.clear();
        sheet = nullptr;
    }

    // What refuses_team looks up of the club.
    const LEAGUE* team_top_league() const
    {
        const TEAM* t = team_by_id(team.team_id);
        return t ? top_league(league_by_id(t->league_id)) : nullptr;
    }

    void compete_for_weakest(PLAYER* p, int32_t slot)
    {
        if (slot < 0 || slot >= SLOT_CODES)
            return;
        PLAYER*& holder = weakest[slot];
        if (!holder || judged_value(holder, slot) > judged_value(p, slot))
            holder = p;
    }

    // The listed players join the pool valued as the club sees its own.
    void own_players()
    {
        update_scouted_values_for_players(viewer, &team.player_list, &team);
        const bool lowest = affiliate && team.is_lowest_affiliate();
        const bool alone = !affiliate && !team.has_affiliates();
        const int32_t year = current_database && current_database->world ? current_database->world->current_date.year : 0;
        // The active roster is asked of each listed player: marked once,
        // each is one read (an id past the marks asks the list itself).
        static LIST_MARKS marks;
        const bool marked = current_database && marks.open(current_database->players.count);
        if (marked)
            marks.mark_list(team.rosters[ROSTER_ACTIVE], LIST_MARKS::ACTIVE);
        const auto active = [&](int32_t id) {
            return marked && marks.covers(id) ? (marks.kinds(id) & LIST_MARKS::ACTIVE) != 0
                                              : team.is_on_active_roster(id);
        };
        for (int32_t i = 0; i < team.player_list.count; ++i) {
            auto* p = static_cast<PLAYER*>(team.player_list.get(i));
            if (!p)
                continue;
            const int32_t slot = slot_of(p, true);
            ++(p->position == 1 ? pitchers : hitters);
            PLAYER_VALUES& v = p->scouted_values;
            double a = 0.0;
            if (lowest) {
                // The lowest level judges by what a player may become; the
                // newly drafted get time, the newly signed a look.
                v.overall_value = v.talent_value;
                v.offensive_value = v.offensive_value_talent;
                v.pitching_value = v.pitching_value_talent;
                p->scouted_overall_before = v.talent_value;
                const int32_t d = year - p->draft_year;
                if (d < 5)
                    a -= 0.05 * (5 - d);
                if (d == 0 || p->recently_signed_days > 60)
                    a += 0.2;
            } else {
                p->scouted_overall_before = v.overall_value;
                a = (alone ? LONE_CLUB_BONUS : OWN_PLAYER_BONUS) + contract_cost_adjustment(&rules, p) +
                    team_focus_adjustment(&team, p);
            }
            scale_market_values(p, a);
            if (active(p->id)) {
                if (p->position >= 1 && p->position < SLOT_CODES && !weakest[p->position] &&
                    p->calc_position_rating(false, true, p->position) > 0)
                    weakest[p->position] = p;
                else
                    compete_for_weakest(p, slot);
            }
            pool.push_back(p);
        }
        if (marked)
            marks.close();
    }

    void free_agents_in_talks()
    {
        // Only an offer of the club puts a free agent in talks with it: an
        // offer in his list, like his best one, is one of the database's.
        // A club that has made none (without finances every signing is at
        // once) has nobody in talks, and the walk is not made.
        // Under the club's money hold its offers' places are found once for
        // the walk and the money questions after it. With no open offer of
        // the club on the table only a best offer at a binding one's place
        // puts a free agent in talks: his own offers are not walked.
        const std::vector<int32_t>* places = money_hold ? held_offer_places(team) : nullptr;
        if (places ? places->empty() : !has_any_offer(team.team_id))
            return;
        static CLUB_TALKS_OFFERS club_offers;  // reused
        bool open = !places;
        if (places) {
            club_offers.read(current_database->contract_offers, *places, team.team_id);
            open = club_offers.open;
            // No open offer and no binding one: nobody is in talks with
            // the club, and the walk would take nobody.
            if (!open && club_offers.binding.empty())
                return;
        }
        // Without an open offer only a best offer at a binding place puts a
        // free agent in talks: where nobody of the market has a best offer
        // (most days, most clubs) nobody is, and nothing more is read. The
        // market's reading is taken from the list as the league's sheet
        // finds it: nothing from here to the club's build changes the list
        // or what the sheet reads of its players (the walk values those in
        // talks as scouted only), so the build takes the sheet checked here.
        const MARKET_BEST_OFFERS* kept = nullptr;
        if (!open) {
            const MARKET_SHEET checked = market_sheet_of(rules);
            sheet = &checked.sheet;
            kept = &best_offers_of(rules, checked);
        }
        if (kept && kept->none())
            return;
        const LEAGUE* main = DATABASE::get_main_league(current_database);
        // The walk signs and moves nobody and changes no league setting: the
        // foreigner rules are read once for all of it.
        const FOREIGNER_CHECK foreigner_rules(rules, team.team_id);
        // Nor does it add a free agent to the market or take one from it:
        // the list and the two clubs' ids are read once, not again after
        // each of the calls the walk makes for the few with offers.
        void* const* const market = rules.free_agent_players.data();
        const int32_t market_size = rules.free_agent_players.count();
        const int32_t team_id = team.team_id;
        const int32_t organization_id = organization.team_id;
        auto take_if_in_talks = [&](PLAYER* p) {
            // Few are in talks with the club (most have no offer at all):
            // that is asked first, the rules after.
            if (!p || !in_talks_with_team(*p, team_id) || !p->free_agent ||
                p->last_organization_id == organization_id || p->injury_left > 0 ||
                !foreigner_rules.allows(p->id, false, false))
                return;
            update_scouted_values_for_player(viewer, p, main);
            p->scouted_overall_before = p->scouted_values.overall_value;
            const int32_t slot = slot_of(p, false);
            const int32_t best = p->find_best_position(false);
            if (best < SLOT_DH && p->position < SLOT_CODES && p->calc_position_rating(false, true, p->position) > 0)
                ++counts[p->position];
            else if (slot < SLOT_CODES)
                ++counts[slot];
            ++(p->position == 1 ? pitchers : hitters);
            scale_market_values(p, TALKS_BONUS + team_focus_adjustment(&team, p));
            compete_for_weakest(p, slot);
            p->ideal_roster_mark = 1;  // in the pool already
            pool.push_back(p);
            in_talks.push_back(p);
        };
        // The walk itself asks only what in_talks_with_team asks first, and
        // hands the few with an offer on. Up to the last few the free agent
        // asked for ahead is in the list: only those are walked without him.
        // Whether an open offer of the club is on the table holds for the
        // whole walk: each case is its own loop.
        auto walk = [&](int32_t from, auto ask_ahead, auto wanted) {
            constexpr int32_t AHEAD = market_walk_ahead(MARKET_READS::UP_TO_OFFERS);
            int32_t i = from;
            for (; i + AHEAD < market_size; ++i) {
                ask_ahead(market[i + AHEAD]);
                if (auto* p = static_cast<PLAYER*>(market[i]); p && wanted(*p))
                    take_if_in_talks(p);
            }
            for (; i < market_size; ++i)
                if (auto* p = static_cast<PLAYER*>(market[i]); p && wanted(*p))
                    take_if_in_talks(p);
        };
        if (open) {
            walk(0, [](const void* ahead) { prefetch_market_record<MARKET_READS::UP_TO_OFFERS>(ahead); },
                 [](const PLAYER& p) { return p.contract_offers.count != 0 || p.best_contract_offer_id != 0; });
            return;
        }
        // Only a best offer at a binding place is asked (a best offer's id
        // is its place plus one): the market's reading of the day finds
        // those players, in list order, without a walk.
        const std::vector<uint32_t>& binding_places = club_offers.binding;
        static std::vector<uint32_t> in_list;  // reused: their places in the list
        kept->talks_places(binding_places, in_list);
        const uint64_t changes = BEST_OFFER_ID::changes();
        for (uint32_t at : in_list) {
            take_if_in_talks(static_cast<PLAYER*>(market[at]));
            if (BEST_OFFER_ID::changes() == changes)
                continue;
            // A take that changed a best offer (none does) leaves the rest
            // of the market to the walk, which reads every id afresh and
            // tells a binding place by one bit (by one compare a best offer
            // outside the places' span).
            const uint32_t lowest = binding_places.front();
            const uint32_t highest = binding_places.back();
            static std::vector<uint64_t> binding;  // reused: one bit by place
            binding.assign(size_t(highest) / 64 + 1, 0);
            for (uint32_t place : binding_places)
                binding[place / 64] |= uint64_t(1) << (place % 64);
            const uint64_t* const binding_bits = binding.data();
            const uint32_t span = highest - lowest;
            walk(int32_t(at) + 1, [](const void* ahead) { prefetch_best_offer_id(ahead); },
                 [&](const PLAYER& p) {
                     const uint32_t place = uint32_t(p.best_contract_offer_id) - 1;
                     return place - lowest <= span && ((binding_bits[place / 64] >> (place % 64)) & 1) != 0;
                 });
            return;
        }
    }

    void find_needs()
    {
        const int32_t half = roster_size / 2 - 3;
        short_roster = pitchers <= half || hitters < half || int32_t(pool.size()) <= roster_size - 3;
        hole = counts[2] == 0 || counts[SLOT_STARTER] < team.rotation_size - 1 ||
               counts[7] + counts[8] + counts[9] < 3;
        if (hitters <= 11)
            for (int32_t position = 3; position <= 8; ++position)
                hole = hole || counts[position] == 0;
        if (affiliate || short_roster || hole)
            return;
        const LEAGUE* main = DATABASE::get_main_league(current_database);
        const LEAGUE* team_top = team_top_league();
        // Only read in the walk: the foreigner rules are read once for it.
        const FOREIGNER_CHECK foreigner_rules(rules, team.team_id);
        for (int32_t i = 0; i < rules.free_agent_players.count(); ++i) {
            prefetch_market_reads<MARKET_READS::UP_TO_VALUES>(rules.free_agent_players, i);
            auto* p = static_cast<PLAYER*>(rules.free_agent_players.data()[i]);
            if (!p)
                continue;
            const int32_t best = p->find_best_position(false);
            const PLAYER* w = best >= 0 && best < SLOT_CODES ? weakest[best] : nullptr;
            if (!w) {
                upgrade = true;
                continue;
            }
            if (!p->free_agent || !foreigner_rules.allows(p->id, false, false) ||
                p->refuses_team(team.team_id, team_top) || in_talks_with_team(*p, team.team_id))
                continue;
            if (best == 1) {
                if (w->scouted_values.pitching_value < round_to_int(UPGRADE_SHARE * p->values.pitching_value)) {
                    upgrade = true;
                    break;
                }
            } else if (best == SLOT_DH) {
                if (designated_hitter &&
                    w->scouted_values.offensive_value < round_to_int(UPGRADE_SHARE * p->values.offensive_value)) {
                    upgrade = true;
                    break;
                }
            } else if (round_to_int(UPGRADE_SHARE * p->values.overall_value) > w->scouted_values.overall_value) {
                update_scouted_values_for_player(viewer, p, main);
                upgrade = p->scouted_values.overall_value > w->scouted_values.overall_value;
                break;
            }
        }
    }

    // The ideal roster of the club's pool and the market's free agents it
    // could get, asked only as far as the build reads them; those who
    // joined end the pool. An affiliate takes on free agents only up to its
    // league's limit.
    void ideal_roster(int64_t money)
    {
        // The market's free agents out for a month are left out as they
        // are asked; the club's own here.
        if (own.league_state == LEAGUE_STATE_REGULAR_SEASON)
            pool.erase(std::remove_if(pool.begin(), pool.end(),
                                      [](PLAYER* p) {
                                          const bool out = p->injury_left >= MARKET_INJURY_DAYS;
                                          if (out)
                                              p->ideal_roster_mark = 0;
                                          return out;
                                      }),
                       pool.end());
        // Nothing in the build changes the club's leagues, their settings or
        // its rosters: they are looked up once for all the free agents.
        CLUB_MARKET club(sheet ? *sheet : market_sheet_of(rules).sheet, team, organization, own, rules, affiliate,
                         money, team_top_league(), in_talks);
        build_ideal_roster_with_market(pool, club, team, own, designated_hitter, &selection, options, &graded);
        pool.insert(pool.end(), club.joined_players().begin(), club.joined_players().end());
        if (!affiliate || own.rules_active_roster_limit <= 0)
            return;
        int32_t with_team = 0;
        for (const PLAYER* p : selection)
            if (p->team_id != 0)
                ++with_team;
        size_t kept = 0;
        for (PLAYER* p : selection) {
            if (p->team_id != 0) {
                selection[kept++] = p;
            } else if (with_team < own.rules_active_roster_limit) {
                selection[kept++] = p;
                ++with_team;
            }
        }
        selection.resize(kept);
    }

    // The offer the team puts to him: a raised copy of the one he answered,
    // else his demand; submitted when it is cheap or the owner agrees.
    void offer_contract(PLAYER* p)
    {
        CONTRACT_OFFER* offer = own_free_agent_offer(p, team.team_id);
        if (!offer)
            return;
        if (const CONTRACT_OFFER* answered = p->find_answered_offer(OFFER_KIND_FREE_AGENT, team.team_id)) {
            const CONTRACT_OFFER previous = *answered;
            offer->copy(previous);
            const int32_t step = std::max<int32_t>(rules.budget_step, 1);
            for (int32_t& salary : offer->salary) {
                const int64_t raised = std::clamp<int64_t>(round_to_int(salary * RAISE), INT32_MIN, INT32_MAX);
                salary = int32_t(raised / step * step);
            }
        } else {
            CONTRACT_OFFER demand;
            p->get_demanded_offer(&demand, team.team_id, OFFER_KIND_FREE_AGENT, true, false);
            offer->copy(demand);
            offer->offer_round = 1;
        }
        address_offer_to(offer, team.team_id, p->id);
        if (int64_t(offer->salary[0]) <= round_to_int(SUBMIT_WITHOUT_OWNER * double(rules.rules_minimum_salary)) ||
            team.owner_approves_offer(offer))
            p->submit_offer(offer);
    }

    bool pursue()
    {
        bool signed_any = false;
        for (PLAYER* p : selection) {
            if (!p->free_agent || best_offer_is_teams_binding_offer(*p, team.team_id))
                continue;
            if (!rules.rules_financials) {
                signed_any = sign_free_agent_at_once(&team, &organization, p, false) || signed_any;
                continue;
            }
            const int32_t deal = p->minor_league_deal_type(organization.team_id, true);
            if (deal == MINOR_DEAL_AT_ONCE && p->best_contract_offer_id == 0) {
                const bool signed_him = team.sign_player(p);
                // The sums are walked afresh after whatever the signing did.
                if (money_hold)
                    money_hold->forget();
                if (!signed_him)
                    continue;
                p->contract.is_major = 0;
                p->contract.years = 1;
                team.add_transaction_line((std::string("Signed free agent ") + player_position_text(*p) + " " +
                                           p->get_html_link() + " to a minor league contract.")
                                              .c_str(),
                                          false, true);
                p->add_history_line((std::string("Signed a 1-year minor league contract with the ") +
                                     team.get_html_link(true) + " organization.")
                                        .c_str(),
                                    HISTORY_GENERAL);
                signed_any = true;
                continue;
            }
            if (p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, team.team_id))
                continue;
            if (deal == MINOR_DEAL_AT_ONCE) {
                CONTRACT_OFFER* offer = own_free_agent_offer(p, team.team_id);
                offer->prepare(OFFER_KIND_FREE_AGENT, team.team_id, p->id, false);
                offer->is_major = 0;
                p->submit_offer(offer);
            } else {
                offer_contract(p);
            }
        }
        return signed_any;
    }
};

// The working lists of the market; every call starts them empty.
std::vector<PLAYER*>& market_pool()
{
    static std::vector<PLAYER*> pool;
    return pool;
}

std::vector<PLAYER*>& market_selection()
{
    static std::vector<PLAYER*> selection;
    return selection;
}

std::vector<PLAYER*>& market_in_talks()
{
    static std::vector<PLAYER*> in_talks;
    return in_talks;
}

std::vector<IDEAL_ROSTER_STARTER>& market_graded_starters()
{
    static std::vector<IDEAL_ROSTER_STARTER> graded;
    return graded;
}

// The count of TEAM::count_active_roster_by_position; graded, when given,
// takes each starter grade it asks.
void count_by_position(TEAM& team, int32_t* counts, bool exclude_injured, std::vector<IDEAL_ROSTER_STARTER>* graded);

void clear_marks(std::vector<PLAYER*>& list)
{
    for (PLAYER* p : list)
        p->ideal_roster_mark = 0;
    list.clear();
}

// The affiliates of the team shop first, the last level first.
bool affiliates_sign_free_agents(TEAM& team)
{
    // Most teams asked are affiliates with none below them: their empty
    // slots are told in one test.
    if (affiliate_slots_empty(team) || !team.has_affiliates() || !team.ai_may_manage(AI_KIND_MINOR_SIGNINGS))
        return false;
    TEAM* affiliates[TEAM_AFFILIATE_SLOTS];
    const int count = sorted_affiliates(team, affiliates);
    bool signed_any = false;
    for (int i = count - 1; i >= 0; --i) {
        TEAM* affiliate = affiliates[i];
        if (affiliate == &team || !affiliate->ai_sign_free_agents(0))
            continue;
        team.manage_minor_league_system(1);
        signed_any = true;
    }
    return signed_any;
}

// The non-pitcher of the highest key by bat moved to the front of the list,
// where the fill for one hitter's place finds him as it would in the sorted
// list. False, the list left as it was, when no non-pitcher is on it or the
// highest key is not one player's alone.
bool best_bat_put_first(std::vector<PLAYER*>& players)
{
    size_t best = players.size();
    uint64_t best_key = 0;
    bool shared = false;
    for (size_t i = 0; i < players.size(); ++i) {
        const PLAYER* p = players[i];
        if (p->position == 1)
            continue;
        const uint64_t key = scouted_key(p->scouted_values.offensive_value, p->id);
        if (best == players.size() || key > best_key) {
            best = i;
            best_key = key;
            shared = false;
        } else if (key == best_key) {
            shared = true;
        }
    }
    if (best == players.size() || shared)
        return false;
    std::swap(players[0], players[best]);
    return true;
}

}  // namespace

void TEAM::count_active_roster_by_position(int32_t* counts, bool exclude_injured)
{
    if (counts)
        count_by_position(*this, counts, exclude_injured, nullptr);
}

namespace {

void count_by_position(TEAM& team, int32_t* counts, bool exclude_injured, std::vector<IDEAL_ROSTER_STARTER>* graded)
{
    std::fill(counts, counts + SLOT_CODES, 0);
    const int32_t league_id = team.league_id;
    const PTRARRAY& player_list = team.player_list;
    const LEAGUE* league = league_of(league_id);
    if (!league)
        return;
    IDEAL_ROSTER_TARGETS t = ideal_roster_targets(*league, team.uses_dh());
    // Reused: counted every day. The pitchers' places are filled from the
    // pitchers alone, the only players those fills take; every order is by
    // value then id, so a sorted list less the players taken from it is in
    // the order a sort of what is left would give.
    static std::vector<PLAYER*> left;
    static std::vector<PLAYER*> pitchers;
    static std::vector<PLAYER*> by_overall;
    left.clear();
    pitchers.clear();
    for (int32_t i = 0; i < player_list.count; ++i)
        if (auto* p = static_cast<PLAYER*>(player_list.get(i)); p && !(exclude_injured && p->injury_left >= COUNT_INJURY_DAYS))
            (p->position == 1 ? pitchers : left).push_back(p);
    int32_t taken = 0;
    auto take = [&](std::vector<PLAYER*>& from, std::vector<PLAYER*>::iterator at, int32_t slot) {
        if (slot >= 0 && slot < SLOT_CODES)
            ++counts[slot];
        ++taken;
        return from.erase(at);
    };
    auto fill = [&](std::vector<PLAYER*>& from, int32_t quota, int32_t slot, auto fits) {
        int32_t filled = 0;
        for (auto it = from.begin(); it != from.end() && filled < quota && taken < t.size;)
            if (fits(*it)) {
                it = take(from, it, slot);
                ++filled;
            } else {
                ++it;
            }
        return filled;
    };
    sort_by_scouted(&pitchers, &PLAYER_VALUES::pitching_value);
    // The grades add no league: the main one is looked up once for them.
    const LEAGUE* main = current_database ? DATABASE::get_main_league(current_database) : nullptr;
    const int32_t starters = fill(pitchers, t.starters, SLOT_STARTER, [&](PLAYER* p) {
        const bool starter = p->rate_as_starting_pitcher(league_id, false, main) >= IDEAL_STARTER_GRADE;
        if (graded)
            graded->push_back({p, starter});
        return starter;
    });
    fill(pitchers, t.relievers + t.starters - starters, SLOT_RELIEVER, [](PLAYER*) { return true; });
    left.insert(left.end(), pitchers.begin(), pitchers.end());
    sort_by_scouted(&left, &PLAYER_VALUES::overall_value);
    const bool experience = team.parent_team_id == 0;
    for (int32_t position = 2; position <= 9; ++position)
        fill(left, t.at_position[position], position, [&](PLAYER* p) {
            return p->position != 1 && (p->find_best_position(false) == position ||
                                        p->calc_position_rating(false, experience, position) > COUNTED_FIELDING_RATING);
        });
    by_overall.assign(left.begin(), left.end());
    // Only the hitters' fill reads the order by bat, and it takes the first
    // non-pitchers up to its quota: none without a designated hitter or once
    // the places are full, so the order is not made; for one place the best
    // bat is put first, unless another shares his key (the sort decides).
    if (t.designated_hitters > 0 && taken < t.size &&
        (t.designated_hitters > 1 || !best_bat_put_first(left)))
        sort_by_scouted(&left, &PLAYER_VALUES::offensive_value);
    int32_t outfielders = 0;
    static std::vector<PLAYER*> hitters_taken;  // a fill takes every player it finds fitting
    hitters_taken.clear();
    fill(left, t.designated_hitters, SLOT_DH, [&](PLAYER* p) {
        if (p->position == 1)
            return false;
        outfielders += p->find_best_position(false) >= 7 ? 1 : 0;
        hitters_taken.push_back(p);
        return true;
    });
    for (PLAYER* p : hitters_taken)
        if (auto at = std::find(by_overall.begin(), by_overall.end(), p); at != by_overall.end())
            by_overall.erase(at);
    left.swap(by_overall);
    if (outfielders == 1 && t.outfield_bench > 0) {
        --t.outfield_bench;
        ++t.infield_bench;
    }
    int32_t infield = 0;
    int32_t outfield = 0;
    for (auto it = left.begin(); it != left.end() && taken < t.size;) {
        PLAYER* p = *it;
        const int32_t best = p->find_best_position(false);
        const bool fits_infield = p->position != 1 && best >= 3 && best <= 6 && infield < t.infield_bench;
        const bool fits_outfield = p->position != 1 && best >= 7 && best <= 9 && outfield < t.outfield_bench;
        if (fits_infield || fits_outfield) {
            ++(fits_infield ? infield : outfield);
            it = take(left, it, best);
            continue;
        }
        if (infield >= t.infield_bench && outfield >= t.outfield_bench)
            break;
        ++it;
    }
    for (auto it = left.begin(); it != left.end() && taken < t.size;) {
        PLAYER* p = *it;
        it = take(left, it, position_or_pitcher_role(*p));
    }
}

}  // namespace

bool TEAM::ai_sign_free_agents(int32_t exclude_injured)
{
    std::vector<PLAYER*>& pool = market_pool();
    std::vector<PLAYER*>& selection = market_selection();
    clear_marks(pool);
    selection.clear();

    bool result = false;
    if (!prevent_any_moves || user_move_override_raised())
        result = affiliates_sign_free_agents(*this);

    DATABASE* database = current_database;
    LEAGUE* own = league_of(league_id);
    if (!database || !own || deleted)
        return result;
    TEAM* parent = parent_team_id != 0 ? database->get_team(parent_team_id) : nullptr;
    const bool affiliate = parent_team_id != 0;
    if (affiliate && (!parent || parent == this))
        return result;
    if (!affiliate && !ai_may_manage(AI_KIND_TRANSACTIONS))
        return result;
    const uint8_t state = own->league_state;
    if (state == LEAGUE_STATE_OFFSEASON || (affiliate && state == LEAGUE_STATE_PRESEASON) ||
        (!affiliate && state == LEAGUE_STATE_PLAYOFFS))
        return result;
    LEAGUE* rules = own->parent_league_id > 0 ? league_of(own->parent_league_id) : own;
    if (!rules)
        return result;
    // A full affiliate signs nobody, and most affiliates asked are full: its
    // list is drawn before the market is set up, and the first look takes
    // the count (nothing up to it moves a player).
    int32_t listed_first = -1;
    if (affiliate && own->rules_active_roster_limit > 0) {
        listed_first = list_own_players(*this);
        if (listed_first >= own->rules_active_roster_limit)
            return result;
    }

    SEASON_MARKET m{*this, affiliate ? *parent : *this, *own, *rules, affiliate, exclude_injured != 0,
                    uses_dh(), team_viewer_id(*this), DEFAULT_ROSTER, {}, pool, selection, market_in_talks(),
                    market_graded_starters()};
    m.roster_size = rules->rules_active_roster_limit > 0 ? rules->rules_active_roster_limit : DEFAULT_ROSTER;
    if (own->parent_league_id > 0 && own->rules_active_roster_limit > 0)
        m.roster_size = std::min<int32_t>(own->rules_active_roster_limit, DEFAULT_ROSTER);
    m.options.size = m.roster_size;
    m.options.injured_with_team = true;
    m.options.injured_use_places = own->rules_active_roster_limit > 0;
    if (affiliate) {
        m.options.starter_change = -1;
        m.options.reliever_change = -2;
    }

    SCOUTED_VALUES_STEP step;
    std::optional<PAYROLL_HOLD> hold;
    bool organization_tried = false;
    for (;;) {
        m.start_over();
        // A full affiliate signs nobody: its players' values, best positions
        // and counts by position would go unread, so they are not asked.
        const int32_t listed = listed_first >= 0 ? std::exchange(listed_first, -1) : list_own_players(*this);
        if (affiliate && own->rules_active_roster_limit > 0 && listed >= own->rules_active_roster_limit)
            break;
        m.own_players();
        count_by_position(*this, m.counts, m.exclude_injured, &m.graded);
        // From the walk for those in talks to the last offer nothing moves a
        // club's players, contracts or staff but a signing at once, which the
        // hold is told of, as of every offer that joins the database's list
        // (an affiliate's organisation may move its players first: its hold
        // is opened after that).
        if (!affiliate && rules->rules_financials) {
            hold.emplace(*this);
            m.money_hold = &*hold;
        }
        if (!affiliate)
            m.free_agents_in_talks();
        m.find_needs();
        if (!(m.short_roster || m.hole || m.upgrade))
            break;
        // The organisation may first fill the affiliate's need from its own
        // players, once.
        if (affiliate && !organization_tried && !(is_lowest_affiliate() && own->rules_active_roster_limit == 0) &&
            parent->ai_may_manage(AI_KIND_MINOR_PROMOTIONS)) {
            organization_tried = true;
            clear_marks(pool);
            parent->manage_minor_league_system(1);
            continue;
        }
        // From the money question to the last offer nothing moves the club's
        // players, contracts or staff but a signing at once, which the hold
        // is told of, as of every offer that joins the database's list.
        if (rules->rules_financials && !hold) {
            hold.emplace(*this);
            m.money_hold = &*hold;
        }
        const int64_t money = rules->rules_financials ? money_for_free_agents(*this, *own) : MONEY_WITHOUT_FINANCES;
        m.ideal_roster(money);
        result = m.pursue() || result;
        m.money_hold = nullptr;
        break;
    }
    clear_marks(pool);
    selection.clear();
    return result;
}
