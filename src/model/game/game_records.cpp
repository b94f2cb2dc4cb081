// Records set during a game: the single-game books of the sub-league and
// the team, and the league's season and career lists.

#include "model/game/game_records.h"

#include <cstring>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/league/career_record_book.h"
#include "model/league/league.h"
#include "model/mail/game_feat_news.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/record_book.h"
#include "model/team/team.h"
#include "platform/number_texts.h"

namespace {

// What one record event tests in the single-game books, in order; -1 ends
// a row. Pitcher statistics belong to the fielding side's pitcher.
struct EVENT_TESTS {
    int32_t event;
    // The order here is also the order of the announcements. The loop stops at the first -1, so no
    // category may follow one.
    int categories[3];
    int season_lists[2];  // season list kinds (career = + 11); -1 none
};

// One row drives both checks: event 9 tests hits, home runs and at bats in the single-game books,
// then season lists 0 and 3, then career lists 11 and 14. Rows -6 and -7 have no single-game
// category and reach only the win and save lists, which read the pitching lines of the player
// passed in.
constexpr EVENT_TESTS EVENTS[] = {
    {1, {RECORD_BATTER_STRIKEOUTS, RECORD_PITCHER_STRIKEOUTS, RECORD_AT_BATS}, {9, -1}},
    {2, {RECORD_BATTER_WALKS, RECORD_PITCHER_WALKS, -1}, {0, 4}},
    {4, {RECORD_AT_BATS, -1, -1}, {-1, -1}},
    {6, {RECORD_HITS, RECORD_AT_BATS, -1}, {0, -1}},
    {7, {RECORD_HITS, RECORD_DOUBLES, RECORD_AT_BATS}, {0, 1}},
    {8, {RECORD_HITS, RECORD_TRIPLES, RECORD_AT_BATS}, {0, 2}},
    {9, {RECORD_HITS, RECORD_HOME_RUNS, RECORD_AT_BATS}, {0, 3}},
    {-2, {RECORD_AT_BATS, -1, -1}, {-1, -1}},
    {-3, {RECORD_RBI, -1, -1}, {0, 6}},
    {-4, {RECORD_RUNS, -1, -1}, {0, 5}},
    {-5, {RECORD_STOLEN_BASES, -1, -1}, {0, 7}},
    {-6, {-1, -1, -1}, {8, -1}},
    {-7, {-1, -1, -1}, {10, -1}},
};

// An event without a row, such as 3, gives null, and both checks then stop without touching a
// book.
const EVENT_TESTS* tests_of(int32_t event)
{
    for (const EVENT_TESTS& row : EVENTS)
        if (row.event == event)
            return &row;
    return nullptr;
}

// These categories switch the subject of the test from the batter to the pitcher he faces, along
// with the team whose book is used.
bool is_pitcher_category(int category)
{
    return category == RECORD_PITCHER_WALKS || category == RECORD_PITCHER_STRIKEOUTS;
}

// The texts are indexed by the category's number, so their order must follow the RECORD_
// constants. Batter and pitcher strikeouts read the same, while walks are "bases on balls" for the
// batter and "walks" for the pitcher.
const char* single_game_category_text(int category)
{
    static const char* const texts[RECORD_BOOK_CATEGORIES] = {
        "at bats", "hits", "runs", "doubles", "triples", "home runs", "RBI", "stolen bases", "bases on balls",
        "strikeouts", "walks", "strikeouts"};
    return category >= 0 && category < RECORD_BOOK_CATEGORIES ? texts[category] : "";
}

// Season and career kinds share the texts through the remainder: kind 14 is 14 mod 11 = 3, "home
// runs", just as kind 3 is.
const char* list_category_text(int32_t kind)
{
    static const char* const texts[CAREER_RECORD_STAT_COUNT] = {
        "hits", "doubles", "triples", "home runs", "bases on balls", "runs", "RBI", "stolen bases", "wins",
        "strikeouts", "saves"};
    return kind >= 0 && kind < CAREER_RECORD_LIST_COUNT ? texts[kind % CAREER_RECORD_STAT_COUNT] : "";
}

// A player without a game line counts 0, which the caller skips like a statistic he has not yet
// gained.
int32_t batting_count(const BASIC_BATTING_STATS* line, int category)
{
    if (!line)
        return 0;
    switch (category) {
    case RECORD_AT_BATS: return line->ab;
    case RECORD_HITS: return line->h;
    case RECORD_RUNS: return line->r;
    case RECORD_DOUBLES: return line->d;
    case RECORD_TRIPLES: return line->t;
    case RECORD_HOME_RUNS: return line->hr;
    case RECORD_RBI: return line->rbi;
    case RECORD_STOLEN_BASES: return line->sb;
    case RECORD_BATTER_WALKS: return line->bb;
    case RECORD_BATTER_STRIKEOUTS: return line->k;
    default: return 0;
    }
}

int32_t pitching_count(const BASIC_PITCHING_STATS* line, int category)
{
    if (!line)
        return 0;
    return category == RECORD_PITCHER_WALKS ? line->bb : category == RECORD_PITCHER_STRIKEOUTS ? line->k : 0;
}

// The season or career list kind's count of a line (kind mod 11).
int32_t batting_list_count(const BASIC_BATTING_STATS* line, int32_t kind)
{
    if (!line)
        return 0;
    // Kinds 8 to 10 and their career twins are pitching statistics and fall to 0 here;
    // pitching_list_count answers for them. The two functions must split the kinds just as
    // is_pitching_kind does.
    switch (kind % CAREER_RECORD_STAT_COUNT) {
    case 0: return line->h;
    case 1: return line->d;
    case 2: return line->t;
    case 3: return line->hr;
    case 4: return line->bb;
    case 5: return line->r;
    case 6: return line->rbi;
    case 7: return line->sb;
    default: return 0;
    }
}

int32_t pitching_list_count(const BASIC_PITCHING_STATS* line, int32_t kind)
{
    if (!line)
        return 0;
    switch (kind % CAREER_RECORD_STAT_COUNT) {
    case 8: return line->w;
    case 9: return line->k;
    case 10: return line->s;
    default: return 0;
    }
}

// True for 8, 9 and 10 and for 19, 20 and 21: kind 19 leaves 8, the wins.
bool is_pitching_kind(int32_t kind)
{
    return kind % CAREER_RECORD_STAT_COUNT >= 8;
}

// The count can still enter the list (a full list keeps its last value).
bool can_enter(const PTRARRAY* list, int32_t capacity, int32_t count, int16_t (*value_at)(const void*))
{
    // A missing list also passes, so the book's own add has the last word.
    if (!list || list->count < capacity)
        return true;
    const void* last = list->get(list->count - 1);
    // An equal count passes because it may tie: when a full list ends in 3, a 3 goes on to the
    // book and a 2 is dropped here. This relies on the last entry being the lowest of the list.
    return !last || count >= value_at(last);
}

// The lists hold untyped pointers, so can_enter gets one of these two readers to match the entry
// type of the list it is given. Pairing a list with the wrong reader would cast its entries to the
// wrong type.
int16_t record_entry_value(const void* entry)
{
    return static_cast<const RECORD_ENTRY*>(entry)->value;
}

int16_t career_entry_value(const void* entry)
{
    return static_cast<const CAREER_RECORD_ENTRY*>(entry)->value;
}

const char* sub_league_name(const LEAGUE* league, const TEAM* team)
{
    if (!league || !team)
        return "";
    const auto* sub = static_cast<const SUB_LEAGUE*>(league->sub_leagues.get(team->sub_league_id));
    return sub ? sub->name.c_str() : "";
}

}  // namespace

