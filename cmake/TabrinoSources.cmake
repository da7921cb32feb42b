# Sources are picked up by folder so that subsystems can grow without
# touching the build files:
#  - everything under src/ goes into tabrino_core,
#  - except files under a folder named "widgets" and the all-widget folders
#    (ui, document_window, panels, prefs), which go into tabrino_ui,
#  - src/app/main.cpp is the executable, src/print/system/filter/main.cpp the
#    print server's filter for the label printers,
#    src/pdfext/page/reader/main.cpp the reader of imported PDF files.
set(TABRINO_UI_FOLDERS ui document_window panels prefs)

function(tabrino_collect_sources out_core out_ui)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
  set(_core)
  set(_ui)
  foreach(f IN LISTS _all)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${f}")
    if(rel STREQUAL "app/main.cpp" OR rel STREQUAL "print/system/filter/main.cpp"
       OR rel STREQUAL "pdfext/page/reader/main.cpp")
      continue()
    endif()
    set(is_ui FALSE)
    if(rel MATCHES "(^|/)widgets/")
      set(is_ui TRUE)
    endif()
    foreach(top IN LISTS TABRINO_UI_FOLDERS)
      if(rel MATCHES "^${top}/")
        set(is_ui TRUE)
      endif()
    endforeach()
    if(is_ui)
      list(APPEND _ui "${f}")
    else()
      list(APPEND _core "${f}")
    endif()
  endforeach()
  set(${out_core} ${_core} PARENT_SCOPE)
  set(${out_ui} ${_ui} PARENT_SCOPE)
endfunction()
