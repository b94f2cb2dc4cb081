// The offseason calendar of a league and next season's dates.

#include "model/season/league_offseason.h"

#include <string>

#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/log_file.h"

namespace {

// Everything a former offseason or season may have left ahead, cleared
// before the new calendar goes in, in this order.
constexpr int32_t replaced_event_types[] = {
    LEAGUE_EVENT_RULE_5_DRAFT,          LEAGUE_EVENT_ARBITRATION_HEARINGS,
    LEAGUE_EVENT_WINTER_MEETINGS_START, LEAGUE_EVENT_WINTER_MEETINGS_END,
    LEAGUE_EVENT_SPRING_TRAINING_BEGINS, LEAGUE_EVENT_PRESEASON_BEGINS,
    LEAGUE_EVENT_OFFSEASON_STARTS,      LEAGUE_EVENT_FREE_AGENCY_FILING,
    LEAGUE_EVENT_MANAGER_AWARD,         LEAGUE_EVENT_HITTER_AWARD,
    LEAGUE_EVENT_PITCHER_AWARD,         LEAGUE_EVENT_ROOKIE_AWARD,
    LEAGUE_EVENT_DEFENSE_AWARD,         LEAGUE_EVENT_ALL_STAR_GAME,
    LEAGUE_EVENT_ALL_STAR_TEAMS_ANNOUNCED,
};

// Counted back from opening day. An opening day of 7 April 2015 puts the preseason on 6 February.
constexpr int32_t PRESEASON_LEAD_DAYS = 60;
constexpr int32_t LATE_PRESEASON_LEAD_DAYS = 7;
// Counted forward from the preseason, so with the usual 60-day lead spring training falls 30 days
// before opening day.
constexpr int32_t SPRING_TRAINING_AFTER_PRESEASON_DAYS = 30;

// The year of a stored date; a negative year becomes 0 and a day the month
// of that year lacks becomes 0.
void set_year_of(CALENDAR_DATE* date, int32_t year)
{
    date->set_year(year < 0 ? 0 : year);
}

void add_award_event(WORLD* world, const LEAGUE& league, const CALENDAR_DATE& date, int32_t type,
                     const KELM_STRING& award_name)
{
    const KELM_STRING text = make_award_event_name(award_name.c_str());
    world->add_event(date, type, league.league_id, text.c_str());
}

// Arbitration, free-agency filing, the winter meetings and the Rule 5 draft
// of a top league, from day D on.
void add_player_market_events(WORLD* world, LEAGUE* league, CALENDAR_DATE* day)
{
    // The day cursor moves only for events that are posted. With arbitration, a cursor at day 22
    // gives hearings on 22, filing on 25, and winter meetings from 45 to 49; without it, filing
    // takes day 22 and the meetings run from 42 to 46.
    const CALENDAR_DATE& today = world->current_date;
    // Both settings are needed. When either is off, the arbitration hearings and winter meetings
    // go as well, even if arbitration years are set.
    const bool free_agency = league->rules_financials && league->rules_fa_minimum_years > 0;
    if (free_agency) {
        if (league->rules_salary_arbitration_minimum_years > 0) {
            world->add_event(*day, LEAGUE_EVENT_ARBITRATION_HEARINGS, league->league_id,
                             "Salary Arbitration Hearings");
            day->add_days(3);
        }
        world->add_event(*day, LEAGUE_EVENT_FREE_AGENCY_FILING, league->league_id,
                         "Eligible Players file for free agency");
        day->add_days(20);
        world->add_event(*day, LEAGUE_EVENT_WINTER_MEETINGS_START, league->league_id, "Winter Meetings start");
        day->add_days(4);
        world->add_event(*day, LEAGUE_EVENT_WINTER_MEETINGS_END, league->league_id, "Winter Meetings end");
        day->add_days(2);
    }
    // Independent of free agency and of the day cursor: the draft is held on the league's own
    // stored date.
    if (league->rules_rule_5) {
        CALENDAR_DATE& draft = league->rule_5_draft_date;
        // Brings an old date forward to the first one not before today. From 5 October 2014, 1
        // December 2013 becomes 1 December 2014; from 20 December 2014 it would take the second
        // step, to 2015. A draft dated today stays today.
        if (today.is_later_than(draft))
            draft.set_year(today.year);
        if (today.is_later_than(draft))
            draft.set_year(today.year + 1);
        world->add_event(draft, LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, "Rule 5 Draft");
        // draft refers to the league's own field, so this stores the date for the following
        // offseason. It has to come after the event is posted, or this year's draft would be
        // announced a year late.
        set_year_of(&draft, draft.year + 1);
    }
}

// The all-star game moves by as many days, within its year, as opening day
// moved against the old one.
void move_allstar_date(LEAGUE* league, const CALENDAR_DATE& old_start)
{
    CALENDAR_DATE& allstar = league->allstar_date;
    if (!league->allstar_game || !allstar.is_set())
        return;
    const CALENDAR_DATE old_allstar = allstar;
    // Opening day is put into the old year so that the difference counts only the move within a
    // year, not the year between the seasons. From 1 April 2014 to 7 April 2015 the shift is -6,
    // and 15 July becomes 21 July.
    CALENDAR_DATE moved_start = league->start_date;
    set_year_of(&moved_start, old_start.year);
    const int32_t shift = old_start.days_since(moved_start);
    if (shift > 0)
        allstar.subtract_days(shift);
    else if (shift < 0)
        allstar.add_days(-shift);
    const std::string line = std::string("Next year start_date = ") + get_date_string(league->start_date, 2).c_str()
                             + ", old start_date = " + get_date_string(old_start, 2).c_str()
                             + ". ASG date moved from " + get_date_string(old_allstar, 2).c_str() + " to "
                             + get_date_string(allstar, 2).c_str();
    add_to_log_file("create_offseason_events", line.c_str());
}

void add_next_season_events(WORLD* world, const LEAGUE& league)
{
    const CALENDAR_DATE& today = world->current_date;
    CALENDAR_DATE preseason = league.start_date;
    preseason.subtract_days(PRESEASON_LEAD_DAYS);
    // Less than 60 days remain, so the short lead applies. On 20 February 2015 with opening day on
    // 1 April, the 31 January preseason has passed and 25 March is used.
    if (today.is_later_than(preseason)) {
        preseason = league.start_date;
        preseason.subtract_days(LATE_PRESEASON_LEAD_DAYS);
    }
    world->add_event(preseason, LEAGUE_EVENT_PRESEASON_BEGINS, league.league_id, "Preseason begins");
    if (league.rules_spring_training) {
        CALENDAR_DATE spring = preseason;
        spring.add_days(SPRING_TRAINING_AFTER_PRESEASON_DAYS);
        // Spring training must lie strictly between today and opening day. After a short-lead
        // preseason, 30 more days always overshoot opening day, so none is posted.
        if (spring.is_later_than(today) && league.start_date.is_later_than(spring))
            world->add_event(spring, LEAGUE_EVENT_SPRING_TRAINING_BEGINS, league.league_id,
                             LEAGUE_EVENT_TEXT_SPRING_TRAINING_NEXT_SEASON);
    }
    world->add_event(league.start_date, LEAGUE_EVENT_REGULAR_SEASON_BEGINS, league.league_id,
                     LEAGUE_EVENT_TEXT_REGULAR_SEASON_NEXT_SEASON);
}

}  // namespace

