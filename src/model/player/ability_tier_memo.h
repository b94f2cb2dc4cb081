#pragma once

#include <cstdint>

// PLAYER::ability_tier_memo while the daily offer step runs: the step opens
// it with this mark, the first get_ability_tier() of the step fills in the
// tier, and the step's end (or a signing, which may move him to a league
// that judges him otherwise) sets it back to 0.
constexpr uint8_t ABILITY_TIER_MEMO_OPEN = 0xFF;
