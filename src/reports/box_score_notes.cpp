/*
 * Builds the HTML notes that accompany one team's box score: substitutions, batting, base running
 * and fielding in one text, pitching in another. The notes go through NOTES, which fills cached
 * templates and appends the results to a single string. LISTED_NOTE sits on top of it and holds
 * back a caption until the first qualifying player, so a note without players leaves no trace.
 * Game figures come from the player's game block and the game itself, while season figures come
 * from totals on the player that have to be recalculated just before they are read. Line breaks
 * are tidied at the end, since a section cannot know whether another one follows.
 */
#include "reports/box_score_notes.h"

#include <algorithm>
#include <vector>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "platform/number_texts.h"
#include "reports/box_score_page.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// The notes of one team, with the four summary templates.
class NOTES {
public:
    void title(const char* text) { add(E_TEMPLATE_LINESCORES_SUMMARY_TITLE, "Title", text); }
    void text(const std::string& value) { add(E_TEMPLATE_LINESCORES_SUMMARY_TEXT, "Text", value.c_str()); }
    // A caption is followed by one blank; "Team LOB: " and "Hit Batsmen: "
    // carry theirs.
    void caption(const char* value)
    {
        // The added blank keeps the caption apart from the player or figure that follows directly.
        std::string text = value;
        if (text.empty() || text.back() != ' ')
            text += ' ';
        add(E_TEMPLATE_LINESCORES_SUMMARY_CAPTION, "Caption", text.c_str());
    }
    void br() { out += "<br>"; }
    // A player's name and link, made once for all the notes he appears in.
    void player(const PLAYER* player)
    {
        TEMPLATES_ENGINE* engine = TEMPLATES_ENGINE::load_template_from_cache(E_TEMPLATE_LINESCORES_SUMMARY_PLAYER);
        // A missing template leaves its piece out and the rest of the notes goes on.
        if (!engine)
            return;
        // Looked up by pointer. A null player is a valid key too and gets an entry with an empty
        // link.
        auto found = std::find_if(names.begin(), names.end(), [&](const NAME& name) { return name.player == player; });
        if (found == names.end()) {
            // The name is escaped before it is stored, so the stored form is ready for the page
            // and must not be escaped again.
            KELM_STRING escaped(box_score_name(player).c_str());
            escaped.escape_html();
            // The texts are copied into the entry within this statement, so nothing keeps a
            // pointer into a temporary.
            names.push_back({player, escaped.c_str(), player ? player->make_html_file_name().c_str() : ""});
            // push_back may move the vector's storage, which makes the old iterator unusable, so
            // it is taken anew.
            found = names.end() - 1;
        }
        engine->set_token("Player_Name", found->name.c_str());
        engine->set_token("Player_URL", found->url.c_str());
        out.append(engine->get_text(), engine->get_text_length());
    }
    std::string out;

private:
    struct NAME {
        const PLAYER* player;
        std::string name;
        std::string url;
    };
    // Lives as long as the notes of one team. A team has few players, so a linear search will do.
    std::vector<NAME> names;
    void add(int32_t index, const char* name, const char* value)
    {
        TEMPLATES_ENGINE* engine = TEMPLATES_ENGINE::load_template_from_cache(index);
        if (!engine)
            return;
        engine->set_text_token(name, value);
        // The text is copied out at once, because the engine comes from the cache and the next
        // note fills it again.
        out.append(engine->get_text(), engine->get_text_length());
    }
};

