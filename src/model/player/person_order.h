#pragma once
// The name orders every list of persons falls back on when its own key
// ties. Each comes in two forms: over persons, for callers that hold them,
// and as a list comparator (platform/list_order.h) over list items.

#include <cstdint>

class PERSON;

// Last name, then first name, A to Z without regard to case or accents;
// equal names put the higher id first. Negative when a comes first,
// positive when b does; 0 when either lacks a last-name record (or, with
// equal last names, a first-name record), for callers that break such ties
// their own way. A non-zero flag reverses the names, while equal names
// still put the higher id first.
int compare_persons_by_name(const PERSON* a, const PERSON* b, int flag);
// The same order for whole lists: a missing name record reads as the empty
// name (before every other), so even a list with nameless persons sorts
// one consistent way, equal only for the same person. The list comparator
// form (flag points at the direction) is this one.
int compare_persons_by_name_in_list(const PERSON* a, const PERSON* b, int flag);
int compare_persons_by_name(const void* a, const void* b, void* flag);

// Coaches and human managers in the staff lists of the report pages: the
// list form of the name order, A to Z, equal names by the higher id.
int compare_staff_by_name(const PERSON* a, const PERSON* b);

// First name, then last name, then the higher id; the flag as above.
int compare_persons_by_first_name(const PERSON* a, const PERSON* b, int flag);
int compare_persons_by_first_name(const void* a, const void* b, void* flag);

// The nickname alone, A to Z without regard to case or accents; a person
// without a nickname counts as "zzzzz". A non-zero flag reverses.
int compare_persons_by_nickname(const PERSON* a, const PERSON* b, int flag);
int compare_persons_by_nickname(const void* a, const void* b, void* flag);

// Higher id first for flag 0, lower first otherwise.
int compare_persons_by_id(const PERSON* a, const PERSON* b, int flag);
