/*
 * Takes a trade from offer to withdrawal or completion and turns the outcome into a result and a
 * text for the human manager. submit_trade_offer marks the offer, trade_may_be_completed asks
 * whether the partner would agree now, and complete_trade hands the trade to make_trade and words
 * what came of it. The closed flag ends this path: once it is set, offering, checking, completing
 * and withdrawing all turn the trade away. Completing a trade and checking its players need
 * current_database and give up without it.
 */
#include "model/contracts/trade_completion.h"

#include "model/contracts/ai_trade_context.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"

namespace {

// These ids are compared with award_id in the players' award records, so they must agree with the
// values stored there.
constexpr int32_t AWARD_PITCHER_OF_THE_YEAR = 4;
constexpr int32_t AWARD_HITTER_OF_THE_YEAR = 5;
constexpr int32_t AWARD_ALL_STAR = 9;
// The limit is inclusive: a deadline exactly seven days ahead still counts.
constexpr int32_t IMMEDIATE_ANSWER_DAYS = 7;

const char* const WAIVER_TEXT =
    "This is a waiver trade, all players who have to clear waivers before completion have been waived. The "
    "trade goes through automatically if all involved players clear waivers, otherwise it will be cancelled.";
const char* const DFA_TEXT =
    "Any players you received in the trade have been designated for assignment (players with major league "
    "contracts) or placed in your highest ranked minor league team. Please go to the team transaction screen "
    "and make any necessary roster moves.";
const char* const ACTIVE_ROSTER_TEXT =
    "Any players you received in the trade have been placed on your active roster. Please go to the "
    "transaction screen and make any necessary roster moves.";
const char* const RESERVE_ROSTER_TEXT =
    "Any players you received in the trade have been placed on your reserve roster. Please go to the "
    "Transactions screen and make any necessary roster moves.";

// An award of the kind in the league dated this year or last.
bool won_recently(const PLAYER& player, int32_t league_id, int32_t award_id, int32_t year)
{
    // With year 2030, awards of 2030 and 2029 count and one of 2028 does not.
    for (int32_t i = 0; i < player.awards.count; ++i) {
        const auto* award = static_cast<const PLAYER_AWARD*>(player.awards.get(i));
        if (award && award->league_id == league_id && award->award_id == award_id &&
            (award->year == year || award->year == year - 1))
            return true;
    }
    return false;
}

void award_traded_for_achievements(const TRADE& trade, DATABASE& database)
{
    const TEAM* team = database.get_team(trade.team_id[0]);
    // Only a proposing team with a human manager can earn anything; for other teams the function
    // ends here.
    HUMAN_MANAGER* manager = team && team->human_id != 0 ? database.get_human_manager(team->human_id) : nullptr;
    if (!manager)
        return;
    const int32_t year = database.world ? database.world->current_date.year : 0;
    // The second side's slots name the players the proposer received. They are read after
    // make_trade, so they must still be filled then.
    for (int slot = 0; slot < TRADE_PLAYERS_USED; ++slot) {
        const PLAYER* player = database.get_player(trade.player_id[1][slot]);
        if (!player)
            continue;
        // The stronger award is tested first, and the else gives a player who won both kinds only
        // the player-of-the-year achievement.
        if (won_recently(*player, team->league_id, AWARD_PITCHER_OF_THE_YEAR, year) ||
            won_recently(*player, team->league_id, AWARD_HITTER_OF_THE_YEAR, year))
            manager->award_achievement(ACHIEVEMENT_TRADED_FOR_PLAYER_OF_THE_YEAR, player->get_link_tag(true).c_str());
        else if (won_recently(*player, team->league_id, AWARD_ALL_STAR, year))
            manager->award_achievement(ACHIEVEMENT_TRADED_FOR_ALL_STAR, player->get_link_tag(true).c_str());
    }
}

const char* placement_text(const HUMAN_MANAGER* manager)
{
    const LEAGUE* league = manager && current_database ? current_database->get_league(manager->league_id) : nullptr;
    // A designation period decides first, even in a league that also has minor leagues. Without a
    // manager, database or league the reserve roster text is the answer.
    if (league && league->rules_dfa_period_length > 0)
        return DFA_TEXT;
    if (league && league->has_minor_leagues())
        return ACTIVE_ROSTER_TEXT;
    return RESERVE_ROSTER_TEXT;
}

}  // namespace

