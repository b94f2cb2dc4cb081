#include "platform/profiler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace fs = std::filesystem;

namespace {

// A counter in microseconds that only moves when a test moves it.
int64_t fake_now = 1000;

int64_t fake_counter()
{
    return fake_now;
}

class Profiler : public ::testing::Test {
protected:
    void SetUp() override
    {
        performance_profiler = new PERFORMANCE_PROFILER;
        set_performance_counter(fake_counter);
        performance_counter_frequency = 1000000;
        fake_now = 1000;
    }

    void TearDown() override
    {
        delete performance_profiler;
        performance_profiler = nullptr;
        set_performance_counter(nullptr);
        performance_profiler_mode = 0;
    }

    std::string report()
    {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/duva_profiler_XXXXXX";
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        FOLDER folder;
        EXPECT_TRUE(folder.set_path_if_exists(pattern.c_str()));
        EXPECT_TRUE(performance_profiler->write_report(&folder));
        std::ifstream in(fs::path(pattern) / "performance_data.html", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        fs::remove_all(pattern);
        return text;
    }
};

TEST_F(Profiler, TimersAccumulateTimeAndCounts)
{
    start_performance_timer("load_players");
    fake_now += 2500;
    stop_performance_timer("load_players", 10.9);
    start_performance_timer("load_players");
    fake_now += 500;
    stop_performance_timer("load_players", 2);

    PERFORMANCE_TIMER* timer = performance_profiler->find_timer("load_players");
    ASSERT_NE(timer, nullptr);
    EXPECT_DOUBLE_EQ(timer->total_usec, 3000);
    EXPECT_DOUBLE_EQ(timer->count, 12);  // the count is truncated
    EXPECT_EQ(timer->start, 0);
    EXPECT_EQ(timer->error, 0);
}

TEST_F(Profiler, TwoStartsMeasureFromTheSecond)
{
    start_performance_timer("sim_a_game");
    fake_now += 700;
    start_performance_timer("sim_a_game");
    fake_now += 300;
    stop_performance_timer("sim_a_game", 1);
    EXPECT_DOUBLE_EQ(performance_profiler->find_timer("sim_a_game")->total_usec, 300);
    EXPECT_EQ(performance_profiler->timers.count, 1);
}

TEST_F(Profiler, StopWithoutStartOrWithoutTimeSetsTheError)
{
    PERFORMANCE_TIMER* never_started = performance_profiler->add_timer("save_players");
    stop_performance_timer("save_players", 4);
    EXPECT_DOUBLE_EQ(never_started->count, 4);
    EXPECT_DOUBLE_EQ(never_started->total_usec, 0);
    EXPECT_EQ(never_started->error, 1);

    start_performance_timer("make_photo");
    stop_performance_timer("make_photo", 1);  // the clock did not move
    EXPECT_EQ(performance_profiler->find_timer("make_photo")->error, 1);

    // Stopping an unknown timer makes none.
    stop_performance_timer("unknown", 1);
    EXPECT_EQ(performance_profiler->find_timer("unknown"), nullptr);
}

TEST_F(Profiler, StoppedTimersAreLoggedInTraceMode)
{
    DEBUG_STREAM stream("profiler_test_log");
    stream.flags = DEBUG_WRITE_TO_CONSOLE;
    bool saved_mode = gs_trace_mode;
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    gs_trace_stream = &stream;

    gs_trace_mode = true;
    testing::internal::CaptureStdout();
    start_performance_timer("load_players");
    fake_now += 2000000;
    stop_performance_timer("load_players", 4);
    PERFORMANCE_TIMER* broken = performance_profiler->add_timer("save_players");
    broken->notes.set("all");
    broken->stop(0);
    gs_trace_mode = false;
    stop_performance_timer("load_players", 1);  // logs nothing outside trace mode
    std::string output = testing::internal::GetCapturedStdout();

    gs_trace_mode = saved_mode;
    gs_trace_stream = saved_stream;
    EXPECT_NE(output.find("performance dataset: load_players -  -  - Count: 4 - Total seconds: 2.0000 - "
                          "Avg. millisec.: 500000.0000\n"),
              std::string::npos)
        << output;
    EXPECT_NE(output.find("performance dataset: save_players - all - Error: system timer resolution too low, "
                          "values are inaccurate. - Count: 0 - Total seconds: 0.0000 - Avg. millisec.: 0.0000\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("Count: 5"), std::string::npos);
}

TEST_F(Profiler, NamesMatchExactly)
{
    start_performance_timer("Load");
    start_performance_timer("load");
    EXPECT_EQ(performance_profiler->timers.count, 2);
    EXPECT_NE(performance_profiler->find_timer("Load"), performance_profiler->find_timer("load"));
    EXPECT_EQ(performance_profiler->find_timer("loa"), nullptr);

    // Empty names and names starting with a byte of 0x80 or more are ignored.
    start_performance_timer("");
    start_performance_timer(nullptr);
    start_performance_timer("\xE9t\xE9");
    EXPECT_EQ(performance_profiler->timers.count, 2);
    EXPECT_EQ(performance_profiler->add_timer(""), nullptr);
    performance_profiler->add_timer("\xE9t\xE9");
    EXPECT_EQ(performance_profiler->find_timer("\xE9t\xE9"), nullptr);
}

TEST_F(Profiler, NothingHappensWithoutAProfiler)
{
    delete performance_profiler;
    performance_profiler = nullptr;
    start_performance_timer("load_database");
    stop_performance_timer("load_database", 1);
    EXPECT_EQ(start_lap_sequence("advance_world"), nullptr);
    add_lap_stamp(nullptr);
    remove_lap_sequence("advance_world");
}

TEST_F(Profiler, LapSequenceSpanAndText)
{
    fake_now = 5000;
    LAP_SEQUENCE* sequence = start_lap_sequence("advance_world");
    ASSERT_NE(sequence, nullptr);
    KELM_STRING text;
    get_lap_sequence_text(&text, "<", sequence, ">");
    EXPECT_STREQ(text.c_str(), "<>");
    EXPECT_DOUBLE_EQ(get_lap_sequence_span(sequence), 0);

    fake_now += 100;
    add_lap_stamp(sequence);
    fake_now += 250;
    add_lap_stamp(sequence);
    EXPECT_DOUBLE_EQ(get_lap_sequence_span(sequence), 350);
    get_lap_sequence_text(&text, "days: ", sequence, "\n");
    EXPECT_STREQ(text.c_str(), "days: 100.0\t250.0\n");
    get_lap_sequence_text(&text, nullptr, sequence, nullptr);
    EXPECT_STREQ(text.c_str(), "100.0\t250.0");

    // Starting it again discards the stamps and keeps the one sequence.
    EXPECT_EQ(start_lap_sequence("advance_world"), sequence);
    EXPECT_EQ(sequence->stamps.count, 1);
    EXPECT_EQ(find_lap_sequence(performance_profiler, "advance_world"), sequence);

    start_lap_sequence("archive_and_upload_league_file");
    remove_lap_sequence("advance_world");
    EXPECT_EQ(find_lap_sequence(performance_profiler, "advance_world"), nullptr);
    EXPECT_EQ(performance_profiler->lap_sequences.count, 1);
}

TEST_F(Profiler, ReportWithoutTimers)
{
    EXPECT_EQ(report(),
              "<html>\n<head><title>DUVA Performance Data</title><style>body, td {font-family: arial;}</style></head>\n"
              "<body>\n<h2>No performance data saved</h2>\n"
              "<p>This file was created by the DUVA performance profiler. You can disable the performance profiler on "
              "the 'expert settings' tab in the preferences dialog in DUVA.</p></body>\n</html>\n");
}

TEST_F(Profiler, ReportRowsInCreationOrder)
{
    start_performance_timer("load_database");
    fake_now += 1500000;
    stop_performance_timer("load_database", 3);
    PERFORMANCE_TIMER* broken = performance_profiler->add_timer("sim_to_date");
    broken->notes.set("to June");
    broken->stop(0);
    performance_profiler->add_timer("simulation")->stop(0);

    std::string html = report();
    const std::string rows =
        "<table border=\"1\" style=\"border-collapse:collapse;\">\n"
        "<tr><td>ID</td><td>Notes</td><td>Count</td><td>Seconds</td><td>Average usec</td></tr>\n"
        "<tr><td>load_database</td><td></td><td>3</td><td>1.5000</td><td>500000.0000</td></tr>\n"
        "<tr><td>sim_to_date</td><td>to June<br><b>Error: system timer resolution too low, values are "
        "inaccurate</b></td><td>0</td><td>0.0000</td><td>0.0000</td></tr>\n"
        "<tr><td>simulation</td><td><b>Error: system timer resolution too low, values are inaccurate</b></td>"
        "<td>0</td><td>0.0000</td><td>0.0000</td></tr>\n"
        "</table>\n<p>Average usec is the average time needed for each run (value in 'count') in 1/1,000,0000 of a "
        "second.</p><p>This file was created";
    EXPECT_NE(html.find(rows), std::string::npos) << html;
    EXPECT_EQ(html.find("No performance data"), std::string::npos);
}

TEST_F(Profiler, MonotonicClockByDefault)
{
    set_performance_counter(nullptr);
    int64_t first = read_performance_counter();
    int64_t second = read_performance_counter();
    EXPECT_GT(first, 0);
    EXPECT_GE(second, first);
}

}  // namespace
