# The tool chain file for 64-bit ARM Linux: Clang's aarch64 target, on the sysroot that tools/set-up-arm64 unpacks.
# What is built runs under qemu-user, for the tests and for the programs that write the sample content at build time.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KIVO_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-sysroot)
get_filename_component(KIVO_SYSROOT ${KIVO_SYSROOT} ABSOLUTE)
if(NOT EXISTS ${KIVO_SYSROOT}/.packages)
  message(FATAL_ERROR "There is no arm64 sysroot in ${KIVO_SYSROOT}: run tools/set-up-arm64 first.")
endif()

set(CMAKE_SYSROOT ${KIVO_SYSROOT})
set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# This machine's own linker knows x86 only.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT -fuse-ld=mold)
endforeach()

# Libraries, headers and packages come from the sysroot; programs that run during the build (protoc, javac) from
# this machine.
set(CMAKE_FIND_ROOT_PATH ${KIVO_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${KIVO_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${KIVO_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${KIVO_SYSROOT}/usr/share/pkgconfig)

# The JVM that the Java tests run is the sysroot's; its headers are the same on every Linux, and only this machine's
# JDK has them.
set(KIVO_TARGET_JAVA_HOME ${KIVO_SYSROOT}/usr/lib/jvm/java-17-openjdk-arm64)
set(JAVA_JVM_LIBRARY ${KIVO_TARGET_JAVA_HOME}/lib/server/libjvm.so)
set(JAVA_AWT_LIBRARY ${KIVO_TARGET_JAVA_HOME}/lib/libjawt.so)
file(REAL_PATH /usr/lib/jvm/default-java/include host_java_include)
set(JAVA_INCLUDE_PATH ${host_java_include})
set(JAVA_INCLUDE_PATH2 ${host_java_include}/linux)
set(JAVA_AWT_INCLUDE_PATH ${host_java_include})

# qemu-user finds the program's libraries and loader in the sysroot first. Mesa's software driver draws there too,
# once the program's addresses are kept within a range of its own: left to place the driver's compiled code and its
# constants anywhere, qemu puts them further apart than an aarch64 instruction reaches, and the code crashes.
find_program(KIVO_QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KIVO_QEMU} -R 16G -L ${KIVO_SYSROOT})
