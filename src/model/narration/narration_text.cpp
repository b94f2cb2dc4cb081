// The narration's text lines: every sentence a game shows reaches its
// play-by-play list through add_text, which cleans it, cuts it at the
// line-break marker and gives the first line the sound cues waiting for it.

#include <cstdio>
#include <cstring>

#include "model/database/database.h"
#include "model/game/game.h"
#include "model/narration/narration.h"
#include "model/world/world.h"
#include "platform/folder.h"

// Turns the sentences of a game into its list of play lines and keeps the lines of the play
// before. GAME::add_text prepares a text in working strings held by GAME_NARRATION, then
// make_play_line wraps each piece in a GAME_PBP and adds it to play_lines. end_current_play hands
// those pointers to previous_play_lines, which owns them from then on. The narration state is made
// on first use, so last_play_lines accepts that there is none yet.
NARRATION_SETTINGS narration_settings;

namespace {

constexpr const char* LINE_BREAK = "(nl)";
constexpr int32_t LINE_BREAK_LENGTH = 4;

// Two passes, each shrinking every run of blanks by one blank at a time
// until none is left: the same as one pass, kept as the rule reads.
void collapse_double_blanks(KELM_STRING& text)
{
    for (int pass = 0; pass < 2; pass++) {
        int32_t at = text.find("  ");
        while (at >= 0) {
            // Both ends of the range are included, so this takes out one character: three blanks
            // in "a   b" need two removals at index 1. Searching on from the same index is enough,
            // since nothing before it holds a double blank.
            text.remove_range(at, at);
            at = text.find("  ", at);
        }
    }
}

bool ends_a_sentence(const KELM_STRING& text)
{
    const int32_t n = text.length();
    if (n == 0)
        return false;
    const char last = text.c_str()[n - 1];
    return last == '.' || last == ',' || last == '!' || last == '?';
}

}  // namespace

GAME_NARRATION::~GAME_NARRATION()
{
    for (int32_t i = 0; i < previous_play_lines.count; i++)
        delete static_cast<GAME_PBP*>(previous_play_lines.get(i));
}

void GAME::set_narration_switch()
{
    narration_on = (!auto_play || keep_replay || narration_settings.dump_commentary) ? 1 : 0;
}

GAME_NARRATION& GAME::narration_state()
{
    if (!narration)
        narration = new GAME_NARRATION;
    return *narration;
}

void GAME::delete_narration_state()
{
    delete narration;
    narration = nullptr;
}

void GAME::make_play_line(const char* text, bool plain_dump)
{
    GAME_NARRATION& state = narration_state();
    auto* line = new GAME_PBP;
    line->text.set(text);
    if (!state.pending_sounds.empty()) {
        line->cues = std::move(state.pending_sounds);
        // A moved-from container is left in an unspecified state, so the clear makes sure the next
        // line does not get these cues again.
        state.pending_sounds.clear();
    }
    play_lines.add(line);
    if (narration_settings.dump_commentary)
        dump_commentary_line(plain_dump ? line->get_plain_text().c_str() : line->text.c_str());
}

void GAME::add_text(const char* text)
{
    if (!text || !narration_on)
        return;
    GAME_NARRATION& state = narration_state();
    KELM_STRING& work = state.work;
    // A text taken from this game's own working texts is copied first.
    const char* own[] = {work.c_str(), state.piece.c_str()};
    bool aliased = false;
    for (const char* buffer : own)
        aliased = aliased || (text >= buffer && text <= buffer + std::strlen(buffer));
    if (aliased) {
        const KELM_STRING copy(text);
        work.set(copy.c_str());
    } else {
        work.set(text);
    }
    collapse_double_blanks(work);
    work.trim();
    // A text of one character or none makes no line, and waiting sounds stay queued for the next
    // one.
    if (work.length() < 2)
        return;
    if (!ends_a_sentence(work))
        work.append("...");

    int32_t at = work.find(LINE_BREAK);
    if (at < 0) {
        make_play_line(work.c_str(), false);
        return;
    }
    KELM_STRING& piece = state.piece;
    while (at >= 0) {
        piece.set(work.c_str());
        if (at > 0)
            piece.remove_range(at, -1);
        else
            piece.empty();
        piece.trim();
        make_play_line(piece.c_str(), true);
        // The range ends on the marker's last character: with at = 5 it removes indexes 0 to 8,
        // five of text and four of marker.
        work.remove_range(0, at + LINE_BREAK_LENGTH - 1);
        at = work.find(LINE_BREAK);
    }
    work.trim();
    if (!work.is_empty())
        make_play_line(work.c_str(), false);
}

void GAME::dump_commentary_line(const char* text)
{
    if (!text || !text[0])
        return;
    const FOLDER* folder = current_database ? current_database->league_folder : nullptr;
    if (!folder)
        return;
    // "r+b" opens an existing file and keeps its content, so the line is written at the end. "wb"
    // would truncate it, and is tried only when the first open fails.
    FILE* file = folder->open_file("r+b", "in_game.txt");
    if (file) {
        std::fseek(file, 0, SEEK_END);
    } else {
        file = folder->open_file("wb", "in_game.txt");
        if (!file)
            return;
    }
    std::fputs(text, file);
    std::fputc('\n', file);
    std::fclose(file);
}

void GAME::end_current_play()
{
    if (!narration)
        return;
    PTRARRAY& previous = narration->previous_play_lines;
    for (int32_t i = 0; i < previous.count; i++)
        delete static_cast<GAME_PBP*>(previous.get(i));
    previous.remove_all();
    // The older lines are deleted before these pointers move in. remove_all on play_lines must
    // then drop its pointers without deleting, because the same objects now belong to the previous
    // list.
    for (int32_t i = 0; i < play_lines.count; i++)
        previous.add(play_lines.get(i));
    play_lines.remove_all();
}

void GAME::delete_previous_play_lines()
{
    if (!narration)
        return;
    PTRARRAY& previous = narration->previous_play_lines;
    for (int32_t i = 0; i < previous.count; i++)
        delete static_cast<GAME_PBP*>(previous.get(i));
    // Emptying the list keeps the destructor from deleting the same lines again.
    previous.remove_all();
}

// Hands out the live list, not a copy: the next end_current_play deletes the lines in it.
const PTRARRAY* GAME::last_play_lines() const
{
    return narration ? &narration->previous_play_lines : nullptr;
}

int GAME::play_line_count() const
{
    return play_lines.count;
}

const char* GAME::play_line_text(int index) const
{
    const auto* line = static_cast<const GAME_PBP*>(play_lines.get(index));
    return line ? line->text.c_str() : nullptr;
}
