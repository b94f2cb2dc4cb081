// A player's awards with their texts in his history and the news, his
// league-leader placings, and his report-page link.

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/player_league_leader.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/number_texts.h"
#include "platform/txt_file_cache.h"

namespace {

// One row per award id, found by index, so the order of the rows must follow the ids. kind is null
// where the text is built from the league's own award names or the All-Star wording.
struct AWARD_TEXT {
    const char* kind;  // for the weekly and monthly awards
    // Handed to add_morale_event when the award is given.
    int32_t morale_kind;
};

// By award id; id 8 is never given.
constexpr AWARD_TEXT award_texts[] = {
    {"Player of the Week", 29}, {"Pitcher of the Month", 30}, {"Batter of the Month", 30},
    {"Rookie of the Month", 30}, {nullptr, 31}, {nullptr, 31}, {nullptr, 31}, {nullptr, 32},
    {nullptr, 0}, {nullptr, 30}, {nullptr, 32},
};

// The league's abbreviation, and the sub-league's when it has one.
std::string award_league_name(const LEAGUE& league, int32_t sub_league_id)
{
    std::string name = league.abbr.c_str();
    // An id outside the list, such as 5 in a league of two sub-leagues, falls back to the league's
    // abbreviation alone.
    if (sub_league_id >= 0 && sub_league_id < league.sub_leagues.count) {
        const auto* sub_league = static_cast<const SUB_LEAGUE*>(league.sub_leagues.get(sub_league_id));
        // Tested before the blank is added, so a sub-league without an abbreviation leaves no
        // trailing blank in the name.
        if (sub_league && !sub_league->abbr.is_empty()) {
            name += " ";
            name += sub_league->abbr.c_str();
        }
    }
    return name;
}

// An empty result means there is nothing to write; add_award then skips both history and news.
std::string award_text(const LEAGUE* league, int32_t sub_league_id, int32_t award_id, int32_t award_position)
{
    if (!league || award_id < 0 || award_id > 10 || award_id == 8)
        return "";
    const std::string n = award_league_name(*league, sub_league_id);
    const std::string y = std::to_string(league->season_year);
    // Ids 0 to 3 carry no year in their text. They must be answered here, since the index below
    // would go negative for them.
    if (award_id <= 3)
        return "Wins the " + n + " " + award_texts[award_id].kind + " Award.";
    // Has to be handled before names is read: this id minus 4 lies past its four entries.
    if (award_id == AWARD_ALLSTAR)
        return "Was selected to the " + y + " " + league->name.c_str() + " All-Star Game.";
    const KELM_STRING* names[] = {&league->pitcher_award_name, &league->hitter_award_name,
                                  &league->rookie_award_name, &league->defense_award_name};
    // What is left is 4 to 7 and the custom award. Minus 4 that gives pitcher 0, hitter 1, rookie
    // 2 and defense 3; the custom award takes its own name because its index would be out of
    // range.
    const char* title = award_id == AWARD_CUSTOM ? league->custom_award_name.c_str() : names[award_id - 4]->c_str();
    std::string text = "Wins the " + y + " " + n + " " + title;
    if (award_id == AWARD_DEFENSE) {
        text += " at ";
        text += position_text(award_position);
    }
    return text + ".";
}

// Drops the line when the text is empty or no cache is installed. Without a world the line is
// queued with a null date.
void log_line(const std::string& text, int kind, int32_t owner)
{
    if (text.empty() || !gs_txt_file_cache)
        return;
    const WORLD* world = current_database ? current_database->world : nullptr;
    gs_txt_file_cache->add_line_to_txt_file(text.c_str(), kind, owner, world ? &world->current_date : nullptr);
}

}  // namespace

const char* PLAYER::get_html_link() const
{
    return make_html_anchor();
}

