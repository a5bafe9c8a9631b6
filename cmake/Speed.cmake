# A compiler cache and a quick linker, where they are installed.

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let every checkout share the cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The presets turn on CMAKE_UNITY_BUILD, and each folder is then compiled as one file: most of a file's time goes into
# the headers that it shares with its neighbours. So the private names of a folder's files must differ.
function(group_by_folder)
  foreach(file IN LISTS ARGN)
    cmake_path(GET file PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    string(MAKE_C_IDENTIFIER ${folder} group)
    set_source_files_properties(${file} PROPERTIES UNITY_GROUP ${group})
  endforeach()
endfunction()

if(CMAKE_UNITY_BUILD)
  add_compile_options(-Wno-subobject-linkage)  # GCC takes the joined files for headers.
endif()

# Applies those groups to every target in and below `directory`.
function(compile_by_folder directory)
  get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
  set_property(TARGET ${targets} PROPERTY UNITY_BUILD_MODE GROUP)
  get_directory_property(children DIRECTORY ${directory} SUBDIRECTORIES)
  foreach(child IN LISTS children)
    compile_by_folder(${child})
  endforeach()
endfunction()
