# The print server's driver for the label printers: the filter program and
# one printer description per model name the queue chooser matches. The
# descriptions are the project description with the filter in place of the
# pass-through lines (the tests keep the pass-through one).
set(TABRINO_CUPS_MODELS
  "Label Printer" "J237" "Label Printer-BT" "HB-395S" "Presko HB-395S"
  "HB-390" "HB-390-BT" "Label Printer393" "Label Printer393-BT" "Brenyx-KSWW034")

find_program(TABRINO_CUPS_CONFIG cups-config)
set(_serverbin "/usr/lib/cups")
if(TABRINO_CUPS_CONFIG)
  execute_process(COMMAND "${TABRINO_CUPS_CONFIG}" --serverbin OUTPUT_VARIABLE _serverbin
    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(TABRINO_CUPS_FILTER_DIR "${_serverbin}/filter" CACHE PATH "Folder of the print server's filters")
set(TABRINO_CUPS_PPD_DIR "/usr/share/ppd/tabrino" CACHE PATH "Folder of the installed printer descriptions")

function(tabrino_make_driver_ppds out_dir out_files)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/cups/tabrino-label.ppd")
  file(READ "${PROJECT_SOURCE_DIR}/resources/cups/tabrino-label.ppd" _base)
  set(_resolution [=[*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 20 AnySetup *Resolution
*DefaultResolution: 203dpi
*Resolution 203dpi/203 dpi: ""
*Resolution 300dpi/300 dpi: ""
*CloseUI: *Resolution

*OpenUI *zeMediaTracking]=])
  string(REPLACE "*OpenUI *zeMediaTracking" "${_resolution}" _base "${_base}")
  string(REPLACE "and hands JPEG, PNG and PDF print files on unchanged."
    "and turns JPEG, PNG and PDF print files into the printers' text-command job." _base "${_base}")
  string(REPLACE [=[*cupsFilter2: "image/jpeg application/vnd.cups-raw 0 -"]=]
    [=[*cupsFilter2: "image/jpeg application/vnd.cups-raw 50 tabrino-label-filter"]=] _base "${_base}")
  string(REPLACE [=[*cupsFilter2: "image/png application/vnd.cups-raw 0 -"]=]
    [=[*cupsFilter2: "image/png application/vnd.cups-raw 50 tabrino-label-filter"]=] _base "${_base}")
  string(REPLACE [=[*cupsFilter2: "application/pdf application/vnd.cups-raw 0 -"]=]
    [=[*cupsFilter2: "application/pdf application/vnd.cups-raw 50 tabrino-label-filter"]=] _base "${_base}")
  set(_files)
  foreach(model IN LISTS TABRINO_CUPS_MODELS)
    string(TOLOWER "${model}" _slug)
    string(REGEX REPLACE "[^a-z0-9]+" "-" _slug "${_slug}")
    set(_text "${_base}")
    string(REPLACE "\"(Label Printer)\"" "\"(${model})\"" _text "${_text}")
    string(REPLACE "\"Label Printer\"" "\"${model}\"" _text "${_text}")
    string(REPLACE "tabrino-label.ppd" "tabrino-${_slug}.ppd" _text "${_text}")
    file(WRITE "${out_dir}/tabrino-${_slug}.ppd" "${_text}")
    list(APPEND _files "${out_dir}/tabrino-${_slug}.ppd")
  endforeach()
  set(${out_files} ${_files} PARENT_SCOPE)
endfunction()
