// The person's report-page anchor and his history lines.

#include <string>

#include "model/database/database.h"
#include "model/player/person.h"
#include "model/world/world.h"
#include "platform/link_markup.h"
#include "platform/txt_file_cache.h"

const char* PERSON::make_html_anchor() const
{
    static std::string ring[3];
    static int next = 0;
    std::string& anchor = ring[next];
    next = (next + 1) % 3;

    const bool coach = person_type == PERSON_TYPE_COACH || person_type == PERSON_TYPE_MANAGER;
    anchor = "<a href=\"../";
    anchor += coach ? "coaches/" : "players/";
    if (person_type == PERSON_TYPE_PLAYER)
        anchor += "player_";
    else if (coach)
        anchor += "coach_";
    anchor += std::to_string(id);
    anchor += ".html\">";
    // Names come from imports, the editor and other players' files, and the
    // reports publish them: never raw markup.
    if (first_name && last_name) {
        const std::string full = std::string(get_first_name().c_str()) + " " + get_last_name().c_str();
        anchor += escape_html_text(full.c_str());
    }
    anchor += "</a>";
    return anchor.c_str();
}

bool PERSON::add_history_line(const char* text, int32_t kind)
{
    if (!text || !text[0])
        return true;
    static const char* const tags[] = {"[G]", "[A]", "[W]", "[I]", "[S]"};
    const std::string line = std::string(kind >= 1 && kind <= 4 ? tags[kind] : tags[0]) + text;
    is_changed = 1;
    if (gs_txt_file_cache) {
        const WORLD* world = current_database ? current_database->world : nullptr;
        gs_txt_file_cache->add_line_to_txt_file(line.c_str(), TXT_PLAYER_HISTORY, id,
                                                world ? &world->current_date : nullptr);
    }
    return true;
}

KELM_STRING PERSON::get_link_tag(bool full_name) const
{
    std::string name;
    if (full_name) {
        name = get_full_name(false).c_str();
    } else {
        const char* first = get_first_name().c_str();
        if (first[0] != 0) {
            name += first[0];
            name += ". ";
        }
        name += get_last_name().c_str();
    }
    std::string tag = "<";
    for (char c : name)
        if (c != '<' && c != '>' && c != ':' && c != '#')
            tag += c;
    if (person_type == PERSON_TYPE_COACH)
        tag += ":coach#";
    else if (person_type == PERSON_TYPE_MANAGER)
        tag += ":manager#";
    else
        tag += ":player#";
    tag += std::to_string(id) + ">";
    return KELM_STRING(tag.c_str());
}
