/*
 * Writes the letters a team's manager gets from the owner and the club: budget, season goal,
 * market size, fan loyalty, fan reactions, roster reminders and simulation results. The functions
 * read values already stored on the team, build subject and body, and post one general message.
 * Owner letters keep %m and %o in the text until owner_letter fills in the names at the end. The
 * transaction news and the playoff reminder share the team's lists of received and lost players
 * and call empty() on both after posting. A null database or team ends a call without a letter.
 */
#include "model/mail/owner_letters.h"

#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/news.h"
#include "model/mail/season_turn_news.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"

namespace {

// Gives an empty string when the team has no human manager. The name is copied into the returned
// string within the return statement, so no pointer into it is passed on.
std::string manager_first_name(const TEAM* team)
{
    const HUMAN_MANAGER* manager = team_human_manager(current_database, team);
    return manager ? manager->get_first_name().c_str() : "";
}

std::string owner_name(const TEAM* team)
{
    // An owner id of zero or below is not looked up. A missing coach goes to full_name as null,
    // and an empty name is replaced by "The Owner", so the signature is not left blank.
    const COACH* owner = team->owner > 0 ? current_database->get_coach(team->owner) : nullptr;
    const std::string name = full_name(owner);
    return name.empty() ? "The Owner" : name;
}

// The owner's letter with its two names filled once, now that the text is
// complete.
void owner_letter(TEAM* team, const std::string& subject, std::string body)
{
    // Bodies arrive with %m and %o still open. One without these tokens has no need of this
    // helper, which is why the fan loyalty letter posts its text itself.
    replace_token(&body, "%m", manager_first_name(team));
    replace_token(&body, "%o", owner_name(team));
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_TEAM, team->team_id, team_manager_id(team)), subject, body);
}

// "Players received:" and "Players lost:" blocks of the non-empty lists.
std::string roster_move_blocks(const TEAM* team)
{
    // With both lists empty the result is an empty string, without headings.
    std::string text;
    if (!team->players_received.is_empty())
        text += std::string("Players received:\n") + team->players_received.c_str() + "\n";
    if (!team->players_lost.is_empty())
        text += std::string("Players lost:\n") + team->players_lost.c_str() + "\n";
    return text;
}

// Indexed directly by the owner's expectation, 0 to 5, so the order of the entries is their
// meaning: 2 asks for .500 ball, 5 for winning it all. Adding or removing one means changing the
// range test in compose_owner_expectation too.
const char* const GOALS[] = {
    "that you can do whatever you like, I don't expect anything.",
    "that you should at least try to stay close to an even record.",
    "that the team should play .500 ball.",
    "that you should be able to achieve a winning season, playing better than .500 ball.",
    "that the team should at least reach the playoffs!",
    "that you should win it all this year!",
};

// The fans' words by level (3 to 6) and kind (extension, acquisition,
// loss); "%n" is the player's mark.
const char* const FAN_TEXTS[4][3] = {
    {"Our fans seem to be pleased by the contract extension of %n.\nThe overall fan interest increases slightly.",
     "Our fans seem to be pleased by the signing of %n.\nThe overall fan interest increases slightly.",
     "Our fans aren't really happy about the loss of %n.\nThe overall fan interest decreases slightly."},
    {"The fans are happy that you have extended the contract of %n.\nThe overall fan interest increases slightly.",
     "The fans are happy that you acquired %n.\nThe overall fan interest increases noticeably.",
     "The fans are not happy that you let %n go.\nThe overall fan interest decreases noticeably."},
    {"The reactions by the fans to the contract extension of %n are amazing.\nThe overall fan interest increases!",
     "The reactions by the fans to the acquisition of %n are amazing.\nThe overall fan interest increases "
     "significantly!",
     "The reactions by the fans to the loss of %n are terrible!\nThe overall fan interest decreases a lot!"},
    {"Our fans are ecstatic that you extended the contract of %n.\nThe overall fan interest increases!",
     "Our fans are ecstatic that you signed %n.\nThe overall fan interest increase is amazing!",
     "Our fans are shocked that you did not keep %n on the team!\nThe overall fan interest almost crashed!"},
};

