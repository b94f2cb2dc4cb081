/*
 * Turns ratings and settings into the captions and row lists that the player views display. The
 * row tables pair a caption with a pointer to a member, so a caller can apply one row to any
 * ratings object of that type, current or potential. Nothing here keeps state: each function works
 * from its arguments and the constant tables alone.
 */
#include "pages/player/player_rating_rows.h"

#include "model/league/league.h"
#include "model/world/world.h"
#include "platform/label_texts.h"

const PITCH_ROW PITCH_ROWS[12] = {
    {"Fastball", &PITCH_RATINGS::fastball},
    {"Sinker", &PITCH_RATINGS::sinker},
    {"Cutter", &PITCH_RATINGS::cutter},
    {"Curveball", &PITCH_RATINGS::curveball},
    {"Slider", &PITCH_RATINGS::slider},
    {"Changeup", &PITCH_RATINGS::changeup},
    {"Splitter", &PITCH_RATINGS::splitter},
    {"Forkball", &PITCH_RATINGS::forkball},
    {"Circle Change", &PITCH_RATINGS::circlechange},
    {"Screwball", &PITCH_RATINGS::screwball},
    {"Knuckle Curve", &PITCH_RATINGS::knucklecurve},
    {"Knuckleball", &PITCH_RATINGS::knuckleball},
};

std::vector<const PITCH_ROW*> thrown_pitches(const PITCH_RATINGS& current)
{
    std::vector<const PITCH_ROW*> rows;
    // The result points into PITCH_ROWS, which lives as long as the program, so callers may keep
    // the pointers. It is empty when all ratings are 0.
    for (const PITCH_ROW& row : PITCH_ROWS)
        if (current.*row.rating != 0)
            rows.push_back(&row);
    return rows;
}

std::vector<FIELDING_ROW> profile_fielding_rows(int32_t position)
{
    if (position == 2)
        return {{"Catcher Ability", &FIELDING_RATINGS::catcher_ability},
                {"Catcher Arm", &FIELDING_RATINGS::catcher_arm}};
    // Position 1 shares the infield rows, while 2 was answered above. Position 6 gives four rows,
    // 10 gives three, and 0 or 11 falls through to the empty list.
    if (position == 1 || (position >= 3 && position <= 6))
        return {{"Infield Range", &FIELDING_RATINGS::infield_range},
                {"Infield Error", &FIELDING_RATINGS::infield_error},
                {"Infield Arm", &FIELDING_RATINGS::infield_arm},
                {"Turn DP", &FIELDING_RATINGS::turn_doubleplay}};
    if (position >= 7 && position <= 10)
        return {{"Outfield Range", &FIELDING_RATINGS::outfield_range},
                {"Outfield Error", &FIELDING_RATINGS::outfield_error},
                {"Outfield Arm", &FIELDING_RATINGS::outfield_arm}};
    return {};
}

const char* current_potential_legend(int32_t actual_scale, int32_t potential_scale)
{
    if (actual_scale != 0 && potential_scale != 0)
        return "Current / Potential";
    if (potential_scale != 0)
        return "Potential";
    if (actual_scale != 0)
        return "Current";
    return "";
}

std::string suggested_role_text(int32_t grade, bool indented)
{
    static constexpr const char* ROLES[] = {"Strictly Bullpen", "Bullpen", "Bullpen / Emergency Starter",
                                            "Borderline Starter", "Starter"};
    // Grades outside the table are held at its ends, so -1 reads "Strictly Bullpen" and 7 reads
    // "Starter".
    const char* role = ROLES[grade < 0 ? 0 : grade > 4 ? 4 : grade];
    return std::string(indented ? "   " : "") + role;
}

std::vector<LEAGUE_CHOICE> league_choices(const WORLD* world, const char* first)
{
    std::vector<LEAGUE_CHOICE> choices = {{first, 0}};
    // Without a world the loop does not run and the choice holds only its first entry.
    for (int32_t i = 0; world && i < world->leagues.count; ++i) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(i));
        if (!league || league->deleted)
            continue;
        choices.push_back({std::string(league->abbr.c_str()) + " (" + league_level_text(league->league_level, false) +
                               ")",
                           league->league_id});
    }
    return choices;
}
