# The host bridge over JNI: the `engine_jni` library (engine/host/jni), the
# Java host classes built with javac into the build tree, and `jni_tests`,
# which run a real Java VM in the test process. Without a JDK all of this is
# left out and the rest of the build is unchanged: `wedding --java-host` then
# says so and keeps the desktop host.
#
# Included from the top-level CMakeLists.txt after the engine, the program and
# the tests are defined. Sources are listed by hand (no globs).

cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH _jni_dir)
set(_jni_sources
  ${_jni_dir}/engine/host/jni/JavaVm.cpp
  ${_jni_dir}/engine/host/jni/JniHost.cpp)
set(_jni_test_sources
  ${_jni_dir}/tests/engine/host/JniHostTest.cpp)
set(_java_host_sources
  ${_jni_dir}/host/java/src/org/weddingstory/host/Calls.java
  ${_jni_dir}/host/java/src/org/weddingstory/host/DesktopActivity.java)
set(_java_test_sources
  ${_jni_dir}/host/java/test/org/weddingstory/host/test/NullIdActivity.java
  ${_jni_dir}/host/java/test/org/weddingstory/host/test/OldActivity.java
  ${_jni_dir}/host/java/test/org/weddingstory/host/test/ThrowingActivity.java)

find_package(Java 11 COMPONENTS Development)
# Older CMake does not know the JDK's Debian path: take it from javac.
if(Java_JAVAC_EXECUTABLE AND NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  file(REAL_PATH ${Java_JAVAC_EXECUTABLE} _javac)
  cmake_path(GET _javac PARENT_PATH _javac_bin)
  cmake_path(GET _javac_bin PARENT_PATH JAVA_HOME)
endif()
find_package(JNI COMPONENTS JVM)
if(NOT (JNI_FOUND AND Java_JAVAC_EXECUTABLE))
  message(STATUS "No JDK found: the Java host bridge and its tests are left out")
  return()
endif()
message(STATUS "Java host bridge: ${JAVA_JVM_LIBRARY}")

add_library(engine_jni STATIC ${_jni_sources})
# libjvm is loaded with dlopen when --java-host asks for it, not linked: a plain launch skips it.
target_include_directories(engine_jni PUBLIC ${JNI_INCLUDE_DIRS})
wedding_layer(engine_jni)
target_link_libraries(engine_jni PUBLIC ${CMAKE_DL_LIBS})
target_compile_definitions(engine_jni PUBLIC WEDDING_HAVE_JNI=1)
target_compile_definitions(engine_jni PRIVATE WEDDING_JVM_LIBRARY="${JAVA_JVM_LIBRARY}")

# Compiles the Java sources `java` into `out_dir` whenever one changes.
function(_jni_javac target java out_dir classpath)
  set(_java ${java})
  set(_stamp ${out_dir}.stamp)
  set(_cp_args)
  if(classpath)
    set(_cp_args -classpath ${classpath})
  endif()
  add_custom_command(
    OUTPUT ${_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${out_dir}
    COMMAND ${Java_JAVAC_EXECUTABLE} -encoding UTF-8 -Xlint:all -Werror --release 11 ${_cp_args} -d ${out_dir} ${_java}
    COMMAND ${CMAKE_COMMAND} -E touch ${_stamp}
    DEPENDS ${_java}
    COMMENT "javac ${target}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${_stamp})
endfunction()

set(WEDDING_JAVA_HOST_CLASSES ${CMAKE_BINARY_DIR}/host/classes)
set(_java_test_classes ${CMAKE_BINARY_DIR}/host/test-classes)
_jni_javac(java_host "${_java_host_sources}" ${WEDDING_JAVA_HOST_CLASSES} "")
_jni_javac(java_host_tests "${_java_test_sources}" ${_java_test_classes} ${WEDDING_JAVA_HOST_CLASSES})
add_dependencies(java_host_tests java_host)
add_dependencies(wedding java_host)

if(TARGET engine_tests AND _jni_test_sources)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(jni_tests ${_jni_test_sources} ${_jni_dir}/tests/support/TestMain.cpp)
  wedding_layer(jni_tests)
  target_link_libraries(jni_tests PRIVATE GTest::gtest GTest::gmock)
  target_include_directories(jni_tests PRIVATE ${_jni_dir}/tests)
  target_compile_definitions(jni_tests PRIVATE
    TEST_FIXTURES="${_jni_dir}/tests/fixtures"
    JAVA_HOST_CLASSPATH="${WEDDING_JAVA_HOST_CLASSES}:${_java_test_classes}")
  add_dependencies(jni_tests java_host_tests)
  # The VM is never destroyed: the address-sanitizer build must not count its memory as leaked.
  # LeakSanitizer's tracer crashes reading the VM threads' thread-local storage, so that is
  # not scanned here (use_tls=0; jvm-lsan.supp says what that leaves to suppress).
  gtest_discover_tests(jni_tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "LSAN_OPTIONS=suppressions=${_jni_dir}/host/jvm-lsan.supp:use_tls=0")
endif()
