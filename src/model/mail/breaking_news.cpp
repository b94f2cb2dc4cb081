/*
 * Announces a league change, such as a club's move, a new roster limit or a mound height, as a
 * change-log entry and a news message. send_breaking_news() checks the kind and has compose() copy
 * that kind's templates from TEXTS into a NEWS, where the fill functions replace the "%" tokens
 * with names and numbers. New names and figures are read from the league and the team, so the
 * change must already be made when the news is sent. If the club or sub-league named cannot be
 * found, neither the log nor the mail is touched.
 */
#include "model/mail/breaking_news.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/staff/coach.h"
#include "model/team/team.h"
#include "model/world/park.h"
#include "platform/log_file.h"
#include "platform/ptrarray.h"

namespace {

// The two limits size TEXTS and bound the kinds let in. A new kind at the end needs a raised
// LAST_KIND, a row in the table, and either a case in compose() or, for a plain rule number, one
// in new_rule_value().
constexpr int32_t FIRST_KIND = -1;
constexpr int32_t LAST_KIND = 16;

// One kind's fixed texts. A body or history with two forms takes the first
// when the change went up (or the rule is now in force), the second else;
// the words fill "%w" of the subject and the history in the same way.
struct KIND_TEXTS {
    // Null only for kind 8, whose fill function sets the subject.
    const char* subject;
    const char* body_up;
    // Null where a kind has a single form; compose() then takes the first text whatever the flag
    // says. The same holds for history_down.
    const char* body_down;
    const char* history_up;
    const char* history_down;
    // Both words are null for kinds without "%w". fill_rule_change() builds a std::string from one
    // of them, which must not be done from null, so each kind that reaches it needs both.
    const char* word_up;
    const char* word_down;
};

// Rows are found by position, kind - FIRST_KIND: kind -1 is row 0, kind 8 row 9 and kind 16 row
// 17. They must stay in order without gaps; a missing last row would still compile and leave null
// texts. When a template changes, its tokens and the replacements in the fill functions have to
// change together, since one replacement fills one place.
constexpr KIND_TEXTS TEXTS[LAST_KIND - FIRST_KIND + 1] = {
    // -1
    {" BREAKING NEWS: Houston Astros Move To AL West",
     "Today baseball's landscape changed. In a move announced back in early 2012, the Houston Astros move from the "
     "NL Central to the AL West, giving each league 15 teams. This results in interleague play all year long!\n\n"
     "Houston fans are pleased that the recently unsuccessful franchise will get a fresh start in the Junior Circuit.",
     nullptr, "Houston Astros move to AL West.", nullptr, nullptr, nullptr},
    // 0
    {" BREAKING NEWS: League Expands By Two Teams",
     "Today the %ln announced the league expansion by two teams! The new teams are the %t1 and the %t2.\n\n"
     "Existing teams have to submit the protection lists for the upcoming expansion draft until tomorrow. The draft "
     "itself is held one day later.\n\nThis event marks a new era in %ln history!",
     nullptr, "League expansion by two teams: %t1 and %t2.", nullptr, nullptr, nullptr},
    // 1
    {" BREAKING NEWS: %on Move To %n",
     "Disappointed by the lack of recent success and a below-average fan support, %o owner of the %on has decided "
     "to pack his bags and move the franchise to %n. The team will be called the %cn, and a new color scheme and "
     "uniform has been revealed already.\n\nBaseball fans in %n celebrated all day after the announcement, looking "
     "forward to big league baseball in %s-seat %p.",
     nullptr, "The %on relocate to %n.", nullptr, nullptr, nullptr},
    // 2
    {" BREAKING NEWS: %on Renamed To %n",
     "Hoping for a breeze of fresh air after disappointing seasons recently, %o owner of the %on has decided to "
     "rename the franchise to the %e. A new color scheme and uniform has been revealed already.\n\nFans in %n seem "
     "to like the change as polls show an increase of interest for the team.",
     nullptr, "The %on change nickname to %n.", nullptr, nullptr, nullptr},
    // 3
    {" BREAKING NEWS: Schedule Length %w to %g Games",
     "In an effort to generate more revenue, league officials today announced that the schedule length for the "
     "following seasons will grow by %g games. Teams will now play a total of %t games during the regular season."
     "\n\nPlayers were not happy with the change, fearing even more wear and tear during the prolonged season. Fans "
     "meanwhile seem to be generally pleased, the change gives them the chance to enjoy watching their favorite "
     "players more often.",
     "In an effort to decrease the wear and tear on players during the season, league officials have decided to cut "
     "down the length of the regular season to %t games. Ticket prices are expected to rise accordingly in order to "
     "compensate for the projected loss in revenue.\n\nPlayers welcomed the change, as a shorter season means less "
     "risk for injury and fatigue-related issues.",
     "Schedule length %w to %g games.", nullptr, "Increases", "Shortened"},
    // 4
    {" BREAKING NEWS: Active Roster Size Now %n",
     "League officials have just announced that the active roster size limit has been increased to %n players.",
     "League officials have just announced that the active roster size limit has been lowered to %n players.",
     "Active roster size %w to %g players.", nullptr, "increased", "lowered"},
    // 5
    {" BREAKING NEWS: Expanded Roster Size Now %n",
     "League officials have just announced that the expanded roster size limit has been increased to %n players.",
     "League officials have just announced that the expanded roster size limit has been lowered to %n players.",
     "Expanded roster size %w to %g players.", nullptr, "increased", "lowered"},
    // 6
    {" BREAKING NEWS: Secondary Roster Size Now %n",
     "League officials have just announced that the secondary roster size limit has been increased to %n players. "
     "Meanwhile, expanded roster size has been set to the same number of players.",
     "League officials have just announced that the secondary roster size limit has been lowered to %n players. "
     "Meanwhile, expanded roster size has been set to the same number of players.",
     "Secondary roster size %w to %g players.", nullptr, "increased", "lowered"},
    // 7
    {" BREAKING NEWS: Disabled List Length Now %n Days",
     "League officials have just announced that the length of the minimum stay on the disabled list has been "
     "increased to %n days.",
     "League officials have just announced that the length of the minimum stay on the disabled list has been "
     "reduced to %n days.",
     "Disabled list length %w to %g days.", nullptr, "increased", "shortened"},
    // 8: the subjects are chosen in code, they differ in more than a word
    {nullptr,
     "League officials have just announced that the %s has established the designated hitter rule. The move is "
     "intended to add more offense to the game.",
     "League officials have just announced that the %s no longer allows the use of designated hitters, forcing "
     "pitchers to hit for themselves. The rule change is intended to bring back a new level of strategy to the game.",
     "%s introduces Designated Hitter rule.", "%s removes Designated Hitter rule.", nullptr, nullptr},
    // 9: "up" is the league's flag set, the right removed
    {" BREAKING NEWS: Rule Change Announced",
     "League officials have just announced a rule change which removes the right for veteran player to refuse their "
     "demotion to a minor league team. This change should give teams more flexibility for setting up the active "
     "roster.",
     "League officials have just announced a rule change which introduces the right for players with 6 years or "
     "more of major league service to refuse a demotion to a minor league team. This change will give veteran "
     "players more job security.",
     "Removed right to refuse minor league assignment.", "Introduced right to refuse minor league assignment.",
     nullptr, nullptr},
    // 10: "up" is options in force
    {" BREAKING NEWS: Rule Change Announced",
     "League officials have just announced the introduction of minor league options. Players have three option "
     "years which they can spend in the minor leagues while on the secondary roster. Players out of options may not "
     "be demoted without clearing irrevocable waivers.",
     "League officials have just announced that minor league option years are no longer valid. Players can now be "
     "demoted without clearing waivers unless they have the right to refuse a demotion.",
     "Introduced minor league options.", "Removed minor league options system.", nullptr, nullptr},
    // 11
    {" BREAKING NEWS: Rule Change Announced",
     "League officials have just announced that the DFA period length has been increased to %n days.",
     "League officials have just announced that the DFA period length has been shortened to %n days.",
     "DFA period length %w to %g days.", nullptr, "increased", "shortened"},
    // 12
    {" BREAKING NEWS: Rule Change Announced",
     "League officials have just announced that the waiver period length has been increased to %n days.",
     "League officials have just announced that the waiver period length has been shortened to %n days.",
     "Waiver period length %w to %g days.", nullptr, "increased", "shortened"},
    // 13
    {" BREAKING NEWS: Rule Change Announced",
     "League officials have just announced that the minimum service time required to reach free agency has been "
     "increased to %n years. This will result in a longer period which teams have control over their young players.",
     "League officials have just announced that the minimum service time required to reach free agency has been "
     "reduced to %n years. This will enable players to test the open market earlier and thus earn more money during "
     "their career.",
     "Free agency minimum service time %w to %g years.", nullptr, "increased", "decreased"},
    // 14
    {" BREAKING NEWS: Rule Change Announced",
     "League officials have just announced that the minimum service time required to be arbitration eligible has "
     "been increased to %n years. This ensures a longer period which teams can pay their young players the minimum "
     "salary, resulting in better payroll flexibility.",
     "League officials have just announced that the minimum service time required to be arbitration eligible has "
     "been reduced to %n years. This will enable players to earn higher salaries through arbitration one year "
     "earlier than before.",
     "Arbitration eligibility minimum service time %w to %g years.", nullptr, "increased", "decreased"},
    // 15
    {" BREAKING NEWS: Mound Lowered, Offense Expected",
     "League officials have just announced that the maximum height of the pitching mound has been reduced. This "
     "will likely result in an increased offense, making the game more attractive to fans. Last year players hit "
     "just a combined %e in the %l.",
     nullptr, "Mound height lowered, more offense expected.", nullptr, nullptr, nullptr},
    // 16
    {" BREAKING NEWS: Mound Height Increased",
     "League officials have just announced that the maximum height of the pitching mound has been increased. This "
     "will likely result in a deflated offense, making the game more attractive to defensive-minded fans. Last "
     "season, pitchers has a combined ERA of %e in the %l.",
     nullptr, "Mound height increased, less offense expected.", nullptr, nullptr, nullptr},
};

// The texts of one announcement while it is filled in.
struct NEWS {
    // These three hold templates with tokens at first and the finished wording once compose() has
    // returned true.
    std::string subject;
    std::string body;
    std::string history;
    // The kind and value bytes of the change-log entry. The value stays 0 for the kinds that set
    // none: -1 to 2, 15 and 16.
    uint8_t log_kind = 0;
    uint8_t log_value = 0;
};

std::string number(int32_t value) { return std::to_string(value); }

// A change-log value is one byte. A number that does not fit is logged as
// 255, the nearest it can hold, rather than as its low byte (300 would read
// 44, a figure that was never the rule); the history line keeps the number.
uint8_t log_byte(int32_t value)
{
    // Negative values become 0 and 255 passes unchanged, so a logged 255 means 255 or more.
    return value < 0 ? 0 : value > 255 ? 255 : uint8_t(value);
}

// The rule value that kinds 3 to 7 and 11 to 14 announce, after the change.
int32_t new_rule_value(const LEAGUE& league, int32_t kind)
{
    // Read from the league, not handed in by the caller, so the rule has to be updated before it
    // is announced. The final 0 is for kinds without such a number.
    switch (kind) {
    case 3: return league.rules_schedule_games_per_team;
    case 4: return league.rules_active_roster_limit;
    case 5: return league.rules_expanded_roster_limit;
    case 6: return league.rules_secondary_roster_limit;
    case 7: return league.dl_minimum_days;
    case 11: return league.rules_dfa_period_length;
    case 12: return league.rules_waiver_period_length;
    case 13: return league.rules_fa_minimum_years;
    case 14: return league.rules_salary_arbitration_minimum_years;
    default: return 0;
    }
}

// The rule numbers: "%n" once in subject and body, "%w" and "%g" in the
// history (and "%w", "%g", "%t" of the schedule's subject and body).
void fill_rule_change(const LEAGUE& league, int32_t kind, bool increased, int32_t value, NEWS* news)
{
    const KIND_TEXTS& texts = TEXTS[kind - FIRST_KIND];
    const std::string rule = number(new_rule_value(league, kind));
    const std::string word = increased ? texts.word_up : texts.word_down;
    // The schedule is the one kind here with "%w" in its subject, and its "%g" has two meanings:
    // the new length in subject and history, the games added in the body. Going from 154 to 162
    // with a value of 8, the subject says 162 while the body says "grow by 8 games" and "a total
    // of 162 games".
    if (kind == 3) {
        replace_token(&news->subject, "%w", word);
        replace_token(&news->subject, "%g", rule);
        // Only the body of the longer schedule has a "%g"; the shorter one's names just the new
        // total, so value goes unread there.
        if (increased)
            replace_token(&news->body, "%g", number(value));
        replace_token(&news->body, "%t", rule);
        std::string history_word = word;
        // The schedule's words are capitalized for the subject line; within the history sentence
        // "Increases" becomes "increases". The shift is right only for a first letter from A to Z.
        history_word[0] = char(history_word[0] - 'A' + 'a');
        replace_token(&news->history, "%w", history_word);
    } else {
        replace_token(&news->subject, "%n", rule);
        replace_token(&news->body, "%n", rule);
        replace_token(&news->history, "%w", word);
    }
    replace_token(&news->history, "%g", rule);
    // The log gets the new limit or length, not the size of the change: a schedule raised by 8 to
    // 162 is logged as 162.
    news->log_value = log_byte(new_rule_value(league, kind));
}

// "%o": the owner's full name and a comma, or "the" for a club without one,
// so that the sentence names the owner or reads "the owner".
std::string owner_text(const TEAM& team)
{
    // current_database is used without a check because send_breaking_news() has already ruled out
    // null. An owner id that finds no coach counts as no owner.
    const COACH* owner = team.owner > 0 ? current_database->get_coach(team.owner) : nullptr;
    return owner ? full_name(owner) + "," : "the";
}

// Kinds 1 and 2: the club of the given id under its old and new names.
bool fill_club_change(const LEAGUE& league, int32_t kind, int32_t team_id, NEWS* news)
{
    TEAM* team = current_database->get_team(team_id);
    // For these kinds the announcement's value is a team id. If no team has it, the miss is logged
    // and the whole announcement is dropped.
    if (team == nullptr) {
        silent_error_msg("Breaking news of a club change: no team of id", number(team_id).c_str());
        return false;
    }
    // The team already bears its new name at this point, so the old one is looked up under the
    // previous season.
    const std::string old_name = team->get_name_in_year(league.season_year - 1, true);
    // "%o" is also the beginning of "%on". The owner can go in first because both bodies put "%o"
    // ahead of "%on"; a reworded body that names the club first would have its "%on" broken here.
    replace_token(&news->body, "%o", owner_text(*team));
    replace_token(&news->body, "%on", old_name);
    replace_token(&news->subject, "%on", old_name);
    replace_token(&news->history, "%on", old_name);
    if (kind == 1) {
        const std::string city = team_name(team, false);
        // When no park is found, its name and its seat count are both replaced by nothing.
        const PARK* park = current_database->get_park(team->park_id);
        replace_token(&news->subject, "%n", city);
        // The city stands twice in the relocation body, hence the same replacement twice.
        replace_token(&news->body, "%n", city);
        replace_token(&news->body, "%n", city);
        replace_token(&news->body, "%cn", team_mark(team, true));
        replace_token(&news->body, "%p", park ? park->name.c_str() : "");
        replace_token(&news->body, "%s", park ? number(park->capacity) : "");
        replace_token(&news->history, "%n", city);
    } else {
        // In a renaming, "%n" is the nickname in subject and history but the city in the body,
        // where "%e" takes the club's new name.
        const std::string nickname = team->nickname.c_str();
        replace_token(&news->subject, "%n", nickname);
        replace_token(&news->body, "%e", team_mark(team, true));
        replace_token(&news->body, "%n", team_name(team, false));
        replace_token(&news->history, "%n", nickname);
    }
    return true;
}

// Kind 0: the league's name twice, then the expansion clubs in the league's
// order as "%t1", "%t2", ... in body and history; a club beyond the tokens
// the texts hold is not named.
void fill_expansion(const LEAGUE& league, NEWS* news)
{
    replace_token(&news->body, "%ln", league.name.c_str());
    replace_token(&news->body, "%ln", league.name.c_str());
    PTRARRAY teams;
    league.get_teams(&teams, true);
    // Counts the expansion clubs found, not places in the list: if only the fourth and ninth teams
    // carry the flag, they become "%t1" and "%t2".
    int32_t n = 0;
    for (int32_t i = 0; i < teams.count; ++i) {
        const TEAM* team = static_cast<const TEAM*>(teams.get(i));
        if (team == nullptr || !team->expansion_flag)
            continue;
        const std::string token = "%t" + number(++n);
        replace_token(&news->body, token.c_str(), team_name(team, true));
        replace_token(&news->history, token.c_str(), team_name(team, true));
    }
}

std::string decimals(double value, int32_t places)
{
    char text[32];
    // Rounds to the places asked and cannot write past the buffer: 0.2546 with three places gives
    // "0.255".
    std::snprintf(text, sizeof text, "%.*f", int(places), value);
    return text;
}

// The league's batting average of the season lines.
double league_batting_average(const LEAGUE& league)
{
    const BATTING_STATS* line = league.season_batting[0];
    // The cast keeps the fraction that a whole-number division would drop: 254 hits in 1000
    // at-bats make 0.254. A missing line or one without at-bats gives 0.0 and avoids dividing by
    // zero.
    return line && line->ab > 0 ? double(line->h) / line->ab : 0.0;
}

// The league's ERA: the running season's, or when the new season has
// emptied it the one the reset closed (the mound is raised at the new
// season, judging the season just played).
double league_era(const LEAGUE& league)
{
    for (const PITCHING_STATS* line : {league.season_pitching, league.last_season_pitching}) {
        // Innings are kept as whole innings plus extra outs, so 10 innings and 1 out are 31 outs.
        // The ERA is earned runs per 27 outs: 4 earned runs over those 31 outs give 108 / 31,
        // about 3.48.
        const int32_t outs = line ? line->ip * 3 + line->ipf : 0;
        if (outs > 0)
            return line->er * 27.0 / outs;
    }
    // Reached when neither line exists with at least one out; the text then shows "0.00".
    return 0.0;
}

// Kind 8: the sub-league's abbreviation in the subject, its name in body
// and history.
bool fill_designated_hitter(const LEAGUE& league, bool increased, int32_t index, NEWS* news)
{
    // For this kind the announcement's value is the index of the sub-league, not a rule number.
    const SUB_LEAGUE* sub_league = league.get_sub_league(index);
    if (sub_league == nullptr) {
        silent_error_msg("Breaking news of the designated hitter: no sub-league of index", number(index).c_str());
        return false;
    }
    // compose() has left the subject empty for this kind, so it must be set before its "%s" can be
    // filled. Body and history were already picked by the same flag.
    news->subject = increased ? " BREAKING NEWS: %s Institutes Designated Hitter"
                              : " BREAKING NEWS: %s Gets Rid Of Designated Hitters";
    replace_token(&news->subject, "%s", sub_league->abbr.c_str());
    replace_token(&news->body, "%s", sub_league->name.c_str());
    replace_token(&news->history, "%s", sub_league->name.c_str());
    // Logged as 1 when the rule is introduced and 0 when it is removed.
    news->log_value = increased ? 1 : 0;
    return true;
}

// The texts of the kind chosen by the flag, the change-log kind and value;
// false when the team or sub-league named is missing.
bool compose(int32_t kind, const LEAGUE& league, bool increased, int32_t value, NEWS* news)
{
    const KIND_TEXTS& texts = TEXTS[kind - FIRST_KIND];
    // Kinds 9 and 10 tell by the league's rule, the others by the flag.
    const bool up = kind == 9 ? league.refuse_assignment_disabled != 0
                  : kind == 10 ? league.rules_minor_league_options != 0
                               : increased;
    // A std::string must not be built from a null pointer, and the table has none but null for
    // kind 8.
    news->subject = texts.subject ? texts.subject : "";
    news->body = up || texts.body_down == nullptr ? texts.body_up : texts.body_down;
    news->history = up || texts.history_down == nullptr ? texts.history_up : texts.history_down;
    // The unsigned byte cannot hold -1, so that kind is logged as 1, the number a relocation also
    // uses; the history line tells the two apart.
    news->log_kind = uint8_t(kind < 0 ? 1 : kind);
    switch (kind) {
    case 0: fill_expansion(league, news); break;
    // Kinds 1, 2 and 8 refer to a club or sub-league that may be missing, so the result of their
    // fill function decides whether anything is announced. The other kinds end in true.
    case 1:
    case 2: return fill_club_change(league, kind, value, news);
    case 8: return fill_designated_hitter(league, increased, value, news);
    case 9:
    case 10: news->log_value = up ? 1 : 0; break;
    case 15:
        replace_token(&news->body, "%e", decimals(league_batting_average(league), 3));
        replace_token(&news->body, "%l", league.name.c_str());
        break;
    case 16:
        replace_token(&news->body, "%e", decimals(league_era(league), 2));
        replace_token(&news->body, "%l", league.name.c_str());
        break;
    case -1: break;
    // Takes kinds 3 to 7 and 11 to 14. A kind added to the table without its own case lands here
    // too, so it would need both words and a number in new_rule_value().
    default: fill_rule_change(league, kind, increased, value, news); break;
    }
    return true;
}

}  // namespace

// What value means depends on the kind: the games added for a longer schedule (3), a team id for 1
// and 2, a sub-league index for 8. The other kinds do not read it.
void send_breaking_news(int32_t kind, LEAGUE* league, bool increased, int32_t value)
{
    // The range check keeps the table lookup within its rows, and the null checks cover the fill
    // functions, which use the league and the database without asking again.
    if (league == nullptr || current_database == nullptr || kind < FIRST_KIND || kind > LAST_KIND)
        return;
    NEWS news;
    if (!compose(kind, *league, increased, value, &news))
        return;
    // The change log first: the league's history knows the change even when
    // no human manager reads the news.
    league->add_history_note(news.history.c_str(), news.log_kind, news.log_value);
    MAIL_MESSAGE* message = new_message(3, 0, SENDER_LEAGUE, league->league_id, -1);
    message->hype = 3;
    message->add_league_id(league->league_id);
    // The templates' leading space separates the abbreviation from "BREAKING NEWS", so a subject
    // written without it would run into the league's name.
    post_message(message, league->abbr.c_str() + news.subject, news.body);
}
