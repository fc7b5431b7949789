# The object library `resources`: resources/<path> becomes ":/<path>", and the files of
# resources/translations/<language>/ are joined into ":/translations/i18n_<language>.qm".
# An icon is known by its bare name: resources/icons/<name>.svg becomes ":/<name>".
# Programs link the objects themselves, so no linker can drop their registration.

set(resource_root ${PROJECT_SOURCE_DIR}/resources)
set(resource_output ${PROJECT_BINARY_DIR}/resources)
add_library(resources OBJECT)

# Compiles the files (the remaining arguments), named by their paths below `root`.
function(add_resource_files name root)
    set(entries "")
    foreach(file IN LISTS ARGN)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${root} OUTPUT_VARIABLE alias)
        string(REGEX REPLACE "^icons/(.*)\\.svg$" "\\1" alias ${alias})
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    set(stem ${resource_output}/${name})
    file(CONFIGURE OUTPUT ${stem}.qrc CONTENT "<RCC><qresource>\n${entries}</qresource></RCC>\n" @ONLY)
    # Format 1 holds no file times, which would defeat the compiler cache.
    add_custom_command(OUTPUT ${stem}.cpp
        COMMAND Qt5::rcc --format-version 1 --name ${name} --output ${stem}.cpp ${stem}.qrc
        DEPENDS ${stem}.qrc ${ARGN})
    target_sources(resources PRIVATE ${stem}.cpp)
endfunction()

file(GLOB resource_folders CONFIGURE_DEPENDS RELATIVE ${resource_root} ${resource_root}/*)
list(REMOVE_ITEM resource_folders translations)
foreach(folder IN LISTS resource_folders)
    if(IS_DIRECTORY ${resource_root}/${folder})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${resource_root}/${folder}/*)
        add_resource_files(${folder} ${resource_root} ${files})
    endif()
endforeach()
file(GLOB loose_files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${resource_root}/*)
add_resource_files(loose_files ${resource_root} ${loose_files})

# ":/leaflet/leaflet.js" and ":/leaflet/leaflet.css", from Debian's package.
cmake_path(GET TOLLVIK_LEAFLET_DIR PARENT_PATH leaflet_root)
add_resource_files(leaflet ${leaflet_root} ${TOLLVIK_LEAFLET_DIR}/leaflet.js ${TOLLVIK_LEAFLET_DIR}/leaflet.css)
# ":/jsxgraph/distrib/jsxgraphcore.js" and ":/jsxgraph/distrib/jsxgraph.css", from Debian's package.
cmake_path(GET TOLLVIK_JSXGRAPH_DIR PARENT_PATH jsxgraph_root)
cmake_path(GET jsxgraph_root PARENT_PATH jsxgraph_root)
add_resource_files(jsxgraph ${jsxgraph_root} ${TOLLVIK_JSXGRAPH_DIR}/jsxgraphcore.js ${TOLLVIK_JSXGRAPH_DIR}/jsxgraph.css)

file(MAKE_DIRECTORY ${resource_output}/translations)
file(GLOB languages CONFIGURE_DEPENDS RELATIVE ${resource_root}/translations ${resource_root}/translations/*)
foreach(language IN LISTS languages)
    file(GLOB texts CONFIGURE_DEPENDS ${resource_root}/translations/${language}/*.ts)
    set(catalogue ${resource_output}/translations/i18n_${language}.qm)
    add_custom_command(OUTPUT ${catalogue} COMMAND Qt5::lrelease -silent ${texts} -qm ${catalogue} DEPENDS ${texts})
    list(APPEND catalogues ${catalogue})
endforeach()
add_resource_files(translations ${resource_output} ${catalogues})

# The built-in EPSG database is a selection from PROJ's.
set(epsg_generator ${PROJECT_SOURCE_DIR}/tools/generate_epsg_db.py)
set(epsg_database ${resource_output}/coordsys/epsg-db)
file(MAKE_DIRECTORY ${resource_output}/coordsys)
add_custom_command(OUTPUT ${epsg_database}
    COMMAND ${TOLLVIK_PYTHON} ${epsg_generator} ${TOLLVIK_PROJ_DATA}/proj.db ${epsg_database}
    DEPENDS ${epsg_generator} ${TOLLVIK_PROJ_DATA}/proj.db)
add_resource_files(coordsys ${resource_output} ${epsg_database})
