// The offers in front of a player: composing, submitting and finding them,
// and the discount of a demanded contract for a player who hardly played.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/codes.h"
#include "model/contracts/club_offers.h"
#include "model/contracts/contract_offer.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/contract_letters.h"
#include "model/player/contract_demands.h"
#include "model/player/free_agency_day.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"

namespace {

// His answer to an offer of a club he will not talk to (as the counter
// offers read it).

CONTRACT_OFFER* offer_at(const PTRARRAY& list, int32_t i) { return static_cast<CONTRACT_OFFER*>(list.get(i)); }

// The two answers of the club's offers a club's market pass asks of every
// free agent it judges, each told by one offer: he answered it "not
// interested" (of any kind), or it is submitted and not yet answered.
bool turned_away_by(const CONTRACT_OFFER& offer)
{
    return offer.answered && offer.response == RESPONSE_NOT_INTERESTED;
}
bool open_offer(const CONTRACT_OFFER& offer)
{
    return offer.active && !offer.answered;
}

int32_t days_old(const CONTRACT_OFFER& offer)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->current_date.days_since(offer.offer_date) : 0;
}

}  // namespace

CONTRACT_OFFER* PLAYER::find_or_create_offer(int32_t kind, int32_t team_id, bool* created)
{
    if (created)
        *created = false;
    for (int32_t i = contract_offers.count - 1; i >= 0; --i) {
        CONTRACT_OFFER* offer = offer_at(contract_offers, i);
        if (offer && offer->contract_team_id == team_id && !offer->active && offer->offer_kind == kind &&
            !offer->withdrawn)
            return offer;
    }
    auto* offer = new CONTRACT_OFFER;
    offer->prepare(kind, team_id, id, true);
    DATABASE::add_contract_offer(offer);
    if (created)
        *created = true;
    contract_offers.add(offer);
    return offer;
}

void PLAYER::submit_offer(CONTRACT_OFFER* offer)
{
    if (!offer)
        return;
    int32_t round = offer->offer_round;
    for (int32_t i = contract_offers.count - 1; i >= 0; --i) {
        CONTRACT_OFFER* other = offer_at(contract_offers, i);
        if (!other || other == offer || other->offer_id == offer->offer_id || !other->active ||
            other->contract_team_id != offer->contract_team_id)
            continue;
        if (offer->is_inquiry) {
            round = std::max<int32_t>(round, other->offer_round);
        } else {
            other->withdrawn = 1;
            contract_offers.remove_at(i);
        }
    }
    offer->active = 1;
    offer->answered = 0;
    offer->offer_round = static_cast<int16_t>(std::min(round + 1, 32767));
    offer->set_offer_date_today();
    note_offer_live(*offer);

    if (rand_1_to_n(25) != 1)
        return;
    const int32_t v = rand_1_to_n(10);
    const int32_t tier = get_ability_tier();
    if (tier > v && tier > 5 && offer->offer_round < 3 && offer->is_major) {
        TEAM* team = team_by_id(offer->contract_team_id);
        compose_contract_news(offer, this, team, team ? league_by_id(team->league_id) : nullptr, 1);
    }
}

bool PLAYER::has_recent_offer() const
{
    for (int32_t i = 0; i < contract_offers.count; ++i) {
        const CONTRACT_OFFER* offer = offer_at(contract_offers, i);
        if (offer && offer->active && !offer->withdrawn && days_old(*offer) <= 30)
            return true;
    }
    return false;
}

void PLAYER::withdraw_team_offers(int32_t team_id)
{
    for (int32_t i = contract_offers.count - 1; i >= 0; --i) {
        CONTRACT_OFFER* offer = offer_at(contract_offers, i);
        if (offer && offer->contract_team_id == team_id) {
            offer->withdrawn = 1;
            contract_offers.remove_at(i);
        }
    }
    if (best_contract_offer_id == 0)
        return;
    if (CONTRACT_OFFER* best = DATABASE::get_contract_offer(best_contract_offer_id);
        best && best->contract_team_id == team_id) {
        best->withdrawn = 1;
        best_contract_offer_id = 0;
    }
}

void PLAYER::collect_team_offers(PTRARRAY* list, int32_t kind, int32_t team_id) const
{
    if (!list)
        return;
    list->clear();
    for (int32_t i = 0; i < contract_offers.count; ++i) {
        CONTRACT_OFFER* offer = offer_at(contract_offers, i);
        if (offer && offer->contract_team_id == team_id && offer->active && offer->offer_kind == kind &&
            !offer->withdrawn)
            list->add(offer);
    }
    sort_list(list, compare_offers_by_round, 1);  // the earliest round first
}

