# The browser build's front end and page (after the game's libraries).
#
#   phonecase_app   the front ends but the window (tests drive the headless one)
#   phonecase_web   app/web: phonecase.js + phonecase.wasm + phonecase.data,
#                   copied with web/ into build-web/site by tools/web/build.sh
# Static libraries: each brings the ones it needs (fontconfig expat, cairo
# libpng and zlib, ...), as pkg-config --static lists them.
foreach(lib CAIRO PIXMAN FONTCONFIG)
  set_property(TARGET PkgConfig::${lib} APPEND PROPERTY INTERFACE_LINK_OPTIONS ${${lib}_STATIC_LDFLAGS})
endforeach()

file(GLOB PHONECASE_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/*.cpp)
list(REMOVE_ITEM PHONECASE_APP_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp ${CMAKE_SOURCE_DIR}/app/WindowFrontEnd.cpp)
add_library(phonecase_app STATIC ${PHONECASE_APP_SOURCES})
target_include_directories(phonecase_app PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(phonecase_app PUBLIC game_content engine_headless)

# The fonts the game draws with, cut down to the characters it writes, and a
# fontconfig setup that knows only them (tools/web/fonts.sh).
set(PHONECASE_WEB_FONTS "${CMAKE_BINARY_DIR}/fonts" CACHE PATH "Fonts packed into the page's data")

file(GLOB PHONECASE_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
add_executable(phonecase_web ${PHONECASE_WEB_SOURCES})
target_link_libraries(phonecase_web PRIVATE phonecase_app)
set_target_properties(phonecase_web PROPERTIES OUTPUT_NAME phonecase SUFFIX ".js")
target_link_options(phonecase_web PRIVATE
  -sMODULARIZE=1 -sEXPORT_NAME=createPhoneCase -sENVIRONMENT=web
  -sINITIAL_MEMORY=134217728
  -sEXPORTED_RUNTIME_METHODS=FS,HEAPU8,HEAPF32,UTF8ToString -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  "--preload-file=${PHONECASE_WEB_FONTS}/fonts@/fonts"
  "--preload-file=${PHONECASE_WEB_FONTS}/fonts.conf@/etc/fonts/fonts.conf")
set_property(TARGET phonecase_web APPEND PROPERTY LINK_DEPENDS "${PHONECASE_WEB_FONTS}/fonts.conf")

# Unit tests run under node on the real file system (their data
# directories, the source tree's fixtures).
function(phonecase_web_test name)
  target_link_options(${name} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sINITIAL_MEMORY=268435456)
  set_target_properties(${name} PROPERTIES SUFFIX ".js")
endfunction()