TRADE_COMPLETION complete_trade(TRADE* trade, const HUMAN_MANAGER* manager)
{
    TRADE_COMPLETION completion;
    DATABASE* database = current_database;
    if (!trade || !database || trade->closed)
        return completion;
    // Tested before make_trade, so nothing has moved when the trade is blocked.
    if (database->world && database->world->rts_running) {
        completion.result = TRADE_COMPLETION_BLOCKED;
        completion.text = "Transactions are not allowed during an active real time simulation.";
        return completion;
    }
    if (!make_trade(trade)) {
        // Only a trade that now waits for its players to clear waivers is
        // a waiver trade; one that could not be carried out says nothing.
        if (trade->waiting_for_waivers && !trade->closed) {
            completion.result = TRADE_COMPLETION_WAIVERS;
            completion.help_topic = TRADE_WAIVERS_HELP_TOPIC;
            completion.text = WAIVER_TEXT;
        }
        return completion;
    }
    completion.result = TRADE_COMPLETION_DONE;
    completion.help_topic = TRADE_COMPLETED_HELP_TOPIC;
    completion.text = std::string("The trade has been completed!\n") + placement_text(manager);
    // Reached only when make_trade succeeded; a trade still waiting for waivers earns no
    // achievement at this point.
    award_traded_for_achievements(*trade, *database);
    return completion;
}

bool clear_departed_trade_players(TRADE* trade)
{
    if (!trade || !current_database)
        return false;
    bool cleared = false;
    // The loop takes each id by reference, so setting it to 0 empties the slot in the trade
    // itself. It covers all ten slots, not just the used ones.
    for (int side = 0; side < 2; ++side)
        for (int32_t& id : trade->player_id[side]) {
            if (id == 0)
                continue;
            const PLAYER* player = current_database->get_player(id);
            // A player who has moved to the partner's organisation is dropped as well, since he
            // must belong to the side that gives him.
            if (!player || player->deleted || player->organization_id != trade->team_id[side]) {
                id = 0;
                cleared = true;
            }
        }
    return cleared;
}

bool trade_answer_is_immediate(const LEAGUE* league, const CALENDAR_DATE& today, bool developer_tools)
{
    if (developer_tools)
        return true;
    if (!league)
        return false;
    // Winter meetings are tested before the deadline, so they make the answer immediate even when
    // the deadline has passed.
    if (league->winter_meetings)
        return true;
    if (league->trading_deadline || !league->rules_trading || !league->trade_deadline_date.is_set() || !today.is_set())
        return false;
    CALENDAR_DATE day;
    day.set_date(today.month, today.year, today.day);
    CALENDAR_DATE deadline;
    deadline.set_date(league->trade_deadline_date.month, league->trade_deadline_date.year,
                      league->trade_deadline_date.day);
    // With a deadline on 10 July, 3 July gives 7 and answers true, 2 July gives 8 and answers
    // false, and 11 July gives -1 and answers false.
    const int32_t days_ahead = deadline.days_since(day);
    return days_ahead >= 0 && days_ahead <= IMMEDIATE_ANSWER_DAYS;
}

bool trade_may_be_completed(const TRADE& trade)
{
    DATABASE* database = current_database;
    if (!database || trade.closed || !trade.has_content() || !trade.is_valid(false))
        return false;
    // Side 1 is the partner, whose agreement is in question; the proposer's own verdict is not
    // asked for.
    const int32_t verdict = trade.evaluate_trade(1);
    if (verdict >= 1)
        return true;
    // A verdict of 0 is the weakest acceptance and goes on to the timing test below; negative
    // verdicts are refusals.
    if (verdict != 0)
        return false;
    const TEAM* partner = database->get_team(trade.team_id[1]);
    const LEAGUE* league = partner ? database->get_league(partner->league_id) : nullptr;
    const CALENDAR_DATE today = database->world ? database->world->current_date : CALENDAR_DATE();
    return trade_answer_is_immediate(league, today, gs_developer_tools);
}

bool submit_trade_offer(TRADE* trade)
{
    if (!trade || trade->closed || trade->proposed || !trade->has_content())
        return false;
    // The answer flags and the day count start afresh, so nothing from earlier handling carries
    // over into the new offer.
    trade->proposed = 1;
    trade->answered = 0;
    trade->accepted = 0;
    trade->days_pending = 0;
    // Without a world the trade keeps the date it had, and the offer still succeeds.
    if (current_database && current_database->world)
        trade->date = current_database->world->current_date;
    return true;
}

bool withdraw_trade(TRADE* trade)
{
    if (!trade || trade->closed)
        return false;
    // The proposed flag and the contents stay as they are; closed alone takes the trade out of
    // play, and a second withdrawal returns false.
    trade->closed = 1;
    return true;
}
