#pragma once
// The message member of the list comparator family (platform/list_order.h).

// The message date (with its time of day), later first for flag 0 and
// earlier first otherwise; then the hype and then the message id, both
// highest first whichever the flag, so the newest message of a day leads
// both ways.
int compare_mail_messages(const void* a, const void* b, void* flag);