// Starts with Sunday because the weekday number counts from 1: 1 reads entry 0, Sunday, and 7
// reads entry 6, Saturday.
const char* const WEEKDAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string long_day_text(const CALENDAR_DATE& date)
{
    // An unset date gets weekday 0, which the range test below turns into an empty day name.
    const int weekday = date.is_set() ? date.get_weekday() : 0;
    const char* day = weekday >= 1 && weekday <= 7 ? WEEKDAYS[weekday - 1] : "";
    // The result may be null, and building a std::string from a null pointer is undefined, so an
    // empty text takes its place.
    const char* text = get_date_text(date, 2);
    return std::string(day) + " " + (text ? text : "");
}

}  // namespace

void compose_owner_budget(TEAM* team)
{
    if (current_database == nullptr || team == nullptr)
        return;
    std::string body = "%m,(nl)(nl)I have just decided on your budget for the upcoming season.(nl)You will have "
                       + money_text(team->finances.budget) + " available for the total team expenses.";
    // A draft budget of exactly 0 drops the whole sentence about the draft.
    if (team->finances.draft_budget != 0) {
        std::string draft = " I have also set the suggested draft budget for the first-year player draft to %d. You "
                            "may spend more than that in the draft, but the additional costs will be deducted from "
                            "your money you have available for signing free agents or contract extensions.";
        // %d is filled in the separate sentence before it is appended, so the search does not
        // touch the rest of the letter.
        replace_token(&draft, "%d", money_text(team->finances.draft_budget));
        body += draft;
    }
    body += "(nl)(nl)You have time until the end of the pre-season to set your scouting and player development "
            "budget. Please go to the front office area of your team.(nl)(nl)Good Luck!(nl)%o";
    // Sent last, once the closing %o is in the body, so that greeting and signature are both
    // filled.
    owner_letter(team, "Personal Message from the Owner: New Budget", body);
}

void compose_owner_expectation(TEAM* team)
{
    if (current_database == nullptr || team == nullptr)
        return;
    // Kept signed and tested at both ends before it indexes GOALS; a value such as -1 or 6 would
    // read outside the array.
    const int32_t expectation = team->finances.owner_expectation;
    std::string body = "%m,(nl)(nl)I have now decided on the goal for the coming season. After evaluating several "
                       "factors, I have come to the conclusion ";
    // A goal outside the owner's six leaves the sentence out.
    if (expectation >= 0 && expectation <= 5)
        body += GOALS[expectation];
    body += "(nl)(nl)Good Luck!(nl)%o";
    owner_letter(team, "Personal Message from the Owner: Season Expectation", body);
}

// Takes the direction first and the team second, the other way round from
// compose_fan_loyalty_change. The flag changes the wording and is not checked against the market
// value.
void compose_market_size_change(bool drop, TEAM* team)
{
    if (current_database == nullptr || team == nullptr)
        return;
    // The market size is printed as what it has changed to, so the new value must be stored on the
    // team before this is called.
    std::string body = "%m,(nl)(nl)You have just been informed by the team owner %o that latest research has shown "
                       "that the market size for the "
                       + team_name(team, true) + (drop ? " has dropped to \"" : " has increased to \"")
                       + market_size_text(team->finances.market)
                       + (drop ? "\".\nThat's bad news which will influence your budget in a negative way in the "
                                 "future."
                               : "\".\nThat's very good news, keep up the good work!");
    owner_letter(team,
                 drop ? "Personal Message from the Owner: Market Size DROPS"
                      : "Personal Message from the Owner: Market Size INCREASES",
                 body);
}

void compose_fan_loyalty_change(TEAM* team, bool drop)
{
    if (current_database == nullptr || team == nullptr)
        return;
    // Prints the loyalty now stored on the team as the new rating, so the change has to be made
    // first. The text holds no name tokens.
    const std::string body =
        "You have just been informed by the team owner that latest surveys among fans have shown that their loyalty "
        "to the "
        + team_name(team, true) + (drop ? " has dropped to a \"" : " has increased to a \"")
        + fan_loyalty_text(team->finances.fan_loyalty)
        + (drop ? "\" rating.\nThat's very bad news which will influence your budget in a negative way in the future."
                : "\" rating.\nThat's excellent news, keep up the great work!");
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_TEAM, team->team_id, team_manager_id(team)),
                 drop ? "Personal Message from the Owner: Fan Loyalty DROPS"
                      : "Personal Message from the Owner: Fan Loyalty INCREASES",
                 body);
}

