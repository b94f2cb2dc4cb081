#include "model/mail/season_turn_news.h"

#include <string>

#include "model/database/database.h"
#include "model/mail/mail_message.h"
#include "model/mail/news.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"

namespace {

void send_personal_message(TEAM* team, const std::string& subject, const std::string& body)
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = team_human_manager(database, team);
    if (manager == nullptr)
        return;
    auto* message = new_personal_message(0, 0, team->team_id, manager->id);
    message->add_team_id(team->team_id);
    message->set_subject(subject.c_str());
    message->set_body(body.c_str());
    database->add_mail_message(message, 0);
}

std::string full_name(const PERSON* person)
{
    return person ? person->get_full_name(false).c_str() : "";
}

void replace_all(std::string& text, const std::string& key, const std::string& value)
{
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

}  // namespace

void send_vesting_option_message(TEAM* team, PLAYER* player, bool met)
{
    if (!player)
        return;
    std::string name = full_name(player);
    if (met)
        send_personal_message(team, name + " meets vesting option criteria",
                              "You have just been informed that " + name
                                  + " has met the statistical requirement for his vesting option in his current "
                                    "contract. The upcoming contract year has become guaranteed.");
    else
        send_personal_message(team, name + " fails to meet vesting option criteria",
                              "You have just been informed that " + name
                                  + " did not meet the statistical requirement for his vesting option in his "
                                    "current contract. His last contract year gets voided and he will become a "
                                    "free agent if you do not negotiate an extension.");
}

void send_player_option_exercised_message(TEAM* team, PLAYER* player)
{
    if (!player)
        return;
    std::string name = full_name(player);
    send_personal_message(team, name + " executes contract option year",
                          "You have just been informed by " + name
                              + " that he has decided to execute his player option of the last contract year. He "
                                "will be a member of your organization for another year and hopes to be part of a "
                                "winning team.");
}

void send_player_option_declined_message(TEAM* team, PLAYER* player)
{
    if (!player)
        return;
    std::string name = full_name(player);
    send_personal_message(team, name + " voids last contract year",
                          "You have just been informed by " + name
                              + " that he has decided not to execute his player option of the last contract "
                                "year. He will test free agency.");
}

// Least version: sends nothing; the team-option decision letter, through
// which the human manager executes or voids, comes with the option letters.
void send_team_option_decision_message(PLAYER*, TEAM*) {}

void send_owner_change_message(TEAM* team, PERSON* old_owner, PERSON* new_owner)
{
    HUMAN_MANAGER* manager = team_human_manager(current_database, team);
    if (manager == nullptr)
        return;
    std::string body = "%m,\n\nSad news. You have just been informed that your team owner, %o, has passed away. "
                       "His son, %n, will take over the ownership immediately. He wishes you all the best and "
                       "looks forward to a good business relationship.";
    replace_all(body, "%m", manager->get_first_name().c_str());
    replace_all(body, "%o", full_name(old_owner));
    replace_all(body, "%n", full_name(new_owner));
    send_personal_message(team, "Team Owner Changes", body);
}

// Least version: sends nothing; the league's news item naming the best
// prospect and the top 10 comes with league news.
void send_top_prospects_message(PTRARRAY*, LEAGUE*) {}

namespace {

void replace_first(std::string& text, const std::string& key, const std::string& value)
{
    const size_t at = text.find(key);
    if (at != std::string::npos)
        text.replace(at, key.size(), value);
}

std::string owner_name(const TEAM& team)
{
    const COACH* owner = current_database && team.owner > 0 ? current_database->get_coach(team.owner) : nullptr;
    return owner ? full_name(owner) : "The Owner";
}

std::string manager_first_name(const TEAM* team)
{
    HUMAN_MANAGER* manager = team_human_manager(current_database, team);
    return manager ? manager->get_first_name().c_str() : "";
}

std::string money(int32_t amount)
{
    return DATABASE::format_money(current_database, amount);
}

}  // namespace

const char* market_size_text(int32_t market)
{
    static const char* const LABELS[] = {"Nonexistent", "Minimal",    "Tiny",       "Small", "Below Avg.", "Average",
                                         "Above Avg.",  "Rather Big", "Big",        "Very Big", "HUGE"};
    if (market < 0)
        return "";
    return market > 10 ? "ASTRONOMICAL" : LABELS[market];
}

