# wd_add_library(NAME DIR <dir> [DEPS ...])
#   A static library of every .cpp under DIR (recursively), with the project's warnings.
function(wd_add_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# wd_add_test(NAME DIR <dir> [WINDOWED] [DEPS ...])
#   One test executable from every .cpp under DIR, registered with CTest test by test.
#   WINDOWED: the tests open a window (X server, software GL). The system's X and GL libraries
#   keep allocations of their own and leave threads running at exit, where the leak checker's
#   tracer can crash; these programs run with leak detection off (the caller's other sanitizer
#   options stay), while every headless test program stays leak-checked.
function(wd_add_test name)
  cmake_parse_arguments(ARG "WINDOWED" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_compile_options(${name} PRIVATE -Wall -Wextra)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  include(GoogleTest)
  set(properties ENVIRONMENT "WD_RESOURCES=${PROJECT_SOURCE_DIR}/resources")
  if(ARG_WINDOWED)
    # Appended, so it wins over a detect_leaks=1 the caller set; ":" separates the options.
    list(APPEND properties ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::detect_leaks=0")
  endif()
  # Parameterised tests are named by their index or name generator, not by the bytes of the
  # parameter, so that names are short and the same in every build folder.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES ${properties})
endfunction()
