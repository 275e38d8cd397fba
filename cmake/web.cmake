# The web build: the engine and the game compiled by emscripten into build/web-obj/heartrail.{js,wasm,data};
# scripts/web-package then names the files by their content and writes build/web/. The libraries come
# from scripts/build-web-libs (HEARTRAIL_WEB_LIBS, its prefix).
set(HEARTRAIL_WEB_LIBS "" CACHE PATH "prefix of the libraries built for the web")
if(NOT EXISTS "${HEARTRAIL_WEB_LIBS}/lib/libSDL2.a")
  message(FATAL_ERROR "HEARTRAIL_WEB_LIBS must name the prefix scripts/build-web-libs prints")
endif()
set(L "${HEARTRAIL_WEB_LIBS}")

# One thread, exceptions (the code throws), wasm SIMD (every current browser has it).
set(WEB_FLAGS -fexceptions -msimd128)
add_compile_options(-Wall -Wextra -Werror ${WEB_FLAGS})
add_link_options(${WEB_FLAGS})

# nlohmann-json and xxHash from their Debian header packages, without the rest of the system's headers.
file(COPY /usr/include/nlohmann /usr/include/xxhash.h DESTINATION "${CMAKE_BINARY_DIR}/header-include")

set(HEARTRAIL_CONTENT_DIR "/content")
add_compile_definitions(HEARTRAIL_CONTENT_DIR="${HEARTRAIL_CONTENT_DIR}" HEARTRAIL_VERSION="${PROJECT_VERSION}"
                        ${ENGINE_APP_DEFINITIONS} ENGINE_SOURCE_CONTENT="${HEARTRAIL_CONTENT_DIR}"
                        ENGINE_INSTALLED_CONTENT="../share/heartrail")
include_directories(SYSTEM "${L}/include" "${L}/include/SDL2" "${CMAKE_BINARY_DIR}/header-include")
include(cmake/platform_sources.cmake)

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/engine/*.cpp")
file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp")
heartrail_platform_sources(ENGINE_SOURCES)
list(FILTER GAME_SOURCES EXCLUDE REGEX "/src/app/main\\.cpp$")
add_library(engine STATIC ${ENGINE_SOURCES})
add_library(game STATIC ${GAME_SOURCES})
target_include_directories(engine PUBLIC ${CMAKE_SOURCE_DIR})
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(game PUBLIC engine)

# The page's content: what the game reads at run time and the two DejaVu faces, without the
# sprites' generator scripts and notes, and without the level thumbnails past the grid's first page.
set(STAGE "${CMAKE_BINARY_DIR}/content")
set(STAMP "${CMAKE_BINARY_DIR}/content.stamp")
file(GLOB_RECURSE CONTENT_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
add_custom_command(OUTPUT "${STAMP}"
  COMMAND rm -rf "${STAGE}" && mkdir -p "${STAGE}/fonts"
  COMMAND cp -r "${CMAKE_SOURCE_DIR}/content/." "${STAGE}/"
  COMMAND rm -rf "${STAGE}/sprites/generator" && find "${STAGE}" -name README.md -delete
  # Level thumbnails are most of the download: the web draws them from the levels when shown,
  # except the grid's first page (LevelsSelectionScreen::LEVELS_PER_PAGE), which a new player
  # opens first: making one stops the frames for about a third of a second.
  COMMAND find "${STAGE}/sprites" -name "thumb_level_*.png" ! -name "thumb_level_0[1-6].png" -delete
  COMMAND cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "${STAGE}/fonts/"
  COMMAND touch "${STAMP}"
  DEPENDS ${CONTENT_FILES} VERBATIM)
add_custom_target(web_content DEPENDS "${STAMP}")

add_executable(heartrail src/app/main.cpp)
add_dependencies(heartrail web_content)
target_link_libraries(heartrail PRIVATE game
  "${L}/lib/libSDL2_ttf.a" "${L}/lib/libharfbuzz.a" "${L}/lib/libfreetype.a" "${L}/lib/libSDL2_image.a"
  "${L}/lib/libSDL2.a" "${L}/lib/libbox2d.a" "${L}/lib/libutf8proc.a")
# Memory: 64 MB at start, growing as needed up to 256 MB.
target_link_options(heartrail PRIVATE
  -lopenal -lidbfs.js
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sMAXIMUM_MEMORY=268435456
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,UTF8ToString,ccall,addRunDependency,removeRunDependency
  -sEXPORTED_FUNCTIONS=_main,_heartrail_frames_presented,_heartrail_page_hidden,_heartrail_request_quit,_heartrail_ui_tree,_heartrail_world_to_canvas
  -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  "--preload-file=${STAGE}@/content")
set_target_properties(heartrail PROPERTIES SUFFIX ".js" LINK_DEPENDS "${STAMP}")
