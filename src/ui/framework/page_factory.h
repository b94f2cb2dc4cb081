#pragma once
// The page factory: each content page class registers the function that
// builds it from a link; a link then becomes the page it names. A valid page
// id whose class is not registered yet opens a placeholder page that names
// the class and keeps the link's parameters.

#include <cstdint>

class PAGE_BASE;
class PAGE_LINK;

constexpr int32_t PAGE_ID_FIRST = 1;
constexpr int32_t PAGE_ID_LAST = 46;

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