// The note shapes: every qualifying player is preceded by ", " but the
// first, which the caption precedes.
class LISTED_NOTE {
public:
    // Writes nothing yet. Both pointers are kept as they are, so the notes and the caption text
    // must outlive this object.
    LISTED_NOTE(NOTES* notes, const char* caption) : notes(notes), caption(caption) {}
    // Count and season shapes; season < 0: the count shape.
    void add(const PLAYER* player, int32_t count, int32_t season = -1)
    {
        begin_player(player, true);
        std::string text = " ";
        // Count shape: a count of 1 shows the name alone, a count of 3 adds " 3".
        if (season < 0) {
            if (count < 2)
                return;
            notes->text(text + std::to_string(count));
            return;
        }
        // Season shape: one steal in the game and 12 in the season give " (12)", two in the game
        // give " 2 (12)".
        if (count >= 2)
            text += std::string(std::to_string(count)) + " ";
        notes->text(text + "(" + std::to_string(season) + ")");
    }
    // A player followed by a text of the caller's.
    void add_text(const PLAYER* player, const std::string& text)
    {
        begin_player(player, true);
        notes->text(text);
    }
    // The event shape: no separator between players.
    void add_events(const PLAYER* player, int32_t count, int32_t season, const std::vector<std::string>& details)
    {
        begin_player(player, false);
        std::string text;
        // Two doubles in the game and 14 in the season give " 2 (14, first; second) ", with one
        // detail for each event; a single one leaves out the leading count.
        if (count >= 2)
            text += std::string(" ") + std::to_string(count);
        text += std::string(" (") + std::to_string(season) + ", ";
        for (size_t i = 0; i < details.size(); ++i)
            text += (i ? "; " : "") + details[i];
        // The blank after the bracket takes the place of the ", " that the other shapes put
        // between players.
        notes->text(text + ") ");
    }
    // "<br>" after a note that produced anything; true when it did.
    bool end()
    {
        // To be called once, after the last player; a note that never started adds no break.
        if (started)
            notes->br();
        return started;
    }
    // Set with the first player. It decides between caption and separator, and whether end writes
    // a break.
    bool started = false;

private:
    // The one place where a caption is written. The caption, or the separator, has to come before
    // the name, so each shape calls this before it adds its own text.
    void begin_player(const PLAYER* player, bool separated)
    {
        if (!started)
            notes->caption(caption);
        else if (separated)
            notes->text(", ");
        started = true;
        notes->player(player);
    }
    NOTES* notes;
    const char* caption;
};

const BASIC_BATTING_STATS& batting_line(const PLAYER* player)
{
    static const BASIC_BATTING_STATS none;
    return player && player->game_block.game_batting_line ? *player->game_block.game_batting_line : none;
}

const BASIC_PITCHING_STATS& pitching_line(const PLAYER* player)
{
    static const BASIC_PITCHING_STATS none;
    return player && player->game_block.game_pitching_line ? *player->game_block.game_pitching_line : none;
}

const BASIC_FIELDING_STATS& fielding_line(const PLAYER* player)
{
    static const BASIC_FIELDING_STATS none;
    return player && player->game_block.game_fielding_record ? *player->game_block.game_fielding_record : none;
}

// The side's game roster, starters first, then the substitutes by their
// letters. Without a built game roster, the players of the batting order and
// the pitchers in order of entry.
std::vector<PLAYER*> notes_roster(const GAME& game, int32_t side)
{
    std::vector<PLAYER*> roster;
    // Leaves out nulls and players already listed: someone who bats and pitches is found in both
    // sources below but must appear once in the notes.
    auto add = [&](PLAYER* player) {
        if (player && std::find(roster.begin(), roster.end(), player) == roster.end())
            roster.push_back(player);
    };
    const TEAM* team = game.teams[side];
    if (team)
        for (int32_t i = 0; i < team->game_roster_list.count; ++i)
            add(static_cast<PLAYER*>(team->game_roster_list.get(i)));
    // Also reached when the team has a roster list that holds nothing but nulls.
    if (roster.empty()) {
        // The second limit keeps the index inside the array whatever the recorded count says; the
        // pitchers below are bounded likewise.
        for (int32_t slot = 0; slot < 9; ++slot)
            for (int32_t k = 0; k < game.spot_player_count[side][slot] && k < GAME_SPOT_PLAYERS; ++k)
                add(game.spot_players[side][slot][k]);
        for (int32_t k = 0; k < game.pitchers_used[side] && k < GAME_SIDE_PITCHERS; ++k)
            add(game.side_pitchers[side][k]);
    }
    // Starters share the number 0 and substitutes count up from 1. The sort must be stable, or the
    // starters would lose their roster order.
    std::stable_sort(roster.begin(), roster.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->game_block.substitution_number < b->game_block.substitution_number;
    });
    return roster;
}

// Keeps the order of the game's own pitcher list, which the pitching notes depend on: they take
// the first entry for the game score. Null entries are dropped, so a position here need not match
// the index in the game.
std::vector<PLAYER*> side_pitchers(const GAME& game, int32_t side)
{
    std::vector<PLAYER*> pitchers;
    for (int32_t k = 0; k < game.pitchers_used[side] && k < GAME_SIDE_PITCHERS; ++k)
        if (game.side_pitchers[side][k])
            pitchers.push_back(game.side_pitchers[side][k]);
    return pitchers;
}

