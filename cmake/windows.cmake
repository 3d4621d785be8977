# The Windows build (cross-compiled with cmake/mingw-w64.cmake): the game is a Windows
# program (no console window, an icon and version information), and the build folder holds
# everything it needs to run from there, as the zip does: the libraries' DLLs and the four
# fonts with their licences, copied from Debian's font packages.

# The libraries scripts/windows/build-deps.sh built, beside the programs.
file(GLOB VELDANE_WINDOWS_DLLS ${VELDANE_WINDOWS_DEPS}/prefix/bin/*.dll)
if(NOT VELDANE_WINDOWS_DLLS)
  message(FATAL_ERROR "No DLLs in ${VELDANE_WINDOWS_DEPS}/prefix/bin: run scripts/windows/build-deps.sh first")
endif()
add_custom_target(veldane_windows_dlls ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELDANE_WINDOWS_DLLS} ${CMAKE_BINARY_DIR}
  COMMENT "Copying the libraries' DLLs beside the programs")

# The fonts: there is no fontconfig on Windows, so the game finds them in fonts/ beside it.
set(VELDANE_WINDOWS_FONTS
  /usr/share/fonts/opentype/ipafont-gothic/ipag.ttf
  /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf
  /usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf)
foreach(font ${VELDANE_WINDOWS_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-ipafont-gothic fonts-liberation2 fonts-dotgothic16")
  endif()
endforeach()
set(VELDANE_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
add_custom_target(veldane_windows_fonts ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELDANE_FONT_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VELDANE_WINDOWS_FONTS} ${VELDANE_FONT_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/doc/fonts-ipafont-gothic/copyright
    ${VELDANE_FONT_DIR}/IPAfont-copyright.txt
  COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/doc/fonts-liberation2/copyright
    ${VELDANE_FONT_DIR}/Liberation-copyright.txt
  COMMAND ${CMAKE_COMMAND} -E copy_if_different /usr/share/doc/fonts-dotgothic16/copyright
    ${VELDANE_FONT_DIR}/DotGothic16-copyright.txt
  COMMENT "Copying the fonts and their licences beside the game")

# The icon, from the same pictures as the Linux desktop's, joined into one .ico.
find_program(VELDANE_MAGICK NAMES convert magick REQUIRED)
set(VELDANE_WINDOWS_ICON ${CMAKE_BINARY_DIR}/packaging/veldane.ico)
set(VELDANE_ICON_PNGS)
foreach(size 16 32 48 64 128 256)
  list(APPEND VELDANE_ICON_PNGS ${CMAKE_SOURCE_DIR}/packaging/icons/${size}x${size}/veldane.png)
endforeach()
add_custom_command(OUTPUT ${VELDANE_WINDOWS_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
  COMMAND ${VELDANE_MAGICK} ${VELDANE_ICON_PNGS} ${VELDANE_WINDOWS_ICON}
  DEPENDS ${VELDANE_ICON_PNGS} VERBATIM)
math(EXPR VELDANE_VERSION_MINOR_NUMBER "${PROJECT_VERSION_MINOR}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/veldane.rc.in ${CMAKE_BINARY_DIR}/packaging/veldane.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/packaging/veldane.rc PROPERTIES OBJECT_DEPENDS ${VELDANE_WINDOWS_ICON})
target_sources(veldane PRIVATE ${CMAKE_BINARY_DIR}/packaging/veldane.rc)
set_target_properties(veldane PROPERTIES WIN32_EXECUTABLE ON)
add_dependencies(veldane veldane_windows_dlls veldane_windows_fonts)
