# znakomer_install_gzipped(<file> <destination>): installs <file> (relative to
# the current source folder) compressed as <file>.gz, the way Debian ships
# manual pages and changelogs: best compression, and no file name or time
# stamp in the header, so that the same source gives the same bytes.
function(znakomer_install_gzipped file destination)
  find_program(ZNAKOMER_GZIP gzip REQUIRED)
  get_filename_component(name "${file}" NAME)
  set(copy "${CMAKE_CURRENT_BINARY_DIR}/gzipped/${name}")
  add_custom_command(
    OUTPUT "${copy}.gz"
    COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_CURRENT_SOURCE_DIR}/${file}" "${copy}"
    COMMAND "${ZNAKOMER_GZIP}" -9 --no-name --force "${copy}"
    DEPENDS "${file}"
    COMMENT "Compressing ${file}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS "${copy}.gz")
  install(FILES "${copy}.gz" DESTINATION "${destination}")
endfunction()
