// A player's daily work through the offers in front of him: stale offers
// go, he makes up his mind when he has waited long enough, answers, keeps
// the best offer, tells the teams and signs — an extension with his own
// team or, as a free agent, with the team of his best offer.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/fan_reaction.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/mail/contract_letters.h"
#include "model/player/ability_tier_memo.h"
#include "model/player/league_lookup.h"
#include "model/player/player.h"
#include "model/player/position_label.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/text/ongoing_story.h"
#include "model/text/storyline_triggers.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

// The codes that evaluate returns are compared with the first two values directly, so these must
// stay in step with it.
constexpr int16_t RESPONSE_ACCEPTABLE = 1;
constexpr int16_t RESPONSE_TOO_LOW = 2;
constexpr int16_t RESPONSE_BEST_ELSEWHERE = 11;
constexpr int32_t MORALE_EXTENSION_REFUSED = 20;
constexpr int32_t MORALE_EXTENSION_SIGNED = 21;
constexpr uint8_t TRANSACTION_SIGNING = 0;
constexpr uint8_t TRANSACTION_EXTENSION = 9;
constexpr uint8_t TRANSACTION_INTERNATIONAL = 10;
// Answered offers he turned down are kept this long, then forgotten.
constexpr int32_t ANSWERED_OFFER_DAYS = 31;
constexpr int32_t EXTENSION_WAIT_DAYS = 3;

// The array holds untyped pointers and an entry may be null. clean_up removes such entries first,
// which is why the later steps use the result without a check.
CONTRACT_OFFER* offer_at(const PTRARRAY& list, int32_t i) { return static_cast<CONTRACT_OFFER*>(list.get(i)); }

bool is_contract_offer(const CONTRACT_OFFER& offer) { return offer.offer_kind == OFFER_KIND_FREE_AGENT; }

bool is_pending(const CONTRACT_OFFER& offer) { return offer.active && !offer.answered && !offer.withdrawn; }

// A team whose manager reads the player's letters: a human-run team or the
// team of the manager at the controls.
bool reads_letters(const TEAM* team)
{
    // No team counts as one that reads no letters, so its offers are treated like a computer
    // team's. The database is used unchecked because process_contract_offers has already made sure
    // of it.
    if (!team)
        return false;
    const HUMAN_MANAGER* current = current_database->active_human_manager;
    return team->human_team || (current && current->team_id == team->team_id);
}

bool in_season(const LEAGUE* league)
{
    // A range test: it relies on the state constants being ordered from spring training to the
    // playoffs.
    return league && league->league_state >= LEAGUE_STATE_SPRING_TRAINING
           && league->league_state <= LEAGUE_STATE_PLAYOFFS;
}

// What one daily step knows about the player and his offers.
struct OFFER_DAY {
    PLAYER* player = nullptr;
    WORLD* world = nullptr;
    bool named = false;          // the contract screen asks for an answer
    // Holds for the whole step: once set, every open offer gets its answer, not just the one that
    // set it.
    bool ready = false;
    // Without a pending offer no answers are given, but a best offer kept from an earlier day can
    // still be signed.
    bool pending = false;
    CALENDAR_DATE reference;     // the newest pending offer's date
    LEAGUE* league = nullptr;    // the top league of that offer's team
    int32_t greed = 0;           // personality_greed / 20
    // His tier as the signing begins; the signing itself may move him to a
    // league that judges him otherwise, so the step's memo ends there.
    int32_t signing_tier = 0;
    // Puts off a free agent's signing to a later step, and lets the letter to the team of his best
    // offer go out.
    bool acceptable_today = false;  // a contract offer answered 1 today
    bool displaced = false;      // a code 1 replaced an earlier best offer
    std::vector<CONTRACT_OFFER*> reactions;  // offers whose team gets a letter
    std::vector<int32_t> told_displaced;     // teams told their offer was displaced
};

TEAM* offer_team(const CONTRACT_OFFER& offer) { return team_by_id(offer.contract_team_id); }

// Marks the offer before taking it from the list, since the index names another entry afterwards.
// Callers going forward must not advance after this call. Offers are still read through other
// pointers later in the step, so leaving the list must not free them.
void withdraw_at(PLAYER& player, int32_t index)
{
    if (CONTRACT_OFFER* offer = offer_at(player.contract_offers, index))
        offer->withdrawn = 1;
    player.contract_offers.remove_at(index);
}