// Stores the award first and without conditions, then derives the rest from it: morale, his
// history, and the news of his team, a parent club and the league. Each later step has its own
// test, so an award can be kept without leaving any text.
void PLAYER::add_award(int32_t award_league_id, int32_t sub_league_id, int32_t award_id, int32_t award_position)
{
    const LEAGUE* league = current_database ? current_database->get_league(award_league_id) : nullptr;
    const WORLD* world = current_database ? current_database->world : nullptr;
    // The team he has in the award's league; 0 when there is none, which also ends the news part
    // below.
    const int32_t award_team_id = find_team_in_league(award_league_id, -1);

    auto* award = new PLAYER_AWARD;
    award->league_id = award_league_id;
    award->team_id = award_team_id;
    // Narrowed for storage: -1 for no sub-league is kept as 255. The text below is built from the
    // unnarrowed argument.
    award->sub_league_id = static_cast<uint8_t>(sub_league_id);
    award->award_id = static_cast<uint8_t>(award_id);
    award->position = static_cast<uint8_t>(award_position);
    if (world) {
        award->year = world->current_date.year;
        award->day = world->current_date.day;
        award->month = world->current_date.month;
    }
    // The league's season, kept apart from the calendar year above; count_awards and has_award go
    // by the calendar year.
    award->season = static_cast<int16_t>(league ? league->season_year : 0);
    awards.add(award);

    const std::string text = award_text(league, sub_league_id, award_id, award_position);
    // Keeps the index inside the table of eleven rows. Neither an empty text nor no_history is
    // looked at here, so morale moves even when nothing is written.
    if (award_id >= 0 && award_id <= 10)
        add_morale_event(award_texts[award_id].morale_kind);
    if (!text.empty() && !no_history) {
        is_changed = 1;
        add_history_line(text.c_str(), HISTORY_AWARD);
    }

    TEAM* team = award_team_id != 0 && current_database ? current_database->get_team(award_team_id) : nullptr;
    // Without a team there is no league news either, as that line names the team.
    if (!team || text.empty())
        return;
    // Position 1 is labelled by role, so a pitcher reads SP, MR or CL.
    const char* label = position_text(position == 1 ? role : position);
    const std::string team_line = std::string(label) + " " + get_html_link() + " honored: " + text;
    if (award_id != AWARD_ALLSTAR)
        log_line(team_line, TXT_TEAM_NEWS, team->team_id);
    // Of all awards these two alone travel up to the parent club. The database pointer needs no
    // test here, since team could not have been found without it.
    if ((award_id == AWARD_PITCHER || award_id == AWARD_HITTER) && team->parent_team_id > 0) {
        if (TEAM* parent = current_database->get_team(team->parent_team_id))
            parent->add_news_line(team_line.c_str(), true);
    }
    if (award_id != AWARD_ALLSTAR) {
        const std::string league_line = std::string(label) + " " + get_html_link() + " of the " +
                                        team->get_html_link(true) + " honored: " + text;
        log_line(league_line, TXT_LEAGUE_NEWS, award_league_id);
    }
}

// The year is an upper limit: with awards of 2010, 2011 and 2013, asking for 2011 gives 2. Year 0
// lifts the limit.
int32_t PLAYER::count_awards(int32_t year, int32_t award_league_id, int32_t award_id) const
{
    int32_t count = 0;
    for (int32_t i = 0; i < awards.count; i++) {
        const auto* award = static_cast<const PLAYER_AWARD*>(awards.get(i));
        if (award && award->league_id == award_league_id && award->award_id == award_id &&
            (year == 0 || award->year <= year))
            count++;
    }
    return count;
}

// Here the year must match exactly, unlike in count_awards; 0 accepts any.
bool PLAYER::has_award(int32_t award_league_id, int32_t award_id, int32_t year) const
{
    for (int32_t i = 0; i < awards.count; i++) {
        const auto* award = static_cast<const PLAYER_AWARD*>(awards.get(i));
        if (award && award->league_id == award_league_id && award->award_id == award_id &&
            (year == 0 || award->year == year))
            return true;
    }
    return false;
}

void PLAYER::add_league_leader(int32_t leader_league_id, int32_t sub_league_id, int32_t category, int32_t place,
                               double amount)
{
    auto* entry = new PLAYER_LEAGUE_LEADER;
    entry->league_id = leader_league_id;
    entry->sub_league_id = static_cast<uint8_t>(sub_league_id);
    entry->category = static_cast<uint8_t>(category);
    entry->place = static_cast<uint8_t>(place);
    entry->amount = amount;
    const LEAGUE* league = current_database ? current_database->get_league(leader_league_id) : nullptr;
    // Taken from the league's season, not from the world's date; 0 when the league is not found.
    entry->year = static_cast<int16_t>(league ? league->season_year : 0);
    league_leader_entries.add(entry);
}
