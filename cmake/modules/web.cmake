# The poll in a web page, built with Emscripten (the web preset): the program as an ES module and
# its WebAssembly, and web/'s page around them, made into one self-contained
# build-web/agepoll.html that fetches nothing (cmake/scripts/page.mjs). The page compiles the
# WebAssembly once and gives each run of the program an instance of its own; it reads the
# poll's state through web/degrees.cpp's exports, after every answer.
target_sources(agepoll PRIVATE ${PROJECT_SOURCE_DIR}/web/degrees.cpp)
target_link_options(
  agepoll PRIVATE
  -sASYNCIFY # getch awaits the page's key without blocking the browser
  -sASYNCIFY_IGNORE_INDIRECT # the way to the wait is direct calls: main, compare, getch
  -sWASM_ASYNC_COMPILATION=0 # the page instantiates the WebAssembly itself (instantiateWasm)
  -sMODULARIZE -sEXPORT_ES6 -sEXPORT_NAME=agepoll # a fresh program for every run of the poll
  # Small, as a class view runs one a student: the poll needs little stack and no heap to speak of.
  -sTOTAL_STACK=64KB -sINITIAL_MEMORY=1MB
  -sMALLOC=emmalloc # the smallest allocator, for the little the poll allocates
  -sIMPORTED_MEMORY # given by the page where it has one spare: a class's runs share one
  # The page calls main itself, to learn when it returns: after its last awaited key.
  -sEXPORTED_RUNTIME_METHODS=ccall
  -sENVIRONMENT=web
  -sINCOMING_MODULE_JS_API=[write,noInitialRun,instantiateWasm,wasmMemory])
target_compile_options(agepoll_flags INTERFACE $<$<CONFIG:Release>:-Oz>) # small, for the page
target_link_options(agepoll PRIVATE $<$<CONFIG:Release>:-Oz>)

# Debian's emcc runs its JavaScript tools with the node on the system, which may not look where
# Debian keeps their modules.
if(IS_DIRECTORY /usr/share/nodejs)
  set(nodepath /usr/share/nodejs)
  if(DEFINED ENV{NODE_PATH} AND NOT "$ENV{NODE_PATH}" STREQUAL "")
    string(APPEND nodepath ":$ENV{NODE_PATH}")
  endif()
  set_property(TARGET agepoll APPEND PROPERTY CXX_LINKER_LAUNCHER NODE_PATH=${nodepath})
endif()

# The page's modules, joined from their entry by esbuild (npm ci), which names in a depfile
# every file that the page was made from.
find_program(NODE node REQUIRED)
set(page ${PROJECT_SOURCE_DIR}/web/agepoll.html)
add_custom_command(
  OUTPUT agepoll.html
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/cmake/scripts/page.mjs ${page} $<TARGET_FILE:agepoll>
          ${PROJECT_BINARY_DIR}/agepoll.wasm ${PROJECT_SOURCE_DIR}/LICENSE
          ${PROJECT_BINARY_DIR}/agepoll.html
  DEPENDS agepoll ${page} ${PROJECT_SOURCE_DIR}/cmake/scripts/page.mjs
  DEPFILE agepoll.html.d
  COMMENT "Making the page agepoll.html")
add_custom_target(page ALL DEPENDS agepoll.html)
