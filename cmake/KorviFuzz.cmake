# The fuzz targets of the record readers (fuzz/) and the test that runs each
# for a few seconds.  They need clang (libFuzzer and the sanitizers), so they
# are a project of their own, built with clang as an external project of the
# main build into <build>/fuzz.  Without clang the test is reported skipped
# with a note.  scripts/fuzz.sh runs them longer by hand.
option(KORVI_BUILD_FUZZ "Build the fuzz targets of the record readers when clang is found" ON)
find_program(KORVI_CLANGXX NAMES clang++ clang++-14)
if(KORVI_BUILD_FUZZ AND KORVI_CLANGXX)
  include(ExternalProject)
  set(KORVI_FUZZ_JOBS 4 CACHE STRING "Parallel jobs of the fuzz target build")
  ExternalProject_Add(korvi_fuzz
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/fuzz
    BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
    CMAKE_ARGS -DCMAKE_CXX_COMPILER=${KORVI_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --parallel ${KORVI_FUZZ_JOBS}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD OFF)
  add_test(NAME fuzz_record_readers
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz.sh --smoke --bin ${CMAKE_BINARY_DIR}/fuzz)
else()
  add_test(NAME fuzz_record_readers
           COMMAND sh -c "echo 'Skipped: clang++ is not installed (or KORVI_BUILD_FUZZ is off), so the fuzz targets of the record readers were not built.'; exit 77")
endif()
set_tests_properties(fuzz_record_readers PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
