# The tests of the Windows build, run under Wine when it is cross-compiled (the emulator of
# cmake/mingw-w64.cmake). Each test program runs whole as one CTest test: one start of
# Wine per program instead of one per test. Left out: the tests of POSIX and X11 (signals,
# fork, FIFOs, fontconfig, setenv, an X server) and the scripts that drive the Linux
# program; windows/ has the Windows file code's own tests instead.

# Wine's own notices (a missing 32-bit Wine, audio endpoints) are not the tests' business.
set(VELDANE_WINE_ENVIRONMENT "WINEDEBUG=-all")

# The Wine prefix is made once, before any test uses it (a fresh one takes ~16 s).
add_test(NAME windows.wine_prefix COMMAND wineboot --init)
set_tests_properties(windows.wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300
  ENVIRONMENT "${VELDANE_WINE_ENVIRONMENT}")

# veldane_windows_test(NAME TARGET [ENVIRONMENT...]): the whole program as one test.
function(veldane_windows_test name target)
  add_test(NAME ${name} COMMAND ${target})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 600
    ENVIRONMENT "${VELDANE_WINE_ENVIRONMENT};${ARGN}")
endfunction()

set(VELDANE_POSIX_TESTS core/map_test.cpp save/file_store_test.cpp save/settings_file_test.cpp save/player_folders_test.cpp
  save/recording_files_test.cpp
  platform/fonts_test.cpp platform/gettext_translator_test.cpp platform/x11_shutdown_test.cpp
  platform/session_test.cpp)
list(TRANSFORM VELDANE_POSIX_TESTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)

