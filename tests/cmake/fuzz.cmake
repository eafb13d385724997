# Fuzz targets. Every build runs each target on its kept corpus as the test <target>_corpus
# (label fuzz): in the asan build under AddressSanitizer and UBSan.
#
# Without CORVANTIS_FUZZ (the presets) a target is its LLVMFuzzerTestOneInput with a small main()
# that runs every input of the corpus once (fuzz_replay_main.cpp), built by any compiler with the
# build's own flags. With CORVANTIS_FUZZ=ON and clang, the targets are libFuzzer programs:
# scripts/fuzz SECONDS builds them in build/fuzz and fuzzes each one for SECONDS; by hand:
#   cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DCORVANTIS_FUZZ=ON
#   cmake --build build/fuzz --target <fuzzer>
#   build/fuzz/tests/<folder>/<fuzzer> -max_total_time=300 /tmp/corpus tests/<folder>/<corpus>
option(CORVANTIS_FUZZ "Build the libFuzzer targets (needs a compiler with -fsanitize=fuzzer)" OFF)
if(CORVANTIS_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "extern \"C\" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }"
    CORVANTIS_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT CORVANTIS_HAS_LIBFUZZER)
    message(WARNING "CORVANTIS_FUZZ: the compiler does not support -fsanitize=fuzzer; "
                    "the fuzz targets only replay their corpora")
  endif()
endif()
set(CORVANTIS_FUZZ_REPLAY_MAIN ${CMAKE_CURRENT_LIST_DIR}/fuzz_replay_main.cpp)

# corvantis_add_fuzzer(NAME <target> CORPUS <folder> SOURCES <files...> [SMOKE_ARGS <args...>])
# The code under test is compiled into the fuzzer itself so it carries the coverage hooks.
# The test <target>_corpus runs every case of the kept corpus (each must pass). With libFuzzer and
# SMOKE_ARGS, <target>_smoke also fuzzes from the corpus with those arguments, new inputs going to
# a scratch folder in the build tree; scripts/fuzz passes them too. Both tests are labelled fuzz.
function(corvantis_add_fuzzer)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;SMOKE_ARGS" ${ARGN})
  if(CORVANTIS_HAS_LIBFUZZER)
    add_executable(${F_NAME} ${F_SOURCES})
    target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
    target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
    add_test(NAME ${F_NAME}_corpus COMMAND ${F_NAME} -runs=0 ${F_CORPUS})
  else()
    add_executable(${F_NAME} ${F_SOURCES} ${CORVANTIS_FUZZ_REPLAY_MAIN})
    add_test(NAME ${F_NAME}_corpus COMMAND ${F_NAME} ${F_CORPUS})
  endif()
  # The sources are compiled here, so the fuzzer sees the headers of every layer.
  file(GLOB layers LIST_DIRECTORIES true ${CMAKE_BINARY_DIR}/layers/*)
  target_include_directories(${F_NAME} PRIVATE ${layers})
  target_link_libraries(${F_NAME} PRIVATE Qt6::Core)
  set_tests_properties(${F_NAME}_corpus PROPERTIES LABELS fuzz)
  if(CORVANTIS_HAS_LIBFUZZER)
    if(F_SMOKE_ARGS)
      set(work ${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}_work)
      file(MAKE_DIRECTORY ${work})
      add_test(NAME ${F_NAME}_smoke COMMAND ${F_NAME} ${F_SMOKE_ARGS} ${work} ${F_CORPUS})
      set_tests_properties(${F_NAME}_smoke PROPERTIES LABELS fuzz)
    endif()
    # For scripts/fuzz: the program, its kept corpus and its arguments, one a line.
    string(JOIN " " args ${F_SMOKE_ARGS})
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzzers/${F_NAME}
         CONTENT "$<TARGET_FILE:${F_NAME}>\n${F_CORPUS}\n${args}\n")
  endif()
endfunction()
