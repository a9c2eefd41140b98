# Every target that compiles our code names headers from the source root ("device/…", "ui/…").
# The root is private to each target: layering is kept by scripts/check-layers.sh, not by paths.
function(quorin_compile_own target)
  target_compile_options(${target} PRIVATE ${QUORIN_WARNINGS})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${target} PRIVATE QUORIN_APP_ID="${QUORIN_APP_ID}")
endfunction()

# quorin_library(<name> DIRS <dir>... [EXCLUDE <file>...] LIBS <lib>...)
# A static library of every .cpp/.h below the given folders (new files are picked up on build).
function(quorin_library name)
  cmake_parse_arguments(Q "" "" "DIRS;EXCLUDE;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${Q_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.hpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex ${Q_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${ex}$")
  endforeach()
  add_library(${name} STATIC ${sources})
  quorin_compile_own(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${Q_LIBS})
endfunction()

# Every target that runs the system's code links the compiled-in resources and either the libraries
# it names or, by default, the whole system.
function(quorin_link_system target)
  set(libs ${ARGN})
  if(NOT libs)
    set(libs quorin_app)
  endif()
  target_link_libraries(${target} PRIVATE ${libs} quorin_resources)
endfunction()

# quorin_add_test(<name> SOURCES <file>... [LIBS <lib>...] [X11|WAYLAND] [TIMEOUT s] [LABELS ...] [ENV VAR=value...]
#                 [ARGS <argument>...])
# A Qt Test executable run by CTest headless; X11 tests run under their own Xvfb server, Wayland
# tests under their own headless weston.
# LIBS names the system libraries it needs (default: all of them).
function(quorin_add_test name)
  cmake_parse_arguments(T "X11;WAYLAND" "TIMEOUT" "SOURCES;LABELS;ENV;LIBS;ARGS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  quorin_compile_own(${name})
  target_link_libraries(${name} PRIVATE Qt5::Test quorin_test_home)
  quorin_link_system(${name} ${T_LIBS})
  if(NOT T_LIBS OR quorin_ui IN_LIST T_LIBS OR quorin_app IN_LIST T_LIBS)
    target_link_libraries(${name} PRIVATE quorin_test_offer_guard)
  endif()
  if(T_X11)
    add_test(NAME ${name}
             COMMAND ${CMAKE_SOURCE_DIR}/scripts/with-xvfb.sh $<TARGET_FILE:${name}> ${T_ARGS})
    set(env "QT_QPA_PLATFORM=xcb")
  elseif(T_WAYLAND)
    add_test(NAME ${name}
             COMMAND ${CMAKE_SOURCE_DIR}/scripts/with-weston.sh $<TARGET_FILE:${name}> ${T_ARGS})
    set(env "QT_QPA_PLATFORM=wayland")
  else()
    add_test(NAME ${name} COMMAND ${name} ${T_ARGS})
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  # Each test keeps its settings, profiles and autostart entries in a home of its own, and its
  # simulated keyboards start factory-fresh and keep no memory (tests of that memory switch it on).
  # The home has seen this program version, so no firmware offer opens by itself; a test that can open
  # windows stops when one does (tests/support).
  set(home ${CMAKE_BINARY_DIR}/tests/home/${name})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  # The program's debug lines are off by default; tests read some of them. Qt Test's own limit on one
  # test function (300 s unless told) is the test's limit: a long function on a busy machine is
  # judged by the bound given for the whole test, and a hang still ends there.
  list(APPEND env "QTEST_FUNCTION_TIMEOUT=${T_TIMEOUT}000"
       "QUORIN_DEVICE_BACKEND=sim" "QUORIN_SOURCE_DIR=${CMAKE_SOURCE_DIR}" "QT_LOGGING_RULES=quorin.*.debug=true"
       "XDG_DATA_HOME=${home}/data" "XDG_CONFIG_HOME=${home}/config" "XDG_CACHE_HOME=${home}/cache"
       "XDG_STATE_HOME=${home}/state" "QUORIN_SIM_FACTORY_FRESH=1" "QUORIN_TEST_VERSION_KNOWN=1"
       "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/sanitizers/tsan.supp"
       "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/scripts/sanitizers/lsan.supp"
       ${T_ENV})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${T_TIMEOUT}
                       LABELS "${T_LABELS}")
endfunction()

# quorin_add_bench(<name> SOURCES <source>... [LIBS <lib>...]): a benchmark program in build/bench
# that prints its figures.
function(quorin_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  quorin_compile_own(${name})
  quorin_link_system(${name} ${B_LIBS})
endfunction()