// His best offer when the id names a live offer made to him; a damaged or
// stale id counts as none.
CONTRACT_OFFER* best_offer(const PLAYER& player)
{
    // Looked up by id at each call, so a withdrawal or a new best offer earlier in the same step
    // is seen at once.
    CONTRACT_OFFER* best = DATABASE::get_contract_offer(player.best_contract_offer_id);
    return best && !best->withdrawn && best->player_id == player.id ? best : nullptr;
}

// His ability tier, worked out once a step by whoever asks first (the
// readiness, an answer's demand or evaluation): nothing he does in the step
// changes his ratings, and every answer asks for it.
struct TIER_OF_THE_STEP {
    explicit TIER_OF_THE_STEP(PLAYER& player) : player(player)
    {
        player.ability_tier_memo = ABILITY_TIER_MEMO_OPEN;
    }
    // Closes the memo on every way out of the step. Copying is forbidden because the copy's
    // destructor would close it too early.
    ~TIER_OF_THE_STEP() { player.ability_tier_memo = 0; }
    TIER_OF_THE_STEP(const TIER_OF_THE_STEP&) = delete;
    TIER_OF_THE_STEP& operator=(const TIER_OF_THE_STEP&) = delete;
    PLAYER& player;
};

// ---- 1. Clean-up and the reference offer ---------------------------------

void clean_up(OFFER_DAY& day)
{
    PLAYER& p = *day.player;
    if (p.drop_all_offers) {
        p.clear_contract_offers();
        p.drop_all_offers = 0;
    }
    // The reference starts one year back. A pending offer older than that still sets pending but
    // not the date or the league; every ordinary wait then counts as over, and decide_readiness
    // takes the league from his own club.
    day.reference = day.world->current_date;
    day.reference.set_year(day.reference.year - 1);
    for (int32_t i = 0; i < p.contract_offers.count;) {
        CONTRACT_OFFER* offer = offer_at(p.contract_offers, i);
        // A refused offer goes on day 32 after its date and is still kept on day 31. One answered
        // as acceptable never grows stale here.
        const bool stale = offer && offer->answered && offer->response != RESPONSE_ACCEPTABLE
                           && day.world->current_date.days_since(offer->offer_date) > ANSWERED_OFFER_DAYS;
        TEAM* team = offer ? offer_team(*offer) : nullptr;
        if (!offer || stale || !team) {
            withdraw_at(p, i);
            continue;
        }
        ++i;
        if (!is_pending(*offer))
            continue;
        day.pending = true;
        // Only a strictly later date takes over, so of several offers made on one day the first in
        // the list sets the league.
        if (!offer->offer_date.is_later_than(day.reference))
            continue;
        day.reference = offer->offer_date;
        day.league = team->get_rules_league();
        // A minor league offer during the season, or any offer during the winter meetings, is
        // answered without a wait. A newer offer later in the list does not take this back.
        if ((!offer->is_major && in_season(day.league)) || (day.league && day.league->winter_meetings))
            day.ready = true;
    }
}

// ---- 2. Readiness ----------------------------------------------------------

bool reached(const OFFER_DAY& day, int32_t days)
{
    // The due day itself counts: an offer of the 10th with a wait of 2 days is reached on the
    // 12th. A negative wait moves the due day before the offer.
    CALENDAR_DATE due = day.reference;
    if (days >= 0)
        due.add_days(days);
    else
        due.subtract_days(-days);
    return due.is_on_or_before_day(day.world->current_date);
}

// The offseason wait of a free agent of tier t with k teams interested.
int32_t offseason_wait(int32_t greed, int32_t t, int32_t k)
{
    // With greed 10, tier 4 and one team the wait is 3 + 6 + 14 = 23 days; tier 2 waits 3 + 14 / 4
    // = 6, as the division truncates. With no team or with three and more, nothing is added for
    // the interest.
    int32_t days = 3;
    if (2 < t && t < greed)
        days += greed - t;
    const int32_t m = t < 3 ? 4 : t <= 5 ? 1 : 2;
    if (k == 1)
        days += 14 / m;
    else if (k == 2)
        days += 7 / m;
    return days;
}

