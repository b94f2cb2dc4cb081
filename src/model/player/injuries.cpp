// A player's injuries and suspensions day by day: the daily chance of an
// illness or an accident away from the field, the countdown of an injury
// with its diagnosis, doctor, setbacks and recovery, and the daily drug
// test.

#include <algorithm>
#include <cstdio>
#include <string>

#include "model/codes.h"
#include "model/creation/development.h"
#include "model/database/database.h"
#include "model/database/injury_tables.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/mail/news.h"
#include "model/player/position_label.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/date_texts.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// Upper end of all four proneness ratings. It is below 255, so a clamped value always fits their
// single byte.
constexpr int32_t PRONENESS_LIMIT = 200;
constexpr int32_t NOTICE_MODE = 3;
constexpr int32_t NOTICE_INJURY = 5;
constexpr int32_t NOTICE_DL = 6;
constexpr uint8_t POPULARITY_DISLIKED = 7;

const WORLD* world_of() { return current_database ? current_database->world : nullptr; }

// Without a world this is false, so injuries then leave the ratings untouched.
bool development_on()
{
    const WORLD* world = world_of();
    return world && !world->settings.development_disabled;
}

// Null for a player without a team as well as without a database; callers use this to skip
// everything that concerns a club.
TEAM* team_of(const PLAYER& player)
{
    return current_database && player.team_id > 0 ? current_database->get_team(player.team_id) : nullptr;
}

// His league, or its parent league when it has one.
LEAGUE* league_of(const PLAYER& player)
{
    if (!current_database)
        return nullptr;
    LEAGUE* league = current_database->get_league(player.league_id);
    // When the parent league can't be found, the function falls through and returns his own
    // league.
    if (league && league->parent_league_id != 0) {
        if (LEAGUE* parent = current_database->get_league(league->parent_league_id))
            return parent;
    }
    return league;
}

const INJURY* kind_of(int32_t injury_id)
{
    return current_database && injury_id > 0 ? current_database->get_injury(injury_id) : nullptr;
}

// The higher the factor, the less likely lasting damage. It rises from 300 at 18 to 500 between 26
// and 32, then falls to 400 after 38. For a 60-day injury the talent loss roll succeeds 75 times
// in 600 at 18 but 75 in 1000 at 30.
int32_t age_factor(int32_t age)
{
    if (age <= 18)
        return 300;
    if (age <= 20)
        return 350;
    if (age <= 22)
        return 400;
    if (age <= 25)
        return 450;
    if (age <= 32)
        return 500;
    if (age <= 36)
        return 450;
    if (age <= 38)
        return 425;
    return 400;
}

// True when the team names this human as its manager or when his own team_id is this team. A true
// result also proves both pointers are set, and callers use them without another check.
bool manages(const TEAM* team, const HUMAN_MANAGER* manager)
{
    return team && manager && ((team->human_team && team->human_id == manager->id) || manager->team_id == team->team_id);
}

std::string club_label(const PLAYER& player, const TEAM* team)
{
    return std::string(player.get_full_name(false).c_str()) + " (" + (team ? team->get_team_name(true) : "") + ")";
}

void raise_notice(const TEAM* team, const std::string& text, int32_t value)
{
    // The interface switches to the team before the notice appears; without a team the notice
    // carries team 0.
    if (team)
        select_interface_team(team->team_id);
    set_status_notice(NOTICE_MODE, text.c_str(), value, team ? team->team_id : 0);
}

