/*
 * Supplies the lookups, summary texts and file output that the sub-league season pages share. The
 * lookups go through current_database and answer a missing database or id with null or a blank, so
 * pages need no checks of their own before asking. Those blanks can end up inside link addresses,
 * which history_without_empty_links removes before history_append_text writes the line.
 */
#include "reports/history/history_sl_common.h"

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/data_file.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"

LEAGUE* history_sub_league_owner(int32_t league_id, int32_t sub_league)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    LEAGUE* league = world ? world->get_league(league_id) : nullptr;
    // A negative position is turned away before get_sub_league sees it.
    return league && sub_league >= 0 && league->get_sub_league(sub_league) ? league : nullptr;
}

PLAYER* history_player(int32_t player_id)
{
    return current_database && player_id > 0 ? current_database->get_player(player_id) : nullptr;
}

const char* history_team_abbreviation(int32_t team_id, int32_t year)
{
    const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    // The single blank yields addresses ending in "_ .html", one of the two forms that
    // history_without_empty_links looks for.
    return team ? team->get_abbreviation_in_year(year) : " ";
}

std::string history_team_id_text(int32_t team_id)
{
    const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    return team ? std::to_string(team_id) : " ";
}

std::string history_batting_summary(const BATTING_STATS& line)
{
    std::string text = average_to_text_3(line.avg);
    text += std::string("/") + average_to_text_3(line.obp) + "/" + average_to_text_3(line.slg);
    text += ", " + std::to_string(line.hr) + " HR, " + std::to_string(line.rbi) + " RBI, ";
    return text + average_to_text_1(line.vorp) + " VORP";
}

std::string history_pitching_summary(const PITCHING_STATS& line, bool saves_always)
{
    std::string text = std::to_string(line.w) + "-" + std::to_string(line.l) + ", ";
    // With saves_always false, 0 saves drop this part and 3 saves add "3 SV, ".
    if (saves_always || line.s > 0)
        text += std::to_string(line.s) + " SV, ";
    text += std::string(double_to_text_2(line.era)) + " ERA, " + history_innings_text(line.ip, line.ipf) + " IP, ";
    return text + std::to_string(line.k) + " K, " + average_to_text_1(line.vorp) + " VORP";
}

std::string history_without_empty_links(std::string text)
{
    size_t at = 0;
    while ((at = text.find("<a ", at)) != std::string::npos) {
        const size_t close = text.find('>', at);
        if (close == std::string::npos)
            break;
        const std::string tag = text.substr(at, close - at);
        if (tag.find("_.html\"") == std::string::npos && tag.find("_ .html\"") == std::string::npos) {
            // A link that names a page is kept, and the search goes on behind its opening tag.
            at = close;
            continue;
        }
        const size_t end = text.find("</a>", close);
        if (end == std::string::npos)
            break;
        // The closing tag goes first, since erasing the opening one would shift end. If the
        // opening tag runs from 0 to 22, close + 1 - at removes 23 characters and leaves the inner
        // text at 0.
        text.erase(end, 4);
        text.erase(at, close + 1 - at);
    }
    return text;
}

bool history_append_text(DATA_FILE* file, const std::string& text)
{
    if (!file)
        return false;
    if (text.empty())
        return true;
    // Moves to the end first, so the text lands there wherever the file stood. A short write
    // counts as failure.
    file->seek(0, true);
    return file->write(text.data(), int32_t(text.size())) == int32_t(text.size());
}
