# Makes one self-contained page: the style, the program and the page's script written into the
# page in place of the links to them, and the license in a comment at its top.
#   cmake -DPAGE= -DSTYLE= -DSCRIPT= -DPROGRAM= -DLICENSE= -DOUT= -P inline.cmake
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
file(READ ${PROGRAM} program)
file(READ ${LICENSE} license)

# Put in place of `link`, which must stand in the page once.
function(inline link text)
  string(FIND "${page}" "${link}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${PAGE}: no ${link}")
  endif()
  string(REPLACE "${link}" "${text}" page "${page}")
  set(page "${page}" PARENT_SCOPE)
endfunction()

# Inside a script, only "</script" would end it early; in a string it means the same escaped.
string(REPLACE "</script" "<\\/script" program "${program}")
string(REPLACE "</script" "<\\/script" script "${script}")
if(license MATCHES "--")
  message(FATAL_ERROR "${LICENSE}: \"--\" cannot stand in an HTML comment")
endif()
inline("<!doctype html>\n" "<!doctype html>\n<!--\n${license}-->\n")
inline("<link rel=\"stylesheet\" href=\"page.css\">" "<style>\n${style}</style>")
inline("<script src=\"agepoll.js\"></script>" "<script>\n${program}</script>")
inline("<script src=\"page.js\"></script>" "<script>\n${script}</script>")
file(WRITE ${OUT} "${page}")
