#pragma once
// Whether a minor leaguer should move up a level, down a level or stay: the
// level the computer's roster judgement suits him for against the level of
// his team, tempered by how his current season goes. Roster lists mark the
// answer on an affiliate's names; the manager's home page collects the
// candidates.

#include <cstdint>

class PLAYER;

enum : int32_t {
    PROMOTION_ADVICE_DEMOTE = -1,
    PROMOTION_ADVICE_NONE = 0,
    PROMOTION_ADVICE_PROMOTE = 1,
};

// The advice for a player of a team: 0 without a database, world, team or
// league of his.
int32_t get_promotion_advice(PLAYER* player);

// The rule itself: suggested and current levels (1 major league .. 6
// rookie league), the season's performance (above 0 better than his
// level), and whether his team may send nobody lower (the organisation's
// lowest affiliate).
int32_t promotion_advice_for(int32_t suggested_level, int32_t current_level, double performance,
                             bool lowest_affiliate);
