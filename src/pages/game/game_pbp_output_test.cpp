// The paced play-by-play of the game screen on the skinned bench: the pause
// after a line by its shown characters or per line, "Instant" writing a
// whole play in one frame without a sound, the cues of a paced line, the
// ball mark's landing and flight, and the play shown once written.

#include "pages/game/game_pbp_output.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/game/replays.h"
#include "pages/game/game_ball_mark.h"
#include "pages/game/game_crowd.h"
#include "pages/game/game_page.h"
#include "platform/local_user.h"
#include "platform/sys/input.h"
#include "platform/sys/speech.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;

// Stands in for the screen's sound and keeps what it is asked to play in call order, so a test can
// check both which cues sounded and, by empty lists, that none did.
class RECORDED_SOUND final : public GAME_SCREEN_SOUND {
public:
    // The second number is the cue's volume, since play_pbp_cue hands that over in this place.
    void play(int32_t kind, int32_t variant) override { played.emplace_back(kind, variant); }
    void play_named(bool random, const char* name) override { named.emplace_back(random, name); }
    void set_crowd_volumes(int32_t, int32_t) override { volume_changes++; }
    std::vector<std::pair<int32_t, int32_t>> played;
    std::vector<std::pair<bool, std::string>> named;
    int volume_changes = 0;
};

// Builds a plain cue; variant lands in the volume field. A cue that plays a name gets its
// name_flag and text from the test afterwards.
GAME_PBP_SOUND cue(int32_t kind, int32_t variant, int32_t excitement)
{
    GAME_PBP_SOUND made;
    made.sound = kind;
    made.volume = variant;
    made.crowd_reaction = excitement;
    return made;
}

// A game page put together by hand with just the widgets write_pbp_lines touches. The box, the
// hint and the mark start hidden, so finding one shown proves that the code under test showed it.
class PbpOutput : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        // local_user is a global that pace() and several tests change, so it is copied here and
        // put back in TearDown; otherwise one test's delay would leak into the next.
        saved_user = local_user;
        local_user.ball_animation = 1;
        // write_one_line fetches its sound through game_screen_sound(), so the recorder has to be
        // installed globally rather than passed in.
        set_game_screen_sound(&sound);
        // The tests take their first step at 200000 or later, which is longer after this moment
        // than any pause they use.
        set_clock(100000);
        page = new GAME_PAGE(GAME_MODE_BROADCAST, 0, false);
        page->game = new GAME;
        WM_SCREEN_AREA* area = wm_areas[WM_AREA_GAME];
        grid = new WM_GRID(600, 400, 1000, 700, 0, 1, nullptr, skin_style("GRID_BLANK"), skin_style("HTML_SCROLLBAR"),
                           nullptr, nullptr);
        page->pbp_grid = grid;
        page->pbp_box = add(area, new wm_test::BOX(596, 376, 410, 330, 0xFF204060u));
        page->pbp_box->hide(false, false);
        page->continue_hint = add(area, new wm_test::BOX(596, 376, 410, 20, 0xFF806020u));
        page->continue_hint->hide(false, false);
        // The field's origin of 20, 40 is the offset in the mark's expected positions: a ball at
        // 100, 50 puts the mark at 120, 90. Its width of 640 makes an x of 700 lie outside.
        page->field_view = add(area, new wm_test::BOX(20, 40, 640, 480, 0xFF206020u));
        // The mark has to be a WM_SCRIPT, because label_ball_mark sets the label only on an object
        // of that type.
        marker = new WM_SCRIPT(skin_style("PBP_TEXT"), 5, 5, 60, 20, "");
        page->ball_marker = add(area, marker);
        page->ball_marker->hide(false, false);
        area->add_child(grid, false);
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture, so the global pointer to it is cleared before
        // the fixture goes away.
        set_game_screen_sound(nullptr);
        local_user = saved_user;
        CONTENT_PAGE_BENCH::TearDown();
    }
    template <class T>
    static T* add(WM_SCREEN_AREA* area, T* object)
    {
        area->add_child(object, false);
        return object;
    }
    // Time stands still between calls, so a pause can be tested to the exact millisecond.
    static void set_clock(uint32_t now) { wm_test::BENCH_CLOCK::now_ms = now; }
    // Mode 0 applies ms to each line as a whole, PBP_DELAY_PER_CHARACTER to each shown character;
    // ms of 0 is "Instant" in both.
    void pace(int32_t mode, int32_t ms)
    {
        local_user.pbp_delay_mode = mode;
        local_user.pbp_delay_ms = ms;
    }
    // Appends to the page's own game, in the order the writer reads the lines; pbp_line is an
    // index into this list.
    GAME_PBP* add_line(const char* text, std::vector<GAME_PBP_SOUND> cues = {})
    {
        auto* line = new GAME_PBP;
        line->text.set(text);
        line->cues = std::move(cues);
        page->game->play_lines.add(line);
        return line;
    }
    // Counts cells that hold an object instead of trusting row_count, since a grid may have rows
    // with nothing in them.
    int32_t rows_written() const
    {
        int32_t rows = 0;
        for (int32_t r = 0; r < grid->row_count; r++)
            if (grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}))
                rows++;
        return rows;
    }
    // Gives an empty string both for a row without a cell and for a cell that is not a text label.
    std::string row_text(int32_t row) const
    {
        auto* label = dynamic_cast<WM_SCRIPT*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{row}));
        return label ? label->get_text() : "";
    }

    LOCAL_USER saved_user;
    RECORDED_SOUND sound;
    GAME_PAGE* page = nullptr;
    WM_GRID* grid = nullptr;
    WM_SCRIPT* marker = nullptr;
};

