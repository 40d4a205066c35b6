# The poll in a web page, built with Emscripten (the web preset): the program
# as one script with its WebAssembly inlined, and web/'s page around it, made into one
# self-contained build-web/agepoll.html that fetches nothing.
# The page reads the poll's state through web/degrees.cpp's exports, after every answer.
target_sources(agepoll PRIVATE ${PROJECT_SOURCE_DIR}/web/degrees.cpp)
target_link_options(
  agepoll PRIVATE
  -sASYNCIFY # getch awaits the page's key without blocking the browser
  -sASYNCIFY_IGNORE_INDIRECT # the way to the wait is direct calls: main, compare, getch
  -sSINGLE_FILE -sWASM_ASYNC_COMPILATION=0 # the WebAssembly inlined, and not fetched back
  -sMODULARIZE -sEXPORT_NAME=agepoll # a fresh program for every run of the poll
  # The page calls main itself, to learn when it returns: after its last awaited key.
  -sEXPORTED_RUNTIME_METHODS=ccall
  -sENVIRONMENT=web -sINCOMING_MODULE_JS_API=[stdout,stderr,noInitialRun])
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

set(page ${PROJECT_SOURCE_DIR}/web)
file(GLOB scripts CONFIGURE_DEPENDS ${page}/*.js) # the page's own, which it names itself
add_custom_command(
  OUTPUT agepoll.html
  COMMAND ${CMAKE_COMMAND} -DPAGE=${page}/agepoll.html -DSTYLE=${page}/page.css
          -DPROGRAM=$<TARGET_FILE:agepoll>
          -DLICENSE=${PROJECT_SOURCE_DIR}/LICENSE -DOUT=${PROJECT_BINARY_DIR}/agepoll.html -P
          ${PROJECT_SOURCE_DIR}/cmake/scripts/inline.cmake
  DEPENDS agepoll ${page}/agepoll.html ${page}/page.css ${scripts}
          ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/cmake/scripts/inline.cmake
  COMMENT "Making the page agepoll.html")
add_custom_target(page ALL DEPENDS agepoll.html)
