# Makes one self-contained page: the style, and the scripts that the page names (the program,
# agepoll.js, and the page's own from its folder), written into the page in place of the links
# to them, the program's WebAssembly in base64 in the element that names agepoll.wasm, and the
# license in a comment at its top.
#   cmake -DPAGE= -DSTYLE= -DPROGRAM= -DWASM= -DLICENSE= -DOUT= -P inline.cmake
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${PROGRAM} program)
file(READ ${WASM} wasm)
file(READ ${LICENSE} license)
get_filename_component(folder ${PAGE} DIRECTORY)
string(REGEX MATCHALL "<script src=\"[a-z]+\\.js\"></script>" links "${page}")

# Put in place of `link`, which must stand in the page once.
function(inline link text)
  string(FIND "${page}" "${link}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${PAGE}: no ${link}")
  endif()
  string(REPLACE "${link}" "${text}" page "${page}")
  set(page "${page}" PARENT_SCOPE)
endfunction()

if(license MATCHES "--")
  message(FATAL_ERROR "${LICENSE}: \"--\" cannot stand in an HTML comment")
endif()
inline("<!doctype html>\n" "<!doctype html>\n<!--\n${license}-->\n")
inline("<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${style}</style>")
inline("<script id=\"agepoll-wasm\" type=\"application/octet-stream\" src=\"agepoll.wasm\"></script>"
       "<script id=\"agepoll-wasm\" type=\"application/octet-stream\">${wasm}</script>")
foreach(link ${links})
  string(REGEX REPLACE "^<script src=\"([a-z]+\\.js)\".*$" "\\1" name "${link}")
  if(name STREQUAL "agepoll.js")
    set(script "${program}")
  else()
    file(READ ${folder}/${name} script)
  endif()
  # Inside a script, only "</script" would end it early; in a string it means the same escaped.
  string(REPLACE "</script" "<\\/script" script "${script}")
  inline("${link}" "<script>\n${script}</script>")
endforeach()
file(WRITE ${OUT} "${page}")
