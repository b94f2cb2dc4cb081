// The prose scouting report: headed sections, each one text of the text
// database, chosen by banding a scouted rating against the league average.

#include "model/staff/scouting_report_text.h"

#include <algorithm>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouted_ratings.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

// The limit is inclusive: a player of 25 still counts, one of 26 does not. Age alone is not
// enough, as get_report_text also asks for zero major league service years.
constexpr int32_t PROSPECT_AGE = 25;

// The seven bands of a section, highest first, veteran then prospect.
struct SECTION_BANDS {
    // The limits must fall from first to last, because the first one exceeded decides the band.
    // Limit i belongs to category i of either list; the seventh category has no limit and takes
    // whatever is left.
    double limits[6];
    int32_t veteran[7];
    int32_t prospect[7];
};

const SECTION_BANDS& bands_of(SCOUTING_SECTION section)
{
    // The rows stand in the order of SCOUTING_SECTION, the three hitting sections included, so a
    // new section needs its row at the same place. The categories need not fall evenly: in the
    // first row a veteran ratio of 0.8 gives 501 and one of 0.6 gives 502, and the tests pin both.
    static const SECTION_BANDS pitching_limits[] = {
        {{1.5, 1.2, 1.0, 0.9, 0.75, 0.5}, {506, 505, 504, 503, 501, 502, 500}, {516, 515, 514, 513, 512, 511, 510}},
        {{1.5, 1.2, 1.0, 0.9, 0.75, 0.5}, {546, 545, 544, 543, 542, 541, 540}, {556, 555, 554, 553, 552, 551, 550}},
        {{1.5, 1.2, 1.0, 0.9, 0.75, 0.5}, {526, 525, 524, 523, 522, 521, 520}, {536, 535, 534, 533, 532, 531, 530}},
        {{1.5, 1.2, 1.05, 0.9, 0.75, 0.5}, {446, 445, 444, 443, 442, 441, 440}, {456, 455, 454, 453, 452, 451, 450}},
        {{1.6, 1.3, 1.1, 0.9, 0.75, 0.5}, {466, 465, 464, 463, 462, 461, 460}, {476, 475, 474, 473, 472, 471, 470}},
        {{1.6, 1.3, 1.1, 0.9, 0.75, 0.5}, {486, 485, 484, 483, 482, 481, 480}, {496, 495, 494, 493, 492, 491, 490}},
    };
    // The clamp keeps a value outside the enum within the table: anything below SECTION_STUFF uses
    // the first row, anything above SECTION_EYE the last.
    return pitching_limits[std::clamp<int32_t>(section, SECTION_STUFF, SECTION_EYE)];
}

double ratio_of(int32_t rating, int32_t average)
{
    // The cast comes before the division, so 90 against 100 gives 0.9 and not an integer 0. A
    // league average of zero or less gives 0.0, which exceeds no limit and so lands in the lowest
    // band instead of dividing by zero.
    return average > 0 ? double(rating) / average : 0.0;
}

}  // namespace

int32_t scouting_summary_grade(int32_t grade_20_80, bool closer)
{
    // The factor works on the 20-80 grade before it becomes stars, so a closer's 50 is read as 60
    // and ends as G 7.
    const int32_t grade = closer ? round_to_int(grade_20_80 * 1.2) : grade_20_80;
    // Doubling turns half stars into whole steps. The clamp gives a grade of 0 the lowest G, 1,
    // and holds a closer's 80, raised to 96, at 10.
    return std::clamp(round_to_int(2 * rating_to_stars(grade)), 1, 10);
}

int32_t scouting_summary_category(bool pitcher, bool starter, bool prospect, int32_t grade)
{
    // This clamp also guards the table index below, which would run outside starter_veteran for a
    // grade under 1.
    const int32_t g = std::clamp(grade, 1, 10);
    // Veteran starters need a table because their first two categories are swapped: G 1 is 581 and
    // G 2 is 580. From G 3 on the numbers simply rise.
    static const int32_t starter_veteran[7] = {581, 580, 582, 583, 584, 585, 586};
    int32_t low = 0;   // G 1..7
    int32_t high = 0;  // G 8..10
    if (!pitcher) {
        low = prospect ? 570 : 560;
        high = prospect ? 635 : 632;
    } else if (starter) {
        if (!prospect && g <= 7)
            return starter_veteran[g - 1];
        // For G 1 to 7 only prospects get here, the veterans having returned from the table, so
        // 590 needs no veteran counterpart.
        low = 590;
        high = prospect ? 641 : 638;
    } else {
        low = prospect ? 610 : 600;
        high = prospect ? 647 : 644;
    }
    // Two runs of consecutive categories meet between G 7 and G 8. A prospect hitter of G 9 gets
    // 635 + 9 - 8 = 636, a prospect starter of G 7 gets 590 + 7 - 1 = 596.
    return g <= 7 ? low + g - 1 : high + g - 8;
}

int32_t scouting_section_category(SCOUTING_SECTION section, double ratio, bool prospect)
{
    const SECTION_BANDS& bands = bands_of(section);
    const int32_t* categories = prospect ? bands.prospect : bands.veteran;
    // The comparison is strict, so a ratio equal to a limit falls into the band below: contact at
    // 1.05 for a veteran gives 443, at 1.06 it gives 444.
    for (int i = 0; i < 6; ++i)
        if (ratio > bands.limits[i])
            return categories[i];
    return categories[6];
}

int32_t scouting_defense_category(int32_t position_rating)
{
    // Integer division drops the last digit, so the bands change at whole tens: 49 becomes 4 and
    // gives 626, 50 becomes 5 and gives 627. The top band starts at 200.
    const int32_t d = position_rating / 10;
    if (d > 19)
        return 631;
    if (d > 16)
        return 630;
    if (d > 12)
        return 629;
    if (d > 8)
        return 628;
    if (d > 4)
        return 627;
    return 626;
}

