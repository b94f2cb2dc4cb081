#pragma once
// The mail that invites a human general manager into an online league: a
// "mailto:" address built from two templates, whose body carries the
// quick-start block between two lines of "==========". The add-manager
// dialog hands it to the user's mail program (open_url_in_browser).

#include "platform/kelm_string.h"

class HUMAN_MANAGER;
struct QUICK_START_SECRETS;

// out is emptied; without a game or a manager it stays empty.
void build_quick_start_email(const HUMAN_MANAGER* manager, const QUICK_START_SECRETS& secrets, KELM_STRING* out);
