#pragma once
// The human-manager member of the list comparator family
// (platform/list_order.h): the order of the manager selection list.

// Last name, then first name, byte-wise, then the lower id; a non-zero flag
// reverses all three. A manager without a last-name record goes after every
// named one whatever the flag, so the order stays consistent.
int compare_human_managers_by_name(const void* a, const void* b, void* flag);
