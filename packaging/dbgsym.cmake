# Run by CPack after the program's package is built (CPACK_POST_BUILD_SCRIPTS): writes the
# quorin-dbgsym package beside it, holding the debug symbols of each unstripped file it ships with
# symbols (the program and the updater library) as usr/lib/debug/.build-id/<xx>/<rest>.debug, where
# debuggers look them up by the file's build id.
cmake_minimum_required(VERSION 3.19)
set(name "${CPACK_PACKAGE_NAME}-dbgsym")
set(version "${CPACK_PACKAGE_VERSION}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)

set(root "${CPACK_TOPLEVEL_DIRECTORY}/${name}")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/DEBIAN" "${root}/usr/share/doc")
set(ids)
set(md5sums)
set(bytes 0)
foreach(binary IN LISTS CPACK_QUORIN_DEBUG_FILES)
  execute_process(COMMAND env LC_ALL=C readelf -n "${binary}" OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${binary} has no build id")
  endif()
  list(APPEND ids "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  set(debugFile "usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
  get_filename_component(debugDir "${root}/${debugFile}" DIRECTORY)
  file(MAKE_DIRECTORY "${debugDir}")
  execute_process(COMMAND objcopy --only-keep-debug --compress-debug-sections "${binary}" "${root}/${debugFile}"
                  COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD "${root}/${debugFile}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(SIZE "${root}/${debugFile}" size)
  math(EXPR bytes "${bytes} + ${size}")
  file(MD5 "${root}/${debugFile}" md5)
  string(APPEND md5sums "${md5}  ${debugFile}\n")
endforeach()
# Its copyright and changelog are those of the program's package, which it depends on.
file(CREATE_LINK "${CPACK_PACKAGE_NAME}" "${root}/usr/share/doc/${name}" SYMBOLIC)

math(EXPR kib "(${bytes} + 1023) / 1024")
list(JOIN ids " " buildIds)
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
     "Build-Ids: ${buildIds}\n"
     "Description: debug symbols for ${CPACK_PACKAGE_NAME}\n")
file(WRITE "${root}/DEBIAN/md5sums" "${md5sums}")

set(out "${CPACK_PACKAGE_DIRECTORY}/${name}_${version}_${arch}.ddeb")
execute_process(COMMAND dpkg-deb --root-owner-group --build "${root}" "${out}" OUTPUT_QUIET
                COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "CPack: - package: ${out} generated.")