CONTRACT_OFFER* PLAYER::find_open_extension_offer(int32_t team_id) const
{
    for (int32_t i = contract_offers.count - 1; i >= 0; --i) {
        CONTRACT_OFFER* offer = offer_at(contract_offers, i);
        if (offer && offer->contract_team_id == team_id && offer->active && !offer->answered &&
            offer->offer_kind == OFFER_KIND_EXTENSION)
            return offer;
    }
    return nullptr;
}

CONTRACT_OFFER* PLAYER::find_answered_offer(int32_t kind, int32_t team_id) const
{
    for (int32_t i = contract_offers.count - 1; i >= 0; --i) {
        CONTRACT_OFFER* offer = offer_at(contract_offers, i);
        if (offer && offer->contract_team_id == team_id && offer->active && offer->answered &&
            offer->offer_kind == kind)
            return offer;
    }
    return nullptr;
}

CLUB_OFFERS club_offers_of(const PLAYER& player, int32_t kind, int32_t team_id)
{
    CLUB_OFFERS found;
    // In list order, a later offer alike taking the earlier one's place: the
    // answered offer and the draft their own questions find, looking from
    // the end, are the last ones. Nearly every offer is another club's: the
    // walk steps through the list's block and tests little more of those,
    // a few offers a round: the test of the end is a good part of the steps
    // spent on another club's offer.
    void* const* at = player.contract_offers.data;
    void* const* const end = at + std::max(player.contract_offers.count, 0);
#pragma GCC unroll 4
    for (; at != end; ++at) {
        CONTRACT_OFFER* offer = static_cast<CONTRACT_OFFER*>(*at);
        if (!offer || offer->contract_team_id != team_id)
            continue;
        if (turned_away_by(*offer))
            found.said_not_interested = true;
        if (offer->offer_kind != kind)
            continue;
        if (open_offer(*offer))
            found.open = true;
        else if (offer->active)
            found.answered = offer;
        else if (!offer->withdrawn)
            found.draft = offer;
    }
    return found;
}

void CLUB_OFFER_HOLDERS::read(int32_t team_id, int32_t kind)
{
    const CLUB_OFFER_PLACES* kept = current_database ? club_offer_places(team_id) : nullptr;
    sure_ = kept && kept->known();
    if (!sure_)
        return;
    if (++serial_ == 0) {
        std::fill(named_.begin(), named_.end(), 0u);
        serial_ = 1;
    }
    const PTRARRAY& offers = current_database->contract_offers;
    for (const int32_t place : kept->places()) {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(offers.get(place));
        if (!offer || offer->contract_team_id != team_id ||
            !(turned_away_by(*offer) || (offer->offer_kind == kind && open_offer(*offer))))
            continue;
        const int32_t id = offer->player_id;
        if (id <= 0 || id >= KEPT_BY_ID_LIMIT) {
            sure_ = false;
            return;
        }
        if (named_.size() <= size_t(id))
            named_.resize(size_t(id) + 1024, 0u);
        named_[size_t(id)] = serial_;
    }
}

bool CLUB_OFFER_HOLDERS::named(const PLAYER& player) const
{
    // Past the end of the marks no such offer names him.
    return !sure_ || player.id <= 0 || (size_t(player.id) < named_.size() && named_[size_t(player.id)] == serial_);
}

namespace {

struct PLAYING_TIME {
    int32_t pa = 0, batting_g = 0;
    int32_t pitching_g = 0, gs = 0, saves = 0, ip = 0;
};

// His season lines (split 0 or 1, every team) of the year.
PLAYING_TIME season_playing_time(const PLAYER& player, int32_t year)
{
    PLAYING_TIME t;
    for (int32_t i = 0; i < player.batting_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_BATTING_STATS*>(player.batting_lines.get(i));
        if (l->year == year && l->split_id <= 1 && l->game_id == 0) {
            t.pa += l->pa;
            t.batting_g += l->g;
        }
    }
    for (int32_t i = 0; i < player.pitching_lines.count; ++i) {
        const auto* l = static_cast<const BASIC_PITCHING_STATS*>(player.pitching_lines.get(i));
        if (l->year == year && l->split_id <= 1 && l->game_id == 0) {
            t.pitching_g += l->g;
            t.gs += l->gs;
            t.saves += l->s;
            t.ip += l->ip;
        }
    }
    return t;
}

}  // namespace