// The player's plate appearances of the game, walked without a copy: every
// note of every player looks at them.
template <typename VISIT>
void for_each_plate_appearance(const PLAYER* player, VISIT visit)
{
    // Null records are skipped. The visitor gets a reference into the player's list, so it copies
    // what it wants to keep.
    for (int32_t i = 0; i < player->game_plate_appearances.count; ++i)
        if (const auto* record = static_cast<const SHORT_BATTING_STATS*>(player->game_plate_appearances.get(i)))
            visit(*record);
}

const PLAYER* find_player(int32_t id)
{
    // Null for an id of 0 or below and when no database is loaded. The callers hand the result
    // straight to box_score_name.
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

void substitution_notes(NOTES* notes, const std::vector<PLAYER*>& roster)
{
    bool any = false;
    for (const PLAYER* player : roster) {
        const PLAYER_GAME_BLOCK& block = player->game_block;
        // The number becomes a single letter, so 1 to 26 is the usable range; 0 marks a player who
        // did not come in as a substitute.
        if (block.substitution_number <= 0 || block.substitution_number > 26)
            continue;
        // 1 gives 'a' and 26 gives 'z'.
        std::string text(1, char('a' + block.substitution_number - 1));
        text += " - " + box_score_name(player) + " ";
        if (block.substitution_position == 11)
            text += "pinch hit for";
        else if (block.substitution_position == 12)
            text += "pinch ran for";
        else
            text += "substituted for";
        text += " " + box_score_name(find_player(block.substitution_replaced_id)) + " in the " +
                ordinal_to_text(block.substitution_inning);
        notes->text(text);
        notes->br();
        any = true;
    }
    // A second break sets the list off from the batting title with an empty line; without
    // substitutions there is nothing to set off.
    if (any)
        notes->br();
}

void extra_base_notes(NOTES* notes, const GAME& game, const std::vector<PLAYER*>& roster)
{
    struct KIND {
        const char* caption;
        int32_t result;
        // Points at the season total that belongs to the result, so one loop serves doubles,
        // triples and home runs.
        int32_t BATTING_STATS::*season;
    };
    static const KIND kinds[] = {{"Doubles:", PA_RESULT_DOUBLE, &BATTING_STATS::d},
                                 {"Triples:", PA_RESULT_TRIPLE, &BATTING_STATS::t},
                                 {"Home Runs:", PA_RESULT_HOME_RUN, &BATTING_STATS::hr}};
    for (const KIND& kind : kinds) {
        LISTED_NOTE note(notes, kind.caption);
        for (PLAYER* player : roster) {
            std::vector<std::string> details;
            // The count shown for the game is the number of details gathered here, so count and
            // list cannot disagree.
            for_each_plate_appearance(player, [&](const SHORT_BATTING_STATS& record) {
                if (record.result != kind.result)
                    return;
                // Each comparison gives 0 or 1, so runners on first and third make "2 on".
                const int32_t on = (record.base1 != 0) + (record.base2 != 0) + (record.base3 != 0);
                details.push_back(std::string(ordinal_to_text(record.inning)) + " Inning off " +
                                  box_score_name(find_player(record.opponent_player_id)) + ", " +
                                  std::to_string(on) + " on, " + std::to_string(uint8_t(record.outs)) + " " +
                                  (record.outs == 1 ? "out" : "outs"));
            });
            if (details.empty())
                continue;
            // Must come before batting_totals is read: the totals depend on the kind of game they
            // were last calculated for. Players without a matching hit are spared the calculation.
            refresh_box_score_batting_cache(game, player);
            note.add_events(player, int32_t(details.size()), player->batting_totals.*kind.season, details);
        }
        note.end();
    }
}

// A count note over a figure of each player; players with 0 are left out.
template <typename COUNT>
void count_note(NOTES* notes, const char* caption, const std::vector<PLAYER*>& roster, COUNT count)
{
    LISTED_NOTE note(notes, caption);
    for (const PLAYER* player : roster) {
        const int32_t n = count(player);
        if (n > 0)
            note.add(player, n);
    }
    note.end();
}

bool two_out_stranding(const SHORT_BATTING_STATS& record)
{
    // Asks for two outs, a runner on second or third and one of these three results. A runner on
    // first alone does not count.
    return record.outs == 2 && (record.base2 || record.base3) &&
           (record.result == PA_RESULT_STRIKEOUT || record.result == PA_RESULT_OUT_BUNT ||
            record.result == PA_RESULT_OUT_FLY);
}

void base_running_notes(NOTES* notes, const GAME& game, const std::vector<PLAYER*>& roster)
{
    struct KIND {
        const char* caption;
        // The two game counts have different types, so there is a member pointer for each. Exactly
        // one is set per row, and the choice below relies on that.
        int16_t BASIC_BATTING_STATS::*game_count16;
        uint8_t BASIC_BATTING_STATS::*game_count8;
        int32_t BATTING_STATS::*season;
    };
    static const KIND kinds[] = {{"SB:", &BASIC_BATTING_STATS::sb, nullptr, &BATTING_STATS::sb},
                                 {"CS:", nullptr, &BASIC_BATTING_STATS::cs, &BATTING_STATS::cs}};
    // Declared outside the loop so that SB and CS share one title: with no steals but a runner
    // caught, the title still appears once, ahead of "CS:".
    bool titled = false;
    for (const KIND& kind : kinds) {
        LISTED_NOTE note(notes, kind.caption);
        for (PLAYER* player : roster) {
            const BASIC_BATTING_STATS& line = batting_line(player);
            const int32_t n = kind.game_count16 ? line.*kind.game_count16 : line.*kind.game_count8;
            if (n <= 0)
                continue;
            // The title waits for the first qualifying player and has to be written before
            // note.add, which puts out the caption.
            if (!titled) {
                notes->br();
                notes->title("BASERUNNING");
                titled = true;
            }
            // Brings the season total up to date for this kind of game before it is read in the
            // next line.
            refresh_box_score_batting_cache(game, player);
            note.add(player, n, player->batting_totals.*kind.season);
        }
        note.end();
    }
}

void fielding_notes(NOTES* notes, const GAME& game, int32_t side, const std::vector<PLAYER*>& roster)
{
    bool titled = false;
    // Errors, double and triple plays and passed balls share one title. Whichever comes first
    // opens it, so each calls this before its first output.
    auto open_title = [&]() {
        if (!titled) {
            notes->br();
            notes->title("FIELDING");
            titled = true;
        }
    };
    // Without a scheduled game the league id is 0 and no season total of errors is shown.
    const bool regular = game.scheduled_game && game.scheduled_game->game_type == GAME_TYPE_REGULAR_SEASON;
    const int32_t league_id = game.scheduled_game ? game.scheduled_game->league_id : 0;
    LISTED_NOTE errors(notes, "Errors:");
    for (PLAYER* player : roster) {
        const int32_t n = fielding_line(player).e;
        if (n <= 0)
            continue;
        open_title();
        // Recalculates fielding_totals, from which the number in brackets is taken.
        player->calc_fielding_stats(league_id, 0, 0, 0, -1);
        std::string text = " ";
        if (n >= 2)
            text += std::string(std::to_string(n)) + " ";
        // Two errors in a regular season game with 5 for the season give " 2 (5)"; in other games
        // the brackets are left out.
        if (regular)
            text += std::string("(") + std::to_string(player->fielding_totals.e) + ")";
        errors.add_text(player, text);
    }
    errors.end();
    struct PLAYS {
        const char* caption;
        const int16_t* count;
        const KELM_STRING* text;
    };
    // Not static, unlike the tables above, because the pointers lead into this game and this side.
    const PLAYS plays[] = {{"Double Plays:", &game.double_plays[side], &game.double_play_text[side]},
                           {"Triple Plays:", &game.triple_plays[side], &game.triple_play_text[side]}};
    for (const PLAYS& kind : plays) {
        if (*kind.count < 1)
            continue;
        open_title();
        // These are figures of the team, so the caption is written directly and no player is
        // named.
        notes->caption(kind.caption);
        notes->text(std::string(std::to_string(*kind.count)) + " (" + kind.text->c_str() + ")");
        notes->br();
    }
    // Creating the note writes nothing, so it may stand ahead of the title that the loop opens.
    LISTED_NOTE passed(notes, "PB:");
    for (const PLAYER* player : roster) {
        const int32_t n = fielding_line(player).pb;
        if (n <= 0)
            continue;
        open_title();
        passed.add(player, n);
    }
    passed.end();
}

void remove_final_br(std::string* text)
{
    // Takes off one break at the very end, if there is one; breaks further up stay. The size check
    // keeps the start position from going below zero.
    if (text->size() >= 4 && text->compare(text->size() - 4, 4, "<br>") == 0)
        text->resize(text->size() - 4);
}

}  // namespace

