#pragma once
// The small pages of the GAME menu: credits, community and help (an empty
// framed page each, filled by later content), and the status of the human
// general managers of the open game, where the commissioner can make a
// manager resign. Each carries a user id in its link that it only keeps.

#include <cstdint>

#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"

class WM_STYLE_SET;

// Codes of the status page's own buttons.
enum : int32_t {
    STATUS_PAGE_CODE_RESIGN = 1,            // value: the manager id
    STATUS_PAGE_CODE_RESIGN_CONFIRMED = 2,  // value: the manager id
};
// The help topic of the resign box's Help button.
constexpr int32_t STATUS_PAGE_RESIGN_HELP_TOPIC = 20000026;

// The framed page with only a header, a title and a history text; the class
// name heads its error texts.
class GAME_MENU_FRAME_PAGE : public PAGE_BASE {
public:
    struct LOOK {
        const char* class_name;
        const char* header;
        const char* title;
        const char* history;
    };
    GAME_MENU_FRAME_PAGE(int32_t page_id, const LOOK& look);
    // Reads the user id; a failed read is reported and the page built anyway.
    GAME_MENU_FRAME_PAGE(int32_t page_id, const LOOK& look, PAGE_LINK* link);

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;

    int32_t user_id = -1;
    // The frame of the last build.
    class PANEL_FRAME* frame = nullptr;

protected:
    // The frame over the whole page area, added to it.
    class PANEL_FRAME* add_frame();
    // Reports through the error box "<class>::<where> - <what>".
    void report(const char* where, const char* what, bool fatal) const;

    const LOOK& look;
};

class GAME_CREDITS_PAGE : public GAME_MENU_FRAME_PAGE {
public:
    GAME_CREDITS_PAGE();
    explicit GAME_CREDITS_PAGE(PAGE_LINK* link);
};

class GAME_COMMUNITY_PAGE : public GAME_MENU_FRAME_PAGE {
public:
    GAME_COMMUNITY_PAGE();
    explicit GAME_COMMUNITY_PAGE(PAGE_LINK* link);
};

class GAME_HELP_PAGE : public GAME_MENU_FRAME_PAGE {
public:
    GAME_HELP_PAGE();
    explicit GAME_HELP_PAGE(PAGE_LINK* link);
};

class GAME_GENERAL_MANAGER_STATUS_PAGE : public GAME_MENU_FRAME_PAGE {
public:
    GAME_GENERAL_MANAGER_STATUS_PAGE();
    explicit GAME_GENERAL_MANAGER_STATUS_PAGE(PAGE_LINK* link);

    void create_page() override;
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    int32_t monitor() override;

    // The managers' table of the last build.
    class WM_GRID* table = nullptr;
};

// The manager leaves his job: he becomes a free agent and every team he
// runs, his own and any other naming him as its human manager, goes back to
// the computer (general manager fired, scouting reports cleared). False when
// there is no open game or no such manager.
bool resign_human_manager(int32_t manager_id);

// The factory's builders of the pages.
PAGE_BASE* game_credits_page_from_link(PAGE_LINK* link);
PAGE_BASE* game_community_page_from_link(PAGE_LINK* link);
PAGE_BASE* game_help_page_from_link(PAGE_LINK* link);
PAGE_BASE* game_general_manager_status_page_from_link(PAGE_LINK* link);
