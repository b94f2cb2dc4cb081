#pragma once
// COMPLEX_MENU: the top bar's drop-down menus (game, manager, league, team
// and play). Least version: a drop-down button with its caption and an empty
// popup; the popups' content, built from the loaded game, comes with the
// menus themselves.

#include <cstdint>

#include "ui/wm/menu.h"

class WM_STYLE_SET;

// The menu kinds, as the top bar makes them.
enum : int32_t {
    COMPLEX_MENU_GAME = 0,
    COMPLEX_MENU_TEAM = 2,
    COMPLEX_MENU_MANAGER = 3,
    COMPLEX_MENU_LEAGUE = 4,
    COMPLEX_MENU_PLAY = 5,
};

class COMPLEX_MENU : public WM_MENU {
public:
    // Corners inclusive; the subject is the club (team menu) or league
    // (league menu) shown, 0 for none.
    COMPLEX_MENU(const WM_STYLE_SET* style, int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* text,
                 int32_t menu_kind, int32_t menu_subject);
    ~COMPLEX_MENU() override;

    int32_t kind;
    int32_t subject;
};
