# One static library per top folder of src/, built from every source below
# it that is not a test; the tests beside the code go into one test program
# per library.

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

function(duva_tests library)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT tests)
    return()
  endif()
  set(test_program ${library}_tests)
  add_executable(${test_program} ${tests} ${PROJECT_SOURCE_DIR}/tests/test_main.cpp)
  target_link_libraries(${test_program} PRIVATE ${library} GTest::gtest)
  target_compile_definitions(${test_program} PRIVATE
    DUVA_TEST_HOME="${CMAKE_BINARY_DIR}/test_home/${library}"
    DUVA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}")
  # Every test gets its own user folders, so no test touches the real home.
  gtest_discover_tests(${test_program}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    # Only DUVA_HOME goes through CTest: a list here would be split into
    # separate properties. The rest of the environment is set by the test
    # program's own entry.
    PROPERTIES ENVIRONMENT "DUVA_HOME=${CMAKE_BINARY_DIR}/test_home/${library}")
endfunction()
