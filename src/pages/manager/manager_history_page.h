#pragma once
// MANAGER_HISTORY_PAGE: the current human manager's career, page id 11, in
// three tabs: his seasons with their totals, his achievements and his
// moves as general manager. The link holds the user id and the tab.

#include <cstdint>

#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"

class DATA_DEVICE;
class WM_GRID;

enum MANAGER_HISTORY_TAB : int32_t {
    MANAGER_HISTORY_TAB_SEASONS = 1,
    MANAGER_HISTORY_TAB_TRANSACTIONS = 2,
    MANAGER_HISTORY_TAB_ACHIEVEMENTS = 3,
};

// The achievements tab's "Notify me of unlocked achievements" box.
constexpr int32_t MANAGER_HISTORY_CODE_NOTIFY = 1;

class MANAGER_HISTORY_PAGE : public PAGE_BASE {
public:
    explicit MANAGER_HISTORY_PAGE(int32_t shown_tab);
    // A link without its user id is told and opens the transactions tab;
    // one that ends after it opens the same.
    explicit MANAGER_HISTORY_PAGE(DATA_DEVICE* link);

    int32_t monitor() override;
    // A tab click opens the page on that tab; the notify box sets only the
    // manager's choice (the page stays as it is); every other command is
    // ignored.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // False when the tab could not be written.
    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    int32_t user_id = -1;
    int32_t tab_item_id = MANAGER_HISTORY_TAB_TRANSACTIONS;

    // What the last build made; the frame reads its tabs from here.
    PANEL_FRAME* frame = nullptr;
    WM_GRID* table = nullptr;
    class WM_CHECK_BOX* notify_box = nullptr;
    PANEL_TAB tabs[3] = {};

private:
    void create_seasons_view();
    void create_achievements_view();
    void create_transactions_view();
};

void register_manager_history_page();
