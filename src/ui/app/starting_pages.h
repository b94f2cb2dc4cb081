#pragma once
// The pages that live for the whole run (the top bar, the start screen, the
// bottom bar), the plain coloured background panels and the team colours of
// the skin.

#include <cstdint>

class WM_SCREEN_OBJECT;

// Draws the object at once over an opaque black rectangle and presents the
// screen, for work that runs outside the frame loop (the start-up's busy
// strip). Nothing in server mode, nor for a null or hidden object.
void show_screen_object_now(WM_SCREEN_OBJECT* object);

class WM_PAGE_BASE;
class WM_SCRIPT;

// The start screen's page is made by the pages library, which ui does not
// include: it registers its constructor at start-up. The constructor
// registers the page in the start area and returns it, or null.
using ENTRY_PAGE_CONSTRUCTOR = WM_PAGE_BASE* (*)();
void register_entry_page_constructor(ENTRY_PAGE_CONSTRUCTOR constructor);
ENTRY_PAGE_CONSTRUCTOR registered_entry_page_constructor();
// A new start page of the registered constructor, which replaces the page
// of the start area; false without a constructor or when it fails.
bool create_entry_page();
// The start page of this run, or null.
extern WM_PAGE_BASE* entry_page;

// The skin colour of a team colour number 0 to 18 (TEAM_COLOR_BLACK to
// TEAM_COLOR_SILVER_1); any other number, negatives too, gives the title
// background colour. Never null: a colour the skin lacks reads as zero.
uint32_t* get_team_colour(int32_t number);

// Plain panels of the skin's background style sets (the default style set
// when the skin lacks one); null when one cannot be made. The caller adds the
// panel to its parent, which then owns it. The blue one always starts at
// (0, 20).
WM_SCRIPT* create_white_background(int16_t x, int16_t y, int16_t width, int16_t height);
WM_SCRIPT* create_black_background(int16_t x, int16_t y, int16_t width, int16_t height);
WM_SCRIPT* create_grey_background(int16_t x, int16_t y, int16_t width, int16_t height);
WM_SCRIPT* create_light_grey_background(int16_t x, int16_t y, int16_t width, int16_t height);
WM_SCRIPT* create_blue_background(int16_t width, int16_t height);
WM_SCRIPT* create_yellow_background(int16_t x, int16_t y, int16_t width, int16_t height);
