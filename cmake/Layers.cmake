# Each layer (engine, kits, game, scenes) is one static library made of every .cpp file under its
# folder, so adding a file needs no build edit. The windowed backends (folders named gl, sdl, openal)
# form a separate library that only the app links, keeping SDL, OpenGL and OpenAL out of the rest.

set(DRAVENKO_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12's buffer-size analysis misreads inlined standard containers at -O3 and reports overflows that
# cannot happen; these two stay warnings there instead of errors.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND DRAVENKO_WARNINGS -Wno-error=stringop-overflow -Wno-error=restrict)
endif()
set(DRAVENKO_BACKEND_REGEX "/(gl|sdl|openal)/[^/]*$")

function(dravenko_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;BACKEND_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  set(core_sources ${sources})
  list(FILTER core_sources EXCLUDE REGEX ${DRAVENKO_BACKEND_REGEX})
  set(backend_sources ${sources})
  list(FILTER backend_sources INCLUDE REGEX ${DRAVENKO_BACKEND_REGEX})
  if(NOT core_sources)
    # A layer with no code yet still carries its include path and dependencies.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${core_sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${DRAVENKO_WARNINGS})
  target_compile_definitions(${name} PUBLIC DRAVENKO_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(backend_sources)
    add_library(${name}_windowed STATIC ${backend_sources})
    target_compile_options(${name}_windowed PRIVATE ${DRAVENKO_WARNINGS})
    target_link_libraries(${name}_windowed PUBLIC ${name} ${ARG_BACKEND_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test folder (tests/engine → engine_tests, …).
function(dravenko_test_executable name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${DRAVENKO_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