// %d, %i and %t of the injury texts, in one pass so that a filled-in text
// is never read again; %i stays as it is when the kind is unknown.
std::string fill_injury_text(const char* text, const PLAYER& player)
{
    const INJURY* injury = kind_of(player.injury_id);
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (p[0] == '%' && p[1] == 'd') {
            out += get_date_string(player.injury_date, 2).c_str();
            ++p;
        } else if (p[0] == '%' && p[1] == 'i' && injury) {
            out += injury->phrase.c_str();
            ++p;
        } else if (p[0] == '%' && p[1] == 't') {
            // Reads injury_left at the moment of filling, so callers have to update the countdown
            // before they ask for the text.
            out += duration_text(player.injury_left);
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// The day-to-day or injury notice both the fresh injury and its diagnosis
// raise; what says the injury is the given sentence.
void injury_notice(const PLAYER& player, const TEAM* team, const HUMAN_MANAGER* manager, const char* sentence)
{
    // The manager is used without a null check, so callers must have had a true result from
    // manages() first. A day-to-day injury below the threshold raises nothing; it does not fall
    // through to the second kind of notice.
    if (player.injury_dtd_injury) {
        if (manager->notify_dtd_injuries && player.dtd_injury_effect >= manager->dtd_threshold)
            raise_notice(team,
                         club_label(player, team) + " suffered a day-to-day injury with an effect of "
                             + std::to_string(player.dtd_injury_effect) + "%. Recovery is expected to take "
                             + duration_text(player.injury_left) + ".",
                         NOTICE_INJURY);
    } else if (manager->notify_injuries
               && (player.injury_career_ending || player.injury_left >= manager->injury_threshold)) {
        // A career-ending injury gets here whatever the manager's threshold is, and its text then
        // gives no duration.
        std::string text = club_label(player, team) + sentence;
        if (player.injury_career_ending)
            text += " It's a career-ending injury!";
        else
            text += std::string(" He is out for at least ") + duration_text(player.injury_left) + ".";
        raise_notice(team, text, NOTICE_INJURY);
    }
}

}  // namespace

void PLAYER::roll_daily_injury()
{
    // 1.
    if (!current_database || !team_of(*this) || injury_is_injured)
        return;
    const WORLD* world = world_of();
    const LEAGUE* league = league_of(*this);

    // 2., 3.
    const int32_t frequency = world ? world->settings.injury_frequency : 0;
    int32_t length = 0;
    bool illness = false;
    const INJURY* injury = nullptr;
    std::string cause;
    // With a frequency of 5 the daily chance is 16 in 25000. A day has an illness or an accident,
    // never both, because the accident is rolled only when this fails.
    if (rand_1_to_n(25000) <= 2 * frequency + 6) {
        illness = true;
        // One illness in 30 lasts 11 to 14 days, one in 15 of the rest 5 to 10 days, and the
        // others 1 to 4.
        if (rand_1_to_n(30) == 1)
            length = 10 + rand_1_to_n(4);
        else if (rand_1_to_n(15) == 1)
            length = 4 + rand_1_to_n(6);
        else
            length = rand_1_to_n(4);
        // A new injury may not be shorter than what is left on the countdown: a roll of 3 with 8
        // days left becomes 18.
        if (length < injury_left)
            length = injury_left + 10;
        injury = pick_random_injury(INJURY_ILLNESS, length, false);
    } else {
        if (rand_1_to_n(100000) > 2)
            return;
        // Below 120, or in six of ten other cases, the injury lasts 3 to 15 days. The remaining
        // bands give 16 to 30, 31 to 60, 61 to 90 and 121 to 360 days. The second roll is made
        // only when the first is 120 or more, so the number of draws varies.
        const int32_t s = rand_1_to_n(317);
        if (s < 120 || rand_1_to_n(10) <= 6)
            length = 2 + rand_1_to_n(13);
        else if (s < 207)
            length = 15 + rand_1_to_n(15);
        else if (s < 254)
            length = 30 + rand_1_to_n(30);
        else if (s < 280)
            length = 60 + rand_1_to_n(30);
        else
            length = 120 + rand_1_to_n(240);
        if (length < injury_left)
            length = injury_left + 10;
        // Short injuries of up to a week are told apart here so that the event can match the
        // length. Nothing on the player has changed yet, so leaving without an event has no effect
        // on him.
        const OFF_FIELD_INJURY* event = pick_random_off_field_injury(length <= 7);
        if (!event)
            return;
        // This kind is looked up by its name in the injury table. If no entry has that name, the
        // result is null and the player stays healthy.
        if (event->type == OFF_FIELD_UNDISCLOSED)
            injury = DATABASE::find_injury_by_name("undisclosed injury");
        else
            injury = pick_random_injury(event->type, length, false);
        cause = event->event.c_str();
    }

    // 4. Lengths stay below the pending mark.
    if (!injury)
        return;
    // DIAGNOSIS_PENDING is a marker kept in injury_left itself. A real length that reached it
    // would be read by progress_injury as an injury still waiting for its diagnosis.
    length = std::clamp(length, 1, DIAGNOSIS_PENDING - 1);
    if (world)
        injury_date = world->current_date;
    injury_is_injured = 1;
    injury_id = injury->id;
    game_block.left_game = 1;
    injury_dtd_injury = 0;
    // Up to 7 days, a kind that allows it is always day-to-day; from 8 to 14 days a coin decides;
    // from 15 on it never is.
    if (injury->day_to_day_percent > 0 && length < 15 && (length <= 7 || !rand_coin_flip())) {
        injury_dtd_injury = 1;
        dtd_injury_effect =
            static_cast<int16_t>(std::min(injury->day_to_day_percent + rand_1_to_n(5), int32_t{INT16_MAX}));
    }
    // Both start equal, but injury_left counts down and grows with setbacks, while injury_length
    // keeps the first estimate that the setback and recovery rules measure against.
    injury_left = static_cast<int16_t>(length);
    injury_length = static_cast<int16_t>(length);
    injury_setbacks = 0;
    if (illness)
        ++current_database->injury_illness_count;

    // 5.-7.
    const int32_t a = age_factor(age);
    // Example for age 27 and 60 days: the roll goes up to 1000 and succeeds at 75 or less. The
    // development switch is tested last, so the roll is made whether or not development is on.
    if (length > 30 && rand_1_to_n(2 * a) <= length + 15 && development_on()) {
        // The context has to name this player before any rating effect is applied to him.
        set_development_context(this);
        apply_injury_rating_effects(false, 1);
        ++current_database->injury_talent_loss_count;
    }
    // Leg injuries can cost speed at any length. At factor 500 the roll goes up to 166, so 30 days
    // succeed on 29 of 166 and anything above 166 days always does.
    if (injury->body_part == 2 && rand_1_to_n(a / 3) < length && development_on()) {
        set_development_context(this);
        // A day-to-day injury costs one step of running decline, a full one three.
        const int times = injury_dtd_injury ? 1 : 3;
        for (int i = 0; i < times; ++i)
            apply_running_decline(true);
    }

    // 8. Without a league there is no season to keep quiet in.
    const bool quiet = illness && league
                       && (league->league_state == LEAGUE_STATE_PRESEASON || league->league_state == LEAGUE_STATE_OFFSEASON);
    // A quiet illness still keeps him out and counts down as usual; it just gets no history line,
    // team line, notice or news.
    if (!quiet)
        write_injury_news(illness, cause.c_str());
}

// Builds a long line for the team and a short one for his history, then passes the injury on to
// the manager and the news. It reads the injury fields as they stand, so they must all be set
// before the call.
void PLAYER::write_injury_news(bool is_illness, const char* cause)
{
    const char* why = cause ? cause : "";
    // 1., 2., 3.
    const std::string name = get_injury_name();
    const std::string duration = duration_text(injury_left);
    std::string line = std::string(player_position_text(*this)) + " " + get_html_link();
    if (is_illness)
        line += " is ill.";
    else if (why[0] == 0 || std::string(why) == " ")
        line += " was injured.";
    else
        line += std::string(" was injured ") + why + ".";
    line += " The Diagnosis: " + name;
    std::string history = "Injured (" + name + "), ";
    // Day-to-day is tested first, so it decides the wording even when the career-ending flag is
    // set too.
    if (injury_dtd_injury) {
        line += ". This is a day-to-day injury expected to last " + duration + ".";
        history += "day-to-day for " + duration + ".";
    } else if (injury_career_ending) {
        line += ". This is a CAREER ENDING injury!";
        history += "career-ending injury!";
    } else {
        line += ". He's expected to miss about " + duration + ".";
        history += "out for " + duration + ".";
    }

    // 4.
    if (!no_history)
        add_history_line(history.c_str(), HISTORY_INJURY);
    is_changed = 1;

    // 5.
    TEAM* team = team_of(*this);
    if (!team)
        return;
    // From here on everything concerns a club, so a player without one gets only the history line
    // above.
    team->add_injury_line(line.c_str());
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    // The test for vacation reads the manager and must stay behind manages(), which rules out a
    // null one.
    if (!is_in_international_complex() && manages(team, manager) && !manager->on_vacation)
        injury_notice(*this, team, manager, " suffered an injury.");

    // 6.
    const int32_t tier = get_ability_tier();
    const bool has_cause = why[0] != 0;
    // Better players make news more easily: at tier 4 any injury that is not day-to-day does, and
    // at tier 6 even a day-to-day one of 7 days or more. A lower-tier player needs a career-ending
    // injury with a known cause.
    if ((has_cause && injury_career_ending) || (tier >= 4 && !injury_dtd_injury) || (tier >= 6 && injury_left >= 7))
        send_injury_news(nullptr, this, team, nullptr, is_illness, why);
}

// Called by progress_injury once the pending diagnosis has been moved into the live fields, since
// all texts here read those.
void PLAYER::write_diagnosis_texts()
{
    // 1.
    const char* history = injury_career_ending ? "Injured on %d, diagnosed with %i, in this case a career-ending injury."
                           : injury_dtd_injury  ? "Injured on %d, diagnosed with %i, is day-to-day."
                                                : "Injured on %d, diagnosed with %i, will miss %t.";
    if (!no_history)
        add_history_line(fill_injury_text(history, *this).c_str(), HISTORY_INJURY);
    is_changed = 1;

    // 2.
    TEAM* team = team_of(*this);
    if (!team)
        return;
    const char* line = injury_dtd_injury      ? " diagnosed with %i, is day-to-day for %t."
                       : injury_career_ending ? " diagnosed with %i, it's a career-ending injury."
                                              : " diagnosed with %i, will miss %t.";
    // The phrases begin with a blank because his link is put directly in front of them.
    team->add_injury_line((std::string(get_html_link()) + fill_injury_text(line, *this)).c_str());

    // 3.
    const int32_t tier = get_ability_tier();
    // A day-to-day diagnosis is never news. Otherwise 120 days are enough for anyone, 21 for tier
    // 6 and 7 for tier 7, so a 30-day injury is reported at tier 6 but not at tier 5.
    if (!injury_dtd_injury
        && (injury_career_ending || injury_left >= 120 || (tier >= 6 && injury_left >= 21) || (tier >= 7 && injury_left >= 7)))
        send_injury_diagnosis_news(this, team);
    if (team->human_team)
        send_injury_diagnosis_message(this, team);

    // 4.
    const HUMAN_MANAGER* manager = current_database->active_human_manager;
    const TEAM* parent = team->get_parent_team(current_database);
    // His own manager is told in any case; the parent club's manager only if he wants both injury
    // notices and those for the minor leagues. A missing parent makes manages() false.
    const bool told = manages(team, manager)
                      || (manages(parent, manager) && manager->notify_injuries && manager->notify_minor_league_injuries);
    if (told && !manager->on_vacation)
        injury_notice(*this, team, manager, " received an injury diagnosis.");
}

// Moves an injury on by one day: the countdown or a try at the diagnosis, then the doctor's
// influence, a possible setback and at last recovery. The order matters, because a diagnosis or
// the doctor can bring the countdown to 0 and he then recovers in the same call.
void PLAYER::progress_injury()
{
    const WORLD* world = world_of();
    // Set from two sides: his DL time runs out while he is healthy, or he recovers when that time
    // is already over. Both lead to the one notice at the end.
    bool dl_notice = false;

    // 1.
    if (injury_dl_left > 0 && --injury_dl_left == 0 && !injury_is_injured)
        dl_notice = true;

    // 2. A career-ending injury never heals.
    if (!injury_is_injured) {
        // Once he is healthy, no effect of a day-to-day injury may linger.
        if (dtd_injury_effect > 0)
            dtd_injury_effect = 0;
    } else if (!injury_career_ending) {
        // 3.
        is_changed = 1;
        // A rating of 100 stands for no doctor and is neutral: it makes setbacks and lasting
        // proneness neither rarer nor more common than the plain formulas.
        int32_t d = 100;
        const INJURY* injury = nullptr;

        // 4.
        if (injury_left != DIAGNOSIS_PENDING) {
            --injury_left;
        } else {
            const int32_t days = world ? world->current_date.days_since(injury_date) : 1;
            // A negative difference means the injury date lies after the current date; the
            // diagnosis is then made at once and not waited for.
            bool diagnose = days < 0;
            // The chance grows with the days: one in five after a day, certain after five. A
            // pending day-to-day injury gets a second roll that is certain after three. On the day
            // of the injury itself there is no diagnosis.
            if (days > 0)
                diagnose = rand_1_to_n(5) <= days || (injury_pending_dtd && rand_1_to_n(3) <= days);
            if (diagnose) {
                // Held below the marker so that the diagnosed injury can't count as pending again.
                // A result of 0 days leads straight to recovery below, unless the career is over.
                injury_left = std::min<int16_t>(std::max<int16_t>(injury_pending_days, 0), DIAGNOSIS_PENDING - 1);
                injury_id = injury_pending_id;
                injury_dtd_injury = injury_pending_dtd;
                injury_career_ending = injury_pending_career_ending;
                dtd_injury_effect = injury_pending_dtd_effect;
                // The pending fields are emptied only after all of them have been copied, and
                // before the texts are written.
                injury_pending_days = 0;
                injury_pending_id = 0;
                injury_pending_dtd = 0;
                injury_pending_career_ending = 0;
                injury_pending_dtd_effect = 0;
                write_diagnosis_texts();
            }
        }
        // Looked up only now, because the diagnosis may just have replaced the id.
        injury = kind_of(injury_id);

        // 5.
        if (injury_left > 0 && injury_left != DIAGNOSIS_PENDING && world && world->settings.complete_coaching
            && injury && current_database) {
            const TEAM* organisation = current_database->get_team(organization_id);
            const COACH* doctor =
                organisation && organisation->doctor != 0 ? current_database->get_coach(organisation->doctor) : nullptr;
            if (doctor) {
                // The doctor's skill is taken for the part of the body that is hurt, with one
                // rating for everything that is not arm, leg or back.
                switch (injury->body_part) {
                case 1:
                    d = doctor->heal_arms;
                    break;
                case 2:
                    d = doctor->heal_legs;
                    break;
                case 3:
                    d = doctor->heal_back;
                    break;
                default:
                    d = doctor->heal_other;
                    break;
                }
                // At a rating of 160 the first roll succeeds 59 times in 600 and saves a day; at
                // 40 the second one adds a day just as often. At exactly 100 neither can happen.
                if (rand_1_to_n(600) < d - 100)
                    --injury_left;
                else if (rand_1_to_n(600) < 100 - d)
                    ++injury_left;
            }
        }

        // 6. A career ended by the diagnosis does not go on.
        if (!injury_career_ending && injury_left > 0 && injury_left != DIAGNOSIS_PENDING && injury_length >= 7
            && injury_left <= injury_length / 2 && rand_1_to_n(std::max(1, d + 20 * injury_length)) <= 5)
            suffer_setback(d);

        // 7.
        if (injury_left == 0 && !injury_career_ending)
            recover_from_injury(injury, d, &dl_notice);
    }

    // 8.
    if (dl_notice && team_id != 0 && current_database) {
        TEAM* team = team_of(*this);
        const HUMAN_MANAGER* manager = current_database->active_human_manager;
        const TEAM* parent = team ? team->get_parent_team(current_database) : nullptr;
        // The parent club's manager is told only when the AI may not manage the farm team. Using
        // team here is fine without a check, because a parent is found only through it.
        const bool his = manages(team, manager) || (manages(parent, manager) && !team->ai_may_manage(0));
        if (his && !manager->on_vacation && manager->notify_off_dl)
            raise_notice(team, club_label(*this, team) + "  is eligible to come off the DL!", NOTICE_DL);
    }
}

// Called during the second half of an injury of 7 days or more. With a rating of 100 and a 30-day
// injury the daily chance is 5 in 700, so long injuries and good doctors make it rarer.
void PLAYER::suffer_setback(int32_t doctor_rating)
{
    const int32_t d = doctor_rating;
    // 1.
    const int32_t extra = std::max(3, round_to_int((rand_1_to_n(80) + 20) * injury_left / 100.0));
    // The addition is 21 to 100 percent of the days left, at least 3. With 40 days left and a roll
    // of 50 it is 70 percent, or 28, which makes 68. The cap keeps the sum below the pending
    // marker.
    injury_left = static_cast<int16_t>(std::min(injury_left + extra, DIAGNOSIS_PENDING - 1));
    ++current_database->injury_setback_count;

    // 2.
    if (extra > 15 && rand_1_to_n(std::max(1, d + 200)) < 50) {
        set_development_context(this);
        // The first argument is drawn from the added days: with 40 of them it is true 39 times in
        // 1000.
        apply_injury_rating_effects(rand_1_to_n(1000) < extra, 1);
    }

    // 3.
    ++injury_setbacks;
    bool ended = false;
    if (injury_length >= 90 && d > 0) {
        // The count already includes today's setback. With a rating of 100 the first one ends his
        // career in 20 of 100 cases and later ones in 40; a better doctor lowers both.
        const int32_t limit = injury_setbacks >= 2 ? 40 : 20;
        ended = rand_1_to_n(d) <= limit;
    }
    if (ended) {
        injury_career_ending = 1;
        ++current_database->injury_setback_career_end_count;
        if (!no_history)
            add_history_line("Injury setbacks result in end of career.", HISTORY_INJURY);
    }

    // 4.
    if (team_id == 0)
        return;
    // The club is looked up after the ratings and history are settled, so those apply to a player
    // without a team as well.
    TEAM* team = team_of(*this);
    if (team) {
        // The remaining time in the text is the lengthened one, since injury_left was raised at
        // the top.
        const std::string line =
            std::string(get_html_link())
            + (ended ? " has suffered a setback in his recovery from injury. He has elected to retire rather than "
                       "continue his rehabilitation. This is a CAREER ENDING injury!"
                     : fill_injury_text(" has suffered a setback in his recovery. He is not expected to recover for "
                                        "another %t.",
                                        *this));
        team->add_injury_line(line.c_str());
    }
    if (!ended && !no_history)
        add_history_line(fill_injury_text("Suffered setback in recovery from injury, will miss another %t.", *this).c_str(),
                         HISTORY_INJURY);

    // 5.
    if (!team)
        return;
    // An ended career is always news; any other setback only from tier 4 up.
    if (ended || get_ability_tier() >= 4)
        send_injury_setback_news(this, team);
    if (team->human_team)
        send_injury_setback_message(this, team);
}

void PLAYER::recover_from_injury(const INJURY* injury, int32_t doctor_rating, bool* dl_notice)
{
    // 1.
    rust = injury_length < 5 ? 5 : injury_length < 30 ? 10 : injury_length < 60 ? 15 : injury_length < 90 ? 25 : 40;

    // 2.
    if (position == 1 && injury_length >= 60 && rand_1_to_n(600) < injury_length) {
        // From 11 to 25 percent after 60 days, rising with the length to at most 60.
        const int32_t loss = std::min(60, 10 + rand_1_to_n(injury_length / 4));
        // A reference, so the assignment below changes the rating itself and not a copy.
        uint8_t& stamina = internal_pitching_ratings_misc.stamina;
        const int32_t old = stamina;
        // Stamina 100 with a loss of 20 falls to 80. The pending value is then 100 in half the
        // cases, 90 in a quarter, where only half the loss stays, and 80 in the last quarter.
        stamina = static_cast<uint8_t>(old - round_to_int(old * loss / 100.0));
        if (rand_coin_flip())
            internal_pitching_ratings_misc.pending_stamina = static_cast<uint8_t>(old);
        else if (rand_coin_flip())
            internal_pitching_ratings_misc.pending_stamina =
                static_cast<uint8_t>(old - round_to_int(old * (loss / 2) / 100.0));
        else
            internal_pitching_ratings_misc.pending_stamina = stamina;
    }

    // 3.
    if (injury_dl_left == 0 && is_on_dl)
        *dl_notice = true;

    // 4.
    const bool was_dtd = injury_dtd_injury != 0;
    // The day-to-day flag was saved just above because it is cleared here and still needed for the
    // running decline. injury_length is left alone for the same reason: the steps below still
    // measure by it.
    injury_text.set("");
    dtd_injury_effect = 0;
    injury_setbacks = 0;
    injury_is_injured = 0;
    injury_dtd_injury = 0;
    injury_date.set_date(1, 1800, 1);

    // 5.
    if (!injury)
        return;
    // Injuries under a week add nothing to his proneness; the base then grows in steps up to 80
    // from 120 days on.
    const int32_t base = injury_length < 7    ? 0
                         : injury_length < 15 ? 15
                         : injury_length < 30 ? 25
                         : injury_length < 60 ? 30
                         : injury_length < 90 ? 40
                         : injury_length < 120 ? 60
                                               : 80;
    // For 60 days the base is 40. A rating of 100 takes a quarter off, leaving 30, and half of
    // that gives 15 points; a rating of 200 gives 10.
    const int32_t p = round_to_int(round_to_int((1.0 - doctor_rating / 400.0) * base) * 0.5);
    // Clamped while still an int, because the sum could pass 255 and wrap if it were narrowed
    // first.
    auto grow = [p](uint8_t& prone) { prone = static_cast<uint8_t>(std::clamp(prone + p, 0, PRONENESS_LIMIT)); };
    switch (injury->body_part) {
    case 1:
        grow(prone_arm);
        break;
    case 2:
        grow(prone_leg);
        break;
    case 3:
        grow(prone_back);
        break;
    default:
        break;
    }
    // Grows after any known kind of injury, also one that belongs to none of the three body parts
    // above.
    grow(prone_overall);

    // 6.
    if (injury->body_part == 2 && !was_dtd && injury_length >= 7 && rand_1_to_n(200) < injury_length
        && development_on()) {
        set_development_context(this);
        // Two steps for injuries under 30 days, three from 30, four from 60 and five from 90 on.
        const int32_t n = std::min(5, injury_length / 30 + 2);
        for (int32_t i = 0; i < n; ++i)
            apply_running_decline(true);
    }
}

void PLAYER::check_drug_suspension()
{
    // 1.
    const WORLD* world = world_of();
    // A player already suspended is skipped, so suspensions never overlap. Of the others, one in
    // 20 goes on to the second roll each day.
    if (!world || !world->settings.drug_suspensions_enabled || suspended || rand_1_to_n(20) != 1)
        return;
    // 2.
    const int32_t w = personality_work_ethic + personality_leader;
    if (w >= 150 || rand_1_to_n(200000) > w / 10)
        return;
    // 3. Later suspensions last as long as the league's season.
    ++suspension_count;
    suspended = 1;
    // The count was raised just before, so 1 means this is his first suspension.
    if (suspension_count == 1)
        suspension_games = 10;
    else if (suspension_count == 2)
        suspension_games = 50;
    else {
        const LEAGUE* league = league_of(*this);
        // Capped because the field has 16 bits; without a league it is 50 games, as for the second
        // suspension.
        suspension_games = static_cast<int16_t>(league ? std::min<int32_t>(league->rules_schedule_games_per_team, INT16_MAX) : 50);
    }
    // 4.
    morale_player_performance = static_cast<int16_t>(std::max<int32_t>(morale_player_performance - 2 * suspension_games, INT16_MIN));
    // 5.
    send_drug_suspension_news(this, team_of(*this));
    // 6.
    national_pop = POPULARITY_DISLIKED;
    // Runs after the national value has been lowered, so that the local figures are worked out
    // with the new one in place.
    update_local_popularity();
    // 7.
    if (development_on()) {
        set_development_context(this);
        apply_injury_rating_effects(rand_coin_flip(), 1);
    }
}

namespace {

// Three rotating result buffers per caller: a caller may hold three results
// at a time. An empty text becomes a single blank.
struct INJURY_TEXT_RING {
    // Each buffer takes 127 characters and the closing zero; longer texts are cut there.
    char buffers[3][128] = {};
    int next = 0;

    const char* put(const char* text)
    {
        char* out = buffers[next];
        // After 0, 1 and 2 comes 0 again, so a fourth call overwrites the first result.
        next = (next + 1) % 3;
        // The size is taken from the array, because out is only a pointer and its sizeof would be
        // that of a pointer.
        std::snprintf(out, sizeof buffers[0], "%s", text && text[0] ? text : " ");
        return out;
    }
};

const INJURY* injury_record_of(const PLAYER& player)
{
    return current_database && player.injury_id > 0 ? current_database->get_injury(player.injury_id) : nullptr;
}

}  // namespace

const char* PLAYER::get_injury_name() const
{
    // One ring serves all players, so three calls for three different players use up its buffers
    // just as three for one player do.
    static INJURY_TEXT_RING ring;
    const INJURY* injury = injury_record_of(*this);
    // Without a known kind, the free text stored on the player is used instead.
    return ring.put(injury ? injury->diagnosis.c_str() : injury_text.c_str());
}

const char* PLAYER::get_injury_second_text() const
{
    // A ring of its own, so results from here don't push out names from get_injury_name that a
    // caller still holds.
    static INJURY_TEXT_RING ring;
    const INJURY* injury = injury_record_of(*this);
    return ring.put(injury ? injury->phrase.c_str() : injury_text.c_str());
}
