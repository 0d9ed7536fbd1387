# Helpers that keep each folder's CMakeLists.txt to a line or two.

# dorun_library(NAME [DEPS dep...]): a static library of the *.cpp and *.h in
# the calling folder (not its subfolders, which are libraries of their own).
function(dorun_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# dorun_program(NAME [DEPS dep...]): an executable of the calling folder's sources.
function(dorun_program name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  add_dependencies(${name} share_files)
endfunction()

# dorun_tests(NAME [GUI | WIDGETS] [DEPS dep...]): one GoogleTest program of
# the calling folder's *.cpp, each test registered with ctest. The shared main
# gives every test process a fresh HOME and XDG_DATA_HOME and the offscreen
# platform, and the application object the folder asks for:
#   (default)  QCoreApplication: the headless folders (storage, platform,
#              workspace/templates, the console and converter tests).
#   GUI        QGuiApplication, still without Qt Widgets: headless folders
#              whose code uses fonts, pictures or the clipboard (core,
#              model, render, publish).
#   WIDGETS    QApplication: only the folders of windows (the ui/ folders,
#              workspace, preview, editors).
# Nothing of Qt Widgets comes from the first two mains, so a class of a
# headless folder that starts to need a widget application fails its tests.
function(dorun_tests name)
  cmake_parse_arguments(A "GUI;WIDGETS" "" "DEPS" ${ARGN})
  if(A_GUI AND A_WIDGETS)
    message(FATAL_ERROR "dorun_tests(${name}): GUI and WIDGETS exclude each other")
  endif()
  set(main test_main_core)
  if(A_GUI)
    set(main test_main_gui)
  elseif(A_WIDGETS)
    set(main test_main_widgets)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} ${main} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    DORUN_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
    DORUN_BUILD_BIN_DIR="${DORUN_PROGRAM_DIR}")
  add_dependencies(${name} share_files)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 LABELS ${name})
endfunction()

# dorun_bench(NAME [DEPS dep...]): a benchmark program of the calling folder's
# sources, built with the tree but never run by ctest.
function(dorun_bench name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark)
endfunction()
