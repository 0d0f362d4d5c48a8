# Installation as a desktop program: the binary, its menu entry, icons, AppStream metainfo and
# man page, in the conventional places below the prefix.
include(GNUInstallDirs)

set(ZV_APP_ID org.zodivoro.Zodivoro)
set(ZV_INSTALL_SOURCE ${CMAKE_SOURCE_DIR}/data/install)
set(ZV_INSTALL_BUILD ${CMAKE_BINARY_DIR}/install-data)

configure_file(${ZV_INSTALL_SOURCE}/${ZV_APP_ID}.metainfo.xml.in
               ${ZV_INSTALL_BUILD}/${ZV_APP_ID}.metainfo.xml @ONLY)
configure_file(${ZV_INSTALL_SOURCE}/zodivoro.1.in ${ZV_INSTALL_BUILD}/zodivoro.1 @ONLY)

# The icons: a drawn symbol, made at each size by make_icon. The step has a time limit: a fault
# that makes the tool loop fails the build instead of hanging it.
add_executable(make_icon ${CMAKE_SOURCE_DIR}/tools/make_icon.cpp)
target_link_libraries(make_icon PRIVATE zv_png)
target_compile_options(make_icon PRIVATE ${ZV_WARNINGS})
set(ZV_BUILD_STEP_LIMIT timeout 60)
set(ZV_ICON_SIZES 16 22 24 32 48 64 128 256)
set(ZV_ICONS)
foreach(size ${ZV_ICON_SIZES})
  set(icon ${ZV_INSTALL_BUILD}/icons/${size}x${size}/zodivoro.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZV_INSTALL_BUILD}/icons/${size}x${size}
    COMMAND ${ZV_BUILD_STEP_LIMIT} $<TARGET_FILE:make_icon> ${icon} ${size}
    DEPENDS make_icon)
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
