#pragma once
// The league's accomplishments pages: eleven kinds of big games, big
// seasons, career milestones and hitting streaks, each page with a menu of
// the others (history_accomplishments.cpp).

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class LEAGUE_ACCOMPLISHMENT;

// The page kind's title ("3+ HRs") and value caption ("Home Runs"),
// constructed in the caller's text and returned. Kind 0 gives an empty
// text; any other kind outside 1 to 11 the error box
// "get_accomplishments_title - unknown accomplishment_type" and an empty text.
KELM_STRING& get_accomplishments_title(int32_t kind, KELM_STRING& text);
KELM_STRING& accomplishment_value_caption(int32_t kind, KELM_STRING& text);

// Whether a record of that kind is listed on the page kind.
bool accomplishment_on_page(int32_t record_kind, int32_t page_kind);

// The description of the record (plain text, not escaped). Every token of
// the kind's format is replaced in one pass from the start, a longer token
// before one it begins with; a substituted name is never read for tokens,
// and a team that is not found leaves its field empty.
std::string accomplishment_description(const LEAGUE_ACCOMPLISHMENT& record, int32_t league_id);

// The format's tokens replaced in one pass: at each "%" the longest of the
// names that stands there takes its value; other text stays as it is.
struct ACCOMPLISHMENT_TOKEN {
    const char* name;  // without the "%"
    std::string value;
};
std::string fill_accomplishment_format(const char* format, const ACCOMPLISHMENT_TOKEN* tokens, int32_t count);
