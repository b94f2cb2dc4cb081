// The scouting director's advance report on the opponent of a series.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/mail/mail_message.h"
#include "model/mail/message_frame.h"
#include "model/mail/scouting_letter_texts.h"
#include "model/mail/scouting_report_mail.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/season/team_rankings.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/scouting_report.h"
#include "model/team/team.h"
#include "model/text/text_engine.h"
#include "model/world/park.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/kelm_string.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "platform/text_override.h"

namespace {

constexpr int32_t CATEGORY_OPPONENT_SUBJECT = 385;
// Wins and losses together: with four or fewer the report declines to judge the season, from the
// fifth on it gives the full paragraph.
constexpr int32_t TOO_FEW_GAMES = 4;
// The heading in top_players spells out "top 5" itself, so the two must change together.
constexpr int32_t TOP_PLAYERS = 5;

// Ranking codes of the season paragraph.
constexpr int32_t CODE_RUNS = 515;
constexpr int32_t CODE_AVERAGE = 526;
constexpr int32_t CODE_RUNS_ALLOWED = 622;
constexpr int32_t CODE_BULLPEN_ERA = 635;
constexpr int32_t CODE_STARTERS_ERA = 636;

// %hn is the manager, %l the number of games, %a the place and %on the opponent. In this file no
// mark is the beginning of another in the same text, so the order of the replacements is free; a
// new mark should keep to that.
constexpr const char* GREETINGS[3] = {
    "Good morning %hn,\n\nI took a look at the %on, our next opponent in an upcoming %l-game series, and here are the "
    "results.",
    "Hello %hn,\n\nWe have a %l-game series %a against the %on kicking off today. Here is my report on the opponent:",
    "%hn,\n\nToday we begin a %l-game series with the %on %a.",
};

// There is deliberately no blank between the article and %pd: the class text brings its own, or an
// "n" first. "a" with "n extreme pitchers park" gives "an extreme pitchers park", with " neutral
// park" it gives "a neutral park".
constexpr const char* BALLPARKS[3] = {
    "We will meet in %pn, which seats %pa and plays like a%pd.",
    "The %tn play their games in %pn, which can be described as a%pd. The building seats %pa fans.",
    "A%pd, %pn has room for %pa fans.",
};

// %pct is the winning percentage to three places, %w the wins and %l the losses.
constexpr const char* RECORDS[3] = {
    "The %tn are playing %pct ball this season, compiling a record of %w wins and %l losses. ",
    "Going %w-%l so far this year, the %tn have compiled a %pct winning percentage. ",
    "With their record standing at %w wins and %l losses, the %tn have a winning percentage of %pct. ",
};

// The park's class from -3 (a pitchers' park) to 3 (a hitters' heaven).
constexpr const char* PARK_CLASSES[7] = {
    "n extreme pitchers park", " ballpark favoring pitchers", " slight pitchers park", " neutral park",
    " ballpark slightly favoring hitters",  " good ballpark for hitters", " hitters heaven",
};

// Formats with a fixed number of decimals: 3.456 with 2 places gives "3.46", 4 with 1 place gives
// "4.0".
std::string fixed(double value, int32_t places)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", int(places), value);
    return text;
}

std::string nickname_mark(const TEAM& team)
{
    // A null link text becomes an empty string, since building a std::string from null is not
    // allowed.
    const char* mark = team.get_link_text(false, true);
    return mark ? mark : "";
}

// One of the three forms, drawn 1 to 3.
const char* draw_form(const char* const forms[3])
{
    // The draw runs from 1 to 3 and the array from 0 to 2. Each call uses up one random number, so
    // adding or moving a call shifts the later draws.
    return forms[rand_1_to_n(3) - 1];
}

std::string greeting(const HUMAN_MANAGER& manager, const TEAM& opponent, bool opponent_home, int32_t games)
{
    std::string text = draw_form(GREETINGS);
    replace_token(&text, "%hn", manager.get_first_name_link_tag().c_str());
    replace_token(&text, "%l", std::to_string(games));
    // The place is seen from our side: the opponent at home means that we are on the road.
    replace_token(&text, "%a", opponent_home ? "on the road" : "at home");
    replace_token(&text, "%on", team_mark(&opponent, true));
    return text + "\n";
}

