# kivo_embed(FOLDER FUNCTION)
# Builds the files below FOLDER into the current folder's library and defines
#   std::span<const Velmor::EmbeddedFile> FUNCTION();
# which the library declares in a header of its own. FUNCTION is given with its namespace.
function(kivo_embed folder function)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*)
  kivo_embed_files("${files}" ${function})
endfunction()

# The same for a list of files, in its order. They may be made by the build.
function(kivo_embed_files files function)
  file(RELATIVE_PATH target ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" target ${target})
  string(MAKE_C_IDENTIFIER ${function} stem)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/embedded_${stem}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} "-DFILES=${files}" -DFUNCTION=${function}
            -DOUTPUT=${output} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${files} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Embedding the files of ${function}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

# Run as a script, this file writes that source.
if(CMAKE_SCRIPT_MODE_FILE)
  foreach(file IN LISTS FILES)
    file(RELATIVE_PATH path ${ROOT} ${file})
    file(SIZE ${file} size)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escaped "${hex}")
    string(APPEND entries "      {\"${path}\", {\"${escaped}\", ${size}}},\n")
  endforeach()
  string(REGEX MATCH "^(.+)::([^:]+)$" matched ${FUNCTION})
  file(WRITE ${OUTPUT} "#include \"engine/core/embedded_file.h\"

namespace ${CMAKE_MATCH_1} {
std::span<const Velmor::EmbeddedFile> ${CMAKE_MATCH_2}() {
  static constexpr Velmor::EmbeddedFile files[] = {
${entries}  };
  return files;
}
}
")
endif()
