# Build helpers shared by the layers' CMakeLists.txt files.

# The layer a folder belongs to: the first folder of its path below the project root.
function(tamborix_layer_of dir out)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${dir}")
  string(REGEX MATCH "^[^/]+" layer "${rel}")
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# Every .cpp and .h of the current layer folder, less the feature folders that have a
# CMakeLists.txt of their own (they become libraries of their own, see tamborix_feature_library).
function(tamborix_layer_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  file(GLOB feature_lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(list_file ${feature_lists})
    get_filename_component(dir "${list_file}" DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${dir}/")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Adds each feature folder of the current layer (a subfolder with its own CMakeLists.txt).
function(tamborix_add_feature_folders)
  file(GLOB feature_lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  foreach(list_file ${feature_lists})
    get_filename_component(dir "${list_file}" DIRECTORY)
    add_subdirectory("${dir}")
  endforeach()
endfunction()

# tamborix_feature_library(<name> [LIBS <libraries>...])
# Called from data/<feature>/CMakeLists.txt or ui/<feature>/CMakeLists.txt: every .cpp and .h of
# that folder becomes the static library <name>, linked with LIBS and with what it builds on: a
# data feature with tbxdata, a ui feature with the kit (tbxkit) and the data features. The
# program, the tests of its layer and the layers above link it without further build edits.
function(tamborix_feature_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  tamborix_layer_of("${CMAKE_CURRENT_SOURCE_DIR}" layer)
  if(layer STREQUAL "data")
    target_link_libraries(${name} PUBLIC tbxdata ${ARG_LIBS})
    set_property(GLOBAL APPEND PROPERTY TAMBORIX_DATA_FEATURES ${name})
  elseif(layer STREQUAL "ui")
    # The hub (tbxui) links the feature; the feature never links the hub, so a window of the
    # feature reaches the others only through WindowHost.
    get_property(data_features GLOBAL PROPERTY TAMBORIX_DATA_FEATURES)
    target_link_libraries(${name} PUBLIC tbxkit ${data_features} ${ARG_LIBS})
    set_property(GLOBAL APPEND PROPERTY TAMBORIX_UI_FEATURES ${name})
  else()
    message(FATAL_ERROR "tamborix_feature_library: ${CMAKE_CURRENT_SOURCE_DIR} is in no layer")
  endif()
endfunction()

# Links the compiled resources (icons) into a program that shows windows. They are objects, not a
# static library, so the linker keeps them and their registration runs at start-up.
function(tamborix_link_resources target)
  target_link_libraries(${target} PRIVATE tbxresources)
endfunction()

# Registers a test program with CTest: headless, in the environment every test expects.
function(tamborix_add_test name)
  add_test(NAME ${name} COMMAND ${ARGN})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TBX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()