// Only for a series in the opponent's park, when that park exists.
std::string ballpark(const TEAM& opponent)
{
    // Without a park the function returns before drawing a form, so no random number is used.
    const PARK* park = current_database->get_park(opponent.park_id);
    if (park == nullptr)
        return std::string();
    std::string text = draw_form(BALLPARKS);
    // Keeps the table index within 0 to 6 whatever the rating: -5 becomes -3 and index 0, 0 is
    // index 3, and 9 becomes 3 and index 6.
    const int32_t park_class = std::clamp(park->get_park_rating(), -3, 3);
    replace_token(&text, "%tn", nickname_mark(opponent));
    replace_token(&text, "%pn", park->name.c_str());
    replace_token(&text, "%pa", std::to_string(park->capacity));
    replace_token(&text, "%pd", PARK_CLASSES[park_class + 3]);
    return text + "\n";
}

// "tied for 2nd" when the team shares its place, else "2nd"; the opponent
// missing from the list ranks 0.
std::string rank_text(const LEAGUE& league, const TEAM& team, int32_t code)
{
    PTRARRAY teams;
    // The list is limited to the team's sub-league, so the rank is a place within it and not
    // within the whole league.
    league.get_sorted_teams(&teams, code, team.sub_league_id);
    bool tied = false;
    const int32_t rank = get_team_stat_rank(&teams, team.team_id, code, &tied);
    return (tied ? std::string("tied for ") : std::string()) + ordinal_text(rank);
}

std::string standing_sentence(const LEAGUE& league, const TEAM& opponent)
{
    const DIVISION* division =
        league.get_division(opponent.sub_league_id, league.get_division_of_team(opponent.sub_league_id, opponent.team_id));
    // A team without a division gets an empty name instead of a null access.
    const std::string name = division ? division->name.c_str() : "";
    // The leader gets a sentence of its own, since the other form would speak of games behind
    // itself.
    if (opponent.standing.pos == 1)
        return "They are leading the " + name + ". ";
    std::string text = "They are in %pos place in the %dn, %gb games behind the leader. ";
    replace_token(&text, "%pos", ordinal_text(opponent.standing.pos));
    replace_token(&text, "%dn", name);
    // One decimal, because games behind come in halves: "2.5 games behind the leader".
    replace_token(&text, "%gb", fixed(opponent.standing.gb, 1));
    return text;
}

std::string streak_sentence(const TEAM& opponent)
{
    const int32_t streak = opponent.standing.streak;
    // The tests run from the strongest case down, so 9 stops at the first form and 5 reaches the
    // second. On the losing side -8 is extreme and -7 to -3 a cold streak. Anything from -2 to 2
    // gives no sentence.
    const char* form = streak >= 8   ? "The %tn are playing extremely well lately, winning their last %n games! "
                     : streak >= 3   ? "The %tn are playing well at the moment, having a %n-game winning streak going. "
                     : streak < -7   ? "The %tn are playing extremely bad lately, losing their last %n games! "
                     : streak <= -3 ? "The %tn are on a cold streak, losing their last %n games. "
                                      : nullptr;
    if (form == nullptr)
        return std::string();
    std::string text = form;
    replace_token(&text, "%tn", nickname_mark(opponent));
    // The sign only chooses the wording; the count is printed positive, so -5 reads "losing their
    // last 5 games".
    replace_token(&text, "%n", std::to_string(streak < 0 ? -streak : streak));
    return text;
}

// Sets the opponent's season figures beside their ranks in the sub-league. Each rank builds and
// sorts its own team list, so one call sorts five times.
std::string statistics_sentence(const LEAGUE& league, const TEAM& opponent)
{
    const TEAM_SEASON_STATS& lines = opponent.season_stats;
    const SUB_LEAGUE* sub_league = league.get_sub_league(opponent.sub_league_id);
    std::string text =
        "Their number of runs scored of %rn rank %rr in the %sl, their %avgn batting average ranks %avgr. On the "
        "other side of the diamond, they have given up %ran runs (%rar) with their starters compiling an ERA of "
        "%seran which ranks %serar. Their bullpen sports an ERA of %beran, ranking %berar. ";
    replace_token(&text, "%rn", std::to_string(lines.batting.r));
    replace_token(&text, "%rr", rank_text(league, opponent, CODE_RUNS));
    replace_token(&text, "%sl", sub_league ? sub_league->name.c_str() : "");
    // Batting average is shown to three places, the earned run averages below to two.
    replace_token(&text, "%avgn", fixed(lines.batting.avg, 3));
    replace_token(&text, "%avgr", rank_text(league, opponent, CODE_AVERAGE));
    replace_token(&text, "%ran", std::to_string(lines.pitching.r));
    replace_token(&text, "%rar", rank_text(league, opponent, CODE_RUNS_ALLOWED));
    replace_token(&text, "%seran", fixed(lines.starting_pitching.era, 2));
    replace_token(&text, "%serar", rank_text(league, opponent, CODE_STARTERS_ERA));
    replace_token(&text, "%beran", fixed(lines.bullpen_pitching.era, 2));
    replace_token(&text, "%berar", rank_text(league, opponent, CODE_BULLPEN_ERA));
    return text;
}