// A null player gives an empty text, and a player without a first name gives the last name alone,
// with no stray dot.
KELM_STRING player_short_name(const PLAYER* player)
{
    KELM_STRING text;
    if (!player)
        return text;
    const char* first = player->get_first_name().c_str();
    if (first && first[0]) {
        const char initial[2] = {first[0], 0};
        text.append(initial);
        text.append(". ");
    }
    text.append(player->get_last_name().c_str());
    return text;
}

// The closing space belongs to the sentence, because the game notes string the sentences together
// without adding a separator. A null name or scope is written as nothing.
KELM_STRING make_single_game_record_sentence(int category, const char* name, bool tied, const char* scope,
                                             int32_t value)
{
    // Built piece by piece: a name holding "%n" stays as it is.
    KELM_STRING text(name ? name : "");
    text.append(tied ? " ties the " : " sets the ");
    text.append(scope ? scope : "");
    text.append(" game record for ");
    text.append(single_game_category_text(category));
    text.append(" with ");
    text.append_int(value);
    text.append(". ");
    return text;
}

KELM_STRING make_record_list_sentence(const PLAYER* player, int32_t kind, int32_t rank_code, int32_t value,
                                      const PLAYER* tied_with, const LEAGUE* league)
{
    // The code packs place and tie into one number: 31 is third place, tied, and 110 is eleventh
    // place with no tie.
    const int32_t rank = rank_code / 10;
    const bool tie = rank_code % 10 == 1;
    const bool career = kind >= CAREER_RECORD_STAT_COUNT;
    // First place has wordings of its own, since "sets the record" replaces "now has the 1st
    // most". Kinds from 11 on choose the career wording of each pair.
    const char* templ;
    if (rank == 1)
        templ = career ? (tie ? "%n ties %o for most career %c with %a." : "%n sets the all-time record for career %c with %a.")
                       : (tie ? "%n ties %o for the season record for %c with %a." : "%n sets the season record for %c with %a.");
    else
        templ = career ? (tie ? "%n ties %o for %p most %c with %a." : "%n now has the %p most career %c with %a.")
                       : (tie ? "%n ties %o for the %p most %c in a season with %a."
                              : "%n now has the %p most %c in a season with %a.");
    // One pass over the template: what a token brings in is never read
    // again, so names holding "%a" or "%c" stay as they are.
    KELM_STRING text;
    char plain[2] = {0, 0};
    for (const char* p = templ; *p; ++p) {
        // A percent sign at the very end has no letter after it and is copied as plain text.
        if (p[0] == '%' && p[1]) {
            bool replaced = true;
            switch (p[1]) {
            case 'n': text.append(player_short_name(player).c_str()); break;
            case 'f': text.append(player ? player->get_first_name().c_str() : ""); break;
            case 'o':
                // Without a tied player the token stays in the text as "%o", so a tie code should
                // come with the player tied.
                if (tied_with)
                    text.append(player_short_name(tied_with).c_str());
                else
                    replaced = false;
                break;
            case 'c': text.append(list_category_text(kind)); break;
            case 'l': text.append(league ? league->name.c_str() : ""); break;
            case 'a': text.append_int(value); break;
            case 'p': text.append(ordinal_text(rank)); break;
            default: replaced = false; break;
            }
            // The extra step passes over the token's letter, and the loop's own step moves on from
            // there. An unknown token is not skipped: its percent sign is copied now and its
            // letter on the next turn.
            if (replaced) {
                ++p;
                continue;
            }
        }
        plain[0] = *p;
        text.append(plain);
    }
    return text;
}

