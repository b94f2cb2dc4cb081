#pragma once
// Closing an open game: DATABASE::close_database (declared with the
// database) frees every list a load or a new game filled, the WORLD and the
// application's page-link histories, and clears is_open. The database
// object, its folders and its settings stay.

class DATABASE;

// The services of the layers above the model that closing uses; the
// application registers them at start-up. Any may be null.
struct DATABASE_CLOSE_SERVICES {
    void (*clear_bookmark_page_links)() = nullptr;
    void (*clear_recent_page_links)() = nullptr;
    // Writes the storyline statistics pages (storyline trace mode only).
    void (*write_storyline_statistics)(DATABASE* database) = nullptr;
};
void set_database_close_services(const DATABASE_CLOSE_SERVICES& services);
