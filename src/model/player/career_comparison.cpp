// Career questions about a player: his first and last seasons, his main
// position, and how similar his career is to another player's.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/codes.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"

namespace {

// Similarity weight of a main fielding position.
int32_t position_weight(int32_t position)
{
    // Indexed by position number, so entry 0 is only a filler. Positions 6 and 4 lie 168 - 132 =
    // 36 apart.
    static constexpr int32_t weights[] = {0, 500, 240, 12, 132, 84, 168, 40, 65, 48};
    return position >= 1 && position <= 9 ? weights[position] : 0;
}

// A difference over a scale counts in whole steps, toward zero.
int32_t steps(int32_t difference, int32_t scale)
{
    // The division comes first and drops the remainder: hits 16 apart at scale 15 cost 1, 14 apart
    // cost nothing.
    return std::abs(difference / scale);
}

int32_t rounded(double x)
{
    // Halves go away from zero, so 14.5 gives 15 and -14.5 gives -15: swapping the two players
    // leaves a rate's cost unchanged.
    return static_cast<int32_t>(std::lround(x));
}

bool mainly_reliever(const PITCHING_STATS& totals)
{
    // The games check keeps the division from zero. Exactly half is not enough: 30 starts in 60
    // games is no reliever.
    return totals.g > 0 && double(totals.g - totals.gs) / totals.g > 0.5;
}

// Reads winp and era as they stand, so both totals need their rates worked out first. The result
// can fall below zero; calc_similarity_score cuts it off.
int32_t pitching_similarity(const PITCHING_STATS& a, const PITCHING_STATS& b, bool throws_differ)
{
    const bool relievers = mainly_reliever(a) && mainly_reliever(b);
    const int32_t wins = std::abs(a.w - b.w);
    const int32_t losses = steps(a.l - b.l, 2);
    int32_t winning = std::min(100, std::abs(rounded((a.winp - b.winp) * 500)));
    // Halved before the cap below, in whole numbers: 25 becomes 12.
    if (relievers)
        winning /= 2;
    // Two equal records cost nothing here, and small differences in wins and losses keep the share
    // cheap: one win apart allows at most 2.
    winning = std::min(winning, rounded(1.5 * (wins + losses)));
    // An earned run average 1.00 apart costs 50; from 2.00 apart the cost stays at 100.
    const int32_t earned = std::min(100, std::abs(rounded((a.era - b.era) * 50)));
    int32_t score = 1000 - wins - losses - winning - earned - steps(a.g - b.g, 10) - steps(a.gs - b.gs, 20) -
                    steps(a.ip - b.ip, 50) - steps(a.ha - b.ha, 30) - steps(a.k - b.k, 40) -
                    steps(a.bb - b.bb, 15) - steps(a.sho - b.sho, 5) - steps(a.s - b.s, 3);
    if (throws_differ)
        score -= relievers ? 25 : 10;
    return score;
}

// Unlike the pitchers' rates, these three have no cap: a slugging average .100 apart costs 50.
int32_t batting_similarity(const BATTING_STATS& a, const BATTING_STATS& b)
{
    return 1000 - steps(a.g - b.g, 20) - steps(a.ab - b.ab, 75) - steps(a.r - b.r, 10) - steps(a.h - b.h, 15) -
           steps(a.d - b.d, 5) - steps(a.t - b.t, 4) - steps(a.hr - b.hr, 2) - steps(a.rbi - b.rbi, 10) -
           steps(a.bb - b.bb, 25) - steps(a.k - b.k, 150) - steps(a.sb - b.sb, 20) -
           std::abs(rounded((a.avg - b.avg) * 500)) - std::abs(rounded((a.slg - b.slg) * 500)) -
           std::abs(rounded((a.obp - b.obp) * 500));
}

// Takes the first matching line from the chosen end without comparing years, so the lines must
// stand in season order. Empty slots are skipped, league 0 matches any line, and no match gives 0.
template <typename LINE>
int32_t season_year_in_league(const PTRARRAY& lines, int32_t league_id, bool first)
{
    for (int32_t k = 0; k < lines.count; k++) {
        const auto* line = static_cast<const LINE*>(lines.get(first ? k : lines.count - 1 - k));
        if (line && (league_id == 0 || line->league_id == league_id))
            return line->year;
    }
    return 0;
}

}  // namespace