TEST(PbpLineDelay, ShownCharactersOrTheLine)
{
    GAME_PBP line;
    line.text.set("<b>0123456789</b>");
    struct CASE {
        int32_t mode, ms;
        const GAME_PBP* line;
        int32_t delay;
        const char* why;
    };
    // The last case needs the 64-bit product: 0x7FFFFFFF times ten characters overflows 32 bits
    // and is then clamped back to 0x7FFFFFFF.
    const CASE cases[] = {
        {PBP_DELAY_PER_CHARACTER, 10, &line, 100, "ten shown characters; the tags do not count"},
        {PBP_DELAY_PER_CHARACTER, 10, nullptr, 10, "before the first line the delay itself"},
        {0, 250, &line, 250, "per line"},
        {PBP_DELAY_PER_CHARACTER, -5, &line, 0, "a negative delay is none"},
        {0, -5, &line, 0, "a negative delay is none"},
        {PBP_DELAY_PER_CHARACTER, 0x7FFFFFFF, &line, 0x7FFFFFFF, "a damaged profile's delay does not wrap"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(pbp_line_delay(c.line, c.mode, c.ms), c.delay) << c.why;
}

TEST_F(PbpOutput, NextLineWaitsForThePauseOfTheLastOne)
{
    struct CASE {
        int32_t mode, ms;
        uint32_t wait;
    };
    // Ten shown characters at 10 ms make 100 ms; per line the 250 ms stand as they are.
    const CASE cases[] = {{PBP_DELAY_PER_CHARACTER, 10, 100}, {0, 250, 250}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.wait);
        pace(c.mode, c.ms);
        // Both cases share one page, so the first one's rows, lines and position are cleared; a
        // pbp_line of -1 means that no line is written yet.
        grid->clear(true);
        page->pbp_line = -1;
        page->pbp_line_time = 0;
        page->game->play_lines.clear();
        add_line("<b>0123456789</b>");
        add_line("Second line.");
        set_clock(200000);
        EXPECT_TRUE(write_pbp_lines(page, true));
        EXPECT_EQ(rows_written(), 1);
        EXPECT_EQ(row_text(0), "0123456789") << "the grid shows the line without its tags";
        EXPECT_TRUE(page->pbp_box->shown);
        // The pause must be exceeded, not just reached: 100 > 100 fails here, and one millisecond
        // more lets the line through.
        set_clock(200000 + c.wait);
        write_pbp_lines(page, true);
        EXPECT_EQ(rows_written(), 1) << "not before the pause has passed";
        set_clock(200000 + c.wait + 1);
        write_pbp_lines(page, true);
        EXPECT_EQ(rows_written(), 2);
        // Both lines are written but pbp_line is 1 of 2, and the play ends only when a further
        // step moves it past the last line.
        EXPECT_FALSE(page->play_shown);
    }
}

// An engine that speaks: its sentence waits in an audio device that never
// plays it (the dummy driver's device stays paused) until it is cleared.
class SPEAKING_ENGINE {
public:
    SPEAKING_ENGINE() : engine(false)
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        // Zeroing the spec leaves its callback null, which puts the device in the queueing mode
        // SDL_QueueAudio needs.
        SDL_AudioSpec want{};
        want.freq = 22050;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        engine.audio_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (engine.audio_device == 0) {
            // SDL counts the users of a subsystem, so the one added above is taken off again when
            // no device opens.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        engine.ready = true;
    }
    bool speak()
    {
        // The samples are all silence; what matters is that the queue is not empty. Without a
        // device the result is false, and the test stops at its first assertion.
        static const int16_t sentence[2048] = {};
        return engine.audio_device != 0 && SDL_QueueAudio(engine.audio_device, sentence, sizeof sentence) == 0;
    }
    void fall_silent()
    {
        if (engine.audio_device != 0)
            SDL_ClearQueuedAudio(engine.audio_device);
    }
    TTS_ENGINE engine;  // its destructor closes the device and the subsystem
};

// While the voice still speaks the last line the next one waits, however
// long its pause has passed; once the voice falls silent it is written.
// Writing the play's end for good does not wait for the voice.
TEST_F(PbpOutput, NoNewLineWhileTheVoiceSpeaks)
{
    local_user.game_speech = 0;  // the lines are not given to the voice here
    pace(0, 250);
    SPEAKING_ENGINE voice;
    ASSERT_TRUE(voice.speak()) << SDL_GetError();
    ASSERT_TRUE(voice.engine.is_speaking());
    TTS_ENGINE* const saved = gs_tts_engine;
    gs_tts_engine = &voice.engine;
    add_line("First line.");
    add_line("Second line.");
    // The frames the waiting writer lets run build the page in its area
    // anew: the lines are followed by the page's own count, not by widgets.
    page->pbp_line = 0;  // the first line is written
    // The pause runs from 200000, so with 250 ms the second line is due from 200251 on and only
    // the voice can hold it back.
    page->pbp_line_time = 200000;
    for (const uint32_t later : {251u, 1000u, 60000u}) {
        set_clock(200000 + later);
        // The voice is asked about only when final is clear. Such a call also runs a frame of the
        // application.
        write_pbp_lines(page, false);
        EXPECT_EQ(page->pbp_line, 0) << later << " ms on: the voice still speaks";
    }
    voice.fall_silent();
    EXPECT_FALSE(voice.engine.is_speaking());
    // The clock has not moved since the last pass of the loop, so the silence alone lets this line
    // through.
    write_pbp_lines(page, false);
    EXPECT_EQ(page->pbp_line, 1) << "the voice fell silent: the second line";

    // The end of the play, written for good, is not held by the voice.
    ASSERT_TRUE(voice.speak());
    set_clock(300000);
    // Cleared so that the 1 checked below can only come from this last call.
    page->play_shown = 0;
    EXPECT_FALSE(write_pbp_lines(page, true));
    EXPECT_EQ(page->play_shown, 1) << "the whole play is written and shown";
    // The global must let go of the engine before voice is destroyed at the end of the test.
    gs_tts_engine = saved;
}

TEST_F(PbpOutput, TheLastLineGetsItsPauseBeforeThePlayIsShown)
{
    pace(0, 250);
    add_line("Only line.");
    // A key left over from earlier; finish_play has to drop it, or it would count as the answer to
    // the hint.
    last_key = 'x';
    set_clock(200000);
    EXPECT_TRUE(write_pbp_lines(page, true));
    set_clock(200100);
    // Only 100 of the 250 ms have passed. The line is already on the grid, yet the call still
    // reports the play as unfinished.
    EXPECT_TRUE(write_pbp_lines(page, true));
    EXPECT_FALSE(page->play_shown);
    set_clock(200251);
    EXPECT_FALSE(write_pbp_lines(page, true));
    EXPECT_TRUE(page->play_shown);
    EXPECT_EQ(page->pbp_line, -1);
    EXPECT_TRUE(page->continue_hint->shown);
    EXPECT_EQ(last_key, -1) << "a key from before the play was written does not dismiss it";
}

TEST_F(PbpOutput, InstantWritesThePlayInOneFrameSilentlyWithTheMarkOnItsSpot)
{
    // No delay per character is no delay at all, so the first step writes all three lines, moves
    // pbp_line to the count and finishes the play in the same call.
    pace(PBP_DELAY_PER_CHARACTER, 0);
    GAME& game = *page->game;
    game.ball_type = 2;
    game.ball_start_point[0] = 320;
    game.ball_start_point[1] = 440;
    game.landing_point[0] = 100;
    game.landing_point[1] = 50;
    // The cues below carry reactions of 12 and 20; a paced play would add them, so an unchanged 4
    // shows that they were skipped.
    game.crowd_reaction = 4;
    add_line("Pitch.", {cue(SOUND_CHEER_LIGHT, 50, 12)});
    // This line's batted-ball cue is what lands the mark, though its sound is not played.
    add_line("<b>Fly ball</b> to center.", {cue(SOUND_HIT_NORMAL, 60, 20)});
    GAME_PBP_SOUND name = cue(SOUND_NAME, 90, 0);
    name.name_flag = 1;
    name.text.set("Abel");
    add_line("Caught.", {name});
    set_clock(200000);
    EXPECT_FALSE(write_pbp_lines(page, true));
    EXPECT_EQ(rows_written(), 3);
    EXPECT_TRUE(page->play_shown);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(sound.named.empty());
    EXPECT_EQ(game.crowd_reaction, 4) << "no excitement in this mode";
    EXPECT_TRUE(marker->shown);
    EXPECT_STREQ(marker->get_text(), "    F");
    // The field's origin plus the landing point: 20 + 100 across and 40 + 50 down.
    EXPECT_EQ(marker->x, 120);
    EXPECT_EQ(marker->y, 90);
    EXPECT_EQ(game.ball_start_point[0], 100) << "the ball is where it landed";
    EXPECT_EQ(game.ball_start_point[1], 50);
}

TEST_F(PbpOutput, OneFrameOfTheScreenShowsAnInstantPlay)
{
    pace(0, 0);
    add_line("Strike one.");
    add_line("Strike two.");
    page->play_pending = 1;
    set_clock(200000);
    // The play is driven through the page's own monitor here, not by a direct call, to check that
    // the two are joined up.
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(rows_written(), 2);
    EXPECT_TRUE(page->play_shown);
    EXPECT_TRUE(page->pbp_box->shown);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(PbpOutput, APacedLinePlaysItsCuesInOrderAndLaunchesTheMark)
{
    // Any delay above 0 takes the path that writes a single line with its sounds and reactions.
    pace(0, 50);
    GAME& game = *page->game;
    game.ball_type = 1;
    game.ball_hardness = 0;
    game.ball_location = 17;
    game.ball_in_foul_territory = 1;
    game.crowd_reaction = 4;
    // Leftovers of an earlier flight, which start_ball_flight must reset so that the new one
    // begins from scratch.
    page->ball_direction = 3;
    page->ball_step_time = 99;
    GAME_PBP_SOUND name = cue(SOUND_NAME, 90, 0);
    // The flag sends the cue to play_named whatever its kind, so it shows up in named and not in
    // played.
    name.name_flag = 1;
    name.random_flag = 1;
    name.text.set("Abel");
    add_line("Line drive, foul.", {cue(SOUND_HIT_HARD, 70, 5), name, cue(SOUND_MOOD, 0, 8)});
    set_clock(200000);
    write_pbp_lines(page, true);
    const std::vector<std::pair<int32_t, int32_t>> played = {{SOUND_HIT_HARD, 70}};
    EXPECT_EQ(sound.played, played) << "a cue of kind 0 plays nothing";
    ASSERT_EQ(sound.named.size(), 1u);
    EXPECT_TRUE(sound.named[0].first);
    EXPECT_EQ(sound.named[0].second, "Abel");
    // Each cue's reaction counts, even that of the mood cue which makes no sound: 4 + 5 + 0 + 8 =
    // 17.
    EXPECT_EQ(game.crowd_reaction, 4 + 5 + 8);
    EXPECT_TRUE(marker->shown);
    // The ball is foul, and that label is expected in place of one for its type.
    EXPECT_STREQ(marker->get_text(), "    FOUL");
    EXPECT_EQ(page->ball_direction, 0) << "a new flight";
    EXPECT_EQ(page->ball_step_time, 0u);
    EXPECT_GE(page->ball_step_interval, 6);
    EXPECT_LE(page->ball_step_interval, 7) << "a liner flies at 5 + d";
    EXPECT_EQ(page->hit_location, 17);
}

TEST_F(PbpOutput, TheMarkNeverLeavesTheField)
{
    GAME& game = *page->game;
    // A known spot away from the field, so that any move of the mark would show.
    marker->move_to(5, 5);
    // "Instant" to a spot past the field's right edge.
    pace(0, 0);
    game.landing_point[0] = 700;
    game.landing_point[1] = 100;
    add_line("Home run!", {cue(SOUND_HIT_HARD, 70, 0)});
    set_clock(200000);
    write_pbp_lines(page, true);
    // The mark is labelled and shown before it is placed, so it becomes visible even though the
    // spot is refused and its position stays.
    EXPECT_TRUE(marker->shown);
    EXPECT_EQ(marker->x, 5);
    EXPECT_EQ(marker->y, 5);
    // A flight that runs outside the field all the way.
    game.ball_start_point[0] = 660;
    game.ball_start_point[1] = 100;
    game.landing_point[0] = 700;
    game.landing_point[1] = 120;
    page->ball_step_interval = 5;
    page->ball_step_time = 0;
    page->ball_direction = 0;
    // The steps span 380 ms at 5 ms a step, ample for the 40 units from 660 to 700.
    for (uint32_t t = 200010; t < 200400; t += 10) {
        set_clock(t);
        step_ball_marker(page);
    }
    EXPECT_EQ(game.ball_start_point[0], 700) << "the ball itself flew";
    EXPECT_EQ(marker->x, 5);
    EXPECT_EQ(marker->y, 5);
}

TEST_F(PbpOutput, TheMarkFollowsTheFlightOnTheField)
{
    GAME& game = *page->game;
    game.ball_start_point[0] = 320;
    game.ball_start_point[1] = 440;
    game.landing_point[0] = 300;
    game.landing_point[1] = 400;
    // At a scale of 1 a unit of the field is a pixel, so the mark's position is the field's origin
    // plus the ball's point.
    page->field_scale_x = 1.0;
    page->field_scale_y = 1.0;
    page->ball_step_interval = 10;
    set_clock(200000);
    step_ball_marker(page);
    EXPECT_EQ(game.ball_start_point[1], 439) << "the first step is one unit";
    EXPECT_EQ(marker->y, 40 + 439);
    set_clock(200035);
    step_ball_marker(page);
    // Three whole steps fit into 35 ms, taking y from 439 to 436. The path runs 20 across for 40
    // up, so after four units up x has moved by two, to 318.
    EXPECT_EQ(game.ball_start_point[1], 436) << "35 ms at 10 ms a step";
    EXPECT_EQ(game.ball_start_point[0], 318);
    EXPECT_EQ(marker->x, 20 + 318);
    local_user.ball_animation = 0;
    // Another 65 ms would be enough for several more steps, so a ball that stays put shows that
    // the setting stopped it.
    set_clock(200100);
    step_ball_marker(page);
    EXPECT_EQ(game.ball_start_point[1], 436) << "no flight with the animation off";
}

}  // namespace
