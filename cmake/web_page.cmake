# tress.html: the page, its script, the WebAssembly and one data package laid out as the desktop's
# share/tress (content/data and fonts/Andika-Regular.ttf), at /share/tress (engine/platform/web/installed_data.cpp).
set_target_properties(tress PROPERTIES SUFFIX ".html")
set(TRESS_WEB_DIR ${CMAKE_CURRENT_SOURCE_DIR}/app/web)
set(TRESS_CONTENT_DIR ${CMAKE_CURRENT_SOURCE_DIR}/content/data)
set(TRESS_WEB_FONT /usr/share/fonts/truetype/andika/Andika-Regular.ttf)
# SHELL: keeps CMake from merging the repeated --preload-file flags.
set(TRESS_WEB_PRELOAD "SHELL:--preload-file ${TRESS_CONTENT_DIR}@/share/tress")
if(EXISTS ${TRESS_WEB_FONT})
  list(APPEND TRESS_WEB_PRELOAD "SHELL:--preload-file ${TRESS_WEB_FONT}@/share/tress/fonts/Andika-Regular.ttf")
endif()
target_link_options(tress PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1
  -lopenal -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sEXIT_RUNTIME=0 -sMINIFY_HTML=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ccall']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  --shell-file ${TRESS_WEB_DIR}/shell.html
  "SHELL:--pre-js ${TRESS_WEB_DIR}/tress_pre.js"
  "SHELL:--pre-js ${TRESS_WEB_DIR}/tress_app_pre.js"
  ${TRESS_WEB_PRELOAD})
set_property(TARGET tress APPEND PROPERTY LINK_DEPENDS
  ${TRESS_WEB_DIR}/shell.html ${TRESS_WEB_DIR}/tress_pre.js ${TRESS_WEB_DIR}/tress_app_pre.js)

# The installable app around the page: its icons, painted by the game's own icon code (make_icons
# built for Node.js and run here), the manifest, and the service worker that keeps every file
# for offline play. Each build gets a version from what it serves; the page asks for its files
# with it (?v=) and the worker names its cache after it (cmake/web_app.cmake).
find_program(TRESS_NODE NAMES node nodejs REQUIRED)
add_executable(tress_web_icons ${CMAKE_CURRENT_SOURCE_DIR}/tools/make_icons.cpp)
target_link_libraries(tress_web_icons PRIVATE content)
target_link_options(tress_web_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
                    -sWASM_ASYNC_COMPILATION=0
                    -sALLOW_MEMORY_GROWTH=1)
tress_warnings(tress_web_icons)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/icons.stamp
  COMMAND ${TRESS_NODE} $<TARGET_FILE:tress_web_icons> --web ${CMAKE_BINARY_DIR}/icons
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/icons.stamp
  DEPENDS tress_web_icons
  COMMENT "Painting the page's icons")
add_custom_target(tress_web_app ALL
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWEB_DIR=${TRESS_WEB_DIR}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_app.cmake
  DEPENDS ${CMAKE_BINARY_DIR}/icons.stamp ${TRESS_WEB_DIR}/tress.webmanifest
          ${TRESS_WEB_DIR}/service_worker.js ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web_app.cmake
  COMMENT "Versioning the page and its offline copy")
add_dependencies(tress_web_app tress)
