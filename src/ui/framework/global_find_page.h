#pragma once
// The search page: every player, coach (or scout) and team of the open game
// whose name holds the search text, accents and case ignored, in three
// stacked tables; players and coaches are also found by their id. The top
// bar opens it with the text typed into its search field; its link keeps
// the text, so history and bookmarks search again.

#include <cstdint>

#include "platform/kelm_string.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class GLOBAL_FIND_PAGE : public PAGE_BASE {
public:
    explicit GLOBAL_FIND_PAGE(const char* text);
    // Reads the user id, then the search text; a failed read is reported
    // and the page is built anyway (a failed text read marks the link).
    explicit GLOBAL_FIND_PAGE(PAGE_LINK* link);
    ~GLOBAL_FIND_PAGE() override;

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t monitor() override;

    const char* get_search_text() const { return search_text.c_str(); }

    int32_t user_id = -1;
    // The players', the coaches' and the teams' table of the last build.
    class WM_GRID* result_grids[3] = {};

private:
    KELM_STRING search_text;
};

// The factory's builder of page 32.
PAGE_BASE* global_find_page_from_link(PAGE_LINK* link);

// A name matches when the search text occurs in it, accents and case
// ignored (both cut at 511 characters).
bool global_find_name_matches(const char* name, const char* text);
