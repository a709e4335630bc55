# Helpers that keep one library target per layout folder without hand-kept
# source lists: every .cpp under the folder belongs to the folder's library.
# platform/qt is excluded from the platform library (it is its own target).

add_library(korvi_warnings INTERFACE)
target_compile_options(korvi_warnings INTERFACE -Wall -Wextra)
target_compile_features(korvi_warnings INTERFACE cxx_std_20)

# korvi_engine_library(<name> <folder> [DEPS libs...] [EXTRA_LIBS libs...])
# Creates korvi_<name> from <folder>/**.cpp when the folder has sources;
# otherwise creates an INTERFACE target so dependents still link.
function(korvi_engine_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA_LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  list(FILTER srcs EXCLUDE REGEX "/${folder}/qt/")
  set(target korvi_${name})
  if(srcs)
    add_library(${target} STATIC ${srcs})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE korvi_warnings ${ARG_EXTRA_LIBS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# korvi_test(<name> <folder> [EXCLUDE regex] LIBS libs...)
# One gtest executable per tests/<folder>, built from every .cpp in it.
function(korvi_test name folder)
  cmake_parse_arguments(ARG "" "EXCLUDE" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT srcs)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${srcs})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} korvi_test_support
                                  GTest::gtest GTest::gmock GTest::gtest_main korvi_warnings)
  target_compile_definitions(${target} PRIVATE
      KORVI_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${target}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
endfunction()
