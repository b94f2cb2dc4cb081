// Today's signings of a team's drafted players: the computer signs its picks
// by a daily chance that grows towards the deadline, a human manager's picks
// answer his offers; every signed pick is paid from the draft budget and
// placed in the organisation.

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/mail/contract_letters.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/transactions/team_transactions.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

int32_t seed_mod(int32_t seed, int32_t m)
{
    return ((seed % m) + m) % m;
}

// The number of days over which the computer spreads its signings: the
// days to the deadline, tripled when more than a week remains; 1 without a
// deadline; 0 or less on the deadline day and after (signs at once).
int32_t signing_spread(const TEAM& team)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    const LEAGUE_EVENT* deadline =
        world ? world->find_event(team.league_id, LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE) : nullptr;
    if (deadline == nullptr)
        return 1;
    const int32_t days = deadline->start_date.days_since(world->current_date);
    return days > 7 ? 3 * days : days;
}

// Whether the computer lets this pick sign today.
bool computer_signs_today(const TEAM& team, PLAYER& pick, int32_t spread)
{
    const int32_t s = pick.get_signability_for_team(team.team_id);
    const int32_t key = pick.seed1 + team.team_id;
    if ((s == 1 && seed_mod(key, 5) == 0) || (s == 2 && seed_mod(key, 9) == 0))
        return false;
    const bool may_sign = pick.draft_flag_a || pick.draft_round == 1 || pick.draft_round > 5
                          || seed_mod(pick.seed2, 121) >= 10
                          || ((team.team_id + pick.id) % 2 == 0 && team.finances.market > 5);
    if (!may_sign)
        return false;
    return spread <= 0 || rand_1_to_n(spread) == 1;
}

std::string round_text(const PLAYER& pick)
{
    return pick.draft_supplemental ? std::string("supplemental 1st") : std::string(ordinal_text(pick.draft_round));
}

std::string fill(std::string text, const char* mark, const std::string& value)
{
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, 2, value);
    return text;
}

}  // namespace

void TEAM::sign_draft_picks()
{
    DATABASE* database = current_database;
    if (database == nullptr || unsigned_draft_picks.count == 0)
        return;
    // Locked teams, affiliates whose parent keeps its minor-league signings,
    // leagues replaying recorded transactions and managers who keep these
    // decisions leave the picks to answer the manager's offers.
    const bool manager_decides = !ai_may_manage(AI_KIND_TRANSACTIONS);
    const int32_t spread = manager_decides ? 0 : signing_spread(*this);

    std::vector<PLAYER*> signed_today;
    for (int32_t i = 0; i < unsigned_draft_picks.count;) {
        const auto* id = static_cast<const int32_t*>(unsigned_draft_picks.get(i));
        PLAYER* pick = id ? database->get_player(*id) : nullptr;
        bool signs = false;
        if (pick && manager_decides) {
            const int32_t answer = pick->injury_career_ending ? 3 : pick->answer_draft_signing_offer();
            // Every answer the pick gives today is told; 3 is none yet.
            if (answer != 3)
                compose_signing_bonus_reaction(this, pick, answer);
            signs = answer == 1;
        } else if (pick && computer_signs_today(*this, *pick, spread)) {
            pick->make_draft_signing_offer(team_id);
            if (human_team)
                compose_signing_bonus_reaction(this, pick, 1);
            signs = true;
        }
        if (!signs) {
            ++i;
            continue;
        }
        signed_today.push_back(pick);
        unsigned_draft_picks.remove_at(i);
    }

    // A pick the organisation has no room for stays unsigned, unpaid.
    auto keep_pending = [this](const PLAYER* pick) { unsigned_draft_picks.add(new int32_t(pick->id)); };
    const LEAGUE* league = database->world ? database->world->get_league(league_id) : nullptr;
    for (PLAYER* pick : signed_today) {
        const SIGNING_RECORD& offer = pick->signing_record_a;
        const int32_t bonus = offer.value1;
        const std::string team_link = get_html_link(true);
        const std::string bonus_text = DATABASE::format_money(database, bonus);
        std::string history;
        std::string transaction;
        if (offer.byte1) {
            PLAYER_CONTRACT contract(league_id);
            contract.is_major = 1;
            contract.years = std::min<uint8_t>(offer.byte2, PLAYER_CONTRACT_MAX_YEARS);
            for (int32_t y = 0; y < contract.years; ++y)
                contract.salary[y] = offer.value2;
            contract.contract_team_id = team_id;
            contract.player_id = pick->id;
            contract.season_year = league ? league->season_year : 0;
            contract.signing_bonus = bonus;
            if (!sign_player(pick)) {
                keep_pending(pick);
                continue;
            }
            pick->contract = contract;
            const std::string total = DATABASE::format_money(database, contract.get_total_value());
            const std::string years = std::to_string(contract.years);
            history = "Signed with the %t organization for a signing bonus of %b and a %y-year major league "
                      "contract worth a total of %c.";
            transaction = "Signed %r round draft pick %p for a signing bonus of %b and a %y-year major league "
                          "contract worth a total of %c.";
            for (std::string* text : {&history, &transaction})
                *text = fill(fill(*text, "%y", years), "%c", total);
        } else {
            bool placed = false;
            const bool online = database->world && database->world->settings.online_league_mode;
            for (int32_t slot = TEAM_AFFILIATE_SLOTS - 1; !online && !placed && slot >= 0; --slot) {
                TEAM* affiliate = affiliates[slot] > 0 ? database->get_team(affiliates[slot]) : nullptr;
                placed = affiliate && affiliate->sign_player(pick);
            }
            if (!placed && !sign_player(pick)) {
                keep_pending(pick);
                continue;
            }
            history = "Signed a minor league contract with the %t organization with a signing bonus of %b.";
            transaction = "Signed %p to a minor league contract with a signing bonus of %b.";
        }
        finances.player_expenses += bonus;
        finances.draft_signing_spent += bonus;
        finances.draft_budget = std::max(0, finances.draft_budget - bonus);
        history = fill(fill(history, "%t", team_link), "%b", bonus_text);
        transaction = fill(fill(fill(transaction, "%r", round_text(*pick)), "%p", pick->get_html_link()), "%b",
                           bonus_text);
        pick->add_history_line(history.c_str(), HISTORY_GENERAL);
        add_transaction_line(transaction.c_str(), true, true);

        const CALENDAR_DATE date = pick->signing_record_a.date;
        pick->signing_record_a = SIGNING_RECORD{};
        pick->signing_record_a.date = date;
    }
}
