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

# The faces as the page ships them: each cut down (pyftsubset, Debian's fonttools) to the characters
# of the Western code page (Windows-1252) that the layouts of these programs are written in, with
# their hinting, kerning and layout tables kept, so the glyphs they draw are the full faces' own;
# a face is then about a tenth of its size (the page's download 0.9 MB gzip instead of 2.4 MB). A
# character outside that set draws as the face's empty box on the page only.
find_program(VORK_PYFTSUBSET pyftsubset REQUIRED)
set(vork_web_characters "U+0020-007E,U+00A0-00FF,U+0152-0153,U+0160-0161,U+0178,U+017D-017E,U+0192,U+02C6,U+02DC,U+2013-2014,U+2018-201A,U+201C-201E,U+2020-2022,U+2026,U+2030,U+2039-203A,U+20AC,U+2122")
set(VORK_WEB_SHIPPED_FONTS "")
foreach(font ${VORK_WEB_FONTS})
  get_filename_component(name ${font} NAME)
  set(shipped ${PROJECT_BINARY_DIR}/web-fonts/${name})
  add_custom_command(OUTPUT ${shipped}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/web-fonts
    COMMAND ${VORK_PYFTSUBSET} ${font} --unicodes=${vork_web_characters} --layout-features=* --glyph-names
      --notdef-outline --name-IDs=* --output-file=${shipped}
    DEPENDS ${font} COMMENT "Shipping ${name} with the page" VERBATIM)
  list(APPEND VORK_WEB_SHIPPED_FONTS ${shipped})
endforeach()
add_custom_target(vork_web_fonts DEPENDS ${VORK_WEB_SHIPPED_FONTS})

# `target`'s link options that put the shipped faces (and `FILES`, each "source@/path") into its
# file system: PRELOAD as a .data file the page fetches, else embedded in the program (node's tests).
function(vork_web_files target)
  cmake_parse_arguments(PARSE_ARGV 1 web "PRELOAD" "" "FILES")
  set(mode --embed-file)
  if(web_PRELOAD)
    set(mode --preload-file)
  endif()
  foreach(font ${VORK_WEB_SHIPPED_FONTS})
    get_filename_component(name ${font} NAME)
    target_link_options(${target} PRIVATE "SHELL:${mode} ${font}@/fonts/${name}")
  endforeach()
  add_dependencies(${target} vork_web_fonts)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${VORK_WEB_SHIPPED_FONTS})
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