// Tells a place in a season or career list to the ticker and to the narration. An unknown player
// ends it before either is told.
void GAME::announce_record(int32_t player_id, int32_t kind, int32_t rank_code, int32_t value, int32_t tied_id)
{
    DATABASE* database = current_database;
    PLAYER* player = database ? database->get_player(player_id) : nullptr;
    if (!player)
        return;
    // The database cannot be null here, since the player was just found in it. A tied id of 0 or
    // less stands for nobody.
    const PLAYER* tied_with = tied_id > 0 ? database->get_player(tied_id) : nullptr;
    const KELM_STRING text = make_record_list_sentence(player, kind, rank_code, value, tied_with, league);
    add_ticker_event(teams[0] && player->team_id == teams[0]->team_id ? 0 : 1, text.c_str());
    narrate_season_record(player_id, tied_id, kind, rank_code, value);
}

// Enters the event's counts in the single-game books and announces the records among them, then
// goes on to the season and career lists. The counts are read from the lines as they stand, so the
// play must be recorded before this call. The result tells of single-game announcements only; a
// season record alone still gives false.
bool GAME::check_single_game_records(PLAYER* player, TEAM* team, int32_t event)
{
    if (!player || !team || !scheduled_game || player->is_ghost_player)
        return false;
    const int32_t type = scheduled_game->game_type;
    if (type != GAME_TYPE_REGULAR_SEASON && type != GAME_TYPE_PLAYOFF)
        return false;
    const EVENT_TESTS* tests = tests_of(event);
    if (!tests)
        return false;
    const int side = team == teams[0] ? 0 : 1;
    // The variant selects the list by game type and innings, so an extra-inning performance is
    // compared only with others of its kind.
    const int variant = get_record_variant(type, scheduled_game->innings);
    bool announced = false;
    for (int category : tests->categories) {
        if (category < 0)
            break;
        PLAYER* subject = player;
        TEAM* subject_team = team;
        int32_t value;
        if (is_pitcher_category(category)) {
            // The batting team is on one side, so the pitcher's record goes to the book of the
            // other. The pitcher is taken as he is now, which means the check has to run before he
            // is replaced.
            subject = pitcher;
            subject_team = teams[1 - side];
            // Skipping instead of stopping matters for a strikeout, whose row still has the
            // batter's at bats to test after the pitcher's category.
            if (!subject || subject->is_ghost_player)
                continue;
            value = pitching_count(subject->game_block.game_pitching_line, category);
        } else {
            value = batting_count(subject->game_block.game_batting_line, category);
        }
        // A zero must not enter a list that still has room, since can_enter would let it pass.
        if (value <= 0)
            continue;
        bool sub_league_announced = false;
        bool is_record = false;
        bool is_tie = false;
        // The league's book comes first because its announcement silences the team's for the same
        // statistic. In the sentence it goes by the name of the sub-league.
        RECORD_BOOK* books[2] = {league ? league->game_records : nullptr, &subject_team->record_book};
        for (int b = 0; b < 2; b++) {
            RECORD_BOOK* book = books[b];
            if (!book || !can_enter(book->get_list(category, variant), RECORD_BOOK_LIST_LENGTH, value, record_entry_value))
                continue;
            // False means there is nothing to announce, not that nothing was stored: a modest
            // count can take a place in an open list without being called a record.
            if (!book->add_single_game_record(subject, category, value, scheduled_game, &is_record, &is_tie))
                continue;
            // This test has to stay behind the add: the team's book must keep the performance even
            // when the sub-league's announcement makes a second one needless.
            if (b == 1 && sub_league_announced)
                continue;
            sub_league_announced = b == 0;
            KELM_STRING scope(b == 0 ? sub_league_name(league, subject_team) : subject_team->get_team_name(false));
            scope.append(type == GAME_TYPE_PLAYOFF ? " playoff" : " regular season");
            if (scheduled_game->innings > 9)
                scope.append(" extra-inning");
            const KELM_STRING name =
                is_pitcher_category(category) ? subject->get_full_name(false) : player_short_name(subject);
            const KELM_STRING sentence =
                make_single_game_record_sentence(category, name.c_str(), is_tie, scope.c_str(), value);
            game_notes.append(sentence.c_str());
            add_ticker_event(subject_team == teams[0] ? 0 : 1, sentence.c_str());
            narrate_game_record(subject->id, category, b == 1 ? 1 : 0, is_tie ? 1 : 0, value);
            announced = true;
        }
    }
    // Runs whether or not a single-game record was announced, but not for minor leagues or playoff
    // games. Event 1 is tested on list 9, a pitching statistic, so the pitcher takes the batter's
    // place; the callee returns at once if there is none.
    if (type == GAME_TYPE_REGULAR_SEASON && league && league->parent_league_id == 0)
        check_season_records(event == 1 ? pitcher : player, event);
    return announced;
}

