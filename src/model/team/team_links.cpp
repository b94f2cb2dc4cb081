#include "model/team/team.h"

#include "platform/kelm_string.h"

const char* TEAM::get_html_link(int32_t with_nickname) const
{
    static KELM_STRING ring[3];
    static int next = 0;
    KELM_STRING& result = ring[next];
    next = (next + 1) % 3;
    result.set("<");
    result.append(name.c_str());
    if (with_nickname && !nickname.is_empty()) {
        result.append(" ");
        result.append(nickname.c_str());
    }
    result.append(":team#");
    result.append_int(team_id);
    result.append(">");
    return result.c_str();
}
