#pragma once
// The coach members of the list comparator family (platform/list_order.h):
// one comparator per column of the coach list and per role value the staff
// routines rank by, and the binding of a coach column id to its member.

#include <cstdint>

#include "platform/ptrarray.h"

class COACH;

// Last name, then first name, A to Z without regard to case or accents,
// then the higher id whichever the flag; a non-zero flag reverses the
// names. A missing name record reads as the empty name.
int compare_coaches_by_name(const COACH* a, const COACH* b, int flag);
int compare_coaches_by_name(const void* a, const void* b, void* flag);

// The comparator of a coach list column (1001-1017, 1101, 1201-1205,
// 1301-1306, 1401-1405); null for any other id.
PTRARRAY_COMPARE get_coach_column_comparator(int32_t column_id);
// Sorts the list of COACH by the column and its direction byte; the name
// columns (1003 to 1007) take the negated byte. False, list unchanged, for
// an id without a comparator.
bool sort_coaches_by_column(PTRARRAY* list, uint8_t direction, int32_t column_id);

// The role values the staff routines rank by, highest first for flag 0,
// ties by the names with the same flag.
int compare_coaches_by_manager_value(const void* a, const void* b, void* flag);
int compare_coaches_by_pitching_coach_value(const void* a, const void* b, void* flag);
int compare_coaches_by_hitting_coach_value(const void* a, const void* b, void* flag);
int compare_coaches_by_scout_value(const void* a, const void* b, void* flag);
int compare_coaches_by_doctor_value(const void* a, const void* b, void* flag);
int compare_coaches_by_experience(const void* a, const void* b, void* flag);
