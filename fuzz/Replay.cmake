# Every fuzz target's seed corpus replays as an ordinary test of the normal
# build ("fuzz.<name>_corpus_replays"): the target's input function, compiled
# without libFuzzer and linked with the program's core library, is called once
# for each file of fuzz/corpus/<name>/.
set(_fuzz_dir "${PROJECT_SOURCE_DIR}/fuzz")
function(tabrino_fuzz_replay name source)
  add_executable(fuzz_replay_${name} "${_fuzz_dir}/replay_main.cpp" "${_fuzz_dir}/${source}")
  set_target_properties(fuzz_replay_${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(fuzz_replay_${name} PRIVATE tabrino_core)
  add_test(NAME fuzz.${name}_corpus_replays COMMAND fuzz_replay_${name} "${_fuzz_dir}/corpus/${name}")
  set_tests_properties(fuzz.${name}_corpus_replays PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

tabrino_fuzz_replay(xml xml_fuzz.cpp)
tabrino_fuzz_replay(label label_fuzz.cpp)
tabrino_fuzz_replay(datafile datafile_fuzz.cpp)
tabrino_fuzz_replay(pdf pdf_fuzz.cpp)
add_dependencies(fuzz_replay_pdf tabrino-pdf-reader)
target_compile_definitions(fuzz_replay_pdf PRIVATE TABRINO_PDF_READER="$<TARGET_FILE:tabrino-pdf-reader>")
tabrino_fuzz_replay(printer_replies printer_replies_fuzz.cpp)
tabrino_fuzz_replay(cloud_json cloud_json_fuzz.cpp)
tabrino_fuzz_replay(archive archive_fuzz.cpp)
tabrino_fuzz_replay(template template_fuzz.cpp)
tabrino_fuzz_replay(fdf fdf_fuzz.cpp)
# Templates and notes are the PDF and desktop library's.
target_link_libraries(fuzz_replay_template PRIVATE tabrino_pdflib)
target_link_libraries(fuzz_replay_fdf PRIVATE tabrino_pdflib)
