# Installation as a desktop program: the binary, its menu entry, icons, AppStream metainfo and
# man page, in the conventional places below the prefix.
include(GNUInstallDirs)

set(ZV_APP_ID org.zodivoro.Zodivoro)
set(ZV_INSTALL_SOURCE ${CMAKE_SOURCE_DIR}/data/install)
set(ZV_INSTALL_BUILD ${CMAKE_BINARY_DIR}/install-data)

configure_file(${ZV_INSTALL_SOURCE}/${ZV_APP_ID}.metainfo.xml.in
               ${ZV_INSTALL_BUILD}/${ZV_APP_ID}.metainfo.xml @ONLY)
configure_file(${ZV_INSTALL_SOURCE}/zodivoro.1.in ${ZV_INSTALL_BUILD}/zodivoro.1 @ONLY)

# The icons are a crop of the program's own picture: Orion on a January night, around its belt.
add_executable(make_icon ${CMAKE_SOURCE_DIR}/tools/make_icon.cpp)
target_link_libraries(make_icon PRIVATE zv_png)
target_compile_options(make_icon PRIVATE ${ZV_WARNINGS})
set(ZV_ICON_SKY ${ZV_INSTALL_BUILD}/icon-sky.png)
set(ZV_ICON_CROP 190 62 256)  # left, top and side of the square in the 640 x 480 picture
# Each step that runs the program or the icon tool has a time limit: a fault that makes them
# loop fails the build instead of hanging it.
set(ZV_BUILD_STEP_LIMIT timeout 60)
add_custom_command(
  OUTPUT ${ZV_ICON_SKY}
  COMMAND ${ZV_BUILD_STEP_LIMIT} $<TARGET_FILE:zodivoro> --render ${ZV_ICON_SKY} --display vga --date 15/1/2025 --time 22:00
          --direction 180 --height 35 --focus 40 --no-sun --no-planets
  DEPENDS zodivoro
  COMMENT "Rendering the sky of the icons")
set(ZV_ICON_SIZES 48 128 256)
set(ZV_ICONS)
foreach(size ${ZV_ICON_SIZES})
  set(icon ${ZV_INSTALL_BUILD}/icons/${size}x${size}/zodivoro.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZV_INSTALL_BUILD}/icons/${size}x${size}
    COMMAND ${ZV_BUILD_STEP_LIMIT} $<TARGET_FILE:make_icon> ${ZV_ICON_SKY} ${icon} ${size} ${ZV_ICON_CROP}
    DEPENDS make_icon ${ZV_ICON_SKY})
  list(APPEND ZV_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${ZV_ICONS})

install(TARGETS zodivoro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ZV_INSTALL_SOURCE}/${ZV_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZV_INSTALL_BUILD}/${ZV_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZV_INSTALL_BUILD}/zodivoro.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
