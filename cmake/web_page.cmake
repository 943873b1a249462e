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
  --pre-js ${TRESS_WEB_DIR}/tress_pre.js
  ${TRESS_WEB_PRELOAD})
set_property(TARGET tress APPEND PROPERTY LINK_DEPENDS
  ${TRESS_WEB_DIR}/shell.html ${TRESS_WEB_DIR}/tress_pre.js)
