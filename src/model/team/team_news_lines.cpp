// The one road of every roster move, signing, staff change and team news
// item into text: the team's own logs, its text accumulators and, when
// asked, the league's logs with the team's link in front.

#include <cstdint>
#include <cstring>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/team/team_anchor.h"
#include "model/world/world.h"
#include "platform/growing_text.h"
#include "platform/txt_file_cache.h"

namespace {

void log_line(const char* text, int kind, int32_t owner)
{
    if (!text || !text[0] || !gs_txt_file_cache)
        return;
    const WORLD* world = current_database ? current_database->world : nullptr;
    gs_txt_file_cache->add_line_to_txt_file(text, kind, owner, world ? &world->current_date : nullptr);
}

const LEAGUE* league_of(const TEAM& team)
{
    return current_database ? current_database->get_league(team.league_id) : nullptr;
}

// The team's link in front of the text, put together in one buffer kept
// between lines: a move line is written to the league's texts and logs at
// once, before the next line is asked for.
// The text by the length the caller measured already.
const std::string& linked_line(const TEAM& team, const char* text, size_t length)
{
    static std::string line;
    line = team_anchor(team, true);
    line += ": ";
    if (text)
        line.append(text, length);
    return line;
}

const std::string& linked_line(const TEAM& team, const char* text)
{
    return linked_line(team, text, text ? std::strlen(text) : 0);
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
    // Measured once for the team's texts, and the league's line by its own
    // length.
    const size_t length = text ? std::strlen(text) : 0;
    if (major)
        append_growing_line(major_transactions_text, text, length);
    append_growing_line(transactions_text, text, length);
    if (to_league) {
        const std::string& line = linked_line(*this, text, length);
        if (const LEAGUE* league = league_of(*this)) {
            append_growing_line(league_news_text, line.c_str(), line.size());
            if (major) {
                append_growing_line(major_league_news_text, line.c_str(), line.size());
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
        const std::string& line = linked_line(*this, text);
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
    const std::string& line = linked_line(*this, text);
    if (const LEAGUE* league = league_of(*this))
        log_line(line.c_str(), TXT_LEAGUE_INJURIES, league->league_id);
    return true;
}
