# GoogleTest from the sources Debian's googletest package installs, built with
# the project's own compiler (so it is cross-built for Windows too).
enable_testing()
include(GoogleTest)

set(GLIMMOX_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
if(GLIMMOX_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${GLIMMOX_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# glimmox_add_gtest(name SOURCES ... [LIBS ...] [SERIAL] [LABELS ...])
# SERIAL: the test uses the shared X screen, the mouse or the foreground
# window, so CTest runs it alone.
function(glimmox_add_gtest name)
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  if(WIN32)
    # Console program: the test runner reads its output.
    target_link_options(${name} PRIVATE -mconsole)
    # A test of the application imports the support library: its DLL goes beside each
    # test program, which costs nothing to those that do not load it.
    if(TARGET ZimbrelSupport)
      glimmox_put_support_beside(${name})
    endif()
  endif()
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86" AND WIN32)
    return() # built to prove the 32-bit build compiles; never run here
  endif()
  set(props TIMEOUT 300)
  if(ARG_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
    PROPERTIES ${props})
endfunction()
