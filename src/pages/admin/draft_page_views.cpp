// The draft page's views: the board, the order and log, the rules and the
// expansion protection lists. Empty until they are built.

#include "pages/admin/draft_page.h"

void DRAFT_PAGE::build_draft_board() {}
void DRAFT_PAGE::build_draft_order_view() {}
void DRAFT_PAGE::build_draft_log_view() {}
void DRAFT_PAGE::build_draft_rules_view() {}
void DRAFT_PAGE::build_protection_view() {}