int32_t scouting_speed_category(int32_t s)
{
    // Unlike the defence rating, the value is compared undivided and from the lowest band up, each
    // bound being the first value of the next band: 5 gives 620, 6 gives 621, 51 gives 625.
    if (s < 6)
        return 620;
    if (s < 11)
        return 621;
    if (s < 18)
        return 622;
    if (s < 31)
        return 623;
    if (s < 51)
        return 624;
    return 625;
}

// Without a report, a current database, a world or a player of the report's id the result is an
// empty string, not an error.
KELM_STRING SCOUTING_REPORT::get_report_text(const SCOUTING_REPORT* report)
{
    KELM_STRING text;
    DATABASE* database = current_database;
    PLAYER* player = report && database ? database->get_player(report->player_id) : nullptr;
    if (!player || !database->world)
        return text;
    WORLD* world = database->world;

    // The viewer: the active manager's team, its league (else the main
    // league) and its scouting director.
    const HUMAN_MANAGER* manager = database->active_human_manager;
    const TEAM* viewer = manager && manager->team_id > 0 ? database->get_team(manager->team_id) : nullptr;
    int32_t viewer_league_id = viewer ? viewer->league_id : 0;
    // Only a league id of 0 falls back to the main league. A non-zero id that names no league is
    // kept, which leaves league null and ends the report after the summary.
    if (viewer_league_id == 0)
        if (const LEAGUE* main = DATABASE::get_main_league(database))
            viewer_league_id = main->league_id;
    const LEAGUE* league = viewer_league_id != 0 ? world->get_league(viewer_league_id) : nullptr;
    const int32_t director_id = viewer ? viewer->get_scouting_director() : 0;
    COACH* director = director_id > 0 ? database->get_coach(director_id) : nullptr;

    const bool prospect = player->age <= PROSPECT_AGE && player->mlb_service_years == 0;
    const bool pitcher = player->position == POSITION_PITCHER;
    // The heading and the blank line are written even when no text engine is set, so the layout
    // does not depend on the text database. The coach handed to the engine is the viewer's
    // scouting director, or null, and not the scout who made the report.
    auto section = [&](const char* heading, int32_t category) {
        text.append(heading);
        if (text_engine)
            text.append(text_engine
                            ->get_category_text(category, player, OBJECT_KIND_PERSON, director, OBJECT_KIND_COACH,
                                                nullptr, OBJECT_KIND_EMPTY, nullptr, OBJECT_KIND_EMPTY, nullptr,
                                                OBJECT_KIND_EMPTY, player->seed1)
                            .c_str());
        text.append("\n\n");
    };

    // 1.
    load_scouted_ratings(player->id, report->scout_id);
    PLAYER::project_scouting_stats(viewer_league_id, player, prospect);
    // 2.
    if (report->scout_id > 0 || !world->settings.complete_scouting) {
        // The summary grade comes from the report itself, while the sections further down read the
        // player's ratings.
        const int32_t grade = scouting_summary_grade(prospect ? report->potential_20_80 : report->rating_20_80,
                                                     report->position == ROLE_CLOSER);
        // The flag passed here follows age alone: a player of 25 with a service year is no
        // prospect, yet still passes true.
        const bool starter = pitcher && player->rate_as_starting_pitcher(viewer_league_id, player->age <= 25) >= 3;
        section("SUMMARY:\n", scouting_summary_category(pitcher, starter, prospect, grade));
    }
    // 3.
    if (!league)
        return text;
    if (pitcher) {
        const PITCHING_RATINGS& r = prospect ? player->pitching_ratings_talent : player->pitching_ratings_overall;
        section("STUFF:\n", scouting_section_category(SECTION_STUFF, ratio_of(r.stuff, league->avg_rating_stuff),
                                                      prospect));
        section("MOVEMENT:\n", scouting_section_category(SECTION_MOVEMENT,
                                                         ratio_of(r.movement, league->avg_rating_movement), prospect));
        section("CONTROL:\n", scouting_section_category(SECTION_CONTROL,
                                                        ratio_of(r.control, league->avg_rating_control), prospect));
    } else {
        const BATTING_RATINGS& r = prospect ? player->batting_ratings_talent : player->batting_ratings_overall;
        section("CONTACT:\n", scouting_section_category(SECTION_CONTACT,
                                                        ratio_of(r.contact, league->avg_rating_contact), prospect));
        section("POWER:\n",
                scouting_section_category(SECTION_POWER, ratio_of(r.power, league->avg_rating_power), prospect));
        section("EYE:\n", scouting_section_category(SECTION_EYE, ratio_of(r.eye, league->avg_rating_eye), prospect));
    }
    // The load is repeated with the same player and scout ahead of the position rating and
    // stealing value, which are both calculated from the player and not taken from the report.
    load_scouted_ratings(player->id, report->scout_id);
    // A designated hitter gets no defence section but still gets the speed section below; a
    // pitcher gets neither.
    if (player->position != POSITION_PITCHER && player->position != POSITION_DH)
        section("DEFENSE:\n",
                scouting_defense_category(player->calc_listed_position_rating(false, player->position)));
    if (player->position != POSITION_PITCHER) {
        PLAYER_VALUES block;
        player->calc_values(director, &block, true);
        section("SPEED:\n", scouting_speed_category(block.stealing_value));
    }
    // The personality text comes from the player directly and not by category, so it is appended
    // here without the section helper.
    KELM_STRING personality;
    player->get_personality_text(&personality);
    text.append("PERSONALITY/MAKEUP:\n");
    text.append(personality.c_str());
    text.append("\n\n");
    return text;
}
