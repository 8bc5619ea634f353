# The module's layers, one static library each: resources above platform,
# then core, model, lm4f and forms, each linking only the layers below it.
# The module's shared object holds every object of them all.
function(tav_layer_library name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
