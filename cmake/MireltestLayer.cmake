# The layers, each a static library that links only the layers below it. The
# target_link_libraries of each layer are the one definition of who may see
# whom: a layer sees only its own headers and those of the layers it links
# (its folder is reached through a folder of its own in the build tree, its
# include root), so an include of a folder above it, or of a sibling's, does
# not compile. mireltest_write_layer_graph writes the graph so built for the
# layer check (docs/architecture.md draws it).

# mireltest_layer_root(FOLDER OUT [PARTS part...])
# Makes the include root of FOLDER (a folder of the source tree) and sets OUT
# to it: ROOT/FOLDER leads to the folder. With PARTS, ROOT/FOLDER is a folder
# of its own holding only those parts of it, so a library built from them
# sees nothing else of the folder.
function(mireltest_layer_root folder out)
  cmake_parse_arguments(PARSE_ARGV 2 root "" "NAME" "PARTS")
  if(NOT root_NAME)
    set(root_NAME ${folder})
  endif()
  set(root ${PROJECT_BINARY_DIR}/layers/${root_NAME})
  if(root_PARTS)
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(part IN LISTS root_PARTS)
      if(NOT EXISTS ${root}/${folder}/${part})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${part} ${root}/${folder}/${part} SYMBOLIC)
      endif()
    endforeach()
  elseif(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# mireltest_layer(TARGET FOLDER [PARTS part...] [NO_MOC] SOURCES source...)
# A layer's static library, built from sources of FOLDER with every warning
# of ours, its include root public.
function(mireltest_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "NO_MOC" "" "PARTS;SOURCES")
  add_library(${target} STATIC ${layer_SOURCES})
  if(layer_PARTS)
    mireltest_layer_root(${folder} root NAME ${target} PARTS ${layer_PARTS})
    list(TRANSFORM layer_PARTS PREPEND ${folder}/ OUTPUT_VARIABLE folders)
  else()
    mireltest_layer_root(${folder} root)
    set(folders ${folder})
  endif()
  target_include_directories(${target} PUBLIC ${root})
  target_compile_options(${target} PRIVATE ${MIRELTEST_WARNINGS})
  if(layer_NO_MOC)
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
  endif()
  mireltest_register_layer(${target} ${folders})
endfunction()

# mireltest_header_layer(TARGET FOLDER)
# A layer of headers alone.
function(mireltest_header_layer target folder)
  add_library(${target} INTERFACE)
  mireltest_layer_root(${folder} root)
  target_include_directories(${target} INTERFACE ${root})
  mireltest_register_layer(${target} ${folder})
endfunction()

# mireltest_register_layer(TARGET FOLDER...)
# Notes TARGET as a layer whose include root holds FOLDER... (folders of the
# source tree, or parts of one: bank/model).
function(mireltest_register_layer target)
  set_property(GLOBAL APPEND PROPERTY MIRELTEST_LAYERS ${target})
  set_target_properties(${target} PROPERTIES MIRELTEST_LAYER_FOLDERS "${ARGN}")
endfunction()

# mireltest_write_layer_graph(FILE)
# Writes the layers as their targets link them, once every layer is made: a
# line a layer, its library, the folders its include root holds and, after
# "links", the layers its target_link_libraries name. tests/layers/
# check_layers.py reads it; CI takes the layer folders clang-tidy checks
# from it.
function(mireltest_write_layer_graph file)
  get_property(layers GLOBAL PROPERTY MIRELTEST_LAYERS)
  string(CONCAT graph "# The program's layers as the build links them (cmake/MireltestLayer.cmake):\n"
                     "# LIBRARY FOLDER... links LIBRARY...\n")
  foreach(layer IN LISTS layers)
    get_target_property(type ${layer} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${layer} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${layer} LINK_LIBRARIES)
    endif()
    set(line ${layer})
    get_target_property(folders ${layer} MIRELTEST_LAYER_FOLDERS)
    list(APPEND line ${folders} links)
    foreach(link IN LISTS links)
      if(link IN_LIST layers)
        list(APPEND line ${link})
      endif()
    endforeach()
    list(JOIN line " " line)
    string(APPEND graph "${line}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${graph}" @ONLY)
endfunction()

# mireltest_fuzzed_layer(TARGET)
# TARGET_fuzzed: the same library from the same sources (those generated at
# build time left out), instrumented for clang's libFuzzer so a fuzz target
# linking it is guided by its coverage. It links the fuzzed copies of the
# layers TARGET links where they exist, so no object is linked twice.
function(mireltest_fuzzed_layer target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(own)
  foreach(source IN LISTS sources)
    get_source_file_property(generated ${source} TARGET_DIRECTORY ${target} GENERATED)
    if(NOT generated AND source MATCHES "\\.cpp$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      list(APPEND own ${source})
    endif()
  endforeach()
  add_library(${target}_fuzzed STATIC ${own})
  target_include_directories(${target}_fuzzed PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_include_directories(${target}_fuzzed INTERFACE $<TARGET_PROPERTY:${target},INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_options(${target}_fuzzed PRIVATE ${MIRELTEST_WARNINGS} -fsanitize=fuzzer-no-link)
  get_target_property(automoc ${target} AUTOMOC)
  set_target_properties(${target}_fuzzed PROPERTIES AUTOMOC ${automoc})
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(TARGET ${link}_fuzzed)
      target_link_libraries(${target}_fuzzed PUBLIC ${link}_fuzzed)
    elseif(NOT link MATCHES "^mireltest_")
      target_link_libraries(${target}_fuzzed PUBLIC ${link})
    endif()
  endforeach()
endfunction()