// Recalculates batting_totals for the league and kind of the game: spring training and playoffs
// have their own period, and other kinds use the regular season. For a null player or a game
// without a schedule entry it does nothing, and the totals stay as they were.
void refresh_box_score_batting_cache(const GAME& game, PLAYER* player)
{
    if (!player || !game.scheduled_game)
        return;
    const int32_t league_id = game.scheduled_game->league_id;
    switch (game.scheduled_game->game_type) {
    case GAME_TYPE_SPRING_TRAINING:
        player->calc_batting_stats_by_period(SPLIT_SPRING_TRAINING, league_id, 0, 0, 0);
        break;
    case GAME_TYPE_PLAYOFF:
        player->calc_batting_stats_by_period(SPLIT_PLAYOFFS, league_id, 0, 0, 0);
        break;
    default:
        player->calc_batting_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
        break;
    }
}

void refresh_box_score_pitching_cache(const GAME& game, PLAYER* player)
{
    if (!player || !game.scheduled_game)
        return;
    const int32_t league_id = game.scheduled_game->league_id;
    // 0 stands for "no period of its own" and leads to the regular season calculation, so this
    // works only while none of the four period codes below is 0.
    int32_t period = 0;
    switch (game.scheduled_game->game_type) {
    case GAME_TYPE_EXHIBITION:
        period = SPLIT_EXHIBITION;
        break;
    case GAME_TYPE_SPRING_TRAINING:
        period = SPLIT_SPRING_TRAINING;
        break;
    case GAME_TYPE_PLAYOFF:
        period = SPLIT_PLAYOFFS;
        break;
    case GAME_TYPE_ALL_STAR:
        period = SPLIT_ALL_STAR;
        break;
    default:
        break;
    }
    if (period)
        player->calc_pitching_stats_by_period(period, league_id, 0, 0, 0);
    else
        player->calc_pitching_stats(league_id, 0, 0, SPLIT_REGULAR_SEASON, -1);
}

