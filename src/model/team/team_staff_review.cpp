// The yearly review of a team's staff at the year end: the owner and the
// human manager, agreed extensions, dismissals, renewals and departures
// post by post, and a bench coach made manager.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/mail/retirement_messages.h"
#include "model/mail/staff_letters.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/association.h"
#include "model/world/world.h"
#include "platform/game_random.h"

namespace {

COACH* coach_of(int32_t id)
{
    // An id of 0 marks a vacant post, so it gives null here just as a missing database does. The
    // review methods take null to mean there is nobody to review.
    return id > 0 && current_database ? current_database->get_coach(id) : nullptr;
}

const WORLD* world_now()
{
    return current_database ? current_database->world : nullptr;
}

bool coaching_on()
{
    const WORLD* world = world_now();
    // Without a world the coaching system counts as on. The switch for scouting falls back in the
    // same way.
    return !world || world->settings.complete_coaching;
}

bool scouting_on()
{
    const WORLD* world = world_now();
    return !world || world->settings.complete_scouting;
}

const TEAM_HISTORY* last_season(const TEAM& team)
{
    // The newest season is the last entry, and a team without closed seasons gives null.
    return team.history.count > 0 ? static_cast<const TEAM_HISTORY*>(team.history.get(team.history.count - 1))
                                  : nullptr;
}

// The league's earned run average and OPS of a season, from the closed
// seasons of its teams.
struct LEAGUE_RATES {
    double era = 0.0;
    double ops = 0.0;
};

LEAGUE_RATES league_rates(const LEAGUE& league, int32_t year)
{
    // Totals are summed over the teams first and the rates worked out once at the end, so a team
    // weighs by its innings and at-bats. Two teams with 900 innings each and 600 and 300 earned
    // runs give 4.50.
    PTRARRAY teams;
    league.get_teams(&teams, true);
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    for (int32_t i = 0; i < teams.count; ++i) {
        const auto* team = static_cast<const TEAM*>(teams.get(i));
        // Deleted teams, teams without history and teams whose newest season is of another year
        // add nothing to the totals.
        const TEAM_HISTORY* entry = team && !team->deleted ? last_season(*team) : nullptr;
        if (!entry || entry->year != year)
            continue;
        batting.add_stats(entry->batting_stats);
        pitching.add_stats(entry->pitching_stats);
    }
    batting.calc_rates();
    pitching.calc_rates();
    return {pitching.era, batting.ops};
}

int32_t round_percent(double value)
{
    // Halves go away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3, where a bare cast
    // would cut both to 2.
    return static_cast<int32_t>(value < 0.0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}

// One run of the review for one team.
class STAFF_REVIEW {
public:
    explicit STAFF_REVIEW(TEAM& team) : team_(team) {}

    void run();

private:
    bool computer_decides(bool with_league_condition) const;
    void judge_human_manager();
    void consider_promotion();
    void take_up_extensions();
    void review_general_manager();
    void review_manager();
    void review_bench_coach();
    void appoint_manager();
    void review_coach(int32_t& post, bool pitching);
    void review_scouting_director();
    void review_scout(int32_t& post);
    void review_trainer();

    COACH* reviewed(int32_t id, bool system_on) const;
    void count_down(COACH& coach) const;
    void renew(COACH& coach, const char* label);
    void depart_when_done(COACH& coach, const char* label);

    TEAM& team_;
    const LEAGUE* league_ = nullptr;
    // The mood, grade, expectation and the two flags below are set once in run() before any post
    // is reviewed. The review methods read them and do not change them.
    int32_t mood_ = 0;
    int32_t grade_ = 0;
    int32_t expectation_ = 0;
    bool met_ = false;
    bool missed_playoffs_ = true;
    // Lines of staff who left, gathered by depart_when_done and sent as one letter at the end of
    // run().
    std::string leavers_;
};

bool STAFF_REVIEW::computer_decides(bool with_league_condition) const
{
    // A team without a parent answers for itself. An affiliate is decided by its parent, and by
    // itself if the parent's id names no team.
    if (team_.parent_team_id == 0)
        return team_.ai_may_manage(3, !with_league_condition);
    const TEAM* parent = current_database ? current_database->get_team(team_.parent_team_id) : nullptr;
    return (parent ? parent : &team_)->ai_may_manage(2, !with_league_condition);
}

COACH* STAFF_REVIEW::reviewed(int32_t id, bool system_on) const
{
    if (!system_on)
        return nullptr;
    COACH* coach = coach_of(id);
    // The year of experience is added before any verdict, so a coach dismissed in this review has
    // it too. The cap of 255 keeps the byte from wrapping to 0. Calling this twice for one coach
    // would count the year twice.
    if (coach && coach->experience < UINT8_MAX)
        ++coach->experience;
    return coach;
}

// A contract that has no season left stays at 0; its departure follows.
void STAFF_REVIEW::count_down(COACH& coach) const
{
    // The floor matters because depart_when_done tests for exactly 0. A contract at 0 would
    // otherwise go to -1 and the coach would stay on.
    coach.contract_years = std::max(coach.contract_years - 1, 0);
}

void STAFF_REVIEW::renew(COACH& coach, const char* label)
{
    // A draw of 20000 gives 3 * 20000 / 32767 = 1.83, cut to 1, so 2 years. The top draw of 32767
    // would give 4, which the minimum brings back to 3.
    const int32_t years = std::min<int32_t>(1 + static_cast<int32_t>(3.0 * duva_rand() / 32767.0), 3);
    coach.contract_years = years;
    std::string line = "Signed ";
    line += label;
    line += coach.make_html_anchor();
    line += " to a " + std::to_string(years) + "-year contract extension.";
    team_.add_transaction_line(line.c_str(), true, true);
}

void STAFF_REVIEW::depart_when_done(COACH& coach, const char* label)
{
    // The review methods call this after their renewal step without asking whether it happened: a
    // renewed contract has 1 to 3 years again and passes through here untouched.
    if (coach.contract_years != 0)
        return;
    std::string line = label;
    line += coach.make_html_anchor();
    line += " leaves the team, his contract was not renewed.";
    team_.add_transaction_line(line.c_str(), true, true);
    leavers_ += label;
    leavers_ += coach.get_link_tag(true).c_str();
    leavers_ += "\n";
    coach.remove_from_team(&team_, true);
}

void STAFF_REVIEW::judge_human_manager()
{
    HUMAN_MANAGER* human = current_database->get_human_manager(team_.human_id);
    if (!human)
        return;
    // The manager's standing with the owner is kept in his value F.
    const int32_t raise = grade_ - expectation_ + (grade_ >= 4 ? 1 : 0);
    // Grade 5 against expectation 3 adds 3, and grade 1 against 3 takes off 2. The sum is clamped
    // to the field's 16 bits. This runs ahead of the early returns below, so the standing changes
    // even in a year when dismissal is ruled out.
    human->value_f = static_cast<int16_t>(std::clamp<int32_t>(human->value_f + raise, INT16_MIN, INT16_MAX));

    if (team_.staff_change_flags[0] || team_.staff_change_flags[1] || mood_ >= 30)
        return;
    if (league_ && league_->team_in_playoffs(team_.team_id))
        return;
    // A league that belongs to an association may have its playoffs there, so a place in those
    // protects the manager as well.
    if (league_ && league_->association_id > 0)
        if (const ASSOCIATION* association = current_database->get_association(league_->association_id))
            if (association->team_in_playoffs(team_.team_id))
                return;
    // A standing of -10 makes the threshold 10, so draws 1 to 9 dismiss him. From -3 upwards it
    // stays at 3 and the draws 1 and 2 do. A higher mood or reputation widens the range drawn from
    // and makes dismissal rarer.
    const int32_t threshold = std::max(3, -static_cast<int32_t>(human->value_f));
    if (rand_1_to_n(mood_ + 2 * human->compute_reputation()) < threshold && !human->cannot_be_fired)
        team_.fire_general_manager();
}

void STAFF_REVIEW::consider_promotion()
{
    HUMAN_MANAGER* human = current_database->get_human_manager(team_.human_id);
    TEAM* higher = team_.get_next_higher_team();
    if (!human || !higher || higher->human_team)
        return;
    // A team at the top of its organisation takes him when its general manager's post is open. A
    // higher affiliate has no such condition.
    if (higher->parent_team_id == 0 && !higher->is_staff_post_open(STAFF_JOB_GENERAL_MANAGER))
        return;
    const int32_t top = higher->parent_team_id == 0 ? 1 : 0;
    // The top team asks for one grade more. With grade 4 and expectation 3, 4 - 1 equals 3 and a
    // coin decides; for a higher affiliate the same grade is enough without one. Grade 5 earns the
    // promotion whatever the expectation.
    const bool earned = (grade_ - top == expectation_ && rand_coin_flip()) || grade_ - top > expectation_ ||
                        grade_ == 5;
    if (!earned)
        return;
    // The old team gives up its human before the new one takes him. The human was looked up
    // through human_id above, which is gone after this.
    team_.human_team = 0;
    team_.human_id = 0;
    higher->set_human_manager(human);
    std::string notice = "Congratulations!\nYou have been promoted, you now manage the ";
    notice += higher->get_team_name(true);
    notice += " in the ";
    const LEAGUE* higher_league = current_database->get_league(higher->league_id);
    notice += higher_league ? higher_league->name.c_str() : "";
    notice += "!";
    set_status_notice(1, notice.c_str(), 0, 0);
    compose_promotion(human);
}

void STAFF_REVIEW::take_up_extensions()
{
    // This has to come before the post reviews. They would count the last season down to 0 first,
    // and an agreed extension would no longer match the test for 1 below.
    const int32_t posts[] = {team_.general_manager, team_.manager,    team_.bench_coach, team_.pitching_coach,
                             team_.hitting_coach,   team_.head_scout, team_.doctor};
    for (int32_t id : posts) {
        COACH* coach = coach_of(id);
        if (!coach || coach->contract_years != 1 || coach->contract_extension_years <= 0)
            continue;
        coach->contract_salary = coach->contract_extension_salary;
        // The extra year is the one the review takes off later in the same run: an extension of 2
        // is stored as 3 and stands at 2 afterwards.
        coach->contract_years = coach->contract_extension_years + 1;
        coach->contract_extension_salary = 0;
        coach->contract_extension_years = 0;
    }
}

void STAFF_REVIEW::review_general_manager()
{
    COACH* coach = reviewed(team_.general_manager, coaching_on());
    if (!coach)
        return;
    const bool decides = computer_decides(false);
    // At mood 1 the draw is from 1 to 6 and half of the values dismiss; at mood 20 it is 3 in 25.
    // Above 20 nothing is drawn.
    if (mood_ <= 20 && rand_1_to_n(mood_ + 5) <= 3) {
        // A poor year's verdict: dismissed when the computer decides, else
        // the contract is left as it is.
        if (decides)
            team_.fire_coach(coach->id, true);
        return;
    }
    count_down(*coach);
    // A team that met its expectation renews without a coin. The coin is tossed when the
    // expectation was missed and the contract has just run out.
    if (decides && coach->contract_years == 0 && (met_ || rand_coin_flip()))
        renew(*coach, "General Manager ");
    depart_when_done(*coach, "General Manager ");
}

void STAFF_REVIEW::review_manager()
{
    COACH* coach = reviewed(team_.manager, coaching_on());
    if (!coach)
        return;
    const bool decides = computer_decides(true);
    // The cap is the range of the dismissal draw, so the larger one is the milder. An affiliate's
    // manager with more than one year left keeps cap 0 and cannot be dismissed here.
    int32_t cap = 0;
    if (team_.parent_team_id == 0)
        cap = 50;
    else if (coach->contract_years == 1)
        cap = 120;
    if (cap > 0) {
        const int32_t x = rand_1_to_n(cap);
        // At mood 1 the draws up to 21 dismiss, which is 21 in 50 for a top team and 21 in 120 for
        // an affiliate. From mood 22 on none does.
        bool dismissed = x <= 22 - mood_;
        // A second chance of one in five. Missed playoffs hold the grade to 3 at most, so with an
        // expectation above 3 this comes down to grade 3 against expectation 4.
        if (!dismissed)
            dismissed = grade_ == expectation_ - 1 && rand_1_to_n(5) == 1 && expectation_ > 3 && missed_playoffs_;
        if (dismissed && decides) {
            team_.fire_coach(coach->id, true);
            return;
        }
    }
    count_down(*coach);
    if (decides && coach->contract_years == 0 && (met_ || rand_coin_flip())) {
        // The contract is left to run out when the bench coach is rated above 120 and above the
        // manager. At 140 against 130 the manager departs, and appoint_manager finds the post
        // vacant.
        const COACH* bench = coach_of(team_.bench_coach);
        if (!bench || bench->manager_value <= 120 || bench->manager_value <= coach->manager_value)
            renew(*coach, "Manager ");
    }
    depart_when_done(*coach, "Manager ");
}

void STAFF_REVIEW::review_bench_coach()
{
    COACH* coach = reviewed(team_.bench_coach, coaching_on());
    if (!coach)
        return;
    count_down(*coach);
    // Meeting the expectation does not help here, unlike for the manager: an expired contract is
    // renewed on the coin alone.
    if (computer_decides(false) && coach->contract_years == 0 && rand_coin_flip())
        renew(*coach, "Bench Coach ");
    depart_when_done(*coach, "Bench Coach ");
}

void STAFF_REVIEW::appoint_manager()
{
    COACH* bench = coach_of(team_.bench_coach);
    if (team_.manager != 0 || !bench || !coaching_on() || !computer_decides(false))
        return;
    bool appointed = false;
    // Two ways lead to the post. With more than 5 years of experience he needs a draw below those
    // years and a rating above 100: 7 years win on draws 1 to 6 of 50. A rating above 160 is
    // enough without either.
    if (bench->experience > 5) {
        const int32_t x = rand_1_to_n(50);
        appointed = x < bench->experience && bench->manager_value > 100;
    }
    if (!appointed && bench->manager_value <= 160)
        return;
    std::string line = "Appointed Bench Coach ";
    line += bench->make_html_anchor();
    line += " to be the new manager of the team.";
    team_.add_transaction_line(line.c_str(), true, true);
    team_.manager = bench->id;
    team_.bench_coach = 0;
    bench->occupation = STAFF_JOB_MANAGER;
    // The world's switch that keeps historical strategies is the one that
    // keeps a hired manager's tendencies out of a historical league.
    const WORLD* world = world_now();
    const bool keep_historical = league_ && league_->historical_league && world && world->settings.development_disabled;
    if (!keep_historical) {
        int32_t cell[STRATEGY_SETTINGS];
        // The settings are read as one run of values starting at stealing, so the order of those
        // fields in COACH has to match the strategy table. Each phase and situation receives the
        // same set.
        std::copy(&bench->stealing, &bench->stealing + STRATEGY_SETTINGS, cell);
        for (auto& phase : team_.strategy)
            for (auto& situation : phase)
                std::copy(cell, cell + STRATEGY_SETTINGS, situation);
    }
    bench->position = COACH_ROLE_MANAGER;
}

void STAFF_REVIEW::review_coach(int32_t& post, bool pitching)
{
    COACH* coach = reviewed(post, coaching_on());
    if (!coach)
        return;
    const char* label = pitching ? "Pitching Coach " : "Hitting Coach ";
    const bool decides = computer_decides(false);
    // Dismissal is considered after missed playoffs, and for an affiliate's coach just in his last
    // contract year.
    if ((team_.parent_team_id == 0 || coach->contract_years == 1) && missed_playoffs_) {
        // Percent by which the team was worse than its league; positive is bad for both posts. ERA
        // is better when low and OPS when high, so the hitting ratio is turned round: league .750
        // against team .600 gives 25. Without history or league it stays 0.
        int32_t deviation = 0;
        const TEAM_HISTORY* last = last_season(team_);
        if (last && league_) {
            const LEAGUE_RATES rates = league_rates(*league_, last->year);
            if (pitching && rates.era > 0.0)
                deviation = round_percent(100.0 * (last->pitching_stats.era / rates.era - 1.0));
            else if (!pitching && last->batting_stats.ops > 0.0)
                deviation = round_percent(100.0 * (rates.ops / last->batting_stats.ops - 1.0));
        }
        const int32_t y = rand_1_to_n(100);
        // The first 10 percent are forgiven. A deviation of 33 dismisses on draws 1 to 22 of 100,
        // and one of 11 or less on none.
        if (y < deviation - 10 && decides) {
            team_.fire_coach(coach->id, true);
            return;
        }
    }
    count_down(*coach);
    if (decides && coach->contract_years == 0 && (met_ || rand_coin_flip()))
        renew(*coach, label);
    depart_when_done(*coach, label);
}

void STAFF_REVIEW::review_scouting_director()
{
    COACH* coach = reviewed(team_.head_scout, scouting_on());
    if (!coach)
        return;
    count_down(*coach);
    // A coin flip comes first, and a rating above 150 gets a second draw that succeeds four times
    // in five, so such a director stays in about 90 percent of cases.
    if (computer_decides(false) && coach->contract_years == 0 &&
        (rand_coin_flip() || (coach->scout_value > 150 && rand_1_to_n(5) != 1)))
        renew(*coach, "Scouting Director ");
    depart_when_done(*coach, "Scouting Director ");
}

void STAFF_REVIEW::review_scout(int32_t& post)
{
    COACH* coach = reviewed(post, scouting_on());
    if (!coach)
        return;
    // Scouts have no renewal step, so each leaves when his contract runs out.
    count_down(*coach);
    depart_when_done(*coach, "Scout ");
}

void STAFF_REVIEW::review_trainer()
{
    COACH* coach = reviewed(team_.doctor, coaching_on());
    if (!coach)
        return;
    count_down(*coach);
    if (computer_decides(false) && coach->contract_years == 0 &&
        (rand_coin_flip() || (coach->doctor_value > 150 && rand_1_to_n(5) != 1)))
        renew(*coach, "Team Trainer ");
    depart_when_done(*coach, "Team Trainer ");
}

void STAFF_REVIEW::run()
{
    if (!current_database)
        return;
    league_ = current_database->get_league(team_.league_id);

    mood_ = team_.calc_adjusted_performance_score();
    const int32_t result = team_.get_last_season_result();
    missed_playoffs_ = result == 0;
    if (result == 2) {
        grade_ = 5;
    } else if (result == 1) {
        grade_ = 4;
    } else {
        team_.update_last_season_pct();
        // A key of 600 gives grade 3, 500 gives 2 and 460 gives 1, as both limits must be
        // exceeded. Grades 4 and 5 come from the season result alone.
        grade_ = team_.playoff_sort_key > 510 ? 3 : team_.playoff_sort_key > 460 ? 2 : 1;
    }
    expectation_ = team_.finances.owner_expectation;
    met_ = grade_ >= expectation_;

    const WORLD* world = world_now();
    const bool online = world && world->settings.online_league_mode;
    if (team_.human_team && !online)
        judge_human_manager();
    // The human flag is read afresh, because the judgement just above may have ended in
    // fire_general_manager.
    if (team_.human_team && team_.parent_team_id != 0 && !online)
        consider_promotion();

    take_up_extensions();
    review_general_manager();
    review_manager();
    review_bench_coach();
    // This follows both reviews: by now the manager's post may have fallen vacant, and the bench
    // coach has been counted down once. Moved ahead of review_manager, it would have him reviewed
    // twice in one year.
    appoint_manager();
    review_coach(team_.pitching_coach, true);
    review_coach(team_.hitting_coach, false);
    review_scouting_director();
    for (int32_t& scout : team_.scouts)
        review_scout(scout);
    review_trainer();

    if (!leavers_.empty()) {
        // The parent is looked up after a possible promotion, so a human who has just moved up to
        // it still gets the letter about his old team.
        const TEAM* parent = team_.parent_team_id != 0 ? current_database->get_team(team_.parent_team_id) : nullptr;
        if (team_.human_team || (parent && parent->human_team))
            compose_personnel_leaving(leavers_.c_str(), &team_);
    }
    // judge_human_manager reads the first two flags, so they are cleared after it and start the
    // next year at 0.
    std::fill(std::begin(team_.staff_change_flags), std::end(team_.staff_change_flags), uint8_t{0});
}

}  // namespace

bool TEAM::review_staff()
{
    STAFF_REVIEW(*this).run();
    return true;
}
