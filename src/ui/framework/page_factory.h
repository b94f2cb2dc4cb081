#pragma once
// The page factory: each content page class registers the function that
// builds it from a link; a link then becomes the page it names. A valid page
// id whose class is not registered yet opens a placeholder page, titled as
// the screen will be, that says what it will show and keeps the link's
// parameters.

#include <cstdint>

#include "model/page_ids.h"

class PAGE_BASE;
class PAGE_LINK;

// The ids of PAGE_ID (model/page_ids.h), one per page, name the pages
// everywhere: page_class_name(TEAM_PAGE_ID) is "TEAM_PAGE".
constexpr int32_t PAGE_ID_FIRST = DATABASE_INFO_PAGE_ID;
constexpr int32_t PAGE_ID_LAST = EXAMPLE_PAGE_ID;

// Builds the page from the link's parameters, read from the first data byte;
// null when the parameters are refused (a count out of range, a bad id).
using PAGE_FROM_LINK = PAGE_BASE* (*)(PAGE_LINK* link);

// Registers (or with null, removes) the builder of a page id. False for an id
// the factory does not build.
bool register_page_class(int32_t page_id, PAGE_FROM_LINK builder);
PAGE_FROM_LINK registered_page_class(int32_t page_id);

// True for the ids a link may name: 1 to 46 except 2, 29, 33 and 42.
bool is_factory_page_id(int32_t page_id);
// The page class of an id ("PLAYER_PAGE"), or null outside the table.
const char* page_class_name(int32_t page_id);
// The title the id's screen has for the user ("Player") and what it shows
// ("a player's profile, ..."), as a placeholder says until its class is
// built; null outside the table.
const char* page_screen_title(int32_t page_id);
const char* page_screen_contents(int32_t page_id);
// The screen check names the page of an area by its class ("top bar" and
// the like for the areas whose page is no content page).
void name_screen_check_pages();

// Builds a page from the arguments a navigation passes (ids, view codes; a
// missing object is 0), in the order of the class's constructor; null when
// it cannot be allocated.
using PAGE_FROM_ARGUMENTS = PAGE_BASE* (*)(const int32_t* arguments, int32_t count);

// Registers (or with null, removes) the constructor of a page id; the
// simulation page (33) may have one too. False for an id without a class.
bool register_page_constructor(int32_t page_id, PAGE_FROM_ARGUMENTS constructor);
PAGE_FROM_ARGUMENTS registered_page_constructor(int32_t page_id);

// The results of create_page_from_arguments.
enum : int32_t {
    PAGE_NOT_ALLOCATED = -1,  // the constructor (or the placeholder) could not be allocated
    PAGE_REFUSED = 0,         // no such class, or no content area to own the page
    PAGE_CREATED = 1,
};
// Builds the page of the id from the arguments: through its registered
// constructor, else as a placeholder that names the class and keeps the
// arguments, as 32-bit values, as its link's parameters.
int32_t create_page_from_arguments(int32_t page_id, const int32_t* arguments, int32_t count);
