# A folder is a target, named after its path: engine/core builds engine_core, and tests/engine/core
# builds engine_core_test.

find_package(GTest REQUIRED)
include(GoogleTest)

# The folders below the current one that have a CMakeLists.txt, as relative paths.
function(kivo_target_folders out)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM lists CMakeLists.txt)
  list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
  set(${out} ${lists} PARENT_SCOPE)
endfunction()

# The sources below the current folder, less those of sub-folders that are targets of their own.
function(kivo_folder_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
  kivo_target_folders(nested)
  foreach(folder IN LISTS nested)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# kivo_library([PUBLIC dependency...] [PRIVATE dependency...])
# A static library of the current folder. Its main.cpp, if any, is left for an executable.
function(kivo_library)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "PUBLIC;PRIVATE")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${folder})
  kivo_folder_sources(sources)
  list(FILTER sources EXCLUDE REGEX "^main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  set_property(GLOBAL APPEND_STRING PROPERTY KIVO_LINK_GRAPH
    "${folder} $<JOIN:$<TARGET_PROPERTY:${name},LINK_LIBRARIES>, >\n")
endfunction()

add_custom_target(threaded_tests)

# kivo_test([THREADS] [GPU] dependency...)
# One executable of the current folder's tests; CTest runs each test in a process of its own.
# THREADS has them run under ThreadSanitizer too. GPU labels them gpu: they are about what is drawn, and are left out
# where drawing is slow, as under an emulator (docs/testing.md).
function(kivo_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "THREADS;GPU" "" "")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${folder}_test)
  kivo_folder_sources(sources)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock_main)
  set(labels)
  if(arg_THREADS)
    add_dependencies(threaded_tests ${name})
    list(APPEND labels threads)
  endif()
  if(arg_GPU)
    list(APPEND labels gpu)
  endif()
  if(labels)
    set(labels PROPERTIES LABELS "${labels}")
  endif()
  gtest_discover_tests(${name} TEST_PREFIX ${folder}/ NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 ${labels})
endfunction()

# kivo_benchmark(dependency...)
# One executable of the current folder's benchmarks. Their figures mean something in a release build only.
function(kivo_benchmark)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/bench ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${folder}_bench)
  kivo_folder_sources(sources)
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} bench_support benchmark::benchmark_main)
  add_dependencies(benchmarks ${name})
endfunction()

# Adds the nearest folders below the current one that have a CMakeLists.txt.
function(kivo_add_subfolders)
  kivo_target_folders(nested)
  set(nearest ${nested})
  foreach(folder IN LISTS nested)
    list(FILTER nearest EXCLUDE REGEX "^${folder}/")
  endforeach()
  foreach(folder IN LISTS nearest)
    add_subdirectory(${folder})
  endforeach()
endfunction()
