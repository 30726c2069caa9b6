# Each layer's target sees only its own folders under an include root of its own (symbolic links into
# src/), plus the roots of the layers it links. A source that includes a header of a layer it does not
# link finds no such file, so the build itself refuses a wrong include direction.
function(askalot_layer_folders target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(folder ${ARGN})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})  # a layer of headers alone
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
