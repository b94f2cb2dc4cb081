#pragma once
// The menu entries that open a screen by name (a dialog, or a page that
// comes with its class): an entry whose screen is not built yet is shown
// disabled, so that a click never does nothing. An entry comes alive as
// soon as its class registers its opener (or its page builder) at start-up.

#include <cstdint>

struct MENU_SCREEN {
    int32_t code;            // the entry's code for the top bar
    const char* class_name;  // the screen opened by name, or null
    int32_t page_id;         // the page opened instead, or 0
};

// The entries of the game, play and manager menus that name such a screen.
const MENU_SCREEN* menu_screens(int32_t* count);

// False when the code names a screen of the table whose class has no opener
// or page builder; true for every other code.
bool menu_entry_is_built(int32_t code);
