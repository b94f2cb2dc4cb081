/*
 * Builds the letter in which a scout reports on one player. Opening remarks, score sentences and
 * the full report are first joined into a single text, which the body category then receives as an
 * argument beside the player and the scout. The addressee is settled before any of this, so
 * without one neither the shortlist nor the mail changes.
 */
#include "model/mail/scouting_report_mail.h"

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/scouting_letter_texts.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "platform/kelm_string.h"

namespace {

constexpr int32_t CATEGORY_REPORT_BODY = 81;
constexpr int32_t CATEGORY_REPORT_SUBJECT = 82;
// Older players have reached what they will be: no potential is written.
constexpr int32_t POTENTIAL_AGE_LIMIT = 26;

std::string league_abbreviation(int32_t league_id)
{
    const char* abbreviation = DATABASE::get_league_abbreviation(current_database, league_id);
    return abbreviation ? abbreviation : "";
}

// "out of 80" or "stars" after a score, by the mode.
std::string score_with_unit(int32_t score, int32_t mode, const char* stars_end)
{
    // A score of 45 becomes "45 out of 80" on the 20-80 scale and "2.5 stars" with stars.
    return score_text(score, mode) + (mode == MODE_20_80 ? " out of 80" : stars_end);
}

// The scores of the report as the world shows them; empty when it shows
// none.
std::string score_sentences(PLAYER& player, const SCOUTING_REPORT& report, const TEAM& team)
{
    const int32_t mode = score_display_mode();
    if (mode != MODE_STARS && mode != MODE_20_80)
        return std::string();
    const std::string abbreviation = league_abbreviation(team.league_id);
    std::string text = mode == MODE_20_80 ? "His current ability is rated as a " : "His current ability is rated as ";
    text += score_with_unit(report.rating_20_80, mode, " stars") + ", relative to the " + abbreviation + ". ";
    // League 0 or the team's own league adds nothing. With the team in league 1 and a report for
    // league 3 the sentence is written, and its score is computed from the player now, not read
    // from the report.
    if (report.league_id != 0 && report.league_id != team.league_id) {
        // The score against his own league's players.
        const int32_t own_league = player.get_rating_20_80(report.league_id, true);
        text += "In his current league, the " + league_abbreviation(report.league_id) + ", his score is "
                + (mode == MODE_20_80 ? score_text(own_league, mode) + "." : score_text(own_league, mode) + " stars.")
                + " ";
    }
    // The limit is inclusive: a player of 26 still gets the sentence, one of 27 does not.
    if (player.age <= POTENTIAL_AGE_LIMIT)
        text += "His potential, again relative to the " + abbreviation + ", is "
                + score_with_unit(report.potential_20_80, mode, " stars") + ".";
    return text;
}

}  // namespace

void compose_scouting_report(PLAYER* player, COACH* scout, SCOUTING_REPORT* report)
{
    DATABASE* database = current_database;
    if (player == nullptr || scout == nullptr || report == nullptr || database == nullptr)
        return;
    const TEAM* team = database->get_team(scout->team_id);
    // A null team gives a null manager, so past the return below the team can be dereferenced.
    HUMAN_MANAGER* manager = scout_addressee(team);
    if (manager == nullptr)
        return;
    std::string text;
    if (report->quick_scout)
        text = "The results may be inaccurate because the quick-scout method was used. ";
    text += score_sentences(*player, *report, *team);
    // The leading space separates this from the sentences before it and is there even when no
    // scores are shown.
    text += std::string(" ") + player->get_first_name().c_str()
            + " has been added to your player shortlist. Here is the complete scouting report: \n\n"
            + SCOUTING_REPORT::get_report_text(report).c_str();

    // The text engine takes its arguments as objects with a kind, so the joined text is wrapped in
    // a local that has to outlive the category_text call for the body.
    KELM_STRING report_text(text.c_str());
    const std::string subject =
        category_text(CATEGORY_REPORT_SUBJECT, player, OBJECT_KIND_PERSON, scout, OBJECT_KIND_PERSON);
    std::string body = category_text(CATEGORY_REPORT_BODY, player, OBJECT_KIND_PERSON, scout, OBJECT_KIND_PERSON,
                                     &report_text, OBJECT_KIND_TEXT);
    // The league stays null for a player without one and is handed on that way to
    // player_season_phrase.
    LEAGUE* league = player->league_id > 0 ? database->get_league(player->league_id) : nullptr;
    body += "(nl)(nl)" + player_season_phrase(league, player, false);

    manager->add_scouted_player(player->id);
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_STAFF, scout->id, manager->id), subject, body);
}