// Returns what the player's career held before this game. It is worked out on the first request
// and found again afterwards, so the career lines are not summed at every play.
GAME_CAREER_BASE* GAME::career_base_of(PLAYER* player)
{
    for (int32_t i = 0; i < career_base_count; i++)
        if (career_bases[i].player == player)
            return &career_bases[i];
    // Once the table is full, further players share the spare entry. It is not searched, so it is
    // worked out anew on each call and holds good only until the next one.
    GAME_CAREER_BASE* base = career_base_count < GAME_CAREER_BASES ? &career_bases[career_base_count++] : &spare_career_base;
    *base = GAME_CAREER_BASE{};
    base->player = player;
    // His career now, less what this game has added to it so far: the
    // career lines include the season's, which takes every play as it comes.
    // The career is summed over the lines his career totals take (the
    // league's regular-season and unsplit lines), the list counts only.
    const int32_t league_id = league ? league->league_id : 0;
    // League id 0 accepts the lines of any league; otherwise lines from other leagues stay out, as
    // do splits other than 0 and 1.
    auto counted = [league_id](int32_t line_league, uint8_t split) {
        return (league_id == 0 || line_league == league_id) && (split == 1 || split == 0);
    };
    for (int32_t i = 0; i < player->batting_lines.count; i++) {
        const auto* line = static_cast<const BASIC_BATTING_STATS*>(player->batting_lines.get(i));
        if (line && counted(line->league_id, line->split_id))
            for (int32_t k = 0; k < CAREER_RECORD_STAT_COUNT; k++)
                if (!is_pitching_kind(k))
                    base->totals[k] += batting_list_count(line, k);
    }
    for (int32_t i = 0; i < player->pitching_lines.count; i++) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(player->pitching_lines.get(i));
        if (line && counted(line->league_id, line->split_id))
            for (int32_t k = 0; k < CAREER_RECORD_STAT_COUNT; k++)
                if (is_pitching_kind(k))
                    base->totals[k] += pitching_list_count(line, k);
    }
    // Taking the game line off makes the base the same whenever it is worked out. If the lines sum
    // to 2991 hits after his first hit today, the base is 2990; after his second it would be 2992
    // - 2, again 2990.
    for (int32_t k = 0; k < CAREER_RECORD_STAT_COUNT; k++)
        base->totals[k] -= is_pitching_kind(k) ? pitching_list_count(player->game_block.game_pitching_line, k)
                                               : batting_list_count(player->game_block.game_batting_line, k);
    return base;
}

