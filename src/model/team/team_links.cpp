// A team's names as every other part of the game writes them: plain names,
// the link marks of news and mail texts, and the anchor and file name of its
// report page.

#include <cstdint>
#include <string>
#include <vector>

#include "model/staff/team_history.h"
#include "model/team/team_anchor.h"
#include "model/team/team.h"
#include "platform/kelm_string.h"
#include "platform/link_markup.h"

namespace {

// Three results in turn, so a caller may combine up to three of one
// operation in one expression.
struct RESULT_RING {
    KELM_STRING slots[3];
    int next = 0;
    const char* put(const char* text)
    {
        KELM_STRING& slot = slots[next];
        next = (next + 1) % 3;
        slot.set(text);
        return slot.c_str();
    }
};

bool has_text(const KELM_STRING& text)
{
    return !text.is_empty();
}

std::string name_text(const TEAM& team, bool with_nickname)
{
    if (!has_text(team.name))
        return " ";
    std::string text = team.name.c_str();
    if (with_nickname && has_text(team.nickname)) {
        text += ' ';
        text += team.nickname.c_str();
    }
    return text;
}

// Names come from files, the editor and peers' files: the characters that
// open, end or split a link mark never reach one.
void append_mark_label(std::string& mark, const char* text)
{
    for (const char* p = text ? text : ""; *p; ++p)
        if (*p != '<' && *p != '>' && *p != ':' && *p != '#')
            mark += *p;
}

std::string full_name(const KELM_STRING& name, const KELM_STRING& nickname)
{
    return std::string(name.c_str()) + " " + nickname.c_str();
}

// The application's shared URL text: the last anchor or file name built.
std::string& shared_url_buffer()
{
    static std::string buffer;
    return buffer;
}

}  // namespace

const char* TEAM::get_team_name(bool with_nickname) const
{
    static RESULT_RING ring;
    return ring.put(name_text(*this, with_nickname).c_str());
}

const char* TEAM::get_team_name_alt(bool with_nickname) const
{
    static RESULT_RING ring;
    return ring.put(name_text(*this, with_nickname).c_str());
}

void TEAM::get_former_names(KELM_STRING* out) const
{
    if (!out)
        return;
    std::string result;
    const std::string current = full_name(name, nickname);
    std::string last = current;
    for (int32_t i = 0; i < history.count; ++i) {
        const TEAM_HISTORY* entry = static_cast<const TEAM_HISTORY*>(history.get(i));
        if (!entry || entry->league_id != league_id)
            continue;
        const std::string candidate = full_name(entry->name, entry->nickname);
        if (candidate == last || candidate == current)
            continue;
        last = candidate;
        if (!result.empty())
            result += ", ";
        result += candidate;
    }
    out->set(result.c_str());
}

const char* TEAM::get_link_text(bool with_nickname, bool nickname_only) const
{
    static RESULT_RING ring;
    std::string text = "<";
    if (nickname_only)
        append_mark_label(text, has_text(nickname) ? nickname.c_str() : name.c_str());
    else {
        append_mark_label(text, name.c_str());
        if (with_nickname && has_text(nickname)) {
            text += ' ';
            append_mark_label(text, nickname.c_str());
        }
    }
    text += ":team#" + std::to_string(team_id) + ">";
    return ring.put(text.c_str());
}

const char* TEAM::get_abbreviation_link_text() const
{
    static RESULT_RING ring;
    std::string text = "<";
    append_mark_label(text, abbr.c_str());
    text += ":team#" + std::to_string(team_id) + ">";
    return ring.put(text.c_str());
}

const char* TEAM::build_html_link(bool with_nickname) const
{
    // Names come from files and the user: escaped, and of any length.
    std::string anchor = "<a href=\"../teams/team_" + std::to_string(team_id) + ".html\">";
    anchor += escape_html_text(name.c_str());
    if (with_nickname && has_text(nickname)) {
        anchor += ' ';
        anchor += escape_html_text(nickname.c_str());
    }
    anchor += "</a>";
    shared_url_buffer() = anchor;
    return shared_url_buffer().c_str();
}

namespace {

// A team's anchor is made of its id, name and nickname alone, and the lines
// of a day's roster moves ask for the same few teams' anchors line after
// line, escaping the names each time: each team's two anchors are kept with
// what they were made of, and made again when any of it differs.
struct KEPT_ANCHOR {
    int32_t team_id = 0;
    std::string name;
    std::string nickname;
    std::string anchor;
    bool made = false;
};

}  // namespace

const std::string& team_anchor(const TEAM& team, bool with_nickname)
{
    // By team id; an id beyond the table is made afresh each time.
    constexpr int32_t KEPT_TEAMS = 4096;
    if (team.team_id < 0 || team.team_id >= KEPT_TEAMS) {
        team.build_html_link(with_nickname);
        return shared_url_buffer();
    }
    static std::vector<KEPT_ANCHOR> kept[2];
    std::vector<KEPT_ANCHOR>& table = kept[with_nickname ? 1 : 0];
    if (table.size() <= size_t(team.team_id))
        table.resize(size_t(team.team_id) + 1);
    KEPT_ANCHOR& entry = table[size_t(team.team_id)];
    const char* name = team.name.c_str();
    const char* nickname = team.nickname.c_str();
    if (!entry.made || entry.team_id != team.team_id || entry.name != name || entry.nickname != nickname) {
        entry.anchor = team.build_html_link(with_nickname);
        entry.team_id = team.team_id;
        entry.name = name;
        entry.nickname = nickname;
        entry.made = true;
    }
    return entry.anchor;
}

const char* TEAM::get_html_link(bool with_nickname) const
{
    static RESULT_RING ring;
    return ring.put(team_anchor(*this, with_nickname).c_str());
}

const char* TEAM::get_html_file_name() const
{
    static RESULT_RING ring;
    shared_url_buffer() = "team_" + std::to_string(team_id) + ".html";
    return ring.put(shared_url_buffer().c_str());
}
