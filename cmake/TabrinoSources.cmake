# Sources are picked up by folder so that subsystems can grow without
# touching the build files:
#  - everything under src/ goes into tabrino_core,
#  - except the files of TABRINO_PAGES_FILES, which go into tabrino_pages,
#    and those of TABRINO_LABELJOB_FILES, which go into tabrino_labeljob,
#  - except the files under pdflib/, the PDF and desktop library, which go
#    into tabrino_pdflib,
#  - except files under a folder named "widgets" and the all-widget folders
#    (ui, document_window, panels, prefs), which go into tabrino_ui,
#  - src/app/main.cpp is the executable, src/print/system/filter/main.cpp the
#    print server's filter for the label printers,
#    src/pdf/reader/main.cpp the reader of imported PDF files.
set(TABRINO_UI_FOLDERS ui document_window panels prefs)

# What the PDF reader program runs, and nothing else: the PDF pages (Qt Pdf,
# libqpdf). A library of its own that the reader links alone, so that none
# of the print libraries reaches it, however its files are grouped into
# compile units. Its files may call only one another (the reader's link
# fails otherwise).
set(TABRINO_PAGES_FILES
  pdf/PageBoxes.cpp pdf/PageBoxes.h
  pdf/PageCache.h
  pdf/PageLabels.cpp pdf/PageLabels.h
  pdf/PageText.cpp pdf/PageText.h
  pdf/PdfDoc.cpp pdf/PdfDoc.h
  pdf/PdfError.h
  pdf/PdfFile.cpp pdf/PdfFile.h
  pdf/PdfIsolatedOpen.cpp pdf/PdfIsolatedOpen.h
  pdf/PdfPage.cpp pdf/PdfPage.h
  pdf/PdfReaderProcess.cpp pdf/PdfReaderProcess.h)

# What the print server's filter adds to the PDF pages: the printers' 1-bit
# raster and text-command job (OpenCV, zlib, LZO) and the filter's
# conversion (libcups). The filter links it alone; its files call only one
# another and tabrino_pages.
set(TABRINO_LABELJOB_FILES
  platform/AtomicFile.cpp platform/AtomicFile.h
  platform/NumberText.cpp platform/NumberText.h
  render/raster/Data.cpp render/raster/Data.h
  render/raster/LLOpenCVWrapper.cpp render/raster/LLOpenCVWrapper.h
  render/raster/PageRaster.cpp render/raster/PageRaster.h
  print/dispatch/TextCommandJob.cpp print/dispatch/TextCommandJob.h
  print/system/filter/LabelFilter.cpp print/system/filter/LabelFilter.h)

function(tabrino_collect_sources out_pages out_labeljob out_core out_ui out_pdflib)
  file(GLOB_RECURSE _all CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
  set(_pages)
  set(_labeljob)
  set(_pdflib)
  set(_core)
  set(_ui)
  foreach(f IN LISTS _all)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${f}")
    if(rel STREQUAL "app/main.cpp" OR rel STREQUAL "print/system/filter/main.cpp"
       OR rel STREQUAL "pdf/reader/main.cpp")
      continue()
    endif()
    if(rel IN_LIST TABRINO_PAGES_FILES)
      list(APPEND _pages "${f}")
      continue()
    endif()
    if(rel IN_LIST TABRINO_LABELJOB_FILES)
      list(APPEND _labeljob "${f}")
      continue()
    endif()
    if(rel MATCHES "^pdflib/")
      list(APPEND _pdflib "${f}")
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
  set(${out_pages} ${_pages} PARENT_SCOPE)
  set(${out_labeljob} ${_labeljob} PARENT_SCOPE)
  set(${out_pdflib} ${_pdflib} PARENT_SCOPE)
  set(${out_core} ${_core} PARENT_SCOPE)
  set(${out_ui} ${_ui} PARENT_SCOPE)
endfunction()
