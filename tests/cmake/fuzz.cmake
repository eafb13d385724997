# libFuzzer targets (clang only), off by default:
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
    message(WARNING "CORVANTIS_FUZZ: the compiler does not support -fsanitize=fuzzer; no fuzz targets")
  endif()
endif()

# corvantis_add_fuzzer(NAME <target> CORPUS <folder> SOURCES <files...> [SMOKE_ARGS <args...>])
# The code under test is compiled into the fuzzer itself so it carries the coverage hooks.
# Without SMOKE_ARGS the test <target>_corpus replays the kept corpus (every case must pass);
# with them, <target>_smoke fuzzes from the corpus with those arguments, new inputs going to a
# scratch folder in the build tree. Both tests are labelled fuzz.
function(corvantis_add_fuzzer)
  if(NOT CORVANTIS_HAS_LIBFUZZER)
    return()
  endif()
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;SMOKE_ARGS" ${ARGN})
  add_executable(${F_NAME} ${F_SOURCES})
  # The sources are compiled here, so the fuzzer sees the headers of every layer.
  file(GLOB layers LIST_DIRECTORIES true ${CMAKE_BINARY_DIR}/layers/*)
  target_include_directories(${F_NAME} PRIVATE ${layers})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${F_NAME} PRIVATE Qt6::Core)
  if(F_SMOKE_ARGS)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}_work)
    file(MAKE_DIRECTORY ${work})
    add_test(NAME ${F_NAME}_smoke COMMAND ${F_NAME} ${F_SMOKE_ARGS} ${work} ${F_CORPUS})
    set_tests_properties(${F_NAME}_smoke PROPERTIES LABELS fuzz)
  else()
    add_test(NAME ${F_NAME}_corpus COMMAND ${F_NAME} -runs=0 ${F_CORPUS})
    set_tests_properties(${F_NAME}_corpus PROPERTIES LABELS fuzz)
  endif()
endfunction()
