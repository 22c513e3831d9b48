# youlong_library(NAME DIR... [DEPS lib...]): a static library of every .cpp in the
# given folders (not their sub-folders), with the project root on the include path,
# linked against DEPS and nothing else.
# A library whose folders hold no source yet is an interface library, so the
# tree configures while parts of it are still being written.
function(youlong_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    # The layer is linked whole, on its own, against the libraries below it: a call to
    # code of a layer above fails to link here. tools/check-layer-calls.sh reads the
    # object list to say the same folder by folder.
    add_executable(${name}_links_alone ${CMAKE_SOURCE_DIR}/cmake/links_alone.cpp)
    target_link_libraries(${name}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
    youlong_list_objects(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# youlong_list_objects(TARGET): writes the object files of TARGET, one a line, to
# BUILD/layers/TARGET.objects, where tools/check-layer-calls.sh finds them.
function(youlong_list_objects name)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layers/${name}.objects CONTENT "$<JOIN:$<TARGET_OBJECTS:${name}>,\n>\n")
endfunction()

# youlong_test(NAME DIR [DEPS lib...]): one GoogleTest program of every .cpp in DIR,
# each test registered with CTest. Nothing is built while DIR is empty.
function(youlong_test name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  find_package(GTest REQUIRED)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  # No path to build/app: the player's own maps, records and settings live there.
  target_compile_definitions(${name} PRIVATE
    YOULONG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    YOULONG_TEST_TMP="${CMAKE_BINARY_DIR}/test-tmp")
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
