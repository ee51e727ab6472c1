# kestrel_add_plugin(<target> SOURCES <files...> RESOURCES <json files...>
#                    [FIELDS <header> <list macro> [<dialog header> <dialog>]]
#                    [SAMPLE <file>] [OUTPUT_DIR dir])
#
# Builds one deliverable: a shared library whose only exported symbol is
# PluginMain (linker version script, -z defs), linked with the plug-in shell,
# with its resource files embedded in the ".kestrel.resources" ELF section
# (the shell's common resources first). FIELDS names the header holding the
# parameter block's field list (shell/field_list.h) and its list macro; the
# "parameter_fields" resource is written from it at build time and embedded
# last; with the header declaring the filter's KShellDialog and its name, the
# resource also carries the range the dialog holds each field to (the tool
# that writes it is then linked with the filter's code). SAMPLE is the document `kestrel run` uses when given none: a JSON
# resource holding "sample_document", or an SVG file, which is embedded as
# {"sample_document": {"svg": "<the file>"}}. The library goes to OUTPUT_DIR (default ${KESTREL_PLUGIN_DIR}) as
# lib<target>.so. Plug-ins see only sdk/ and shell/ (and their own folder):
# a filter that includes host/ does not build.
#
# kestrel_embed_resources(<target> <json files...>) embeds resource files
# into any target as that section (the loader's tests use it for libraries
# that are meant to be refused).
set(KESTREL_PLUGIN_DIR "${CMAKE_BINARY_DIR}/plugins" CACHE INTERNAL "")
set(KESTREL_PLUGIN_CMAKE_DIR "${CMAKE_CURRENT_LIST_DIR}")

function(kestrel_embed_resources target)
  set(incbins "")
  set(files "")
  foreach(res IN LISTS ARGN)
    get_filename_component(abs "${res}" ABSOLUTE)
    list(APPEND files "${abs}")
    string(APPEND incbins "    .incbin \"${abs}\"\n    .byte 0\n")
  endforeach()
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.S")
  file(WRITE "${asm}.in"
"/* Generated: the resources of ${target}, one NUL-ended JSON document each. */
    .section .kestrel.resources,\"a\",@progbits
${incbins}    .section .note.GNU-stack,\"\",@progbits
")
  configure_file("${asm}.in" "${asm}" COPYONLY)
  set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${files}")
  target_sources(${target} PRIVATE "${asm}")
endfunction()

# kestrel_field_list_resource(<target> <header> <list macro> [<dialog header>
# <dialog>] <out var>): builds the tool that prints the field list of
# <header> (with the dialog's ranges, when given) as a "parameter_fields"
# resource, runs it, and sets <out var> to the file.
function(kestrel_field_list_resource target header list_macro)
  list(POP_BACK ARGN out_var)
  get_filename_component(abs_header "${header}" ABSOLUTE)
  set(tool ${target}_field_list)
  add_executable(${tool} "${PROJECT_SOURCE_DIR}/shell/field_list_json.cpp")
  target_include_directories(${tool} PRIVATE "${KESTREL_PLUGIN_INCLUDE}" "${PROJECT_SOURCE_DIR}/sdk")
  target_compile_definitions(${tool} PRIVATE "KSHELL_FIELDS_HEADER=\"${abs_header}\""
                             KSHELL_FIELDS_LIST=${list_macro})
  if(ARGN)
    list(GET ARGN 0 dialog_header)
    list(GET ARGN 1 dialog)
    get_filename_component(abs_dialog_header "${dialog_header}" ABSOLUTE)
    target_compile_definitions(${tool} PRIVATE "KSHELL_DIALOG_HEADER=\"${abs_dialog_header}\""
                               KSHELL_DIALOG=${dialog})
    target_link_libraries(${tool} PRIVATE ${target}_code kestrel_shell)
  endif()
  set(json "${CMAKE_CURRENT_BINARY_DIR}/${target}_fields.json")
  add_custom_command(OUTPUT "${json}" COMMAND ${tool} > "${json}" DEPENDS ${tool}
                     COMMENT "Writing the parameter fields of ${target}")
  add_custom_target(${target}_fields DEPENDS "${json}")
  set(${out_var} "${json}" PARENT_SCOPE)
endfunction()

# kestrel_svg_sample_resource(<target> <svg file> <out var>): writes the SVG
# as a "sample_document" resource and sets <out var> to the JSON file.
function(kestrel_svg_sample_resource target svg out_var)
  get_filename_component(abs "${svg}" ABSOLUTE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${abs}")
  file(READ "${abs}" text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(json "${CMAKE_CURRENT_BINARY_DIR}/${target}_sample.json")
  file(WRITE "${json}.in" "{\"sample_document\": {\"svg\": \"${text}\"}}\n")
  configure_file("${json}.in" "${json}" COPYONLY)
  set(${out_var} "${json}" PARENT_SCOPE)
endfunction()

function(kestrel_add_plugin target)
  cmake_parse_arguments(ARG "" "OUTPUT_DIR;SAMPLE" "SOURCES;RESOURCES;FIELDS" ${ARGN})
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR "${KESTREL_PLUGIN_DIR}")
    # Deliverables in the plug-ins folder, for tests that cover every one.
    set_property(GLOBAL APPEND PROPERTY KESTREL_DELIVERABLES ${target})
  endif()
  # The filter's code once, for the library and for the field list tool.
  add_library(${target}_code OBJECT ${ARG_SOURCES})
  target_link_libraries(${target}_code PRIVATE kestrel_shell)
  target_compile_options(${target}_code PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>)
  set_target_properties(${target}_code PROPERTIES POSITION_INDEPENDENT_CODE ON
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  add_library(${target} SHARED $<TARGET_OBJECTS:${target}_code>)
  set(resources ${KESTREL_SHELL_RESOURCES} ${ARG_RESOURCES})
  if(ARG_SAMPLE MATCHES "\\.svg$")
    kestrel_svg_sample_resource(${target} "${ARG_SAMPLE}" sample_json)
    list(APPEND resources "${sample_json}")
  elseif(ARG_SAMPLE)
    list(APPEND resources "${ARG_SAMPLE}")
  endif()
  if(ARG_FIELDS)
    kestrel_field_list_resource(${target} ${ARG_FIELDS} fields_json)
    list(APPEND resources "${fields_json}")
  endif()
  kestrel_embed_resources(${target} ${resources})
  target_link_libraries(${target} PRIVATE kestrel_shell)
  if(ARG_FIELDS)
    add_dependencies(${target} ${target}_fields)
  endif()
  target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>)
  set_target_properties(${target} PROPERTIES
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY "${ARG_OUTPUT_DIR}"
    LINK_DEPENDS "${KESTREL_PLUGIN_CMAKE_DIR}/plugin.map")
  target_link_options(${target} PRIVATE
    "-Wl,--version-script=${KESTREL_PLUGIN_CMAKE_DIR}/plugin.map" "-Wl,-z,defs")
endfunction()
