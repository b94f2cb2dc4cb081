#pragma once
// The GAME menu's performance test: eleven timed runs over the platform's
// random numbers, pointer arrays, strings, data files, text files and
// sorting, each logged under "Performance Test" with its time in
// milliseconds, then a message box. It blocks the frame while it runs. The
// runs that need a loaded game (its players.dat and its player list) are
// skipped, and logged so, without one.

void run_performance_tests();

// The loop counts of the runs, as run_performance_tests uses them; a test
// may make them smaller to keep its run short.
struct PERFORMANCE_TEST_COUNTS {
    long random_draws = 10000000;
    long array_items = 100000;
    long string_items = 100000;
    long data_file_opens = 10000;
    long text_file_opens = 10000;
    long load_draws = 1000000;
    long name_sorts = 500;
    long number_sorts = 4000;
};
extern PERFORMANCE_TEST_COUNTS performance_test_counts;
