# Sanitizer builds of the whole tree. HUELOOM_SANITIZE=address builds with
# AddressSanitizer and UndefinedBehaviorSanitizer (any undefined behaviour
# stops the program), HUELOOM_SANITIZE=thread with ThreadSanitizer.
# scripts/tsan.sh builds the serial engine's tests with the thread sanitizer.
# HUELOOM_FUZZ (clang only) instruments everything for libFuzzer and adds
# the fuzz targets of tests/fuzz.
set(HUELOOM_SANITIZE "" CACHE STRING "Sanitizers for the whole build: address (with undefined) or thread")
option(HUELOOM_FUZZ "Build the libFuzzer targets (clang)" OFF)

if(HUELOOM_SANITIZE STREQUAL "address")
  set(hl_sanitizer_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
elseif(HUELOOM_SANITIZE STREQUAL "thread")
  set(hl_sanitizer_flags -fsanitize=thread -fno-omit-frame-pointer)
elseif(NOT HUELOOM_SANITIZE STREQUAL "")
  message(FATAL_ERROR "HUELOOM_SANITIZE takes address or thread, not '${HUELOOM_SANITIZE}'")
endif()
add_compile_options(${hl_sanitizer_flags})
if(NOT HUELOOM_SANITIZE STREQUAL "")
  # Tests that measure a child's memory skip that check here: the
  # sanitizers' own memory use would blur it.
  add_compile_definitions(HL_SANITIZED_BUILD=1)
endif()
add_link_options(${hl_sanitizer_flags})

if(HUELOOM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "HUELOOM_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
