# Packs the distribution archives (see dist.cmake). Called with RESSOURCEN (the resources
# folder), ZIEL (the output folder), PROGRAMME (the programs to pack) and STRIP (the tool that
# takes the debugging information out of the packed programs, when there is one).
set(inhalt ${ZIEL}/inhalt)
file(REMOVE_RECURSE ${inhalt})

# Sources that are compiled into the programs are no data of the program directory.
file(GLOB_RECURSE daten RELATIVE ${RESSOURCEN} ${RESSOURCEN}/*)
list(FILTER daten EXCLUDE REGEX "(\\.(inc|h|cpp|py|sh|txt|md)|~)$")

function(kopiere ziel)
  foreach(datei ${daten})
    get_filename_component(ordner ${datei} DIRECTORY)
    file(COPY ${RESSOURCEN}/${datei} DESTINATION ${ziel}/${ordner})
  endforeach()
endfunction()

# The manual: the help pages in the order of the help file, each under its title.
function(schreibe_handbuch datei)
  file(STRINGS ${RESSOURCEN}/melv.hlp zeilen REGEX "^[0-9]+[ \t]+[^ \t]+")
  set(liste "")
  foreach(zeile ${zeilen})
    string(REGEX REPLACE "^[0-9]+[ \t]+([^ \t]+).*$" "\\1" seite "${zeile}")
    file(STRINGS ${RESSOURCEN}/${seite} titelzeile REGEX "<title>" LIMIT_COUNT 1 ENCODING UTF-8)
    string(REGEX REPLACE ".*<title>([^<]*)</title>.*" "\\1" titel "${titelzeile}")
    string(APPEND liste "<li><a href=\"${seite}\">${titel}</a></li>\n")
  endforeach()
  file(WRITE ${datei} "<!DOCTYPE html>\n<html lang=\"de\"><head><meta charset=\"utf-8\">"
       "<title>Melvora Handbuch</title></head>\n<body>\n<h1>Melvora Handbuch</h1>\n<ul>\n"
       "${liste}</ul>\n</body></html>\n")
endfunction()

function(packe name)
  file(GLOB eintraege RELATIVE ${inhalt}/${name} ${inhalt}/${name}/*)
  file(REMOVE ${ZIEL}/${name}.zip)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIEL}/${name}.zip --format=zip
                          ${eintraege}
                  WORKING_DIRECTORY ${inhalt}/${name} RESULT_VARIABLE fehler)
  if(fehler)
    message(FATAL_ERROR "${name}.zip kann nicht gepackt werden")
  endif()
endfunction()

# melv26.zip: programs and data side by side, as the program directory holds them.
file(COPY ${PROGRAMME} DESTINATION ${inhalt}/melv26)
if(STRIP)
  foreach(programm ${PROGRAMME})
    get_filename_component(name ${programm} NAME)
    execute_process(COMMAND ${STRIP} ${inhalt}/melv26/${name})
  endforeach()
endif()
kopiere(${inhalt}/melv26)
schreibe_handbuch(${inhalt}/melv26/handbuch.html)
packe(melv26)

file(GLOB makros ${RESSOURCEN}/tex/*.sty ${RESSOURCEN}/tex/*.tex)
file(COPY ${makros} DESTINATION ${inhalt}/mv_musix/tex/latex/melvora)
packe(mv_musix)

set(doku ${inhalt}/mv_tdoc/doc/melvora)
file(GLOB hilfe ${RESSOURCEN}/hilfe/*)
file(COPY ${hilfe} DESTINATION ${doku}/hilfe)
file(COPY ${RESSOURCEN}/melv.hlp DESTINATION ${doku})
schreibe_handbuch(${doku}/handbuch.html)
packe(mv_tdoc)
file(REMOVE_RECURSE ${inhalt})
