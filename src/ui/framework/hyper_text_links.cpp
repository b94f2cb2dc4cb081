// The tag kinds of running text: the rating colours a word may take and the
// link kinds with their action codes of the global handler.

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <strings.h>

#include "model/database/database.h"
#include "model/staff/human_manager.h"
#include "ui/framework/hyper_text.h"
#include "ui/ui_codes.h"

namespace {

// Exact case: these come from our own text builders, never from users.
constexpr const char* style_kinds[] = {
    "value_very_high", "value_high", "value_medium", "value_low", "value_very_low", "value_bold",
};

struct LINK_KIND {
    const char* kind;
    int32_t action;
};
constexpr LINK_KIND link_kinds[] = {
    {"team", LINK_TEAM},          {"player", LINK_PLAYER},      {"coach", LINK_COACH},
    {"manager", LINK_MANAGER_HOME}, {"link", LINK_PAGE_DEFINITION}, {"page", LINK_PAGE_ITEM},
    {"help", LINK_HELP},          {"weburl", LINK_WEB_ADDRESS},
};

}  // namespace

int32_t hyper_text_style_kind(const char* kind)
{
    if (!kind)
        return -1;
    for (int32_t i = 0; i < int32_t(std::size(style_kinds)); ++i)
        if (std::strcmp(kind, style_kinds[i]) == 0)
            return i;
    return -1;
}

int32_t hyper_text_link_action(const char* kind, int32_t id)
{
    if (!kind)
        return 0;
    for (const LINK_KIND& link : link_kinds) {
        if (strcasecmp(kind, link.kind) != 0)
            continue;
        if (link.action != LINK_MANAGER_HOME)
            return link.action;
        const HUMAN_MANAGER* current =
            current_database ? current_database->active_human_manager : nullptr;
        return current && current->id == id ? LINK_MANAGER_HOME : LINK_SELECT_MANAGER;
    }
    return 0;
}

int32_t hyper_text_number(const char* value)
{
    if (!value)
        return 0;
    errno = 0;
    const long long number = std::strtoll(value, nullptr, 10);
    if (errno != 0 || number < INT32_MIN || number > INT32_MAX)
        return 0;
    return int32_t(number);
}