void compose_historical_transaction_news(TEAM* team)
{
    if (current_database == nullptr || team == nullptr)
        return;
    const HUMAN_MANAGER* manager = team_human_manager(current_database, team);
    // Without a human manager nothing is posted, and the early return also skips the clearing
    // below, so both lists stay as they were.
    if (manager == nullptr)
        return;
    std::string body = "Good morning, %n,\nI'd like to inform you that the following historical transaction(s) were "
                       "executed today:\n\n";
    // The name is filled in before the player lists are appended, so a "%n" inside the lists would
    // not be replaced.
    replace_token(&body, "%n", manager->get_first_name().c_str());
    // Empty lists add nothing, but the letter still goes out with its opening lines.
    body += roster_move_blocks(team);
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_TEAM, team->team_id, manager->id), "Player Transaction News",
                 body);
    // Has to follow the building of the body, which copies the lists into the text. Done earlier,
    // the letter would have no players to name.
    team->players_received.empty();
    team->players_lost.empty();
}

void compose_playoff_roster_reminder(TEAM* team, const char* association_name)
{
    if (current_database == nullptr || team == nullptr)
        return;
    const HUMAN_MANAGER* manager = team_human_manager(current_database, team);
    if (manager == nullptr)
        return;
    // Null and an empty name are treated alike; testing for null first keeps the character read
    // valid.
    const bool association = association_name != nullptr && association_name[0] != 0;
    // Just the wording with an association contains %a, and the same flag guards its replacement
    // further down, so the two must stay in step.
    std::string body = association ? "Good morning, %n,\n\ncongratulations for reaching the %a playoffs! "
                                   : "Good morning, %n,\n\ncongratulations for reaching the playoffs! ";
    body += "Please review your playoff roster now and make any necessary adjustments.\n\nYou can find the playoff "
            "roster in the transaction section of the team screen, or by selecting 'Playoff Roster' from the team "
            "menu.\n\nGood luck!";
    replace_token(&body, "%n", manager->get_first_name().c_str());
    if (association)
        replace_token(&body, "%a", association_name);
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_TEAM, team->team_id, manager->id),
                 "Please Set Your Playoff Roster!", body);
    // The roster moves of the season are old news once the playoffs begin.
    team->players_received.empty();
    // This runs after a letter was posted; a team without a human manager has already returned and
    // keeps its lists.
    team->players_lost.empty();
}

void compose_fan_reaction(TEAM* team, PLAYER* player, int32_t level, bool loss, bool extension)
{
    // The level test protects the table read below, which has rows for levels 3 to 6 alone. Any
    // other level produces no letter.
    if (current_database == nullptr || team == nullptr || player == nullptr || level < 3 || level > 6)
        return;
    // An extension takes precedence over a loss when both flags are set, and the column choice for
    // the body follows the same order.
    std::string subject = extension ? "Fan Reaction to Extension for %n"
                          : loss    ? "Fan Reaction to Loss of %n"
                                    : "Fan Reaction to Acquisition of %n";
    replace_token(&subject, "%n", full_name(player));
    // Level 5 with a loss reads row 5 - 3 = 2, column 2: the "terrible" reactions to losing the
    // player. An extension reads column 0 and an acquisition column 2 - 1 = 1.
    std::string body = FAN_TEXTS[level - 3][extension ? 0 : loss ? 2 : 1];
    // The body gets the link mark of the player, while the subject above carries the plain name.
    replace_token(&body, "%n", link_mark(player, false));
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_TEAM, team->team_id, team_manager_id(team)), subject, body);
}

void compose_simulation_results(TEAM* team, const CALENDAR_DATE& first_day)
{
    // The world is tested as well, because the subject takes its end date from there.
    if (current_database == nullptr || team == nullptr || current_database->world == nullptr)
        return;
    // The span runs from the day handed in to the world's current date, so the date must already
    // have advanced when this is called.
    const std::string subject = "Simulation Results, " + long_day_text(first_day) + " to "
                                + long_day_text(current_database->world->current_date);
    std::string body;
    // Without a human manager the greeting is left out and the body begins with the stored
    // simulation text, but the message is still posted.
    if (const HUMAN_MANAGER* manager = team_human_manager(current_database, team))
        body = std::string("Hello ") + manager->get_first_name().c_str() + ",\n\n";
    // The text is copied and stays on the team; unlike the roster lists, it is not cleared here
    // after posting.
    body += team->sim_email_text.c_str();
    post_message(new_message(0, MAIL_TYPE_GENERAL, SENDER_TEAM, team->team_id, team_manager_id(team)), subject, body);
}
