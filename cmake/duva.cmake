# One static library per top folder of src/, built from every source below
# it that is not a test; the tests beside the code go into one test program
# per library.

# The seed of the shuffled pass of each test program (see duva_tests).
set(DUVA_TEST_SHUFFLE_SEED 11 CACHE STRING "Seed of the shuffled pass of each test program")
# The exit code of a test program whose run skipped tests and failed none,
# where its entry asks for it (the automake convention).
set(DUVA_SKIPPED_EXIT_CODE 77)

function(duva_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  if(NOT sources)
    # A library whose folder holds no code yet still links.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# The test suites a test file defines, in the order they first appear, and
# the number of its tests.
function(duva_test_suites file out count)
  file(READ ${file} text)
  string(REGEX MATCHALL "(^|\n)[ \t]*TEST(_F)?[ \t\r\n]*\\([ \t\r\n]*[A-Za-z_][A-Za-z0-9_]*"
         heads "${text}")
  set(suites)
  foreach(head IN LISTS heads)
    string(REGEX REPLACE ".*\\([ \t\r\n]*" "" suite "${head}")
    list(APPEND suites ${suite})
  endforeach()
  list(LENGTH heads test_count)
  list(REMOVE_DUPLICATES suites)
  set(${out} ${suites} PARENT_SCOPE)
  set(${count} ${test_count} PARENT_SCOPE)
endfunction()

# Each test file is one CTest entry that runs the file's suites in one
# process of the library's test program: starting a process per test cost
# more than most tests. The entry is named after the file and its suites,
# so "ctest -R auto_save" or "ctest -R AutoSave" picks that group; a failing
# test is still named, with its file and line, in the program's output.
# Every entry gets its own user folders below build/test_home, so entries
# running side by side never share a home.
#
# Nothing here puts an absolute path into a compile: the test programs get
# their folders from the environment CTest sets (or find them from where
# they lie), so a clone in another folder hits the compiler cache.
#
# SHUFFLE_PARTS n splits the shuffled pass (below) into n processes, each
# with its own share of the tests, so that a big program's pass does not
# hold the whole run up on one core.
function(duva_tests library)
  # TIMEOUTS pairs a test file's stem (game/game_drive) with the seconds its
  # entry may run; SHUFFLE_TIMEOUT bounds each shuffled part. The tests that
  # start the whole program take them, so that a run that hangs fails.
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHUFFLE_PARTS;SHUFFLE_TIMEOUT" "TIMEOUTS")
  if(NOT arg_SHUFFLE_PARTS)
    set(arg_SHUFFLE_PARTS 1)
  endif()
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  set(test_program ${library}_tests)
  add_executable(${test_program} ${tests} ${PROJECT_SOURCE_DIR}/tests/test_main.cpp)
  target_link_libraries(${test_program} PRIVATE ${library} GTest::gtest)
  file(RELATIVE_PATH binary_folder ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  file(RELATIVE_PATH source_folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${test_program} PRIVATE
    DUVA_TEST_LIBRARY="${library}"
    DUVA_TEST_BINARY_FOLDER="${binary_folder}"
    DUVA_TEST_SOURCE_FOLDER="${source_folder}")

  set(grouped)
  set(realism)
  set(timed_stems)
  set(live_database OFF)
  set(total_tests 0)
  foreach(test_file IN LISTS tests)
    duva_test_suites(${test_file} suites test_count)
    if(NOT suites)
      continue()
    endif()
    file(RELATIVE_PATH stem ${CMAKE_CURRENT_SOURCE_DIR} ${test_file})
    string(REGEX REPLACE "_test\\.cpp$" "" stem "${stem}")
    set(filter)
    foreach(suite IN LISTS suites)
      list(APPEND filter "${suite}.*")
    endforeach()
    list(APPEND grouped ${filter})
    string(REPLACE ";" " " suite_names "${suites}")
    string(REPLACE ";" ":" filter "${filter}")
    duva_test_entry(${library} "${stem}" "${library}/${stem} (${suite_names})" "${filter}"
                    ${test_count})
    list(FIND arg_TIMEOUTS "${stem}" timeout_at)
    if(timeout_at GREATER -1)
      math(EXPR timeout_at "${timeout_at} + 1")
      list(GET arg_TIMEOUTS ${timeout_at} seconds)
      set_property(TEST "${library}/${stem} (${suite_names})" PROPERTY TIMEOUT ${seconds})
      list(APPEND timed_stems "${stem}")
    endif()
    # Long statistical runs over many rolls or seasons (the engine's
    # calibration season among them) carry a label of their own, so they
    # can be run apart or bounded.
    math(EXPR total_tests "${total_tests} + ${test_count}")
    if(stem MATCHES "(_realism|/engine_calibration)$")
      set_property(TEST "${library}/${stem} (${suite_names})" APPEND PROPERTY LABELS realism)
      list(APPEND realism ${filter})
    endif()
    # Whole games from their creation to a champion: long, and left out of
    # the shuffled entry like the realism runs. They are played leagues too,
    # run with the played-league check.
    if(stem MATCHES "_end_to_end$")
      set_property(TEST "${library}/${stem} (${suite_names})" APPEND PROPERTY LABELS e2e played-league)
      list(APPEND realism ${filter})
    endif()
    # The new user's road walks the running program through a season's
    # first weeks: a few minutes alone, with a label of its own (CI runs
    # it), and left out of the shuffled entry, which would run it again.
    if(stem MATCHES "(^|/)program_road$")
      set_property(TEST "${library}/${stem} (${suite_names})" APPEND PROPERTY LABELS new-user-road)
      list(APPEND realism ${filter})
    endif()
    # The walk of every page and the galleries of widgets and scenes hold
    # the screen check over whole screens.
    if(stem MATCHES "(^|/)(page_walk|widget_gallery|gallery)$")
      set_property(TEST "${library}/${stem} (${suite_names})" APPEND PROPERTY LABELS screens-whole)
    endif()
    # Bounded fuzzing runs over damaged input sit in files named *_fuzz_test.cpp.
    if(stem MATCHES "_fuzz$")
      set_property(TEST "${library}/${stem} (${suite_names})" APPEND PROPERTY LABELS fuzz)
    endif()
    # Tests that draw with OpenGL (headless: Mesa through SDL's offscreen
    # driver) sit in files named *_render_test.cpp; without a context they
    # skip.
    if(stem MATCHES "_render$")
      set_property(TEST "${library}/${stem} (${suite_names})" APPEND PROPERTY LABELS gl)
    endif()
    # Tests against a live MariaDB server (tools/mariadb-test-server gives
    # them one) sit in files of their own, named mariadb_..._live_test.cpp.
    file(STRINGS ${test_file} needs_database_server REGEX "SKIP_WITHOUT_MARIADB_TEST_SERVER\\(\\)")
    if(stem MATCHES "(^|/)mariadb_([a-z_]*_)?live$" OR needs_database_server)
      set_property(TEST "${library}/${stem} (${suite_names})" APPEND PROPERTY LABELS mariadb)
      # The shuffled entry runs them again against the same schema: never
      # both at once.
      set_property(TEST "${library}/${stem} (${suite_names})" APPEND PROPERTY RESOURCE_LOCK mariadb)
      # A library shuffled in parts runs them in their own entry only: the
      # lock on every part would run the parts one after another.
      if(arg_SHUFFLE_PARTS GREATER 1)
        list(APPEND realism ${filter})
      else()
        set(live_database ON)
      endif()
    endif()
    # A live test without its server skips; the entry then says "Not Run"
    # (the test program's exit code for "something skipped, nothing
    # failed"), never "Passed" for what was not tried.
    if(stem MATCHES "_live$" OR needs_database_server)
      set_property(TEST "${library}/${stem} (${suite_names})" APPEND PROPERTY ENVIRONMENT
                   "DUVA_SKIPPED_EXIT_CODE=${DUVA_SKIPPED_EXIT_CODE}")
      set_property(TEST "${library}/${stem} (${suite_names})" PROPERTY SKIP_RETURN_CODE ${DUVA_SKIPPED_EXIT_CODE})
    endif()
  endforeach()

  # A limit whose file is gone (renamed, say) would leave its test unbounded.
  list(LENGTH arg_TIMEOUTS timeout_words)
  if(timeout_words GREATER 0)
    math(EXPR last_timeout "${timeout_words} - 1")
    foreach(at RANGE 0 ${last_timeout} 2)
      list(GET arg_TIMEOUTS ${at} stem)
      if(NOT stem IN_LIST timed_stems)
        message(FATAL_ERROR "duva_tests(${library}): TIMEOUTS names ${stem}, which is no test file")
      endif()
    endforeach()
  endif()

  # Whatever a test file defines in a form the scan above missed still runs,
  # in one entry of its own.
  string(REPLACE ";" ":" grouped "${grouped}")
  duva_test_entry(${library} "other" "${library}/other tests" "-${grouped}" 1)

  # Every test of the program once more in one process (or in the parts
  # SHUFFLE_PARTS asks for), in an order shuffled
  # with a fixed seed that the entry's name shows: a test that counts on
  # what another left behind (or on the generator where another left it)
  # fails here. The long statistical runs are left out: they are one suite
  # each, set up once, and the plain entries run them.
  set(filter)
  if(realism)
    string(REPLACE ";" ":" realism "${realism}")
    set(filter "--gtest_filter=-${realism}")
  endif()
  math(EXPR last_part "${arg_SHUFFLE_PARTS} - 1")
  foreach(part RANGE ${last_part})
    set(name "${library}/all tests shuffled (seed ${DUVA_TEST_SHUFFLE_SEED})")
    set(home "${CMAKE_BINARY_DIR}/test_home/${library}/shuffled")
    set(environment)
    if(arg_SHUFFLE_PARTS GREATER 1)
      math(EXPR shown_part "${part} + 1")
      set(name "${library}/all tests shuffled (seed ${DUVA_TEST_SHUFFLE_SEED}, part ${shown_part} of ${arg_SHUFFLE_PARTS})")
      set(home "${home}_${shown_part}")
      # Google Test's sharding: each part runs every n-th test, shuffled.
      set(environment "GTEST_TOTAL_SHARDS=${arg_SHUFFLE_PARTS};GTEST_SHARD_INDEX=${part};")
    endif()
    add_test(NAME "${name}"
             COMMAND ${test_program} --gtest_brief=1 --gtest_shuffle
                     --gtest_random_seed=${DUVA_TEST_SHUFFLE_SEED} ${filter}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    math(EXPR cost "${total_tests} / ${arg_SHUFFLE_PARTS}")
    set_tests_properties("${name}" PROPERTIES
      LABELS shuffle
      COST ${cost}
      ENVIRONMENT "${environment}DUVA_HOME=${home};DUVA_TESTDATA=${CMAKE_CURRENT_SOURCE_DIR}")
    if(live_database)
      set_property(TEST "${name}" APPEND PROPERTY RESOURCE_LOCK mariadb)
    endif()
    if(arg_SHUFFLE_TIMEOUT)
      set_property(TEST "${name}" PROPERTY TIMEOUT ${arg_SHUFFLE_TIMEOUT})
    endif()
  endforeach()
endfunction()

function(duva_test_entry library home_name name filter cost)
  # The number of tests a file holds is the first guess of its cost, so
  # CTest starts the big groups first on a fresh build.
  add_test(NAME "${name}"
           COMMAND ${library}_tests --gtest_brief=1 "--gtest_filter=${filter}"
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  string(REPLACE "/" "." home_name "${home_name}")
  set_tests_properties("${name}" PROPERTIES
    LABELS ${library}
    COST ${cost}
    ENVIRONMENT "DUVA_HOME=${CMAKE_BINARY_DIR}/test_home/${library}/${home_name};DUVA_TESTDATA=${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()
