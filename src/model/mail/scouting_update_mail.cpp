/*
 * Writes the letter that lists whose scouting reports changed today. compose_development_update
 * finds the addressee and decides whose reports count, then walks the organisation in level order.
 * Each player above the rating bar has today's reports compared with older ones by changes_of, and
 * player_line formats those with a result. The lines are gathered before the body is built, so a
 * day without notable changes produces no letter.
 */
#include "model/mail/scouting_update_mail.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/scouting_letter_texts.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_change_text.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"

namespace {

// The international complex sorts after every level.
constexpr int32_t COMPLEX_LEVEL = 20;
// Players rated at most this, overall and potential, are left out.
constexpr int32_t NOTABLE_RATING = 35;
constexpr int32_t DEVELOPMENT_PAGE = 23;

// One row of the sorted list. It only borrows its pointers, so it must not outlive the player or
// the team; level is a sort key, not always the team's real level.
struct LISTED_PLAYER {
    PLAYER* player;
    const TEAM* team;  // his team; null when he has none
    int32_t level;
    bool in_complex;
};

std::vector<LISTED_PLAYER> organisation_by_level(TEAM& team)
{
    team.build_organization_list(true);
    std::vector<LISTED_PLAYER> players;
    for (int32_t i = 0; i < team.player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team.player_list.get(i));
        if (player == nullptr)
            continue;
        const TEAM* his_team = current_database->get_team(player->team_id);
        const bool in_complex = team.is_in_international_complex(player->id);
        // The complex outranks the team's own level here, and a player without a team gets level
        // 0.
        players.push_back({player, his_team, in_complex ? COMPLEX_LEVEL : his_team ? his_team->level : 0, in_complex});
    }
    std::sort(players.begin(), players.end(), [](const LISTED_PLAYER& a, const LISTED_PLAYER& b) {
        if (a.level != b.level)
            return a.level < b.level;
        if (a.player->position != b.player->position)
            return a.player->position < b.player->position;
        if (a.player->values.talent_value != b.player->values.talent_value)
            return a.player->values.talent_value < b.player->values.talent_value;
        // The id settles full ties. std::sort does not keep equal elements in their old order, so
        // without it such players could change places between letters.
        return a.player->id < b.player->id;
    });
    return players;
}

const COMPRESSED_SCOUTING_REPORT* line_at(const PLAYER& player, int32_t i)
{
    return static_cast<const COMPRESSED_SCOUTING_REPORT*>(player.compressed_scouting_reports.get(i));
}

// The changes today's reports of the owner (a team's scouting, 0 the
// league-wide one) found against the newest older report of that owner;
// empty when none is notable.
std::string changes_of(const PLAYER& player, int32_t owner, const CALENDAR_DATE& today)
{
    std::string text;
    // The walk runs from the end of the list, where the newest reports stand. It stops at index 1
    // because the report at index 0 has nothing older to be compared with.
    for (int32_t i = player.compressed_scouting_reports.count - 1; i >= 1; --i) {
        const COMPRESSED_SCOUTING_REPORT* newer = line_at(player, i);
        if (newer == nullptr || newer->team_id != owner || !newer->date.equals(today))
            continue;
        for (int32_t j = i - 1; j >= 0; --j) {
            const COMPRESSED_SCOUTING_REPORT* older = line_at(player, j);
            if (older == nullptr || older->team_id != owner)
                continue;
            KELM_STRING change;
            if (build_scouting_change_text(&change, *older, *newer, older->position >= ROLE_STARTER, false))
                text += change.c_str();
            // Only the nearest older report of the same owner counts, even if the comparison finds
            // nothing. With the owner's reports at 0, 2 and 3 and another owner's at 1, report 3
            // is compared with 2; if 2 is also from today, it is then compared with 0 and its
            // changes follow.
            break;
        }
    }
    return text;
}

std::string player_line(const LISTED_PLAYER& listed, const TEAM& team, const std::string& changes)
{
    std::string line = std::string(position_abbreviation(*listed.player)) + " " + listed.player->get_link_tag(true).c_str()
                       + ", Age " + std::to_string(listed.player->age);
    if (listed.in_complex) {
        line += ", International Complex";
    } else {
        line += ", " + team_name(listed.team, true);
        // Only a player of another club gets a level in brackets. It comes from that club's
        // league, or from the club itself when the league is not found.
        if (listed.team && listed.team != &team) {
            const LEAGUE* league = current_database->get_league(listed.team->league_id);
            line += std::string(" (") + league_level_text(league ? league->league_level : listed.team->level, true)
                    + ")";
        }
    }
    return line + ":\n" + changes + "\n\n";
}

}  // namespace

void compose_development_update(TEAM* team)
{
    DATABASE* database = current_database;
    if (team == nullptr || database == nullptr || database->world == nullptr)
        return;
    HUMAN_MANAGER* manager = scout_addressee(team);
    if (manager == nullptr)
        return;
    // For an affiliate, the parent club supplies both the report owner and the head scout, while
    // the players listed and the addressee remain those of the team passed in. An unknown parent
    // falls back to the team itself.
    const TEAM* organisation = team->parent_team_id > 0 ? database->get_team(team->parent_team_id) : team;
    if (organisation == nullptr)
        organisation = team;
    const bool team_scouting = database->world->settings.complete_scouting != 0;
    const int32_t owner = team_scouting ? organisation->team_id : 0;
    const CALENDAR_DATE today = database->world->current_date;

    std::string lines;
    for (const LISTED_PLAYER& listed : organisation_by_level(*team)) {
        PLAYER& player = *listed.player;
        // Both ratings must be at or below the bar for a player to be dropped: 35 and 35 is
        // skipped, 35 and 36 stays.
        if (player.get_rating_20_80(team->league_id, true) <= NOTABLE_RATING
            && player.get_rating_20_80(team->league_id, false) <= NOTABLE_RATING)
            continue;
        const std::string changes = changes_of(player, owner, today);
        if (!changes.empty())
            lines += player_line(listed, *team, changes);
    }
    if (lines.empty())
        return;

    const COACH* head_scout = organisation->head_scout > 0 ? database->get_coach(organisation->head_scout) : nullptr;
    std::string body = "Good morning %n,\n\nThe latest scouting reports have been published by %s and your <player "
                       "development report:page#%p> is now updated as well. Here is a list of notable changes:\n\n";
    // The head scout is named only when teams do their own scouting and he exists; otherwise the
    // fixed source name fills the token.
    replace_token(&body, "%s", team_scouting && head_scout ? full_name(head_scout) : std::string("BREKKA"));
    replace_token(&body, "%p", std::to_string(DEVELOPMENT_PAGE));
    replace_token(&body, "%n", manager->get_first_name().c_str());
    // Without a head scout the staff sender id is 0.
    MAIL_MESSAGE* message =
        new_message(0, MAIL_TYPE_GENERAL, SENDER_STAFF, head_scout ? head_scout->id : 0, manager->id);
    // The player lines are attached after the tokens are filled, so a percent sign in a name or a
    // change text is never taken for one.
    post_message(message, "Player Development Update", body + lines);
}
