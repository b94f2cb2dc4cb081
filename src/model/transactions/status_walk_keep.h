#pragma once
// The organisation's status step keeps the lists it found each of its
// players on, by the stamps of those lists. While the stamps and the
// organisation list stand, a step whose every write would leave a player
// as he is (his flags, his free-agent mark, his designation, the call-up
// contract of an active player) is not walked again; one with something to
// write starts at the first player it changes and reads each player's
// lists from what it kept instead of marking them anew.

#include <cstdint>

// How many status steps found their kept lists standing and nothing to
// write, and so were not walked.
uint64_t status_steps_served();
