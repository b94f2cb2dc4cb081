#include "model/league/league_comparators.h"

#include <cstring>

#include "model/league/league.h"
#include "platform/list_order.h"

int compare_leagues_by_level(const void* pa, const void* pb, void* flag)
{
    const auto* a = static_cast<const LEAGUE*>(pa);
    const auto* b = static_cast<const LEAGUE*>(pb);
    const int32_t f = list_flag(flag);
    const int result = order_by_value(a->league_level, b->league_level, f);
    if (result != 0)
        return result;
    const char* first = a->name.text;
    const char* second = b->name.text;
    int names = 0;
    if (first == nullptr || second == nullptr)
        names = (first ? 1 : 0) - (second ? 1 : 0);
    else
        names = order_ascending(std::strcmp(first, second), 0);
    // Flag 0 puts the greater name first.
    return f ? names : -names;
}
