# phonecase_embed_file(target file symbol): compiles the bytes of file into
# target as `extern const std::string_view symbol` (in namespace embedded), so
# every build carries the data without a path to it at run time. The source is
# regenerated whenever the file changes.
set(PHONECASE_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/EmbedFileScript.cmake)

function(phonecase_embed_file target file symbol)
  set(input ${CMAKE_SOURCE_DIR}/${file})
  set(output ${CMAKE_BINARY_DIR}/embedded/${symbol}.cpp)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol} -P ${PHONECASE_EMBED_SCRIPT}
    DEPENDS ${input} ${PHONECASE_EMBED_SCRIPT}
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
