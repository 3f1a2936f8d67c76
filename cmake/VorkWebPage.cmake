# The web build's pages: a program linked for the browser (Asyncify, the page script, the shipped
# faces in its file system) and the static files of its page, installed into the site's folder.

# The faces the web font resolver names (platform/draw/web/WebFontResolver.cpp), from Debian's font
# packages (fonts-liberation2, fonts-aenigma, fonts-dejavu-core, fonts-urw-base35).
set(VORK_WEB_FONTS
  /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf
  /usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf
  /usr/share/fonts/truetype/aenigma/slenstub.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
  /usr/share/fonts/opentype/urw-base35/URWGothic-Book.otf
  /usr/share/fonts/opentype/urw-base35/URWGothic-Demi.otf
  /usr/share/fonts/opentype/urw-base35/URWGothic-BookOblique.otf
  /usr/share/fonts/opentype/urw-base35/URWGothic-DemiOblique.otf)

# `target`'s link options that put the faces (and `FILES`, each "source@/path") into its file
# system: PRELOAD as a .data file the page fetches, else embedded in the program (node's tests).
function(vork_web_files target)
  cmake_parse_arguments(PARSE_ARGV 1 web "PRELOAD" "" "FILES")
  set(mode --embed-file)
  if(web_PRELOAD)
    set(mode --preload-file)
  endif()
  foreach(font ${VORK_WEB_FONTS})
    get_filename_component(name ${font} NAME)
    target_link_options(${target} PRIVATE "SHELL:${mode} ${font}@/fonts/${name}")
  endforeach()
  foreach(file ${web_FILES})
    target_link_options(${target} PRIVATE "SHELL:${mode} ${file}")
  endforeach()
endfunction()

# vork_web_page(target NAME name PAGE html [FILES source@/path...]): `target` becomes name.js,
# name.wasm and name.data, installed with the page `html` and the page script into the site.
function(vork_web_page target)
  cmake_parse_arguments(PARSE_ARGV 1 page "" "NAME;PAGE" "FILES")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${page_NAME} SUFFIX .js)
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432)
  vork_web_files(${target} PRELOAD FILES ${page_FILES})
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${page_NAME})
  install(FILES ${output}.js ${output}.wasm ${output}.data ${page_PAGE}
    ${PROJECT_SOURCE_DIR}/platform/system/web/page/vork-page.js
    ${PROJECT_SOURCE_DIR}/platform/system/web/page/vork-page.css
    DESTINATION .)
endfunction()