bool free_agent_ready(const OFFER_DAY& day, int32_t k)
{
    switch (day.league->league_state) {
    case LEAGUE_STATE_OFFSEASON: {
        // His tier takes a grading against all the league's samples; the
        // waits of the lowest to the highest tier mostly decide without it.
        int32_t shortest = INT32_MAX;
        // The longest wait need not belong to the highest tier, so all seven are tried. With greed
        // 10 and three teams, tiers 1 and 2 wait 3 days, tier 3 waits 10 and tier 7 waits 6: his
        // own tier matters only from day 3 to day 9.
        int32_t longest = INT32_MIN;
        for (int32_t t = 1; t <= 7; ++t) {
            shortest = std::min(shortest, offseason_wait(day.greed, t, k));
            longest = std::max(longest, offseason_wait(day.greed, t, k));
        }
        if (reached(day, longest))
            return true;
        if (!reached(day, shortest))
            return false;
        return reached(day, offseason_wait(day.greed, day.player->get_ability_tier(), k));
    }
    case LEAGUE_STATE_PRESEASON:
        // 7 days with one team interested, 5 with two, otherwise 3.
        return reached(day, 3 + (k == 1 ? 4 : k == 2 ? 2 : 0));
    default:
        return reached(day, 2);
    }
}

// Greed 5 and tier 4 make a wait of 9 days; until then each step has a chance of 1 in 7. The roll
// is drawn only while the wait is still running, so reordering the conditions would change the
// sequence of random numbers.
bool ready_for_extension(OFFER_DAY& day)
{
    PLAYER& p = *day.player;
    LEAGUE* league = day.league;
    // A tier is 1 at least: before that day his tier need not be asked.
    if ((reached(day, 1 + day.greed) && reached(day, p.get_ability_tier() + day.greed))
        || rand_1_to_n(day.greed + 2) == 1)
        return true;
    if (day.world->is_event_upcoming(LEAGUE_EVENT_FREE_AGENCY_FILING, league->league_id, 7))
        return true;
    // In the offseason a player eligible for arbitration gets a further chance of 1 in 3 a day,
    // and is certain to answer on the day of the hearings.
    if (league->league_state != LEAGUE_STATE_OFFSEASON || !league->is_arbitration_eligible(&p))
        return false;
    return rand_1_to_n(3) == 1 || day.world->is_event_today(false, league->league_id, LEAGUE_EVENT_ARBITRATION_HEARINGS);
}

void decide_readiness(OFFER_DAY& day)
{
    PLAYER& p = *day.player;
    // Done before the early return, because the letters use this league too, even when he is ready
    // already. A player without a club falls back on his last one; the league can still stay null.
    if (!day.league) {
        const TEAM* own = team_by_id(p.team_id != 0 ? p.team_id : p.last_team_id);
        day.league = own ? own->get_rules_league() : nullptr;
    }
    if (day.ready || !day.pending || !day.league)
        return;
    // The international flag is asked first, so it decides for a player who carries both. He
    // answers after two days for certain, and before that with an even chance each step.
    if (p.international_free_agent)
        day.ready = reached(day, 2) || rand_1_to_n(2) == 1;
    else if (p.free_agent)
        day.ready = free_agent_ready(day, p.count_recent_offer_teams());
    else
        day.ready = ready_for_extension(day);
}

// ---- 3. Answers ------------------------------------------------------------

int16_t set_answer(CONTRACT_OFFER& offer, int16_t code)
{
    // Replaces what evaluate left in the offer. An acceptable answer also clears the gap and the
    // reason, which would otherwise describe a refusal; other codes leave both untouched.
    offer.response = code;
    if (code == RESPONSE_ACCEPTABLE) {
        offer.response_gap = 0;
        offer.response_reason = 0;
    }
    return code;
}

int16_t answer_against_demand(PLAYER& p, CONTRACT_OFFER& offer)
{
    // The demand is a temporary offer made for this team and kind, so evaluate can weigh it just
    // as it weighs a rival offer.
    CONTRACT_OFFER demand;
    p.get_demanded_offer(&demand, offer.contract_team_id, offer.offer_kind, false, false);
    return static_cast<int16_t>(offer.evaluate(&demand));
}

int16_t answer_offer(PLAYER& p, CONTRACT_OFFER& offer, CONTRACT_OFFER* best)
{
    // An offer is never weighed against itself: if it is already the best, it is judged as though
    // there were none.
    if (best && best != &offer) {
        const int16_t code = static_cast<int16_t>(offer.evaluate(best));
        // Against a better offer an extension knows only two outcomes: acceptable, or the best is
        // elsewhere.
        if (offer.offer_kind == OFFER_KIND_EXTENSION)
            return code == RESPONSE_ACCEPTABLE ? code : set_answer(offer, RESPONSE_BEST_ELSEWHERE);
        // Too low against an offer of the same team means that the team's other offer stands above
        // it, so the code is changed.
        if (code == RESPONSE_TOO_LOW && best->contract_team_id == offer.contract_team_id)
            return set_answer(offer, RESPONSE_BEST_ELSEWHERE);
        return code;
    }
    if (offer.offer_kind == OFFER_KIND_EXTENSION)
        return answer_against_demand(p, offer);
    const TEAM* team = offer_team(offer);
    // A computer team offers what its own rules found fair.
    if (!reads_letters(team))
        return set_answer(offer, RESPONSE_ACCEPTABLE);
    if (!offer.is_major && !p.international_free_agent && p.minor_league_deal_type(offer.contract_team_id, false) == 2)
        return set_answer(offer, RESPONSE_ACCEPTABLE);
    return answer_against_demand(p, offer);
}