namespace {

// The record news tells the totals that broke the record: the season's
// line, or the career's in the league.
void show_record_totals(PLAYER* player, bool pitching, bool career, int32_t league_id)
{
    const PLAYER_GAME_BLOCK& block = player->game_block;
    if (pitching && career) {
        player->calc_career_pitching_stats(league_id, 1, 0, 0);
    } else if (pitching) {
        PITCHING_STATS& totals = player->totals.write_pitching();
        // The totals are emptied first so that older figures do not mix with the season's; without
        // a season line they stay empty.
        totals.clear();
        if (block.game_season_pitching_line)
            totals.add_game_stats(*block.game_season_pitching_line);
    } else if (career) {
        player->calc_career_batting_stats(league_id, 1, 0, 0, 0);
    } else {
        BATTING_STATS& totals = player->totals.write_batting();
        totals.clear();
        if (block.game_season_batting_line)
            totals.add_game_stats(*block.game_season_batting_line);
    }
}

}  // namespace

// Compares the player's season total and then his career total with the league's lists, for the
// statistics of the event's row. Unlike its caller it also accepts playoff games, so the limit to
// regular-season games of top leagues lies with the caller.
void GAME::check_season_records(PLAYER* player, int32_t event)
{
    if (!player || !scheduled_game || player->is_ghost_player || !league || !league->career_records)
        return;
    const int32_t type = scheduled_game->game_type;
    if (type != GAME_TYPE_REGULAR_SEASON && type != GAME_TYPE_PLAYOFF)
        return;
    const EVENT_TESTS* tests = tests_of(event);
    if (!tests)
        return;
    CAREER_RECORD_BOOK* book = league->career_records;
    // Fetched only when the career pass needs it, then kept for the row's second statistic.
    GAME_CAREER_BASE* base = nullptr;
    for (int pass = 0; pass < 2; pass++) {  // the season's lists, then the career's
        for (int32_t season_kind : tests->season_lists) {
            if (season_kind < 0)
                break;
            // Moves a season kind to its career twin in the second pass: 3, home runs, becomes 14.
            const int32_t kind = season_kind + pass * CAREER_RECORD_STAT_COUNT;
            const bool pitching = is_pitching_kind(kind);
            const int32_t game_count = pitching ? pitching_list_count(player->game_block.game_pitching_line, kind)
                                                : batting_list_count(player->game_block.game_batting_line, kind);
            int32_t total;
            if (pass == 0) {
                // The season line already holds this game's plays, so the game count is not added
                // to it; the career base leaves them out and needs it.
                total = pitching ? pitching_list_count(player->game_block.game_season_pitching_line, kind)
                                 : batting_list_count(player->game_block.game_season_batting_line, kind);
            } else {
                if (!base)
                    base = career_base_of(player);
                // The base has one total per statistic, not per list, so it is indexed by the
                // season kind in both passes.
                total = base->totals[season_kind] + game_count;
            }
            if (total <= 0 || !can_enter(&book->lists[kind], CAREER_RECORD_BOOK::capacity_of(kind), total, career_entry_value))
                continue;
            CAREER_RECORD_RESULT result;
            if (!book->update(player->id, player->team_id, kind, total, &result))
                continue;
            const int32_t rank_code = result.rank * 10 + (result.tie ? 1 : 0);
            announce_record(player->id, kind, rank_code, total, result.next_player_id);
            const int32_t stat = kind % CAREER_RECORD_STAT_COUNT;
            // The ticker gets each place gained in a list, but news goes out only for a new record
            // in hits, home runs, wins or strikeouts.
            if (result.new_record && (stat == 0 || stat == 3 || stat == 8 || stat == 9)) {
                // Has to come before the news, which tells the totals prepared here.
                show_record_totals(player, pitching, pass == 1, league->league_id);
                send_record_broken_news(player, this, kind, result.next_player_id);
            }
        }
    }
}
