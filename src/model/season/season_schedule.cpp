#include "model/season/season_schedule.h"

#include <string>

#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/season/league_allstars.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/log_file.h"

namespace {

// The types a new build replaces, deleted in this order.
constexpr int32_t REPLACED_TYPES[] = {
    LEAGUE_EVENT_SPRING_TRAINING_BEGINS, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, LEAGUE_EVENT_PLAYOFFS_BEGIN,
    LEAGUE_EVENT_PLAYER_OF_WEEK,         LEAGUE_EVENT_PITCHER_OF_MONTH,      LEAGUE_EVENT_BATTER_OF_MONTH,
    LEAGUE_EVENT_ROOKIE_OF_MONTH,        LEAGUE_EVENT_REGULAR_SEASON_ENDS,   LEAGUE_EVENT_ROSTER_EXPANSION,
    LEAGUE_EVENT_TRADING_DEADLINE,       LEAGUE_EVENT_FIRST_YEAR_DRAFT,      LEAGUE_EVENT_DRAFT_POOL_PUBLISHED,
    LEAGUE_EVENT_DRAFT_SIGNING_DEADLINE, LEAGUE_EVENT_INTL_SIGNING_PERIOD};

constexpr const char* LOG_NAME = "create_season_events";
constexpr int32_t SPRING_TRAINING_DAYS = 30;
constexpr int MONDAY = 2;
constexpr int32_t DAYS_BETWEEN_WEEKLY_AWARDS = 5;
constexpr int32_t DAYS_BETWEEN_MONTHLY_AWARDS = 16;

CALENDAR_DATE day_only(const CALENDAR_DATE& date)
{
    CALENDAR_DATE day = date;
    day.hour = 0;
    day.minute = 0;
    day.second = 0;
    return day;
}

}  // namespace

bool load_default_schedule(LEAGUE*, bool)
{
    return false;
}

void create_season_events(LEAGUE* league, bool keep_draft_year)
{
    WORLD* world = get_game_world();
    if (!league || !world)
        return;
    const int32_t id = league->league_id;
    const CALENDAR_DATE today = world->current_date;
    for (int32_t type : REPLACED_TYPES)
        world->mark_events_done(id, type);

    // Dates set for a longer season than the schedule holds move to 80 % of
    // it; the day count ignores the times of day. A league without an
    // opening day has no season to fit them into: they stay.
    CALENDAR_DATE end = league->get_last_scheduled_game_date();
    const int32_t season_days = day_only(end).days_since(day_only(league->start_date));
    const int32_t four_fifths = season_days - season_days / 5;
    const bool has_season = end.is_set() && league->start_date.is_set();
    if (has_season && league->rules_expanded_roster_limit > 0 && league->roster_expand_date.is_later_than(end)) {
        league->roster_expand_date = league->start_date;
        league->roster_expand_date.add_days(four_fifths);
    }
    if (has_season && league->rules_trading && league->trade_deadline_date.is_later_than(end)) {
        league->trade_deadline_date = league->start_date;
        league->trade_deadline_date.add_days(four_fifths);
    }
    add_to_log_file(LOG_NAME, (std::string("League = ") + league->name.c_str() + " - deleted season events").c_str());

    CALENDAR_DATE day = league->start_date;
    if (league->rules_spring_training) {
        day.subtract_days(SPRING_TRAINING_DAYS);
        if (day.is_later_than(today))
            world->add_event(day, LEAGUE_EVENT_SPRING_TRAINING_BEGINS, id, "Spring Training Begins");
        day.add_days(SPRING_TRAINING_DAYS);
    }
    world->add_event(day, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, id, "OPENING DAY");

    end = league->get_last_scheduled_game_date();
    if (league->stats_detail >= 1) {
        int32_t since_weekly = 0;
        int32_t since_monthly = 0;
        while (day.is_earlier_than(end)) {
            day.add_days(1);
            ++since_weekly;
            ++since_monthly;
            if (day.get_weekday() == MONDAY && since_weekly >= DAYS_BETWEEN_WEEKLY_AWARDS) {
                world->add_event(day, LEAGUE_EVENT_PLAYER_OF_WEEK, id,
                                 make_player_of_week_event_name(week_of_year(day)).c_str());
                since_weekly = 0;
            }
            if (day.day == 1 && since_monthly >= DAYS_BETWEEN_MONTHLY_AWARDS) {
                world->add_event(day, LEAGUE_EVENT_BATTER_OF_MONTH, id, "Batter of the Month Award Announcement");
                world->add_event(day, LEAGUE_EVENT_PITCHER_OF_MONTH, id, "Pitcher of the Month Award Announcement");
                if (league->parent_league_id == 0)
                    world->add_event(day, LEAGUE_EVENT_ROOKIE_OF_MONTH, id, "Rookie of the Month Award Announcement");
                since_monthly = 0;
            }
        }
    }

    if (league->parent_league_id == 0) {
        const std::string abbr = league->abbr.c_str();
        if (league->feeding_league_id == 0 && league->intl_amateur_fa_amount > 0)
            world->add_event(league->intl_fa_reveal_date, LEAGUE_EVENT_INTL_SIGNING_PERIOD, id,
                             "International FA Signing Period Begins");
        if (league->rules_expanded_roster_limit > 0)
            world->add_event(league->roster_expand_date, LEAGUE_EVENT_ROSTER_EXPANSION, id,
                             (abbr + " Roster Expansion").c_str());
        if (league->rules_amateur_draft) {
            CALENDAR_DATE& draft = league->draft_date;
            if (!keep_draft_year && (draft.year > today.year + 1 || draft.year < today.year))
                draft.set_year(today.year);
            if (today.is_later_than(draft))
                draft.set_year(draft.year + 1);
            world->add_event(draft, LEAGUE_EVENT_FIRST_YEAR_DRAFT, id, (abbr + " First-Year Player Draft").c_str());
            CALENDAR_DATE pool = draft;
            pool.subtract_days(league->draft_pool_reveal_days);
            if (today.is_later_than(pool)) {
                // The pool is published at once unless nobody could be drafted:
                // then it waits a day.
                int32_t eligible = 0;
                if (league->amateur_draft) {
                    league->amateur_draft->build_eligible_player_list();
                    eligible = league->amateur_draft->eligible_players.count;
                }
                if (eligible == 0) {
                    pool = today;
                    pool.add_days(1);
                }
            }
            world->add_event(pool, LEAGUE_EVENT_DRAFT_POOL_PUBLISHED, id,
                             (abbr + " First-Year Player Draft Pool Is Published").c_str());
        }
        if (league->rules_trading)
            world->add_event(league->trade_deadline_date, LEAGUE_EVENT_TRADING_DEADLINE, id, "Trading Deadline");
    }

    world->add_event(end, LEAGUE_EVENT_REGULAR_SEASON_ENDS, id, "Regular Season Ends");
    if (league->allstar_game)
        make_allstar_game_events(league);
    if (!league->playoffs_disabled) {
        CALENDAR_DATE playoffs = end;
        playoffs.add_days(2);
        world->add_event(playoffs, LEAGUE_EVENT_PLAYOFFS_BEGIN, id, "PLAYOFFS BEGIN");
    }
    std::string text = std::string("League = ") + league->name.c_str() + " - created season events, start_date=";
    text += get_date_text(league->start_date, 2);
    text += ", end_date=";
    text += get_date_text(end, 2);
    add_to_log_file(LOG_NAME, text.c_str());
}