void keep_best(OFFER_DAY& day, CONTRACT_OFFER& offer, int16_t code)
{
    PLAYER& p = *day.player;
    // Fetched before the id is overwritten below; afterwards the offer that lost its place could
    // no longer be found.
    CONTRACT_OFFER* previous = best_offer(p);
    if (code == RESPONSE_ACCEPTABLE) {
        if (previous && previous != &offer) {
            // The earlier best offer was answered as acceptable, so its answer is turned into a
            // refusal here. That also lets clean_up drop it once it is old enough.
            previous->response = RESPONSE_TOO_LOW;
            previous->response_gap = -1;
            TEAM* previous_team = offer_team(*previous);
            if (is_contract_offer(*previous) && previous->contract_team_id != offer.contract_team_id
                && reads_letters(previous_team)) {
                compose_offer_displaced(&p, offer_team(offer), day.league, &offer, previous);
                // Remembered so that send_reactions does not write to the same team a second time
                // in this step.
                day.told_displaced.push_back(previous->contract_team_id);
            }
            // Beating another team's offer gives back one round of talks: round 3 becomes 2, while
            // round 1 stays.
            if (is_contract_offer(offer) && offer.offer_round > 1
                && offer.contract_team_id != previous->contract_team_id)
                --offer.offer_round;
            day.displaced = true;
        }
        p.best_contract_offer_id = offer.offer_id;
        return;
    }
    if (offer.offer_kind == OFFER_KIND_EXTENSION)
        p.add_morale_event(MORALE_EXTENSION_REFUSED);
    // A free-agent offer refused while he has no best offer keeps its code, however low his
    // interest in the team.
    const bool may_lose_interest = offer.offer_kind == OFFER_KIND_EXTENSION || previous != nullptr;
    if (may_lose_interest && p.get_interest_in_team(offer.contract_team_id) <= 5)
        offer.response = RESPONSE_NOT_INTERESTED;
}

bool wants_reaction(const OFFER_DAY& day, const CONTRACT_OFFER& offer)
{
    if (!reads_letters(offer_team(offer)))
        return false;
    // Every refusal is answered by letter. An acceptable answer is reported only for a free-agent
    // offer outside the regular season; an acceptable extension gets no letter here.
    if (offer.response != RESPONSE_ACCEPTABLE)
        return true;
    return is_contract_offer(offer) && !(day.league && day.league->league_state == LEAGUE_STATE_REGULAR_SEASON);
}

void answer_offers(OFFER_DAY& day)
{
    PLAYER& p = *day.player;
    for (int32_t i = 0; i < p.contract_offers.count;) {
        CONTRACT_OFFER* offer = offer_at(p.contract_offers, i);
        // Once he belongs to a club, offers made to him as a free agent are void and go even on a
        // day without answers.
        if (is_contract_offer(*offer) && !p.free_agent) {
            withdraw_at(p, i);
            continue;
        }
        ++i;
        if (!offer->active || offer->answered || !day.ready)
            continue;
        // The best offer is asked for anew each time, since keep_best may have replaced it for the
        // previous entry. Each offer thus competes with the best one so far, in list order.
        const int16_t code = answer_offer(p, *offer, best_offer(p));
        offer->answered = 1;
        if (code == RESPONSE_ACCEPTABLE && is_contract_offer(*offer))
            day.acceptable_today = true;
        // When the contract screen asks, the answer is only recorded: no best offer is chosen,
        // morale stays and no letter is noted.
        if (day.named)
            continue;
        keep_best(day, *offer, code);
        if (wants_reaction(day, *offer))
            day.reactions.push_back(offer);
    }
}

