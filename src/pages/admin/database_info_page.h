#pragma once
// Least version: the database information page as the start screen's
// hand-over opens it when the stored page cannot be built: titled, naming
// the game and whether it is loaded. The page's statistics of the game's
// records and its commands come with the page's own work.

#include <cstdint>

#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class DATABASE_INFO_PAGE : public PAGE_BASE {
public:
    DATABASE_INFO_PAGE();

    // The page has no parameters: its link is the page id alone.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
};

// Gives the page factory the page's builders for its id.
void register_database_info_page();
