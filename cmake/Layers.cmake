# The rows of docs/architecture.md, lowest first. A library links only libraries of lower rows.
set(TOLLVIK_ROWS
    "core"
    "geometry compute"
    "multiview crs container"
    "stereo"
    "image"
    "project sfm video"
    "io"
    "orientation mesh ortho survey"
    "dense pointcloud"
    "view/widgets js services"
    "view/camera view/cad/tools"
    "view/render view/cad/snapping view/map"
    "view/cad/overlay view/render2d"
    "report view/cad/panel"
    "view/popups"
    "view/tabs"
    "app")

# Sets `result` to the row of `library`, or to -1 when there is no such library.
function(tollvik_row_of library result)
    set(number 0)
    foreach(row IN LISTS TOLLVIK_ROWS)
        if(" ${row} " MATCHES " ${library} ")
            set(${result} ${number} PARENT_SCOPE)
            return()
        endif()
        math(EXPR number "${number} + 1")
    endforeach()
    set(${result} -1 PARENT_SCOPE)
endfunction()