std::string season_paragraph(const TEAM& ours, const TEAM& opponent)
{
    const int32_t wins = opponent.standing.w;
    const int32_t losses = opponent.standing.l;
    // Returns before a form is drawn, so an early-season report uses one random number fewer.
    if (wins + losses <= TOO_FEW_GAMES)
        return "It is too early to comment on their season success and stats so far.\n";
    std::string text = draw_form(RECORDS);
    replace_token(&text, "%tn", nickname_mark(opponent));
    replace_token(&text, "%pct", average_text(opponent.standing.pct, 3));
    replace_token(&text, "%w", std::to_string(wins));
    replace_token(&text, "%l", std::to_string(losses));
    // Standing and statistics need the league; the streak comes from the team alone and is told
    // either way.
    const LEAGUE* league = current_database->get_league(opponent.league_id);
    if (league) {
        text += standing_sentence(*league, opponent);
        text += streak_sentence(opponent);
        text += statistics_sentence(*league, opponent);
    } else {
        text += streak_sentence(opponent);
    }
    WIN_LOSS_RECORD against_us;
    // The sentence is added only when the split against our team holds something; without a
    // meeting this season it is left out.
    if (opponent.calc_split_record(&against_us, GAME_TYPE_REGULAR_SEASON, SPLIT_ALL, ours.team_id) > 0) {
        std::string met = "When playing against our %tn this season, they have a record of %w wins and %l losses.";
        replace_token(&met, "%tn", nickname_mark(ours));
        replace_token(&met, "%w", std::to_string(against_us.wins));
        replace_token(&met, "%l", std::to_string(against_us.losses));
        text += met;
    }
    return text + "\n";
}

// "LHP <pitcher> (w-l, ERA ERA)" from his season in his team's league.
std::string pitcher_text(PLAYER& pitcher)
{
    const TEAM* team = current_database->get_team(pitcher.team_id);
    // This must run before the totals are read, as it works them out for the chosen league. A
    // pitcher whose team is not found is measured in his own league_id instead.
    pitcher.calc_pitching_stats(team ? team->league_id : pitcher.league_id, 0, 0, 1, -1);
    const PITCHING_STATS& line = pitcher.pitching_totals;
    // A finished entry looks like "LHP <link> (9-4, 3.00 ERA)". Any throwing hand other than left
    // is shown as RHP.
    return std::string(pitcher.throws == THROWS_LEFT ? "LHP " : "RHP ") + pitcher.get_link_tag(false).c_str() + " ("
           + std::to_string(line.w) + "-" + std::to_string(line.l) + ", " + fixed(line.era, 2) + " ERA)";
}

// Game k of the series looks k days ahead, and one day more for every day
// so far on which our team has no game.
std::string matchups(TEAM& ours, TEAM& opponent, int32_t games)
{
    std::string text = "Here are the projected pitching matchups, our pitchers listed first:\n";
    const WORLD* world = current_database->world;
    // A copy, so stepping through the series does not move the world's date.
    CALENDAR_DATE date = world->current_date;
    int32_t shift = 0;
    for (int32_t k = 0; k < games; ++k, date.add_days(1)) {
        // The shift is kept for the rest of the series. If our team is idle on the second of three
        // days, the games ask for starters 0, 2 and 3. Both teams are asked with the same number.
        if (!current_database->world->team_has_game_on_date(date, ours.team_id))
            ++shift;
        PLAYER* our_starter = current_database->get_player(ours.get_probable_starter(k + shift));
        PLAYER* their_starter = current_database->get_player(opponent.get_probable_starter(k + shift));
        text += our_starter ? pitcher_text(*our_starter) : std::string("Unknown");
        // The joining word goes through the text override, so an installed replacement can change
        // it.
        text += get_text_override(" versus ");
        if (their_starter)
            text += pitcher_text(*their_starter);
        text += "\n";
    }
    return text;
}

// Holds the two report scores next to the player, so sorting and printing need no second search
// for the report.
struct RANKED_PLAYER {
    PLAYER* player;
    int32_t current;
    int32_t potential;
};

// The first entry carries the labels and so explains the bare numbers of the later ones, which
// follow the order age, current, potential.
std::string player_details(const RANKED_PLAYER& ranked, bool first, int32_t mode)
{
    const std::string age = std::to_string(ranked.player->age);
    // In the other display modes no scores are given, and each entry shows the age alone.
    if (mode != MODE_STARS && mode != MODE_20_80)
        return "Age: " + age;
    const std::string current = score_text(ranked.current, mode);
    const std::string potential = score_text(ranked.potential, mode);
    if (!first)
        return age + ", " + current + ", " + potential;
    if (mode == MODE_20_80)
        return "Age: " + age + ", Current Ability Score : " + current + ", Talent/Potential Score: " + potential;
    return "Age: " + age + ", Current Stars : " + current + ", Potential Stars: " + potential;
}

