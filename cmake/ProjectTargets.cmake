# The kinds of target this project builds more than once.

# One calculator program from its folder: the form library <program>_form
# (the window built from Unit1.ui, its handlers and its pure operations,
# which the tests link too), the program with its main block <program>.cpp,
# and what the desktop needs of it: the .desktop entry and the icon.
#   add_calculator(<program> SOURCES <files...> LIBRARIES <targets...>)
function(add_calculator program)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  # The form description carries the maker's host name.
  configure_file(Unit1.ui ${CMAKE_CURRENT_BINARY_DIR}/Unit1.ui @ONLY)
  qt_wrap_ui(ui_headers ${CMAKE_CURRENT_BINARY_DIR}/Unit1.ui OPTIONS --no-autoconnection)

  add_library(${program}_form STATIC Unit1.h Unit1.cpp ${ui_headers} ${ARG_SOURCES} ${program}.qrc)
  set_target_properties(${program}_form PROPERTIES AUTOMOC ON AUTORCC ON)
  target_include_directories(${program}_form PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${program}_form PUBLIC ${ARG_LIBRARIES})
  target_compile_definitions(${program}_form PRIVATE "MAKER_URL=\"${MAKER_URL}\"")

  add_executable(${program} ${program}.cpp)
  target_link_libraries(${program} PRIVATE ${program}_form)

  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES images/${program}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
endfunction()

# GoogleTest tables of pure operations, <name>.cpp; each case is a test of
# its own, named <name>.<case>.
#   add_table_test(<name> <libraries...>)
function(add_table_test name)
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST)
endfunction()

# A Qt Test program, <name>.cpp, that drives real windows offscreen.
#   add_window_test(<name> <libraries...>)
function(add_window_test name)
  add_executable(${name} ${name}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARGN} window_testing)
  target_compile_definitions(${name} PRIVATE "MAKER_URL=\"${MAKER_URL}\"")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# A window test that compares grabs with the images recorded in the
# program's tests/golden folder.
#   add_look_test(<name> <libraries...>)
function(add_look_test name)
  add_window_test(${name} ${ARGN})
  target_compile_definitions(${name} PRIVATE "GOLDEN_DIR=\"${CMAKE_CURRENT_SOURCE_DIR}/golden\"")
endfunction()