void send_reactions(OFFER_DAY& day)
{
    // Letters go out after all answers are in, so the best offer is the final one and offers
    // withdrawn meanwhile can be passed over.
    const CONTRACT_OFFER* best = best_offer(*day.player);
    for (CONTRACT_OFFER* offer : day.reactions) {
        const int32_t team_id = offer->contract_team_id;
        if (offer->withdrawn || std::find(day.told_displaced.begin(), day.told_displaced.end(), team_id)
                                    != day.told_displaced.end())
            continue;
        // The team that already holds the best offer hears nothing about its other offers, unless
        // a free-agent offer was found acceptable today.
        if (best && best->contract_team_id == offer->contract_team_id && !day.acceptable_today)
            continue;
        compose_offer_reaction(day.player, offer_team(*offer), day.league, offer);
    }
}

// ---- 4. A new best offer ends the computer teams' talks ------------------

void withdraw_computer_offers(PLAYER& p)
{
    for (int32_t i = 0; i < p.contract_offers.count;) {
        const CONTRACT_OFFER* offer = offer_at(p.contract_offers, i);
        // Teams that read letters keep their offers and may still improve them; of the others only
        // the new best offer stays.
        if (offer->offer_id != p.best_contract_offer_id && !reads_letters(offer_team(*offer)))
            withdraw_at(p, i);
        else
            ++i;
    }
}

// ---- Texts of a signing ----------------------------------------------------

// The organisation's link: the parent club's when the team has one.
std::string organization_link(TEAM* team)
{
    TEAM* parent = team->get_parent_team();
    return (parent ? parent : team)->get_html_link(true);
}

std::string money(int32_t amount) { return DATABASE::format_money(current_database, amount); }

std::string replace_all(std::string text, const std::string& mark, const std::string& with)
{
    // The search goes on behind the inserted text, so a replacement that contains the mark is not
    // replaced again. The mark must not be empty, or the loop would never end.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
    return text;
}

struct SIGNING_TEXTS {
    std::string team;
    std::string history;
};

// The first text is for the team's log and names the player; the second is for his own history and
// names the organisation.
SIGNING_TEXTS extension_texts(PLAYER& p, TEAM* team, const PLAYER_CONTRACT& contract)
{
    const std::string who = std::string(player_position_text(p)) + " " + p.get_html_link();
    const std::string seasons = std::to_string(contract.years);
    const std::string org = organization_link(team);
    if (!contract.is_major)
        return {"Signed " + who + " to a minor league contract extension.",
                "Signed a " + seasons + "-year minor league contract extension with the " + org + " organization."};
    const std::string total = money(contract.get_total_value());
    return {"Signed " + who + " to a " + seasons + "-year contract extension worth a total of " + total + ".",
            "Signed a " + seasons + "-year contract extension worth a total of " + total + " with the " + org
                + " organization."};
}

SIGNING_TEXTS free_agent_texts(PLAYER& p, TEAM* team, const PLAYER_CONTRACT& contract, bool amateur, bool discovered)
{
    const std::string who = std::string(player_position_text(p)) + " " + p.get_html_link();
    const std::string org = organization_link(team);
    const std::string nation = current_database->world->get_nation_name(p.nation_id).c_str();
    const std::string bonus = money(contract.signing_bonus);
    SIGNING_TEXTS texts;
    // The amateur case must come first, as his contract would otherwise fall into the minor league
    // cases below.
    if (amateur) {
        texts = {"Signed international amateur " + who + " out of %n to a minor league contract with a %m signing bonus.",
                 "Signed a minor league contract (%m bonus) out of %n with the " + org + " organization."};
    } else if (!contract.is_major && contract.signing_bonus <= 0) {
        texts = {"Signed free agent " + who + " to a minor league contract.",
                 "Signed a minor league contract with the " + org + " organization."};
    } else if (!contract.is_major) {
        texts = {"Signed free agent " + who + " to a minor league contract with a %m signing bonus.",
                 "Signed a minor league contract (%m bonus) with the " + org + " organization."};
    } else {
        const std::string seasons = std::to_string(contract.years);
        const std::string total = money(contract.get_total_value());
        texts = {"Signed free agent " + who + " to a " + seasons + "-year contract worth a total of " + total + ".",
                 "Signed a " + seasons + "-year contract worth a total of " + total + " with the " + org
                     + " organization."};
    }
    // Added before the marks are filled in, because this sentence contains %n too.
    if (discovered)
        texts.history += " Was discovered in %n.";
    for (std::string* text : {&texts.team, &texts.history})
        *text = replace_all(replace_all(*text, "%n", nation), "%m", bonus);
    return texts;
}

std::string league_line(const PLAYER_CONTRACT& contract)
{
    return money(contract.get_total_value()) + ", " + std::to_string(contract.years) + " y";
}

