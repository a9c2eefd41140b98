# Run by CPack after the program's package is built (CPACK_POST_BUILD_SCRIPTS): writes the
# quorin-dbgsym package beside it, holding the debug symbols of the unstripped program as
# usr/lib/debug/.build-id/<xx>/<rest>.debug, where debuggers look them up by the program's build id.
cmake_minimum_required(VERSION 3.19)
set(program "${CPACK_QUORIN_PROGRAM}")
set(name "${CPACK_PACKAGE_NAME}-dbgsym")
set(version "${CPACK_PACKAGE_VERSION}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND env LC_ALL=C readelf -n "${program}" OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  message(FATAL_ERROR "${program} has no build id")
endif()
set(id "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
set(debugFile "usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")

set(root "${CPACK_TOPLEVEL_DIRECTORY}/${name}")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/DEBIAN" "${root}/usr/share/doc")
get_filename_component(debugDir "${root}/${debugFile}" DIRECTORY)
file(MAKE_DIRECTORY "${debugDir}")
execute_process(COMMAND objcopy --only-keep-debug --compress-debug-sections "${program}" "${root}/${debugFile}"
                COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${root}/${debugFile}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# Its copyright and changelog are those of the program's package, which it depends on.
file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${root}/usr/share/doc/${name}" SYMBOLIC)

file(SIZE "${root}/${debugFile}" bytes)
math(EXPR kib "(${bytes} + 1023) / 1024")
file(WRITE "${root}/DEBIAN/control"
     "Package: ${name}\n"
     "Source: ${CPACK_PACKAGE_NAME}\n"
     "Version: ${version}\n"
     "Architecture: ${arch}\n"
     "Maintainer: ${CPACK_PACKAGE_CONTACT}\n"
     "Installed-Size: ${kib}\n"
     "Depends: ${CPACK_PACKAGE_NAME} (= ${version})\n"
     "Section: debug\n"
     "Priority: optional\n"
     "Package-Type: ddeb\n"
     "Auto-Built-Package: debug-symbols\n"
     "Build-Ids: ${id}\n"
     "Description: debug symbols for ${CPACK_PACKAGE_NAME}\n")
file(MD5 "${root}/${debugFile}" md5)
file(WRITE "${root}/DEBIAN/md5sums" "${md5}  ${debugFile}\n")

set(out "${CPACK_PACKAGE_DIRECTORY}/${name}_${version}_${arch}.ddeb")
execute_process(COMMAND dpkg-deb --root-owner-group --build "${root}" "${out}" OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "CPack: - package: ${out} generated.")