int32_t PLAYER::get_first_season_year_in_league(int32_t for_league_id) const
{
    return position == 1 ? season_year_in_league<BASIC_PITCHING_STATS>(pitching_lines, for_league_id, true)
                         : season_year_in_league<BASIC_BATTING_STATS>(batting_lines, for_league_id, true);
}

int32_t PLAYER::get_last_season_year_in_league(int32_t for_league_id) const
{
    return position == 1 ? season_year_in_league<BASIC_PITCHING_STATS>(pitching_lines, for_league_id, false)
                         : season_year_in_league<BASIC_BATTING_STATS>(batting_lines, for_league_id, false);
}

int32_t PLAYER::get_last_season_year() const
{
    const PTRARRAY& lines = position == 1 ? real_pitching_lines : real_batting_lines;
    // Without this an empty list would be asked for index -1.
    if (lines.count == 0)
        return 0;
    return position == 1 ? static_cast<BASIC_PITCHING_STATS*>(lines.get(lines.count - 1))->year
                         : static_cast<BASIC_BATTING_STATS*>(lines.get(lines.count - 1))->year;
}

// Call this on the reference before scoring batters against him: calc_similarity_score reads his
// stored position and never works it out.
void PLAYER::choose_comparison_position(int32_t for_league_id, int32_t max_age)
{
    comparison_position = find_main_position_in_league(for_league_id, max_age);
}

int32_t PLAYER::find_main_position_in_league(int32_t for_league_id, int32_t max_age)
{
    int32_t games[10] = {};
    for (int32_t i = 0; i < fielding_lines.count; i++) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(fielding_lines.get(i));
        // The range check also guards the index into games.
        if (!line || line->position < 1 || line->position > 9 ||
            (for_league_id != 0 && line->league_id != for_league_id))
            continue;
        // The limit is inclusive, and 0 means no limit.
        if (max_age != 0 && get_age_in_season(line->year) > max_age)
            continue;
        games[line->position] += line->g;
    }
    int32_t best = 0;
    for (int32_t at = 1; at <= 9; at++) {
        // Strictly more games are needed to replace the best so far, so a tie stays with the lower
        // number.
        if (games[at] > 0 && (best == 0 || games[at] > games[best]))
            best = at;
    }
    return best != 0 ? best : position;
}

// Only this player's totals are worked out here, replacing what they held. The reference's are
// read as they stand, so they must already cover the same league and ages.
void PLAYER::calc_similarity_score(const PLAYER& reference, int32_t for_league_id, int32_t max_age)
{
    // Cleared first, so that a pair that is not compared keeps no earlier score.
    similarity_score = 0;
    // Id 0 does not count as a match: two different players without ids are still compared.
    if (&reference == this || (id != 0 && reference.id == id) || (position == 1) != (reference.position == 1))
        return;
    int32_t score = 0;
    if (position == 1) {
        calc_career_pitching_stats(for_league_id, SPLIT_REGULAR_SEASON, 0, max_age);
        totals.write_pitching().calc_rates();
        score = pitching_similarity(pitching_totals, reference.pitching_totals, throws != reference.throws);
    } else {
        calc_career_batting_stats(for_league_id, SPLIT_REGULAR_SEASON, 0, 0, max_age);
        totals.write_batting().calc_rates();
        score = batting_similarity(batting_totals, reference.batting_totals) -
                std::abs(position_weight(reference.comparison_position) -
                         position_weight(find_main_position_in_league(for_league_id, max_age)));
    }
    // Far-apart careers end at 0, the same value as a pair that was not compared.
    similarity_score = std::max(0, score);
}
