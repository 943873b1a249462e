# Run after each browser build (cmake -P, from web_page.cmake): gives the build its version, the
# hash of everything it serves, and writes what carries it:
#   tress.html          from emscripten's page, its script and data asked for as "?v=<version>",
#                       with the list of the files its offline copy is made of
#   service-worker.js   copied from app/web/service_worker.js (the same for every build)
#   tress.webmanifest   copied from app/web
# emscripten's own page is kept aside (generated/tress-page.html), so a rerun starts from it.
cmake_minimum_required(VERSION 3.22)
set(page "${BUILD_DIR}/tress.html")
set(pristine "${BUILD_DIR}/generated/tress-page.html")
file(READ "${page}" html)
string(FIND "${html}" "@TRESS_BUILD@" unstamped)
if(unstamped GREATER -1)
  file(WRITE "${pristine}" "${html}")  # a fresh link: this is emscripten's page
else()
  file(READ "${pristine}" html)
endif()

configure_file("${WEB_DIR}/tress.webmanifest" "${BUILD_DIR}/tress.webmanifest" COPYONLY)
file(GLOB icons RELATIVE "${BUILD_DIR}" "${BUILD_DIR}/icons/*.png")
list(SORT icons)
set(versioned tress.js tress.wasm tress.data)
set(hashes "")
foreach(f ${versioned} tress.webmanifest ${icons})
  file(SHA256 "${BUILD_DIR}/${f}" h)
  string(APPEND hashes "${f} ${h}\n")
endforeach()
file(SHA256 "${pristine}" h)
string(APPEND hashes "page ${h}\n")
file(SHA256 "${WEB_DIR}/service_worker.js" h)
string(APPEND hashes "worker ${h}\n")
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 12 TRESS_BUILD)

# What the offline copy keeps: the page, its versioned parts, the manifest and the icons.
set(files "tress.html")
foreach(f ${versioned})
  string(APPEND files ",${f}?v=${TRESS_BUILD}")
endforeach()
foreach(f tress.webmanifest ${icons})
  string(APPEND files ",${f}")
endforeach()

string(REPLACE "src=\"tress.js\"" "src=\"tress.js?v=${TRESS_BUILD}\"" html "${html}")
string(REPLACE "@TRESS_BUILD@" "${TRESS_BUILD}" html "${html}")
string(REPLACE "@TRESS_FILES@" "${files}" html "${html}")
file(WRITE "${page}" "${html}")
configure_file("${WEB_DIR}/service_worker.js" "${BUILD_DIR}/service-worker.js" COPYONLY)
message(STATUS "tress web: build ${TRESS_BUILD}")
