# The module's layers, one static library each: resources above platform,
# then core, model, lm4f and forms, each linking only the layers below it.
# The module's shared object holds every object of them all.
#
# Each layer has a link check beside it: a shared library of every object of
# the layer, linked with the layers below it and allowing no undefined
# symbol, so a call into a higher layer fails the build even where no test
# links the object that makes it (in every build but the fuzz build).
function(tav_layer_library name)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})

  add_library(${name}_link_check SHARED $<TARGET_OBJECTS:${name}>)
  target_link_libraries(${name}_link_check PRIVATE ${name})
  target_link_options(${name}_link_check PRIVATE ${TAV_NO_UNDEFINED})
  set_target_properties(${name}_link_check PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layer_checks)
endfunction()
