#pragma once
// The staff slots of a team by job code, shared by the hiring and the
// appointment code.

#include <cstdint>

class TEAM;

// The slot of a job (STAFF_JOB_*, the owner's too); null for a job the team
// record has no slot for.
int32_t* staff_slot_of(TEAM& team, int32_t job);
const int32_t* staff_slot_of(const TEAM& team, int32_t job);
