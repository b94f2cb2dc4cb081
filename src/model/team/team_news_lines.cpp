// The one road of every roster move, signing, staff change and team news
// item into text: the team's own logs, its text accumulators and, when
// asked, the league's logs with the team's link in front.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/txt_file_cache.h"

namespace {

void log_line(const char* text, int kind, int32_t owner)
{
    if (!text || !text[0] || !gs_txt_file_cache)
        return;
    const WORLD* world = current_database ? current_database->world : nullptr;
    gs_txt_file_cache->add_line_to_txt_file(text, kind, owner, world ? &world->current_date : nullptr);
}

// These texts grow all session until the next save: the buffer doubles so
// that a line costs the same however much came before it, instead of a copy
// of everything so far at every line.
void accumulate(KELM_STRING& accumulator, const char* text)
{
    const int64_t used = accumulator.length();
    const int64_t added = text ? int64_t(std::strlen(text)) : 0;
    const int64_t need = used + added + 2;
    if (need > INT32_MAX)
        return;
    if (accumulator.capacity < need) {
        const int64_t doubled = std::min<int64_t>(int64_t(accumulator.capacity) * 2, INT32_MAX);
        if (!accumulator.reserve(int32_t(std::max(need, doubled))))
            return;
    }
    if (added > 0)
        std::memcpy(accumulator.text + used, text, size_t(added));
    accumulator.text[used + added] = '\n';
    accumulator.text[used + added + 1] = 0;
}

const LEAGUE* league_of(const TEAM& team)
{
    return current_database ? current_database->get_league(team.league_id) : nullptr;
}

std::string linked_line(const TEAM& team, const char* text)
{
    return std::string(team.get_html_link(true)) + ": " + (text ? text : "");
}

}  // namespace

bool TEAM::add_transaction_line(const char* text, bool major, bool to_league)
{
    // New leagues receiving their first contracts and finances make no news.
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world && world->settings.setup_flag)
        return false;
    // Nor does the settling of rosters and contracts right after an
    // inaugural draft.
    if (current_database && current_database->draft_aftermath)
        return false;
    const bool has_text = text && text[0];
    if (major && has_text)
        log_line(text, TXT_TEAM_TRANSACTIONS, team_id);
    if (has_text)
        log_line(text, TXT_TEAM_ALL_TRANSACTIONS, team_id);
    if (major)
        accumulate(major_transactions_text, text);
    accumulate(transactions_text, text);
    if (to_league) {
        const std::string line = linked_line(*this, text);
        if (const LEAGUE* league = league_of(*this)) {
            accumulate(league_news_text, line.c_str());
            if (major) {
                accumulate(major_league_news_text, line.c_str());
                log_line(line.c_str(), TXT_LEAGUE_TRANSACTIONS, league->league_id);
            }
            log_line(line.c_str(), TXT_LEAGUE_ALL_TRANSACTIONS, league->league_id);
        }
    }
    return true;
}

bool TEAM::add_transaction_file_line(const char* text)
{
    log_line(text, TXT_TEAM_TRANSACTIONS, team_id);
    return true;
}

bool TEAM::add_news_line(const char* text, bool to_league)
{
    log_line(text, TXT_TEAM_NEWS, team_id);
    if (to_league) {
        const std::string line = linked_line(*this, text);
        if (const LEAGUE* league = league_of(*this))
            log_line(line.c_str(), TXT_LEAGUE_NEWS, league->league_id);
    }
    return true;
}

bool TEAM::add_injury_line(const char* text)
{
    if (!text || !text[0])
        return true;
    log_line(text, TXT_TEAM_INJURIES, team_id);
    const std::string line = linked_line(*this, text);
    if (const LEAGUE* league = league_of(*this))
        log_line(line.c_str(), TXT_LEAGUE_INJURIES, league->league_id);
    return true;
}
