#pragma once
// The league member of the list comparator family (platform/list_order.h).

// The league level, highest first; equal levels by league name byte-wise,
// Z to A for flag 0 and A to Z otherwise, an absent name below every name;
// the same level and name compare equal.
int compare_leagues_by_level(const void* a, const void* b, void* flag);
