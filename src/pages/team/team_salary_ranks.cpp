/*
 * Works out the figures of a salary report without touching a page or the database. A caller turns
 * expenses into values with cost_per(), ranks the clubs by them and has the place written as text;
 * the popularity score and the shown positions stand apart from that path. Nothing is kept between
 * calls.
 */
#include "pages/team/team_salary_ranks.h"

#include <algorithm>

#include "model/player/player.h"
#include "platform/position_and_ordinal_texts.h"

namespace {

constexpr int32_t DISLIKED = 7;
constexpr int32_t SHOWN_AT_EACH_END = 5;

int32_t popularity_points(int32_t popularity)
{
    return popularity == DISLIKED ? -1 : popularity;
}

}  // namespace

LEAGUE_RANK league_rank(std::vector<RANKED_TEAM> teams, int32_t team_id, bool highest_first)
{
    // The id decides between equal values: a strict order, whatever the
    // league's order of its clubs.
    std::sort(teams.begin(), teams.end(), [highest_first](const RANKED_TEAM& a, const RANKED_TEAM& b) {
        if (a.value != b.value)
            return highest_first ? a.value > b.value : a.value < b.value;
        return highest_first ? a.team_id > b.team_id : a.team_id < b.team_id;
    });
    LEAGUE_RANK result;
    int32_t rank = 0;
    for (size_t i = 0; i < teams.size(); ++i) {
        // The place moves on only when the value does, and then jumps to the position: 100, 100,
        // 90 gives 1, 1, 3.
        if (i == 0 || teams[i].value != teams[i - 1].value)
            rank = int32_t(i) + 1;
        if (teams[i].team_id != team_id)
            continue;
        result.rank = rank;
        result.tied = (i > 0 && teams[i - 1].value == teams[i].value) ||
                      (i + 1 < teams.size() && teams[i + 1].value == teams[i].value);
        return result;
    }
    return result;
}

std::string league_rank_text(const LEAGUE_RANK& rank)
{
    if (rank.rank <= 0)
        return "";
    return std::string(rank.tied ? "t-" : "") + ordinal_text(rank.rank);
}

double cost_per(int64_t expenses, double statistic)
{
    return statistic > 0 ? double(expenses) / statistic : NO_COST;
}

int32_t popularity_score(const PLAYER& player)
{
    return popularity_points(player.local_pop) + 2 * popularity_points(player.national_pop);
}

std::vector<int32_t> cost_effective_positions(int32_t count)
{
    std::vector<int32_t> positions;
    for (int32_t p = 1; p <= std::min(count, SHOWN_AT_EACH_END); ++p)
        positions.push_back(p);
    positions.push_back(0);
    // Near the start both ends overlap: for 7 the second part begins at 7 - 5 + 1 = 3.
    for (int32_t p = std::max(count - SHOWN_AT_EACH_END + 1, 1); p <= count; ++p)
        positions.push_back(p);
    return positions;
}
