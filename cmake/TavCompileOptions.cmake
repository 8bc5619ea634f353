add_compile_options(-Wall -Wextra -ffp-contract=off)
if(TAV_WERROR)
  add_compile_options(-Werror)
endif()
if(TAV_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(TAV_FUZZ)
  set(TAV_FUZZ_IGNORELIST ${CMAKE_SOURCE_DIR}/tests/fuzz/coverage_ignorelist.txt)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer
                      -fsanitize-coverage-ignorelist=${TAV_FUZZ_IGNORELIST})
  add_link_options(-fsanitize=address,undefined)
  # The compiler reads the list, not the build: a change of it changes the
  # flags through its digest, so every object is built again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TAV_FUZZ_IGNORELIST})
  file(MD5 ${TAV_FUZZ_IGNORELIST} TAV_FUZZ_IGNORELIST_DIGEST)
  add_compile_definitions(TAV_FUZZ_IGNORELIST_DIGEST=${TAV_FUZZ_IGNORELIST_DIGEST})
endif()

# Shared objects of ours are linked with no undefined symbol allowed, except in
# the fuzz build: clang leaves the sanitizer and coverage runtimes out of
# shared objects, whose symbols the executable then provides.
if(TAV_FUZZ)
  set(TAV_NO_UNDEFINED "")
else()
  set(TAV_NO_UNDEFINED -Wl,--no-undefined)
endif()