// Puts the sections in their fixed order. Each one leaves its output ending in a break, or adds
// nothing, so they can follow one another without looking back.
std::string make_box_score_batting_notes(const GAME& game, int32_t side)
{
    NOTES notes;
    const std::vector<PLAYER*> roster = notes_roster(game, side);
    notes.text(" ");
    substitution_notes(&notes, roster);
    notes.title("BATTING");
    extra_base_notes(&notes, game, roster);
    count_note(&notes, "Total Bases:", roster, [](const PLAYER* player) {
        const BASIC_BATTING_STATS& line = batting_line(player);
        // Without a hit the result is 0, and count_note leaves the player out.
        if (line.h < 1)
            return 0;
        // h counts a hit of any kind once, so a double adds one more base, a triple two and a home
        // run three. A single, a double and a home run give 3 + 1 + 3 = 7.
        const int32_t bases = line.h + line.d + 2 * line.t + 3 * line.hr;
        return bases < 2 ? 1 : bases;
    });
    count_note(&notes, "2-out RBI:", roster, [](const PLAYER* player) {
        int32_t n = 0;
        for_each_plate_appearance(player, [&](const SHORT_BATTING_STATS& record) {
            n += record.rbi > 0 && record.outs == 2;
        });
        return n;
    });
    count_note(&notes, "Runners left in scoring position, 2 outs:", roster, [](const PLAYER* player) {
        int32_t n = 0;
        for_each_plate_appearance(player, [&](const SHORT_BATTING_STATS& record) { n += two_out_stranding(record); });
        return n;
    });
    count_note(&notes, "GIDP:", roster, [](const PLAYER* player) { return int32_t(batting_line(player).gdp); });
    count_note(&notes, "Sac Bunt:", roster, [](const PLAYER* player) { return int32_t(batting_line(player).sh); });
    count_note(&notes, "Sac Fly:", roster, [](const PLAYER* player) { return int32_t(batting_line(player).sf); });
    count_note(&notes, "Hit by Pitch:", roster,
               [](const PLAYER* player) { return int32_t(batting_line(player).hp); });
    // Written directly and not as a count note, so the line is there even when the figure is 0.
    notes.caption("Team LOB: ");
    notes.text(std::to_string(std::max(0, game.left_on_base[side] - game.double_plays[side])));
    notes.br();
    base_running_notes(&notes, game, roster);
    fielding_notes(&notes, game, side, roster);
    // Whichever section came last has left a break. It is removed here because no note follows.
    remove_final_br(&notes.out);
    return notes.out;
}