file(GLOB VELDANE_LOGIC_TESTS CONFIGURE_DEPENDS
  core/*.cpp ui/*.cpp game/*.cpp field/*.cpp battle/*.cpp status/*.cpp shop/*.cpp screens/*.cpp)
list(REMOVE_ITEM VELDANE_LOGIC_TESTS ${VELDANE_POSIX_TESTS})
add_executable(veldane_tests ${VELDANE_LOGIC_TESTS})
target_include_directories(veldane_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(veldane_tests PRIVATE veldane_headless veldane_os veldane_bot_model veldane_autoplay_lib
  veldane_gettext GTest::gtest GTest::gtest_main)
add_dependencies(veldane_tests veldane_locale)
target_compile_definitions(veldane_tests PRIVATE VELDANE_ASSET_DIR="${VELDANE_ASSETS}"
  VELDANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VELDANE_LOCALE_DIR="${CMAKE_BINARY_DIR}/locale")
veldane_windows_test(windows.logic veldane_tests)

file(GLOB VELDANE_SAVE_TESTS CONFIGURE_DEPENDS save/*.cpp)
list(REMOVE_ITEM VELDANE_SAVE_TESTS ${VELDANE_POSIX_TESTS})
add_executable(veldane_save_tests ${VELDANE_SAVE_TESTS} ${CMAKE_SOURCE_DIR}/fuzz/save_harness.cpp)
target_include_directories(veldane_save_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
target_link_libraries(veldane_save_tests PRIVATE veldane_headless veldane_os veldane_autoplay_lib
  nlohmann_json::nlohmann_json GTest::gtest GTest::gtest_main)
target_compile_definitions(veldane_save_tests PRIVATE VELDANE_ASSET_DIR="${VELDANE_ASSETS}"
  VELDANE_KILL_ROUNDS=0 VELDANE_SAVE_REGRESSIONS="${CMAKE_SOURCE_DIR}/fuzz/save_regressions")
veldane_windows_test(windows.save veldane_save_tests)

file(GLOB VELDANE_ASSET_TESTS CONFIGURE_DEPENDS assets/*.cpp)
if(VELDANE_ASSET_TESTS)
  add_executable(veldane_asset_tests ${VELDANE_ASSET_TESTS})
  target_link_libraries(veldane_asset_tests PRIVATE veldane_core GTest::gtest GTest::gtest_main)
  if(TARGET veldane_mapcheck)
    target_link_libraries(veldane_asset_tests PRIVATE veldane_mapcheck)
  endif()
  target_compile_definitions(veldane_asset_tests PRIVATE VELDANE_ASSET_DIR="${VELDANE_ASSETS}")
  veldane_windows_test(windows.assets veldane_asset_tests)
endif()

file(GLOB VELDANE_PLATFORM_TESTS CONFIGURE_DEPENDS platform/*.cpp)
list(REMOVE_ITEM VELDANE_PLATFORM_TESTS ${VELDANE_POSIX_TESTS})
add_executable(veldane_platform_tests ${VELDANE_PLATFORM_TESTS})
target_include_directories(veldane_platform_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(veldane_platform_tests PRIVATE veldane_headless veldane_os veldane_platform veldane_autoplay_lib
  GTest::gtest GTest::gtest_main)
add_dependencies(veldane_platform_tests veldane_locale veldane_windows_dlls veldane_windows_fonts)
target_compile_definitions(veldane_platform_tests PRIVATE VELDANE_ASSET_DIR="${VELDANE_ASSETS}"
  VELDANE_BUILD_DIR="${CMAKE_BINARY_DIR}" VELDANE_MO_REGRESSIONS="${CMAKE_SOURCE_DIR}/fuzz/mo_regressions"
  VELDANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# Left out as well: two tests of full screen under SDL's dummy driver, which on Windows
# keeps the window at its windowed size (full screen is tried on a real desktop under
# Wine instead).
veldane_windows_test(windows.platform veldane_platform_tests SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  "GTEST_FILTER=-FullScreenTest.TheScreenIsDrawnCentredAtTheLargestScaleAndTheWindowComesBackAsItWas:FullScreenBoxTest.TheBoxSitsInTheMiddleOfTheDrawingAndItsButtonsAreHitThere")

add_library(veldane_soak_run STATIC soak/soak_run.cpp)
target_include_directories(veldane_soak_run PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(veldane_soak_run PUBLIC veldane_headless)
target_compile_definitions(veldane_soak_run PUBLIC VELDANE_ASSET_DIR="${VELDANE_ASSETS}")
add_executable(veldane_soak_tests soak/soak_test.cpp soak/map_fuzz_regressions_test.cpp
  ${CMAKE_SOURCE_DIR}/fuzz/map_harness.cpp)
target_include_directories(veldane_soak_tests PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(veldane_soak_tests PRIVATE veldane_soak_run GTest::gtest GTest::gtest_main)
target_compile_definitions(veldane_soak_tests PRIVATE VELDANE_SOAK_KEYS=30000
  VELDANE_FUZZ_REGRESSIONS="${CMAKE_SOURCE_DIR}/fuzz/regressions")
veldane_windows_test(windows.soak veldane_soak_tests)

# The Windows file code: replacing a file, the lock, a spoilt save set aside, Unicode folders.
file(GLOB VELDANE_WINDOWS_TESTS CONFIGURE_DEPENDS windows/*.cpp)
add_executable(veldane_windows_tests ${VELDANE_WINDOWS_TESTS})
target_include_directories(veldane_windows_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(veldane_windows_tests PRIVATE veldane_headless veldane_os GTest::gtest GTest::gtest_main)
veldane_windows_test(windows.files veldane_windows_tests)

# The game itself under Wine on Xvfb with openbox, from a folder named in Japanese: the
# first frame, a walk, a close, the save in %APPDATA% and a continue (skipped without
# Xvfb, openbox or xdotool). The players' zip is played when scripts/windows/package.sh
# has made it, else the build folder's game.
add_test(NAME windows.game COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_game_test.sh
  ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/veldane-${PROJECT_VERSION}-windows-x64.zip)
set_tests_properties(windows.game PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE
  FIXTURES_REQUIRED wine)

# The installer (scripts/windows/installer.sh): install, start, uninstall under Wine.
add_test(NAME windows.installer COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_installer_test.sh
  ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/veldane-${PROJECT_VERSION}-windows-x64-setup.exe)
set_tests_properties(windows.installer PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 RUN_SERIAL TRUE
  FIXTURES_REQUIRED wine)