const char* fan_loyalty_text(int32_t loyalty)
{
    static const char* const LABELS[] = {"Nonexistent", "Minimal",      "Pathetic",  "Poor",  "Below Avg.", "Average",
                                         "Above Avg.",  "Good Loyalty", "Very Good", "Great", "EXTREME"};
    return loyalty >= 0 && loyalty <= 10 ? LABELS[loyalty] : "";
}

void send_budget_message(TEAM* team)
{
    if (!team_human_manager(current_database, team))
        return;
    std::string body = "%m,\n\nI have just decided on your budget for the upcoming season.\nYou will have ";
    body += money(team->finances.budget);
    body += " available for the total team expenses.";
    if (team->finances.draft_budget != 0) {
        std::string draft = " I have also set the suggested draft budget for the first-year player draft to %d. You "
                            "may spend more than that in the draft, but the additional costs will be deducted from "
                            "your money you have available for signing free agents or contract extensions.";
        replace_first(draft, "%d", money(team->finances.draft_budget));
        body += draft;
    }
    body += "\n\nYou have time until the end of the pre-season to set your scouting and player development budget. "
            "Please go to the front office area of your team.\n\nGood Luck!\n%o";
    replace_first(body, "%m", manager_first_name(team));
    replace_first(body, "%o", owner_name(*team));
    send_personal_message(team, "Personal Message from the Owner: New Budget", body);
}

void mail_owner_season_expectation(TEAM* team)
{
    if (!team_human_manager(current_database, team))
        return;
    static const char* const GOALS[] = {
        "that you can do whatever you like, I don't expect anything.",
        "that you should at least try to stay close to an even record.",
        "that the team should play .500 ball.",
        "that you should be able to achieve a winning season, playing better than .500 ball.",
        "that the team should at least reach the playoffs!",
        "that you should win it all this year!",
    };
    const int32_t expectation = team->finances.owner_expectation;
    std::string body = "%m,\n\nI have now decided on the goal for the coming season. After evaluating several "
                       "factors, I have come to the conclusion ";
    body += GOALS[expectation >= 1 && expectation <= 5 ? expectation : 0];
    body += "\n\nGood Luck!\n%o";
    replace_first(body, "%m", manager_first_name(team));
    replace_first(body, "%o", owner_name(*team));
    send_personal_message(team, "Personal Message from the Owner: Season Expectation", body);
}

void send_market_size_message(TEAM* team, bool up)
{
    if (!team_human_manager(current_database, team))
        return;
    std::string body = "%m,\n\nYou have just been informed by the team owner %o that latest research has shown that "
                       "the market size for the ";
    body += team->get_team_name(true);
    body += up ? " has increased to \"" : " has dropped to \"";
    body += market_size_text(team->finances.market);
    body += up ? "\".\nThat's very good news, keep up the good work!"
               : "\".\nThat's bad news which will influence your budget in a negative way in the future.";
    replace_first(body, "%m", manager_first_name(team));
    replace_first(body, "%o", owner_name(*team));
    send_personal_message(team,
                          up ? "Personal Message from the Owner: Market Size INCREASES"
                             : "Personal Message from the Owner: Market Size DROPS",
                          body);
}

void send_fan_loyalty_message(TEAM* team, bool up)
{
    if (!team_human_manager(current_database, team))
        return;
    std::string body = "You have just been informed by the team owner that latest surveys among fans have shown that "
                       "their loyalty to the ";
    body += team->get_team_name(true);
    body += up ? " has increased to a \"" : " has dropped to a \"";
    body += fan_loyalty_text(team->finances.fan_loyalty);
    body += up ? "\" rating.\nThat's excellent news, keep up the great work!"
               : "\" rating.\nThat's very bad news which will influence your budget in a negative way in the "
                 "future.";
    send_personal_message(team,
                          up ? "Personal Message from the Owner: Fan Loyalty INCREASES"
                             : "Personal Message from the Owner: Fan Loyalty DROPS",
                          body);
}