// Uses figures of this game only, so it needs no season totals refreshed first. With no pitchers
// recorded the result is just the title.
std::string make_box_score_pitching_notes(const GAME& game, int32_t side)
{
    NOTES notes;
    const std::vector<PLAYER*> pitchers = side_pitchers(game, side);
    notes.title("PITCHING");
    if (!pitchers.empty()) {
        notes.caption("Game Score:");
        // The first pitcher of the side's list is the one who gets a game score.
        notes.player(pitchers[0]);
        notes.text(std::string(" ") + std::to_string(pitching_line_game_score(pitching_line(pitchers[0]))));
        notes.br();
    }
    struct LIST {
        const char* caption;
        // A plain function pointer, which the lambdas below can convert to because they capture
        // nothing.
        std::string (*value)(const BASIC_PITCHING_STATS& line, const PLAYER& player);
    };
    static const LIST lists[] = {
        {"Batters Faced:", [](const BASIC_PITCHING_STATS& line, const PLAYER&) {
             return std::string(std::to_string(line.bf));
         }},
        {"Ground Outs - Fly Outs:", [](const BASIC_PITCHING_STATS& line, const PLAYER&) {
             return std::string(std::to_string(line.gb)) + "-" + std::to_string(line.fb);
         }},
        {"Pitches - Strikes:", [](const BASIC_PITCHING_STATS&, const PLAYER& player) {
             // These two counts are kept in the game block and not in the pitching line, which is
             // why the functions also receive the player.
             return std::string(std::to_string(player.game_block.game_pitch_count)) + "-" +
                    std::to_string(player.game_block.game_strikes_thrown);
         }},
    };
    for (const LIST& list : lists) {
        if (pitchers.empty())
            break;
        notes.caption(list.caption);
        // Unlike in the count notes, pitchers with 0 are listed too. The comma goes after a
        // player's figure, except for the last one.
        for (size_t i = 0; i < pitchers.size(); ++i) {
            notes.player(pitchers[i]);
            std::string text = " " + list.value(pitching_line(pitchers[i]), *pitchers[i]);
            if (i + 1 < pitchers.size())
                text += ", ";
            notes.text(text);
        }
        notes.br();
    }
    // Tells the first listed pitcher, who gets the caption, from later ones, who get a comma, and
    // whether a closing break is due.
    bool inherited = false;
    for (const PLAYER* pitcher : pitchers) {
        const PLAYER_GAME_BLOCK& block = pitcher->game_block;
        if (block.inherited_runners < 1)
            continue;
        if (!inherited)
            notes.caption("Inherited Runners - Scored:");
        else
            notes.text(", ");
        inherited = true;
        notes.player(pitcher);
        // Two runners taken over, one of whom scored, read " 2-1".
        notes.text(std::string(" ") + std::to_string(uint16_t(block.inherited_runners)) + "-" +
                   std::to_string(block.inherited_scored));
    }
    if (inherited)
        notes.br();
    count_note(&notes, "WP:", pitchers, [](const PLAYER* player) { return int32_t(pitching_line(player).wp); });
    count_note(&notes, "Hit Batsmen: ", pitchers,
               [](const PLAYER* player) { return int32_t(pitching_line(player).hp); });
    count_note(&notes, "Balk:", pitchers, [](const PLAYER* player) { return int32_t(pitching_line(player).bk); });
    std::string& text = notes.out;
    // Erases one break of a pair and searches again from the start, so a run of three shrinks to
    // two and then to one. Each pass shortens the text, so the loop ends. No empty lines remain,
    // but a single break at the end is kept.
    for (size_t at = text.find("<br><br>"); at != std::string::npos; at = text.find("<br><br>"))
        text.erase(at, 4);
    return text;
}
