# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` and the Debian package put the program and the files it reads.
include(GNUInstallDirs)

# The program links only system libraries; the relative search path Qt's project set-up asks for would
# point into folders we never install to.
set_target_properties(zorvane PROPERTIES INSTALL_RPATH "")
install(TARGETS zorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The program opens its sample file and help texts by bare name, so they live in one folder of their own
# that the desktop entry makes the working directory. A file not written yet is skipped, not an error;
# it is installed as soon as it exists in data/.
set(ZRV_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/zorvane)
set(ZRV_DATA_FILES samples.ini zrv.txt lv3.txt help.txt hare_lynx.csv)
# The folder itself always exists, since the desktop entry starts the program in it.
install(DIRECTORY DESTINATION ${ZRV_DATA_INSTALL_DIR})
foreach(DataFile IN LISTS ZRV_DATA_FILES)
    install(FILES ${PROJECT_SOURCE_DIR}/data/${DataFile} DESTINATION ${ZRV_DATA_INSTALL_DIR} OPTIONAL)
endforeach()
# Their translations beside them, a folder per language (de/help.txt), with the About text and the
# samples' names; the program falls back to the English file where a translation is missing.
set(ZRV_TRANSLATED_DATA_FILES "")
foreach(Language IN LISTS ZRV_LANGUAGES)
    foreach(DataFile IN LISTS ZRV_DATA_FILES ITEMS about.txt)
        list(APPEND ZRV_TRANSLATED_DATA_FILES ${Language}/${DataFile})
        install(FILES ${PROJECT_SOURCE_DIR}/data/${Language}/${DataFile}
                DESTINATION ${ZRV_DATA_INSTALL_DIR}/${Language} OPTIONAL)
    endforeach()
endforeach()

# The browser version, for a teacher to copy onto a stick, a shared drive or a web server: installed when
# it has been built (the target web, scripts/web.sh or the test command), since building it needs
# Emscripten and npm, which the desktop program does not.
# Checked when installing, not configuring: the page may be built after. An optional install(FILES) would
# leave an empty web/ where it is not.
install(CODE "
set(ZrvPage \"${PROJECT_BINARY_DIR}/web/zorvane.html\")
if(EXISTS \"\${ZrvPage}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${ZRV_DATA_INSTALL_DIR}/web\" TYPE FILE FILES \"\${ZrvPage}\")
endif()
")

# The desktop entry names the program and its data folder by absolute path. The paths are filled in when
# installing, from the prefix in force then: `cmake --install --prefix` and the package (which installs
# under /usr whatever the build was configured with) each get the paths they really install to. Each
# prefix gets its own copy of the filled-in entry, so two installs at once do not mix them up.
install(CODE "
    string(MD5 ZRV_PREFIX_KEY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(ZRV_DESKTOP_ENTRY \"${CMAKE_CURRENT_BINARY_DIR}/install/\${ZRV_PREFIX_KEY}/${ZRV_APP_ID}.desktop\")
    set(ZRV_INSTALL_BIN_DIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(ZRV_INSTALL_DATA_DIR \"\${CMAKE_INSTALL_PREFIX}/${ZRV_DATA_INSTALL_DIR}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/resources/${ZRV_APP_ID}.desktop.in\" \"\${ZRV_DESKTOP_ENTRY}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
         FILES \"\${ZRV_DESKTOP_ENTRY}\")
")

# Software centres list the program from its AppStream metadata, found by the id in its name.
install(FILES ${PROJECT_SOURCE_DIR}/resources/${ZRV_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The file type of lesson files, which the desktop entry opens; shared-mime-info's trigger adds it to the
# system's database when the package is installed.
install(FILES ${PROJECT_SOURCE_DIR}/resources/${ZRV_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${ZRV_APP_ID}.xml)

set(ZRV_ICON_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zorvane.svg DESTINATION ${ZRV_ICON_DIR}/scalable/apps)
foreach(IconSize 48 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zorvane-${IconSize}.png
            DESTINATION ${ZRV_ICON_DIR}/${IconSize}x${IconSize}/apps RENAME zorvane.png)
endforeach()

# What Debian asks every package to document: the copyright file, the changelog and a manual page. The
# changelog and the page are compressed as Debian's own tools do it (gzip -9n: the best compression, and
# no file name or time inside, so every build makes the same bytes).
find_program(ZRV_GZIP gzip REQUIRED)
set(ZRV_DOC_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/doc/zorvane)
set(ZRV_COMPRESSED_DIR ${CMAKE_CURRENT_BINARY_DIR}/compressed)
set(ZRV_COMPRESSED_FILES)
foreach(Source IN ITEMS cmake/debian/changelog docs/zorvane.1)
    get_filename_component(Name ${Source} NAME)
    add_custom_command(OUTPUT ${ZRV_COMPRESSED_DIR}/${Name}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${Source} ${ZRV_COMPRESSED_DIR}/${Name}
                       COMMAND ${ZRV_GZIP} -9nf ${ZRV_COMPRESSED_DIR}/${Name}
                       DEPENDS ${PROJECT_SOURCE_DIR}/${Source}
                       COMMENT "Compressing ${Source}" VERBATIM)
    list(APPEND ZRV_COMPRESSED_FILES ${ZRV_COMPRESSED_DIR}/${Name}.gz)
endforeach()
add_custom_target(zrv_compressed_docs ALL DEPENDS ${ZRV_COMPRESSED_FILES})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${ZRV_COMPRESSED_DIR}/changelog.gz
        DESTINATION ${ZRV_DOC_INSTALL_DIR})
install(FILES ${ZRV_COMPRESSED_DIR}/zorvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
