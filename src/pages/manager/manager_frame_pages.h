#pragma once
// The manager's owner confidence page (id 7) and general manager statistics
// page (id 10): a frame without tabs and a title, nothing more yet. Their
// link is the user id alone; every command is ignored; F1 opens their help.

#include <cstdint>

#include "ui/framework/game_menu_pages.h"

class MANAGER_FRAME_PAGE : public GAME_MENU_FRAME_PAGE {
public:
    MANAGER_FRAME_PAGE(int32_t page_id, const LOOK& look) : GAME_MENU_FRAME_PAGE(page_id, look) {}
    MANAGER_FRAME_PAGE(int32_t page_id, const LOOK& look, PAGE_LINK* link) : GAME_MENU_FRAME_PAGE(page_id, look, link)
    {
    }
    int32_t monitor() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
};

class MANAGER_OWNER_CONFIDENCE_PAGE : public MANAGER_FRAME_PAGE {
public:
    MANAGER_OWNER_CONFIDENCE_PAGE();
    explicit MANAGER_OWNER_CONFIDENCE_PAGE(PAGE_LINK* link);
};

class MANAGER_GENERAL_MANAGER_STATS_PAGE : public MANAGER_FRAME_PAGE {
public:
    MANAGER_GENERAL_MANAGER_STATS_PAGE();
    explicit MANAGER_GENERAL_MANAGER_STATS_PAGE(PAGE_LINK* link);
};

// The registration of both with the page factory.
void register_manager_frame_pages();