void create_offseason_events(LEAGUE* league, WORLD* world)
{
    if (!league || !world)
        return;
    // This has to run before anything is posted, since the new events reuse these types and would
    // be marked done too.
    for (int32_t type : replaced_event_types)
        world->mark_events_done(league->league_id, type);

    const bool top_league = league->parent_league_id == 0;
    const int32_t id = league->league_id;
    CALENDAR_DATE day = world->current_date;
    day.add_days(1);
    world->add_event(day, LEAGUE_EVENT_OFFSEASON_STARTS, id,
                     league->playoffs_disabled ? LEAGUE_EVENT_TEXT_OFFSEASON_NO_PLAYOFFS
                                               : get_league_event_text(LEAGUE_EVENT_OFFSEASON_STARTS));
    day.add_days(10);
    add_award_event(world, *league, day, LEAGUE_EVENT_DEFENSE_AWARD, league->defense_award_name);
    // A league with a parent skips the rookie and manager awards together with their days, so its
    // pitcher award falls on day 12 instead of day 14.
    if (top_league) {
        day.add_days(1);
        add_award_event(world, *league, day, LEAGUE_EVENT_ROOKIE_AWARD, league->rookie_award_name);
    }
    day.add_days(1);
    if (top_league) {
        world->add_event(day, LEAGUE_EVENT_MANAGER_AWARD, id, "Manager of the Year Award announced");
        day.add_days(1);
    }
    add_award_event(world, *league, day, LEAGUE_EVENT_PITCHER_AWARD, league->pitcher_award_name);
    day.add_days(1);
    add_award_event(world, *league, day, LEAGUE_EVENT_HITTER_AWARD, league->hitter_award_name);
    day.add_days(7);
    if (top_league)
        add_player_market_events(world, league, &day);

    // Copied before set_start_date() replaces it, because the all-star shift needs both the old
    // and the new opening day.
    const CALENDAR_DATE old_start = league->start_date;
    // The preferred date must be in the new year before opening day is worked out from it, and the
    // events posted last need that result.
    set_year_of(&league->preferred_start_date, league->season_year + 1);
    league->set_start_date();
    move_allstar_date(league, old_start);
    add_next_season_events(world, *league);
}
