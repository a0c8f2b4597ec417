# A module is a folder of sources built as one static library. Folders that hold no
# source yet are skipped, so a library appears as soon as its first file lands.
function(qv_module name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    foreach(dep ${ARGN})
      if(TARGET ${dep} OR NOT dep MATCHES "^qv_")
        target_link_libraries(${name} INTERFACE ${dep})
      endif()
    endforeach()
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  qv_batch(${name})
  set_property(GLOBAL APPEND PROPERTY QV_MODULES ${name})
endfunction()

function(qv_program_library name)
  set(sources "")
  foreach(folder ${ARGN})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  get_property(modules GLOBAL PROPERTY QV_MODULES)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${modules} qv_data qv_framework)
    qv_precompile(${name})
    qv_batch(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${modules} qv_data qv_framework)
  endif()
  target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(${name} INTERFACE QV_BUNDLE_DIR="${QV_BUNDLE_DIR}")
endfunction()

# One GoogleTest binary per test folder, linking the libraries it names.
function(qv_test name folder)
  qv_test_binary(${name} ${folder} ${ARGN})
  if(TARGET ${name})
    qv_discover_tests(${name})
  endif()
endfunction()

function(qv_test_binary name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE qv_testsupport ${ARGN})
  qv_unity(${name})
endfunction()

# Tests that mostly wait out a user's pauses: the differential test of held input.
set(QV_WAITING_TESTS "Scripts/HeldAgainstIdleTest.*:HeldAgainstIdleTest.*")

# Registers a binary's tests with CTest on the offscreen platform; SUFFIX tells apart the tests
# of a binary registered more than once, each time with its own further ENVIRONMENT. The
# environment goes to the test binary as arguments (`--environment=NAME=VALUE`, set before
# anything starts): a list-valued test property loses all but its first entry on its way through
# gtest_discover_tests. Each test takes one of the machine's processors from the resource spec
# `scripts/test` gives CTest; the waiting tests (WAITING registers them) take a slot of their
# own, so that they wait beside the others rather than in their place.
function(qv_discover_tests name)
  cmake_parse_arguments(arg "WAITING" "SUFFIX" "ENVIRONMENT" ${ARGN})
  if(arg_WAITING)
    set(filter "${QV_WAITING_TESTS}")
    set(resource waiting:1)
  else()
    set(filter "-${QV_WAITING_TESTS}")
    set(resource processors:1)
  endif()
  set(environment "GST_REGISTRY=${CMAKE_BINARY_DIR}/gstreamer-registry.bin" ${arg_ENVIRONMENT})
  list(TRANSFORM environment PREPEND "--environment=")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    TEST_SUFFIX "${arg_SUFFIX}"
    TEST_FILTER "${filter}"
    EXTRA_ARGS ${environment}
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen RESOURCE_GROUPS ${resource}
    DISCOVERY_TIMEOUT 60)
endfunction()
