#pragma once
// Saving an open game: DATABASE::save_database (declared with the database)
// writes the league's .dat files as one transaction (auto_save.h), then the
// files outside it, and reports the non-critical failures in one box.

// The services of the layers above the model that a save uses; the
// application registers them at start-up. Any may be null.
struct DATABASE_SAVE_SERVICES {
    // Stores the application's recent and bookmarked page links.
    void (*save_recent_page_links)() = nullptr;
    void (*save_bookmark_page_links)() = nullptr;
};
void set_database_save_services(const DATABASE_SAVE_SERVICES& services);