void zero_later_salaries(PLAYER_CONTRACT& contract)
{
    // An offer may carry salaries beyond its seasons: with 2 years, entries 2 to 9 are cleared.
    for (int32_t i = contract.years; i < PLAYER_CONTRACT_MAX_YEARS; ++i)
        contract.salary[i] = 0;
}

int64_t three_minimum_salaries(const LEAGUE* league)
{
    // The factor is 64 bits wide, so a large minimum salary cannot overflow. Without a league the
    // result is 0, and any positive salary lies above it.
    return league ? 3LL * league->rules_minimum_salary : 0;
}

// ---- 5. Extension signing --------------------------------------------------

bool extension_due(const OFFER_DAY& day, const CONTRACT_OFFER& best)
{
    // The date must be past the third day: an extension offered on the 1st is signed on the 5th at
    // the earliest.
    CALENDAR_DATE due = best.offer_date;
    due.add_days(EXTENSION_WAIT_DAYS);
    return day.world->current_date.is_later_than(due);
}

void sign_extension(OFFER_DAY& day, CONTRACT_OFFER& best)
{
    PLAYER& p = *day.player;
    day.signing_tier = p.get_ability_tier();
    p.ability_tier_memo = 0;
    TEAM* team = offer_team(best);
    LEAGUE* league = team->get_rules_league();
    // Copies only the contract part of the offer. The repairs below change the player's copy, and
    // the letters and texts are made from that.
    p.contract_extension = static_cast<const PLAYER_CONTRACT&>(best);
    PLAYER_CONTRACT& extension = p.contract_extension;
    if (extension.years < 1)
        extension.years = 1;
    zero_later_salaries(extension);
    p.contract.option_type[0] = p.contract.option_type[1] = CONTRACT_OPTION_NONE;
    p.extension_signed = 1;
    if (reads_letters(team))
        compose_signing_thanks(team, &p, league, &extension, false);
    // News are written for tier 5 and up when the first salary is above three minimum salaries and
    // he is not eligible for arbitration. With a minimum of 510,000 that means more than
    // 1,530,000.
    if (day.signing_tier >= 5 && extension.is_major && !(league && league->is_arbitration_eligible(&p))
        && extension.salary[0] > three_minimum_salaries(league))
        compose_contract_news(&best, &p, team, league, 0);

    const SIGNING_TEXTS texts = extension_texts(p, team, extension);
    team->add_transaction_line(texts.team.c_str(), extension.is_major, true);
    p.add_history_line(texts.history.c_str(), HISTORY_GENERAL);
    p.add_morale_event(MORALE_EXTENSION_SIGNED);
    apply_fan_reaction(team, &p, false, true);
    if (day.signing_tier > 4)
        trigger_storyline_event(TRIGGER_PLAYER_SIGNS_EXTENSION, current_database, league, team, DATA_OBJECT_TEAM, &p,
                                DATA_OBJECT_PLAYER);
    if (extension.is_major)
        add_league_transaction(league, p.id, team->team_id, TRANSACTION_EXTENSION, 0, league_line(extension).c_str());
    // Comes last, because the news and texts above still work with the offer and its terms.
    p.clear_contract_offers();
}

// ---- 6. Free-agent signing -------------------------------------------------

bool minor_offer(const CONTRACT_OFFER& offer) { return !offer.is_major; }

// A binding contract offer still waits for his answer.
bool binding_offer_waits(const PLAYER& p)
{
    for (int32_t i = 0; i < p.contract_offers.count; ++i) {
        const CONTRACT_OFFER* offer = offer_at(p.contract_offers, i);
        // Inquiries do not hold up a signing, and neither do offers he has already answered.
        if (is_contract_offer(*offer) && is_pending(*offer) && !offer->is_inquiry)
            return true;
    }
    return false;
}

bool event_within(const OFFER_DAY& day, int32_t type, const LEAGUE* league, int32_t days)
{
    return day.world->is_event_upcoming(type, league->league_id, days);
}