double apply_playing_time_discount(int32_t player_id, int32_t league_id, PLAYER_CONTRACT* contract)
{
    PLAYER* player = current_database ? current_database->get_player(player_id) : nullptr;
    const LEAGUE* league = top_league(league_by_id(league_id));
    if (!player || !league || !contract || !player->has_stats_in_league(league_id) || contract->years == 0)
        return 1.0;
    const int32_t years = std::min<int32_t>(contract->years, PLAYER_CONTRACT_MAX_YEARS);
    const int64_t average = static_cast<int64_t>(contract->get_total_value()) / years;

    const PLAYING_TIME now = season_playing_time(*player, league->season_year);
    const PLAYING_TIME last = season_playing_time(*player, league->season_year - 1);
    const PLAYING_TIME& pitching = now.pitching_g > 0 ? now : last;
    const PLAYING_TIME& batting = now.batting_g > 0 ? now : last;
    const int32_t pitches = player->count_pitches(false);
    bool pitcher = player->position == 1 && pitches >= 2;
    if (player->position != 1 && pitches >= 2 && player->fielding_experience[1] > 150 &&
        batting.batting_g < pitching.pitching_g)
        pitcher = true;
    enum { STARTER, RELIEVER, CLOSER } role = RELIEVER;
    if (pitcher) {
        const int32_t g = pitching.pitching_g;
        if (g > 0)
            role = pitching.gs > 0.5 * g ? STARTER : static_cast<double>(pitching.saves) / g > 0.3 ? CLOSER : RELIEVER;
        else
            role = player->rate_as_starting_pitcher(league->league_id, false) >= 3 ? STARTER
                   : player->role == 13                                          ? CLOSER
                                                                                 : RELIEVER;
    }

    const double divisor = !pitcher ? 1.0 : role == STARTER ? 0.85 : role == RELIEVER ? 0.45 : 0.65;
    const int64_t test = round_to_int(average / divisor);
    if (test < static_cast<int64_t>(league->rules_player_salary[4]))
        return 1.0;

    int32_t n = league->rules_schedule_games_per_team;
    if (league->get_first_history_year() >= league->season_year) {
        const TEAM* team = team_by_id(player->team_id);
        if (!team)
            return 1.0;
        n = team->standing.g;
        if (n < 60)
            return 1.0;
    }
    // A league of no games has no regular to measure against.
    if (n <= 0)
        return 1.0;

    double factor = 1.0;
    if (!pitcher) {
        const int32_t pa = now.pa + last.pa;
        if (pa < round_to_int(3.1 * n))
            factor = pa / (3.1 * n);
    } else {
        const int32_t ip = now.ip + last.ip;
        const int32_t bound = role == STARTER ? n : league->rules_schedule_games_per_team;
        if (ip < bound)
            factor = ip / (0.35 * n);
    }
    if (factor >= 1.0)
        return 1.0;
    factor = std::max(factor, 0.2);

    const int32_t minimum = static_cast<int32_t>(std::min<uint32_t>(league->rules_minimum_salary, INT32_MAX));
    for (int32_t& salary : contract->salary) {
        if (salary <= 0)
            continue;
        int64_t s = round_to_int(salary * factor);
        s = s / 5000 * 5000;
        if (s < minimum)
            s = minimum + round_to_int(minimum / 10.0);
        salary = static_cast<int32_t>(std::min<int64_t>(s, INT32_MAX));
    }
    if (factor < 0.8 && contract->years > 2)
        contract->years = 2;
    if (factor < 0.6 && contract->years > 1)
        contract->years = 1;
    for (int32_t i = contract->years; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
        contract->salary[i] = 0;
    return factor;
}

namespace {

// A free agent's demand of a club, kept for the open free-agency day: every
// club that shops him in the day asks it, and clubs of one league that he
// likes as much and that would give him the same deal get the same demand.
// The key names what the demand reads of the club (its league, his
// preference for it, the deal he would take from it, its games) and what of
// his may move within the day: a signing or a new best offer, a mended
// position or role, a repriced value, his totals. His ratings, lines,
// awards, age and seeds, the leagues and the clubs' histories stand still
// in the day, and no demand of a world without the reserve clause draws.
struct CLUB_DEMAND_KEY {
    DAY_DEMAND_STATE player;
    uint32_t rating_options = 0;
    uint32_t flags = 0;  // the question's switches and his international status
    int32_t kind = 0;
    int32_t club_league_id = 0;
    int32_t club_games = 0;
    int32_t preference = 0;
    int32_t deal = 0;
    int32_t team_id = 0;
    int32_t league_id = 0;
    int32_t last_league_id = 0;
    int32_t best_offer_id = 0;
    uint64_t totals_mark = 0;

    bool operator==(const CLUB_DEMAND_KEY&) const = default;
};

struct KEPT_CLUB_DEMAND {
    CLUB_DEMAND_KEY key;
    CONTRACT_OFFER offer;     // as the first club got it
    uint64_t totals_mark = 0;  // his totals' mark the working out left
    int32_t next = -1;         // the player's next kept demand of the day
};

// The day's demands, chained per player from the first by player id.
struct DAY_CLUB_DEMANDS {
    uint32_t day = 0;
    std::vector<KEPT_CLUB_DEMAND> kept;
    std::vector<std::pair<uint32_t, int32_t>> first;  // by player id: (day, place in kept)

    const KEPT_CLUB_DEMAND* find(const CLUB_DEMAND_KEY& key, int32_t player_id) const
    {
        if (key.player.day != day || size_t(player_id) >= first.size() || first[size_t(player_id)].first != day)
            return nullptr;
        for (int32_t at = first[size_t(player_id)].second; at >= 0; at = kept[size_t(at)].next)
            if (kept[size_t(at)].key == key)
                return &kept[size_t(at)];
        return nullptr;
    }

    void keep(const CLUB_DEMAND_KEY& key, int32_t player_id, const CONTRACT_OFFER& offer, uint64_t totals_mark)
    {
        if (key.player.day != day) {
            day = key.player.day;
            kept.clear();
        }
        // Sized by the whole list at once: ids rise through a day, and a step
        // of a fixed room would copy the table again and again.
        if (size_t(player_id) >= first.size()) {
            const size_t players = current_database ? size_t(current_database->players.count) : 0;
            first.resize(std::max<size_t>(size_t(player_id), players) + 1024, {0, -1});
        }
        auto& head = first[size_t(player_id)];
        const int32_t next = head.first == day ? head.second : -1;
        kept.push_back({key, offer, totals_mark, next});
        head = {day, int32_t(kept.size() - 1)};
    }
};

DAY_CLUB_DEMANDS day_club_demands;

}  // namespace

void PLAYER::get_demanded_offer(CONTRACT_OFFER* offer, int32_t for_team_id, int32_t kind, bool personality,
                                bool own_league_only)
{
    if (!offer)
        return;
    const TEAM* team = team_by_id(for_team_id);
    // A re-signing reads his history with the club and his morale: it is
    // worked out every time.
    const uint32_t day = open_free_agency_day_serial();
    // Without the club's top league the working out leaves the offer bare
    // and asks nothing: a kept copy would carry what it never fills.
    const bool keeps = day != 0 && id > 0 && team && top_league(league_by_id(team->league_id)) &&
                       kind != OFFER_KIND_EXTENSION && !world_demands_may_draw();
    CLUB_DEMAND_KEY key;
    if (keeps) {
        // Both are asked by the demand as well; the deal fills his totals
        // as the demand's own questions do.
        const CLUB_DEMAND_ANSWERS club = club_demand_answers(*this, for_team_id);
        key.preference = club.preference;
        key.deal = club.deal;
        key.player = DAY_DEMAND_STATE::of(*this, day);
        const WORLD* world = current_database ? current_database->world : nullptr;
        key.rating_options = rating_options_of(world ? &world->settings : nullptr);
        key.flags = (personality ? 1u : 0u) | (own_league_only ? 2u : 0u) | (creating_initial_contracts ? 4u : 0u) |
                    (international_free_agent ? 8u : 0u);
        key.kind = kind;
        key.club_league_id = team->league_id;
        key.club_games = team->standing.g;
        key.team_id = team_id;
        key.league_id = league_id;
        key.last_league_id = last_league_id;
        key.best_offer_id = best_contract_offer_id;
        key.totals_mark = totals.summary_mark();
        if (const KEPT_CLUB_DEMAND* kept = day_club_demands.find(key, id)) {
            // Addressed to the club before it is copied in: an offer of the
            // database's list never names the first club for a moment.
            CONTRACT_OFFER demand = kept->offer;
            demand.contract_team_id = for_team_id;
            offer->copy(demand);
            // His totals as the working out left them.
            if (totals.summary_mark() != kept->totals_mark)
                fill_current_stats_totals(*this, int32_t(uint32_t(kept->totals_mark)));
            return;
        }
    }
    // The key's answers of the club are the demand's own: nothing between
    // them and the working out moves his preference or the deal.
    if (keeps)
        calc_free_agent_demand(*this, offer, for_team_id, personality, own_league_only ? 1 : 0,
                               {key.preference, key.deal});
    else
        calc_contract_demand(offer, for_team_id, kind == OFFER_KIND_EXTENSION, personality, own_league_only ? 1 : 0);
    // A minor league demand has no major league salaries to scale.
    if (team && offer->is_major)
        apply_playing_time_discount(id, team->league_id, offer);
    // Totals written since a fill hold what no fill gives again: a demand
    // that found or left them so is not kept.
    if (keeps && key.totals_mark != 0 && totals.summary_mark() != 0)
        day_club_demands.keep(key, id, *offer, totals.summary_mark());
}
