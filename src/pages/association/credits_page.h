#pragma once
// CREDITS_PAGE, page id 40: who made the game and the libraries it is built
// on, on one screen; the project's logo opens the project's address in the
// browser. Its link keeps the user id only.

#include <cstdint>

#include "ui/framework/page_base.h"

class PANEL_FRAME;

// The logo's command.
constexpr int32_t CREDITS_CODE_LOGO = 1;
// Where the logo leads.
extern const char* const DUVANELLE_PROJECT_ADDRESS;

class CREDITS_PAGE final : public PAGE_BASE {
public:
    CREDITS_PAGE();
    explicit CREDITS_PAGE(PAGE_LINK* link);

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;

    int32_t user_id = 0;
    int32_t help_view = 1;
    PANEL_FRAME* frame = nullptr;
};

// Gives the page factory the credits page (from links and without
// arguments).
void register_credits_page();
