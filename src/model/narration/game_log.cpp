// The scorer's log of a game: one tagged line per pitch, play, runner
// movement, substitution and half inning, written to log_<id>.txt. An
// entry keeps the values its line reads when it is made; the text is made
// when the log is written, when the Short-PbP narration wants the line, or
// when a game file stores it.

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/narration/narration.h"
#include "model/play/hit_locations.h"
#include "model/play/play_codes.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/clamp16.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "platform/number_texts.h"

namespace {

// The longest text a Short-PbP line may take.
constexpr int32_t SHORT_LINE_LIMIT = 2048;
// A logged nine-inning game makes about five hundred entries: the log takes
// room for a long game at its first entry instead of growing ten times.
constexpr size_t LOG_ENTRIES_RESERVED = 768;

// Both logging paths, event entries and ready-made text entries, add through here, so the two
// kinds share one vector and keep the order in which they were made.
void append_log_entry(std::vector<GAME_LOG_ENTRY>& log, const GAME_LOG_ENTRY& entry)
{
    // Testing the capacity and not the size limits the reservation to a vector that has no storage
    // yet. A log that was cleared but kept its storage is not reserved again, and past 768 entries
    // the vector grows in its usual way.
    if (log.capacity() == 0)
        log.reserve(LOG_ENTRIES_RESERVED);
    log.push_back(entry);
}

// The batted-ball types of the location tables.

const char* const POSITION_SHORT[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The kinds accepted here are the ones format_log_entry has a case for: 0 to 36 without 10, 19, 31
// and 35. Keep the two in step. A kind added only to the switch is dropped by add_log_line before
// an entry exists, and one added only here makes an entry that yields no text.
bool kind_has_line(int32_t kind)
{
    return kind >= 0 && kind <= 36 && kind != 10 && kind != 19 && kind != 31 && kind != 35;
}

// The handlers pass an event's values first to fifth; the scorer's line
// reads them as its details. The first value is the outcome or the moving
// distance (detail 5) and the rest follow from detail 1, except for the
// ground-ball out, whose first value is the way the out was made (detail
// 1) and whose second is the base of the play (detail 5).
void map_details(int32_t kind, const int32_t v[5], int32_t d[6])
{
    // Detail 0 belongs to text entries, where it is an index into log_texts. Event kinds leave it
    // at zero and no event line reads it.
    d[0] = 0;
    // With the values 4, 1, 0, 0, 0 a kind 13 entry gets detail 1 = 4 (the way) and detail 5 = 1
    // (the base). The same values under another kind give detail 5 = 4 and detail 1 = 1, so a
    // handler's argument order matters.
    if (kind == 13) {
        d[1] = v[0], d[5] = v[1], d[2] = v[2], d[3] = v[3], d[4] = v[4];
        return;
    }
    d[5] = v[0], d[1] = v[1], d[2] = v[2], d[3] = v[3], d[4] = v[4];
}

// Saturates instead of wrapping, as entries hold these values in narrow fields: 200 becomes 127,
// where a plain cast would give -56.
int8_t clamp8(int32_t value)
{
    return static_cast<int8_t>(value < -128 ? -128 : value > 127 ? 127 : value);
}
// A thin appender over the caller's string. It holds a reference, so the string must outlive it,
// and the helpers below can each add their piece to the same line without returning text.
struct LINE {
    KELM_STRING& text;
    void add(const char* piece) { text.append(piece); }
    void add_int(int32_t value) { text.append_int(value); }
};

// The count is the one before the pitch, as the entry stored it. With two balls and one strike the
// line opens "2-1: ", or "2-1 Pitch: " in the short form.
void count_prefix(LINE& line, const GAME_LOG_ENTRY& e, bool short_form)
{
    line.add_int(e.balls);
    line.add("-");
    line.add_int(e.strikes);
    line.add(short_form ? " Pitch: " : ": ");
}

// ", count goes to " and the count after the pitch; a foul adds a strike
// only below two.
void count_suffix(LINE& line, const GAME_LOG_ENTRY& e, int32_t added_ball, int32_t added_strike)
{
    line.add(", count goes to ");
    line.add_int(e.balls + added_ball);
    line.add("-");
    line.add_int(e.strikes + added_strike);
}

// The upper bound is inclusive: HIT_LOCATION_BEHIND_PLATE is itself a location with a code. The
// foul line uses this test to choose between the code and "UNKNOWN " followed by the raw number.
bool has_location_code(int32_t index)
{
    return index >= 0 && index <= HIT_LOCATION_BEHIND_PLATE;
}

void location_code(LINE& line, int32_t index)
{
    line.add(hit_location_code(index));
}

// Opens with its own blank and bracket, so callers need no separator before it. A ball type
// outside the four named ones drops the type words and leaves just the location code in the
// brackets.
void batted_ball_suffix(LINE& line, const GAME_LOG_ENTRY& e)
{
    switch (e.ball_type) {
    case BALL_GROUNDBALL: line.add(" (Groundball, "); break;
    case BALL_LINE_DRIVE: line.add(" (Line Drive, "); break;
    case BALL_FLYBALL: line.add(" (Flyball, "); break;
    case BALL_POPUP: line.add(" (Popup, "); break;
    default: line.add(" ("); break;
    }
    location_code(line, e.ball_location);
    line.add(")");
}

// Used for bunt outs. Equal numbers mean one fielder did it alone: 3 and 3 give "U3", while 1 and
// 3 give "1-3".
void fielder_pair(LINE& line, int32_t first, int32_t second)
{
    if (first == second) {
        line.add("U");
        line.add_int(first);
        return;
    }
    line.add_int(first);
    line.add("-");
    line.add_int(second);
}

void chain_of_two(LINE& line, const GAME_LOG_ENTRY& e)
{
    line.add_int(e.fielder);
    line.add("-");
    line.add_int(e.receiver);
}

// Extends the two-man chain, so fielder 6, receiver 4 and third fielder 3 read "6-4-3".
void chain_of_three(LINE& line, const GAME_LOG_ENTRY& e)
{
    chain_of_two(line, e);
    line.add("-");
    line.add_int(e.third_fielder);
}

// The entry holds a pointer to the player and not his name. The link is fetched when the text is
// made, which for a log entry can be long after the event, so the player object has to live until
// the log has been written. An entry without a player adds nothing.
void player_link(LINE& line, const GAME_LOG_ENTRY& e)
{
    line.add(e.player ? e.player->get_html_link() : "");
}

// Side 1 is the home team, matching the home_batting flag and the order of the runs in an entry. A
// side out of range or a missing team gives an empty name, so the rest of the line is still made.
const char* team_name(const GAME& game, int side, bool nickname)
{
    const TEAM* team = side >= 0 && side < 2 ? game.teams[side] : nullptr;
    return team ? team->get_team_name(nickname) : "";
}

void fly_out(LINE& line, const GAME_LOG_ENTRY& e)
{
    line.add(" Fly out, F");
    line.add_int(e.fielder);
    line.add(" ");
    batted_ball_suffix(line, e);
}

// Detail 5 is the base of the play, detail 1 the way the out was made, and detail 2 is 1 when the
// runner beat the throw. A play at first is a plain ground out; another base makes it a fielder's
// choice.
void ground_out_line(LINE& line, const GAME_LOG_ENTRY& e)
{
    const int32_t* d = e.details;
    if (d[5] == 1) {
        line.add("Ground out ");
    } else {
        line.add(d[2] == 1 ? "Fielders Choice attempt at " : "Fielders Choice at ");
        // Base 4 is home plate, which has a name and not an ordinal.
        line.add(d[5] == 4 ? "home" : ordinal_text(d[5]));
        line.add(d[2] == 1 ? ", Runner SAFE. " : ", ");
    }
    // The engine's own unassisted way (5) is one of the ways the fielder
    // makes the out alone.
    const bool alone = e.receiver == 0 || d[1] == 3 || d[1] == 5 || d[1] == 11 || d[1] == 12 || d[1] == 13;
    if (alone) {
        line.add("U");
        line.add_int(e.fielder);
    } else if (d[1] == 4) {
        // Way 4 puts the pitcher in front of the pair: fielder 4 and receiver 3 read "1-4-3".
        line.add("1-");
        chain_of_two(line, e);
    } else {
        chain_of_two(line, e);
    }
    batted_ball_suffix(line, e);
}

// Detail 1 is the way the play went and picks the wording and the fielder chain. Detail 3 set to 1
// means just one out was made, which turns most ground-ball ways into a fielder's choice. A way
// with no case of its own leaves only the batted-ball suffix.
void double_play_line(LINE& line, const GAME_LOG_ENTRY& e)
{
    const int32_t* d = e.details;
    const bool one_out = d[3] == 1;
    switch (d[1]) {
    case 0:
        // Detail 2 set to 1 means the ball was only caught, with no second out. The early return
        // matters, since fly_out adds the batted-ball suffix itself and falling through to the end
        // would print it twice.
        if (d[2] == 1) {
            fly_out(line, e);
            return;
        }
        line.add("Lined into DP, U");
        line.add_int(e.fielder);
        break;
    case 1:
        if (d[2] == 1) {
            fly_out(line, e);
            return;
        }
        line.add("Lined into DP, ");
        chain_of_two(line, e);
        break;
    case 17:
        line.add(one_out ? "Grounds into fielders choice " : "Grounds into double play, ");
        // With one out the chain stops at the receiver, so 6, 4 and 3 read "6-4"; with two outs
        // the third fielder joins and it reads "6-4-3".
        one_out ? chain_of_two(line, e) : chain_of_three(line, e);
        break;
    case 18:
    case 20:
    case 24:
        line.add(one_out ? "Fielders Choice at 2nd, " : "Grounds into double play, ");
        one_out ? chain_of_two(line, e) : chain_of_three(line, e);
        break;
    case 19:
    case 22:
        // The fielder takes the first out himself here. With both outs made, fielder 4 reads
        // "U4-3", the 3 being fixed text and not the stored receiver. With one out, detail 5 names
        // the base he covered.
        if (one_out) {
            line.add("Fielders Choice at ");
            line.add(ordinal_text(d[5]));
            line.add(", U");
            line.add_int(e.fielder);
        } else {
            line.add("Grounds into double play, U");
            line.add_int(e.fielder);
            line.add("-3");
        }
        break;
    case 21:
        line.add(one_out ? "Grounds out, U" : "Grounds into double play, U");
        line.add_int(e.fielder);
        if (!one_out)
            line.add("-6");
        break;
    default:
        break;
    }
    batted_ball_suffix(line, e);
}

void triple_play_line(LINE& line, const GAME_LOG_ENTRY& e)
{
    const int32_t* d = e.details;
    if (d[1] == 23) {
        line.add(d[5] == 1 ? "Grounds into DOUBLE play, " : "Grounds into TRIPLE play, ");
        line.add("U");
        line.add_int(e.fielder);
        line.add("-");
        line.add_int(e.receiver);
        if (d[5] == 1) {
            line.add("-");
            line.add_int(e.third_fielder);
        }
    } else if (d[1] == 3) {
        line.add("Lines into TRIPLE play, U");
        line.add_int(e.fielder);
    } else if (d[1] == 2) {
        line.add("Lines into TRIPLE play, ");
        line.add_int(e.fielder);
        // When the catcher of the liner also made the second out, his number is written once: 6, 6
        // and 3 give "6-3", while 6, 4 and 3 give "6-4-3".
        if (e.receiver != e.fielder) {
            line.add("-");
            line.add_int(e.receiver);
        }
        line.add("-");
        line.add_int(e.third_fielder);
    }
    batted_ball_suffix(line, e);
}

// Detail 5 is the position of the fielder charged, written after the "E". Only the first two
// kinds, where the batter reaches on a batted ball, carry the count and the batted-ball suffix.
// The result is true even for an unknown kind, so such an entry still gets a line in the log,
// holding the tag and no words.
bool error_line(LINE& line, const GAME_LOG_ENTRY& e, bool short_form)
{
    const int32_t position = e.details[5];
    switch (e.details[1]) {
    case 0:
        count_prefix(line, e, short_form);
        line.add(e.ball_type == BALL_GROUNDBALL ? "Reached on error, E" : "Reached on Error, E");
        line.add_int(position);
        batted_ball_suffix(line, e);
        break;
    case 1:
        count_prefix(line, e, short_form);
        line.add("Reached on error, E");
        line.add_int(position);
        batted_ball_suffix(line, e);
        break;
    case 2: line.add("Error on foul ball, E"), line.add_int(position); break;
    case 3: line.add("Reached via error on receiving a throw, E"), line.add_int(position); break;
    case 4:
        line.add("Single, Error in OF, E");
        line.add_int(position);
        line.add(", batter to second base");
        break;
    case 5: line.add("Throwing error, E"), line.add_int(position); break;
    case 6: line.add("Throwing error on steal attempt, E"), line.add_int(position); break;
    default: break;  // an empty line
    }
    return true;
}

// The starting base counts from 0 for first, and detail 5 is the number of bases gained. From 1
// with 1 base is second to third; from 1 with 2 bases is a run. A runner on third scores whatever
// the distance says. The line is mostly the runner's name, so an entry without a player gives
// none, and so does a runner on first or second who gained no base.
bool runner_moves_line(LINE& line, const GAME_LOG_ENTRY& e)
{
    const int32_t from = e.details[1], bases = e.details[5];
    if (!e.present)
        return false;
    const char* where = nullptr;
    bool scores = false;
    if (from == 0 && bases == 1)
        where = " to second";
    else if (from == 0 && bases == 2)
        where = " to third";
    else if (from == 0 && bases == 3)
        scores = true;
    else if (from == 1 && bases == 1)
        where = " to third";
    else if (from == 1 && bases == 2)
        scores = true;
    else if (from == 2)
        scores = true;
    else
        return false;
    // Only a run is set in bold; a plain advance is the link followed by the base reached.
    if (scores) {
        line.add("<b>");
        player_link(line, e);
        line.add(" scores</b>");
    } else {
        player_link(line, e);
        line.add(where);
    }
    return true;
}

// Detail 1 is the base the runner left (0 for first), detail 2 marks a tag-up, detail 3 is the
// throw code and detail 5 is 1 for an out. A path that chooses no text returns false before the
// append at the end, so the null starting value never reaches it. Keep that true when adding a
// case.
bool extra_base_line(LINE& line, const GAME_LOG_ENTRY& e)
{
    const int32_t* d = e.details;
    const bool tag_up = d[2] == 1, out = d[5] == 1;
    const int32_t throw_kind = d[3];
    const char* text = nullptr;
    switch (d[1]) {
    case 0:
        text = out ? "Runner from 1st tags up, OUT at 2nd" : "Runner from 1st tags up, SAFE at 2nd";
        break;
    case 1:
        if (tag_up) {
            text = out ? "Runner from 2nd tags up, OUT at 3rd"
                       : throw_kind == 1 ? "Runner from 2nd tags up, SAFE at 3rd, no throw"
                                         : "Runner from 2nd tags up, SAFE at 3rd with throw";
        } else if (out) {
            text = "Runner from 2nd tries for 3rd, OUT!";
        } else {
            switch (throw_kind) {
            case 0: text = "Runner from 2nd tries for 3rd, SAFE, no throw or cutoff"; break;
            case 1: text = "Runner from 2nd tries for 3rd, SAFE, throw made to third"; break;
            case 2: text = "Runner from 2nd tries for 3rd, SAFE, throw made at trailing runner, SAFE!"; break;
            case 3: text = "Runner from 2nd tries for 3rd, SAFE, throw made at trailing runner, OUT!"; break;
            default: return false;
            }
        }
        break;
    case 2:
        if (tag_up) {
            text = out ? "Runner from 3rd tags up, OUT at HOME"
                       : throw_kind == 0 ? "<b>Runner from 3rd tags up, SCORES, no throw</b>"
                                         : "<b>Runner from 3rd tags up, SCORES, throw made</b>";
        } else if (out) {
            switch (throw_kind) {
            case 1: text = "Runner from 2nd tries for 3rd, throw and SAFE!"; break;
            case 2: text = "Runner from 2nd tries for 3rd, throw and OUT! Double Play!"; break;
            case 3: text = "<b>Runner from 2nd tries for 3rd, throw and ERROR! Runner scores!</b>"; break;
            default: text = "Runner from 3rd tries for Home, throw and OUT!"; break;
            }
        } else if (throw_kind == 0) {
            text = "<b>Runner from 3rd tries for Home, SAFE, no throw or cutoff</b>";
        } else if (throw_kind == 1) {
            text = "<b>Runner from 3rd tries for Home, SAFE, throw made home</b>";
        } else if (throw_kind == 2 || throw_kind == 3) {
            // Throw codes 2 and 3 mean the ball went after the trailing runner, safe for 2 and out
            // for 3. Detail 4 then says where: 0 for second, 1 for third. Another value gives no
            // line.
            const bool trailing_safe = throw_kind == 2;
            if (d[4] == 0)
                text = trailing_safe ? "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE at second!</b>"
                                     : "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT at second!</b>";
            else if (d[4] == 1)
                text = trailing_safe ? "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, SAFE at third!</b>"
                                     : "<b>Runner from 3rd tries for Home, SAFE, throw made at trailing runner, OUT at third!</b>";
            else
                return false;
        } else {
            return false;
        }
        break;
    default: return false;
    }
    line.add(text);
    return true;
}

// The base counts from 1 and is the one the runner leaves, so 1 is a steal of second and 3 a steal
// of home. The runner and pickoff lines count from 0, and add_log_line looks up the player to
// match each numbering.
bool steal_line(LINE& line, const GAME_LOG_ENTRY& e, bool short_form)
{
    const int32_t base = e.details[1];
    const bool out = e.details[5] == 1;
    switch (base) {
    case 1:
        player_link(line, e);
        line.add(out ? " is caught stealing 2nd base" : " steals 2nd base");
        break;
    case 2:
        player_link(line, e);
        line.add(out ? " is caught stealing 3rd base" : " steals 3rd base");
        break;
    case 3:
        if (e.squeeze)
            line.add("Squeeze bunt is on, ");
        else
            line.add("<b>Steal of home, ");
        player_link(line, e);
        line.add(out ? " is out" : " is safe</b>");
        break;
    default: return false;
    }
    // A strike-'em-out-throw-'em-out play: the strikeout gets its own line.
    if (e.details[3] == 1) {
        // An entry carries just one tag, so the second line of the log has to bring its own: the
        // line break and "[%N]" are written into the text, and one entry becomes two lines in the
        // file. The tag must stay equal to the one log_tag_prefix gives for 3. The short form uses
        // the "(nl)" mark instead.
        line.add(short_form ? "(nl)" : "\n[%N]\t");
        line.add(base == 1 ? "A strikeout!" : base == 2 ? "That's a strikeout!" : "Strikeout!");
    }
    return true;
}

// The base counts from 0 for first. An unknown outcome returns false after part of the text has
// been added, which does no harm because callers drop the text of an entry that returns false.
bool pickoff_line(LINE& line, const GAME_LOG_ENTRY& e)
{
    static const char* const BASES[] = {"First", "Second", "Third"};
    const int32_t base = e.details[1], outcome = e.details[5];
    if (base < 0 || base > 2 || !e.present)
        return false;
    // The background flag is the game's auto_play at the time of the throw. In such games a throw
    // that changed nothing gets no line, while outs and errors are still told.
    if (outcome == 0 && e.background)
        return false;
    line.add("Pickoff Throw to ");
    line.add(BASES[base]);
    switch (outcome) {
    case 0: line.add(" - No movement."); break;
    case 1: line.add(" - Out!"); break;
    case 2: line.add(" - Error! E1"); break;
    default: return false;
    }
    return true;
}

// Detail 1 says what became of the pitch: 0 a ball, 1 a miss, 2 a foul, 3 a ball in play. For a
// miss or a foul, detail 5 marks the third strike. For a ball in play the same detail is the kind
// of bunt play and detail 2 its result. Other values leave the count prefix as the whole line.
bool bunt_line(LINE& line, const GAME_LOG_ENTRY& e, bool short_form)
{
    const int32_t* d = e.details;
    count_prefix(line, e, short_form);
    switch (d[1]) {
    case 0: line.add("Ball"); return true;
    case 1: line.add(d[5] ? "Bunt missed, Strikeout!" : "Bunt missed!"); return true;
    case 2:
        line.add("Bunted foul");
        if (d[5] == 1)
            line.add(", Strikeout!");
        return true;
    case 3: break;
    default: return true;
    }
    const int32_t result = d[2];
    // For results where the out is credited to fielders: the text, a blank, then the pair, as in
    // "Bunt for hit - play at first, batter OUT! 1-3".
    auto with_pair = [&](const char* text) {
        line.add(text);
        line.add(" ");
        fielder_pair(line, e.fielder, e.receiver);
    };
    switch (d[5]) {
    case 0:
        if (result == 0)
            line.add("Bunt for hit - play at first, batter safe!");
        else if (result == 1)
            with_pair("Bunt for hit - play at first, batter OUT!");
        break;
    case 1:
        if (result == 0)
            line.add("Sac Bunt - play at first, batter safe!");
        else if (result == 1)
            with_pair("Sac Bunt - play at first, batter OUT!");
        break;
    case 2:
    case 3: {
        const bool second = d[5] == 2;
        if (result == 0)
            line.add(second ? "Sac Bunt - play at second, runner safe!" : "Sac Bunt - play at third, runner safe!");
        else if (result == 1)
            with_pair(second ? "Sac Bunt - play at second, runner OUT!" : "Sac Bunt - play at third, runner OUT!");
        else if (result == 2)
            line.add(second ? "Sac Bunt - play at second, runner OUT -> throw to first, DP!"
                            : "Sac Bunt - play at third, runner OUT -> throw to first, DP!");
        break;
    }
    case 4:
        // The order of the results differs from the other plays: 1 is the out at first and 2 the
        // runner scoring at home. A result outside 0 to 2 is read as the runner being out at the
        // plate, whereas the plays above add nothing for an unlisted result.
        if (result == 0)
            line.add("Squeeze Bunt - play at first, runner scores, batter safe!");
        else if (result == 2)
            line.add("<b>Squeeze Bunt - play home, runner scores, batter safe!</b>");
        else if (result == 1)
            with_pair("Squeeze Bunt - play at first, runner scores, batter OUT!");
        else
            with_pair("Squeeze Bunt - play home, runner OUT, batter safe!");
        break;
    case 5:
        if (result == 1) {
            with_pair("Bunt - Flyout - DP at third!");
        } else {
            line.add("Bunt - Flyout! F");
            line.add_int(e.fielder);
        }
        break;
    default: break;
    }
    return true;
}

// The out flag changes the wording only for kinds 2 and 3; the first two are outs by their nature.
bool unusual_line(LINE& line, const GAME_LOG_ENTRY& e)
{
    const bool out = e.details[5] == 1;
    switch (e.details[1]) {
    case 0: line.add("Hidden ball trick at third base, runner out!"); return true;
    case 1: line.add("SINGLE, but batter called out on appeal for missing first base!"); return true;
    case 2: line.add(out ? "SINGLE, thrown out at second!" : "SINGLE."); return true;
    case 3:
        line.add(out ? "Runner from 2nd tries for 3rd, OUT after rundown."
                     : "Runner from 2nd tries for 3rd, SAFE after rundown.");
        return true;
    default: return false;
    }
}

}  // namespace

// The tag number is chosen per kind in format_log_entry: 1 for the start of a half inning and the
// end of the game, 2 for a new batter, runner, pitcher or fielder, 4 for the half-inning summary
// and 3 for the rest. An unknown number gives no prefix.
const char* log_tag_prefix(int tag)
{
    switch (tag) {
    case 1: return "[%T]\t";
    case 2: return "[%B]\t";
    case 3: return "[%N]\t";
    case 4: return "[%F]\t";
    default: return "";
    }
}

// Builds the line from the entry, taking only the team names from the game, so it can run long
// after the play and as often as needed. The short form changes the count prefix, adds the new
// count after some pitches and swaps the line break of a steal. On false the text may hold a
// half-built line, so a caller must check the result before using it.
bool format_log_entry(const GAME& game, const GAME_LOG_ENTRY& e, bool short_form, KELM_STRING* text, int* tag)
{
    // The string is emptied and the tag set to 3 before the switch, so only kinds with another tag
    // have to set it.
    text->empty();
    *tag = 3;
    LINE line{*text};
    const int32_t* d = e.details;
    switch (e.kind) {
    case 0:
    case 1:
    case 2:
        count_prefix(line, e, short_form);
        line.add(e.kind == 0 ? "Called Strike" : e.kind == 1 ? "Swinging Strike" : "Ball");
        // A ball on 1-1 adds one ball and reads "count goes to 2-1"; either kind of strike on 1-1
        // gives "1-2".
        if (short_form)
            count_suffix(line, e, e.kind == 2 ? 1 : 0, e.kind == 2 ? 0 : 1);
        return true;
    case 3:
        count_prefix(line, e, short_form);
        line.add("Foul Ball, location: ");
        if (has_location_code(e.ball_location)) {
            location_code(line, e.ball_location);
        } else {
            line.add("UNKNOWN ");
            line.add_int(e.ball_location);
        }
        // With two strikes a foul leaves the count as it was, so no new count is told.
        if (short_form && e.strikes < 2)
            count_suffix(line, e, 0, 1);
        return true;
    case 4:
        count_prefix(line, e, short_form);
        line.add("Strikes out ");
        line.add(e.swung ? " swinging" : " looking");
        // Detail 1 is what happened after the third strike: 1 and 2 let the batter reach first, 3
        // is the throw from the catcher to first, and other values add nothing.
        if (d[1] == 1)
            line.add(" <b>wild pitch, reaches first!</b>");
        else if (d[1] == 2)
            line.add(" <b>passed ball, reaches first!</b>");
        else if (d[1] == 3)
            line.add(", 2-3 out at first.");
        return true;
    case 5:
        count_prefix(line, e, short_form);
        line.add(d[1] == 1 ? "Intentional Walk" : "Base on Balls");
        return true;
    case 6:
        count_prefix(line, e, short_form);
        line.add("Reaches on Catchers interference");
        return true;
    case 7:
        count_prefix(line, e, short_form);
        line.add("Hit by Pitch");
        return true;
    case 8:
        count_prefix(line, e, short_form);
        line.add("<b>SINGLE</b> ");
        batted_ball_suffix(line, e);
        if (d[1] == 1)
            line.add(" - OUT at second base trying to stretch hit.");
        else if (d[1] == 2 || d[1] == 3)
            line.add(" - runner OUT being hit by batted ball.");
        if (e.infield_hit)
            line.add(" (infield hit)");
        return true;
    case 9:
        count_prefix(line, e, short_form);
        line.add("<b>DOUBLE</b> ");
        batted_ball_suffix(line, e);
        if (d[1] == 1)
            line.add(" - OUT at third base trying to stretch hit.");
        return true;
    case 11:
        count_prefix(line, e, short_form);
        line.add("<b>TRIPLE</b> ");
        batted_ball_suffix(line, e);
        return true;
    case 12: {
        static const char* const KINDS[] = {" <b>SOLO HOME RUN</b> ", " <b>2-RUN HOME RUN</b> ",
                                            " <b>3-RUN HOME RUN</b> ", " <b>GRAND SLAM HOME RUN</b> "};
        count_prefix(line, e, short_form);
        // The index is the number of men on base before the hit, so two runners choose the 3-run
        // text. The cap at 3 keeps the index inside the table of four.
        line.add(KINDS[e.runners_before > 3 ? 3 : e.runners_before]);
        batted_ball_suffix(line, e);
        // A ball that stayed in the park gets no distance; other home runs show the stored number
        // of feet.
        if (d[1] == 1) {
            line.add(" (Inside the Park)");
        } else {
            line.add(", Distance : ");
            line.add_int(e.distance);
            line.add(" ft");
        }
        return true;
    }
    case 13:
        count_prefix(line, e, short_form);
        ground_out_line(line, e);
        return true;
    case 14:
        count_prefix(line, e, short_form);
        fly_out(line, e);
        return true;
    case 15:
        count_prefix(line, e, short_form);
        double_play_line(line, e);
        return true;
    case 16:
        count_prefix(line, e, short_form);
        triple_play_line(line, e);
        return true;
    case 17: return error_line(line, e, short_form);
    case 18: return runner_moves_line(line, e);
    case 20: return extra_base_line(line, e);
    case 21: return steal_line(line, e, short_form);
    case 22: line.add("Balk!"); return true;
    case 23: line.add("Wild Pitch!"); return true;
    case 24: line.add("Passed Ball!"); return true;
    case 25: return pickoff_line(line, e);
    case 26:
        // A catcher's throw has a line only at first base (detail 1 = 0) and only for an out (1)
        // or an error (2). A throw with no result is left out.
        if (d[1] != 0 || !e.present || (d[5] != 1 && d[5] != 2))
            return false;
        line.add(d[5] == 1 ? "Pickoff Throw by Catcher to First - Out!" : "Pickoff Throw by Catcher to First - Error! E2");
        return true;
    case 27: return bunt_line(line, e, short_form);
    case 28:
        *tag = 2;
        // Detail 1 below 1 announces a batter; 1 to 3 is the base a pinch runner takes over.
        // pinch_first, taken from the batter's position when the entry was made, picks the
        // wording.
        if (d[1] < 1) {
            line.add(e.pinch_first ? "Pinch Hitting: " : "Batting: ");
            line.add(bats_text(e.hand, false));
            line.add("HB ");
            player_link(line, e);
            return true;
        }
        if (d[1] > 3)
            return false;
        line.add("Pinch Runner at ");
        line.add(ordinal_text(d[1]));
        line.add(" ");
        player_link(line, e);
        line.add(": ");
        return true;
    case 29:
        *tag = 2;
        line.add("Pitching: ");
        line.add(bats_text(e.hand, false));
        line.add("HP ");
        player_link(line, e);
        return true;
    case 30:
        *tag = 2;
        if (d[1] < 1 || d[1] > 9 || !e.present)
            return false;
        line.add("Now ");
        // The outfield positions 7 to 9 read "in LF" and so on, the others "at SS". The check
        // above also keeps the index inside POSITION_SHORT.
        line.add(d[1] >= 7 ? "in " : "at ");
        line.add(POSITION_SHORT[d[1]]);
        line.add(": ");
        player_link(line, e);
        return true;
    case 32: {
        *tag = 1;
        // Runs and teams share one index, so the chosen side names the winner and his score
        // together: runs of 3 and 5 give side 1 and end the line with "5 to 3".
        const int winner = e.runs[1] > e.runs[0] ? 1 : 0;
        line.add("Game Over ... ");
        line.add(team_name(game, winner, false));
        line.add(" defeats ");
        line.add(team_name(game, 1 - winner, false));
        line.add(", ");
        line.add_int(e.runs[winner]);
        line.add(" to ");
        line.add_int(e.runs[1 - winner]);
        return true;
    }
    case 33:
        *tag = 4;
        line.add(e.home_batting ? "Bottom of the " : "Top of the ");
        line.add(ordinal_text(e.inning));
        line.add(" over -  ");
        // Runs, hits, errors and men left are those of the half inning alone, while the two scores
        // that follow are the game totals stored in the entry.
        line.add_int(e.half_runs);
        line.add(" run(s), ");
        line.add_int(e.half_hits);
        line.add(" hit(s), ");
        line.add_int(e.half_errors);
        line.add(" error(s), ");
        line.add_int(e.half_left);
        line.add(" left on base; ");
        line.add(team_name(game, 0, false));
        line.add(" ");
        line.add_int(e.runs[0]);
        line.add(" - ");
        line.add(team_name(game, 1, false));
        line.add(" ");
        line.add_int(e.runs[1]);
        return true;
    case 34:
        *tag = 1;
        line.add(e.home_batting ? "Bottom of the " : "Top of the ");
        line.add(ordinal_text(e.inning));
        line.add(" -  ");
        // The batting side and the pitching side are opposite teams, so the same flag is read both
        // ways round. The player linked at the end is the pitcher.
        line.add(team_name(game, e.home_batting ? 1 : 0, true));
        line.add(" batting - Pitching for ");
        line.add(team_name(game, e.home_batting ? 0 : 1, true));
        line.add(" : ");
        line.add(bats_text(e.hand, false));
        line.add("HP ");
        player_link(line, e);
        return true;
    case 36: return unusual_line(line, e);
    default: return false;
    }
}

// Takes a snapshot of the game's state for one event. Count, ball, fielders, runners and score are
// read from the game as it stands, so a handler must call this before it moves the runners or
// resets the play. In Short-PbP mode the text is made at once and no entry is kept; otherwise the
// entry goes to the log and its text waits.
void GAME::add_log_line(int32_t kind, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5)
{
    // A game keeps a log only when it writes one; the Short-PbP narration
    // asks for the same line as its text.
    if (!kind_has_line(kind) || !(write_log || short_pbp_text))
        return;
    GAME_LOG_ENTRY e;
    const int32_t values[5] = {v1, v2, v3, v4, v5};
    map_details(kind, values, e.details);
    const int32_t* d = e.details;
    e.kind = static_cast<int8_t>(kind);
    e.balls = clamp8(balls_before);
    e.strikes = clamp8(strikes_before);
    e.ball_type = clamp8(ball_type);
    e.ball_location = clamp16(ball_location);
    e.fielder = clamp8(fielder_position);
    e.receiver = clamp8(second_fielder);
    e.third_fielder = clamp8(third_fielder);
    e.swung = pitch_class == PITCH_SWINGING_STRIKE ? 1 : 0;
    e.infield_hit = infield_hit;
    // Counts the occupied bases in runner_before and not in runner, as the home run line needs the
    // bases as they were before the play: men on first and third give 2.
    e.runners_before = static_cast<uint8_t>((runner_before[0] ? 1 : 0) + (runner_before[1] ? 1 : 0) + (runner_before[2] ? 1 : 0));
    e.home_batting = batting_side == 1 ? 1 : 0;
    e.background = auto_play;
    e.squeeze = offence_intent == OFFENCE_SQUEEZE_BUNT || offence_intent == OFFENCE_SAFETY_SQUEEZE ? 1 : 0;
    e.distance = clamp16(home_run_distance);
    e.half_runs = inning_runs;
    e.half_hits = inning_hits;
    e.half_errors = clamp16(inning_error_count);
    e.half_left = inning_left_on_base;
    // Without a scheduled game, the inning and score keep the values a new entry starts with.
    if (scheduled_game) {
        e.inning = clamp16(scheduled_game->innings);
        e.runs[0] = clamp16(scheduled_game->runs[0]);
        e.runs[1] = clamp16(scheduled_game->runs[1]);
        // The inning summary counts the runs of the play that ended it.
        if (kind == 33)
            e.runs[batting_side & 1] = clamp16(e.runs[batting_side & 1] + scored_runner_count);
    }
    const PLAYER* named = nullptr;
    // Finds the player the line will name. Kinds 18 and 25 count bases from 0, kinds 21 and 28
    // from 1, hence the differing offsets. A base or position out of range leaves null, and
    // present then becomes 0, which makes the runner, pickoff and fielder lines return false.
    switch (kind) {
    case 18:
    case 25:
        named = d[1] >= 0 && d[1] <= 2 ? runner[d[1]] : nullptr;
        break;
    case 21:
        named = d[1] >= 1 && d[1] <= 3 ? runner[d[1] - 1] : nullptr;
        break;
    case 26:
        named = runner[0];
        break;
    case 28:
        if (d[1] < 1) {
            named = batter;
            e.hand = batter ? static_cast<int8_t>(batter->bats) : 0;
            e.pinch_first = batter && batter->game_block.game_position == 11 ? 1 : 0;
        } else if (d[1] <= 3) {
            named = runner[d[1] - 1];
        }
        break;
    case 29:
    case 34:
        named = pitcher;
        e.hand = pitcher ? static_cast<int8_t>(pitcher->throws) : 0;
        break;
    case 30:
        named = d[1] >= 1 && d[1] <= 9 ? get_player_at_position(d[1]) : nullptr;
        break;
    default:
        break;
    }
    e.player = named;
    e.present = named ? 1 : 0;

    if (short_pbp_text) {
        KELM_STRING text;
        int tag = 3;
        // The sound is queued only when there is a line to show, and before the text is added.
        if (format_log_entry(*this, e, true, &text, &tag)) {
            queue_short_pbp_sound(kind, d[1]);
            format_log_line_tag(text.c_str(), tag);
        }
        return;
    }
    append_log_entry(narration_state().log, e);
    // Counts event entries only, including those that later turn out to have no text. Lines that
    // come in through add_log_text are not counted.
    log_lines_written++;
}

// Takes finished text and sends it to one of two places: stripped of its markup into the Short-PbP
// narration, or with its tag prefix into the log. Null text is ignored.
void GAME::format_log_line_tag(const char* text, int tag)
{
    if (!text)
        return;
    if (short_pbp_text) {
        KELM_STRING line(text);
        // The cut comes before the tags are removed, so the limit counts the markup too. A tag
        // split by the cut has no closing bracket and is dropped to the end by the loop below.
        if (line.length() > SHORT_LINE_LIMIT)
            line.remove_range(SHORT_LINE_LIMIT, -1);
        // Tags go: a "<" drops everything up to and including the next ">".
        int32_t open = line.find("<");
        while (open >= 0) {
            const int32_t close = line.find(">", open);
            // "<b>SINGLE</b> " becomes "SINGLE ". After a removal the rest of the line has moved
            // up to the same place, so the next search starts there and not one further on.
            // Without a closing bracket the rest of the line goes.
            line.remove_range(open, close >= 0 ? close : line.length() - 1);
            open = line.find("<", open);
        }
        add_text(line.c_str());
        return;
    }
    add_log_text(log_tag_prefix(tag), text);
}

// Stores ready-made text, which unlike an event cannot be rebuilt from values. The string goes to
// log_texts and a small entry in the log points at it, so the line keeps its place among the
// events.
void GAME::add_log_text(const char* prefix, const char* text)
{
    GAME_NARRATION& state = narration_state();
    KELM_STRING line(prefix);
    line.append(text);
    GAME_LOG_ENTRY entry;
    entry.kind = LOG_ENTRY_TEXT;
    // The index is taken before the push, when the size is still the slot the new string will get.
    // Entries refer to it by number, so log_texts must not be reordered or trimmed while they
    // exist.
    entry.details[0] = int32_t(state.log_texts.size());
    state.log_texts.push_back(line);
    append_log_entry(state.log, entry);
}

// Counts entries and not lines: some entries have no text and a steal with a strikeout makes two
// lines. A game without narration state has none.
int32_t GAME::log_line_count() const
{
    return narration ? int32_t(narration->log.size()) : 0;
}

// False means there is no such entry. True with an empty string means the entry exists but has
// nothing to write, so a caller walking the log skips it and goes on.
bool GAME::log_line_text(int32_t index, KELM_STRING* out) const
{
    out->empty();
    if (!narration || index < 0 || index >= int32_t(narration->log.size()))
        return false;
    const GAME_LOG_ENTRY& entry = narration->log[size_t(index)];
    if (entry.kind == LOG_ENTRY_TEXT) {
        const int32_t at = entry.details[0];
        if (at >= 0 && at < int32_t(narration->log_texts.size()))
            out->set(narration->log_texts[size_t(at)].c_str());
        return true;
    }
    KELM_STRING text;
    int tag = 3;
    if (!format_log_entry(*this, entry, false, &text, &tag))
        return true;  // an entry without a line: an empty text, never written
    out->set(log_tag_prefix(tag));
    out->append(text.c_str());
    return true;
}

// Writes to a temporary name first and renames only after all lines are out and the file is
// closed. A failure on the way leaves an earlier log of the same game as it was. Without a league
// text folder or a scheduled game it returns false with no message, as there is no place or number
// for the file.
bool GAME::write_game_log_file()
{
    const FOLDER* folder = current_database ? current_database->league_text_folder : nullptr;
    if (!folder || !scheduled_game)
        return false;
    KELM_STRING name("log_");
    name.append_int(scheduled_game->game_id);
    name.append(".txt");
    KELM_STRING temporary(name.c_str());
    temporary.append(".tmp");
    FILE* file = folder->open_file("wb", temporary.c_str());
    if (!file) {
        add_to_log_file("game_log", (std::string("Could not create ") + name.c_str()).c_str());
        return false;
    }
    bool ok = true;
    KELM_STRING line;
    const int32_t count = log_line_count();
    for (int32_t i = 0; ok && i < count; i++) {
        log_line_text(i, &line);
        // Entries without a line come back empty and would otherwise leave blank lines in the
        // file.
        if (line.is_empty())
            continue;
        ok = std::fputs(line.c_str(), file) >= 0 && std::fputc('\n', file) != EOF;
    }
    // The call stands to the left of "&&" so that it runs even after a failed write; with the
    // order turned round, the file would stay open on failure. Output is buffered, so a full disk
    // may show up only at the flush or the close, and both results count.
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) {
        // The finished file takes the old one's place in one step.
        const std::string from = folder->get_file_path(temporary.c_str());
        const std::string to = folder->get_file_path(name.c_str());
        ok = std::rename(from.c_str(), to.c_str()) == 0;
    }
    // Reached by a failed write, flush, close or rename alike. The temporary file is removed so
    // that no partial log stays in the folder.
    if (!ok) {
        folder->delete_file(temporary.c_str());
        add_to_log_file("game_log", (std::string("Could not write ") + name.c_str()).c_str());
    }
    return ok;
}