// The opponent's active players by our organisation's reports on them
// (current score, then potential, 0 without a report), then talent, then
// id, each highest first.
std::string top_players(const TEAM& ours, TEAM& opponent)
{
    // Without a scouting director no report is looked up. The scores are then all 0 and the order
    // rests on talent and id.
    const int32_t director = ours.get_scouting_director();
    // Refills the opponent's player_list, which the loop below walks; this is why the opponent is
    // not const here.
    opponent.build_active_list(true);
    std::vector<RANKED_PLAYER> ranked;
    for (int32_t i = 0; i < opponent.player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(opponent.player_list.get(i));
        if (player == nullptr)
            continue;
        const SCOUTING_REPORT* report = director > 0 ? current_database->find_scouting_report(director, player->id)
                                                     : nullptr;
        ranked.push_back({player, report ? report->rating_20_80 : 0, report ? report->potential_20_80 : 0});
    }
    // The id is the last tie-break, so players with equal values still come out in a fixed order
    // whatever order the list had.
    std::sort(ranked.begin(), ranked.end(), [](const RANKED_PLAYER& a, const RANKED_PLAYER& b) {
        if (a.current != b.current)
            return a.current > b.current;
        if (a.potential != b.potential)
            return a.potential > b.potential;
        if (a.player->values.talent_value != b.player->values.talent_value)
            return a.player->values.talent_value > b.player->values.talent_value;
        return a.player->id > b.player->id;
    });
    const int32_t mode = score_display_mode();
    std::string text = "The top 5 players on their team are:(nl)";
    // Stops at the end of the list too, so a team with three active players gets three entries.
    for (size_t i = 0; i < ranked.size() && i < size_t(TOP_PLAYERS); ++i) {
        const RANKED_PLAYER& entry = ranked[i];
        text += std::to_string(i + 1) + ". " + position_abbreviation(*entry.player) + " "
                + entry.player->get_link_tag(true).c_str() + " (" + player_details(entry, i == 0, mode) + ")(nl)";
    }
    return text;
}

}  // namespace

// Mails the report to the manager whom the scout's team answers to. It needs a scout whose team is
// one of the two in the series; otherwise nothing is sent.
void compose_opponent_report(COACH* scout, int32_t home_team_id, int32_t away_team_id, int32_t games)
{
    DATABASE* database = current_database;
    if (scout == nullptr || database == nullptr || database->world == nullptr)
        return;
    TEAM* ours = database->get_team(scout->team_id);
    // Tests ours first, since the scout's team may be missing; the null check that ends the call
    // comes only after the opponent is looked up.
    const bool we_are_home = ours && home_team_id == ours->team_id;
    // The opponent is the other side of the pairing. When our team is not the home team, the home
    // team is taken, and the check below then makes sure that we are the visitors.
    TEAM* opponent = database->get_team(we_are_home ? away_team_id : home_team_id);
    if (ours == nullptr || opponent == nullptr || opponent == ours
        || (!we_are_home && away_team_id != ours->team_id))
        return;
    // No addressee ends the call before any text is drawn or message created.
    HUMAN_MANAGER* manager = scout_addressee(ours);
    if (manager == nullptr)
        return;

    // Named and not a temporary inside the call, because category_text receives its address.
    KELM_STRING games_text(std::to_string(games).c_str());
    const std::string subject = category_text(CATEGORY_OPPONENT_SUBJECT, scout, OBJECT_KIND_PERSON, opponent,
                                              OBJECT_KIND_TEAM, &games_text, OBJECT_KIND_TEXT);
    // The draws come in the letter's order: greeting, ballpark, season.
    std::string body = greeting(*manager, *opponent, !we_are_home, games);
    // Told only on the road; at home the report goes straight on to the season, with one random
    // draw fewer.
    if (!we_are_home)
        body += ballpark(*opponent);
    body += "\n";
    body += season_paragraph(*ours, *opponent);
    body += "\n" + matchups(*ours, *opponent, games);
    body += "\n" + top_players(*ours, *opponent) + "(nl)";

    // Created once the body is complete, so the early returns above leave no half-made message
    // behind.
    MAIL_MESSAGE* message = new_message(0, MAIL_TYPE_GENERAL, SENDER_STAFF, scout->id, manager->id);
    // Overrides whatever new_message set, and has to happen before the message is posted.
    message->notify = 0;
    post_message(message, subject, body);
}
