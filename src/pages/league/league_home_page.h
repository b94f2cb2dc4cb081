#pragma once
// Least version: the league home page's object with the defaults its
// parameter constructor sets; its news box, score strip and the rest of
// the page, its link and its registration come with the page's own work.

#include <cstdint>
#include <vector>

#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class LEAGUE_HOME_PAGE final : public PAGE_BASE {
public:
    LEAGUE_HOME_PAGE();

    // Keeps only the page id for now.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    int32_t league_id = 1;  // the current league replaces it when the page is built
    int32_t selected_news = 0;
    int32_t view = -1;
    std::vector<int32_t> items;
    // The auto-scrolling box: when it last moved, how far, and whether it
    // still waits before it starts.
    uint32_t scroll_stamp = 0;
    int32_t scroll_offset = 0;
    uint8_t scroll_waiting = 1;
};
