#pragma once
// The signing-bonus slots of the amateur draft and the demand a prospect
// asks from the slot he is expected to go at. Pure helpers, so the slot
// curve and the demand rules are tested without a draft.

#include <cstdint>

// The slot of pick a (from 1) of bonus class c among n picks of the class,
// with baseline b (the first pick of round 1 demands 3 b) and money unit u.
// Class 6 is b / 10 when the draft has a supplemental round, else 0; 0 for
// a class outside 1 to 6.
int32_t compute_draft_slot(int32_t baseline, int32_t unit, bool supplemental_round, int32_t bonus_class,
                           int32_t pick, int32_t picks);

// What a prospect of that greed asks at a slot worth `slot`: a greed
// premium in classes 1 to 3; a hard-to-sign high-school player of classes 2
// to 5 (hidden value % 121 below 10) asks three times as much, at least
// about the baseline; then up to the next money step.
int32_t compute_draft_demand(int32_t slot, int32_t baseline, int32_t unit, int32_t bonus_class, int32_t pick,
                             int32_t greed, bool college, int32_t hidden_value);