// The state table of the best offer's league: age d of the best offer, k
// teams interested, ability tier t.
bool time_to_sign(const OFFER_DAY& day, const CONTRACT_OFFER& best, const LEAGUE* league, int32_t k)
{
    const int32_t d = day.world->current_date.days_since(best.offer_date);
    const int32_t t = day.player->get_ability_tier();
    switch (league->league_state) {
    case LEAGUE_STATE_OFFSEASON:
        // At tier 5 he signs from day 31 with one team interested, and from day 15 with two or
        // more. With three or more, tiers 1 and 2 sign after 7 days, tier 3 after 30, tiers 4 and
        // 5 after 14, and tiers 6 and 7 after 7.
        return (k <= 1 && d > 30) || (k >= 2 && d > 7 && t < 3) || (k == 1 && d > 14 && t < 3) || (k == 2 && d > 14)
               || (k >= 3 && ((d > 7 && t > 5) || (d > 14 && t > 3) || (d > 30 && t > 1)));
    case LEAGUE_STATE_PRESEASON:
        if ((k <= 1 && d > 14) || (t <= 2 && d > 7) || (k >= 2 && d > 7) || (minor_offer(best) && d > 3))
            return true;
        // In the last two days before spring training the waits above no longer bind tiers below
        // 5, nor, outside online league mode, a player with two or more teams interested.
        return event_within(day, LEAGUE_EVENT_SPRING_TRAINING_BEGINS, league, 2)
               && ((k >= 2 && !day.world->settings.online_league_mode) || t < 5);
    case LEAGUE_STATE_SPRING_TRAINING:
        if ((k <= 1 && d > 7) || (minor_offer(best) && d > 2) || d > 14 || (k >= 2 && t < 5 && d > 2))
            return true;
        return event_within(day, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, league, 2) && t < 5;
    default:
        // Covers the remaining states, the regular season among them: signed from day 8, or from
        // day 2 for a minor league offer.
        return d > 7 || (minor_offer(best) && d > 1);
    }
}

bool team_can_sign(const TEAM* team)
{
    const LEAGUE* league = team && !team->deleted ? league_by_id(team->league_id) : nullptr;
    return league && !league->deleted;
}

void drop_best(PLAYER& p, CONTRACT_OFFER& best)
{
    // Runs from the back so that a removal does not shift entries still to be looked at. The mark
    // is set again below because the best offer is found by id and need not be in his list.
    for (int32_t i = p.contract_offers.count - 1; i >= 0; --i)
        if (offer_at(p.contract_offers, i) == &best)
            withdraw_at(p, i);
    best.withdrawn = 1;
    p.best_contract_offer_id = 0;
}

// The other teams with an active offer, each once. Taken before the
// signing, which empties his list.
std::vector<CONTRACT_OFFER*> other_teams_offers(const PLAYER& p, const CONTRACT_OFFER& best)
{
    std::vector<CONTRACT_OFFER*> offers;
    for (int32_t i = 0; i < p.contract_offers.count; ++i) {
        CONTRACT_OFFER* offer = offer_at(p.contract_offers, i);
        // Several offers of one team all go in; tell_other_teams sorts out the repeats. Answered
        // offers count too, as long as they are active.
        if (offer->active && offer->contract_team_id != best.contract_team_id)
            offers.push_back(offer);
    }
    return offers;
}

// Once he has signed: the other teams hear of it and their offers go.
void tell_other_teams(PLAYER& p, const std::vector<CONTRACT_OFFER*>& offers, TEAM* signing)
{
    for (size_t i = 0; i < offers.size(); ++i) {
        bool told = false;
        // Looks back for an earlier offer of the same team, so each team gets one letter while
        // every offer is withdrawn.
        for (size_t j = 0; j < i && !told; ++j)
            told = offers[j]->contract_team_id == offers[i]->contract_team_id;
        if (!told)
            compose_player_signs_elsewhere(offer_team(*offers[i]), &p, signing);
        offers[i]->withdrawn = 1;
    }
}

// The texts tell the terms he signed, as offered.
void write_signing(OFFER_DAY& day, CONTRACT_OFFER& best, PLAYER_CONTRACT& contract, TEAM* team,
                   int32_t previous_organization, bool amateur, bool discovered)
{
    PLAYER& p = *day.player;
    LEAGUE* league = team->get_rules_league();
    p.morale_team_transactions = static_cast<int16_t>(p.morale_team_transactions + 10);
    if (contract.is_major)
        p.major_league_signing = 1;
    // Clears the running contract of the player; the terms passed in are a separate copy.
    zero_later_salaries(p.contract);
    if (reads_letters(team))
        compose_signing_thanks(team, &p, league, &contract, amateur);
    if (day.signing_tier > 3 && contract.is_major && p.get_current_salary() > three_minimum_salaries(league))
        compose_contract_news(&best, &p, team, league, 0);

    const SIGNING_TEXTS texts = free_agent_texts(p, team, contract, amateur, discovered);
    team->add_transaction_line(texts.team.c_str(), contract.is_major, true);
    p.add_history_line(texts.history.c_str(), HISTORY_GENERAL);
    // An amateur's line names the bonus, a major league signing also passes the previous
    // organisation, and any other minor league signing gets no league line.
    if (amateur)
        add_league_transaction(league, p.id, team->team_id, TRANSACTION_INTERNATIONAL, 0,
                               (money(contract.get_total_value()) + " Bonus").c_str());
    else if (contract.is_major)
        add_league_transaction(league, p.id, team->team_id, TRANSACTION_SIGNING, previous_organization,
                               league_line(contract).c_str());
    team->ai_manage_roster(1, true, false);
    if (day.signing_tier > 4)
        trigger_storyline_event(TRIGGER_FREE_AGENT_PLAYER_SIGNS_CONTRACT, current_database, league, team, DATA_OBJECT_TEAM, &p,
                                DATA_OBJECT_PLAYER);
}

