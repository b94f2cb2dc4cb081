#pragma once
// MANAGER_STAFF_SEARCH_PAGE: the human manager's staff desk, page id 9, in
// two tabs: his staff shortlist and a search over every working person of
// the game (general managers, managers, coaches, scouts, trainers). Both
// are coach list panels; the link holds the user id and the tab.

#include <cstdint>

#include "platform/ptrarray.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"

class COACH_LIST_PANEL;
class DATA_DEVICE;
class DATABASE;

enum MANAGER_STAFF_SEARCH_TAB : int32_t {
    MANAGER_STAFF_SEARCH_TAB_SEARCH = 1,
    MANAGER_STAFF_SEARCH_TAB_SHORTLIST = 2,
};

// Every coach of the database that is neither retired nor deleted nor a
// club owner, in the database's order.
void collect_searchable_staff(const DATABASE& database, PTRARRAY* into);

class MANAGER_STAFF_SEARCH_PAGE : public PAGE_BASE {
public:
    explicit MANAGER_STAFF_SEARCH_PAGE(int32_t shown_tab);
    // A link that cannot be read is told; the tab then stays 0 (no list).
    explicit MANAGER_STAFF_SEARCH_PAGE(DATA_DEVICE* link);
    ~MANAGER_STAFF_SEARCH_PAGE() override;

    int32_t monitor() override;
    // A tab click opens the page on that tab; the lists handle their own
    // commands.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    bool write_to_page_link(PAGE_LINK* link) override;
    // Nothing without a database and its manager; a tab other than the two
    // gives the frame with no list.
    void create_page() override;

    int32_t user_id = -1;  // not read by the page, kept in its link
    int32_t tab_item_id = 0;
    PTRARRAY listed_coaches;  // COACH*, the database's
    PANEL_FRAME* panel_frame = nullptr;
    COACH_LIST_PANEL* list_panel = nullptr;
    PANEL_TAB tabs[2] = {};
};

void register_manager_staff_search_page();
