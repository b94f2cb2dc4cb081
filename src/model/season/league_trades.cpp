// The league's daily trade step: the computer's general managers propose
// trades, busier as the deadline nears, and the computer-run teams answer
// the proposals waiting for them.

#include "model/season/league_trades.h"

#include <optional>

#include "model/contracts/ai_trade_context.h"
#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/trade_letters.h"
#include "model/player/free_agency_day.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/game_random.h"

namespace {

constexpr int32_t PATTERNS = 7;
constexpr int32_t WINTER_MEETING_PASSES = 7;
// Days before the deadline from which every proposal is answered at once,
// and the age at which an unanswered one is dropped.
constexpr int32_t ANSWER_WINDOW_DAYS = 14;
constexpr int32_t EXPIRY_DAYS = 14;

bool one_in_three()
{
    return static_cast<int32_t>(duva_rand() / 32767.0 * 3) == 0;
}

bool team_in_league(const TEAM* team, int32_t league_id)
{
    return team && team->league_id == league_id;
}

void answer_proposal(LEAGUE& league, TRADE* trade, TEAM* proposing, TEAM* receiving)
{
    trade->answered = 1;
    const int32_t code = trade->evaluate_trade(1);
    trade->accepted = code >= 0 ? 1 : 0;
    if (proposing->human_team) {
        compose_trade_reaction(proposing, receiving, trade, code);
        return;
    }
    if (trade->accepted)
        make_trade(trade);
    else
        trade->closed = 1;
    (void)league;
}

void handle_pending_trade(LEAGUE& league, TRADE* trade, const CALENDAR_DATE& today)
{
    DATABASE* database = current_database;
    if (trade->proposed && !trade->answered) {
        if (!trade->is_still_valid()) {
            trade->closed = 1;
            return;
        }
        TEAM* proposing = database->get_team(trade->team_id[0]);
        TEAM* receiving = database->get_team(trade->team_id[1]);
        if (receiving && !receiving->human_team && team_in_league(proposing, league.league_id)) {
            ++trade->days_pending;
            const int32_t days = league.days_until_deadline;
            if ((days >= 0 && days <= ANSWER_WINDOW_DAYS) || trade->days_pending >= trade->trade_item_count() / 2)
                answer_proposal(league, trade, proposing, receiving);
        }
    }
    if (trade->closed || trade->answered)
        return;
    CALENDAR_DATE expiry = trade->date;
    expiry.add_days(EXPIRY_DAYS);
    if ((trade->date.is_set() && expiry.is_earlier_than(today)) || trade->blocked_by_deadline())
        trade->closed = 1;
}

// The talks' context, reused from day to day and league to league: its
// room for every player's grades and for the clubs' orders is made once,
// and each preparation starts it afresh. Talks started inside others
// (none the game starts) get a context of their own. The evaluations'
// shared step ends with the talks, as it would with a context of the day.
class TALKS_CONTEXT {
public:
    TALKS_CONTEXT()
    {
        if (reused_in_use)
            context = &own.emplace();
        reused_in_use = reused_in_use || context == &reused;
    }
    ~TALKS_CONTEXT()
    {
        context->close_evaluations();
        if (context == &reused)
            reused_in_use = false;
    }
    TALKS_CONTEXT(const TALKS_CONTEXT&) = delete;
    TALKS_CONTEXT& operator=(const TALKS_CONTEXT&) = delete;
    AI_TRADE_CONTEXT* operator->() { return context; }

private:
    static inline AI_TRADE_CONTEXT reused;
    static inline bool reused_in_use = false;
    std::optional<AI_TRADE_CONTEXT> own;
    AI_TRADE_CONTEXT* context = &reused;
};

}  // namespace

int32_t ai_trade_passes(int32_t days, bool winter_meetings, bool past_deadline_in_season)
{
    int32_t passes;
    if (days == 1)
        passes = 25;
    else if (days == 2)
        passes = 15;
    else if (days >= 3 && days <= 5)
        passes = 10;
    else if (days == 6)
        passes = 5;
    else if (days == 7)
        passes = 3;
    else if (days >= 8 && days <= 29)
        passes = 2;
    else if (days >= 30 && days <= 59)
        passes = one_in_three() ? 1 : 0;
    else if (days == 0)
        passes = 0;
    else
        passes = static_cast<int32_t>(duva_rand() / 32767.0 * 2) == 0 ? 0 : 1;
    if (winter_meetings)
        passes += WINTER_MEETING_PASSES;
    if (past_deadline_in_season && !one_in_three())
        passes = 0;
    return passes;
}

int32_t days_until_trade_deadline(const CALENDAR_DATE& today, const CALENDAR_DATE& deadline, bool deadline_passed)
{
    if (deadline_passed || !deadline.is_set())
        return -1;
    const int32_t days = deadline.days_since(today);
    return days >= 0 ? days : -1;
}

void LEAGUE::run_ai_trades()
{
    DATABASE* database = current_database;
    WORLD* world = database ? database->world : nullptr;
    if (!rules_trading || !world)
        return;
    const CALENDAR_DATE today = world->current_date;
    days_until_deadline = days_until_trade_deadline(today, trade_deadline_date, trading_deadline != 0);

    if (league_state != LEAGUE_STATE_PLAYOFFS && (!trading_deadline || rules_waiver_period_length > 0) &&
        days_until_deadline != 0) {
        const bool past_in_season = trading_deadline && league_state != LEAGUE_STATE_OFFSEASON;
        const int32_t passes = ai_trade_passes(days_until_deadline, winter_meetings != 0, past_in_season);
        if (passes > 0) {
            // No games and no rating changes while the clubs talk: the
            // prospects' grades each proposal asks are kept as in a
            // free-agency day.
            FREE_AGENCY_DAY talks;
            TALKS_CONTEXT context;
            if (context->prepare(this))
                for (int32_t n = 0; n < passes; ++n)
                    for (int32_t pattern = 1; pattern <= PATTERNS; ++pattern)
                        context->propose(pattern);
        }
    }

    for (int32_t i = 0; i < database->trades.count; ++i) {
        auto* trade = static_cast<TRADE*>(database->trades.get(i));
        if (trade && !trade->closed)
            handle_pending_trade(*this, trade, today);
    }
}