void sign_free_agent(OFFER_DAY& day, CONTRACT_OFFER& best)
{
    PLAYER& p = *day.player;
    TEAM* team = offer_team(best);
    if (!team_can_sign(team)) {
        drop_best(p, best);
        return;
    }
    day.signing_tier = p.get_ability_tier();
    p.ability_tier_memo = 0;
    // These facts and the terms are copied before sign_player, so the texts written afterwards do
    // not depend on what the signing changes in the player.
    const bool amateur = p.international_free_agent != 0;
    const bool discovered = p.discovered_by_team_id != 0;
    const int32_t previous_organization = p.last_organization_id;
    PLAYER_CONTRACT terms = static_cast<const PLAYER_CONTRACT&>(best);
    // The others hear of the signing only once it has happened: a refused
    // signing leaves their offers standing and nobody told otherwise.
    const std::vector<CONTRACT_OFFER*> others = other_teams_offers(p, best);
    if (!team->sign_player(&p, &terms)) {
        drop_best(p, best);
        p.clear_contract_offers();
        return;
    }
    tell_other_teams(p, others, team);
    write_signing(day, best, terms, team, previous_organization, amateur, discovered);
    p.clear_contract_offers();
}

void sign_best_offer(OFFER_DAY& day)
{
    PLAYER& p = *day.player;
    CONTRACT_OFFER* best = best_offer(p);
    if (!best)
        return;
    // An inquiry cannot be signed. Only the best offer's id is cleared; the inquiry itself stays
    // in his list.
    if (best->is_inquiry && is_contract_offer(*best)) {
        p.best_contract_offer_id = 0;
        return;
    }
    if (best->offer_kind == OFFER_KIND_EXTENSION) {
        if (!best->is_inquiry && extension_due(day, *best))
            sign_extension(day, *best);
        return;
    }
    // An offer found acceptable today is signed in a later step at the earliest, and not while
    // another binding offer is unanswered.
    if (day.acceptable_today || binding_offer_waits(p) || !p.free_agent)
        return;
    const TEAM* team = offer_team(*best);
    const LEAGUE* league = team ? team->get_rules_league() : nullptr;
    // A discovered player signs without regard to the timetable, even when no league is found.
    if (p.discovered_by_team_id != 0 || (league && time_to_sign(day, *best, league, p.count_recent_offer_teams())))
        sign_free_agent(day, *best);
}

}  // namespace

void PLAYER::process_contract_offers(int32_t offer_id)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    // Must live to the end of the step, since both the readiness and the answers ask for the tier.
    const TIER_OF_THE_STEP tier_scope(*this);
    OFFER_DAY day;
    day.player = this;
    day.world = world;
    day.named = offer_id != 0;
    clean_up(day);
    // An empty list alone is not enough to stop: a best offer known only by its id can still be
    // signed below.
    if (contract_offers.count == 0 && best_contract_offer_id == 0)
        return;
    // Whole-number division: a value of 119 gives 5, and 19 gives 0.
    day.greed = personality_greed / 20;
    // The id only switches the mode: any id other than 0 skips the wait, and the step ends after
    // the answers without letters, withdrawals or a signing.
    if (day.named)
        day.ready = true;
    decide_readiness(day);
    if (day.pending) {
        answer_offers(day);
        if (day.named)
            return;
        send_reactions(day);
    }
    if (day.named)
        return;
    // Follows the letters, and comes before the signing so that dropped computer offers no longer
    // count as waiting.
    if (day.displaced)
        withdraw_computer_offers(*this);
    sign_best_offer(day);
}
