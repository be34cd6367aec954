# Build helpers shared by every folder.
#
# Each source folder is one static library. A library's sources are globbed so new files are
# picked up on the next build; a folder that holds two independent libraries names the file
# prefix that belongs to the second one (MATCH / EXCLUDE).

# tolvar_library(NAME DIR [MATCH regex] [EXCLUDE regex] [DEPS libs...])
function(tolvar_library name dir)
  cmake_parse_arguments(A "" "MATCH;EXCLUDE" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
  if(A_MATCH)
    list(FILTER sources INCLUDE REGEX "/${A_MATCH}[^/]*$")
  endif()
  if(A_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "/${A_EXCLUDE}[^/]*$")
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    # Header-only until its first source file lands.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# tolvar_tests(DIR [MATCH regex] [EXCLUDE regex] DEPS libs...)
# One executable per *_test.cpp file in tests/DIR, named after folder and file, so a broken test
# file only breaks its own target. Every GoogleTest case becomes one CTest test.
function(tolvar_tests dir)
  cmake_parse_arguments(A "" "MATCH;EXCLUDE" "DEPS" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*_test.cpp)
  if(A_MATCH)
    list(FILTER files INCLUDE REGEX "/${A_MATCH}[^/]*$")
  endif()
  if(A_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "/${A_EXCLUDE}[^/]*$")
  endif()
  string(REPLACE "/" "_" prefix "${dir}")
  foreach(file ${files})
    get_filename_component(stem ${file} NAME_WE)
    set(target "${prefix}_${stem}")
    add_executable(${target} ${file})
    target_link_libraries(${target} PRIVATE ${A_DEPS} GTest::gmock GTest::gtest_main)
    target_compile_definitions(${target} PRIVATE TOLVAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    if(TARGET tolvar_test_support)
      target_link_libraries(${target} PRIVATE tolvar_test_support)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "TOLVAR_ASSETS_DIR=${PROJECT_BINARY_DIR}/assets")
  endforeach()
endfunction()
